/*
 * Checks how findings are stored in SIM_ERROS through InsercaoAchados and counted again by
 * ContaAchados. Every inserting object keeps its database and an optional module name, which it
 * writes on its rows; without a name MODULO stays null. Several such objects write to one table,
 * so the tests tell their rows apart by MODULO and GOVERNO. The line number passed to insere()
 * grows with each insert and gives the order of reading back.
 */
#include "platform/Achados.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using testing_support::TempDatabase;

namespace {

struct Linha {
    QVariant classe, modulo, governo, tabela, erro;
};

std::vector<Linha> linhas(platform::Database &db)
{
    std::vector<Linha> r;
    auto q = db.query(QStringLiteral("SELECT OCORRENCIA3, MODULO, GOVERNO, TABELA, ERRO FROM SIM_ERROS ORDER BY LINHA"));
    q.exec();
    while (q.next())
        r.push_back({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)});
    return r;
}

}

// A module's statement marks its rows, another's stay apart; a null class
// stays null; texts are cut to their columns; a statement kept from an ended
// transaction is prepared again.
TEST(Achados, OneStatementPerModuleAcrossTransactions)
{
    TempDatabase t;
    InsercaoAchados sagres(t.db(), QStringLiteral("SAGRES"));
    InsercaoAchados sim(t.db());
    EXPECT_EQ(&sagres.banco(), &t.db());
    // The first insert, made outside inTransaction(), prepares the statement that the later ones
    // reuse. 25 characters must come back as 20 in TABELA and 210 as 200 in ERRO.
    sagres.insere(QStringLiteral("Erro"), QString(25, u't'), {}, {}, QString(210, u'x'), {}, {}, 1, std::nullopt);
    platform::inTransaction(t.db(), [&] {
        sagres.insere(QStringLiteral("Aviso"), QStringLiteral("U. Orc."), {}, {}, QStringLiteral("b"), {}, {}, 2,
                      std::nullopt);
        sim.insere(QVariant(), QStringLiteral("601"), {}, {}, QStringLiteral("c"), {}, {}, 3, 7);
    });
    // The transaction above has ended by now, yet the same object must insert again; this is the
    // case that needs its statement prepared anew.
    sagres.insere(QStringLiteral("Erro"), QStringLiteral("PCASP"), {}, {}, QStringLiteral("d"), {}, {}, 4,
                  std::nullopt);

    const std::vector<Linha> r = linhas(t.db());
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].tabela.toString(), QString(20, u't'));
    EXPECT_EQ(r[0].erro.toString(), QString(200, u'x'));
    EXPECT_EQ(r[0].modulo.toString(), QStringLiteral("SAGRES"));
    EXPECT_TRUE(r[0].governo.isNull());
    EXPECT_EQ(r[1].classe.toString(), QStringLiteral("Aviso"));
    EXPECT_TRUE(r[2].classe.isNull());
    EXPECT_TRUE(r[2].modulo.isNull());
    EXPECT_EQ(r[2].governo.toInt(), 7);
    EXPECT_EQ(r[3].modulo.toString(), QStringLiteral("SAGRES"));
}

// The count of the rows a condition selects: "Erro" exactly, and every other
// class (a null one too) as a warning.
TEST(Achados, CountsErrorsAndTheRestUnderTheCondition)
{
    TempDatabase t;
    InsercaoAchados sagres(t.db(), QStringLiteral("SAGRES"));
    InsercaoAchados siai(t.db(), QStringLiteral("SIAI"));
    InsercaoAchados sim(t.db());
    int linha = 0;
    // The comparison is by exact case: two "Erro" count as errors, while "Aviso", "erro",
    // "Atenção" and the null class inserted next make four warnings.
    for (const char *classe : {"Erro", "Aviso", "Erro", "erro", "Atenção"})
        sagres.insere(QString::fromUtf8(classe), {}, {}, {}, {}, {}, {}, ++linha, std::nullopt);
    sagres.insere(QVariant(), {}, {}, {}, {}, {}, {}, ++linha, std::nullopt);
    siai.insere(QStringLiteral("Erro"), {}, {}, {}, {}, {}, {}, ++linha, std::nullopt);
    sim.insere(QStringLiteral("Erro"), {}, {}, {}, {}, {}, {}, ++linha, 1);
    sim.insere(QStringLiteral("Aviso"), {}, {}, {}, {}, {}, {}, ++linha, 2);
    sim.insere(QStringLiteral("Erro"), {}, {}, {}, {}, {}, {}, ++linha, std::nullopt);

    struct Caso {
        const char *condicao;
        platform::Params parametros;
        int erros, avisos;
    };
    // For government 1 the rows without module are its own Erro and the Erro with no government, 2
    // and 0. For government 2 its Aviso joins that same shared Erro, 1 and 1. SICAP has no rows,
    // and its counts must be zeros.
    const Caso casos[] = {
        {"MODULO = :MODULO", {{QStringLiteral("MODULO"), QStringLiteral("SAGRES")}}, 2, 4},
        {"MODULO = :MODULO", {{QStringLiteral("MODULO"), QStringLiteral("SIAI")}}, 1, 0},
        {"MODULO = :MODULO", {{QStringLiteral("MODULO"), QStringLiteral("SICAP")}}, 0, 0},
        {"(GOVERNO = :PGOV OR GOVERNO IS NULL) AND MODULO IS NULL", {{QStringLiteral("PGOV"), 1}}, 2, 0},
        {"(GOVERNO = :PGOV OR GOVERNO IS NULL) AND MODULO IS NULL", {{QStringLiteral("PGOV"), 2}}, 1, 1},
        {"MODULO IS NULL", {}, 2, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.condicao);
        const ContagemAchados n = ContaAchados(t.db(), QString::fromLatin1(c.condicao), c.parametros);
        EXPECT_EQ(n.erros, c.erros);
        EXPECT_EQ(n.avisos, c.avisos);
    }
}
