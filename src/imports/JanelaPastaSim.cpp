/*
 * Lets the user pick a folder, lists the files there that match the import's masks, and runs a
 * derived class's import over that folder. A choice in the tree goes to setPasta, which refills
 * the file list and decides whether "Importar" can be pressed; Button1Click then calls executa
 * inside platform::runHandler. The import reports back through Barra, which writes to the labels
 * and gauges and lets pending events run. Because events are handled during a run, m_executando is
 * what keeps a second run from starting and the window from closing.
 */
#include "imports/JanelaPastaSim.h"

#include "platform/Desktop.h"
#include "platform/Handler.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace imports {

// Turns the import's progress calls into the window's labels and gauges. It holds a reference to
// the window and lives on Button1Click's stack, so it is valid only during that run.
class JanelaPastaSim::Barra : public ProgressoEstrutura {
public:
    explicit Barra(JanelaPastaSim &janela) : m_janela(janela) {}
    void fase(const QString &titulo, const QString &passo) override
    {
        m_janela.Label1->setText(titulo);
        m_janela.Label2->setText(passo);
    }
    void linha(int porcento) override
    {
        m_janela.Gauge1->setValue(porcento);
        // The import runs inside the click handler, so without this call the window would not
        // repaint until the end. It also lets clicks, Escape and close requests in, which is why
        // those paths test m_executando.
        QCoreApplication::processEvents();
    }
    void total(int porcento) override { m_janela.Gauge2->setValue(porcento); }

private:
    JanelaPastaSim &m_janela;
};

JanelaPastaSim::JanelaPastaSim(platform::Database &conexao, const QString &nome, const QString &titulo,
                               QStringList mascaras, QWidget *parent)
    : QWidget(parent), m_conexao(conexao), m_mascaras(std::move(mascaras))
{
    setObjectName(nome);
    setWindowTitle(titulo);

    m_pastas = new QFileSystemModel(this);
    m_pastas->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_pastas->setRootPath(QString());
    DirectoryListBox1 = new QTreeView(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setModel(m_pastas);
    // Column 0 holds the folder's name; the model's other columns are hidden.
    for (int coluna = 1; coluna < m_pastas->columnCount(); ++coluna)
        DirectoryListBox1->hideColumn(coluna);
    DirectoryListBox1->setHeaderHidden(true);
    // Must come after setModel, which gives the view a new selection model; a connection made
    // earlier would watch the old one.
    connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &atual) { setPasta(m_pastas->filePath(atual)); });

    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    // The list only shows what the masks match: the import receives the folder, not a choice of
    // files.
    FileListBox1->setEnabled(false);

    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Gauge1 = new QProgressBar(this);
    Gauge2 = new QProgressBar(this);
    for (QProgressBar *g : {Gauge1, Gauge2}) {
        g->setRange(0, 100);
        g->setValue(0);
    }
    Edit1 = new QLineEdit(this);
    Edit1->hide();
    Button1 = new QPushButton(QStringLiteral("Importar"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Fechar"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);

    auto *listas = new QHBoxLayout;
    listas->addWidget(DirectoryListBox1, 1);
    listas->addWidget(FileListBox1, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(Button1);
    botoes->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(listas);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Gauge1);
    layout->addWidget(Gauge2);
    layout->addLayout(botoes);

    // Comes last because setPasta uses FileListBox1 and Button1, which must exist by then.
    setPasta(platform::initialDialogFolder());
}

JanelaPastaSim::~JanelaPastaSim() = default;

void JanelaPastaSim::setPasta(const QString &pasta)
{
    m_pasta = pasta;
    FileListBox1->clear();
    const QStringList arquivos = QDir(pasta).entryList(m_mascaras, QDir::Files, QDir::Name | QDir::IgnoreCase);
    FileListBox1->addItems(arquivos);
    // A folder with no matching file leaves the button off, and so does a change of folder during
    // a run; Button1Click sets it again when the run is over.
    Button1->setEnabled(!arquivos.isEmpty() && !m_executando);
}

bool JanelaPastaSim::Button1Click()
{
    if (m_executando)
        return false;
    m_executando = true;
    Button1->setEnabled(false);
    Edit1->setText(m_pasta);
    Barra barra(*this);
    const bool ok = platform::runHandler([&] { executa(m_conexao, m_pasta, barra); });
    m_executando = false;
    // The list is counted again rather than assumed full, since a folder chosen while the run
    // handled events may have emptied it.
    Button1->setEnabled(FileListBox1->count() > 0);
    return ok;
}

void JanelaPastaSim::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Goes through close() so that closeEvent can refuse Escape during a run as it does the
        // other ways of closing.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void JanelaPastaSim::closeEvent(QCloseEvent *event)
{
    // A run in progress keeps the window.
    if (m_executando) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}
