// The revenue forecast entry: its rows by source, the total they give, the
// unit move, the delete, and the forecast's accounts.
#include "budget/FOrcamentoReceita.h"
#include "budget/FRelOrcamento.h"
#include "registries/EditorDetalhe.h"
#include "../registries/AmbienteCadastros.h"

#include "platform/Database.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Base fixture of these tests: it registers the budget module and leaves the forecast tables
// empty, with two classifications, two units of organ 02 and two sources to choose from. A test
// builds it before opening the window, so that the window reads exactly these rows.
struct AmbienteReceita : Ambiente {
    AmbienteReceita()
    {
        RegistraModuloOrcamento();
        // Tables that carry codes of others are emptied before the tables those codes come from,
        // so that no step leaves a row pointing at something already gone.
        for (const char *t : {"PREVISAOFONTERECEITA", "ORCAMENTORECEITACONTA", "ORCAMENTORECEITA", "FONTERECURSO",
                              "NATUREZARECEITA", "UNIDADEORCAMENTARIA"})
            db().exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        // Both classifications get the same NATLOCALIZACAO; a new forecast takes it over as its
        // ORCABREVIACAO, which the first test looks for.
        for (const char *n : {"111202000000", "111203000000"})
            db().exec(QStringLiteral("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATLOCALIZACAO) VALUES (:N, :M, 'IPTU')"),
                      {{QStringLiteral("N"), QString::fromLatin1(n)}, {QStringLiteral("M"), QStringLiteral("RECEITA ") + QString::fromLatin1(n)}});
        // UNDUNIFICADO is the organ followed by the unit, so organ '02' with unit '01' gives
        // '0201'. The forecast and its sources are tied to a unit by this joined code.
        for (const char *u : {"01", "02"})
            db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME) "
                                     "VALUES ('02', :U, :C, :N)"),
                      {{QStringLiteral("U"), QString::fromLatin1(u)},
                       {QStringLiteral("C"), QStringLiteral("02") + QString::fromLatin1(u)},
                       {QStringLiteral("N"), QStringLiteral("UNIDADE ") + QString::fromLatin1(u)}});
        db().exec(QStringLiteral("INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1500', 'ORDINARIOS')"));
        db().exec(QStringLiteral("INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1501', 'SAUDE')"));
    }
    // Reads the stored total from the table, not from the window, so a total that was only
    // displayed would not pass. The classification alone selects the row, which presumes at most
    // one forecast for it.
    Currency previsao(const char *natureza)
    {
        return Currency::fromVariant(db().scalar(QStringLiteral("SELECT ORCPREVISAO FROM ORCAMENTORECEITA WHERE "
                                                                "ORCNATUREZARECEITA = :N"),
                                                 {{QStringLiteral("N"), QString::fromLatin1(natureza)}}));
    }
    // Inserts a forecast behind the window's back, with a total of 0 and none of the work a save
    // does there. The unit has to be the joined four-character code: "0201" is split into organ
    // "02" and unit "01".
    void previsaoDireta(int cod, const char *natureza, const char *unidade)
    {
        const QString u = QString::fromLatin1(unidade);
        db().exec(QStringLiteral("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCNOME, ORCPREVISAO, "
                                 "ORCTIPORECEITA, ORCORGAOUNIDADE, ORCORGAO, ORCUNIDADE) VALUES (:C, :N, 'RECEITA', 0, 1, :U, "
                                 ":O, :D)"),
                  {{QStringLiteral("C"), cod},
                   {QStringLiteral("N"), QString::fromLatin1(natureza)},
                   {QStringLiteral("U"), u},
                   {QStringLiteral("O"), u.left(2)},
                   {QStringLiteral("D"), u.mid(2)}});
    }
    // Inserts a source without touching the forecast's total, which stays as it was until the
    // window next sums the sources. The row refers to its forecast by classification, not by
    // ORCCOD. The value is cast by the database and so needs a decimal point, while the window's
    // edits are given a comma.
    void fonteDireta(const char *natureza, const char *unidade, const char *fonte, const char *valor)
    {
        const QString u = QString::fromLatin1(unidade);
        db().exec(QStringLiteral("INSERT INTO PREVISAOFONTERECEITA (PRENATUREZARECEITA, PREORGAO, PREUNIDADE, PREORGAUNIDADE, "
                                 "PREFONTERECURSO, PRETIPOORCAMENTO, PREVALOR, PREUNIDADEGESTORA) VALUES (:N, :O, :D, :U, :F, 1, "
                                 "CAST(:V AS NUMERIC(18,2)), 1)"),
                  {{QStringLiteral("N"), QString::fromLatin1(natureza)},
                   {QStringLiteral("O"), u.left(2)},
                   {QStringLiteral("D"), u.mid(2)},
                   {QStringLiteral("U"), u},
                   {QStringLiteral("F"), QString::fromLatin1(fonte)},
                   {QStringLiteral("V"), QString::fromLatin1(valor)}});
    }
    // Lists the unit of the source rows from the smallest value to the largest. Rows compared by
    // position need different values, since equal ones have no fixed order.
    QStringList unidadesDasFontes()
    {
        QStringList r;
        platform::Query q = db().query(QStringLiteral("SELECT PREORGAUNIDADE FROM PREVISAOFONTERECEITA ORDER BY PREVALOR"));
        q.exec();
        while (q.next())
            r << q.text(QStringLiteral("PREORGAUNIDADE"));
        return r;
    }
};

// Builds an expected amount from text with a decimal point, as in "175.50".
Currency C(const char *v)
{
    return Currency::fromString(QString::fromLatin1(v));
}

// Fills in the source entry but does not save it; the caller must have opened a row first and
// saves afterwards. The combo is set through the code held as item data, so the caption shown to
// the user does not matter. A code that is not listed gives index -1, which clears the selection.
void fonte(EditorDetalhe &f, const char *codigo, const char *valor)
{
    auto *cb = f.findChild<QComboBox *>(QStringLiteral("cbFonte"));
    cb->setCurrentIndex(cb->findData(QString::fromLatin1(codigo)));
    f.findChild<QLineEdit *>(QStringLiteral("edtValorFonte"))->setText(QString::fromLatin1(valor));
}

}

// Follows one forecast through its life: saved without a question, given its sources, summed again
// after a save and a delete, and finally refused as a duplicate.
TEST(OrcamentoReceita, ANewForecastOpensItsFirstSourceAndItsTotalIsTheSumOfAllItsSources)
{
    AmbienteReceita a;
    auto j = ativa(a, &budget::CriaOrcamentoReceita);
    EditorDetalhe *f = budget::FontesDaReceita(*j);
    ASSERT_NE(f, nullptr);
    handler([&] { j->btnincluirClick(); });
    j->defineTexto(QStringLiteral("ORCNATUREZARECEITA"), QStringLiteral("111202000000"));
    EXPECT_EQ(j->findChild<QLineEdit *>(QStringLiteral("edtNomeNatureza"))->text(), QStringLiteral("RECEITA 111202000000"));
    j->defineTexto(QStringLiteral("ORCORGAOUNIDADE"), QStringLiteral("0201"));
    handler([&] { j->btnsalvarClick(); });
    // No question for a new forecast; its first source is being entered.
    EXPECT_TRUE(a.prompt.texts().isEmpty()) << a.prompt.texts().join(QLatin1Char('|')).toStdString();
    // The two row sets change places here: the forecast is already stored, while its source editor
    // has a row open. Sources can only be tied to a forecast that has been saved.
    ASSERT_FALSE(j->dados().editing());
    EXPECT_TRUE(f->dados().editing());
    // Another forecast cannot be started while the first source is pending; the button comes back
    // once that source is saved.
    EXPECT_FALSE(j->btnincluir->isEnabled());
    EXPECT_EQ(a.previsao("111202000000"), Currency());
    // Neither the name nor the abbreviation was typed. Both come from the classification's row,
    // NATNOME and NATLOCALIZACAO.
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT ORCNOME FROM ORCAMENTORECEITA")).toString(),
              QStringLiteral("RECEITA 111202000000"));
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT ORCABREVIACAO FROM ORCAMENTORECEITA")).toString(), QStringLiteral("IPTU"));

    fonte(*f, "1500", "100,00");
    // Answers are queued before the action that asks, because the question is put and answered
    // inside the call.
    a.prompt.answer(true);
    handler([&] { f->salvar(); });
    EXPECT_EQ(a.previsao("111202000000"), C("100"));
    EXPECT_TRUE(j->btnincluir->isEnabled());

    // A row of another unit counts after a save and after a delete alike.
    a.fonteDireta("111202000000", "0202", "1501", "50");
    handler([&] { f->incluir(); });
    fonte(*f, "1501", "25,50");
    a.prompt.answer(true);
    handler([&] { f->salvar(); });
    // 100.00 + 50.00 + 25.50 = 175.50. The 50.00 belongs to unit 0202 while the forecast is of
    // 0201, so the sum goes by classification and not by unit.
    EXPECT_EQ(a.previsao("111202000000"), C("175.50"));
    // The same source and sphere again.
    handler([&] { f->incluir(); });
    fonte(*f, "1500", "1,00");
    a.prompt.answer(true);
    handler([&] { f->salvar(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Já Existe Previsão para esta Classificação e Fonte"));
    // A refused row stays open with what was typed, so it has to be cancelled before the list can
    // be used again.
    EXPECT_TRUE(f->dados().editing());
    handler([&] { f->cancelar(); });
    // Source 1501 now exists under both units, so the code alone does not identify the row.
    // Deleting the 50.00 of unit 0202 by mistake would leave 125.50 instead of the 150.00 expected
    // below. The texts are trimmed so that padding from the columns cannot spoil the comparison.
    int linha = -1;
    for (int i = 0; i < f->dados().recordCount(); ++i)
        if (f->dados().valueAt(i, QStringLiteral("PREFONTERECURSO")).toString().trimmed() == QLatin1String("1501") &&
            f->dados().valueAt(i, QStringLiteral("PREORGAUNIDADE")).toString().trimmed() == QLatin1String("0201"))
            linha = i;
    ASSERT_GE(linha, 0);
    f->dados().setCurrentRow(linha);
    a.prompt.answer(true);
    handler([&] { f->excluir(); });
    // 175.50 - 25.50 = 150.00, with the other unit's 50.00 still counted.
    EXPECT_EQ(a.previsao("111202000000"), C("150"));

    // The next save of the window asks again.
    handler([&] { j->btnalterarClick(); });
    a.prompt.answer(false);
    handler([&] { j->btnsalvarClick(); });
    EXPECT_EQ(a.prompt.texts().last(), QStringLiteral("Salvar Registro Corrente?"));
    // Opening a source by itself belongs to new forecasts; after changing an existing one the
    // source editor stays closed.
    EXPECT_FALSE(f->dados().editing());

    // A second forecast of the classification.
    handler([&] { j->btnincluirClick(); });
    j->defineTexto(QStringLiteral("ORCNATUREZARECEITA"), QStringLiteral("111202000000"));
    // The unit differs from that of the stored forecast and the entry is still refused: a
    // classification may have one forecast, whatever the unit.
    j->defineTexto(QStringLiteral("ORCORGAOUNIDADE"), QStringLiteral("0202"));
    handler([&] { j->btnsalvarClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Já existente previsão para esta receita"));
    EXPECT_TRUE(j->dados().editing());
    // A classification that does not exist.
    j->defineTexto(QStringLiteral("ORCNATUREZARECEITA"), QStringLiteral("999999999999"));
    handler([&] { j->btnsalvarClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Preencha o campo Classificação da Receita"));
}

// Changing the forecast's unit has to carry its sources along, but not before the save itself is
// confirmed. The second part shows that accounts block a delete.
TEST(OrcamentoReceita, SourcesMoveWithTheForecastsSaveOnlyAndADeleteKeepsThemWhenRefused)
{
    AmbienteReceita a;
    a.previsaoDireta(1, "111202000000", "0201");
    a.fonteDireta("111202000000", "0201", "1500", "10");
    a.fonteDireta("111202000000", "0201", "1501", "20");
    auto j = ativa(a, &budget::CriaOrcamentoReceita);

    // Yes to the move, No to the save: the sources stay.
    handler([&] { j->btnalterarClick(); });
    j->defineTexto(QStringLiteral("ORCORGAOUNIDADE"), QStringLiteral("0202"));
    // The answers are used in the order they are queued: the first goes to the question about
    // moving the sources, the second to the one about saving.
    a.prompt.answer(true);
    a.prompt.answer(false);
    handler([&] { j->btnsalvarClick(); });
    EXPECT_EQ(a.prompt.texts().first(), U("Mudar Orgão e Unidade de todos as Fontes?"));
    // Had the first Yes already written the move, the sources would now be in 0202 and their
    // forecast still in 0201.
    EXPECT_EQ(a.unidadesDasFontes(), (QStringList{QStringLiteral("0201"), QStringLiteral("0201")}));
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT ORCORGAOUNIDADE FROM ORCAMENTORECEITA")).toString(), QStringLiteral("0201"));

    // Yes and Yes: both move.
    handler([&] { j->btnalterarClick(); });
    j->defineTexto(QStringLiteral("ORCORGAOUNIDADE"), QStringLiteral("0202"));
    a.prompt.answer(true);
    a.prompt.answer(true);
    handler([&] { j->btnsalvarClick(); });
    EXPECT_EQ(a.unidadesDasFontes(), (QStringList{QStringLiteral("0202"), QStringLiteral("0202")}));
    // Only the joined code was typed. The save splits it, so "0202" also stores ORCUNIDADE "02".
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT ORCUNIDADE FROM ORCAMENTORECEITA")).toString(), QStringLiteral("02"));

    // With accounts the forecast is not deleted at all.
    a.db().exec(QStringLiteral("INSERT INTO ORCAMENTORECEITACONTA (ORCORCAMENTORECEITA, ORCCONTA, ORCTIPOCONTA, ORCREPASSE) "
                               "VALUES (1, 1, 1, 100)"));
    // One answer is enough: it confirms the delete, and the accounts then end the attempt before
    // the sources are asked about.
    a.prompt.answer(true);
    handler([&] { j->btnexcluirClick(); });
    EXPECT_EQ(a.prompt.texts().last(), QStringLiteral("Existem contas que dependem desta receita. "));
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ORCAMENTORECEITA")).toInt(), 1);
    EXPECT_TRUE(a.prompt.allAnswered());
}

// Deleting a forecast also deletes its sources, and the two must succeed or fail together. A
// trigger makes the database refuse the forecast's row so that the failure comes after the user
// has agreed to everything.
TEST(OrcamentoReceita, ADeleteTheDatabaseRefusesKeepsTheSources)
{
    AmbienteReceita a;
    a.previsaoDireta(1, "111202000000", "0201");
    a.fonteDireta("111202000000", "0201", "1500", "10");
    a.db().exec(QStringLiteral("CREATE EXCEPTION E_TESTE_RECEITA 'recusada'"));
    a.db().exec(QStringLiteral("CREATE TRIGGER T_TESTE_RECEITA FOR ORCAMENTORECEITA BEFORE DELETE AS "
                               "BEGIN EXCEPTION E_TESTE_RECEITA; END"));
    auto j = ativa(a, &budget::CriaOrcamentoReceita);
    // One Yes for the delete and one for removing the sources with it.
    a.prompt.answer(true);
    a.prompt.answer(true);
    // runHandler is called directly because the failure is expected here and its result is what
    // gets checked.
    EXPECT_FALSE(platform::runHandler([&] { j->btnexcluirClick(); }));
    EXPECT_TRUE(a.prompt.texts().contains(QStringLiteral("Existem Fontes que dependem destaa receita. Excluir as Fontes?")));
    // The source survives only if its removal is undone along with the refused delete of the
    // forecast.
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PREVISAOFONTERECEITA")).toInt(), 1);
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ORCAMENTORECEITA")).toInt(), 1);
    // The window's own list must agree with the database and still show the forecast.
    EXPECT_EQ(j->dados().recordCount(), 1);
    // A No to the sources' question deletes nothing.
    a.prompt.answer(true);
    a.prompt.answer(false);
    handler([&] { j->btnexcluirClick(); });
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PREVISAOFONTERECEITA")).toInt(), 1);
    EXPECT_TRUE(a.prompt.allAnswered());
}

namespace {

// Adds what the account tests need on top of the base fixture: forecast 1, a bank with one branch,
// and accounts 1 to 4 named "CONTA 1" to "CONTA 4". The base constructor has run by then, so the
// classification and the unit the forecast refers to already exist.
struct AmbienteContasReceita : AmbienteReceita {
    AmbienteContasReceita()
    {
        previsaoDireta(1, "111202000000", "0201");
        db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'BANCO')"));
        db().exec(QStringLiteral("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'CENTRO', 1, '0', 1)"));
        for (int c = 1; c <= 4; ++c)
            db().exec(QStringLiteral("INSERT INTO CONTA (CONCOD, CONNOME, CONAGENCIA) VALUES (:C, :N, 1)"),
                      {{QStringLiteral("C"), c}, {QStringLiteral("N"), QStringLiteral("CONTA %1").arg(c)}});
    }
};

// Enters an account row: account, type item and share; returns the messages shown.
void conta(TCadastroBase &j, EditorDetalhe &c, int codigo, int tipo, const char *repasse)
{
    // The row is left as the save leaves it: closed when accepted, still open when refused. The
    // caller checks which it was and cancels a refused one.
    handler([&] { c.incluir(); });
    c.findChild<QLineEdit *>(QStringLiteral("edtConta"))->setText(QString::number(codigo));
    auto *cb = c.findChild<QComboBox *>(QStringLiteral("cbTipoConta"));
    // Types count from 1 and combo items from 0: type 1, the master account, is item 0, and type
    // 2, a depository, is item 1.
    cb->setCurrentIndex(tipo - 1);
    // Qt emits activated only when a user picks an item, not on setCurrentIndex. It is emitted by
    // hand so that whatever the editor does on a choice happens here too.
    emit cb->activated(tipo - 1);
    // A null share leaves the edit as the editor filled it, which is how the master account is
    // entered.
    if (repasse)
        c.findChild<QLineEdit *>(QStringLiteral("edtRepasse"))->setText(QString::fromLatin1(repasse));
    handler([&] { c.salvar(); });
    (void)j;
}

}

// Covers the rules between the accounts of one forecast: a single master entered first, no account
// twice, depository shares of at most 100 in total, and the master removed after its depositories.
TEST(OrcamentoReceitaContas, OneMasterFirstDepositoriesUpToAHundredAndTheMasterDeletedLast)
{
    AmbienteContasReceita a;
    auto j = ativa(a, &budget::CriaOrcamentoReceita);
    EditorDetalhe *c = budget::ContasDaReceita(*j);
    ASSERT_NE(c, nullptr);
    // The steps build on one another, so their order matters; a null message means the row is
    // accepted. Account 2 is refused before there is a master, then as a second master, then
    // accepted with 60. Repeating it with 10 would make only 70, so that refusal is due to the
    // duplicate and not the limit. Account 3 brings the sum to 100, and 0,01 more for account 4 is
    // too much.
    const struct {
        int conta, tipo;
        const char *repasse, *mensagem;
    } passos[] = {{2, 2, "60,00", "Primeiro cadastre a conta mesrte"},
                  {1, 1, nullptr, nullptr},
                  {2, 1, nullptr, "Conta mestre já cadastrada"},
                  {2, 2, "60,00", nullptr},
                  {2, 2, "10,00", "Conta já cadastrada"},
                  {3, 2, "40,00", nullptr},
                  {4, 2, "0,01", "Repasse maior que 100%"}};
    for (const auto &p : passos) {
        // The number of messages is noted first so that an accepted row can be shown to have
        // raised none, not even a question.
        const int antes = a.prompt.texts().size();
        conta(*j, *c, p.conta, p.tipo, p.repasse);
        if (p.mensagem) {
            ASSERT_GT(a.prompt.texts().size(), antes) << p.conta;
            EXPECT_EQ(a.prompt.texts().last(), U(p.mensagem));
            EXPECT_TRUE(c->dados().editing());
            handler([&] { c->cancelar(); });
        } else {
            EXPECT_EQ(a.prompt.texts().size(), antes) << a.prompt.texts().join(QLatin1Char('|')).toStdString();
            EXPECT_FALSE(c->dados().editing());
        }
    }
    // The master's 100 was never typed. It is also kept apart from the depositories, whose shares
    // reach 100 on their own.
    EXPECT_EQ(Currency::fromVariant(a.db().scalar(QStringLiteral("SELECT ORCREPASSE FROM ORCAMENTORECEITACONTA WHERE "
                                                                 "ORCTIPOCONTA = 1"))),
              C("100"));
    EXPECT_EQ(Currency::fromVariant(a.db().scalar(QStringLiteral("SELECT SUM(ORCREPASSE) FROM ORCAMENTORECEITACONTA WHERE "
                                                                 "ORCTIPOCONTA = 2"))),
              C("100"));
    // The master comes first; its name is read with it.
    EXPECT_EQ(c->dados().valueAt(0, QStringLiteral("CONNOME")).toString(), QStringLiteral("CONTA 1"));

    // Lowering and raising a depository within the limit saves; beyond it not.
    const int depositaria = c->dados().locate(QStringLiteral("ORCCONTA"), 3);
    ASSERT_GE(depositaria, 0);
    c->dados().setCurrentRow(depositaria);
    // The row's own old share must not count against the limit. Account 2 holds 60, so account 3
    // may go down to 30 and back up to 40, as 60 + 40 = 100. Counting the old 30 as well would
    // give 130 and refuse a valid change. With 40,01 the sum is 100,01 and the save is refused.
    for (const auto &[repasse, aceito] : {std::pair{"30,00", true}, std::pair{"40,00", true}, std::pair{"40,01", false}}) {
        // The same row has to be current again after the save, otherwise the next pass would
        // change another account.
        ASSERT_EQ(c->dados().fieldValue(QStringLiteral("ORCCONTA")).toInt(), 3);
        handler([&] { c->alterar(); });
        c->findChild<QLineEdit *>(QStringLiteral("edtRepasse"))->setText(QString::fromLatin1(repasse));
        handler([&] { c->salvar(); });
        EXPECT_EQ(!c->dados().editing(), aceito) << repasse;
        if (!aceito) {
            EXPECT_EQ(a.prompt.texts().last(), QStringLiteral("Repasse maior que 100%"));
            handler([&] { c->cancelar(); });
        }
    }

    // The master is deleted last.
    c->dados().setCurrentRow(c->dados().locate(QStringLiteral("ORCCONTA"), 1));
    // The delete is confirmed first and refused afterwards, so the answer is used up although
    // nothing is deleted.
    a.prompt.answer(true);
    handler([&] { c->excluir(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Exclua antes as contas depositária"));
    // The master and the two accepted depositories; account 4 never got in.
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ORCAMENTORECEITACONTA")).toInt(), 3);
    for (int conta : {2, 3}) {
        // The row is looked up again before each delete because the previous one shifts the
        // positions.
        c->dados().setCurrentRow(c->dados().locate(QStringLiteral("ORCCONTA"), conta));
        a.prompt.answer(true);
        handler([&] { c->excluir(); });
    }
    c->dados().setCurrentRow(c->dados().locate(QStringLiteral("ORCCONTA"), 1));
    a.prompt.answer(true);
    handler([&] { c->excluir(); });
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ORCAMENTORECEITACONTA")).toInt(), 0);
    EXPECT_TRUE(a.prompt.allAnswered());
}

// The button beside the unit opens a picker. Closing it must leave the entry as it was, while a
// pick fills in the unit and saves the new forecast at once.
TEST(OrcamentoReceita, TheUnitPickerClosedWithoutAPickWritesNothingAndAPickSavesTheNewForecast)
{
    AmbienteReceita a;
    auto j = ativa(a, &budget::CriaOrcamentoReceita);
    handler([&] { j->btnincluirClick(); });
    j->defineTexto(QStringLiteral("ORCNATUREZARECEITA"), QStringLiteral("111203000000"));
    auto *botao = j->findChild<QPushButton *>(QStringLiteral("btnUnidade"));
    // The function given here plays the user's part in the picker when it opens; this one leaves
    // without choosing.
    DefineExecutorModal([](TCadastroBase &seletor) { seletor.close(); });
    botao->click();
    EXPECT_TRUE(j->textoDe(QStringLiteral("ORCORGAOUNIDADE")).isEmpty());
    EXPECT_TRUE(j->dados().editing());
    DefineExecutorModal([](TCadastroBase &seletor) {
        // Choosing means moving to the wanted row and then entering it from the grid.
        seletor.dados().setCurrentRow(seletor.dados().locate(QStringLiteral("UNDUNIFICADO"), QStringLiteral("0202")));
        handler([&] { seletor.gradeEnter(); });
    });
    botao->click();
    DefineExecutorModal({});
    EXPECT_EQ(j->textoDe(QStringLiteral("ORCORGAOUNIDADE")), QStringLiteral("0202"));
    // The save button was not pressed and no answer was queued: the pick alone stores the
    // forecast, and the first source opens as after an ordinary save.
    EXPECT_FALSE(j->dados().editing());
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT ORCUNIDADE FROM ORCAMENTORECEITA")).toString().trimmed(), QStringLiteral("02"));
    EXPECT_TRUE(budget::FontesDaReceita(*j)->dados().editing());
}

// Typing into a field of the second page, or using a look-up there, must put the forecast into
// edit without a press on the change button, and without losing the page, the focus or the typed
// character.
TEST(OrcamentoReceita, ADefaultTypedWhileBrowsingStartsTheEditAndTheHistoryShowsItsFullText)
{
    AmbienteReceita a;
    a.previsaoDireta(1, "111202000000", "0201");
    // The two texts differ on purpose: the short HISNOME belongs in the name edit, the long
    // HISINTEGRA in the read-only text box.
    a.db().exec(QStringLiteral("INSERT INTO HISTORICOPADRAO (HISCOD, HISNOME, HISINTEGRA, HISVINCULA) VALUES "
                               "(3, 'IPTU', 'RECEITA DO IMPOSTO PREDIAL E TERRITORIAL URBANO DO EXERCICIO', 1)"));
    auto j = ativa(a, &budget::CriaOrcamentoReceita);
    auto *paginas = j->findChild<QTabWidget *>(QStringLiteral("PageControl2"));
    ASSERT_NE(paginas, nullptr);
    // The classification entry has its mask and stores the digits.
    auto *classificacao = qobject_cast<QLineEdit *>(j->editDe(QStringLiteral("ORCNATUREZARECEITA")));
    // In a Qt mask, 0 allows a digit without requiring it and the part after the semicolon is the
    // blank character. The dots belong to the display: the stored 111202000000 is shown as
    // 1112.02.00.00.00.
    EXPECT_EQ(classificacao->inputMask(), QStringLiteral("0000.00.00.00.00;_"));
    EXPECT_EQ(classificacao->displayText(), QStringLiteral("1112.02.00.00.00"));
    EXPECT_EQ(j->findChild<QLineEdit *>(QStringLiteral("edtNomeNatureza"))->text(), QStringLiteral("RECEITA 111202000000"));

    // The entry page has to be in front first, since a widget on a hidden page does not receive
    // the focus.
    j->PageControl1->setCurrentWidget(j->PaginaCadastro);
    paginas->setCurrentIndex(1);
    QWidget *historico = j->editDe(QStringLiteral("ORCHISTORICOPADRAO"));
    ASSERT_TRUE(historico->isEnabled());
    historico->setFocus();
    digita(historico, QStringLiteral("3"));
    EXPECT_EQ(j->dados().state(), RowSet::State::Edit);
    // Starting the edit must not throw the user back to the first page or move the focus away in
    // the middle of typing.
    EXPECT_EQ(paginas->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), historico);
    // The key that started the edit must itself arrive in the field.
    EXPECT_EQ(j->textoDe(QStringLiteral("ORCHISTORICOPADRAO")), QStringLiteral("3"));
    EXPECT_EQ(j->findChild<QLineEdit *>(QStringLiteral("edtNomeHistorico"))->text(), QStringLiteral("IPTU"));
    auto *texto = j->findChild<QPlainTextEdit *>(QStringLiteral("edtTextoHistorico"));
    ASSERT_NE(texto, nullptr);
    EXPECT_TRUE(texto->isReadOnly());
    EXPECT_EQ(texto->toPlainText(), QStringLiteral("RECEITA DO IMPOSTO PREDIAL E TERRITORIAL URBANO DO EXERCICIO"));
    a.prompt.answer(true);
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT ORCHISTORICOPADRAO FROM ORCAMENTORECEITA")).toInt(), 3);

    // The person's look-up pressed while browsing starts the edit too.
    j->PageControl1->setCurrentWidget(j->PaginaCadastro);
    DefineExecutorModal([](TCadastroBase &seletor) { seletor.close(); });
    j->findChild<QPushButton *>(QStringLiteral("btnPessoa"))->click();
    DefineExecutorModal({});
    // The picker was closed without a choice, so it is the press on the button that starts the
    // edit, not a picked value.
    EXPECT_EQ(j->dados().state(), RowSet::State::Edit);
    EXPECT_EQ(paginas->currentIndex(), 1);
    EXPECT_TRUE(a.prompt.allAnswered());
}

// Deleting a source also rewrites the forecast's total. If that update fails the source must come
// back, or the total would no longer match the rows.
TEST(OrcamentoReceita, ARefusedTotalAfterASourcesDeleteKeepsTheSource)
{
    AmbienteReceita a;
    a.previsaoDireta(1, "111202000000", "0201");
    a.fonteDireta("111202000000", "0201", "1500", "10");
    // The total is brought in line with the source before the trigger exists, because the trigger
    // refuses any update of this table.
    a.db().exec(QStringLiteral("UPDATE ORCAMENTORECEITA SET ORCPREVISAO = 10"));
    a.db().exec(QStringLiteral("CREATE EXCEPTION E_TESTE_TOTAL 'recusado'"));
    a.db().exec(QStringLiteral("CREATE TRIGGER T_TESTE_TOTAL FOR ORCAMENTORECEITA BEFORE UPDATE AS "
                               "BEGIN EXCEPTION E_TESTE_TOTAL; END"));
    auto j = ativa(a, &budget::CriaOrcamentoReceita);
    EditorDetalhe *f = budget::FontesDaReceita(*j);
    ASSERT_EQ(f->dados().recordCount(), 1);
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { f->excluir(); }));
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PREVISAOFONTERECEITA")).toInt(), 1);
    EXPECT_EQ(a.previsao("111202000000"), C("10"));
    // The list must show the source again, or still, after the failed delete.
    EXPECT_EQ(f->dados().recordCount(), 1);
    // Without the refusal the row and the total go together.
    a.db().exec(QStringLiteral("DROP TRIGGER T_TESTE_TOTAL"));
    a.prompt.answer(true);
    EXPECT_TRUE(platform::runHandler([&] { f->excluir(); }));
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PREVISAOFONTERECEITA")).toInt(), 0);
    // With the last source gone there is nothing to sum, and the total becomes zero.
    EXPECT_EQ(a.previsao("111202000000"), Currency());
    EXPECT_TRUE(a.prompt.allAnswered());
}

// Enter serves as a shortcut to the picker while no account is typed; once the edit holds a code
// it must not open one again.
TEST(OrcamentoReceitaContas, EnterInTheEmptyAccountEditOpensThePicker)
{
    AmbienteContasReceita a;
    auto j = ativa(a, &budget::CriaOrcamentoReceita);
    EditorDetalhe *c = budget::ContasDaReceita(*j);
    handler([&] { c->incluir(); });
    auto *edtConta = c->findChild<QLineEdit *>(QStringLiteral("edtConta"));
    int seletores = 0;
    // Counting the openings shows both that the first Enter opens one picker and that the second
    // opens none.
    DefineExecutorModal([&](TCadastroBase &seletor) {
        ++seletores;
        seletor.dados().setCurrentRow(seletor.dados().locate(QStringLiteral("CONCOD"), 3));
        handler([&] { seletor.gradeEnter(); });
    });
    tecla(edtConta, Qt::Key_Return);
    EXPECT_EQ(seletores, 1);
    EXPECT_EQ(edtConta->text(), QStringLiteral("3"));
    EXPECT_EQ(c->findChild<QLineEdit *>(QStringLiteral("edtNomeConta"))->text(), QStringLiteral("CONTA 3"));
    // With an account typed, Enter opens nothing.
    tecla(edtConta, Qt::Key_Return);
    EXPECT_EQ(seletores, 1);
    // The function refers to the local counter, so it must be withdrawn before the test returns.
    DefineExecutorModal({});
}

// The legislation text has buttons of its own, apart from those of the forecast. The text is a
// column of the classification, whose NATEDITALEGISLACAO decides whether it may be changed here.
TEST(OrcamentoReceita, TheLegislationIsEditedOnlyForAnEditableClassification)
{
    AmbienteReceita a;
    a.previsaoDireta(1, "111202000000", "0201");
    a.db().exec(QStringLiteral("UPDATE NATUREZARECEITA SET NATLEGISLACAO = 'LEI 1' WHERE NATCOD = '111202000000'"));
    auto j = ativa(a, &budget::CriaOrcamentoReceita);
    auto *texto = j->findChild<QPlainTextEdit *>(QStringLiteral("edtLegislacao"));
    auto *alterar = j->findChild<QPushButton *>(QStringLiteral("btnLegAlterar"));
    auto *salvar = j->findChild<QPushButton *>(QStringLiteral("btnLegSalvar"));
    auto *cancelar = j->findChild<QPushButton *>(QStringLiteral("btnLegCancelar"));
    EXPECT_EQ(texto->toPlainText(), QStringLiteral("LEI 1"));
    EXPECT_FALSE(texto->isEnabled());
    alterar->click();
    EXPECT_EQ(a.prompt.texts().last(), U("Legislação não editável. Para alterar legislação use a opção "
                                         "Plenjamento->Tabelas Padrões->Receita->Natureza da Receita"));
    EXPECT_FALSE(texto->isEnabled());

    // The flag is changed in the table while the window is already open, and the next press obeys
    // it. The permission is therefore looked up at the press and not remembered from the opening.
    a.db().exec(QStringLiteral("UPDATE NATUREZARECEITA SET NATEDITALEGISLACAO = 1"));
    alterar->click();
    EXPECT_TRUE(texto->isEnabled());
    EXPECT_FALSE(alterar->isEnabled());
    texto->setPlainText(QStringLiteral("LEI 2"));
    // Cancelling brings back the stored text and closes the box.
    cancelar->click();
    EXPECT_EQ(texto->toPlainText(), QStringLiteral("LEI 1"));
    EXPECT_FALSE(texto->isEnabled());
    alterar->click();
    texto->setPlainText(QStringLiteral("LEI 3"));
    a.prompt.answer(true);
    salvar->click();
    // The save writes to the classification and not to the forecast, so the new text holds
    // wherever that classification is used.
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT NATLEGISLACAO FROM NATUREZARECEITA WHERE NATCOD = '111202000000'")).toString(),
              QStringLiteral("LEI 3"));
    // After the save the buttons return to their resting state: change is available, save is not,
    // and the text is locked.
    EXPECT_FALSE(texto->isEnabled());
    EXPECT_TRUE(alterar->isEnabled());
    EXPECT_FALSE(salvar->isEnabled());
    EXPECT_TRUE(a.prompt.allAnswered());
}

// An amount of seven digits with decimals is used in both grids, since a short one would fit even
// in a column that is too narrow.
TEST(OrcamentoReceita, TheAmountsOfBothGridsAreRightAlignedAndInView)
{
    AmbienteReceita a;
    a.previsaoDireta(1, "111202000000", "0201");
    a.db().exec(QStringLiteral("UPDATE ORCAMENTORECEITA SET ORCPREVISAO = 1234567.89"));
    a.fonteDireta("111202000000", "0201", "1500", "1234567.89");
    auto j = ativa(a, &budget::CriaOrcamentoReceita);
    // The column is found by its caption. This one has an accent and is therefore read as UTF-8.
    ValoresADireitaEVisiveis(*j->JvDBGrid1, QString::fromUtf8("Previsão em R$"));
    ValoresADireitaEVisiveis(*budget::FontesDaReceita(*j)->Grade, QStringLiteral("Valor em R$"));
}
