#pragma once
// Budget and agreement records of the 2009 layout, steps 3 to 8 of the 2009
// monthly run: 201 RE (revenue items opened in the month, forecast 0.00 in the
// line), 202 DE (the month's special and extraordinary credits by economic
// category), 205 PG (programmes), 203 PA (projects and activities), 204 EP
// (their elements, staged in SIM_EP2004) and 802 CF (agreements signed in the
// month). Each kind is a column table on the SIM writer frame; a key sent in
// an earlier competence is not sent again.
#include "sim/core/EscritorRegistroSim.h"

#include <optional>

class RegistroEscritoresSim;

// How one class of refused insert of a 2009 kind is reported (empty ocorrencia:
// passed over in silence; empty erro: the database's own text).
struct RecusaClasse2009Sim {
    QString ocorrencia;
    QString tabela;
    QString relacao;
    QString erro;
};
// The refusal rules of a 2009 kind, by the class of the database's text; a
// refusal of the primary key is silent unless primariaComoOutra. OCORRENCIA1
// and OCORRENCIA2 are the source row's key (chave).
struct Recusas2009Sim {
    RecusaClasse2009Sim estrangeira;
    RecusaClasse2009Sim outra;
    bool primariaComoOutra = false;
    std::function<QString(const platform::Query &origem)> chave;
};
// The frame's refusal rule of such a table.
std::function<std::optional<AchadoSim>(ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &,
                                       const QString &, int)>
RecusaDetalhada2009Sim(Recusas2009Sim recusas);

DescricaoRegistroSim DescricaoReceita2009RE201();
DescricaoRegistroSim DescricaoDespesa2009DE202();
DescricaoRegistroSim DescricaoProgramas2009PG205();
DescricaoRegistroSim DescricaoProjetos2009PA203();
DescricaoRegistroSim DescricaoElementos2009EP204();
// Runs only for a prefeitura (TipoEntidadeSim 1): any other entity gets no
// step at all, not even its labels.
DescricaoRegistroSim DescricaoConvenios2009CF802();

// Registers the 2009 kinds of steps 1 to 8 (103 OR and 104 UO are the
// cadastral tables in their 2009 profile) for the window before 2023 under
// the names of the 2009 order (OrdemSim2009).
void RegistraEscritoresOrcamento2009(RegistroEscritoresSim &registro);
