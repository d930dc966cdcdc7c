#pragma once
// The window "Importa Credores": "Orvane" imports the other vendor's person
// file, "Quarvo" the older product's creditor file; the grid shows the file
// read and the vertical gauge the lines done. The runs are ImportaCredores.
#include "imports/Credores.h"

#include <QWidget>

class QProgressBar;
class QPushButton;
class QTableWidget;

namespace platform {
class Database;
}

namespace imports {

class TImpCredor : public QWidget {
    Q_OBJECT
public:
    explicit TImpCredor(platform::Database &conexao, QWidget *parent = nullptr);
    ~TImpCredor() override;

    QPushButton *Button1 = nullptr;   // "Orvane"
    QPushButton *Button2 = nullptr;   // "Quarvo"
    QTableWidget *DBGrid1 = nullptr;
    QProgressBar *Gauge1 = nullptr;

    // True when the import went to its end.
    bool Button1Click();
    bool Button2Click();

private:
    class Barra;
    bool importa(OrigemCredores origem);
    void mostraArquivo(const QString &caminho);

    platform::Database &m_conexao;
    bool m_executando = false;
};

}
