/*
 * Exercises the cheque window on a temporary database and a settings file, reading results back
 * from its labels, edits, print data and settings. Each test writes the settings file first, then
 * asks the fixture for a window, which loads the cheque, builds the window and fills it. The
 * settings window is replaced by a callback, so a test decides through shared fixture state what
 * it "saved" and counts how often it was asked for.
 */
#include "cheque/CargaCheque.h"
#include "cheque/uConfigImp.h"
#include "cheque/uPaldor.h"

#include "platform/Database.h"
#include "AmbienteCheque.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

using namespace cheque;
using testing_support::EscreveConfiguracao;
using testing_support::PreencheCheques;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

// The accented letters are single ANSI bytes, not UTF-8. The last line ends with a line break and
// no other section follows, so a test can append further keys to this same section.
const QByteArray SecaoElgin("[Configura\xE7\xE3o de Impressora de Cheque]\r\n"
                            "Modelo=Elgin\r\n"
                            "Porta=LPT1\r\n"
                            "Impress\xE3o do verso=False\r\n");

// A label that isn't found gives a marker with its name, such as "<sem lblDia>", so the comparison
// fails readably instead of dereferencing null.
QString texto(const QWidget &janela, const char *nome)
{
    const auto *l = janela.findChild<QLabel *>(QLatin1String(nome));
    return l ? l->text() : QStringLiteral("<sem %1>").arg(QLatin1String(nome));
}

// The fixture's database, the settings file and the loaded cheques.
class JanelaCheque : public testing::Test {
protected:
    void SetUp() override { PreencheCheques(banco.db()); }

    // Also sets nomeEntidade, which janela() passes on to the window. A failed load is recorded by
    // EXPECT_TRUE without stopping, so an empty cheque and name are returned rather than reading
    // an empty optional.
    Tcheque carrega(const ChavesCheque &chaves)
    {
        const std::optional<ChequeCarregado> c = CarregaCheque(banco.db(), chaves);
        EXPECT_TRUE(c);
        nomeEntidade = c ? c->NomeEntidade : QString();
        return c ? c->cheque : Tcheque();
    }

    // A window filled with a cheque, its settings window replaced by a
    // record of the calls answered by `gravada`.
    std::unique_ptr<TfrmPaldor> janela(const ChavesCheque &chaves)
    {
        // Must come before the window is built: the constructor receives the nomeEntidade that
        // this call fills in.
        const Tcheque cheque = carrega(chaves);
        auto j = std::make_unique<TfrmPaldor>(banco.db(), nomeEntidade);
        // The callback captures the fixture and reads `gravada` when called, so a test may change
        // the answer after the window exists.
        j->setAbreConfiguracao([this](QWidget *) {
            ++aberturas;
            return gravada;
        });
        j->PreencheCheque(cheque);
        return j;
    }

    TempRoot root;
    TempDatabase banco;
    QString nomeEntidade;
    int aberturas = 0;
    // Empty stands for a settings window left without saving.
    std::optional<ConfiguracaoCheque> gravada;
};

} // namespace

// Numbers are split over labels: the agency shows as 1234 and 5, the account as 12.345.678 and X,
// the cheque as 123456 and 7. The day keeps its leading zero and the month is in words.
TEST_F(JanelaCheque, FrontOfThePayment)
{
    EscreveConfiguracao(root, banco, SecaoElgin);
    const auto j = janela({12, 5031, 88710, 0, 0});
    EXPECT_EQ(texto(*j, "lblBanco"), QStringLiteral("1"));
    EXPECT_EQ(texto(*j, "lblAgencia"), QStringLiteral("1234"));
    EXPECT_EQ(texto(*j, "lblDivAgencia"), QStringLiteral("5"));
    EXPECT_EQ(texto(*j, "lblNumeroConta"), QStringLiteral("12.345.678"));
    EXPECT_EQ(texto(*j, "lblNumeroContaDV"), QStringLiteral("X"));
    EXPECT_EQ(texto(*j, "lblNumcheque"), QStringLiteral("123456"));
    EXPECT_EQ(texto(*j, "lblChequeDv"), QStringLiteral("7"));
    EXPECT_EQ(texto(*j, "lblValor"), QStringLiteral("1.500,00"));
    EXPECT_EQ(texto(*j, "lblNome_credor"), QStringLiteral("Fornecedor Ação Ltda"));
    EXPECT_EQ(texto(*j, "lblCidade"), QStringLiteral("Sao Joao do Acude"));
    EXPECT_EQ(texto(*j, "lblDia"), QStringLiteral("05"));
    EXPECT_EQ(texto(*j, "lblMes"), QStringLiteral("Março"));
    EXPECT_EQ(texto(*j, "lblAno"), QStringLiteral("2024"));
    // Arial 19 pixels bold italic: the words fit the first line.
    EXPECT_EQ(texto(*j, "lExtenso1"), QStringLiteral("( Um Mil e Quinhentos Reais )"));
    EXPECT_EQ(texto(*j, "lExtenso2"), QString());
    EXPECT_EQ(j->findChild<QLabel *>(QStringLiteral("lExtenso1"))->width(), 561);
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Impressão de Cheque"));
}

// For 0.50 the whole part vanishes from the figures, and the words name the cents alone. The keys
// here carry 0 and 407 where the previous test has 5031 and 0, and the payee is an institute
// instead of the supplier.
TEST_F(JanelaCheque, FiftyCentsShowWithoutADigitBeforeTheComma)
{
    EscreveConfiguracao(root, banco, SecaoElgin);
    const auto j = janela({12, 0, 88711, 407, 0});
    EXPECT_EQ(texto(*j, "lblValor"), QStringLiteral(",50"));
    EXPECT_EQ(texto(*j, "lExtenso1"), QStringLiteral("( Cinqüenta Centavos )"));
    EXPECT_EQ(texto(*j, "lblNome_credor"), QStringLiteral("Instituto de Previdência"));
}

TEST_F(JanelaCheque, BackLinesAndPageWidths)
{
    EscreveConfiguracao(root, banco, SecaoElgin);
    const auto j = janela({12, 5031, 88710, 0, 0});
    const auto *verso = j->findChild<QPlainTextEdit *>(QStringLiteral("memVerso"));
    ASSERT_TRUE(verso);
    // The carriage-return line shows as an empty one; printing gets it as it is.
    EXPECT_EQ(verso->toPlainText().split(u'\n'),
              (QStringList{QStringLiteral("C/C Movimento FPM Chq: 123.456-7"), QString(),
                           QStringLiteral("---------------------Histórico de  Pagamento--------------------"),
                           QStringLiteral("Pagamento da nota fiscal 123"), QStringLiteral("referente a março"),
                           QStringLiteral("de 2024")}));
    // The print data has the same six lines as the editor, but index 1 keeps its "\r", so the
    // printed text can't be rebuilt from the editor.
    EXPECT_EQ(j->impressao().linhasVerso.size(), 6);
    EXPECT_EQ(j->impressao().linhasVerso.at(1), QStringLiteral("\r"));

    j->show();
    // Taken once before the clicks, so both page widths are checked against the same point.
    const QPoint centro = j->screen()->availableGeometry().center();
    j->findChild<QPushButton *>(QStringLiteral("btnVerso"))->click();
    EXPECT_EQ(j->width(), 531);
    // QRect::center() works in whole pixels: a width of 702 starting at 0 has its centre at 350,
    // not 350.5. Hence one pixel of offset, x and y together, is accepted.
    EXPECT_LE((j->frameGeometry().center() - centro).manhattanLength(), 1);
    j->findChild<QPushButton *>(QStringLiteral("btnFrente"))->click();
    EXPECT_EQ(j->width(), 702);
    EXPECT_LE((j->frameGeometry().center() - centro).manhattanLength(), 1);
}

TEST_F(JanelaCheque, EscCloses)
{
    EscreveConfiguracao(root, banco, SecaoElgin);
    const auto j = janela({12, 5031, 88710, 0, 0});
    j->show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // From a control of the window: it goes up to the window.
    QApplication::sendEvent(j->findChild<QPushButton *>(QStringLiteral("btnVerso")), &esc);
    // sendEvent delivers at once, so no event loop is needed before checking. A new QDialog
    // already has Rejected as its result, so it is the visibility that shows the close.
    EXPECT_FALSE(j->isVisible());
    EXPECT_EQ(j->result(), QDialog::Rejected);
}

TEST_F(JanelaCheque, ShowReadsThePrinterSettingsAndTheSignatures)
{
    EscreveConfiguracao(root, banco,
                        SecaoElgin + "Assinatura 1=MARIA\r\nTipo_Assinatura 1=Prefeita\r\nAssinatura 2=\r\n"
                                     "Tipo_Assinatura 2=Tesoureiro\r\nImprimir Ordenador=True\r\n");
    // Created before the settings are read, so that a message raised then would be recorded; a
    // section that is found must raise none.
    ScriptedPrompt prompt;
    const auto j = janela({12, 5031, 88710, 0, 0});
    j->CarregaConfiguracao();
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(aberturas, 0);
    EXPECT_TRUE(j->configuracao().elgin);
    EXPECT_EQ(j->configuracao().porta, QStringLiteral("LPT1"));
    EXPECT_TRUE(j->configuracao().imprimeOrdenador);
    EXPECT_EQ(texto(*j, "lblOrdenador"), QStringLiteral("MARIA"));
    EXPECT_EQ(texto(*j, "lblTipo1"), QStringLiteral("Prefeita"));
    // An empty signature shows the one in office.
    EXPECT_EQ(texto(*j, "lblTesoureiro"), QStringLiteral("JOSE DA CONCEICAO"));
    EXPECT_EQ(texto(*j, "lblTipo2"), QStringLiteral("Tesoureiro"));
    // The print data carries the names resolved for the labels, including the fallback for the
    // empty second signature, while the date is one dd/mm/yyyy text instead of three parts.
    const ImpressaoCheque i = j->impressao();
    EXPECT_EQ(i.nome1, QStringLiteral("MARIA"));
    EXPECT_EQ(i.nome2, QStringLiteral("JOSE DA CONCEICAO"));
    EXPECT_EQ(i.valorMostrado, QStringLiteral("1.500,00"));
    EXPECT_EQ(i.cidade, QStringLiteral("Sao Joao do Acude"));
    EXPECT_EQ(i.dataTexto, QStringLiteral("05/03/2024"));
}

TEST_F(JanelaCheque, TheOrderingOfficerStandsForAnEmptyFirstSignature)
{
    EscreveConfiguracao(root, banco, SecaoElgin + "Assinatura 1=\r\n");
    const auto j = janela({12, 5031, 88710, 0, 0});
    j->CarregaConfiguracao();
    // The trailing space is part of the expected name: it is shown untrimmed.
    EXPECT_EQ(texto(*j, "lblOrdenador"), QStringLiteral("Maria Antônia Ordenadora "));
}

TEST_F(JanelaCheque, AMissingSectionOpensTheSettingsWindow)
{
    // Without the section argument, the printer section is absent.
    EscreveConfiguracao(root, banco);
    ScriptedPrompt prompt;
    const auto j = janela({12, 5031, 88710, 0, 0});
    j->CarregaConfiguracao();
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Não foi encontrada nenhuma configuração de impressora, "
                                                         "Configure-a antes de imprimir o cheque!")});
    EXPECT_EQ(aberturas, 1);
    // `gravada` is still empty here, so the settings window gave nothing back and no printer item
    // is chosen.
    EXPECT_EQ(j->configuracao().item, -1);

    // "Configurar Impressora" takes over what the settings window saved.
    ConfiguracaoCheque c;
    // Choosing item 12 is what makes `chronos` true below; the flag isn't set by hand.
    c.defineItem(12);
    c.porta = QStringLiteral("/dev/usb/lp0");
    c.assinatura2 = QStringLiteral("PEDRO");
    gravada = c;
    j->findChild<QPushButton *>(QStringLiteral("btnConfigurar"))->click();
    EXPECT_EQ(aberturas, 2);
    EXPECT_TRUE(j->configuracao().chronos);
    EXPECT_EQ(j->configuracao().porta, QStringLiteral("/dev/usb/lp0"));
    EXPECT_EQ(texto(*j, "lblTesoureiro"), QStringLiteral("PEDRO"));

    // Left without saving, the settings stay.
    gravada.reset();
    j->btnConfigurarClick();
    EXPECT_TRUE(j->configuracao().chronos);
}
