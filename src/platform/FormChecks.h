#pragma once
// Database one-liners of the data-aware windows: a value looked up, a field
// of the current record checked before it is saved.
#include <QString>
#include <QVariant>

class QWidget;

namespace platform {
class Database;
class DataRecord;
}

// The named field of the query's first row; the empty text when there is none.
QVariant ConsultaValor(platform::Database &db, const QString &sql, const QString &campo);

// Comparison kinds of VerificaCamposObrigatorios: the condition that FAILS.
enum TipoComparacao {
    FalhaSeIgual = 0,
    FalhaSeDiferente = 1,
    FalhaSeMenor = 2,
    FalhaSeMaior = 3,
    FalhaSeMaiorOuIgual = 4,
    FalhaSeMenorOuIgual = 5,
};

// Checks one field of the current record. On failure: focus the control,
// show the message (when not empty), then abort the handler silently when
// aborta is set, else return false. Throws DatabaseError for an unknown field.
bool VerificaCamposObrigatorios(const platform::DataRecord &registro, const QString &campo, int tipo,
                                const QVariant &valor, const QString &mensagem, bool aborta,
                                QWidget *controle = nullptr);
