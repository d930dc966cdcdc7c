#pragma once
// An amount in Portuguese words ("Um Mil e Cem Reais"), for the amount in
// words of receipts and cheques. Pure; the one speller of the system.
#include "platform/Currency.h"

#include <QString>

// The words of a currency: integer part exactly one, any other integer part,
// one cent, other cents. Exact millions and billions take " de " + plural.
struct MoedaPorExtenso {
    QString singular;
    QString plural;
    QString centavo;
    QString centavos;
};

// Reais: "Real", "Reais", "Centavo", "Centavos".
const MoedaPorExtenso &MoedaReais();
// US dollars: "dolar americano", "dolares americanos", "cent", "cents".
const MoedaPorExtenso &MoedaDolares();

// The words of a group of exactly three digits, hundreds first ("110" gives
// "Cento e Dez"); "000" and any text that is not three digits give "".
QString CentenaPorExtenso(const QString &grupo);

// The amount, rounded to cents, in words. Without currency only the integer
// part is written ("zero" for 0); with currency the integer part takes the
// currency's words and the cents follow ("Um Real e Um Centavo"), 0 giving "".
// Amounts below 0 or from one trillion on throw ConversionError.
QString ValorPorExtenso(const Currency &valor, bool comMoeda, const MoedaPorExtenso &moeda = MoedaReais());
