/*
 * Checks the three writers for a consortium: geconsClick for its managers, cs101Click for the
 * consortium itself and ec1021Click for its members. Each test seeds the source tables, sets the
 * competência in ctx, runs a click and compares the file, its registration and the findings. The
 * competência decides who is sent: managers and the consortium are matched by calendar month in
 * any year, members by the month and year of joining or leaving. Unlike a refused insert, an
 * invalid phone or e-mail is reported without holding the line back. ctx keeps its state between
 * clicks, notably the row counter that member findings use as their line number.
 */
#include "sim/blocks/consorcio/ConsorcioSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "ConsorcioTeste.h"
#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class Consorcio : public ConsorcioTeste {
protected:
    void gestor(const char *cpf, const char *nome, const char *inicio, const char *fim, int cod, const char *cargo,
                const char *expediente)
    {
        // The fixed '1' and '2' for GESINGRESSO and GESRELACAO reappear as the two fields after
        // the CPF in the expected lines.
        t.db().exec(QStringLiteral("INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO, GESFINAL, GESCARGO, "
                                   "GESCOD, GESINGRESSO, GESRELACAO, GESEXPEDIENTE) "
                                   "VALUES (1, :CPF, :N, :I, :F, :CARGO, :COD, '1', '2', :EXP)"),
                    {{QStringLiteral("CPF"), texto(cpf)},
                     {QStringLiteral("N"), texto(nome)},
                     {QStringLiteral("I"), data(inicio)},
                     {QStringLiteral("F"), data(fim)},
                     {QStringLiteral("CARGO"), texto(cargo)},
                     {QStringLiteral("COD"), cod},
                     {QStringLiteral("EXP"), texto(expediente)}});
    }

    // Maria began in a May of an earlier year, with a short phone and e-mail;
    // João begins and ends in May 2023 and authorises expense; Carlos began in April.
    void gestores()
    {
        exec("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (1, 'Consórcio')");
        gestor("52998224725", "Maria Souza", "2022-05-10", nullptr, 10, "01", "Portaria 1/2022");
        gestor("98765432100", "João Lima", "2023-05-01", "2023-05-31", 11, "02", "Decreto 2/2023");
        // The start month is April, so Carlos must be missing from the May files; he needs no
        // PESSOA row because no contact is ever read for him in the expected output.
        gestor("11144477735", "Carlos Reis", "2023-04-01", nullptr, 12, "03", "Ato 3/2023");
        // The person codes 1 and 2 differ from the manager codes 10 and 11, so contacts cannot be
        // joined on those codes.
        pessoa(1, "Maria Souza", "52998224725", "8533334444", "m@x.br");
        pessoa(2, "João Lima", "98765432100", "(85)99887-7665", "joao@consorcio.ce.gov.br");
        // UOOPESSOA holds the manager code, 11 for João; this row is what makes his GE_ORDENADOR
        // 1.
        exec("INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA) VALUES ('01', '01', 11)");
    }

    void consorciado(int cod, const char *cnpj, const char *nome, const char *tipo, const char *ingresso,
                     const char *saida, const char *fone, const char *email)
    {
        // Every member gets both the code '027' and the state 'CE', so the type alone decides
        // which one is sent: "M" gives "027", "E" gives "CE" and "A" gives an empty field.
        t.db().exec(QStringLiteral("INSERT INTO CONSORCIADOS (CSDCOD, CSDCNPJ, CSDNOME, CSDTIPO, CSDCODIGO, CSDUF, "
                                   "CSDINGRESSO, CSDSAIDA, CSDENDERECO, CSDTELEFONE, CSDEMAIL) "
                                   "VALUES (:C, :CNPJ, :N, :T, '027', 'CE', :I, :S, 'Rua 1', :F, :E)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("CNPJ"), texto(cnpj)},
                     {QStringLiteral("N"), texto(nome)},
                     {QStringLiteral("T"), texto(tipo)},
                     {QStringLiteral("I"), data(ingresso)},
                     {QStringLiteral("S"), data(saida)},
                     {QStringLiteral("F"), texto(fone)},
                     {QStringLiteral("E"), texto(email)}});
    }

    // A municipality joining in May and leaving in November 2023, a state
    // joining in May with a short phone and e-mail, another body of May 2022.
    void consorciados()
    {
        consorciado(1, "11111111000111", "Município A", "M", "2023-05-10", "2023-11-20", "85999998888", "a@municipio.gov");
        consorciado(2, "22222222000122", "Estado do Ceará", "E", "2023-05-02", nullptr, "3456", "e@ce.br");
        consorciado(3, "33333333000133", "Autarquia", "A", "2022-05-01", nullptr, "85999997777", "b@autarquia.gov");
    }
};

// Dates are yyyymmdd numbers without quotes, and a missing end date is written as 0. The start
// date fills two consecutive fields.
const QByteArray geMaria = "\"103\",\"12345678000199\",2023,\"52998224725\",\"1\",\"2\",\"Portaria 1/2022\",\"A\","
                           "20220510,20220510,202305,\"O\",\"01\",0,\"Maria Souza\",\"Rua A, 10\",\"8533334444\","
                           "\"m@x.br\"\r\n";
// The phone is cut to 11 characters, from "(85)99887-7665" to "(85)99887-7", and no finding is
// expected for it.
const QByteArray geJoao = "\"103\",\"12345678000199\",2023,\"98765432100\",\"1\",\"2\",\"Decreto 2/2023\",\"A\","
                          "20230501,20230501,202305,\"O\",\"02\",20230531,\"Jo\xe3o Lima\",\"Rua A, 10\",\"(85)99887-7\","
                          "\"joao@consorcio.ce.gov.br\"\r\n";

} // namespace

TEST_F(Consorcio, ManagersOfTheStartMonthWithTheirContactsAndChecks)
{
    gestores();
    geconsClick(ctx, t.db());
    // Maria began in May 2022 and is still sent for May 2023, because only the month of the start
    // date counts.
    EXPECT_EQ(arquivo("GE202305.BAS"), geMaria + geJoao);
    EXPECT_EQ(registros(),
              (std::vector<RegistroArquivo>{{"101", "GE202305.BAS", "GESTORES MUNICIPAIS", "A", "2", "2", "", "1"}}));
    // A short phone and a short e-mail are findings; the line goes out as stored.
    EXPECT_EQ(achadosGravados(),
              (std::vector<AchadoGravado>{
                  {"Erro", "Gestor", "gestor", "", "Telefone Inválido", "8533334444", "52998224725", 101},
                  {"Erro", "Gestor", "gestor", "", "email Inválido", "m@x.br", "52998224725", 101}}));
    auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_GE101 WHERE GE_CPF = '98765432100'"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("GE_TIPO_DOCUEMNTO"), QStringLiteral("103"));
    EXPECT_EQ(q.text("GE_CODIGO_MUNICIPIO"), QStringLiteral("027"));
    EXPECT_EQ(q.text("GE_EXERCICIO"), QStringLiteral("2023"));
    EXPECT_EQ(q.integer("GE_CODIGO_UNI_GESTORA"), 1);
    EXPECT_TRUE(q.isNull("GE_CODIGO_ORGAO"));
    EXPECT_EQ(q.integer("GE_ORDENADOR"), 1);
    EXPECT_TRUE(q.isNull("TPENVIO"));
    EXPECT_TRUE(q.isNull("GOVERNO"));

    // The older window: the same managers (by month, of any year), registered without a governo.
    janelaAnterior(5);
    // João began only in 2023 but is expected in the file of May 2022 too: the month is compared
    // without the year.
    ctx.Competencia = QStringLiteral("052022");
    geconsClick(ctx, t.db());
    QByteArray maio2022 = geMaria + geJoao;
    // The commas in the patterns limit the change to the year and competência fields; dates such
    // as 20230501 and the text "Decreto 2/2023" must stay as they are. replace edits the array in
    // place and returns it, which allows the chaining.
    maio2022.replace(",2023,", ",2022,").replace(",202305,", ",202205,");
    EXPECT_EQ(arquivo("GE202205.BAS"), maio2022);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE ARQUIVO = 'GE202205.BAS' AND GOVERNO IS NULL"), 1);
}

TEST_F(Consorcio, TheConsortiumInEveryMonthOfItsConstitution)
{
    // The five-digit phone is filled with zeros on the left to 11 characters in the file, and no
    // finding is raised for it.
    exec("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCNPJ, ENTENDERECO, ENTFONE, ENTEMAIL, ENTCONSORCIOINICIO, "
         "ENTCONSORCIOFINALIDADE) VALUES (1, 'Consórcio Vale', '12345678000199', 'Av. B, 200', '34561', 'cv@cv.org', "
         "'2019-03-15', 'Saúde regional')");
    // An entity without a constitution date must add no line, so each file below is registered
    // with one record.
    exec("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCNPJ) VALUES (2, 'Prefeitura', '99999999000199')");
    janelaAnterior(5);
    // The consortium was constituted in March 2019, so March of two later years must each produce
    // a file.
    for (const char *competencia : {"032023", "032024"}) {
        ctx.Competencia = QString::fromLatin1(competencia);
        cs101Click(ctx, t.db());
    }
    // The literal is broken after \xfa because the "d" of "de" is a hex digit and would join the
    // escape.
    EXPECT_EQ(arquivo("CS202303.BAS"),
              QByteArray("\"101\",\"12345678000199\",2023,202303,20190315,0,\"Cons\xf3rcio Vale\",\"Sa\xfa" "de regional\","
                         "\"Av. B, 200\",\"00000034561\",\"cv@cv.org\"\r\n"));
    // The first 40 bytes reach just into the constitution date: year and competência follow the
    // run, while the date still begins with 2019.
    EXPECT_EQ(arquivo("CS202403.BAS").left(40), QByteArray("\"101\",\"12345678000199\",2024,202403,20190"));
    EXPECT_EQ(registros(),
              (std::vector<RegistroArquivo>{{"101", "CS202303.BAS", "CONSÓRCIOS PÚBLICOS", "A", "2", "1", "", ""},
                                            {"101", "CS202403.BAS", "CONSÓRCIOS PÚBLICOS", "A", "2", "1", "", ""}}));
    EXPECT_TRUE(achadosGravados().empty());

    // May is not the month of constitution, so there must be no file.
    ctx.Competencia = QStringLiteral("052023");
    cs101Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("CS202305.BAS")));
}

TEST_F(Consorcio, MembersInTheMonthsTheyJoinAndLeave)
{
    consorciados();
    // The writer continues this counter instead of resetting it: the first member is row 58 and
    // the second 59, the number both findings carry. The record count in the registration is
    // independent of it and stays 2.
    ctx.ContadorRegistrosSim = 57;   // left by the previous writer
    ec1021Click(ctx, t.db());
    EXPECT_EQ(arquivo("EC202305.BAS"),
              QByteArray("\"102\",\"12345678000199\",\"11111111000111\",20230510,2023,202305,\"M\",\"027\",20231120,"
                         "\"Munic\xedpio A\",\"Rua 1\",\"85999998888\",\"a@municipio.gov\"\r\n"
                         "\"102\",\"12345678000199\",\"22222222000122\",20230502,2023,202305,\"E\",\"CE\",0,"
                         "\"Estado do Cear\xe1\",\"Rua 1\",\"3456\",\"e@ce.br\"\r\n"));
    EXPECT_EQ(achadosGravados(),
              (std::vector<AchadoGravado>{
                  {"Erro", "Consórcios", "Consórcios", "", "Telefone Inválido", "3456", "22222222000122", 59},
                  {"Erro", "Consórcios", "Consórcios", "", "email Inválido", "e@ce.br", "22222222000122", 59}}));
    EXPECT_EQ(registros(),
              (std::vector<RegistroArquivo>{{"102", "EC202305.BAS", "CONSÓRCIOS PÚBLICOS", "A", "2", "2", "", "1"}}));

    // November 2023 is the month the municipality leaves. Its line is sent again with the original
    // joining date, and the state, with no leaving date, is absent.
    ctx.Competencia = QStringLiteral("112023");
    ec1021Click(ctx, t.db());
    EXPECT_EQ(arquivo("EC202311.BAS").count('\n'), 1);
    EXPECT_TRUE(arquivo("EC202311.BAS").contains("\"11111111000111\",20230510,2023,202311,\"M\",\"027\",20231120"));

    // Not a year later; another body's code is empty.
    for (const char *competencia : {"052024", "092023"}) {
        ctx.Competencia = QString::fromLatin1(competencia);
        ec1021Click(ctx, t.db());
    }
    EXPECT_FALSE(existe(QStringLiteral("EC202405.BAS")));
    EXPECT_FALSE(existe(QStringLiteral("EC202309.BAS")));
    // The third member joined in May 2022, which shows the empty code of type "A" and the 0 for a
    // missing leaving date.
    ctx.Competencia = QStringLiteral("052022");
    ec1021Click(ctx, t.db());
    EXPECT_TRUE(arquivo("EC202205.BAS").contains(",\"A\",\"\",0,\"Autarquia\","));
}

TEST_F(Consorcio, ARefusedMemberIsAFindingWithTheRunsRowCounter)
{
    consorciados();
    // Leaves one member for May 2023, since the third joined a year earlier, so exactly one insert
    // is refused and one finding expected.
    exec("DELETE FROM CONSORCIADOS WHERE CSDCOD = 2");
    // The trigger makes every insert into SIM_EC102 fail with a known message. SET TERM changes
    // the statement terminator to ^ so that the semicolon inside the trigger body does not end the
    // statement early.
    t.db().runScript(QStringLiteral("CREATE EXCEPTION MEMBRO_RECUSADO 'membro recusado';\n"
                                    "SET TERM ^ ;\n"
                                    "CREATE TRIGGER RECUSA_MEMBRO FOR SIM_EC102 BEFORE INSERT AS BEGIN "
                                    "EXCEPTION MEMBRO_RECUSADO; END^\n"
                                    "SET TERM ; ^\n"));
    ctx.ContadorRegistrosSim = 10;
    ec1021Click(ctx, t.db());
    // The click returns normally after the refused insert, and with no row stored it writes no
    // file.
    EXPECT_FALSE(existe(QStringLiteral("EC202305.BAS")));
    const std::vector<AchadoGravado> a = achadosGravados();
    // ASSERT stops the test here if the count is wrong, so that a[0] below is not read from an
    // empty vector.
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].tabela, QStringLiteral("Consórcios"));
    EXPECT_EQ(a[0].relacao, QStringLiteral("Consórcios"));
    EXPECT_TRUE(a[0].erro.contains(QStringLiteral("membro recusado")));
    EXPECT_EQ(a[0].ocorrencia1, QStringLiteral("Município A"));
    EXPECT_EQ(a[0].ocorrencia2, QStringLiteral("11111111000111"));
    // The counter stood at 10 and moves on before the insert is tried, so the refused member is
    // reported as row 11.
    EXPECT_EQ(a[0].linha, 11);
}
