// The SIGER budget-execution files (BO01 to BO04) and the credit and budget
// files (CAM03, D002A, D002B, D006, D011) as writers of the SIGER frame. Each
// file's sums are grouped statements joined once to its list of rows or codes.
#include "EscritorSiger.h"

#include "platform/Text.h"

namespace courts {

using namespace Qt::StringLiterals;

namespace {

// Revenue code: 1 . 2 . 3 . 4 . 5-6 . 7 . 8 of the first eight characters.
QString CodigoReceita(const QString &natureza)
{
    // The widths add up to 8, matching the cut: 17180121 becomes 1.7.1.8.01.2.1. A longer
    // classification loses its tail here, so two codes that differ after the eighth character look
    // the same in the output.
    return PosicoesSiger(natureza.left(8), {1, 1, 1, 1, 2, 1, 1});
}

// Expense nature: 1 . 2 . 3-4 . 5-6 . 7-8.
QString NaturezaDespesa(const QString &natureza)
{
    // 33903000 becomes 3.3.90.30.00. Unlike the revenue code, the value is passed on uncut.
    return PosicoesSiger(natureza, {1, 1, 2, 2, 2});
}

// The unit filter's columns of an appropriation (D) and of a forecast row (O).
const QString OrgaoDotacao = u"D.DOTCODORGAO"_s, UnidadeDotacao = u"D.DOTCODUNIDADE"_s;
// The aliases D and O are fixed by these names: a section that uses them must call DOTACOES D or
// ORCAMENTORECEITA O in the part of its statement that holds {FILTRO}.
const QString OrgaoPrevisao = u"O.ORCORGAO"_s, UnidadePrevisao = u"O.ORCUNIDADE"_s;

// The appropriations with their budget unit and expense element (D002B), and
// their action too (D006, D011).
const QString DotacoesComUnidade = u"FROM DOTACOES D "
                                   "JOIN UNIDADEORCAMENTARIA U ON U.UNDUNIFICADO = D.DOTCODORGAO || D.DOTCODUNIDADE "
                                   "JOIN NATUREZADESPESA N ON N.NATCOD = D.DOTELEMENTO "_s;
// Joins on after DotacoesComUnidade, whose trailing blank separates the two. All these joins are
// inner, so an appropriation lacking its unit, expense element or action gives no line. The unit
// is matched on the joined codes: organ 01 and unit 02 look for UNDUNIFICADO 0102.
const QString ComAcao = u"JOIN PROJETOSATIVIDADES P ON P.PRJNUMIDENT = D.DOTNUMIDENT "_s;

// The action's columns (D006, D011), then `depois`.
std::vector<ColunaSiger> colunasDaAcao(std::vector<ColunaSiger> depois)
{
    // Left the column name in the SIGER table, right the field of the selection made by
    // fonteDaAcao. The left names must agree with LinhaDaAcao and with the sort list of D006 and
    // D011.
    std::vector<ColunaSiger> colunas{
        TextoSiger(u"UNIDADE"_s, u"UNDCODORGAOTCMPA"_s), TextoSiger(u"FUNCAO"_s, u"DOTCODFUNCAO"_s),
        TextoSiger(u"SUBFUNCAO"_s, u"DOTCODSUBFUNCAO"_s), TextoSiger(u"PROGRAMA"_s, u"DOTCODPROGRAMA"_s),
        TextoSiger(u"ACAO"_s, u"DOTNUMIDENT"_s),          TextoSiger(u"DESCRICAO"_s, u"PRJNOME"_s)};
    // The amounts go last, after the six shared columns.
    colunas.insert(colunas.end(), depois.begin(), depois.end());
    return colunas;
}

// The commitments' amounts less their annulments, by a column of the commitment.
std::vector<RamoSiger> empenhado(const QString &coluna)
{
    // Two branches of one sum: the commitments with their value and the annulments with a negative
    // one, so 1000 committed and 200 annulled come to 800. An annulment has no classification of
    // its own and takes the key from its commitment, hence the E. prefix in the second branch.
    // `coluna` must therefore be a bare column name of EMPENHO; BO02 passes the expense nature and
    // D011 the appropriation.
    return {{coluna, u"EMPVALOR"_s, u"FROM EMPENHO"_s},
            {u"E."_s + coluna, u"-X.EMAVALOR"_s, u"FROM EMPENHOANULACAO X JOIN EMPENHO E ON E.EMPCOD = X.EMAEMPENHO"_s}};
}

// The collections less their annulments, by a key made of the collection's
// classification ("%1" in chave).
std::vector<RamoSiger> arrecadado(const QString &chave)
{
    // `chave` is a pattern, so one caller can group by a cut code and another by the full one:
    // OitoPrimeiros gives SUBSTRING(REOCLASSIFICACAO FROM 1 FOR 8), and a plain "%1" gives the
    // column itself. The annulment branch puts the R. prefix inside the pattern, because its key
    // comes from the joined collection.
    return {{chave.arg(u"REOCLASSIFICACAO"_s), u"REOVALOR"_s, u"FROM RECEITA_ORC"_s},
            {chave.arg(u"R.REOCLASSIFICACAO"_s), u"-A.ROAVALOR"_s,
             u"FROM RECEITA_ORC_ANULACAO A JOIN RECEITA_ORC R ON R.REOCOD = A.ROARECEITAORC"_s}};
}

// The first eight characters of a classification column.
const QString OitoPrimeiros = u"SUBSTRING(%1 FROM 1 FOR 8)"_s;

// The bank movements of a subtype of the collections whose forecast row has
// an account row of the code (C.CODIGO).
const QString MovimentosDasContas =
    u"FROM MOV_BANCO M JOIN RECEITA_ORC R ON R.REOCOD = M.MBACODRECEITAORC "
    "JOIN (SELECT DISTINCT ORCORCAMENTORECEITA, SUBSTRING(ORCCLASSIFICACAO FROM 1 FOR 8) "
    "AS CODIGO FROM ORCAMENTORECEITACONTA) C ON C.ORCORCAMENTORECEITA = R.REOORCAMENTORECEITA "
    "WHERE M.MBASUBTIPOLANC = "_s;

// The additional credits' details of an appropriation (D) by type.
const QString CreditoDaDotacao = u"FROM CREDITOADICIONALDETALHE C JOIN DOTACOES D ON D.DOTREDUZIDO = C.CADDOTACAO "
                                 "WHERE C.CADTIPO = "_s;
// The additional credits' details (T) of a decree (C) by type.
const QString CreditoDoDecreto = u"FROM CREDITOADICIONALDETALHE T JOIN CREDITOADICIONAL C "
                                 "ON C.CRACOD = T.CADCREDITOADICIONAL WHERE T.CADTIPO = "_s;

// The remains-to-pay writers, their names, table and file given: type 2
// unprocessed (BO03, with its liquidated amount), type 1 processed (BO04).
// Every sum adds the commitment's value per balance row of the type (and per
// annulment, liquidation or payment row).
EscritorSiger restos(int tipo, EscritorSiger e)
{
    // Type 2 is the one with a LIQUIDADO column. BO04 reads that column back from BO03's table, so
    // it cannot be dropped here without breaking BO04.
    const bool comLiquidado = tipo == 2;
    // Shared by the code list and all the sums, so both look at the same balance rows. It ends in
    // a blank because callers append JOIN or WHERE directly.
    const QString saldo = u"FROM RPEMPENHO R JOIN RPEMPENHOSALDO S ON S.RPSRPEMPENHO = R.RPECOD "_s;
    // `condicao` follows the type test and must begin with a blank and AND.
    const auto porSaldo = [&](const QString &condicao) {
        return RamoSiger{u"R.RPENATUREZA"_s, u"R.RPEVALOR"_s, saldo + u"WHERE S.RPSTIPO = :TIPO"_s + condicao};
    };
    // The movement table multiplies rows and supplies no amount: a commitment of 1000 with one
    // balance row and two rows in the movement table adds 1000 twice. A commitment without a
    // movement drops out of the sum through the inner join.
    const auto porMovimento = [&](const QString &tabela, const QString &coluna) {
        return RamoSiger{u"R.RPENATUREZA"_s, u"R.RPEVALOR"_s,
                         saldo + u"JOIN "_s + tabela + u" M ON M."_s + coluna + u" = R.RPECOD WHERE S.RPSTIPO = :TIPO"_s};
    };
    // ANTERIOR is the year before the one being reported. For 2017 it is 2016: a commitment of
    // 2015 falls in INS_E_ANT, one of 2016 in INS_E_ATUAL, and one of 2017 in neither. The two
    // conditions do not overlap, so no commitment is counted in both.
    std::vector<SomaSiger> somas{{u"INS_E_ANT"_s, {porSaldo(u" AND R.RPEEXERCICIO < :ANTERIOR"_s)}},
                                 {u"INS_E_ATUAL"_s, {porSaldo(u" AND R.RPEEXERCICIO = :ANTERIOR"_s)}},
                                 {u"CANCELADO"_s, {porMovimento(u"RPEMPENHOANULACAO"_s, u"RPARPEMPENHO"_s)}},
                                 {u"PAGO"_s, {porMovimento(u"RPPAGAMENTO"_s, u"RPGRPEMPENHO"_s)}}};
    // Must come before the statement below is assembled, since SomasSiger turns the list into text
    // at that point. The name given here is the field that the LIQUIDADO column reads later.
    if (comLiquidado)
        somas.push_back({u"LIQUIDADO"_s, {porMovimento(u"RPLIQUIDACAO"_s, u"RPLRPEMPENHO"_s)}});
    // L lists the natures, with their name and first commitment, and G holds the sums per nature.
    // {FILTRO} stands in L alone, so a unit filter chooses which natures appear while the branches
    // of the sums name no unit. The lines are read in the order of each nature's first commitment,
    // not of the code.
    SecaoSiger s{
        .estagio = u"Restos a Pagar"_s,
        .fonte = u"SELECT L.RPENATUREZA, L.NATNOME, G.* FROM (SELECT R.RPENATUREZA, MAX(N.NATNOME) AS NATNOME, "
                 "MIN(R.RPECOD) AS PRIMEIRO "_s
                 + saldo
                 + u"JOIN NATUREZADESPESA N ON N.NATCOD = R.RPENATUREZA WHERE S.RPSTIPO = :TIPO{FILTRO} "
                   "GROUP BY R.RPENATUREZA) L JOIN ("_s
                 + SomasSiger(u"RPENATUREZA"_s, u"FROM RPEMPENHO"_s, somas)
                 + u") G ON G.CHAVE = L.RPENATUREZA ORDER BY L.PRIMEIRO"_s,
        .orgao = u"R.RPEORGAOATUAL"_s, .unidade = u"R.RPEUNIDADEATUAL"_s,
        .parametros = [tipo](const ContextoSiger &ctx) {
            // `tipo` is captured by value because the writer is kept in a static and this function
            // outlives the call to restos. The year comes from the context at each run, so it is
            // not frozen with the writer.
            return platform::Params{{u"TIPO"_s, tipo}, {u"ANTERIOR"_s, ctx.Exercicio - 1}};
        },
        .colunas = {FormaSiger(u"COD_NAT_DESP"_s, u"RPENATUREZA"_s, NaturezaDespesa),
                    TextoSiger(u"DESCRICAO"_s, u"NATNOME"_s), ValorSiger(u"INS_E_ANT"_s, u"INS_E_ANT"_s),
                    ValorSiger(u"INS_E_ATUAL"_s, u"INS_E_ATUAL"_s), ValorSiger(u"CANCELADO"_s, u"CANCELADO"_s)},
        .item = u"RPENATUREZA"_s};
    // From here on the caller's structure is completed. Order, line and sections are set for both
    // types; button, texts, table, file and BO04's extra part stay as the caller gave them.
    e.ordem = u"COD_NAT_DESP"_s;
    // The line names columns of the section, and its order is independent of theirs: CANCELADO is
    // the fifth column but closes the line, after PAGO.
    e.linha = {u"COD_NAT_DESP"_s, u"DESCRICAO"_s, u"INS_E_ANT"_s, u"INS_E_ATUAL"_s};
    // Column and line entry are added together; a name in the line without its column would have
    // nothing to refer to.
    if (comLiquidado) {
        s.colunas.push_back(ValorSiger(u"LIQUIDADO"_s, u"LIQUIDADO"_s));
        e.linha << u"LIQUIDADO"_s;
    }
    s.colunas.push_back(ValorSiger(u"PAGO"_s, u"PAGO"_s));
    e.linha << u"PAGO"_s << u"CANCELADO"_s;
    // The section is copied here, so any column added to `s` after this point would be lost.
    e.secoes = {s};
    return e;
}

// The action's selection of the appropriations (D006, D011): its columns, then `depois`.
QString fonteDaAcao(const QString &colunas, const QString &depois)
{
    // The pieces are joined without separators: `colunas` must end in a blank, since FROM follows
    // it at once. `depois` comes after the last join, so it may open with a JOIN, as in D011, or
    // with WHERE, as in D006.
    return u"SELECT U.UNDCODORGAOTCMPA, D.DOTCODFUNCAO, D.DOTCODSUBFUNCAO, D.DOTCODPROGRAMA, D.DOTNUMIDENT, "
           "P.PRJNOME, "_s
           + colunas + DotacoesComUnidade + ComAcao + depois;
}

// D006 and D011 append their amounts with +, which makes a new list and leaves this one unchanged.
const QStringList LinhaDaAcao = {u"UNIDADE"_s, u"FUNCAO"_s, u"SUBFUNCAO"_s, u"PROGRAMA"_s, u"ACAO"_s, u"DESCRICAO"_s};

}

// The name of the first row comes out of the grouping by a text MIN: the row code is padded to 12
// digits and put before the name, so 000000000007Impostos sorts ahead of 000000000012Taxas and the
// text from position 13 is Impostos. Without the padding 12 would sort before 7. G is joined by
// the same eight characters, and that join is inner, so the key list given to SomasSiger is cut
// from the same column of the same table as L. DISTINCT in the account subquery keeps two account
// rows with one code from counting a movement twice.
const EscritorSiger &EscritorBO01()
{
    // One line per code, with the name of its first forecast row. A
    // deduction code ("9...") takes the bank movements of subtype X less
    // those of subtype E of the collections whose forecast row has an
    // account row of the code, each movement once per code.
    static const EscritorSiger e{
        .botao = u"BO01"_s, .escrita = u"Gerando BO01_BalanOrca_Quad_Pric_ReceiOrcam.CSV"_s, .tabela = u"MA_BO01_REC"_s,
        .secoes = {{
            .estagio = u"Previsão da Receita"_s,
            .fonte = u"SELECT L.CODIGO, L.ORCNOME, G.PREVISAO, G.ARRECADADO, G.DEDUCAO "
                     "FROM (SELECT SUBSTRING(O.ORCNATUREZARECEITA FROM 1 FOR 8) AS CODIGO, "
                     "SUBSTRING(MIN(LPAD(CAST(O.ORCCOD AS VARCHAR(12)), 12, '0') || COALESCE(O.ORCNOME, '')) FROM 13) "
                     "AS ORCNOME, MIN(O.ORCCOD) AS PRIMEIRO FROM ORCAMENTORECEITA O WHERE 1 = 1{FILTRO} "
                     "GROUP BY SUBSTRING(O.ORCNATUREZARECEITA FROM 1 FOR 8)) L JOIN ("_s
                     + SomasSiger(OitoPrimeiros.arg(u"ORCNATUREZARECEITA"_s), u"FROM ORCAMENTORECEITA"_s,
                                  {{u"PREVISAO"_s, {{OitoPrimeiros.arg(u"ORCNATUREZARECEITA"_s), u"ORCPREVISAO"_s,
                                                     u"FROM ORCAMENTORECEITA"_s}}},
                                   {u"ARRECADADO"_s, arrecadado(OitoPrimeiros)},
                                   {u"DEDUCAO"_s, {{u"C.CODIGO"_s, u"M.MBAVALOR"_s, MovimentosDasContas + u"'X'"_s},
                                                   {u"C.CODIGO"_s, u"-M.MBAVALOR"_s, MovimentosDasContas + u"'E'"_s}}}})
                     + u") G ON G.CHAVE = L.CODIGO ORDER BY L.PRIMEIRO"_s,
            .orgao = OrgaoPrevisao, .unidade = UnidadePrevisao,
            .colunas = {FormaSiger(u"CODREC"_s, u"CODIGO"_s, CodigoReceita), TextoSiger(u"DESCREC"_s, u"ORCNOME"_s),
                        ValorSiger(u"PREV_INICIAL"_s, u"PREVISAO"_s), ValorSiger(u"PREV_ATU"_s, u"PREVISAO"_s),
                        {u"REALIZADA"_s, TipoColunaSiger::Valor,
                         [](const platform::Query &f, const ContextoSiger &, int) {
                             // Both sums come with each row and the first digit picks one: code
                             // 91110000 with ARRECADADO 50 and DEDUCAO 300 shows 300, while
                             // 11110000 with the same amounts shows 50.
                             const bool deducao = f.text(u"CODIGO"_s).startsWith(u'9');
                             return QVariant::fromValue(f.money(deducao ? u"DEDUCAO"_s : u"ARRECADADO"_s));
                         }}},
            .item = u"CODREC"_s}},
        .ordem = u"CODREC"_s, .linha = {u"CODREC"_s, u"DESCREC"_s, u"PREV_INICIAL"_s, u"PREV_ATU"_s, u"REALIZADA"_s},
        .arquivo = u"BO01_BalanOrca_Quad_Pric_ReceiOrcam.CSV"_s};
    // The writer is a local static, built on the first call and shared by later ones, so callers
    // may keep the reference. Being const, it can hold nothing that belongs to a single run.
    return e;
}

// The current appropriation is the initial one plus credits of type S less those of type A: 1000,
// 300 and 100 give 1200. The other sums take their key from the commitment's nature, reached
// through one more join from a liquidation or payment and two from an annulment or reversal. They
// meet L on the appropriation's element, so an amount committed under a nature that no listed
// appropriation has shows on no line. As in BO01, the unit filter works on L and not inside the
// sums.
const EscritorSiger &EscritorBO02()
{
    // Liquidated and paid less their annulments and reversals, each at its own amount.
    static const EscritorSiger e{
        .botao = u"BO02"_s, .escrita = u"Gerando BO02_Balan_Orc_Quad_Princ_Desp_Orc"_s, .tabela = u"MA_BO02_DESP"_s,
        .secoes = {{
            .fonte = u"SELECT L.DOTELEMENTO, L.NATNOME, G.* FROM (SELECT D.DOTELEMENTO, MAX(N.NATNOME) AS NATNOME, "
                     "MIN(D.DOTREDUZIDO) AS PRIMEIRO FROM DOTACOES D JOIN NATUREZADESPESA N ON N.NATCOD = D.DOTELEMENTO "
                     "WHERE 1 = 1{FILTRO} GROUP BY D.DOTELEMENTO) L JOIN ("_s
                     + SomasSiger(u"DOTELEMENTO"_s, u"FROM DOTACOES"_s,
                                  {{u"DOT_INICIAL"_s, {{u"DOTELEMENTO"_s, u"DOTVALOR"_s, u"FROM DOTACOES"_s}}},
                                   {u"DOT_ATUAL"_s, {{u"DOTELEMENTO"_s, u"DOTVALOR"_s, u"FROM DOTACOES"_s},
                                                     {u"D.DOTELEMENTO"_s, u"C.CADVALOR"_s, CreditoDaDotacao + u"'S'"_s},
                                                     {u"D.DOTELEMENTO"_s, u"-C.CADVALOR"_s, CreditoDaDotacao + u"'A'"_s}}},
                                   {u"EMPENHADO"_s, empenhado(u"EMPNATUREZA"_s)},
                                   {u"LIQUIDADO"_s,
                                    {{u"E.EMPNATUREZA"_s, u"Q.LIQVALOR"_s,
                                      u"FROM LIQUIDACAO Q JOIN EMPENHO E ON E.EMPCOD = Q.LIQEMPENHO"_s},
                                     {u"E.EMPNATUREZA"_s, u"-X.LQAVALOR"_s,
                                      u"FROM LIQUIDACAOANULACAO X JOIN LIQUIDACAO Q ON Q.LIQCOD = X.LQALIQUIDACAO "
                                      "JOIN EMPENHO E ON E.EMPCOD = Q.LIQEMPENHO"_s}}},
                                   {u"PAGO"_s,
                                    {{u"E.EMPNATUREZA"_s, u"G.PAGVALOR"_s,
                                      u"FROM PAGAMENTO G JOIN EMPENHO E ON E.EMPCOD = G.PAGEMPENHO"_s},
                                     {u"E.EMPNATUREZA"_s, u"-X.PAEVALOR"_s,
                                      u"FROM PAGAMENTOESTORNO X JOIN PAGAMENTO G ON G.PAGCOD = X.PAEPAGAMENTO "
                                      "JOIN EMPENHO E ON E.EMPCOD = G.PAGEMPENHO"_s}}}})
                     + u") G ON G.CHAVE = L.DOTELEMENTO ORDER BY L.PRIMEIRO"_s,
            .orgao = OrgaoDotacao, .unidade = UnidadeDotacao,
            .colunas = {FormaSiger(u"COD_NAT_DESP"_s, u"DOTELEMENTO"_s, NaturezaDespesa),
                        TextoSiger(u"DESCRICAO"_s, u"NATNOME"_s), ValorSiger(u"DOT_INICIAL"_s, u"DOT_INICIAL"_s),
                        ValorSiger(u"DOT_ATUAL"_s, u"DOT_ATUAL"_s), ValorSiger(u"EMPENHADO"_s, u"EMPENHADO"_s),
                        ValorSiger(u"LIQUIDADO"_s, u"LIQUIDADO"_s), ValorSiger(u"PAGO"_s, u"PAGO"_s)},
            .item = u"DOTELEMENTO"_s}},
        .ordem = u"COD_NAT_DESP"_s,
        .linha = {u"COD_NAT_DESP"_s, u"DESCRICAO"_s, u"DOT_INICIAL"_s, u"DOT_ATUAL"_s, u"EMPENHADO"_s, u"LIQUIDADO"_s,
                  u"PAGO"_s},
        .arquivo = u"BO02_Balan_Orc_Quad_Princ_Desp_Orc.CSV"_s};
    return e;
}

// The table filled here is read again by BO04, so its name and the columns COD_NAT_DESP and
// LIQUIDADO are shared between the two writers.
const EscritorSiger &EscritorBO03()
{
    static const EscritorSiger e =
        restos(2, {.botao = u"Button2"_s, .escrita = u"Gerando BO03_Quadro_exec_RP_nao_process"_s,
                   .tabela = u"MA_BO03_RP"_s, .arquivo = u"BO03_Quadro_exec_RP_nao_process.csv"_s});
    return e;
}

// `partes` names the other table, the condition on its rows and their order. It depends on BO03
// having filled MA_BO03_RP beforehand; a nature whose LIQUIDADO is 0 there is not taken.
const EscritorSiger &EscritorBO04()
{
    // Then the unprocessed codes of this run that have a liquidated amount.
    static const EscritorSiger e =
        restos(1, {.botao = u"Bo"_s, .escrita = u"Gerando BO04_Quadro_exec_RP_process"_s, .tabela = u"MA_BO04_RPP"_s,
                   .partes = {{u"MA_BO03_RP"_s, u"LIQUIDADO > 0"_s, u"COD_NAT_DESP"_s}},
                   .arquivo = u"BO04_Quadro_exec_RP_Proc_NProc_Liq.CSV"_s});
    return e;
}

// One line per credit detail, not per decree: a decree with three details gives three lines with
// the same number and date. Details of type A are left out, and so are those with a null type,
// because the <> test is not true for them. The unit filter acts on the appropriation that
// received the credit. DOTELEMENTO is selected for `item` and is not a column of the file.
const EscritorSiger &EscritorCAM03()
{
    // Ordered by the decree date itself, not its day-first text.
    static const EscritorSiger e{
        .botao = u"cam03"_s, .escrita = u"Gerando CAM03_Demo_03_CredAdicional_Exercio"_s, .tabela = u"MA_CAM03"_s,
        .secoes = {{.estagio = u"Abertura de Crédito"_s,
                    .fonte = u"SELECT C.CRANUMERODECRETO, C.CRADATADECRETO, T.CADVALOR, D.DOTVALOR, D.DOTELEMENTO "
                             "FROM CREDITOADICIONAL C JOIN CREDITOADICIONALDETALHE T ON T.CADCREDITOADICIONAL = C.CRACOD "
                             "JOIN DOTACOES D ON D.DOTREDUZIDO = T.CADDOTACAO WHERE T.CADTIPO <> 'A'{FILTRO} "
                             "ORDER BY T.CADCOD"_s,
                    .orgao = OrgaoDotacao, .unidade = UnidadeDotacao,
                    .colunas = {FixoSiger(u"TIPO_ATO"_s, u"Decreto"_s),
                                FormaSiger(u"NUMERO_ATO"_s, u"CRANUMERODECRETO"_s,
                                           [](const QString &n) { return AlinhaTexto(10, u"0"_s, n, u"I"_s); }),
                                {u"DATA_ATO"_s, TipoColunaSiger::Texto,
                                 [](const platform::Query &f, const ContextoSiger &, int) {
                                     // A decree without a date gives an empty text here and the
                                     // line is still written.
                                     const QVariant d = f.value(u"CRADATADECRETO"_s);
                                     return QVariant(d.isNull() ? QString() : d.toDate().toString(u"dd/MM/yyyy"_s));
                                 }},
                                FixoSiger(u"TIPO_CREDITO"_s, u"Credito suplementar"_s),
                                ValorSiger(u"VALOR"_s, u"CADVALOR"_s), ValorSiger(u"DOT_INICIAL"_s, u"DOTVALOR"_s),
                                {u"DATA_DECRETO"_s, TipoColunaSiger::Texto,
                                 [](const platform::Query &f, const ContextoSiger &, int) {
                                     // This second date column exists for the order and is absent
                                     // from `linha`. As day-first text 01/12/2017 would sort
                                     // before 02/01/2017; the unformatted value puts January
                                     // first.
                                     return f.value(u"CRADATADECRETO"_s);
                                 }}},
                    .item = u"DOTELEMENTO"_s}},
        .ordem = u"DATA_DECRETO"_s,
        .linha = {u"TIPO_ATO"_s, u"NUMERO_ATO"_s, u"DATA_ATO"_s, u"TIPO_CREDITO"_s, u"VALOR"_s, u"DOT_INICIAL"_s},
        .arquivo = u"CAM03_Demo_03_CredAdicional_Exercio.CSV"_s};
    return e;
}

// PREVISAO here is what was collected less its annulments, 500 and 40 giving 460, and the forecast
// amount of the row is not read. The "%1" pattern leaves the key uncut, unlike in BO01, and G must
// be joined on that same full classification. Formatting cuts to eight characters, so separate
// rows can show the same NATUREZA.
const EscritorSiger &EscritorD002A()
{
    // Collections of the whole entity under the row's full classification.
    static const EscritorSiger e{
        .botao = u"DO02A"_s, .escrita = u"Gerando D002A_Receita_Segu_Categ_Economica"_s, .tabela = u"MA_D002A"_s,
        .secoes = {{.estagio = u"Receita_Segu_Categ_Economica"_s,
                    .fonte = u"SELECT O.ORCNATUREZARECEITA, O.ORCNOME, G.PREVISAO FROM ORCAMENTORECEITA O JOIN ("_s
                             + SomasSiger(u"ORCNATUREZARECEITA"_s, u"FROM ORCAMENTORECEITA"_s,
                                          {{u"PREVISAO"_s, arrecadado(u"%1"_s)}})
                             + u") G ON G.CHAVE = O.ORCNATUREZARECEITA WHERE 1 = 1{FILTRO} ORDER BY O.ORCCOD"_s,
                    .orgao = OrgaoPrevisao, .unidade = UnidadePrevisao,
                    .colunas = {FormaSiger(u"NATUREZA"_s, u"ORCNATUREZARECEITA"_s, CodigoReceita),
                                TextoSiger(u"DESCRICAO"_s, u"ORCNOME"_s), ValorSiger(u"PREVISAO"_s, u"PREVISAO"_s)},
                    .item = u"NATUREZA"_s}},
        .ordem = u"NATUREZA"_s, .linha = {u"NATUREZA"_s, u"DESCRICAO"_s, u"PREVISAO"_s},
        .arquivo = u"D002A_Receita_Segu_Categ_Economica.CSV"_s};
    return e;
}

// A plain listing with no sums: each appropriation gives its own line, even when two share unit
// and nature. The unit shown is UNDCODORGAOTCMPA of the joined unit, while the filter tests the
// appropriation's own organ and unit codes. UNNIDADE is written the same way in the columns and in
// the line, and the two must change together.
const EscritorSiger &EscritorD002B()
{
    static const EscritorSiger e{
        .botao = u"D002B"_s, .escrita = u"Gerando D002B_Desp_Segu_Categ_Economica"_s, .tabela = u"MA_D002B"_s,
        .secoes = {{.fonte = u"SELECT U.UNDCODORGAOTCMPA, D.DOTELEMENTO, N.NATNOME, D.DOTVALOR "_s + DotacoesComUnidade
                             + u"WHERE 1 = 1{FILTRO} ORDER BY D.DOTREDUZIDO"_s,
                    .orgao = OrgaoDotacao, .unidade = UnidadeDotacao,
                    .colunas = {TextoSiger(u"UNNIDADE"_s, u"UNDCODORGAOTCMPA"_s),
                                FormaSiger(u"NATUREZA"_s, u"DOTELEMENTO"_s, NaturezaDespesa),
                                TextoSiger(u"DESCRICAO"_s, u"NATNOME"_s), ValorSiger(u"PREVISAO"_s, u"DOTVALOR"_s)},
                    .item = u"NATUREZA"_s}},
        .ordem = u"NATUREZA"_s, .linha = {u"UNNIDADE"_s, u"NATUREZA"_s, u"DESCRICAO"_s, u"PREVISAO"_s},
        .arquivo = u"D002B_Desp_Segu_Categ_Economica.CSV"_s};
    return e;
}

// One line per appropriation, with its initial value. DOTELEMENTO reaches no column, but `item`
// reads it from the row, so it has to stay in the selection.
const EscritorSiger &EscritorD006()
{
    static const EscritorSiger e{
        .botao = u"d006"_s, .escrita = u"D006_Arq_Unico_Anex_6_7_8_9_Lei4320"_s, .tabela = u"MA_D006"_s,
        .secoes = {{.fonte = fonteDaAcao(u"D.DOTVALOR, D.DOTELEMENTO "_s,
                                         u"WHERE 1 = 1{FILTRO} ORDER BY D.DOTREDUZIDO"_s),
                    .orgao = OrgaoDotacao, .unidade = UnidadeDotacao,
                    .colunas = colunasDaAcao({ValorSiger(u"VALOR"_s, u"DOTVALOR"_s)}),
                    .item = u"DOTELEMENTO"_s}},
        .ordem = u"UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO"_s, .linha = LinhaDaAcao + QStringList{u"VALOR"_s},
        .arquivo = u"D006_Arq_Unico_Anex_6_7_8_9_Lei4320.CSV"_s};
    return e;
}

// The sums are keyed by the appropriation's own code, so G adds to each line what belongs to that
// appropriation alone. With a value of 1000, type S credits of 300, commitments of 800 and
// annulments of 50, VL_ORC_SUP is 1300 and VL_REALIZADO is 750. Types E and X are added together
// in VL_ESP_EXTRA; these letters are credit types, unrelated to the bank subtypes X and E of BO01.
// DOTVALOR needs its COALESCE because a null would make the whole addition null. CreditoDoDecreto
// counts a detail only if its decree row exists.
const EscritorSiger &EscritorD011()
{
    static const EscritorSiger e{
        .botao = u"d011"_s, .escrita = u"D011_Comp_Desp_Autoriz_com_Realiz"_s, .tabela = u"MA_D011"_s,
        .secoes = {{.fonte = fonteDaAcao(u"D.DOTELEMENTO, COALESCE(D.DOTVALOR, 0) + G.SUPLEMENTAR AS VL_ORC_SUP, "
                                         "G.ESPECIAL AS VL_ESP_EXTRA, G.REALIZADO AS VL_REALIZADO "_s,
                                         u"JOIN ("_s
                                             + SomasSiger(u"DOTREDUZIDO"_s, u"FROM DOTACOES"_s,
                                                          {{u"SUPLEMENTAR"_s, {{u"T.CADDOTACAO"_s, u"T.CADVALOR"_s,
                                                                                CreditoDoDecreto + u"'S'"_s}}},
                                                           {u"ESPECIAL"_s, {{u"T.CADDOTACAO"_s, u"T.CADVALOR"_s,
                                                                             CreditoDoDecreto + u"'E'"_s},
                                                                            {u"T.CADDOTACAO"_s, u"T.CADVALOR"_s,
                                                                             CreditoDoDecreto + u"'X'"_s}}},
                                                           {u"REALIZADO"_s, empenhado(u"EMPDOTACAO"_s)}})
                                             + u") G ON G.CHAVE = D.DOTREDUZIDO WHERE 1 = 1{FILTRO} "
                                               "ORDER BY D.DOTREDUZIDO"_s),
                    .orgao = OrgaoDotacao, .unidade = UnidadeDotacao,
                    .colunas = colunasDaAcao({ValorSiger(u"VL_ORC_SUP"_s, u"VL_ORC_SUP"_s),
                                            ValorSiger(u"VL_ESP_EXTRA"_s, u"VL_ESP_EXTRA"_s),
                                            ValorSiger(u"VL_REALIZADO"_s, u"VL_REALIZADO"_s)}),
                    .item = u"DOTELEMENTO"_s}},
        .ordem = u"UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO"_s,
        .linha = LinhaDaAcao + QStringList{u"VL_ORC_SUP"_s, u"VL_ESP_EXTRA"_s, u"VL_REALIZADO"_s},
        .arquivo = u"D011_Comp_Desp_Autoriz_com_Realiz.CSV"_s};
    return e;
}

}
