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
    bool passoAntes = false;        // a step of the run before the comparison
    bool passoDepois = false;       // and after it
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

// Runs the pairs of a table (the items counter raised before each one).
void VerificaTotaisCruzadosSim(VerificadorSim &v, const std::vector<TotalCruzadoSim> &totais = TotaisCruzadosSim());
