// Invoices (602) and invoice items (603), both windows and the layout before 2015.
#include "sim/blocks/despesa/NotasFiscaisSim.h"

#include "platform/Database.h"
#include "DocumentosDespesaTeste.h"
#include "TestSupport.h"

#include <QDate>
#include <gtest/gtest.h>

using testing_support::readAll;

namespace {

// Runs the invoice and invoice-item generators, NF2015Click and IF2015Click, against a seeded
// database and checks what they leave behind: staged rows, the DCD file, the register entry and
// the findings. The constructor loads units, creditors and catalogue items; a test then picks the
// window with janela, adds commitments, liquidations and items in that order, and calls a
// generator. janela(true, ...) stands for the per-governo window, where results carry governo 1;
// janela(false, ...) covers the older layouts, told apart by competence. Tests at the end check
// DecimalPlanoSim, the decimal formatter, without a database.
class NotasFiscais : public DocumentoDespesaTeste {
protected:
    NotasFiscais()
    {
        // Unit 0201 has UNDSIMINDIVIDUAL 1 and unit 0202 has 2. Tests of the unit filter rest on
        // this difference: the per-governo runs keep 0201 and leave 0202 out, as does the 2016
        // items run, while the 2014 runs send 0202.
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('02', '01', 1)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('02', '02', 2)");
        // The registrations are stored with punctuation and as different lengths on purpose: the
        // expected lines show 06.123.456-7 as 061234567, and the municipal 12 as 000000012 in the
        // 2014 layout.
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ, PESCGF, PESUF, PESINSCMUNICIPAL) "
             "VALUES (1, 'EMPRESA', 1, '11222333000144', '06.123.456-7', 'pi', '12')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF, PESCGF, PESUF, PESINSCMUNICIPAL) "
             "VALUES (2, 'PESSOA', 2, '12345678901', '999', 'ce', '12.345')");
        exec("INSERT INTO UNIDADE_MEDIDA (UNMCOD, UNMNOME) VALUES (1, 'SACO')");
        // Twelve characters, two more than the file takes: the expected item lines show METRO
        // CUBI.
        exec("INSERT INTO UNIDADE_MEDIDA (UNMCOD, UNMNOME) VALUES (2, 'METRO CUBICO')");
        exec("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA, ITDNCM) VALUES (1, 'CIMENTO', 1, '2523')");
        // The quotes inside the name must vanish from the output, where they would end the quoted
        // field early: the file shows AREIA LAVADA FINA.
        exec("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA, ITDNCM) "
             "VALUES (2, 'AREIA LAVADA \"FINA\"', 2, '2505')");
        // An item whose unit of measure is missing is not read.
        exec("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA, ITDNCM) VALUES (3, 'TIJOLO', 99, '6904')");
    }

    static QDate dia(const char *data) { return QDate::fromString(QString::fromLatin1(data), Qt::ISODate); }
    // Takes the unit as one four-character text and splits it: "0201" becomes EMPORGAO "02" and
    // EMPUNIDADE "01". The data text must be an ISO date, since dia parses it as such.
    void empenho(int cod, const char *numero, const char *unidade, const char *data, int pessoa,
                 const char *historico = "")
    {
        t.db().exec(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPPESSOA, "
                                   "EMPHISTORICO) VALUES (:C, :N, :O, :U, :D, :P, :H)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("N"), QString::fromLatin1(numero)},
                     {QStringLiteral("O"), QString::fromLatin1(unidade).left(2)},
                     {QStringLiteral("U"), QString::fromLatin1(unidade).mid(2)},
                     {QStringLiteral("D"), dia(data)},
                     {QStringLiteral("P"), pessoa},
                     {QStringLiteral("H"), QString::fromUtf8(historico)}});
    }
    // A liquidation with an invoice: issue date the day before the
    // liquidation, transit seal 456 and form F1 unless changed afterwards.
    void liquidacao(int cod, int empenho, const char *data, const char *valor, const char *tipo, const char *subtipo,
                    const char *nota, QVariant desconto = QVariant())
    {
        t.db().exec(QStringLiteral("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPONOTA, "
                                   "LIQSUBTIPONOTA, LIQNUMERONOTA, LIQDATANOTA, LIQDESCONTONOTA, LIQNUMEROSELO, "
                                   "LIQNUMEROFORMULARIO) VALUES (:C, :E, :D, CAST(:V AS NUMERIC(18,4)), :T, :S, :N, "
                                   ":DN, :DESC, '456', 'F1')"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("E"), empenho},
                     {QStringLiteral("D"), dia(data)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)},
                     {QStringLiteral("T"), QString::fromLatin1(tipo)},
                     {QStringLiteral("S"), QString::fromLatin1(subtipo)},
                     {QStringLiteral("N"), QString::fromLatin1(nota)},
                     {QStringLiteral("DN"), dia(data).addDays(-1)},
                     {QStringLiteral("DESC"), desconto}});
    }
    // The total is stored as given and not worked out from quantity and unit price. Tests use this
    // to prove which value reaches the file: 1.5 at 50 is stored with 75.31, and 75.31 is what the
    // line must show. The unit price keeps six decimals, against four for the other two.
    void item(int cod, int liquidacao, int item, const char *quantidade, const char *unitario, const char *total)
    {
        t.db().exec(QStringLiteral("INSERT INTO LIQUIDACAOITEM (LQICOD, LQILIQUIDACAO, LQIITEM, LQIQUANTIDADE, "
                                   "LQIVALORUNITARIO, LQIVALORTOTALITEM) VALUES (:C, :L, :I, CAST(:Q AS NUMERIC(18,4)), "
                                   "CAST(:U AS NUMERIC(18,6)), CAST(:T AS NUMERIC(18,4)))"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("L"), liquidacao},
                     {QStringLiteral("I"), item},
                     {QStringLiteral("Q"), QString::fromLatin1(quantidade)},
                     {QStringLiteral("U"), QString::fromLatin1(unitario)},
                     {QStringLiteral("T"), QString::fromLatin1(total)}});
    }
    // Items of invoices staged before by both governos, one with a sequence
    // that is no plain number, and items of invoices without a number.
    void itensDeNotasStagedAntes()
    {
        janela(true, "052023");
        empenho(1, "0001", "0201", "2023-02-10", 1);
        empenho(2, "0002", "0201", "2023-03-01", 1);
        const char *anterior = "INSERT INTO SIM_IF603 (IF_CODIGO_ORGAO, IF_CODIGO_UNIDADE, IF_EMPENHO, IF_NUMERO_NOTA, "
                               "IF_TIPO_NOTA, IF_SEQ_ITEM, IF_COMPETENCIA, GOVERNO) VALUES ";
        // Invoice 123 must go on from governo 1's 004, not from governo 2's 009. Invoice 77 of
        // type P must go on from "+6", stored under "77 ", and not from the 020 of type M.
        for (const char *valores : {"('02', '01', '0001', '123', 'P', '004', '042023', 1)",
                                    "('02', '01', '0001', '123', 'P', '009', '042023', 2)",
                                    "('02', '01', '0002', '77 ', 'P', '+6', '042023', 1)",
                                    "('02', '01', '0002', '77', 'M', '020', '042023', 1)"})
            exec((QByteArray(anterior) + valores).constData());
        liquidacao(1, 1, "2023-05-03", "100", "P", "N", "123");
        item(1, 1, 1, "1", "60", "60");
        item(2, 1, 2, "1", "40", "40");
        liquidacao(2, 2, "2023-05-04", "10", "P", "N", "77");
        item(3, 2, 1, "1", "10", "10");
        // Two liquidations without a number, on different commitments: the first has two items and
        // must give 001 and 002, the second has one and must start again at 001.
        liquidacao(3, 2, "2023-05-05", "10", "P", "N", nullptr);
        item(4, 3, 1, "1", "5", "5");
        item(5, 3, 2, "1", "5", "5");
        liquidacao(4, 1, "2023-05-06", "10", "P", "N", nullptr);
        item(6, 4, 1, "1", "10", "10");
    }
};

// A liquidation whose key is already staged adds its amounts to that row, even when the row
// belongs to another competence, instead of making a second one.
TEST_F(NotasFiscais, ARepeatedInvoiceAddsToTheRowStagedInAnotherCompetence)
{
    janela(false, "052019");
    empenho(1, "0001", "0201", "2018-02-10", 1);
    liquidacao(1, 1, "2018-05-03", "100", "P", "N", "123");   // the key of a row staged in 052018
    // Same commitment, number and type as the one before but another liquidation date, so it has a
    // key of its own and gets its own row of 30.00.
    liquidacao(2, 1, "2019-05-03", "30", "P", "N", "123");
    // Stored with a trailing blank: the database compares it equal to "0001".
    exec("INSERT INTO SIM_NF602 (NF_CODIGO_ORGAO, NF_CODIGO_UNIDADE, NF_EMPENHO, NF_DATA_LIQUIDACAO, NF_TIPO_NOTA, "
         "NF_NUMERO_NOTA, NF_VALOR_BRUTO_NOTA, NF_VALOR_LIQUIDO_NOTA, NF_VALOR_DESCONTO, NF_COMPETENCIA) "
         "VALUES ('02', '01', '0001 ', 20180503, 'P', '123', 10, 10, 0, '052018')");
    NF2015Click(ctx, t.db());

    // The first row is the one staged with 10, now 10 + 100 = 110.00 in both gross and net.
    // Ordering by liquidation date puts 20180503 before 20190503.
    EXPECT_EQ(valoresSql("SELECT NF_VALOR_BRUTO_NOTA || '/' || NF_VALOR_LIQUIDO_NOTA FROM SIM_NF602 "
                         "ORDER BY NF_DATA_LIQUIDACAO"),
              (QStringList{QStringLiteral("110.00/110.00"), QStringLiteral("30.00/30.00")}));
}

TEST_F(NotasFiscais, PerGovernoInvoicesByTypeSealsAndEmitterARepeatedOneSummed)
{
    janela(true, "052023");
    empenho(1, "0001", "0201", "2023-02-10", 1);
    empenho(2, "0002", "0201", "2023-03-01", 2);
    empenho(3, "0003", "0202", "2023-03-01", 1);
    // Dated one day before the commitment's own 2023-02-10, so the file shows which source was
    // used: 0001 must carry 20230209. Commitment 0002 has no staged row and keeps its own
    // 20230301.
    exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_DATA_EMPENHO, GOVERNO) VALUES ('0001', 20230209, 1)");
    liquidacao(1, 1, "2023-05-03", "100", "P", "N", "123", 10);
    liquidacao(2, 1, "2023-05-03", "50", "P", "N", "123", 5);   // same day: summed into 1
    liquidacao(3, 1, "2023-05-04", "20", "P", "N", "123");      // another day: a line of its own
    liquidacao(4, 2, "2023-05-05", "200", "M", "A", "200");     // written "A", creditor of "ce"
    // Fills the three columns that replace defaults: the authenticity seal is padded to ten
    // characters as 000000AUT9, the limit date replaces 20231231, and F4 replaces F1.
    exec("UPDATE LIQUIDACAO SET LIQSELOAUTENTICIDADE = 'AUT9', LIQLIMITENOTA = '2023-06-30', "
         "LIQNUMEROFORMULARIO = 'F4' WHERE LIQCOD = 4");
    liquidacao(5, 2, "2023-05-06", "300", "S", "A", "300");     // written "V"
    liquidacao(6, 2, "2023-05-07", "40", "S", "E", "400");      // electronic
    // The authorization has blanks and a hyphen around its digits: it must come out as the bare
    // 12345. The access key goes out without quotes.
    exec("UPDATE LIQUIDACAO SET LIQNFEAUTORIZACAO = ' 1234-5 ', LIQNFECHAVEACESSO = 'CHAVE44' WHERE LIQCOD = 6");
    liquidacao(7, 1, "2023-05-08", "10", "S", "X", "500");      // with a verification key
    exec("UPDATE LIQUIDACAO SET LIQNFECHAVEVERIFICACAO = 'VER1' WHERE LIQCOD = 7");
    liquidacao(8, 1, "2023-05-09", "5", "", "N", "600");        // no invoice
    liquidacao(9, 1, "2023-05-09", "5", "Z", "N", "700");       // no invoice
    liquidacao(10, 3, "2023-05-09", "5", "P", "N", "800");      // another governo's unit
    NF2015Click(ctx, t.db());

    // In the first line net 100 + 50 = 150.00 and discount 10 + 5 = 15.00 give gross 165.00, while
    // the 100.00 further on stays that of the first liquidation and is not summed. The last two
    // lines, the electronic invoice and the one with a verification key, have empty seals and
    // form, and their limit date is the issue date.
    EXPECT_EQ(arquivoDcd("NF"),
              QByteArray("\"602\",\"027\",202300,\"02\",\"01\",20230209,\"0001\",20230503,\"P\",\"123\",202305,\"ab\","
                         "\"0000000456\",\"0000000456\",\"F1\",20231231,\"061234567\",\"pi\",20230502,150.00,15.00,"
                         "165.00,5.00,100.00,2,0,0,\"\",\"11222333000144\"\r\n"
                         "\"602\",\"027\",202300,\"02\",\"01\",20230209,\"0001\",20230504,\"P\",\"123\",202305,\"ab\","
                         "\"0000000456\",\"0000000456\",\"F1\",20231231,\"061234567\",\"pi\",20230503,20.00,0.00,"
                         "20.00,5.00,20.00,2,0,0,\"\",\"11222333000144\"\r\n"
                         "\"602\",\"027\",202300,\"02\",\"01\",20230301,\"0002\",20230505,\"A\",\"200\",202305,\"\","
                         "\"\",\"000000AUT9\",\"F4\",20230630,\"\",\"ce\",20230504,200.00,0.00,200.00,5.00,200.00,2,0,"
                         "0,\"\",\"12345678901\"\r\n"
                         "\"602\",\"027\",202300,\"02\",\"01\",20230301,\"0002\",20230506,\"V\",\"300\",202305,\"\","
                         "\"\",\"0000000456\",\"F1\",20231231,\"\",\"ce\",20230505,300.00,0.00,300.00,5.00,300.00,2,0,"
                         "0,\"\",\"12345678901\"\r\n"
                         "\"602\",\"027\",202300,\"02\",\"01\",20230301,\"0002\",20230507,\"S\",\"400\",202305,\"\","
                         "\"\",\"\",\"\",20230506,\"12345\",\"ce\",20230506,40.00,0.00,40.00,5.00,40.00,1,12345,"
                         "CHAVE44,\"\",\"12345678901\"\r\n"
                         "\"602\",\"027\",202300,\"02\",\"01\",20230209,\"0001\",20230508,\"S\",\"500\",202305,\"\","
                         "\"\",\"\",\"\",20230507,\"12547812\",\"pi\",20230507,10.00,0.00,10.00,5.00,10.00,3,0,0,"
                         "\"VER1\",\"11222333000144\"\r\n"));
    // The register counts file lines and adds up gross values: 165 + 20 + 200 + 300 + 40 + 10 =
    // 735,00 over 6 lines. The final field holds the governo, which stays empty in the older
    // windows.
    EXPECT_EQ(registros(),
              (std::vector<Registro>{{"602", "NF202305.DCD", "NOTAS FISCAIS", "D", "400", "6", "735,00", "", "", "", "1"}}));
    // Competence in this form and governo do not appear in the file, so they are checked on the
    // staged rows.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_NF602 WHERE NF_TIPO_DOCUMENTO = '602' AND NF_CODIGO_MUNICIPIO = '027' "
                    "AND NF_COMPETENCIA = '052023' AND GOVERNO = 1"),
              6);
    EXPECT_TRUE(achados().empty());
}

// Another governo's commitment of the same number, staged first with another
// date: invoices and items take the date staged for their own governo.
TEST_F(NotasFiscais, PerGovernoTheCommitmentDateOfTheGovernosOwnStagedCommitment)
{
    janela(true, "052023");
    empenho(1, "0001", "0201", "2023-02-10", 1);
    // Inserted first so that a lookup by number alone would be likely to meet governo 2's date.
    // The three candidate dates all differ: 20230301 for the other governo, 20230209 for the right
    // one, and 20230210 on the commitment itself.
    exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_DATA_EMPENHO, GOVERNO) VALUES ('0001', 20230301, 2)");
    exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_DATA_EMPENHO, GOVERNO) VALUES ('0001', 20230209, 1)");
    liquidacao(1, 1, "2023-05-03", "100", "P", "N", "123");
    item(1, 1, 1, "1", "100", "100");
    NF2015Click(ctx, t.db());
    IF2015Click(ctx, t.db());
    for (const char *arquivo : {"NF", "IF"}) {
        const QByteArray linhas = arquivoDcd(arquivo);
        EXPECT_TRUE(linhas.contains(",20230209,\"0001\",")) << linhas.constData();
        EXPECT_FALSE(linhas.contains("20230301")) << linhas.constData();
    }
}

TEST_F(NotasFiscais, BeforeTwoThousandFifteenInvoicesHaveTwentyEightFieldsAndNoUnitFilter)
{
    // The lines end with the verification key; the creditor's document that closes a line in the
    // later window is absent. The limit date is written as 0.
    janela(false, "052014");
    empenho(5, "0005", "0202", "2014-01-10", 1);
    liquidacao(21, 5, "2014-05-03", "100", "P", "N", "1");
    liquidacao(22, 5, "2014-05-04", "40", "S", "E", "2");
    // With no seal number, the second seal field takes the first ten characters of the access key,
    // CHAVEACESS, while the full key still goes out in its own field.
    exec("UPDATE LIQUIDACAO SET LIQNUMEROSELO = NULL, LIQNFECHAVEACESSO = 'CHAVEACESSO123', LIQNFEAUTORIZACAO = '99', "
         "LIQNFECHAVEVERIFICACAO = 'VV' WHERE LIQCOD = 22");
    // Subtype X does not change a type P invoice: the line has the same 2 after the amounts as the
    // one with subtype N.
    liquidacao(23, 5, "2014-05-05", "10", "P", "X", "3");
    NF2015Click(ctx, t.db());
    EXPECT_EQ(arquivoDcd("NF"),
              QByteArray("\"602\",\"027\",201400,\"02\",\"02\",20140110,\"0005\",20140503,\"P\",\"1\",201405,\"ab\","
                         "\"0000000456\",\"0000000456\",\"F1\",0,\"061234567\",\"pi\",20140502,100.00,0.00,100.00,5.00,"
                         "100.00,2,0,0,\"\"\r\n"
                         "\"602\",\"027\",201400,\"02\",\"02\",20140110,\"0005\",20140504,\"S\",\"2\",201405,\"ab\","
                         "\"\",\"CHAVEACESS\",\"F1\",0,\"000000012\",\"pi\",20140503,40.00,0.00,40.00,5.00,40.00,1,99,"
                         "CHAVEACESSO123,\"VV\"\r\n"
                         "\"602\",\"027\",201400,\"02\",\"02\",20140110,\"0005\",20140505,\"P\",\"3\",201405,\"ab\","
                         "\"0000000456\",\"0000000456\",\"F1\",0,\"061234567\",\"pi\",20140504,10.00,0.00,10.00,5.00,"
                         "10.00,2,0,0,\"\"\r\n"));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"602", "NF201405.DCD", "NOTAS FISCAIS", "D", "13", "3", "150,00", "", "", "", ""}}));
}

// Items of one invoice share a running number across liquidation dates: 123 has 0001 and 0002 on 3
// May and goes on with 0003 on 4 May. An item without its unit of measure takes no number.
TEST_F(NotasFiscais, PerGovernoItemsNumberedAcrossDaysAndAServiceInvoiceGetsItsItems)
{
    janela(true, "052023");
    empenho(1, "0001", "0201", "2023-02-10", 1);
    empenho(2, "0002", "0201", "2023-03-01", 2, "Obra \"x\"");
    exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_DATA_EMPENHO, GOVERNO) VALUES ('0001', 20230209, 1)");
    liquidacao(1, 1, "2023-05-03", "100", "P", "N", "123", 10);
    item(1, 1, 1, "2", "12.345678", "24.69");
    item(2, 1, 2, "1.5", "50", "75.31");
    item(3, 1, 3, "1", "1", "1");   // unit of measure missing
    liquidacao(2, 1, "2023-05-04", "10", "P", "N", "123");
    item(4, 2, 1, "1", "10", "10");
    liquidacao(3, 2, "2023-05-05", "200", "S", "N", "300");
    item(5, 3, 2, "3", "1.5", "4.5");
    // The single row has quantity 1, unit UM, the liquidation's value 80 as unit price, and value
    // plus discount, 80 + 5 = 85.00, as total. Its text comes from the commitment's history with
    // the quotes removed.
    liquidacao(4, 2, "2023-05-06", "80", "M", "N", "400", 5);   // no items: the single row
    // Type Q gives no item line although it has an item, yet its number is still passed to
    // mostraDado, as the last check shows.
    liquidacao(5, 1, "2023-05-07", "80", "Q", "N", "500");
    item(6, 5, 1, "1", "1", "1");
    QStringList dados;
    ctx.mostraDado = [&](const QString &d) { dados << d; };
    IF2015Click(ctx, t.db());

    // Short descriptions get the prefix "Item de despesa": CIMENTO and Obra x have it, AREIA
    // LAVADA FINA does not. The unit price is written with six decimals, quantity and total with
    // two.
    EXPECT_EQ(arquivoDcd("IF"),
              QByteArray("\"603\",\"027\",202300,\"02\",\"01\",20230209,\"0001\",20230503,\"P\",\"123\",\"0001\","
                         "\"Item de despesa CIMENTO\",\"SACO\",2.00,12.345678,24.69,\"2523\"\r\n"
                         "\"603\",\"027\",202300,\"02\",\"01\",20230209,\"0001\",20230503,\"P\",\"123\",\"0002\","
                         "\"AREIA LAVADA FINA\",\"METRO CUBI\",1.50,50.000000,75.31,\"2505\"\r\n"
                         "\"603\",\"027\",202300,\"02\",\"01\",20230209,\"0001\",20230504,\"P\",\"123\",\"0003\","
                         "\"Item de despesa CIMENTO\",\"SACO\",1.00,10.000000,10.00,\"2523\"\r\n"
                         "\"603\",\"027\",202300,\"02\",\"01\",20230301,\"0002\",20230505,\"S\",\"300\",\"0001\","
                         "\"AREIA LAVADA FINA\",\"METRO CUBI\",3.00,1.500000,4.50,\"2505\"\r\n"
                         "\"603\",\"027\",202300,\"02\",\"01\",20230301,\"0002\",20230506,\"M\",\"400\",\"0001\","
                         "\"Item de despesa Obra x\",\"UM\",1.00,80.000000,85.00,\"\"\r\n"));
    // The total adds up the item totals: 24.69 + 75.31 + 10.00 + 4.50 + 85.00 = 199,50.
    EXPECT_EQ(registros(),
              (std::vector<Registro>{{"603", "IF202305.DCD", "ITENS DE NOTAS FISCAIS", "D", "401", "5", "199,50", "", "", "", "1"}}));
    // The sequence is staged with three digits, 001, but written to the file with four, 0001.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_IF603 WHERE IF_SEQ_ITEM = '001' AND IF_NUMERO_NOTA = '123' "
                    "AND IF_TIPO_DOCUMENTO = '603' AND IF_CODIGO_MUNICIPIO = '027' AND GOVERNO = 1"),
              1);
    EXPECT_EQ(dados, (QStringList{QStringLiteral("123"), QStringLiteral("123"), QStringLiteral("300"),
                                  QStringLiteral("400"), QStringLiteral("500")}));
}

TEST_F(NotasFiscais, OlderWindowSendsAServiceInvoiceAsOneRowAndNumbersOnFromEarlierCompetences)
{
    janela(false, "052016");
    empenho(6, "0006", "0201", "2016-02-01", 1, "SERVICOS DE LIMPEZA URBANA");
    empenho(7, "0007", "0202", "2016-02-01", 1);
    // The highest number staged for this invoice is 005, in the month before, so the row of the
    // current month must be 0006.
    exec("INSERT INTO SIM_IF603 (IF_CODIGO_ORGAO, IF_CODIGO_UNIDADE, IF_EMPENHO, IF_NUMERO_NOTA, IF_TIPO_NOTA, "
         "IF_SEQ_ITEM, IF_COMPETENCIA, IF_VALOR_TOTAL) VALUES ('02', '01', '0006', '77', 'S', '005', '042016', 9)");
    // Its two items become one row: quantity 4, unit SACO and code 2523 come from the first item,
    // but the description is the commitment's history, the unit price is the liquidation's 300 and
    // the total is 300 + 20 = 320.00.
    liquidacao(31, 6, "2016-05-03", "300", "S", "N", "77", 20);
    item(31, 31, 1, "4", "70", "280");
    item(32, 31, 2, "1", "40", "40");
    liquidacao(32, 7, "2016-05-04", "10", "P", "N", "1");   // unit sent on its own
    item(33, 32, 1, "1", "10", "10");
    // Has no items, so it takes the single-row form with unit UM, and as a new invoice starts at
    // 0001.
    liquidacao(33, 6, "2016-05-05", "50", "P", "N", "78");
    IF2015Click(ctx, t.db());
    EXPECT_EQ(arquivoDcd("IF"),
              QByteArray("\"603\",\"027\",201600,\"02\",\"01\",20160201,\"0006\",20160503,\"S\",\"77\",\"0006\","
                         "\"SERVICOS DE LIMPEZA URBANA\",\"SACO\",4.00,300.000000,320.00,\"2523\"\r\n"
                         "\"603\",\"027\",201600,\"02\",\"01\",20160201,\"0006\",20160505,\"P\",\"78\",\"0001\","
                         "\"SERVICOS DE LIMPEZA URBANA\",\"UM\",1.00,50.000000,50.00,\"\"\r\n"));
    EXPECT_EQ(registros(),
              (std::vector<Registro>{{"603", "IF201605.DCD", "ITENS DE NOTAS FISCAIS", "D", "401", "2", "370,00", "", "", "", ""}}));
}

TEST_F(NotasFiscais, BeforeTwoThousandFifteenItemsHaveSixteenFieldsAndTheSingleRowOneUnit)
{
    janela(false, "052014");
    empenho(5, "0005", "0202", "2014-01-10", 1, "MANUTENCAO DE VEICULOS");
    liquidacao(41, 5, "2014-05-03", "100", "S", "N", "1");
    // These item values must not show: in this layout a service invoice goes out as quantity 1 of
    // UM at the liquidation's value, 100.00, not as 4 at 25.
    item(41, 41, 2, "4", "25", "100");
    liquidacao(42, 5, "2014-05-04", "24.69", "P", "N", "2");
    item(42, 42, 1, "2", "12.345678", "24.69");
    IF2015Click(ctx, t.db());
    // The sixteen fields stop at the total, without the item code of the later layouts, and the
    // unit price has two decimals: 12.345678 becomes 12.35.
    EXPECT_EQ(arquivoDcd("IF"),
              QByteArray("\"603\",\"027\",201400,\"02\",\"02\",20140110,\"0005\",20140503,\"S\",\"1\",\"0001\","
                         "\"MANUTENCAO DE VEICULOS\",\"UM\",1.00,100.00,100.00\r\n"
                         "\"603\",\"027\",201400,\"02\",\"02\",20140110,\"0005\",20140504,\"P\",\"2\",\"0001\","
                         "\"Item de despesa CIMENTO\",\"SACO\",2.00,12.35,24.69\r\n"));
    EXPECT_EQ(registros(),
              (std::vector<Registro>{{"603", "IF201405.DCD", "ITENS DE NOTAS FISCAIS", "B", "23", "2", "124,69", "", "", "", ""}}));
}

TEST_F(NotasFiscais, RefusedInvoicesAndItemsAreFindings)
{
    janela(true, "052023");
    empenho(1, "0001", "0201", "2023-02-10", 1);
    liquidacao(1, 1, "2023-05-03", "100", "P", "N", "123");
    item(1, 1, 1, "1", "100", "100");
    // The parent table stays empty, so the foreign key refuses the invoice number 123. The item
    // table gets a check constraint instead, because the two kinds of refusal are reported
    // differently.
    exec("CREATE TABLE PAI_TESTE (CODIGO VARCHAR(20) NOT NULL PRIMARY KEY)");
    exec("ALTER TABLE SIM_NF602 ADD CONSTRAINT FK_TESTE_NF FOREIGN KEY (NF_NUMERO_NOTA) REFERENCES PAI_TESTE (CODIGO)");
    exec("ALTER TABLE SIM_IF603 ADD CONSTRAINT CK_TESTE_IF CHECK (IF_NUMERO_NOTA <> '123')");
    NF2015Click(ctx, t.db());
    IF2015Click(ctx, t.db());
    const auto a = achados();
    // The item's finding comes first here although the invoices ran first, so the indexes below
    // follow the order achados() returns, not the order of the calls.
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ((std::vector<QString>{a[0].ocorrencia3, a[0].tabela, a[0].relacao, a[0].campo, a[0].ocorrencia1,
                                    a[0].ocorrencia2}),
              (std::vector<QString>{"Erro", "603-Itens de Notas", "Itens de Notas", "", "123", "0001"}));
    // A check violation keeps the database's own message, which names the constraint. The foreign
    // key violation below is turned into a fixed text about the commitments table.
    EXPECT_TRUE(a[0].erro.contains(QStringLiteral("CK_TESTE_IF"))) << a[0].erro.toStdString();
    EXPECT_EQ(a[0].linha, 1);
    EXPECT_EQ(a[1], (Achado{"Erro", "602-Notas Fiscais", "Empenhos", "", "Notas Fiscais não localizada na Tabela de Empenhos",
                            "0001", "123", 101}));
    // A block whose rows were all refused makes no register entry, while both refusals count in
    // the error total.
    EXPECT_TRUE(registros().empty());
    EXPECT_EQ(ctx.QuantidadeErrosSim, 2);
}

// The items number on from the governo's staged rows of the invoice as the
// database compares them: another governo's rows and another type's do not
// count, a number staged with trailing blanks is the same number, a sequence
// the database casts itself ("+6") counts as it casts it, and an invoice
// without number never matches, so its items take their places.
TEST_F(NotasFiscais, PerGovernoItemsNumberOnFromTheGovernosStagedRowsOfTheInvoice)
{
    itensDeNotasStagedAntes();
    IF2015Click(ctx, t.db());

    // RDB$DB_KEY is Firebird's record key; ordering by it lists the rows here as they were
    // inserted, which makes the numbering order visible.
    EXPECT_EQ(valoresSql("SELECT IF_EMPENHO || ' ' || COALESCE(IF_NUMERO_NOTA, '-') || ' ' || IF_SEQ_ITEM "
                         "FROM SIM_IF603 WHERE IF_COMPETENCIA = '052023' ORDER BY RDB$DB_KEY"),
              (QStringList{"0001 123 005", "0001 123 006", "0002 77 007", "0002 - 001", "0002 - 002", "0001 - 001"}));
    EXPECT_TRUE(achados().empty());
}

// The staged sequences read on the run's side connection number the items as
// the read on the writer's own connection does.
TEST_F(NotasFiscais, TheStagedItemSequencesReadElsewhereNumberAsTheOnesReadHere)
{
    itensDeNotasStagedAntes();
    // The predicate recognises the staged-sequence query by a piece of its text, alias included.
    // If that join is reworded in the generator, this text has to follow, or the counts below no
    // longer match.
    const auto r = aquiEAParte([](const QString &sql) { return sql.contains(QLatin1String("JOIN SIM_IF603 S ON")); },
                               [&] {
                                   IF2015Click(ctx, t.db());
                                   QStringList l = valoresSql(
                                       "SELECT IF_EMPENHO || ' ' || COALESCE(IF_NUMERO_NOTA, '-') || ' ' || "
                                       "IF_SEQ_ITEM FROM SIM_IF603 WHERE IF_COMPETENCIA = '052023' "
                                       "ORDER BY RDB$DB_KEY");
                                   // The file's bytes join the rows as a seventh entry, so the
                                   // last comparison covers the written file as well as the
                                   // staging table.
                                   l << QString::fromLatin1(arquivoDcd("IF"));
                                   // Names just the 052023 rows: the 042023 rows must remain,
                                   // since the numbering starts from them in both runs.
                                   desfazGeracao("DELETE FROM SIM_IF603 WHERE IF_COMPETENCIA = '052023'");
                                   return l;
                               });
    // The query must be met once when read on the writer's connection and not at all when it is
    // read apart; without this the equal results could come from two identical runs.
    EXPECT_EQ(r.lidasAqui, 1);
    EXPECT_EQ(r.lidasAParte, 0);
    EXPECT_EQ(r.aqui.mid(0, 6),
              (QStringList{"0001 123 005", "0001 123 006", "0002 77 007", "0002 - 001", "0002 - 002", "0001 - 001"}));
    EXPECT_EQ(r.aParte, r.aqui);
}

// LINHA of a refused item is its liquidation's place among the month's, the
// liquidations of a unit sent on its own counted too.
TEST_F(NotasFiscais, ARefusedItemCarriesItsLiquidationsPlaceAmongTheMonths)
{
    janela(false, "052016");
    empenho(6, "0006", "0202", "2016-02-01", 1);   // unit sent on its own
    empenho(7, "0007", "0201", "2016-02-01", 1);
    liquidacao(31, 6, "2016-05-03", "10", "P", "N", "1");
    item(31, 31, 1, "1", "10", "10");
    liquidacao(32, 7, "2016-05-04", "30", "P", "N", "2");
    item(32, 32, 1, "1", "10", "10");
    item(33, 32, 2, "1", "20", "20");
    // Refuses the second item of the second liquidation by its sequence, while its first item,
    // 001, goes in.
    exec("ALTER TABLE SIM_IF603 ADD CONSTRAINT CK_TESTE_IF CHECK (IF_SEQ_ITEM <> '002')");
    IF2015Click(ctx, t.db());

    const auto a = achados();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ((std::vector<QString>{a[0].ocorrencia3, a[0].tabela, a[0].relacao, a[0].ocorrencia1, a[0].ocorrencia2}),
              (std::vector<QString>{"Erro", "603-Itens de Notas", "Itens de Notas", "2", "0007"}));
    EXPECT_TRUE(a[0].erro.contains(QStringLiteral("CK_TESTE_IF"))) << a[0].erro.toStdString();
    // Liquidation 31 belongs to unit 0202 and stages nothing, yet holds place 1, so liquidation 32
    // is at place 2. Both items of 32 would share that place: it counts liquidations, not items.
    EXPECT_EQ(a[0].linha, 2);
    // The refusal costs one row: the item staged before it stays.
    EXPECT_EQ(valoresSql("SELECT IF_EMPENHO || ' ' || IF_SEQ_ITEM FROM SIM_IF603"), QStringList{"0007 001"});
}

TEST_F(NotasFiscais, AMonthWithoutInvoicesWritesAndRegistersNothing)
{
    janela(true, "052023");
    NF2015Click(ctx, t.db());
    IF2015Click(ctx, t.db());
    EXPECT_TRUE(registros().empty());
    EXPECT_FALSE(existe(QStringLiteral("NF202305.DCD")));
    EXPECT_FALSE(existe(QStringLiteral("IF202305.DCD")));
    // The step counter moves on once for each generator even when there is nothing to write.
    EXPECT_EQ(ctx.PassoSim, 2);
}

TEST(DecimalPlano, RoundsHalfAwayFromZero)
{
    EXPECT_EQ(DecimalPlanoSim(QStringLiteral("12.345678"), 6), QStringLiteral("12.345678"));
    EXPECT_EQ(DecimalPlanoSim(QStringLiteral("12.345678"), 2), QStringLiteral("12.35"));
    EXPECT_EQ(DecimalPlanoSim(QStringLiteral("-0.005"), 2), QStringLiteral("-0.01"));
    // A negative that rounds to nothing loses its sign, whereas -0.005 just above is exactly half
    // and goes away from zero to -0.01.
    EXPECT_EQ(DecimalPlanoSim(QStringLiteral("-0.004"), 2), QStringLiteral("0.00"));
    EXPECT_EQ(DecimalPlanoSim(QStringLiteral("80"), 6), QStringLiteral("80.000000"));
    // An invalid QVariant, the form of a missing value, is written as zero with the asked
    // decimals.
    EXPECT_EQ(DecimalPlanoSim(QVariant(), 2), QStringLiteral("0.00"));
    EXPECT_EQ(DecimalPlanoSim(QVariant::fromValue(Currency::fromString(QStringLiteral("1234.5"))), 6),
              QStringLiteral("1234.500000"));
}

TEST(DecimalPlano, PlainTextsAndOthersGiveTheSameForms)
{
    // Plain decimal texts take a short way; a text of another shape the
    // general one: both round and write alike.
    const struct {
        const char *texto;
        int casas;
        const char *esperado;
    } casos[] = {
        {"9.995", 2, "10.00"},           // the rounding carries into the integer part
        {"0.999999", 6, "0.999999"},
        {"0.9999995", 6, "1.000000"},
        {"12,5", 2, "12.50"},             // a comma is the point
        {"+7.1", 1, "7.1"},
        {"-0.0", 2, "0.00"},              // no sign for zero
        {"-3", 0, "-3"},
        {"2.5", 0, "3"},
        {".5", 2, "0.50"},
        {"", 2, "0.00"},
        {"  4.25  ", 1, "4.3"},           // blanks around are dropped
        {"123456789012.5", 2, "123456789012.50"},
        {"1234567890123.5", 2, "1234567890123.50"},   // 13 integer digits
        {"1,234.5", 2, "1.23"},           // a second point: the decimals end at it
        {"5", 8, "5.00000000"},           // more decimals than six
    };
    // The input and the number of decimals are streamed into the message, because EXPECT_EQ lets
    // the loop go on and a failure would not otherwise tell which case it was.
    for (const auto &c : casos)
        EXPECT_EQ(DecimalPlanoSim(QString::fromLatin1(c.texto), c.casas), QString::fromLatin1(c.esperado))
            << c.texto << " " << c.casas;
}

} // namespace
