// Managing units: searched and picked, not edited.
#include "FUnidadeGestora.h"

#include "ModuloCadastros.h"

#include "platform/MainWindow.h"
#include "platform/Handler.h"

#include <QPushButton>
#include <QShowEvent>

namespace registries {

// Built once, on first use, like the other descriptions. It has no required fields and no save
// checks because both of its edit fields are read only; the rules it does carry concern deletion.
const DescricaoCadastro &DescricaoUnidadeGestora()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TUnidadeGestora");
        d.titulo = QStringLiteral("Unidades Gestoras");
        d.tabela = QStringLiteral("UNIDADEGESTORA");
        d.sqlBase = QStringLiteral("SELECT * FROM UNIDADEGESTORA");
        d.chave = QStringLiteral("UNICOD");
        d.grupoDireitos = QStringLiteral("Unidades Gestoras");
        d.camposBusca = {{QStringLiteral("Unidade Gestora"), QStringLiteral("UNINOME")},
                         {QString::fromUtf8("Código"), QStringLiteral("UNICOD")}};
        d.grade = {{QStringLiteral("UNICOD"), QString::fromUtf8("Código"), {}},
                   {QStringLiteral("UNINOME"), QStringLiteral("Unidade Gestora"), {}}};
        // The data page shows the current unit, read only (nothing is edited here).
        for (const auto &[coluna, rotulo] : {std::pair{"UNICOD", "Código:"}, std::pair{"UNINOME", "Unidade Gestora:"}}) {
            // Column names are plain ASCII, while the labels hold accented letters and so need the
            // UTF-8 conversion.
            CampoEdicao c{QString::fromLatin1(coluna), QString::fromUtf8(rotulo), CampoEdicao::Texto};
            c.somenteLeitura = true;
            d.edicao.push_back(c);
        }
        d.perguntaExcluir = QStringLiteral("Excluir Unidade Gestora?");
        // A managing unit that a bank account, a manager or a budget unit's
        // link names stays.
        const QString dependencia = QString::fromUtf8("Existe dependêcia para este registro. Exclusão Negada!");
        // Each query looks for the unit's code in one referring table. One row is enough to prove
        // a link, hence FIRST(1). A new table that refers to managing units needs its own entry
        // here.
        d.dependencias = {
            {QStringLiteral("SELECT FIRST(1) CONUNIDADEGESTORA FROM CONTA WHERE CONUNIDADEGESTORA = :PARAM1"), dependencia},
            {QStringLiteral("SELECT FIRST(1) GESUNIDADEGESTORA FROM GESTOR WHERE GESUNIDADEGESTORA = :PARAM1"), dependencia},
            {QStringLiteral("SELECT FIRST(1) UOGUNIDADEGESTORA FROM UND_ORC_UND_GES WHERE UOGUNIDADEGESTORA = :PARAM1"),
             dependencia}};
        return d;
    }();
    return d;
}

// The base constructor has to run first: the body reshapes the search box, buttons and navigator
// that the base supplies.
TUnidadeGestora::TUnidadeGestora(platform::Database &db, const QString &nomeEntidade, QWidget *parent)
    : TCadastroBase(db, DescricaoUnidadeGestora(), nomeEntidade, parent)
{
    // The search text is upper case.
    connect(Edit1, &QLineEdit::textEdited, Edit1, [this](const QString &t) {
        // setText moves the cursor to the end, so its place is saved and put back. Typing b
        // between A and C gives "AbC" with the cursor at 2, then "ABC" still at 2. setText does
        // not emit textEdited, so this handler does not call itself.
        const int pos = Edit1->cursorPosition();
        Edit1->setText(t.toUpper());
        Edit1->setCursorPosition(pos);
    });
    // The six buttons lie outside the shown area (their accelerators still
    // act); the first one, "&Selecionar", picks, as does the OK button.
    for (QPushButton *b : {btnincluir, btnalterar, btnexcluir, btnsalvar, btncancelar, btnimprimir})
        b->setFixedSize(0, 0);
    navegador->setFixedSize(0, 0);
    btnincluir->setText(QStringLiteral("&Selecionar"));
    // This removes every connection of the button's clicked signal, so the click no longer does
    // what it did before. It must come before the connect below, which it would otherwise undo as
    // well.
    disconnect(btnincluir, &QPushButton::clicked, nullptr, nullptr);
    connect(btnincluir, &QPushButton::clicked, this, [this] { platform::runHandler([this] { gradeEnter(); }); });
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setToolTip(QStringLiteral("Incluir nova entidade - Alt + I"));
    ok->setStatusTip(ok->toolTip());
    if (auto *painel = btnimprimir->parentWidget()->layout())
        painel->addWidget(ok);
    ok->installEventFilter(this);
    connect(ok, &QPushButton::clicked, this, [this] { platform::runHandler([this] { gradeEnter(); }); });
}

void TUnidadeGestora::showEvent(QShowEvent *event)
{
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Title and first listing are set only when the program itself shows the window.
    if (!event->spontaneous()) {
        setWindowTitle(QStringLiteral("Unidades Gestoras - Consultas"));
        // The joins go from managing unit to link row to budget unit, matching organ and unit as
        // one text: 02 and 01 compare as 0201. One managing unit may be linked to several budget
        // units, so DISTINCT keeps it from appearing repeatedly.
        if (GovernoFiltro > 0) {
            logica().sqlListagemInicial = QStringLiteral(
                "SELECT distinct UNICOD,UNINOME FROM UNIDADEGESTORA G, UNIDADEORCAMENTARIA,UND_ORC_UND_GES where "
                "UNICOD=UOGUNIDADEGESTORA and UNDCODORGAO||UNDCODIGO=UOGORGAO||UOGUNIDADE and UNDGOVERNO=:governo  "
                "ORDER BY UNINOME");
            logica().parametrosListagemInicial = {{QStringLiteral("governo"), GovernoFiltro}};
        } else {
            // A window shown again with the filter at 0 must not keep the filtered statement of an
            // earlier showing.
            logica().sqlListagemInicial.clear();
        }
    }
    // The base handler comes last so that it runs with the listing statement already chosen.
    TCadastroBase::showEvent(event);
}

// The filter starts at 0. An opener that holds only the base pointer can set it by name through
// the GovernoFiltro property, and must do so before showing the window.
TCadastroBase *CriaUnidadeGestora(platform::MainWindow &principal)
{
    return new TUnidadeGestora(principal.SQLConnection1, principal.NomeEntidade);
}

}
