/*
 * Turns texts placed at copy, line and column into the byte content of a fixed-layout letter.
 * Callers encode with Cp860 or Ansi and hand the bytes to CompositorTextoOficio, which folds
 * accents as it stores them and sorts and joins them only in conteudo(). Placement can therefore
 * happen in any order; the call order matters only between texts at the same position.
 */
#include "TextoOficioSim.h"

#include "platform/AnsiText.h"

#include <algorithm>
#include <map>
#include <tuple>

QByteArray Cp860(const QString &texto)
{
    static const std::map<char16_t, char> tabela = {
        {u'Ç', '\x80'}, {u'ü', '\x81'}, {u'é', '\x82'}, {u'â', '\x83'}, {u'ã', '\x84'}, {u'à', '\x85'},
        {u'Á', '\x86'}, {u'ç', '\x87'}, {u'ê', '\x88'}, {u'Ê', '\x89'}, {u'è', '\x8A'}, {u'Í', '\x8B'},
        {u'Ô', '\x8C'}, {u'ì', '\x8D'}, {u'Ã', '\x8E'}, {u'Â', '\x8F'}, {u'É', '\x90'}, {u'À', '\x91'},
        {u'È', '\x92'}, {u'ô', '\x93'}, {u'õ', '\x94'}, {u'ò', '\x95'}, {u'Ú', '\x96'}, {u'ù', '\x97'},
        {u'Ì', '\x98'}, {u'Õ', '\x99'}, {u'Ü', '\x9A'}, {u'Ù', '\x9D'}, {u'Ó', '\x9F'}, {u'á', '\xA0'},
        {u'í', '\xA1'}, {u'ó', '\xA2'}, {u'ú', '\xA3'}, {u'ñ', '\xA4'}, {u'Ñ', '\xA5'}, {u'ª', '\xA6'},
        {u'º', '\xA7'}, {u'Ò', '\xA9'},
    };
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (const QChar c : texto) {
        if (c.unicode() < 0x80) {
            bytes += char(c.unicode());
            continue;
        }
        const auto it = tabela.find(c.unicode());
        bytes += it != tabela.end() ? it->second : '?';
    }
    return bytes;
}

QByteArray Ansi(const QString &texto)
{
    return platform::toAnsi(texto);
}

QByteArray DobraAcentosOficio(const QByteArray &bytes)
{
    // The table is built once, from letters encoded by the same platform::toAnsi that Ansi uses.
    // Keys are unsigned char on both insert and lookup, because plain char may be negative for
    // bytes from 0x80.
    static const std::map<unsigned char, char> dobra = [] {
        std::map<unsigned char, char> m;
        auto grupo = [&m](const QString &letras, char simples) {
            for (const char b : platform::toAnsi(letras))
                m[static_cast<unsigned char>(b)] = simples;
        };
        grupo(QStringLiteral("áàâãäª"), 'a');
        grupo(QStringLiteral("éèêë"), 'e');
        grupo(QStringLiteral("íìîï"), 'i');
        grupo(QStringLiteral("óòôõöº"), 'o');
        grupo(QStringLiteral("úùûü"), 'u');
        grupo(QStringLiteral("ÁÀÂÃÄ"), 'A');
        grupo(QStringLiteral("ÉÈÊË"), 'E');
        grupo(QStringLiteral("ÍÌÎÏ"), 'I');
        grupo(QStringLiteral("ÓÒÔÕÖ"), 'O');
        grupo(QStringLiteral("ÚÙÛÜ"), 'U');
        grupo(QStringLiteral("ç"), 'c');
        grupo(QStringLiteral("Ç"), 'C');
        grupo(QStringLiteral("ñ"), 'n');
        grupo(QStringLiteral("Ñ"), 'N');
        grupo(QStringLiteral("§¼½¾"), ' ');
        return m;
    }();
    // Bytes are replaced one for one, so the length, and with it the column arithmetic, does not
    // change.
    QByteArray saida = bytes;
    for (char &b : saida) {
        const auto it = dobra.find(static_cast<unsigned char>(b));
        if (it != dobra.end())
            b = it->second;
    }
    return saida;
}

bool CompositorTextoOficio::texto(int via, int linha, int coluna, const QByteArray &bytes)
{
    // A line before 1 is refused as well: conteudo() counts lines from 1 and could not place it.
    if (coluna < 1 || linha < 1)
        return false;
    m_textos.push_back({via, linha, coluna, DobraAcentosOficio(bytes)});
    return true;
}

bool CompositorTextoOficio::numero(int via, int linha, int coluna, int largura, const QString &valor)
{
    // "12,50" in width 8 gets three blanks in front. A longer value is not cut and runs on to the
    // right of its field.
    return texto(via, linha, coluna, Ansi(valor.rightJustified(largura, QLatin1Char(' '))));
}

QByteArray CompositorTextoOficio::conteudo() const
{
    std::vector<Texto> ordem = m_textos;
    // The sort makes each copy and each line contiguous, which the loops below rely on. Being
    // stable, it keeps call order for equal positions, where the last text placed wins because it
    // cuts the earlier one away.
    std::stable_sort(ordem.begin(), ordem.end(), [](const Texto &a, const Texto &b) {
        return std::tie(a.via, a.linha, a.coluna) < std::tie(b.via, b.linha, b.coluna);
    });
    QByteArray saida;
    auto it = ordem.cbegin();
    while (it != ordem.cend()) {
        const int via = it->via;
        int linha = 1;
        while (it != ordem.cend() && it->via == via) {
            for (; linha < it->linha; ++linha)
                saida += "\r\n";
            QByteArray atual;
            for (; it != ordem.cend() && it->via == via && it->linha == linha; ++it) {
                // For column 10 this is 9: a line of 4 bytes gets 5 blanks, one of 12 is cut to 9.
                const int ate = it->coluna - 1;
                if (atual.size() > ate)
                    atual.truncate(ate);
                else
                    atual += QByteArray(ate - atual.size(), ' ');
                atual += it->bytes;
            }
            saida += atual + "\r\n";
            ++linha;
        }
        // The next copy begins on a page of its own.
        if (it != ordem.cend())
            for (; linha <= LinhasPorVia; ++linha)
                saida += "\r\n";
    }
    return saida;
}
