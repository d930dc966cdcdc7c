#pragma once
// The accounting program's main window: the MDI frame that holds the menu, the
// status bar and the context every other window reads (connection, entity
// name, logged-in user, current governo).
#include "platform/MainWindow.h"

#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <map>

class QLabel;
namespace platform {
class IniFile;
}
class QMdiArea;

// The main window's title before the entity's name.
inline const QString PrefixoTituloPrincipal = QStringLiteral("Varneo - Sistema de Contabilidade Pública - ");

class TPrincipal : public platform::MainWindow {
    Q_OBJECT
public:
    // Runs the start-up: settings, connection parameters, version record,
    // governo and the module argument (args without the program name).
    explicit TPrincipal(const QStringList &args, QWidget *parent = nullptr);
    ~TPrincipal() override;

    QMdiArea *mdiArea() const override { return m_mdi; }
    // The menu's open window of the class.
    QWidget *openWindow(const QString &windowClass) const override;
    // The findings window's direct report (TErroSim::imprimeDireto).
    void printFindings(int tag, const QString &module) override;

    // Status bar panels 0 to 5.
    enum Painel { PainelSistema, PainelExercicio, PainelUsuario, PainelPeriodo, PainelDica, PainelVersao };
    void setPainel(Painel painel, const QString &texto);
    QString painel(Painel painel) const;

    // The CNPJ check of the shell.
    static bool cgc(const QString &cnpj);

    // Menu commands by item name ("SIM1"); the menu and the module argument run
    // them. Running a name that has no command does nothing.
    using Comando = std::function<void()>;
    static void registraComando(const QString &nome, Comando comando);
    bool executaComando(const QString &nome);
    static bool temComando(const QString &nome);

    // The entity and login dialog shown when the window first appears.
    using DialogoEntrada = std::function<void(TPrincipal &)>;
    static void registraDialogoEntrada(DialogoEntrada dialogo);

    // True when the start-up decided the program must end (no module argument
    // outside development).
    bool terminacaoSolicitada() const { return m_terminar; }
    // True when the first argument asks for the first-run form.
    bool pedeConfiguracao() const { return m_configuracao; }
    // The settings' connection and database path (start-up and login).
    void aplicaConfiguracao(const platform::IniFile &config);
    // The title and panel 4 name the database in use and, after a login, the entity.
    void mostraBancoEmUso();
    // The menu command of the module argument, run once after the login on the
    // database chosen there; empty when none is pending.
    QString comandoDoArgumento() const { return m_comandoDoArgumento; }

    // The window the module argument opened (nullptr when none or once gone).
    QWidget *janelaDoArgumento() const { return m_janelaDoArgumento; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void inicializa(const QStringList &args);
    void criaBarraDeStatus();
    void ajustaPainel(Painel painel);
    // Brings the module argument's window to the front after the login.
    void ativaJanelaDoArgumento();
    // Runs the module argument's command, unless the login ended the program or
    // the user lacks the right of its menu item (then a message says so).
    void abreModuloDoArgumento();
    // Panel 4: the hint under the mouse while there is one, else its own text.
    void mostraDica(const QString &dica);

    QMdiArea *m_mdi = nullptr;
    std::array<QLabel *, 6> m_paineis{};
    bool m_terminar = false;
    bool m_configuracao = false;
    bool m_mostrou = false;
    QPointer<QWidget> m_janelaDoArgumento;
    QString m_comandoDoArgumento;
    QString m_textoPainelDica;
    static std::map<QString, Comando> &comandos();
    static DialogoEntrada &dialogoEntrada();
};

// The single main window of the program.
extern TPrincipal *Principal;
