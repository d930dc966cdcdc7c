#pragma once
// The auditor of one logged table: keeps the values of a record when its edit
// begins and turns the record into the detail text of a change-log row.
#include "CadastroBase.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace platform {
class RowSet;
}

namespace registries {

// A field's value as the log writes it: empty for a null, dates dd/mm/yyyy,
// times hh:mm:ss, amounts with two decimals and "." ("1234.50"), texts without
// the blanks that pad them.
QString TextoDoCampoLog(const QVariant &valor);

class TDBAuditor {
public:
    enum { Insercao = 0, Alteracao = 1, Exclusao = 2 };

    // The audited data set: every stored field in the data set's order, then
    // the calculated ones.
    platform::RowSet *FonteAuditada = nullptr;
    platform::Database *conexao = nullptr;   // the calculated fields' look-ups
    std::vector<CampoCalculado> calculados;
    QString CampoChave;
    int Operacao = Insercao;
    int QtdeAlterados = 0;
    QStringList ValoresGuardados;
    QStringList LinhasAuditoria;

    void GuardaValoresCampos();
    const QStringList &MontaLinhasAuditoria();

    // The fields taking part, in order, and their current values as text.
    QStringList nomesCampos() const;
    QStringList valoresAtuais() const;
};

}
