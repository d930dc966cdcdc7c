/*
 * Runs the two extra-budget revenue writers, TX403Click for receipts and AX404Click for their
 * cancellations, against a seeded database and checks what they leave behind: the .DCR text, the
 * staged rows, the findings and the register. A test seeds movements with movimento and exec, may
 * change ctx, runs one writer and then reads back through arquivo, achados, registros and conta.
 * Numbered receipts are counted from 101 in the findings, so a movement added before others shifts
 * the line numbers expected for them.
 */
#include "sim/blocks/receita/ReceitaExtraSim.h"

#include "sim/blocks/EscritoresSim.h"
#include "ReceitaSimFixtureTest.h"

#include <gtest/gtest.h>

namespace {

// The base constructor runs first, so unit 02/01, unit 03/01, person 10 and accounts 5 and 6
// already exist when these rows are added.
class ReceitaExtra : public ReceitaSimTeste {
protected:
    ReceitaExtra()
    {
        // A second unit of organ 02 in governo 1, needed to show that one receipt number may be
        // used again by another unit.
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDSIMINDIVIDUAL) "
             "VALUES ('02', '02', 'Fundo de Saude', 1)");
        // movimento ties its rows to sequence 1, and the files carry the account's code, 1101, not
        // that sequence.
        exec("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME, CEOGOVERNO) VALUES (1, 1101, 'ISS retido', 1)");
        // The two payers without a document take different paths: type 6 comes out as payroll
        // ("6", "Folha de Pagamento"), while type 1 without a CNPJ falls back to "7" with the
        // entity's own CNPJ.
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO) VALUES (11, 'Servidores', 6)");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO) VALUES (12, 'Sem CNPJ', 1)");
    }

    // Enters one movement of extra account 1. A null talao is stored as SQL NULL, not as empty
    // text, which is how tests make a movement without a receipt number. Person, payment,
    // liquidation and other links stay unset until a later UPDATE by MOECOD.
    void movimento(int cod, const char *data, const char *valor, const char *talao, const char *unidade = "01",
                   const char *orgao = "02", const char *historico = "Retencao de ISS sobre nota")
    {
        t.db().exec(QStringLiteral("INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEDATA, MOEVALOR, MOEHISTORICO, "
                                   "MOETALAORECEITA, MOEORGAO, MOEUNIDADE, MOECONTAEXTRA) "
                                   "VALUES (:C, :D, :V, :H, :T, :O, :U, 1)"),
                    {{"C", cod}, {"D", data}, {"V", valor}, {"H", historico},
                     {"T", talao ? QVariant(QString::fromLatin1(talao)) : QVariant()}, {"O", orgao},
                     {"U", unidade}});
    }

    // Case 6 with a document and its digit; a liquidation; no bank movement;
    // a payment on a bank of code 999; a receipt sent in March for 02/01 and
    // met again in May for 02/01 and for 02/02; no receipt number; another
    // governo's unit.
    void receitasDeMaio()
    {
        movimento(1, "2023-05-10", "1234.50", "501");
        exec("UPDATE MOVIMENTO_EXTRA SET MOEPESSOA = 10 WHERE MOECOD = 1");
        // Linked by the movement's own code in MBACODRECDESEXT. The value equals the receipt's, so
        // no difference is reported, and number '12' with digit '5' becomes document "125".
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECDESEXT, MBANUMDOCUMENTO, MBADIGITO, MBATIPDOCUMENTO, "
             "MBACONTADEBITO) VALUES (20, 1234.50, 1, '12', '5', '1', 5)");
        // The history "Curto" is replaced in the file by a standard sentence. There is no bank
        // movement either, yet the liquidation set next keeps this receipt out of the difference
        // findings.
        movimento(2, "2023-05-11", "50.00", "502", "01", "02", "Curto");
        exec("UPDATE MOVIMENTO_EXTRA SET MOEPESSOA = 11, MOELIQUIDACAO = 3 WHERE MOECOD = 2");
        // With neither a bank movement nor a liquidation, the bank side counts as 0,00 against
        // 80,00 and a finding is recorded, but the receipt is still sent.
        movimento(3, "2023-05-12", "80.00", "503");
        movimento(4, "2023-05-13", "10.00", "504");
        exec("UPDATE MOVIMENTO_EXTRA SET MOEPAGAMENTO = 900, MOEPESSOA = 12 WHERE MOECOD = 4");
        // Reached through payment 900, not the movement's code. Account 6 is on bank 999, so the
        // row carries bank "9999" with empty agency and account, and the receipt's number as the
        // document.
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBACONTACREDITO) VALUES (21, 10.00, 900, 6)");
        // Staged under governo 2 while the run is for governo 1: the receipt of 02/01 is still
        // refused in May, so the duplicate check must not filter by governo.
        exec("INSERT INTO SIM_TX403 (TX_COMPETENCIA, GOVERNO, TX_NUMERO_TALAO, TX_CODIGO_ORGAO, TX_CODIGO_UNIDADE, "
             "TX_VALOR) VALUES ('032023', 2, '401', '02', '01', 20)");
        movimento(5, "2023-05-14", "20.00", "401");
        movimento(6, "2023-05-15", "20.00", "401", "02");
        exec("UPDATE MOVIMENTO_EXTRA SET MOEMOVIMENTOEXTRA = 77 WHERE MOECOD = 6");
        // Found through MOEMOVIMENTOEXTRA 77 instead of code 6. Account 5 supplies the bank
        // fields, and since no document is given, the receipt's number "401" stands in with type
        // 2.
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECDESEXT, MBACONTACREDITO) VALUES (22, 20.00, 77, 5)");
        // A movement without a number is neither sent nor counted, so the next one, with code 8,
        // is reported as 107 and not 108.
        movimento(7, "2023-05-16", "1.00", nullptr);
        movimento(8, "2023-05-17", "3.00", "508", "01", "03");
    }
};

// Five of the eight movements appear: 5 repeats a staged key, 7 has no number and 8 is in governo
// 2. The bytes are compared exactly, including the CRLF after the last row. A change to the seeds,
// such as the agency's 321 with X giving "00321X", must be carried over here.
const QByteArray LinhasMaio =
    "\"403\",\"027\",202300,\"02\",\"01\",1101,\"501\",20230510,202305,1234.50,\"Retencao de ISS sobre nota\",\"2\","
    "\"12345678901\",\"Jose da Silva\",\"0001\",\"00321X\",\"0000123456\",\"125\",20230510,1\r\n"
    "\"403\",\"027\",202300,\"02\",\"01\",1101,\"502\",20230511,202305,50.00,\"Pela receita arecadada nesta data\","
    "\"6\",\"Folha de Pagamento\",\"Servidores\",\"9999\",\"\",\"\",\"502\",20230511,9\r\n"
    "\"403\",\"027\",202300,\"02\",\"01\",1101,\"503\",20230512,202305,80.00,\"Retencao de ISS sobre nota\",\"7\","
    "\"07111222000133\",\"Contribuinte Diversos\",\"9999\",\"\",\"\",\"503\",20230512,9\r\n"
    "\"403\",\"027\",202300,\"02\",\"01\",1101,\"504\",20230513,202305,10.00,\"Retencao de ISS sobre nota\",\"7\","
    "\"07111222000133\",\"Contribuinte Diversos\",\"9999\",\"\",\"\",\"504\",20230513,9\r\n"
    "\"403\",\"027\",202300,\"02\",\"02\",1101,\"401\",20230515,202305,20.00,\"Retencao de ISS sobre nota\",\"7\","
    "\"07111222000133\",\"Contribuinte Diversos\",\"0001\",\"00321X\",\"0000123456\",\"401\",20230515,2\r\n";

TEST_F(ReceitaExtra, TaloesDoMesUmaVezPorOrgaoEUnidade)
{
    receitasDeMaio();
    TX403Click(ctx, t.db());

    EXPECT_EQ(arquivo("TX202305.DCR"), LinhasMaio);
    // The register counts and totals the rows sent, not the movements read: 1234.50 + 50.00 +
    // 80.00 + 10.00 + 20.00 = 1394.50, kept as the text "1.394,50".
    EXPECT_EQ(registros(), (std::vector<Registro>{{"403", "TX202305.DCR",
                                                   QString::fromUtf8("TALÕES DE RECEITA EXTRA-ORÇAMENTÁRIA"), "X", "30",
                                                   "5", "1.394,50", "", "", "", "1"}}));
    // The refused duplicate uses up a line number too: 503 is the third receipt, hence 103, and
    // 401 of 02/01 the fifth, hence 105.
    EXPECT_EQ(achados(),
              (std::vector<Achado>{{"Erro", "403-Receita Extra", "Receita Extra", "",
                                    QString::fromUtf8("Lançamento financeiro (0,00) difere do valor do talão (80,00)"),
                                    "80,00", "503", 103},
                                   {"Erro", "403-Receita Extra", "Receita Extra", "",
                                    QString::fromUtf8("Talão de receita Extra duplicado"), "401", "401", 105}}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TX403 WHERE TX_COMPETENCIA = '052023' AND GOVERNO = 1"), 5);
    EXPECT_EQ(ctx.PassoSim, 1);
}

// The key is the number, organ and unit, whether the row holding it was
// staged in an earlier competence or by this writer a row before; numbers
// compare as the database compares them (trailing blanks aside).
TEST_F(ReceitaExtra, UmTalaoRepetidoNaMesmaUnidadePeloBancoOuPeloProprioEscritor)
{
    exec("INSERT INTO SIM_TX403 (TX_COMPETENCIA, GOVERNO, TX_NUMERO_TALAO, TX_CODIGO_ORGAO, TX_CODIGO_UNIDADE, "
         "TX_VALOR) VALUES ('032023', 1, '702', '02', '01', 20)");
    movimento(1, "2023-05-10", "10.00", "701");
    movimento(2, "2023-05-11", "10.00", "701");   // this writer's row before
    movimento(3, "2023-05-12", "10.00", "702 ");  // March's row
    movimento(4, "2023-05-13", "10.00", "703", "02");
    movimento(5, "2023-05-14", "10.00", "703");   // another unit
    // The stored number has the trailing blank this time and the later one has not, the reverse of
    // the 702 case, so the comparison is shown to work both ways.
    movimento(6, "2023-05-15", "10.00", "704 ");
    movimento(7, "2023-05-16", "10.00", "704");   // this writer's row, blanks aside
    TX403Click(ctx, t.db());

    std::vector<std::pair<QString, int>> duplicados;
    // These movements have no bank movement, so difference findings are recorded as well; keeping
    // just the duplicate text leaves them out of the comparison.
    for (const Achado &a : achados())
        if (a.erro == QString::fromUtf8("Talão de receita Extra duplicado"))
            duplicados.emplace_back(a.ocorrencia1, a.linha);
    EXPECT_EQ(duplicados, (std::vector<std::pair<QString, int>>{{"701", 102}, {"702 ", 103}, {"704", 107}}));
    // Seven movements less three duplicates leave 701, 703 twice and "704 ". March's 702 is
    // excluded by its competence.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TX403 WHERE TX_COMPETENCIA = '052023'"), 4);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TX403 WHERE TX_NUMERO_TALAO = '703'"), 2);
}

TEST_F(ReceitaExtra, SemDiferencaEm072017)
{
    // The same receipt without a bank movement is reported in May 2023 but not in this competence.
    // The date must lie in July 2017 for the receipt to be picked up and the file written.
    ctx.Competencia = QStringLiteral("072017");
    movimento(3, "2017-07-12", "80.00", "503");
    TX403Click(ctx, t.db());
    EXPECT_TRUE(achados().empty());
    EXPECT_TRUE(existe(QStringLiteral("TX201707.DCR")));
}

TEST_F(ReceitaExtra, JanelaAnteriorDeixaDeForaAUnidadeEnviadaAParteMasRegistraADiferenca)
{
    receitasDeMaio();
    ctx.PorGoverno = false;
    TX403Click(ctx, t.db());

    // With PorGoverno off, receipt 508 of 03/01 is still read and compared with the bank before
    // being dropped, so it leaves a finding but no staged row.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TX403 WHERE TX_NUMERO_TALAO = '508'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TX403 WHERE TX_COMPETENCIA = '052023' AND GOVERNO IS NULL"), 5);
    const auto a = achados();
    // The size is asserted first because a[2] is read below. The three findings are 503's
    // difference, 401's duplicate and 508's difference.
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[2].ocorrencia2, QStringLiteral("508"));
    EXPECT_EQ(a[2].linha, 107);
    EXPECT_EQ(registros().at(0).governo, QString());
}

TEST_F(ReceitaExtra, ChavesEstrangeirasPeloNome)
{
    ctx.PorGoverno = false;
    // A unit missing from the registry goes through the window and is refused by the database.
    movimento(1, "2023-05-10", "10.00", "601", "09", "09");
    exec("CREATE TABLE CONTAS_ENVIADAS (CODIGO INTEGER NOT NULL PRIMARY KEY)");
    // Account 1101 has to be listed, otherwise the first movement could be refused for its account
    // instead of its unit.
    exec("INSERT INTO CONTAS_ENVIADAS VALUES (1101)");
    exec("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME) VALUES (2, 2202, 'Sem envio')");
    // The constraint's name is part of the test: the finding's text depends on which key refused
    // the row. Account 2202 is absent from CONTAS_ENVIADAS, so movement 2 fails on this one.
    exec("ALTER TABLE SIM_TX403 ADD CONSTRAINT FK_SIM_TX403_2 FOREIGN KEY (TX_CODIGO_CONTA) REFERENCES CONTAS_ENVIADAS");
    movimento(2, "2023-05-11", "10.00", "602");
    exec("UPDATE MOVIMENTO_EXTRA SET MOECONTAEXTRA = 2 WHERE MOECOD = 2");
    // Bank movements of equal value keep difference findings out of the expected list.
    exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECDESEXT) VALUES (1, 10.00, 1)");
    exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECDESEXT) VALUES (2, 10.00, 2)");
    TX403Click(ctx, t.db());

    EXPECT_EQ(achados(),
              (std::vector<Achado>{{"Erro", "403-Receita Extra", QString::fromUtf8("Unidade Orçamentária"), "",
                                    QString::fromUtf8("Unidade Orçamentária não localizada na tabela de Receitas Extra"),
                                    "1101", "1101", 101},
                                   {"Erro", "403-Receita Extra", "Receita Extra", "",
                                    QString::fromUtf8("Codificação não localizada na tabela de Receitas Extra"), "2202",
                                    "2202", 102}}));
    // Both rows were refused, and with nothing staged no file is registered.
    EXPECT_TRUE(registros().empty());
}

// Of an extra-budget movement's bank movements the one of lowest key is
// compared and gives the document, whatever the order they were entered in.
TEST_F(ReceitaExtra, OPrimeiroLancamentoPelaChave)
{
    movimento(1, "2023-05-10", "10.00", "601");
    exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECDESEXT, MBANUMDOCUMENTO) VALUES (9, 10.00, 1, '999')");
    // Key 3 is entered after key 9 but wins. Its 7.00 differs from the receipt's 10.00, whereas
    // picking key 9 would give no finding and document 999.
    exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECDESEXT, MBANUMDOCUMENTO) VALUES (3, 7.00, 1, '333')");
    TX403Click(ctx, t.db());

    const auto a = achados();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].erro, QString::fromUtf8("Lançamento financeiro (7,00) difere do valor do talão (10,00)"));
    EXPECT_EQ(valoresSql("SELECT TX_NUM_DOC_CREDITO FROM SIM_TX403"), QStringList{QStringLiteral("333")});
}

// The month's receipts' payment and remains-to-pay movements are read once,
// here or meanwhile on the run's side connection: a payment's movement of
// lowest key, none for a payment without one, the same rows and file.
TEST_F(ReceitaExtra, OsMovimentosDosPagamentosDoMesLidosDeUmaVez)
{
    movimento(1, "2023-05-10", "10.00", "601");
    movimento(2, "2023-05-11", "10.00", "602");
    movimento(3, "2023-05-12", "10.00", "603");
    exec("UPDATE MOVIMENTO_EXTRA SET MOEPAGAMENTO = 900 WHERE MOECOD = 1");
    exec("UPDATE MOVIMENTO_EXTRA SET MOEPAGAMENTO = 901 WHERE MOECOD = 2");
    exec("UPDATE MOVIMENTO_EXTRA SET MOERPPAGAMENTO = 950 WHERE MOECOD = 3");
    exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBACONTACREDITO) VALUES (31, 10.00, 900, 6)");
    // Of payment 900's two movements, key 30 on account 5 must win over key 31 on account 6, so
    // receipt 601 shows bank 0001 and not 9999.
    exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBACONTACREDITO) VALUES (30, 10.00, 900, 5)");
    exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBARPPAGAMENTO, MBACONTACREDITO) VALUES (40, 10.00, 950, 5)");
    // The predicate picks out the statements that join the payments to their bank movements. Two
    // are counted when the reading is done here, none when it is done aside.
    const auto r = aquiEAParte([](const QString &sql) { return sql.contains(QLatin1String("LEFT JOIN MOV_BANCO B")); },
                               [&] {
                                   TX403Click(ctx, t.db());
                                   QStringList l = valoresSql(
                                       "SELECT TX_NUMERO_TALAO || '|' || TX_NUM_BANCO || '|' || TX_TIPO_DOC_CREDITO "
                                       "FROM SIM_TX403 ORDER BY TX_NUMERO_TALAO");
                                   // The file goes in as the last element, so comparing aParte
                                   // with aqui covers its text as well as the rows.
                                   l << QString::fromLatin1(arquivo("TX202305.DCR"));
                                   // The staged rows must go before the next pass; left in place,
                                   // they would make the same three receipts duplicates.
                                   desfazGeracao("DELETE FROM SIM_TX403");
                                   return l;
                               });
    EXPECT_EQ(r.lidasAqui, 2);
    // Payment 901 has no bank movement, so 602 falls back to 9999 and type 9, while 603 reaches
    // account 5 through MOERPPAGAMENTO.
    EXPECT_EQ(r.aqui.mid(0, 3), (QStringList{QStringLiteral("601|0001|2"), QStringLiteral("602|9999|9"),
                                             QStringLiteral("603|0001|2")}));
    EXPECT_EQ(r.aParte, r.aqui);
    EXPECT_EQ(r.lidasAParte, 0);
}

// Adds nothing to the seeds; it gives the cancellation tests a suite name of their own.
class AnulacaoExtra : public ReceitaExtra {};

TEST_F(AnulacaoExtra, AnulacaoDeMaioDeTalaoDeMarcoTotalEUmaSoPorMovimento)
{
    movimento(30, "2023-03-08", "75.00", "301");
    movimento(31, "2023-03-09", "5.00", nullptr);
    movimento(32, "2023-03-10", "7.00", "302", "01", "03");
    // The row sent carries type "T" and the receipt's full 75.00, not the 10.00 entered here. The
    // "!" is also dropped from the justification.
    exec("INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA, MEADATA, MEAVALOR, MEAJUSTIFICATIVA) "
         "VALUES (1, 30, '2023-05-09', 10.00, 'Anulacao do talao 301!')");
    // A second cancellation of the same receipt is refused by the unique key, so one row is sent
    // and the other becomes finding 102.
    exec("INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA, MEADATA, MEAJUSTIFICATIVA) "
         "VALUES (2, 30, '2023-05-20', 'Outra')");
    // Movement 31 has no receipt number and movement 32 belongs to governo 2, so neither
    // cancellation produces a row or a finding.
    exec("INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA, MEADATA) VALUES (3, 31, '2023-05-09')");
    exec("INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA, MEADATA) VALUES (4, 32, '2023-05-09')");
    AX404Click(ctx, t.db());

    EXPECT_EQ(arquivo("AX202305.DCR"),
              QByteArray("\"404\",\"027\",202300,\"02\",\"01\",1101,\"301\",20230308,20230509,202305,\"T\",75.00,"
                         "\"Anulacao do talao 301\"\r\n"));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"404", "AX202305.DCR",
                                                   QString::fromUtf8("ANULAÇÃO TALÕES DE RECEITA EXTRA-ORÇAMENTÁRIA"),
                                                   "B", "23", "1", "", "", "", "", "1"}}));
    const auto a = achados();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].tipo, QStringLiteral("Erro"));
    EXPECT_EQ(a[0].tabela, QStringLiteral("404-A Receita Extra"));
    // The finding is matched on the constraint's name alone, not on its whole text.
    EXPECT_TRUE(a[0].erro.contains(QLatin1String("UK_SIM_AX404"))) << a[0].erro.toStdString();
    EXPECT_EQ(a[0].ocorrencia1, QStringLiteral("1101"));
    EXPECT_EQ(a[0].ocorrencia2, QStringLiteral("301"));
    EXPECT_EQ(a[0].linha, 102);
}

TEST_F(AnulacaoExtra, JanelaAnteriorSemAUnidadeEnviadaAParte)
{
    ctx.PorGoverno = false;
    movimento(32, "2023-03-10", "7.00", "302", "01", "03");
    exec("INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA, MEADATA) VALUES (4, 32, '2023-05-09')");
    AX404Click(ctx, t.db());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_AX404"), 0);
    EXPECT_TRUE(achados().empty());
    EXPECT_TRUE(registros().empty());
    // The step advances even when the writer finds nothing to send.
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST_F(AnulacaoExtra, ChavesEstrangeirasPeloNome)
{
    exec("CREATE TABLE TALOES_EXTRA (TALAO VARCHAR(20) NOT NULL PRIMARY KEY)");
    exec("CREATE TABLE CONTAS_ENVIADAS (CODIGO INTEGER NOT NULL PRIMARY KEY)");
    exec("INSERT INTO TALOES_EXTRA VALUES ('301')");
    exec("INSERT INTO CONTAS_ENVIADAS VALUES (1101)");
    exec("ALTER TABLE SIM_AX404 ADD CONSTRAINT FK_SIM_AX404_1 FOREIGN KEY (AX_NUMERO_TALAO_ANULADO) REFERENCES TALOES_EXTRA");
    exec("ALTER TABLE SIM_AX404 ADD CONSTRAINT FK_SIM_AX404_2 FOREIGN KEY (AX_CODIGO_CONTA) REFERENCES CONTAS_ENVIADAS");
    exec("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME) VALUES (2, 2202, 'Sem envio')");
    // Receipt 309 is missing from TALOES_EXTRA and fails on the first key. Movement 31 uses the
    // listed 301, so it gets past that key and fails on account 2202.
    movimento(30, "2023-03-08", "75.00", "309");
    movimento(31, "2023-03-08", "75.00", "301");
    exec("UPDATE MOVIMENTO_EXTRA SET MOECONTAEXTRA = 2 WHERE MOECOD = 31");
    exec("INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA, MEADATA) VALUES (1, 30, '2023-05-09')");
    exec("INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA, MEADATA) VALUES (2, 31, '2023-05-09')");
    AX404Click(ctx, t.db());

    // For these refusals the second occurrence is the movement's code, 30 or 31, unlike the unique
    // key's finding, which gives the receipt number there.
    EXPECT_EQ(achados(),
              (std::vector<Achado>{{"Erro", "404-A Receita Extra", "Receita Extra", "",
                                    QString::fromUtf8("Talão Auulado não localizada na tabela de Receitas Extra"), "309",
                                    "30", 101},
                                   {"Erro", "404-A Receita Extra", "Receita Extra", "",
                                    QString::fromUtf8("Codificação não localizada na tabela de Receitas Extra"), "2202",
                                    "31", 102}}));
}

// A plain TEST, since looking up the writers needs no database. A writer missing from the registry
// makes procura return null, and the failure prints its name.
TEST(EscritoresReceitaExtra, RegistradosPeloNomeDoBotao)
{
    for (const char *nome : {"TX403", "AX404"})
        EXPECT_NE(EscritoresSim().procura(QString::fromLatin1(nome)), nullptr) << nome;
}

} // namespace
