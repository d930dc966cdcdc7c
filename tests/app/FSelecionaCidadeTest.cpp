/*
 * Drives the city dialog through its widgets and checks what an attempt leaves behind: the
 * database file in the data folder, the ini values read back, the messages shown and the number of
 * shutdown calls. The fixture writes a delivered database and an old settings file below a
 * temporary root, takes over the prompts and hooks the shutdown callback to a counter. The success
 * case expects rename, settings, message and shutdown together; refusals and failures expect the
 * delivered file or the old settings to be intact. The list of municipalities is tested without
 * the dialog.
 */
#include "app/FSelecionaCidade.h"
#include "app/uConfiguraBanco.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using testing_support::ScriptedPrompt;
using testing_support::TempRoot;

namespace {

// Decomposes the text so that an accent becomes a character of its own, then drops those marks:
// "VIÇOSA DO CEARÁ" becomes "VICOSA DO CEARA". The order check needs this because QString compares
// code units, where "Ã" comes after "Z".
QString semAcentos(const QString &texto)
{
    QString r;
    for (const QChar c : texto.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    }
    return r;
}

class SelecionaCidadeTest : public ::testing::Test {
protected:
    SelecionaCidadeTest()
    {
        m_root.write(QStringLiteral("quarvo/contabilidade/dados/VARNEO.FDB"), "banco entregue");
        // ANTIGO marks the settings as untouched: a test that expects no write looks for this
        // value afterwards.
        m_root.write(QStringLiteral("quarvo/contabilidade/varneo.ini"), "[EntidadeAtual]\r\nNome=ANTIGO\r\n");
        DefineEncerramento([this] { ++m_encerramentos; });
    }
    // The callback captures this, so it has to be unregistered before the fixture is gone; a later
    // shutdown request would otherwise count into a destroyed object.
    ~SelecionaCidadeTest() override { DefineEncerramento(nullptr); }

    QString dados() const { return m_root.path() + QStringLiteral("/quarvo/contabilidade/dados"); }
    QString configuracao(const QString &secao, const QString &chave) const
    {
        // The IniFile is built anew at each call, after the click, so the value is not one
        // remembered from before it.
        return platform::IniFile(platform::settingsFilePath()).value(secao, chave);
    }

    TempRoot m_root;
    ScriptedPrompt m_prompt;
    int m_encerramentos = 0;
};

} // namespace

TEST(MunicipiosDoCeara, AreThe184InCapitalsAndAlphabeticalOrder)
{
    const QStringList &m = MunicipiosDoCeara();
    EXPECT_EQ(m.size(), 184);
    // A set drops duplicates, so an equal size proves that the 184 names are distinct.
    EXPECT_EQ(QSet<QString>(m.begin(), m.end()).size(), 184);
    for (int i = 0; i < m.size(); ++i) {
        EXPECT_EQ(m[i], m[i].toUpper());
        if (i > 0) {
            // The comparison is strict, so two neighbours that differ only in their accents fail
            // too.
            EXPECT_LT(semAcentos(m[i - 1]), semAcentos(m[i])) << m[i].toStdString();
        }
    }
    for (const char *nome : {"ABAIARA", "ALTO SANTO", "FORTALEZA", "JUAZEIRO DO NORTE", "SÃO GONÇALO DO AMARANTE",
                             "VIÇOSA DO CEARÁ"})
        EXPECT_TRUE(m.contains(QString::fromUtf8(nome))) << nome;
}

TEST_F(SelecionaCidadeTest, AltoSanto2026RenamesTheDeliveredDatabaseAndWritesTheSettings)
{
    TfrmSelecionaCidade form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Configuração do banco de dados"));
    EXPECT_EQ(form.edtExercicio->text(), QDate::currentDate().toString(QStringLiteral("yyyy")));
    EXPECT_EQ(form.cboCidade->count(), 184);
    EXPECT_TRUE(form.btnOK->isDefault());
    form.show();
    // findText gives -1 for an unknown name, which would leave the combo box without a selection
    // and make the checks on the renamed file fail.
    form.cboCidade->setCurrentIndex(form.cboCidade->findText(QStringLiteral("ALTO SANTO")));
    form.edtExercicio->setText(QStringLiteral("2026"));
    form.btnOK->click();
    // City and year are joined without a separator: "ALTO SANTO" and "2026" give "ALTO
    // SANTO2026.FDB".
    const QString novo = dados() + QStringLiteral("/ALTO SANTO2026.FDB");
    EXPECT_TRUE(QFileInfo::exists(novo));
    EXPECT_FALSE(QFileInfo::exists(dados() + QStringLiteral("/VARNEO.FDB")));
    // Caminho and Database both take the full path, while Nome takes just the file name.
    EXPECT_EQ(configuracao("EntidadeAtual", "Caminho"), novo);
    EXPECT_EQ(configuracao("EntidadeAtual", "Nome"), QStringLiteral("ALTO SANTO2026.FDB"));
    EXPECT_EQ(configuracao("varneoCon", "Database"), novo);
    EXPECT_EQ(m_prompt.texts(), QStringList{QStringLiteral("O sistema foi configurado com sucesso! Reinicie o sistema "
                                                           "para que as alterações sejam aplicadas.")});
    EXPECT_EQ(m_encerramentos, 1);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(SelecionaCidadeTest, TypedCityTextIsTakenInCapitals)
{
    TfrmSelecionaCidade form;
    form.cboCidade->setEditText(QStringLiteral("Alto Santo"));
    form.edtExercicio->setText(QStringLiteral("2026"));
    // The handler is called directly, so the form need not be shown. The text was typed in mixed
    // case, yet the file name expected below is in capitals.
    form.btnOKClick();
    EXPECT_TRUE(QFileInfo::exists(dados() + QStringLiteral("/ALTO SANTO2026.FDB")));
}

TEST_F(SelecionaCidadeTest, AnEmptyCityIsRefused)
{
    TfrmSelecionaCidade form;
    // Nothing is chosen or typed first, so the refusal also shows that a new form starts without a
    // city.
    form.btnOKClick();
    EXPECT_EQ(m_prompt.texts(),
              QStringList{QStringLiteral("Atenção, é necessário informar o nome da cidade antes de prosseguir.")});
    EXPECT_TRUE(QFileInfo::exists(dados() + QStringLiteral("/VARNEO.FDB")));
}

TEST_F(SelecionaCidadeTest, ACityThatIsNoSafeFileNameIsRefused)
{
    // The samples cover a step to the parent folder, both kinds of path separator, the bare parent
    // name and two control characters.
    for (const QString &cidade : {QStringLiteral("../FORA"), QStringLiteral("A/B"), QStringLiteral("A\\B"),
                                  QStringLiteral(".."), QStringLiteral("X\tY"), QStringLiteral("X\nY")}) {
        TfrmSelecionaCidade form;
        form.cboCidade->setEditText(cidade);
        form.btnOKClick();
        EXPECT_TRUE(QFileInfo::exists(dados() + QStringLiteral("/VARNEO.FDB"))) << cidade.toStdString();
        EXPECT_EQ(m_encerramentos, 0);
    }
    // The prompt is shared by the six forms, so six texts mean one refusal for each city.
    EXPECT_EQ(m_prompt.texts().size(), 6);
    EXPECT_EQ(configuracao("EntidadeAtual", "Nome"), QStringLiteral("ANTIGO"));
    // Two dots in a row are refused even between letters and without a separator, while accents
    // and spaces are accepted.
    EXPECT_FALSE(TextoSeguroParaArquivo(QStringLiteral("A..B")));
    EXPECT_TRUE(TextoSeguroParaArquivo(QStringLiteral("SÃO JOÃO DO JAGUARIBE")));
}

TEST_F(SelecionaCidadeTest, WithoutTheDeliveredDatabaseNothingHappens)
{
    // With no file to rename the handler ends silently: no message, no setting written and no
    // shutdown.
    QFile::remove(dados() + QStringLiteral("/VARNEO.FDB"));
    TfrmSelecionaCidade form;
    form.cboCidade->setEditText(QStringLiteral("CRATO"));
    form.btnOKClick();
    EXPECT_TRUE(m_prompt.texts().isEmpty());
    EXPECT_EQ(configuracao("EntidadeAtual", "Nome"), QStringLiteral("ANTIGO"));
    EXPECT_EQ(m_encerramentos, 0);
}

TEST_F(SelecionaCidadeTest, AFailedRenameTouchesNoSetting)
{
    // Occupies the name that CRATO and 2026 lead to, so the rename has no free target.
    m_root.write(QStringLiteral("quarvo/contabilidade/dados/CRATO2026.FDB"), "já existe");
    TfrmSelecionaCidade form;
    form.cboCidade->setEditText(QStringLiteral("CRATO"));
    form.edtExercicio->setText(QStringLiteral("2026"));
    form.btnOKClick();
    EXPECT_EQ(m_prompt.texts(), QStringList{QStringLiteral("Ocorreu um erro ao tentar renomear o arquivo!")});
    EXPECT_EQ(configuracao("EntidadeAtual", "Nome"), QStringLiteral("ANTIGO"));
    EXPECT_EQ(m_encerramentos, 0);
}

// The settings cannot be saved (here the file-size limit stands for a full
// disk): the database gets its delivered name back, so the settings and the
// file still agree.
TEST_F(SelecionaCidadeTest, AFailedSettingsSaveRenamesTheDatabaseBack)
{
    TfrmSelecionaCidade form;
    form.cboCidade->setEditText(QStringLiteral("CRATO"));
    form.edtExercicio->setText(QStringLiteral("2026"));
    {
        // A rename writes no file content, so the limit lets it pass and strikes when the settings
        // are saved. The inner block ends the limit before the checks run.
        testing_support::FileSizeLimit limite(8);
        form.btnOKClick();
    }
    EXPECT_EQ(m_prompt.texts(), QStringList{QStringLiteral("Ocorreu um erro ao tentar renomear o arquivo!")});
    EXPECT_TRUE(QFileInfo::exists(dados() + QStringLiteral("/VARNEO.FDB")));
    EXPECT_FALSE(QFileInfo::exists(dados() + QStringLiteral("/CRATO2026.FDB")));
    EXPECT_EQ(configuracao("EntidadeAtual", "Nome"), QStringLiteral("ANTIGO"));
    EXPECT_EQ(m_encerramentos, 0);
}

TEST_F(SelecionaCidadeTest, TheCloseButtonDoesNothingUntilCancel)
{
    TfrmSelecionaCidade form;
    form.show();
    // close() returns false when the dialog ignores the close event, and reject() is what QDialog
    // calls for the Escape key. Both must leave the form open while PodeFechar is false; the
    // Cancel button sets it and then closes.
    EXPECT_FALSE(form.close());
    form.reject();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.PodeFechar);
    form.btnCancelar->click();
    EXPECT_TRUE(form.PodeFechar);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(m_encerramentos, 0);
    EXPECT_TRUE(QFileInfo::exists(dados() + QStringLiteral("/VARNEO.FDB")));
}
