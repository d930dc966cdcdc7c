#pragma once
// The staging of the expense balance BD 302 (SIM_BD302): one row
// per appropriation line with its credits, annulments, source moves and the
// month's and cumulative document sums. One description for both windows;
// per governo the file is written right after (GravaArquivoBD302).
#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/core/EscritorRegistroSim.h"

class RegistroEscritoresSim;

// The layout from 2015, or the one before (B302 of the window before 2023:
// columns 1 to 39, a line per key of every source's budget rows, no source in
// the key or the credits, the balance less the commitments).
enum class FormaBD302 { Desde2015, Antes2015 };

DescricaoRegistroSim DescricaoBalanceteDespesaBD302(const SimContexto &ctx,
                                                    FormaBD302 forma = FormaBD302::Desde2015);
// The audit resend's balance (a profile of an audit send, the form before
// 2015): the lines of every element of expense of the entity's units (for a
// prefeitura those of direct administration) or of the filtered unit; the
// month sums over the competence's "A" rows, the sums to date over every send
// of the exercise; the month's commitments, their annulments and payments
// never below 0; an element without movement in the month is not staged. The
// 2010 layout's month credits and annulments take every send and it sends no
// month reversals. Stages only: the file is the audit form of GravaArquivoBD302.
DescricaoRegistroSim DescricaoBalanceteDespesaAuditoriaBD302(const SimContexto &ctx, const PerfilSim &perfil);
void BD2015Click(SimContexto &ctx, platform::Database &db);
void B302Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresBalanceteDespesa(RegistroEscritoresSim &registro);
