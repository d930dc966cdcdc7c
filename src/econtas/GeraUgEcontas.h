#pragma once
// "Gera Ug": the generator of the return on the old plan of accounts
// (exercises before 2015 without "NBCASP") as a profile of the e-Contas
// generator (GeradorEcontas.h). Its clearing of the declaration's staging
// rows, its account checks, the declaration each quadrimester goes on from,
// its lock test and its order of builders are tables; its header records are
// the 2015 layout's with their own values; its entry lines are the stored
// REG100 columns, numbers as staged. 901 writes the budget law of the whole
// entity (the older layouts' budget-law routine with its own profile); 999
// hands over to the annual balance ("Balanco").
#include "econtas/GeradorEcontas.h"

#include <QString>

#include <vector>

// A clearing statement of a run: :CODIGO the declaration code, :TIPO the
// header's declaration ("998" when rectifying), :DTI the period's first day,
// :UG the unit. filtroUnidade is appended unless consolidated; noBalanco:
// run on the annual path (999) too.
struct LimpezaDeclaracaoEcontas {
    QString sql;
    QString filtroUnidade;
    bool noBalanco = true;
};
const std::vector<LimpezaDeclaracaoEcontas> &LimpezaGeraUg();

// The checks of the financial and extra-budget accounts against the old plan,
// on every path (the liquidations' before the header:
// VerificacaoLiquidacoesAntigasEcontas).
const std::vector<VerificacaoEcontas> &VerificacoesContasGeraUg();

// The declaration a quadrimester goes on from: its rows of the unit give the
// starting number; none shows the message (when there is one) and numbers
// from the start.
struct PrerequisitoDeclaracaoEcontas {
    QString codigo;
    QString anterior;
    QString mensagem;
};
const std::vector<PrerequisitoDeclaracaoEcontas> &PrerequisitosGeraUg();

// The 16 builders of the quadrimester path, the two budget ones for 401 only.
const std::vector<PassoOrdemEcontas> &OrdemConstrutoresGeraUg();
QStringList BotoesGeraUg(const QString &periodo);

const PerfilGeradorEcontas &PerfilGeraUgEcontas();

// Registers "Gera Ug".
void RegistraGeraUgEcontas();
