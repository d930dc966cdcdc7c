#pragma once
// The database configuration window TfrmConfiguraBanco and the
// routines of its module. Settings are those of the fixed settings file
// (c:\quarvo\contabilidade\varneo.ini under the drive root).
#include "platform/SenhaAdministradorBanco.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform {
class IniFile;
}

// --- Routines of the module ----------------------------------------------------

// The split of a UNC path (\\SRV\C\DADOS\X.FDB) into the server and the path as
// the server sees it (C:\DADOS\X.FDB), by the steps of SeparaServidorCaminho.
struct ServidorCaminho {
    QString servidor;
    QString caminho;
    bool formatoIncompativel = false;   // a share of more than one letter
};
ServidorCaminho SeparaServidorCaminho(const QString &caminho, const QString &servidorAtual);

// The warning of a share of more than one letter (two lines).
QString AvisoFormatoIncompativel();

// The database of server ":" path, or the path alone without a server.
QString BancoDe(const QString &servidor, const QString &caminho);

// True when the database opens as SYSDBA with the administrator's password of
// the settings and holds the relation UNODADEORCAMENTARIA. Throws DatabaseError
// when the database cannot be opened or queried. The test connection is its
// own, never the shared one, and is disconnected in every case.
bool TestaBanco(const QString &servidor, const QString &caminho);

// Every file under the folder whose name matches the mask (without regard to
// case, hidden and system files included), the folder's own files first, then
// each sub-folder's (names starting with "." skipped), in name order.
QStringList BuscaArquivos(const QString &pasta, const QString &mascara);

// "1.024 Byte(s)", "1 KB", "1.024 KB", "1 GB": the size in the largest unit it
// is above, rounded half to even, with the Brazilian thousands separator.
QString FormataTamanho(qint64 tamanho);
// The file's size; 0 when it is not found. The size is 64-bit, so files of
// 2 GiB or more show their true size.
qint64 TamanhoArquivo(const QString &caminho);
// The last-write date and time as "dd/mm/yyyy hh:mm:ss"; empty when unknown.
QString DataArquivo(const QString &caminho);
// Case-insensitive Brazilian comparison of two list texts (<0, 0, >0).
int ComparaItens(const QString &a, const QString &b);
// The file-name part of the path up to its first "."; empty without a ".".
QString NomeSemExtensao(const QString &caminho);

// Starts the program as a new process in a new session; waits for its end when
// espera is set. On failure shows "Não foi possível executar " + the command
// line and returns false.
bool ExecutaPrograma(const QString &programa, const QStringList &argumentos, bool espera);

// --- Ending and restarting the program -------------------------------------------

// Ends the program: the event loop ends as soon as it runs (also when this is
// called before it started), and the entry dialog is not shown any more.
void EncerraPrograma();
bool EncerramentoSolicitado();
// Starts the program's own executable again, with its arguments, without
// waiting, then ends this instance. False (nothing ended) when the start failed.
bool ReiniciaPrograma();

// Tests replace how a process starts and how the program ends (nullptr restores).
using IniciaProcesso = std::function<bool(const QString &programa, const QStringList &argumentos)>;
void DefineIniciaProcesso(IniciaProcesso inicia);
void DefineEncerramento(std::function<void()> encerra);

// --- The window ------------------------------------------------------------------

class TfrmConfiguraBanco : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConfiguraBanco(QWidget *parent = nullptr);

    // 1 when opened from the main menu, 0 from the login dialog.
    int ModoConfiguracao = 0;

    // Handlers (the buttons and the list call them inside the handler wrapper).
    void btnAtualizarClick();
    void btnSelecionarClick();
    void btnTestarClick();
    void btnOKClick();
    void btnCancelarClick();
    void btnPastaClick();
    void lvBancosClick(QTreeWidgetItem *item);
    void lvBancosColumnClick(int coluna);
    // Applies SeparaServidorCaminho to the boxes (warning and silent stop for a
    // share of more than one letter).
    void separaServidorCaminho(const QString &caminho);

    QLineEdit *edtDiretorio;
    QLineEdit *edtServidor;
    QLineEdit *edtCaminho;
    QTreeWidget *lvBancos;
    QPushButton *btnAtualizar;
    QPushButton *btnSelecionar;
    QPushButton *btnTestar;
    QPushButton *btnOK;
    QPushButton *btnCancelar;
    QToolButton *btnPasta;
    QLabel *stbStatus;

    // Sort state shared by every instance: the column last sorted (-1: none)
    // and the direction.
    static int colunaOrdenada();
    static bool ordemDescendente();

private:
    void gravaConfiguracao(bool comNomeArquivo);
    void ordena();
};
