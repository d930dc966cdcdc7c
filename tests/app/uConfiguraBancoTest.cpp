/*
 * Checks the database configuration window and the free functions it relies on: size formatting,
 * splitting a server path, file names and the folder search. The plain tests call those functions
 * directly. The fixture tests prepare a temporary folder and settings file, create the window, act
 * on its widgets or handlers, and then read the outcome from the widgets, the settings file or the
 * scripted prompt. Starting a process and closing the program go through replaceable hooks, so a
 * restart is recorded instead of carried out. The settings must be on disk before a window is
 * created, because creation already lists the folder named there.
 */
#include "app/uConfiguraBanco.h"
#include "platform/Handler.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

// Builds a new reader on each call, so a test can ask for a value after the click that should have
// stored it. Section and key are passed exactly as they stand in the file.
QString configuracao(const QString &secao, const QString &chave)
{
    return platform::IniFile(platform::settingsFilePath()).value(secao, chave);
}

// Creates missing parent folders first, so a test can name a nested path directly. The ASSERT
// leaves only this helper when the file can't be opened; the calling test goes on and fails later
// on its own checks.
void gravaArquivo(const QString &caminho, qint64 tamanho)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Only the size matters to the list. Growing an empty file this way fills it with zero bytes,
    // so the result is not a database, which the row click test makes use of.
    f.resize(tamanho);
}

// Collects column 0 from top to bottom, so comparing the result checks the order of the rows as
// well as their presence.
QStringList caminhosDaLista(const TfrmConfiguraBanco &janela)
{
    QStringList r;
    for (int i = 0; i < janela.lvBancos->topLevelItemCount(); ++i)
        r << janela.lvBancos->topLevelItem(i)->text(0);
    return r;
}

} // namespace

// A unit is used only when the size is strictly above it: 1024 stays in bytes and 1025 moves to
// KB. The point in 1.024 is the thousands separator, not a decimal one.
TEST(FormataTamanho, UsesTheLargestUnitTheSizeIsAbove)
{
    EXPECT_EQ(FormataTamanho(1024), QStringLiteral("1.024 Byte(s)"));
    EXPECT_EQ(FormataTamanho(1025), QStringLiteral("1 KB"));
    // Exactly 1024 * 1024 is not above the MB limit, so it is shown as 1024 KB; one byte more,
    // 1048577, gives 1 MB.
    EXPECT_EQ(FormataTamanho(1048576), QStringLiteral("1.024 KB"));
    EXPECT_EQ(FormataTamanho(1073741825), QStringLiteral("1 GB"));
    EXPECT_EQ(FormataTamanho(0), QStringLiteral("0 Byte(s)"));
    EXPECT_EQ(FormataTamanho(1048577), QStringLiteral("1 MB"));
    // Half to even.
    EXPECT_EQ(FormataTamanho(1536), QStringLiteral("2 KB"));
    // 2560 / 1024 is exactly 2.5 and goes down to the even 2, while 1536 / 1024 = 1.5 goes up to
    // the even 2. One byte more, 2561, is past the half and gives 3.
    EXPECT_EQ(FormataTamanho(2560), QStringLiteral("2 KB"));
    EXPECT_EQ(FormataTamanho(2561), QStringLiteral("3 KB"));
}

// The second argument is the server known so far. It comes back only when the path is a server
// name with nothing after it; a local path drops it.
TEST(SeparaServidorCaminho, SplitsAUncPathIntoServerAndTheServersPath)
{
    // A share of one letter is read as a drive on the server, so C becomes C: in the path.
    ServidorCaminho r = SeparaServidorCaminho(QStringLiteral("\\\\SRV\\C\\DADOS\\X.FDB"), QString());
    EXPECT_EQ(r.servidor, QStringLiteral("SRV"));
    EXPECT_EQ(r.caminho, QStringLiteral("C:\\DADOS\\X.FDB"));
    EXPECT_FALSE(r.formatoIncompativel);

    // A path that starts with a drive is local: it stays as it is, and the server passed in is
    // replaced by an empty one.
    r = SeparaServidorCaminho(QStringLiteral("C:\\DADOS\\X.FDB"), QStringLiteral("ANTIGO"));
    EXPECT_TRUE(r.servidor.isEmpty());
    EXPECT_EQ(r.caminho, QStringLiteral("C:\\DADOS\\X.FDB"));

    // DADOS can't be turned into a drive letter, so the flag is raised. Server and path are still
    // filled in, with the share kept as the first folder of the path.
    r = SeparaServidorCaminho(QStringLiteral("\\\\SRV\\DADOS\\X.FDB"), QString());
    EXPECT_TRUE(r.formatoIncompativel);
    EXPECT_EQ(r.servidor, QStringLiteral("SRV"));
    EXPECT_EQ(r.caminho, QStringLiteral("DADOS\\X.FDB"));

    // With no separator after the server there is nothing to split, so the path is returned whole
    // and the earlier server S is kept.
    r = SeparaServidorCaminho(QStringLiteral("\\\\SRV"), QStringLiteral("S"));
    EXPECT_EQ(r.servidor, QStringLiteral("S"));
    EXPECT_EQ(r.caminho, QStringLiteral("\\\\SRV"));

    // The file follows the server directly, with no share between them, and the path is just the
    // file name.
    r = SeparaServidorCaminho(QStringLiteral("\\\\SRV\\X.FDB"), QString());
    EXPECT_EQ(r.servidor, QStringLiteral("SRV"));
    EXPECT_EQ(r.caminho, QStringLiteral("X.FDB"));
}

TEST(NomeSemExtensao, IsTheFileNameUpToItsFirstPoint)
{
    EXPECT_EQ(NomeSemExtensao(QStringLiteral("C:\\DADOS\\X.FDB")), QStringLiteral("X"));
    EXPECT_EQ(NomeSemExtensao(QStringLiteral("/dados/ALTO SANTO2026.FDB")), QStringLiteral("ALTO SANTO2026"));
    EXPECT_EQ(NomeSemExtensao(QStringLiteral("/a.b/nome.c.d")), QStringLiteral("nome"));
    EXPECT_EQ(NomeSemExtensao(QStringLiteral("/a.b/semponto")), QString());
}

// The files are created with the subfolder first, so the expected order can't come from the order
// of creation. Within a folder the names are sorted, and a subfolder's own files come before those
// nested deeper in it.
TEST(BuscaArquivos, ListsTheFoldersOwnFilesBeforeThoseOfItsSubFolders)
{
    QTemporaryDir dir;
    gravaArquivo(dir.filePath("sub/B.FDB"), 10);
    gravaArquivo(dir.filePath("A.FDB"), 10);
    // The lower-case extension must be found by the upper-case pattern *.FDB.
    gravaArquivo(dir.filePath("c.fdb"), 10);
    gravaArquivo(dir.filePath("nota.txt"), 10);
    // A folder whose name starts with a point is not searched, so D.FDB is missing from the
    // expected list.
    gravaArquivo(dir.filePath(".oculta/D.FDB"), 10);
    gravaArquivo(dir.filePath("sub/fundo/E.FDB"), 10);
    const QString base = dir.path() + u'/';
    EXPECT_EQ(BuscaArquivos(dir.path(), QStringLiteral("*.FDB")),
              QStringList({base + "A.FDB", base + "c.fdb", base + "sub/B.FDB", base + "sub/fundo/E.FDB"}));
}

// Gives each test its own root folder, settings file and scripted prompt, and takes over the two
// hooks used by a restart. GoogleTest builds the fixture before the test body, so a window created
// in a test finds the files and settings in place.
class ConfiguraBancoTest : public ::testing::Test {
protected:
    ConfiguraBancoTest()
    {
        m_pasta = m_root.path() + QStringLiteral("/bancos");
        // The three sizes lie on the unit limits: 1024 shows as 1.024 Byte(s), 1025 as 1 KB and
        // 1048576 as 1.024 KB. Their order as text therefore differs from their order as numbers,
        // which the sorting test needs.
        gravaArquivo(m_pasta + QStringLiteral("/PEQUENO.FDB"), 1024);
        gravaArquivo(m_pasta + QStringLiteral("/MEDIO.FDB"), 1025);
        gravaArquivo(m_pasta + QStringLiteral("/anos/GRANDE.FDB"), 1048576);
        m_root.write(QStringLiteral("quarvo/contabilidade/varneo.ini"),
                     "[EntidadeAtual]\r\nDiretorioPadrao=" + m_pasta.toUtf8() + "\r\nNomeArquivo=/x/VARNEO.FDB\r\n");
        // Returning true reports a successful start, so the restart carries on to the shutdown
        // hook. Program and arguments are joined by spaces into one entry.
        DefineIniciaProcesso([this](const QString &programa, const QStringList &argumentos) {
            m_iniciados << (QStringList{programa} + argumentos).join(u' ');
            return true;
        });
        DefineEncerramento([this] { ++m_encerramentos; });
    }
    // Both lambdas hold this fixture's address, so the hooks have to be reset before the object is
    // gone; otherwise a later restart would call into a destroyed fixture.
    ~ConfiguraBancoTest() override
    {
        DefineIniciaProcesso(nullptr);
        DefineEncerramento(nullptr);
    }

    TempRoot m_root;
    ScriptedPrompt m_prompt;
    QString m_pasta;
    // One joined command line for each process start that was asked for.
    QStringList m_iniciados;
    // Counts the requests to close the program; a test can expect 1 after an accepted restart and
    // 0 after a failed one.
    int m_encerramentos = 0;
};

TEST_F(ConfiguraBancoTest, CreationListsTheDatabasesOfTheDefaultFolder)
{
    TfrmConfiguraBanco janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Configuração de banco de dados"));
    EXPECT_EQ(janela.edtDiretorio->text(), m_pasta);
    EXPECT_EQ(janela.edtCaminho->text(), QStringLiteral("/x/VARNEO.FDB"));
    // The folder's own files come first, by name, and the one in the subfolder anos last, although
    // "anos" sorts before "MEDIO" when case is ignored.
    EXPECT_EQ(caminhosDaLista(janela), QStringList({m_pasta + "/MEDIO.FDB", m_pasta + "/PEQUENO.FDB",
                                                    m_pasta + "/anos/GRANDE.FDB"}));
    EXPECT_EQ(janela.lvBancos->topLevelItem(0)->text(1), QStringLiteral("1 KB"));
    EXPECT_EQ(janela.lvBancos->topLevelItem(1)->text(1), QStringLiteral("1.024 Byte(s)"));
    EXPECT_EQ(janela.lvBancos->topLevelItem(2)->text(1), QStringLiteral("1.024 KB"));
    // The expected date is read from the file itself, so the check does not depend on when the
    // test runs.
    EXPECT_EQ(janela.lvBancos->topLevelItem(0)->text(2),
              QFileInfo(m_pasta + "/MEDIO.FDB").lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    EXPECT_EQ(janela.stbStatus->text(), QStringLiteral("3 objeto(s) encontrado(s)."));
    EXPECT_TRUE(janela.btnAtualizar->isEnabled());
    EXPECT_TRUE(janela.btnSelecionar->isEnabled());
    EXPECT_TRUE(janela.btnTestar->isEnabled());
    EXPECT_TRUE(janela.btnOK->isEnabled());

    // Changing the text alone updates the refresh button; no click is needed.
    janela.edtDiretorio->clear();
    EXPECT_FALSE(janela.btnAtualizar->isEnabled());
    // This folder is not created, so the search finds nothing. The new text also enables the
    // refresh button again, without which the click below would do nothing.
    janela.edtDiretorio->setText(m_root.path() + QStringLiteral("/vazia"));
    janela.edtServidor->setText(QStringLiteral("SRV"));
    janela.btnAtualizar->click();
    EXPECT_EQ(janela.stbStatus->text(), QStringLiteral("Nenhum objeto encontrado."));
    EXPECT_FALSE(janela.btnSelecionar->isEnabled());
    EXPECT_FALSE(janela.btnTestar->isEnabled());
    EXPECT_FALSE(janela.btnOK->isEnabled());
    // An empty result also clears the path and the server, so no earlier choice is left behind for
    // the disabled buttons.
    EXPECT_TRUE(janela.edtCaminho->text().isEmpty());
    EXPECT_TRUE(janela.edtServidor->text().isEmpty());
}

// The sort column and direction are read through the class, not through a window, so they are
// shared by all windows. Creating a window sets them back to no column and ascending.
TEST_F(ConfiguraBancoTest, ColumnClicksSortAsTextAndFlipTheDirection)
{
    TfrmConfiguraBanco janela;
    EXPECT_EQ(TfrmConfiguraBanco::colunaOrdenada(), -1);
    janela.lvBancosColumnClick(0);
    // The comparison ignores case: by character codes the lower-case "anos" would come after
    // "MEDIO" and "PEQUENO".
    EXPECT_EQ(caminhosDaLista(janela), QStringList({m_pasta + "/anos/GRANDE.FDB", m_pasta + "/MEDIO.FDB",
                                                    m_pasta + "/PEQUENO.FDB"}));
    janela.lvBancosColumnClick(0);
    EXPECT_TRUE(TfrmConfiguraBanco::ordemDescendente());
    EXPECT_EQ(caminhosDaLista(janela).first(), m_pasta + "/PEQUENO.FDB");
    // Another column keeps the direction; sizes compare as texts.
    janela.lvBancosColumnClick(1);
    EXPECT_TRUE(TfrmConfiguraBanco::ordemDescendente());
    QStringList tamanhos;
    for (int i = 0; i < 3; ++i)
        tamanhos << janela.lvBancos->topLevelItem(i)->text(1);
    // As numbers, 1 KB (1025 bytes) would come before 1.024 Byte(s). As text in descending order
    // it comes last, because the point ranks above the space after the first digit.
    EXPECT_EQ(tamanhos, QStringList({"1.024 KB", "1.024 Byte(s)", "1 KB"}));
    // A new window starts without a sort column.
    TfrmConfiguraBanco outra;
    EXPECT_EQ(TfrmConfiguraBanco::colunaOrdenada(), -1);
    EXPECT_FALSE(TfrmConfiguraBanco::ordemDescendente());
}

// Compatibility is judged by whether UNODADEORCAMENTARIA can be found in the database. The three
// clicks cover a missing relation, a present one and a file that does not exist, and each adds one
// prompt entry, so the index grows by one per click.
TEST_F(ConfiguraBancoTest, TestingADatabaseWithoutTheBudgetUnitRelationSaysItIsNotCompatible)
{
    TempDatabase banco;
    banco.db().exec(QStringLiteral("DROP VIEW UNODADEORCAMENTARIA"));
    banco.db().close();
    TfrmConfiguraBanco janela;
    janela.edtServidor->clear();
    janela.edtCaminho->setText(banco.path());
    janela.btnTestar->click();
    ASSERT_EQ(m_prompt.entries().size(), 1u);
    EXPECT_EQ(m_prompt.entries()[0].caption, QStringLiteral("Erro"));
    EXPECT_EQ(m_prompt.entries()[0].text,
              QStringLiteral("Ops! O banco de dados selecionado não é um banco compatível com o SISTEMA VARNEO."));

    // A table with no rows takes the place of the dropped view and is accepted, so neither the
    // kind of relation nor its contents decide the result.
    banco.db().exec(QStringLiteral("CREATE TABLE UNODADEORCAMENTARIA (UNDCODORGAO VARCHAR(2), UNDCODIGO VARCHAR(2), "
                                   "UNDUNIFICADO VARCHAR(4), UNDNOME VARCHAR(80))"));
    banco.db().close();
    janela.btnTestar->click();
    EXPECT_EQ(m_prompt.entries()[1].caption, QStringLiteral("Informação"));
    EXPECT_EQ(m_prompt.entries()[1].text, QStringLiteral("A conexão foi estabelecida com sucesso!"));

    // A failed connection has its own message, different from that of a database that opens but
    // lacks the relation.
    janela.edtCaminho->setText(m_root.path() + QStringLiteral("/nao-existe.FDB"));
    janela.btnTestar->click();
    EXPECT_EQ(m_prompt.entries()[2].caption, QStringLiteral("Erro"));
    EXPECT_EQ(m_prompt.entries()[2].text, QStringLiteral("Erro ao estabelecer conexão com o banco de dados!\n"
                                                         "Verifique se o arquivo existe no caminho informado."));
}

// One row is pointed at three files in turn. The path box takes the clicked path even when the
// database is refused; only the buttons tell the two cases apart.
TEST_F(ConfiguraBancoTest, ARowClickEnablesSelectionOnlyForACompatibleDatabase)
{
    TempDatabase banco;
    banco.db().close();
    TempDatabase incompativel;
    incompativel.db().exec(QStringLiteral("DROP VIEW UNODADEORCAMENTARIA"));
    incompativel.db().close();
    TfrmConfiguraBanco janela;
    // The tree owns the new item because it is passed as the parent, so the test does not delete
    // it.
    auto *item = new QTreeWidgetItem(janela.lvBancos, {incompativel.path()});
    janela.lvBancosClick(item);
    EXPECT_EQ(janela.edtCaminho->text(), incompativel.path());
    EXPECT_FALSE(janela.btnSelecionar->isEnabled());
    EXPECT_FALSE(janela.btnOK->isEnabled());
    item->setText(0, banco.path());
    janela.lvBancosClick(item);
    EXPECT_TRUE(janela.btnSelecionar->isEnabled());
    EXPECT_TRUE(janela.btnOK->isEnabled());
    // A file that is no database: silent, the buttons keep their state.
    item->setText(0, m_pasta + QStringLiteral("/PEQUENO.FDB"));
    janela.lvBancos->setCurrentItem(item);
    // Emits the signal instead of calling the handler, so the connection between the list and the
    // window is tested too. The file is 1024 zero bytes, and the buttons stay enabled from the
    // compatible database before it.
    Q_EMIT janela.lvBancos->itemClicked(item, 0);
    EXPECT_TRUE(janela.btnSelecionar->isEnabled());
    EXPECT_TRUE(m_prompt.texts().isEmpty());
}

// The select button joins both boxes as server, colon, path and stores that text under three keys.
// Server and bare path are also stored separately, and Nome is the file name up to its first
// point.
TEST_F(ConfiguraBancoTest, AServerPathIsStoredAsServerColonPath)
{
    TfrmConfiguraBanco janela;
    janela.ModoConfiguracao = 0;
    janela.separaServidorCaminho(QStringLiteral("\\\\SRV\\C\\DADOS\\X.FDB"));
    EXPECT_EQ(janela.edtServidor->text(), QStringLiteral("SRV"));
    EXPECT_EQ(janela.edtCaminho->text(), QStringLiteral("C:\\DADOS\\X.FDB"));
    janela.btnSelecionar->click();
    EXPECT_EQ(configuracao("EntidadeAtual", "Caminho"), QStringLiteral("SRV:C:\\DADOS\\X.FDB"));
    EXPECT_EQ(configuracao("varneoCon", "Database"), QStringLiteral("SRV:C:\\DADOS\\X.FDB"));
    EXPECT_EQ(configuracao("Bancos", "Database"), QStringLiteral("SRV:C:\\DADOS\\X.FDB"));
    EXPECT_EQ(configuracao("EntidadeAtual", "Nome"), QStringLiteral("X"));
    EXPECT_EQ(configuracao("EntidadeAtual", "Servidor"), QStringLiteral("SRV"));
    EXPECT_EQ(configuracao("EntidadeAtual", "NomeArquivo"), QStringLiteral("C:\\DADOS\\X.FDB"));
    EXPECT_EQ(configuracao("EntidadeAtual", "DiretorioPadrao"), m_pasta);
    // Opened from the login dialog: no restart question.
    EXPECT_TRUE(m_prompt.entries().empty());
    EXPECT_EQ(janela.result(), QDialog::Accepted);
}

TEST_F(ConfiguraBancoTest, ALocalPathClearsTheServerAndIsStoredUnchanged)
{
    TfrmConfiguraBanco janela;
    // A server is filled in first, so the empty box below proves that the local path cleared it.
    janela.edtServidor->setText(QStringLiteral("SRV"));
    janela.separaServidorCaminho(QStringLiteral("C:\\DADOS\\X.FDB"));
    EXPECT_TRUE(janela.edtServidor->text().isEmpty());
    janela.btnOK->click();
    EXPECT_EQ(configuracao("EntidadeAtual", "Caminho"), QStringLiteral("C:\\DADOS\\X.FDB"));
    EXPECT_EQ(configuracao("varneoCon", "Database"), QStringLiteral("C:\\DADOS\\X.FDB"));
    // "&OK" does not write NomeArquivo.
    EXPECT_EQ(configuracao("EntidadeAtual", "NomeArquivo"), QStringLiteral("/x/VARNEO.FDB"));
}

TEST_F(ConfiguraBancoTest, AShareOfMoreThanOneLetterIsWarnedAbout)
{
    TfrmConfiguraBanco janela;
    // runHandler returns false because the call does not end normally. The boxes still hold the
    // split parts afterwards, so the user can correct them after the warning.
    EXPECT_FALSE(platform::runHandler([&] { janela.separaServidorCaminho(QStringLiteral("\\\\SRV\\DADOS\\X.FDB")); }));
    ASSERT_EQ(m_prompt.entries().size(), 1u);
    EXPECT_EQ(m_prompt.entries()[0].caption, QStringLiteral("Aviso"));
    EXPECT_EQ(m_prompt.entries()[0].text, AvisoFormatoIncompativel());
    EXPECT_EQ(janela.edtServidor->text(), QStringLiteral("SRV"));
    EXPECT_EQ(janela.edtCaminho->text(), QStringLiteral("DADOS\\X.FDB"));
}

TEST_F(ConfiguraBancoTest, FromTheMainMenuItAsksToRestartAndRestartsTheProgram)
{
    TfrmConfiguraBanco janela;
    janela.ModoConfiguracao = 1;
    janela.edtCaminho->setText(QStringLiteral("/dados/Y.FDB"));
    // The answer has to be set before the click, since the question is asked and answered while
    // the click is being handled.
    m_prompt.answer(true);
    janela.btnOK->click();
    ASSERT_EQ(m_prompt.entries().size(), 1u);
    EXPECT_EQ(m_prompt.entries()[0].text, QStringLiteral("Para que as alterações possam surtir efeito é necessário "
                                                         "que a aplicação seja reiniciada. Deseja reiniciar agora?"));
    EXPECT_EQ(m_prompt.entries()[0].icon, platform::PromptIcon::Information);
    // The first argument is the program's own name, so it is left out and the full path of the
    // executable takes its place. The join with spaces matches how the fixture records a start.
    QStringList esperado{QCoreApplication::applicationFilePath()};
    esperado << QCoreApplication::arguments().mid(1);
    EXPECT_EQ(m_iniciados, QStringList{esperado.join(u' ')});
    EXPECT_EQ(m_encerramentos, 1);
    EXPECT_EQ(configuracao("varneoCon", "Database"), QStringLiteral("/dados/Y.FDB"));

    // Declining leaves both counters at the values from the first window, yet the dialog still
    // closes as accepted.
    TfrmConfiguraBanco outra;
    outra.ModoConfiguracao = 1;
    outra.edtCaminho->setText(QStringLiteral("/dados/Z.FDB"));
    m_prompt.answer(false);
    outra.btnSelecionar->click();
    EXPECT_EQ(m_iniciados.size(), 1);
    EXPECT_EQ(m_encerramentos, 1);
    EXPECT_EQ(outra.result(), QDialog::Accepted);
}

TEST_F(ConfiguraBancoTest, CancelWritesNothing)
{
    // Read before the window exists and compared as raw bytes, so a write during creation, or a
    // rewrite that only changes the layout of the file, would fail as well.
    const QByteArray antes = testing_support::readAll(platform::settingsFilePath());
    TfrmConfiguraBanco janela;
    janela.edtCaminho->setText(QStringLiteral("/dados/Y.FDB"));
    janela.btnCancelar->click();
    EXPECT_EQ(janela.result(), QDialog::Rejected);
    EXPECT_EQ(testing_support::readAll(platform::settingsFilePath()), antes);
}

TEST_F(ConfiguraBancoTest, AFailedRestartSaysSo)
{
    // Replaces the fixture's hook with one that reports failure; the fixture's destructor resets
    // it afterwards. The program must not close when its successor could not be started, hence the
    // zero shutdowns.
    DefineIniciaProcesso([](const QString &, const QStringList &) { return false; });
    EXPECT_FALSE(ReiniciaPrograma());
    EXPECT_EQ(m_encerramentos, 0);
    ASSERT_EQ(m_prompt.texts().size(), 1);
    EXPECT_TRUE(m_prompt.texts()[0].startsWith(QStringLiteral("Não foi possível executar ")
                                               + QCoreApplication::applicationFilePath()));
}

// Files of a deep folder: the list cuts a long path in its middle, so the
// file names the user picks among stay visible and differ; the whole path is
// the item's tip.
TEST(TfrmConfiguraBanco, TheListKeepsEachFilesNameInSight)
{
    // This test does not use the fixture, so it brings its own root folder and its own prompt.
    TempRoot root;
    const QString pasta = root.path() + QStringLiteral("/quarvo/contabilidade/dados/uma/pasta/bem/funda/de/exemplo");
    const QStringList nomes{QStringLiteral("VARNEO2009.FDB"), QStringLiteral("VARNEO2019.FDB"),
                            QStringLiteral("VARNEO2022.FDB"), QStringLiteral("VARNEO2024.FDB")};
    for (const QString &nome : nomes)
        gravaArquivo(pasta + u'/' + nome, 10);
    ScriptedPrompt prompt;
    TfrmConfiguraBanco janela;
    janela.edtDiretorio->setText(pasta);
    janela.btnAtualizarClick();
    janela.show();
    // An ASSERT, because topLevelItem() returns null past the end and the loop below dereferences
    // each item.
    ASSERT_EQ(janela.lvBancos->topLevelItemCount(), nomes.size());
    EXPECT_EQ(janela.lvBancos->textElideMode(), Qt::ElideMiddle);
    const QFontMetrics medida(janela.lvBancos->font());
    const int largura = janela.lvBancos->columnWidth(0) - 12;
    QStringList vistos;
    for (int i = 0; i < nomes.size(); ++i) {
        const QTreeWidgetItem *item = janela.lvBancos->topLevelItem(i);
        // A path that fits its column would be returned uncut, and the check on its ending would
        // then pass without proving anything.
        ASSERT_GT(medida.horizontalAdvance(item->text(0)), largura) << "the path must be longer than its column";
        const QString visto = medida.elidedText(item->text(0), janela.lvBancos->textElideMode(), largura);
        EXPECT_TRUE(visto.endsWith(nomes[i])) << visto.toStdString();
        EXPECT_EQ(item->toolTip(0), pasta + u'/' + nomes[i]);
        vistos << visto;
    }
    // Four different texts must remain. Had the cut removed the part where the names differ,
    // duplicates would shrink the list.
    vistos.removeDuplicates();
    EXPECT_EQ(vistos.size(), nomes.size());
}
