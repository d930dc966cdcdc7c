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

// The layout of the budget-law rows. From 2018: a refused debit row leaves
// its credit out, each line takes two numbers. 2015-2017: no PODER_ORGAO,
// unit nor dates (the next "Gerar" removes the rows), a revenue line's source
// the first of its nature, CLASS_REC_DESP the natures' court codes, VELOTESTE
// with the forecast's sign, a refused debit row dropped and its credit still
// written, every CPF the first of the row's organ, an appropriation taking a
// third number it leaves unused.
enum class LayoutLeiOrcamentaria { Atual, Layout2015 };

// The entry rows of the budget law: the revenue forecasts (above or below
// zero) and the appropriations, each line a lot of a debit and a credit row.
DescricaoConstrutorEcontas LeiOrcamentariaEcontas(LayoutLeiOrcamentaria layout = LayoutLeiOrcamentaria::Atual);

// CLASS_REC_DESP of a 2015-2017 revenue line: the nature's court code when it
// has ten characters or more, else the nature's first ten.
QString ClasseReceitaLeiOrcamentaria2015(const QString &natureza, const QString &naturezaTcmpa);

// CLASS_REC_DESP of a revenue line by its nature and the nature's court code.
QString ClasseReceitaLeiOrcamentaria(const QString &natureza, const QString &naturezaTcmpa, int exercicio);

// The record-100 line of the budget-law file: the stored numbers, its own
// source and classification fields and closing text.
const PerfilLinha &PerfilLinhaLeiOrcamentaria();
QString ClassificacaoLeiOrcamentaria(const QString &classificacao);
QString FonteLeiOrcamentaria(const QString &fonte, int exercicio);

// <edit2>/<Edit3>_901_LOA_<year>_ECONTAS.TXT, or with the item given in
// place of "901_LOA".
QString ArquivoLeiOrcamentariaEcontas(const ContextoEcontas &ctx);
QString ArquivoLeiOrcamentariaEcontas(const ContextoEcontas &ctx, const QString &item);

// The branch ("GeraArquivoLoa"); always ends with a message or the error
// report and a silent abort.
void GeraArquivoLoa(ContextoEcontas &ctx, platform::Database &db);

void RegistraLeiOrcamentariaEcontas();
