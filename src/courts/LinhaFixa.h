#pragma once
// Fixed-width lines of the court files (SIAI annexes, SAGRES files): a record
// is a layout of fields, each a kind, a width, a fill and a value, put
// together by one line builder. No field cuts its value: a longer value is
// written whole and lengthens the line; a writer that must cut does so first.
#include "platform/Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <vector>

namespace courts {

enum class TipoCampo {
    Texto,         // the value, then the fill (blanks) up to the width
    TextoZeros,    // as Texto, filled on the right with "0"
    Codigo,        // right-aligned, "0" on the left; a leading "-" stays first
    Valor,         // an amount in cents as digits, then as Codigo (width 14); null is 0
    ValorVirgula,  // an amount as "###0.00" with a decimal comma, then as Codigo (width 16); null is 0
    Brancos,       // width blanks
    Zeros,         // width "0"
    Data,          // "dd/mm/yyyy", blank-filled on the right to the width; null is empty
    NumeroLinha,   // a running number as Codigo (width 10)
    Literal,       // the value's characters as given
    Livre,         // the value's text, no fill, no cut
};

// One field of a line. The fill is the kind's own unless given (a SAGRES
// form may fill a text with another character).
struct CampoFixo {
    TipoCampo tipo = TipoCampo::Livre;
    int largura = 0;
    QVariant valor;
    QChar preenchimento = QChar();
};

// The fields of the common kinds.
CampoFixo Texto(int largura, const QString &valor);
CampoFixo TextoZeros(int largura, const QString &valor);
CampoFixo Codigo(int largura, const QString &valor);
CampoFixo Valor(const Currency &valor, int largura = 14);
CampoFixo ValorVirgula(const Currency &valor, int largura = 16);
CampoFixo Brancos(int largura);
CampoFixo Zeros(int largura);
CampoFixo Data(const QDate &data, int largura = 10);
CampoFixo NumeroLinha(qint64 numero, int largura = 10);
CampoFixo Literal(const QString &texto);
CampoFixo Livre(const QString &texto);

// An amount as the files write it before its fill: "#,##0.00" without its
// separators, that is the cents (half away from zero) with a leading "-".
QString CentavosTexto(const Currency &valor);

// The field's text; a database value (null, number, text, date) is taken as the kind reads it.
QString TextoDoCampo(const CampoFixo &campo);
void AcrescentaCampo(QString &linha, const CampoFixo &campo);
QString MontaLinha(std::initializer_list<CampoFixo> campos);
QString MontaLinha(const std::vector<CampoFixo> &campos);

// A record kind as a column table: each column a kind, a width and the name
// of the value it takes (a column of the writer's selection, or the literal
// text itself for Literal and the blanks and zeros kinds' nothing).
struct ColunaFixa {
    TipoCampo tipo = TipoCampo::Livre;
    int largura = 0;
    QString fonte;
    QChar preenchimento = QChar();
};
using LayoutFixo = std::vector<ColunaFixa>;

// The line of one row: each column's value looked up by its source name.
QString MontaLinha(const LayoutFixo &layout, const std::function<QVariant(const QString &fonte)> &valor);

}
