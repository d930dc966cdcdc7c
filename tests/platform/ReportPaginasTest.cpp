// Level footers, page callbacks, page-number patterns and reports prepared
// together.
#include "platform/Report.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::report;

// Rows of 50 mm bring the page break early: Letter's 279.4 mm less 20 of margins and 6 of footer
// leaves 253.4, so five rows fit. The two page numbers sit at one height and come out as one line,
// such as "Pag. 1 de 1 1".
Report lista(int linhas, const QString &nome)
{
    Report r;
    r.name = nome;
    r.master.rows = Rows({QStringLiteral("N")});
    for (int i = 0; i < linhas; ++i)
        r.master.rows.append({QStringLiteral("%1 %2").arg(nome).arg(i)});
    r.master.band.height = 50;
    r.master.band.add(Item::field({0, 0, 50, 5}, QStringLiteral("N")));
    r.master.footer.height = 6;
    r.master.footer.add(Item::label({0, 0, 50, 5}, QStringLiteral("Fim de ") + nome));
    r.pageFooter.height = 6;
    r.pageFooter.add(Item::pageNumber({0, 0, 60, 5}, Align::Left, QStringLiteral("Pag. %1 de %2")));
    r.pageFooter.add(Item::pageNumber({100, 0, 20, 5}, Align::Right, QStringLiteral("%1")));
    return r;
}

TEST(ReportPaginas, ALevelFooterPrintsAlsoAfterNoRows)
{
    Report r = lista(0, QStringLiteral("A"));
    const QStringList linhas = r.prepare().lines();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("Fim de A"), QStringLiteral("Pag. 1 de 1 1")}));

    // A detail level's footer follows each master row's details.
    Report d = lista(2, QStringLiteral("B"));
    d.master.band.height = 5;
    d.master.detail = std::make_shared<DataLevel>();
    d.master.detail->band.height = 5;
    d.master.detail->footer.height = 5;
    // N belongs to the master row, which the detail footer still sees; the detail's own rows have
    // only X.
    d.master.detail->footer.add(Item::computed({0, 0, 50, 5}, [](const Context &c) {
        return QStringLiteral("sub de ") + c.field(QStringLiteral("N")).toString();
    }));
    d.master.detailRows = [](const Context &) { return Rows({QStringLiteral("X")}); };
    // The detail band has no items, so its row adds no line; mid(0, 5) leaves the page footer out.
    const QStringList l2 = d.prepare().lines();
    EXPECT_EQ(l2.mid(0, 5), (QStringList{QStringLiteral("B 0"), QStringLiteral("sub de B 0"), QStringLiteral("B 1"),
                                         QStringLiteral("sub de B 1"), QStringLiteral("Fim de B")}));
}

TEST(ReportPaginas, ReportsPreparedTogetherAreNumberedOverAll)
{
    Report a = lista(8, QStringLiteral("A"));   // two pages of Letter
    Report b = lista(3, QStringLiteral("B"));
    int chamadas = 0;
    // pagina counts b's own pages, not those of the whole set: b lands on the third page, where
    // the header shows 1 and the footer 3. The variable must be set before the header is laid out,
    // or it would have no value to show.
    b.pageStarted = [&chamadas](int pagina, Variables &v) {
        ++chamadas;
        v[QStringLiteral("PAGINA")] = pagina;
    };
    b.pageHeader.height = 5;
    b.pageHeader.add(Item::variable({0, 0, 50, 5}, QStringLiteral("PAGINA")));
    const PreparedReport junto = prepareTogether({&a, &b});
    ASSERT_EQ(junto.pages.size(), 3u);
    EXPECT_EQ(junto.name, QStringLiteral("A"));
    EXPECT_EQ(chamadas, 1);
    // arg() replaces both %1 marks at once, so the last page expects "Pag. 3 de 3 3".
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(junto.pages[size_t(p)].lines().last(), QStringLiteral("Pag. %1 de 3 %1").arg(p + 1));
    EXPECT_EQ(junto.pages[2].lines().first(), QStringLiteral("1"));
}

}
