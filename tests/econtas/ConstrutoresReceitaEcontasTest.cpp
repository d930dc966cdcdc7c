// The budget revenue builders from 2015 on a small month of March: one budget
// unit of managing unit 1 with a budget line of property tax and its source,
// a bank account in the public-sector plan, and a receipt of 300.00
// deposited in it.
#include "LancamentosEcontasTeste.h"

namespace {

const QString Banco = QStringLiteral("11111020001");
const QString Natureza = QStringLiteral("41121010000");

// The base is built for 2020; a test that needs 2021 calls exercicio(2021) as its first step,
// before adding its own records.
struct Receita : LancamentosEcontasTeste {
    Receita() : LancamentosEcontasTeste(2020) {}

    void SetUp() override
    {
        amb.unidade(1, QStringLiteral("Prefeitura"));
        // The expected texts are assembled from these values: agency 1234 with digit 5 gives
        // 12345, account 98765 with digit 0 gives 987650, document 000123 with digit 4 gives
        // 0001234, source 1001 is filled on the right to 1001000000 and the CPF on the left to
        // fourteen digits. Only the unit 02/01 is tied to managing unit 1; 03/01 exists for the
        // test that puts a second budget line on it.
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
        // The two dates span 2020 and 2021, the two exercises the tests run under, so a change to
        // exercicio(2021) stays inside them.
        marco(2020, QStringLiteral("01012020"), QStringLiteral("31122021"));
        // Runs after the script because it updates the receipt that the script has just inserted.
        exercicio(2020);
    }

    // The run's exercise with the receipt dated in its March.
    void exercicio(int ano)
    {
        // Call this before anulacao, which takes the year of its date from the exercise in the
        // context at that moment. The update below moves receipts only, so an annulment inserted
        // earlier would keep its old year.
        periodo(ano);
        // Without a WHERE clause this dates every receipt present on 10 March; a receipt inserted
        // afterwards needs its own date within the exercise.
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

    // Each annulment in a test needs its own codigo, while several may share a receipt. The amount
    // is given in reais, so 60.00 comes out as 6000 in the amount text.
    void anulacao(int codigo, double valor, int receita = 1)
    {
        // The colon in the justification is deliberate input: the history of the entry is expected
        // without it, as "Estorno talão em dobro". The date falls five days after the receipt, in
        // the same March.
        db().exec(QStringLiteral("INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA, "
                                 "ROAJUSTIFICATIVA) VALUES (:C, :R, :V, :D, 'Estorno: talão em dobro')"),
                  {{QStringLiteral("C"), codigo},
                   {QStringLiteral("R"), receita},
                   {QStringLiteral("V"), valor},
                   {QStringLiteral("D"), QDate(amb.ctx.controles.exercicio, 3, 15)}});
    }
};

// Rows are compared as one text with the values joined by bars in this order, so adding or moving
// a column here changes the expected text of every test that uses it.
const QString ColunasEntrada = QStringLiteral(
    "SEQUENCIAL, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, VALOR, BANCO, AGENCIA, "
    "CONTA_CORRENTE, TIPO_TRANSACAO, NUM_TRANSACAO, BRANCO2, LANCAMENTO, REG090");

// --- Collection ------------------------------------------------------------------------

TEST_F(Receita, AReceiptIntoABankDebitsItsAccountAndCreditsItsNature)
{
    ASSERT_TRUE(executa(QStringLiteral("rec2015")));
    // The four rows are two balanced pairs of 300.00: bank against nature, then the two budget
    // control accounts 62110000000 and 62120000000. Numbering starts at 3 even though there is no
    // deduction to write before the collection.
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
    // DISTINCT must leave a single text, which proves that all four rows agree in these columns.
    // VELOTESTE is multiplied by 100 and cast to an integer so that the comparison doesn't depend
    // on how a decimal is printed.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO, TIPO_DOC_PROCESSADO, DOC_CREDOR, NOME_CREDOR, "
                                     "ESFERA_ORCAMENTARIA, TIPO_ADMINISTRACAO, COD_FUNCAO, COD_SUBFUNCAO, COD_PROGRAMA, "
                                     "COD_PROJETO_ATIVIDADE, NUM_PROJETO_ATIVIDADE, COD_FONTE_RECURSO, "
                                     "MODALIDADE_EMPENHO, CLASS_REC_DESP, COMPLEMENTO_HIS_PADRAO, CPF_ORDENADOR, REG000, "
                                     "CAST(VELOTESTE * 100 AS INTEGER)")),
              (QStringList{QStringLiteral("T1|01|00052998224725|Contribuinte|10|1|00|000|0000|0|000|1001000000|0|"
                                          "111250010|IPTU de março|11111111111|103|30000")}));
    // This builder leaves the counter on the last number it wrote, 6. The annulment builders leave
    // it one past theirs, for example 5 after row 4, so a builder that follows can't assume either
    // convention.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 6);
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral("100 Receita execução da arrecadação "));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Receita, AReceiptWithheldOnAPaymentDebitsCashWithThePaymentsTransaction)
{
    // The receipt loses its own movement and is tied to payment 50 instead; the transaction can
    // then only come from movement 2, which carries that payment and credits the account rather
    // than debiting it.
    db().runScript(QStringLiteral(
        "DELETE FROM MOV_BANCO;"
        "UPDATE RECEITA_ORC SET REOPAGAMENTO = 50;"
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTACREDITO, MBAPAGAMENTO, MBANUMDOCUMENTO, MBADIGITO) "
        "VALUES (2, 1000, 1, 50, '777', '1');"));
    ASSERT_TRUE(executa(QStringLiteral("rec2015")));
    // Cash 11111010000 takes the place of the bank account. Bank details are neutral, but in two
    // forms: the first pair fills agency and account with ten zeros, the control pair leaves them
    // empty. The transaction is 777 followed by digit 1, with no zeros added in front.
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
    // The filter keeps the deduction's rows apart from the collection's, which the same run
    // writes. Each side is the reverse of a collection: the bank and 62110000000 are credited
    // here, and the debits go to 35224000000 and 62131010000. LANCAMENTO stays 0, whereas the
    // collection's rows carry 1.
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
    // The deduction uses numbers 2 to 5 and the collection begins at 7, so 6 is left unused
    // between them. MIN works on the text because the numbers are zero-filled to the same width.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT MIN(SEQUENCIAL) FROM REG100 WHERE BRANCO2 = 'Receita Orçamentária ARREC'"))
                  .toString(),
              QStringLiteral("0000000007"));
}

TEST_F(Receita, FromTwentyTwentyOneTheCollectionKeysContinueTheDeductionsCount)
{
    exercicio(2021);
    fundeb(30.00);
    ASSERT_TRUE(executa(QStringLiteral("rec2015")));
    // Each lot opens with a 090 row worth twice its amount, which is the sum of its two debits and
    // also of its two credits: 30.00 gives 6000 and 300.00 gives 60000. The count in REG090 runs
    // on across prefixes, hence 4RO00001 and then ORE00002, not ORE00001. In 2020 the same keys
    // end in 00000.
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, COD_EVENTO, VALOR, REG090"), QStringLiteral("TIPOREGISTRO = '090'")),
              (QStringList{QStringLiteral("0000000001|1202|000000000006000|4RO00001"),
                           QStringLiteral("0000000007|1201|000000000060000|ORE00002")}));
    // The detail rows repeat the key of their 090 row; that key is what ties the four of them to
    // the lot.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG090 = 'ORE00002' AND TIPOREGISTRO = '100'")),
              4);
}

TEST_F(Receita, ABudgetLineWithoutSourceIsLoggedOnceForAllItsReceipts)
{
    // The second receipt shares the nature and unit of the first, so both reach the same budget
    // line. It has no person and no bank movement.
    db().runScript(QStringLiteral(
        "DELETE FROM PREVISAOFONTERECEITA;"
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REOTALAO, REOORGAO, REOUNIDADE, REODATARECEITA) "
        "VALUES (2, '11125001', 10, 'T2', '02', '01', '2020-03-11');"));
    ASSERT_TRUE(executa(QStringLiteral("rec2015")));
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Orçamento Receita|Fontes de Recurso|Fonte|Receita com previsão sem "
                                                     "fonte de recurso|1|11125001")}));
    // A missing source doesn't hold the rows back: they are written with ten zeros in its place,
    // for both receipts.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT COD_FONTE_RECURSO")), QStringList{QStringLiteral("0000000000")});
    // The second receipt has no person: the entity's number and name.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT DOC_CREDOR, NOME_CREDOR, LANCAMENTO"), QStringLiteral("NUM_DOCUMENTO = 'T2'")),
              (QStringList{QStringLiteral("05105127000109|PREFEITURA MUNICIPAL DE BELÉM|2")}));
}

TEST_F(Receita, UnderANegativeForecastTheAmountTextIsInvertedButNotTheAmount)
{
    db().exec(QStringLiteral("UPDATE ORCAMENTORECEITA SET ORCPREVISAO = -5000"));
    ASSERT_TRUE(executa(QStringLiteral("rec2015")));
    // The text is filled with zeros to fifteen characters after the sign is applied, so the minus
    // lands inside it: nine zeros and then -30000. VELOTESTE keeps the positive 30000.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT VALOR, CAST(VELOTESTE * 100 AS INTEGER)")),
              QStringList{QStringLiteral("000000000-30000|30000")});
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 4);
}

TEST_F(Receita, ANatureWithoutAccountsAndABankAccountOutsideThePlanAreLoggedOnce)
{
    // The second receipt repeats both faults, the nature without an account and the bank account
    // absent from the plan, so a builder that logged per receipt would give four findings instead
    // of two.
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
    // One row per receipt, the one for the nature, is still written with an empty account; the
    // finding reports it but doesn't remove it.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE COD_CONTA IS NULL OR COD_CONTA = ''")), 2);
}

// --- Annulments ------------------------------------------------------------------------------

TEST_F(Receita, AnAnnulmentCreditsTheBankAndDebitsTheNature)
{
    anulacao(1, 60.00);
    ASSERT_TRUE(executa(QStringLiteral("arec2015")));
    // The shared tail of the four rows, from VALOR to REG090. Only number, event, account, side
    // and history code differ in the texts in front of it, and of those only number, account and
    // side vary.
    const QString resto = QStringLiteral("|000000000006000|001|12345|987650|2|0001234|Anulação Receita Orçamentária|1|5AR00000");
    // The sides are those of the collection turned round for the bank, the nature and 62110000000,
    // while the fourth account is 62139000000 instead of 62120000000. Numbering starts at 1 here,
    // not at 3.
    EXPECT_EQ(colunas(ColunasEntrada), (QStringList{QStringLiteral("0000000001|1205|11111020001|C|12008") + resto,
                                                    QStringLiteral("0000000002|1205|41121010000|D|12008") + resto,
                                                    QStringLiteral("0000000003|1205|62139000000|D|12008") + resto,
                                                    QStringLiteral("0000000004|1205|62110000000|C|12008") + resto}));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT TIPO_DOC_PROCESSADO, COMPLEMENTO_HIS_PADRAO, CLASS_REC_DESP, DOC_CREDOR")),
              (QStringList{QStringLiteral("01|Estorno talão em dobro|111250010|00052998224725")}));
    // One past the last row written, 4.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 5);
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Receita, FromTwentyTwentyOneEachAnnulmentOpensItsLotOfTwiceItsAmount)
{
    // The exercise has to change before the annulment is inserted, otherwise the annulment would
    // be dated March 2020 and fall outside the run's year.
    exercicio(2021);
    anulacao(1, 60.00);
    ASSERT_TRUE(executa(QStringLiteral("arec2015")));
    // The 090 row has no account, which leaves the double space, and shows 1 where the others show
    // D or C. Its 120.00 is twice the 60.00 annulled, matching two debits and two credits of
    // 60.00.
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("090 0000000001  1 000000000012000 5AR00001 1205"),
                                     QStringLiteral("100 0000000002 11111020001 C 000000000006000 5AR00001 1205"),
                                     QStringLiteral("100 0000000003 41121010000 D 000000000006000 5AR00001 1205"),
                                     QStringLiteral("100 0000000004 62139000000 D 000000000006000 5AR00001 1205"),
                                     QStringLiteral("100 0000000005 62110000000 C 000000000006000 5AR00001 1205")}));
}

TEST_F(Receita, AnAnnulmentUnderANegativeForecastAndOnAClassificationOfTwoLinesIsOneDocument)
{
    // A second budget line on the same nature, but in unit 03/01 and with another type. A lookup
    // by classification alone would find two lines for the one annulment.
    db().runScript(QStringLiteral(
        "UPDATE ORCAMENTORECEITA SET ORCPREVISAO = -5000;"
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAO, ORCUNIDADE, ORCTIPORECEITA) "
        "VALUES (2, '11125001', 800, '03', '01', 2);"));
    anulacao(1, 60.00);
    ASSERT_TRUE(executa(QStringLiteral("arec2015")));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT VALOR, CAST(VELOTESTE * 100 AS INTEGER), ESFERA_ORCAMENTARIA, LANCAMENTO")),
              QStringList{QStringLiteral("0000000000-6000|6000|10|1")});
    // Eight rows here would mean that the annulment had been written once for each budget line.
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
    // Both annulments still get their entries, each with its own LANCAMENTO; only the finding is
    // shared between them.
    EXPECT_EQ(colunas(QStringLiteral("LANCAMENTO"), QStringLiteral("OPERACAO_CONTABIL = 'D' AND COD_CONTA = '62139000000'")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}


// --- Annulments from the events registry ---------------------------------------------------

// The registry's event of the nature 11125001 (its first nine characters)
// under the court event 1205, with its account rows (account, LANCAMENTO).
struct AnulacaoEventos : Receita {
    // In the pairs, LANCAMENTO 1 comes out as a debit and 2 as a credit. An empty list registers
    // the event with no account rows, a case that has its own test.
    void evento(const std::vector<std::pair<const char *, int>> &contas, const QString &tcmpa = QStringLiteral("1205"))
    {
        db().exec(QStringLiteral("INSERT INTO ECONTAS_EVENTOS (EVENTO, EVENTOTCMPA, DESCRICAO) "
                                 "VALUES ('11125001', :T, 'Anulação de IPTU')"),
                  {{QStringLiteral("T"), tcmpa}});
        for (const auto &[conta, lancamento] : contas)
            // The account row's own court event is not the one the entry takes.
            db().exec(QStringLiteral("INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) "
                                     "VALUES ('11125001', :C, :L, '9999')"),
                      {{QStringLiteral("C"), QString::fromLatin1(conta)}, {QStringLiteral("L"), lancamento}});
        // The accounts also enter the plan, so that they raise no finding of a missing account.
        // MATCHING lets a code that is already there pass. A test that wants accounts outside the
        // plan must therefore empty it after this call.
        for (const auto &[conta, lancamento] : contas)
            db().exec(QStringLiteral("UPDATE OR INSERT INTO NBCASP_PCASP (CODIGO) VALUES (:C) MATCHING (CODIGO)"),
                      {{QStringLiteral("C"), QString::fromLatin1(conta)}});
    }
};

TEST_F(AnulacaoEventos, AnAnnulmentDebitsTheBankInFrontOfItsEventsAccounts)
{
    // The amount is never inverted under a negative forecast.
    db().runScript(QStringLiteral("UPDATE ORCAMENTORECEITA SET ORCPREVISAO = -5000;"
                                  "UPDATE PREVISAOFONTERECEITA SET PRENATUREZARECEITA = '11125001';"));
    // The leading 401 is what the rows are expected to carry in REG000.
    amb.ctx.controles.periodoQuadrimestre = QStringLiteral("401 Primeiro Quadrimestre");
    evento({{"41121010000", 1}, {"62139000000", 2}});
    anulacao(1, 60.00);
    ASSERT_TRUE(executa(QStringLiteral("NBaREC")));
    const QString resto = QStringLiteral("|000000000006000|");
    const QString rotulo = QStringLiteral("|Anulação Receita Orçamentária ARREC|1|");
    // The event rows come out with the credit first, although the debit was registered first. The
    // bank row takes history 12008 and the transaction of the receipt; the event rows take 12005,
    // transaction type 0 and no number. Under the same negative forecast arec2015 would write the
    // amount with a minus.
    EXPECT_EQ(colunas(ColunasEntrada),
              (QStringList{QStringLiteral("0000000001|1205|11111020001|D|12008") + resto
                               + QStringLiteral("000|9999999999|9999999999|2|0001234") + rotulo,
                           QStringLiteral("0000000002|1205|62139000000|C|12005") + resto + QStringLiteral("000|||0|")
                               + rotulo,
                           QStringLiteral("0000000003|1205|41121010000|D|12005") + resto + QStringLiteral("000|||0|")
                               + rotulo}));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO, TIPO_DOC_PROCESSADO, COD_FONTE_RECURSO, CLASS_REC_DESP, "
                                     "CPF_ORDENADOR, CPF_CONTADOR, REG000, CAST(VELOTESTE * 100 AS INTEGER)")),
              (QStringList{QStringLiteral("T1|01|1001000000|111250010|11111111111|88888888888|401|6000")}));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE TIPOREGISTRO <> '100'")), 0);
    EXPECT_EQ(amb.ctx.ContadorSequencial, 4);
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

TEST_F(AnulacaoEventos, TheBankRowsStandInFrontOfTheFirstAndTheThirdEventRows)
{
    // Three event rows are the smallest number that shows the repetition: the bank row stands
    // before rows one and three, not before each row and not just once. The credits again precede
    // the debit, giving five rows in all.
    evento({{"41121010000", 1}, {"62110000000", 2}, {"62120000000", 2}});
    anulacao(1, 60.00);
    ASSERT_TRUE(executa(QStringLiteral("NBaREC")));
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, COD_CONTA, OPERACAO_CONTABIL")),
              (QStringList{QStringLiteral("0000000001|11111020001|D"), QStringLiteral("0000000002|62110000000|C"),
                           QStringLiteral("0000000003|62120000000|C"), QStringLiteral("0000000004|11111020001|D"),
                           QStringLiteral("0000000005|41121010000|D")}));
}

TEST_F(AnulacaoEventos, AnEventOutsideTheCourtsAnnulmentTakesTheCollectionsHistory)
{
    evento({{"41121010000", 1}}, QStringLiteral("1201"));
    anulacao(1, 60.00);
    ASSERT_TRUE(executa(QStringLiteral("NBaREC")));
    // The bank row keeps 1205 whatever the registry says, while the event row takes the 1201 of
    // the event itself, and with it 12008 instead of 12005.
    EXPECT_EQ(colunas(QStringLiteral("COD_EVENTO, COD_HISTORICO_PADRAO")),
              (QStringList{QStringLiteral("1205|12008"), QStringLiteral("1201|12008")}));
}

TEST_F(AnulacaoEventos, ANatureWithoutEventOrWithoutAccountRowsGivesNoRow)
{
    anulacao(1, 60.00);
    ASSERT_TRUE(executa(QStringLiteral("NBaREC")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 0);
    // The event now exists but has no accounts. Even the bank row must be absent, since it is
    // written only in front of an event row.
    evento({});
    ASSERT_TRUE(executa(QStringLiteral("NBaREC")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 0);
    // The fixed entries of the same annulment are another builder's.
    ASSERT_TRUE(executa(QStringLiteral("arec2015")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 4);
}

// The bank columns by the plan code of the receipt's bank account.
struct CasoBancoAnulacao {
    // The full fifteen-digit code; its first eleven digits serve as the account of the event row.
    const char *plano;
    const char *agencia;     // AGENUMERO
    const char *digito;      // AGEDV
    const char *linha;       // BANCO|AGENCIA|CONTA_CORRENTE of the bank row
    const char *evento;      // and of an event row on the same account
};

// WithParamInterface adds just the parameter. The fixture already brings the ::testing::Test base,
// and TestWithParam would bring it a second time.
struct BancoAnulacao : AnulacaoEventos, ::testing::WithParamInterface<CasoBancoAnulacao> {};

TEST_P(BancoAnulacao, TheBankAccountsPlanCodeDecidesTheBankColumns)
{
    const CasoBancoAnulacao caso = GetParam();
    db().exec(QStringLiteral("UPDATE CONTA SET CONPCASP = :P"), {{QStringLiteral("P"), QString::fromLatin1(caso.plano)}});
    db().exec(QStringLiteral("UPDATE AGENCIA SET AGENUMERO = :N, AGEDV = :D"),
              {{QStringLiteral("N"), QString::fromLatin1(caso.agencia)}, {QStringLiteral("D"), QString::fromLatin1(caso.digito)}});
    // An event row on the bank account's own plan code.
    const QByteArray conta = QByteArray(caso.plano).left(11);
    // evento takes plain pointers, so the byte array has to be a named variable that outlives the
    // call.
    evento({{conta.constData(), 1}});
    anulacao(1, 60.00);
    ASSERT_TRUE(executa(QStringLiteral("NBaREC")));
    EXPECT_EQ(colunas(QStringLiteral("BANCO, AGENCIA, CONTA_CORRENTE")),
              (QStringList{QString::fromUtf8(caso.linha), QString::fromUtf8(caso.evento)}));
}

// Codes under 111110200 give nines in both rows. Those under 11112 and 11113 give the real data in
// the bank row, filled to ten digits (987 and 6 become 0000009876), but leave the event row blank.
// The last case, outside the 1111 group, is blank in both.
INSTANTIATE_TEST_SUITE_P(
    Contas, BancoAnulacao,
    ::testing::Values(CasoBancoAnulacao{"111110200010001", "1234", "5", "000|9999999999|9999999999",
                                        "000|9999999999|9999999999"},
                      CasoBancoAnulacao{"111130100010001", "987", "6", "001|0000009876|0000987650", "000||"},
                      CasoBancoAnulacao{"111120100010001", "987", "6", "001|0000009876|0000987650", "000||"},
                      CasoBancoAnulacao{"621100000000001", "987", "6", "000||", "000||"}));

TEST_F(AnulacaoEventos, AMissingOfficerAndAnAccountOutsideThePlanAreLoggedForEveryRow)
{
    evento({{"41121010000", 1}});
    // This must follow evento, which has just put its account into the plan.
    db().runScript(QStringLiteral("DELETE FROM REG010; DELETE FROM NBCASP_PCASP;"));
    anulacao(1, 60.00);
    ASSERT_TRUE(executa(QStringLiteral("NBaREC")));
    // The run writes two rows, the bank's and the event's, and each logs the missing officer, so
    // the same text appears twice. The date in it is the annulment's, 15 March.
    EXPECT_EQ(achados(),
              (QStringList{QStringLiteral("Rec Dedução|Ordenador|Data de Gestão|Não existe ordenador para data do "
                                          "lançamento|15032020|1"),
                           QStringLiteral("Rec Dedução|Ordenador|Data de Gestão|Não existe ordenador para data do "
                                          "lançamento|15032020|1"),
                           QStringLiteral("Receita Orçamentária|Plano de Contas||Conta Inexistente|11111020001|11111020001"),
                           QStringLiteral("Receita Orçamentária|Plano de Contas||Conta Inexistente|41121010000|41121010000")}));
    // Rows without an officer are written with nines as the CPF; the accountant's CPF is
    // unaffected.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT CPF_ORDENADOR, CPF_CONTADOR")),
              QStringList{QStringLiteral("99999999999|88888888888")});
}

TEST_F(AnulacaoEventos, ARefusalOtherThanAKeyIsLoggedWithTheReceiptAndTheRunGoesOn)
{
    // The constraint refuses one account only and lets null through, so the other rows of the
    // entry can still be stored.
    ASSERT_TRUE(db().execSchema(QStringLiteral(
        "ALTER TABLE REG100 ADD CONSTRAINT CK_REG100_TESTE CHECK (COD_CONTA IS NULL OR COD_CONTA <> '41121010000')")));
    evento({{"41121010000", 1}, {"62139000000", 2}});
    anulacao(1, 60.00);
    ASSERT_TRUE(executa(QStringLiteral("NBaREC")));
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, COD_CONTA")),
              (QStringList{QStringLiteral("0000000001|11111020001"), QStringLiteral("0000000002|62139000000")}));
    const QStringList a = achados();
    ASSERT_EQ(a.size(), 1) << a.join(QLatin1Char('\n')).toStdString();
    // The middle of the finding holds the database's own message, so the test checks the start,
    // the constraint name and the end, which gives the receipt's T1 and 1, rather than the whole
    // text.
    EXPECT_TRUE(a.first().startsWith(QStringLiteral("R-100|Arrecadação||"))) << a.first().toStdString();
    EXPECT_TRUE(a.first().contains(QStringLiteral("CK_REG100_TESTE"))) << a.first().toStdString();
    EXPECT_TRUE(a.first().endsWith(QStringLiteral("|T1|1"))) << a.first().toStdString();
    // The refused row was the third and its number isn't given back: two rows are stored, yet the
    // counter stands at 4.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 4);
}

TEST_F(AnulacaoEventos, TheFirstRowNeverTakesThePreviousBuildersLastNumber)
{
    evento({{"41121010000", 1}});
    anulacao(1, 60.00);
    // rec2015 leaves the counter on a number already used, so NBaREC has to move on before its
    // first row. If the last number were 6, the bank row must take 7 and the event row 8.
    ASSERT_TRUE(executa(QStringLiteral("rec2015")));
    const QString ultimo = db().scalar(QStringLiteral("SELECT MAX(SEQUENCIAL) FROM REG100")).toString();
    ASSERT_TRUE(executa(QStringLiteral("NBaREC")));
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL"), QStringLiteral("BRANCO2 = 'Anulação Receita Orçamentária ARREC'")),
              (QStringList{QStringLiteral("%1").arg(ultimo.toInt() + 1, 10, 10, QLatin1Char('0')),
                           QStringLiteral("%1").arg(ultimo.toInt() + 2, 10, 10, QLatin1Char('0'))}));
}

}
