/*
 * Checks the text file that GeraManad writes, mostly by calling it directly and in two window
 * tests through TManad's button. The tests fill a temporary database with quadro, add the history
 * rows the case needs, take a context from contextoManad, run the generator and read MANAD.TXT
 * back from a temporary folder. The rows come from the SIM_ tables by default, and from the ledger
 * tables such as EMPENHO and PAGAMENTO when BaseSim is false. Results are compared as whole files
 * against fixtures, as complete lines of one record type, or as single fields cut with section,
 * where the record type is field 0. Rows must be stored before the generator runs, and the entity
 * before the window is built.
 */
#include "federal/Fmanad.h"

#include "DirfFixtureTest.h"

#include "platform/Errors.h"
#include "platform/Paths.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <map>
#include <memory>
#include <tuple>

using namespace federal;
using namespace dirf_teste;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;

namespace {

// The entity, its signatures and registries, and the end competence's expense balance.
void quadro(platform::Database &db)
{
    // The CNPJ, name and address given here come back in expected lines far below: as the creditor
    // of payroll commitments, in L400, and as the address of the ledger's creditors. Changing a
    // value here also changes the byte-for-byte fixtures.
    insere(db, u"ENTIDADE"_s,
           {{u"ENTCOD"_s, 1}, {u"ENTNOME"_s, u"PREFEITURA MUNICIPAL DE TESTE"_s}, {u"ENTCNPJ"_s, u"12345678000195"_s},
            {u"ENTTIPO"_s, 1}, {u"ENTEXERCICIO"_s, 2023}, {u"ENTUF"_s, u"CE"_s}, {u"ENTENDERECO"_s, u"RUA A, 1"_s},
            {u"ENTCIDADE"_s, u"TESTE"_s}, {u"ENTCEP"_s, u"60000000"_s}});
    // Codes 10 and 11 are what the signature row below points to. The second company has no
    // address, so block zero is also written with some of a person's columns null.
    insere(db, u"PESSOA"_s,
           {{u"PESCOD"_s, 10}, {u"PESTIPO"_s, 1}, {u"PESNOME"_s, u"CONTABIL LTDA"_s}, {u"PESCNPJ"_s, u"11111111000111"_s},
            {u"PESENDERECO"_s, u"RUA B"_s}, {u"PESCOMPLEMENTO"_s, u"SALA 1"_s}, {u"PESBAIRRO"_s, u"CENTRO"_s},
            {u"PESCEP"_s, u"60000001"_s}, {u"PESUF"_s, u"CE"_s}, {u"PESTELEFONE"_s, u"8530000000"_s},
            {u"PESEMAIL"_s, u"c@x.br"_s}});
    insere(db, u"PESSOA"_s,
           {{u"PESCOD"_s, 11}, {u"PESTIPO"_s, 1}, {u"PESNOME"_s, u"SOFTWARE SA"_s}, {u"PESCNPJ"_s, u"22222222000122"_s},
            {u"PESTELEFONE"_s, u"8531111111"_s}});
    insere(db, u"ASSINATURASIM"_s,
           {{u"ASSCOD"_s, 1}, {u"ASSEMPRESACONTABIL"_s, 10}, {u"ASSEMPRESAINFOR"_s, 11}, {u"ASSCRC"_s, u"CE-123"_s}});
    insere(db, u"FUNCOES"_s, {{u"FUNCODIGO"_s, u"04"_s}, {u"FUNNOME"_s, u"ADMINISTRACAO"_s}});
    insere(db, u"SUBFUNCOES"_s, {{u"SUBCODIGO"_s, u"122"_s}, {u"SUBNOME"_s, u"ADMINISTRACAO GERAL"_s}});
    insere(db, u"PROGRAMAS"_s, {{u"PROCODIGO"_s, u"0001"_s}, {u"PRONOME"_s, u"GESTAO"_s}});
    // This row is what lets a SIM run go ahead: with it deleted, or with an end competence of
    // 112023, GeraManad returns SemSim. A test that moves the end competence away from 122023 must
    // add its own balance row.
    insere(db, u"SIM_BD302"_s,
           {{u"GOVERNO"_s, 1}, {u"BD_COMPETENCIA"_s, u"122023"_s}, {u"BD_CODIGO_ORGAO"_s, u"02"_s},
            {u"BD_CODIGO_UNIDADE"_s, u"01"_s}, {u"BD_COD_FUNCAO"_s, u"04"_s}, {u"BD_COD_SUNFUNCAO"_s, u"122"_s},
            {u"BD_COD_PROGRAMA"_s, u"0001"_s}, {u"BD_COD_PA"_s, u"2"_s}, {u"BD_NUMERO_PA"_s, u"001"_s},
            {u"BD_ELEMENTO"_s, u"33903900"_s}, {u"BD_VALOR_FIXADO"_s, valor("1000")},
            {u"BD_SUPLEMENTADO_ATE_MES"_s, valor("100")}, {u"BD_ANUALDO_ATE_MES"_s, valor("50")},
            {u"BD_EMPENHADO_ATE_MES"_s, valor("500")}, {u"BD_LIQUIDADO_ATE_MES"_s, valor("400")},
            {u"BD_PAGO_ATE_MES"_s, valor("300")}});
}

// Gives a context that passes the checks, so a test changes only the field it is about. BaseSim is
// left at its default, which reads the SIM tables. CodigoExercicio 202300 has to agree with the
// exercise text stored in the liquidation and payment rows, or those give no lines. The folder
// must outlive the run, so callers keep the QTemporaryDir in a local variable.
ContextoManad contextoManad(const QString &pasta)
{
    ContextoManad c;
    c.CodigoMunicipio = u"2300101"_s;
    c.CompetenciaInicial = u"012023"_s;
    c.CompetenciaFinal = u"122023"_s;
    c.Exercicio = 2023;
    c.CodigoExercicio = 202300;
    c.PastaSaida = pasta;
    return c;
}

// Stores one SIM commitment with a fixed budget classification, so tests vary only the number,
// competence, date, amount and creditor. The date is an integer in year, month, day order:
// 20230315 is written as 15032023. The competence is separate from the date and is the value that
// decides whether the commitment falls in the interval. PA code 2 and number 001 appear joined in
// L050 as 2001.
void empenhoSim(platform::Database &db, int governo, const QString &numero, const QString &competencia, int data,
                const char *valorEmpenho, const QString &tipoDoc, const QString &doc, const QString &nome,
                const QString &historico)
{
    insere(db, u"SIM_NE601"_s,
           {{u"GOVERNO"_s, governo}, {u"NE_COMPETENCIA"_s, competencia}, {u"NE_EMPENHO"_s, numero},
            {u"NE_CODIGO_ORGAO"_s, u"02"_s}, {u"NE_CODIGO_UNIDADE"_s, u"01"_s}, {u"NE_CODIGO_FUNCAO"_s, u"04"_s},
            {u"NE_CODIGO_SUBFUCAO"_s, u"122"_s}, {u"NE_CODIGO_PROGRAMA"_s, u"0001"_s}, {u"NE_CODIGO_PA"_s, u"2"_s},
            {u"NE_NUMERO_PA"_s, u"001"_s}, {u"NE_ELEMENTO"_s, u"33903900"_s}, {u"NE_DATA_EMPENHO"_s, data},
            {u"NE_VALOR_EMPENHO"_s, valor(valorEmpenho)}, {u"NE_HISTORICO"_s, historico},
            {u"NE_TIPO_DOC_CREDOR"_s, tipoDoc}, {u"NE_NUMERO_DOC_CREDOR"_s, doc}, {u"NE_NOME_CREDOR"_s, nome},
            {u"NE_ENDERECO_CREDOR"_s, u"RUA C"_s}, {u"NE_CIDADE_CREDOR"_s, u"TESTE"_s}, {u"NE_UF_CREDOR"_s, u"CE"_s},
            {u"NE_CEP_CREDOR"_s, u"60000002"_s}});
}

// Exercise 202300 and competence 032023 are fixed, so the row passes the exercise filter of
// contextoManad. Whether it gives an L100 line then depends on governo and commitment number.
void liquidacaoSim(platform::Database &db, int governo, const QString &numero, int data, const char *v)
{
    insere(db, u"SIM_LQ612"_s,
           {{u"GOVERNO"_s, governo}, {u"LQ_COMPETENCIA"_s, u"032023"_s}, {u"LQ_EXERCICIO"_s, u"202300"_s},
            {u"LQ_EMPENHO"_s, numero}, {u"LQ_DATA_LIQUIDACAO"_s, data}, {u"LQ_VALOR_LIQUIDADO"_s, valor(v)}});
}

// A liquidation on the 10th plus codigo of March 2023 and its payment (note codigo) on the 20th plus codigo.
void liquidacaoEPagamento(platform::Database &db, int governo, const QVariant &numero, const QVariant &exercicio,
                          int codigo, const char *v)
{
    // The number and exercise are QVariants so that a test can store null in them. The date is
    // plain integer addition with no carry into the next month: the payment's 20230320 + codigo
    // stays a real day only up to codigo 11.
    insere(db, u"SIM_LQ612"_s,
           {{u"GOVERNO"_s, governo}, {u"LQ_COMPETENCIA"_s, u"032023"_s}, {u"LQ_EXERCICIO"_s, exercicio},
            {u"LQ_EMPENHO"_s, numero}, {u"LQ_DATA_LIQUIDACAO"_s, 20230310 + codigo},
            {u"LQ_VALOR_LIQUIDADO"_s, valor(v)}});
    // The payment repeats the governo, number, exercise and amount of the liquidation, so one list
    // of expected values serves both L100 and L150.
    insere(db, u"SIM_NP604"_s,
           {{u"GOVERNO"_s, governo}, {u"NP_COMPETENCIA"_s, u"032023"_s}, {u"NP_EXERCICIO"_s, exercicio},
            {u"NP_EMPENHO"_s, numero}, {u"NP_NOTA"_s, QString::number(codigo)},
            {u"NP_DATA_NOTA"_s, 20230320 + codigo}, {u"NP_VALOR_NOTA"_s, valor(v)},
            {u"NP_CODIGO_ORGAO"_s, u"02"_s}, {u"NP_CODIGO_UNIDADE"_s, u"01"_s}, {u"NP_ORIGEM"_s, u"P"_s},
            {u"NP_CODIGO_PAGAMENTO"_s, codigo}});
}

// A small history: two governos whose commitment numbers collide.
void historia(platform::Database &db)
{
    // The history holds the file's own field separator. It must come out as a blank, giving three
    // blanks between the words, or the line would gain a field.
    empenhoSim(db, 1, u"0001"_s, u"032023"_s, 20230315, "1500.50", u"2"_s, u"12345678901"_s, u"JOSE"_s,
               u"SERVICO | TESTE"_s);
    // Document type 3 carries a text instead of a number, and the expected L050 line names the
    // entity's CNPJ as creditor. The date is earlier than that of 0001, yet the line is expected
    // after it, so the output is not ordered by date.
    empenhoSim(db, 1, u"0002"_s, u"032023"_s, 20230310, "200", u"3"_s, u"Folha de Pagamento"_s, u"FOLHA"_s,
               u"FOLHA"_s);
    // Same number as the first commitment but under governo 2, and the same creditor document
    // under another name. L050 must show both commitments, while L750 must show the document once,
    // as JOSE SILVA.
    empenhoSim(db, 2, u"0001"_s, u"042023"_s, 20230401, "80", u"2"_s, u"12345678901"_s, u"JOSE SILVA"_s, u"OUTRO"_s);
    // The competence lies after the interval, so no L050 line is expected, but its creditor still
    // appears in L750: the creditor list is not limited to the interval.
    empenhoSim(db, 1, u"0003"_s, u"012024"_s, 20240105, "9", u"1"_s, u"33333333000133"_s, u"FORA"_s, u"FORA"_s);
    liquidacaoSim(db, 1, u"0001"_s, 20230320, "1500.50");
    liquidacaoSim(db, 1, u"0001"_s, 20230321, "10");
    liquidacaoSim(db, 1, u"9999"_s, 20230321, "7");   // a commitment outside the history
    // The reversal row carries no amount. It names the liquidation by commitment and by the date
    // 20230321, so the expected credit line of 22 March takes its 10,00 from the second
    // liquidation and not the 1500,50 of the first.
    insere(db, u"SIM_EL610"_s,
           {{u"GOVERNO"_s, 1}, {u"EL_COMPETENCIA"_s, u"032023"_s}, {u"EL_EMPENHO"_s, u"0001"_s},
            {u"EL_DATA_LIQUIDACAO"_s, 20230321}, {u"EL_DATA_ESTORNO"_s, 20230322}});
    insere(db, u"SIM_NP604"_s,
           {{u"GOVERNO"_s, 1}, {u"NP_COMPETENCIA"_s, u"032023"_s}, {u"NP_EXERCICIO"_s, u"202300"_s},
            {u"NP_EMPENHO"_s, u"0001"_s}, {u"NP_NOTA"_s, u"55"_s}, {u"NP_DATA_NOTA"_s, 20230325},
            {u"NP_VALOR_NOTA"_s, valor("1500.50")}, {u"NP_CODIGO_ORGAO"_s, u"02"_s}, {u"NP_CODIGO_UNIDADE"_s, u"01"_s},
            {u"NP_ORIGEM"_s, u"P"_s}, {u"NP_CODIGO_PAGAMENTO"_s, 1}});
    // One credit row can give several L300 lines, one for each amount that is not zero: here 100
    // and 50 give two lines, and the two zero amounts give none.
    insere(db, u"SIM_CA701"_s,
           {{u"GOVERNO"_s, 1}, {u"CA_COMPETENCIA"_s, u"012023"_s}, {u"CA_NUMERO_LEI"_s, u"10/2023"_s},
            {u"CA_TIPO_CREDITO"_s, u"S"_s}, {u"CA_VALOR_SUPERAVITE"_s, valor("100")},
            {u"CA_VALOR_EXCESSO"_s, valor("50")}, {u"CA_VALOR_ANULACAO"_s, valor("0")},
            {u"CA_VALOR_OPE_FINAN"_s, valor("0")}});
    // The reduction has no law of its own; its L300 line is expected with the law number of the
    // credit row above.
    insere(db, u"SIM_FA702"_s,
           {{u"GOVERNO"_s, 1}, {u"FA_COMPETENCIA"_s, u"012023"_s}, {u"FA_VALOR_ANULACAO"_s, valor("30")}});
    insere(db, u"SIM_OR103"_s,
           {{u"GOVERNO"_s, 1}, {u"OR_COMPETENCIA"_s, u"012023"_s}, {u"OR_CODIGO_ORGAO"_s, u"02"_s},
            {u"OR_NOME"_s, u"SECRETARIA"_s}});
    // Organ AA is the consolidated one and must not reach L350, which is expected with organ 02
    // alone.
    insere(db, u"SIM_OR103"_s,
           {{u"GOVERNO"_s, 1}, {u"OR_COMPETENCIA"_s, u"012023"_s}, {u"OR_CODIGO_ORGAO"_s, u"AA"_s},
            {u"OR_NOME"_s, u"CONSOLIDADO"_s}});
    // The blanks around the name must be trimmed. The February row has the same key and another
    // name, and both names are expected as separate L650 lines.
    insere(db, u"SIM_PA203"_s,
           {{u"GOVERNO"_s, 1}, {u"PA_COMPETENCIA"_s, u"012023"_s}, {u"PA_CODIGO_PA"_s, u"2"_s},
            {u"PA_NUMERO_PA"_s, u"001"_s}, {u"PA_NOME_PA"_s, u" ATIVIDADE A "_s}});
    insere(db, u"SIM_PA203"_s,
           {{u"GOVERNO"_s, 1}, {u"PA_COMPETENCIA"_s, u"022023"_s}, {u"PA_CODIGO_PA"_s, u"2"_s},
            {u"PA_NUMERO_PA"_s, u"001"_s}, {u"PA_NOME_PA"_s, u"ATIVIDADE B"_s}});
    // Unlike the activities above, one classification with two descriptions gives a single L700
    // line, expected with the February text.
    insere(db, u"SIM_DE202"_s,
           {{u"GOVERNO"_s, 1}, {u"DE_COMPETENCIA"_s, u"012023"_s}, {u"DE_CLASSIFICACAO"_s, u"33903900"_s},
            {u"DE_ELEMENTO"_s, u"OUTROS SERVICOS"_s}});
    insere(db, u"SIM_DE202"_s,
           {{u"GOVERNO"_s, 1}, {u"DE_COMPETENCIA"_s, u"022023"_s}, {u"DE_CLASSIFICACAO"_s, u"33903900"_s},
            {u"DE_ELEMENTO"_s, u"OUTROS SERV TERCEIROS"_s}});
}

}

// Covers the helpers apart from any database. Amounts have a decimal comma, two places and no
// thousands separator.
TEST(ManadFormatos, AmountsDatesAndTexts)
{
    // A null amount is written as 0,00 and not left empty. The half cent fixes the rounding: 0.005
    // goes up to 0,01, which a binary floating point value or a truncation could miss.
    const struct {
        QVariant valor;
        QString esperado;
    } valores[] = {
        {valor("1234567.89"), u"1234567,89"_s},
        {valor("-5"), u"-5,00"_s},
        {QVariant(), u"0,00"_s},
        {valor("0.005"), u"0,01"_s},
    };
    for (const auto &c : valores)
        EXPECT_EQ(FormataValorManad(c.valor), c.esperado);
    // The SIM date is accepted as text and as integer with the same result; null gives an empty
    // field.
    EXPECT_EQ(DataSimManad(u"20230315"_s), u"15032023"_s);
    EXPECT_EQ(DataSimManad(20230315), u"15032023"_s);
    EXPECT_EQ(DataSimManad(QVariant()), QString());
    // Separator, carriage return and line feed are each replaced by one blank, so the line break
    // of two characters leaves two blanks between B and C.
    EXPECT_EQ(TextoManad(u"A|B\r\nC"_s), u"A B  C"_s);
    // A valid competence is six digits with a month from 01 to 12. Months 13 and 00 are refused,
    // and so is a letter within the year.
    EXPECT_TRUE(CompetenciaManadValida(u"122023"_s));
    EXPECT_FALSE(CompetenciaManadValida(u"132023"_s));
    EXPECT_FALSE(CompetenciaManadValida(u"002023"_s));
    EXPECT_FALSE(CompetenciaManadValida(u"1220a3"_s));
}

// With only the registries stored, the expected file shows the records that are written even when
// there is no history.
TEST(Manad, TheFrameOnAnEmptyHistoryByteForByte)
{
    TempDatabase t;
    quadro(t.db());
    QTemporaryDir pasta;
    EXPECT_EQ(GeraManad(contextoManad(pasta.path()), t.db()), FimManad::Gerado);
    // The comparison by lines makes a failure readable, since it points to the record that
    // differs. The raw bytes compared next also cover what a split into lines can hide, such as
    // the line ends.
    EXPECT_EQ(linhasDe(pasta.filePath(u"MANAD.TXT"_s)), linhasDe(testing_support::fixturePath(u"federal/MANAD_VAZIO.TXT"_s)));
    EXPECT_EQ(testing_support::readAll(pasta.filePath(u"MANAD.TXT"_s)),
              testing_support::readAll(testing_support::fixturePath(u"federal/MANAD_VAZIO.TXT"_s)));
}

// Reads the header lines by position, so it also fixes the order of the first records. The result
// of GeraManad is not compared here.
TEST(Manad, BlockZeroWithoutSignaturesAndAFebruaryStart)
{
    TempDatabase t;
    quadro(t.db());
    // The two PESSOA rows stay in place, so the empty fields expected in 0050 and 0100 come from
    // the missing signature row that links to them.
    t.db().exec(u"DELETE FROM ASSINATURASIM"_s);
    QTemporaryDir pasta;
    ContextoManad ctx = contextoManad(pasta.path());
    // The start month is February of a leap year, so 0100 must end on 29022024. The start lies
    // after the end competence, and the file is still expected.
    ctx.CompetenciaInicial = u"022024"_s;
    GeraManad(ctx, t.db());
    const QStringList linhas = linhasDe(pasta.filePath(u"MANAD.TXT"_s));
    EXPECT_EQ(linhas.at(0).section(u'|', 12, 13), u"01022024|31122023"_s);
    EXPECT_EQ(linhas.at(2), u"0050|||||01022024|31122023|||||||||||"_s);
    EXPECT_EQ(linhas.at(3), u"0100|||01022024|29022024|||||"_s);
}

// A refusal comes in two forms: a FimManad value for a missing balance or code, and an exception
// for a competence that is no month.
TEST(Manad, RefusalsWriteNoFile)
{
    // Where erro is true the run is expected to throw, and fimEsperado is not read. The rows
    // differ from the accepted context in one value each, so a failure points to one check.
    const struct {
        const char *caso;
        QString inicio, fim, codigo;
        bool semBalancete;
        FimManad fimEsperado;
        bool erro;
    } casos[] = {
        {"no SIM balance of the end competence", u"012023"_s, u"112023"_s, u"2300101"_s, false, FimManad::SemSim, false},
        {"no balance at all", u"012023"_s, u"122023"_s, u"2300101"_s, true, FimManad::SemSim, false},
        {"empty code", u"012023"_s, u"122023"_s, QString(), false, FimManad::CodigoInvalido, false},
        {"end month 13", u"012023"_s, u"132023"_s, u"2300101"_s, false, FimManad::Gerado, true},
        {"start month 00", u"002023"_s, u"122023"_s, u"2300101"_s, false, FimManad::Gerado, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        TempDatabase t;
        quadro(t.db());
        // quadro has already stored the balance, so the case without any balance removes it again,
        // while the first case keeps it and asks for another month.
        if (c.semBalancete)
            t.db().exec(u"DELETE FROM SIM_BD302"_s);
        QTemporaryDir pasta;
        ContextoManad ctx = contextoManad(pasta.path());
        ctx.CompetenciaInicial = c.inicio;
        ctx.CompetenciaFinal = c.fim;
        ctx.CodigoMunicipio = c.codigo;
        if (c.erro)
            EXPECT_THROW(GeraManad(ctx, t.db()), ConversionError);
        else
            EXPECT_EQ(GeraManad(ctx, t.db()), c.fimEsperado);
        // Checked after thrown errors as well as returned refusals: neither may leave a file, not
        // even an empty one.
        EXPECT_FALSE(QFile::exists(pasta.filePath(u"MANAD.TXT"_s)));
    }
}

// Follows the rows of historia into each record type of block L and then checks the closing counts
// against the same lines.
TEST(Manad, BlockLFromTheSimHistory)
{
    TempDatabase t;
    quadro(t.db());
    historia(t.db());
    QTemporaryDir pasta;
    ContextoManad ctx = contextoManad(pasta.path());
    GeraManad(ctx, t.db());
    const QStringList linhas = linhasDe(pasta.filePath(u"MANAD.TXT"_s));
    const auto doTipo = [&](const QString &tipo) { return linhas.filter(QRegularExpression(u"^"_s + tipo + u"\\|"_s)); };
    // Three of the four commitments are expected; 0003 belongs to 012024 and is left out. The two
    // lines numbered 0001 are from different governos and must both stay.
    EXPECT_EQ(doTipo(u"L050"_s), (QStringList{
                                     u"L050|02|01|04|122|0001|0001|2001|33903900|1|1|0001|15032023|1500,50|D|12345678901|SERVICO   TESTE"_s,
                                     u"L050|02|01|04|122|0001|0001|2001|33903900|1|1|0002|10032023|200,00|D|12345678000195|FOLHA"_s,
                                     u"L050|02|01|04|122|0001|0001|2001|33903900|1|1|0001|01042023|80,00|D|12345678901|OUTRO"_s,
                                 }));
    // The liquidation of commitment 9999 gives no line, because no stored commitment bears that
    // number. The reversal is a line of its own marked C, and it keeps the amount positive.
    EXPECT_EQ(doTipo(u"L100"_s), (QStringList{
                                     u"L100|0001|0001|20032023|1500,50|D|Liquidação de empenho conforme nota"_s,
                                     u"L100|0001|0001|21032023|10,00|D|Liquidação de empenho conforme nota"_s,
                                     u"L100|0001|0001|22032023|10,00|C|Cancelamento de Liquidação de empenho conforme nota"_s,
                                 }));
    // Organ 02 and unit 01 are joined into 0201.
    EXPECT_EQ(doTipo(u"L150"_s),
              QStringList{u"L150|0001|55|25032023|1500,50|D|Pagamento de empenho conforme nota|0001|0201||"_s});
    // The last two fields are the kind of credit and the source of the money. Type S gives kind 1;
    // the surplus amount gives source 1 and the excess amount source 2. The reduction leaves the
    // kind empty and puts its 30,00 in the second amount field.
    EXPECT_EQ(doTipo(u"L300"_s), (QStringList{
                                     u"L300|10/2023|01012023|100,00|0,00|1|1"_s,
                                     u"L300|10/2023|01012023|50,00|0,00|1|2"_s,
                                     u"L300|10/2023|01012023|0,00|30,00||5"_s,
                                 }));
    EXPECT_EQ(doTipo(u"L350"_s), QStringList{u"L350|2023|02|SECRETARIA"_s});
    EXPECT_EQ(doTipo(u"L650"_s), (QStringList{u"L650|2023|2001|ATIVIDADE A|01"_s, u"L650|2023|2001|ATIVIDADE B|01"_s}));
    EXPECT_EQ(doTipo(u"L700"_s), QStringList{u"L700|2023|33903900|OUTROS SERV TERCEIROS|A|5"_s});
    // The lines come in text order of the document, not numeric order, so the 14 digits of
    // 12345678000195 precede the 11 of 12345678901. The document is repeated in one of two fields:
    // the first for the entity and for JOSE, the second for the creditor of document type 1.
    EXPECT_EQ(doTipo(u"L750"_s), (QStringList{
                                     u"L750|2023|12345678000195|PREFEITURA MUNICIPAL DE TESTE|2|12345678000195|||RUA A, 1|TESTE|CE|60000000|Diversas Atividades"_s,
                                     u"L750|2023|12345678901|JOSE SILVA|1|12345678901|||RUA C|TESTE|CE|60000002|Diversas Atividades"_s,
                                     u"L750|2023|33333333000133|FORA|2||33333333000133||RUA C|TESTE|CE|60000002|Diversas Atividades"_s,
                                 }));
    // The closing record counts every line of the file including itself, so its number equals the
    // size of the list. The 9900 lines count per record type: three L050 and three L750, as
    // compared above.
    EXPECT_EQ(linhas.last(), u"9999|"_s + QString::number(linhas.size()));
    EXPECT_TRUE(linhas.contains(u"9900|L050|3"_s));
    EXPECT_TRUE(linhas.contains(u"9900|L750|3"_s));
}

// The whole file of the SIM source on the small history, its end competence's revenue
// balance and a unit: every block and count as written by hand.
TEST(Manad, TheSimSourceWholeFileByteForByte)
{
    TempDatabase t;
    quadro(t.db());
    historia(t.db());
    // Realised revenue is the amount collected less the amount annulled in the month, here 30.25 -
    // 0.25 = 30.00.
    insere(t.db(), u"SIM_BR301"_s,
           {{u"GOVERNO"_s, 1}, {u"BR_COMPETENCIA"_s, u"122023"_s}, {u"BR_CODIGO_ORGAO"_s, u"02"_s},
            {u"BR_CODIGO_UNIDADE"_s, u"01"_s}, {u"BR_CODIGO_RUBRICA"_s, u"111250000000"_s},
            {u"BR_PREVISAO"_s, valor("1000")}, {u"BR_ARECADADO_MES"_s, valor("30.25")},
            {u"BR_ANULACAO_MES"_s, valor("0.25")}});
    // The rubric must be the same text as in the balance row for the description to be found. The
    // separator inside the description tests the cleaning of this field too.
    insere(t.db(), u"SIM_RE201"_s,
           {{u"GOVERNO"_s, 1}, {u"RE_COMPETENCIA"_s, u"012023"_s}, {u"RE_CODIGO_RUBRICA"_s, u"111250000000"_s},
            {u"RE_DESCRICAO"_s, u"IPTU|PREDIAL"_s}});
    insere(t.db(), u"SIM_UO104"_s,
           {{u"GOVERNO"_s, 1}, {u"UO_COMPETENCIA"_s, u"012023"_s}, {u"UO_CODIGO_ORGAO"_s, u"02"_s},
            {u"UO_CODIGO_UNIDADE"_s, u"01"_s}, {u"UO_NOME"_s, u"GABINETE"_s}});
    QTemporaryDir pasta;
    EXPECT_EQ(GeraManad(contextoManad(pasta.path()), t.db()), FimManad::Gerado);
    EXPECT_EQ(linhasDe(pasta.filePath(u"MANAD.TXT"_s)), linhasDe(testing_support::fixturePath(u"federal/MANAD_SIM.TXT"_s)));
    EXPECT_EQ(testing_support::readAll(pasta.filePath(u"MANAD.TXT"_s)),
              testing_support::readAll(testing_support::fixturePath(u"federal/MANAD_SIM.TXT"_s)));
}

// A liquidation or payment gives a line only when the history holds its
// commitment under the same governo: the numbers compare as the database
// compares them (a trailing blank aside), a null number matches nothing.
TEST(Manad, LiquidationsAndPaymentsNeedTheirGovernosCommitmentInTheHistory)
{
    // Governo 1 holds numbers 0001 and 0002, governo 2 only 0001. A lookup by number alone would
    // therefore accept governo 2's payment of 0002, which the test must see dropped.
    TempDatabase t;
    quadro(t.db());
    empenhoSim(t.db(), 1, u"0001"_s, u"032023"_s, 20230301, "10", u"2"_s, u"12345678901"_s, u"JOSE"_s, u"H"_s);
    empenhoSim(t.db(), 1, u"0002"_s, u"032023"_s, 20230302, "10", u"2"_s, u"12345678901"_s, u"JOSE"_s, u"H"_s);
    empenhoSim(t.db(), 2, u"0001"_s, u"032023"_s, 20230303, "10", u"2"_s, u"12345678901"_s, u"JOSE"_s, u"H"_s);
    // The amount identifies the case: the values 1 to 6 appear in the output only for rows that
    // were kept, so the lists below read as the numbers of the accepted cases.
    const struct {
        int governo;
        QVariant numero;
        const char *valor;
    } casos[] = {
        {1, u"0001"_s, "1"},    // kept
        {2, u"0002"_s, "2"},    // the other governo's number
        {1, u"0002 "_s, "3"},   // kept: a trailing blank
        {1, QVariant(), "4"},   // no number
        {2, u"0001"_s, "5"},    // kept
        {1, u"0003"_s, "6"},    // no such commitment
    };
    // The running code gives each case its own days and note number, so no two rows can be taken
    // for the same one.
    int codigo = 0;
    for (const auto &c : casos) {
        ++codigo;
        liquidacaoEPagamento(t.db(), c.governo, c.numero, u"202300"_s, codigo, c.valor);
    }
    QTemporaryDir pasta;
    ContextoManad ctx = contextoManad(pasta.path());
    GeraManad(ctx, t.db());
    QStringList liquidados, pagos;
    // The amount is field 4 in both L100 and L150, so one cut serves both.
    for (const QString &l : linhasDe(pasta.filePath(u"MANAD.TXT"_s))) {
        if (l.startsWith(u"L100|"_s))
            liquidados << l.section(u'|', 4, 4);
        else if (l.startsWith(u"L150|"_s))
            pagos << l.section(u'|', 4, 4);
    }
    // Cases 1, 3 and 5 remain, in the order they were stored. Case 3 shows that a trailing blank
    // does not break the match.
    EXPECT_EQ(liquidados, (QStringList{u"1,00"_s, u"3,00"_s, u"5,00"_s}));
    EXPECT_EQ(pagos, (QStringList{u"1,00"_s, u"3,00"_s, u"5,00"_s}));
}

// Stores many more rows than the interval needs, to show that the run picks the right months and
// that its progress still reaches the end.
TEST(Manad, TheSimStagesKeepToTheIntervalOverAHistoryOfManyYears)
{
    TempDatabase t;
    quadro(t.db());
    // A commitment on the 15th of each month from January 2000 to December 2023.
    platform::inTransaction(t.db(), [&] {
        // That makes 24 years of 12 months, 288 commitments. For January 2000 the number is
        // 200001, the competence 012000 and the date 200001 * 100 + 15 = 20000115. Since the
        // numbers grow with time, order by number and order by date agree.
        for (int ano = 2000; ano <= 2023; ++ano)
            for (int mes = 1; mes <= 12; ++mes)
                empenhoSim(t.db(), 1, u"%1"_s.arg(ano * 100 + mes), u"%1%2"_s.arg(mes, 2, 10, QChar(u'0')).arg(ano),
                           (ano * 100 + mes) * 100 + 15, "10", u"2"_s, u"12345678901"_s, u"JOSE"_s, u"H"_s);
    });
    // The end competence stays 122023 in every case, since only that month has the balance a SIM
    // run needs. The cases should give 12, 10 and 270 lines; the last is six months of 2001 and 22
    // full years.
    const struct {
        const char *caso;
        QString inicio;
        int primeiroAno, primeiroMes;
    } casos[] = {
        {"one year", u"012023"_s, 2023, 1},
        {"from March", u"032023"_s, 2023, 3},
        {"twenty-two years and a half", u"072001"_s, 2001, 7},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir pasta;
        ContextoManad ctx = contextoManad(pasta.path());
        ctx.CompetenciaInicial = c.inicio;
        // Keeps the highest percentage reported under each stage title. This relies on mostraEtapa
        // being called before the progress of its stage. A title that never comes up yields 0 from
        // the map, so a renamed stage fails the check for 100 below.
        std::map<QString, int> maiorPorEtapa;
        QString etapaAtual;
        ctx.mostraEtapa = [&](const QString &texto) { etapaAtual = texto; };
        ctx.mostraProgresso = [&](int p) { maiorPorEtapa[etapaAtual] = std::max(maiorPorEtapa[etapaAtual], p); };
        GeraManad(ctx, t.db());
        // Builds the expected dates in calendar order. Only the first year starts at the case's
        // month; later years start in January.
        QStringList esperadas;
        for (int ano = c.primeiroAno; ano <= 2023; ++ano)
            for (int mes = ano == c.primeiroAno ? c.primeiroMes : 1; mes <= 12; ++mes)
                esperadas << u"15%1%2"_s.arg(mes, 2, 10, QChar(u'0')).arg(ano);
        // Field 12 of L050 is the commitment date. The lists are compared without sorting, so the
        // order of the lines is tested along with the choice of months.
        QStringList datas;
        for (const QString &l : linhasDe(pasta.filePath(u"MANAD.TXT"_s)))
            if (l.startsWith(u"L050|"_s))
                datas << l.section(u'|', 12, 12);
        EXPECT_EQ(datas, esperadas);
        // The commitment and creditor stages' bars end full: their totals are the rows they read.
        EXPECT_EQ(maiorPorEtapa[u"L050 Empenhos/Empenhos"_s], 100);
        EXPECT_EQ(maiorPorEtapa[u"L750 CREDORES"_s], 100);
    }
}

// The window on the registries and the end competence's expense balance, its
// messages answered by a script.
class FManad : public ::testing::Test {
protected:
    // The entity has to be stored before the window is built, because the tests expect its
    // competences and exercise code to be filled in from the start.
    FManad()
    {
        quadro(t.db());
        janela = std::make_unique<TManad>(t.db());
        // The unique_ptr owns the window. If closing it also deleted it, the pointer would later
        // delete it a second time.
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
    }

    // Members are destroyed in reverse order, so the window goes first, while the database it was
    // given and the prompt still exist. Keep janela last.
    ScriptedPrompt prompt;
    TempDatabase t;
    QTemporaryDir pasta;
    std::unique_ptr<TManad> janela;
};

// Goes through the form in the order a user would: refused without a code, refused without a
// balance for the month, then accepted.
TEST_F(FManad, TheWindowRefusesAndWrites)
{
    TManad &j = *janela;
    EXPECT_EQ(j.windowTitle(), u"Manad"_s);
    EXPECT_EQ(j.MaskEdit1->text(), u"01/2023"_s);
    EXPECT_EQ(j.MaskEdit2->text(), u"12/2023"_s);
    // The exercise code is the entity's year with two zeros added: 2023 * 100 = 202300.
    EXPECT_EQ(j.CodigoExercicio, 202300);
    // The installation folder as it lies on this machine, where the file goes.
    EXPECT_EQ(j.Edit2->text(), platform::varneoRoot() + u"/quarvo/contabilidade"_s);
    // The output folder is replaced before the first click, so the test never writes into the
    // installation folder just checked.
    j.Edit2->setText(pasta.path());
    j.Button1->click();
    EXPECT_EQ(prompt.texts().last(), u"Código do município Inválido "_s);
    j.Edit1->setText(u"2300101"_s);
    // The balance exists only for 12/2023, so November is refused. The message shows the
    // competence without the slash of the mask.
    j.MaskEdit2->setText(u"11/2023"_s);
    j.Button1->click();
    EXPECT_EQ(prompt.texts().last(), u"Não gerado o SIM para esta competência 112023"_s);
    EXPECT_FALSE(QFile::exists(pasta.filePath(u"MANAD.TXT"_s)));
    j.MaskEdit2->setText(u"12/2023"_s);
    j.Button1->click();
    EXPECT_EQ(prompt.texts().last(), u"Arquivo MANAD Gerado com Sucesso! Arquivo MANAD.TXT salvo na Pasta "_s + pasta.path());
    // The same fixture as in the direct call on an empty history, which shows that the window
    // hands the generator an equivalent context.
    EXPECT_EQ(testing_support::readAll(pasta.filePath(u"MANAD.TXT"_s)),
              testing_support::readAll(testing_support::fixturePath(u"federal/MANAD_VAZIO.TXT"_s)));
    // The button must be usable again after a finished run, or a second file could not be made
    // from the same window.
    EXPECT_TRUE(j.Button1->isEnabled());
}

namespace {

// A small ledger: a long history, receipts annulled in full, a deduction nature, credits of every kind, a
// payment reversed twice, a creditor under two names.
void razao(platform::Database &db)
{
    // The history has 600 characters, with the separator as number 500. The expected text is 499
    // letters A: the cut at 500 comes first and the separator is dropped afterwards. Dropping it
    // first would let one B into the text.
    insere(db, u"EMPENHO"_s,
           {{u"EMPCOD"_s, 1}, {u"EMPNUMERO"_s, u"0001"_s}, {u"EMPORGAO"_s, u"02"_s}, {u"EMPUNIDADE"_s, u"01"_s},
            {u"EMPFUNCAO"_s, u"04"_s}, {u"EMPSUBFUNCAO"_s, u"122"_s}, {u"EMPPROGRAMA"_s, u"0001"_s},
            {u"EMPPA"_s, u"2001"_s}, {u"EMPNATUREZA"_s, u"33903900"_s}, {u"EMPDATA"_s, QDate(2023, 3, 15)},
            {u"EMPVALOR"_s, valor("1000")}, {u"EMPDOTACAO"_s, 7}, {u"EMPDOCPESSOA"_s, u"12345678901"_s},
            {u"EMPNOMEPESSOA"_s, u"JOSE"_s}, {u"EMPTIPOPESSOA"_s, u"1"_s},
            {u"EMPHISTORICO"_s, QString(499, u'A') + u'|' + QString(100, u'B')}});
    // This commitment has no budget line and no organ. It shares the creditor document of the
    // first under another name, and L750 is expected to write the document once, as JOSE SILVA.
    insere(db, u"EMPENHO"_s,
           {{u"EMPCOD"_s, 2}, {u"EMPNUMERO"_s, u"0002"_s}, {u"EMPDATA"_s, QDate(2023, 4, 1)}, {u"EMPVALOR"_s, valor("5")},
            {u"EMPDOCPESSOA"_s, u"12345678901"_s}, {u"EMPNOMEPESSOA"_s, u"JOSE SILVA"_s}, {u"EMPTIPOPESSOA"_s, u"1"_s}});
    // The ledger removes the separator from a history, giving ANULAÇÃO, whereas the SIM source
    // puts a blank in its place.
    insere(db, u"EMPENHOANULACAO"_s,
           {{u"EMACOD"_s, 1}, {u"EMAEMPENHO"_s, 1}, {u"EMADATA"_s, QDate(2023, 3, 20)}, {u"EMAVALOR"_s, valor("100")},
            {u"EMAHISTORICO"_s, u"ANULA|ÇÃO"_s}});
    insere(db, u"PAGAMENTO"_s,
           {{u"PAGCOD"_s, 1}, {u"PAGEMPENHO"_s, 1}, {u"PAGDOC"_s, u"77"_s}, {u"PAGDATA"_s, QDate(2023, 3, 25)},
            {u"PAGVALOR"_s, valor("900")}});
    // Two reversals of one payment, 100 on 27 March and 50 on 28 March. Each needs its own L150
    // line, while L250 needs both taken off: 900 - 150 = 750.
    for (int r = 1; r <= 2; ++r)
        insere(db, u"PAGAMENTOESTORNO"_s,
               {{u"PAECOD"_s, r}, {u"PAEPAGAMENTO"_s, 1}, {u"PAEDATA"_s, QDate(2023, 3, 26 + r)},
                {u"PAEVALOR"_s, valor(r == 1 ? "100" : "50")}});
    // The reduced code 7 ties this budget line to the first commitment and to the credit details
    // below.
    insere(db, u"DOTACOES"_s,
           {{u"DOTREDUZIDO"_s, 7}, {u"DOTCODORGAO"_s, u"02"_s}, {u"DOTCODUNIDADE"_s, u"01"_s}, {u"DOTCODFUNCAO"_s, u"04"_s},
            {u"DOTCODSUBFUNCAO"_s, u"122"_s}, {u"DOTCODPROGRAMA"_s, u"0001"_s}, {u"DOTNUMIDENT"_s, u"2001"_s},
            {u"DOTELEMENTO"_s, u"33903900"_s}, {u"DOTVALOR"_s, valor("5000")}});
    insere(db, u"ORCAMENTORECEITA"_s,
           {{u"ORCCOD"_s, 1}, {u"ORCNATUREZARECEITA"_s, u"111250000000"_s}, {u"ORCNOME"_s, u"IPTU"_s},
            {u"ORCORGAO"_s, u"02"_s}, {u"ORCUNIDADE"_s, u"01"_s}, {u"ORCPREVISAO"_s, valor("300")}});
    insere(db, u"ORCAMENTORECEITA"_s,
           {{u"ORCCOD"_s, 2}, {u"ORCNATUREZARECEITA"_s, u"911250000000"_s}, {u"ORCNOME"_s, u"DEDUCAO"_s},
            {u"ORCORGAO"_s, u"02"_s}, {u"ORCUNIDADE"_s, u"01"_s}, {u"ORCPREVISAO"_s, valor("0")}});
    // Two account rows name the same nature. L200 must still give a single line for it, so a plain
    // join to this table would not do.
    for (int c = 3; c <= 4; ++c)
        insere(db, u"ORCAMENTORECEITACONTA"_s,
               {{u"ORCORCAMENTORECEITA"_s, 2}, {u"ORCTIPOCONTA"_s, c}, {u"ORCCLASSIFICACAO"_s, u"911250000000"_s}});
    insere(db, u"RECEITA_ORC"_s,
           {{u"REOCOD"_s, 1}, {u"REOCLASSIFICACAO"_s, u"111250000000"_s}, {u"REOORGAO"_s, u"02"_s},
            {u"REOUNIDADE"_s, u"01"_s}, {u"REOVALOR"_s, valor("40")}, {u"REOORCAMENTORECEITA"_s, 1}});
    // The annulment equals the receipt, 40 - 40, so the forecast line stays in L200 with 0,00
    // realised instead of disappearing.
    insere(db, u"RECEITA_ORC_ANULACAO"_s, {{u"ROACOD"_s, 1}, {u"ROARECEITAORC"_s, 1}, {u"ROAVALOR"_s, valor("40")}});
    insere(db, u"RECEITA_ORC"_s,
           {{u"REOCOD"_s, 2}, {u"REOCLASSIFICACAO"_s, u"911250000000"_s}, {u"REOORGAO"_s, u"02"_s},
            {u"REOUNIDADE"_s, u"01"_s}, {u"REOVALOR"_s, valor("10")}, {u"REOORCAMENTORECEITA"_s, 2}});
    insere(db, u"MOV_BANCO"_s,
           {{u"MBACOD"_s, 1}, {u"MBACODRECEITAORC"_s, 2}, {u"MBASUBTIPOLANC"_s, u"F"_s}, {u"MBAVALOR"_s, valor("10")}});
    insere(db, u"MOV_BANCO"_s,
           {{u"MBACOD"_s, 2}, {u"MBACODRECEITAORC"_s, 2}, {u"MBASUBTIPOLANC"_s, u"X"_s}, {u"MBAVALOR"_s, valor("25")}});
    insere(db, u"LEIMUNICIPAL"_s, {{u"LEICOD"_s, 1}, {u"LEINUMERO"_s, u"10/2023"_s}});
    insere(db, u"CREDITOADICIONAL"_s, {{u"CRACOD"_s, 1}, {u"CRALEI"_s, 1}});
    // The letters cover the kinds of credit and the sources. Detail 5 has source Z and gives no
    // L300 line at all, and detail 6, of type A, is a reduction.
    const struct {
        int cod;
        const char *tipo, *fonte, *valor;
    } detalhes[] = {{1, "S", "A", "10"}, {2, "E", "A", "20"}, {3, "X", "A", "30"}, {4, "S", "S", "40"},
                    {5, "S", "Z", "50"}, {6, "A", "A", "60"}};
    for (const auto &d : detalhes)
        insere(db, u"CREDITOADICIONALDETALHE"_s,
               {{u"CADCOD"_s, d.cod}, {u"CADCREDITOADICIONAL"_s, 1}, {u"CADDOTACAO"_s, 7},
                {u"CADTIPO"_s, QString::fromLatin1(d.tipo)}, {u"CADFONTE"_s, QString::fromLatin1(d.fonte)},
                {u"CADVALOR"_s, valor(d.valor)}});
}

}

// The ledger counterpart of the SIM test of block L, with lines expected from the rows of razao.
TEST(Manad, BlockLFromTheLedger)
{
    TempDatabase t;
    quadro(t.db());
    razao(t.db());
    QTemporaryDir pasta;
    ContextoManad ctx = contextoManad(pasta.path());
    ctx.BaseSim = false;
    ctx.Exercicio = 2024;   // the exercise box; L300 keeps the start competence's year
    EXPECT_EQ(GeraManad(ctx, t.db()), FimManad::Gerado);
    const QStringList linhas = linhasDe(pasta.filePath(u"MANAD.TXT"_s));
    const auto doTipo = [&](const QString &tipo) { return linhas.filter(QRegularExpression(u"^"_s + tipo + u"\\|"_s)); };
    // The closing date follows Exercicio: with 2024 it becomes 31122024, although the end
    // competence is still 122023.
    EXPECT_EQ(linhas.at(0).section(u'|', 13, 13), u"31122024"_s);
    const QStringList l050 = doTipo(u"L050"_s);
    // Two commitments and one annulment. The check must stop the test on failure, since the lines
    // are then read by index.
    ASSERT_EQ(l050.size(), 3);
    EXPECT_EQ(l050[0], u"L050|02|01|04|122|0001|0001|2001|33903900|1|1|0001|15032023|1000,00|D|12345678901|"_s +
                           QString(499, u'A'));
    // The annulment line repeats the classification and creditor of its commitment. It also
    // carries the commitment's date, 15 March, not the 20 March on which it was annulled, and
    // leaves two fields empty that a commitment fills with 1.
    EXPECT_EQ(l050[2], u"L050|02|01|04|122|0001|0001|2001|33903900|||0001|15032023|100,00|C|12345678901|ANULAÇÃO"_s);
    // Unlike the annulment of a commitment, a reversed payment is written with the reversal's own
    // date.
    EXPECT_EQ(doTipo(u"L150"_s), (QStringList{
                                     u"L150|0001|77|25032023|900,00|D|Pagamento de empenho conforme nota|0001|0201||"_s,
                                     u"L150|0001|77|27032023|100,00|C|Cancelamento de Pagamento de empenho conforme nota|0001|0201||"_s,
                                     u"L150|0001|77|28032023|50,00|C|Cancelamento de Pagamento de empenho conforme nota|0001|0201||"_s,
                                 }));
    EXPECT_EQ(doTipo(u"L200"_s), (QStringList{u"L200|2024|111250000000|0201|300,00|0,00||IPTU|S|5"_s,
                                              u"L200|2024|911250000000|0201|0,00|-15,00||DEDUCAO|S|5"_s}));
    // The last three figures are net: committed 1000 - 100 = 900, liquidated 0 because razao
    // stores no liquidation, paid 900 - 150 = 750. The 60,00 before them is the reduction of
    // detail 6.
    EXPECT_EQ(doTipo(u"L250"_s),
              QStringList{u"L250|2024|02|01|04|122|0001|0001|2001|00|33903900||5000,00|0,00|100,00|0,00|0,00|60,00|"
                          "0,00|0,00|900,00|0,00|750,00|"_s});
    // In this source type E is written as kind 3 and type X as kind 2, the reverse of what the SIM
    // tests expect for the same letters. Source A gives 5 and source S gives 1.
    EXPECT_EQ(doTipo(u"L300"_s), (QStringList{
                                     u"L300|10/2023|01012023|10,00|0,00|1|5"_s,
                                     u"L300|10/2023|01012023|20,00|0,00|3|5"_s,
                                     u"L300|10/2023|01012023|30,00|0,00|2|5"_s,
                                     u"L300|10/2023|01012023|40,00|0,00|1|1"_s,
                                     u"L300|10/2023|01012023|0,00|60,00||5"_s,
                                 }));
    // The address is the entity's, since the commitments stored here carry none.
    EXPECT_EQ(doTipo(u"L750"_s),
              QStringList{u"L750|2024|12345678901|JOSE SILVA|1|12345678901|||RUA A, 1|TESTE|CE|60000000|Diversas Atividades"_s});
}

// The SIM stages test the interval per row: the program's test answers as the
// database's condition on the same stored texts, odd ones included, and a
// commitment gives its L050 line exactly when the condition holds.
TEST(Manad, TheIntervalIsTestedAsTheDatabaseComparesCompetences)
{
    TempDatabase t;
    quadro(t.db());
    // The comparison is on text, with no check that the value is a month. As plain characters,
    // 0A2023 is turned into 20230A and lies between 202301 and 202312. The short, empty and
    // accented values test that both sides cut the text at the same characters.
    const QString competencias[] = {u"012023"_s, u"122023"_s, u"122022"_s, u"012024"_s, u"062023"_s, u"0A2023"_s,
                                    u":12023"_s, u""_s,       u"2023"_s,   u"12023"_s,  u"1 2023"_s, u"é12023"_s,
                                    u"€12023"_s, u"02202€"_s, u"03202 "_s, u"03\t023"_s, u"062000"_s};
    // The number identifies the competence in the results. The commitments are otherwise alike, so
    // only the competence can decide whether a line is written.
    int numero = 0;
    for (const QString &c : competencias)
        empenhoSim(t.db(), 1, QString::number(++numero), c, 20230101, "1", u"2"_s, u"1"_s, u"A"_s, u"H"_s);
    // The query below leaves this row out, so its number 99 is never expected. Comparing the lists
    // at the end therefore also proves that a null competence gives no line.
    insere(t.db(), u"SIM_NE601"_s, {{u"GOVERNO"_s, 1}, {u"NE_EMPENHO"_s, u"99"_s}});   // no competence
    // The year is put before the month so that text order is time order: 122022 becomes 202212 and
    // sorts before 202301.
    const QString condicao =
        u"(SUBSTRING(NE_COMPETENCIA FROM 3 FOR 4) || SUBSTRING(NE_COMPETENCIA FROM 1 FOR 2)) BETWEEN :INI AND :FIM"_s;
    const struct {
        QString inicio, fim;
    } intervalos[] = {{u"012023"_s, u"122023"_s}, {u"122022"_s, u"012024"_s}, {u"062023"_s, u"062023"_s},
                      {u"012000"_s, u"122023"_s}};
    for (const auto &i : intervalos) {
        SCOPED_TRACE(qPrintable(i.inicio + u'-' + i.fim));
        // The bounds are turned round in the same way, 012023 into 202301, because both the query
        // and the program's test take them in that form.
        const QString ini = i.inicio.mid(2) + i.inicio.left(2);
        const QString fim = i.fim.mid(2) + i.fim.left(2);
        // The condition stands in the selected columns and not in WHERE, so rows outside the
        // interval are returned too and the program's refusals are compared as well as its
        // acceptances.
        platform::Query q = t.db().query(u"SELECT NE_EMPENHO, NE_COMPETENCIA, CASE WHEN "_s + condicao +
                                         u" THEN 1 ELSE 0 END AS DENTRO FROM SIM_NE601 WHERE NE_COMPETENCIA IS NOT NULL"_s);
        q.bind(u"INI"_s, ini).bind(u"FIM"_s, fim).exec();
        QStringList dentro;
        while (q.next()) {
            EXPECT_EQ(CompetenciaNoIntervaloManad(q.text(u"NE_COMPETENCIA"_s), ini, fim), q.integer(u"DENTRO"_s) == 1)
                << qPrintable(q.text(u"NE_COMPETENCIA"_s));
            if (q.integer(u"DENTRO"_s) == 1)
                dentro << q.text(u"NE_EMPENHO"_s);
        }
        if (i.fim != u"122023"_s)
            continue;   // the run needs the end competence's expense balance
        QTemporaryDir pasta;
        ContextoManad ctx = contextoManad(pasta.path());
        ctx.CompetenciaInicial = i.inicio;
        ctx.CompetenciaFinal = i.fim;
        GeraManad(ctx, t.db());
        QStringList escritos;
        for (const QString &l : linhasDe(pasta.filePath(u"MANAD.TXT"_s)))
            if (l.startsWith(u"L050|"_s))
                escritos << l.section(u'|', 11, 11);
        // The query states no order and the order of the file is not the subject here, so both
        // lists are sorted before they are compared.
        dentro.sort();
        escritos.sort();
        EXPECT_EQ(escritos, dentro);
    }
}

// L200 and L400 from the history without the consolidated organ "AA" and unit key
// "AAAA", the realised revenue kept to the interval, the first description of the
// account; the reductions carry the law of the first credit row of two.
TEST(Manad, RevenueUnitsAndReductionsFromTheSimHistory)
{
    TempDatabase t;
    quadro(t.db());
    // Realised revenue adds the months inside the interval, 30 - 5 + 20 = 45, without the 100 of
    // January 2024. The forecast of 1000 stands in each monthly row and must be taken once, not
    // summed to 2000.
    const struct {
        const char *competencia, *orgao, *unidade, *previsao, *arrecadado, *anulado;
    } receitas[] = {{"122023", "02", "01", "1000", "30", "5"},
                    {"062023", "02", "01", "1000", "20", "0"},
                    {"012024", "02", "01", "1000", "100", "0"},   // after the interval
                    {"122023", "AA", "AA", "9", "9", "0"}};
    for (const auto &r : receitas)
        insere(t.db(), u"SIM_BR301"_s,
               {{u"GOVERNO"_s, 1}, {u"BR_COMPETENCIA"_s, QString::fromLatin1(r.competencia)},
                {u"BR_CODIGO_ORGAO"_s, QString::fromLatin1(r.orgao)}, {u"BR_CODIGO_UNIDADE"_s, QString::fromLatin1(r.unidade)},
                {u"BR_CODIGO_RUBRICA"_s, u"111250000000"_s}, {u"BR_PREVISAO"_s, valor(r.previsao)},
                {u"BR_ARECADADO_MES"_s, valor(r.arrecadado)}, {u"BR_ANULACAO_MES"_s, valor(r.anulado)}});
    // The February description is stored first on purpose: the January text IPTU is expected, so
    // the choice goes by competence and not by the order of the rows.
    insere(t.db(), u"SIM_RE201"_s,
           {{u"GOVERNO"_s, 1}, {u"RE_COMPETENCIA"_s, u"022023"_s}, {u"RE_CODIGO_RUBRICA"_s, u"111250000000"_s},
            {u"RE_DESCRICAO"_s, u"IPTU NOVO"_s}});
    insere(t.db(), u"SIM_RE201"_s,
           {{u"GOVERNO"_s, 1}, {u"RE_COMPETENCIA"_s, u"012023"_s}, {u"RE_CODIGO_RUBRICA"_s, u"111250000000"_s},
            {u"RE_DESCRICAO"_s, u"IPTU"_s}});
    // Organ 02 and the consolidated AA get the same unit code, so only the organ can account for
    // the AA unit missing from L400.
    for (const char *orgao : {"02", "AA"}) {
        insere(t.db(), u"SIM_OR103"_s,
               {{u"GOVERNO"_s, 1}, {u"OR_COMPETENCIA"_s, u"012023"_s}, {u"OR_CODIGO_ORGAO"_s, QString::fromLatin1(orgao)},
                {u"OR_NOME"_s, u"ORGAO "_s + QString::fromLatin1(orgao)}});
        insere(t.db(), u"SIM_UO104"_s,
               {{u"GOVERNO"_s, 1}, {u"UO_COMPETENCIA"_s, u"012023"_s}, {u"UO_CODIGO_ORGAO"_s, QString::fromLatin1(orgao)},
                {u"UO_CODIGO_UNIDADE"_s, u"01"_s}, {u"UO_NOME"_s, u"UNIDADE "_s + QString::fromLatin1(orgao)}});
    }
    // The second law's row comes first in the table, the first by its opening date.
    insere(t.db(), u"SIM_CA701"_s,
           {{u"GOVERNO"_s, 1}, {u"CA_COMPETENCIA"_s, u"012023"_s}, {u"CA_NUMERO_LEI"_s, u"20/2023"_s},
            {u"CA_DATA_ABERTURA"_s, 20230110}, {u"CA_SEQ_DIA_ABERTURA"_s, 1}, {u"CA_TIPO_CREDITO"_s, u"E"_s},
            {u"CA_VALOR_EXCESSO"_s, valor("70")}});
    insere(t.db(), u"SIM_CA701"_s,
           {{u"GOVERNO"_s, 1}, {u"CA_COMPETENCIA"_s, u"012023"_s}, {u"CA_NUMERO_LEI"_s, u"10/2023"_s},
            {u"CA_DATA_ABERTURA"_s, 20230105}, {u"CA_SEQ_DIA_ABERTURA"_s, 1}, {u"CA_TIPO_CREDITO"_s, u"X"_s},
            {u"CA_VALOR_OPE_FINAN"_s, valor("40")}});
    // Both credit rows could lend their law to this reduction. The expected one is 10/2023, opened
    // on 5 January, although 20/2023 was stored before it.
    insere(t.db(), u"SIM_FA702"_s,
           {{u"GOVERNO"_s, 1}, {u"FA_COMPETENCIA"_s, u"012023"_s}, {u"FA_VALOR_ANULACAO"_s, valor("30")}});
    QTemporaryDir pasta;
    GeraManad(contextoManad(pasta.path()), t.db());
    const QStringList linhas = linhasDe(pasta.filePath(u"MANAD.TXT"_s));
    const auto doTipo = [&](const QString &tipo) { return linhas.filter(QRegularExpression(u"^"_s + tipo + u"\\|"_s)); };
    // In the SIM source the account field is the rubric followed by organ and unit, 111250000000
    // and 0201. The ledger writes the nature alone.
    EXPECT_EQ(doTipo(u"L200"_s), QStringList{u"L200|2023|1112500000000201|0201|1000,00|45,00||IPTU|S|5"_s});
    EXPECT_EQ(doTipo(u"L400"_s), QStringList{u"L400|2023|02|01|UNIDADE 02|01|12345678000195"_s});
    // Each credit gives only its filled amount. Type X with a financing operation is written as
    // kind 3 and source 3, type E with an excess as kind 2 and source 2; the reduction follows
    // after the credits.
    EXPECT_EQ(doTipo(u"L300"_s), (QStringList{
                                     u"L300|10/2023|01012023|40,00|0,00|3|3"_s,
                                     u"L300|20/2023|01012023|70,00|0,00|2|2"_s,
                                     u"L300|10/2023|01012023|0,00|30,00||5"_s,
                                 }));
}

// The ledger source on the registries and no ledger rows: the frame of the empty
// history without its expense balance line and the entity's own L750.
TEST(Manad, TheFrameOnAnEmptyLedgerByteForByte)
{
    TempDatabase t;
    quadro(t.db());
    QTemporaryDir pasta;
    ContextoManad ctx = contextoManad(pasta.path());
    // quadro still stores the SIM balance row, so the missing balance line shows that the ledger
    // source does not read it.
    ctx.BaseSim = false;
    EXPECT_EQ(GeraManad(ctx, t.db()), FimManad::Gerado);
    EXPECT_EQ(linhasDe(pasta.filePath(u"MANAD.TXT"_s)),
              linhasDe(testing_support::fixturePath(u"federal/MANAD_VAZIO_RAZAO.TXT"_s)));
    EXPECT_EQ(testing_support::readAll(pasta.filePath(u"MANAD.TXT"_s)),
              testing_support::readAll(testing_support::fixturePath(u"federal/MANAD_VAZIO_RAZAO.TXT"_s)));
}

namespace {

// The ledger source's file: the fields de to ate (-1: the last) of each line of the type.
QStringList camposDoRazao(platform::Database &db, const QString &tipo, int de, int ate)
{
    // Each call writes a new file into a folder that is removed on return; only the copied fields
    // leave the function. Several fields come back as one string with their separators, so an
    // expected value can be pasted from a line. The separator added to the type keeps the match to
    // the whole record name.
    QTemporaryDir pasta;
    ContextoManad ctx = contextoManad(pasta.path());
    ctx.BaseSim = false;
    GeraManad(ctx, db);
    QStringList campos;
    for (const QString &l : linhasDe(pasta.filePath(u"MANAD.TXT"_s)))
        if (l.startsWith(tipo + u'|'))
            campos << l.section(u'|', de, ate);
    return campos;
}

}

// An annulment's history is not cut at 500 characters (the commitment's is).
TEST(Manad, TheLedgerCutsCommitmentHistoriesOnly)
{
    TempDatabase t;
    quadro(t.db());
    insere(t.db(), u"EMPENHO"_s,
           {{u"EMPCOD"_s, 1}, {u"EMPNUMERO"_s, u"0001"_s}, {u"EMPDATA"_s, QDate(2023, 3, 15)},
            {u"EMPVALOR"_s, valor("10")}, {u"EMPHISTORICO"_s, QString(600, u'E')}});
    insere(t.db(), u"EMPENHOANULACAO"_s,
           {{u"EMACOD"_s, 1}, {u"EMAEMPENHO"_s, 1}, {u"EMADATA"_s, QDate(2023, 3, 20)}, {u"EMAVALOR"_s, valor("1")},
            {u"EMAHISTORICO"_s, QString(600, u'A')}});
    // Field 16 is the history, the last field of L050. The commitment comes before its annulment,
    // with 500 of its 600 characters against the annulment's full 600.
    EXPECT_EQ(camposDoRazao(t.db(), u"L050"_s, 16, -1), (QStringList{QString(500, u'E'), QString(600, u'A')}));
}

// Each refusal leaves the focus on the field to mend; a competence that is no month
// shows the standard error box; none writes a file.
TEST_F(FManad, RefusalsTakeTheFocusAndAWrongMonthShowsTheErrorBox)
{
    // The refusals come in the order of the checks: the code first, then the balance of the end
    // month. The field at fault must hold the focus each time.
    TManad &j = *janela;
    j.Edit2->setText(pasta.path());
    j.Button1->click();
    EXPECT_EQ(prompt.texts().last(), u"Código do município Inválido "_s);
    EXPECT_EQ(j.focusWidget(), j.Edit1);
    j.Edit1->setText(u"2300101"_s);
    j.MaskEdit2->setText(u"11/2023"_s);
    j.Button1->click();
    EXPECT_EQ(prompt.texts().last(), u"Não gerado o SIM para esta competência 112023"_s);
    EXPECT_EQ(j.focusWidget(), j.MaskEdit2);
    // Both masks are set in each round, so the wrong month of the first pair does not carry over
    // into the second. The code entered above stays valid, so the month alone causes the error.
    for (const auto &[inicio, fim] : {std::pair{u"01/2023"_s, u"13/2023"_s}, std::pair{u"00/2023"_s, u"12/2023"_s}}) {
        j.MaskEdit1->setText(inicio);
        j.MaskEdit2->setText(fim);
        // Counting the prompts before the click proves that exactly one box appears, and that the
        // entry read next belongs to this click.
        const auto antes = prompt.entries().size();
        j.Button1->click();
        ASSERT_EQ(prompt.entries().size(), antes + 1);
        EXPECT_EQ(prompt.entries().back().icon, platform::PromptIcon::Error);
        // The error must not leave the button disabled, or the user could not correct the month
        // and try again.
        EXPECT_TRUE(j.Button1->isEnabled());
    }
    EXPECT_FALSE(QFile::exists(pasta.filePath(u"MANAD.TXT"_s)));
}

// Liquidations and payments give lines only in the exercise code of the entity
// (as the database compares the texts: another exercise or none gives no line).
TEST(Manad, LiquidationsAndPaymentsKeepToTheExercise)
{
    TempDatabase t;
    quadro(t.db());
    empenhoSim(t.db(), 1, u"0001"_s, u"032023"_s, 20230301, "10", u"2"_s, u"12345678901"_s, u"JOSE"_s, u"H"_s);
    // Only the first value equals the code 202300. The last is a leading blank and the first five
    // digits, so neither a leading blank nor a shortened code is taken as a match.
    const QVariant exercicios[] = {u"202300"_s, u"202200"_s, QVariant(), u"2023"_s, u" 202300"_s.left(6)};
    int codigo = 0;
    for (const QVariant &e : exercicios) {
        ++codigo;
        liquidacaoEPagamento(t.db(), 1, u"0001"_s, e, codigo, "1");
    }
    QTemporaryDir pasta;
    GeraManad(contextoManad(pasta.path()), t.db());
    QStringList datas;
    for (const QString &l : linhasDe(pasta.filePath(u"MANAD.TXT"_s)))
        if (l.startsWith(u"L100|"_s) || l.startsWith(u"L150|"_s))
            datas << l.section(u'|', 3, 3);
    // Only case 1 passes: its liquidation falls on 10 + 1 and its payment on 20 + 1 March. The
    // date is field 3 in both records.
    EXPECT_EQ(datas, (QStringList{u"11032023"_s, u"21032023"_s}));
}

// L250's sums per budget line: its commitments less their annulments, its
// liquidations less theirs, its payments less their reversals; a commitment of no
// budget line counts in none.
TEST(Manad, TheLedgerSumsEachBudgetLine)
{
    TempDatabase t;
    quadro(t.db());
    for (int dotacao : {7, 8})
        insere(t.db(), u"DOTACOES"_s, {{u"DOTREDUZIDO"_s, dotacao}, {u"DOTVALOR"_s, valor("1000")}});
    // The code serves as the key of the commitment and of its liquidation, so the annulment of
    // liquidation 1 below reduces commitment 1. The third commitment has a null budget line and
    // amounts that would stand out in any sum.
    const struct {
        int cod;
        QVariant dotacao;
        const char *empenho, *liquidado;
    } empenhos[] = {{1, 7, "100", "60"}, {2, 8, "40", "40"}, {3, QVariant(), "1000", "9"}};
    for (const auto &e : empenhos) {
        insere(t.db(), u"EMPENHO"_s,
               {{u"EMPCOD"_s, e.cod}, {u"EMPNUMERO"_s, QString::number(e.cod)}, {u"EMPDATA"_s, QDate(2023, 3, 1)},
                {u"EMPVALOR"_s, valor(e.empenho)}, {u"EMPDOTACAO"_s, e.dotacao}});
        insere(t.db(), u"LIQUIDACAO"_s,
               {{u"LIQCOD"_s, e.cod}, {u"LIQEMPENHO"_s, e.cod}, {u"LIQDATA"_s, QDate(2023, 3, 2)},
                {u"LIQVALOR"_s, valor(e.liquidado)}});
    }
    insere(t.db(), u"EMPENHOANULACAO"_s,
           {{u"EMACOD"_s, 1}, {u"EMAEMPENHO"_s, 2}, {u"EMADATA"_s, QDate(2023, 3, 3)}, {u"EMAVALOR"_s, valor("4")}});
    insere(t.db(), u"LIQUIDACAOANULACAO"_s,
           {{u"LQACOD"_s, 1}, {u"LQALIQUIDACAO"_s, 1}, {u"LQADATA"_s, QDate(2023, 3, 4)}, {u"LQAVALOR"_s, valor("10")}});
    insere(t.db(), u"PAGAMENTO"_s,
           {{u"PAGCOD"_s, 1}, {u"PAGEMPENHO"_s, 1}, {u"PAGDATA"_s, QDate(2023, 3, 5)}, {u"PAGVALOR"_s, valor("50")}});
    insere(t.db(), u"PAGAMENTOESTORNO"_s,
           {{u"PAECOD"_s, 1}, {u"PAEPAGAMENTO"_s, 1}, {u"PAEDATA"_s, QDate(2023, 3, 6)}, {u"PAEVALOR"_s, valor("5.5")}});
    EXPECT_EQ(camposDoRazao(t.db(), u"L250"_s, 20, 22), (QStringList{u"100,00|50,00|44,50"_s, u"36,00|40,00|0,00"_s}));
}

// The liquidation and payment lines take their commitment's number, organ and unit as
// the join to EMPENHO gives them: a row whose commitment is missing or null gives no
// line; L200's realised amount sums the receipts of its nature and organ with unit
// only, trailing blanks aside.
TEST(Manad, TheLedgerFindsEachRowsCommitmentAndEachForecastsReceipts)
{
    TempDatabase t;
    quadro(t.db());
    // Commitment 3 is stored before commitment 1 and has another organ and unit, so a lookup that
    // depends on row order or takes the wrong row shows up in the output.
    for (const auto &[cod, numero, orgao, unidade] : {std::tuple{3, "0003", "03", "02"}, std::tuple{1, "0001", "02", "01"}})
        insere(t.db(), u"EMPENHO"_s,
               {{u"EMPCOD"_s, cod}, {u"EMPNUMERO"_s, QString::fromLatin1(numero)},
                {u"EMPORGAO"_s, QString::fromLatin1(orgao)}, {u"EMPUNIDADE"_s, QString::fromLatin1(unidade)},
                {u"EMPDATA"_s, QDate(2023, 3, 1)}, {u"EMPVALOR"_s, valor("10")}});
    // Of the four liquidations, the first and last have a commitment, the second points to 99,
    // which does not exist, and the third holds null.
    const std::pair<int, QVariant> liquidacoes[] = {{1, 3}, {2, 99}, {3, QVariant()}, {4, 1}};
    for (const auto &[cod, empenho] : liquidacoes)
        insere(t.db(), u"LIQUIDACAO"_s,
               {{u"LIQCOD"_s, cod}, {u"LIQEMPENHO"_s, empenho}, {u"LIQDATA"_s, QDate(2023, 3, cod)},
                {u"LIQVALOR"_s, valor("1")}});
    // The annulment of liquidation 2 must vanish along with it, since the way to a commitment
    // leads through the liquidation.
    for (const int liquidacao : {4, 2})
        insere(t.db(), u"LIQUIDACAOANULACAO"_s,
               {{u"LQACOD"_s, liquidacao}, {u"LQALIQUIDACAO"_s, liquidacao}, {u"LQADATA"_s, QDate(2023, 4, liquidacao)},
                {u"LQAVALOR"_s, valor("0.5")}});
    for (const auto &[cod, empenho] : {std::pair{1, 99}, std::pair{2, 3}})
        insere(t.db(), u"PAGAMENTO"_s,
               {{u"PAGCOD"_s, cod}, {u"PAGEMPENHO"_s, empenho}, {u"PAGDOC"_s, QString::number(cod)},
                {u"PAGDATA"_s, QDate(2023, 5, cod)}, {u"PAGVALOR"_s, valor("2")}});
    // This reverses payment 1, whose commitment 99 does not exist, so neither the payment nor its
    // reversal may give a line.
    insere(t.db(), u"PAGAMENTOESTORNO"_s,
           {{u"PAECOD"_s, 1}, {u"PAEPAGAMENTO"_s, 1}, {u"PAEDATA"_s, QDate(2023, 5, 9)}, {u"PAEVALOR"_s, valor("2")}});
    // Two forecasts share nature and organ and differ only in unit. No forecast amount is stored,
    // which is why 0,00 is expected in that field.
    for (const auto &[cod, unidade] : {std::pair{1, "01"}, std::pair{2, "02"}})
        insere(t.db(), u"ORCAMENTORECEITA"_s,
               {{u"ORCCOD"_s, cod}, {u"ORCNATUREZARECEITA"_s, u"1112"_s}, {u"ORCORGAO"_s, u"02"_s},
                {u"ORCUNIDADE"_s, QString::fromLatin1(unidade)}, {u"ORCNOME"_s, u"TAXA"_s}});
    // The receipts hold no link to a forecast, so only nature, organ and unit can match them. Unit
    // 01 gets 10 + 5 = 15, the 5 through a nature with a trailing blank. Unit 02 gets 7 less the 2
    // annulled below. Unit 1 is not 01, and nature 1113 has no forecast, so their 1000 and 100
    // count nowhere.
    const struct {
        int cod;
        const char *natureza, *unidade, *valor;
    } receitas[] = {{1, "1112", "01", "10"}, {2, "1112 ", "01", "5"}, {3, "1112", "02", "7"},
                    {4, "1113", "01", "100"}, {5, "1112", "1", "1000"}};
    for (const auto &r : receitas)
        insere(t.db(), u"RECEITA_ORC"_s,
               {{u"REOCOD"_s, r.cod}, {u"REOCLASSIFICACAO"_s, QString::fromLatin1(r.natureza)},
                {u"REOORGAO"_s, u"02"_s}, {u"REOUNIDADE"_s, QString::fromLatin1(r.unidade)},
                {u"REOVALOR"_s, valor(r.valor)}});
    insere(t.db(), u"RECEITA_ORC_ANULACAO"_s, {{u"ROACOD"_s, 1}, {u"ROARECEITAORC"_s, 3}, {u"ROAVALOR"_s, valor("2")}});
    EXPECT_EQ(camposDoRazao(t.db(), u"L100"_s, 1, 6),
              (QStringList{u"0003|0003|01032023|1,00|D|Liquidação de empenho conforme nota"_s,
                           u"0001|0001|04032023|1,00|D|Liquidação de empenho conforme nota"_s,
                           u"0001|0001|04042023|0,50|C|Cancelamento de Liquidação de empenho conforme nota"_s}));
    // Only payment 2 is left. It takes number 0003 and the joined 0302 from commitment 3, which
    // shows that organ and unit come from the commitment, as the payment row stores neither.
    EXPECT_EQ(camposDoRazao(t.db(), u"L150"_s, 1, -1),
              QStringList{u"0003|2|02052023|2,00|D|Pagamento de empenho conforme nota|0001|0302||"_s});
    EXPECT_EQ(camposDoRazao(t.db(), u"L200"_s, 3, 5), (QStringList{u"0201|0,00|15,00"_s, u"0202|0,00|5,00"_s}));
}
