#pragma once
// "Importar" of the older window's budget panel: the budget the audit court
// published for the exercise (organs, units, revenue, expense by category,
// programmes, projects/activities and their elements), downloaded over https
// from its open-data service and loaded into the budget's SIM history under
// the competence "00" + year, replacing it.
#include <QString>
#include <vector>

struct SimContexto;
class RegistroEscritoresSim;
namespace platform {
class Database;
}

// How a downloaded field becomes a column's value.
enum class RegraCampoOrcamentoTribunal {
    Texto,         // the field cut to its width
    DoisPrimeiros, // its first two characters
    Rubrica,       // characters 1 to 12
    Complemento,   // characters 13 to 15
    Valor,         // an amount with "." as decimal point
    Inteiro,       // an integer
    Fonte,         // a source specification: two characters before 2019, whole from 2019
};

struct CampoOrcamentoTribunal {
    QString coluna;
    int campo;     // position in the record, from 1
    int largura;   // characters read (0: any)
    RegraCampoOrcamentoTribunal regra;
};

// One downloaded resource and the table it fills.
struct RecursoOrcamentoTribunal {
    QString recurso;    // "orgaos": /index.php/sim/1_0/orgaos.csv
    QString arquivo;    // "OR.CSV"
    QString tabela;     // "SIM_OR103"
    QString prefixo;    // "OR": <prefix>_TIPO_DOCUMENTO and <prefix>_COMPETENCIA
    QString tipo;       // "103"
    QString etapa;      // Label3 while it loads
    int progresso;      // ProgressBar1 once it is loaded
    bool recusaIgnorada;   // a row the database refuses is left out
    std::vector<CampoOrcamentoTribunal> campos;
    std::vector<std::pair<QString, QString>> fixos;   // further columns with a fixed text
};

// The seven resources in the order they are requested.
const std::vector<RecursoOrcamentoTribunal> &RecursosOrcamentoTribunal();
// The order in which their tables are loaded (by table).
const QStringList &OrdemCargaOrcamentoTribunal();

// The import: refused with its message while SIM_BD302 holds a row of the
// competence's year; does nothing unless the competence's month is "00" (the
// budget panel's) or "01" and the entity is no consortium. Requests the seven resources (an entity other
// than the prefeitura names its first organ) into a private temporary folder;
// a failed request, a refused certificate or an empty answer ends it with the
// error before anything is changed. Then, in one transaction, empties the
// register, the budget law, the findings and the seven tables and loads the
// files; a failure (a revenue row the database refuses, a number that is none)
// rolls back to the earlier history.
void ImportaOrcamentoTribunal(SimContexto &ctx, platform::Database &db);

// "Button30" of the window before 2023.
void RegistraImportacaoOrcamentoTribunal(RegistroEscritoresSim &registro);
