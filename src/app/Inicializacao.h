#pragma once
// Start-up rules of the accounting program that do not need a window: the
// module argument table and the version record of the settings file.
#include <QString>
#include <optional>

namespace platform {
class IniFile;
}

// The program's version, shown in the status bar and kept in the settings file.
inline const QString VersaoPrograma = QStringLiteral("1.0.0.7");

struct ComandoInicial {
    QString comando;                  // menu item name, such as "SIM1"
    std::optional<QString> governo;   // replaces CodigoGoverno when set
};

// The menu command a first argument opens; nothing for an argument that matches
// no row. Comparisons are exact and case-sensitive, in the table's order.
std::optional<ComandoInicial> ComandoDoArgumento(const QString &argumento);

// The argument that opens the first-run form.
inline const QString ArgumentoConfiguracao = QStringLiteral("-config");
// The argument that starts the program without a module (for development).
inline const QString ArgumentoSemModulo = QStringLiteral("-dev");

// Stores the program's version under Versão/Cod unless a newer one is stored.
// Returns true when the key was written (the caller saves the file).
bool RegistraVersao(platform::IniFile &ini, const QString &versaoPrograma = VersaoPrograma);

// The executable name of the development tool whose running process lets the
// program start without a module argument (section Desenvolvimento, key
// Executavel; "qtcreator" by default).
QString FerramentaDesenvolvimento(const platform::IniFile &ini);
