// The demo month's national classification lists and its payroll and
// patrimony files for the SIM file imports.
#include "demo/ArquivosImportacaoDemo.h"
#include "demo/ClassificacoesNacionais.h"
#include "demo/GeradorMesSim.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "sim/tools/ImportacaoFolhaSim.h"
#include "sim/tools/ImportacaoPatrimonioSim.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

// Checks the demo month's classification lists and import files by generating the month, writing
// its files and passing them through the real payroll and patrimony imports. Each test gets a new
// fixture with its own drive root and database, so an import in one test leaves no rows for
// another. The files are compared with stored fixtures and, for the payroll, also with a second
// writing from the imported rows.
class MesDemo : public ::testing::Test {
protected:
    // The body runs after raiz, g and t are built, so the month is generated into a database that
    // already holds the demo data.
    MesDemo() : t(schema::Content::WithDemoData) { GeraMesSim(t.db(), g); }

    int conta(const QString &sql) { return t.db().scalar(sql).toInt(); }
    // Trimming lets a blank-padded column compare equal to a plain string; it also means these
    // checks cannot see trailing blanks.
    QString texto(const QString &sql) { return t.db().scalar(sql).toString().trimmed(); }

    // Declared before t, so the temporary root exists when the database is created and is removed
    // only after the database is gone.
    TempRoot raiz;
    GeradorMesSim g;
    TempDatabase t;
};

}

// Every registry holds its national list, the demo's own sources kept; a name
// longer than the registry's column is cut to it; a second fill adds nothing.
TEST_F(MesDemo, RegistriesHoldTheNationalListsWithTheirNames)
{
    const struct {
        // The code goes into the WHERE clause as written, so it may be an expression:
        // ORICATECONOMICA || ORICODIGO matches "17" as category 1 followed by origin 7.
        const char *tabela, *codigo, *nome;
        // Counts the whole table, not the rows matching the example. For FONTERECURSO that is 44
        // national sources plus the demo's 9, less the 6 in both: 47.
        int linhas;
        const char *exemplo, *nomeExemplo;
    } casos[] = {
        {"FUNCOES", "FUNCODIGO", "FUNNOME", 29, "04", "Administração"},
        {"SUBFUNCOES", "SUBCODIGO", "SUBNOME", 114, "031", "Ação Legislativa"},
        {"SUBFUNCOES", "SUBCODIGO", "SUBNOME", 114, "361", "Ensino Fundamental"},
        {"CATEGECODESPEZA", "CEDCODIGO", "CEDNOME", 3, "4", "Despesas de Capital"},
        {"CATEGECODESPESA", "CEDCODIGO", "CEDNOME", 3, "3", "Despesas Correntes"},
        {"GRUPONATDESPEZA", "GNDCODIGO", "GNDNOME", 7, "1", "Pessoal e Encargos Sociais"},
        {"GRUPONATDESPESA", "GNDCODIGO", "GNDNOME", 7, "9", "Reserva de Contingência"},
        {"MODAPLICACAODESPEZA", "MAPCODIGO", "MAPNOME", 24, "90", "Aplicações Diretas"},
        // Cut to 80 characters.
        {"MODAPLICACAODESPEZA", "MAPCODIGO", "MAPNOME", 24, "95",
         "Aplicação Direta à conta de recursos de que tratam os §§ 1º e 2º do art. 24 da L"},
        // The longest name, whole.
        {"MODAPLICACAODESPESA", "MAPCODIGO", "MAPNOME", 24, "35",
         "Transferências Fundo a Fundo aos Estados e ao Distrito Federal à conta de recursos de que tratam os §§ 1º "
         "e 2º do art. 24 da Lei Complementar nº 141, de 2012"},
        {"ELEMENTODESPESA", "ELECODIGO", "ELENOME", 85, "39", "Outros Serviços de Terceiros - Pessoa Jurídica"},
        {"ELEMENTODESPESA", "ELECODIGO", "ELENOME", 85, "40",
         "Serviços de Tecnologia da Informação e Comunicação - Pessoa"},   // 60, the blank dropped
        {"CATEGECORECEITA", "CERCODIGO", "CERNOME", 4, "2", "Receitas de Capital"},
        {"ORIGEMNATUREZARECEITA", "ORICATECONOMICA || ORICODIGO", "ORINOME", 26, "17", "Transferências Correntes"},
        // 44 national sources, 6 of them among the demo's 9, which keep their rows.
        {"FONTERECURSO", "FONCOD", "FONNOME", 47, "1869000000", "Outros Recursos Extraorçamentários"},
        {"FONTERECURSO", "FONCOD", "FONNOME", 47, "1600000000", "Transferências Fundo a Fundo de Recursos do SUS"},
        {"FONTERECURSO", "FONCOD", "FONNOME", 47, "1601000000",
         "Transferências Fundo a Fundo de Recursos do SUS provenientes do Governo Federal - Bloco de Estrutura"},
    };
    const auto verifica = [&] {
        for (const auto &c : casos) {
            SCOPED_TRACE(c.tabela);
            const QString tabela = QString::fromLatin1(c.tabela);
            EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ") + tabela), c.linhas);
            EXPECT_EQ(texto(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '%4'")
                                .arg(QLatin1String(c.nome), tabela, QLatin1String(c.codigo),
                                     QLatin1String(c.exemplo))),
                      QString::fromUtf8(c.nomeExemplo));
        }
    };
    verifica();
    // The row count alone would not show sub-functions left with a name that starts with "Subfun".
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SUBFUNCOES WHERE SUBNOME STARTING WITH 'Subfun'")), 0);
    // The specification is the source code without its first digit: 1869000000 gives 869000000.
    EXPECT_EQ(texto(QStringLiteral("SELECT FONESPECIFICACAO FROM FONTERECURSO WHERE FONCOD = '1869000000'")),
              QStringLiteral("869000000"));
    // The lists were already present, so this is the second fill. Duplicated rows would raise the
    // counts, and a renamed source would fail its name check.
    InsereClassificacoesNacionais(t.db());
    verifica();
}

// The month's files, byte for byte as written by hand from the month: the
// prefeitura's sheet of 10 agents and two assets under its first agent.
TEST_F(MesDemo, PayrollAndPatrimonyFilesOfTheMonth)
{
    const QString pasta = PastaArquivosImportacaoDemo(g);
    // The function is not given raiz, so the equality shows that it resolves its folder under the
    // temporary root. cleanPath removes differences in separators.
    EXPECT_EQ(QDir::cleanPath(pasta), QDir::cleanPath(raiz.path() + QStringLiteral("/quarvo/demo/032023")));
    const QStringList escritos = EscreveArquivosImportacaoDemo(t.db(), g, pasta);
    // The order matters, as the files are compared by index. The names carry year then month,
    // 202303, while the folder has month then year, 032023.
    const QStringList nomes{"FP202303.CPF", "AF202303.CPF", "BP202303.PAT", "BO202303.PAT"};
    ASSERT_EQ(escritos.size(), nomes.size());
    for (int i = 0; i < nomes.size(); ++i) {
        SCOPED_TRACE(nomes[i].toStdString());
        EXPECT_EQ(QFileInfo(escritos[i]).fileName(), nomes[i]);
        // The fixtures are fixed files, so a deliberate change to the month's data or to the file
        // layout needs them updated too.
        EXPECT_EQ(testing_support::readAll(escritos[i]),
                  testing_support::readAll(testing_support::fixturePath(QStringLiteral("demo/importacao/") + nomes[i])));
    }
}

// The payroll import takes the month's files again (the month is not locked
// yet) and leaves the staged sheet as it was; the patrimony import takes the
// assets; neither finds anything.
TEST_F(MesDemo, TheImportsTakeTheFilesWithoutFindings)
{
    const QString pasta = PastaArquivosImportacaoDemo(g);
    EscreveArquivosImportacaoDemo(t.db(), g, pasta);
    // A separate folder keeps the second writing from replacing the files it is compared with.
    const QString outra = raiz.path() + QStringLiteral("/reescritos");
    ScriptedPrompt prompt;
    ContextoImportacaoSim ctx;
    ctx.competencia = QStringLiteral("032023");
    ctx.pastaOrigem = pasta;
    ctx.pastaSaida = raiz.path() + QStringLiteral("/quarvo/sim/901/PAAAA/032023");
    ctx.governo = 1;
    QDir().mkpath(ctx.pastaSaida);
    // Both imports share this counter through their callback; it must still be zero at the end.
    int relatorios = 0;

    // Queued before the import because the month's payroll is already in the database, which makes
    // the import ask whether to take it again.
    prompt.answer(true);
    ResultadoImportacaoSim folha;
    ASSERT_TRUE(platform::runHandler([&] { folha = ImportaFolhaSim(ctx, t.db(), [&] { ++relatorios; }); }));
    EXPECT_EQ(prompt.texts(), (QStringList{QStringLiteral("Já importados arquivos para esta competência. Importar novamente?"),
                                           QStringLiteral("Arquivos da Folha importados !")}));
    EXPECT_EQ(folha.totalErros, 0);
    // One payroll sheet plus its 10 agents.
    EXPECT_EQ(folha.totalAnalisados, 1 + 10);
    // Written again from the imported rows, the files are the same.
    const QStringList reescritos = EscreveArquivosImportacaoDemo(t.db(), g, outra);
    // Only the first two files, the payroll's, are compared, since the patrimony has not been
    // imported yet.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(testing_support::readAll(reescritos[i]),
                  testing_support::readAll(QDir(pasta).filePath(QFileInfo(reescritos[i]).fileName())));

    ResultadoImportacaoSim patrimonio;
    ASSERT_TRUE(platform::runHandler([&] { patrimonio = ImportaPatrimonioSim(ctx, t.db(), [&] { ++relatorios; }); }));
    // The prompt keeps the texts of both imports; mid(2) skips the payroll's question and its
    // closing message.
    EXPECT_EQ(prompt.texts().mid(2), QStringList{QStringLiteral("Arquivos de Patrimônio Importados e Copiados Para a Pasta ") +
                                                 ctx.pastaSaida});
    EXPECT_EQ(patrimonio.totalErros, 0);
    EXPECT_EQ(relatorios, 0);
    EXPECT_TRUE(prompt.allAnswered());
    // Two assets give two rows in each table, counted under the same month and government as set
    // in ctx.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SIM_BP980 WHERE BP_COMPETENCIA = '032023' AND GOVERNO = 1")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SIM_BO981 WHERE BO_COMPETENCIA = '032023' AND GOVERNO = 1")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS")), 0);
    // The output folder is shared, so after both imports it must hold the payroll files as well as
    // the patrimony ones.
    for (const char *f : {"FP202303.CPF", "AF202303.CPF", "BP202303.PAT", "BO202303.PAT"})
        EXPECT_TRUE(QFileInfo::exists(QDir(ctx.pastaSaida).filePath(QString::fromLatin1(f)))) << f;
}
