// The remains-to-pay kinds of the SAGRES run: the commitments inscribed and
// their cancellations, liquidations and their cancellations, payments, their
// bank items, withholdings and reversals. No field drops the non-digit
// characters of a value: every code is filled as stored. Each source is read
// in its table's key order; the look-ups of the inscription are joins or read
// once per writer.
#include "SagresArquivos.h"

#include "platform/Text.h"

#include <any>
#include <map>

namespace courts {

using namespace Qt::StringLiterals;

namespace {

// A text never null: a key column takes an empty text for a missing value.
QString naoNulo(const QString &texto)
{
    // Only a null text is replaced; an empty text and a filled one pass through unchanged.
    return texto.isNull() ? u""_s : texto;
}

// Wraps `f` so that a null result is staged as an empty text. The width is only declared to the
// field here: this wrapper neither cuts nor fills, so a function that may return a longer text has
// to cut it itself, as the history fields do with TextoSagres.
CampoSagres texto(const QString &coluna, int largura, std::function<QString(const LinhaSagres &)> f)
{
    return {coluna, TipoCampo::Texto, largura,
            [f = std::move(f)](const LinhaSagres &l) { return QVariant(naoNulo(f(l))); }};
}

// A code column: `coluna` is the staged column and `campo` the source column it is read from. The
// same width goes to the field and to NumeroSagres, so the declared size and the filling cannot
// drift apart.
CampoSagres codigo(const QString &coluna, const QString &campo, int largura)
{
    return texto(coluna, largura, [campo, largura](const LinhaSagres &l) { return NumeroSagres(l.texto(campo), largura); });
}

// The rows of `de` (a FROM clause with its joins) whose date `data` lies in
// the competence month, the month alone compared: the source in the key
// order `ordem`, and their count.
QString fonteDoMes(const QString &colunas, const QString &de, const QString &data, const QString &ordem)
{
    // `data` and `ordem` are pasted into the SQL as they stand, so they must carry the table
    // aliases used in `de`. With :MES = 3 a row dated March 2021 and one dated March 2023 both
    // come in. The :MES left in the text is a parameter, which is why each type built on this
    // query also sets `.parametros`.
    return u"SELECT "_s + colunas + de + u" WHERE EXTRACT(MONTH FROM "_s + data + u") = :MES ORDER BY "_s + ordem;
}

// Must be given the same FROM clause and date column as the source of the type; otherwise the
// count no longer matches the rows that the source returns.
QString contagemDoMes(const QString &de, const QString &data)
{
    return u"SELECT COUNT(*)"_s + de + u" WHERE EXTRACT(MONTH FROM "_s + data + u") = :MES"_s;
}

// The inner join leaves out a cancellation whose commitment does not exist. The count uses the
// same clause, so it leaves it out too.
const QString DeAnulacoes = u" FROM RPEMPENHOANULACAO A JOIN RPEMPENHO R ON R.RPECOD = A.RPARPEMPENHO"_s;
const QString DeLiquidacoes = u" FROM RPLIQUIDACAO L JOIN RPEMPENHO R ON R.RPECOD = L.RPLRPEMPENHO"_s;
// A cancellation names only its liquidation, so the commitment is reached in two steps:
// RPARPLIQUIDACAO to the liquidation, then RPLRPEMPENHO to the commitment. The cancellations of
// commitments also use columns such as RPACOD and RPADATA, but the two tables are never joined in
// one query.
const QString DeAnulacoesLiquidacao = u" FROM RPLIQUIDACAOANULACAO A JOIN RPLIQUIDACAO L ON L.RPLCOD = A.RPARPLIQUIDACAO"
                                      " JOIN RPEMPENHO R ON R.RPECOD = L.RPLRPEMPENHO"_s;
// The base of the payment file. The items, the withholdings and the reversals reach the commitment
// through the same pair, RPGCOD and RPGRPEMPENHO, each starting from its own table.
const QString DePagamentos = u" FROM RPPAGAMENTO G JOIN RPEMPENHO R ON R.RPECOD = G.RPGRPEMPENHO"_s;
// The paying account is the credited one, found with its agency or not at all.
const QString DeItens = u" FROM MOV_BANCO M JOIN RPPAGAMENTO G ON G.RPGCOD = M.MBARPPAGAMENTO"
                        " JOIN RPEMPENHO R ON R.RPECOD = G.RPGRPEMPENHO"
                        " LEFT JOIN (SELECT C.CONCOD, C.CONNUMERO, C.CONDV, C.CONSUBTIPO, A.AGEBANCO, A.AGENUMERO,"
                        "   A.AGEDV FROM CONTA C JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA) C"
                        "   ON C.CONCOD = M.MBACONTACREDITO"_s;
// The withholding has no direct link to the commitment here: it is tied to a payment by
// MOERPPAGAMENTO, and the inner joins drop every extra movement that belongs to no such payment.
const QString DeRetencoes = u" FROM MOVIMENTO_EXTRA X JOIN RPPAGAMENTO G ON G.RPGCOD = X.MOERPPAGAMENTO"
                            " JOIN RPEMPENHO R ON R.RPECOD = G.RPGRPEMPENHO"_s;
// E and R both have a column RPECOD, so every RPE column taken through this clause needs its alias
// in front.
const QString DeEstornos = u" FROM RPPAGAMENTOESTORNO E JOIN RPPAGAMENTO G ON G.RPGCOD = E.RPERPPAGAMENTO"
                           " JOIN RPEMPENHO R ON R.RPECOD = G.RPGRPEMPENHO"_s;

// --- The fields the files share -------------------------------------------------

// The exercise in which the commitment was made, as stored.
CampoSagres exercicio(const QString &coluna)
{
    // Neither filled nor cut: the width of 4 holds only as far as the stored exercise has four
    // characters.
    return texto(coluna, 4, [](const LinhaSagres &l) { return l.texto(u"RPEEXERCICIO"_s); });
}

// The organ and unit in which it was made, zero-filled to 10.
CampoSagres unidade(const QString &coluna)
{
    return texto(coluna, 10, [](const LinhaSagres &l) {
        // Organ and unit are joined before the filling, so no zeros come between them: "02" and
        // "01" give "0201", which is then filled to 10.
        return NumeroSagres(l.texto(u"RPEORGAO"_s) + l.texto(u"RPEUNIDADE"_s), 10);
    });
}

// How a file writes the commitment number.
enum class Numero {
    Inteiro,        // whole
    SemSeparador,   // without its fifth character (the liquidation files)
};

// Both forms end in the same 10 positions; only the text handed to NumeroSagres differs. A file
// has to keep the form given in its type, because the number is part of its line and of its sort
// order.
CampoSagres numero(const QString &coluna, Numero forma)
{
    return texto(coluna, 10, [forma](const LinhaSagres &l) {
        const QString n = l.texto(u"RPENUMERO"_s);
        // The separator is removed before the filling, because the fifth character is counted in
        // the number as stored: "2019/0012" becomes "20190012" and is then filled to 10.
        return NumeroSagres(forma == Numero::Inteiro ? n : NumeroDocumentoSagres(n), 10);
    });
}

// The fields that open a line: the court's reserved code, the exercise, the
// unit and the commitment number, under the file's column names.
std::vector<CampoSagres> identificacao(const QString &tce, const QString &ano, const QString &uorc,
                                       const QString &empenho, Numero forma = Numero::Inteiro)
{
    // Callers append their own fields to these four with MaisCamposSagres, so the order here is
    // the order in which those files begin. The inscription does not use this function: its
    // commitment number comes later in the line, after the budget classification.
    return {CampoConstanteSagres(tce, u"000000"_s), exercicio(ano), unidade(uorc), numero(empenho, forma)};
}

CampoSagres data(const QString &coluna, const QString &campo)
{
    // DataSagres receives the raw value of the column, not its text. A null result is staged as an
    // empty text, since the date also takes part in the sort order of some files.
    return {coluna, TipoCampo::Texto, 8,
            [campo](const LinhaSagres &l) { return QVariant(naoNulo(DataSagres(l.valor(campo)))); }};
}

// The refusal texts of the files: "Restos" for table and relation, the
// commitment's or the payment's code and its number or code again.
std::function<TextosRecusaSagres(const LinhaSagres &)> recusaRestos(const QString &ocorrencia1,
                                                                    const QString &ocorrencia2,
                                                                    std::optional<int> linha = std::nullopt)
{
    // `ocorrencia1` and `ocorrencia2` are names of source columns, not values, so the SELECT of
    // the type must return both. The files that report the commitment pass 0 for `linha`; the
    // payment items and the payment reversals leave it unset.
    return RecusaDosCamposSagres(u"Restos"_s, u"Restos"_s, ocorrencia1, ocorrencia2, linha);
}

// --- RestosInscritos -------------------------------------------------------------

struct Licitacao {
    // Kept as stored; the first nine characters are taken when the field RPI_NUM_LIC is filled.
    QString numero;
    // The stored code, translated to the court's one by modalidadeLicitacao.
    QString modalidade;
};

// What the inscription looks up besides its joins: the procurements by code,
// the first ordering officer of each organ and unit and the entity's name.
struct DadosInscritos {
    // Keyed by LICCOD as a number, so the text code of a commitment must be converted before the
    // look-up; licitacaoDe does this.
    std::map<qint64, Licitacao> licitacoes;
    // The key comes from chaveUnidade and the value is the officer's CPF as stored.
    std::map<QString, QString> ordenadores;
    // Used only in the default history of a commitment.
    QString entidade;
};

QString chaveUnidade(const QString &orgao, const QString &unidade)
{
    // The separator keeps different pairs apart: without it organ "1" with unit "23" and organ
    // "12" with unit "3" would both give "123". Filling and look-up must both go through this
    // function.
    return orgao + u'\x1f' + unidade;
}

// Set as `.prepara` of the inscription; the result reaches the fields through the `dados()` of
// each row. Reading the three look-ups here spares a query per commitment. The std::any must hold
// exactly a DadosInscritos, because dadosInscritos casts to that type.
std::any leDadosInscritos(platform::Database &db, const ContextoSagres &)
{
    DadosInscritos d;
    platform::Query l = db.query(u"SELECT LICCOD, LICNUMERO, LICMODALIDADE FROM LICITACAO"_s);
    l.exec();
    while (l.next())
        d.licitacoes[l.value(0).toLongLong()] = {l.text(u"LICNUMERO"_s), l.text(u"LICMODALIDADE"_s)};
    // The officers whose person exists, whatever their dates.
    platform::Query o = db.query(u"SELECT O.UOOORGAO, O.UOOUNIDADE, P.PESCPF FROM UND_ORC_ORD O"
                                 " JOIN PESSOA P ON P.PESCOD = O.UOOPESSOA ORDER BY O.UOOINICIO, O.UOOPESSOA"_s);
    o.exec();
    // emplace does not replace an existing entry, so the first row of each organ and unit wins and
    // the ORDER BY decides who that is: of two officers who began in 2019 and 2021 the one of 2019
    // is kept, and for equal starts the lower person code. Changing the order, or assigning with
    // [], would change the CPF written.
    while (o.next())
        d.ordenadores.emplace(chaveUnidade(o.text(u"UOOORGAO"_s), o.text(u"UOOUNIDADE"_s)), o.text(u"PESCPF"_s));
    d.entidade = db.scalar(u"SELECT FIRST 1 ENTNOME FROM ENTIDADE"_s).toString();
    return d;
}

const DadosInscritos &dadosInscritos(const LinhaSagres &l)
{
    // The cast throws std::bad_any_cast when the row carries other data, so only the functions of
    // a type prepared by leDadosInscritos may call this.
    return std::any_cast<const DadosInscritos &>(l.dados());
}

// The commitment's procurement: its code as a number; none for 0, an empty
// or a non-numeric code, or a code with no row.
const Licitacao *licitacaoDe(const LinhaSagres &l)
{
    bool ok = false;
    // The trim lets a code stored with surrounding blanks match its numeric key, so " 12 " finds
    // procurement 12. An empty text or one such as "12A" fails the conversion and leaves `ok`
    // false.
    const qint64 codigo = l.texto(u"RPELICITACAO"_s).trimmed().toLongLong(&ok);
    if (!ok || codigo == 0)
        return nullptr;
    // The result points into this map, so it is valid only as long as the prepared data; the
    // callers use it at once and do not keep it.
    const auto &todas = dadosInscritos(l).licitacoes;
    const auto it = todas.find(codigo);
    return it == todas.end() ? nullptr : &it->second;
}

// Takes a null pointer for a commitment without procurement. A missing procurement and a modality
// outside the table both give "09", the same result as the stored code "9"; the stored code "6"
// gives "00".
QString modalidadeLicitacao(const Licitacao *licitacao)
{
    static const std::map<QString, QString> tabela{
        {u"0"_s, u"07"_s}, {u"1"_s, u"03"_s}, {u"2"_s, u"02"_s}, {u"3"_s, u"01"_s}, {u"4"_s, u"04"_s},
        {u"5"_s, u"05"_s}, {u"6"_s, u"00"_s}, {u"7"_s, u"08"_s}, {u"8"_s, u"10"_s}, {u"9"_s, u"09"_s}};
    // The pointer is tested first, so a missing procurement goes straight to the end iterator and
    // is never dereferenced.
    const auto it = licitacao ? tabela.find(licitacao->modalidade) : tabela.end();
    return it == tabela.end() ? u"09"_s : it->second;
}

const QString *ordenadorDe(const LinhaSagres &l)
{
    const auto &todos = dadosInscritos(l).ordenadores;
    // The look-up uses RPEORGAOATUAL and RPEUNIDADEATUAL, while the unit field of the line is
    // filled from RPEORGAO and RPEUNIDADE; the two pairs may differ for one commitment. No entry
    // gives null, which leaves the CPF field empty and makes verificaInscrito record an error.
    const auto it = todos.find(chaveUnidade(l.texto(u"RPEORGAOATUAL"_s), l.texto(u"RPEUNIDADEATUAL"_s)));
    return it == todos.end() ? nullptr : &it->second;
}

// "O" gives "1" and "E" gives "2"; every other value, an empty one included, gives "3". The
// comparison is case-sensitive.
QString tipoEmpenho(const QString &modalidade)
{
    if (modalidade == u"O"_s)
        return u"1"_s;
    if (modalidade == u"E"_s)
        return u"2"_s;
    return u"3"_s;
}

// The cleaned history cut to 510; under 50 characters, the default text of
// the exercise and the entity.
QString historicoInscrito(const LinhaSagres &l)
{
    const QString historico = TextoSagres(RemoveCaracteresInvalidos(l.texto(u"RPEHISTORICO"_s)), 510);
    // The length is measured after the cleaning and the cut, not on the stored text: a history of
    // 60 characters that loses 15 in the cleaning counts 45 and is replaced by the default.
    if (historico.size() >= 50)
        return historico;
    // With a four-digit exercise the fixed part takes 43 characters, 36 up to the year, 4 for it
    // and 3 for the dash with its blanks; the entity's name follows, and the whole is cut to 510.
    return TextoSagres(u"Restos a pagar incrito no exercicio "_s + l.texto(u"RPEEXERCICIO"_s) + u" - "_s
                           + dadosInscritos(l).entidade,
                       510);
}

// The creditor's CPF for a natural person (type 2), its CNPJ otherwise.
QString documentoCredor(const LinhaSagres &l)
{
    // The person comes from a LEFT JOIN. When there is none, PESTIPO is empty, the CNPJ branch is
    // taken and the empty document is filled to 14, the case that verificaInscrito looks for. A
    // CPF is filled to the same 14 positions as a CNPJ.
    return NumeroSagres(l.texto(l.texto(u"PESTIPO"_s) == u"2"_s ? u"PESCPF"_s : u"PESCNPJ"_s), 14);
}

// Records findings for one inscribed commitment and returns nothing, so it does not itself decide
// whether the line stays. The two checks are independent: a commitment without a valid creditor
// document and without an ordering officer gets both errors.
void verificaInscrito(ContextoSagres &ctx, platform::Database &db, const LinhaSagres &l)
{
    const QString numero = l.texto(u"RPENUMERO"_s);
    // Tests the staged field instead of the source columns, so a missing person, a missing
    // document and a document stored as zeros are all caught by one comparison. It depends on
    // documentoCredor filling to 14; another width there would need another text here.
    if (l.estagiado(u"RPI_DOC_CREDOR"_s).toString() == u"00000000000000"_s)
        GravaErroSagres(ctx, db, u"Erro"_s, u"Restos"_s, u"Restos"_s, u"Credor"_s,
                        u"CNPJ ou CPF do Credor Inválido"_s, l.texto(u"RPEPESSOA"_s), numero, 0);
    // Uses the same look-up as the field RPI_CPF_ORD, so a unit with no entry is reported. An
    // officer found with an empty CPF is still an entry and gives no error here.
    if (!ordenadorDe(l))
        GravaErroSagres(ctx, db, u"Erro"_s, u"Restos"_s, u"Restos"_s, u"U.O."_s,
                        u"Unidade Vinculada Não Existe ou Sem Ordenador"_s,
                        l.texto(u"RPEORGAOATUAL"_s) + u"-"_s + l.texto(u"RPEUNIDADEATUAL"_s), numero, 0);
}

// --- Items of a payment ------------------------------------------------------------

bool cheque(const LinhaSagres &l)
{
    // Decides which of the fields IRG_CHEQUE and IRG_DOC_AUTOM takes the document number; every
    // type other than "1", an empty one included, goes to the second.
    return l.texto(u"MBATIPDOCUMENTO"_s) == u"1"_s;
}

}

// Takes no month parameter, unlike the other types here. The two joins to RPEMPENHOSALDO turn the
// balances of type 1 and type 2 into two columns of one row; this relies on at most one balance
// per commitment and type, as a second would repeat the commitment and break the match with the
// count. All joins are left joins, so a commitment without person or balances stays. The element
// is taken from positions 5 and 6 of the nature: "33903900" gives "39".
const TipoSagres &TipoRestosInscritosSagres()
{
    // Built at the first call and kept until the program ends, so callers may hold the returned
    // reference. The other type functions work the same way.
    static const TipoSagres tipo = NoLugarSagres(
        {u"rpi"_s, u"RestosInscritos.txt"_s, u"24. RestosInscritos"_s, u"24/52"_s, u"SGR_RP_INSCRITO"_s}, {
        // Every commitment of the database, in every competence.
        .fonte = u"SELECT R.RPECOD, R.RPENUMERO, R.RPEEXERCICIO, R.RPEORGAO, R.RPEUNIDADE, R.RPEORGAOATUAL,"
                 " R.RPEUNIDADEATUAL, R.RPEFUNCAO, R.RPESUBFUNCAO, R.RPEPROGRAMA, R.RPEPA, R.RPENATUREZA,"
                 " R.RPEMODALIDADE, R.RPEDATA, R.RPEVALOR, R.RPEHISTORICO, R.RPEPESSOA, R.RPELICITACAO,"
                 " P.PESTIPO, P.PESCPF, P.PESCNPJ, S1.RPSVALOR AS PROCESSADO, S2.RPSVALOR AS NAOPROCESSADO"
                 " FROM RPEMPENHO R"
                 " LEFT JOIN PESSOA P ON P.PESCOD = R.RPEPESSOA"
                 " LEFT JOIN RPEMPENHOSALDO S1 ON S1.RPSRPEMPENHO = R.RPECOD AND S1.RPSTIPO = 1"
                 " LEFT JOIN RPEMPENHOSALDO S2 ON S2.RPSRPEMPENHO = R.RPECOD AND S2.RPSTIPO = 2"
                 " ORDER BY R.RPECOD"_s,
        .contagem = u"SELECT COUNT(*) FROM RPEMPENHO"_s,
        .campos = MaisCamposSagres(
            MaisCamposSagres({CampoConstanteSagres(u"RPI_TCE"_s, u"000000"_s), exercicio(u"RPI_ANO_EMPENHO"_s),
                              unidade(u"RPI_UORC"_s)},
                             ClassificacaoEmpenhoSagres(u"RPE"_s, {u"RPI_CD_FUNCAO"_s, u"RPI_CD_SUNFUNCAO"_s,
                                                                   u"RPI_CD_PROG"_s, u"RPI_CD_ACAO"_s, u"RPI_ID_ACAO"_s,
                                                                   u"RPI_TCEII"_s, u"RPI_NATUREZA"_s,
                                                                   u"RPI_SUBELEMNTO"_s})),
            {
                texto(u"RPI_MOD_LIC"_s, 2, [](const LinhaSagres &l) { return modalidadeLicitacao(licitacaoDe(l)); }),
                numero(u"RPI_EMPENHO"_s, Numero::Inteiro),
                texto(u"RPI_TP_EMPENHO"_s, 1,
                      [](const LinhaSagres &l) { return tipoEmpenho(l.texto(u"RPEMODALIDADE"_s)); }),
                data(u"RPI_DATA_EMP"_s, u"RPEDATA"_s),
                CampoValorSagres(u"RPI_VALOR_INSCRITO"_s, u"RPEVALOR"_s),
                texto(u"RPI_HISTORICO"_s, 510, historicoInscrito),
                texto(u"RPI_DOC_CREDOR"_s, 14, documentoCredor),
                CampoConstanteSagres(u"RPI_FONTERECURSO"_s, u"010101"_s),
                CampoValorSagres(u"RPI_VALOR_PROC"_s, u"PROCESSADO"_s),
                CampoValorSagres(u"RPI_VALOR_NPROC"_s, u"NAOPROCESSADO"_s),
                texto(u"RPI_CPF_ORD"_s, 11,
                      [](const LinhaSagres &l) {
                          const QString *cpf = ordenadorDe(l);
                          // Without an officer the null text becomes an empty one in `texto`; the
                          // line is still built and the finding comes from verificaInscrito.
                          return cpf ? TextoSagres(*cpf, 11) : QString();
                      }),
                texto(u"RPI_NUM_LIC"_s, 9,
                      [](const LinhaSagres &l) {
                          const Licitacao *licitacao = licitacaoDe(l);
                          // The cut to nine comes before the filling. Without a procurement an
                          // empty number is filled instead, so the field keeps the same form.
                          return NumeroSagres(licitacao ? licitacao->numero.left(9) : QString(), 9);
                      }),
                texto(u"RPI_CD_ELEMENTO"_s, 2, [](const LinhaSagres &l) { return l.texto(u"RPENATUREZA"_s).mid(4, 2); }),
                CampoConstanteSagres(u"RPI_TCEIII"_s, u"00000000"_s),
                CampoConstanteSagres(u"RPI_TCEIV"_s, u"000000"_s),
            }),
        .recusa = RecusaSagres::AvisoOuErro,
        .textosRecusa = recusaRestos(u"RPECOD"_s, u"RPENUMERO"_s, 0),
        .verifica = verificaInscrito,
        .prepara = leDadosInscritos,
        .ordem = u"RPI_ANO_EMPENHO, RPI_UORC, RPI_EMPENHO"_s,
    });
    return tipo;
}

// The date and amount come from the cancellation, the history from the commitment. Because the
// cancellations of one commitment share RPE_CD_ESTORNO, the sort order goes on with date, amount
// and history: two cancellations of commitment 57 in a month have the same code and are ordered by
// those columns.
const TipoSagres &TipoEstornoRestosSagres()
{
    static const TipoSagres tipo = NoLugarSagres(
        {u"RpEstorno"_s, u"EstornoRestos.txt"_s, u"25. EstornoRestos"_s, u"25/52"_s, u"SGR_RP_ESTORNO"_s}, {
        .fonte = fonteDoMes(u"A.RPACOD, A.RPADATA, A.RPAVALOR, R.RPECOD, R.RPENUMERO, R.RPEEXERCICIO, R.RPEORGAO,"
                            " R.RPEUNIDADE, R.RPEHISTORICO"_s,
                            DeAnulacoes, u"A.RPADATA"_s, u"A.RPACOD"_s),
        .parametros = ParametrosMesSagres,
        .contagem = contagemDoMes(DeAnulacoes, u"A.RPADATA"_s),
        .campos = MaisCamposSagres(identificacao(u"RPE_TCE"_s, u"RPE_ANO"_s, u"RPE_UORC"_s, u"RPE_CD_EMPENHO"_s),
                                   {
                                       // The commitment's own code: its cancellations of a month share it.
                                       codigo(u"RPE_CD_ESTORNO"_s, u"RPECOD"_s, 7),
                                       data(u"RPE_DATA"_s, u"RPADATA"_s),
                                       CampoValorSagres(u"RPE_VALOR"_s, u"RPAVALOR"_s),
                                       texto(u"RPE_HISTORICO"_s, 120,
                                             [](const LinhaSagres &l) {
                                                 // Cleaned first and cut after, so characters that
                                                 // the cleaning removes do not use up any of the 120.
                                                 return TextoSagres(RemoveCaracteresInvalidos(l.texto(u"RPEHISTORICO"_s)), 120);
                                             }),
                                       CampoConstanteSagres(u"RPE_TCEII"_s, u"000000"_s),
                                   }),
        .recusa = RecusaSagres::AvisoOuErro,
        .textosRecusa = recusaRestos(u"RPECOD"_s, u"RPENUMERO"_s, 0),
        .ordem = u"RPE_ANO, RPE_UORC, RPE_CD_EMPENHO, RPE_CD_ESTORNO, RPE_DATA, RPE_VALOR, RPE_HISTORICO"_s,
    });
    return tipo;
}

// The source of funds is read by a scalar subquery, not a join: a commitment with several sources
// still gives one row per liquidation, with the smallest RPFFONTE, and one with none gives an
// empty field. RPL_TP_DOC must stay before RPL_CHAVE in the list, because the key field reads the
// staged document type.
const TipoSagres &TipoLiquidacaoRestosSagres()
{
    static const TipoSagres tipo = NoLugarSagres(
        {u"RpLIq"_s, u"LiquidacaoRestos.txt"_s, u"43. LiquidacaoRestos"_s, u"43/52"_s, u"SGR_RP_LIQ"_s}, {
        // The commitment's first source row in key order.
        .fonte = fonteDoMes(u"L.RPLCOD, L.RPLDATA, L.RPLVALOR, L.RPLTIPONOTA, L.RPLSUBTIPONOTA, L.RPLNFECHAVEACESSO,"
                            " R.RPECOD, R.RPENUMERO, R.RPEEXERCICIO, R.RPEORGAO, R.RPEUNIDADE,"
                            " (SELECT MIN(F.RPFFONTE) FROM RPEMPENHOFONTERECURSO F WHERE F.RPFEMPENHO = R.RPECOD)"
                            " AS RPFFONTE"_s,
                            DeLiquidacoes, u"L.RPLDATA"_s, u"L.RPLCOD"_s),
        .parametros = ParametrosMesSagres,
        .contagem = contagemDoMes(DeLiquidacoes, u"L.RPLDATA"_s),
        .campos = MaisCamposSagres(identificacao(u"RPL_TCE"_s, u"RPL_ANO"_s, u"RPL_UORC"_s, u"RPL_EMPENHO"_s, Numero::SemSeparador),
                                   {
                                       codigo(u"RPL_CD_LIQ"_s, u"RPLCOD"_s, 7),
                                       data(u"RPL_DT_LIQ"_s, u"RPLDATA"_s),
                                       CampoValorSagres(u"RPL_VALOR"_s, u"RPLVALOR"_s),
                                       // "2" a service invoice, "1" goods, of subtype "E" or "X"; "9" any other.
                                       texto(u"RPL_TP_DOC"_s, 1,
                                             [](const LinhaSagres &l) {
                                                 const QString subtipo = l.texto(u"RPLSUBTIPONOTA"_s);
                                                 // The test for an empty subtype is needed because
                                                 // `contains` is true for an empty text; without it a
                                                 // liquidation with no subtype would be classified by
                                                 // its note type.
                                                 if (subtipo.isEmpty() || !u"EX"_s.contains(subtipo))
                                                     return u"9"_s;
                                                 const QString nota = l.texto(u"RPLTIPONOTA"_s);
                                                 // Subtype "E" with note "S" gives "2" and with note
                                                 // "M" gives "1"; subtype "E" with any other note
                                                 // gives "9", as does subtype "N" with any note.
                                                 return nota == u"S"_s ? u"2"_s : nota == u"M"_s ? u"1"_s : u"9"_s;
                                             }),
                                       texto(u"RPL_CHAVE"_s, 44,
                                             [](const LinhaSagres &l) {
                                                 // Only a goods invoice carries its access key.
                                                 // Reading the staged type keeps the two fields in
                                                 // agreement, whatever rule RPL_TP_DOC applies.
                                                 return l.estagiado(u"RPL_TP_DOC"_s).toString() == u"1"_s
                                                     ? l.texto(u"RPLNFECHAVEACESSO"_s)
                                                     : QString();
                                             }),
                                       texto(u"RPL_CD_FONTE"_s, 4, [](const LinhaSagres &l) { return l.texto(u"RPFFONTE"_s); }),
                                       CampoConstanteSagres(u"RPL_HISTORICO"_s, u"Liquidação de Restos a Pagar"_s),
                                       CampoConstanteSagres(u"RPL_TCEII"_s, u"000000"_s),
                                   }),
        .recusa = RecusaSagres::Silencio,
        .ordem = u"RPL_ANO, RPL_UORC, RPL_EMPENHO, RPL_CD_LIQ"_s,
    });
    return tipo;
}

// ELR_NUMERO holds the code of the liquidation, not of the cancellation, and the commitment number
// loses its separator as in the liquidation file, so the lines of both files correspond. Two
// cancellations of liquidation 12 share the number 12; ELR_ID, taken from RPACOD, tells them apart
// and comes last in the sort order.
const TipoSagres &TipoEstornoLiquidacaoRestosSagres()
{
    static const TipoSagres tipo = NoLugarSagres(
        {u"RpLiqEst"_s, u"LiquidacaoRestosEstorno.txt"_s, u"44. LiquidacaoRestosEstorno"_s,
         u"44/52"_s, u"SGR_RPLIQ_ESTORNO"_s}, {
        .fonte = fonteDoMes(u"A.RPACOD, A.RPADATA, A.RPAVALOR, A.RPAJUSTIFICATIVA, L.RPLCOD, R.RPENUMERO,"
                            " R.RPEEXERCICIO, R.RPEORGAO, R.RPEUNIDADE"_s,
                            DeAnulacoesLiquidacao, u"A.RPADATA"_s, u"A.RPACOD"_s),
        .parametros = ParametrosMesSagres,
        .contagem = contagemDoMes(DeAnulacoesLiquidacao, u"A.RPADATA"_s),
        .campos = MaisCamposSagres(identificacao(u"ELR_TCE"_s, u"ELR_ANO"_s, u"ELR_UORC"_s, u"ELR_CD_EMPENHO"_s,
                                                 Numero::SemSeparador),
                                   {
                                       codigo(u"ELR_NUMERO"_s, u"RPLCOD"_s, 7),
                                       data(u"ELR_DATA"_s, u"RPADATA"_s),
                                       CampoValorSagres(u"ELR_VALOR"_s, u"RPAVALOR"_s),
                                       // Neither cleaned nor cut.
                                       texto(u"ELR_HISTORICO"_s, 150,
                                             [](const LinhaSagres &l) { return l.texto(u"RPAJUSTIFICATIVA"_s); }),
                                       CampoConstanteSagres(u"ELR_TCEII"_s, u"000000"_s),
                                       CampoChaveSagres(u"ELR_ID"_s, u"RPACOD"_s),
                                   }),
        .recusa = RecusaSagres::Silencio,
        .ordem = u"ELR_ANO, ELR_UORC, ELR_CD_EMPENHO, ELR_NUMERO, ELR_ID"_s,
    });
    return tipo;
}

// Holds no amount: the amounts are in the item file. RPP_PAGAMENTO and IRG_PAGAMENTO are both
// RPGCOD filled to 7, so a change of code or width in one must be made in the other. A refusal
// names the commitment, not the payment.
const TipoSagres &TipoPagamentoRestosSagres()
{
    static const TipoSagres tipo = NoLugarSagres(
        {u"RpPag"_s, u"PagamentosRestos.txt"_s, u"26. PagamentosRestos"_s, u"26/52"_s, u"SGR_RP_PAGAMENTO"_s}, {
        .fonte = fonteDoMes(u"G.RPGCOD, G.RPGDATA, R.RPECOD, R.RPENUMERO, R.RPEEXERCICIO, R.RPEORGAO, R.RPEUNIDADE"_s,
                            DePagamentos, u"G.RPGDATA"_s, u"G.RPGCOD"_s),
        .parametros = ParametrosMesSagres,
        .contagem = contagemDoMes(DePagamentos, u"G.RPGDATA"_s),
        .campos = MaisCamposSagres(identificacao(u"RPP_TCE"_s, u"RPP_ANO"_s, u"RPP_UORC"_s, u"RPP_NM_EMPENHO"_s),
                                   {
                                       codigo(u"RPP_PAGAMENTO"_s, u"RPGCOD"_s, 7),
                                       data(u"RPP_DATA"_s, u"RPGDATA"_s),
                                       CampoConstanteSagres(u"RPP_TCEII"_s, u"000000"_s),
                                   }),
        .recusa = RecusaSagres::AvisoOuErro,
        .textosRecusa = recusaRestos(u"RPECOD"_s, u"RPENUMERO"_s, 0),
        .ordem = u"RPP_ANO, RPP_UORC, RPP_NM_EMPENHO, RPP_PAGAMENTO"_s,
    });
    return tipo;
}

// The sequence runs over the commitment, not the payment: two movements of payment 10 and one of
// payment 11 for the same commitment are numbered 1, 2 and 3. The month filter applies before the
// numbering, so each competence starts at 1 again. The final ORDER BY follows the window's order,
// which makes the rows arrive in sequence. An account that is not found leaves its columns empty
// without dropping the movement.
const TipoSagres &TipoItemPagamentoRestosSagres()
{
    static const TipoSagres tipo = NoLugarSagres(
        {u"RpPagIt"_s, u"ItemPagamentosRestos.txt"_s, u"27. ItemPagamentosRestos"_s, u"27/52"_s, u"SGR_ITEN_RPPAG"_s}, {
        // The month's payments' bank movements by commitment, each numbered
        // within its commitment.
        .fonte = fonteDoMes(u"M.MBACOD, M.MBAVALOR, M.MBATIPDOCUMENTO, M.MBANUMDOCUMENTO, G.RPGCOD, R.RPECOD,"
                            " R.RPENUMERO, R.RPEEXERCICIO, R.RPEORGAO, R.RPEUNIDADE, C.CONNUMERO, C.CONDV,"
                            " C.CONSUBTIPO, C.AGEBANCO, C.AGENUMERO, C.AGEDV,"
                            " ROW_NUMBER() OVER (PARTITION BY R.RPECOD ORDER BY G.RPGCOD, M.MBACOD) AS SEQUENCIA"_s,
                            DeItens, u"G.RPGDATA"_s, u"R.RPECOD, G.RPGCOD, M.MBACOD"_s),
        .parametros = ParametrosMesSagres,
        .contagem = contagemDoMes(DeItens, u"G.RPGDATA"_s),
        .campos = MaisCamposSagres(identificacao(u"IRG_TCE"_s, u"IRG_ANO"_s, u"IRG_UORC"_s, u"IRG_EMPENHO"_s),
                                   {
                                       codigo(u"IRG_PAGAMENTO"_s, u"RPGCOD"_s, 7),
                                       CampoValorSagres(u"IRG_VALOR"_s, u"MBAVALOR"_s),
                                       texto(u"IRG_CONTA_DEBITO"_s, 12, NumeroContaSagres),
                                       texto(u"IRG_CHEQUE"_s, 15,
                                             [](const LinhaSagres &l) {
                                                 // The counterpart of IRG_DOC_AUTOM: exactly one of
                                                 // the two receives the document number, and the
                                                 // other stays empty.
                                                 return cheque(l) ? l.texto(u"MBANUMDOCUMENTO"_s) : QString();
                                             }),
                                       texto(u"IRG_DOC_AUTOM"_s, 15,
                                             [](const LinhaSagres &l) {
                                                 return cheque(l) ? QString() : l.texto(u"MBANUMDOCUMENTO"_s);
                                             }),
                                       codigo(u"IRG_BANCO"_s, u"AGEBANCO"_s, 3),
                                       texto(u"IRG_AGENCIA"_s, 6,
                                             [](const LinhaSagres &l) { return l.texto(u"AGENUMERO"_s) + l.texto(u"AGEDV"_s); }),
                                       texto(u"IRG_CANTA_CREDITO"_s, 12, [](const LinhaSagres &) { return QString(); }),
                                       CampoConstanteSagres(u"IRG_FONTERECURSO"_s, u"010101"_s),
                                       texto(u"IRG_TP_CONTA"_s, 1, [](const LinhaSagres &l) { return l.texto(u"CONSUBTIPO"_s); }),
                                       // Skipped movements count in the sequence too.
                                       codigo(u"SRR_SEQ_PAGAMENTO"_s, u"SEQUENCIA"_s, 7),
                                       CampoConstanteSagres(u"IRG_TCEII"_s, u"000000"_s),
                                   }),
        .recusa = RecusaSagres::AvisoOuErro,
        .textosRecusa = recusaRestos(u"RPGCOD"_s, u"RPGCOD"_s),
        .ordem = u"IRG_ANO, IRG_UORC, IRG_EMPENHO, IRG_PAGAMENTO, SRR_SEQ_PAGAMENTO"_s,
        // A movement whose account field begins with 9 is left out without a finding.
        .aceita = [](const LinhaSagres &l) {
            // Looks at the staged text, so the first character that counts is the one
            // NumeroContaSagres produced, not that of the stored CONNUMERO. The numbering was
            // already done in the SQL: if the second of three movements is left out, the lines
            // carry 1 and 3.
            return !l.estagiado(u"IRG_CONTA_DEBITO"_s).toString().startsWith(u'9');
        },
    });
    return tipo;
}

// The month is that of the payment's date, RPGDATA, and no date of the extra movement is
// consulted. A payment with three withholdings gives three lines with the same RPR_PAGAMENTO;
// RPR_ID, taken from MOECOD, separates them and closes the sort order.
const TipoSagres &TipoRetencaoRestosSagres()
{
    static const TipoSagres tipo = NoLugarSagres(
        {u"rppagret"_s, u"RetencaoRestos.txt"_s, u"28. RetencaoRestos"_s, u"28/52"_s, u"SGR_RP_RETENCAO"_s}, {
        // The extra-budget movements withheld on the month's payments.
        .fonte = fonteDoMes(u"X.MOECOD, X.MOEVALOR, G.RPGCOD, R.RPENUMERO, R.RPEEXERCICIO, R.RPEORGAO, R.RPEUNIDADE"_s,
                            DeRetencoes, u"G.RPGDATA"_s, u"X.MOECOD"_s),
        .parametros = ParametrosMesSagres,
        .contagem = contagemDoMes(DeRetencoes, u"G.RPGDATA"_s),
        .campos = MaisCamposSagres(identificacao(u"RPR_TCE"_s, u"RPR_ANO"_s, u"RPR_UORC"_s, u"RPR_EMPENHO"_s),
                                   {
                                       codigo(u"RPR_PAGAMENTO"_s, u"RPGCOD"_s, 7),
                                       CampoValorSagres(u"RPR_VALOR"_s, u"MOEVALOR"_s),
                                       CampoConstanteSagres(u"RPR_TP_RETENCAO"_s, u"05"_s),
                                       CampoConstanteSagres(u"RPR_TP_LANCAMENTO"_s, u"1"_s),
                                       CampoConstanteSagres(u"RPR_TCEII"_s, u"000000"_s),
                                       CampoChaveSagres(u"RPR_ID"_s, u"MOECOD"_s),
                                   }),
        .recusa = RecusaSagres::Silencio,
        .ordem = u"RPR_ANO, RPR_UORC, RPR_EMPENHO, RPR_PAGAMENTO, RPR_ID"_s,
    });
    return tipo;
}

// The reversal and the commitment share column names with the prefix RPE, so the reversal's code,
// date and amount get aliases, and the fields read DATAESTORNO and VALORESTORNO. The commitment's
// columns keep their names because `identificacao` reads them by name. RPE_ESTORNO carries the
// code of the reversed payment, so several reversals of one payment share it and are ordered by
// date, amount and history. The justification is cut to 150 but not cleaned.
const TipoSagres &TipoEstornoPagamentoRestosSagres()
{
    static const TipoSagres tipo = NoLugarSagres(
        {u"RpEst"_s, u"PagamentoRestoEstorno.txt"_s, u"35. PagamentoRestoEstorno"_s,
         u"35/52"_s, u"SGR_RP_PAG_ESTORNO"_s}, {
        // The reversal's own date and amount, never the commitment's.
        .fonte = fonteDoMes(u"E.RPECOD AS ESTORNO, E.RPERPPAGAMENTO, E.RPEDATA AS DATAESTORNO,"
                            " E.RPEVALOR AS VALORESTORNO, E.RPEJUSTIFICATIVA, G.RPGCOD, R.RPENUMERO, R.RPEEXERCICIO,"
                            " R.RPEORGAO, R.RPEUNIDADE"_s,
                            DeEstornos, u"E.RPEDATA"_s, u"E.RPECOD"_s),
        .parametros = ParametrosMesSagres,
        .contagem = contagemDoMes(DeEstornos, u"E.RPEDATA"_s),
        .campos = MaisCamposSagres(identificacao(u"RPE_TCE"_s, u"RPE_ANO"_s, u"RPE_UIRC"_s, u"RPE_CE_EMP"_s),
                                   {
                                       codigo(u"RPE_ESTORNO"_s, u"RPERPPAGAMENTO"_s, 7),
                                       data(u"RPE_DATA"_s, u"DATAESTORNO"_s),
                                       CampoValorSagres(u"RPE_VALOR"_s, u"VALORESTORNO"_s),
                                       texto(u"RPE_HISTORICO"_s, 150,
                                             [](const LinhaSagres &l) { return TextoSagres(l.texto(u"RPEJUSTIFICATIVA"_s), 150); }),
                                       CampoConstanteSagres(u"RPE_TCEII"_s, u"000000"_s),
                                   }),
        .recusa = RecusaSagres::AvisoOuErro,
        .textosRecusa = recusaRestos(u"RPGCOD"_s, u"RPGCOD"_s),
        .ordem = u"RPE_ANO, RPE_UIRC, RPE_CE_EMP, RPE_ESTORNO, RPE_DATA, RPE_VALOR, RPE_HISTORICO"_s,
    });
    return tipo;
}

}
