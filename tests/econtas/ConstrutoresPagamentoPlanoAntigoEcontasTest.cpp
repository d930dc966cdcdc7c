// The old-plan builders of payments, reversals, remains to pay, extra-budget
// movements and bank transfers, and the bank columns their rows take.
#include "LancamentosEcontasTeste.h"

namespace {

// --- The bank columns, on a document as the selection reads it -------------------------

// A movement of bank 1, agency 1234-5, account 98765-0, type and number given.
RegistroEcontas movimento(const char *tipo, const char *numero = "000123", const char *digito = "4")
{
    // The keys carry the prefix "B_" that the tests also give to BancoPlanoAntigoEcontas, so the
    // rule finds its columns here. With the defaults the expected texts come out as "001" for bank
    // 1, "0000012345" for agency 1234 with digit 5, "0000987650" for account 98765 with digit 0
    // and "0001234" for document 000123 with digit 4. B_ACHADO marks the movement as found.
    return RegistroEcontas{{QStringLiteral("B_ACHADO"), 1},
                           {QStringLiteral("B_MBATIPDOCUMENTO"), QString::fromLatin1(tipo)},
                           {QStringLiteral("B_MBANUMDOCUMENTO"), QString::fromLatin1(numero)},
                           {QStringLiteral("B_MBADIGITO"), QString::fromLatin1(digito)},
                           {QStringLiteral("B_CONCONTAPLANO"), QStringLiteral("111120100000001")},
                           {QStringLiteral("B_CONNUMERO"), QStringLiteral("98765")},
                           {QStringLiteral("B_CONDV"), QStringLiteral("0")},
                           {QStringLiteral("B_AGEBANCO"), 1},
                           {QStringLiteral("B_AGENUMERO"), 1234},
                           {QStringLiteral("B_AGEDV"), QStringLiteral("5")}};
}

// BANCO|AGENCIA|CONTA_CORRENTE|TIPO_TRANSACAO|NUM_TRANSACAO of a row on the account.
QString banco(const BancoPlanoAntigoEcontas &regra, const RegistroEcontas &doc, const QString &conta)
{
    ContextoEcontas ctx;
    // The row starts with the account, because the rule may choose the bank data by COD_CONTA. The
    // transaction columns start as "0" and one blank, and the cases that expect "0| " come out
    // equal to these starting values.
    RegistroEcontas linha{{QStringLiteral("COD_CONTA"), conta},
                          {QStringLiteral("TIPO_TRANSACAO"), QStringLiteral("0")},
                          {QStringLiteral("NUM_TRANSACAO"), QStringLiteral(" ")}};
    // Each result is written into the row before the next expression is evaluated, so an
    // expression can read the columns set before it. The order in which
    // ColunasBancoPlanoAntigoEcontas returns them is therefore part of the result.
    for (const auto &[coluna, valor] : ColunasBancoPlanoAntigoEcontas(regra))
        linha.define(coluna, valor.avalia({doc, nullptr, linha, ctx}));
    QStringList r;
    for (const char *c : {"BANCO", "AGENCIA", "CONTA_CORRENTE", "TIPO_TRANSACAO", "NUM_TRANSACAO"}) {
        const QVariant v = linha.valor(QString::fromLatin1(c));
        // A null QVariant turns into an empty text, so it gets a visible mark here. Without it a
        // null column and an empty one would look the same in the joined string, and a test could
        // not tell them apart.
        r << (v.isNull() ? QStringLiteral("<null>") : v.toString());
    }
    return r.join(QLatin1Char('|'));
}

// Account prefix 11111 gives bank 999 with ten nines for agency and account, and 11112 gives the
// movement's own data. The other prefixes give 000 with one blank each, unless the rule has
// aplicacao set, which lets 11113 take the movement's data too. With porConta off the row's
// account has no say, so 51213050000 also gets the movement's data.
TEST(BancoPlanoAntigo, TheAccountOfTheRowDecidesTheBankAgencyAndAccount)
{
    // The two other rules are copies of this one with a single flag changed, so a different result
    // for the same account comes from that flag. For instance 11113010000 gives "000| | " with the
    // normal rule and "001|0000012345|0000987650" with the application rule.
    const BancoPlanoAntigoEcontas normal{QStringLiteral("B_")};
    BancoPlanoAntigoEcontas aplicacao = normal;
    aplicacao.aplicacao = true;
    BancoPlanoAntigoEcontas semConta = normal;
    semConta.porConta = false;
    struct Caso {
        const BancoPlanoAntigoEcontas *regra;
        const char *conta;
        const char *esperado;
    };
    const Caso casos[] = {
        {&normal, "11111010000", "999|9999999999|9999999999|2|0001234"},
        {&normal, "11112010200", "001|0000012345|0000987650|2|0001234"},
        {&normal, "21212000000", "000| | |2|0001234"},
        {&normal, "11113010000", "000| | |2|0001234"},
        {&aplicacao, "11113010000", "001|0000012345|0000987650|2|0001234"},
        {&aplicacao, "61213040000", "000| | |2|0001234"},
        {&normal, "", "000| | |2|0001234"},
        {&semConta, "51213050000", "001|0000012345|0000987650|2|0001234"},
    };
    // Every case uses document type "9", so the last two fields are "2|0001234" throughout and
    // just the bank, agency and account vary with the row's account.
    for (const Caso &c : casos)
        EXPECT_EQ(banco(*c.regra, movimento("9"), QString::fromLatin1(c.conta)), QString::fromLatin1(c.esperado))
            << c.conta << " aplicacao " << c.regra->aplicacao << " porConta " << c.regra->porConta;
}

// With PorDocumento the types 1, 2 and 3 keep their number, 9 becomes 2, and 5 becomes 0 while the
// document number is still written. SemCheque differs for type 9, which gives 0 and a blank
// number, and leaves type 1 as it is. Nenhuma gives "0| " even for a movement that was found.
TEST(BancoPlanoAntigo, TheDocumentTypeGivesTheTransactionType)
{
    BancoPlanoAntigoEcontas semCheque{QStringLiteral("B_")};
    semCheque.transacao = TransacaoPlanoAntigoEcontas::SemCheque;
    BancoPlanoAntigoEcontas nenhuma{QStringLiteral("B_")};
    nenhuma.transacao = TransacaoPlanoAntigoEcontas::Nenhuma;
    struct Caso {
        const char *tipo;
        TransacaoPlanoAntigoEcontas transacao;
        const char *esperado;   // TIPO_TRANSACAO|NUM_TRANSACAO
    };
    const Caso casos[] = {
        {"1", TransacaoPlanoAntigoEcontas::PorDocumento, "1|0001234"},
        {"2", TransacaoPlanoAntigoEcontas::PorDocumento, "2|0001234"},
        {"3", TransacaoPlanoAntigoEcontas::PorDocumento, "3|0001234"},
        {"9", TransacaoPlanoAntigoEcontas::PorDocumento, "2|0001234"},
        {"5", TransacaoPlanoAntigoEcontas::PorDocumento, "0|0001234"},
        {"", TransacaoPlanoAntigoEcontas::PorDocumento, "0|0001234"},
        {"9", TransacaoPlanoAntigoEcontas::SemCheque, "0| "},
        {"1", TransacaoPlanoAntigoEcontas::SemCheque, "1|0001234"},
        {"9", TransacaoPlanoAntigoEcontas::Nenhuma, "0| "},
    };
    for (const Caso &c : casos) {
        BancoPlanoAntigoEcontas regra{QStringLiteral("B_")};
        regra.transacao = c.transacao;
        // The account stays a bank account of prefix 11112 in all cases, so the bank part of the
        // result is constant and the transaction part depends on the document type and the rule.
        const QString r = banco(regra, movimento(c.tipo), QStringLiteral("11112010200"));
        // section with one index takes everything from the fourth field on, which is type and
        // number together, such as "2|0001234". The next check takes the first three fields and
        // proves that the choice of transaction type does not disturb the bank, agency and
        // account.
        EXPECT_EQ(r.section(QLatin1Char('|'), 3), QString::fromLatin1(c.esperado)) << c.tipo << " " << int(c.transacao);
        EXPECT_EQ(r.section(QLatin1Char('|'), 0, 2), QStringLiteral("001|0000012345|0000987650"));
    }
}

// An empty document stands for a selection that found no bank movement. The type is then 0 and the
// number empty, not blank. A bank account gets nine zeros for agency and account, one fewer than
// the ten digits of a movement that was found. The cash account 11111 still gets its nines, since
// these do not come from the movement.
TEST(BancoPlanoAntigo, NothingFoundGivesZerosOrTheRowsAccountsTexts)
{
    const RegistroEcontas nada;
    BancoPlanoAntigoEcontas semCheque{QStringLiteral("B_")};
    semCheque.transacao = TransacaoPlanoAntigoEcontas::SemCheque;
    BancoPlanoAntigoEcontas semConta{QStringLiteral("B_")};
    semConta.porConta = false;
    EXPECT_EQ(banco({QStringLiteral("B_")}, nada, QStringLiteral("11112010200")), QStringLiteral("000|000000000|000000000|0|"));
    EXPECT_EQ(banco(semCheque, nada, QString()), QStringLiteral("000| | |0|"));
    // With porConta off there is no account to choose by, so a transfer account such as
    // 51213050000 gets the same nine zeros as a bank account does, not the blanks it would get by
    // its prefix.
    EXPECT_EQ(banco(semConta, nada, QStringLiteral("51213050000")), QStringLiteral("000|000000000|000000000|0|"));
    EXPECT_EQ(banco({QStringLiteral("B_")}, nada, QStringLiteral("11111010000")), QStringLiteral("999|9999999999|9999999999|0|"));
    EXPECT_FALSE(BancoAchadoPlanoAntigoEcontas(nada, QStringLiteral("B_")));
    EXPECT_EQ(ContaBancoPlanoAntigoEcontas(nada, QStringLiteral("B_")), QString(QLatin1String("")));
    EXPECT_TRUE(BancoAchadoPlanoAntigoEcontas(movimento("1"), QStringLiteral("B_")));
    // The plan account has fifteen digits and the row takes the first eleven, so 111120100000001
    // becomes 11112010000.
    EXPECT_EQ(ContaBancoPlanoAntigoEcontas(movimento("1"), QStringLiteral("B_")), QStringLiteral("11112010000"));
}

// The widths are minimums, three for the bank and ten for agency and account, and longer values
// are not cut. Agency 1234567890 with digit 5 gives the eleven characters 12345678905. Leading
// zeros of the account are dropped before the digit is added and the width filled, so
// 0012345678901 with digit 0 gives 123456789010 and 000000123 gives 0000001230.
TEST(BancoPlanoAntigo, NumbersAreWrittenWithAtLeastTheirDigits)
{
    struct Caso {
        QVariant banco, agencia, conta;
        const char *esperado;
    };
    const Caso casos[] = {
        {1234, 1234567890, QStringLiteral("0012345678901"), "1234|12345678905|123456789010"},
        {7, 0, QStringLiteral("000000123"), "007|0000000005|0000001230"},
        // An account number kept with a separator stays as written.
        {104, 12, QStringLiteral("1234-5"), "104|0000000125|0001234-50"},
    };
    for (const Caso &c : casos) {
        // Just the three numbers are replaced. The check digits remain those of movimento, 5 for
        // the agency and 0 for the account, which is why the expected agencies end in 5 and the
        // accounts in 0. Agency 0 thus becomes 0000000005.
        RegistroEcontas d = movimento("1");
        d.define(QStringLiteral("B_AGEBANCO"), c.banco);
        d.define(QStringLiteral("B_AGENUMERO"), c.agencia);
        d.define(QStringLiteral("B_CONNUMERO"), c.conta);
        EXPECT_EQ(banco({QStringLiteral("B_")}, d, QStringLiteral("11112010200")).section(QLatin1Char('|'), 0, 2),
                  QString::fromLatin1(c.esperado));
    }
}

}

namespace {

// --- The builders, on the first four-month period of 2013 -------------------------------------

// Managing unit 1 with budget unit 02.01 (court code 1234) and unit 2 with
// 03.01 (5678); bank 1's agency 1234-5 with the unit's bank account 98765-0
// (plan "11112..."), its cash account (plan "11111...") and its application
// account 77777-7 (plan "11113..."), and unit 2's bank account 55555-5; a
// creditor; the unit's authorizing officer for the whole year; the run's
// rows numbered from 7.
struct PagamentosPlanoAntigo : LancamentosEcontasTeste {
    PagamentosPlanoAntigo() : LancamentosEcontasTeste(2013) {}

    // The derived fixtures call this first and then add their own movements, because their rows
    // refer to the units, accounts and creditor created here by number.
    void SetUp() override
    {
        amb.unidade(1, QStringLiteral("Prefeitura"));
        amb.unidade(2, QStringLiteral("Fundo"));
        // UND_ORC_UND_GES ties each budget unit to its managing unit, and the tests for one unit
        // or a consolidated run depend on that link. The later cases name the bank accounts by
        // CONCOD: 1 is the unit's bank account, 2 its cash, 3 the bank account of unit 2 and 4 the
        // application account. Court code 1234 appears in the rows as 0000001234.
        db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOADM, UNDCODORGAOTCMPA) "
            "VALUES ('02', '01', 'Gabinete', '1', '1234');"
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOADM, UNDCODORGAOTCMPA) "
            "VALUES ('03', '01', 'Fundo', '2', '5678');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (2, '03', '01');"
            "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1);"
            "INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV, CONCONTAPLANO, CONORGAO, CONUNIDADEORCAMENTARIA) "
            "VALUES (1, 1, '98765', '0', '111120100000001', '02', '01');"
            "INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV, CONCONTAPLANO, CONORGAO, CONUNIDADEORCAMENTARIA) "
            "VALUES (2, 1, '1', '1', '111110100000000', '02', '01');"
            "INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV, CONCONTAPLANO, CONORGAO, CONUNIDADEORCAMENTARIA) "
            "VALUES (3, 1, '55555', '5', '111120200000001', '03', '01');"
            "INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV, CONCONTAPLANO, CONORGAO, CONUNIDADEORCAMENTARIA) "
            "VALUES (4, 1, '77777', '7', '111130100000001', '02', '01');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (1, 'Fornecedor Um', 2, '52998224725');"));
        // The plan holds fifteen digits where the rows write eleven. An extra-budget account
        // missing from it is logged as "Conta Inexistente", so the plan must cover the accounts
        // that the builders check if a test is to expect no findings. The last entry,
        // 111120102000000, is the account 11112010200 that the reversals debit.
        for (const char *conta : {"195820200000000", "295200000000000", "212160101000000", "293200000000000",
                                  "193290200000000", "212110100000000", "111110100000000", "111120100000000",
                                  "111120200000000", "111130100000000", "612130400000000", "512130500000000",
                                  "111120102000000"})
            contaPlano(QString::fromLatin1(conta));
        // The officer is registered for court code 0000001234, from the first to the last day of
        // the year. Rows of unit 2 find none and take CpfOrdenadorPadrao, so 11111111111 or
        // 99999999999 in CPF_ORDENADOR tells which way the builder went.
        assinatura(QStringLiteral("1"), QStringLiteral("11111111111"), QStringLiteral("01012013"),
                   QStringLiteral("31122013"), QStringLiteral("0000001234"));
        ContextoEcontas &c = amb.ctx;
        c.controles.exercicio = 2013;
        // The leading 401 is what the rows carry in REG000. The two dates below limit the
        // selection, so a payment of 2013-05-01 falls outside the run.
        c.controles.periodoQuadrimestre = QStringLiteral("401 Primeiro Quadrimestre");
        c.DataInicial = QDate(2013, 1, 1);
        c.DataFinal = QDate(2013, 4, 30);
        c.CodigoUG = 1;
        c.EsferaPoder = QStringLiteral("1");
        c.CpfOrdenadorPadrao = QStringLiteral("99999999999");
        c.CpfContadorPadrao = QStringLiteral("88888888888");
        // This is the next number to give out, not the last one used. The first row becomes
        // 0000000007, and after four rows the counter stands at 11.
        c.ContadorSequencial = 7;
    }

    void contaPlano(const QString &conta)
    {
        // The next code is worked out inside the insert, and COALESCE makes it 1 while the table
        // is empty. Callers therefore give just the account and may add accounts in any order. The
        // other columns are the same for every account.
        db().exec(QStringLiteral("INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, PLCNIVEL, "
                                 "PLCFUNCAO, PLCNATUREZA, PLCEXTRA) VALUES "
                                 "((SELECT COALESCE(MAX(PLCCOD), 0) + 1 FROM PLANOCONTAS), :C, 'Conta', 'F', 'N', 'A', 7, ' ', "
                                 "'D', 'N')"),
                  {{QStringLiteral("C"), conta}});
    }

    // The staged rows as the return's lines: their 65 text columns, each at
    // its width, in windows-1252 with CRLF, in the order of their numbers.
    QByteArray linhasArquivo()
    {
        // The widths come from the definition of REG100 itself, so the lines follow the table if a
        // width changes. The expected files then have to change as well.
        const TabelaEcontas &tabela = TabelaEcontasDe(QStringLiteral("REG100"));
        // The column list is taken from builder B100RP whichever builder has just run. This works
        // as long as the first 65 columns are the same and in the same order for the payment,
        // reversal, extra-budget and transfer builders. The columns after them, such as UG or
        // VELOTESTE, are not part of the line and are tested separately. Inside this method the
        // local name hides the helper colunas().
        const QStringList colunas = ConstrutorEcontas(QStringLiteral("B100RP")).colunas100.mid(0, 65);
        QByteArray r;
        platform::Query q = db().query(QStringLiteral("SELECT * FROM REG100 ORDER BY SEQUENCIAL"));
        q.exec();
        while (q.next()) {
            QString linha;
            for (const QString &c : colunas) {
                const int largura = tabela.coluna(c)->largura;
                // The last argument lets leftJustified cut as well as fill, so an overlong value
                // cannot shift the columns after it. An error in one column then shows up as a
                // difference in that column's place.
                linha += q.text(c).leftJustified(largura, QLatin1Char(' '), true);
            }
            // The widths are applied to characters before the conversion. Windows-1252 has one
            // byte for each character, so a line with accented letters keeps its length in bytes
            // too.
            r += platform::toAnsi(linha) + "\r\n";
        }
        return r;
    }

    // The content is compared byte for byte with linhasArquivo(), so the expected files must stay
    // in windows-1252 with CRLF line ends and keep their trailing blanks. An editor that trims or
    // converts them breaks the tests.
    QByteArray esperado(const char *arquivo)
    {
        return testing_support::readAll(testing_support::fixturePath(QStringLiteral("econtas/") + QLatin1String(arquivo)));
    }

    QStringList achadosComLinha() { return amb.achadosLancamento(true); }
};

// --- Remains to pay ----------------------------------------------------------------------------------

// A payment of 500,00 on 05/03/2013 of a former-year commitment of unit 02.01
// from the bank account, by a bank movement of type "1".
struct RestosPlanoAntigo : PagamentosPlanoAntigo {
    void SetUp() override
    {
        PagamentosPlanoAntigo::SetUp();
        // The bank movement points to the payment through MBARPPAGAMENTO and names the paying
        // account in MBACONTACREDITO. The tests change that account and the document type to steer
        // the bank columns. The payment finds its unit through the commitment's current organ and
        // unit, 02.01.
        db().runScript(QStringLiteral(
            "INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEORGAOATUAL, RPEUNIDADEATUAL, RPEPESSOA, RPENATUREZA) "
            "VALUES (1, '2012/15', '02', '01', 1, '33903000');"
            "INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA, RPGVALOR, RPGDOC, RPGHISTORICO) "
            "VALUES (1, 1, '2013-03-05', 500, 'RP-1', 'Pagamento de restos * de 2012');"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBARPPAGAMENTO, MBACONTACREDITO, MBATIPDOCUMENTO, "
            "MBANUMDOCUMENTO, MBADIGITO) VALUES (1, 500, 1, 1, '1', '000123', '4');"));
    }
};

TEST_F(RestosPlanoAntigo, APaymentGivesFourFixedRowsAndTheBankDataOnTheLast)
{
    ASSERT_TRUE(executa(QStringLiteral("B100RP")));
    EXPECT_EQ(linhasArquivo(), esperado("plano_antigo_restos.TXT"));
    // Starting from 7, one payment takes the numbers 7 to 10 for its four rows and leaves 11 for
    // the next.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 11);
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral(" Reg100 Pagamentos de Despesa restos a Pagar"));
    // DISTINCT with a single line as the result proves that all four rows agree on these columns.
    // VELOTESTE is compared in whole cents, 500,00 as 50000, which avoids depending on how a
    // decimal number is written as text.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT REG000, UG, DTINI, DTFIM, CAST(VELOTESTE * 100 AS INTEGER)")),
              QStringList{QStringLiteral("401|1|2013-01-01|2013-04-30|50000")});
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

// The first three rows have fixed accounts and take bank 000 without agency or account, whatever
// the movement says. The fourth row follows the movement's account, and the cash gives 999 and
// nines there. Type 9 becomes 0 without a number, unlike in the budget and extra-budget payments,
// where it becomes 2. The unknown type 7 also gives 0 but keeps the number.
TEST_F(RestosPlanoAntigo, TheMovementsTypeAndAccountDecideTheBankColumns)
{
    struct Caso {
        int conta;
        const char *tipo;
        const char *quarta;   // COD_CONTA|BANCO|AGENCIA|CONTA_CORRENTE of row 4
        const char *transacao;   // TIPO_TRANSACAO|NUM_TRANSACAO of every row
    };
    const Caso casos[] = {
        {1, "1", "11112010000|001|0000012345|0000987650", "1|0001234"},
        {2, "1", "11111010000|999|9999999999|9999999999", "1|0001234"},
        {1, "9", "11112010000|001|0000012345|0000987650", "0|"},
        {1, "3", "11112010000|001|0000012345|0000987650", "3|0001234"},
        {1, "7", "11112010000|001|0000012345|0000987650", "0|0001234"},
    };
    for (const Caso &c : casos) {
        // Each run adds to the staged rows, so they are removed first, otherwise the rows of the
        // earlier cases would be compared too. The sequence counter runs on from case to case,
        // which does no harm here because the numbers are not compared.
        db().exec(QStringLiteral("DELETE FROM REG100"));
        db().exec(QStringLiteral("UPDATE MOV_BANCO SET MBACONTACREDITO = :C, MBATIPDOCUMENTO = :T"),
                  {{QStringLiteral("C"), c.conta}, {QStringLiteral("T"), QString::fromLatin1(c.tipo)}});
        ASSERT_TRUE(executa(QStringLiteral("B100RP")));
        EXPECT_EQ(colunas(QStringLiteral("COD_CONTA, BANCO, AGENCIA, CONTA_CORRENTE")),
                  (QStringList{QStringLiteral("19582020000|000||"), QStringLiteral("29520000000|000||"),
                               QStringLiteral("21216010100|000||"), QString::fromLatin1(c.quarta)}))
            << c.conta << " " << c.tipo;
        // Type and number stand on all four rows, not just on the one with the bank data, so a
        // single distinct pair is expected.
        EXPECT_EQ(colunas(QStringLiteral("DISTINCT TIPO_TRANSACAO, NUM_TRANSACAO")), QStringList{QString::fromLatin1(c.transacao)})
            << c.conta << " " << c.tipo;
    }
}

// Account 9 names agency 99, which does not exist in AGENCIA, so the movement counts as not found
// although its row is there. The payment is still staged with its four rows, the last one without
// an account. The missing movement is logged once for each row, which gives the same finding four
// times.
TEST_F(RestosPlanoAntigo, WithoutABankMovementEachRowLogsItAndTheLastHasNoAccount)
{
    // A movement whose account has no agency is no bank movement either.
    db().runScript(QStringLiteral("INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV, CONCONTAPLANO) "
                                  "VALUES (9, 99, '1', '1', '111129900000000');"
                                  "UPDATE MOV_BANCO SET MBACONTACREDITO = 9;"));
    ASSERT_TRUE(executa(QStringLiteral("B100RP")));
    EXPECT_EQ(colunas(QStringLiteral("COD_CONTA, BANCO, AGENCIA, CONTA_CORRENTE, TIPO_TRANSACAO, NUM_TRANSACAO")),
              (QStringList{QStringLiteral("19582020000|000|||0|"), QStringLiteral("29520000000|000|||0|"),
                           QStringLiteral("21216010100|000|||0|"), QStringLiteral("|000|||0|")}));
    const QString achado = QStringLiteral("Pagamento Restos a P|Pagamento Restos a P||Pagamento sem lançamento bancário|RP-1|1|0");
    EXPECT_EQ(achadosComLinha(), (QStringList{achado, achado, achado, achado}));
}

// RP-2 belongs to unit 2, RP-3 is dated after the period and RP-4 sits on a budget unit without a
// managing unit. A run for unit 1 stages RP-1, and a consolidated run adds RP-2. RP-4 never gives
// a row. The total is 3 both times because it counts RP-1, RP-2 and RP-4 by date alone.
TEST_F(RestosPlanoAntigo, AnotherUnitsCommitmentOnlyWhenConsolidatedAndWithoutOfficerTheDefault)
{
    db().runScript(QStringLiteral(
        "INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEORGAOATUAL, RPEUNIDADEATUAL, RPEPESSOA) VALUES (2, '2012/16', '03', '01', 1);"
        "INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA, RPGVALOR, RPGDOC) VALUES (2, 2, '2013-04-01', 10, 'RP-2');"
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBARPPAGAMENTO, MBACONTACREDITO, MBATIPDOCUMENTO) VALUES (2, 10, 2, 3, '2');"
        // Outside the period, and on a unit without managing unit.
        "INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA, RPGVALOR, RPGDOC) VALUES (3, 1, '2013-05-01', 10, 'RP-3');"
        "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME) VALUES ('04', '01', 'Solta');"
        "INSERT INTO RPEMPENHO (RPECOD, RPEORGAOATUAL, RPEUNIDADEATUAL, RPEPESSOA) VALUES (4, '04', '01', 1);"
        "INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA, RPGVALOR, RPGDOC) VALUES (4, 4, '2013-04-01', 10, 'RP-4');"));
    ASSERT_TRUE(executa(QStringLiteral("B100RP")));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO, CPF_ORDENADOR")), QStringList{QStringLiteral("RP-1|11111111111")});
    EXPECT_EQ(amb.ctx.TotalRegistros, 3) << "the count takes every unit's payments of the period";
    db().exec(QStringLiteral("DELETE FROM REG100"));
    amb.ctx.controles.consolidada = true;
    ASSERT_TRUE(executa(QStringLiteral("B100RP")));
    // In a consolidated run the court code is that of the payment's own unit, 0000005678 for RP-2,
    // while UG stays the unit of the run. The officer is looked up by the payment's unit as well,
    // so RP-2 gets the default one, and this is not logged as a finding.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO, ORGAO_UNIDADE_GESTORA, CPF_ORDENADOR, UG")),
              (QStringList{QStringLiteral("RP-1|0000001234|11111111111|1"), QStringLiteral("RP-2|0000005678|99999999999|1")}));
    EXPECT_EQ(amb.ctx.TotalRegistros, 3);
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}


// --- Budget payments and their reversals -----------------------------------------------------------

// A commitment of unit 02.01 on an appropriation of element 33903900 and
// source 101, paid with 1.234,56 on 10/03/2013 from the bank account in one
// bank movement of type "1"; the paid-expense event of the element's group
// 33 with one item crediting the bank and debiting the suppliers.
struct PagamentoPlanoAntigo : PagamentosPlanoAntigo {
    void SetUp() override
    {
        PagamentosPlanoAntigo::SetUp();
        // The payment reaches its event through the commitment's appropriation: element 33903900
        // belongs to group 33 and so to the event with code 330000. The event with 440000 has no
        // items and is there to show that it is not picked. The payment, its bank movement and the
        // item together decide the rows, so the tests vary one of these three at a time.
        db().runScript(QStringLiteral(
            "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'Gestão');"
            "INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNOME) VALUES ('X1', 'Manutenção');"
            "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTNUMIDENT, DOTELEMENTO, DOTTIPOCREDITO) "
            "VALUES (100, '02', '01', '04', '122', '0001', '2', '001', 'X1', '33903900', 1);"
            "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (1, 100, '101');"
            "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPDOTACAO, EMPPESSOA, EMPMODALIDADE) "
            "VALUES (1, '0001', '2013-03-01', 5000, 100, 1, 'O');"
            "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGDOC, PAGHISTORICO, PAGVALOR) "
            "VALUES (1, 1, '2013-03-10', 'PG-1', 'Pagamento da NF 10', 1234.56);"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBACONTACREDITO, MBATIPDOCUMENTO, "
            "MBANUMDOCUMENTO, MBADIGITO) VALUES (11, 1234.56, 1, 1, '1', '000777', '2');"
            "INSERT INTO C_EVENTO (COD_EVENTO, TEL_EVENTO, COD_CODIGO) VALUES (10, 'DESPESA PAGA - ORCAMENTARIA', '330000');"
            "INSERT INTO C_EVENTO (COD_EVENTO, TEL_EVENTO, COD_CODIGO) VALUES (11, 'DESPESA PAGA - ORCAMENTARIA', '440000');"
            "INSERT INTO C_EVENTO_ITE (COD_EVENTO, COD_EVENTO_TCE, COD_HISTORICO, COD_PCONTAS_D, COD_PCONTAS_C) "
            "VALUES (10, '5201', '25100', '212110100000000', '111120100000000');"));
    }

    // The update has no condition and changes every item of every event. It fits while the
    // fixture's single item is the only one, so a test that needs different items has to add them
    // afterwards. The event code and the history code remain as they were.
    void item(const char *debito, const char *credito)
    {
        db().exec(QStringLiteral("UPDATE C_EVENTO_ITE SET COD_PCONTAS_D = :D, COD_PCONTAS_C = :C"),
                  {{QStringLiteral("D"), QString::fromLatin1(debito)}, {QStringLiteral("C"), QString::fromLatin1(credito)}});
    }

    // Rows and logged findings are removed together, so a second run in the same test can be
    // checked on its own. The sequence counter is not put back, and a run after this call
    // continues the numbering of the one before.
    void refaz()
    {
        db().exec(QStringLiteral("DELETE FROM REG100"));
        db().exec(QStringLiteral("DELETE FROM SIM_ERROS"));
    }
};

TEST_F(PagamentoPlanoAntigo, AnItemGivesTheCreditOfTheBankAndTheDebitOfItsAccount)
{
    ASSERT_TRUE(executa(QStringLiteral("B100PG")));
    EXPECT_EQ(linhasArquivo(), esperado("plano_antigo_pagamento.TXT"));
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral(" Reg100 Pagamentos de Despesa Orçamentária"));
    // One item and one bank movement give a pair of rows, so the counter goes from 7 to 9.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 9);
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

// A short credit account such as "1111" or "1" is replaced by the account of the bank movement, so
// the same item gives 11112010000 or 11111010000 depending on who paid. The short debit account
// "2121" becomes 21212000000. EMPFUNDEB 1 gives history 25200 and 2 gives 25300, and without it
// the row has 25100. The debit row has no bank data but repeats the transaction type and number.
TEST_F(PagamentoPlanoAntigo, TheItemsAccountsTheEducationFundAndTheBankColumns)
{
    struct Caso {
        const char *debito;
        const char *credito;
        const char *fundeb;   // EMPFUNDEB; nullptr: none
        int conta;            // the movement's credit account
        const char *tipo;
        // Per row: COD_CONTA|OPERACAO|COD_HISTORICO_PADRAO|BANCO|AGENCIA|CONTA_CORRENTE|TIPO|NUMERO
        const char *credito1;
        const char *debito2;
    };
    const Caso casos[] = {
        {"212110100000000", "1111", nullptr, 1, "1", "11112010000|C|25100|001|0000012345|0000987650|1|0007772",
         "21211010000|D|25100|000|||1|0007772"},
        {"2121", "111120100000000", "2", 1, "9", "11112010000|C|25300|001|0000012345|0000987650|2|0007772",
         "21212000000|D|25300|000|||2|0007772"},
        {"212110100000000", "111110100000000", "1", 2, "3", "11111010000|C|25200|999|9999999999|9999999999|3|0007772",
         "21211010000|D|25200|000|||3|0007772"},
        {"212110100000000", "1", nullptr, 2, "1", "11111010000|C|25100|999|9999999999|9999999999|1|0007772",
         "21211010000|D|25100|000|||1|0007772"},
    };
    for (const Caso &c : casos) {
        refaz();
        item(c.debito, c.credito);
        // A missing mark is bound as NULL through an empty QVariant. It is written in each case,
        // because the value set by the case before would otherwise stay on the commitment.
        db().exec(QStringLiteral("UPDATE EMPENHO SET EMPFUNDEB = :F"),
                  {{QStringLiteral("F"), c.fundeb ? QVariant(QString::fromLatin1(c.fundeb)) : QVariant()}});
        db().exec(QStringLiteral("UPDATE MOV_BANCO SET MBACONTACREDITO = :C, MBATIPDOCUMENTO = :T"),
                  {{QStringLiteral("C"), c.conta}, {QStringLiteral("T"), QString::fromLatin1(c.tipo)}});
        ASSERT_TRUE(executa(QStringLiteral("B100PG")));
        EXPECT_EQ(colunas(QStringLiteral("COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, BANCO, AGENCIA, "
                                         "CONTA_CORRENTE, TIPO_TRANSACAO, NUM_TRANSACAO")),
                  (QStringList{QString::fromUtf8(c.credito1), QString::fromUtf8(c.debito2)}))
            << c.debito << " " << c.credito << " " << (c.fundeb ? c.fundeb : "-") << " " << c.conta << " " << c.tipo;
    }
}

// Two items and two movements of the one payment give 2 x 2 pairs, eight rows, and the counter
// goes from 7 to 15. The rows are grouped by movement, with 5 before 11 although 5 was inserted
// later, and within a movement by item. The amount comes from the movement, not from the payment:
// 34,56 is written as 000000000003456, in cents over fifteen digits. PG-2 has element 31900000,
// which matches no event, so it gives neither rows nor a finding.
TEST_F(PagamentoPlanoAntigo, EachItemAndEachMovementIsAPairAndNoEventNoRow)
{
    db().runScript(QStringLiteral(
        "INSERT INTO C_EVENTO_ITE (COD_EVENTO, COD_EVENTO_TCE, COD_HISTORICO, COD_PCONTAS_D, COD_PCONTAS_C) "
        "VALUES (10, '5202', '25101', '612130400000000', '512130500000000');"
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBACONTACREDITO, MBATIPDOCUMENTO, MBANUMDOCUMENTO, "
        "MBADIGITO) VALUES (5, 34.56, 1, 1, '1', '000778', '3');"
        "UPDATE MOV_BANCO SET MBAVALOR = 1200 WHERE MBACOD = 11;"
        // A payment of an element without event.
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODPROGRAMA, DOTNUMIDENT, "
        "DOTELEMENTO) VALUES (101, '02', '01', '04', '0001', 'X1', '31900000');"
        "INSERT INTO EMPENHO (EMPCOD, EMPDOTACAO, EMPPESSOA, EMPMODALIDADE) VALUES (2, 101, 1, 'G');"
        "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGDOC) VALUES (2, 2, '2013-03-11', 'PG-2');"
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBACONTACREDITO) VALUES (12, 10, 2, 1);"));
    ASSERT_TRUE(executa(QStringLiteral("B100PG")));
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, VALOR, NUM_TRANSACAO")),
              (QStringList{QStringLiteral("0000000007|5201|11112010000|C|000000000003456|0007783"),
                           QStringLiteral("0000000008|5201|21211010000|D|000000000003456|0007783"),
                           QStringLiteral("0000000009|5202|51213050000|C|000000000003456|0007783"),
                           QStringLiteral("0000000010|5202|61213040000|D|000000000003456|0007783"),
                           QStringLiteral("0000000011|5201|11112010000|C|000000000120000|0007772"),
                           QStringLiteral("0000000012|5201|21211010000|D|000000000120000|0007772"),
                           QStringLiteral("0000000013|5202|51213050000|C|000000000120000|0007772"),
                           QStringLiteral("0000000014|5202|61213040000|D|000000000120000|0007772")}));
    EXPECT_EQ(amb.ctx.ContadorSequencial, 15);
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

// Without a usable movement the payment still gives its pair. The credit row keeps the item's
// account 11112010000 with nine zeros for agency and account, and the debit row leaves them empty.
// The finding is logged once for each row, so it appears twice.
TEST_F(PagamentoPlanoAntigo, AMovementWithoutAccountAgencyIsNoBankMovementAndEachRowLogsIt)
{
    db().runScript(QStringLiteral("INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV, CONCONTAPLANO) "
                                  "VALUES (9, 99, '1', '1', '111129900000000');"
                                  "UPDATE MOV_BANCO SET MBACONTACREDITO = 9;"));
    ASSERT_TRUE(executa(QStringLiteral("B100PG")));
    EXPECT_EQ(colunas(QStringLiteral("COD_CONTA, BANCO, AGENCIA, CONTA_CORRENTE, TIPO_TRANSACAO, NUM_TRANSACAO")),
              (QStringList{QStringLiteral("11112010000|000|000000000|000000000|0|"),
                           QStringLiteral("21211010000|000|||0|")}));
    const QString achado =
        QStringLiteral("Pagamento de Empenho|Pagamento de Empenho||Processo sem lançamento bancário|PG-1|PG-1");
    EXPECT_EQ(achados(), (QStringList{achado, achado}));
}

// The total here counts liquidations, not payments. Commitment 1 has two and one payment, so the
// run for unit 1 reports 2 while staging PG-1 alone. A consolidated run adds the liquidation of
// unit 2's commitment and reports 3. Unlike in the remains to pay, this count respects the unit.
TEST_F(PagamentoPlanoAntigo, AnotherUnitsPaymentOnlyWhenConsolidatedAndTheCountIsOfLiquidations)
{
    db().runScript(QStringLiteral(
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODPROGRAMA, DOTNUMIDENT, "
        "DOTELEMENTO) VALUES (200, '03', '01', '10', '0001', 'X1', '33903900');"
        "INSERT INTO EMPENHO (EMPCOD, EMPDOTACAO, EMPPESSOA, EMPMODALIDADE) VALUES (3, 200, 1, 'E');"
        "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGDOC) VALUES (3, 3, '2013-04-11', 'PG-3');"
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBACONTACREDITO, MBATIPDOCUMENTO) VALUES (13, 10, 3, 3, '2');"
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (1, 1, '2013-03-05', 1234.56);"
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (2, 1, '2013-03-06', 1);"
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (3, 3, '2013-03-06', 1);"));
    ASSERT_TRUE(executa(QStringLiteral("B100PG")));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO")), QStringList{QStringLiteral("PG-1")});
    EXPECT_EQ(amb.ctx.TotalRegistros, 2);
    refaz();
    amb.ctx.controles.consolidada = true;
    ASSERT_TRUE(executa(QStringLiteral("B100PG")));
    // The modality letter becomes a digit, O giving 1 and E giving 2. UG remains the unit of the
    // run even for PG-3, whose court code is that of unit 2.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO, ORGAO_UNIDADE_GESTORA, ESFERA_ORCAMENTARIA, MODALIDADE_EMPENHO, UG")),
              (QStringList{QStringLiteral("PG-1|0000001234|10|1|1"), QStringLiteral("PG-3|0000005678|20|2|1")}));
    EXPECT_EQ(amb.ctx.TotalRegistros, 3);
}

// A reversal of 100,00 on 20/03/2013 of the payment, whose commitment has a
// liquidation with its invoice.
struct EstornoPlanoAntigo : PagamentoPlanoAntigo {
    void SetUp() override
    {
        PagamentoPlanoAntigo::SetUp();
        // The invoice data hang on the liquidation, which the reversal reaches through the
        // payment's commitment. The invoice number and the seal deliberately mix letters, signs
        // and digits, as the rows keep just the digits: NF-12.345/A becomes 12345 and AB1234
        // becomes 1234.
        db().runScript(QStringLiteral(
            "INSERT INTO PAGAMENTOESTORNO (PAECOD, PAEPAGAMENTO, PAEDATA, PAEVALOR) VALUES (1, 1, '2013-03-20', 100);"
            "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQSERIENOTA, LIQNUMERONOTA, LIQDATANOTA, "
            "LIQICMSDESTACADO, LIQICMSRETIDO, LIQSERIESELO, LIQSELOAUTENTICIDADE, LIQCFOP, LIQISSDESTACADO, "
            "LIQINSSRETIDO, LIQLIMITENOTA) VALUES (7, 1, '2013-02-28', 1234.56, 'A1', 'NF-12.345/A', '2013-02-27', "
            "10.5, 0.75, 3, 'AB1234', '5102', 2, 1.25, '2013-06-30');"));
    }
};

TEST_F(EstornoPlanoAntigo, AReversalDebitsTheBankAndCreditsTheItemsDebitAccountWithTheInvoice)
{
    ASSERT_TRUE(executa(QStringLiteral("B100aPG")));
    EXPECT_EQ(linhasArquivo(), esperado("plano_antigo_estorno.TXT"));
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral(" Reg100 Pagamentos de Despesa Orçamentária"));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

// Two liquidations on the commitment give two pairs, and each pair carries the full 100,00 of the
// reversal. The account "2121" stays as it is, where the payment builder writes 21212000000. An
// invoice number without digits gives ten zeros. Movement 3 is passed over because its account has
// no agency, and movement 11 is taken before 20, so the rows show type 1 and number 0007772.
TEST_F(EstornoPlanoAntigo, EachLiquidationIsASetAndAShortAccountIsKept)
{
    // The debit row has 11112010200 and not the 11112010000 of the item's credit account, so the
    // builder does not take the bank's side from the item.
    item("2121", "111120100000000");
    db().runScript(QStringLiteral(
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQNUMERONOTA, LIQSELOAUTENTICIDADE) "
        "VALUES (8, 1, '2013-03-01', 1, 'X', '');"
        // A later movement of the payment and a first one without agency: the reversal reads the first found.
        "INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV) VALUES (9, 99, '1', '1');"
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBACONTACREDITO, MBATIPDOCUMENTO, MBANUMDOCUMENTO, "
        "MBADIGITO) VALUES (3, 1, 1, 9, '3', '000001', '1');"
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBACONTACREDITO, MBATIPDOCUMENTO, MBANUMDOCUMENTO, "
        "MBADIGITO) VALUES (20, 1, 1, 3, '3', '000002', '1');"));
    ASSERT_TRUE(executa(QStringLiteral("B100aPG")));
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, COD_CONTA, OPERACAO_CONTABIL, VALOR, NUMERO_NOTA, NUMERO_SELO, "
                                     "REFERENCIA, BANCO, AGENCIA, TIPO_TRANSACAO, NUM_TRANSACAO")),
              (QStringList{QStringLiteral("0000000007|11112010200|D|000000000010000|12345|1234|022013|001|0000012345|1|0007772"),
                           QStringLiteral("0000000008|2121|C|000000000010000|12345|1234|022013|000||1|0007772"),
                           QStringLiteral("0000000009|11112010200|D|000000000010000|0000000000|0000000000|032013|001|"
                                          "0000012345|1|0007772"),
                           QStringLiteral("0000000010|2121|C|000000000010000|0000000000|0000000000|032013|000||1|0007772")}));
}

TEST_F(EstornoPlanoAntigo, WithoutOfficerEachRowLogsItAndTheCountIgnoresTheUnit)
{
    // With the register of officers empty, both rows take CpfOrdenadorPadrao and each logs a
    // finding that names the date of the reversal, 20032013.
    db().exec(QStringLiteral("DELETE FROM REG010"));
    db().runScript(QStringLiteral(
        // Another unit's reversal.
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODPROGRAMA, DOTNUMIDENT, "
        "DOTELEMENTO) VALUES (200, '03', '01', '10', '0001', 'X1', '33903900');"
        "INSERT INTO EMPENHO (EMPCOD, EMPDOTACAO, EMPPESSOA, EMPMODALIDADE) VALUES (3, 200, 1, 'E');"
        "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGDOC) VALUES (3, 3, '2013-04-11', 'PG-3');"
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (9, 3, '2013-03-06', 1);"
        "INSERT INTO PAGAMENTOESTORNO (PAECOD, PAEPAGAMENTO, PAEDATA, PAEVALOR) VALUES (2, 3, '2013-04-12', 1);"));
    ASSERT_TRUE(executa(QStringLiteral("B100aPG")));
    EXPECT_EQ(colunas(QStringLiteral("CPF_ORDENADOR")), (QStringList{QStringLiteral("99999999999"), QStringLiteral("99999999999")}));
    const QString achado = QStringLiteral("Anul. Pagamento|Ordenador|Data de Gestão|"
                                          "Não existe ordenador para data do lançamento|20032013|1");
    EXPECT_EQ(achados(), (QStringList{achado, achado}));
    // Two reversals lie in the period and the total is 2 in both runs, although the run for unit 1
    // stages rows for just one of them.
    EXPECT_EQ(amb.ctx.TotalRegistros, 2);
    // The findings of the first run must go too, because the count of 4 below has to come from the
    // second run alone: two rows for PG-1 and two for PG-3, each without an officer. PG-3 has no
    // bank movement, which gives zeros and type 0 on its debit row but no finding of its own.
    refaz();
    amb.ctx.controles.consolidada = true;
    ASSERT_TRUE(executa(QStringLiteral("B100aPG")));
    EXPECT_EQ(colunas(QStringLiteral("NUM_DOCUMENTO, BANCO, AGENCIA, CONTA_CORRENTE, TIPO_TRANSACAO")),
              (QStringList{QStringLiteral("PG-1|001|0000012345|0000987650|1"), QStringLiteral("PG-1|000|||1"),
                           QStringLiteral("PG-3|000|000000000|000000000|0"), QStringLiteral("PG-3|000|||0")}));
    EXPECT_EQ(amb.ctx.TotalRegistros, 2);
    EXPECT_EQ(achados().size(), 4) << "no finding for a payment without bank movement";
}


// --- Extra-budget payments and revenue -----------------------------------------------------------------

// The extra-budget account 501 "INSS retido" on plan account 21211...; a
// payment of 80,00 on 10/02/2013 of process PX-7 from the bank account by a
// bank movement of type "1", and a revenue of 30,00 on 11/02/2013 of receipt
// T-9 deposited into the bank account.
struct ExtraPlanoAntigo : PagamentosPlanoAntigo {
    void SetUp() override
    {
        PagamentosPlanoAntigo::SetUp();
        // A process number makes a movement a payment and a receipt number makes it a revenue.
        // Both reach their bank movement through MBACODRECDESEXT, but the payment leaves from
        // MBACONTACREDITO and the revenue enters in MBACONTADEBITO. The tests that change a bank
        // movement therefore have to change the side that the builder reads.
        db().runScript(QStringLiteral(
            "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME, CEOCONTAPLANOECONTAS) "
            "VALUES (1, 501, 'INSS retido', '212110100000000');"
            "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEDATA, MOEVALOR, MOEHISTORICO, MOEPROCESSODESPESA, MOEORGAO, "
            "MOEUNIDADE, MOECONTAEXTRA, MOEPESSOA) VALUES (1, '2013-02-10', 80, 'INSS de janeiro', 'PX-7', '02', '01', 1, 1);"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECDESEXT, MBACONTACREDITO, MBATIPDOCUMENTO, "
            "MBANUMDOCUMENTO, MBADIGITO) VALUES (21, 80, 1, 1, '1', '000555', '1');"
            "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEDATA, MOEVALOR, MOEHISTORICO, MOETALAORECEITA, MOEORGAO, "
            "MOEUNIDADE, MOECONTAEXTRA, MOEPESSOA) VALUES (2, '2013-02-11', 30, 'Retenção de INSS', 'T-9', '02', '01', 1, 1);"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECDESEXT, MBACONTADEBITO, MBATIPDOCUMENTO, "
            "MBANUMDOCUMENTO, MBADIGITO) VALUES (22, 30, 2, 1, '1', '000556', '1');"));
    }
};

TEST_F(ExtraPlanoAntigo, APaymentGivesFourRowsWithTheBankDataOnTheLast)
{
    ASSERT_TRUE(executa(QStringLiteral("B100PEX")));
    EXPECT_EQ(linhasArquivo(), esperado("plano_antigo_pagamento_extra.TXT"));
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral(" Reg100 Pagamentos de Despesa Extra"));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

// Type 9 becomes 2 here and the number is kept, 000555 with digit 1 giving 0005551. Once the
// movement is deleted, the four rows are still staged with type 0 and no number, and the last one,
// whose account comes from the movement, has none.
TEST_F(ExtraPlanoAntigo, APaymentWithoutBankMovementLogsEachRowAndOfTypeNineIsTwo)
{
    db().exec(QStringLiteral("UPDATE MOV_BANCO SET MBATIPDOCUMENTO = '9' WHERE MBACOD = 21"));
    ASSERT_TRUE(executa(QStringLiteral("B100PEX")));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT TIPO_TRANSACAO, NUM_TRANSACAO")), QStringList{QStringLiteral("2|0005551")});
    // The findings are not cleared here. The four expected at the end must therefore be all there
    // are, which also proves that the first run, with its movement in place, logged nothing.
    db().exec(QStringLiteral("DELETE FROM REG100"));
    db().exec(QStringLiteral("DELETE FROM MOV_BANCO WHERE MBACOD = 21"));
    ASSERT_TRUE(executa(QStringLiteral("B100PEX")));
    EXPECT_EQ(colunas(QStringLiteral("COD_CONTA, BANCO, AGENCIA, CONTA_CORRENTE, TIPO_TRANSACAO, NUM_TRANSACAO, BRANCO2")),
              (QStringList{QStringLiteral("29320000000|000|||0||Pagamento Extra D1"),
                           QStringLiteral("19329020000|000|||0||Pagamento Extra C2"),
                           QStringLiteral("21211010000|000|||0||Pagamento Extra D3"),
                           QStringLiteral("|000|||0||Pagamento Extra Fin")}));
    const QString achado = QStringLiteral("Pagamento Extra|Pagamento Extra||Pagamento sem lançamento bancário|PX-7|1");
    EXPECT_EQ(achados(), (QStringList{achado, achado, achado, achado}));
}

TEST_F(ExtraPlanoAntigo, ARevenueGivesFourRowsWithoutBankData)
{
    ASSERT_TRUE(executa(QStringLiteral("B100REX")));
    EXPECT_EQ(linhasArquivo(), esperado("plano_antigo_receita_extra.TXT"));
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral(" Reg100 Receita Extra"));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

// The second row's account depends on what the revenue settles. A retention on a payment goes by
// the commitment's nature: 33903900 finds the paid-expense event 330000, whose first item gives
// 21211010000. For 44905200 the one matching event is of another kind, so it is not used. A
// retention on remains to pay works the same through RPEMPENHO. A deposit takes the account that
// the bank movement debits.
TEST_F(ExtraPlanoAntigo, TheRevenuesSecondRowTakesTheAccountItSettles)
{
    db().runScript(QStringLiteral(
        "INSERT INTO EMPENHO (EMPCOD, EMPNATUREZA) VALUES (1, '33903900');"
        "INSERT INTO EMPENHO (EMPCOD, EMPNATUREZA) VALUES (2, '44905200');"
        "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO) VALUES (1, 1);"
        "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO) VALUES (2, 2);"
        "INSERT INTO RPEMPENHO (RPECOD, RPENATUREZA) VALUES (1, '31900000');"
        "INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO) VALUES (1, 1);"
        "INSERT INTO C_EVENTO (COD_EVENTO, TEL_EVENTO, COD_CODIGO) VALUES (10, 'DESPESA PAGA - ORCAMENTARIA', '330000');"
        "INSERT INTO C_EVENTO (COD_EVENTO, TEL_EVENTO, COD_CODIGO) VALUES (12, 'DESPESA PAGA - ORCAMENTARIA', '310000');"
        "INSERT INTO C_EVENTO (COD_EVENTO, TEL_EVENTO, COD_CODIGO) VALUES (13, 'DESPESA LIQUIDADA', '440000');"
        "INSERT INTO C_EVENTO_ITE (COD_EVENTO, COD_PCONTAS_D) VALUES (10, '212110100000009');"
        "INSERT INTO C_EVENTO_ITE (COD_EVENTO, COD_PCONTAS_D) VALUES (10, '299999999999999');"
        "INSERT INTO C_EVENTO_ITE (COD_EVENTO, COD_PCONTAS_D) VALUES (12, '211110100000000');"
        "INSERT INTO C_EVENTO_ITE (COD_EVENTO, COD_PCONTAS_D) VALUES (13, '288888888888888');"));
    struct Caso {
        QVariant pagamento, restos;   // MOEPAGAMENTO, MOERPPAGAMENTO
        int contaDebitada;            // of the deposit's bank movement; 0: none
        const char *conta;            // COD_CONTA of row 2
    };
    const Caso casos[] = {
        {1, QVariant(), 1, "21211010000"},   // a budget payment's retention: the event's first item
        {2, QVariant(), 1, ""},              // its nature has no paid-expense event
        {0, 1, 1, "21111010000"},            // a remains-to-pay payment's retention
        {QVariant(), 0, 2, "11111010000"},   // a deposit: the bank account debited
        {QVariant(), QVariant(), 0, ""},     // a deposit without bank movement
    };
    for (const Caso &c : casos) {
        db().exec(QStringLiteral("DELETE FROM REG100"));
        // The value 0 counts as no link, just as NULL does: with MOEPAGAMENTO 0 the builder goes
        // on to the remains to pay, and with MOERPPAGAMENTO 0 to the deposit. Both columns are set
        // in every case so that no link of an earlier case remains.
        db().exec(QStringLiteral("UPDATE MOVIMENTO_EXTRA SET MOEPAGAMENTO = :P, MOERPPAGAMENTO = :R WHERE MOECOD = 2"),
                  {{QStringLiteral("P"), c.pagamento}, {QStringLiteral("R"), c.restos}});
        // For the case without a bank movement the row is not deleted but detached by setting its
        // link to 0, so that the next run can attach it again with the same statement.
        db().exec(QStringLiteral("UPDATE MOV_BANCO SET MBACONTADEBITO = :C, MBACODRECDESEXT = :M WHERE MBACOD = 22"),
                  {{QStringLiteral("C"), c.contaDebitada ? QVariant(c.contaDebitada) : QVariant()},
                   {QStringLiteral("M"), c.contaDebitada ? 2 : 0}});
        ASSERT_TRUE(executa(QStringLiteral("B100REX")));
        EXPECT_EQ(colunas(QStringLiteral("COD_CONTA, OPERACAO_CONTABIL, COD_EVENTO, COD_HISTORICO_PADRAO, BANCO, AGENCIA, "
                                         "TIPO_TRANSACAO, NUM_TRANSACAO")),
                  (QStringList{QStringLiteral("21211010000|C|4011|15500|000||0|"),
                               QString::fromLatin1(c.conta) + QStringLiteral("|D|5001|12000|000||0|"),
                               QStringLiteral("29320000000|C|4011|15500|000||0|"),
                               QStringLiteral("19329020000|D|4011|15500|000||0|")}))
            << c.pagamento.toString().toStdString() << " " << c.restos.toString().toStdString() << " " << c.contaDebitada;
    }
    // Account 211110100000000 is not among the fixture's plan accounts, yet the row that carries
    // 21111010000 logs nothing. The check covers the extra-budget account of the movement, not the
    // account that the second row works out. As the findings are never cleared in the loop, this
    // holds for all its cases.
    EXPECT_TRUE(achados().isEmpty()) << "the row's own account is not checked";
}

// The rows are staged in spite of the finding. Each finding names the COD_CONTA of its own row and
// the code 501 of the extra-budget account, so four rows give four different texts although just
// one account is missing from the plan. They are listed in order of account, not in the order of
// the rows.
TEST_F(ExtraPlanoAntigo, AnExtraBudgetAccountOutsideThePlanIsLoggedOnEveryRow)
{
    db().exec(QStringLiteral("DELETE FROM PLANOCONTAS WHERE PLCCONTA = '212110100000000'"));
    ASSERT_TRUE(executa(QStringLiteral("B100REX")));
    EXPECT_EQ(linhas().size(), 4);
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Conta Extra|Plano de Contas||Conta Inexistente|11112010000|501"),
                                      QStringLiteral("Conta Extra|Plano de Contas||Conta Inexistente|19329020000|501"),
                                      QStringLiteral("Conta Extra|Plano de Contas||Conta Inexistente|21211010000|501"),
                                      QStringLiteral("Conta Extra|Plano de Contas||Conta Inexistente|29320000000|501")}));
}

// Movement 1 now has a process number and a receipt number, so each builder takes it. Movement 2
// has a process number of blanks, which counts as none, and just the revenue builder takes it. The
// revenue rows show the process number as NUM_DOCUMENTO, PX-7 and not T-8. The second run goes on
// numbering at 15 after the eight revenue rows.
TEST_F(ExtraPlanoAntigo, AMovementWithBothNumbersIsBuiltByBothAndABlankNumberByNone)
{
    db().runScript(QStringLiteral(
        "UPDATE MOVIMENTO_EXTRA SET MOETALAORECEITA = 'T-8' WHERE MOECOD = 1;"
        "UPDATE MOVIMENTO_EXTRA SET MOEPROCESSODESPESA = '   ' WHERE MOECOD = 2;"
        // Another unit's payment.
        "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEDATA, MOEVALOR, MOEPROCESSODESPESA, MOEORGAO, MOEUNIDADE, "
        "MOECONTAEXTRA, MOEPESSOA) VALUES (3, '2013-02-12', 5, 'PX-9', '03', '01', 1, 1);"));
    ASSERT_TRUE(executa(QStringLiteral("B100REX")));
    ASSERT_TRUE(executa(QStringLiteral("B100PEX")));
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, NUM_DOCUMENTO, TIPO_DOC_PROCESSADO, BRANCO2")),
              (QStringList{QStringLiteral("0000000007|PX-7|00|Receita Extra"), QStringLiteral("0000000008|PX-7|00|Receita Extra"),
                           QStringLiteral("0000000009|PX-7|00|Receita Extra"), QStringLiteral("0000000010|PX-7|00|Receita Extra"),
                           QStringLiteral("0000000011||00|Receita Extra"), QStringLiteral("0000000012||00|Receita Extra"),
                           QStringLiteral("0000000013||00|Receita Extra"), QStringLiteral("0000000014||00|Receita Extra"),
                           QStringLiteral("0000000015|PX-7|07|Pagamento Extra D1"),
                           QStringLiteral("0000000016|PX-7|07|Pagamento Extra C2"),
                           QStringLiteral("0000000017|PX-7|07|Pagamento Extra D3"),
                           QStringLiteral("0000000018|PX-7|07|Pagamento Extra Fin")}));
    // The total belongs to the last run, that of the payments. It counts movements 1 and 3,
    // although movement 3 is of unit 2 and gives no rows here.
    EXPECT_EQ(amb.ctx.TotalRegistros, 2) << "the count takes every unit's payments";
}


// --- Bank transfers -----------------------------------------------------------------------------------

// A second bank account of unit 02.01 (44444-4, plan "11112...") and a
// transfer of 1.000,00 on 15/03/2013 into it from the unit's bank account.
struct TransferenciaPlanoAntigo : PagamentosPlanoAntigo {
    void SetUp() override
    {
        PagamentosPlanoAntigo::SetUp();
        // The money leaves the credited account 1 and enters the debited account 5, both of unit
        // 02.01. The movement is linked to no payment or revenue; the transfer mark makes the
        // builder take it, and its own entry date and history stand in for those of a document.
        db().runScript(QStringLiteral(
            "INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV, CONCONTAPLANO, CONORGAO, CONUNIDADEORCAMENTARIA) "
            "VALUES (5, 1, '44444', '4', '111120300000001', '02', '01');"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBAHISTORICO, MBACONTACREDITO, MBACONTADEBITO, "
            "MBATRANSFERENCIA, MBATIPDOCUMENTO, MBANUMDOCUMENTO, MBADIGITO) "
            "VALUES (31, 1000, '2013-03-15', 'Aplicação * em CDB', 1, 5, '1', '1', '12345678901234567', '7');"));
    }

    // The transfer between the accounts, in a run numbered from 7 again.
    void transfere(int credito, int debito)
    {
        // The expected rows start at 0000000007 in each case, so the numbering is put back and the
        // staged rows removed before the movement is changed. The findings are kept, which lets a
        // check at the end of a test cover all the transfers tried before it.
        amb.ctx.ContadorSequencial = 7;
        amb.ctx.UltimoSequencialLancamento = 0;
        db().exec(QStringLiteral("DELETE FROM REG100"));
        db().exec(QStringLiteral("UPDATE MOV_BANCO SET MBACONTACREDITO = :C, MBACONTADEBITO = :D WHERE MBACOD = 31"),
                  {{QStringLiteral("C"), credito}, {QStringLiteral("D"), debito}});
    }

    QStringList transferencias()
    {
        return colunas(QStringLiteral("SEQUENCIAL, ORGAO_UNIDADE_GESTORA, COD_CONTA, OPERACAO_CONTABIL, BANCO, AGENCIA, "
                                      "CONTA_CORRENTE, BRANCO2"));
    }
};

TEST_F(TransferenciaPlanoAntigo, ATransferWithinTheUnitCreditsTheGivingAndDebitsTheReceivingAccount)
{
    ASSERT_TRUE(executa(QStringLiteral("B100TB")));
    EXPECT_EQ(linhasArquivo(), esperado("plano_antigo_transferencia.TXT"));
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral("100 Transferência Bancária Crédito "));
    // The fixture has a single transfer, so this total is not a count of the movements. The step
    // text is the one of the credit pass, which runs after the debit pass and so leaves its text
    // behind.
    EXPECT_EQ(amb.ctx.TotalRegistros, 100);
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

// A transfer within the unit credits the giving and debits the receiving account. From another
// unit the credit goes to 61213040000 without bank data, and into another unit the debit goes to
// 51213050000 with the bank data of the giving account. The label belongs to the row and not to
// the transfer: a row on the application account 11113010000 reads "Transferência bancária" and
// the others read "Aplicação Financeira".
TEST_F(TransferenciaPlanoAntigo, TheAccountsDecideTheBankDataAndTheLabel)
{
    struct Caso {
        int credito, debito;
        QStringList linhas;
    };
    const Caso casos[] = {
        // From another unit: the transfers received, without bank data.
        {3, 5,
         {QStringLiteral("0000000007|0000001234|61213040000|C|000|||Aplicação Financeira"),
          QStringLiteral("0000000008|0000001234|11112030000|D|001|0000012345|0000444444|Aplicação Financeira")}},
        // Into the application account: its data kept and its label.
        {1, 4,
         {QStringLiteral("0000000007|0000001234|11112010000|C|001|0000012345|0000987650|Aplicação Financeira"),
          QStringLiteral("0000000008|0000001234|11113010000|D|001|0000012345|0000777777|Transferência bancária")}},
        // From the cash.
        {2, 1,
         {QStringLiteral("0000000007|0000001234|11111010000|C|999|9999999999|9999999999|Aplicação Financeira"),
          QStringLiteral("0000000008|0000001234|11112010000|D|001|0000012345|0000987650|Aplicação Financeira")}},
        // Into another unit: the credit pass, from the giving account.
        {1, 3,
         {QStringLiteral("0000000007|0000001234|11112010000|C|001|0000012345|0000987650|Aplicação Financeira"),
          QStringLiteral("0000000008|0000001234|51213050000|D|001|0000012345|0000987650|Aplicação Financeira")}},
        // From the application account into another unit.
        {4, 3,
         {QStringLiteral("0000000007|0000001234|11113010000|C|001|0000012345|0000777777|Transferência bancária"),
          QStringLiteral("0000000008|0000001234|51213050000|D|001|0000012345|0000777777|Aplicação Financeira")}},
    };
    for (const Caso &c : casos) {
        transfere(c.credito, c.debito);
        ASSERT_TRUE(executa(QStringLiteral("B100TB")));
        EXPECT_EQ(transferencias(), c.linhas) << c.credito << " -> " << c.debito;
    }
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

// The movement from account 3 to 5 is here seen from unit 2. Unit 1 books it as received, with
// 61213040000 in credit, and unit 2 credits its own bank account 11112020000 and debits
// 51213050000. The type reads 2 although the movement's document is of type 1, and the officer is
// the default one, as none is registered for unit 2.
TEST_F(TransferenciaPlanoAntigo, TheGivingUnitBooksTheTransferGranted)
{
    transfere(3, 5);
    amb.ctx.CodigoUG = 2;
    ASSERT_TRUE(executa(QStringLiteral("B100TB")));
    EXPECT_EQ(transferencias(),
              (QStringList{QStringLiteral("0000000007|0000005678|11112020000|C|001|0000012345|0000555555|Aplicação Financeira"),
                           QStringLiteral("0000000008|0000005678|51213050000|D|001|0000012345|0000555555|Aplicação Financeira")}));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT COD_EVENTO, COD_HISTORICO_PADRAO, TIPO_TRANSACAO, CPF_ORDENADOR, UG")),
              QStringList{QStringLiteral("5779|24000|2|99999999999|2")});
}

// The result depends on which account lacks the agency and on whose account it is. Account 9
// belongs to the unit and account 8 to unit 2, and both name agency 99, which does not exist. A
// giving account without agency still gives two rows with its plan account 11112990000, while a
// receiving account of another unit without agency removes the transfer altogether.
TEST_F(TransferenciaPlanoAntigo, AMissingAgencyLeavesTheAccountOrTheBankDataEmpty)
{
    db().runScript(QStringLiteral("INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV, CONCONTAPLANO, CONORGAO, "
                                  "CONUNIDADEORCAMENTARIA) VALUES (9, 99, '9', '9', '111129900000000', '02', '01');"
                                  "INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV, CONCONTAPLANO, CONORGAO, "
                                  "CONUNIDADEORCAMENTARIA) VALUES (8, 99, '8', '8', '111128800000000', '03', '01');"));
    // The receiving account without agency: the debit row has no account.
    transfere(1, 9);
    ASSERT_TRUE(executa(QStringLiteral("B100TB")));
    EXPECT_EQ(transferencias(),
              (QStringList{QStringLiteral("0000000007|0000001234|11112010000|C|001|0000012345|0000987650|Aplicação Financeira"),
                           QStringLiteral("0000000008|0000001234||D|000|||Aplicação Financeira")}));
    // The giving account into another unit without agency: zeros on both rows.
    transfere(9, 3);
    ASSERT_TRUE(executa(QStringLiteral("B100TB")));
    EXPECT_EQ(transferencias(),
              (QStringList{QStringLiteral("0000000007|0000001234|11112990000|C|000|000000000|000000000|Aplicação Financeira"),
                           QStringLiteral("0000000008|0000001234|51213050000|D|000|000000000|000000000|Aplicação Financeira")}));
    // A debit account of another unit without agency is not found: no credit rows.
    transfere(1, 8);
    ASSERT_TRUE(executa(QStringLiteral("B100TB")));
    EXPECT_TRUE(transferencias().isEmpty()) << transferencias().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

// Either the transfer mark or movement type T is enough, and movement 32 has neither. The debit
// pass comes first and takes the transfers into the unit, 31 and 34, then the credit pass takes
// 33, which leaves it. That is why the 9,00 of April stands before the 7,00 of March.
TEST_F(TransferenciaPlanoAntigo, AMovementTypeTAloneIsATransferAndConsolidatedTakesEveryUnit)
{
    db().runScript(QStringLiteral(
        "UPDATE MOV_BANCO SET MBATRANSFERENCIA = NULL, MBATIPOMOVIMENTO = 'T' WHERE MBACOD = 31;"
        // Neither mark: not a transfer.
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTACREDITO, MBACONTADEBITO, MBATIPOMOVIMENTO) "
        "VALUES (32, 5, '2013-03-16', 1, 5, 'D');"
        // From the unit into unit 2, and from unit 2 into the unit.
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTACREDITO, MBACONTADEBITO, MBATRANSFERENCIA) "
        "VALUES (33, 7, '2013-03-17', 1, 3, '1');"
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTACREDITO, MBACONTADEBITO, MBATRANSFERENCIA) "
        "VALUES (34, 9, '2013-04-17', 3, 5, '1');"));
    ASSERT_TRUE(executa(QStringLiteral("B100TB")));
    EXPECT_EQ(colunas(QStringLiteral("VALOR, COD_CONTA, OPERACAO_CONTABIL")),
              (QStringList{QStringLiteral("000000000100000|11112010000|C"), QStringLiteral("000000000100000|11112030000|D"),
                           QStringLiteral("000000000000900|61213040000|C"), QStringLiteral("000000000000900|11112030000|D"),
                           QStringLiteral("000000000000700|11112010000|C"), QStringLiteral("000000000000700|51213050000|D")}));
    db().exec(QStringLiteral("DELETE FROM REG100"));
    amb.ctx.controles.consolidada = true;
    ASSERT_TRUE(executa(QStringLiteral("B100TB")));
    // In a consolidated run the debit pass takes 33 as well, now with the receiving account
    // 11112020000 of unit 2, and the credit pass books it a second time against 51213050000. Four
    // movements thus give eight rows from three transfers. Movement 34 still has 61213040000 in
    // credit, as its giving account is not of the run's unit, and UG remains 1.
    EXPECT_EQ(colunas(QStringLiteral("VALOR, COD_CONTA, OPERACAO_CONTABIL, UG")),
              (QStringList{QStringLiteral("000000000100000|11112010000|C|1"), QStringLiteral("000000000100000|11112030000|D|1"),
                           QStringLiteral("000000000000700|11112010000|C|1"), QStringLiteral("000000000000700|11112020000|D|1"),
                           QStringLiteral("000000000000900|61213040000|C|1"), QStringLiteral("000000000000900|11112030000|D|1"),
                           QStringLiteral("000000000000700|11112010000|C|1"), QStringLiteral("000000000000700|51213050000|D|1")}));
}

}
