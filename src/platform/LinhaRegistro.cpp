#include "LinhaRegistro.h"

#include "platform/Dates.h"

#include <algorithm>
#include <cstring>

void LinhaRegistroSim::junta(QStringView valor, bool aspas)
{
    const bool separador = m_elementos++ > 0;
    const qsizetype fim = m_tamanho + qsizetype(separador) + valor.size() + (aspas ? 2 : 0);
    if (fim > qsizetype(m_texto.size()))
        m_texto.resize(std::size_t(std::max<qsizetype>(fim, 2 * qsizetype(m_texto.size()))));
    char16_t *p = m_texto.data() + m_tamanho;
    if (separador)
        *p++ = u',';
    if (aspas)
        *p++ = u'"';
    if (!valor.isEmpty())
        std::memcpy(p, valor.utf16(), std::size_t(valor.size()) * sizeof(char16_t));
    p += valor.size();
    if (aspas)
        *p = u'"';
    m_tamanho = fim;
}

LinhaRegistroSim &LinhaRegistroSim::texto(const QString &valor)
{
    junta(valor, true);
    return *this;
}

LinhaRegistroSim &LinhaRegistroSim::texto(QStringView valor)
{
    junta(valor, true);
    return *this;
}

LinhaRegistroSim &LinhaRegistroSim::bruto(QStringView valor)
{
    junta(valor, false);
    return *this;
}

LinhaRegistroSim &LinhaRegistroSim::numero(qint64 valor)
{
    junta(QString::number(valor), false);
    return *this;
}

LinhaRegistroSim &LinhaRegistroSim::bruto(const QString &valor)
{
    junta(valor, false);
    return *this;
}

LinhaRegistroSim &LinhaRegistroSim::valor(const Currency &valor)
{
    // ValorSim's text, written without building it.
    char16_t texto[32];
    junta(valor.formatPlain(texto), false);
    return *this;
}

LinhaRegistroSim &LinhaRegistroSim::data(const QString &ddmmaaaa)
{
    return numero(DataParaInteiro(ddmmaaaa));
}

LinhaRegistroSim &LinhaRegistroSim::data(const QDate &valor)
{
    junta(valor.isNull() ? QString() : valor.toString(QStringLiteral("yyyyMMdd")), false);
    return *this;
}

LinhaRegistroSim &LinhaRegistroSim::vazio()
{
    junta({}, false);
    return *this;
}

LinhaRegistroSim &LinhaRegistroSim::textoVazio()
{
    return texto(QString());
}
