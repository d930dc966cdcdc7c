/*
 * Checks received transfers, per diems and agreements in up to three forms of the SIM checker: the
 * one built without an argument and the two picked by De2010 and De2009. The base fixture stages
 * one account, one unit and one agent as look-up targets; the derived one reuses them and resets
 * ctx for the older forms. A test lays changed columns over a passing row, hands it to
 * verificaLinhas with a section and its table, and compares the findings in order. Each call
 * returns its own findings, while ctx.ItensVerificadosSim adds up over the calls of a test.
 */
#include "DocumentosVerificacaoSimFixtureTest.h"

#include "sim/validation/VerificacoesTransferenciasSim.h"

using testing_support::ComValoresSim;

namespace {

const QString Tamanho = QStringLiteral("Tamanho do Campo Diferente do Especificao Pelo Manual do SIM");
// The per diem section words its length finding in its own way, so the two constants are not
// interchangeable.
const QString TamanhoDiaria = QStringLiteral("Campo com tamanho diferente do definido pelo manual do SIM");

class TransferenciasTeste : public DocumentosTeste {
protected:
    // These rows are what the passing rows look up. Their competences, 012024 and 022024, differ
    // from the 032024 under test, so a look-up that demanded the same competence would fail the
    // plain cases. The account sits under organ 05 and unit 09 because a transfer carries no organ
    // or unit to match.
    TransferenciasTeste()
    {
        insere("SIM_CB106", {{"CB_COMPETENCIA", "012024"}, {"CB_CODIGO_ORGAO", "05"}, {"CB_CODIGO_UNIDADE", "09"},
                             {"CB_BANCO", "0001"}, {"CB_AGENCIA", "000123"}, {"CB_CONTA", "0000012345"}});
        insere("SIM_UO104", {{"UO_COMPETENCIA", "012024"}, {"UO_CODIGO_ORGAO", "01"}, {"UO_CODIGO_UNIDADE", "02"}});
        insere("SIM_AP951", {{"AP_COMPETENCIA", "022024"}, {"AP_CODIGO_ORGAO", "01"}, {"AP_CODIGO_UNIDADE", "02"},
                             {"AP_CPF", "52998224725"}, {"AP_FORMA_INGRESSO", "C"}, {"AP_TIPO_RELACAO", "E"},
                             {"AP_EXP_NOMEACAO", "1"}});
    }

    // Of the types tried in these tests, "4" is the one whose celebration date, start of validity
    // and value are reported when zero, so the base row uses it. An end date of 0 passes.
    static platform::Params transferencia(const platform::Params &mudancas = {})
    {
        return ComValoresSim({{"TF_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"TF_DATA_REFERENCIA", 202403},
                              {"TF_COD_TRANSFERENCIA", "T1"}, {"TF_RUBRICA", "172810110000000"}, {"TF_FUNCAO", "10"},
                              {"TF_NOME_CEDENTE", "Ministério"}, {"TF_OBJETO", "Convênio de saúde"}, {"TF_TIPO", "4"},
                              {"TF_DATA_CELEBRACAO", 20240105}, {"TF_DATA_INICIO_VIGENCIA", 20240110},
                              {"TF_DATA_FIM_VIGENCIA", 0}, {"TF_VALOR_CONVENIO", "1000.00"}, {"TF_BANCO", "0001"},
                              {"TF_AGENCIA", "000123"}, {"TF_CONTA", "0000012345"}},
                             mudancas);
    }
    // The exercise is the year followed by 00. Organ, unit and CPF match the staged unit and
    // agent, so the look-ups succeed until a test changes one.
    static platform::Params diaria(const platform::Params &mudancas = {})
    {
        return ComValoresSim({{"DA_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"DA_MOTIVO", "Viagem a serviço"},
                              {"DA_NUMERO_PORTARIA", "P01"}, {"DA_EXERCICIO", "202400"}, {"DA_CODIGO_ORGAO", "01"},
                              {"DA_CODIGO_UNIDADE", "02"}, {"DA_DATA_PORTARIA", 20240301}, {"DA_DESTINO", "Fortaleza"},
                              {"DA_CPF", "52998224725"}, {"DA_UF_DESTINO", "CE"}, {"DA_DATA_INICIO", 20240302},
                              {"DA_DATA_FIM", 20240303}, {"DA_NUMERO_DIARIAS", "2"}, {"DA_VALOR_UNITARIO", "100.00"},
                              {"DA_VALOR_TOTAL", "200.00"}},
                             mudancas);
    }
};

}

TEST_F(TransferenciasTeste, TransfersAndAgreements)
{
    const QString tf = QStringLiteral("Erro|807-Transferencias|Transferencias|");
    struct Caso {
        platform::Params mudancas;
        QStringList esperados;
    };
    // With type "5" the zero date and value add nothing to the type's own finding; the next case
    // keeps type "4" and reports them, the celebration date under the 802 label. In the last case
    // Obra"s is too short and holds a quote, so one column gives two findings, length first, and
    // the changed code T becomes the key of all seven.
    const std::vector<Caso> casos = {
        {{}, {}},
        // The account of any organ and unit.
        {{{"TF_CONTA", "0000054321"}},
         {tf + "Conta Bancária|Conta não Localizada na Tabela de Contas Bancária|0000054321|T1|1"}},
        {{{"TF_DATA_FIM_VIGENCIA", 2024123}}, {tf + "Fim de Vigência|" + Tamanho + "|2024123|T1|1"}},
        {{{"TF_TIPO", "5"}, {"TF_DATA_CELEBRACAO", 0}, {"TF_VALOR_CONVENIO", "0"}},
         {tf + "Tipo de Transferencia|Campo fora da faixa de abrangência|5|T1|1"}},
        {{{"TF_DATA_CELEBRACAO", 0}, {"TF_DATA_INICIO_VIGENCIA", 0}, {"TF_VALOR_CONVENIO", "0"}},
         {"Erro|802-Convênio Firmado|Convênio Firmados|Data da Celebração|" + Tamanho + "|0|T1|1",
          tf + "Início de Vigência|" + Tamanho + "|0|T1|1", tf + "Valor do Convênio|Campo sem valor significativo|0|T1|1"}},
        {{{"TF_DATA_REFERENCIA", 20243}, {"TF_RUBRICA", "1728101100"}, {"TF_FUNCAO", "1"}, {"TF_NOME_CEDENTE", "Min."},
          {"TF_COD_TRANSFERENCIA", "T"}, {"TF_OBJETO", "Obra\"s"}},
         {tf + "Data da Referencia|" + Tamanho + "|20243|T|1",
          "Erro|807-Transferencias|807-Transferencias|Rubrica|" + Tamanho + "|1728101100|T|1",
          "Erro|807-Transferencias|807-Transferencias|Função Vinculada|" + Tamanho + "|1|T|1",
          "Erro|807-Transferencias|807-Transferencias|Órgão Cedente|" + Tamanho + "|Min.|T|1",
          "Erro|807-Transferencias|807-Transferencias|Código|" + Tamanho + "|T|T|1",
          "Erro|807-Transferencias|807-Transferencias|Objeto|" + Tamanho + "|Obra\"s|T|1",
          tf + "Objeto|Aspas dentro de um campo caractere|Obra\"s|T|1"}},
    };
    // The counter checked below grows with every case, so the factor 6 has to follow the length of
    // the list. Rows with findings count as many checks as the plain one.
    for (const Caso &c : casos)
        EXPECT_EQ(verificaLinhas(SecaoTransferenciasRecebidasSim(), "SIM_TF807", {transferencia(c.mudancas)}),
                  c.esperados);
    // Six runs of one row, thirteen checks each.
    EXPECT_EQ(ctx.ItensVerificadosSim, 6 * 13);
}

TEST_F(TransferenciasTeste, PerDiemDays)
{
    const QString dias = QStringLiteral("Erro|805-Diárias|Diárias|Nº de diárias|Campo com valor Inválido|");
    // Both ends of the range 1 to 31 are tried from inside and outside. A negative number gives a
    // single finding, ending in |-1|P01|1.
    for (const auto &[numero, falha] : {std::pair{"31", false}, {"1", false}, {"0", true}, {"32", true}, {"-1", true}})
        EXPECT_EQ(verificaLinhas(SecaoDiariasSim(), "SIM_DA805", {diaria({{"DA_NUMERO_DIARIAS", numero}})}),
                  falha ? QStringList{dias + numero + "|P01|1"} : QStringList())
            << numero;
    // Five runs of one row, fourteen checks each (the two bounds of the days are one).
    EXPECT_EQ(ctx.ItensVerificadosSim, 5 * 14);
}

TEST_F(TransferenciasTeste, PerDiemLookUpsOnlyForTheCurrentYear)
{
    const QString da = QStringLiteral("Erro|805-Diárias|Diárias|");
    EXPECT_EQ(verificaLinhas(SecaoDiariasSim(), "SIM_DA805", {diaria()}), QStringList());
    // An earlier year's per diem: no unit or agent look-up, its CPF still tested.
    EXPECT_EQ(verificaLinhas(SecaoDiariasSim(), "SIM_DA805",
                             {diaria({{"DA_EXERCICIO", "202300"}, {"DA_CODIGO_ORGAO", "09"}, {"DA_CPF", "123"}})}),
              QStringList{da + "CPF Agente|CPF Inválido|123|P01|1"});
    // One wrong organ gives two findings, since the unit is searched as 09-02 and the agent as
    // 09-02-11144477735. The CPF has valid check digits, so no CPF finding joins them.
    EXPECT_EQ(verificaLinhas(SecaoDiariasSim(), "SIM_DA805",
                             {diaria({{"DA_CODIGO_ORGAO", "09"}, {"DA_CPF", "11144477735"}})}),
              (QStringList{"Erro|805 - Diárias|Unidades Orçamrntári||Unidade não localizada|09-02|P01|1",
                           "Erro|805 - Diárias|951-Agentes Públicos||Servidor não localizado na tabela de Agentes "
                           "Públicos|09-02-11144477735|P01|1"}));
    // Organ, unit and CPF stay as staged, which leaves the column checks alone. P1 fails on length
    // where P01 passes, and becomes the key of all ten findings. An end date of 0 fails here,
    // unlike in a transfer. The zero and negative amounts give one finding each, with none for a
    // total that differs from days times unit value.
    EXPECT_EQ(verificaLinhas(SecaoDiariasSim(), "SIM_DA805",
                             {diaria({{"DA_MOTIVO", "Viagem \"x"}, {"DA_NUMERO_PORTARIA", "P1"}, {"DA_DATA_PORTARIA", 0},
                                      {"DA_DESTINO", "SP"}, {"DA_UF_DESTINO", "XX"}, {"DA_DATA_INICIO", 2024030},
                                      {"DA_DATA_FIM", 0}, {"DA_VALOR_UNITARIO", "0"}, {"DA_VALOR_TOTAL", "-1"}})}),
              (QStringList{da + "Histórico|" + TamanhoDiaria + "|Viagem \"x|P1|1",
                           da + "Histórico|Aspas dentro de um campo caractere|Viagem \"x|P1|1",
                           da + "Número da Portaria|" + TamanhoDiaria + "|P1|P1|1",
                           da + "Data da Portaria|" + TamanhoDiaria + "|0|P1|1",
                           da + "Destino Viagem|" + TamanhoDiaria + "|SP|P1|1",
                           da + "UF Cidade Destino|UF cidade destino fora da faixa de abrangência|XX|P1|1",
                           da + "Data da Partida|" + TamanhoDiaria + "|2024030|P1|1",
                           da + "Data Final da diária|" + TamanhoDiaria + "|0|P1|1",
                           da + "Valor Unitário da diária|Campo com valor Inválido|0|P1|1",
                           da + "Valor total da portaria|Campo com valor Inválido|-1|P1|1"}));
}

// The agreements and the same kinds in the two checkers of the window before
// 2023: the competence's rows of every governo.
namespace {

constexpr auto De2010 = FormaVerificadorSim::Antigo2010;
constexpr auto De2009 = FormaVerificadorSim::Antigo2009;

class TransferenciasAntigoTeste : public TransferenciasTeste {
protected:
    // Runs after the base constructors, so these values replace what ctx held. With PorGoverno
    // off, rows of governo 1 and 2 are both read although GovernoAtual is 0. Competencia and
    // Exercicio name the same year and have to be changed together.
    TransferenciasAntigoTeste()
    {
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.Competencia = QStringLiteral("032024");
        ctx.Exercicio = 2024;
    }
    // Findings key an agreement by sequence, celebration date and original number, 01 - 20240105 -
    // 123 for the plain row, so a change to one of these columns shows in every finding of the
    // row.
    static platform::Params convenio(const platform::Params &mudancas = {})
    {
        return ComValoresSim({{"CF_COMPETENCIA", "032024"}, {"GOVERNO", 2}, {"CF_DATA_CELEBRACAO", 20240105},
                              {"CF_SEQ_CONVENIO", "01"}, {"CF_DATA_REFERENCIA", 202403},
                              {"CF_NOME_CEDENTE", "Ministério"}, {"CF_NUMERO_ORIGINAL", "123"},
                              {"CF_OBJETO", "Convênio de saúde pública"}, {"CF_DATA_INICIO_VIGENCIA", 20240110},
                              {"CF_DATA_FIM_VIGENCIA", 0}, {"CF_BANCO", "0001"}, {"CF_AGENCIA", "000123"},
                              {"CF_CONTA", "0000012345"}, {"CF_VALOR_CONVENIO", "1000.00"}},
                             mudancas);
    }
};

}

TEST_F(TransferenciasAntigoTeste, Agreements)
{
    // Both forms must report the same findings apart from the table label. The literals decay to
    // const char pointers, so labels of different length still give the one pair type that the
    // braced list needs.
    for (const auto &[forma, tabela] : {std::pair{De2010, "802-Convênio Firmado"}, std::pair{De2009, "Convênio Firmados"}}) {
        const QString cf = QStringLiteral("Erro|") + tabela + "|Convênio Firmados|";
        // An end date of 0 or null passes, and so does an empty sequence. The third row's sequence
        // 123 would fail, as the next check shows, so the empty result proves that row was
        // skipped.
        EXPECT_EQ(verificaLinhas(SecaoConveniosSim(forma), "SIM_CF802",
                                 {convenio(), convenio({{"CF_DATA_FIM_VIGENCIA", QVariant()}, {"CF_SEQ_CONVENIO", ""}}),
                                  // Another competence's agreement is not read.
                                  convenio({{"CF_COMPETENCIA", "022024"}, {"CF_SEQ_CONVENIO", "123"}})}),
                  QStringList());
        // In the key 123 - 20240105 - 123 the first number is the changed sequence and the last is
        // the base row's original number. 2024123 fails as a date of seven digits.
        EXPECT_EQ(verificaLinhas(SecaoConveniosSim(forma), "SIM_CF802",
                                 {convenio({{"CF_DATA_FIM_VIGENCIA", 2024123}, {"CF_SEQ_CONVENIO", "123"}})}),
                  (QStringList{cf + "Sequencisal do Convênio|" + Tamanho + "|123|123 - 20240105 - 123|1",
                               cf + "Fim de Vigência|" + Tamanho + "|2024123|123 - 20240105 - 123|1"}));
        // The key follows the changed date and number: 01 - 0 - 1. Eight changed columns give ten
        // findings, because the two with a quote also have a wrong length.
        EXPECT_EQ(verificaLinhas(SecaoConveniosSim(forma), "SIM_CF802",
                                 {convenio({{"CF_DATA_CELEBRACAO", 0}, {"CF_DATA_REFERENCIA", 20243},
                                            {"CF_NOME_CEDENTE", "Mi\"n"}, {"CF_NUMERO_ORIGINAL", "1"},
                                            {"CF_OBJETO", "Obra\"s"}, {"CF_DATA_INICIO_VIGENCIA", 0},
                                            {"CF_CONTA", "9"}, {"CF_VALOR_CONVENIO", "0"}})}),
                  (QStringList{cf + "Data da Celebração|" + Tamanho + "|0|01 - 0 - 1|1",
                               cf + "Data de Referência|" + Tamanho + "|20243|01 - 0 - 1|1",
                               cf + "Órgão Cedente|" + Tamanho + "|Mi\"n|01 - 0 - 1|1",
                               cf + "Órgão Cedente|Aspas dentro de um campo caractere|Mi\"n|01 - 0 - 1|1",
                               cf + "Nº do Convênio|" + Tamanho + "|1|01 - 0 - 1|1",
                               cf + "Objeto|" + Tamanho + "|Obra\"s|01 - 0 - 1|1",
                               cf + "Objeto|Aspas dentro de um campo caractere|Obra\"s|01 - 0 - 1|1",
                               cf + "Início de Vigência|" + Tamanho + "|0|01 - 0 - 1|1",
                               cf + "Conta Bancária|Conta não Localizada na Tabela de Contas Bancária|9|01 - 0 - 1|1",
                               cf + "Valor do Convênio|Campo sem valor significativo|0|01 - 0 - 1|1"}))
            << tabela;
    }
}

TEST_F(TransferenciasAntigoTeste, TransfersByType)
{
    const QString tf = QStringLiteral("Erro|807-Transferencias|Transferencias|");
    // The same four bad values run under several types: "1", "2" and "3" ignore them, "5" reports
    // only itself, and the base type "4" reports all four.
    const platform::Params semDados = {{"TF_DATA_CELEBRACAO", 0}, {"TF_DATA_INICIO_VIGENCIA", 0},
                                       {"TF_DATA_FIM_VIGENCIA", 2024123}, {"TF_VALOR_CONVENIO", "0"},
                                       {"GOVERNO", 2}};
    // The inner merge puts the type over semDados and transferencia() lays the result over its
    // base row, so this type replaces the base "4".
    for (const char *tipo : {"1", "2", "3"})
        EXPECT_EQ(verificaLinhas(SecaoTransferenciasRecebidasSim(De2010), "SIM_TF807",
                                 {transferencia(ComValoresSim(semDados, {{"TF_TIPO", tipo}}))}),
                  QStringList())
            << tipo;
    EXPECT_EQ(verificaLinhas(SecaoTransferenciasRecebidasSim(De2010), "SIM_TF807",
                             {transferencia(ComValoresSim(semDados, {{"TF_TIPO", "5"}}))}),
              QStringList{tf + "Tipo de Transferencia|Campo fora da faixa de abrangência|5|T1|1"});
    // The celebration finding carries the 807 label in this form, where the form without an
    // argument gives it the 802 one.
    EXPECT_EQ(verificaLinhas(SecaoTransferenciasRecebidasSim(De2010), "SIM_TF807", {transferencia(semDados)}),
              (QStringList{tf + "Data da Celebração|" + Tamanho + "|0|T1|1", tf + "Início de Vigência|" + Tamanho + "|0|T1|1",
                           tf + "Fim de Vigência|" + Tamanho + "|2024123|T1|1",
                           tf + "Valor do Convênio|Campo sem valor significativo|0|T1|1"}));
    // The reference month keyed by the code thrice.
    EXPECT_EQ(verificaLinhas(SecaoTransferenciasRecebidasSim(De2010), "SIM_TF807",
                             {transferencia({{"TF_COD_TRANSFERENCIA", "12"}, {"TF_DATA_REFERENCIA", 20243},
                                             {"TF_FUNCAO", "1"}})}),
              (QStringList{tf + "Data da Referencia|" + Tamanho + "|20243|12 - 12 - 12|1",
                           "Erro|807-Transferencias|807-Transferencias|Função Vinculada|" + Tamanho + "|1|12|1"}));
}

TEST_F(TransferenciasAntigoTeste, TheRubricHasTheWidthOfItsExercisesRevenueClassification)
{
    const QString rubrica = QStringLiteral("Erro|807-Transferencias|807-Transferencias|Rubrica|") + Tamanho + "|";
    struct Caso {
        int exercicio;
        const char *rubrica;
        bool passa;
    };
    // The width changes between 2014 and 2015: the first takes 12 digits and refuses 15, the
    // second does the reverse. Ten digits fail for 2011.
    for (const Caso &c : {Caso{2014, "172810110000", true}, Caso{2014, "172810110000000", false},
                          Caso{2011, "1728101100", false}, Caso{2015, "172810110000000", true},
                          Caso{2015, "172810110000", false}}) {
        // The row takes its competence from ctx, 032014 for 2014, because a row of another
        // competence is not read and would pass without being tested. The account staged for
        // 012024 is still found in these earlier years.
        ctx.Exercicio = c.exercicio;
        ctx.Competencia = QStringLiteral("03%1").arg(c.exercicio);
        EXPECT_EQ(verificaLinhas(SecaoTransferenciasRecebidasSim(De2010), "SIM_TF807",
                                 {transferencia({{"TF_COMPETENCIA", ctx.Competencia}, {"TF_RUBRICA", c.rubrica}})}),
                  c.passa ? QStringList() : QStringList{rubrica + c.rubrica + "|T1|1"})
            << c.exercicio << " " << c.rubrica;
    }
}

TEST_F(TransferenciasAntigoTeste, PerDiems)
{
    // The forms differ in the table label alone: 31 days pass and 32, 0 and -1 fail in both.
    for (const auto &[forma, tabela] : {std::pair{De2010, "805-Diárias"}, std::pair{De2009, "Diárias"}}) {
        const QString dias = QStringLiteral("Erro|") + tabela + "|Diárias|Nº de diárias|Campo com valor Inválido|";
        for (const auto &[numero, falha] : {std::pair{"31", false}, {"32", true}, {"0", true}, {"-1", true}})
            EXPECT_EQ(verificaLinhas(SecaoDiariasSim(forma), "SIM_DA805",
                                     {diaria({{"GOVERNO", 2}, {"DA_NUMERO_DIARIAS", numero}})}),
                      falha ? QStringList{dias + numero + "|P01|1"} : QStringList())
                << numero << tabela;
    }
    // Another exercise's per diem of an unknown unit and an agent of another
    // unit: the look-ups are the 2009 checker's alone.
    const platform::Params outra = {{"DA_EXERCICIO", "202300"}, {"DA_CODIGO_UNIDADE", "03"}};
    EXPECT_EQ(verificaLinhas(SecaoDiariasSim(De2010), "SIM_DA805", {diaria(outra)}), QStringList());
    // One list serves both forms, since the look-up findings carry the same label in each. The
    // staged agent has this CPF but belongs to unit 02, so the search for 01-03-52998224725 misses
    // it.
    const QStringList buscas = {"Erro|805 - Diárias|Unidades Orçamrntári||Unidade não localizada|01-03|P01|1",
                                "Erro|805 - Diárias|951-Agentes Públicos||Servidor não localizado na tabela de "
                                "Agentes Públicos|01-03-52998224725|P01|1"};
    EXPECT_EQ(verificaLinhas(SecaoDiariasSim(De2009), "SIM_DA805", {diaria(outra)}), buscas);
    // In exercise 202400 the 2010 form reports unit 03 as well, so it was the exercise 202300, not
    // the unit, that kept it silent above.
    EXPECT_EQ(verificaLinhas(SecaoDiariasSim(De2010), "SIM_DA805", {diaria({{"DA_CODIGO_UNIDADE", "03"}})}), buscas);
}
