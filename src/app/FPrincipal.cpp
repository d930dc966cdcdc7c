#include "FPrincipal.h"

#include "FErroSim.h"
#include "Inicializacao.h"
#include "MenuPrincipal.h"
#include "app/uConfiguraBanco.h"
#include "platform/Documents.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/TerminationSignal.h"
#include "platform/ProcessList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>

TPrincipal *Principal = nullptr;

TPrincipal::TPrincipal(const QStringList &args, QWidget *parent) : platform::MainWindow(parent)
{
    Principal = this;
    setObjectName(QStringLiteral("Principal"));
    setWindowTitle(QStringLiteral("  "));
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("MDIArea"));
    // A window taller or wider than the area (a small screen) is reached by scrolling the area.
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    criaBarraDeStatus();
    CriaMenuPrincipal(*this);
    inicializa(args);
}

TPrincipal::~TPrincipal()
{
    qApp->removeEventFilter(this);
    if (Principal == this)
        Principal = nullptr;
}

void TPrincipal::criaBarraDeStatus()
{
    for (int i = 0; i < 6; ++i) {
        auto *label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::StyledPanel);
        if (i == PainelDica) {
            // The hint panel takes the width the others leave; a text longer
            // than that is cut inside it, never drawn over its neighbours.
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            label->setMinimumWidth(0);
        }
        statusBar()->addWidget(label, i == PainelDica ? 1 : 0);
        m_paineis[i] = label;
        ajustaPainel(Painel(i));
    }
    setPainel(PainelSistema, QStringLiteral("VARNEO"));
    setPainel(PainelVersao, VersaoPrograma);
}

void TPrincipal::ajustaPainel(Painel painel)
{
    // The designed widths, widened to the panel's text.
    static const int larguras[6] = {50, 50, 150, 70, 500, 50};
    QLabel *label = m_paineis[painel];
    label->setToolTip(painel == PainelDica ? label->text() : QString());
    if (painel == PainelDica)
        return;
    const int texto = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->frameWidth() + 8;
    label->setMinimumWidth(std::max(larguras[painel], texto));
}

void TPrincipal::setPainel(Painel painel, const QString &texto)
{
    m_paineis[painel]->setText(texto);
    ajustaPainel(painel);
    if (painel == PainelDica)
        m_textoPainelDica = texto;
}

void TPrincipal::mostraDica(const QString &dica)
{
    // An empty hint (the mouse left a control, or a menu item without one)
    // gives the panel its own text back instead of clearing it.
    m_paineis[PainelDica]->setText(dica.isEmpty() ? m_textoPainelDica : dica);
}

QString TPrincipal::painel(Painel painel) const
{
    return m_paineis[painel]->text();
}

void TPrincipal::inicializa(const QStringList &args)
{
    // Settings beside the program; a missing file leaves every key empty and
    // is not created here.
    std::optional<platform::IniFile> ini;
    try {
        ini.emplace(platform::settingsFilePath());
    } catch (const FileError &e) {
        platform::showErrorBox(e.message());
    }
    const platform::IniFile vazio{QString()};
    const platform::IniFile &config = ini ? *ini : vazio;

    aplicaConfiguracao(config);

    qApp->installEventFilter(this);   // hints of every control reach panel 4

    if (ini && ini->exists() && RegistraVersao(*ini, painel(PainelVersao))) {
        try {
            ini->save();
        } catch (const FileError &e) {
            platform::showErrorBox(e.message());
        }
    }

    CodigoGoverno = QStringLiteral("1");

    const QString primeiro = args.value(0);
    if (!args.isEmpty()) {
        if (const auto comando = ComandoDoArgumento(primeiro)) {
            if (comando->governo)
                CodigoGoverno = *comando->governo;
            // Opened after the login, on the database the user chose there.
            m_comandoDoArgumento = comando->comando;
            return;
        }
    }
    if (primeiro == ArgumentoConfiguracao) {
        m_configuracao = true;
        return;
    }
    if (primeiro == ArgumentoSemModulo)
        return;
    if (!ProcessoEmExecucao(FerramentaDesenvolvimento(config)))
        m_terminar = true;
}

void TPrincipal::aplicaConfiguracao(const platform::IniFile &config)
{
    SQLConnection1.configure(platform::ConnectionSettings::fromIni(config));
    CaminhoBanco = config.value(QStringLiteral("EntidadeAtual"), QStringLiteral("Caminho"),
                                QStringLiteral("c:\\quarvo\\contabilidade\\dados"));
}

void TPrincipal::mostraBancoEmUso()
{
    const QString arquivo = QFileInfo(QString(CaminhoBanco).replace(u'\\', u'/')).fileName();
    if (!NomeEntidade.trimmed().isEmpty()) {
        setWindowTitle(PrefixoTituloPrincipal + NomeEntidade.trimmed() + (arquivo.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(arquivo)));
        setPainel(PainelDica, QStringLiteral("Conectado em:") + CaminhoBanco + QStringLiteral(" - ") + NomeEntidade.trimmed());
    } else {
        setPainel(PainelDica, QStringLiteral("Conectado em:") + CaminhoBanco);
    }
}

void TPrincipal::abreModuloDoArgumento()
{
    const QString comando = std::exchange(m_comandoDoArgumento, QString());
    // The login's "Sair" or the session's end leave nothing to open.
    if (comando.isEmpty() || EncerramentoSolicitado() || platform::terminationRequested())
        return;
    if (UserControl1.isLoggedIn() && !UserControl1.hasMenuRight(comando)) {
        platform::prompt().message(QStringLiteral("Atenção"),
                                   QStringLiteral("O usuário %1 não tem permissão de acesso a \"%2\".")
                                       .arg(UserControl1.currentLogin(), UserControl1.menuItemCaption(comando)),
                                   platform::PromptIcon::Warning);
        return;
    }
    executaComando(comando);
    if (const MenuPrincipal *menu = MenuPrincipal::de(*this))
        m_janelaDoArgumento = menu->ultimaMostrada();
}

QWidget *TPrincipal::openWindow(const QString &windowClass) const
{
    const MenuPrincipal *menu = MenuPrincipal::de(*this);
    return menu ? menu->janela(windowClass) : nullptr;
}

void TPrincipal::printFindings(int tag, const QString &module)
{
    TErroSim::imprimeDireto(tag, module);
}

bool TPrincipal::cgc(const QString &cnpj)
{
    return ::cgc(cnpj);
}

std::map<QString, TPrincipal::Comando> &TPrincipal::comandos()
{
    static std::map<QString, Comando> tabela;
    return tabela;
}

TPrincipal::DialogoEntrada &TPrincipal::dialogoEntrada()
{
    static DialogoEntrada dialogo;
    return dialogo;
}

void TPrincipal::registraComando(const QString &nome, Comando comando)
{
    comandos()[nome] = std::move(comando);
}

void TPrincipal::registraDialogoEntrada(DialogoEntrada dialogo)
{
    dialogoEntrada() = std::move(dialogo);
}

bool TPrincipal::temComando(const QString &nome)
{
    const auto it = comandos().find(nome);
    return it != comandos().end() && it->second;
}

bool TPrincipal::executaComando(const QString &nome)
{
    const auto it = comandos().find(nome);
    if (it == comandos().end() || !it->second)
        return false;
    return platform::runHandler(it->second);
}

void TPrincipal::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_mostrou)
        return;
    m_mostrou = true;
    if (const DialogoEntrada &dialogo = dialogoEntrada())
        platform::runHandler([&] { dialogo(*this); });
    mostraBancoEmUso();
    abreModuloDoArgumento();
    ativaJanelaDoArgumento();
}

void TPrincipal::ativaJanelaDoArgumento()
{
    // The window was shown before the maximised main window and the login:
    // it is brought to the front now, and once more when the window system
    // has handed the focus back from the closed login.
    const auto ativa = [this] {
        QWidget *janela = m_janelaDoArgumento;
        if (!janela || !janela->isVisible())
            return;
        if (auto *moldura = qobject_cast<QMdiSubWindow *>(janela->parentWidget())) {
            m_mdi->setActiveSubWindow(moldura);
            activateWindow();
            return;
        }
        janela->raise();
        janela->activateWindow();
    };
    ativa();
    QTimer::singleShot(0, this, [this, ativa] {
        // A window of its own shown before the main window was mapped as an
        // unowned one, which the window manager lets fall behind the main
        // window at its first click: mapped again, now that its owner is, it
        // is kept above it.
        QWidget *janela = m_janelaDoArgumento;
        if (janela && janela->isWindow() && janela->isVisible() && janela->parentWidget() == this) {
            janela->hide();
            janela->show();
        }
        ativa();
    });
}

void TPrincipal::closeEvent(QCloseEvent *event)
{
    event->accept();
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void TPrincipal::keyPressEvent(QKeyEvent *event)
{
    // Esc on the frame itself ends the program; keys of child windows are theirs.
    if (event->key() == Qt::Key_Escape) {
        QWidget *focus = QApplication::focusWidget();
        const bool emFilha = focus && m_mdi->isAncestorOf(focus) && m_mdi->activeSubWindow();
        if (!emFilha) {
            close();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

bool TPrincipal::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        mostraDica(static_cast<QStatusTipEvent *>(event)->tip());
        return true;   // the panel replaces the status bar's own message line
    }
    return QMainWindow::eventFilter(watched, event);
}
