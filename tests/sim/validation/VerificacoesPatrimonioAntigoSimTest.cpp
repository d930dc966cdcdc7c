// The patrimony kinds (980 to 983) in the two checkers of the window before 2023.
#include "DocumentosVerificacaoSimFixtureTest.h"

#include "sim/validation/VerificacoesPatrimonioSim.h"

using testing_support::ComValoresSim;

namespace {

constexpr auto De2010 = FormaVerificadorSim::Antigo2010;
constexpr auto De2009 = FormaVerificadorSim::Antigo2009;
// The expected findings are whole strings: severity, table, kind, field, error, value, key and row
// number joined by bars. These texts must therefore match the checkers' output to the letter,
// accents and spelling included.
const QString Tamanho = QStringLiteral("Tamanho do Campo Diferente do Especificao Pelo Manual do SIM");
const QString Faixa = QStringLiteral("Campo fora da faixa de abrangência");
const QString SemValor = QStringLiteral("Campo sem valor significativo");
const QString NaoLocalizado = QStringLiteral("Responsável pelo registro não localizado na tabela de Agentes Públicos");
const QString Tombo = QStringLiteral("00000000000000000001");
const QString Tombo2 = QStringLiteral("00000000000000000002");
const QString Cpf = QStringLiteral("52998224725");

// The whole entity at 03/2012; the person responsible registered in unit
// 05-06 of another competence.
class PatrimonioAntigoTeste : public DocumentosTeste {
protected:
    PatrimonioAntigoTeste()
    {
        // With PorGoverno off, rows are read whatever their GOVERNO, which is how the assets of
        // governo 7 come to appear in the findings.
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        // Three six-digit layouts meet in these tests and cannot be swapped: the competence is
        // month then year (032012), a reference date is year then month (201203), and an exercise
        // is the year followed by two zeros (201200).
        ctx.Competencia = QStringLiteral("032012");
        ctx.Exercicio = 2012;
        testing_support::SemRestricoesSim(db(), {"SIM_BP980", "SIM_BO981", "SIM_RB982", "SIM_BN983"}, true);
        // Unit 05-06 is not the 01-02 of the rows under test. A look-up over the whole table finds
        // this agent, while one limited to the row's own unit misses it, and that separates the
        // two forms for kinds 980 and 981.
        insere("SIM_AP951", {{"AP_COMPETENCIA", "012012"}, {"AP_CODIGO_ORGAO", "05"}, {"AP_CODIGO_UNIDADE", "06"},
                             {"AP_CPF", Cpf}, {"AP_FORMA_INGRESSO", "1"}, {"AP_TIPO_RELACAO", "2"},
                             {"AP_EXP_NOMEACAO", "0001/2012"}});
    }

    // The values repeat the agent staged in the constructor, and p selects the columns of the
    // kind, so "BO" gives BO_CPF_RESPONSAVEL and its three companions. Changing one side alone
    // makes the agent look-up fail in tests that expect no finding.
    static platform::Params responsavel(const QString &p)
    {
        return {{p + "_CPF_RESPONSAVEL", Cpf}, {p + "_FORMA_INGRESSO", "1"}, {p + "_TIPO_RELACAO", "2"},
                {p + "_EXP_NOMEACAO", "0001/2012"}};
    }
    // A clean asset of unit 01-02 (GOVERNO as another governo's: the older
    // checkers read the whole entity).
    static platform::Params bem(const platform::Params &mudancas = {})
    {
        // The inner call adds the agent's columns and the outer one lays mudancas over the result,
        // so a test can replace an agent column too. The row has no findings in the 2010 form
        // only: in 2009 its classification is outside "123" and its agent is not in unit 01-02.
        return ComValoresSim(ComValoresSim({{"BP_COMPETENCIA", "032012"}, {"GOVERNO", 7}, {"BP_REG_TOMBO", Tombo},
                                            {"BP_DATA_REGISTRO", 20120105}, {"BP_CLASSIFICACAO", "123456789"},
                                            {"BP_DESCRICAO", "Mesa"}, {"BP_NATUREZA", 1}, {"BP_EXERCICIO", 201200},
                                            {"BP_VALOR_BEM", "1000.00"}, {"BP_VALOR_RESIDUAL", "100.00"},
                                            {"BP_VALOR_DEPRECIAVEL", "900.00"}, {"BP_VIDA_UTIL", 10},
                                            {"BP_CODIGO_ORGAO", "01"}, {"BP_CODIGO_UNIDADE", "02"}},
                                           responsavel("BP")),
                             mudancas);
    }
};

}

TEST_F(PatrimonioAntigoTeste, AssetsIncorporatedByForm)
{
    // The first row fails on classification, nature and value, the second on the quotes and the
    // zero life. The third would add a row 3 if the competence were ignored, so its absence from
    // both expected lists is part of the test.
    const std::vector<platform::Params> linhas{
        bem({{"BP_CLASSIFICACAO", "4"}, {"BP_NATUREZA", 3}, {"BP_VALOR_BEM", "0"}}),
        bem({{"BP_REG_TOMBO", Tombo2}, {"BP_DESCRICAO", "Mesa \"grande\""}, {"BP_VIDA_UTIL", 0}}),
        // Another competence is not read.
        bem({{"BP_REG_TOMBO", "X"}, {"BP_COMPETENCIA", "022012"}}),
    };
    const QString bp = QStringLiteral("|980-Bens Incorporado|Bens Incorporados|");
    const QString classificacao = QStringLiteral("Classificação do Bem|");
    // The agent of unit 05-06 is accepted here for assets of unit 01-02, hence no agent finding. A
    // zero asset value is an error, while a useful life of zero is only a warning.
    EXPECT_EQ(verificaLinhas(SecaoBensIncorporadosSim(De2010), "SIM_BP980", linhas),
              (QStringList{"Erro" + bp + classificacao + Tamanho + "|4|" + Tombo + "|1",
                           "Erro" + bp + classificacao + Faixa + "|3|" + Tombo + "|1",
                           "Erro" + bp + "Valor do Bem|" + SemValor + "|0|" + Tombo + "|1",
                           "Erro" + bp + "Descrição do Bem|Aspas dentro de um campo caractere|Mesa \"grande\"|" +
                               Tombo2 + "|2",
                           "Aviso" + bp + "Vida Útil|" + SemValor + "|0|" + Tombo2 + "|2"}));
    // The numbers come in reading order, one for each asset read, with or without findings; the
    // asset of 022012 is absent.
    EXPECT_EQ(edit6, (QStringList{Tombo, Tombo2}));

    // 2009: the classification within "123", no amounts, the person responsible
    // looked up in the asset's unit too; Edit6 left alone.
    edit6.clear();
    const QString b9 = QStringLiteral("|Bens Incorporados|Bens Incorporados|");
    const QString agente = QStringLiteral("Erro|Bens Incorporados|951-Agentes Públicos||") + NaoLocalizado + "|" + Cpf +
                           "-1-2-0001/2012|";
    // The same rows change their outcome: classification 123456789, clean in 2010, is now out of
    // range, while the zero value and the zero life go unreported. Within a row the description
    // comes first, then classification and nature, then the agent.
    EXPECT_EQ(verificaLinhas(SecaoBensIncorporadosSim(De2009), "SIM_BP980", linhas),
              (QStringList{"Erro" + b9 + classificacao + Faixa + "|4|" + Tombo + "|1",
                           "Erro" + b9 + classificacao + Faixa + "|3|" + Tombo + "|1", agente + Tombo + "|1",
                           "Erro" + b9 + "Descrição do Bem|Aspas dentro de um campo caractere|Mesa \"grande\"|" +
                               Tombo2 + "|2",
                           "Erro" + b9 + classificacao + Faixa + "|123456789|" + Tombo2 + "|2", agente + Tombo2 + "|2"}));
    EXPECT_TRUE(edit6.isEmpty());
    // The agent of the asset's unit is found in both.
    const platform::Params naUnidade{{"BP_CODIGO_ORGAO", "05"}, {"BP_CODIGO_UNIDADE", "06"}};
    // Two defaults must change for a clean 2009 row: the unit, so that the agent is found, and the
    // classification, since "12" lies within "123" and the default does not.
    EXPECT_EQ(verificaLinhas(SecaoBensIncorporadosSim(De2009), "SIM_BP980",
                             {bem(ComValoresSim(naUnidade, {{"BP_CLASSIFICACAO", "12"}}))}),
              QStringList());
    EXPECT_EQ(verificaLinhas(SecaoBensIncorporadosSim(De2010), "SIM_BP980", {bem(naUnidade)}), QStringList());
}

TEST_F(PatrimonioAntigoTeste, NatureAndClassificationLists)
{
    struct Caso {
        QVariant natureza;
        const char *classificacao2009;
        bool natureza2010, classificacao9;   // reported
    };
    // Each row is run twice, with the nature going to the 2010 form and the classification to the
    // 2009 form. A part of the list counts as valid, not just a single digit: "23" and "123" pass
    // within "123", and nature 12 passes beside 1 and 2.
    const std::vector<Caso> casos{
        {1, "1", false, false}, {2, "23", false, false}, {12, "123", false, false},
        {3, "4", true, true},   {QVariant(), "", true, true},
    };
    for (const Caso &c : casos) {
        const QStringList r10 = verificaLinhas(SecaoBensIncorporadosSim(De2010), "SIM_BP980",
                                               {bem({{"BP_NATUREZA", c.natureza}})});
        EXPECT_EQ(r10.size(), c.natureza2010 ? 1 : 0) << c.natureza.toString().toStdString();
        // The row is placed in the agent's unit so that the agent look-up adds no finding of its
        // own. Without that the sizes would be one higher and the classification could not be
        // judged from the count.
        const QStringList r9 =
            verificaLinhas(SecaoBensIncorporadosSim(De2009), "SIM_BP980",
                           {bem({{"BP_CLASSIFICACAO", QString::fromLatin1(c.classificacao2009)},
                                 {"BP_CODIGO_ORGAO", "05"}, {"BP_CODIGO_UNIDADE", "06"}})});
        EXPECT_EQ(r9.size(), c.classificacao9 ? 1 : 0) << c.classificacao2009;
    }
}

TEST_F(PatrimonioAntigoTeste, AssetsPerUnitLookUpTheAgentInTheUnitIn2009)
{
    insere("SIM_UO104", {{"UO_COMPETENCIA", "012012"}, {"UO_CODIGO_ORGAO", "01"}, {"UO_CODIGO_UNIDADE", "02"}});
    const platform::Params porUnidade =
        ComValoresSim({{"BO_COMPETENCIA", "032012"}, {"BO_REG_TOMBO", Tombo}, {"BO_DATA_DISPONIBIL", 20120105},
                       {"BO_EXERCICIO", 201200}, {"BO_DATA_REFERENCIA", 201203}, {"BO_CODIGO_ORGAO", "01"},
                       {"BO_CODIGO_UNIDADE", "02"}},
                      responsavel("BO"));
    // The same row given twice yields nothing, so a repeated asset number is not a finding in this
    // form.
    EXPECT_EQ(verificaLinhas(SecaoBensPorUnidadeSim(De2010), "SIM_BO981", {porUnidade, porUnidade}), QStringList());
    // Unit 01-02 itself is found through the SIM_UO104 row of 012012. What fails is the four-digit
    // reference date and the agent, who is registered in 05-06 and not in the asset's unit.
    EXPECT_EQ(verificaLinhas(SecaoBensPorUnidadeSim(De2009), "SIM_BO981",
                             {ComValoresSim(porUnidade, {{"BO_DATA_REFERENCIA", 2012}})}),
              (QStringList{"Erro|Bens p/Unidades|Bens p/Unidades|Dt Referencia.|" + Tamanho + "|2012|" + Tombo + "|1",
                           "Erro|Bens p/Unidades|951-Agentes Públicos||" + NaoLocalizado + "|" + Cpf +
                               "-1-2-0001/2012|" + Tombo + "|1"}));
}

TEST_F(PatrimonioAntigoTeste, ARevaluedAssetNeverSentIsAWarningIn2010AndAnErrorIn2009)
{
    // Sent by 980 in another competence: found.
    insere("SIM_BP980", bem({{"BP_COMPETENCIA", "012011"}}));
    const platform::Params baixa =
        ComValoresSim({{"RB_COMPETENCIA", "032012"}, {"RB_REG_TOMBO", Tombo}, {"RB_DATA_REAVALIACAO", 20120310},
                       {"RB_SITUACAO", 1}, {"RB_EXERCICIO", 201200}, {"RB_DATA_REFERENCIA", 201203},
                       {"RB_CODIGO_ORGAO", "01"}, {"RB_CODIGO_UNIDADE", "02"}},
                      responsavel("RB"));
    const platform::Params nunca = ComValoresSim(baixa, {{"RB_REG_TOMBO", Tombo2}});
    const QString naoLocalizado = QStringLiteral("Bem |Bem  não localizada na tabela de Bens Patrimoniais|01 - 02 - ");
    // Both rows are read, but only the second asset lacks a 980 record, so the single warning
    // carries row 2.
    EXPECT_EQ(verificaLinhas(SecaoBaixasBensSim(De2010), "SIM_RB982", {baixa, nunca}),
              QStringList{"Aviso|982-Baixa de Bens|Baixa de Bens|" + naoLocalizado + Tombo2 + "|" + Tombo2 + "|2"});
    // The first row stays clean although its unit is not the agent's, so for disposals the 2009
    // form does not tie the agent to the unit. The second row gets its agent finding from the
    // changed EXP_NOMEACAO, and the key is joined by " - " here, not by a bare hyphen.
    EXPECT_EQ(verificaLinhas(SecaoBaixasBensSim(De2009), "SIM_RB982",
                             {baixa, ComValoresSim(nunca, {{"RB_EXP_NOMEACAO", "9"}})}),
              (QStringList{"Erro|Baixa de Bens|Baixa de Bens|" + naoLocalizado + Tombo2 + "|" + Tombo2 + "|2",
                           "Erro|Baixa de Bens|Baixa de Bens||" + NaoLocalizado + "|" + Cpf + " - 1 - 2 - 9|" + Tombo2 +
                               "|2"}));
}

TEST_F(PatrimonioAntigoTeste, AssetsPerCommitmentByYearAndForm)
{
    // The commitment belongs to 022012 and the rows under test to 032012, so the look-up must
    // reach beyond the competence being checked.
    insere("SIM_NE601", {{"NE_COMPETENCIA", "022012"}, {"NE_CODIGO_ORGAO", "01"}, {"NE_CODIGO_UNIDADE", "02"},
                         {"NE_DATA_EMPENHO", 20120205}, {"NE_EMPENHO", "00000012"}});
    const platform::Params porEmpenho = {{"BN_COMPETENCIA", "032012"}, {"BN_REG_TOMBO", Tombo},
                                         {"BN_EXERCICIO", 201200}, {"BN_CODIGO_ORGAO", "01"},
                                         {"BN_CODIGO_UNIDADE", "02"}, {"BN_DATA_EMPENHO", 20120205},
                                         {"BN_NOTA_EMPENHO", "00000012"}, {"BN_DATA_REFERENCIA", 201203}};
    const QString fim = "|" + Tombo + "|1";
    // The value printed is unit, date and commitment number, for example "01-02 -
    // 20110315-00000012"; the closing part with asset number and row is added after the
    // placeholders are filled.
    const auto chave = [&fim](const char *tabela, const char *data) {
        return QStringLiteral("Erro|%1|Empenhos|Chave|Bem não localizada na tabela de Empenhos|01-02 - %2-00000012")
                   .arg(QString::fromLatin1(tabela), QString::fromLatin1(data))
               + fim;
    };
    const auto invalida = [&fim](const char *tabela, const char *data) {
        return QStringLiteral("Erro|%1|Bens p/Empenho|Data Empenho|Data Inválida|%2")
                   .arg(QString::fromLatin1(tabela), QString::fromLatin1(data))
               + fim;
    };
    struct Caso {
        FormaVerificadorSim forma;
        QVariant data;
        QStringList esperados;
    };
    // Only 20120205 matches the staged commitment. The 2010 form passes over 2011, a year other
    // than the exercise, and reports 2009 as invalid without a look-up. The 2009 form looks up
    // each of these dates and also calls 20081231 invalid, so that date gives two findings, the
    // look-up first.
    const std::vector<Caso> casos{
        {De2010, 20120205, {}},
        {De2009, 20120205, {}},
        // March 2011: not looked up in 2010, looked up in 2009.
        {De2010, 20110315, {}},
        {De2009, 20110315, {chave("Bens p/Empenho", "20110315")}},
        // March 2009: below 2010 in the 2010 checker only.
        {De2010, 20090315, {invalida("983-Bens p/Empenho", "20090315")}},
        {De2009, 20090315, {chave("Bens p/Empenho", "20090315")}},
        {De2009, 20081231, {chave("Bens p/Empenho", "20081231"), invalida("Bens p/Empenho", "20081231")}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(verificaLinhas(SecaoBensPorEmpenhoSim(c.forma), "SIM_BN983",
                                 {ComValoresSim(porEmpenho, {{"BN_DATA_EMPENHO", c.data}})}),
                  c.esperados)
            << c.data.toString().toStdString() << (c.forma == De2009 ? " 2009" : " 2010");
    // The reference date's size finding is named "Dt Referencia." in both.
    EXPECT_EQ(verificaLinhas(SecaoBensPorEmpenhoSim(De2010), "SIM_BN983",
                             {ComValoresSim(porEmpenho, {{"BN_DATA_REFERENCIA", 2012}})}),
              QStringList{"Erro|983-Bens p/Empenho|Bens p/Empenho|Dt Referencia.|" + Tamanho + "|2012" + fim});
}

TEST_F(PatrimonioAntigoTeste, AKindWithoutRowsWritesNothing)
{
    // The vector built in the inner loop's header lives until that loop ends, so the references
    // bound to its pairs stay valid in the body.
    for (FormaVerificadorSim forma : {De2010, De2009})
        for (const auto &[secao, tabela] :
             std::vector<std::pair<SecaoVerificacaoSim, QString>>{{SecaoBensIncorporadosSim(forma), "SIM_BP980"},
                                                                 {SecaoBensPorUnidadeSim(forma), "SIM_BO981"},
                                                                 {SecaoBaixasBensSim(forma), "SIM_RB982"},
                                                                 {SecaoBensPorEmpenhoSim(forma), "SIM_BN983"}})
            EXPECT_EQ(verificaLinhas(secao, tabela, {}), QStringList()) << tabela.toStdString();
}
