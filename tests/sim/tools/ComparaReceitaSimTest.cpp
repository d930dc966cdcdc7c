#include "sim/tools/ComparaReceitaSim.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

class ComparaReceita : public ::testing::Test {
protected:
    platform::Database &db() { return t.db(); }
    void exec(const char *sql) { db().exec(QString::fromUtf8(sql)); }
    QStringList linhas(const char *sql)
    {
        QStringList r;
        platform::Query q = db().query(QString::fromUtf8(sql));
        q.exec();
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < q.columnCount(); ++i)
                c << (q.value(i).isNull() ? QStringLiteral("-") : q.value(i).toString());
            r << c.join(u'|');
        }
        return r;
    }
    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
};

} // namespace

// March 2021: two receipts, one with an "X" deduction (and one "F" movement on
// a receipt that is no deduction), an annulment and the month's "F" movement
// (one more lacking its debit account is left out); the SIM history of
// competence 032021 (and another exercise's, left out) and annulments of
// reference 202103.
TEST_F(ComparaReceita, TwelveMonthsOfTheAccountingAgainstTheHistory)
{
    exec("INSERT INTO RECEITA_ORC (REOCOD, REOVALOR, REODATARECEITA) VALUES (1, 1000.50, '2021-03-02')");
    exec("INSERT INTO RECEITA_ORC (REOCOD, REOVALOR, REODATARECEITA) VALUES (2, 200, '2021-03-20')");
    exec("INSERT INTO RECEITA_ORC (REOCOD, REOVALOR, REODATARECEITA) VALUES (3, 70, '2021-07-01')");
    exec("INSERT INTO MOV_BANCO (MBACOD, MBACODRECEITAORC, MBASUBTIPOLANC, MBAVALOR, MBADATALANCA) "
         "VALUES (1, 1, 'X', 100.25, '2021-04-01')");
    exec("INSERT INTO MOV_BANCO (MBACOD, MBACODRECEITAORC, MBASUBTIPOLANC, MBAVALOR, MBADATALANCA) "
         "VALUES (2, 2, 'Y', 9, '2021-03-20')");
    exec("INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROAVALOR, ROADATA) VALUES (1, 50, '2021-03-25')");
    exec("INSERT INTO MOV_BANCO (MBACOD, MBASUBTIPOLANC, MBAVALOR, MBADATALANCA, MBACONTADEBITO, "
         "MBARECEITAORCANULACAO, MBACONTACREDITO) VALUES (3, 'F', 20, '2021-03-25', 5, 1, NULL)");
    exec("INSERT INTO MOV_BANCO (MBACOD, MBASUBTIPOLANC, MBAVALOR, MBADATALANCA, MBACONTADEBITO, "
         "MBARECEITAORCANULACAO, MBACONTACREDITO) VALUES (4, 'F', 7, '2021-03-26', NULL, 1, NULL)");
    exec("INSERT INTO SIM_TR401 (TR_COMPETENCIA, TR_NUMERO_TALAO, TR_VALOR, TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, "
         "TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM) VALUES ('032021', '1', 1000.50, '02', '01', '1112', '000')");
    exec("INSERT INTO SIM_TR401 (TR_COMPETENCIA, TR_NUMERO_TALAO, TR_VALOR, TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, "
         "TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM) VALUES ('032020', '2', 5, '02', '01', '1112', '000')");
    exec("INSERT INTO SIM_AT402 (AT_COMPETENCIA, AT_NUMERO_TALAO_ANULADO, AT_VALOR_ANULADO, AT_DATA_REFERENCIA) "
         "VALUES ('042021', '1', 50, '202103')");
    ComparaReceitaSim(db(), 2021);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Ok")});
    const QStringList r = linhas("SELECT COMPET, OPERACAO, VLVARNEO, VLSIM, DIFER FROM COMPARA");
    ASSERT_EQ(r.size(), 48);
    EXPECT_EQ(r.mid(8, 4), (QStringList{"03-2021|Receita Arrecadada|1100.25|1000.5|99.75",
                                        "03-2021|Receita Anulada|30|50|-20", "03-2021|Receita Líquida|1070.25|950.5|119.75",
                                        "|-|-|-|-"}));
    // A month without documents: three rows of zeros and the separator.
    EXPECT_EQ(r.mid(0, 4), (QStringList{"01-2021|Receita Arrecadada|0|0|0", "01-2021|Receita Anulada|0|0|0",
                                        "01-2021|Receita Líquida|0|0|0", "|-|-|-|-"}));
    EXPECT_EQ(r.mid(24, 1), QStringList{"07-2021|Receita Arrecadada|70|0|70"});
    // A second run appends its own 48 rows to the existing table.
    ComparaReceitaSim(db(), 2021);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM COMPARA")).toInt(), 96);
}
