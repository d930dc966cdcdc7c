// The old plan's opening balances on a small exercise 2013: two budget units
// of managing units 1 and 2, two bank accounts of unit 1 with their opening
// balances, the plan's balances of both units and remains to pay of earlier
// and later exercises.
#include "LancamentosEcontasTeste.h"

namespace {

// Each test gets a fresh instance, so every test starts from the rows SetUp inserts and adds just
// the plan balances, remains and earlier entries it needs. The stage under test is always B100SAL,
// and the results are read back from REG100.
struct SaldosPlanoAntigo : LancamentosEcontasTeste {
    SaldosPlanoAntigo() : LancamentosEcontasTeste(2013) {}

    // Next key for SALDO_PLANO_CONTAS. It lets a test insert several balances for the same account
    // without choosing keys; it restarts at 1 with each test.
    int proximoSaldo = 1;

    void SetUp() override
    {
        duasUnidades();
        // Accounts 1 and 2 belong to organ 02 and account 3 to organ 03. Their CONTIPOSALDOINICIAL
        // values 1, 2 and 0 differ on purpose: the tests expect them as sides D, C and D. The
        // digits are joined into the expected text, so account 98765 with digit 0 becomes
        // 0000987650, and 555 with X becomes 000000555X.
        db().runScript(QStringLiteral(
            "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1);"
            "INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV, CONCONTAPLANO, CONORGAO, CONUNIDADEORCAMENTARIA, "
            "CONSALDOINICIAL, CONTIPOSALDOINICIAL) VALUES (1, 1, '98765', '0', '111120100010000', '02', '01', 500, 1);"
            "INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV, CONCONTAPLANO, CONORGAO, CONUNIDADEORCAMENTARIA, "
            "CONSALDOINICIAL, CONTIPOSALDOINICIAL) VALUES (2, 1, '555', 'X', '111120100020000', '02', '01', 70, 2);"
            "INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV, CONCONTAPLANO, CONORGAO, CONUNIDADEORCAMENTARIA, "
            "CONSALDOINICIAL, CONTIPOSALDOINICIAL) VALUES (3, 1, '777', '1', '111120100030000', '03', '01', 90, 0);"
            "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'Gestão');"
            "INSERT INTO NATUREZADESPESA (NATCOD, NATNOME, NATCOD_TCMPA) VALUES ('31900400', 'Pessoal', '3190040000');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (1, 'Credor', 2, '52998224725');"));
        // The position in this list, counted from 1, is the number that saldo() takes as plano: 1
        // is the liability 2111101, 4 is 5223302, 6 is 1999900. Inserting or reordering an entry
        // shifts the meaning of the saldo() calls in the tests.
        const char *contas[] = {"211110100000000", "111110100000000", "111120100000000", "522330200000000",
                                "112110000000000", "199990000000000"};
        int codigo = 0;
        // The counter is incremented before use, so the first account gets code 1 and the last
        // code 6.
        for (const char *conta : contas)
            contaPlanoAntigo(++codigo, QString::fromLatin1(conta));
        ContextoEcontas &c = amb.ctx;
        // The run is for managing unit 1. The two CPFs are the run's defaults, which the tests
        // expect on the bank and plan rows; their repeated digits make them easy to tell from the
        // signatories inserted by a test.
        c.CodigoUG = 1;
        c.CpfOrdenadorPadrao = QStringLiteral("99999999999");
        c.CpfContadorPadrao = QStringLiteral("88888888888");
        quadrimestre(QStringLiteral("401 Primeiro Quadrimestre"));
    }

    // Fixes the year at 2013. It hides the inherited method of the same name, which is why the
    // call has to be qualified with the base class. The item's leading number ends up in REG000
    // and the words after it in the carried rows' text.
    void quadrimestre(const QString &item) { LancamentosEcontasTeste::quadrimestre(2013, item); }

    // A balance of the plan account of code plano in a budget unit.
    void saldo(int plano, const QString &orgao, double valor, const QString &lado)
    {
        // The budget unit is fixed at '01', so the organ alone decides whose balance it is: 02 for
        // unit 1, 03 for unit 2. The value is stored unsigned by the callers, with the side given
        // apart as C or D.
        db().exec(QStringLiteral("INSERT INTO SALDO_PLANO_CONTAS (SPCCOD, PLCCOD, SPCORGAO, SPCUNIDADE, SPCSALDO, SPCTIPOSALDO) "
                                 "VALUES (:C, :P, :O, '01', :V, :L)"),
                  {{QStringLiteral("C"), proximoSaldo++},
                   {QStringLiteral("P"), plano},
                   {QStringLiteral("O"), orgao},
                   {QStringLiteral("V"), valor},
                   {QStringLiteral("L"), lado}});
    }

    // One remains to pay of organ 02 with a single balance row. The tests expect tipo 1 to be
    // written as Processado and tipo 2 as Não Processado. The default creditor is person 1 from
    // SetUp, whose CPF raises no finding.
    void restos(int codigo, int exercicio, int tipo, double valor, int pessoa = 1)
    {
        // Programme 0001 and nature 31900400 must match the rows inserted in SetUp, since the
        // programme's name and the nature's code 3190040000 are expected in the output. The number
        // equals the code, which lets a test pick one remains by NUM_DOCUMENTO.
        db().exec(QStringLiteral("INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEORGAOATUAL, RPEUNIDADEATUAL, RPEEXERCICIO, "
                                 "RPEFUNCAO, RPESUBFUNCAO, RPEPROGRAMA, RPEPA, RPENATUREZA, RPEPESSOA) VALUES (:C, :N, '02', "
                                 "'01', :E, '04', '122', '0001', '2001', '31900400', :P)"),
                  {{QStringLiteral("C"), codigo},
                   {QStringLiteral("N"), QString::number(codigo)},
                   {QStringLiteral("E"), exercicio},
                   {QStringLiteral("P"), pessoa}});
        db().exec(QStringLiteral("INSERT INTO RPEMPENHOSALDO (RPSRPEMPENHO, RPSTIPO, RPSVALOR) VALUES (:C, :T, :V)"),
                  {{QStringLiteral("C"), codigo}, {QStringLiteral("T"), tipo}, {QStringLiteral("V"), valor}});
    }

    // An entry row of an earlier period of a unit.
    void entrada(const QString &periodo, const QDate &inicio, const QDate &fim, int ug, const QString &orgao,
                 const QString &conta, const QString &lado, double valor, int sequencial, const QString &funcao = QString())
    {
        // The sequence is written with ten digits, 7 as 0000000007, so that comparing SEQUENCIAL
        // as text gives numeric order. Both sequence columns share the one value. Without a
        // funcao, the function, subfunction and programme are all stored as NULL; with one, the
        // last two are fixed at 122 and 0001.
        db().exec(QStringLiteral("INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, SEQ_CONTABIL, ORGAO_UNIDADE_GESTORA, "
                                 "COD_CONTA, OPERACAO_CONTABIL, VELOTESTE, REG000, UG, DTINI, DTFIM, COD_FUNCAO, "
                                 "COD_SUBFUNCAO, COD_PROGRAMA) VALUES ('100', :S, :S, :O, :C, :L, :V, :P, :U, :I, :F, "
                                 ":FN, :SF, :PG)"),
                  {{QStringLiteral("S"), QStringLiteral("%1").arg(sequencial, 10, 10, QLatin1Char('0'))},
                   {QStringLiteral("O"), orgao},
                   {QStringLiteral("C"), conta},
                   {QStringLiteral("L"), lado},
                   {QStringLiteral("V"), valor},
                   {QStringLiteral("P"), periodo},
                   {QStringLiteral("U"), ug},
                   {QStringLiteral("I"), inicio},
                   {QStringLiteral("F"), fim},
                   {QStringLiteral("FN"), funcao.isNull() ? QVariant() : QVariant(funcao)},
                   {QStringLiteral("SF"), funcao.isNull() ? QVariant() : QVariant(QStringLiteral("122"))},
                   {QStringLiteral("PG"), funcao.isNull() ? QVariant() : QVariant(QStringLiteral("0001"))}});
    }

    // Stands in for a finished first period: entries dated 1 January to 30 April 2013 under period
    // 401, which a run for 402 finds as the period just before it.
    void primeiroQuadrimestreFeito(int ug, const QString &orgao, const QString &conta, const QString &lado, double valor,
                                   int sequencial, const QString &funcao = QString())
    {
        entrada(QStringLiteral("401"), QDate(2013, 1, 1), QDate(2013, 4, 30), ug, orgao, conta, lado, valor, sequencial,
                funcao);
    }
};

// The order of these columns is the order of the fields between the bars in the expected strings;
// changing one means changing the other.
const QString ColunasSaldo = QStringLiteral(
    "SEQUENCIAL, ORGAO_UNIDADE_GESTORA, DATA_LANCAMENTO, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, "
    "VALOR, BANCO, AGENCIA, CONTA_CORRENTE, BRANCO2, CLASS_REC_DESP");

// Covers the three sources of a first period in the order they are staged: bank accounts, then
// plan balances, then remains.
TEST_F(SaldosPlanoAntigo, TheFirstPeriodOpensTheBanksThePlanAndTheRemains)
{
    // Two rows of one account on opposite sides are netted: 300 C less 100 D leaves 200 C,
    // expected as 000000000020000 in cents.
    saldo(1, QStringLiteral("02"), 300, QStringLiteral("C"));
    saldo(1, QStringLiteral("02"), 100, QStringLiteral("D"));
    // Cash, a bank, the excluded account and one whose sides are equal give no row.
    saldo(2, QStringLiteral("02"), 50, QStringLiteral("D"));
    // The bank balances come from CONTA, so a plan balance on the bank account must not open it a
    // second time.
    saldo(3, QStringLiteral("02"), 50, QStringLiteral("D"));
    saldo(4, QStringLiteral("02"), 40, QStringLiteral("D"));
    // 60 on each side nets to zero, and an account without a balance gets no row.
    saldo(5, QStringLiteral("02"), 60, QStringLiteral("D"));
    saldo(5, QStringLiteral("02"), 60, QStringLiteral("C"));
    // Another unit's balance.
    saldo(6, QStringLiteral("03"), 80, QStringLiteral("D"));
    // An exercise before 2013 with tipo 1 should give event 4204, with 25,00 credited to
    // 63210000000 and debited to 53220000000.
    restos(1, 2012, 1, 25);
    // Starting at 10 rather than zero shows that numbering continues from the context: the first
    // row is 11.
    amb.ctx.ContadorSequencial = 10;
    ASSERT_TRUE(executa(QStringLiteral("B100SAL")));
    // The gaps in the sequence are part of the expectation. Number 13 is used before the
    // liability's pair 14 and 15, and 16 to 18 are used without leaving a row before the remains
    // take 19 and 20. A change that closes the gaps breaks this test.
    EXPECT_EQ(colunas(ColunasSaldo),
              (QStringList{
                  QStringLiteral("0000000011|0000000003|01012013|9001|11112010001|D|31000|000000000050000|001|0000012345|"
                                 "0000987650|Saldo Inicial de Banco|"),
                  QStringLiteral("0000000012|0000000003|01012013|9001|11112010002|C|31000|000000000007000|001|0000012345|"
                                 "000000555X|Saldo Inicial de Banco|"),
                  QStringLiteral("0000000014|0000000003|01012013|9999|21111010000|C|31000|000000000020000|000|||Saldo|"),
                  QStringLiteral("0000000015|0000000003|01012013|9999|21111010000|D|31000|000000000020000|000|||Saldo|"),
                  QStringLiteral("0000000019|0000000003|01012013|4204|63210000000|C|41024|000000000002500|000|||"
                                 "Saldos Abertura de Restos a Pagar Processado|3190040000"),
                  QStringLiteral("0000000020|0000000003|01012013|4204|53220000000|D|41024|000000000002500|000|||"
                                 "Saldos Abertura de Restos a Pagar Processado|3190040000")}));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT COMPLEMENTO_HIS_PADRAO"), QStringLiteral("COD_EVENTO IN ('9001', '9999')")),
              (QStringList{QStringLiteral("Saldos Bancário do Balanço"), QStringLiteral("Saldos do Balanço")}));
    // The plan's rows carry a blank class, the bank's none.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE CLASS_REC_DESP IS NULL")), 2);
    // A single DISTINCT line shows that all bank and plan rows agree in these columns: function
    // 00, a creditor document of zeros and the run's default CPFs.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT ESFERA_ORCAMENTARIA, TIPO_ADMINISTRACAO, COD_FUNCAO, COD_FONTE_RECURSO, "
                                     "NUM_DOCUMENTO, DOC_CREDOR, CPF_ORDENADOR, CPF_CONTADOR, REG000"),
                      QStringLiteral("COD_EVENTO IN ('9001', '9999')")),
              (QStringList{QStringLiteral("10|1|00|0000000000||00000000000000|99999999999|88888888888|401")}));
    // The counter is left on the last number used, so a following stage would go on from 21.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 20);
    // The column checks above look at chosen fields; this one compares the complete lines with a
    // stored file, so any change in layout needs that file updated as well.
    EXPECT_EQ(linhasCompletas(),
              testing_support::readAll(testing_support::fixturePath(QStringLiteral("econtas/plano_antigo_saldos_2013_401.txt"))));
}


// The organ shows whose row it is: 0000000003 for organ 02 and 0000000004 for organ 03. The third
// bank appears under its own organ, yet UG stays 1, the unit of the run.
TEST_F(SaldosPlanoAntigo, ConsolidatedEveryUnitsBanksButThePlanSummedOverTheRunsUnit)
{
    saldo(1, QStringLiteral("02"), 100, QStringLiteral("D"));
    // This 80 must stay out even in a consolidated run: the expected rows hold no 19999000000,
    // only the 100 D of unit 1.
    saldo(6, QStringLiteral("03"), 80, QStringLiteral("D"));
    amb.ctx.controles.consolidada = true;
    ASSERT_TRUE(executa(QStringLiteral("B100SAL")));
    // A bank balance of side 0 is a debit.
    EXPECT_EQ(colunas(QStringLiteral("ORGAO_UNIDADE_GESTORA, COD_CONTA, OPERACAO_CONTABIL, VALOR, UG")),
              (QStringList{QStringLiteral("0000000003|11112010001|D|000000000050000|1"),
                           QStringLiteral("0000000003|11112010002|C|000000000007000|1"),
                           QStringLiteral("0000000004|11112010003|D|000000000009000|1"),
                           QStringLiteral("0000000003|21111010000|D|000000000010000|1")}));
}

// Each case leads to one credit row and one debit row. Bad creditor documents and missing
// signatories are reported as findings, but the run still succeeds and the rows are still written.
TEST_F(SaldosPlanoAntigo, TheRemainsByTheirExerciseAndKindWithTheirCreditorsAndSignatories)
{
    struct Caso {
        int exercicio;
        int tipo;
        double valor;
        const char *linhas;   // event, credit account, debit account, amount
    };
    // The exercise picks the debit account and, with the kind, the event: 2014 lies after the
    // run's year and gives 5321 or 5311, while 2012 and 2011 give 5322 or 5312. The kind picks the
    // credit account, 6321 for 1 and 6311 for 2. A negative value keeps its sides, and its sign
    // sits behind the padding: -25 becomes 0000000000-2500, still 15 characters.
    const Caso casos[] = {
        {2014, 1, 25, "4205 63210000000 53210000000 000000000002500"},
        {2014, 2, 25, "4201 63110000000 53110000000 000000000002500"},
        {2012, 1, 25, "4204 63210000000 53220000000 000000000002500"},
        {2011, 2, -25, "4200 63110000000 53120000000 0000000000-2500"},
    };
    // Type 2 carries a CPF and type 1 a CNPJ, both invalid, so that each kind of document check
    // yields one finding.
    db().runScript(QStringLiteral(
        "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (2, 'CPF errado', 2, '12345678900');"
        "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ) VALUES (3, 'CNPJ errado', 1, '11111111111111');"));
    int codigo = 0;
    for (const Caso &c : casos) {
        ++codigo;
        // The first remains gets the bad CPF and the second the bad CNPJ. The other two keep
        // person 1, so remains 3 can be used below to check a creditor that passes.
        restos(codigo, c.exercicio, c.tipo, c.valor, codigo == 1 ? 2 : codigo == 2 ? 3 : 1);
    }
    ASSERT_TRUE(executa(QStringLiteral("B100SAL")));
    QStringList esperadas;
    for (const Caso &c : casos) {
        const QStringList l = QString::fromLatin1(c.linhas).split(u' ');
        const QString texto = c.tipo == 1 ? QStringLiteral("Saldos Abertura de Restos a Pagar Processado")
                                          : QStringLiteral("Saldos Abertura de Restos a Pagar Não Processado");
        // The text is given twice because COMPLEMENTO_HIS_PADRAO and BRANCO2 both hold it. The
        // credit comes before the debit, and the cases follow in the order of their codes.
        esperadas << QStringList{l[0], l[1], QStringLiteral("C"), l[3], texto, texto}.join(u'|')
                  << QStringList{l[0], l[2], QStringLiteral("D"), l[3], texto, texto}.join(u'|');
    }
    // The prefix 42 covers the four remains events and leaves out the bank rows, which have 9001.
    EXPECT_EQ(colunas(QStringLiteral("COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, VALOR, COMPLEMENTO_HIS_PADRAO, BRANCO2"),
                      QStringLiteral("COD_EVENTO STARTING WITH '42'")),
              esperadas);
    // The eleven digits of the CPF are padded to fourteen, and project 2001 is split into 2 and
    // 001.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO, DOC_CREDOR, COD_FUNCAO, COD_SUBFUNCAO, COD_PROGRAMA, "
                                     "DESC_PROGRAMA, COD_PROJETO_ATIVIDADE, NUM_PROJETO_ATIVIDADE"),
                      QStringLiteral("NUM_DOCUMENTO = '3'")),
              (QStringList{QStringLiteral("3|00052998224725|04|122|0001|Gestão|2|001")}));
    // No signatory was inserted, so the opening date 01012013 finds neither officer nor
    // accountant. Four remains share that date, yet each of the two is listed once.
    EXPECT_EQ(achados(),
              (QStringList{QStringLiteral("Contador|Saldos|Data de Gestão|Não existe Contador para data do lançamento|"
                                          "01012013|1"),
                           QStringLiteral("Credor|Credor|CEP |CPF Inválido|12345678900|2-CPF errado"),
                           QStringLiteral("Ordenador|Saldos|Data de Gestão|Não existe ordenador para data do lançamento|"
                                          "01012013|1"),
                           QStringLiteral("Órgãos|Órgãos|CNPJ do Órgão|CNPJ Inválido|11111111111111|3-CNPJ errado")}));
}

// Counterpart of the test before: with signatories valid on the opening date, the remains take
// their CPFs instead of raising findings.
TEST_F(SaldosPlanoAntigo, TheRemainsTakeTheOfficerAndAccountantOfTheirDate)
{
    restos(1, 2012, 1, 25);
    // Kind 1 is expected as the officer and kind 2 as the accountant. Both periods must include
    // 01012013, the date of the remains rows.
    assinatura(QStringLiteral("1"), QStringLiteral("11111111111"), QStringLiteral("01012013"), QStringLiteral("31122013"));
    assinatura(QStringLiteral("2"), QStringLiteral("22222222222"), QStringLiteral("01012013"), QStringLiteral("31122013"));
    ASSERT_TRUE(executa(QStringLiteral("B100SAL")));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT CPF_ORDENADOR, CPF_CONTADOR"), QStringLiteral("COD_EVENTO = '4204'")),
              (QStringList{QStringLiteral("11111111111|22222222222")}));
    // The bank rows keep the run's.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT CPF_ORDENADOR, CPF_CONTADOR"), QStringLiteral("COD_EVENTO = '9001'")),
              (QStringList{QStringLiteral("99999999999|88888888888")}));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(u'\n').toStdString();
}

// --- Carried forward ---------------------------------------------------------------

TEST_F(SaldosPlanoAntigo, AnotherPeriodCarriesTheBalancesOfThePeriodBefore)
{
    // The first period of unit 1: a bank with debits and credits, a liability
    // under two organ codes, an account that nets to zero; unit 2's rows.
    primeiroQuadrimestreFeito(1, QStringLiteral("0000000003"), QStringLiteral("11112010001"), QStringLiteral("D"), 500, 1);
    // 500 D less 120 C leaves 380 D, carried as one row of 000000000038000.
    primeiroQuadrimestreFeito(1, QStringLiteral("0000000003"), QStringLiteral("11112010001"), QStringLiteral("C"), 120, 2);
    primeiroQuadrimestreFeito(1, QStringLiteral("0000000003"), QStringLiteral("21111010000"), QStringLiteral("C"), 300, 3,
                              QStringLiteral("10"));
    // Added to the 300 above in spite of the other organ code: 350 C in all. The carried pair is
    // expected with organ 0000000003 and function 10, not with 0000000005 and 04 from this row.
    primeiroQuadrimestreFeito(1, QStringLiteral("0000000005"), QStringLiteral("21111010000"), QStringLiteral("C"), 50, 4,
                              QStringLiteral("04"));
    primeiroQuadrimestreFeito(1, QStringLiteral("0000000003"), QStringLiteral("33333000000"), QStringLiteral("D"), 80, 5);
    // Cancels the 80 D, so 33333000000 must not be carried.
    primeiroQuadrimestreFeito(1, QStringLiteral("0000000003"), QStringLiteral("33333000000"), QStringLiteral("C"), 80, 6);
    primeiroQuadrimestreFeito(2, QStringLiteral("0000000004"), QStringLiteral("44444000000"), QStringLiteral("D"), 70, 7);
    // A row before the period before is not summed.
    entrada(QStringLiteral("901"), QDate(2012, 1, 1), QDate(2012, 12, 31), 1, QStringLiteral("0000000003"),
            QStringLiteral("21111010000"), QStringLiteral("C"), 999, 8);
    // The remains and the plan balance below would open rows in a first period. They are here to
    // show that a later period ignores them and relies on the entries alone.
    restos(1, 2012, 1, 25);
    saldo(1, QStringLiteral("02"), 100, QStringLiteral("D"));
    quadrimestre(QStringLiteral("402 Segundo Quadrimestre"));
    // From 20, the bank takes 21, the liability uses 22 and writes 23 and 24.
    amb.ctx.ContadorSequencial = 20;
    ASSERT_TRUE(executa(QStringLiteral("B100SAL")));
    // Each account once in code order, each taking a number first; the bank
    // on its side, the others a debit and a credit.
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, ORGAO_UNIDADE_GESTORA, DATA_LANCAMENTO, COD_EVENTO, COD_CONTA, "
                                     "OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, VALOR, COD_FUNCAO, COD_SUBFUNCAO, BRANCO2, "
                                     "REG000"),
                      QStringLiteral("REG000 = '402'")),
              (QStringList{QStringLiteral("0000000021|0000000003|01052013|9999|11112010001|D|31000|000000000038000|00|000|"
                                          "Saldo|402"),
                           QStringLiteral("0000000023|0000000003|01052013|9999|21111010000|D|31000|000000000035000|10|122|"
                                          "Saldo|402"),
                           QStringLiteral("0000000024|0000000003|01052013|9999|21111010000|C|31000|000000000035000|10|122|"
                                          "Saldo|402")}));
    EXPECT_EQ(coluna(QStringLiteral("COMPLEMENTO_HIS_PADRAO"), QStringLiteral("REG000 = '402'")),
              QStringLiteral("Saldos iniciais do Segundo Quadrimestre"));
    // Three numbers past the last row: 25 to 27 are used up although the one account left,
    // 33333000000, nets to zero and writes nothing.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 27);
    // Nothing of the first period's stages.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 11);
    EXPECT_TRUE(amb.prompt.texts().isEmpty());
}

// One fixture serves two runs: the first finds no entries and only prompts, the second has a
// period to carry.
TEST_F(SaldosPlanoAntigo, TheThirdPeriodsNameIsCutAndWithoutAnEarlierPeriodNothingIsCarried)
{
    quadrimestre(QStringLiteral("403 Terceiro Quadrimestre"));
    // Having nothing to carry is not a failure: the run returns true, stages no row and tells the
    // user to generate the earlier periods.
    ASSERT_TRUE(executa(QStringLiteral("B100SAL")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 0);
    EXPECT_EQ(amb.prompt.texts(), (QStringList{QStringLiteral("Se faz necessário gerar os quadrimestres anteriores")}));

    // Ends on 31 August, right before the third period, so the next run finds a balance of 10 C to
    // carry.
    entrada(QStringLiteral("402"), QDate(2013, 5, 1), QDate(2013, 8, 31), 1, QStringLiteral("0000000003"),
            QStringLiteral("21111010000"), QStringLiteral("C"), 10, 1);
    ASSERT_TRUE(executa(QStringLiteral("B100SAL")));
    // The period's name is cut at 20 characters. "Terceiro Quadrimestre" has 21 and loses its last
    // letter, while "Segundo Quadrimestre" has exactly 20 and stays whole.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT COMPLEMENTO_HIS_PADRAO"), QStringLiteral("REG000 = '403'")),
              (QStringList{QStringLiteral("Saldos iniciais do Terceiro Quadrimestr")}));
}


// A check constraint makes the database refuse the rows of one account, and the cases show which
// refusals make the run return false. In both outcomes the rows staged before the refusal stay in
// the table.
TEST_F(SaldosPlanoAntigo, ARefusedRemainsOrCarriedBankRowEndsTheRunAnyOtherIsDropped)
{
    struct Caso {
        const char *periodo;
        const char *recusada;
        bool termina;
        int linhas;   // the rows staged
    };
    // These two rows are the period that the 402 cases carry. They hold sequences 1 and 2, which
    // the statements in the loop spare by their limit of 0000000002.
    primeiroQuadrimestreFeito(1, QStringLiteral("0000000003"), QStringLiteral("11112010001"), QStringLiteral("D"), 500, 1);
    primeiroQuadrimestreFeito(1, QStringLiteral("0000000003"), QStringLiteral("21111010000"), QStringLiteral("C"), 300, 2);
    restos(1, 2012, 1, 25);
    // The first period's two banks and remains, or the second's bank and liability pair.
    for (const Caso &c : {Caso{"401 Primeiro Quadrimestre", "11112010001", false, 3},
                          Caso{"401 Primeiro Quadrimestre", "53220000000", true, 3},
                          Caso{"402 Segundo Quadrimestre", "21111010000", false, 1},
                          Caso{"402 Segundo Quadrimestre", "11112010001", true, 0}}) {
        // Clears what the previous case staged, so the count below belongs to this case alone.
        db().exec(QStringLiteral("DELETE FROM REG100 WHERE SEQUENCIAL > '0000000002'"));
        // The second half of the condition exempts the two entries from before the loop, which use
        // refused accounts themselves.
        db().exec(QStringLiteral("ALTER TABLE REG100 ADD CONSTRAINT CK_RECUSA CHECK (COD_CONTA <> '%1' "
                                 "OR SEQUENCIAL <= '0000000002')")
                      .arg(QLatin1String(c.recusada)));
        quadrimestre(QString::fromLatin1(c.periodo));
        // Puts new rows at 11 and above, beyond the limit used by the delete, the constraint and
        // the count.
        amb.ctx.ContadorSequencial = 10;
        EXPECT_EQ(executa(QStringLiteral("B100SAL")), !c.termina) << c.periodo << " " << c.recusada;
        EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE SEQUENCIAL > '0000000002'")), c.linhas)
            << c.periodo << " " << c.recusada;
        // The next case adds a constraint of the same name, so this one has to go first.
        db().exec(QStringLiteral("ALTER TABLE REG100 DROP CONSTRAINT CK_RECUSA"));
    }
}

}
