#pragma once
// Secrets kept in settings files in a form only the same user on the same
// machine turns back: encrypted with a key of the user's own, kept in a file
// readable by the user only in the user's configuration folder.
#include <QString>

namespace platform {

// The protected form of the secret ("" stays "").
QString protegeSegredo(const QString &segredo);
// The secret of a protected form; a value not in that form is the secret itself.
QString abreSegredo(const QString &valor);
// True when the value is in the protected form.
bool segredoProtegido(const QString &valor);

}
