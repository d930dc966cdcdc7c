#include "imports/Importacao2009Sim.h"

#include "imports/LinhasOrcamentoSim.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Prompt.h"
#include "sim/blocks/SimCreditos.h"
#include "sim/blocks/SimOrcamento.h"
#include "sim/blocks/SimRemanejamentos.h"
#include "sim/blocks/balancetes/ArquivoBD302Sim.h"
#include "sim/blocks/balancetes/BalanceteDespesaSim.h"
#include "sim/blocks/balancetes/SaldosReceitaExtraSim.h"
#include "sim/blocks/cadastro/CadastroSim.h"
#include "sim/blocks/cadastro/ContasSim.h"
#include "sim/blocks/despesa/AnulacoesEstornosSim.h"
#include "sim/blocks/despesa/DeducoesPagamentoSim.h"
#include "sim/blocks/despesa/DespesasExtraSim.h"
#include "sim/blocks/despesa/DocumentosPagamentoSim.h"
#include "sim/blocks/despesa/EmpenhosSim.h"
#include "sim/blocks/despesa/LiquidacoesSim.h"
#include "sim/blocks/despesa/NotasFiscaisSim.h"
#include "sim/blocks/despesa/NotasPagamentoSim.h"
#include "sim/blocks/despesa/OrigemRecursosSim.h"
#include "sim/blocks/licitacao/ComissoesSim.h"
#include "sim/blocks/licitacao/ContratosSim.h"
#include "sim/blocks/licitacao/DotacoesLicitacaoSim.h"
#include "sim/blocks/licitacao/ItensLicitadosSim.h"
#include "sim/blocks/licitacao/LicitantesSim.h"
#include "sim/blocks/licitacao/ProcessosSim.h"
#include "sim/blocks/licitacao/PublicacoesSim.h"
#include "sim/blocks/obras/ObrasSim.h"
#include "sim/blocks/patrimonio/PatrimonioSim.h"
#include "sim/blocks/receita/AnulacoesReceitaSim.h"
#include "sim/blocks/receita/DiariasSim.h"
#include "sim/blocks/receita/ReceitaExtraSim.h"
#include "sim/blocks/receita/TaloesReceitaSim.h"
#include "sim/blocks/receita/VariacoesIndependentesSim.h"
#include "sim/core/SimContexto.h"
#include "sim/legacy/Orcamento2009Sim.h"
#include "sim/tools/ImportacaoFolhaSim.h"
#include "sim/tools/ImportacaoSim.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <QHash>
#include <QSet>
#include <memory>

namespace {

QString s(const char *texto)
{
    return QString::fromUtf8(texto);
}

// The monthly history tables cleared before the register's monthly rows, then
// the cadastral and budget ones; each by its prefix's competence column.
const char *const PrimeirasTabelas[] = {
    "SIM_BN983", "SIM_BO981", "SIM_RB982", "SIM_BP980", "SIM_AF959", "SIM_CR956", "SIM_FP958", "SIM_AP951",
    "SIM_IR954", "SIM_RC999", "SIM_AT402", "SIM_DP609", "SIM_EG611", "SIM_EL610", "SIM_AE606", "SIM_BD302",
    "SIM_DX304", "SIM_RX303", "SIM_BR301", "SIM_DA805", "SIM_DT704", "SIM_RT703", "SIM_FA702", "SIM_CA701",
    "SIM_XE615", "SIM_XD614", "SIM_OR608", "SIM_CP605", "SIM_PF613", "SIM_NP604", "SIM_IF603", "SIM_NF602",
    "SIM_LQ612", "SIM_NE601", "SIM_CT513", "SIM_CO511", "SIM_DL507", "SIM_TL506", "SIM_LT505", "SIM_PE502",
    "SIM_LI501", "SIM_MC504", "SIM_CL503", "SIM_TX403", "SIM_TR401",
    // Filled by the run too.
    "SIM_AX404", "SIM_VI806"};
const char *const SegundasTabelas[] = {"SIM_CB106", "SIM_CX107", "SIM_OD109",  "SIM_GE101", "SIM_UG108",
                                       "SIM_EP2004", "SIM_PA203", "SIM_PG205", "SIM_DE202", "SIM_RE201",
                                       "SIM_UO104", "SIM_OR103", "SIM_CF802", "SIM_OS901"};

void apaga(platform::Database &db, const char *tabela, const QString &competencia)
{
    const QString nome = s(tabela);
    db.exec(QStringLiteral("DELETE FROM %1 WHERE %2_COMPETENCIA = :PARAM1").arg(nome, nome.mid(4, 2)),
            {{QStringLiteral("PARAM1"), competencia}});
}

} // namespace

void VerificaCompetencia2009Sim(platform::Database &db, const QString &competencia, bool repetida)
{
    const QString mes = competencia.left(2), ano = competencia.mid(2, 4);
    // A later competence, by year and month.
    const QVariant posterior = db.scalar(
        s("SELECT FIRST 1 MESANO FROM SIM_ARQUIVOS WHERE CHAR_LENGTH(MESANO) = 6 AND SUBSTRING(MESANO FROM 3 FOR 4) "
          "|| SUBSTRING(MESANO FROM 1 FOR 2) > :PARAM1 ORDER BY SUBSTRING(MESANO FROM 3 FOR 4) || "
          "SUBSTRING(MESANO FROM 1 FOR 2)"),
        {{QStringLiteral("PARAM1"), ano + mes}});
    if (posterior.isValid() && !posterior.isNull())
        ParaImportacaoSim(posterior.toString() + s(" - Há Histórico de Competencias Posteriores! "));

    const auto registrada = [&db](const QString &c) {
        return db.exists(s("SELECT FIRST 1 1 FROM SIM_ARQUIVOS WHERE MESANO = :PARAM1"), {{QStringLiteral("PARAM1"), c}});
    };
    bool mesNumero = false;
    const int numeroMes = mes.toInt(&mesNumero);
    if (!mesNumero)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(mes));
    const QString anterior = QStringLiteral("%1").arg(numeroMes - 1, 2, 10, QLatin1Char('0')) + ano;
    if (mes != QLatin1String("01") && !registrada(anterior))
        ParaImportacaoSim(s("Não Há Histórico SIM da Competencia Anterior ! "));

    if (!repetida || !registrada(competencia))
        return;
    ConfirmaImportacaoSim(s("Competência já Importada. Importar novamente??"));
    for (const char *tabela : PrimeirasTabelas)
        apaga(db, tabela, competencia);
    db.exec(s("DELETE FROM SIM_ARQUIVOS WHERE MESANO = :PARAM1 AND (ORDEM < :PARAM2 OR ORDEM IS NULL)"),
            {{QStringLiteral("PARAM1"), competencia}, {QStringLiteral("PARAM2"), QStringLiteral("3")}});
    for (const char *tabela : SegundasTabelas)
        apaga(db, tabela, competencia);
    db.exec(s("DELETE FROM SIM_ARQUIVOS WHERE MESANO = :PARAM1"), {{QStringLiteral("PARAM1"), competencia}});
}

// --- The kinds of the 2009 layout ------------------------------------------------

namespace {

using Era = EraLicitacaoSim;

// A kind of the 2009 layout by its writer's column table: no governo, and
// the register row of the 2009 register (block and order given).
TipoHistoricoSim tipo2009(platform::Database &db, const DescricaoRegistroSim &escritor, const char *titulo,
                          const char *passo, const char *bloco, const char *ordem, const char *nome,
                          const char *somatorio = "", const QString &tpEnvio = QString(), PerfilLeituraSim perfil = {})
{
    TipoHistoricoSim t = TipoHistoricoDeEscritorSim(db, escritor, s(titulo), s(passo), tpEnvio, std::move(perfil));
    t.tipo.comGoverno = false;
    t.tipo.colunaCompetencia = t.tipo.tabela.mid(4, 2) + s("_COMPETENCIA");
    t.bloco = s(bloco);
    t.ordem = s(ordem);
    t.tipo.nome = s(nome);
    t.colunaSomatorio = s(somatorio);
    return t;
}

// A budget kind: no register row; its files end with a field not read.
TipoHistoricoSim orcamento2009(platform::Database &db, const DescricaoRegistroSim &escritor, const char *titulo,
                               const char *passo, PerfilLeituraSim perfil = {})
{
    perfil.naoLidos = 1;
    TipoHistoricoSim t = tipo2009(db, escritor, titulo, passo, "", "", "", "", QString(), std::move(perfil));
    t.registra = false;
    return t;
}

// A payroll kind of the 2009 run: no governo.
TipoHistoricoSim folha2009(const TipoImportacaoSim &folha, const char *titulo, const char *passo)
{
    return TipoFolhaHistoricoSim(folha, s(titulo), s(passo), false);
}

// Leaves out the kind's fields at these positions (1-based, ascending):
// fields of a later layout the 2009 line does not have.
void semCampos(TipoHistoricoSim &t, std::initializer_list<int> posicoes)
{
    for (auto p = std::rbegin(posicoes); p != std::rend(posicoes); ++p)
        t.tipo.campos.erase(t.tipo.campos.begin() + (*p - 1));
    t.perfil.nomes.clear();
}

// The kind reads its first n fields, the 2009 line's.
void ateCampo(TipoHistoricoSim &t, std::size_t n)
{
    if (t.tipo.campos.size() > n)
        t.tipo.campos.resize(n);
}

void formato(TipoHistoricoSim &t, int posicao, const platform::CsvField &f)
{
    t.perfil.formatos[posicao] = f;
    t.tipo.campos[std::size_t(posicao - 1)].formato = f;
}

platform::CsvField textoLido(int largura = 0)
{
    return {platform::CsvType::Text, largura};
}

// A field declared a text whose column takes its whole number (an empty
// text a null).
void textoComoInteiro(TipoHistoricoSim &t, int posicao, int largura = 0)
{
    formato(t, posicao, textoLido(largura));
    t.ajusta = [posicao](RegistroImportacaoSim &r) {
        bool ok = false;
        const qlonglong n = r.texto(posicao).trimmed().toLongLong(&ok);
        r.define(posicao, ok ? QVariant(n) : QVariant());
    };
}

// A decimal as the nearest whole number, a half to the even one.
qlonglong inteiroMaisProximo(const Currency &valor)
{
    return qlonglong(std::nearbyint(double(valor.units()) / 10000.0));
}

platform::CsvField inteiroLido()
{
    return {platform::CsvType::Integer, 0};
}
platform::CsvField decimalLido()
{
    return {platform::CsvType::Decimal, 0};
}
// A field read as a decimal into a text column: a whole number goes as
// its digits.
void decimalEmTexto(TipoHistoricoSim &t, int posicao)
{
    formato(t, posicao, decimalLido());
    t.ajusta = [posicao](RegistroImportacaoSim &r) {
        if (r.valor(posicao).isValid() && r.dinheiro(posicao).units() % 10000 == 0)
            r.define(posicao, qlonglong(r.dinheiro(posicao).units() / 10000));
    };
}

// The layouts of the per-governo window's exercises, whose column tables
// the older lines of BD, TR, AT and OS read with fields left out.
SimContexto porGoverno2009(const SimContexto &sim)
{
    SimContexto porGoverno = sim;
    porGoverno.PorGoverno = true;
    porGoverno.Exercicio = 2023;
    porGoverno.Competencia = sim.Competencia.left(2) + s("2023");
    return porGoverno;
}

// The balance and revenue-document kinds of the older layouts (steps 12/66
// to 18/66).
void saldosEReceitas2009(platform::Database &db, const SimContexto &sim, std::vector<TipoHistoricoSim> &tipos)
{
    // The balances: the layout before 2015, "M".
    TipoHistoricoSim br =
        tipo2009(db, DescricaoBalanceteReceitaBR301(sim, true), "Balancete da Receita Orçamentária BR-301", "12/66",
                 "B", "14", "BALANCETE DAS RECEITAS ORÇAMENTÁRIAS", "BR_ARECADADO_MES", s("M"));
    tipos.push_back(std::move(br));
    // BD: the line of the file's writer without the source fields (13, 14)
    // and the four source-change amounts after C37.
    // (The later layouts, of the per-governo window's exercises.)
    const SimContexto porGoverno = porGoverno2009(sim);
    TipoHistoricoSim bd = tipo2009(db, DescricaoArquivoBD302(porGoverno), "Balancete da Despesa Orçamentária BD-302",
                                   "13/66", "B", "15 Empenhado", "BALANCETE DE DESPESAS ORÇAMENTÁRIAS",
                                   "BD_EMPENHADO_MES", s("M"));
    semCampos(bd, {13, 14});
    ateCampo(bd, 37);
    bd.totais = {{s("16 Liquidado"), s("BD_LIQUIDADO_MES"), true, QString()},
                 {s("17 Pago"), s("BD_PAGO_MES"), true, QString()},
                 {s("18 Suplementado"), s("BD_SUPLEMENTADO_MES"), false, QString()},
                 {s("19 Dot. Anulada"), s("BD_ANULADO_MES"), false, QString()}};
    tipos.push_back(std::move(bd));
    tipos.push_back(tipo2009(db, DescricaoBalanceteReceitaExtraRX303(sim), "Balancete da Receita ExtraOrçamentária RX-303",
                             "14/66", "B", "21", "BALANCETE DAS RECEITAS EXTRA-ORÇAMENTÁRIAS", "RX_ARRECADA_MES"));
    tipos.push_back(tipo2009(db, DescricaoBalanceteDespesaExtraDX304(sim), "Balancete da Despesa ExtraOrçamentária DX-304",
                             "14/66", "B", "22", "BALANCETE DE DESPESAS EXTRA-ORÇAMENTÁRIAS", "DX_PAGO_MES"));

    // The receipts.
    // TR and AT: the history's line without the source fields (7, 8), C6
    // whole as the rubric; TR's C21 is not read.
    TipoHistoricoSim tr = tipo2009(db, HistoricoTaloesReceitaTR401(porGoverno.Exercicio, s("2023")),
                                   "Talões da Receita Orçamentária TR-401", "15/66", "B", "23",
                                   "Talões de Receita Orçamentária", "TR_VALOR");
    semCampos(tr, {7, 8});
    ateCampo(tr, 20);
    tr.tipo.camposNaoLidos = 1;
    tipos.push_back(std::move(tr));
    TipoHistoricoSim at = tipo2009(db, HistoricoAnulacoesReceitaAT402(porGoverno.Exercicio, s("2023")),
                                   "Anulação Talões da Receita Orçamentária AT-402", "16/66", "B", "23",
                                   "Anualação de Talões de Receita Orçamentária", "AT_VALOR_ANULADO");
    semCampos(at, {7, 8});
    ateCampo(at, 13);
    formato(at, 6, textoLido(15));
    tipos.push_back(std::move(at));
    // TX's credit document type is a text of its column.
    TipoHistoricoSim tx = tipo2009(db, DescricaoReceitaExtra2009TX403(), "Talões da Receita Extra Orçamentária TX-403",
                                   "17/66", "B", "23", "TALÕES DE RECEITA EXTRA-ORÇAMENTÁRIA", "TX_VALOR");
    formato(tx, 20, textoLido(2));
    tipos.push_back(std::move(tx));
    tipos.push_back(tipo2009(db, HistoricoAnulacoesReceitaExtraAX404(),
                             "Anulação Talões da Receita Extra Orçamentária AX-404", "18/66", "B", "23",
                             "TALÕES DE RECEITA EXTRA-ORÇAMENTÁRIA", "AX_VALOR_ANULADO"));
}

// The expense-document kinds of the older layouts (steps 27/66 to 39/66).
void documentos2009(platform::Database &db, const PerfilSim &perfil, std::vector<TipoHistoricoSim> &tipos)
{
    // The expense documents.
    const struct {
        DescricaoRegistroSim escritor;
        const char *titulo, *passo, *nome, *somatorio;
    } documentos[] = {
        {DescricaoEmpenhos2009NE601(), "Empenhos NE-601", "27/66", "NOTAS DE EMPENHOS", "NE_VALOR_EMPENHO"},
        {DescricaoArquivoLiquidacoes2009LQ612(), "Liquidações LQ-612", "28/66", "LIQUIDAÇÕES", "LQ_VALOR_LIQUIDADO"},
        {DescricaoNotasFiscais2009NF602(), "Notas Fiscais NF-602", "29/66", "NOTAS FISCAIS", "NF_VALOR_BRUTO_NOTA"},
        {DescricaoItensNotasFiscais2009IF603(), "Ítens das Notas Fiscais IF-603", "30/66", "ITENS DE NOTAS FISCAIS",
         "IF_VALOR_TOTAL"},
        {DescricaoNotasPagamento2009NP604(), "Notas de Pagamento NP-6042", "31/66", "NOTAS DE PAGAMNETO",
         "NP_VALOR_NOTA"},
        {DescricaoFolhas2009PF613(), "Notas de Pagamento de Folha PF-613", "32/66", "PAGAMENTO DE FOLHAS",
         "PF_VALOR_FOLHA"},
        {DescricaoCheques2009CP605(), "Cheques das Notas de Pagamento CP-605", "33/66",
         "CHEQUES DAS NOTAS DE PAGAMNETO", ""},
        {DescricaoAnulacoes2009AE606(), "Notas de Anulação de Empenhos AE-606", "34/66",
         "NOTAS DE ANULAÇÃO DE EMPENHOS", ""},
        {DescricaoOrigemRecursos2009OR608(), "Origem de Recursos para Empenho RP-608", "35/66",
         "ORIGEM DE RECURSO PARA EMPENHO", "OR_VALOR"},
        {DescricaoDeducoesDP609(perfil), "Dedução de Notas de pagamento DP-609", "36/66",
         "DEDUÇÃO DAS NOTAS DE PAGAMNETO", ""},
        {DescricaoEstornosLiquidacao2009EL610(), "Estorno de Liquidação EL-610", "37/66", "ESTORNO DE LIQUIDAÇÃO", ""},
        {DescricaoEstornosPagamento2009EG611(), "Estorno de Pagamento EG-611", "38/66", "ESTORNO DE PAGAMENTO", ""},
        {DescricaoDespesasExtra2009XD614(), "Despesa extra XD-614", "39/66", "DESPESAS ESTRA-RÇAMENTÁRIAS",
         "XD_VALOR_DESPESA"},
        {DescricaoEstornosDespesaExtraXE615(perfil), "Estorno de Despesa extra XE-615", "39/66",
         "DESPESAS ESTRA-RÇAMENTÁRIAS", ""},
    };
    for (const auto &d : documentos) {
        TipoHistoricoSim t = tipo2009(db, d.escritor, d.titulo, d.passo, "B", "23", d.nome, d.somatorio);
        const QString prefixo = t.tipo.prefixo;
        if (prefixo == QLatin1String("LQ")) {
            t.ordem = s("23 Total");
            t.totais = {{s("231Folha"), s("LQ_VALOR_FOLHA"), true, QString()}};
        }
        const QString codigo = prefixo == QLatin1String("AE")   ? s("AE_CODIGO_ANULACAO")
                               : prefixo == QLatin1String("EL") ? s("EL_CODIGO_ESTORNO")
                               : prefixo == QLatin1String("EG") ? s("EG_CODIGO_ESTORNO")
                                                                : QString();
        if (!codigo.isEmpty())
            t.ajusta = CodigosAbaixoHistoricoSim(db, t.tipo.tabela, codigo);
        if (prefixo == QLatin1String("NF")) {
            // The protocol and the electronic key are texts.
            formato(t, 26, textoLido(15));
            formato(t, 27, textoLido(44));
        } else if (prefixo == QLatin1String("IF")) {
            // The item's sequence (read whole; characters 2 to 4 stored) and
            // unit value have their columns; the line's C17 is not read.
            t.tipo.campos[10].coluna = s("IF_SEQ_ITEM");
            t.tipo.campos[14].coluna = s("IF_VALOR_UNITARIO");
            formato(t, 11, textoLido(4));
            formato(t, 15, decimalLido());
            t.tipo.camposNaoLidos = 1;
            t.ajusta = [](RegistroImportacaoSim &r) { r.define(11, r.texto(11).mid(1, 3)); };
        } else if (prefixo == QLatin1String("PF")) {
            // The reference month is declared a decimal and stored rounded.
            formato(t, 13, decimalLido());
            t.ajusta = [](RegistroImportacaoSim &r) {
                const QVariant v = r.valor(13);
                r.define(13, v.isValid() ? QVariant(inteiroMaisProximo(r.dinheiro(13))) : QVariant());
            };
        } else if (prefixo == QLatin1String("XD")) {
            // The creditor and the SIM competence (C17, C18) are not read.
            t.tipo.camposNaoLidos = 2;
        }
        tipos.push_back(std::move(t));
    }
}

// The procurement kinds of the 2009 layout (steps 19/66 to 26/66).
void licitacoes2009(platform::Database &db, int exercicio, std::vector<TipoHistoricoSim> &tipos)
{
    // The procurement kinds.
    const struct {
        DescricaoRegistroSim escritor;
        const char *titulo, *passo, *nome;
    } licitacoes[] = {
        {DescricaoComissoesCL503(Era::Layout2009).licitacao, "Comissão de Licitação CL-503", "19/66",
         "COMISSÕES DE LICITAÇÃO"},
        {DescricaoMembrosMC504(Era::Layout2009).licitacao, "Membros da Comissão de Licitação MC-504", "20/66",
         "MEMBROS DA COMISSÕES DE LICITAÇÃO"},
        {DescricaoProcessosLI501(Era::Layout2009).licitacao, "Licitação LI-501", "19/66", "LICITAÇÃO"},
        {DescricaoPublicacoesPE502(Era::Layout2009).licitacao, "Publicação de Edital de Licitação", "20/66",
         "Publicação e Editais de Licitação"},
        {DescricaoLicitantesLT505(Era::Layout2009).licitacao, "Licitantes LT-505", "21/66", "LICITANTES"},
        {DescricaoItensTL506(Era::Layout2009).licitacao, "Ítens das Licitações TL-506", "23/66", "Licitantes"},
        {DescricaoDotacoesDL507(LayoutDotacaoSim::Layout2009, Era::Layout2009, exercicio).licitacao,
         "Dotações das Licitações DL-507", "24/66", "Doatações Utilizadas em Licitações"},
        {DescricaoContratosCO511(Era::Layout2009, exercicio).licitacao, "Contratos CO-511", "25/66", "Contratos"},
        {DescricaoContratadosCT513(Era::Layout2009).licitacao, "Contratados CT-513", "26/66", "Contratados"},
    };
    for (const auto &l : licitacoes)
        tipos.push_back(tipo2009(db, l.escritor, l.titulo, l.passo, "B", "23", l.nome));
}

// The credit, agreement, works, payroll and patrimony kinds of the older
// layouts (steps 40/66 to 59/66).
void creditosFolhaPatrimonio2009(platform::Database &db, const PerfilSim &perfil, const SimContexto &porGoverno,
                                 std::vector<TipoHistoricoSim> &tipos)
{
    // The credits and reallocations of the layout before the sources.
    TipoHistoricoSim ca = tipo2009(db, DescricaoAberturaCreditosCA701(perfil), "Abertura de Creditos Adicionais CA-701",
                                   "40/66", "B", "24 Crédito Total", "ABERTURA DE CRÉDITOS ADICONAIS");
    TotaisCreditosAdicionaisSim(ca);
    tipos.push_back(std::move(ca));
    tipos.push_back(tipo2009(db, DescricaoFontesAnulacaoAnteriorFA702(perfil),
                             "Fontes para Abertura de Creditos Adicionais FA-702", "41/66", "B", "25",
                             "FONTE PARA ABERTURA DE CRÉDITOS POR ANULAÇÃO", "FA_VALOR_ANULACAO"));
    const auto decimalEm = [](int campo, const char *coluna) {
        PerfilLeituraSim p;
        p.colunas = {{campo, s(coluna)}};
        p.formatos = {{campo, decimalLido()}};
        return p;
    };
    tipos.push_back(tipo2009(db, RegistroRemanejamentoRT703(),
                             "Remanejamento, TRansposição e Transferências de Dotações RT-703", "42/66", "B", "23",
                             "REMANEJAMENTO, TRANSPOSIÇÃO E REMANEJAMENTO", "", QString(),
                             decimalEm(18, "RT_VALOR_REMANEJADO")));
    tipos.push_back(tipo2009(db, RegistroDestinoRemanejamentoDT704(),
                             "Destino de Remanejamento, TRansposição e Transferências de Dotações DT-704", "42/66",
                             "B", "23", "DESTINO DE REMANEJAMENTO, TRANSPOSIÇÃO E REMANEJAMENTO", "", QString(),
                             decimalEm(16, "DT_VALOR_REMANEJADO")));

    // The agreements, per diems, independent variations and works.
    tipos.push_back(tipo2009(db, DescricaoConvenios2009CF802(), "Convênios Firmados CF-802", "43/66", "B", "23",
                             "CONVENIOS FIRMADOS"));
    TipoHistoricoSim da = tipo2009(db, HistoricoDiariasDA805(), "Diárias DA-805", "44/66", "B", "23", "DIÁRIAS", "",
                                   QString(), decimalEm(15, "DA_NUMERO_DIARIAS"));
    textoComoInteiro(da, 14, 10);
    tipos.push_back(std::move(da));
    TipoHistoricoSim vi;
    vi.tipo = TipoVariacoesIndependentesVI806();
    vi.bloco = s("B");
    vi.ordem = s("23");
    tipos.push_back(std::move(vi));
    // OS: the 2009 writer's 25 fields, so that a month it wrote comes back.
    TipoHistoricoSim os = tipo2009(db, DescricaoObras2009OS901(), "Obras e Serviços de Engenharia OS-901",
                                   "46/66", "", "", "");
    os.registra = false;
    tipos.push_back(std::move(os));

    // The payroll. AP's 2009 line: the identity's issue date (C25, not
    // read; the column takes 0) where later lines have its issuer, the
    // programme and PIS/PASEP (C38, C39, not read) at the end.
    TipoHistoricoSim ap = folha2009(TipoFolhaAP951(), "Agentes Publicos Ap-951", "47/66");
    {
        std::vector<CampoImportacaoSim> &c = ap.tipo.campos;
        std::vector<CampoImportacaoSim> linha(c.begin(), c.begin() + 23);
        linha.push_back(c[25]);   // AP_RG
        linha.push_back({QString(), c[26].formato});
        linha.insert(linha.end(), c.begin() + 27, c.end());
        linha.push_back({QString(), inteiroLido()});
        linha.push_back({QString(), c[24].formato});
        c = std::move(linha);
        ap.ajusta = [](RegistroImportacaoSim &r) { r.acrescenta(s("AP_DATA_EXP_RG"), 0); };
    }
    tipos.push_back(std::move(ap));
    TipoHistoricoSim fp = folha2009(TipoFolhaFP958(), "Folhas de Pagamento FP-958", "48/66");
    fp.tipo.nome = s("FOLHAS DE PAGAMNETO");
    fp.campoTotalCorrente = 10;
    tipos.push_back(std::move(fp));
    TipoHistoricoSim ir = folha2009(TipoFolhaIR954(), "Ítens Remuneratórios IR-954", "49/66");
    ir.tipo.nome = s("ÍTENS REMUNERATORIOS");
    ir.campoJaGravado = 3;
    textoComoInteiro(ir, 12);
    ir.registraAteCamara = true;
    tipos.push_back(std::move(ir));
    TipoHistoricoSim cr = folha2009(TipoFolhaCR956(), "Concessão de Ítens Remuneratórios CR-956", "50/66");
    cr.tipo.nome = s("CONCESSÃO DE ÍTENS REMUNERATÓRIOS");
    tipos.push_back(std::move(cr));
    TipoHistoricoSim af = folha2009(TipoFolhaAF959(), "Agentes da Folha AF-959", "51/66");
    af.tipo.nome = s("AGENTES DA FOLHA DE PAGAMNETO");
    af.campoTotalCorrente = 14;
    ateCampo(af, 15);
    tipos.push_back(std::move(af));

    // The patrimony: register rows by the step in block "B", order "4"; BP
    // and RB with their competence's sum of values.
    for (const PatrimonioHistoricoSim &p : TiposPatrimonioHistoricoSim(LayoutBensSim::Ate2014)) {
        TipoHistoricoSim t = tipo2009(db, p.escritor, p.titulo, p.passo, "B", "4", p.nome, p.somatorio, QString(), p.perfil);
        t.registroPor = RegistroHistoricoSim::PeloPasso;
        if (t.tipo.prefixo == QLatin1String("RB")) {
            // The 2009 line ends with the reason (C15); its situation is a text.
            ateCampo(t, 15);
            formato(t, 13, textoLido(1));
        }
        tipos.push_back(std::move(t));
    }
}

} // namespace

std::vector<TipoHistoricoSim> TiposHistorico2009Sim(platform::Database &db, const QString &competencia)
{
    const int exercicio = competencia.mid(2, 4).toInt();
    const PerfilSim perfil{exercicio, false};
    SimContexto sim;
    sim.Competencia = competencia;
    sim.Exercicio = exercicio;
    sim.PorGoverno = false;
    std::vector<TipoHistoricoSim> tipos;

    // The budget kinds. OR's competence is "00" and the year.
    TipoHistoricoSim orgaos = orcamento2009(db, DescricaoOrgaosOR103(perfil), "Importando Órgãos  OR-103", "1/66");
    orgaos.tipo.colunaCompetencia.clear();
    orgaos.ajusta = [ano = competencia.mid(2, 4)](RegistroImportacaoSim &r) {
        r.acrescenta(s("OR_COMPETENCIA"), s("00") + ano);
    };
    tipos.push_back(std::move(orgaos));
    tipos.push_back(orcamento2009(db, DescricaoUnidadesUO104(perfil), "Importando Unidades Orçamentárias UO-104", "2/66"));
    tipos.push_back(orcamento2009(db, DescricaoReceita2009RE201(), "Importando Receita  RE-201", "3/66"));
    tipos.push_back(orcamento2009(db, DescricaoDespesa2009DE202(), "Importando Despesa  DE-202", "4/66"));
    tipos.push_back(orcamento2009(db, DescricaoProgramas2009PG205(), "Importando Despesa  PG-205", "5/66"));
    tipos.push_back(orcamento2009(db, DescricaoProjetos2009PA203(), "Importando Despesa  PA-203", "6/66"));
    tipos.push_back(orcamento2009(db, DescricaoElementos2009EP204(), "Importando Despesa  EP-204", "7/66"));

    // The cadastral kinds. GE's managing unit is declared a decimal.
    PerfilLeituraSim gestores;
    gestores.formatos = {{4, decimalLido()}};
    tipos.push_back(tipo2009(db, DescricaoGestoresGE101(perfil), "Importando Gestores GE-101", "8/66", "A", "2",
                             "GESTORES MUNICIPAIS", "", QString(), gestores));
    // CB, XC and UG rows carry an empty TPENVIO.
    const auto envioVazio = [](RegistroImportacaoSim &r) { r.acrescenta(s("TPENVIO"), QStringLiteral("")); };
    TipoHistoricoSim cb = tipo2009(db, DescricaoContasBancariasCB106(perfil), "Importando Contas Bancárias  CB-106",
                                   "9/66", "A", "2", "CONTAS BANCARIAS");
    cb.ajusta = envioVazio;
    tipos.push_back(std::move(cb));
    TipoHistoricoSim xc = tipo2009(db, DescricaoContasExtrasXC107(perfil), "Importando Contas Extras  XC-1076",
                                   "10/66", "A", "2", "CONTAS EXTRA");
    xc.ajusta = envioVazio;
    tipos.push_back(std::move(xc));
    // UG's law (C11) is not read.
    TipoHistoricoSim ug = tipo2009(db, DescricaoUnidadesGestorasUG108(perfil), "Importando Unidades Gestoras UG108",
                                   "10/66", "A", "2", "UNIDADES GESTORAS");
    ug.tipo.camposNaoLidos = 1;
    ug.ajusta = envioVazio;
    tipos.push_back(std::move(ug));
    tipos.push_back(tipo2009(db, DescricaoOrdenadoresOD109(perfil), "Importando Ordenadores OD-109", "11/66", "A", "2",
                             "ORDENADORES DE DESPESA"));

    saldosEReceitas2009(db, sim, tipos);
    SimContexto porGoverno = porGoverno2009(sim);

    licitacoes2009(db, exercicio, tipos);
    // DL's link to its appropriation is the registry's appropriation of the
    // line's organ, unit, project and element (the lowest reduced code), read
    // once per appropriation: the table's key holds the link codes, so the
    // lines of one tender over several appropriations keep apart.
    for (TipoHistoricoSim &t : tipos)
        if (t.tipo.prefixo == QLatin1String("DL")) {
            auto consulta = std::make_shared<std::unique_ptr<platform::Query>>();
            auto achadas = std::make_shared<QHash<QString, QVariant>>();
            t.ajusta = [banco = &db, consulta, achadas](RegistroImportacaoSim &r) {
                QString projeto;
                for (int campo = 8; campo <= 13; ++campo)
                    projeto += r.texto(campo);
                const QString chave = r.texto(6) + u'|' + r.texto(7) + u'|' + projeto + u'|' + r.texto(14);
                auto achada = achadas->constFind(chave);
                if (achada == achadas->cend()) {
                    if (!*consulta)
                        *consulta = std::make_unique<platform::Query>(
                            *banco, s("SELECT MIN(DOTREDUZIDO) FROM DOTACOES WHERE DOTCODORGAO = :O AND DOTCODUNIDADE = :U "
                                      "AND DOTNUMEROPROJETO = :P AND DOTELEMENTO = :E"));
                    platform::Query &q = **consulta;
                    q.bind({{s("O"), r.texto(6)}, {s("U"), r.texto(7)}, {s("P"), projeto}, {s("E"), r.texto(14)}}).exec();
                    achada = achadas->insert(chave, q.next() ? q.value(0) : QVariant());
                }
                if (achada->isValid() && !achada->isNull())
                    r.acrescenta(s("DL_DOTACAO"), *achada);
            };
        }

    documentos2009(db, perfil, tipos);
    creditosFolhaPatrimonio2009(db, perfil, porGoverno, tipos);
    return tipos;
}

std::vector<PassoHistoricoSim> OrdemPassos2009Sim(const std::vector<TipoHistoricoSim> &tipos)
{
    std::vector<PassoHistoricoSim> passos;
    for (const TipoHistoricoSim &t : tipos) {
        passos.push_back({t.tipo.passo, t.tipo.prefixo, &t, QString()});
        // AF's step advances the gauge of files twice.
        if (t.tipo.prefixo == QLatin1String("AF")) {
            passos.push_back({t.tipo.passo, QString(), nullptr, QString()});
            // Steps of no file: their texts and the gauge alone.
            const std::pair<const char *, const char *> rotulos[] = {
                {"52/66", "Desligamento Agentes da Folha DS-952"}, {"52/66", "Desligamento Agentes da Folha DS-952"},
                {"53/66", "Reingresso de Agentes da Folha DS-952"}, {"54/66", "Extinção de Ítens Remuneratários ER-955"},
                {"55/66", "Suspensão de Ítens Remuneratários ER-955"}};
            for (const auto &[passo, titulo] : rotulos)
                passos.push_back({s(passo), QString(), nullptr, s(titulo)});
        }
    }
    return passos;
}

// --- The run ---------------------------------------------------------------------

namespace {

// The kinds whose refused history row is passed over (still counted).
// The organs and units are keyed by their codes alone, so that a later
// month's lines of an organ or unit stored already pass over too.
bool recusaIgnorada(const QString &prefixo, const QString &mensagem)
{
    static const QSet<QString> prefixos{s("RE"), s("PA"), s("BR"), s("OS"), s("IR"), s("CR"), s("AF")};
    if ((prefixo == QLatin1String("OR") || prefixo == QLatin1String("UO")) && ChaveDuplicadaSim(mensagem))
        return true;
    return prefixos.contains(prefixo);
}

// The budget registry rows of a taken line in the "Orçamento" setting.
void linhaDoOrcamento(LinhasOrcamentoSim &c, const QString &prefixo, const RegistroImportacaoSim &r)
{
    const auto f = [&r](int n) { return r.texto(n); };
    const QString fonte = s("0101"), descricaoFonte = s("Recursos Próprios ou Ordinários");
    if (prefixo == QLatin1String("OR")) {
        c.orgao({f(4), f(6), f(5), f(7), f(8), f(9), f(10), f(11), f(12)});
    } else if (prefixo == QLatin1String("UO")) {
        c.unidade({f(4), f(5), f(6), f(7), f(8)});
    } else if (prefixo == QLatin1String("RE")) {
        c.naturezaReceita(f(6), f(7));
        ReceitaSim receita;
        receita.natureza = f(6);
        receita.nome = f(7);
        receita.orgao = f(4);
        receita.unidade = f(5);
        receita.orgaoUnidade = f(4) + f(5);
        receita.abreviacao = f(5).left(30);
        receita.fonte = fonte;
        receita.descricaoFonte = descricaoFonte;
        receita.exercicio = f(3);
        receita.previsao = r.dinheiro(8);
        c.receita(receita);
    } else if (prefixo == QLatin1String("DE")) {
        c.naturezaDespesa(f(6), f(7));
    } else if (prefixo == QLatin1String("PA")) {
        c.programa(f(8), f(6), f(7), f(12));
        c.projeto({f(4), f(5), f(6), f(7), f(8), f(9), f(10), f(11), f(13), f(12)});
    } else if (prefixo == QLatin1String("EP")) {
        DotacaoSim d{f(4), f(5), f(6), f(7), f(8), f(9), f(10), f(11), f(12), fonte, r.dinheiro(13)};
        d.descricaoFonte = descricaoFonte;
        c.dotacao(d);
    }
}

// The registry's statements stop the run at a refusal.
const std::vector<GuardaOrcamentoSim> &guardasQueParam()
{
    static const std::vector<GuardaOrcamentoSim> guardas = [] {
        std::vector<GuardaOrcamentoSim> g = GuardasOrcamentoSim();
        for (GuardaOrcamentoSim &guarda : g) {
            guarda.acao = AcaoGuardaSim::Para;
            guarda.restricoes.clear();
        }
        return g;
    }();
    return guardas;
}

} // namespace

namespace {

// What a run of an older layout is made of.
struct LeiauteAntigoSim {
    // The competence of the rows (MMYYYY, or "00" and the year).
    QString competencia;
    // The checks and deletions before the first file, in the run's transaction.
    std::function<void()> verifica;
    std::vector<TipoHistoricoSim> tipos;
    std::vector<PassoHistoricoSim> passos;
    // Whether a kind's refused row is passed over.
    std::function<bool(const QString &prefixo, const QString &mensagem)> ignora;
    bool cadastro = false;   // the budget registry rows
    const std::vector<GuardaOrcamentoSim> *guardas = nullptr;   // of the registry's statements
    QString mensagemFinal;
    // Whether a kind's Gauge1 runs over every line read (else the taken ones).
    std::function<bool(const TipoHistoricoSim &)> progressoPorLinhaLida;
};

void importaLeiauteAntigo(ContextoHistoricoSim &ctx, platform::Database &db, LeiauteAntigoSim &a)
{
    const QString competencia = a.competencia;
    const int tipoEntidade = int(db.scalar(s("SELECT FIRST 1 ENTTIPO FROM ENTIDADE")).toLongLong());
    if (ctx.progressoArquivo)
        ctx.progressoArquivo(0);
    if (ctx.progressoGeral)
        ctx.progressoGeral(0);

    ContextoImportacaoSim importacao = ContextoImportacaoDeHistoricoSim(ctx, competencia);
    ImportacaoSim run(importacao, db, QString(), 66);
    run.inicia();
    a.verifica();
    if (ctx.processaEventos)
        ctx.processaEventos();

    // The key procedures run once per taken RE and EP line, in both
    // settings; their output is not read.
    platform::Query chaveReceita(db, s("EXECUTE PROCEDURE SP_GEN_ORCAMENTORECEITA_ID"));
    platform::Query chaveDotacao(db, s("EXECUTE PROCEDURE SP_GEN_DOTACOES_ID"));
    std::optional<LinhasOrcamentoSim> cadastro;
    if (a.cadastro) {
        ModeloLinhasOrcamentoSim modelo;
        modelo.guardas = a.guardas ? a.guardas : &guardasQueParam();
        cadastro.emplace(db, modelo);
        cadastro->mensagem = [](const QString &texto) { MensagemImportacaoSim(texto); };
    }
    // The payroll items stored already, read once (the run's own added as they go in).
    ItensGravadosHistoricoSim itensGravados;
    for (const PassoHistoricoSim &passo : a.passos) {
        if (!passo.titulo.isEmpty() && ctx.mostraArquivo)
            ctx.mostraArquivo(passo.titulo, passo.passo);
        if (passo.tipo) {
            const TipoHistoricoSim &t = *passo.tipo;
            const QString prefixo = t.tipo.prefixo;
            // The file is the typed competence's.
            const QString nome =
                t.tipo.prefixo + ctx.competencia.mid(2, 4) + ctx.competencia.left(2) + u'.' + t.tipo.extensao;
            const QString caminho = LocalizaArquivoSim(ctx.pasta, nome);
            const platform::CsvFile arquivo =
                platform::CsvFile::read(caminho.isEmpty() ? QDir(ctx.pasta).filePath(nome) : caminho);
            Currency totalCorrente;
            run.progressoPorLinhaLida(a.progressoPorLinhaLida && a.progressoPorLinhaLida(t));
            const int tomados = run.importaArquivo(
                arquivo, t.tipo, false,
                [&](RegistroImportacaoSim &r) {
                    if (t.campoTotalCorrente > 0)
                        totalCorrente += r.dinheiro(t.campoTotalCorrente);
                    if (t.campoJaGravado > 0 && !itensGravados.novo(db, t, r.texto(t.campoJaGravado)))
                        return;
                    if (prefixo == QLatin1String("RE"))
                        chaveReceita.exec();
                    if (prefixo == QLatin1String("EP"))
                        chaveDotacao.exec();
                    if (t.ajusta)
                        t.ajusta(r);
                    if (const std::optional<QString> recusa = run.insere(r); recusa && !a.ignora(prefixo, *recusa))
                        ParaImportacaoSim(QStringLiteral("Arquivo %1, linha %2: %3")
                                              .arg(nome)
                                              .arg(r.linhaArquivo())
                                              .arg(*recusa));
                    if (cadastro) {
                        // The project's kind becomes a number of the registry.
                        if (prefixo == QLatin1String("PA") || prefixo == QLatin1String("EP")) {
                            bool inteiro = false;
                            r.texto(9).trimmed().toInt(&inteiro);
                            if (!inteiro)
                                throw ConversionError(QStringLiteral("Arquivo %1, linha %2, campo C9: '%3' is not a valid "
                                                                     "integer value")
                                                          .arg(nome)
                                                          .arg(r.linhaArquivo())
                                                          .arg(r.texto(9)));
                        }
                        linhaDoOrcamento(*cadastro, prefixo, r);
                    }
                },
                t.toma ? t.toma : ImportacaoSim::primeiroCampoDeTres);
            if (tomados > 0 && t.registra && (!t.registraAteCamara || tipoEntidade < 3))
                RegistraTipoHistoricoSim(db, competencia, t, nome, tomados, totalCorrente);
        }
        run.arquivoProcessado();
    }
    run.confirma();
    MensagemImportacaoSim(a.mensagemFinal);
}

} // namespace

void Importa2009Sim(ContextoHistoricoSim &ctx, platform::Database &db)
{
    LeiauteAntigoSim a;
    a.competencia = ctx.competencia;
    a.verifica = [&] { VerificaCompetencia2009Sim(db, ctx.competencia); };
    a.tipos = TiposHistorico2009Sim(db, ctx.competencia);
    a.passos = OrdemPassos2009Sim(a.tipos);
    a.ignora = recusaIgnorada;
    a.cadastro = ctx.orcamento;
    a.mensagemFinal = s("Arquivos do Sim Importados com Sucesso! ");
    importaLeiauteAntigo(ctx, db, a);
}

// --- The 2010 layout ---------------------------------------------------------------

namespace {

// The 2010 kinds whose refused row is passed over (still counted).
const QSet<QString> &prefixosIgnorados2010()
{
    static const QSet<QString> prefixos{s("RE"), s("DE"), s("PG"), s("PA"), s("EP"), s("BR"), s("BD"), s("RX"),
                                        s("DX"), s("TR"), s("TX"), s("AX"), s("NE"), s("LQ"), s("NF"), s("IF"),
                                        s("NP"), s("PF"), s("CP"), s("DP"), s("EL"), s("EG"), s("CL"), s("MC"),
                                        s("LI"), s("PE"), s("LT"), s("TL"), s("DL"), s("CO"), s("CT"), s("AP"),
                                        s("IR"), s("CR"), s("AF"), s("BP"), s("BN"), s("BO"), s("RB")};
    return prefixos;
}

// A text field whose column takes its whole number: a text that is none,
// the empty one included, ends the run with a conversion error naming file,
// line and field.
void inteiroExigido(TipoHistoricoSim &t, int posicao, int largura, const QString &competencia)
{
    formato(t, posicao, textoLido(largura));
    const QString arquivo = t.tipo.prefixo + competencia.mid(2, 4) + competencia.left(2) + u'.' + t.tipo.extensao;
    t.ajusta = [posicao, arquivo](RegistroImportacaoSim &r) {
        bool ok = false;
        const qlonglong n = r.texto(posicao).trimmed().toLongLong(&ok);
        if (!ok)
            throw ConversionError(QStringLiteral("Arquivo %1, linha %2, campo C%3: '%4' is not a valid integer value")
                                      .arg(arquivo)
                                      .arg(r.linhaArquivo())
                                      .arg(posicao)
                                      .arg(r.texto(posicao)));
        r.define(posicao, n);
    };
}

// No text of the kind is cut: one wider than its text column ends the run,
// naming file, line and field, before anything is stored.
void semCorte(platform::Database &db, TipoHistoricoSim &t)
{
    const QHash<QString, TipoColunaSim> colunas = TiposColunasSim(db, t.tipo.tabela);
    for (CampoImportacaoSim &c : t.tipo.campos) {
        if (c.formato.type != platform::CsvType::Text)
            continue;
        const auto coluna = colunas.constFind(c.coluna.toUpper());
        // CHAR and VARCHAR.
        if (coluna != colunas.cend() && (coluna->tipo == 14 || coluna->tipo == 37) && coluna->caracteres > 0)
            c.formato.width = coluna->caracteres;
    }
}

} // namespace

std::vector<TipoHistoricoSim> TiposHistorico2010Sim(platform::Database &db, const QString &competencia)
{
    const PerfilSim perfil{competencia.mid(2, 4).toInt() < 2010 ? 2010 : std::min(competencia.mid(2, 4).toInt(), 2014),
                           false};
    std::vector<TipoHistoricoSim> tipos;
    // The budget kinds: the older window's writers before 2015; no register
    // row; their files end with a field not read.
    // OR's phone and fax are the line's own elements.
    PerfilLeituraSim contatos;
    contatos.colunas = {{10, s("OR_FONE")}, {11, s("OR_FAX")}};
    // A field declared without a type is a text of 80 characters (OR's and
    // UO's names).
    TipoHistoricoSim orgaos = orcamento2009(db, DescricaoOrgaosOR103(perfil), "Importando Órgãos  OR-103", "1/66", contatos);
    formato(orgaos, 6, textoLido(80));
    tipos.push_back(std::move(orgaos));
    TipoHistoricoSim unidades =
        orcamento2009(db, DescricaoUnidadesUO104(perfil), "Importando Unidades Orçamentárias UO-104", "2/66");
    formato(unidades, 7, textoLido(80));
    tipos.push_back(std::move(unidades));
    tipos.push_back(orcamento2009(db, DescricaoReceitaRE201(perfil), "Importando Receita  RE-201", "3/66"));
    tipos.push_back(orcamento2009(db, DescricaoDespesaCategoriaDE202(perfil), "Importando Despesa  DE-202", "4/66"));
    tipos.push_back(orcamento2009(db, DescricaoProgramasPG205(perfil), "Importando Despesa  PG-205", "5/66"));
    tipos.push_back(orcamento2009(db, DescricaoProjetosAtividadesPA203(perfil), "Importando Despesa  PA-203", "6/66"));
    tipos.push_back(orcamento2009(db, DescricaoElementosEP204(perfil), "Importando Despesa  EP-204", "7/66"));

    // The cadastral kinds. GE's managing unit is declared a decimal and
    // stored rounded, a half to the even number.
    PerfilLeituraSim gestores;
    gestores.formatos = {{4, decimalLido()}};
    TipoHistoricoSim ge = tipo2009(db, DescricaoGestoresGE101(perfil), "Importando Gestores GE-101", "8/66", "A", "2",
                                   "GESTORES MUNICIPAIS", "", QString(), gestores);
    ge.ajusta = [](RegistroImportacaoSim &r) {
        if (r.valor(4).isValid())
            r.define(4, inteiroMaisProximo(r.dinheiro(4)));
    };
    tipos.push_back(std::move(ge));
    const auto envioVazio = [](RegistroImportacaoSim &r) { r.acrescenta(s("TPENVIO"), QStringLiteral("")); };
    // CB's dates are whole numbers stored as their text (an empty one an
    // empty text); an empty earmarking is 0.
    TipoHistoricoSim cb = tipo2009(db, DescricaoContasBancariasCB106(perfil), "Importando Contas Bancárias  CB-106",
                                   "9/66", "A", "2", "CONTAS BANCARIAS");
    cb.ajusta = [](RegistroImportacaoSim &r) {
        for (int campo : {9, 10}) {
            const QVariant v = r.valor(campo);
            r.define(campo, v.isValid() ? v.toString() : QStringLiteral(""));
        }
        if (!r.valor(12).isValid())
            r.define(12, 0);
        r.acrescenta(s("TPENVIO"), QStringLiteral(""));
    };
    tipos.push_back(std::move(cb));
    TipoHistoricoSim xc = tipo2009(db, DescricaoContasExtrasXC107(perfil), "Importando Contas Extras  XC-1076",
                                   "10/66", "A", "2", "CONTAS EXTRA");
    xc.ajusta = envioVazio;
    tipos.push_back(std::move(xc));
    TipoHistoricoSim ug = tipo2009(db, DescricaoUnidadesGestorasUG108(perfil), "Importando Unidades Gestoras UG108",
                                   "10/66", "A", "2", "UNIDADES GESTORAS");
    ug.ajusta = envioVazio;
    tipos.push_back(std::move(ug));
    tipos.push_back(tipo2009(db, DescricaoOrdenadoresOD109(perfil), "Importando Ordenadores OD-109", "11/66", "A", "2",
                             "ORDENADORES DE DESPESA"));

    // The balances and revenue documents: the 2009 run's kinds. TR's and
    // AX's reference months are read as decimals, AX's annulled amount as a
    // text, TX's credit date as a text and its credit document's type as a
    // whole number. AT registers the competence's receipts sum.
    SimContexto sim;
    sim.Competencia = competencia.left(2) + QString::number(perfil.exercicio);
    sim.Exercicio = perfil.exercicio;
    sim.PorGoverno = false;
    const std::size_t primeiro = tipos.size();
    saldosEReceitas2009(db, sim, tipos);
    for (std::size_t i = primeiro; i < tipos.size(); ++i) {
        TipoHistoricoSim &t = tipos[i];
        const QString prefixo = t.tipo.prefixo;
        if (prefixo == QLatin1String("TR")) {
            decimalEmTexto(t, 9);
        } else if (prefixo == QLatin1String("AT")) {
            t.tabelaSomatorio = s("SIM_TR401");
            t.colunaSomatorio = s("TR_VALOR");
        } else if (prefixo == QLatin1String("TX")) {
            formato(t, 19, textoLido());
            formato(t, 20, inteiroLido());
        } else if (prefixo == QLatin1String("AX")) {
            decimalEmTexto(t, 10);
            formato(t, 12, textoLido());
        }
    }

    // The procurement kinds: the 2009 run's, but LI and TL by their 2010
    // lines (the writers of that layout); DL's year is read as a text.
    const std::size_t licitacoes = tipos.size();
    licitacoes2009(db, perfil.exercicio, tipos);
    for (std::size_t i = licitacoes; i < tipos.size(); ++i) {
        TipoHistoricoSim &t = tipos[i];
        if (t.tipo.prefixo == QLatin1String("LI")) {
            t = tipo2009(db, DescricaoProcessosLI501(Era::Layout2010).licitacao, "Licitação LI-501", "19/66", "B", "23",
                         "LICITAÇÃO");
            // The process's modality is read as the data set's text of 5.
            formato(t, 5, textoLido(5));
        } else if (t.tipo.prefixo == QLatin1String("TL")) {
            t = tipo2009(db, DescricaoItensTL506(Era::Layout2010).licitacao, "Ítens das Licitações TL-506", "23/66", "B",
                         "23", "Licitantes");
            // The item's description and the winner's document as the data
            // set's texts.
            formato(t, 6, textoLido(255));
            formato(t, 12, textoLido(25));
        } else if (t.tipo.prefixo == QLatin1String("DL")) {
            formato(t, 5, textoLido());
        }
        semCorte(db, t);
    }

    // The expense documents: the 2009 run's kinds but LQ, whose 2010 line
    // carries the liquidator's CPF (the older window's writer); IF's item
    // sequence stored as read, PF's reference month read as a whole number,
    // LQ's as a text and CP's reference and cheque dates as texts.
    const std::size_t documentos = tipos.size();
    documentos2009(db, perfil, tipos);
    for (std::size_t i = documentos; i < tipos.size(); ++i) {
        TipoHistoricoSim &t = tipos[i];
        const QString prefixo = t.tipo.prefixo;
        if (prefixo == QLatin1String("LQ")) {
            TipoHistoricoSim lq = tipo2009(db, DescricaoLiquidacoesLQ612(perfil), "Liquidações LQ-612", "28/66", "B",
                                           "23 Total", "LIQUIDAÇÕES", "LQ_VALOR_LIQUIDADO");
            lq.totais = t.totais;
            formato(lq, 9, textoLido());
            t = std::move(lq);
        } else if (prefixo == QLatin1String("IF")) {
            t.ajusta = nullptr;
        } else if (prefixo == QLatin1String("PF")) {
            formato(t, 13, inteiroLido());
            t.ajusta = nullptr;
        } else if (prefixo == QLatin1String("CP")) {
            formato(t, 14, textoLido());
            formato(t, 15, textoLido());
        }
    }

    // The credits, agreements, works, payroll and patrimony: the 2009 run's
    // kinds but OS and AP, whose 2010 lines are the older window's.
    const std::size_t creditos = tipos.size();
    creditosFolhaPatrimonio2009(db, perfil, porGoverno2009(sim), tipos);
    for (std::size_t i = creditos; i < tipos.size(); ++i) {
        TipoHistoricoSim &t = tipos[i];
        const QString prefixo = t.tipo.prefixo;
        if (prefixo == QLatin1String("DA")) {
            inteiroExigido(t, 14, 10, competencia);
        } else if (prefixo == QLatin1String("OS")) {
            // The firm's postal code and state are texts.
            t = tipo2009(db, DescricaoObrasSim(false), "Obras e Serviços de Engenharia OS-901", "46/66", "B", "23",
                         "OBRAS E SERVIÇOS DE ENGENHARIA");
        } else if (prefixo == QLatin1String("AP")) {
            t = folha2009(TipoFolhaAP951(), "Agentes Publicos Ap-951", "47/66");
            // The 2010 line: the publication before the taking of office,
            // the identity's issuer after its number, the programme and
            // PIS/PASEP at the end.
            std::vector<CampoImportacaoSim> &c = t.tipo.campos;
            std::vector<CampoImportacaoSim> linha(c.begin(), c.begin() + 14);
            linha.push_back(c[15]);
            linha.push_back(c[14]);
            linha.insert(linha.end(), c.begin() + 16, c.begin() + 23);
            linha.insert(linha.end(), c.begin() + 25, c.end());
            linha.push_back(c[23]);
            linha.push_back(c[24]);
            c = std::move(linha);
        } else if (prefixo == QLatin1String("IR")) {
            inteiroExigido(t, 12, 0, competencia);
        } else if (prefixo == QLatin1String("RB")) {
            // The exercise goes as its text.
            formato(t, 6, textoLido());
        }
        if (t.tipo.extensao == QLatin1String("CPF")) {
            // The payroll's days and months are the lines' whole numbers.
            for (CampoImportacaoSim &c : t.tipo.campos)
                if (c.formato.type == platform::CsvType::Date || c.formato.type == platform::CsvType::Month)
                    c.formato = inteiroLido();
        }
    }
    for (std::size_t i = creditos; i < tipos.size(); ++i)
        semCorte(db, tipos[i]);

    // An empty number of these kinds goes to its column as 0.
    for (std::size_t i = primeiro; i < tipos.size(); ++i) {
        TipoHistoricoSim &t = tipos[i];
        std::vector<int> numeros;
        for (std::size_t c = 0; c < t.tipo.campos.size(); ++c)
            if (t.tipo.campos[c].formato.type != platform::CsvType::Text && !t.tipo.campos[c].coluna.isEmpty())
                numeros.push_back(int(c) + 1);
        t.ajusta = [numeros, antes = std::move(t.ajusta)](RegistroImportacaoSim &r) {
            for (int n : numeros)
                if (!r.valor(n).isValid())
                    r.define(n, 0);
            if (antes)
                antes(r);
        };
    }
    return tipos;
}

std::vector<PassoHistoricoSim> OrdemPassos2010Sim(const std::vector<TipoHistoricoSim> &tipos,
                                                  const std::vector<PassoHistoricoSim> &passos2009)
{
    // The steps are the 2009 run's, each with the 2010 kind of its table;
    // a step whose kind is not read shows its text only.
    std::vector<PassoHistoricoSim> passos;
    for (PassoHistoricoSim p : passos2009) {
        if (p.tipo) {
            const auto igual = std::find_if(tipos.begin(), tipos.end(), [&p](const TipoHistoricoSim &t) {
                return t.tipo.tabela == p.tipo->tipo.tabela;
            });
            if (igual != tipos.end()) {
                p.tipo = &*igual;
            } else {
                p.titulo = p.tipo->tipo.titulo;
                p.tipo = nullptr;
            }
        }
        passos.push_back(p);
    }
    return passos;
}

void Importa2010Sim(ContextoHistoricoSim &ctx, platform::Database &db, int modo)
{
    const QString ano = ctx.competencia.mid(2, 4);
    LeiauteAntigoSim a;
    a.competencia = modo == 2 ? s("00") + ano : ctx.competencia;
    a.verifica = [&] {
        // Budget files only: the budget history may be emptied first.
        if (modo == 2 && ctx.mostraRotulos)
            ctx.mostraRotulos(s("Arquivos do Sim"), s("0/7"));
        if (modo == 2 && db.exists(s("SELECT FIRST 1 1 FROM SIM_EP2004 WHERE EP_COMPETENCIA = :PARAM1"),
                                   {{s("PARAM1"), s("00") + ano}})
            && platform::prompt().question(s("Confirmação"), s("Já existe arquivos de Orçamento Importar mesmo assim??"),
                                           true, platform::PromptIcon::Question)) {
            ConfirmaApagarRegistroSim(db);
            for (const char *tabela : {"SIM_ARQUIVOS", "SIM_EP2004", "SIM_PA203", "SIM_PG205", "SIM_DE202", "SIM_RE201",
                                       "SIM_UO104", "SIM_OR103", "SIM_ERROS"})
                db.exec(s("DELETE FROM ") + s(tabela));
        }
        VerificaCompetencia2009Sim(db, ctx.competencia, modo == 0);
    };
    a.tipos = TiposHistorico2010Sim(db, ctx.competencia);
    std::vector<TipoHistoricoSim> tipos2009 = TiposHistorico2009Sim(db, ctx.competencia);
    a.passos = OrdemPassos2010Sim(a.tipos, OrdemPassos2009Sim(tipos2009));
    if (modo == 2)
        a.passos.resize(7);
    a.ignora = [](const QString &prefixo, const QString &) { return prefixosIgnorados2010().contains(prefixo); };
    // Gauge1 counts every line read but in the payroll and patrimony steps.
    a.progressoPorLinhaLida = [](const TipoHistoricoSim &t) {
        return t.tipo.extensao != QLatin1String("CPF") && t.tipo.extensao != QLatin1String("PAT");
    };
    // "Orçamento": the registry rows; the organs, units, natures and
    // programmes unguarded, a revenue row's refusal passed over, its
    // source's shown, a project's by foreign key its subfunction alone,
    // the appropriations' passed over.
    using A = AcaoGuardaSim;
    static const std::vector<GuardaOrcamentoSim> guardas{
        {s("ORGAO"), A::Para, {}},
        {s("UNIDADEORCAMENTARIA"), A::Para, {}},
        {s("NATUREZARECEITA"), A::Para, {}},
        {s("NATUREZADESPESA"), A::Para, {}},
        {s("ORCAMENTORECEITA"), A::Ignora, {}},
        {s("ORCAMENTORECEITA+"), A::Para, {}},
        {s("PREVISAOFONTERECEITA"), A::Mensagem, {{QString(), QString(), s("mensagem")}}},
        {s("PROGRAMAS"), A::Para, {}},
        {s("PROJETOSATIVIDADES"), A::Mensagem, {{s("FOREIGN KEY"), QString(), s("subfuncao")}}},
        {s("DOTACOES"), A::Ignora, {}},
        {s("DOTACOES+"), A::Ignora, {}},
        {s("DOTACOESPORFONTE"), A::Ignora, {}},
    };
    a.cadastro = modo == 1;
    a.guardas = &guardas;
    a.mensagemFinal = modo == 2 ? s("Sim Orçamento Importado com Sucesso!") : s("Arquivos do Sim Importados com Sucesso! ");
    importaLeiauteAntigo(ctx, db, a);
}
