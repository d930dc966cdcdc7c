/*
 * Turns typed fields into the characters of a fixed-width line. The MontaLinha overloads all end
 * in AcrescentaCampo, which picks the fill, converts the value to text and appends it, aligned
 * left or right, to the string it is given. The short functions from Texto to Livre only pack a
 * kind, a width and a value into a CampoFixo, while the layout overload makes its fields from
 * columns and asks a callback for their values.
 */
#include "LinhaFixa.h"

#include "platform/Text.h"

namespace courts {

namespace {

// A fill given with the field wins. The null QChar stands for "not given", so U+0000 itself cannot
// be chosen as a fill.
QChar preenchimentoDe(const CampoFixo &campo)
{
    if (!campo.preenchimento.isNull())
        return campo.preenchimento;
    switch (campo.tipo) {
    case TipoCampo::TextoZeros:
    case TipoCampo::Codigo:
    case TipoCampo::Valor:
    case TipoCampo::ValorVirgula:
    case TipoCampo::Zeros:
    case TipoCampo::NumeroLinha:
        return u'0';
    default:
        return u' ';
    }
}

// A null gives an empty text, so an aligned field becomes all fill. A QDateTime does not match the
// QDate test and comes out in QVariant's own ISO form instead of day/month/year.
QString textoDoValor(const QVariant &valor)
{
    if (valor.isNull() || !valor.isValid())
        return {};
    if (valor.metaType() == QMetaType::fromType<Currency>())
        return valor.value<Currency>().toDecimalString();
    if (valor.metaType().id() == QMetaType::QDate)
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return valor.toString();
}

}

// For example 12.34 gives "1234" and -0.05 gives "-5".
QString CentavosTexto(const Currency &valor)
{
    return QString::number(valor.cents());
}

CampoFixo Texto(int largura, const QString &valor) { return {TipoCampo::Texto, largura, valor, {}}; }
CampoFixo TextoZeros(int largura, const QString &valor) { return {TipoCampo::TextoZeros, largura, valor, {}}; }
CampoFixo Codigo(int largura, const QString &valor) { return {TipoCampo::Codigo, largura, valor, {}}; }
CampoFixo Valor(const Currency &valor, int largura) { return {TipoCampo::Valor, largura, QVariant::fromValue(valor), {}}; }
CampoFixo ValorVirgula(const Currency &valor, int largura)
{
    return {TipoCampo::ValorVirgula, largura, QVariant::fromValue(valor), {}};
}
CampoFixo Brancos(int largura) { return {TipoCampo::Brancos, largura, {}, {}}; }
CampoFixo Zeros(int largura) { return {TipoCampo::Zeros, largura, {}, {}}; }
// An invalid date is passed as a null value, so with the default width the field is ten blanks.
CampoFixo Data(const QDate &data, int largura) { return {TipoCampo::Data, largura, data.isValid() ? QVariant(data) : QVariant(), {}}; }
CampoFixo NumeroLinha(qint64 numero, int largura) { return {TipoCampo::NumeroLinha, largura, QString::number(numero), {}}; }
CampoFixo Literal(const QString &texto) { return {TipoCampo::Literal, 0, texto, {}}; }
CampoFixo Livre(const QString &texto) { return {TipoCampo::Livre, 0, texto, {}}; }

namespace {

// The text, then the fill up to the width.
void alinhaEsquerda(QString &linha, int largura, QChar fill, const QString &texto)
{
    // The text is appended, so the new size is counted from the line as it stands: "AB" in width 5
    // with blanks adds "AB" and three blanks.
    linha += texto;
    if (largura > texto.size())
        linha.resize(linha.size() + largura - texto.size(), fill);
}

// The fill, then the text, up to the width; a leading "-" stays first.
void alinhaDireita(QString &linha, int largura, QChar fill, const QString &texto)
{
    // "-5" in width 14 lacks 12 characters: "-" goes first, then twelve "0", then "5". Without the
    // separate sign the zeros would stand before the minus.
    const qsizetype falta = largura - texto.size();
    if (falta <= 0) {
        linha += texto;
        return;
    }
    const bool negativo = texto.startsWith(u'-');
    if (negativo)
        linha += u'-';
    linha.resize(linha.size() + falta, fill);
    linha += QStringView(texto).mid(negativo ? 1 : 0);
}

}

QString TextoDoCampo(const CampoFixo &campo)
{
    QString texto;
    AcrescentaCampo(texto, campo);
    return texto;
}

void AcrescentaCampo(QString &linha, const CampoFixo &campo)
{
    const QChar fill = preenchimentoDe(campo);
    switch (campo.tipo) {
    case TipoCampo::Texto:
    case TipoCampo::TextoZeros:
    case TipoCampo::Data:
        alinhaEsquerda(linha, campo.largura, fill, textoDoValor(campo.valor));
        return;
    case TipoCampo::Codigo:
    case TipoCampo::NumeroLinha:
        alinhaDireita(linha, campo.largura, fill, textoDoValor(campo.valor));
        return;
    case TipoCampo::Valor:
        alinhaDireita(linha, campo.largura, fill, CentavosTexto(Currency::fromVariant(campo.valor)));
        return;
    case TipoCampo::ValorVirgula:
        // 1234.50 becomes "1234,50", seven characters, and gets nine zeros in front for width 16.
        alinhaDireita(linha, campo.largura, fill, Currency::fromVariant(campo.valor).formatPlain().replace(u'.', u','));
        return;
    case TipoCampo::Brancos:
    case TipoCampo::Zeros:
        // qMax keeps a negative width from cutting off what the line already holds.
        linha.resize(linha.size() + qMax(0, campo.largura), fill);
        return;
    case TipoCampo::Literal:
    case TipoCampo::Livre:
        linha += textoDoValor(campo.valor);
        return;
    }
}

QString MontaLinha(std::initializer_list<CampoFixo> campos)
{
    QString linha;
    for (const CampoFixo &c : campos)
        AcrescentaCampo(linha, c);
    return linha;
}

QString MontaLinha(const std::vector<CampoFixo> &campos)
{
    QString linha;
    for (const CampoFixo &c : campos)
        AcrescentaCampo(linha, c);
    return linha;
}

// The callback is asked only for kinds that carry data. A Literal takes its source name as its
// text, and the blanks and zeros kinds are never looked up, so their columns need no source.
QString MontaLinha(const LayoutFixo &layout, const std::function<QVariant(const QString &fonte)> &valor)
{
    QString linha;
    linha.reserve(256);
    for (const ColunaFixa &coluna : layout) {
        CampoFixo campo{coluna.tipo, coluna.largura, {}, coluna.preenchimento};
        if (coluna.tipo == TipoCampo::Literal)
            campo.valor = coluna.fonte;
        else if (coluna.tipo != TipoCampo::Brancos && coluna.tipo != TipoCampo::Zeros)
            campo.valor = valor(coluna.fonte);
        AcrescentaCampo(linha, campo);
    }
    return linha;
}

}
