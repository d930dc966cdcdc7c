/*
 * Draws the cheque window, fills it from one cheque record and hands its contents to the
 * registered print functions. The constructor builds a front and a back page in a stacked widget,
 * PreencheCheque fills both, and each show then reads the printer settings and applies them over
 * the signature labels. A print button calls impressao(), which gathers the record, the prepared
 * front texts, some label texts and the current settings into one ImpressaoCheque. The print
 * functions are kept in statics shared by all windows, so they are registered once and not per
 * window.
 */
#include "cheque/uPaldor.h"

#include "cheque/uConfigImp.h"
#include "platform/Handler.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace cheque {

namespace {

constexpr int LarguraFrente = 702;
constexpr int LarguraVerso = 531;
constexpr int Altura = 380;
// Both lines of the amount in words have this width. The first runs from x 122 to 683, inside the
// 694-pixel cheque frame; the second runs from 10 to 571 and ends before the printed text at 580.
constexpr int LarguraExtenso = 561;

// A function-local static is created on first use, so registering works at any point, even before
// a window exists.
TfrmPaldor::Impressao &impressaoFrente()
{
    static TfrmPaldor::Impressao f;
    return f;
}

TfrmPaldor::Impressao &impressaoVerso()
{
    static TfrmPaldor::Impressao f;
    return f;
}

QFont arial(int pixels, bool negritoItalico = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(negritoItalico);
    f.setItalic(negritoItalico);
    return f;
}

QLabel *rotulo(QWidget *pai, const QString &texto, int x, int y, int largura, int altura = 16, int pixels = 11)
{
    auto *l = new QLabel(texto, pai);
    l->setGeometry(x, y, largura, altura);
    l->setFont(arial(pixels));
    return l;
}

// A label the window fills, named as the cheque's fields.
QLabel *campo(QWidget *pai, const char *nome, int x, int y, int largura, int altura = 18, int pixels = 13)
{
    QLabel *l = rotulo(pai, QString(), x, y, largura, altura, pixels);
    l->setObjectName(QLatin1String(nome));
    return l;
}

QPushButton *botao(QWidget *pai, const QString &texto, const char *nome)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    // In a dialog, Enter would otherwise press an auto-default button, and a stray key could start
    // a print.
    b->setAutoDefault(false);
    return b;
}

// A signature: its name over a line, its title below.
QLabel *assinatura(QWidget *pai, const char *nome, int x, int y)
{
    // The name is aligned to the bottom of its 18-pixel label so that it sits on the line. With y
    // at 250 the line is drawn at 268, and the title label that montaFrente adds at 272 falls just
    // below it.
    QLabel *l = campo(pai, nome, x, y, 220, 18, 12);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    auto *linha = new QFrame(pai);
    linha->setFrameShape(QFrame::HLine);
    linha->setGeometry(x, y + 18, 220, 2);
    return l;
}

} // namespace

// Replaces both functions for every window. An open window updates its buttons only when
// aplicaConfiguracao next runs, so register before creating the window.
void TfrmPaldor::registraImpressao(Impressao frente, Impressao verso)
{
    impressaoFrente() = std::move(frente);
    impressaoVerso() = std::move(verso);
}

// The window keeps a reference to the connection, which must outlive it; PreencheCheque uses it
// through MontaFrente.
TfrmPaldor::TfrmPaldor(platform::Database &conexao, const QString &nomeEntidade, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_nomeEntidade(nomeEntidade)
{
    setObjectName(QStringLiteral("frmPaldor"));
    setWindowTitle(QStringLiteral("Impressão de Cheque"));
    setModal(true);
    // The default way to open the settings; setAbreConfiguracao can replace it. The result is
    // copied out before the local dialog is destroyed.
    m_abreConfiguracao = [](QWidget *dono) -> std::optional<ConfiguracaoCheque> {
        TfrmConfigImp janela(dono);
        janela.exec();
        return janela.configuracaoGravada();
    };

    // Created before the pages, which take it as their parent. It is in no layout, so its size is
    // set by hand here and in ajustaLargura.
    m_paginas = new QStackedWidget(this);
    m_paginas->setGeometry(0, 0, LarguraFrente, Altura);
    montaFrente();
    montaVerso();
    m_paginas->addWidget(m_paginaFrente);
    m_paginas->addWidget(m_paginaVerso);
    resize(LarguraFrente, Altura);
    // An empty std::function throws when called, so a button without a registered function must
    // stay disabled.
    btnImprimirFrente->setEnabled(bool(impressaoFrente()));
    btnImprimirVerso->setEnabled(bool(impressaoVerso()));

    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &QDialog::reject);
}

// Places everything at fixed pixel positions inside the cheque frame, so moving or widening one
// label means checking its neighbours. The labels stay empty until PreencheCheque and
// aplicaConfiguracao fill them.
void TfrmPaldor::montaFrente()
{
    m_paginaFrente = new QWidget(m_paginas);
    m_paginaFrente->setObjectName(QStringLiteral("Frente"));
    auto *cheque = new QFrame(m_paginaFrente);
    cheque->setObjectName(QStringLiteral("cheque"));
    cheque->setGeometry(4, 4, LarguraFrente - 8, 316);
    cheque->setFrameShape(QFrame::Box);
    // Without this the child frame would not paint the palette colour set below.
    cheque->setAutoFillBackground(true);
    QPalette cor = cheque->palette();
    cor.setColor(QPalette::Window, QColor(0xF2, 0xF7, 0xEC));
    cheque->setPalette(cor);

    rotulo(cheque, QStringLiteral("Banco"), 10, 6, 60);
    lblBanco = campo(cheque, "lblBanco", 10, 22, 60);
    rotulo(cheque, QStringLiteral("Agência"), 80, 6, 80);
    lblAgencia = campo(cheque, "lblAgencia", 80, 22, 56);
    lblDivAgencia = campo(cheque, "lblDivAgencia", 138, 22, 20);
    rotulo(cheque, QStringLiteral("Número da Conta"), 170, 6, 130);
    lblNumeroConta = campo(cheque, "lblNumeroConta", 170, 22, 104);
    lblNumeroContaDV = campo(cheque, "lblNumeroContaDV", 276, 22, 24);
    rotulo(cheque, QStringLiteral("Número do Cheque"), 310, 6, 130);
    lblNumcheque = campo(cheque, "lblNumcheque", 310, 22, 96);
    lblChequeDv = campo(cheque, "lblChequeDv", 408, 22, 24);
    rotulo(cheque, QStringLiteral("R$"), 470, 22, 24, 22, 16);
    lblValor = campo(cheque, "lblValor", 496, 20, 186, 24, 17);
    lblValor->setFont(arial(17, true));
    lblValor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    rotulo(cheque, QStringLiteral("Pague por este"), 10, 60, 110);
    rotulo(cheque, QStringLiteral("Cheque a quantia de"), 10, 76, 110);
    // Keep the font and width of both lines equal: PreencheCheque measures with the first label
    // only and uses the result for both.
    lExtenso1 = campo(cheque, "lExtenso1", 122, 62, LarguraExtenso, 26, 19);
    lExtenso1->setFont(arial(19, true));
    lExtenso2 = campo(cheque, "lExtenso2", 10, 96, LarguraExtenso, 26, 19);
    lExtenso2->setFont(arial(19, true));
    rotulo(cheque, QStringLiteral("e centavos acima"), 580, 104, 100);

    rotulo(cheque, QStringLiteral("a"), 10, 140, 12);
    lblNome_credor = campo(cheque, "lblNome_credor", 24, 136, 520, 22, 15);
    rotulo(cheque, QStringLiteral("ou à sua ordem"), 580, 140, 100);

    lblCidade = campo(cheque, "lblCidade", 250, 182, 150, 20, 14);
    lblCidade->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblDia = campo(cheque, "lblDia", 408, 182, 24, 20, 14);
    rotulo(cheque, QStringLiteral("de"), 436, 184, 18);
    lblMes = campo(cheque, "lblMes", 458, 182, 104, 20, 14);
    lblMes->setAlignment(Qt::AlignCenter);
    rotulo(cheque, QStringLiteral("de"), 566, 184, 18);
    lblAno = campo(cheque, "lblAno", 588, 182, 48, 20, 14);

    imgLogo = campo(cheque, "imgLogo", 10, 220, 160, 70);
    // Scaling is left to PreencheCheque, because scaled contents would stretch the logo to the
    // label and lose its proportions.
    imgLogo->setScaledContents(false);
    imgLogo->setAlignment(Qt::AlignCenter);
    lblOrdenador = assinatura(cheque, "lblOrdenador", 210, 250);
    lblTipo1 = campo(cheque, "lblTipo1", 210, 272, 220, 16, 11);
    lblTipo1->setAlignment(Qt::AlignHCenter);
    lblTesoureiro = assinatura(cheque, "lblTesoureiro", 450, 250);
    lblTipo2 = campo(cheque, "lblTipo2", 450, 272, 220, 16, 11);
    lblTipo2->setAlignment(Qt::AlignHCenter);

    btnImprimirFrente = botao(m_paginaFrente, QStringLiteral("Imprimir Frente"), "btnImprimirFrente");
    btnImprimirFrente->setGeometry(160, 334, 120, 30);
    auto *verso = botao(m_paginaFrente, QStringLiteral("Verso do Cheque"), "btnVerso");
    verso->setGeometry(290, 334, 120, 30);
    auto *configurar = botao(m_paginaFrente, QStringLiteral("Configurar Impressora"), "btnConfigurar");
    configurar->setGeometry(420, 334, 150, 30);
    // impressao() is called at the click, so the print takes the settings and signatures in force
    // at that moment.
    connect(btnImprimirFrente, &QPushButton::clicked, this, [this] {
        platform::runHandler([this] { impressaoFrente()(impressao()); });
    });
    connect(verso, &QPushButton::clicked, this, &TfrmPaldor::mostraVerso);
    connect(configurar, &QPushButton::clicked, this, [this] { platform::runHandler([this] { btnConfigurarClick(); }); });
}

void TfrmPaldor::montaVerso()
{
    m_paginaVerso = new QWidget(m_paginas);
    m_paginaVerso->setObjectName(QStringLiteral("Verso"));
    auto *layout = new QVBoxLayout(m_paginaVerso);
    auto *titulo = new QLabel(QStringLiteral("Impressão de Verso"), m_paginaVerso);
    titulo->setFont(arial(16, true));
    layout->addWidget(titulo);
    layout->addWidget(new QLabel(QStringLiteral("Imprimir o verso do cheque com o Histórico de Pagamento"), m_paginaVerso));
    memVerso = new QPlainTextEdit(m_paginaVerso);
    memVerso->setObjectName(QStringLiteral("memVerso"));
    memVerso->setReadOnly(true);
    QFont courier(QStringLiteral("Courier New"));
    // Asks for a fixed-pitch substitute where Courier New is not installed, so that text columns
    // stay aligned.
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPixelSize(12);
    memVerso->setFont(courier);
    // A wrapped line would break the columns of the history; long lines scroll sideways instead.
    memVerso->setLineWrapMode(QPlainTextEdit::NoWrap);
    memVerso->setPlainText(CabecalhoHistorico);
    layout->addWidget(memVerso);
    auto *botoes = new QHBoxLayout;
    btnImprimirVerso = botao(m_paginaVerso, QStringLiteral("Imprimir Verso"), "btnImprimirVerso");
    auto *frente = botao(m_paginaVerso, QStringLiteral("Frente do Cheque"), "btnFrente");
    botoes->addStretch();
    botoes->addWidget(btnImprimirVerso);
    botoes->addWidget(frente);
    botoes->addStretch();
    layout->addLayout(botoes);
    connect(btnImprimirVerso, &QPushButton::clicked, this, [this] {
        platform::runHandler([this] { impressaoVerso()(impressao()); });
    });
    connect(frente, &QPushButton::clicked, this, &TfrmPaldor::mostraFrente);
}

// Call it before the window is shown: it writes the record's own signature names, and the settings
// step that follows the show decides the final ones. It also keeps the record and the front texts
// for later use by aplicaConfiguracao and impressao().
void TfrmPaldor::PreencheCheque(const Tcheque &cheque)
{
    m_cheque = cheque;
    m_frente = MontaFrente(m_conexao, m_nomeEntidade, cheque);
    const FrenteCheque &f = m_frente;
    lblBanco->setText(f.banco);
    lblAgencia->setText(f.agencia);
    lblDivAgencia->setText(f.digitoAgencia);
    lblNumeroConta->setText(f.conta);
    lblNumeroContaDV->setText(f.digitoConta);
    lblNumcheque->setText(f.numeroCheque);
    lblChequeDv->setText(f.digitoCheque);
    lblValor->setText(f.valor);
    lblNome_credor->setText(f.favorecido);
    lblCidade->setText(f.cidade);
    lblDia->setText(f.dia);
    lblMes->setText(f.mes);
    lblAno->setText(f.ano);
    lblOrdenador->setText(f.ordenador);
    lblTesoureiro->setText(f.tesoureiro);

    // The text is split by its measured width in pixels, not by a count of characters, so the
    // measure must use the font the labels draw with.
    const QFontMetrics medida(lExtenso1->font());
    const ExtensoEmDuasLinhas extenso =
        DivideExtenso(ExtensoDoCheque(cheque.Valor), lExtenso1->width(),
                      [&medida](const QString &texto) { return medida.horizontalAdvance(texto); });
    lExtenso1->setText(extenso.linha1);
    lExtenso2->setText(extenso.linha2);

    memVerso->setPlainText(LinhasVerso(cheque).join(u'\n'));

    QPixmap logotipo;
    // Fits the logo into 160 x 70 pixels with its proportions kept: an image of 320 x 70 becomes
    // 160 x 35. Missing or unreadable data clears the label, so no logo of an earlier record
    // remains.
    if (!f.logotipo.isEmpty() && logotipo.loadFromData(f.logotipo))
        imgLogo->setPixmap(logotipo.scaled(imgLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        imgLogo->clear();
}

void TfrmPaldor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // After the window is up, so that a message and the settings window open over it.
    QTimer::singleShot(0, this, [this] { platform::runHandler([this] { CarregaConfiguracao(); }); });
}

// Always ends by applying a configuration. If the settings window is left without saving, the one
// read from the file is applied as it is, and the question returns at the next show while the
// section is still missing.
void TfrmPaldor::CarregaConfiguracao()
{
    mostraFrente();
    ConfiguracaoCheque c = LeConfiguracaoCheque(platform::IniFile(platform::settingsFilePath()));
    if (!c.secaoEncontrada) {
        platform::prompt().message(windowTitle(),
                                   QStringLiteral("Não foi encontrada nenhuma configuração de impressora, "
                                                  "Configure-a antes de imprimir o cheque!"),
                                   platform::PromptIcon::Warning);
        if (const std::optional<ConfiguracaoCheque> gravada = m_abreConfiguracao(this))
            c = *gravada;
    }
    aplicaConfiguracao(c);
}

void TfrmPaldor::btnConfigurarClick()
{
    // Leaving the settings window without saving returns nothing, and the current configuration
    // stays in force.
    if (const std::optional<ConfiguracaoCheque> gravada = m_abreConfiguracao(this))
        aplicaConfiguracao(*gravada);
}

// The names are worked out from m_frente and not from the labels, so applying a second
// configuration starts again from the record and not from a name that the first one put there.
void TfrmPaldor::aplicaConfiguracao(const ConfiguracaoCheque &c)
{
    m_configuracao = c;
    lblOrdenador->setText(NomeAssinatura(c.assinatura1, m_frente.ordenador));
    lblTesoureiro->setText(NomeAssinatura(c.assinatura2, m_frente.tesoureiro));
    lblTipo1->setText(c.tipoAssinatura1);
    lblTipo2->setText(c.tipoAssinatura2);
    btnImprimirFrente->setEnabled(bool(impressaoFrente()));
    btnImprimirVerso->setEnabled(bool(impressaoVerso()));
}

// The bank and payee come straight from the record, the city and date from the prepared front, and
// the amount, signature names and titles from the labels, so these print as shown. The back lines
// are built again from the record, not read from memVerso.
ImpressaoCheque TfrmPaldor::impressao() const
{
    ImpressaoCheque i;
    i.banco = m_cheque.Banco;
    i.valorMostrado = lblValor->text();
    i.favorecido = m_cheque.Favorecido;
    i.cidade = m_frente.cidade;
    i.dataTexto = m_frente.dataTexto;
    i.nome1 = lblOrdenador->text();
    i.titulo1 = lblTipo1->text();
    i.nome2 = lblTesoureiro->text();
    i.titulo2 = lblTipo2->text();
    i.linhasVerso = LinhasVerso(m_cheque);
    i.configuracao = m_configuracao;
    return i;
}

// The back page is narrower than the front, so changing pages also resizes and recentres the
// window; the height stays the same.
void TfrmPaldor::mostraVerso()
{
    m_paginas->setCurrentWidget(m_paginaVerso);
    ajustaLargura(LarguraVerso);
}

void TfrmPaldor::mostraFrente()
{
    m_paginas->setCurrentWidget(m_paginaFrente);
    ajustaLargura(LarguraFrente);
}

// Centres the window by its outer frame, title bar included. On an available area 1920 pixels wide
// starting at 0, a frame of 702 goes to x 609 and one of 531 to x 694. With no screen at all, the
// window is resized but not moved.
void TfrmPaldor::ajustaLargura(int largura)
{
    resize(largura, Altura);
    m_paginas->setGeometry(0, 0, largura, Altura);
    if (const QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(tela->availableGeometry().center());
        move(r.topLeft());
    }
}

}
