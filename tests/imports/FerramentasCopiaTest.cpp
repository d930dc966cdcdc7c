/*
 * Checks the maintenance tools that work on a budget database after or beside the yearly copy. The
 * first tests run a tool on one temporary database: emptying it, renumbering projects, or
 * rebuilding by-source rows. The others bring data over from the previous exercise's database,
 * which must be connected before the tool runs. The tools are run inside the platform's handler,
 * and the scripted prompt, created beforehand, collects the messages they show.
 */
#include "CopiaTeste.h"
#include "imports/FerramentasCopia.h"

namespace {

using namespace copia_teste;

// Bodies, people and fund sources must all be emptied, while the registry of governments survives.
TEST(FerramentasCopia, EmptyingTheBudgetAndRegistries)
{
    ScriptedPrompt prompt;
    TempDatabase banco;
    platform::Database &db = banco.db();
    db.exec(QStringLiteral("INSERT INTO ORGAO (ORGCODIGO, ORGNOME) VALUES ('01', 'CÂMARA')"));
    db.exec(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (1, 'ANA')"));
    db.exec(QStringLiteral("INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1001', 'ORDINÁRIOS')"));
    db.exec(QStringLiteral("INSERT INTO GOVERNOS (GOVCOD, GOVNOME) VALUES (1, 'PREFEITURA')"));
    ASSERT_TRUE(platform::runHandler([&] { LimpaBanco(db); }));
    for (const char *t : {"ORGAO", "PESSOA", "FONTERECURSO"})
        EXPECT_EQ(conta(db, QLatin1String(t)), 0) << t;
    EXPECT_EQ(conta(db, QStringLiteral("GOVERNOS")), 1);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral(" Operação concluída - banco vazio! ")});
}

// Projects are numbered again from 001 within each type, in the order of their codes, and the
// identifier becomes the type followed by the new code.
TEST(FerramentasCopia, RenumberingMovesEveryAppropriationOnceEvenWhenNumbersCross)
{
    ScriptedPrompt prompt;
    TempDatabase banco;
    platform::Database &db = banco.db();
    // Project 1002 becomes 1001 while 1001 (code 005) becomes 1002; activity 2007 becomes 2001.
    for (auto [ident, tipo, codigo] : {std::tuple{"1002", "1", "003"}, std::tuple{"1001", "1", "005"},
                                       std::tuple{"2007", "2", "007"}})
        db.exec(QStringLiteral("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJTIPO, PRJCODIGO, PRJNUMERO) "
                               "VALUES (:I, :T, :C, :N)"),
                {{QStringLiteral("I"), QString::fromLatin1(ident)},
                 {QStringLiteral("T"), QString::fromLatin1(tipo)},
                 {QStringLiteral("C"), QString::fromLatin1(codigo)},
                 {QStringLiteral("N"), QStringLiteral("020104122") + QString::fromLatin1(ident) + QStringLiteral("0000")}});
    // Appropriations start with the identifier alone; their project code and long number, read
    // further down, have to come from the renumbering.
    for (auto [reduzido, ident] : {std::pair{1, "1002"}, std::pair{2, "1001"}, std::pair{3, "2007"}}) {
        db.exec(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTNUMIDENT) VALUES (:R, :I)"),
                {{QStringLiteral("R"), reduzido}, {QStringLiteral("I"), QString::fromLatin1(ident)}});
        db.exec(QStringLiteral("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFNUMIDENT) VALUES (:R, :R, :I)"),
                {{QStringLiteral("R"), reduzido}, {QStringLiteral("I"), QString::fromLatin1(ident)}});
    }
    ASSERT_TRUE(platform::runHandler([&] { RenumeraProjetos(db); }));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Ok")});
    // In the long number only the four identifier characters after 020104122 change; what stands
    // before and after them is kept.
    EXPECT_EQ(lista(db, QStringLiteral("SELECT PRJNUMIDENT || '|' || PRJCODIGO || '|' || PRJNUMERO FROM "
                                       "PROJETOSATIVIDADES ORDER BY PRJNUMIDENT")),
              (QStringList{QStringLiteral("1001|001|02010412210010000"), QStringLiteral("1002|002|02010412210020000"),
                           QStringLiteral("2001|001|02010412220010000")}));
    // Appropriation 1 ends at 1001 and 2 at 1002, so each has followed its own project through the
    // swap.
    EXPECT_EQ(lista(db, QStringLiteral("SELECT DOTREDUZIDO || '|' || DOTNUMIDENT || '|' || DOTCODPROJETO || '|' || "
                                       "DOTNUMEROPROJETO FROM DOTACOES ORDER BY DOTREDUZIDO")),
              (QStringList{QStringLiteral("1|1001|001|02010412210010000"), QStringLiteral("2|1002|002|02010412210020000"),
                           QStringLiteral("3|2001|001|02010412220010000")}));
    EXPECT_EQ(lista(db, QStringLiteral("SELECT DPFNUMIDENT FROM DOTACOESPORFONTE ORDER BY DPFCOD")),
              (QStringList{QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("2001")}));
}

// The rebuilt table does not keep the former split by source: each appropriation gets one row with
// its full value under one fixed source.
TEST(FerramentasCopia, BySourceRowsRebuiltFromTheirAppropriations)
{
    ScriptedPrompt prompt;
    TempDatabase banco;
    platform::Database &db = banco.db();
    db.exec(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTVALOR, DOTELEMENTO, DOTNUMIDENT) "
                           "VALUES (4, 250.50, '33903000', '2001')"));
    // This row differs from its appropriation in value and has another source. It has to
    // disappear: the expected list holds a single row, with 0101 and 250.50 in place of 1500 and
    // 1.
    db.exec(QStringLiteral("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE, DPFVALOR) VALUES (1, 4, '1500', 1)"));
    ASSERT_TRUE(platform::runHandler([&] { RefazDotacoesPorFonte(db); }));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("ok")});
    EXPECT_EQ(lista(db, QStringLiteral("SELECT DPFREDUZIDO || '|' || DPFCODFONTE || '|' || CAST(DPFVALOR AS VARCHAR(20)) "
                                       "|| '|' || DPFFONTE || '|' || DPFELEMENTO || '|' || DPFNUMIDENT FROM "
                                       "DOTACOESPORFONTE")),
              QStringList{QStringLiteral("4|0101|250.50|Recursos Próprios|33903000|2001")});
}

class FerramentasAnterior : public BaseCopia {
protected:
    // Connects to the previous database and runs the tool inside one handler, so the result covers
    // both. A test that calls it a second time closes the connection first.
    bool roda(const std::function<void()> &f)
    {
        return platform::runHandler([&] {
            ConectaBancoAnterior(anterior, atual.db(), fonte.path());
            f();
        });
    }
};

// Tenders are matched by their number, since the internal codes of the two databases differ: 9 in
// the previous one is 1 in the current one.
TEST_F(FerramentasAnterior, TenderDatesComeByNumber)
{
    ScriptedPrompt prompt;
    fonte.db().exec(QStringLiteral("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATAAUTUACAO, LICRESPHOMO, "
                                   "LICABERTURAPROP) VALUES (9, '001/2023', '2023-02-01', 4, '2023-02-20')"));
    atual.db().exec(QStringLiteral("INSERT INTO LICITACAO (LICCOD, LICNUMERO) VALUES (1, '001/2023')"));
    // This number does not exist in the previous database, so the row must keep its 8 and its
    // empty dates instead of being overwritten with nulls.
    atual.db().exec(QStringLiteral("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICRESPHOMO) VALUES (2, '002/2023', 8)"));
    ASSERT_TRUE(roda([&] { CopiaDatasLicitacoes(atual.db(), anterior); }));
    // The dates need COALESCE because joining a null makes the whole text null, and row 2 would be
    // lost from the comparison.
    EXPECT_EQ(lista(atual.db(), QStringLiteral("SELECT LICCOD || '|' || COALESCE(LICDATAAUTUACAO, '') || '|' || "
                                               "LICRESPHOMO || '|' || COALESCE(LICABERTURAPROP, '') FROM LICITACAO "
                                               "ORDER BY LICCOD")),
              (QStringList{QStringLiteral("1|2023-02-01|4|2023-02-20"), QStringLiteral("2||8|")}));
    EXPECT_TRUE(prompt.texts().isEmpty());
}

// A history row is copied when its document kind has three characters: of the two tender rows, 503
// arrives and 50 is left behind.
TEST_F(FerramentasAnterior, SimProcurementHistoryOfTheRowsOfThreeCharacterKinds)
{
    ScriptedPrompt prompt;
    for (auto [tipo, data] : {std::pair{"503", 20230110}, std::pair{"50", 20230111}})
        fonte.db().exec(QStringLiteral("INSERT INTO SIM_CL503 (CL_TIPO_DOCUMENTO, CL_DATA_CRIACAO, CL_SEQ_COMISSAO, "
                                       "CL_COMPETENCIA) VALUES (:T, :D, '1', '012023')"),
                        {{QStringLiteral("T"), QString::fromLatin1(tipo)}, {QStringLiteral("D"), data}});
    fonte.db().exec(QStringLiteral("INSERT INTO SIM_CO511 (CO_TIPO_DOCUMENTO, CO_NUM_CONTRATO, CO_COMPETENCIA) "
                                   "VALUES ('511', '7/2023', '022023')"));
    ASSERT_TRUE(roda([&] { CopiaHistoricoLicitacoes(atual.db(), anterior); }));
    EXPECT_EQ(prompt.texts(),
              (QStringList{QStringLiteral("Nenhum registro de Licitação Importado. Arquivo não contém dados"),
                           QStringLiteral("Dados Inseridos.")}));
    EXPECT_EQ(lista(atual.db(), QStringLiteral("SELECT CL_DATA_CRIACAO FROM SIM_CL503")), QStringList{QStringLiteral("20230110")});
    // Object, end date and kind of work were not given in the previous row and arrive as a blank,
    // a zero and an empty text. Had one of them stayed null, the joined text would be null.
    EXPECT_EQ(lista(atual.db(), QStringLiteral("SELECT CO_NUM_CONTRATO || '|' || CO_OBJETO || '|' || CO_DATA_FIM_OBRA "
                                               "|| '|' || CO_TIPO_OBRA FROM SIM_CO511")),
              QStringList{QStringLiteral("7/2023| |0|")});

    // An exercise that is not earlier ends it at once.
    ScriptedPrompt outra;
    // The previous database now claims 2024, the same exercise as the current one. Equality is
    // enough to stop the tool.
    fonte.db().exec(QStringLiteral("UPDATE ENTIDADE SET ENTEXERCICIO = 2024"));
    anterior.close();
    // The handler still reports success: the refusal is a message to the user, and it is the only
    // one shown.
    ASSERT_TRUE(roda([&] { CopiaHistoricoLicitacoes(atual.db(), anterior); }));
    EXPECT_EQ(outra.texts(),
              QStringList{QStringLiteral("Exercício do banco informado (2024) é igual ou posterior ao atual (2024)")});
}

}
