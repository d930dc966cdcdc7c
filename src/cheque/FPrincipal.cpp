#include "cheque/FPrincipal.h"

#include "cheque/ImprimeCheque.h"
#include "cheque/uPaldor.h"
#include "platform/Desktop.h"
#include "platform/Handler.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace cheque {

TPrincipal::TPrincipal(const ChavesCheque &chaves, QWidget *parent) : QMainWindow(parent), m_chaves(chaves)
{
    setObjectName(QStringLiteral("Principal"));
    setWindowTitle(QStringLiteral("Principal"));
    resize(400, 300);
    // Centred on the screen: the messages of a cheque that cannot be made open over it.
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

void TPrincipal::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_aberto)
        return;
    m_aberto = true;
    QTimer::singleShot(0, this, &TPrincipal::abreCheque);
}

void TPrincipal::abreCheque()
{
    bool mostrado = false;
    // Its boxes are centred on this window, also before the window manager gave it the focus.
    const platform::AskingWindow pergunta(this);
    platform::runHandler([&] {
        const std::optional<ChequeCarregado> carregado = AbreCheque(SQLConnection1, m_chaves);
        if (!carregado)
            return;
        NomeEntidade = carregado->NomeEntidade;
        TfrmPaldor janela(SQLConnection1, NomeEntidade, this);
        janela.PreencheCheque(carregado->cheque);
        mostrado = true;
        janela.exec();
    });
    close();
    // A cheque that could not be shown ends the program with 1.
    m_termina(mostrado ? 0 : 1);
}

int ExecutaPaldor(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Paldor"));
    platform::prepareDesktop(app);
    QStringList argumentos = app.arguments();
    argumentos.removeFirst();
    // A cheque that cannot be made ends the program before any window or database.
    const std::optional<ChavesCheque> chaves = ChavesDoArgumento(argumentos);
    if (!chaves)
        return 1;
    InstalaImpressaoCheque();
    TPrincipal principal(*chaves);
    principal.show();
    return app.exec();
}

}
