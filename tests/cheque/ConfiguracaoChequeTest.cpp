/*
 * Checks how the printer settings are read from the ini file, written back to it and edited in the
 * TfrmConfigImp window. LeConfiguracaoCheque fills a ConfiguracaoCheque, GravaConfiguracaoCheque
 * puts one back into an IniFile, and save() must follow before the file is compared. The
 * comparisons are made byte for byte, because other sections, comments, line ends and key order
 * have to survive a save. The model name is the central value: its position in ModelosImpressora
 * is the item, from which the model and the flags follow.
 */
#include "cheque/ConfiguracaoCheque.h"
#include "cheque/uConfigImp.h"

#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cheque;
using testing_support::fixturePath;
using testing_support::readAll;
using testing_support::TempRoot;

namespace {

// Writes to the settings path under the temporary root and returns the full path. The window tests
// depend on this place, since TfrmConfigImp is given no path.
QString escreveConfiguracao(const TempRoot &root, const QByteArray &conteudo)
{
    return root.write(QStringLiteral("quarvo/contabilidade/varneo.ini"), conteudo);
}

ConfiguracaoCheque elgin()
{
    ConfiguracaoCheque c;
    // defineItem is used instead of setting item by hand, so that the model and the flags agree
    // with it. indexOf gives -1 for a name that is not in the list.
    c.defineItem(ModelosImpressora().indexOf(QStringLiteral("Elgin")));
    c.porta = QStringLiteral("LPT1");
    c.assinatura1 = QStringLiteral("MARIA DAS DORES");
    c.tipoAssinatura1 = QStringLiteral("Prefeita");
    c.assinatura2 = QStringLiteral("JOSÉ");
    c.tipoAssinatura2 = QStringLiteral("Tesoureiro");
    return c;
}

} // namespace

TEST(ConfiguracaoCheque, AFirstSaveAppendsTheSectionAndKeepsEveryOtherByte)
{
    TempRoot root;
    const QString caminho =
        escreveConfiguracao(root, readAll(fixturePath(QStringLiteral("cheque/varneo-sem-impressora.ini"))));
    platform::IniFile ini(caminho);
    GravaConfiguracaoCheque(ini, elgin());
    ini.save();
    // The expected file was prepared beforehand with the new section in place, so a change to any
    // other byte of the settings shows up too.
    const QByteArray esperado = readAll(fixturePath(QStringLiteral("cheque/varneo-impressora-elgin.ini")));
    EXPECT_EQ(readAll(caminho), esperado);

    // A second save with another model changes the model line only.
    platform::IniFile outra(caminho);
    ConfiguracaoCheque c = LeConfiguracaoCheque(outra);
    EXPECT_EQ(c.item, 10);
    EXPECT_TRUE(c.elgin);
    c.defineItem(ModelosImpressora().indexOf(QStringLiteral("Laser/Jato de Tinta")));
    GravaConfiguracaoCheque(outra, c);
    outra.save();
    // The replacement works on a copy, and all the rest of the file must match the first save
    // exactly.
    QByteArray laser = esperado;
    laser.replace("Modelo=Elgin", "Modelo=Laser/Jato de Tinta");
    EXPECT_EQ(readAll(caminho), laser);
}

TEST(ConfiguracaoCheque, TheModelTable)
{
    // Similar names lead to different settings. "Chronos" is item 12 and sets the chronos flag,
    // with Bematech as its modelo; "chqChronos" is item 4, has Chronos as its modelo and sets no
    // flag. An unknown or empty name gives item -1 and Nenhum.
    const struct {
        const char *texto;
        int item;
        ModeloChq modelo;
        bool bematechVarneo, elgin, laserJato, chronos;
    } casos[] = {
        {"Chronos", 12, ModeloChq::Bematech, false, false, false, true},
        {"chqChronos", 4, ModeloChq::Chronos, false, false, false, false},
        {"Bematech Varneo", 9, ModeloChq::Bematech, true, false, false, false},
        {"Laser/Jato de Tinta", 11, ModeloChq::Bematech, false, false, true, false},
        {"chqNenhuma", 0, ModeloChq::Nenhum, false, false, false, false},
        {"chqUrano", 8, ModeloChq::Urano, false, false, false, false},
        {"Epson", -1, ModeloChq::Nenhum, false, false, false, false},
        {"", -1, ModeloChq::Nenhum, false, false, false, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        TempRoot root;
        // The section and key names are in the single-byte ANSI encoding, where \xE7 is ç and \xE3
        // is ã; UTF-8 bytes would be a different name. The letter after each escape is no
        // hexadecimal digit, so the escape ends there.
        const QString caminho = escreveConfiguracao(
            root, "[Configura\xE7\xE3o de Impressora de Cheque]\r\nModelo=" + QByteArray(c.texto)
                      + "\r\nPorta=COM2\r\nImpress\xE3o do verso=True\r\n");
        const ConfiguracaoCheque lida = LeConfiguracaoCheque(platform::IniFile(caminho));
        EXPECT_TRUE(lida.secaoEncontrada);
        EXPECT_EQ(lida.item, c.item);
        EXPECT_EQ(lida.modelo, c.modelo);
        EXPECT_EQ(lida.bematechVarneo, c.bematechVarneo);
        EXPECT_EQ(lida.elgin, c.elgin);
        EXPECT_EQ(lida.laserJato, c.laserJato);
        EXPECT_EQ(lida.chronos, c.chronos);
        EXPECT_EQ(lida.porta, QStringLiteral("COM2"));
        EXPECT_TRUE(lida.imprimeVerso);
    }
}

TEST(ConfiguracaoCheque, RawLinesCountOnlyAtTheirPlace)
{
    TempRoot root;
    // The comment line pushes Modelo and Porta one line down from where they are looked for, so
    // both read as absent and the defaults apply, although the section itself is found.
    const QByteArray conteudo("[Configura\xE7\xE3o de Impressora de Cheque]\r\n; modelo abaixo\r\nModelo=Elgin\r\n"
                              "Porta=LPT2\r\n");
    const QString caminho = escreveConfiguracao(root, conteudo);
    platform::IniFile ini(caminho);
    const ConfiguracaoCheque lida = LeConfiguracaoCheque(ini);
    EXPECT_TRUE(lida.secaoEncontrada);
    EXPECT_EQ(lida.item, -1);
    EXPECT_EQ(lida.porta, QStringLiteral("COM1"));
    GravaConfiguracaoCheque(ini, elgin());
    ini.save();
    // Saving leaves the misplaced lines as they are and writes after them.
    EXPECT_TRUE(readAll(caminho).startsWith(conteudo));
}

TEST(ConfiguracaoCheque, AMissingSectionGivesTheDefaults)
{
    TempRoot root;
    const ConfiguracaoCheque c = LeConfiguracaoCheque(platform::IniFile(escreveConfiguracao(root, "[A]\r\nx=1\r\n")));
    // item is -1 here as it is for an unknown model, so secaoEncontrada is what tells a missing
    // section from a bad name.
    EXPECT_FALSE(c.secaoEncontrada);
    EXPECT_EQ(c.item, -1);
    EXPECT_EQ(c.porta, QStringLiteral("COM1"));
}

TEST(TfrmConfigImp, ShowsAndSavesTheStoredSettings)
{
    TempRoot root;
    const QByteArray conteudo("[Configura\xE7\xE3o de Impressora de Cheque]\r\nModelo=Chronos\r\nPorta=/dev/usb/lp0\r\n"
                              "Impress\xE3o do verso=True\r\nImprimir Tesoureiro=True\r\nAssinatura 1=ANA\r\n");
    const QString caminho = escreveConfiguracao(root, conteudo);
    TfrmConfigImp janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Configuração de Impressora de Cheque"));
    // The widgets are found by their object names; after a renaming, findChild returns null and
    // the test crashes here.
    EXPECT_EQ(janela.findChild<QComboBox *>(QStringLiteral("cbModelo"))->currentIndex(), 12);
    // A port outside the usual COM and LPT names must still be shown and kept.
    EXPECT_EQ(janela.findChild<QComboBox *>(QStringLiteral("cbPorta"))->currentText(), QStringLiteral("/dev/usb/lp0"));
    EXPECT_TRUE(janela.findChild<QCheckBox *>(QStringLiteral("chkVerso"))->isChecked());
    EXPECT_EQ(janela.findChild<QLineEdit *>(QStringLiteral("edAssinatura1"))->text(), QStringLiteral("ANA"));
    janela.findChild<QLineEdit *>(QStringLiteral("edTipoAssinatura1"))->setText(QStringLiteral("Prefeita"));

    janela.findChild<QPushButton *>(QStringLiteral("btnGravar"))->click();
    ASSERT_TRUE(janela.configuracaoGravada());
    const ConfiguracaoCheque &c = *janela.configuracaoGravada();
    EXPECT_TRUE(c.chronos);
    EXPECT_EQ(c.porta, QStringLiteral("/dev/usb/lp0"));
    EXPECT_TRUE(c.imprimeTesoureiro);
    EXPECT_FALSE(c.imprimeOrdenador);
    EXPECT_EQ(c.tipoAssinatura1, QStringLiteral("Prefeita"));
    // Keys already in the section keep their place and order. The missing ones are added behind
    // them, even when their value is False or empty, as with "Assinatura 2=".
    EXPECT_EQ(readAll(caminho),
              QByteArray("[Configura\xE7\xE3o de Impressora de Cheque]\r\nModelo=Chronos\r\nPorta=/dev/usb/lp0\r\n"
                         "Impress\xE3o do verso=True\r\nImprimir Tesoureiro=True\r\nAssinatura 1=ANA\r\n"
                         "Imprimir Ordenador=False\r\nTipo_Assinatura 1=Prefeita\r\nAssinatura 2=\r\n"
                         "Tipo_Assinatura 2=\r\n"));
}

// An unknown model must not be replaced silently: nothing is selected, and leaving by btnSair
// returns no settings and leaves the file byte for byte as it was.
TEST(TfrmConfigImp, AnUnknownModelSelectsNothingAndSairHandsNothingBack)
{
    TempRoot root;
    const QByteArray conteudo("[Configura\xE7\xE3o de Impressora de Cheque]\r\nModelo=Epson\r\nPorta=COM3\r\n"
                              "Impress\xE3o do verso=False\r\n");
    const QString caminho = escreveConfiguracao(root, conteudo);
    TfrmConfigImp janela;
    EXPECT_EQ(janela.findChild<QComboBox *>(QStringLiteral("cbModelo"))->currentIndex(), -1);
    EXPECT_EQ(janela.findChild<QComboBox *>(QStringLiteral("cbPorta"))->currentText(), QStringLiteral("COM3"));
    janela.findChild<QPushButton *>(QStringLiteral("btnSair"))->click();
    EXPECT_FALSE(janela.configuracaoGravada());
    EXPECT_EQ(janela.result(), QDialog::Rejected);
    EXPECT_EQ(readAll(caminho), conteudo);
}
