#pragma once
// Dialog and database one-liners shared by the windows.
#include "platform/AvisosBanco.h"

#include <QString>
#include <QVariant>

class QWidget;

namespace platform {
class Database;
class DataRecord;
}

// Yes/No box captioned "Atenção"; Yes is the default. True for Yes.
bool PerguntaSimNao(const QString &mensagem);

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

// The entity's municipality and state name for report headers.
class TInfoEntidade {
public:
    QString Municipio;
    QString Estado;
    void Carrega(platform::Database &db);
    // "Estado do|da|de <nome>", or empty for a state without an article.
    static QString NomeEstado(const QString &sigla, const QString &nome);
};

// Folder-browse dialog; on OK writes the choice into caminho and returns true.
bool SelecionaPasta(QWidget *dono, const QString &titulo, QString &caminho);
