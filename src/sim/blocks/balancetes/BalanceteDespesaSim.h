#pragma once
// The staging of the expense balance BD 302 (SIM_BD302): one row
// per appropriation line with its credits, annulments, source moves and the
// month's and cumulative document sums. One description for both windows;
// per governo the file is written right after (GravaArquivoBD302).
#include "sim/core/EscritorRegistroSim.h"

class RegistroEscritoresSim;

// The layout from 2015, or the one before (B302 of the window before 2023:
// columns 1 to 39, no source in the key or the credits, the balance less the
// commitments).
enum class FormaBD302 { Desde2015, Antes2015 };

DescricaoRegistroSim DescricaoBalanceteDespesaBD302(const SimContexto &ctx,
                                                    FormaBD302 forma = FormaBD302::Desde2015);
void BD2015Click(SimContexto &ctx, platform::Database &db);
void B302Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresBalanceteDespesa(RegistroEscritoresSim &registro);
