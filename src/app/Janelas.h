#pragma once
// Factories of the module windows, by window class name ("TFrmSimSIAFIC").
// The subsystem libraries register theirs when the program starts; the menu
// names the classes it opens, so the shell never links a subsystem directly.
#include <QString>
#include <functional>

class QWidget;
class TPrincipal;

using FabricaJanela = std::function<QWidget *(TPrincipal &)>;

void RegistraFabricaJanela(const QString &classe, FabricaJanela fabrica);
// The factory of a class; empty when no library registered one.
FabricaJanela FabricaDeJanela(const QString &classe);
bool ExisteFabricaJanela(const QString &classe);
