/*
 * Checks the sections for revenue receipts (401), their annulments (402), extra-budget receipts
 * (403) and the annulments of those (404), comparing findings, item counts and row numbers. The
 * fixture stages one bank account and one revenue classification for the receipts to be matched
 * against, and builders supply a clean row of each kind that the tests alter. Annulments are
 * matched against staged receipts, so a test stages the receipt before it runs the annulment
 * section. The first half runs the default form, limited to one competence and governo. The second
 * half derives its fixture from the first, switches the governo filter off and runs the forms of
 * 2010 and 2009 on the same rows, mostly to show where the two part ways.
 */
#include "DocumentosVerificacaoSimFixtureTest.h"

#include "sim/validation/VerificacoesReceitaSim.h"

using testing_support::ComValoresSim;

namespace {

// Worded with other capitals than the patrimony texts. The comparison is exact, so the two
// constants cannot be shared.
const QString Tamanho = QStringLiteral("Tamanho do Campo diferente do especificado pelo manual do SIM");
// Prefix of the findings on a receipt's own fields. The look-ups for account and classification
// report under other table and kind names, so the tests write those out in full.
const QString Talao = QStringLiteral("Erro|401 - Talões|401 - Talões|");
const QString Extra = QStringLiteral("Erro|403-Talões Extra|403 - Talões Extra|");

class ReceitaTeste : public DocumentosTeste {
protected:
    ReceitaTeste()
    {
        // The account belongs to an earlier competence and another governo than the receipts under
        // test, which still find it. Changing its bank, agency or number makes the clean receipt
        // fail.
        insere("SIM_CB106", {{"CB_COMPETENCIA", "012024"}, {"GOVERNO", 2}, {"CB_CODIGO_ORGAO", "01"},
                             {"CB_CODIGO_UNIDADE", "02"}, {"CB_BANCO", "0001"}, {"CB_AGENCIA", "000123"},
                             {"CB_CONTA", "0000012345"}});
        // Besides unit and revenue code, the two source columns matter: the default form compares
        // them as well, the 2009 form does not.
        insere("SIM_RE201", {{"RE_COMPETENCIA", "012024"}, {"RE_CODIGO_ORGAO", "01"}, {"RE_CODIGO_UNIDADE", "02"},
                             {"RE_CODIGO_RUBRICA", "111250010000"}, {"RE_GRUPO_FONTE", "1"},
                             {"RE_ESPECIFICA_FONTE", "500000000"}});
    }

    // Matches the fixture's account and classification in each column that is looked up. Payer
    // type 3 keeps the document checks out of the way, so a test of another column sees only its
    // own findings.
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
    // Bank 9999 exempts the receipt from the account look-up, which is why agency and account can
    // stay blank. The account code starts with 1, a digit that entity types 1 and 2 judge
    // differently.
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
    // Points at the default receipt by unit, number 00000001 and date 20240305. Without that
    // receipt in SIM_TR401 the row is not clean.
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
    // Unlike the ordinary annulment, this one is tied to its receipt through the account code too,
    // so 111000001 has to equal the code in extra(). It carries no reference date; the older forms
    // get theirs from anulacaoExtraAntiga.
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
    // The two receipts must be staged before the annulment sections run, because those sections
    // look them up.
    insere("SIM_TR401", talao());
    insere("SIM_TX403", extra());
    insere("SIM_AT402", anulacao());
    insere("SIM_AX404", anulacaoExtra());
    // Rows of another competence or governo are not read.
    insere("SIM_TR401", talao({{"GOVERNO", 2}, {"TR_HISTORICO", ""}}));
    // A zero value would be reported if this row were read, so the empty result also proves that
    // the filter works.
    insere("SIM_TX403", extra({{"TX_COMPETENCIA", "022024"}, {"TX_VALOR", "0"}}));
    verifica(SecaoTaloesReceitaSim());
    verifica(SecaoAnulacoesTaloesReceitaSim());
    verifica(SecaoTaloesReceitaExtraSim());
    verifica(SecaoAnulacoesTaloesExtraSim());
    EXPECT_EQ(achados(), QStringList());
    // The counter adds up over the four sections: 63 items for the one row that each of them
    // reads. A row let through by mistake would raise it even if it had no findings.
    EXPECT_EQ(ctx.ItensVerificadosSim, 20 + 10 + 24 + 9);
    EXPECT_EQ(passos, 1);
}

TEST_F(ReceitaTeste, BankAccountAndClassificationLookUps)
{
    // An invented agency and account pass because bank 9999 skips the look-up.
    insere("SIM_TR401", talao({{"TR_NUM_BANCO", "9999"}, {"TR_NUM_AGENCIA", "X"}, {"TR_NUM_CONTA", "Y"}}));
    // Only the specific source differs from the staged classification. Row 4 does the same with
    // the source group, so either column alone is enough to lose the match.
    insere("SIM_TR401", talao({{"TR_NUMERO_TALAO", "00000002"}, {"TR_ESPECIFICA_FONTE", "500000001"}}));
    insere("SIM_TR401", talao({{"TR_NUMERO_TALAO", "00000003"}, {"TR_NUM_CONTA", "0000099999"}}));
    insere("SIM_TR401", talao({{"TR_NUMERO_TALAO", "00000004"}, {"TR_GRUPO_FONTE", "2"}}));
    verifica(SecaoTaloesReceitaSim());
    // The printed value holds unit and revenue code but not the source, so rows 2 and 4 show the
    // same text, and only the receipt number and the row tell them apart.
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
    // The first element is spelled std::pair because the loop deduces the list's type from it; the
    // plain braces after it cannot be deduced on their own. Type "12" passes beside "1" and "2",
    // while "3" does not.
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
    // Type 1 is checked as a CNPJ, type 2 as a CPF, and type 7 only for length; types 3 and 6 are
    // left alone. A wrong length gives two findings for a CNPJ or CPF, size and then validity.
    // Blanks at the ends are not counted: " 123456789 " is eleven characters as stored but fails
    // like the bare nine, whereas ten digits pass.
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
        // The document is printed as stored, outer blanks included, and the key is "01-" plus the
        // receipt number.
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
    // The annulment checks further down need these receipts. The altered receipts keep the same
    // number, unit, date and account, so the match does not depend on the history.
    insere("SIM_TR401", talao());
    insere("SIM_TX403", extra());
    // Eight characters are too few for both receipt kinds and enough for both annulment kinds, so
    // the minimum cannot be shared between them. The extra receipt's key uses the account code
    // where the ordinary one uses the receipt number.
    EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaSim(), "SIM_TR401", {talao({{"TR_HISTORICO", oito}})}),
              QStringList{Talao + "Histórico|" + Tamanho + "|" + oito + "|01-00000001|1"});
    EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaExtraSim(), "SIM_TX403", {extra({{"TX_HISTORICO", oito}})}),
              QStringList{Extra + "Histórico|" + Tamanho + "|" + oito + "|01-111000001|1"});
    EXPECT_EQ(verificaLinhas(SecaoAnulacoesTaloesReceitaSim(), "SIM_AT402", {anulacao({{"AT_HISTORICO", oito}})}),
              QStringList());
    EXPECT_EQ(verificaLinhas(SecaoAnulacoesTaloesExtraSim(), "SIM_AX404",
                             {anulacaoExtra({{"AX_HISTORICO", oito}})}),
              QStringList());
    // Seven characters are below the annulment's minimum as well. The quote is reported in
    // addition, after the size, so one history can give two findings.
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
    // One zero value is reported twice, by two checks with different field names and messages.
    // Both lines have to stay as long as both checks run.
    EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaExtraSim(), "SIM_TX403", {extra({{"TX_VALOR", "0"}})}),
              (QStringList{Extra + "Valor do Talão|Campo não pode ser menor ou Igual a Zero|0|01-111000001|1",
                           Extra + "Valor|Valor do Talão não pode ser menor ou igual a Zero|0|01-111000001|1"}));
    // The two annulment kinds share the message but not the table and kind names.
    const QString at = QStringLiteral("Erro|402-Anulação de Talã|Anulação de Talão|Valor da Anulação|Campo sem valor "
                                      "significativo|");
    const QString ax = QStringLiteral("Erro|404-Anul. de Talão E|Anul. de Talão Extra|Valor da Anulação|Campo sem "
                                      "valor significativo|");
    // The value -5 separates the kinds: the ordinary annulment rejects only zero, the extra one
    // rejects whatever is not above zero. One cent is enough for both.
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
    // Entity type 1 requires an account starting with 1 and type 2 one starting with 2; type 3
    // accepts the 2 here. Each tuple holds the type, the account and the digit that the message
    // must name when the account is refused.
    for (const auto &[entidade, conta, esperado] :
         {std::tuple{1, 211000001, "1"}, {2, 211000001, ""}, {2, 111000001, "2"}, {3, 211000001, ""},
          {1, 111000001, ""}}) {
        // Set before the section runs, since the check depends on the entity type held in ctx.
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
    // The receipts sit in another competence and governo than the annulments. Finding them shows
    // that the look-up is not bound by the filter applied to the rows being checked.
    insere("SIM_TR401", talao({{"TR_COMPETENCIA", "022024"}, {"GOVERNO", 2}}));
    insere("SIM_TX403", extra({{"TX_COMPETENCIA", "022024"}, {"GOVERNO", 2}}));
    // The second row differs only in the receipt's date, 20240306 against 20240305, and is not
    // matched. The date is part of the look-up, though the printed value shows only unit and
    // number.
    EXPECT_EQ(verificaLinhas(SecaoAnulacoesTaloesReceitaSim(), "SIM_AT402",
                             {anulacao(), anulacao({{"AT_DATA_TALAO_ANULADO", 20240306}})}),
              QStringList{"Erro|402-Anulação de Talã|Anulação de Talão|Talão Anulado|Talão Anulado Não localizado na "
                          "tabela de Talões da Receita Orçamentária|01-02-00000001|00000001|2"});
    // Here the first row fails through its account code, while the second matches and stays
    // silent. The finding therefore carries row 1.
    EXPECT_EQ(verificaLinhas(SecaoAnulacoesTaloesExtraSim(), "SIM_AX404",
                             {anulacaoExtra({{"AX_CODIGO_CONTA", 111000002}}), anulacaoExtra()}),
              QStringList{"Erro|404-Anul. de Talão E|Anul. de Talão Extra|Talão Anulado|Talão Anulado Não "
                          "localizado na tabela de Talões da Receita Extra|01-02-00000001|00000001|1"});
}

// The same kinds in the two checkers of the window before 2023: the
// competence's rows of every governo.
namespace {

constexpr auto De2010 = FormaVerificadorSim::Antigo2010;
constexpr auto De2009 = FormaVerificadorSim::Antigo2009;

class ReceitaAntigoTeste : public ReceitaTeste {
protected:
    // The base constructor has already staged the account and the classification. Only the filter
    // changes here; the competence stays the one set up by the base classes, so the builders' rows
    // of 032024 are still the ones read.
    ReceitaAntigoTeste()
    {
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
    }
    // Adds the reference date that the 2009 form checks. The date is merged with mudancas before
    // the call, so a test can still replace it.
    static platform::Params anulacaoExtraAntiga(const platform::Params &mudancas = {})
    {
        return anulacaoExtra(ComValoresSim({{"AX_DATA_REFERENCIA", "202403"}}, mudancas));
    }
};

}

TEST_F(ReceitaAntigoTeste, ReceiptsBankAndClassificationLookUps)
{
    // The first row belongs to governo 2 and is read all the same, which puts the other two at
    // rows 2 and 3. Its bank 9999 exempts it from the account look-up in both forms.
    const std::vector<platform::Params> taloes = {
        talao({{"GOVERNO", 2}, {"TR_NUM_BANCO", "9999"}, {"TR_NUM_AGENCIA", "X"}}),
        talao({{"TR_NUMERO_TALAO", "00000002"}, {"TR_NUM_CONTA", "0000099999"}}),
        // The 2009 checker matches the classification without its source.
        talao({{"TR_NUMERO_TALAO", "00000003"}, {"TR_GRUPO_FONTE", "2"}})};
    const QString conta = QStringLiteral("|Contas Bancárias||Contas deste Talão não localizado na tabela de Contas "
                                         "Bancárias|01-02-0000099999|00000002|2");
    // Two findings in 2010: the unknown account of row 2 and the source group of row 3.
    EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaSim(De2010), "SIM_TR401", taloes),
              (QStringList{"Erro|401-Talões Orçamentá" + conta,
                           "Erro|401-Talões Orçamentá|Receita||Classificação deste Talão não localizado na tabela de "
                           "Receitas Orçamentárias|01-02-111250010000|00000003|3"}));
    // Row 3 passes in 2009 because unit and revenue code match and the source is not compared. The
    // account finding is the same but for the table name.
    EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaSim(De2009), "SIM_TR401", taloes),
              QStringList{"Erro|Talões Orçamentários" + conta});
    // The second receipt has a real bank code with the blank agency and account of the default
    // row, so it is looked up and not found. The first keeps bank 9999 and passes.
    const std::vector<platform::Params> extras = {
        extra({{"GOVERNO", 2}}), extra({{"TX_NUMERO_TALAO", "00000002"}, {"TX_NUM_BANCO", "0001"}})};
    // The printed value ends after the unit because the account is blank, and the key is the
    // receipt number behind the words "Talão - ".
    const QString extraConta = QStringLiteral("|Contas Bancárias||Contas deste Talão não localizado na tabela de Contas "
                                              "Bancárias|01-02-|Talão - 00000002|2");
    EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaExtraSim(De2010), "SIM_TX403", extras),
              QStringList{"Erro|403-Talões Extra" + extraConta});
    EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaExtraSim(De2009), "SIM_TX403", extras),
              QStringList{"Erro|Talões Extra" + extraConta});
}

TEST_F(ReceitaAntigoTeste, ReceiptsCreditTypeAndPayerDocuments)
{
    for (const auto &[tipo, passa] : {std::pair{"12", true}, {"3", false}, {"", false}}) {
        const QString fim = QStringLiteral("|") + tipo + "|00000001|1";
        // Both forms refuse the same credit types and use the same key; only the message differs,
        // with "Tipo de documento de Crédito" in 2010 and "Tipo de Crédito" in 2009.
        EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaSim(De2010), "SIM_TR401", {talao({{"TR_TIPO_DOC_CREDITO", tipo}})}),
                  passa ? QStringList()
                        : QStringList{Talao + "Tipo de Crédito|Tipo de documento de Crédito Fora da Faixa de "
                                              "Abrngência" + fim})
            << tipo;
        EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaSim(De2009), "SIM_TR401", {talao({{"TR_TIPO_DOC_CREDITO", tipo}})}),
                  passa ? QStringList()
                        : QStringList{Talao + "Tipo de Crédito|Tipo de Crédito Fora da Faixa de Abrngência" + fim})
            << tipo;
    }
    struct Caso {
        const char *tipo;
        const char *documento;
        QStringList esperados;   // CAMPO|ERRO
    };
    // The second case has one leading blank. Trimmed, it has the eleven digits of a CPF, so there
    // is no size finding, but the validity check sees the blank and fails. The default form, by
    // contrast, accepts a CNPJ stored between blanks.
    const std::vector<Caso> casos = {
        {"1", "1122233300018", {"CNPJ|" + Tamanho, "CNPJ|CNPJ Inválido"}},
        // Sized trimmed, validated as stored.
        {"2", " 52998224725", {"CPF|CPF Inválido"}},
        {"3", "1", {}},
        {"6", "", {}},
    };
    for (const Caso &c : casos) {
        const platform::Params mudancas = {{"TR_TIPO_DOC_CREDOR", c.tipo}, {"TR_DOC_CREDOR", c.documento}};
        // The forms identify the receipt differently in these findings: 2010 by its number, 2009
        // by its revenue code. The expected text is otherwise the same.
        for (const auto &[forma, chave] : {std::pair{De2010, "01-00000001"}, std::pair{De2009, "01-111250010000"}}) {
            QStringList esperados;
            for (const QString &e : c.esperados)
                esperados << Talao + e + "|" + c.documento + "|" + chave + "|1";
            EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaSim(forma), "SIM_TR401", {talao(mudancas)}), esperados)
                << c.tipo << c.documento << chave;
        }
        QStringList extras;
        // For extra receipts the 2010 key is the bare receipt number, while 2009 uses "01-" and
        // the account code. The table name changes as well, from "403-Talões Extra" to "403 -
        // Talões Extra".
        for (const auto &[forma, chave] : {std::pair{De2010, "00000001"}, std::pair{De2009, "01-111000001"}}) {
            QStringList esperados;
            for (const QString &e : c.esperados)
                esperados << QStringLiteral("Erro|") + (forma == De2010 ? "403-Talões Extra" : "403 - Talões Extra")
                                 + "|403 - Talões Extra|" + e + "|" + c.documento + "|" + chave + "|1";
            EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaExtraSim(forma), "SIM_TX403",
                                     {extra({{"TX_TIPO_DOC_CREDOR", c.tipo}, {"TX_DOC_CREDOR", c.documento}})}),
                      esperados)
                << c.tipo << c.documento << chave;
        }
    }
}

TEST_F(ReceitaAntigoTeste, TheReceiptValueAndKeyOf2009)
{
    // The code has ten digits where the staged one has twelve, so it fails both the look-up and
    // the size check. The seven-character history and the zero value complete the set.
    const platform::Params mudancas = {{"TR_CODIGO_RUBRICA", "1112500100"}, {"TR_HISTORICO", "Receita"},
                                       {"TR_VALOR", "0"}};
    // The look-up is reported first, keyed by the receipt number; the field checks follow, keyed
    // by the revenue code as received.
    EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaSim(De2009), "SIM_TR401", {talao(mudancas)}),
              (QStringList{"Erro|Talões Orçamentários|Receita||Classificação deste Talão não localizado na tabela de "
                           "Receitas Orçamentárias|01-02-1112500100|00000001|1",
                           Talao + "Classificação|" + Tamanho + "|1112500100|01-1112500100|1",
                           Talao + "Histórico|" + Tamanho + "|Receita|01-1112500100|1",
                           Talao + "Valor|Valor do Talão não pode ser menor ou igual a Zero|0|01-1112500100|1"}));
    // The zero value brings no finding in 2010, so the list is one shorter. The classification
    // size is keyed by the bare receipt number and the history by "01-" plus that number.
    EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaSim(De2010), "SIM_TR401", {talao(mudancas)}),
              (QStringList{"Erro|401-Talões Orçamentá|Receita||Classificação deste Talão não localizado na tabela de "
                           "Receitas Orçamentárias|01-02-1112500100|00000001|1",
                           Talao + "Classificação|" + Tamanho + "|1112500100|00000001|1",
                           Talao + "Histórico|" + Tamanho + "|Receita|01-00000001|1"}));
}

TEST_F(ReceitaAntigoTeste, ExtraReceiptsValueAndAccountByEntityType)
{
    // Unlike the ordinary receipt, the extra one has its value checked in both forms, and both 0
    // and -1 give the pair of findings.
    for (const auto &[forma, tabela] : {std::pair{De2010, "403-Talões Extra"}, std::pair{De2009, "403 - Talões Extra"}}) {
        const QString t = QStringLiteral("Erro|") + tabela + "|403 - Talões Extra|";
        for (const char *valor : {"0", "-1"})
            EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaExtraSim(forma), "SIM_TX403", {extra({{"TX_VALOR", valor}})}),
                      (QStringList{t + "Valor do Talão|Campo não pode ser menor ou Igual a Zero|" + valor
                                       + "|01-111000001|1",
                                   t + "Valor|Valor do Talão não pode ser menor ou igual a Zero|" + valor
                                       + "|01-111000001|1"}))
                << valor;
        // With entity type 3 an account starting with 3 passes, so no first digit is demanded.
        ctx.TipoEntidadeSim = 3;
        EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaExtraSim(forma), "SIM_TX403",
                                 {extra({{"TX_CODIGO_CONTA", 311000001}})}),
                  QStringList());
        // A null account fails on size and on the first digit, leaving value and key blank after
        // "01-". Type 1 stays in ctx when the loop goes on to the 2009 form, and the default
        // account 111000001 satisfies it there.
        ctx.TipoEntidadeSim = 1;
        EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaExtraSim(forma), "SIM_TX403",
                                 {extra({{"TX_CODIGO_CONTA", QVariant()}})}),
                  (QStringList{t + "Código da Conta|" + Tamanho + "||01-|1",
                               t + "Código da Conta|Código da conta extra para esta entidade deve iniciar com 1||01-|1"}));
    }
}

TEST_F(ReceitaAntigoTeste, Annulments)
{
    // The receipts of an earlier competence.
    insere("SIM_TR401", talao({{"TR_COMPETENCIA", "022024"}, {"GOVERNO", 2}}));
    // Both receipts are staged before the loop because the annulment sections of each form look
    // them up.
    insere("SIM_TX403", extra({{"TX_COMPETENCIA", "022024"}, {"GOVERNO", 2}}));
    // Room for both modalities.
    testing_support::CompletaColunasSim(db(), QStringLiteral("SIM_AT402"),
                                        testing_support::colunas({{"AT_MODALIDADE", "VARCHAR(2)"}}));
    // The modality "TP" tested below is two characters long, hence the VARCHAR(2).
    testing_support::CompletaColunasSim(db(), QStringLiteral("SIM_AX404"),
                                        testing_support::colunas({{"AX_MODALIDADE", "VARCHAR(2)"}}));
    // One form with the table names its findings carry. The extra annulment needs two of them,
    // because its finding on the history uses another table name than its other findings.
    struct Forma {
        FormaVerificadorSim forma;
        const char *at, *ax, *axHistorico;
    };
    for (const Forma &f : {Forma{De2010, "402-Anulação de Talã", "404-Anul. de Talão E", "404-Anulação de Talã"},
                           Forma{De2009, "Anulação de Talão", "Anul. de Talão Extra", "Anulação de Talão"}}) {
        const QString at = QStringLiteral("Erro|") + f.at + "|Anulação de Talão|";
        const QString ax = QStringLiteral("Erro|") + f.ax + "|Anul. de Talão Extra|";
        // The clean rows come first in each turn, so that a finding further down can be put down
        // to the column changed there.
        EXPECT_EQ(verificaLinhas(SecaoAnulacoesTaloesReceitaSim(f.forma), "SIM_AT402", {anulacao()}), QStringList());
        EXPECT_EQ(verificaLinhas(SecaoAnulacoesTaloesExtraSim(f.forma), "SIM_AX404", {anulacaoExtraAntiga()}),
                  QStringList());
        // A negative value.
        EXPECT_EQ(verificaLinhas(SecaoAnulacoesTaloesReceitaSim(f.forma), "SIM_AT402",
                                 {anulacao({{"AT_VALOR_ANULADO", "-5"}})}),
                  f.forma == De2010 ? QStringList()
                                    : QStringList{at + "Valor da Anulação|Campo sem valor significativo|-5|00000001|1"});
        // The ordinary annulment accepts -5 in 2010 and refuses it in 2009, whereas the extra one
        // refuses it in both.
        EXPECT_EQ(verificaLinhas(SecaoAnulacoesTaloesExtraSim(f.forma), "SIM_AX404",
                                 {anulacaoExtraAntiga({{"AX_VALOR_ANULADO", "-5"}})}),
                  QStringList{ax + "Valor da Anulação|Campo sem valor significativo|-5|00000001|1"});
        // T and P are valid alone and together, X is not. Both kinds and both forms agree on this,
        // so a single table of cases serves the four combinations.
        for (const auto &[modalidade, passa] :
             {std::pair{"T", true}, {"P", true}, {"TP", true}, {"X", false}, {"", false}}) {
            const QString fim = QStringLiteral("Modalidade da Anulação|Campo diferente do especificado pelo manual do "
                                               "SIM|") + modalidade + "|00000001|1";
            EXPECT_EQ(verificaLinhas(SecaoAnulacoesTaloesReceitaSim(f.forma), "SIM_AT402",
                                     {anulacao({{"AT_MODALIDADE", modalidade}})}),
                      passa ? QStringList() : QStringList{at + fim})
                << modalidade;
            EXPECT_EQ(verificaLinhas(SecaoAnulacoesTaloesExtraSim(f.forma), "SIM_AX404",
                                     {anulacaoExtraAntiga({{"AX_MODALIDADE", modalidade}})}),
                      passa ? QStringList() : QStringList{ax + fim})
                << modalidade;
        }
        // A quote in the history: a finding of the annulments alone.
        const QString aspas = QStringLiteral("Histórico|Aspas dentro de um campo caractere|Anulação \"x\"|00000001|1");
        EXPECT_EQ(verificaLinhas(SecaoAnulacoesTaloesReceitaSim(f.forma), "SIM_AT402",
                                 {anulacao({{"AT_HISTORICO", "Anulação \"x\""}})}),
                  QStringList{at + aspas});
        // The line is built from axHistorico, and its kind is "Anulação de Talão", not the "Anul.
        // de Talão Extra" of the ax prefix.
        EXPECT_EQ(verificaLinhas(SecaoAnulacoesTaloesExtraSim(f.forma), "SIM_AX404",
                                 {anulacaoExtraAntiga({{"AX_HISTORICO", "Anulação \"x\""}})}),
                  QStringList{QStringLiteral("Erro|") + f.axHistorico + "|Anulação de Talão|" + aspas});
        // Only the history changes. Number, unit and date stay as they were, so when the loop
        // turns to the 2009 form its annulments can still match this receipt.
        EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaSim(f.forma), "SIM_TR401",
                                 {talao({{"TR_HISTORICO", "Receita \"x\""}})}),
                  QStringList());
        EXPECT_EQ(verificaLinhas(SecaoTaloesReceitaExtraSim(f.forma), "SIM_TX403",
                                 {extra({{"TX_HISTORICO", "Receita \"x\""}})}),
                  QStringList());
        // The reference date is the 2009 checker's alone, after the exercise.
        EXPECT_EQ(verificaLinhas(SecaoAnulacoesTaloesExtraSim(f.forma), "SIM_AX404",
                                 {anulacaoExtraAntiga({{"AX_EXERCICIO", "2024"}, {"AX_DATA_REFERENCIA", ""},
                                                       {"AX_DATA_ANULACAO", 0}})}),
                  f.forma == De2010
                      ? (QStringList{ax + "Exercício|amanho do Campo diferente do especificado pelo manual do SIM|2024|"
                                          "00000001|1",
                                     ax + "Data da Anulação|" + Tamanho + "|0|00000001|1"})
                      : (QStringList{ax + "Exercício|amanho do Campo diferente do especificado pelo manual do SIM|2024|"
                                          "00000001|1",
                                     ax + "Data de Referência|amanho do Campo diferente do especificado pelo manual do "
                                          "SIM||00000001|1",
                                     ax + "Data da Anulação|" + Tamanho + "|0|00000001|1"}))
            << f.ax;
    }
}
