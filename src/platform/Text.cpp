/*
 * Pads, filters and replaces characters in strings, returning new values and leaving the arguments
 * untouched. The functions stand alone and keep no state beyond constant lookup tables built on
 * first use. The two filters that keep a set of characters first look for one to drop, and return
 * the input itself when there is none.
 */
#include "platform/Text.h"

#include "platform/AsciiDigits.h"

#include <array>

// Drops blanks and control characters at both ends.
QString AparaBrancos(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // The comparison covers every code up to U+0020, tabs and line breaks included; a no-break
    // space (U+00A0) stays. In an all-blank text begin reaches end and the result is empty.
    while (begin < end && text.at(begin) <= u' ')
        ++begin;
    while (end > begin && text.at(end - 1) <= u' ')
        --end;
    return text.mid(begin, end - begin);
}


// --- Text fields -----------------------------------------------------------

QString AlinhaTexto(int width, const QString &fill, const QString &text, const QString &side)
{
    const qsizetype missing = width - text.size();
    if (missing <= 0 || fill.isEmpty())
        return text;
    // Repeating and then cutting suits a fill of several characters: "ab" for 3 missing places
    // gives "aba".
    const QString pad = fill.repeated(missing).left(missing);
    if (side != u"I")
        return text + pad;
    // The sign stays in front of the fill: "-12" to width 5 with "0" becomes "-0012".
    if (text.startsWith(u'-'))
        return u'-' + pad + text.mid(1);
    return pad + text;
}

QString TrocaCaractere(const QString &text, const QString &searched, const QString &replacement)
{
    QString result = text;
    if (searched.size() != 1)
        return result;
    const QChar wanted = searched.front();
    // Only the positions of the original text are examined, once each.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An empty replacement shortens result, so i can pass its end: removing "a" from "aa"
        // leaves "a" after the first step, and position 1 no longer exists.
        if (i < result.size() && result.at(i) == wanted)
            result.replace(i, 1, replacement);
    }
    return result;
}

QString SoNumeros(const QString &text)
{
    qsizetype first = 0;
    while (first < text.size() && platform::ascii::isDigit(text.at(first)))
        ++first;
    // No digit gives a null text, as an empty one does.
    if (first == text.size())
        return text.isEmpty() ? QString() : text;
    // At least one character is dropped from here on, so one place less is enough: "12.3-4" gets 5
    // places, fills 4 and is cut to "1234".
    QString result(text.size() - 1, Qt::Uninitialized);
    QChar *out = result.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (platform::ascii::isDigit(text.at(i)))
            *out++ = text.at(i);
    }
    const qsizetype kept = out - result.constData();
    if (kept == 0)
        return QString();
    result.truncate(kept);
    return result;
}

QString RemoveCaracteresInvalidos(const QString &text)
{
    // Every character kept lies below U+0100: a table of that range decides.
    static const std::array<bool, 256> valid = [] {
        std::array<bool, 256> t{};
        for (const QChar c : QStringLiteral("0123456789QWERTYUIOPASDFGHJKLÇZXCVBNMqwertyuiopasdfghjklçzxcvbnm"
                                            "áéíóúÁÉÍÓÚÃÕãõâÂôÔêÊ,.-=; "))
            t[c.unicode()] = true;
        return t;
    }();
    const auto keeps = [](QChar c) { return c.unicode() < 256 && valid[c.unicode()]; };
    qsizetype first = 0;
    while (first < text.size() && keeps(text.at(first)))
        ++first;
    // Nothing kept gives a null text, as an empty one does.
    if (first == text.size())
        return text.isEmpty() ? QString() : text;
    QString result;
    result.reserve(text.size() - 1);
    result.append(QStringView(text).left(first));
    // The character at first is already known to be refused, so copying resumes after it.
    for (qsizetype i = first + 1; i < text.size(); ++i) {
        if (keeps(text.at(i)))
            result += text.at(i);
    }
    return result.isEmpty() ? QString() : result;
}

QString RetiraZeros(const QString &text)
{
    QString result = text;
    result.remove(u'0');
    return result;
}

QString CompletaComZeros(const QString &templ, const QString &value)
{
    if (value.isEmpty() || value.size() >= templ.size())
        return value;
    QString result;
    result.reserve(templ.size());
    // The front of the template fills the gap: "000000" with "123" gives "000" + "123".
    result.append(QStringView(templ).left(templ.size() - value.size()));
    result.append(value);
    return result;
}

QString SemBrancosFinaisSim(const QString &texto)
{
    qsizetype n = texto.size();
    // Only the space itself counts here; a trailing tab or line break stays, unlike in
    // AparaBrancos.
    while (n > 0 && texto.at(n - 1) == u' ')
        --n;
    return texto.left(n);
}

QString RemoveAcentos(const QString &text)
{
    // The two strings are parallel: a letter's index in the first picks its plain form in the
    // second, as "ç" at index 12 gives "c". They must keep the same length and order.
    static const QString acentuadas = QString::fromUtf16(u"àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ");
    static const QString simples = QStringLiteral("aaeouaoaeioucuAAEOUAOAEIOUCU");
    QString r = text;
    for (QChar &c : r) {
        const qsizetype i = acentuadas.indexOf(c);
        if (i >= 0)
            c = simples.at(i);
    }
    return r;
}

QString RepeteTexto(const QString &text, int count)
{
    return count > 0 ? text.repeated(count) : QString();
}

QString ZerosAEsquerda(const QVariant &value, int width)
{
    // A number is turned into text first, so 7 at width 3 gives "007".
    return value.toString().rightJustified(width, u'0');
}
