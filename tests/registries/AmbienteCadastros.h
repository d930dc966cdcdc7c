#pragma once
// The registry tests' fixture: a main window on a fresh demo database with
// the registry factories, and key helpers.
#include "registries/CadastroBase.h"
#include "registries/ModuloCadastros.h"
#include "registries/TCadastroBase.h"

#include "app/FPrincipal.h"
#include "platform/Handler.h"
#include "platform/RowSet.h"
#include "TestSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTableView>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace registries;
using platform::RowSet;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

inline QString U(const char *s)
{
    return QString::fromUtf8(s);
}

// A main window on a fresh database, with the registry factories.
struct Ambiente {
    TempRoot root;
    ScriptedPrompt prompt;
    TempDatabase t{schema::Content::WithDemoData};
    std::unique_ptr<TPrincipal> principal;
    Ambiente()
    {
        RegistraModuloCadastros();
        // Rights are tested with hooks of their own; here every button is granted.
        DefineAdaptadorDireitos({});
        principal = std::make_unique<TPrincipal>(QStringList{QStringLiteral("-dev")});
        principal->SQLConnection1.configure(t.db().settings());
        principal->NomeEntidade = U("Prefeitura de São Teste");
    }
    ~Ambiente()
    {
        DefineExecutorModal({});
        DefineAdaptadorDireitos({});
        principal->SQLConnection1.close();
    }
    platform::Database &db() { return t.db(); }
    std::unique_ptr<TCadastroBase> abre(TCadastroBase *(*cria)(platform::MainWindow &))
    {
        std::unique_ptr<TCadastroBase> j(cria(*principal));
        j->ModoAbertura = 1;
        j->show();
        return j;
    }
    QStringList codigos(RowSet &r, const QString &coluna)
    {
        QStringList c;
        for (int i = 0; i < r.recordCount(); ++i)
            c << r.valueAt(i, coluna).toString().trimmed();
        return c;
    }
};

// Opens the window and makes it the active one (the checks on leaving an
// edit need an active window).
[[maybe_unused]] std::unique_ptr<TCadastroBase> ativa(Ambiente &a, TCadastroBase *(*cria)(platform::MainWindow &))
{
    auto j = a.abre(cria);
    j->activateWindow();
    for (int i = 0; i < 50 && QApplication::activeWindow() != j.get(); ++i)
        QApplication::processEvents();
    return j;
}

// The amounts of a grid's column titled so are right-aligned and wholly in
// view without scrolling.
[[maybe_unused]] void ValoresADireitaEVisiveis(QTableView &grade, const QString &titulo)
{
    const QAbstractItemModel &m = *grade.model();
    int coluna = -1;
    for (int c = 0; c < m.columnCount(); ++c)
        if (m.headerData(c, Qt::Horizontal).toString() == titulo)
            coluna = c;
    ASSERT_GE(coluna, 0) << qPrintable(titulo);
    ASSERT_GT(m.rowCount(), 0) << qPrintable(titulo);
    // The grid's page shown, as the user brings it up.
    for (QWidget *w = &grade; w; w = w->parentWidget())
        if (auto *paginas = qobject_cast<QStackedWidget *>(w->parentWidget()))
            paginas->setCurrentWidget(w);
    QApplication::processEvents();
    EXPECT_TRUE(Qt::Alignment(m.data(m.index(0, coluna), Qt::TextAlignmentRole).toInt()) & Qt::AlignRight)
        << qPrintable(titulo);
    const QHeaderView &h = *grade.horizontalHeader();
    EXPECT_GE(h.sectionViewportPosition(coluna), 0) << qPrintable(titulo);
    EXPECT_LE(h.sectionViewportPosition(coluna) + h.sectionSize(coluna), grade.viewport()->width()) << qPrintable(titulo);
}

void handler(const std::function<void()> &f)
{
    platform::runHandler(f);
}

void tecla(QWidget *w, int key, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString &texto = {})
{
    QKeyEvent e(QEvent::KeyPress, key, mod, texto);
    QApplication::sendEvent(w, &e);
}

// Types a text key by key, as the user does.
[[maybe_unused]] void digita(QWidget *w, const QString &texto)
{
    for (const QChar c : texto)
        tecla(w, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

}

