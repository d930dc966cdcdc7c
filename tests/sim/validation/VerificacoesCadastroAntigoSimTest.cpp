// The cadastral kinds (103, 104, 106, 107, 108) in the two checkers of the
// window before 2023: the competence's rows of every governo, their labels,
// LINHA and the rules each form runs.
#include "SecoesVerificacaoSimFixtureTest.h"

#include "sim/validation/VerificacoesCadastroSim.h"

using testing_support::ComValoresSim;
using testing_support::OrdenadosSim;

namespace {

// These texts are compared letter for letter with what the sections report, so their spelling has
// to follow the sections. They sit in an unnamed namespace, which lets another test file have its
// own Tamanho.
const QString Tamanho = QStringLiteral("Tamanho do Campo Diferente do Especificao Pelo Manual do SIM");
const QString TamanhoDefinido = QStringLiteral("Campo com tamanho diferente do definido pelo manual do SIM");
const QString Faixa = QStringLiteral("Campo fora da faixa de abrangência");
// The last two digits of a CNPJ are check digits; changing 81 to 82 gives the invalid number used
// below.
const QString CnpjValido = QStringLiteral("11222333000181");
// The form is passed to each section explicitly and does not follow from the competence, so both
// checkers can run over the same rows of 2021.
constexpr auto De2010 = FormaVerificadorSim::Antigo2010;
constexpr auto De2009 = FormaVerificadorSim::Antigo2009;

// Holds one base row per table, as column and value pairs. A test changes a few columns with
// ComValoresSim and inserts the result, so a finding can be traced to the columns changed.
class CadastroAntigoTeste : public SecoesTeste {
protected:
    CadastroAntigoTeste()
    {
        // Turns off the selection by governo; the tests rely on this when rows with no GOVERNO, or
        // with 2, are still checked.
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        // Competence and exercise are separate fields and must agree, since the date rules depend
        // on the exercise. A test that moves one has to move the other.
        ctx.Competencia = QStringLiteral("032021");
        ctx.Exercicio = 2021;
        // Type of unit 02, used by the base budget unit, is registered here; 09 is not, which a
        // later test uses.
        sql("INSERT INTO UNIDADEADMINISTRATIVA (TUDCODIGO, TUDNOME) VALUES ('02', 'SECRETARIA')");
    }
    // The findings of one section over the rows staged, then emptied.
    QStringList roda(const SecaoVerificacaoSim &s)
    {
        // Clearing comes before the run, so the list holds the findings of this run alone. The
        // staged rows stay, which lets a test run both forms over them.
        esvaziaAchados();
        verifica(s);
        return achados();
    }
    // Passes the 2010 rules as it stands. It has no GOVERNO, so the column stays null unless a
    // test adds it.
    static platform::Params orgao()
    {
        // The spaces around the CNPJ are deliberate input: the number must be judged without them,
        // though a finding shows the value with them.
        return {{"OR_COMPETENCIA", "032021"}, {"OR_TIPO_DOCUMENTO", "103"}, {"OR_CODIGO_MUNICIPIO", "027"},
                {"OR_CODIGO_ORGAO", "01"}, {"OR_TIPO_UNIDADE", "02"}, {"OR_NOME", "GABINETE"},
                {"OR_ENDERECO", "RUA DAS FLORES"}, {"OR_CEP", "62900000"}, {"OR_FONE", "88355501000"},
                {"OR_CNPJ", " " + CnpjValido + " "}};
    }
    // Valid only while an organ 01 exists in SIM_OR103, which the test has to stage itself.
    static platform::Params unidade()
    {
        return {{"UO_COMPETENCIA", "032021"}, {"UO_TIPO_DOCUMENTO", "104"}, {"UO_CODIGO_MUNICIPIO", "027"},
                {"UO_EXERCICIO", "202100"}, {"UO_CODIGO_ORGAO", "01"}, {"UO_CODIGO_UNIDADE", "02"},
                {"UO_TIPO_UNIDADE", "02"}, {"UO_NOME", "SECRETARIA"}, {"UO_TIPO_ADM", "D"}};
    }
    // Needs unit 01/02 in SIM_UO104. Dates are integers in year, month, day order, so 20210215 is
    // 15 February 2021, and the tie 2 goes with an empty function and object.
    static platform::Params conta()
    {
        return {{"CB_COMPETENCIA", "032021"}, {"CB_TIPO_DOCUMENTO", "106"}, {"CB_CODIGO_MUNICIPIO", "027"},
                {"CB_EXERCICIO", "202100"}, {"CB_CODIGO_ORGAO", "01"}, {"CB_CODIGO_UNIDADE", "02"},
                {"CB_BANCO", "0001"}, {"CB_AGENCIA", "012345"}, {"CB_CONTA", "0000123456"},
                {"CB_DATA_REFERENCIA", "202103"}, {"CB_DATA_ABERTURA", 20210215}, {"CB_VINCULA", "2"},
                {"CB_FUNCAO_VINCULA", ""}, {"CB_OBJETO_VINCULA", ""}};
    }
    // Needs unit 01/02 staged by the test. The inclusion date is the first day of 2021, so a test
    // that moves the exercise must replace it too.
    static platform::Params gestora()
    {
        return {{"UG_COMPETENCIA", "032021"}, {"UG_CODIGO", "1"}, {"UG_NOME", "PREFEITURA"},
                {"UG_DATA_CRIACAO", 20210101}, {"UG_CODIGO_ORGAO", "01"}, {"UG_CODIGO_UNIDADE", "02"},
                {"UG_DATA_INCLUSAO_UO", 20210101}, {"UG_DATA_REFERENCIA", "202103"}, {"UG_LEI", "1234"}};
    }
};

}

TEST_F(CadastroAntigoTeste, OrgansOfThe2010CheckerCarryLineZero)
{
    // Rows of no governo and of two governos are all the competence's.
    insere("SIM_OR103", orgao());
    // The row of governo 2 carries both faults: document type 10 instead of 103, and a CNPJ with a
    // wrong check digit.
    insere("SIM_OR103", ComValoresSim(orgao(), {{"GOVERNO", 2}, {"OR_TIPO_DOCUMENTO", "10"},
                                                {"OR_CNPJ", " 11222333000182 "}}));
    // Belongs to 022021, not to the competence under check, and no finding is expected for it.
    insere("SIM_OR103", ComValoresSim(orgao(), {{"OR_COMPETENCIA", "022021"}, {"OR_NOME", "X"}}));
    const QString a = "Erro|103-Órgãos|Órgãos|";
    // Both findings come from the second row inserted, yet their last field is 0: this section
    // gives no row position.
    EXPECT_EQ(roda(SecaoOrgaosSim(De2010)),
              (QStringList{a + "Tipo de Documento|" + Faixa + "|10|01 - GABINETE|0",
                           a + "CNPJ do Órgão|CNPJ Inválido| 11222333000182 |01 - GABINETE|0"}));
}

TEST_F(CadastroAntigoTeste, OrgansOfThe2009CheckerLackTheFirstRulesAndTakeShorterCodes)
{
    // Document type 301, a two-character municipality, a CEP of nine characters and a phone of
    // eight raise nothing in the 2009 form.
    insere("SIM_OR103", ComValoresSim(orgao(), {{"OR_TIPO_DOCUMENTO", "301"}, {"OR_CODIGO_MUNICIPIO", "27"},
                                                {"OR_CEP", "629000001"}, {"OR_FONE", "88355501"}}));
    EXPECT_EQ(roda(SecaoOrgaosSim(De2009)), QStringList());
    sql("DELETE FROM SIM_OR103");
    // Seven characters are too few for both CEP and phone, which shows the 2009 rule is a lower
    // limit, as the nine-character CEP passed above.
    insere("SIM_OR103", ComValoresSim(orgao(), {{"OR_CEP", "6290000"}, {"OR_FONE", "8835550"}}));
    const QString a = "Erro|Órgãos|Órgãos|";
    EXPECT_EQ(roda(SecaoOrgaosSim(De2009)),
              (QStringList{a + "CEP do Órgão|" + TamanhoDefinido + "|6290000|01 - GABINETE|0",
                           a + "Fone do Órgão|" + TamanhoDefinido + "|8835550|01 - GABINETE|0"}));
}

TEST_F(CadastroAntigoTeste, TypeOfAdministrationOfABudgetUnit)
{
    // The organ is of 012020 and the units of 032021; finding it shows that the lookup is not held
    // to the competence or its year.
    sql("INSERT INTO SIM_OR103 (OR_COMPETENCIA, OR_CODIGO_ORGAO) VALUES ('012020', '01')");
    struct Caso {
        const char *tipo;
        bool falha;
    };
    // ID passes and DI does not, so the order of the letters counts: the value is matched as a
    // whole, not letter by letter. An empty value fails too.
    for (const Caso &c : {Caso{"I", false}, Caso{"D", false}, Caso{"ID", false}, Caso{"", true}, Caso{"X", true},
                          Caso{"DI", true}}) {
        sql("DELETE FROM SIM_UO104");
        insere("SIM_UO104", ComValoresSim(unidade(), {{"UO_TIPO_ADM", c.tipo}}));
        QStringList esperados;
        if (c.falha)
            esperados << "Erro|104-Unidade Orçament|Unidade Orçamentária|Tipo de Administração|" + Faixa + "|"
                             + c.tipo + "|01 - 02 - SECRETARIA|0";
        // The list is compared in full, so an accepted type must also leave the other rules of the
        // unit silent.
        EXPECT_EQ(roda(SecaoUnidadesOrcamentariasSim(De2010)), esperados) << c.tipo;
    }
    // An unknown type of unit names the registry; the 2009 checker keeps its
    // own TABELA and has no rules 1 to 3.
    sql("DELETE FROM SIM_UO104");
    // Breaks three rules at once: document type 105, an exercise of four characters instead of
    // 202100, and the unregistered type of unit 09. The 2009 form must report just the last.
    insere("SIM_UO104", ComValoresSim(unidade(), {{"UO_TIPO_DOCUMENTO", "105"}, {"UO_EXERCICIO", "2021"},
                                                  {"UO_TIPO_UNIDADE", "09"}}));
    // The part of the finding that both forms share; the tests below put each form's own first
    // label before it.
    const QString tipo = "|Unidade Administrati|Código da Unidade Administrativa|Tipo de Unidade não localizada na "
                         "tabela de Unidades Administrativas|09|01 - 02 - SECRETARIA|0";
    EXPECT_EQ(roda(SecaoUnidadesOrcamentariasSim(De2009)), QStringList{"Erro|Unidade Orçamentária" + tipo});
    // Both sides are sorted, so the order in which the rules report is not fixed by this test. Two
    // of the keys have the unit without its organ, 02 - SECRETARIA.
    EXPECT_EQ(OrdenadosSim(roda(SecaoUnidadesOrcamentariasSim(De2010))),
              OrdenadosSim({"Erro|104-Unidade|Unidade|Tipo de Documento|" + Faixa + "|105|02 - SECRETARIA|0",
                            "Erro|104-Unidade|Unidade|Ecercício do Orçamento|" + TamanhoDefinido
                                + "|2021|02 - SECRETARIA|0",
                            "Erro|104-Unidade Orçament" + tipo}));
}

TEST_F(CadastroAntigoTeste, BankAccountsOfThe2010Checker)
{
    // Without this unit each case would also report an organ and unit not found. Its competence,
    // 012020, again differs from that of the accounts.
    sql("INSERT INTO SIM_UO104 (UO_COMPETENCIA, UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE) VALUES ('012020', '01', '02')");
    const QString a = "Erro|106-Contas Bancárias|Contas Bancárias|";
    // Ends in 1, the position of the single row staged; unlike the organs, bank accounts do carry
    // it.
    const QString fim = "|01 - 02 - 0000123456|1";
    // The changes are laid over conta(), so an empty set stands for the valid account itself.
    struct Caso {
        const char *nome;
        platform::Params mudancas;
        QStringList esperados;
    };
    // 20201231 is the last day before the exercise and is refused, while the base date 20210215
    // passes. In the last case the short bank code is there to produce a finding, which proves
    // that a row of governo 2 is read.
    const std::vector<Caso> casos = {
        {"free account", {}, {}},
        // Any tie but "1" leaves function and object empty.
        {"tie 2 naming a function",
         {{"CB_VINCULA", "2"}, {"CB_FUNCAO_VINCULA", "10"}},
         {a + "Função Vinculada|" + Faixa + "|10" + fim}},
        {"opened the December before",
         {{"CB_DATA_ABERTURA", 20201231}},
         {a + "Data de Abertura|A data de abertura deve se limitar ao exercício atual|20201231" + fim}},
        {"of another governo", {{"GOVERNO", 2}, {"CB_BANCO", "001"}}, {a + "Código do Banco|" + Tamanho + "|001" + fim}},
    };
    for (const Caso &c : casos) {
        sql("DELETE FROM SIM_CB106");
        insere("SIM_CB106", ComValoresSim(conta(), c.mudancas));
        EXPECT_EQ(roda(SecaoContasBancariasSim(De2010)), c.esperados) << c.nome;
    }
}

TEST_F(CadastroAntigoTeste, BankAccountsOfThe2009CheckerRunRulesFourToNine)
{
    // Document type, exercise, opening date and the function tied to 3 are all wrong by the 2010
    // rules but go unreported here. The agency of five characters is reported, and so is the unit,
    // because this test stages none.
    insere("SIM_CB106", ComValoresSim(conta(), {{"CB_TIPO_DOCUMENTO", "107"}, {"CB_EXERCICIO", "2021"},
                                                {"CB_DATA_ABERTURA", 20201231}, {"CB_VINCULA", "3"},
                                                {"CB_FUNCAO_VINCULA", "10"}, {"CB_AGENCIA", "12345"}}));
    // Stops after the first label because the second differs: the unit lookup and the agency
    // length report under different names.
    const QString a = "Erro|Contas Bancárias|";
    EXPECT_EQ(roda(SecaoContasBancariasSim(De2009)),
              (QStringList{a + "Unidade Orçamentária|Órgão/Unidade|Órgão e/ou Unidade não localizados na tabela de "
                               "Unidades Orçamentária|01 - 02|01 - 02 - 0000123456|1",
                           a + "Contas Bancárias|Código da Agência|" + Tamanho + "|12345|01 - 02 - 0000123456|1"}));
}

TEST_F(CadastroAntigoTeste, CashAccountsOfThe2009Checker)
{
    // Entity type 1 makes 1 the required first digit, so account 212345678 fails in both forms.
    ctx.TipoEntidadeSim = 1;
    insere("SIM_CX107", {{"CX_COMPETENCIA", "032021"}, {"CX_CODIGO", "212345678"}, {"CX_DATA_REFERENCIA", "202103"},
                         {"CX_DESCRICAO", "IRRF"}});
    const QString a = "Erro|Contas Extras|Contas Extras|";
    // The description IRRF has four characters, too short for the 2009 form. The first message
    // also differs between the forms, so the two texts cannot be shared.
    EXPECT_EQ(roda(SecaoContasExtraSim(De2009)),
              (QStringList{a + "Código da Conta|para o executico a conta deve iniciar com 1|212345678|212345678 - IRRF|1",
                           a + "Descriçaõ da Conta|" + Tamanho + "|IRRF|212345678 - IRRF|1"}));
    // The 2010 checker takes four characters.
    EXPECT_EQ(roda(SecaoContasExtraSim(De2010)),
              QStringList{"Erro|107-Contas Extras|Contas Extras|Código da Conta|para o Executico a conta deve "
                          "iniciar com 1|212345678|212345678 - IRRF|1"});
}

TEST_F(CadastroAntigoTeste, ManagingUnitCodeByEntityTypeAndTheInclusionDate)
{
    // Both tables get organ and unit 01/02 from 2009, long before the rows checked, so the code
    // cases below are left with no lookup finding.
    sql("INSERT INTO SIM_UO104 (UO_COMPETENCIA, UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE) VALUES ('012009', '01', '02')");
    sql("INSERT INTO SIM_EP2004 (EP_COMPETENCIA, EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE) VALUES ('002009', '01', '02')");
    struct Caso {
        int tipoEntidade;
        const char *codigo;
        bool falha;
    };
    // Code 99 fails for type 1 and is accepted for type 2, where 98 fails. Type 3 accepts both 99
    // and 1.
    for (const Caso &c : {Caso{1, "98", false}, Caso{1, "99", true}, Caso{2, "99", false}, Caso{2, "98", true},
                          Caso{3, "99", false}, Caso{3, "1", false}}) {
        sql("DELETE FROM SIM_UG108");
        ctx.TipoEntidadeSim = c.tipoEntidade;
        insere("SIM_UG108", ComValoresSim(gestora(), {{"UG_CODIGO", c.codigo}}));
        // Only the number of findings is compared, since the codes are the one thing that varies
        // between cases.
        EXPECT_EQ(roda(SecaoUnidadesGestorasSim(De2010)).size(), c.falha ? 1 : 0)
            << c.tipoEntidade << " " << c.codigo;
    }
    // The loop above leaves the entity type at 3, so it is set back before the date cases.
    ctx.TipoEntidadeSim = 1;
    ctx.Competencia = QStringLiteral("012010");
    ctx.Exercicio = 2010;
    // Creation and reference dates move to January 2010 with the competence. The inclusion date
    // still holds the 2021 value, so each insert below sets its own.
    const platform::Params janeiro = ComValoresSim(gestora(), {{"UG_COMPETENCIA", "012010"},
                                                               {"UG_DATA_CRIACAO", 20100101},
                                                               {"UG_DATA_REFERENCIA", "201001"}});
    sql("DELETE FROM SIM_UG108");
    // The first day of the exercise is accepted; the insert after it uses 20091231, one day
    // earlier, and is refused.
    insere("SIM_UG108", ComValoresSim(janeiro, {{"UG_DATA_INCLUSAO_UO", 20100101}}));
    EXPECT_EQ(roda(SecaoUnidadesGestorasSim(De2010)), QStringList());
    sql("DELETE FROM SIM_UG108");
    insere("SIM_UG108", ComValoresSim(janeiro, {{"UG_DATA_INCLUSAO_UO", 20091231}}));
    EXPECT_EQ(roda(SecaoUnidadesGestorasSim(De2010)),
              QStringList{"Erro|108-Unidades Gestora|Unidades Gestoras|Data de Inclusão|Data de Inclusão deverá se "
                          "limitar ao exercício corrente|20091231|1 - PREFEITURA|1"});
    // The 2009 checker has no rules 3, 5, 7 and 11, and one TABELA.
    sql("DELETE FROM SIM_UG108");
    // With the budget table empty, a 2009 rule that looked the unit up there would add a finding
    // and break the expected list.
    sql("DELETE FROM SIM_EP2004");
    // The early dates and the two-character law must pass unnoticed in the 2009 form. Unit 03 is
    // the one fault it reports, as SIM_UO104 has just 01/02.
    insere("SIM_UG108", ComValoresSim(janeiro, {{"UG_DATA_INCLUSAO_UO", 20091231}, {"UG_DATA_CRIACAO", 20090101},
                                                {"UG_LEI", "12"}, {"UG_CODIGO_UNIDADE", "03"}}));
    EXPECT_EQ(roda(SecaoUnidadesGestorasSim(De2009)),
              QStringList{"Erro|Unidades Gestoras|Unidades Gestoras|Unidade Orçamentária|Unidade Orçamentária não "
                          "localizada na tabela de Unidades Orçamentária|01 - 03|1 - PREFEITURA|1"});
}

TEST_F(CadastroAntigoTeste, TheControlRecord)
{
    // The last two digits of a CPF are check digits, so ending in 24 instead of 25 makes it
    // invalid. The same valid number serves the manager, the accountant and the adviser.
    const QString cpf = QStringLiteral("52998224725");
    // The record is of governo 2, so it also depends on the fixture's selection of rows whatever
    // their governo.
    const platform::Params registro = {
        {"RC_COMPETENCIA", "032021"}, {"GOVERNO", 2}, {"RC_TIPO_CARGO", "5"}, {"RC_NOME_GESTOR", "MARIA DA SILVA"},
        {"RC_CONTADOR", "JOAO CONTADOR"}, {"RC_EMP_CONTABIL", "CONTAB LTDA"}, {"RC_ASSE_INFORMATICA", "PEDRO SISTEMAS"},
        {"RC_EMP_INFORMATICA", "SISTEMAS SA"}, {"RC_CPF_GESTOR", cpf}, {"RC_CPF_CONTADOR", cpf},
        {"RC_CPF_ASSE_INFORMATICA", cpf}, {"RC_CNPJ_EMP_CONTABIL", CnpjValido}, {"RC_CNPJ_EMP_INFORMATICA", CnpjValido}};
    insere("SIM_RC999", registro);
    EXPECT_EQ(roda(SecaoAssinaturasSim(De2010)), QStringList());
    sql("DELETE FROM SIM_RC999");
    // Post 07 is refused where 5 passed. Both faults are in one row, which each form then checks.
    insere("SIM_RC999", ComValoresSim(registro, {{"RC_TIPO_CARGO", "07"}, {"RC_CPF_GESTOR", "52998224724"}}));
    // The forms differ here just in the first label. The post finding is keyed by the manager's
    // name, the CPF finding by the CPF, which therefore appears twice.
    for (const auto &[forma, tabela] : {std::pair{De2010, "999-Assinaturas"}, std::pair{De2009, "Assinaturas"}})
        EXPECT_EQ(roda(SecaoAssinaturasSim(forma)),
                  (QStringList{QStringLiteral("Erro|") + tabela + "|Assinaturas|Tipo de Cargo|" + Faixa
                                   + "|07|MARIA DA SILVA|1",
                               QStringLiteral("Erro|") + tabela
                                   + "|Assinaturas|CPF do gestor|CPF Inválido|52998224724|52998224724|1"}))
            << tabela;
}
