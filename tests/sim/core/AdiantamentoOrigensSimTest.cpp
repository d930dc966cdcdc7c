/*
 * Checks that a writer uses source rows read ahead on another connection only when they equal what
 * it would read itself. The fixture builds a source table, a staging table and a writer
 * description that copies one into the other and into a file. The tests run a short order of steps
 * with ExecutaOrdemSim while a PartilhaExecucaoSim is alive, then look at two counters of
 * ctx.OrigensAdiantadasSim: reads started and reads used. Where an earlier writer must overlap the
 * read, it polls the database until the other connection's statement shows up. Two tests first run
 * the same order without sharing and expect an identical result.
 */
#include "sim/core/AdiantamentoOrigensSim.h"

#include "platform/Database.h"
#include "sim/core/ContagemParalelaSim.h"
#include "sim/core/EscritorRegistroSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using testing_support::readAll;
using testing_support::TempDatabase;

namespace {

class OrigensAdiantadas : public testing::Test {
protected:
    OrigensAdiantadas()
    {
        for (const char *sql : {"CREATE TABLE T_ORIGEM (OR_ID INTEGER, OR_CODIGO VARCHAR(10), OR_MES INTEGER)",
                                "CREATE TABLE T_OUTRA (OU_ID INTEGER)",
                                "CREATE TABLE SIM_TS997 (TS_CODIGO VARCHAR(10) NOT NULL PRIMARY KEY, "
                                "TS_COMPETENCIA VARCHAR(6), GOVERNO INTEGER)"})
            EXPECT_TRUE(t.db().execSchema(QString::fromLatin1(sql))) << sql;
        ctx.CodigoMunicipio = QStringLiteral("027");
        ctx.Competencia = QStringLiteral("052023");
        ctx.GovernoAtual = 3;
        ctx.TipoEntidadeSim = 1;
        ctx.PastaSaida = t.folder() + QStringLiteral("/saida");
        QDir().mkpath(ctx.PastaSaida);

        d.arquivo = {QStringLiteral("997"), QStringLiteral("TS"), QStringLiteral("CRD"), QStringLiteral("Teste"),
                     QStringLiteral("B"), QStringLiteral("23")};
        d.titulo = QStringLiteral("Quadro de Teste");
        d.passo = QStringLiteral("4/57");
        d.tabela = QStringLiteral("SIM_TS997");
        d.colunaCompetencia = QStringLiteral("TS_COMPETENCIA");
        d.leituraPorGoverno = true;
        // The month comes from the context at the time of the call: 052023 binds 5 and 062023
        // binds 6. A competence changed between the read ahead and the writer's turn therefore
        // asks for other rows with the same SQL text.
        d.origem = [](const SimContexto &c) {
            return ConsultaSim{QStringLiteral("SELECT * FROM T_ORIGEM WHERE OR_MES = :MES ORDER BY OR_ID"),
                               {{QStringLiteral("MES"), c.mesCompetencia().toInt()}}};
        };
        // Returns columns for each source row it is given and skips none, so a staged code can be
        // traced back to its source row.
        d.registro = [](ExecucaoRegistroSim &e, const platform::Query &o, int) -> std::optional<ColunasSim> {
            return ColunasSim{{QStringLiteral("TS_CODIGO"), o.text("OR_CODIGO")},
                              {QStringLiteral("TS_COMPETENCIA"), e.contexto().Competencia},
                              {QStringLiteral("GOVERNO"), e.contexto().GovernoAtual}};
        };
        d.linha = [](ExecucaoRegistroSim &, const RegistroSim &r, LinhaRegistroSim &l) {
            l.texto(r.text("TS_CODIGO"));
        };
        origens();
    }

    // The source's rows: more than a read ahead holds waiting, so it stays
    // open (the cases add theirs after the last, their order known).
    void origens()
    {
        // Emptying both tables first also removes what a case added, such as row 5000, so this
        // serves as the reset between runs as well as the first load.
        t.db().exec(QStringLiteral("DELETE FROM T_ORIGEM"));
        t.db().exec(QStringLiteral("DELETE FROM T_OUTRA"));
        // The rows are committed before a run starts; uncommitted ones would not be seen by a read
        // on another connection.
        platform::Transaction tr(t.db());
        // Multiples of 7 get month 6, the rest month 5: C1 to C6 are May and C7 is the first of
        // June. That leaves 2572 rows for 052023 and 428 for 062023, so C1 and C7 tell which month
        // was read.
        for (int i = 1; i <= 3000; ++i)
            t.db().exec(QStringLiteral("INSERT INTO T_ORIGEM VALUES (:I, :C, :M)"),
                        {{QStringLiteral("I"), i}, {QStringLiteral("C"), QStringLiteral("C%1").arg(i)},
                         {QStringLiteral("M"), i % 7 ? 5 : 6}});
        tr.commit();
    }

    // What the run left (the file and the staged rows), undone for the next one.
    QString lidoEDesfeito()
    {
        // The name is built from the competence the run left, so this must come before the reset
        // below: 052023 gives TS202305.CRD, and a case that moved on to June gives TS202306.CRD.
        const QString arquivo =
            ctx.PastaSaida + QStringLiteral("/TS") + ctx.anoCompetencia() + ctx.mesCompetencia() + QStringLiteral(".CRD");
        QString r = QString::fromLatin1(readAll(arquivo));
        // The staged rows are appended to the file's text as |C1/052023, in code order, so
        // comparing two results compares both outputs of a run.
        auto q = t.db().query(QStringLiteral("SELECT TS_CODIGO, TS_COMPETENCIA FROM SIM_TS997 ORDER BY TS_CODIGO"));
        q.exec();
        while (q.next())
            r += u'|' + q.value(0).toString() + u'/' + q.value(1).toString();
        // TS_CODIGO is the primary key, so a second run over the same source would fail on
        // duplicates if these rows stayed.
        t.db().exec(QStringLiteral("DELETE FROM SIM_TS997"));
        t.db().exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS"));
        QFile::remove(arquivo);
        ctx.Competencia = QStringLiteral("052023");
        origens();
        return r;
    }

    // Until another connection holds the source's statement open.
    static bool esperaLeituraAdiantada(platform::Database &db)
    {
        // Polls at most 20000 times, so a read that does not start ends in false rather than in a
        // hang.
        for (int i = 0; i < 20000; ++i) {
            // Firebird keeps one snapshot of the MON$ tables per transaction; without a new
            // transaction for each poll the count would stay what it was the first time.
            platform::Transaction tr(db);
            // The own attachment is excluded because this query's text also contains the searched
            // words and would count itself. State 0 is an idle statement, so what remains is
            // another connection with the cursor still open.
            const int abertas =
                db.scalar(QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS S WHERE S.MON$ATTACHMENT_ID <> "
                                         "CURRENT_CONNECTION AND S.MON$STATE > 0 AND S.MON$SQL_TEXT CONTAINING "
                                         "'FROM T_ORIGEM WHERE'"))
                    .toInt();
            tr.commit();
            if (abertas > 0)
                return true;
        }
        return false;
    }

    TempDatabase t;
    SimContexto ctx;
    DescricaoRegistroSim d;
};

}

// Each case runs the order twice: first without sharing, to learn the plain result, then with it.
// The read ahead is started in each case; what differs is whether TS997 takes it or reads again,
// and the outcome must equal the plain run either way.
TEST_F(OrigensAdiantadas, AWriterTakesItsSourceReadAheadOnlyWhileNothingWrittenSinceNamesItsTables)
{
    struct Caso {
        const char *nome;
        // What the writer before it runs on the run's connection, in a transaction of its own.
        const char *antes;
        bool outraCompetencia;   // and the competence it leaves
        // The quotes are part of the match: they keep "C1" from being found in "C10" or in the
        // unquoted staged rows.
        const char *visto;       // in the file, where the source changed
        bool tomada;
    };
    // The added rows have month 5, so they fall within the source's selection. MUDOU replaces C1
    // in row 1. In the last case the competence has moved to June, where C7 is the first code.
    const Caso casos[] = {
        {"nothing written", nullptr, false, "\"C1\"", true},
        {"another table written", "INSERT INTO T_OUTRA VALUES (1)", false, "\"C1\"", true},
        {"a row of the source added", "INSERT INTO T_ORIGEM VALUES (5000, 'NOVO', 5)", false, "\"NOVO\"", false},
        {"a row of the source changed", "UPDATE T_ORIGEM SET OR_CODIGO = 'MUDOU' WHERE OR_ID = 1", false,
         "\"MUDOU\"", false},
        {"a block that may write anything",
         "EXECUTE BLOCK AS BEGIN INSERT INTO T_ORIGEM VALUES (5001, 'BLOCO', 5); END", false, "\"BLOCO\"", false},
        {"the source asked with other values", nullptr, true, "\"C7\"", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        bool esperou = false;
        RegistroEscritoresSim registro;
        registro.registra(QStringLiteral("ANTES"), [&](SimContexto &x, platform::Database &db) {
            // The plain run has no read ahead to wait for and would poll to the limit. In the
            // shared run the wait puts the change below after the source was opened, which is the
            // overlap under test.
            if (x.OrigensAdiantadasSim)
                esperou = esperaLeituraAdiantada(db);
            platform::Transaction tr(db);
            if (c.antes)
                db.exec(QString::fromLatin1(c.antes));
            tr.commit();
            if (c.outraCompetencia)
                x.Competencia = QStringLiteral("062023");
        });
        registro.registraDescrito(QStringLiteral("TS997"), [this](const SimContexto &) { return d; });
        const std::vector<PassoOrdemSim> ordem{{PassoOrdemSim::Tipo::Escritor, QStringLiteral("ANTES"), {}, {}, false},
                                               {PassoOrdemSim::Tipo::Etapa, {}, {}, {}, false},
                                               {PassoOrdemSim::Tipo::Escritor, QStringLiteral("TS997"), {}, {}, false}};

        ExecutaOrdemSim(ctx, t.db(), ordem, registro);
        const QString aqui = lidoEDesfeito();
        // Proves that the plain run saw the change; without it, two equal results that both missed
        // the change would pass.
        ASSERT_TRUE(aqui.contains(QString::fromLatin1(c.visto))) << aqui.left(60).toStdString();

        int adiantadas = 0;
        int tomadas = 0;
        {
            const PartilhaExecucaoSim partilha(ctx, t.db().settings(), true);
            ExecutaOrdemSim(ctx, t.db(), ordem, registro);
            // Read while partilha is still alive; only the two numbers are used after the block.
            adiantadas = ctx.OrigensAdiantadasSim->adiantadas();
            tomadas = ctx.OrigensAdiantadasSim->tomadas();
        }
        EXPECT_TRUE(esperou);
        EXPECT_EQ(adiantadas, 1);
        EXPECT_EQ(tomadas, c.tomada ? 1 : 0);
        EXPECT_EQ(lidoEDesfeito(), aqui);
    }
}

// Rows written in an open transaction are invisible to other connections, so a read ahead would
// miss them. None may be started, and the writer has to read on its own connection, where ABERTA
// is visible.
TEST_F(OrigensAdiantadas, NothingIsReadAheadInsideATransactionAlreadyOpen)
{
    RegistroEscritoresSim registro;
    registro.registra(QStringLiteral("ANTES"), [](SimContexto &, platform::Database &) {});
    registro.registraDescrito(QStringLiteral("TS997"), [this](const SimContexto &) { return d; });
    const std::vector<PassoOrdemSim> ordem{{PassoOrdemSim::Tipo::Escritor, QStringLiteral("ANTES"), {}, {}, false},
                                           {PassoOrdemSim::Tipo::Escritor, QStringLiteral("TS997"), {}, {}, false}};
    const PartilhaExecucaoSim partilha(ctx, t.db().settings(), true);
    {
        platform::Transaction tr(t.db());
        // A row only this connection sees until the commit.
        t.db().exec(QStringLiteral("INSERT INTO T_ORIGEM VALUES (5002, 'ABERTA', 5)"));
        ExecutaOrdemSim(ctx, t.db(), ordem, registro);
        tr.commit();
    }
    EXPECT_EQ(ctx.OrigensAdiantadasSim->adiantadas(), 0);
    EXPECT_TRUE(lidoEDesfeito().contains(QStringLiteral("\"ABERTA\"")));
}

// Writers whose sources cannot be read ahead do not count: the next one that
// can starts reading while the first of them runs.
TEST_F(OrigensAdiantadas, TheNextSourcesAreReadAheadPastTheWritersInBetween)
{
    // ANTES1 waits for the source of TS997, three steps further on; the wait succeeds only if the
    // search for a source goes past ANTES2 and ANTES3.
    bool esperou = false;
    RegistroEscritoresSim registro;
    registro.registra(QStringLiteral("ANTES1"), [&](SimContexto &, platform::Database &db) {
        esperou = esperaLeituraAdiantada(db);
    });
    for (const char *botao : {"ANTES2", "ANTES3"})
        registro.registra(QString::fromLatin1(botao), [](SimContexto &, platform::Database &) {});
    registro.registraDescrito(QStringLiteral("TS997"), [this](const SimContexto &) { return d; });
    std::vector<PassoOrdemSim> ordem;
    for (const char *botao : {"ANTES1", "ANTES2", "ANTES3", "TS997"})
        ordem.push_back({PassoOrdemSim::Tipo::Escritor, QString::fromLatin1(botao), {}, {}, false});
    {
        const PartilhaExecucaoSim partilha(ctx, t.db().settings(), true);
        ExecutaOrdemSim(ctx, t.db(), ordem, registro);
        EXPECT_EQ(ctx.OrigensAdiantadasSim->adiantadas(), 1);
        EXPECT_EQ(ctx.OrigensAdiantadasSim->tomadas(), 1);
    }
    EXPECT_TRUE(esperou);
    EXPECT_TRUE(lidoEDesfeito().contains(QStringLiteral("\"C1\"")));
}

// A statement of the writer's own that changes no row of the source's table
// leaves the rows read ahead as they are; one that changes a row does not.
TEST_F(OrigensAdiantadas, AStatementThatChangedNoRowOfTheSourceKeepsTheReadAhead)
{
    // Here the change comes from TS997 itself, through aoIniciar, and not from an earlier writer.
    struct Caso {
        const char *alteracao;
        const char *visto;
        bool tomada;
    };
    // No code in the source is null, so the first UPDATE names the table but touches no row. The
    // second turns C1 into UM, so the rows read ahead are out of date and must be read again.
    const Caso casos[] = {
        {"UPDATE T_ORIGEM SET OR_CODIGO = 'NENHUM' WHERE OR_CODIGO IS NULL", "\"C1\"", true},
        {"UPDATE T_ORIGEM SET OR_CODIGO = 'UM' WHERE OR_ID = 1", "\"UM\"", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.alteracao);
        // Replaced on each pass. It holds c by reference, which works because casos outlives both
        // runs.
        d.aoIniciar = [&c](ExecucaoRegistroSim &e) { e.altera(QString::fromLatin1(c.alteracao)); };
        RegistroEscritoresSim registro;
        // An empty writer before TS997, so that there is a step during which its source can be
        // read ahead.
        registro.registra(QStringLiteral("ANTES"), [](SimContexto &, platform::Database &) {});
        registro.registraDescrito(QStringLiteral("TS997"), [this](const SimContexto &) { return d; });
        const std::vector<PassoOrdemSim> ordem{{PassoOrdemSim::Tipo::Escritor, QStringLiteral("ANTES"), {}, {}, false},
                                               {PassoOrdemSim::Tipo::Escritor, QStringLiteral("TS997"), {}, {}, false}};
        ExecutaOrdemSim(ctx, t.db(), ordem, registro);
        const QString aqui = lidoEDesfeito();
        ASSERT_TRUE(aqui.contains(QString::fromLatin1(c.visto))) << aqui.left(60).toStdString();
        {
            const PartilhaExecucaoSim partilha(ctx, t.db().settings(), true);
            ExecutaOrdemSim(ctx, t.db(), ordem, registro);
            EXPECT_EQ(ctx.OrigensAdiantadasSim->adiantadas(), 1);
            EXPECT_EQ(ctx.OrigensAdiantadasSim->tomadas(), c.tomada ? 1 : 0);
        }
        EXPECT_EQ(lidoEDesfeito(), aqui);
    }
}
