// The reconciliation of bank balances ("Button9"): the registry's side and the
// staged entries' side of each current account in SALDOFIN, and an adjusting
// entry for each difference.
#include "AmbienteEcontas.h"

#include "econtas/ConciliacaoEcontas.h"
#include "econtas/EcontasFerramentas.h"

namespace {

// Sets up managing unit 1 in March 2021 with its bank accounts and movements. A test stages
// entries with lancamento(), runs the reconciliation and reads the outcome through saldos() and
// ajustes(). sequencia numbers the staged rows apart from the context's counter.
struct Conciliacao : ::testing::Test {
    AmbienteEcontas amb{2021};
    int sequencia = 0;

    platform::Database &db() { return amb.db(); }

    void SetUp() override
    {
        // Needed before a test can start the routine by its button name.
        RegistraFerramentasEcontas();
        amb.unidade(1, QStringLiteral("Prefeitura"));
        // The bank side of account 1 is 1000 + 200 - 50 = 1150. The 999 is dated April, outside
        // the period. Account 3 bears the same number 12345-6 but belongs to organ 03, which is
        // not linked to unit 1, so its 400 and 70 must stay out. Account 2 has its opening 50 and
        // no movement.
        db().runScript(QStringLiteral(
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "INSERT INTO CONTA (CONCOD, CONTIPO, CONSALDOINICIAL, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO, CONDV) "
            "VALUES (1, 1, 1000, '02', '01', '12345', '6');"
            "INSERT INTO CONTA (CONCOD, CONTIPO, CONSALDOINICIAL, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO, CONDV) "
            "VALUES (2, 1, 50, '02', '01', '777', '1');"
            "INSERT INTO CONTA (CONCOD, CONTIPO, CONSALDOINICIAL, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO, CONDV) "
            "VALUES (3, 1, 400, '03', '01', '12345', '6');"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO) VALUES (1, 200, '2021-03-10', 1);"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTACREDITO) VALUES (2, 50, '2021-03-15', 1);"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO) VALUES (3, 999, '2021-04-10', 1);"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO) VALUES (4, 70, '2021-03-10', 3);"));
        ContextoEcontas &c = amb.ctx;
        c.controles.exercicio = 2021;
        c.controles.periodoMensal = QStringLiteral("103 - Março");
        c.controles.indiceMensal = 2;
        c.CodigoUG = 1;
        // The same limits as DTINI and DTFIM in lancamento(); they change together.
        c.DataInicial = QDate(2021, 3, 1);
        c.DataFinal = QDate(2021, 3, 31);
    }

    void lancamento(int ug, const QString &conta, const QString &corrente, const QString &operacao, double valor,
                    const QString &rotulo = QStringLiteral("Receita Orçamentária"))
    {
        // VALOR is not filled, so the amount of a staged row is found in VELOTESTE alone. REG090
        // is REC00001, which keeps these rows out of the counts and lists of adjusting entries,
        // read by CBA.
        db().exec(QStringLiteral("INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, SEQ_CONTABIL, ORGAO_UNIDADE_GESTORA, "
                                 "COD_CONTA, CONTA_CORRENTE, OPERACAO_CONTABIL, VELOTESTE, BRANCO2, REG000, UG, DTINI, "
                                 "DTFIM, REG090) VALUES ('100', :S, :S, '0000000003', :CONTA, :CORRENTE, :OP, :V, "
                                 ":ROTULO, '103', :UG, '2021-03-01', '2021-03-31', 'REC00001')"),
                  {{QStringLiteral("S"), QStringLiteral("%1").arg(++sequencia, 10, 10, QLatin1Char('0'))},
                   {QStringLiteral("CONTA"), conta},
                   {QStringLiteral("CORRENTE"), corrente},
                   {QStringLiteral("OP"), operacao},
                   {QStringLiteral("V"), valor},
                   {QStringLiteral("ROTULO"), rotulo},
                   {QStringLiteral("UG"), ug}});
    }

    QStringList saldos()
    {
        QStringList r;
        // After the account come opening, debits, credits and closing of the registry, the same
        // four of the entries, then DIFERE and OPERACAO. A NULL in one column would blank the
        // whole concatenated text; the casts drop decimals, so the tests use whole amounts.
        platform::Query q = db().query(QStringLiteral(
            "SELECT TRIM(CONTA) AS CONTA, CAST(SIG AS INTEGER) || ' ' || CAST(DG AS INTEGER) || ' ' || CAST(CG AS INTEGER) "
            "|| ' ' || CAST(SFG AS INTEGER) || ' ' || CAST(SITXT AS INTEGER) || ' ' || CAST(DTXT AS INTEGER) || ' ' || "
            "CAST(CTXT AS INTEGER) || ' ' || CAST(SFTXT AS INTEGER) || ' ' || CAST(DIFERE AS INTEGER) || ' ' || OPERACAO "
            "AS LINHA FROM SALDOFIN ORDER BY CONTA"));
        q.exec();
        while (q.next())
            r << q.text(QStringLiteral("CONTA")) + QLatin1Char(' ') + q.text(QStringLiteral("LINHA"));
        return r;
    }

    QStringList ajustes()
    {
        QStringList r;
        // COALESCE turns a NULL into "-", while an empty text leaves two spaces in a row, as in
        // the complement of the expected 090 lines. Sorting by type puts the 090 first although it
        // has the highest number.
        platform::Query q = db().query(QStringLiteral(
            "SELECT TRIM(TIPOREGISTRO) || ' ' || TRIM(SEQUENCIAL) || ' ' || TRIM(COALESCE(COD_CONTA, '-')) || ' ' || "
            "TRIM(OPERACAO_CONTABIL) || ' ' || TRIM(VALOR) || ' ' || TRIM(COD_EVENTO) || ' ' || "
            "TRIM(COALESCE(COD_HISTORICO_PADRAO, '-')) || ' ' || TRIM(COALESCE(CONTA_CORRENTE, '-')) || ' ' || "
            "TRIM(COALESCE(COMPLEMENTO_HIS_PADRAO, '-')) || ' ' || TRIM(ORGAO_UNIDADE_GESTORA) AS LINHA "
            "FROM REG100 WHERE REG090 = 'CBA00001' ORDER BY TIPOREGISTRO, SEQUENCIAL"));
        q.exec();
        while (q.next())
            r << q.text(QStringLiteral("LINHA"));
        return r;
    }
};

TEST_F(Conciliacao, EachCurrentAccountsTwoSidesAreKeptAndADifferenceIsBookedByItsSign)
{
    struct Caso {
        double credito;
        QStringList ajustes;
    };
    // DIFERE is bank minus entries: 1150 - 1170 = -20 credits the bank account, 1150 - 1120 = 30
    // debits it. The 090 carries both sides together, so 20.00 gives 40.00 and 30.00 gives 60.00.
    const Caso casos[] = {
        {30.0,   // the entries hold 1170, the bank 1150: 20 go out of the bank account
         {QStringLiteral("090 0000000013 - 1 000000000004000 2950 - -  0000000003"),
          QStringLiteral("100 0000000011 11111010101 C 000000000002000 2950 29511 123456 TRANSFERENCIA ENTRE UNIDADES 0000000003"),
          QStringLiteral("100 0000000012 11111010000 D 000000000002000 2950 29511 0000000000 TRANSFERENCIA ENTRE UNIDADES "
                         "0000000003")}},
        {80.0,   // the entries hold 1120: 30 come in
         {QStringLiteral("090 0000000013 - 1 000000000006000 2950 - -  0000000003"),
          QStringLiteral("100 0000000011 11111010101 D 000000000003000 2950 29511 123456 TRANSFERENCIA FINANCEIRA 0000000003"),
          QStringLiteral("100 0000000012 11111010000 C 000000000003000 2950 29511 0000000000 TRANSFERENCIA PARA CAIXA "
                         "0000000003")}},
    };
    for (const Caso &caso : casos) {
        db().exec(QStringLiteral("DELETE FROM REG100"));
        // The label separates opening balance from movement: both rows are debits, but this 1000
        // is expected in SITXT and the 200 below in DTXT.
        lancamento(1, QStringLiteral("11111010101"), QStringLiteral("123456"), QStringLiteral("D"), 1000,
                   QStringLiteral("Saldo Inicial Bancário"));
        lancamento(1, QStringLiteral("11111010101"), QStringLiteral("123456"), QStringLiteral("D"), 200);
        lancamento(1, QStringLiteral("11111010101"), QStringLiteral("123456"), QStringLiteral("C"), caso.credito);
        lancamento(1, QStringLiteral("11111010102"), QStringLiteral("7771"), QStringLiteral("D"), 50,
                   QStringLiteral("Saldo Inicial Bancário"));
        // These two must not count: one is another unit's row on the same current account, the
        // other lies on an account outside the bank group. Either would move the sums by 5000.
        lancamento(2, QStringLiteral("11111010101"), QStringLiteral("123456"), QStringLiteral("D"), 5000);
        lancamento(1, QStringLiteral("21111010101"), QStringLiteral("999"), QStringLiteral("D"), 5000);
        // Starting from 10, the adjusting rows are numbered 11 to 13 in both cases, while
        // sequencia runs on across them.
        amb.ctx.ContadorSequencial = 10;   // a new run
        amb.ctx.UltimoSequencialLancamento = 0;

        ExecutaRotinaEcontas(QStringLiteral("Button9"), amb.ctx, db());

        const int credito = int(caso.credito);
        EXPECT_EQ(saldos(), (QStringList{QStringLiteral("123456 1000 200 50 1150 1000 200 %1 %2 %3 REG00-VARNEO")
                                             .arg(credito)
                                             .arg(1200 - credito)
                                             .arg(credito - 50),
                                         QStringLiteral("7771 50 0 0 50 50 0 0 50 0 REG00-VARNEO")}));
        EXPECT_EQ(ajustes(), caso.ajustes);
        // ajustes() reads CBA00001 alone; this count over all CBA rows shows that the balanced
        // account 7771 got no entry of its own.
        EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG090 STARTING WITH 'CBA'")), 3);
    }
}

TEST_F(Conciliacao, ARunAgainEmptiesTheWorkTableFirst)
{
    lancamento(1, QStringLiteral("11111010102"), QStringLiteral("7771"), QStringLiteral("D"), 50,
               QStringLiteral("Saldo Inicial Bancário"));
    // Leftovers of the first run would make a second 7771 row. Account 12345-6 has a balance in
    // the registry but no staged entry here, and gets no row in SALDOFIN.
    ConciliaSaldosBancariosEcontas(amb.ctx, db());
    ConciliaSaldosBancariosEcontas(amb.ctx, db());
    EXPECT_EQ(saldos(), (QStringList{QStringLiteral("7771 50 0 0 50 50 0 0 50 0 REG00-VARNEO")}));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG090 STARTING WITH 'CBA'")), 0);
}

}
