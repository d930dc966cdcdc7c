/*
 * Writes the staged SIM history back out as files, one kind of record at a time. A fixed table of
 * steps, built once, pairs each record code with a function that makes its layout from the
 * context. ExportaHistoricoSim walks that table inside one transaction, tests each step's
 * condition and keeps the progress. ExportaPassoHistoricoSim then adapts the layout to the export
 * and to the governo and passes it to ExecutaRegistroSim. The lines being built are held in
 * ctx.LinhasArquivoSim, which is emptied after each kind that is written and after a failure.
 */
#include "ExportaHistoricoSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Prompt.h"
#include "sim/blocks/SimOrcamento.h"
#include "sim/blocks/SimCreditos.h"
#include "sim/blocks/SimOrcamentoAnual.h"
#include "sim/blocks/balancetes/HistoricoBalancetesSim.h"
#include "sim/blocks/cadastro/CadastroSim.h"
#include "sim/blocks/cadastro/ContasSim.h"
#include "sim/blocks/cadastro/ResponsaveisSim.h"
#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/blocks/licitacao/LicitacaoSim.h"
#include "sim/blocks/obras/ObrasSim.h"
#include "sim/blocks/receita/AnulacoesReceitaSim.h"
#include "sim/blocks/receita/DiariasSim.h"
#include "sim/blocks/receita/ReceitaExtraSim.h"
#include "sim/blocks/receita/TaloesReceitaSim.h"
#include "sim/blocks/receita/TransferenciasSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/history/HistoricoPrevidenciaFolhaSim.h"
#include "sim/history/LimpaCompetencia.h"

#include <QDir>
#include <algorithm>

namespace {

// The layouts that depend on the exercise read the window's (SpinEdit1).
PerfilSim perfilDe(const SimContexto &ctx)
{
    return {ctx.Exercicio, ctx.PorGoverno};
}

// Wraps a layout function that takes a profile. The profile is read when the step runs, not when
// the table is built: the table outlives a run, and the next run may have another exercise.
template <typename F>
std::function<DescricaoRegistroSim(const SimContexto &)> porPerfil(F f)
{
    return [f](const SimContexto &ctx) { return f(perfilDe(ctx)); };
}

// Gives a layout function without arguments the same signature as the others, so that the table
// can hold both sorts.
template <typename F>
std::function<DescricaoRegistroSim(const SimContexto &)> fixo(F f)
{
    return [f](const SimContexto &) { return f(); };
}

bool antesDe2015(const SimContexto &ctx)
{
    return ctx.Exercicio < 2015;
}

std::vector<PassoExportacaoSim> ordem()
{
    std::vector<PassoExportacaoSim> o;
    // Returns a reference into the vector, valid only until the next step is added, since growth
    // may move the elements. Extra fields such as condicao must therefore be set at once on the
    // returned step, as the chained assignments below do.
    const auto passo = [&o](const char *codigo, const QString &status,
                            std::function<DescricaoRegistroSim(const SimContexto &)> layout) -> PassoExportacaoSim & {
        PassoExportacaoSim p;
        p.codigo = QString::fromLatin1(codigo);
        p.status = status;
        p.layout = std::move(layout);
        o.push_back(std::move(p));
        return o.back();
    };
    passo("103", QStringLiteral("Órgãos"), porPerfil(HistoricoOrgaosOR103));
    passo("200", QStringLiteral("Dados do Orçamento"), fixo(HistoricoLeiOrcamentoDO200));
    passo("104", QStringLiteral("Unidades Orçamentárias"), porPerfil(HistoricoUnidadesUO104));
    // Makes a layout function bound to one code. The code is captured by value because the
    // function is kept in the table long after this one has returned.
    const auto previdenciaFolha = [](const char *codigo) {
        const QString c = QString::fromLatin1(codigo);
        return [c](const SimContexto &ctx) { return HistoricoPrevidenciaFolhaSim(c, ctx); };
    };
    passo("951", QStringLiteral("Agentes Públicos"), previdenciaFolha("951"));
    // Takes the year from the competence, not the exercise. The flag set on it sends this file to
    // another folder for some entity types.
    passo("201", QStringLiteral("Previsão da Receita"),
          [](const SimContexto &ctx) { return HistoricoReceitaRE201(ctx.anoCompetencia()); })
        .pastaPorTipoEntidade = true;
    passo("202", QStringLiteral("Orçamento Despesa"), fixo(HistoricoDespesaCategoriaDE202));
    passo("205", QStringLiteral("Orçamento Despesa"), fixo(HistoricoProgramasPG205));
    passo("203", QStringLiteral("Orçamento Despesa"), fixo(HistoricoProjetosAtividadesPA203));
    passo("204", QStringLiteral("Orçamento Despesa"),
          [](const SimContexto &ctx) { return HistoricoElementosEP204(ctx.Exercicio); });
    // Runs for exercise 2014 and is skipped for 2015. Without contaFora a skipped step does not
    // move the general progress.
    passo("802", QStringLiteral("Convênios Firmados"), fixo(HistoricoConveniosCF802)).condicao = antesDe2015;
    // Needs no adapter, as the function can be called with the context directly.
    passo("901", QStringLiteral("Obras Municipais"), HistoricoObrasOS901);
    passo("106", QStringLiteral("Contas Bancárias"), porPerfil(HistoricoContasBancariasCB106));
    passo("101", QStringLiteral("Gestores"), porPerfil(HistoricoGestoresGE101));
    passo("108", QStringLiteral("Unnidades Gestoras"), porPerfil(HistoricoUnidadesGestorasUG108));
    passo("107", QStringLiteral("Contas Extra"), porPerfil(HistoricoContasExtrasXC107));
    passo("109", QStringLiteral("Ordenadores de Despesas"), porPerfil(HistoricoOrdenadoresOD109));
    passo("401", QStringLiteral("Talões de Receita Orçamentária"), [](const SimContexto &ctx) {
        return HistoricoTaloesReceitaTR401(ctx.Exercicio, ctx.anoCompetencia());
    });
    passo("402", QStringLiteral("Anualção de Receita"), [](const SimContexto &ctx) {
        return HistoricoAnulacoesReceitaAT402(ctx.Exercicio, ctx.anoCompetencia());
    });
    passo("403", QStringLiteral("Talões de Receita Extra Orçamentária"), fixo(HistoricoReceitaExtraTX403));
    passo("404", QStringLiteral("Anulação de Receita Extra"), fixo(HistoricoAnulacoesReceitaExtraAX404));
    // Only 503 carries a status text. An empty one makes the run leave the label alone, so the
    // text of 503 covers the codes after it.
    for (const char *codigo : {"503", "504", "501", "502", "505", "506", "507", "511", "513"}) {
        const QString c = QString::fromLatin1(codigo);
        PassoExportacaoSim &p =
            passo(codigo, c == u"503" ? QStringLiteral("Licitações e Contratos") : QString(),
                  [c](const SimContexto &ctx) { return HistoricoLicitacaoSim(c, ctx); });
        // These two kinds run only when TemHistoricoLicitacaoSim says so. Skipped, they still
        // count as done, so the bar advances the same with or without them.
        if (c == u"501" || c == u"506") {
            p.condicao = [c](const SimContexto &ctx) { return TemHistoricoLicitacaoSim(c, ctx); };
            p.contaFora = true;
        }
    }
    const std::pair<const char *, QString> documentos[] = {
        {"601", QStringLiteral("Notas de Empenho")},       {"612", QStringLiteral("liquidação de Empenho")},
        {"602", QStringLiteral("Notas Fiscais")},          {"603", QStringLiteral("Itens de Notas Fiscais")},
        {"604", QStringLiteral("Notas de Pgamento")},      {"605", QStringLiteral("Cheques")},
        {"613", QStringLiteral("Pagamento de Folha")}};
    const auto documento = [](const char *codigo) {
        const QString c = QString::fromLatin1(codigo);
        return [c](const SimContexto &ctx) { return HistoricoDocumentoDespesaSim(c, ctx); };
    };
    // The order of the array is the order of export; status is copied into the step, so the local
    // array may go.
    for (const auto &[codigo, status] : documentos)
        passo(codigo, status, documento(codigo));
    passo("606", QStringLiteral("Anulação de Empenho"), documento("606"));
    // Before 2015 only; later exercises skip the kind without counting it.
    passo("608", QString(), documento("608")).condicao = antesDe2015;
    passo("610", QStringLiteral("Estorno de Liquidação"), documento("610"));
    passo("999", QStringLiteral("Responsáveis pelo envio"), porPerfil(HistoricoResponsaveisRC999));
    const auto balancete = [](const char *codigo) {
        const QString c = QString::fromLatin1(codigo);
        return [c](const SimContexto &ctx) { return HistoricoBalanceteSim(c, ctx); };
    };
    passo("304", QStringLiteral("Despesa Extra"), balancete("304"));
    passo("302", QStringLiteral("Balancete da Despesa Orçamentária"), balancete("302"));
    passo("301", QStringLiteral("Balancete da Receita Orçamentária"), balancete("301"));
    passo("303", QStringLiteral("Receita Extra"), balancete("303"));
    passo("805", QStringLiteral("Diárias"), fixo(HistoricoDiariasDA805));
    passo("701", QStringLiteral("Abertura de Créditos"),
          [](const SimContexto &ctx) { return HistoricoAberturaCreditosCA701(ctx.Exercicio); });
    passo("609", QStringLiteral("Dedução de pagamento"), documento("609"));
    passo("702", QStringLiteral("Fonte para Abertura de Créditos"),
          [](const SimContexto &ctx) { return HistoricoFontesAnulacaoFA702(ctx.Exercicio); });
    passo("807", QStringLiteral("Tranferências Financeiras"), fixo(HistoricoTransferenciasTF807));
    passo("306", QStringLiteral("Balancete Bancário"), balancete("306"));
    passo("305", QStringLiteral("Balancete Contábil"), balancete("305"));
    passo("307", QStringLiteral("Balancete NBCASP Receita"), balancete("307"));
    passo("308", QStringLiteral("Balancete NBCASP Despesa"), balancete("308"));
    passo("607", QStringLiteral("Estornos"), documento("607"));
    passo("611", QStringLiteral("Estornos pagamento"), documento("611"));
    passo("614", QStringLiteral("Despesa Extra"), documento("614"));
    passo("705", QStringLiteral("Mov Fontes"), fixo(HistoricoMovimentacaoFontesMF705));
    passo("902", QStringLiteral("Medições Obras"), fixo(HistoricoMedicoesObrasMO902));
    passo("903", QStringLiteral("Status Oras"), fixo(HistoricoStatusObrasSO903));
    // Registered, BLOCO "B": the pension regime's ORDEM "23", the patrimony's "4".
    const std::pair<const char *, QString> registrados[] = {
        {"965", QStringLiteral("COMITÊ DE INVESTIMENTOS DO RPPS")},
        {"966", QStringLiteral("MEMBROS DO COMITÊ DE INVESTIMENTOS DO RPPS")},
        {"967", QStringLiteral("Investimentos DO RPPS")},
        {"968", QStringLiteral("CONSELHO DO RPPS")},
        {"969", QStringLiteral("MEMBROS DO CONSELHO DO RPPS")},
        {"970", QStringLiteral("LEGISLAÇÃO DO RPPS")},
        {"971", QStringLiteral("ALOCAÇÃO DE RECURSOS DO RPPS")},
        {"972", QStringLiteral("PARCELAMENTO DO RPPS")},
        {"980", QStringLiteral("Bens Patimoniais")},
        {"981", QStringLiteral("Bens Patimoniais")},
        {"982", QStringLiteral("Bens Patimoniais")},
        {"983", QStringLiteral("Bens Patimoniais")},
        {"984", QStringLiteral("Bens Patimoniais")}};
    for (const auto &[codigo, titulo] : registrados) {
        // The number picks status and order by range: 968 gets "RPPS" and "23", 972 no status and
        // "23", 980 no status and "4".
        const int c = QString::fromLatin1(codigo).toInt();
        // The first four set "RPPS"; the rest leave it.
        PassoExportacaoSim &p = passo(codigo, c <= 968 ? QStringLiteral("RPPS") : QString(), previdenciaFolha(codigo));
        p.registro = PassoExportacaoSim::Registro{titulo, c < 980 ? QStringLiteral("23") : QStringLiteral("4")};
    }
    for (const char *codigo : {"958", "959", "956"})
        passo(codigo, QString(), previdenciaFolha(codigo));
    return o;
}

// ProgressBar2 over the kinds: kinds done x 100 / 57, full from the 57th on.
constexpr int DivisorExportacao = 57;

// A layout column the table lacks, empty when it has them all (or when the
// catalogue does not know the table: its read then fails as any other).
QString colunaAusente(const QHash<QString, TipoColunaSim> &tipos, const DescricaoRegistroSim &d)
{
    if (tipos.isEmpty())
        return {};
    // Elements that name no column are passed over. The name is put in upper case to match the
    // catalogue's keys, and the first one missing is enough for the error message.
    for (const ElementoSim &e : d.elementos)
        if (!e.coluna.isEmpty() && !tipos.contains(e.coluna.toUpper()))
            return e.coluna;
    return {};
}

// Per governo, the rows of the kind that are the window's governo's: none of a
// table that only another governo type's clearing owns; the writer's own rule
// where it reads by governo; otherwise those of the governo and those staged
// without one. False when the kind writes nothing for the governo.
bool regraGoverno(DescricaoRegistroSim &d, const SimContexto &ctx, const QHash<QString, TipoColunaSim> &tipos)
{
    // The older window does not separate governos, so the layout stays as it is.
    if (!ctx.PorGoverno)
        return true;
    if (!LimpezaAlcancaTabelaSim(ctx, d.tabela))
        return false;
    // A layout that already reads by governo keeps its own rule. A table without a GOVERNO column
    // also passes unchanged, as it has nothing to tell the rows apart by. Changing d is harmless
    // to later runs: it is this run's copy, not the shared step.
    if (!d.leituraPorGoverno && tipos.contains(QStringLiteral("GOVERNO"))) {
        d.leituraPorGoverno = true;
        d.leituraSemGoverno = true;
        d.elementos.push_back(elemento::lido(QStringLiteral("GOVERNO"), FormaLinhaSim::Fora));
    }
    return true;
}

} // namespace

void ExportaPassoHistoricoSim(const PassoExportacaoSim &p, SimContexto &ctx, platform::Database &db)
{
    // The layout is made anew for each run, and the settings below override what it carries for
    // its normal use: no stage shown, nothing done at the end of the step, and a file name built
    // from the competence.
    DescricaoRegistroSim d = p.layout(ctx);
    d.mostraEtapa = false;
    d.fimDoPasso = [](ExecucaoRegistroSim &) {};
    d.destino = DestinoArquivoSim::Proprio;
    d.nomeArquivo = NomeArquivoSim(d.arquivo.prefixo, ctx.Competencia, d.arquivo.extensao);
    // Ordinary kinds leave no register row from here; those with p.registro go through the branch
    // below.
    d.registra = nullptr;
    // Must come after the general settings, because it replaces the destination just chosen.
    if (p.registro) {
        // Written and registered by GravaArquivoSim, its earlier row replaced.
        d.destino = DestinoArquivoSim::Saida;
        d.arquivo.nome = p.registro->titulo;
        d.arquivo.bloco = QStringLiteral("B");
        d.arquivo.ordem = p.registro->ordem;
        d.substituiRegistro = true;
    }
    // The folder is decided when the writer asks for it. Entity type 2 gets the output folder;
    // type 3 gets the alternative one, and the context is marked so that the use of that folder
    // can be known afterwards.
    if (p.pastaPorTipoEntidade)
        d.pasta = [](ExecucaoRegistroSim &e) {
            SimContexto &c = e.contexto();
            if (c.TipoEntidadeSim < 3)
                return c.PastaSaida;
            const QString pasta = PastaAlternativaSimDe(c);
            c.GravouPastaAlternativa = true;
            return pasta;
        };
    else
        d.pasta = nullptr;
    // Read before the governo rule, which needs to know whether the table has a GOVERNO column.
    // The rule adds that element only when the column exists, so the missing-column check below
    // never stops on it.
    const QHash<QString, TipoColunaSim> tipos = TiposColunasSim(db, d.tabela);
    // Returning here is no failure: the caller counts the kind as done and goes on.
    if (!regraGoverno(d, ctx, tipos))
        return;
    const QString ausente = colunaAusente(tipos, d);
    if (!ausente.isEmpty()) {
        // A missing column matters only if there are rows to export. The query asks for a constant
        // in place of the layout's columns, which could not all be read. With no row the kind is
        // passed over; with one the run stops and names the table and column.
        const ConsultaSim existe = ConsultaLeituraSim(d, ctx, QStringLiteral("FIRST 1 1"));
        if (!db.exists(existe.sql, existe.parametros))
            return;
        throw DatabaseError(QStringLiteral("Registro %1: a tabela %2 não tem a coluna %3")
                                .arg(p.codigo, d.tabela, ausente));
    }
    ExecutaRegistroSim(d, ctx, db);
    // Only the lines of the file being built stay in memory.
    ctx.LinhasArquivoSim.clear();
}

const std::vector<PassoExportacaoSim> &OrdemExportacaoSim()
{
    // Shared by every run, so a step must hold nothing that belongs to one run; what varies is
    // taken from the context when its functions are called.
    static const std::vector<PassoExportacaoSim> o = ordem();
    return o;
}

QString MensagemExportacaoSim(const QString &pasta)
{
    return QStringLiteral("Sim Exportado com Sucesso! Arquivos salvos na Pasta ") + pasta;
}

void ExportaHistoricoSim(SimContexto &ctx, platform::Database &db)
{
    // Copied at the start, so the closing message names the folder that was checked here.
    const QString pasta = ctx.PastaSaida;
    // A folder of blanks counts as none. Both folder checks come before the transaction, so their
    // errors leave nothing to settle.
    if (pasta.trimmed().isEmpty())
        throw FileError(QStringLiteral("Pasta de saída não informada"));
    // mkpath also succeeds when the folder already exists, so an earlier export's folder can be
    // used again.
    if (!QDir().mkpath(pasta))
        throw FileError(QStringLiteral("Não foi possível criar a pasta ") + pasta);
    // The callback is optional, and calling an empty std::function would throw.
    const auto geral = [&ctx](int porcento) {
        if (ctx.mostraProgressoGeral)
            ctx.mostraProgressoGeral(porcento);
    };
    ctx.progressoItens(0, 0);
    geral(0);
    int feitos = 0;
    // One transaction for the run; what was written before an error stays.
    platform::Transaction transacao(db);
    try {
        for (const PassoExportacaoSim &p : OrdemExportacaoSim()) {
            // A step without a condition always runs. A skipped one moves the bar only when it is
            // marked contaFora.
            if (p.condicao && !p.condicao(ctx)) {
                if (p.contaFora)
                    geral(std::min(100, ++feitos * 100 / DivisorExportacao));
                continue;
            }
            if (!p.status.isEmpty())
                ctx.status(p.status);
            ctx.progressoItens(0, 0);
            ExportaPassoHistoricoSim(p, ctx, db);
            ++feitos;
            // With the divisor 57, 28 kinds give 49 and 56 give 98; the 58th would give 101, hence
            // the cap. From 2015 on, with 802 and 608 left out, 903 is the 57th, so the registered
            // kinds after it run with the bar already full.
            geral(std::min(100, feitos * 100 / DivisorExportacao));
        }
    } catch (...) {
        // An exception leaves ExportaPassoHistoricoSim before its own clearing, so the lines of
        // the broken file would otherwise stay in the context.
        ctx.LinhasArquivoSim.clear();
        // Files already on disk cannot be rolled back. Committing keeps the database rows written
        // along with them, such as the register rows of the "B" kinds.
        try {
            transacao.commit();
        } catch (const DatabaseError &) {
            // The run's own failure is the one to report.
        }
        // The inner handler has ended by now, so this rethrows the export's error and not the
        // commit's.
        throw;
    }
    // Committed before the message, so the transaction does not stay open while the user reads it.
    transacao.commit();
    geral(100);
    platform::prompt().message(QString(), MensagemExportacaoSim(pasta), platform::PromptIcon::Information);
}

void RegistraExportacaoHistorico(RegistroEscritoresSim &registro)
{
    // Both button names lead to the same export, registered for JanelaSimAntiga; the function
    // itself still obeys ctx.PorGoverno.
    registro.registra(QStringLiteral("Button29"), ExportaHistoricoSim, JanelaSimAntiga);
    registro.registra(QStringLiteral("Button27"), ExportaHistoricoSim, JanelaSimAntiga);
}
