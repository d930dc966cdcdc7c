/*
 * Runs ApagaCompetenciaSim against a temporary database and checks which rows of a competence go,
 * which questions and refusals appear and in what order. The fixture prepares a context in the
 * per-governo mode, its helpers stage rows, and executa() makes the call through
 * platform::runHandler, so a run that was refused or failed is seen as false. ScriptedPrompt
 * supplies the answers and records the texts; one declared inside a test takes over from the
 * fixture's while it lives. What is left is read back with restam(), as sorted
 * "competence/governo" texts.
 */
#include "sim/history/ApagaCompetenciaSim.h"

#include "platform/Database.h"
#include "platform/Handler.h"
#include "sim/core/SimContexto.h"
#include "TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;

namespace {

// The leading blank belongs to the text, which the tests compare whole. The message is recorded as
// an entry but uses up no scripted answer.
const QString Aviso = QStringLiteral(" Existe SIM de Competencias Posteriores!!!");
// The question that follows Aviso. Its default is No, and it does use up an answer.
const QString Posteriores = QStringLiteral("Existe SIM de Competencias Posteriores! Exclui a partir desta Competência?");
// Asked in the per-governo mode; the older-window test expects no such question there.
const QString Geral = QStringLiteral("Todos os arquivos da competência serão apagados, inclusive os arquivos "
                                     "importados(.CPF,.PAT,.LCO). Continua?");
// Shown as the last text of a completed run, so its absence tells a test that the deletion did not
// go through.
const QString Fim = QStringLiteral("Todo Histórico desta competência foi excluído");

class ApagaCompetencia : public ::testing::Test {
protected:
    ApagaCompetencia()
    {
        ctx.PorGoverno = true;
        ctx.GovernoAtual = 1;
        // Month first, then year: "032023" is March 2023.
        ctx.Competencia = QStringLiteral("032023");
        ctx.Exercicio = 2023;
        ctx.CodigoMunicipio = QStringLiteral("057");
        ctx.PastaSaida = t.folder() + QStringLiteral("/saida");
        QDir().mkpath(ctx.PastaSaida);
        // The lambda reads direito at the time of the call, so a test can withdraw the right after
        // construction. It grants this one key; a request for another right is refused.
        ctx.acesso.temDireito = [this](const QString &d) { return direito && d == DireitoSimApagaCompetencia; };
        ctx.acesso.registraLog = [this](const QString &acao, const QString &) { log << acao; };
    }

    // Imported patrimony and payroll rows of the months for each governo (null for none).
    void importados(const QStringList &meses, const QList<QVariant> &governos)
    {
        // Numbers the rows so that the register number and the issue date differ between them:
        // five months for three governos give 1 to 15. It starts again at 1 in the next call, so
        // the tests call importados() again once the earlier rows are gone.
        int n = 0;
        for (const QString &m : meses)
            for (const QVariant &g : governos) {
                ++n;
                t.db().exec(QStringLiteral("INSERT INTO SIM_BO981 (BO_REG_TOMBO, BO_DATA_DISPONIBIL, BO_CODIGO_ORGAO, "
                                           "BO_CODIGO_UNIDADE, BO_COMPETENCIA, GOVERNO) VALUES (:T, 1, '01', '01', :C, :G)"),
                            {{QStringLiteral("T"), QString::number(n)}, {QStringLiteral("C"), m}, {QStringLiteral("G"), g}});
                // Same month and governo as the SIM_BO981 row just inserted, so both tables can be
                // compared with one expected list. FP_COMPETENCIA carries the month under test;
                // FP_COMPETENCIA_FOLHA is a fixed 1.
                t.db().exec(QStringLiteral("INSERT INTO SIM_FP958 (FP_CODIGO_ORGAO, FP_CODIGO_UNIDADE, FP_TIPO_FOLHA, "
                                           "FP_DATA_EMISSAO, FP_COMPETENCIA_FOLHA, FP_COMPETENCIA, GOVERNO) VALUES "
                                           "('01', '01', '1', :N, 1, :C, :G)"),
                            {{QStringLiteral("N"), n}, {QStringLiteral("C"), m}, {QStringLiteral("G"), g}});
            }
    }
    // Staged by the tests that expect the question about later months, in a month after the one
    // being deleted.
    void balanceteDe(const QString &mes, const QVariant &governo)
    {
        t.db().exec(QStringLiteral("INSERT INTO SIM_BD302 (BD_COMPETENCIA, GOVERNO) VALUES (:C, :G)"),
                    {{QStringLiteral("C"), mes}, {QStringLiteral("G"), governo}});
    }
    // A row with codarq "000" and ordem "S" is the lock of the month in these tests; other codes
    // are plain register rows.
    void registro(const QString &mesano, const char *codarq, const char *ordem, const QVariant &governo)
    {
        t.db().exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, GOVERNO) VALUES (:M, :C, :O, :G)"),
                    {{QStringLiteral("M"), mesano},
                     {QStringLiteral("C"), QString::fromLatin1(codarq)},
                     {QStringLiteral("O"), QString::fromLatin1(ordem)},
                     {QStringLiteral("G"), governo}});
    }
    // competence/governo of the rows left, sorted.
    QStringList restam(const QString &tabela, const QString &coluna)
    {
        // The competence sorts as text, month first, so 012024 comes before 022023, and a null
        // governo comes before the numbered ones. The column is pasted into the statement, which
        // lets a caller pass an expression too.
        auto q = t.db().query(QStringLiteral("SELECT %1 AS C, GOVERNO FROM %2 ORDER BY 1, 2").arg(coluna, tabela));
        q.exec();
        QStringList r;
        while (q.next())
            r << q.text("C") + u'/' + (q.isNull("GOVERNO") ? QStringLiteral("-") : q.text("GOVERNO"));
        return r;
    }
    // True also when the user answers No or lacks the right: those runs end early without an
    // error. False stands for a refusal or a database error.
    bool executa()
    {
        return platform::runHandler([this] { ApagaCompetenciaSim(ctx, t.db(), [this] { ++focos; }); });
    }

    TempDatabase t;
    SimContexto ctx;
    ScriptedPrompt prompt;
    bool direito = true;
    int focos = 0;
    QStringList log;
};

// A null that still has the type int, so it is bound as NULL in an integer column.
const QVariant SemGoverno = QVariant(QMetaType(QMetaType::Int));

}

TEST_F(ApagaCompetencia, WithoutAMonthOrInBudgetModeNothingHappens)
{
    importados({QStringLiteral("032023")}, {1});
    struct Caso {
        // The mode decides the texts: per governo, an empty competence and month 00 get different
        // messages; in the other mode both get the same one.
        bool porGoverno;
        const char *competencia;
        const char *texto;
    };
    for (const Caso c : {Caso{true, "", "Informe a competência"}, Caso{true, "002023", "Escolha a Competência"},
                         Caso{false, "", "Escolha o Mês de Geração"}, Caso{false, "002022", "Escolha o Mês de Geração"}}) {
        SCOPED_TRACE(c.texto);
        // A new prompt for each case, so its texts hold this case's message alone.
        ScriptedPrompt p;
        focos = 0;
        ctx.PorGoverno = c.porGoverno;
        ctx.Competencia = QString::fromLatin1(c.competencia);
        EXPECT_FALSE(executa());
        EXPECT_EQ(p.texts(), QStringList{QString::fromUtf8(c.texto)});
        // Each refusal calls the focus callback exactly once, which is why the counter is reset in
        // every round.
        EXPECT_EQ(focos, 1);
    }
    EXPECT_EQ(restam(QStringLiteral("SIM_BO981"), QStringLiteral("BO_COMPETENCIA")), QStringList{"032023/1"});
}

TEST_F(ApagaCompetencia, TheGovernosLockRefusesAnotherGovernosDoesNot)
{
    importados({QStringLiteral("032023")}, {1});
    // Governo 2's lock on the same month, while the context works for governo 1.
    registro(QStringLiteral("032023"), "000", "S", 2);
    prompt.answer(true);
    EXPECT_TRUE(executa());
    EXPECT_EQ(prompt.texts(), (QStringList{Geral, Fim}));
    EXPECT_TRUE(restam(QStringLiteral("SIM_BO981"), QStringLiteral("BO_COMPETENCIA")).isEmpty());

    // Staged again because the run above deleted the first rows.
    importados({QStringLiteral("032023")}, {1});
    // The governo's own lock refuses, and so does a lock row without a governo.
    for (const QVariant &g : {QVariant(1), SemGoverno}) {
        ScriptedPrompt p;
        t.db().exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS"));
        registro(QStringLiteral("032023"), "000", "S", g);
        EXPECT_FALSE(executa());
        // The refusal comes before the general question: no answer was scripted and no other text
        // is recorded.
        EXPECT_EQ(p.texts(), QStringList{QStringLiteral("Arquivos do SIM Já Gerados e o Sistema encontra-se bloqueado "
                                                        "para competência selecionada. Operação rejeitada")});
        EXPECT_EQ(restam(QStringLiteral("SIM_BO981"), QStringLiteral("BO_COMPETENCIA")), QStringList{"032023/1"});
    }
}

TEST_F(ApagaCompetencia, LaterMonthsAskFirstThenTheGovernosImportedRowsGoFromTheMonthOn)
{
    // The months cross the year end on purpose: 012024 is later than 032023 although its text
    // sorts before it, so a plain text comparison would leave that month out.
    const QStringList meses{QStringLiteral("022023"), QStringLiteral("032023"), QStringLiteral("042023"),
                            QStringLiteral("122023"), QStringLiteral("012024")};
    importados(meses, {1, 2, SemGoverno});
    balanceteDe(QStringLiteral("042023"), 1);
    registro(QStringLiteral("032023"), "601", "1", 1);
    registro(QStringLiteral("032023"), "601", "1", 2);

    // The general question and then No to the later months: nothing goes.
    prompt.answer(true);
    // The second answer meets the question on later months, because Aviso in between takes none:
    // three entries, two answers.
    prompt.answer(false);
    EXPECT_TRUE(executa());
    ASSERT_EQ(prompt.entries().size(), 3u);
    EXPECT_EQ(prompt.entries()[0].caption, QStringLiteral("Confirmação"));
    EXPECT_TRUE(prompt.entries()[0].defaultYes);
    EXPECT_EQ(prompt.entries()[1].text, Aviso);
    EXPECT_EQ(prompt.entries()[2].text, Posteriores);
    EXPECT_FALSE(prompt.entries()[2].defaultYes);
    // Five months for three governos: 15 rows, none of them gone after the No.
    EXPECT_EQ(restam(QStringLiteral("SIM_FP958"), QStringLiteral("FP_COMPETENCIA")).size(), 15);

    ScriptedPrompt sim;
    sim.answer(true);
    sim.answer(true);
    EXPECT_TRUE(executa());
    EXPECT_EQ(sim.texts().last(), Fim);
    // From March 2023 on, the rows of governo 1 and those without a governo go: four months times
    // two, 8 of the 15, which leaves these 7. Governo 2 keeps its rows, and February keeps all
    // three.
    const QStringList ficam{"012024/2", "022023/-", "022023/1", "022023/2", "032023/2",
                            "042023/2", "122023/2"};
    EXPECT_EQ(restam(QStringLiteral("SIM_FP958"), QStringLiteral("FP_COMPETENCIA")), ficam);
    EXPECT_EQ(restam(QStringLiteral("SIM_BO981"), QStringLiteral("BO_COMPETENCIA")), ficam);
    EXPECT_EQ(restam(QStringLiteral("SIM_ARQUIVOS"), QStringLiteral("MESANO")), QStringList{"032023/2"});
    // One entry after two runs: the run that was answered No logs nothing.
    EXPECT_EQ(log, QStringList{QStringLiteral("Apagou a competência do SIM")});

    // December with no later balance: only the general question.
    ScriptedPrompt dezembro;
    dezembro.answer(true);
    // The balance staged for 042023 lies before December, so it does not raise the question on
    // later months.
    ctx.Competencia = QStringLiteral("122023");
    EXPECT_TRUE(executa());
    EXPECT_EQ(dezembro.texts(), (QStringList{Geral, Fim}));
}

TEST_F(ApagaCompetencia, AMissingTableIsPassedOverAnyOtherErrorUndoesEverything)
{
    importados({QStringLiteral("032023")}, {1});
    // The constraint has to go first, or the table dropped next could not be removed.
    t.db().exec(QStringLiteral("ALTER TABLE SIM_CR956 DROP CONSTRAINT FK_SIM_CR956_2"));
    t.db().exec(QStringLiteral("DROP TABLE SIM_IR954"));
    prompt.answer(true);
    EXPECT_TRUE(executa());
    EXPECT_EQ(prompt.texts().last(), Fim);

    importados({QStringLiteral("042023")}, {1});
    ctx.Competencia = QStringLiteral("042023");
    // A trigger that refuses deletes on SIM_FP958 stands for a database error other than a missing
    // table. It fires per row, so the payroll row staged above is needed.
    t.db().exec(QStringLiteral("CREATE EXCEPTION E_GUARDA 'guardada'"));
    t.db().exec(QStringLiteral("CREATE TRIGGER T_GUARDA FOR SIM_FP958 BEFORE DELETE AS BEGIN EXCEPTION E_GUARDA; END"));
    ScriptedPrompt erro;
    erro.answer(true);
    EXPECT_FALSE(executa());
    EXPECT_FALSE(erro.texts().contains(Fim));
    // The patrimony rows deleted before the refusal are back.
    EXPECT_EQ(restam(QStringLiteral("SIM_BO981"), QStringLiteral("BO_COMPETENCIA")), QStringList{"042023/1"});

    // Without the right nothing is asked or deleted.
    ScriptedPrompt semDireito;
    // The trigger is still in place, so a delete attempted without the right would also turn the
    // result to false.
    direito = false;
    EXPECT_TRUE(executa());
    EXPECT_TRUE(semDireito.entries().empty());
    EXPECT_EQ(restam(QStringLiteral("SIM_FP958"), QStringLiteral("FP_COMPETENCIA")), QStringList{"042023/1"});
}

TEST_F(ApagaCompetencia, OlderWindowLocksAndLaterRegisterRows)
{
    ctx.PorGoverno = false;
    ctx.Exercicio = 2021;
    ctx.Competencia = QStringLiteral("032021");
    const QString bloqueio =
        QStringLiteral("Arquivos do SIM Já Gerados e o Sistema encontra-se bloqueado para modificação no SIM");
    // Up to 2021 the month's first type-99 FERIADO row decides by its
    // situation, whatever its text; the in-progress mark refuses too.
    struct Caso {
        const char *linha;
        const char *origem;
        const char *descricao;
        const char *situacao;
        bool recusa;
    };
    // The second and third cases differ in the situation alone: 1 lets the run go on, 2 refuses.
    // The fourth has situation 1 and is refused for its text.
    const Caso casos[] = {
        {"closed month", "2", "Fechamento do mes", "2", true},
        {"generated mark, situation 1", "1", "Sim para esta data já Gerado", "1", false},
        {"generated mark, situation 2", "1", "Sim para esta data já Gerado", "2", true},
        {"in-progress mark", "1", "Sim Em Processamento", "1", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.linha);
        ScriptedPrompt p;
        t.db().exec(QStringLiteral("DELETE FROM FERIADO"));
        t.db().exec(QStringLiteral("INSERT INTO FERIADO (FERCODIGO, FERDATAFINAL, FERTIPO, FERORIGEM, FERDESCRICAO, "
                                   "FERSITUACAO) VALUES (1, '2021-03-31', 99, :O, :D, :S)"),
                    {{QStringLiteral("O"), QString::fromLatin1(c.origem)},
                     {QStringLiteral("D"), QString::fromUtf8(c.descricao)},
                     {QStringLiteral("S"), QString::fromLatin1(c.situacao)}});
        importados({QStringLiteral("032021")}, {1});
        EXPECT_EQ(executa(), !c.recusa);
        // A run that goes on asks nothing here: no general question and no later month, just the
        // closing message.
        EXPECT_EQ(p.texts(), c.recusa ? QStringList{bloqueio} : QStringList{Fim});
        EXPECT_EQ(restam(QStringLiteral("SIM_BO981"), QStringLiteral("BO_COMPETENCIA")).size(), c.recusa ? 1 : 0);
        // A refused case leaves its rows behind; they are cleared because importados() would
        // repeat the same numbers in the next round.
        t.db().exec(QStringLiteral("DELETE FROM SIM_BO981"));
        t.db().exec(QStringLiteral("DELETE FROM SIM_FP958"));
    }

    // From 2022 the lock row of any governo; the register rows of the month and
    // the later ones go, a later month's lock row and the annual rows stay.
    ctx.Exercicio = 2022;
    ctx.Competencia = QStringLiteral("052022");
    // The lock belongs to governo 2 and still refuses, since this mode does not look at a single
    // governo.
    registro(QStringLiteral("052022"), "000", "S", 2);
    ScriptedPrompt travado;
    EXPECT_FALSE(executa());
    EXPECT_EQ(travado.texts(), QStringList{bloqueio});
    t.db().exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS"));
    for (const char *m : {"042022", "052022", "062022", "012023"})
        registro(QString::fromLatin1(m), "601", "1", SemGoverno);
    registro(QStringLiteral("062022"), "000", "S", SemGoverno);
    // Two spellings of an annual row, month 00 with the year and the year followed by 00. Read as
    // text, "202200" would count as later than "052022", yet it has to stay.
    registro(QStringLiteral("002022"), "200", "1", SemGoverno);
    registro(QStringLiteral("202200"), "200", "1", SemGoverno);
    balanceteDe(QStringLiteral("062022"), 2);
    ScriptedPrompt posterior;
    // A single answer is enough: this mode goes straight to the question on later months.
    posterior.answer(true);
    EXPECT_TRUE(executa());
    EXPECT_EQ(posterior.texts(), (QStringList{Aviso, Posteriores, Fim}));
    // Passes an expression as the column, so each text shows month and code. Of the four 601 rows
    // the one of 042022 is left; 052022, 062022 and 012023 are gone.
    EXPECT_EQ(restam(QStringLiteral("SIM_ARQUIVOS"), QStringLiteral("MESANO || '-' || CODARQ")),
              (QStringList{"002022-200/-", "042022-601/-", "062022-000/-", "202200-200/-"}));
}
