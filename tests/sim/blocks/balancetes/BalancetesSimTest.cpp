// The ledger balances of the per-governo balance block: BB 306, BA 308, BE 307.
#include "sim/blocks/balancetes/BalancetesSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "../EscritorSimFixtureTest.h"
#include "AchadosCampoTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using testing_support::ScriptedPrompt;

namespace {

// Common base of the three ledger fixtures. Its constructor runs before theirs, so the added
// columns and the CNPJ are in place when a derived constructor inserts its units and accounts. The
// database t and the run context ctx come from EscritorSimTeste; a test shapes a run by changing
// fields of ctx and then calls a writer.
class Balancetes : public EscritorSimTeste {
protected:
    Balancetes()
    {
        // Columns of tables whose writers land apart: added here only when missing.
        colunaSeFaltar("SIM_BR301", "BR_GRUPO_FONTE", "VARCHAR(2)");
        colunaSeFaltar("SIM_BR301", "BR_ESPECIFICA_FONTE", "VARCHAR(10)");
        colunaSeFaltar("SIM_BR301", "BR_ANULACAO_MES", "NUMERIC(15,2)");
        colunaSeFaltar("SIM_NP604", "NP_NOTA", "VARCHAR(20)");
        // This number shows up in a line just when a test sets TipoEntidadeSim to 5. It then
        // stands where the other lines carry "027", and the year beside it loses its two zeros
        // (2023, not 202300).
        ctx.CnpjEntidadeSim = QStringLiteral("12345678000199");
    }

    // Names must be given in upper case, because Firebird stores unquoted identifiers that way and
    // the lookup compares them as text. With a lower-case name the count would be 0 and the ALTER
    // would run against a column that is already there. The void return type is required by
    // ASSERT_TRUE, which leaves a function with a plain return.
    void colunaSeFaltar(const char *tabela, const char *coluna, const char *tipo)
    {
        // RDB$RELATION_FIELDS holds one row per column of each table, so the count is 0 or 1.
        // Firebird pads these names with blanks, which its = operator ignores, so the bound text
        // needs no padding.
        const int tem = t.db()
                            .scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS "
                                                   "WHERE RDB$RELATION_NAME = :T AND RDB$FIELD_NAME = :C"),
                                    {{QStringLiteral("T"), QString::fromLatin1(tabela)},
                                     {QStringLiteral("C"), QString::fromLatin1(coluna)}})
                            .toInt();
        if (tem == 0) {
            // Table, column and type cannot be bound as parameters in DDL, so they are placed in
            // the text. A failed ASSERT here ends this helper and marks the test as failed, but
            // the constructor that called it goes on with its next line.
            ASSERT_TRUE(t.db().execSchema(QStringLiteral("ALTER TABLE %1 ADD %2 %3")
                                              .arg(QString::fromLatin1(tabela), QString::fromLatin1(coluna),
                                                   QString::fromLatin1(tipo))));
        }
    }

    // A budget unit of a governo under a managing unit.
    void unidade(const char *orgao, const char *codigo, int governo, int gestora, const char *tipoAdm = nullptr)
    {
        // UNDSIMINDIVIDUAL holds the governo, which the writers use in two ways: a run by governo
        // reads the units of its own number, while in the older window's tests a unit with 2 here
        // is left out and units with 1, 3 or null stay. UNDUNIFICADO is organ and unit joined, so
        // "01" and "01" give "0101".
        t.db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, "
                                   "UNDSIMINDIVIDUAL, UNDTIPOUNIDADEADM) VALUES (:O, :U, :OU, 'Unidade', :G, :T)"),
                    {{QStringLiteral("O"), QString::fromLatin1(orgao)},
                     {QStringLiteral("U"), QString::fromLatin1(codigo)},
                     {QStringLiteral("OU"), QString::fromLatin1(orgao) + QString::fromLatin1(codigo)},
                     {QStringLiteral("G"), governo},
                     {QStringLiteral("T"), tipoAdm ? QVariant(QString::fromLatin1(tipoAdm)) : QVariant()}});
        // The managing unit printed in a ledger line comes from this link. The helper creates unit
        // and link together, so a test that needs a unit without a link inserts into
        // UNIDADEORCAMENTARIA itself, or empties this table afterwards.
        t.db().exec(QStringLiteral("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) "
                                   "VALUES (:G, :O, :U)"),
                    {{QStringLiteral("G"), gestora},
                     {QStringLiteral("O"), QString::fromLatin1(orgao)},
                     {QStringLiteral("U"), QString::fromLatin1(codigo)}});
    }

    // Tests compare the whole vector, so one finding too many, one missing or a changed order
    // fails them. An empty vector means the run logged nothing.
    std::vector<AchadoCampo> achados() { return AchadosCampo(t.db(), "LINHA, OCORRENCIA2"); }

    void limpa()
    {
        // Removes what a run staged, registered and logged, so that a second run in the same test
        // starts without it. Source tables, the fields of ctx and files already written stay as
        // they are: a test that expects a file to be absent after limpa must use another month or
        // delete the file first.
        for (const char *tabela : {"SIM_BB306", "SIM_BA308", "SIM_BE307", "SIM_ARQUIVOS", "SIM_ERROS"})
            exec((QByteArray("DELETE FROM ") + tabela).constData());
    }
};

// --- BB 306 ------------------------------------------------------------------

class Bancos : public Balancetes {
protected:
    // Sets up two managing units within governo 1, so that the organ given to conta decides which
    // one an account falls under: "01" leads to 1 and "02" to 99. Agency and ledger account are
    // shared by the accounts of the tests.
    Bancos()
    {
        unidade("01", "01", 1, 1);
        unidade("02", "01", 1, 99);
        // Agency number 1234 and digit 5 are printed together, padded to six places: "012345".
        // CONAGENCIA 10 in conta points to this row.
        exec("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (10, 'Centro', 1234, '5', 1)");
        // The ledger field of a line is CODIGOTCMCE filled with zeros on the right to 15 digits,
        // so '111110' becomes "111110000000000". An account whose pcasp is null finds no such row.
        exec("INSERT INTO NBCASP_PCASP (CODIGO, TITULO, CODIGOTCMCE) VALUES ('1.1.1.1', 'Bancos', '111110')");
    }

    // Type 1 is a "Movimento" account, which is printed under the 9999 codes and merges with
    // others of its managing unit; type 2 keeps its own line. Natureza 1 registers the opening as
    // "D" and 2 as "C". Bank, agency, unit '01' and source are fixed. Declaring conta here hides,
    // within Bancos and its subclasses, the one-argument conta that the expense and revenue tests
    // use to count rows.
    void conta(int cod, int tipo, const char *saldo, int natureza, const char *orgao, const char *numero,
               const char *dv, const char *abertura, const char *pcasp = "1.1.1.1")
    {
        // Amounts and dates travel as text and are cast in the SQL, so a value such as 1150.00
        // never passes through a binary floating-point number on its way to the table. A nullptr
        // pcasp is bound as SQL NULL, not as an empty string.
        t.db().exec(QStringLiteral("INSERT INTO CONTA (CONCOD, CONTIPO, CONSALDOINICIAL, CONTIPOSALDOINICIAL, CONBANCO, "
                                   "CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO, CONDV, CONFONTERECURSO, "
                                   "CONDATAABERTURA, CONPCASP) VALUES (:C, :T, CAST(:S AS NUMERIC(18,2)), :N, 1, 10, "
                                   ":O, '01', :NUM, :DV, '1500000000', CAST(:A AS DATE), :P)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("T"), tipo},
                     {QStringLiteral("S"), QString::fromLatin1(saldo)},
                     {QStringLiteral("N"), natureza},
                     {QStringLiteral("O"), QString::fromLatin1(orgao)},
                     {QStringLiteral("NUM"), QString::fromLatin1(numero)},
                     {QStringLiteral("DV"), QString::fromLatin1(dv)},
                     {QStringLiteral("A"), QString::fromLatin1(abertura)},
                     {QStringLiteral("P"), pcasp ? QVariant(QString::fromLatin1(pcasp)) : QVariant()}});
    }

    // A bank movement debiting (debito) or crediting an account.
    void movimento(int cod, const char *valor, const char *data, int conta, bool debito)
    {
        // Exactly one side is filled and the other is null, so the movement touches a single
        // account. A debit raises the balance of the account and a credit lowers it.
        transferencia(cod, valor, data, debito ? QVariant(conta) : QVariant(), debito ? QVariant() : QVariant(conta));
    }

    // A bank movement debiting one account and crediting another (either may be null).
    void transferencia(int cod, const char *valor, const char *data, const QVariant &debito, const QVariant &credito)
    {
        t.db().exec(QStringLiteral("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO, "
                                   "MBACONTACREDITO) VALUES (:C, CAST(:V AS NUMERIC(18,2)), CAST(:D AS DATE), :DEB, :CRED)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("V"), QString::fromLatin1(valor)},
                     {QStringLiteral("D"), QString::fromLatin1(data)},
                     {QStringLiteral("DEB"), debito},
                     {QStringLiteral("CRED"), credito}});
    }
};

// The default prefix ends after the year field, so resto must begin with the managing unit. A
// consortium line has no such field: its caller passes another prefix and starts resto at the
// ledger account. The added CR LF is part of the comparison, as the files are checked byte by
// byte.
QByteArray linhaBB(const char *resto, const char *inicio = "\"306\",\"027\",202300,")
{
    return QByteArray(inicio) + resto + "\r\n";
}

} // namespace

// Follows one account through three closings. January gives 1000 + 200 - 50 = 1150, February
// carries 1150 without movement, and March gives 1150 - 2000 = -850. The closing letter follows
// the sign, and in this ledger the minus stays in the amount: "C",-850.00.
TEST_F(Bancos, TheWorkedExampleFromJanuaryToMarch)
{
    // Number "12345" and digit "6" are joined and padded to ten places, giving "0000123456" in the
    // line. Organ "01" puts the account under managing unit 1.
    conta(1, 2, "1000", 1, "01", "12345", "6", "2023-01-01");
    movimento(1, "200", "2023-01-10", 1, true);
    movimento(2, "50", "2023-01-20", 1, false);
    movimento(3, "2000", "2023-03-05", 1, false);
    // The competence is month then year ("012023"), while the file name and the reference field
    // put the year first ("202301").
    ctx.Competencia = QStringLiteral("012023");
    bb306Click(ctx, t.db());
    EXPECT_EQ(arquivo("BB202301.BAL"),
              linhaBB("1,\"111110000000000\",\"0001\",\"012345\",\"0000123456\",202301,\"D\",1000.00,200.00,50.00,"
                      "\"D\",1150.00"));
    // The register row repeats facts of the file: the fifth value is the order within the block
    // and the sixth the number of lines, here 1. Rows are compared as a whole, so a second
    // register row would fail the check too.
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{{"306", "BB202301.BAL", QStringLiteral("BALANCETES DCASP BANCÁRIO"),
                                                  "B", "4", "1", "", "1"}}));
    // The ten-digit source 1500000000 is stored in two parts, "1" and "500000000", followed by the
    // complement "0000", the sending type "M", governo 1 and the competence. A null in one of
    // these columns would make the whole concatenation null, so the check also proves that they
    // are filled.
    EXPECT_EQ(valoresSql("SELECT BB_GRUPO_FONTE || BB_ESPECIFICA_FONTE || BB_COMP_FONTE || TPENVIO || GOVERNO "
                         "|| BB_COMPETENCIA FROM SIM_BB306"),
              QStringList{QStringLiteral("15000000000000M1012023")});
    // A finished run moves the step on by one. The tests of a stopped run expect it to stay at 0.
    EXPECT_EQ(ctx.PassoSim, 1);

    // January's staged row is left in place. With nothing moved in February, the closing of
    // January has to come back as both opening and closing.
    ctx.Competencia = QStringLiteral("022023");
    bb306Click(ctx, t.db());
    EXPECT_EQ(arquivo("BB202302.BAL"),
              linhaBB("1,\"111110000000000\",\"0001\",\"012345\",\"0000123456\",202302,\"D\",1150.00,0.00,0.00,"
                      "\"D\",1150.00"));
    ctx.Competencia = QStringLiteral("032023");
    bb306Click(ctx, t.db());
    EXPECT_EQ(arquivo("BB202303.BAL"),
              linhaBB("1,\"111110000000000\",\"0001\",\"012345\",\"0000123456\",202303,\"D\",1150.00,0.00,2000.00,"
                      "\"C\",-850.00"));
    EXPECT_TRUE(achados().empty());
}

// A transfer debits one account and credits another: each side counts for
// its own account, before and in the month, however many movements share
// the pair of accounts.
TEST_F(Bancos, ATransferCountsOnBothOfItsAccounts)
{
    // The expected lines can be traced by hand. April's 40 leaves account 8 with 100 - 40 = 60 and
    // account 9 with 100 + 40 = 140. In May account 8 is debited 25 + 10 + 3 = 38 and credited 5,
    // closing at 93; account 9 is debited 5 and credited 25 + 10 = 35, closing at 110.
    conta(8, 2, "100", 1, "01", "88", "8", "2023-01-01");
    conta(9, 2, "100", 1, "01", "99", "9", "2023-01-01");
    transferencia(20, "40", "2023-04-10", 9, 8);
    // Movements 21 and 22 share debit and credit accounts, and 23 has them swapped. Counting a
    // pair of accounts once would give 25 instead of 35 on the credit side of account 9.
    transferencia(21, "25", "2023-05-10", 8, 9);
    transferencia(22, "10", "2023-05-11", 8, 9);
    transferencia(23, "5", "2023-05-12", 9, 8);
    // With no credit account this movement belongs to account 8 alone, so the debits of 8 (38) and
    // the credits of 9 (35) differ by exactly these 3.
    transferencia(24, "3", "2023-05-13", 8, QVariant());
    // The test sets no competence, so the one of the fixture applies: May 2023, as the file name
    // shows.
    bb306Click(ctx, t.db());
    EXPECT_EQ(arquivo("BB202305.BAL"),
              linhaBB("1,\"111110000000000\",\"0001\",\"012345\",\"0000000888\",202305,\"D\",60.00,38.00,5.00,"
                      "\"D\",93.00")
                  + linhaBB("1,\"111110000000000\",\"0001\",\"012345\",\"0000000999\",202305,\"D\",140.00,5.00,35.00,"
                            "\"D\",110.00"));
}

// The merged row opens at 100 + 50 - 400 = -250, the 50 being April's debit. The month adds 7 and
// takes 30, so it closes at -273. The accounts opened in June and under managing unit 99 leave no
// line.
TEST_F(Bancos, MovimentoAccountsMergeALedgerlessAccountIsLoggedAndTheUnit99RuleHolds)
{
    // Two "Movimento" accounts of managing unit 1 (the second without a ledger
    // account, merging), one opened after May, one of managing unit 99, a
    // "Vinculada" account without a ledger account.
    conta(2, 1, "100", 1, "01", "22", "2", "2023-01-01");
    conta(3, 1, "-400", 2, "01", "33", "3", "2023-02-01", nullptr);
    conta(4, 2, "10", 1, "01", "44", "4", "2023-06-01");
    conta(5, 2, "10", 1, "02", "55", "1", "2023-01-01");
    // A balance of zero separates two rules. The opening letter is the registered nature, 2, hence
    // "C"; the closing letter depends on the amount, and 0.00 is not negative, hence "D".
    conta(6, 2, "0", 2, "01", "66", "0", "2023-01-01", nullptr);
    movimento(10, "50", "2023-04-10", 2, true);
    movimento(11, "30", "2023-05-10", 2, false);
    // The 7 appears among the month's debits and not in the opening, which is already -250 without
    // it. A movement of an earlier year in the same calendar month is therefore counted once.
    movimento(12, "7", "2022-05-03", 2, true);   // May of another year counts as the month
    bb306Click(ctx, t.db());
    EXPECT_EQ(arquivo("BB202305.BAL"),
              linhaBB("1,\"111110000000000\",\"9999\",\"999999\",\"9999999999\",202305,\"C\",-250.00,7.00,30.00,"
                      "\"C\",-273.00")
                  + linhaBB("1,\"000000000000000\",\"0001\",\"012345\",\"0000000660\",202305,\"C\",0.00,0.00,0.00,"
                            "\"D\",0.00"));
    const QString semPcasp = QStringLiteral("Conta Bancária sem indicação da conta PCASP");
    // Both accounts without a ledger account are reported by number, but their lines differ.
    // Account 33 merges into the row that account 22 opened and so goes out under 111110000000000,
    // while 66 has a row of its own and prints fifteen zeros.
    EXPECT_EQ(achados(), (std::vector<AchadoCampo>{
                             {"Erro", "306-BB ", "Bal Bancos", QStringLiteral("Conta Bacária"), semPcasp, "", "33", 2},
                             {"Erro", "306-BB ", "Bal Bancos", QStringLiteral("Conta Bacária"), semPcasp, "", "66", 4}}));

    // A câmara reports managing unit 99 alone.
    limpa();
    // The same accounts are read again with entity type 2, and the choice of units turns round:
    // the account of organ "02", left out above, is now the sole line. Its number "55" and digit
    // "1" give "0000000551".
    ctx.TipoEntidadeSim = 2;
    bb306Click(ctx, t.db());
    EXPECT_EQ(arquivo("BB202305.BAL"),
              linhaBB("99,\"111110000000000\",\"0001\",\"012345\",\"0000000551\",202305,\"D\",10.00,0.00,0.00,"
                      "\"D\",10.00"));

    // A consortium's line: the CNPJ, the year, no managing unit.
    limpa();
    // Type 5 reads the same accounts as the first run, so amounts and letters must match that run.
    // Just the head of the line changes.
    ctx.TipoEntidadeSim = 5;
    bb306Click(ctx, t.db());
    EXPECT_EQ(arquivo("BB202305.BAL"),
              linhaBB("\"111110000000000\",\"9999\",\"999999\",\"9999999999\",202305,\"C\",-250.00,7.00,30.00,"
                      "\"C\",-273.00",
                      "\"306\",\"12345678000199\",2023,")
                  + linhaBB("\"000000000000000\",\"0001\",\"012345\",\"0000000660\",202305,\"C\",0.00,0.00,0.00,"
                            "\"D\",0.00",
                            "\"306\",\"12345678000199\",2023,"));
    // The register was emptied by limpa, so the single row belongs to this last run.
    EXPECT_EQ(registrosArquivo().size(), 1u);
}

// A run that finds nothing to send is still a finished run: no file and no register row, but the
// step advances. The account does not vanish silently, as its organ, unit and number are logged.
TEST_F(Bancos, AnAccountWithoutAManagingUnitIsLoggedAndAGovernoWithoutAccountsWritesNothing)
{
    // Inserted by hand because the helper unidade would also create the link to a managing unit,
    // and its absence is what this test needs.
    exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDSIMINDIVIDUAL) "
         "VALUES ('03', '01', '0301', 1)");
    conta(7, 2, "5", 1, "03", "77", "7", "2023-01-01");
    bb306Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("BB202305.BAL")));
    EXPECT_TRUE(registrosArquivo().empty());
    EXPECT_EQ(ctx.PassoSim, 1);
    EXPECT_EQ(achados(), (std::vector<AchadoCampo>{
                             {"Erro", "306-BB ", "Bal Bancos", QStringLiteral("Conta Bacária"),
                              QStringLiteral("Unidade Orçamentária vinculada à conta não está inserida em nenhuma UG "),
                              "03-01", "77", 1}}));
}

// The three sums are -100 + 300 = 200, again -100 + 300 = 200, and 100 - 300 = -200. The first two
// differ solely in the nature registered for the first account, which gives "C" and "D" on the
// same amount. In the third both accounts are registered as debit, yet the negative sum makes the
// opening "C".
TEST_F(Bancos, AMergedRowsOpeningNatureIsTheFirstAccountsRegisteredOneUnlessTheSumIsNegative)
{
    // Pairs of "Movimento" accounts, one managing unit each: the first
    // account makes the row (its opening below 0 makes it "C"), the second
    // merges into it.
    struct Caso {
        // Used as the organ code; the budget unit below it is "01" in each case.
        const char *unidade;
        int gestora;
        const char *primeiro;
        int naturezaPrimeiro;
        const char *segundo;
        // Expected line without the prefix that linhaBB adds, starting at the managing unit.
        const char *linha;
    };
    const Caso casos[] = {
        // A credit-registered row whose summed opening turns positive stays "C".
        {"03", 3, "-100", 2, "300", "3,\"111110000000000\",\"9999\",\"999999\",\"9999999999\",202305,\"C\",200.00,"
                                   "0.00,0.00,\"D\",200.00"},
        // A debit-registered row that was "C" only for its negative opening.
        {"04", 4, "-100", 1, "300", "4,\"111110000000000\",\"9999\",\"999999\",\"9999999999\",202305,\"D\",200.00,"
                                   "0.00,0.00,\"D\",200.00"},
        // A negative sum is a credit whatever the registry says.
        {"05", 5, "100", 1, "-300", "5,\"111110000000000\",\"9999\",\"999999\",\"9999999999\",202305,\"C\",-200.00,"
                                   "0.00,0.00,\"C\",-200.00"},
    };
    QByteArray esperado;
    // Account codes run from 20 to 25, two per case, since each call of conta uses up one number.
    int codigo = 20;
    for (const Caso &c : casos) {
        // A managing unit per case keeps the pairs apart. Type 1 accounts of one managing unit
        // would merge across the cases into a single row.
        unidade(c.unidade, "01", 1, c.gestora);
        // The first account has to be read first for the case to mean anything, as its nature is
        // the one the merged row keeps. It gets the lower code and the lower number of the pair.
        conta(codigo++, 1, c.primeiro, c.naturezaPrimeiro, c.unidade, "1", "1", "2023-01-01");
        conta(codigo++, 1, c.segundo, 1, c.unidade, "2", "2", "2023-01-01");
        esperado += linhaBB(c.linha);
    }
    // The expected text is built in the order of the cases, so the comparison also fixes the order
    // of the lines by managing unit: 3, 4, 5.
    bb306Click(ctx, t.db());
    EXPECT_EQ(arquivo("BB202305.BAL"), esperado);
    EXPECT_TRUE(achados().empty());
}

// --- BB 306 of the window before 2023 ------------------------------------------

namespace {

// The whole entity, no governo: units of two governos, one sent on its own,
// one without a link, one with two links.
class BancosAntigos : public Bancos {
protected:
    BancosAntigos()
    {
        // These three fields together turn off the run by governo. The older window has none, and
        // its rows are expected with GOVERNO null.
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.TipoGovernoSim = 0;
        ctx.Competencia = QStringLiteral("032021");
        ctx.Exercicio = 2021;
        unidade("04", "01", 2, 4);   // sent on its own
        // Written without the helper so that no link and no UNDSIMINDIVIDUAL exist. Its account
        // must leave neither a line nor a finding in this window, unlike in the run by governo,
        // where a unit without a link is logged.
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME) "
             "VALUES ('05', '01', '0501', 'Sem gestora')");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME) "
             "VALUES ('06', '01', '0601', 'Duas gestoras')");
        // Two links for one unit would double its account in a plain join. The expected file shows
        // it once, under the lower number, 2.
        exec("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (2, '06', '01')");
        exec("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (3, '06', '01')");
        // January's opening and February's debit give 1000 + 200 = 1200 for March. Accounts 2 and
        // 7 complete the three lines expected; accounts 3 to 6 each fail one condition for being
        // read.
        conta(1, 2, "1000", 1, "01", "12345", "6", "2021-01-01");
        conta(2, 1, "-20", 1, "01", "22", "2", "2021-01-01");
        conta(3, 2, "10", 1, "02", "55", "1", "2021-01-01");    // managing unit 99
        conta(4, 2, "10", 1, "04", "44", "4", "2021-01-01");    // its unit sent on its own
        conta(5, 2, "5", 1, "05", "77", "7", "2021-01-01");     // no managing unit
        conta(6, 2, "0", 1, "01", "66", "0", "2021-04-01");     // opened after March
        conta(7, 2, "30", 2, "06", "88", "8", "2021-01-01");    // two links: staged once
        movimento(1, "200", "2021-02-10", 1, true);
        movimento(2, "50", "2021-03-20", 1, false);
        movimento(3, "5", "2021-03-05", 2, true);
        movimento(4, "9", "2021-03-06", 7, true);
    }
};

QByteArray linhaAntiga(const char *resto)
{
    // Replaces the year field of the prefix with 202100; the rest of the layout is that of the
    // later years.
    return linhaBB(resto, "\"306\",\"027\",202100,");
}

} // namespace

// Traced for March 2021: account 1 closes at 1200 - 50 = 1150, account 2 at -20 + 5 = -15, and
// account 7 at 30 + 9 = 39. Account 7 opens as "C", its registered nature, and closes as "D"
// because 39 is not negative.
TEST_F(BancosAntigos, TheEntitysLinkedAccountsOnceEachWithoutGoverno)
{
    bb306Click(ctx, t.db());
    EXPECT_EQ(arquivo("BB202103.BAL"),
              linhaAntiga("1,\"111110000000000\",\"0001\",\"012345\",\"0000123456\",202103,\"D\",1200.00,0.00,"
                          "50.00,\"D\",1150.00")
                  + linhaAntiga("1,\"111110000000000\",\"9999\",\"999999\",\"9999999999\",202103,\"C\",-20.00,"
                                "5.00,0.00,\"C\",-15.00")
                  + linhaAntiga("2,\"111110000000000\",\"0001\",\"012345\",\"0000000888\",202103,\"C\",30.00,"
                                "9.00,0.00,\"D\",39.00"));
    // No governo, no source columns.
    EXPECT_EQ(valoresSql("SELECT COUNT(*) FROM SIM_BB306 WHERE GOVERNO IS NULL AND BB_GRUPO_FONTE IS NULL "
                         "AND BB_ESPECIFICA_FONTE IS NULL AND BB_COMP_FONTE IS NULL"),
              QStringList{QStringLiteral("3")});
    // An ASSERT, not an EXPECT, because the next line takes the first element, and front() on an
    // empty vector is undefined behaviour.
    ASSERT_EQ(registrosArquivo().size(), 1u);
    EXPECT_EQ(registrosArquivo().front().linhas, "3");
    EXPECT_TRUE(achados().empty());

    // In January the cash account's -20.00 keeps the registered nature.
    limpa();
    // The same amount gets another letter than in March: there the opening -20.00 is printed as
    // "C", here as "D", the nature registered for the account. The closing is "C" in both months,
    // following the sign.
    ctx.Competencia = QStringLiteral("012021");
    bb306Click(ctx, t.db());
    EXPECT_TRUE(arquivo("BB202101.BAL").contains(
        linhaAntiga("1,\"111110000000000\",\"9999\",\"999999\",\"9999999999\",202101,\"D\",-20.00,0.00,0.00,"
                    "\"C\",-20.00")));

    // A câmara stages managing unit 99 alone.
    limpa();
    ctx.Competencia = QStringLiteral("032021");
    // The account of organ "02", left out of the entity's own file, is the one line of this run,
    // as in the later window.
    ctx.TipoEntidadeSim = 2;
    bb306Click(ctx, t.db());
    EXPECT_EQ(arquivo("BB202103.BAL"),
              linhaAntiga("99,\"111110000000000\",\"0001\",\"012345\",\"0000000551\",202103,\"D\",10.00,0.00,"
                          "0.00,\"D\",10.00"));
}

// A consortium's line from 2020: its CNPJ and the year, no managing unit (14 fields).
TEST_F(BancosAntigos, AConsortiumLineHas14Fields)
{
    ctx.TipoEntidadeSim = 5;
    bb306Click(ctx, t.db());
    // Splitting at the line feed leaves the carriage return on the piece, so putting one line feed
    // back restores the line exactly as it was written.
    const QByteArray primeira = arquivo("BB202103.BAL").split('\n').first() + '\n';
    EXPECT_EQ(primeira, QByteArray("\"306\",\"12345678000199\",2021,\"111110000000000\",\"0001\",\"012345\","
                                   "\"0000123456\",202103,\"D\",1200.00,0.00,50.00,\"D\",1150.00\r\n"));
    // Counting commas gives the number of fields as long as no field holds a comma itself, which
    // is true of these codes and amounts.
    EXPECT_EQ(primeira.count(',') + 1, 14);
}

// A consortium sends its bank balances every year: a rerun of the month after
// its clearing stages and writes the same rows, up to 2015 too.
TEST_F(Bancos, AConsortiumsRerunAfterTheClearingStagesTheSameRowsInEveryYear)
{
    ScriptedPrompt prompt;
    // The fixture starts as a run by governo, so the older window is set up here by hand, without
    // the accounts that BancosAntigos would add.
    ctx.PorGoverno = false;
    ctx.GovernoAtual = 0;
    ctx.TipoGovernoSim = 0;
    ctx.TipoEntidadeSim = 5;
    for (const int ano : {2015, 2019}) {
        const QString a = QString::number(ano);
        // Account and movement use code 1 in both passes, so the previous year's rows have to go
        // before they are inserted again.
        exec("DELETE FROM MOV_BANCO");
        exec("DELETE FROM CONTA");
        // The text from qPrintable lives until the end of this statement, which is long enough
        // because conta copies it into a QString during the call.
        conta(1, 2, "1000", 1, "01", "12345", "6", qPrintable(a + QStringLiteral("-01-01")));
        movimento(1, "200", qPrintable(a + QStringLiteral("-03-10")), 1, true);
        ctx.Exercicio = ano;
        ctx.Competencia = QStringLiteral("03") + a;
        const QByteArray nome = (QStringLiteral("BB") + a + QStringLiteral("03.BAL")).toLatin1();
        // Each staged row becomes one text, sorted by that text, so two runs can be compared as
        // lists whatever order the rows were inserted in.
        const char *linhas = "SELECT BB_COMPETENCIA || '|' || BB_CONTA_CONTABIL || '|' || BB_SALDO_INICIAL || '|' || "
                             "BB_DEBITOS || '|' || BB_CREDITO || '|' || BB_SALDO_FINAL FROM SIM_BB306 ORDER BY 1";
        // The helper runs the writer through the lambda and hands back the content of the file.
        // The opening of 1000 and March's debit of 200 must close the line with 1200.00.
        const QByteArray primeiro = reexecutaAposLimpeza(nome, linhas, [&] { bb306Click(ctx, t.db()); });
        EXPECT_TRUE(primeiro.contains(",1200.00\r\n")) << ano << ' ' << primeiro.toStdString();
        // Without this, the rows of 2015 would still be staged when 2019 runs, and the query
        // above, which has no filter on the competence, would return them too.
        limpa();
    }
}

// One button starts several writers in a row. The register tells which of them ran: 306 must be
// there and 305 must not, and the last message shown has to be "ok".
TEST_F(BancosAntigos, TheHiddenBalancesButtonWritesBBBAAndBEButNotBC)
{
    ScriptedPrompt prompt;
    SpeedButton1Click(ctx, t.db());
    QStringList codigos;
    for (const RegistroArquivoTeste &r : registrosArquivo())
        codigos << r.codarq;
    EXPECT_TRUE(codigos.contains(QStringLiteral("306")));
    EXPECT_FALSE(codigos.contains(QStringLiteral("305")));
    // Guards the next line, since back() must not be called on an empty list.
    ASSERT_FALSE(prompt.texts().isEmpty());
    EXPECT_EQ(prompt.texts().back(), QStringLiteral("ok"));
}

// --- BA 308 ------------------------------------------------------------------

namespace {

// Ties the budget line, its appropriation, commitments, liquidations and payments together by one
// classification, 01-01-04-122-0001-2-001 with element 33903900. The helpers repeat these codes
// literally, so a change in one place has to be made in the others as well or the amounts no
// longer meet on the same row.
class Despesa : public Balancetes {
protected:
    Despesa()
    {
        unidade("01", "01", 1, 1);
        // A budget line as the yearly submission stages it (competence "00" and the year).
        exec("INSERT INTO SIM_EP2004 (EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, "
             "EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, EP_NUMERO_SUBPA, EP_ELEMENTO, EP_GRUPO_FONTE, "
             "EP_ESPECIFICA_FONTE, EP_VALOR, EP_COMPETENCIA, GOVERNO) VALUES ('01', '01', '04', '122', '0001', '2', "
             "'001', '0001', '33903900', '1', '500000000', 5000, '002023', 1)");
    }

    // Without this row a run from 2020 on stops with SilentAbort at the paid postings, so a test
    // that expects a file calls it first. The complement given here is the one printed on the paid
    // rows; a nullptr comes out as "0000". Both keys are fixed at 1, which makes it a helper for
    // one call per test.
    void dotacao(const char *complemento)
    {
        exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
             "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) "
             "VALUES (1, '01', '01', '04', '122', '0001', '2', '001', '0001', '33903900')");
        // DPFREDUZIDO 1 points to the appropriation inserted above. The source '1500000000' is the
        // budget line's '1' and '500000000' written as one code.
        t.db().exec(QStringLiteral("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE, DPFFONTECOMPLEMENTO) "
                                   "VALUES (1, 1, '1500000000', :C)"),
                    {{QStringLiteral("C"), complemento ? QVariant(QString::fromLatin1(complemento)) : QVariant()}});
    }

    // A commitment of the budget line's classification (of another function
    // when given; complement null when nullptr).
    void empenho(const char *numero, const char *competencia, const char *valor, const char *funcao = "04",
                 const char *complemento = "0000")
    {
        // Everything but function and complement matches the budget line. Function "99" therefore
        // yields a commitment outside the line, and a null complement is kept as NULL so that it
        // can be told from "0000". The governo is fixed at 1.
        t.db().exec(QStringLiteral("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_COMPETENCIA, NE_VALOR_EMPENHO, NE_ELEMENTO, "
                                   "NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_CODIGO_FUNCAO, NE_CODIGO_SUBFUCAO, "
                                   "NE_CODIGO_PROGRAMA, NE_CODIGO_PA, NE_NUMERO_PA, NE_GRUPO_FONTE, "
                                   "NE_ESPECIFICA_FONTE, NE_COMP_FONTE, GOVERNO) VALUES (:N, :C, CAST(:V AS NUMERIC(15,2)), "
                                   "'33903900', '01', '01', :F, '122', '0001', '2', '001', '1', '500000000', :K, 1)"),
                    {{QStringLiteral("N"), QString::fromLatin1(numero)},
                     {QStringLiteral("C"), QString::fromLatin1(competencia)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)},
                     {QStringLiteral("F"), QString::fromLatin1(funcao)},
                     {QStringLiteral("K"), complemento ? QVariant(QString::fromLatin1(complemento)) : QVariant()}});
    }

    // Carries no classification of its own. The commitment number is what leads to the budget
    // line, so an empenho with the same number has to exist, possibly in an earlier month. The
    // date is a whole number in the form 20230210.
    void liquidacao(const char *numero, const char *competencia, const char *valor, int data)
    {
        t.db().exec(QStringLiteral("INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_COMPETENCIA, LQ_VALOR_LIQUIDADO, "
                                   "LQ_DATA_LIQUIDACAO, GOVERNO) VALUES (:N, :C, CAST(:V AS NUMERIC(18,2)), :D, 1)"),
                    {{QStringLiteral("N"), QString::fromLatin1(numero)},
                     {QStringLiteral("C"), QString::fromLatin1(competencia)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)},
                     {QStringLiteral("D"), data}});
    }

    // The prefix ends with the opening quote of the ledger account, which is why conta is followed
    // by a closing quote and not preceded by one.
    QByteArray linhaBA(const char *conta, const char *complemento, const char *anoMes, const char *resto,
                       const char *inicio = "\"308\",\"027\",202300,1,\"")
    {
        QByteArray l = QByteArray(inicio) + conta + "\",";
        // Organ and unit are added when the prefix ends in the managing unit 1. A consortium
        // prefix such as 2023," does not match and so gets neither. A prefix without a managing
        // unit must not end in 1, or the two fields would be added to it as well.
        if (QByteArray(inicio).endsWith("1,\""))
            l += "\"01\",\"01\",";
        // The closing 0 is the field in which rows for remains of earlier years carry their
        // exercise, for example 201900. Rows of the current budget hold 0.
        return l + "\"04\",\"122\",\"0001\",\"2\",\"001\",\"0001\",\"33903900\",\"1\",\"500000000\",\"" + complemento
            + "\"," + anoMes + "," + resto + ",0\r\n";
    }
};

} // namespace

// --- BA 308 of the window before 2023 -----------------------------------------

namespace {

// Runs the expense writers for the whole entity. The base constructor has already inserted its
// budget line with governo 1, so this one rewrites that line instead of adding its own.
class DespesaAntiga : public Despesa {
protected:
    DespesaAntiga()
    {
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.TipoGovernoSim = 0;
        // Has no WHERE and so changes each row present; at this point that is the single line of
        // the base fixture. The line of unit 02-01 comes afterwards with its competence already
        // set.
        exec("UPDATE SIM_EP2004 SET EP_COMPETENCIA = '012019', GOVERNO = NULL");
        // A unit sent on its own, with a budget line: it posts nothing.
        unidade("02", "01", 2, 2);
        exec("INSERT INTO SIM_EP2004 (EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, "
             "EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, EP_NUMERO_SUBPA, EP_ELEMENTO, EP_GRUPO_FONTE, "
             "EP_ESPECIFICA_FONTE, EP_VALOR, EP_COMPETENCIA) VALUES ('02', '01', '04', '122', '0001', '2', "
             "'001', '0001', '33903900', '1', '500000000', 700, '012019')");
    }
    // The complement argument carries its own quotes and trailing comma, as in "\"0000\",".
    // Passing "" leaves the field out entirely, which is the layout of 2019. The month is fixed at
    // 01.
    static QByteArray linha(const char *ano, const char *conta, const char *complemento, const char *resto)
    {
        return QByteArray("\"308\",\"027\",") + ano + "00,1,\"" + conta
            + "\",\"01\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0001\",\"33903900\",\"1\",\"500000000\","
            + complemento + ano + "01," + resto + ",0\r\n";
    }
};

} // namespace

// Each year is expected to give the budget as a debit of 5000 on 522110100000000 and a credit of
// 5000 on 622110000000000, then two paid rows of zero. The 700 of unit 02-01 must not appear
// anywhere. In 2020 the complement is "0000" on the budget rows and the appropriation's "0001" on
// the paid ones.
TEST_F(DespesaAntiga, TheEntitysBudgetLinesWithoutGovernoAndTheComplementFrom2020)
{
    ctx.Competencia = QStringLiteral("012019");
    ctx.Exercicio = 2019;
    ba308Click(ctx, t.db());
    // 2019: 24 fields, no complement; no payment still gives both paid rows.
    EXPECT_EQ(arquivo("BA201901.BAL"),
              linha("2019", "522110100000000", "", "\"D\",0.00,5000.00,0.00,\"D\",5000.00")
                  + linha("2019", "622110000000000", "", "\"C\",0.00,0.00,5000.00,\"C\",5000.00")
                  + linha("2019", "622130300000000", "", "\"C\",0.00,0.00,0.00,\"C\",0.00")
                  + linha("2019", "622130400000000", "", "\"C\",0.00,0.00,0.00,\"C\",0.00"));
    EXPECT_EQ(valoresSql("SELECT COUNT(*) FROM SIM_BA308 WHERE GOVERNO IS NULL AND BA_SUB_ELEMENTO IS NULL"),
              QStringList{QStringLiteral("4")});
    EXPECT_TRUE(achados().empty());

    // 2020: the complement ends the classification (25 fields).
    limpa();
    exec("UPDATE SIM_EP2004 SET EP_COMPETENCIA = '012020'");
    dotacao("0001");
    // Gives the line of unit 02-01 an appropriation too, though without a source row, so both
    // budget lines have one when the check of 2020 runs.
    exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
         "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) "
         "VALUES (2, '02', '01', '04', '122', '0001', '2', '001', '0001', '33903900')");
    ctx.Competencia = QStringLiteral("012020");
    ctx.Exercicio = 2020;
    ba308Click(ctx, t.db());
    EXPECT_EQ(arquivo("BA202001.BAL"),
              linha("2020", "522110100000000", "\"0000\",", "\"D\",0.00,5000.00,0.00,\"D\",5000.00")
                  + linha("2020", "622110000000000", "\"0000\",", "\"C\",0.00,0.00,5000.00,\"C\",5000.00")
                  + linha("2020", "622130300000000", "\"0001\",", "\"C\",0.00,0.00,0.00,\"C\",0.00")
                  + linha("2020", "622130400000000", "\"0001\",", "\"C\",0.00,0.00,0.00,\"C\",0.00"));
}

// A consortium's line of 2020: the complement stays, organ, unit and managing unit go (22 fields).
TEST_F(DespesaAntiga, AConsortiumLineOf2020Has22Fields)
{
    exec("UPDATE SIM_EP2004 SET EP_COMPETENCIA = '012020'");
    dotacao("0001");
    exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
         "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) "
         "VALUES (2, '02', '01', '04', '122', '0001', '2', '001', '0001', '33903900')");
    // The competence set here has to agree with the one the UPDATE gave to the budget lines, and
    // with Exercicio.
    ctx.Competencia = QStringLiteral("012020");
    ctx.Exercicio = 2020;
    ctx.TipoEntidadeSim = 5;
    ba308Click(ctx, t.db());
    const QByteArray primeira = arquivo("BA202001.BAL").split('\n').first() + '\n';
    EXPECT_EQ(primeira, QByteArray("\"308\",\"12345678000199\",2020,\"522110100000000\",\"04\",\"122\",\"0001\","
                                   "\"2\",\"001\",\"0001\",\"33903900\",\"1\",\"500000000\",\"0000\",202001,\"D\","
                                   "0.00,5000.00,0.00,\"D\",5000.00,0\r\n"));
    // The entity's line of 2020 has 25 fields. Managing unit, organ and unit drop out, which
    // leaves 22.
    EXPECT_EQ(primeira.count(',') + 1, 22);
}

// A consortium sends its budget ledger every year: a rerun after the clearing
// stages the same rows, and after a change of the budget line its new value,
// up to 2015 too.
TEST_F(DespesaAntiga, AConsortiumsRerunAfterTheClearingSendsTheBudgetAsItIsNow)
{
    // Two reruns are checked per year. The first repeats the run on unchanged data; the second
    // follows a change of the budget from 5000 to 7000, and the new value has to reach the file
    // instead of what was staged before.
    ScriptedPrompt prompt;
    ctx.TipoEntidadeSim = 5;
    dotacao("0001");
    const char *linhas = "SELECT BA_COMPETENCIA || '|' || BA_CONTA_CONTABIL || '|' || BA_DEBITOS || '|' || BA_CREDITO "
                         "|| '|' || BA_SALDO_FINAL FROM SIM_BA308 ORDER BY 1";
    for (const int ano : {2015, 2019}) {
        const QString a = QString::number(ano);
        // The budget as the yearly submission stages it.
        t.db().exec(QStringLiteral("UPDATE SIM_EP2004 SET EP_COMPETENCIA = :C, EP_VALOR = 5000"),
                    {{QStringLiteral("C"), QStringLiteral("00") + a}});
        ctx.Exercicio = ano;
        ctx.Competencia = QStringLiteral("01") + a;
        const QByteArray nome = (QStringLiteral("BA") + a + QStringLiteral("01.BAL")).toLatin1();
        const QByteArray primeiro = reexecutaAposLimpeza(nome, linhas, [&] { ba308Click(ctx, t.db()); });
        EXPECT_TRUE(primeiro.contains("5000.00")) << ano;
        const QStringList staged = valoresSql(linhas);

        exec("UPDATE SIM_EP2004 SET EP_VALOR = 7000 WHERE EP_CODIGO_ORGAO = '01'");
        // The clearing stands between the change and the rerun. It takes the competence's staged
        // rows away, and the row count checked below shows that the rerun does not add to them.
        LimpaCompetencia(ctx, t.db());
        ba308Click(ctx, t.db());
        // The expected file is the first one with the amount replaced wherever it occurs. This
        // demands that nothing but the budget value changes, closings included.
        QByteArray mudado = primeiro;
        mudado.replace("5000.00", "7000.00");
        EXPECT_EQ(arquivo(nome.constData()), mudado) << ano;
        EXPECT_EQ(valoresSql(linhas).size(), staged.size()) << ano;
        limpa();
    }
}

// The older form's findings: a unit without managing unit once per budget
// line in the budgeted pass and per row in the paid pass; from 2020 a line
// missing from the appropriations stops the writer with no file.
TEST_F(DespesaAntiga, AUnitWithoutManagingUnitAndTheAppropriationsStopFrom2020)
{
    exec("DELETE FROM UND_ORC_UND_GES");
    ctx.Competencia = QStringLiteral("012019");
    ctx.Exercicio = 2019;
    ba308Click(ctx, t.db());
    const QString semUg = QStringLiteral("01 - 01");
    const AchadoCampo achado{"Erro", "U.O.", "U.G.", "",
                             QStringLiteral("Unidade Orçamentária não Vinculada a uma Unidade Gestora"), semUg, semUg, 1};
    EXPECT_EQ(achados(), (std::vector<AchadoCampo>{achado, achado, achado}));
    EXPECT_TRUE(existe(QStringLiteral("BA201901.BAL")));

    limpa();
    ScriptedPrompt prompt;
    exec("UPDATE SIM_EP2004 SET EP_COMPETENCIA = '012020'");
    ctx.Competencia = QStringLiteral("012020");
    ctx.Exercicio = 2020;
    // The 2019 run has moved the step, so it goes back to 0 here for the last check to show that
    // the stopped run does not advance it.
    ctx.PassoSim = 0;
    // No appropriation was inserted in this test, so the paid pass finds none for the line. The
    // message lists organ, unit, function, subfunction, programme, type, project and element,
    // joined by hyphens; subproject and source are not in it.
    EXPECT_THROW(ba308Click(ctx, t.db()), SilentAbort);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral(
                                  "01-01-04-122-0001-2-001-33903900-Classificação não encontrada na tabela de Dotações")});
    EXPECT_FALSE(existe(QStringLiteral("BA202001.BAL")));
    EXPECT_TRUE(registrosArquivo().empty());
    EXPECT_EQ(ctx.PassoSim, 0);
}

// The hidden "AJBA": one row of 622130700000000 per budget line of the
// prefeitura's filter; no file, register row or step; a second run adds nothing.
TEST_F(DespesaAntiga, TheHiddenAdjustmentPostsTheLiquidatedLessThePaid)
{
    // Adds one payment note for a commitment. It gives no governo, as the older window does not
    // use one, and no exercise, so these rows serve the adjustment and not the variant test, which
    // fills NP_EXERCICIO itself.
    const auto nota = [this](const char *empenho, int numero, const char *competencia, const char *valor) {
        t.db().exec(QStringLiteral("INSERT INTO SIM_NP604 (NP_EMPENHO, NP_NOTA, NP_COMPETENCIA, NP_VALOR_NOTA) "
                                   "VALUES (:E, :N, :C, CAST(:V AS NUMERIC(18,2)))"),
                    {{QStringLiteral("E"), QString::fromLatin1(empenho)},
                     {QStringLiteral("N"), numero},
                     {QStringLiteral("C"), QString::fromLatin1(competencia)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)}});
    };
    // Amounts are cast to two decimals to make their text predictable, and the two columns
    // expected to be null go through COALESCE, since one null would turn the whole row's text into
    // null. Sorting by competence puts March before April.
    const char *const linha = (
        "SELECT BA_TIPO_DOCUMENTO || '|' || BA_CODIGO_MUNICIPIO || '|' || BA_EXERCICIO || '|' || BA_UNIDADE_GESTORA "
        "|| '|' || BA_CONTA_CONTABIL || '|' || BA_CODIGO_ORGAO || BA_CODIGO_UNIDADE || BA_COD_FUNCAO || "
        "BA_COD_SUNFUNCAO || BA_COD_PROGRAMA || BA_COD_PA || BAD_NUMERO_PA || BA_NUMERO_SUBPA || BA_ELEMENTO || '|' "
        "|| BA_GRUPO_FONTE || BA_ESPECIFICA_FONTE || '|' || BA_DATA_REFERENCIA || '|' || BA_NAT_SALDO_INICIAL || "
        "CAST(BA_SALDO_INICIAL AS NUMERIC(18,2)) || '|' || CAST(BA_DEBITOS AS NUMERIC(18,2)) || '|' || "
        "CAST(BA_CREDITO AS NUMERIC(18,2)) || '|' || BA_NAT_SALDO_FINAL || CAST(BA_SALDO_FINAL AS NUMERIC(18,2)) "
        "|| '|' || BA_EXERCICIO_ORC_RP || '|' || BA_COMPETENCIA || '|' || TPENVIO || '|' || "
        "COALESCE(BA_COMP_FONTE, '-') || COALESCE(GOVERNO, '-') FROM SIM_BA308 ORDER BY BA_COMPETENCIA");
    ctx.Exercicio = 2019;
    ctx.PassoSim = 0;
    // No liquidation, 50.00 paid in the month.
    empenho("0001", "032019", "500");
    nota("0001", 1, "032019", "50");
    ctx.Competencia = QStringLiteral("032019");
    // Nothing liquidated and 50 paid gives 0 - 50 = -50. The difference is posted as the credit,
    // and the closing shows it with the sign turned: C50.00.
    Button2Click(ctx, t.db());
    const QString marco = QStringLiteral("308|027|201900|1|622130700000000|01010412200012001000133903900|"
                                         "1500000000|201903|C0.00|0.00|-50.00|C50.00|0|032019|P|--");
    EXPECT_EQ(valoresSql(linha), QStringList{marco});
    // The repeated run must recognise the row it has already posted, so the list stays at one
    // entry.
    Button2Click(ctx, t.db());
    EXPECT_EQ(valoresSql(linha), QStringList{marco});

    // April: the year's liquidations up to April less those of a reversed
    // commitment, less April's paid; May's and another year's do not count.
    empenho("0002", "022019", "300");
    // Commitment 0003 and its liquidation belong to May and must stay out of April's figure.
    empenho("0003", "052019", "999");
    liquidacao("0001", "012019", "80", 20190110);
    liquidacao("0002", "022019", "200", 20190210);
    liquidacao("0003", "052019", "999", 20190510);
    liquidacao("0001", "042018", "7", 20180410);
    // The reversal takes out the 200 of commitment 0002 although its own competence, December,
    // lies after April. What remains is 80 liquidated less the 50 paid in April, so 30.00 is
    // posted. March's payment is not deducted again, or the result would be -20.
    exec("INSERT INTO SIM_EL610 (EL_EMPENHO, EL_COMPETENCIA, EL_DATA_LIQUIDACAO) VALUES ('0002', '122019', 20190210)");
    nota("0001", 2, "042019", "50");
    ctx.Competencia = QStringLiteral("042019");
    Button2Click(ctx, t.db());
    EXPECT_EQ(valoresSql(linha), (QStringList{marco, QStringLiteral("308|027|201900|1|622130700000000|"
                                                                     "01010412200012001000133903900|1500000000|201904|"
                                                                     "C0.00|0.00|30.00|C-30.00|0|042019|P|--")}));
    EXPECT_FALSE(existe(QStringLiteral("BA201904.BAL")));
    EXPECT_TRUE(registrosArquivo().empty());
    EXPECT_EQ(ctx.PassoSim, 0);
    EXPECT_TRUE(achados().empty());
}

// The hidden "BA-2018": the budget every month, the paid in five postings
// from the year's payments (January takes them all), the budget row moved by
// what is committed beyond the paid; no governo; a second run adds no row.
TEST_F(DespesaAntiga, TheVariantPostsTheBudgetAndThePaidFromTheYearsPayments)
{
    // The figures behind the rows are 500 committed, 200 liquidated and 150 paid. 622130300000000
    // closes at 150 - 200 = -50, 622130500000000 takes 500 - 200 = 300, and 622130700000000 takes
    // 200 - 150 = 50. Unlike in ba308Click, closings on the paid rows keep their minus sign.
    ctx.Competencia = QStringLiteral("012019");
    ctx.Exercicio = 2019;
    empenho("0001", "012019", "500");
    liquidacao("0001", "012019", "200", 20190110);
    exec("INSERT INTO SIM_NP604 (NP_EMPENHO, NP_NOTA, NP_COMPETENCIA, NP_EXERCICIO, NP_VALOR_NOTA) "
         "VALUES ('0001', 1, '012019', '201900', 150)");
    ba2018Click(ctx, t.db());
    // L 200, P 150 - 0 posted before, E 500: to liquidate 300, remains 50,
    // the budget's debit 5000 + (500 - 150).
    const QByteArray janeiro =
        linha("2019", "522110100000000", "", "\"D\",0.00,5350.00,0.00,\"D\",5000.00")
        + linha("2019", "622110000000000", "", "\"D\",0.00,0.00,5000.00,\"D\",5000.00")
        + linha("2019", "622130300000000", "", "\"D\",0.00,150.00,200.00,\"D\",-50.00")
        + linha("2019", "622130400000000", "", "\"C\",0.00,0.00,150.00,\"C\",-150.00")
        + linha("2019", "622130500000000", "", "\"C\",0.00,0.00,300.00,\"C\",-300.00")
        + linha("2019", "622130700000000", "", "\"C\",0.00,0.00,50.00,\"C\",-50.00");
    EXPECT_EQ(arquivo("BA201901.BAL"), janeiro);
    // Checks sending type and governo in one count: six rows staged, six of type O or P without a
    // governo.
    EXPECT_EQ(valoresSql("SELECT COUNT(*) FROM SIM_BA308 WHERE GOVERNO IS NULL AND TPENVIO IN ('O', 'P')"),
              QStringList{QStringLiteral("6")});
    EXPECT_EQ(registrosArquivo().size(), 1u);
    EXPECT_TRUE(achados().empty());
    // The row count must stay at six, so the second run may neither repeat a budget row nor a paid
    // one.
    ba2018Click(ctx, t.db());
    EXPECT_EQ(valoresSql("SELECT COUNT(*) FROM SIM_BA308"), QStringList{QStringLiteral("6")});

    // February: the paid to date less what January posted on 622130300, the
    // openings of the paid rows are January's closings.
    exec("INSERT INTO SIM_NP604 (NP_EMPENHO, NP_NOTA, NP_COMPETENCIA, NP_EXERCICIO, NP_VALOR_NOTA) "
         "VALUES ('0001', 2, '022019', '201900', 250)");
    // The paid to date is 150 + 250 = 400. January's posting on 622130300000000 that is subtracted
    // is its credit of 200, so February posts 200 and not the 250 of its own note. With nothing
    // liquidated, the remainder is negative and lands on the debit side of 622130700000000.
    ctx.Competencia = QStringLiteral("022019");
    ba2018Click(ctx, t.db());
    // Paid to date 400 less 200 posted: P 200; L 0, E 0.
    EXPECT_EQ(valoresSql("SELECT BA_CONTA_CONTABIL || '|' || BA_NAT_SALDO_INICIAL || CAST(BA_SALDO_INICIAL AS "
                         "NUMERIC(18,2)) || '|' || CAST(BA_DEBITOS AS NUMERIC(18,2)) || '|' || CAST(BA_CREDITO AS "
                         "NUMERIC(18,2)) || '|' || CAST(BA_SALDO_FINAL AS NUMERIC(18,2)) FROM SIM_BA308 WHERE "
                         "BA_COMPETENCIA = '022019' AND TPENVIO = 'P' ORDER BY BA_CONTA_CONTABIL"),
              (QStringList{QStringLiteral("622130300000000|D-50.00|200.00|0.00|200.00"),
                           QStringLiteral("622130400000000|C-150.00|0.00|200.00|-200.00"),
                           QStringLiteral("622130500000000|C-300.00|0.00|0.00|0.00"),
                           QStringLiteral("622130700000000|C-50.00|200.00|0.00|200.00")}));
}

// December: two rows per remains classification and source with payments,
// the earlier months' as opening; before 2015 no source; from 2020 the
// complement closes the line after the remains' exercise.
TEST_F(DespesaAntiga, TheVariantsDecemberPostsTheRemainsPaid)
{
    // The year's budget line is moved to 2020, so the budget rows appear beside the rows for the
    // remains, and the appropriation with "0001" has to exist for them.
    exec("UPDATE SIM_EP2004 SET EP_COMPETENCIA = '012020'");
    dotacao("0001");
    ctx.Competencia = QStringLiteral("122020");
    ctx.Exercicio = 2020;
    // Splits the source 1501000000 into "1" and "501000000" for the line. The remains of 2019
    // print both parts; those of 2014 leave both fields empty.
    exec("INSERT INTO FONTERECURSO (FONCOD, FONVINCULACAO, FONESPECIFICACAO) VALUES ('1501000000', '1', '501000000')");
    // One commitment carried over from an earlier year; the two entries lie on either side of
    // 2015, the year from which the source is printed.
    struct Resto {
        int codigo;
        const char *natureza;
        int exercicio;
    };
    for (const Resto &r : {Resto{1, "33903900", 2019}, Resto{2, "31900000", 2014}}) {
        // The four-digit RPEPA '2001' is printed as type "2" and project "001", and the subproject
        // comes out as "0000".
        t.db().exec(QStringLiteral("INSERT INTO RPEMPENHO (RPECOD, RPEORGAO, RPEUNIDADE, RPEORGAOATUAL, RPEUNIDADEATUAL, "
                                   "RPEFUNCAO, RPESUBFUNCAO, RPEPROGRAMA, RPEPA, RPENATUREZA, RPEEXERCICIO) VALUES "
                                   "(:C, '01', '01', '01', '01', '04', '122', '0001', '2001', :N, :E)"),
                    {{QStringLiteral("C"), r.codigo},
                     {QStringLiteral("N"), QString::fromLatin1(r.natureza)},
                     {QStringLiteral("E"), r.exercicio}});
        t.db().exec(QStringLiteral("INSERT INTO RPEMPENHOFONTERECURSO (RPFEMPENHO, RPFFONTE) VALUES (:C, '1501000000')"),
                    {{QStringLiteral("C"), r.codigo}});
    }
    // For the remains of 2019 the 40 paid in March becomes the opening and the 25 of December the
    // movement, closing at 65 on both accounts: as "D" on 632100000000000 and as "C" on
    // 632200000000000. The remains of 2014 have just December's 10.
    exec("INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA, RPGVALOR) VALUES (1, 1, '2020-03-10', 40)");
    exec("INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA, RPGVALOR) VALUES (2, 1, '2020-12-05', 25)");
    exec("INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA, RPGVALOR) VALUES (3, 2, '2020-12-10', 10)");
    ba2018Click(ctx, t.db());
    QByteArray restos;
    QByteArray orcada;
    for (const QByteArray &l : arquivo("BA202012.BAL").split('\n')) {
        // The leading quote ties the match to the start of a field, so digits inside another code
        // cannot select a line by chance.
        if (l.contains("\"6321") || l.contains("\"6322"))
            restos += l + '\n';
        if (l.contains("\"522110100000000\""))
            orcada = l + '\n';
    }
    const QByteArray inicio("\"308\",\"027\",");
    EXPECT_EQ(restos,
              inicio + "201400,1,\"632100000000000\",\"01\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\","
                       "\"31900000\",\"\",\"\",202012,\"D\",0.00,10.00,0.00,\"D\",10.00,201400,\"0000\"\r\n"
                  + inicio + "201400,1,\"632200000000000\",\"01\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\","
                       "\"31900000\",\"\",\"\",202012,\"C\",0.00,0.00,10.00,\"C\",10.00,201400,\"0000\"\r\n"
                  + inicio + "201900,1,\"632100000000000\",\"01\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\","
                       "\"33903900\",\"1\",\"501000000\",202012,\"D\",40.00,25.00,0.00,\"D\",65.00,201900,\"0000\"\r\n"
                  + inicio + "201900,1,\"632200000000000\",\"01\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\","
                       "\"33903900\",\"1\",\"501000000\",202012,\"C\",40.00,0.00,25.00,\"C\",65.00,201900,\"0000\"\r\n");
    // In this variant the complement follows the exercise field at the end of the line, while
    // ba308Click prints it before the reference month. With no commitment the debit stays at the
    // plain 5000.00.
    EXPECT_EQ(orcada, inicio + "202000,1,\"522110100000000\",\"01\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\","
                               "\"0001\",\"33903900\",\"1\",\"500000000\",202012,\"D\",0.00,5000.00,0.00,\"D\","
                               "5000.00,0,\"0001\"\r\n");
    EXPECT_TRUE(achados().empty());
}

// January closes 622110000000000 at 5000 - 1000 = 4000, and February has to open with that
// closing. In this ledger a balance that changes side is printed as a positive amount with the
// other letter.
TEST_F(Despesa, JanuaryThenFebruaryCarryTheClosingsNaturesIncluded)
{
    dotacao(nullptr);
    empenho("1", "012023", "1000");
    ctx.Competencia = QStringLiteral("012023");
    ba308Click(ctx, t.db());
    EXPECT_EQ(arquivo("BA202301.BAL"),
              linhaBA("522110100000000", "0000", "202301", "\"D\",0.00,5000.00,0.00,\"D\",5000.00")
                  + linhaBA("622110000000000", "0000", "202301", "\"C\",0.00,1000.00,5000.00,\"C\",4000.00")
                  + linhaBA("622130100000000", "0000", "202301", "\"C\",0.00,0.00,1000.00,\"C\",1000.00")
                  + linhaBA("622130300000000", "0000", "202301", "\"C\",0.00,0.00,0.00,\"C\",0.00")
                  + linhaBA("622130400000000", "0000", "202301", "\"C\",0.00,0.00,0.00,\"C\",0.00"));
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{{"308", "BA202301.BAL", "BALANCETES DCASP DESPESA", "B", "2", "5", "",
                                                  "1"}}));
    // The type of sending groups the rows: O for the two budget rows, E for the committed one and
    // P for the paid pair.
    EXPECT_EQ(valoresSql("SELECT BA_CONTA_CONTABIL || TPENVIO || BA_SUB_ELEMENTO || BA_DATA_REFERENCIA || GOVERNO "
                         "FROM SIM_BA308 ORDER BY 1"),
              (QStringList{QStringLiteral("522110100000000O00002023011"),
                           QStringLiteral("622110000000000O00002023011"),
                           QStringLiteral("622130100000000E00002023011"),
                           QStringLiteral("622130300000000P00002023011"),
                           QStringLiteral("622130400000000P00002023011")}));

    // February: an annulment of 1500 and a liquidation of 400 of January's
    // commitment; the budget adds nothing new; 622130100000000 turns to "D".
    t.db().exec(QStringLiteral("INSERT INTO SIM_AE606 (AE_EMPENHO, AE_COMPETENCIA, AE_VALOR_NOTA_ANULADO, GOVERNO) "
                               "VALUES ('1', '022023', 1500, 1)"));
    // February's figures are -1500 committed, from the annulment, and 400 liquidated.
    // 622110000000000 goes to 4000 + 1500 = 5500. 622130100000000 goes to 1000 - 1500 - 400 = -900
    // and so is printed as "D",900.00. The annulment stays a negative amount on its own side
    // instead of moving to the other.
    liquidacao("1", "022023", "400", 20230210);
    ctx.Competencia = QStringLiteral("022023");
    ba308Click(ctx, t.db());
    EXPECT_EQ(arquivo("BA202302.BAL"),
              linhaBA("522110100000000", "0000", "202302", "\"D\",5000.00,0.00,0.00,\"D\",5000.00")
                  + linhaBA("622110000000000", "0000", "202302", "\"C\",4000.00,-1500.00,0.00,\"C\",5500.00")
                  + linhaBA("622130100000000", "0000", "202302", "\"C\",1000.00,400.00,-1500.00,\"D\",900.00")
                  + linhaBA("622130200000000", "0000", "202302", "\"C\",0.00,0.00,400.00,\"C\",400.00")
                  + linhaBA("622130300000000", "0000", "202302", "\"C\",0.00,0.00,0.00,\"C\",0.00")
                  + linhaBA("622130400000000", "0000", "202302", "\"C\",0.00,0.00,0.00,\"C\",0.00"));
    EXPECT_TRUE(achados().empty());
}

// Committed 300, liquidated 200, paid 50. The year end adds 622130700000000 with a credit of 250,
// which equals the 300 committed less the 50 paid, and the same 250 as a debit on 622130400000000:
// 50 - 250 = -200, printed as "D",200.00. The paid rows carry the appropriation's "1001", the
// others "0000".
TEST_F(Despesa, DecemberAddsBothYearEndPairsOnTheAppropriationsComplement)
{
    dotacao("1001");
    empenho("2", "122023", "300");
    liquidacao("2", "122023", "200", 20231205);
    exec("INSERT INTO SIM_NP604 (NP_EMPENHO, NP_NOTA, NP_COMPETENCIA, NP_VALOR_NOTA, GOVERNO) "
         "VALUES ('2', '1', '122023', 50, 1)");
    // No earlier month has been staged, so the openings are zero. The budget is not posted in
    // December either: 522110100000000 shows 0.00 throughout.
    ctx.Competencia = QStringLiteral("122023");
    ba308Click(ctx, t.db());
    EXPECT_EQ(arquivo("BA202312.BAL"),
              linhaBA("522110100000000", "0000", "202312", "\"D\",0.00,0.00,0.00,\"D\",0.00")
                  + linhaBA("622110000000000", "0000", "202312", "\"C\",0.00,300.00,0.00,\"D\",300.00")
                  + linhaBA("622130100000000", "0000", "202312", "\"C\",0.00,200.00,300.00,\"C\",100.00")
                  + linhaBA("622130200000000", "0000", "202312", "\"C\",0.00,0.00,200.00,\"C\",200.00")
                  + linhaBA("622130300000000", "1001", "202312", "\"C\",0.00,50.00,0.00,\"D\",50.00")
                  + linhaBA("622130400000000", "1001", "202312", "\"C\",0.00,250.00,50.00,\"D\",200.00")
                  + linhaBA("622130700000000", "1001", "202312", "\"C\",0.00,0.00,250.00,\"C\",250.00"));
}

// The complements found on the line's own classification decide which rows exist; the amount of
// each row is then summed more widely. So 1000 + 200 = 1200 falls on "0000", 40 on the null
// complement, and the 30 with "1001" gets no row, because that complement occurs solely under
// function "99".
TEST_F(Despesa, TheMonthsMovesBySourceComplementAndTheLinesSumsFilter)
{
    dotacao(nullptr);
    empenho("1", "012023", "1000");
    // Another function: summed into the line's complement, no complement of its own.
    empenho("2", "012023", "200", "99");
    empenho("3", "012023", "30", "99", "1001");
    // A null complement is a complement of its own.
    empenho("5", "012023", "40", "04", nullptr);
    // Another competence's moves are not the month's.
    empenho("4", "022023", "7");
    // This payment of 10 belongs to commitment 3, of another function and another complement, and
    // is still posted on the line's paid rows, under the appropriation's "0000".
    exec("INSERT INTO SIM_NP604 (NP_EMPENHO, NP_NOTA, NP_COMPETENCIA, NP_VALOR_NOTA, GOVERNO) "
         "VALUES ('3', '1', '012023', 10, 1)");
    // A payment of February, far too large to be overlooked if January's sum took it in.
    exec("INSERT INTO SIM_NP604 (NP_EMPENHO, NP_NOTA, NP_COMPETENCIA, NP_VALOR_NOTA, GOVERNO) "
         "VALUES ('1', '2', '022023', 999, 1)");
    ctx.Competencia = QStringLiteral("012023");
    ba308Click(ctx, t.db());
    // The two rows of one classification (complements "0000" and null) each
    // close with their own balance.
    EXPECT_EQ(arquivo("BA202301.BAL"),
              linhaBA("522110100000000", "0000", "202301", "\"D\",0.00,5000.00,0.00,\"D\",5000.00")
                  + linhaBA("622110000000000", "0000", "202301", "\"C\",0.00,1200.00,5000.00,\"C\",3800.00")
                  + linhaBA("622110000000000", "", "202301", "\"C\",0.00,40.00,0.00,\"D\",40.00")
                  + linhaBA("622130100000000", "", "202301", "\"C\",0.00,0.00,40.00,\"C\",40.00")
                  + linhaBA("622130100000000", "0000", "202301", "\"C\",0.00,0.00,1200.00,\"C\",1200.00")
                  + linhaBA("622130300000000", "0000", "202301", "\"C\",0.00,10.00,0.00,\"D\",10.00")
                  + linhaBA("622130400000000", "0000", "202301", "\"C\",0.00,0.00,10.00,\"C\",10.00"));
    // The file prints a null complement as an empty field. This query shows that the table really
    // holds null there and not an empty string.
    EXPECT_EQ(valoresSql("SELECT BA_CONTA_CONTABIL || TPENVIO || COALESCE(BA_COMP_FONTE, 'nulo') FROM SIM_BA308 "
                         "ORDER BY 1"),
              (QStringList{QStringLiteral("522110100000000O0000"), QStringLiteral("622110000000000Enulo"),
                           QStringLiteral("622110000000000O0000"), QStringLiteral("622130100000000E0000"),
                           QStringLiteral("622130100000000Enulo"), QStringLiteral("622130300000000P0000"),
                           QStringLiteral("622130400000000P0000")}));
    EXPECT_TRUE(achados().empty());

    // February opens each row with the closing of its own complement's row,
    // and the budget posted in January is not posted again.
    ctx.Competencia = QStringLiteral("022023");
    ba308Click(ctx, t.db());
    const QList<QByteArray> fevereiro = arquivo("BA202302.BAL").split('\n');
    // Two lines already give three pieces, because the text after the last line feed counts as an
    // empty one. The check makes the reads at 0 and 1 valid.
    ASSERT_GE(fevereiro.size(), 3);
    EXPECT_EQ(fevereiro[0] + '\n', linhaBA("522110100000000", "0000", "202302", "\"D\",5000.00,0.00,0.00,\"D\",5000.00"));
    EXPECT_EQ(fevereiro[1] + '\n', linhaBA("622110000000000", "0000", "202302", "\"C\",3800.00,7.00,0.00,\"C\",3793.00"));
    // Summed over both months the debit is still 5000, which proves the budget was posted once.
    EXPECT_EQ(valoresSql("SELECT SUM(BA_DEBITOS) FROM SIM_BA308 WHERE BA_CONTA_CONTABIL = '522110100000000'"),
              QStringList{"5000"});
}

TEST_F(Despesa, AConsortiumLineHas22Fields)
{
    dotacao(nullptr);
    ctx.Competencia = QStringLiteral("012023");
    ctx.TipoEntidadeSim = 5;
    ba308Click(ctx, t.db());
    const QByteArray primeira = arquivo("BA202301.BAL").split('\n').first() + '\n';
    // The prefix ends in the year 2023, so linhaBA leaves organ and unit out of the expected line.
    EXPECT_EQ(primeira, linhaBA("522110100000000", "0000", "202301", "\"D\",0.00,5000.00,0.00,\"D\",5000.00",
                                "\"308\",\"12345678000199\",2023,\""));
    EXPECT_EQ(primeira.count(',') + 1, 22);
}

// dotacao is not called, so the paid pass finds no appropriation and stops the run. The exception
// ends it before the file, the register row and the step.
TEST_F(Despesa, AClassificationMissingFromTheAppropriationsStopsTheRun)
{
    ScriptedPrompt prompt;
    ctx.Competencia = QStringLiteral("012023");
    EXPECT_THROW(ba308Click(ctx, t.db()), SilentAbort);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral(
                                  "01-01-04-122-0001-2-001-33903900-Classificação não encontrada na tabela de Dotações")});
    EXPECT_FALSE(existe(QStringLiteral("BA202301.BAL")));
    EXPECT_TRUE(registrosArquivo().empty());
    EXPECT_EQ(ctx.PassoSim, 0);
    // What was staged before the stop stays.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_BA308 WHERE TPENVIO = 'O'"), 2);
}

TEST_F(Despesa, ABudgetLineWithoutAManagingUnitIsLoggedAndAnotherGovernosUnitIsNotRead)
{
    dotacao(nullptr);
    // The links are removed before the unit of governo 2 is added, so that unit keeps its own. It
    // must cause no finding, because the run reads the units of governo 1.
    exec("DELETE FROM UND_ORC_UND_GES");
    unidade("05", "01", 2, 5);
    ctx.Competencia = QStringLiteral("012023");
    ba308Click(ctx, t.db());
    const QString unidadeSemUg = QStringLiteral("01 - 01");
    const AchadoCampo semUg{"Erro", "U.O.", "U.G.", "",
                            QStringLiteral("Unidade Orçamentária não Vinculada a uma Unidade Gestora"), unidadeSemUg,
                            unidadeSemUg, 1};
    // Once in the budgeted step, once per row in the paid step.
    EXPECT_EQ(achados(), (std::vector<AchadoCampo>{semUg, semUg, semUg}));
    // The rows are staged despite the finding, with the managing unit null. COALESCE turns that
    // null into a text that the list can be compared with.
    EXPECT_EQ(valoresSql("SELECT DISTINCT COALESCE(BA_UNIDADE_GESTORA, 'sem UG') FROM SIM_BA308"),
              QStringList{"sem UG"});
}

// --- BE 307 ------------------------------------------------------------------

namespace {

// Feeds the revenue writers with forecasts, receipts and annulments. The rubric is given with
// twelve digits and stored with the suffix '000', which makes the fifteen digits of the expected
// lines.
class Receita : public Balancetes {
protected:
    // A negative amount is the forecast of a deduction. The competence is fixed at the yearly
    // '002023', and the 2019 and 2020 tests of the older window run on rows with that same value
    // unless they update it.
    void previsao(const char *orgao, const char *unidade, const char *rubrica, const char *valor)
    {
        t.db().exec(QStringLiteral("INSERT INTO SIM_RE201 (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, "
                                   "RE_CD_RUBRICA_COM, RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, RE_PREVISAO, "
                                   "RE_COMPETENCIA) VALUES (:O, :U, :R, '000', '1', '500000000', "
                                   "CAST(:V AS NUMERIC(18,4)), '002023')"),
                    {{QStringLiteral("O"), QString::fromLatin1(orgao)},
                     {QStringLiteral("U"), QString::fromLatin1(unidade)},
                     {QStringLiteral("R"), QString::fromLatin1(rubrica)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)}});
    }

    void documento(const char *tabela, const char *orgao, const char *unidade, const char *rubrica,
                   const char *competencia, const char *valor, const char *talao)
    {
        // The table name chooses the column set: SIM_TR401 for receipts, anything else the columns
        // of the annulments. Names go into the text through arg, which also replaces each repeated
        // %2, while the values are bound.
        const bool receita = QByteArray(tabela) == "SIM_TR401";
        const QString p = receita ? QStringLiteral("TR") : QStringLiteral("AT");
        t.db().exec(QStringLiteral("INSERT INTO %1 (%2_CODIGO_ORGAO, %2_CODIGO_UNIDADE, %2_CODIGO_RUBRICA, "
                                   "%2_CD_RUBRICA_COM, %2_GRUPO_FONTE, %2_ESPECIFICA_FONTE, %2_COMPETENCIA, %3, %4) "
                                   "VALUES (:O, :U, :R, '000', '1', '500000000', :C, CAST(:V AS NUMERIC(15,2)), :T)")
                        .arg(QString::fromLatin1(tabela), p,
                             receita ? QStringLiteral("TR_VALOR") : QStringLiteral("AT_VALOR_ANULADO"),
                             receita ? QStringLiteral("TR_NUMERO_TALAO") : QStringLiteral("AT_NUMERO_TALAO_ANULADO")),
                    {{QStringLiteral("O"), QString::fromLatin1(orgao)},
                     {QStringLiteral("U"), QString::fromLatin1(unidade)},
                     {QStringLiteral("R"), QString::fromLatin1(rubrica)},
                     {QStringLiteral("C"), QString::fromLatin1(competencia)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)},
                     {QStringLiteral("T"), QString::fromLatin1(talao)}});
    }

    // A nullptr ug leaves the managing unit field out, as in a consortium line, while "" prints it
    // empty, as for a line whose unit is unknown. The month is fixed at 202305.
    static QByteArray linhaBE(const char *ug, const char *conta, const char *rubrica, const char *complemento,
                              const char *resto, const char *inicio = "\"307\",\"027\",202300,")
    {
        QByteArray l(inicio);
        if (ug)
            l += QByteArray(ug) + ',';
        return l + '"' + conta + "\",\"" + rubrica + "\",\"1\",\"500000000\",\"" + complemento + "\",202305," + resto
            + "\r\n";
    }
};

// The two rubrics as printed: an ordinary revenue and, beginning with 95, a deduction. They
// correspond to "111250010000" and "951000000000" in the calls of previsao.
const char *const rubricaA = "111250010000000";
const char *const rubricaB = "951000000000000";

} // namespace

// --- BE 307 of the window before 2023 -----------------------------------------

namespace {

// Four units, of which two are read. Unit 02-01 has governo 2 and unit 01-03 has administrative
// type 02; their forecasts of 500 and 777 are amounts that would stand out if either were taken
// in.
class ReceitaAntiga : public Receita {
protected:
    ReceitaAntiga()
    {
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.TipoGovernoSim = 0;
        ctx.Competencia = QStringLiteral("032019");
        ctx.Exercicio = 2019;
        unidade("01", "01", 1, 1);
        unidade("02", "01", 2, 2);          // sent on its own
        unidade("03", "01", 3, 3);
        unidade("01", "03", 1, 1, "02");    // administrative type 02
        previsao("01", "01", "111250010000", "1000");
        previsao("03", "01", "951000000000", "-300");
        previsao("02", "01", "111250010000", "500");
        previsao("01", "03", "111250010000", "777");
        // February's 100 makes the opening and March's 40 the movement of the month.
        documento("SIM_TR401", "01", "01", "111250010000", "022019", "100", "1");
        documento("SIM_TR401", "01", "01", "111250010000", "032019", "40", "2");
    }
    // Has no complement field, which is the layout before 2020, and a fixed month of 201903.
    static QByteArray linha(const char *ug, const char *conta, const char *rubrica, const char *resto)
    {
        return QByteArray("\"307\",\"027\",201900,") + ug + ",\"" + conta + "\",\"" + rubrica
            + "\",\"1\",\"500000000\",201903," + resto + "\r\n";
    }
};

} // namespace

TEST_F(ReceitaAntiga, TheEntitysForecastAndExecutionWithoutGovernoNorComplementBefore2020)
{
    // Before levelling the debits are 1000 + 40 = 1040 and the credits 300 + 1000 + 40 = 1340. The
    // missing 300 goes to the debit of the deduction's forecast row, whose closing stays at
    // 300.00. On 621100000000000 the closing is 100 + 40 - 1000 = -860.
    be2018Click(ctx, t.db());
    // The levelling adds the 300.00 the credits exceed by on the forecast row
    // of the smallest forecast (the deduction's).
    EXPECT_EQ(arquivo("BE201903.BAL"),
              linha("1", "521110000000000", rubricaA, "\"D\",0.00,1000.00,0.00,\"D\",1000.00")
                  + linha("3", "521110000000000", rubricaB, "\"C\",0.00,300.00,300.00,\"C\",300.00")
                  + linha("1", "621100000000000", rubricaA, "\"D\",100.00,40.00,1000.00,\"D\",-860.00")
                  + linha("1", "621200000000000", rubricaA, "\"C\",100.00,0.00,40.00,\"C\",140.00")
                  + linha("3", "621300000000000", rubricaB, "\"D\",0.00,0.00,0.00,\"D\",0.00")
                  + linha("3", "621100000000000", rubricaB, "\"C\",0.00,0.00,0.00,\"C\",0.00"));
    // The complement is staged as '0000' in 2019 as well, although the line of that year does not
    // print it.
    EXPECT_EQ(valoresSql("SELECT COUNT(*) FROM SIM_BE307 WHERE GOVERNO IS NULL AND BE_COMP_FONTE = '0000'"),
              QStringList{QStringLiteral("6")});
    const std::vector<RegistroArquivoTeste> registros = registrosArquivo();
    ASSERT_EQ(registros.size(), 1u);
    // "BALANCETES Receita", upper-cased by the register.
    EXPECT_EQ(registros.front().nome, QStringLiteral("BALANCETES RECEITA"));
    EXPECT_EQ(registros.front().ordem, QStringLiteral("2"));
    EXPECT_TRUE(achados().empty());
}

TEST_F(ReceitaAntiga, From2020TheLineCarriesTheSourceComplement)
{
    ctx.Competencia = QStringLiteral("032020");
    ctx.Exercicio = 2020;
    be2018Click(ctx, t.db());
    // Compares the beginning of the file alone, which is enough to show the extra field between
    // source and month.
    EXPECT_TRUE(arquivo("BE202003.BAL")
                    .startsWith("\"307\",\"027\",202000,1,\"521110000000000\",\"111250010000000\",\"1\","
                                "\"500000000\",\"0000\",202003,\"D\",0.00,1000.00,0.00,\"D\",1000.00\r\n"));
}

// A consortium's line of 2020: no managing unit, the complement kept (15 fields).
TEST_F(ReceitaAntiga, AConsortiumLineOf2020Has15Fields)
{
    ctx.Competencia = QStringLiteral("032020");
    ctx.Exercicio = 2020;
    ctx.TipoEntidadeSim = 5;
    be2018Click(ctx, t.db());
    const QByteArray primeira = arquivo("BE202003.BAL").split('\n').first() + '\n';
    EXPECT_EQ(primeira, QByteArray("\"307\",\"12345678000199\",2020,\"521110000000000\",\"111250010000000\",\"1\","
                                   "\"500000000\",\"0000\",202003,\"D\",0.00,1000.00,0.00,\"D\",1000.00\r\n"));
    EXPECT_EQ(primeira.count(',') + 1, 15);
}

// A consortium sends its revenue ledger every year: a rerun after the
// clearing (the month's receipts staged again, as the run's receipt writer
// does) stages and writes the same rows, up to 2015 too.
TEST_F(ReceitaAntiga, AConsortiumsRerunAfterTheClearingStagesTheSameRowsInEveryYear)
{
    ScriptedPrompt prompt;
    ctx.TipoEntidadeSim = 5;
    const char *linhas = "SELECT BE_COMPETENCIA || '|' || BE_CONTA_CONTABIL || '|' || BE_CODIGO_RUBRICA || '|' || "
                         "BE_SALDO_INICIAL || '|' || BE_DEBITOS || '|' || BE_CREDITO || '|' || BE_SALDO_FINAL "
                         "FROM SIM_BE307 ORDER BY 1";
    for (const int ano : {2015, 2019}) {
        // Adds the year to each failure message inside the loop body.
        SCOPED_TRACE(ano);
        const QString a = QString::number(ano);
        const QByteArray marco = (QStringLiteral("03") + a).toLatin1();
        t.db().exec(QStringLiteral("UPDATE SIM_RE201 SET RE_COMPETENCIA = :C"), {{QStringLiteral("C"), QStringLiteral("00") + a}});
        // The receipts are written anew for each year, because their competence contains it and
        // the forecast rows above have just been moved to that year.
        exec("DELETE FROM SIM_TR401");
        documento("SIM_TR401", "01", "01", "111250010000", qPrintable(QStringLiteral("02") + a), "100", "1");
        documento("SIM_TR401", "01", "01", "111250010000", marco.constData(), "40", "2");
        ctx.Exercicio = ano;
        ctx.Competencia = QString::fromLatin1(marco);
        const QByteArray nome = (QStringLiteral("BE") + a + QStringLiteral("03.BAL")).toLatin1();
        // The last argument stages March's receipt again for the rerun, since the clearing takes
        // the month's receipts away. February's receipt is not repeated: it belongs to the opening
        // and a second copy would double it.
        const QByteArray primeiro =
            reexecutaAposLimpeza(nome, linhas, [&] { be2018Click(ctx, t.db()); },
                                 [&] { documento("SIM_TR401", "01", "01", "111250010000", marco.constData(), "40", "2"); });
        EXPECT_TRUE(primeiro.contains("40.00")) << primeiro.toStdString();
        limpa();
    }
}

// The earlier form (hidden be307): no lines of no unit, the month's amounts of
// the revenue balance, 621310100000000 for a deduction's first row, the
// opening carried from the latest earlier row of the key, no complement, ORDEM 23.
TEST_F(ReceitaAntiga, TheEarlierFormTakesTheRevenueBalanceAndTheLastClosing)
{
    ScriptedPrompt prompt;
    previsao("AA", "AA", "111250099000", "20");   // a line of no unit: not read
    // Collected 45 less annulled 5 gives the month's 40. The base fixture's receipt for March
    // happens to be 40 as well, so the figure agrees with the other writer's.
    exec("INSERT INTO SIM_BR301 (BR_COMPETENCIA, BR_CODIGO_ORGAO, BR_CODIGO_UNIDADE, BR_CODIGO_RUBRICA, "
         "BR_GRUPO_FONTE, BR_ESPECIFICA_FONTE, BR_ARECADADO_MES, BR_ANULACAO_MES) "
         "VALUES ('032019', '01', '01', '111250010000', '1', '500000000', 45, 5)");
    // Seeds earlier closings with two months for 621200000000000, to show that the later one, 100,
    // is carried and not January's 77. The last character of each text, its closing bracket, is
    // cut off so that the shared key columns can be appended.
    for (const char *anterior : {"('022019', '621100000000000', -900)", "('022019', '621200000000000', 100)",
                                 "('012019', '621200000000000', 77)"})
        exec((QByteArray("INSERT INTO SIM_BE307 (BE_COMPETENCIA, BE_CONTA_CONTABIL, BE_SALDO_FINAL, "
                         "BE_UNIDADE_GESTORA, BE_CODIGO_RUBRICA, BE_GRUPO_FONTE, BE_ESPECIFICA_FONTE) VALUES ")
              + QByteArray(anterior).chopped(1) + ", '1', '111250010000000', '1', '500000000')")
                 .constData());
    // With the openings seeded above, 621100000000000 closes at -900 + 40 - 1000 = -1860 and
    // 621200000000000 at 100 + 40 = 140.
    be307Click(ctx, t.db());
    EXPECT_EQ(arquivo("BE201903.BAL"),
              linha("1", "521110000000000", rubricaA, "\"D\",0.00,1000.00,0.00,\"D\",1000.00")
                  + linha("3", "521110000000000", rubricaB, "\"C\",0.00,300.00,300.00,\"C\",300.00")
                  + linha("1", "621100000000000", rubricaA, "\"D\",-900.00,40.00,1000.00,\"D\",-1860.00")
                  + linha("1", "621200000000000", rubricaA, "\"C\",100.00,0.00,40.00,\"C\",140.00")
                  + linha("3", "621310100000000", rubricaB, "\"D\",0.00,0.00,0.00,\"D\",0.00")
                  + linha("3", "621100000000000", rubricaB, "\"C\",0.00,0.00,0.00,\"C\",0.00"));
    // Limited to March because the seeded rows of January and February are in the same table.
    EXPECT_EQ(valoresSql("SELECT COUNT(*) FROM SIM_BE307 WHERE BE_COMPETENCIA = '032019' AND BE_COMP_FONTE IS NULL "
                         "AND GOVERNO IS NULL"),
              QStringList{QStringLiteral("6")});
    const std::vector<RegistroArquivoTeste> registros = registrosArquivo();
    ASSERT_EQ(registros.size(), 1u);
    EXPECT_EQ(registros.front().nome, QStringLiteral("BALANCETES RECEITA"));
    EXPECT_EQ(registros.front().ordem, QStringLiteral("23"));
    EXPECT_TRUE(prompt.texts().isEmpty());

    // A forecast line without its source is shown; the writer goes on.
    limpa();
    exec("UPDATE SIM_RE201 SET RE_GRUPO_FONTE = '' WHERE RE_CODIGO_ORGAO = '03'");
    be307Click(ctx, t.db());
    // The message names organ, unit and rubric of the line. No exception is expected: the missing
    // source is shown and the run ends normally.
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral(" Classificação no Orçamento sem fonte - 03-01-951000000000000")});
    EXPECT_TRUE(existe(QStringLiteral("BE201903.BAL")));
    // This writer is looked up with the older window named explicitly.
    EXPECT_NE(EscritoresSim().procura(QStringLiteral("be307"), JanelaSimAntiga), nullptr);
}

TEST_F(Receita, ForecastExecutionMergesAndTheLevellingOfTheGovernosRows)
{
    // Governo type 3: the lines coded "AA" are not read.
    ctx.TipoGovernoSim = 3;
    // Units 01-01 and 01-02 share managing unit 1, so their amounts have to merge: the forecasts
    // into 5000 + 1000 = 6000 and the month into 300 + 100 = 400.
    unidade("01", "01", 1, 1);
    unidade("01", "02", 1, 1);
    unidade("02", "01", 2, 2);
    unidade("01", "03", 1, 1, "02");
    previsao("01", "01", "111250010000", "5000");
    previsao("01", "01", "951000000000", "-800");
    previsao("01", "02", "111250010000", "1000");
    previsao("01", "03", "111250010000", "777");
    previsao("02", "01", "111250010000", "-5000");
    previsao("AA", "AA", "172000000000", "1000");
    // 1200.00 realized before May, 300.00 in May.
    documento("SIM_TR401", "01", "01", "111250010000", "032023", "1500", "1");
    // The annulment of April lowers the opening: 1500 - 300 = 1200.
    documento("SIM_AT402", "01", "01", "111250010000", "042023", "300", "2");
    documento("SIM_TR401", "01", "01", "111250010000", "052023", "300", "3");
    // The second unit's month from the revenue balance.
    exec("INSERT INTO SIM_BR301 (BR_CODIGO_ORGAO, BR_CODIGO_UNIDADE, BR_CODIGO_RUBRICA, BR_GRUPO_FONTE, "
         "BR_ESPECIFICA_FONTE, BR_ARECADADO_MES, BR_ANULACAO_MES, BR_COMPETENCIA) "
         "VALUES ('01', '02', '111250010000', '1', '500000000', 100, 0, '052023')");
    // The complement "1001" is found by rubric and source. The deduction has no such row and gets
    // "0000".
    exec("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PRENATUREZARECEITA, PREFONTERECURSO, PREFONTECOMPLEMENTO) "
         "VALUES (1, '111250010000000', '1500000000', '1001')");
    // Another governo's row of the competence.
    exec("INSERT INTO SIM_BE307 (BE_UNIDADE_GESTORA, BE_CONTA_CONTABIL, BE_CODIGO_RUBRICA, BE_GRUPO_FONTE, "
         "BE_ESPECIFICA_FONTE, BE_DEBITOS, BE_CREDITO, BE_COMPETENCIA, GOVERNO) "
         "VALUES ('2', '521110000000000', '111250010000000', '1', '500000000', 10, 0, '052023', 2)");

    // The levelling can be checked from the lines: debits of 6000 + 400 = 6400 against credits of
    // 800 + 6000 + 400 = 7200 leave 800, which the deduction's forecast row receives as a debit.
    // The other governo's 10 must not enter this sum, or 790 would be posted.
    be2018Click(ctx, t.db());
    EXPECT_EQ(arquivo("BE202305.BAL"),
              linhaBE("1", "521110000000000", rubricaA, "1001", "\"D\",0.00,6000.00,0.00,\"D\",6000.00")
                  // Levelled: the credits exceeded the debits by 800.00.
                  + linhaBE("1", "521110000000000", rubricaB, "0000", "\"C\",0.00,800.00,800.00,\"C\",800.00")
                  + linhaBE("1", "621100000000000", rubricaA, "1001", "\"D\",1200.00,400.00,6000.00,\"D\",-2600.00")
                  + linhaBE("1", "621200000000000", rubricaA, "1001", "\"C\",1200.00,0.00,400.00,\"C\",1600.00")
                  + linhaBE("1", "621300000000000", rubricaB, "0000", "\"D\",0.00,0.00,0.00,\"D\",0.00")
                  + linhaBE("1", "621100000000000", rubricaB, "0000", "\"C\",0.00,0.00,0.00,\"C\",0.00"));
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{{"307", "BE202305.BAL", "BALANCETES DCASP DESPESA", "B", "2", "6", "",
                                                  "1"}}));
    // Forecast rows are staged as O and the rows of the execution as R.
    EXPECT_EQ(valoresSql("SELECT TPENVIO || BE_CONTA_CONTABIL FROM SIM_BE307 WHERE GOVERNO = 1 ORDER BY 1"),
              (QStringList{"O521110000000000", "O521110000000000", "R621100000000000", "R621100000000000",
                           "R621200000000000", "R621300000000000"}));
    // The row of governo 2 must survive unchanged, as neither the run's staging nor its levelling
    // may touch it.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_BE307 WHERE GOVERNO = 2 AND BE_DEBITOS = 10"), 1);
    EXPECT_TRUE(achados().empty());
}

TEST_F(Receita, UnallocatedLinesForGovernoType1WithTheMissingUnitErrorAndTheConsortiumLine)
{
    // Lines coded "AA" have no unit of their own. The first rubric finds one through
    // ORCAMENTORECEITA and the link below; the second has no entry there, so it is printed with an
    // empty managing unit and logged.
    previsao("AA", "AA", "172000000000", "1000");
    previsao("AA", "AA", "199000000000", "50");
    exec("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE) "
         "VALUES (1, '172000000000000', '01', '01')");
    exec("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '01', '01')");
    documento("SIM_TR401", "AA", "AA", "172000000000", "052023", "200", "1");
    // Debits and credits both come to 1250 here (1000 + 50 + 200 and 1000 + 200 + 50), so no
    // levelling amount appears in the lines.
    be2018Click(ctx, t.db());
    const char *const c = "172000000000000";
    const char *const d = "199000000000000";
    EXPECT_EQ(arquivo("BE202305.BAL"),
              linhaBE("1", "521110000000000", c, "0000", "\"D\",0.00,1000.00,0.00,\"D\",1000.00")
                  + linhaBE("", "521110000000000", d, "0000", "\"D\",0.00,50.00,0.00,\"D\",50.00")
                  + linhaBE("1", "621100000000000", c, "0000", "\"D\",0.00,200.00,1000.00,\"D\",-800.00")
                  + linhaBE("1", "621200000000000", c, "0000", "\"C\",0.00,0.00,200.00,\"C\",200.00")
                  + linhaBE("", "621100000000000", d, "0000", "\"D\",0.00,0.00,50.00,\"D\",-50.00")
                  + linhaBE("", "621200000000000", d, "0000", "\"C\",0.00,0.00,0.00,\"C\",0.00"));
    // The rubric without a unit fills three lines of the file but is logged once.
    EXPECT_EQ(achados(), (std::vector<AchadoCampo>{{"Erro", "307-Bal PCASP", "Receita", "UG",
                                                    QStringLiteral("Problemas com a Classificação da Receita e UG"),
                                                    "199000000000", "199000000000", 2}}));

    limpa();
    ctx.TipoEntidadeSim = 5;
    be2018Click(ctx, t.db());
    // The nullptr drops the managing unit, so the ledger account follows the year directly.
    EXPECT_EQ(arquivo("BE202305.BAL").split('\n').first() + '\n',
              linhaBE(nullptr, "521110000000000", c, "0000", "\"D\",0.00,1000.00,0.00,\"D\",1000.00",
                      "\"307\",\"12345678000199\",2023,"));

    // Another governo type reads no line coded "AA".
    limpa();
    // limpa leaves files alone, so the one from the previous run has to be deleted for the absence
    // check to mean anything.
    QFile::remove(saida(QStringLiteral("BE202305.BAL")));
    // Undoes the consortium type, so that the governo type is what makes the difference in this
    // last run.
    ctx.TipoEntidadeSim = 1;
    ctx.TipoGovernoSim = 2;
    be2018Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("BE202305.BAL")));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_BE307"), 0);
}

// The run looks writers up by button name without the suffix Click. No database is involved, hence
// a plain TEST without the fixture; a null result would mean that the name is not registered.
TEST(EscritoresBalancetes, TheRunFindsTheThreeLedgerWriters)
{
    for (const char *botao : {"bb306", "ba308", "be2018"})
        EXPECT_NE(EscritoresSim().procura(QString::fromLatin1(botao)), nullptr) << botao;
}
