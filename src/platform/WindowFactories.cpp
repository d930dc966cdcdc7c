/*
 * Keeps one table from class name to factory, created on first use so that registrations made
 * during static initialisation find it ready; registering a class again replaces its factory.
 */
#include "WindowFactories.h"

#include <map>

namespace {
std::map<QString, FabricaJanela> &fabricas()
{
    static std::map<QString, FabricaJanela> tabela;
    return tabela;
}
}

void RegistraFabricaJanela(const QString &classe, FabricaJanela fabrica)
{
    fabricas()[classe] = std::move(fabrica);
}

FabricaJanela FabricaDeJanela(const QString &classe)
{
    const auto it = fabricas().find(classe);
    return it == fabricas().end() ? FabricaJanela() : it->second;
}

bool ExisteFabricaJanela(const QString &classe)
{
    return static_cast<bool>(FabricaDeJanela(classe));
}
