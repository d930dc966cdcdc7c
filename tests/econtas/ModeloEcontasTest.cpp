// The e-Contas line composer against lines written by hand from the record
// layouts: each expected line is blanks with the fields placed at their
// positions (counted from 1) and "*" in position 1200.
#include "econtas/ModeloEcontas.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Blanks come first and the fields overwrite them, so a position missing from the map is asserted
// to be blank, not ignored. Each replace swaps a text for as many characters as it has, which
// keeps the length at 1200 provided the field ends by position 1200; a longer one would lengthen
// the line and fail the comparison. A null text changes nothing. The map runs in position order,
// so where two fields overlap the one starting later wins.
QString linhaEsperada(const std::map<int, QString> &campos)
{
    QString linha(1199, QLatin1Char(' '));
    // The closing mark is in place before the loop. The column lists further down carry FINAL at
    // position 1200 as well, and for them the loop just writes the same "*" over this one.
    linha += QLatin1Char('*');
    for (const auto &[posicao, texto] : campos)
        linha.replace(posicao - 1, texto.size(), texto);
    return linha;
}

// Spells out an expected field of blanks by its width. linhaEsperada would give the same line
// without the entry; naming it shows that the blanks are the result under test.
QString brancos(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The row staged for the record 100 tests; the arguments are the columns whose treatment differs
// between cases. The stored numbers, 7 in SEQUENCIAL and 99 in SEQ_CONTABIL, differ from the
// counters the tests pass, so a line shows which source was used. BRANCO2 carries the label that
// closes the line, and REG000 supplies the "106" that some closings put before it. Dates and
// amounts such as DATA_LEI or ICMS_RETIDO are left out on purpose: what the line shows there comes
// from the composer.
RegistroEcontas linha100(const QString &conta, const QString &fonte, const QString &classe, const QString &rotulo)
{
    return {{QStringLiteral("TIPOREGISTRO"), QStringLiteral("100")},
            {QStringLiteral("SEQUENCIAL"), QStringLiteral("0000000007")},
            {QStringLiteral("BRANCO1"), QStringLiteral(" ")},
            {QStringLiteral("ESFERA_PODER"), QStringLiteral("1")},
            {QStringLiteral("ORGAO_UNIDADE_GESTORA"), QStringLiteral("0000102030")},
            {QStringLiteral("SEQ_CONTABIL"), QStringLiteral("0000000099")},
            {QStringLiteral("DATA_LANCAMENTO"), QStringLiteral("15062021")},
            {QStringLiteral("COD_EVENTO"), QStringLiteral("1201")},
            {QStringLiteral("COD_CONTA"), conta},
            {QStringLiteral("OPERACAO_CONTABIL"), QStringLiteral("D")},
            {QStringLiteral("COD_HISTORICO_PADRAO"), QStringLiteral("12011")},
            {QStringLiteral("COMPLEMENTO_HIS_PADRAO"), QStringLiteral("Empenho 12 - material")},
            {QStringLiteral("VALOR"), QStringLiteral("000000000123456")},
            {QStringLiteral("COD_FUNCAO"), QStringLiteral("04")},
            {QStringLiteral("DESC_PROGRAMA"), QStringLiteral("Gestão")},
            {QStringLiteral("COD_FONTE_RECURSO"), fonte},
            {QStringLiteral("TIPO_ALTERACAO_ORCAMENTARIA"), QStringLiteral("01")},
            {QStringLiteral("NUMERO_SELO"), QStringLiteral("0000000555")},
            {QStringLiteral("CPF_CONTADOR"), QStringLiteral("12345678909")},
            {QStringLiteral("CLASS_REC_DESP"), classe},
            {QStringLiteral("COD_LICITACAO"), QStringLiteral("PE-12/2021")},
            {QStringLiteral("BRANCO2"), rotulo},
            {QStringLiteral("FINAL"), QStringLiteral("*")},
            {QStringLiteral("REG000"), QStringLiteral("106")}};
}

// The positions of a record 100 that do not change with the case below.
std::map<int, QString> fixos100(int sequencia, int lancamento)
{
    // Both counters are written ten wide, in base 10, filled with "0": 9 becomes 0000000009. The
    // zeros further down belong to columns linha100 does not set, so they check that this layout
    // turns an absent date or amount into zeros. Positions 48, 606, 1058 and 1136 are missing here
    // because the caller fills them in; one that is forgotten is compared as blanks.
    return {{1, QStringLiteral("100")},
            {4, QStringLiteral("%1").arg(sequencia, 10, 10, QLatin1Char('0'))},
            {15, QStringLiteral("1")},
            {16, QStringLiteral("0000102030")},
            {26, QStringLiteral("%1").arg(lancamento, 10, 10, QLatin1Char('0'))},
            {36, QStringLiteral("15062021")},
            {44, QStringLiteral("1201")},
            {59, QStringLiteral("D")},
            {60, QStringLiteral("12011")},
            {65, QStringLiteral("Empenho 12 - material")},
            {365, QStringLiteral("000000000123456")},
            {393, QStringLiteral("04")},
            // The blank numeric fields of the row: dates, amounts.
            {402, QStringLiteral("Gestão")},
            {616, QStringLiteral("01")},
            {628, QStringLiteral("00000000")},               // DATA_LEI
            {646, QStringLiteral("00000000")},               // DATA_DECRETO_PORTARIA
            {744, QStringLiteral("00000000")},               // DATA_LICITACAO
            {854, QStringLiteral("00000000")},               // DATA_PUBLICACAO
            {862, QStringLiteral("000000000000000")},        // VALOR_ADJUDICADO
            {895, QStringLiteral("00000000")},               // DATA_NOTA
            {903, QStringLiteral("000000000000000")},        // ICMS_DESTACADO
            {918, QStringLiteral("000000000000000")},        // ICMS_RETIDO
            {939, QStringLiteral("0000000555")},
            {959, QStringLiteral("000000000000000")},               // ISS_DESTACADO
            {974, QStringLiteral("000000000000000")},               // INSS_DESTACADO
            {989, QStringLiteral("00000000")},                      // VALIDADE_NOTA
            {1047, QStringLiteral("12345678909")},
            {1068, QStringLiteral("PE-12/2021")}};
}

}

// Widths are read from the table definitions, so a column widened or narrowed there moves the
// fields after it in the line. The sums catch such a change for a whole record, and the single
// lookups pin columns whose width, type or flag other tests and queries lean on.
TEST(ModeloEcontas, TabelasDoScriptTemAsLargurasDoArquivo)
{
    // Every field of a line is its column's width: the records' widths add up
    // to the line.
    const auto soma = [](const QString &tabela, const QStringList &semLinha) {
        // Adds up the table's column widths, leaving out the columns named in semLinha: those are
        // stored with the row but take no place in the line, as REG000 does in the detail records.
        int total = 0;
        for (const ColunaEcontas &c : TabelaEcontasDe(tabela).colunas)
            if (!semLinha.contains(c.nome))
                total += c.largura;
        return total;
    };
    EXPECT_EQ(soma(QStringLiteral("REG000"), {}), 1200);
    // The columns of REG080 cover only 1000 positions, yet Saldo080Numerado expects a line of
    // 1200. The other 200 therefore have to come from the line's profile, and widening a column of
    // the table to reach 1200 would break this sum.
    EXPECT_EQ(soma(QStringLiteral("REG080"), {QStringLiteral("REG000")}), 1000);
    EXPECT_EQ(soma(QStringLiteral("REG999"), {QStringLiteral("REG000")}), 1200);
    EXPECT_EQ(soma(QStringLiteral("REG010"), {QStringLiteral("REG000")}), 1200);
    EXPECT_EQ(soma(QStringLiteral("REG020"), {QStringLiteral("REG000")}), 1200);
    const TabelaEcontas &reg100 = TabelaEcontasDe(QStringLiteral("REG100"));
    // 48 is what places the label in the older layout that carries both fields: COD_LICITACAO
    // starts at 1068, so the label starts at 1068 + 48 = 1116.
    EXPECT_EQ(reg100.coluna(QStringLiteral("COD_LICITACAO"))->largura, 48);
    EXPECT_EQ(reg100.coluna(QStringLiteral("REG090"))->tipo, QStringLiteral("VARCHAR"));
    EXPECT_EQ(reg100.coluna(QStringLiteral("REG090"))->largura, 12);
    EXPECT_EQ(reg100.coluna(QStringLiteral("UG"))->tipo, QStringLiteral("INTEGER"));
    EXPECT_TRUE(reg100.coluna(QStringLiteral("DESC_PROGRAMA"))->provisoria);
    EXPECT_FALSE(reg100.coluna(QStringLiteral("OBJETO_LICITADO"))->provisoria);
    EXPECT_EQ(TabelaEcontasDe(QStringLiteral("REG999")).coluna(QStringLiteral("BRANCO2"))->largura, 174);
    // An unknown table name is an error, not an empty table: with no columns to measure, a line
    // would come out short without any sign of it.
    EXPECT_THROW(TabelaEcontasDe(QStringLiteral("REG123")), VarneoError);
}

// Looks up columns of two event tables through the same functions as the REG tables, then goes
// through the whole list for its names and their order.
TEST(ModeloEcontas, TheWidthTableReadsEveryScriptOfTheFolder)
{
    // Tables of the events script as well as of the staging one, each once.
    const TabelaEcontas &eventos = TabelaEcontasDe(QStringLiteral("ECONTAS_EVENTOS"));
    EXPECT_EQ(eventos.coluna(QStringLiteral("EVENTO"))->largura, 9);
    EXPECT_EQ(eventos.coluna(QStringLiteral("DESCRICAO"))->largura, 60);
    EXPECT_EQ(TabelaEcontasDe(QStringLiteral("ECONTAS_EVENTOS_CONTAS")).coluna(QStringLiteral("LANCAMENTO"))->tipo,
              QStringLiteral("INTEGER"));
    QStringList nomes;
    for (const TabelaEcontas &t : TabelasEcontas())
        nomes << t.nome;
    // removeDuplicates edits the list in place and returns how many names it dropped, so 0 means
    // that no table was listed twice and that the list is unchanged for the order check that
    // follows. That check wants REG999 ahead of ECONTAS_EVENTOS.
    EXPECT_EQ(nomes.removeDuplicates(), 0);
    EXPECT_LT(nomes.indexOf(QStringLiteral("REG999")), nomes.indexOf(QStringLiteral("ECONTAS_EVENTOS")));
}

// MontaLinha000 gets nothing but the row, so the line's number is the stored SEQUENCIAL, unlike in
// the 080, 090 and 100 records, which are handed a counter. The row lists its columns in another
// order than the line does, CODIGO_MUNICIPIO near the end though it stands at position 19: fields
// are found by column name, not by their order in the row.
TEST(ModeloEcontas, Cabecalho2021)
{
    const RegistroEcontas r{{QStringLiteral("TIPOREGISTRO"), QStringLiteral("000")},
                            {QStringLiteral("SEQUENCIAL"), QStringLiteral("0000000001")},
                            {QStringLiteral("EXERCICIO"), QStringLiteral("2021")},
                            {QStringLiteral("ESFERA_PODER"), QStringLiteral("1")},
                            {QStringLiteral("VERSAO_LAYOUT"), QStringLiteral("BAL202100")},
                            {QStringLiteral("TIPO_DECLARACAO"), QStringLiteral("106")},
                            {QStringLiteral("DATA_GERACAO"), QStringLiteral("05072021")},
                            {QStringLiteral("COD_ULTIMA_DECLARACAO"), QString()},
                            {QStringLiteral("FINAL"), QStringLiteral("*")},
                            {QStringLiteral("BRANCO1"), QStringLiteral(" ")},
                            {QStringLiteral("BRANCO2"), QStringLiteral(" ")},
                            {QStringLiteral("USO_ORGAO"), QStringLiteral(" ")},
                            {QStringLiteral("BRANCO3"), QStringLiteral(" ")},
                            {QStringLiteral("CODIGO_MUNICIPIO"), QStringLiteral("150010")},
                            {QStringLiteral("COD_ESTA_DECLARACAO"), QString()},
                            {QStringLiteral("CNPJ"), QStringLiteral("05105127000109")}};
    // The two null declaration codes are left out of the expected fields, so their places must be
    // blank and still take up their full width; otherwise the CNPJ would not land on 139.
    EXPECT_EQ(MontaLinha000(r), linhaEsperada({{1, QStringLiteral("000")},
                                               {4, QStringLiteral("0000000001")},
                                               {15, QStringLiteral("2021")},
                                               {19, QStringLiteral("150010")},
                                               {25, QStringLiteral("1")},
                                               {79, QStringLiteral("BAL202100")},
                                               {88, QStringLiteral("106")},
                                               {91, QStringLiteral("05072021")},
                                               {139, QStringLiteral("05105127000109")}}));
}

namespace {

// A staged row and where each of its values stands in the line (0: not in it).
struct ColunaPosta {
    const char *coluna;
    int posicao;
    QString valor;
};

// Puts in all the columns, those with position 0 too, so that a value which must not reach the
// line is there to be found if a profile picks it up by mistake.
RegistroEcontas registroDe(const std::vector<ColunaPosta> &colunas)
{
    RegistroEcontas r;
    for (const ColunaPosta &c : colunas)
        r.define(QString::fromLatin1(c.coluna), c.valor);
    return r;
}

// Keeps only the columns that stand in the line. The map has one text per position, so if two
// entries shared a position the later one would replace the earlier.
std::map<int, QString> posicoesDe(const std::vector<ColunaPosta> &colunas)
{
    std::map<int, QString> m;
    for (const ColunaPosta &c : colunas)
        if (c.posicao > 0)
            m[c.posicao] = c.valor;
    return m;
}

}

// PerfilLinha000Antigo ends its fields sooner than the 2021 header: the CNPJ stored in this row
// would show at 139 there, while here positions 133 to 1199 must be blank. The empty third
// argument gives the composer no counter, and the number 0000000001 still has to appear, since it
// comes from the row.
TEST(ModeloEcontas, CabecalhoDosLeiautesAntigos)
{
    // The declaration code and CNPJ stored are not part of the line.
    const std::vector<ColunaPosta> cabecalho = {
        {"TIPOREGISTRO", 1, QStringLiteral("000")},        {"SEQUENCIAL", 4, QStringLiteral("0000000001")},
        {"BRANCO1", 14, QStringLiteral(" ")},              {"EXERCICIO", 15, QStringLiteral("2016")},
        {"CODIGO_MUNICIPIO", 19, QStringLiteral("150140")}, {"ESFERA_PODER", 25, QStringLiteral("1")},
        {"BRANCO2", 26, QStringLiteral(" ")},              {"VERSAO_LAYOUT", 79, QStringLiteral("BAL201600")},
        {"TIPO_DECLARACAO", 88, QStringLiteral("999")},    {"DATA_GERACAO", 91, QStringLiteral("15012017")},
        {"COD_ULTIMA_DECLARACAO", 99, QStringLiteral("00000000000000000000")},
        {"USO_ORGAO", 119, QStringLiteral(" ")},           {"BRANCO3", 133, QStringLiteral(" ")},
        {"FINAL", 1200, QStringLiteral("*")},
        {"COD_ESTA_DECLARACAO", 0, QStringLiteral("99999999999999999999")},
        {"CNPJ", 0, QStringLiteral("05105127000109")}};
    EXPECT_EQ(ComporLinha(PerfilLinha000Antigo(), registroDe(cabecalho), {}), linhaEsperada(posicoesDe(cabecalho)));
}

// The fields end at 38 + 15 - 1 = 52, and everything from 53 to 1199 must be blank before the "*".
// The stored key REG000 is in the row and must not show up in the line.
TEST(ModeloEcontas, Saldo080Numerado)
{
    const RegistroEcontas r{{QStringLiteral("TIPOREGISTRO"), QStringLiteral("080")},
                            {QStringLiteral("SEQUENCIAL"), QStringLiteral("0000000041")},
                            {QStringLiteral("BRANCO1"), QStringLiteral(" ")},
                            {QStringLiteral("ORGAO_UNIDADE_GESTORA"), QStringLiteral("0000000201")},
                            {QStringLiteral("COD_EVENTO"), QStringLiteral("4911")},
                            {QStringLiteral("COD_CONTA"), QStringLiteral("111110100")},
                            {QStringLiteral("SALDO"), QStringLiteral("000000012345600")},
                            {QStringLiteral("BRANCO2"), QStringLiteral(" ")},
                            {QStringLiteral("FINAL"), QStringLiteral("*")},
                            {QStringLiteral("REG000"), QStringLiteral("106")}};
    // The line's number, not the stored SEQUENCIAL.
    EXPECT_EQ(MontaLinha080(r, 3), linhaEsperada({{1, QStringLiteral("080")},
                                                  {4, QStringLiteral("0000000003")},
                                                  {15, QStringLiteral("0000000201")},
                                                  {25, QStringLiteral("4911")},
                                                  {29, QStringLiteral("111110100")},
                                                  {38, QStringLiteral("000000012345600")}}));
}

// Two numbers side by side with different sources: the line's own is the counter 5, not the stored
// 12, while SEQ_CONTABIL keeps its stored 34. The null COMPLEMENTO_HIS_PADRAO must still take its
// 300 positions, 47 to 346, or VALOR would not start at 347. REG090 is stored with the row but is
// not part of the line.
TEST(ModeloEcontas, Documento090)
{
    const RegistroEcontas r{{QStringLiteral("TIPOREGISTRO"), QStringLiteral("090")},
                            {QStringLiteral("SEQUENCIAL"), QStringLiteral("0000000012")},
                            {QStringLiteral("BRANCO1"), QStringLiteral(" ")},
                            {QStringLiteral("SEQ_CONTABIL"), QStringLiteral("0000000034")},
                            {QStringLiteral("ORGAO_UNIDADE_GESTORA"), QStringLiteral("0000000201")},
                            {QStringLiteral("DATA_LANCAMENTO"), QStringLiteral("02062021")},
                            {QStringLiteral("COD_EVENTO"), QStringLiteral("1301")},
                            {QStringLiteral("COMPLEMENTO_HIS_PADRAO"), QString()},
                            {QStringLiteral("VALOR"), QStringLiteral("000000000050000")},
                            {QStringLiteral("OPERACAO_CONTABIL"), QStringLiteral("1")},
                            {QStringLiteral("FINAL"), QStringLiteral("*")},
                            {QStringLiteral("REG090"), QStringLiteral("ALQ00001")}};
    const QString linha = MontaLinha090(r, 5);
    EXPECT_EQ(linha, linhaEsperada({{1, QStringLiteral("090")},
                                    {4, QStringLiteral("0000000005")},
                                    {15, QStringLiteral("0000000034")},
                                    {25, QStringLiteral("0000000201")},
                                    {35, QStringLiteral("02062021")},
                                    {43, QStringLiteral("1301")},
                                    {347, QStringLiteral("000000000050000")},
                                    {362, QStringLiteral("1")}}));
}

// Runs one row through MontaLinha100 for several years and both variants. Three fields depend on
// them: the source at 606, the classification at 1058 and the closing at 1136. The other positions
// must come out the same in each case, so a rule that leaks into a neighbouring field fails too.
TEST(ModeloEcontas, Lancamento100PorExercicioEVariante)
{
    // The label is 22 + 100 = 122 characters, longer than the 64 positions of the closing, so each
    // case also checks where it is cut.
    const QString rotulo = QStringLiteral("Liquidação da Despesa ") + QString(100, QLatin1Char('x'));
    // fonte and classe are the staged values; the three fields after them are what the line must
    // show at their positions, written at full width with padding included.
    struct Caso {
        const char *nome;
        int exercicio;
        VarianteLinha100 variante;
        QString fonte;
        QString classe;
        QString fonteEsperada;    // positions 606-615
        QString classeEsperada;   // positions 1058-1067
        QString fechamento;       // positions 1136-1199
    };
    const auto M = VarianteLinha100::Mensal;
    const auto R = VarianteLinha100::Regravacao;
    // Positions 1136 to 1199 hold 64 characters. Whatever goes in front of the label takes its
    // room from it: "106-" leaves 60, the five digits "02030" leave 59, and both together leave
    // 55. A prefix of another length needs another cut here, or the expected line would grow.
    const QString ate64 = rotulo.left(64);
    // In 2018 the source keeps its first four digits and gets the year after them, 1001000000
    // giving 10012018, unless those digits are 0000: 0000123400 gives 00000000. From 2019 on the
    // year is gone. A classification normally keeps eight digits and ends in 00, so 3390301234
    // gives 3390301200. Exceptions are 91 in the monthly variant and the 51 of 2022, both
    // unchanged. A rewritten 99 first loses its leading digit: 9923456789 becomes 923456789, then
    // 9234567800. Blank or null stays ten blanks, with no zeros added.
    const std::vector<Caso> casos = {
        {"fonte 0000 de 2018", 2018, M, QStringLiteral("0000123400"), QStringLiteral("3390300000"),
         QStringLiteral("00000000  "), QStringLiteral("3390300000"), ate64},
        {"fonte de 2018 com o ano", 2018, M, QStringLiteral("1001000000"), QStringLiteral("3390301234"),
         QStringLiteral("10012018  "), QStringLiteral("3390301200"), ate64},
        {"fonte de 2019", 2019, M, QStringLiteral("1001000000"), QStringLiteral("3390301234"),
         QStringLiteral("10010000  "), QStringLiteral("3390301200"), ate64},
        {"91 mensal inalterada", 2021, M, QStringLiteral("1001000000"), QStringLiteral("9112345678"),
         QStringLiteral("10010000  "), QStringLiteral("9112345678"), ate64},
        {"91 regravada", 2021, R, QStringLiteral("1001000000"), QStringLiteral("9112345678"),
         QStringLiteral("10010000  "), QStringLiteral("9112345600"), QStringLiteral("106-") + rotulo.left(60)},
        {"99 mensal", 2021, M, QStringLiteral("1001000000"), QStringLiteral("9923456789"),
         QStringLiteral("10010000  "), QStringLiteral("9923456700"), ate64},
        {"99 regravada perde o primeiro dígito", 2021, R, QStringLiteral("1001000000"),
         QStringLiteral("9923456789"), QStringLiteral("10010000  "), QStringLiteral("9234567800"),
         QStringLiteral("106-") + rotulo.left(60)},
        {"dez brancos mensal", 2021, M, QStringLiteral("1001000000"), brancos(10), QStringLiteral("10010000  "),
         brancos(10), ate64},
        {"dez brancos regravada", 2021, R, QStringLiteral("1001000000"), brancos(10),
         QStringLiteral("10010000  "), brancos(10), QStringLiteral("106-") + rotulo.left(60)},
        {"classe nula", 2021, M, QStringLiteral("1001000000"), QString(), QStringLiteral("10010000  "), brancos(10),
         ate64},
        {"2022 fecha com a unidade", 2022, M, QStringLiteral("1001000000"), QStringLiteral("5112345678"),
         QStringLiteral("10010000  "), QStringLiteral("5112345678"), QStringLiteral("02030") + rotulo.left(59)},
        {"2022 regravada", 2022, R, QStringLiteral("1001000000"), QStringLiteral("5112345678"),
         QStringLiteral("10010000  "), QStringLiteral("5112345678"),
         QStringLiteral("02030106-") + rotulo.left(55)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // 9 and 4 are the counters handed to MontaLinha100 below. They differ from each other and
        // from the stored 7 and 99, so swapping the two or reading the row instead would show.
        std::map<int, QString> campos = fixos100(9, 4);
        campos[48] = QStringLiteral("522110100");   // the first nine of the account, then two blanks
        // The source is always ten positions wide here, eight digits and two blanks; the blanks
        // keep TIPO_ALTERACAO_ORCAMENTARIA at 616.
        campos[606] = c.fonteEsperada;
        campos[1058] = c.classeEsperada;
        campos[1136] = c.fechamento;
        const RegistroEcontas r = linha100(QStringLiteral("52211010000"), c.fonte, c.classe, rotulo);
        EXPECT_EQ(MontaLinha100(r, 9, 4, c.variante, c.exercicio), linhaEsperada(campos));
    }
}


// Both records take their number either from the running counter or from the row, by the value
// given to the profile; the rest of the line is the same in both modes. SEQUENCIAL has position 0
// in the two lists because its text depends on the mode, and the loop sets position 4 itself.
TEST(ModeloEcontas, Responsavel010EFonte020DosLeiautesAntigos)
{
    const std::vector<ColunaPosta> ordenador = {
        {"TIPOREGISTRO", 1, QStringLiteral("010")},        {"SEQUENCIAL", 0, QStringLiteral("0000000031")},
        {"BRANCO1", 14, QStringLiteral(" ")},              {"ESFERA_PODER", 15, QStringLiteral("2")},
        {"ORGAO_UNIDADE_GESTORA", 16, QStringLiteral("0000020101")},
        {"CPF", 26, QStringLiteral("52998224725")},        {"DATA_INICIAL", 37, QStringLiteral("01022016")},
        {"DATA_FINAL", 45, QStringLiteral("31122016")},    {"IND_TIPO_CARGO", 53, QStringLiteral("1")},
        {"NOME", 54, QStringLiteral("Maria Araújo")},      {"CARGO", 94, QStringLiteral("Secretária")},
        {"IDENTIDADE", 134, QStringLiteral("1234567")},    {"ORGAO_EMISSOR", 154, QStringLiteral("SSP")},
        {"DATA_EMISSAO", 164, QStringLiteral("10031990")}, {"ENDERECO", 172, QStringLiteral("Rua A, 10")},
        {"BAIRRO", 272, QStringLiteral("Centro")},         {"CIDADE", 322, QStringLiteral("Belém")},
        {"CEP", 372, QStringLiteral("66000000")},          {"UF", 380, QStringLiteral("PA")},
        {"FONE_RESIDENCIAL", 382, QStringLiteral("9132221111")},
        {"FONE_COMERCIAL", 392, QStringLiteral("9132221112")},
        {"CELULAR", 402, QStringLiteral("9199990000")},    {"EMAIL", 412, QStringLiteral("maria@pa.gov.br")},
        {"BRANCO2", 512, QStringLiteral(" ")},             {"FINAL", 1200, QStringLiteral("*")},
        {"REG000", 0, QStringLiteral("999")}};
    const std::vector<ColunaPosta> fonte = {
        {"TIPOREGISTRO", 1, QStringLiteral("020")},        {"SEQUENCIAL", 0, QStringLiteral("0000000032")},
        {"BRANCO1", 14, QStringLiteral(" ")},              {"ESFERA_PODER", 15, QStringLiteral("2")},
        {"ORGAO_UNIDADE_GESTORA", 16, QStringLiteral("0000020101")},
        {"CODIGO_FONTE", 26, QStringLiteral("1001000000")},
        {"DESCRICAO_FONTE", 36, QStringLiteral("Recursos Ordinários")},
        {"BRANCO2", 136, QStringLiteral(" ")},             {"FINAL", 1200, QStringLiteral("*")},
        {"REG000", 0, QStringLiteral("401")}};
    struct Caso {
        NumeroLinhaEcontas numero;
        QString esperado010;
        QString esperado020;
    };
    // The counter passed is 7 while the rows store 31 and 32. With Corrido both records must show
    // 7; with Armazenado each shows its own stored number, so the two rows cannot be mixed up
    // unnoticed.
    for (const Caso &c : {Caso{NumeroLinhaEcontas::Corrido, QStringLiteral("0000000007"), QStringLiteral("0000000007")},
                          Caso{NumeroLinhaEcontas::Armazenado, QStringLiteral("0000000031"),
                               QStringLiteral("0000000032")}}) {
        SCOPED_TRACE(c.esperado010.toStdString());
        std::map<int, QString> campos010 = posicoesDe(ordenador);
        std::map<int, QString> campos020 = posicoesDe(fonte);
        campos010[4] = c.esperado010;
        campos020[4] = c.esperado020;
        // The first value of the braces is the line's number and the last one the year. The 0
        // between them appears in neither record.
        EXPECT_EQ(ComporLinha(PerfilLinha010(c.numero), registroDe(ordenador), {7, 0, 2016}), linhaEsperada(campos010));
        EXPECT_EQ(ComporLinha(PerfilLinha020(c.numero), registroDe(fonte), {7, 0, 2016}), linhaEsperada(campos020));
    }
    // A null CPF (an entry no signatory covers) keeps the line's width.
    RegistroEcontas semCpf = registroDe(ordenador);
    // Replaces the stored CPF with a null value while the column stays in the row. Were the field
    // written with no width, DATA_INICIAL would slide from 37 to 26 and the fields after it along
    // with it.
    semCpf.define(QStringLiteral("CPF"), QVariant());
    std::map<int, QString> campos010 = posicoesDe(ordenador);
    campos010[26] = brancos(11);
    campos010[4] = QStringLiteral("0000000007");
    // Called without an argument, the profile numbers by the counter: position 4 is expected to be
    // 7, not the stored 31.
    EXPECT_EQ(ComporLinha(PerfilLinha010(), semCpf, {7, 0, 2016}), linhaEsperada(campos010));
}

// The older layouts differ in what follows position 1057 and in where the two numbers come from.
// PerfilLinha100Antigo takes these as three separate arguments, so a layout is a combination of
// them and not a profile of its own.
TEST(ModeloEcontas, Lancamento100DosLeiautesAntigosPorFechamentoENumeracao)
{
    // 22 + 130 = 152 characters, more than the longest closing of 142, so that each of the
    // closings has to cut the label.
    const QString rotulo = QStringLiteral("Liquidação da Despesa ") + QString(130, QLatin1Char('x'));
    const RegistroEcontas r =
        linha100(QStringLiteral("52211010000"), QStringLiteral("1001000000"), QStringLiteral("3390300000"), rotulo);
    // Every column as stored: the blank amounts and dates stay blank.
    const std::map<int, QString> fixos = {{1, QStringLiteral("100")},
                                          {15, QStringLiteral("1")},
                                          {16, QStringLiteral("0000102030")},
                                          {36, QStringLiteral("15062021")},
                                          {44, QStringLiteral("1201")},
                                          {48, QStringLiteral("52211010000")},
                                          {59, QStringLiteral("D")},
                                          {60, QStringLiteral("12011")},
                                          {65, QStringLiteral("Empenho 12 - material")},
                                          {365, QStringLiteral("000000000123456")},
                                          {393, QStringLiteral("04")},
                                          {402, QStringLiteral("Gestão")},
                                          {606, QStringLiteral("1001000000")},
                                          {616, QStringLiteral("01")},
                                          {939, QStringLiteral("0000000555")},
                                          {1047, QStringLiteral("12345678909")}};
    using F = FechamentoLinha100Antigo;
    using N = NumeroLinhaEcontas;
    // The two N fields stand in the order the profile takes them: first the line's number at
    // position 4, then the accounting number at 26. esperado holds only the positions that depend
    // on the case.
    struct Caso {
        const char *nome;
        F fechamento;
        N sequencial, contabil;
        std::map<int, QString> esperado;
    };
    // Each closing fills the line up to 1199, whatever it puts before the label: 1068 + 132, 1116
    // + 84 and 1058 + 142 all give 1200, where the "*" stands. With Rotulo142 the label starts at
    // 1058, so the row's classification and COD_LICITACAO must not appear at all. The last two
    // cases tell the numbers apart: a stored accounting number shows 99, a stored line number 7.
    const std::vector<Caso> casos = {
        {"2014: classe e 132 do rótulo", F::Classe132, N::Corrido, N::Corrido,
         {{4, QStringLiteral("0000000009")}, {26, QStringLiteral("0000000009")}, {1058, QStringLiteral("3390300000")},
          {1068, rotulo.left(132)}}},
        {"2016: classe, licitação e 84 do rótulo", F::ClasseLicitacao, N::Corrido, N::Corrido,
         {{4, QStringLiteral("0000000009")}, {26, QStringLiteral("0000000009")}, {1058, QStringLiteral("3390300000")},
          {1068, QStringLiteral("PE-12/2021")}, {1116, rotulo.left(84)}}},
        {"plano antigo: 142 do rótulo, número contábil guardado", F::Rotulo142, N::Corrido, N::Armazenado,
         {{4, QStringLiteral("0000000009")}, {26, QStringLiteral("0000000099")}, {1058, rotulo.left(142)}}},
        {"números guardados", F::Rotulo142, N::Armazenado, N::Armazenado,
         {{4, QStringLiteral("0000000007")}, {26, QStringLiteral("0000000099")}, {1058, rotulo.left(142)}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        std::map<int, QString> campos = fixos;
        // insert keeps an entry that is already there, so this merge works only while fixos holds
        // none of the cases' positions. If 26, say, were added to fixos, the value of the case
        // would be dropped without notice.
        campos.insert(c.esperado.begin(), c.esperado.end());
        EXPECT_EQ(ComporLinha(PerfilLinha100Antigo(c.fechamento, c.sequencial, c.contabil), r, {9, 9, 2016}),
                  linhaEsperada(campos));
    }
    // A label shorter than its place and no classification: blanks.
    RegistroEcontas curto = r;
    // define replaces the values in a copy of the row, which leaves r as the cases used it.
    // "Saldo" has five characters for a place of 132, and the null classification has to keep its
    // ten positions, or the label would start at 1058 instead of 1068.
    curto.define(QStringLiteral("BRANCO2"), QStringLiteral("Saldo"));
    curto.define(QStringLiteral("CLASS_REC_DESP"), QVariant());
    std::map<int, QString> campos = fixos;
    campos[4] = campos[26] = QStringLiteral("0000000009");
    campos[1068] = QStringLiteral("Saldo");
    EXPECT_EQ(ComporLinha(PerfilLinha100Antigo(F::Classe132, N::Corrido, N::Corrido), curto, {9, 9, 2014}),
              linhaEsperada(campos));
}

// Only the type and the number carry text; positions 14 to 1199 are blank. As with the header, the
// builder gets no counter, so whoever stages the row must already have put the right number in
// SEQUENCIAL.
TEST(ModeloEcontas, Trailer999)
{
    const RegistroEcontas r{{QStringLiteral("TIPOREGISTRO"), QStringLiteral("999")},
                            {QStringLiteral("SEQUENCIAL"), QStringLiteral("0000000002")},
                            {QStringLiteral("BRANCO"), QStringLiteral(" ")},
                            {QStringLiteral("FINAL"), QStringLiteral("*")},
                            {QStringLiteral("REG000"), QStringLiteral("106")},
                            {QStringLiteral("BRANCO2"), QStringLiteral(" ")}};
    EXPECT_EQ(MontaLinha999(r), linhaEsperada({{1, QStringLiteral("999")}, {4, QStringLiteral("0000000002")}}));
}

// The row holds just the type and the number, without FINAL and the blank columns. The composer
// must refuse it with an error instead of returning a line that lacks its closing "*". An absent
// column is not refused everywhere: the rows of linha100 leave out several dates and amounts and
// are still composed.
TEST(ModeloEcontas, LinhaSemFinalRecusada)
{
    const RegistroEcontas r{{QStringLiteral("TIPOREGISTRO"), QStringLiteral("999")},
                            {QStringLiteral("SEQUENCIAL"), QStringLiteral("0000000002")}};
    EXPECT_THROW(MontaLinha999(r), VarneoError);
}
