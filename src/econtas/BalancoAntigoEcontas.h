#pragma once
// The annual balance return of the exercises before 2020 (period 999): one
// file of the whole entity assembled from what the quadrimester runs left
// staged. The header and the year's responsible persons are written again,
// the sources and entries copied, every line numbered afresh. One routine,
// a profile per layout family: "NBBalanco" (the public-sector plan and the
// layouts from 2015) and "Balanco" (the old plan of accounts).
#include "econtas/ContextoEcontas.h"

#include <QString>

#include <functional>

namespace platform {
class Database;
}

struct PerfilLinha;

struct PerfilBalancoAntigoEcontas {
    QString nome;   // the routine's name
    // A unit without a signatory of a kind on an entry's date is told once
    // per kind.
    bool avisaCpfAusente = false;
    // Blank labels set and the budget rows of no amount removed first.
    bool preparaLancamentos = true;
    QString ordemFontes;        // ORDER BY of the distinct sources (PRIMEIRO: a source's first period)
    QString ordemLancamentos;   // ORDER BY of the entries
    std::function<const PerfilLinha &(int exercicio)> linha100;
};

const PerfilBalancoAntigoEcontas &PerfilNBBalancoEcontas();
const PerfilBalancoAntigoEcontas &PerfilBalancoPlanoAntigoEcontas();

// The run of a profile; a missing quadrimester ends it with its message and
// a silent abort.
void BalancoAntigoEcontas(const PerfilBalancoAntigoEcontas &perfil, ContextoEcontas &ctx, platform::Database &db);

void RegistraBalancoAntigoEcontas();
