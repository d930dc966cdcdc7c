/*
 * Checks the order in which the SIM writers run, and then the running of such an order. Most tests
 * touch no database: condicoes() makes the input, the order functions return steps, and
 * BotoesDaOrdem reduces them to the button names compared with lista(). The last tests bring in a
 * temporary database, the writer registry and ExecutaOrdemSim, with Gravador in place of the real
 * writers. Whole lists are compared, so moving a name in an order fails a test just as dropping it
 * does.
 */
#include "sim/core/OrdemEscritoresSim.h"

#include "platform/Database.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using testing_support::TempDatabase;

namespace {

// Empty parts are skipped, so a doubled or trailing space in a literal adds no empty name to the
// expected list.
QStringList lista(const char *nomes)
{
    return QString::fromLatin1(nomes).split(u' ', Qt::SkipEmptyParts);
}

// The values are matched by position, and the first two are both int: swapping entity type and
// governo type still compiles but asks for another order.
CondicoesOrdemSim condicoes(int tipoEntidade, int tipoGoverno, bool patrimonio = false, const char *marca = "N")
{
    return {tipoEntidade, tipoGoverno, patrimonio, QString::fromLatin1(marca)};
}

// The 38 names that run whatever the governo type, in running order. The space closing each
// literal is needed, because adjacent literals are joined: without it CT2011 and OS2015 would
// become one name.
const QStringList todosOsGovernos =
    lista("CB106 ef2015 tr2018 at2018 BR2015 TX403 AX404 CL2011 MC2011 LI2011 PE2011 LT2011 TL2011 CO2011 CT2011 "
          "OS2015 MO2015 SO2015 DL2015 PS2018 NE2018 LQ612 NF2015 IF2015 B805 NP604 CP605 PF613 AE606 EL610 eg2010 "
          "XD2011 B609 B303 B615 BD2015 B304 B999");
const QStringList previdencia = lista("CI965 MI2015 CN2015 ME2015 AR971 LR2015 IN2015 PR972 DR976 AD977");

// A registry in which every name of the order records its call.
struct Gravador {
    RegistroEscritoresSim registro;
    QStringList chamados;
    // The handlers keep a pointer to this object, so it must stay in place while the registry is
    // used: a copy would still append to the chamados of the original. The name is captured by
    // value because the loop variable is gone when the handler runs.
    explicit Gravador(const std::vector<PassoOrdemSim> &ordem)
    {
        for (const QString &b : BotoesDaOrdem(ordem))
            registro.registra(b, [this, b](SimContexto &, platform::Database &) { chamados << b; });
    }
};

}

TEST(OrdemEscritoresSiafic, AConsortiumRunsExactlyItsShortSet)
{
    // Patrimony and the pension mark are both switched on to show that neither adds its block for
    // entity type 5.
    const auto ordem = OrdemEscritoresSiafic(condicoes(5, 1, true, "S"));
    EXPECT_EQ(BotoesDaOrdem(ordem), lista("gecons cs101 ec1021 CLCONS LICONS PECONS LTCONS TLCONS DLCONS COCONS "
                                          "CTCONS bb306 ba308 be2018 bc305 B999"));
    // The size counts steps, not names. As it equals the 16 names above, no step without handler
    // is hidden in this order.
    EXPECT_EQ(ordem.size(), 16u);
}

TEST(OrdemEscritoresSiafic, APrefeituraRunsBudgetCreditAndCadastralWritersFirst)
{
    const QStringList esperado = lista("OR103 UO104 DE202 PG205 PA203 RE2015 EP2015 CA2015 FA2015 B703 B704 MF2015 "
                                       "TF2011 GE101 UG108 XC107 OD109") +
                                 todosOsGovernos;
    EXPECT_EQ(BotoesDaOrdem(OrdemEscritoresSiafic(condicoes(1, 1))), esperado);
}

TEST(OrdemEscritoresSiafic, ACamaraStartsWithItsCadastralWritersAndSkipsRevenueAsACamaraEntity)
{
    QStringList esperado = lista("GE101 UG108 XC107 OD109") + todosOsGovernos;
    // The removal is by name and keeps the order of the rest, so TX403 moves up to stand directly
    // after ef2015.
    for (const char *b : {"tr2018", "at2018", "BR2015"})
        esperado.removeAll(QString::fromLatin1(b));
    const QStringList botoes = BotoesDaOrdem(OrdemEscritoresSiafic(condicoes(2, 2)));
    EXPECT_EQ(botoes, esperado);
    EXPECT_EQ(botoes.mid(0, 7), lista("GE101 UG108 XC107 OD109 CB106 ef2015 TX403"));

    // The revenue writers depend on the entity type, not on the governo type.
    EXPECT_TRUE(BotoesDaOrdem(OrdemEscritoresSiafic(condicoes(1, 2))).contains(QStringLiteral("tr2018")));
    EXPECT_FALSE(BotoesDaOrdem(OrdemEscritoresSiafic(condicoes(2, 1))).contains(QStringLiteral("BR2015")));
}

// Governo type 3 adds nothing in front of the common names, which makes it the neutral base for
// the patrimony and pension tests below.
TEST(OrdemEscritoresSiafic, OtherGovernoTypesRunOnlyTheWritersOfEveryGoverno)
{
    EXPECT_EQ(BotoesDaOrdem(OrdemEscritoresSiafic(condicoes(1, 3))), todosOsGovernos);
}

TEST(OrdemEscritoresSiafic, PatrimonyBlockOnlyWithItsTableAndWithThreeButtonsWithoutHandler)
{
    EXPECT_FALSE(BotoesDaOrdem(OrdemEscritoresSiafic(condicoes(1, 3))).contains(QStringLiteral("BP2015")));
    const auto ordem = OrdemEscritoresSiafic(condicoes(1, 3, true));
    EXPECT_EQ(BotoesDaOrdem(ordem), todosOsGovernos + lista("BP2015 RB2015"));
    QStringList semTratador;
    // BotoesDaOrdem leaves out the steps without handler, so they have to be read from the steps
    // themselves.
    for (const PassoOrdemSim &p : ordem) {
        if (p.tipo == PassoOrdemSim::Tipo::SemTratador)
            semTratador << p.botao;
    }
    EXPECT_EQ(semTratador, lista("B981 B983 RP2011"));
}

TEST(OrdemEscritoresSiafic, PensionBlockForGovernoType4OrThePensionMark)
{
    EXPECT_EQ(BotoesDaOrdem(OrdemEscritoresSiafic(condicoes(6, 4))), todosOsGovernos + previdencia);
    // With both blocks present, patrimony comes before pension.
    EXPECT_EQ(BotoesDaOrdem(OrdemEscritoresSiafic(condicoes(1, 3, true, "S"))),
              todosOsGovernos + lista("BP2015 RB2015") + previdencia);
    EXPECT_FALSE(BotoesDaOrdem(OrdemEscritoresSiafic(condicoes(1, 1, false, "N"))).contains(QStringLiteral("CI965")));
    // The mark is compared with its case: a small "s" does not switch the pension block on.
    EXPECT_FALSE(BotoesDaOrdem(OrdemEscritoresSiafic(condicoes(1, 1, false, "s"))).contains(QStringLiteral("CI965")));
}

TEST(OrdemBalancetesSiafic, TheSecondBalancePassLeavesOutRevenueForACamaraGoverno)
{
    EXPECT_EQ(BotoesDaOrdem(OrdemBalancetesSiafic(condicoes(1, 1))), lista("bb306 ba308 be2018 bc305"));
    EXPECT_EQ(BotoesDaOrdem(OrdemBalancetesSiafic(condicoes(2, 2))), lista("bb306 ba308 bc305"));
}

TEST(CondicoesOrdemSimDe, PatrimonyTableIsLookedUpInTheDatabase)
{
    TempDatabase t;
    SimContexto ctx;
    ctx.TipoEntidadeSim = 1;
    ctx.TipoGovernoSim = 4;
    CondicoesOrdemSim c = CondicoesOrdemSimDe(ctx, t.db(), QStringLiteral("N"));
    EXPECT_FALSE(c.patrimonio);
    EXPECT_EQ(c.tipoGoverno, 4);
    // Creating the table is enough to turn the condition on; it holds no rows. ASSERT stops the
    // test here, since the second lookup means nothing without the table.
    ASSERT_TRUE(t.db().execSchema(QStringLiteral("CREATE TABLE PAT_BENSMOVEIS (PAT_ID INTEGER)")));
    c = CondicoesOrdemSimDe(ctx, t.db(), QStringLiteral("S"));
    EXPECT_TRUE(c.patrimonio);
    EXPECT_EQ(c.marcaPrevidencia, QStringLiteral("S"));
}

TEST(RegistroEscritoresSim, ButtonAndHandlerNamesFindTheSameWriter)
{
    RegistroEscritoresSim r;
    int chamadas = 0;
    // Registered with the Click ending but listed without it: the ending is dropped on registering
    // and on lookup, while the case of the name still counts.
    r.registra(QStringLiteral("B703Click"), [&](SimContexto &, platform::Database &) { ++chamadas; });
    EXPECT_NE(r.procura(QStringLiteral("B703")), nullptr);
    EXPECT_NE(r.procura(QStringLiteral("B703Click")), nullptr);
    EXPECT_EQ(r.procura(QStringLiteral("b703")), nullptr);
    EXPECT_EQ(r.procura(QStringLiteral("B704")), nullptr);
    EXPECT_EQ(r.nomes(), QStringList{QStringLiteral("B703")});
}

TEST(ExecutaOrdemSim, CallsTheWritersInOrderAndLogsTheMissingOnes)
{
    TempDatabase t;
    SimContexto ctx;
    ctx.LinhaSim = 0;
    QStringList rotulos;
    int barra = -1;
    ctx.mostraStatus = [&](const QString &s) { rotulos << s; };
    ctx.mostraPasso = [&](const QString &s) { rotulos << s; };
    ctx.mostraProgressoGeral = [&](int p) { barra = p; };

    const auto ordem = OrdemEscritoresSiafic(condicoes(1, 1, true, "S"));
    Gravador g(ordem);
    // Registering a name again with a null handler replaces its recorder, and the run then treats
    // that writer as missing.
    for (const char *b : {"XC107", "AR971"})
        g.registro.registra(QString::fromLatin1(b), nullptr);
    ctx.PassoSim = 50;
    ExecutaOrdemSim(ctx, t.db(), ordem, g.registro);

    QStringList esperado = BotoesDaOrdem(ordem);
    esperado.removeAll(QStringLiteral("XC107"));
    esperado.removeAll(QStringLiteral("AR971"));
    // A missing writer does not stop the run: the names after XC107 are still called, in their
    // order.
    EXPECT_EQ(g.chamados, esperado);

    auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ERROS"));
    q.exec();
    QStringList achados;
    while (q.next()) {
        EXPECT_EQ(q.text("OCORRENCIA3"), QStringLiteral("Erro"));
        achados << q.text("CAMPO") + u'|' + q.text("ERRO");
    }
    EXPECT_EQ(achados, (QStringList{QStringLiteral("XC107|Gerador XC107 indisponível"),
                                    QStringLiteral("AR971|Gerador AR971 indisponível")}));
    EXPECT_EQ(ctx.QuantidadeErrosSim, 2);

    // The run's own steps around the extra-budget reversals.
    EXPECT_EQ(rotulos, (QStringList{QStringLiteral("Estorno e Transferências Finaceiras"), QStringLiteral("56/57"),
                                    QStringLiteral("Estorno de Despesa Extra-Orçamentária"),
                                    QStringLiteral("57/57")}));
    // Two labelled steps take PassoSim from 50 to 52, while their labels read 56/57 and 57/57. The
    // bar follows PassoSim: 5200 / 57 gives 91 in integer division.
    EXPECT_EQ(ctx.PassoSim, 52);
    EXPECT_EQ(barra, 52 * 100 / 57);
    const int b303 = esperado.indexOf(QStringLiteral("B303"));
    EXPECT_EQ(esperado.at(b303 + 1), QStringLiteral("B615"));
}
