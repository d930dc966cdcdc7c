/*
 * Checks the report engine by laying out small reports and comparing the pages with what their
 * measures predict. Rows and bands, sized in millimetres, go through prepare() or
 * prepareTogether(); the tests then read the lines and item rectangles of the pages, or export,
 * print or preview them and read the result back. Items at one height come out as one line, joined
 * by spaces. The preview service outlives a single test, so a test that installs its own has to
 * put the default back.
 */
#include "platform/Report.h"
#include "TestSupport.h"

#include <QApplication>
#include <QPrinter>
#include <QTimer>
#include <QToolBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace platform::report;

namespace {

// The bar marks where one printed line ends, so a single comparison covers both the text and the
// order of the lines.
std::string juntas(const QStringList &l)
{
    return l.join(QLatin1Char('|')).toStdString();
}

// Each inner list is one row, with its values in the order of colunas.
Rows linhas(const QStringList &colunas, const std::vector<QVariantList> &valores)
{
    Rows r(colunas);
    for (const QVariantList &v : valores)
        r.append(v);
    return r;
}

// A report of n rows, 20 mm each, on A4 with a page footer of "n / total".
Report relatorioDeLinhas(int n)
{
    Report r;
    r.name = QStringLiteral("Teste");
    // The page counts below rest on A4's 297 mm, so the paper is set here and not left to the
    // default.
    r.pageSize = QPageSize(QPageSize::A4);
    r.variables[QStringLiteral("ENTNOME")] = QStringLiteral("PREFEITURA MUNICIPAL DE SERRA CLARA");
    r.pageHeader.height = 10;
    r.pageHeader.add(Item::variable({0, 0, 190, 8}, QStringLiteral("ENTNOME"), Align::Center));
    r.pageFooter.height = 8;
    r.pageFooter.add(Item::pageNumber({150, 1, 40, 5}));
    std::vector<QVariantList> v;
    for (int i = 1; i <= n; ++i)
        v.push_back({i});
    r.master.rows = linhas({QStringLiteral("N")}, v);
    r.master.band.height = 20;
    r.master.band.add(Item::field({0, 0, 30, 5}, QStringLiteral("N")));
    return r;
}

}

TEST(Report, PagesAreNumberedOfTheirTotal)
{
    // 297 - 20 margins - 10 header - 8 footer leaves room for 12 rows a page.
    Report r = relatorioDeLinhas(30);
    const PreparedReport p = r.prepare();
    // The remaining 259 mm hold twelve rows of 20 mm with 19 mm unused, so 30 rows split into 12,
    // 12 and 6.
    ASSERT_EQ(p.pages.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const QStringList l = p.pages[i].lines();
        EXPECT_EQ(l.first(), QStringLiteral("PREFEITURA MUNICIPAL DE SERRA CLARA"));
        EXPECT_EQ(l.last(), QStringLiteral("%1 / 3").arg(i + 1));
    }
    // The 2 stands for the header line and the footer line.
    EXPECT_EQ(p.pages[0].lines().size(), 12 + 2);
    EXPECT_EQ(p.pages[2].lines().size(), 6 + 2);
    EXPECT_EQ(p.pages[1].lines()[1], QStringLiteral("13"));
}

TEST(Report, GroupsRowStepAndDetailLevel)
{
    Report r;
    r.master.rows = linhas({QStringLiteral("GRUPO"), QStringLiteral("NOME"), QStringLiteral("VALOR")},
                           {{"A", "um", "10.50"}, {"A", "pula", "1"}, {"A", "dois", "2"}, {"B", "tres", "3"}});
    r.variables[QStringLiteral("TOTAL")] = QVariant::fromValue(Currency());
    // Returning false drops the row before it is printed. "pula" leaves ahead of the sum, so its 1
    // shows up neither in the lines nor in TOTAL, which goes 10.50, 12.50, 15.50.
    r.master.beforeRow = [](Context &c) {
        if (c.field(QStringLiteral("NOME")).toString() == QStringLiteral("pula"))
            return false;
        const Currency valor = Currency::fromVariant(c.field(QStringLiteral("VALOR")));
        // Replacing the text with a Currency is what makes the band print 10,50 where the row
        // holds "10.50".
        c.setField(QStringLiteral("VALOR"), QVariant::fromValue(valor));
        c.variables[QStringLiteral("TOTAL")] =
            QVariant::fromValue(c.variables[QStringLiteral("TOTAL")].value<Currency>() + valor);
        return true;
    };
    // A change of this key closes one group and opens the next. The footer of A has to print
    // before the first row of B is added, or it would show 15,50 in place of 12,50. TOTAL is not
    // cleared between groups, hence 15,50 under B.
    r.master.groupKey = [](const Context &c) { return c.field(QStringLiteral("GRUPO")).toString(); };
    r.master.groupHeader.height = 5;
    r.master.groupHeader.add(Item::field({0, 0, 50, 5}, QStringLiteral("GRUPO")));
    r.master.groupFooter.height = 5;
    r.master.groupFooter.add(Item::label({0, 0, 30, 5}, QStringLiteral("Acumulado")));
    r.master.groupFooter.add(Item::variable({40, 0, 30, 5}, QStringLiteral("TOTAL")));
    r.master.band.height = 5;
    r.master.band.add(Item::field({5, 0, 30, 5}, QStringLiteral("NOME")));
    r.master.band.add(Item::field({40, 0, 30, 5}, QStringLiteral("VALOR"), Align::Right));
    r.master.detail = std::make_shared<DataLevel>();
    // Asked for each printed master row. The result is empty except for "dois", so a single detail
    // line appears, after its master row and before the group footer.
    r.master.detailRows = [](const Context &c) {
        Rows d({QStringLiteral("ITEM")});
        if (c.field(QStringLiteral("NOME")).toString() == QStringLiteral("dois"))
            d.append({QStringLiteral("dois.1")});
        return d;
    };
    r.master.detail->band.height = 5;
    r.master.detail->band.add(Item::field({10, 0, 30, 5}, QStringLiteral("ITEM")));
    // An invisible band must print nothing even though it has a height and an item; "nunca" is
    // therefore absent from the expected lines.
    Band oculto;
    oculto.visible = false;
    oculto.height = 5;
    oculto.add(Item::label({0, 0, 10, 5}, QStringLiteral("nunca")));
    r.summary = oculto;

    EXPECT_EQ(juntas(r.prepare().lines()),
              "A|um 10,50|dois 2,00|dois.1|Acumulado 12,50|B|tres 3,00|Acumulado 15,50");
}

TEST(Report, SubReportsPrintSideBySideAndBandsCanEndThePage)
{
    Report r;
    r.title.height = 10;
    // The summary would fit under the title, so it is this flag alone that leaves "Capa" by itself
    // on page one.
    r.title.newPageAfter = true;
    r.title.add(Item::label({0, 0, 50, 5}, QStringLiteral("Capa")));
    // Both sub-reports share this band. Its field sits at 0, and the first value of each
    // sub-report, 0 or 90, shifts it across the page.
    auto linha = std::make_shared<Band>();
    linha->height = 5;
    linha->add(Item::field({0, 0, 40, 5}, QStringLiteral("T")));
    r.summary.height = 6;
    r.summary.add(Item::label({0, 0, 40, 5}, QStringLiteral("Receita")));
    r.summary.add(Item::label({90, 0, 40, 5}, QStringLiteral("Despesa")));
    r.summary.subReports.push_back({0, linhas({QStringLiteral("T")}, {{"r1"}, {"r2"}}), linha});
    // The two lists run down from the same height, so r1 pairs with d1 and r2 with d2. The left
    // list then runs out and d3 stands alone.
    r.summary.subReports.push_back({90, linhas({QStringLiteral("T")}, {{"d1"}, {"d2"}, {"d3"}}), linha});
    const PreparedReport p = r.prepare();
    ASSERT_EQ(p.pages.size(), 2u);
    EXPECT_EQ(juntas(p.pages[0].lines()), "Capa");
    EXPECT_EQ(juntas(p.pages[1].lines()), "Receita Despesa|r1 d1|r2 d2|d3");
}

TEST(Report, StretchedTextPushesTheItemsBelowIt)
{
    Report r;
    // 480 characters cannot fit on one line of 60 mm, so the text wraps and far outgrows the 5 mm
    // given to its field.
    const QString longo = QStringLiteral("palavra ").repeated(60);
    r.master.rows = linhas({QStringLiteral("X")}, {{longo}});
    r.master.band.height = 12;
    r.master.band.add(Item::field({0, 0, 60, 5}, QStringLiteral("X")).stretched());
    // Designed 1 mm below the field's bottom (6 against 5); that gap must survive the stretching.
    r.master.band.add(Item::label({0, 6, 60, 5}, QStringLiteral("abaixo")));
    // Begins level with the stretched field, not under it, so it must stay at 10 mm, the top
    // margin.
    r.master.band.add(Item::label({100, 0, 60, 5}, QStringLiteral("ao lado")));
    const PreparedReport p = r.prepare();
    const auto &itens = p.pages[0].items;
    ASSERT_EQ(itens.size(), 3u);
    EXPECT_GT(itens[0].rect.height(), 15);
    EXPECT_NEAR(itens[1].rect.top(), itens[0].rect.bottom() + 1, 0.01);
    EXPECT_NEAR(itens[2].rect.top(), 10, 0.01);
}

TEST(Report, ValuesUseTheBrazilianForms)
{
    EXPECT_EQ(formatValue(QVariant::fromValue(Currency::fromString(QStringLiteral("1234567.8")))),
              QStringLiteral("1.234.567,80"));
    // A double gets two decimals like a Currency, while the integer 42 below gets none.
    EXPECT_EQ(formatValue(1234.5), QStringLiteral("1.234,50"));
    EXPECT_EQ(formatValue(QDate(2023, 2, 5)), QStringLiteral("05/02/2023"));
    EXPECT_EQ(formatValue(42), QStringLiteral("42"));
    EXPECT_EQ(formatValue(QVariant()), QString());
}

TEST(Report, CsvTextAndHtmlExports)
{
    Report r;
    r.master.rows = linhas({QStringLiteral("A"), QStringLiteral("B")}, {{"Órgão", "x;y"}, {"dois", "\"q\""}});
    r.master.band.height = 5;
    r.master.band.add(Item::field({0, 0, 40, 5}, QStringLiteral("A")));
    r.master.band.add(Item::field({50, 0, 40, 5}, QStringLiteral("B")));
    const PreparedReport p = r.prepare();
    QTemporaryDir dir;
    p.exportCsv(dir.filePath(QStringLiteral("r.csv")));
    // The file holds one byte per letter, D3 for Ó and E3 for ã. A value with the separator is
    // quoted, and quotes inside a value are doubled within an outer pair, so "q" becomes """q""".
    EXPECT_EQ(testing_support::readAll(dir.filePath(QStringLiteral("r.csv"))),
              QByteArray("\xD3rg\xE3o;\"x;y\"\r\ndois;\"\"\"q\"\"\"\r\n"));
    p.exportText(dir.filePath(QStringLiteral("r.txt")));
    const QByteArray texto = testing_support::readAll(dir.filePath(QStringLiteral("r.txt")));
    EXPECT_TRUE(texto.contains(QByteArray("\xD3rg\xE3o")));
    // Plain text keeps the quotes as they are, with no escaping.
    EXPECT_TRUE(texto.endsWith("\"q\"\r\n"));
    p.exportHtml(dir.filePath(QStringLiteral("r.html")));
    // Decoded as UTF-8, unlike the CSV and text files, whose accents are single bytes.
    const QString html = QString::fromUtf8(testing_support::readAll(dir.filePath(QStringLiteral("r.html"))));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>Órgão</td><td>x;y</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>&quot;q&quot;</td>")));
}

TEST(Report, PdfExportHoldsTheTextOfThePages)
{
    if (!testing_support::temGhostscript())
        GTEST_SKIP() << "ghostscript is needed to read the PDF's text";
    Report r = relatorioDeLinhas(30);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    r.prepare().exportPdf(pdf);
    const QString texto = testing_support::textoPdf(pdf);
    // The header prints once a page, so three hits mean that all three pages reached the PDF.
    EXPECT_EQ(texto.count(QStringLiteral("PREFEITURA MUNICIPAL DE SERRA CLARA")), 3);
    EXPECT_TRUE(texto.contains(QStringLiteral("3 / 3")));
}

TEST(Report, EachPageKeepsItsPaperInThePdfAndPagesAreNumberedOverTheDocument)
{
    // Letter portrait, A4 landscape, legal portrait: reports prepared together.
    struct Folha {
        QPageSize::PageSizeId papel;
        bool paisagem;
        double largura, altura;   // points of the PDF page
    };
    // A point is 1/72 inch: Letter's 8.5 x 11 inches give 612 x 792, and A4 on its side gives 297
    // / 25.4 x 72 = 841.9 across.
    const std::vector<Folha> folhas = {
        {QPageSize::Letter, false, 612, 792},
        {QPageSize::A4, true, 841.9, 595.3},
        {QPageSize::Legal, false, 612, 1008},
    };
    std::vector<Report> relatorios;
    for (const Folha &f : folhas) {
        Report r = relatorioDeLinhas(1);
        r.pageSize = QPageSize(f.papel);
        r.landscape = f.paisagem;
        relatorios.push_back(r);
    }
    // The pointers are taken only once relatorios is full, since a growing vector moves its
    // elements and would leave earlier pointers dangling.
    std::vector<Report *> juntos;
    for (Report &r : relatorios)
        juntos.push_back(&r);
    const PreparedReport p = prepareTogether(juntos);
    ASSERT_EQ(p.pages.size(), folhas.size());
    for (size_t i = 0; i < folhas.size(); ++i) {
        const QPageLayout layout = p.pageLayout(i);
        EXPECT_EQ(layout.orientation(), folhas[i].paisagem ? QPageLayout::Landscape : QPageLayout::Portrait) << i;
        EXPECT_EQ(layout.pageSize().id(), folhas[i].papel) << i;
        EXPECT_TRUE(p.pages[i].lines().contains(QStringLiteral("%1 / 3").arg(i + 1))) << i;
    }

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    p.exportPdf(pdf);
    const QList<QSizeF> vistas = testing_support::paginasPdf(pdf);
    ASSERT_EQ(size_t(vistas.size()), folhas.size());
    for (size_t i = 0; i < folhas.size(); ++i) {
        EXPECT_NEAR(vistas[i].width(), folhas[i].largura, 1) << i;
        EXPECT_NEAR(vistas[i].height(), folhas[i].altura, 1) << i;
    }
}

TEST(Report, APrinterKeepsTheFirstPaperAndScalesAWiderPageIntoIt)
{
    Report retrato = relatorioDeLinhas(1);
    Report paisagem = relatorioDeLinhas(1);
    paisagem.landscape = true;
    // At 270 mm this text lies beyond the 210 mm width of portrait A4, so it can reach the sheet
    // only if the page is shrunk.
    paisagem.pageFooter.add(Item::label({270, 1, 20, 5}, QStringLiteral("FIM")));
    const PreparedReport p = prepareTogether({&retrato, &paisagem});

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("p.pdf")));
    p.render(printer);
    const QList<QSizeF> folhas = testing_support::paginasPdf(dir.filePath(QStringLiteral("p.pdf")));
    // int() cuts A4's 595.3 points to 595. Two hits mean that the landscape page also went onto a
    // portrait sheet. This runs before the skip, so it holds without ghostscript too.
    EXPECT_EQ(std::count_if(folhas.begin(), folhas.end(), [](const QSizeF &f) { return int(f.width()) == 595; }), 2);

    // The rightmost text of the wide page still lands on the sheet.
    if (!testing_support::temGhostscript())
        GTEST_SKIP() << "ghostscript is needed to read the PDF's text";
    EXPECT_TRUE(testing_support::textoPdf(dir.filePath(QStringLiteral("p.pdf"))).contains(QStringLiteral("FIM")));
}

TEST(Report, PreviewGoesThroughTheInstalledService)
{
    int vistos = 0;
    setPreview([&](const PreparedReport &p) { vistos += int(p.pages.size()); });
    Report r = relatorioDeLinhas(2);
    showPreview(r.prepare());
    // Restores the default preview, which the tests below rely on, and drops the lambda before
    // vistos, which it refers to, goes out of scope.
    setPreview({});
    EXPECT_EQ(vistos, 1);
}

TEST(Report, ThePreviewShowsEachPageOnThePaperAndInTheOrientationOfThePdf)
{
    // A portrait page, then a landscape one (the conference report's revenue page).
    Report retrato = relatorioDeLinhas(2);
    Report paisagem = relatorioDeLinhas(2);
    paisagem.pageSize = QPageSize(QPageSize::A4);
    paisagem.landscape = true;
    const PreparedReport p = prepareTogether({&retrato, &paisagem});
    ASSERT_EQ(p.pages.size(), 2u);
    QList<QSize> mostradas;
    // showPreview() blocks while its modal window is open, so the timer is queued first and fires
    // inside that window's event loop. Without it nothing would close the window and the test
    // would hang.
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // The page widgets are found by object name, counted from 1, and must be measured
            // before the window closes.
            for (int i = 1; i <= 2; ++i)
                if (const auto *pagina = modal->findChild<QWidget *>(QStringLiteral("pagina%1").arg(i)))
                    mostradas << pagina->size();
            modal->close();
        }
    });
    showPreview(p);
    // Stops here if a page widget was not found, since the loop below indexes both sizes.
    ASSERT_EQ(mostradas.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QSizeF folha = p.pageLayout(size_t(i)).fullRect(QPageLayout::Millimeter).size();
        // Compares two booleans: the widget is wider than tall exactly when its paper is.
        EXPECT_EQ(mostradas[i].width() > mostradas[i].height(), folha.width() > folha.height());
        EXPECT_NEAR(double(mostradas[i].width()) / mostradas[i].height(), folha.width() / folha.height(), 0.01);
    }
    // Both at one zoom: the landscape page is as much wider as its paper is.
    EXPECT_NEAR(double(mostradas[1].width()) / mostradas[0].width(),
                p.pages[1].size.width() / p.pages[0].size.width(), 0.01);
}

TEST(Report, TheDefaultPreviewRendersThePagesAndCloses)
{
    // Fourteen rows need two pages, twelve and two, so the preview has more than one to render.
    Report r = relatorioDeLinhas(14);
    const PreparedReport p = r.prepare();
    bool fechou = false;
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            EXPECT_NE(modal->findChild<QToolBar *>(), nullptr);
            modal->close();
            fechou = true;
        }
    });
    showPreview(p);
    // Stays false if the timer found no modal window, so a preview that returned without opening
    // one fails here.
    EXPECT_TRUE(fechou);
}
