/*
 * Runs the four patrimony sections (assets, assets per unit, disposals and assets per commitment)
 * in their default form and compares the findings word for word. The fixture stages the
 * responsible agent, and each test adds the unit, asset or commitment that its section looks up
 * before running it. A clean row is built once and then altered column by column, so that a
 * finding can be traced to the changed value. Besides the findings, the tests pin the number of
 * items counted in ctx, the list in edit6 and the row numbers, which advance differently for
 * assets than for the other kinds.
 */
#include "DocumentosVerificacaoSimFixtureTest.h"

#include "sim/validation/VerificacoesPatrimonioSim.h"

using testing_support::ComValoresSim;

namespace {

const QString Tamanho = QStringLiteral("Tamanho do Campo Diferente do Especificao Pelo Manual do SIM");
const QString SemValor = QStringLiteral("Campo sem valor significativo");
// Twenty characters, the length that passes the size check on the asset number; the ten-character
// and four-character numbers used further down are both reported.
const QString Tombo = QStringLiteral("00000000000000000001");
const QString Cpf = QStringLiteral("52998224725");

// The person responsible for the assets, staged in another competence and
// governo.
class PatrimonioTeste : public DocumentosTeste {
protected:
    PatrimonioTeste()
    {
        testing_support::SemRestricoesSim(db(), {"SIM_BP980", "SIM_BO981", "SIM_RB982", "SIM_BN983"}, true);
        // Competence, governo and unit all differ from those of the rows under test, which still
        // pass. The look-up therefore rests on the four values of the person alone.
        insere("SIM_AP951", {{"AP_COMPETENCIA", "012024"}, {"GOVERNO", 2}, {"AP_CODIGO_ORGAO", "05"},
                             {"AP_CODIGO_UNIDADE", "06"}, {"AP_CPF", Cpf}, {"AP_FORMA_INGRESSO", "1"},
                             {"AP_TIPO_RELACAO", "2"}, {"AP_EXP_NOMEACAO", "0001/2024"}});
    }

    // The responsible person's four columns of a kind.
    static platform::Params responsavel(const QString &p)
    {
        return {{p + "_CPF_RESPONSAVEL", Cpf}, {p + "_FORMA_INGRESSO", "1"}, {p + "_TIPO_RELACAO", "2"},
                {p + "_EXP_NOMEACAO", "0001/2024"}};
    }
    static platform::Params bem(const platform::Params &mudancas = {})
    {
        // The agent's columns are merged in first and mudancas last, so a test may override either
        // group. Unaltered, the row passes the whole section.
        return ComValoresSim(ComValoresSim({{"BP_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"BP_REG_TOMBO", Tombo},
                                            {"BP_DATA_REGISTRO", 20240105}, {"BP_CLASSIFICACAO", "123456789"},
                                            {"BP_DESCRICAO", "Mesa de escritório"}, {"BP_NATUREZA", 1},
                                            {"BP_EXERCICIO", 202400}, {"BP_VALOR_BEM", "1000.00"},
                                            {"BP_VALOR_RESIDUAL", "100.00"}, {"BP_VALOR_DEPRECIAVEL", "900.00"},
                                            {"BP_VIDA_UTIL", 10}, {"BP_CODIGO_ORGAO", "01"},
                                            {"BP_CODIGO_UNIDADE", "02"}},
                                           responsavel("BP")),
                             mudancas);
    }
};

}

TEST_F(PatrimonioTeste, TheRowCounterRisesTwicePerAsset)
{
    const QString segundo = QStringLiteral("00000000000000000002");
    // The date check sees the counter after its first rise and the later checks after its second.
    // Asset one is thus 1 and then 2, and asset two is 3 and then 4, which is why its seven-digit
    // date carries 3 and its zero value 4.
    EXPECT_EQ(verificaLinhas(SecaoBensIncorporadosSim(), "SIM_BP980",
                             {bem(), bem({{"BP_REG_TOMBO", segundo}, {"BP_DATA_REGISTRO", 2024010},
                                          {"BP_VALOR_BEM", "0"}})}),
              (QStringList{"Erro|980-Bens Incorporado|Bens Incorporados|Data do Registro|" + Tamanho + "|2024010|" +
                               segundo + "|3",
                           "Erro|980-Bens Incorporado|Bens Incorporados|Valor do Bem|" + SemValor + "|0|" + segundo +
                               "|4"}));
    // Eleven items for each of the two assets, counted whether or not the check found something.
    EXPECT_EQ(ctx.ItensVerificadosSim, 22);
    // Both asset numbers are listed, the clean one included.
    EXPECT_EQ(edit6, (QStringList{Tombo, segundo}));
    EXPECT_EQ(passos, 1);
}

TEST_F(PatrimonioTeste, AssetValuesLifeAndFields)
{
    // These three findings are warnings, while a zero asset value is an error. The limits differ
    // too: a depreciable value of -1 is reported like a zero, but for the useful life zero alone
    // counts, so -5 passes below.
    const QString aviso = QStringLiteral("Aviso|980-Bens Incorporado|Bens Incorporados|");
    // The first row's checks after the date carry LINHA 2.
    const QString fim = "|" + Tombo + "|2";
    // Residual and depreciable values and a life of 0 are warnings; a negative life passes.
    EXPECT_EQ(verificaLinhas(SecaoBensIncorporadosSim(), "SIM_BP980",
                             {bem({{"BP_VALOR_RESIDUAL", "0"}, {"BP_VALOR_DEPRECIAVEL", "-1"}, {"BP_VIDA_UTIL", 0}})}),
              (QStringList{aviso + "Valor Residual|" + SemValor + "|0" + fim,
                           aviso + "Valor depreciável|" + SemValor + "|-1" + fim,
                           aviso + "Vida Útil|" + SemValor + "|0" + fim}));
    EXPECT_EQ(verificaLinhas(SecaoBensIncorporadosSim(), "SIM_BP980", {bem({{"BP_VIDA_UTIL", -5}})}), QStringList());
    const QString curto = QStringLiteral("0000000001");
    // Five faults in one row fix the order of the checks: classification, description, asset
    // number, nature, exercise. The short number is also the key, so it closes each expected line,
    // and in the finding on its own size it appears twice.
    EXPECT_EQ(verificaLinhas(SecaoBensIncorporadosSim(), "SIM_BP980",
                             {bem({{"BP_REG_TOMBO", curto}, {"BP_CLASSIFICACAO", "1234"},
                                   {"BP_DESCRICAO", "Mesa \"grande\""}, {"BP_NATUREZA", 3}, {"BP_EXERCICIO", 2024}})}),
              (QStringList{"Erro|980-Bens Incorporado|Bens Incorporados|Classificação do Bem|" + Tamanho +
                               "|20240105|" + curto + "|2",
                           "Erro|980-Bens Incorporado|Bens Incorporados|Descrição do Bem|Aspas dentro de um campo "
                           "caractere|Mesa \"grande\"|" + curto + "|2",
                           "Erro|980-Bens Incorporado|Bens Incorporados|Registro do Bem|" + Tamanho + "|" + curto +
                               "|" + curto + "|2",
                           "Erro|980-Bens Incorporado|Bens Incorporados|Classificação do Bem|Campo fora da faixa de "
                           "abrangência|3|" + curto + "|2",
                           "Erro|980-Bens Incorporado|Bens Incorporados|Exercício|" + Tamanho + "|2024|" + curto +
                               "|2"}));
}

TEST_F(PatrimonioTeste, TheResponsiblePersonIsFoundByAllFourValues)
{
    // One of the four values is wrong on each turn, and one mismatch is enough to lose the agent.
    // No value may therefore be dropped from the comparison.
    for (const char *coluna : {"BP_CPF_RESPONSAVEL", "BP_FORMA_INGRESSO", "BP_TIPO_RELACAO", "BP_EXP_NOMEACAO"}) {
        platform::Params outro = responsavel("BP");
        for (auto &[c, v] : outro)
            if (c == QString::fromLatin1(coluna))
                v = QStringLiteral("9");
        // The printed key is joined in the order in which responsavel lists the columns: CPF, form
        // of entry, type of relation, appointment. Reordering that list would break this
        // expectation even if the look-up still worked.
        QStringList chave;
        for (const auto &[c, v] : outro)
            chave << v.toString();
        EXPECT_EQ(verificaLinhas(SecaoBensIncorporadosSim(), "SIM_BP980", {bem(outro)}),
                  QStringList{"Erro|980-Bens Incorporado|951-Agentes Públicos||Responsável pelo registro não localizado "
                              "na tabela de Agentes Públicos|" + chave.join(u'-') + "|" + Tombo + "|2"})
            << coluna;
    }
}

TEST_F(PatrimonioTeste, AssetsPerBudgetUnit)
{
    // Registered in another competence than the rows, and still found by the clean row below.
    insere("SIM_UO104", {{"UO_COMPETENCIA", "012024"}, {"UO_CODIGO_ORGAO", "01"}, {"UO_CODIGO_UNIDADE", "02"}});
    const platform::Params porUnidade =
        ComValoresSim({{"BO_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"BO_REG_TOMBO", Tombo},
                       {"BO_DATA_DISPONIBIL", 20240105}, {"BO_EXERCICIO", 202400}, {"BO_DATA_REFERENCIA", 202403},
                       {"BO_CODIGO_ORGAO", "01"}, {"BO_CODIGO_UNIDADE", "02"}},
                      responsavel("BO"));
    EXPECT_EQ(verificaLinhas(SecaoBensPorUnidadeSim(), "SIM_BO981", {porUnidade}), QStringList());
    // Six checks, the unit look-up without an item of its own.
    EXPECT_EQ(ctx.ItensVerificadosSim, 5);
    const QString bo = QStringLiteral("Erro|981-Bens p/Unidades|Bens p/Unidades|");
    const QString fim = QStringLiteral("|0001|1");
    // All six checks fail in one row, which shows their order and that an early failure does not
    // stop the later ones. The seven-digit date and the eight-digit reference date fail on size,
    // unit 01-03 is not staged, and relation type 1 differs from the agent's 2.
    EXPECT_EQ(verificaLinhas(SecaoBensPorUnidadeSim(), "SIM_BO981",
                             {ComValoresSim(porUnidade, {{"BO_REG_TOMBO", "0001"}, {"BO_DATA_DISPONIBIL", 2024010},
                                                         {"BO_EXERCICIO", 2024}, {"BO_DATA_REFERENCIA", 20240301},
                                                         {"BO_CODIGO_UNIDADE", "03"}, {"BO_TIPO_RELACAO", "1"}})}),
              (QStringList{bo + "Data do Registro|" + Tamanho + "|2024010" + fim,
                           bo + "Registro do Bem|" + Tamanho + "|0001" + fim, bo + "Exercício|" + Tamanho + "|2024" + fim,
                           bo + "Dt Referencia.|" + Tamanho + "|20240301" + fim,
                           bo + "U.O.|Unidade não localizada na tabela de Unidades Orçamentárias|01-03" + fim,
                           "Erro|981-Bens p/Unidades|951-Agentes Públicos||Responsável pelo registro não localizado na "
                           "tabela de Agentes Públicos|" + Cpf + "-1-1-0001/2024" + fim}));
}

TEST_F(PatrimonioTeste, DisposalsOfAssetsNotIncorporatedAreWarnings)
{
    // The asset was staged in an earlier competence and by another governo, and the disposal still
    // finds it. The unit does count, as the run with unit 03 shows.
    insere("SIM_BP980", bem({{"BP_COMPETENCIA", "012024"}, {"GOVERNO", 2}}));
    const platform::Params baixa =
        ComValoresSim({{"RB_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"RB_REG_TOMBO", Tombo},
                       {"RB_DATA_REAVALIACAO", 20240310}, {"RB_SITUACAO", 1}, {"RB_EXERCICIO", 202400},
                       {"RB_DATA_REFERENCIA", 202403}, {"RB_CODIGO_ORGAO", "01"}, {"RB_CODIGO_UNIDADE", "02"}},
                      responsavel("RB"));
    EXPECT_EQ(verificaLinhas(SecaoBaixasBensSim(), "SIM_RB982", {baixa}), QStringList());
    EXPECT_EQ(ctx.ItensVerificadosSim, 5);
    // The severity is left out of this prefix because the section uses both: a missing asset is a
    // warning, the other findings are errors.
    const QString rb = QStringLiteral("|982-Baixa de Bens|Baixa de Bens|");
    const QString naoLocalizado = QStringLiteral("Bem |Bem  não localizada na tabela de Bens Patrimoniais|");
    // Another unit, or an asset not staged at all.
    EXPECT_EQ(verificaLinhas(SecaoBaixasBensSim(), "SIM_RB982", {ComValoresSim(baixa, {{"RB_CODIGO_UNIDADE", "03"}})}),
              QStringList{"Aviso" + rb + naoLocalizado + "01 - 03 - " + Tombo + "|" + Tombo + "|1"});
    const QString outro = QStringLiteral("00000000000000000009");
    // The three size checks come first, then the asset, then the agent. The warning in the middle
    // does not keep the agent look-up from running.
    EXPECT_EQ(verificaLinhas(SecaoBaixasBensSim(), "SIM_RB982",
                             {ComValoresSim(baixa, {{"RB_REG_TOMBO", outro}, {"RB_DATA_REAVALIACAO", 2024031},
                                                    {"RB_EXERCICIO", 24}, {"RB_DATA_REFERENCIA", 2024},
                                                    {"RB_EXP_NOMEACAO", "0002/2024"}})}),
              (QStringList{"Erro" + rb + "Data da Reavaliação|" + Tamanho + "|2024031|" + outro + "|1",
                           "Erro" + rb + "Exercício|" + Tamanho + "|24|" + outro + "|1",
                           "Erro" + rb + "Referência|" + Tamanho + "|2024|" + outro + "|1",
                           "Aviso" + rb + naoLocalizado + "01 - 02 - " + outro + "|" + outro + "|1",
                           "Erro" + rb + "|Responsável pelo registro não localizado na tabela de Agentes Públicos|" +
                               Cpf + " - 1 - 2 - 0002/2024|" + outro + "|1"}));
}

TEST_F(PatrimonioTeste, AssetsPerCommitmentLookUpOnlyTheExercisesCommitments)
{
    insere("SIM_NE601", {{"NE_COMPETENCIA", "022024"}, {"GOVERNO", 2}, {"NE_CODIGO_ORGAO", "01"},
                         {"NE_CODIGO_UNIDADE", "02"}, {"NE_DATA_EMPENHO", 20240205}, {"NE_EMPENHO", "00000012"}});
    const platform::Params porEmpenho = {{"BN_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"BN_REG_TOMBO", Tombo},
                                         {"BN_EXERCICIO", 202400}, {"BN_CODIGO_ORGAO", "01"},
                                         {"BN_CODIGO_UNIDADE", "02"}, {"BN_DATA_EMPENHO", 20240205},
                                         {"BN_NOTA_EMPENHO", "00000012"}, {"BN_DATA_REFERENCIA", 202403}};
    // Each call starts from the clean row and applies its own changes, so no case carries over
    // into the next.
    auto bens = [&](const platform::Params &mudancas) {
        return verificaLinhas(SecaoBensPorEmpenhoSim(), "SIM_BN983", {ComValoresSim(porEmpenho, mudancas)});
    };
    EXPECT_EQ(bens({}), QStringList());
    // Five checks, the commitment look-up without an item of its own.
    EXPECT_EQ(ctx.ItensVerificadosSim, 4);
    const QString bn = QStringLiteral("Erro|983-Bens p/Empenho|Bens p/Empenho|");
    const QString fim = "|" + Tombo + "|1";
    const QString invalida = bn + "Data Empenho|Data Inválida|";
    // The exercise is 2024. A commitment number that is not staged is reported for a 2024 date,
    // while 20231205 passes without a look-up. The lower limit lies between 20091231, reported as
    // invalid, and 20100101, accepted. A null date is invalid too and prints nothing between the
    // bars. In the last case the asset number is 1, so the line endings "|1|1" are the key and
    // then the row.
    const std::vector<std::pair<platform::Params, QStringList>> casos = {
        {{{"BN_NOTA_EMPENHO", "00000013"}},
         {"Erro|983-Bens p/Empenho|Empenhos|Chave|Bem não localizada na tabela de Empenhos|01-02 - 20240205-00000013" +
          fim}},
        // A commitment of another year is not looked up.
        {{{"BN_DATA_EMPENHO", 20231205}}, {}},
        {{{"BN_DATA_EMPENHO", 20091231}}, {invalida + "20091231" + fim}},
        {{{"BN_DATA_EMPENHO", QVariant()}}, {invalida + fim}},
        {{{"BN_DATA_EMPENHO", 20100101}}, {}},
        {{{"BN_REG_TOMBO", "1"}, {"BN_EXERCICIO", 2024}, {"BN_DATA_REFERENCIA", 20240}},
         {bn + "Registro do Bem|" + Tamanho + "|1|1|1", bn + "Exercício|" + Tamanho + "|2024|1|1",
          bn + "Exercício|" + Tamanho + "|20240|1|1"}},
    };
    for (const auto &[mudancas, esperados] : casos)
        EXPECT_EQ(bens(mudancas), esperados) << esperados.join(u'\n').toStdString();
}
