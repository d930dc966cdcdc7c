#pragma once
// The pension block (.RPP): when a run sends it, the order of its writers and
// the options every pension kind takes on the record-writer frame.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/core/EscritorRegistroSim.h"
#include "sim/core/OrdemEscritoresSim.h"

#include <QString>
#include <QStringList>

namespace platform {
class Database;
}

// The older window's pension mark: "S" for a municipal executive (type 1) with
// a unit of administrative type "07" that does not send its own SIM
// (UNDSIMINDIVIDUAL other than 2, null included), else "N".
QString MarcaPrevidenciaSimAnterior(platform::Database &db, int tipoEntidade);
// Whether the older window's run sends the block: never for a public
// consortium (type 5); for the pension regime's entity (type 6) or the mark "S".
bool EnviaPrevidenciaSimAnterior(int tipoEntidade, const QString &marca);

// The window of the run: the exercise (SpinEdit1) and whether it is the per-governo one.
PerfilSim PerfilPrevidenciaSim(const SimContexto &ctx);

// A pension kind on the frame: one .RPP file, BLOCO "B", ORDEM "23", the
// fixed bar total, the counter from 100 (LINHA 101 for the first row), the
// read-back by competence (per governo also by governo) of every send type.
// letras "CI", codigo "965"; the table is SIM_<letras><codigo>.
DescricaoRegistroSim DescricaoRegistroPrevidenciaSim(const QString &letras, const QString &codigo,
                                                     const QString &titulo, const QString &passo,
                                                     int totalRegistros, const PerfilSim &perfil);
// The shared staged columns that close a pension row: competence, send type
// "M", the reference date YYYYMM (colunaReferencia) and, per governo, GOVERNO.
void AcrescentaFimPrevidenciaSim(DescricaoRegistroSim &d, const QString &colunaReferencia, const PerfilSim &perfil);
