/*
 * Gathers the signatories of the delivery letters and produces the documents that carry them.
 * FormCreate loads the names from the database into eight edits, and assinaturas() reads them
 * back. Both "Ok" handlers store those names first and then build the letter data through dados(),
 * so stored and printed names agree. BitBtn2Click previews the file list, writes the text letter
 * and closes the window, while BitBtn3Click only previews the government accounts letter.
 */
#include "FImpOficio2010.h"

#include "platform/Handler.h"
#include "platform/Report.h"
#include "sim/core/SimContexto.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>

QPointer<TImpOficio2010> ImpOficio2010;

namespace {

// Positions are relative to the group box. The label sits 3 pixels lower to line up with the text
// of the edit: y = 20 puts the label at 23 and the edit from 20 to 42, which leaves 4 pixels
// before the next row at 46. The group owns both widgets.
QLineEdit *caixa(QGroupBox *grupo, const QString &nome, const QString &rotulo, int y)
{
    auto *l = new QLabel(rotulo, grupo);
    l->setGeometry(8, y + 3, 80, 18);
    auto *e = new QLineEdit(grupo);
    e->setObjectName(nome);
    e->setGeometry(90, y, 180, 22);
    return e;
}

// The fixed width of 282 makes two columns fit the 594-pixel dialog: one from 10 to 292, the other
// from 302 to 584, with a margin of 10 on each side.
QGroupBox *grupo(QWidget *pai, const QString &titulo, int x, int y, int h)
{
    auto *g = new QGroupBox(titulo, pai);
    g->setGeometry(x, y, 282, h);
    return g;
}

}

// The context and the database are kept by reference and must outlive the dialog. Since closing
// deletes it, it has to be created with new, not on the stack.
TImpOficio2010::TImpOficio2010(SimContexto &ctx, platform::Database &db, const QString &nomeEntidade,
                               QWidget *parent)
    : QDialog(parent), m_ctx(ctx), m_db(db), m_nomeEntidade(nomeEntidade)
{
    setObjectName(QStringLiteral("ImpOficio2010"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Impressão do Ofício de Entrega do Sim e Contas de Governo 2014.02.25"));
    setFixedSize(594, 406);

    auto *topo = new QLabel(QStringLiteral("Geração do S.I.M."), this);
    topo->setGeometry(10, 6, 300, 18);
    auto *versao = new QLabel(
        QStringLiteral("PGI destinado ao envio dos arquivos de documentação mensal de 2014.  Versão: 5.1.9 de 04/02/2014"),
        this);
    versao->setGeometry(10, 24, 574, 18);

    QGroupBox *contabil = grupo(this, QStringLiteral(" Assessoria Contábil "), 10, 50, 100);
    Edit1 = caixa(contabil, QStringLiteral("Edit1"), QStringLiteral("Empresa:"), 20);
    Edit2 = caixa(contabil, QStringLiteral("Edit2"), QStringLiteral("Contador"), 46);
    Edit3 = caixa(contabil, QStringLiteral("Edit3"), QStringLiteral("C.R.C."), 72);
    QGroupBox *informatica = grupo(this, QStringLiteral(" Assessoria de Informática "), 302, 50, 100);
    Edit4 = caixa(informatica, QStringLiteral("Edit4"), QStringLiteral("Empresa:"), 20);
    Edit5 = caixa(informatica, QStringLiteral("Edit5"), QStringLiteral("Responsável"), 46);
    QGroupBox *documentacao = grupo(this, QStringLiteral("Respossável pela ducumentação "), 10, 160, 80);
    Edit6 = caixa(documentacao, QStringLiteral("Edit6"), QStringLiteral("Nome:"), 20);
    Edit7 = caixa(documentacao, QStringLiteral("Edit7"), QStringLiteral("Cargo:"), 46);
    QGroupBox *presidente = grupo(this, QStringLiteral(" Presidente T.C.M."), 302, 160, 80);
    Edit8 = caixa(presidente, QStringLiteral("Edit8"), QStringLiteral("Nome:"), 20);
    auto *cargo = new QLabel(QStringLiteral("Cargo:"), presidente);
    cargo->setGeometry(8, 49, 80, 18);

    BitBtn2 = new QPushButton(QStringLiteral("Ok"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(300, 360, 90, 28);
    BitBtn3 = new QPushButton(QStringLiteral("Ok"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setGeometry(396, 360, 90, 28);
    BitBtn1 = new QPushButton(QStringLiteral("Fecha"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(492, 360, 90, 28);
    // Each send mode shows its own "Ok"; any other shows both.
    BitBtn2->setVisible(ctx.ModoEnvioSim != 1);
    // Mode 1 leaves only BitBtn3, mode 2 leaves only BitBtn2, and a value such as 0 leaves both,
    // side by side.
    BitBtn3->setVisible(ctx.ModoEnvioSim != 2);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { platform::runHandler([this] { BitBtn2Click(); }); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { platform::runHandler([this] { BitBtn3Click(); }); });
    // Runs after the edits exist, since it writes to all eight of them.
    platform::runHandler([this] { FormCreate(); });
}

void TImpOficio2010::FormCreate()
{
    const AssinaturasOficioSim a = CarregaAssinaturasOficioSim(m_db);
    Edit1->setText(a.empresaContabil);
    Edit2->setText(a.contador);
    Edit3->setText(a.crc);
    Edit4->setText(a.empresaInformatica);
    Edit5->setText(a.analista);
    Edit6->setText(a.responsavel);
    Edit7->setText(a.cargo);
    Edit8->setText(a.presidente);
}

// The inverse of FormCreate: the same field-to-edit pairing must be kept in both, or a name would
// be stored under another role. Texts are taken as typed, and an empty edit gives an empty string.
AssinaturasOficioSim TImpOficio2010::assinaturas() const
{
    AssinaturasOficioSim a;
    a.empresaContabil = Edit1->text();
    a.contador = Edit2->text();
    a.crc = Edit3->text();
    a.empresaInformatica = Edit4->text();
    a.analista = Edit5->text();
    a.responsavel = Edit6->text();
    a.cargo = Edit7->text();
    a.presidente = Edit8->text();
    return a;
}

// Built anew on each call from the current text of the edits, so a handler that needs the same
// data twice should keep the result.
DadosOficioSim TImpOficio2010::dados() const
{
    return MontaDadosOficioSim(m_ctx, m_db, m_nomeEntidade, assinaturas(), data);
}

void TImpOficio2010::BitBtn2Click()
{
    GravaAssinaturasOficioSim(m_db, assinaturas());
    // One copy serves both the preview and the text letter, so the two cannot differ.
    const DadosOficioSim d = dados();
    platform::report::showPreview(ListaArquivosOficioSim(m_db, d));
    // The text letter follows the preview; the window closes with it.
    const auto fecha = qScopeGuard([this] { close(); });
    // Declared after the scope guard and therefore destroyed before it, so the progress dialog is
    // gone when the window closes. The guard also closes the window if writing throws, whereas an
    // exception in the preview leaves it open, as the guard does not exist yet.
    QProgressDialog progresso(this);
    progresso.setWindowTitle(QStringLiteral("Gravando"));
    // Puts the last four digits of the period before its first two: 032014 shows as ZZ201403.PGI.
    progresso.setLabelText(QStringLiteral("ZZ") + d.competencia.mid(2, 4) + d.competencia.left(2)
                           + QStringLiteral(".PGI"));
    // The progress callback returns nothing, so a cancel button would have no way to stop the
    // writing.
    progresso.setCancelButton(nullptr);
    // Shows the dialog at once instead of after Qt's default delay, which a short write might
    // never reach.
    progresso.setMinimumDuration(0);
    GravaOficioTextoSim(m_ctx, d, [&progresso](int feitos, int total) {
        // The maximum is set before the value, because a value above the current maximum would be
        // ignored.
        progresso.setMaximum(total);
        progresso.setValue(feitos);
    });
}

// Unlike BitBtn2Click, it writes no text letter and leaves the window open, so the names can be
// changed and the letter previewed again.
void TImpOficio2010::BitBtn3Click()
{
    GravaAssinaturasOficioSim(m_db, assinaturas());
    platform::report::showPreview(OficioContasGovernoSim(m_db, dados(), m_ctx.Exercicio));
}
