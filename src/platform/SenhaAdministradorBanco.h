#pragma once
// The database administrator's password of the test connection (and of the
// backup, restore and copy services): [Firebird] SenhaSYSDBA of varneo.ini.
// There is no built-in password; empty when the key is missing (the embedded
// engine does not check it).
#include <QString>

namespace platform {
class IniFile;
}

inline const QString SecaoSenhaAdministrador = QStringLiteral("Firebird");
inline const QString ChaveSenhaAdministrador = QStringLiteral("SenhaSYSDBA");
QString SenhaAdministradorBanco(const platform::IniFile &ini);
