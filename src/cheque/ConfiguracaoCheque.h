#pragma once
// The cheque printer settings: a section of the settings file whose first
// three entries are raw lines at fixed places after its heading (model, port,
// back option), the others ordinary keys.
#include <QString>
#include <QStringList>

namespace platform {
class IniFile;
}

namespace cheque {

inline const QString SecaoImpressoraCheque = QStringLiteral("Configuração de Impressora de Cheque");

// The printer component's models, in its own order (items 0 to 8 of the list).
enum class ModeloChq { Nenhum, ImpressoraECF, ImpressoraComum, Bematech, Chronos, Schalter, Perto, Sotomaq, Urano };

// The model list of the settings window: items 0 to 8 the component's models,
// 9 "Bematech Varneo", 10 "Elgin", 11 "Laser/Jato de Tinta", 12 "Chronos".
const QStringList &ModelosImpressora();
// The ports offered; the box also takes a typed port or device path.
const QStringList &PortasImpressora();

struct ConfiguracaoCheque {
    bool secaoEncontrada = false;
    int item = -1;   // in ModelosImpressora(); -1 for a stored text that names none
    ModeloChq modelo = ModeloChq::Nenhum;
    QString porta = QStringLiteral("COM1");
    // The print paths of items 9 to 12; at most one set.
    bool bematechVarneo = false;
    bool elgin = false;
    bool laserJato = false;
    bool chronos = false;
    // Stored and read; no printing step depends on them.
    bool imprimeVerso = false;
    bool imprimeOrdenador = false;
    bool imprimeTesoureiro = false;
    QString assinatura1;
    QString tipoAssinatura1;
    QString assinatura2;
    QString tipoAssinatura2;

    // Item, component model and path flag of a list item (-1: none).
    void defineItem(int novoItem);
    // The item's text ("" for none).
    QString textoModelo() const;
};

// The settings as stored; the defaults when the section is missing.
ConfiguracaoCheque LeConfiguracaoCheque(const platform::IniFile &ini);

// Stores the settings (the file is not saved): the three raw lines replaced
// where they stand (a line that does not hold its entry is left alone), or
// appended with the heading when the section is missing; then the six keys.
void GravaConfiguracaoCheque(platform::IniFile &ini, const ConfiguracaoCheque &c);

}
