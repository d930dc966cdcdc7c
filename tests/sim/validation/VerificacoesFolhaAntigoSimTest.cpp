// The payroll kinds (969, 958, 959 and 613) in the two checkers of the window
// before 2023.
#include "SecoesVerificacaoSimFixtureTest.h"

#include "sim/validation/VerificacoesFolhaSim.h"

using testing_support::ComValoresSim;

namespace {

// The two forms run on the same rows in several tests, because they differ in which checks they
// make, in how they select payment notes and in the TABELA text, which has no number in the 2009
// form.
constexpr auto De2010 = FormaVerificadorSim::Antigo2010;
constexpr auto De2009 = FormaVerificadorSim::Antigo2009;
const QString Tamanho = QStringLiteral("Tamanho do Campo Diferente do Especificao Pelo Manual do SIM");

// The whole entity at 03/2012: rows of any governo count.
class FolhaAntigaTeste : public SecoesTeste {
protected:
    // With PorGoverno off, the rows below can carry a different governo per table (sheet 4, item
    // 3, liquidation 5, note 6) and still match one another. Giving them one common value would
    // hide an unwanted filter.
    FolhaAntigaTeste()
    {
        // This comes before any row is stored, since later tests insert items that match no sheet.
        testing_support::SemVinculoDosItensDaFolhaSim(db());
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.Competencia = QStringLiteral("032012");
        ctx.Exercicio = 2012;
    }

    // The sheet 01-02-PN-20120320 of the payroll month 03/2012.
    static platform::Params folha(const platform::Params &mudancas = {})
    {
        // The organ, unit, type and issue date here make up the key 01-02-PN-20120320 printed in
        // the findings. An item or a liquidation has to repeat them to be counted for this sheet.
        return ComValoresSim({{"FP_COMPETENCIA", "032012"}, {"GOVERNO", 4}, {"FP_TIPO_DOCUMENTO", "958"},
                              {"FP_CODIGO_MUNICIPIO", "057"}, {"FP_EXERCICIO", 201200}, {"FP_CODIGO_ORGAO", "01"},
                              {"FP_CODIGO_UNIDADE", "02"}, {"FP_COMPETENCIA_FOLHA", 201203}, {"FP_TIPO_FOLHA", "PN"},
                              {"FP_DATA_EMISSAO", 20120320}, {"FP_DATA_REFERENCIA", 201203},
                              {"FP_VALOR_ORCAMENTARIO", "1000.01"}},
                             mudancas);
    }
    static platform::Params item(int codigo, const char *valor, const platform::Params &mudancas = {})
    {
        return ComValoresSim({{"AF_COMPETENCIA", "032012"}, {"GOVERNO", 3}, {"AF_TIPO_DOCUMENTO", "959"},
                              {"AF_CODIGO_MUNICIPIO", "057"}, {"AF_EXERCICIO", 201200}, {"AF_CODIGO_ORGAO", "01"},
                              {"AF_CODIGO_UNIDADE", "02"}, {"AF_COMPETENCIA_FOLHA", 201203}, {"AF_TIPO_FOLHA", "PN"},
                              {"AF_DATA_EMISSAO", 20120320}, {"AF_CPF", "52998224725"}, {"AF_FORMA_INGRESSO", "C"},
                              {"AF_EXP_NOMEACAO", "PORT01"}, {"AF_TIPO_RELACAO", "A"}, {"AF_CODIGO_ITEM", codigo},
                              {"AF_VALOR_ITEM", QString::fromLatin1(valor)}, {"AF_CLASS_ITEM", "O"},
                              {"AF_CARGAH", 40}},
                             mudancas);
    }
    // The liquidation is tied to the sheet by type and payroll date. Its commitment 00000012 of
    // 20120310 serves the payment notes in the last test, which look it up by those columns.
    void liquidacao(const char *valor)
    {
        insere("SIM_LQ612", {{"LQ_COMPETENCIA", "032012"}, {"GOVERNO", 5}, {"LQ_CODIGO_ORGAO", "01"},
                             {"LQ_CODIGO_UNIDADE", "02"}, {"LQ_TIPO_FOLHA", "PN"}, {"LQ_DATA_FOLHA", 20120320},
                             {"LQ_DATA_EMPENHO", 20120310}, {"LQ_EMPENHO", "00000012"},
                             {"LQ_VALOR_FOLHA", QString::fromLatin1(valor)}});
    }
    // The findings are emptied first, so that running the second form on the same rows does not
    // return those of the first.
    QStringList folhas(FormaVerificadorSim forma)
    {
        esvaziaAchados();
        verifica(SecaoFolhasPagamentoSim(forma));
        return achados();
    }
};

const QString Sheet = QStringLiteral("|01-02-PN-20120320|1");

}

TEST_F(FolhaAntigaTeste, CouncilMembersEmailSizeAndAt)
{
    struct Caso {
        const char *email;
        QStringList esperados;
    };
    const QString a = QStringLiteral("Erro|969 - M.Conselho|Conselho|E-mail|");
    const QString chave = QStringLiteral("|52998224725-ANA|1");
    const std::vector<Caso> casos{
        {"a@b.c", {a + Tamanho + "|a@b.c" + chave}},
        {"abcdef", {a + "email inválido|abcdef" + chave}},
        {"abc", {a + Tamanho + "|abc" + chave, a + "email inválido|abc" + chave}},
        {"ana@x.com", {}},
    };
    for (const Caso &c : casos) {
        sql("DELETE FROM SIM_ME969");
        esvaziaAchados();
        insere("SIM_ME969", {{"ME_COMPETENCIA", "032012"}, {"GOVERNO", 9}, {"ME_CPF_MEMBRO", "52998224725"},
                             {"ME_NOME_MEMBRO", "ANA"}, {"ME_EMAIL", QString::fromLatin1(c.email)}});
        verifica(SecaoConselhoSim(De2010));
        EXPECT_EQ(achados(), c.esperados) << c.email;
    }
}

TEST_F(FolhaAntigaTeste, NoSheetIsOneFindingIn2010AndNoneIn2009)
{
    insere("SIM_FP958", folha({{"FP_COMPETENCIA", "022012"}}));
    EXPECT_EQ(folhas(De2010), QStringList{"Erro|958-Folhas de Pagame|Folhas de Pagamento|Total dos Ítens "
                                          "Orçamentários|Valor não pode ser Zero|||0"});
    EXPECT_EQ(folhas(De2009), QStringList());
}

TEST_F(FolhaAntigaTeste, ASheetWithoutItemsOrLiquidationsIsNotFoundThere)
{
    insere("SIM_FP958", folha({{"FP_VALOR_ORCAMENTARIO", "0"}}));
    // An item of another class does not count.
    insere("SIM_AF959", item(1, "10.00", {{"AF_CLASS_ITEM", "D"}}));
    const QString t = QStringLiteral("Erro|958-Folhas de Pagame|");
    // The sheet total and both sums are zero, but equal zeros do not count as agreement here:
    // having no items and no liquidations gets its own "Nao localizada" message instead of a
    // difference between totals.
    EXPECT_EQ(folhas(De2010),
              (QStringList{t + "Folhas de Pagamento|Total dos Ítens Orçamentários|Valor não pode ser Zero|0" + Sheet,
                           t + "Agentes da Folha||Folha Nao localizada na tabela de Agentes da Folha|0,00" + Sheet,
                           t + "Liquidação de Folhas||Folha Nao localizada na tabela de Liquidacao|0,00" + Sheet}));
    // The 2009 form leaves out the comparison with the items, so the same rows give one finding
    // less.
    EXPECT_EQ(folhas(De2009),
              (QStringList{"Erro|Folhas de Pagamento|Folhas de Pagamento|Total dos Ítens Orçamentários|Valor não pode "
                           "ser Zero|0" + Sheet,
                           "Erro|Folhas de Pagamento|Liquidação de Folhas||Folha Nao localizada na tabela de "
                           "Liquidacao|0,00" + Sheet}));
}

TEST_F(FolhaAntigaTeste, SumsAreComparedExactly)
{
    struct Caso {
        const char *folha;
        std::vector<const char *> itens;
        QStringList esperados;   // 2010
    };
    // The sheet amount %1 stands twice, once in the message and once in OCORRENCIA1, and one
    // argument fills both places.
    const QString individualizado = QStringLiteral(
        "Erro|958-Folhas de Pagame|Agentes da Folha||O Total das Vantagens Orçamentárias  (%1) da Unidade "
        "Orçamentária difere do total Individualizado (%2)|%1") + Sheet;
    const QString liquidado = QStringLiteral(
        "Erro|958-Folhas de Pagame|Liquidação de Folhas||O Total das Vantagens Orçamentárias  (%1) da Unidade "
        "Orçamentária difere do total Liquidado (1.000,00)|%1") + Sheet;
    // In the first case the items add up to 600.00 + 400.00 = 1000.00 and the liquidation is
    // 1000.00, so a sheet of 1000.01 is one cent off against both. In the second, 999.99 + 0.01
    // meets 1000.00 exactly and nothing is reported.
    const std::vector<Caso> casos{
        {"1000.01", {"600.00", "400.00"},
         {individualizado.arg("1.000,01", "1.000,00"), liquidado.arg("1.000,01")}},
        {"1000.00", {"999.99", "0.01"}, {}},
    };
    for (const Caso &c : casos) {
        sql("DELETE FROM SIM_FP958");
        sql("DELETE FROM SIM_AF959");
        sql("DELETE FROM SIM_LQ612");
        insere("SIM_FP958", folha({{"FP_VALOR_ORCAMENTARIO", QString::fromLatin1(c.folha)}}));
        int codigo = 0;
        for (const char *v : c.itens)
            insere("SIM_AF959", item(++codigo, v));
        // The liquidation stays at 1000.00 in both cases, which is why that amount is written out
        // in the expected text.
        liquidacao("1000.00");
        EXPECT_EQ(folhas(De2010), c.esperados) << c.folha;
        // No items comparison in 2009.
        for (const QString &a : folhas(De2009))
            EXPECT_FALSE(a.contains(QStringLiteral("Individualizado"))) << a.toStdString();
    }
}

TEST_F(FolhaAntigaTeste, ItemsSheetTypesAndWorkloads)
{
    insere("SIM_FP958", folha());
    struct Caso {
        platform::Params mudancas;
        QStringList esperados;
    };
    const QString a = QStringLiteral("Erro|959-Agentes da Folha|Agentes da Folha|");
    // The type goes into OCORRENCIA1 and into the key, so an empty type gives the key
    // 01-02--20120320.
    const QString tipo = a + "Tipo de Folha|" + Tamanho + "|%1|01-02-%1-20120320|1";
    const QString naoAchada = QStringLiteral("Erro|959- Agentes da Folh|Folha de Pagamento||Folha Nao localizada na "
                                             "tabela de Folhas de Pagamento|01-02-%1-20120320|01-02-%1-20120320|1");
    const QString carga = a + "Carga Horária|Carga Horária Inválida|%1|01-02-PN-20120320|1";
    // The stored sheet is of type PN. Type A is accepted as a value but has no sheet, so it gives
    // one finding; "pn" fails both as a value and in the look-up, as capitals matter. For relation
    // B the workload 300 passes while 0 and 301 fail, and relation E passes even with 0. In the
    // last case both copies of the key must lose the leading zero, which replace does in one call.
    const std::vector<Caso> casos{
        {{{"AF_TIPO_FOLHA", "A"}}, {naoAchada.arg("A")}},
        {{{"AF_TIPO_FOLHA", "pn"}}, {tipo.arg("pn"), naoAchada.arg("pn")}},
        {{{"AF_TIPO_FOLHA", ""}}, {tipo.arg(""), naoAchada.arg("")}},
        {{{"AF_TIPO_RELACAO", "B"}, {"AF_CARGAH", 0}}, {carga.arg("0")}},
        {{{"AF_TIPO_RELACAO", "B"}, {"AF_CARGAH", 301}}, {carga.arg("301")}},
        {{{"AF_TIPO_RELACAO", "B"}, {"AF_CARGAH", 300}}, {}},
        {{{"AF_TIPO_RELACAO", "E"}, {"AF_CARGAH", 0}}, {}},
        {{{"AF_CODIGO_ORGAO", "1"}}, {a + "Cod Órgão|" + Tamanho + "|1|1-02-PN-20120320|1",
                                      naoAchada.arg("PN").replace("01-02-PN", "1-02-PN")}},
    };
    for (const Caso &c : casos) {
        sql("DELETE FROM SIM_AF959");
        esvaziaAchados();
        insere("SIM_AF959", item(1, "1.00", c.mudancas));
        verifica(SecaoAgentesFolhaSim(De2010));
        EXPECT_EQ(achados(), c.esperados) << c.esperados.join(u'\n').toStdString();
    }
}

TEST_F(FolhaAntigaTeste, PaymentNotesByFormAndTheirLines)
{
    // The sheet under another competence, the liquidation and the payment.
    insere("SIM_FP958", folha({{"FP_COMPETENCIA", "022012"}}));
    liquidacao("1.00");
    insere("SIM_NP604", {{"NP_COMPETENCIA", "042012"}, {"NP_CODIGO_ORGAO", "01"}, {"NP_CODIGO_UNIDADE", "02"},
                         {"NP_DATA_EMPENHO", 20120310}, {"NP_EMPENHO", "00000012"}, {"NP_SUBEMPENHO", "1"}});
    // The defaults describe a note of the payroll month 03/2012 sent in 04/2012. These two months
    // differ on purpose, because the forms select by one or by the other.
    const auto nota = [](const char *numero, const platform::Params &mudancas = {}) {
        return ComValoresSim({{"PF_COMPETENCIA", "042012"}, {"GOVERNO", 6}, {"PF_TIPO_DOCUMENTO", "613"},
                              {"PF_CODIGO_MUNICIPIO", "057"}, {"PF_EXERCICIO", "201200"}, {"PF_CODIGO_ORGAO", "01"},
                              {"PF_CODIGO_UNIDADE", "02"}, {"PF_DATA_EMPENHO", 20120310}, {"PF_EMPENHO", "00000012"},
                              {"PF_SUBEMPENHO", "1"}, {"PF_NOTA", QString::fromLatin1(numero)},
                              {"PF_DATA_COMPET_FOLHA", 201203}, {"PF_DATA_FOLHA", 20120320}, {"PF_TIPO_FOLHA", "PN"},
                              {"PF_DATA_REFERNECIA", "201204"}},
                             mudancas);
    };
    // Three notes of the payroll month 03/2012 sent in 04/2012, one of another month.
    insere("SIM_PF613", nota("1"));
    insere("SIM_PF613", nota("00000002"));
    insere("SIM_PF613", nota("3"));
    // This note has the two months reversed in role: it was sent in 03/2012 and pays 02/2012. The
    // 2010 form passes it over and the 2009 form picks it alone.
    insere("SIM_PF613", nota("4", {{"PF_DATA_COMPET_FOLHA", 201202}, {"PF_COMPETENCIA", "032012"}}));
    const QString manual = QStringLiteral("Tamanho do Campo diferente do especificado pelo manual do SIM");
    verifica(SecaoPagamentoFolhasSim(De2010));
    EXPECT_EQ(achados(), (QStringList{"Erro|613-Pagamento Folha|Pagamento Folha|Nota de Pagamento|" + manual + "|1|1|1",
                                      "Erro|613-Pagamento Folha|Pagamento Folha|Nota de Pagamento|" + manual +
                                          "|3|3|3"}));

    // 2009: the notes of the competence, the sheet of its payroll month missing.
    esvaziaAchados();
    verifica(SecaoPagamentoFolhasSim(De2009));
    // The printed key equals that of the stored sheet, since it does not include the payroll
    // month. The look-up misses because the note pays 201202 and the sheet is of 201203.
    EXPECT_EQ(achados(),
              (QStringList{"Erro|Pagamento Folha|Folhas de Pagamento||Pagamento de Folha não localizada na tabela de "
                           "Folhas de Pagamento||01-02-PN-20120320|1",
                           "Erro|Pagamento Folha|Pagamento Folha|Nota de Pagamento|" + manual + "|4|4|1"}));
}
