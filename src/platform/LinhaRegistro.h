#pragma once
// The line of a comma-separated record file: elements separated by "," with
// nothing around them, texts between double quotes.
#include "platform/Currency.h"

#include <QDate>
#include <QString>
#include <vector>

// One record line: elements separated by "," with nothing around them.
//   LinhaRegistroSim("103").texto(municipio).valor(total).data(dataTexto).str()
class LinhaRegistroSim {
public:
    LinhaRegistroSim() = default;
    // A line that starts with the record kind's code, quoted.
    explicit LinhaRegistroSim(const QString &codigoRegistro) { texto(codigoRegistro); }

    // Between double quotes, as it is (nothing inside escaped or doubled).
    LinhaRegistroSim &texto(const QString &valor);
    LinhaRegistroSim &texto(QStringView valor);
    // Unquoted decimal digits (exercise, month, counters, sequences).
    LinhaRegistroSim &numero(qint64 valor);
    // Unquoted, as it is (a number the caller already shaped, such as yyyymm).
    LinhaRegistroSim &bruto(const QString &valor);
    LinhaRegistroSim &bruto(QStringView valor);
    // Money: two decimals, "." as point, no grouping, "-" when negative.
    LinhaRegistroSim &valor(const Currency &valor);
    // A dd/mm/yyyy text as the integer yyyymmdd (DataParaInteiro: empty gives 0).
    LinhaRegistroSim &data(const QString &ddmmaaaa);
    // A date as yyyymmdd; a null date leaves the element empty.
    LinhaRegistroSim &data(const QDate &valor);
    // Empty elements: nothing for an unquoted one, "" for a quoted one.
    LinhaRegistroSim &vazio();
    LinhaRegistroSim &textoVazio();

    // Empties the line for the next one, keeping its storage.
    void recomeca()
    {
        m_tamanho = 0;
        m_elementos = 0;
    }

    int elementos() const { return m_elementos; }
    QString str() const { return vista().toString(); }
    // The line so far, without a copy.
    QStringView vista() const { return QStringView(m_texto.data(), m_tamanho); }
    operator QString() const { return str(); }

private:
    // One element written in place: the separator before every element but the
    // first, the value, its quotes if asked.
    void junta(QStringView valor, bool aspas);
    std::vector<char16_t> m_texto;   // its first m_tamanho characters; grows to the longest line and stays
    qsizetype m_tamanho = 0;
    int m_elementos = 0;
};
