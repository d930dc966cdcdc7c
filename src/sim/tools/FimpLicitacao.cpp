/*
 * Builds a window that lists contract rows in a grid, tracks a folder and its "li*.LCO" files, and
 * hands the work to functions of ImportaLicitacaoSim. A move in the folder tree stores the path in
 * m_pasta and then calls DirectoryListBox1Change, which points the file list there and enables or
 * disables the import button. The grid is filled on opening and again at the start of an import.
 * The registered factory keeps one window at a time through the global ImpLicitacao.
 */
#include "FimpLicitacao.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/Handler.h"
#include "platform/Paths.h"
#include "sim/tools/ImportaLicitacaoSim.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>

QPointer<TImpLicitacao> ImpLicitacao;

TImpLicitacao::TImpLicitacao(platform::Database &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    setObjectName(QStringLiteral("ImpLicitacao"));
    setWindowTitle(QStringLiteral("Importa Licitações"));
    // Closing deletes the window, which empties the QPointer ImpLicitacao and lets the factory
    // build a new one next time.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(560, 420);

    m_pastas = new QFileSystemModel(this);
    m_pastas->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_pastas->setRootPath(QDir::rootPath());
    DirectoryListBox1 = new QTreeView(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setModel(m_pastas);
    // Leaves column 0, the folder name, and hides size, type and date.
    for (int c = 1; c < m_pastas->columnCount(); ++c)
        DirectoryListBox1->hideColumn(c);
    DirectoryListBox1->setGeometry(10, 10, 260, 250);

    m_arquivos = new QFileSystemModel(this);
    m_arquivos->setFilter(QDir::Files);
    m_arquivos->setNameFilters({QStringLiteral("li*.LCO")});
    // Files outside the name filter are hidden; with the default setting they would be shown
    // greyed out.
    m_arquivos->setNameFilterDisables(false);
    FileListBox1 = new QTreeView(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setModel(m_arquivos);
    FileListBox1->setRootIsDecorated(false);
    FileListBox1->setEnabled(false);
    FileListBox1->setGeometry(280, 10, 270, 250);

    // The list's rows lie over the folder tree and the file list.
    m_lista = new QStandardItemModel(0, 4, this);
    m_lista->setHorizontalHeaderLabels({QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3"),
                                        QStringLiteral("C4")});
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(m_lista);
    DBGrid1->setGeometry(10, 10, 540, 250);
    DBGrid1->raise();

    auto *rotulo = new QLabel(QStringLiteral("Empenho"), this);
    rotulo->setGeometry(10, 272, 80, 22);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(90, 272, 200, 24);
    Button3 = new QPushButton(QStringLiteral("OK"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(300, 270, 80, 28);
    Button1 = new QPushButton(QStringLiteral("Importar"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(10, 320, 120, 30);
    Button2 = new QPushButton(QStringLiteral("Fechar"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(140, 320, 120, 30);
    Button2->hide();
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 360, 540, 22);

    connect(Button1, &QPushButton::clicked, this, [this] { platform::runHandler([this] { Button1Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { platform::runHandler([this] { Button3Click(); }); });
    // Must come after setModel, which gives the view a new selection model; a connection to the
    // earlier one would not fire.
    connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &atual) {
                m_pasta = m_pastas->filePath(atual);
                DirectoryListBox1Change();
            });

    m_pasta = platform::varneoRoot();
    // Already runs the handler connected above, so the button's state may change here; that is why
    // it is enabled again further down.
    DirectoryListBox1->setCurrentIndex(m_pastas->index(m_pasta));
    m_arquivos->setRootPath(m_pasta);
    FileListBox1->setRootIndex(m_arquivos->index(m_pasta));
    // Enabled when the window opens; the folder's files decide from the first change on.
    Button1->setEnabled(true);
    carregaLista();
}

// The path is stored after the tree moves, because the selection handler overwrites m_pasta, with
// an empty path if the tree has no such folder. The explicit call then covers the case where the
// current index did not change and no signal came.
void TImpLicitacao::definePasta(const QString &pasta)
{
    DirectoryListBox1->setCurrentIndex(m_pastas->index(pasta));
    m_pasta = pasta;
    DirectoryListBox1Change();
}

void TImpLicitacao::DirectoryListBox1Change()
{
    m_arquivos->setRootPath(m_pasta);
    FileListBox1->setRootIndex(m_arquivos->index(m_pasta));
    // Reads the disk directly: QFileSystemModel loads folders in the background and may still be
    // empty at this point.
    const QStringList arquivos = QDir(m_pasta).entryList({QStringLiteral("li*.LCO")}, QDir::Files);
    Button1->setEnabled(!arquivos.isEmpty());
}

// Rebuilds the grid from the contract list. The rows are removed first, so a repeated call does
// not duplicate them.
void TImpLicitacao::carregaLista()
{
    m_lista->removeRows(0, m_lista->rowCount());
    const platform::CsvFile lista = LeListaContratosSim(PastaContratosSim(m_db));
    const QList<int> larguras{3, 11, 20, 15};
    for (int i = 0; i < lista.size(); ++i) {
        // Columns 0 to 3 show fields 1 to 4 of the list, cut to 3, 11, 20 and 15 characters. The
        // model owns the items once the row is appended.
        QList<QStandardItem *> linha;
        for (int c = 0; c < 4; ++c)
            linha << new QStandardItem(lista.text(i, c + 1).left(larguras[c]));
        m_lista->appendRow(linha);
    }
}

// The grid is refreshed before the import starts, and both use the folder that PastaContratosSim
// returns.
void TImpLicitacao::Button1Click()
{
    Edit1->setText(m_pasta);
    carregaLista();
    Label1->setText(QStringLiteral("Importando "));
    ImportaCompetenciasContratosSim(m_db, PastaContratosSim(m_db));
}

void TImpLicitacao::Button3Click() { AjustaItensEmpenhoSim(m_db, Edit1->text()); }

// Escape closes the window, and with it deletes it; other keys go on to QWidget.
void TImpLicitacao::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void RegistraImportaLicitacao()
{
    RegistraFabricaJanela(QStringLiteral("TImpLicitacao"), [](platform::MainWindow &principal) -> QWidget * {
        // An open window is returned as it is, with its folder and text kept; a new one is built
        // when the pointer is empty.
        if (!ImpLicitacao)
            ImpLicitacao = new TImpLicitacao(principal.SQLConnection1);
        return ImpLicitacao;
    });
}
