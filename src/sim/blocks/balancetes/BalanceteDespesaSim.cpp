// BD 302 staging: the budget-expense balance of every appropriation line.
#include "BalanceteDespesaSim.h"

#include "ArquivoBD302Sim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "platform/Dates.h"

#include <QDate>

namespace {

QString c(const char *nome)
{
    return QString::fromLatin1(nome);
}

// The appropriation key of table prefix p against the line X; before 2015
// it compares no source.
QString chave(const QString &p, bool comFonte = true)
{
    return QStringLiteral("%1_ELEMENTO = X.EP_ELEMENTO AND %1_CODIGO_ORGAO = X.EP_CODIGO_ORGAO "
                          "AND %1_CODIGO_UNIDADE = X.EP_CODIGO_UNIDADE AND %1_CODIGO_PA = X.EP_CODIGO_PA "
                          "AND %1_NUMERO_PA = X.EP_NUMERO_PA")
               .arg(p)
        + (comFonte ? QStringLiteral(" AND %1_GRUPO_FONTE = X.EP_GRUPO_FONTE "
                                     "AND %1_ESPECIFICA_FONTE = X.EP_ESPECIFICA_FONTE")
                          .arg(p)
                    : QString());
}

// A month sum and a cumulative sum of one expression as two named fields:
// periodo(mes) is the period condition.
struct Soma {
    QString nome;
    QString expressao;
    QString de;   // FROM ... WHERE (the key and the fixed conditions)
    std::function<QString(bool mes)> periodo;
    QString soMes;   // a further condition of the month sum only
};

QString somas(const std::vector<Soma> &lista)
{
    QStringList campos;
    for (const Soma &s : lista) {
        for (const bool mes : {true, false}) {
            QString sql = QStringLiteral("(SELECT COALESCE(SUM(%1), 0) FROM %2 AND %3")
                              .arg(s.expressao, s.de, s.periodo(mes));
            if (mes && !s.soMes.isEmpty())
                sql += QStringLiteral(" AND ") + s.soMes;
            campos << sql + QStringLiteral(") AS ") + s.nome + (mes ? QStringLiteral("_MES") : QStringLiteral("_ATE"));
        }
    }
    return campos.join(QStringLiteral(", "));
}

std::function<QString(bool)> porCompetencia(const QString &coluna)
{
    return [coluna](bool mes) {
        return mes ? coluna + QStringLiteral(" = :COMP") : u'(' + CompetenciaAteSim(coluna) + u')';
    };
}

std::function<QString(bool)> porAnoMes(const QString &coluna)
{
    return [coluna](bool mes) { return coluna + (mes ? QStringLiteral(" = :ANOMES") : QStringLiteral(" <= :ANOMES")); };
}

// The budget's lines: from 2015 each row of SIM_EP2004; before, a line per
// organ, unit, function, sub-function, programme, action, sub-action and
// element, its fixed value the sum of the key's rows of every source.
QString linhasOrcamento(FormaBD302 forma)
{
    if (forma == FormaBD302::Desde2015)
        return QStringLiteral("SIM_EP2004 X");
    const QString chave = QStringLiteral(
        "EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, EP_CODIGO_PROGRAMA, "
        "EP_CODIGO_PA, EP_NUMERO_PA, EP_NUMERO_SUBPA, EP_ELEMENTO");
    return QStringLiteral("(SELECT %1, SUM(EP_VALOR) AS EP_VALOR FROM SIM_EP2004 GROUP BY %1) X").arg(chave);
}

// The lines of the units the window sends: per governo its own; the older
// prefeitura those not sending their own SIM, any other entity every line.
QString linhasDaJanela(const SimContexto &ctx, FormaBD302 forma)
{
    QString sql = QStringLiteral(" FROM ") + linhasOrcamento(forma)
        + QStringLiteral(" JOIN UNIDADEORCAMENTARIA U "
                         "ON U.UNDCODIGO = X.EP_CODIGO_UNIDADE AND U.UNDCODORGAO = X.EP_CODIGO_ORGAO");
    if (ctx.PorGoverno)
        sql += QStringLiteral(" WHERE U.UNDSIMINDIVIDUAL = :GOV");
    else if (ctx.TipoEntidadeSim == 1)
        sql += QStringLiteral(" WHERE (U.UNDSIMINDIVIDUAL IS NULL OR U.UNDSIMINDIVIDUAL <> 2)");
    return sql;
}

// A sum over the commitments (and their documents) grouped once per line
// into BD302_SOMAS when the writer starts: its rows are those of the
// cumulative period, the month's a part of them. The line's key is compared
// on the seven columns of chave; function and sub-function, where compared,
// in the month's sum only or in both.
enum class FuncaoSoma { NaoCompara, NoMes, Sempre };
struct Agrupada {
    QString nome;
    QString expressao;
    QString de;       // FROM ... WHERE (the fixed conditions, none of the line)
    QString chave;    // element, organ, unit, PA, PA number, source group and detail
    std::function<QString(bool mes)> periodo;
    QString soMes;    // a further condition of the month sum only
    FuncaoSoma funcao = FuncaoSoma::NaoCompara;
    bool comFonte = true;   // the key's last two columns are the source's
};

const QString chaveCompromisso = QStringLiteral(
    "N.NE_ELEMENTO, N.NE_CODIGO_ORGAO, N.NE_CODIGO_UNIDADE, N.NE_CODIGO_PA, N.NE_NUMERO_PA, N.NE_GRUPO_FONTE, "
    "N.NE_ESPECIFICA_FONTE");

// Only the 2009 layout stages a partial reversal's rest as a liquidation of
// the reversal's day.
bool liquidaRestos(const SimContexto &ctx)
{
    return ctx.anoCompetencia() == QLatin1String("2009");
}

QString liquidacaoEstornada(const QString &alias);

// Before 2015 (B302): no source in the key, no sum compares a function; the
// liquidations by their reference month and, like the payments, of any
// exercise.
std::vector<Agrupada> agrupadasAntes2015(const SimContexto &ctx)
{
    const QString chave = QStringLiteral(
        "N.NE_ELEMENTO, N.NE_CODIGO_ORGAO, N.NE_CODIGO_UNIDADE, N.NE_CODIGO_PA, N.NE_NUMERO_PA");
    std::vector<Agrupada> lista;
    lista.push_back({c("EMP"), c("N.NE_VALOR_EMPENHO"), c("SIM_NE601 N WHERE 1 = 1"), chave,
                     porCompetencia(c("N.NE_COMPETENCIA")), {}, FuncaoSoma::NaoCompara, false});
    lista.push_back({c("AEM"), c("A.AE_VALOR_NOTA_ANULADO"),
                     c("SIM_NE601 N JOIN SIM_AE606 A ON A.AE_EMPENHO = N.NE_EMPENHO WHERE 1 = 1"), chave,
                     porCompetencia(c("A.AE_COMPETENCIA")), {}, FuncaoSoma::NaoCompara, false});
    lista.push_back({c("LIQ"), c("L.LQ_VALOR_LIQUIDADO"),
                     c("SIM_NE601 N JOIN SIM_LQ612 L ON L.LQ_EMPENHO = N.NE_EMPENHO WHERE 1 = 1"), chave,
                     porAnoMes(c("L.LQ_DATA_REFERENCIA")),
                     c("N.NE_CODIGO_ORGAO = L.LQ_CODIGO_ORGAO AND N.NE_CODIGO_UNIDADE = L.LQ_CODIGO_UNIDADE"),
                     FuncaoSoma::NaoCompara, false});
    lista.push_back({c("ELQ"), c("L.LQ_VALOR_LIQUIDADO"),
                     c("SIM_NE601 N JOIN SIM_LQ612 L ON L.LQ_EMPENHO = N.NE_EMPENHO "
                       "JOIN SIM_EL610 E ON E.EL_DATA_LIQUIDACAO = L.LQ_DATA_LIQUIDACAO "
                       "AND E.EL_EMPENHO = L.LQ_EMPENHO WHERE ")
                         + (liquidaRestos(ctx) ? liquidacaoEstornada(c("L")) : c("1 = 1")),
                     chave, porCompetencia(c("E.EL_COMPETENCIA")), {}, FuncaoSoma::NaoCompara, false});
    lista.push_back({c("PAG"), c("P.NP_VALOR_NOTA"),
                     c("SIM_NE601 N JOIN SIM_NP604 P ON P.NP_EMPENHO = N.NE_EMPENHO WHERE 1 = 1"),
                     c("N.NE_ELEMENTO, P.NP_CODIGO_ORGAO, P.NP_CODIGO_UNIDADE, N.NE_CODIGO_PA, N.NE_NUMERO_PA"),
                     porAnoMes(c("P.NP_DATA_REFERENCIA")), {}, FuncaoSoma::NaoCompara, false});
    lista.push_back({c("EPG"), c("P.NP_VALOR_NOTA"),
                     c("SIM_NE601 N JOIN SIM_NP604 P ON P.NP_EMPENHO = N.NE_EMPENHO "
                       "JOIN SIM_EG611 G ON G.EG_NP_ESTORNADA = P.NP_NOTA WHERE 1 = 1"),
                     chave, porCompetencia(c("G.EG_COMPETENCIA")), {}, FuncaoSoma::NaoCompara, false});
    return lista;
}

// What tells one document's rows in a staged table across sends: the key's
// parts (of alias %1), the first ones those of an index of the table
// (compared with "="), the others compared null-safe; and, for a table where
// one send may stage a document's key twice, the column of the rows' order.
struct DocumentoSim {
    const char *tabela;
    std::vector<const char *> indice;
    std::vector<const char *> resto;
    const char *ordem = nullptr;
};

// The condition that the row D is of the same document as the row of alias.
QString mesmoDocumento(const DocumentoSim &d, const QString &alias)
{
    QStringList chave;
    for (const char *parte : d.indice)
        chave << QString::fromLatin1(parte).arg(QStringLiteral("D")) + QStringLiteral(" = ")
                     + QString::fromLatin1(parte).arg(alias);
    for (const char *parte : d.resto)
        chave << QString::fromLatin1(parte).arg(QStringLiteral("D")) + QStringLiteral(" IS NOT DISTINCT FROM ")
                     + QString::fromLatin1(parte).arg(alias);
    return chave.join(QStringLiteral(" AND "));
}

// The condition under which a row of alias counts in the audit's sums: each
// document once. Its audit rows ("A") stand for as many of its other sends'
// rows, the first staged first, and those beyond them still count; without
// an order a document's audit rows stand for all its others.
QString umaVezPorDocumento(const DocumentoSim &d, const QString &alias)
{
    const QString mesmo = mesmoDocumento(d, alias);
    const QString tabela = QString::fromLatin1(d.tabela);
    if (!d.ordem)
        return QStringLiteral("(%1.TPENVIO = 'A' OR NOT EXISTS (SELECT 1 FROM %2 D WHERE %3 AND D.TPENVIO = 'A'))")
            .arg(alias, tabela, mesmo);
    const QString ordem = QString::fromLatin1(d.ordem);
    return QStringLiteral("(%1.TPENVIO = 'A' OR (SELECT COUNT(*) FROM %2 D WHERE %3 AND D.TPENVIO IS DISTINCT FROM 'A' "
                          "AND D.%4 <= %1.%4) > (SELECT COUNT(*) FROM %2 D WHERE %3 AND D.TPENVIO = 'A'))")
        .arg(alias, tabela, mesmo, ordem);
}

const DocumentoSim EmpenhoSim{"SIM_NE601", {"%1.NE_EMPENHO", "%1.NE_DATA_EMPENHO"},
                              {"%1.NE_CODIGO_MUNICIPIO", "%1.NE_EXERCICIO", "%1.NE_CODIGO_ORGAO", "%1.NE_CODIGO_UNIDADE"}};
const DocumentoSim AnulacaoEmpenhoSim{
    "SIM_AE606", {"%1.AE_EMPENHO"},
    {"%1.AE_CODIGO_MUNICIPIO", "%1.AE_EXERCICIO",
     "COALESCE('C' || %1.AE_CODIGO_ANULACAO, 'D' || COALESCE(%1.AE_CODIGO_ORGAO, '') || '|' || "
     "COALESCE(%1.AE_CODIGO_UNIDADE, '') || '|' || COALESCE(CAST(%1.AE_DATA_EMPENHO AS VARCHAR(11)), ''))"}};
// A month's send stages a partial reversal's remaining value as a liquidation
// of the reversal's day, which may be the liquidation's own: a second row of
// the key that the audit never stages.
const DocumentoSim LiquidacaoSim{"SIM_LQ612", {"%1.LQ_EMPENHO", "%1.LQ_DATA_LIQUIDACAO"},
                                 {"%1.LQ_CODIGO_MUNICIPIO", "%1.LQ_EXERCICIO", "%1.LQ_CODIGO_ORGAO",
                                  "%1.LQ_CODIGO_UNIDADE"},
                                 "ORDEM_GRAVACAO"};

// The row of alias is the liquidation that a reversal of its key reverses:
// the first staged of the key in its send (the audit's or another), not a
// rest staged after it on the liquidation's own day.
QString liquidacaoEstornada(const QString &alias)
{
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 D WHERE %2 AND D.%3 < %4.%3 AND (D.TPENVIO = 'A' AND "
                          "%4.TPENVIO = 'A' OR D.TPENVIO IS DISTINCT FROM 'A' AND %4.TPENVIO IS DISTINCT FROM 'A'))")
        .arg(QString::fromLatin1(LiquidacaoSim.tabela), mesmoDocumento(LiquidacaoSim, alias),
             QString::fromLatin1(LiquidacaoSim.ordem), alias);
}

const DocumentoSim EstornoLiquidacaoSim{"SIM_EL610", {"%1.EL_EMPENHO", "%1.EL_DATA_LIQUIDACAO"},
                                        {"%1.EL_CODIGO_MUNICIPIO", "%1.EL_EXERCICIO", "%1.EL_CODIGO_ESTORNO"}};
const DocumentoSim PagamentoSim{"SIM_NP604", {"%1.NP_EMPENHO"}, {"%1.NP_ORIGEM", "%1.NP_CODIGO_PAGAMENTO"}};
const DocumentoSim EstornoPagamentoSim{
    "SIM_EG611", {"%1.EG_NP_ESTORNADA"},
    {"%1.EG_CODIGO_MUNICIPIO", "%1.EG_EXERCICIO",
     "COALESCE('C' || %1.EG_CODIGO_ESTORNO, 'D' || COALESCE(%1.EG_CODIGO_ORGAO, '') || '|' || "
     "COALESCE(%1.EG_CODIGO_UNIDADE, '') || '|' || COALESCE(CAST(%1.EG_DATA_EMPENHO AS VARCHAR(11)), '') || '|' || "
     "COALESCE(%1.EG_EMPENHO, '') || '|' || COALESCE(%1.EG_SUBEMPENHO, ''))"}};
// An opening's sequence is the row's in the month's send and the decree
// line's in the audit: the decree and the appropriation tell it instead.
const DocumentoSim AberturaCreditoSim{
    "SIM_CA701", {"%1.CA_DATA_ABERTURA", "%1.CA_COMPETENCIA"},
    {"%1.CA_CODIGO_MUNICIPIO", "%1.CA_EXERCICIO", "%1.CA_NUMERO_DECRETO", "%1.CA_TIPO_CREDITO", "%1.CA_CODIGO_ORGAO",
     "%1.CA_CODIGO_UNIDADE", "%1.CA_CODIGO_FUNCAO", "%1.CA_CODIGO_SUBFUCAO", "%1.CA_CODIGO_PROGRAMA",
     "%1.CA_CODIGO_PA", "%1.CA_NUMERO_PA", "%1.CA_NUMERO_SUBPA", "%1.CA_ELEMENTO"}};
const DocumentoSim FonteAnulacaoSim{
    "SIM_FA702",
    {"%1.FA_ELEMENTO", "%1.FA_CODIGO_PA", "%1.FA_NUMERO_PA", "%1.FA_CODIGO_ORGAO", "%1.FA_CODIGO_UNIDADE"},
    {"%1.FA_COMPETENCIA", "%1.FA_CODIGO_MUNICIPIO", "%1.FA_EXERCICIO", "%1.FA_DATA_ABERTURA",
     "%1.FA_SEQ_DIA_ABERTURA", "%1.FA_GRUPO_FONTE", "%1.FA_ESPECIFICA_FONTE"}};

// The audit's sums: the key on the commitment's columns (the credits' on
// their own), every document by its competence; the month's rows those of
// the audit send ("A"; in 2010 the credits of any send), the rows to date
// those of any send, each document counted once. The liquidations of the
// month keep the commitment's unit; the 2010 layout sends no month reversals.
std::vector<Agrupada> agrupadasAuditoria(const SimContexto &ctx, const PerfilSim &perfil)
{
    const QString chave = QStringLiteral(
        "N.NE_ELEMENTO, N.NE_CODIGO_ORGAO, N.NE_CODIGO_UNIDADE, N.NE_CODIGO_PA, N.NE_NUMERO_PA");
    const bool sim2010 = perfil.envio == EnvioPerfilSim::Auditoria2010;
    // The tables of a sum as "FROM ... WHERE", each row's document once.
    const auto de = [](const QString &juncao, std::initializer_list<std::pair<const DocumentoSim *, const char *>> tabelas) {
        QStringList condicoes;
        for (const auto &[documento, alias] : tabelas)
            condicoes << umaVezPorDocumento(*documento, QString::fromLatin1(alias));
        return juncao + QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    };
    const auto agrupada = [&](const char *nome, const char *expressao, const QString &tabelas, const char *coluna,
                              QString soMes, const QString &chaveSoma) {
        return Agrupada{c(nome), c(expressao), tabelas, chaveSoma, porCompetencia(c(coluna)), std::move(soMes),
                        FuncaoSoma::NaoCompara, false};
    };
    const QString nenhum = QStringLiteral("1 = 0");
    const QString creditosDoEnvio = sim2010 ? QString() : QStringLiteral("%1.TPENVIO = 'A'");
    const auto chaveCredito = [](const char *p) {
        return QStringLiteral("%1_ELEMENTO, %1_CODIGO_ORGAO, %1_CODIGO_UNIDADE, %1_CODIGO_PA, %1_NUMERO_PA")
            .arg(QString::fromLatin1(p));
    };
    const QString liquidacoes = QStringLiteral("SIM_NE601 N JOIN SIM_LQ612 L ON L.LQ_EMPENHO = N.NE_EMPENHO");
    const QString pagamentos = QStringLiteral("SIM_NE601 N JOIN SIM_NP604 P ON P.NP_EMPENHO = N.NE_EMPENHO");
    return {
        agrupada("SUP",
                 "COALESCE(K.CA_VALOR_SUPERAVITE, 0) + COALESCE(K.CA_VALOR_ANULACAO, 0) + "
                 "COALESCE(K.CA_VALOR_EXCESSO, 0) + COALESCE(K.CA_VALOR_OPE_FINAN, 0)",
                 de(c("SIM_CA701 K"), {{&AberturaCreditoSim, "K"}}) + QStringLiteral(" AND K.CA_TIPO_CREDITO = 'S'"),
                 "K.CA_COMPETENCIA", creditosDoEnvio.arg(QStringLiteral("K")), chaveCredito("K.CA")),
        agrupada("ANU", "F.FA_VALOR_ANULACAO", de(c("SIM_FA702 F"), {{&FonteAnulacaoSim, "F"}}), "F.FA_COMPETENCIA",
                 creditosDoEnvio.arg(QStringLiteral("F")), chaveCredito("F.FA")),
        agrupada("EMP", "N.NE_VALOR_EMPENHO", de(c("SIM_NE601 N"), {{&EmpenhoSim, "N"}}), "N.NE_COMPETENCIA",
                 c("N.TPENVIO = 'A'"), chave),
        agrupada("AEM", "A.AE_VALOR_NOTA_ANULADO",
                 de(c("SIM_NE601 N JOIN SIM_AE606 A ON A.AE_EMPENHO = N.NE_EMPENHO"),
                    {{&EmpenhoSim, "N"}, {&AnulacaoEmpenhoSim, "A"}}),
                 "A.AE_COMPETENCIA", c("A.TPENVIO = 'A'"), chave),
        agrupada("LIQ", "L.LQ_VALOR_LIQUIDADO", de(liquidacoes, {{&EmpenhoSim, "N"}, {&LiquidacaoSim, "L"}}),
                 "L.LQ_COMPETENCIA",
                 c("N.NE_CODIGO_ORGAO = L.LQ_CODIGO_ORGAO AND N.NE_CODIGO_UNIDADE = L.LQ_CODIGO_UNIDADE "
                   "AND L.TPENVIO = 'A'"),
                 chave),
        agrupada("ELQ", "L.LQ_VALOR_LIQUIDADO",
                 de(liquidacoes + QStringLiteral(" JOIN SIM_EL610 E ON E.EL_DATA_LIQUIDACAO = L.LQ_DATA_LIQUIDACAO "
                                                 "AND E.EL_EMPENHO = L.LQ_EMPENHO"),
                    {{&EmpenhoSim, "N"}, {&LiquidacaoSim, "L"}, {&EstornoLiquidacaoSim, "E"}})
                     + (liquidaRestos(ctx) ? QStringLiteral(" AND ") + liquidacaoEstornada(c("L")) : QString()),
                 "E.EL_COMPETENCIA", sim2010 ? nenhum : c("L.TPENVIO = 'A'"), chave),
        agrupada("PAG", "P.NP_VALOR_NOTA", de(pagamentos, {{&EmpenhoSim, "N"}, {&PagamentoSim, "P"}}),
                 "P.NP_COMPETENCIA", c("P.TPENVIO = 'A'"), chave),
        agrupada("EPG", "P.NP_VALOR_NOTA",
                 de(pagamentos + QStringLiteral(" JOIN SIM_EG611 G ON G.EG_NP_ESTORNADA = P.NP_NOTA"),
                    {{&EmpenhoSim, "N"}, {&PagamentoSim, "P"}, {&EstornoPagamentoSim, "G"}}),
                 "G.EG_COMPETENCIA", sim2010 ? nenhum : c("G.TPENVIO = 'A'"), chave),
    };
}

std::vector<Agrupada> agrupadas(const SimContexto &ctx, FormaBD302 forma, const PerfilSim *auditoria = nullptr)
{
    if (auditoria)
        return agrupadasAuditoria(ctx, *auditoria);
    if (forma == FormaBD302::Antes2015)
        return agrupadasAntes2015(ctx);
    const bool porGoverno = ctx.PorGoverno;
    const auto governo = [porGoverno](const QString &alias) {
        return porGoverno ? QStringLiteral(" AND ") + alias + QStringLiteral(".GOVERNO = :GOV") : QString();
    };
    std::vector<Agrupada> lista;
    lista.push_back({c("EMP"), c("N.NE_VALOR_EMPENHO"), QStringLiteral("SIM_NE601 N WHERE 1 = 1") + governo(c("N")),
                     chaveCompromisso, porCompetencia(c("N.NE_COMPETENCIA")), {}, FuncaoSoma::NoMes});
    lista.push_back({c("AEM"), c("A.AE_VALOR_NOTA_ANULADO"),
                     QStringLiteral("SIM_NE601 N JOIN SIM_AE606 A ON A.AE_EMPENHO = N.NE_EMPENHO WHERE 1 = 1")
                         + governo(c("A")),
                     chaveCompromisso, porCompetencia(c("A.AE_COMPETENCIA")), {}});
    // Liquidations: the commitment's organ and unit with the liquidation's
    // (the older window's cumulative sum by the commitment number alone).
    const QString liquidacoes = QStringLiteral(" WHERE L.LQ_EXERCICIO = :EXERCICIO") + governo(c("L"));
    const QString juncaoLiquidacao = QStringLiteral("SIM_NE601 N JOIN SIM_LQ612 L ON L.LQ_EMPENHO = N.NE_EMPENHO");
    const QString mesmaUnidade = QStringLiteral(" AND N.NE_CODIGO_ORGAO = L.LQ_CODIGO_ORGAO "
                                                "AND N.NE_CODIGO_UNIDADE = L.LQ_CODIGO_UNIDADE");
    if (porGoverno)
        lista.push_back({c("LIQ"), c("L.LQ_VALOR_LIQUIDADO"), juncaoLiquidacao + mesmaUnidade + liquidacoes,
                         chaveCompromisso, porCompetencia(c("L.LQ_COMPETENCIA")), {}, FuncaoSoma::Sempre});
    else
        lista.push_back({c("LIQ"), c("L.LQ_VALOR_LIQUIDADO"), juncaoLiquidacao + liquidacoes, chaveCompromisso,
                         porCompetencia(c("L.LQ_COMPETENCIA")), mesmaUnidade.mid(5), FuncaoSoma::Sempre});
    lista.push_back({c("ELQ"), c("L.LQ_VALOR_LIQUIDADO"),
                     QStringLiteral("SIM_NE601 N JOIN SIM_LQ612 L ON L.LQ_EMPENHO = N.NE_EMPENHO "
                                    "JOIN SIM_EL610 E ON E.EL_DATA_LIQUIDACAO = L.LQ_DATA_LIQUIDACAO "
                                    "AND E.EL_EMPENHO = L.LQ_EMPENHO WHERE 1 = 1")
                         + governo(c("L")),
                     chaveCompromisso, porCompetencia(c("E.EL_COMPETENCIA")), {}});
    // Payments: the payment's organ and unit.
    lista.push_back({c("PAG"), c("P.NP_VALOR_NOTA"),
                     QStringLiteral("SIM_NE601 N JOIN SIM_NP604 P ON P.NP_EMPENHO = N.NE_EMPENHO "
                                    "WHERE P.NP_EXERCICIO = :EXERCICIO")
                         + governo(c("P")),
                     QStringLiteral("N.NE_ELEMENTO, P.NP_CODIGO_ORGAO, P.NP_CODIGO_UNIDADE, N.NE_CODIGO_PA, "
                                    "N.NE_NUMERO_PA, N.NE_GRUPO_FONTE, N.NE_ESPECIFICA_FONTE"),
                     porAnoMes(c("P.NP_DATA_REFERENCIA")), {}, FuncaoSoma::Sempre});
    lista.push_back({c("EPG"), c("P.NP_VALOR_NOTA"),
                     QStringLiteral("SIM_NE601 N JOIN SIM_NP604 P ON P.NP_EMPENHO = N.NE_EMPENHO "
                                    "JOIN SIM_EG611 G ON G.EG_NP_ESTORNADA = P.NP_NOTA WHERE 1 = 1")
                         + governo(c("P")),
                     chaveCompromisso, porCompetencia(c("G.EG_COMPETENCIA")), {}});
    return lista;
}

// The statement that groups one sum into BD302_SOMAS.
QString preencheSomas(const Agrupada &a)
{
    const bool funcao = a.funcao != FuncaoSoma::NaoCompara;
    const QString funcoes = funcao ? QStringLiteral("N.NE_CODIGO_FUNCAO, N.NE_CODIGO_SUBFUCAO")
                                   : QStringLiteral("CAST(NULL AS VARCHAR(20)), CAST(NULL AS VARCHAR(20))");
    QString mes = a.periodo(true);
    if (!a.soMes.isEmpty())
        mes += QStringLiteral(" AND ") + a.soMes;
    const QString fontes = a.comFonte ? QString()
                                      : QStringLiteral(", CAST(NULL AS VARCHAR(20)), CAST(NULL AS VARCHAR(20))");
    return QStringLiteral("INSERT INTO BD302_SOMAS (TIPO, ELEMENTO, ORGAO, UNIDADE, PA, NUMERO_PA, GRUPO, ESPECIFICA, "
                          "FUNCAO, SUBFUNCAO, MES, ATE) SELECT '%1', %2%8, %3, SUM(CASE WHEN %4 THEN %5 END), SUM(%5) "
                          "FROM %6 AND %7 GROUP BY %2")
               .arg(a.nome, a.chave, funcoes, mes, a.expressao, a.de, a.periodo(false), fontes)
        + (funcao ? QStringLiteral(", N.NE_CODIGO_FUNCAO, N.NE_CODIGO_SUBFUCAO") : QString());
}

// The line's month and cumulative sums of one grouped sum, 0 without rows.
QString somasAgrupadas(const Agrupada &a)
{
    QStringList campos;
    for (const bool mes : {true, false}) {
        QString sql = QStringLiteral(
                          "(SELECT COALESCE(SUM(G.%1), 0) FROM BD302_SOMAS G WHERE G.TIPO = '%2' "
                          "AND G.ELEMENTO = X.EP_ELEMENTO AND G.ORGAO = X.EP_CODIGO_ORGAO "
                          "AND G.UNIDADE = X.EP_CODIGO_UNIDADE AND G.PA = X.EP_CODIGO_PA AND G.NUMERO_PA = X.EP_NUMERO_PA")
                          .arg(mes ? QStringLiteral("MES") : QStringLiteral("ATE"), a.nome);
        if (a.comFonte)
            sql += QStringLiteral(" AND G.GRUPO = X.EP_GRUPO_FONTE AND G.ESPECIFICA = X.EP_ESPECIFICA_FONTE");
        if (a.funcao == FuncaoSoma::Sempre || (mes && a.funcao == FuncaoSoma::NoMes))
            sql += QStringLiteral(" AND G.FUNCAO = X.EP_CODIGO_FUNCAO AND G.SUBFUNCAO = X.EP_CODIGO_SUBFUNCAO");
        campos << sql + QStringLiteral(") AS ") + a.nome + (mes ? QStringLiteral("_MES") : QStringLiteral("_ATE"));
    }
    return campos.join(QStringLiteral(", "));
}

platform::Params parametrosDespesa(const SimContexto &ctx)
{
    const QDate inicio(ctx.anoCompetencia().toInt(), ctx.mesCompetencia().toInt(), 1);
    platform::Params p = CompetenciaAteParametrosSim(ctx);
    p.emplace_back(QStringLiteral("COMP"), ctx.Competencia);
    p.emplace_back(QStringLiteral("ANOMES"), ctx.anoCompetencia() + ctx.mesCompetencia());
    p.emplace_back(QStringLiteral("EXERCICIO"), ctx.anoCompetencia() + QStringLiteral("00"));
    if (ctx.PorGoverno)
        p.emplace_back(QStringLiteral("GOV"), ctx.GovernoAtual);
    if (ctx.PorGoverno && ctx.TipoGovernoSim != 1) {
        p.emplace_back(QStringLiteral("INICIO"), inicio);
        p.emplace_back(QStringLiteral("FIM"), UltimoDiaDoMes(inicio));
    }
    if (!ctx.PorGoverno && !ctx.OrgaoUnidadeSim.isEmpty()) {
        p.emplace_back(QStringLiteral("AUDORGAO"), ctx.OrgaoUnidadeSim.left(2));
        p.emplace_back(QStringLiteral("AUDUNIDADE"), ctx.OrgaoUnidadeSim.mid(2, 2));
    }
    return p;
}

// The parameters of the writer's statements that sql binds.
platform::Params parametrosDe(const QString &sql, const SimContexto &ctx)
{
    platform::Params usados;
    const QStringList nomes = platform::parameterNames(sql);
    for (auto &parametro : parametrosDespesa(ctx))
        if (nomes.contains(parametro.first, Qt::CaseInsensitive))
            usados.push_back(std::move(parametro));
    return usados;
}

// The commitments' sums grouped once, before the lines are read.
void preparaSomas(ExecucaoRegistroSim &e, FormaBD302 forma, const PerfilSim *auditoria = nullptr)
{
    const SimContexto &ctx = e.contexto();
    e.banco().exec(QStringLiteral("DELETE FROM BD302_SOMAS"));
    for (const Agrupada &a : agrupadas(ctx, forma, auditoria)) {
        const QString sql = preencheSomas(a);
        e.banco().exec(sql, parametrosDe(sql, ctx));
    }
}

ConsultaSim origemDespesa(const SimContexto &ctx, FormaBD302 forma)
{
    const bool antes2015 = forma == FormaBD302::Antes2015;
    const bool porGoverno = ctx.PorGoverno && !antes2015;
    const auto governo = [porGoverno](const QString &alias) {
        return porGoverno ? QStringLiteral(" AND ") + alias + QStringLiteral(".GOVERNO = :GOV") : QString();
    };
    std::vector<Soma> lista;
    // Credits and annulments: the staged credit records, or per governo of a
    // type other than 1 the accounting's decrees.
    if (!porGoverno || ctx.TipoGovernoSim == 1) {
        lista.push_back({c("SUP"),
                         c("COALESCE(K.CA_VALOR_SUPERAVITE, 0) + COALESCE(K.CA_VALOR_ANULACAO, 0) + "
                           "COALESCE(K.CA_VALOR_EXCESSO, 0) + COALESCE(K.CA_VALOR_OPE_FINAN, 0)"),
                         QStringLiteral("SIM_CA701 K WHERE K.CA_TIPO_CREDITO = 'S' AND ")
                             + chave(c("K.CA"), !antes2015),
                         porCompetencia(c("K.CA_COMPETENCIA")), {}});
        lista.push_back({c("ANU"), c("F.FA_VALOR_ANULACAO"),
                         QStringLiteral("SIM_FA702 F WHERE ") + chave(c("F.FA"), !antes2015),
                         porCompetencia(c("F.FA_COMPETENCIA")), {}});
    } else {
        const QString decretos = QStringLiteral(
            "CREDITOADICIONALDETALHE D JOIN CREDITOADICIONAL K ON K.CRACOD = D.CADCREDITOADICIONAL "
            "JOIN DOTACOES T ON T.DOTREDUZIDO = D.CADDOTACAO JOIN DOTACOESPORFONTE F ON F.DPFREDUZIDO = T.DOTREDUZIDO "
            "WHERE T.DOTCODORGAO = X.EP_CODIGO_ORGAO AND T.DOTCODUNIDADE = X.EP_CODIGO_UNIDADE "
            "AND T.DOTELEMENTO = X.EP_ELEMENTO AND T.DOTCODTIPO = X.EP_CODIGO_PA AND T.DOTCODPROJETO = X.EP_NUMERO_PA "
            "AND F.DPFCODFONTE = X.EP_GRUPO_FONTE || X.EP_ESPECIFICA_FONTE AND D.CADTIPO = ");
        const auto decreto = [](bool mes) {
            return mes ? QStringLiteral("K.CRADATADECRETO BETWEEN :INICIO AND :FIM")
                       : QStringLiteral("K.CRADATADECRETO <= :FIM");
        };
        lista.push_back({c("SUP"), c("D.CADVALOR"), decretos + QStringLiteral("'S'"), decreto, {}});
        lista.push_back({c("ANU"), c("D.CADVALOR"), decretos + QStringLiteral("'A'"), decreto, {}});
    }
    const QString moves = QStringLiteral(
        "SIM_MF705 M WHERE M.MF_ELEMENTO = X.EP_ELEMENTO AND M.MF_CODIGO_ORGAO = X.EP_CODIGO_ORGAO "
        "AND M.MF_CODIGO_UNIDADE = X.EP_CODIGO_UNIDADE AND M.MF_CODIGO_PA = X.EP_CODIGO_PA "
        "AND M.MF_NUMERO_PA = X.EP_NUMERO_PA AND M.MF_GRUPO_%1 = X.EP_GRUPO_FONTE "
        "AND M.MF_ESPECIFICA_%1 = X.EP_ESPECIFICA_FONTE");
    // The source moves from 2015.
    if (!antes2015) {
        lista.push_back({c("FMAIS"), c("M.MF_VALOR"), moves.arg(c("DEST")) + governo(c("M")),
                         porCompetencia(c("M.MF_COMPETENCIA")), c("M.TPENVIO = 'M'")});
        lista.push_back({c("FMENOS"), c("M.MF_VALOR"), moves.arg(c("ORI")) + governo(c("M")),
                         porCompetencia(c("M.MF_COMPETENCIA")), {}});
    }

    QStringList campos{somas(lista)};
    for (const Agrupada &a : agrupadas(ctx, forma))
        campos << somasAgrupadas(a);
    const QString sql = QStringLiteral("SELECT X.*, U.UNDTIPOUNIDADEADM, ") + campos.join(QStringLiteral(", "))
        + linhasDaJanela(ctx, forma);
    return {sql, parametrosDe(sql, ctx)};
}

// The audit's element rows: a prefeitura's units of direct administration,
// the filtered unit alone.
QString linhasDaAuditoria(const SimContexto &ctx)
{
    QStringList condicoes;
    if (ctx.TipoEntidadeSim == 1)
        condicoes << QStringLiteral("U.UNDTIPOADM = 1");
    if (!ctx.OrgaoUnidadeSim.isEmpty())
        condicoes << QStringLiteral("X.EP_CODIGO_ORGAO = :AUDORGAO AND X.EP_CODIGO_UNIDADE = :AUDUNIDADE");
    QString sql = QStringLiteral(" FROM ") + linhasOrcamento(FormaBD302::Antes2015)
        + QStringLiteral(" JOIN UNIDADEORCAMENTARIA U "
                         "ON U.UNDCODIGO = X.EP_CODIGO_UNIDADE AND U.UNDCODORGAO = X.EP_CODIGO_ORGAO");
    if (!condicoes.isEmpty())
        sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    return sql;
}

ConsultaSim origemAuditoria(const SimContexto &ctx, const PerfilSim &perfil)
{
    QStringList campos;
    for (const Agrupada &a : agrupadasAuditoria(ctx, perfil))
        campos << somasAgrupadas(a);
    const QString sql = QStringLiteral("SELECT X.*, U.UNDTIPOUNIDADEADM, ") + campos.join(QStringLiteral(", "))
        + linhasDaAuditoria(ctx);
    return {sql, parametrosDe(sql, ctx)};
}

// The bar counts the lines alone.
ConsultaSim contagemDespesa(const SimContexto &ctx, FormaBD302 forma)
{
    platform::Params p;
    if (ctx.PorGoverno)
        p.emplace_back(QStringLiteral("GOV"), ctx.GovernoAtual);
    return {QStringLiteral("SELECT X.EP_ELEMENTO") + linhasDaJanela(ctx, forma), p};
}

Currency soma(const RegistroSim &r, const char *campo)
{
    return Currency::fromVariant(r.valorCampo(c(campo)));
}

// Per governo of a type other than 1, a governo whose staged rows hold no
// month supplement yet takes the cumulative credits and annulments as the
// month's; read once, before the first row is staged.
bool semSuplementos(ExecucaoRegistroSim &e)
{
    const SimContexto &ctx = e.contexto();
    if (!ctx.PorGoverno || ctx.TipoGovernoSim == 1)
        return false;
    const QVariantList &soma = e.procura(
        QStringLiteral("SELECT COALESCE(SUM(BD_SUPLEMENTADO_MES), 0) FROM SIM_BD302 WHERE GOVERNO = :GOV"),
        {{QStringLiteral("GOV"), ctx.GovernoAtual}});
    return Currency::fromVariant(soma.value(0)).isZero();
}

ElementoSim dinheiro(const char *coluna, RegraElementoSim regra)
{
    return elemento::gravado(elemento::valor(c(coluna), std::move(regra)));
}

ElementoSim campo(const char *coluna, const char *origem)
{
    return elemento::gravado(elemento::texto(c(coluna), c(origem)));
}

ElementoSim somaDe(const char *coluna, const char *campo)
{
    return elemento::gravado(elemento::valor(c(coluna), c(campo)));
}

ElementoSim zero(const char *coluna)
{
    return elemento::gravado(elemento::fixo(c(coluna), QVariant::fromValue(Currency())));
}

} // namespace

DescricaoRegistroSim DescricaoBalanceteDespesaBD302(const SimContexto &ctx, FormaBD302 forma)
{
    const bool antes2015 = forma == FormaBD302::Antes2015;
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("302"), QStringLiteral("BD"), QStringLiteral("BAL"),
                 QStringLiteral("BALANCETE DE DESPESAS ORÇAMENTÁRIAS"), QStringLiteral("D"), OrdensArquivoBD302Sim[0]};
    d.titulo = QStringLiteral("Balancete de Despesas Orçamentárias");
    d.passo = QStringLiteral("45/57");
    d.tabela = QStringLiteral("SIM_BD302");
    d.colunaCompetencia = QStringLiteral("BD_COMPETENCIA");
    // The rows are staged only: the file is GravaArquivoBD302's.
    d.forma = FormaEscritorSim::A;
    d.retemArquivo = [](ExecucaoRegistroSim &) { return true; };
    d.aoIniciar = [forma](ExecucaoRegistroSim &e) { preparaSomas(e, forma); };
    d.origem = [forma](const SimContexto &x) { return origemDespesa(x, forma); };
    d.contagem = [forma](const SimContexto &x) { return contagemDespesa(x, forma); };
    d.elementos = elemento::cabecalho(QStringLiteral("BD"), QStringLiteral("302"));
    const auto mesOuAte = [](const char *mes, const char *ate) {
        return [mes, ate](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
            return QVariant::fromValue(soma(r, semSuplementos(e) ? ate : mes));
        };
    };
    elemento::acrescenta(
        d.elementos,
        {elemento::gravado(elemento::exercicio(c("BD_EXERCICIO"))), campo("BD_CODIGO_ORGAO", "EP_CODIGO_ORGAO"),
         campo("BD_CODIGO_UNIDADE", "EP_CODIGO_UNIDADE"), campo("BD_COD_FUNCAO", "EP_CODIGO_FUNCAO"),
         campo("BD_COD_SUNFUNCAO", "EP_CODIGO_SUBFUNCAO"), campo("BD_COD_PROGRAMA", "EP_CODIGO_PROGRAMA"),
         campo("BD_COD_PA", "EP_CODIGO_PA"), campo("BD_NUMERO_PA", "EP_NUMERO_PA"),
         campo("BD_NUMERO_SUBPA", "EP_NUMERO_SUBPA"), campo("BD_ELEMENTO", "EP_ELEMENTO"),
         elemento::gravado(elemento::anoMes(c("BD_DATA_REFERENCIA"))),
         elemento::gravado(elemento::fixo(c("BD_TIPO_BALANCETE"), QStringLiteral("C"))),
         somaDe("BD_VALOR_FIXADO", "EP_VALOR"), dinheiro("BD_SUPLEMENTADO_MES", mesOuAte("SUP_MES", "SUP_ATE")),
         somaDe("BD_SUPLEMENTADO_ATE_MES", "SUP_ATE"), dinheiro("BD_ANULADO_MES", mesOuAte("ANU_MES", "ANU_ATE")),
         somaDe("BD_ANUALDO_ATE_MES", "ANU_ATE"), zero("BD_SUB_TRANSPOSICAO_MES"), zero("BD_SUB_TRANSPOSICAO_ATE_MES"),
         zero("BD_ADD_TRANSPOSICAO_MES"), zero("BD_ADD_TRANSPOSICAO_ATE_MES"),
         // The appropriation's balance: from 2015 never below 0 and without the
         // commitments; before, what commitments leave free, negative kept.
         dinheiro("BD_SALDO",
                  [antes2015](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                      if (antes2015)
                          return QVariant::fromValue(soma(r, "EP_VALOR") + soma(r, "SUP_ATE") - soma(r, "ANU_ATE")
                                                     + soma(r, "AEM_ATE") - soma(r, "EMP_ATE"));
                      const Currency saldo = soma(r, "EP_VALOR") + soma(r, "SUP_ATE") - soma(r, "ANU_ATE")
                          + soma(r, "FMAIS_ATE") - soma(r, "FMENOS_ATE");
                      return QVariant::fromValue(saldo < Currency() ? Currency() : saldo);
                  }),
         somaDe("BD_EMPENHADO_MES", "EMP_MES"), somaDe("BD_EMPENHADO_ATE_MES", "EMP_ATE"),
         somaDe("BD_ANULA_EMPENHO_MES", "AEM_MES"), somaDe("BD_ANULA_EMPENHO_ATE_MES", "AEM_ATE"),
         dinheiro("BD_EMPENHADO_A_PAGAR",
                  [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                      return QVariant::fromValue(soma(r, "EMP_ATE") + soma(r, "EPG_ATE") - soma(r, "PAG_ATE")
                                                 - soma(r, "AEM_ATE"));
                  }),
         somaDe("BD_LIQUIDADO_MES", "LIQ_MES"), somaDe("BD_LIQUIDADO_ATE_MES", "LIQ_ATE"),
         somaDe("BD_ESTORNO_LIQ_MES", "ELQ_MES"), somaDe("BD_ESTORNO_LIQ_ATE_MES", "ELQ_ATE"),
         somaDe("BD_PAGO_MES", "PAG_MES"), somaDe("BD_PAGO_ATE_MES", "PAG_ATE"),
         somaDe("BD_ESTORNO_PAGO_MES", "EPG_MES"), somaDe("BD_ESTORNO_PAGO_ATE_MES", "EPG_ATE"),
         elemento::competencia(c("BD_COMPETENCIA")), elemento::envio()});
    // The source and its moves from 2015 (columns 40 on).
    if (!antes2015)
        elemento::acrescenta(d.elementos,
                             {campo("BD_GRUPO_FONTE", "EP_GRUPO_FONTE"), campo("BD_ESPECIFICA_FONTE", "EP_ESPECIFICA_FONTE"),
                              somaDe("BD_FONTE_MAIS_MES", "FMAIS_MES"), somaDe("BD_FONTE_MAIS_ATEMES", "FMAIS_ATE"),
                              somaDe("BD_FONTE_MENOS_MES", "FMENOS_MES"), somaDe("BD_FOTE_MENOS_ATEMES", "FMENOS_ATE")});
    if (ctx.PorGoverno && !antes2015)
        d.elementos.push_back(elemento::governo());
    // The current item; a prefeitura leaves out the lines of a câmara's unit.
    d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
        SimContexto &ctx = e.contexto();
        if (ctx.mostraDado)
            ctx.mostraDado(QStringList{r.campo(c("EP_CODIGO_ORGAO")), r.campo(c("EP_CODIGO_UNIDADE")),
                                       r.campo(c("EP_CODIGO_PA")), r.campo(c("EP_NUMERO_SUBPA")),
                                       r.campo(c("EP_ELEMENTO"))}
                               .join(u'-'));
        return ctx.TipoEntidadeSim == 2 || r.campo(c("UNDTIPOUNIDADEADM")) != QLatin1String("02");
    };
    if (ctx.PorGoverno && !antes2015)
        d.aoFinal = [](ExecucaoRegistroSim &e) { GravaArquivoBD302(e.contexto(), e.banco()); };
    return d;
}

DescricaoRegistroSim DescricaoBalanceteDespesaAuditoriaBD302(const SimContexto &ctx, const PerfilSim &perfil)
{
    DescricaoRegistroSim d = DescricaoBalanceteDespesaBD302(ctx, FormaBD302::Antes2015);
    const auto perfilSomas = std::make_shared<const PerfilSim>(perfil);
    d.aoIniciar = [perfilSomas](ExecucaoRegistroSim &e) { preparaSomas(e, FormaBD302::Antes2015, perfilSomas.get()); };
    d.origem = [perfil](const SimContexto &x) { return origemAuditoria(x, perfil); };
    d.contagem = [](const SimContexto &x) {
        const QString sql = QStringLiteral("SELECT X.EP_ELEMENTO") + linhasDaAuditoria(x);
        return ConsultaSim{sql, parametrosDe(sql, x)};
    };
    // The month's commitments, their annulments and payments: 0 for a sum not above 0.
    const auto positivo = [](const char *campo) {
        return [campo](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
            const Currency valor = soma(r, campo);
            return QVariant::fromValue(valor > Currency() ? valor : Currency());
        };
    };
    for (ElementoSim &el : d.elementos) {
        if (el.coluna == QLatin1String("BD_EMPENHADO_MES"))
            el = dinheiro("BD_EMPENHADO_MES", positivo("EMP_MES"));
        else if (el.coluna == QLatin1String("BD_ANULA_EMPENHO_MES"))
            el = dinheiro("BD_ANULA_EMPENHO_MES", positivo("AEM_MES"));
        else if (el.coluna == QLatin1String("BD_PAGO_MES"))
            el = dinheiro("BD_PAGO_MES", positivo("PAG_MES"));
        else if (el.coluna == QLatin1String("BD_SUPLEMENTADO_MES"))
            el = somaDe("BD_SUPLEMENTADO_MES", "SUP_MES");
        else if (el.coluna == QLatin1String("BD_ANULADO_MES"))
            el = somaDe("BD_ANULADO_MES", "ANU_MES");
    }
    AplicaEnvioPerfilSim(d, perfil);
    // Staged only with movement in the month; a prefeitura leaves out the
    // lines of a câmara's unit.
    const bool sim2009 = perfil.envio == EnvioPerfilSim::Auditoria2009;
    d.verifica = [sim2009](ExecucaoRegistroSim &e, RegistroSim &r) {
        SimContexto &ctx = e.contexto();
        if (ctx.mostraDado)
            ctx.mostraDado(QStringList{r.campo(c("EP_CODIGO_ORGAO")), r.campo(c("EP_CODIGO_UNIDADE")),
                                       r.campo(c("EP_CODIGO_PA")), r.campo(c("EP_NUMERO_SUBPA")),
                                       r.campo(c("EP_ELEMENTO"))}
                               .join(u'-'));
        QStringList colunas{c("BD_EMPENHADO_MES"), c("BD_ANULA_EMPENHO_MES"), c("BD_LIQUIDADO_MES"), c("BD_PAGO_MES")};
        if (sim2009)
            colunas << c("BD_SUPLEMENTADO_MES") << c("BD_ANULADO_MES") << c("BD_ESTORNO_LIQ_MES")
                    << c("BD_ESTORNO_PAGO_MES");
        Currency movimento;
        for (const QString &coluna : colunas)
            movimento += r.money(coluna);
        if (!(movimento > Currency()))
            return false;
        return ctx.TipoEntidadeSim == 2 || r.campo(c("UNDTIPOUNIDADEADM")) != QLatin1String("02");
    };
    return d;
}

void BD2015Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoBalanceteDespesaBD302(ctx), ctx, db);
}

void B302Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoBalanceteDespesaBD302(ctx, FormaBD302::Antes2015), ctx, db);
}

void RegistraEscritoresBalanceteDespesa(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("BD2015"), BD2015Click);
    registro.registra(QStringLiteral("B302"), B302Click, JanelaSimAntiga);
}
