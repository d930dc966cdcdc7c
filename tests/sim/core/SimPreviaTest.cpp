/*
 * Drives ExecutaPreviaSim against a test database and checks what it calls, says, stores and
 * creates for a given set of ticked box numbers. The fixture replaces the screen actions, the
 * month cleaning, the report and the writers with stubs that append their names to one list, so a
 * test can compare the whole course of a run in order. Findings are read back from SIM_ERROS and
 * messages from the scripted prompt. The context, database, registry and that list are shared by
 * all runs within a test, so tests that loop over cases must reset them before the next run.
 */
#include "sim/core/SimPrevia.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimMarcas.h"
#include "sim/history/LimpaCompetencia.h"
#include "../blocks/EscritorSimFixtureTest.h"
#include "TestSupport.h"

#include <QDir>
#include <algorithm>
#include <tuple>
#include <gtest/gtest.h>

using testing_support::ScriptedPrompt;

namespace {

// Holds one row of SIM_ERROS. The expected rows below are written as plain brace lists, so the
// order of the members is part of their meaning: ocorrencia3, which carries the severity "Erro" or
// "Aviso", comes first and linha last. Reordering the members would silently shift texts between
// columns, as all but the last are strings.
struct Achado {
    QString ocorrencia3, tabela, relacao, campo, erro, ocorrencia1, ocorrencia2;
    int linha;
    bool operator==(const Achado &) const = default;
    // The key covers all eight fields, so two rows that tie in the sort are also equal and their
    // relative order can't change a comparison. It holds references into the row and must not
    // outlive it.
    auto chave() const { return std::tie(linha, tabela, campo, erro, ocorrencia1, ocorrencia2, relacao, ocorrencia3); }
};
// SIM_ERROS has no key: rows inserted after a delete come back in any order.
std::vector<Achado> ordenados(std::vector<Achado> v)
{
    // Both the rows read and the rows expected have to pass through this same sort before they are
    // compared. The vector is taken by value, so the caller's copy keeps its order.
    std::sort(v.begin(), v.end(), [](const Achado &a, const Achado &b) { return a.chave() < b.chave(); });
    return v;
}
// GoogleTest finds this operator through the type's namespace and prints readable rows when a
// comparison fails, instead of raw bytes. The bars make empty fields visible.
std::ostream &operator<<(std::ostream &os, const Achado &a)
{
    return os << '{' << a.ocorrencia3.toStdString() << '|' << a.tabela.toStdString() << '|'
              << a.relacao.toStdString() << '|' << a.campo.toStdString() << '|' << a.erro.toStdString() << '|'
              << a.ocorrencia1.toStdString() << '|' << a.ocorrencia2.toStdString() << '|' << a.linha << '}';
}

// These texts are compared in full with the stored finding, so their spelling has to stay as it
// is.
const QString Tamanho = QStringLiteral("Tamanho do Campo Diferente do Especificao Pelo Manual do SIM");
const QString SemValor = QStringLiteral("Campo sem valor significativo");

// Fixture for a complete run. The l member carries the callbacks and the registry handed to the
// run, and chamados records the calls in the order in which they happen.
class Previa : public EscritorSimTeste {
protected:
    // The stubs are registered for every writer of both windows, so a test can switch PorGoverno
    // without preparing anything else. The same name may come up more than once in the lists;
    // registering it again just puts an equal stub in place.
    Previa()
    {
        l.escondePainel = [this] { chamados << QStringLiteral("esconde"); };
        l.mostraPainel = [this] { chamados << QStringLiteral("mostra"); };
        l.limpaCompetencia = [this] { chamados << QStringLiteral("limpa"); };
        l.relatorioErros = [this] { chamados << QStringLiteral("relatorio"); };
        l.focaMunicipio = [this] { chamados << QStringLiteral("foco Edit1"); };
        l.focaMes = [this] { chamados << QStringLiteral("foco ComboBox1"); };
        ctx.habilitaSair = [this] { chamados << QStringLiteral("Button43"); };
        QStringList botoes{QStringLiteral("Checa2010")};
        for (const CaixaPreviaSim &c : CaixasPreviaSim())
            botoes += c.escritores + c.escritoresAntiga;
        // The name is captured by value because the stub runs long after the loop variable is
        // gone.
        for (const QString &b : botoes)
            escritores.registra(b, [this, b](SimContexto &, platform::Database &) { chamados << b; }, JanelasSimTodas);
        l.escritores = &escritores;
        // Neither the last folder nor its parent is made here, so the existence of the folder
        // after a run tells whether the run got as far as creating it.
        ctx.PastaSaida = t.folder() + QStringLiteral("/nova/052023");
        // A finding left from an earlier run. A stop that leaves one row came before the findings
        // were emptied; a stop that leaves none came after.
        exec("INSERT INTO SIM_ERROS (OCORRENCIA3, TABELA, ERRO) VALUES ('Erro', 'antes', 'de outra vez')");
    }

    void roda(const QSet<int> &marcadas) { ExecutaPreviaSim(ctx, t.db(), marcadas, l); }
    // A refused run ends by throwing SilentAbort. The exception is absorbed here, so the test can
    // go on to inspect what the run did before it stopped.
    void paraEm(const QSet<int> &marcadas) { EXPECT_THROW(roda(marcadas), SilentAbort); }
    // Filters the recorded calls down to the writers. The focus entries are recognised by their
    // space ("foco Edit1"), the other callbacks by name. Checa2010 isn't filtered out, so it
    // counts as a writer here. A new callback in the constructor needs a space in its name or an
    // entry in this list.
    QStringList escritoresChamados() const
    {
        QStringList r;
        for (const QString &c : chamados)
            if (!c.contains(u' ') && !QStringList{"esconde", "mostra", "limpa", "relatorio", "Button43"}.contains(c))
                r << c;
        return r;
    }
    std::vector<Achado> achados()
    {
        std::vector<Achado> r;
        auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ERROS"));
        q.exec();
        while (q.next())
            r.push_back({q.text("OCORRENCIA3"), q.text("TABELA"), q.text("RELACAO"), q.text("CAMPO"), q.text("ERRO"),
                         q.text("OCORRENCIA1"), q.text("OCORRENCIA2"), int(q.integer("LINHA"))});
        return ordenados(r);
    }

    // The messages since the last vistos.
    QStringList mensagens() const { return prompt.texts().mid(vistos); }

    ScriptedPrompt prompt;
    // Number of prompt texts that belong to earlier runs. The prompt accumulates for the whole
    // test, so loops set this to the current size before the next run; otherwise mensagens would
    // return the old texts too.
    qsizetype vistos = 0;
    RegistroEscritoresSim escritores;
    LigacoesPreviaSim l;
    QStringList chamados;
};

} // namespace

// --- The boxes ------------------------------------------------------------------------

TEST(CaixasPrevia, CaptionsCompanionsAndTheSelectionOfEachWindow)
{
    ASSERT_EQ(CaixasPreviaSim().size(), 19u);
    EXPECT_EQ(CaixaPreviaDe(7).legenda, QStringLiteral("Pagamentos de Empenhos"));
    EXPECT_EQ(CaixaPreviaDe(7).companheiras, (QList<int>{2, 3, 4, 6, 11}));
    // The comparison is ordered: 7 has to come after the five boxes it shares with box 7's own
    // companions.
    EXPECT_EQ(CaixaPreviaDe(14).companheiras, (QList<int>{2, 3, 4, 6, 11, 7}));
    EXPECT_EQ(CaixaPreviaDe(17).legenda, QStringLiteral("Balancetes NBCASP: "));
    for (int sem : {1, 2, 3, 11, 12, 17, 18, 19})
        EXPECT_TRUE(CaixaPreviaDe(sem).companheiras.isEmpty()) << sem;
    // 19 is the last valid number, so 20 is the first that must be refused with an exception
    // instead of giving an empty box.
    EXPECT_THROW(CaixaPreviaDe(20), std::out_of_range);

    QList<int> todas;
    for (int i = 1; i <= 19; ++i)
        todas << i;
    // The window by governo selects all of 1 to 19, while the older one stops at 18, without the
    // patrimony box.
    EXPECT_EQ(CaixasSelecaoPreviaSim(true), todas);
    todas.removeLast();
    EXPECT_EQ(CaixasSelecaoPreviaSim(false), todas);
}

TEST(CaixasPrevia, WritersFollowTheBoxOrderAndDifferByWindow)
{
    struct Caso {
        QSet<int> marcadas;
        bool porGoverno;
        QStringList escritores;
    };
    // The first two cases tick the same set, since a QSet has no order, and differ only by window:
    // the older one adds TR2015 at the end. RE2015 is expected twice, so repeated names must not
    // be merged. In the last case 11 and 7 give the two writers, while 1, 18 and 19 stand for
    // checks and add none.
    const std::vector<Caso> casos{
        {{3, 9}, true, {"OR103", "UO104", "DE202", "PG205", "PA203", "RE2015", "EP2015", "RE2015"}},
        {{9, 3}, false, {"OR103", "UO104", "DE202", "PG205", "PA203", "RE2015", "EP2015", "RE2015", "TR2015"}},
        {{4}, true, {"NE2018"}},
        {{4}, false, {"NE2015"}},
        {{15, 16, 17, 2}, true, {"bb306", "ba308", "be2018", "bc305", "CL2011", "LI2011", "DL2015", "CO2011", "PS2018",
                                 "B303", "B304"}},
        {{11, 7, 1, 18, 19}, true, {"CB106", "NP604"}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(EscritoresPreviaSim(c.marcadas, c.porGoverno), c.escritores) << c.escritores.join(u',').toStdString();
}

TEST_F(Previa, EveryWriterBoxRunsInTheOrderOfTheBoxesThenTheChecker)
{
    QSet<int> todas;
    // Boxes 1, 18 and 19 are left out because they change the course of the run: with 1 ticked the
    // writers don't run, and with 18 the checker is skipped.
    for (int i = 2; i <= 17; ++i)
        todas << i;
    roda(todas);
    QStringList esperados;
    // The running order isn't numeric: 17 goes first, 11 sits between 6 and 7, and 16 comes before
    // 15. The value true takes the lists of the window by governo, which the fixture's context
    // uses unless a test changes PorGoverno.
    for (int caixa : {17, 2, 3, 4, 5, 6, 11, 7, 8, 9, 10, 12, 13, 14, 16, 15})
        esperados += CaixaPreviaDe(caixa).escritoresDa(true);
    esperados << QStringLiteral("Checa2010");
    EXPECT_EQ(escritoresChamados(), esperados);
    EXPECT_EQ(chamados.first(), QStringLiteral("esconde"));
    EXPECT_EQ(chamados.mid(chamados.size() - 2), (QStringList{"limpa", "mostra"}));
    // The month is cleaned once right after the panel is hidden, before the first writer, and once
    // more after the checker, just before the panel is shown again.
    EXPECT_EQ(chamados.count(QStringLiteral("limpa")), 2);
    EXPECT_EQ(chamados.indexOf(QStringLiteral("limpa")), 1);
}

// --- Stops ----------------------------------------------------------------------------

TEST_F(Previa, AnInvalidCodeStopsAfterTheFirstStep)
{
    ctx.CodigoMunicipio = QStringLiteral("27");
    paraEm({3});
    EXPECT_EQ(mensagens(), QStringList{"Código do Município Inválido"});
    EXPECT_EQ(chamados, (QStringList{"esconde", "foco Edit1", "Button43"}));
    // The code is checked before anything is prepared: no folder exists and the old finding is
    // still there. The focus goes to the field and the exit button is enabled again.
    EXPECT_FALSE(QDir(ctx.PastaSaida).exists());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS"), 1);
}

TEST_F(Previa, NoMonthStopsWithTheFolderMadeAndTheFindingsEmptied)
{
    // Month 00 and an empty competence count alike as no month chosen.
    for (const char *competencia : {"002023", ""}) {
        chamados.clear();
        vistos = prompt.texts().size();
        ctx.Competencia = QString::fromLatin1(competencia);
        paraEm({3, 19});
        EXPECT_EQ(mensagens(), QStringList{"Escolha o Mês de Geração"});
        // Neither a writer, the month cleaning nor habilitaSair is called on this path. The folder
        // and the emptied findings below show that the month is examined after those two steps.
        EXPECT_EQ(chamados, (QStringList{"esconde", "foco ComboBox1"}));
        EXPECT_TRUE(QDir(ctx.PastaSaida).exists());
        EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS"), 0);
    }
}

TEST_F(Previa, ALockOfTheWindowsKindStopsWithNothingTouched)
{
    struct Caso {
        bool porGoverno;
        const char *lock;   // SQL
        bool recusa;
    };
    // The lock is the row with CODARQ '000' and ORDEM 'S'. By governo it must also carry the
    // context's governo, which is 1 here; the older window accepts a row without one.
    const std::vector<Caso> casos{
        {true, "INSERT INTO SIM_ARQUIVOS (CODARQ, ORDEM, MESANO, GOVERNO) VALUES ('000', 'S', '052023', 1)", true},
        // Another governo's lock is not this governo's.
        {true, "INSERT INTO SIM_ARQUIVOS (CODARQ, ORDEM, MESANO, GOVERNO) VALUES ('000', 'S', '052023', 2)", false},
        // In progress only.
        {true, "INSERT INTO SIM_ARQUIVOS (CODARQ, ORDEM, MESANO, GOVERNO) VALUES ('000', 'N', '052023', 1)", false},
        {false, "INSERT INTO SIM_ARQUIVOS (CODARQ, ORDEM, MESANO) VALUES ('000', 'S', '052023')", true},
    };
    for (const Caso &c : casos) {
        // Leaves the case's own row as the only possible lock; a row from the previous case would
        // otherwise decide the result.
        exec("DELETE FROM SIM_ARQUIVOS");
        exec(c.lock);
        chamados.clear();
        vistos = prompt.texts().size();
        ctx.PorGoverno = c.porGoverno;
        // An accepted run has to reach the checker, which proves that it went past the lock and
        // didn't merely end without an exception.
        if (!c.recusa) {
            roda({});
            EXPECT_TRUE(chamados.contains(QStringLiteral("Checa2010"))) << c.lock;
            continue;
        }
        paraEm({19, 3});
        EXPECT_EQ(mensagens(), QStringList{MensagemPreviaBloqueadaSim(c.porGoverno)}) << c.lock;
        EXPECT_EQ(chamados, (QStringList{"esconde", "Button43"}));
        // The findings are emptied before the lock is read, but the month isn't cleaned: "limpa"
        // is missing from the calls, and the lock row itself survives.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS"), 0);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS"), 1);
    }
    // The trailing space belongs to both texts and is compared.
    EXPECT_EQ(MensagemPreviaBloqueadaSim(true), QStringLiteral("Operação rejeitada. Sim Já Gerado para esta Competência "));
    EXPECT_EQ(MensagemPreviaBloqueadaSim(false), QStringLiteral("Sim Já Gerado para esta Competência "));
}

TEST_F(Previa, TheOlderWindowAlsoReadsTheHolidayLockUpTo2021)
{
    ctx.PorGoverno = false;
    ctx.Competencia = QStringLiteral("052019");
    ctx.Exercicio = 2019;
    exec("INSERT INTO FERIADO (FERCODIGO, FERDESCRICAO, FERTIPO, FERSITUACAO, FERORIGEM, FERDATAFINAL) "
         "VALUES (1, 'Sim para esta data já Gerado', 99, '2', '1', '2019-05-31')");
    // These two checks fix the starting point: the FERIADO row is read as a lock and SIM_ARQUIVOS
    // is empty, so the refusal below can come only from the old mark. They are assertions that end
    // the test, because the rest would prove nothing without them.
    ASSERT_EQ(SimLeMarcaAntiga(t.db(), ctx.Competencia, 2019), SimEstadoMarca::Bloqueada);
    ASSERT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS"), 0);
    paraEm({});
    EXPECT_EQ(mensagens(), QStringList{"Sim Já Gerado para esta Competência "});
    EXPECT_EQ(escritoresChamados(), QStringList());
}

TEST_F(Previa, TheOlderWindowPreparesTheAdditionsFolderAsItsRunDoes)
{
    ctx.PorGoverno = false;
    ctx.TipoEntidadeSim = 3;
    roda({});
    // The run itself fills in PastaAlternativaSim; the test only sets the window and the entity
    // type. The path must end in the municipality, addpre and the competence, and the folder must
    // exist afterwards.
    EXPECT_TRUE(ctx.PastaAlternativaSim.endsWith(QStringLiteral("/027/addpre/052023"))) << ctx.PastaAlternativaSim.toStdString();
    EXPECT_TRUE(QDir(ctx.PastaAlternativaSim).exists());
}

TEST_F(Previa, AWritersStopEndsThePreviewWithThePanelHidden)
{
    // The programmes writer of a fresh window stops silently.
    escritores.registra(QStringLiteral("PG205"), [this](SimContexto &, platform::Database &) {
        chamados << QStringLiteral("PG205");
        platform::silentAbort();
    }, JanelasSimTodas);
    paraEm({3});
    EXPECT_EQ(escritoresChamados(), (QStringList{"OR103", "UO104", "DE202", "PG205"}));
    EXPECT_TRUE(mensagens().isEmpty());
    // The abort passes straight through the run, so neither the checker nor the closing steps
    // follow and the panel isn't shown again.
    EXPECT_FALSE(chamados.contains(QStringLiteral("mostra")));
}

// --- The normal end -------------------------------------------------------------------

TEST_F(Previa, TheEndDropsPayrollFindingsAndReportsOnlyErrors)
{
    struct Caso {
        const char *gravidade;   // of the checker's other finding
        bool relatorio;
    };
    for (const Caso &c : {Caso{"Aviso", false}, Caso{"Erro", true}}) {
        chamados.clear();
        vistos = prompt.texts().size();
        const QString gravidade = QString::fromLatin1(c.gravidade);
        // The stub logs two findings: a payroll one that is always an error, and a second one
        // whose severity varies. If the payroll row were dropped after the decision to report, the
        // "Aviso" case would open the report too.
        escritores.registra(QStringLiteral("Checa2010"), [this, gravidade](SimContexto &x, platform::Database &db) {
            chamados << QStringLiteral("Checa2010");
            GravaErroSim(x, db, OcorrenciaErro, QStringLiteral("958-Folhas de Pagamento"), QString(), QString(),
                         QStringLiteral("folha"), QString(), QString(), 1);
            GravaErroSim(x, db, gravidade, QStringLiteral("601-Empenhos"), QString(), QString(),
                         QStringLiteral("empenho"), QString(), QString(), 2);
        }, JanelasSimTodas);
        // No box ticked: the emptied month is checked all the same.
        roda({});
        // The report comes before the second cleaning of the month, so it must already have run
        // when that data is removed.
        EXPECT_EQ(chamados, (QStringList{"esconde", "limpa", "Checa2010"}
                             + (c.relatorio ? QStringList{"relatorio"} : QStringList())
                             + QStringList{"limpa", "mostra"}));
        // A warning alone counts as no error: the message appears although one row remains in
        // SIM_ERROS, as the last count shows.
        EXPECT_EQ(mensagens(), c.relatorio ? QStringList() : QStringList{"Não encontrado erros"});
        // The condition holds the first 20 characters of the table name logged above, the length
        // at which other tables' names are cut too, such as "980-Bens Incorporado".
        EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS WHERE TABELA = '958-Folhas de Pagame'"), 0);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS"), 1);
    }
}

TEST_F(Previa, AMissingWriterIsAnErrorOfThePreview)
{
    // A registry that knows the checker but not NE2015, the writer that box 4 needs in the older
    // window. The run doesn't throw; it logs the gap as an error, which then opens the report.
    RegistroEscritoresSim poucos;
    poucos.registra(QStringLiteral("Checa2010"), [](SimContexto &, platform::Database &) {}, JanelasSimTodas);
    l.escritores = &poucos;
    ctx.PorGoverno = false;
    roda({4});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS WHERE ERRO = 'Gerador NE2015 indisponível'"), 1);
    EXPECT_TRUE(chamados.contains(QStringLiteral("relatorio")));
}

// --- The financial closing ------------------------------------------------------------

TEST(AchadoFinanceiro, EveryKindOfTheProcedureMapsToItsFinding)
{
    struct Caso {
        const char *de, *tabela, *relacao, *erro;
    };
    // Most kinds keep their own name as the table. The exceptions are "PAGAMENTO DE RESTOS A
    // PAGAR", which becomes "RESTOS A PAGAR" and differs from the kind of that name by its empty
    // relation and its text, and "SALDO FINANCEIRO". An unknown kind keeps its name with a general
    // text, and lower-case "pagamento" is unknown because the match is case-sensitive.
    const std::vector<Caso> casos{
        {"PAGAMENTO", "PAGAMENTO", "", "Valor do pagamento defere do movimento financeiro"},
        {"RECEITA ORCAMENTARIA", "RECEITA ORCAMENTARIA", "", "Valor do talão defere do movimento financeiro"},
        {"RECEITA EXTRA", "RECEITA EXTRA", "", "Valor do talão defere do movimento financeiro"},
        {"DESPESA EXTRA", "DESPESA EXTRA", "", "Valor defere do movimento financeiro"},
        {"PAGAMENTO DE RESTOS A PAGAR", "RESTOS A PAGAR", "", "Valor defere do movimento financeiro"},
        {"DOTACAO", "DOTACAO", "Saldo", "Saldo negativo"},
        {"EMPENHO", "EMPENHO", "Saldo", "Saldo a liquidar negativo"},
        {"RESTOS A PAGAR", "RESTOS A PAGAR", "Saldo", "Saldo a liquidar negativo"},
        {"SALDO FINANCEIRO", "Conta Bancária", "Saldo", "Saldo negativo"},
        {"SALDO EXTRA", "SALDO EXTRA", "Saldo", "Saldo negativo"},
        {"OUTRA COISA", "OUTRA COISA", "", "Diferença de Valores"},
        {"pagamento", "pagamento", "", "Diferença de Valores"},
    };
    for (const Caso &c : casos) {
        // The literals contain accented letters, so they must be decoded as UTF-8; Latin-1 would
        // turn "talão" into other characters.
        const AchadoFinanceiroSim a = AchadoFinanceiroDe(QString::fromUtf8(c.de));
        EXPECT_EQ(a.tabela, QString::fromUtf8(c.tabela)) << c.de;
        EXPECT_EQ(a.relacao, QString::fromUtf8(c.relacao)) << c.de;
        EXPECT_EQ(a.erro, QString::fromUtf8(c.erro)) << c.de;
    }
}

TEST_F(Previa, TheFinancialCheckFindsPaymentsOffTheBankAndNegativeAccounts)
{
    exec("INSERT INTO PAGAMENTO (PAGCOD, PAGDOC, PAGDATA, PAGVALOR) VALUES (1, 'OP-1', '2023-05-10', 100)");
    exec("INSERT INTO PAGAMENTO (PAGCOD, PAGDOC, PAGDATA, PAGVALOR) VALUES (2, 'OP-2', '2023-05-11', 50)");
    exec("INSERT INTO PAGAMENTO (PAGCOD, PAGDOC, PAGDATA, PAGVALOR) VALUES (3, 'OP-3', '2023-04-30', 70)");
    // The last day of the month belongs to the period, so this payment without a movement must be
    // reported, while the one of 30 April must not.
    exec("INSERT INTO PAGAMENTO (PAGCOD, PAGDOC, PAGDATA, PAGVALOR) VALUES (4, 'OP-4', '2023-05-31', 30)");
    exec("INSERT INTO CONTA (CONCOD, CONNUMERO, CONSALDOINICIAL, CONTIPOSALDOINICIAL, CONDATAABERTURA) "
         "VALUES (10, '1234-5', 100, 1, '2023-01-01')");
    exec("INSERT INTO CONTA (CONCOD, CONNUMERO, CONSALDOINICIAL, CONTIPOSALDOINICIAL, CONDATAABERTURA) "
         "VALUES (11, '999-9', 200, 1, '2023-01-01')");
    // Payment 1 matches its movement, 2 does not, 3 lies in April, 4 has none.
    exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTACREDITO, MBAPAGAMENTO) "
         "VALUES (1, 100, '2023-05-10', 10, 1)");
    exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTACREDITO, MBAPAGAMENTO) "
         "VALUES (2, 40, '2023-05-11', 10, 2)");
    // Account 10 ends the month at -40; account 11 goes negative only in June.
    exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTACREDITO) VALUES (3, 300, '2023-06-01', 11)");
    // A start other than zero shows that the counter is carried on and not reset: the four
    // patrimony kinds raise it from 7 to 11, and the financial findings are all stored with 11.
    ctx.LinhaSim = 7;

    // The patrimony checks run before it (each kind raises LinhaSim); the writers do not.
    roda({1, 2, 3, 19});

    std::vector<Achado> r = achados();
    // Sorts by the code as text, which gives "10", "2", "4"; the expected rows follow that order.
    // Account 10 is reported because 100 - 100 - 40 = -40.
    std::sort(r.begin(), r.end(), [](const Achado &a, const Achado &b) { return a.ocorrencia1 < b.ocorrencia1; });
    const QString pagamento = QStringLiteral("Valor do pagamento defere do movimento financeiro");
    EXPECT_EQ(r, (std::vector<Achado>{
                     {"Erro", "Conta Bancária", "Saldo", "", "Saldo negativo", "10", "1234-5", 11},
                     {"Erro", "PAGAMENTO", "", "", pagamento, "2", "OP-2", 11},
                     {"Erro", "PAGAMENTO", "", "", pagamento, "4", "OP-4", 11},
                 }));
    EXPECT_EQ(escritoresChamados(), QStringList());
    // Boxes 2 and 3 are ticked, yet no writer runs when box 1 is. This path cleans the month once,
    // at the start, and doesn't show the panel again.
    EXPECT_EQ(chamados, (QStringList{"esconde", "limpa", "relatorio"}));
}

TEST_F(Previa, EveryRowTheProcedureLeavesIsLoggedByItsKind)
{
    // Replaces the procedure's body with three fixed rows, so that the test covers only the
    // handling of what it leaves. The second row builds its document from both parameters, which
    // lets the test see the dates it was called with.
    t.db().execSchema(QStringLiteral(
        "ALTER PROCEDURE VALIDA_FINANCEIRO (INICIO DATE, FIM DATE) AS BEGIN "
        "INSERT INTO TEMP_VALIDAFINANCEIRO (TABELA, CODIGO, DOCUMENTO) VALUES ('SALDO FINANCEIRO', 'C1', 'D1'); "
        "INSERT INTO TEMP_VALIDAFINANCEIRO (TABELA, CODIGO, DOCUMENTO) VALUES ('PAGAMENTO DE RESTOS A PAGAR', 'C2', "
        "EXTRACT(DAY FROM :FIM) || '/' || EXTRACT(MONTH FROM :INICIO)); "
        "INSERT INTO TEMP_VALIDAFINANCEIRO (TABELA, CODIGO, DOCUMENTO) VALUES ('NOVO', 'C3', NULL); "
        "END"));
    // February of a leap year: the end date must be the 29th and the start must lie in month 2,
    // which gives "29/2" as the document. The NULL document of the third row reads back as an
    // empty text.
    ctx.Competencia = QStringLiteral("022024");
    roda({1});
    std::vector<Achado> r = achados();
    std::sort(r.begin(), r.end(), [](const Achado &a, const Achado &b) { return a.ocorrencia1 < b.ocorrencia1; });
    EXPECT_EQ(r, (std::vector<Achado>{
                     {"Erro", "Conta Bancária", "Saldo", "", "Saldo negativo", "C1", "D1", 0},
                     {"Erro", "RESTOS A PAGAR", "", "", "Valor defere do movimento financeiro", "C2", "29/2", 0},
                     {"Erro", "NOVO", "", "", "Diferença de Valores", "C3", "", 0},
                 }));
    EXPECT_EQ(chamados.count(QStringLiteral("limpa")), 1);
    EXPECT_FALSE(chamados.contains(QStringLiteral("mostra")));
}

TEST_F(Previa, AFinancialCheckWithoutFindingsSaysSo)
{
    roda({1});
    // The fixture's old row has the severity "Erro", so this message also depends on the findings
    // having been emptied at the start.
    EXPECT_EQ(mensagens(), QStringList{"Não encontrado erros"});
    EXPECT_EQ(chamados, (QStringList{"esconde", "limpa"}));
}

// --- Works ------------------------------------------------------------------------------

TEST_F(Previa, TheWorksCheckKeepsWhatTheWritersWroteAndSkipsTheChecker)
{
    // 1 runs without a status of May; 2 has one; 3 ended in April; 4 has no end;
    // 5 starts in June.
    exec("INSERT INTO OBRAS (OBRCOD, OBRORGAO, OBRUNIDADE, OBRINICIO, OBRFINAL) VALUES (1, '09', '09', '2022-03-01', "
         "'2023-12-31')");
    exec("INSERT INTO OBRAS (OBRCOD, OBRINICIO, OBRFINAL) VALUES (2, '2023-05-01', '2023-05-31')");
    exec("INSERT INTO OBRAS (OBRCOD, OBRINICIO, OBRFINAL) VALUES (3, '2023-01-01', '2023-04-30')");
    exec("INSERT INTO OBRAS (OBRCOD, OBRINICIO) VALUES (4, '2023-01-01')");
    exec("INSERT INTO OBRAS (OBRCOD, OBRINICIO, OBRFINAL) VALUES (5, '2023-06-01', '2023-12-31')");
    exec("INSERT INTO OBRASSTATUS (OSTCOD, OSTOBRA, OSTDATA) VALUES (1, 2, '2023-05-20')");
    // A status of the right month but of 2022. Work 1 must still be reported, so the year counts
    // as well as the month.
    exec("INSERT INTO OBRASSTATUS (OSTCOD, OSTOBRA, OSTDATA) VALUES (2, 1, '2022-05-20')");
    ctx.LinhaSim = 9;

    roda({12, 18});

    // Work 1 is the sole finding. Work 4 has no end date and isn't reported either, although it
    // began before May and has no status.
    EXPECT_EQ(achados(), ordenados(std::vector<Achado>{{"Erro", "Obras", "Status da Obra", "Obra",
                                               "Obra não finalizada Sem Status Informado", "1", "1", 1}}));
    // The month is cleaned before the writers and not again afterwards, so the rows they wrote
    // stay. The report follows directly, with no Checa2010 in between.
    EXPECT_EQ(chamados, (QStringList{"esconde", "limpa", "OS2015", "MO2015", "SO2015", "relatorio"}));
}

// --- Patrimony --------------------------------------------------------------------------

namespace {

// Adds to the base fixture a registered person and a record of the progress display. The person's
// CPF, forms and document number, together with unit 02-01, make up the key that the rows below
// must match.
class PreviaPatrimonio : public Previa {
protected:
    PreviaPatrimonio()
    {
        // The person responsible, in unit 02-01.
        exec("INSERT INTO SIM_AP951 (AP_CODIGO_ORGAO, AP_CODIGO_UNIDADE, AP_CPF, AP_FORMA_INGRESSO, AP_TIPO_RELACAO, "
             "AP_EXP_NOMEACAO) VALUES ('02', '01', '11111111111', '1', '2', 'P-1')");
        // The item and step texts overwrite each other, so a test sees the last value shown; the
        // titles are collected in order.
        ctx.mostraItens = [this](const QString &texto) { itens = texto; };
        ctx.mostraPasso = [this](const QString &texto) { passo = texto; };
        ctx.mostraStatus = [this](const QString &texto) { titulos << texto; };
    }

    // One asset incorporated by the person responsible in 02-01 at 05/2023.
    void bem(const char *tombo, const char *valor = "100", const char *vida = "10", const char *orgao = "02",
             int governo = 2)
    {
        // The defaults describe an asset that passes all checks, so a test changes just the value
        // it wants reported. The calls use 2 and 1 for GOVERNO, and rows of both are checked.
        t.db().exec(QStringLiteral(
                        "INSERT INTO SIM_BP980 (BP_REG_TOMBO, BP_DATA_REGISTRO, BP_DESCRICAO, BP_CLASSIFICACAO, "
                        "BP_NATUREZA, BP_EXERCICIO, BP_CODIGO_ORGAO, BP_CODIGO_UNIDADE, BP_CPF_RESPONSAVEL, "
                        "BP_FORMA_INGRESSO, BP_TIPO_RELACAO, BP_EXP_NOMEACAO, BP_VALOR_BEM, BP_VALOR_RESIDUAL, "
                        "BP_VALOR_DEPRECIAVEL, BP_VIDA_UTIL, BP_COMPETENCIA, GOVERNO) VALUES (:T, 20230510, 'Mesa', "
                        "'123456789', 1, 202300, :O, '01', '11111111111', '1', '2', 'P-1', :V, 10, 90, :VIDA, "
                        "'052023', :G)"),
                    {{"T", QString::fromLatin1(tombo)},
                     {"O", QString::fromLatin1(orgao)},
                     {"V", QString::fromLatin1(valor)},
                     {"VIDA", QString::fromLatin1(vida)},
                     {"G", governo}});
    }

    QString itens, passo;
    QStringList titulos;
};

// 20 characters, the length the check accepts; the next one is a character short and yields the
// size finding.
const char *const Tombo1 = "00000000000000000001";
const char *const Tombo2 = "0000000000000000002";   // 19 characters

} // namespace

TEST_F(PreviaPatrimonio, AssetsIncorporatedGiveTheirElevenChecks)
{
    bem(Tombo1);
    bem(Tombo2, "0", "0");
    // Another unit: the person responsible is not found there.
    bem("00000000000000000003", "100", "10", "03", 1);
    // Another competence is not read.
    exec("INSERT INTO SIM_BP980 (BP_REG_TOMBO, BP_COMPETENCIA) VALUES ('X', '042023')");

    roda({19});

    const QString registro = QStringLiteral("Registro do Bem");
    const QString tabela = QStringLiteral("980-Bens Incorporado");
    // The line is the asset's position among those checked. Tombo1 is 1 and gives nothing; Tombo2
    // is 2 and gives three findings, where a useful life of zero is a mere warning; the asset in
    // unit 03-01 is 3, and its person isn't found because the registration is for 02-01.
    EXPECT_EQ(achados(),
              ordenados(std::vector<Achado>{
                  {"Erro", tabela, "Bens Incorporados", registro, Tamanho, Tombo2, Tombo2, 2},
                  {"Erro", tabela, "Bens Incorporados", "Valor do Bem", SemValor, "0", Tombo2, 2},
                  {"Aviso", tabela, "Bens Incorporados", "Vida Útil", SemValor, "0", Tombo2, 2},
                  {"Erro", tabela, "951-Agentes Públicos", "",
                   "Responsável pelo registro não localizado na tabela de Agentes Públicos", "11111111111-1-2-P-1",
                   "00000000000000000003", 3},
              }));
    // Three assets of the month times eleven checks. The asset of 042023 would have made it 44.
    EXPECT_EQ(itens, QStringLiteral("33"));
    EXPECT_EQ(passo, QStringLiteral("57/57"));
    EXPECT_EQ(ctx.PassoSim, 57);
    // Compares the first four titles, one for each kind of check in running order. The spelling is
    // part of the comparison.
    EXPECT_EQ(titulos.mid(0, 4), (QStringList{"Bens Incorporados", "Bens por unidades orçamrntárias",
                                              "Baixa de Bens Incorporados", "Bens Por Notas de Empenhos"}));
}

TEST_F(PreviaPatrimonio, TheOtherKindsLookUpUnitsAssetsAndCommitments)
{
    // A correct asset that gives no finding itself. The 981 and 983 rows refer to it, so none of
    // them is reported for an unknown asset, unlike the 982 row with number 9.
    bem(Tombo1);
    // 981: a unit missing from SIM_UO104.
    exec("INSERT INTO SIM_BO981 (BO_REG_TOMBO, BO_DATA_DISPONIBIL, BO_DATA_REFERENCIA, BO_EXERCICIO, "
         "BO_CODIGO_ORGAO, BO_CODIGO_UNIDADE, BO_CPF_RESPONSAVEL, BO_FORMA_INGRESSO, BO_TIPO_RELACAO, "
         "BO_EXP_NOMEACAO, BO_COMPETENCIA) VALUES ('00000000000000000001', 20230510, 202305, 202300, '02', '01', "
         "'11111111111', '1', '2', 'P-1', '052023')");
    // 982: an asset nobody incorporated, by someone not registered.
    exec("INSERT INTO SIM_RB982 (RB_REG_TOMBO, RB_DATA_REAVALIACAO, RB_DATA_REFERENCIA, RB_EXERCICIO, "
         "RB_CODIGO_ORGAO, RB_CODIGO_UNIDADE, RB_CPF_RESPONSAVEL, RB_FORMA_INGRESSO, RB_TIPO_RELACAO, "
         "RB_EXP_NOMEACAO, RB_SITUACAO, RB_COMPETENCIA) VALUES ('00000000000000000009', 20230510, 202305, 202300, "
         "'02', '01', '22222222222', '1', '2', 'P-2', 1, '052023')");
    // 983: a commitment of the exercise not in the history, one of 2009.
    exec("INSERT INTO SIM_BN983 (BN_REG_TOMBO, BN_EXERCICIO, BN_CODIGO_ORGAO, BN_CODIGO_UNIDADE, BN_DATA_EMPENHO, "
         "BN_NOTA_EMPENHO, BN_DATA_REFERENCIA, BN_COMPETENCIA) VALUES ('00000000000000000001', 202300, '02', '01', "
         "20230105, '00000001', 202305, '052023')");
    exec("INSERT INTO SIM_BN983 (BN_REG_TOMBO, BN_EXERCICIO, BN_CODIGO_ORGAO, BN_CODIGO_UNIDADE, BN_DATA_EMPENHO, "
         "BN_NOTA_EMPENHO, BN_DATA_REFERENCIA, BN_COMPETENCIA) VALUES ('00000000000000000001', 202300, '02', '01', "
         "20090105, '00000002', 202305, '052023')");

    // Box 19 alone runs all four kinds one after the other, and the line count starts again at 1
    // for each of them.
    roda({19});

    const QString um = QString::fromLatin1(Tombo1);
    EXPECT_EQ(achados(),
              ordenados(std::vector<Achado>{
                  {"Erro", "981-Bens p/Unidades", "Bens p/Unidades", "U.O.",
                   "Unidade não localizada na tabela de Unidades Orçamentárias", "02-01", um, 1},
                  {"Aviso", "982-Baixa de Bens", "Baixa de Bens", "Bem ",
                   "Bem  não localizada na tabela de Bens Patrimoniais", "02 - 01 - 00000000000000000009",
                   "00000000000000000009", 1},
                  {"Erro", "982-Baixa de Bens", "951-Agentes Públicos", "",
                   "Responsável pelo registro não localizado na tabela de Agentes Públicos",
                   "22222222222 - 1 - 2 - P-2", "00000000000000000009", 1},
                  {"Erro", "983-Bens p/Empenho", "Empenhos", "Chave", "Bem não localizada na tabela de Empenhos",
                   "02-01 - 20230105-00000001", um, 1},
                  {"Erro", "983-Bens p/Empenho", "Bens p/Empenho", "Data Empenho", "Data Inválida", "20090105", um,
                   2},
              }));
    // 11 + 5 + 5 + 4 x 2.
    EXPECT_EQ(itens, QStringLiteral("29"));
    // One more for each kind.
    EXPECT_EQ(ctx.LinhaSim, 4);
}
