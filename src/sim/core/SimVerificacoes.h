#pragma once
// The checks of the per-governo SIM run before it clicks any record writer, in
// the run's order. A finding goes to janela.gravaErro ("Erro" or "Aviso") and
// never stops the run; a stop shows its message and aborts the handler
// silently. Each check tests its own condition (governo type, month...), so
// the run may call it unconditionally.
#include "SimPreparacao.h"

#include <functional>

namespace platform {
class Database;
}

// Additional credits of the month (governos other than the prefeitura's): the
// opened amount must equal the annulled-appropriation cover.
void SimVerificaCreditosAdicionais(platform::Database &db, const SimParametrosGeracao &p,
                                   const SimLigacoesJanela &janela);
// A governo of type above 2 (not a consortium) before the prefeitura's delivery.
void SimVerificaEnvioPrefeitura(platform::Database &db, const SimParametrosGeracao &p);
// Revenue receipts whose amount differs from the sum of their sources (not câmara).
void SimVerificaTaloesReceita(platform::Database &db, const SimParametrosGeracao &p,
                              const SimLigacoesJanela &janela);
// Empty competence or month "00": stop.
void SimVerificaCompetenciaInformada(const SimParametrosGeracao &p);
// Extra-budget accounts whose final balance has the wrong nature.
void SimVerificaSaldosContasExtra(platform::Database &db, const SimParametrosGeracao &p,
                                  const SimLigacoesJanela &janela);
// The municipality's SIM code must have three digits: stop.
void SimVerificaCodigoMunicipio(const SimParametrosGeracao &p, const SimLigacoesJanela &janela);
// Works under way in the month without a status of the month.
void SimVerificaStatusObras(platform::Database &db, const SimParametrosGeracao &p, const SimLigacoesJanela &janela);
// The yearly budget submission must be in the history, with its source groups.
void SimVerificaOrcamentoEnviado(platform::Database &db, const SimParametrosGeracao &p,
                                 const SimLigacoesJanela &janela);
// True for a source group the budget history accepts: "1", "2" or "12".
bool SimGrupoFonteValido(const QString &grupo);
// Extra-budget accounts of the governo against their chart-of-accounts account.
void SimVerificaContasExtraPcasp(platform::Database &db, const SimParametrosGeracao &p,
                                 const SimLigacoesJanela &janela);
// First generation: units of one managing unit sent by different governos.
void SimVerificaUnidadesDaMesmaGestora(platform::Database &db, const SimParametrosGeracao &p);
// First generation of a prefeitura: units that look like bodies of their own
// sent with the prefeitura (question, No stops). Returns the pension-block
// mark, "S" when the governo carries a unit of administrative type "07".
QString SimVerificaUnidadesComPrefeitura(platform::Database &db, const SimParametrosGeracao &p);
// January opening balance per budget unit or per managing unit.
void SimVerificaBalancoAbertura(platform::Database &db, const SimParametrosGeracao &p,
                                const SimLigacoesJanela &janela);
// Managing unit 99 goes with administrative type "02" and only with it: stop.
void SimVerificaUnidadeGestora99(platform::Database &db);
// Signatories of the governo must exist: stop.
void SimVerificaAssinaturas(platform::Database &db, const SimParametrosGeracao &p, const SimLigacoesJanela &janela);
// Payroll of the competence not imported yet: message only.
void SimVerificaFolhaImportada(platform::Database &db, const SimParametrosGeracao &p);
// The previous competence must have been generated.
void SimVerificaCompetenciaAnterior(platform::Database &db, const SimParametrosGeracao &p,
                                    const SimLigacoesJanela &janela);
// Budget units opened in the month that no managing unit holds.
void SimVerificaUnidadesSemGestora(platform::Database &db, const SimParametrosGeracao &p,
                                   const SimLigacoesJanela &janela);
// Bank accounts of the governo: fund source, opening date.
void SimVerificaContasBancarias(platform::Database &db, const SimParametrosGeracao &p,
                                const SimLigacoesJanela &janela);

// --- The window before 2023 (the routines above take p.porGoverno false) ---
// SIM_NE601 must have NE_DT_OSC and, after 2018, a nine-character
// NE_ESPECIFICA_FONTE: stop.
void SimVerificaColunasAntigas(platform::Database &db, const SimParametrosGeracao &p);
// Managing-unit codes: a prefeitura's 99 is told (the run goes on); a
// câmara's code other than 99 stops.
void SimVerificaUnidadeGestoraAntiga(platform::Database &db, const SimParametrosGeracao &p,
                                     const std::function<void(int)> &progresso = {});
