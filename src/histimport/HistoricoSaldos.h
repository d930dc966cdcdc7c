#pragma once
// The balances step of the history import: the former exercise's revenue per
// classification, liquidated expense per nature and unit type and committed
// expense per nature and unit type, twelve months a row; then the same
// figures by exercise, month and classification. Each routine reads a few
// grouped statements of the source into memory and writes the target with one
// prepared statement per table, inside the run's transaction.
#include "histimport/ImportaDados.h"

#include <QString>
#include <QStringList>

namespace histimport {

// The deduction code of a revenue classification: "9" and its characters 2-12.
QString CodigoDeducao(const QString &classificacao);

// The registered nature an unregistered one is counted under: the lowest code
// of the longest leading part they share ("" when the registry, sorted, is empty).
QString NaturezaMaisProxima(const QString &natureza, const QStringList &registradasOrdenadas);

void CarregaHistoricoReceita(ContextoImportacao &contexto);
void CarregaHistoricoDespesa(ContextoImportacao &contexto);
void importaempenho(ContextoImportacao &contexto);
void importanovo(ContextoImportacao &contexto);

// The source's rows the balances step cannot place, one line per kind met
// with their number and sum: commitments with no nature (stored under an
// empty classification) and commitments, annulments, liquidations, revenue
// postings and deduction movements with no date (they count in no month).
RegistrosSemLugar SemLugarNoHistorico(ContextoImportacao &contexto);

// Those rows kept with the history (HISTORICO_SEM_LUGAR), in the caller's
// transaction: the exercise's earlier ones replaced, none kept when none.
void GuardaSemLugar(platform::Database &destino, const RegistrosSemLugar &semLugar);
// The kept rows of an exercise (none for one never loaded, or on a database
// without the table).
RegistrosSemLugar SemLugarGuardado(platform::Database &destino, const QString &exercicio);
// The kept revenue rows of every exercise, in exercise order, each line
// after its exercise ("2023 - ...").
QStringList ReceitaSemLugarGuardada(platform::Database &destino);
// The table made on a database that lacks it (outside a transaction).
void GaranteSemLugar(platform::Database &destino);

}
