/*
 * Runs a creditor import from either of two buttons and shows its progress in the same window.
 * Both clicks go through importa, which hands ImportaCredores a Barra; through it the import calls
 * back with a file's path, which fills the grid, and with a percentage, which moves the gauge. The
 * flag m_executando ties these together, because the gauge update lets new clicks in.
 */
#include "imports/FImpCredor.h"

#include "platform/CsvReader.h"
#include "platform/Handler.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace imports {

class TImpCredor::Barra : public ProgressoCredores {
public:
    explicit Barra(TImpCredor &janela) : m_janela(janela) {}
    void arquivo(const QString &caminho) override { m_janela.mostraArquivo(caminho); }
    void linha(int porcento) override
    {
        m_janela.Gauge1->setValue(porcento);
        // Pending events are handled here so that the gauge repaints during the run; clicks on the
        // buttons get through too, which importa must turn away.
        QCoreApplication::processEvents();
    }

private:
    TImpCredor &m_janela;
};

TImpCredor::TImpCredor(platform::Database &conexao, QWidget *parent) : QWidget(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("ImpCredor"));
    setWindowTitle(QStringLiteral("Importa Credores"));
    Button1 = new QPushButton(QStringLiteral("Orvane"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Quarvo"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Gauge1 = new QProgressBar(this);
    Gauge1->setOrientation(Qt::Vertical);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    auto *botoes = new QVBoxLayout;
    botoes->addWidget(Button1);
    botoes->addWidget(Button2);
    botoes->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(Gauge1);
    layout->addLayout(botoes);
}

TImpCredor::~TImpCredor() = default;

bool TImpCredor::Button1Click() { return importa(OrigemCredores::Orvane); }
bool TImpCredor::Button2Click() { return importa(OrigemCredores::Quarvo); }

bool TImpCredor::importa(OrigemCredores origem)
{
    // A second click arriving through processEvents would start an import inside the running one
    // on the same connection; it gets false at once instead.
    if (m_executando)
        return false;
    m_executando = true;
    Barra barra(*this);
    // The settings are read inside the handler on each run, so a changed path counts from the next
    // click.
    const bool ok = platform::runHandler([&] {
        const platform::IniFile ini(platform::settingsFilePath());
        ImportaCredores(m_conexao, origem, ArquivoCredores(origem, ini), &barra);
    });
    m_executando = false;
    return ok;
}

void TImpCredor::mostraArquivo(const QString &caminho)
{
    const platform::CsvFile a = platform::CsvFile::read(caminho);
    // The grid is as wide as the longest record: records of 3, 5 and 4 fields give 5 columns, and
    // the shorter ones leave their last cells without an item.
    int colunas = 0;
    for (const auto &r : a.records())
        colunas = std::max(colunas, int(r.fields.size()));
    DBGrid1->clear();
    DBGrid1->setRowCount(a.size());
    DBGrid1->setColumnCount(colunas);
    for (int i = 0; i < a.size(); ++i) {
        const QStringList &campos = a.record(i).fields;
        for (int j = 0; j < campos.size(); ++j)
            DBGrid1->setItem(i, j, new QTableWidgetItem(campos[j]));
    }
}

}
