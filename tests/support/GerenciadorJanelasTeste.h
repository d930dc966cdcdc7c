#pragma once
// Helpers of the tests that run under a real window manager on an X display
// (tests/app/janelas-openbox.sh): the manager's stacking order, activation as
// a click does it, a click of the pointer, and bounded waits on conditions.
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QList>
#include <QPoint>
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

// Clicks a point of a widget with the pointer, as a user does: the window
// manager sees the press on the widget's window.
inline void clicaEm(const QWidget &alvo, QPoint ponto)
{
    const QWidget &janela = *alvo.window();
    const QPoint p = alvo.mapTo(&janela, ponto);
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QStringLiteral("--window"),
                       QString::number(janela.winId()), QString::number(p.x()), QString::number(p.y()),
                       QStringLiteral("click"), QStringLiteral("1")});
}

// The window on top of the window manager's stack.
inline bool noTopo(const QWidget &janela)
{
    const QList<quint64> pilha = pilhaDoGerenciador();
    return !pilha.isEmpty() && pilha.last() == janela.winId();
}

inline bool gerenciada(const QWidget &janela)
{
    return pilhaDoGerenciador().contains(janela.winId());
}

}
