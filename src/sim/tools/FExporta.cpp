/*
 * Runs the import of a budget folder from a window with two linked trees. Every change of folder
 * goes through definePasta, which keeps m_pasta, the folder tree and the file list in step, and
 * Button1Click hands m_pasta to ImportaOrcamentoSim2009 together with callbacks that drive the
 * labels and gauges. The window deletes itself on close, which empties the QPointer Exporta, so
 * the registered factory can tell whether to build a new window or return the open one.
 */
#include "FExporta.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/Handler.h"
#include "platform/Paths.h"
#include "sim/tools/ImportaOrcamentoSim.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

QPointer<TExporta> Exporta;

TExporta::TExporta(platform::Database &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    setObjectName(QStringLiteral("Exporta"));
    setWindowTitle(QStringLiteral("Importar Orçamento"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    resize(454, 466);

    m_pastas = new QFileSystemModel(this);
    m_pastas->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_pastas->setRootPath(QDir::rootPath());
    DirectoryListBox1 = new QTreeView(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setModel(m_pastas);
    // Column 0 holds the name; the size, type and date columns are hidden to leave a plain folder
    // tree.
    for (int c = 1; c < m_pastas->columnCount(); ++c)
        DirectoryListBox1->hideColumn(c);
    DirectoryListBox1->setGeometry(10, 10, 210, 260);

    m_arquivos = new QFileSystemModel(this);
    m_arquivos->setFilter(QDir::Files);
    m_arquivos->setNameFilters({QStringLiteral("*.orc"), QStringLiteral("*.bas")});
    // Files that miss the name filters are left out of the list; with Qt's default they would
    // still appear, greyed out.
    m_arquivos->setNameFilterDisables(false);
    FileListBox1 = new QTreeView(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setModel(m_arquivos);
    FileListBox1->setRootIsDecorated(false);
    // The list only shows what the folder holds: the import takes the whole folder, so there is
    // nothing to select here.
    FileListBox1->setEnabled(false);
    FileListBox1->setGeometry(230, 10, 214, 260);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 280, 434, 20);
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setGeometry(10, 302, 434, 20);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(10, 330, 434, 20);
    Gauge2 = new QProgressBar(this);
    Gauge2->setObjectName(QStringLiteral("Gauge2"));
    Gauge2->setGeometry(10, 352, 434, 20);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->hide();
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->hide();
    Button1 = new QPushButton(QStringLiteral("Importar"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(10, 400, 120, 30);
    Button2 = new QPushButton(QStringLiteral("Fechar"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(324, 400, 120, 30);

    connect(Button1, &QPushButton::clicked, this, [this] { platform::runHandler([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { platform::runHandler([this] { SpeedButton1Click(); }); });
    connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &atual) { definePasta(m_pastas->filePath(atual)); });
    seletorArquivo = [](QWidget *dono, const QString &filtro) {
        return QFileDialog::getOpenFileName(dono, QString(), QString(), filtro);
    };
    // Comes last because definePasta uses both models and both views, and the selection connection
    // must already exist.
    definePasta(platform::varneoRoot());
}

// Called from code and from the tree's currentChanged signal. Setting the current index emits that
// signal and re-enters this method once; the comparison of indexes then finds them equal and stops
// the recursion.
void TExporta::definePasta(const QString &pasta)
{
    m_pasta = pasta;
    const QModelIndex i = m_pastas->index(pasta);
    if (DirectoryListBox1->currentIndex() != i)
        DirectoryListBox1->setCurrentIndex(i);
    m_arquivos->setRootPath(pasta);
    // The model spans the whole file system, so setting its root path is not enough: the view also
    // needs the folder's index as its root.
    FileListBox1->setRootIndex(m_arquivos->index(pasta));
}

// The folder comes from m_pasta, and Edit1 just receives a copy of it. Both gauges restart at zero
// so that a second run does not begin with the values of the previous one.
void TExporta::Button1Click()
{
    Edit1->setText(m_pasta);
    Gauge1->setValue(0);
    Gauge2->setValue(0);
    ContextoImportacaoSim ctx;
    ctx.pastaOrigem = m_pasta;
    ctx.mostraArquivo = [this](const QString &titulo, const QString &passo) {
        Label1->setText(titulo);
        Label2->setText(passo);
    };
    // The gauges keep QProgressBar's default range of 0 to 100, so 50 fills half the bar and a
    // value outside the range is ignored.
    ctx.progressoArquivo = [this](int p) { Gauge1->setValue(p); };
    ctx.progressoGeral = [this](int p) { Gauge2->setValue(p); };
    // The import runs on the window's own thread; without this callback the labels and gauges
    // could not repaint while it works.
    ctx.processaEventos = [] { QCoreApplication::processEvents(); };
    ImportaOrcamentoSim2009(ctx, m_db);
}

void TExporta::SpeedButton1Click()
{
    const QString arquivo =
        seletorArquivo(this, QStringLiteral("Aquivos Orçamento (*.ORC);;Arquivos Básicos (*.BAS)"));
    // An empty name means the dialog was cancelled, and Edit1 keeps its text.
    if (!arquivo.isEmpty())
        Edit1->setText(arquivo);
}

void TExporta::keyPressEvent(QKeyEvent *event)
{
    // A plain QWidget does not close on Esc as a QDialog does, so the key is handled here; other
    // keys go on to the base class.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void RegistraImportaOrcamento()
{
    RegistraFabricaJanela(QStringLiteral("TExporta"), [](platform::MainWindow &principal) -> QWidget * {
        // Exporta becomes null by itself when the window is destroyed, so a second request while
        // it is open returns the same window, and one after closing builds another. The window
        // keeps a reference to SQLConnection1, which must outlive it.
        if (!Exporta)
            Exporta = new TExporta(principal.SQLConnection1);
        return Exporta;
    });
}
