/*
 * Checks the conference report that is printed after a SIM remittance. Rows are put into
 * SIM_ARQUIVOS, directly or through EscritorArquivoSim; the query functions count and list them
 * for a competence and governo; the result goes into DadosConferenciaSim, from which
 * PreparaConferenciaSim builds the laid-out pages. The checks read those pages back as lines of
 * text, in which blank cells leave no trace, and compare page size, numbering and column width.
 */
#include "sim/core/SimConferencia.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimContexto.h"

#include "TestSupport.h"

#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

using platform::report::Rows;

TEST(SimConferencia, TextHelpers)
{
    EXPECT_EQ(FormataContagemSim(0), QStringLiteral("0"));
    EXPECT_EQ(FormataContagemSim(1234567), QStringLiteral("1.234.567"));
    EXPECT_EQ(DataPorExtensoSim(QDate(2023, 12, 1)), QStringLiteral("1 de Dezembro de 2023"));
    // The label is made of characters 4 to 11 of ORDEM: "600Empenhado" loses "600" in front and
    // the final "o". A text too short to reach the fourth character gives an empty label.
    EXPECT_EQ(RotuloOrdemSim(QStringLiteral("600Empenhado")), QStringLiteral("Empenhad"));
    EXPECT_EQ(RotuloOrdemSim(QStringLiteral("23")), QString());
}

TEST(SimConferencia, RegisterRowsCountAndBothPages)
{
    testing_support::TempDatabase temp;
    auto &db = temp.db();
    // Builds one register row with LINHAS fixed at 2 and the name made from the file name plus
    // "-N". An omitted somaVarneo is bound as a typed NULL, while an omitted soma is an empty
    // text.
    auto linha = [&](const char *mesano, const char *codarq, const char *arquivo, const char *ordem, const char *bloco,
                     int governo, const char *soma = "", const char *somaVarneo = nullptr) {
        db.exec("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ARQUIVO, NOME, ORDEM, BLOCO, LINHAS, SOMATORIO, SOMAVARNEO, "
                "GOVERNO) VALUES (:M, :C, :A, :N, :O, :B, '2', :S, :V, :G)",
                {{"M", mesano}, {"C", codarq}, {"A", arquivo}, {"N", QString::fromLatin1(arquivo) + "-N"}, {"O", ordem},
                 {"B", bloco}, {"S", soma},
                 {"V", somaVarneo ? QVariant(somaVarneo) : QVariant(QMetaType(QMetaType::QString))}, {"G", governo}});
    };
    // This row and the total row with a blank code must not count as files. The total row is still
    // listed in the report; the "000" row is not.
    linha("032023", "000", "", "N", "", 1);
    linha("032023", "302", "BD202303.BAL", "1", "D", 1, "1.234,50", "1.234,50");
    linha("032023", "", "", "600Empenhado", "D", 1, "99,00");
    linha("032023", "103", "OR202303.BAS", "1", "A", 1);
    linha("032023", "99", "XX202303.BAS", "2", "A", 1);
    linha("032023", "104", "UO202303.BAS", "3", "A", 2);   // another governo
    linha("022023", "103", "OR202302.BAS", "1", "A", 1);

    EXPECT_EQ(ContaArquivosPresentesSim(db, "032023", 1), 3);   // 302, 103 and "99" (text compare)
    // Without a governo the filter falls away and file 104 of governo 2 is counted too. The row of
    // 022023 stays out in both cases.
    EXPECT_EQ(ContaArquivosPresentesSim(db, "032023", std::nullopt), 4);
    EXPECT_EQ(ContaArquivosPresentesSim(db, "042023", 1), 0);

    DadosConferenciaSim d;
    d.arquivosPresentes = 3;
    d.entidade = "PREFEITURA";
    d.municipio = "Cidade";
    d.data = QDate(2023, 4, 5);
    d.arquivos = ArquivosConferenciaSim(db, "032023", 1);
    ASSERT_EQ(d.arquivos.size(), 4);   // without the "000" row, ordered by BLOCO then ORDEM
    d.balancete = BalanceteConferenciaSim(db);   // no SIM_BR table yet: no rows
    EXPECT_EQ(d.balancete.size(), 0);
    // After the name come five amounts with a decimal point: two pairs of gross and deduction,
    // then the difference. The page computes the net values itself.
    d.balancete.append({"02", "01", "11120000", "IPTU", "100.00", "10.00", "300.00", "20.00", "5.50"});
    d.balancete.append({"02", "01", "11130000", "ISS", "50.00", "0", "80.00", "0", "-1.00"});

    auto pronto = PreparaConferenciaSim(d);
    ASSERT_EQ(pronto.pages.size(), 2u);
    // The file list is taller than wide; the revenue comparison has eleven columns and needs the
    // page turned.
    EXPECT_FALSE(pronto.pages[0].size.width() > pronto.pages[0].size.height());
    EXPECT_TRUE(pronto.pages[1].size.width() > pronto.pages[1].size.height());
    const QStringList p1 = pronto.pages[0].lines();
    EXPECT_EQ(p1.mid(0, 3), (QStringList{"Cidade,5 de Abril de 2023", "3 - Arquivos Presentes na Remessa", "PREFEITURA"}));
    EXPECT_TRUE(p1.contains("OR202303.BAS OR202303.BAS-N 2"));
    EXPECT_TRUE(p1.contains("XX202303.BAS XX202303.BAS-N 2"));
    EXPECT_TRUE(p1.contains("BD202303.BAL BD202303.BAL-N 2 1.234,50 1.234,50"));
    EXPECT_TRUE(p1.contains("-N 2 99,00"));   // the total row: no label in the per-governo window
    EXPECT_EQ(p1.filter("SIM - Sistema de Informações Municipais - Versão SIAFIC 2023.09.22.1").size(), 1);
    // Each file name fits its column whole ("DE202303.ORC", not "DE202303.OR").
    QImage tela(1, 1, QImage::Format_RGB32);
    for (const platform::report::PlacedItem &i : pronto.pages[0].items) {
        // File names are recognised by their form: twelve characters with a point in them. Other
        // cells of the page are passed over.
        if (!i.text.contains(u'.') || i.text.size() != 12)
            continue;
        QFont fonte(i.font.family);
        fonte.setPointSizeF(i.font.size);
        fonte.setBold(i.font.bold);
        // Measured in the cell's own font, then converted from pixels to millimetres, the unit of
        // the cell's rectangle. At 96 dpi, 96 pixels make 25.4 mm.
        const double mm = QFontMetricsF(fonte, &tela).horizontalAdvance(QStringLiteral("DE202303.ORC")) * 25.4 / tela.logicalDpiX();
        EXPECT_LE(mm, i.rect.width()) << i.text.toStdString();
    }

    const QStringList p2 = pronto.pages[1].lines();
    EXPECT_TRUE(p2.contains("Comparativo Balancete da Receita SIM - Balancete da Receita Contábil"));
    // The nets are worked out per pair: 100,00 less 10,00 gives 90,00, and 300,00 less 20,00 gives
    // 280,00.
    EXPECT_TRUE(p2.contains("02 01 11120000 IPTU 100,00 10,00 90,00 300,00 20,00 280,00 5,50"));
    // The total line adds both accounts column by column: 100 and 50 give 150,00, 90 and 50 give
    // 140,00, and 5,50 with -1,00 gives 4,50.
    EXPECT_TRUE(p2.contains("150,00 10,00 140,00 380,00 20,00 360,00 4,50"));
    // Numbered over the document; the revenue page on A4 landscape.
    EXPECT_EQ(p1.filter("1 / 2").size(), 1);
    EXPECT_EQ(p2.filter("2 / 2").size(), 1);
    EXPECT_EQ(pronto.pageLayout(1).pageSize().id(), QPageSize::A4);
    EXPECT_EQ(pronto.pageLayout(1).orientation(), QPageLayout::Landscape);
    EXPECT_EQ(pronto.pageLayout(0).orientation(), QPageLayout::Portrait);

    // The window before 2023 labels total rows with characters 4 to 11 of ORDEM.
    d.porGoverno = false;
    const QStringList antigo = PreparaConferenciaSim(d).pages[0].lines();
    // Same data, other window: the total row now shows its label between the name and the line
    // count.
    EXPECT_TRUE(antigo.contains("-N Empenhad 2 99,00"));
    EXPECT_EQ(antigo.filter("Versão 2022.07.28.1").size(), 1);

    // An empty competence: LICF 0, no detail line.
    DadosConferenciaSim vazio;
    vazio.data = d.data;
    vazio.arquivos = ArquivosConferenciaSim(db, "042023", 1);
    const QStringList pv = PreparaConferenciaSim(vazio).pages[0].lines();
    // The count printed is the field arquivosPresentes, which is left at its default here; it is
    // not taken from the size of the list.
    EXPECT_TRUE(pv.contains("0 - Arquivos Presentes na Remessa"));
    EXPECT_TRUE(pv.filter(".BAS").isEmpty());
}

TEST(SimConferencia, TotalRowsOfTheWriterFramePrintWithTheirFile)
{
    testing_support::TempDatabase temp;
    auto &db = temp.db();
    SimContexto ctx;
    ctx.Competencia = QStringLiteral("032023");
    ctx.GovernoAtual = 1;
    ctx.CodigoMunicipio = QStringLiteral("057");
    EscritorArquivoSim escritor(ctx, db, {"302", "BD", "BAL", "BALANCETE DE DESPESAS", "D", "1"});
    // No output folder is set in the context, and none is needed: total rows go straight to the
    // table without a file.
    escritor.gravaTotal(QStringLiteral("D"), QStringLiteral("600Empenhado"), Currency::fromInteger(99));
    escritor.gravaTotalComTotais(QStringLiteral("D"), QStringLiteral("602Pago"), Currency::fromInteger(7),
                                 Currency::fromInteger(7), Currency(), Currency());
    // A row with code "000" under the same competence and governo, to show that the list of two
    // below leaves it out.
    db.exec("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, GOVERNO) VALUES ('032023', '000', 'N', 1)");

    const Rows linhas = ArquivosConferenciaSim(db, "032023", 1);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(ContaArquivosPresentesSim(db, "032023", 1), 0);   // total rows are not files

    DadosConferenciaSim d;
    d.data = QDate(2023, 4, 5);
    d.arquivos = linhas;
    d.porGoverno = false;
    const QStringList p1 = PreparaConferenciaSim(d).pages[0].lines();
    // The row has neither file, name nor line count, so the label comes first. "602Pago" has just
    // four characters after its number and is shown whole.
    EXPECT_TRUE(p1.contains("Empenhad 99,00")) << p1.join('\n').toStdString();
    EXPECT_TRUE(p1.contains("Pago 7,00 7,00")) << p1.join('\n').toStdString();
}
