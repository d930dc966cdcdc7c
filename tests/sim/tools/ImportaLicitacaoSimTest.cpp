/*
 * Exercises the import of contract months with its window, and the adjustment of commitment items,
 * against a temporary database. GoogleTest builds a new fixture object for each test, so the rows
 * seeded by a constructor are fresh every time and no test depends on another. A contract test
 * adds rows, writes the list, runs the import, then reads back both the table and the generated
 * file. The item tests call the adjustment on rows the fixture has already seeded. Messages raised
 * on the way are collected by the scripted prompt and compared as text.
 */
#include "sim/tools/ImportaLicitacaoSim.h"

#include "TestSupport.h"
#include "platform/Database.h"
#include "sim/tools/FimpLicitacao.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// Municipality 012; contracts of 2022 in two governos whose numbers collide.
class ContratosSim : public ::testing::Test {
protected:
    // The city name is padded on the left in CIDADE and on the right in ENTIDADE, so an exact
    // comparison of the two would not match. The code 012 is also the name of the folder the tests
    // use.
    ContratosSim()
    {
        sql("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVADESC) VALUES (1, 'Ceará')");
        sql("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC, CODSIM) VALUES (7, 1, ' Aurora', '012')");
        sql("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE) VALUES (1, 'Prefeitura de Aurora', 'Aurora ')");
        // Only composes the path. The folder appears when a test writes the list into it.
        pasta = QDir(raiz.path()).filePath(QStringLiteral("quarvo/sim/012"));
    }
    platform::Database &db() { return t.db(); }
    void sql(const char *s) { db().exec(QString::fromUtf8(s)); }
    // The date is bound once and fills both the contract date and the start of validity.
    // Competencia is month then year (092022), while the fixed reference is year then month
    // (202209). The blanks around the object text are deliberate input for the line written to the
    // file.
    void contrato(int governo, const char *cpf, const char *numero, int data, const char *competencia,
                  const char *envio = "M")
    {
        db().exec(QStringLiteral("INSERT INTO SIM_CO511 (GOVERNO, CO_CPF_GESTOR, CO_NUM_CONTRATO, CO_DATA_CONTRATO, "
                                 "CO_COMPETENCIA, TPENVIO, CO_TIPO, CO_MODALIDADE, CO_DATA_INICIO_VIGENCIA, "
                                 "CO_DATA_FIM_VIGENCIA, CO_OBJETO, CO_VALOR_TOTAL, CO_DATA_REFERENCIA) VALUES (:G, "
                                 ":CPF, :N, :D, :C, :E, 'O', 'OR', :D, 20221231, '  Reforma da escola  ', 1234.5, "
                                 "'202209')"),
                  {{QStringLiteral("G"), governo},
                   {QStringLiteral("CPF"), QString::fromLatin1(cpf)},
                   {QStringLiteral("N"), QString::fromLatin1(numero)},
                   {QStringLiteral("D"), data},
                   {QStringLiteral("C"), QString::fromLatin1(competencia)},
                   {QStringLiteral("E"), QString::fromLatin1(envio)}});
    }
    // One "number|governo|month" string per contract. Sorting by number and then governo keeps the
    // order fixed even when two governos share a number.
    QStringList competencias()
    {
        QStringList r;
        platform::Query q(db(), QStringLiteral("SELECT CO_NUM_CONTRATO, GOVERNO, CO_COMPETENCIA FROM SIM_CO511 "
                                               "ORDER BY 1, 2"));
        q.exec();
        while (q.next())
            r << q.text(QStringLiteral("CO_NUM_CONTRATO")) + QLatin1Char('|') + q.text(QStringLiteral("GOVERNO")) +
                     QLatin1Char('|') + q.text(QStringLiteral("CO_COMPETENCIA"));
        return r;
    }
    // The list has no governo column, so its first row fits CT-001 in both governos. Its date is
    // written 2022-05-12 where the table holds the integer 20220512. The second row names a
    // contract no test inserts.
    void lista()
    {
        raiz.write(QStringLiteral("quarvo/sim/012/contratos.csv"),
                   "012;11111111111;2022-05-12;CT-001\r\n"
                   "012;99999999999;2022-03-01;CT-999\r\n");
    }
    QByteArray arquivo() const
    {
        return testing_support::readAll(QDir(pasta).filePath(QStringLiteral("CO202209.LCO")));
    }

    // Members are built in this order, before the constructor body runs, and destroyed in reverse,
    // so the database goes before the folder.
    testing_support::TempRoot raiz;
    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
    QString pasta;
};

TEST_F(ContratosSim, ListedContractsGetTheirMonthAndTheRestOf2022GoesToSeptember)
{
    // Same manager, number and date in two governos: the single list row must give both of them
    // 052022.
    contrato(1, "11111111111", "CT-001", 20220512, "000000");
    contrato(2, "11111111111", "CT-001", 20220512, "000000");
    // Not in the list and still at 000000, so it falls to September and becomes 092022.
    contrato(1, "22222222222", "CT-002", 20220301, "000000");
    // Also unlisted, but dated 1 January: it is the exception and keeps 000000.
    contrato(1, "22222222222", "CT-003", 20220101, "000000");
    contrato(1, "22222222222", "CT-004", 20220815, "092022", "A");
    // A contract already of 092022 whose every field goes into the line.
    db().exec(QStringLiteral(
        "INSERT INTO SIM_CO511 (GOVERNO, CO_CPF_GESTOR, CO_NUM_CONTRATO, CO_DATA_CONTRATO, CO_COMPETENCIA, TPENVIO, "
        "CO_TIPO, CO_MODALIDADE, CO_CPF_GESTRO_ORIG, CO_NUM_ORIGINAL, CO_DATA_CONTRATO_ORIGINAL, "
        "CO_DATA_INICIO_VIGENCIA, CO_DATA_FIM_VIGENCIA, CO_OBJETO, CO_VALOR_TOTAL, CO_DATA_INICIO_OBRA, CO_TIPO_OBRA, "
        "CO_NUMERO_OBRA, CO_DATA_FIM_OBRA, CO_DATA_REFERENCIA) VALUES (1, '33333333333', 'CT-005', 20220901, "
        "'092022', 'M', 'E', 'AA', '22222222222', 'CT-002', 20220301, 20220901, 20230228, 'Aditivo', 0, 20220905, "
        "'1', '0007', 20221130, '202209')"));
    lista();
    ASSERT_TRUE(ImportaCompetenciasContratosSim(db(), PastaContratosSim(db())));
    EXPECT_EQ(competencias(), (QStringList{"CT-001|1|052022", "CT-001|2|052022", "CT-002|1|092022",
                                           "CT-003|1|000000", "CT-004|1|092022", "CT-005|1|092022"}));
    // Compared byte for byte, so line order, padding and line endings all count.
    EXPECT_EQ(arquivo(), testing_support::readAll(testing_support::fixturePath(
                             QStringLiteral("sim/contratos/CO202209.LCO"))));
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_F(ContratosSim, WithoutContractsOfSeptemberTheFileIsWrittenEmpty)
{
    // The only contract is in the list and moves to May, which leaves nothing for September. The
    // import still has to succeed and create the file.
    contrato(1, "11111111111", "CT-001", 20220512, "000000");
    lista();
    ASSERT_TRUE(ImportaCompetenciasContratosSim(db(), PastaContratosSim(db())));
    // Existence is checked first, so that the empty content below stands for an empty file and not
    // for an absent one.
    ASSERT_TRUE(QFile::exists(QDir(pasta).filePath(QStringLiteral("CO202209.LCO"))));
    EXPECT_EQ(arquivo(), QByteArray());
}

TEST_F(ContratosSim, MissingListChangesNothing)
{
    // With a list present this contract would move to 092022. Staying at 000000 shows that the
    // September step is skipped too when the list is missing.
    contrato(1, "22222222222", "CT-002", 20220301, "000000");
    EXPECT_FALSE(ImportaCompetenciasContratosSim(db(), PastaContratosSim(db())));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Arquivo ") +
                                          QDir::toNativeSeparators(QDir(pasta).filePath(QStringLiteral("contratos.csv"))) +
                                          QStringLiteral(" não encontrado")});
    EXPECT_EQ(competencias(), QStringList{QStringLiteral("CT-002|1|000000")});
    EXPECT_FALSE(QFile::exists(QDir(pasta).filePath(QStringLiteral("CO202209.LCO"))));
}

TEST_F(ContratosSim, WindowShowsTheListAndImportarPutsTheFolderInEdit1)
{
    lista();
    // QPointer turns null when the window is destroyed, which the last check relies on.
    QPointer<TImpLicitacao> w = new TImpLicitacao(db());
    w->show();
    // Both rows of the list are shown although the contract table is empty here.
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(w->DBGrid1->model()->index(0, 3).data().toString(), QStringLiteral("CT-001"));
    EXPECT_TRUE(w->Button2->isHidden());
    EXPECT_TRUE(w->Button1->isEnabled());
    const QString origem = QDir(raiz.path()).filePath(QStringLiteral("origem"));
    QDir().mkpath(origem);
    w->definePasta(origem);
    EXPECT_FALSE(w->Button1->isEnabled());   // no li*.LCO file there
    // The folder is the same as before, so it has to be set again for the new file to be noticed.
    raiz.write(QStringLiteral("origem/LI202209.LCO"), "x");
    w->definePasta(origem);
    ASSERT_TRUE(w->Button1->isEnabled());
    w->Button1->click();
    EXPECT_EQ(w->Edit1->text(), origem);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Importando "));
    // The result lands in the municipality's folder, not in the chosen origin.
    EXPECT_TRUE(QFile::exists(QDir(pasta).filePath(QStringLiteral("CO202209.LCO"))));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &esc);
    // No event loop runs in the test, so a deletion scheduled by Escape has to be delivered by
    // hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

// --- The commitment's items ---------------------------------------------------------

class ItensEmpenho : public ::testing::Test {
protected:
    ItensEmpenho()
    {
        // Items refer to a commitment by EMPCOD, while the adjustment is called with the
        // zero-padded text number.
        sql("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO) VALUES (1, '00000100')");
        sql("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO) VALUES (2, '00000200')");
        // Commitment 100: item 1 liquidated twice, one unit at 10.00 each; item 2 never.
        sql("INSERT INTO EMPENHOITEM (EMICOD, EMIEMPENHO, EMIITEM, EMIQUANTIDADE, EMIVALORUNITARIO, "
            "EMIVALORTOTALITEM) VALUES (1, 1, 1, 5, 3, 15)");
        sql("INSERT INTO EMPENHOITEM (EMICOD, EMIEMPENHO, EMIITEM, EMIQUANTIDADE, EMIVALORUNITARIO, "
            "EMIVALORTOTALITEM) VALUES (2, 1, 2, 4, 1, 4)");
        // Commitment 200: an item of quantity 0 and one of 3.
        sql("INSERT INTO EMPENHOITEM (EMICOD, EMIEMPENHO, EMIITEM, EMIQUANTIDADE, EMIVALORUNITARIO, "
            "EMIVALORTOTALITEM) VALUES (3, 2, 1, 0, 1, 0)");
        sql("INSERT INTO EMPENHOITEM (EMICOD, EMIEMPENHO, EMIITEM, EMIQUANTIDADE, EMIVALORUNITARIO, "
            "EMIVALORTOTALITEM) VALUES (4, 2, 2, 3, 2, 6)");
        // Both liquidations belong to commitment 100, so sums must run across them. Their item
        // number 1 also exists in commitment 200, so the number alone does not identify an item.
        sql("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO) VALUES (1, 1)");
        sql("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO) VALUES (2, 1)");
        sql("INSERT INTO LIQUIDACAOITEM (LQICOD, LQILIQUIDACAO, LQIITEM, LQIQUANTIDADE, LQIVALORUNITARIO, "
            "LQIVALORTOTALITEM) VALUES (1, 1, 1, 1, 10, 10)");
        sql("INSERT INTO LIQUIDACAOITEM (LQICOD, LQILIQUIDACAO, LQIITEM, LQIQUANTIDADE, LQIVALORUNITARIO, "
            "LQIVALORTOTALITEM) VALUES (2, 2, 1, 1, 10, 10)");
    }
    platform::Database &db() { return t.db(); }
    void sql(const char *s) { db().exec(QString::fromUtf8(s)); }
    // Gives "code|quantity|unit value|total" with two decimals. The money columns are read by
    // zero-based position, so changing the order of the SELECT changes the result.
    QStringList itens()
    {
        QStringList r;
        platform::Query q(db(), QStringLiteral("SELECT EMICOD, EMIQUANTIDADE, EMIVALORUNITARIO, EMIVALORTOTALITEM "
                                               "FROM EMPENHOITEM ORDER BY EMICOD"));
        q.exec();
        while (q.next())
            r << QStringLiteral("%1|%2|%3|%4")
                     .arg(q.integer(QStringLiteral("EMICOD")))
                     .arg(q.money(1).formatPlain(), q.money(2).formatPlain(), q.money(3).formatPlain());
        return r;
    }
    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
};

TEST_F(ItensEmpenho, ItemsTakeTheirLiquidatedSumsAndEmptyItemsGo)
{
    // Item 1 goes from 5 x 3.00 = 15.00 to quantity 1 + 1 = 2 and total 10 + 10 = 20.00, with the
    // unit value at 10.00 and not summed to 20.00. Item 2 has no liquidation and disappears. Row 3
    // goes as well, though it belongs to commitment 200: the removal of empty items is not limited
    // to the number given. Row 4 has a quantity and stays as it was.
    AjustaItensEmpenhoSim(db(), QStringLiteral("00000100"));
    EXPECT_EQ(itens(), (QStringList{"1|2.00|10.00|20.00", "4|3.00|2.00|6.00"}));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("ok")});
}

TEST_F(ItensEmpenho, NumberOfNoCommitmentStillDeletesEmptyItems)
{
    AjustaItensEmpenhoSim(db(), QStringLiteral("99999999"));
    // Nothing is recalculated, so row 1 keeps its seeded values and row 2 survives without a
    // liquidation. Only row 3, seeded with quantity 0, is removed, and the message is the same
    // "ok".
    EXPECT_EQ(itens(), (QStringList{"1|5.00|3.00|15.00", "2|4.00|1.00|4.00", "4|3.00|2.00|6.00"}));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("ok")});
}

}
