// The commitments (601), their annulments (606) and the origin of their
// resources (608) in the two checkers of the window before 2023: the
// competence's rows of every governo, the labels and rules of each form, the
// 2009 checker's authoriser period and its own tender and contract look-ups.
#include "DocumentosVerificacaoSimFixtureTest.h"

#include "sim/validation/VerificacoesEmpenhoSim.h"

#include <optional>

using testing_support::ComValoresSim;

namespace {

constexpr auto De2010 = FormaVerificadorSim::Antigo2010;
constexpr auto De2009 = FormaVerificadorSim::Antigo2009;

// The context is fixed on March 2021, so rows must carry competence 032021 to be in the checked
// set. Tests that need another year reset Competencia and Exercicio themselves and override the
// competence and date of their rows to match.
class EmpenhoAntigoTeste : public DocumentosTeste {
protected:
    // The budget rows belong to governo 2 and January 2020, while the base commitment is of
    // governo 1 and March 2021. Its empty list of findings therefore also shows that neither
    // difference is reported. The four elements are those the commitment cases use, so a case's
    // findings come from its own rule and not from a classification without a budget row.
    EmpenhoAntigoTeste()
    {
        // No governo is selected. The annulment test puts rows of governo 1 and governo 2 in the
        // same run and expects the second one to be reported as LINHA 2.
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.Competencia = QStringLiteral("032021");
        ctx.Exercicio = 2021;
        for (const char *elemento : {"33903000", "44905100", "33901400", "31900400"})
            insere("SIM_EP2004", {{"EP_COMPETENCIA", "012020"}, {"GOVERNO", 2}, {"EP_CODIGO_ORGAO", "01"},
                                  {"EP_CODIGO_UNIDADE", "02"}, {"EP_CODIGO_FUNCAO", "04"},
                                  {"EP_CODIGO_SUBFUNCAO", "122"}, {"EP_CODIGO_PROGRAMA", "0001"},
                                  {"EP_CODIGO_PA", "2"}, {"EP_NUMERO_PA", "001"}, {"EP_ELEMENTO", elemento},
                                  {"EP_GRUPO_FONTE", "1"}, {"EP_ESPECIFICA_FONTE", "500000000"}});
    }

    // A commitment of the competence that passes every check of the 2010
    // checker; the 2009 checker's passes with the tender process "N".
    static platform::Params empenho(const platform::Params &mudancas = {})
    {
        // Callers name just the columns that differ, and ComValoresSim lays them over this base. A
        // date of 0 with an empty number stands for no tender, contract or works, so none of those
        // look-ups starts unless a case fills them in. Both document numbers have valid check
        // digits, which the cases spoil on purpose.
        return ComValoresSim(
            {{"NE_COMPETENCIA", "032021"}, {"GOVERNO", 1}, {"NE_EMPENHO", "0001"}, {"NE_CODIGO_ORGAO", "01"},
             {"NE_CODIGO_UNIDADE", "02"}, {"NE_CODIGO_FUNCAO", "04"}, {"NE_CODIGO_SUBFUCAO", "122"},
             {"NE_CODIGO_PROGRAMA", "0001"}, {"NE_CODIGO_PA", "2"}, {"NE_NUMERO_PA", "001"},
             {"NE_ELEMENTO", "33903000"}, {"NE_GRUPO_FONTE", "1"}, {"NE_ESPECIFICA_FONTE", "500000000"},
             {"NE_VALOR_EMPENHO", "100.00"}, {"NE_TIPO_PROCESSO_LICITACAO", "P"}, {"NE_DT_OSC", 0},
             {"NE_TIPO_DOC_CREDOR", "1"}, {"NE_NUMERO_DOC_CREDOR", "11222333000181"}, {"NE_UF_CREDOR", "CE"},
             {"NE_MODALIDADE_EMPENHO", "O"}, {"NE_NOME_CREDOR", "Fornecedor"}, {"NE_FONE_CREDOR", "8532221111"},
             {"NE_HISTORICO", "Aquisição de material"}, {"NE_ENDERECO_CREDOR", "Rua das Flores, 10"},
             {"NE_CEP_CREDOR", "60000000"}, {"NE_CIDADE_CREDOR", "Fortaleza"}, {"NE_DATA_EMPENHO", 20210305},
             {"NE_DATA_LICITACAO", 0}, {"NE_NUMERO_LICITACAO", ""}, {"NE_DATA_CONTRATO", 0},
             {"NE_NUMERO_CONTRATO", ""}, {"NE_CPF_GESTOR_CONTRATO", ""}, {"NE_TIPO_OBRA", ""},
             {"NE_DATA_INICIO_OBRA", 0}, {"NE_SEQ_OBRA", ""}, {"NE_CPF_ORDENADOR", "52998224725"}},
            mudancas);
    }
    static platform::Params empenho2009(const platform::Params &mudancas = {})
    {
        // The order of the two layers matters: "N" goes in first and the case's changes last, so a
        // case can still replace it with "F" or "D".
        return ComValoresSim(empenho({{"NE_TIPO_PROCESSO_LICITACAO", "N"}}), mudancas);
    }
    // The commitment's authoriser in SIM_OD109, managing from 1 January.
    void ordenador(int inicio = 20210101, int fim = 0)
    {
        // Clearing the table first leaves exactly one authoriser after a call. Without it, the
        // wide period of an earlier case in a loop would still cover the commitment and hide the
        // finding of a later one. An end date of 0 means that the management is still open.
        sql("DELETE FROM SIM_OD109");
        insere("SIM_OD109", {{"OD_COMPETENCIA", "012021"}, {"OD_CODIGO_ORGAO", "01"}, {"OD_CODIGO_UNIDADE", "02"},
                             {"OD_CPF", "52998224725"}, {"OD_DATA_INICIO_GESTAO", inicio},
                             {"OD_DATA_FIM_GESTAO", fim}});
    }
    QStringList empenhos(FormaVerificadorSim forma, const platform::Params &linha)
    {
        // A single row goes in, which is why the expected findings end in LINHA 1. The loops call
        // this many times and still expect 1, so they count on rows of earlier calls being gone.
        return verificaLinhas(SecaoEmpenhosSim(forma), "SIM_NE601", {linha});
    }
};

// "Erro|601-Notas de Empenho|Notas de Empenho|" and the rest of a finding of
// the commitment 0001 on LINHA 1.
QString notas(const QString &campoErroValor, const char *relacao = "Notas de Empenho")
{
    // For example, notas("CPF|CPF Inválido|5299822472") gives "Erro|601-Notas de Empenho|Notas de
    // Empenho|CPF|CPF Inválido|5299822472|0001|1". A look-up finding passes its own relacao, such
    // as "Licitações", which replaces the second label only.
    return QStringLiteral("Erro|601-Notas de Empenho|") + relacao + "|" + campoErroValor + "|0001|1";
}

}

// Table of single changes to a commitment that passes. The complete list of findings is compared,
// in order, so a case fails on an additional finding as well as on a missing one.
TEST_F(EmpenhoAntigoTeste, CommitmentsOfThe2010Checker)
{
    struct Caso {
        const char *nome;
        platform::Params mudancas;
        QStringList esperados;
    };
    // Tail of the purchase warning, where F is the process type of the row. Element 30 is warned
    // above 17,000.00 and only while NE_DT_OSC is 0: 17000.00 passes, 17000.01 is warned, and
    // 17000.01 dated 20210301 passes. For element 51 the limit is 15,000.00 and the date does not
    // help: 15000.01 is warned even with it.
    const QString processo = "Processo Adm. p/ Aqui. de Bens ou Serviços|Despesa Empenhada sem processo "
                             "Administrativo de Compra  |F|0001|1";
    // Ends with the separator so that the refused value can follow it: nothing for the empty
    // modality, X for the unknown one. O, G and E are accepted.
    const QString modalidade = "Modalidade|Modalidade Fora da Faixa de Abrangência|";
    // A CPF of 10 digits yields the same finding twice. A CNPJ of 13 digits yields only the length
    // finding, while " 11222333000182" is 14 digits once its leading space is ignored, so it
    // reaches the check digits and is printed with the space. No tender, contract or works is
    // stored in this test: a date of 20210101 passes because no look-up is made, and 20210102 is
    // looked up and not found. The contract's value starts with "-" because the manager's CPF is
    // empty.
    const std::vector<Caso> casos = {
        {"valid", {}, {}},
        {"element 30 above 17,000.00 without process",
         {{"NE_TIPO_PROCESSO_LICITACAO", "F"}, {"NE_VALOR_EMPENHO", "17000.01"}},
         {"Aviso|601-Empenhos|Empenhos|" + processo}},
        {"element 30 at 17,000.00", {{"NE_TIPO_PROCESSO_LICITACAO", "F"}, {"NE_VALOR_EMPENHO", "17000.00"}}, {}},
        {"element 30 with a process",
         {{"NE_TIPO_PROCESSO_LICITACAO", "F"}, {"NE_VALOR_EMPENHO", "17000.01"}, {"NE_DT_OSC", 20210301}},
         {}},
        {"element 51 at 15,000.00",
         {{"NE_ELEMENTO", "44905100"}, {"NE_TIPO_PROCESSO_LICITACAO", "F"}, {"NE_VALOR_EMPENHO", "15000.00"}},
         {}},
        {"element 51 above 15,000.00 with a process",
         {{"NE_ELEMENTO", "44905100"}, {"NE_TIPO_PROCESSO_LICITACAO", "F"}, {"NE_VALOR_EMPENHO", "15000.01"},
          {"NE_DT_OSC", 20210301}},
         {"Aviso|601-Empenhos|Empenhos|" + processo}},
        {"element 14 with per diems", {{"NE_ELEMENTO", "33901400"}, {"NE_TIPO_DOC_CREDOR", "7"}}, {}},
        {"element 14 with a CPF",
         {{"NE_ELEMENTO", "33901400"}, {"NE_TIPO_DOC_CREDOR", "2"}, {"NE_NUMERO_DOC_CREDOR", "52998224725"}},
         {"Erro|601-Empenhos|Empenhos|Tipo de Doc. Credor|Tipo de credor para este elemento deve ser 7-Diárias  "
          "|33901400|0001|1"}},
        {"element 30 with per diems", {{"NE_TIPO_DOC_CREDOR", "7"}},
         {"Erro|601-Empenhos|Empenhos|Tipo de Doc. Credor|Elemento não configura gasto com Diária- Doc Credor não "
          "pode ser igual a \"7\"  |33903000|0001|1"}},
        {"CPF of 10 digits", {{"NE_TIPO_DOC_CREDOR", "2"}, {"NE_NUMERO_DOC_CREDOR", "5299822472"}},
         {notas("CPF|CPF Inválido|5299822472"), notas("CPF|CPF Inválido|5299822472")}},
        {"CNPJ of 13 digits", {{"NE_NUMERO_DOC_CREDOR", "1122233300018"}},
         {notas("CNPJ|Tamanho do Campo diferente do especificado pelo manual do SIM|1122233300018")}},
        {"CNPJ check digits", {{"NE_NUMERO_DOC_CREDOR", " 11222333000182"}},
         {notas("CNPJ|CNPJ Inválido| 11222333000182")}},
        {"empty modality", {{"NE_MODALIDADE_EMPENHO", ""}}, {notas(modalidade)}},
        {"modality X", {{"NE_MODALIDADE_EMPENHO", "X"}}, {notas(modalidade + "X")}},
        {"modality G", {{"NE_MODALIDADE_EMPENHO", "G"}}, {}},
        {"modality E", {{"NE_MODALIDADE_EMPENHO", "E"}}, {}},
        {"tender of 1 January",
         {{"NE_TIPO_PROCESSO_LICITACAO", "N"}, {"NE_DATA_LICITACAO", 20210101}, {"NE_NUMERO_LICITACAO", "12"}}, {}},
        {"tender of 2 January",
         {{"NE_TIPO_PROCESSO_LICITACAO", "N"}, {"NE_DATA_LICITACAO", 20210102}, {"NE_NUMERO_LICITACAO", "12"}},
         {notas("Nº Licitação|Licitação não localizada na tabela de Licitações|12", "Licitações")}},
        {"contract of 1 January", {{"NE_DATA_CONTRATO", 20210101}, {"NE_NUMERO_CONTRATO", "C1"}}, {}},
        {"contract of 2 January", {{"NE_DATA_CONTRATO", 20210102}, {"NE_NUMERO_CONTRATO", "C1"}},
         {notas("Nº Contrato|Contrato não localizado na tabela de Contratos|-C1-20210102", "Contratos")}},
        {"works of 1 January", {{"NE_TIPO_OBRA", "O"}, {"NE_DATA_INICIO_OBRA", 20210101}, {"NE_SEQ_OBRA", "0001"}},
         {}},
        {"works of 2 January", {{"NE_TIPO_OBRA", "O"}, {"NE_DATA_INICIO_OBRA", 20210102}, {"NE_SEQ_OBRA", "0001"}},
         {notas("Nº Obra|Obra não localizada na tabela de Licitações|0001", "Obras")}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(empenhos(De2010, empenho(c.mudancas)), c.esperados) << c.nome;
}

// Walks one commitment of 100.00 through four states: 2014 without resources, 2014 with enough of
// them, the 2009 checker without them, and 2015 without them. Only the first is reported.
TEST_F(EmpenhoAntigoTeste, ValueAgainstResourcesBefore2015Only)
{
    // The value shown is that of the commitment, printed with a decimal comma although the row
    // holds "100.00".
    const QString recurso = "Erro|601-Notas de Empenho|Recurso para Empenho|Valor do Recurso|Valor do Empenho "
                            "difere do total dos recursos |100,00|0001|1";
    // Context, row competence and commitment date move together; changing the context alone would
    // leave the row outside the competence being checked.
    ctx.Competencia = QStringLiteral("122014");
    ctx.Exercicio = 2014;
    const platform::Params dezembro = empenho({{"NE_COMPETENCIA", "122014"}, {"NE_DATA_EMPENHO", 20141205}});
    EXPECT_EQ(empenhos(De2010, dezembro), QStringList{recurso});
    // Resources of any competence count; the 2009 checker compares none.
    insere("SIM_OR608", {{"OR_COMPETENCIA", "112014"}, {"OR_EMPENHO", "0001"}, {"OR_VALOR", "60.00"}});
    // The 60.00 of November and the 40.00 of December add up to the 100.00 committed, so the
    // finding disappears. Counting December alone would leave 40.00 and keep it.
    insere("SIM_OR608", {{"OR_COMPETENCIA", "122014"}, {"OR_EMPENHO", "0001"}, {"OR_VALOR", "40.00"}});
    EXPECT_EQ(empenhos(De2010, dezembro), QStringList());
    // Back to the state that the 2010 checker reported, so the empty result below is due to the
    // form and not to the resources.
    sql("DELETE FROM SIM_OR608");
    // The default start of 1 January 2021 would put the commitment of 5 December 2014 outside the
    // management period and add an authoriser finding.
    ordenador(20140101);
    EXPECT_EQ(empenhos(De2009, ComValoresSim(dezembro, {{"NE_TIPO_PROCESSO_LICITACAO", "N"}})), QStringList());
    // SIM_OR608 is still empty here. The year is what changes the outcome, from a difference in
    // 2014 to nothing in 2015.
    ctx.Competencia = QStringLiteral("012015");
    ctx.Exercicio = 2015;
    EXPECT_EQ(empenhos(De2010, empenho({{"NE_COMPETENCIA", "012015"}, {"NE_DATA_EMPENHO", 20150105}})), QStringList());
}

TEST_F(EmpenhoAntigoTeste, CommitmentsOfThe2009Checker)
{
    // The two dates differ on purpose. A commitment with tender date 20210102 matches the opening
    // date and not the process date, which tells the two forms' look-ups apart.
    insere("SIM_LI501", {{"LI_NUMERO", "12"}, {"LI_DATA_ABERTURA", 20210102}, {"LI_DATA_PROCESSO", 20201230}});
    // The contract is stored under a manager whom the commitments do not name, since their
    // NE_CPF_GESTOR_CONTRATO is empty. The 2009 checker still finds it, and the 2010 checker
    // reports it as missing.
    insere("SIM_CO511", {{"CO_CPF_GESTOR", "11144477735"}, {"CO_NUM_CONTRATO", "C1"}, {"CO_DATA_CONTRATO", 20210102}});
    // Leaving de2010 out skips the second run altogether. That is different from an empty list,
    // which would demand that the 2010 checker report nothing.
    struct Caso {
        const char *nome;
        platform::Params mudancas;
        int inicio, fim;   // of the authoriser's management
        QStringList esperados;
        std::optional<QStringList> de2010{};   // the same row in the 2010 checker, where it tells them apart
    };
    // Same shape as notas, but the label of the 2009 checker has no "601-" in front.
    const auto n = [](const QString &resto, const char *relacao = "Notas de Empenho") {
        return QStringLiteral("Erro|Notas de Empenho|") + relacao + "|" + resto + "|0001|1";
    };
    // The base commitment is dated 20210305. A management starting on 20210310 begins too late and
    // one ending on 20210301 ends too early, with one finding for either. With both dates wrong
    // the finding comes twice, because start and end are tested separately.
    const QString fora = "Ordenador|Ordenador não encontrado na tabelas de ordenadores ou data do empenho fora do "
                         "Período de gestão|52998224725";
    // Built with notas and not with the lambda, as it is only expected from the 2010 checker.
    const QString licitacao = notas("Nº Licitação|Licitação não localizada na tabela de Licitações|12", "Licitações");
    // Process F is out of range for the 2009 checker, which then gives no purchase warning,
    // whereas the 2010 checker accepts F and warns at 17000.01. Creditor type 7 is likewise
    // reported as out of range instead of being compared with the element. The contract dated
    // 20201215 is reported for its empty number but not as missing from the contracts table.
    const std::vector<Caso> casos = {
        {"valid", {}, 20210101, 0, {}},
        // Element 04 is a personnel element for the 2010 checker alone.
        {"personnel element 04 with type 6", {{"NE_ELEMENTO", "31900400"}, {"NE_TIPO_DOC_CREDOR", "6"}}, 20210101, 0,
         {"Erro|Empenhos|Empenhos|Tipo de Doc. Credor|Elemento não configura gasto com pessoal - Doc Credor não pode "
          "ser igual a \"6\"  |31900400|0001|1"}},
        {"process F above 17,000.00", {{"NE_TIPO_PROCESSO_LICITACAO", "F"}, {"NE_VALOR_EMPENHO", "17000.01"}},
         20210101, 0, {n("Tipo Processo Licitatório|Tipo Processo Licitatório Fora da Faixa de Abrangência|F")},
         QStringList{"Aviso|601-Empenhos|Empenhos|Processo Adm. p/ Aqui. de Bens ou Serviços|Despesa Empenhada sem "
                     "processo Administrativo de Compra  |F|0001|1"}},
        {"per diems creditor", {{"NE_TIPO_DOC_CREDOR", "7"}}, 20210101, 0,
         {n("Tipo Documento Credor|Tipo Documento Credor Fora da Faixa de Abrangência|7")}},
        // The tender is looked up by its opening date, for a process "N" alone.
        {"tender opened on 2 January", {{"NE_DATA_LICITACAO", 20210102}, {"NE_NUMERO_LICITACAO", "12"}}, 20210101, 0,
         {}, QStringList{licitacao}},
        {"waiver with a tender of 2 January",
         {{"NE_TIPO_PROCESSO_LICITACAO", "D"}, {"NE_DATA_LICITACAO", 20210102}, {"NE_NUMERO_LICITACAO", ""}},
         20210101, 0, {}},
        // The contract by number and date alone; one of an earlier year is checked but not looked up.
        {"contract of another manager",
         {{"NE_DATA_LICITACAO", 20210102}, {"NE_NUMERO_LICITACAO", "12"}, {"NE_DATA_CONTRATO", 20210102},
          {"NE_NUMERO_CONTRATO", "C1"}},
         20210101, 0, {},
         QStringList{licitacao,
                     notas("Nº Contrato|Contrato não localizado na tabela de Contratos|-C1-20210102", "Contratos")}},
        {"contract of the year before without number", {{"NE_DATA_CONTRATO", 20201215}}, 20210101, 0,
         {n("Nº do Contrato|Tamanho do Campo diferente do tamanho Especificado no amnual do SIM|")}},
        {"authoriser from 10 March", {}, 20210310, 0, {n(fora, "Ordenadores")}},
        {"authoriser until 1 March", {}, 20210101, 20210301, {n(fora, "Ordenadores")}},
        {"authoriser from 10 March until 1 March", {}, 20210310, 20210301,
         {n(fora, "Ordenadores"), n(fora, "Ordenadores")}},
        {"authoriser of another unit", {{"NE_CODIGO_UNIDADE", "03"}}, 20210101, 0, {n(fora, "Ordenadores")}},
    };
    for (const Caso &c : casos) {
        // The authoriser has to be replaced before the run, as the period under test belongs to
        // the case and not to the commitment.
        ordenador(c.inicio, c.fim);
        EXPECT_EQ(empenhos(De2009, empenho2009(c.mudancas)), c.esperados) << c.nome;
        if (c.de2010) {
            // The 2010 checker receives the very same row, process "N" included, so a different
            // result can only come from the form.
            EXPECT_EQ(empenhos(De2010, empenho2009(c.mudancas)), *c.de2010) << c.nome << " (2010)";
        }
    }
    // After the loop the last entry is the number of the commitment checked last.
    EXPECT_EQ(edit6.back(), QStringLiteral("0001"));
}

TEST_F(EmpenhoAntigoTeste, AnnulmentsOfAnEarlierCommitmentPass)
{
    // The commitment is of January and the annulments are of March, so it must be found by number
    // and date across competences. Number 0008 is never stored, which makes the second annulment
    // fail its look-up.
    insere("SIM_NE601", {{"NE_COMPETENCIA", "012021"}, {"NE_EMPENHO", "0007"}, {"NE_DATA_EMPENHO", 20210110}});
    const platform::Params anulacao = {{"AE_COMPETENCIA", "032021"}, {"AE_EMPENHO", "0007"},
                                       {"AE_DATA_EMPENHO", 20210110}, {"AE_DATA_REFERENCIA", "032021"},
                                       {"AE_DATA_ANULACAO", 20210310}, {"AE_MODALIDADE", "T"},
                                       {"AE_VALOR_NOTA_ANULADO", "10.00"}, {"AE_HISTORICO", "Anulação parcial"}};
    // Both forms read the same two rows and differ only in the first label, which in the 2010 form
    // stops at its twentieth character, "606-Anulação de Empe". The finding on the row's own
    // modality comes before the one of the look-up.
    for (const FormaVerificadorSim forma : {De2010, De2009}) {
        EXPECT_EQ(verificaLinhas(SecaoAnulacoesEmpenhosSim(forma), "SIM_AE606",
                                 {ComValoresSim(anulacao, {{"GOVERNO", 1}}),
                                  ComValoresSim(anulacao, {{"GOVERNO", 2}, {"AE_EMPENHO", "0008"},
                                                           {"AE_MODALIDADE", "X"}})}),
                  (QStringList{"Erro|" + QString(forma == De2010 ? "606-Anulação de Empe" : "Anulação de Empenhos")
                                   + "|Anulação de Empenhos|Modalidade da Anulação|Campo fora da faixa de "
                                     "abrangência|X|0008|2",
                               "Erro|" + QString(forma == De2010 ? "606-Anulação de Empe" : "Anulação de Empenhos")
                                   + "|Empenhos||Empenho Anulado não localizado na tabela de Empenhos|0008|0008|2"}));
    }
}

TEST_F(EmpenhoAntigoTeste, ResourceSequencesAndTheirLookUpsByForm)
{
    // Moves the context to March 2016; the origins and the stored commitment, transfer and
    // agreement below all carry 2016 dates or none.
    ctx.Competencia = QStringLiteral("032016");
    ctx.Exercicio = 2016;
    insere("SIM_NE601", {{"NE_COMPETENCIA", "012016"}, {"NE_EMPENHO", "0001"}, {"NE_DATA_EMPENHO", 20160110}});
    // T1 is the only transfer and C1 of 20160105 the only agreement, so T2 and C9 in the cases are
    // the codes that cannot be found.
    insere("SIM_TF807", {{"TF_COD_TRANSFERENCIA", "T1"}});
    insere("SIM_CF802", {{"CF_SEQ_CONVENIO", "C1"}, {"CF_DATA_CELEBRACAO", 20160105}});
    const platform::Params origem = {{"OR_COMPETENCIA", "032016"}, {"OR_EMPENHO", "0001"},
                                     {"OR_DATA_EMPENHO", 20160110}, {"OR_TIPO", "I"}, {"OR_SEQ_CONVENIO", ""},
                                     {"OR_DATA_CONVENIO", 0}, {"OR_SEQ", 1}, {"OR_COD_TRANSFERENCIA", ""}};
    struct Caso {
        platform::Params mudancas;
        QStringList de2010;   // CAMPO|ERRO|OCORRENCIA1 after the TABELA and RELACAO
        QStringList de2009;
    };
    // Shared by the two forms, with the refused number added at the end. 0 and 100 are reported,
    // while 1, 99 and -3 pass.
    const QString seq = "|Origem de Recurso|Sequencial|Sequencial da convênio Inválido|";
    // The paired cases cross a code that exists with one that does not. Type A with T1 and C9
    // passes in the 2010 checker and fails in the 2009 one, whose finding shows OR_SEQ, here 1;
    // type B with T2 and C1 does the reverse. In the last type E case the date 2016010 has seven
    // digits: the 2009 checker reports the date and makes no agreement finding, although C9 does
    // not exist either.
    const std::vector<Caso> casos = {
        {{}, {}, {}},
        {{{"OR_SEQ", 0}}, {seq + "0"}, {seq + "0"}},
        {{{"OR_SEQ", 100}}, {seq + "100"}, {seq + "100"}},
        {{{"OR_SEQ", 99}}, {}, {}},
        {{{"OR_SEQ", -3}}, {}, {}},
        // An agreement resource: the transfer in the 2010 checker, the agreement in the 2009 one.
        {{{"OR_TIPO", "A"}, {"OR_COD_TRANSFERENCIA", "T1"}, {"OR_SEQ_CONVENIO", "C9"}, {"OR_DATA_CONVENIO", 20160105}},
         {},
         {"|Convênios|Tipo de Recurso|Convênio não localiado na tabela de Convênios|1"}},
        {{{"OR_TIPO", "B"}, {"OR_COD_TRANSFERENCIA", "T2"}, {"OR_SEQ_CONVENIO", "C1"}, {"OR_DATA_CONVENIO", 20160105}},
         {"|Tranferencias|Tipo de Recurso|Tranferencia não localiada na tabela de Tranferencia|T2"},
         {}},
        {{{"OR_TIPO", "E"}, {"OR_COD_TRANSFERENCIA", "T1"}, {"OR_SEQ_CONVENIO", "C9"}, {"OR_DATA_CONVENIO", 2016010}},
         {},
         {"|Origem de Recurso|Data do Convênio|Data Inválida|2016010"}},
        {{{"OR_EMPENHO", "0002"}}, {"|Empenhos||Origem de Recurso não localizado na tabela de Empenhos|0002"},
         {"|Empenhos||Origem de Recurso não localizado na tabela de Empenhos|0002"}},
    };
    for (const Caso &c : casos) {
        const platform::Params linha = ComValoresSim(origem, c.mudancas);
        QStringList de2010, de2009;
        // The key is read from the merged row, so the case that changes OR_EMPENHO to 0002 gets
        // 0002 in its expected findings without repeating it.
        const QString chave = [&] {
            for (const auto &[coluna, valor] : linha)
                if (coluna == QLatin1String("OR_EMPENHO"))
                    return valor.toString();
            return QString();
        }();
        for (const QString &e : c.de2010)
            de2010 << "Erro|608-Origem de Recurs" + e + "|" + chave + "|1";
        // The 2009 checker uses the label "Trigem de Recurso" for a commitment that is not found
        // and "Origem de Recurso" for its other findings. The empty field in "Empenhos||" occurs
        // only in the former and selects the label.
        for (const QString &e : c.de2009)
            de2009 << QString("Erro|") + (e.contains("Empenhos||") ? "Trigem de Recurso" : "Origem de Recurso") + e
                          + "|" + chave + "|1";
        EXPECT_EQ(verificaLinhas(SecaoOrigemRecursosSim(De2010), "SIM_OR608", {linha}), de2010);
        EXPECT_EQ(verificaLinhas(SecaoOrigemRecursosSim(De2009), "SIM_OR608", {linha}), de2009);
    }
}
