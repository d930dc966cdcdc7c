/*
 * Spells a monetary amount in Portuguese words, with or without the currency names. The amount is
 * taken in whole cents and cut into three-digit groups for billions, millions, thousands, units
 * and cents. Each group is spelled on its own, given its scale word, and joined to the words after
 * it from right to left. An empty string stands for a zero group throughout, and the joins and the
 * choice of currency wording depend on that.
 */
#include "platform/AmountInWords.h"

#include "platform/Errors.h"

#include <array>
#include <cstdint>

namespace {

using Palavras = std::array<const char16_t *, 9>;

const Palavras Unidades = {u"Um", u"Dois", u"Três", u"Quatro", u"Cinco", u"Seis", u"Sete", u"Oito", u"Nove"};
// Starts at eleven; ten itself comes from Dezenas, so the index is again the digit minus one.
const Palavras DezADezenove = {u"Onze",      u"Doze",      u"Treze",   u"Quatorze", u"Quinze",
                               u"Dezesseis", u"Dezessete", u"Dezoito", u"Dezenove"};
const Palavras Dezenas = {u"Dez",      u"Vinte",   u"Trinta",  u"Quarenta", u"Cinqüenta",
                          u"Sessenta", u"Setenta", u"Oitenta", u"Noventa"};
const Palavras Centenas = {u"Cento",     u"Duzentos",   u"Trezentos",  u"Quatrocentos", u"Quinhentos",
                           u"Seiscentos", u"Setecentos", u"Oitocentos", u"Novecentos"};

// The digit must be 1 to 9: the tables have no entry for zero, and 0 would index before the start.
// Callers test for zero first.
QString palavra(const Palavras &tabela, int digito)
{
    return QString::fromUtf16(tabela[std::size_t(digito - 1)]);
}

QString EscolheTexto(bool condicao, const QString &sim, const QString &nao)
{
    return condicao ? sim : nao;
}

// Three digits of n (0..999) as text, hundreds first.
QString grupoDe(std::int64_t n)
{
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

// The surrounding spaces matter: junta searches for this text, and a bare letter would match
// inside words such as "Sete".
const QString E = QStringLiteral(" e ");

// The join between a group and the words after it: nothing unless both are
// there, ", " when either already holds " e ".
QString junta(const QString &antes, const QString &depois)
{
    if (antes.isEmpty() || depois.isEmpty())
        return {};
    return EscolheTexto(antes.contains(E) || depois.contains(E), QStringLiteral(", "), E);
}

} // namespace

const MoedaPorExtenso &MoedaReais()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const MoedaPorExtenso moeda{QStringLiteral("Real"), QStringLiteral("Reais"), QStringLiteral("Centavo"),
                                       QStringLiteral("Centavos")};
    return moeda;
}

const MoedaPorExtenso &MoedaDolares()
{
    static const MoedaPorExtenso moeda{QStringLiteral("dolar americano"), QStringLiteral("dolares americanos"),
                                       QStringLiteral("cent"), QStringLiteral("cents")};
    return moeda;
}

QString CentenaPorExtenso(const QString &grupo)
{
    // Malformed input gives the same empty result as "000", so a caller cannot tell them apart.
    if (grupo.size() != 3)
        return {};
    for (const QChar c : grupo) {
        if (c < u'0' || c > u'9')
            return {};
    }
    const int h = grupo.at(0).unicode() - u'0';
    const int t = grupo.at(1).unicode() - u'0';
    const int u = grupo.at(2).unicode() - u'0';
    QString dezena, unidade;
    // 11 to 19 are one word, kept in unidade with dezena left empty, so no " e " is put inside it.
    // "115" gives "Cento e Quinze", while "110" takes the other branch and gives "Cento e Dez".
    if (t == 1 && u != 0) {
        unidade = palavra(DezADezenove, u);
    } else {
        if (t != 0)
            dezena = palavra(Dezenas, t);
        if (u != 0)
            unidade = palavra(Unidades, u);
    }
    QString centena;
    // Exactly 100 is "Cem"; with anything after it the word is "Cento", as in "Cento e Um" for
    // "101".
    if (h == 1 && dezena.isEmpty() && unidade.isEmpty())
        centena = QStringLiteral("Cem");
    else if (h != 0)
        centena = palavra(Centenas, h);
    QString r = centena;
    if (!centena.isEmpty() && (!dezena.isEmpty() || !unidade.isEmpty()))
        r += E;
    r += dezena;
    if (!dezena.isEmpty() && !unidade.isEmpty())
        r += E;
    return r + unidade;
}

QString ValorPorExtenso(const Currency &valor, bool comMoeda, const MoedaPorExtenso &moeda)
{
    constexpr std::int64_t Limite = 1000000000000LL * 100;   // one trillion, in cents
    if (valor < Currency())
        throw ConversionError(QStringLiteral("Valor negativo não pode ser escrito por extenso: %1")
                                  .arg(valor.formatBr()));
    const std::int64_t centavos = valor.cents();
    if (centavos >= Limite)
        throw ConversionError(QStringLiteral("Valor grande demais para ser escrito por extenso: %1")
                                  .arg(valor.formatBr()));
    if (centavos == 0)
        return comMoeda ? QString() : QStringLiteral("zero");

    // For 1234,56 centavos is 123456 and inteiro 1234, so gk is "001", gu "234", gc "056", and gb
    // and gm are "000".
    const std::int64_t inteiro = centavos / 100;
    const QString gb = grupoDe(inteiro / 1000000000 % 1000);
    const QString gm = grupoDe(inteiro / 1000000 % 1000);
    const QString gk = grupoDe(inteiro / 1000 % 1000);
    const QString gu = grupoDe(inteiro % 1000);
    const QString gc = grupoDe(centavos % 100);

    QString b = CentenaPorExtenso(gb);
    if (!b.isEmpty())
        b += EscolheTexto(gb == u"001", QStringLiteral(" Bilhão"), QStringLiteral(" Bilhões"));
    QString m = CentenaPorExtenso(gm);
    if (!m.isEmpty())
        m += EscolheTexto(gm == u"001", QStringLiteral(" Milhão"), QStringLiteral(" Milhões"));
    QString k = CentenaPorExtenso(gk);
    if (!k.isEmpty())
        k += QStringLiteral(" Mil");
    const QString u = CentenaPorExtenso(gu);
    const QString c = CentenaPorExtenso(gc);

    // Joined from the right because each separator depends on all the words after it. "Um Mil"
    // before "Duzentos e Trinta e Quatro" takes a comma, while "Um Mil" before "Duzentos" takes "
    // e ".
    const QString j3 = junta(k, u);
    const QString ku = k + j3 + u;
    const QString j2 = junta(m, ku);
    const QString mku = m + j2 + ku;
    const QString j1 = junta(b, mku);
    const QString palavras = b + j1 + mku;
    if (!comMoeda)
        return palavras;

    QString r;
    const QString deMoeda = QStringLiteral(" de ") + moeda.plural;
    // A round amount in millions or billions takes "de" and the plural, even for one: "Um Milhão
    // de Reais". In the second case ku is empty, so j1 joins just b and m, as in "Um Bilhão e Dois
    // Milhões de Reais".
    if (!b.isEmpty() && m.isEmpty() && k.isEmpty() && u.isEmpty())
        r = b + deMoeda;
    else if (!m.isEmpty() && k.isEmpty() && u.isEmpty())
        r = b + j1 + m + deMoeda;
    else
        r = palavras + u' ' + EscolheTexto(inteiro == 1, moeda.singular, moeda.plural);
    if (!c.isEmpty()) {
        const QString nomeCentavo = u' ' + EscolheTexto(gc == u"001", moeda.centavo, moeda.centavos);
        // Below one whole unit r holds only the currency name with no number before it, so the
        // cents replace it: 0,01 gives "Um Centavo". Above that they are appended: 1,01 gives "Um
        // Real e Um Centavo". At exactly 100 cents c is empty and this block is skipped.
        if (centavos > 100)
            r += E + c + nomeCentavo;
        else
            r = c + nomeCentavo;
    }
    return r;
}
