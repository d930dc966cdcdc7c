/*
 * Drives the start-up of the cheque program from the typed argument to the loaded record.
 * ChavesDoArgumento yields keys or shows a box; the keys then go to AbreCheque, which takes a
 * connection to open, or straight to CarregaCheque on a connection the test supplies. The fixture
 * shares one filled database across its tests, so a test must leave that connection closed and the
 * data unchanged. Tests that go through the "paldor" connection write a settings file under a
 * TempRoot first, since that is where the database path comes from.
 */
#include "cheque/CargaCheque.h"
#include "cheque/FPrincipal.h"
#include "cheque/uDigestor.h"

#include "platform/Database.h"
#include "AmbienteCheque.h"
#include "GerenciadorJanelasTeste.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

using namespace cheque;
using testing_support::EscreveConfiguracao;
using testing_support::PreencheCheques;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

// One database of the fixture for the whole suite: the start-up only reads it.
class CargaCheque : public testing::Test {
protected:
    // Runs once, before the first test of the suite. The connection is closed after filling, so
    // the tests that open the database through their own connection do not meet this one still
    // open.
    static void SetUpTestSuite()
    {
        banco = new TempDatabase;
        PreencheCheques(banco->db());
        banco->db().close();
    }
    // Runs after the last test; the null pointer lets a repeated run of the suite begin from the
    // same state as the first.
    static void TearDownTestSuite()
    {
        delete banco;
        banco = nullptr;
    }
    static TempDatabase *banco;
};

TempDatabase *CargaCheque::banco = nullptr;

// One row of the argument table. When recusa is true the argument gives no keys, and favorecido
// and ordenador are not looked at.
struct CasoArgumento {
    const char *argumento;
    bool recusa;
    const char *favorecido;   // of the cheque loaded
    const char *ordenador;
};

} // namespace

TEST_F(CargaCheque, TheArgumentNamesTheCheque)
{
    // Keys left out at the end count as zero and keys past the fifth are ignored, so
    // "12,0,88710,0,99,5,6" loads the same cheque as "12,0,88710,0,99". "12,0,88710,0,0" is
    // refused although account and bank movement are there, because payment, extra-budget movement
    // and remains to pay are all zero.
    const CasoArgumento casos[] = {
        {"12,5031,88710", false, "Fornecedor Ação Ltda", "Maria Antônia Ordenadora da Silva Pereira"},
        {"12,5031,88710,407,0", false, "Fornecedor Ação Ltda", "Maria Antônia Ordenadora da Silva Pereira"},
        {"12,0,88711,407,0", false, "Instituto de Previdência", ""},
        {"12,0,88710,0,99", false, "Credor de Restos", "Ordenador Atual"},
        {"12,0,88710,0,99,5,6", false, "Credor de Restos", "Ordenador Atual"},
        {"0,5031,88710,0,0", true, "", ""},
        {"12,5031,x,0,0", true, "", ""},
        {"12", true, "", ""},
        {"12,0,88710,0,0", true, "", ""},
        {"", true, "", ""},
    };
    TempRoot root;
    EscreveConfiguracao(root, *banco);
    for (const CasoArgumento &c : casos) {
        SCOPED_TRACE(c.argumento);
        // Made anew for each row, so texts() holds just the boxes of that row.
        ScriptedPrompt prompt;
        const std::optional<ChavesCheque> chaves = ChavesDoArgumento({QString::fromUtf8(c.argumento)});
        if (c.recusa) {
            EXPECT_FALSE(chaves);
            // The keys as typed and the settings' database, which is not opened.
            EXPECT_EQ(prompt.texts(),
                      QStringList{QStringLiteral("Não foi possivel gerar o cheque.\nPagamento (conta, pagamento, "
                                                 "movimento bancário, movimento extra-orçamentário, restos a pagar): ")
                                  + QString::fromUtf8(c.argumento) + QStringLiteral("\nBanco de dados: ")
                                  + banco->path()});
            // A refused row has no keys, and the code below dereferences chaves.
            continue;
        }
        ASSERT_TRUE(chaves);
        platform::Database db(QStringLiteral("paldor"));
        const std::optional<ChequeCarregado> carregado = AbreCheque(db, *chaves);
        ASSERT_TRUE(carregado);
        EXPECT_TRUE(prompt.texts().isEmpty());
        EXPECT_EQ(carregado->cheque.Favorecido, QString::fromUtf8(c.favorecido));
        EXPECT_EQ(carregado->cheque.Ordenador, QString::fromUtf8(c.ordenador));
    }
}

// The refusal comes from the keys alone. With no settings to name a database, the message is
// expected to end after the keys, without the "Banco de dados" line.
TEST_F(CargaCheque, ARefusalNeedsNoSettingsNorDatabase)
{
    TempRoot root;   // no settings file at all
    ScriptedPrompt prompt;
    EXPECT_FALSE(ChavesDoArgumento({QStringLiteral("0,5031,88710,0,0")}));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Não foi possivel gerar o cheque.\nPagamento (conta, pagamento, "
                                                         "movimento bancário, movimento extra-orçamentário, restos a "
                                                         "pagar): 0,5031,88710,0,0")});
    // A long argument is quoted in part.
    ScriptedPrompt longo;
    // The argument is 30 times "0,", 60 characters; the box is expected to quote the first 40 and
    // then three dots. The later prompt, longo, receives this box although the first one is still
    // alive.
    EXPECT_FALSE(ChavesDoArgumento({QStringLiteral("0,").repeated(30)}));
    ASSERT_EQ(longo.texts().size(), 1);
    EXPECT_TRUE(longo.texts()[0].endsWith(QStringLiteral("restos a pagar): ") + QStringLiteral("0,").repeated(20)
                                          + QStringLiteral("...")))
        << longo.texts()[0].toStdString();
}

TEST_F(CargaCheque, KeysThatFindNothingEndWithTheSameMessage)
{
    TempRoot root;
    EscreveConfiguracao(root, *banco);
    // Here the keys are well formed but one of them matches no record. The message shows five
    // numbers, zeros included, because it is built from the keys and not from a typed text.
    const struct {
        ChavesCheque chaves;
        const char *texto;
    } casos[] = {
        {{12, 777, 88710, 0, 0}, "12,777,88710,0,0"},    // no payment
        {{12, 0, 88710, 778, 0}, "12,0,88710,778,0"},    // no extra-budget movement
        {{12, 0, 88710, 0, 779}, "12,0,88710,0,779"},    // no remains-to-pay payment
        {{13, 5031, 88710, 0, 0}, "13,5031,88710,0,0"},  // no account
        {{12, 5031, 88799, 0, 0}, "12,5031,88799,0,0"},  // no bank movement
    };
    for (const auto &c : casos) {
        ScriptedPrompt prompt;
        platform::Database db(QStringLiteral("paldor"));
        EXPECT_FALSE(AbreCheque(db, c.chaves));
        // The keys looked for and the database they were looked for in.
        EXPECT_EQ(prompt.texts(),
                  QStringList{QStringLiteral("Não foi possivel gerar o cheque.\nPagamento (conta, pagamento, movimento "
                                             "bancário, movimento extra-orçamentário, restos a pagar): ")
                              + QString::fromUtf8(c.texto) + QStringLiteral("\nBanco de dados: ") + banco->path()});
    }
}

// A failed connection must not be reported as a cheque that was not found: the box has the error
// icon and a text other than MensagemChequeNaoGerado.
TEST_F(CargaCheque, ADatabaseErrorShowsItsBox)
{
    TempRoot root;
    // The settings are readable, but they name a database file that this test never creates in the
    // temporary folder.
    root.write(QStringLiteral("quarvo/contabilidade/varneo.ini"),
               "[varneoCon]\r\nDatabase=" + root.path().toLocal8Bit() + "/NAOEXISTE.FDB\r\nUser_Name=SYSDBA\r\n");
    ScriptedPrompt prompt;
    platform::Database db(QStringLiteral("paldor"));
    EXPECT_FALSE(AbreCheque(db, {12, 5031, 88710, 0, 0}));
    ASSERT_EQ(prompt.entries().size(), 1u);
    EXPECT_EQ(prompt.entries()[0].icon, platform::PromptIcon::Error);
    EXPECT_NE(prompt.entries()[0].text, MensagemChequeNaoGerado);
}

// Calls CarregaCheque directly on the suite's connection, so no settings file is needed.
TEST_F(CargaCheque, FillsTheRecord)
{
    platform::Database &db = banco->db();
    const std::optional<ChequeCarregado> carregado = CarregaCheque(db, {12, 5031, 88710, 0, 0});
    // Closed before the first ASSERT, which would leave the test at once and hand an open
    // connection to the tests that follow.
    db.close();
    ASSERT_TRUE(carregado);
    EXPECT_EQ(carregado->NomeEntidade, QStringLiteral("PREFEITURA MUNICIPAL DE SÃO JOÃO"));
    const Tcheque &c = carregado->cheque;
    EXPECT_EQ(c.Banco, QStringLiteral("1"));
    EXPECT_EQ(c.Agencia, QStringLiteral("1234"));
    EXPECT_EQ(c.DigitoAgencia, QStringLiteral("5"));
    // The account stays text with its leading zeros; a number would lose them.
    EXPECT_EQ(c.Conta, QStringLiteral("0012345678"));
    EXPECT_EQ(c.DigitoConta, QStringLiteral("X"));
    EXPECT_EQ(c.NumeroCheque, QStringLiteral("123456"));
    EXPECT_EQ(c.DigitoCheque, QStringLiteral("7"));
    EXPECT_EQ(c.Valor, QStringLiteral("1500,00"));
    EXPECT_EQ(c.Favorecido, QStringLiteral("Fornecedor Ação Ltda"));
    EXPECT_EQ(c.Data, QDate(2024, 3, 5));
    EXPECT_EQ(c.NomeConta, QStringLiteral("C/C Movimento FPM"));
    // The treasurer's name arrives in upper case without accents, while the ordering officer's
    // below keeps its spelling.
    EXPECT_EQ(c.Tesoureiro, QStringLiteral("JOSE DA CONCEICAO"));
    EXPECT_EQ(c.Ordenador, QStringLiteral("Maria Antônia Ordenadora da Silva Pereira"));
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(c.Historico, (QStringList{QStringLiteral("Pagamento da nota fiscal 123"),
                                        QStringLiteral("referente a março"), QStringLiteral("de 2024")}));
}

TEST(LeChaves, SplitsFiveKeysAtCommas)
{
    const ChavesCheque c = LeChaves(QStringLiteral("12,5031,88710,407"));
    EXPECT_EQ(c.CONCOD, 12);
    EXPECT_EQ(c.PAGCOD, 5031);
    EXPECT_EQ(c.MBACOD, 88710);
    EXPECT_EQ(c.MOECOD, 407);
    EXPECT_EQ(c.RPGCOD, 0);
    // A part that is not a whole number becomes 0: "a", the empty part and "3.5". A sign is
    // accepted, and 99999999999 gives 0 because it does not fit in 32 bits.
    const ChavesCheque x = LeChaves(QStringLiteral("a,,3.5,-4,99999999999"));
    EXPECT_EQ(x.CONCOD, 0);
    EXPECT_EQ(x.PAGCOD, 0);
    EXPECT_EQ(x.MBACOD, 0);
    EXPECT_EQ(x.MOECOD, -4);
    EXPECT_EQ(x.RPGCOD, 0);
}

TEST(LinhasDoHistorico, SplitsAtEveryKindOfLineBreak)
{
    EXPECT_EQ(LinhasDoHistorico(QString()), QStringList());
    // "\r\n" counts as one break, and a break at the very end adds no empty line. Two breaks in a
    // row, as in the next case, do leave an empty line between them.
    EXPECT_EQ(LinhasDoHistorico(QStringLiteral("a\r\nb\rc\nd\r\n")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
    EXPECT_EQ(LinhasDoHistorico(QStringLiteral("a\n\nb")),
              (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
}

// Keys that find nothing on the program's own window: the box is the window's,
// centred on it, names the keys and the database, and the program ends with 1.
TEST_F(CargaCheque, TheProgramsBoxOfAChequeNotFoundIsCentredOnItsWindow)
{
    TempRoot root;
    EscreveConfiguracao(root, *banco);
    platform::setPromptService(nullptr);   // the real box
    cheque::TPrincipal principal({12, 777, 88710, 0, 0});
    // -1 stands for "not ended yet"; the wait below goes on until defineTermino's callback stores
    // a code of 0 or more.
    int codigo = -1;
    principal.defineTermino([&](int c) { codigo = c; });
    QString texto;
    QWidget *dono = nullptr;
    QPoint centroCaixa;
    // The modal box runs its own event loop, so a timer has to find and close it from inside that
    // loop. The timer is declared after the variables its lambda writes, and so is destroyed
    // before them.
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!caixa || !caixa->isVisible())
            return;
        // Stopped before the box is read and closed, so no later tick can overwrite the values;
        // they are read first because the box may not outlive close().
        vigia.stop();
        texto = caixa->text();
        dono = caixa->parentWidget();
        centroCaixa = caixa->frameGeometry().center();
        caixa->close();
    });
    vigia.start();
    principal.show();
    ASSERT_TRUE(testing_support::aguarda([&] { return codigo >= 0; }));
    EXPECT_EQ(codigo, 1);
    EXPECT_EQ(texto, QStringLiteral("Não foi possivel gerar o cheque.\nPagamento (conta, pagamento, movimento bancário, "
                                    "movimento extra-orçamentário, restos a pagar): 12,777,88710,0,0\nBanco de dados: ")
                         + banco->path());
    EXPECT_EQ(dono, &principal);
    // Manhattan length adds the horizontal and vertical distances: 2 and 2 pixels off still pass,
    // 3 and 2 do not.
    EXPECT_LE((centroCaixa - principal.frameGeometry().center()).manhattanLength(), 4);
    principal.SQLConnection1.close();
}
