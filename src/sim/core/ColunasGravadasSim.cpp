/*
 * Works out, without asking the database, how a value written to a table column will look when it
 * is read back. TiposColunasSim takes the field type, scale and length of a table's columns from
 * the catalogue, and ValorLidoDeVoltaSim applies one such description to one value. It settles
 * first whether the value is null, then branches on the column type and, for number columns, on
 * whether there is a scale. A false result means the answer can't be told here, so the caller must
 * not rely on a predicted value.
 */
#include "ColunasGravadasSim.h"

#include "platform/AnsiText.h"
#include "platform/VariantText.h"
#include "sim/core/EscritorRegistroSimInterno.h"

#include <QDate>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace {
bool inteiroSim(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
        return true;
    default:
        return false;
    }
}
} // namespace

QHash<QString, TipoColunaSim> TiposColunasSim(platform::Database &db, const QString &tabela)
{
    // The catalogue pads its names with blanks, so TRIM is needed for lookups by plain column name
    // to match. A table the catalogue doesn't know gives an empty hash, not an error.
    auto q = db.query(QStringLiteral(
        "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SCALE, 0), "
        "COALESCE(F.RDB$CHARACTER_LENGTH, 0) FROM RDB$RELATION_FIELDS RF "
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = :TABELA"));
    q.bind(QStringLiteral("TABELA"), tabela.toUpper()).exec();
    QHash<QString, TipoColunaSim> tipos;
    while (q.next())
        tipos.insert(q.value(0).toString(), {q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()});
    return tipos;
}

namespace {
// The value written over the variant's own when it holds one of the same type
// (its storage reused), else the variant made one holding it.
template <typename T>
void escreveSobre(QVariant &destino, T &&valor)
{
    using Tipo = std::decay_t<T>;
    // Assigning through data() detaches a shared variant first, so copies of destino taken earlier
    // keep their old value.
    if (destino.typeId() == qMetaTypeId<Tipo>())
        *static_cast<Tipo *>(destino.data()) = std::forward<T>(valor);
    else
        destino = QVariant::fromValue(std::forward<T>(valor));
}
} // namespace

bool ValorLidoDeVoltaSim(const TipoColunaSim &coluna, const QVariant &v, QVariant &lido,
                         std::optional<Currency> &comoDinheiro)
{
    // Cleared before any branch, so a false result or an unscaled column never leaves an amount
    // from an earlier call behind.
    comoDinheiro.reset();
    const int tipo = v.typeId();
    // A null string is bound as NULL as well.
    const QString *const textoGravado = tipo == QMetaType::QString ? static_cast<const QString *>(v.constData()) : nullptr;
    const bool nulo = v.isNull() || (textoGravado && textoGravado->isNull());
    const bool dinheiro = tipo == qMetaTypeId<Currency>();
    switch (coluna.tipo) {
    case TipoCampoChar:
    case TipoCampoVarchar: {
        if (nulo) {
            // A null keeps the type the column would give, here a null string, so it stays
            // distinct from an empty text.
            lido = QVariant(QMetaType(QMetaType::QString));
            return true;
        }
        if (textoGravado) {
            // A CHAR comes back padded to the driver's byte length, not told here.
            if (coluna.tipo == TipoCampoChar || !platform::fitsAnsi(*textoGravado))
                return false;
            escreveSobre(lido, *textoGravado);
            return true;
        }
        QString texto;
        if (qint64 n = 0; platform::plainInteger(v, n))
            texto = QString::number(n);
        else if (inteiroSim(v))
            texto = QString::number(v.toLongLong());
        else if (dinheiro)
            texto = v.value<Currency>().toDecimalString();   // money is bound as its decimal text
        else
            return false;
        // A CHAR comes back padded to the driver's byte length, not told here.
        if (!platform::fitsAnsi(texto) || coluna.tipo == TipoCampoChar)
            return false;
        escreveSobre(lido, std::move(texto));
        return true;
    }
    case TipoCampoSmallint:
    case TipoCampoInteger:
    case TipoCampoBigint: {
        // Scale 0 means a true integer column, read back as int or, for BIGINT, as a 64-bit
        // number.
        if (coluna.escala == 0) {
            if (nulo) {
                lido = QVariant(QMetaType(coluna.tipo == TipoCampoBigint ? QMetaType::LongLong : QMetaType::Int));
                return true;
            }
            qint64 n = 0;
            if (!platform::plainInteger(v, n)) {
                if (inteiroSim(v)) {
                    n = v.toLongLong();
                } else if (tipo == QMetaType::QString) {
                    // Only a text that parses whole as an integer is taken: "12" gives 12, while
                    // "1.5" is left to the database.
                    bool ok = false;
                    n = v.toString().toLongLong(&ok);
                    if (!ok)
                        return false;
                } else {
                    return false;
                }
            }
            if (coluna.tipo == TipoCampoBigint) {
                escreveSobre(lido, qlonglong(n));
                return true;
            }
            // One limit serves both ends, as the negative range reaches one further: SMALLINT
            // takes -32768 to 32767. A value outside would not fit the column, so no result is
            // predicted.
            const qint64 limite = coluna.tipo == TipoCampoSmallint ? 32767 : 2147483647;
            if (n > limite || n < -limite - 1)
                return false;
            escreveSobre(lido, int(n));
            return true;
        }
        // A scaled NUMERIC: the database rounds half away from zero to its
        // scale; it is read back as its exact decimal text, without trailing zeros.
        if (nulo) {
            lido = QVariant(QMetaType(QMetaType::QString));
            return true;
        }
        // The catalogue holds the scale as a negative power of ten, so -2 means two decimals. From
        // here on, escalado is the amount counted in units of the last decimal, 1.24 being 124.
        const int casas = -coluna.escala;
        if (casas > 8)
            return false;
        qint64 escalado = 0;
        if (dinheiro) {
            const qint64 unidades = v.value<Currency>().units();
            // Money counts ten-thousandths, so a column with four or more decimals loses nothing:
            // with six decimals, 12345 units (1.2345) become 1234500.
            if (casas >= 4) {
                escalado = unidades;
                for (int i = 4; i < casas; ++i)
                    escalado *= 10;
            } else {
                qint64 divisor = 1;
                for (int i = casas; i < 4; ++i)
                    divisor *= 10;
                // Integer division cuts toward zero and the remainder keeps the sign, so the
                // rounding step goes away from zero on both sides. With two decimals the divisor
                // is 100: 12350 units give 123 remainder 50, hence 124, and -12350 gives -124,
                // while 12345 stays at 123.
                escalado = unidades / divisor;
                const qint64 resto = unidades % divisor;
                if ((resto < 0 ? -resto : resto) * 2 >= divisor)
                    escalado += unidades < 0 ? -1 : 1;
            }
        } else if (inteiroSim(v)) {
            qint64 n = 0;
            if (!platform::plainInteger(v, n))
                n = v.toLongLong();
            // With at most eight decimals, a thousand million grows to 10^17 at most, which still
            // fits in 64 bits.
            if (n > 1000000000LL || n < -1000000000LL)
                return false;
            escalado = n;
            for (int i = 0; i < casas; ++i)
                escalado *= 10;
        } else if (tipo == QMetaType::QString && platform::plainDecimalScaled(v.toString(), casas, escalado)) {
            // A plain decimal text, as the layer binds it.
        } else if (tipo == QMetaType::QString || tipo == QMetaType::Double) {
            // The driver binds it through a double, rounded to the scale.
            bool ok = true;
            const double d = tipo == QMetaType::Double ? v.toDouble() : v.toString().toDouble(&ok);
            const double deslocado = d * std::pow(10.0, casas);
            // Up to 10^15 a double still holds every whole number exactly. Beyond that, or for
            // infinity, NaN or a text that isn't a number, the stored digits can't be foretold.
            if (!ok || !std::isfinite(deslocado) || std::abs(deslocado) > 1e15)
                return false;
            escalado = qRound64(deslocado);
        } else {
            return false;
        }
        if (casas <= 4) {
            // Within money's range the text read back is exactly this amount.
            qint64 fator = 1;
            for (int i = casas; i < 4; ++i)
                fator *= 10;
            // The bound is tested by division before multiplying, so the product can't overflow.
            // With two decimals fator is 100, and 124 becomes 12400 money units, or 1.24. A larger
            // amount still gets its text, but no money value.
            if (escalado < std::numeric_limits<qint64>::max() / 10 / fator
                && escalado > std::numeric_limits<qint64>::min() / 10 / fator)
                comoDinheiro = Currency::fromUnits(escalado * fator);
        }
        escreveSobre(lido, platform::decimalText(escalado, casas));
        return true;
    }
    case TipoCampoDate:
        if (nulo) {
            lido = QVariant(QMetaType(QMetaType::QDate));
            return true;
        }
        // Only a valid QDate is sure to come back as it went in; a text or a date with time is
        // refused.
        if (tipo == QMetaType::QDate && v.toDate().isValid()) {
            lido = v;
            return true;
        }
        return false;
    default:
        return false;
    }
}
