// The audit resend's months, folders, deletions and old-file sweep.
#include "sim/legacy/AuditoriaSim.h"

#include "platform/Database.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::ExecutaTeste;

// The competence is the month padded to two digits with the year text appended, so month 5 of
// "2009" gives "052009". Month 0 is accepted like the others and gives "002010"; a range check on
// the month would break the last expectation.
TEST(AuditoriaSim, TheCompetenceOfAMonthAndMonthZero)
{
    EXPECT_EQ(CompetenciaAuditoriaSim(5, QStringLiteral("2009")), QStringLiteral("052009"));
    EXPECT_EQ(CompetenciaAuditoriaSim(12, QStringLiteral("2009")), QStringLiteral("122009"));
    EXPECT_EQ(CompetenciaAuditoriaSim(0, QStringLiteral("2010")), QStringLiteral("002010"));
}

TEST(AuditoriaSim, TheFolderOfTheMonthByEntityAndUnitFilter)
{
    // The root guard has to be built before the next line, because base takes VARNEO_ROOT from the
    // environment at that moment and every expected path starts from it.
    testing_support::TempRoot raiz;
    const QString base = QDir::cleanPath(qEnvironmentVariable("VARNEO_ROOT")) + QStringLiteral("/quarvo/sim/123/");
    struct Caso {
        int tipo;
        const char *filtro;
        const char *competencia;
        const char *pasta;
    };
    // Types 1, 2 and 3 choose pre, cam and fun, and type 5 shares fun with type 3. A unit filter
    // adds its own folder between the year and "ac": type 5 with "0203" and "032010" must give
    // fun/2010/0203/ac/032010, while an empty filter leaves no empty segment behind.
    const Caso casos[] = {
        {1, "", "052009", "pre/2009/ac/052009"},
        {1, "0102", "052009", "pre/2009/0102/ac/052009"},
        {2, "", "002009", "cam/2009/ac/002009"},
        {3, "", "122009", "fun/2009/ac/122009"},
        {5, "0203", "032010", "fun/2010/0203/ac/032010"},
    };
    for (const Caso &c : casos) {
        // Dropping the two month digits yields the year, "052009" to "2009", so the year argument
        // and the competence of a row cannot disagree.
        const QString ano = QString::fromLatin1(c.competencia).mid(2);
        EXPECT_EQ(PastaAuditoriaSim(QStringLiteral("123"), c.tipo, ano, QString::fromLatin1(c.filtro),
                                    QString::fromLatin1(c.competencia)),
                  base + QString::fromLatin1(c.pasta))
            << c.tipo << c.filtro;
    }
}

namespace {

// Gives each test a database whose SIM tables accept bare rows. linhas fills the tables that the
// layout's deletion list names, and restantes reads one of them back as a single sorted string, so
// a test can state in one comparison which rows a deletion left.
class ExclusoesAuditoria : public ::testing::Test {
protected:
    // The rows below name nothing and repeat their keys: the copy's keys and
    // unique indices of the SIM tables go, foreign keys first.
    ExclusoesAuditoria()
    {
        // A key that a foreign key still refers to cannot be dropped in Firebird, hence this
        // order. The names of one kind are all read into a list before the first ALTER runs, so
        // the catalogue is not changed while the query is still walking it.
        for (const char *tipo : {"FOREIGN KEY", "UNIQUE", "PRIMARY KEY"}) {
            QStringList comandos;
            auto q = m_temp.db().query(QStringLiteral(
                "SELECT TRIM(RDB$RELATION_NAME), TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS "
                "WHERE RDB$CONSTRAINT_TYPE = :T AND RDB$RELATION_NAME STARTING WITH 'SIM_'"));
            q.bind({{QStringLiteral("T"), QString::fromLatin1(tipo)}}).exec();
            while (q.next())
                comandos << QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(q.value(0).toString(), q.value(1).toString());
            for (const QString &c : comandos)
                m_temp.db().execSchema(c);
        }
        // Indices that back a constraint went away with it above; those left here were created on
        // their own. The constraint loop has to come first, since Firebird refuses DROP INDEX on
        // an index that still serves a constraint.
        QStringList indices;
        auto q = m_temp.db().query(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$UNIQUE_FLAG = 1 "
                                                  "AND RDB$RELATION_NAME STARTING WITH 'SIM_'"));
        q.exec();
        while (q.next())
            indices << q.value(0).toString();
        for (const QString &i : indices)
            m_temp.db().execSchema(QStringLiteral("DROP INDEX ") + i);
    }
    void sql(const QString &comando, const platform::Params &p = {}) { ExecutaTeste(m_temp.db(), comando, p); }
    int conta(const QString &consulta) { return m_temp.db().scalar(consulta).toInt(); }
    // Per table: an audit row of May for units 01 02 and 03 04, one of June, and a monthly row of May.
    void linhas(LayoutAuditoriaSim layout)
    {
        for (const ExclusaoAuditoriaSim &e : ExclusoesAuditoriaSim(layout))
            for (const char *v : {"'052009', 'A', '01', '02'", "'052009', 'A', '03', '04'", "'062009', 'A', '01', '02'",
                                  "'052009', 'M', '01', '02'"}) {
                // The procurement tables have no unit.
                const QString valores = QString::fromLatin1(v);
                // For a table without unit the values are cut after the send type. The search for
                // the separator starts at position 10, past the first one at 8, and finds the one
                // at 13: "'052009', 'A', '01', '02'" becomes "'052009', 'A'". Such a table
                // therefore gets two equal May audit rows.
                sql(e.porUnidade ? QStringLiteral("INSERT INTO %1 (%2_COMPETENCIA, TPENVIO, %2_CODIGO_ORGAO, "
                                                  "%2_CODIGO_UNIDADE) VALUES (%3)")
                                       .arg(e.tabela, e.prefixo, valores)
                                 : QStringLiteral("INSERT INTO %1 (%2_COMPETENCIA, TPENVIO) VALUES (%3)")
                                       .arg(e.tabela, e.prefixo, valores.left(valores.indexOf(QStringLiteral(", '"), 10))));
            }
    }
    QString restantes(const ExclusaoAuditoriaSim &e)
    {
        // Each row is glued into one word such as "052009A0102" (competence, send type, organ,
        // unit) and the words are sorted and joined by spaces, so the result does not depend on
        // insertion order.
        QStringList r;
        auto q = m_temp.db().query(
            (e.porUnidade ? QStringLiteral("SELECT %1_COMPETENCIA || TPENVIO || %1_CODIGO_ORGAO || %1_CODIGO_UNIDADE "
                                           "FROM %2 ORDER BY 1")
                          : QStringLiteral("SELECT %1_COMPETENCIA || TPENVIO FROM %2 ORDER BY 1"))
                .arg(e.prefixo, e.tabela));
        q.exec();
        while (q.next())
            r << q.value(0).toString();
        return r.join(u' ');
    }

    testing_support::TempRoot m_raiz;
    testing_support::TempDatabase m_temp;
};

} // namespace

TEST_F(ExclusoesAuditoria, TheMonthsAuditRowsGoAndOtherSendsAndMonthsStay)
{
    const std::pair<LayoutAuditoriaSim, int> runs[] = {{LayoutAuditoriaSim::Sim2009, 22}, {LayoutAuditoriaSim::Sim2010, 18}};
    for (const auto &[layout, tabelas] : runs) {
        // The counts are pinned because the loops below walk the same list the deletion uses: a
        // table missing from that list would be neither filled nor checked, and the test would
        // still pass. ASSERT stops before any rows are written for a wrong list.
        ASSERT_EQ(int(ExclusoesAuditoriaSim(layout).size()), tabelas);
        linhas(layout);
        sql("INSERT INTO SIM_ERROS (TABELA, OCORRENCIA3) VALUES ('de antes', 'Erro')");
        ApagaMesAuditoriaSim(m_temp.db(), layout, QStringLiteral("052009"), QString());
        for (const ExclusaoAuditoriaSim &e : ExclusoesAuditoriaSim(layout)) {
            EXPECT_EQ(restantes(e), e.porUnidade ? QStringLiteral("052009M0102 062009A0102")
                                                 : QStringLiteral("052009M 062009A"))
                << e.tabela.toStdString();
            // Emptied so that a table present in both layouts starts the second run with nothing
            // but the rows linhas puts there.
            sql(QStringLiteral("DELETE FROM %1").arg(e.tabela));
        }
        // A month's deletions keep the problem rows: the 2010 run empties
        // them once, before its first month.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS"), 1);
        sql("DELETE FROM SIM_ERROS");
    }
}

TEST_F(ExclusoesAuditoria, AUnitFilterNarrowsTheTablesMarkedByUnit)
{
    linhas(LayoutAuditoriaSim::Sim2009);
    // In a table marked by unit the filter "0304" takes one row, the May audit row of 03 04, and
    // leaves that of 01 02. In a table without unit the filter has nothing to act on, so both May
    // audit rows go.
    ApagaMesAuditoriaSim(m_temp.db(), LayoutAuditoriaSim::Sim2009, QStringLiteral("052009"), QStringLiteral("0304"));
    for (const ExclusaoAuditoriaSim &e : ExclusoesAuditoriaSim(LayoutAuditoriaSim::Sim2009))
        EXPECT_EQ(restantes(e), e.porUnidade ? QStringLiteral("052009A0102 052009M0102 062009A0102")
                                             : QStringLiteral("052009M 062009A"))
            << e.tabela.toStdString();
    // The procurement tables are the ones not marked.
    QStringList semUnidade;
    // The comparison fixes the names of the seven unmarked tables and also their order in the
    // deletion list.
    for (const ExclusaoAuditoriaSim &e : ExclusoesAuditoriaSim(LayoutAuditoriaSim::Sim2009))
        if (!e.porUnidade)
            semUnidade << e.tabela;
    EXPECT_EQ(semUnidade, (QStringList{"SIM_CT513", "SIM_CO511", "SIM_DL507", "SIM_TL506", "SIM_LT505", "SIM_PE502",
                                       "SIM_LI501"}));
}

TEST(AuditoriaSim, TheSweepRemovesTheMonthsOldFilesOfItsRunOnly)
{
    QTemporaryDir pasta;
    const QStringList arquivos{"NE200905.DCD", "LI200905.LCO", "DX200905.BAL", "BD200905.BAL", "BR200905.BAL",
                               "TR200905.DCR", "NE200906.DCD", "XNE200905.DCD", "TX200905.DCR", "CA200905.CRD"};
    // Ten files go in and these stay. NE200906 is of another month, XNE200905 shows that a pattern
    // must match from the start of the name, and TR200905.DCR separates the layouts: the 2009
    // sweep removes it and the 2010 sweep keeps it. The names are listed in sorted order because
    // the folder is read back sorted.
    const std::pair<LayoutAuditoriaSim, QStringList> casos[] = {
        {LayoutAuditoriaSim::Sim2009, {"CA200905.CRD", "NE200906.DCD", "TX200905.DCR", "XNE200905.DCD"}},
        {LayoutAuditoriaSim::Sim2010, {"CA200905.CRD", "NE200906.DCD", "TR200905.DCR", "TX200905.DCR", "XNE200905.DCD"}},
    };
    for (const auto &[layout, ficam] : casos) {
        for (const QString &a : arquivos) {
            QFile f(QDir(pasta.path()).filePath(a));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // A folder matching a pattern is no file of the month.
        QDir(pasta.path()).mkdir(QStringLiteral("AE200905.DCD"));
        VarreArquivosAuditoriaSim(pasta.path(), layout, QStringLiteral("052009"));
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files, QDir::Name), ficam);
        EXPECT_TRUE(QDir(pasta.path()).exists(QStringLiteral("AE200905.DCD")));
        // Clears the survivors so that the second layout starts from the same ten files; the
        // folder stays, and making it again simply fails without effect.
        for (const QString &a : QDir(pasta.path()).entryList(QDir::Files))
            QFile::remove(QDir(pasta.path()).filePath(a));
    }
    // A folder not made yet holds nothing.
    VarreArquivosAuditoriaSim(QDir(pasta.path()).filePath(QStringLiteral("nada")), LayoutAuditoriaSim::Sim2009,
                              QStringLiteral("052009"));
}

TEST(AuditoriaSim, AFileThatCannotBeDeletedIsToldAndTheSweepGoesOn)
{
    QTemporaryDir pasta;
    const QDir dir(pasta.path());
    for (const char *a : {"NE200905.DCD", "NP200905.DCD"}) {
        QFile f(dir.filePath(QString::fromLatin1(a)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Without write permission on the folder no entry can be removed.
    QFile::setPermissions(pasta.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Probes whether the permission change has any force for this user; an administrator can
    // delete all the same, and then the case cannot be set up. The write permission comes back
    // before the skip so that the temporary folder can be removed.
    if (QFile::remove(dir.filePath(QStringLiteral("NE200905.DCD")))) {
        QFile::setPermissions(pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "the user may delete in a read-only folder";
    }
    testing_support::ScriptedPrompt prompt;
    VarreArquivosAuditoriaSim(pasta.path(), LayoutAuditoriaSim::Sim2009, QStringLiteral("052009"));
    // Restored before the expectation, so the temporary folder can be cleaned up whatever the
    // comparison says. Two messages prove that the sweep went on after the first failure; each
    // runs the competence, the extension and the file name together.
    QFile::setPermissions(pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(prompt.texts(), (QStringList{QStringLiteral("Não consegui excluir 052009.DCDNE200905.DCD"),
                                           QStringLiteral("Não consegui excluir 052009.DCDNP200905.DCD")}));
}

