#pragma once
// The history program's main window: it owns the connection to the target
// database, stays empty behind the import window and ends the program when
// that window closes.
#include "histimport/ImportaDados.h"
#include "platform/Database.h"

#include <QMainWindow>

class QApplication;

namespace histimport {

class TPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit TPrincipal(QWidget *parent = nullptr);

    platform::Database SQLConnection1;
    ContextoPrincipal contexto;

    // Settings read, connection opened, context read from ENTIDADE. Throws
    // DatabaseError when the database cannot be opened.
    void Conecta();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Connects, shows the import window modally, then ends the program.
    void abreImportacao();

    bool m_aberto = false;
};

// The program: the main window, the import window, the message loop.
int ExecutaBrenvik(QApplication &app);

}
