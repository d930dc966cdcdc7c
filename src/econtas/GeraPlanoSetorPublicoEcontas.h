#pragma once
// "Gera PCASP": the generator of the public-sector plan's layout before 2015
// as a profile of the e-Contas generator (GeradorEcontas.h). Its file of a
// quadrimester (or of 902, 903) numbers on from the unit's previous
// quadrimester; its entry lines come in entry order, debit first, with the
// entry's stored number.
#include "econtas/Gera2015Econtas.h"
#include "econtas/GeradorEcontas.h"

#include <QString>
#include <QStringList>

#include <vector>

struct PerfilLinha;

// The checks before anything is changed: liquidations without sub-element up
// to the period's end, forecasts and appropriations whose nature has no
// court code.
const std::vector<VerificacaoEcontas> &VerificacoesGeraPcasp();

// The builders in the order the run clicks them (the expense and revenue
// budgets in 401 only).
const std::vector<PassoOrdemEcontas> &OrdemConstrutoresGeraPcasp();
QStringList BotoesGeraPcasp(const QString &periodo);

// The period's earlier rows, once a locked quadrimester has refused: the
// unit's entries of the period and of every later code from its first day
// on, the header, persons and trailer of the period, the unit's sources of
// the period.
void LimpaPeriodoGeraPcasp(ContextoEcontas &ctx, platform::Database &db, const QString &periodo);

// Before the header of 401-403: the numbering goes on from the highest
// stored entry number of the unit's previous period (901 for 401); a 402 or
// 403 without it asks whether to go on from 1.
void ContinuaNumeracaoGeraPcasp(ContextoEcontas &ctx, platform::Database &db, const QString &periodo);

// The balancing entry: the 2015 event and history, a credit on 21311010100
// from zero up, a debit on 11111020000 below, dated the period's first day.
const RegraEquilibrioEcontas &EquilibrioGeraPcasp();

// The budget law (901): the 2015 branch with the period header (no CNPJ,
// twenty zeros) in its own line, its persons' cuts and the revenue's court
// code whatever its length.
const PerfilLeiOrcamentariaAntiga &PerfilLeiOrcamentariaPcasp();

// The fixed corrections of REG100 before the entry lines.
const QStringList &CorrecoesFinaisGeraPcasp();

// The entry line: the row's columns at their widths, the line number in
// 4-13, the stored SEQ_CONTABIL in 26-35, the label's first 132 characters.
const PerfilLinha &PerfilLinhaLancamentoPcasp();

const PerfilGeradorEcontas &PerfilGeraPcaspEcontas();

void RegistraGeraPcaspEcontas();
