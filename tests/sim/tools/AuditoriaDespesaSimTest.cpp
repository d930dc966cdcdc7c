#include "sim/tools/AuditoriaDespesaSim.h"

#include "TestSupport.h"
#include "platform/Database.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/SimContexto.h"

#include <gtest/gtest.h>

namespace {

// A database of its own per scenario.
class Cenario2021 {
public:
    Cenario2021()
    {
        ctx.CodigoMunicipio = QStringLiteral("012");
        ctx.Competencia = QStringLiteral("052021");
        ctx.TipoEntidadeSim = 1;
        ctx.PorGoverno = false;
        ctx.mostraPasso = [this](const QString &p) { passos << p; };
        ctx.mostraDado = [this](const QString &d) { dados << d; };
    }
    platform::Database &db() { return t.db(); }
    void sql(const QString &s, const platform::Params &p = {}) { db().exec(s, p); }

    // One expense element of unit 01.<unidade> and its commitment "00000001".
    void elemento(const char *unidade, const char *valor, const char *individual = nullptr)
    {
        sql(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES "
                           "('01', :U, :I)"),
            {{QStringLiteral("U"), QString::fromLatin1(unidade)},
             {QStringLiteral("I"), individual ? QVariant(QString::fromLatin1(individual)) : QVariant()}});
        sql(QStringLiteral("INSERT INTO SIM_EP2004 (EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, "
                           "EP_CODIGO_SUBFUNCAO, EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, EP_NUMERO_SUBPA, "
                           "EP_ELEMENTO, EP_VALOR, EP_GRUPO_FONTE, EP_ESPECIFICA_FONTE, EP_COMPETENCIA) VALUES "
                           "('01', :U, '04', '122', '0001', '2', '001', '0001', '33903900', :V, '1', '00', '002021')"),
            {{QStringLiteral("U"), QString::fromLatin1(unidade)},
             {QStringLiteral("V"), QVariant::fromValue(Currency::fromString(QString::fromLatin1(valor)))}});
        sql(QStringLiteral("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_ELEMENTO, "
                           "NE_CODIGO_PA, NE_NUMERO_PA, NE_GRUPO_FONTE, NE_ESPECIFICA_FONTE, NE_VALOR_EMPENHO, "
                           "NE_COMPETENCIA) VALUES (:N, '01', :U, '33903900', '2', '001', '1', '00', 500, '012021')"),
            {{QStringLiteral("N"), QStringLiteral("0000000") + QLatin1String(unidade).right(1)},
             {QStringLiteral("U"), QString::fromLatin1(unidade)}});
    }
    void liquidacao(const char *empenho, const char *referencia, const char *valor, const char *competencia = "122021")
    {
        sql(QStringLiteral("INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, LQ_EXERCICIO, "
                           "LQ_DATA_REFERENCIA, LQ_VALOR_LIQUIDADO, LQ_COMPETENCIA) VALUES (:N, '01', :U, '202100', "
                           ":R, :V, :C)"),
            {{QStringLiteral("N"), QString::fromLatin1(empenho)},
             {QStringLiteral("U"), QStringLiteral("0") + QLatin1String(empenho).right(1)},
             {QStringLiteral("R"), QString::fromLatin1(referencia)},
             {QStringLiteral("V"), QVariant::fromValue(Currency::fromString(QString::fromLatin1(valor)))},
             {QStringLiteral("C"), QString::fromLatin1(competencia)}});
    }
    void pagamento(const char *referencia, const char *valor)
    {
        sql(QStringLiteral("INSERT INTO SIM_NP604 (NP_EMPENHO, NP_CODIGO_ORGAO, NP_CODIGO_UNIDADE, NP_NOTA, "
                           "NP_EXERCICIO, NP_DATA_REFERENCIA, NP_VALOR_NOTA, NP_COMPETENCIA) VALUES ('00000001', "
                           "'01', '01', '1', '202100', :R, :V, '122021')"),
            {{QStringLiteral("R"), QString::fromLatin1(referencia)},
             {QStringLiteral("V"), QVariant::fromValue(Currency::fromString(QString::fromLatin1(valor)))}});
    }
    // SIM_BD302 as "unit|reference|competence|fixed|balance|to pay|L1|L2|P1|P2".
    QStringList linhas()
    {
        QStringList r;
        platform::Query q(db(), QStringLiteral("SELECT BD_CODIGO_UNIDADE, BD_DATA_REFERENCIA, BD_COMPETENCIA, "
                                               "BD_VALOR_FIXADO, BD_SALDO, BD_EMPENHADO_A_PAGAR, BD_LIQUIDADO_MES, "
                                               "BD_LIQUIDADO_ATE_MES, BD_PAGO_MES, BD_PAGO_ATE_MES, TPENVIO, "
                                               "BD_EXERCICIO, BD_TIPO_BALANCETE FROM SIM_BD302 ORDER BY 1, 2"));
        q.exec();
        while (q.next()) {
            QStringList c{q.text(QStringLiteral("BD_CODIGO_UNIDADE")), q.text(QStringLiteral("BD_DATA_REFERENCIA")),
                          q.text(QStringLiteral("BD_COMPETENCIA"))};
            for (int i = 3; i < 10; ++i)
                c << q.money(i).formatPlain();
            c << q.text(QStringLiteral("TPENVIO")) + q.text(QStringLiteral("BD_EXERCICIO")) +
                     q.text(QStringLiteral("BD_TIPO_BALANCETE"));
            r << c.join(u'|');
        }
        return r;
    }
    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
    QStringList passos, dados;
};

class Auditoria2021 : public ::testing::Test, public Cenario2021 {};

TEST_F(Auditoria2021, BalanceRowsFollowTheLiquidationsAndPaymentsOfTheStoredCompetence)
{
    struct Caso {
        const char *nome;
        std::function<void(Cenario2021 &)> prepara;
        int tipoEntidade;
        QStringList esperado;
    };
    const std::vector<Caso> casos{
        {"a liquidation of August gives August only",
         [](Cenario2021 &f) {
             f.elemento("01", "100.00");
             f.liquidacao("00000001", "202107", "0.00");
             f.liquidacao("00000001", "202108", "30.00");
         },
         1,
         {"01|202108|082021|100.00|100.00|0.00|30.00|30.00|0.00|0.00|M202100C"}},
        {"payment notes alone, the balance of a negative amount 0",
         [](Cenario2021 &f) {
             f.elemento("01", "-5.00");
             f.pagamento("202107", "20.00");
             f.pagamento("202110", "5.00");
         },
         1,
         {"01|202107|072021|-5.00|0.00|-20.00|0.00|0.00|20.00|20.00|M202100C",
          "01|202110|102021|-5.00|0.00|-25.00|0.00|0.00|5.00|25.00|M202100C"}},
        {"another stored competence counts nothing",
         [](Cenario2021 &f) {
             f.elemento("01", "100.00");
             f.liquidacao("00000001", "202108", "30.00", "112021");
         },
         1,
         {}},
        {"a prefeitura leaves out the units sent apart",
         [](Cenario2021 &f) {
             f.elemento("02", "100.00", "2");
             f.liquidacao("00000002", "202109", "10.00");
         },
         1,
         {}},
        {"another entity includes them",
         [](Cenario2021 &f) {
             f.elemento("02", "100.00", "2");
             f.liquidacao("00000002", "202109", "10.00");
         },
         2,
         {"02|202109|092021|100.00|100.00|0.00|10.00|10.00|0.00|0.00|M202100C"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Cenario2021 f;
        c.prepara(f);
        f.ctx.TipoEntidadeSim = c.tipoEntidade;
        BalanceteDespesaAuditoriaSim(f.ctx, f.db());
        EXPECT_EQ(f.linhas(), c.esperado);
    }
}

TEST_F(Auditoria2021, ShowsItsStepAndKeyAndASecondRunAddsNothing)
{
    elemento("01", "100.00");
    liquidacao("00000001", "202111", "30.00");
    const EscritorSim *comando = EscritoresSim().procura(QStringLiteral("ac2015"), JanelaSimAntiga);
    ASSERT_NE(comando, nullptr);
    (*comando)(ctx, db());
    EXPECT_EQ(passos, QStringList(5, QStringLiteral("45/57")));
    EXPECT_EQ(dados.first(), QStringLiteral("07-01-01-2-0001-33903900"));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("ok")});
    (*comando)(ctx, db());
    EXPECT_EQ(linhas(), QStringList{QStringLiteral("01|202111|112021|100.00|100.00|0.00|30.00|30.00|0.00|0.00|M202100C")});
}

// --- June 2022 liquidations -------------------------------------------------------

class DiferencaLiquidacoes : public ::testing::Test {
protected:
    platform::Database &db() { return t.db(); }
    void sql(const QString &s, const platform::Params &p = {}) { db().exec(s, p); }
    void contabil(int cod, const char *numero, const char *valor, const char *data)
    {
        sql(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO) VALUES (:C, :N)"),
            {{QStringLiteral("C"), cod}, {QStringLiteral("N"), QString::fromLatin1(numero)}});
        sql(QStringLiteral("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQVALOR, LIQDATA) VALUES (:C, :C, :V, :D)"),
            {{QStringLiteral("C"), cod},
             {QStringLiteral("V"), QVariant::fromValue(Currency::fromString(QString::fromLatin1(valor)))},
             {QStringLiteral("D"), QString::fromLatin1(data)}});
    }
    void sim(const char *numero, const char *valor, const char *competencia = "062022")
    {
        sql(QStringLiteral("INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_VALOR_LIQUIDADO, LQ_COMPETENCIA, LQ_EXERCICIO) "
                           "VALUES (:N, :V, :C, '202200')"),
            {{QStringLiteral("N"), QString::fromLatin1(numero)},
             {QStringLiteral("V"), QVariant::fromValue(Currency::fromString(QString::fromLatin1(valor)))},
             {QStringLiteral("C"), QString::fromLatin1(competencia)}});
    }
    QStringList tabela()
    {
        QStringList r;
        platform::Query q(db(), QStringLiteral("SELECT NE, LIQSIM, LIQVARNEO, DIFERENCA, ORIGEM FROM LIQSIMVARNEO "
                                               "ORDER BY ORIGEM, NE"));
        q.exec();
        while (q.next())
            r << QStringList{q.text(QStringLiteral("NE")), q.money(1).formatPlain(), q.money(2).formatPlain(),
                             q.money(3).formatPlain(), q.text(QStringLiteral("ORIGEM"))}
                     .join(u'|');
        return r;
    }
    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
};

TEST_F(DiferencaLiquidacoes, ListsBothSidesOfJune2022PerCommitment)
{
    sql(QStringLiteral("INSERT INTO LIQSIMVARNEO (NE, ORIGEM) VALUES ('velha', 'XX')"));
    contabil(1, "00000010", "70.00", "2022-06-10");   // accounting only
    contabil(2, "00000020", "40.00", "2022-06-15");   // both sides
    contabil(3, "00000020", "1.00", "2022-07-01");    // July: not counted
    contabil(4, "00000030", "9.00", "2021-06-15");    // June of another year
    sim("00000020", "45.00");
    sim("00000040", "12.00");                         // SIM only
    sim("00000040", "99.00", "052022");               // another competence
    DiferencaLiquidacoesSim(db());
    EXPECT_EQ(tabela(), (QStringList{"00000020|45.00|40.00|-5.00|SV", "00000040|12.00|0.00|-12.00|SV",
                                     "total|57.00|110.00|53.00|T6", "00000010|0.00|70.00|70.00|VS",
                                     "00000020|45.00|40.00|-5.00|VS"}));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("ok")});
}

TEST_F(DiferencaLiquidacoes, NothingOnEitherSideLeavesTheTotalRowWithZeros)
{
    DiferencaLiquidacoesSim(db());
    EXPECT_EQ(tabela(), QStringList{QStringLiteral("total|0.00|0.00|0.00|T6")});
}

}
