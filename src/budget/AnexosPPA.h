#pragma once
// The multi-year plan 2014-2017 in print: annexes I to VI, the functions'
// amounts of the three years before the plan, the targets' yearly values, and
// the copy of the employees' data into the payroll database's CAIXA table
// that shares annex I's window. Plain code over the database; the windows
// TFRAnx1 and TFrAnexo3 only call it.
#include "platform/Database.h"
#include "platform/Report.h"

#include <QWidget>

class QPushButton;

namespace platform {
class IniFile;
class MainWindow;
}

namespace budget {

// What every annex prints besides its rows: the municipality in the page
// header, the mayor over "PREFEITO", the entity's logo.
struct DadosPPA {
    QString municipio;   // TInfoEntidade::Municipio
    QString prefeito;    // ENTRESPONSAVEL of the first entity
    QString logo;        // the logo's file; empty without one
};
DadosPPA LeDadosPPA(platform::Database &db);

// The buttons "2011", "2012" and "2013": every function's current and capital
// amounts of the year into FUN<ano> and FUN<ano>CAP, in one transaction (2011
// and 2012 the commitments less their annulments, never below 0; 2013 the
// appropriations). Only when the connected database's exercise is the year:
// otherwise a warning names both and nothing is written (returns false).
bool AtualizaAnoFuncoes(platform::Database &db, int ano);

// The target refresh: every METAS row gets its action's initiatives' sums of
// the four years (0 without any), in one transaction.
void AtualizaValoresMetas(platform::Database &db);

platform::report::Report AnexoIPPA(platform::Database &db, const DadosPPA &dados);
platform::report::Report AnexoIIPPA(platform::Database &db, const DadosPPA &dados);
platform::report::Report AnexoVIPPA(platform::Database &db, const DadosPPA &dados);
platform::report::Report AnexoIIIPPA(platform::Database &db, const DadosPPA &dados);
platform::report::Report AnexoIVPPA(platform::Database &db, const DadosPPA &dados);
platform::report::Report AnexoVPPA(platform::Database &db, const DadosPPA &dados);

// The copy's settings: section FolhaCon of varneo.ini (Database, User_Name,
// Password of the payroll database; PastaLista, the list file's folder).
struct ConfiguracaoCopiaCaixa {
    platform::ConnectionSettings folha;
    QString pastaLista;
    QString arquivoLista() const;   // <pastaLista>/CAIXA_Abertura_Contas.csv
};
ConfiguracaoCopiaCaixa LeConfiguracaoCopiaCaixa(const platform::IniFile &ini,
                                                const platform::ConnectionSettings &principal);

// The copy on an open payroll connection, in one transaction of it: the list
// file's people (name, CPF of 11 digits), then every employee with a payroll
// record of 01/09/2013 whose CPF is not in CAIXA yet. A list-file person whose
// CPF is in CAIXA already is skipped too. Returns the rows inserted.
int CopiaCaixa(platform::Database &folha, const QString &arquivoLista);

class TFRAnx1 : public QWidget {
public:
    explicit TFRAnx1(platform::MainWindow &principal, QWidget *parent = nullptr);
    QPushButton *btn1 = nullptr;           // "2011"
    QPushButton *SpeedButton1 = nullptr;   // "2012"
    QPushButton *SpeedButton2 = nullptr;   // "2013"
    QPushButton *BitBtn1 = nullptr;        // "Anexo I"
    QPushButton *btn2 = nullptr;           // "Anexo II"
    QPushButton *SpeedButton3 = nullptr;   // annex VI
    QPushButton *BitBtn2 = nullptr;        // "Caixa"

private:
    platform::MainWindow &m_principal;
};

class TFrAnexo3 : public QWidget {
public:
    explicit TFrAnexo3(platform::MainWindow &principal, QWidget *parent = nullptr);
    QPushButton *BitBtn1 = nullptr;        // "Anexo III"
    QPushButton *BitBtn2 = nullptr;        // "AnexoIV"
    QPushButton *BitBtn3 = nullptr;        // "Anexo V"
    QPushButton *SpeedButton1 = nullptr;   // target refresh

private:
    platform::MainWindow &m_principal;
};

// The two windows' factories (menu "PPA" > "Emissão").
void RegistraAnexosPPA();

}
