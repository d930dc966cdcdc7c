#pragma once
// The cross totals that open the check run: month totals of the balance kinds
// against the documents that must add up to them, and the additional credits
// against their sources and the budget elements they created. One table of
// sum pairs; a pair whose sums differ (as currency, to the cent) is one "Erro"
// finding with LINHA as the run left it.
#include <QString>
#include <functional>
#include <vector>

class VerificadorSim;
struct SimContexto;

struct TotalCruzadoSim {
    QString balanco{};     // the balance or credit side: one SUM, read through the run's parameters
    QString documento{};   // the document side
    bool apenasExecutivo = false;   // only when the governo's type is 1
    bool apenasEntidade1 = false;   // only when the entity's type is 1 (the window before 2023)
    bool passoAntes = false;        // a step of the run before the comparison
    bool passoDepois = false;       // and after it
    int itens = 1;                  // the items counter's rise before the comparison
    bool aposLugar = false;         // an item and a step after its place, run or skipped
    // A difference outside the prefeitura (entity type 1) is an "Aviso" and
    // runs this action after the finding; empty: always an "Erro".
    std::function<void(VerificadorSim &)> foraDoExecutivo{};
    // Finding texts; "{B}" and "{D}" are the two sums as "#,##0.00".
    QString tabela{};
    QString relacao{};
    QString campo{};
    QString erro{};
    QString ocorrencia1{};
    QString ocorrencia2{};
};

// The eight pairs, in the order they run.
const std::vector<TotalCruzadoSim> &TotaisCruzadosSim();
// The pairs of the older window's checkers: the layouts from 2010 (eight) and
// the 2009 layout (seven, the documents by their competence).
const std::vector<TotalCruzadoSim> &TotaisCruzados2010Sim();
const std::vector<TotalCruzadoSim> &TotaisCruzados2009Sim();

// The credit consistency action of the older checkers: the competence's
// credit openings and sources, their register rows and the competence's
// credit files (<two characters><YYYY><MM>.CRD, regular files directly in the
// output folder, any case) removed; the rows in one transaction, then the
// files, each one that cannot be removed reported ("Não consegui excluir ...").
void RemoveCreditosDaCompetenciaSim(VerificadorSim &v);
// The action's file sweep: each of the competence's credit files handed to
// `remove` (QFile::remove in the action), a refusal reported and the sweep
// going on.
using RemocaoArquivoSim = std::function<bool(const QString &caminho)>;
void ApagaArquivosCreditoSim(const SimContexto &ctx, const RemocaoArquivoSim &remove);

// Runs the pairs of a table (the items counter raised before each one).
void VerificaTotaisCruzadosSim(VerificadorSim &v, const std::vector<TotalCruzadoSim> &totais = TotaisCruzadosSim());
