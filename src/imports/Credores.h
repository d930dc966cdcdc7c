#pragma once
// The creditors kept by two other accounting systems added to PESSOA: the
// person file of another vendor's system and the creditor file of the older
// product, both in the installation folder. A creditor whose CNPJ or CPF a
// person already holds (compared by digits) is passed over; persons held are
// never changed. Plain code; the window only shows the file and the gauge.
#include <QString>

namespace platform {
class Database;
class IniFile;
}

namespace imports {

enum class OrigemCredores {
    Orvane,   // XXPESS.TXT
    Quarvo,   // the older product's creditor file
};

class ProgressoCredores {
public:
    virtual ~ProgressoCredores() = default;
    virtual void arquivo(const QString &caminho) { (void)caminho; }   // DBGrid1
    virtual void linha(int porcento) { (void)porcento; }              // Gauge1 (window messages then run)
};

// The older product's file name: [Credores] ArquivoQuarvo of varneo.ini, no
// built-in value.
inline const QString SecaoCredores = QStringLiteral("Credores");
inline const QString ChaveArquivoQuarvo = QStringLiteral("ArquivoQuarvo");

// The file of a source in the installation folder; "" when the older
// product's name is not set.
QString ArquivoCredores(OrigemCredores origem, const platform::IniFile &ini);

// One import of a file in one transaction: a refused row changes nothing. A
// missing file adds nobody. The success message at the end; the older
// product's source without its setting only shows a message naming it.
void ImportaCredores(platform::Database &db, OrigemCredores origem, const QString &arquivo,
                     ProgressoCredores *progresso = nullptr);

// The digits of a text, in order.
QString Digitos(const QString &texto);

}
