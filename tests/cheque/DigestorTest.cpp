/*
 * Checks which signatories are found for a payment date and which managing unit belongs to a
 * budget unit. The fixture fills a new database for each test with terms that begin or end around
 * 05/03/2024, so that a limit moved by one day changes a result. The digestor helper sets the
 * inputs of a TDigestor, runs CarregaAssinaturas and returns it for its names to be compared.
 */
#include "cheque/uDigestor.h"

#include "platform/Database.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace cheque;
using testing_support::TempDatabase;

namespace {

// Managing units 1 to 5 each hold one treasurer term; the payment is of 05/03/2024.
class Assinaturas : public testing::Test {
protected:
    void SetUp() override
    {
        // The inserts without a column list must match the table's columns in number and order, so
        // a new column in UNIDADEGESTORAASSINATURA means changing these rows.
        const char *linhas[] = {
            "INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (1, 'Tesoureiro Um')",
            "INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (2, 'Tesoureira Conceição')",
            "INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (3, 'Tesoureiro Três')",
            "INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (4, 'Tesoureiro Quatro')",
            "INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (5, 'Contador Cinco')",
            "INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (6, 'Ordenador Seis')",
            "INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (7, 'Ordenador Sete')",
            // Ended the day before; ends on the day; open but starting after; open.
            "INSERT INTO UNIDADEGESTORAASSINATURA VALUES (1, 1, 1, 2, '2024-01-01', '2024-03-04')",
            "INSERT INTO UNIDADEGESTORAASSINATURA VALUES (2, 2, 2, 2, '2024-01-01', '2024-03-05')",
            "INSERT INTO UNIDADEGESTORAASSINATURA VALUES (3, 3, 3, 2, '2024-03-06', NULL)",
            "INSERT INTO UNIDADEGESTORAASSINATURA VALUES (4, 4, 4, 2, '2024-03-05', NULL)",
            // Another type of signatory is not the treasurer.
            "INSERT INTO UNIDADEGESTORAASSINATURA VALUES (5, 5, 5, 1, '2024-01-01', NULL)",
            "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOINICIO, UOOFINAL) "
            "VALUES ('02', '01', 6, '2023-01-01', '2024-03-04')",
            "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOINICIO) VALUES ('02', '01', 7, '2024-03-05')",
            "INSERT INTO UND_ORC_UND_GES (UOGORGAO, UOGUNIDADE, UOGUNIDADEGESTORA, UOGDATA) VALUES ('02', '01', 3, "
            "'2024-01-01')",
            "INSERT INTO UND_ORC_UND_GES (UOGORGAO, UOGUNIDADE, UOGUNIDADEGESTORA, UOGDATA) VALUES ('02', '01', 5, "
            "'2024-06-01')",
        };
        for (const char *sql : linhas)
            banco.db().exec(QString::fromUtf8(sql));
    }

    // The inputs have to be set before CarregaAssinaturas, which reads them. The returned object
    // still points to the fixture's connection and must not outlive the test.
    TDigestor digestor(int unidadeGestora, const QString &orgao = QString(), const QString &unidade = QString())
    {
        TDigestor d;
        d.Conexao = &banco.db();
        d.Data = QDate(2024, 3, 5);
        d.UnidadeGestora = unidadeGestora;
        d.Orgao = orgao;
        d.Unidade = unidade;
        d.CarregaAssinaturas();
        return d;
    }

    TempDatabase banco;
};

} // namespace

TEST_F(Assinaturas, TreasurerInOfficeOnThePaymentDate)
{
    // Unit 1's term ended on 04/03 and unit 3's begins on 06/03, so neither counts. Units 2 and 4
    // show that the last and the first day of a term are both included.
    EXPECT_EQ(digestor(1).Tesoureiro, QString());
    // As the database folds it: upper case, accents removed.
    EXPECT_EQ(digestor(2).Tesoureiro, QStringLiteral("TESOUREIRA CONCEICAO"));
    EXPECT_EQ(digestor(3).Tesoureiro, QString());
    EXPECT_EQ(digestor(4).Tesoureiro, QStringLiteral("TESOUREIRO QUATRO"));
    EXPECT_EQ(digestor(5).Tesoureiro, QString());
}

TEST_F(Assinaturas, OrderingOfficerOfTheBudgetUnit)
{
    // Ordenador Seis left on 04/03 and Ordenador Sete began on 05/03. This name keeps its
    // spelling, unlike the treasurer's.
    EXPECT_EQ(digestor(0, QStringLiteral("02"), QStringLiteral("01")).Ordenador, QStringLiteral("Ordenador Sete"));
    EXPECT_EQ(digestor(0, QStringLiteral("02"), QStringLiteral("02")).Ordenador, QString());
}

TEST_F(Assinaturas, TheNewestLinkGivesTheManagingUnit)
{
    // The links are of 01/01/2024 to unit 3 and 01/06/2024 to unit 5. The later one wins even
    // though it comes after the payment, as the function takes no date.
    EXPECT_EQ(BuscaUnidadeGestora(banco.db(), QStringLiteral("02"), QStringLiteral("01")), 5);
}

TEST_F(Assinaturas, NoOrganAndUnitFindNobody)
{
    // 0 stands for no managing unit, and a digestor with unit 0 finds no names and raises no
    // error.
    EXPECT_EQ(BuscaUnidadeGestora(banco.db(), QString(), QString()), 0);
    const TDigestor d = digestor(0);
    EXPECT_EQ(d.Tesoureiro, QString());
    EXPECT_EQ(d.Ordenador, QString());
}
