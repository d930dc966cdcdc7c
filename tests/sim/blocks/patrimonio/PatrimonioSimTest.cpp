// The patrimony block's files, written from the rows staged by the import or the suite.
#include "sim/blocks/patrimonio/PatrimonioSim.h"

#include "platform/Database.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "../EscritorSimFixtureTest.h"

#include <gtest/gtest.h>

namespace {

// The helpers insert straight into the staging tables and the tests then run the writers over
// those rows, so no import takes part. A row counts as imported only because its TPENVIO is 'I'.
class Patrimonio : public EscritorSimTeste {
protected:
    // An asset of the competence with its send type and governo.
    void bem(const char *tombo, const char *competencia, const char *envio, const QVariant &governo = QVariant())
    {
        // The competence is month then year, while the numeric columns want the year first:
        // "052023" gives 202305 as reference, 20230510 as registration date and 2023 as year.
        // toInt() turns malformed text into 0 without complaint, so callers must pass exactly six
        // digits.
        const QString c = QString::fromLatin1(competencia);
        // A null envio is bound as an invalid QVariant and reaches the row as NULL, while "" stays
        // an empty text; the tests need the two apart. An omitted governo becomes NULL in the same
        // way. The row's municipality is '999' although the expected lines carry 027, so a writer
        // that copied this column would fail the comparison.
        t.db().exec(QStringLiteral(
                        "INSERT INTO SIM_BP980 (BP_REG_TOMBO, BP_DATA_REFERENCIA, BP_DATA_REGISTRO, BP_DESCRICAO, "
                        "BP_CLASSIFICACAO, BP_NATUREZA, BP_EXERCICIO, BP_CODIGO_ORGAO, BP_CODIGO_UNIDADE, "
                        "BP_CPF_RESPONSAVEL, BP_FORMA_INGRESSO, BP_TIPO_RELACAO, BP_EXP_NOMEACAO, BP_VALOR_BEM, "
                        "BP_VALOR_RESIDUAL, BP_VALOR_DEPRECIAVEL, BP_VIDA_UTIL, BP_ENDERECO, BP_DISTRITO, BP_LATITUDE, "
                        "BP_LONGITUDE, BP_MATRICULA_REG, BP_ZONA, BP_MUNICIPIO_CARTORIO, BP_AREA, BP_COMPETENCIA, "
                        "TPENVIO, GOVERNO, BP_CODIGO_MUNICIPIO) VALUES (:T, :REF, :REG, 'Mesa', '123456789', 1, :EX, "
                        "'01', '01', '12345678901', '1', '2', 'PORT01', 1500, 100, 1400, 10, 'Rua A', 'Centro', '-3.7', "
                        "'-38.5', 'M1', 'U', 'Fortaleza', 0, :C, :E, :G, '999')"),
                    {{QStringLiteral("T"), QString::fromLatin1(tombo)},
                     {QStringLiteral("REF"), (c.mid(2) + c.left(2)).toInt()},
                     {QStringLiteral("REG"), (c.mid(2) + c.left(2) + QStringLiteral("10")).toInt()},
                     {QStringLiteral("EX"), c.mid(2).toInt()},
                     {QStringLiteral("C"), c},
                     {QStringLiteral("E"), envio ? QVariant(QString::fromLatin1(envio)) : QVariant()},
                     {QStringLiteral("G"), governo}});
    }

    // Reference, year and competence are fixed at January 2015, so these rows only suit a test run
    // at "012015". Only the tombo, the date and the send type vary; envio follows the same NULL or
    // empty rule as in bem.
    void bemNaUnidade(const char *tombo, int data, const char *envio)
    {
        t.db().exec(QStringLiteral("INSERT INTO SIM_BO981 (BO_REG_TOMBO, BO_DATA_DISPONIBIL, BO_DATA_REFERENCIA, "
                                   "BO_EXERCICIO, BO_CODIGO_ORGAO, BO_CODIGO_UNIDADE, BO_CPF_RESPONSAVEL, "
                                   "BO_FORMA_INGRESSO, BO_TIPO_RELACAO, BO_EXP_NOMEACAO, BO_COMPETENCIA, TPENVIO) "
                                   "VALUES (:T, :D, 201501, 2015, '01', '02', '12345678901', '1', '2', 'PORT01', "
                                   "'012015', :E)"),
                    {{QStringLiteral("T"), QString::fromLatin1(tombo)},
                     {QStringLiteral("D"), data},
                     {QStringLiteral("E"), envio ? QVariant(QString::fromLatin1(envio)) : QVariant()}});
    }

    // Tied to January 2015 like bemNaUnidade. The note number differs per call, so an expected
    // line shows which staged row it came from.
    void bemDoEmpenho(const char *tombo, const char *nota, const char *envio)
    {
        t.db().exec(QStringLiteral("INSERT INTO SIM_BN983 (BN_REG_TOMBO, BN_EXERCICIO, BN_CODIGO_ORGAO, "
                                   "BN_CODIGO_UNIDADE, BN_DATA_EMPENHO, BN_NOTA_EMPENHO, BN_DATA_REFERENCIA, "
                                   "BN_COMPETENCIA, TPENVIO) VALUES (:T, 2015, '01', '01', 20150105, :N, 201501, "
                                   "'012015', :E)"),
                    {{QStringLiteral("T"), QString::fromLatin1(tombo)},
                     {QStringLiteral("N"), QString::fromLatin1(nota)},
                     {QStringLiteral("E"), envio ? QVariant(QString::fromLatin1(envio)) : QVariant()}});
    }

    // The older window at a competence.
    void janelaAntiga(const char *competencia)
    {
        // The competence has to be set before the year, because Exercicio is taken from the
        // context's own anoCompetencia().
        ctx.PorGoverno = false;
        ctx.Competencia = QString::fromLatin1(competencia);
        ctx.Exercicio = ctx.anoCompetencia().toInt();
    }

    // Runs the writers in the order of the list on one shared context, so PassoSim adds up over
    // them. An unknown button stops this helper only: ASSERT_NE returns from the function it
    // stands in, and the calling test goes on to its own checks.
    void executa(const QStringList &botoes)
    {
        for (const QString &b : botoes) {
            const EscritorSim *e = EscritoresSim().procura(b);
            ASSERT_NE(e, nullptr) << b.toStdString();
            (*e)(ctx, t.db());
        }
    }
};

// Shared by both layouts: the file code and the municipality, each quoted.
const QByteArray inicioBP = "\"980\",\"027\",";
// The %1 stands for the year, which bp2014 and bp2015 fill in. Amounts have two decimals, so the
// staged 1500 is expected as 1500.00.
const QByteArray meioBP = "1,%1,\"01\",\"01\",\"12345678901\",\"1\",\"2\",\"PORT01\",1500.00";

// The classification is an unquoted number here and the line stops after the asset's value. The
// dates are constants, so this only matches an asset staged at "122014".
QByteArray bp2014(const char *tombo)
{
    // replace() changes the array it is called on, so it works on a copy and the shared constant
    // keeps its placeholder for the next call.
    return inicioBP + '"' + tombo + "\",201412,20141210,\"Mesa\",123456789," + QByteArray(meioBP).replace("%1", "2014")
        + "\r\n";
}

// From 2015 the classification is quoted text filled with zeros on the right to 15 characters:
// 123456789 becomes 123456789000000. Eleven more fields follow the value. The registration date is
// anoMes plus "10", matching the day that bem stages.
QByteArray bp2015(const char *tombo, const char *anoMes = "201501", const char *ano = "2015")
{
    return inicioBP + '"' + tombo + "\"," + anoMes + ',' + anoMes + "10,\"Mesa\",\"123456789000000\","
        + QByteArray(meioBP).replace("%1", ano)
        + ",100.00,1400.00,10,\"Rua A\",\"Centro\",\"-3.7\",\"-38.5\",\"M1\",\"U\",\"Fortaleza\",0.00\r\n";
}

} // namespace

// Checks both the choice of buttons for the year and what they write: RB is not among the 2014
// buttons.
TEST_F(Patrimonio, December2014WritesTheOlderBPLayoutAndNoRB)
{
    janelaAntiga("122014");
    // Send type 'I' is still written in this layout; the 2015 test expects the same type to be
    // left out.
    bem("T1", "122014", "I");
    const QStringList botoes = BotoesPatrimonioSim(ctx.anoCompetencia(), true);
    EXPECT_EQ(botoes, (QStringList{"B980", "B981", "B983"}));
    executa(botoes);
    EXPECT_EQ(arquivo("BP201412.PAT"), bp2014("T1"));
    // Commas plus one equals the number of fields only while no value contains a comma, which
    // holds for the texts staged here.
    EXPECT_EQ(bp2014("T1").count(',') + 1, 16);
    EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{
                                      {"980", "BP201412.PAT", "BENS PATIMONIAIS", "B", "4", "1", "", ""}}));
    // B981 and B983 found no rows and left no register entry, yet each counted as a step.
    EXPECT_EQ(ctx.PassoSim, 3);
    // Without PAT_BENSMOVEIS the block has no writer at all.
    EXPECT_TRUE(BotoesPatrimonioSim(QStringLiteral("2014"), false).isEmpty());
}

// Each send type has its own tombo, so the files show which ones pass: T1 with 'M' is expected,
// while 'I', NULL and "" are not. The single RB row has 'I' and is expected all the same.
TEST_F(Patrimonio, From2015BPBOAndBNSkipImportedAndEmptySendTypesRBTakesAll)
{
    janelaAntiga("012015");
    bem("T1", "012015", "M");
    bem("T2", "012015", "I");
    bem("T3", "012015", nullptr);
    bem("T4", "012015", "");
    exec("INSERT INTO SIM_RB982 (RB_REG_TOMBO, RB_DATA_REAVALIACAO, RB_DATA_REFERENCIA, RB_EXERCICIO, RB_CODIGO_ORGAO, "
         "RB_CODIGO_UNIDADE, RB_CPF_RESPONSAVEL, RB_FORMA_INGRESSO, RB_TIPO_RELACAO, RB_EXP_NOMEACAO, RB_SITUACAO, "
         "RB_VALOR_BEM, RB_MOTIVO, RB_VALOR_RESIDUAL, RB_VALOR_DEPRECIAVEL, RB_VIDA_UTIL, RB_COMPETENCIA, TPENVIO) "
         "VALUES ('T2', 20150115, 201501, 2015, '01', '01', '12345678901', '1', '2', 'PORT01', 3, 2000, "
         "'Reavaliação', 100, 1900, '10', '012015', 'I')");
    bemNaUnidade("T1", 20150102, "M");
    bemNaUnidade("T2", 20150102, "I");
    bemNaUnidade("T3", 20150102, nullptr);
    bemDoEmpenho("T1", "11", "M");
    bemDoEmpenho("T2", "12", "I");
    bemDoEmpenho("T4", "14", "");
    const QStringList botoes = BotoesPatrimonioSim(ctx.anoCompetencia(), true);
    EXPECT_EQ(botoes, (QStringList{"BP2015", "RB2015", "B981", "B983"}));
    executa(botoes);
    EXPECT_EQ(arquivo("BP201501.PAT"), bp2015("T1"));
    EXPECT_EQ(bp2015("T1").count(',') + 1, 27);
    // The accented letters are single Latin-1 bytes in the file, \xe7 and \xe3, not UTF-8 pairs.
    // The useful life is quoted here, unlike in the BP line.
    EXPECT_EQ(arquivo("RB201501.PAT"),
              QByteArray("\"982\",\"027\",\"T2\",20150115,201501,2015,\"01\",\"01\",\"12345678901\",\"1\",\"2\","
                         "\"PORT01\",3,2000.00,\"Reavalia\xe7\xe3o\",100.00,1900.00,\"10\"\r\n"));
    EXPECT_EQ(arquivo("BO201501.PAT"), QByteArray("\"981\",\"027\",\"T1\",20150102,201501,2015,\"01\",\"02\","
                                                  "\"12345678901\",\"1\",\"2\",\"PORT01\"\r\n"));
    EXPECT_EQ(arquivo("BN201501.PAT"),
              QByteArray("\"983\",\"027\",\"T1\",2015,\"01\",\"01\",20150105,\"11\",201501\r\n"));
    // Code, file name, title and line count are joined into one text, so the final 1 says that
    // each file got a single line. Sorting by code puts 981 before 982, although RB ran before
    // B981.
    EXPECT_EQ(valoresSql("SELECT CODARQ || ARQUIVO || NOME || LINHAS FROM SIM_ARQUIVOS ORDER BY CODARQ"),
              (QStringList{"980BP201501.PATBENS PATIMONIAIS1", "981BO201501.PATBENS PATIMONIAIS1",
                           "982RB201501.PATBENS PATIMONIAIS1", "983BN201501.PATBENS PATIMONIAIS1"}));
    EXPECT_EQ(ctx.PassoSim, 4);
}

TEST_F(Patrimonio, PerGovernoBPAndRBReadTheGovernosRowsAndThoseWithoutOne)
{
    bem("T1", "052023", "M", 1);
    bem("T2", "052023", "M", 2);
    bem("T3", "052023", "M");
    // janelaAntiga is not called, so the context keeps the fixture's May 2023 and governo 1. T2
    // belongs to governo 2 and drops out, while T3 has none and stays. No RB row is staged, so
    // that writer makes no file but still adds its step.
    executa({QStringLiteral("BP2015"), QStringLiteral("RB2015")});
    EXPECT_EQ(arquivo("BP202305.PAT"), bp2015("T1", "202305", "2023") + bp2015("T3", "202305", "2023"));
    EXPECT_FALSE(existe(QStringLiteral("RB202305.PAT")));
    EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{
                                      {"980", "BP202305.PAT", "BENS PATIMONIAIS", "B", "4", "2", "", "1"}}));
    EXPECT_EQ(ctx.PassoSim, 2);
}
