// The entry builders of the old plan for money that leaves or moves between
// bank accounts: budget payments and their reversals, remains-to-pay
// payments, extra-budget revenue and payments and bank transfers; and the
// bank columns their rows take from the movement or account found for them.
#include "econtas/LancamentosEcontas.h"
#include "sim/core/SimRotinas.h"

#include <optional>

// --- The bank columns of the old plan -------------------------------------------------

namespace {

const QStringList CamposBanco = {QStringLiteral("MBATIPDOCUMENTO"), QStringLiteral("MBANUMDOCUMENTO"),
                                 QStringLiteral("MBADIGITO"),       QStringLiteral("CONCONTAPLANO"),
                                 QStringLiteral("CONNUMERO"),       QStringLiteral("CONDV"),
                                 QStringLiteral("AGEBANCO"),        QStringLiteral("AGENUMERO"),
                                 QStringLiteral("AGEDV")};

QString vazio() { return QString(QLatin1String("")); }

QString naoNulo(const QString &texto) { return texto.isNull() ? vazio() : texto; }

// A number written with at least the given digits, zero-filled; a text that
// is not a number keeps its characters, zero-filled on the left.
QString comDigitos(const QString &valor, int digitos)
{
    const QString texto = valor.trimmed();
    bool numero = !texto.isEmpty();
    for (const QChar c : texto)
        numero = numero && c.isDigit();
    if (!numero)
        return texto.isEmpty() ? QString(digitos, QLatin1Char('0')) : CompletaComZeros(QString(digitos, QLatin1Char('0')), texto);
    QString semZeros = texto;
    while (semZeros.size() > 1 && semZeros.startsWith(QLatin1Char('0')))
        semZeros.remove(0, 1);
    return semZeros.size() >= digitos ? semZeros : QString(digitos - semZeros.size(), QLatin1Char('0')) + semZeros;
}

QString tipoTransacao(const QString &documento)
{
    const QString t = documento.trimmed();
    if (t == QLatin1String("1") || t == QLatin1String("2") || t == QLatin1String("3"))
        return t;
    return t == QLatin1String("9") ? QStringLiteral("2") : QStringLiteral("0");
}

}

bool BancoAchadoPlanoAntigoEcontas(const RegistroEcontas &documento, const QString &prefixo)
{
    return !documento.nulo(prefixo + QStringLiteral("ACHADO"));
}

QString ContaBancoPlanoAntigoEcontas(const RegistroEcontas &documento, const QString &prefixo)
{
    return naoNulo(documento.texto(prefixo + QStringLiteral("CONCONTAPLANO")).left(11));
}

QString JuncoesBancoPlanoAntigoEcontas(const QString &prefixo, const QString &movimento, const QString &conta)
{
    return QStringLiteral(" LEFT JOIN MOV_BANCO %1M ON %1M.MBACOD = %2").arg(prefixo, movimento)
           + JuncoesContaPlanoAntigoEcontas(prefixo, prefixo + QStringLiteral("M.") + conta);
}

QString JuncoesContaPlanoAntigoEcontas(const QString &prefixo, const QString &conta, const QString &condicao)
{
    return QStringLiteral(" LEFT JOIN CONTA %1C ON %1C.CONCOD = %2%3 LEFT JOIN AGENCIA %1A ON %1A.AGECOD = %1C.CONAGENCIA")
        .arg(prefixo, conta, condicao.isEmpty() ? QString() : QStringLiteral(" AND ") + condicao);
}

QString CamposBancoPlanoAntigoEcontas(const QString &prefixo, bool movimento)
{
    const QString achado = movimento ? QStringLiteral("%1A.AGECOD IS NULL OR %1M.MBACOD IS NULL").arg(prefixo)
                                     : QStringLiteral("%1A.AGECOD IS NULL").arg(prefixo);
    QStringList campos{QStringLiteral("IIF(%1, NULL, 1) AS %2ACHADO").arg(achado, prefixo)};
    for (const QString &campo : CamposBanco) {
        const bool doMovimento = campo.startsWith(QLatin1String("MBA"));
        if (doMovimento && !movimento)
            continue;
        const QString tabela = prefixo + (doMovimento ? QStringLiteral("M") : campo.startsWith(QLatin1String("AGE")) ? QStringLiteral("A") : QStringLiteral("C"));
        campos << QStringLiteral("IIF(%1, NULL, %2.%3) AS %4%3").arg(achado, tabela, campo, prefixo);
    }
    return campos.join(QStringLiteral(", "));
}

QString PrimeiroMovimentoPlanoAntigoEcontas(const QString &ligacao, const QString &valor, const QString &lado)
{
    return QStringLiteral("(SELECT FIRST 1 X.MBACOD FROM MOV_BANCO X JOIN CONTA XC ON XC.CONCOD = X.%3 "
                          "JOIN AGENCIA XA ON XA.AGECOD = XC.CONAGENCIA WHERE X.%1 = %2 ORDER BY X.MBACOD)")
        .arg(ligacao, valor, lado);
}

ColunasEcontas ColunasBancoPlanoAntigoEcontas(const BancoPlanoAntigoEcontas &regra)
{
    enum class Coluna { Banco, Agencia, Conta };
    const auto banco = [regra](Coluna coluna) {
        return ValorColunaEcontas::pela([regra, coluna](const FonteLinhaEcontas &f) -> QVariant {
            const QString conta = f.linha.texto(QStringLiteral("COD_CONTA"));
            if (regra.porConta) {
                if (conta.startsWith(QLatin1String("11111")))
                    return coluna == Coluna::Banco ? QStringLiteral("999") : QStringLiteral("9999999999");
                const bool mantem = conta.startsWith(QLatin1String("11112"))
                                    || (regra.aplicacao && conta.startsWith(QLatin1String("11113")));
                if (!mantem)
                    return coluna == Coluna::Banco ? QStringLiteral("000") : QStringLiteral(" ");
            }
            const RegistroEcontas &d = f.documento;
            const auto campo = [&](const char *nome) { return d.texto(regra.prefixo + QLatin1String(nome)); };
            switch (coluna) {
            case Coluna::Banco:
                return comDigitos(campo("AGEBANCO"), 3);
            case Coluna::Agencia:
                return comDigitos(campo("AGENUMERO"), 9) + campo("AGEDV");
            case Coluna::Conta:
                return comDigitos(campo("CONNUMERO"), 9) + campo("CONDV");
            }
            return {};
        });
    };
    ColunasEcontas colunas{{QStringLiteral("BANCO"), banco(Coluna::Banco)},
                           {QStringLiteral("AGENCIA"), banco(Coluna::Agencia)},
                           {QStringLiteral("CONTA_CORRENTE"), banco(Coluna::Conta)}};
    if (regra.transacao == TransacaoPlanoAntigoEcontas::Nenhuma)
        return colunas;
    const auto cheque = [regra](const RegistroEcontas &d) {
        return regra.transacao == TransacaoPlanoAntigoEcontas::SemCheque
               && d.texto(regra.prefixo + QStringLiteral("MBATIPDOCUMENTO")).trimmed() == QLatin1String("9");
    };
    colunas.push_back({QStringLiteral("TIPO_TRANSACAO"), ValorColunaEcontas::pela([regra, cheque](const FonteLinhaEcontas &f) -> QVariant {
                           if (cheque(f.documento))
                               return QStringLiteral("0");
                           return tipoTransacao(f.documento.texto(regra.prefixo + QStringLiteral("MBATIPDOCUMENTO")));
                       })});
    colunas.push_back({QStringLiteral("NUM_TRANSACAO"), ValorColunaEcontas::pela([regra, cheque](const FonteLinhaEcontas &f) -> QVariant {
                           if (cheque(f.documento))
                               return QStringLiteral(" ");
                           return naoNulo(f.documento.texto(regra.prefixo + QStringLiteral("MBANUMDOCUMENTO"))
                                          + f.documento.texto(regra.prefixo + QStringLiteral("MBADIGITO")));
                       })});
    return colunas;
}
