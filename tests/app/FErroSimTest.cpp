/*
 * Checks the report of findings stored in SIM_ERROS, first as prepared pages and then through the
 * window that prints it. preenche fills a temporary database with two entities and four findings,
 * RelatorioErroSim picks the entity by governo and the findings by module, and prepare() yields
 * the lines and items that are compared. The window test replaces the preview with a collector and
 * depends on its order of calls, since ErroSim is a shared pointer to the current window.
 */
#include "app/FErroSim.h"
#include "app/FPrincipal.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform::report;
using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

// The finding's type travels in OCORRENCIA3, and MODULO is left unset, so these rows belong to
// whatever the report selects by default.
void achado(platform::Database &db, const char *tabela, const char *tipo, const char *erro)
{
    db.exec(QStringLiteral("INSERT INTO SIM_ERROS (TABELA, RELACAO, CAMPO, ERRO, OCORRENCIA1, OCORRENCIA2, OCORRENCIA3) "
                           "VALUES (:T, :R, :C, :E, :O1, :O2, :O3)"),
            {{"T", QString::fromUtf8(tabela)}, {"R", QStringLiteral("Empenho")}, {"C", QStringLiteral("VALOR")},
             {"E", QString::fromUtf8(erro)}, {"O1", QStringLiteral("Linha 3")}, {"O2", QStringLiteral("0,00")},
             {"O3", QString::fromUtf8(tipo)}});
}

void entidade(platform::Database &db, int cod, int governo, const QString &nome, const QString &imagem)
{
    db.exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTEXERCICIO, ENTGOVERNO, ENTIMAGEM) "
                           "VALUES (:C, :N, 2023, :G, :I)"),
            {{"C", cod}, {"N", nome}, {"G", governo}, {"I", imagem}});
}

// The rows go in with tables and types mixed, so the sorted order expected of the report cannot
// come from insertion order. The default logo path does not exist, which exercises the report
// without a picture.
void preenche(platform::Database &db, const QString &logo = QStringLiteral("/nao/existe/logo.bmp"))
{
    entidade(db, 1, 1, QStringLiteral("PREFEITURA MUNICIPAL DE SERRA CLARA"), logo);
    entidade(db, 2, 2, QStringLiteral("CÂMARA MUNICIPAL DE SERRA CLARA"), logo);
    achado(db, "ORC201", "Erro", "Valor zerado");
    achado(db, "BAS101", "Aviso", "Nome curto");
    achado(db, "ORC201", "Aviso", "Sem fonte");
    achado(db, "BAS101", "Erro", "CNPJ inválido");
}

// One finding takes six printed lines, and this order must match the report's layout. Relation,
// field and the first two occurrences are the constants that achado inserts.
QStringList bloco(const char *tabela, const char *tipo, const char *erro)
{
    return {QStringLiteral("Tabela %1 - %2").arg(QString::fromUtf8(tabela), QString::fromUtf8(tipo)),
            QStringLiteral("Com Empenho"), QStringLiteral("Campo VALOR"),
            QStringLiteral("Erro %1").arg(QString::fromUtf8(erro)), QStringLiteral("Ocorrência Linha 3"),
            QStringLiteral("Dado 0,00")};
}

}

TEST(ErroSim, ListsWarningsFirstEachGroupByTableUnderTheGovernosEntity)
{
    TempDatabase t;
    preenche(t.db());
    // Governo 2 must select the second entity row, although another entity was inserted before it.
    Report r = RelatorioErroSim(t.db(), QStringLiteral("2"));
    EXPECT_EQ(r.variables.at(QStringLiteral("ENTNOME")).toString(), QStringLiteral("CÂMARA MUNICIPAL DE SERRA CLARA"));
    EXPECT_EQ(r.variables.at(QStringLiteral("EXERCICIIO")).toString(), QStringLiteral("2023"));
    // With no image file at the stored path the variable holds the number 2; with a readable one
    // it holds the path, as the logo test shows.
    EXPECT_EQ(r.variables.at(QStringLiteral("ENTIMAGEM")), QVariant(2));
    const PreparedReport p = r.prepare();
    ASSERT_EQ(p.pages.size(), 1u);
    // The full text is two heading lines, four blocks of six and two closing lines, 28 in all.
    // Warnings precede errors, and within each type BAS101 precedes ORC201.
    QStringList esperado{QStringLiteral("CÂMARA MUNICIPAL DE SERRA CLARA"), TituloErroSim};
    esperado << bloco("BAS101", "Aviso", "Nome curto") << bloco("ORC201", "Aviso", "Sem fonte")
             << bloco("BAS101", "Erro", "CNPJ inválido") << bloco("ORC201", "Erro", "Valor zerado")
             << FechamentoErroSim << RodapeErroSim;
    EXPECT_EQ(p.lines(), esperado);
    for (const PlacedItem &item : p.pages[0].items)
        EXPECT_NE(item.kind, Item::Picture);
}

TEST(ErroSim, EachModuleReportsAndClearsOnlyItsOwnFindings)
{
    TempDatabase t;
    preenche(t.db());
    // This row names its module and leaves relation, field and two occurrences null, so the report
    // also has to get through a finding with gaps.
    t.db().exec(QStringLiteral("INSERT INTO SIM_ERROS (TABELA, ERRO, OCORRENCIA3, MODULO) "
                               "VALUES ('REG100', 'Conta sem evento', 'Erro', 'ECONTAS')"));
    const QStringList econtas =
        RelatorioErroSim(t.db(), QStringLiteral("2"), QStringLiteral("ECONTAS")).prepare().lines();
    EXPECT_TRUE(econtas.contains(QStringLiteral("Erro Conta sem evento")));
    EXPECT_FALSE(econtas.contains(QStringLiteral("Erro Valor zerado")));
    // Without a module argument the report must leave the ECONTAS finding out, the mirror of the
    // check above.
    const QStringList sim = RelatorioErroSim(t.db(), QStringLiteral("2")).prepare().lines();
    EXPECT_FALSE(sim.contains(QStringLiteral("Erro Conta sem evento")));
    EXPECT_TRUE(sim.contains(QStringLiteral("Erro Valor zerado")));

}

TEST(ErroSim, AnExistingLogoIsPrintedAndABadGovernoIsAConversionError)
{
    TempRoot root;
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    const QString caminho = root.path() + QStringLiteral("/logo.png");
    ASSERT_TRUE(logo.save(caminho));
    TempDatabase t;
    preenche(t.db(), caminho);
    Report r = RelatorioErroSim(t.db(), QStringLiteral("1"));
    EXPECT_EQ(r.variables.at(QStringLiteral("ENTIMAGEM")).toString(), caminho);
    int figuras = 0;
    // Kept in a variable because the loop walks a reference into its pages; a temporary from
    // prepare() could be gone before the first item is read.
    const PreparedReport p = r.prepare();
    for (const PlacedItem &item : p.pages[0].items)
        figuras += item.kind == Item::Picture;
    EXPECT_EQ(figuras, 1);

    // The governo arrives as text and is converted to a number, so "x" fails with ConversionError
    // instead of matching no entity.
    EXPECT_THROW(RelatorioErroSim(t.db(), QStringLiteral("x")), ConversionError);
    // No entity row for the governo: empty header, the findings still print.
    Report semEntidade = RelatorioErroSim(t.db(), QStringLiteral("7"));
    EXPECT_EQ(semEntidade.variables.at(QStringLiteral("ENTNOME")).toString(), QString());
    // Two heading lines, four findings of six lines and two closing lines make 28; the empty
    // entity name prints no line, which leaves 27.
    EXPECT_EQ(semEntidade.prepare().lines().size(), 2 + 4 * 6 + 2 - 1);
}

TEST(ErroSim, DirectUseReusesTheWindowAndTheModalUseFreesItOnClose)
{
    TempRoot root;
    testing_support::ScriptedPrompt prompt;
    TempDatabase t;
    preenche(t.db());
    TPrincipal principal({QStringLiteral("-dev")});
    principal.SQLConnection1.configure(t.db().settings());
    principal.CodigoGoverno = QStringLiteral("1");
    std::vector<QStringList> mostrados;
    // The collector holds a reference to mostrados, so it has to be removed with setPreview({})
    // before this test returns.
    setPreview([&](const PreparedReport &p) { mostrados.push_back(p.lines()); });

    TErroSim::imprimeDireto();
    TErroSim *primeira = ErroSim;
    ASSERT_NE(primeira, nullptr);
    EXPECT_FALSE(primeira->isVisible());
    EXPECT_EQ(primeira->opcao(), 0);
    EXPECT_EQ(primeira->Tag, 1);
    // A second direct call must reuse the hidden window and change only its Tag; a new window
    // would show up as another address.
    TErroSim::imprimeDireto(2);
    EXPECT_EQ(ErroSim.data(), primeira);
    EXPECT_EQ(primeira->Tag, 2);
    ASSERT_EQ(mostrados.size(), 2u);
    EXPECT_EQ(mostrados[0].first(), QStringLiteral("PREFEITURA MUNICIPAL DE SERRA CLARA"));

    // Queued before mostraModal, which blocks in its own event loop. The timer fires inside that
    // loop, prints once more and closes the window, letting the call return.
    QTimer::singleShot(0, [] {
        ErroSim->BitBtn1->click();
        ErroSim->close();
    });
    TErroSim::mostraModal();
    EXPECT_EQ(mostrados.size(), 3u);
    // Deferred deletions wait for an event loop that the test does not run, so they are delivered
    // by hand. Only then does ErroSim become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ErroSim.isNull());
    // With the pointer null, the direct call has to build a new window, which the test deletes
    // itself.
    TErroSim::imprimeDireto();
    EXPECT_FALSE(ErroSim.isNull());
    EXPECT_EQ(mostrados.size(), 4u);
    delete ErroSim.data();
    setPreview({});
    EXPECT_TRUE(prompt.entries().empty());
}
