/*
 * Runs the writers of documents 101, 103, 104, 108 and 109 against a test database and compares,
 * byte for byte where the layout matters, the .BAS files they leave. A fixture method seeds source
 * tables, a writer reads them for the month in ctx.Competencia (May 2023 unless a test changes
 * it), and the test then checks four results: the file, the SIM_ table that remembers what was
 * sent, the findings in SIM_ERROS and the registrations. That memory carries over between calls
 * within a test, so the order of calls matters and several tests empty tables between runs. Two
 * modes are exercised, a run per governo and an older window entered through janelaAnterior().
 */
#include "sim/blocks/cadastro/CadastroSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "CadastroTeste.h"
#include "TestSupport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using testing_support::readAll;
using testing_support::ScriptedPrompt;

namespace {

// One row of SIM_ERROS, reduced to the columns that vary between findings. The field order is the
// order of the braces in the expected values, so moving a field silently shifts meanings among the
// five strings.
struct Achado {
    QString tabela, relacao, erro, ocorrencia1, ocorrencia2;
    int linha;
    bool operator==(const Achado &) const = default;
};

// GoogleTest picks this up to print a finding when a comparison fails; without it the failure
// would show raw object bytes. toStdString() gives UTF-8, so accented messages stay readable.
std::ostream &operator<<(std::ostream &os, const Achado &a)
{
    return os << '{' << a.tabela.toStdString() << ',' << a.relacao.toStdString() << ',' << a.erro.toStdString()
              << ',' << a.ocorrencia1.toStdString() << ',' << a.ocorrencia2.toStdString() << ',' << a.linha << '}';
}

using Registro = RegistroArquivo;

// Seeds are separate methods so that a test inserts just what its writer reads. GoogleTest builds
// a new fixture object for each test, so the recorded prompts start empty each time.
class Cadastro : public CadastroTeste {
protected:
    // Reads the findings back and checks on the way the two columns that are the same in each row,
    // which keeps them out of Achado. The checks are EXPECT because ASSERT needs a function
    // returning void. Rows are ordered by LINHA alone, so two findings with equal LINHA would have
    // no fixed order.
    std::vector<Achado> achados()
    {
        std::vector<Achado> r;
        auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ERROS ORDER BY LINHA"));
        q.exec();
        while (q.next()) {
            EXPECT_EQ(q.text("OCORRENCIA3"), QStringLiteral("Erro"));
            // QString compares a null and an empty string as equal, so this accepts a NULL column
            // as well as an empty one.
            EXPECT_EQ(q.text("CAMPO"), QString());
            r.push_back({q.text("TABELA"), q.text("RELACAO"), q.text("ERRO"), q.text("OCORRENCIA1"),
                         q.text("OCORRENCIA2"), int(q.integer("LINHA"))});
        }
        return r;
    }

    // Organ 01 has its contact columns filled, while 02 and 03 leave them NULL. This lets one file
    // show both forms: a phone of 8533334444 goes out as 08533334444 and a missing one as 0,
    // whereas a missing address becomes an empty string.
    void orgaos()
    {
        exec("INSERT INTO ORGAO (ORGCODIGO, ORGNOME, ORGTIPOUNIDADEADM, ORGCNPJ, ORGENDERECO, ORGCEP, ORGFONE, ORGFAX, "
             "ORGEMAIL) VALUES ('01', 'Gabinete do Prefeito', '03', '11222333000181', 'Rua Central, 100', '62000000', "
             "'8533334444', '8533335555', 'gab@pm.ce.gov.br')");
        exec("INSERT INTO ORGAO (ORGCODIGO, ORGNOME, ORGTIPOUNIDADEADM) VALUES ('02', 'Secretaria de Saúde', '01')");
        exec("INSERT INTO ORGAO (ORGCODIGO, ORGNOME, ORGTIPOUNIDADEADM) VALUES ('03', 'Secretaria de Obras', '01')");
    }

    // Units of May 2023 (two of organ 01, one of organ 09 that was never
    // sent), one of April and one of May 2022.
    void unidades()
    {
        // UNDTIPOADM decides the last field of the UO line: 1 comes out as D and 2 as I. The dates
        // 2 and 31 May keep one unit close to each end of the month, and 30 April below falls just
        // outside it.
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOUNIDADEADM, UNDDATAABERTURA, "
             "UNDTIPOADM) VALUES ('01', '01', 'Gabinete', '03', '2023-05-02', 1)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOUNIDADEADM, UNDDATAABERTURA, "
             "UNDTIPOADM) VALUES ('01', '02', 'Fundo Municipal', '04', '2023-05-31', 2)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOUNIDADEADM, UNDDATAABERTURA, "
             "UNDTIPOADM) VALUES ('09', '01', 'Autarquia', '05', '2023-05-15', 2)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOUNIDADEADM, UNDDATAABERTURA) "
             "VALUES ('01', '03', 'Antiga', '03', '2023-04-30')");
        // Same month but another year, so a filter that looked at the month alone would wrongly
        // let this unit through.
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOUNIDADEADM, UNDDATAABERTURA) "
             "VALUES ('01', '04', 'Ano Anterior', '03', '2022-05-10')");
    }

    // Managing units 1 and 99; unit 01/01 of governo 1 linked to unit 1,
    // unit 02/01 of the câmara's governo 2 (type "02") linked to unit 99.
    // Maria begins in May (and authorises expense), João began in January
    // and ends in May, Carlos neither, Paulo (unit 99) begins in May.
    void gestores()
    {
        exec("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (1, 'Secretaria de Administração')");
        exec("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (99, 'Câmara Municipal')");
        // UNDSIMINDIVIDUAL ties a unit to its governo: 1 for this one and 2 for the câmara's. The
        // per-governo runs choose managers, links and authorisers by it.
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOUNIDADEADM, UNDSIMINDIVIDUAL) "
             "VALUES ('01', '01', 'Gabinete', '03', 1)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOUNIDADEADM, UNDSIMINDIVIDUAL) "
             "VALUES ('02', '01', 'Câmara', '02', 2)");
        exec("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE, UOGDATA) "
             "VALUES (1, '01', '01', '2023-01-15')");
        exec("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE, UOGDATA) "
             "VALUES (99, '02', '01', '2023-01-02')");
        // The name is longer than the 40 characters the file keeps, so this row also covers the
        // cut. Person 10 is the one that UND_ORC_ORD names for unit 01/01, which turns the last
        // field of the GE line into 1.
        gestor(1, "11111111111", "Maria Aparecida dos Santos Albuquerque Filha", "2023-05-01", nullptr, 10,
               "Portaria 12/2023");
        gestor(1, "22222222222", "João Batista", "2023-01-10", "2023-05-20", 20, "Decreto 3/2023");
        // March to August spans May without starting or ending in it, so Carlos must stay out of
        // the file although he is in office that month.
        gestor(1, "33333333333", "Carlos Lima", "2023-03-01", "2023-08-31", 30, "Portaria 5/2023");
        gestor(99, "44444444444", "Paulo Câmara", "2023-05-03", nullptr, 40, "Ato 1/2023");
        exec("INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA) VALUES ('01', '01', 10)");
    }

    // Inserts one manager with bound values. The name is decoded as UTF-8 because the callers pass
    // accented literals; cpf and expediente go through Latin-1, which suits their plain ASCII.
    // Dates are ISO text, and a null fim means a management with no end.
    void gestor(int unidade, const char *cpf, const char *nome, const char *inicio, const char *fim, int pessoa,
                const char *expediente)
    {
        t.db().exec(QStringLiteral("INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO, GESFINAL, "
                                   "GESCARGO, GESCOD, GESINGRESSO, GESRELACAO, GESEXPEDIENTE) "
                                   "VALUES (:U, :CPF, :NOME, :INICIO, :FIM, '01', :P, '1', '2', :EXP)"),
                    {{QStringLiteral("U"), unidade},
                     {QStringLiteral("CPF"), QString::fromLatin1(cpf)},
                     {QStringLiteral("NOME"), QString::fromUtf8(nome)},
                     {QStringLiteral("INICIO"), QDate::fromString(QString::fromLatin1(inicio), Qt::ISODate)},
                     {QStringLiteral("FIM"), fim ? QVariant(QDate::fromString(QString::fromLatin1(fim), Qt::ISODate))
                                                 : QVariant(QMetaType(QMetaType::QDate))},
                     {QStringLiteral("P"), pessoa},
                     {QStringLiteral("EXP"), QString::fromLatin1(expediente)}});
    }

    // Managing units 1 and 99 with their creation and law; May links of unit
    // 1 to 01/01, to 01/02 (type "02") and to 03/01 (no appropriation), and of
    // unit 99 to the câmara's 02/01.
    void unidadesGestoras()
    {
        exec("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME, UNIDATACRIACAO, UNINUMEROLEI) "
             "VALUES (1, 'Secretaria de Administração', '2010-04-05', '123/2010')");
        exec("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME, UNIDATACRIACAO, UNINUMEROLEI) "
             "VALUES (99, 'Câmara Municipal', '2001-01-01', '1/2001')");
        // The fifth value is the unit's opening date, and it is this date, not the link's, that
        // comes out in the UG line: 01/01 gives 20230102 although its link is of 10 May.
        for (const char *u : {"('01', '01', 'Gabinete', '03', '2023-01-02', 1)", "('01', '02', 'Fundo', '02', '2023-02-01', 1)",
                              "('02', '01', 'Câmara', '02', '2023-01-02', 2)", "('03', '01', 'Obras', '03', '2022-03-01', 1)"})
            exec((QByteArray("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOUNIDADEADM, "
                             "UNDDATAABERTURA, UNDSIMINDIVIDUAL) VALUES ")
                  + u)
                     .constData());
        // Unit 03/01 is left out on purpose: having no row here is what raises the finding about
        // missing fixed expenditure.
        for (const char *d : {"(1, '01', '01')", "(2, '01', '02')", "(3, '02', '01')"})
            exec((QByteArray("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE) VALUES ") + d).constData());
        for (const char *l : {"(1, '01', '01', '2023-05-10')", "(1, '01', '02', '2023-05-11')",
                              "(1, '03', '01', '2023-05-12')", "(99, '02', '01', '2023-05-03')"})
            exec((QByteArray("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE, UOGDATA) VALUES ")
                  + l)
                     .constData());
    }

    // Unit 01/01 (governo 1) linked to managing units 1 and 2; unit 05/01,
    // missing from the budget units, linked to unit 1. Maria authorises
    // 01/01 from 2 to 25 May, Rui 01/01 and 05/01 from 10 May to December.
    void ordenadores()
    {
        // UND_ORC_ORD gets no CPF below, just the person's code, so the CPF in the file has to
        // come from here. The short names differ from UOONOME, which shows that the name in the
        // file is taken from the authoriser's row instead.
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (10, 'Maria', '11111111111')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (50, 'Rui', '55555555555')");
        // An update or insert, because a test may call gestores() first, and that already creates
        // unit 01/01.
        exec("UPDATE OR INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOUNIDADEADM, "
             "UNDSIMINDIVIDUAL) VALUES ('01', '01', 'Gabinete', '03', 1) MATCHING (UNDCODORGAO, UNDCODIGO)");
        // Unit 01/01 has two managing units, so each of its authorisers yields two lines, one with
        // link date 20230115 and the other with 20230201.
        for (const char *l : {"(1, '01', '01', '2023-01-15')", "(2, '01', '01', '2023-02-01')",
                              "(1, '05', '01', '2023-05-01')"})
            exec((QByteArray("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE, UOGDATA) VALUES ")
                  + l)
                     .constData());
        // Rui's two rows end in December or not at all, and both cases leave him without an end in
        // May. The last row has Maria's period for April, which ends the day before the month
        // begins and so must not appear.
        for (const char *o :
             {"('01', '01', 10, 'Maria Aparecida dos Santos Albuquerque Filha', '01', '1', '2', 'Portaria 7/2023', "
              "'2023-05-02', '2023-05-25')",
              "('01', '01', 50, 'Rui Barbosa', '02', '2', '1', 'Portaria 8/2023', '2023-05-10', '2023-12-31')",
              "('05', '01', 50, 'Rui Barbosa', '02', '2', '1', 'Portaria 9/2023', '2023-05-10', NULL)",
              "('01', '01', 10, 'Maria', '01', '1', '2', 'Portaria 1/2023', '2023-04-01', '2023-04-30')"})
            exec((QByteArray("INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOONOME, UOOCARGO, "
                             "UOOINGRESSO, UOORELACAO, UOOEXPEDIENTE, UOOINICIO, UOOFINAL) VALUES ")
                  + o)
                     .constData());
    }

    ScriptedPrompt prompt;
};

// Expected text is in Latin-1 with CRLF line ends. The literal is split after \xfa because a hex
// escape takes as many hex digits as follow it, and the d and e of "Saúde" are hex digits too.
const QByteArray orEsperado = "\"103\",\"027\",202300,\"01\",\"03\",\"Gabinete do Prefeito\",\"11222333000181\","
                              "\"Rua Central, 100\",\"62000000\",\"08533334444\",\"08533335555\",\"gab@pm.ce.gov.br\"\r\n"
                              "\"103\",\"027\",202300,\"02\",\"01\",\"Secretaria de Sa\xfa"
                              "de\",\"\",\"\",\"\",\"0\",\"0\",\"\"\r\n";

// The three last fields are the end date, the post and the authoriser flag; 0 as the end stands
// for a management without one. The name stops after 40 characters, at the F of Filha.
const QByteArray geMaria = "\"101\",\"027\",202300,1,\"01\",\"01\",\"11111111111\",\"1\",\"2\",\"Portaria 12/2023\","
                           "20230501,202305,\"Maria Aparecida dos Santos Albuquerque F\",0,\"01\",1\r\n";
// João's May line keeps his January start, 20230110, next to the month sent, 202305. His end,
// 20230520, appears because it falls in that month.
const QByteArray geJoaoMaio = "\"101\",\"027\",202300,1,\"01\",\"01\",\"22222222222\",\"1\",\"2\",\"Decreto 3/2023\","
                              "20230110,202305,\"Jo\xe3o Batista\",20230520,\"01\",0\r\n";

} // namespace

// --- OR 103 and UO 104 ---------------------------------------------------------

TEST_F(Cadastro, OrgansNotYetSentGoOutWithPhoneAndFaxAfterAZero)
{
    orgaos();
    // A row of an earlier month marks organ 03 as already sent. The file therefore has two lines
    // while the table ends with three rows, this one and the two new ones.
    exec("INSERT INTO SIM_OR103 (OR_CODIGO_ORGAO, OR_COMPETENCIA) VALUES ('03', '012023')");
    // Any value other than 1 would do: the writer must set the step back to 1 when it finishes.
    ctx.PassoSim = 9;
    OR103Click(ctx, t.db());

    EXPECT_EQ(arquivo("OR202305.BAS"), orEsperado);
    auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_OR103 WHERE OR_CODIGO_ORGAO = '01'"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("OR_TIPO_DOCUMENTO"), QStringLiteral("103"));
    EXPECT_EQ(q.text("OR_CODIGO_MUNICIPIO"), QStringLiteral("027"));
    EXPECT_EQ(q.text("OR_EXERCICIO"), QStringLiteral("202300"));
    // The table keeps the number as typed; the leading zero is added for the file alone.
    EXPECT_EQ(q.text("OR_FONE"), QStringLiteral("8533334444"));
    EXPECT_EQ(q.text("OR_FAX"), QStringLiteral("8533335555"));
    EXPECT_EQ(q.text("OR_COMPETENCIA"), QStringLiteral("052023"));
    EXPECT_TRUE(q.value("GOVERNO").isNull());
    EXPECT_EQ(linhasDe("SIM_OR103"), 3);
    // The sixth value is the number of lines in the file and the last one the governo, which the
    // registration carries even though GOVERNO in SIM_OR103 stays null.
    EXPECT_EQ(registros(), (std::vector<Registro>{{"103", "OR202305.BAS", "ORGAOS", "A", "2", "2", "", "1"}}));
    EXPECT_EQ(ctx.PassoSim, 1);
    EXPECT_EQ(barraGeral, 1);
    EXPECT_TRUE(achados().empty());
}

TEST_F(Cadastro, AMonthWithoutANewOrganWritesNoFileButEndsTheStep)
{
    orgaos();
    for (const char *o : {"01", "02", "03"})
        t.db().exec(QStringLiteral("INSERT INTO SIM_OR103 (OR_CODIGO_ORGAO, OR_COMPETENCIA) VALUES (:O, '042023')"),
                    {{QStringLiteral("O"), QString::fromLatin1(o)}});
    // With nothing to send, the step still has to return from 30 to 1 and the overall bar still
    // has to advance once, or the run would stall its progress display.
    ctx.PassoSim = 30;
    OR103Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("OR202305.BAS")));
    EXPECT_TRUE(registros().empty());
    EXPECT_EQ(ctx.PassoSim, 1);
    EXPECT_EQ(barraGeral, 1);
}

TEST_F(Cadastro, UnitsOfTheOpeningMonthAndTheOrganForeignKey)
{
    orgaos();
    // Leaves 01 as the sole organ, so that organ 09 is missing both from the source table and from
    // what OR103Click stores.
    exec("DELETE FROM ORGAO WHERE ORGCODIGO <> '01'");
    unidades();
    OR103Click(ctx, t.db());
    // Comes after OR103Click because the units need their organ stored first. Unit 09/01 has none
    // and is refused by the table.
    UO104Click(ctx, t.db());

    // The refused unit is written to the file all the same, so the file and the registration count
    // 3 lines while SIM_UO104 holds 2 rows. A refused manager in GE101Click, by contrast, is left
    // out of its file.
    EXPECT_EQ(arquivo("UO202305.BAS"), QByteArray("\"104\",\"027\",202300,\"01\",\"01\",\"03\",\"Gabinete\",\"D\"\r\n"
                                                  "\"104\",\"027\",202300,\"01\",\"02\",\"04\",\"Fundo Municipal\",\"I\"\r\n"
                                                  "\"104\",\"027\",202300,\"09\",\"01\",\"05\",\"Autarquia\",\"I\"\r\n"));
    EXPECT_EQ(achados(), (std::vector<Achado>{{"102-Unidades", "Órgãos", "Código do Órgão não localizado na Órgãos",
                                               "01", "01", 3}}));
    EXPECT_EQ(linhasDe("SIM_UO104"), 2);
    EXPECT_EQ(t.db()
                  .scalar(QStringLiteral("SELECT UO_TIPO_ADM FROM SIM_UO104 WHERE UO_CODIGO_UNIDADE = '02'"))
                  .toString(),
              QStringLiteral("I"));
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT UO_COMPETENCIA FROM SIM_UO104 WHERE UO_CODIGO_UNIDADE = '01'")).toString(),
              QStringLiteral("052023"));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"103", "OR202305.BAS", "ORGAOS", "A", "2", "1", "", "1"},
                                                  {"104", "UO202305.BAS", "UNIDADES ORCAMENTARIAS", "A", "2", "3", "",
                                                   "1"}}));

    // A unit stored once is not sent again, in any competence.
    exec("DELETE FROM SIM_ARQUIVOS");
    exec("DELETE FROM SIM_ERROS");
    // Removing the file proves that what is read next comes from the second run. Unit 09/01 goes
    // out again because it was refused and so left no stored row to hold it back.
    QFile::remove(saida(QStringLiteral("UO202305.BAS")));
    UO104Click(ctx, t.db());
    EXPECT_EQ(arquivo("UO202305.BAS"), QByteArray("\"104\",\"027\",202300,\"09\",\"01\",\"05\",\"Autarquia\",\"I\"\r\n"));
}

TEST_F(Cadastro, AnOlderWindowCamaraStoresOrgansAndUnitsWithoutFiles)
{
    orgaos();
    unidades();
    // Without the unit whose organ is missing, both units left for May can be stored.
    exec("DELETE FROM UNIDADEORCAMENTARIA WHERE UNDCODORGAO = '09'");
    janelaAnterior(2);
    OR103Click(ctx, t.db());
    UO104Click(ctx, t.db());
    // Rows are stored although no file is written, so the organs and units count as sent from here
    // on; that is why the second half has to empty both tables.
    EXPECT_EQ(linhasDe("SIM_OR103"), 3);
    EXPECT_EQ(linhasDe("SIM_UO104"), 2);
    EXPECT_FALSE(existe(QStringLiteral("OR202305.BAS")));
    EXPECT_FALSE(existe(QStringLiteral("UO202305.BAS")));
    EXPECT_TRUE(registros().empty());

    // The prefeitura of the older window registers without a governo.
    exec("DELETE FROM SIM_UO104");
    exec("DELETE FROM SIM_OR103");
    janelaAnterior(1);
    OR103Click(ctx, t.db());
    EXPECT_EQ(arquivo("OR202305.BAS").count('\n'), 3);
    EXPECT_EQ(registros(), (std::vector<Registro>{{"103", "OR202305.BAS", "ORGAOS", "A", "2", "3", "", ""}}));
}

// --- GE 101 ----------------------------------------------------------------------

TEST_F(Cadastro, ManagersOfTheStartAndTheEndMonth)
{
    gestores();
    // João starts in January and is sent then with 0 as his end, although the source already has
    // 20 May: the end is written in the month it happens.
    ctx.Competencia = QStringLiteral("012023");
    GE101Click(ctx, t.db());
    EXPECT_EQ(arquivo("GE202301.BAS"),
              QByteArray("\"101\",\"027\",202300,1,\"01\",\"01\",\"22222222222\",\"1\",\"2\",\"Decreto 3/2023\","
                         "20230110,202301,\"Jo\xe3o Batista\",0,\"01\",0\r\n"));

    ctx.Competencia = QStringLiteral("052023");
    // João is sent a second time despite his stored January row, because his end is news in May.
    // Maria is new. Lines follow the CPF values seeded for them, hers first.
    GE101Click(ctx, t.db());
    EXPECT_EQ(arquivo("GE202305.BAS"), geMaria + geJoaoMaio);

    auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_GE101 WHERE GE_COMPETENCIA = '052023' ORDER BY GE_CPF"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("GE_TIPO_DOCUEMNTO"), QStringLiteral("101"));
    EXPECT_EQ(q.text("GE_CODIGO_MUNICIPIO"), QStringLiteral("027"));
    EXPECT_EQ(q.text("TPENVIO"), QStringLiteral("M"));
    EXPECT_EQ(q.integer("GOVERNO"), 1);
    EXPECT_EQ(q.integer("GE_ORDENADOR"), 1);
    EXPECT_EQ(registros(),
              (std::vector<Registro>{{"101", "GE202301.BAS", "GESTORES MUNICIPAIS", "A", "2", "1", "", "1"},
                                     {"101", "GE202305.BAS", "GESTORES MUNICIPAIS", "A", "2", "2", "", "1"}}));
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_F(Cadastro, TheManagersLookUpStartsAtTheLaterOfManagementAndLink)
{
    // One stored row per case: the start date found in SIM_GE101 and whether Maria must still be
    // sent.
    struct Caso {
        int inicioGravado;
        bool enviado;
    };
    gestores();
    exec("DELETE FROM GESTOR WHERE GESCPF <> '11111111111'");
    // The unit's link comes after the management's start.
    exec("UPDATE UND_ORC_UND_GES SET UOGDATA = '2023-05-10' WHERE UOGUNIDADEGESTORA = 1");
    // Her management starts on 1 May and the link on 10 May, so the date that counts is 20230510.
    // A stored row with that start means already sent, even under April's competence; a row with
    // 20230501 does not, and she goes out.
    for (const Caso &c : {Caso{20230510, false}, Caso{20230501, true}}) {
        exec("DELETE FROM SIM_GE101");
        exec("DELETE FROM SIM_ARQUIVOS");
        QFile::remove(saida(QStringLiteral("GE202305.BAS")));
        t.db().exec(QStringLiteral("INSERT INTO SIM_GE101 (GE_CODIGO_UNI_GESTORA, GE_CODIGO_ORGAO, GE_CODIGO_UNIDADE, "
                                   "GE_CPF, GE_DATA_INICIO_GESTAO, GE_DATA_FIM_GESTAO, GE_COMPETENCIA, GOVERNO) "
                                   "VALUES (1, '01', '01', '11111111111', :I, 0, '042023', 1)"),
                    {{QStringLiteral("I"), c.inicioGravado}});
        GE101Click(ctx, t.db());
        EXPECT_EQ(existe(QStringLiteral("GE202305.BAS")), c.enviado) << c.inicioGravado;
        if (c.enviado) {
            // The line still carries the management's own start, 20230501: the later date serves
            // the look-up and does not reach the file.
            EXPECT_EQ(arquivo("GE202305.BAS"), geMaria);
        }
    }
}

TEST_F(Cadastro, ARefusedManagerIsLoggedWithTheFirstRowAs101)
{
    gestores();
    // A trigger makes the database itself refuse Maria's row, so the writer meets a real insert
    // error. SET TERM changes the statement terminator because the trigger body contains
    // semicolons of its own.
    t.db().runScript(QStringLiteral("CREATE EXCEPTION GESTOR_RECUSADO 'gestor recusado';\n"
                                    "SET TERM ^ ;\n"
                                    "CREATE TRIGGER RECUSA_GESTOR FOR SIM_GE101 BEFORE INSERT AS BEGIN "
                                    "IF (NEW.GE_CPF = '11111111111') THEN EXCEPTION GESTOR_RECUSADO; END^\n"
                                    "SET TERM ; ^\n"));
    GE101Click(ctx, t.db());
    // One refusal must not stop the run: João's row follows and is written, while Maria's is
    // missing from the file.
    EXPECT_EQ(arquivo("GE202305.BAS"), geJoaoMaio);
    const std::vector<Achado> a = achados();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].tabela, QStringLiteral("101-Gestor"));
    EXPECT_EQ(a[0].relacao, QStringLiteral("Gestor"));
    // Checked with contains because the database wraps the exception's text in more of its own.
    EXPECT_TRUE(a[0].erro.contains(QStringLiteral("gestor recusado"))) << a[0].erro.toStdString();
    EXPECT_EQ(a[0].ocorrencia1, QStringLiteral("Maria Aparecida dos Santos Albuquerque F"));
    EXPECT_EQ(a[0].ocorrencia2, a[0].ocorrencia1);
    EXPECT_EQ(a[0].linha, 101);
}

TEST_F(Cadastro, TheCamarasGovernoStopsAtAManagingUnitOtherThan99)
{
    gestores();
    // Leaves Paulo under unit 99 and adds Pedro under unit 1, linked to another unit of governo 2.
    // Paulo's row is handled first, so the test can see what remains of work done before the stop.
    exec("DELETE FROM GESTOR WHERE GESUNIDADEGESTORA = 1");
    exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDSIMINDIVIDUAL) "
         "VALUES ('02', '02', 'Câmara - Fundo', 2)");
    exec("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE, UOGDATA) "
         "VALUES (1, '02', '02', '2023-01-02')");
    gestor(1, "55555555555", "Pedro Alves", "2023-05-05", nullptr, 50, "Ato 2/2023");
    governo(2, 2);
    // The abort leaves the writer before the file and the registration, but the row already
    // inserted is not rolled back. A later run will find Paulo stored.
    EXPECT_THROW(GE101Click(ctx, t.db()), SilentAbort);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Unidade Gestora Inválida! Código deverá ser igual a  99 ")});
    EXPECT_FALSE(existe(QStringLiteral("GE202305.BAS")));
    EXPECT_TRUE(registros().empty());
    // Paulo's row, before the refused one, stays.
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT GE_CPF FROM SIM_GE101")).toString(), QStringLiteral("44444444444"));
    EXPECT_EQ(linhasDe("SIM_GE101"), 1);
}

TEST_F(Cadastro, APrefeiturasManagingUnit99ShowsItsBoxAndGoesOn)
{
    gestores();
    exec("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE, UOGDATA) "
         "VALUES (99, '01', '01', '2023-01-15')");
    // The same check as for the câmara, with the opposite rule and a milder result: here the box
    // is just a notice, and the row with unit 99 is stored and sent.
    GE101Click(ctx, t.db());
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Unidade Gestora Inválida! Código não poderá ser igual a 99 ")});
    EXPECT_EQ(arquivo("GE202305.BAS"),
              geMaria + geJoaoMaio
                  + "\"101\",\"027\",202300,99,\"01\",\"01\",\"44444444444\",\"1\",\"2\",\"Ato 1/2023\",20230503,"
                    "202305,\"Paulo C\xe2mara\",0,\"01\",0\r\n");
}

TEST_F(Cadastro, EachGovernoSendsTheManagersOfItsOwnUnitsOnce)
{
    gestores();
    GE101Click(ctx, t.db());
    EXPECT_EQ(arquivo("GE202305.BAS"), geMaria + geJoaoMaio);

    // The câmara's governo: its own units only, read back by governo.
    governo(2, 2);
    GE101Click(ctx, t.db());
    EXPECT_EQ(arquivo("GE202305.BAS"),
              QByteArray("\"101\",\"027\",202300,99,\"02\",\"01\",\"44444444444\",\"1\",\"2\",\"Ato 1/2023\",20230503,"
                         "202305,\"Paulo C\xe2mara\",0,\"01\",0\r\n"));
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT GOVERNO FROM SIM_GE101 WHERE GE_CPF = '44444444444'")).toInt(), 2);

    // Another governo sees the prefeitura's units, already sent under governo 1.
    governo(3, 3);
    // Set after governo() so that governo 3 is treated as a prefeitura and looks at the units of
    // governo 1. The managers found there are already stored, so there is no file, no new
    // registration and still three rows.
    ctx.TipoEntidadeSim = 1;
    QFile::remove(saida(QStringLiteral("GE202305.BAS")));
    GE101Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("GE202305.BAS")));
    EXPECT_EQ(linhasDe("SIM_GE101"), 3);
    EXPECT_EQ(registros(),
              (std::vector<Registro>{{"101", "GE202305.BAS", "GESTORES MUNICIPAIS", "A", "2", "2", "", "1"},
                                     {"101", "GE202305.BAS", "GESTORES MUNICIPAIS", "A", "2", "1", "", "2"}}));
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_F(Cadastro, TheOlderWindowLeavesOutManagersOfType02UnitsOutsideTheCamara)
{
    gestores();
    janelaAnterior(1);
    GE101Click(ctx, t.db());
    QByteArray esperado = geMaria + geJoaoMaio;
    EXPECT_EQ(arquivo("GE202305.BAS"), esperado);
    // In the older window the stored rows have no governo, and the registration's last value is
    // empty as well.
    EXPECT_TRUE(t.db().scalar(QStringLiteral("SELECT FIRST 1 GOVERNO FROM SIM_GE101")).isNull());
    EXPECT_EQ(registros(), (std::vector<Registro>{{"101", "GE202305.BAS", "GESTORES MUNICIPAIS", "A", "2", "2", "", ""}}));
    // Paulo's managing unit 99 is shown before his type "02" unit leaves him out.
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Unidade Gestora Inválida! Código não poderá ser igual a 99 ")});
}

// --- UG 108 ----------------------------------------------------------------------

TEST_F(Cadastro, LinksOfTheMonthWithTheBudgetFindingAndNoType02ForThePrefeitura)
{
    unidadesGestoras();
    // Three links of unit 1 fall in May. The one to 01/02 is dropped for its type "02"; the one to
    // 03/01 is sent even though it raises a finding, so a finding here warns without holding the
    // line back.
    UG108Click(ctx, t.db());
    EXPECT_EQ(arquivo("UG202305.BAS"),
              QByteArray("\"108\",\"027\",202300,1,\"01\",\"01\",20230102,202305,\"Secretaria de Administra\xe7\xe3o\","
                         "20100405,\"123/2010\"\r\n"
                         "\"108\",\"027\",202300,1,\"03\",\"01\",20220301,202305,\"Secretaria de Administra\xe7\xe3o\","
                         "20100405,\"123/2010\"\r\n"));
    // TABELA keeps its first 20 characters.
    EXPECT_EQ(achados(), (std::vector<Achado>{{"104-Unidades Gestora", "Unidades Gestoras",
                                               "Não existe despesa fixada para esta unidade orçamentária", "1", "03-01",
                                               3}}));
    EXPECT_EQ(linhasDe("SIM_UG108"), 2);
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT FIRST 1 TPENVIO FROM SIM_UG108")).toString(), QStringLiteral("M"));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"108", "UG202305.BAS", "UNIDADES GESTORAS", "A", "2", "2", "", "1"}}));

    // The câmara sends the links of unit 99, type "02" included.
    exec("DELETE FROM SIM_ERROS");
    governo(2, 2);
    UG108Click(ctx, t.db());
    EXPECT_EQ(arquivo("UG202305.BAS"),
              QByteArray("\"108\",\"027\",202300,99,\"02\",\"01\",20230102,202305,\"C\xe2mara Municipal\",20010101,"
                         "\"1/2001\"\r\n"));
    // Unit 02/01 has an appropriation in the seed, so the câmara's line goes out with no finding.
    EXPECT_TRUE(achados().empty());
}

TEST_F(Cadastro, AJanuaryLinkOfAnyYearGoesOutCreatedOnTheThirdOfJanuary)
{
    unidadesGestoras();
    // Moves one link to January of the year before. It still goes out for 012023, so for January
    // the year of the link plays no part; the other links stay in May and are left out.
    exec("UPDATE UND_ORC_UND_GES SET UOGDATA = '2022-01-20' WHERE UOGORGAO = '01' AND UOGUNIDADE = '01'");
    ctx.Competencia = QStringLiteral("012023");
    UG108Click(ctx, t.db());
    // The creation date 2010-04-05 from the source is replaced by 20230103 in the file and in the
    // stored row, while the law number remains that of the source.
    EXPECT_EQ(arquivo("UG202301.BAS"),
              QByteArray("\"108\",\"027\",202300,1,\"01\",\"01\",20230102,202301,\"Secretaria de Administra\xe7\xe3o\","
                         "20230103,\"123/2010\"\r\n"));
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT UG_DATA_CRIACAO FROM SIM_UG108")).toInt(), 20230103);
}

// --- OD 109 ----------------------------------------------------------------------

TEST_F(Cadastro, AuthorisersPerManagingUnitWithTheirEndInTheMonthAndTheUnitForeignKey)
{
    ordenadores();
    janelaAnterior(1);
    OD109Click(ctx, t.db());
    // The line without its opening fields, so that the managing unit's number can be put in front.
    // Maria's end, 20230525, is in the month and is written; Rui's in December becomes 0 below.
    const QByteArray maria = ",\"01\",\"01\",20230115,\"11111111111\",\"1\",\"2\",\"Portaria 7/2023\",20230502,202305,"
                             "\"Maria Aparecida dos Santos Albuquerque F\",20230525,\"01\"\r\n";
    const QByteArray rui = ",\"01\",\"01\",20230115,\"55555555555\",\"2\",\"1\",\"Portaria 8/2023\",20230510,202305,"
                           "\"Rui Barbosa\",0,\"02\"\r\n";
    QByteArray mariaUg2 = maria, ruiUg2 = rui;
    // The link date is the one part that differs between managing units 1 and 2, and 20230115
    // occurs once in each line, so the replacement touches nothing else.
    mariaUg2.replace("20230115", "20230201");
    ruiUg2.replace("20230115", "20230201");
    EXPECT_EQ(arquivo("OD202305.BAS"), "\"109\",\"027\",202300,1" + maria + "\"109\",\"027\",202300,2" + mariaUg2
                                           + "\"109\",\"027\",202300,1" + rui + "\"109\",\"027\",202300,2" + ruiUg2);
    // Rui's row for 05/01 is refused because that unit is missing from the budget units. It
    // appears neither in the file nor in the registered count of 4.
    EXPECT_EQ(achados(), (std::vector<Achado>{{"109-Ordenadores", "Unidades",
                                               "Unidade Orçamentária nõa localizada na tabela de Unidade",
                                               "05-01-55555555555", "55555555555", 104}}));
    EXPECT_EQ(registros(),
              (std::vector<Registro>{{"109", "OD202305.BAS", "ORDENADORES DE DESPESA", "A", "2", "4", "", ""}}));
    EXPECT_TRUE(t.db().scalar(QStringLiteral("SELECT FIRST 1 GOVERNO FROM SIM_OD109")).isNull());
}

TEST_F(Cadastro, PerGovernoAuthorisersOfTheGovernosUnits)
{
    ordenadores();
    OD109Click(ctx, t.db());
    EXPECT_EQ(arquivo("OD202305.BAS").count('\n'), 4);
    // No finding this time: unit 05/01 has no budget unit row, so it belongs to no governo and is
    // passed over before any insert is tried.
    EXPECT_TRUE(achados().empty());
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_OD109 WHERE GOVERNO = 1")).toInt(), 4);

    // The câmara's governo has no unit of its own here.
    QFile::remove(saida(QStringLiteral("OD202305.BAS")));
    governo(2, 2);
    OD109Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("OD202305.BAS")));
    EXPECT_EQ(registros(),
              (std::vector<Registro>{{"109", "OD202305.BAS", "ORDENADORES DE DESPESA", "A", "2", "4", "", "1"}}));
}

// --- Both windows ---------------------------------------------------------------

TEST_F(Cadastro, AnOlderWindowEntityOfType3SavesManagersLinksAndAuthorisersAside)
{
    gestores();
    // Brings the links into May, as UG108Click would otherwise find none of these for the month.
    exec("UPDATE UND_ORC_UND_GES SET UOGDATA = '2023-05-10'");
    // ordenadores() links managing unit 2 but does not create it, and gestores() creates 1 and 99,
    // so it is added here.
    exec("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (2, 'Fundo')");
    ordenadores();
    // Has to be set before the writers run, since it is where they put the files of such an
    // entity.
    ctx.PastaAlternativaSim = t.folder() + QStringLiteral("/addPRE/052023");
    janelaAnterior(3);
    GE101Click(ctx, t.db());
    UG108Click(ctx, t.db());
    OD109Click(ctx, t.db());
    for (const char *nome : {"GE202305.BAS", "UG202305.BAS", "OD202305.BAS"}) {
        EXPECT_TRUE(QFile::exists(ctx.PastaAlternativaSim + u'/' + QString::fromLatin1(nome))) << nome;
        EXPECT_FALSE(existe(QString::fromLatin1(nome))) << nome;
    }
    EXPECT_TRUE(ctx.GravouPastaAlternativa);
    EXPECT_TRUE(registros().empty());

    // The per-governo window registers the links of such an entity.
    exec("DELETE FROM SIM_UG108");
    governo(1, 1);
    ctx.TipoEntidadeSim = 3;
    UG108Click(ctx, t.db());
    // The loop above showed that this file was absent from the usual folder, so its presence now
    // comes from the per-governo run.
    EXPECT_TRUE(existe(QStringLiteral("UG202305.BAS")));
    EXPECT_EQ(registros().size(), 1u);
}

TEST_F(Cadastro, ThePerGovernoRunOfAPrefeituraFindsTheFiveWriters)
{
    orgaos();
    exec("INSERT INTO SIM_OR103 (OR_CODIGO_ORGAO, OR_COMPETENCIA) VALUES ('03', '012023')");
    gestores();
    // Reaches the writers through the ordered run instead of calling them directly. The two files
    // checked must equal those of the direct calls, which shows that the run found and executed
    // these writers.
    executaOrdemComEscritores(1, 1, {"OR103", "UO104", "GE101", "UG108", "OD109"});
    EXPECT_EQ(arquivo("OR202305.BAS"), orEsperado);
    EXPECT_EQ(arquivo("GE202305.BAS"), geMaria + geJoaoMaio);
}

// The result is the date as a yyyymmdd number, whichever argument is the later: 1 March against 15
// January gives 20230301 both ways round. A null date gives way to the other one, and two null
// dates give 0, the same value the files use for a missing date.
TEST(DataMaisRecenteSim, TheLaterDateOrTheOneGiven)
{
    const QDate a(2023, 3, 1), b(2023, 1, 15);
    EXPECT_EQ(DataMaisRecenteSim(a, b), 20230301);
    EXPECT_EQ(DataMaisRecenteSim(b, a), 20230301);
    EXPECT_EQ(DataMaisRecenteSim(QDate(), b), 20230115);
    EXPECT_EQ(DataMaisRecenteSim(a, QDate()), 20230301);
    EXPECT_EQ(DataMaisRecenteSim(QDate(), QDate()), 0);
}
