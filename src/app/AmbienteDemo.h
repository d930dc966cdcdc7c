#pragma once
#include <QString>

// Creates, when absent, the demo database and the settings file that points
// at it, under the drive root. Returns a line saying what was created.
QString PreparaAmbienteDemo();
