// The transfers between units of the SAGRES run, from the receiving and from
// the granting side.
#include "SagresArquivos.h"

namespace courts {

using namespace Qt::StringLiterals;

namespace {

// The candidates of one side: every pair of accounts that moved money of type
// "T", whatever its date, grouped with the source, organ and unit of the
// joined account (the debited one receives, the credited one grants), the
// court codes of both units and the amount of the competence month (0 when
// the pair did not move in it).
QString candidatos(const QString &contaJuntada, const QString &outraConta)
{
    return u"SELECT C.CONFONTERECURSO, C.CONORGAO, C.CONUNIDADEORCAMENTARIA, M.MBACONTADEBITO, M.MBACONTACREDITO,"
           " UC.UNDCODORGAOTCMPA AS CODIGOJUNTADA, UO.UNDCODORGAOTCMPA AS CODIGOOUTRA,"
           " SUM(CASE WHEN EXTRACT(MONTH FROM M.MBADATALANCA) = :MES THEN M.MBAVALOR ELSE 0 END) AS VALOR"
           " FROM MOV_BANCO M"
           " JOIN CONTA C ON C.CONCOD = M.%1"
           " LEFT JOIN UNIDADEORCAMENTARIA UC ON UC.UNDCODORGAO = C.CONORGAO"
           " AND UC.UNDCODIGO = C.CONUNIDADEORCAMENTARIA"
           " LEFT JOIN CONTA O ON O.CONCOD = M.%2"
           " LEFT JOIN UNIDADEORCAMENTARIA UO ON UO.UNDCODORGAO = O.CONORGAO"
           " AND UO.UNDCODIGO = O.CONUNIDADEORCAMENTARIA"
           " WHERE M.MBATIPOMOVIMENTO = 'T'"
           " GROUP BY C.CONFONTERECURSO, C.CONORGAO, C.CONUNIDADEORCAMENTARIA, M.MBACONTADEBITO,"
           " M.MBACONTACREDITO, UC.UNDCODORGAOTCMPA, UO.UNDCODORGAOTCMPA"_s.arg(contaJuntada, outraConta);
}

// The row bar counts the bank accounts (the count takes the source's parameters).
const QString ContagemContas = u"SELECT COUNT(*) FROM CONTA WHERE CAST(:MES AS INTEGER) IS NOT NULL"_s;

// A text cut to its width, blank (never null) when missing: a unit or a
// source not found still gives its line.
CampoSagres textoEmBranco(const QString &coluna, const QString &campo, int largura)
{
    return {coluna, TipoCampo::Texto, largura, [campo, largura](const LinhaSagres &l) {
                const QString t = TextoSagres(l.texto(campo), largura);
                return QVariant(t.isNull() ? QStringLiteral("") : t);
            }};
}

// A side's line: the joined account's unit, the other account's unit, the
// type "5", the amount and the joined account's source; the columns are
// named by the table's prefix and its two unit columns.
std::vector<CampoSagres> camposTransferencia(const QString &prefixo, const QString &unidadeJuntada,
                                             const QString &outraUnidade)
{
    return {
        CampoConstanteSagres(prefixo + u"_TCE"_s, u"000000"_s),
        textoEmBranco(prefixo + unidadeJuntada, u"CODIGOJUNTADA"_s, 6),
        textoEmBranco(prefixo + outraUnidade, u"CODIGOOUTRA"_s, 6),
        CampoConstanteSagres(prefixo + u"_TIPO"_s, u"5"_s),
        CampoValorSagres(prefixo + u"_VALOR"_s, u"VALOR"_s),
        // As stored: a source of ten digits lengthens the line.
        {prefixo + u"_FONTE"_s, TipoCampo::Texto, 4,
         [](const LinhaSagres &l) { return QVariant(l.texto(u"CONFONTERECURSO"_s)); }},
        CampoConstanteSagres(prefixo + u"_TCEII"_s, u"000000"_s),
    };
}

TextosRecusaSagres textosTransferencia(const LinhaSagres &l)
{
    const QString fonte = l.texto(u"CONFONTERECURSO"_s);
    return {u"tranf"_s, u"tranf"_s, {}, fonte, fonte};
}

}

const TipoSagres &TipoTransferenciaRecebidaSagres()
{
    static const TipoSagres tipo = NoLugarSagres(
        {u"TransfRec"_s, u"TransferenciaRecebida.txt"_s, u"40. Transferencia Recebida"_s,
         u"40/52"_s, u"SGR_TRANSF_REC"_s}, {
        .fonte = candidatos(u"MBACONTADEBITO"_s, u"MBACONTACREDITO"_s),
        .parametros = ParametrosMesSagres,
        .contagem = ContagemContas,
        .campos = camposTransferencia(u"TRR"_s, u"_UND_BENEFICIADA"_s, u"_UND_CONCED"_s),
        // A key already staged in the competence takes the amount.
        .recusa = RecusaSagres::Acumula,
        .textosRecusa = textosTransferencia,
        .chave = {u"TRR_UND_BENEFICIADA"_s, u"TRR_UND_CONCED"_s, u"TRR_TIPO"_s, u"TRR_FONTE"_s},
        .colunaValor = u"TRR_VALOR"_s,
    });
    return tipo;
}

const TipoSagres &TipoTransferenciaConcedidaSagres()
{
    static const TipoSagres tipo = NoLugarSagres(
        {u"TransfConced"_s, u"TransferenciaConcedida.txt"_s, u"41. Transferencia Concedida"_s,
         u"41/52"_s, u"SGR_TRANSF_CON"_s}, {
        .fonte = candidatos(u"MBACONTACREDITO"_s, u"MBACONTADEBITO"_s),
        .parametros = ParametrosMesSagres,
        .contagem = ContagemContas,
        .campos = camposTransferencia(u"TRC"_s, u"_UND_TRANFERIDORA"_s, u"_UND_BENEFICIADA"_s),
        .recusa = RecusaSagres::Aviso,
        .textosRecusa = textosTransferencia,
        // One row per candidate, in the order staged.
        .ordem = u"TRC_ID"_s,
    });
    return tipo;
}

}
