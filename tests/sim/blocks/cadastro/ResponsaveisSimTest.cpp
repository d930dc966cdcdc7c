/*
 * Checks how B999Click turns the signature rows of ASSINATURASIM into the RC file, the rows of
 * SIM_RC999 and one registration of the file. The tests share one fixture: they seed people,
 * signatures and manager rows, choose a governo or the older window, run the click on ctx and the
 * test database, then compare bytes, registrations and findings. Findings of severity error,
 * whether stored before the click or raised by it, stop the file and its registration while the
 * SIM_RC999 row is still stored. CrcSim, which shapes the CRC field, is also tested directly.
 */
#include "sim/blocks/cadastro/ResponsaveisSim.h"

#include "platform/Database.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "CadastroTeste.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

class Responsaveis : public CadastroTeste {
protected:
    void pessoa(int cod, const char *nome, const char *cpf, const char *cnpj)
    {
        // A missing CPF or CNPJ is bound as a typed null, so the column holds NULL and not an
        // empty string. People pass only the first and firms only the second.
        t.db().exec(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESCNPJ) VALUES (:C, :N, :CPF, :CNPJ)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("N"), QString::fromUtf8(nome)},
                     {QStringLiteral("CPF"), cpf ? QVariant(QString::fromLatin1(cpf)) : QVariant(QMetaType(QMetaType::QString))},
                     {QStringLiteral("CNPJ"), cnpj ? QVariant(QString::fromLatin1(cnpj)) : QVariant(QMetaType(QMetaType::QString))}});
    }

    // Governo 1's senders (a manager with a 50-character name, a CRC of three
    // characters) and governo 2's (a manager sent as the câmara's, a CRC of
    // 14 characters, no IT firm).
    void assinaturas()
    {
        // Longer than the 40 characters the file takes for a manager's name: the expected line
        // stops at "Albuquerque F".
        pessoa(1, "Maria Aparecida dos Santos Albuquerque Filha Neto", "52998224725", nullptr);
        pessoa(2, "José Contador", "98765432100", nullptr);
        pessoa(3, "Contábil Assessoria Ltda", nullptr, "11222333000181");
        pessoa(4, "Ana Assessora", "11144477735", nullptr);
        pessoa(5, "Informática Sistemas SA", nullptr, "44555666000199");
        pessoa(6, "Pedro Presidente", "11144477735", nullptr);
        exec("INSERT INTO ASSINATURASIM (ASSCOD, ASSGOVERNO, ASSGESTORRESP, ASSCONTADOR, ASSEMPRESACONTABIL, "
             "ASSASSESSORRESP, ASSEMPRESAINFOR, ASSCRC) VALUES (1, 1, 1, 2, 3, 4, 5, '123')");
        // Firm 77 has no PESSOA row on purpose, so the lookup for the IT firm finds nothing.
        // Manager 6 has the same CPF as adviser 4, so one CPF appears twice in this governo's
        // line.
        exec("INSERT INTO ASSINATURASIM (ASSCOD, ASSGOVERNO, ASSGESTORRESP, ASSCONTADOR, ASSEMPRESACONTABIL, "
             "ASSASSESSORRESP, ASSEMPRESAINFOR, ASSCRC) VALUES (2, 2, 6, 2, 3, 4, 77, 'CE-012345/O-78')");
    }

    void gestorSim(const char *cpf, const char *nome, int inicio, const char *cargo, const char *competencia)
    {
        // Unit, órgão and end date are the same for every row; tests vary only the CPF, name,
        // start as a yyyymmdd number, cargo and competência, which are what the choice of a
        // manager row can turn on.
        t.db().exec(QStringLiteral("INSERT INTO SIM_GE101 (GE_CODIGO_UNI_GESTORA, GE_CODIGO_ORGAO, GE_CODIGO_UNIDADE, "
                                   "GE_CPF, GE_NOME, GE_DATA_INICIO_GESTAO, GE_DATA_FIM_GESTAO, GE_TIPO_CARGO, "
                                   "GE_COMPETENCIA) VALUES (99, '02', '01', :CPF, :N, :I, 0, :CARGO, :COMP)"),
                    {{QStringLiteral("CPF"), QString::fromLatin1(cpf)},
                     {QStringLiteral("N"), QString::fromUtf8(nome)},
                     {QStringLiteral("I"), inicio},
                     {QStringLiteral("CARGO"), QString::fromLatin1(cargo)},
                     {QStringLiteral("COMP"), QString::fromLatin1(competencia)}});
    }

    testing_support::ScriptedPrompt prompt;
};

// The file is expected in Latin-1, one byte per accented letter, with CRLF at the end. The literal
// is split after \xe1 because the following "b" is a hex digit and would otherwise be read as part
// of the escape.
const QByteArray rcPrefeitura = "\"999\",\"52998224725\",\"Maria Aparecida dos Santos Albuquerque F\",\"90\","
                                "\"98765432100\",\"00000000123\",\"Jos\xe9 Contador\",\"11222333000181\","
                                "\"Cont\xe1" "bil Assessoria Ltda\",\"11144477735\",\"Ana Assessora\","
                                "\"44555666000199\",\"Inform\xe1tica Sistemas SA\"\r\n";

// The sixth value is the number of lines in the file and the last is the governo, which is empty
// when the older window registers the file.
const std::vector<RegistroArquivo> registroRc{
    {"999", "RC202305.CTR", "RESPONSAVEIS PELO ENVIO", "Z", "29", "1", "", "1"}};

} // namespace

TEST(CrcSim, FirstElevenCharactersZeroFilled)
{
    // Short values are padded on the left to 11 characters ("123" gains eight zeros), long ones
    // lose their tail ("CE-012345/O-78" drops "-78"), and a null string becomes eleven zeros, so
    // the result has 11 characters in all three cases.
    EXPECT_EQ(CrcSim(QStringLiteral("123")), QStringLiteral("00000000123"));
    EXPECT_EQ(CrcSim(QStringLiteral("CE-012345/O-78")), QStringLiteral("CE-012345/O"));
    EXPECT_EQ(CrcSim(QString()), QStringLiteral("00000000000"));
}

TEST_F(Responsaveis, APrefeiturasSendersOfItsGovernoWithPostType90)
{
    assinaturas();
    // An arbitrary starting step: the click must add exactly one to it, which the last check sees
    // as 49.
    ctx.PassoSim = 48;
    B999Click(ctx, t.db());
    EXPECT_EQ(arquivo("RC202305.CTR"), rcPrefeitura);
    EXPECT_EQ(registros(), registroRc);
    auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_RC999"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("RC_TIPO_DOCUMENTO"), QStringLiteral("999"));
    EXPECT_EQ(q.text("RC_CRC"), QStringLiteral("00000000123"));
    // The table keeps the competência as mmyyyy, while the file name carries it as yyyymm
    // (202305).
    EXPECT_EQ(q.text("RC_COMPETENCIA"), QStringLiteral("052023"));
    EXPECT_EQ(q.integer("GOVERNO"), 1);
    EXPECT_FALSE(q.next());
    EXPECT_TRUE(achadosGravados().empty());
    EXPECT_EQ(ctx.PassoSim, 49);
}

TEST_F(Responsaveis, AnErrorEarlierInTheRunHoldsTheFileBackAWarningDoesNot)
{
    assinaturas();
    // Only the severity differs between this finding and the later one, so the different outcomes
    // can come from nothing else.
    GravaErroSim(ctx, t.db(), OcorrenciaAviso, QStringLiteral("106-Contas"), QStringLiteral("Unidade"), QString(),
                 QStringLiteral("aviso"), QString(), QString(), 1);
    B999Click(ctx, t.db());
    EXPECT_EQ(arquivo("RC202305.CTR"), rcPrefeitura);

    // Clears all three results of the first click; otherwise the checks below could be met, or
    // broken, by leftovers. The warning itself stays stored beside the new error.
    exec("DELETE FROM SIM_RC999");
    exec("DELETE FROM SIM_ARQUIVOS");
    QFile::remove(saida(QStringLiteral("RC202305.CTR")));
    GravaErroSim(ctx, t.db(), OcorrenciaErro, QStringLiteral("106-Contas"), QStringLiteral("Unidade"), QString(),
                 QStringLiteral("erro"), QString(), QString(), 1);
    B999Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("RC202305.CTR")));
    EXPECT_TRUE(registros().empty());
    // The row is stored even though the file is held back, so the error is considered after the
    // insert or does not affect it.
    EXPECT_EQ(linhasDe("SIM_RC999"), 1);
}

TEST_F(Responsaveis, AnotherEntitysManagerComesFromItsLatestManagerRow)
{
    assinaturas();
    gestorSim("11144477735", "Pedro Presidente da Câmara", 20230101, "05", "012023");
    // The row that must win: same CPF, later start and later competência than the one above. Its
    // name has exactly 40 characters and goes out whole, and it replaces the shorter name in
    // PESSOA.
    gestorSim("11144477735", "Pedro Presidente da Câmara Municipal XYZ", 20230301, "07", "032023");
    // Newer than both rows above but with another CPF. If the lookup took the latest row without
    // matching the CPF, this name and cargo "01" would appear in the file.
    gestorSim("52998224725", "Outra Pessoa", 20230401, "01", "042023");
    governo(2, 2);
    B999Click(ctx, t.db());
    // The CRC keeps its first 11 characters; a missing IT firm gives empty fields.
    EXPECT_EQ(arquivo("RC202305.CTR"),
              QByteArray("\"999\",\"11144477735\",\"Pedro Presidente da C\xe2mara Municipal XYZ\",\"07\","
                         "\"98765432100\",\"CE-012345/O\",\"Jos\xe9 Contador\",\"11222333000181\","
                         "\"Cont\xe1" "bil Assessoria Ltda\",\"11144477735\",\"Ana Assessora\",\"\",\"\"\r\n"));
    EXPECT_EQ(registros(), (std::vector<RegistroArquivo>{
                               {"999", "RC202305.CTR", "RESPONSAVEIS PELO ENVIO", "Z", "29", "1", "", "2"}}));
    EXPECT_TRUE(achadosGravados().empty());
}

TEST_F(Responsaveis, AManagerWithoutAManagerRowIsAnInvalidCpfAndHoldsTheFileBack)
{
    assinaturas();
    governo(2, 2);
    B999Click(ctx, t.db());
    // No row was added to SIM_GE101, so the manager's CPF comes back empty although PESSOA has
    // one. The click raises this finding itself and it holds back the file of the same run. The
    // texts are compared exactly.
    EXPECT_EQ(achadosGravados(), (std::vector<AchadoGravado>{{"Erro", "999-Assinaturas", "Gestor", "CEP do gestor",
                                                              "CPF Inválido", "", "", 1}}));
    EXPECT_FALSE(existe(QStringLiteral("RC202305.CTR")));
    EXPECT_TRUE(registros().empty());
    // COALESCE lets the test accept either NULL or an empty string in the two fields.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_RC999 WHERE COALESCE(RC_CPF_GESTOR, '') = '' AND COALESCE(RC_TIPO_CARGO, '') = '' AND GOVERNO = 2"), 1);
}

TEST_F(Responsaveis, TheOlderWindowSendsEveryRowWithoutGoverno)
{
    assinaturas();
    // With the older window governo 1's manager is also read from SIM_GE101: name and cargo "03"
    // come from this row, not from PESSOA and the fixed "90".
    gestorSim("52998224725", "Maria Aparecida", 20230101, "03", "012023");
    gestorSim("11144477735", "Pedro", 20230101, "04", "012023");
    // A body of type 3 writes into the output folder and registers like a prefeitura.
    ctx.PastaAlternativaSim = t.folder() + QStringLiteral("/addPRE/052023");
    janelaAnterior(3);
    B999Click(ctx, t.db());
    const QByteArray linhas = arquivo("RC202305.CTR");
    EXPECT_EQ(linhas.count('\n'), 2);
    EXPECT_TRUE(linhas.startsWith("\"999\",\"52998224725\",\"Maria Aparecida\",\"03\",\"98765432100\",\"00000000123\","));
    // Starting the match with CRLF proves that this is the second line, directly after the first
    // one, and not merely text somewhere in the file.
    EXPECT_TRUE(linhas.contains("\r\n\"999\",\"11144477735\",\"Pedro\",\"04\",\"98765432100\",\"CE-012345/O\","));
    EXPECT_EQ(registros(), (std::vector<RegistroArquivo>{
                               {"999", "RC202305.CTR", "RESPONSAVEIS PELO ENVIO", "Z", "29", "2", "", ""}}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_RC999 WHERE GOVERNO IS NULL"), 2);
    // The alternative folder is set above, yet the file must be found in the normal output folder
    // and this flag must stay false.
    EXPECT_FALSE(ctx.GravouPastaAlternativa);
}

TEST_F(Responsaveis, NoSenderRowWritesNothing)
{
    assinaturas();
    // The signatures cover governos 1 and 2 only, so the query returns no row; the result must be
    // no file at all rather than an empty one.
    governo(3, 3);
    B999Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("RC202305.CTR")));
    EXPECT_TRUE(registros().empty());
}

TEST_F(Responsaveis, ThePerGovernoRunFindsTheSendersAndAccountsWriters)
{
    executaOrdemComEscritores(1, 1, {"B999", "CB106", "XC107"});
    // Writers are looked up by the handler's name as a string, so a renamed or dropped
    // registration would compile and show up only here.
    EXPECT_NE(EscritoresSim().procura(QStringLiteral("Button11Click")), nullptr);
}
