#pragma once
// Public works and engineering services (OS 901), their measurements (MO 902)
// and status reports (SO 903), files OS/MO/SO<yyyy><mm>.OSE of the works block.
// The OS kind has two layouts: the per-governo window's (32 fields, with the
// asset class and the land, building, licence and CEI data) and the older
// window's before 2015 (25 fields).
#include "sim/core/EscritorRegistroSim.h"

class RegistroEscritoresSim;

// How a works' number for the SIM is chosen.
enum class RegraNumeroObraSim {
    Codigo,        // OBRCOD as "0000"
    NumeroSim,     // OBRNUMEROSIM left-filled with "0" to 4 unless null or "0000"; else OBRCOD
    NumeroSimSeHouver,  // OBRNUMEROSIM left-filled to 4 when not null; else OBRCOD
};
QString NumeroObraSim(RegraNumeroObraSim regra, const QVariant &codigo, const QVariant &numeroSim);

// The status text of a report without observation ("" for an unknown status).
QString TextoStatusObraSim(const QString &status);

// porGoverno: the per-governo window's layout from 2015; false the older
// window's before 2015.
DescricaoRegistroSim DescricaoObrasSim(bool porGoverno);
// The 2009 layout: the older window's 25 fields, the works begun in the
// competence's month of any year, a row already stored passed over.
DescricaoRegistroSim DescricaoObras2009OS901();
const DescricaoRegistroSim &RegistroMedicoesObrasMO902();
// The older window's forms from 2015: the 32 fields in three passes (begun,
// committed and measured in the month; the SIM number in the first only),
// the measurements by the works' code and the status reports by the SIM
// number when there is one; no unit filter and no governo.
DescricaoRegistroSim DescricaoObrasAntiga2015OS901();
const DescricaoRegistroSim &RegistroMedicoesObrasAntiga2015MO902();
const DescricaoRegistroSim &RegistroStatusObrasAntiga2015SO903();
const DescricaoRegistroSim &RegistroStatusObrasSO903();
// The works' kinds rewritten from the history: 901 with 25 fields before the
// exercise 2015 and 32 from it (type, exercise, organ and unit trimmed), 902
// with the literal "E" before the works' responsible and its columns as
// stored, 903 with its type, dates, status and CPF trimmed.
DescricaoRegistroSim HistoricoObrasOS901(const SimContexto &ctx);
DescricaoRegistroSim HistoricoMedicoesObrasMO902();
DescricaoRegistroSim HistoricoStatusObrasSO903();

void OS2015Click(SimContexto &ctx, platform::Database &db);
void OS901Click(SimContexto &ctx, platform::Database &db);
void MO2015Click(SimContexto &ctx, platform::Database &db);
void SO2015Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresObras(RegistroEscritoresSim &registro);
