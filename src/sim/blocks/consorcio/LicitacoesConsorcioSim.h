#pragma once
// The public consortium's procurement records (.LCO): one family of writers
// whose shared rules are a table (FamiliaLicitacoesConsorcioSim), and its
// commissions (CL 503), commission members (MC 504) and tenders (LI 501).
#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/core/EscritorRegistroSim.h"

#include <vector>

class RegistroEscritoresSim;

// How a member of the family treats a refused history insert.
enum class RecusaFamiliaSim {
    Ignora,    // no finding
    Achado,    // the writer's finding
    SemTeste,  // not told apart: handled as any other refusal
};

struct MembroLicitacaoConsorcioSim {
    QString botao;       // "CLCONS"
    QString codigo;      // "503"
    QString prefixo;     // "CL": file, table and column prefix
    QString titulo;      // Label3
    QString passo;       // Label4
    QString nome;        // register title
    bool envio = false;  // stores TPENVIO "M" and reads back only those rows
    int contador = 100;  // the row counter before the first source row
    RecusaFamiliaSim estrangeira = RecusaFamiliaSim::Achado;
    // A duplicate: ignored, or (the commissions) a warning.
    RecusaFamiliaSim primaria = RecusaFamiliaSim::Ignora;
};

// The nine writers, in the consortium run's order but for the members writer
// (which the run does not click), each with its register values and rules.
const std::vector<MembroLicitacaoConsorcioSim> &FamiliaLicitacoesConsorcioSim();
const MembroLicitacaoConsorcioSim &MembroLicitacaoConsorcioDe(const QString &botao);

// The texts of a family writer's refusal findings.
struct RecusaLicitacaoConsorcioSim {
    QString tabela;
    QString relacaoEstrangeira;
    QString textoEstrangeira;
    QString relacaoOutra;
    // OCORRENCIA1 and OCORRENCIA2 of a foreign-key and of any other refusal.
    std::function<std::pair<QString, QString>(const platform::Query &origem, const ColunasSim &)> ocorrenciasEstrangeira;
    std::function<std::pair<QString, QString>(const platform::Query &origem, const ColunasSim &)> ocorrenciasOutra;
};

// A family writer's frame: register (block "B", order "23", the window's
// governo), lines starting with the code and CnpjEntidadeSim, read-back by
// competence (and "M"), the row counters, the refusal rules, and the
// common columns (<KK>_TIPO_DOCUMENTO, <KK>_CODIGO_MUNICIPIO first;
// <KK>_COMPETENCIA, <KK>_DATA_REFERENCIA and TPENVIO after the kind's own).
DescricaoRegistroSim DescricaoLicitacaoConsorcioSim(const QString &botao, std::vector<ElementoSim> elementos,
                                                    RecusaLicitacaoConsorcioSim recusa);

// A commission's code as sent: two digits below 10.
QString SequenciaComissaoSim(const QString &codigo);
// The process modality of a tender's modality ("7" gives "I", "3" gives "N").
QString ModalidadeProcessoSim(const QString &modalidade);

DescricaoRegistroSim DescricaoComissoesConsorcio(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoMembrosComissaoConsorcio(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoLicitacoesConsorcio(const PerfilSim &perfil);

void CLCONSClick(SimContexto &ctx, platform::Database &db);
void MCCONSClick(SimContexto &ctx, platform::Database &db);
void LICONSClick(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresLicitacoesConsorcio(RegistroEscritoresSim &registro);
