/*
 * Checks the character-grid report: number masks, placement on pages of 66 lines by 132 columns,
 * saving as text, painting to PDF and the preview. A MatrixReport is opened, filled by line and
 * column, and closed, and closing hands it to the preview function. That function is shared state
 * set by setMatrixPreview, so a test that replaces it must put the default back.
 */
#include "platform/MatrixPrint.h"
#include "TestSupport.h"

#include <QApplication>
#include <QPdfWriter>
#include <QTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::MatrixReport;
using platform::formatMask;

TEST(MatrixPrint, NumbersAreMaskedAndPaddedToTheMaskLength)
{
    // The long mask has 14 characters, so 1.234,50 with its 8 gets 6 blanks in front. A mask of
    // zeros pads with zeros instead. The mask length is a minimum: 12345 under "0000" keeps its
    // five digits.
    const struct {
        const char *valor;
        const char *mascara;
        const char *esperado;
    } casos[] = {
        {"1234.5", "###,###,##0.00", "      1.234,50"},
        {"0", "###,###,##0.00", "          0,00"},
        {"-15.5", "###,###,##0.00", "        -15,50"},
        {"1234567.895", "###,###,##0.00", "  1.234.567,90"},
        {"999999999.99", "###,###,##0.00", "999.999.999,99"},
        {"0.004", "###,###,##0.00", "          0,00"},
        {"7", "0000", "0007"},
        {"12345", "0000", "12345"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(formatMask(Currency::fromString(QString::fromLatin1(c.valor)), QString::fromLatin1(c.mascara)),
                  QString::fromLatin1(c.esperado))
            << c.valor << " " << c.mascara;
    EXPECT_EQ(formatMask(qint64(3), QStringLiteral("0000")), QStringLiteral("0003"));
}

TEST(MatrixPrint, TextAndNumbersLandAtTheirLineAndColumn)
{
    MatrixReport listagem;
    listagem.open();
    listagem.number(10, 47, Currency::fromString(QStringLiteral("1234.5")), QStringLiteral("###,###,##0.00"));
    listagem.text(1, 1, QStringLiteral("ÓRGÃO"));
    listagem.text(1, 130, QStringLiteral("ABCDE"));   // cut at column 132
    listagem.text(67, 1, QStringLiteral("fora"));     // below the last line
    const auto &pagina = listagem.pages().front();
    EXPECT_EQ(pagina.lines(), 66);
    EXPECT_EQ(pagina.line(10), QString(46, QLatin1Char(' ')) + QStringLiteral("      1.234,50"));
    EXPECT_EQ(pagina.line(10).mid(46, 14), QStringLiteral("      1.234,50"));
    EXPECT_EQ(pagina.line(1).size(), 132);
    EXPECT_TRUE(pagina.line(1).startsWith(QStringLiteral("ÓRGÃO")));
    EXPECT_TRUE(pagina.line(1).endsWith(QStringLiteral("ABC")));
    // The text stops at the last line used, 10, though the page has 66.
    EXPECT_EQ(pagina.text().size(), 10);
}

TEST(MatrixPrint, CloseShowsEveryPageAndSavesThemAsAnsiText)
{
    int mostrado = 0;
    // Replaces the window, so that close() returns without waiting for a user.
    platform::setMatrixPreview([&](const MatrixReport &r) {
        ++mostrado;
        EXPECT_EQ(r.pages().size(), 2u);
        EXPECT_EQ(r.settings().caption, QStringLiteral("Pré-Visualização"));
    });
    MatrixReport listagem;
    listagem.open();
    listagem.text(1, 3, QStringLiteral("Pré"));
    listagem.newPage();
    listagem.text(2, 1, QStringLiteral("fim"));
    listagem.close();
    // An empty function restores the default preview, which the last test of this file relies on.
    platform::setMatrixPreview({});
    EXPECT_EQ(mostrado, 1);

    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("l.txt"));
    platform::saveMatrixText(listagem, caminho);
    // Column 3 gives two leading blanks. The form feed ends the first page on a line of its own,
    // and the unused first line of the second page is kept as an empty one.
    EXPECT_EQ(testing_support::readAll(caminho), QByteArray("  Pr\xE9\r\n\f\r\n\r\nfim\r\n"));
}

TEST(MatrixPrint, PrintedPagesHoldWholeLinesInAMonospacedFont)
{
    if (!testing_support::temGhostscript())
        GTEST_SKIP() << "ghostscript is needed to read the PDF's text";
    MatrixReport listagem;
    listagem.open();
    QString regua;
    // The ruler fills all 132 columns, so a line that is clipped or wrapped on paper would not be
    // found whole in the PDF's text.
    for (int i = 1; i <= 132; ++i)
        regua += QChar(QLatin1Char('0' + i % 10));
    listagem.text(1, 1, regua);
    listagem.text(66, 1, QStringLiteral("ultima"));
    listagem.newPage();
    listagem.text(1, 1, QStringLiteral("segunda"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("l.pdf"));
    {
        // The writer lives in its own block because the PDF is complete only once it is destroyed.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        platform::paintMatrixPages(listagem, writer);
    }
    const QString texto = testing_support::textoPdf(pdf);
    EXPECT_TRUE(texto.contains(regua)) << texto.left(300).toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("ultima")));
    EXPECT_GT(texto.indexOf(QStringLiteral("segunda")), texto.indexOf(QStringLiteral("ultima")));
    EXPECT_EQ(testing_support::paginasPdf(pdf).size(), 2) << "pages of the PDF";
}

TEST(MatrixPrint, TheDefaultPreviewIsCaptionedAndCloses)
{
    MatrixReport listagem;
    listagem.open();
    listagem.text(1, 1, QStringLiteral("linha"));
    QString legenda;
    // close() blocks in the modal window, so the timer is set first. It fires inside the window's
    // event loop, reads the caption and closes the window.
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            legenda = modal->windowTitle();
            modal->close();
        }
    });
    listagem.close();
    EXPECT_EQ(legenda, QStringLiteral("Pré-Visualização"));
}
