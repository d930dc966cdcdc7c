// The demo cheque printed as the README walks it on a first start: the
// program finds no printer settings, its settings window takes the model
// "Elgin" and a file as the port, "Imprimir Frente".
#include "cheque/CargaCheque.h"
#include "cheque/ConfiguracaoCheque.h"
#include "cheque/ImprimeCheque.h"
#include "cheque/uPaldor.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "BancoDemoTeste.h"
#include "TestSupport.h"
#include "tests/cheque/AmbienteCheque.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

// The front's lines go to the file: the demo's payment 1, its amount in
// figures and words.
TEST(ChequeDemo, TheDemoChequePrintsItsFrontToAFilePort)
{
    TempRoot raiz;
    TempDatabase banco(schema::Content::WithDemoData);
    PreencheAnoDemo(banco.db());
    testing_support::EscreveConfiguracao(raiz, banco);
    cheque::InstalaImpressaoCheque();

    ScriptedPrompt prompt;
    const std::optional<cheque::ChequeCarregado> carregado = cheque::AbreCheque(banco.db(), {1, 1, 1, 0, 0});
    ASSERT_TRUE(carregado);
    cheque::TfrmPaldor janela(banco.db(), carregado->NomeEntidade);
    const QString porta = raiz.path() + u"/cheque.txt"_s;
    int aberturas = 0;
    janela.setAbreConfiguracao([&](QWidget *) {
        ++aberturas;
        cheque::ConfiguracaoCheque c;
        c.defineItem(int(cheque::ModelosImpressora().indexOf(u"Elgin"_s)));
        c.porta = porta;
        return std::optional<cheque::ConfiguracaoCheque>(c);
    });
    janela.PreencheCheque(carregado->cheque);
    janela.CarregaConfiguracao();
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(prompt.texts(), QStringList{u"Não foi encontrada nenhuma configuração de impressora, Configure-a antes "
                                          u"de imprimir o cheque!"_s});
    janela.findChild<QPushButton *>(u"btnImprimirFrente"_s)->click();
    const QByteArray bytes = testing_support::readAll(porta);
    const QString impresso = platform::fromAnsi(bytes);
    QStringList linhas;
    for (const QString &l : impresso.split(u'\n'))
        if (!l.trimmed().isEmpty())
            linhas << l.trimmed().simplified();
    // The model's escape sequence opens the amount's line.
    EXPECT_EQ(linhas, (QStringList{QChar(0x1b) + u"P20 150,00"_s, u"Cento e Cinqüenta Reais ****************************************"_s,
                                   u"***************************************************************"_s,
                                   u"Fornecedor 1 Comércio e Serviços Ltda"_s, u"Serra Azul do N 01 Março 2023"_s,
                                   u"Maria Clara Nogueira HELENA SOUSA MARTINS"_s}))
        << bytes.toHex().toStdString();
}
