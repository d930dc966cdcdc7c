/*
 * Runs the section checks for works (901), their measurements (902) and their status (903) on
 * staged rows and compares the findings, each one pipe-separated text, with the expected list. The
 * constructor of ObrasTeste stores the unit and the commitment that the rows refer to; medicao()
 * and obra() build rows that pass once their lookups succeed, and a test overrides the columns it
 * wants to fail. ObrasAntigoTeste keeps those rows and changes the context for the two older
 * forms. ctx carries the settings into a section and the count of checks out of it.
 */
#include "DocumentosVerificacaoSimFixtureTest.h"

#include "sim/validation/VerificacoesObrasSim.h"

using testing_support::ComValoresSim;
using testing_support::OrdenadosSim;

namespace {

// Expected texts are compared character by character, so the spelling here has to stay that of the
// section's message.
const QString Tamanho = QStringLiteral("Tamanho do Campo Diferente do Especificao Pelo Manual do SIM");

class ObrasTeste : public DocumentosTeste {
protected:
    ObrasTeste()
    {
        // The unit belongs to competence 012024 while obra() is of 032024 and still passes, so
        // units are looked up across competences. Unit 03 stays unstored and serves as the missing
        // one.
        insere("SIM_UO104", {{"UO_COMPETENCIA", "012024"}, {"UO_CODIGO_ORGAO", "01"}, {"UO_CODIGO_UNIDADE", "02"}});
        // Competence 022024 and governo 2 differ from the 032024 and governo 1 of medicao(), so a
        // measurement that passes shows that the commitment lookup ties neither. The type does
        // count: with MO_TIPO S the same number is not found.
        insere("SIM_NE601", {{"NE_COMPETENCIA", "022024"}, {"GOVERNO", 2}, {"NE_CODIGO_ORGAO", "01"},
                             {"NE_CODIGO_UNIDADE", "02"}, {"NE_DATA_EMPENHO", 20240305}, {"NE_EMPENHO", "0001"},
                             {"NE_DATA_INICIO_OBRA", 20230102}, {"NE_TIPO_OBRA", "O"}, {"NE_SEQ_OBRA", "0001"}});
    }

    static platform::Params medicao(const platform::Params &mudancas = {})
    {
        // The start date 20230102 equals NE_DATA_INICIO_OBRA of the stored commitment and is one
        // day past the last date the current 902 section skips. The constructor stores no work, so
        // a measurement is clean only after a test has inserted obra().
        return ComValoresSim({{"MO_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"MO_DATA_INICIO", 20230102},
                              {"MO_CODIGO_ORGAO", "01"}, {"MO_CODIGO_UNIDADE", "02"}, {"MO_DATA_NE", 20240305},
                              {"MO_EMPENHO", "0001"}, {"MO_TIPO", "O"}, {"MO_NUMERO", "0001"}},
                             mudancas);
    }
    static platform::Params obra(const platform::Params &mudancas = {})
    {
        // Execution type D has the company columns checked, so they need values that pass: a valid
        // CNPJ and a name of sufficient length.
        return ComValoresSim(
            {{"OS_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"OS_NUMERO", "0001"}, {"OS_DATA_INICIO", 20240105},
             {"OS_TIPO", "O"}, {"OS_TIPO_EXECUCAO", "D"}, {"OS_CODIGO_ORGAO", "01"}, {"OS_CODIGO_UNIDADE", "02"},
             {"OS_VALOR_TOTAL", "1000.00"}, {"OS_REGISTRO_OBRA", "R001"}, {"OS_REGISTRO_ENGENHEIRO", "CREA1"},
             {"OS_ENGENHEIRO", "Fulano"}, {"OS_CPF_ENGENHEIRO", "52998224725"},
             {"OS_INICIO_RESPONSABILIDADE", 20240105}, {"OS_CNPJ_EMPRESA", "11222333000181"},
             {"OS_EMPRESA", "Construtora"}, {"OS_ENDERECO_EMPRESA", "Rua A, 1"}, {"OS_REGISTRO_EMPRESA", "CREA2"},
             {"OS_CEP_EMPRESA", "60000000"}, {"OS_MUNICIPIO_EMPRESA", "Fortaleza"}, {"OS_CLAS_BEM", "123456789"},
             {"OS_TOMBO_TERRENO", "T1"}, {"OS_LICENC_AMBIENT", "L1"}, {"OS_ORG_LICENCA", "SEMACE"}, {"OS_CEI", "C1"},
             {"OS_DATA_LICENCA", 20240101}, {"OS_UF_EMPRESA", "CE"}},
            mudancas);
    }
};

}

TEST_F(ObrasTeste, MeasurementsOfWorksStartedAfter2023)
{
    // Competence, governo and start date (20240105 against 20230102) all differ from the
    // measurement's, and the work is still found.
    insere("SIM_OS901", obra({{"OS_COMPETENCIA", "012024"}, {"GOVERNO", 2}}));
    const QString empenho = QStringLiteral("Erro|902 MEDIÇÕES OBRAS|Notas de Empenho|Número Obra|Obra não localizada na "
                                           "tabela de Empenhos|");
    const QString obras = QStringLiteral("Erro|902 MEDIÇÕES OBRAS|Obras|Número Obra|Obra não localizada na tabela de "
                                         "Obras|");
    // The first row passes both lookups. The second starts on 20230101 and is skipped, or its
    // number 0009 would be reported. Type S misses the commitment but not the work, so the type
    // plays no part in the work lookup. Number 0002 misses both. A commitment finding ends in the
    // work number and the commitment number, a work finding in the work number twice.
    EXPECT_EQ(verificaLinhas(SecaoMedicoesObrasSim(), "SIM_MO902",
                             {medicao(), medicao({{"MO_DATA_INICIO", 20230101}, {"MO_NUMERO", "0009"}}),
                              medicao({{"MO_TIPO", "S"}}), medicao({{"MO_NUMERO", "0002"}})}),
              (QStringList{empenho + "0001|0001|0", empenho + "0002|0001|0", obras + "0002|0002|0"}));
    // Three rows checked, two checks each.
    EXPECT_EQ(ctx.ItensVerificadosSim, 6);
    // Four rows went in, so passos does not count rows.
    EXPECT_EQ(passos, 1);
}

TEST_F(ObrasTeste, StatusOfWorksOfTheCompetenceYear)
{
    // The work is of the year before the status rows, and number 0001 is found all the same.
    insere("SIM_OS901", obra({{"OS_COMPETENCIA", "012023"}}));
    // Number 0009 starts in 2024, the year of the competence, and has no work, so it is reported.
    // Number 0008 has no work either, but it starts in 2023 and is passed over.
    EXPECT_EQ(verificaLinhas(SecaoStatusObrasSim(), "SIM_SO903",
                             {{{"SO_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"SO_DATA_INICIO", 20240105},
                               {"SO_NUMERO", "0001"}},
                              {{"SO_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"SO_DATA_INICIO", 20240105},
                               {"SO_NUMERO", "0009"}},
                              {{"SO_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"SO_DATA_INICIO", 20230105},
                               {"SO_NUMERO", "0008"}}}),
              QStringList{"Erro|903 STATUS OBRA|Obras|Número Obra|Obra não localizada na tabela de Obras|0009|0009|0"});
    // The 903 section leaves the count of checks alone, even though it looked up two works here.
    EXPECT_EQ(ctx.ItensVerificadosSim, 0);
}

TEST_F(ObrasTeste, WorksAndTheirCompany)
{
    const QString os = QStringLiteral("Erro|901-Obras|Obras|");
    // Findings on works end in 1, where those of 902 and 903 end in 0.
    const QString fim = QStringLiteral("|Obra - 0001|1");
    EXPECT_EQ(verificaLinhas(SecaoObrasSim(), "SIM_OS901", {obra()}), QStringList());
    EXPECT_EQ(ctx.ItensVerificadosSim, 26);
    // The name gives two findings: its three characters are too few, and the quote is reported
    // apart from the length.
    const platform::Params empresa = {{"OS_CNPJ_EMPRESA", "123"}, {"OS_EMPRESA", "Co\""}};
    const QStringList daEmpresa = {os + "CNPJ Empresa|CNPJ Inválido|123" + fim,
                                   os + "Empresa de Engenharia|" + Tamanho + "|Co\"" + fim,
                                   os + "Empresa de Engenharia|Aspas dentro de um campo caractere|Co\"" + fim};
    for (const auto &[tipo, faixa, testaEmpresa] :
         {std::tuple{"I", false, false}, {"M", false, false}, {"D", false, true}, {"", true, true}, {"X", true, true}}) {
        QStringList esperados;
        // Under the label Tipo da Obra stands the value of OS_TIPO_EXECUCAO here. The finding
        // precedes the company's, and the lists are compared in order.
        if (faixa)
            esperados << os + "Tipo da Obra|Campo fora da faixa de abrangência|" + tipo + fim;
        if (testaEmpresa)
            esperados << daEmpresa;
        EXPECT_EQ(verificaLinhas(SecaoObrasSim(), "SIM_OS901",
                                 {obra(ComValoresSim(empresa, {{"OS_TIPO_EXECUCAO", tipo}}))}),
                  esperados)
            << tipo;
    }
    // Missing property, licence and CEI data give warnings; unit, amount, Clas. do Bem and state
    // give errors. Nine columns are changed and nine findings expected, one for each.
    const QString aviso = QStringLiteral("Aviso|901-Obras|Obras|");
    // (After the deletions the database returns the findings in another order.)
    EXPECT_EQ(OrdenadosSim(verificaLinhas(SecaoObrasSim(), "SIM_OS901",
                             {obra({{"OS_TOMBO_TERRENO", ""}, {"OS_LICENC_AMBIENT", ""}, {"OS_ORG_LICENCA", ""},
                                    {"OS_CEI", ""}, {"OS_DATA_LICENCA", 0}, {"OS_VALOR_TOTAL", "0"},
                                    {"OS_CODIGO_UNIDADE", "03"}, {"OS_CLAS_BEM", "12"}, {"OS_UF_EMPRESA", "XX"}})})),
              OrdenadosSim(QStringList{"Erro|901-Obras|Unidades Orçamrntári||Unidade não localizada na tabela de Agentes "
                           "Públicos|01-03" + fim,
                           os + "Valor da Obra|Campo com valor Inválido|0" + fim,
                           os + "Clas. do Bem|" + Tamanho + "|12" + fim,
                           aviso + "Tombo do Tereno|" + Tamanho + "|" + fim,
                           aviso + "Licença Ambiental|" + Tamanho + "|" + fim,
                           aviso + "Órgão Ambiental|" + Tamanho + "|" + fim,
                           aviso + "CEI|" + Tamanho + "|" + fim,
                           aviso + "Data Licença|" + Tamanho + "|0" + fim,
                           os + "UF da Empresa|Campo fora da faixa de abrangência|XX" + fim}));
}

// The same kinds in the two checkers of the window before 2023 (902 and 903
// in the 2010 one alone): the competence's rows of every governo.
namespace {

constexpr auto De2010 = FormaVerificadorSim::Antigo2010;
constexpr auto De2009 = FormaVerificadorSim::Antigo2009;

class ObrasAntigoTeste : public ObrasTeste {
protected:
    ObrasAntigoTeste()
    {
        // The base constructor has already stored the unit and the commitment. These two settings
        // let rows of governo 1 and governo 2 into the same run.
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
    }
};

}

TEST_F(ObrasAntigoTeste, MeasurementsOfWorksStartedAfter2019)
{
    // No work is stored yet, so both rows that are read report a missing work. Number 0008 also
    // misses its commitment, and that finding comes first. Two rows with two checks each give 4.
    const QString obras = QStringLiteral("Erro|902 MEDIÇÕES OBRAS|Obras|Número Obra|Obra não localizada na tabela de "
                                         "Obras|");
    const QString empenho = QStringLiteral("Erro|902 MEDIÇÕES OBRAS|Notas de Empenho|Número Obra|Obra não localizada na "
                                           "tabela de Empenhos|");
    // The commitment of an earlier competence is found; a start of 2019-01-01 is not read.
    EXPECT_EQ(verificaLinhas(SecaoMedicoesObrasSim(De2010), "SIM_MO902",
                             {medicao({{"GOVERNO", 2}}), medicao({{"MO_DATA_INICIO", 20190101}, {"MO_NUMERO", "0009"}}),
                              medicao({{"MO_DATA_INICIO", 20190102}, {"MO_NUMERO", "0008"}})}),
              (QStringList{obras + "0001|0001|0", empenho + "0008|0001|0", obras + "0008|0008|0"}));
    EXPECT_EQ(ctx.ItensVerificadosSim, 4);
    // Inserted only now, because the measurements above expect no work to be found.
    insere("SIM_OS901", obra({{"OS_COMPETENCIA", "012023"}, {"GOVERNO", 2}}));
    EXPECT_EQ(verificaLinhas(SecaoStatusObrasSim(De2010), "SIM_SO903",
                             {{{"SO_COMPETENCIA", "032024"}, {"GOVERNO", 2}, {"SO_DATA_INICIO", 20240105},
                               {"SO_NUMERO", "0001"}},
                              {{"SO_COMPETENCIA", "032024"}, {"GOVERNO", 2}, {"SO_DATA_INICIO", 20240105},
                               {"SO_NUMERO", "0009"}},
                              {{"SO_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"SO_DATA_INICIO", 20230105},
                               {"SO_NUMERO", "0008"}}}),
              QStringList{"Erro|903 STATUS OBRA|Obras|Número Obra|Obra não localizada na tabela de Obras|0009|0009|0"});
}

TEST_F(ObrasAntigoTeste, WorksInBothForms)
{
    // The two forms differ in the first label, 901-Obras or Obras; the second label is Obras in
    // both.
    for (const auto &[forma, tabela] : {std::pair{De2010, "901-Obras"}, std::pair{De2009, "Obras"}}) {
        const QString os = QStringLiteral("Erro|") + tabela + "|Obras|";
        const QString fim = QStringLiteral("|Obra - 0001|1");
        EXPECT_EQ(verificaLinhas(SecaoObrasSim(forma), "SIM_OS901", {obra({{"GOVERNO", 2}})}), QStringList());
        // The company of a direct execution, none of an indirect one.
        const platform::Params semEmpresa = {{"OS_CNPJ_EMPRESA", ""}, {"OS_EMPRESA", "Co"}};
        EXPECT_EQ(verificaLinhas(SecaoObrasSim(forma), "SIM_OS901",
                                 {obra(ComValoresSim(semEmpresa, {{"OS_TIPO_EXECUCAO", "I"}}))}),
                  QStringList());
        EXPECT_EQ(verificaLinhas(SecaoObrasSim(forma), "SIM_OS901", {obra(semEmpresa)}),
                  (QStringList{os + "CNPJ Empresa|CNPJ Inválido|" + fim,
                               os + "Empresa de Engenharia|" + Tamanho + "|Co" + fim}));
        // In the older forms the label Tipo da Obra is also used for OS_TIPO, where O passes and
        // an empty type fails.
        for (const auto &[tipo, passa] : {std::pair{"O", true}, {"X", false}, {"", false}})
            EXPECT_EQ(verificaLinhas(SecaoObrasSim(forma), "SIM_OS901", {obra({{"OS_TIPO", tipo}})}),
                      passa ? QStringList()
                            : QStringList{os + "Tipo da Obra|Campo fora da faixa de abrangência|" + tipo + fim})
                << tipo;
        // The lists are compared unsorted, so the findings must be added in the order the section
        // reports them: the 2010 extras go between the amount and the state.
        QStringList esperados = {"Erro|" + QString::fromLatin1(tabela)
                                     + "|Unidades Orçamrntári||Unidade não localizada|01-03" + fim,
                                 os + "Valor da Obra|Campo com valor Inválido|0" + fim};
        // The property, licence and CEI checks are the 2010 checker's alone.
        if (forma == De2010)
            esperados << os + "Clas. do Bem|" + Tamanho + "|12" + fim
                      << "Aviso|901-Obras|Obras|CEI|" + Tamanho + "|" + fim;
        esperados << os + "UF da Empresa|Campo fora da faixa de abrangência|XX" + fim;
        EXPECT_EQ(verificaLinhas(SecaoObrasSim(forma), "SIM_OS901",
                                 {obra({{"OS_VALOR_TOTAL", "0"}, {"OS_CODIGO_UNIDADE", "03"}, {"OS_CLAS_BEM", "12"},
                                        {"OS_CEI", ""}, {"OS_UF_EMPRESA", "XX"}})}),
                  esperados)
            << tabela;
    }
    // Before 2015 the older window's works carry no property, licence or CEI.
    ctx.Competencia = QStringLiteral("032014");
    // The year has to move together with the competence, and the row below takes the same
    // competence; a row of another one would not be read, and the empty result would prove
    // nothing.
    ctx.Exercicio = 2014;
    EXPECT_EQ(verificaLinhas(SecaoObrasSim(De2010), "SIM_OS901",
                             {obra({{"OS_COMPETENCIA", "032014"}, {"OS_CLAS_BEM", QVariant()},
                                    {"OS_TOMBO_TERRENO", QVariant()}, {"OS_LICENC_AMBIENT", QVariant()},
                                    {"OS_ORG_LICENCA", QVariant()}, {"OS_CEI", QVariant()},
                                    {"OS_DATA_LICENCA", QVariant()}})}),
              QStringList());
}
