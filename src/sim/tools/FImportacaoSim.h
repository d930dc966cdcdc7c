#pragma once
// The windows of the SIM file imports: one frame (competence, counters, the
// folder and its files of the competence, gauges, "Importar" and "Fechar")
// with the payroll window TImpCpf and the patrimony window TImpPat on it.
// The run itself lives in ImportacaoFolhaSim / ImportacaoPatrimonioSim.
#include "platform/ClienteWeb.h"
#include "sim/tools/ImportacaoFolhaSim.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QSpinBox;
class QPushButton;
class QToolButton;
struct SimContexto;

namespace platform {
class Database;
}

class JanelaImportacaoSim : public QWidget {
    Q_OBJECT
public:
    // extensao "CPF" or "PAT"; sim: the context of the SIM window that opened
    // the import (its folder and competence are shown when the window shows);
    // codigoGoverno: the main window's CodigoGoverno.
    JanelaImportacaoSim(platform::Database &db, const QString &extensao, const QString &titulo,
                        const SimContexto *sim, const QString &codigoGoverno, QWidget *parent = nullptr);

    QLineEdit *MaskEdit1 = nullptr;        // competence MMYYYY, disabled
    QLineEdit *Edit1 = nullptr;            // hidden: the source folder of a run
    QLineEdit *Edit2 = nullptr;            // "Analisados"
    QLineEdit *Edit3 = nullptr;            // "Erros"
    QLineEdit *Edit4 = nullptr;            // "Processando": output folder, then the record's key
    QLineEdit *DirectoryListBox1 = nullptr;   // the folder of the files to import
    QToolButton *BotaoPasta = nullptr;
    QListWidget *FileListBox1 = nullptr;   // the folder's files ??<YYYY><MM>.<EXT>
    QPushButton *Button1 = nullptr;        // "Importar"
    QPushButton *Button2 = nullptr;        // "Fechar"
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QProgressBar *Gauge2 = nullptr;

    // The findings report run at the end of a run that logged findings.
    std::function<void()> abreRelatorio;
    // The folder picker of the folder button (replaceable in tests).
    std::function<QString(QWidget *dono, const QString &inicial)> seletorPasta;

    void FormShow();
    void Button1Click();
    void Button2Click() { close(); }
    void DirectoryListBox1Change();

    int governo() const { return m_governo; }
    QString pastaSaida() const { return m_pastaSaida; }

protected:
    // The kind's run on the window's context.
    virtual ResultadoImportacaoSim importa(ContextoImportacaoSim &ctx, platform::Database &db) = 0;
    // After a run that reached its end.
    virtual void aoConcluir() {}
    // Called by the subclass once its controls are in place.
    ContextoImportacaoSim contextoDaJanela();

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    QLabel *Label7 = nullptr;   // source -> output folder (payroll only)
    platform::Database &m_db;

private:
    QString m_extensao;
    QString m_pastaSim;         // of the SIM window, when the window was created
    QString m_competenciaSim;
    QString m_codigoGoverno;
    QString m_pastaSaida;
    int m_governo = 0;
    bool m_mostrou = false;
};

// "Importa Servidores SIM 2020 (CPF)": closes itself at the end of a run.
class TImpCpf : public JanelaImportacaoSim {
    Q_OBJECT
public:
    TImpCpf(platform::Database &db, const SimContexto *sim, const QString &codigoGoverno, QWidget *parent = nullptr);
    QLabel *rotuloPastas() const { return Label7; }

    // The hidden audit against the court's open data: nothing shows its button.
    QSpinBox *SpinEdit1 = nullptr;    // hidden: the exercise of the requests (2017)
    QLineEdit *Edit6 = nullptr;       // hidden: progress texts
    QPushButton *Button3 = nullptr;   // "Auditar"
    void Button3Click();
    // The web client of "Auditar"; the entity name of its listing.
    platform::ClienteWeb ClienteWeb1;
    QString nomeEntidade;

protected:
    ResultadoImportacaoSim importa(ContextoImportacaoSim &ctx, platform::Database &db) override;
    void aoConcluir() override { close(); }
};

// "Importar Patrimônio": stays open at the end of a run.
class TImpPat : public JanelaImportacaoSim {
    Q_OBJECT
public:
    TImpPat(platform::Database &db, const SimContexto *sim, const QString &codigoGoverno, QWidget *parent = nullptr);

    // Hidden commands: their controls are never shown.
    QToolButton *SpeedButton1 = nullptr;
    QPushButton *Button3 = nullptr;   // "API"
    void SpeedButton1Click();
    void Button3Click();

    // The web client of the "API" command.
    platform::ClienteWeb ClienteWeb1;

protected:
    ResultadoImportacaoSim importa(ContextoImportacaoSim &ctx, platform::Database &db) override;
};

// The single references (empty while the windows are closed).
extern QPointer<TImpCpf> ImpCpf;
extern QPointer<TImpPat> ImpPat;

// Registers the factories "TImpCpf" and "TImpPat" that the SIM windows open.
void RegistraFerramentasImportacaoSim();
