/*
 * Builds a two-page window, a front page and a settings page, over one XML settings file. The
 * constructor creates the widgets, connects them and calls CarregaConfiguracao, which fills both
 * the boxes and m_configuracao, the settings handed to VerificaAtualizacao. The OK button writes
 * the boxes to the file and loads it again, so the next check runs with what was saved, while
 * Cancel only turns the page. The check answers through callbacks. A downloaded text file is
 * remembered in ArquivoTextoBaixado until closeEvent removes it.
 */
#include "app/frmAtualizacao.h"

#include "app/Inicializacao.h"
#include "app/Janelas.h"
#include "app/uINIXML.h"
#include "platform/Handler.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/SegredoLocal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Section and element that hold the settings as attributes. Loading and saving share this pair, so
// changing either one makes the values already stored unreachable.
const QString Secao = QStringLiteral("Parâmetros");
const QString Elemento = QStringLiteral("UPDATER");

void erro(const QString &texto)
{
    platform::prompt().message(QStringLiteral("Erro"), texto, platform::PromptIcon::Error);
}

// A flat button drawn as a link: blue under the mouse, black again after.
class Link : public QPushButton {
public:
    Link(const QString &texto, QWidget *pai) : QPushButton(texto, pai)
    {
        setFlat(true);
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("QPushButton { color: black; text-align: left; border: none; }"
                                     "QPushButton:hover { color: blue; text-decoration: underline; }"));
    }
};

// Reads a port and falls back to 8080 when the text is empty, not a number, zero or above 65535. "
// 3128 " gives 3128, and "70000" gives 8080. The range test comes before the cast to quint16,
// which would otherwise wrap 70000 to 4464.
quint16 portaOuPadrao(const QString &texto)
{
    bool ok = false;
    const uint porta = texto.trimmed().toUInt(&ok);
    return ok && porta > 0 && porta <= 65535 ? quint16(porta) : quint16(8080);
}

}

// VerificaAtualizacaoClick also takes the folder of this path and passes it to the check.
QString ArquivoConfigXml()
{
    return platform::mapFixedPath(QStringLiteral("c:\\quarvo\\contabilidade\\config.xml"));
}

// The order matters: widgets first, then the connections, then the stored state, because
// CarregaConfiguracao writes straight into the boxes and radio buttons and needs them to exist.
TfrmUpdater::TfrmUpdater(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmUpdater"));
    setWindowTitle(QStringLiteral("Verificar atualizações"));
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);

    auto *cabecalho = new QVBoxLayout;
    auto *titulo = new QLabel(QStringLiteral("Atualização de sistema"), this);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    cabecalho->addWidget(titulo);
    cabecalho->addWidget(new QLabel(QStringLiteral("Assistente para atualização de sistema"), this));
    cabecalho->addWidget(new QLabel(QStringLiteral("Atualização de aplicativo"), this));

    paginas = new QStackedWidget(this);

    paginaPrincipal = new QWidget(paginas);
    auto *principal = new QVBoxLayout(paginaPrincipal);
    principal->addWidget(new QLabel(QStringLiteral("O que você deseja fazer?"), paginaPrincipal));
    lnkVerificar = new Link(QStringLiteral("Verificar atualização"), paginaPrincipal);
    principal->addWidget(lnkVerificar);
    principal->addWidget(new QLabel(QStringLiteral("(Requer uma conexão com a internet.)"), paginaPrincipal));
    principal->addWidget(new QLabel(QStringLiteral("Atualizar o software para a sua última versão."), paginaPrincipal));
    lnkParametros = new Link(QStringLiteral("Configurar parâmetros"), paginaPrincipal);
    principal->addWidget(lnkParametros);
    principal->addWidget(new QLabel(QStringLiteral("Configurar a conexão com a internet e outros parâmetros\ndo sistema."),
                                    paginaPrincipal));
    auto *versao = new QHBoxLayout;
    versao->addWidget(new QLabel(QStringLiteral("Você está utilizando a versão:"), paginaPrincipal));
    lblVersao = new QLabel(paginaPrincipal);
    lblVersao->setObjectName(QStringLiteral("lblVersao"));
    versao->addWidget(lblVersao);
    versao->addStretch();
    principal->addLayout(versao);
    principal->addStretch();

    paginaParametros = new QWidget(paginas);
    auto *parametros = new QVBoxLayout(paginaParametros);
    rbPadrao = new QRadioButton(QStringLiteral("Use a configuração padrão do Windows (Painel de Controle) "), paginaParametros);
    rbDireta = new QRadioButton(QStringLiteral("Conexão direta (Não utiliza proxy)"), paginaParametros);
    rbProxy = new QRadioButton(QStringLiteral("Usar esta configuração de proxy"), paginaParametros);
    // The button ids are the very numbers written to CONNECTION_TYPE and compared when loading, so
    // they must not be renumbered: 0 system, 1 direct, 2 proxy.
    m_tipos = new QButtonGroup(this);
    m_tipos->addButton(rbPadrao, 0);
    m_tipos->addButton(rbDireta, 1);
    m_tipos->addButton(rbProxy, 2);
    for (QRadioButton *r : {rbPadrao, rbDireta, rbProxy})
        parametros->addWidget(r);
    auto *grupo = new QGroupBox(paginaParametros);
    auto *campos = new QFormLayout(grupo);
    edtServidor = new QLineEdit(grupo);
    edtPorta = new QLineEdit(grupo);
    // Up to five digits can be typed, which still lets 99999 through. portaOuPadrao turns such a
    // value into 8080 when the file is loaded.
    edtPorta->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), edtPorta));
    memBypass = new QPlainTextEdit(grupo);
    auto *lblServidor = new QLabel(QStringLiteral("Servidor Proxy:"), grupo);
    auto *lblPorta = new QLabel(QStringLiteral("Porta:"), grupo);
    auto *lblBypass = new QLabel(QStringLiteral("Não utilizar proxy para os endereços que iniciem com:"), grupo);
    auto *lblDica = new QLabel(QStringLiteral("Use ponto-e-vírgula ( ; ) pra separar as entradas."), grupo);
    chkAutenticacao = new QCheckBox(QStringLiteral("Este proxy requer autenticação"), grupo);
    auto *lblUsuario = new QLabel(QStringLiteral("Usuário:"), grupo);
    auto *lblSenha = new QLabel(QStringLiteral("Senha:"), grupo);
    edtUsuario = new QLineEdit(grupo);
    edtSenha = new QLineEdit(grupo);
    edtSenha->setEchoMode(QLineEdit::Password);
    campos->addRow(lblServidor, edtServidor);
    campos->addRow(lblPorta, edtPorta);
    campos->addRow(lblBypass);
    campos->addRow(memBypass);
    campos->addRow(lblDica);
    campos->addRow(chkAutenticacao);
    campos->addRow(lblUsuario, edtUsuario);
    campos->addRow(lblSenha, edtSenha);
    parametros->addWidget(grupo);
    edtDownload = new QLineEdit(paginaParametros);
    // A hidden box that carries DOWNLOAD_SITE from loading to saving, so OK writes the address
    // back unchanged. Tag 1 tells habilitaProxy to leave its colour alone.
    edtDownload->setProperty("Tag", 1);
    edtDownload->setVisible(false);
    edtDownload->setEnabled(false);
    parametros->addWidget(edtDownload);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    btnOK = new QPushButton(QStringLiteral("&OK"), paginaParametros);
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), paginaParametros);
    botoes->addWidget(btnOK);
    botoes->addWidget(btnCancelar);
    parametros->addLayout(botoes);
    // Everything that is enabled or greyed together with the proxy option, labels included. A new
    // proxy control has to be added here as well.
    m_controlesProxy = {edtServidor, edtPorta, memBypass, lblServidor, lblPorta, lblBypass, lblDica,
                        chkAutenticacao, lblUsuario, lblSenha, edtUsuario, edtSenha};

    paginas->addWidget(paginaPrincipal);
    paginas->addWidget(paginaParametros);

    auto *rodape = new QHBoxLayout;
    auto *marca = new QLabel(QStringLiteral("Quarvo"), this);
    marca->setEnabled(false);
    rodape->addWidget(marca);
    rodape->addStretch();
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    rodape->addWidget(btnFechar);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(cabecalho);
    layout->addWidget(paginas);
    layout->addLayout(rodape);

    connect(lnkParametros, &QPushButton::clicked, this, &TfrmUpdater::mostraParametros);
    // No runHandler here, unlike OK: VerificaAtualizacaoClick catches the exceptions of the check
    // and shows them itself.
    connect(lnkVerificar, &QPushButton::clicked, this, [this] { VerificaAtualizacaoClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { platform::runHandler([this] { btnOKClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmUpdater::btnCancelarClick);
    connect(btnFechar, &QPushButton::clicked, this, &QWidget::close);
    // The clicked signal comes from the user's click and not from setChecked, so code that selects
    // an option, as CarregaConfiguracao does for the proxy, must call habilitaProxy itself.
    connect(rbPadrao, &QRadioButton::clicked, this, [this] { habilitaProxy(false); });
    connect(rbDireta, &QRadioButton::clicked, this, [this] { habilitaProxy(false); });
    connect(rbProxy, &QRadioButton::clicked, this, [this] { habilitaProxy(true); });

    // The proxy group starts disabled. This has to come before the load, which enables the group
    // again only for connection type 2.
    habilitaProxy(false);
    CarregaConfiguracao(true);
    paginas->setCurrentWidget(paginaPrincipal);
    lblVersao->setText(VersaoPrograma);
}

TfrmUpdater::~TfrmUpdater() = default;

// Enables or disables the proxy controls, then repaints the background of the text boxes to match:
// white when in use, the button colour when not.
void TfrmUpdater::habilitaProxy(bool habilita)
{
    for (QWidget *w : std::as_const(m_controlesProxy))
        w->setEnabled(habilita);
    const QColor fundo = habilita ? QColor(Qt::white) : palette().color(QPalette::Button);
    // The search covers all descendants of the window, so a text box added anywhere later is
    // recoloured too unless it carries Tag 1.
    const QList<QWidget *> caixas = findChildren<QWidget *>();
    for (QWidget *w : caixas) {
        if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QPlainTextEdit *>(w))
            continue;
        // A widget without the property yields an invalid QVariant, which converts to 0, so only
        // boxes marked on purpose are skipped.
        if (w->property("Tag").toInt() == 1)
            continue;
        QPalette p = w->palette();
        p.setColor(QPalette::Base, fundo);
        w->setPalette(p);
    }
}

// An exclusive QButtonGroup does not let its checked button be unchecked, so exclusivity is lifted
// while the three states are set and restored afterwards. With tipo -1 all three end up unchecked.
void TfrmUpdater::selecionaTipo(int tipo)
{
    // Each option not matching is unselected: a missing value selects none.
    m_tipos->setExclusive(false);
    rbPadrao->setChecked(tipo == 0);
    rbDireta->setChecked(tipo == 1);
    rbProxy->setChecked(tipo == 2);
    m_tipos->setExclusive(true);
}

// Gives 0, 1 or 2, or -1 when no option is checked, which happens after loading a file without a
// known CONNECTION_TYPE.
int TfrmUpdater::tipoSelecionado() const
{
    return m_tipos->checkedId();
}

// On creation the proxy boxes are filled whatever the connection type, so stored proxy data can be
// seen even while another type is active. On later loads they are refreshed only for type 2.
void TfrmUpdater::CarregaConfiguracao(bool naCriacao)
{
    TINIXML ini(ArquivoConfigXml());
    ini.BackupOnSave = false;
    ini.SelectSection(Secao);
    const auto le = [&ini](const char *atributo) { return ini.ReadString(Elemento, QString::fromLatin1(atributo), QString()); };
    // Starts from fresh defaults so that nothing of the previous type survives. After a change
    // from proxy to direct, for instance, the old server and password are gone from the settings
    // of the check.
    m_configuracao = ConfiguracaoAtualizacao();
    m_configuracao.site = le("DOWNLOAD_SITE");
    m_configuracao.sha256 = le("SHA256");
    edtDownload->setText(m_configuracao.site);
    const QString servidor = le("PROXY_SERVER");
    const QString porta = le("PROXY_PORT");
    const QString bypass = le("BYPASS");
    const QString usuario = le("PROXY_USER");
    // The file holds the password in protected form. The opened text goes to the password box and,
    // for type 2, to the proxy settings.
    const QString senha = platform::abreSegredo(le("PROXY_PASS"));
    if (naCriacao) {
        edtServidor->setText(servidor);
        // A blank port stays blank in the box, although the proxy settings below use 8080 for it.
        // Any other text is shown as the port that will really be used.
        edtPorta->setText(porta.trimmed().isEmpty() ? QString() : QString::number(portaOuPadrao(porta)));
        memBypass->setPlainText(bypass);
        edtUsuario->setText(usuario);
        edtSenha->setText(senha);
        // The check box is derived from the stored user and password. The AUTH attribute is not
        // consulted here.
        chkAutenticacao->setChecked(!usuario.isEmpty() || !senha.isEmpty());
    }
    const QString tipo = le("CONNECTION_TYPE");
    platform::ProxyWeb &proxy = m_configuracao.proxy;
    // The type is compared as text, so a missing or unknown value reaches the last branch, which
    // checks no option and leaves the proxy settings at their defaults.
    if (tipo == u"0") {
        m_configuracao.tipoConexao = 0;
        proxy.tipo = platform::ProxyWeb::Tipo::Sistema;
        selecionaTipo(0);
    } else if (tipo == u"1") {
        m_configuracao.tipoConexao = 1;
        proxy.tipo = platform::ProxyWeb::Tipo::Direta;
        proxy.porta = 8080;
        selecionaTipo(1);
    } else if (tipo == u"2") {
        m_configuracao.tipoConexao = 2;
        selecionaTipo(2);
        // Needed because selecting the option from code does not fire the click handler that would
        // enable the group.
        habilitaProxy(true);
        edtServidor->setText(servidor);
        edtPorta->setText(porta.trimmed().isEmpty() ? QString() : QString::number(portaOuPadrao(porta)));
        memBypass->setPlainText(bypass);
        edtUsuario->setText(usuario);
        edtSenha->setText(senha);
        proxy.tipo = platform::ProxyWeb::Tipo::Servidor;
        proxy.servidor = servidor;
        proxy.porta = portaOuPadrao(porta);
        // Entries are split at semicolons and empty ones dropped, so "10.;;192.168." yields two
        // entries. Spaces around an entry are kept.
        proxy.ignorados = bypass.split(u';', Qt::SkipEmptyParts);
        proxy.usuario = usuario;
        proxy.senha = senha;
    } else {
        selecionaTipo(-1);
    }
    ini.ForceSave();
}

void TfrmUpdater::mostraParametros()
{
    paginas->setCurrentWidget(paginaParametros);
}

// Only turns the page: the file and m_configuracao stay as they were.
void TfrmUpdater::btnCancelarClick()
{
    paginas->setCurrentWidget(paginaPrincipal);
}

// Saves the settings page to the file, then reloads from it so that m_configuracao matches what
// was stored, and returns to the front page.
void TfrmUpdater::btnOKClick()
{
    const int tipo = tipoSelecionado();
    // Tested before the file is opened, so a refused OK writes nothing and leaves the user on the
    // settings page.
    if (tipo == 2 && edtServidor->text().trimmed().isEmpty() && edtPorta->text().trimmed().isEmpty()) {
        erro(QStringLiteral("Erro! Existem campos não preenchidos."));
        return;
    }
    {
        // The inner block ends the life of this object before CarregaConfiguracao opens the same
        // file with one of its own.
        TINIXML ini(ArquivoConfigXml());
        ini.BackupOnSave = false;
        ini.SelectSection(Secao);
        ini.WriteString(Elemento, QStringLiteral("DOWNLOAD_SITE"), edtDownload->text());
        // With no option checked tipo is -1, and the stored CONNECTION_TYPE is left as it is.
        if (tipo >= 0)
            ini.WriteString(Elemento, QStringLiteral("CONNECTION_TYPE"), QString::number(tipo));
        // The proxy attributes are touched only for type 2. Saving as system or direct keeps the
        // stored server and user, and the boxes show them again when the window is next created.
        if (tipo == 2) {
            ini.WriteString(Elemento, QStringLiteral("PROXY_SERVER"), edtServidor->text());
            ini.WriteString(Elemento, QStringLiteral("PROXY_PORT"), edtPorta->text());
            ini.WriteString(Elemento, QStringLiteral("BYPASS"), memBypass->toPlainText());
            if (chkAutenticacao->isChecked()) {
                ini.WriteString(Elemento, QStringLiteral("AUTH"), QStringLiteral("1"));
                ini.WriteString(Elemento, QStringLiteral("PROXY_USER"), edtUsuario->text());
                // A stored password that is already this one, protected, stays as it is.
                const QString guardada = ini.ReadString(Elemento, QStringLiteral("PROXY_PASS"), QString());
                // The password is written again when the stored one differs or is not yet
                // protected, so a plain-text password left in the file is replaced by its
                // protected form on the next OK with authentication checked.
                if (!(platform::segredoProtegido(guardada) && platform::abreSegredo(guardada) == edtSenha->text()))
                    ini.WriteString(Elemento, QStringLiteral("PROXY_PASS"), platform::protegeSegredo(edtSenha->text()));
            } else {
                ini.WriteString(Elemento, QStringLiteral("AUTH"), QStringLiteral("0"));
                // User and password are removed together, so the next creation of the window finds
                // both empty and leaves the authentication box unchecked.
                ini.RemoveValue(Elemento, QStringLiteral("PROXY_USER"));
                ini.RemoveValue(Elemento, QStringLiteral("PROXY_PASS"));
            }
        }
        ini.UpdateFile();
    }
    CarregaConfiguracao();
    paginas->setCurrentWidget(paginaPrincipal);
}

// Runs the check with the settings last loaded from the file, not with unsaved edits in the boxes.
// Each outcome arrives through one of the callbacks set here, and an exception ends in the same
// error box.
void TfrmUpdater::VerificaAtualizacaoClick()
{
    EventosAtualizacao eventos;
    eventos.semAtualizacao = [] {
        platform::prompt().message(QStringLiteral("Informação"),
                                   QStringLiteral("Você já está utilizando a versão mais atual do sistema."),
                                   platform::PromptIcon::Information);
    };
    eventos.conexaoPerdida = [] { erro(QStringLiteral("A conexão com o servidor foi perdida! Por favor tente novamente.")); };
    eventos.abortada = [] { erro(QStringLiteral("O procedimento de atualização foi abortado.")); };
    eventos.hostInalcancavel = [](const QString &endereco, const QString &host) {
        erro(QStringLiteral("Não foi possível alcançar o host de destino ") + host
             + QStringLiteral("\nNão foi possível abrir a URL: ") + endereco);
    };
    eventos.arquivoBaixado = [this](const QString &temporario) { ArquivoBaixado(temporario); };
    try {
        VerificaAtualizacao(m_configuracao, QFileInfo(ArquivoConfigXml()).path(), eventos);
    } catch (const std::exception &e) {
        // A VarneoError carries its text as a QString. Other exceptions offer only what(), read
        // here as UTF-8.
        const auto *v = dynamic_cast<const VarneoError *>(&e);
        erro(v ? v->message() : QString::fromUtf8(e.what()));
    }
}

// Takes the temporary file of a finished download. For "C:/X/NOTAS.TXT.uTMP" the final name is
// "C:/X/NOTAS.TXT" and the copy becomes "C:/X/NOTAS.ATU".
void TfrmUpdater::ArquivoBaixado(const QString &temporario)
{
    QString nome = temporario;
    if (nome.endsWith(QStringLiteral(".uTMP")))
        nome.chop(5);
    const QFileInfo info(nome);
    // Other file types need no copy. The return comes before ArquivoTextoBaixado is set, so
    // closeEvent will not delete them.
    if (info.suffix().toUpper() != u"TXT")
        return;
    ArquivoTextoBaixado = nome;
    const QString atu = info.path() + u'/' + info.completeBaseName() + QStringLiteral(".ATU");
    // QFile::copy never overwrites, so an .ATU left by an earlier download has to go first or the
    // copy would fail.
    QFile::remove(atu);
    if (!QFile::copy(temporario, atu))
        throw FileError(QStringLiteral("Não foi possível copiar %1 para %2").arg(temporario, atu));
    // The copy must already be made at this point: if temporario had no .uTMP ending, nome is that
    // same file and is deleted here.
    if (QFile::exists(nome))
        QFile::remove(nome);
}

// Deletes the downloaded text file, if one is there, when the window closes. The .ATU copy made
// beside it stays.
void TfrmUpdater::closeEvent(QCloseEvent *event)
{
    if (!ArquivoTextoBaixado.isEmpty() && QFile::exists(ArquivoTextoBaixado))
        QFile::remove(ArquivoTextoBaixado);
    QWidget::closeEvent(event);
}

// Links the name TfrmUpdater to a factory, so the window is built only when the factory is called.
void RegistraAtualizacao()
{
    RegistraFabricaJanela(QStringLiteral("TfrmUpdater"), [](platform::MainWindow &) -> QWidget * {
        // If the constructor throws, the assignment never takes place and janela is still null.
        QWidget *janela = nullptr;
        platform::runHandler([&] { janela = new TfrmUpdater; });
        return janela;
    });
}
