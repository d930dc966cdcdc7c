// Two rules every registry window keeps through its base: a typed key moves
// neither by its edit nor by its look-up while the record is edited, and the
// data page is not left while the record or one of its detail rows is typed.
#include "budget/FOrcamentoReceita.h"
#include "budget/FRelOrcamento.h"
#include "registries/EditorDetalhe.h"
#include "registries/FPlanoContasUnico.h"
#include "../registries/AmbienteCadastros.h"

#include "platform/Database.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Tries the rules on concrete windows: a small registry, a master-detail forecast and an account
// with opening balances. One test compares key fields and their look-up buttons in an edit and in
// an insert, counting the pickers that open. The other puts a detail row into editing and hands
// the window to a helper that tries four ways of leaving the data page, expecting this message
// each time. The helper needs the data page in front and the row already in editing.
const QString RecusaDaPagina = U("Para acessar a guia Consultar o usuário deverá concluir a operação atual!");

struct AmbienteRegras : Ambiente {
    AmbienteRegras()
    {
        RegistraModuloOrcamento();
        // Emptied from the dependent tables towards those they refer to, ORGAO last, so no row is
        // removed while another still points to it. The inserts below go the other way.
        for (const char *t : {"PREVISAOFONTERECEITA", "ORCAMENTORECEITACONTA", "ORCAMENTORECEITA", "FONTERECURSO",
                              "NATUREZARECEITA", "UNIDADEORCAMENTARIA", "ORGAO"})
            db().exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        db().exec(QStringLiteral("INSERT INTO ORGAO (ORGCODIGO, ORGNOME) VALUES ('01', 'GABINETE')"));
        db().exec(QStringLiteral("INSERT INTO ORGAO (ORGCODIGO, ORGNOME) VALUES ('02', 'SAUDE')"));
        db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDABREV, "
                                 "UNDTIPOUNIDADEADM, UNDTIPOADM) VALUES ('01', '01', '0101', 'GABINETE DO PREFEITO', 'GP', "
                                 "'03', 1)"));
        for (const char *n : {"111202000000", "111203000000"})
            db().exec(QStringLiteral("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATLOCALIZACAO, NATTIPO) "
                                     "VALUES (:N, :M, 'IPTU', 1)"),
                      {{QStringLiteral("N"), QString::fromLatin1(n)},
                       {QStringLiteral("M"), QStringLiteral("RECEITA ") + QString::fromLatin1(n)}});
        db().exec(QStringLiteral("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCNOME, ORCPREVISAO, "
                                 "ORCTIPORECEITA, ORCORGAOUNIDADE, ORCORGAO, ORCUNIDADE) VALUES (1, '111202000000', "
                                 "'RECEITA', 0, 1, '0101', '01', '01')"));
        db().exec(QStringLiteral("INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1500', 'ORDINARIOS')"));
        // Classification, organ and unit repeat those of the forecast above, which makes this its
        // detail row; the page test needs it to have something to alter.
        db().exec(QStringLiteral("INSERT INTO PREVISAOFONTERECEITA (PRENATUREZARECEITA, PREORGAO, PREUNIDADE, "
                                 "PREORGAUNIDADE, PREFONTERECURSO, PRETIPOORCAMENTO, PREVALOR, PREUNIDADEGESTORA) VALUES "
                                 "('111202000000', '01', '01', '0101', '1500', 1, 10, 1)"));
    }
};

// Gives null when no child button has that name, which is why the tests assert on a button before
// they click it.
QPushButton *botao(TCadastroBase &j, const char *nome)
{
    return j.findChild<QPushButton *>(QString::fromLatin1(nome));
}

void clicaNaAba(QTabWidget &paginas, int aba)
{
    // Real mouse events go to the tab bar, so the click takes the user's path; setting the page
    // from code would not show whether a click is refused.
    QTabBar *barra = paginas.tabBar();
    const QPoint ponto = barra->tabRect(aba).center();
    QMouseEvent e(QEvent::MouseButtonPress, ponto, barra->mapToGlobal(ponto), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(barra, &e);
    // Tab bars switch on the press or on the release depending on the style, so both are sent. The
    // left button is no longer held here, hence NoButton. sendEvent returns after delivery, so the
    // caller can check the page at once.
    QMouseEvent solta(QEvent::MouseButtonRelease, ponto, barra->mapToGlobal(ponto), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(barra, &solta);
}

// Every way the user turns to the search page is refused with the message,
// the data page and the typed row kept.
void recusaTodasAsTrocas(Ambiente &a, TCadastroBase &j, platform::RowSet &linha, QWidget *emFoco)
{
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(j.PageControl1->currentWidget(), j.PaginaCadastro);
    // The index printed on a failure follows this order: 0 the click on the first tab, 1 Ctrl+Tab,
    // 2 Ctrl+PageUp, 3 Esc.
    const std::function<void()> trocas[] = {
        [&] { clicaNaAba(*j.PageControl1, 0); },
        [&] { tecla(emFoco, Qt::Key_Tab, Qt::ControlModifier); },
        [&] { tecla(emFoco, Qt::Key_PageUp, Qt::ControlModifier); },
        [&] { tecla(emFoco, Qt::Key_Escape); },
    };
    int i = 0;
    for (const auto &troca : trocas) {
        const size_t antes = a.prompt.entries().size();
        troca();
        EXPECT_EQ(j.PageControl1->currentWidget(), j.PaginaCadastro) << i;
        // Exactly one new message per attempt: silence and a repeated message both fail. It is an
        // ASSERT because the next line reads the last text, which has to exist.
        ASSERT_EQ(a.prompt.entries().size(), antes + 1) << i;
        EXPECT_EQ(a.prompt.texts().last(), RecusaDaPagina) << i;
        // Holds for Esc too, which here must not cancel the row.
        EXPECT_TRUE(linha.editing()) << i;
        ++i;
    }
}

}

TEST(RegrasDaBase, ATypedKeysEditAndLookUpRestWhileTheRecordIsEdited)
{
    AmbienteRegras a;
    int seletores = 0;
    // Counts each picker that really opens and closes it at once without a choice.
    DefineExecutorModal([&](TCadastroBase &seletor) {
        ++seletores;
        seletor.close();
    });

    // A small registry: the budget unit's organ.
    auto u = ativa(a, &CriaUnidadesOrcamentarias);
    QPushButton *btnOrgao = botao(*u, "btnOrgao");
    ASSERT_NE(btnOrgao, nullptr);
    handler([&] { u->btnalterarClick(); });
    ASSERT_EQ(u->dados().state(), RowSet::State::Edit);
    EXPECT_FALSE(u->editDe(QStringLiteral("UNDCODORGAO"))->isEnabled());
    EXPECT_FALSE(btnOrgao->isEnabled());
    // Qt ignores click() on a disabled button, so no picker opens and the count stays 0.
    btnOrgao->click();
    EXPECT_EQ(seletores, 0);
    // The type of unit is no key: its look-up works in an edit.
    EXPECT_TRUE(botao(*u, "btnTipoUnidadeAdm")->isEnabled());
    // Ends the edit, so the insert starts from browse; there the same button must open its picker,
    // which brings the count to 1.
    u->dados().cancel();
    handler([&] { u->btnincluirClick(); });
    EXPECT_TRUE(u->editDe(QStringLiteral("UNDCODORGAO"))->isEnabled());
    EXPECT_TRUE(btnOrgao->isEnabled());
    btnOrgao->click();
    EXPECT_EQ(seletores, 1);
    u->dados().cancel();
    u.reset();

    // A master-detail window: the forecast's classification.
    auto r = ativa(a, &budget::CriaOrcamentoReceita);
    QPushButton *btnNatureza = botao(*r, "btnNatureza");
    ASSERT_NE(btnNatureza, nullptr);
    handler([&] { r->btnalterarClick(); });
    ASSERT_EQ(r->dados().state(), RowSet::State::Edit);
    EXPECT_FALSE(r->editDe(QStringLiteral("ORCNATUREZARECEITA"))->isEnabled());
    EXPECT_FALSE(btnNatureza->isEnabled());
    EXPECT_TRUE(botao(*r, "btnUnidade")->isEnabled());
    btnNatureza->click();
    // Still the 1 from the budget unit: the disabled button opened nothing, and the classification
    // below is unchanged.
    EXPECT_EQ(seletores, 1);
    EXPECT_EQ(r->dados().fieldValue(QStringLiteral("ORCNATUREZARECEITA")).toString().trimmed(), QStringLiteral("111202000000"));
    r->dados().cancel();
    handler([&] { r->btnincluirClick(); });
    EXPECT_TRUE(btnNatureza->isEnabled());
    r->dados().cancel();
}

TEST(RegrasDaBase, TheDataPageIsKeptWhileADetailRowIsTyped)
{
    AmbienteRegras a;
    // The forecast's row by source, edited with the forecast in browse.
    auto r = ativa(a, &budget::CriaOrcamentoReceita);
    EditorDetalhe *fontes = budget::FontesDaReceita(*r);
    r->PageControl1->setCurrentWidget(r->PaginaCadastro);
    handler([&] { fontes->alterar(); });
    ASSERT_TRUE(fontes->dados().editing());
    // The forecast itself is in browse, so a refusal can come only from the detail row.
    ASSERT_FALSE(r->dados().editing());
    // The keys go to the tab bar here; the account below sends them to the field being typed in.
    recusaTodasAsTrocas(a, *r, fontes->dados(), r->PageControl1->tabBar());
    handler([&] { fontes->cancelar(); });
    // With nothing typed the page turns as usual.
    const size_t antes = a.prompt.entries().size();
    // The same click that was refused now turns the page without a message, which also proves that
    // clicaNaAba really reaches the tab.
    clicaNaAba(*r->PageControl1, 0);
    EXPECT_EQ(r->PageControl1->currentWidget(), r->PaginaConsulta);
    EXPECT_EQ(a.prompt.entries().size(), antes);
    r.reset();

    // The opening balance of an extra-budget account.
    a.db().exec(QStringLiteral("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME, CEOABREVIACAO, CEOCONTAPLANO, "
                               "CEOPODER, CEONATUREZASALDO, CEOUSOEXCLUSIVO) VALUES (5, 100000005, 'ISS RETIDO', 'ISS', "
                               "'111110100000000', '1', 'C', 'N')"));
    auto e = ativa(a, &CriaContasExtraOrcamentarias);
    EditorDetalhe *saldos = SaldosDaContaExtra(*e);
    e->PageControl1->setCurrentWidget(e->PaginaCadastro);
    // This time the detail row is a new one, where the forecast's was an existing row being
    // altered.
    handler([&] { saldos->incluir(); });
    ASSERT_TRUE(saldos->dados().editing());
    auto *saldo = e->findChild<QLineEdit *>(QStringLiteral("edtSaldo"));
    saldo->setText(QStringLiteral("1.234,56"));
    recusaTodasAsTrocas(a, *e, saldos->dados(), saldo);
    // The typed text has to outlive all four attempts, not just the editing state.
    EXPECT_EQ(saldo->text(), QStringLiteral("1.234,56"));
}
