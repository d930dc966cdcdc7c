#pragma once
// Texts of bound and read values without building a QString for each.
#include <QString>
#include <QStringView>
#include <QVariant>

namespace platform {

// The text QVariant::toString gives an int, a 64-bit integer or a valid date
// of the years 1 to 9999, written into buffer without building a QString;
// false for any other value (or a null one).
bool plainText(const QVariant &v, char16_t (&buffer)[24], QStringView &text);

// The text QVariant::toString gives v, a text value shared and an integer's or
// a date's characters written into buffer and viewed (QString::fromRawData):
// for a look-up while buffer lives, not to be kept.
QString lookUpText(const QVariant &v, char16_t (&buffer)[24]);

} // namespace platform
