#pragma once
// Commitment annulments (kind 606, AE<YYYY><MM>.DCD), liquidation reversals
// (610, EL) and payment reversals (611, EG) of both SIM windows: one staged
// row per document of the month, with the commitment's columns, and one file.
// The annulments register their control totals also in a month without one.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"

class RegistroEscritoresSim;

DescricaoRegistroSim DescricaoAnulacoesAE606(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoEstornosLiquidacaoEL610(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoEstornosPagamentoEG611(const PerfilSim &perfil);
// The 2009 commitment annulments (step 31): no control sum, nothing
// registered without lines, refusals with LINHA 100.
DescricaoRegistroSim DescricaoAnulacoes2009AE606();
// The 2009 audit's annulments (TPENVIO "A"): those of the base, staged
// without a file, then those of its reconciliation of the competence's
// commitments other sends staged ("Notas de Empenho SIM X Base") and the AE
// file of both. filtro is the unit filter OOUU (empty: none).
DescricaoRegistroSim DescricaoAnulacoesAuditoria2009AE606(const PerfilSim &perfil, const QString &filtro);
DescricaoRegistroSim DescricaoConciliacaoEmpenhosAuditoria2009AE606(const PerfilSim &perfil, const QString &filtro);
// The 2010 audit's annulments: the base's (the 2009 audit's form) and the
// file, after a total annulment ("T", "Pelo Cancelamento Total do Empenho
// ex", on the competence's first day) of each commitment of the box's unit
// staged for the reference month, by any send, whose number the base no
// longer holds; with the box empty no staged commitment matches.
DescricaoRegistroSim DescricaoAnulacoesAuditoria2010AE606(const QString &filtro);
// The 2009 liquidation reversals (step 34): each reversal's rest of a partial
// one staged as a liquidation by LiquidacaoRestanteAnulacao2009; no sum.
DescricaoRegistroSim DescricaoEstornosLiquidacao2009EL610();
// The 2009 payment reversals (step 35): a missing payment and a duplicate
// leave SIM_ERROS rows without kind on line 0; no sum.
// The audit form (filtro: the audit's OOUU unit filter) dates the commitment
// by EMPDATA, leaves nothing for a refusal by key and writes every "A" row
// of the competence, those of the payment reconciliation too. The 2010
// audit's form keeps the monthly rules, its counted errors named by the
// record; both keep to the unit filter on the source and the read-back.
DescricaoRegistroSim DescricaoEstornosPagamento2009EG611(const PerfilSim &perfil = PerfilSim{2009, false},
                                                         const QString &filtro = {});
// The audit's reversals of the competence's notes other sends staged that the
// base no longer holds (no payment of the number in the note's unit),
// "Regularização de Pagamento Cancelado"; no file (the reversals' own writer
// writes them).
DescricaoRegistroSim DescricaoEstornosNotasCanceladasAuditoriaEG611(const QString &filtro);

// A payment note another send staged, as the audit reverses it.
struct NotaStagedSim {
    QString orgao, unidade;
    int dataEmpenho = 0;
    QString empenho, subempenho, nota;
    int dataNota = 0;
};
// The audit's 611 reversal of a staged note (reconciled with the base): the
// note's commitment and number, the reversal's day, "Empresa Contábil" and
// the justification, the competence and TPENVIO "A".
ColunasSim EstornoNotaAuditoriaSim(const SimContexto &ctx, const NotaStagedSim &nota, int dataEstorno,
                                   const QString &justificativa);
// Stages it, unguarded: a refusal ends the writer.
void GravaEstornoNotaAuditoriaSim(ExecucaoRegistroSim &e, const ColunasSim &estorno);

void AE606Click(SimContexto &ctx, platform::Database &db);
void EL610Click(SimContexto &ctx, platform::Database &db);
void eg2010Click(SimContexto &ctx, platform::Database &db);

// AE606, EL610, eg2010 and the 2009 AE606_2009.
void RegistraEscritoresAnulacoes(RegistroEscritoresSim &registro);

// The liquidation reversals of the 2010 audit: the 2009 ones without the
// liquidations staged again, their findings named by the record and counted
// from 100; with the box's unit (organ and unit digits) on the source and
// the read-back.
DescricaoRegistroSim DescricaoEstornosLiquidacaoAuditoria2010EL610(const QString &filtro);
