/*
 * Runs the SIM tender checks over small staged tables and compares the findings, wording and order
 * included, with expected strings joined by bars. The fixture stages one commission, and its
 * builders return a passing row over which a test lays a few changed columns. verificaLinhas takes
 * that row with one section and its table and returns that call's findings, so several calls can
 * share a test. The last two tests work on the whole checker and its section order instead.
 */
#include "DocumentosVerificacaoSimFixtureTest.h"

#include "sim/validation/VerificacoesSimLicitacao.h"

#include <tuple>

using testing_support::ComValoresSim;

namespace {

// Both numbers carry valid CPF check digits, which the passing document cases need. For Gestor the
// first nine digits times the weights 10 down to 2 sum to 295, and 2950 mod 11 gives 2, the tenth
// digit.
const QString Gestor = QStringLiteral("52998224725");
const QString Homologador = QStringLiteral("11144477735");
const QString Tamanho = QStringLiteral("Tamanho do Campo Diferente do Especificao Pelo Manual do SIM");

// The generator's checks read the competence's rows whatever their send type
// or governo; the commission 01 of the tender is staged in the competence.
class GeradorChecaTeste : public DocumentosTeste {
protected:
    // GoogleTest builds the fixture anew for each test, so the commission is staged at the start
    // of every one; a test that needs it gone deletes it itself.
    GeradorChecaTeste()
    {
        testing_support::SemRestricoesSim(
            db(), {"SIM_PE502", "SIM_CL503", "SIM_MC504", "SIM_LT505", "SIM_TL506", "SIM_GE101"}, true);
        insere("SIM_CL503", comissao());
    }

    // The CPF, creation date and sequence form the key that look-up findings print. Tenders and
    // members repeat the trio in their own columns, so a change here has to be made there too.
    static platform::Params comissao(const platform::Params &mudancas = {})
    {
        return ComValoresSim({{"CL_COMPETENCIA", "032024"}, {"GOVERNO", 3}, {"TPENVIO", ""},
                              {"CL_CPF_GESTOR", Gestor}, {"CL_DATA_CRIACAO", 20240102}, {"CL_SEQ_COMISSAO", "01"},
                              {"CL_TIPO", "1"}, {"CL_PORTARIA_CRIA", "P01/2024"}},
                             mudancas);
    }

    // Repeats the key of comissao(), so the look-up succeeds unless a test changes it. With mode
    // "N" the empty texts pass.
    static platform::Params licitacao(const platform::Params &mudancas = {})
    {
        return ComValoresSim(
            {{"LI_COMPETENCIA", "032024"}, {"TPENVIO", ""}, {"GOVERNO", 3}, {"LI_NUMERO", "001/2024"},
             {"LI_MODALIDADE_PROCESSO", "N"}, {"LI_HORA", "09:00"}, {"LI_DATA_ABERTURA", 20240110},
             {"LI_VALOR_ESTIMADO", "500.00"}, {"LI_SUPERIOR_DESCLASIFICATORIO", "1000.00"}, {"LI_TIPO", "1"},
             {"LI_MODALIDADE", "1"}, {"LI_JUSTIFICATIVA_PRECO", ""}, {"LI_ESCOLHA_FORNECEDOR", ""},
             {"LI_FUNDAMENTACAO", ""}, {"LI_ORGAO_GERENCIADOR", ""}, {"LI_DATA_PROCESSO", 20240105},
             {"LI_DATA_HOMOLOGACAO", 20240120}, {"LI_CPF_RESP_PARECER_JURIDICO", Gestor},
             {"LI_CPF_RESPON_HOMOLOGACAO", Homologador}, {"LI_RESPON_HOMOLOGACAO", "Beltrano"},
             {"LI_CPF_GESTOR_COMISSAO", Gestor}, {"LI_DATA_CRIACAO_COMISSAO", 20240102}, {"LI_SEQ_COMISSAO", "01"}},
            mudancas);
    }

    QStringList comissoes(const platform::Params &mudancas)
    {
        return verificaLinhas(SecaoComissoesSimLicitacao(), "SIM_CL503", {comissao(mudancas)});
    }
    QStringList licitacoes(const platform::Params &mudancas)
    {
        return verificaLinhas(SecaoLicitacoesSimLicitacao(), "SIM_LI501", {licitacao(mudancas)});
    }
};

TEST_F(GeradorChecaTeste, CommissionTypesOneAndTwo)
{
    insere("SIM_GE101", {{"GE_COMPETENCIA", "032024"}, {"GE_CPF", Gestor}});
    // The table's label is kept to its column's width.
    const QString erro = QStringLiteral("Erro|503-Comissão Licitaç|Comissão Licitação|Tipo de Comissão|Tipo de "
                                        "Comissão Inválido|");
    // Only the first element names std::pair; it fixes the element type for the bare braces after
    // it. The empty type fails like "4" and leaves nothing between two bars: Inválido||01|1.
    for (const auto &[tipo, falha] : {std::pair{"1", false}, {"2", false}, {"4", true}, {"", true}}) {
        const QString t = QString::fromLatin1(tipo);
        EXPECT_EQ(comissoes({{"CL_TIPO", t}}), falha ? QStringList{erro + t + "|01|1"} : QStringList()) << tipo;
    }
    // Another competence's commission is not read.
    EXPECT_EQ(comissoes({{"CL_COMPETENCIA", "022024"}, {"CL_TIPO", "X"}}), QStringList());
}

TEST_F(GeradorChecaTeste, TenderNumberAndProcessMode)
{
    const QString l1 = QStringLiteral("Erro|501 - Licitacoes|501 - Licitacoes|");
    // Lengths 3 and 15 pass, 2 and 16 fail. The number is both the faulty value and the tender's
    // key, so "12" ends as |12|12|1.
    for (const auto &[numero, falha] : {std::pair{"123", false}, {"123456789012345", false}, {"12", true},
                                         {"1234567890123456", true}}) {
        const QString n = QString::fromLatin1(numero);
        EXPECT_EQ(licitacoes({{"LI_NUMERO", n}}),
                  falha ? QStringList{l1 + "Nº da Licitacao|Nº da Licitacao Inválido|" + n + "|" + n + "|1"}
                        : QStringList())
            << numero;
    }
    // A zero estimated value of a tender of mode "N" is a warning only.
    EXPECT_EQ(licitacoes({{"LI_VALOR_ESTIMADO", "0"}}),
              QStringList{"Aviso|501 - Licitacoes|501 - Licitacoes|Valor Estimado|Valor não deve ser Zero|0.00|"
                          "001/2024|1"});
    // The leading bar closes the value before it. For an empty value two bars meet, so the missing
    // supplier choice ends in ||001/2024|1.
    const QString fim = QStringLiteral("|001/2024|1");
    // Another mode wants the type and the modality 9 and the texts filled.
    EXPECT_EQ(licitacoes({{"LI_MODALIDADE_PROCESSO", "D"}, {"LI_TIPO", "2"}, {"LI_MODALIDADE", "9"},
                          {"LI_JUSTIFICATIVA_PRECO", "abc"}, {"LI_ESCOLHA_FORNECEDOR", ""},
                          {"LI_FUNDAMENTACAO", "abc"}, {"LI_ORGAO_GERENCIADOR", "abc"}}),
              (QStringList{"Erro|501 - Licitação|501 - Licitação|Tipo de Licitação|Tipo de Licitação deve ser igual 9|2" + fim,
                           "Erro|501 - Licitação|501 - Licitação|Escolha do Fornecedor|" + Tamanho + "|" + fim}));
    // Type, modality and texts are filled as mode "D" wants them, which leaves the unknown mode as
    // the one finding.
    EXPECT_EQ(licitacoes({{"LI_MODALIDADE_PROCESSO", "X"}, {"LI_TIPO", "9"}, {"LI_MODALIDADE", "9"},
                          {"LI_JUSTIFICATIVA_PRECO", "abc"}, {"LI_ESCOLHA_FORNECEDOR", "abc"},
                          {"LI_FUNDAMENTACAO", "abc"}, {"LI_ORGAO_GERENCIADOR", "abc"}}),
              QStringList{"Erro|501 - Licitação|501 - Licitação|Modalidade do Processo de Licitação|Modaliade do "
                          "Processo de Licitação fora da faixa de abrangência|X" + fim});
}

TEST_F(GeradorChecaTeste, TheTenderFindsItsCommission)
{
    // The staged commission differs in the sequence alone, 01 against 02, and that is enough to
    // miss it.
    EXPECT_EQ(licitacoes({{"LI_SEQ_COMISSAO", "02"}}),
              QStringList{"Erro|501-Licitação|Comissão||Dados da comissão desta licitação não localizado na tebela de "
                          "Comissão de Licitação|" + Gestor + " - 20240102 - 02|001/2024|1"});
}

TEST_F(GeradorChecaTeste, BidderDocuments)
{
    // The opening date moves from 20240110 to 20240105 to agree with the bidder's row below.
    insere("SIM_LI501", licitacao({{"LI_DATA_ABERTURA", 20240105}}));
    const platform::Params licitante = {{"LT_COMPETENCIA", "032024"}, {"GOVERNO", 3}, {"TPENVIO", ""},
                                        {"LT_NUMERO", "001/2024"}, {"LI_DATA_ABERTURA", 20240105},
                                        {"LT_TIPO_DOC_LICITANTE", "1"}, {"LT_DOC_LICITANTE", "11222333000181"},
                                        {"LT_LICITANTE", "Empresa Alfa"}, {"LT_CEP", "60000000"},
                                        {"LT_MUNICIPIO", "Fortaleza"}, {"LT_ENDERECO", "Rua A, 100"},
                                        {"LT_UF", "CE"}};
    const QString lt = QStringLiteral("Erro|505-Licitantes|Licitação|");
    const QString fim = QStringLiteral("|001/2024|1");
    // The unchanged row yields nothing, so later findings stem from the changed columns. The CNPJ
    // ending in 81 has valid check digits and 82 breaks the last one. Under type "2" the same
    // column passes with a CPF.
    const std::vector<std::pair<platform::Params, QStringList>> casos = {
        {{}, {}},
        {{{"LT_DOC_LICITANTE", "11222333000182"}}, {lt + "CNPJ do Licitante|CNPJ Inválido|11222333000182" + fim}},
        // The type "3" is out of range and gets no document check.
        {{{"LT_TIPO_DOC_LICITANTE", "3"}, {"LT_DOC_LICITANTE", "1"}},
         {lt + "Tipo de Documento|Campo fara da faixa de Abrangência|3" + fim}},
        {{{"LT_TIPO_DOC_LICITANTE", "2"}, {"LT_DOC_LICITANTE", Gestor}}, {}},
    };
    for (const auto &[mudancas, esperados] : casos)
        EXPECT_EQ(verificaLinhas(SecaoLicitantesSimLicitacao(), "SIM_LT505", {ComValoresSim(licitante, mudancas)}),
                  esperados)
            << esperados.join(u'\n').toStdString();
}

TEST_F(GeradorChecaTeste, AMemberFindsACommissionOfAnotherCompetence)
{
    // The constructor's commission shares the member's competence and would satisfy the look-up,
    // hiding whether one of 012024 is found.
    sql("DELETE FROM SIM_CL503");
    insere("SIM_CL503", comissao({{"CL_COMPETENCIA", "012024"}}));
    const platform::Params membro = {{"MC_COMPETENCIA", "032024"}, {"GOVERNO", 3}, {"TPENVIO", ""},
                                     {"MC_CPF_GESTOR_COMISSAO", Gestor}, {"MC_DATA_CRIACAO_COMISSAO", 20240102},
                                     {"MC_SEQ_COMISSAO", "01"}, {"MC_CPF_MEMBRO", Homologador},
                                     {"MC_NOME_MEMBRO", "Fulano de Tal"}, {"MC_ENDERECO", "Rua B, 200"},
                                     {"MC_TIPO_MEMBRO", "1"}, {"MC_DATA_ADM", 20240102}};
    EXPECT_EQ(verificaLinhas(SecaoMembrosSimLicitacao(), "SIM_MC504", {membro}), QStringList());
    // The sequence shows twice, at the end of the search key and again as the row's key, hence -
    // 02|02|1.
    EXPECT_EQ(verificaLinhas(SecaoMembrosSimLicitacao(), "SIM_MC504",
                             {ComValoresSim(membro, {{"MC_SEQ_COMISSAO", "02"}})}),
              QStringList{"Erro|504-Membros Comissão|Comissão||Comissão na Tabela de Comissões|" + Gestor +
                          " - 20240102 - 02|02|1"});
}

TEST_F(GeradorChecaTeste, AWinnerValueOfZero)
{
    insere("SIM_LI501", licitacao({{"LI_DATA_ABERTURA", 20240105}}));
    const platform::Params item = {{"TL_COMPETENCIA", "032024"}, {"GOVERNO", 3}, {"TL_NUMERO", "001/2024"},
                                   {"TL_DATA_ABERTURA", 20240105}, {"TL_TIPO_DOC_VENCEDOR", "2"},
                                   {"TL_DOC_VENCEDOR", Gestor}, {"TL_SEQ_ITEM", 1234},
                                   {"TL_DESC_ITEM", "Caneta azul"}, {"TL_UNIDADE_ITEM", "UN"},
                                   {"TL_QUANTIDADE_ITEM", "10"}, {"TL_VALOR_UNITARIO", "1.5"},
                                   {"TL_VALOR_VENCEDOR", "0"}};
    // Zero is an error here, while a zero estimated value of a tender is a warning. Ten units at
    // 1.5 make 15, yet the mismatch with 0 adds no second finding.
    EXPECT_EQ(verificaLinhas(SecaoItensSimLicitacao(), "SIM_TL506", {item}),
              QStringList{"Erro|505-Ítens Licitados|Ítens Licitados|Valor do Ítem|Campo sem Valor Significativo|0|"
                          "001/2024|1"});
}

TEST_F(GeradorChecaTeste, NoRowsNoFindings)
{
    // Section 503 would otherwise read the commission staged by the constructor.
    sql("DELETE FROM SIM_CL503");
    esvaziaAchados();
    ChecaSimLicitacao(ctx, db());
    EXPECT_EQ(achados(), QStringList());
}

TEST_F(GeradorChecaTeste, TheCheckerKeepsTheStepCounterAndRunsSixSections)
{
    // Commissions and their members come before the tenders. A section added, dropped or moved
    // changes this list.
    const auto ordem = OrdemVerificacaoSimLicitacao();
    QStringList nomes;
    for (const auto &s : ordem)
        nomes << s.nome;
    EXPECT_EQ(nomes, (QStringList{"503", "504", "501", "502", "505", "506"}));
    // With 7 set beforehand, a checker that reset or advanced the counter would leave another
    // number.
    ctx.PassoSim = 7;
    ChecaSimLicitacao(ctx, db());
    EXPECT_EQ(ctx.PassoSim, 7);
}

}
