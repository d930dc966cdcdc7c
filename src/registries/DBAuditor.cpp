/*
 * Turns the record of the audited data set into lines of the form name = 'value' for the change
 * log. GuardaValoresCampos takes a snapshot of the values as text, and MontaLinhasAuditoria later
 * builds the lines from that snapshot, so the snapshot has to come first. Names and values are
 * matched by position alone, which holds because nomesCampos and valoresAtuais both walk the
 * stored columns first and the calculated fields after them.
 */
#include "DBAuditor.h"

#include "platform/Currency.h"
#include "platform/RowSet.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace registries {

QString TextoDoCampoLog(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == qMetaTypeId<Currency>())
        return v.value<Currency>().formatPlain();
    switch (v.typeId()) {
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float: return Currency::fromVariant(v).formatPlain();
    default: {
        // Fixed-length columns come padded with blanks: the value is the text before them.
        QString texto = v.toString();
        // Only trailing spaces are cut, so "  AB  " is logged as "  AB".
        while (texto.endsWith(QLatin1Char(' ')))
            texto.chop(1);
        return texto;
    }
    }
}

QStringList TDBAuditor::nomesCampos() const
{
    QStringList nomes;
    if (!FonteAuditada)
        return nomes;
    nomes = FonteAuditada->columns();
    for (const CampoCalculado &c : calculados)
        nomes << c.nome;
    return nomes;
}

QStringList TDBAuditor::valoresAtuais() const
{
    QStringList valores;
    if (!FonteAuditada)
        return valores;
    for (const QString &coluna : FonteAuditada->columns())
        valores << TextoDoCampoLog(FonteAuditada->fieldValue(coluna));
    // A calculated field without a function or without a connection still adds an empty text;
    // leaving it out would shift the values after it against nomesCampos.
    for (const CampoCalculado &c : calculados)
        valores << (c.texto && conexao ? c.texto(*conexao, *FonteAuditada) : QString());
    return valores;
}

void TDBAuditor::GuardaValoresCampos()
{
    ValoresGuardados = valoresAtuais();
}

const QStringList &TDBAuditor::MontaLinhasAuditoria()
{
    LinhasAuditoria.clear();
    QtdeAlterados = 0;
    const QStringList nomes = nomesCampos();
    const auto linha = [](const QString &nome, const QString &valor) {
        return nome + QStringLiteral(" = '") + valor + QLatin1Char('\'');
    };
    switch (Operacao) {
    case Insercao:
    case Exclusao:
        // The whole snapshot is written, so for an insert it must have been taken when the new
        // values were already in the record. value(i) gives an empty text where the snapshot is
        // shorter than the list of names.
        for (int i = 0; i < nomes.size(); ++i)
            LinhasAuditoria << linha(nomes[i], ValoresGuardados.value(i));
        break;
    case Alteracao: {
        const QStringList atuais = valoresAtuais();
        const int chave = nomes.indexOf(CampoChave);
        // The key line carries the current value. A CampoChave that is not among the names gives
        // -1 and no line.
        if (chave >= 0)
            LinhasAuditoria << linha(CampoChave, atuais[chave]) + QStringLiteral("   (CAMPO CHAVE)");
        // The comparison is made on the log texts, so a change that the formatting hides, such as
        // added trailing blanks, does not count.
        for (int i = 0; i < nomes.size(); ++i)
            if (atuais[i] != ValoresGuardados.value(i)) {
                // The old value is logged, not the new one: 'ANA' changed to 'BIA' gives 'ANA'. A
                // changed key therefore appears twice, first with its new value and then with its
                // old one.
                LinhasAuditoria << linha(nomes[i], ValoresGuardados.value(i));
                ++QtdeAlterados;
            }
        break;
    }
    default: break;
    }
    return LinhasAuditoria;
}

}
