// BB 306: the month's balance of every bank account of the governo, per
// managing unit; the "Movimento" accounts of a managing unit share one row.
#include "BalancetesSim.h"

#include "sim/core/ContaBancariaSim.h"
#include "platform/Text.h"
#include "platform/Dates.h"

#include <QDate>
#include <QHash>

#include <memory>

namespace {

const platform::Query &origemDe(const RegistroSim &r)
{
    return *r.origem();
}

Currency dinheiro(const RegistroSim &r, const char *campo)
{
    return Currency::fromVariant(origemDe(r).value(QString::fromLatin1(campo)));
}

// The registered balance and the movements of the earlier months (of any
// year: only the month number is compared).
Currency abertura(const RegistroSim &r)
{
    return dinheiro(r, "CONSALDOINICIAL") + dinheiro(r, "DEBITOS_ANTES") - dinheiro(r, "CREDITOS_ANTES");
}

// The bank movements debiting (D) and crediting (K) each account, summed
// before and in the competence month (of any year: only the month number is
// compared), once per writer: the movements are read once, summed per pair
// of accounts, and each pair's sums go to both of its accounts.
const QString preencheMovimentos = QStringLiteral(
    "INSERT INTO BB306_MOVIMENTOS (LADO, CONTA, ANTES, NO_MES) "
    "SELECT S.LADO, IIF(S.LADO = 'D', P.DEBITO, P.CREDITO), SUM(P.ANTES), SUM(P.NO_MES) FROM "
    "(SELECT MBACONTADEBITO AS DEBITO, MBACONTACREDITO AS CREDITO, "
    "SUM(IIF(EXTRACT(MONTH FROM MBADATALANCA) < :MES, MBAVALOR, 0)) AS ANTES, "
    "SUM(IIF(EXTRACT(MONTH FROM MBADATALANCA) = :MES, MBAVALOR, 0)) AS NO_MES "
    "FROM MOV_BANCO GROUP BY MBACONTADEBITO, MBACONTACREDITO) P "
    "CROSS JOIN (SELECT CAST('D' AS CHAR(1)) AS LADO FROM RDB$DATABASE UNION ALL "
    "SELECT CAST('K' AS CHAR(1)) FROM RDB$DATABASE) S GROUP BY 1, 2");

// The accounts opened by the end of the month whose unit the governo sends,
// each under the managing unit of its unit's first link, with the sums of its
// bank movements before and in the competence month. The older window takes
// the accounts of the units not sent on their own (UNDSIMINDIVIDUAL null or
// other than 2) that a link gives a managing unit (one other than 99 but for
// a câmara); an account without such a link is no candidate.
ConsultaSim origemContas(const SimContexto &ctx, bool porGoverno)
{
    const QDate inicio(ctx.anoCompetencia().toInt(), ctx.mesCompetencia().toInt(), 1);
    const QString movimentos =
        QStringLiteral("LEFT JOIN BB306_MOVIMENTOS %1 ON %1.CONTA = C.CONCOD AND %1.LADO = '%1' ");
    return {QStringLiteral("SELECT C.CONCOD, C.CONTIPO, C.CONBANCO, A.AGENUMERO, A.AGEDV, C.CONNUMERO, C.CONDV, "
                           "C.CONORGAO, C.CONUNIDADEORCAMENTARIA, C.CONSALDOINICIAL, C.CONTIPOSALDOINICIAL, "
                           "C.CONFONTERECURSO, P.CODIGO AS PCASP, P.CODIGOTCMCE, "
                           "(SELECT FIRST 1 G.UOGUNIDADEGESTORA FROM UND_ORC_UND_GES G "
                           " WHERE G.UOGORGAO = C.CONORGAO AND G.UOGUNIDADE = C.CONUNIDADEORCAMENTARIA) AS UG, "
                           "COALESCE(D.ANTES, 0) AS DEBITOS_ANTES, COALESCE(D.NO_MES, 0) AS DEBITOS_MES, "
                           "COALESCE(K.ANTES, 0) AS CREDITOS_ANTES, COALESCE(K.NO_MES, 0) AS CREDITOS_MES "
                           "FROM CONTA C "
                           "JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA "
                           "JOIN UNIDADEORCAMENTARIA U ON U.UNDUNIFICADO = C.CONORGAO || C.CONUNIDADEORCAMENTARIA "
                           "LEFT JOIN NBCASP_PCASP P ON P.CODIGO = C.CONPCASP ")
                + movimentos.arg(QStringLiteral("D")) + movimentos.arg(QStringLiteral("K"))
                + (porGoverno ? QStringLiteral("WHERE C.CONDATAABERTURA <= :ULTIMO AND U.UNDSIMINDIVIDUAL = :GOV ")
                              : QStringLiteral("WHERE C.CONDATAABERTURA <= :ULTIMO "
                                               "AND (U.UNDSIMINDIVIDUAL IS NULL OR U.UNDSIMINDIVIDUAL <> 2) "
                                               "AND EXISTS (SELECT 1 FROM UND_ORC_UND_GES L "
                                               "WHERE L.UOGORGAO = C.CONORGAO AND L.UOGUNIDADE = C.CONUNIDADEORCAMENTARIA "
                                               "AND (:CAMARA = 1 OR L.UOGUNIDADEGESTORA <> 99)) "))
                + QStringLiteral("ORDER BY C.CONCOD"),
            porGoverno ? platform::Params{{QStringLiteral("ULTIMO"), UltimoDiaDoMes(inicio)},
                                          {QStringLiteral("GOV"), ctx.GovernoAtual}}
                       : platform::Params{{QStringLiteral("ULTIMO"), UltimoDiaDoMes(inicio)},
                                          {QStringLiteral("CAMARA"), ctx.TipoEntidadeSim == 2 ? 1 : 0}}};
}

bool movimento(const RegistroSim &r)
{
    return origemDe(r).integer(QStringLiteral("CONTIPO")) == 1;
}

ContaBancariaSim contaDe(const RegistroSim &r)
{
    if (movimento(r))
        return {QStringLiteral("9999"), QStringLiteral("999999"), QStringLiteral("9999999999")};
    const platform::Query &o = origemDe(r);
    return ContaBancariaSimDe(o.value(QStringLiteral("CONBANCO")), o.value(QStringLiteral("AGENUMERO")),
                              o.value(QStringLiteral("AGEDV")), o.value(QStringLiteral("CONNUMERO")),
                              o.value(QStringLiteral("CONDV")));
}

const QStringList colunasChaveBB{QStringLiteral("BB_UNIDADE_GESTORA"), QStringLiteral("BB_BANCO"),
                                 QStringLiteral("BB_CONTA"), QStringLiteral("BB_COMPETENCIA"),
                                 QStringLiteral("GOVERNO")};

// A row's key in the run's memory: the merge key's values.
QString chaveBB(const ColunasSim &colunas)
{
    QStringList partes;
    for (const QString &nome : colunasChaveBB)
        for (const auto &coluna : colunas)
            if (coluna.first == nome)
                partes << nome + u'=' + coluna.second.toString();
    return partes.join(u'|');
}

const QString tabelaBB = QStringLiteral("306-BB ");
const QString relacaoBB = QStringLiteral("Bal Bancos");
const QString campoBB = QStringLiteral("Conta Bacária");

} // namespace

DescricaoRegistroSim DescricaoBancosBB306(const PerfilSim &perfil)
{
    const bool porGoverno = perfil.porGoverno;
    DescricaoRegistroSim d = DescricaoRazaoSim(QStringLiteral("306"), QStringLiteral("BB"),
                                               QStringLiteral("BALANCETES DCASP BANCÁRIO"), QStringLiteral("4"),
                                               QStringLiteral("BALANCETES CONTÁBEIS - CONTAS BANCÁRIAS"), QString());
    d.origem = [porGoverno](const SimContexto &ctx) { return origemContas(ctx, porGoverno); };
    // The older window reads back the competence's rows of no governo.
    d.leituraPorGoverno = porGoverno;
    // The registered opening nature of the account that made each row of the
    // run ("C" for a credit-registered account): a merge that turns the summed
    // opening positive gives the row back that nature.
    auto registradas = std::make_shared<QHash<QString, QString>>();
    d.aoIniciar = [registradas](ExecucaoRegistroSim &e) {
        registradas->clear();
        const platform::Params mes{{QStringLiteral("MES"), e.contexto().mesCompetencia().toInt()}};
        e.banco().exec(QStringLiteral("DELETE FROM BB306_MOVIMENTOS"));
        e.banco().exec(preencheMovimentos, mes);
    };
    // The bar counts every registered account.
    d.contagem = [](const SimContexto &) { return ConsultaSim{QStringLiteral("SELECT CONCOD FROM CONTA"), {}}; };
    elemento::acrescenta(
        d.elementos,
        {elemento::exercicio(QStringLiteral("BB_EXERCICIO")),
         elemento::numero(QStringLiteral("BB_UNIDADE_GESTORA"), QStringLiteral("UG")),
         elemento::texto(QStringLiteral("BB_CONTA_CONTABIL"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             const platform::Query &o = origemDe(r);
                             if (o.isNull(QStringLiteral("PCASP")))
                                 return QStringLiteral("000000000000000");
                             return AlinhaTexto(15, QStringLiteral("0"), o.text(QStringLiteral("CODIGOTCMCE")),
                                                QStringLiteral("F"));
                         }),
         elemento::texto(QStringLiteral("BB_BANCO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant { return contaDe(r).banco; }),
         elemento::texto(QStringLiteral("BB_AGENCIA"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant { return contaDe(r).agencia; }),
         elemento::texto(QStringLiteral("BB_CONTA"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant { return contaDe(r).conta; }),
         elemento::anoMes(QStringLiteral("BB_DATA_REFERENCIA")),
         // The registered nature; after January a carried balance below 0 is a credit.
         elemento::texto(QStringLiteral("BB_NAT_SALDO_INICIAL"),
                         [](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                             if (e.contexto().mesCompetencia() != QLatin1String("01") && abertura(r) < Currency())
                                 return QStringLiteral("C");
                             return origemDe(r).integer(QStringLiteral("CONTIPOSALDOINICIAL")) == 2
                                        ? QStringLiteral("C")
                                        : QStringLiteral("D");
                         }),
         elemento::valor(QStringLiteral("BB_SALDO_INICIAL"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             return QVariant::fromValue(abertura(r));
                         }),
         elemento::valor(QStringLiteral("BB_DEBITOS"), QStringLiteral("DEBITOS_MES")),
         elemento::valor(QStringLiteral("BB_CREDITO"), QStringLiteral("CREDITOS_MES")),
         elemento::texto(QStringLiteral("BB_NAT_SALDO_FINAL"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             const Currency fim = r.money(QStringLiteral("BB_SALDO_INICIAL"))
                                 + r.money(QStringLiteral("BB_DEBITOS")) - r.money(QStringLiteral("BB_CREDITO"));
                             return fim < Currency() ? QStringLiteral("C") : QStringLiteral("D");
                         }),
         elemento::valor(QStringLiteral("BB_SALDO_FINAL"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             return QVariant::fromValue(r.money(QStringLiteral("BB_SALDO_INICIAL"))
                                                        + r.money(QStringLiteral("BB_DEBITOS"))
                                                        - r.money(QStringLiteral("BB_CREDITO")));
                         }),
         elemento::competencia(QStringLiteral("BB_COMPETENCIA")), elemento::envio()});
    // The account's source and the governo: per governo only.
    if (porGoverno)
        elemento::acrescenta(d.elementos, {
         elemento::gravado(elemento::texto(QStringLiteral("BB_GRUPO_FONTE"),
                                           [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                                               return origemDe(r).text(QStringLiteral("CONFONTERECURSO")).left(1);
                                           })),
         elemento::gravado(elemento::texto(QStringLiteral("BB_ESPECIFICA_FONTE"),
                                           [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                                               return origemDe(r).text(QStringLiteral("CONFONTERECURSO")).mid(1, 9);
                                           })),
         elemento::fixo(QStringLiteral("BB_COMP_FONTE"), QStringLiteral("0000"), FormaLinhaSim::Fora),
         elemento::governo()});

    // A further account of the same managing unit, bank and account adds its
    // opening and its month's movements; the natures follow the summed balances.
    QStringList chave{QStringLiteral("BB_UNIDADE_GESTORA"), QStringLiteral("BB_BANCO"), QStringLiteral("BB_CONTA"),
                      QStringLiteral("BB_COMPETENCIA")};
    if (porGoverno)
        chave << QStringLiteral("GOVERNO");
    d.acumula = DescricaoRegistroSim::Acumulo(
        std::move(chave),
        QStringLiteral("BB_DEBITOS"),
        {QStringLiteral("BB_CREDITO"), QStringLiteral("BB_SALDO_INICIAL"), QStringLiteral("BB_SALDO_FINAL")});
    d.acumula->ajustes = {
        QStringLiteral("BB_NAT_SALDO_INICIAL = CASE WHEN SUBSTRING(BB_COMPETENCIA FROM 1 FOR 2) = '01' "
                       "THEN BB_NAT_SALDO_INICIAL "
                       "WHEN BB_SALDO_INICIAL + :BB_SALDO_INICIAL < 0 THEN 'C' ELSE CAST(:BB_NAT_SALDO_INICIAL AS CHAR(1)) END"),
        QStringLiteral("BB_NAT_SALDO_FINAL = CASE WHEN BB_SALDO_FINAL + :BB_SALDO_FINAL < 0 THEN 'C' ELSE 'D' END")};

    d.gravado = [registradas](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &colunas) {
        const QString chave = chaveBB(colunas);
        if (!registradas->contains(chave))
            registradas->insert(chave, o.integer(QStringLiteral("CONTIPOSALDOINICIAL")) == 2 ? QStringLiteral("C")
                                                                                           : QStringLiteral("D"));
    };
    d.verifica = [registradas](ExecucaoRegistroSim &e, RegistroSim &r) {
        SimContexto &ctx = e.contexto();
        const platform::Query &o = origemDe(r);
        const QString numero = o.text(QStringLiteral("CONNUMERO"));
        if (ctx.mostraDado)
            ctx.mostraDado(numero);
        if (o.isNull(QStringLiteral("UG"))) {
            e.achado({OcorrenciaErro, tabelaBB, relacaoBB, campoBB,
                      QStringLiteral("Unidade Orçamentária vinculada à conta não está inserida em nenhuma UG "),
                      o.text(QStringLiteral("CONORGAO")) + u'-' + o.text(QStringLiteral("CONUNIDADEORCAMENTARIA")),
                      numero, e.contador()});
            return false;
        }
        if (o.isNull(QStringLiteral("PCASP")))
            e.achado({OcorrenciaErro, tabelaBB, relacaoBB, campoBB,
                      QStringLiteral("Conta Bancária sem indicação da conta PCASP"), QString(), numero, e.contador()});
        // A câmara reports only managing unit 99; every other entity never.
        const bool unidade99 = r.integer(QStringLiteral("BB_UNIDADE_GESTORA")) == 99;
        if (ctx.TipoEntidadeSim == 2 ? !unidade99 : unidade99)
            return false;
        // A merge carries the row's registered nature to its adjustment.
        ColunasSim chave;
        for (const QString &coluna : colunasChaveBB)
            if (r.tem(coluna))
                chave.emplace_back(coluna, r.value(coluna));
        const auto registrada = registradas->constFind(chaveBB(chave));
        if (registrada != registradas->constEnd())
            r.define(QStringLiteral("BB_NAT_SALDO_INICIAL"), *registrada);
        return true;
    };

    RecusasSim recusas;
    recusas.tabela = tabelaBB;
    recusas.relacao = relacaoBB;
    recusas.estrangeira = TratamentoRecusaSim::Ignora;
    recusas.ocorrencia1 = QStringLiteral("BB_CONTA");
    recusas.ocorrencia2 = QStringLiteral("BB_CONTA");
    d.recusas = recusas;
    return d;
}
