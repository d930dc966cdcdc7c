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
#include <QKeyEvent>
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
    std::unique_ptr<TCadastroBase> abre(TCadastroBase *(*cria)(TPrincipal &))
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
[[maybe_unused]] std::unique_ptr<TCadastroBase> ativa(Ambiente &a, TCadastroBase *(*cria)(TPrincipal &))
{
    auto j = a.abre(cria);
    j->activateWindow();
    for (int i = 0; i < 50 && QApplication::activeWindow() != j.get(); ++i)
        QApplication::processEvents();
    return j;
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

