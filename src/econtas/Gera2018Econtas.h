#pragma once
// "Gera 2018": the generator of the layout from 2018 as a profile of the
// e-Contas generator (GeradorEcontas.h): its data checks rule tables, its
// builder order a table of (condition on exercise and period code, button),
// its fixed corrections lists of statements before and after the balance
// routines, its clearing a rule by exercise, its writer the 080, 090/100 and
// 999 lines.
#include "econtas/GeradorEcontas.h"

#include <QString>
#include <QStringList>

#include <vector>

// The checks of the run by their place: before the creditors' correction,
// the creditors after it, the two registry checks after the clearing, and the
// booking check after the builders.
const std::vector<VerificacaoEcontas> &VerificacoesRegistroGera2018();
const VerificacaoEcontas &VerificacaoCredoresGera2018();
const std::vector<VerificacaoEcontas> &VerificacoesOrcamentoGera2018();
const VerificacaoEcontas &VerificacaoEscrituracaoGera2018();

// The builders and balance routines after the responsible persons, the
// balance routines after the debit and credit check.
const std::vector<PassoOrdemEcontas> &OrdemConstrutoresGera2018();
const std::vector<PassoOrdemEcontas> &OrdemSaldosGera2018();
// The buttons a run clicks, in order, for that exercise and period (the 113
// month clicks SalF21 alone).
QStringList BotoesGera2018(int exercicio, const QString &periodo);

// The fixed corrections of REG100 before and after the balance routines.
const QStringList &CorrecoesAntesSaldosGera2018();
const QStringList &CorrecoesAposSaldosGera2018();

// The whole profile, built once.
const PerfilGeradorEcontas &PerfilGera2018Econtas();

// The run ("Gera 2018", Button8Click): the generator with that profile.
void Gera2018Econtas(ContextoEcontas &ctx, platform::Database &db);

// Registers "Gera 2018" and "OrdCont".
void RegistraGera2018Econtas();
