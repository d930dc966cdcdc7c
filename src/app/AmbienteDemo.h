#pragma once
#include <QString>

// The initial password of the administrator ADM written into the demo's
// settings ([UserControl] SenhaInicialADM); a setting of the demo, not a
// password built into the program.
inline const QString SenhaInicialDemo = QStringLiteral("varneo");

// Creates, when absent, the demo database and the settings file that points
// at it, under the drive root. Returns a line saying what was created.
QString PreparaAmbienteDemo();
