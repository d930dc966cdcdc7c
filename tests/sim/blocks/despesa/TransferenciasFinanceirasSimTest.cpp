// Financial transfers and reversals (607), both windows.
#include "sim/blocks/despesa/TransferenciasFinanceirasSim.h"

#include "platform/Database.h"
#include "DocumentosDespesaTeste.h"
#include "TestSupport.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

class Transferencias : public DocumentoDespesaTeste {
protected:
    Transferencias()
    {
        // Bank-movement columns of the bookkeeping that the schema does not
        // hold yet (their owner adds them); a column already there stays.
        for (const char *coluna : {"MBANUMDOCUMENTO VARCHAR(20)", "MBAHISTORICO VARCHAR(255)",
                                   "MBATRANSFERENCIA VARCHAR(1)", "MBAPAGAMENTOANULACAO INTEGER",
                                   "MBARPPAGAMENTOANULACAO INTEGER"})
            t.db().execSchema(QStringLiteral("ALTER TABLE MOV_BANCO ADD ") + QString::fromLatin1(coluna));
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('02', '01', 1)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('02', '02', 2)");
        exec("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'A', 123, '4', 1)");
        exec("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (2, 'CAIXA', 1, '0', 999)");
        exec("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (3, 'C', 4567, 'X', 104)");
        exec("INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV, CONORGAO, CONUNIDADEORCAMENTARIA) "
             "VALUES (10, 1, '5678', '9', '02', '01')");
        exec("INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV, CONORGAO, CONUNIDADEORCAMENTARIA) "
             "VALUES (11, 3, '123456789', '0', '02', '01')");
        exec("INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV, CONORGAO, CONUNIDADEORCAMENTARIA) "
             "VALUES (12, 2, '1', '1', '02', '01')");
        exec("INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV, CONORGAO, CONUNIDADEORCAMENTARIA) "
             "VALUES (13, 1, '1', '1', '02', '02')");
        transferencia(1, "2023-05-03", 10, 11, "D1", "100", "Aplicacao");
        transferencia(2, "2023-05-03", 10, 13, "D5", "5", "Unidade individual");
        transferencia(3, "2023-05-03", 10, 11, "D2", "50", "");
        transferencia(4, "2023-05-03", 12, 11, "D3", "30", "ab");
        transferencia(5, "2023-05-04", 10, 11, "D4", "10", "Dia seguinte");
        estorno(6, "2023-05-05", 11, "E1", "20", QVariant(), false);
        estorno(7, "2023-02-10", 10, nullptr, "7", QStringLiteral("Antigo"), true);
        exec("INSERT INTO MOV_BANCO (MBACOD, MBADATALANCA, MBACONTADEBITO, MBAVALOR) VALUES (8, '2023-05-06', 10, 1)");
    }

    void movimento(int cod, const char *data, QVariant credito, QVariant debito, const char *documento,
                   const char *valor, QVariant historico, QVariant transferencia, QVariant anulacao,
                   QVariant anulacaoRestos)
    {
        t.db().exec(QStringLiteral("INSERT INTO MOV_BANCO (MBACOD, MBADATALANCA, MBACONTACREDITO, MBACONTADEBITO, "
                                   "MBANUMDOCUMENTO, MBAVALOR, MBAHISTORICO, MBATRANSFERENCIA, MBAPAGAMENTOANULACAO, "
                                   "MBARPPAGAMENTOANULACAO) VALUES (:C, :D, :CR, :DB, :DOC, CAST(:V AS NUMERIC(18,2)), "
                                   ":H, :T, :A, :AR)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("D"), QDate::fromString(QString::fromLatin1(data), Qt::ISODate)},
                     {QStringLiteral("CR"), credito},
                     {QStringLiteral("DB"), debito},
                     {QStringLiteral("DOC"), documento ? QVariant(QString::fromLatin1(documento)) : QVariant()},
                     {QStringLiteral("V"), QString::fromLatin1(valor)},
                     {QStringLiteral("H"), historico},
                     {QStringLiteral("T"), transferencia},
                     {QStringLiteral("A"), anulacao},
                     {QStringLiteral("AR"), anulacaoRestos}});
    }
    void transferencia(int cod, const char *data, int credito, int debito, const char *documento, const char *valor,
                       const char *historico)
    {
        movimento(cod, data, credito, debito, documento, valor, QString::fromLatin1(historico), QStringLiteral("1"),
                  QVariant(), QVariant());
    }
    void estorno(int cod, const char *data, int debito, const char *documento, const char *valor, QVariant historico,
                 bool restos)
    {
        movimento(cod, data, QVariant(), debito, documento, valor, historico, QVariant(), restos ? QVariant() : 1,
                  restos ? 1 : QVariant());
    }
};

TEST_F(Transferencias, PerGovernoTransfersAndReversalsOfTheMonthNumberedWithinDayAndAccount)
{
    janela(true, "052023");
    ctx.TipoEntidadeSim = 2;
    QStringList titulos;
    ctx.mostraStatus = [&](const QString &s) { titulos << s; };
    ef2015Click(ctx, t.db());
    EXPECT_EQ(arquivoDcd("EF"),
              QByteArray("\"607\",\"027\",20230503,1,\"T\",\"0001\",\"001234\",\"0000056789\",\"D1\",\"0104\","
                         "\"04567X\",\"1234567890\",100.00,\"Aplicacao\",\"2\",202305\r\n"
                         "\"607\",\"027\",20230503,2,\"T\",\"0001\",\"001234\",\"0000056789\",\"D2\",\"0104\","
                         "\"04567X\",\"1234567890\",50.00,\"Transferencias entre contas\",\"2\",202305\r\n"
                         "\"607\",\"027\",20230503,1,\"T\",\"2000\",\"000000\",\"0000000000\",\"D3\",\"0104\","
                         "\"04567X\",\"1234567890\",30.00,\"Transferencias entre contas\",\"2\",202305\r\n"
                         "\"607\",\"027\",20230504,1,\"T\",\"0001\",\"001234\",\"0000056789\",\"D4\",\"0104\","
                         "\"04567X\",\"1234567890\",10.00,\"Dia seguinte\",\"2\",202305\r\n"
                         "\"607\",\"027\",20230505,1,\"E\",\"0104\",\"04567X\",\"1234567890\",\"E1\",\"0104\","
                         "\"04567X\",\"1234567890\",20.00,\"\",\"2\",202305\r\n"));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"607", "EF202305.DCD", "ESTORNOS E TRANSFERENCIAS", "D", "900", "5",
                                                   "", "", "", "", "1"}}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_EF607 WHERE EF_TIPO_DOCUMENTO = '607' AND EF_CODIGO_MUNICIPIO = '027' "
                    "AND EF_COMPETENCIA = '052023' AND TPENVIO = 'M' AND GOVERNO = 1"),
              5);
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("TRANSFERÊNCIAS FINANCEIRAS"), QStringLiteral("ESTORNOS FINANCEIROS")}));

    // A movement staged already is refused by the key: a finding with the database's text.
    exec("DELETE FROM SIM_ARQUIVOS");
    ef2015Click(ctx, t.db());
    const auto a = achados();
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[0].ocorrencia3, QStringLiteral("Erro"));
    EXPECT_EQ(a[0].tabela, QStringLiteral("607-Transferências"));
    EXPECT_EQ(a[0].ocorrencia1, QStringLiteral("D1"));
    EXPECT_EQ(a[0].ocorrencia2, QStringLiteral("1"));
    EXPECT_EQ(a[0].linha, 1);
    EXPECT_TRUE(a[0].erro.contains(QStringLiteral("PK_SIM_EF607"))) << a[0].erro.toStdString();
    EXPECT_EQ(registros().size(), 1u);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_EF607"), 5);
}

// Transfers count within the day and the account the money left: the
// transfer from account 10 into the unit sent on its own is left out and keeps
// its number (D2 is the third of account 10 that day), the one from account 12
// counts 1.
TEST_F(Transferencias, OlderWindowLeavesAGapForAUnitSentOnItsOwnAndStagesTheBacklogOfReversalsOnce)
{
    janela(false, "052023");
    ef2015Click(ctx, t.db());
    EXPECT_EQ(arquivoDcd("EF"),
              QByteArray("\"607\",\"027\",20230503,1,\"T\",\"0001\",\"001234\",\"0000056789\",\"D1\",\"0104\","
                         "\"04567X\",\"1234567890\",100.00,\"Aplicacao\",\"2\",202305\r\n"
                         "\"607\",\"027\",20230503,3,\"T\",\"0001\",\"001234\",\"0000056789\",\"D2\",\"0104\","
                         "\"04567X\",\"1234567890\",50.00,\"Transferencias entre contas\",\"2\",202305\r\n"
                         "\"607\",\"027\",20230503,1,\"T\",\"1000\",\"000000\",\"0000000000\",\"D3\",\"0104\","
                         "\"04567X\",\"1234567890\",30.00,\"Transferencias entre contas\",\"2\",202305\r\n"
                         "\"607\",\"027\",20230504,1,\"T\",\"0001\",\"001234\",\"0000056789\",\"D4\",\"0104\","
                         "\"04567X\",\"1234567890\",10.00,\"Dia seguinte\",\"2\",202305\r\n"
                         "\"607\",\"027\",20230210,1,\"E\",\"0001\",\"001234\",\"0000056789\",\"\",\"0001\","
                         "\"001234\",\"0000056789\",7.00,\"Antigo\",\"2\",202305\r\n"
                         "\"607\",\"027\",20230505,1,\"E\",\"0104\",\"04567X\",\"1234567890\",\"E1\",\"0104\","
                         "\"04567X\",\"1234567890\",20.00,\"\",\"2\",202305\r\n"));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"607", "EF202305.DCD", "ESTORNOS E TRANSFERENCIAS", "D", "900", "6",
                                                   "", "", "", "", ""}}));

    // June: the history holds rows now, so only June's reversal.
    estorno(9, "2023-06-02", 10, "E9", "3", QStringLiteral("Junho"), false);
    janela(false, "062023");
    ef2015Click(ctx, t.db());
    EXPECT_EQ(arquivoDcd("EF"),
              QByteArray("\"607\",\"027\",20230602,1,\"E\",\"0001\",\"001234\",\"0000056789\",\"E9\",\"0001\","
                         "\"001234\",\"0000056789\",3.00,\"Junho\",\"2\",202306\r\n"));
    EXPECT_TRUE(achados().empty());
}

TEST_F(Transferencias, PerGovernoNeverStagesTheBacklogAndAMonthWithoutMovementsRegistersNothing)
{
    janela(true, "022023");
    ef2015Click(ctx, t.db());
    EXPECT_EQ(arquivoDcd("EF"),
              QByteArray("\"607\",\"027\",20230210,1,\"E\",\"0001\",\"001234\",\"0000056789\",\"\",\"0001\","
                         "\"001234\",\"0000056789\",7.00,\"Antigo\",\"2\",202302\r\n"));
    exec("DELETE FROM SIM_ARQUIVOS");
    exec("DELETE FROM SIM_EF607");
    janela(true, "032023");
    ef2015Click(ctx, t.db());
    EXPECT_TRUE(registros().empty());
    EXPECT_FALSE(existe(QStringLiteral("EF202303.DCD")));
    EXPECT_EQ(ctx.PassoSim, 2);
}

// Two transfers of one day from one account into two others count 1 and 2,
// one from another account that day 1 again; two reversals of one day from
// one debit account count 1 and 2.
TEST_F(Transferencias, TransfersCountWithinDayAndCreditAccountReversalsWithinDayAndDebitAccount)
{
    exec("DELETE FROM MOV_BANCO");
    transferencia(21, "2023-05-10", 10, 11, "T1", "40", "Para 11");
    transferencia(22, "2023-05-10", 10, 12, "T2", "41", "Para 12");
    transferencia(23, "2023-05-10", 11, 12, "T3", "42", "De 11");
    estorno(24, "2023-05-11", 11, "E1", "5", QStringLiteral("Primeiro"), false);
    estorno(25, "2023-05-11", 11, "E2", "6", QStringLiteral("Segundo"), false);
    janela(true, "052023");
    ef2015Click(ctx, t.db());
    EXPECT_EQ(testing_support::linhasConsulta(t.db(), QStringLiteral("SELECT EF_DOC_BANCARIO_ORIGINAL, EF_SEQ_DIA "
                                                                     "FROM SIM_EF607 ORDER BY 1")),
              (QStringList{QStringLiteral("E1|1"), QStringLiteral("E2|2"), QStringLiteral("T1|1"),
                           QStringLiteral("T2|2"), QStringLiteral("T3|1")}));
}

} // namespace
