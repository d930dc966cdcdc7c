/*
 * Runs the two writers of bidding items, TL2011Click and TL506Click, over one small set of rows
 * and compares what they leave behind: the bytes of the text file, the register row and, for the
 * first writer, the history rows. The fixture's constructor stores the processes, catalogue,
 * winners and one history row; a test then sets the context, calls a writer and reads the results
 * back through arquivo and coluna. The last test needs no database and checks the value and
 * description helpers directly.
 */
#include "sim/blocks/licitacao/ItensLicitadosSim.h"

#include "platform/Database.h"
#include "LicitacaoSimFixtureTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using testing_support::readAll;

namespace {

// Items of May 2023, governo 1: two of 001, one of the partnership process
// 002, two of 003 (one without winner nor catalogue unit, one sent in April).
class ItensLicitados : public LicitacaoTeste {
protected:
    ItensLicitados()
    {
        // The second date is the one the file prints: 001/2023 appears with 20230502, not
        // 20230515. LICOSC, the last value, is '1' for 002/2023 alone.
        for (const char *l : {"(1, '001/2023', '2023-05-15', '2023-05-02', NULL)",
                              "(2, '002/2023', '2023-05-16', '2023-05-03', '1')",
                              "(3, '003/2023', '2023-05-17', '2023-05-04', NULL)"})
            exec((QByteArray("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA, LICDATAAUTUACAO, LICOSC) VALUES ") + l)
                     .constData());
        exec("UPDATE LICITACAO SET LICGOVERNO = 1, LICMODALIDADE = '3'");
        exec("INSERT INTO UNIDADE_MEDIDA (UNMCOD, UNMNOME) VALUES (1, 'Quilograma por metro')");
        exec("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA) VALUES (1, 'Papel A4', 1)");
        exec("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA) VALUES (2, 'Caneta esferográfica azul', 1)");
        // Unit 99 has no UNIDADE_MEDIDA row, and the expected line for this item then lacks its
        // name as well as its unit: the description is the bare prefix "Item Licitado ".
        exec("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA) VALUES (3, 'Sem unidade', 99)");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (40, 'Ana', 2, '40404040404')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ) VALUES (41, 'Firma', 1, '41414141000141')");
        for (const char *i : {"(10, 1, 1, 12.5, '3.5', 43.75, 40)", "(11, 1, 2, 2, '0.123457', 0.25, 41)",
                              "(12, 2, 1, 1, '1', 1, 40)", "(13, 3, 3, 1, '2', 2, NULL)", "(14, 3, 1, 1, '1', 1, 40)"})
            exec((QByteArray("INSERT INTO LICITACAOITEM (LIICOD, LIILICITACAO, LIIITEM, LIIQUANTIDADE, LIIVALOR, "
                             "LIITOTAL, LIILICITANTE) VALUES ")
                  + i)
                     .constData());
        // Agrees with item 14 in process number, description and winner's document. Its GOVERNO is
        // 2 while the run is for 1, so a lookup confined to the run's own governo would send the
        // item again.
        exec("INSERT INTO SIM_TL506 (TL_NUMERO, TL_SEQ_ITEM, TL_DESC_ITEM, TL_DOC_VENCEDOR, TL_COMPETENCIA, GOVERNO, "
             "TPENVIO) VALUES ('003/2023', 1, 'Item Licitado Papel A4', '40404040404', '042023', 2, 'M')");
    }
};

} // namespace

TEST_F(ItensLicitados, ItemsSentNumberedByTheRunWithSixDecimalUnitValues)
{
    ctx.PassoSim = 0;
    TL2011Click(ctx, t.db());
    // The literal is split after \xe1 because a hex escape takes in all hex digits that follow and
    // would swallow the f of "fica". The byte is á in Latin-1, so UTF-8 output would fail here.
    EXPECT_EQ(arquivo("TL202305.LCO"),
              QByteArray("\"506\",\"027\",20230502,\"001/2023\",1,\"Item Licitado Papel A4\",\"Quilograma\",12.50,"
                         "3.500000,43.75,\"2\",\"40404040404\",202305\r\n"
                         "\"506\",\"027\",20230502,\"001/2023\",2,\"Caneta esferogr\xe1""fica azul\",\"Quilograma\",2.00,"
                         "0.123457,0.25,\"1\",\"41414141000141\",202305\r\n"
                         "\"506\",\"027\",20230504,\"003/2023\",4,\"Item Licitado \",\"\",1.00,2.000000,2.00,\"\",\"\","
                         "202305\r\n"));
    EXPECT_EQ(coluna("SELECT ARQUIVO || '/' || CODARQ || '/' || NOME || '/' || BLOCO || '/' || ORDEM || '/' || LINHAS "
                     "|| '/' || GOVERNO FROM SIM_ARQUIVOS"),
              QStringList{"TL202305.LCO/506/ITENS DAS LICITAÇÕES/L/5/3/1"});
    EXPECT_EQ(ctx.PassoSim, 1);
    // The partnership item used number 3 and is not staged; the item sent in April is not sent again.
    EXPECT_EQ(coluna("SELECT TL_SEQ_ITEM || '/' || TL_VALOR_UNITARIO FROM SIM_TL506 WHERE TL_COMPETENCIA = '052023' "
                     "ORDER BY TL_SEQ_ITEM"),
              (QStringList{"1/3.500000", "2/0.123457", "4/2.000000"}));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM SIM_ERROS"), QStringList{"0"});
}

TEST_F(ItensLicitados, The2010WriterOffersEveryItemOfTheYearByItsKey)
{
    ctx.PorGoverno = false;
    TL506Click(ctx, t.db());
    const QByteArray tl = arquivo("TL202305.LCO");
    // The line break right after the winner's document shows that this layout has no closing month
    // column. Items carry their LIICOD, 10 and 11, and unit values have two decimals: 0.123457
    // becomes 0.12.
    EXPECT_TRUE(tl.startsWith("\"506\",\"027\",20230502,\"001/2023\",10,\"Item Licitado Papel A4\",\"Quilograma\",12.00,"
                              "3.50,43.75,\"2\",\"40404040404\"\r\n"
                              "\"506\",\"027\",20230502,\"001/2023\",11,\"Caneta esferogr\xe1""fica azul\",\"Quilograma\","
                              "2.00,0.12,0.25,\"1\",\"41414141000141\"\r\n"))
        << tl.toStdString();
    // All five items are written, including the partnership one and the one with an April history
    // row.
    EXPECT_EQ(tl.count("\r\n"), 5);
    EXPECT_EQ(coluna("SELECT CODARQ || '/' || BLOCO || '/' || ORDEM FROM SIM_ARQUIVOS"), QStringList{"506/B/23"});
}

TEST(ItemLicitado, SixDecimalsAndTheShortDescription)
{
    struct Caso {
        QVariant valor;
        const char *esperado;
    };
    // Halves round away from zero: 1234.5678915 ends in 892 and -0.0000005 becomes -0.000001. A
    // null value gives zero, not an empty text.
    for (const Caso &c : {Caso{QStringLiteral("0.1234567"), "0.123457"}, Caso{QStringLiteral("3.5"), "3.500000"},
                          Caso{QStringLiteral("1234.5678915"), "1234.567892"}, Caso{QStringLiteral("-0.0000005"), "-0.000001"},
                          Caso{QStringLiteral("-2.25"), "-2.250000"}, Caso{QStringLiteral("7"), "7.000000"},
                          Caso{QVariant(), "0.000000"}})
        EXPECT_EQ(ValorSeisCasasSim(c.valor), QString::fromLatin1(c.esperado)) << c.valor.toString().toStdString();
    EXPECT_EQ(DescricaoItemLicitadoSim(QStringLiteral("Clipes")), QStringLiteral("Item Licitado Clipes"));
    EXPECT_EQ(DescricaoItemLicitadoSim(QStringLiteral("Grampeador")), QStringLiteral("Grampeador"));
    // Quotes are dropped before the length is judged: this text has 11 characters but 9 without
    // them, so it gets the prefix, while the 10 of "Grampeador" do not.
    EXPECT_EQ(DescricaoItemLicitadoSim(QStringLiteral("Cola \"9\" ml")), QStringLiteral("Item Licitado Cola 9 ml"));
}
