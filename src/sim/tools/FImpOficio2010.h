#pragma once
// TImpOficio2010: the cover letter of a SIM delivery, opened modally from a
// SIM window with its context. Send mode 2 (budget panel) stores the
// signatories, previews the file list and writes the text letter; send mode 1
// (government accounts) stores them and previews the two-copy letter. What it
// computes lives in OficioSim.h.
#include "sim/tools/OficioSim.h"

#include <QDate>
#include <QDialog>
#include <QPointer>

class QLineEdit;
class QPushButton;
struct SimContexto;

class TImpOficio2010 : public QDialog {
    Q_OBJECT
public:
    // nomeEntidade: the main window's NomeEntidade. Loads the boxes.
    TImpOficio2010(SimContexto &ctx, platform::Database &db, const QString &nomeEntidade,
                   QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr;   // accounting firm
    QLineEdit *Edit2 = nullptr;   // accountant
    QLineEdit *Edit3 = nullptr;   // C.R.C.
    QLineEdit *Edit4 = nullptr;   // IT firm
    QLineEdit *Edit5 = nullptr;   // IT responsible
    QLineEdit *Edit6 = nullptr;   // documentation officer
    QLineEdit *Edit7 = nullptr;   // his title
    QLineEdit *Edit8 = nullptr;   // court president
    QPushButton *BitBtn1 = nullptr;   // "Fecha"
    QPushButton *BitBtn2 = nullptr;   // "Ok", send mode 2
    QPushButton *BitBtn3 = nullptr;   // "Ok", send mode 1

    // The date the letters print; today unless a test sets another.
    QDate data = QDate::currentDate();

    void FormCreate();
    void BitBtn2Click();
    void BitBtn3Click();

    AssinaturasOficioSim assinaturas() const;

private:
    DadosOficioSim dados() const;

    SimContexto &m_ctx;
    platform::Database &m_db;
    QString m_nomeEntidade;
};

// The window's single reference (empty while it is closed).
extern QPointer<TImpOficio2010> ImpOficio2010;
