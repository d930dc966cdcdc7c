#include "LinhaFixa.h"

#include "platform/Text.h"

namespace courts {

namespace {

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
CampoFixo Data(const QDate &data, int largura) { return {TipoCampo::Data, largura, data.isValid() ? QVariant(data) : QVariant(), {}}; }
CampoFixo NumeroLinha(qint64 numero, int largura) { return {TipoCampo::NumeroLinha, largura, QString::number(numero), {}}; }
CampoFixo Literal(const QString &texto) { return {TipoCampo::Literal, 0, texto, {}}; }
CampoFixo Livre(const QString &texto) { return {TipoCampo::Livre, 0, texto, {}}; }

QString TextoDoCampo(const CampoFixo &campo)
{
    const QString fill(preenchimentoDe(campo));
    switch (campo.tipo) {
    case TipoCampo::Texto:
    case TipoCampo::TextoZeros:
    case TipoCampo::Data:
        return AlinhaTexto(campo.largura, fill, textoDoValor(campo.valor), QStringLiteral("F"));
    case TipoCampo::Codigo:
    case TipoCampo::NumeroLinha:
        return AlinhaTexto(campo.largura, fill, textoDoValor(campo.valor), QStringLiteral("I"));
    case TipoCampo::Valor:
        return AlinhaTexto(campo.largura, fill, CentavosTexto(Currency::fromVariant(campo.valor)), QStringLiteral("I"));
    case TipoCampo::ValorVirgula:
        return AlinhaTexto(campo.largura, fill,
                           Currency::fromVariant(campo.valor).formatPlain().replace(u'.', u','), QStringLiteral("I"));
    case TipoCampo::Brancos:
    case TipoCampo::Zeros:
        return QString(qMax(0, campo.largura), fill.at(0));
    case TipoCampo::Literal:
    case TipoCampo::Livre:
        return textoDoValor(campo.valor);
    }
    return {};
}

void AcrescentaCampo(QString &linha, const CampoFixo &campo)
{
    linha += TextoDoCampo(campo);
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

QString MontaLinha(const LayoutFixo &layout, const std::function<QVariant(const QString &fonte)> &valor)
{
    QString linha;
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
