#pragma once
// The budget-law return of the layout from 2018 ("GeraArquivoLoa"): every
// revenue forecast and every fixed appropriation of the exercise becomes a
// pair of opening budget entries, written with the budget's balances into a
// file of its own. The branch ends the "Gerar" run in every case.
#include "econtas/ContextoEcontas.h"
#include "econtas/LancamentosEcontas.h"

#include <QString>

namespace platform {
class Database;
}

struct PerfilLinha;

// The entry rows of the budget law: the revenue forecasts (above or below
// zero) and the appropriations, each line a lot of a debit and a credit row.
DescricaoConstrutorEcontas LeiOrcamentariaEcontas();

// CLASS_REC_DESP of a revenue line by its nature and the nature's court code.
QString ClasseReceitaLeiOrcamentaria(const QString &natureza, const QString &naturezaTcmpa, int exercicio);

// The record-100 line of the budget-law file: the stored numbers, its own
// source and classification fields and closing text.
const PerfilLinha &PerfilLinhaLeiOrcamentaria();
QString ClassificacaoLeiOrcamentaria(const QString &classificacao);
QString FonteLeiOrcamentaria(const QString &fonte, int exercicio);

// <edit2>/<Edit3>_901_LOA_<year>_ECONTAS.TXT
QString ArquivoLeiOrcamentariaEcontas(const ContextoEcontas &ctx);

// The branch ("GeraArquivoLoa"); always ends with a message or the error
// report and a silent abort.
void GeraArquivoLoa(ContextoEcontas &ctx, platform::Database &db);

void RegistraLeiOrcamentariaEcontas();
