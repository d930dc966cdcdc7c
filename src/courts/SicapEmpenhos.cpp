// The commitment, liquidation and liquidation-proof kinds of the bimester send.
#include "SicapArquivos.h"

namespace courts {

using namespace Qt::StringLiterals;

namespace {

// Stands in for a missing contract date, so DATACONTRATO never carries a null.
const QDate DataZero(1899, 12, 30);

// The creditor of the commitment's person: the CPF of a natural person
// (PESTIPO 2), otherwise the CNPJ, each as stored; no person gives "".
QVariant credor(const LinhaSicap &l)
{
    // The person comes from a LEFT JOIN, so a commitment without one still has a row, with all the
    // PES fields null. Testing PESCOD first keeps such a row from falling through to the CNPJ
    // branch.
    if (l.valor(u"PESCOD"_s).isNull())
        return QString();
    return l.inteiro(u"PESTIPO"_s) == 2 ? l.texto(u"PESCPF"_s) : l.texto(u"PESCNPJ"_s);
}

ValorSicap historico(const QString &campo)
{
    // The field's name is captured by value because the rule runs long after this call. For the
    // commitment the query has already cut the text to 255; for LIQHISTORICO this is the only cut.
    return Regra([campo](const LinhaSicap &l) { return QVariant(l.texto(campo).left(255)); });
}

ValorSicap numeroLiquidacao()
{
    // The exercise's text is put before the code without padding: exercise "2024" and code 57 give
    // "202457". Both liquidation kinds get it through daLiquidacao, so a proof carries the same
    // number as its liquidation.
    return Regra([](const LinhaSicap &l) {
        return QVariant(l.contexto().Exercicio + QString::number(l.inteiro(u"LIQCOD"_s)));
    });
}

QString modalidadeLicitacao(const LinhaSicap &l)
{
    // Without a bidding the LEFT JOIN leaves LICCOD null, and the answer is settled before the
    // modality is looked at.
    if (l.valor(u"LICCOD"_s).isNull())
        return u"20"_s;
    // Keys are compared as text, so "1" is found but "01" would not be. "1" and "2" both lead to
    // "03".
    static const std::map<QString, QString> tabela{
        {u"0"_s, u"01"_s}, {u"1"_s, u"03"_s},
        {u"2"_s, u"03"_s}, {u"3"_s, u"05"_s},
        {u"7"_s, u"02"_s}, {u"6"_s, u"07"_s},
        {u"8"_s, u"06"_s}};
    const auto it = tabela.find(l.texto(u"LICMODALIDADE"_s));
    // A modality outside the table, such as "4", gets the same "20" as a commitment without a
    // bidding.
    return it == tabela.end() ? u"20"_s : it->second;
}

QString tipoEmpenho(const QString &modalidade)
{
    // The comparison is case-sensitive. Anything but "O" and "G", an empty modality included, ends
    // as "2".
    if (modalidade == u"O")
        return u"3"_s;
    if (modalidade == u"G")
        return u"1"_s;
    return u"2"_s;
}

QString tipoDocumento(const LinhaSicap &l)
{
    // Takes the fifth and sixth characters of the classification, which must be stored without
    // separators: "33901400" gives "14" and so "3", "33903300" gives "33" and so "5". A text of
    // four characters or fewer gives an empty element and falls through to the later tests.
    const QString elemento = l.texto(u"EMPNATUREZA"_s).mid(4, 2);
    if (elemento == u"14")
        return u"3"_s;
    if (elemento == u"33")
        return u"5"_s;
    // The element is tested before the person, and the person before the note: a person of type 6
    // with element 14 is still "3", and one with a note of type "N" is "4", not "9".
    if (l.texto(u"EMPTIPOPESSOA"_s) == u"6")
        return u"4"_s;
    if (l.texto(u"LIQTIPONOTA"_s) == u"N")
        return u"9"_s;
    return u"1"_s;
}

// The liquidations of the period with their commitment and its person, one
// row per managing unit of the commitment's organ and unit.
const QString FonteLiquidacoes =
    u"SELECT U.UOGUNIDADEGESTORA, E.EMPNUMERO, E.EMPNATUREZA, E.EMPTIPOPESSOA, L.LIQCOD, L.LIQDATA, L.LIQVALOR,"
    " L.LIQHISTORICO, L.LIQNUMERONOTA, L.LIQTIPONOTA, L.LIQNFEAUTORIZACAO, P.PESCOD, P.PESTIPO, P.PESCPF, P.PESCNPJ"
    " FROM UND_ORC_UND_GES U"
    " JOIN EMPENHO E ON E.EMPORGAO = U.UOGORGAO AND E.EMPUNIDADE = U.UOGUNIDADE"
    " JOIN LIQUIDACAO L ON L.LIQEMPENHO = E.EMPCOD"
    " LEFT JOIN PESSOA P ON P.PESCOD = E.EMPPESSOA"
    " WHERE L.LIQDATA BETWEEN :INICIO AND :FIM"
    " ORDER BY L.LIQCOD, U.UOGUNIDADEGESTORA"_s;

// The commitment's own copy of its appropriation's classification, by the
// appropriation's field.
ValorSicap classificacaoDoEmpenho(const QString &campo)
{
    // The commitment's query selects the EMP fields and does not join DOTACOES, so each DOT name
    // has to be translated. `at` throws std::out_of_range for a field not listed; a new
    // classification column needs an entry here and its field in the query.
    static const std::map<QString, QString> campos{
        {u"DOTCODORGAO"_s, u"EMPORGAO"_s},       {u"DOTCODUNIDADE"_s, u"EMPUNIDADE"_s},
        {u"DOTCODFUNCAO"_s, u"EMPFUNCAO"_s},     {u"DOTCODSUBFUNCAO"_s, u"EMPSUBFUNCAO"_s},
        {u"DOTCODPROGRAMA"_s, u"EMPPROGRAMA"_s}, {u"DOTNUMIDENT"_s, u"EMPPA"_s}};
    return Campo(campos.at(campo));
}

// The send keys of a liquidation's row, its commitment's number and its own, then `depois`.
std::vector<ColunaSicap> daLiquidacao(std::vector<ColunaSicap> depois)
{
    // These two columns come first, then those of the kind, and ChavesSicap adds the unit's key. A
    // query used with this helper must select UOGUNIDADEGESTORA, EMPNUMERO and LIQCOD.
    std::vector<ColunaSicap> colunas{ColunaTexto(u"NUMEROEMPENHO"_s, Campo(u"EMPNUMERO"_s)),
                                     ColunaTexto(u"NUMEROLIQUIDACAO"_s, numeroLiquidacao())};
    colunas.insert(colunas.end(), depois.begin(), depois.end());
    return ChavesSicap(Campo(u"UOGUNIDADEGESTORA"_s), std::move(colunas));
}

}

// Person, bidding and contract are joined by LEFT JOIN and may be missing; the fund source is an
// inner join, so a commitment whose appropriation has none gives no row. A bidding or contract key
// of 0 counts as none. The period includes both its first and its last day.
const TipoSicap &TipoEmpenhoSicap()
{
    // One row per commitment and managing unit of its organ and unit, with
    // the appropriation's first fund source by key (the one the key of the
    // staging table would keep of them all); the history as far as its
    // column holds, so that the sort carries no more of it.
    static const TipoSicap tipo = DescreveTipoSicap(
        u"Empenho"_s, u"Empenho"_s, u"SCP_EMPENHO"_s, u"Empenho"_s,
        u"SELECT U.UOGUNIDADEGESTORA, E.EMPNUMERO, E.EMPORGAO, E.EMPUNIDADE, E.EMPFUNCAO, E.EMPSUBFUNCAO,"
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
        " ORDER BY E.EMPNUMERO, U.UOGUNIDADEGESTORA, F.DPFCOD"_s,
        ChavesSicap(
            Campo(u"UOGUNIDADEGESTORA"_s),
            ColunasDaDotacaoSicap(
                {ColunaTexto(u"CONTACONTABIL"_s, Constante(u"66666666666666666"_s)),
                 ColunaTexto(u"IDRUBRICADESPESA"_s, Campo(u"EMPNATUREZA"_s)),
                 ColunaTexto(u"IDRECURSOVINCULADO"_s, Campo(u"DPFCODFONTE"_s)),
                 ColunaTexto(u"IDCREDOR"_s, Regra(credor)), ColunaTexto(u"NUMEROEMPENHO"_s, Campo(u"EMPNUMERO"_s)),
                 ColunaData(u"DATA"_s, Campo(u"EMPDATA"_s)), ColunaValor(u"VALOR"_s, Campo(u"EMPVALOR"_s)),
                 ColunaTexto(u"SINAL"_s, Constante(u"+"_s)), ColunaTexto(u"HISTORICO"_s, historico(u"EMPHISTORICO"_s)),
                 ColunaTexto(u"CONTRAPARTIDA"_s, Constante(QString())),
                 ColunaTexto(u"MODALIDADELICITACAO"_s,
                             Regra([](const LinhaSicap &l) { return QVariant(modalidadeLicitacao(l)); })),
                 ColunaTexto(u"CARACTERISTICAPECULIAR"_s, Constante(u"000"_s)),
                 ColunaTexto(u"NUMEROPROCESSO"_s, Campo(u"LICNUMERO"_s)),
                 ColunaTexto(u"NUMEROCONTRATO"_s, Campo(u"CTRNUMERO"_s)),
                 // Without a contract (or its date) the zero date.
                 ColunaData(u"DATACONTRATO"_s, Regra([](const LinhaSicap &l) {
                                const QVariant d = l.valor(u"CTRDATA"_s);
                                return d.isNull() ? QVariant(DataZero) : d;
                            })),
                 ColunaTexto(u"NUMEROCONVENIO"_s, Constante(QString())),
                 ColunaTexto(u"NUMEROOBRA"_s, Regra([](const LinhaSicap &l) {
                                 // Zero or a negative number means no works project and is sent as
                                 // empty text, never as "0".
                                 const qint64 obra = l.inteiro(u"EMPOBRA"_s);
                                 return QVariant(obra > 0 ? QString::number(obra) : QString());
                             })),
                 ColunaTexto(u"TIPO"_s, Regra([](const LinhaSicap &l) {
                                 // Reads the commitment's own EMPMODALIDADE, not the bidding's
                                 // LICMODALIDADE used for MODALIDADELICITACAO.
                                 return QVariant(tipoEmpenho(l.texto(u"EMPMODALIDADE"_s)));
                             }))},
                classificacaoDoEmpenho)),
        PeriodoSicap);
    return tipo;
}

const TipoSicap &TipoLiquidacaoSicap()
{
    // The description copies FonteLiquidacoes, a namespace-level string, so the first call should
    // come after static initialisation. CODIGOOPERACAO is spelled out because it is bound as an
    // integer but written as text. LIQCOD also serves, on its own, as NUMEROPROCESSO.
    static const TipoSicap tipo = DescreveTipoSicap(
        u"Liquidacao"_s, u"Liquidacao"_s, u"SCP_LIQUIDACAO"_s, u"Liquidacao"_s, FonteLiquidacoes,
        daLiquidacao({ColunaData(u"DATA"_s, Campo(u"LIQDATA"_s)), ColunaValor(u"VALOR"_s, Campo(u"LIQVALOR"_s)),
                      ColunaTexto(u"SINAL"_s, Constante(u"+"_s)),
                      ColunaTexto(u"HISTORICO"_s, historico(u"LIQHISTORICO"_s)),
                      {u"CODIGOOPERACAO"_s, VinculoSicap::Inteiro, FormaSicap::Texto, Campo(u"LIQCOD"_s)},
                      ColunaTexto(u"NUMEROPROCESSO"_s, Campo(u"LIQCOD"_s)), ColunaTexto(u"IDCREDOR"_s, Regra(credor)),
                      ColunaTexto(u"REFERENCIAMES"_s, Regra([](const LinhaSicap &l) {
                                      // Two digits always: a liquidation of 5 March gives "03".
                                      // The year beside it comes from the exercise, not from this
                                      // date.
                                      return QVariant(l.valor(u"LIQDATA"_s).toDate().toString(u"MM"_s));
                                  })),
                      ColunaTexto(u"REFERENCIAANO"_s, Exercicio())}),
        PeriodoSicap);
    return tipo;
}

const TipoSicap &TipoComprovanteLiquidacaoSicap()
{
    // Reads the same rows as the liquidation kind, so each liquidation has exactly one proof per
    // managing unit, with the liquidation's whole value. The document's date is the liquidation's
    // date, as the query selects no date of the note.
    static const TipoSicap tipo = DescreveTipoSicap(
        u"btnCompLiq"_s, u"ComprovanteLiquidacao"_s, u"SCP_COMPROVANTELIQUIDACAO"_s, u"ComprovanteLiquidacao"_s,
        FonteLiquidacoes,
        daLiquidacao({ColunaTexto(u"TIPODOCUMENTO"_s,
                                  Regra([](const LinhaSicap &l) { return QVariant(tipoDocumento(l)); })),
                      ColunaTexto(u"NUMERODOCUMENTO"_s, Campo(u"LIQNUMERONOTA"_s)),
                      ColunaTexto(u"SINAL"_s, Constante(u"+"_s)), ColunaValor(u"VALOR"_s, Campo(u"LIQVALOR"_s)),
                      ColunaData(u"DATADOCUMENTO"_s, Campo(u"LIQDATA"_s)),
                      ColunaTexto(u"DESCRICAO"_s, historico(u"LIQHISTORICO"_s)),
                      ColunaTexto(u"AUTORIZACAONOTAFISCAL"_s, Campo(u"LIQNFEAUTORIZACAO"_s)),
                      ColunaTexto(u"MODELONOTAFISCAL"_s, Campo(u"LIQNFEAUTORIZACAO"_s))}),
        PeriodoSicap);
    return tipo;
}

}
