#pragma once
// The bank, agency and account texts of the SIM records: bank "0000", agency
// "00000" + check digit, account "000000000" + check digit.
#include <QString>
#include <QVariant>

struct ContaBancariaSim {
    QString banco;
    QString agencia;
    QString conta;
};

// A number zero-filled to the template's width; a null or empty one is all
// zeros, a longer one comes back as it is.
QString NumeroComZerosSim(const QString &modelo, const QVariant &numero);

// The texts of an account from its bank code, its agency's number and check
// digit and its own number and check digit (nulls are zeros and empty digits).
ContaBancariaSim ContaBancariaSimDe(const QVariant &banco, const QVariant &numeroAgencia, const QVariant &dvAgencia,
                                    const QVariant &numeroConta, const QVariant &dvConta);
