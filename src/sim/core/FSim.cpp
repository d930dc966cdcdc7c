/*
 * Builds a narrower SIM window on top of TFrmSimSIAFIC: the constructor moves, hides and rewires
 * inherited controls, adds new ones, and then lets FormCreate load the context and fill the
 * fields. MaskEdit1Change picks the folder, the panel and the buttons from the send type and the
 * year held in the context. Button clicks run a handler here or a writer looked up by name in
 * EscritoresSim, and both work on the shared m_ctx and m_db. Long work passes through
 * comandoLongo, which admits one command at a time and whose flag makes closeEvent refuse to
 * close. The generators reach the controls through callbacks that the handlers fill in before
 * starting them.
 */
#include "FSim.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/AvisosBanco.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/blocks/SimOrcamentoAnual.h"
#include "sim/core/SimAntigo.h"
#include "sim/core/SimGeracao.h"
#include "sim/core/SimPreparacao.h"
#include "sim/history/LimpaCompetencia.h"
#include "registries/CadastroBase.h"
#include "sim/legacy/AuditoriaSim.h"
#include "sim/legacy/Sim2009.h"

#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSpinBox>

// A QPointer turns null by itself when the window is destroyed, so test it before each use.
QPointer<TSIM> SIM;

namespace {

// Fixed width of the window in pixels; the heading and the send type box are sized from it as
// well, so they follow a change here. The panels are not: they end at 495 + 178 = 673 and need at
// least that much.
constexpr int LarguraSimAntigo = 679;

// Makes one button of a panel's single column: 6 + 168 = 174 fits the 178 pixel panels, and rows
// sit 28 apart (6, 34, 62 and so on). The object name is more than a label: the rights check and
// some registry lookups use it as their key, so renaming a button changes what it may do. The
// panel owns the button.
QPushButton *botaoPainel(QWidget *pai, const QString &nome, const QString &texto, int y, bool habilitado = true)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setGeometry(6, y, 168, 24);
    b->setEnabled(habilitado);
    return b;
}

}

TSIM::TSIM(platform::Database &db, QWidget *parent) : TFrmSimSIAFIC(db, SemCriacao{}, parent)
{
    setObjectName(QStringLiteral("SIM"));
    setWindowTitle(QStringLiteral("Sistema de Informações Municipais - SIM"));
    // Does nothing when no factory is registered or there is no main window. A QDialog runs
    // through exec, which returns once it is closed; another widget gets its modality before show,
    // because Qt applies a change of modality only to a window that is not yet visible.
    MostraOficio = [this] {
        const FabricaJanela fabrica = FabricaDeJanela(QStringLiteral("TImpOficio2010"));
        if (!fabrica || !platform::mainWindow())
            return;
        QWidget *oficio = fabrica(*platform::mainWindow());
        if (auto *dialogo = qobject_cast<QDialog *>(oficio)) {
            dialogo->exec();
        } else if (oficio) {
            oficio->setWindowModality(Qt::ApplicationModal);
            oficio->show();
        }
    };
    // Has to come before FormCreate, which ends in SpinEdit1Change and so needs the new radio
    // button and audit buttons in place.
    montaJanelaAntiga();
    platform::runHandler([this] { FormCreate(); });
}

TSIM::~TSIM() = default;

// Works in a fixed sequence: adjust the inherited controls, create the new ones, connect them, and
// install the key filter last so that it covers the widgets made here too.
void TSIM::montaJanelaAntiga()
{
    Label14->setText(QStringLiteral("Sistema de Informações Municipais - SIM"));
    Label14->resize(LarguraSimAntigo - Label14->x() - 8, Label14->height());
    Label15->setText(QStringLiteral("Versão 2023.01.25.1"));
    Label15->resize(Label15->fontMetrics().horizontalAdvance(Label15->text()) + 26, Label15->height());

    // The send types: a fourth one between "Sim Mensal" and the audit; no
    // first-generation or test-only boxes.
    CBPrimeiraGeracao->hide();
    CheckBox20->hide();
    RadioButton4 = new QRadioButton(QStringLiteral("SIM - Contas de Governo"), GroupBox1);
    {
        // Four send types in the narrower window: the gaps between them shrink
        // so that the last one ends inside the box.
        GroupBox1->resize(LarguraSimAntigo - 2 * GroupBox1->x(), GroupBox1->height());
        // The order of this list is the order on screen, from left to right.
        const auto tipos = {RadioButton2, RadioButton1, RadioButton4, RadioButton3};
        int textos = 0;
        for (QWidget *w : tipos)
            textos += w->sizeHint().width();
        const int margem = 4;
        // The free width is split over the three gaps. In a box of 663, texts of 640 leave (663 -
        // 8 - 640) / 3 = 5 pixels each; texts of 600 would give 18, which is capped at 12. The
        // floor of 2 keeps the gap from turning negative with a wide font.
        const int vao = std::clamp((GroupBox1->width() - 2 * margem - textos) / 3, 2, 12);
        int x = margem;
        const int topo = RadioButton1->y();
        for (QWidget *w : tipos) {
            const QSize dica = w->sizeHint();
            w->setGeometry(x, topo, dica.width(), dica.height());
            x += dica.width() + vao;
        }
    }

    // The unit code of the update tools, under the exercise (where the
    // test-only box of the newer window is), left of the send types' panels.
    LabelUO = new QLabel(QStringLiteral("U.O."), this);
    const int linhaUO = SpinEdit1->y() + SpinEdit1->height() + 4;
    LabelUO->setGeometry(Label6->x(), linhaUO + 2,
                         std::max(LabelUO->sizeHint().width(), LabelUO->fontMetrics().horizontalAdvance(LabelUO->text()) + 6),
                         SpinEdit1->height());
    MaskEdit2 = new QLineEdit(this);
    MaskEdit2->setObjectName(QStringLiteral("MaskEdit2"));
    // Two required digits, a dash and two optional ones. The mask is set before the signal is
    // connected, so setting it does not reach the handler below.
    MaskEdit2->setInputMask(QStringLiteral("99-00"));
    MaskEdit2->setGeometry(SpinEdit1->x(), linhaUO, SpinEdit1->width(), SpinEdit1->height());
    // Its digits, the dash and the blanks of the mask dropped.
    connect(MaskEdit2, &QLineEdit::textChanged, this, [this](const QString &t) {
        // While a run holds the lock, the unit code it works with must not change under it.
        if (execucaoTravada())
            return;
        QString digitos;
        for (QChar c : t)
            if (c.isDigit())
                digitos += c;
        // "12-03" is stored as "1203", and an empty field, whose text is only the dash, as an
        // empty string.
        m_ctx.OrgaoUnidadeSim = digitos;
    });

    // Panels: right of the controls inside the fixed width, one row more.
    for (QFrame *p : {Mensal, Orcamento, Auditoria, ContasGoverno})
        p->setGeometry(495, 112, 178, 350);

    // Shares its row with Gera2010, so it starts hidden; MaskEdit1Change decides by the year which
    // one the user sees.
    Button1 = botaoPainel(Mensal, QStringLiteral("Button1"), QStringLiteral("Gerar o S.I.M."), Gera2010->y());
    Button1->hide();
    Button46 = botaoPainel(Mensal, QStringLiteral("Button46"), QStringLiteral("Auditoria API"), 286);
    BtnSair->move(BtnSair->x(), 314);
    BtnSair->setEnabled(true);
    // Enabled again once an expense balancete is registered for the competence, or by a generation
    // through its callback.
    Button3->setEnabled(false);

    // Same arrangement as Button1 and Gera2010: one row for Button6 (2009) and Button22 (2010 and
    // 2011).
    Button6 = botaoPainel(Orcamento, QStringLiteral("Button6"), QStringLiteral("Gerar o S.I.M."), Button22->y());
    Button6->hide();
    Button30 = botaoPainel(Orcamento, QStringLiteral("Button30"), QStringLiteral("Importar"), 146);
    Button19 = botaoPainel(Orcamento, QStringLiteral("Button19"), QStringLiteral("Importar Orçamento"), 174);
    Button44->move(Button44->x(), 314);

    // "Balancete" of the newer window leaves the top row to "Gerar o S.I.M.".
    Button35->move(Button35->x(), 174);
    Button34 = botaoPainel(Auditoria, QStringLiteral("Button34"), QStringLiteral("Importar API"), 34);
    Button36 = botaoPainel(Auditoria, QStringLiteral("Button36"), QStringLiteral("Gerar Auditoria TCE"), 62);
    Button5 = botaoPainel(Auditoria, QStringLiteral("Button5"), QStringLiteral("Ajusta SIM"), 90);
    Button42 = botaoPainel(Auditoria, QStringLiteral("Button42"), QStringLiteral("Receita"), 118);
    Button40 = botaoPainel(Auditoria, QStringLiteral("Button40"), QStringLiteral("Atualiza NE"), 146, false);
    Button45 = botaoPainel(Auditoria, QStringLiteral("Button45"), QStringLiteral("Sair"), 314);
    // AC2009 and Ac2010 both sit in the top row. They cannot overlap on screen because
    // mostraBotoesAuditoria shows them for years that exclude each other.
    AC2009 = botaoPainel(Auditoria, QStringLiteral("AC2009"), QStringLiteral("Gerar o S.I.M."), 6);
    AC2009->hide();
    Ac2010 = botaoPainel(Auditoria, QStringLiteral("Ac2010"), QStringLiteral("Gerar o S.I.M."), 6, false);

    Button48 = botaoPainel(ContasGoverno, QStringLiteral("Button48"), QStringLiteral("Gerar PCG"), 6);
    Button54 = botaoPainel(ContasGoverno, QStringLiteral("Button54"), QStringLiteral("Imprimir Ofício"), 34);
    Button56 = botaoPainel(ContasGoverno, QStringLiteral("Button56"), QStringLiteral("Consultar Hitórico"), 62);
    Button60 = botaoPainel(ContasGoverno, QStringLiteral("Button60"), QStringLiteral("Sair"), 314);
    Button47 = botaoPainel(ContasGoverno, QStringLiteral("Button47"), QStringLiteral("Gerar o S.I.M."), 90);
    Button47->hide();

    // The preview checks ("Checar"); "Simula SIM" shows its panel inside the
    // window, where the per-governo window puts it.
    Button18->setText(QStringLiteral("Checar"));
    // So does the 2009 checker's button.
    Button8 = new QPushButton(QStringLiteral("Checa"), this);
    Button8->setObjectName(QStringLiteral("Button8"));
    Button8->setGeometry(700, 8, 75, 25);

    // Wraps a slot so that it runs inside platform::runHandler, as FormCreate does; connect new
    // buttons through it too.
    auto handler = [](auto fn) { return [fn] { platform::runHandler(fn); }; };
    connect(RadioButton4, &QRadioButton::clicked, this, handler([this] { RadioButton4Click(); }));
    for (QPushButton *sair : {BtnSair, Button44, Button45, Button60})
        connect(sair, &QPushButton::clicked, this, handler([this] { Button43Click(); }));
    BtnSair->show();
    Button44->show();
    connect(BtnImprimirOficio, &QPushButton::clicked, this, handler([this] { Button16Click(); }));
    connect(Button54, &QPushButton::clicked, this, handler([this] { Button54Click(); }));
    connect(Button56, &QPushButton::clicked, this, handler([this] { Button56Click(); }));
    connect(Button5, &QPushButton::clicked, this, handler([this] { Button5Click(); }));
    // Button19 has no handler of its own: it is a second way into the inherited Button9Click.
    connect(Button19, &QPushButton::clicked, this, handler([this] { Button9Click(); }));
    // Not wrapped in comandoLongo, because Button48Click takes the lock itself. Wrapping it here
    // as well would make the inner call find the lock taken and return without running anything.
    // The same holds for Button1Click, AC2009Click and Ac2010Click below.
    connect(Button48, &QPushButton::clicked, this, handler([this] { Button48Click(); }));
    // Also outside comandoLongo, for another reason: a click made by a command that is already
    // running would otherwise be refused.
    connect(Button8, &QPushButton::clicked, this, handler([this] { Button8Click(); }));
    // The budget submission is a long command as well.
    disconnect(Button22, &QPushButton::clicked, this, nullptr);
    connect(Button22, &QPushButton::clicked, this, handler([this] { comandoLongo([this] { Button22Click(); }); }));
    // With a null slot, disconnect drops every connection from this signal to the window. Without
    // it an inherited connection would stay next to the new one, and one click would run the
    // preview twice, once outside the lock.
    disconnect(Button3, &QPushButton::clicked, this, nullptr);
    connect(Button3, &QPushButton::clicked, this, handler([this] {
        comandoLongo([this] {
            Panel1->move(125, 120);
            Button3Click();
        });
    }));
    disconnect(Button18, &QPushButton::clicked, this, nullptr);
    connect(Button18, &QPushButton::clicked, this, handler([this] { comandoLongo([this] { Button18Click(); }); }));

    // The tools of other subsystems, by the names of their buttons.
    connect(Button1, &QPushButton::clicked, this, handler([this] { Button1Click(); }));
    ligaServico(Button46, QStringLiteral("Button46"));
    disconnect(Button29, &QPushButton::clicked, this, nullptr);
    ligaServico(Button29, QStringLiteral("Button29"));
    ligaServico(Button30, QStringLiteral("Button30"));
    connect(Button6, &QPushButton::clicked, this, handler([this] { comandoLongo([this] { Button6Click(); }); }));
    // The registry key is passed apart from the button because the two can differ: this one runs
    // the service "Button27", and Button34 below runs "ac2015".
    ligaServico(BtnExportarHistoricoOrc, QStringLiteral("Button27"));
    ligaServico(Button34, QStringLiteral("ac2015"));
    // "Gerar Auditoria TCE", "Atualiza NE" (disabled, and nothing enables it)
    // and the hidden "Atz" click the update send of the commitments.
    disconnect(SpeedButton3, &QPushButton::clicked, this, nullptr);
    for (QPushButton *b : {Button36, Button40, SpeedButton3})
        connect(b, &QPushButton::clicked, this, handler([this] { comandoLongo([this] { Atz2010Click(); }); }));
    Atz2009 = new QPushButton(QStringLiteral("Atualiza 2009"), Mensal);
    Atz2009->setObjectName(QStringLiteral("Atz2009"));
    Button49 = new QPushButton(QStringLiteral("Atualiza 2009"), Auditoria);
    Button49->setObjectName(QStringLiteral("Button49"));
    for (QPushButton *b : {Atz2009, Button49}) {
        b->hide();
        connect(b, &QPushButton::clicked, this, handler([this] { comandoLongo([this] { Atz2009Click(); }); }));
    }
    ligaServico(Button42, QStringLiteral("Button42"));
    for (QPushButton *b : {AC2009, Button47})
        connect(b, &QPushButton::clicked, this, handler([this] { AC2009Click(); }));
    connect(Ac2010, &QPushButton::clicked, this, handler([this] { Ac2010Click(); }));
    connect(RadioButton3, &QRadioButton::clicked, this, [this] { mostraBotoesAuditoria(); });
    // These two have handlers of their own that look the service up when clicked, so they bypass
    // ligaServico. The check is repeated here to put them in m_semServico when the registry lacks
    // them; the lookup uses their object names.
    for (QPushButton *b : {Button48, Button8}) {
        if (!EscritoresSim().procura(b->objectName(), JanelaSimAntiga))
            m_semServico << b;
        b->setEnabled(!m_semServico.contains(b));
    }

    // The window previews the keys: Esc and Enter act wherever the focus is.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

// Connects a button straight to a registry service. With longo the service runs under the
// one-command lock, otherwise it runs directly inside runHandler.
void TSIM::ligaServico(QPushButton *botao, const QString &servico, bool longo)
{
    // Decided once, while the window is built: a service registered later finds its button
    // unconnected and listed in m_semServico, and gets it back only with a new window.
    if (!EscritoresSim().procura(servico, JanelaSimAntiga)) {
        m_semServico << botao;
        botao->setEnabled(false);
        return;
    }
    connect(botao, &QPushButton::clicked, this, [this, servico, longo] {
        platform::runHandler([&] {
            const auto executa = [&] {
                // Looked up again at each click instead of keeping the pointer, so a service that
                // is gone by then makes the click do nothing.
                if (const EscritorSim *s = EscritoresSim().procura(servico, JanelaSimAntiga))
                    (*s)(m_ctx, m_db);
            };
            if (longo)
                comandoLongo(executa);
            else
                executa();
        });
    });
}

// m_semServico has the last word: if "Button27" is not registered, MaskEdit1Change may ask for
// BtnExportarHistoricoOrc to be enabled and it still stays grey. A direct setEnabled(true) would
// bypass this, so use habilita for buttons tied to a service.
void TSIM::habilita(QPushButton *botao, bool sim)
{
    botao->setEnabled(sim && !m_semServico.contains(botao));
}

// Refuses instead of queueing: a second command that arrives while the first is running, for
// example from a click handled meanwhile, is dropped, and the callers here ignore the false they
// get.
bool TSIM::comandoLongo(const std::function<void()> &comando)
{
    if (m_comandoLongo)
        return false;
    m_comandoLongo = true;
    // Clears the flag even when the command throws; if it stayed set, the window could neither run
    // another command nor be closed.
    const auto fim = qScopeGuard([this] { m_comandoLongo = false; });
    executaTravado(comando);
    return true;
}

// Adds to the inherited list rather than replacing it, so the base window's own inputs stay
// included.
QList<QWidget *> TSIM::entradasDaExecucao() const
{
    return TFrmSimSIAFIC::entradasDaExecucao() << MaskEdit2;
}

QList<QWidget *> TSIM::botoesDaExecucao() const
{
    return TFrmSimSIAFIC::botoesDaExecucao()
           << QList<QWidget *>{Button1, Button6, Button22, Button45, Button60, AC2009, Ac2010, Button47, Button48};
}

void TSIM::FormCreate()
{
    // The size comes before the move because centring reads rect(). With the main window centred
    // on (800, 500), the 679 by 470 window is moved to (800 - 339, 500 - 234) = (461, 266).
    setFixedSize(LarguraSimAntigo, 470);
    if (platform::mainWindow() && platform::mainWindow()->isVisible())
        move(platform::mainWindow()->geometry().center() - rect().center());
    else if (const QScreen *tela = screen())
        move(tela->geometry().center() - rect().center());
    PodeFecharSim = 1;
    m_ctx.ModoSuporteSim = 0;
    m_ctx.ModoEnvioSim = 0;

    const platform::IniFile ini(platform::settingsFilePath());
    m_ctx.UnidadeDestinoSim = UnidadeDestinoSimDe(ini.value(QStringLiteral("Sim"), QStringLiteral("Destino")));

    MaskEdit1->clear();
    // An invalid phone ends the set-up here: the exercise and the city fields stay unfilled and
    // SpinEdit1Change is not run, but the constructor still completes and the window exists.
    if (CarregaContextoAntigo(m_ctx, m_db) == CargaContextoSim::FoneInvalido) {
        MostraAviso(QStringLiteral("Fone da entidade invállido"));
        return;
    }
    {
        // The change signal is held back and SpinEdit1Change is called by hand just below. That
        // way it runs exactly once, even when the loaded exercise equals the value already shown
        // and Qt would emit nothing.
        const QSignalBlocker bloqueio(SpinEdit1);
        SpinEdit1->setValue(m_ctx.Exercicio);
    }
    SpinEdit1Change();
    Edit1->setText(m_ctx.CodigoMunicipio);
    Edit3->setText(m_ctx.NomeMunicipio);
    // A code of three or more characters is locked; a shorter or empty one can still be typed, and
    // Edit1Exit saves it.
    Edit1->setReadOnly(Edit1->text().size() >= 3);
}

void TSIM::FormShow()
{
    // The base goes first so that the state given to Button24 below is the final one.
    TFrmSimSIAFIC::FormShow();
    // An entity without commitments sends the procurement block alone.
    if (!ExisteEmpenhoSim(m_db))
        Button24->setEnabled(true);
}

// A button is usable only if a factory exists for the window it opens. Button21 and Button56
// depend on the same window and differ only in the query type they set, while Button9 and Button19
// are two ways into the budget import.
void TSIM::atualizaBotoesDeJanela()
{
    Button7->setEnabled(ExisteFabricaJanela(QStringLiteral("TImpCpf")));
    Button14->setEnabled(ExisteFabricaJanela(QStringLiteral("TImpPat")));
    Button21->setEnabled(ExisteFabricaJanela(QStringLiteral("TConsultaSIM")));
    Button56->setEnabled(ExisteFabricaJanela(QStringLiteral("TConsultaSIM")));
    Button9->setEnabled(ExisteFabricaJanela(QStringLiteral("TImportaOrcamento")));
    Button19->setEnabled(ExisteFabricaJanela(QStringLiteral("TImportaOrcamento")));
    Button5->setEnabled(ExisteFabricaJanela(QStringLiteral("TFrmImpTalao")));
}

TipoEnvioJanelaSim TSIM::tipoEnvio() const
{
    // Tested before the base, which knows nothing of this fourth option. The null check covers
    // calls made before montaJanelaAntiga has created the button.
    if (RadioButton4 && RadioButton4->isChecked())
        return TipoEnvioJanelaSim::ContasGoverno;
    return TFrmSimSIAFIC::tipoEnvio();
}

// --- Send type and competence ------------------------------------------------------

void TSIM::RadioButton4Click()
{
    // Keeps the radio button right when the handler is called from code and not by a click.
    RadioButton4->setChecked(true);
    mostraPainel(ContasGoverno);
    Edit2->setText(PastaContasGovernoSim(m_ctx));
    Label14->setText(QStringLiteral("Sistema de Informações Municipais - SIM"));
    mostraBotoesAuditoria();
}

// Offers the audit resend that fits the exercise: AC2009 and Button47 for 2009, Ac2010 for 2010 to
// 2022, none for 2023. The user's right is checked under "TSIM" plus the button's object name.
void TSIM::mostraBotoesAuditoria()
{
    // The exercise can change before the audit buttons have been created.
    if (!AC2009)
        return;
    const int ano = SpinEdit1->value();
    const auto pode = [](QPushButton *b) { return registries::TemDireitoBotao(QStringLiteral("TSIM"), b->objectName()); };
    AC2009->setVisible(ano == 2009 && pode(AC2009));
    Button47->setVisible(ano == 2009 && pode(Button47));
    const bool em2010 = ano >= 2010 && ano <= 2022 && pode(Ac2010);
    Ac2010->setVisible(em2010);
    // Ac2010 is created disabled, so showing it is not enough.
    Ac2010->setEnabled(em2010);
}

void TSIM::ComboBox1Change()
{
    // Choosing a month enables nothing here.
    atualizaCompetencia();
}

void TSIM::SpinEdit1Change()
{
    // The heading names the exercise shown; the government accounts' panel keeps its own.
    if (!RadioButton4 || !RadioButton4->isChecked())
        Label14->setText(QStringLiteral("Sistema de Informações Municipais - SIM ") + SpinEdit1->text());
    // Must stay above the return for 2009, since that is the year in which AC2009 and Button47
    // have to appear.
    mostraBotoesAuditoria();
    // For 2009 the competence is left alone here; choosing a month in ComboBox1 updates it.
    if (SpinEdit1->text() == QLatin1String("2009"))
        return;
    atualizaCompetencia();
}

void TSIM::MaskEdit1Change()
{
    // The budget branch writes to MaskEdit1 itself, which would bring control back here; the flag
    // stops that second pass.
    if (m_mudandoCompetencia)
        return;
    m_mudandoCompetencia = true;
    const auto fim = qScopeGuard([this] { m_mudandoCompetencia = false; });
    // The year comes from the context and not from the text of the field, so the context must be
    // up to date before the field changes.
    const QString ano = m_ctx.anoCompetencia();
    switch (tipoEnvio()) {
    case TipoEnvioJanelaSim::Orcamento: {
        Edit2->setText(PastaOrcamentoAntigo(m_ctx));
        mostraPainel(Orcamento);
        // The budget is registered under month "00": the exercise 2010 gives "002010", which is
        // also the key looked up below.
        const QString orcamento = QStringLiteral("00") + ano;
        MaskEdit1->setText(orcamento);
        if (ano == QLatin1String("2009")) {
            Button22->hide();
            Button6->show();
        } else if (ano == QLatin1String("2010") || ano == QLatin1String("2011")) {
            Button6->hide();
            Button22->show();
        }
        // Only enables; an unregistered competence leaves the four buttons as they were.
        if (CompetenciaRegistradaSim(m_db, orcamento)) {
            for (QPushButton *b : {BtnImprimirOficio, BtnImprimirEtiquetas, BtnExportarHistoricoOrc, BtnRelConferencia})
                habilita(b);
        }
        break;
    }
    case TipoEnvioJanelaSim::Mensal: {
        Edit2->setText(PastaTipoEntidadeSim(m_ctx));
        mostraPainel(Mensal);
        // Looked up once, then used for the year's buttons and for Button3 at the end of the
        // branch.
        const bool balancete = BalanceteDespesaRegistradoSim(m_db, m_ctx.Competencia);
        if (ano == QLatin1String("2009")) {
            BtnRelConferencia->setVisible(balancete);
            Gera2010->hide();
            Button9->show();   // in its own row of the panel, clear of "Exportar Histórico"
            Button1->show();
            Button1->setFocus();
        } else if (ano == QLatin1String("2010")) {
            if (!balancete)
                Button1->hide();
            else
                habilita(Button24);
            Gera2010->show();
            Gera2010->setFocus();
        } else if (!balancete) {
            Button1->hide();
        }
        if (balancete)
            habilita(Button3);
        break;
    }
    case TipoEnvioJanelaSim::ContasGoverno:
        // The panel is not switched here, since RadioButton4Click has already shown it.
        Edit2->setText(PastaContasGovernoSim(m_ctx));
        mostraBotoesAuditoria();
        break;
    case TipoEnvioJanelaSim::Auditoria:
        mostraPainel(Auditoria);
        mostraBotoesAuditoria();
        break;
    }
}

void TSIM::Edit1Exit()
{
    // The city looked up at the creation gets the code; the preview panel stays where it is.
    GravaCodigoMunicipioSim(m_db, m_ctx, Edit1->text());
    Edit2->setText(PastaTipoEntidadeSim(m_ctx));
}

// --- Other windows -----------------------------------------------------------------

void TSIM::Button21Click()
{
    // Set before the window opens: TConsultaSIM is shared with Button56Click, which asks for
    // "PCG".
    m_ctx.TipoConsultaSim = QStringLiteral("SIM");
    abreJanela(QStringLiteral("TConsultaSIM"));
}

void TSIM::Button26Click()
{
    ExcluiOrcamentoAntigoSim(m_ctx, m_db);
}

// Starts the 2009 budget generation, which reports back through the callbacks in l; l is local and
// lives only for this call.
void TSIM::Button6Click()
{
    LigacoesOrcamentoSim l;
    l.abreRelatorioErros = [] { platform::printFindings(1); };
    l.abreErrosDoItem = [this] {
        // Calling an empty std::function throws, so the report is opened only if one has been set.
        if (m_ctx.mostraRelatorioErros)
            m_ctx.mostraRelatorioErros(1);
    };
    // The apaga value counts only when simula is false; otherwise Button10 keeps its state.
    l.habilitaBotoes = [this](bool simula, bool conferencia, bool apaga) {
        habilita(Button3, simula);
        habilita(BtnRelConferencia, conferencia);
        if (!simula)
            habilita(Button10, apaga);
    };
    GeraOrcamento2009Sim(m_ctx, m_db, l, tipoEnvio() == TipoEnvioJanelaSim::Orcamento);
}

void TSIM::Button56Click()
{
    m_ctx.TipoConsultaSim = QStringLiteral("PCG");
    abreJanela(QStringLiteral("TConsultaSIM"));
}

// The callers pass 2 from BtnImprimirOficio and 1 from the government accounts panel. The guard
// restores 0 even if the letter throws.
void TSIM::imprimeOficio(int modoEnvio)
{
    m_ctx.ModoEnvioSim = modoEnvio;
    // The letter reads the mode while it is open; later runs register competences again.
    const auto fim = qScopeGuard([this] { m_ctx.ModoEnvioSim = 0; });
    if (MostraOficio)
        MostraOficio();
}

void TSIM::Button16Click()
{
    imprimeOficio(2);
}

void TSIM::Button54Click()
{
    imprimeOficio(1);
}

void TSIM::Button5Click()
{
    if (!CodigoMunicipioSimValido(Edit1->text())) {
        MostraAviso(QStringLiteral("Código do Município Inválido"));
        Edit1->setFocus();
        // Done before the abort, so that the user can still leave the window after an invalid
        // code. No return follows silentAbort: only its leaving the handler keeps TFrmImpTalao
        // from opening.
        BtnSair->setEnabled(true);
        platform::silentAbort();
    }
    abreJanela(QStringLiteral("TFrmImpTalao"));
}

// Goes through close() and therefore closeEvent, so the exit buttons are refused during a run just
// as Esc is.
void TSIM::Button43Click()
{
    close();
}

void TSIM::Button48Click()
{
    comandoLongo([this] {
        // Send mode 2 lasts only for this run; the guard puts it back to 0 on success and on an
        // exception alike.
        m_ctx.ModoEnvioSim = 2;
        const auto fim = qScopeGuard([this] { m_ctx.ModoEnvioSim = 0; });
        if (const EscritorSim *pcg = EscritoresSim().procura(QStringLiteral("Button48"), JanelaSimAntiga)) {
            (*pcg)(m_ctx, m_db);
            // The run itself ends silently: the user learns where its files are.
            platform::prompt().message(QStringLiteral("Informação"), QStringLiteral("Arquivos PCG gerados em ") + m_ctx.PastaSaida,
                                       platform::PromptIcon::Information);
        }
    });
}

void TSIM::Button1Click()
{
    comandoLongo([this] {
        // A reference, so the callbacks land in the window's own set of links. Gera2010Click fills
        // the same set, and each handler therefore assigns its own habilitaAposBloqueio before it
        // starts.
        SimJanelaGeracao &j = ligacoesGeracao();
        j.habilitaGerar = [this](bool sim) { Button1->setEnabled(sim); };
        j.habilitaSair = [this] { Button44->setEnabled(true); };
        j.limpaIndicadores = [this] { Edit4->clear(); };
        j.habilitaAposBloqueio = [this] {
            habilita(Button3);
            habilita(BtnRelConferencia);
        };
        SimOpcoesGeracao opcoes;
        GeraSim2009(m_ctx, m_db, opcoes, j);
    });
}

void TSIM::Button8Click()
{
    // The caller empties SIM_ERROS where it wants a clean list; the 2009
    // checker keeps the counts it finds.
    if (const EscritorSim *verificador = EscritoresSim().procura(QStringLiteral("Button8"), JanelaSimAntiga))
        (*verificador)(m_ctx, m_db);
}

void TSIM::Atz2010Click()
{
    enviaAtualizacao(QStringLiteral("Atz2010"));
}

void TSIM::Atz2009Click()
{
    enviaAtualizacao(QStringLiteral("Atz2009"));
}

// If the registry lacks the service, nothing runs and the fields keep their text.
void TSIM::enviaAtualizacao(const QString &servico)
{
    if (const EscritorSim *envio = EscritoresSim().procura(servico, JanelaSimAntiga)) {
        // Runs when the send ends, also by an exception, so the fields show how far it got.
        const auto mostra = qScopeGuard([this] {
            // Copied before MaskEdit1 is written, and Edit2 is filled last: the new competence can
            // trigger MaskEdit1Change, which writes a folder of its own to Edit2.
            const QString pasta = m_ctx.PastaSaida;
            MaskEdit1->setText(m_ctx.Competencia);
            Edit2->setText(pasta);
        });
        (*envio)(m_ctx, m_db);
    }
}

void TSIM::AC2009Click()
{
    geraAuditoria(true);
}

void TSIM::Ac2010Click()
{
    geraAuditoria(false);
}

// Shared by both layouts; the year and month come from the controls, while the layout depends only
// on the button clicked.
void TSIM::geraAuditoria(bool layout2009)
{
    comandoLongo([this, layout2009] {
        JanelaAuditoriaSim janela;
        janela.habilitaBotoes = [this](bool sim) {
            for (QPushButton *b : {AC2009, Ac2010, Button47})
                b->setEnabled(sim);
            // After all three have been enabled, this disables Ac2010 again if the exercise or the
            // user's rights do not offer it, so it has to come second.
            if (sim)
                mostraBotoesAuditoria();
        };
        janela.habilitaSair = [this](bool sim) { Button45->setEnabled(sim); };
        janela.mostraCompetencia = [this](const QString &c) { MaskEdit1->setText(c); };
        janela.mostraPasta = [this](const QString &p) { Edit2->setText(p); };
        janela.relatorioErros = [this](int tag) {
            if (m_ctx.mostraRelatorioErros)
                m_ctx.mostraRelatorioErros(tag);
        };
        OpcoesAuditoriaSim opcoes;
        // The list counts from 0: index 0 is month 1, index 11 is month 12, and no selection (-1)
        // gives 0.
        opcoes.mes = ComboBox1->currentIndex() + 1;
        opcoes.exercicio = SpinEdit1->text();
        GeraAuditoriaSim(m_ctx, m_db, layout2009 ? LayoutAuditoriaSim::Sim2009 : LayoutAuditoriaSim::Sim2010, opcoes,
                         janela);
    });
}

// Deliberately empty override: the inherited action of this label does not run in this window.
void TSIM::Label10Click()
{
}

void TSIM::Gera2010Click()
{
    comandoLongo([this] {
        SimJanelaGeracao &j = ligacoesGeracao();
        j.desabilitaSair = [this] { BtnSair->setEnabled(false); };
        j.habilitaAposBloqueio = [this] {
            habilita(Button3);
            habilita(Button24);
        };
        SimOpcoesGeracao opcoes;
        // The main window's entity name wins; the one in the context serves when there is no main
        // window.
        opcoes.nomeEntidade = platform::mainWindow() ? platform::mainWindow()->NomeEntidade : m_ctx.NomeEntidadeSim;
        GeraSimAntigo(m_ctx, m_db, opcoes, j);
    });
}

void TSIM::LimpaCompetencia()
{
    ::LimpaCompetencia(m_ctx, m_db);
}

// --- Close and keys ---------------------------------------------------------------------

void TSIM::closeEvent(QCloseEvent *event)
{
    // Every way out ends here, including Esc and the exit buttons, so this one test protects a
    // running command. Any value of PodeFecharSim other than 1 also keeps the window open.
    if (m_comandoLongo || m_geracao.emGeracao || PodeFecharSim != 1) {
        event->ignore();
        return;
    }
    TFrmSimSIAFIC::closeEvent(event);
}

// Sees the keys of the widgets that existed when montaJanelaAntiga ended; one created later needs
// the filter installed separately. Menus are left out so that Esc and Enter keep their usual
// meaning there.
bool TSIM::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && !qobject_cast<QMenu *>(watched)) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Escape) {
            close();
            return true;
        }
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true consumes
        // the key, so Enter on a focused button moves on to the next control and does not press
        // it.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return TFrmSimSIAFIC::eventFilter(watched, event);
}
