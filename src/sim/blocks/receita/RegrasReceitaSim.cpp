/*
 * Turns raw receipt, person and bank values into the texts that the revenue records carry, putting
 * a fixed fallback where a value fails its rule. The writers call these rules row by row: a
 * taxpayer or creditor is chosen, an account is looked up through the run's own query, and the
 * credit fields are then normalised as a group. The layout functions decide which optional fields
 * a line gets. NumerosEnviadosSim keeps its set across rows, so le has to run before enviado is
 * asked.
 */
#include "RegrasReceitaSim.h"

#include "sim/core/SimContexto.h"
#include "sim/core/EscritorRegistroSim.h"
#include "platform/Text.h"

#include <limits>

QString HistoricoReceitaSim(const QString &historico)
{
    // The cleaning comes before the cut, so the 255 characters are counted on the text that is
    // sent. The length is tested last: 9 remaining characters give the fallback, 10 are kept.
    const QString limpo = RemoveCaracteresInvalidos(historico).left(255);
    return limpo.size() < 10 ? QStringLiteral("Pela receita arecadada nesta data") : limpo;
}

bool ParteDeSim(const QString &texto, const QString &modelo)
{
    // Qt finds an empty text inside any other, so without the first test a missing type would pass
    // as a valid one.
    return !texto.isEmpty() && modelo.contains(texto);
}

ContribuinteReceitaSim ContribuinteReceitaSimDe(bool existe, const QString &tipo, const QString &cpf,
                                                const QString &cnpj, const QString &nome,
                                                const QString &cnpjEntidade, int limiteNome)
{
    ContribuinteReceitaSim c;
    if (existe) {
        c.tipo = tipo;
        c.documento = tipo == QLatin1String("2") ? cpf : cnpj;
        c.nome = limiteNome > 0 ? nome.left(limiteNome) : nome;
    }
    // The three fields are replaced together, so the entity's CNPJ does not go out beside the
    // person's own type or name.
    if (!existe || !(ParteDeSim(c.tipo, QStringLiteral("12")) && c.documento.size() > 10))
        c = {QStringLiteral("7"), cnpjEntidade, QStringLiteral("Contribuinte Diversos")};
    return c;
}

bool DocumentoCreditoValidoSim(const QString &numero)
{
    bool ok = false;
    // Read as 64 bits first, so that "3000000000" parses and is then refused for being above
    // 2147483647. An empty text or one with letters fails in ok.
    const qint64 v = numero.toLongLong(&ok);
    return ok && v != 0 && v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
}

void NormalizaCreditoReceitaSim(CreditoReceitaSim &credito, const QString &numeroTalao)
{
    credito.documento = SoNumeros(credito.documento);
    // Counted after the clean-up: "A-12" has become "12", two digits, and gives way to the receipt
    // number.
    if (credito.documento.size() < 3)
        credito.documento = numeroTalao;
    if (credito.banco == QLatin1String("0000") || credito.banco == QLatin1String("0999")
        || credito.tipo == QLatin1String("9")) {
        credito.banco = QStringLiteral("9999");
        credito.agencia.clear();
        credito.conta.clear();
        credito.tipo = QStringLiteral("9");
    }
    // Comes after the bank rule, whose "9" passes this test. An empty type fails it and becomes
    // "2".
    if (!ParteDeSim(credito.tipo, QStringLiteral("129")))
        credito.tipo = QStringLiteral("2");
}

ContaBancariaSim ContaDaReceitaSim(ExecucaoRegistroSim &e, const QVariant &conta, bool bancoComAgencia)
{
    const QVariantList &r = e.procura(
        QStringLiteral("SELECT C.CONBANCO, A.AGECOD, A.AGENUMERO, A.AGEDV, C.CONNUMERO, C.CONDV FROM CONTA C "
                       "LEFT JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA WHERE C.CONCOD = :CONTA"),
        {{QStringLiteral("CONTA"), conta}});
    if (r.isEmpty())
        return ContaBancariaSimDe({}, {}, {}, {}, {});
    // A.AGECOD is the joined key, so a null here means that the LEFT JOIN found no agency row.
    const bool agencia = !r[1].isNull();
    return ContaBancariaSimDe(agencia || !bancoComAgencia ? r[0] : QVariant(), r[2], r[3], r[4], r[5]);
}

ContribuinteReceitaSim CredorReceitaExtraSimDe(bool existe, const QString &tipo, const QString &cpf,
                                               const QString &cnpj, const QString &nome,
                                               const QString &cnpjEntidade)
{
    ContribuinteReceitaSim c;
    if (existe) {
        c.tipo = tipo;
        // "Folha de Pagamento" has 18 characters and so passes the length test below, which is
        // meant for CPF and CNPJ.
        c.documento = tipo == QLatin1String("2")   ? cpf
                      : tipo == QLatin1String("6") ? QStringLiteral("Folha de Pagamento")
                                                   : cnpj;
        c.nome = nome.left(60);
    }
    if (c.documento.size() < 11)
        c = {QStringLiteral("7"), cnpjEntidade, QStringLiteral("Contribuinte Diversos")};
    return c;
}

LayoutLinhaReceitaSim LayoutLinhaReceitaSimDe(const SimContexto &ctx)
{
    LayoutLinhaReceitaSim l;
    l.complementoRubrica = ctx.anoCompetencia().toInt() >= 2016;
    l.complementoFonte = ctx.Exercicio > 2019;
    return l;
}

LayoutLinhaReceitaSim LayoutLinhaReceitaAnterior2015()
{
    return {false, false, false};
}

void NumerosEnviadosSim::le(ExecucaoRegistroSim &e)
{
    // Cleared first, so that a second run with the same object does not inherit the numbers of the
    // one before.
    m_numeros.clear();
    auto q = e.banco().query(m_consulta);
    q.bind({{QStringLiteral("MES"), e.contexto().mesCompetencia().toInt()}}).exec();
    while (q.next())
        m_numeros.insert(SemBrancosFinaisSim(q.value(0).toString()));
}

bool NumerosEnviadosSim::enviado(ExecucaoRegistroSim &e, const QVariant &numero) const
{
    if (numero.isNull())
        return e.existe(m_tabela, {{m_coluna, numero}});
    return m_numeros.contains(SemBrancosFinaisSim(numero.toString()));
}

void NumerosEnviadosSim::gravado(const QString &numero)
{
    if (!numero.isNull())
        m_numeros.insert(SemBrancosFinaisSim(numero));
}

ConsultaSim SomaSimReceitaSim(const SimContexto &ctx, const QString &tabela, const QString &valor,
                              const QString &competencia)
{
    platform::Params p = CompetenciaAteParametrosSim(ctx);
    if (ctx.PorGoverno)
        p.emplace_back(QStringLiteral("GOV"), ctx.GovernoAtual);
    return {QStringLiteral("SELECT SUM(%1) FROM %2 WHERE ").arg(valor, tabela)
                + (ctx.PorGoverno ? QStringLiteral("GOVERNO = :GOV AND ") : QString()) + CompetenciaAteSim(competencia),
            p};
}
