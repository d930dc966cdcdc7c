/*
 * Runs the history import against temporary databases and checks what it writes, what it refuses
 * and what it tells the user. The fixture holds a target of exercise 2024, a source of 2023 and a
 * copy of the routine table whose bodies only record their names. A test adjusts the context, the
 * rows or one routine, calls importa, and then reads the recorded names, the captured prompts and
 * the target's tables. The last tests follow source rows with no nature or date into the final
 * message, the conference reports and a window opened later.
 */
#include "histimport/ImportaDados.h"
#include "histimport/ConferenciaHistorico.h"
#include "histimport/uImportaDados.h"
#include "histimport/uMascaras.h"

#include "TestSupport.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"

#include <QDate>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace histimport;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;

namespace {

// The closing message of a run that went through. Source rows that could not be placed are
// appended to this text, so an exact comparison with it also shows that none were listed.
const QString Sucesso = QStringLiteral("A importação dos históricos foi realizada com sucesso");

// Adds entity 1 with type 1. City and exercise are parameters because the import compares both
// between source and target before it lets a run start.
void entidade(platform::Database &db, const QString &cidade, int exercicio)
{
    db.exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTEXERCICIO, ENTTIPO) "
                           "VALUES (1, :NOME, :CIDADE, :EXERCICIO, 1)"),
            {{QStringLiteral("NOME"), QStringLiteral("PREFEITURA MUNICIPAL DE SÃO JOÃO")},
             {QStringLiteral("CIDADE"), cidade},
             {QStringLiteral("EXERCICIO"), exercicio}});
}

int conta(platform::Database &db, const QString &sql)
{
    return db.scalar(sql).toInt();
}

// The target of exercise 2024 and the source of 2023 of one municipality;
// each routine of the table records its name instead of importing.
class Importacao : public testing::Test {
protected:
    // The entities must be in place before LeContextoPrincipal, which reads the target's city and
    // exercise from them. Names and choices come from the real routine table, so the tests
    // exercise its actual order and selection while only the bodies are replaced.
    void SetUp() override
    {
        entidade(destino.db(), QStringLiteral("São João do Açude"), 2024);
        entidade(fonte.db(), QStringLiteral("São João do Açude"), 2023);
        principal = LeContextoPrincipal(destino.db());
        for (const RotinaImportacao &r : RotinasImportacao())
            rotinas.push_back({r.nome, r.escolhas, [this, nome = r.nome](ContextoImportacao &) {
                                   // Only reached when the run really calls the routine, so
                                   // chamadas shows the selection, the order and the point at
                                   // which a run stopped.
                                   chamadas.push_back(nome);
                               }});
    }

    // A context that passes the checks as it stands: exercise 2023 matches the source's entity and
    // differs from the target's 2024. The empty third value means no unit filter; tests that need
    // one set c.unidade afterwards.
    ContextoImportacao contexto(const QString &escolha)
    {
        return ContextoImportacao{QStringLiteral("2023"), fonte.path(), QString(), escolha, principal,
                                  destino.db(), origem, nullptr};
    }

    // One run; true when it went to its end.
    bool importa(ContextoImportacao c) { return platform::runHandler([&] { Importar(c, rotinas); }); }
    // Covers the common case where only the choice matters. Both overloads work on a copy of the
    // context, so whatever the run stores in it is gone when they return.
    bool importa(const QString &escolha) { return importa(contexto(escolha)); }

    // Puts one row of the given exercise into each of the three history tables, so a count of 1
    // later means untouched and 0 means deleted. The natures go in with UPDATE OR INSERT, which
    // does not depend on whether they are already there.
    void historico(const QString &exercicio)
    {
        // The natures the history's codes name.
        destino.db().exec(QStringLiteral("UPDATE OR INSERT INTO NATUREZARECEITA (NATCOD) VALUES ('111250010000') "
                                         "MATCHING (NATCOD)"));
        destino.db().exec(QStringLiteral("UPDATE OR INSERT INTO NATUREZADESPESA (NATCOD) VALUES ('31901100') "
                                         "MATCHING (NATCOD)"));
        destino.db().exec(QStringLiteral("INSERT INTO HISTORICO_RECEITA (HISRECCOD, HISRECEXERCICIO, "
                                         "HISRECCODRECEITA, HISRECMES01) VALUES (1, :E, '111250010000', 10)"),
                          {{QStringLiteral("E"), exercicio}});
        destino.db().exec(QStringLiteral("INSERT INTO HISTORICO_DESPESA (HISDESPCOD, HISDESPEXERCICIO, "
                                         "HISDESPCODDOT, HISTIPO) VALUES (1, :E, '31901100', 1)"),
                          {{QStringLiteral("E"), exercicio}});
        destino.db().exec(QStringLiteral("INSERT INTO HISTORICO_EMPENHO (HISDESPCOD, HISDESPEXERCICIO, "
                                         "HISDESPCODDOT, HISTIPO) VALUES (1, :E, '31901100', '00')"),
                          {{QStringLiteral("E"), exercicio}});
    }

    // Table and column names are put into the text because SQL parameters can only stand for
    // values; the exercise itself is bound.
    int linhas(const QString &tabela, const QString &coluna, const QString &exercicio)
    {
        return destino.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :E").arg(tabela, coluna),
                    {{QStringLiteral("E"), exercicio}})
            .toInt();
    }

    // Counts lock rows in either state: a released one (FERSITUACAO '1') counts as much as an
    // active one ('2').
    int travas() { return conta(destino.db(), QStringLiteral("SELECT COUNT(*) FROM FERIADO WHERE FERTIPO = 7")); }

    // Collects the prompts of the whole test, across several runs. A test that wants the messages
    // of one run alone declares a further ScriptedPrompt just before it.
    ScriptedPrompt avisos;
    TempDatabase destino;
    TempDatabase fonte;
    // Handed over without a path; the run connects it to the context's caminho. Declared after
    // fonte, it is destroyed before it, so the connection goes before the database it points at.
    platform::Database origem{QStringLiteral("origemTeste")};
    ContextoPrincipal principal;
    // Tests swap executa by index, so those indexes follow the order of RotinasImportacao(). A
    // null executa stands for a routine that is not available.
    std::vector<RotinaImportacao> rotinas;
    QStringList chamadas;
};

// Names from index de up to but not including ate: nomes(0, 3) gives the routines at 0, 1 and 2,
// which is what a run records when the one at index 3 fails.
QStringList nomes(int de, int ate)
{
    QStringList n;
    for (int i = de; i < ate; ++i)
        n << RotinasImportacao()[static_cast<size_t>(i)].nome;
    return n;
}

}

// Digits fill the mask from the left. With 319011 the last two places stay blank, giving
// "3.1.90.11.  "; with 3190110099 the two digits beyond the mask are appended after its last
// place, giving "3.1.90.11.0099"; an empty code leaves just the dots between blanks.
TEST(FormataConta, PutsTheCodeIntoTheMasksDigitPlaces)
{
    struct Caso {
        const char *codigo;
        const QString &mascara;
        const char *esperado;
    } casos[] = {
        {"411250010000", MascaraReceita, "4112.50.01.00.00"},
        {"31901100", MascaraDespesa, "3.1.90.11.00"},
        {"319011", MascaraDespesa, "3.1.90.11.  "},
        {"3190110099", MascaraDespesa, "3.1.90.11.0099"},
        {"", MascaraDespesa, " . .  .  .  "},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FormataConta(QString::fromUtf8(c.codigo), c.mascara), QString::fromUtf8(c.esperado)) << c.codigo;
}

// The dot and the unfilled places drop out. An untouched mask gives an empty value, which means no
// filter, while "01.2_" gives the three digits 012, which the import refuses as an incomplete
// unit.
TEST(ValorDaUnidade, KeepsTheDigitsOfTheMask)
{
    EXPECT_EQ(ValorDaUnidade(QStringLiteral("01.02")), QStringLiteral("0102"));
    EXPECT_EQ(ValorDaUnidade(QStringLiteral("__.__")), QString());
    EXPECT_EQ(ValorDaUnidade(QStringLiteral("01.2_")), QStringLiteral("012"));
}

// Entity 2 is inserted before entity 1, yet entity 1 must be read, so the order of insertion does
// not decide which one counts as first.
TEST(LeContextoPrincipal, ReadsTheFirstEntityAndTheConnectionsUser)
{
    TempDatabase banco;
    banco.db().exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTEXERCICIO, ENTTIPO) "
                                   "VALUES (2, 'CÂMARA', 'Outra', 2020, 2)"));
    entidade(banco.db(), QStringLiteral("São João do Açude"), 2024);
    const ContextoPrincipal c = LeContextoPrincipal(banco.db());
    EXPECT_EQ(c.ExercicioEntidade, 2024);
    EXPECT_EQ(c.CidadeEntidade, QStringLiteral("São João do Açude"));
    EXPECT_EQ(c.NomeEntidade, QStringLiteral("PREFEITURA MUNICIPAL DE SÃO JOÃO"));
    EXPECT_EQ(c.TipoEntidade, 1);
    EXPECT_EQ(c.UsuarioBanco, QStringLiteral("SYSDBA"));
}

// Each case starts from a context that would be accepted and spoils one thing, so the message it
// gets can only come from that check.
TEST_F(Importacao, RefusesARunWithTheMessageOfItsFaultAndWritesNothing)
{
    const QString caminho = fonte.path();
    struct Caso {
        const char *nome;
        // Runs after the context is built and before the import. It may change the context, which
        // is rebuilt for each case, or a database, whose change has to be undone at the end of the
        // loop.
        std::function<void(ContextoImportacao &)> prepara;
        QString mensagem;
    };
    // The lock case needs both values: type 7 marks the row as the import's lock and situation '2'
    // makes it active.
    const std::vector<Caso> casos = {
        {"lock row set",
         [this](ContextoImportacao &) {
             destino.db().exec(QStringLiteral("INSERT INTO FERIADO (FERCODIGO, FERTIPO, FERSITUACAO) "
                                              "VALUES (900, 7, '2')"));
         },
         QStringLiteral("Importação Bloqueada  pelo Controle da Datas de Lançamento! Solicite senha para "
                        "Desbloqueio.")},
        {"empty exercise", [](ContextoImportacao &c) { c.exercicio.clear(); },
         QStringLiteral("É necessário informar um exerício válido!")},
        {"exercise not a year", [](ContextoImportacao &c) { c.exercicio = QStringLiteral("20a3"); },
         QStringLiteral("É necessário informar um exerício válido!")},
        {"empty path", [](ContextoImportacao &c) { c.caminho.clear(); },
         QStringLiteral("O banco de dados selecionado não existe ou é inválido!")},
        {"missing file", [](ContextoImportacao &c) { c.caminho += QStringLiteral(".nao"); },
         QStringLiteral("O banco de dados selecionado não existe ou é inválido!")},
        {"another city",
         [this](ContextoImportacao &) {
             fonte.db().exec(QStringLiteral("UPDATE ENTIDADE SET ENTCIDADE = 'Outra Cidade'"));
         },
         QStringLiteral("Banco de dados: ") + caminho
             + QStringLiteral("\nErro: O banco de dados selecionado não pertence a este município!")},
        {"target's exercise",
         [this](ContextoImportacao &c) {
             // Source and typed exercise both become 2024, so they agree with each other and the
             // clash with the target's own 2024 is the only thing left to refuse. Changing just
             // one of them would mix this case with the next.
             fonte.db().exec(QStringLiteral("UPDATE ENTIDADE SET ENTEXERCICIO = 2024"));
             c.exercicio = QStringLiteral("2024");
         },
         QStringLiteral("Banco de dados: ") + caminho
             + QStringLiteral("\nErro: os exercícios dos bancos de dados são incompatíveis!")},
        {"typed exercise is not the source's", [](ContextoImportacao &c) { c.exercicio = QStringLiteral("2022"); },
         QStringLiteral("Banco de dados: ") + caminho
             + QStringLiteral("\nErro: o exercício informado não é o exercício do banco de dados selecionado!")},
        {"incomplete unit", [](ContextoImportacao &c) { c.unidade = ValorDaUnidade(QStringLiteral("01.2_")); },
         QStringLiteral("Informe a U.O. completa (órgão e unidade)")},
    };
    // Gives the run something to delete. Without this row, a refusal that came after the deletion
    // would look the same as one that came before it.
    historico(QStringLiteral("2023"));
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        ContextoImportacao c = contexto(QStringLiteral("Todos"));
        caso.prepara(c);
        // A fresh prompt for each case, so the comparison below covers the whole list: exactly one
        // message, and no deletion notice although 2023 has history.
        ScriptedPrompt mensagens;
        EXPECT_FALSE(importa(c));
        EXPECT_EQ(mensagens.texts(), QStringList{caso.mensagem});
        EXPECT_TRUE(chamadas.isEmpty());
        EXPECT_EQ(conta(destino.db(), QStringLiteral("SELECT COUNT(*) FROM HISTORICO_RECEITA")), 1);
        // Row 900 is the lock case's own; any other row would be a lock written by a refused run.
        EXPECT_EQ(conta(destino.db(), QStringLiteral("SELECT COUNT(*) FROM FERIADO WHERE FERCODIGO <> 900")), 0);
        // Undo the case's own change for the next one.
        destino.db().exec(QStringLiteral("DELETE FROM FERIADO"));
        // Restores all that the cases change in the source. The lock row goes as well, since it
        // would otherwise block each case after the first with the wrong message.
        fonte.db().exec(QStringLiteral("UPDATE ENTIDADE SET ENTCIDADE = 'São João do Açude', ENTEXERCICIO = 2023"));
    }
}

// " SAO JOAO DO ACUDE " must match "São João do Açude": the comparison ignores case, accents and
// surrounding blanks, so differently typed entities of one municipality still go together.
TEST_F(Importacao, TakesTheSameCityInAnotherCaseWithoutAccentsOrBlanks)
{
    fonte.db().exec(QStringLiteral("UPDATE ENTIDADE SET ENTCIDADE = ' SAO JOAO DO ACUDE '"));
    EXPECT_TRUE(importa(QStringLiteral("Fluxo")));
    EXPECT_EQ(chamadas, QStringList{QStringLiteral("brenvik_fluxo_caixa")});
    EXPECT_EQ(avisos.texts(), QStringList{Sucesso});
}

TEST_F(Importacao, SaldosRunsTheBalancesStepOnlyAndWritesNoLock)
{
    EXPECT_TRUE(importa(QStringLiteral("Saldos")));
    // Written out instead of taken from nomes(), which reads the routine table itself and would
    // follow any change made to it.
    EXPECT_EQ(chamadas, (QStringList{QStringLiteral("CarregaHistoricoReceita"), QStringLiteral("CarregaHistoricoDespesa"),
                                     QStringLiteral("importaempenho"), QStringLiteral("importanovo"),
                                     QStringLiteral("ImportaComplementoFonte")}));
    EXPECT_EQ(travas(), 0);
    EXPECT_EQ(avisos.texts(), QStringList{Sucesso});
}

// The history of 2023 is there, yet the only prompt is the success: the deletion and its notice
// belong to the balances step, which Fluxo does not include.
TEST_F(Importacao, FluxoNeitherCountsNorDeletesTheHistory)
{
    historico(QStringLiteral("2023"));
    EXPECT_TRUE(importa(QStringLiteral("Fluxo")));
    EXPECT_EQ(chamadas, QStringList{QStringLiteral("brenvik_fluxo_caixa")});
    EXPECT_EQ(avisos.texts(), QStringList{Sucesso});
    EXPECT_EQ(linhas(QStringLiteral("HISTORICO_DESPESA"), QStringLiteral("HISDESPEXERCICIO"), QStringLiteral("2023")), 1);
}

TEST_F(Importacao, TodosRunsEveryRoutineInOrderThenLocksTheNextRun)
{
    EXPECT_TRUE(importa(QStringLiteral("Todos")));
    EXPECT_EQ(chamadas, nomes(0, 9));
    platform::Query q = destino.db().query(QStringLiteral(
        "SELECT FERDATA, FERDATAFINAL, FERDESCRICAO, FERTIPO, FERSITUACAO, FERORIGEM FROM FERIADO"));
    q.exec();
    ASSERT_TRUE(q.next());
    // The lock is dated on the first day of the target's exercise, 2024, and not of the imported
    // 2023.
    EXPECT_EQ(q.value(QStringLiteral("FERDATA")).toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(q.value(QStringLiteral("FERDATAFINAL")).toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(q.text(QStringLiteral("FERDESCRICAO")), QStringLiteral("Histórico da Receita e Despesa"));
    EXPECT_EQ(q.integer(QStringLiteral("FERTIPO")), 7);
    EXPECT_EQ(q.text(QStringLiteral("FERSITUACAO")), QStringLiteral("2"));
    EXPECT_EQ(q.text(QStringLiteral("FERORIGEM")), QStringLiteral("1"));
    // One row only; a second lock row would have to be released separately before the import could
    // run again.
    EXPECT_FALSE(q.next());

    chamadas.clear();
    ScriptedPrompt segunda;
    EXPECT_FALSE(importa(QStringLiteral("Saldos")));
    EXPECT_EQ(segunda.texts(), QStringList{QStringLiteral("Importação Bloqueada  pelo Controle da Datas de Lançamento! "
                                                          "Solicite senha para Desbloqueio.")});
    EXPECT_TRUE(chamadas.isEmpty());
}

TEST_F(Importacao, ASecondTodosAfterTheLockWasReleasedReplacesItsRow)
{
    // A lock already released (type 7, situation '1') must not stop the first run. The row beside
    // it has situation '2' but type 99, so it must neither block the import nor be removed when
    // the lock row is replaced.
    destino.db().exec(QStringLiteral("INSERT INTO FERIADO (FERCODIGO, FERDATA, FERTIPO, FERSITUACAO, FERORIGEM) "
                                     "VALUES (-5, '2020-01-01', 7, '1', '1')"));
    destino.db().exec(QStringLiteral("INSERT INTO FERIADO (FERCODIGO, FERTIPO, FERSITUACAO) VALUES (-6, 99, '2')"));
    EXPECT_TRUE(importa(QStringLiteral("Todos")));
    // Releases the lock the first run wrote, without which the second would be refused. After both
    // runs one type 7 row is left, active and dated 2024-01-01, in place of the one from 2020.
    destino.db().exec(QStringLiteral("UPDATE FERIADO SET FERSITUACAO = '1' WHERE FERTIPO = 7"));
    EXPECT_TRUE(importa(QStringLiteral("Todos")));
    EXPECT_EQ(travas(), 1);
    EXPECT_EQ(conta(destino.db(), QStringLiteral("SELECT COUNT(*) FROM FERIADO WHERE FERTIPO = 7 AND FERSITUACAO = '2' "
                                                 "AND FERDATA = '2024-01-01'")),
              1);
    EXPECT_EQ(conta(destino.db(), QStringLiteral("SELECT COUNT(*) FROM FERIADO WHERE FERCODIGO = -6")), 1);
}

TEST_F(Importacao, WithoutAChoiceOnlyTheConversionRunsInOrder)
{
    QStringList procedimentos;
    // Watches the statements sent to the target, since the conversion is not part of the routine
    // table and leaves no trace in chamadas.
    destino.db().observeStatements([&](const QString &sql) {
        if (sql.contains(QStringLiteral("EXECUTE PROCEDURE")))
            procedimentos << sql;
    });
    EXPECT_TRUE(importa(QString()));
    // The observer refers to the local list, while the database belongs to the fixture and
    // outlives it, so it is taken off once the run is over.
    destino.db().observeStatements({});
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_EQ(travas(), 0);
    EXPECT_EQ(procedimentos, (QStringList{QStringLiteral("EXECUTE PROCEDURE SP_CONVERTE_RECEITA"),
                                          QStringLiteral("EXECUTE PROCEDURE SP_CONVERTE_DESPESA")}));
    EXPECT_EQ(avisos.texts(), QStringList{Sucesso});
}

// Rows of 2023 exist in HISTORICO_EMPENHO alone, so the notice must appear when any one of the
// three tables has the exercise. The rows of 2022 show that the deletion stops at the exercise
// imported.
TEST_F(Importacao, TheBalancesStepDeletesTheExerciseFromAllThreeTablesAfterItsNotice)
{
    historico(QStringLiteral("2022"));
    // The exercise's rows in only one of the three tables.
    destino.db().exec(QStringLiteral("INSERT INTO HISTORICO_EMPENHO (HISDESPCOD, HISDESPEXERCICIO, HISDESPCODDOT, "
                                     "HISTIPO) VALUES (2, '2023', '33903000', '07')"));
    bool vazioNaRotina = false;
    // Looks from inside the first routine, because a count taken after the run could not tell
    // whether the old rows were removed before the load or after it.
    rotinas[0].executa = [&](ContextoImportacao &c) {
        vazioNaRotina = conta(c.destino, QStringLiteral("SELECT COUNT(*) FROM HISTORICO_EMPENHO "
                                                        "WHERE HISDESPEXERCICIO = '2023'"))
                        == 0;
    };
    EXPECT_TRUE(importa(QStringLiteral("Saldos")));
    EXPECT_TRUE(vazioNaRotina);
    // The entries are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(avisos.entries().size(), 2u);
    EXPECT_EQ(avisos.entries()[0].caption, QStringLiteral("Aviso"));
    EXPECT_EQ(avisos.entries()[0].text,
              QStringLiteral("Existem históricos de Receitas e/ou Despesas presentes para o mesmo exercício que você "
                             "está prestes a importar!\nPara garantir a integridade dos dados esses registros serão "
                             "apagados antes da importação."));
    EXPECT_EQ(avisos.entries()[1].caption, QStringLiteral("Informação"));
    EXPECT_EQ(linhas(QStringLiteral("HISTORICO_EMPENHO"), QStringLiteral("HISDESPEXERCICIO"), QStringLiteral("2023")), 0);
    for (const auto &[tabela, coluna] : {std::pair{"HISTORICO_RECEITA", "HISRECEXERCICIO"},
                                         std::pair{"HISTORICO_DESPESA", "HISDESPEXERCICIO"},
                                         std::pair{"HISTORICO_EMPENHO", "HISDESPEXERCICIO"}})
        EXPECT_EQ(linhas(QString::fromLatin1(tabela), QString::fromLatin1(coluna), QStringLiteral("2022")), 1) << tabela;
}

TEST_F(Importacao, ARoutineThatFailsLeavesTheTargetAsItWas)
{
    historico(QStringLiteral("2023"));
    // The fourth routine writes and then meets a database error.
    rotinas[3].executa = [](ContextoImportacao &c) {
        c.destino.exec(QStringLiteral("INSERT INTO HISTORICO_RECEITA (HISRECCOD, HISRECEXERCICIO, HISRECCODRECEITA) "
                                      "VALUES (7, '2023', '172101000000')"));
        c.destino.exec(QStringLiteral("INSERT INTO TABELA_QUE_NAO_EXISTE (X) VALUES (1)"));
    };
    QStringList procedimentos;
    destino.db().observeStatements([&](const QString &sql) {
        if (sql.contains(QStringLiteral("EXECUTE PROCEDURE")))
            procedimentos << sql;
    });
    EXPECT_FALSE(importa(QStringLiteral("Todos")));
    destino.db().observeStatements({});
    // The three routines before the failing one ran and none after it. The empty procedure list
    // shows that the conversion had not been started either.
    EXPECT_EQ(chamadas, nomes(0, 3));
    EXPECT_TRUE(procedimentos.isEmpty());
    EXPECT_FALSE(avisos.texts().contains(Sucesso));
    // The notice came and the deletion was undone with the rest.
    EXPECT_EQ(avisos.entries().front().caption, QStringLiteral("Aviso"));
    EXPECT_EQ(avisos.entries().back().icon, platform::PromptIcon::Error);
    // One row is back and code 7 is absent, so it is the row from before the run: both the
    // deletion and the routine's own insert were rolled back.
    EXPECT_EQ(linhas(QStringLiteral("HISTORICO_RECEITA"), QStringLiteral("HISRECEXERCICIO"), QStringLiteral("2023")), 1);
    EXPECT_EQ(conta(destino.db(), QStringLiteral("SELECT COUNT(*) FROM HISTORICO_RECEITA WHERE HISRECCOD = 7")), 0);
    EXPECT_EQ(linhas(QStringLiteral("HISTORICO_DESPESA"), QStringLiteral("HISDESPEXERCICIO"), QStringLiteral("2023")), 1);
    EXPECT_EQ(linhas(QStringLiteral("HISTORICO_EMPENHO"), QStringLiteral("HISDESPEXERCICIO"), QStringLiteral("2023")), 1);
    EXPECT_EQ(travas(), 0);
}

TEST_F(Importacao, ARoutineNotYetBuiltEndsTheRunWithNothingWritten)
{
    historico(QStringLiteral("2023"));
    // Routine 0 still runs and is recorded before the run reaches this one, so the deletion has
    // already happened and has to be undone, as with a database error.
    rotinas[1].executa = nullptr;
    EXPECT_FALSE(importa(QStringLiteral("Todos")));
    EXPECT_EQ(chamadas, nomes(0, 1));
    EXPECT_EQ(avisos.texts().back(), QStringLiteral("Rotina CarregaHistoricoDespesa indisponível"));
    EXPECT_EQ(linhas(QStringLiteral("HISTORICO_RECEITA"), QStringLiteral("HISRECEXERCICIO"), QStringLiteral("2023")), 1);
    EXPECT_EQ(travas(), 0);
}

TEST_F(Importacao, TheRoutinesReadTheFilterAndTheSourceOpenOnThePath)
{
    QString orgao, unidade, cidade;
    // Index 6 is the routine that the choice Fluxo runs. Reading the city through c.origem proves
    // that the source is already connected when a routine starts.
    rotinas[6].executa = [&](ContextoImportacao &c) {
        orgao = c.orgao();
        unidade = c.unidadeOrcamentaria();
        cidade = c.origem.scalar(QStringLiteral("SELECT ENTCIDADE FROM ENTIDADE")).toString();
    };
    ContextoImportacao c = contexto(QStringLiteral("Fluxo"));
    EXPECT_TRUE(importa(c));
    // Without a filter each part is two blanks rather than an empty text. The unit 0302 then
    // splits into 03 for orgao and 02 for unidadeOrcamentaria.
    EXPECT_EQ(orgao, QStringLiteral("  "));
    EXPECT_EQ(unidade, QStringLiteral("  "));
    EXPECT_EQ(cidade, QStringLiteral("São João do Açude"));
    c.unidade = QStringLiteral("0302");
    EXPECT_TRUE(importa(c));
    EXPECT_EQ(orgao, QStringLiteral("03"));
    EXPECT_EQ(unidade, QStringLiteral("02"));
}

// A source older than the target lacks a table or procedure a routine reads:
// the refusal names the source's path and the object, and the target keeps
// what it had (the balances' deletion undone with the rest).
TEST_F(Importacao, ASourceThatLacksATableOrProcedureIsNamedAndNothingIsWritten)
{
    // A table of the target the source does not have yet.
    destino.db().exec(QStringLiteral("CREATE TABLE MOV_ARQUIVO (MARCOD INTEGER)"));
    struct Caso {
        const char *leitura;
        const char *falta;
    };
    const Caso casos[] = {
        {"SELECT COUNT(*) FROM MOV_ARQUIVO", "a tabela MOV_ARQUIVO"},
        {"SELECT * FROM SP_SALDO_ANTIGO(1)", "o procedimento SP_SALDO_ANTIGO"},
    };
    historico(QStringLiteral("2023"));
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.leitura);
        chamadas.clear();
        // Writes to the target before the failing read, so that there is something of its own to
        // roll back besides the balances' deletion.
        rotinas[2].executa = [&](ContextoImportacao &c) {
            c.destino.exec(QStringLiteral("INSERT INTO HISTORICO_RECEITA (HISRECCOD, HISRECEXERCICIO, "
                                          "HISRECCODRECEITA) VALUES (7, '2023', '111250010000')"));
            c.origem.scalar(QString::fromUtf8(caso.leitura));
        };
        EXPECT_FALSE(importa(QStringLiteral("Todos")));
        // The last prompt is taken because the deletion notice comes first and avisos keeps the
        // prompts of both cases.
        EXPECT_EQ(avisos.texts().back(),
                  QStringLiteral("O banco de origem %1 não tem %2").arg(fonte.path(), QString::fromUtf8(caso.falta)));
        EXPECT_FALSE(avisos.texts().contains(Sucesso));
        EXPECT_EQ(conta(destino.db(), QStringLiteral("SELECT COUNT(*) FROM HISTORICO_RECEITA")), 1);
        EXPECT_EQ(conta(destino.db(), QStringLiteral("SELECT COUNT(*) FROM HISTORICO_RECEITA WHERE HISRECCOD = 7")), 0);
        EXPECT_EQ(conta(destino.db(), QStringLiteral("SELECT COUNT(*) FROM HISTORICO_EMPENHO")), 1);
        EXPECT_EQ(travas(), 0);
    }
}

// Source rows the balances step cannot place are listed after the success,
// one line per kind with their number and sum; the filter's unit bounds them.
TEST_F(Importacao, TheEndOfTheRunListsTheSourceRowsWithNoNatureOrNoDate)
{
    // The values are code, nature, orgao, unit, value and date. For unit 0201, rows 1 and 2 lack a
    // nature (150.25 + 49.75 = 200.00), row 3 lacks a date (80.00) and row 4 counts nowhere. Row 5
    // lacks both but belongs to 0302.
    const char *empenhos[] = {
        "1, NULL, '02', '01', 150.25, '2023-03-01'",        // no nature
        "2, '   ', '02', '01', 49.75, '2023-03-01'",        // a blank nature is none
        "3, '31901100', '02', '01', 80, NULL",              // no date
        "4, '31901100', '02', '01', 500, '2023-03-01'",     // placed
        "5, NULL, '03', '02', 1000, NULL",                  // another unit
    };
    for (const char *e : empenhos)
        fonte.db().exec(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNATUREZA, EMPORGAO, EMPUNIDADE, EMPVALOR, "
                                       "EMPDATA) VALUES (%1)")
                            .arg(QString::fromUtf8(e)));
    // Tied to commitment 4, which is itself complete and of unit 0201, so only the missing date of
    // the liquidation puts it on the list.
    fonte.db().exec(QStringLiteral("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQVALOR, LIQDATA) "
                                   "VALUES (1, 4, 30, NULL)"));
    fonte.db().exec(QStringLiteral("INSERT INTO RECEITA_ORC (REOCOD, REOORGAO, REOUNIDADE, REOVALOR, REODATARECEITA) "
                                   "VALUES (1, '02', '01', 12, NULL)"));
    const QStringList despesa{QStringLiteral("Empenhos sem natureza (gravados sem classificação): 2, no valor de 200,00"),
                              QStringLiteral("Empenhos sem data (fora dos meses): 1, no valor de 80,00"),
                              QStringLiteral("Liquidações sem data (fora dos meses): 1, no valor de 30,00")};
    const QStringList receita{QStringLiteral("Lançamentos de receita sem data (fora dos meses): 1, no valor de 12,00")};
    ContextoImportacao c = contexto(QStringLiteral("Saldos"));
    c.unidade = QStringLiteral("0201");
    // Calls Importar directly because importa works on a copy, and the lines the run leaves in
    // c.semLugar are needed below.
    ASSERT_TRUE(platform::runHandler([&] { Importar(c, rotinas); }));
    EXPECT_EQ(avisos.texts().back(), Sucesso + QStringLiteral("\n\nRegistros da origem sem natureza ou sem data:\n") +
                                         (despesa + receita).join(u'\n'));
    // The conference reports end with the same lines, each with its own kinds;
    // the expense one only for the run's exercise.
    EXPECT_EQ(c.semLugar.despesa, despesa);
    EXPECT_EQ(c.semLugar.receita, receita);
    // The report's last n lines before its page footer's (rodape) lines.
    const auto fim = [](platform::report::Report r, qsizetype n, qsizetype rodape = 0) {
        const QStringList linhas = r.prepare().lines();
        return linhas.mid(linhas.size() - rodape - n, n);
    };
    EXPECT_EQ(fim(RelatorioConferenciaDespesa(destino.db(), QStringLiteral("P"), c.exercicio, QDate(2024, 1, 2),
                                              c.semLugar.despesa),
                  4, 2),
              QStringList{QStringLiteral("Registros da origem sem natureza ou sem data:")} + despesa);
    EXPECT_EQ(fim(RelatorioConferenciaReceita(destino.db(), QStringLiteral("P"), c.semLugar.receita), 2),
              QStringList{QStringLiteral("Registros da origem sem natureza ou sem data:")} + receita);
    // Without the filter the other unit's commitment counts in both lines.
    EXPECT_TRUE(importa(QStringLiteral("Saldos")));
    // Row 5 now adds its 1000 to both kinds: 200.00 becomes 1.200,00 over three commitments, and
    // 80.00 becomes 1.080,00 over two.
    EXPECT_TRUE(avisos.texts().back().contains(
        QStringLiteral("Empenhos sem natureza (gravados sem classificação): 3, no valor de 1.200,00\n"
                       "Empenhos sem data (fora dos meses): 2, no valor de 1.080,00\n")));
    // A run of another kind of history reads none of them.
    EXPECT_TRUE(importa(QStringLiteral("Fluxo")));
    EXPECT_EQ(avisos.texts().back(), Sucesso);
}

// The unplaced rows stay with the loaded history: a window opened after the
// loading one was closed lists them in both conferences, the expense one
// for their exercise only; the next load of the exercise replaces them, a
// load of another exercise keeps them. A database made before their table
// gets it from its first load.
TEST_F(Importacao, TheUnplacedRowsStayWithTheHistoryAfterTheWindowIsClosed)
{
    std::vector<QStringList> vistos;
    platform::report::setPreview([&](const platform::report::PreparedReport &r) { vistos.push_back(r.lines()); });
    // The first load must create the table again, or it could not keep the lines for the windows
    // opened later.
    destino.db().exec(QStringLiteral("DROP TABLE HISTORICO_SEM_LUGAR"));
    fonte.db().exec(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNATUREZA, EMPORGAO, EMPUNIDADE, EMPVALOR, EMPDATA) "
                                   "VALUES (1, NULL, '02', '01', 150.25, '2023-03-01')"));
    fonte.db().exec(QStringLiteral("INSERT INTO RECEITA_ORC (REOCOD, REOORGAO, REOUNIDADE, REOVALOR, REODATARECEITA) "
                                   "VALUES (1, '02', '01', 12, NULL)"));
    const QString despesa = QStringLiteral("Empenhos sem natureza (gravados sem classificação): 1, no valor de 150,25");
    const QString receita = QStringLiteral("Lançamentos de receita sem data (fora dos meses): 1, no valor de 12,00");
    const QString titulo = QStringLiteral("Registros da origem sem natureza ou sem data:");
    ASSERT_TRUE(importa(QStringLiteral("Saldos")));

    // The conferences of a window opened afterwards: revenue, then expense of
    // the exercise typed (2023, then 2022).
    const auto confere = [&](const char *exercicio) {
        // Returns the revenue report first and the expense report second, in the order of the
        // clicks. The exercise is scripted before the clicks because the prompt is answered while
        // they run. Callers assert the size themselves before indexing, since ASSERT cannot be
        // used in a lambda that returns a value.
        vistos.clear();
        TfrmImportaDados janela(destino.db(), principal);
        janela.show();
        avisos.type(QString::fromLatin1(exercicio));
        janela.btnConferirReceita->click();
        janela.btnConferirDespesa->click();
        janela.close();
        EXPECT_EQ(vistos.size(), 2u);
        return vistos;
    };
    const auto contem = [](const QStringList &linhas, const QString &linha) { return linhas.contains(linha); };
    // Done twice with a new window each time: showing the lines must not use them up.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        const std::vector<QStringList> v = confere("2023");
        ASSERT_EQ(v.size(), 2u);
        EXPECT_TRUE(contem(v[0], titulo));
        // The revenue conference is not tied to one exercise, so its lines carry theirs in front;
        // the expense report was asked for 2023 and shows the line bare.
        EXPECT_TRUE(contem(v[0], QStringLiteral("2023 - ") + receita)) << v[0].join(u'\n').toStdString();
        EXPECT_FALSE(contem(v[0], despesa));
        EXPECT_TRUE(contem(v[1], despesa)) << v[1].join(u'\n').toStdString();
        EXPECT_FALSE(contem(v[1], receita));
    }
    const std::vector<QStringList> outro = confere("2022");
    ASSERT_EQ(outro.size(), 2u);
    // Even the heading is missing when the exercise has no unplaced rows of its own.
    EXPECT_FALSE(contem(outro[1], titulo));

    // The next load of 2023 finds the commitment placed: its line is gone.
    fonte.db().exec(QStringLiteral("UPDATE EMPENHO SET EMPNATUREZA = '31901100'"));
    ASSERT_TRUE(importa(QStringLiteral("Saldos")));
    const std::vector<QStringList> depois = confere("2023");
    ASSERT_EQ(depois.size(), 2u);
    EXPECT_FALSE(contem(depois[1], titulo));
    EXPECT_TRUE(contem(depois[0], QStringLiteral("2023 - ") + receita));
    // A load of 2022 keeps 2023's line.
    ContextoImportacao c = contexto(QStringLiteral("Saldos"));
    // The typed exercise and the source's entity have to move to 2022 together, or the run would
    // be refused before loading anything.
    c.exercicio = QStringLiteral("2022");
    fonte.db().exec(QStringLiteral("UPDATE ENTIDADE SET ENTEXERCICIO = 2022"));
    ASSERT_TRUE(importa(c)) << avisos.texts().join(u'\n').toStdString();
    // Only the undated revenue is still unplaced, so each exercise has one row: 2023 keeps its own
    // and the load of 2022 adds another.
    EXPECT_EQ(conta(destino.db(), QStringLiteral("SELECT COUNT(*) FROM HISTORICO_SEM_LUGAR WHERE EXERCICIO = '2023'")),
              1);
    EXPECT_EQ(conta(destino.db(), QStringLiteral("SELECT COUNT(*) FROM HISTORICO_SEM_LUGAR WHERE EXERCICIO = '2022'")),
              1);
    platform::report::setPreview({});
}

