/*
 * Writes integers and dates as text into a buffer the caller owns, filling it backwards from its
 * end. The resulting view therefore starts somewhere inside the buffer and has no terminator after
 * it. lookUpText hands out a stored string directly, tries plainText next and leaves everything
 * else to QVariant.
 */
#include "VariantText.h"

#include "Database.h"

#include <QDate>
#include <iterator>

namespace platform {

bool plainText(const QVariant &v, char16_t (&buffer)[24], QStringView &text)
{
    char16_t *const end = std::end(buffer);
    char16_t *p = end;
    qint64 n = 0;
    if (plainInteger(v, n)) {
        if (v.isNull())
            return false;
        // Negated as unsigned because the magnitude of the smallest qint64 does not fit the signed
        // type.
        quint64 magnitude = n < 0 ? quint64(0) - quint64(n) : quint64(n);
        do {
            *--p = char16_t(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (n < 0)
            *--p = u'-';
        text = QStringView(p, end - p);
        return true;
    }
    if (v.typeId() != QMetaType::QDate || v.isNull())
        return false;
    const QDate &d = *static_cast<const QDate *>(v.constData());
    if (!d.isValid())
        return false;
    int year = 0;
    int month = 0;
    int day = 0;
    d.getDate(&year, &month, &day);
    if (year < 1 || year > 9999)
        return false;
    // yyyy-MM-dd, as Qt::ISODate writes it.
    const auto pair = [&p](int x) {
        *--p = char16_t(u'0' + x % 10);
        *--p = char16_t(u'0' + x / 10);
    };
    pair(day);
    *--p = u'-';
    pair(month);
    *--p = u'-';
    // The last two digits go in first, 2024 as 24 and then 20; year 7 comes out as 0007.
    pair(year % 100);
    pair(year / 100);
    text = QStringView(p, end - p);
    return true;
}

QString lookUpText(const QVariant &v, char16_t (&buffer)[24])
{
    if (v.typeId() == QMetaType::QString)
        return *static_cast<const QString *>(v.constData());
    QStringView text;
    if (plainText(v, buffer, text))
        return QString::fromRawData(reinterpret_cast<const QChar *>(text.data()), text.size());
    return v.toString();
}

} // namespace platform
