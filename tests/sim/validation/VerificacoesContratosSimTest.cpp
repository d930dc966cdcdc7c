/*
 * Pins down the findings that the contract section (table SIM_CO511) and the contracted-party
 * section (SIM_CT513) report for hand-made rows. A test changes a few columns of a baseline row,
 * hands it to verificaLinhas with a section and compares the returned text lines literally. The
 * first four tests use sections built without a form; the later ones pass Antigo2010 or Antigo2009
 * and move the shared ctx to 2019 and to no single governo. Rows that a look-up needs go into
 * SIM_OS901 or SIM_CO511 before the section runs.
 */
#include "DocumentosVerificacaoSimFixtureTest.h"

#include "sim/validation/VerificacoesContratosSim.h"

using testing_support::ComValoresSim;

namespace {

const QString Definido = QStringLiteral("Campo com Tamanho diferente do definido pelo manual do SIM");
// Start of a contract finding in the forms that number their tables. After it come field, error,
// offending value, contract number and row number, as in "CPF Gestor|CPF Inválido| 52998224726
// |C001|1".
const QString Co = QStringLiteral("Erro|511-Contratos|Contratos|");

class ContratosTeste : public DocumentosTeste {
protected:
    // Values in mudancas replace those of the baseline, an original contract ("OR") without works
    // that passes the checks. Dates are integers in yyyymmdd form with 0 for no date. Tests also
    // lean on columns they leave alone: the additive cases count on the empty CO_CPF_GESTRO_ORIG
    // for two findings.
    static platform::Params contrato(const platform::Params &mudancas = {})
    {
        return ComValoresSim(
            {{"CO_COMPETENCIA", "032024"}, {"TPENVIO", "M"}, {"GOVERNO", 1}, {"CO_NUM_CONTRATO", "C001"},
             {"CO_DATA_CONTRATO", 20240105}, {"CO_MODALIDADE", "OR"}, {"CO_NUM_ORIGINAL", ""},
             {"CO_DATA_CONTRATO_ORIGINAL", 0}, {"CO_TIPO", "E"}, {"CO_TIPO_OBRA", ""}, {"CO_DATA_INICIO_OBRA", 0},
             {"CO_DATA_FIM_OBRA", 0}, {"CO_NUMERO_OBRA", ""}, {"CO_CPF_GESTOR", "52998224725"},
             {"CO_CPF_GESTRO_ORIG", ""}, {"CO_OBJETO", "Fornecimento de material"},
             {"CO_DATA_INICIO_VIGENCIA", 20240105}, {"CO_DATA_FIM_VIGENCIA", 20241231}, {"CO_VALOR_TOTAL", "1000.00"}},
            mudancas);
    }
    // Checks a single row, hence the row number 1 in the expectations. The result is sorted, so an
    // expectation with several findings has to go through OrdenadosSim too.
    QStringList contratos(const platform::Params &mudancas)
    {
        // Without their order: after the deletions the database may return them in another.
        return testing_support::OrdenadosSim(verificaLinhas(SecaoContratosSim(), "SIM_CO511", {contrato(mudancas)}));
    }
};

}

// The annual row has type "X", which the 2009 form reports further down, so the empty list shows
// that the row was skipped.
TEST_F(ContratosTeste, OnlyTheMonthlySendIsChecked)
{
    EXPECT_EQ(verificaLinhas(SecaoContratosSim(), "SIM_CO511",
                             {contrato(), contrato({{"TPENVIO", "A"}, {"CO_NUM_CONTRATO", "C1"}, {"CO_TIPO", "X"}})}),
              QStringList());
    EXPECT_EQ(ctx.ItensVerificadosSim, 20);
}

// The block opens on a start date later than 1 January of the exercise; the works number is
// checked and looked up just inside it.
TEST_F(ContratosTeste, TheWorksBlock)
{
    EXPECT_EQ(contratos({{"CO_TIPO_OBRA", "O"}}),
              QStringList{Co + "Tipo Obras|Tipo de Obra ou Serviço de engenharia Informado sem informação dos dados da "
                               "Obra|O|C001|1"});
    // 20240101 is the last start outside the block, so the empty works number passes; 20240102,
    // below, is the first inside.
    EXPECT_EQ(contratos({{"CO_TIPO_OBRA", "O"}, {"CO_DATA_INICIO_OBRA", 20240101}}), QStringList());
    const platform::Params doAno = {{"CO_TIPO_OBRA", "O"}, {"CO_DATA_INICIO_OBRA", 20240102},
                                    {"CO_NUMERO_OBRA", "0001"}};
    EXPECT_EQ(contratos(doAno),
              QStringList{"Erro|511-Contratos|Obras|Nº Obra|Obra não localizada na tabela de Obras|0001|C001|1"});
    // Four faults at once: 2024123 has seven digits and "001" three characters. The date finding
    // carries the contract's own number, C001, the other three the original's, C000. The
    // original's manager is valid and the original's date stays 0, which keeps those two checks
    // out of the list.
    EXPECT_EQ(contratos(ComValoresSim(doAno, {{"CO_TIPO_OBRA", "X"}, {"CO_DATA_FIM_OBRA", 2024123},
                                              {"CO_NUMERO_OBRA", "001"}, {"CO_MODALIDADE", "AA"},
                                              {"CO_NUM_ORIGINAL", "C000"}, {"CO_CPF_GESTRO_ORIG", "52998224725"}})),
              testing_support::OrdenadosSim(QStringList{"Erro|511-Contratos|Obras|Nº Obra|Obra não localizada na tabela de Obras|001|C000|1",
                           Co + "Tipo Obras|Campo diferente do definido pelo manual do SIM|X|C000|1",
                           Co + "Data da Obra|" + Definido + "|2024123|C001|1",
                           Co + "Nº da Obra|" + Definido + "|001|C000|1"}));
    // The work is of competence 012024 and governo 2, the contract of 032024 and governo 1: the
    // look-up crosses both. It is inserted here because the same doAno row had to fail first.
    insere("SIM_OS901", {{"OS_COMPETENCIA", "012024"}, {"GOVERNO", 2}, {"OS_NUMERO", "0001"},
                         {"OS_DATA_INICIO", 20240102}, {"OS_TIPO", "O"}});
    EXPECT_EQ(contratos(doAno), QStringList());
}

TEST_F(ContratosTeste, ManagersValueAndTheOriginalOfAnAdditive)
{
    // The last digit is wrong (5 would be valid). The blanks around the number do not count
    // towards its size, yet the value is reported with them.
    EXPECT_EQ(contratos({{"CO_CPF_GESTOR", " 52998224726 "}}),
              QStringList{Co + "CPF Gestor|CPF Inválido| 52998224726 |C001|1"});
    // After a wrong size the digits of the contract's own manager are not checked; the original's
    // empty manager, below, gets both findings.
    EXPECT_EQ(contratos({{"CO_CPF_GESTOR", "123"}}), QStringList{Co + "CPF Gestor|" + Definido + "|123|C001|1"});
    EXPECT_EQ(contratos({{"CO_VALOR_TOTAL", "0"}}),
              QStringList{Co + "Valor do Contrato|Campo sem Valor Significativo|0|C001|1"});
    // An additive may have the value 0, which was just reported for an original contract. C000 is
    // not in SIM_CO511 yet, hence the look-up finding below.
    const platform::Params aditivo = {{"CO_MODALIDADE", "AA"}, {"CO_NUM_ORIGINAL", "C000"},
                                      {"CO_DATA_CONTRATO_ORIGINAL", 20240102}, {"CO_VALOR_TOTAL", "0"}};
    EXPECT_EQ(contratos(aditivo),
              testing_support::OrdenadosSim(QStringList{Co + "CPF Gestor Contrato Original|" + Definido + "||C000|1",
                           Co + "CPF Gestor Contrato Original|CPF Inválido||C000|1",
                           "Erro|511-Contratos|Contrato|Aditivo|Contrato Original não localizado na tabela de "
                           "Contratos|C001|C000|1"}));
    // Before 2019 the original's manager is not required; an original of an earlier year is not looked up.
    ctx.Competencia = QStringLiteral("032018");
    // Competence and exercise are separate fields of ctx and have to move together; the row gets
    // the same competence so that it is still selected.
    ctx.Exercicio = 2018;
    EXPECT_EQ(verificaLinhas(SecaoContratosSim(), "SIM_CO511",
                             {contrato(ComValoresSim(aditivo, {{"CO_COMPETENCIA", "032018"},
                                                               {"CO_DATA_CONTRATO_ORIGINAL", 20171201}}))}),
              QStringList());
    ctx.Competencia = QStringLiteral("032024");
    ctx.Exercicio = 2024;
    // The original staged in another competence and governo.
    EXPECT_EQ(verificaLinhas(SecaoContratosSim(), "SIM_CO511",
                             {contrato({{"CO_COMPETENCIA", "012024"}, {"GOVERNO", 2}, {"CO_NUM_CONTRATO", "C000"},
                                        {"CO_DATA_CONTRATO", 20240102}}),
                              contrato(ComValoresSim(aditivo, {{"CO_CPF_GESTRO_ORIG", "52998224725"}}))}),
              QStringList());
}

// A party needs its contract in SIM_CO511, by number and date. A document of 14 digits passes
// under type "1"; under type "2" it is checked as a CPF.
TEST_F(ContratosTeste, ContractedParties)
{
    // Of another competence and governo than the party, and still found. One insert is enough, as
    // the runs below change the rows of SIM_CT513 and not of this table.
    insere("SIM_CO511", contrato({{"CO_COMPETENCIA", "012024"}, {"GOVERNO", 2}}));
    // The blank before the document does not make it fail, but it reappears in the keys of the
    // findings below.
    const platform::Params parte = {{"CT_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"CT_NUM_CONTRATO", "C001"},
                                    {"CT_DATA_CONTRATO", 20240105}, {"CT_TIPO_DOC_CONTRATADO", "1"},
                                    {"CT_DOC_CONTRATADO", " 11222333000181"}, {"CT_CONTRATADO", "Construtora"},
                                    {"CT_ENDERECO", "Rua A, 1"}, {"CT_CEP", "60000000"}, {"CT_MUNICIPIO", "Fortaleza"},
                                    {"CT_UF", "CE"}};
    EXPECT_EQ(verificaLinhas(SecaoContratadosSim(), "SIM_CT513", {parte}), QStringList());
    EXPECT_EQ(ctx.ItensVerificadosSim, 12);
    const QString ct = QStringLiteral("Erro|513-Contratado|Contratado|");
    // A short CPF brings both findings here, where the contract's manager got the size finding
    // alone. The list is not sorted, so the order of the checks is part of the expectation.
    EXPECT_EQ(verificaLinhas(SecaoContratadosSim(), "SIM_CT513",
                             {ComValoresSim(parte, {{"CT_TIPO_DOC_CONTRATADO", "2"}, {"CT_DOC_CONTRATADO", "123"}})}),
              (QStringList{
                  ct + "CPF do Contratado|Campo com tamanho diferente do especificado pelo manual do SIM|123|C001|1",
                  ct + "CPF do Contratado|CPF Inválido|123|C001|1"}));
    // Date 0 matches no contract, although C001 exists. Type "3" is reported and the document goes
    // unchecked. A short name or address with a quote gives two findings, the quote first. For
    // CEP, city and state the value shown is the contract number, and the key joins document and
    // name.
    EXPECT_EQ(verificaLinhas(SecaoContratadosSim(), "SIM_CT513",
                             {ComValoresSim(parte, {{"CT_DATA_CONTRATO", 0}, {"CT_TIPO_DOC_CONTRATADO", "3"},
                                                    {"CT_CONTRATADO", "Co\""}, {"CT_ENDERECO", "R\""}, {"CT_CEP", "6"},
                                                    {"CT_MUNICIPIO", "Fo"}, {"CT_UF", "XX"}})}),
              (QStringList{
                  "Erro|513-Contratado|Contratos||Contrato Original Não localizado na tabela de Contratos|C001|C001|1",
                  "Erro|513-Contratado|Contratos|Tipo Doc Credor|Campo fora da faixa de abrnagência|3|C001|1",
                  "Erro|513-Contratados|Contratados|Contratado|Aspas dentro de campo caractere|Co\"| "
                  "11222333000181-Co\"|1",
                  "Erro|513-Contratados|Contratados|Nome do Contratado|Campo com tamanho menor do que o especificado "
                  "pelo manual do SIM|Co\"| 11222333000181-Co\"|1",
                  "Erro|513-Contratados|Contratados|Endereço|Aspas dentro de campo caractere|R\"| 11222333000181-Co\"|1",
                  "Erro|513-Contratados|Contratados|Endereço|Campo com tamanho menor do que o especificado pelo manual "
                  "do SIM|R\"| 11222333000181-Co\"|1",
                  "Erro|513-Contratados|Contratados|CEP|Campo com tamanho diferente do especificado pelo manual do "
                  "SIM|C001| 11222333000181-Co\"|1",
                  "Erro|513-Contratados|Contratados|Cidade|Campo com tamanho diferente do especificado pelo manual do "
                  "SIM|C001| 11222333000181-Co\"|1",
                  "Erro|513-Contratados|Contratados|UF|Campo fora da faixa de abrangência|C001| 11222333000181-Co\"|1",
              }));
}

// The same kinds in the two checkers of the window before 2023: the
// competence's rows of every governo.
namespace {

// The 2010 form numbers its tables in the findings ("511-Contratos", "513-Contratado"); the 2009
// form writes the bare names.
constexpr auto De2010 = FormaVerificadorSim::Antigo2010;
constexpr auto De2009 = FormaVerificadorSim::Antigo2009;

class ContratosAntigoTeste : public ContratosTeste {
protected:
    // With PorGoverno off, the rows of governo 2 used below are checked. The year matters as well:
    // 2019 is the first in which the original's manager is required.
    ContratosAntigoTeste()
    {
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.Competencia = QStringLiteral("032019");
        ctx.Exercicio = 2019;
    }
    QStringList contratosDe(FormaVerificadorSim forma, const platform::Params &mudancas)
    {
        // The competence is read from ctx at the call, so a test that moves ctx to another year
        // gets rows that are still selected. mudancas goes on last and can replace even competence
        // and governo.
        return testing_support::OrdenadosSim(verificaLinhas(
            SecaoContratosSim(forma), "SIM_CO511",
            {contrato(ComValoresSim({{"CO_COMPETENCIA", ctx.Competencia}, {"GOVERNO", 2}}, mudancas))}));
    }
};

}

// The 2009 finding names the field Modalidade although "X" is the value of CO_TIPO; the modality
// is still the valid "OR".
TEST_F(ContratosAntigoTeste, TheMonthlySendIn2010AndEverySendIn2009)
{
    const platform::Params anual = {{"TPENVIO", "A"}, {"CO_TIPO", "X"}};
    EXPECT_EQ(contratosDe(De2010, anual), QStringList());
    EXPECT_EQ(contratosDe(De2009, anual),
              QStringList{"Erro|Contratos|Contratos|Modalidade|" + Definido + "|X|C001|1"});
}

TEST_F(ContratosAntigoTeste, TheWorksBlockAndItsStart)
{
    for (const auto &[forma, tabela] : {std::pair{De2010, "511-Contratos"}, std::pair{De2009, "Contratos"}}) {
        const QString co = QStringLiteral("Erro|") + tabela + "|Contratos|";
        // Works started on 1 January of the exercise are outside the block.
        EXPECT_EQ(contratosDe(forma, {{"CO_TIPO_OBRA", "X"}, {"CO_DATA_INICIO_OBRA", 20190101}}), QStringList());
        EXPECT_EQ(contratosDe(forma, {{"CO_TIPO_OBRA", "S"}}),
                  QStringList{co + "Tipo Obras|Tipo de Obra ou Serviço de engenharia Informado sem informação dos "
                                   "dados da Obra|S|C001|1"});
        EXPECT_EQ(contratosDe(forma, {{"CO_TIPO_OBRA", ""}}), QStringList());
        // One day after the boundary the block opens. The empty works number is reported for its
        // size and also looked up, which with the unknown type makes three findings.
        EXPECT_EQ(contratosDe(forma, {{"CO_TIPO_OBRA", "X"}, {"CO_DATA_INICIO_OBRA", 20190102}}),
                  testing_support::OrdenadosSim(
                      {QStringLiteral("Erro|") + tabela + "|Obras|Nº Obra|Obra não localizada na tabela de Obras||C001|1",
                       co + "Tipo Obras|Campo diferente do definido pelo manual do SIM|X|C001|1",
                       co + "Nº da Obra|" + Definido + "||C001|1"}));
    }
}

TEST_F(ContratosAntigoTeste, AdditivesModalitiesAndManagers)
{
    // The value 0 of an additive passes in the 2010 form and is reported in the 2009 form. The
    // original's date stays 0, so no missing original is expected.
    const platform::Params aditivo = {{"CO_MODALIDADE", "AA"}, {"CO_NUM_ORIGINAL", "C000"},
                                      {"CO_CPF_GESTRO_ORIG", "52998224725"}, {"CO_VALOR_TOTAL", "0"}};
    EXPECT_EQ(contratosDe(De2010, aditivo), QStringList());
    EXPECT_EQ(contratosDe(De2009, aditivo),
              QStringList{"Erro|Contratos|Contratos|Valor do Contrato|Campo sem Valor Significativo|0|C001|1"});
    // The original's manager from 2019 on, in the 2010 checker alone.
    const platform::Params semGestor = ComValoresSim(aditivo, {{"CO_CPF_GESTRO_ORIG", ""}, {"CO_VALOR_TOTAL", "1"}});
    EXPECT_EQ(contratosDe(De2010, semGestor),
              testing_support::OrdenadosSim({Co + "CPF Gestor Contrato Original|" + Definido + "||C000|1",
                                             Co + "CPF Gestor Contrato Original|CPF Inválido||C000|1"}));
    EXPECT_EQ(contratosDe(De2009, semGestor), QStringList());
    // ctx stays at 2018 for the rest of the test, and contratosDe gives the later rows the same
    // competence.
    ctx.Competencia = QStringLiteral("032018");
    ctx.Exercicio = 2018;
    EXPECT_EQ(contratosDe(De2010, semGestor), QStringList());
    // An empty modality is treated like an unknown one. The 2010 finding leaves the contract
    // number empty, so "XX" ends in "|XX||1", while the 2009 one ends in "|XX|C001|1".
    for (const auto &[modalidade, passa] : {std::pair{"A", true}, {"XX", false}, {"", false}}) {
        const QString m = QString::fromLatin1(modalidade);
        EXPECT_EQ(contratosDe(De2010, {{"CO_MODALIDADE", m}}),
                  passa ? QStringList() : QStringList{Co + "Modalidade|" + Definido + "|" + m + "||1"})
            << modalidade;
        EXPECT_EQ(contratosDe(De2009, {{"CO_MODALIDADE", m}}),
                  passa ? QStringList()
                        : QStringList{"Erro|Contratos|Contratos|Modalidade|" + Definido + "|" + m + "|C001|1"})
            << modalidade;
    }
    // A CPF of ten digits: its size, and in the 2009 checker its digits too.
    EXPECT_EQ(contratosDe(De2010, {{"CO_CPF_GESTOR", "5299822472"}}),
              QStringList{Co + "CPF Gestor|" + Definido + "|5299822472|C001|1"});
    EXPECT_EQ(contratosDe(De2009, {{"CO_CPF_GESTOR", "5299822472"}}),
              testing_support::OrdenadosSim({"Erro|Contratos|Contratos|CPF Gestor|" + Definido + "|5299822472|C001|1",
                                             "Erro|Contratos|Contratos|CPF Gestor|CPF Inválido|5299822472|C001|1"}));
    // The object's size is the 2010 checker's alone.
    EXPECT_EQ(contratosDe(De2010, {{"CO_OBJETO", "Obra"}}),
              QStringList{Co + "Objeto do Contrato|" + Definido + "|Obra|C001|1"});
    EXPECT_EQ(contratosDe(De2009, {{"CO_OBJETO", "Obra"}}), QStringList());
}

TEST_F(ContratosAntigoTeste, ContractedPartiesInBothForms)
{
    testing_support::CompletaColunasSim(db(), QStringLiteral("SIM_CT513"),
                                        testing_support::colunas({{"CT_TIPO_DOC_CONTRATADO", "VARCHAR(2)"}}));
    // The contract delivered in an earlier competence.
    insere("SIM_CO511", contrato({{"CO_COMPETENCIA", "012019"}, {"GOVERNO", 1}, {"CO_DATA_CONTRATO", 20190105}}));
    // Type "3" is part of this baseline, so the unchanged row already has one finding; its
    // one-digit document is not reported.
    const platform::Params parte = {{"CT_COMPETENCIA", "032019"}, {"GOVERNO", 2}, {"CT_NUM_CONTRATO", "C001"},
                                    {"CT_DATA_CONTRATO", 20190105}, {"CT_TIPO_DOC_CONTRATADO", "3"},
                                    {"CT_DOC_CONTRATADO", "1"}, {"CT_CONTRATADO", "Construtora"},
                                    {"CT_ENDERECO", "Rua A, 1"}, {"CT_CEP", "60000000"}, {"CT_MUNICIPIO", "Fortaleza"},
                                    {"CT_UF", "CE"}};
    for (const auto &[forma, rotulo] : {std::pair{De2010, "513-"}, std::pair{De2009, ""}}) {
        const QString r = QString::fromLatin1(rotulo);
        EXPECT_EQ(verificaLinhas(SecaoContratadosSim(forma), "SIM_CT513", {parte}),
                  QStringList{"Erro|" + r + "Contratado|Contratos|Tipo Doc Credor|Campo fora da faixa de "
                                            "abrnagência|3|C001|1"});
        // "12" counts as within the range, and the document "1" is not reported under it either.
        // The type column was given two characters above for this case.
        EXPECT_EQ(verificaLinhas(SecaoContratadosSim(forma), "SIM_CT513",
                                 {ComValoresSim(parte, {{"CT_TIPO_DOC_CONTRATADO", "12"}})}),
                  QStringList());
    }
    // One day off the contract's date, 20190105, is enough for the contract not to be found. The
    // document is valid for type "1", so the other findings come from name, CEP, city and state.
    const platform::Params ruim = ComValoresSim(parte, {{"CT_DATA_CONTRATO", 20190106}, {"CT_TIPO_DOC_CONTRATADO", "1"},
                                                        {"CT_DOC_CONTRATADO", "11222333000181"}, {"CT_CONTRATADO", "Co"},
                                                        {"CT_CEP", "6"}, {"CT_MUNICIPIO", "Fo"}, {"CT_UF", "XX"}});
    const QString naoLocalizado = QStringLiteral("Contratado|Contratos||Contrato Original Não localizado na tabela de "
                                                 "Contratos|C001|C001|1");
    const QString menor = QStringLiteral("Campo com tamanho menor do que o especificado pelo manual do SIM");
    const QString especificado = QStringLiteral("Campo com tamanho diferente do especificado pelo manual do SIM");
    // The 2010 form keys the party's own findings by document and name, and shows the contract
    // number for CEP, city and state.
    EXPECT_EQ(verificaLinhas(SecaoContratadosSim(De2010), "SIM_CT513", {ruim}),
              (QStringList{"Erro|513-" + naoLocalizado,
                           "Erro|513-Contratados|Contratados|Nome do Contratado|" + menor + "|Co|11222333000181-Co|1",
                           "Erro|513-Contratados|Contratados|CEP|" + especificado + "|C001|11222333000181-Co|1",
                           "Erro|513-Contratados|Contratados|Cidade|" + especificado + "|C001|11222333000181-Co|1",
                           "Erro|513-Contratados|Contratados|UF|Campo fora da faixa de abrangência|C001|"
                           "11222333000181-Co|1"}));
    // The same row in the 2009 form: the key is the contract number, and CEP, city and state show
    // the address "Rua A, 1" as their value.
    EXPECT_EQ(verificaLinhas(SecaoContratadosSim(De2009), "SIM_CT513", {ruim}),
              (QStringList{"Erro|" + naoLocalizado,
                           "Erro|Contratados|Contratados|Nome do Contratado|" + menor + "|Co|C001|1",
                           "Erro|Contratados|Contratados|CEP|" + especificado + "|Rua A, 1|C001|1",
                           "Erro|Contratados|Contratados|Cidade|" + especificado + "|Rua A, 1|C001|1",
                           "Erro|Contratados|Contratados|UF|Campo fora da faixa de abrangência|Rua A, 1|C001|1"}));
}
