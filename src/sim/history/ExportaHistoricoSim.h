#pragma once
// "Exportar Histórico" of both SIM windows: every SIM file of the window's
// competence written again from the history tables into its output folder,
// one kind after another in one order, each kind's line its layout on the
// kind's own column table.
#include "sim/core/EscritorRegistroSim.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class RegistroEscritoresSim;

// One step of the export's order.
struct PassoExportacaoSim {
    QString codigo;   // the record code ("103")
    // Label3 while the kind runs; empty leaves the text of the kind before.
    QString status;
    // Whether the kind runs at all (none: always); a kind that does not run
    // shows nothing and does not count towards ProgressBar2.
    std::function<bool(const SimContexto &)> condicao;
    // A kind that does not run still counts towards ProgressBar2.
    bool contaFora = false;
    // The kind's layout for the window's context.
    std::function<DescricaoRegistroSim(const SimContexto &)> layout;
    // The file goes to the add-to-prefeitura folder for an entity type of 3 or more.
    bool pastaPorTipoEntidade = false;
    // A kind whose file is registered (the pension-regime and patrimony
    // blocks): its title and ORDEM, BLOCO "B"; one row a file, the earlier
    // one of the competence and governo replaced.
    struct Registro {
        QString titulo;
        QString ordem;
    };
    std::optional<Registro> registro;
};

// The export's kinds in their order.
const std::vector<PassoExportacaoSim> &OrdemExportacaoSim();

// The run: creates the output folder with its levels, writes the file of each
// kind that has rows <KK><YYYY><MM>.<EXT> (windows-1252, CR LF), leaving the
// file of a kind without rows alone, and ends with the message naming the
// folder. An empty or uncreatable folder, a database error or a file that
// cannot be written ends it with the error; files written before stay. A
// layout column the table lacks fails only a kind that has rows.
void ExportaHistoricoSim(SimContexto &ctx, platform::Database &db);

// One kind of the order, as the run writes it.
void ExportaPassoHistoricoSim(const PassoExportacaoSim &passo, SimContexto &ctx, platform::Database &db);

// The message that ends the run.
QString MensagemExportacaoSim(const QString &pasta);

// The older window's "Button27" and the "Button29" of its monthly panel (the
// per-governo window's Button29Click calls the run itself).
void RegistraExportacaoHistorico(RegistroEscritoresSim &registro);
