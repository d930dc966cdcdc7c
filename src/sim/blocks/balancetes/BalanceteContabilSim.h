#pragma once
// The trial balance BC 305 of the balance block (.BAL), on the ledger frame:
// per managing unit the ledger procedures fill the work tables, whose rows are
// staged (a second row of a key added in); then the run's last gate (an error
// logged so far stops it, debits must equal credits over BC, BB, BE and BA),
// the per-governo split and patrimony checks, the lines and the file. One
// description for both windows: the older window (exercises before 2023) is
// the profile's other form.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/core/EscritorRegistroSim.h"

class RegistroEscritoresSim;

// The kind of the patrimony findings: "Erro" from 09/2023 on, the long
// warning text before.
QString OcorrenciaPatrimonioBC305(const QString &competencia);

DescricaoRegistroSim DescricaoBalanceteContabilBC305(const PerfilSim &perfil);

// The movable (1231) and immovable (1232) property accounts of each managing
// unit of a governo's budget units (in unit order) against the tagged assets
// (980 with 983 and the unit's links, 982 by situation) up to the competence;
// each difference is one finding (TABELA "Balancete-BC", CAMPO "Ug-<unit>").
// The items counter rises 1 before and 2 after each movable comparison.
struct ComparacaoPatrimonioSim {
    int governo = 0;                 // UNDGOVERNO of the units
    std::optional<int> exercicio;    // BN_EXERCICIO and RB_EXERCICIO of the assets; none: any
    QString ocorrencia;              // OCORRENCIA3 of the findings
    int linha = 0;                   // their LINHA
};
void ComparaPatrimonioSim(SimContexto &ctx, platform::Database &db, const ComparacaoPatrimonioSim &c,
                          const std::function<void(const AchadoSim &)> &achado);
// "Atz" (SpeedButton3) of the per-governo window: the comparison for the
// units of governo 1 with assets of any exercise, as warnings, LINHA the
// latest writer's lines; SIM_ERROS is not emptied first.
void SpeedButton3ClickSim(SimContexto &ctx, platform::Database &db);
void bc305Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresBalanceteContabil(RegistroEscritoresSim &registro);
