/*
 * Builds the column declarations of a kind and turns their values into pieces of a file line. The
 * functions in elemento settle where a value comes from, how it is stored and how the line shows
 * it, mostly through the small helpers de, campoDe and regraDe; they check nothing, which is left
 * to ValidaDescricaoSim. AcrescentaValorLinhaSim later reads the line form chosen there and picks
 * the matching call on the line. No state is shared, so the order of the elements in the vector is
 * all a caller has to keep.
 */
#include "ElementosRegistroSim.h"

#include "platform/VariantText.h"
#include "platform/Text.h"
#include "platform/Dates.h"

#include <QDate>
#include <algorithm>
#include <iterator>

// The index of a suffix becomes posicaoDotacao in dotacao, so reordering the list would pair
// columns with other parts of the allocation. The texts go unchanged into column names.
const char *const SufixosDotacaoSim[9] = {"_CODIGO_ORGAO",    "_CODIGO_UNIDADE",  "_CODIGO_FUNCAO",
                                          "_CODIGO_SUBFUCAO", "_CODIGO_PROGRAMA", "_CODIGO_PA",
                                          "_NUMERO_PA",       "_NUMERO_SUBPA",    "_ELEMENTO"};

namespace elemento {
namespace {
ElementoSim de(const QString &coluna, FonteElementoSim fonte, TipoElementoSim tipo, FormaLinhaSim forma)
{
    ElementoSim e;
    e.coluna = coluna;
    e.fonte = fonte;
    e.tipo = tipo;
    e.forma = forma;
    return e;
}
ElementoSim campoDe(const QString &coluna, const QString &campo, TipoElementoSim tipo, FormaLinhaSim forma)
{
    ElementoSim e = de(coluna, FonteElementoSim::Campo, tipo, forma);
    e.campo = campo;
    return e;
}
// A null rule gets through here and is refused by ValidaDescricaoSim.
ElementoSim regraDe(const QString &coluna, RegraElementoSim regra, TipoElementoSim tipo, FormaLinhaSim forma)
{
    ElementoSim e = de(coluna, FonteElementoSim::Regra, tipo, forma);
    e.regra = std::move(regra);
    return e;
}
} // namespace

ElementoSim texto(const QString &coluna, const QString &campo)
{
    return campoDe(coluna, campo, TipoElementoSim::Texto, FormaLinhaSim::Texto);
}
ElementoSim texto(const QString &coluna, RegraElementoSim regra)
{
    return regraDe(coluna, std::move(regra), TipoElementoSim::Texto, FormaLinhaSim::Texto);
}
// Stored just as texto stores it; the difference is in the line, where Texto is quoted and Bruto
// is not.
ElementoSim bruto(const QString &coluna, const QString &campo)
{
    return campoDe(coluna, campo, TipoElementoSim::Texto, FormaLinhaSim::Bruto);
}
ElementoSim bruto(const QString &coluna, RegraElementoSim regra)
{
    return regraDe(coluna, std::move(regra), TipoElementoSim::Texto, FormaLinhaSim::Bruto);
}
ElementoSim numero(const QString &coluna, const QString &campo)
{
    return campoDe(coluna, campo, TipoElementoSim::Inteiro, FormaLinhaSim::Bruto);
}
// Unlike the overload taking a field, which asks for Inteiro, this one leaves the rule's value as
// Original.
ElementoSim numero(const QString &coluna, RegraElementoSim regra)
{
    return regraDe(coluna, std::move(regra), TipoElementoSim::Original, FormaLinhaSim::Bruto);
}
ElementoSim valor(const QString &coluna, const QString &campo)
{
    return campoDe(coluna, campo, TipoElementoSim::Dinheiro, FormaLinhaSim::Valor);
}
ElementoSim valor(const QString &coluna, RegraElementoSim regra)
{
    return regraDe(coluna, std::move(regra), TipoElementoSim::Dinheiro, FormaLinhaSim::Valor);
}
ElementoSim data(const QString &coluna, const QString &campo)
{
    return campoDe(coluna, campo, TipoElementoSim::Data, FormaLinhaSim::Bruto);
}
ElementoSim fixo(const QString &coluna, const QVariant &valor, FormaLinhaSim forma)
{
    ElementoSim e = de(coluna, FonteElementoSim::Fixo, TipoElementoSim::Original, forma);
    e.fixo = valor;
    return e;
}
ElementoSim exercicio(const QString &coluna)
{
    return de(coluna, FonteElementoSim::Exercicio, TipoElementoSim::Original, FormaLinhaSim::Bruto);
}
ElementoSim anoMes(const QString &coluna)
{
    return de(coluna, FonteElementoSim::AnoMes, TipoElementoSim::Original, FormaLinhaSim::Bruto);
}
// The offset travels in fixo, the member that otherwise holds a constant; the source Sequencia
// tells the two uses apart.
ElementoSim sequencia(const QString &coluna, int desvio)
{
    ElementoSim e = de(coluna, FonteElementoSim::Sequencia, TipoElementoSim::Original, FormaLinhaSim::Bruto);
    e.fixo = desvio;
    return e;
}
ElementoSim competencia(const QString &coluna)
{
    return de(coluna, FonteElementoSim::Competencia, TipoElementoSim::Original, FormaLinhaSim::Fora);
}
ElementoSim governo(const QString &coluna)
{
    return de(coluna, FonteElementoSim::Governo, TipoElementoSim::Original, FormaLinhaSim::Fora);
}
ElementoSim envio(const QString &coluna, const QString &tipo)
{
    return fixo(coluna, tipo, FormaLinhaSim::Fora);
}
// Works on its own copy and changes the line form alone: gravado(texto(c, f)) keeps column, field
// and type but stays out of the line. An element made by linha must not be wrapped this way, since
// with neither column nor place in the line it is refused.
ElementoSim gravado(ElementoSim e)
{
    e.forma = FormaLinhaSim::Fora;
    return e;
}
// The empty column marks a piece of the line that is not stored, so forma has to be something
// other than Fora.
ElementoSim linha(FormaLinhaSim forma, RegraElementoSim regra)
{
    return regraDe(QString(), std::move(regra), TipoElementoSim::Original, forma);
}
// Both are stored but kept out of the line, because a line starting with InicioLinhaSim::Municipio
// already carries the code and the municipality and would show them twice.
std::vector<ElementoSim> cabecalho(const QString &prefixo, const QString &codigo)
{
    return {fixo(prefixo + QStringLiteral("_TIPO_DOCUMENTO"), codigo, FormaLinhaSim::Fora),
            de(prefixo + QStringLiteral("_CODIGO_MUNICIPIO"), FonteElementoSim::Municipio, TipoElementoSim::Original,
               FormaLinhaSim::Fora)};
}
// Gives nine elements that share one source field and differ by position: for prefix X, position 0
// is X_CODIGO_ORGAO and position 8 is X_ELEMENTO. The loop's limit must stay equal to the length
// of SufixosDotacaoSim.
std::vector<ElementoSim> dotacao(const QString &prefixo, const QString &campo)
{
    std::vector<ElementoSim> r;
    for (int i = 0; i < 9; ++i) {
        ElementoSim e = de(prefixo + QString::fromLatin1(SufixosDotacaoSim[i]), FonteElementoSim::Dotacao,
                           TipoElementoSim::Original, FormaLinhaSim::Texto);
        e.campo = campo;
        e.posicaoDotacao = i;
        r.push_back(std::move(e));
    }
    return r;
}
ElementoSim grupoFonte(const QString &coluna, const QString &campo)
{
    ElementoSim e = de(coluna, FonteElementoSim::GrupoFonte, TipoElementoSim::Original, FormaLinhaSim::Texto);
    e.campo = campo;
    return e;
}
ElementoSim especificaFonte(const QString &coluna, const QString &campo)
{
    ElementoSim e = de(coluna, FonteElementoSim::EspecificaFonte, TipoElementoSim::Original, FormaLinhaSim::Texto);
    e.campo = campo;
    return e;
}
ElementoSim lido(const QString &coluna, FormaLinhaSim forma)
{
    return de(coluna, FonteElementoSim::Lido, TipoElementoSim::Original, forma);
}

// The names are read as Latin-1, so an accented letter in a UTF-8 literal would become two
// characters; plain ASCII names are unaffected.
std::vector<ElementoSim> lidos(std::initializer_list<std::pair<const char *, FormaLinhaSim>> colunas)
{
    std::vector<ElementoSim> r;
    r.reserve(colunas.size());
    for (const auto &[coluna, forma] : colunas)
        r.push_back(lido(QString::fromLatin1(coluna), forma));
    return r;
}

// Takes mais by value, so its elements can be moved out, and passing the target vector itself
// still works on a separate copy.
void acrescenta(std::vector<ElementoSim> &elementos, std::vector<ElementoSim> mais)
{
    elementos.insert(elementos.end(), std::make_move_iterator(mais.begin()), std::make_move_iterator(mais.end()));
}
} // namespace elemento

namespace {
// The text without the characters of code 32 or below around it.
QString aparado(const QString &t)
{
    // Differs from QString::trimmed, which removes a no-break space (160) that stays here, and
    // leaves control characters such as code 1 that go here. A text of nothing but blanks ends
    // with inicio equal to fim and gives an empty text.
    qsizetype inicio = 0;
    qsizetype fim = t.size();
    while (inicio < fim && t.at(inicio).unicode() <= 32)
        ++inicio;
    while (fim > inicio && t.at(fim - 1).unicode() <= 32)
        --fim;
    return t.mid(inicio, fim - inicio);
}

// The null test comes before the conversion because a null number could otherwise come out as "0"
// instead of empty.
QString textoDe(const QVariant &v)
{
    // A text is handed over as it is, without the conversion machinery.
    if (v.typeId() == QMetaType::QString)
        return *static_cast<const QString *>(v.constData());
    return v.isNull() ? QString() : v.toString();
}
} // namespace

QString CentavosSeparadosSim(const Currency &valor)
{
    // The first n-2 characters, ".", and two characters from position n-1
    // (a start before the first counting as the first).
    const QString t = QString::number(valor.cents());
    const qsizetype n = t.size();
    // Splits the digits of the cents without floating point: 12345 has n = 5 and gives "123" + "."
    // + "45". The max matters because left() with a negative length returns the whole text.
    return t.left(std::max<qsizetype>(n - 2, 0)) + u'.' + t.mid(std::max<qsizetype>(n - 2, 0), 2);
}

// The switch has no default, so a new FormaLinhaSim value needs its own case here or its column
// would silently be left out of the line.
void AcrescentaValorLinhaSim(LinhaRegistroSim &linha, FormaLinhaSim forma, const QVariant &v)
{
    switch (forma) {
    case FormaLinhaSim::Limpo:
        linha.texto(RemoveCaracteresInvalidos(textoDe(v)));
        break;
    case FormaLinhaSim::TextoAparado:
        linha.texto(aparado(textoDe(v)));
        break;
    case FormaLinhaSim::BrutoAparado:
        linha.bruto(aparado(textoDe(v)));
        break;
    // The suffix is added even to a null value: "12" gives "12000", null gives "000".
    case FormaLinhaSim::TextoComplemento:
        linha.texto(textoDe(v) + QStringLiteral("000"));
        break;
    case FormaLinhaSim::Centavos:
        linha.bruto(CentavosSeparadosSim(Currency::fromVariant(v)));
        break;
    // Zero and negative amounts are both written as 0.00; 1250 cents give 12.50, and -1250 cents
    // give 0.00.
    case FormaLinhaSim::CentavosPositivos: {
        const Currency valor = Currency::fromVariant(v);
        linha.bruto(valor > Currency() ? CentavosSeparadosSim(valor) : QStringLiteral("0.00"));
        break;
    }
    case FormaLinhaSim::Texto:
    case FormaLinhaSim::Bruto: {
        const bool aspas = forma == FormaLinhaSim::Texto;
        // Declared outside the branches so that a view into it is still valid when the line reads
        // direto.
        char16_t buffer[24];
        QStringView direto;
        if (v.typeId() == QMetaType::QString) {
            const QString &texto = *static_cast<const QString *>(v.constData());
            aspas ? linha.texto(texto) : linha.bruto(texto);
        } else if (!aspas && v.typeId() == qMetaTypeId<Currency>()) {
            // An unquoted Currency is written as the Valor form writes it; a quoted one goes on to
            // the text branches below.
            linha.valor(v.value<Currency>());
        } else if (platform::plainText(v, buffer, direto)) {
            // A number or date written without building its text.
            aspas ? linha.texto(direto) : linha.bruto(direto);
        } else {
            aspas ? linha.texto(textoDe(v)) : linha.bruto(textoDe(v));
        }
        break;
    }
    case FormaLinhaSim::Valor:
        linha.valor(Currency::fromVariant(v));
        break;
    case FormaLinhaSim::Fora:
        break;
    }
}

// Null and invalid dates both give 0, so a caller cannot tell them apart.
int DataInteiraSim(const QVariant &data)
{
    if (data.isNull())
        return 0;
    // Tested before the conversion below, because toDate() on a text accepts just the ISO form.
    if (data.typeId() == QMetaType::QString)
        return DataParaInteiro(data.toString());
    // A QDate is read in place; other types, such as a date with time, are converted and lose the
    // time of day.
    const QDate d = data.typeId() == QMetaType::QDate ? *static_cast<const QDate *>(data.constData()) : data.toDate();
    if (!d.isValid())
        return 0;
    // yyyyMMdd as a number; the database's dates have years 1 to 9999.
    int ano = 0;
    int mes = 0;
    int dia = 0;
    d.getDate(&ano, &mes, &dia);
    // 7 March 2024 gives 20240000 + 300 + 7 = 20240307. The numbers sort as the dates do, and the
    // highest, 99991231, fits an int.
    return ano * 10000 + mes * 100 + dia;
}
