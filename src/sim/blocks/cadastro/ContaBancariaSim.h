#pragma once
// The bank, agency and account texts of the SIM records that name a bank
// account (bank accounts, revenue receipts, transfers).
#include <QString>
#include <QVariant>

// The bank code in four digits ("0001", "0999").
QString BancoSim(const QVariant &banco);
// The agency number in five digits followed by its check digit ("012345").
QString AgenciaSim(const QVariant &numero, const QString &digito);
// The account number in nine digits followed by its check digit ("0000123456").
QString NumeroContaSim(const QString &numero, const QString &digito);
