/*
 * Lets the user find, test and choose the Firebird database file, and stores the choice in the
 * settings file. The free functions split paths, probe a database, search folders and format
 * values, and the dialog calls them from its handlers. A click on a listed file splits its path
 * into server and file, tests the connection and enables the choosing buttons by the result; both
 * of these save through gravaConfiguracao. Ending and restarting the program also live here,
 * behind replaceable hooks. The sort state and the ending flag are globals of this file, not
 * members of a window.
 */
#include "uConfiguraBanco.h"

#include "platform/Desktop.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>

namespace {

const QString PastaPadrao = QStringLiteral("C:\\QUARVO\\CONTABILIDADE\\DADOS\\");
const QString BancoPadrao = QStringLiteral("C:\\QUARVO\\CONTABILIDADE\\DADOS\\VARNEO.FDB");

// Sort state of the list, -1 meaning that no header was clicked yet. The constructor resets it, so
// it lasts no longer than the next window.
int g_colunaOrdenada = -1;
bool g_descendente = false;

// The flag records that an ending was requested. The two hooks, when set, replace the real process
// start and the real exit.
bool g_encerrando = false;
IniciaProcesso g_inicia;
std::function<void()> g_encerra;

QLocale brasil()
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

// Division rounded half to even.
qint64 divideArredondando(qint64 valor, qint64 divisor)
{
    // A tie goes to the even neighbour. 1536 / 1024 has quotient 1 and remainder 512, exactly
    // half, and 1 is odd, so the result is 2. 2560 / 1024 is also a tie, but its quotient 2 is
    // even and stays.
    qint64 q = valor / divisor;
    const qint64 r = valor % divisor;
    if (2 * r > divisor || (2 * r == divisor && (q % 2) != 0))
        ++q;
    return q;
}

QString nomeDoArquivo(const QString &caminho)
{
    // Both separators count, and the later one wins. With neither present, lastIndexOf gives -1
    // and mid(0) returns the whole text.
    const qsizetype barra = std::max(caminho.lastIndexOf(u'\\'), caminho.lastIndexOf(u'/'));
    return caminho.mid(barra + 1);
}

} // namespace

// ------------------------------------------------------------------ routines

ServidorCaminho SeparaServidorCaminho(const QString &caminho, const QString &servidorAtual)
{
    // Splits a network path into host and local path. "\\SRV\C\DADOS\X.FDB" gives server "SRV" and
    // path "C:\DADOS\X.FDB", the one-letter share being taken as the drive.
    ServidorCaminho r{servidorAtual, caminho, false};
    const qsizetype unc = caminho.indexOf(QStringLiteral("\\\\"));
    // Without a double backslash the path is local, so the server is emptied even when
    // servidorAtual had a value.
    if (unc < 0) {
        r.servidor.clear();
        return r;
    }
    const QString depois = caminho.mid(unc + 2);
    // A host with nothing after it cannot be split, so the current server and the full path are
    // returned unchanged.
    const qsizetype barra = depois.indexOf(u'\\');
    if (barra < 0)
        return r;
    r.servidor = depois.left(barra);
    const QString resto = depois.mid(barra + 1);
    r.caminho = resto;
    const qsizetype fimCompartilhamento = resto.indexOf(u'\\');
    if (fimCompartilhamento < 0)
        return r;
    // A share name longer than one character cannot stand for a drive letter. For
    // "\\SRV\Dados\X.FDB" the result keeps server "SRV" and path "Dados\X.FDB" and raises the
    // flag, leaving the warning to the caller.
    if (fimCompartilhamento > 1) {
        r.formatoIncompativel = true;
        return r;
    }
    r.caminho = resto.left(fimCompartilhamento) + u':' + resto.mid(fimCompartilhamento);
    return r;
}

QString AvisoFormatoIncompativel()
{
    return QStringLiteral("Atenção: O caminho do arquivo selecionado contém um formato incompatível com o padrão "
                          "utilizado pelo Firebird!\nO formato comumente utilizado pelo Firebird é: \\\\[NOME DO HOST "
                          "ou IP]\\[UNIDADE COMPARTILHADA]\\[NOME DA PASTA]\\[NOME DO ARQUIVO].");
}

// Joins both parts the way Firebird expects, as in "SRV:C:\DADOS\X.FDB". An empty server leaves
// the bare path, without a colon.
QString BancoDe(const QString &servidor, const QString &caminho)
{
    return servidor.isEmpty() ? caminho : servidor + u':' + caminho;
}

// True when the database has the table UNODADEORCAMENTARIA, which marks it as one of this system.
// False means that the query ran but the table is not there; a VarneoError on the way is left to
// the callers, which treat it differently.
bool TestaBanco(const QString &servidor, const QString &caminho)
{
    // Gives each test a connection name of its own, ConfiguraBancoTeste1, ConfiguraBancoTeste2 and
    // so on, so two tests never share one.
    static std::atomic<int> contador{0};
    const platform::IniFile ini(platform::settingsFilePath());
    platform::ConnectionSettings parametros;
    parametros.database = BancoDe(servidor, caminho);
    parametros.userName = QStringLiteral("SYSDBA");
    parametros.password = SenhaAdministradorBanco(ini);
    platform::Database teste(QStringLiteral("ConfiguraBancoTeste%1").arg(++contador));
    teste.configure(parametros);
    // Closes the connection on every way out, exceptions included. It is declared after teste and
    // therefore destroyed before it, while the reference is still valid.
    struct Desconecta {
        platform::Database &db;
        ~Desconecta() { db.close(); }
    } desconecta{teste};
    const QVariant contagem = teste.scalar(
        QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'UNODADEORCAMENTARIA'"));
    return contagem.toInt() > 0;
}

// Searches a folder and its subfolders depth first: the files of a folder come before those of its
// subfolders, each group in name order ignoring case. A missing folder gives an empty list.
QStringList BuscaArquivos(const QString &pasta, const QString &mascara)
{
    QStringList encontrados;
    // The results are built by plain concatenation, so base must end in a separator. Either kind
    // is accepted, and the recursive calls rely on this to add their own.
    QString base = pasta;
    if (!base.endsWith(u'/') && !base.endsWith(u'\\'))
        base += u'/';
    const QDir dir(base);
    if (!dir.exists())
        return encontrados;
    for (const QString &nome :
         dir.entryList({mascara}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase))
        encontrados << base + nome;
    // Symbolic links to folders are left out, so a link pointing back up the tree cannot make the
    // recursion endless. Folders whose name starts with a dot are skipped as well.
    for (const QString &sub :
         dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase)) {
        if (!sub.startsWith(u'.'))
            encontrados << BuscaArquivos(base + sub, mascara);
    }
    return encontrados;
}

// Picks the largest unit that the size exceeds, then rounds to a whole number. The comparisons are
// strict, so exactly 1024 is still shown in bytes and 1025 becomes "1 KB".
QString FormataTamanho(qint64 tamanho)
{
    const QLocale br = brasil();
    if (tamanho > 1073741824LL)
        return br.toString(divideArredondando(tamanho, 1073741824LL)) + QStringLiteral(" GB");
    if (tamanho > 1048576LL)
        return br.toString(divideArredondando(tamanho, 1048576LL)) + QStringLiteral(" MB");
    if (tamanho > 1024LL)
        return br.toString(divideArredondando(tamanho, 1024LL)) + QStringLiteral(" KB");
    return br.toString(tamanho) + QStringLiteral(" Byte(s)");
}

// Missing files and folders count as 0, so a file that vanishes between the search and the listing
// is shown with "0 Byte(s)".
qint64 TamanhoArquivo(const QString &caminho)
{
    const QFileInfo info(caminho);
    return info.exists() && info.isFile() ? info.size() : 0;
}

// Returns an empty text when the file is gone or has no valid date, leaving the cell blank.
QString DataArquivo(const QString &caminho)
{
    const QFileInfo info(caminho);
    const QDateTime quando = info.exists() ? info.lastModified() : QDateTime();
    return quando.isValid() ? quando.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

int ComparaItens(const QString &a, const QString &b)
{
    // Built once on the first call and reused, since sorting calls this for many pairs. Names that
    // differ only in case compare as equal.
    static const QCollator collator = [] {
        QCollator c(brasil());
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b);
}

// Cuts at the first dot of the file name, not the last: "C:\DADOS\VARNEO.2023.FDB" gives "VARNEO".
// A name without a dot gives an empty text.
QString NomeSemExtensao(const QString &caminho)
{
    const QString nome = nomeDoArquivo(caminho);
    const qsizetype ponto = nome.indexOf(u'.');
    return ponto < 0 ? QString() : nome.left(ponto);
}

// Starts a program and returns whether it started, not how it ended. A failed start is shown to
// the user here, so callers need no message of their own.
bool ExecutaPrograma(const QString &programa, const QStringList &argumentos, bool espera)
{
    bool iniciou = false;
    // The replacement hook covers only starts that do not wait; a waiting call always runs a real
    // process.
    if (g_inicia && !espera) {
        iniciou = g_inicia(programa, argumentos);
    } else if (espera) {
        QProcess processo;
        processo.start(programa, argumentos);
        iniciou = processo.waitForStarted(-1);
        // Blocks without a time limit. The wait is needed because the destructor of QProcess kills
        // a process that is still running.
        if (iniciou)
            processo.waitForFinished(-1);
    } else {
        iniciou = QProcess::startDetached(programa, argumentos);
    }
    if (!iniciou) {
        QStringList linha{programa};
        linha << argumentos;
        platform::prompt().message(QCoreApplication::applicationName(),
                                   QStringLiteral("Não foi possível executar ") + linha.join(u' '),
                                   platform::PromptIcon::Error);
    }
    return iniciou;
}

// ------------------------------------------------------------------ ending and restarting

void EncerraPrograma()
{
    // Set before the hook or the queued exit, so EncerramentoSolicitado already answers true while
    // either of them runs.
    g_encerrando = true;
    if (g_encerra) {
        g_encerra();
        return;
    }
    // Queued, so that it takes effect when the event loop runs, also when the
    // loop has not started yet (the first-run form and the login dialog run
    // before it).
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

// Tells at once that an ending was requested, even while the queued exit still waits for the event
// loop.
bool EncerramentoSolicitado()
{
    return g_encerrando;
}

// Starts a second copy with the same arguments and only then ends this one. If the copy cannot
// start, the current program keeps running and false is returned.
bool ReiniciaPrograma()
{
    QStringList argumentos = QCoreApplication::arguments();
    // The first argument is the program's own name, which is passed separately as the file path
    // and would otherwise reach the new process as an extra argument.
    if (!argumentos.isEmpty())
        argumentos.removeFirst();
    if (!ExecutaPrograma(QCoreApplication::applicationFilePath(), argumentos, false))
        return false;
    EncerraPrograma();
    return true;
}

// Passing an empty function goes back to starting real detached processes.
void DefineIniciaProcesso(IniciaProcesso inicia)
{
    g_inicia = std::move(inicia);
}

void DefineEncerramento(std::function<void()> encerra)
{
    g_encerra = std::move(encerra);
    // Removing the hook also clears the ending flag, so an ending recorded under it does not carry
    // over.
    if (!g_encerra)
        g_encerrando = false;
}

// ------------------------------------------------------------------ the window

int TfrmConfiguraBanco::colunaOrdenada()
{
    return g_colunaOrdenada;
}

bool TfrmConfiguraBanco::ordemDescendente()
{
    return g_descendente;
}

// Builds the dialog, connects it, then reads the settings and lists the folder, so the window
// opens already filled.
TfrmConfiguraBanco::TfrmConfiguraBanco(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConfiguraBanco"));
    setWindowTitle(QStringLiteral("Configuração de banco de dados"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *titulo = new QLabel(QStringLiteral("<b>Ferramenta de configuração de banco de dados</b>"), this);
    auto *subtitulo =
        new QLabel(QStringLiteral("Configure e selecione o banco de dados que será utilizado no sistema"), this);

    edtDiretorio = new QLineEdit(this);
    edtDiretorio->setObjectName(QStringLiteral("edtDiretorio"));
    btnPasta = new QToolButton(this);
    btnPasta->setObjectName(QStringLiteral("btnPasta"));
    btnPasta->setText(QStringLiteral("..."));
    edtServidor = new QLineEdit(this);
    edtServidor->setObjectName(QStringLiteral("edtServidor"));
    edtCaminho = new QLineEdit(this);
    edtCaminho->setObjectName(QStringLiteral("edtCaminho"));

    lvBancos = new QTreeWidget(this);
    lvBancos->setObjectName(QStringLiteral("lvBancos"));
    lvBancos->setColumnCount(3);
    lvBancos->setHeaderLabels(
        {QStringLiteral("Nome do arquivo"), QStringLiteral("Tamanho"), QStringLiteral("Data de modificação")});
    lvBancos->setRootIsDecorated(false);
    lvBancos->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvBancos->setSelectionMode(QAbstractItemView::SingleSelection);
    lvBancos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A path longer than its column keeps its folder's start and the file's name.
    lvBancos->setTextElideMode(Qt::ElideMiddle);
    // The tree's own sorting stays off because ordena arranges the rows itself.
    lvBancos->setSortingEnabled(false);
    lvBancos->header()->setSectionsClickable(true);
    lvBancos->header()->setMinimumSectionSize(80);
    lvBancos->setColumnWidth(0, 350);
    lvBancos->setColumnWidth(1, 80);
    lvBancos->setColumnWidth(2, 115);

    const auto botao = [this](const QString &nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(nome);
        // Push buttons in a QDialog are auto-default, so without this the Enter key in a text box
        // would press one of them.
        b->setAutoDefault(false);
        return b;
    };
    btnAtualizar = botao(QStringLiteral("btnAtualizar"), QStringLiteral("&Atualizar"));
    btnSelecionar = botao(QStringLiteral("btnSelecionar"), QStringLiteral("&Selecionar"));
    btnTestar = botao(QStringLiteral("btnTestar"), QStringLiteral("&Testar conexão"));
    btnOK = botao(QStringLiteral("btnOK"), QStringLiteral("&OK"));
    btnCancelar = botao(QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"));
    for (QPushButton *b : {btnAtualizar, btnSelecionar, btnTestar})
        b->setEnabled(false);
    stbStatus = new QLabel(this);
    stbStatus->setObjectName(QStringLiteral("stbStatus"));
    stbStatus->setFrameShape(QFrame::StyledPanel);

    auto *grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("Diretório padrão de dados:"), this), 0, 0, 1, 2);
    grade->addWidget(edtDiretorio, 1, 0);
    grade->addWidget(btnPasta, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Servidor"), this), 2, 0, 1, 2);
    grade->addWidget(edtServidor, 3, 0, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Caminho do arquivo do banco de dados:"), this), 4, 0, 1, 2);
    grade->addWidget(edtCaminho, 5, 0, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Bancos de dados encontrados no diretório selecionado:"), this), 6, 0,
                     1, 2);
    grade->addWidget(lvBancos, 7, 0, 1, 2);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {btnAtualizar, btnSelecionar, btnTestar})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(btnOK);
    botoes->addWidget(btnCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(subtitulo);
    layout->addLayout(grade);
    layout->addLayout(botoes);
    layout->addWidget(stbStatus);
    resize(600, 520);

    using platform::runHandler;
    // Connected before the settings are read below, so filling in the folder already enables the
    // button. An empty folder keeps it off; BuscaArquivos would turn that into "/" and search from
    // the root.
    connect(edtDiretorio, &QLineEdit::textChanged, this,
            [this](const QString &texto) { btnAtualizar->setEnabled(!texto.isEmpty()); });
    connect(btnPasta, &QToolButton::clicked, this, [this] { runHandler([this] { btnPastaClick(); }); });
    connect(btnAtualizar, &QPushButton::clicked, this, [this] { runHandler([this] { btnAtualizarClick(); }); });
    connect(btnSelecionar, &QPushButton::clicked, this, [this] { runHandler([this] { btnSelecionarClick(); }); });
    connect(btnTestar, &QPushButton::clicked, this, [this] { runHandler([this] { btnTestarClick(); }); });
    connect(btnOK, &QPushButton::clicked, this, [this] { runHandler([this] { btnOKClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    connect(lvBancos, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { runHandler([this, item] { lvBancosClick(item); }); });
    connect(lvBancos->header(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { runHandler([this, coluna] { lvBancosColumnClick(coluna); }); });

    // Creation: reset the sort state, read the boxes, list the folder.
    g_colunaOrdenada = -1;
    g_descendente = false;
    runHandler([this] {
        const platform::IniFile ini(platform::settingsFilePath());
        const QString secao = QStringLiteral("EntidadeAtual");
        edtDiretorio->setText(platform::mapFixedPath(
            ini.value(secao, QStringLiteral("DiretorioPadrao"), platform::mapFixedFilePath(PastaPadrao))));
        edtServidor->setText(ini.value(secao, QStringLiteral("Servidor")));
        edtCaminho->setText(ini.value(secao, QStringLiteral("NomeArquivo"), platform::mapFixedFilePath(BancoPadrao)));
    });
    // Runs after the boxes are filled because it reads the folder from edtDiretorio. When no file
    // is found it clears the server and path just loaded.
    runHandler([this] { btnAtualizarClick(); });
}

void TfrmConfiguraBanco::btnPastaClick()
{
    QString pasta;
    if (SelecionaPasta(this, QStringLiteral("Selecione um diretório"), pasta)) {
        edtDiretorio->setText(pasta);
        btnAtualizarClick();
    }
}

// Lists the folder again from the text in the box. The rows come back in search order, as the
// chosen sort column is not applied again here.
void TfrmConfiguraBanco::btnAtualizarClick()
{
    lvBancos->clear();
    const QStringList caminhos = BuscaArquivos(edtDiretorio->text(), QStringLiteral("*.FDB"));
    QCoreApplication::processEvents();
    for (const QString &caminho : caminhos) {
        auto *item = new QTreeWidgetItem(lvBancos);
        item->setText(0, caminho);
        item->setToolTip(0, caminho);
        item->setText(1, FormataTamanho(TamanhoArquivo(caminho)));
        item->setText(2, DataArquivo(caminho));
    }
    const bool algum = !caminhos.isEmpty();
    stbStatus->setText(algum ? QStringLiteral("%1 objeto(s) encontrado(s).").arg(caminhos.size())
                             : QStringLiteral("Nenhum objeto encontrado."));
    // One file found is enough to enable the three buttons. A later click on a row sets two of
    // them again by its connection test.
    for (QPushButton *b : {btnSelecionar, btnTestar, btnOK})
        b->setEnabled(algum);
    if (!algum) {
        edtCaminho->clear();
        edtServidor->clear();
    }
}

// A second click on the same header reverses the direction. Moving to another column keeps the
// current one: after column 0 descending, a click on column 2 sorts it descending too.
void TfrmConfiguraBanco::lvBancosColumnClick(int coluna)
{
    if (coluna == g_colunaOrdenada)
        g_descendente = !g_descendente;
    else
        g_colunaOrdenada = coluna;
    ordena();
}

void TfrmConfiguraBanco::ordena()
{
    const int coluna = g_colunaOrdenada;
    const bool descendente = g_descendente;
    QList<QTreeWidgetItem *> itens;
    // Taking a row out hands its ownership to this function, and addTopLevelItems gives it back to
    // the tree. Always taking index 0 preserves the order shown.
    while (lvBancos->topLevelItemCount() > 0)
        itens << lvBancos->takeTopLevelItem(0);
    // The sort is stable, so rows with equal text keep their previous order. Descending swaps the
    // test instead of reversing the list, which holds for equal rows in that direction too.
    std::stable_sort(itens.begin(), itens.end(), [&](QTreeWidgetItem *a, QTreeWidgetItem *b) {
        const int c = ComparaItens(a->text(coluna), b->text(coluna));
        return descendente ? c > 0 : c < 0;
    });
    lvBancos->addTopLevelItems(itens);
}

void TfrmConfiguraBanco::separaServidorCaminho(const QString &caminho)
{
    const ServidorCaminho r = SeparaServidorCaminho(caminho, edtServidor->text());
    // Both boxes are filled before the format is judged, so the user sees the split path behind
    // the warning.
    edtServidor->setText(r.servidor);
    edtCaminho->setText(r.caminho);
    if (r.formatoIncompativel) {
        platform::prompt().message(QStringLiteral("Aviso"), AvisoFormatoIncompativel(), platform::PromptIcon::Warning);
        platform::silentAbort();
    }
}

// A click tests the file at once. The two choosing buttons are enabled only if the connection
// works and the expected table exists.
void TfrmConfiguraBanco::lvBancosClick(QTreeWidgetItem *item)
{
    if (!item)
        return;
    edtCaminho->setText(item->text(0));
    separaServidorCaminho(item->text(0));
    bool passou = false;
    try {
        passou = TestaBanco(edtServidor->text(), edtCaminho->text());
    } catch (const VarneoError &) {
        platform::silentAbort();
    }
    btnSelecionar->setEnabled(passou);
    btnOK->setEnabled(passou);
}

// Tests whatever the boxes hold, including text typed by hand, and tells three results apart: no
// connection, a database of another system, and success.
void TfrmConfiguraBanco::btnTestarClick()
{
    bool compativel = false;
    try {
        compativel = TestaBanco(edtServidor->text(), edtCaminho->text());
    } catch (const VarneoError &) {
        platform::prompt().message(QStringLiteral("Erro"),
                                   QStringLiteral("Erro ao estabelecer conexão com o banco de dados!\nVerifique se o "
                                                  "arquivo existe no caminho informado."),
                                   platform::PromptIcon::Error);
        return;
    }
    if (compativel)
        platform::prompt().message(QStringLiteral("Informação"), QStringLiteral("A conexão foi estabelecida com sucesso!"),
                                   platform::PromptIcon::Information);
    else
        platform::prompt().message(
            QStringLiteral("Erro"),
            QStringLiteral("Ops! O banco de dados selecionado não é um banco compatível com o SISTEMA VARNEO."),
            platform::PromptIcon::Error);
}

// Stores the choice, may offer a restart and closes the dialog as accepted. With server "SRV" and
// path "C:\DADOS\VARNEO.FDB", Nome becomes "VARNEO" and the joined value
// "SRV:C:\DADOS\VARNEO.FDB".
void TfrmConfiguraBanco::gravaConfiguracao(bool comNomeArquivo)
{
    platform::IniFile ini(platform::settingsFilePath());
    const QString secao = QStringLiteral("EntidadeAtual");
    const QString banco = BancoDe(edtServidor->text(), edtCaminho->text());
    ini.setValue(secao, QStringLiteral("Servidor"), edtServidor->text());
    ini.setValue(secao, QStringLiteral("DiretorioPadrao"), edtDiretorio->text());
    ini.setValue(secao, QStringLiteral("Nome"), NomeSemExtensao(edtCaminho->text()));
    // Written for Selecionar but not for OK. The constructor reads this key back into the path
    // box.
    if (comNomeArquivo)
        ini.setValue(secao, QStringLiteral("NomeArquivo"), edtCaminho->text());
    // The same joined text goes under three keys, which have to stay equal, so a change to one
    // belongs in all of them.
    ini.setValue(secao, QStringLiteral("Caminho"), banco);
    ini.setValue(QStringLiteral("varneoCon"), QStringLiteral("Database"), banco);
    ini.setValue(QStringLiteral("Bancos"), QStringLiteral("Database"), banco);
    // The settings folder may not exist yet, and it is created before the save.
    QDir().mkpath(QFileInfo(ini.path()).absolutePath());
    ini.save();

    // The restart is offered only in mode 1. Declining it, or a restart that fails, still keeps
    // the saved settings and closes the dialog.
    if (ModoConfiguracao == 1
        && platform::prompt().question(QStringLiteral("Informação"),
                                       QStringLiteral("Para que as alterações possam surtir efeito é necessário que a "
                                                      "aplicação seja reiniciada. Deseja reiniciar agora?"),
                                       true, platform::PromptIcon::Information))
        ReiniciaPrograma();
    accept();
}

void TfrmConfiguraBanco::btnSelecionarClick()
{
    gravaConfiguracao(true);
}

void TfrmConfiguraBanco::btnOKClick()
{
    gravaConfiguracao(false);
}

void TfrmConfiguraBanco::btnCancelarClick()
{
    reject();
}
