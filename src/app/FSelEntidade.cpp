/*
 * Gates the main window behind a modal login: user, password and working period are checked, and
 * the outcome is written into the TPrincipal that owns the dialog. btnOKClick carries the main
 * path, from the period check through settings, user access and the entity row to the title and
 * status panels. SituacaoLogin and m_sair together decide whether the dialog may close, so
 * closeEvent and reject refuse until a login succeeds or Sair is pressed.
 * RegistraLoginEConfiguracao hands the dialog, the first-run form and the window factories to the
 * shell as callbacks, and must run before the main window first appears.
 */
#include "FSelEntidade.h"

#include "app/FPrincipal.h"
#include "app/FSelecionaCidade.h"
#include "app/Inicializacao.h"
#include "app/Janelas.h"
#include "app/Programa.h"
#include "app/uConfiguraBanco.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/UserAccessWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Reads the key that TfrmSelecionaCidade writes, so after a first run the name is a file name such
// as "SOBRAL2024.FDB".
QString nomeDaConfiguracao()
{
    const platform::IniFile ini(platform::settingsFilePath());
    return ini.value(u"EntidadeAtual"_s, u"Nome"_s);
}

} // namespace

// Builds the first day of the month: "02/2024" gives 1 February 2024 and passes, while "13/2024"
// and "00/2024" give no date and fail. The year is tested separately because QDate also accepts
// negative years.
bool PeriodoValido(const QString &periodo)
{
    const QStringList partes = periodo.split(u'/');
    if (partes.size() != 2)
        return false;
    // An empty masked box still yields its slash, so "/" arrives here as two empty parts; toInt
    // refuses them through these flags.
    bool mesOk = false, anoOk = false;
    const int mes = partes[0].trimmed().toInt(&mesOk);
    const int ano = partes[1].trimmed().toInt(&anoOk);
    return mesOk && anoOk && ano >= 1 && QDate(ano, mes, 1).isValid();
}

TSelEntidade::TSelEntidade(TPrincipal &principal) : QDialog(&principal), m_principal(principal)
{
    setObjectName(u"SelEntidade"_s);
    setWindowTitle(u"Selecionar Entidade, Data e Usuário"_s);
    // Without a frame there is no title bar, which is why the layout below starts with the title
    // as a bold label.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);
    QPalette cores = palette();
    cores.setColor(QPalette::Window, QColor(214, 212, 197));
    setPalette(cores);

    edtUsuario = new QLineEdit(this);
    edtUsuario->setObjectName(u"edtUsuario"_s);
    edtSenha = new QLineEdit(this);
    edtSenha->setObjectName(u"edtSenha"_s);
    edtSenha->setEchoMode(QLineEdit::Password);
    edtSenha->setStyleSheet(u"lineedit-password-character: 42;"_s);   // "*"
    edtPeriodo = new QLineEdit(this);
    edtPeriodo->setObjectName(u"edtPeriodo"_s);
    edtPeriodo->setInputMask(u"00/0000;_"_s);
    edtPeriodo->setMaxLength(7);
    lblEntidade = new QLabel(this);
    lblEntidade->setObjectName(u"lblEntidade"_s);
    // The label still receives the configured name, but while hidden it takes no room in the
    // layout.
    lblEntidade->setVisible(false);
    btnOK = new QPushButton(u"&OK"_s, this);
    btnOK->setObjectName(u"btnOK"_s);
    btnSair = new QPushButton(u"&Sair"_s, this);
    btnSair->setObjectName(u"btnSair"_s);
    // Buttons in a QDialog are auto-default unless told otherwise. Clearing this keeps either one
    // from becoming the default, since keyPressEvent decides what Enter does.
    for (QPushButton *b : {btnOK, btnSair}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    btnConexoes = new QToolButton(this);
    btnConexoes->setObjectName(u"btnConexoes"_s);
    btnConexoes->setAutoRaise(true);
    btnConexoes->setText(u"..."_s);
    btnConexoes->setToolTip(u"Configurar Conexões"_s);
    btnConexoes->setStatusTip(u"Configurar Conexões"_s);

    auto *grade = new QGridLayout;
    grade->addWidget(new QLabel(u"Usuário:"_s, this), 0, 0);
    grade->addWidget(edtUsuario, 0, 1);
    grade->addWidget(new QLabel(u"Senha:"_s, this), 1, 0);
    grade->addWidget(edtSenha, 1, 1);
    grade->addWidget(new QLabel(u"Período:"_s, this), 2, 0);
    grade->addWidget(edtPeriodo, 2, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(btnConexoes);
    botoes->addStretch();
    botoes->addWidget(btnOK);
    botoes->addWidget(btnSair);
    auto *layout = new QVBoxLayout(this);
    auto *titulo = new QLabel(u"<b>Selecionar Entidade, Data e Usuário</b>"_s, this);
    layout->addWidget(titulo);
    layout->addWidget(lblEntidade);
    layout->addLayout(grade);
    layout->addLayout(botoes);
    setTabOrder(edtUsuario, edtSenha);
    setTabOrder(edtSenha, edtPeriodo);
    setTabOrder(edtPeriodo, btnOK);
    setTabOrder(btnOK, btnSair);
    resize(360, 180);

    edtPeriodo->installEventFilter(this);
    // btnOKClick leaves early through silentAbort, so it has to be called inside runHandler.
    connect(btnOK, &QPushButton::clicked, this, [this] { platform::runHandler([this] { btnOKClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, [this] { btnSairClick(); });
    connect(btnConexoes, &QToolButton::clicked, this, [this] { platform::runHandler([this] { btnConexoesClick(); }); });

    // Creation.
    platform::runHandler([this] {
        const QString nome = nomeDaConfiguracao();
        lblEntidade->setText(nome);
        edtUsuario->setText(platform::UserAccess::InitialLogin);
        edtPeriodo->setText(QDate::currentDate().toString(u"MM/yyyy"_s));
        // ValidaPeriodo uses this display name as the caption of its message. The title set next
        // is provisional: mostraBancoEmUso replaces it after an accepted login.
        QGuiApplication::setApplicationDisplayName(nome);
        m_principal.setWindowTitle(PrefixoTituloPrincipal + nome);
    });
}

void TSelEntidade::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The login works on the settings' database: it is open while the login
    // waits (a switch in "..." opens the one chosen at OK).
    if (!m_principal.SQLConnection1.isOpen() && !m_principal.SQLConnection1.settings().database.isEmpty())
        platform::runHandler([this] { m_principal.SQLConnection1.open(); });
    // Centres on the part of the screen that the taskbar leaves free. With 1920 by 1040 available
    // from 0,0 and a 360 by 180 dialog, the corner goes to 959-179, 519-89, that is 780,430.
    if (const QScreen *tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    edtSenha->setFocus();
}

// Has two callers: the focus filter, which ignores the result, and btnOKClick, which stops on
// false. The second check matters because Alt+O or a click can reach OK by a path the filter lets
// pass.
bool TSelEntidade::ValidaPeriodo()
{
    if (PeriodoValido(edtPeriodo->text()))
        return true;
    platform::prompt().message(QGuiApplication::applicationDisplayName(), u"data inválida"_s,
                               platform::PromptIcon::None);
    // When called from the focus filter, the move to the next widget is still under way and could
    // override a direct setFocus. The queued call runs once control is back in the event loop.
    QTimer::singleShot(0, edtPeriodo, [campo = QPointer<QLineEdit>(edtPeriodo)] {
        if (campo)
            campo->setFocus();
    });
    edtPeriodo->setFocus();
    return false;
}

// Watches edtPeriodo without ever consuming the event: the base result is returned, so the line
// edit still does its own focus work. Qt has already recorded the new focus widget when FocusOut
// arrives, which makes the comparison with btnSair possible.
bool TSelEntidade::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the period for "Sair" (click or Alt+S) ends the program unchecked.
    if (watched == edtPeriodo && event->type() == QEvent::FocusOut && isVisible() && !m_sair
        && QApplication::focusWidget() != btnSair) {
        // Switching to another window, opening a popup or entering a menu takes the focus only for
        // a while. Validating then would raise the message although the user has not left the
        // field.
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(event)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason
            && motivo != Qt::MenuBarFocusReason)
            ValidaPeriodo();
    }
    return QDialog::eventFilter(watched, event);
}

// Enter clicks the focused button, or else moves on like Tab, and never reaches QDialog. Escape
// does reach it and ends in reject(), which refuses until the login is settled.
void TSelEntidade::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto *botao = qobject_cast<QAbstractButton *>(focusWidget()))
            botao->click();
        else
            focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TSelEntidade::closeEvent(QCloseEvent *event)
{
    if (SituacaoLogin == 1 || m_sair)
        event->accept();
    else
        event->ignore();
}

void TSelEntidade::reject()
{
    if (SituacaoLogin == 1 || m_sair)
        QDialog::reject();
}

// Order matters: the settings are read afresh on each click, so a connection changed through "..."
// is in force before the credentials are checked. A refused attempt sets SituacaoLogin to 2, which
// keeps the dialog open for another try.
void TSelEntidade::btnOKClick()
{
    if (!ValidaPeriodo())
        platform::silentAbort();
    // 1-2: the settings at the fixed path; the shared connection takes the
    // parameters of varneoCon and opens at the next statement.
    const platform::IniFile ini(platform::settingsFilePath());
    m_principal.aplicaConfiguracao(ini);
    // 3-6: the user-access layer.
    platform::UserAccess &acesso = m_principal.UserControl1;
    // Ends any session left from before, so a refused attempt does not leave an earlier user
    // logged in.
    acesso.logoff();
    if (edtUsuario->text().isEmpty() || edtSenha->text().isEmpty()) {
        SituacaoLogin = 2;
        platform::silentAbort();
    }
    if (!acesso.verifyLogin(edtUsuario->text(), edtSenha->text())) {
        SituacaoLogin = 2;
        return;
    }
    acesso.start(edtUsuario->text());
    SituacaoLogin = 1;
    // 7: the working entity.
    platform::Query entidade =
        m_principal.SQLConnection1.query(u"SELECT ENTNOME, ENTEXERCICIO FROM ENTIDADE"_s);
    entidade.exec();
    // Just the first row counts. With no row, the entity name and the exercise panel are cleared
    // instead of keeping values from a database used earlier.
    const bool temLinha = entidade.next();
    m_principal.NomeEntidade = temLinha ? entidade.text(u"ENTNOME"_s) : QString();
    m_principal.setPainel(TPrincipal::PainelExercicio, temLinha ? entidade.text(u"ENTEXERCICIO"_s) : QString());
    m_principal.setPainel(TPrincipal::PainelUsuario, edtUsuario->text());
    m_principal.setPainel(TPrincipal::PainelPeriodo, edtPeriodo->text());
    m_principal.UsuarioLogado = edtUsuario->text();
    // 8-9: the title and the status bar name the database chosen and its entity.
    m_principal.mostraBancoEmUso();
    accept();
}

void TSelEntidade::btnSairClick()
{
    // Set before anything else, because closeEvent, reject and the period filter all read it; from
    // here on leaving needs neither a login nor a valid period.
    m_sair = true;
    EncerraPrograma();
    QDialog::done(QDialog::Rejected);
}

void TSelEntidade::btnConexoesClick()
{
    // Mode 0 is the use from the login, mode 1 the one from the menu. Nothing is applied to the
    // connection here; btnOKClick does that when it rereads the settings.
    TfrmConfiguraBanco configuracao(this);
    configuracao.ModoConfiguracao = 0;
    configuracao.exec();
    edtSenha->setFocus();
}

// ------------------------------------------------------------------ registration

namespace {

// Makes one factory per window class; Janela needs a constructor taking the user-access layer and
// a parent. The main window is the parent, so a window still open at the end is destroyed with it.
template <typename Janela>
FabricaJanela fabricaDeUsuarios()
{
    return [](TPrincipal &principal) -> QWidget * {
        auto *janela = new Janela(principal.UserControl1, &principal);
        janela->setAttribute(Qt::WA_DeleteOnClose);
        return janela;
    };
}

} // namespace

void RegistraLoginEConfiguracao()
{
    // These calls only store callbacks; no window exists until the shell runs one. The login lives
    // on the stack for the length of exec(), so its results must already be in principal when it
    // returns.
    TPrincipal::registraDialogoEntrada([](TPrincipal &principal) {
        if (EncerramentoSolicitado())
            return;   // the first-run form ended the program
        TSelEntidade dialogo(principal);
        dialogo.exec();
    });
    RegistraFormularioConfiguracao(&MostraFormularioSelecionaCidade);
    RegistraFabricaJanela(u"TUCContas"_s, fabricaDeUsuarios<platform::UsersWindow>());
    RegistraFabricaJanela(u"TUCGrupos"_s, fabricaDeUsuarios<platform::ProfilesWindow>());
    RegistraFabricaJanela(u"TUCAlterarSenha"_s, fabricaDeUsuarios<platform::ChangePasswordWindow>());
    RegistraFabricaJanela(u"TUCLogs"_s, fabricaDeUsuarios<platform::LogWindow>());
    // "Configurações do Banco de dados..." of the menu: saving offers the restart.
    RegistraFabricaJanela(u"TfrmConfiguraBanco"_s, [](TPrincipal &principal) -> QWidget * {
        auto *configuracao = new TfrmConfiguraBanco(&principal);
        configuracao->ModoConfiguracao = 1;
        return configuracao;
    });
}
