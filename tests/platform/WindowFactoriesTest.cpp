/*
 * Checks two parts of the window platform: the table of window factories, keyed by class name, and
 * the functions that find the main window alive and pass findings reports to it. A test main
 * window records the reports it gets, and the lambdas registered as factories record what they are
 * called with. The table is reached through free functions, so the first test clears its two
 * entries at the end. The main window is known only while such an object exists, which the second
 * test shows with its inner block.
 */
#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"

#include <QMap>
#include <QMdiArea>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A main window of a program's own kind: a menu of open windows by class and
// the findings reports it was asked for.
class JanelaDoPrograma : public platform::MainWindow {
public:
    JanelaDoPrograma() : m_mdi(new QMdiArea(this)) { setCentralWidget(m_mdi); }
    QMdiArea *mdiArea() const override { return m_mdi; }
    QWidget *openWindow(const QString &windowClass) const override { return abertas.value(windowClass); }
    void printFindings(int tag, const QString &module) override { relatorios << QStringLiteral("%1|%2").arg(tag).arg(module); }

    QMap<QString, QWidget *> abertas;
    QStringList relatorios;

private:
    QMdiArea *m_mdi;
};

class OutraJanela : public JanelaDoPrograma {};

} // namespace

TEST(WindowFactories, AFactoryGetsTheMainWindowAndOneForTheProgramsOwnKindOnlyThatKind)
{
    JanelaDoPrograma programa;
    platform::MainWindow *vista = nullptr;
    RegistraFabricaJanela(QStringLiteral("TGeral"), [&](platform::MainWindow &principal) -> QWidget * {
        vista = &principal;
        return new QWidget;
    });
    int chamadas = 0;
    RegistraFabricaJanela(QStringLiteral("TPropria"), [&](OutraJanela &principal) -> QWidget * {
        ++chamadas;
        return new QWidget(&principal);
    });

    // This factory makes a widget without a parent, so the test owns it; the one built for
    // TPropria below belongs to outra, which deletes it as its parent.
    std::unique_ptr<QWidget> janela(FabricaDeJanela(QStringLiteral("TGeral"))(programa));
    EXPECT_TRUE(janela);
    EXPECT_EQ(vista, &programa);

    // Under a main window of another kind the program's own factory builds nothing.
    EXPECT_EQ(FabricaDeJanela(QStringLiteral("TPropria"))(programa), nullptr);
    EXPECT_EQ(chamadas, 0);
    OutraJanela outra;
    QWidget *filha = FabricaDeJanela(QStringLiteral("TPropria"))(outra);
    ASSERT_TRUE(filha);
    EXPECT_EQ(filha->parent(), &outra);
    EXPECT_EQ(chamadas, 1);

    EXPECT_TRUE(ExisteFabricaJanela(QStringLiteral("TPropria")));
    EXPECT_FALSE(ExisteFabricaJanela(QStringLiteral("TNenhuma")));
    EXPECT_FALSE(FabricaDeJanela(QStringLiteral("TNenhuma")));

    // Cleared, the class has no factory any more.
    RegistraFabricaJanela(QStringLiteral("TGeral"), nullptr);
    // Both nullptr and {} clear an entry. This has to happen before vista and chamadas, which the
    // lambdas hold by reference, go out of scope.
    RegistraFabricaJanela(QStringLiteral("TPropria"), {});
    EXPECT_FALSE(ExisteFabricaJanela(QStringLiteral("TGeral")));
    EXPECT_FALSE(ExisteFabricaJanela(QStringLiteral("TPropria")));
}

TEST(MainWindow, TheWindowAliveGetsTheFindingsReportsAndNoneIsAskedWithoutOne)
{
    EXPECT_EQ(platform::mainWindow(), nullptr);
    platform::printFindings(2, QStringLiteral("ECONTAS"));   // nothing to report to
    {
        JanelaDoPrograma programa;
        EXPECT_EQ(platform::mainWindow(), &programa);
        platform::printFindings();
        platform::printFindings(2, QStringLiteral("SAGRES"));
        EXPECT_EQ(programa.relatorios, (QStringList{QStringLiteral("1|"), QStringLiteral("2|SAGRES")}));
    }
    EXPECT_EQ(platform::mainWindow(), nullptr);
}
