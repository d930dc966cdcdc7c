// The liquidation, payment, payment item, reversal and retention kinds of the
// SAGRES run: each repeats the commitment's unit, number and exercise.
#include "SagresArquivos.h"

#include "platform/Text.h"

#include <map>
#include <vector>

namespace courts {

using namespace Qt::StringLiterals;

namespace {

// The commitment's fields every line of these files begins with.
std::vector<CampoSagres> chaveEmpenho(const QString &prefixo, const QString &unidade, const QString &empenho)
{
    // The unit and number columns arrive with their full names because the tables do not build
    // them alike from the prefix: LIQ_EMPENHO, PAG_CD_EMP, LQR_CD_EMP. Only target columns are
    // passed, so the source ones are fixed in the shared helpers; each query of these kinds
    // selects E.EMPNUMERO, E.EMPORGAO and E.EMPUNIDADE, and a new one must bring them too.
    return {
        CampoConstanteSagres(prefixo + u"_TCE"_s, u"000000"_s),
        CampoExercicioSagres(prefixo + u"_ANO"_s),
        CampoUnidadeOrcamentariaSagres(unidade),
        CampoNumeroEmpenhoSagres(empenho),
    };
}

// Builds an eight-character date column from the source column `campo`: 5 March 2024 becomes
// 05032024.
CampoSagres dataCampo(const QString &coluna, const QString &campo)
{
    // `campo` is captured by value because the lambda is kept in a static kind and runs long after
    // this call has returned; a captured reference would dangle.
    return {coluna, TipoCampo::Texto, 8, [campo](const LinhaSagres &l) { return QVariant(DataSagres(l.valor(campo))); }};
}

// A cancellation's or reversal's line after the commitment: the cancelled
// document's key, the date, the amount, the justification as stored (cut by
// its column only), and its own key beside the line; the source names them
// DOCUMENTO, DATA, VALOR, JUSTIFICATIVA and CODIGO.
struct ColunasEstorno {
    // Filled by position from a braced list, and all five members are strings, so two names in the
    // wrong order still compile and send values to the wrong columns. `documento` takes the key of
    // the cancelled document, `codigo` the key of the cancellation itself.
    QString documento, data, valor, justificativa, codigo;
};

// Works for both reversal kinds because their queries rename their own columns to the same five
// aliases; a query that drops an alias leaves its column here without a source. The unit column
// follows the prefix (LQE_UORC, PGE_UORC), while the commitment's column is passed whole.
std::vector<CampoSagres> camposEstorno(const QString &prefixo, const QString &empenho, const ColunasEstorno &c)
{
    // The key's four columns come first and the list is appended to them, so the order written
    // here is the order of the fields.
    return MaisCamposSagres(chaveEmpenho(prefixo, prefixo + u"_UORC"_s, empenho),
                            {
                                CampoNumeroSagres(c.documento, u"DOCUMENTO"_s, 7),
                                dataCampo(c.data, u"DATA"_s),
                                CampoValorSagres(c.valor, u"VALOR"_s),
                                CampoTextoSagres(c.justificativa, u"JUSTIFICATIVA"_s, 150),
                                CampoConstanteSagres(prefixo + u"_TCEII"_s, u"000000"_s),
                                CampoChaveSagres(c.codigo, u"CODIGO"_s),
                            });
}

// The fiscal document's kind: an electronic subtype ("E", "X" or "EX") of a
// service ("S") or goods ("M") invoice; anything else "9".
QString tipoNota(const QString &tipo, const QString &subtipo)
{
    // Holds the result for the electronic case only; the fallback "9" is chosen below. Being
    // static, the map is built once and not for each row.
    static const std::map<QString, QString> eletronicas{{u"S"_s, u"2"_s}, {u"M"_s, u"1"_s}};
    const auto it = eletronicas.find(tipo);
    // The empty test is needed because contains() is true for an empty string, which would make an
    // invoice without a subtype electronic. Type "S" with "E" gives "2", "M" with "EX" gives "1",
    // and "M" with no subtype, or "S" with "XE", gives "9". The comparison is case-sensitive.
    return it != eletronicas.end() && !subtipo.isEmpty() && u"EX"_s.contains(subtipo) ? it->second : u"9"_s;
}

// Gives the liquidation's history text, or a fixed phrase when nothing usable is left of it.
QVariant historicoLiquidacao(const LinhaSagres &l)
{
    // Invalid characters are removed before the limit of 150 is applied, so they do not use up
    // room. The empty test comes after both steps, so a history made only of such characters also
    // takes the fixed phrase.
    const QString historico = TextoSagres(RemoveCaracteresInvalidos(l.texto(u"LIQHISTORICO"_s)), 150);
    return historico.isEmpty() ? u"Despesa Liquidada"_s : historico;
}

// The bank code in three digits at least.
QVariant banco(const LinhaSagres &l)
{
    // The branch comes from a LEFT JOIN, so the code may be null. A null or non-numeric value
    // converts to 0, and the column then holds "000" rather than staying empty.
    const qint64 codigo = l.valor(u"AGEBANCO"_s).toLongLong();
    // The padding is done on the absolute value and the sign is put in front afterwards, so that
    // zeros do not land before a minus. Code 1 gives "001" and 33 gives "033"; rightJustified()
    // does not cut, so 1234 stays "1234".
    const QString digitos = QString::number(qAbs(codigo)).rightJustified(3, u'0');
    return codigo < 0 ? u"-"_s + digitos : digitos;
}

// A cheque's number goes to the cheque field, any other document's to the automatic one.
CampoSagres documento(const QString &coluna, bool cheque)
{
    // The field list uses this twice, once with `cheque` true and once with false. For a given row
    // exactly one of the two matches the document type, so the number lands in one column and the
    // other is an empty string: type "1" with number 850 fills IPG_CHEQUE and leaves IPG_DOC_AUTOM
    // empty.
    return {coluna, TipoCampo::Texto, 15, [cheque](const LinhaSagres &l) {
                const bool ehCheque = l.texto(u"MBATIPDOCUMENTO"_s) == u"1"_s;
                return QVariant(ehCheque == cheque ? TextoSagres(l.texto(u"MBANUMDOCUMENTO"_s), 15) : u""_s);
            }};
}

// The retention type of a withholding to an extra-budget account, by the
// account's court code.
QString tipoRetencaoExtra(const QString &codigo)
{
    // The codes are compared as whole strings, so one with extra spaces or digits is not found.
    static const std::map<QString, QString> tabela{
        {u"10000053"_s, u"01"_s}, {u"10000054"_s, u"02"_s}, {u"10000065"_s, u"06"_s}, {u"10000066"_s, u"07"_s},
        {u"10000067"_s, u"08"_s}, {u"10000068"_s, u"09"_s}, {u"10000069"_s, u"10"_s}, {u"10000070"_s, u"11"_s},
        {u"10000071"_s, u"12"_s}, {u"10000072"_s, u"13"_s}, {u"10000073"_s, u"14"_s}, {u"10000074"_s, u"15"_s}};
    const auto it = tabela.find(codigo);
    // A code outside the table, including the empty one of a movement whose account was not found,
    // becomes "05". The withholding therefore still gets a type and its amount is kept: "10000066"
    // gives "07", "10000099" gives "05".
    return it == tabela.end() ? u"05"_s : it->second;
}

// The retention type of a withholding recorded as budget revenue, by the
// nature's court code.
QString tipoRetencaoReceita(const QString &codigo)
{
    // This nature is matched whole, the next one by its first four digits, so "11120431" gives
    // "02" while "11130502" falls through to "05". No code can meet both tests, so their order
    // does not matter.
    if (codigo == u"11130501"_s)
        return u"01"_s;
    if (codigo.startsWith(u"1112"_s))
        return u"02"_s;
    return u"05"_s;
}

// A withholding's line: the payment, the amount (VALOR) and its type from the
// source's court code (CODIGOTCE).
std::vector<CampoSagres> camposRetencao(QString (*tipo)(const QString &))
{
    // Both retention passes build their columns here and differ only in the function passed as
    // `tipo`, which keeps their rows alike in the table they share. The lambda copies the function
    // pointer. Each query must name its amount VALOR and its code CODIGOTCE, whichever table they
    // come from.
    return MaisCamposSagres(chaveEmpenho(u"RET"_s, u"RET_UORC"_s, u"RET_EMPENHO"_s),
                            {
                                CampoNumeroSagres(u"RET_PAGAMENTO"_s, u"PAGCOD"_s, 7),
                                CampoValorSagres(u"RET_VALOR"_s, u"VALOR"_s),
                                {u"RET_TP_RETENCAO"_s, TipoCampo::Texto, 2,
                                 [tipo](const LinhaSagres &l) { return QVariant(tipo(l.texto(u"CODIGOTCE"_s))); }},
                                CampoConstanteSagres(u"RET_TP_LANCAMENTO"_s, u"1"_s),
                                CampoConstanteSagres(u"RET_TCEII"_s, u"000000"_s),
                            });
}

// The payments of the month joined to their commitment, and what the passes add.
const QString PagamentosDoMes = u" FROM PAGAMENTO P JOIN EMPENHO E ON E.EMPCOD = P.PAGEMPENHO"_s;
// Starts with WHERE, so any further join has to go between PagamentosDoMes and this text. Only the
// month of the payment date is compared, not its year.
const QString FiltroDoMes = u" WHERE EXTRACT(MONTH FROM P.PAGDATA) = :MES"_s;
// A withholding whose account or nature is missing keeps its amount, typed
// as an unknown code.
const QString JuntaExtra = u" JOIN MOVIMENTO_EXTRA M ON M.MOEPAGAMENTO = P.PAGCOD"
                           " LEFT JOIN CONTAS_EXTRAORC C ON C.CEOCODIGOSEQ = M.MOECONTAEXTRA"_s;
// The inner join keeps only payments that have such revenue and yields one row per revenue, so a
// payment with two of them appears twice. The counts therefore repeat the same join instead of
// counting payments.
const QString JuntaReceita = u" JOIN RECEITA_ORC R ON R.REOPAGAMENTO = P.PAGCOD"
                             " LEFT JOIN NATUREZARECEITA N ON N.NATCOD = R.REOCLASSIFICACAO"_s;

// The second pass of the retentions: the withholdings recorded as budget
// revenue, staged into the same rows.
const TipoSagres &retencaoReceita()
{
    // The table, key and amount column repeat those of TipoRetencaoSagres and must change together
    // with them, since that is what lets an amount from here join a row of the first pass. If a
    // payment has 10.00 of type "05" as an extra-budget movement and 5.00 of type "05" as revenue,
    // the result is one row of 15.00.
    static const TipoSagres tipo{
        .tabela = u"SGR_RETENCAO"_s,
        .fonte = u"SELECT P.PAGCOD, E.EMPNUMERO, E.EMPORGAO, E.EMPUNIDADE, R.REOVALOR AS VALOR,"
                 " N.NATCOD_TCEPE AS CODIGOTCE"_s
                 + PagamentosDoMes + JuntaReceita + FiltroDoMes + u" ORDER BY P.PAGCOD, R.REOCOD"_s,
        .parametros = ParametrosMesSagres,
        .contagem = u"SELECT COUNT(*)"_s + PagamentosDoMes + JuntaReceita + FiltroDoMes,
        .campos = camposRetencao(tipoRetencaoReceita),
        .recusa = RecusaSagres::Acumula,
        .chave = {u"RET_UORC"_s, u"RET_EMPENHO"_s, u"RET_PAGAMENTO"_s, u"RET_TP_RETENCAO"_s},
        .colunaValor = u"RET_VALOR"_s,
    };
    return tipo;
}

}

const TipoSagres &TipoLiquidacaoSagres()
{
    // Shared by the query and its count, so that both see the same rows. The join is an inner one:
    // a liquidation whose commitment is not found appears in neither.
    static const QString juncao = u" FROM LIQUIDACAO L JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO"
                                  " WHERE EXTRACT(MONTH FROM L.LIQDATA) = :MES"_s;
    // Initialised at the first call and then reused, so the caller gets a reference that stays
    // valid for the rest of the program.
    static const TipoSagres tipo = NoLugarSagres(
        {u"Liq"_s, u"Liquidacao.txt"_s, u"17. Liquidação"_s, u"17/52"_s, u"SGR_LIQUIDACAO"_s}, {
        .fonte = u"SELECT L.LIQCOD, L.LIQDATA, L.LIQVALOR, L.LIQTIPONOTA, L.LIQSUBTIPONOTA, L.LIQNFECHAVEACESSO,"
                 " L.LIQHISTORICO, E.EMPNUMERO, E.EMPORGAO, E.EMPUNIDADE, E.EMPFONTERECURSO"_s
                 + juncao + u" ORDER BY L.LIQCOD"_s,
        .parametros = ParametrosMesSagres,
        .contagem = u"SELECT COUNT(*)"_s + juncao,
        .campos = MaisCamposSagres(chaveEmpenho(u"LIQ"_s, u"LIQ_UORC"_s, u"LIQ_EMPENHO"_s),
                                   {
                                       CampoNumeroSagres(u"LIQ_NUMERO"_s, u"LIQCOD"_s, 7),
                                       dataCampo(u"LIQ_DATA"_s, u"LIQDATA"_s),
                                       CampoValorSagres(u"LIQ_VALOR"_s, u"LIQVALOR"_s),
                                       {u"LIQ_TP_NOTA"_s, TipoCampo::Texto, 1,
                                        [](const LinhaSagres &l) {
                                            // The result is staged as LIQ_TP_NOTA, which the
                                            // access key below reads back, so a change to the
                                            // codes of tipoNota() also changes which lines carry a
                                            // key.
                                            return QVariant(tipoNota(l.texto(u"LIQTIPONOTA"_s), l.texto(u"LIQSUBTIPONOTA"_s)));
                                        }},
                                       // The access key of an electronic goods invoice only.
                                       {u"LIQ_CHAVE"_s, TipoCampo::Texto, 44,
                                        [](const LinhaSagres &l) {
                                            // Tests the staged kind and not the source columns, so
                                            // kind and key cannot disagree; LIQ_TP_NOTA stands
                                            // before this field in the list. A goods invoice of
                                            // subtype "E" has kind "1" and carries its key, while
                                            // an electronic service invoice has kind "2" and
                                            // leaves the column empty.
                                            return QVariant(l.estagiado(u"LIQ_TP_NOTA"_s).toString() == u"1"_s
                                                                ? TextoSagres(l.texto(u"LIQNFECHAVEACESSO"_s), 44)
                                                                : u""_s);
                                        }},
                                       {u"LIQ_HISTORICO"_s, TipoCampo::Texto, 150, historicoLiquidacao},
                                       CampoNumeroSagres(u"LIQ_FONTE_RECURSO"_s, u"EMPFONTERECURSO"_s, 6),
                                       CampoConstanteSagres(u"LIQ_TCEII"_s, u"000000"_s),
                                   }),
        .ordemDaChave = true,
    });
    return tipo;
}

const TipoSagres &TipoEstornoLiquidacaoSagres()
{
    // The commitment is reached through the cancelled liquidation, and the month is that of the
    // cancellation, not of the liquidation. Cancellation 12 of liquidation 345 puts 345 in
    // LQE_ESTORNO and 12 in LQE_ANULACAO.
    static const TipoSagres tipo = NoLugarSagres(
        {u"LiqEstorno"_s, u"LiquidacaoEstorno.txt"_s, u"34. Liquidacao Estorno"_s, u"34/52"_s, u"SGR_LIQ_ESTORNO"_s}, {
        .fonte = u"SELECT A.LQACOD AS CODIGO, A.LQALIQUIDACAO AS DOCUMENTO, A.LQADATA AS DATA, A.LQAVALOR AS VALOR,"
                 " A.LQAJUSTIFICATIVA AS JUSTIFICATIVA, E.EMPNUMERO, E.EMPORGAO, E.EMPUNIDADE"
                 " FROM LIQUIDACAOANULACAO A"
                 " JOIN LIQUIDACAO L ON L.LIQCOD = A.LQALIQUIDACAO"
                 " JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO"
                 " WHERE EXTRACT(MONTH FROM A.LQADATA) = :MES ORDER BY A.LQACOD"_s,
        .parametros = ParametrosMesSagres,
        .campos = camposEstorno(u"LQE"_s, u"LQR_CD_EMP"_s,
                                {u"LQE_ESTORNO"_s, u"LQE_DATA"_s, u"LQE_VALR"_s, u"LQE_HISTORICO"_s, u"LQE_ANULACAO"_s}),
        .ordemDaChave = true,
    });
    return tipo;
}

const TipoSagres &TipoPagamentoSagres()
{
    // Writes one line per payment and carries no amount; the amounts go out per bank movement in
    // the payment items, which repeat the same PAGCOD.
    static const TipoSagres tipo = NoLugarSagres(
        {u"pag"_s, u"Pagamentos.txt"_s, u"18. Pagamentos"_s, u"18/52"_s, u"SGR_PAGAMENTO"_s}, {
        .fonte = u"SELECT P.PAGCOD, P.PAGDATA, E.EMPNUMERO, E.EMPORGAO, E.EMPUNIDADE"_s + PagamentosDoMes + FiltroDoMes
                 + u" ORDER BY P.PAGCOD"_s,
        .parametros = ParametrosMesSagres,
        .contagem = u"SELECT COUNT(*)"_s + PagamentosDoMes + FiltroDoMes,
        .campos = MaisCamposSagres(chaveEmpenho(u"PAG"_s, u"PAG_UORC"_s, u"PAG_CD_EMP"_s),
                                   {
                                       CampoNumeroSagres(u"PAG_PAGAMEMENTO"_s, u"PAGCOD"_s, 7),
                                       dataCampo(u"PAG_DATA"_s, u"PAGDATA"_s),
                                       CampoConstanteSagres(u"PAG_TCEII"_s, u"000000"_s),
                                   }),
        .ordemDaChave = true,
    });
    return tipo;
}

const TipoSagres &TipoItemPagamentoSagres()
{
    // Splits a payment into its bank movements: three movements give three items, and a payment
    // without any gives none. The account and branch joins are left out of the count because they
    // are LEFT JOINs, which do not remove rows.
    static const QString movimentos = u" JOIN MOV_BANCO M ON M.MBAPAGAMENTO = P.PAGCOD"_s;
    static const TipoSagres tipo = NoLugarSagres(
        {u"iTpG"_s, u"ItemPagamento.txt"_s, u"19. ItemPagamento"_s, u"19/52"_s, u"SGR_ITEN_PAGAMENTO"_s}, {
        // The credited account and its branch come with the movement.
        .fonte = u"SELECT P.PAGCOD, M.MBACOD, M.MBAVALOR, M.MBATIPDOCUMENTO, M.MBANUMDOCUMENTO, C.CONNUMERO,"
                 " C.CONDV, C.CONSUBTIPO, G.AGEBANCO, G.AGENUMERO, G.AGEDV, E.EMPNUMERO, E.EMPORGAO, E.EMPUNIDADE,"
                 " E.EMPFONTERECURSO"_s
                 + PagamentosDoMes + movimentos
                 + u" LEFT JOIN CONTA C ON C.CONCOD = M.MBACONTACREDITO"
                   " LEFT JOIN AGENCIA G ON G.AGECOD = C.CONAGENCIA"_s
                 + FiltroDoMes + u" ORDER BY P.PAGCOD, M.MBACOD"_s,
        .parametros = ParametrosMesSagres,
        .contagem = u"SELECT COUNT(*)"_s + PagamentosDoMes + movimentos + FiltroDoMes,
        .campos = MaisCamposSagres(chaveEmpenho(u"IPG"_s, u"IPG_UORC"_s, u"IPG_EMPENHO"_s),
                                   {
                                       CampoNumeroSagres(u"IPG_PAGAMENTO"_s, u"PAGCOD"_s, 7),
                                       CampoValorSagres(u"IPG_VALOR"_s, u"MBAVALOR"_s),
                                       {u"IPG_CONTA_DEBITO"_s, TipoCampo::Texto, 12,
                                        [](const LinhaSagres &l) { return QVariant(NumeroContaSagres(l)); }},
                                       documento(u"IPG_CHEQUE"_s, true),
                                       documento(u"IPG_DOC_AUTOM"_s, false),
                                       {u"IPG_BANCO"_s, TipoCampo::Texto, 3, banco},
                                       {u"IPG_AGENCIA"_s, TipoCampo::Texto, 6,
                                        [](const LinhaSagres &l) {
                                            // Number and check digit are joined before the limit,
                                            // so the 6 characters cover both: "1234" and "5" give
                                            // "12345".
                                            return QVariant(TextoSagres(l.texto(u"AGENUMERO"_s) + l.texto(u"AGEDV"_s), 6));
                                        }},
                                       {u"IPG_CANTA_CREDITO"_s, TipoCampo::Texto, 12, [](const LinhaSagres &) { return QVariant(u""_s); }},
                                       CampoDigitosSagres(u"IPG_FONTERECURSO"_s, u"EMPFONTERECURSO"_s, 6),
                                       CampoTextoSagres(u"IPG_TP_CONTA"_s, u"CONSUBTIPO"_s, 1),
                                       CampoConstanteSagres(u"SGR_SEQ_PAGAMENTO"_s, u"0000001"_s),
                                       CampoConstanteSagres(u"IPG_TCEII"_s, u"000000"_s),
                                       CampoChaveSagres(u"IPG_MOVIMENTO"_s, u"MBACOD"_s),
                                   }),
        // An account field beginning with 9 keeps the movement out.
        .aceita = [](const LinhaSagres &l) { return !l.estagiado(u"IPG_CONTA_DEBITO"_s).toString().startsWith(u'9'); },
        .ordemDaChave = true,
    });
    return tipo;
}

const TipoSagres &TipoEstornoPagamentoSagres()
{
    // Mirrors the liquidation reversal, with the commitment reached through the payment. The month
    // is taken from the reversal's own date, so a March payment reversed in April belongs to
    // April.
    static const TipoSagres tipo = NoLugarSagres(
        {u"PagEstorno"_s, u"PagamentoEstorno.txt"_s, u"33. Pagamento Estorno"_s, u"33/52"_s, u"SGR_PAG_ESTORNO"_s}, {
        .fonte = u"SELECT X.PAECOD AS CODIGO, X.PAEPAGAMENTO AS DOCUMENTO, X.PAEDATA AS DATA, X.PAEVALOR AS VALOR,"
                 " X.PAEJUSTIFICATIVA AS JUSTIFICATIVA, E.EMPNUMERO, E.EMPORGAO, E.EMPUNIDADE"
                 " FROM PAGAMENTOESTORNO X"
                 " JOIN PAGAMENTO P ON P.PAGCOD = X.PAEPAGAMENTO"
                 " JOIN EMPENHO E ON E.EMPCOD = P.PAGEMPENHO"
                 " WHERE EXTRACT(MONTH FROM X.PAEDATA) = :MES ORDER BY X.PAECOD"_s,
        .parametros = ParametrosMesSagres,
        .campos = camposEstorno(u"PGE"_s, u"PGE_CD_EMP"_s,
                                {u"PGE_ESTORNO"_s, u"PGE_DATA"_s, u"PGE_VALOR"_s, u"PGE_HISTPORICO"_s, u"PGE_CODIGO"_s}),
        .ordemDaChave = true,
    });
    return tipo;
}

const TipoSagres &TipoRetencaoSagres()
{
    // The first pass: the withholdings made as extra-budget movements; the
    // second (a part) adds the budget revenues to the same rows.
    static const TipoSagres tipo = NoLugarSagres(
        {u"PagRet"_s, u"Retencao.txt"_s, u"20. Retenção"_s, u"20/52"_s, u"SGR_RETENCAO"_s}, {
        .fonte = u"SELECT P.PAGCOD, E.EMPNUMERO, E.EMPORGAO, E.EMPUNIDADE, M.MOEVALOR AS VALOR,"
                 " C.CEOCODTCEPE AS CODIGOTCE"_s
                 + PagamentosDoMes + JuntaExtra + FiltroDoMes + u" ORDER BY P.PAGCOD, M.MOECOD"_s,
        .parametros = ParametrosMesSagres,
        .contagem = u"SELECT COUNT(*)"_s + PagamentosDoMes + JuntaExtra + FiltroDoMes,
        .campos = camposRetencao(tipoRetencaoExtra),
        // A payment and type already staged in the competence take the amount.
        .recusa = RecusaSagres::Acumula,
        .chave = {u"RET_UORC"_s, u"RET_EMPENHO"_s, u"RET_PAGAMENTO"_s, u"RET_TP_RETENCAO"_s},
        .colunaValor = u"RET_VALOR"_s,
        .partes = {&retencaoReceita()},
        .ordemDaChave = true,
    });
    // The part was built while `tipo` was being initialised, so it is destroyed after it, and the
    // pointer held in `partes` stays valid for the whole life of this object.
    return tipo;
}

}
