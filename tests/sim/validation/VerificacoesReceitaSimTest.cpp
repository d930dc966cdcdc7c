#include "DocumentosVerificacaoSimFixtureTest.h"

#include "sim/validation/VerificacoesReceitaSim.h"

using testing_support::ComValoresSim;

namespace {

const QString Tamanho = QStringLiteral("Tamanho do Campo diferente do especificado pelo manual do SIM");
const QString Talao = QStringLiteral("Erro|401 - Talões|401 - Talões|");
const QString Extra = QStringLiteral("Erro|403-Talões Extra|403 - Talões Extra|");

class ReceitaTeste : public DocumentosTeste {
protected:
    ReceitaTeste()
    {
        insere("SIM_CB106", {{"CB_COMPETENCIA", "012024"}, {"GOVERNO", 2}, {"CB_CODIGO_ORGAO", "01"},
                             {"CB_CODIGO_UNIDADE", "02"}, {"CB_BANCO", "0001"}, {"CB_AGENCIA", "000123"},
                             {"CB_CONTA", "0000012345"}});
        insere("SIM_RE201", {{"RE_COMPETENCIA", "012024"}, {"RE_CODIGO_ORGAO", "01"}, {"RE_CODIGO_UNIDADE", "02"},
                             {"RE_CODIGO_RUBRICA", "111250010000"}, {"RE_GRUPO_FONTE", "1"},
                             {"RE_ESPECIFICA_FONTE", "500000000"}});
    }

    static platform::Params talao(const platform::Params &mudancas = {})
    {
        return ComValoresSim(
            {{"TR_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"TR_TIPO_DOCUMENTO", "401"}, {"TR_CODIGO_MUNICIPIO", "123"},
             {"TR_EXERCICIO", "202400"}, {"TR_CODIGO_ORGAO", "01"}, {"TR_CODIGO_UNIDADE", "02"},
             {"TR_CODIGO_RUBRICA", "111250010000"}, {"TR_GRUPO_FONTE", "1"}, {"TR_ESPECIFICA_FONTE", "500000000"},
             {"TR_NUMERO_TALAO", "00000001"}, {"TR_DATA_TALAO", 20240305}, {"TR_DATA_REFERENCIA", "202403"},
             {"TR_VALOR", "10.00"}, {"TR_HISTORICO", "Receita de março"}, {"TR_TIPO_DOC_CREDOR", "3"},
             {"TR_DOC_CREDOR", ""}, {"TR_NOME_CREDOR", "Contribuinte"}, {"TR_NUM_BANCO", "0001"},
             {"TR_NUM_AGENCIA", "000123"}, {"TR_NUM_CONTA", "0000012345"}, {"TR_NUM_DOC_CREDITO", "1"},
             {"TR_DATA_CREDITO", 20240305}, {"TR_TIPO_DOC_CREDITO", "1"}},
            mudancas);
    }
    static platform::Params extra(const platform::Params &mudancas = {})
    {
        return ComValoresSim(
            {{"TX_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"TX_TIPO_DOCUMENTO", "403"}, {"TX_CODIGO_MUNICIPIO", "123"},
             {"TX_EXERCICIO", "202400"}, {"TX_CODIGO_ORGAO", "01"}, {"TX_CODIGO_UNIDADE", "02"},
             {"TX_CODIGO_CONTA", 111000001}, {"TX_NUMERO_TALAO", "00000001"}, {"TX_DATA_TALAO", 20240305},
             {"TX_DATA_REFERENCIA", "202403"}, {"TX_VALOR", "10.00"}, {"TX_HISTORICO", "Retenção de março"},
             {"TX_TIPO_DOC_CREDOR", "3"}, {"TX_DOC_CREDOR", ""}, {"TX_NOME_CREDOR", "Fornecedor"},
             {"TX_NUM_BANCO", "9999"}, {"TX_NUM_AGENCIA", ""}, {"TX_NUM_CONTA", ""}, {"TX_NUM_DOC_CREDITO", "1"},
             {"TX_DATA_CREDITO", 20240305}, {"TX_TIPO_DOC_CREDITO", "1"}},
            mudancas);
    }
    static platform::Params anulacao(const platform::Params &mudancas = {})
    {
        return ComValoresSim({{"AT_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"AT_TIPO_DOCUMENTO", "402"},
                              {"AT_CODIGO_MUNICIPIO", "123"}, {"AT_EXERCICIO", "202400"}, {"AT_CODIGO_ORGAO", "01"},
                              {"AT_CODIGO_UNIDADE", "02"}, {"AT_CODIGO_RUBRICA", "111250010000"},
                              {"AT_NUMERO_TALAO_ANULADO", "00000001"}, {"AT_DATA_TALAO_ANULADO", 20240305},
                              {"AT_DATA_ANULACAO_TALAO", 20240310}, {"AT_DATA_REFERENCIA", "202403"},
                              {"AT_MODALIDADE", "T"}, {"AT_VALOR_ANULADO", "5.00"}, {"AT_HISTORICO", "Anulação de talão"}},
                             mudancas);
    }
    static platform::Params anulacaoExtra(const platform::Params &mudancas = {})
    {
        return ComValoresSim({{"AX_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"AX_TIPO_DOCUMENTO", "404"},
                              {"AX_CODIGO_MUNICIPIO", "123"}, {"AX_EXERCICIO", "202400"}, {"AX_CODIGO_ORGAO", "01"},
                              {"AX_CODIGO_UNIDADE", "02"}, {"AX_CODIGO_CONTA", 111000001},
                              {"AX_NUMERO_TALAO_ANULADO", "00000001"}, {"AX_DATA_TALAO_ANULADO", 20240305},
                              {"AX_DATA_ANULACAO", 20240310}, {"AX_MODALIDADE", "P"}, {"AX_VALOR_ANULADO", "5.00"},
                              {"AX_HISTORICO", "Anulação extra"}},
                             mudancas);
    }
};

}

TEST_F(ReceitaTeste, ValidDocumentsPassEveryCheck)
{
    insere("SIM_TR401", talao());
    insere("SIM_TX403", extra());
    insere("SIM_AT402", anulacao());
    insere("SIM_AX404", anulacaoExtra());
    // Rows of another competence or governo are not read.
    insere("SIM_TR401", talao({{"GOVERNO", 2}, {"TR_HISTORICO", ""}}));
    insere("SIM_TX403", extra({{"TX_COMPETENCIA", "022024"}, {"TX_VALOR", "0"}}));
    verifica(SecaoTaloesReceitaSim());
    verifica(SecaoAnulacoesTaloesReceitaSim());
    verifica(SecaoTaloesReceitaExtraSim());
    verifica(SecaoAnulacoesTaloesExtraSim());
    EXPECT_EQ(achados(), QStringList());
    EXPECT_EQ(ctx.ItensVerificadosSim, 20 + 10 + 24 + 9);
    EXPECT_EQ(passos, 1);
}

TEST_F(ReceitaTeste, BankAccountAndClassificationLookUps)
{
    insere("SIM_TR401", talao({{"TR_NUM_BANCO", "9999"}, {"TR_NUM_AGENCIA", "X"}, {"TR_NUM_CONTA", "Y"}}));
    insere("SIM_TR401", talao({{"TR_NUMERO_TALAO", "00000002"}, {"TR_ESPECIFICA_FONTE", "500000001"}}));
    insere("SIM_TR401", talao({{"TR_NUMERO_TALAO", "00000003"}, {"TR_NUM_CONTA", "0000099999"}}));
    insere("SIM_TR401", talao({{"TR_NUMERO_TALAO", "00000004"}, {"TR_GRUPO_FONTE", "2"}}));
    verifica(SecaoTaloesReceitaSim());
    EXPECT_EQ(achados(),
              (QStringList{
                  "Erro|401-Talões Orçamentá|Receita||Classificação deste Talão não localizado na tabela de Receitas "
                  "Orçamentárias|01-02-111250010000|00000002|2",
                  "Erro|401-Talões Orçamentá|Contas Bancárias||Contas deste Talão não localizado na tabela de Contas "
                  "Bancárias|01-02-0000099999|00000003|3",
                  "Erro|401-Talões Orçamentá|Receita||Classificação deste Talão não localizado na tabela de Receitas "
                  "Orçamentárias|01-02-111250010000|00000004|4",
              }));
}

TEST_F(ReceitaTeste, CreditDocumentType)
{
    for (const auto &[tipo, passa] :
         {std::pair{"1", true}, {"2", true}, {"9", true}, {"12", true}, {"", false}, {"3", false}}) {
        QStringList esperados;
        if (!passa)
            esperados << Talao + "Tipo de Crédito|Tipo de documento de Crédito Fora da Faixa de Abrngência|" + tipo
                             + "|00000001|1";
        EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaSim(), "SIM_TR401", {talao({{"TR_TIPO_DOC_CREDITO", tipo}})}),
                  esperados)
            << tipo;
    }
}

TEST_F(ReceitaTeste, PayerDocumentsByPayerType)
{
    struct Caso {
        const char *tipo;
        const char *documento;
        QStringList esperados;   // CAMPO|ERRO
    };
    const std::vector<Caso> casos = {
        {"1", " 11222333000181 ", {}},
        {"1", "11222333000181", {}},
        {"1", "1122233300018", {"CNPJ|" + Tamanho, "CNPJ|CNPJ Inválido"}},
        {"2", "52998224725", {}},
        {"2", "529.982.247-25", {"CPF|" + Tamanho, "CPF|CPF Inválido"}},
        {"2", "5299822472", {"CPF|" + Tamanho, "CPF|CPF Inválido"}},
        {"7", "123456789", {"Doc Credor|" + Tamanho}},
        {"7", " 123456789 ", {"Doc Credor|" + Tamanho}},
        {"7", "1234567890", {}},
        {"3", "1", {}},
        {"6", "", {}},
    };
    for (const Caso &c : casos) {
        QStringList esperados;
        for (const QString &e : c.esperados)
            esperados << Talao + e + "|" + c.documento + "|01-00000001|1";
        EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaSim(), "SIM_TR401",
                                 {talao({{"TR_TIPO_DOC_CREDOR", c.tipo}, {"TR_DOC_CREDOR", c.documento}})}),
                  esperados)
            << c.tipo << c.documento;
    }
    // TX has no payer type 7 check; its CNPJ and CPF findings carry the receipt number.
    EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaExtraSim(), "SIM_TX403",
                             {extra({{"TX_TIPO_DOC_CREDOR", "7"}, {"TX_DOC_CREDOR", "1"}}),
                              extra({{"TX_NUMERO_TALAO", "00000002"}, {"TX_TIPO_DOC_CREDOR", "1"},
                                     {"TX_DOC_CREDOR", "1122233300018"}})}),
              (QStringList{Extra + "CNPJ|" + Tamanho + "|1122233300018|00000002|2",
                           Extra + "CNPJ|CNPJ Inválido|1122233300018|00000002|2"}));
}

TEST_F(ReceitaTeste, HistoryOfEightCharacters)
{
    const QString oito = QStringLiteral("Estorno.");
    insere("SIM_TR401", talao());
    insere("SIM_TX403", extra());
    EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaSim(), "SIM_TR401", {talao({{"TR_HISTORICO", oito}})}),
              QStringList{Talao + "Histórico|" + Tamanho + "|" + oito + "|01-00000001|1"});
    EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaExtraSim(), "SIM_TX403", {extra({{"TX_HISTORICO", oito}})}),
              QStringList{Extra + "Histórico|" + Tamanho + "|" + oito + "|01-111000001|1"});
    EXPECT_EQ(verificaLinhas(SecaoAnulacoesTaloesReceitaSim(), "SIM_AT402", {anulacao({{"AT_HISTORICO", oito}})}),
              QStringList());
    EXPECT_EQ(verificaLinhas(SecaoAnulacoesTaloesExtraSim(), "SIM_AX404",
                             {anulacaoExtra({{"AX_HISTORICO", oito}})}),
              QStringList());
    EXPECT_EQ(verificaLinhas(SecaoAnulacoesTaloesExtraSim(), "SIM_AX404",
                             {anulacaoExtra({{"AX_HISTORICO", "Est\"rno"}})}),
              (QStringList{"Erro|404-Anulação de Talã|Anulação de Talão|Histórico|" + Tamanho
                               + "|Est\"rno|00000001|1",
                           "Erro|404-Anulação de Talã|Anulação de Talão|Histórico|Aspas dentro de um campo "
                           "caractere|Est\"rno|00000001|1"}));
}

TEST_F(ReceitaTeste, ValueTests)
{
    insere("SIM_TR401", talao());
    insere("SIM_TX403", extra());
    EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaExtraSim(), "SIM_TX403", {extra({{"TX_VALOR", "0"}})}),
              (QStringList{Extra + "Valor do Talão|Campo não pode ser menor ou Igual a Zero|0|01-111000001|1",
                           Extra + "Valor|Valor do Talão não pode ser menor ou igual a Zero|0|01-111000001|1"}));
    const QString at = QStringLiteral("Erro|402-Anulação de Talã|Anulação de Talão|Valor da Anulação|Campo sem valor "
                                      "significativo|");
    const QString ax = QStringLiteral("Erro|404-Anul. de Talão E|Anul. de Talão Extra|Valor da Anulação|Campo sem "
                                      "valor significativo|");
    for (const auto &[valor, texto, falhaAt, falhaAx] :
         {std::tuple{"0", "0", true, true}, {"-5", "-5", false, true}, {"0.01", "0.01", false, false}}) {
        EXPECT_EQ(verificaLinhas(SecaoAnulacoesTaloesReceitaSim(), "SIM_AT402",
                                 {anulacao({{"AT_VALOR_ANULADO", valor}})}),
                  falhaAt ? QStringList{at + texto + "|00000001|1"} : QStringList())
            << valor;
        EXPECT_EQ(verificaLinhas(SecaoAnulacoesTaloesExtraSim(), "SIM_AX404",
                                 {anulacaoExtra({{"AX_VALOR_ANULADO", valor}})}),
                  falhaAx ? QStringList{ax + texto + "|00000001|1"} : QStringList())
            << valor;
    }
}

TEST_F(ReceitaTeste, ExtraAccountFirstDigitByEntityType)
{
    const QString inicio = QStringLiteral("Código da Conta|Código da conta extra para esta entidade deve iniciar com ");
    for (const auto &[entidade, conta, esperado] :
         {std::tuple{1, 211000001, "1"}, {2, 211000001, ""}, {2, 111000001, "2"}, {3, 211000001, ""},
          {1, 111000001, ""}}) {
        ctx.TipoEntidadeSim = entidade;
        QStringList esperados;
        if (QString::fromLatin1(esperado).size())
            esperados << Extra + inicio + esperado + "|" + QString::number(conta) + "|01-" + QString::number(conta)
                             + "|1";
        EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaExtraSim(), "SIM_TX403", {extra({{"TX_CODIGO_CONTA", conta}})}),
                  esperados)
            << entidade << conta;
    }
}

TEST_F(ReceitaTeste, AnnulledReceiptLookUps)
{
    insere("SIM_TR401", talao({{"TR_COMPETENCIA", "022024"}, {"GOVERNO", 2}}));
    insere("SIM_TX403", extra({{"TX_COMPETENCIA", "022024"}, {"GOVERNO", 2}}));
    EXPECT_EQ(verificaLinhas(SecaoAnulacoesTaloesReceitaSim(), "SIM_AT402",
                             {anulacao(), anulacao({{"AT_DATA_TALAO_ANULADO", 20240306}})}),
              QStringList{"Erro|402-Anulação de Talã|Anulação de Talão|Talão Anulado|Talão Anulado Não localizado na "
                          "tabela de Talões da Receita Orçamentária|01-02-00000001|00000001|2"});
    EXPECT_EQ(verificaLinhas(SecaoAnulacoesTaloesExtraSim(), "SIM_AX404",
                             {anulacaoExtra({{"AX_CODIGO_CONTA", 111000002}}), anulacaoExtra()}),
              QStringList{"Erro|404-Anul. de Talão E|Anul. de Talão Extra|Talão Anulado|Talão Anulado Não "
                          "localizado na tabela de Talões da Receita Extra|01-02-00000001|00000001|1"});
}
