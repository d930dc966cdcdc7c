/*
 * Checks the findings for credit openings (SIM_CA701) and their sources (SIM_FA702) against a
 * budget line that the fixture puts in SIM_EP2004. Tests insert rows, run a section with verifica
 * and compare achados(), which grows from run to run, so a loop empties table and findings before
 * its next case. One test runs the sections through VerificadorSim instead, to see which
 * government types reach them. The last tests take the Antigo2010 and Antigo2009 forms, which
 * differ here in the budget look-up alone.
 */
#include "SecoesVerificacaoSimFixtureTest.h"

#include "sim/validation/OrdemVerificacaoSim.h"
#include "sim/validation/VerificacoesCreditosSim.h"

using testing_support::ComValoresSim;
using testing_support::OrdenadosSim;

namespace {

class CreditosTeste : public SecoesTeste {
protected:
    // The budget line is of competence 012024 and the credits of 032024, and they still match.
    // Findings write the classification as 01-02-2001-319011-1-500000000, where 2001 is the PA
    // code 2 joined to the number 001.
    CreditosTeste()
    {
        insere("SIM_EP2004", {{"EP_COMPETENCIA", "012024"}, {"EP_CODIGO_ORGAO", "01"}, {"EP_CODIGO_UNIDADE", "02"},
                              {"EP_CODIGO_FUNCAO", "04"}, {"EP_CODIGO_SUBFUNCAO", "122"},
                              {"EP_CODIGO_PROGRAMA", "0001"}, {"EP_CODIGO_PA", "2"}, {"EP_NUMERO_PA", "001"},
                              {"EP_ELEMENTO", "319011"}, {"EP_GRUPO_FONTE", "1"}, {"EP_ESPECIFICA_FONTE", "500000000"}});
    }

    // A credit (CA) or a source (FA) on the appropriation line above.
    static platform::Params credito(const QString &p)
    {
        // p is the column prefix, so one set of values serves both tables. It matches the budget
        // line of the constructor; a test changes a single column to miss it.
        platform::Params r = {{p + "_COMPETENCIA", "032024"}, {p + "_CODIGO_ORGAO", "01"},
                              {p + "_CODIGO_UNIDADE", "02"}, {p + "_CODIGO_FUNCAO", "04"},
                              {p + "_CODIGO_SUBFUCAO", "122"}, {p + "_CODIGO_PROGRAMA", "0001"},
                              {p + "_CODIGO_PA", "2"}, {p + "_NUMERO_PA", "001"}, {p + "_ELEMENTO", "319011"},
                              {p + "_GRUPO_FONTE", "1"}, {p + "_ESPECIFICA_FONTE", "500000000"},
                              {p + "_SEQ_DIA_ABERTURA", 1}, {p + "_VALOR_ANULACAO", "10.00"}};
        // A credit also needs a date, a valid type and a source letter with its amount. "A" goes
        // with CA_VALOR_ANULACAO, filled by the 10.00 above, so an unchanged credit gives no
        // finding.
        if (p == "CA")
            return ComValoresSim(r, {{"CA_DATA_ABERTURA", 20240315}, {"CA_TIPO_CREDITO", "S"}, {"CA_FONTE", "A"}});
        return r;
    }
};

const QString Cred = QStringLiteral("Erro|701-Cred Adicionais|701-Cred Adicionais|");

}

// In each table one row matches the budget line and a second differs in the specific source. The
// tail "|7|2" is the opening sequence of that second row and its row number.
TEST_F(CreditosTeste, ClassificationDiffersOnlyInTheSpecificSource)
{
    for (const char *p : {"CA", "FA"}) {
        const QString q = QString::fromLatin1(p);
        insere("SIM_" + q + (q == "CA" ? "701" : "702"), credito(q));
        insere("SIM_" + q + (q == "CA" ? "701" : "702"),
               ComValoresSim(credito(q), {{q + "_ESPECIFICA_FONTE", "500000001"}, {q + "_SEQ_DIA_ABERTURA", 7}}));
    }
    // The findings are not emptied between the two runs, so both sections are expected in one
    // list, in the order they ran.
    verifica(SecaoAberturaCreditosSim());
    verifica(SecaoFontesCreditosSim());
    const QString resto = QStringLiteral(
        "|204-Orçamento|Classificação|Classificação não localizada no orçamento|01-02-2001-319011-1-500000001|7|2");
    EXPECT_EQ(achados(), (QStringList{"Erro|701-Abertura" + resto, "Erro|702-Fontes Abertura" + resto}));
}

TEST_F(CreditosTeste, ALineWithoutSourcesIsFoundByACreditWithoutSources)
{
    // A new line of the layout before 2015 is staged with its sources null,
    // the year's budget and the credits with them empty.
    insere("SIM_EP2004", {{"EP_COMPETENCIA", "032024"}, {"EP_CODIGO_ORGAO", "01"}, {"EP_CODIGO_UNIDADE", "02"},
                          {"EP_CODIGO_FUNCAO", "04"}, {"EP_CODIGO_SUBFUNCAO", "122"}, {"EP_CODIGO_PROGRAMA", "0001"},
                          {"EP_CODIGO_PA", "2"}, {"EP_NUMERO_PA", "001"}, {"EP_ELEMENTO", "449051"}});
    // Null and empty sources are the same to the look-up, and a missing source is no wildcard.
    // Element 449051 has no sources in the budget and 319011 has them; a credit finds its line
    // just when it agrees on that.
    struct Caso {
        const char *elemento;
        QVariant grupo, especificacao;
        bool achada;
    };
    for (const Caso &c : {Caso{"449051", {}, {}, true}, Caso{"449051", "", "", true},
                          Caso{"449051", "1", "500000000", false}, Caso{"319011", "", "", false},
                          Caso{"319011", "1", "500000000", true}}) {
        for (const char *p : {"CA", "FA"}) {
            const QString q = QString::fromLatin1(p);
            const QString tabela = "SIM_" + q + (q == "CA" ? "701" : "702");
            sql("DELETE FROM " + tabela);
            esvaziaAchados();
            insere(tabela, ComValoresSim(credito(q), {{q + "_ELEMENTO", c.elemento}, {q + "_GRUPO_FONTE", c.grupo},
                                                      {q + "_ESPECIFICA_FONTE", c.especificacao}}));
            verifica(q == "CA" ? SecaoAberturaCreditosSim() : SecaoFontesCreditosSim());
            // The filter leaves other findings out, so the count is of the budget look-up alone.
            EXPECT_EQ(achados().filter(QStringLiteral("Classificação não localizada")).size(), c.achada ? 0 : 1)
                << p << " " << c.elemento << " " << c.grupo.toString().toStdString();
        }
    }
}

// An empty type is reported like an unknown one. The whole list is compared, so the valid types
// must bring no other finding either.
TEST_F(CreditosTeste, CreditType)
{
    for (const auto &[tipo, passa] :
         {std::pair{"S", true}, {"X", true}, {"E", true}, {"", false}, {"A", false}}) {
        sql("DELETE FROM SIM_CA701");
        esvaziaAchados();
        insere("SIM_CA701", ComValoresSim(credito("CA"), {{"CA_TIPO_CREDITO", tipo}}));
        verifica(SecaoAberturaCreditosSim());
        QStringList esperados;
        if (!passa)
            esperados << Cred + "Tipo de Crédito|Tipo de abertura de crédito fora da faixa de abrangência|" + tipo
                             + "|PA - 2001|1";
        EXPECT_EQ(achados(), esperados) << tipo;
    }
}

// The letters of CA_FONTE are judged one by one, and a known letter needs an amount above zero in
// its own column: S superávit, E excesso, A anulação, O operações. An amount whose letter is
// absent is not looked at.
TEST_F(CreditosTeste, SourceLettersAndTheirAmounts)
{
    struct Caso {
        const char *fonte;
        QVariant superavit, excesso, anulacao, operacoes;
        QStringList esperados;   // CAMPO|ERRO|OCORRENCIA1
    };
    const QString letra = QStringLiteral("Tipo de Fonte|Tipo de fonte fora da faixa de abrangência|");
    const QString invalido = QStringLiteral("|Valor da abertura para esta fonte Inválido|");
    // "ZZ" gives the same finding twice, with the whole field as its value. A null amount counts
    // as zero and is printed 0,00, while 0.01 is enough to pass. An empty field has no letter to
    // judge, so four zeros give nothing.
    const std::vector<Caso> casos = {
        {"SZ", "100", {}, {}, {}, {letra + "SZ"}},
        {"SZ", "0", {}, {}, {}, {letra + "SZ", "Vl Abertura P/ Superávit" + invalido + "0,00"}},
        {"ZZ", {}, {}, {}, {}, {letra + "ZZ", letra + "ZZ"}},
        {"SEAO", "1", "2", "3", "4", {}},
        {"SEAO", "1", "2", "3", "0",
         {"Vl Abertura P/ Op. Financeiras|Valor da ebrtura para esta fonte Inválido|0,00"}},
        {"A", "0", "0", "0", "0", {"Vl Abertura P/ Anulação" + invalido + "0,00"}},
        {"A", {}, {}, "0.01", {}, {}},
        {"E", {}, {}, {}, {}, {"Vl Abertura P/ Excesso" + invalido + "0,00"}},
        {"E", {}, "-5", {}, {}, {"Vl Abertura P/ Excesso" + invalido + "-5,00"}},
        {"", "0", "0", "0", "0", {}},
    };
    for (const Caso &c : casos) {
        sql("DELETE FROM SIM_CA701");
        esvaziaAchados();
        // This also overwrites the 10.00 that credito puts in CA_VALOR_ANULACAO, with null where
        // the case gives no amount.
        insere("SIM_CA701", ComValoresSim(credito("CA"), {{"CA_FONTE", c.fonte}, {"CA_VALOR_SUPERAVITE", c.superavit},
                                                          {"CA_VALOR_EXCESSO", c.excesso},
                                                          {"CA_VALOR_ANULACAO", c.anulacao},
                                                          {"CA_VALOR_OPE_FINAN", c.operacoes}}));
        verifica(SecaoAberturaCreditosSim());
        QStringList esperados;
        for (const QString &e : c.esperados)
            esperados << Cred + e + "|PA - 2001|1";
        EXPECT_EQ(OrdenadosSim(achados()), OrdenadosSim(esperados)) << c.fonte;
    }
}

TEST_F(CreditosTeste, SequenceZeroDateSizeAndLinePerRow)
{
    insere("SIM_CA701", credito("CA"));
    // Fails three times: the sequence is 0, the date has seven digits and element 319013 is not in
    // the budget. The findings are compared unsorted, with the budget look-up first.
    insere("SIM_CA701", ComValoresSim(credito("CA"), {{"CA_SEQ_DIA_ABERTURA", 0}, {"CA_DATA_ABERTURA", 2024031},
                                                      {"CA_ELEMENTO", "319013"}}));
    // Sequence 0 again, but in competence 022024, so the row is not checked and no finding carries
    // it.
    insere("SIM_CA701", ComValoresSim(credito("CA"), {{"CA_COMPETENCIA", "022024"}, {"CA_SEQ_DIA_ABERTURA", 0}}));
    verifica(SecaoAberturaCreditosSim());
    EXPECT_EQ(achados(), (QStringList{
                             "Erro|701-Abertura|204-Orçamento|Classificação|Classificação não localizada no "
                             "orçamento|01-02-2001-319013-1-500000000|0|2",
                             Cred + "Seq de Abertura|Sequencial de Abertura igual a Zero|0|PA - 2001|2",
                             Cred + "Data da Abertura|Tanaho do campo diferente do especificado pelo manual do "
                                    "SIM|2024031|PA - 2001|2",
                         }));
    EXPECT_EQ(ctx.ItensVerificadosSim, 18);
}

TEST_F(CreditosTeste, Sources)
{
    insere("SIM_FA702", credito("FA"));
    // The changed number 002 misses the budget line and shows in both keys: 2002 inside the
    // classification and "PA - 2002" in the other findings.
    insere("SIM_FA702", ComValoresSim(credito("FA"), {{"FA_VALOR_ANULACAO", "0"}, {"FA_SEQ_DIA_ABERTURA", 0},
                                                      {"FA_NUMERO_PA", "002"}}));
    verifica(SecaoFontesCreditosSim());
    const QString t = QStringLiteral("Erro|702-Fontes Cred|702-Fontes Cred|");
    EXPECT_EQ(achados(), (QStringList{
                             "Erro|702-Fontes Abertura|204-Orçamento|Classificação|Classificação não localizada no "
                             "orçamento|01-02-2002-319011-1-500000000|0|2",
                             t + "Valor|Valor da fonte de abertura|0,00|PA - 2002|2",
                             t + "Seq de Abertura|Sequencial de Abertura igual a Zero|0|PA - 2002|2",
                         }));
}

TEST_F(CreditosTeste, OnlyTheExecutiveRunsTheCreditSections)
{
    // One fault per table, type "A" here and sequence 0 in the next row, makes the two findings
    // expected for government type 1.
    insere("SIM_CA701", ComValoresSim(credito("CA"), {{"CA_TIPO_CREDITO", "A"}}));
    insere("SIM_FA702", ComValoresSim(credito("FA"), {{"FA_SEQ_DIA_ABERTURA", 0}}));
    std::vector<SecaoOrdemVerificacaoSim> creditos;
    // Picks the credit sections out of the full order by the start of their names. The assertion
    // ends the test unless there are two, since the step counts below depend on that.
    for (const SecaoOrdemVerificacaoSim &s : OrdemVerificacaoSiafic())
        if (s.nome.startsWith(QStringLiteral("70")))
            creditos.push_back(s);
    ASSERT_EQ(creditos.size(), 2u);
    // The values are government type, findings and steps. Types 2 and 3 give no findings although
    // the faulty rows are still there, and run one step less; the title of the opening section
    // appears for them as well.
    for (const auto &[tipoGoverno, achadosEsperados, passos] : {std::tuple{1, 2, 2}, {2, 0, 1}, {3, 0, 1}}) {
        esvaziaAchados();
        titulos.clear();
        ctx.TipoGovernoSim = tipoGoverno;
        VerificadorSim v(ctx, db());
        v.executa(creditos);
        EXPECT_EQ(achados().size(), achadosEsperados) << tipoGoverno;
        EXPECT_EQ(v.passos(), passos + 1) << tipoGoverno;
        EXPECT_EQ(titulos.value(1), QStringLiteral("Abertura de Créditos")) << tipoGoverno;
    }
}

// The same kinds in the two checkers of the window before 2023.
namespace {

// For credits both forms write the same labels, numbers included, so Cred serves the two of them.
constexpr auto De2010 = FormaVerificadorSim::Antigo2010;
constexpr auto De2009 = FormaVerificadorSim::Antigo2009;

class CreditosAntigoTeste : public CreditosTeste {
protected:
    CreditosAntigoTeste()
    {
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        // Room for a credit type of two letters.
        testing_support::CompletaColunasSim(db(), QStringLiteral("SIM_CA701"),
                                            testing_support::colunas({{"CA_TIPO_CREDITO", "VARCHAR(3)"}}));
    }
    // Clears the table and the earlier findings first, so the result belongs to linha alone and
    // its row number is 1. The budget line of the parent class stays in place.
    QStringList achadosDe(const SecaoVerificacaoSim &s, const QString &tabela, const platform::Params &linha)
    {
        sql("DELETE FROM " + tabela);
        esvaziaAchados();
        insere(tabela, linha);
        verifica(s);
        return achados();
    }
};

}

TEST_F(CreditosAntigoTeste, TheBudgetLookUpIsThe2010CheckersAlone)
{
    for (const char *p : {"CA", "FA"}) {
        const QString q = QString::fromLatin1(p);
        const QString tabela = "SIM_" + q + (q == "CA" ? "701" : "702");
        const platform::Params outraFonte = ComValoresSim(credito(q), {{q + "_ESPECIFICA_FONTE", "500000001"}});
        auto secao = [&q](FormaVerificadorSim forma) {
            return q == "CA" ? SecaoAberturaCreditosSim(forma) : SecaoFontesCreditosSim(forma);
        };
        // The same row goes through both forms: with the specific source 500000001 the 2010 form
        // misses the budget line, while the 2009 form reports nothing.
        EXPECT_EQ(achadosDe(secao(De2010), tabela, outraFonte),
                  QStringList{QStringLiteral("Erro|") + (q == "CA" ? "701-Abertura" : "702-Fontes Abertura")
                              + "|204-Orçamento|Classificação|Classificação não localizada no orçamento|01-02-2001-"
                                "319011-1-500000001|1|1"});
        EXPECT_EQ(achadosDe(secao(De2009), tabela, outraFonte), QStringList()) << p;
    }
}

TEST_F(CreditosAntigoTeste, SourceLettersTypesAndSequences)
{
    struct Caso {
        platform::Params mudancas;
        QStringList esperados;   // CAMPO|ERRO|OCORRENCIA1
    };
    const QString letra = QStringLiteral("Tipo de Fonte|Tipo de fonte fora da faixa de abrangência|");
    const QString superavit = QStringLiteral("Vl Abertura P/ Superávit|Valor da abertura para esta fonte Inválido|0,00");
    const QString tipo = QStringLiteral("Tipo de Crédito|Tipo de abertura de crédito fora da faixa de abrangência|");
    const QString seq = QStringLiteral("Seq de Abertura|Sequencial de Abertura igual a Zero|0");
    // Zeroes the 10.00 of the baseline too, so the case with an empty source field has no amount
    // left at all.
    const platform::Params semValores = {{"CA_VALOR_SUPERAVITE", "0"}, {"CA_VALOR_EXCESSO", "0"},
                                         {"CA_VALOR_ANULACAO", "0"}, {"CA_VALOR_OPE_FINAN", "0"}};
    // In "SX" the S is still checked for its amount beside the unknown X. A small "s" is an
    // unknown letter, and the zero superávit is not reported with it. In the credit type the order
    // of letters counts: "SX" passes and "ES" does not. A null sequence is reported as 0.
    const std::vector<Caso> casos = {
        {{{"CA_FONTE", "SE"}, {"CA_VALOR_SUPERAVITE", "0"}, {"CA_VALOR_EXCESSO", "100.00"}}, {superavit}},
        {{{"CA_FONTE", "SX"}, {"CA_VALOR_SUPERAVITE", "0"}}, {letra + "SX", superavit}},
        {{{"CA_FONTE", "XY"}}, {letra + "XY", letra + "XY"}},
        {ComValoresSim(semValores, {{"CA_FONTE", ""}}), {}},
        {ComValoresSim(semValores, {{"CA_FONTE", "s"}}), {letra + "s"}},
        {{{"CA_TIPO_CREDITO", "SX"}}, {}},
        {{{"CA_TIPO_CREDITO", "ES"}}, {tipo + "ES"}},
        {{{"CA_TIPO_CREDITO", "C"}}, {tipo + "C"}},
        {{{"CA_TIPO_CREDITO", ""}}, {tipo}},
        {{{"CA_SEQ_DIA_ABERTURA", 0}}, {seq}},
        {{{"CA_SEQ_DIA_ABERTURA", QVariant()}}, {seq}},
    };
    // One expected list serves both forms, so a rule that changes in one of them alone fails here.
    for (const FormaVerificadorSim forma : {De2010, De2009}) {
        for (const Caso &c : casos) {
            QStringList esperados;
            for (const QString &e : c.esperados)
                esperados << Cred + e + "|PA - 2001|1";
            EXPECT_EQ(OrdenadosSim(achadosDe(SecaoAberturaCreditosSim(forma), "SIM_CA701",
                                             ComValoresSim(credito("CA"), c.mudancas))),
                      OrdenadosSim(esperados))
                << esperados.join(u'\n').toStdString();
        }
        const QString fa = QStringLiteral("Erro|702-Fontes Cred|702-Fontes Cred|");
        // A negative amount fails as zero does. This list is not sorted: the value finding has to
        // come before the sequence.
        EXPECT_EQ(achadosDe(SecaoFontesCreditosSim(forma), "SIM_FA702",
                            ComValoresSim(credito("FA"), {{"FA_VALOR_ANULACAO", "-5"}, {"FA_SEQ_DIA_ABERTURA", QVariant()}})),
                  (QStringList{fa + "Valor|Valor da fonte de abertura|-5,00|PA - 2001|1", fa + seq + "|PA - 2001|1"}));
    }
}
