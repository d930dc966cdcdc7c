#pragma once
// The "SIM-RREO" run of the import window (Button1Click): with the registry
// option the court's open-data budget is fetched (seven resources), the
// budget history, organisation, registry and budget emptied and rebuilt from
// it; then the revenue and expense history steps. The files are read by the
// court-file kinds of OrcamentoTribunal (their lists are the resources'
// columns), the registry rows by LinhasOrcamentoSim.
//
// The seven resources are fetched before anything changes; the emptying, the
// rebuild and the history steps are one transaction.
#include "OrcamentoTribunal.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace platform {
class ClienteWeb;
class Database;
}

// The query of a request: key=value pairs joined by "&" in the order given,
// each value percent-encoded.
QString ConsultaTribunal(const std::vector<std::pair<QString, QString>> &chaves);

// Fetches one resource of the court's service (host, path, query) and saves
// its body as the file: lines split at CR, LF or CR LF, each written with
// CR LF, byte for byte; the first line dropped when semCabecalho. A failed
// request throws WebError naming the address; nothing is written then.
void BaixaRecursoTribunal(platform::ClienteWeb &cliente, const QString &host, const QString &recurso,
                          const QString &consulta, const QString &arquivo, bool semCabecalho);

// Where the downloads are saved: $VARNEO_ROOT/quarvo/.
QString PastaDadosAbertosTribunal();
// The seconds a request may stay idle: [Tribunal] TempoLimiteDadosAbertos of
// varneo.ini, 60 when unset.
int TempoLimiteDadosAbertosTribunal();

// A resource of the budget rebuild and the file it is saved as.
struct RecursoDadosAbertosTribunal {
    QString recurso;   // "/sim/1_0/orgaos.csv"
    QString arquivo;   // "or.csv"
};
// The seven, in the order they are fetched.
const std::vector<RecursoDadosAbertosTribunal> &RecursosDadosAbertosTribunal();
// The kinds of the saved files, in the order they are imported (OR, UO, RE,
// DE, PG, PA, EP), the name of each its saved file's.
const std::vector<ArquivoTribunal> &ArquivosDadosAbertosTribunal();

struct ContextoRreoTribunal {
    ContextoHistoricoSim janela;    // competence, registry option, collecting unit, municipality, report
    QString exercicio;              // ExercicioImportacao
    std::function<void(const QString &texto)> passo;   // Label3
    std::function<void()> fechaJanela;
};

// The history steps of the run (revenue and expense history,
// ImportaHistoricoTribunal); replaceable in tests.
using PassosHistoricoTribunal = std::function<void(ContextoRreoTribunal &, platform::Database &, platform::ClienteWeb &)>;
PassosHistoricoTribunal &HistoricoDadosAbertosTribunal();

// Button1Click. Ends with "Dados Inseridos" and the window closed, or with
// the findings report and the window open; a stop changes nothing.
void ExecutaRreoTribunal(ContextoRreoTribunal &ctx, platform::Database &db, platform::ClienteWeb &cliente);
