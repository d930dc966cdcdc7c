#pragma once
// The elements of a kind's column table: where each staged value comes from
// and how the file's line writes it.
#include "platform/Currency.h"
#include "sim/core/SimArquivos.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class ExecucaoRegistroSim;
class RegistroSim;

// How an element reaches the file's line.
enum class FormaLinhaSim {
    Fora,    // staged only
    Texto,   // between double quotes, nothing escaped; null gives ""
    Bruto,   // as it is, unquoted; null gives nothing
    Valor,   // money: "-1234.50"; null gives 0.00
    // The forms of the lines rewritten from the history:
    Limpo,             // RemoveCaracteresInvalidos, then quoted
    TextoAparado,      // blanks and control characters around it dropped, quoted
    BrutoAparado,      // the same, unquoted
    TextoComplemento,  // the text followed by "000", quoted
    Centavos,          // cents split: the cents as digits, "." before the last two ("1500.00", ".50", ".0")
    CentavosPositivos, // the same, "0.00" for a value not above 0
};

// Where the staged value of an element comes from.
enum class FonteElementoSim {
    Campo,          // a field of the source row
    Fixo,           // a fixed value
    Regra,          // the kind's rule
    Municipio,      // Edit1
    Exercicio,      // the competence year + "00"
    AnoMes,         // the competence as YYYYMM
    Competencia,    // the competence as MMYYYY
    Governo,        // GovernoAtual
    Sequencia,      // the row's sequence over the source rows
    Dotacao,        // one column of the budget line of an appropriation (DOTACOES)
    GrupoFonte,     // the SIM source group of a resource source
    EspecificaFonte,// the SIM detail code of a resource source
    Lido,           // a column of the kind's table, only read back (a rewrite's layout)
};

// How a source field becomes the staged value.
enum class TipoElementoSim {
    Texto,      // its text ("" for null)
    Inteiro,    // an integer (0 for null)
    Dinheiro,   // money (0 for null)
    Data,       // a date as the integer yyyymmdd (0 for null)
    Original,   // as the database gave it, null kept
};

using RegraElementoSim = std::function<QVariant(ExecucaoRegistroSim &, const RegistroSim &)>;

// One element of a kind: its staged column (empty for a line-only element),
// where its value comes from and how the line writes it. A kind's elements
// are its staged row in insert order and, those not Fora, its line after the
// kind's code and the municipality, in the same order.
struct ElementoSim {
    QString coluna;
    FonteElementoSim fonte = FonteElementoSim::Campo;
    TipoElementoSim tipo = TipoElementoSim::Texto;
    FormaLinhaSim forma = FormaLinhaSim::Texto;
    QString campo;       // Campo: the source field; Dotacao/fontes: the field holding the key
    QVariant fixo;       // Fixo
    int posicaoDotacao = 0;   // Dotacao: 0 organ ... 8 element
    RegraElementoSim regra;   // Regra; on a line-only element, the line's value
};

// Builders of the elements. "campo" names a field of the source row.
namespace elemento {
ElementoSim texto(const QString &coluna, const QString &campo);
ElementoSim texto(const QString &coluna, RegraElementoSim regra);
ElementoSim bruto(const QString &coluna, const QString &campo);
ElementoSim bruto(const QString &coluna, RegraElementoSim regra);
ElementoSim numero(const QString &coluna, const QString &campo);
ElementoSim numero(const QString &coluna, RegraElementoSim regra);
ElementoSim valor(const QString &coluna, const QString &campo);
ElementoSim valor(const QString &coluna, RegraElementoSim regra);
// A date field as the integer yyyymmdd (0 for null), unquoted.
ElementoSim data(const QString &coluna, const QString &campo);
ElementoSim fixo(const QString &coluna, const QVariant &valor, FormaLinhaSim forma = FormaLinhaSim::Texto);
ElementoSim exercicio(const QString &coluna);   // YYYY00, unquoted
ElementoSim anoMes(const QString &coluna);      // YYYYMM, unquoted
ElementoSim sequencia(const QString &coluna, int desvio = 0);   // 1, 2, ... + desvio, unquoted
// Staged only: the competence MMYYYY, the governo, the send type.
ElementoSim competencia(const QString &coluna);
ElementoSim governo(const QString &coluna = QStringLiteral("GOVERNO"));
ElementoSim envio(const QString &coluna = QStringLiteral("TPENVIO"), const QString &tipo = QStringLiteral("M"));
// The same element kept out of the line.
ElementoSim gravado(ElementoSim e);
// A line-only element: its value from the staged row (or read-back row).
ElementoSim linha(FormaLinhaSim forma, RegraElementoSim regra);
// <KK>_TIPO_DOCUMENTO (the code) and <KK>_CODIGO_MUNICIPIO (Edit1), staged
// only: the line starts with both anyway.
std::vector<ElementoSim> cabecalho(const QString &prefixo, const QString &codigo);
// The nine quoted columns of an appropriation's budget line, <KK>_CODIGO_ORGAO
// ... <KK>_ELEMENTO, looked up once per writer by the DOTREDUZIDO in campo.
std::vector<ElementoSim> dotacao(const QString &prefixo, const QString &campo);
// The SIM group and detail code of the resource source in campo (FONTERECURSO
// code), looked up once per writer and source.
ElementoSim grupoFonte(const QString &coluna, const QString &campo);
ElementoSim especificaFonte(const QString &coluna, const QString &campo);
// A column of the kind's table in a rewrite's layout, written in the form given.
ElementoSim lido(const QString &coluna, FormaLinhaSim forma = FormaLinhaSim::Texto);
// Columns of the kind's table with their forms, in the layout's order.
std::vector<ElementoSim> lidos(std::initializer_list<std::pair<const char *, FormaLinhaSim>> colunas);
// Appends more elements to a kind's table.
void acrescenta(std::vector<ElementoSim> &elementos, std::vector<ElementoSim> mais);
} // namespace elemento

// Appends a staged value to a line in the element's form (nothing for Fora).
void AcrescentaValorLinhaSim(LinhaRegistroSim &linha, FormaLinhaSim forma, const QVariant &valor);

// The cents split of a money value rounded to the cent: the cents as plain
// digits with "." before the last two (1234.5 "1234.50", 0.5 ".50", 0.05 ".5",
// 0 ".0", -12.34 "-12.34").
QString CentavosSeparadosSim(const Currency &valor);

// A date value as the integer yyyymmdd: a dd/mm/yyyy text through
// DataParaInteiro, a null or invalid date 0.
int DataInteiraSim(const QVariant &data);

// The suffixes of the budget-line columns, organ to element.
extern const char *const SufixosDotacaoSim[9];
