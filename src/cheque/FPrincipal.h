#pragma once
// The cheque program's main window: it owns the connection, stays empty
// behind the cheque window and ends the program when that window closes.
#include "cheque/CargaCheque.h"
#include "platform/Database.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QStringList>
#include <functional>

class QApplication;

namespace cheque {

class TPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit TPrincipal(const ChavesCheque &chaves, QWidget *parent = nullptr);

    platform::Database SQLConnection1;
    QString NomeEntidade;

    // How the program ends with its exit code once the cheque window closed (tests replace it).
    void defineTermino(std::function<void(int)> termina) { m_termina = std::move(termina); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Loads the cheque, shows the cheque window modally, then ends the program.
    void abreCheque();

    ChavesCheque m_chaves;
    bool m_aberto = false;
    std::function<void(int)> m_termina = [](int codigo) { QCoreApplication::exit(codigo); };
};

// The program: the main window, the cheque, the message loop. The exit code:
// 0 once the cheque window was shown and closed, 1 when no cheque could be shown.
int ExecutaPaldor(QApplication &app);

}
