/*
 * Runs the yearly audit generation of the SIM files, month by month up to 12, in either the 2009
 * or the 2010 layout. GeraAuditoriaSim guards the window against a second run and hands over to
 * ExecucaoAuditoria, which for a month sets competence and folder on the shared context, clears
 * the old audit rows and files, and then executes the list built by OrdemAuditoriaSim. That list
 * names writers by text only, so RegistraEscritoresAuditoriaSim must have filled the registry
 * under the same names before a run. The writers take competence, unit filter and output folder
 * from the context, which is why those are set before the list starts. The end of the run turns
 * the contents of SIM_ERROS into a result, in the 2010 layout only.
 */
#include "AuditoriaSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/blocks/SimCreditos.h"
#include "sim/blocks/balancetes/ArquivoBD302Sim.h"
#include "sim/blocks/balancetes/BalanceteDespesaSim.h"
#include "sim/blocks/balancetes/SaldosReceitaExtraSim.h"
#include "sim/blocks/despesa/AnulacoesEstornosSim.h"
#include "sim/blocks/despesa/DespesasExtraSim.h"
#include "sim/blocks/despesa/EmpenhosSim.h"
#include "sim/blocks/despesa/LiquidacoesSim.h"
#include "sim/blocks/despesa/NotasFiscaisSim.h"
#include "sim/blocks/despesa/NotasPagamentoSim.h"
#include "sim/blocks/despesa/OrigemRecursosSim.h"
#include "sim/blocks/licitacao/ContratosSim.h"
#include "sim/blocks/licitacao/DotacoesLicitacaoSim.h"
#include "sim/blocks/licitacao/ItensLicitadosSim.h"
#include "sim/blocks/licitacao/LicitantesSim.h"
#include "sim/blocks/licitacao/ProcessosSim.h"
#include "sim/blocks/licitacao/PublicacoesSim.h"
#include "sim/core/ContagemParalelaSim.h"
#include "sim/core/EscritorRegistroSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimPreparacao.h"
#include "platform/Text.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>

// The result is month first, then year: month 1 of "2010" gives "12010", padded to "012010", and
// month 12 gives "122010". The file patterns cut it at these fixed positions, so the exercise must
// have four digits.
QString CompetenciaAuditoriaSim(int mes, const QString &exercicio)
{
    return CompletaComZeros(QStringLiteral("000000"), QString::number(mes) + exercicio);
}

QString PastaAuditoriaSim(const QString &municipio, int tipoEntidade, const QString &exercicio,
                          const QString &filtroUnidade, const QString &competencia)
{
    // Entity types other than 1 and 2 share the "FUN" branch, so 3 and 4 lead to the same folder.
    const QString entidade = tipoEntidade == 1   ? QStringLiteral("PRE")
                             : tipoEntidade == 2 ? QStringLiteral("CAM")
                                                 : QStringLiteral("FUN");
    // A unit filter adds a level of its own to the path, which keeps the sweep of a filtered run
    // away from the files of the unfiltered one. With municipality "001", type 1, exercise "2010",
    // filter "0203" and competence "012010" the path is \QUARVO\SIM\001\PRE\2010\0203\AC\012010
    // before mapFixedPath turns it into the one really used.
    QString pasta = QStringLiteral("\\QUARVO\\SIM\\") + municipio + u'\\' + entidade + u'\\' + exercicio + u'\\';
    if (!filtroUnidade.isEmpty())
        pasta += filtroUnidade + u'\\';
    return platform::mapFixedPath(pasta + QStringLiteral("AC\\") + competencia);
}

// Pairs a table with the prefix of its columns. A third value of false marks a table whose rows
// are deleted for the whole competence even under a unit filter; it stands on the seven
// procurement tables. The lists are function statics, so the returned reference stays valid for
// the rest of the program. A table added here must have columns named prefix_COMPETENCIA and
// TPENVIO, plus prefix_CODIGO_ORGAO and prefix_CODIGO_UNIDADE unless it is marked false.
const std::vector<ExclusaoAuditoriaSim> &ExclusoesAuditoriaSim(LayoutAuditoriaSim layout)
{
    // The commitment annulments (both runs) and, in the 2010 run, the
    // liquidation and extra-budget reversals are rebuilt too: their audit rows
    // go with the others, or a rerun would send stale ones or meet its own.
    static const std::vector<ExclusaoAuditoriaSim> sim2009 = {
        {QStringLiteral("SIM_DX304"), QStringLiteral("DX")}, {QStringLiteral("SIM_XE615"), QStringLiteral("XE")},
        {QStringLiteral("SIM_XD614"), QStringLiteral("XD")}, {QStringLiteral("SIM_BD302"), QStringLiteral("BD")},
        {QStringLiteral("SIM_OR608"), QStringLiteral("OR")}, {QStringLiteral("SIM_IF603"), QStringLiteral("IF")},
        {QStringLiteral("SIM_NF602"), QStringLiteral("NF")}, {QStringLiteral("SIM_LQ612"), QStringLiteral("LQ")},
        {QStringLiteral("SIM_EG611"), QStringLiteral("EG")}, {QStringLiteral("SIM_NP604"), QStringLiteral("NP")},
        {QStringLiteral("SIM_AE606"), QStringLiteral("AE")}, {QStringLiteral("SIM_NE601"), QStringLiteral("NE")},
        {QStringLiteral("SIM_CT513"), QStringLiteral("CT"), false},
        {QStringLiteral("SIM_CO511"), QStringLiteral("CO"), false},
        {QStringLiteral("SIM_DL507"), QStringLiteral("DL"), false},
        {QStringLiteral("SIM_TL506"), QStringLiteral("TL"), false},
        {QStringLiteral("SIM_LT505"), QStringLiteral("LT"), false},
        {QStringLiteral("SIM_PE502"), QStringLiteral("PE"), false},
        {QStringLiteral("SIM_LI501"), QStringLiteral("LI"), false},
        {QStringLiteral("SIM_BR301"), QStringLiteral("BR")}, {QStringLiteral("SIM_AT402"), QStringLiteral("AT")},
        {QStringLiteral("SIM_TR401"), QStringLiteral("TR")},
    };
    // Compared with the 2009 list this one adds SIM_EL610, the liquidation reversals that only
    // this run writes, and has no entry for DX304, XD614, BR301, AT402 or TR401.
    static const std::vector<ExclusaoAuditoriaSim> sim2010 = {
        {QStringLiteral("SIM_XE615"), QStringLiteral("XE")}, {QStringLiteral("SIM_BD302"), QStringLiteral("BD")},
        {QStringLiteral("SIM_OR608"), QStringLiteral("OR")}, {QStringLiteral("SIM_IF603"), QStringLiteral("IF")},
        {QStringLiteral("SIM_NF602"), QStringLiteral("NF")}, {QStringLiteral("SIM_LQ612"), QStringLiteral("LQ")},
        {QStringLiteral("SIM_EL610"), QStringLiteral("EL")}, {QStringLiteral("SIM_EG611"), QStringLiteral("EG")},
        {QStringLiteral("SIM_NP604"), QStringLiteral("NP")}, {QStringLiteral("SIM_AE606"), QStringLiteral("AE")},
        {QStringLiteral("SIM_NE601"), QStringLiteral("NE")},
        {QStringLiteral("SIM_CT513"), QStringLiteral("CT"), false},
        {QStringLiteral("SIM_CO511"), QStringLiteral("CO"), false},
        {QStringLiteral("SIM_DL507"), QStringLiteral("DL"), false},
        {QStringLiteral("SIM_TL506"), QStringLiteral("TL"), false},
        {QStringLiteral("SIM_LT505"), QStringLiteral("LT"), false},
        {QStringLiteral("SIM_PE502"), QStringLiteral("PE"), false},
        {QStringLiteral("SIM_LI501"), QStringLiteral("LI"), false},
    };
    return layout == LayoutAuditoriaSim::Sim2009 ? sim2009 : sim2010;
}

void ApagaMesAuditoriaSim(platform::Database &db, LayoutAuditoriaSim layout, const QString &competencia,
                          const QString &filtroUnidade)
{
    const bool filtrado = !filtroUnidade.isEmpty();
    // The TPENVIO condition limits the deletion to rows of the audit send, so rows of the same
    // competence stored under another send type stay. For SIM_NE601 the statement becomes DELETE
    // FROM SIM_NE601 WHERE NE_COMPETENCIA = :C AND TPENVIO = :T. Names are spliced in because SQL
    // cannot bind a table or column name; they come from the constant lists, while the values go
    // as parameters.
    for (const ExclusaoAuditoriaSim &e : ExclusoesAuditoriaSim(layout)) {
        QString sql = QStringLiteral("DELETE FROM %1 WHERE %2_COMPETENCIA = :C AND TPENVIO = :T").arg(e.tabela, e.prefixo);
        platform::Params p{{QStringLiteral("C"), competencia}, {QStringLiteral("T"), EnvioAuditoriaSim}};
        // The filter is read as two digits of orgao followed by two of unidade: "0203" deletes
        // rows with orgao "02" and unidade "03" and leaves the other units' audit rows in place.
        // Anything after the fourth character is ignored.
        if (filtrado && e.porUnidade) {
            sql += QStringLiteral(" AND %1_CODIGO_ORGAO = :O AND %1_CODIGO_UNIDADE = :U").arg(e.prefixo);
            p.emplace_back(QStringLiteral("O"), filtroUnidade.left(2));
            p.emplace_back(QStringLiteral("U"), filtroUnidade.mid(2, 2));
        }
        db.exec(sql, p);
    }
}

QStringList PadroesArquivosAuditoriaSim(LayoutAuditoriaSim layout, const QString &competencia)
{
    const QString anoMes = competencia.mid(2, 4) + competencia.left(2);
    QStringList padroes{QStringLiteral("??%1.BAL").arg(anoMes), QStringLiteral("??%1.LCO").arg(anoMes),
                        QStringLiteral("??%1.DCD").arg(anoMes), QStringLiteral("BD%1.BAL").arg(anoMes)};
    if (layout == LayoutAuditoriaSim::Sim2009)
        padroes << QStringLiteral("BR%1.BAL").arg(anoMes) << QStringLiteral("TR%1.DCR").arg(anoMes);
    return padroes;
}

// A folder that does not exist yet gives an empty listing, so the first run of a month passes
// through here without a message. Files with other names or of another month in the same folder
// are not touched.
void VarreArquivosAuditoriaSim(const QString &pasta, LayoutAuditoriaSim layout, const QString &competencia)
{
    const QDir dir(pasta);
    for (const QString &padrao : PadroesArquivosAuditoriaSim(layout, competencia)) {
        const QString extensao = padrao.mid(padrao.lastIndexOf(u'.'));
        const QStringList nomes =
            dir.entryList({padrao}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &nome : nomes) {
            // A file that cannot be removed, for instance one held open by another program, is
            // reported and the loop goes on to the next.
            if (!QFile::remove(dir.filePath(nome)))
                SimInforma(QStringLiteral("Não consegui excluir ") + competencia + extensao + nome);
        }
    }
}

// Builds the key that ties the run list to the registry: "NE601" gives "NE601_A2009" or
// "NE601_A2010". Registration and list both call this function, so changing the suffix here keeps
// the two in step.
QString EscritorAuditoriaSim(const QString &tipo, LayoutAuditoriaSim layout)
{
    return tipo + (layout == LayoutAuditoriaSim::Sim2009 ? QStringLiteral("_A2009") : QStringLiteral("_A2010"));
}

namespace {

// One kind of a run's month: its type, title and label, and when it runs.
struct KindAuditoria {
    // The tables below fill these members by position and leave trailing flags at false. A new
    // flag therefore belongs at the end; placed in the middle it would shift the meaning of the
    // existing rows.
    const char *tipo;       // nullptr: the step only advances
    const char *titulo;
    const char *passo;
    bool documentos = false;   // only with the opening question's Yes
    bool semFiltro = false;    // only without a unit filter
    bool versaoLicitacao = false;   // the 2010 run's procurement kinds, in two versions
    bool soDepois2010 = false;      // not for the exercise text "2010"
};

// Row order is execution order. The step labels are shown text only: they repeat and jump (36, 21,
// 47, 21) and decide nothing. NE601 has to come before AE606, whose writer reconciles the
// commitments already staged. The two invoice kinds at the end carry no flag, so they run whatever
// the opening question's answer is.
const KindAuditoria kinds2009[] = {
    {"XD614", "Despesa Extra-Orçamentária", "36/57"},
    {"XE615", "Estorno de despesas extra", "21/57"},
    {"DX304", "Balancete de Despesa Extra-Orçamentárias", "47/57"},
    {"LI501", "Licitaões", "21/57"},
    {"PE502", "Publicação e Editais de Licitação", "22/57"},
    {"LT505", "Licitantes", "23/57"},
    {"TL506", "Itens das Licitações", "23/57"},
    {"DL507", "Doatações Utilizadas em Licitações", "24/57"},
    {"CO511", "Contratos", "24/57"},
    {"CT513", "Contratados", "25/57"},
    {"NE601", "Notas de Empenho", "26/57", true},
    {"AE606", "Notas de Anulação de Empenhos", "31/57", true},
    {"LQ612", "Liquidações", "27/57", true},
    {"OR608", "Origem de Recurso para Empenho", "33/57", true},
    {"NP604", "Notas de Pagamento", "30/57", true},
    {"EG611", "Estorno de Pagamento", "35/57", true},
    {"CA701", "Abertura de Créditos Adicionais", "38/57", true, true},
    {"FA702", "Fontes para Abertura de Créditos por Anulação", "39/57", true, true},
    {"BD302", "Balancete de Despesas Orçamentárias", "45/57", true},
    {"NF602", "Notas Fiscais", "28/57"},
    {"IF603", "Itens de Notas Fiscais", "29/57"},
};

// IF603 needs its three false values written out to reach the last flag. The row without a type
// has no writer to look up and becomes a plain step carrying a title and a label.
const KindAuditoria kinds2010[] = {
    {"XE615", "Estorno de despesas extra", "21/57"},
    {"LI501", "Processos Administrativos para aquisição de bens e Serviços", "21/57", false, false, true},
    {"PE502", "Publicação e Editais de Licitação", "22/57", false, false, true},
    {"LT505", "Licitantes", "23/57", false, false, true},
    {"TL506", "Itens das Licitações", "23/57", false, false, true},
    {"DL507", "Doatações Utilizadas em Licitações", "24/57", false, false, true},
    {"CO511", "Contratos", "24/57", false, false, true},
    {"CT513", "Contratados", "25/57", false, false, true},
    {"IF603", "Itens de Notas Fiscais", "29/57", false, false, false, true},
    {"NE601", "Notas de Empenho", "26/57", true},
    {"LQ612", "Liquidações", "27/57", true},
    {"NP604", "Notas de Pagamento", "30/57", true},
    {"AE606", "Notas de Anulação de Empenhos", "31/57", true},
    {nullptr, "Estorno e Transferências Finaceiras", "32/57", true},
    {"OR608", "Origem de Recurso para Empenho", "33/57", true},
    {"EL610", "Estorno de Liquidação", "34/57", true},
    {"EG611", "Estorno de Pagamento", "35/57", true},
    {"BD302", "Balancete de Despesas Orçamentárias", "45/57", true},
};

// The window's revenue writers of the 2010 run, clicked with the send "A".
const QString BotaoTaloesAuditoria = QStringLiteral("TR401");

} // namespace

// Builds the list without touching database or context, so the same arguments give the same order.
// In the 2010 layout, exercise "2010" with the question answered No gives eight writers: XE615 and
// the seven procurement kinds. For "2011" IF603 joins them, which makes nine.
std::vector<PassoOrdemSim> OrdemAuditoriaSim(LayoutAuditoriaSim layout, const QString &exercicio, bool documentos,
                                             bool filtroUnidade)
{
    const bool sim2009 = layout == LayoutAuditoriaSim::Sim2009;
    const bool exercicio2010 = exercicio == QLatin1String("2010");
    std::vector<PassoOrdemSim> ordem;
    const auto acrescenta = [&](const KindAuditoria &k) {
        // One failed condition is enough to leave a kind out. CA701 and FA702 carry two flags, so
        // they run only when the documents were asked for and there is no unit filter.
        if ((k.documentos && !documentos) || (k.semFiltro && filtroUnidade) || (k.soDepois2010 && exercicio2010))
            return;
        const QString titulo = QString::fromUtf8(k.titulo);
        const QString passo = QString::fromLatin1(k.passo);
        if (!k.tipo) {
            ordem.push_back({PassoOrdemSim::Tipo::Etapa, {}, titulo, passo, true});
            return;
        }
        QString botao = EscritorAuditoriaSim(QString::fromLatin1(k.tipo), layout);
        // The second procurement version, of the exercises after 2010.
        if (k.versaoLicitacao && !exercicio2010)
            botao += QStringLiteral("_2");
        ordem.push_back({PassoOrdemSim::Tipo::Escritor, botao, titulo, passo, true});
    };
    if (sim2009) {
        for (const KindAuditoria &k : kinds2009)
            acrescenta(k);
        return ordem;
    }
    for (const KindAuditoria &k : kinds2010)
        acrescenta(k);
    // The two revenue writers keep their plain names, with no audit suffix, because they are the
    // window's own writers and not ones registered below. They must stay at the end of the list:
    // the month is split at the first of them, and what follows runs under the audit send type.
    if (documentos) {
        ordem.push_back({PassoOrdemSim::Tipo::Escritor, BotaoTaloesAuditoria, {}, {}, false});
        ordem.push_back({PassoOrdemSim::Tipo::Escritor, QStringLiteral("B301"), {}, {}, false});
        ordem.push_back({PassoOrdemSim::Tipo::Etapa, {}, {}, {}, true});
    }
    return ordem;
}

namespace {

// Holds references only, so context, options and window must outlive it. GeraAuditoriaSim uses it
// as a temporary for a single run. A registry given in the options takes the place of the common
// one, which lets a caller supply its own writers.
class ExecucaoAuditoria {
public:
    ExecucaoAuditoria(SimContexto &ctx, platform::Database &db, LayoutAuditoriaSim layout,
                      const OpcoesAuditoriaSim &opcoes, JanelaAuditoriaSim &janela)
        : ctx(ctx), db(db), layout(layout), opcoes(opcoes), janela(janela),
          escritores(opcoes.escritores ? *opcoes.escritores : EscritoresSim())
    {
    }

    FimAuditoriaSim executa();

private:
    bool sim2009() const { return layout == LayoutAuditoriaSim::Sim2009; }
    void mes(int numero, bool documentos);
    FimAuditoriaSim fim();

    SimContexto &ctx;
    platform::Database &db;
    LayoutAuditoriaSim layout;
    const OpcoesAuditoriaSim &opcoes;
    JanelaAuditoriaSim &janela;
    const RegistroEscritoresSim &escritores;
};

FimAuditoriaSim ExecucaoAuditoria::executa()
{
    // The folders are built from the code, so it takes three digits.
    if (ctx.CodigoMunicipio.size() != 3 || SoNumeros(ctx.CodigoMunicipio).size() != 3) {
        SimInforma(QStringLiteral("Código do Município Inválido"));
        return FimAuditoriaSim::Parada;
    }
    if (!sim2009() && janela.habilitaSair)
        janela.habilitaSair(false);
    ctx.QuantidadeErrosSim = 0;
    ctx.contadoresMudaram();
    // Asked once, ahead of the loop, so the answer holds for the whole run and the months cannot
    // differ in the kinds they contain.
    const bool documentos = SimPergunta(PerguntaAuditoriaSim, true);
    // One list of problems for the whole 2010 run: an early month's error
    // is not closed as a success by a clean December.
    if (!sim2009())
        db.exec(QStringLiteral("DELETE FROM SIM_ERROS"));
    // The run goes from the chosen month to the end of the year: 10 generates months 10, 11 and
    // 12. A negative month counts as 0, which is a pass of its own with the competence "002010"
    // for exercise "2010". A value above 12 generates no month and goes straight to the closing
    // message.
    for (int numero = std::max(opcoes.mes, 0); numero <= 12; ++numero)
        mes(numero, documentos);
    return fim();
}

void ExecucaoAuditoria::mes(int numero, bool documentos)
{
    const QString competencia = CompetenciaAuditoriaSim(numero, opcoes.exercicio);
    if (ctx.mostraPasso)
        ctx.mostraPasso(QString::number(numero) + QStringLiteral("/12"));
    // The competence goes on the context before anything else is built, since several writers ask
    // the context for its year while describing their records.
    ctx.Competencia = competencia;
    if (janela.mostraCompetencia)
        janela.mostraCompetencia(competencia);
    // The two layouts clear in opposite order: 2009 deletes the rows before sweeping the files,
    // 2010 sweeps first. In both, rows and files are gone before the first writer runs.
    if (sim2009())
        ApagaMesAuditoriaSim(db, layout, competencia, ctx.OrgaoUnidadeSim);
    const QString pasta = PastaAuditoriaSim(ctx.CodigoMunicipio, ctx.TipoEntidadeSim, opcoes.exercicio,
                                            ctx.OrgaoUnidadeSim, competencia);
    // Also serves the closing message, which reads the folder from the context and therefore names
    // the one of the last month generated.
    ctx.PastaSaida = pasta;
    if (janela.mostraPasta)
        janela.mostraPasta(pasta);
    ctx.eventos();
    VarreArquivosAuditoriaSim(pasta, layout, competencia);
    if (!sim2009())
        ApagaMesAuditoriaSim(db, layout, competencia, ctx.OrgaoUnidadeSim);
    // mkpath creates the missing parent folders too and succeeds when the folder is already there.
    // A failure stops the run with an exception here, before the writers start for a folder that
    // does not exist.
    if (!QDir().mkpath(pasta))
        throw FileError(QStringLiteral("Erro de E/S: não foi possível criar a pasta ") + pasta);
    // Entity types from 3 save some kinds aside; the window may hold no such folder yet.
    if (ctx.TipoEntidadeSim >= 3 && ctx.PastaAlternativaSim.isEmpty())
        ctx.PastaAlternativaSim = PastaAlternativaSimDe(ctx);
    const std::vector<PassoOrdemSim> ordem =
        OrdemAuditoriaSim(layout, opcoes.exercicio, documentos, !ctx.OrgaoUnidadeSim.isEmpty());
    // The window's revenue writers stage with its send type, "A" from them on.
    const auto receitas = std::find_if(ordem.begin(), ordem.end(),
                                       [](const PassoOrdemSim &p) { return p.botao == BotaoTaloesAuditoria; });
    ExecutaOrdemSim(ctx, db, std::vector<PassoOrdemSim>(ordem.begin(), receitas), escritores, JanelaSimAntiga);
    if (receitas != ordem.end()) {
        // The send type is changed only after the first part has finished, and this run does not
        // set it back. From the second month on, the first part therefore also starts with the
        // audit type on the context.
        ctx.TipoEnvioSim = EnvioAuditoriaSim;
        ExecutaOrdemSim(ctx, db, std::vector<PassoOrdemSim>(receitas, ordem.end()), escritores, JanelaSimAntiga);
    }
}

// The 2009 run reports success without looking at SIM_ERROS, which it did not empty at the start
// either. For 2010 the table decides: no rows is success, rows without an 'Erro' among them are
// warnings, and a single 'Erro' row makes the result ComErros however many warnings stand beside
// it.
FimAuditoriaSim ExecucaoAuditoria::fim()
{
    const QString sucesso = QStringLiteral("Sim Gerado com Sucesso! Arquivos salvos na Pasta ") + ctx.PastaSaida;
    if (sim2009()) {
        SimInforma(sucesso);
        return FimAuditoriaSim::Concluida;
    }
    FimAuditoriaSim resultado = FimAuditoriaSim::Concluida;
    if (!db.exists(QStringLiteral("SELECT FIRST 1 1 FROM SIM_ERROS"))) {
        SimInforma(sucesso);
    } else if (!db.exists(QStringLiteral("SELECT FIRST 1 1 FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro'"))) {
        resultado = FimAuditoriaSim::ComAvisos;
        // The question comes first in the condition, so the user is told about the warnings even
        // when the window has no report to open. The result stays ComAvisos whatever the answer.
        // With errors the report opens without asking.
        if (platform::prompt().question(QStringLiteral("Avisos"),
                                        sucesso + QStringLiteral(" Mas foram gerados avisos. Deseja visualizar relatório? "),
                                        false, platform::PromptIcon::Question)
            && janela.relatorioErros)
            janela.relatorioErros(1);
    } else {
        resultado = FimAuditoriaSim::ComErros;
        if (janela.relatorioErros)
            janela.relatorioErros(1);
    }
    if (janela.habilitaSair)
        janela.habilitaSair(true);
    return resultado;
}

} // namespace

FimAuditoriaSim GeraAuditoriaSim(SimContexto &ctx, platform::Database &db, LayoutAuditoriaSim layout,
                                 const OpcoesAuditoriaSim &opcoes, JanelaAuditoriaSim &janela)
{
    // A call made while a run is active returns here, before the context is changed, so the
    // running months keep their settings.
    if (janela.emExecucao)
        return FimAuditoriaSim::JaEmExecucao;
    janela.emExecucao = true;
    ctx.PorGoverno = false;
    ctx.ModoEnvioSim = 0;
    if (janela.habilitaBotoes)
        janela.habilitaBotoes(false);
    // Frees the window when the function is left, whether by a normal return, a silent abort or
    // another exception. Without it a failed month would leave the flag up, and later calls would
    // be turned away as already running. It is declared before partilha and so destroyed after it:
    // the buttons come back only once the shared run state has been released.
    struct Libera {
        JanelaAuditoriaSim &janela;
        ~Libera()
        {
            janela.emExecucao = false;
            if (janela.habilitaBotoes)
                janela.habilitaBotoes(true);
        }
    } libera{janela};
    const PartilhaExecucaoSim partilha(ctx, db.settings(), false);
    try {
        // A silent abort becomes the result Parada, the same value as a refused municipality code.
        // Exceptions of other types pass on to the caller after the window has been freed.
        return ExecucaoAuditoria(ctx, db, layout, opcoes, janela).executa();
    } catch (const SilentAbort &) {
        return FimAuditoriaSim::Parada;
    }
}

namespace {

// The balance is executed before its file, and the second description is built only once the first
// has run. The profile takes its year from the competence, so one helper serves both layouts and
// the later exercises.
void balanceteAuditoria(SimContexto &ctx, platform::Database &db, EnvioPerfilSim envio)
{
    const PerfilSim perfil{ctx.anoCompetencia().toInt(), false, envio};
    ExecutaRegistroSim(DescricaoBalanceteDespesaAuditoriaBD302(ctx, perfil), ctx, db);
    ExecutaRegistroSim(DescricaoArquivoAuditoriaBD302(ctx, perfil), ctx, db);
}

} // namespace

// Registers the audit writers that OrdemAuditoriaSim can name, under JanelaSimAntiga, the same
// window value the month passes when it executes the list. A kind added to the tables above needs
// an entry here with the same type and layout. The stored functions outlive this call, so they
// capture profiles, eras and description functions by value; the context and database reach them
// as arguments at run time.
void RegistraEscritoresAuditoriaSim(RegistroEscritoresSim &registro)
{
    const PerfilSim auditoria2009{2009, false, EnvioPerfilSim::Auditoria2009};
    const auto em2009 = [](const char *tipo) { return EscritorAuditoriaSim(QString::fromLatin1(tipo), LayoutAuditoriaSim::Sim2009); };
    // A kind of one writer: a 2009 form under an audit's profile with the box's unit.
    using FormaAuditoria = DescricaoRegistroSim (*)(const PerfilSim &, const QString &);
    const auto porPerfil = [&registro](const QString &nome, const PerfilSim &perfil, FormaAuditoria forma) {
        registro.registra(nome,
                          [perfil, forma](SimContexto &ctx, platform::Database &db) {
                              // The unit filter is read when the writer runs, not when it is
                              // registered, so a filter chosen later in the window still takes
                              // effect.
                              ExecutaRegistroSim(forma(perfil, ctx.OrgaoUnidadeSim), ctx, db);
                          },
                          JanelaSimAntiga);
    };
    registro.registra(em2009("CA701"),
                      [auditoria2009](SimContexto &ctx, platform::Database &db) {
                          ExecutaRegistroSim(DescricaoAberturaCreditosCA701(auditoria2009), ctx, db);
                      },
                      JanelaSimAntiga);
    registro.registra(em2009("FA702"),
                      [auditoria2009](SimContexto &ctx, platform::Database &db) {
                          ExecutaRegistroSim(DescricaoFontesAnulacaoAnteriorFA702(auditoria2009), ctx, db);
                      },
                      JanelaSimAntiga);
    // The tender kinds of the 2009 layout in their audit era.
    const auto licitacao = [&](const char *tipo, std::function<DescricoesLicitacaoSim(const SimContexto &)> descricao) {
        registro.registra(em2009(tipo),
                          [descricao](SimContexto &ctx, platform::Database &db) {
                              ExecutaLicitacaoSim(descricao(ctx), ctx, db);
                          },
                          JanelaSimAntiga);
    };
    const EraLicitacaoSim era = EraLicitacaoSim::Auditoria2009;
    licitacao("LI501", [era](const SimContexto &) { return DescricaoProcessosLI501(era); });
    licitacao("PE502", [era](const SimContexto &) { return DescricaoPublicacoesPE502(era); });
    licitacao("LT505", [era](const SimContexto &) { return DescricaoLicitantesLT505(era); });
    licitacao("TL506", [era](const SimContexto &) { return DescricaoItensTL506(era); });
    licitacao("DL507", [era](const SimContexto &ctx) {
        return DescricaoDotacoesDL507(LayoutDotacaoSim::Layout2009, era, ctx.Exercicio);
    });
    licitacao("CO511", [era](const SimContexto &ctx) {
        return DescricaoContratosCO511(era, ctx.anoCompetencia().toInt());
    });
    licitacao("CT513", [era](const SimContexto &) { return DescricaoContratadosCT513(era); });
    // The 2010 run's two versions of them: the exercise "2010" and the later ones ("_2").
    for (const auto &[versao, era2010] : {std::pair{QString(), EraLicitacaoSim::Auditoria2010},
                                          std::pair{QStringLiteral("_2"), EraLicitacaoSim::AuditoriaPosterior}}) {
        const auto licitacao2010 = [&registro, versao](const char *tipo,
                                                       std::function<DescricoesLicitacaoSim(const SimContexto &)> descricao) {
            registro.registra(EscritorAuditoriaSim(QString::fromLatin1(tipo), LayoutAuditoriaSim::Sim2010) + versao,
                              [descricao](SimContexto &ctx, platform::Database &db) {
                                  ExecutaLicitacaoSim(descricao(ctx), ctx, db);
                              },
                              JanelaSimAntiga);
        };
        const EraLicitacaoSim e = era2010;
        licitacao2010("LI501", [e](const SimContexto &) { return DescricaoProcessosLI501(e); });
        licitacao2010("PE502", [e](const SimContexto &) { return DescricaoPublicacoesPE502(e); });
        licitacao2010("LT505", [e](const SimContexto &) { return DescricaoLicitantesLT505(e); });
        licitacao2010("TL506", [e](const SimContexto &) { return DescricaoItensTL506(e); });
        licitacao2010("DL507", [e](const SimContexto &ctx) {
            return DescricaoDotacoesDL507(LayoutDotacaoSim::Layout2009, e, ctx.Exercicio);
        });
        licitacao2010("CO511", [e](const SimContexto &ctx) {
            return DescricaoContratosCO511(e, ctx.anoCompetencia().toInt());
        });
        licitacao2010("CT513", [e](const SimContexto &) { return DescricaoContratadosCT513(e); });
    }
    porPerfil(em2009("NE601"), auditoria2009, DescricaoEmpenhos2009NE601);
    // The base's annulments, then the reconciliation of the staged commitments and the AE file of both.
    registro.registra(em2009("AE606"),
                      [auditoria2009](SimContexto &ctx, platform::Database &db) {
                          ExecutaRegistroSim(DescricaoAnulacoesAuditoria2009AE606(auditoria2009, ctx.OrgaoUnidadeSim),
                                             ctx, db);
                          ExecutaRegistroSim(
                              DescricaoConciliacaoEmpenhosAuditoria2009AE606(auditoria2009, ctx.OrgaoUnidadeSim), ctx,
                              db);
                      },
                      JanelaSimAntiga);
    porPerfil(em2009("OR608"), auditoria2009, DescricaoOrigemRecursos2009OR608);
    porPerfil(em2009("NF602"), auditoria2009, DescricaoNotasFiscais2009NF602);
    porPerfil(em2009("IF603"), auditoria2009, DescricaoItensNotasFiscais2009IF603);
    porPerfil(em2009("LQ612"), auditoria2009, DescricaoLiquidacoes2009LQ612);
    // The extra-budget expenses, their reversals (both runs) and balance.
    registro.registra(em2009("XD614"),
                      [](SimContexto &ctx, platform::Database &db) {
                          ExecutaRegistroSim(DescricaoDespesasExtraAuditoria2009XD614(ctx.OrgaoUnidadeSim), ctx, db);
                      },
                      JanelaSimAntiga);
    // The same description serves both layouts and tells them apart by the profile's send. The
    // year comes from the competence at run time, unlike the fixed 2009 profile above.
    for (const LayoutAuditoriaSim layout : {LayoutAuditoriaSim::Sim2009, LayoutAuditoriaSim::Sim2010}) {
        const EnvioPerfilSim envio = layout == LayoutAuditoriaSim::Sim2009 ? EnvioPerfilSim::Auditoria2009
                                                                           : EnvioPerfilSim::Auditoria2010;
        registro.registra(EscritorAuditoriaSim(QStringLiteral("XE615"), layout),
                          [envio](SimContexto &ctx, platform::Database &db) {
                              const PerfilSim perfil{ctx.anoCompetencia().toInt(), false, envio};
                              ExecutaRegistroSim(DescricaoEstornosDespesaExtraAuditoriaXE615(perfil, ctx.OrgaoUnidadeSim),
                                                 ctx, db);
                          },
                          JanelaSimAntiga);
    }
    registro.registra(em2009("DX304"),
                      [](SimContexto &ctx, platform::Database &db) {
                          ExecutaRegistroSim(DescricaoBalanceteDespesaExtraAuditoriaDX304(ctx, ctx.OrgaoUnidadeSim),
                                             ctx, db);
                      },
                      JanelaSimAntiga);
    registro.registra(EscritorAuditoriaSim(QStringLiteral("NE601"), LayoutAuditoriaSim::Sim2010),
                      [](SimContexto &ctx, platform::Database &db) {
                          ExecutaRegistroSim(DescricaoEmpenhosAuditoria2010NE601(ctx.OrgaoUnidadeSim), ctx, db);
                      },
                      JanelaSimAntiga);
    registro.registra(EscritorAuditoriaSim(QStringLiteral("IF603"), LayoutAuditoriaSim::Sim2010),
                      [](SimContexto &ctx, platform::Database &db) {
                          ExecutaRegistroSim(DescricaoItensNotasFiscais2009IF603(
                                                 PerfilSim{ctx.anoCompetencia().toInt(), false,
                                                           EnvioPerfilSim::Auditoria2010},
                                                 ctx.OrgaoUnidadeSim),
                                             ctx, db);
                      },
                      JanelaSimAntiga);
    registro.registra(EscritorAuditoriaSim(QStringLiteral("LQ612"), LayoutAuditoriaSim::Sim2010),
                      [](SimContexto &ctx, platform::Database &db) {
                          ExecutaRegistroSim(DescricaoLiquidacoesAuditoria2010LQ612(ctx.OrgaoUnidadeSim), ctx, db);
                      },
                      JanelaSimAntiga);
    registro.registra(EscritorAuditoriaSim(QStringLiteral("EL610"), LayoutAuditoriaSim::Sim2010),
                      [](SimContexto &ctx, platform::Database &db) {
                          ExecutaRegistroSim(DescricaoEstornosLiquidacaoAuditoria2010EL610(ctx.OrgaoUnidadeSim), ctx,
                                             db);
                      },
                      JanelaSimAntiga);
    // The payment notes, annulments, resource origins and payment reversals
    // of the 2010 audit: the 2009 forms under its profile.
    const PerfilSim auditoria2010{2010, false, EnvioPerfilSim::Auditoria2010};
    const auto em2010 = [](const char *tipo) {
        return EscritorAuditoriaSim(QString::fromLatin1(tipo), LayoutAuditoriaSim::Sim2010);
    };
    porPerfil(em2010("NP604"), auditoria2010, DescricaoNotasPagamento2009NP604);
    registro.registra(em2010("AE606"),
                      [](SimContexto &ctx, platform::Database &db) {
                          ExecutaRegistroSim(DescricaoAnulacoesAuditoria2010AE606(ctx.OrgaoUnidadeSim), ctx, db);
                      },
                      JanelaSimAntiga);
    porPerfil(em2010("OR608"), auditoria2010, DescricaoOrigemRecursos2009OR608);
    porPerfil(em2010("EG611"), auditoria2010, DescricaoEstornosPagamento2009EG611);
    porPerfil(em2009("NP604"), auditoria2009, DescricaoNotasPagamento2009NP604);
    // The reversals of notes the base no longer holds, then the base's own and the file.
    registro.registra(em2009("EG611"),
                      [auditoria2009](SimContexto &ctx, platform::Database &db) {
                          ExecutaRegistroSim(DescricaoEstornosNotasCanceladasAuditoriaEG611(ctx.OrgaoUnidadeSim), ctx,
                                             db);
                          ExecutaRegistroSim(DescricaoEstornosPagamento2009EG611(auditoria2009, ctx.OrgaoUnidadeSim),
                                             ctx, db);
                      },
                      JanelaSimAntiga);
    registro.registra(em2009("BD302"),
                      [](SimContexto &ctx, platform::Database &db) {
                          balanceteAuditoria(ctx, db, EnvioPerfilSim::Auditoria2009);
                      },
                      JanelaSimAntiga);
    // Differs from the 2009 entry only in the send, which is what leads the shared helper to the
    // 2010 profile.
    registro.registra(EscritorAuditoriaSim(QStringLiteral("BD302"), LayoutAuditoriaSim::Sim2010),
                      [](SimContexto &ctx, platform::Database &db) {
                          balanceteAuditoria(ctx, db, EnvioPerfilSim::Auditoria2010);
                      },
                      JanelaSimAntiga);
}
