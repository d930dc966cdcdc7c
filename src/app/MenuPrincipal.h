#pragma once
// The main menu: one table of items (name, caption, parent, window class,
// kind, flags) builds the menu tree and the commands. Each QAction is named
// after its item ("SIM1"), so the rights of the user-access layer can reach it
// by name, and each command is registered with TPrincipal::registraComando
// under the same name, so the start argument runs it. Windows come from the
// factories of Janelas.h; an item whose window class has no factory is shown
// disabled.
#include "platform/MainWindow.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

class QAction;
class TPrincipal;

namespace platform {
class Database;
}

enum class TipoItem {
    Submenu,    // holds other items
    Filha,      // MDI child of the main window
    Propria,    // window of its own
    Modal,      // shown modally, freed afterwards
    Externo,    // run by a command another layer registers under the item's name
    Nenhum,     // shown, does nothing
};

enum OpcaoItem : unsigned {
    Posiciona = 1u << 0,          // left 50, top 10 on an 800 x 600 screen
    ModoAbertura = 1u << 1,       // property ModoAbertura := 1 before showing
    Permanece = 1u << 2,          // closing minimises (child) or hides (own); the window stays
    NovaACadaUso = 1u << 3,       // a new window on every use (backup wizard)
    NadaSeAberta = 1u << 4,       // does nothing while its window is open (update)
    PresetImportacao = 1u << 5,   // RadioGroup1 item 1, group disabled, Tag 1
    EscolheSim = 1u << 6,         // window class chosen by the entity's exercise
    Oculto = 1u << 7,             // item not visible
    PreparaBackup = 1u << 8,      // backup folder and database path set before showing
};

struct ItemMenu {
    QString nome;
    QString legenda;
    QString pai;      // empty: the menu bar
    QString classe;   // window class of the factory
    TipoItem tipo;
    unsigned opcoes = 0;
};

// The whole menu in display order.
const std::vector<ItemMenu> &TabelaMenu();
const ItemMenu *ItemDoMenu(const QString &nome);

// Window classes of the two SIM windows and the exercise that separates them.
inline const QString ClasseSimAntigo = QStringLiteral("TSIM");
inline const QString ClasseSimPorGoverno = QStringLiteral("TFrmSimSIAFIC");
QString ClasseJanelaSim(int exercicio);
// ENTEXERCICIO of the first ENTIDADE row; 0 when there is none.
int ExercicioDaEntidade(platform::Database &db);

// The backup folder handed to a new backup wizard.
inline const QString PastaBackupPadrao = QStringLiteral("C:\\QUARVOCOPIA\\");

// On a screen of exactly 800 x 600 moves the window to left 50, top 10;
// otherwise leaves it where it is. Returns true when it moved it.
bool PosicionaJanela(QWidget &janela, QSize tela);
// Windows designed centred on the main window carry PropriedadeCentrada (platform/MainWindow.h).

class MenuPrincipal : public QObject {
    Q_OBJECT
public:
    // Builds the menu on the main window's menu bar.
    explicit MenuPrincipal(TPrincipal &principal);

    static MenuPrincipal *de(const TPrincipal &principal);

    // Runs an item's command as a click does.
    void executa(const QString &item);

    QAction *acao(const QString &item) const;
    // The open window of a class (the single reference); nullptr when none.
    QWidget *janela(const QString &classe) const;
    // The window the last command showed (nullptr once it is gone).
    QWidget *ultimaMostrada() const { return m_ultimaMostrada; }

    // The screen size the placement looks at (the primary screen by default).
    void setTamanhoTela(std::function<QSize()> tamanho) { m_tamanhoTela = std::move(tamanho); }

private:
    void constroi();
    void abre(const ItemMenu &item, const QString &classe);
    void abreModal(const ItemMenu &item);
    QWidget *cria(const QString &classe);
    // True when the SIM window of the entity's exercise is built.
    bool janelaSimDisponivel();
    void mostra(QWidget *janela, const ItemMenu &item, bool nova);

    TPrincipal &m_principal;
    std::map<QString, QAction *> m_acoes;
    std::map<QString, QPointer<QWidget>> m_janelas;
    QPointer<QWidget> m_ultimaMostrada;
    std::function<QSize()> m_tamanhoTela;
};

// Creates the menu of the main window (once per window).
void CriaMenuPrincipal(TPrincipal &principal);
