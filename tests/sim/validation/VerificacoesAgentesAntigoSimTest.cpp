// The managers (101), the expense authorisers (109), the January position
// counts and the public agents (951) in the two checkers of the window before
// 2023: the competence's rows of every governo, their labels, severities,
// lists by exercise and the rules each form runs.
#include "SecoesVerificacaoSimFixtureTest.h"

#include "sim/validation/VerificacoesCadastroSim.h"
#include "sim/validation/VerificacoesFolhaSim.h"

using testing_support::ComValoresSim;
using testing_support::OrdenadosSim;

namespace {

// Findings are compared character for character, so the wording and capitals of these two size
// texts belong to the expectation. They are not interchangeable: which one a check reports depends
// on the field and on the checker's form.
const QString Tamanho = QStringLiteral("Tamanho do Campo Diferente do Especificao Pelo Manual do SIM");
const QString TamanhoManual = QStringLiteral("Tamanho do Campo diferente do especificado pelo manual do SIM");
// Eleven digits with correct check digits. The tests derive their bad values from it: 5299822472
// drops the last digit and fails both the size and the validity check, while 52998224726 keeps the
// length and fails on the check digit alone.
const QString CpfValido = QStringLiteral("52998224725");
const QString OutroCpfValido = QStringLiteral("11144477735");
constexpr auto De2010 = FormaVerificadorSim::Antigo2010;
constexpr auto De2009 = FormaVerificadorSim::Antigo2009;

// Fixture for the sections on managers, authorisers and public agents. A finding is one string of
// eight parts split by a bar: severity, table label, section, field, error, first occurrence,
// second occurrence and row number. The tests below pick parts out by these positions, counted
// from 0.
class AgentesAntigoTeste : public SecoesTeste {
protected:
    AgentesAntigoTeste()
    {
        // With this off, the rows of every governo are read in one run, which is why the tests can
        // store rows under GOVERNO 1 and 2, or under none, and still expect them to be checked.
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.TipoGovernoSim = 0;
        ctx.TipoEntidadeSim = 1;
        noAno(2021);
    }
    // The competence March of the year, the exercise that year.
    void noAno(int ano)
    {
        // Exercise and competence have to move together, since pessoa() takes its dates from the
        // competence. The competence is month then year: 2021 gives "032021".
        ctx.Exercicio = ano;
        ctx.Competencia = QStringLiteral("03%1").arg(ano);
    }
    QStringList roda(const SecaoVerificacaoSim &s)
    {
        // Findings pile up between runs, so they are emptied first. This lets a test run two
        // checkers over the same rows and compare each list on its own.
        esvaziaAchados();
        verifica(s);
        return achados();
    }

    // A manager (or, with prefix OD, an authoriser) of the competence that
    // passes every check, with its public agent stored under January.
    platform::Params pessoa(const QString &p, const platform::Params &mudancas = {})
    {
        // The dates follow the competence in force at the moment of the call, so noAno() has to
        // run before this. For 2021 the row gets exercise "202100", start of management 20210101
        // and reference "202103"; the month 03 matches the one noAno() sets.
        const QString ano = ctx.anoCompetencia();
        platform::Params r = {{p + "_COMPETENCIA", ctx.Competencia}, {p + "_CODIGO_MUNICIPIO", "027"},
                              {p + "_EXERCICIO", ano + "00"}, {p + "_CODIGO_ORGAO", "01"},
                              {p + "_CODIGO_UNIDADE", "02"}, {p + "_CPF", CpfValido}, {p + "_NOME", "MARIA SOUZA"},
                              {p + "_FORMA_INGRESSO", "C"}, {p + "_TIPO_RELACAO", "J"},
                              {p + "_EXP_NOMEACAO", "PORT01"}, {p + "_DATA_INICIO_GESTAO", (ano + "0101").toInt()},
                              {p + "_DATA_FIM_GESTAO", 0}, {p + "_DATA_REFERENCIA", ano + "03"},
                              {p + "_TIPO_CARGO", "00"}};
        // The two tables name the document type and the managing unit differently, and the
        // authoriser alone has a date of inclusion in the unit, so these columns cannot be built
        // from the prefix like the rest.
        if (p == QLatin1String("GE"))
            r = ComValoresSim(r, {{"GE_TIPO_DOCUEMNTO", "101"}, {"GE_CODIGO_UNI_GESTORA", 1}});
        else
            r = ComValoresSim(r, {{"OD_TIPO_DOCUMENTO", "109"}, {"OD_COD_UNIDADE_GESTORA", 1},
                                  {"OD_DATA_INCLUSAO_UO", (ano + "0101").toInt()}});
        // The caller's changes are applied last so that they win over the defaults; a column
        // without a default, such as GOVERNO, can be given the same way.
        return ComValoresSim(r, mudancas);
    }
    // The person's row and its agent (the same six key columns, another competence).
    void inserePessoa(const QString &tabela, const platform::Params &linha)
    {
        insere(tabela, linha);
        // The column prefix is read from the table's name: characters 4 and 5 of "SIM_GE101" are
        // "GE", and of "SIM_OD109" are "OD". A table named in another pattern would yield a prefix
        // that matches no column, and the agent would be stored without its key.
        const QString p = tabela.mid(4, 2);
        // The competence is deliberately far from the one under test, so a found agent shows that
        // the look-up goes by the six key columns and not by competence.
        platform::Params agente = {{"AP_COMPETENCIA", "011990"}};
        // The key is copied from the finished row, after the caller's changes. A test that spoils
        // the CPF therefore still gets a matching agent, and the missing-agent finding does not
        // mix with the one it is after.
        for (const char *c : {"_CODIGO_ORGAO", "_CODIGO_UNIDADE", "_CPF", "_FORMA_INGRESSO", "_TIPO_RELACAO",
                              "_EXP_NOMEACAO"})
            for (const auto &[coluna, valor] : linha)
                if (coluna == p + QLatin1String(c))
                    agente.emplace_back(QStringLiteral("AP") + QLatin1String(c), valor);
        insere("SIM_AP951", agente);
    }
    void limpa()
    {
        // All three tables are emptied between cases; a row left from the case before would be
        // checked again and would shift the row number, which the expected texts fix at 1.
        sql("DELETE FROM SIM_GE101");
        sql("DELETE FROM SIM_OD109");
        sql("DELETE FROM SIM_AP951");
    }
};

}

// Entry forms and relation types by exercise, for managers and authorisers in
// both forms: one finding of the field or none.
TEST_F(AgentesAntigoTeste, EntryFormsAndRelationTypesByExercise)
{
    struct Caso {
        FormaVerificadorSim forma;
        const char *prefixo;
        int ano;
        const char *coluna;
        const char *valor;
        bool falha;
    };
    // The cases sit on both sides of each change of list. In the 2010 checker, entry form D is
    // refused to managers in 2009 and accepted in 2011, while for authorisers it is accepted in
    // 2010 and refused in 2011. Relation type A is accepted there from 2013. The 2009 checker
    // still refuses A in 2013, though it accepts JM.
    const std::vector<Caso> casos = {
        {De2010, "GE", 2021, "_FORMA_INGRESSO", "RD", false},
        {De2010, "GE", 2021, "_FORMA_INGRESSO", "", true},
        {De2010, "GE", 2011, "_FORMA_INGRESSO", "D", false},
        {De2010, "OD", 2011, "_FORMA_INGRESSO", "D", true},
        {De2010, "OD", 2010, "_FORMA_INGRESSO", "D", false},
        {De2010, "GE", 2009, "_FORMA_INGRESSO", "D", true},
        {De2009, "GE", 2009, "_FORMA_INGRESSO", "D", false},
        {De2009, "OD", 2011, "_FORMA_INGRESSO", "D", false},
        {De2010, "GE", 2013, "_TIPO_RELACAO", "A", false},
        {De2010, "GE", 2012, "_TIPO_RELACAO", "A", true},
        {De2010, "OD", 2013, "_TIPO_RELACAO", "A", false},
        {De2010, "OD", 2012, "_TIPO_RELACAO", "A", true},
        {De2009, "GE", 2013, "_TIPO_RELACAO", "A", true},
        {De2009, "OD", 2013, "_TIPO_RELACAO", "A", true},
        {De2009, "OD", 2013, "_TIPO_RELACAO", "JM", false},
    };
    for (const Caso &c : casos) {
        limpa();
        // The year has to be set before pessoa() builds the row, or the dates would belong to the
        // year of the previous case.
        noAno(c.ano);
        const QString p = QString::fromLatin1(c.prefixo);
        const bool gestor = p == QLatin1String("GE");
        // No agent is stored here, so each run also reports a missing agent. The filter on the
        // field further down removes that finding.
        insere(gestor ? "SIM_GE101" : "SIM_OD109", pessoa(p, {{p + c.coluna, c.valor}}));
        const SecaoVerificacaoSim s = gestor ? SecaoGestoresSim(c.forma) : SecaoOrdenadoresSim(c.forma);
        const bool forma = QLatin1String(c.coluna) == QLatin1String("_FORMA_INGRESSO");
        const QString campo = forma ? QStringLiteral("Forma de Ingresso") : QStringLiteral("Tipo de Relação");
        QStringList esperados;
        if (c.falha) {
            // The 2010 checker puts the document's number before the table label and the 2009
            // checker does not; the section name that follows is the same in both.
            const QString tabela = c.forma == De2010 ? (gestor ? "101-Gestores" : "109-Ordenadores")
                                                     : (gestor ? "Gestores" : "Ordenadores");
            // For a manager of 2012 with relation A in the 2010 checker this gives
            // "Erro|101-Gestores|Gestores|Tipo de Relação|Tipo de Relação Fora da Faixa de
            // Abrngência|A|52998224725-MARIA SOUZA|1".
            esperados << "Erro|" + tabela + "|" + (gestor ? "Gestores" : "Ordenadores") + "|"
                             + (forma ? "Forma de Ingresso|Forma de Ingresso Fora da Faixa de Abrngência|"
                                      : "Tipo de Relação|Tipo de Relação Fora da Faixa de Abrngência|")
                             + c.valor + "|" + CpfValido + "-MARIA SOUZA|1";
        }
        // Part 3 is the field. Comparing the whole filtered list, and not just looking for a
        // match, also fails the test if the same field is reported twice.
        QStringList doCampo;
        for (const QString &a : roda(s))
            if (a.section(u'|', 3, 3) == campo)
                doCampo << a;
        EXPECT_EQ(doCampo, esperados) << c.prefixo << " " << c.ano << c.coluna << " " << c.valor
                                      << (c.forma == De2009 ? " 2009" : " 2010");
    }
}

// Start and end are both held to the competence's year 2021. A start of 20201231 is a real date
// but is refused, and so is an end of 20200102. An end of 0 means no end and passes, 20211231
// passes as the last day, and the seven digits of 2021123 are not a date.
TEST_F(AgentesAntigoTeste, ManagementDatesAgainstTheCompetenceYear)
{
    struct Caso {
        int inicio;
        int fim;
        QStringList esperados;
    };
    const QString a = "Erro|101-Gestores|Gestores|";
    const QString fim = "|" + CpfValido + "-MARIA SOUZA|1";
    const std::vector<Caso> casos = {
        {20210101, 0, {}},
        {20201231, 0, {a + "Início de Gestão|Data Inválida|20201231" + fim}},
        {20210101, 20200102, {a + "Fim de Gestão|Data Inválida|20200102" + fim}},
        {20210101, 20211231, {}},
        {20210101, 2021123, {a + "Fim de Gestão|Data Inválida|2021123" + fim}},
    };
    for (const Caso &c : casos) {
        limpa();
        // The agent is stored too, so the dates are the one possible source of findings and the
        // whole list can be compared without a filter.
        inserePessoa("SIM_GE101", pessoa("GE", {{"GE_DATA_INICIO_GESTAO", c.inicio}, {"GE_DATA_FIM_GESTAO", c.fim}}));
        EXPECT_EQ(roda(SecaoGestoresSim(De2010)), c.esperados) << c.inicio << " " << c.fim;
    }
}

// The rows of every governo, numbered; a missing agent and a missing office
// name the manager's identity; the CPF's field is named as such.
TEST_F(AgentesAntigoTeste, ManagersOfEveryGovernoWithTheirLookUps)
{
    // This row passes every check and still takes number 1, so the findings of the next manager
    // must carry number 2.
    inserePessoa("SIM_GE101", pessoa("GE", {{"GOVERNO", 1}}));
    // Stored without an agent and with three more faults: a CPF of ten digits, an office that is
    // not in the table of offices, and a name of five letters, which is too short where MARIA
    // SOUZA is accepted.
    insere("SIM_GE101", pessoa("GE", {{"GOVERNO", 2}, {"GE_CPF", "5299822472"}, {"GE_TIPO_CARGO", "98"},
                                      {"GE_NOME", "JOANA"}}));
    // A row of February. Its one-letter name would be reported if it were read, so its absence
    // from the list shows that the competence filters the managers.
    insere("SIM_GE101", pessoa("GE", {{"GE_COMPETENCIA", "022021"}, {"GE_NOME", "X"}}));
    // The identity joins the six columns of the agent's key: organ, unit, CPF, entry form,
    // relation type and act of appointment.
    const QString identidade = "01-02-5299822472-C-J-PORT01";
    const QString fim = "|5299822472-JOANA|2";
    // The order is part of the expectation: the agent's look-up comes first, then the CPF's size
    // and validity, the name, and the office last.
    EXPECT_EQ(roda(SecaoGestoresSim(De2010)),
              (QStringList{"Erro|101-Gestores|Agentes Públicos||Gestor Não Localizado na tabela de Agentes Públicos "
                           "AP|" + identidade + fim,
                           "Erro|101-Gestores|Gestores|CPF do gestor|" + Tamanho + "|5299822472" + fim,
                           "Erro|101-Gestores|Gestores|CPF do gestor|CPF Inválido|5299822472" + fim,
                           "Erro|101-Gestores|Gestores|Nome do Gestor|" + Tamanho + "|JOANA" + fim,
                           "Erro|101-Gestores|Tipo de Cargos||Cargo Não Localizado na tabela de cargos especificada "
                           "no manual do SIM|" + identidade + fim}));
    // Sixteen checks a row, the two lists of the entry form counted as one.
    EXPECT_EQ(ctx.ItensVerificadosSim, 32);
}

// Entity types 1 and 2 get an error from the 2010 checker and type 3 a warning. The 2009 checker
// is run with type 3 as well, to show that it keeps the error there.
TEST_F(AgentesAntigoTeste, AMissingAgentIsAWarningAboveTheChamberInThe2010CheckerOnly)
{
    struct Caso {
        FormaVerificadorSim forma;
        int tipoEntidade;
        const char *gravidade;
    };
    for (const Caso &c : {Caso{De2010, 1, "Erro"}, Caso{De2010, 2, "Erro"}, Caso{De2010, 3, "Aviso"},
                          Caso{De2009, 3, "Erro"}}) {
        limpa();
        ctx.TipoEntidadeSim = c.tipoEntidade;
        // Stored with insere() and not inserePessoa(), because the missing agent is the subject
        // here.
        insere("SIM_GE101", pessoa("GE"));
        insere("SIM_OD109", pessoa("OD"));
        const QString g = QString::fromLatin1(c.gravidade);
        const bool de2010 = c.forma == De2010;
        EXPECT_EQ(roda(SecaoGestoresSim(c.forma)),
                  QStringList{g + "|" + (de2010 ? "101-Gestores" : "Gestores")
                              + "|Agentes Públicos||Gestor Não Localizado na tabela de Agentes Públicos AP|"
                                "01-02-52998224725-C-J-PORT01|52998224725-MARIA SOUZA|1"})
            << c.tipoEntidade;
        // The authoriser's finding is laid out differently from the manager's: the first
        // occurrence is empty and the identity stands in the second, where the manager's has CPF
        // and name.
        EXPECT_EQ(roda(SecaoOrdenadoresSim(c.forma)),
                  QStringList{g + "|" + (de2010 ? "109-Ordenadores" : "Ordenadores")
                              + "|Agentes Públicos||Ordenador não localizado na tabela de Agentes Públicos||"
                                "01-02-52998224725-C-J-PORT01|1"})
            << c.tipoEntidade;
    }
}

// The authoriser's size texts: the manual's in the 2010 checker, the standard
// one for the CPF in the 2009 checker.
TEST_F(AgentesAntigoTeste, AuthorisersSizeTextsByForm)
{
    // The agent is stored under the same short CPF, so the look-up succeeds and five findings
    // remain. The reference "20213" has five characters where "202103" has six, and the inclusion
    // date falls one day before the competence's year.
    inserePessoa("SIM_OD109", pessoa("OD", {{"OD_CPF", "5299822472"}, {"OD_DATA_REFERENCIA", "20213"},
                                            {"OD_DATA_INCLUSAO_UO", 20201231}, {"OD_TIPO_CARGO", "98"}}));
    const QString fim = "|5299822472-MARIA SOUZA|1";
    // Just the table label and the CPF's size text vary between the forms; the reference date
    // keeps the manual's text in both. The office's finding shows 01 here, not the full identity
    // that the manager's shows.
    const auto esperados = [&](const QString &tabela, const QString &tamanhoCpf) {
        const QString a = "Erro|" + tabela + "|Ordenadores|";
        return QStringList{a + "CPF do gestor|" + tamanhoCpf + "|5299822472" + fim,
                           a + "CPF do gestor|CPF Inválido|5299822472" + fim,
                           a + "Data de Referência|" + TamanhoManual + "|20213" + fim,
                           "Erro|" + tabela + "|Tipo de Cargos||Cargo Não Localizado na tabela de cargos especificada "
                                              "no manual do SIM|01" + fim,
                           a + "Data da Inclusão na Unidade Gestora|Data Inválida|20201231" + fim};
    };
    EXPECT_EQ(roda(SecaoOrdenadoresSim(De2010)), esperados("109-Ordenadores", TamanhoManual));
    EXPECT_EQ(roda(SecaoOrdenadoresSim(De2009)), esperados("Ordenadores", Tamanho));
}

// The January counts by the entity's type: every finding has LINHA 0 and
// empty occurrences; the 2009 checker counts the executive over the whole
// table, reports the missing vice-mayor as an error and leaves the count out
// of the councillors' text.
TEST_F(AgentesAntigoTeste, PositionCountsByEntityType)
{
    struct Agente {
        const char *cargo;
        const char *competencia;
    };
    struct Caso {
        const char *nome;
        FormaVerificadorSim forma;
        int tipoEntidade;
        std::vector<Agente> agentes;
        QStringList esperados;   // severity|TABELA|CAMPO|ERRO
    };
    // A chamber of eight agents, seven of them councillors (58): four of January 2021 and three of
    // December 2020. The agent with office 02 is not counted as a councillor, hence the 7 in the
    // expected text.
    std::vector<Agente> camara = {{"02", "012021"}};
    for (int i = 0; i < 7; ++i)
        camara.push_back({"58", i < 4 ? "012021" : "122020"});
    std::vector<Agente> camaraCompleta = camara;
    // The eighth councillor belongs to February. The case passes only if January, February and
    // December are counted together, so the councillors are counted over the table in the 2010
    // checker too.
    camaraCompleta.push_back({"58", "022021"});
    const QString poucos = "|951-Agentes Públicos|Total de Vereadores|Total de vereadores (7) menor do que quantidade mínima";
    // The same rows, a mayor of December and a vice-mayor of January, separate the forms: the 2010
    // checker looks in the competence and misses the mayor, the 2009 checker finds him. The price
    // of counting the whole table shows in the last case, where mayors of two competences count as
    // two.
    const std::vector<Caso> casos = {
        {"eight councillors over the table", De2010, 2, camaraCompleta, {}},
        {"seven councillors", De2010, 2, camara, {"Erro" + poucos}},
        {"seven councillors, 2009", De2009, 2, camara,
         {"Erro|Agentes Públicos|Total de Vereadores|Total de vereadores menor do que quantidade mínima"}},
        {"no vice-mayor", De2010, 1, {{"00", "012021"}},
         {"Aviso|951-Agentes Públicos|Tipo de Cargo|Nenhum cargo tipo \"01\" (Vice Prefeito) Encontrado"}},
        {"no vice-mayor, 2009", De2009, 1, {{"00", "012021"}},
         {"Erro|Agentes Públicos|Tipo de Cargo|Nenhum cargo tipo \"01\" (Vice Prefeito) Encontrado"}},
        {"mayor of another competence", De2010, 1, {{"00", "122020"}, {"01", "012021"}},
         {"Erro|951-Agentes Públicos|Tipo de Cargo|Nenhum cargo tipo \"00\" (Prefeito) Encontrado"}},
        {"mayor of another competence, 2009", De2009, 1, {{"00", "122020"}, {"01", "012021"}}, {}},
        {"two mayors over the table, 2009", De2009, 1, {{"00", "122020"}, {"00", "012021"}, {"01", "012021"}},
         {"Erro|Agentes Públicos|Tipo de Cargo|Mais de um cargo  tipo 00\" (Prefeito) Encontrado"}},
    };
    // January replaces the March set by the constructor; the exercise stays 2021.
    ctx.Competencia = QStringLiteral("012021");
    for (const Caso &c : casos) {
        sql("DELETE FROM SIM_AP951");
        // The count is called directly and not through roda(), so the findings have to be emptied
        // here.
        esvaziaAchados();
        ctx.TipoEntidadeSim = c.tipoEntidade;
        // Entity type 1 gets governo type 2, and 2 gets 1. If the check chose by the governo's
        // type, the chamber cases would run the executive's count and the reverse, and the
        // expected lists would not match.
        ctx.TipoGovernoSim = 3 - c.tipoEntidade;   // the governo's type does not choose
        int n = 0;
        // All agents share one CPF and key, so the act's number tells them apart: P1, P2 and so
        // on. A braced list is evaluated from left to right, so n has already grown when GOVERNO
        // reads it: P1 goes to governo 2 and P2 to governo 1, spreading the counted rows over
        // both.
        for (const Agente &a : c.agentes)
            insere("SIM_AP951", {{"AP_COMPETENCIA", a.competencia}, {"AP_CODIGO_ORGAO", "01"},
                                 {"AP_CODIGO_UNIDADE", "02"}, {"AP_CPF", CpfValido}, {"AP_FORMA_INGRESSO", "C"},
                                 {"AP_TIPO_RELACAO", "J"}, {"AP_EXP_NOMEACAO", QStringLiteral("P%1").arg(++n)},
                                 {"AP_TIPO_CARGO", a.cargo}, {"GOVERNO", n % 2 + 1}});
        VerificadorSim v(ctx, db(), c.forma);
        VerificaCargosSim(v);
        // The whole count is a single step, whatever the number of agents or findings.
        EXPECT_EQ(v.passos(), 1) << c.nome;
        QStringList vistos;
        for (const QString &a : achados()) {
            EXPECT_EQ(a.section(u'|', 2, 2), QStringLiteral("Agentes Públicos")) << c.nome;
            EXPECT_EQ(a.section(u'|', 5), QStringLiteral("||0")) << c.nome;
            // Part 2 is left out because it was checked above; what remains has the form of the
            // expected texts.
            vistos << a.section(u'|', 0, 1) + "|" + a.section(u'|', 3, 4);
        }
        // Both sides are put in the same order, so the sequence in which the counts report is not
        // fixed by this test.
        EXPECT_EQ(OrdenadosSim(vistos), OrdenadosSim(c.esperados)) << c.nome;
    }
}

// The six checks are unit, CPF, sex, father, act of appointment and phone. Each faulty case
// changes one or two columns of a row that passes, so a finding can be traced to its column.
TEST_F(AgentesAntigoTeste, PublicAgentsOfThe2010CheckerRunTheirSixChecks)
{
    // Registered once for all cases, as the loop empties the agents alone. Unit 03 is not
    // registered, which is what the last case relies on.
    sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('01', '02')");
    // The father's name has two letters, the shortest shown to pass, since the case with "J" is
    // refused. The one-character instruction and PIS would show up if this form began to check
    // them.
    const platform::Params bom = {{"AP_COMPETENCIA", "032021"}, {"AP_CODIGO_ORGAO", "01"}, {"AP_CODIGO_UNIDADE", "02"},
                                  {"AP_CPF", CpfValido}, {"AP_NOME", "MARIA"}, {"AP_FORMA_INGRESSO", "C"},
                                  {"AP_TIPO_RELACAO", "J"}, {"AP_EXP_NOMEACAO", "PORT01"}, {"AP_SEXO", "1"},
                                  {"AP_PAI", "JO"}, {"AP_FONE", "85999990000"}, {"AP_INSTRUCAO", "X"},
                                  {"AP_TIPO_PROGRAMA", 1}, {"AP_PIS_PASEP", "1"}};
    struct Caso {
        platform::Params mudancas;
        QStringList esperados;   // CAMPO|ERRO|OCORRENCIA1
    };
    // A null sex is reported like a wrong one, with an empty occurrence. The lists are compared
    // unsorted, so the act has to be reported before the phone.
    const std::vector<Caso> casos = {
        // Instruction and PIS are not checked by this form.
        {{}, {}},
        {{{"AP_SEXO", "2"}}, {}},
        {{{"AP_SEXO", "3"}}, {"Sexo|Sexo - Campo Inválido|3"}},
        {{{"AP_SEXO", QVariant()}}, {"Sexo|Sexo - Campo Inválido|"}},
        {{{"AP_PAI", "J"}}, {"Pai|" + Tamanho + "|J"}},
        {{{"AP_EXP_NOMEACAO", ""}, {"AP_FONE", ""}},
         {"Expediente de Nomeação|" + Tamanho + "|", "Telefone|" + Tamanho + "|"}},
        {{{"AP_CPF", "52998224726"}}, {"CPF|CPF - Campo Inválido|52998224726"}},
        {{{"AP_CODIGO_UNIDADE", "03"}},
         {"Unidade Orçamentária|Unidade não Localizada na tabela de Unidades Orçamnetária|01 - 03"}},
    };
    for (const Caso &c : casos) {
        sql("DELETE FROM SIM_AP951");
        insere("SIM_AP951", ComValoresSim(bom, c.mudancas));
        QStringList vistos;
        for (const QString &a : roda(SecaoAgentesPublicosSim(De2010))) {
            EXPECT_TRUE(a.startsWith("Erro|951-Agentes Públicos|Agentes Públicos|")) << a.toStdString();
            EXPECT_TRUE(a.endsWith("|1")) << a.toStdString();
            vistos << a.section(u'|', 3, 5);
        }
        EXPECT_EQ(vistos, c.esperados) << (c.esperados.isEmpty() ? "" : c.esperados.front().toStdString());
    }
    // The last case changes the unit alone, so the last entry here is the good CPF and not the
    // 52998224726 of the case before.
    EXPECT_EQ(edit6.back(), CpfValido);
}

// Two governos' agents of the competence, numbered as read; the key names the
// agent.
TEST_F(AgentesAntigoTeste, PublicAgentsOfEveryGovernoNumberedAsRead)
{
    sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('01', '02')");
    const platform::Params bom = {{"AP_COMPETENCIA", "032021"}, {"AP_CODIGO_ORGAO", "01"}, {"AP_CODIGO_UNIDADE", "02"},
                                  {"AP_NOME", "MARIA"}, {"AP_FORMA_INGRESSO", "C"}, {"AP_TIPO_RELACAO", "J"},
                                  {"AP_EXP_NOMEACAO", "PORT01"}, {"AP_SEXO", "1"}, {"AP_PAI", "JO"},
                                  {"AP_FONE", "85999990000"}};
    // This agent of governo 2 is stored first and has no fault. The faulty agent of governo 1
    // comes out as number 2, so the numbering does not restart or sort by governo.
    insere("SIM_AP951", ComValoresSim(bom, {{"AP_CPF", OutroCpfValido}, {"GOVERNO", 2}}));
    insere("SIM_AP951", ComValoresSim(bom, {{"AP_CPF", CpfValido}, {"GOVERNO", 1}, {"AP_SEXO", "F"}}));
    // Belongs to February; its CPF of zeros must not appear in the findings.
    insere("SIM_AP951", ComValoresSim(bom, {{"AP_CPF", "00000000000"}, {"AP_COMPETENCIA", "022021"}}));
    EXPECT_EQ(roda(SecaoAgentesPublicosSim(De2010)),
              QStringList{"Erro|951-Agentes Públicos|Agentes Públicos|Sexo|Sexo - Campo Inválido|F|" + CpfValido
                          + " - MARIA|2"});
}

// The 2009 checker: the occupation code (999999 standing for none), then the
// CPF; no unit, sex, father, act or phone check.
TEST_F(AgentesAntigoTeste, PublicAgentsOfThe2009CheckerCheckTheOccupationAndTheCpf)
{
    sql("INSERT INTO CBO (COCBO) VALUES ('252210')");
    // Unit 09 is not registered, the sex is 3, the act is empty, and father and phone are not
    // given. The 2010 checker would report these, so the empty lists below show that this form
    // does not look at them.
    const platform::Params base = {{"AP_COMPETENCIA", "032021"}, {"AP_CODIGO_ORGAO", "09"}, {"AP_CODIGO_UNIDADE", "09"},
                                   {"AP_CPF", CpfValido}, {"AP_NOME", "MARIA"}, {"AP_FORMA_INGRESSO", "C"},
                                   {"AP_TIPO_RELACAO", "J"}, {"AP_EXP_NOMEACAO", ""}, {"AP_SEXO", "3"}};
    struct Caso {
        const char *cbo;
        const char *cpf;
        QStringList esperados;
    };
    const QString a = "Erro|Agentes Públicos|Agentes Públicos|";
    // 252211 is one off the registered code and is refused, as is an empty code, while 999999
    // passes without being in the table. The CPF of eleven ones has the right length and is still
    // refused; its case uses 999999 so that the occupation adds no finding.
    const std::vector<Caso> casos = {
        {"252210", "52998224725", {}},
        {"999999", "52998224725", {}},
        {"252211", "52998224725", {a + "CBO|CBO - Campo Inválido|252211|52998224725 - MARIA|1"}},
        {"", "52998224725", {a + "CBO|CBO - Campo Inválido||52998224725 - MARIA|1"}},
        {"999999", "11111111111", {a + "CPF|CPF - Campo Inválido|11111111111|11111111111 - MARIA|1"}},
    };
    for (const Caso &c : casos) {
        sql("DELETE FROM SIM_AP951");
        insere("SIM_AP951", ComValoresSim(base, {{"AP_CBO", c.cbo}, {"AP_CPF", c.cpf}}));
        EXPECT_EQ(roda(SecaoAgentesPublicosSim(De2009)), c.esperados) << c.cbo << " " << c.cpf;
    }
}
