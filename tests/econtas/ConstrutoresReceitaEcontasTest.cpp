// The budget revenue builders from 2015 on a small month of March: one budget
// unit of managing unit 1 with a budget line of property tax and its source,
// a bank account in the public-sector plan, and a receipt of 300.00
// deposited in it.
#include "LancamentosEcontasTeste.h"

namespace {

const QString Banco = QStringLiteral("11111020001");
const QString Natureza = QStringLiteral("41121010000");

struct Receita : LancamentosEcontasTeste {
    Receita() : LancamentosEcontasTeste(2020) {}

    void SetUp() override
    {
        amb.unidade(1, QStringLiteral("Prefeitura"));
        db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOADM, UNDCODORGAOTCMPA) "
            "VALUES ('02', '01', 'Gabinete', 1, '3');"
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOADM, UNDCODORGAOTCMPA) "
            "VALUES ('03', '01', 'Fundo', 2, '4');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATCOD_TCMPA, NATPCASP) "
            "VALUES ('11125001', 'IPTU', '111250010', '41121010000');"
            "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAO, ORCUNIDADE, ORCTIPORECEITA) "
            "VALUES (1, '11125001', 5000, '02', '01', 1);"
            "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREFONTERECURSO) VALUES (1, 1, '1001');"
            "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1);"
            "INSERT INTO CONTA (CONCOD, CONTIPO, CONAGENCIA, CONNUMERO, CONDV, CONPCASP) "
            "VALUES (1, 2, 1, '98765', '0', '111110200010001');"
            "INSERT INTO NBCASP_PCASP (CODIGO) VALUES ('1111102000100');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (1, 'Contribuinte', 2, '52998224725');"
            "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REOTALAO, REOORGAO, REOUNIDADE, "
            "REODATARECEITA, REOHISTORICO, REOPESSOA) "
            "VALUES (1, '11125001', 300, 'T1', '02', '01', '2020-03-10', 'IPTU de março', 1);"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTADEBITO, MBACODRECEITAORC, MBANUMDOCUMENTO, MBADIGITO) "
            "VALUES (1, 300, 1, 1, '000123', '4');"));
        marco(2020, QStringLiteral("01012020"), QStringLiteral("31122021"));
        exercicio(2020);
    }

    // The run's exercise with the receipt dated in its March.
    void exercicio(int ano)
    {
        periodo(ano);
        db().exec(QStringLiteral("UPDATE RECEITA_ORC SET REODATARECEITA = :D"), {{QStringLiteral("D"), QDate(ano, 3, 10)}});
    }

    // A FUNDEB deduction of the receipt, the budget line being deducted from.
    void fundeb(double valor)
    {
        db().runScript(QStringLiteral(
            "INSERT INTO ORCAMENTORECEITACONTA (ORCORCAMENTORECEITA, ORCCONTA, ORCTIPOCONTA) VALUES (1, 1, 3);"));
        db().exec(QStringLiteral("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTADEBITO, MBACODRECEITAORC, "
                                 "MBASUBTIPOLANC) VALUES (9, :V, 1, 1, 'X')"),
                  {{QStringLiteral("V"), valor}});
    }

    void anulacao(int codigo, double valor, int receita = 1)
    {
        db().exec(QStringLiteral("INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA, "
                                 "ROAJUSTIFICATIVA) VALUES (:C, :R, :V, :D, 'Estorno: talão em dobro')"),
                  {{QStringLiteral("C"), codigo},
                   {QStringLiteral("R"), receita},
                   {QStringLiteral("V"), valor},
                   {QStringLiteral("D"), QDate(amb.ctx.controles.exercicio, 3, 15)}});
    }
};

const QString ColunasEntrada = QStringLiteral(
    "SEQUENCIAL, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, VALOR, BANCO, AGENCIA, "
    "CONTA_CORRENTE, TIPO_TRANSACAO, NUM_TRANSACAO, BRANCO2, LANCAMENTO, REG090");

// --- Collection ------------------------------------------------------------------------

TEST_F(Receita, AReceiptIntoABankDebitsItsAccountAndCreditsItsNature)
{
    ASSERT_TRUE(executa(QStringLiteral("rec2015")));
    EXPECT_EQ(colunas(ColunasEntrada),
              (QStringList{
                  QStringLiteral("0000000003|1201|11111020001|D|12002|000000000030000|001|12345|987650|2|0001234|"
                                 "Receita Orçamentária ARREC|1|ORE00000"),
                  QStringLiteral("0000000004|1201|41121010000|C|12002|000000000030000|001|12345|987650|2|0001234|"
                                 "Receita Orçamentária ARREC|1|ORE00000"),
                  QStringLiteral("0000000005|1201|62110000000|D|12002|000000000030000|001|12345|987650|2|0001234|"
                                 "Receita Orçamentária ARREC|1|ORE00000"),
                  QStringLiteral("0000000006|1201|62120000000|C|12002|000000000030000|001|12345|987650|2|0001234|"
                                 "Receita Orçamentária ARREC|1|ORE00000")}));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO, TIPO_DOC_PROCESSADO, DOC_CREDOR, NOME_CREDOR, "
                                     "ESFERA_ORCAMENTARIA, TIPO_ADMINISTRACAO, COD_FUNCAO, COD_SUBFUNCAO, COD_PROGRAMA, "
                                     "COD_PROJETO_ATIVIDADE, NUM_PROJETO_ATIVIDADE, COD_FONTE_RECURSO, "
                                     "MODALIDADE_EMPENHO, CLASS_REC_DESP, COMPLEMENTO_HIS_PADRAO, CPF_ORDENADOR, REG000, "
                                     "CAST(VELOTESTE * 100 AS INTEGER)")),
              (QStringList{QStringLiteral("T1|01|00052998224725|Contribuinte|10|1|00|000|0000|0|000|1001000000|0|"
                                          "111250010|IPTU de março|11111111111|103|30000")}));
    EXPECT_EQ(amb.ctx.ContadorSequencial, 6);
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral("100 Receita execução da arrecadação "));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Receita, AReceiptWithheldOnAPaymentDebitsCashWithThePaymentsTransaction)
{
    db().runScript(QStringLiteral(
        "DELETE FROM MOV_BANCO;"
        "UPDATE RECEITA_ORC SET REOPAGAMENTO = 50;"
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTACREDITO, MBAPAGAMENTO, MBANUMDOCUMENTO, MBADIGITO) "
        "VALUES (2, 1000, 1, 50, '777', '1');"));
    ASSERT_TRUE(executa(QStringLiteral("rec2015")));
    EXPECT_EQ(colunas(QStringLiteral("COD_CONTA, OPERACAO_CONTABIL, BANCO, AGENCIA, CONTA_CORRENTE, TIPO_TRANSACAO, "
                                     "NUM_TRANSACAO, BRANCO2")),
              (QStringList{QStringLiteral("11111010000|D|000|0000000000|0000000000|2|7771|Receita Orçamentária DED"),
                           QStringLiteral("41121010000|C|000|0000000000|0000000000|2|7771|Receita Orçamentária DED"),
                           QStringLiteral("62110000000|D|000|||2|7771|Receita Orçamentária DED"),
                           QStringLiteral("62120000000|C|000|||2|7771|Receita Orçamentária DED")}));
}

TEST_F(Receita, AFundebMovementIsDeductedBeforeTheCollection)
{
    fundeb(30.00);
    ASSERT_TRUE(executa(QStringLiteral("rec2015")));
    EXPECT_EQ(colunas(ColunasEntrada, QStringLiteral("BRANCO2 = 'Receita Orçamentária FUNDEB'")),
              (QStringList{
                  QStringLiteral("0000000002|1202|11111020001|C|12003|000000000003000|001|12345|987650|2|0001234|"
                                 "Receita Orçamentária FUNDEB|0|4RO00000"),
                  QStringLiteral("0000000003|1202|35224000000|D|12003|000000000003000|001|12345|987650|2|0001234|"
                                 "Receita Orçamentária FUNDEB|0|4RO00000"),
                  QStringLiteral("0000000004|1202|62110000000|C|12003|000000000003000|001|12345|987650|2|0001234|"
                                 "Receita Orçamentária FUNDEB|0|4RO00000"),
                  QStringLiteral("0000000005|1202|62131010000|D|12003|000000000003000|001|12345|987650|2|0001234|"
                                 "Receita Orçamentária FUNDEB|0|4RO00000")}));
    // The deduction's court code has fewer than ten digits: the nature's own.
    EXPECT_EQ(coluna(QStringLiteral("CLASS_REC_DESP")), QStringLiteral("11125001"));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE BRANCO2 = 'Receita Orçamentária ARREC'")), 4);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT MIN(SEQUENCIAL) FROM REG100 WHERE BRANCO2 = 'Receita Orçamentária ARREC'"))
                  .toString(),
              QStringLiteral("0000000007"));
}

TEST_F(Receita, FromTwentyTwentyOneTheCollectionKeysContinueTheDeductionsCount)
{
    exercicio(2021);
    fundeb(30.00);
    ASSERT_TRUE(executa(QStringLiteral("rec2015")));
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, COD_EVENTO, VALOR, REG090"), QStringLiteral("TIPOREGISTRO = '090'")),
              (QStringList{QStringLiteral("0000000001|1202|000000000006000|4RO00001"),
                           QStringLiteral("0000000007|1201|000000000060000|ORE00002")}));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG090 = 'ORE00002' AND TIPOREGISTRO = '100'")),
              4);
}

TEST_F(Receita, ABudgetLineWithoutSourceIsLoggedOnceForAllItsReceipts)
{
    db().runScript(QStringLiteral(
        "DELETE FROM PREVISAOFONTERECEITA;"
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REOTALAO, REOORGAO, REOUNIDADE, REODATARECEITA) "
        "VALUES (2, '11125001', 10, 'T2', '02', '01', '2020-03-11');"));
    ASSERT_TRUE(executa(QStringLiteral("rec2015")));
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Orçamento Receita|Fontes de Recurso|Fonte|Receita com previsão sem "
                                                     "fonte de recurso|1|11125001")}));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT COD_FONTE_RECURSO")), QStringList{QStringLiteral("0000000000")});
    // The second receipt has no person: the entity's number and name.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT DOC_CREDOR, NOME_CREDOR, LANCAMENTO"), QStringLiteral("NUM_DOCUMENTO = 'T2'")),
              (QStringList{QStringLiteral("05105127000109|PREFEITURA MUNICIPAL DE BELÉM|2")}));
}

TEST_F(Receita, UnderANegativeForecastTheAmountTextIsInvertedButNotTheAmount)
{
    db().exec(QStringLiteral("UPDATE ORCAMENTORECEITA SET ORCPREVISAO = -5000"));
    ASSERT_TRUE(executa(QStringLiteral("rec2015")));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT VALOR, CAST(VELOTESTE * 100 AS INTEGER)")),
              QStringList{QStringLiteral("000000000-30000|30000")});
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 4);
}

TEST_F(Receita, ANatureWithoutAccountsAndABankAccountOutsideThePlanAreLoggedOnce)
{
    db().runScript(QStringLiteral(
        "UPDATE NATUREZARECEITA SET NATPCASP = NULL, NATCOD_TCMPA = NULL;"
        "DELETE FROM NBCASP_PCASP;"
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REOTALAO, REOORGAO, REOUNIDADE, REODATARECEITA) "
        "VALUES (2, '11125001', 10, 'T2', '02', '01', '2020-03-11');"
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTADEBITO, MBACODRECEITAORC) VALUES (2, 10, 1, 2);"));
    ASSERT_TRUE(executa(QStringLiteral("rec2015")));
    EXPECT_EQ(achados(),
              (QStringList{QStringLiteral("Natureza Receita|PCASP|Conta PCASP|Conta inexistente ou sem vinculação|11125001|11125001"),
                           QStringLiteral("Receita Orçamentária|Plano de Contas||Conta Inexistente|11111020001|11111020001")}));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE COD_CONTA IS NULL OR COD_CONTA = ''")), 2);
}

// --- Annulments ------------------------------------------------------------------------------

TEST_F(Receita, AnAnnulmentCreditsTheBankAndDebitsTheNature)
{
    anulacao(1, 60.00);
    ASSERT_TRUE(executa(QStringLiteral("arec2015")));
    const QString resto = QStringLiteral("|000000000006000|001|12345|987650|2|0001234|Anulação Receita Orçamentária|1|5AR00000");
    EXPECT_EQ(colunas(ColunasEntrada), (QStringList{QStringLiteral("0000000001|1205|11111020001|C|12008") + resto,
                                                    QStringLiteral("0000000002|1205|41121010000|D|12008") + resto,
                                                    QStringLiteral("0000000003|1205|62139000000|D|12008") + resto,
                                                    QStringLiteral("0000000004|1205|62110000000|C|12008") + resto}));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT TIPO_DOC_PROCESSADO, COMPLEMENTO_HIS_PADRAO, CLASS_REC_DESP, DOC_CREDOR")),
              (QStringList{QStringLiteral("01|Estorno talão em dobro|111250010|00052998224725")}));
    EXPECT_EQ(amb.ctx.ContadorSequencial, 5);
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Receita, FromTwentyTwentyOneEachAnnulmentOpensItsLotOfTwiceItsAmount)
{
    exercicio(2021);
    anulacao(1, 60.00);
    ASSERT_TRUE(executa(QStringLiteral("arec2015")));
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("090 0000000001  1 000000000012000 5AR00001 1205"),
                                     QStringLiteral("100 0000000002 11111020001 C 000000000006000 5AR00001 1205"),
                                     QStringLiteral("100 0000000003 41121010000 D 000000000006000 5AR00001 1205"),
                                     QStringLiteral("100 0000000004 62139000000 D 000000000006000 5AR00001 1205"),
                                     QStringLiteral("100 0000000005 62110000000 C 000000000006000 5AR00001 1205")}));
}

TEST_F(Receita, AnAnnulmentUnderANegativeForecastAndOnAClassificationOfTwoLinesIsOneDocument)
{
    db().runScript(QStringLiteral(
        "UPDATE ORCAMENTORECEITA SET ORCPREVISAO = -5000;"
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAO, ORCUNIDADE, ORCTIPORECEITA) "
        "VALUES (2, '11125001', 800, '03', '01', 2);"));
    anulacao(1, 60.00);
    ASSERT_TRUE(executa(QStringLiteral("arec2015")));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT VALOR, CAST(VELOTESTE * 100 AS INTEGER), ESFERA_ORCAMENTARIA, LANCAMENTO")),
              QStringList{QStringLiteral("0000000000-6000|6000|10|1")});
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 4);
}

TEST_F(Receita, AnAnnulmentOfANatureWithoutItsAccountIsLoggedOncePerNature)
{
    db().exec(QStringLiteral("UPDATE NATUREZARECEITA SET NATPCASP = NULL"));
    anulacao(1, 60.00);
    anulacao(2, 10.00);
    ASSERT_TRUE(executa(QStringLiteral("arec2015")));
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Natureza Receita|PCASP|Conta PCASP|Conta inexistente ou sem "
                                                     "vinculação|11125001|11125001")}));
    EXPECT_EQ(colunas(QStringLiteral("LANCAMENTO"), QStringLiteral("OPERACAO_CONTABIL = 'D' AND COD_CONTA = '62139000000'")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

}
