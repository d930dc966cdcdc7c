#pragma once
// What a statement's text tells without running it: the tables it names and
// writes, and the lighter select that counts the same rows.
#include "platform/Database.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// True for a statement that may change the table's rows (an INSERT, UPDATE,
// DELETE, MERGE or EXECUTE naming it).
bool alteraTabelaSim(const QString &sql, const QString &tabela);
// True where the statement names the table as a word of its own.
bool nomeiaTabelaSim(const QString &sql, const QString &tabela);
// The table a statement writes (INSERT INTO, UPDATE, DELETE FROM, MERGE INTO
// its first name); empty for one that writes nothing, "*" for one that may
// write any table (a procedure, a block, a schema change).
QString tabelaAlteradaSim(const QString &sql);

// The select without its final ORDER BY, when it ends with one that only
// orders (no ROWS, OFFSET or FETCH after it): what a count of its rows needs.
QString SemOrdenacaoFinalSim(const QString &sql);
// A select of no aggregate, grouping, union, DISTINCT, FIRST or SKIP, with no
// ORDER BY left, with its list made a constant: the same rows, none of its
// windows or sub-selects computed. Any other statement stands as it is.
QString SemListaSelecaoSim(const QString &sql);
// What a count needs of a joined table: its unique keys (each its columns) and
// its columns, in capitals; no value for a table the catalogue does not have.
struct EstruturaTabelaSim {
    std::vector<QStringList> chavesUnicas;
    QStringList colunas;
};
using EstruturaTabelasSim = std::function<std::optional<EstruturaTabelaSim>(const QString &tabela)>;
// A select without the LEFT JOINs that cannot change its number of rows: a
// table joined by equalities of its columns to other tables' columns that
// cover one of its unique keys, which nothing else in the statement names, by
// its alias or by one of its columns unqualified. Any other statement, or one
// it does not follow, stands as it is.
QString SemJuncoesUnicasSim(const QString &sql, const EstruturaTabelasSim &estrutura);
// A table's structure as the catalogue of the database has it.
std::optional<EstruturaTabelaSim> EstruturaTabelaDoBancoSim(platform::Database &db, const QString &tabela);
