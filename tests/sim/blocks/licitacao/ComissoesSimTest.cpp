#include "sim/blocks/licitacao/ComissoesSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "LicitacaoSimFixtureTest.h"
#include "TestSupport.h"

#include <QDate>
#include <QFile>
#include <gtest/gtest.h>

using testing_support::readAll;
using testing_support::ScriptedPrompt;

namespace {

using Registro = RegistroArquivoTeste;
using Achado = AchadoTeste;

// Commissions of May 2023: 7 (managing unit 1, whose latest staged managers
// tie on the date), 42 (created in 2021, dated for the SIM in May, unit 2
// known only as a person), 150 (SIM sequence 3, a partnership commission),
// all of governo 1; 8 (governo 2, a partnership commission of unit 3, known
// nowhere) and 9 (April). Their members, one admitted in 2022 into the moved
// commission 42.
class Comissoes : public LicitacaoTeste {
protected:
    Comissoes()
    {
        ctx.FoneEntidadeSim = QStringLiteral("08533330000");
        exec("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (6, 'CE')");
        exec("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (1, 6, 'Fortaleza')");
        exec("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) "
             "VALUES (2, 6, 'Juazeiro do Norte de Nome Muito Comprido')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (2, 'Gestor Dois', '22233344455')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, PESUF, "
             "PESTELEFONE) VALUES (10, 'Ana Lima', '10101010101', 'Rua A, 1', 'Centro', '60000000', '1', 'CE', "
             "'(85) 3333-4444')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, PESUF, "
             "PESTELEFONE) VALUES (11, 'Bruno Souza de Albuquerque Cavalcanti Figueiredo Montenegro Lima', "
             "'11011011011', 'Av. B', 'Aldeota', '60100000', '2', 'CE', '')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, PESUF, "
             "PESTELEFONE) VALUES (12, 'Carla Dias', '12012012012', 'Rua C', 'Meireles', '60200000', '1', 'CE', "
             "'8599')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESCIDADE) VALUES (13, 'Davi Sem Cidade', '13013013013', '0')");
        for (const char *ge : {"('11111111111', 20230101, '012023')", "('99999999999', 20230401, '042023')",
                               "('88888888888', 20230401, '042023')"})
            exec((QByteArray("INSERT INTO SIM_GE101 (GE_CODIGO_UNI_GESTORA, GE_CODIGO_ORGAO, GE_CODIGO_UNIDADE, GE_CPF, "
                             "GE_DATA_INICIO_GESTAO, GE_COMPETENCIA) VALUES (1, '01', '01', ")
                  + (ge + 1))
                     .constData());
        for (const char *c :
             {"(7, NULL, 1, '2023-05-10', NULL, 'Port. 10/2023', 'P', NULL, NULL, 1)",
              "(42, NULL, 2, '2021-03-15', '2023-05-02', 'Port. 15/2021', 'P', '2023-05-31', 'Port. 20/2023', 1)",
              "(150, '3', 1, '2023-05-20', NULL, 'Port. 30/2023', 'S', NULL, NULL, 1)",
              "(8, NULL, 3, '2023-05-05', NULL, 'Port. 5/2023', 'M', NULL, NULL, 2)",
              "(9, NULL, 1, '2023-04-05', NULL, 'Port. 9/2023', 'P', NULL, NULL, 1)"})
            exec((QByteArray("INSERT INTO COMISSAOLICITACAO (COLCOD, COLSIM, COLGESTOR, COLCRIACAO, COLDATASIM, "
                             "COLPORTARIACRIACAO, COLTIPO, COLEXTINCAO, COLPORTARIAEXTINCAO, COLGOVERNO) VALUES ")
                  + c)
                     .constData());
        for (const char *m : {"(7, 10, '4', '2023-05-11', NULL)", "(7, 11, '2', '2023-05-12', '2023-05-30')",
                              "(42, 12, '5', '2022-01-10', NULL)", "(150, 10, '1', '2023-05-21', NULL)",
                              "(150, 12, '3', '2023-05-21', NULL)", "(8, 12, '4', '2023-05-06', NULL)",
                              "(9, 11, '4', '2023-04-10', NULL)"})
            exec((QByteArray("INSERT INTO COMISSAOLICITACAOMEMBRO (CLMCOMISSAOLICITACAO, CLMPESSOA, CLMTIPO, "
                             "CLMADMISSAO, CLMSAIDA) VALUES ")
                  + m)
                     .constData());
    }

    // The managers of the older window's 2010 writer: two of unit 1.
    void gestores2010()
    {
        exec("INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO) "
             "VALUES (1, '77777777777', 'Gestor B', '2023-04-01')");
        exec("INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO) "
             "VALUES (1, '11111111111', 'Gestor A', '2023-01-01')");
    }

    void janelaAnterior() { ctx.PorGoverno = false; }

    std::vector<Registro> registros() { return registrosArquivo(); }
    std::vector<Achado> achados() { return achadosSim(); }


    ScriptedPrompt prompt;
};

// Lines written by hand from the kinds' rules.
const QByteArray cl7 = "\"503\",\"027\",\"88888888888\",20230510,\"07\",\"Port. 10/2023\",\"P\",0,\"\",202305\r\n";
const QByteArray cl42 = "\"503\",\"027\",\"22233344455\",20210315,\"42\",\"Port. 15/2021\",\"P\",20230531,"
                        "\"Port. 20/2023\",202103\r\n";

const QByteArray enderecoAna = "\"Rua A, 1,Centro,CEP60000000,Fortaleza,CE\"";
const QByteArray enderecoBruno = "\"Av. B,Aldeota,CEP60100000,Juazeiro do Norte de Nome Muit,CE\"";
const QByteArray enderecoCarla = "\"Rua C,Meireles,CEP60200000,Fortaleza,CE\"";

const QByteArray mcGoverno =
    "\"504\",\"027\",\"88888888888\",20230510,\"07\",\"10101010101\",\"Ana Lima\"," + enderecoAna
    + ",\"(85) 3333-4\",\"1\",20230511,0,202305\r\n"
      "\"504\",\"027\",\"88888888888\",20230510,\"07\",\"11011011011\","
      "\"Bruno Souza de Albuquerque Cavalcanti Figueiredo Montenegro \","
    + enderecoBruno
    + ",\"08533330000\",\"2\",20230512,20230530,202305\r\n"
      "\"504\",\"027\",\"22233344455\",20210315,\"42\",\"12012012012\",\"Carla Dias\","
    + enderecoCarla + ",\"00000008599\",\"1\",20220110,0,202305\r\n";

} // namespace

// --- CL 503 ---------------------------------------------------------------------

TEST_F(Comissoes, PerGovernoCommissionsGoToTheirFileAndThePartnershipOneToCC)
{
    ctx.PassoSim = 18;
    CL2011Click(ctx, t.db());

    EXPECT_EQ(arquivo("CL202305.LCO"), cl7 + cl42);
    EXPECT_EQ(arquivo("CC202305.OSC"),
              QByteArray("\"533\",\"027\",\"88888888888\",20230520,\"03\",\"Port. 30/2023\",\"S\",0,\"\",202305\r\n"));
    EXPECT_EQ(registros(), (std::vector<Registro>{
                               {"503", "CL202305.LCO", "COMISSÕES DE LICITAÇÃO", "L", "1", "2", "", "1"},
                               {"533", "CC202305.OSC", "COMISSÕES OSC", "O", "1", "1", "", "1"}}));
    EXPECT_EQ(ctx.PassoSim, 20);
    EXPECT_TRUE(achados().empty());
    // The moved commission keeps its creation month as reference; the
    // partnership one is staged with the digit zero.
    EXPECT_EQ(coluna("SELECT CL_SEQ_COMISSAO || '/' || CL_COMPETENCIA || '/' || CL_DATA_REFERENCIA || '/' || TPENVIO "
                     "|| '/' || GOVERNO || '/' || CL_TIPO_DOCUMENTO || '/' || CL_CODIGO_MUNICIPIO FROM SIM_CL503 "
                     "ORDER BY CL_SEQ_COMISSAO"),
              (QStringList{"03/052023/202305/0/1/503/027", "07/052023/202305/M/1/503/027",
                           "42/052023/202103/M/1/503/027"}));
}

TEST_F(Comissoes, TheOlderWindowsLaterWriterTakesEveryGovernoAndTheSimSequenceAsStored)
{
    janelaAnterior();
    CL2011Click(ctx, t.db());

    EXPECT_EQ(arquivo("CL202305.LCO"), cl7 + cl42);
    EXPECT_EQ(arquivo("CC202305.OSC"),
              QByteArray("\"533\",\"027\",\"\",20230505,\"08\",\"Port. 5/2023\",\"M\",0,\"\",202305\r\n"
                         "\"533\",\"027\",\"88888888888\",20230520,\"3\",\"Port. 30/2023\",\"S\",0,\"\",202305\r\n"));
    EXPECT_EQ(registros(), (std::vector<Registro>{
                               {"503", "CL202305.LCO", "COMISSÕES DE LICITAÇÃO", "L", "1", "2", "", ""},
                               {"533", "CC202305.OSC", "COMISSÕES OSC", "O", "1", "2", "", ""}}));
    EXPECT_EQ(coluna("SELECT DISTINCT GOVERNO FROM SIM_CL503"), QStringList{"0"});
}

TEST_F(Comissoes, The2010WriterJoinsTheManagersAndLogsTheSecondManagerAsAlreadyStaged)
{
    janelaAnterior();
    gestores2010();
    ctx.PassoSim = 0;
    CL503Click(ctx, t.db());

    EXPECT_EQ(arquivo("CL202305.LCO"),
              QByteArray("\"503\",\"027\",\"11111111111\",20230510,\"07\",\"Port. 10/2023\",\"P\",0,\"\"\r\n"
                         "\"503\",\"027\",\"11111111111\",20230520,\"150\",\"Port. 30/2023\",\"S\",0,\"\"\r\n"));
    EXPECT_FALSE(existe(QStringLiteral("CC202305.OSC")));
    EXPECT_EQ(registros(), (std::vector<Registro>{
                               {"503", "CL202305.LCO", "COMISSÕES DE LICITAÇÃO", "B", "23", "2", "", ""}}));
    EXPECT_EQ(ctx.PassoSim, 1);
    EXPECT_EQ(achados(),
              (std::vector<Achado>{
                  {"Aviso", "503-C. Licitação", "C. Licitação", "Registro já Existe no Banco", "7", "7", 102},
                  {"Aviso", "503-C. Licitação", "C. Licitação", "Registro já Existe no Banco", "150", "150", 104}}));
    EXPECT_EQ(coluna("SELECT DISTINCT TPENVIO FROM SIM_CL503"), QStringList{"M"});
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM SIM_CL503 WHERE CL_DATA_REFERENCIA IS NOT NULL"), QStringList{"0"});
}

TEST_F(Comissoes, ACommissionStagedAlreadyLogsOneWarningFromLine2AndIsWrittenOnce)
{
    CL2011Click(ctx, t.db());
    exec("DELETE FROM SIM_ARQUIVOS");
    CL2011Click(ctx, t.db());

    EXPECT_EQ(arquivo("CL202305.LCO"), cl7 + cl42);
    const auto aviso = [](const char *codigo, int linha) {
        return Achado{"Aviso", "503-C. Licitação", "C. Licitação", "Registro já Existe no Banco",
                      QString::fromLatin1(codigo), QString::fromLatin1(codigo), linha};
    };
    EXPECT_EQ(achados(), (std::vector<Achado>{aviso("7", 2), aviso("42", 3), aviso("150", 4)}));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM SIM_CL503"), QStringList{"3"});
}

TEST_F(Comissoes, ACodeAbove99WithoutSimSequenceStopsTheRunKeepingTheEarlierRows)
{
    exec("INSERT INTO COMISSAOLICITACAO (COLCOD, COLGESTOR, COLCRIACAO, COLTIPO, COLGOVERNO) "
         "VALUES (200, 1, '2023-05-25', 'P', 1)");
    RegistroEscritoresSim escritores;
    RegistraEscritoresComissoes(escritores);
    const std::vector<PassoOrdemSim> ordem{{PassoOrdemSim::Tipo::Escritor, "CL2011", {}, {}, false},
                                           {PassoOrdemSim::Tipo::Escritor, "MC2011", {}, {}, false}};
    const int passo = ctx.PassoSim;
    EXPECT_THROW(ExecutaOrdemSim(ctx, t.db(), ordem, escritores), SilentAbort);

    EXPECT_EQ(prompt.texts(), QStringList{"Código da comissão de licitação deve ser menor ou igual a 99"});
    EXPECT_EQ(coluna("SELECT CL_SEQ_COMISSAO FROM SIM_CL503 ORDER BY CL_SEQ_COMISSAO"),
              (QStringList{"03", "07", "42"}));
    EXPECT_FALSE(existe(QStringLiteral("CL202305.LCO")));
    EXPECT_FALSE(existe(QStringLiteral("CC202305.OSC")));
    EXPECT_TRUE(registros().empty());
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM SIM_MC504"), QStringList{"0"});
    EXPECT_EQ(ctx.PassoSim, passo);

    // The 2010 writer has no such check: the code goes out as it is.
    janelaAnterior();
    gestores2010();
    exec("DELETE FROM SIM_CL503");
    CL503Click(ctx, t.db());
    EXPECT_EQ(coluna("SELECT CL_SEQ_COMISSAO FROM SIM_CL503 ORDER BY CL_SEQ_COMISSAO"),
              (QStringList{"07", "150", "200"}));
}

TEST_F(Comissoes, TheSequenceOfEachForm)
{
    struct Caso {
        EraLicitacaoSim era;
        int codigo;
        const char *colSim;
        const char *esperado;
    };
    gestores2010();
    const Caso casos[] = {
        {EraLicitacaoSim::Layout2010, 7, nullptr, "07"},   {EraLicitacaoSim::Layout2010, 150, "3", "150"},
        {EraLicitacaoSim::Posterior, 7, nullptr, "07"},    {EraLicitacaoSim::Posterior, 42, nullptr, "42"},
        {EraLicitacaoSim::Posterior, 150, "3", "3"},       {EraLicitacaoSim::PorGoverno, 7, nullptr, "07"},
        {EraLicitacaoSim::PorGoverno, 150, "3", "03"},     {EraLicitacaoSim::PorGoverno, 99, "5", "99"},
    };
    for (const Caso &c : casos) {
        exec("DELETE FROM COMISSAOLICITACAOMEMBRO");
        exec("DELETE FROM COMISSAOLICITACAO");
        exec("DELETE FROM SIM_CL503");
        t.db().exec(QStringLiteral("INSERT INTO COMISSAOLICITACAO (COLCOD, COLSIM, COLGESTOR, COLCRIACAO, COLTIPO, "
                                   "COLGOVERNO) VALUES (:C, :S, 1, '2023-05-10', 'P', 1)"),
                    {{QStringLiteral("C"), c.codigo},
                     {QStringLiteral("S"), c.colSim ? QVariant(QString::fromLatin1(c.colSim)) : QVariant()}});
        ctx.PorGoverno = c.era == EraLicitacaoSim::PorGoverno;
        ExecutaLicitacaoSim(DescricaoComissoesCL503(c.era), ctx, t.db());
        EXPECT_EQ(coluna("SELECT CL_SEQ_COMISSAO FROM SIM_CL503"), QStringList{QString::fromLatin1(c.esperado)})
            << c.codigo << " " << int(c.era);
    }
}

// --- MC 504 ---------------------------------------------------------------------

TEST_F(Comissoes, PerGovernoMembersWithTheirCommissionsManagerAndThePartnershipOnesToMS)
{
    CL2011Click(ctx, t.db());
    exec("DELETE FROM SIM_ARQUIVOS");
    ctx.PassoSim = 0;
    MC2011Click(ctx, t.db());

    EXPECT_EQ(arquivo("MC202305.LCO"), mcGoverno);
    EXPECT_EQ(arquivo("MS202305.OSC"),
              "\"534\",\"027\",\"88888888888\",20230520,\"03\",\"10101010101\",\"Ana Lima\"," + enderecoAna
                  + ",\"(85) 3333-4\",\"P\",20230521,0,202305\r\n"
                    "\"534\",\"027\",\"88888888888\",20230520,\"03\",\"12012012012\",\"Carla Dias\","
                  + enderecoCarla + ",\"00000008599\",\"M\",20230521,0,202305\r\n");
    EXPECT_EQ(registros(),
              (std::vector<Registro>{
                  {"504", "MC202305.LCO", "MEMBROS DA COMISSÕES DE LICITAÇÃO", "L", "2", "3", "", "1"},
                  {"534", "MS202305.OSC", "MEMBROS DA COMISSÕES DE PARCERIAS- OSC", "O", "2", "2", "", "1"}}));
    EXPECT_EQ(ctx.PassoSim, 2);
    EXPECT_TRUE(achados().empty());
    EXPECT_EQ(coluna("SELECT MC_SEQ_COMISSAO || '/' || MC_CPF_MEMBRO || '/' || TPENVIO || '/' || MC_DATA_REFERENCIA "
                     "|| '/' || GOVERNO || '/' || MC_COMPETENCIA FROM SIM_MC504 ORDER BY MC_SEQ_COMISSAO, "
                     "MC_CPF_MEMBRO"),
              (QStringList{"03/10101010101/O/202305/1/052023", "03/12012012012/O/202305/1/052023",
                           "07/10101010101/M/202305/1/052023", "07/11011011011/M/202305/1/052023",
                           "42/12012012012/M/202305/1/052023"}));
}

TEST_F(Comissoes, AMemberOfAnUnstagedCommissionIsStagedWithAnEmptyManager)
{
    janelaAnterior();
    // No commission staged at all.
    MC2011Click(ctx, t.db());
    EXPECT_EQ(arquivo("MS202305.OSC"),
              "\"534\",\"027\",\"\",20230505,\"08\",\"12012012012\",\"Carla Dias\"," + enderecoCarla
                  + ",\"00000008599\",\"M\",20230506,0,202305\r\n"
                    "\"534\",\"027\",\"\",20230520,\"3\",\"10101010101\",\"Ana Lima\","
                  + enderecoAna
                  + ",\"(85) 3333-4\",\"P\",20230521,0,202305\r\n"
                    "\"534\",\"027\",\"\",20230520,\"3\",\"12012012012\",\"Carla Dias\","
                  + enderecoCarla + ",\"00000008599\",\"M\",20230521,0,202305\r\n");
    EXPECT_TRUE(achados().empty());
    EXPECT_EQ(registros().size(), 2u);
}

TEST_F(Comissoes, The2010MembersTakeTheirManagerBySequenceAndTheirFieldsAsStored)
{
    janelaAnterior();
    gestores2010();
    CL503Click(ctx, t.db());
    exec("DELETE FROM SIM_ARQUIVOS");
    exec("DELETE FROM SIM_ERROS");
    // The city is not checked by the 2010 writer.
    exec("INSERT INTO COMISSAOLICITACAOMEMBRO (CLMCOMISSAOLICITACAO, CLMPESSOA, CLMTIPO, CLMADMISSAO) "
         "VALUES (9, 13, '6', '2023-05-15')");
    ctx.PassoSim = 0;
    MC504Click(ctx, t.db());

    EXPECT_EQ(arquivo("MC202305.LCO"),
              "\"504\",\"027\",\"11111111111\",20230510,\"07\",\"10101010101\",\"Ana Lima\"," + enderecoAna
                  + ",\"(85) 3333-4\",\"4\",20230511,0\r\n"
                    "\"504\",\"027\",\"11111111111\",20230510,\"07\",\"11011011011\","
                    "\"Bruno Souza de Albuquerque Cavalcanti Figueiredo Montenegro Lima\","
                  + enderecoBruno
                  + ",\"\",\"2\",20230512,20230530\r\n"
                    "\"504\",\"027\",\"\",0,\"08\",\"12012012012\",\"Carla Dias\","
                  + enderecoCarla
                  + ",\"8599\",\"4\",20230506,0\r\n"
                    "\"504\",\"027\",\"\",0,\"09\",\"13013013013\",\"Davi Sem Cidade\",\",,CEP,,\",\"\",\"6\","
                    "20230515,0\r\n"
                    "\"504\",\"027\",\"11111111111\",20230520,\"150\",\"10101010101\",\"Ana Lima\","
                  + enderecoAna
                  + ",\"(85) 3333-4\",\"1\",20230521,0\r\n"
                    "\"504\",\"027\",\"11111111111\",20230520,\"150\",\"12012012012\",\"Carla Dias\","
                  + enderecoCarla + ",\"8599\",\"3\",20230521,0\r\n");
    EXPECT_EQ(registros(), (std::vector<Registro>{{"504", "MC202305.LCO", "MEMBROS DA COMISSÕES DE LICITAÇÃO", "B",
                                                   "23", "6", "", ""}}));
    EXPECT_EQ(ctx.PassoSim, 1);
    EXPECT_FALSE(existe(QStringLiteral("MS202305.OSC")));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM SIM_MC504 WHERE TPENVIO IS NOT NULL OR MC_DATA_REFERENCIA IS NOT NULL"),
              QStringList{"0"});

    // A member staged again is passed over in silence.
    exec("DELETE FROM SIM_ARQUIVOS");
    MC504Click(ctx, t.db());
    EXPECT_TRUE(achados().empty());
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM SIM_MC504"), QStringList{"6"});
}

// Only a city "0" or none stops the run: another text is a city code the
// registry may lack, not a missing city.
TEST_F(Comissoes, OnlyACityZeroOrNoneStopsTheRun)
{
    exec("INSERT INTO COMISSAOLICITACAOMEMBRO (CLMCOMISSAOLICITACAO, CLMPESSOA, CLMTIPO, CLMADMISSAO) "
         "VALUES (7, 13, '1', '2023-05-15')");
    CL2011Click(ctx, t.db());
    struct Caso {
        QVariant cidade;
        bool para;
    };
    for (const Caso &c : {Caso{QStringLiteral("X9"), false}, Caso{QStringLiteral("0"), true},
                          Caso{QVariant(QMetaType(QMetaType::QString)), true}}) {
        SCOPED_TRACE(c.cidade.toString().toStdString());
        exec("DELETE FROM SIM_MC504");
        t.db().exec(QStringLiteral("UPDATE PESSOA SET PESCIDADE = :C WHERE PESCOD = 13"), {{QStringLiteral("C"), c.cidade}});
        if (c.para)
            EXPECT_THROW(MC2011Click(ctx, t.db()), SilentAbort);
        else
            EXPECT_NO_THROW(MC2011Click(ctx, t.db()));
    }
}

TEST_F(Comissoes, AMemberWithoutCityStopsTheRunNamingThePerson)
{
    exec("INSERT INTO COMISSAOLICITACAOMEMBRO (CLMCOMISSAOLICITACAO, CLMPESSOA, CLMTIPO, CLMADMISSAO) "
         "VALUES (7, 13, '1', '2023-05-15')");
    CL2011Click(ctx, t.db());
    exec("DELETE FROM SIM_ARQUIVOS");
    const int passo = ctx.PassoSim;
    EXPECT_THROW(MC2011Click(ctx, t.db()), SilentAbort);

    EXPECT_EQ(prompt.texts(), QStringList{"Informe a cidade do Mmembro da Comissão - 13-Davi Sem Cidade"});
    EXPECT_EQ(coluna("SELECT MC_CPF_MEMBRO FROM SIM_MC504 ORDER BY MC_CPF_MEMBRO"),
              (QStringList{"10101010101", "11011011011"}));
    EXPECT_FALSE(existe(QStringLiteral("MC202305.LCO")));
    EXPECT_TRUE(registros().empty());
    EXPECT_EQ(ctx.PassoSim, passo);
}

TEST_F(Comissoes, AMemberStagedAlreadyIsAWarningOfTheLaterWriters)
{
    CL2011Click(ctx, t.db());
    MC2011Click(ctx, t.db());
    exec("DELETE FROM SIM_ARQUIVOS");
    MC2011Click(ctx, t.db());
    EXPECT_EQ(arquivo("MC202305.LCO"), mcGoverno);
    const auto aviso = [](const char *cpf, int linha) {
        return Achado{"Aviso", "504-Membros", "504-Membros", "Registro já Existe no Banco", QString::fromLatin1(cpf),
                      QString::fromLatin1(cpf), linha};
    };
    EXPECT_EQ(achados(), (std::vector<Achado>{aviso("10101010101", 101), aviso("11011011011", 102),
                                              aviso("12012012012", 103), aviso("10101010101", 104),
                                              aviso("12012012012", 105)}));
}

TEST(MembrosComissao, MemberTypeAndTelephone)
{
    struct Tipo {
        const char *clmTipo;
        bool parceria;
        const char *esperado;
    };
    for (const Tipo &c : {Tipo{"4", false, "1"}, Tipo{"5", false, "1"}, Tipo{"1", false, "2"}, Tipo{"2", false, "2"},
                          Tipo{"3", false, "2"}, Tipo{"6", false, "2"}, Tipo{"10", false, "2"}, Tipo{"", false, "2"},
                          Tipo{"1", true, "P"}, Tipo{"4", true, "M"}, Tipo{"", true, "M"}})
        EXPECT_EQ(TipoMembroComissaoSim(QString::fromLatin1(c.clmTipo), c.parceria), QString::fromLatin1(c.esperado))
            << c.clmTipo << c.parceria;

    const QString entidade = QStringLiteral("08533330000");
    struct Fone {
        const char *telefone;
        const char *esperado;
    };
    for (const Fone &c : {Fone{"(85) 3333-4444", "(85) 3333-4"}, Fone{"8599", "00000008599"},
                          Fone{"85999998888", "85999998888"}, Fone{"", "08533330000"}, Fone{"(--) ----", "08533330000"}})
        EXPECT_EQ(FoneLicitacaoSim(QString::fromLatin1(c.telefone), entidade), QString::fromLatin1(c.esperado))
            << c.telefone;
}

TEST_F(Comissoes, AMonthWithoutCommissionsOrMembersWritesNothingButCountsBothSteps)
{
    ctx.Competencia = QStringLiteral("062023");
    ctx.PassoSim = 0;
    CL2011Click(ctx, t.db());
    MC2011Click(ctx, t.db());
    EXPECT_EQ(ctx.PassoSim, 4);
    EXPECT_TRUE(registros().empty());
    EXPECT_TRUE(QDir(ctx.PastaSaida).entryList(QDir::Files).isEmpty());
}
