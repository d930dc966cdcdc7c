/*
 * Runs a trial of the ticked SIM groups and shows what findings it leaves in SIM_ERROS. A fixed
 * table ties boxes to writers; the ticked set becomes an ordered writer list, which
 * ExecutaOrdemSim runs before the checker has its turn. The SimContexto passed by reference
 * carries the competence, the governo, the folders and the counters from step to step. Findings
 * travel through the database, and a query on them decides between the report and a plain message.
 * Boxes 1 and 18 end the run early, each at its own point.
 */
#include "SimPrevia.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimGeracao.h"
#include "sim/core/SimMarcas.h"
#include "sim/core/SimPreparacao.h"
#include "platform/Text.h"
#include "platform/Dates.h"
#include "sim/core/SimSiafic.h"
#include "sim/core/SimVerificacoes.h"
#include "sim/validation/VerificacaoSim.h"
#include "sim/validation/VerificacoesPatrimonioSim.h"

#include <QDate>
#include <QDir>
#include <stdexcept>

using namespace Qt::StringLiterals;

// --- The boxes -------------------------------------------------------------------------

const std::vector<CaixaPreviaSim> &CaixasPreviaSim()
{
    // Rows must stay in number order without gaps, because CaixaPreviaDe finds box n at index n -
    // 1. Boxes 1, 18 and 19 list no writers; ExecutaPreviaSim handles them through their
    // constants. The last list is filled only where the older window differs, as in boxes 4 and 9.
    static const std::vector<CaixaPreviaSim> caixas{
        {1, u"Fechamento Financeiro"_s, {}, {}, {}},
        {2, u"Licitações/Contratos/Parcerias"_s, {}, {u"CL2011"_s, u"LI2011"_s, u"DL2015"_s, u"CO2011"_s, u"PS2018"_s}, {}},
        {3, u"Orçamento"_s, {},
         {u"OR103"_s, u"UO104"_s, u"DE202"_s, u"PG205"_s, u"PA203"_s, u"RE2015"_s, u"EP2015"_s}, {}},
        {4, u"Empenhos"_s, {2, 3}, {u"NE2018"_s}, {u"NE2015"_s}},
        {5, u"Abertura de Créditos"_s, {3}, {u"CA2015"_s, u"FA2015"_s}, {}},
        {6, u"Liquidações"_s, {2, 3, 4}, {u"LQ612"_s, u"NF2015"_s, u"IF2015"_s}, {}},
        {7, u"Pagamentos de Empenhos"_s, {2, 3, 4, 6, 11}, {u"NP604"_s}, {}},
        {8, u"Pagamentos Extra"_s, {11}, {u"XD2011"_s}, {}},
        // The per-governo window's revenue documents belong to its monthly run.
        {9, u"Receita Orçamentária"_s, {11}, {u"RE2015"_s}, {u"RE2015"_s, u"TR2015"_s}},
        {10, u"Receita Extra"_s, {11}, {u"XC107"_s, u"TX403"_s}, {}},
        {11, u"Contas Bancárias"_s, {}, {u"CB106"_s}, {}},
        {12, u"Obras Municipais"_s, {}, {u"OS2015"_s, u"MO2015"_s, u"SO2015"_s}, {}},
        {13, u"Balancete da Receita Orçamentária"_s, {11, 9}, {u"BR2015"_s}, {}},
        {14, u"Balancete da Despesa Orçamentária"_s, {2, 3, 4, 6, 11, 7}, {u"BD2015"_s}, {}},
        {15, u"Balancete da Despesa Extra"_s, {11, 8}, {u"B304"_s}, {}},
        {16, u"Balancete da Receita Extra"_s, {11, 10}, {u"B303"_s}, {}},
        {17, u"Balancetes NBCASP: "_s, {}, {u"bb306"_s, u"ba308"_s, u"be2018"_s, u"bc305"_s}, {}},
        {18, u"Status de Obras/Serviços de Engenharia"_s, {}, {}, {}},
        {19, u"Patrimônio"_s, {}, {}, {}},
    };
    return caixas;
}

const CaixaPreviaSim &CaixaPreviaDe(int numero)
{
    const std::vector<CaixaPreviaSim> &caixas = CaixasPreviaSim();
    // Keeps the index inside the table: 0 and 20 throw, 19 reads index 18.
    if (numero < 1 || numero > int(caixas.size()))
        throw std::out_of_range("caixa da prévia inexistente");
    return caixas[std::size_t(numero - 1)];
}

QList<int> CaixasSelecaoPreviaSim(bool porGoverno)
{
    QList<int> caixas;
    for (const CaixaPreviaSim &c : CaixasPreviaSim())
        if (porGoverno || c.numero != CaixaPatrimonioSim)
            caixas << c.numero;
    return caixas;
}

const QList<int> &OrdemCaixasPreviaSim()
{
    // Boxes 1, 18 and 19 are absent, so ticking them adds no writer. The sequence is not numeric:
    // 11 (bank accounts) comes before 7 to 10, which name it as a companion, and 16 precedes 15.
    static const QList<int> ordem{17, 2, 3, 4, 5, 6, 11, 7, 8, 9, 10, 12, 13, 14, 16, 15};
    return ordem;
}

QStringList EscritoresPreviaSim(const QSet<int> &marcadas, bool porGoverno)
{
    // Walks the fixed order, not the set, whose iteration order is unspecified. With 11 and 4
    // ticked the result is NE2018, CB106 per governo and NE2015, CB106 in the older window.
    // Companions are not added here; the set must already hold them.
    QStringList escritores;
    for (int caixa : OrdemCaixasPreviaSim())
        if (marcadas.contains(caixa))
            escritores += CaixaPreviaDe(caixa).escritoresDa(porGoverno);
    return escritores;
}

QString MensagemPreviaBloqueadaSim(bool porGoverno)
{
    return porGoverno ? u"Operação rejeitada. Sim Já Gerado para esta Competência "_s
                      : u"Sim Já Gerado para esta Competência "_s;
}

// --- Its own checks -------------------------------------------------------------------

void ChecaPatrimonioPreviaSim(SimContexto &ctx, platform::Database &db)
{
    // Titles pair with the sections of SecoesPatrimonioPreviaSim by index, so a section added
    // there needs its title here at the same position.
    static const QStringList titulos{u"Bens Incorporados"_s, u"Bens por unidades orçamrntárias"_s,
                                     u"Baixa de Bens Incorporados"_s, u"Bens Por Notas de Empenhos"_s};
    VerificadorSim verificador(ctx, db);
    ctx.ItensVerificadosSim = 0;
    const std::vector<SecaoVerificacaoSim> secoes = SecoesPatrimonioPreviaSim();
    for (std::size_t i = 0; i < secoes.size(); ++i) {
        verificador.titulo(titulos[int(i)]);
        verificador.executaSecao(secoes[i]);
        // Moves on once per section and is not reset here, so later findings that use LinhaSim
        // continue from the advanced value.
        ++ctx.LinhaSim;
    }
    if (ctx.mostraItens)
        ctx.mostraItens(ItensVerificadosTexto(ctx.ItensVerificadosSim));
    ctx.PassoSim = 57;
    if (ctx.mostraPasso)
        ctx.mostraPasso(u"57/57"_s);
    if (ctx.mostraProgressoGeral)
        ctx.mostraProgressoGeral(100);
    ctx.eventos();
}

// Turns the origin name left by the procedure into the texts of a finding. The match is exact and
// case-sensitive; an unknown name is kept as the table, with a general message, so its row is
// still reported.
AchadoFinanceiroSim AchadoFinanceiroDe(const QString &tabela)
{
    struct Mapa {
        const char16_t *de, *tabela, *relacao, *erro;
    };
    // The first five entries are value differences and have no relation; the last five are
    // negative balances under "Saldo". RESTOS A PAGAR is the resulting table of two origins, told
    // apart by relation and message: the payment row and the balance row.
    static const Mapa mapa[] = {
        {u"PAGAMENTO", u"PAGAMENTO", u"", u"Valor do pagamento defere do movimento financeiro"},
        {u"RECEITA ORCAMENTARIA", u"RECEITA ORCAMENTARIA", u"", u"Valor do talão defere do movimento financeiro"},
        {u"RECEITA EXTRA", u"RECEITA EXTRA", u"", u"Valor do talão defere do movimento financeiro"},
        {u"DESPESA EXTRA", u"DESPESA EXTRA", u"", u"Valor defere do movimento financeiro"},
        {u"PAGAMENTO DE RESTOS A PAGAR", u"RESTOS A PAGAR", u"", u"Valor defere do movimento financeiro"},
        {u"DOTACAO", u"DOTACAO", u"Saldo", u"Saldo negativo"},
        {u"EMPENHO", u"EMPENHO", u"Saldo", u"Saldo a liquidar negativo"},
        {u"RESTOS A PAGAR", u"RESTOS A PAGAR", u"Saldo", u"Saldo a liquidar negativo"},
        {u"SALDO FINANCEIRO", u"Conta Bancária", u"Saldo", u"Saldo negativo"},
        {u"SALDO EXTRA", u"SALDO EXTRA", u"Saldo", u"Saldo negativo"},
    };
    for (const Mapa &m : mapa)
        if (tabela == QStringView(m.de))
            return {QString::fromUtf16(m.tabela), QString::fromUtf16(m.relacao), QString::fromUtf16(m.erro)};
    return {tabela, QString(), u"Diferença de Valores"_s};
}

// The procedure, the reading of its temporary table and the writing of the findings share one
// transaction, and the commit is reached only after the last finding has been written.
void ChecaFechamentoFinanceiroSim(SimContexto &ctx, platform::Database &db)
{
    // Competence 022024 gives 01/02/2024 here and 29/02/2024 as the end. Month 00 or text that is
    // not a number makes the date invalid, and the throw comes before the database is touched.
    const QDate inicio(ctx.anoCompetencia().toInt(), ctx.mesCompetencia().toInt(), 1);
    if (!inicio.isValid())
        throw std::invalid_argument("competência inválida");
    platform::Transaction transacao(db);
    db.exec(u"EXECUTE PROCEDURE VALIDA_FINANCEIRO(:INICIO, :FIM)"_s,
            {{u"INICIO"_s, inicio}, {u"FIM"_s, UltimoDiaDoMes(inicio)}});
    // Rows are collected first and logged afterwards, so the query on the temporary table is read
    // to its end before GravaErroSim starts writing.
    std::vector<AchadoSim> achados;
    auto q = db.query(u"SELECT TABELA, CODIGO, DOCUMENTO FROM TEMP_VALIDAFINANCEIRO"_s);
    q.exec();
    while (q.next()) {
        const AchadoFinanceiroSim a = AchadoFinanceiroDe(q.text(u"TABELA"_s));
        // The values are positional and must follow the member order of AchadoSim. LinhaSim does
        // not change in this loop, so all these findings carry the same line.
        achados.push_back({OcorrenciaErro, a.tabela, a.relacao, QString(), a.erro, q.text(u"CODIGO"_s),
                           q.text(u"DOCUMENTO"_s), ctx.LinhaSim});
    }
    for (const AchadoSim &a : achados)
        GravaErroSim(ctx, db, a.ocorrencia3, a.tabela, a.relacao, a.campo, a.erro, a.ocorrencia1, a.ocorrencia2,
                     a.linha.value_or(ctx.LinhaSim));
    transacao.commit();
}

void ChecaStatusObrasPreviaSim(SimContexto &ctx, platform::Database &db)
{
    // Only the fields set below differ from the defaults; the governo stays 0.
    SimParametrosGeracao p;
    p.competencia = ctx.Competencia;
    // Set to false even in the per-governo window: filtroGoverno then returns an empty text and
    // comGoverno adds no :GOVERNO parameter.
    p.porGoverno = false;
    p.linhaSim = 1;
    SimLigacoesJanela janela;
    janela.gravaErro = [&ctx, &db](const AchadoSim &a) {
        GravaErroSim(ctx, db, a.ocorrencia3, a.tabela, a.relacao, a.campo, a.erro, a.ocorrencia1, a.ocorrencia2,
                     a.linha.value_or(1));
    };
    SimVerificaStatusObras(db, p, janela);
}

// --- The preview ---------------------------------------------------------------------

namespace {

template <typename F>
void chama(const F &f)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (f)
        f();
}

void criaPasta(const QString &pasta)
{
    // mkpath creates the missing parents too and succeeds when the folder already exists, so
    // repeated previews pass.
    if (pasta.isEmpty() || !QDir().mkpath(pasta))
        throw FileError(u"Erro de E/S: não foi possível criar a pasta "_s + pasta);
}

// The two windows keep the lock differently: the older one through SimLeMarcaAntiga, the
// per-governo one in the '000' row of SIM_ARQUIVOS, where ORDEM "S" means locked. No such row
// means not locked.
bool competenciaBloqueada(const SimContexto &ctx, platform::Database &db)
{
    if (!ctx.PorGoverno)
        return SimLeMarcaAntiga(db, ctx.Competencia, ctx.Exercicio) == SimEstadoMarca::Bloqueada;
    auto q = db.query(u"SELECT ORDEM FROM SIM_ARQUIVOS WHERE MESANO = :MESANO AND CODARQ = '000' "
                      "AND GOVERNO = :GOVERNO"_s);
    q.bind(u"MESANO"_s, ctx.Competencia).bind(u"GOVERNO"_s, ctx.GovernoAtual).exec();
    return q.next() && q.text(u"ORDEM"_s) == u"S"_s;
}

// Only rows marked 'Erro' with a null MODULO count, so a preview that leaves nothing but warnings
// is shown as having no errors.
bool temErro(const SimContexto &ctx, platform::Database &db)
{
    if (!ctx.PorGoverno)
        return db.exists(u"SELECT FIRST 1 1 FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro' AND MODULO IS NULL"_s);
    return db.exists(u"SELECT FIRST 1 1 FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro' AND "_s + ErrosDoGovernoSql
                         + u" AND MODULO IS NULL"_s,
                     {{u"PGOV"_s, ctx.GovernoAtual}});
}

void mostraAchados(const SimContexto &ctx, platform::Database &db, const LigacoesPreviaSim &l)
{
    if (temErro(ctx, db))
        chama(l.relatorioErros);
    else
        SimInforma(u"Não encontrado erros"_s);
}

// Does not return: silentAbort leaves the handler, and ExecutaPreviaSim relies on that instead of
// returning after each call. The focus and the exit button must therefore be dealt with before it.
void para(const QString &mensagem, const std::function<void()> &foco, const SimContexto &ctx, bool sair)
{
    SimInforma(mensagem);
    chama(foco);
    if (sair)
        chama(ctx.habilitaSair);
    platform::silentAbort();
}

} // namespace

void ExecutaPreviaSim(SimContexto &ctx, platform::Database &db, const QSet<int> &marcadas,
                      const LigacoesPreviaSim &l)
{
    // A registry supplied by the window replaces the standard one for both the writers and the
    // checker.
    const RegistroEscritoresSim &registro = l.escritores ? *l.escritores : EscritoresSim();
    const JanelaEscritorSim janela = ctx.PorGoverno ? JanelaSimPorGoverno : JanelaSimAntiga;

    // 1-5
    chama(l.escondePainel);
    ctx.QuantidadeErrosSim = 0;
    chama(l.limpaIndicadores);
    // Only the digits are counted, so "12-3" passes as 123 while "12" stops the preview.
    if (SoNumeros(ctx.CodigoMunicipio).size() != 3)
        para(u"Código do Município Inválido"_s, l.focaMunicipio, ctx, true);
    criaPasta(ctx.PastaSaida);
    // Earlier findings are deleted before the month and lock tests, so a stop at either one comes
    // with them already gone.
    ApagaErrosGovernoSim(db, ctx.governoRegistro());
    // Month 00 is the key of the yearly budget folder, not a month that can be previewed.
    if (ctx.Competencia.isEmpty() || ctx.mesCompetencia() == u"00"_s)
        para(u"Escolha o Mês de Geração"_s, l.focaMes, ctx, false);
    // 6: a delivered competence is left as it is.
    if (competenciaBloqueada(ctx, db))
        para(MensagemPreviaBloqueadaSim(ctx.PorGoverno), {}, ctx, true);
    // The additions folder, as the window's monthly run prepares it.
    if (!ctx.PorGoverno && ctx.TipoEntidadeSim > 1) {
        // For municipality 123 and competence 032024 the path ends in 123/addpre/032024. It stays
        // in the context for the steps that follow.
        ctx.PastaAlternativaSim = PastaSaidaSim({ctx.CodigoMunicipio, u"addpre"_s, ctx.Competencia});
        criaPasta(ctx.PastaAlternativaSim);
    }
    // 7
    if (marcadas.contains(CaixaPatrimonioSim))
        ChecaPatrimonioPreviaSim(ctx, db);
    // 8
    chama(l.limpaCompetencia);
    // 9
    if (marcadas.contains(CaixaFechamentoFinanceiroSim)) {
        // Returns before the writers, so other ticked groups do not run and the panel is not shown
        // again. Findings of the patrimony check above still count in the result.
        ChecaFechamentoFinanceiroSim(ctx, db);
        mostraAchados(ctx, db, l);
        return;
    }
    // 10
    std::vector<PassoOrdemSim> ordem;
    // With no writer box ticked the list is empty, and the checker still runs further down.
    for (const QString &botao : EscritoresPreviaSim(marcadas, ctx.PorGoverno))
        ordem.push_back({PassoOrdemSim::Tipo::Escritor, botao, {}, {}, false});
    ExecutaOrdemSim(ctx, db, ordem, registro, janela);
    // 11
    if (marcadas.contains(CaixaStatusObrasSim)) {
        // Runs after the writers but returns before the checker, the final clearing and the
        // showing of the panel.
        ChecaStatusObrasPreviaSim(ctx, db);
        mostraAchados(ctx, db, l);
        return;
    }
    // 12
    ExecutaOrdemSim(ctx, db, {{PassoOrdemSim::Tipo::Escritor, ServicoVerificadorSim, {}, {}, false}}, registro,
                    janela);
    // Must come before mostraAchados: otherwise one of these rows alone could make temErro open
    // the report.
    ApagaErrosGovernoSim(db, ctx.governoRegistro(), u"TABELA = '958-Folhas de Pagame'"_s);
    // 13, 14
    mostraAchados(ctx, db, l);
    chama(l.limpaCompetencia);
    chama(l.mostraPainel);
}
