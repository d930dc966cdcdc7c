/*
 * Checks month totals in pairs: one SUM from a balance or credit table against one SUM from the
 * documents behind it, and records a finding when the two differ. The pairs are plain data, SQL
 * text plus flags and message templates, built by small helpers into three tables, each made once
 * on first use. VerificaTotaisCruzadosSim walks a table in order, reads both sums through the
 * run's connection and moves the item and step counters as the flags say. In the two older tables
 * one pair also carries an action, which deletes the month's credit rows and files after the
 * finding is written.
 */
#include "TotaisCruzadosSim.h"

#include "platform/Database.h"
#include "platform/Prompt.h"
#include "sim/validation/VerificacaoSim.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// Starts with " AND", so it can only be appended to a condition that is already there. The name
// :pGOV is matched without regard to case when the parameters are bound, so it receives
// GovernoAtual.
const QString Governo = QStringLiteral(" AND GOVERNO = :pGOV");

// Builds the statement every pair uses: one SUM under the name SOMA, which leSoma reads back by
// that name. The condition goes straight after WHERE and so must not be empty.
QString soma(const QString &expressao, const QString &tabela, const QString &condicao)
{
    // The three-argument arg() substitutes in one pass, so a "%" sequence inside an expression or
    // condition is not taken for another placeholder.
    return QStringLiteral("SELECT SUM(%1) AS SOMA FROM %2 WHERE %3").arg(expressao, tabela, condicao);
}

// Narrows the sum to the competence and to the current governo. For TX_COMPETENCIA the condition
// becomes "TX_COMPETENCIA = :PARAM1 AND GOVERNO = :pGOV".
QString doMes(const QString &expressao, const QString &tabela, const QString &competencia)
{
    return soma(expressao, tabela, competencia + QStringLiteral(" = :PARAM1") + Governo);
}

// Documents of the reference month and exercise, whatever their competence.
QString doMesDeReferencia(const QString &expressao, const QString &tabela, const QString &prefixo)
{
    // Both %1 places take the same prefix, so LQ gives LQ_DATA_REFERENCIA and LQ_EXERCICIO. With
    // year 2023 and month 03 the run binds :ANOMES as 202303 and :EXORC as 202300, that is, the
    // year followed by "00".
    return soma(expressao, tabela,
                QStringLiteral("%1_DATA_REFERENCIA = :ANOMES AND %1_EXERCICIO = :EXORC").arg(prefixo) + Governo);
}

// Reads one side of a pair on the run's own connection, so it sees what the run has written so far
// in an open transaction.
Currency leSoma(VerificadorSim &v, const QString &sql)
{
    platform::Query q = v.banco().query(sql);
    // Needs the SQL text as well as the query, because only the parameters named in the text are
    // bound. That lets sums with and without :pGOV or :ANOMES share this function. It has to come
    // before exec().
    ParametrosVerificacaoSim(v.contexto(), q, sql);
    q.exec();
    // A SUM without GROUP BY gives one row even when nothing matches; the zero amount covers a
    // result with no row at all.
    return q.next() ? q.money(QStringLiteral("SOMA")) : Currency();
}

// Puts the two formatted sums into a finding text. The template is taken by value because
// replace() changes it in place, and the pair's own text must stay intact for the next run. A
// template may use either mark, both or neither.
QString preenche(QString modelo, const QString &b, const QString &d)
{
    return modelo.replace(QStringLiteral("{B}"), b).replace(QStringLiteral("{D}"), d);
}

}

// Six pairs are limited to the current governo; the two credit pairs at the end are not, and run
// only when the governo's type is 1. The flags also fix how far the counters move: with type 1 the
// table adds 8 items and 6 steps, with another type 6 items and 4 steps. Changing a passo flag
// therefore shifts the progress bar of the whole run.
const std::vector<TotalCruzadoSim> &TotaisCruzadosSim()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The designated initializers must follow the order in which the struct declares its
    // fields.
    static const std::vector<TotalCruzadoSim> totais = {
        {.balanco = doMes(QStringLiteral("RX_ARRECADA_MES"), QStringLiteral("SIM_RX303"), QStringLiteral("RX_COMPETENCIA")),
         .documento = doMes(QStringLiteral("TX_VALOR"), QStringLiteral("SIM_TX403"), QStringLiteral("TX_COMPETENCIA")),
         .tabela = QStringLiteral("Receita Extra"),
         .relacao = QStringLiteral("Balancete"),
         .campo = QStringLiteral("Valor"),
         .erro = QStringLiteral("Valor dos Talões Extra difere do total do Balancete"),
         .ocorrencia1 = QStringLiteral("{B}"),
         .ocorrencia2 = QStringLiteral("{D}")},
        {.balanco = doMes(QStringLiteral("BD_EMPENHADO_MES"), QStringLiteral("SIM_BD302"), QStringLiteral("BD_COMPETENCIA")),
         .documento = doMes(QStringLiteral("NE_VALOR_EMPENHO"), QStringLiteral("SIM_NE601"), QStringLiteral("NE_COMPETENCIA")),
         .passoDepois = true,
         .tabela = QStringLiteral("601-Empenhos"),
         .relacao = QStringLiteral("302-Balancete"),
         .campo = QStringLiteral("Valor Empenhado"),
         .erro = QStringLiteral("O Total empenhado nas Notas de Empenho  ({D}) difere do total empenhado no Balancete ({B})"),
         .ocorrencia1 = QStringLiteral("{D}"),
         .ocorrencia2 = QStringLiteral("{B}")},
        {.balanco = doMes(QStringLiteral("BD_LIQUIDADO_MES"), QStringLiteral("SIM_BD302"), QStringLiteral("BD_COMPETENCIA")),
         .documento = doMesDeReferencia(QStringLiteral("LQ_VALOR_LIQUIDADO"), QStringLiteral("SIM_LQ612"), QStringLiteral("LQ")),
         .passoDepois = true,
         .tabela = QStringLiteral("612-Liquidação"),
         .relacao = QStringLiteral("302-Balancete"),
         .campo = QStringLiteral("Valor Liquidado"),
         .erro = QStringLiteral("O Total Liquidado nas Liquidações  ({D}) difere do total Liquidado no Balancete ({B})"),
         .ocorrencia1 = QStringLiteral("{D}"),
         .ocorrencia2 = QStringLiteral("{B}")},
        {.balanco = doMes(QStringLiteral("BD_PAGO_MES"), QStringLiteral("SIM_BD302"), QStringLiteral("BD_COMPETENCIA")),
         .documento = doMesDeReferencia(QStringLiteral("NP_VALOR_NOTA"), QStringLiteral("SIM_NP604"), QStringLiteral("NP")),
         .passoDepois = true,
         .tabela = QStringLiteral("604-Pagamentos"),
         .relacao = QStringLiteral("302-Balancete"),
         .campo = QStringLiteral("Valor Pago"),
         .erro = QStringLiteral("O Total Pago nas Notas de Pagamento  ({D}) difere do total Pago no Balancete ({B})"),
         .ocorrencia1 = QStringLiteral("{D}"),
         .ocorrencia2 = QStringLiteral("{B}")},
        {.balanco = doMes(QStringLiteral("BR_ARECADADO_MES"), QStringLiteral("SIM_BR301"), QStringLiteral("BR_COMPETENCIA")),
         .documento = doMes(QStringLiteral("TR_VALOR"), QStringLiteral("SIM_TR401"), QStringLiteral("TR_COMPETENCIA")),
         .passoDepois = true,
         .tabela = QStringLiteral("401-Talões"),
         .relacao = QStringLiteral("301-Balancete"),
         .campo = QStringLiteral("Valor Arrecadado"),
         .erro = QStringLiteral("O Total Arrecadado nos Talões de Receita ({D}) difere do total do Balancete ({B})"),
         .ocorrencia1 = QStringLiteral("{D}"),
         .ocorrencia2 = QStringLiteral("{B}")},
        {.balanco = doMes(QStringLiteral("DX_PAGO_MES"), QStringLiteral("SIM_DX304"), QStringLiteral("DX_COMPETENCIA")),
         .documento = doMes(QStringLiteral("XD_VALOR_DESPESA"), QStringLiteral("SIM_XD614"), QStringLiteral("XD_COMPETENCIA")),
         .tabela = QStringLiteral("614-Desp. Extra"),
         .relacao = QStringLiteral("304-Balancete"),
         .campo = QStringLiteral("Valor pago"),
         .erro = QStringLiteral("O Total pago extra ({D}) difere do total do Balancete ({B})"),
         .ocorrencia1 = QStringLiteral("{D}"),
         .ocorrencia2 = QStringLiteral("{B}")},
        // The credit kinds belong to the entity as a whole: no governo condition.
        {.balanco = soma(QStringLiteral("CA_VALOR_ANULACAO"), QStringLiteral("SIM_CA701"),
                         QStringLiteral("CA_COMPETENCIA = :PARAM1")),
         .documento = soma(QStringLiteral("FA_VALOR_ANULACAO"), QStringLiteral("SIM_FA702"),
                           QStringLiteral("FA_COMPETENCIA = :PARAM1")),
         .apenasExecutivo = true,
         .passoAntes = true,
         .tabela = QStringLiteral("701-Abertura de Créditos"),
         .relacao = QStringLiteral("Fontes"),
         .campo = QStringLiteral("Valor da Abertura"),
         .erro = QStringLiteral("O Valor Total de abertura de Créditos por anulação ({B}) difere do total do Total anulado ({D})"),
         .ocorrencia1 = QStringLiteral("{B}"),
         .ocorrencia2 = QStringLiteral("{D}")},
        // A credit row with one of its four amounts null adds nothing.
        {.balanco = soma(QStringLiteral("CA_VALOR_ANULACAO + CA_VALOR_OPE_FINAN + CA_VALOR_EXCESSO + CA_VALOR_SUPERAVITE"),
                         QStringLiteral("SIM_CA701"),
                         QStringLiteral("CA_COMPETENCIA = :PARAM1 AND CA_TIPO_CREDITO IN ('E', 'X')")),
         .documento = soma(QStringLiteral("EP_VALOR"), QStringLiteral("SIM_EP2004"),
                           QStringLiteral("EP_COMPETENCIA = :PARAM1 AND COALESCE(TPENVIO, '') <> 'F'")),
         .apenasExecutivo = true,
         .passoAntes = true,
         .tabela = QStringLiteral("701-Abertura de Créditos"),
         .relacao = QStringLiteral("Orçamento"),
         .campo = QStringLiteral("Valor da Abertura"),
         .erro = QStringLiteral("O Valor Total de abertura de Créditos Extras e/ou Especiais ({B}) difere do Total do "
                                "decreto extra e/ou especial  ({D})"),
         .ocorrencia1 = QStringLiteral("{B}"),
         .ocorrencia2 = QStringLiteral("{D}")},
    };
    return totais;
}

namespace {

// The older window's pairs: the entity's rows (no governo).
QString daEntidade(const QString &expressao, const QString &tabela, const QString &competencia)
{
    return soma(expressao, tabela, competencia + QStringLiteral(" = :PARAM1"));
}

// Builds both older tables, since they share most pairs and differ in a few places chosen by
// de2010: the extra revenue pair, the filter of the liquidation and payment documents, the credit
// label and the decree pair. Whatever the entity's type, each table adds 10 items. The steps come
// to 6 for 2010 and 7 for 2009, whose last pair sets aposLugar.
std::vector<TotalCruzadoSim> totaisAntigos(bool de2010)
{
    // Makes both SELECTs of a pair from plain names: expression, table and competence column of
    // the balance side, then the same three for the documents.
    const auto par = [](const char *b, const char *bt, const char *bc, const char *d, const char *dt, const char *dc) {
        return std::pair{daEntidade(QString::fromLatin1(b), QString::fromLatin1(bt), QString::fromLatin1(bc)),
                         daEntidade(QString::fromLatin1(d), QString::fromLatin1(dt), QString::fromLatin1(dc))};
    };
    // The documents of the reference month and exercise (2010), or of the competence (2009).
    const auto documentos = [de2010](const char *valor, const char *tabela, const char *prefixo) {
        const QString p = QString::fromLatin1(prefixo);
        return de2010 ? soma(QString::fromLatin1(valor), QString::fromLatin1(tabela),
                             QStringLiteral("%1_DATA_REFERENCIA = :ANOMES AND %1_EXERCICIO = :EXORC").arg(p))
                      : daEntidade(QString::fromLatin1(valor), QString::fromLatin1(tabela), p + QStringLiteral("_COMPETENCIA"));
    };
    const QString creditos = de2010 ? QStringLiteral("701-Abertura de Créditos") : QStringLiteral("Abertura de Créditos");
    std::vector<TotalCruzadoSim> r;
    // This pair makes the difference between eight pairs and seven. It takes no step, only the
    // default single item.
    if (de2010) {
        const auto [b, d] = par("RX_ARRECADA_MES", "SIM_RX303", "RX_COMPETENCIA", "TX_VALOR", "SIM_TX403", "TX_COMPETENCIA");
        r.push_back({.balanco = b, .documento = d, .tabela = QStringLiteral("Receita Extra"),
                     .relacao = QStringLiteral("Balancete"), .campo = QStringLiteral("Valor"),
                     .erro = QStringLiteral("Valor dos Talões Extra difere do total do Balancete"),
                     .ocorrencia1 = QStringLiteral("{B}"), .ocorrencia2 = QStringLiteral("{D}")});
    }
    // This pair and the next two count two items for their one comparison, where the newer table
    // counts one.
    r.push_back({.balanco = daEntidade(QStringLiteral("BD_EMPENHADO_MES"), QStringLiteral("SIM_BD302"), QStringLiteral("BD_COMPETENCIA")),
                 .documento = daEntidade(QStringLiteral("NE_VALOR_EMPENHO"), QStringLiteral("SIM_NE601"), QStringLiteral("NE_COMPETENCIA")),
                 .passoDepois = true, .itens = 2, .tabela = QStringLiteral("601-Empenhos"),
                 .relacao = QStringLiteral("302-Balancete"), .campo = QStringLiteral("Valor Empenhado"),
                 .erro = QStringLiteral("O Total empenhado nas Notas de Empenho  ({D}) difere do total empenhado no Balancete ({B})"),
                 .ocorrencia1 = QStringLiteral("{D}"), .ocorrencia2 = QStringLiteral("{B}")});
    r.push_back({.balanco = daEntidade(QStringLiteral("BD_LIQUIDADO_MES"), QStringLiteral("SIM_BD302"), QStringLiteral("BD_COMPETENCIA")),
                 .documento = documentos("LQ_VALOR_LIQUIDADO", "SIM_LQ612", "LQ"),
                 .passoDepois = true, .itens = 2, .tabela = QStringLiteral("612-Liquidação"),
                 .relacao = QStringLiteral("302-Balancete"), .campo = QStringLiteral("Valor Liquidado"),
                 .erro = QStringLiteral("O Total Liquidado nas Liquidações  ({D}) difere do total Liquidado no Balancete ({B})"),
                 .ocorrencia1 = QStringLiteral("{D}"), .ocorrencia2 = QStringLiteral("{B}")});
    r.push_back({.balanco = daEntidade(QStringLiteral("BD_PAGO_MES"), QStringLiteral("SIM_BD302"), QStringLiteral("BD_COMPETENCIA")),
                 .documento = documentos("NP_VALOR_NOTA", "SIM_NP604", "NP"),
                 .passoDepois = true, .itens = 2, .tabela = QStringLiteral("604-Pagamentos"),
                 .relacao = QStringLiteral("302-Balancete"), .campo = QStringLiteral("Valor Pago"),
                 .erro = QStringLiteral("O Total Pago nas Notas de Pagamento  ({D}) difere do total Pago no Balancete ({B})"),
                 .ocorrencia1 = QStringLiteral("{D}"), .ocorrencia2 = QStringLiteral("{B}")});
    {
        const auto [b, d] = par("BR_ARECADADO_MES", "SIM_BR301", "BR_COMPETENCIA", "TR_VALOR", "SIM_TR401", "TR_COMPETENCIA");
        r.push_back({.balanco = b, .documento = d, .passoDepois = true, .tabela = QStringLiteral("401-Talões"),
                     .relacao = QStringLiteral("301-Balancete"), .campo = QStringLiteral("Valor Arrecadado"),
                     .erro = QStringLiteral("O Total Arrecadado nos Talões de Receita ({D}) difere do total do Balancete ({B})"),
                     .ocorrencia1 = QStringLiteral("{D}"), .ocorrencia2 = QStringLiteral("{B}")});
    }
    {
        // Takes a step after the comparison, which the same pair in the newer table does not.
        const auto [b, d] = par("DX_PAGO_MES", "SIM_DX304", "DX_COMPETENCIA", "XD_VALOR_DESPESA", "SIM_XD614", "XD_COMPETENCIA");
        r.push_back({.balanco = b, .documento = d, .passoDepois = true, .tabela = QStringLiteral("614-Desp. Extra"),
                     .relacao = QStringLiteral("304-Balancete"), .campo = QStringLiteral("Valor pago"),
                     .erro = QStringLiteral("O Total pago extra ({D}) difere do total do Balancete ({B})"),
                     .ocorrencia1 = QStringLiteral("{D}"), .ocorrencia2 = QStringLiteral("{B}")});
    }
    {
        // Runs for any entity type, but when the type is not 1 a difference deletes the very rows
        // just summed. The decree pair that follows also reads SIM_CA701, yet it runs only for
        // type 1, so the deletion never changes what that pair compares.
        const auto [b, d] = par("CA_VALOR_ANULACAO", "SIM_CA701", "CA_COMPETENCIA", "FA_VALOR_ANULACAO", "SIM_FA702", "FA_COMPETENCIA");
        r.push_back({.balanco = b, .documento = d, .passoDepois = true, .foraDoExecutivo = RemoveCreditosDaCompetenciaSim,
                     .tabela = creditos, .relacao = QStringLiteral("Fontes"), .campo = QStringLiteral("Valor da Abertura"),
                     .erro = QStringLiteral("O Valor Total de abertura de Créditos por anulação ({B}) difere do total do Total anulado ({D})"),
                     .ocorrencia1 = QStringLiteral("{B}"), .ocorrencia2 = QStringLiteral("{D}")});
    }
    // The decrees: from 2010 the four amounts of a row (one null adds
    // nothing) against the elements not sent as "F"; in 2009 the annulments
    // alone against every element of the competence.
    r.push_back({.balanco = soma(de2010 ? QStringLiteral("CA_VALOR_ANULACAO + CA_VALOR_OPE_FINAN + CA_VALOR_EXCESSO + "
                                                         "CA_VALOR_SUPERAVITE")
                                        : QStringLiteral("CA_VALOR_ANULACAO"),
                                 QStringLiteral("SIM_CA701"),
                                 QStringLiteral("CA_COMPETENCIA = :PARAM1 AND CA_TIPO_CREDITO IN ('E', 'X')")),
                 .documento = soma(QStringLiteral("EP_VALOR"), QStringLiteral("SIM_EP2004"),
                                   de2010 ? QStringLiteral("EP_COMPETENCIA = :PARAM1 AND COALESCE(TPENVIO, '') <> 'F'")
                                          : QStringLiteral("EP_COMPETENCIA = :PARAM1")),
                 .apenasEntidade1 = true, .itens = 0, .aposLugar = !de2010,
                 .tabela = creditos, .relacao = de2010 ? QStringLiteral("Orçamento") : QStringLiteral("Fontes"),
                 .campo = QStringLiteral("Valor da Abertura"),
                 .erro = QStringLiteral("O Valor Total de abertura de Créditos Extras e/ou Especiais ({B}) difere do Total do "
                                        "decreto extra e/ou especial  ({D})"),
                 .ocorrencia1 = QStringLiteral("{B}"), .ocorrencia2 = QStringLiteral("{D}")});
    return r;
}

}

const std::vector<TotalCruzadoSim> &TotaisCruzados2010Sim()
{
    // Each layout has its own static table, so asking for one neither builds nor changes the
    // other.
    static const std::vector<TotalCruzadoSim> totais = totaisAntigos(true);
    return totais;
}

const std::vector<TotalCruzadoSim> &TotaisCruzados2009Sim()
{
    static const std::vector<TotalCruzadoSim> totais = totaisAntigos(false);
    return totais;
}

// Clears the competence's credits for every governo, as no statement here filters by it. The rows
// go first and the files last: if a delete throws, the sweep is not reached and the files are
// still there.
void RemoveCreditosDaCompetenciaSim(VerificadorSim &v)
{
    SimContexto &ctx = v.contexto();
    platform::Database &db = v.banco();
    const platform::Params competencia{{QStringLiteral("C"), ctx.Competencia}};
    // The two credit tables and their register rows go together, so that the register does not go
    // on listing files whose rows are gone.
    platform::inTransaction(db, [&] {
        db.exec(QStringLiteral("DELETE FROM SIM_FA702 WHERE FA_COMPETENCIA = :C"), competencia);
        db.exec(QStringLiteral("DELETE FROM SIM_CA701 WHERE CA_COMPETENCIA = :C"), competencia);
        // Register rows are found in two ways: by file code here, and by the full ORDEM text in
        // the loop below.
        for (const char *codigo : {"701", "702"})
            db.exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS WHERE MESANO = :C AND CODARQ = :A"),
                    {{QStringLiteral("C"), ctx.Competencia}, {QStringLiteral("A"), QString::fromLatin1(codigo)}});
        // These texts must equal the stored ORDEM exactly. The last one has accented letters,
        // hence fromUtf8 here and not the fromLatin1 used for the plain codes: read as Latin-1 it
        // would match no row.
        for (const char *ordem : {"240Suplementar", "241Especial", "242Superavit", "243Por Excesso", "245Por Anulação"})
            db.exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS WHERE MESANO = :C AND ORDEM = :O"),
                    {{QStringLiteral("C"), ctx.Competencia}, {QStringLiteral("O"), QString::fromUtf8(ordem)}});
    });
    // QFile::remove returns false when it fails, and the sweep turns that into a warning instead
    // of stopping.
    ApagaArquivosCreditoSim(ctx, [](const QString &caminho) { return QFile::remove(caminho); });
}

// Deletes nothing itself: it picks the files and leaves the removal to the function it is given,
// which can be replaced. For year 2023 and month 03, "AB202303.CRD" and "ab202303.crd" are picked,
// while "ABC202303.CRD" is not, because exactly two characters may come before the year.
void ApagaArquivosCreditoSim(const SimContexto &ctx, const RemocaoArquivoSim &remove)
{
    // Two characters, the year, the month, ".CRD": regular files only, no link.
    const QRegularExpression nome(QStringLiteral("^..%1%2\\.CRD$")
                                      .arg(QRegularExpression::escape(ctx.anoCompetencia()),
                                           QRegularExpression::escape(ctx.mesCompetencia())),
                                  QRegularExpression::CaseInsensitiveOption);
    // The listing is complete before the first removal, so deleting files does not disturb the
    // loop. Hidden and system files are asked for explicitly, as QDir leaves them out otherwise.
    const QFileInfoList arquivos = QDir(ctx.PastaSaida).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &f : arquivos) {
        // QDir::Files also lists links that point to files, and isFile() is true for them, so
        // links need a test of their own.
        if (f.isSymLink() || !f.isFile() || !nome.match(f.fileName()).hasMatch())
            continue;
        // A refusal is shown to the user and the loop moves on to the next file, so one locked
        // file does not keep the others.
        if (!remove(f.absoluteFilePath()))
            platform::prompt().message(QStringLiteral("Aviso"),
                                       QStringLiteral("Não consegui excluir ") + ctx.Competencia + QStringLiteral(".CRD")
                                           + f.fileName(),
                                       platform::PromptIcon::Warning);
    }
}

// The order of the table is the order of the findings and of the counter moves. An exception from
// a query or from the action leaves the loop, and the remaining pairs are not compared.
void VerificaTotaisCruzadosSim(VerificadorSim &v, const std::vector<TotalCruzadoSim> &totais)
{
    for (const TotalCruzadoSim &t : totais) {
        // The two flags look at different types, the governo's and the entity's. A pair with
        // neither flag always runs.
        const bool pulado = (t.apenasExecutivo && v.contexto().TipoGovernoSim != 1)
                            || (t.apenasEntidade1 && v.contexto().TipoEntidadeSim != 1);
        // A skipped pair reads no sums and moves no counters here; only aposLugar, tested after
        // this block, still applies to it.
        if (!pulado) {
            if (t.passoAntes)
                v.passo();
            // An itens of 0 leaves the counter alone although the sums are still compared, as in
            // the decree pair of the older tables.
            for (int i = 0; i < t.itens; ++i)
                v.item();
            const Currency balanco = leSoma(v, t.balanco);
            const Currency documento = leSoma(v, t.documento);
            // Compares the amounts themselves, not their texts; formatting is done only when there
            // is something to report.
            if (balanco != documento) {
                const QString b = balanco.formatBr();
                const QString d = documento.formatBr();
                // Needs both an action in the pair and an entity type other than 1. A pair without
                // an action is an error for every entity.
                const bool aviso = t.foraDoExecutivo && v.contexto().TipoEntidadeSim != 1;
                v.achado(aviso ? OcorrenciaAviso : OcorrenciaErro, t.tabela, t.relacao, t.campo, preenche(t.erro, b, d),
                         preenche(t.ocorrencia1, b, d), preenche(t.ocorrencia2, b, d), v.linha());
                // Runs after the finding, whose texts already hold both sums, so the deleted
                // amounts remain on record.
                if (aviso)
                    t.foraDoExecutivo(v);
            }
            if (t.passoDepois)
                v.passo();
        }
        // Outside the skip test on purpose: the 2009 decree pair has itens 0 and no step flags, so
        // its item and step come from here and the totals are the same for every entity type.
        if (t.aposLugar) {
            v.item();
            v.passo();
        }
    }
}
