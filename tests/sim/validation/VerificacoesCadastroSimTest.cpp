/*
 * Stores rows in the SIM tables, runs one registration section of the SIM validation over them and
 * compares its findings with the expected text. A finding is a line joined by "|": severity,
 * section, table, CAMPO, message, offending value, identification of the row and the row's
 * position. Most tests pair a row that passes with one spoilt field by field, so a check that is
 * lost, added or reordered shows up in the list. The fixture's ctx carries the exercise,
 * competence, entity type and counters that the sections read or update, so tests that loop over
 * cases clear tables, findings and sometimes counters between runs.
 */
#include "SecoesVerificacaoSimFixtureTest.h"

#include "sim/validation/VerificacoesCadastroSim.h"

using testing_support::ComValoresSim;
using testing_support::OrdenadosSim;

namespace {

// The three size messages differ in wording and letter case, and findings are compared as whole
// strings, so they can't be merged. Managers use the first, organs the third, and authorisers mix
// the first two: the exercise takes the first, the reference date and name the second.
const QString Tamanho = QStringLiteral("Tamanho do Campo Diferente do Especificao Pelo Manual do SIM");
const QString TamanhoManual = QStringLiteral("Tamanho do Campo diferente do especificado pelo manual do SIM");
const QString TamanhoOrgao = QStringLiteral("Campo com tamanho diferente do definido pelo manual do SIM");
const QString Faixa = QStringLiteral("Campo fora da faixa de abrangência");
// The last two digits are the check digits of the first nine. Weights 10 to 2 give 295, 295 mod 11
// is 9 and 11 - 9 is 2; weights 11 to 2 with that 2 appended give 347, remainder 6, so 5. Tests
// that need an invalid CPF of the right length end it in 24.
const QString CpfValido = QStringLiteral("52998224725");
// Check digits 8 and 1 follow from the first twelve digits: the weighted sums are 102 (remainder
// 3, so 8) and 120 (remainder 10, so 1). Variants ending in 80 or 82 therefore fail on the last
// digit alone, with the length still right.
const QString CnpjValido = QStringLiteral("11222333000181");

// Adds the rows shared by the manager and authoriser tests. agente() and responsavel() have to
// agree on organ, unit, CPF, form of entry, relation type and appointment number, because those
// six values together are the key by which a person is looked up among the agents.
class CadastroTeste : public SecoesTeste {
protected:
    // The two parameters are the parts of the agent key that vary by exercise. A test that changes
    // them on a manager or authoriser must pass the same letters here, or the lookup fails and
    // adds a finding of its own.
    void agente(const QString &forma = "C", const QString &relacao = "A")
    {
        // Competence 012024 and GOVERNO 2 differ on purpose from the 032024 and 1 of
        // responsavel(): a match shows that the agent lookup doesn't require either to be equal.
        insere("SIM_AP951", {{"AP_CODIGO_ORGAO", "01"}, {"AP_CODIGO_UNIDADE", "02"}, {"AP_CPF", CpfValido},
                             {"AP_FORMA_INGRESSO", forma}, {"AP_TIPO_RELACAO", relacao},
                             {"AP_EXP_NOMEACAO", "PORT01"}, {"AP_COMPETENCIA", "012024"}, {"GOVERNO", 2}});
    }
    // A manager (GE) or an authoriser (OD) that passes every check in 03/2024.
    static platform::Params responsavel(const QString &p)
    {
        // The prefix p, "GE" or "OD", builds the column names both tables share. Competence is
        // month then year (032024) but the reference date is year then month (202403), and the
        // exercise is the year followed by 00. An end date of 0 stands for a term still open and
        // is accepted.
        platform::Params r = {
            {p + "_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {p + "_CODIGO_MUNICIPIO", "057"},
            {p + "_EXERCICIO", "202400"}, {p + "_CODIGO_ORGAO", "01"}, {p + "_CODIGO_UNIDADE", "02"},
            {p + "_CPF", CpfValido}, {p + "_NOME", "MARIA DA SILVA"}, {p + "_FORMA_INGRESSO", "C"},
            {p + "_TIPO_RELACAO", "A"}, {p + "_EXP_NOMEACAO", "PORT01"}, {p + "_DATA_INICIO_GESTAO", 20240101},
            {p + "_DATA_FIM_GESTAO", 0}, {p + "_DATA_REFERENCIA", "202403"}, {p + "_TIPO_CARGO", "00"},
        };
        // The document type and managing unit columns are named differently in the two tables, so
        // they can't be built from the prefix. The expected document type differs too: 101 for
        // managers, 109 for authorisers.
        if (p == "GE")
            return ComValoresSim(r, {{"GE_TIPO_DOCUEMNTO", "101"}, {"GE_CODIGO_UNI_GESTORA", "01"}});
        // Only authorisers have an inclusion date, which must fall in the exercise; 20231201 is
        // refused for 2024 in AuthoriserFieldChecks.
        return ComValoresSim(r, {{"OD_TIPO_DOCUMENTO", "109"}, {"OD_COD_UNIDADE_GESTORA", "01"},
                                 {"OD_DATA_INCLUSAO_UO", 20240102}});
    }
    // CAMPO of every finding, in order.
    QStringList campos()
    {
        QStringList r;
        // Findings about a missing agent or an unknown role leave CAMPO empty, so they come out
        // here as empty strings. A test expecting an empty list therefore also proves that those
        // lookups succeeded.
        for (const QString &a : achados())
            r << a.section(u'|', 3, 3);
        return r;
    }

};

}

// Covers which rows the manager section picks, the agent and role lookups, and the order in which
// the checks of one row report.
TEST_F(CadastroTeste, ManagersOfTheCompetenceAndGovernoAgainstTheAgentsAndOffices)
{
    agente();
    insere("SIM_GE101", responsavel("GE"));
    // Each of the sixteen checks fails on this row. The ten-digit CPF trips two of them, size and
    // validity, while P9 has no check of its own and counts only as part of the agent key.
    const platform::Params ruim = {
        {"GE_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"GE_TIPO_DOCUEMNTO", "10"}, {"GE_CODIGO_MUNICIPIO", "57"},
        {"GE_EXERCICIO", "2024"}, {"GE_CODIGO_ORGAO", "1"}, {"GE_CODIGO_UNIDADE", "002"}, {"GE_CPF", "5299822472"},
        {"GE_NOME", "ANA"}, {"GE_FORMA_INGRESSO", "D"}, {"GE_TIPO_RELACAO", "X"}, {"GE_EXP_NOMEACAO", "P9"},
        {"GE_DATA_INICIO_GESTAO", 20231231}, {"GE_DATA_FIM_GESTAO", 2024011}, {"GE_CODIGO_UNI_GESTORA", 100},
        {"GE_DATA_REFERENCIA", "20243"}, {"GE_TIPO_CARGO", "99"}};
    insere("SIM_GE101", ruim);
    // Copies of the bad row under another GOVERNO and another competence. Were either filter
    // dropped, the sixteen findings would be repeated for row 3 and the item count would pass 32.
    insere("SIM_GE101", ComValoresSim(ruim, {{"GOVERNO", 2}}));
    insere("SIM_GE101", ComValoresSim(ruim, {{"GE_COMPETENCIA", "022024"}}));
    verifica(SecaoGestoresSim());
    // The agent key as the finding prints it: organ, unit, CPF, form of entry, relation type and
    // appointment number.
    const QString chave = "1-002-5299822472-D-X-P9";
    const QString a = "Erro|101-Gestores|Gestores|";
    // Identification and position. The valid row was stored first, so the bad one is number 2.
    const QString fim = "|5299822472-ANA|2";
    // The order is part of the expectation: it is that of the checks, not of the columns, with the
    // agent lookup first and the role lookup last.
    EXPECT_EQ(achados(), (QStringList{
                             "Erro|101-Gestores|Agentes Públicos||Gestor Não Localizado na tabela de Agentes Públicos AP|"
                                 + chave + fim,
                             a + "Forma de Ingresso|Forma de Ingresso Fora da Faixa de Abrngência|D" + fim,
                             a + "Tipo de Relação|Tipo de Relação Fora da Faixa de Abrngência|X" + fim,
                             a + "Início de Gestão|Data Inválida|20231231" + fim,
                             a + "Exercício|" + Tamanho + "|2024" + fim,
                             a + "Código do Município|" + Tamanho + "|57" + fim,
                             a + "Tipo de Documento|" + Tamanho + "|10" + fim,
                             a + "Unidade Gestora|" + Tamanho + "|100" + fim,
                             a + "Órgão|" + Tamanho + "|1" + fim,
                             a + "Unidade Orçamentária|" + Tamanho + "|002" + fim,
                             a + "CEP do gestor|" + Tamanho + "|5299822472" + fim,
                             a + "CEP |CPF Inválido|5299822472" + fim,
                             a + "Data de Referência|" + Tamanho + "|20243" + fim,
                             a + "Nome do Gestor|" + Tamanho + "|ANA" + fim,
                             a + "Fim de Gestão|Data Inválida|2024011" + fim,
                             "Erro|101-Gestores|Tipo de Cargos||Cargo Não Localizado na tabela de cargos especificada "
                             "no manual do SIM|"
                                 + chave + fim,
                         }));
    // Sixteen checks per row (the relation type's two letter sets are one).
    EXPECT_EQ(ctx.ItensVerificadosSim, 32);
    // The progress step is taken once for the section, not once for each of its two rows.
    EXPECT_EQ(passos, 1);
}

// The accepted letters depend on the exercise and on the table. Each case names the CAMPO values
// expected for one combination.
TEST_F(CadastroTeste, RelationTypeAndFormOfEntryByExercise)
{
    struct Caso {
        const char *p;
        int exercicio;
        const char *forma, *relacao;
        QStringList campos;
    };
    // Relation type A is refused in 2012 and accepted in 2013 in both tables, while J passes in
    // 2010 as well as in 2024. Form D is already refused for managers in 2010, but authorisers may
    // still use it that year and lose it from 2011.
    const std::vector<Caso> casos = {
        {"GE", 2012, "C", "A", {"Tipo de Relação"}},
        {"GE", 2013, "C", "A", {}},
        {"GE", 2024, "C", "J", {}},
        {"GE", 2010, "D", "J", {"Forma de Ingresso"}},
        {"OD", 2012, "C", "A", {"Tipo de Relação"}},
        {"OD", 2013, "C", "D", {}},
        {"OD", 2010, "D", "J", {}},
        {"OD", 2011, "D", "J", {"Forma de Ingresso"}},
        {"OD", 2024, "D", "J", {"Forma de Ingresso"}},
        {"OD", 2024, "S", "S", {}},
    };
    for (const Caso &c : casos) {
        const QString p = QString::fromLatin1(c.p);
        const QString ano = QString::number(c.exercicio);
        const QString tabela = p == "GE" ? QStringLiteral("SIM_GE101") : QStringLiteral("SIM_OD109");
        // Rows left from the previous case would be checked again if they shared its competence,
        // and an old agent could satisfy a lookup meant for the new one, so both tables and the
        // findings are emptied first.
        sql("DELETE FROM " + tabela);
        sql("DELETE FROM SIM_AP951");
        esvaziaAchados();
        // The exercise and the competence must move together: the section selects rows by
        // competence and judges letters and dates by exercise. For 2012 the competence becomes
        // 032012.
        ctx.Exercicio = c.exercicio;
        ctx.Competencia = "03" + ano;
        // The agent gets the same letters as the person under test, even refused ones, so that the
        // only possible finding is about the letters themselves.
        agente(c.forma, c.relacao);
        // Dates and periods are rebuilt for the case's year, since the defaults of 2024 would add
        // date findings in other exercises. For 2012 the start becomes 20120101, the exercise
        // 201200 and the reference date 201203.
        platform::Params valores = ComValoresSim(responsavel(p), {{p + "_COMPETENCIA", ctx.Competencia},
                                                                  {p + "_EXERCICIO", ano + "00"},
                                                                  {p + "_FORMA_INGRESSO", c.forma},
                                                                  {p + "_TIPO_RELACAO", c.relacao},
                                                                  {p + "_DATA_INICIO_GESTAO", (ano + "0101").toInt()},
                                                                  {p + "_DATA_REFERENCIA", ano + "03"}});
        if (p == "OD")
            valores = ComValoresSim(valores, {{"OD_DATA_INCLUSAO_UO", (ano + "0102").toInt()}});
        insere(tabela, valores);
        verifica(p == "GE" ? SecaoGestoresSim() : SecaoOrdenadoresSim());
        EXPECT_EQ(OrdenadosSim(campos()), OrdenadosSim(c.campos)) << c.p << " " << c.exercicio << " " << c.forma << c.relacao;
    }
}

// Start and end dates follow different rules for missing values: an end date may be 0 or null, but
// a null start is an error.
TEST_F(CadastroTeste, StartAndEndOfManagement)
{
    struct Caso {
        QVariant inicio, fim;
        QStringList campos;
    };
    // With the exercise at 2024, 20231231 is refused both as a start and as an end. The wrong
    // lengths are covered from both sides: seven digits in 2024123 and nine in 202401011.
    const std::vector<Caso> casos = {
        {20240101, 0, {}},
        {20240101, QVariant(), {}},
        {20240101, 20241231, {}},
        {20240101, 20231231, {"Fim de Gestão"}},
        {20240101, 2024123, {"Fim de Gestão"}},
        {20231231, 0, {"Início de Gestão"}},
        {QVariant(), 0, {"Início de Gestão"}},
        {202401011, 0, {"Início de Gestão"}},
    };
    // One agent serves both tables, as the lookup key is the same for a manager and an authoriser.
    agente();
    for (const char *p : {"GE", "OD"}) {
        const QString q = QString::fromLatin1(p);
        for (const Caso &c : casos) {
            sql("DELETE FROM SIM_GE101");
            sql("DELETE FROM SIM_OD109");
            esvaziaAchados();
            insere(q == "GE" ? "SIM_GE101" : "SIM_OD109",
                   ComValoresSim(responsavel(q), {{q + "_DATA_INICIO_GESTAO", c.inicio}, {q + "_DATA_FIM_GESTAO", c.fim}}));
            verifica(q == "GE" ? SecaoGestoresSim() : SecaoOrdenadoresSim());
            EXPECT_EQ(OrdenadosSim(campos()), OrdenadosSim(c.campos)) << p << " " << c.inicio.toString().toStdString() << " "
                                          << c.fim.toString().toStdString();
            // Wrong year, wrong length and missing start all share one message, so the CAMPO
            // comparison alone wouldn't tell that the date check produced it.
            for (const QString &a : achados())
                EXPECT_EQ(a.section(u'|', 4, 4), QStringLiteral("Data Inválida"));
        }
    }
}

// No agent is stored, so the lookup fails on every run and only its severity changes with the
// entity type.
TEST_F(CadastroTeste, AuthoriserMissingFromTheAgentsIsAWarningOnlyForOtherBodies)
{
    const platform::Params od = ComValoresSim(responsavel("OD"), {{"OD_CODIGO_UNIDADE", "03"}, {"OD_TIPO_CARGO", "58"}});
    insere("SIM_OD109", od);
    // The first pair is written out so that the compiler can deduce the element type of the list;
    // the braces after it convert to that type. Types 1 and 2 give an error, 3 and 6 a warning.
    for (const auto &[tipo, gravidade] : {std::pair{1, "Erro"}, {2, "Erro"}, {3, "Aviso"}, {6, "Aviso"}}) {
        esvaziaAchados();
        ctx.TipoEntidadeSim = tipo;
        verifica(SecaoOrdenadoresSim());
        // Unlike the manager's finding, this one leaves the value empty and puts the agent key in
        // the identification, where other authoriser findings have CPF and name.
        EXPECT_EQ(achados(), QStringList{QString::fromLatin1(gravidade)
                                         + "|109-Ordenadores|Agentes Públicos||Ordenador não localizado na tabela de "
                                           "Agentes Públicos||01-03-52998224725-C-A-PORT01|1"})
            << tipo;
    }
}

// Two rows split the checks: the first matches an agent and fails on its fields, the second has
// valid fields but a CPF that is neither registered nor valid.
TEST_F(CadastroTeste, AuthoriserFieldChecks)
{
    agente();
    const platform::Params ruim = {
        {"OD_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"OD_TIPO_DOCUMENTO", "108"}, {"OD_CODIGO_MUNICIPIO", "0577"},
        {"OD_EXERCICIO", "20240"}, {"OD_CODIGO_ORGAO", "01"}, {"OD_CODIGO_UNIDADE", "02"}, {"OD_CPF", CpfValido},
        {"OD_NOME", "JOSE"}, {"OD_FORMA_INGRESSO", "C"}, {"OD_TIPO_RELACAO", "A"}, {"OD_EXP_NOMEACAO", "PORT01"},
        {"OD_DATA_INICIO_GESTAO", 20240101}, {"OD_DATA_FIM_GESTAO", 0}, {"OD_COD_UNIDADE_GESTORA", "100"},
        {"OD_DATA_REFERENCIA", "2024031"}, {"OD_TIPO_CARGO", "07"}, {"OD_DATA_INCLUSAO_UO", 20231201}};
    insere("SIM_OD109", ruim);
    // The CPF keeps its eleven digits, so it fails on validity without a size finding. Managing
    // unit "1" passes here although "100" fails in the first row: the code may be shorter than two
    // digits but not longer.
    insere("SIM_OD109", ComValoresSim(ruim, {{"OD_CPF", "52998224724"}, {"OD_TIPO_DOCUMENTO", "109"},
                                             {"OD_CODIGO_MUNICIPIO", "057"}, {"OD_EXERCICIO", "202400"},
                                             {"OD_NOME", "JOSE SOUZA"}, {"OD_COD_UNIDADE_GESTORA", "1"},
                                             {"OD_DATA_REFERENCIA", "202403"}, {"OD_TIPO_CARGO", "00"},
                                             {"OD_DATA_INCLUSAO_UO", 20240301}}));
    verifica(SecaoOrdenadoresSim());
    const QString a = "Erro|109-Ordenadores|Ordenadores|";
    const QString fim = "|52998224725-JOSE|1";
    EXPECT_EQ(achados(), (QStringList{
                             a + "Exercício|" + Tamanho + "|20240" + fim,
                             a + "Código do Município|" + Tamanho + "|0577" + fim,
                             a + "Tipo de Documento|Campo diferente do especificado pelo manual do SIM|108" + fim,
                             a + "Unidade Gestora|" + Tamanho + "|100" + fim,
                             a + "Data de Referência|" + TamanhoManual + "|2024031" + fim,
                             a + "Nome do Ordenador|" + TamanhoManual + "|JOSE" + fim,
                             "Erro|109-Ordenadores|Tipo de Cargos||Cargo Não Localizado na tabela de cargos "
                             "especificada no manual do SIM|01"
                                 + fim,
                             a + "Data da Inclusão na Unidade Gestora|Data Inválida|20231201" + fim,
                             // The second row: another CPF, missing from the agents and invalid.
                             "Erro|109-Ordenadores|Agentes Públicos||Ordenador não localizado na tabela de Agentes "
                             "Públicos||01-02-52998224724-C-A-PORT01|2",
                             a + "CEP do gestor|CPF Inválido|52998224724|52998224724-JOSE SOUZA|2",
                         }));
    // Seventeen checks for each of the two rows, one more than for a manager. Checks that pass
    // count as well.
    EXPECT_EQ(ctx.ItensVerificadosSim, 34);
}

// Organs are selected by competence alone, so the row of GOVERNO 2 is checked along with that of
// GOVERNO 1.
TEST_F(CadastroTeste, OrgansOfEveryGovernoOfTheCompetence)
{
    // Unit type 02 has to exist here for the valid organ to pass; the bad row's 09 is left out so
    // that its lookup fails.
    sql("INSERT INTO UNIDADEADMINISTRATIVA (TUDCODIGO, TUDNOME) VALUES ('02', 'CAMARA')");
    // The CNPJ is stored with a blank on each side and still passes, so surrounding spaces must
    // not count against its length or digits.
    const platform::Params bom = {{"OR_COMPETENCIA", "032024"}, {"GOVERNO", 1},
                                  {"OR_TIPO_DOCUMENTO", "103"}, {"OR_CODIGO_MUNICIPIO", "057"},
                                  {"OR_CODIGO_ORGAO", "01"}, {"OR_TIPO_UNIDADE", "02"},
                                  {"OR_NOME", "CAMARA"}, {"OR_ENDERECO", "RUA DAS FLORES"},
                                  {"OR_CEP", "60000000"}, {"OR_FONE", "85999990000"},
                                  {"OR_CNPJ", " " + CnpjValido + " "}};
    insere("SIM_OR103", bom);
    insere("SIM_OR103", ComValoresSim(bom, {{"GOVERNO", 2}, {"OR_TIPO_DOCUMENTO", "301"}, {"OR_CODIGO_MUNICIPIO", "57"},
                                            {"OR_CODIGO_ORGAO", "1"}, {"OR_TIPO_UNIDADE", "09"}, {"OR_NOME", "CASA"},
                                            {"OR_ENDERECO", "RUA A"}, {"OR_CEP", "6000000"}, {"OR_FONE", "8599999000"},
                                            {"OR_CNPJ", "11222333000182"}}));
    // A one-letter name would be reported as too short if this row were read; its absence from the
    // findings shows that the other competence is skipped.
    insere("SIM_OR103", ComValoresSim(bom, {{"OR_COMPETENCIA", "022024"}, {"OR_NOME", "X"}}));
    verifica(SecaoOrgaosSim());
    const QString a = "Erro|103-Órgãos|Órgãos|";
    const QString fim = "|1 - CASA|2";
    // One finding for each of the nine spoilt fields. The postcode and phone are each one digit
    // short, with 7 and 10 digits where 8 and 11 pass.
    EXPECT_EQ(achados(), (QStringList{
                             a + "Tipo de Documento|" + Faixa + "|301" + fim,
                             a + "Código do Município|" + Faixa + "|57" + fim,
                             a + "Código do Órgão|" + TamanhoOrgao + "|1" + fim,
                             "Erro|103-Órgãos|Unidades Administrat|Tipo de Unidade|Tipo de Unidade não localizada "
                             "na tabela de Unidades Administrativas|09"
                                 + fim,
                             a + "Nome do Órgão|" + TamanhoOrgao + "|CASA" + fim,
                             a + "Endereço do Órgão|" + TamanhoOrgao + "|RUA A" + fim,
                             a + "CEP do Órgão|" + TamanhoOrgao + "|6000000" + fim,
                             a + "Fone do Órgão|" + TamanhoOrgao + "|8599999000" + fim,
                             a + "CNPJ do Órgão|CNPJ Inválido|11222333000182" + fim,
                         }));
}

// This section reads the units of all competences and governos, unlike the others here that start
// from the current competence.
TEST_F(CadastroTeste, EveryStoredUnitWithoutAManagingUnitIsAWarningWithoutAStep)
{
    sql("INSERT INTO SIM_UO104 (UO_COMPETENCIA, GOVERNO, UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE, UO_NOME) "
        "VALUES ('012024', 2, '01', '02', 'SECRETARIA DE SAUDE')");
    sql("INSERT INTO SIM_UO104 (UO_COMPETENCIA, GOVERNO, UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE, UO_NOME) "
        "VALUES ('032024', 1, '01', '03', 'SECRETARIA DE EDUCACAO')");
    // Neither competence nor GOVERNO matches unit 03 above, yet the unit counts as managed: organ
    // and unit code are enough. Unit 02 has no such row and gives the warning.
    sql("INSERT INTO SIM_UG108 (UG_COMPETENCIA, GOVERNO, UG_CODIGO_ORGAO, UG_CODIGO_UNIDADE) "
        "VALUES ('022024', 3, '01', '03')");
    verifica(SecaoUnidadesSemGestoraSim());
    EXPECT_EQ(achados(), QStringList{"Aviso|000-Unidades Orçamen|Unidades Gestoras|Unidade Orçamentária|Unidade "
                                     "Orçamentária não localizada na tabela de Unidades Gestora|01 - 02|SECRETARIA DE "
                                     "SAUDE|1"});
    // No progress step is taken, though both units count as checked items and the single warning
    // goes into its own counter.
    EXPECT_EQ(passos, 0);
    EXPECT_EQ(ctx.QuantidadeAvisosSim, 1);
    EXPECT_EQ(ctx.ItensVerificadosSim, 2);
}

TEST_F(CadastroTeste, BudgetUnitsOfTheCompetence)
{
    sql("INSERT INTO UNIDADEADMINISTRATIVA (TUDCODIGO, TUDNOME) VALUES ('03', 'SECRETARIA')");
    // The organ belongs to an earlier competence than the units, and the lookup still finds it.
    sql("INSERT INTO SIM_OR103 (OR_COMPETENCIA, OR_CODIGO_ORGAO) VALUES ('012024', '01')");
    const platform::Params bom = {{"UO_COMPETENCIA", "032024"}, {"GOVERNO", 2}, {"UO_TIPO_DOCUMENTO", "104"},
                                  {"UO_CODIGO_MUNICIPIO", "057"}, {"UO_EXERCICIO", "202400"},
                                  {"UO_CODIGO_ORGAO", "01"}, {"UO_CODIGO_UNIDADE", "02"},
                                  {"UO_TIPO_UNIDADE", "03"}, {"UO_NOME", "SECRETARIA"}, {"UO_TIPO_ADM", "D"}};
    insere("SIM_UO104", bom);
    // Every checked field is spoilt at once. The empty administration type is out of range rather
    // than ignored, so its finding has an empty value between two bars.
    insere("SIM_UO104", ComValoresSim(bom, {{"UO_TIPO_DOCUMENTO", "105"}, {"UO_CODIGO_MUNICIPIO", "57"},
                                            {"UO_EXERCICIO", "2024"}, {"UO_CODIGO_ORGAO", "02"},
                                            {"UO_CODIGO_UNIDADE", "2"}, {"UO_TIPO_UNIDADE", "04"},
                                            {"UO_NOME", "SEC"}, {"UO_TIPO_ADM", ""}}));
    verifica(SecaoUnidadesOrcamentariasSim());
    const QString u = "Erro|104-Unidade|Unidade|";
    // The section label, table and identification change after the first three checks: those name
    // the row "2 - SEC", the later ones put the organ in front, "02 - 2 - SEC".
    const QString a = "Erro|104-Unidade Orçament|Unidade Orçamentária|";
    const QString fim = "|02 - 2 - SEC|2";
    EXPECT_EQ(achados(), (QStringList{
                             u + "Tipo de Documento|" + Faixa + "|105|2 - SEC|2",
                             u + "Código do Município|" + Faixa + "|57|2 - SEC|2",
                             u + "Ecercício do Orçamento|" + TamanhoOrgao + "|2024|2 - SEC|2",
                             a + "Código da Unidade|" + TamanhoOrgao + "|2" + fim,
                             "Erro|104-Unidade Orçament|Unidade Administrati|Código da Unidade Administrativa|"
                                 + TamanhoOrgao + "|04" + fim,
                             "Erro|104-Unidade Orçament|Órgãos|Código Órgão|Órgão não localizado na tabela de órgãos|02"
                                 + fim,
                             a + "Nome da Unidade|" + TamanhoOrgao + "|SEC" + fim,
                             a + "Tipo de Administração|" + Faixa + "|" + fim,
                         }));
}

// Accounts tied to a purpose must name a function and an object, and free ones must leave both
// blank. CB_VINCULA decides which rule applies.
TEST_F(CadastroTeste, BankAccountsAndTheirTie)
{
    // The unit dates from 012023, a previous exercise, and still satisfies the lookup of a 2024
    // account.
    sql("INSERT INTO SIM_UO104 (UO_COMPETENCIA, UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE) VALUES ('012023', '01', '02')");
    const platform::Params bom = {
        {"CB_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"CB_TIPO_DOCUMENTO", "106"}, {"CB_CODIGO_MUNICIPIO", "057"},
        {"CB_EXERCICIO", "202400"}, {"CB_CODIGO_ORGAO", "01"}, {"CB_CODIGO_UNIDADE", "02"}, {"CB_BANCO", "0001"},
        {"CB_AGENCIA", "012345"}, {"CB_CONTA", "0000123456"}, {"CB_DATA_REFERENCIA", "202403"},
        {"CB_DATA_ABERTURA", 20240215}, {"CB_VINCULA", "1"}, {"CB_FUNCAO_VINCULA", "10"},
        {"CB_OBJETO_VINCULA", "SAUDE"}};
    struct Caso {
        const char *nome;
        platform::Params mudancas;
        QStringList esperados;
    };
    const QString a = "Erro|106-Contas Bancárias|Contas Bancárias|";
    const QString fim = "|01 - 02 - 0000123456|1";
    // CB_VINCULA 1 wants a two-digit function and an object longer than four characters: SAUDE
    // passes, SAUD doesn't. With 2 both must be empty, and null counts as empty. With 3 and both
    // blank, only the tie itself is reported. The opening date 20231231 has eight digits and so
    // fails on its year alone.
    const std::vector<Caso> casos = {
        {"tied account", {}, {}},
        {"free account", {{"CB_VINCULA", "2"}, {"CB_FUNCAO_VINCULA", ""}, {"CB_OBJETO_VINCULA", QVariant()}}, {}},
        {"free account naming its tie",
         {{"CB_VINCULA", "2"}},
         {a + "Função Vinculada|" + Faixa + "|10" + fim, a + "Objeto Vinculado|" + Tamanho + "|SAUDE" + fim}},
        {"tied account without its tie",
         {{"CB_FUNCAO_VINCULA", "1"}, {"CB_OBJETO_VINCULA", "SAUD"}},
         {a + "Função Vinculada|" + Tamanho + "|1" + fim, a + "Objeto Vinculado|" + Tamanho + "|SAUD" + fim}},
        {"unknown tie",
         {{"CB_VINCULA", "3"}, {"CB_FUNCAO_VINCULA", ""}, {"CB_OBJETO_VINCULA", ""}},
         {a + "Tipo de Vinculação|" + Faixa + "|3" + fim}},
        {"fields",
         {{"CB_TIPO_DOCUMENTO", "107"}, {"CB_CODIGO_MUNICIPIO", "57"}, {"CB_EXERCICIO", "2024"},
          {"CB_CODIGO_UNIDADE", "03"}, {"CB_BANCO", "001"}, {"CB_AGENCIA", "12345"}, {"CB_CONTA", "123456"},
          {"CB_DATA_REFERENCIA", "20243"}, {"CB_DATA_ABERTURA", 20231231}},
         {a + "Tipo de Documento|" + Faixa + "|107|123456|1", a + "Código do Município|" + Faixa + "|57|123456|1",
          a + "Ecercício do Orçamento|" + TamanhoOrgao + "|2024|123456|1",
          "Erro|106-Contas Bancárias|Unidade Orçamentária|Órgão/Unidade|Órgão e/ou Unidade não localizados na "
          "tabela de Unidades Orçamentária|01 - 03|01 - 03 - 123456|1",
          a + "Código do Banco|" + Tamanho + "|001|01 - 03 - 123456|1",
          a + "Código da Agência|" + Tamanho + "|12345|01 - 03 - 123456|1",
          a + "Nº da Conta|" + Tamanho + "|123456|01 - 03 - 123456|1",
          a + "Data de Referência|" + Tamanho + "|20243|01 - 03 - 123456|1",
          a + "Data de Abertura|A data de abertura deve se limitar ao exercício atual|20231231|01 - 03 - 123456|1"}},
        // Its year is read from its first four characters.
        {"opening date of 7 digits", {{"CB_DATA_ABERTURA", 2024021}}, {a + "Data de Abertura|" + Tamanho + "|2024021" + fim}},
    };
    for (const Caso &c : casos) {
        sql("DELETE FROM SIM_CB106");
        esvaziaAchados();
        insere("SIM_CB106", ComValoresSim(bom, c.mudancas));
        verifica(SecaoContasBancariasSim());
        EXPECT_EQ(OrdenadosSim(achados()), OrdenadosSim(c.esperados)) << c.nome;
        // Fifteen checks, of which the two pairs of alternatives count once each.
        EXPECT_EQ(ctx.ItensVerificadosSim, 13) << c.nome;
        // The counter adds up over runs; without this the second case would see 26 instead of 13.
        ctx.ItensVerificadosSim = 0;
    }
}

// The first digit of the account code depends on the entity type: 1 for type 1, 2 for type 2,
// while type 6 may start with 9.
TEST_F(CadastroTeste, ExtraAccountsFirstDigitByEntityType)
{
    struct Caso {
        int tipoEntidade;
        const char *codigo;
        const char *erro;   // nullptr: no finding
    };
    const Caso casos[] = {
        {1, "112345678", nullptr},
        {1, "212345678", "para o Executico a conta deve iniciar com 1"},
        {2, "212345678", nullptr},
        {2, "112345678", "para o Legislativo a conta deve iniciar com 2"},
        {6, "912345678", nullptr},
    };
    for (const Caso &c : casos) {
        sql("DELETE FROM SIM_CX107");
        esvaziaAchados();
        ctx.TipoEntidadeSim = c.tipoEntidade;
        insere("SIM_CX107", {{"CX_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"CX_CODIGO", c.codigo},
                             {"CX_DATA_REFERENCIA", "202403"}, {"CX_DESCRICAO", "ISS"}});
        verifica(SecaoContasExtraSim());
        QStringList esperados;
        if (c.erro)
            esperados << "Erro|107-Contas Extras|Contas Extras|Código da Conta|" + QString::fromUtf8(c.erro) + "|"
                             + c.codigo + "|" + c.codigo + " - ISS|1";
        EXPECT_EQ(achados(), esperados) << c.tipoEntidade << " " << c.codigo;
    }
    // The entity type is still 6 from the last case, so the next code may start with 9 and its
    // eight digits bring a size finding only.
    sql("DELETE FROM SIM_CX107");
    esvaziaAchados();
    insere("SIM_CX107", {{"CX_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"CX_CODIGO", "91234567"},
                         {"CX_DATA_REFERENCIA", "2024031"}, {"CX_DESCRICAO", "IR"}});
    verifica(SecaoContasExtraSim());
    const QString a = "Erro|107-Contas Extras|Contas Extras|";
    EXPECT_EQ(achados(), (QStringList{a + "Código da Conta|" + Tamanho + "|91234567|91234567 - IR|1",
                                      a + "Data de Referencia|" + Tamanho + "|2024031|91234567 - IR|1",
                                      a + "Descrição da Conta|" + Tamanho + "|IR|91234567 - IR|1"}));
}

// The code rule follows the entity type, while the remaining fields are checked in one bad row at
// the end.
TEST_F(CadastroTeste, ManagingUnits)
{
    sql("INSERT INTO SIM_UO104 (UO_COMPETENCIA, UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE) VALUES ('012024', '01', '02')");
    // A managing unit's budget unit is looked up twice, in SIM_UO104 and here. Both rows are
    // needed for the valid case, and unit 03 further down misses both and gives two findings.
    sql("INSERT INTO SIM_EP2004 (EP_COMPETENCIA, EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE) VALUES ('012024', '01', '02')");
    const platform::Params bom = {
        {"UG_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"UG_CODIGO", "1"}, {"UG_NOME", "PREFEITURA"},
        {"UG_DATA_CRIACAO", 20240101}, {"UG_CODIGO_ORGAO", "01"}, {"UG_CODIGO_UNIDADE", "02"},
        {"UG_DATA_INCLUSAO_UO", 20240101}, {"UG_DATA_REFERENCIA", "202403"}, {"UG_LEI", "1234"}};
    struct Caso {
        int tipoEntidade;
        const char *codigo;
        const char *erro;
    };
    // Type 1 needs a code below 99, so 98 is the last accepted value; type 2 needs exactly 99.
    // Type 3 may use 99, so the limit of type 1 doesn't reach it.
    const Caso casos[] = {
        {1, "98", nullptr}, {1, "99", "Campo deve ser menor do que 99"}, {1, "100", "Campo deve ser menor do que 99"},
        {2, "99", nullptr}, {2, "1", "Campo deve ser igula a 99"},      {3, "99", nullptr},
    };
    for (const Caso &c : casos) {
        sql("DELETE FROM SIM_UG108");
        esvaziaAchados();
        ctx.TipoEntidadeSim = c.tipoEntidade;
        insere("SIM_UG108", ComValoresSim(bom, {{"UG_CODIGO", c.codigo}}));
        verifica(SecaoUnidadesGestorasSim());
        QStringList esperados;
        if (c.erro)
            esperados << "Erro|108-Unidades Gestora|Unidades Gestoras|Código da Unidade|" + QString::fromUtf8(c.erro)
                             + "|" + c.codigo + "|" + c.codigo + " - PREFEITURA|1";
        EXPECT_EQ(achados(), esperados) << c.tipoEntidade << " " << c.codigo;
    }
    sql("DELETE FROM SIM_UG108");
    esvaziaAchados();
    // The loop ends on type 3. Under type 1 the default code "1" is below 99, which keeps the code
    // rule out of the findings expected next.
    ctx.TipoEntidadeSim = 1;
    // The inclusion date 2023121 fails twice, as seven digits and as a year other than 2024. The
    // creation date 19970510 has the right length and fails only on the year.
    insere("SIM_UG108", ComValoresSim(bom, {{"UG_NOME", "PREF"}, {"UG_DATA_CRIACAO", 19970510},
                                            {"UG_CODIGO_UNIDADE", "03"}, {"UG_DATA_INCLUSAO_UO", 2023121},
                                            {"UG_DATA_REFERENCIA", "2024"}, {"UG_LEI", "12"}}));
    verifica(SecaoUnidadesGestorasSim());
    const QString a = "Erro|108-Unidades Gestora|Unidades Gestoras|";
    const QString fim = "|1 - PREF|1";
    EXPECT_EQ(achados(),
              (QStringList{
                  "Erro|108-Unidade Gestora|Unidade Gestora|Data de Criação|A data de Criação deve se limitar ao "
                  "exercício atual|19970510|PREF|1",
                  a + "Unidade Orçamentária|Unidade Orçamentária não localizada na tabela de Unidades Orçamentária|01 - 03"
                      + fim,
                  "Erro|108-Unidades Gestora|Orçamento|Unidade Orçamentária|Não existe orçamento para a UO incluida "
                  "nesta Unidade Gestora|01 - 03"
                      + fim,
                  a + "Data de Inclusão|" + Tamanho + "|2023121" + fim,
                  a + "Data de Inclusão|Data de Inclusão deverá se limitar ao exercício corrente|2023121" + fim,
                  a + "Data de Referência|" + Tamanho + "|2024" + fim,
                  a + "Nome da Unidade Gestora|" + Tamanho + "|PREF" + fim,
                  a + "Lei Criadora|" + Tamanho + "|12" + fim,
              }));
}

// Covers the role, five names, three CPFs and two CNPJs of one record, in the order in which they
// are reported.
TEST_F(CadastroTeste, SendersRecord)
{
    // Three people share one CPF and two companies one CNPJ, so repeated documents are accepted.
    // The second CNPJ carries trailing spaces, which must not make it invalid.
    const platform::Params bom = {
        {"RC_COMPETENCIA", "032024"},     {"GOVERNO", 1},
        {"RC_TIPO_CARGO", "58"},          {"RC_NOME_GESTOR", "MARIA DA SILVA"},
        {"RC_CONTADOR", "JOAO CONTADOR"}, {"RC_EMP_CONTABIL", "CONTAB LTDA"},
        {"RC_ASSE_INFORMATICA", "PEDRO SISTEMAS"}, {"RC_EMP_INFORMATICA", "SISTEMAS SA"},
        {"RC_CPF_GESTOR", CpfValido},     {"RC_CPF_CONTADOR", CpfValido},
        {"RC_CPF_ASSE_INFORMATICA", CpfValido}, {"RC_CNPJ_EMP_CONTABIL", CnpjValido},
        {"RC_CNPJ_EMP_INFORMATICA", CnpjValido + "  "}};
    insere("SIM_RC999", bom);
    // An empty CPF is reported as invalid, not skipped. The CNPJ made of fourteen ones fails
    // because its first check digit would have to be 8. PEDRO shows that five letters are still
    // too few for a name.
    insere("SIM_RC999", {{"RC_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"RC_TIPO_CARGO", "07"},
                         {"RC_NOME_GESTOR", "ANA"}, {"RC_CONTADOR", "JOAO"}, {"RC_EMP_CONTABIL", "CONT"},
                         {"RC_ASSE_INFORMATICA", "PEDRO"}, {"RC_EMP_INFORMATICA", "SIS"},
                         {"RC_CPF_GESTOR", "52998224724"}, {"RC_CPF_CONTADOR", "1"}, {"RC_CPF_ASSE_INFORMATICA", ""},
                         {"RC_CNPJ_EMP_CONTABIL", "11222333000180"}, {"RC_CNPJ_EMP_INFORMATICA", "11111111111111"}});
    verifica(SecaoAssinaturasSim());
    const QString a = "Erro|999-Assinaturas|Assinaturas|";
    // From the second check on, the finding repeats the offending value as its identification,
    // hence valor twice. The role finding is written out by hand because it is identified by the
    // manager's name, ANA.
    auto f = [&a](const QString &campo, const QString &erro, const QString &valor) {
        return a + campo + "|" + erro + "|" + valor + "|" + valor + "|2";
    };
    EXPECT_EQ(achados(), (QStringList{
                             a + "Tipo de Cargo|" + Faixa + "|07|ANA|2",
                             f("Nome do Gestor", Tamanho, "ANA"),
                             f("Nome do Contador", Tamanho, "JOAO"),
                             f("Nome da Empresa Contábil", Tamanho, "CONT"),
                             f("Assessor de Informática", Tamanho, "PEDRO"),
                             f("Empresa de Informática", Tamanho, "SIS"),
                             f("CEP do gestor", "CPF Inválido", "52998224724"),
                             f("CEP do Contador", "CPF Inválido", "1"),
                             f("CEP do Assessor de Informatática", "CPF Inválido", ""),
                             f("CNPJ da Empresa Cantábil", "CNPJ Inválido", "11222333000180"),
                             f("CNPJ da Empresa de Informática", "CNPJ Inválido", "11111111111111"),
                         }));
}
