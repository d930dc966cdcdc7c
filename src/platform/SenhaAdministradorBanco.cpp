/*
 * Fetches one ini value by the header's section and key constants.
 */
#include "SenhaAdministradorBanco.h"

#include "platform/IniFile.h"

QString SenhaAdministradorBanco(const platform::IniFile &ini)
{
    return ini.value(SecaoSenhaAdministrador, ChaveSenhaAdministrador);
}
