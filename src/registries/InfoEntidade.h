#pragma once
// The entity's municipality and its state's name, for report headers.
#include <QString>

namespace platform {
class Database;
}

// The entity's municipality and state name for report headers.
class TInfoEntidade {
public:
    QString Municipio;
    QString Estado;
    void Carrega(platform::Database &db);
    // "Estado do|da|de <nome>", or empty for a state without an article.
    static QString NomeEstado(const QString &sigla, const QString &nome);
};
