#pragma once
// "Auditar" of the payroll import window: for every unit of the SIM history,
// in fifteen sections of budget and extra-budget movements, what the audit
// court publishes on its open-data service, what the SIM history holds and
// what the accounting holds, from the start of the exercise to the
// competence, written into the work table SIM_API and listed; then the
// receipts of competence 122017 are brought to the accounting's net revenue
// (only when that is the audited competence) and the work tables dropped.
// The answers are kept as work files under $VARNEO_ROOT/quarvo (EP.CSV ...).
#include "platform/Currency.h"
#include "platform/Report.h"

#include <QString>
#include <functional>

namespace platform {
class ClienteWeb;
class Database;
}

// What the command reads from the window.
struct ContextoAuditoriaTribunalSim {
    QString municipio;      // Edit1: replaced by the SIM code of the entity's city when one is found
    int exercicio = 2017;   // SpinEdit1: the year of every request
    QString competencia;    // MaskEdit1: MMYYYY
    QString nomeEntidade;   // NomeEntidade of the main window
    std::function<void(const QString &)> progresso;   // Edit6
};

// How the text of an amount is written into SIM_API: "#,##0.00" in the
// Brazilian form ("1.234,56").
QString TextoValorAuditoriaSim(const Currency &valor);

// The command. A failed request of sections 1 to 3 and 6 to 10 ends it with
// the error (the rows written so far stay in SIM_API); a failed request of
// section 5 shows "Não foi possivel conectar ao servidor do TCM" and goes on
// with the months received, one of sections 11 to 15 its doubled form and an
// API amount of 0. An amount field that is no number ends it naming the work
// file, line and field.
void AuditaTribunalSim(ContextoAuditoriaTribunalSim &ctx, platform::Database &db, platform::ClienteWeb &cliente);

// The listing of SIM_API ordered by OREDEM, OCOR: title, ENTNOME on the left
// and EXERCICIIO on the right, a line per row (red when VLAPI and VLBASE
// differ, OCOR in bold italic when VLAPI is empty) and the footer.
platform::report::Report RelatorioAuditoriaSim(platform::Database &db, const QString &entidade,
                                               const QString &exercicio);

// Step 9: when the audited competence is 122017, the receipts of that
// competence in SIM_TR401 (or its annulments in SIM_AT402) changed so that the
// history's net revenue equals the accounting's up to 31/12/2017, in one
// transaction. Any other competence changes nothing.
void AjustaReceitasDezembro2017Sim(platform::Database &db, const QString &competencia);
