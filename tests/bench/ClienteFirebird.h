#pragma once
// The benchmarks' second floor: the same reads and inserts straight on the
// Firebird client library, with nothing of ours between: an attachment of its
// own, one transaction, each statement prepared once, an insert fed the
// select's own output message, a row's line made from the message.
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

namespace bench {

class ClienteFirebird {
public:
    explicit ClienteFirebird(const QString &banco);
    ~ClienteFirebird();
    ClienteFirebird(const ClienteFirebird &) = delete;
    ClienteFirebird &operator=(const ClienteFirebird &) = delete;

    void inicia();
    void confirma();
    // Reads every row of the select in the open transaction (one of its own
    // when none is open); the first `inserir` rows also go through the
    // insert (its "?" in the select's column order); each row's line
    // (its values joined by commas) goes into linhas.
    qint64 varre(const QString &selecao, QStringList *linhas = nullptr, const QString &insercao = {},
                 qint64 inserir = 0);

private:
    struct Estado;
    std::unique_ptr<Estado> d;
};

}
