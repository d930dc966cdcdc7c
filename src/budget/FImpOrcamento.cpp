/*
 * Builds the budget printing dialog from a fixed table of boxes and runs the windows behind the
 * ticked ones. The table drives everything: its row order gives the layout and the running order,
 * and the row index pairs each entry with its check box. Confirming walks the table and hands each
 * ticked row to one routine, which reuses or creates the window, shows it unless it is a hidden
 * statement, then runs, closes or keeps it as the row's mode says. The general emission click also
 * sets a flag that later decides whether some windows stay open.
 */
#include "FImpOrcamento.h"

#include "Demonstrativo.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/Desktop.h"
#include "platform/Handler.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace budget {

namespace {

using E = ExecucaoCaixa;

// Boxes 1 to 17 of the general emission, and 20.
bool ehDemonstrativo(const char *nome)
{
    // Skips the eight letters of "CheckBox" and reads the rest as a number: "CheckBox17" gives 17
    // and passes, "CheckBox18" gives 18 and does not. A suffix that is not a number gives 0 and is
    // rejected.
    const QString n = QString::fromLatin1(nome);
    const int numero = n.mid(8).toInt();
    return numero >= 1 && numero <= 17;
}

bool nomeIgual(const char *a, const char *b)
{
    // Compares the text, since == on two const char pointers would compare addresses.
    return qstrcmp(a, b) == 0;
}

// Closes a statement window (and its MDI frame) at once.
void fecha(QWidget *janela)
{
    if (!janela)
        return;
    // Inside the MDI area the parent is the frame, and deleting the frame takes the window with
    // it. A window without a frame is closed and deleted itself.
    QWidget *moldura = qobject_cast<QMdiSubWindow *>(janela->parentWidget());
    if (!moldura)
        moldura = janela;
    moldura->close();
    // close() alone would leave a WA_DeleteOnClose widget alive until the event loop runs; the
    // delete ends it before the next statement starts.
    delete moldura;
}

}

const std::vector<CaixaImpressao> &CaixasImpressao()
{
    // A row's position matters: m_caixas is filled in this order and read by the same index. The
    // digits in the name matter too, because they decide whether the general emission ticks the
    // box.
    static const std::vector<CaixaImpressao> caixas = {
        {"CheckBox19", "Realizar Crítica da Composição do Orçamento", "TCriticaOrcamento", E::RodaEFecha},
        {"CheckBox3", "Receita por Fontes e Despesa por Órgãos", "TRelRecFonteDespUso", E::RodaEFecha},
        {"CheckBox2", "Receita por Fontes e Despesa por Unidades Orçamentárias", "TRelRecFonteDespUnidade", E::RodaEFecha},
        {"CheckBox1", "Receita por Fontes e Despesa por Funções", "TRelRecFonteDesFuncao", E::RodaEFecha},
        {"CheckBox4",
         "Receita e Despesa Segundo as Categorias Econômicas .......................................Anexo 01",
         "TRelRecDesCatEco", E::RodaEFecha},
        {"CheckBox5",
         "Receita Segundo as Categorias Econômicas .........................................................Anexo 02",
         "TRelRecCatEco", E::FechaSeEmissaoGeral},
        {"CheckBox6",
         "Despesa Segundo as Categorias Econômica .........................................................Anexo 02",
         "TRelDesCatEco", E::RodaEFecha},
        {"CheckBox7", "Detalhamento da Despesa", "TRelDetalhamentoDespesa", E::RodaEFecha},
        {"CheckBox8",
         "Programa de Trabalho ............................................................................................Anexo 06",
         "TRelProgTrabConsoliado", E::RodaEFecha},
        {"CheckBox20",
         "Programa de Trabalho Consolidado.......................................................................  Anexo 06",
         "TRelProgTrabalho", E::FechaSeEmissaoGeral},
        {"CheckBox9",
         "Despesa por Funções, Subfunções, Programas por Projetos e Atividades .............Anexo 07", "TDepAnexo7",
         E::FicaAberta},
        {"CheckBox10",
         "Despesa por Funções, Subfunções Conforme o Vínculo ...................................... Anexo 08",
         "TRelProgTrabVinculo", E::RodaEFecha},
        {"CheckBox11", "Consolidação da Natureza da Despesa Segundo as Categorias Econômicas", "TRelDesCatEcoConsolidado",
         E::FechaSeEmissaoGeral},
        {"CheckBox12",
         "Despesas por Órgãos e Funções .......................................................................... Anexo 09",
         "TRelDespOrgFuncao", E::RodaEFecha},
        {"CheckBox13", "Receita por Fontes e Legislação", "TRelRecLegis", E::RodaEFecha},
        {"CheckBox14", "Ações por Projetos, Atividades e Operações Especiais", "TRelAcoesporTipo", E::RodaEFecha},
        {"CheckBox15", "Receita por Fontes", "TRelReceitaFonte", E::RodaEFecha},
        {"CheckBox16", "Despesa por Órgãos", "TRelDespesaOrgao", E::RodaEFecha},
        {"CheckBox17", "Programação da Execução Orçamentária e Financeira", "TRelDesenbolso", E::RodaEFecha},
        {"CheckBox18", "Emissão Geral do Orçamento", "", E::Nenhuma},
    };
    return caixas;
}

TImpOrcamento::TImpOrcamento(platform::MainWindow &principal, QWidget *parent) : QWidget(parent), m_principal(principal)
{
    setObjectName(QStringLiteral("TImpOrcamento"));
    setWindowTitle(QString::fromUtf8("Impressão do Orçamento"));
    // Closing the dialog destroys it, so a raw pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty(PropriedadeCentrada, true);
    auto *l = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(QString::fromUtf8(" Impressão Orçamento "), this);
    auto *lg = new QVBoxLayout(grupo);
    const auto separador = [grupo, lg] {
        auto *linha = new QFrame(grupo);
        linha->setFrameShape(QFrame::HLine);
        lg->addWidget(linha);
    };
    for (const CaixaImpressao &c : CaixasImpressao()) {
        if (nomeIgual(c.nome, "CheckBox18"))
            separador();
        auto *box = new QCheckBox(QString::fromUtf8(c.legenda), grupo);
        box->setObjectName(QString::fromLatin1(c.nome));
        box->setEnabled(disponivel(c));
        lg->addWidget(box);
        // One push for each row, with no row skipped, keeps m_caixas parallel to the table. Box
        // lookup by name relies on it, so the connections below must come after this loop.
        m_caixas.push_back(box);
        if (nomeIgual(c.nome, "CheckBox19"))
            separador();
    }
    l->addWidget(grupo);
    auto *botoes = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Confirmar"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Cancelar"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    botoes->addWidget(Button1);
    botoes->addWidget(Button2);
    l->addLayout(botoes);
    connect(caixa("CheckBox18"), &QCheckBox::clicked, this, [this] { platform::runHandler([this] { CheckBox18Click(); }); });
    connect(caixa("CheckBox19"), &QCheckBox::clicked, this, [this] { platform::runHandler([this] { CheckBox19Click(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { platform::runHandler([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
}

bool TImpOrcamento::disponivel(const CaixaImpressao &c) const
{
    // A box can be used only if a window factory is registered for its class. The general emission
    // box has no class and is always accepted.
    return c.execucao == E::Nenhuma || ExisteFabricaJanela(QString::fromLatin1(c.classe));
}

QCheckBox *TImpOrcamento::caixa(const char *nome) const
{
    const auto &tabela = CaixasImpressao();
    for (size_t i = 0; i < tabela.size(); ++i)
        if (nomeIgual(tabela[i].nome, nome))
            return m_caixas[i];
    // An unknown name gives null, which callers have to expect.
    return nullptr;
}

void TImpOrcamento::CheckBox18Click()
{
    // Set on either click, ticking or unticking, and kept until the dialog is next shown by the
    // program.
    EmissaoGeral = 1;
    const bool marca = caixa("CheckBox18")->isChecked();
    const auto &tabela = CaixasImpressao();
    for (size_t i = 0; i < tabela.size(); ++i)
        if (ehDemonstrativo(tabela[i].nome))
            m_caixas[i]->setChecked(marca && m_caixas[i]->isEnabled());
}

void TImpOrcamento::CheckBox19Click()
{
    const bool critica = caixa("CheckBox19")->isChecked();
    const auto &tabela = CaixasImpressao();
    for (size_t i = 0; i < tabela.size(); ++i) {
        if (nomeIgual(tabela[i].nome, "CheckBox19"))
            continue;
        // Confirming looks at the tick and not at the enabled state, so disabling alone would
        // still let these statements run. The general emission box may keep its tick because
        // confirming skips its row.
        if (critica && !nomeIgual(tabela[i].nome, "CheckBox18"))
            m_caixas[i]->setChecked(false);
        // Unticking the check gives back only the boxes that have a factory; the ticks cleared
        // earlier do not return.
        m_caixas[i]->setEnabled(!critica && disponivel(tabela[i]));
    }
}

void TImpOrcamento::Button1Click()
{
    const auto &tabela = CaixasImpressao();
    for (size_t i = 0; i < tabela.size(); ++i)
        if (tabela[i].execucao != E::Nenhuma && m_caixas[i]->isChecked())
            executa(tabela[i]);
}

void TImpOrcamento::executa(const CaixaImpressao &c)
{
    const QString classe = QString::fromLatin1(c.classe);
    QPointer<QWidget> &referencia = ReferenciaDemonstrativo(classe);
    // A window still open from an earlier run is used again; a new one is made only when the
    // reference is empty.
    if (!referencia) {
        const FabricaJanela fabrica = FabricaDeJanela(classe);
        if (!fabrica)
            return;
        referencia = fabrica(m_principal);
        if (!referencia)
            return;
    }
    // A separate guarded pointer, because the shared reference is cleared before the window is
    // closed. It turns null if the window is destroyed while running, and fecha then does nothing.
    QPointer<QWidget> janela = referencia;
    // Null when the window is not a budget statement; it is then shown like the others, and
    // BitBtn1Click is not called.
    auto *demonstrativo = dynamic_cast<TRelatorioOrcamento *>(janela.data());
    const bool oculta = demonstrativo && demonstrativo->descricao().tipo == TipoDemonstrativo::Oculto;
    // A hidden statement runs without being shown; the others are MDI children.
    if (!oculta) {
        setUpdatesEnabled(false);
        QMdiArea *mdi = m_principal.mdiArea();
        // A reused window already sits in a frame, so it is not wrapped, resized or centred again.
        const bool nova = mdi && !qobject_cast<QMdiSubWindow *>(janela->parentWidget());
        if (nova) {
            QMdiSubWindow *moldura = mdi->addSubWindow(janela);
            moldura->setAttribute(Qt::WA_DeleteOnClose);
            // Without this, destroying the inner window by itself would leave an empty frame in
            // the MDI area.
            connect(janela, &QObject::destroyed, moldura, &QObject::deleteLater);
        }
        janela->show();
        if (nova) {
            // Wide enough for its whole title, in the middle of the main window's area.
            auto *moldura = static_cast<QMdiSubWindow *>(janela->parentWidget());
            const int titulo = moldura->fontMetrics().horizontalAdvance(moldura->windowTitle())
                               + moldura->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, moldura) * 4;
            // Four title bar heights are allowed beside the text: a 300 pixel title with a 24
            // pixel bar needs 396, so a 350 pixel frame grows to 396 and a 500 pixel one is left
            // alone.
            if (moldura->width() < titulo)
                moldura->resize(titulo, moldura->height());
            platform::centerOnOwner(*moldura, mdi->viewport());
        }
        setUpdatesEnabled(true);
    }
    switch (c.execucao) {
    case E::RodaEFecha:
        try {
            if (demonstrativo)
                demonstrativo->BitBtn1Click();
        } catch (...) {
            // The same cleanup as after a normal run, so a failed statement leaves neither a
            // window nor a reference to it; the exception then goes on to the caller.
            referencia = nullptr;
            fecha(janela);
            throw;
        }
        // Cleared first, so the next run of this class creates a new window.
        referencia = nullptr;
        fecha(janela);
        break;
    case E::FechaSeEmissaoGeral:
        // The flag counts here, not the present state of the general emission box.
        if (EmissaoGeral == 1) {
            referencia = nullptr;
            fecha(janela);
        }
        break;
    case E::FicaAberta:
    case E::Nenhuma:
        break;
    }
}

void TImpOrcamento::showEvent(QShowEvent *event)
{
    // Spontaneous shows come from the window system, such as restoring a minimised window, and
    // must not forget a general emission click.
    if (!event->spontaneous())
        EmissaoGeral = 0;
    QWidget::showEvent(event);
}

void TImpOrcamento::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

TImpOrcamento *CriaImpOrcamento(platform::MainWindow &principal)
{
    // Created without a parent; it frees itself when closed.
    return new TImpOrcamento(principal);
}

}
