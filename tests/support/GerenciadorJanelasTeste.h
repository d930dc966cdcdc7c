#pragma once
// Helpers of the tests that run under a real window manager on an X display
// (tests/app/janelas-openbox.sh): the manager's stacking order, activation as
// a click does it, and bounded waits on conditions.
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QList>
#include <QProcess>
#include <QWidget>

namespace testing_support {

// The client windows of the running window manager, bottom to top; empty
// without one (or off an X display).
inline QList<quint64> pilhaDoGerenciador()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!xprop.waitForFinished(5000))
        return {};
    const QString saida = QString::fromLatin1(xprop.readAllStandardOutput());
    const qsizetype inicio = saida.indexOf(QLatin1Char('#'));
    QList<quint64> janelas;
    if (inicio < 0)
        return janelas;
    for (const QString &parte : saida.mid(inicio + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const quint64 id = parte.trimmed().toULongLong(&ok, 16);
        if (ok)
            janelas << id;
    }
    return janelas;
}

// Handles events until the condition holds, for at most ten seconds.
template<typename Condicao>
bool aguarda(Condicao condicao)
{
    QElapsedTimer relogio;
    relogio.start();
    while (!condicao()) {
        if (relogio.elapsed() > 10000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// True when the window manager stacks `acima` above `abaixo`.
inline bool acimaDe(const QWidget &acima, const QWidget &abaixo)
{
    const QList<quint64> pilha = pilhaDoGerenciador();
    const qsizetype a = pilha.indexOf(acima.winId()), b = pilha.indexOf(abaixo.winId());
    return a >= 0 && b >= 0 && a > b;
}

// True on an X display whose window manager runs.
inline bool gerenciadorAtivo()
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return false;
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    return xprop.waitForFinished(5000) && xprop.readAllStandardOutput().contains("window id");
}

// Activates a window the way a click does: through the window manager.
inline void ativaPeloGerenciador(const QWidget &janela)
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(janela.winId())});
}

inline bool gerenciada(const QWidget &janela)
{
    return pilhaDoGerenciador().contains(janela.winId());
}

}
