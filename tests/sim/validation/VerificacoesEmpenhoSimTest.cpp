/*
 * Runs the sections for commitments, annulments and resource origins in the form used when no form
 * is passed, and compares their findings as text. The tests start from a row that passes, change a
 * few columns and expect the complete list of findings in order, with the row's position as the
 * last field. Annulments and origins refer to a commitment, so their tests store one in SIM_NE601
 * first; otherwise the missing commitment would be a finding too. The test of the 2015 boundary
 * instead takes its sections from OrdemVerificacaoSiafic and runs them through a VerificadorSim,
 * because there the choice of section by year is what matters.
 */
#include "DocumentosVerificacaoSimFixtureTest.h"

#include "sim/validation/OrdemVerificacaoSim.h"
#include "sim/validation/VerificacoesEmpenhoSim.h"

using testing_support::ComValoresSim;

namespace {

// Includes the severity, as the findings built on it are all errors.
const QString Ne = QStringLiteral("Erro|601-Notas de Empenho|Notas de Empenho|");
// Leaves the severity out, because under these labels the tests expect both "Aviso|" and "Erro|"
// and put it in front themselves.
const QString NeAntes = QStringLiteral("601-Empenhos|Empenhos|");

// The context is not set here. The base rows carry competence 032024 and depend on DocumentosTeste
// being set to the same one.
class EmpenhoTeste : public DocumentosTeste {
protected:
    EmpenhoTeste()
    {
        // These rows are the budget that a commitment's classification must match. A case with
        // another element would need a row here, or it would get an additional "204-Orçamento"
        // finding. 31901100 is the personnel element of the creditor cases.
        for (const char *elemento : {"33903000", "44905100", "33901400", "31901100"})
            insere("SIM_EP2004", {{"EP_COMPETENCIA", "012024"}, {"GOVERNO", 2}, {"EP_CODIGO_ORGAO", "01"},
                                  {"EP_CODIGO_UNIDADE", "02"}, {"EP_CODIGO_FUNCAO", "04"},
                                  {"EP_CODIGO_SUBFUNCAO", "122"}, {"EP_CODIGO_PROGRAMA", "0001"},
                                  {"EP_CODIGO_PA", "2"}, {"EP_NUMERO_PA", "001"}, {"EP_ELEMENTO", elemento},
                                  {"EP_GRUPO_FONTE", "1"}, {"EP_ESPECIFICA_FONTE", "500000000"}});
    }

    static platform::Params empenho(const platform::Params &mudancas = {})
    {
        // The classification columns repeat the budget rows of the constructor, and the zero dates
        // keep tender, contract and works out of the checks. A change to either would add findings
        // to tests that are about something else.
        return ComValoresSim(
            {{"NE_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"NE_EMPENHO", "0001"}, {"NE_CODIGO_ORGAO", "01"},
             {"NE_CODIGO_UNIDADE", "02"}, {"NE_CODIGO_FUNCAO", "04"}, {"NE_CODIGO_SUBFUCAO", "122"},
             {"NE_CODIGO_PROGRAMA", "0001"}, {"NE_CODIGO_PA", "2"}, {"NE_NUMERO_PA", "001"},
             {"NE_ELEMENTO", "33903000"}, {"NE_GRUPO_FONTE", "1"}, {"NE_ESPECIFICA_FONTE", "500000000"},
             {"NE_VALOR_EMPENHO", "100.00"}, {"NE_TIPO_PROCESSO_LICITACAO", "P"}, {"NE_DT_OSC", 0},
             {"NE_TIPO_DOC_CREDOR", "1"}, {"NE_NUMERO_DOC_CREDOR", "11222333000181"}, {"NE_UF_CREDOR", "CE"},
             {"NE_MODALIDADE_EMPENHO", "O"}, {"NE_NOME_CREDOR", "Fornecedor"}, {"NE_FONE_CREDOR", "8532221111"},
             {"NE_HISTORICO", "Aquisição de material"}, {"NE_ENDERECO_CREDOR", "Rua das Flores, 10"},
             {"NE_CEP_CREDOR", "60000000"}, {"NE_CIDADE_CREDOR", "Fortaleza"}, {"NE_DATA_EMPENHO", 20240305},
             {"NE_DATA_LICITACAO", 0}, {"NE_NUMERO_LICITACAO", ""}, {"NE_DATA_CONTRATO", 0},
             {"NE_NUMERO_CONTRATO", ""}, {"NE_CPF_GESTOR_CONTRATO", ""}, {"NE_TIPO_OBRA", ""},
             {"NE_DATA_INICIO_OBRA", 0}, {"NE_SEQ_OBRA", ""}, {"NE_CPF_ORDENADOR", "52998224725"}},
            mudancas);
    }
    static platform::Params origem(const platform::Params &mudancas = {})
    {
        // Points at the base commitment by number 0001 and date 20240305. The two must stay equal
        // to those in empenho, or the origin is reported as having no commitment.
        return ComValoresSim({{"OR_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"OR_EMPENHO", "0001"},
                              {"OR_DATA_EMPENHO", 20240305}, {"OR_TIPO", "I"}, {"OR_SEQ_CONVENIO", ""},
                              {"OR_DATA_CONVENIO", 0}, {"OR_SEQ", 1}, {"OR_COD_TRANSFERENCIA", ""},
                              {"OR_VALOR", "100.00"}},
                             mudancas);
    }
    QStringList empenhos(const std::vector<platform::Params> &linhas)
    {
        // The order of linhas decides the last field of the findings: in a run of two commitments,
        // one on the second is expected to end in "|0002|2".
        return verificaLinhas(SecaoEmpenhosSim(), "SIM_NE601", linhas);
    }
};

}

TEST_F(EmpenhoTeste, ValidCommitmentPassesEveryCheck)
{
    EXPECT_EQ(empenhos({empenho()}), QStringList());
    // Read after a single row, so 36 is the count for one commitment without tender, contract or
    // works. It also catches a check that stops running without changing the findings, and has to
    // be updated when a counted check is added.
    EXPECT_EQ(ctx.ItensVerificadosSim, 36);
    EXPECT_EQ(edit6, QStringList{"0001"});
    // A classification of another governo's budget is accepted; another source is not.
    EXPECT_EQ(empenhos({empenho({{"NE_ESPECIFICA_FONTE", "500000001"}})}),
              QStringList{"Erro|601-Empenhos|204-Orçamento|Classificação|Classificação não localizada no "
                          "orçamento|01-02-2001-33903000-1-500000001|0001|1"});
}

TEST_F(EmpenhoTeste, PurchaseThresholdsAreStrict)
{
    struct Caso {
        const char *elemento, *valor;
        int osc;
        bool aviso;
    };
    // The limits themselves pass and one cent more is warned. An NE_DT_OSC of 5 clears element 30
    // although it is no real date, so here it only matters that it is not 0; element 51 is warned
    // at 15000.01 with or without it.
    for (const Caso &c : {Caso{"33903000", "17000.00", 0, false}, {"33903000", "17000.01", 0, true},
                          {"33903000", "17000.01", 5, false}, {"44905100", "15000.00", 0, false},
                          {"44905100", "15000.01", 0, true}, {"44905100", "15000.01", 5, true}}) {
        // Stays empty for the cases that must pass, so these also fail on any unrelated finding.
        QStringList esperados;
        if (c.aviso)
            esperados << "Aviso|" + NeAntes
                             + "Processo Adm. p/ Aqui. de Bens ou Serviços|Despesa Empenhada sem processo "
                               "Administrativo de Compra  |F|0001|1";
        EXPECT_EQ(empenhos({empenho({{"NE_ELEMENTO", c.elemento}, {"NE_VALOR_EMPENHO", c.valor},
                                     {"NE_TIPO_PROCESSO_LICITACAO", "F"}, {"NE_DT_OSC", c.osc}})}),
                  esperados)
            << c.elemento << c.valor << c.osc;
    }
}

// The second commitment is a waiver whose tender is dated 1 January. That date is not looked up,
// which leaves the missing contract as the only finding.
TEST_F(EmpenhoTeste, EmptyProcessTypeGivesOnlyTheRangeFinding)
{
    // 20000.00 is above the limit for element 30 and no tender of 20240102 is stored. Both would
    // be reported for types F and N; with an empty type neither rule applies, and only the range
    // check speaks.
    EXPECT_EQ(empenhos({empenho({{"NE_TIPO_PROCESSO_LICITACAO", ""}, {"NE_VALOR_EMPENHO", "20000.00"},
                                 {"NE_DATA_LICITACAO", 20240102}})}),
              QStringList{Ne + "Tipo Processo Licitatório|Tipo Processo Licitatório Fora da Faixa de Abrangência||0001|1"});
    // A waiver without a contract is warned from 2011 on.
    EXPECT_EQ(empenhos({empenho({{"NE_TIPO_PROCESSO_LICITACAO", "D"}, {"NE_DATA_LICITACAO", 20240101},
                                 {"NE_NUMERO_LICITACAO", "L1"}})}),
              QStringList{"Aviso|601-Notas de Empenho|Contratos|Contrato|Para este tipo de licitação é obrigatório o "
                          "Contrato|D|0001|1"});
}

TEST_F(EmpenhoTeste, CreditorTypeByElement)
{
    // The field name shared by the expected findings; the severity and NeAntes go before it.
    const QString tipo = QStringLiteral("Tipo de Doc. Credor|");
    struct Caso {
        const char *elemento, *tipo, *documento;
        QStringList esperados;
    };
    // Element 33901400 demands type 7 and 31901100 demands type 6. The other way round, type 7 on
    // element 33903000 is an error but type 6 on it only a warning. The number "123" goes with
    // types 6 and 7 and is never reported, so it is not validated as a CPF or a CNPJ for them.
    const std::vector<Caso> casos = {
        {"33903000", "7", "123", {"Erro|" + NeAntes + tipo + "Elemento não configura gasto com Diária- Doc Credor não pode ser igual a \"7\"  |33903000|0001|1"}},
        {"33901400", "1", "11222333000181",
         {"Erro|" + NeAntes + tipo + "Tipo de credor para este elemento deve ser 7-Diárias  |33901400|0001|1"}},
        {"33901400", "7", "123", {}},
        {"33903000", "6", "123",
         {"Aviso|" + NeAntes + tipo
          + "Elemento não configura gasto com pessoal- Doc Credor não pode ser igual a \"6\"  |33903000|0001|1"}},
        {"31901100", "1", "11222333000181",
         {"Erro|" + NeAntes + tipo
          + "Tipo de credor para este elemento deve ser 6-Folhas de pagamento|31901100|0001|1"}},
        {"31901100", "6", "123", {}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(empenhos({empenho({{"NE_ELEMENTO", c.elemento}, {"NE_TIPO_DOC_CREDOR", c.tipo},
                                     {"NE_NUMERO_DOC_CREDOR", c.documento}})}),
                  c.esperados)
            << c.elemento << c.tipo;
}

TEST_F(EmpenhoTeste, CreditorDocuments)
{
    // Ten digits give the same finding twice, so the expected list holds two copies and a single
    // one would fail.
    const QString cpf = Ne + "CPF|CPF Inválido|1234567890|0001|1";
    EXPECT_EQ(empenhos({empenho({{"NE_TIPO_DOC_CREDOR", "2"}, {"NE_NUMERO_DOC_CREDOR", "1234567890"}})}),
              (QStringList{cpf, cpf}));
    // The leading space makes twelve characters of a valid CPF, and it still passes: the space is
    // ignored before the number is measured.
    EXPECT_EQ(empenhos({empenho({{"NE_TIPO_DOC_CREDOR", "2"}, {"NE_NUMERO_DOC_CREDOR", " 52998224725"}})}),
              QStringList());
    // A CNPJ is validated only with its 14 characters.
    EXPECT_EQ(empenhos({empenho({{"NE_NUMERO_DOC_CREDOR", "1122233300018"}})}),
              QStringList{Ne + "CNPJ|Tamanho do Campo diferente do especificado pelo manual do SIM|1|0001|1"});
    // Fourteen digits with a wrong last one, 2 in place of 1. The value in both CNPJ findings is
    // the creditor's document type, 1, whereas the Antigo2010 form prints the number itself.
    EXPECT_EQ(empenhos({empenho({{"NE_NUMERO_DOC_CREDOR", "11222333000182"}})}),
              QStringList{Ne + "CNPJ|CNPJ Inválido|1|0001|1"});
}

// The same commitment is run three times: dated 1 January, dated a day later with nothing stored,
// and again once the records exist. The final run adds malformed works, where the failed look-up
// is listed before the findings on the type and the number.
TEST_F(EmpenhoTeste, TenderContractAndWorksLookedUpOnlyAfterTheFirstOfJanuary)
{
    // None of these records is stored yet, so passing proves that the look-ups were not made.
    const platform::Params primeiro = {{"NE_TIPO_PROCESSO_LICITACAO", "N"}, {"NE_DATA_LICITACAO", 20240101},
                                       {"NE_NUMERO_LICITACAO", "L1"}, {"NE_DATA_CONTRATO", 20240101},
                                       {"NE_NUMERO_CONTRATO", "C1"}, {"NE_CPF_GESTOR_CONTRATO", "52998224725"},
                                       {"NE_TIPO_OBRA", "O"}, {"NE_DATA_INICIO_OBRA", 20240101},
                                       {"NE_SEQ_OBRA", "0001"}};
    EXPECT_EQ(empenhos({empenho(primeiro)}), QStringList());
    // Only the three dates move on by one day; numbers, types and the manager's CPF stay, so the
    // new findings come from the dates.
    const platform::Params segundo =
        ComValoresSim(primeiro, {{"NE_DATA_LICITACAO", 20240102}, {"NE_DATA_CONTRATO", 20240102},
                                 {"NE_DATA_INICIO_OBRA", 20240102}});
    // The order is tender, contract, works. The contract is identified by manager, number and date
    // joined with hyphens.
    EXPECT_EQ(empenhos({empenho(segundo)}),
              (QStringList{"Erro|601-Notas de Empenho|Licitações|Nº Licitação|Licitação não localizada na tabela de "
                           "Licitações|L1|0001|1",
                           "Erro|601-Notas de Empenho|Contratos|Nº Contrato|Contrato não localizado na tabela de "
                           "Contratos|52998224725-C1-20240102|0001|1",
                           "Erro|601-Notas de Empenho|Obras|Nº Obra|Obra não localizada na tabela de Obras|0001|0001|1"}));
    // The stored records are of January and February while the commitment is of March, so the
    // look-ups must not be limited to its competence.
    insere("SIM_LI501", {{"LI_COMPETENCIA", "012024"}, {"LI_NUMERO", "L1"}, {"LI_DATA_PROCESSO", 20240102}});
    insere("SIM_CO511", {{"CO_COMPETENCIA", "022024"}, {"CO_CPF_GESTOR", "52998224725"}, {"CO_NUM_CONTRATO", "C1"},
                         {"CO_DATA_CONTRATO", 20240102}});
    insere("SIM_OS901", {{"OS_COMPETENCIA", "022024"}, {"OS_NUMERO", "0001"}, {"OS_DATA_INICIO", 20240102},
                         {"OS_TIPO", "O"}});
    // Same commitment as in the failing run; only the stored records have changed.
    EXPECT_EQ(empenhos({empenho(segundo)}), QStringList());
    // Works of an unknown type, a short number and a works type without its date.
    EXPECT_EQ(empenhos({empenho(ComValoresSim(segundo, {{"NE_TIPO_OBRA", "X"}, {"NE_SEQ_OBRA", "001"}})),
                        empenho({{"NE_EMPENHO", "0002"}, {"NE_TIPO_OBRA", "S"}})}),
              (QStringList{"Erro|601-Notas de Empenho|Obras|Nº Obra|Obra não localizada na tabela de Obras|001|0001|1",
                           Ne + "Tipo Obras|Tipo de Obra ou Serviço de engenharia fora da faia de abrangência|X|0001|1",
                           Ne + "Nº da Obra|Nº da Obra Inválida|001|0001|1",
                           Ne + "Tipo Obras|Tipo de Obra ou Serviço de engenharia Informado sem informação dos dados "
                                "da Obra|S|0002|2"}));
}

TEST_F(EmpenhoTeste, ResourcesBefore2015AndTheirSectionFrom2015)
{
    // The two sections are picked by name and keep the order in which OrdemVerificacaoSiafic lists
    // them.
    std::vector<SecaoOrdemVerificacaoSim> secoes;
    for (const SecaoOrdemVerificacaoSim &s : OrdemVerificacaoSiafic())
        if (s.nome == QStringLiteral("601 NE") || s.nome == QStringLiteral("608 OR"))
            secoes.push_back(s);
    // Stops the test here if a name no longer matches; going on with fewer sections would give
    // misleading results below.
    ASSERT_EQ(secoes.size(), 2u);
    // Expected for 2014. The resources of commitment 0001 stay below 100.00 whether the 60.00 is
    // taken alone or with the 39.99 of another competence, 99.99 in all.
    const QString diferenca =
        "Erro|601-Notas de Empenho|Recurso para Empenho|Valor do Recurso|Valor do Empenho difere do total dos "
        "recursos |100,00|0001|1";
    const QString semEmpenho = "Erro|608-Origem de Recurs|Empenhos||Origem de Recurso não localizado na tabela de "
                               "Empenhos|0002|0002|2";
    // The same data runs in both years and yields a single finding in either one. In 2014 the
    // difference is reported and the origin without a commitment is not; in 2015 it is the
    // reverse, with one step more.
    for (const auto &[ano, esperado, passos] :
         {std::tuple{2014, diferenca, 2}, {2015, semEmpenho, 3}}) {
        // For 2014 this gives "012014", the January of the year under test.
        const QString competencia = QStringLiteral("01%1").arg(ano);
        ctx.Competencia = competencia;
        ctx.Exercicio = ano;
        // The rows and findings of 2014 must go before 2015 is run; achados() would otherwise
        // still hold the first year's finding.
        sql("DELETE FROM SIM_NE601");
        sql("DELETE FROM SIM_OR608");
        esvaziaAchados();
        // The constructor's budget is of January 2024, so the year under test gets a row of its
        // own.
        insere("SIM_EP2004", {{"EP_COMPETENCIA", competencia}, {"EP_CODIGO_ORGAO", "01"}, {"EP_CODIGO_UNIDADE", "02"},
                              {"EP_CODIGO_FUNCAO", "04"}, {"EP_CODIGO_SUBFUNCAO", "122"},
                              {"EP_CODIGO_PROGRAMA", "0001"}, {"EP_CODIGO_PA", "2"}, {"EP_NUMERO_PA", "001"},
                              {"EP_ELEMENTO", "33903000"}, {"EP_GRUPO_FONTE", "1"},
                              {"EP_ESPECIFICA_FONTE", "500000000"}});
        // The date is put together as a number: 2014 * 10000 + 305 is 20140305.
        insere("SIM_NE601", empenho({{"NE_COMPETENCIA", competencia}, {"NE_DATA_EMPENHO", ano * 10000 + 305}}));
        // A commitment of 0 without resources: an empty sum reads 0.
        insere("SIM_NE601", empenho({{"NE_COMPETENCIA", competencia}, {"NE_EMPENHO", "0003"}, {"NE_VALOR_EMPENHO", "0"},
                                     {"NE_DATA_EMPENHO", ano * 10000 + 305}}));
        insere("SIM_OR608", origem({{"OR_COMPETENCIA", competencia}, {"OR_VALOR", "60.00"},
                                    {"OR_DATA_EMPENHO", ano * 10000 + 305}}));
        insere("SIM_OR608", origem({{"OR_COMPETENCIA", "022014"}, {"OR_VALOR", "39.99"}}));
        // No commitment 0002 is stored. Its value of 0 keeps this row from being about amounts.
        insere("SIM_OR608", origem({{"OR_COMPETENCIA", competencia}, {"OR_EMPENHO", "0002"}, {"OR_VALOR", "0"},
                                    {"OR_DATA_EMPENHO", ano * 10000 + 305}}));
        // Emptied right before the run, so that the title looked for below can only come from this
        // year.
        titulos.clear();
        // A new verifier for each year, so that its steps are not added to those of the year
        // before.
        VerificadorSim v(ctx, db());
        v.executa(secoes);
        EXPECT_EQ(achados(), QStringList{esperado}) << ano;
        EXPECT_EQ(v.passos(), passos) << ano;
        // The title "Recurso para Empenhos" must appear in 2015 and be absent in 2014, which
        // confirms on which side of the boundary the origins are checked.
        EXPECT_EQ(titulos.contains(QStringLiteral("Recurso para Empenhos")), ano == 2015) << ano;
    }
}

TEST_F(EmpenhoTeste, Annulments)
{
    // Stored under February and governo 2, while the annulments are of March and governo 1. The
    // first annulment still finds it, by number and date.
    insere("SIM_NE601", empenho({{"NE_COMPETENCIA", "022024"}, {"GOVERNO", 2}}));
    const platform::Params anulacao = {{"AE_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"AE_EMPENHO", "0001"},
                                       {"AE_DATA_EMPENHO", 20240305}, {"AE_DATA_REFERENCIA", "202403"},
                                       {"AE_DATA_ANULACAO", 20240310}, {"AE_MODALIDADE", "T"},
                                       {"AE_VALOR_NOTA_ANULADO", "5.00"}, {"AE_HISTORICO", "Anulação"}};
    const QString ae = QStringLiteral("Erro|606-Anulação de Empe|Anulação de Empenhos|");
    EXPECT_EQ(verificaLinhas(SecaoAnulacoesEmpenhosSim(), "SIM_AE606",
                             {anulacao, ComValoresSim(anulacao, {{"AE_DATA_EMPENHO", 20240306},
                                                                 {"AE_MODALIDADE", ""}, {"AE_VALOR_NOTA_ANULADO", "0"},
                                                                 {"AE_HISTORICO", "\"x\""},
                                                                 {"AE_DATA_REFERENCIA", "2024"}})}),
              (QStringList{
                  ae + "Data de Referência|Tamanho do Campo Diferente do Especificao Pelo Manual do SIM|2024|0001|2",
                  ae + "Modalidade da Anulação|Campo fora da faixa de abrangência||0001|2",
                  ae + "Valor Anulado|Campo sem valor significativo|0|0001|2",
                  ae + "Histórico|Aspas dentro de um campo caractere|\"x\"|0001|2",
                  "Erro|606-Anulação de Empe|Empenhos||Empenho Anulado não localizado na tabela de Empenhos|0001|0001|2",
              }));
    // Counted over both annulments, the valid one and the faulty one.
    EXPECT_EQ(ctx.ItensVerificadosSim, 14);
}

TEST_F(EmpenhoTeste, ResourceOrigins)
{
    // Serves the whole test, including the part for 2010, which is why the origins there keep its
    // date.
    insere("SIM_NE601", empenho());
    insere("SIM_TF807", {{"TF_COMPETENCIA", "012024"}, {"TF_COD_TRANSFERENCIA", "T1"}});
    insere("SIM_CF802", {{"CF_COMPETENCIA", "012010"}, {"CF_SEQ_CONVENIO", "C1"}, {"CF_DATA_CELEBRACAO", 20100105}});
    const QString seq = QStringLiteral("Erro|608-Origem de Recurs|Origem de Recurso|Sequencial|Sequencial da convênio "
                                       "Inválido|");
    // Tests both sides of the two limits: 0 and 100 are refused, 1 and 99 accepted.
    for (const auto &[sequencial, falha] : {std::pair{0, true}, {1, false}, {99, false}, {100, true}})
        EXPECT_EQ(verificaLinhas(SecaoOrigemRecursosSim(), "SIM_OR608", {origem({{"OR_SEQ", sequencial}})}),
                  falha ? QStringList{seq + QString::number(sequencial) + "|0001|1"} : QStringList())
            << sequencial;
    // Agreement types: the transfer from 2011, the agreement and its date in 2010.
    const QString transferencia = "Erro|608-Origem de Recurs|Tranferencias|Tipo de Recurso|Tranferencia não localiada "
                                  "na tabela de Tranferencia|T2|0001|";
    EXPECT_EQ(verificaLinhas(SecaoOrigemRecursosSim(), "SIM_OR608",
                             {origem({{"OR_TIPO", "A"}, {"OR_COD_TRANSFERENCIA", "T1"}}),
                              origem({{"OR_TIPO", "F"}, {"OR_COD_TRANSFERENCIA", "T2"}}),
                              origem({{"OR_TIPO", "Z"}, {"OR_COD_TRANSFERENCIA", "T2"}})}),
              (QStringList{transferencia + "2",
                           "Erro|608-Origem de Recurs|Empenhos|Tipo de Recurso|Tipo de recurso fora da faixa de "
                           "abrangência|Z|0001|3"}));
    ctx.Competencia = QStringLiteral("032010");
    ctx.Exercicio = 2010;
    // OR_DATA_EMPENHO stays at 20240305 although the year is now 2010, because the stored
    // commitment has that date. T9 does not exist and goes unreported, as the transfer plays no
    // part in this year.
    const platform::Params de2010 = {{"OR_COMPETENCIA", "032010"}, {"OR_DATA_EMPENHO", 20240305}, {"OR_TIPO", "B"},
                                     {"OR_SEQ_CONVENIO", "C1"}, {"OR_SEQ", 7}, {"OR_COD_TRANSFERENCIA", "T9"}};
    // The first origin has no agreement date and gets the date finding alone. The second matches
    // C1 on 20100105 and passes. The third is one day off, so the agreement is not found, and the
    // finding shows OR_SEQ, 7.
    EXPECT_EQ(verificaLinhas(SecaoOrigemRecursosSim(), "SIM_OR608",
                             {origem(de2010), origem(ComValoresSim(de2010, {{"OR_DATA_CONVENIO", 20100105}})),
                              origem(ComValoresSim(de2010, {{"OR_DATA_CONVENIO", 20100106}}))}),
              (QStringList{"Erro|608-Origem de Recurs|Origem de Recurso|Data do Convênio|Data Inválida|0|0001|1",
                           "Erro|608-Origem de Recurs|Convênios|Tipo de Recurso|Convênio não localiado na tabela de "
                           "Convênios|7|0001|3"}));
}
