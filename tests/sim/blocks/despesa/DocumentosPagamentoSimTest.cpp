// Payment documents (605) and payroll payment notes (613), both windows.
#include "sim/blocks/despesa/DocumentosPagamentoSim.h"

#include "platform/Database.h"
#include "DocumentosDespesaTeste.h"
#include "TestSupport.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// A null pointer becomes an empty QVariant, which lets a test tell a column left without a value
// from one holding an empty text.
QVariant textoOuNulo(const char *t)
{
    return t ? QVariant(QString::fromLatin1(t)) : QVariant();
}

// The constructor lays down units, accounts and one staged commitment. A test then opens its
// window with janela, adds commitments, payments and movements, and runs the writers. Set ano
// before using the insert helpers with short dates, because dia completes those dates from it.
class DocumentosPagamento : public DocumentoDespesaTeste {
protected:
    DocumentosPagamento()
    {
        // The three units differ in UNDSIMINDIVIDUAL: 1 for 0201, 2 for 0202 and no value for
        // 0401. The expectations depend on it: payments of 0201 appear in both windows, those of
        // 0401 in the older one alone and those of 0202 in neither.
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('02', '01', 1)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('02', '02', 2)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('04', '01')");
        // Number 123 and digit 4 appear in the cheque rows as the agency "001234"; account 1
        // below, 5678 with digit X, appears as "000005678X".
        exec("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'CENTRO', 123, '4', 1)");
        // Account 1 is restricted ("Vinculada", type 2), account 2 a current one.
        exec("INSERT INTO CONTA (CONCOD, CONTIPO, CONAGENCIA, CONNUMERO, CONDV) VALUES (1, 2, 1, '5678', 'X')");
        exec("INSERT INTO CONTA (CONCOD, CONTIPO, CONAGENCIA, CONNUMERO, CONDV) VALUES (2, 1, 1, '9999', '1')");
        // Dated the 9th, while maio dates commitment 0001 the 10th. The day between them shows
        // where a file's commitment date came from: 20230209 is this row, 20180210 in the older
        // window's test is EMPENHO.
        exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_DATA_EMPENHO, GOVERNO) VALUES ('0001', 20230209, 1)");
    }

    // A date: "-MM-DD" of the fixture's year, "<MM-DD" of the year before.
    QVariant dia(const char *data) const
    {
        // No date gives an empty QVariant, as for payments without payroll data.
        if (!data)
            return {};
        // With ano at 2023, "-05-10" becomes 2023-05-10 and "<05-01" becomes 2022-05-01. A full
        // date such as "2023-02-10" starts with neither mark and passes unchanged.
        QString iso = QString::fromLatin1(data);
        if (iso.startsWith(u'-'))
            iso.prepend(QString::number(ano));
        else if (iso.startsWith(u'<'))
            iso = QString::number(ano - 1) + u'-' + iso.mid(1);
        // A text that is no ISO date yields an invalid QDate rather than an error, so a typing
        // slip in a test row is not reported here.
        return QDate::fromString(iso, Qt::ISODate);
    }

    // The unit is given as one text, cut after two characters: "0201" is organ 02, unit 01.
    void empenho(int cod, const char *numero, const char *unidade, const char *data)
    {
        t.db().exec(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR) "
                                   "VALUES (:C, :N, :O, :U, :D, 10000)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("N"), QString::fromLatin1(numero)},
                     {QStringLiteral("O"), QString::fromLatin1(unidade).left(2)},
                     {QStringLiteral("U"), QString::fromLatin1(unidade).mid(2)},
                     {QStringLiteral("D"), dia(data)}});
    }
    // The last three arguments make a payment a payroll payment; left out, they are stored without
    // a value. The amount travels as text and is cast in the statement, so it never passes through
    // a binary floating-point number.
    void pagamento(int cod, int empenho, const char *sub, const char *doc, const char *data, const char *valor,
                   const char *competenciaFolha = nullptr, const char *tipoFolha = nullptr,
                   const char *emissaoFolha = nullptr)
    {
        t.db().exec(QStringLiteral("INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGSUBEMPENHO, PAGDOC, PAGDATA, PAGVALOR, "
                                   "PAGFOLHACOMP, PAGFOLHATIPO, PAGFOLHAEMI) "
                                   "VALUES (:C, :E, :S, :N, :D, CAST(:V AS NUMERIC(18,4)), :FC, :FT, :FE)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("E"), empenho},
                     {QStringLiteral("S"), QString::fromLatin1(sub)},
                     {QStringLiteral("N"), QString::fromLatin1(doc)},
                     {QStringLiteral("D"), dia(data)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)},
                     {QStringLiteral("FC"), dia(competenciaFolha)},
                     {QStringLiteral("FT"), textoOuNulo(tipoFolha)},
                     {QStringLiteral("FE"), dia(emissaoFolha)}});
    }
    // The key passed as cod matters: the cheque comes from the lowest eligible MBACOD of the
    // payment, whatever the order of insertion.
    void movimento(int cod, int pagamento, int conta, const char *documento, const char *digito, const char *tipo,
                   const char *data, const char *valor)
    {
        t.db().exec(QStringLiteral("INSERT INTO MOV_BANCO (MBACOD, MBAPAGAMENTO, MBACONTACREDITO, MBANUMDOCUMENTO, "
                                   "MBADIGITO, MBATIPDOCUMENTO, MBADATALANCA, MBAVALOR) "
                                   "VALUES (:C, :P, :CT, :N, :DG, :T, :D, CAST(:V AS NUMERIC(18,2)))"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("P"), pagamento},
                     {QStringLiteral("CT"), conta},
                     {QStringLiteral("N"), textoOuNulo(documento)},
                     {QStringLiteral("DG"), textoOuNulo(digito)},
                     {QStringLiteral("T"), textoOuNulo(tipo)},
                     {QStringLiteral("D"), dia(data)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)}});
    }

    // Payments of May of the given year: cheques, other documents, payrolls
    // of April of the year and of May of the year before, payments that are
    // no payroll or give no document, and one of each other unit.
    void maio(int anoPagamentos)
    {
        // Must come before the inserts below, whose short dates are completed from this year.
        ano = anoPagamentos;
        empenho(1, "0001", "0201", "-02-10");
        empenho(2, "0002", "0202", "-02-11");
        empenho(3, "0003", "0401", "-02-12");
        pagamento(1, 1, "001", "NP01", "-05-10", "300");
        // The movement's 250 differs from the payment's 300, and the file shows 250.00, so the
        // cheque's amount is the movement's. The blank after digit 4 is kept in the staged "001234
        // " and gone from the file's "001234".
        movimento(10, 1, 1, "123", "4 ", "1", "-05-10", "250");
        movimento(11, 1, 1, "999", "9", "1", "-05-10", "50");      // the second movement is not read
        pagamento(2, 1, "002", "NP02", "-05-11", "0");
        // Document type 3 with no digit: the number is padded to ten places, "0000098765", and
        // staged as type 2. Type 1 numbers are padded to seven, so 7 with digit 1 becomes
        // "0000071". The zero amount keeps this cheque in the per-government window and drops it
        // in the older one.
        movimento(12, 2, 1, "98765", nullptr, "3", "-05-11", "0");
        // April's payroll paid in May: both writers stage it under reference month 04, so it stays
        // out of both May files.
        pagamento(3, 1, "003", "NP03", "-05-12", "500", "-04-01", "01", "-04-28");
        movimento(13, 3, 1, "7", "1", "1", "-05-12", "500");
        pagamento(4, 1, "004", "NP04", "-05-13", "40");
        movimento(14, 4, 2, "5", "5", "1", "-05-13", "40");        // a current account: no document
        pagamento(5, 1, "005", "NP05", "-05-14", "30");            // no bank movement
        // The payment of unit 0202: complete in itself, with a payroll and a cheque of the
        // restricted account, yet expected in neither window.
        pagamento(6, 2, "001", "NP06", "-05-15", "60", "-05-01", "01", "-05-30");
        movimento(15, 6, 1, "8", "8", "1", "-05-15", "60");
        // The payroll of May of the year before separates the two writers: in 2023 the cheque is
        // staged under 202205 and left out of its file, while the payroll note is staged under
        // 202305 and written.
        pagamento(7, 1, "007", "NP07", "-05-16", "700", "<05-01", "02", "<05-30");
        movimento(16, 7, 1, "33", "3", "2", "-05-16", "700");
        // The payment of unit 0401, which appears in the older window alone, in both files.
        pagamento(8, 3, "001", "NP08", "-05-17", "80", "-05-01", "01", "-05-30");
        movimento(17, 8, 1, "44", "4", "1", "-05-17", "80");
        // Payroll type XX, no type, no payroll competence: no payroll payments.
        pagamento(9, 1, "009", "NP09", "-05-18", "9", "-05-01", "XX", "-05-30");
        pagamento(10, 1, "010", "NP10", "-05-19", "10", "-05-01", nullptr, "-05-30");
        pagamento(11, 1, "011", "NP11", "-05-20", "11", nullptr, "01", "-05-30");
        // Dated June, so outside the May competence although its payroll data are complete. It has
        // no movement either, so the payroll table is where it would show up by mistake.
        pagamento(12, 1, "012", "NP12", "-06-01", "12", "-06-01", "01", "-06-30");
    }

    // Read by dia alone; the tests that use short dates set it first, through maio or directly.
    int ano = 2023;
};

// Payments 1 and 2 reach the file, 3 and 7 are staged with other reference months, and 4 and 5
// give no cheque.
TEST_F(DocumentosPagamento, PerGovernoChequesComeFromTheFirstMovementOfARestrictedAccount)
{
    janela(true, "052023");
    maio(2023);
    CP605Click(ctx, t.db());
    // The first "001234" of the first row is the agency and the second the cheque number; they are
    // equal by the choice of test data. The closing 1 and 2 are the staged CP_TIPO, not a line
    // count.
    EXPECT_EQ(arquivoDcd("CP"),
              QByteArray("\"605\",\"027\",202300,\"02\",\"01\",20230209,\"0001\",\"001\",\"NP01\",\"0001\",\"001234\","
                         "\"000005678X\",\"001234\",202305,20230510,250.00,1\r\n"
                         "\"605\",\"027\",202300,\"02\",\"01\",20230209,\"0001\",\"002\",\"NP02\",\"0001\",\"001234\","
                         "\"000005678X\",\"0000098765\",202305,20230511,0.00,2\r\n"));
    // Two lines and no sum: the cheque register leaves SOMATORIO empty, unlike the payroll one.
    EXPECT_EQ(registros(), (std::vector<Registro>{{"605", "CP202305.DCD", "CHEQUES DAS NOTAS DE PAGAMNETO", "D", "122",
                                                   "2", "", "", "", "", "1"}}));
    // Payrolls keep their own month as reference; the number is staged as built.
    EXPECT_EQ(valoresSql("SELECT CP_CODIGO_PAGAMENTO || '|' || CP_DATA_REFERENCIA || '|' || CP_CHEQUE || '|' || "
                         "CP_TIPO || '|' || CP_COMPETENCIA || '|' || GOVERNO FROM SIM_CP605 ORDER BY CP_CODIGO_PAGAMENTO"),
              (QStringList{"1|202305|001234 |1|052023|1", "2|202305|0000098765|2|052023|1",
                           "3|202304|0000071|1|052023|1", "7|202205|0000000333|2|052023|1"}));
    EXPECT_TRUE(achados().empty());
    // One writer run moves the step on by one, and the test of the empty month expects 2 after
    // both.
    EXPECT_EQ(ctx.PassoSim, 1);
}

// Payments 3 and 7 are staged, but the file holds 7 alone, so the register's sum is 700,00 and not
// 1200,00.
TEST_F(DocumentosPagamento, PerGovernoPayrollNotesAreFiledByTheirReferenceMonth)
{
    janela(true, "052023");
    maio(2023);
    PF613Click(ctx, t.db());
    EXPECT_EQ(arquivoDcd("PF"),
              QByteArray("\"613\",\"027\",202300,\"02\",\"01\",20230209,\"0001\",\"007\",\"NP07\",202205,\"02\","
                         "20220530,202305,700.00\r\n"));
    // The sum of the rows the file holds.
    EXPECT_EQ(registros(), (std::vector<Registro>{{"613", "PF202305.DCD", "PAGAMENTO DE FOLHAS", "D", "300", "1",
                                                   "700,00", "", "", "", "1"}}));
    // Payment 7 shows the two months apart: the payroll's own competence stays 202205 while the
    // reference is 202305.
    EXPECT_EQ(valoresSql("SELECT PF_CODIGO_PAGAMENTO || '|' || PF_DATA_COMPET_FOLHA || '|' || PF_DATA_REFERNECIA || "
                         "'|' || PF_TIPO_DOCUMENTO || PF_CODIGO_MUNICIPIO || '|' || PF_COMPETENCIA || '|' || GOVERNO "
                         "FROM SIM_PF613 ORDER BY PF_CODIGO_PAGAMENTO"),
              (QStringList{"3|202304|202304|613027|052023|1", "7|202205|202305|613027|052023|1"}));
}

TEST_F(DocumentosPagamento, OlderWindowLeavesOutUnitsSentOnTheirOwnAndChequesOfNoAmount)
{
    janela(false, "052018");
    maio(2018);
    // Without the staged commitment, whose date is of 2023, the files are expected to carry
    // EMPENHO's own dates, such as 20180210.
    exec("DELETE FROM SIM_NE601");
    CP605Click(ctx, t.db());
    PF613Click(ctx, t.db());
    // Payroll 04/2018 paid in May: 201804 in both tables, in neither file;
    // payroll 05/2017: CP 201705, PF 201805.
    EXPECT_EQ(valoresSql("SELECT CP_CODIGO_PAGAMENTO || '|' || CP_DATA_REFERENCIA || '|' || COALESCE(CAST(GOVERNO AS VARCHAR(4)), '-') "
                         "FROM SIM_CP605 ORDER BY CP_CODIGO_PAGAMENTO"),
              (QStringList{"1|201805|-", "3|201804|-", "7|201705|-", "8|201805|-"}));
    // Payment 6 is missing for its unit; 9 to 11 are missing because their payroll data are
    // incomplete or of type XX.
    EXPECT_EQ(valoresSql("SELECT PF_CODIGO_PAGAMENTO || '|' || PF_DATA_REFERNECIA FROM SIM_PF613 "
                         "ORDER BY PF_CODIGO_PAGAMENTO"),
              (QStringList{"3|201804", "7|201805", "8|201805"}));
    // Both rows end in 1, as both are type 1 cheques. Number 44 with digit 4 gives "0000444".
    EXPECT_EQ(arquivoDcd("CP"),
              QByteArray("\"605\",\"027\",201800,\"02\",\"01\",20180210,\"0001\",\"001\",\"NP01\",\"0001\",\"001234\","
                         "\"000005678X\",\"001234\",201805,20180510,250.00,1\r\n"
                         "\"605\",\"027\",201800,\"04\",\"01\",20180212,\"0003\",\"001\",\"NP08\",\"0001\",\"001234\","
                         "\"000005678X\",\"0000444\",201805,20180517,80.00,1\r\n"));
    EXPECT_EQ(arquivoDcd("PF"),
              QByteArray("\"613\",\"027\",201800,\"02\",\"01\",20180210,\"0001\",\"007\",\"NP07\",201705,\"02\","
                         "20170530,201805,700.00\r\n"
                         "\"613\",\"027\",201800,\"04\",\"01\",20180212,\"0003\",\"001\",\"NP08\",201805,\"01\","
                         "20180530,201805,80.00\r\n"));
    // The payroll sum is 700 + 80 = 780,00, written with a decimal comma in the register and with
    // a point in the file. GOVERNO stays without a value in this window.
    EXPECT_EQ(registros(),
              (std::vector<Registro>{
                  {"605", "CP201805.DCD", "CHEQUES DAS NOTAS DE PAGAMNETO", "D", "122", "2", "", "", "", "", ""},
                  {"613", "PF201805.DCD", "PAGAMENTO DE FOLHAS", "D", "300", "2", "780,00", "", "", "", ""}}));
}

// The cheque is the payment's first movement by key among those whose account
// and agency are registered: movements without an account, of an account the
// registry lacks or of an account without a registered agency are passed
// over; a first one of a current account, or (older window) of no amount,
// gives no cheque although a later one would.
TEST_F(DocumentosPagamento, TheChequeIsTheFirstMovementWithARegisteredAccountAndAgency)
{
    // Agency 9 is not registered, so this restricted account exists but cannot give a cheque.
    exec("INSERT INTO CONTA (CONCOD, CONTIPO, CONAGENCIA, CONNUMERO, CONDV) VALUES (3, 2, 9, '1111', '1')");
    for (const bool porGoverno : {true, false}) {
        // Both windows run in one database, so the first round's rows, staged cheques included,
        // must go before the same keys are inserted again.
        exec("DELETE FROM MOV_BANCO");
        exec("DELETE FROM PAGAMENTO");
        exec("DELETE FROM EMPENHO");
        exec("DELETE FROM SIM_CP605");
        ano = porGoverno ? 2023 : 2022;
        janela(porGoverno, porGoverno ? "052023" : "052022");
        empenho(1, "0001", "0201", "-02-10");
        pagamento(1, 1, "001", "NP01", "-05-10", "300");
        // The lowest key of payment 1, with no account at all; 20 names an account that does not
        // exist and 21 the one without an agency.
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAPAGAMENTO, MBAVALOR) VALUES (19, 1, 5)");
        movimento(20, 1, 99, "1", "1", "1", "-05-10", "300");
        movimento(21, 1, 3, "2", "2", "1", "-05-10", "300");
        // Key 23 is inserted before 22 on purpose: the expected "0000033" is the number and digit
        // of 22, so key order decides, not insertion order.
        movimento(23, 1, 1, "4", "4", "1", "-05-10", "300");
        movimento(22, 1, 1, "3", "3", "1", "-05-10", "300");
        pagamento(2, 1, "002", "NP02", "-05-11", "40");
        movimento(25, 2, 1, "6", "6", "1", "-05-11", "40");
        // Key 24 is the first movement of payment 2 and belongs to a current account, so the
        // payment gives no cheque even though 25 would qualify.
        movimento(24, 2, 2, "5", "5", "1", "-05-11", "40");
        pagamento(3, 1, "003", "NP03", "-05-12", "50");
        // The first movement has no amount: per government it gives "0000077" with 0.00, in the
        // older window nothing, and 27 does not step in for it.
        movimento(26, 3, 1, "7", "7", "1", "-05-12", "0");
        movimento(27, 3, 1, "8", "8", "1", "-05-12", "50");
        CP605Click(ctx, t.db());
        EXPECT_EQ(valoresSql("SELECT CP_CODIGO_PAGAMENTO || '|' || CP_CHEQUE || '|' || CP_VALOR_NOTA FROM SIM_CP605 "
                             "ORDER BY CP_CODIGO_PAGAMENTO"),
                  porGoverno ? (QStringList{"1|0000033|300.00", "3|0000077|0.00"}) : (QStringList{"1|0000033|300.00"}))
            << porGoverno;
    }
}

// With no payments there is neither a file nor a register row, yet both writers still advance the
// step.
TEST_F(DocumentosPagamento, AMonthWithoutPaymentsWritesNeitherFile)
{
    janela(true, "052023");
    CP605Click(ctx, t.db());
    PF613Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("CP202305.DCD")));
    EXPECT_FALSE(existe(QStringLiteral("PF202305.DCD")));
    EXPECT_TRUE(registros().empty());
    EXPECT_EQ(ctx.PassoSim, 2);
}

// Refusals of both kinds by the database's words: a foreign key (a test
// constraint), the key (a rerun), anything else (a check); LINHA 100.
struct CasoRecusa {
    // The constraint clause that is added to the staging table before the single run.
    const char *restricao;   // nullptr: the rerun
    bool cheques;
    // A null tabela means that no finding is expected, and a null erro that the database's own
    // message is, recognised by the constraint's name.
    const char *ocorrencia3, *tabela, *relacao, *erro, *ocorrencia1, *ocorrencia2;
};

class RecusasDocumentosPagamento : public DocumentosPagamento, public testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusasDocumentosPagamento, AreReportedByTheKindOfRefusal)
{
    const CasoRecusa &c = GetParam();
    janela(true, "052023");
    // One payment of unit 0201 with a payroll of the month and a cheque serves both writers, so a
    // run has a single row to be refused. Full dates make the rows independent of ano.
    empenho(1, "0001", "0201", "2023-02-10");
    pagamento(1, 1, "001", "NP01", "2023-05-10", "300", "2023-05-01", "01", "2023-05-30");
    movimento(10, 1, 1, "123", "4", "1", "2023-05-10", "300");
    const auto gera = [&] { c.cheques ? CP605Click(ctx, t.db()) : PF613Click(ctx, t.db()); };
    const char *tabela = c.cheques ? "SIM_CP605" : "SIM_PF613";
    if (c.restricao) {
        // The table stays empty, so any commitment number breaks the foreign key of the cases that
        // refer to it.
        exec("CREATE TABLE TESTE_EMPENHOS (N VARCHAR(10) NOT NULL PRIMARY KEY)");
        t.db().exec(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT TESTE_RECUSA %2")
                        .arg(QLatin1String(tabela), QLatin1String(c.restricao)));
    } else {
        // The first run fills the staging table without a finding; the second, below, then meets
        // the keys already there.
        gera();
    }
    gera();
    const auto a = achados();
    // Rerunning the payroll writer logs nothing, whereas rerunning the cheque writer logs an
    // "Aviso".
    if (!c.tabela) {
        EXPECT_TRUE(a.empty());
        return;
    }
    // Stops the test here on any other count, since the checks below read the first element.
    ASSERT_EQ(a.size(), 1u);
    // The expected texts hold accented letters, as in "não", so they are decoded as UTF-8 and not
    // as Latin-1.
    EXPECT_EQ(a[0].ocorrencia3, QString::fromUtf8(c.ocorrencia3));
    EXPECT_EQ(a[0].tabela, QString::fromUtf8(c.tabela));
    EXPECT_EQ(a[0].relacao, QString::fromUtf8(c.relacao));
    if (c.erro)
        EXPECT_EQ(a[0].erro, QString::fromUtf8(c.erro));
    else
        EXPECT_TRUE(a[0].erro.contains(QStringLiteral("TESTE_RECUSA"))) << a[0].erro.toStdString();
    EXPECT_EQ(a[0].ocorrencia1, QString::fromUtf8(c.ocorrencia1));
    EXPECT_EQ(a[0].ocorrencia2, QString::fromUtf8(c.ocorrencia2));
    EXPECT_EQ(a[0].linha, 100);
}

// Three cases for each writer: foreign key, rerun and check. The checks ask for more than 1000 and
// the payment is of 300, so they refuse the row.
INSTANTIATE_TEST_SUITE_P(
    Casos, RecusasDocumentosPagamento,
    testing::Values(
        CasoRecusa{"FOREIGN KEY (CP_EMPENHO) REFERENCES TESTE_EMPENHOS (N)", true, "Erro", "605-Cheques",
                   "Notas de Pagamento", "Registro não localizado na Tabela Pagamentos", "Doc. Caixa - NP01",
                   "Empenho - 0001"},
        CasoRecusa{nullptr, true, "Aviso", "605-Cheques", "Cheques", "Registro já Existe no Banco", "NP01", "NP01"},
        CasoRecusa{"CHECK (CP_VALOR_NOTA > 1000)", true, "Erro", "605-Cheques", "Notas de Pagamento", nullptr,
                   "Doc. Caixa - NP01", "Empenho - 0001"},
        CasoRecusa{"FOREIGN KEY (PF_EMPENHO) REFERENCES TESTE_EMPENHOS (N)", false, "Erro",
                   "613-Pagamento de Fol", "Empenhos", "Registro não localizado na Tabela de Empenhos", "NP01", "0001"},
        CasoRecusa{nullptr, false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        CasoRecusa{"CHECK (PF_VALOR_FOLHA > 1000)", false, "Erro", "613-Pagamento de Fol", "Empenhos", nullptr, "NP01",
                   "0001"}));

} // namespace
