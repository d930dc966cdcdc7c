/*
 * Checks the printing of a cheque's front and back on each kind of device, from the data in an
 * ImpressaoCheque to the bytes at the port or the items on a page. ImprimeFrente and ImprimeVerso
 * choose the path from the configuration and reach the devices through DispositivosCheque, a
 * bundle of references. The recording classes here note the calls, and the port and Bematech ones
 * also pass them on, so both the order of events and the real output can be compared with prepared
 * files. Errors surface through platform::runHandler as a box and a false result. The last test
 * joins settings, database, window and printing.
 */
#include "cheque/CargaCheque.h"
#include "cheque/Cheque.h"
#include "cheque/ImprimeCheque.h"
#include "cheque/ImpressorasCheque.h"
#include "cheque/uPaldor.h"

#include "AmbienteCheque.h"
#include "TestSupport.h"
#include "platform/AnsiText.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/IniFile.h"
#include "platform/Report.h"

#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

using namespace cheque;
using testing_support::FileSizeLimit;
using testing_support::fixturePath;
using testing_support::paginasPdf;
using testing_support::readAll;
using testing_support::ScriptedPrompt;
using testing_support::TempRoot;
using testing_support::textoPdf;

namespace {

// A port that records what happens to it, on top of the real writes.
class PortaGravada : public PortaCheque {
public:
    // The base class takes its waiting function from outside; this one notes the milliseconds and
    // returns at once, so the tests do not really wait. The lambda writes to eventos, which is
    // constructed after the base, so it must not be called during construction.
    PortaGravada() : PortaCheque([this](std::chrono::milliseconds t) { eventos << QStringLiteral("espera %1").arg(t.count()); }) {}
    void iniciaImpressao(const QString &porta) override
    {
        eventos << QStringLiteral("inicia");
        PortaCheque::iniciaImpressao(porta);
    }
    // The event is noted before the real call, so an opening that throws is counted as well.
    void abre(const QString &porta) override
    {
        eventos << QStringLiteral("abre");
        PortaCheque::abre(porta);
    }
    void escreve(const QByteArray &bytes) override
    {
        eventos << QStringLiteral("escreve");
        PortaCheque::escreve(bytes);
    }
    void fecha() override
    {
        eventos << QStringLiteral("fecha");
        PortaCheque::fecha();
    }
    QStringList eventos;
};

// Replaces the driver completely: the calls are noted and nothing reaches a device.
class NsCheqGravado : public NsCheq {
public:
    void ChangePort(int porta) override { chamadas << QStringLiteral("ChangePort(%1)").arg(porta); }
    void SendBank(const QByteArray &banco) override { chamadas << QStringLiteral("SendBank(%1)").arg(QString::fromLatin1(banco)); }
    QStringList chamadas;
};

// Notes each call and then lets the real class write to the port. pecas and modos grow together,
// so the same index in both belongs to one ImprimeTexto call.
class BemaGravado : public BemaDPNaPorta {
public:
    using BemaDPNaPorta::BemaDPNaPorta;
    void IniciaPorta(const QString &porta) override
    {
        chamadas << QStringLiteral("IniciaPorta(%1)").arg(porta);
        BemaDPNaPorta::IniciaPorta(porta);
    }
    void ImprimeTexto(const QByteArray &texto, int modo) override
    {
        pecas << texto;
        modos << modo;
        BemaDPNaPorta::ImprimeTexto(texto, modo);
    }
    void FechaPorta() override
    {
        chamadas << QStringLiteral("FechaPorta");
        BemaDPNaPorta::FechaPorta();
    }
    QStringList chamadas;
    QList<QByteArray> pecas;
    QList<int> modos;
};

// The default queue as prepared pages.
class PaginasGravadas : public ImpressoraPaginas {
public:
    // The report belongs to the caller and is only lent for this call, so the finished pages are
    // what is kept.
    void imprime(platform::report::Report &pagina) override { paginas.push_back(pagina.prepare()); }
    std::vector<platform::report::PreparedReport> paginas;
};

// The common cheque of these tests, with an amount whose words are long, a long city name and
// accents in the names. The tests override single fields; the prepared output files depend on the
// values here.
ImpressaoCheque fixtura(const QString &porta)
{
    ImpressaoCheque i;
    i.banco = QStringLiteral("1");
    i.valorMostrado = QStringLiteral("1.234.567,89");
    i.favorecido = QStringLiteral("Fornecedor Ação Ltda");
    i.cidade = QStringLiteral("Sao Joao do Acude do Norte");
    i.dataTexto = QStringLiteral("05/03/2024");
    i.nome1 = QStringLiteral("Maria Antônia Ordenadora da Silva");
    i.titulo1 = QStringLiteral("Ordenador");
    i.nome2 = QStringLiteral("José da Conceição");
    i.titulo2 = QStringLiteral("Tesoureiro");
    i.linhasVerso = {QStringLiteral("C/C Movimento FPM Chq: 123.456-7"), QStringLiteral("\r"),
                     CabecalhoHistorico, QStringLiteral("Pagamento da nota fiscal 123"),
                     QStringLiteral("referente a março"), QStringLiteral("de 2024")};
    i.configuracao.porta = porta;
    return i;
}

QString textoModelo(const QString &modelo)
{
    return modelo;
}

// The order of the members matters: porta must exist before bema, and paginas before componente,
// because each is passed to the other's constructor. d comes after all five, as it holds
// references to them.
class Impressao : public testing::Test {
protected:
    Impressao() : bema(porta), componente(paginas) {}
    void SetUp() override
    {
        arquivo = raiz.path() + QStringLiteral("/porta.prn");
        // Something left from an earlier print.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // These bytes must be gone from the output, which shows that a print replaces the file's
        // old content. The file is flushed and closed when f goes out of scope.
        f.write("antes");
    }
    ImpressaoCheque cheque(const QString &modelo)
    {
        ImpressaoCheque i = fixtura(arquivo);
        // defineItem sets the flags that choose the printing path, so the model is given by its
        // name in the list.
        i.configuracao.defineItem(ModelosImpressora().indexOf(textoModelo(modelo)));
        return i;
    }
    // False means that the print ended with an error; the text shown for it is then in avisos.
    bool frente(const ImpressaoCheque &i) { return platform::runHandler([&] { ImprimeFrente(i, d); }); }
    bool verso(const ImpressaoCheque &i) { return platform::runHandler([&] { ImprimeVerso(i, d); }); }

    TempRoot raiz;
    QString arquivo;
    PortaGravada porta;
    NsCheqGravado nscheq;
    BemaGravado bema;
    PaginasGravadas paginas;
    ComponenteCheque componente;
    DispositivosCheque d{porta, nscheq, bema, componente, paginas};
    ScriptedPrompt avisos;
};

}

TEST(TextoParaValor, KeepsTheDigitsTheRightmostCommaAndALeadingSign)
{
    // Only the rightmost comma is the decimal one, so "1,2,3" is 12.3. A minus counts at the start
    // and is dropped at the end, as in "5-". Points and other characters are skipped.
    const std::pair<const char *, const char *> casos[] = {
        {"R$ 1.234,56", "1234.5600"}, {"1,2,3", "12.3000"}, {"-5,00", "-5.0000"},
        {"5-", "5.0000"},             {",50", "0.5000"},    {"1.500,00", "1500.0000"},
    };
    for (const auto &[texto, valor] : casos)
        EXPECT_EQ(TextoParaValor(QString::fromUtf8(texto)).toDecimalString(), QString::fromLatin1(valor)) << texto;
    // Text without a single digit is an error and not zero.
    EXPECT_THROW(TextoParaValor(QString()), ConversionError);
    EXPECT_THROW(TextoParaValor(QStringLiteral("abc")), ConversionError);
}

TEST(ResolvePorta, MapsThePortNamesThroughTheSettings)
{
    TempRoot raiz;
    // The section overrides single names; the ones it leaves out, such as LPT1, keep their
    // built-in device.
    const QString ini = raiz.write(QStringLiteral("v.ini"), "[Portas de Impressora de Cheque]\r\nLPT2=/dev/usb/lp0\r\n");
    const platform::IniFile settings(ini);
    EXPECT_EQ(ResolvePorta(QStringLiteral("COM1"), settings).caminho, QStringLiteral("/dev/ttyS0"));
    // The serial devices count from zero, so COM5 is ttyS4. COM6 is past the mapped names and
    // comes back unchanged, as a plain path does.
    EXPECT_EQ(ResolvePorta(QStringLiteral("COM5"), settings).caminho, QStringLiteral("/dev/ttyS4"));
    EXPECT_EQ(ResolvePorta(QStringLiteral("COM1"), settings).linhaSerial, QStringLiteral("9600,8,N,1"));
    EXPECT_EQ(ResolvePorta(QStringLiteral("LPT1"), settings).caminho, QStringLiteral("/dev/lp0"));
    EXPECT_EQ(ResolvePorta(QStringLiteral("LPT2"), settings).caminho, QStringLiteral("/dev/usb/lp0"));
    EXPECT_EQ(ResolvePorta(QStringLiteral("COM6"), settings).caminho, QStringLiteral("COM6"));
    EXPECT_EQ(ResolvePorta(QStringLiteral("/tmp/x.prn"), settings).caminho, QStringLiteral("/tmp/x.prn"));
}

TEST_F(Impressao, ElginSendsTheDriverCallsThenItsLinesEachOnTheReopenedPort)
{
    ASSERT_TRUE(frente(cheque(QStringLiteral("Elgin"))));
    // The bank "1" of the fixture is sent as three digits.
    EXPECT_EQ(nscheq.chamadas, (QStringList{QStringLiteral("ChangePort(0)"), QStringLiteral("SendBank(001)")}));
    EXPECT_EQ(readAll(arquivo), readAll(fixturePath(QStringLiteral("cheque/portas/elgin.txt"))));
    QStringList esperados{QStringLiteral("inicia")};
    for (int n = 0; n < 7; ++n)
        esperados << QStringLiteral("abre") << QStringLiteral("escreve") << QStringLiteral("espera 100")
                  << QStringLiteral("fecha");
    // The first abre closes nothing; the writer's fecha is the one recorded per line.
    QStringList vistos = porta.eventos;
    vistos.removeAll(QStringLiteral("fecha"));
    esperados.removeAll(QStringLiteral("fecha"));
    // What remains is one "inicia" and then seven rounds of open, write and wait, so the pause
    // must come after the write of the same line.
    EXPECT_EQ(vistos, esperados);
}

TEST_F(Impressao, ElginToAFifoReadsEveryLine)
{
    const QString fifo = raiz.path() + QStringLiteral("/fila");
    // The FIFO has to exist before the thread opens it, and also before the print, which would
    // otherwise create an ordinary file or fail.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QByteArray esperado = readAll(fixturePath(QStringLiteral("cheque/portas/elgin.txt")));
    QByteArray lido;
    // The reader holds the queue open for reading and writing, so there is a
    // reader between the writer's closing of one line and its reopening for
    // the next (a write with none would end the process).
    std::thread leitor([&] {
        // Opening a FIFO for reading and writing does not block on Linux, whereas opening it just
        // for reading would wait for a writer.
        const int fd = ::open(fifo.toLocal8Bit().constData(), O_RDWR);
        if (fd < 0)
            return;
        char buffer[512];
        ssize_t n;
        // The reader itself holds a writing end, so read never reports the end of the data. The
        // loop therefore stops when the expected number of bytes has arrived or when nothing comes
        // for 10 seconds.
        pollfd espera{fd, POLLIN, 0};
        // A writer that stops short leaves the reader waiting only a while.
        while (lido.size() < esperado.size() && ::poll(&espera, 1, 10000) > 0
               && (n = ::read(fd, buffer, sizeof buffer)) > 0)
            lido.append(buffer, n);
        ::close(fd);
    });
    ImpressaoCheque i = fixtura(fifo);
    i.configuracao.defineItem(ModelosImpressora().indexOf(QStringLiteral("Elgin")));
    const bool ok = frente(i);
    // Joined before any check: lido may be read only once the thread is done with it, and a
    // std::thread destroyed without a join ends the process.
    leitor.join();
    EXPECT_TRUE(ok);
    EXPECT_EQ(lido, esperado);
    EXPECT_EQ(porta.eventos.count(QStringLiteral("abre")), 7);
}

TEST_F(Impressao, ShortWordsCloseTheSecondLineWithAsterisksAndCentsGetTheirZero)
{
    ImpressaoCheque i = cheque(QStringLiteral("Elgin"));
    // ",50" is how FormataValorCheque writes half a unit; on paper the amount gets its zero back.
    i.valorMostrado = QStringLiteral(",50");
    i.cidade = QStringLiteral("Crato");
    const QStringList l = LinhasElgin(i);
    EXPECT_EQ(l.at(0), QChar(27) + QStringLiteral("P20") + QString(60, u' ') + QStringLiteral("0,50\n\n"));
    // The words fit on the first line, so the second one is filled with asterisks and leaves no
    // room for writing more.
    EXPECT_EQ(l.at(2), QString(3, u' ') + u' ' + QString(63, u'*') + u'\n');
    // A short city name is filled up with blanks, so the day keeps its column.
    EXPECT_TRUE(l.at(4).startsWith(QString(36, u' ') + QStringLiteral("Crato           05 Março")));
}

TEST_F(Impressao, ChronosWritesItsEightLines)
{
    ASSERT_TRUE(frente(cheque(QStringLiteral("Chronos"))));
    // The same driver calls as for Elgin; the two models differ in the lines that follow.
    EXPECT_EQ(nscheq.chamadas, (QStringList{QStringLiteral("ChangePort(0)"), QStringLiteral("SendBank(001)")}));
    EXPECT_EQ(readAll(arquivo), readAll(fixturePath(QStringLiteral("cheque/portas/chronos.txt"))));
}

TEST_F(Impressao, BematechPrintsItsPiecesBetweenOpeningAndClosingThePort)
{
    ASSERT_TRUE(frente(cheque(QStringLiteral("Bematech Varneo"))));
    EXPECT_EQ(bema.chamadas, (QStringList{QStringLiteral("IniciaPorta(") + arquivo + u')', QStringLiteral("FechaPorta")}));
    // The list counts from zero, so the eight lone carriage returns checked below are the 12th to
    // the 19th of the 21 pieces.
    EXPECT_EQ(bema.pecas.size(), 21);
    EXPECT_EQ(bema.modos, QList<int>(21, 1));
    EXPECT_EQ(bema.pecas.mid(11, 8), QList<QByteArray>(8, QByteArrayLiteral("\r")));
    EXPECT_EQ(readAll(arquivo), readAll(fixturePath(QStringLiteral("cheque/portas/bematech.txt"))));
    // This model does not go through the bank driver at all.
    EXPECT_TRUE(nscheq.chamadas.isEmpty());
}

TEST_F(Impressao, LaserPlacesEachItemOnTheChequePage)
{
    ASSERT_TRUE(frente(cheque(QStringLiteral("Laser/Jato de Tinta"))));
    ASSERT_EQ(paginas.paginas.size(), 1u);
    const platform::report::PreparedReport &r = paginas.paginas.front();
    ASSERT_EQ(r.pages.size(), 1u);
    // The sizes are in millimetres: the page is as wide as A4 but just as high as the cheque.
    EXPECT_NEAR(r.pages[0].size.width(), 210, 0.01);
    EXPECT_NEAR(r.pages[0].size.height(), 80, 0.01);
    const QString extenso =
        QStringLiteral("Um Milhão, Duzentos e Trinta e Quatro Mil, Quinhentos e Sessenta e Sete ");
    struct Esperado {
        double esquerda, topo;
        QString texto;
    } esperados[] = {
        {143.4, 4.7, QStringLiteral("1.234.567,89")},
        {15, 11.9, QString(14, u' ') + extenso},
        {17.7, 24.9, QString(11, u' ') + QStringLiteral("Fornecedor Ação Ltda")},
        {88.5, 32.5, QStringLiteral("Sao Joao do Acude do Norte")},
        {123, 32.5, QStringLiteral("05")},
        {137, 32.5, QStringLiteral("Março")},
        {170.5, 32.5, QStringLiteral("2024")},
        {68, 51.5, QStringLiteral("Maria Antônia Ordenadora da Silva")},
        {122, 51.5, QStringLiteral("José da Conceição")},
        {68, 57.5, QStringLiteral("Ordenador")},
        {122, 57.5, QStringLiteral("Tesoureiro")},
    };
    for (const Esperado &e : esperados) {
        // Items are looked up by position, not by order. The table gives the tops without the 5 mm
        // added on the page, so the amount listed at 4.7 is expected at 9.7.
        const auto item = std::find_if(r.pages[0].items.begin(), r.pages[0].items.end(), [&](const auto &p) {
            return std::abs(p.rect.left() - e.esquerda) < 0.01 && std::abs(p.rect.top() - (e.topo + 5)) < 0.01
                   && p.kind == platform::report::Item::Text;
        });
        // Must stop the test when nothing is found, as item would then be the end iterator and is
        // dereferenced next.
        ASSERT_NE(item, r.pages[0].items.end()) << e.texto.toStdString();
        EXPECT_EQ(item->text, e.texto);
    }
    // The words of the amount are recognised by their first-line indent, which leaves room for the
    // text printed on the cheque form before them.
    const auto palavras = std::find_if(r.pages[0].items.begin(), r.pages[0].items.end(),
                                       [](const auto &p) { return p.firstLineIndent > 0; });
    ASSERT_NE(palavras, r.pages[0].items.end());
    EXPECT_DOUBLE_EQ(palavras->firstLineIndent, 23.3);
    EXPECT_DOUBLE_EQ(palavras->font.size, 10);

    const QString pdf = raiz.path() + QStringLiteral("/cheque.pdf");
    r.exportPdf(pdf);
    const QString texto = textoPdf(pdf);
    // Looks for single words and numbers, since text taken out of a PDF may be spaced or broken
    // differently.
    for (const char *t : {"1.234.567,89", "Fornecedor", "Ordenador", "Tesoureiro", "2024"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    const QList<QSizeF> folhas = paginasPdf(pdf);
    ASSERT_FALSE(folhas.isEmpty());
    // PDF sizes are in points, 72 to the inch: 210 mm is about 595.3 and 80 mm about 226.8.
    EXPECT_NEAR(folhas[0].width(), 210 / 25.4 * 72, 1);
    EXPECT_NEAR(folhas[0].height(), 80 / 25.4 * 72, 1);
}

TEST_F(Impressao, ThePathFollowsTheFirstFlagAndWithoutOneTheComponent)
{
    // Several flags: Elgin first, then Bematech Varneo, then Laser/Jato, then Chronos.
    ImpressaoCheque i = cheque(QStringLiteral("Chronos"));
    // Flags are added to the same cheque one by one, each stronger than those already set, so
    // every step must move the print to another path.
    i.configuracao.laserJato = true;
    ASSERT_TRUE(frente(i));
    EXPECT_EQ(paginas.paginas.size(), 1u);
    EXPECT_TRUE(nscheq.chamadas.isEmpty());
    i.configuracao.bematechVarneo = true;
    ASSERT_TRUE(frente(i));
    EXPECT_EQ(bema.pecas.size(), 21);
    i.configuracao.elgin = true;
    ASSERT_TRUE(frente(i));
    EXPECT_EQ(readAll(arquivo), readAll(fixturePath(QStringLiteral("cheque/portas/elgin.txt"))));

    // The component: no model, the ordinary printer, a device model.
    EXPECT_FALSE(frente(cheque(QStringLiteral("chqNenhuma"))));
    EXPECT_EQ(avisos.texts().back(), QStringLiteral("Modelo não definido"));
    paginas.paginas.clear();
    ASSERT_TRUE(frente(cheque(QStringLiteral("chqImpressoraComum"))));
    ASSERT_EQ(paginas.paginas.size(), 1u);
    EXPECT_TRUE(paginas.paginas.front().lines().join(u'\n').contains(QStringLiteral("1.234.567,89")));
    EXPECT_NEAR(paginas.paginas.front().pages[0].size.height(), 80, 0.01);
    // The file and the events are taken just before the unsupported model, to show that it is
    // turned down before the port is touched.
    const QByteArray antes = readAll(arquivo);
    porta.eventos.clear();
    EXPECT_FALSE(frente(cheque(QStringLiteral("chqSchalter"))));
    EXPECT_EQ(avisos.texts().back(), QStringLiteral("Modelo chqSchalter não suportado nesta instalação"));
    EXPECT_TRUE(porta.eventos.isEmpty());
    EXPECT_EQ(readAll(arquivo), antes);
}

TEST_F(Impressao, TheBackGoesByTheModel)
{
    ASSERT_TRUE(verso(cheque(QStringLiteral("Elgin"))));
    EXPECT_EQ(readAll(arquivo), readAll(fixturePath(QStringLiteral("cheque/portas/verso-elgin.txt"))));
    // The events add up over the whole test, so this count has to be taken before the other models
    // print.
    EXPECT_EQ(porta.eventos.count(QStringLiteral("espera 100")), 7);

    // chqBematech prints its front through the component and Bematech Varneo has a path of its
    // own, yet both share one layout for the back.
    ASSERT_TRUE(verso(cheque(QStringLiteral("chqBematech"))));
    EXPECT_EQ(readAll(arquivo), readAll(fixturePath(QStringLiteral("cheque/portas/verso-bematech.txt"))));
    ASSERT_TRUE(verso(cheque(QStringLiteral("Bematech Varneo"))));
    EXPECT_EQ(readAll(arquivo), readAll(fixturePath(QStringLiteral("cheque/portas/verso-bematech.txt"))));
    ASSERT_TRUE(verso(cheque(QStringLiteral("chqChronos"))));
    EXPECT_EQ(readAll(arquivo), readAll(fixturePath(QStringLiteral("cheque/portas/verso-chronos.txt"))));

    ASSERT_TRUE(verso(cheque(QStringLiteral("Laser/Jato de Tinta"))));
    ASSERT_EQ(paginas.paginas.size(), 1u);
    // value(0) gives an empty string for a page without lines, so the check fails instead of
    // crashing.
    EXPECT_EQ(paginas.paginas.front().lines().value(0), QStringLiteral("C/C Movimento FPM Chq: 123.456-7"));
    ASSERT_TRUE(verso(cheque(QStringLiteral("chqImpressoraComum"))));
    EXPECT_EQ(paginas.paginas.size(), 2u);
    EXPECT_FALSE(verso(cheque(QStringLiteral("chqPerto"))));
    EXPECT_EQ(avisos.texts().back(), QStringLiteral("Modelo chqPerto não suportado nesta instalação"));
}

TEST_F(Impressao, APortThatCannotBeOpenedSendsNothing)
{
    ImpressaoCheque i = cheque(QStringLiteral("Elgin"));
    // The folder "sem" does not exist, so the file cannot be created and the opening fails.
    i.configuracao.porta = raiz.path() + QStringLiteral("/sem/pasta.prn");
    EXPECT_FALSE(frente(i));
    ASSERT_EQ(avisos.entries().size(), 1u);
    EXPECT_EQ(avisos.entries().front().icon, platform::PromptIcon::Error);
    EXPECT_TRUE(avisos.texts().front().contains(QStringLiteral("sem/pasta.prn")));
    EXPECT_EQ(porta.eventos.count(QStringLiteral("escreve")), 0);
}

TEST_F(Impressao, AWriteFailingOnTheThirdLineStopsThePrint)
{
    const QByteArray todas = readAll(fixturePath(QStringLiteral("cheque/portas/elgin.txt")));
    // Room for the first two lines and part of the third.
    const qsizetype duas = todas.indexOf("\r\n", todas.indexOf("\r\n") + 2) + 2;
    bool ok = true;
    {
        // duas is the offset just after the second "\r\n"; for "ab\r\ncd\r\n" it would be 8. The
        // limit thus cuts the third line after 10 bytes. The inner block lifts it again before the
        // checks, which read files and write output of their own.
        FileSizeLimit limite(duas + 10);
        ok = frente(cheque(QStringLiteral("Elgin")));
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(readAll(arquivo).left(duas), todas.left(duas));
    EXPECT_LT(readAll(arquivo).size(), duas + 11);
    // Each line opens the port anew, so three openings mean that the fourth line was never tried.
    EXPECT_EQ(porta.eventos.count(QStringLiteral("abre")), 3);
    ASSERT_FALSE(avisos.entries().empty());
    EXPECT_EQ(avisos.entries().back().icon, platform::PromptIcon::Error);
}

TEST(JanelaImpressao, PrintsFrontAndBackWithTheSettingsAndTheNextModel)
{
    TempRoot root;
    testing_support::TempDatabase banco;
    testing_support::PreencheCheques(banco.db());
    const QString arquivo = root.path() + QStringLiteral("/lpt.prn");
    // The printer section is added to the database settings; the signatures come from here, while
    // the other data of the cheque come from the database.
    testing_support::EscreveConfiguracao(
        root, banco,
        "[Configura\xE7\xE3o de Impressora de Cheque]\r\nModelo=Elgin\r\nPorta=" + arquivo.toLocal8Bit()
            + "\r\nImpress\xE3o do verso=False\r\nAssinatura 1=Ana Lima\r\nTipo_Assinatura 1=Prefeita\r\n"
              "Assinatura 2=Rui Souza\r\nTipo_Assinatura 2=Tesoureiro\r\n");
    PortaGravada porta;
    NsCheqAusente nscheq;
    BemaDPNaPorta bema(porta);
    PaginasGravadas paginas;
    ComponenteCheque componente(paginas);
    DispositivosCheque d{porta, nscheq, bema, componente, paginas};
    // The registration is static and outlives this test, but the callbacks refer to its local
    // devices.
    TfrmPaldor::registraImpressao([&](const ImpressaoCheque &i) { ImprimeFrente(i, d); },
                                  [&](const ImpressaoCheque &i) { ImprimeVerso(i, d); });
    {
        // The inner block destroys the window before the callbacks are taken away and the devices
        // go.
        const std::optional<ChequeCarregado> c = CarregaCheque(banco.db(), {12, 5031, 88710, 0, 0});
        ASSERT_TRUE(c);
        TfrmPaldor janela(banco.db(), c->NomeEntidade);
        janela.PreencheCheque(c->cheque);
        // Takes the place of the settings dialog and returns new settings at once, as if the user
        // had chosen Chronos and saved.
        janela.setAbreConfiguracao([&arquivo](QWidget *) {
            ConfiguracaoCheque nova;
            nova.secaoEncontrada = true;
            nova.defineItem(ModelosImpressora().indexOf(QStringLiteral("Chronos")));
            nova.porta = arquivo;
            return std::optional<ConfiguracaoCheque>(nova);
        });
        ScriptedPrompt avisos;
        janela.show();
        // Must come before the first click, because it brings in the model, the port and the
        // signatures.
        janela.CarregaConfiguracao();
        janela.findChild<QPushButton *>(QStringLiteral("btnImprimirFrente"))->click();
        EXPECT_EQ(readAll(arquivo), readAll(fixturePath(QStringLiteral("cheque/portas/janela-elgin.txt"))))
            << avisos.texts().join(u'|').toStdString();
        janela.findChild<QPushButton *>(QStringLiteral("btnImprimirVerso"))->click();
        EXPECT_EQ(readAll(arquivo), readAll(fixturePath(QStringLiteral("cheque/portas/verso-elgin.txt"))));
        // From here on the window must use the settings just returned, although the ini file still
        // says Elgin.
        janela.btnConfigurarClick();
        janela.findChild<QPushButton *>(QStringLiteral("btnImprimirFrente"))->click();
        // Chronos puts 55 blanks after the "P20" sequence where Elgin puts 60, so the first line
        // is enough to show that the new model was used.
        EXPECT_TRUE(readAll(arquivo).startsWith("\x1b" "P20" + QByteArray(55, ' ') + "\n\n\r\n"));
        EXPECT_TRUE(avisos.texts().isEmpty()) << avisos.texts().join(u'|').toStdString();
    }
    // Empty functions replace the callbacks, which would otherwise keep references to objects that
    // end with this test.
    TfrmPaldor::registraImpressao({}, {});
}
