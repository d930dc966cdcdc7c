#pragma once
// Commitments of the 2009 layout and of the layout from 2018 (kind 601,
// NE<YYYY><MM>.DCD), the latter for the
// window of the exercises before 2023 and the per-governo window, and the
// rules the later expense-document kinds share with them: the commitment date
// staged in SIM_NE601, the check of the accounting-plan account and the
// governo filter of the remains to pay.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"

#include <QString>
#include <optional>

class RegistroEscritoresSim;

// The commitments writer of the profile's window and exercise (from 2018).
DescricaoRegistroSim DescricaoEmpenhosNE601(const PerfilSim &perfil);
void NE2018Click(SimContexto &ctx, platform::Database &db);
// The older window's forms before 2018 of the same kind: every commitment of
// the month of the units sent (CondicaoUnidadeDespesaSim), no
// accounting-plan check, the creditor's name uncut, the payroll natures by
// their six first characters, the items check of a process of another kind, registered with the sum alone. NE601 (before
// 2015): 38 fields, the phone as stored, no city check; NE2015 (2015 to 2017):
// the source and transfer after the element (41 fields), the phone's digits,
// a creditor without city ends the run.
void NE601Click(SimContexto &ctx, platform::Database &db);
void NE2015Click(SimContexto &ctx, platform::Database &db);
// The commitments of the 2009 layout (step 26 of the 2009 run, NE601_2009):
// the balance from SP_SALDO_DOTACAO_EMPENHO, the staged contract, tender and
// works, the creditor's document by type and element, and the authoriser of
// the day; a unit without any authoriser ends the run.
// The audit form (filtro: the audit's OOUU unit filter) stages a commitment
// another send staged only for its increase, under the rearranged number.
DescricaoRegistroSim DescricaoEmpenhos2009NE601(const PerfilSim &perfil = PerfilSim{2009, false},
                                                const QString &filtro = {});
// The commitments of the 2010 audit (filtro as above): the latest staged
// contract and tender (process type "F" without one), the creditor's
// document by the audit's rules, and the reconciliation with the first row
// staged of the number: an increase staged under the number after the
// highest of its day, a decrease as a partial annulment of the month.
DescricaoRegistroSim DescricaoEmpenhosAuditoria2010NE601(const QString &filtro = {});

// A nature with an accounting event, or one of the natures 449051, 449052,
// 449061, 469071 and 469171, needs its accounting-plan account.
bool ExigeContaPcaspSim(const QString &natureza, const QVariant &eventoPcasp);
inline const QString MensagemFaltaPcaspSim = QStringLiteral("Falta Informar Conta PCASP Para Este Empenho");

// The condition that keeps the remains to pay (alias of RPEMPENHO) whose
// current unit belongs to the window's governo; binds :PGOVUFS.
QString RestosDoGovernoSim(const QString &alias);

// NE2018 and the liquidations writer LQ612.
void RegistraEscritoresEmpenhos(RegistroEscritoresSim &registro);
