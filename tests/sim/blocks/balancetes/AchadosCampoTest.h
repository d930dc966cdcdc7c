#pragma once
// The findings of the balance writers as their tests compare them, CAMPO
// included (the shared fixture's achadosSim insists on an empty one).
#include "platform/Database.h"

#include <QString>
#include <ostream>
#include <vector>

struct AchadoCampo {
    QString ocorrencia3, tabela, relacao, campo, erro, ocorrencia1, ocorrencia2;
    int linha;
    bool operator==(const AchadoCampo &) const = default;
};

inline std::ostream &operator<<(std::ostream &os, const AchadoCampo &a)
{
    return os << '{' << a.ocorrencia3.toStdString() << ',' << a.tabela.toStdString() << ','
              << a.relacao.toStdString() << ',' << a.campo.toStdString() << ',' << a.erro.toStdString() << ','
              << a.ocorrencia1.toStdString() << ',' << a.ocorrencia2.toStdString() << ',' << a.linha << '}';
}

// SIM_ERROS in the given order.
inline std::vector<AchadoCampo> AchadosCampo(platform::Database &db, const char *ordem)
{
    std::vector<AchadoCampo> r;
    auto q = db.query(QStringLiteral("SELECT * FROM SIM_ERROS ORDER BY ") + QString::fromLatin1(ordem));
    q.exec();
    while (q.next())
        r.push_back({q.text("OCORRENCIA3"), q.text("TABELA"), q.text("RELACAO"), q.text("CAMPO"), q.text("ERRO"),
                     q.text("OCORRENCIA1"), q.text("OCORRENCIA2"), int(q.integer("LINHA"))});
    return r;
}
