#pragma once
// The former exercises' administrative structure: organs, budget units and
// projects/activities of 2005 to 2008 as their own year coded them, read from
// the SIM monthly files of one folder into RPORGAO, RPUNIDADE and
// RPPROJETOATIVIDADE (an insert, or a rename of the row already there), with
// the programmes missing from PROGRAMAS added. Plain code over a context.
#include <QString>

namespace platform {
class Database;
}

namespace imports {

class ProgressoEstrutura {
public:
    virtual ~ProgressoEstrutura() = default;
    virtual void fase(const QString &titulo, const QString &passo) { (void)titulo; (void)passo; }   // Label1, Label2
    virtual void linha(int porcento) { (void)porcento; }   // Gauge1 (pending window messages then run)
    virtual void total(int porcento) { (void)porcento; }   // Gauge2
};

struct ContextoEstrutura {
    platform::Database &db;
    QString pasta;   // the folder of the files
    ProgressoEstrutura *progresso = nullptr;
};

// The file of a kind, year, month and block in the folder (<KK><yyyy><mm>.<block>,
// the name's case aside); "" when the folder has none.
QString ArquivoSim(const QString &pasta, const QString &tipo, int ano, int mes, const QString &bloco);

// "Importar": the three phases over 2005-2008 and the months 00 to 12, in one
// transaction; a refused statement or a kind that is no integer ends the run
// with nothing changed. The success message at the end.
void ImportaEstrutura(ContextoEstrutura &contexto);

}
