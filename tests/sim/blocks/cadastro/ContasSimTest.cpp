/*
 * Runs the bank account and extra-budget account writers against a database seeded by plain SQL,
 * then compares the output file's bytes, the register rows, the findings and the history tables
 * with expected values. Two small tests before them check the padded bank, agency and account
 * texts without a database. Calls inside one test build on each other, because a key stored in
 * SIM_CB106 or SIM_CX107 by one run is left out of the next, so a step often deletes history rows
 * before calling the writer again. The expected values of the first runs assume the context that
 * the base fixture starts with, which is May 2023 and governo 1.
 */
#include "sim/blocks/cadastro/ContasSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/core/ContaBancariaSim.h"
#include "sim/history/LimpaCompetencia.h"
#include "CadastroTeste.h"
#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using testing_support::ScriptedPrompt;

namespace {

// Seeds units, banks, agencies and accounts for the CB 106 tests. Most tests call contas(), which
// calls estrutura() first; the older window's test inserts its own smaller set, because there
// every account goes under every unit and the expected lines multiply.
class Contas : public CadastroTeste {
protected:
    // Units 01/01, 01/02 and 03/01 of governo 1 and the câmara's 02/01, all
    // sent as budget units; banks 1 and 999 with an agency each; one source.
    void estrutura()
    {
        // Each text is a whole VALUES tuple glued to the statement. The last column gives the
        // governo that sends the unit, so 02/01 with 2 is declared by the run for governo 2 and
        // left out of the run for governo 1.
        for (const char *u : {"('01', '01', 'Gabinete', 1)", "('01', '02', 'Fundo', 1)", "('02', '01', 'Câmara', 2)",
                              "('03', '01', 'Obras', 1)"})
            exec((QByteArray("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDSIMINDIVIDUAL) "
                             "VALUES ")
                  + u)
                     .constData());
        // Accounts are declared only under units found in this history; without these rows the
        // writer would pass over them without a finding.
        for (const char *u : {"('01', '01')", "('01', '02')", "('02', '01')", "('03', '01')"})
            unidadeEnviada(u);
        exec("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'Banco do Brasil')");
        exec("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (999, 'Caixa Interna')");
        exec("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (10, 'Centro', 1234, '5', 1)");
        // The digit is a letter here, so the expected agency text ends in X: 77 and X give 00077X.
        exec("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (20, 'Tesouraria', 77, 'X', 999)");
        exec("INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1500000000', 'Recursos Livres')");
    }

    // The unit (and its organ) in the budget units' history.
    void unidadeEnviada(const char *orgaoUnidade)
    {
        // For "('01', '02')", mid(1, 4) takes the four characters '01' with their quotes, which
        // become the organ value. Units 01/01 and 01/02 share an organ, so the second call updates
        // the row that the first one inserted instead of adding another.
        exec((QByteArray("UPDATE OR INSERT INTO SIM_OR103 (OR_CODIGO_ORGAO, OR_COMPETENCIA) VALUES (")
              + QByteArray(orgaoUnidade).mid(1, 4) + ", '012023') MATCHING (OR_CODIGO_ORGAO)")
                 .constData());
        // chopped(1) drops the closing parenthesis so that the competence can follow as a third
        // value. January lies before the months most tests run, so clearing May does not take
        // these units away; a test that needs that moves the competence itself.
        exec((QByteArray("INSERT INTO SIM_UO104 (UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE, UO_COMPETENCIA) VALUES ")
              + QByteArray(orgaoUnidade).chopped(1) + ", '012023')")
                 .constData());
    }

    // Date and balance travel as text and are cast by the database, so "1234.5" is stored as
    // exactly 1234.50 without passing through a double. The default source is the one estrutura()
    // inserts; pass another code to get an account whose source row does not exist.
    void novaConta(int cod, int banco, int agencia, const char *orgao, const char *unidade, const char *numero,
               const char *dv, const char *abertura, const char *saldo, const char *fonte = "1500000000")
    {
        t.db().exec(QStringLiteral("INSERT INTO CONTA (CONCOD, CONBANCO, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, "
                                   "CONNUMERO, CONDV, CONDATAABERTURA, CONSALDOINICIAL, CONFONTERECURSO) "
                                   "VALUES (:C, :B, :A, :O, :U, :N, :D, CAST(:DATA AS DATE), CAST(:S AS NUMERIC(18,2)), :F)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("B"), banco},
                     {QStringLiteral("A"), agencia},
                     {QStringLiteral("O"), QString::fromLatin1(orgao)},
                     {QStringLiteral("U"), QString::fromLatin1(unidade)},
                     {QStringLiteral("N"), QString::fromLatin1(numero)},
                     {QStringLiteral("D"), QString::fromLatin1(dv)},
                     {QStringLiteral("DATA"), QString::fromLatin1(abertura)},
                     {QStringLiteral("S"), QString::fromLatin1(saldo)},
                     {QStringLiteral("F"), QString::fromLatin1(fonte)}});
    }

    // Adds a further unit under which the account is to be declared, beside the unit held in the
    // account's own row.
    void vinculo(int conta, const char *orgao, const char *unidade)
    {
        t.db().exec(QStringLiteral("INSERT INTO CONTAUNIDADEORCAMENTARIA (CUOCONTA, CUOORGAO, CUOUNIDADE) "
                                   "VALUES (:C, :O, :U)"),
                    {{QStringLiteral("C"), conta},
                     {QStringLiteral("O"), QString::fromLatin1(orgao)},
                     {QStringLiteral("U"), QString::fromLatin1(unidade)}});
    }

    // Account 1 (unit 01/01, linked to 01/02 and 03/01); account 2 of bank 999
    // (01/01, linked to 01/02); account 3 of the câmara's unit, linked to
    // 01/01; account 4 opened in June; accounts 5 to 7 without their source,
    // bank or agency row.
    void contas()
    {
        estrutura();
        // With two links below, this account yields three lines in a per-governo run: 01/01 from
        // its own row, then 01/02 and 03/01 from the links.
        novaConta(1, 1, 10, "01", "01", "12345", "6", "2023-01-10", "1234.5");
        novaConta(2, 999, 20, "01", "01", "777", "0", "2023-02-01", "0");
        novaConta(3, 1, 10, "02", "01", "55", "1", "2022-12-01", "-80.25");
        // Opened on 1 June, so a May run leaves it out and a June run picks it up. Tests that
        // expect a June without this account delete it first.
        novaConta(4, 1, 10, "01", "01", "4444", "4", "2023-06-01", "10");
        // This account and the next two each miss exactly one related row (source 9999999999, bank
        // 55, agency 99) and would otherwise qualify in May. If one of those conditions were
        // dropped from the writer, an extra line would appear in the expected files.
        novaConta(5, 1, 10, "01", "01", "5", "5", "2023-01-01", "1", "9999999999");
        novaConta(6, 55, 10, "01", "01", "6", "6", "2023-01-01", "1");
        novaConta(7, 1, 99, "01", "01", "7", "7", "2023-01-01", "1");
        vinculo(1, "01", "02");
        vinculo(1, "03", "01");
        vinculo(2, "01", "02");
        vinculo(3, "01", "01");
    }

    ScriptedPrompt prompt;
};

// Builds one expected line, ending in CR LF. The exercise stands unquoted between quoted fields,
// and resto must already hold everything from the bank onwards, quotes included. Tests for 2022
// pass "202200" in place of the default.
QByteArray linhaCB(const char *orgao, const char *unidade, const char *resto, const char *exercicio = "202300")
{
    return QByteArray("\"106\",\"027\",") + exercicio + ",\"" + orgao + "\",\"" + unidade + "\"," + resto + "\r\n";
}

// Account 1 as May declares it: agency 1234 with digit 5 becomes 012345, number 12345 with digit 6
// becomes 0000123456, and the balance gains its second decimal. The date is the first day of the
// competence, 20230501, not the opening date of 10 January.
const char *const conta1 = "\"0001\",\"012345\",\"0000123456\",202305,20230501,1234.50,2,\"\",\"\"";
const char *const conta2 = "\"0999\",\"00077X\",\"0000007770\",202305,20230501,0.00,2,\"\",\"\"";

} // namespace

// The number is padded first and the digit is appended afterwards: four places for the bank, five
// plus digit for the agency, nine plus digit for the account. A bank of five digits stays whole
// rather than being cut, and an account with neither number nor digit gives nine zeros, one
// character shorter than usual.
TEST(ContaBancariaSim, BankAgencyAndAccountTexts)
{
    EXPECT_EQ(ContaBancariaSimDe(1, {}, {}, {}, {}).banco, QStringLiteral("0001"));
    EXPECT_EQ(ContaBancariaSimDe(999, {}, {}, {}, {}).banco, QStringLiteral("0999"));
    EXPECT_EQ(ContaBancariaSimDe(12345, {}, {}, {}, {}).banco, QStringLiteral("12345"));
    EXPECT_EQ(ContaBancariaSimDe({}, 1234, QStringLiteral("5"), {}, {}).agencia, QStringLiteral("012345"));
    EXPECT_EQ(ContaBancariaSimDe({}, 77, QStringLiteral("X"), {}, {}).agencia, QStringLiteral("00077X"));
    EXPECT_EQ(ContaBancariaSimDe({}, {}, {}, QStringLiteral("12345"), QStringLiteral("6")).conta,
              QStringLiteral("0000123456"));
    EXPECT_EQ(ContaBancariaSimDe({}, {}, {}, QString(), QString()).conta, QStringLiteral("000000000"));
}

TEST(ContaBancariaSim, EachValueCountsAsItsTextWithoutBlanks)
{
    // Numbers, texts and dates as the database hands them; a null or blank
    // number is all zeros, a blank digit is none.
    const struct {
        // QVariant fields let one table hand over integers, texts, dates and typed nulls. Only
        // outer blanks go: "1 2" becomes "01 2". Padding works on the text, so -1 gives "00-1"
        // with the sign inside the zeros, and a value longer than its width is kept whole. A digit
        // of zero is still a digit, which is why "0" gives an agency of six zeros while a blank
        // one gives five.
        QVariant banco, agencia, dvAgencia, conta, dvConta;
        const char *esperado;   // bank/agency/account
    } casos[] = {
        {qint64(1), qint64(77), 3, qint64(5), 0, "0001/000773/0000000050"},
        {QStringLiteral(" 1 "), QStringLiteral("77 "), QStringLiteral(" 3"), QStringLiteral("\t5"), QStringLiteral(" 0 "),
         "0001/000773/0000000050"},
        {QStringLiteral("   "), QStringLiteral(""), QStringLiteral("  "), QVariant(QMetaType(QMetaType::QString)),
         QVariant(QMetaType(QMetaType::Int)), "0000/00000/000000000"},
        {QVariant(QMetaType(QMetaType::LongLong)), QVariant(), QVariant(), QVariant(), QVariant(),
         "0000/00000/000000000"},
        {-1, -12, QStringLiteral("X "), -123, QStringLiteral("x"), "00-1/00-12X/00000-123x"},
        {123456, QStringLiteral("1234567"), QStringLiteral("12"), QStringLiteral("12345678901"), 99,
         "123456/123456712/1234567890199"},
        {QStringLiteral("0"), QStringLiteral("00000"), QStringLiteral("0"), QStringLiteral("000000000"),
         QStringLiteral("0"), "0000/000000/0000000000"},
        {QStringLiteral("1 2"), 7.5, QVariant(), QDate(2023, 5, 1), QVariant(), "01 2/007.5/2023-05-01"},
    };
    for (const auto &c : casos) {
        const ContaBancariaSim conta = ContaBancariaSimDe(c.banco, c.agencia, c.dvAgencia, c.conta, c.dvConta);
        EXPECT_EQ(conta.banco + u'/' + conta.agencia + u'/' + conta.conta, QString::fromUtf8(c.esperado)) << c.esperado;
    }
    // The first argument is a mask whose leading characters stay wherever the trimmed value is too
    // short to cover them. "0000" with 12 keeps two zeros, and "ab" with 7 keeps the "a", so the
    // fill comes from the mask and is not a fixed zero.
    EXPECT_EQ(NumeroComZerosSim(QStringLiteral("0000"), QStringLiteral(" 12 ")), QStringLiteral("0012"));
    EXPECT_EQ(NumeroComZerosSim(QStringLiteral("0000"), QVariant()), QStringLiteral("0000"));
    EXPECT_EQ(NumeroComZerosSim(QStringLiteral("ab"), 7), QStringLiteral("a7"));
}

// --- CB 106 ------------------------------------------------------------------

TEST_F(Contas, PerGovernoOwnAndLinkedUnitsWithBank999OnlyUnderItsOwn)
{
    contas();
    // The writer moves the step on by one, hence the 5 expected after this call.
    ctx.PassoSim = 4;
    CB106Click(ctx, t.db());

    // Account 1 three times, account 2 under its own unit only, account 3 not
    // under a linked unit (its own is sent apart), account 4 not yet open.
    EXPECT_EQ(arquivo("CB202305.BAS"), linhaCB("01", "01", conta1) + linhaCB("01", "01", conta2)
                                           + linhaCB("01", "02", conta1)
                                           + linhaCB("03", "01", conta1));
    // The register counts four lines, one for each declaration in the file and not one for each
    // account, of which there are only two.
    EXPECT_EQ(registros(),
              (std::vector<RegistroArquivo>{{"106", "CB202305.BAS", "CONTAS BANCARIAS", "A", "2", "4", "", "1"}}));
    // The history keeps the competence as month and year, 052023, while the file and its name use
    // 202305.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CB106 WHERE GOVERNO = 1 AND TPENVIO = 'M' AND CB_COMPETENCIA = '052023' "
                    "AND CB_DATA_ABERTURA = 20230501 AND CB_VINCULA = '2' AND CB_CODIGO_MUNICIPIO = '027'"),
              4);
    EXPECT_TRUE(achadosGravados().empty());
    EXPECT_EQ(ctx.PassoSim, 5);

    // June: only the account opened in June is new.
    ctx.Competencia = QStringLiteral("062023");
    // Accounts 1 and 2 drop out here only because the May run stored their keys, so this call
    // depends on the one above.
    CB106Click(ctx, t.db());
    EXPECT_EQ(arquivo("CB202306.BAS"),
              linhaCB("01", "01", "\"0001\",\"012345\",\"0000044444\",202306,20230601,10.00,2,\"\",\"\""));

    // The câmara's governo declares its own account under its own unit.
    governo(2, 2);
    // Account 3 was opened in December 2022 but had never been declared, so it appears now with
    // June's competence and date. The file of the same month is replaced, not extended: the
    // prefeitura's line is gone from it.
    CB106Click(ctx, t.db());
    EXPECT_EQ(arquivo("CB202306.BAS"),
              linhaCB("02", "01", "\"0001\",\"012345\",\"0000000551\",202306,20230601,-80.25,2,\"\",\"\""));
    // Four rows from May, one from the prefeitura's June and one from the câmara's June; the
    // replaced file does not remove history.
    EXPECT_EQ(linhasDe("SIM_CB106"), 6);
}

TEST_F(Contas, AKeyDeclaredUnderAnyCompetenceOrGovernoIsNotDeclaredAgain)
{
    contas();
    // Organ, unit, bank, agency and account form the key. This row differs from the coming run in
    // year, governo and send type and still suppresses account 1 under 03/01; the next one does
    // the same to account 2 with an earlier month of the same governo.
    exec("INSERT INTO SIM_CB106 (CB_CODIGO_ORGAO, CB_CODIGO_UNIDADE, CB_BANCO, CB_AGENCIA, CB_CONTA, CB_COMPETENCIA, "
         "GOVERNO, TPENVIO) VALUES ('03', '01', '0001', '012345', '0000123456', '112022', 3, 'I')");
    exec("INSERT INTO SIM_CB106 (CB_CODIGO_ORGAO, CB_CODIGO_UNIDADE, CB_BANCO, CB_AGENCIA, CB_CONTA, CB_COMPETENCIA, "
         "GOVERNO, TPENVIO) VALUES ('01', '01', '0999', '00077X', '0000007770', '042023', 1, 'M')");
    CB106Click(ctx, t.db());
    EXPECT_EQ(arquivo("CB202305.BAS"),
              linhaCB("01", "01", conta1) + linhaCB("01", "02", conta1));

    // A month with nothing new writes neither file nor register row.
    exec("DELETE FROM SIM_ARQUIVOS");
    QFile::remove(saida(QStringLiteral("CB202305.BAS")));
    // Account 4 opens in June and would give that month a line, so it has to go before the empty
    // month can be tested.
    exec("DELETE FROM CONTA WHERE CONCOD = 4");
    ctx.Competencia = QStringLiteral("062023");
    CB106Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("CB202306.BAS")));
    EXPECT_TRUE(registros().empty());
}

TEST_F(Contas, AUnitNotYetSentLeavesTheAccountForALaterRunWithoutAFinding)
{
    contas();
    // Only the unit's row goes; the row of organ 03 in SIM_OR103 stays, so it is the missing unit
    // that holds the declaration back.
    exec("DELETE FROM SIM_UO104 WHERE UO_CODIGO_ORGAO = '03'");
    CB106Click(ctx, t.db());
    EXPECT_EQ(arquivo("CB202305.BAS"), linhaCB("01", "01", conta1) + linhaCB("01", "01", conta2)
                                           + linhaCB("01", "02", conta1));
    EXPECT_TRUE(achadosGravados().empty());

    // Once the unit is sent, the next month declares it.
    unidadeEnviada("('03', '01')");
    ctx.Competencia = QStringLiteral("062023");
    exec("DELETE FROM CONTA WHERE CONCOD = 4");
    // The account opened in January is still declared in June, because it is the missing key and
    // not the opening month that makes it due. The line bears June's competence and date.
    CB106Click(ctx, t.db());
    EXPECT_EQ(arquivo("CB202306.BAS"),
              linhaCB("03", "01", "\"0001\",\"012345\",\"0000123456\",202306,20230601,1234.50,2,\"\",\"\""));
}

// The câmara declares an account under its unit first sent this month; the
// prefeitura's clearing of the month (every governo's units) then goes
// through, and each governo reruns its month.
TEST_F(Contas, AnotherGovernosAccountUnderAUnitSentThisMonthLetsEveryGovernoRerun)
{
    contas();
    // Clearing removes units by their competence, so the unit must look as if it was first sent in
    // May for the clearing below to reach it.
    exec("UPDATE SIM_UO104 SET UO_COMPETENCIA = '052023' WHERE UO_CODIGO_ORGAO = '02'");
    // A copy keeps the two governos apart: ctx stays the prefeitura's while camara has its own
    // governo and type, and both work on the same database.
    SimContexto camara = ctx;
    camara.GovernoAtual = 2;
    camara.TipoGovernoSim = 2;
    CB106Click(camara, t.db());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CB106 WHERE GOVERNO = 2 AND CB_CODIGO_ORGAO = '02'"), 1);

    // This clearing deletes the câmara's unit but leaves the câmara's account row that refers to
    // it. It must not throw on that leftover row, and the two counts below pin both halves.
    ASSERT_NO_THROW(LimpaCompetencia(ctx, t.db()));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_UO104 WHERE UO_CODIGO_ORGAO = '02'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CB106 WHERE GOVERNO = 2"), 1);
    // The prefeitura's rerun sends the unit again; then the câmara reruns.
    exec("INSERT INTO SIM_UO104 (UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE, UO_COMPETENCIA) VALUES ('02', '01', '052023')");
    // The câmara's account row from its first run outlived the prefeitura's clearing. The câmara
    // therefore clears its own month before declaring again, as a key already in SIM_CB106 is left
    // out.
    ASSERT_NO_THROW(LimpaCompetencia(camara, t.db()));
    CB106Click(camara, t.db());
    EXPECT_EQ(arquivo("CB202305.BAS"),
              linhaCB("02", "01", "\"0001\",\"012345\",\"0000000551\",202305,20230501,-80.25,2,\"\",\"\""));
    EXPECT_TRUE(achadosGravados().empty());
}

TEST_F(Contas, ARefusedDeclarationIsAFindingNumberedInItsPass)
{
    contas();
    // The script changes its terminator to ^ so that the semicolons inside the trigger body do not
    // end the statement early. The trigger rejects organ 03 alone, which hits just one
    // declaration, account 1 under 03/01.
    t.db().runScript(QStringLiteral("CREATE EXCEPTION CONTA_RECUSADA 'conta recusada';\n"
                                    "SET TERM ^ ;\n"
                                    "CREATE TRIGGER RECUSA_CONTA FOR SIM_CB106 BEFORE INSERT AS BEGIN "
                                    "IF (NEW.CB_CODIGO_ORGAO = '03') THEN EXCEPTION CONTA_RECUSADA; END^\n"
                                    "SET TERM ; ^\n"));
    CB106Click(ctx, t.db());
    // The refusal costs only its own line: the two own-unit lines and the one for 01/02 are still
    // written.
    EXPECT_EQ(arquivo("CB202305.BAS").count('\n'), 3);
    const std::vector<AchadoGravado> a = achadosGravados();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].ocorrencia3, QStringLiteral("Erro"));
    EXPECT_EQ(a[0].tabela, QStringLiteral("106-Contas Bancárias"));
    EXPECT_EQ(a[0].relacao, QStringLiteral("Unidade"));
    EXPECT_EQ(a[0].campo, QString());
    EXPECT_TRUE(a[0].erro.contains(QStringLiteral("conta recusada"))) << a[0].erro.toStdString();
    EXPECT_EQ(a[0].ocorrencia1, QStringLiteral("0000123456"));
    EXPECT_EQ(a[0].ocorrencia2, QStringLiteral("0000123456"));
    // The second row of the linked-unit pass.
    EXPECT_EQ(a[0].linha, 2);
}

TEST_F(Contas, TheRevenueUnitTakesEveryAccountInJanuaryAndTheMonthsOpeningsLater)
{
    contas();
    // Opened in March of the year before, so that the March run can show that only the month is
    // compared.
    novaConta(8, 1, 10, "01", "01", "888", "8", "2022-03-15", "8");
    unidadeEnviada("('AA', 'AA')");
    exec("INSERT INTO SIM_RE201 (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_GRUPO_FONTE, "
         "RE_ESPECIFICA_FONTE, RE_CD_RUBRICA_COM, RE_COMPETENCIA) VALUES ('AA', 'AA', '11120000', '1', '500000000', "
         "'000', '002023')");
    // Splitting at the line feed leaves the carriage return on each piece, which is why the
    // expected lines below lose just one character through chopped(1).
    const auto revenueLines = [this](const QByteArray &arquivo) {
        QList<QByteArray> r;
        for (const QByteArray &l : arquivo.split('\n'))
            if (l.contains(",\"AA\",\"AA\","))
                r << l;
        return r;
    };

    ctx.Competencia = QStringLiteral("012023");
    // Account 4 is included although it opens in June. Account 2 is missing for its bank 999, and
    // accounts 5 to 7 for their missing source, bank or agency.
    CB106Click(ctx, t.db());
    // Every account with its bank, agency and source, bank 999 apart,
    // whatever its opening date.
    EXPECT_EQ(revenueLines(arquivo("CB202301.BAS")),
              (QList<QByteArray>{
                  linhaCB("AA", "AA", "\"0001\",\"012345\",\"0000123456\",202301,20230101,1234.50,2,\"\",\"\"")
                      .chopped(1),
                  linhaCB("AA", "AA", "\"0001\",\"012345\",\"0000000551\",202301,20230101,-80.25,2,\"\",\"\"")
                      .chopped(1),
                  linhaCB("AA", "AA", "\"0001\",\"012345\",\"0000044444\",202301,20230101,10.00,2,\"\",\"\"")
                      .chopped(1),
                  linhaCB("AA", "AA", "\"0001\",\"012345\",\"0000008888\",202301,20230101,8.00,2,\"\",\"\"")
                      .chopped(1)}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CB106 WHERE CB_CODIGO_ORGAO = 'AA' AND TPENVIO = 'M'"), 4);

    // March: the accounts opened in a March, of any year, not yet under "AA".
    exec("DELETE FROM SIM_CB106 WHERE CB_CODIGO_ORGAO = 'AA'");
    // The rows of "AA" were deleted just above, since January's keys would otherwise suppress
    // account 8 as well. Of the remaining accounts only that one opened in a March.
    ctx.Competencia = QStringLiteral("032023");
    CB106Click(ctx, t.db());
    EXPECT_EQ(revenueLines(arquivo("CB202303.BAS")),
              (QList<QByteArray>{
                  linhaCB("AA", "AA", "\"0001\",\"012345\",\"0000008888\",202303,20230301,8.00,2,\"\",\"\"")
                      .chopped(1)}));

    // Another governo type has no revenue unit.
    exec("DELETE FROM SIM_CB106 WHERE CB_CODIGO_ORGAO = 'AA'");
    governo(3, 3);
    CB106Click(ctx, t.db());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CB106 WHERE CB_CODIGO_ORGAO = 'AA'"), 0);
}

TEST_F(Contas, TheOlderWindowDeclaresEveryAccountUnderEveryUnit)
{
    for (const char *u : {"('01', '01', 'Gabinete')", "('01', '02', 'Fundo')"})
        exec((QByteArray("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME) VALUES ") + u).constData());
    for (const char *u : {"('01', '01')", "('01', '02')", "('AA', 'AA')"})
        unidadeEnviada(u);
    exec("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'Banco do Brasil')");
    exec("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (999, 'Caixa Interna')");
    exec("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (10, 'Centro', 1234, '5', 1)");
    exec("INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1500000000', 'Recursos Livres')");
    novaConta(1, 1, 10, "01", "01", "1", "1", "2022-01-10", "1");
    novaConta(2, 1, 10, "01", "02", "2", "2", "2021-05-10", "2");
    // Unit 09/09 is not registered at all, yet the account is declared under both registered
    // units: this window does not look for the account's own unit among them.
    novaConta(3, 1, 10, "09", "09", "3", "3", "2021-07-10", "3");
    // Belongs to bank 999, so it appears under no unit, not even the revenue one.
    novaConta(4, 999, 10, "01", "01", "4", "4", "2022-01-10", "4");
    janelaAnterior(1);
    ctx.Competencia = QStringLiteral("012022");
    CB106Click(ctx, t.db());

    // One character serves as number, digit and balance: '2' gives account 0000000022 and 2.00.
    // The exercise is 202200 because the competence lies in 2022.
    const auto linha = [](const char *orgao, const char *unidade, char n) {
        const QByteArray d(1, n);
        return linhaCB(orgao, unidade,
                       ("\"0001\",\"012345\",\"00000000" + d + d + "\",202201,20220101," + d + ".00,2,\"\",\"\"")
                           .constData(),
                       "202200");
    };
    // Two units by three accounts, then the revenue unit (January: all three).
    EXPECT_EQ(arquivo("CB202201.BAS"), linha("01", "01", '1') + linha("01", "02", '1') + linha("01", "01", '2')
                                           + linha("01", "02", '2') + linha("01", "01", '3') + linha("01", "02", '3')
                                           + linha("AA", "AA", '1') + linha("AA", "AA", '2') + linha("AA", "AA", '3'));
    EXPECT_EQ(registros(),
              (std::vector<RegistroArquivo>{{"106", "CB202201.BAS", "CONTAS BANCARIAS", "A", "2", "9", "", ""}}));
    // Six rows are two units by three accounts. The revenue unit's three rows carry no send type
    // in this window, whereas the per-governo window stores 'M' for them too.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CB106 WHERE TPENVIO = 'M' AND GOVERNO IS NULL"), 6);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CB106 WHERE TPENVIO IS NULL AND CB_CODIGO_ORGAO = 'AA'"), 3);

    // A unit sent apart: its accounts go under no unit, the others under it too.
    exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDSIMINDIVIDUAL) "
         "VALUES ('02', '01', 'Câmara', 2)");
    unidadeEnviada("('02', '01')");
    novaConta(5, 1, 10, "02", "01", "5", "5", "2022-01-20", "5");
    ctx.Competencia = QStringLiteral("022022");
    // Units 01/01 and 01/02 already hold their keys from January, so only the new unit gives
    // lines. The revenue unit adds none, as no account here opened in a February.
    CB106Click(ctx, t.db());
    const auto fevereiro = [](char n) {
        const QByteArray d(1, n);
        return linhaCB("02", "01",
                       ("\"0001\",\"012345\",\"00000000" + d + d + "\",202202,20220201," + d + ".00,2,\"\",\"\"")
                           .constData(),
                       "202200");
    };
    EXPECT_EQ(arquivo("CB202202.BAS"), fevereiro('1') + fevereiro('2') + fevereiro('3'));

    // Another entity type has no revenue unit.
    exec("DELETE FROM SIM_CB106");
    janelaAnterior(2);
    CB106Click(ctx, t.db());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CB106 WHERE CB_CODIGO_ORGAO = 'AA'"), 0);
    // With the history emptied, three accounts go under three units, now counting 02/01; account 5
    // still goes under none.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CB106"), 9);
}

// --- XC 107 ------------------------------------------------------------------

namespace {

// Seeds accounts, balances and one earlier declaration for the XC 107 tests. The codes are chosen
// so that prefeitura and câmara each find accounts to declare, to skip and, for the câmara, one to
// stop at.
class ContasExtras : public CadastroTeste {
protected:
    // The name is read as UTF-8 because the test names carry accents; Latin-1 would turn each
    // accented letter into two characters and shift the point where a long name is cut.
    void extra(int seq, qint64 cod, const char *nome, const char *natureza)
    {
        t.db().exec(QStringLiteral("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME, CEONATUREZASALDO) "
                                   "VALUES (:S, :C, :N, :NAT)"),
                    {{QStringLiteral("S"), seq},
                     {QStringLiteral("C"), cod},
                     {QStringLiteral("N"), QString::fromUtf8(nome)},
                     {QStringLiteral("NAT"), QString::fromLatin1(natureza)}});
    }

    // A credit account with 150 of balances, a debit one without balances and
    // a 61-character name, codes of the câmara and one beginning with 3.
    void contasExtras()
    {
        extra(1, 101, "Consignações INSS", "C");
        extra(2, 102, "Depósitos e cauções de terceiros em garantia de contratos ABC", "D");
        extra(3, 103, "Já enviada", "D");
        extra(4, 205, "Retenções da câmara", "C");
        extra(5, 200000001, "ISS da câmara", "D");
        extra(6, 300000001, "Fora da faixa", "D");
        // Balances are summed for each account, and a credit nature turns the sign: 100 and 50 on
        // account 101 come out as -150.00. The debit account 200000001 keeps its 20.50 positive,
        // and an account without balance rows gives 0.00.
        exec("INSERT INTO SALDO_CONTA_EXTRA (SCECOD, CEOCOD, SCESALDO) VALUES (1, 1, 100)");
        exec("INSERT INTO SALDO_CONTA_EXTRA (SCECOD, CEOCOD, SCESALDO) VALUES (2, 1, 50)");
        exec("INSERT INTO SALDO_CONTA_EXTRA (SCECOD, CEOCOD, SCESALDO) VALUES (3, 5, 20.5)");
        // Declared in April by governo 3, so code 103 appears in none of the expected files,
        // whichever governo runs.
        exec("INSERT INTO SIM_CX107 (CX_CODIGO, CX_COMPETENCIA, GOVERNO, TPENVIO) VALUES ('103', '042023', 3, 'M')");
    }

    ScriptedPrompt prompt;
};

// The file holds one byte for each accented letter. The literal is split after \xf5 because the
// following "e" is a hex digit and would be taken into the escape.
const QByteArray xc101 = "\"107\",\"027\",202300,101,202305,\"Consigna\xe7\xf5" "es INSS\",-150.00\r\n";
// The name has 61 characters and the file keeps 60, so "ABC" ends as "AB".
const QByteArray xc102 = "\"107\",\"027\",202300,102,202305,"
                         "\"Dep\xf3sitos e cau\xe7\xf5" "es de terceiros em garantia de contratos AB\",0.00\r\n";

} // namespace

TEST_F(ContasExtras, APrefeiturasGovernoDeclaresItsNewAccountsOnce)
{
    contasExtras();
    XC107Click(ctx, t.db());
    EXPECT_EQ(arquivo("XC202305.BAS"), xc101 + xc102);
    EXPECT_EQ(registros(), (std::vector<RegistroArquivo>{{"107", "XC202305.BAS", "CONTAS EXTRA", "A", "2", "2", "", "1"}}));
    auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_CX107 WHERE CX_CODIGO = '101'"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("CX_TIPO_DOCUMENTO"), QStringLiteral("107"));
    EXPECT_EQ(q.text("CB_CODIGO_MUNICIPIO"), QStringLiteral("027"));
    EXPECT_EQ(q.text("CB_EXERCICIO"), QStringLiteral("202300"));
    EXPECT_EQ(q.text("CX_DATA_REFERENCIA"), QStringLiteral("202305"));
    EXPECT_EQ(q.money("CX_SITUACAO_PATRIMONIAL"), Currency::fromInteger(-150));
    EXPECT_EQ(q.text("TPENVIO"), QStringLiteral("M"));
    EXPECT_EQ(q.integer("GOVERNO"), 1);
    // The câmara's code below the bound is read but not declared by a prefeitura.
    EXPECT_EQ(linhasDe("SIM_CX107"), 3);
    EXPECT_TRUE(achadosGravados().empty());

    // Declared accounts are not sent again in a later competence.
    ctx.Competencia = QStringLiteral("062023");
    // With nothing new the writer leaves both the folder and the register as they were, so the
    // single row counted below is still May's.
    XC107Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("XC202306.BAS")));
    EXPECT_EQ(registros().size(), 1u);
}

TEST_F(ContasExtras, TheCamarasGovernoStopsAtANewCodeOutsideItsRangeKeepingEarlierRows)
{
    contasExtras();
    governo(2, 2);
    // Code 200000001 is stored before 300000001 is reached and stays stored after the abort. The
    // file and its register row come only after the whole pass, so neither exists.
    EXPECT_THROW(XC107Click(ctx, t.db()), SilentAbort);
    EXPECT_EQ(prompt.texts(),
              QStringList{QStringLiteral("300000001 Conta Extra deve Iniciar com 2 para este tipo de entidade")});
    EXPECT_FALSE(existe(QStringLiteral("XC202305.BAS")));
    EXPECT_TRUE(registros().empty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CX107 WHERE CX_CODIGO = '200000001' AND GOVERNO = 2"), 1);

    // Once declared (by any governo), the account is never tested again.
    exec("INSERT INTO SIM_CX107 (CX_CODIGO, CX_COMPETENCIA, GOVERNO) VALUES ('300000001', '042023', 1)");
    // Removing the row kept from the aborted run makes the account new again; otherwise this run
    // would have nothing to declare.
    exec("DELETE FROM SIM_CX107 WHERE CX_CODIGO = '200000001'");
    XC107Click(ctx, t.db());
    // Code 205 begins with 2 but lies below the câmara's range in this window, so it is neither
    // declared nor a reason to stop.
    EXPECT_EQ(arquivo("XC202305.BAS"), QByteArray("\"107\",\"027\",202300,200000001,202305,\"ISS da c\xe2mara\",20.50\r\n"));
    EXPECT_EQ(registros(), (std::vector<RegistroArquivo>{{"107", "XC202305.BAS", "CONTAS EXTRA", "A", "2", "1", "", "2"}}));
}

TEST_F(ContasExtras, ADuplicateIsAWarningAndTheAccountIsLeftOut)
{
    contasExtras();
    // Another workstation stores account 102 first.
    t.db().runScript(QStringLiteral("SET TERM ^ ;\n"
                                    "CREATE TRIGGER OUTRO_TERMINAL FOR SIM_CX107 BEFORE INSERT AS BEGIN "
                                    "IF (NEW.CX_CODIGO = '102' AND NEW.CX_COMPETENCIA = '052023') THEN "
                                    "INSERT INTO SIM_CX107 (CX_CODIGO, CX_COMPETENCIA) VALUES ('102', '000000'); END^\n"
                                    "SET TERM ; ^\n"));
    // The insert of 102 carries 052023 and sets off the trigger, which first stores the same code
    // with 000000. That inner row does not meet the trigger's condition, so it fires no further
    // insert, and the writer's own row then meets the duplicate.
    XC107Click(ctx, t.db());
    EXPECT_EQ(arquivo("XC202305.BAS"), xc101);
    // The last value is the account code 102 used as the line number, unlike the bank accounts'
    // findings, which count rows within a pass.
    EXPECT_EQ(achadosGravados(),
              (std::vector<AchadoGravado>{{"Aviso", "107-Contas Extras", "Contas Extras", "",
                                           "Registro já Existe no Banco", "102", "102", 102}}));
    EXPECT_EQ(ctx.QuantidadeErrosSim, 0);
    EXPECT_EQ(ctx.QuantidadeAvisosSim, 1);
}

TEST_F(ContasExtras, TheOlderWindowReadsEveryCodeAndAType3EntitySavesTheFileAside)
{
    contasExtras();
    // The câmara's run further down would stop at this new code before writing its file. Codes 101
    // and 102 are deleted later for the same reason, while 103 may stay because it is already
    // declared.
    exec("DELETE FROM CONTAS_EXTRAORC WHERE CEOCOD = 300000001");
    ctx.PastaAlternativaSim = t.folder() + QStringLiteral("/addPRE/052023");
    janelaAnterior(3);
    XC107Click(ctx, t.db());
    EXPECT_EQ(testing_support::readAll(ctx.PastaAlternativaSim + QStringLiteral("/XC202305.BAS")), xc101 + xc102);
    EXPECT_FALSE(existe(QStringLiteral("XC202305.BAS")));
    EXPECT_TRUE(ctx.GravouPastaAlternativa);
    EXPECT_TRUE(registros().empty());
    // The older window stores no governo, so the column is null rather than zero.
    EXPECT_TRUE(t.db().scalar(QStringLiteral("SELECT GOVERNO FROM SIM_CX107 WHERE CX_CODIGO = '101'")).isNull());

    // The older window's câmara keeps the codes beginning with 2, of any size,
    // and stops at a new one beginning otherwise.
    exec("DELETE FROM SIM_CX107 WHERE CX_CODIGO IN ('101', '102')");
    exec("DELETE FROM CONTAS_EXTRAORC WHERE CEOCOD IN (101, 102)");
    janelaAnterior(2);
    XC107Click(ctx, t.db());
    // Code 205 is declared here, unlike in the per-governo window, because only the first digit
    // counts. The file is back in the normal output folder, as the entity type is no longer 3.
    EXPECT_EQ(arquivo("XC202305.BAS"),
              QByteArray("\"107\",\"027\",202300,205,202305,\"Reten\xe7\xf5" "es da c\xe2mara\",0.00\r\n"
                         "\"107\",\"027\",202300,200000001,202305,\"ISS da c\xe2mara\",20.50\r\n"));
    extra(7, 150, "Nova", "D");
    ctx.Competencia = QStringLiteral("062023");
    EXPECT_THROW(XC107Click(ctx, t.db()), SilentAbort);
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("150 Conta Extra deve Iniciar com 2 para este tipo de entidade"));
}

TEST_F(ContasExtras, TheRewriteRegistersTheCompetencesFileEvenWithoutRowsAndLeavesTheStep)
{
    contasExtras();
    janelaAnterior(1);
    // This run fills SIM_CX107, from which the rewrite below must rebuild the same bytes once the
    // file and the register row are gone.
    XC107Click(ctx, t.db());
    const QByteArray escrito = arquivo("XC202305.BAS");
    exec("DELETE FROM SIM_ARQUIVOS");
    QFile::remove(saida(QStringLiteral("XC202305.BAS")));
    // A row of another send type of the competence goes too.
    exec("UPDATE SIM_CX107 SET TPENVIO = 'A' WHERE CX_CODIGO = '102'");

    QStringList status;
    ctx.mostraStatus = [&status](const QString &s) { status << s; };
    // The rewrite must leave this value alone, where the bank account writer moves it on by one.
    ctx.PassoSim = 7;
    Button11Click(ctx, t.db());
    EXPECT_EQ(arquivo("XC202305.BAS"), escrito);
    EXPECT_EQ(registros(), (std::vector<RegistroArquivo>{{"107", "XC202305.BAS", "CONTAS EXTRA", "A", "2", "2", "", ""}}));
    EXPECT_EQ(ctx.PassoSim, 7);
    EXPECT_TRUE(status.isEmpty());

    exec("DELETE FROM SIM_ARQUIVOS");
    ctx.Competencia = QStringLiteral("062023");
    // June has no stored rows, so no file is made, but the register still gets its row with the
    // line count left empty instead of 0.
    Button11Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("XC202306.BAS")));
    EXPECT_EQ(registros(), (std::vector<RegistroArquivo>{{"107", "XC202306.BAS", "CONTAS EXTRA", "A", "2", "", "", ""}}));
}
