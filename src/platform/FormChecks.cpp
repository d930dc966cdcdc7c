#include "platform/FormChecks.h"

#include "platform/AvisosBanco.h"
#include "platform/DataRecord.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"

#include <QDateTime>
#include <QWidget>

QVariant ConsultaValor(platform::Database &db, const QString &sql, const QString &campo)
{
    platform::Query q = db.query(sql);
    q.exec();
    if (!q.next())
        return QString();
    return q.value(campo);
}

namespace {

// Compares like the variants of the data sets: numbers as numbers, dates as
// dates, everything else as text; an empty field counts as the empty value
// of the compared type.
int compara(const QVariant &campo, const QVariant &valor)
{
    const auto numero = [](const QVariant &v, bool *ok) {
        if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
            *ok = false;
            return 0.0;
        }
        return v.toDouble(ok);
    };
    bool okValor = false;
    const double nValor = numero(valor, &okValor);
    if (okValor) {
        bool okCampo = false;
        double nCampo = campo.isNull() ? 0.0 : campo.toDouble(&okCampo);
        if (campo.isNull() || okCampo)
            return nCampo < nValor ? -1 : (nCampo > nValor ? 1 : 0);
    }
    if (valor.typeId() == QMetaType::QDate || valor.typeId() == QMetaType::QDateTime) {
        const QDateTime a = campo.toDateTime(), b = valor.toDateTime();
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    const QString a = campo.isNull() ? QString() : campo.toString();
    const QString b = valor.isNull() ? QString() : valor.toString();
    return a.compare(b);
}

} // namespace

bool VerificaCamposObrigatorios(const platform::DataRecord &registro, const QString &campo, int tipo,
                                const QVariant &valor, const QString &mensagem, bool aborta, QWidget *controle)
{
    if (!registro.hasField(campo))
        throw DatabaseError(QStringLiteral("Campo '%1' não encontrado").arg(campo));
    const int c = compara(registro.fieldValue(campo), valor);
    bool falha = false;
    switch (tipo) {
    case FalhaSeIgual: falha = c == 0; break;
    case FalhaSeDiferente: falha = c != 0; break;
    case FalhaSeMenor: falha = c < 0; break;
    case FalhaSeMaior: falha = c > 0; break;
    case FalhaSeMaiorOuIgual: falha = c >= 0; break;
    case FalhaSeMenorOuIgual: falha = c <= 0; break;
    default: break;
    }
    if (!falha)
        return true;
    if (controle)
        controle->setFocus();
    if (!mensagem.isEmpty())
        MostraAviso(mensagem);
    if (aborta)
        platform::silentAbort();
    return false;
}
