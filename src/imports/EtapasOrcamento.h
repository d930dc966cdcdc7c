#pragma once
// The budget steps of the copy (revenue, natures, programmes, projects,
// appropriations) and the adjustments after the steps: the value adjustment
// (increment and rounding) and the clean-up of duplicate appropriations.
#include "imports/CopiaOrcamento.h"

namespace imports {

// Steps 17 to 23, appended in their order.
void AcrescentaEtapasOrcamento(std::vector<EtapaCopia> &etapas);

// A value rounded at a level (0 none, 1 "Unidades" ... 4 "Milhares"): to
// 10^j for the largest j from the level down to 1 that the tested value
// exceeds, ties to the even neighbour; otherwise unchanged. The revenue tests
// the absolute value, the expense the value itself.
Currency Arredonda(Currency valor, int nivel, bool peloValorAbsoluto);

// "Reajuste": the whole budget raised by the increment (when ticked), then the
// by-source values rounded (when ticked), on the current database.
void AjustaValores(ContextoCopia &contexto);

// "Excluir": of the appropriations of one classification the lowest reduced
// number stays; the others go with their by-source rows, unless a commitment,
// a credit detail or a source transfer names them. Returns the reduced
// numbers deleted, in ascending order.
std::vector<qint64> ExcluiDotacoesDuplicadas(platform::Database &atual, ProgressoCopia *progresso = nullptr);

// The error line of a run for an appropriation the clean-up deleted: the copy
// did not bring it whole, so the run does not end as a success.
QString LinhaDotacaoDuplicadaExcluida(qint64 reduzido);

}
