/*
 * Checks how SIM runs claim, take over and lock a competence (a month and year, as in "032023") of
 * one governo. The claim is a SIM_ARQUIVOS row with CODARQ '000': ORDEM 'N' means in progress, 'S'
 * means locked, and no such row means free. Tests plant rows through the fixture, script the
 * answer to the coming question, call the function with p and janela, then read back the tables,
 * the texts shown and the counters. Unless a test changes p, the run is for 032023 and governo 1.
 * The last tests open further connections to the same database to play other workstations, some of
 * them in parallel threads.
 */
#include "sim/core/SimMarcas.h"
#include "SimGeracaoFixtureTest.h"

#include <QDate>
#include <atomic>
#include <barrier>
#include <thread>

namespace {

// The helpers write and count rows with plain SQL rather than through the functions under test, so
// a fault in those functions can't hide itself in the setup or in the check.
class SimMarcasTeste : public SimGeracaoTeste {
protected:
    // Governos 1 to 3 must exist before anything is marked, since marking or locking a governo
    // without its GOVERNOS row throws. Number 9 is left out here and serves as the unknown one.
    void SetUp() override
    {
        sql("INSERT INTO GOVERNOS (GOVCOD, GOVNOME) VALUES (1, 'Prefeitura')");
        sql("INSERT INTO GOVERNOS (GOVCOD, GOVNOME) VALUES (2, 'Câmara')");
        sql("INSERT INTO GOVERNOS (GOVCOD, GOVNOME) VALUES (3, 'Fundo')");
    }
    // Plants a mark as if another run had left it. ORDEM is 'S' for a lock and 'N' for a run in
    // progress; no check is made, so a test can put both on one competence.
    void marca(const QString &mesano, const QString &ordem, int governo = 1)
    {
        sql("INSERT INTO SIM_ARQUIVOS (LINHAS, ARQUIVO, NOME, MESANO, CODARQ, ORDEM, GOVERNO) VALUES ('0', '', '', :M, '000', :O, :G)",
            {{"M", mesano}, {"O", ordem}, {"G", governo}});
    }
    // Plants the row of a generated file. Its CODARQ '103' sets it apart from a mark, so it shows
    // that a month was generated without making it locked or in progress.
    void arquivo(const QString &mesano, int governo = 1)
    {
        sql("INSERT INTO SIM_ARQUIVOS (LINHAS, ARQUIVO, MESANO, CODARQ, ORDEM, GOVERNO) "
            "VALUES ('3', 'OR.BAS', :M, '103', '1', :G)",
            {{"M", mesano}, {"G", governo}});
    }
    // Matches the fixed columns as well as the key, so a mark written in another shape counts as
    // none and the test notices.
    int marcas(const QString &ordem, const QString &mesano = QStringLiteral("032023"), int governo = 1)
    {
        return conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE CODARQ = '000' AND MESANO = :M AND ORDEM = :O "
                     "AND GOVERNO = :G AND LINHAS = '0' AND ARQUIVO = '' AND NOME = ''",
                     {{"M", mesano}, {"O", ordem}, {"G", governo}});
    }
};

const QString kBloqueada = QStringLiteral(
    "Sim Já Gerado para esta Competência e o Sistema encontra-se bloqueado para nova geração");
const QString kEmProcessamento = QStringLiteral(
    "SIM em processamento em outro terminal ou teve uma tentativa interrompida. Continua a Geração?");

}

// Both rows are near misses, each differing from the run's key in one part, so a lookup that
// forgot the governo or the month would stop here.
TEST_F(SimMarcasTeste, FreeCompetencePassesTheLockTest)
{
    marca("032023", "S", 2);   // another governo's lock
    marca("022023", "S");      // another competence's
    EXPECT_TRUE(SimTestaBloqueio(db(), p, janela));
    EXPECT_TRUE(textos().isEmpty());
    EXPECT_EQ(limpezas, 0);
}

// The lock is reported without a question and the run ends through janela, which saidas counts.
// The month's data and the lock itself stay as they were.
TEST_F(SimMarcasTeste, LockedCompetenceStopsEveryRun)
{
    marca("032023", "S");
    EXPECT_PARA(SimTestaBloqueio(db(), p, janela));
    EXPECT_EQ(textos(), QStringList{kBloqueada});
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(limpezas, 0);
    EXPECT_EQ(marcas("S"), 1);
}

// Answering Yes clears the competence once and deletes the governo's SIM_BC305 rows from that
// month onwards, since later balances build on a month about to be generated again.
TEST_F(SimMarcasTeste, InProgressYesClearsTheCompetenceAndTheBalanceRowsFromItOn)
{
    marca("032023", "N");
    // Months must be compared by year first. As text "012024" sorts before "032023" yet has to go,
    // while "122022" sorts after it yet has to stay. The last pair checks that governo 2 keeps its
    // row for the same month.
    for (const auto &[competencia, governo] : std::vector<std::pair<QString, int>>{
             {"032023", 1}, {"042023", 1}, {"012024", 1}, {"022023", 1}, {"122022", 1}, {"032023", 2}})
        sql("INSERT INTO SIM_BC305 (BC_COMPETENCIA, GOVERNO) VALUES (:C, :G)", {{"C", competencia}, {"G", governo}});
    // The answer is queued before the call because the question is asked and answered inside it.
    prompt.answer(true);

    EXPECT_TRUE(SimTestaBloqueio(db(), p, janela));

    ASSERT_EQ(prompt.entries().size(), 1u);
    EXPECT_EQ(prompt.entries()[0].kind, testing_support::ScriptedPrompt::Entry::Question);
    EXPECT_EQ(prompt.entries()[0].text, kEmProcessamento);
    EXPECT_TRUE(prompt.entries()[0].defaultYes);
    EXPECT_EQ(limpezas, 1);
    EXPECT_EQ(desabilitacoes, 1);
    EXPECT_EQ(etapas, QStringList{"Apagado Histórico do Arquivo SIM_BD302"});
    // December of the year before is an earlier competence, whatever its text.
    platform::Query q = db().query("SELECT BC_COMPETENCIA || '/' || GOVERNO AS C FROM SIM_BC305 ORDER BY 1");
    q.exec();
    QStringList ficaram;
    while (q.next())
        ficaram << q.text("C");
    // The query sorts by the joined text, so the expected list is in text order, not in order of
    // time: 122022 comes last.
    EXPECT_EQ(ficaram, (QStringList{"022023/1", "032023/2", "122022/1"}));
}

// The balance row for the very month that Yes would delete is still there after No, so nothing may
// be removed before the answer is known.
TEST_F(SimMarcasTeste, InProgressNoStopsAndClearsNothing)
{
    marca("032023", "N");
    sql("INSERT INTO SIM_BC305 (BC_COMPETENCIA, GOVERNO) VALUES ('032023', 1)");
    prompt.answer(false);
    EXPECT_PARA(SimTestaBloqueio(db(), p, janela));
    EXPECT_EQ(limpezas, 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_BC305"), 1);
}

// The first call sees history of another governo and of another month and must leave the counter
// at 0. Adding the row that matches on both makes the second call clear once.
TEST_F(SimMarcasTeste, MonthsHistoryClearsTheCompetence)
{
    sql("INSERT INTO SIM_BA308 (BA_COMPETENCIA, GOVERNO) VALUES ('032023', 2)");
    sql("INSERT INTO SIM_BA308 (BA_COMPETENCIA, GOVERNO) VALUES ('022023', 1)");
    SimTestaHistoricoDoMes(db(), p, janela);
    EXPECT_EQ(limpezas, 0);
    sql("INSERT INTO SIM_BA308 (BA_COMPETENCIA, GOVERNO) VALUES ('032023', 1)");
    SimTestaHistoricoDoMes(db(), p, janela);
    EXPECT_EQ(limpezas, 1);
    EXPECT_EQ(etapas, QStringList{"Apagado Histórico do Mês"});
}

// The result comes back through fechamento, and the notice goes with false. It takes December,
// tipoGoverno 1 and no closing row with situation "2" together; changing one of the three leaves
// the flag true.
TEST_F(SimMarcasTeste, DecemberOfThePrefeituraWithoutAClosedBalanceIsForConferenceOnly)
{
    const QString aviso = QStringLiteral("Balanço não encerrado! O SIM Será Gerado Apenas Para Conferência!");
    struct Caso {
        const char *competencia;
        int tipoGoverno;
        const char *situacao;   // FERSITUACAO of the FERTIPO 6 row, nullptr for none
        bool conferencia;
    };
    // The third case counts as closed although its row carries FERGOVERNO 3 and p is for governo
    // 1, so the year's closing is not looked up by the run's own governo.
    const Caso casos[] = {
        {"122023", 1, nullptr, true}, {"122023", 1, "1", true},   {"122023", 1, "2", false},
        {"122023", 2, nullptr, false}, {"112023", 1, nullptr, false},
    };
    for (const Caso &c : casos) {
        sql("DELETE FROM FERIADO");
        if (c.situacao)
            sql("INSERT INTO FERIADO (FERCODIGO, FERTIPO, FERSITUACAO, FERGOVERNO) VALUES (1, 6, :S, 3)",
                {{"S", QString::fromLatin1(c.situacao)}});
        // A new prompt for each case keeps the texts of earlier cases out of the comparison. It is
        // not handed to the call, so it has to become the active prompt just by being constructed.
        testing_support::ScriptedPrompt local;
        p.competencia = QString::fromLatin1(c.competencia);
        p.tipoGoverno = c.tipoGoverno;
        // Starts as true so that a call which leaves the flag alone differs from one that sets it
        // to false.
        bool fechamento = true;
        SimTestaBalancoEncerrado(db(), p, fechamento);
        EXPECT_EQ(fechamento, !c.conferencia) << c.competencia << c.tipoGoverno;
        EXPECT_EQ(local.texts(), c.conferencia ? QStringList{aviso} : QStringList{});
    }
}

// Governo 1 is closed in March, governo 3 only in February. Governo 2 has no closing at all, yet
// the message names just 3, so a unit like its own, with UNDSIMINDIVIDUAL 2, is not examined.
TEST_F(SimMarcasTeste, UnitsOfAGovernoWhoseMonthIsNotClosedAskForAConferenceRun)
{
    sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL, UNDGOVERNO) VALUES ('01','01',1,1)");
    sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL, UNDGOVERNO) VALUES ('01','02',1,3)");
    sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL, UNDGOVERNO) VALUES ('02','01',2,2)");
    // Writes a closing row; the month it closes is the one FERDATAFINAL falls in. The codigo
    // differs on each call.
    auto fecha = [&](int codigo, int governo, QDate data) {
        sql("INSERT INTO FERIADO (FERCODIGO, FERTIPO, FERSITUACAO, FERORIGEM, FERDATAFINAL, FERGOVERNO) "
            "VALUES (:C, 99, '2', '2', :D, :G)",
            {{"C", codigo}, {"D", data}, {"G", governo}});
    };
    fecha(1, 1, QDate(2023, 3, 31));
    fecha(2, 3, QDate(2023, 2, 28));   // another month

    prompt.answer(true);
    bool fechamento = true;
    SimTestaMesEncerrado(db(), p, janela, fechamento);
    // The list holds the governo's number alone, and Yes lowers the flag, clears the month and
    // lets the run go on for conference.
    EXPECT_EQ(textos(), QStringList{"Governo(s):3-Competência Não Encerrada. Gera SIM Apenas para Conferência?"});
    EXPECT_TRUE(prompt.entries()[0].defaultYes);
    EXPECT_FALSE(fechamento);
    EXPECT_EQ(limpezas, 1);
    EXPECT_EQ(desabilitacoes, 1);
    EXPECT_EQ(etapas, QStringList{"Apagado Histórico do Arquivo SIM_BC305"});

    // No stops the run, and limpezas stays at the 1 left by the first call.
    prompt.answer(false);
    bool outro = true;
    EXPECT_PARA(SimTestaMesEncerrado(db(), p, janela, outro));
    EXPECT_EQ(limpezas, 1);

    // Once governo 3 also has a March closing, nothing is asked: the prompt still holds the two
    // earlier questions and the flag keeps its true.
    fecha(3, 3, QDate(2023, 3, 31));
    bool fechado = true;
    SimTestaMesEncerrado(db(), p, janela, fechado);
    EXPECT_TRUE(fechado);
    EXPECT_EQ(prompt.entries().size(), 2u);
}

// The same month, earlier months and another governo's later month all let the run pass. The call
// stops it only after later rows of governo 1 are added.
TEST_F(SimMarcasTeste, LaterCompetenceStopsTheRun)
{
    arquivo("032023");
    arquivo("022023");
    arquivo("122022");
    arquivo("052023", 2);   // another governo
    SimTestaCompetenciasPosteriores(db(), p, janela);
    EXPECT_TRUE(textos().isEmpty());

    // Two later months are present, one as a file and one as a mark. The message names 042023, the
    // nearer one, although it was inserted second, so marks count as generated months too.
    arquivo("052023");
    marca("042023", "S");
    EXPECT_PARA(SimTestaCompetenciasPosteriores(db(), p, janela));
    EXPECT_EQ(textos(), QStringList{"042023 - Gerado SIM de Competencias Posteriores! "});
    EXPECT_EQ(saidas, 1);
}

TEST_F(SimMarcasTeste, DecemberIsNotLaterThanTheNextJanuary)
{
    // Compared as text, "122023" is greater than "012024" and this run would be stopped; with the
    // year first, 202312 comes before 202401.
    arquivo("122023");
    p.competencia = QStringLiteral("012024");
    p.exercicio = 2024;
    SimTestaCompetenciasPosteriores(db(), p, janela);
    EXPECT_TRUE(textos().isEmpty());
}

// Follows one competence through its states: free, in progress, free again, in progress, locked.
// Each step relies on the row left by the one before, so the order of the calls matters.
TEST_F(SimMarcasTeste, MarkInProgressThenLockAndRemove)
{
    SimMarcaEmProcessamento(db(), p, janela);
    EXPECT_EQ(marcas("N"), 1);
    EXPECT_EQ(SimLeMarca(db(), "032023", 1), SimEstadoMarca::EmProcessamento);

    SimRemoveMarcaEmProcessamento(db(), "032023", 1);
    EXPECT_EQ(SimLeMarca(db(), "032023", 1), SimEstadoMarca::Livre);

    SimMarcaEmProcessamento(db(), p, janela);
    prompt.answer(true);
    // Locking replaces the 'N' row by an 'S' row instead of adding to it. The question defaults to
    // No, unlike the one that offers to go on with an interrupted run.
    EXPECT_TRUE(SimBloqueiaCompetencia(db(), p));
    EXPECT_EQ(marcas("N"), 0);
    EXPECT_EQ(marcas("S"), 1);
    ASSERT_EQ(prompt.entries().size(), 1u);
    EXPECT_FALSE(prompt.entries()[0].defaultYes);
    EXPECT_EQ(prompt.entries()[0].text,
              QStringLiteral("Com esta operação o usuário Bloqueará o sistema para novos lançamentos até o mês "
                             "Março de 2023 e o Desbloqueio só será possível através de uma senha de liberação "
                             "fornecida pela Quarvo. Confirma Bloqueio de Lançamentos de Dados até o mês Março de "
                             "2023 ?"));

    // A lock is neither removed as an in-progress mark nor written twice.
    SimRemoveMarcaEmProcessamento(db(), "032023", 1);
    // False means the lock was already there. SimMarcaEmProcessamento, called next, treats the
    // same state as a stop with a message.
    EXPECT_FALSE(SimGravaBloqueio(db(), "032023", 1));
    EXPECT_EQ(marcas("S"), 1);
    EXPECT_PARA(SimMarcaEmProcessamento(db(), p, janela));
    EXPECT_EQ(textos().last(), kBloqueada);
    EXPECT_EQ(marcas("N"), 0);
}

TEST_F(SimMarcasTeste, AGovernoWithoutItsRowIsNeitherMarkedNorLocked)
{
    p.governo = 9;
    EXPECT_THROW(SimMarcaEmProcessamento(db(), p, janela), VarneoError);
    EXPECT_THROW(SimGravaBloqueio(db(), "032023", 9), VarneoError);
    // The count has no filter, so a row of either kind written before the exception would show up
    // here.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS"), 0);
}

// The user has already said Yes when the lock is found. A plain false would look the same as
// answering No, so the run is stopped with the message instead.
TEST_F(SimMarcasTeste, ALockWrittenMeanwhileStopsTheLockInsteadOfReportingIt)
{
    SimMarcaEmProcessamento(db(), p, janela);
    marca("032023", "S");   // another workstation locked the competence
    prompt.answer(true);
    EXPECT_PARA(SimBloqueiaCompetencia(db(), p));
    EXPECT_EQ(textos().last(), kBloqueada);
    EXPECT_EQ(marcas("S"), 1);
}

TEST_F(SimMarcasTeste, NoToTheLockQuestionLeavesTheMark)
{
    SimMarcaEmProcessamento(db(), p, janela);
    prompt.answer(false);
    EXPECT_FALSE(SimBloqueiaCompetencia(db(), p));
    EXPECT_EQ(marcas("N"), 1);
    EXPECT_EQ(marcas("S"), 0);
}

// Two workstations on one database: both pass the lock test, the first marks
// the competence, and the second sees that mark instead of marking it too.
TEST_F(SimMarcasTeste, SecondWorkstationSeesTheFirstOnesMark)
{
    platform::Database segunda(QStringLiteral("segunda_estacao"));
    // Takes the settings of the fixture's connection, so both names lead to the same database and
    // see each other's committed rows.
    segunda.configure(db().settings());

    // Both tests pass because neither writes anything. Passing it therefore reserves nothing, and
    // marking has to look at the state again.
    EXPECT_TRUE(SimTestaBloqueio(db(), p, janela));
    EXPECT_TRUE(SimTestaBloqueio(segunda, p, janela));
    SimMarcaEmProcessamento(db(), p, janela);

    prompt.answer(false);
    EXPECT_PARA(SimMarcaEmProcessamento(segunda, p, janela));
    EXPECT_EQ(textos(), QStringList{kEmProcessamento});
    EXPECT_EQ(marcas("N"), 1);

    // Taking it over replaces the first one's mark by one mark of its own.
    prompt.answer(true);
    SimMarcaEmProcessamento(segunda, p, janela);
    EXPECT_EQ(limpezas, 1);
    EXPECT_EQ(marcas("N"), 1);

    // The first one locks; the second cannot mark a locked competence.
    EXPECT_TRUE(SimGravaBloqueio(db(), "032023", 1));
    // Even with the last argument true, a lock is not overwritten: the state comes back as
    // Bloqueada and no 'N' row is added.
    EXPECT_EQ(SimGravaMarcaEmProcessamento(segunda, "032023", 1, true), SimEstadoMarca::Bloqueada);
    EXPECT_EQ(marcas("S"), 1);
    EXPECT_EQ(marcas("N"), 0);
}

// The same at the same moment: two attachments marking from two threads.
// Whatever the interleaving, exactly one marks each competence.
TEST_F(SimMarcasTeste, SimultaneousMarksFromTwoConnectionsMarkOnce)
{
    const platform::ConnectionSettings configuracao = db().settings();
    // A trivial query on each connection before the first round keeps the time taken to connect
    // out of the race. RDB$DATABASE is Firebird's one-row system table.
    db().scalar("SELECT 1 FROM RDB$DATABASE");
    constexpr int rodadas = 12;
    std::barrier inicio(2);
    std::atomic<int> marcadasNaSegunda{0};
    int marcadasNaPrimeira = 0;

    std::thread outra([&] {
        platform::Database segunda(QStringLiteral("estacao_paralela"));
        segunda.configure(configuracao);
        segunda.scalar("SELECT 1 FROM RDB$DATABASE");
        for (int i = 1; i <= rodadas; ++i) {
            // Pads the month to two digits, so round 1 gives "012023" and round 12 gives "122023".
            // Each round has a fresh competence, and 12 is the most that still yields real months.
            const QString competencia = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')) + "2023";
            inicio.arrive_and_wait();
            // Livre is the state found before marking, so getting it back means this caller wrote
            // the mark.
            if (SimGravaMarcaEmProcessamento(segunda, competencia, 1) == SimEstadoMarca::Livre)
                ++marcadasNaSegunda;
            // The second wait of a round holds both threads until both calls have returned. The
            // main thread then counts while the other one can't start the next round.
            inicio.arrive_and_wait();
        }
    });
    for (int i = 1; i <= rodadas; ++i) {
        const QString competencia = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')) + "2023";
        inicio.arrive_and_wait();
        if (SimGravaMarcaEmProcessamento(db(), competencia, 1) == SimEstadoMarca::Livre)
            ++marcadasNaPrimeira;
        inicio.arrive_and_wait();
        EXPECT_EQ(marcas("N", competencia), 1) << competencia.toStdString();
    }
    outra.join();
    // Each side may win any number of rounds, so only the sum is fixed: 12 rounds, 12 marks.
    EXPECT_EQ(marcadasNaPrimeira + marcadasNaSegunda, rodadas);
}

// Eight workstations mark the same competence at the same moment: each waits
// for the one holding the governo, retries after its conflict and learns the
// competence's state; exactly one marks it and none ends with a database error.
TEST_F(SimMarcasTeste, EightWorkstationsAtOnceAllLearnTheState)
{
    const platform::ConnectionSettings configuracao = db().settings();
    constexpr int estacoes = 8;
    constexpr int rodadas = 3;
    std::barrier inicio(estacoes);
    std::atomic<int> marcadas[rodadas] = {};
    std::atomic<int> falhas{0};
    std::vector<std::thread> threads;
    for (int e = 0; e < estacoes; ++e) {
        // The number e is captured by value because the loop changes it while threads start. The
        // rest is captured by reference and outlives the threads, which are joined before the
        // counters are read.
        threads.emplace_back([&, e] {
            platform::Database estacao(QStringLiteral("estacao_%1").arg(e));
            estacao.configure(configuracao);
            estacao.scalar("SELECT 1 FROM RDB$DATABASE");
            for (int r = 0; r < rodadas; ++r) {
                const QString competencia = QStringLiteral("%1").arg(r + 1, 2, 10, QLatin1Char('0')) + "2023";
                // One wait per round is enough here, since the marks are counted after the joins
                // and each round has its own competence.
                inicio.arrive_and_wait();
                // The error is caught inside the loop so that a station which fails still arrives
                // at the next round. Otherwise the other seven would wait for it at the barrier.
                try {
                    if (SimGravaMarcaEmProcessamento(estacao, competencia, 1) == SimEstadoMarca::Livre)
                        ++marcadas[r];
                } catch (const DatabaseError &) {
                    ++falhas;
                }
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(falhas.load(), 0);
    for (int r = 0; r < rodadas; ++r) {
        const QString competencia = QStringLiteral("%1").arg(r + 1, 2, 10, QLatin1Char('0')) + "2023";
        EXPECT_EQ(marcadas[r].load(), 1) << r;
        EXPECT_EQ(marcas("N", competencia), 1) << r;
    }
}

// A run that takes the competence over names itself in the mark at once: the
// run that held it fails its next check (even inside a transaction begun
// before the takeover) and cannot lock, while the new holder marks and locks
// without being asked again.
TEST_F(SimMarcasTeste, ATakeoverLeavesTheFormerHolderUnableToCommitOrLock)
{
    // Counts the in-progress mark by its holder: NOME carries the dono of the run, which marcas
    // does not take.
    auto comMarca = [this](const QString &dono) {
        return conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE CODARQ = '000' AND MESANO = '032023' AND ORDEM = 'N' "
                     "AND GOVERNO = 1 AND NOME = :D",
                     {{"D", dono}});
    };
    // The two runs share competence and governo and differ only in dono, so whatever tells them
    // apart must come from the mark.
    SimParametrosGeracao primeira = p;
    primeira.dono = QStringLiteral("estacao-A");
    SimParametrosGeracao segunda = p;
    segunda.dono = QStringLiteral("estacao-B");
    platform::Database outra(QStringLiteral("estacao_b"));
    outra.configure(db().settings());

    SimMarcaEmProcessamento(db(), primeira, janela);
    EXPECT_EQ(comMarca("estacao-A"), 1);
    EXPECT_NO_THROW(SimConfereDonoDaMarca(db(), "032023", 1, "estacao-A"));

    // The first run is inside a writer when the second one answers Yes.
    platform::Transaction escritor(db());
    db().exec("INSERT INTO SIM_NE601 (NE_SUB_ELEMENTO, NE_COMPETENCIA, GOVERNO) VALUES ('1', '032023', 1)");
    prompt.answer(true);
    // The takeover has to commit while the first run's transaction is still open, and the check
    // that follows must see the new holder from inside that older transaction.
    EXPECT_TRUE(SimTestaBloqueio(outra, segunda, janela));
    EXPECT_THROW(SimConfereDonoDaMarca(db(), "032023", 1, "estacao-A"), MarcaAssumidaSim);
    // Drops the SIM_NE601 row written by the run that lost its mark; the count of 0 at the end of
    // the test confirms it.
    escritor.rollback();
    EXPECT_EQ(comMarca("estacao-B"), 1);
    EXPECT_THROW(SimConfereDonoDaMarca(db(), "032023", 1, "estacao-A"), MarcaAssumidaSim);
    // Giving a dono makes the lock conditional on still holding the mark. It throws rather than
    // returning false, which would mean already locked.
    EXPECT_THROW(SimGravaBloqueio(db(), "032023", 1, "estacao-A"), MarcaAssumidaSim);

    // The new holder's own mark asks nothing more.
    SimMarcaEmProcessamento(outra, segunda, janela);
    EXPECT_EQ(textos(), QStringList{kEmProcessamento});
    EXPECT_NO_THROW(SimConfereDonoDaMarca(outra, "032023", 1, "estacao-B"));
    EXPECT_TRUE(SimGravaBloqueio(outra, "032023", 1, "estacao-B"));
    EXPECT_EQ(marcas("S"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE CODARQ = '000' AND ORDEM = 'N'"), 0);
    // A check after the lock finds no mark of its own either.
    EXPECT_THROW(SimConfereDonoDaMarca(outra, "032023", 1, "estacao-B"), MarcaAssumidaSim);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_NE601"), 0);
}

// After the takeover the month's clearing runs in one transaction under the
// governo's lock with the mark written again: the clearing (which takes the
// mark with the history, as the run's does) leaves the competence marked by
// the new holder, never free for a third workstation, and a conflict with the
// writes of the run taken over starts it again instead of ending the run with
// the engine's text.
TEST_F(SimMarcasTeste, ATakeoverClearsTheMonthUnderTheLockAndLeavesItMarkedByTheNewHolder)
{
    SimParametrosGeracao primeira = p;
    primeira.dono = QStringLiteral("estacao-A");
    SimParametrosGeracao segunda = p;
    segunda.dono = QStringLiteral("estacao-B");
    platform::Database outra(QStringLiteral("estacao_b"));
    outra.configure(db().settings());
    platform::Database terceira(QStringLiteral("estacao_c"));
    terceira.configure(db().settings());
    SimMarcaEmProcessamento(db(), primeira, janela);
    sql("INSERT INTO SIM_BD302 (BD_COMPETENCIA, GOVERNO) VALUES ('032023', 1)");

    int tentativas = 0;
    QStringList vistos;
    // Stands in for the run's clearing and works through outra, because it has to belong to the
    // transaction opened there. The two counters and vistos live outside the database, so they
    // survive a rollback and record each attempt.
    janela.limpaCompetencia = [&] {
        ++limpezas;
        vistos << (outra.inTransaction() ? QStringLiteral("em transação") : QStringLiteral("fora"));
        outra.exec("DELETE FROM SIM_BD302 WHERE BD_COMPETENCIA = '032023' AND GOVERNO = 1");
        outra.exec("DELETE FROM SIM_ARQUIVOS WHERE MESANO = '032023' AND CODARQ = '000' AND GOVERNO = 1");
        // The first attempt fails after both deletes, so it has to be undone and run again as a
        // whole. The second attempt succeeds, which gives two entries in vistos.
        if (++tentativas == 1)
            throw DatabaseError(QStringLiteral("deadlock\nupdate conflicts with concurrent update"),
                                DatabaseError::Refusal::Deadlock);
    };
    prompt.answer(true);
    EXPECT_TRUE(SimTestaBloqueio(outra, segunda, janela));
    EXPECT_EQ(vistos, (QStringList{"em transação", "em transação"}));
    EXPECT_EQ(textos(), QStringList{kEmProcessamento});   // asked once, whatever the retries
    // Seen from a third workstation: in progress, held by the second run, the history gone.
    EXPECT_EQ(SimLeMarca(terceira, "032023", 1), SimEstadoMarca::EmProcessamento);
    // With the fourth argument false, a third station merely learns the state; the next check
    // shows that estacao-B still holds the mark.
    EXPECT_EQ(SimGravaMarcaEmProcessamento(terceira, "032023", 1, false, QStringLiteral("estacao-C")),
              SimEstadoMarca::EmProcessamento);
    EXPECT_NO_THROW(SimConfereDonoDaMarca(terceira, "032023", 1, "estacao-B"));
    EXPECT_THROW(SimConfereDonoDaMarca(terceira, "032023", 1, "estacao-A"), MarcaAssumidaSim);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_BD302"), 0);
    // Counts marks whatever their ORDEM or holder: one row means the old mark is gone and the
    // retry did not write a second.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE CODARQ = '000'"), 1);
}
