/*
 * Runs the SIM history query from table list to output against temporary Firebird databases. A
 * context holding type, competence range, governo and table is checked, turned into a bound
 * statement and executed, and the result's columns and rows then feed a ModeloGrade. The later
 * tests work on that loaded grid: grouping panel, stored profiles, text, XML, HTML and spreadsheet
 * exports, and the printed report. The Consulta fixture supplies two small tables and a row
 * inserter, while catalogue, context and statement building are tested without it. The last test
 * compares the processor time of query plus grid with that of a bare fetch.
 */
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "sim/tools/ConsultaSim.h"
#include "sim/core/SimContexto.h"
#include "TestSupport.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <ctime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::grade::LinhaMostrada;
using platform::grade::ModeloGrade;

namespace {

// Builds a context of type SIM in which the initial competence also serves as CompetenciaSim.
// Leaving governo out keeps it empty, and the statement then carries no GOVERNO condition.
ContextoConsultaSim sim(const QString &tabela, const QString &inicial, const QString &final_,
                        std::optional<int> governo = std::nullopt)
{
    ContextoConsultaSim c;
    c.TipoConsulta = QStringLiteral("SIM");
    c.CompetenciaSim = inicial;
    c.CompetenciaInicial = inicial;
    c.CompetenciaFinal = final_;
    c.Governo = governo;
    c.Tabela = tabela;
    return c;
}

// GoogleTest constructs a new fixture for each test, so the rows one test inserts are not seen by
// another. The constructor body may already call db(), because the member t is constructed before
// it runs.
class Consulta : public ::testing::Test {
protected:
    Consulta()
    {
        // A table of our own: organ, unit, name, two amounts (exact and floating), competence, governo.
        db().execSchema(QStringLiteral(
            "CREATE TABLE SIM_QX999 (QX_ORGAO VARCHAR(2), QX_UNIDADE VARCHAR(2), QX_NOME VARCHAR(20), "
            "QX_VALOR NUMERIC(15,2), QX_TAXA DOUBLE PRECISION, QX_COMPETENCIA VARCHAR(6), GOVERNO INTEGER)"));
        // This table has text fields and nothing to add up, which the case without sums and series
        // needs.
        db().execSchema(QStringLiteral("CREATE TABLE SIM_QS998 (QS_NOME VARCHAR(10), QS_COMPETENCIA VARCHAR(6))"));
    }
    platform::Database &db() { return t.db(); }
    // Inserts one row of SIM_QX999. The amount arrives as text and is bound as Currency, so it
    // never passes through a floating value; QX_TAXA is fixed at 0.5 in the statement, which is
    // why the sums below expect 0.5 per row.
    void qx(const char *orgao, const char *unidade, const QString &nome, const char *valor, const char *competencia,
            int governo = 1)
    {
        db().exec(QStringLiteral("INSERT INTO SIM_QX999 (QX_ORGAO, QX_UNIDADE, QX_NOME, QX_VALOR, QX_TAXA, "
                                 "QX_COMPETENCIA, GOVERNO) VALUES (:O, :U, :N, :V, 0.5, :C, :G)"),
                  {{QStringLiteral("O"), QString::fromLatin1(orgao)},
                   {QStringLiteral("U"), QString::fromLatin1(unidade)},
                   {QStringLiteral("N"), nome},
                   {QStringLiteral("V"), QVariant::fromValue(Currency::fromString(QString::fromLatin1(valor)))},
                   {QStringLiteral("C"), QString::fromLatin1(competencia)},
                   {QStringLiteral("G"), governo}});
    }
    testing_support::TempDatabase t;
    // Gathers the messages shown during a test, which can then be compared through texts().
    testing_support::ScriptedPrompt prompt;
};

// Looks a cell up by field name, relying on cell i of a row belonging to column i. An unknown
// field gives an empty string, just as an empty cell does; linha must be an existing row, as it is
// not checked here.
QString campo(const ResultadoConsultaSim &r, int linha, const QString &nome)
{
    for (size_t i = 0; i < r.colunas.size(); ++i)
        if (r.colunas[i].campo == nome)
            return r.linhas[size_t(linha)][qsizetype(i)].toString();
    return {};
}

}

// Uses a database of its own because the lists are compared exactly, and the fixture's SIM_QX999
// and SIM_QS998 would appear among them.
TEST(CatalogoConsultaSim, ListsTheHistoryTablesWithoutPrefixAndWithoutTheWorkTables)
{
    // Declared before db and therefore destroyed after it, so the directory with the database file
    // outlives the connection object.
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("CATALOGO.FDB"));
    platform::createDatabaseFile(caminho);
    platform::Database db(QStringLiteral("catalogo"));
    platform::ConnectionSettings s;
    s.database = caminho;
    s.userName = QStringLiteral("SYSDBA");
    db.configure(s);
    // NE601 is created before BD302, yet the list below expects BD302 first, so the names come
    // back sorted. The four other SIM_ tables must be left out, and PCG_CP146 belongs to the other
    // query type.
    for (const char *t : {"SIM_NE601", "SIM_BD302", "SIM_ERROS", "SIM_ARQUIVOS", "SIM_CONFIG", "SIM_CBO", "PCG_CP146"})
        ASSERT_TRUE(db.execSchema(QStringLiteral("CREATE TABLE %1 (X INTEGER)").arg(QString::fromLatin1(t))));
    EXPECT_EQ(TabelasConsultaSim(db, QStringLiteral("SIM")), (QStringList{"BD302", "NE601"}));
    EXPECT_EQ(TabelasConsultaSim(db, QStringLiteral("PCG")), QStringList{"CP146"});
    // A query type never set lists the government-accounts tables.
    EXPECT_EQ(TabelasConsultaSim(db, QString()), QStringList{"CP146"});
}

// Covers three sources for the context: a window with a governo, a window whose governo is 0, and
// no window at all.
TEST(ContextoConsultaSim, TakesCompetenceTypeAndGovernoFromTheSimWindowThatExists)
{
    SimContexto porGoverno;
    porGoverno.Competencia = QStringLiteral("032023");
    porGoverno.GovernoAtual = 2;
    porGoverno.TipoConsultaSim = QStringLiteral("SIM");
    SimContexto antigo;
    antigo.Competencia = QStringLiteral("052022");
    antigo.GovernoAtual = 0;
    antigo.TipoConsultaSim = QStringLiteral("PCG");

    // A null janela stands for no open window. The expected competencia is compared with all three
    // competence fields of the context.
    struct Caso {
        const char *nome;
        const SimContexto *janela;
        int exercicio;
        QString competencia, tipo;
        std::optional<int> governo;
    };
    // With no window the competence stays empty and the type falls back to SIM, while the exercise
    // decides about the governo: 2023 takes it from the text argument, 2022 leaves it unset.
    const std::vector<Caso> casos{
        {"per-governo window", &porGoverno, 2023, "032023", "SIM", 2},
        {"older window", &antigo, 2022, "052022", "PCG", std::nullopt},
        {"none, 2023 exercise", nullptr, 2023, "", "SIM", 3},
        {"none, 2022 exercise", nullptr, 2022, "", "SIM", std::nullopt},
    };
    for (const Caso &c : casos) {
        // The text "3" is passed in every case but shows up in just one: the per-governo window
        // keeps its own 2, and both 2022 cases end without a governo.
        const ContextoConsultaSim ctx = ContextoAtivacaoConsultaSim(c.janela, c.exercicio, QStringLiteral("3"));
        EXPECT_EQ(ctx.CompetenciaSim, c.competencia) << c.nome;
        EXPECT_EQ(ctx.CompetenciaInicial, c.competencia) << c.nome;
        EXPECT_EQ(ctx.CompetenciaFinal, c.competencia) << c.nome;
        EXPECT_EQ(ctx.TipoConsulta, c.tipo) << c.nome;
        EXPECT_EQ(ctx.Governo, c.governo) << c.nome;
    }
}


// Compares the SQL text and the parameters exactly, so a change of spacing, quoting or parameter
// name in the builder fails here.
TEST(ComandoConsultaSim, StatementsBindTheRangeAndTheGovernoAndQuoteTheListedName)
{
    // Plays the part of the catalogue. A table name must match an entry exactly, so "ne601" is
    // refused although "NE601" is listed.
    const QStringList lista{QStringLiteral("NE601"), QStringLiteral("CP146")};
    // Has no competences at all and still passes the check below, since a PCG query reads the
    // whole table and needs no range.
    ContextoConsultaSim pcg;
    pcg.TipoConsulta = QStringLiteral("PCG");
    pcg.Tabela = QStringLiteral("CP146");
    struct Caso {
        const char *nome;
        ContextoConsultaSim ctx;
        QString sql;
        platform::Params params;
    };
    // The competence field takes its prefix from the first two letters of the table name: NE601
    // gives NE_COMPETENCIA. Setting the governo adds both the GOVERNO condition and the pGOV
    // parameter; the two have to appear together.
    const std::vector<Caso> casos{
        {"2022: every governo", sim(QStringLiteral("NE601"), QStringLiteral("032022"), QStringLiteral("052022")),
         QStringLiteral("SELECT * FROM \"SIM_NE601\" WHERE \"NE_COMPETENCIA\" BETWEEN :COMPINI AND :COMPFIM"),
         {{QStringLiteral("COMPINI"), QStringLiteral("032022")}, {QStringLiteral("COMPFIM"), QStringLiteral("052022")}}},
        {"2023: the window's governo",
         sim(QStringLiteral("NE601"), QStringLiteral("012023"), QStringLiteral("022023"), 2),
         QStringLiteral("SELECT * FROM \"SIM_NE601\" WHERE \"NE_COMPETENCIA\" BETWEEN :COMPINI AND :COMPFIM AND "
                        "GOVERNO=:pGOV"),
         {{QStringLiteral("COMPINI"), QStringLiteral("012023")},
          {QStringLiteral("COMPFIM"), QStringLiteral("022023")},
          {QStringLiteral("pGOV"), 2}}},
        {"PCG: the whole table", pcg, QStringLiteral("SELECT * FROM \"PCG_CP146\""), {}},
    };
    for (const Caso &c : casos) {
        // An empty answer means the context can be executed; otherwise the answer is the message
        // for the user.
        EXPECT_EQ(VerificaConsultaSim(c.ctx), QString()) << c.nome;
        const ComandoConsultaSim cmd = MontaComandoConsultaSim(c.ctx, lista);
        EXPECT_EQ(cmd.sql, c.sql) << c.nome;
        EXPECT_EQ(cmd.params, c.params) << c.nome;
    }

    // A SIM query with a table but no initial competence is stopped with its own message,
    // different from the one for a missing table.
    EXPECT_EQ(VerificaConsultaSim(sim(QStringLiteral("NE601"), QString(), QStringLiteral("052022"))),
              QStringLiteral("É necessário informar uma competência!"));
    EXPECT_EQ(VerificaConsultaSim(sim(QString(), QStringLiteral("032022"), QStringLiteral("052022"))),
              QStringLiteral("É necessário selecionar uma tabela!"));
    // Dropping the competence requirement for PCG does not drop the table requirement.
    pcg.Tabela.clear();
    EXPECT_EQ(VerificaConsultaSim(pcg), QStringLiteral("É necessário selecionar uma tabela!"));
    // A name outside the list is refused before any statement is built.
    for (const QString &fora : {QStringLiteral("NE601\" WHERE 1=1 --"), QStringLiteral("ERROS"), QStringLiteral("ne601")})
        EXPECT_THROW(MontaComandoConsultaSim(sim(fora, QStringLiteral("032022"), QStringLiteral("052022")), lista),
                     VarneoError);
}

// Watches the statements sent to the database to prove that the refusal comes before the query on
// the named table.
TEST_F(Consulta, ANameOutsideTheCatalogueNeverReachesTheDatabase)
{
    QStringList executados;
    // The lambda holds a reference to the local list, so the observer has to be removed before the
    // test ends: the database belongs to the fixture and outlives that list.
    db().observeStatements([&](const QString &sql) { executados << sql; });
    EXPECT_THROW(ExecutaConsultaSim(db(), sim(QStringLiteral("ERROS"), QStringLiteral("032022"), QStringLiteral("032022"))),
                 VarneoError);
    db().observeStatements({});
    // The single statement is the catalogue lookup in RDB$RELATIONS. An empty list would mean the
    // name was refused without consulting the catalogue, and a second entry that something ran
    // after the lookup.
    ASSERT_EQ(executados.size(), 1);
    EXPECT_TRUE(executados[0].contains(QStringLiteral("RDB$RELATIONS"))) << executados[0].toStdString();
}

// Competences are MMYYYY texts and BETWEEN compares them from the left, month first. For 032022 to
// 052022 that takes in 042022 and also 042021, because "04" already lies between "03" and "05"
// before the year is reached.
TEST_F(Consulta, TheRangeComparesCompetencesAsMonthYearText)
{
    qx("01", "01", QStringLiteral("a"), "1", "022022");
    qx("01", "01", QStringLiteral("b"), "2", "042022");
    qx("01", "01", QStringLiteral("c"), "3", "062022");
    qx("01", "01", QStringLiteral("d"), "4", "042021");
    const ResultadoConsultaSim r =
        ExecutaConsultaSim(db(), sim(QStringLiteral("QX999"), QStringLiteral("032022"), QStringLiteral("052022")));
    ASSERT_EQ(r.linhas.size(), 2u);
    EXPECT_EQ(campo(r, 0, QStringLiteral("QX_NOME")), QStringLiteral("b"));
    EXPECT_EQ(campo(r, 1, QStringLiteral("QX_NOME")), QStringLiteral("d"));
    // A range across the turn of the year is empty: "112022" sorts after "022023", so the lower
    // bound exceeds the upper one and BETWEEN matches nothing.
    EXPECT_TRUE(ExecutaConsultaSim(db(), sim(QStringLiteral("QX999"), QStringLiteral("112022"), QStringLiteral("022023")))
                    .linhas.empty());
}

// Both rows share the competence and differ in governo, so the governo condition alone decides
// which one is returned.
TEST_F(Consulta, FromA2023CompetenceOnlyTheWindowsGovernoIsShown)
{
    qx("01", "01", QStringLiteral("um"), "1", "012023", 1);
    qx("01", "01", QStringLiteral("dois"), "2", "012023", 2);
    const auto r = ExecutaConsultaSim(db(), sim(QStringLiteral("QX999"), QStringLiteral("012023"),
                                                QStringLiteral("012023"), 2));
    ASSERT_EQ(r.linhas.size(), 1u);
    EXPECT_EQ(campo(r, 0, QStringLiteral("QX_NOME")), QStringLiteral("dois"));
}

// Checks what the result hands to the grid and the chart: captions, widths, the sum flag, and one
// series per summed field.
TEST_F(Consulta, ResultGivesOneColumnPerFieldAndSumsAndSeriesForTheAmounts)
{
    qx("01", "01", QStringLiteral("a"), "1234.5", "042022");
    const ResultadoConsultaSim r =
        ExecutaConsultaSim(db(), sim(QStringLiteral("QX999"), QStringLiteral("042022"), QStringLiteral("042022")));
    const QStringList campos{"QX_ORGAO", "QX_UNIDADE", "QX_NOME", "QX_VALOR", "QX_TAXA", "QX_COMPETENCIA", "GOVERNO"};
    ASSERT_EQ(r.colunas.size(), size_t(campos.size()));
    for (qsizetype i = 0; i < campos.size(); ++i) {
        EXPECT_EQ(r.colunas[size_t(i)].campo, campos[i]);
        EXPECT_EQ(r.colunas[size_t(i)].titulo, campos[i]);
        // Column width is nine units per character of the field name, so QX_ORGAO with 8
        // characters gets 72 and QX_UNIDADE with 10 gets 90.
        EXPECT_EQ(r.colunas[size_t(i)].largura, 9 * campos[i].size());
        EXPECT_TRUE(r.colunas[size_t(i)].visivel);
        // Indexes 3 and 4 are the NUMERIC and DOUBLE PRECISION fields. GOVERNO is numeric too, but
        // as an INTEGER it is not an amount and must not be added up.
        EXPECT_EQ(r.colunas[size_t(i)].soma, i == 3 || i == 4) << campos[i].toStdString();
    }
    // Series follow the order of the summed columns, and their names are the field names with CS_
    // in front.
    ASSERT_EQ(r.series.size(), 2u);
    EXPECT_EQ(r.series[0].nome, QStringLiteral("CS_QX_VALOR"));
    EXPECT_EQ(r.series[1].nome, QStringLiteral("CS_QX_TAXA"));
    EXPECT_TRUE(r.series[0].visivel);
    EXPECT_EQ(r.tituloGrafico, QStringLiteral("Consulta do SIM - Tabela SIM_QX999 (Valores em R$ 1,00)"));
    ModeloGrade g;
    g.carrega(r.colunas, r.linhas);
    // With a single row loaded, each footer sum equals that row's value: 1234.5 from the insert
    // and 0.5 from the rate fixed in qx.
    EXPECT_EQ(g.somaRodape(3), Currency::fromString(QStringLiteral("1234.5")));
    EXPECT_EQ(g.somaRodape(4), Currency::fromString(QStringLiteral("0.5")));

    // No amount field: no sums, no series.
    db().exec(QStringLiteral("INSERT INTO SIM_QS998 (QS_NOME, QS_COMPETENCIA) VALUES ('x', '042022')"));
    const auto semValores =
        ExecutaConsultaSim(db(), sim(QStringLiteral("QS998"), QStringLiteral("042022"), QStringLiteral("042022")));
    EXPECT_TRUE(semValores.series.empty());
    EXPECT_TRUE(std::none_of(semValores.colunas.begin(), semValores.colunas.end(), [](const auto &c) { return c.soma; }));
}

namespace {

// A grid of the result of a SIM_QX999 query.
void carregaGrade(ModeloGrade &g, platform::Database &db, const QString &competencia)
{
    // One competence serves as both ends of the range, and with no governo given the rows of every
    // governo are loaded. The result is not needed afterwards, so its columns and rows are moved
    // into the grid.
    auto r = ExecutaConsultaSim(db, sim(QStringLiteral("QX999"), competencia, competencia));
    g.carrega(std::move(r.colunas), std::move(r.linhas));
}

// Collects the texts of the direct children named tag, in document order. A null element has no
// children and gives an empty list, so a missing container shows up as a failed comparison.
QStringList celulas(const QDomElement &linha, const QString &tag)
{
    QStringList c;
    for (QDomElement e = linha.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag))
        c << e.text();
    return c;
}

// The cells as shown, the captions first.
std::vector<QStringList> mostradas(const ModeloGrade &g)
{
    // Captions go in as entry 0 to line up with the heading row that the exports write before the
    // grid rows.
    std::vector<QStringList> l{g.titulosVisiveis()};
    for (const LinhaMostrada &m : g.linhasMostradas())
        l.push_back(m.textos);
    return l;
}

}

// Follows the panel through three updates: the same list keeps its marks, a longer list with the
// same beginning keeps them and adds unmarked items, and a different list starts again without
// marks.
TEST_F(Consulta, GroupsPanelKeepsGrowsOrRebuildsItsListAndExpandsUpToTheCheckedLevel)
{
    qx("01", "01", QStringLiteral("a"), "1", "042022");
    qx("01", "02", QStringLiteral("b"), "2", "042022");
    qx("02", "01", QStringLiteral("c"), "3", "042022");
    ModeloGrade g;
    carregaGrade(g, db(), QStringLiteral("042022"));
    // Nests the three columns as levels 0, 1 and 2, so the level checked below has groups both
    // above and beneath it.
    g.defineGrupo(0, 0);
    g.defineGrupo(1, 1);
    g.defineGrupo(2, 2);
    PainelGruposSim painel;
    painel.atualiza({QStringLiteral("QX_ORGAO"), QStringLiteral("QX_UNIDADE"), QStringLiteral("QX_NOME")});
    // Marking item 1 opens levels 0 and 1 and leaves level 2 closed.
    painel.marca(1, true, g);
    for (const QModelIndex &i : g.gruposDoModelo()) {
        // The level of a group is its number of ancestors: 0 for an organ, 1 for a unit, 2 for a
        // name.
        const auto nivel = [&i] {
            int n = 0;
            for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
                ++n;
            return n;
        }();
        EXPECT_EQ(g.expandido(i), nivel <= 1) << nivel;
    }
    painel.atualiza({QStringLiteral("QX_ORGAO"), QStringLiteral("QX_UNIDADE"), QStringLiteral("QX_NOME")});
    EXPECT_EQ(painel.marcas, (std::vector<bool>{false, true, false}));
    // GOVERNO is appended to an otherwise unchanged list, so the mark on item 1 survives and the
    // new item starts unmarked.
    painel.atualiza({QStringLiteral("QX_ORGAO"), QStringLiteral("QX_UNIDADE"), QStringLiteral("QX_NOME"),
                     QStringLiteral("GOVERNO")});
    EXPECT_EQ(painel.itens.size(), 4);
    EXPECT_EQ(painel.marcas, (std::vector<bool>{false, true, false, false}));
    // QX_UNIDADE was item 1 and marked, but the shorter list is rebuilt, so its mark is lost even
    // though the name was there before.
    painel.atualiza({QStringLiteral("QX_UNIDADE")});
    EXPECT_EQ(painel.itens, QStringList{"QX_UNIDADE"});
    EXPECT_EQ(painel.marcas, std::vector<bool>{false});
    // Unmarking the first item closes every group of the grid, which still has its three levels
    // although the panel now lists one.
    painel.marca(0, false, g);
    for (const QModelIndex &i : g.gruposDoModelo())
        EXPECT_FALSE(g.expandido(i));
}

// Takes one profile through storing, a refused duplicate, restoring on a differently arranged
// grid, renaming and deletion.
TEST_F(Consulta, ProfilesStoreGroupingColumnsAndFilterAndRestoreByCaption)
{
    qx("01", "01", QStringLiteral("a"), "1", "042022");
    qx("02", "01", QStringLiteral("b"), "20", "042022");
    ModeloGrade g;
    carregaGrade(g, db(), QStringLiteral("042022"));
    // Both calls ask for level 0. The second one pushes the unit down, giving organ 0 and unit 1,
    // the order the stored rows must show.
    g.defineGrupo(g.indiceColuna(QStringLiteral("QX_UNIDADE")), 0);
    g.defineGrupo(g.indiceColuna(QStringLiteral("QX_ORGAO")), 0);   // organ outermost
    g.defineVisivel(g.indiceColuna(QStringLiteral("QX_NOME")), false);
    platform::grade::Filtro filtro;
    filtro.condicoes = {{QStringLiteral("QX_VALOR"), QStringLiteral(">"), QStringLiteral("5")}};
    g.defineFiltro(filtro);

    ASSERT_TRUE(CriaPerfilSim(db(), IdConsultaSim, QStringLiteral("Por órgão"), g));
    EXPECT_EQ(PerfisConsultaSim(db(), IdConsultaSim), QStringList{"Por órgão"});
    // A profile is stored as two kinds of rows: "G", one per grouped column in level order, and
    // "C", one per column of the grid.
    const auto grupos = LinhasPerfilSim(db(), IdConsultaSim, QStringLiteral("Por órgão"), QStringLiteral("G"));
    ASSERT_EQ(grupos.size(), 2u);
    EXPECT_EQ(grupos[0].label, QStringLiteral("QX_ORGAO"));
    EXPECT_EQ(grupos[0].ordemGrupo, 0);
    EXPECT_EQ(grupos[1].label, QStringLiteral("QX_UNIDADE"));
    EXPECT_EQ(grupos[1].ordemGrupo, 1);
    for (const auto &l : grupos) {
        // Group rows carry "N" for visible and no filter; the filter is stored on the column rows
        // instead.
        EXPECT_EQ(l.visivel, QStringLiteral("N"));
        EXPECT_EQ(l.campo, l.label);
        EXPECT_TRUE(l.filtro.isEmpty());
    }
    const auto campos = LinhasPerfilSim(db(), IdConsultaSim, QStringLiteral("Por órgão"), QStringLiteral("C"));
    // Grouped columns get a "C" row as well, so all seven fields are present, and there the organ
    // and the unit still count as visible.
    ASSERT_EQ(campos.size(), 7u);
    for (const auto &l : campos) {
        EXPECT_EQ(l.ordemGrupo, -1);
        EXPECT_EQ(l.visivel, l.label == QLatin1String("QX_NOME") ? QStringLiteral("N") : QStringLiteral("S"));
        EXPECT_EQ(l.filtro, filtro.serializa());
        // Column rows have higher item numbers than the last group row, so the groups are numbered
        // first.
        EXPECT_GT(l.idItem, grupos[1].idItem);
    }

    // A taken name stores nothing.
    EXPECT_FALSE(CriaPerfilSim(db(), IdConsultaSim, QStringLiteral("Por órgão"), g));
    EXPECT_EQ(prompt.texts(), QStringList{MensagemPerfilExistente});
    // Two group rows and seven column rows make 9; a partly stored duplicate would raise the
    // count.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM PERFILCONSULTA")).toInt(), 9);

    // Another table: only the matching captions change.
    ModeloGrade outra;
    // Has the profile's captions at other positions plus OUTRO, which the profile does not know,
    // so matching by index would give visibly wrong results.
    outra.carrega({{QStringLiteral("QX_NOME"), QStringLiteral("QX_NOME"), 63},
                   {QStringLiteral("OUTRO"), QStringLiteral("OUTRO"), 45},
                   {QStringLiteral("QX_UNIDADE"), QStringLiteral("QX_UNIDADE"), 90},
                   {QStringLiteral("QX_ORGAO"), QStringLiteral("QX_ORGAO"), 72},
                   {QStringLiteral("QX_VALOR"), QStringLiteral("QX_VALOR"), 72, true, true}},
                  {{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("7")},
                   {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("3")}});
    // Groups by the unknown column first, to see what happens to an existing level when the
    // profile brings its own.
    outra.defineGrupo(1, 0);
    // Returns true for this profile, which has groups and a filter, and false further down for one
    // that has neither.
    EXPECT_TRUE(AplicaPerfilSim(outra, grupos, campos));
    const auto &c = outra.colunas();
    EXPECT_FALSE(c[0].visivel);
    EXPECT_EQ(c[0].indiceGrupo, -1);
    EXPECT_TRUE(c[1].visivel);          // no row of the profile has its caption
    EXPECT_EQ(c[1].indiceGrupo, 0 + 2); // pushed behind the profile's two levels
    // The unit and the organ are hidden although their "C" rows say "S": being grouped by the
    // profile takes them out of the visible columns.
    EXPECT_FALSE(c[2].visivel);
    EXPECT_FALSE(c[3].visivel);
    EXPECT_EQ(c[3].indiceGrupo, 0);
    EXPECT_EQ(c[2].indiceGrupo, 1);
    EXPECT_TRUE(c[4].visivel);
    EXPECT_EQ(outra.filtro(), filtro);
    // The restored condition QX_VALOR > 5 keeps row 0 with 7 and drops row 1 with 3, so the filter
    // is really applied and not just stored.
    EXPECT_EQ(outra.linhasFiltradas(), std::vector<int>{0});

    // Rename to a taken name is refused; to a free one moves every row.
    ModeloGrade vazia;
    // A freshly loaded grid without groups, hidden columns or a filter gives the plain profile
    // needed below.
    carregaGrade(vazia, db(), QStringLiteral("042022"));
    ASSERT_TRUE(CriaPerfilSim(db(), IdConsultaSim, QStringLiteral("Simples"), vazia));
    EXPECT_FALSE(RenomeiaPerfilSim(db(), IdConsultaSim, QStringLiteral("Simples"), QStringLiteral("Por órgão")));
    EXPECT_EQ(PerfisConsultaSim(db(), IdConsultaSim), (QStringList{"Por órgão", "Simples"}));
    EXPECT_TRUE(RenomeiaPerfilSim(db(), IdConsultaSim, QStringLiteral("Simples"), QStringLiteral("Geral")));
    // The list is ordered by name, so the renamed profile moves from behind "Por órgão" to in
    // front of it.
    EXPECT_EQ(PerfisConsultaSim(db(), IdConsultaSim), (QStringList{"Geral", "Por órgão"}));

    // A profile without grouping or filter: column rows only, no filter; restoring ungroups.
    EXPECT_TRUE(LinhasPerfilSim(db(), IdConsultaSim, QStringLiteral("Geral"), QStringLiteral("G")).empty());
    const auto geral = LinhasPerfilSim(db(), IdConsultaSim, QStringLiteral("Geral"), QStringLiteral("C"));
    EXPECT_TRUE(std::all_of(geral.begin(), geral.end(), [](const auto &l) { return l.filtro.isEmpty(); }));
    // The grid g still has two groups, a hidden QX_NOME and a filter. Applying a profile without
    // them must undo all three, not leave the earlier state in place.
    EXPECT_FALSE(AplicaPerfilSim(g, {}, geral));
    EXPECT_TRUE(g.colunasAgrupadas().empty());
    EXPECT_TRUE(g.filtro().vazio());
    EXPECT_TRUE(g.colunas()[size_t(g.indiceColuna(QStringLiteral("QX_NOME")))].visivel);

    // The root's pair matches no row.
    ExcluiPerfilSim(db(), 666, QStringLiteral("Root"));
    EXPECT_EQ(PerfisConsultaSim(db(), IdConsultaSim).size(), 2);
    ExcluiPerfilSim(db(), IdConsultaSim, QStringLiteral("Geral"));
    EXPECT_EQ(PerfisConsultaSim(db(), IdConsultaSim), QStringList{"Por órgão"});
}

// Compares the file with a stored fixture byte for byte, so quoting, separators, encoding and line
// ends are all part of what is checked.
TEST_F(Consulta, TextExportQuotesEveryShownValue)
{
    qx("01", "01", QStringLiteral("Câmara"), "1234.5", "042022");
    // The name contains both an accent and quotation marks, so the fixture also fixes how a quote
    // inside a quoted value is written.
    qx("02", "03", QStringLiteral("Saúde \"A\""), "10", "042022");
    ModeloGrade g;
    carregaGrade(g, db(), QStringLiteral("042022"));
    // A hidden column must be missing from the export, captions included.
    g.defineVisivel(g.indiceColuna(QStringLiteral("QX_TAXA")), false);
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("consulta.txt"));
    ExportaTextoConsultaSim(g, caminho);
    EXPECT_EQ(testing_support::readAll(caminho),
              testing_support::readAll(testing_support::fixturePath(QStringLiteral("sim/consulta/consulta.txt"))));
}

// Reads each export back with an XML parser and compares it with the cells the grid shows, which
// leaves layout and attribute order free to change.
TEST_F(Consulta, XmlHtmlAndSpreadsheetExportsParseBackToTheShownCells)
{
    qx("01", "01", QStringLiteral("Câmara & cia"), "1234.5", "042022");
    qx("01", "02", QStringLiteral("<b>"), "10", "042022");
    qx("02", "01", QStringLiteral("c"), "0.25", "042022");
    ModeloGrade g;
    carregaGrade(g, db(), QStringLiteral("042022"));
    g.defineGrupo(0, 0);
    g.defineGrupo(1, 1);
    g.expandeAteNivel(0);   // organs open, units collapsed
    // Taken from the grid once, after grouping and expanding; the three formats are all measured
    // against this same list.
    const std::vector<QStringList> esperadas = mostradas(g);
    // Captions; organ 01, its two units, its footer; organ 02, its unit, its footer; the footer.
    ASSERT_EQ(esperadas.size(), 1u + 4 + 3 + 1);

    QTemporaryDir dir;
    {
        ExportaXmlConsultaSim(g, dir.filePath(QStringLiteral("c.xml")));
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(testing_support::readAll(dir.filePath(QStringLiteral("c.xml")))));
        std::vector<QStringList> lidas{celulas(doc.documentElement().firstChildElement(QStringLiteral("Colunas")),
                                               QStringLiteral("Coluna"))};
        QStringList tipos;
        for (QDomElement l = doc.documentElement().firstChildElement(QStringLiteral("Linha")); !l.isNull();
             l = l.nextSiblingElement(QStringLiteral("Linha"))) {
            lidas.push_back(celulas(l, QStringLiteral("Celula")));
            tipos << l.attribute(QStringLiteral("tipo"));
        }
        EXPECT_EQ(lidas, esperadas);
        // Eight types for nine expected rows, because the captions are kept in Colunas and not in
        // a Linha.
        EXPECT_EQ(tipos, (QStringList{"grupo", "grupo", "grupo", "rodapeGrupo", "grupo", "grupo", "rodapeGrupo", "rodape"}));
    }
    {
        ExportaHtmlConsultaSim(g, dir.filePath(QStringLiteral("c.html")), QStringLiteral("Título"));
        const QByteArray html = testing_support::readAll(dir.filePath(QStringLiteral("c.html")));
        EXPECT_TRUE(html.contains("<meta charset=\"utf-8\" />"));
        QDomDocument doc;
        // The page is well-formed apart from its doctype.
        ASSERT_TRUE(doc.setContent(html.mid(html.indexOf("<html>"))));
        // The list is still empty when the first table row is read, which is how that row is taken
        // as headings (th) and the following ones as data (td).
        std::vector<QStringList> lidas;
        for (QDomElement tr = doc.documentElement().firstChildElement(QStringLiteral("body"))
                                  .firstChildElement(QStringLiteral("table"))
                                  .firstChildElement(QStringLiteral("tr"));
             !tr.isNull(); tr = tr.nextSiblingElement(QStringLiteral("tr")))
            lidas.push_back(lidas.empty() ? celulas(tr, QStringLiteral("th")) : celulas(tr, QStringLiteral("td")));
        EXPECT_EQ(lidas, esperadas);
    }
    {
        ExportaPlanilhaConsultaSim(g, dir.filePath(QStringLiteral("c.xls")));
        QDomDocument doc;
        // The true argument turns on namespace processing. Without it the parsed elements have no
        // local name or namespace, and the lookups below would find nothing.
        ASSERT_TRUE(doc.setContent(testing_support::readAll(dir.filePath(QStringLiteral("c.xls"))), true));
        EXPECT_EQ(doc.documentElement().localName(), QStringLiteral("Workbook"));
        const QString ns = QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet");
        const QDomNodeList rows = doc.elementsByTagNameNS(ns, QStringLiteral("Row"));
        // Stops the test on a differing count, since the loop uses the row number as an index into
        // esperadas.
        ASSERT_EQ(size_t(rows.size()), esperadas.size());
        for (int r = 0; r < rows.size(); ++r) {
            const QDomNodeList dados = rows.at(r).toElement().elementsByTagNameNS(ns, QStringLiteral("Data"));
            QStringList textos;
            for (int d = 0; d < dados.size(); ++d) {
                const QDomElement e = dados.at(d).toElement();
                // Amounts are numbers; shown in the grid's form they are the same cell.
                textos << (e.attributeNS(ns, QStringLiteral("Type")) == QLatin1String("Number")
                               ? Currency::fromString(e.text()).formatBr()
                               : e.text());
            }
            EXPECT_EQ(textos, esperadas[size_t(r)]) << r;
        }
    }
}

TEST_F(Consulta, PrintedGridCarriesTheTitleAndTheFooterOnEveryPage)
{
    // Sixty rows are enough to need a second page, which the page checks below depend on. Even
    // numbers go to unit 02 and odd ones to 01.
    for (int i = 0; i < 60; ++i)
        qx("01", i % 2 ? "01" : "02", QStringLiteral("linha %1").arg(i), "1", "042022");
    ModeloGrade g;
    carregaGrade(g, db(), QStringLiteral("042022"));
    const QString titulo = TituloImpressaoConsultaSim(QStringLiteral("Estado do Ceará"), QStringLiteral("Prefeitura X"),
                                                      QStringLiteral("Consulta do SIM - Tabela SIM_QX999 (Valores em R$ 1,00)"));
    EXPECT_EQ(titulo, QStringLiteral("Estado do Ceará\nPrefeitura X\nConsulta do SIM - Tabela SIM_QX999 (Valores em R$ 1,00)"));
    auto relatorio = RelatorioGradeConsultaSim(g, titulo);
    EXPECT_TRUE(relatorio.landscape);
    EXPECT_EQ(relatorio.pageSize.id(), QPageSize::A4);
    EXPECT_EQ(relatorio.margins, QMarginsF(12.7, 12.7, 12.7, 12.7));
    const auto preparado = relatorio.prepare();
    ASSERT_GE(preparado.pages.size(), 2u);
    const int total = int(preparado.pages.size());
    for (int p = 0; p < total; ++p) {
        const QStringList linhas = preparado.pages[size_t(p)].lines();
        // The footer must be the last line of the page and includes the total, for example "Página
        // 1 de 2" on the first of two pages, so it depends on the finished page count.
        EXPECT_EQ(linhas.back(), RodapeConsultaSim + QStringLiteral(" Página %1 de %2").arg(p + 1).arg(total)) << p;
        // The column captions are repeated on each page, so a later page can be read without the
        // first.
        EXPECT_TRUE(linhas.join(u'\n').contains(QStringLiteral("QX_ORGAO QX_UNIDADE QX_NOME"))) << p;
    }
    EXPECT_TRUE(preparado.pages[0].lines().join(u'\n').startsWith(titulo));
    // Row 0 is even and so belongs to unit 02. Amount and rate print with two decimals and a
    // comma, 1,00 and 0,50, while the integer governo stays a plain 1.
    EXPECT_TRUE(preparado.lines().join(u'\n').contains(QStringLiteral("01 02 linha 0 1,00 0,50 042022 1")));
    // Preparing a second report from the same grid gives the same lines, so printing must not
    // alter the grid.
    EXPECT_EQ(RelatorioGradeConsultaSim(g, titulo).prepare().lines(), preparado.lines());
}

TEST_F(Consulta, ChartImageExportsAsBmpAndJpeg)
{
    QImage imagem(40, 30, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QTemporaryDir dir;
    ExportaGraficoImagem(imagem, dir.filePath(QStringLiteral("g.bmp")), "BMP");
    ExportaGraficoImagem(imagem, dir.filePath(QStringLiteral("g.jpeg")), "JPEG");
    // Checks the leading bytes of each file, since a wrong format argument could still produce a
    // readable image under the requested name.
    EXPECT_TRUE(testing_support::readAll(dir.filePath(QStringLiteral("g.bmp"))).startsWith("BM"));
    EXPECT_TRUE(testing_support::readAll(dir.filePath(QStringLiteral("g.jpeg"))).startsWith("\xFF\xD8"));
    QImage lida(dir.filePath(QStringLiteral("g.bmp")));
    EXPECT_EQ(lida.size(), QSize(40, 30));
    // Exactly the two requested files may exist, so an export must not leave a temporary file
    // beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

// Sets the limit relative to a plain fetch measured in the same run, so it adapts to the speed of
// the machine.
TEST_F(Consulta, AHundredThousandRowsGroupAndSumWithinTwiceTheirFetch)
{
    // D holds the digits 0 to 9, and joining it five times gives NUM from 0 to 99999, one row
    // each. MOD 17 and MOD 5 spread the rows over 17 organs with 5 units each.
    db().exec(QStringLiteral(
        "INSERT INTO SIM_QX999 (QX_ORGAO, QX_UNIDADE, QX_NOME, QX_VALOR, QX_TAXA, QX_COMPETENCIA, GOVERNO) "
        "WITH D AS (SELECT 0 AS X FROM RDB$DATABASE UNION ALL SELECT 1 FROM RDB$DATABASE UNION ALL SELECT 2 FROM "
        "RDB$DATABASE UNION ALL SELECT 3 FROM RDB$DATABASE UNION ALL SELECT 4 FROM RDB$DATABASE UNION ALL SELECT 5 "
        "FROM RDB$DATABASE UNION ALL SELECT 6 FROM RDB$DATABASE UNION ALL SELECT 7 FROM RDB$DATABASE UNION ALL "
        "SELECT 8 FROM RDB$DATABASE UNION ALL SELECT 9 FROM RDB$DATABASE), "
        "N AS (SELECT A.X * 10000 + B.X * 1000 + C.X * 100 + E.X * 10 + F.X AS NUM FROM D A, D B, D C, D E, D F) "
        "SELECT LPAD(MOD(NUM, 17), 2, '0'), LPAD(MOD(NUM, 5), 2, '0'), 'NOME ' || NUM, NUM / 100.00, 1.5, "
        "'042022', 1 FROM N"));
    // Times are the process's processor time (the embedded engine runs in it),
    // the better of two tries, so that a busy machine does not decide.
    const auto cpu = [] { return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC; };
    // Both start far above any real time, so the first measurement always replaces them and
    // std::min then keeps the better try.
    double busca = 1e18, tudo = 1e18;
    size_t buscadas = 0;
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        // The fetch alone: every value of every row kept.
        double inicio = cpu();
        {
            // Lives in an inner block, so the time to free the rows counts towards the fetch and
            // their memory is released before the grid is loaded; the count is saved outside for
            // the check at the end.
            std::vector<QVariantList> linhas;
            platform::Query q =
                db().query(QStringLiteral("SELECT * FROM SIM_QX999 WHERE QX_COMPETENCIA BETWEEN '042022' AND '042022'"));
            q.exec();
            const int n = q.columnCount();
            while (q.next()) {
                QVariantList l;
                l.reserve(n);
                for (int i = 0; i < n; ++i)
                    l.push_back(q.value(i));
                linhas.push_back(std::move(l));
            }
            buscadas = linhas.size();
        }
        busca = std::min(busca, cpu() - inicio);
        inicio = cpu();
        ModeloGrade g;
        carregaGrade(g, db(), QStringLiteral("042022"));
        g.defineGrupo(0, 0);
        g.defineGrupo(1, 1);
        // The clock is read right after the grouping, so this covers query, loading and both
        // levels, but not the checks that follow.
        tudo = std::min(tudo, cpu() - inicio);
        ASSERT_EQ(g.quantidadeLinhas(), 100000);
        // The numbers 0 to 99999 add up to 4999950000, and divided by 100 that is 49999500. A sum
        // made in floating point could miss the exact value.
        EXPECT_EQ(g.somaRodape(3), Currency::fromString(QStringLiteral("49999500")));
        // Groups start closed, so 17 organ rows and the footer are shown instead of the hundred
        // thousand rows beneath them.
        EXPECT_EQ(g.linhasMostradas().size(), 17u + 1);
    }
    ASSERT_EQ(buscadas, 100000u);
    // The fixed 50 ms keep a very short fetch from making the limit too tight: a fetch of 400 ms
    // allows 850 ms for query and grid.
    EXPECT_LE(tudo, 2 * busca + 50) << "fetch " << busca << " ms, query and grid " << tudo << " ms";
}
