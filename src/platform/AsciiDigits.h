#pragma once
// ASCII digit tests shared by the text, date and document routines.
#include <QChar>
#include <QStringView>

namespace platform::ascii {

inline bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// True for a non-empty text of ASCII digits only.
inline bool allDigits(QStringView text)
{
    for (const QChar c : text) {
        if (!isDigit(c))
            return false;
    }
    return !text.isEmpty();
}

} // namespace platform::ascii
