// The commitment, liquidation and liquidation-proof kinds of the bimester send.
#include "SicapArquivos.h"

namespace courts {

namespace {

using F = FormaSicap;
using V = VinculoSicap;

const QDate DataZero(1899, 12, 30);

platform::Params periodo(const ContextoSicap &ctx)
{
    return {{QStringLiteral("INICIO"), ctx.DataInicialBimestre}, {QStringLiteral("FIM"), ctx.DataFinalBimestre}};
}

// The creditor of the commitment's person: the CPF of a natural person
// (PESTIPO 2), otherwise the CNPJ, each as stored; no person gives "".
QVariant credor(const LinhaSicap &l)
{
    if (l.valor(QStringLiteral("PESCOD")).isNull())
        return QString();
    return l.inteiro(QStringLiteral("PESTIPO")) == 2 ? l.texto(QStringLiteral("PESCPF")) : l.texto(QStringLiteral("PESCNPJ"));
}

ValorSicap historico(const QString &campo)
{
    return Regra([campo](const LinhaSicap &l) { return QVariant(l.texto(campo).left(255)); });
}

ValorSicap numeroLiquidacao()
{
    return Regra([](const LinhaSicap &l) {
        return QVariant(l.contexto().Exercicio + QString::number(l.inteiro(QStringLiteral("LIQCOD"))));
    });
}

QString modalidadeLicitacao(const LinhaSicap &l)
{
    if (l.valor(QStringLiteral("LICCOD")).isNull())
        return QStringLiteral("20");
    static const std::map<QString, QString> tabela{
        {QStringLiteral("0"), QStringLiteral("01")}, {QStringLiteral("1"), QStringLiteral("03")},
        {QStringLiteral("2"), QStringLiteral("03")}, {QStringLiteral("3"), QStringLiteral("05")},
        {QStringLiteral("7"), QStringLiteral("02")}, {QStringLiteral("6"), QStringLiteral("07")},
        {QStringLiteral("8"), QStringLiteral("06")}};
    const auto it = tabela.find(l.texto(QStringLiteral("LICMODALIDADE")));
    return it == tabela.end() ? QStringLiteral("20") : it->second;
}

QString tipoEmpenho(const QString &modalidade)
{
    if (modalidade == u"O")
        return QStringLiteral("3");
    if (modalidade == u"G")
        return QStringLiteral("1");
    return QStringLiteral("2");
}

QString tipoDocumento(const LinhaSicap &l)
{
    const QString elemento = l.texto(QStringLiteral("EMPNATUREZA")).mid(4, 2);
    if (elemento == u"14")
        return QStringLiteral("3");
    if (elemento == u"33")
        return QStringLiteral("5");
    if (l.texto(QStringLiteral("EMPTIPOPESSOA")) == u"6")
        return QStringLiteral("4");
    if (l.texto(QStringLiteral("LIQTIPONOTA")) == u"N")
        return QStringLiteral("9");
    return QStringLiteral("1");
}

// The liquidations of the period with their commitment and its person, one
// row per managing unit of the commitment's organ and unit.
const QString FonteLiquidacoes = QStringLiteral(
    "SELECT U.UOGUNIDADEGESTORA, E.EMPNUMERO, E.EMPNATUREZA, E.EMPTIPOPESSOA, L.LIQCOD, L.LIQDATA, L.LIQVALOR,"
    " L.LIQHISTORICO, L.LIQNUMERONOTA, L.LIQTIPONOTA, L.LIQNFEAUTORIZACAO, P.PESCOD, P.PESTIPO, P.PESCPF, P.PESCNPJ"
    " FROM UND_ORC_UND_GES U"
    " JOIN EMPENHO E ON E.EMPORGAO = U.UOGORGAO AND E.EMPUNIDADE = U.UOGUNIDADE"
    " JOIN LIQUIDACAO L ON L.LIQEMPENHO = E.EMPCOD"
    " LEFT JOIN PESSOA P ON P.PESCOD = E.EMPPESSOA"
    " WHERE L.LIQDATA BETWEEN :INICIO AND :FIM"
    " ORDER BY L.LIQCOD, U.UOGUNIDADEGESTORA");

}

const TipoSicap &TipoEmpenhoSicap()
{
    static const TipoSicap tipo{
        QStringLiteral("Empenho"),
        QStringLiteral("Empenho.xml"),
        QStringLiteral("Empenho"),
        QStringLiteral("SCP_EMPENHO"),
        TipoSicap::Preparo::Tabela,
        QStringLiteral("Empenho"),
        // One row per commitment and managing unit of its organ and unit, with
        // the appropriation's first fund source by key (the one the key of the
        // staging table would keep of them all); the history as far as its
        // column holds, so that the sort carries no more of it.
        QStringLiteral(
            "SELECT U.UOGUNIDADEGESTORA, E.EMPNUMERO, E.EMPORGAO, E.EMPUNIDADE, E.EMPFUNCAO, E.EMPSUBFUNCAO,"
            " E.EMPPROGRAMA, E.EMPPA, E.EMPNATUREZA, F.DPFCODFONTE, E.EMPDATA, E.EMPVALOR,"
            " CAST(SUBSTRING(E.EMPHISTORICO FROM 1 FOR 255) AS VARCHAR(255)) AS EMPHISTORICO,"
            " E.EMPMODALIDADE, E.EMPOBRA, P.PESCOD, P.PESTIPO, P.PESCPF, P.PESCNPJ,"
            " L.LICCOD, L.LICNUMERO, L.LICMODALIDADE, C.CTRCOD, C.CTRNUMERO, C.CTRDATA"
            " FROM UND_ORC_UND_GES U"
            " JOIN EMPENHO E ON E.EMPORGAO = U.UOGORGAO AND E.EMPUNIDADE = U.UOGUNIDADE"
            " JOIN DOTACOESPORFONTE F ON F.DPFREDUZIDO = E.EMPDOTACAO"
            " AND F.DPFCOD = (SELECT MIN(F1.DPFCOD) FROM DOTACOESPORFONTE F1 WHERE F1.DPFREDUZIDO = E.EMPDOTACAO)"
            " LEFT JOIN PESSOA P ON P.PESCOD = E.EMPPESSOA"
            " LEFT JOIN LICITACAO L ON E.EMPLICITACAO > 0 AND L.LICCOD = E.EMPLICITACAO"
            " LEFT JOIN CONTRATOS C ON E.EMPCONTRATO > 0 AND C.CTRCOD = E.EMPCONTRATO"
            " WHERE E.EMPDATA BETWEEN :INICIO AND :FIM"
            " ORDER BY E.EMPNUMERO, U.UOGUNIDADEGESTORA, F.DPFCOD"),
        periodo,
        {
            {QStringLiteral("IDUNIDADEGESTORA"), V::Texto, F::Texto, Campo(QStringLiteral("UOGUNIDADEGESTORA"))},
            {QStringLiteral("BIMESTRE"), V::Texto, F::Texto, Bimestre()},
            {QStringLiteral("EXERCICIO"), V::Texto, F::Texto, Exercicio()},
            {QStringLiteral("IDORGAO"), V::Texto, F::Texto, Campo(QStringLiteral("EMPORGAO"))},
            {QStringLiteral("IDUNIDADEORCAMENTARIA"), V::Texto, F::Texto, Campo(QStringLiteral("EMPUNIDADE"))},
            {QStringLiteral("IDFUNCAO"), V::Texto, F::Texto, Campo(QStringLiteral("EMPFUNCAO"))},
            {QStringLiteral("IDSUBFUNCAO"), V::Texto, F::Texto, Campo(QStringLiteral("EMPSUBFUNCAO"))},
            {QStringLiteral("IDPROGRAMA"), V::Texto, F::Texto, Campo(QStringLiteral("EMPPROGRAMA"))},
            {QStringLiteral("IDPROJETOATIVIDADE"), V::Texto, F::Texto, Campo(QStringLiteral("EMPPA"))},
            {QStringLiteral("CONTACONTABIL"), V::Texto, F::Texto, Constante(QStringLiteral("66666666666666666"))},
            {QStringLiteral("IDRUBRICADESPESA"), V::Texto, F::Texto, Campo(QStringLiteral("EMPNATUREZA"))},
            {QStringLiteral("IDRECURSOVINCULADO"), V::Texto, F::Texto, Campo(QStringLiteral("DPFCODFONTE"))},
            {QStringLiteral("IDCREDOR"), V::Texto, F::Texto, Regra(credor)},
            {QStringLiteral("NUMEROEMPENHO"), V::Texto, F::Texto, Campo(QStringLiteral("EMPNUMERO"))},
            {QStringLiteral("DATA"), V::Data, F::Data, Campo(QStringLiteral("EMPDATA"))},
            {QStringLiteral("VALOR"), V::Numero, F::Valor, Campo(QStringLiteral("EMPVALOR"))},
            {QStringLiteral("SINAL"), V::Texto, F::Texto, Constante(QStringLiteral("+"))},
            {QStringLiteral("HISTORICO"), V::Texto, F::Texto, historico(QStringLiteral("EMPHISTORICO"))},
            {QStringLiteral("CONTRAPARTIDA"), V::Texto, F::Texto, Constante(QString())},
            {QStringLiteral("MODALIDADELICITACAO"), V::Texto, F::Texto,
             Regra([](const LinhaSicap &l) { return QVariant(modalidadeLicitacao(l)); })},
            {QStringLiteral("CARACTERISTICAPECULIAR"), V::Texto, F::Texto, Constante(QStringLiteral("000"))},
            {QStringLiteral("NUMEROPROCESSO"), V::Texto, F::Texto, Campo(QStringLiteral("LICNUMERO"))},
            {QStringLiteral("NUMEROCONTRATO"), V::Texto, F::Texto, Campo(QStringLiteral("CTRNUMERO"))},
            // Without a contract (or its date) the zero date.
            {QStringLiteral("DATACONTRATO"), V::Data, F::Data, Regra([](const LinhaSicap &l) {
                 const QVariant d = l.valor(QStringLiteral("CTRDATA"));
                 return d.isNull() ? QVariant(DataZero) : d;
             })},
            {QStringLiteral("NUMEROCONVENIO"), V::Texto, F::Texto, Constante(QString())},
            {QStringLiteral("NUMEROOBRA"), V::Texto, F::Texto, Regra([](const LinhaSicap &l) {
                 const qint64 obra = l.inteiro(QStringLiteral("EMPOBRA"));
                 return QVariant(obra > 0 ? QString::number(obra) : QString());
             })},
            {QStringLiteral("TIPO"), V::Texto, F::Texto,
             Regra([](const LinhaSicap &l) { return QVariant(tipoEmpenho(l.texto(QStringLiteral("EMPMODALIDADE")))); })},
        },
        1,
        {},
    };
    return tipo;
}

const TipoSicap &TipoLiquidacaoSicap()
{
    static const TipoSicap tipo{
        QStringLiteral("Liquidacao"),
        QStringLiteral("Liquidacao.xml"),
        QStringLiteral("Liquidacao"),
        QStringLiteral("SCP_LIQUIDACAO"),
        TipoSicap::Preparo::Tabela,
        QStringLiteral("Liquidacao"),
        FonteLiquidacoes,
        periodo,
        {
            {QStringLiteral("IDUNIDADEGESTORA"), V::Texto, F::Texto, Campo(QStringLiteral("UOGUNIDADEGESTORA"))},
            {QStringLiteral("BIMESTRE"), V::Texto, F::Texto, Bimestre()},
            {QStringLiteral("EXERCICIO"), V::Texto, F::Texto, Exercicio()},
            {QStringLiteral("NUMEROEMPENHO"), V::Texto, F::Texto, Campo(QStringLiteral("EMPNUMERO"))},
            {QStringLiteral("NUMEROLIQUIDACAO"), V::Texto, F::Texto, numeroLiquidacao()},
            {QStringLiteral("DATA"), V::Data, F::Data, Campo(QStringLiteral("LIQDATA"))},
            {QStringLiteral("VALOR"), V::Numero, F::Valor, Campo(QStringLiteral("LIQVALOR"))},
            {QStringLiteral("SINAL"), V::Texto, F::Texto, Constante(QStringLiteral("+"))},
            {QStringLiteral("HISTORICO"), V::Texto, F::Texto, historico(QStringLiteral("LIQHISTORICO"))},
            {QStringLiteral("CODIGOOPERACAO"), V::Inteiro, F::Texto, Campo(QStringLiteral("LIQCOD"))},
            {QStringLiteral("NUMEROPROCESSO"), V::Texto, F::Texto, Campo(QStringLiteral("LIQCOD"))},
            {QStringLiteral("IDCREDOR"), V::Texto, F::Texto, Regra(credor)},
            {QStringLiteral("REFERENCIAMES"), V::Texto, F::Texto, Regra([](const LinhaSicap &l) {
                 return QVariant(l.valor(QStringLiteral("LIQDATA")).toDate().toString(QStringLiteral("MM")));
             })},
            {QStringLiteral("REFERENCIAANO"), V::Texto, F::Texto, Exercicio()},
        },
        1,
        {},
    };
    return tipo;
}

const TipoSicap &TipoComprovanteLiquidacaoSicap()
{
    static const TipoSicap tipo{
        QStringLiteral("btnCompLiq"),
        QStringLiteral("ComprovanteLiquidacao.xml"),
        QStringLiteral("ComprovanteLiquidacao"),
        QStringLiteral("SCP_COMPROVANTELIQUIDACAO"),
        TipoSicap::Preparo::Tabela,
        QStringLiteral("ComprovanteLiquidacao"),
        FonteLiquidacoes,
        periodo,
        {
            {QStringLiteral("IDUNIDADEGESTORA"), V::Texto, F::Texto, Campo(QStringLiteral("UOGUNIDADEGESTORA"))},
            {QStringLiteral("BIMESTRE"), V::Texto, F::Texto, Bimestre()},
            {QStringLiteral("EXERCICIO"), V::Texto, F::Texto, Exercicio()},
            {QStringLiteral("NUMEROEMPENHO"), V::Texto, F::Texto, Campo(QStringLiteral("EMPNUMERO"))},
            {QStringLiteral("NUMEROLIQUIDACAO"), V::Texto, F::Texto, numeroLiquidacao()},
            {QStringLiteral("TIPODOCUMENTO"), V::Texto, F::Texto,
             Regra([](const LinhaSicap &l) { return QVariant(tipoDocumento(l)); })},
            {QStringLiteral("NUMERODOCUMENTO"), V::Texto, F::Texto, Campo(QStringLiteral("LIQNUMERONOTA"))},
            {QStringLiteral("SINAL"), V::Texto, F::Texto, Constante(QStringLiteral("+"))},
            {QStringLiteral("VALOR"), V::Numero, F::Valor, Campo(QStringLiteral("LIQVALOR"))},
            {QStringLiteral("DATADOCUMENTO"), V::Data, F::Data, Campo(QStringLiteral("LIQDATA"))},
            {QStringLiteral("DESCRICAO"), V::Texto, F::Texto, historico(QStringLiteral("LIQHISTORICO"))},
            {QStringLiteral("AUTORIZACAONOTAFISCAL"), V::Texto, F::Texto, Campo(QStringLiteral("LIQNFEAUTORIZACAO"))},
            {QStringLiteral("MODELONOTAFISCAL"), V::Texto, F::Texto, Campo(QStringLiteral("LIQNFEAUTORIZACAO"))},
        },
        1,
        {},
    };
    return tipo;
}

}
