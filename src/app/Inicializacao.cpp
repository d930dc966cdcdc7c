/*
 * Turns the first start argument into a menu command and decides whether the running program may
 * record its version in the settings. ComandoDoArgumento walks a fixed table and returns the first
 * row that matches, while RegistraVersao compares versions by their digits and writes to the
 * settings only when the stored one is not newer. Neither keeps state between calls.
 */
#include "Inicializacao.h"

#include "platform/IniFile.h"
#include "platform/Text.h"

namespace {

struct LinhaArgumento {
    enum Regra { Igual, Prefixo } regra;
    QString texto;
    QString comando;
};

// Order matters: "importa1" must not reach the exact test of "imp".
const LinhaArgumento TabelaArgumentos[] = {
    {LinhaArgumento::Igual, QStringLiteral("siai"), QStringLiteral("SIAI1")},
    {LinhaArgumento::Prefixo, QStringLiteral("sim"), QStringLiteral("SIM1")},
    {LinhaArgumento::Prefixo, QStringLiteral("econtas"), QStringLiteral("eCONTAS1")},
    {LinhaArgumento::Igual, QStringLiteral("sicap"), QStringLiteral("SICAP1")},
    {LinhaArgumento::Igual, QStringLiteral("importa1"), QStringLiteral("ImportarapartirdearquivosdoSIM1")},
    {LinhaArgumento::Igual, QStringLiteral("gfip"), QStringLiteral("GFIP1")},
    {LinhaArgumento::Igual, QStringLiteral("dirf"), QStringLiteral("DIRF1")},
    {LinhaArgumento::Igual, QStringLiteral("manad"), QStringLiteral("MANAD1")},
    {LinhaArgumento::Igual, QStringLiteral("imp"), QStringLiteral("ImportarapartirdeumBancodeumDadosdoSistemaVarneo1")},
    {LinhaArgumento::Igual, QStringLiteral("sagres"), QStringLiteral("SAGRGES1")},
    {LinhaArgumento::Igual, QStringLiteral("siger"), QStringLiteral("SIGER1")},
};

// Compares two digit strings as integers of any length.
int comparaNumeros(QString a, QString b)
{
    // Leading zeros go first so that length alone can rank the numbers: "0012" becomes "12" and is
    // less than "100". Zero becomes empty and so equals "000".
    while (a.startsWith(u'0'))
        a.remove(0, 1);
    while (b.startsWith(u'0'))
        b.remove(0, 1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // At equal length, character order of digits is numeric order.
    return a.compare(b);
}

} // namespace

std::optional<ComandoInicial> ComandoDoArgumento(const QString &argumento)
{
    for (const LinhaArgumento &linha : TabelaArgumentos) {
        if (linha.regra == LinhaArgumento::Igual) {
            if (argumento == linha.texto)
                return ComandoInicial{linha.comando, std::nullopt};
        } else if (argumento.startsWith(linha.texto)) {
            // The character after the prefix names the governo (empty when absent).
            return ComandoInicial{linha.comando, argumento.mid(linha.texto.size(), 1)};
        }
    }
    return std::nullopt;
}

bool RegistraVersao(platform::IniFile &ini, const QString &versaoPrograma)
{
    const QString secao = QStringLiteral("Versão");
    const QString guardada = ini.value(secao, QStringLiteral("Cod"));
    if (!guardada.isEmpty()) {
        // A stored text without digits counts as no version at all.
        const QString digitosGuardados = SoNumeros(guardada);
        // An equal version passes and is written again, so the result is still true; a newer
        // stored one leaves the settings untouched.
        if (!digitosGuardados.isEmpty() && comparaNumeros(SoNumeros(versaoPrograma), digitosGuardados) < 0)
            return false;
    }
    ini.setValue(secao, QStringLiteral("Cod"), versaoPrograma);
    return true;
}

QString FerramentaDesenvolvimento(const platform::IniFile &ini)
{
    return ini.value(QStringLiteral("Desenvolvimento"), QStringLiteral("Executavel"), QStringLiteral("qtcreator"));
}
