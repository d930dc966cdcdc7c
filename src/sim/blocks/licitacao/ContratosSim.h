#pragma once
// Contracts (CO 511) and their contracted parties (CT 513): one CO record per
// contract document (the base contract and each addendum), one CT record per
// document whose party is sent. The document's number, the manager look-up and
// the contract and party columns are shared with the consortium's writers.
#include "sim/blocks/licitacao/LicitacaoSim.h"

class RegistroEscritoresSim;

// The number a contract document is sent under: a base contract (modality
// "1") its CTRNUMERO; an addendum CTRCOD followed by ADCADITIVO, left-filled
// with "0" to 15 characters (a longer text stays whole), in the 2010 layout
// the first 13 characters of CTRNUMERO followed by ADCADITIVO.
QString NumeroDocumentoContratoSim(const QString &modalidade, const QString &numero, const QString &codigo,
                                   const QString &aditivo, bool layout2010);

// Which staged manager signs for a contract document: the latest SIM_GE101 row
// (ties by the history's key) of the contract's organ, of its organ and unit,
// or of any unit (the consortium's).
enum class GestorContratoSim { Orgao, OrgaoEUnidade, Qualquer };
// The manager's row (GE_CPF), empty when there is none; source fields CTRORGAO, CTRUNIDADE.
const QVariantList &GestorContratoSimDe(ExecucaoRegistroSim &e, const RegistroSim &r, GestorContratoSim gestor);

// How a writer forms the contract columns.
struct PerfilContratoSim {
    bool layout2010 = false;
    GestorContratoSim gestor = GestorContratoSim::OrgaoEUnidade;
    // The line carries CO_CPF_GESTRO_ORIG after the modality (the column
    // itself is staged last, GestorOriginalContratoSim).
    bool gestorOriginal = false;
};

// The CO 511 columns from CO_CPF_GESTOR to CO_DATA_FIM_OBRA, from a source row
// of ADITIVOCONTRATO joined with CONTRATOS (and PESSOA of CTRGESTOR as GESTOR_CPF).
std::vector<ElementoSim> ElementosContratoSim(const PerfilContratoSim &perfil);
// CO_CPF_GESTRO_ORIG, staged only: the contract manager's CPF for an addendum, empty for a base contract.
ElementoSim GestorOriginalContratoSim();
// The selection of contract documents with their contract and the contract
// manager's CPF (GESTOR_CPF); %1 takes the writer's further columns, and the
// writer adds its joins and WHERE.
QString DocumentosContratoSql();

// The CT 513 columns from CO_CPF_GESTOR to CT_UF, from a source row of
// DocumentosContratoSql joined with the party (PESSOA) and its city (CIDADEDESC).
std::vector<ElementoSim> ElementosContratadoSim(const PerfilContratoSim &perfil);
// The join of the contracted party and its city.
QString ContratadoSql();
// A party whose PESCIDADE is not set (null or blank).
bool ContratadoSemCidadeSim(const RegistroSim &r);
// "Reveja o campo cidade do credor: " + the party's code.
QString MensagemCidadeContratadoSim(const RegistroSim &r);

DescricoesLicitacaoSim DescricaoContratosCO511(EraLicitacaoSim era, int ano);
DescricoesLicitacaoSim DescricaoContratadosCT513(EraLicitacaoSim era);

void CO511Click(SimContexto &ctx, platform::Database &db);
void CO2011Click(SimContexto &ctx, platform::Database &db);
void CT513Click(SimContexto &ctx, platform::Database &db);
void CT2011Click(SimContexto &ctx, platform::Database &db);
void CO511_2009Click(SimContexto &ctx, platform::Database &db);
void CT513_2009Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresContratos(RegistroEscritoresSim &registro);
