/*
 * Compares receipts, settlements and commitments between the SIM tables and the accounting tables,
 * and exports a month's annulments to a file. The comparisons share one path: a list of documents
 * is read in full, each document is shown through the callback, both amounts are fetched, and a
 * mismatch goes to GravaErroSim. Receipts and commitments are walked from each side in turn, so
 * that a document present on one side only is still visited. Not all of this is read-only: the
 * commitment comparison deletes SIM rows before it reads, and the export marks, reads, writes and
 * then deletes, in that order.
 */
#include "DiferencasHistoricoSim.h"

#include "platform/AnsiText.h"
#include "platform/AvisosBanco.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Paths.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimContexto.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <limits>
#include <vector>

namespace {

// The side before the arrow is the one whose list was being walked when the difference was found.
const QString SimParaVarneo = QStringLiteral("SIM  -> Varneo");
const QString VarneoParaSim = QStringLiteral("Varneo -> SIM");

// The callback is optional. Pending events are processed either way, so the window keeps
// repainting during a long loop; other event handlers can therefore run between two documents.
void mostra(const DocumentoDiferencaSim &documento, const QString &texto)
{
    if (documento)
        documento(texto);
    QCoreApplication::processEvents();
}

// SUM over no rows is NULL in SQL, so what Currency::fromVariant makes of a null value decides how
// a document missing on one side compares.
Currency soma(platform::Database &db, const QString &sql, const platform::Params &params)
{
    return Currency::fromVariant(db.scalar(sql, params));
}

// The two sums of a receipt number and classification code (item and complement).
struct SomasTalao {
    Currency sim;
    Currency varneo;
};
// The SIM table splits the classification in two columns, joined here to match the single
// accounting column. The accounting amount lies in the receipt's RECEITA_ORC_FONTE rows, so a
// receipt split into 60,00 and 40,00 counts as 100,00. Neither sum has a date condition: the month
// decides which receipts are checked, not which rows are added.
SomasTalao somasTalao(platform::Database &db, const QString &numero, const QString &classificacao)
{
    const platform::Params p{{QStringLiteral("NUMERO"), numero}, {QStringLiteral("CLASSIFICACAO"), classificacao}};
    return {soma(db,
                 QStringLiteral("SELECT SUM(TR_VALOR) FROM SIM_TR401 WHERE TR_NUMERO_TALAO = :NUMERO AND "
                                "TR_CODIGO_RUBRICA || TR_CD_RUBRICA_COM = :CLASSIFICACAO"),
                 p),
            soma(db,
                 QStringLiteral("SELECT SUM(F.ROFVALOR) FROM RECEITA_ORC_FONTE F JOIN RECEITA_ORC R ON "
                                "F.ROFRECEITA = R.REOCOD WHERE R.REOTALAO = :NUMERO AND "
                                "R.REOCLASSIFICACAO = :CLASSIFICACAO"),
                 p)};
}

}

// The month is padded to two digits and comes first: month 3 of 2024 gives "032024".
QString CompetenciaDiferencaSim::competencia() const
{
    return QStringLiteral("%1%2").arg(mes, 2, 10, QLatin1Char('0')).arg(exercicio);
}

// Gives 0 for text that is not a whole number or does not fit an int: " 123 " gives 123, "12A"
// gives 0, and "3000000000" parses as 64 bits but also ends as 0.
int LinhaDiferencaSim(const QString &numero)
{
    bool ok = false;
    const qint64 n = numero.trimmed().toLongLong(&ok);
    return ok && n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max() ? int(n) : 0;
}

// A receipt known to both sides with different amounts can be recorded twice, once per direction.
// Both passes give GravaErroSim the SIM amount first and the accounting amount second, whatever
// the direction label says.
void DiferencaReceitasSim(SimContexto &ctx, platform::Database &db, const CompetenciaDiferencaSim &c,
                          const DocumentoDiferencaSim &documento)
{
    struct Talao {
        QString numero;
        QString classificacao;
    };
    // SIM side: the distinct receipts of the months before, by their earliest date.
    std::vector<Talao> taloes;
    {
        // The date is selected for the ordering alone: ORDER BY 3, 1, 2 means earliest date,
        // number, classification, so reordering the select list changes the sort. TR_VALOR > 0
        // limits the listing but not the sum taken later: rows of 100,00 and -20,00 list the
        // receipt once and compare it as 80,00.
        platform::Query q(db, QStringLiteral("SELECT TR_NUMERO_TALAO, TR_CODIGO_RUBRICA || TR_CD_RUBRICA_COM AS "
                                             "CLASSIFICACAO, MIN(TR_DATA_TALAO) AS DATA FROM SIM_TR401 WHERE "
                                             "TR_COMPETENCIA < :C AND TR_VALOR > 0 GROUP BY TR_NUMERO_TALAO, "
                                             "TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM ORDER BY 3, 1, 2"));
        q.bind(QStringLiteral("C"), c.competencia()).exec();
        while (q.next())
            taloes.push_back({q.text(QStringLiteral("TR_NUMERO_TALAO")), q.text(QStringLiteral("CLASSIFICACAO"))});
    }
    // The inner block has already ended the listing query, so the statements and events of this
    // loop run with no cursor open on the list.
    for (const Talao &t : taloes) {
        mostra(documento, t.numero);
        const SomasTalao s = somasTalao(db, t.numero, t.classificacao);
        if (s.sim != s.varneo)
            GravaErroSim(ctx, db, SimParaVarneo, s.sim.formatBr(), s.varneo.formatBr(), t.numero, QString(), QString(),
                         QString(), LinhaDiferencaSim(t.numero));
    }

    // Accounting side: every receipt row of the months before.
    struct Receita {
        QString numero;
        QString classificacao;
        QDate data;
    };
    // Unlike the SIM list this one is not grouped: a receipt number with two rows is checked
    // twice, and each difference carries the date of its own row.
    std::vector<Receita> receitas;
    {
        // For January the list is empty, since no month is below 1.
        platform::Query q(db, QStringLiteral("SELECT REOTALAO, REOCLASSIFICACAO, REODATARECEITA FROM RECEITA_ORC "
                                             "WHERE EXTRACT(MONTH FROM REODATARECEITA) < :MES ORDER BY "
                                             "REODATARECEITA, REOCOD"));
        q.bind(QStringLiteral("MES"), c.mes).exec();
        while (q.next())
            receitas.push_back({q.text(QStringLiteral("REOTALAO")), q.text(QStringLiteral("REOCLASSIFICACAO")),
                                q.value(QStringLiteral("REODATARECEITA")).toDate()});
    }
    for (const Receita &r : receitas) {
        mostra(documento, r.numero);
        const SomasTalao s = somasTalao(db, r.numero, r.classificacao);
        if (s.sim != s.varneo)
            GravaErroSim(ctx, db, VarneoParaSim, s.sim.formatBr(), s.varneo.formatBr(), r.numero,
                         r.data.toString(QStringLiteral("dd/MM/yyyy")), QString(), QString(),
                         LinhaDiferencaSim(r.numero));
    }
    MostraAviso(QStringLiteral("ok"));
}

// Walks from the accounting side only, with one check per commitment settled in the month.
// DISTINCT keeps a commitment with several settlements to a single check, as its settlements are
// added together below.
void DiferencaLiquidacoesSim(SimContexto &ctx, platform::Database &db, const CompetenciaDiferencaSim &c,
                             const DocumentoDiferencaSim &documento)
{
    std::vector<qint64> chaves;
    {
        platform::Query q(db, QStringLiteral("SELECT DISTINCT LIQEMPENHO FROM LIQUIDACAO WHERE EXTRACT(MONTH FROM "
                                             "LIQDATA) = :MES ORDER BY LIQEMPENHO"));
        q.bind(QStringLiteral("MES"), c.mes).exec();
        while (q.next())
            chaves.push_back(q.integer(QStringLiteral("LIQEMPENHO")));
    }
    for (const qint64 chave : chaves) {
        // LIQUIDACAO refers to the commitment by its key, EMPCOD, while SIM_LQ612 holds its
        // number, so the number is looked up before the SIM sum can be asked for.
        const QString numero =
            db.scalar(QStringLiteral("SELECT EMPNUMERO FROM EMPENHO WHERE EMPCOD = :CHAVE"),
                      {{QStringLiteral("CHAVE"), chave}})
                .toString();
        mostra(documento, numero);
        // The exercise is compared as text with "00" appended: month 3 of 2024 looks for
        // competence "032024" and exercise "202400".
        const Currency sim = soma(db,
                                  QStringLiteral("SELECT SUM(LQ_VALOR_LIQUIDADO) FROM SIM_LQ612 WHERE LQ_EMPENHO = "
                                                 ":NUMERO AND LQ_COMPETENCIA = :C AND LQ_EXERCICIO = :EXERCICIO"),
                                  {{QStringLiteral("NUMERO"), numero},
                                   {QStringLiteral("C"), c.competencia()},
                                   {QStringLiteral("EXERCICIO"), QString::number(c.exercicio) + QStringLiteral("00")}});
        const Currency varneo = soma(db,
                                     QStringLiteral("SELECT SUM(LIQVALOR) FROM LIQUIDACAO WHERE LIQEMPENHO = :CHAVE "
                                                    "AND EXTRACT(MONTH FROM LIQDATA) = :MES"),
                                     {{QStringLiteral("CHAVE"), chave}, {QStringLiteral("MES"), c.mes}});
        // The last argument is the commitment's key here, not its number as in the other
        // comparisons. A key too large for an int is passed as 0 instead of being cut to a wrong
        // value.
        if (sim != varneo)
            GravaErroSim(ctx, db, QString(), QStringLiteral("SIM"), QStringLiteral("Varneo"), numero, QString(),
                         sim.formatBr(), varneo.formatBr(), chave <= std::numeric_limits<int>::max() ? int(chave) : 0);
    }
    MostraAviso(QStringLiteral("ok"));
}

void DiferencaEmpenhosSim(SimContexto &ctx, platform::Database &db, const CompetenciaDiferencaSim &c,
                          const DocumentoDiferencaSim &documento)
{
    {
        // Removes from SIM_NE601 the rows of the units with UNDSIMINDIVIDUAL = 2, matched by organ
        // and unit joined, such as "01" and "02" as "0102". This has to come before both passes,
        // since each of them reads that table. Calling the comparison therefore changes data.
        std::vector<std::pair<QString, QString>> individuais;
        platform::Query q(db, QStringLiteral("SELECT UNDCODORGAO, UNDCODIGO FROM UNIDADEORCAMENTARIA WHERE "
                                             "UNDSIMINDIVIDUAL = 2"));
        q.exec();
        while (q.next())
            individuais.emplace_back(q.text(QStringLiteral("UNDCODORGAO")), q.text(QStringLiteral("UNDCODIGO")));
        for (const auto &[orgao, unidade] : individuais)
            db.exec(QStringLiteral("DELETE FROM SIM_NE601 WHERE NE_CODIGO_ORGAO || NE_CODIGO_UNIDADE = :OU"),
                    {{QStringLiteral("OU"), orgao + unidade}});
    }

    // One shape for the rows of both tables, so the two passes can share the reader below.
    struct Empenho {
        QString numero;
        QString orgao;
        QString unidade;
        Currency valor;
    };
    // The column names are parameters because the two tables name the same four fields
    // differently; each must appear in the select list of sql. The list is returned by value, so
    // the query has ended before the caller's loop starts its own statements, and the range-for
    // keeps the returned vector alive until the loop ends.
    const auto le = [&db](const QString &sql, const platform::Params &params, const char *numero, const char *orgao,
                          const char *unidade, const char *valor) {
        std::vector<Empenho> lista;
        platform::Query q(db, sql);
        q.bind(params).exec();
        while (q.next())
            lista.push_back({q.text(QString::fromLatin1(numero)), q.text(QString::fromLatin1(orgao)),
                             q.text(QString::fromLatin1(unidade)), q.money(QString::fromLatin1(valor))});
        return lista;
    };

    // SIM side: up to and including the chosen month.
    for (const Empenho &e : le(QStringLiteral("SELECT NE_EMPENHO, NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, "
                                              "NE_VALOR_EMPENHO FROM SIM_NE601 WHERE NE_COMPETENCIA <= :C ORDER BY "
                                              "NE_EMPENHO"),
                               {{QStringLiteral("C"), c.competencia()}}, "NE_EMPENHO", "NE_CODIGO_ORGAO",
                               "NE_CODIGO_UNIDADE", "NE_VALOR_EMPENHO")) {
        mostra(documento, e.numero);
        // Number, organ and unit together select the commitment. The listed row's own amount is
        // compared with a sum: a SIM row of 500,00 matches accounting rows of 300,00 and 200,00
        // and records nothing.
        const Currency varneo = soma(db,
                                     QStringLiteral("SELECT SUM(EMPVALOR) FROM EMPENHO WHERE EMPNUMERO = :N AND "
                                                    "EMPORGAO = :O AND EMPUNIDADE = :U"),
                                     {{QStringLiteral("N"), e.numero},
                                      {QStringLiteral("O"), e.orgao},
                                      {QStringLiteral("U"), e.unidade}});
        // The SIM amount stays first and the accounting amount second in both passes; the prefixes
        // carry the side into the recorded text.
        if (varneo != e.valor)
            GravaErroSim(ctx, db, SimParaVarneo, QStringLiteral("SIM->") + e.valor.formatBr(),
                         QStringLiteral("Banco->") + varneo.formatBr(), e.numero, e.orgao, e.unidade, QString(),
                         LinhaDiferencaSim(e.numero));
    }

    // Accounting side: the months before the chosen one.
    for (const Empenho &e : le(QStringLiteral("SELECT EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPVALOR FROM EMPENHO WHERE "
                                              "EXTRACT(MONTH FROM EMPDATA) < :MES ORDER BY EMPNUMERO"),
                               {{QStringLiteral("MES"), c.mes}}, "EMPNUMERO", "EMPORGAO", "EMPUNIDADE", "EMPVALOR")) {
        mostra(documento, e.numero);
        // The mirror of the first pass: now the SIM rows are added and the accounting row stands
        // alone. The sum takes in every competence, as the month only limits which commitments are
        // listed.
        const Currency sim = soma(db,
                                  QStringLiteral("SELECT SUM(NE_VALOR_EMPENHO) FROM SIM_NE601 WHERE NE_EMPENHO = :N "
                                                 "AND NE_CODIGO_ORGAO = :O AND NE_CODIGO_UNIDADE = :U"),
                                  {{QStringLiteral("N"), e.numero},
                                   {QStringLiteral("O"), e.orgao},
                                   {QStringLiteral("U"), e.unidade}});
        if (sim != e.valor)
            GravaErroSim(ctx, db, VarneoParaSim, QStringLiteral("SIM->") + sim.formatBr(),
                         QStringLiteral("Banco->") + e.valor.formatBr(), e.numero, e.orgao, e.unidade, QString(),
                         LinhaDiferencaSim(e.numero));
    }
    MostraAviso(QStringLiteral("ok"));
}

// Exports the month's SIM annulments that have no counterpart in accounting, then removes them
// from SIM_AT402. The mark 'X' in TPENVIO links the steps, so their order matters. The returned
// path is empty when no row carried the mark.
QString ExcluiAnulacoesTribunalSim(platform::Database &db, const CompetenciaDiferencaSim &c,
                                   const QString &codigoMunicipioBruto, const QString &pasta,
                                   const std::function<void(const QString &)> &status)
{
    if (status)
        status(QStringLiteral("Anulação de Receita Orçamentária"));
    // Year first here, the reverse of competencia(): month 3 of 2024 gives "202403". The same text
    // selects the rows and names the file, "AT202403.DCR".
    const QString referencia = QStringLiteral("%1%2").arg(c.exercicio).arg(c.mes, 2, 10, QLatin1Char('0'));
    const platform::Params daReferencia{{QStringLiteral("R"), referencia}};

    QStringList desconhecidas;
    {
        // A number is picked when no annulment row is joined to a receipt with that number. This
        // covers both a receipt that is absent from accounting and one that is there but was not
        // annulled.
        platform::Query q(db, QStringLiteral("SELECT DISTINCT A.AT_NUMERO_TALAO_ANULADO FROM SIM_AT402 A WHERE "
                                             "A.AT_DATA_REFERENCIA = :R AND NOT EXISTS (SELECT 1 FROM "
                                             "RECEITA_ORC_ANULACAO N JOIN RECEITA_ORC R ON N.ROARECEITAORC = "
                                             "R.REOCOD WHERE R.REOTALAO = A.AT_NUMERO_TALAO_ANULADO)"));
        q.bind(daReferencia).exec();
        while (q.next())
            desconhecidas << q.text(QStringLiteral("AT_NUMERO_TALAO_ANULADO"));
    }
    // The select and the delete below go by reference month and this mark, not by the list of
    // numbers, so rows of the month that already carried 'X' are exported and removed too.
    for (const QString &numero : desconhecidas)
        db.exec(QStringLiteral("UPDATE SIM_AT402 SET TPENVIO = 'X' WHERE AT_NUMERO_TALAO_ANULADO = :N"),
                {{QStringLiteral("N"), numero}});

    QStringList linhas;
    {
        platform::Query q(db, QStringLiteral("SELECT * FROM SIM_AT402 WHERE AT_DATA_REFERENCIA = :R AND TPENVIO = "
                                             "'X' ORDER BY AT_NUMERO_TALAO_ANULADO, AT_DATA_ANULACAO_TALAO"));
        q.bind(daReferencia).exec();
        while (q.next()) {
            LinhaRegistroSim l(QStringLiteral("402"));
            // Up to 2015 the rubric goes out alone; from 2016 its complement is appended, so
            // "1112" with "01" becomes "111201".
            l.texto(codigoMunicipioBruto)
                .bruto(q.text(QStringLiteral("AT_EXERCICIO")))
                .texto(q.text(QStringLiteral("AT_CODIGO_ORGAO")))
                .texto(q.text(QStringLiteral("AT_CODIGO_UNIDADE")))
                .texto(c.exercicio <= 2015 ? q.text(QStringLiteral("AT_CODIGO_RUBRICA"))
                                           : q.text(QStringLiteral("AT_CODIGO_RUBRICA")) +
                                                 q.text(QStringLiteral("AT_CD_RUBRICA_COM")))
                .texto(q.text(QStringLiteral("AT_GRUPO_FONTE")))
                .texto(q.text(QStringLiteral("AT_ESPECIFICA_FONTE")))
                .texto(q.text(QStringLiteral("AT_NUMERO_TALAO_ANULADO")))
                .bruto(q.text(QStringLiteral("AT_DATA_TALAO_ANULADO")))
                .bruto(q.text(QStringLiteral("AT_DATA_ANULACAO_TALAO")))
                .bruto(q.text(QStringLiteral("AT_DATA_REFERENCIA")))
                .texto(q.text(QStringLiteral("AT_MODALIDADE")))
                .valor(q.money(QStringLiteral("AT_VALOR_ANULADO")))
                .texto(q.text(QStringLiteral("AT_HISTORICO")));
            linhas << l.str();
        }
    }

    QString arquivo;
    // With no lines, no file is written and the delete is skipped.
    if (!linhas.isEmpty()) {
        const QString nome = QStringLiteral("AT") + referencia + QStringLiteral(".DCR");
        // A blank folder falls back to the installation root. The blank test trims the text, but
        // the folder itself is used as given.
        arquivo = QDir(pasta.trimmed().isEmpty() ? platform::varneoRoot() : pasta).filePath(nome);
        platform::writeAnsiLines(arquivo, linhas);
        // Must stay after the write: once deleted, the rows exist only in the file, and an
        // exception while writing leaves them in the table. The conditions repeat those of the
        // export's select, so that the rows removed are the ones written; change both together.
        db.exec(QStringLiteral("DELETE FROM SIM_AT402 WHERE AT_DATA_REFERENCIA = :R AND TPENVIO = 'X'"), daReferencia);
    }
    MostraAviso(QStringLiteral("Arquivo Gerado"));
    return arquivo;
}
