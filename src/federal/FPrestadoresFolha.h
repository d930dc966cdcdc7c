#pragma once
// TPrestadoresFolha: the window of the service-provider file for the payroll
// program: a reference MM/YYYY and "Gerar" (PrestadoresFolha.h).
#include "federal/PrestadoresFolha.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;

namespace platform {
class Database;
class MainWindow;
}

class TPrestadoresFolha : public QWidget {
    Q_OBJECT
public:
    TPrestadoresFolha(platform::Database &db, const QString &nomeEntidade, QWidget *parent = nullptr);

    // The save dialog: the chosen file, or empty when cancelled. Replaceable (tests).
    using DialogoSalvar = std::function<QString(QWidget *dono)>;
    void defineDialogoSalvar(DialogoSalvar dialogo) { m_dialogoSalvar = std::move(dialogo); }
    const federal::ResultadoPrestadores &resultado() const { return m_resultado; }

    QLineEdit *MaskEdit1 = nullptr;   // "Referência:"
    QPushButton *BitBtn1 = nullptr;   // "Gerar"

    void MaskEdit1Exit();
    void BitBtn1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The reference as typed: the box's value with its slash, blank when nothing was typed.
    QString referencia() const;

    platform::Database &m_db;
    QString m_nomeEntidade;
    DialogoSalvar m_dialogoSalvar;
    federal::ResultadoPrestadores m_resultado;
    bool m_executando = false;
};
