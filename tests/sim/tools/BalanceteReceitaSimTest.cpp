/*
 * Runs BalanceteReceitaSim against a temporary database and checks the comparison it writes to
 * SIM_BR: side A sums the SIM tables, side B the accounting receipts, annulments and bank
 * movements. The fixture's constructor loads one common data set; a test then adjusts ctx or adds
 * a few rows, runs the comparison and reads the table back as text through linhas(). Expected
 * amounts depend on that whole set, so a row added to the constructor can shift figures in several
 * tests. The report preview is global state outside the fixture, so whoever installs a handler
 * must also remove it.
 */
#include "sim/tools/BalanceteReceitaSim.h"

#include "platform/Errors.h"
#include "platform/Report.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/SimConferencia.h"
#include "sim/core/SimContexto.h"
#include "sim/core/SimGeracao.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// A budget of five units and the two sides of their revenue:
//   02/01 governo 1, linked: IPTU (twice, two descriptions) and a deduction;
//   02/02 governo 1, without a managing unit;  03/01 governo 2 (sent apart);
//   04/01 governo 1, administrative type "02"; 05/01 no governo;
//   09/09 absent from the unit registry.
class BalanceteTeste : public ::testing::Test {
protected:
    // googletest builds a new fixture for every test, so changes to ctx or to the rows do not
    // carry over to the next one. No table is created here: m_temp must already hold the schema
    // when this body runs.
    BalanceteTeste()
    {
        ctx.CodigoMunicipio = QStringLiteral("057");
        // Month first, then year. With "032023" the sums cover January to March 2023, and the
        // dates below fall on both sides of that window.
        ctx.Competencia = QStringLiteral("032023");
        ctx.Exercicio = 2023;
        ctx.PorGoverno = true;
        ctx.GovernoAtual = 1;
        ctx.TipoEntidadeSim = 1;
        ctx.NomeEntidadeSim = QStringLiteral("PREFEITURA MUNICIPAL");
        ctx.NomeMunicipio = QStringLiteral("Cidade");

        unidade("02", "01", "1", "01", true);
        unidade("02", "02", "1", "01", false);
        unidade("03", "01", "2", "01", true);
        unidade("04", "01", "1", "02", true);
        unidade("05", "01", nullptr, "01", true);
        orcamento("02", "01", "111250010000", "001", "IPTU");
        // Same organ, unit, rubric and complement as the row above. Both rows are selected, but
        // the result holds a single line, described as "IPTU"; the test that counts event calls
        // relies on this pair.
        orcamento("02", "01", "111250010000", "001", "IPTU Urbano");
        orcamento("02", "01", "950000000000", "000", "Dedução FUNDEB");
        orcamento("02", "02", "111250010000", "001", "IPTU");
        orcamento("03", "01", "111250010000", "001", "IPTU");
        orcamento("04", "01", "172810000000", "000", "FPM");
        orcamento("05", "01", "172810000000", "000", "FPM");
        orcamento("09", "09", "172810000000", "000", "FPM");

        // Side A: the year up to March counts; April, 2022 and another complement do not.
        receita("SIM_TR401", "02", "01", "111250010000", "001", "100.00", "012023");
        receita("SIM_TR401", "02", "01", "111250010000", "001", "50.00", "032023");
        receita("SIM_TR401", "02", "01", "111250010000", "001", "7.00", "042023");
        receita("SIM_TR401", "02", "01", "111250010000", "001", "1000.00", "032022");
        receita("SIM_TR401", "02", "01", "111250010000", "002", "3.00", "032023");
        // Side A stores a deduction as a negative amount, whereas on side B the bank movements are
        // positive and the run turns their sign.
        receita("SIM_TR401", "02", "01", "950000000000", "000", "-20.00", "032023");
        receita("SIM_TR401", "04", "01", "172810000000", "000", "500.00", "032023");
        anulacao("SIM_AT402", "02", "01", "111250010000", "001", "10.00", "022023");
        anulacao("SIM_AT402", "02", "01", "111250010000", "001", "4.00", "042023");

        // Side B.
        lancamento(1, "111250010000001", "120.00", "02", "01", 500, "2023-01-15");
        // The last day of the month still counts and 1 April, in the next row, does not: 120.00 +
        // 30.00 = 150.00 for side B.
        lancamento(2, "111250010000001", "30.00", "02", "01", 500, "2023-03-31");
        lancamento(3, "111250010000001", "9.00", "02", "01", 500, "2023-04-01");
        // Same classification but unit 02/02, so the 5.00 must stay out of the 02/01 line.
        lancamento(4, "111250010000001", "5.00", "02", "02", 500, "2023-02-01");
        // A receipt booked directly on the deduction's classification is added with its own sign,
        // so it offsets 1.00 of the movements subtracted below.
        lancamento(11, "950000000000000", "1.00", "02", "01", 700, "2023-03-01");
        // Worth nothing itself; it exists to tie movement 6 to budget revenue 600.
        lancamento(12, "172810000000999", "0.00", "02", "01", 600, "2023-01-10");
        // The first annulment falls inside the window and gives the 8.00 of side B; the second,
        // dated 2 April, is left out along with its receipt.
        sql("INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA) VALUES "
            "(1, 1, 8.00, '2023-03-10')");
        sql("INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA) VALUES "
            "(2, 3, 2.00, '2023-04-02')");
        // A deduction's accounting annulment never comes from the annulment table.
        sql("INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA) VALUES "
            "(3, 11, 0.75, '2023-03-02')");
        // Budget revenue 500 holds the deduction account; 600 only as its master.
        conta(500, 3, "950000000000000");
        conta(500, 1, nullptr);
        conta(600, 1, "950000000000000");
        // Counts towards the deduction: it points to receipt 1, whose budget revenue 500 has the
        // deduction account under type 3. Side B becomes 1.00 - 24.00 = -23.00. The next movement
        // differs in being dated April, so its 6.00 is ignored.
        movimento(1, "X", "24.00", "2023-03-05", 1, std::nullopt, 1, std::nullopt);
        movimento(2, "X", "6.00", "2023-04-05", 1, std::nullopt, 1, std::nullopt);
        // The annulled part of the deduction, shown as -2.50. Movement 4 resembles it but has a
        // credit account, and its 1.00 does not count.
        movimento(3, "F", "2.50", "2023-02-01", 10, std::nullopt, std::nullopt, 1);
        movimento(4, "F", "1.00", "2023-02-01", 10, 11, std::nullopt, 1);
        // Refers to both a receipt and an annulment, yet its subtype is neither "X" nor "F", so
        // the 100.00 enters neither sum.
        movimento(5, "Y", "100.00", "2023-02-01", 10, std::nullopt, 1, 1);
        // Reaches budget revenue 600 through receipt 12. The deduction account is there under type
        // 1 alone, so the 40.00 is left out.
        movimento(6, "X", "40.00", "2023-02-01", 10, std::nullopt, 12, std::nullopt);
    }

    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &s, const platform::Params &p = {}) { db().exec(s, p); }

    void unidade(const char *orgao, const char *un, const char *governo, const char *tipo, bool gestora)
    {
        // A null governo is bound as an empty QVariant, which keeps "no governo" distinct from an
        // empty text. Unit 05/01 depends on this.
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL, UNDTIPOUNIDADEADM) "
            "VALUES (:O, :U, :G, :T)",
            {{"O", orgao}, {"U", un}, {"G", governo ? QVariant(QString::fromLatin1(governo)) : QVariant()},
             {"T", tipo}});
        // The link to a managing unit is a separate row. Without it the unit is registered but
        // drops out of the comparison, as 02/02 does.
        if (gestora)
            sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, :O, :U)",
                {{"O", orgao}, {"U", un}});
    }
    void orcamento(const char *orgao, const char *un, const char *rubrica, const char *com, const QString &descricao)
    {
        sql("INSERT INTO SIM_RE201 (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_CD_RUBRICA_COM, "
            "RE_DESCRICAO, RE_COMPETENCIA) VALUES (:O, :U, :R, :C, :D, '002023')",
            {{"O", orgao}, {"U", un}, {"R", rubrica}, {"C", com}, {"D", descricao}});
    }
    void receita(const char *tabela, const char *orgao, const char *un, const char *rubrica, const char *com,
                 const char *valor, const char *competencia)
    {
        // A table name cannot be a bound parameter, so it is put into the text with arg(). It
        // varies because the audit test fills SIM_TR with the same columns as SIM_TR401.
        sql(QStringLiteral("INSERT INTO %1 (TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, "
                           "TR_VALOR, TR_COMPETENCIA) VALUES (:O, :U, :R, :C, :V, :M)")
                .arg(QString::fromLatin1(tabela)),
            {{"O", orgao}, {"U", un}, {"R", rubrica}, {"C", com},
             {"V", QVariant::fromValue(Currency::fromString(QString::fromLatin1(valor)))}, {"M", competencia}});
    }
    void anulacao(const char *tabela, const char *orgao, const char *un, const char *rubrica, const char *com,
                  const char *valor, const char *competencia)
    {
        sql(QStringLiteral("INSERT INTO %1 (AT_CODIGO_ORGAO, AT_CODIGO_UNIDADE, AT_CODIGO_RUBRICA, AT_CD_RUBRICA_COM, "
                           "AT_VALOR_ANULADO, AT_COMPETENCIA) VALUES (:O, :U, :R, :C, :V, :M)")
                .arg(QString::fromLatin1(tabela)),
            {{"O", orgao}, {"U", un}, {"R", rubrica}, {"C", com},
             {"V", QVariant::fromValue(Currency::fromString(QString::fromLatin1(valor)))}, {"M", competencia}});
    }
    void lancamento(int cod, const char *classificacao, const char *valor, const char *orgao, const char *un,
                    int orcamentoReceita, const char *data)
    {
        sql("INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REOORGAO, REOUNIDADE, REOORCAMENTORECEITA, "
            "REODATARECEITA) VALUES (:K, :C, :V, :O, :U, :R, :D)",
            {{"K", cod}, {"C", classificacao},
             {"V", QVariant::fromValue(Currency::fromString(QString::fromLatin1(valor)))}, {"O", orgao}, {"U", un},
             {"R", orcamentoReceita}, {"D", QDate::fromString(QString::fromLatin1(data), Qt::ISODate)}});
    }
    void conta(int orcamentoReceita, int tipo, const char *classificacao)
    {
        sql("INSERT INTO ORCAMENTORECEITACONTA (ORCORCAMENTORECEITA, ORCTIPOCONTA, ORCCLASSIFICACAO) VALUES (:R, :T, :C)",
            {{"R", orcamentoReceita}, {"T", tipo},
             {"C", classificacao ? QVariant(QString::fromLatin1(classificacao)) : QVariant()}});
    }
    void movimento(int cod, const char *subtipo, const char *valor, const char *data, int debito,
                   std::optional<int> credito, std::optional<int> receita, std::optional<int> anulacaoReceita)
    {
        // Turns an absent reference into an empty QVariant. The difference matters: a movement
        // with a credit account is treated differently from one without.
        auto opcional = [](std::optional<int> v) { return v ? QVariant(*v) : QVariant(); };
        sql("INSERT INTO MOV_BANCO (MBACOD, MBASUBTIPOLANC, MBAVALOR, MBADATALANCA, MBACONTADEBITO, MBACONTACREDITO, "
            "MBACODRECEITAORC, MBARECEITAORCANULACAO) VALUES (:K, :S, :V, :D, :DB, :CR, :R, :A)",
            {{"K", cod}, {"S", subtipo}, {"V", QVariant::fromValue(Currency::fromString(QString::fromLatin1(valor)))},
             {"D", QDate::fromString(QString::fromLatin1(data), Qt::ISODate)}, {"DB", debito},
             {"CR", opcional(credito)}, {"R", opcional(receita)}, {"A", opcional(anulacaoReceita)}});
    }

    // SIM_BR as "organ|unit|classification|description|A1|A2|B1|B2|A-B".
    QStringList linhas(platform::Database &banco)
    {
        // The order is part of the contract with the tests, which pick lines by position: for
        // governo 1, 0 is IPTU, 1 the deduction and 2 unit 04/01.
        auto q = banco.query("SELECT * FROM SIM_BR ORDER BY BR_CODIGO_ORGAO, BR_CODIGO_UNIDADE, BR_CODIGO_RUBRICA");
        q.exec();
        QStringList r;
        // The two columns ending in _MES hold side A and the two ending in _ATE_MES side B, though
        // both sides cover the same months. BR_PREVISAO holds the difference of the net amounts.
        while (q.next())
            r << QStringList{q.text("BR_CODIGO_ORGAO"), q.text("BR_CODIGO_UNIDADE"), q.text("BR_CODIGO_RUBRICA"),
                             q.text("BR_DESCRICAO"), q.money("BR_ARECADADO_MES").formatPlain(),
                             q.money("BR_ANULACAO_MES").formatPlain(), q.money("BR_ARRECADADO_ATE_MES").formatPlain(),
                             q.money("BR_ANULACAO_ATE_MES").formatPlain(), q.money("BR_PREVISAO").formatPlain()}
                     .join('|');
        return r;
    }
    QStringList linhas() { return linhas(db()); }

    // Fails the test when a report is shown.
    struct SemPreview {
        SemPreview()
        {
            platform::report::setPreview([](const platform::report::PreparedReport &) { ADD_FAILURE() << "preview"; });
        }
        // Clears the handler even when a fatal assertion leaves the test early. It does not
        // restore an earlier handler, so it should not be nested inside another preview.
        ~SemPreview() { platform::report::setPreview({}); }
    };

    // Declared first and so destroyed last, after the prompt and the context.
    testing_support::TempDatabase m_temp;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
};

// Rubric and complement are joined into 15 digits: 111250010000 + 001. The last field is (150.00 -
// 10.00) - (150.00 - 8.00) = 140.00 - 142.00 = -2.00.
const QString kIptu = QStringLiteral("02|01|111250010000001|IPTU|150.00|10.00|150.00|8.00|-2.00");
const QString kDeducao = QStringLiteral("02|01|950000000000000|Dedução FUNDEB|-20.00|0.00|-23.00|-2.50|0.50");

}

// Unit 04/01 appears in the per-governo window despite its type "02"; the older window drops it
// and takes 05/01, which has no governo. The second case also shows that a run replaces the
// earlier rows, since 04/01 is gone afterwards.
TEST_F(BalanceteTeste, EachWindowComparesItsUnitsWithTheSumsUpToTheCompetence)
{
    struct Caso {
        const char *nome;
        bool porGoverno;
        int modo;
        QStringList esperado;
    } casos[] = {
        {"per-governo window, monthly run", true, 2,
         {kIptu, kDeducao, QStringLiteral("04|01|172810000000000|FPM|500.00|0.00|0.00|0.00|500.00")}},
        {"older window", false, 2,
         {kIptu, kDeducao, QStringLiteral("05|01|172810000000000|FPM|0.00|0.00|0.00|0.00|0.00")}},
    };
    const SemPreview semPreview;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ctx.PorGoverno = c.porGoverno;
        ctx.ModoBalanceteSim = c.modo;
        BalanceteReceitaSim(ctx, db());
        EXPECT_EQ(linhas(), c.esperado);
    }
    // The record's fixed columns.
    auto q = db().query("SELECT DISTINCT BR_TIPO_DOCUMENTO, BR_CODIGO_MUNICIPIO, BR_EXERCICIO, BR_DATA_REFERENCIA, "
                        "BR_TIPO_BALANCETE, BR_CD_RUBRICA_COM FROM SIM_BR");
    // DISTINCT together with the final check that no second row follows proves that all rows share
    // these values. The year is written as 202300 and the reference as year then month, 202303.
    // The complement column stays null because its digits are already in the rubric.
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("BR_TIPO_DOCUMENTO"), QStringLiteral("301"));
    EXPECT_EQ(q.text("BR_CODIGO_MUNICIPIO"), QStringLiteral("057"));
    EXPECT_EQ(q.integer("BR_EXERCICIO"), 202300);
    EXPECT_EQ(q.integer("BR_DATA_REFERENCIA"), 202303);
    EXPECT_EQ(q.text("BR_TIPO_BALANCETE"), QStringLiteral("C"));
    EXPECT_TRUE(q.isNull("BR_CD_RUBRICA_COM"));
    EXPECT_FALSE(q.next());
}

TEST_F(BalanceteTeste, ADeductionLeavesOutTheMovementsOfAccountsWithoutAType)
{
    lancamento(13, "950000000000000", "0.00", "02", "01", 800, "2023-01-10");
    sql("INSERT INTO ORCAMENTORECEITACONTA (ORCORCAMENTORECEITA, ORCTIPOCONTA, ORCCLASSIFICACAO) "
        "VALUES (800, NULL, '950000000000000')");
    // Receipt 13 is worth 0.00, so this movement alone could alter the result: if it counted, the
    // deduction's side B would read -30.00 instead of -23.00.
    movimento(7, "X", "7.00", "2023-03-05", 1, std::nullopt, 13, std::nullopt);
    ctx.PorGoverno = true;
    ctx.ModoBalanceteSim = 2;
    const SemPreview semPreview;
    BalanceteReceitaSim(ctx, db());
    EXPECT_EQ(linhas().value(1), kDeducao);
}

// The accounting's receipts count for a rubric whose organ, unit and
// classification the database finds equal (trailing blanks aside); a receipt
// without an organ for none.
TEST_F(BalanceteTeste, AnAccountingReceiptCountsWhereTheDatabaseFindsItsKeyEqual)
{
    // The trailing blank does not prevent the match, so side B rises to 151.00 and the difference
    // to 140.00 - 143.00 = -3.00. The 1000.00 receipt below has no organ and must not show up.
    lancamento(20, "111250010000001 ", "1.00", "02", "01", 500, "2023-02-10");
    sql("INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REOUNIDADE, REOORCAMENTORECEITA, "
        "REODATARECEITA) VALUES (21, '111250010000001', 1000.00, '01', 500, '2023-02-10')");
    ctx.ModoBalanceteSim = 2;
    const SemPreview semPreview;
    BalanceteReceitaSim(ctx, db());
    EXPECT_EQ(linhas().value(0), QStringLiteral("02|01|111250010000001|IPTU|150.00|10.00|151.00|8.00|-3.00"));
}

TEST_F(BalanceteTeste, JanuaryCountsJanuaryOnly)
{
    ctx.Competencia = QStringLiteral("012023");
    ctx.ModoBalanceteSim = 2;
    BalanceteReceitaSim(ctx, db());
    // Of side A only the 100.00 of January remains, and of side B the 120.00 of 15 January. Both
    // annulments fall later, hence 0.00 and 100.00 - 120.00 = -20.00.
    EXPECT_EQ(linhas().value(0), QStringLiteral("02|01|111250010000001|IPTU|100.00|0.00|120.00|0.00|-20.00"));
}

TEST_F(BalanceteTeste, APrefeituraLeavesOutUnitsSentApartUnlessOfOrganAA)
{
    ctx.GovernoAtual = 2;   // selects unit 03/01, which sends its SIM apart
    ctx.ModoBalanceteSim = 2;
    unidade("AA", "01", "2", "01", true);
    orcamento("AA", "01", "172810000000", "000", "FPM");
    BalanceteReceitaSim(ctx, db());
    EXPECT_EQ(linhas(), QStringList{"AA|01|172810000000000|FPM|0.00|0.00|0.00|0.00|0.00"});

    // With another entity type the exclusion no longer applies and 03/01 joins the result. Its
    // amounts are zero because no receipt on either side belongs to that organ.
    ctx.TipoEntidadeSim = 2;
    BalanceteReceitaSim(ctx, db());
    EXPECT_EQ(linhas(), (QStringList{"03|01|111250010000001|IPTU|0.00|0.00|0.00|0.00|0.00",
                                     "AA|01|172810000000000|FPM|0.00|0.00|0.00|0.00|0.00"}));
}

TEST_F(BalanceteTeste, AuditModeSumsTheOutsideProgramsTables)
{
    sql("CREATE TABLE SIM_TR (TR_CODIGO_ORGAO VARCHAR(2), TR_CODIGO_UNIDADE VARCHAR(2), TR_CODIGO_RUBRICA VARCHAR(12), "
        "TR_CD_RUBRICA_COM VARCHAR(3), TR_VALOR NUMERIC(15,2), TR_COMPETENCIA VARCHAR(6))");
    sql("CREATE TABLE SIM_AT (AT_CODIGO_ORGAO VARCHAR(2), AT_CODIGO_UNIDADE VARCHAR(2), AT_CODIGO_RUBRICA VARCHAR(12), "
        "AT_CD_RUBRICA_COM VARCHAR(3), AT_VALOR_ANULADO NUMERIC(15,2), AT_COMPETENCIA VARCHAR(6))");
    // Side A must now come from these two tables, not from SIM_TR401: 142.00 - 1.00 = 141.00
    // against an unchanged 142.00 on side B gives -1.00. The February and March entries both fall
    // within the window.
    receita("SIM_TR", "02", "01", "111250010000", "001", "142.00", "022023");
    anulacao("SIM_AT", "02", "01", "111250010000", "001", "1.00", "032023");
    ctx.ModoBalanceteSim = 1;
    const SemPreview semPreview;
    BalanceteReceitaSim(ctx, db());
    EXPECT_EQ(linhas().value(0), QStringLiteral("02|01|111250010000001|IPTU|142.00|1.00|150.00|8.00|-1.00"));
}

TEST_F(BalanceteTeste, AFailedSumLeavesTheTableAsItWas)
{
    ctx.ModoBalanceteSim = 2;
    BalanceteReceitaSim(ctx, db());
    const QStringList antes = linhas();
    ctx.ModoBalanceteSim = 1;   // the outside program's tables are missing
    // The sums fail after an earlier run has filled SIM_BR, so the comparison below shows that a
    // failed run neither empties the table nor leaves part of a new result in it.
    EXPECT_THROW(BalanceteReceitaSim(ctx, db()), DatabaseError);
    EXPECT_EQ(linhas(), antes);
}

TEST_F(BalanceteTeste, AnotherConnectionSeesTheTableWholeDuringARun)
{
    ctx.ModoBalanceteSim = 2;
    BalanceteReceitaSim(ctx, db());
    const QStringList antes = linhas();
    ASSERT_EQ(antes.size(), 3);

    // A connection of its own is needed: reading through db() would show the run's own uncommitted
    // work, not what others see.
    platform::Database outra(QStringLiteral("leitor_sim_br"));
    outra.configure(db().settings());
    std::vector<QStringList> vistas;
    // processaEventos is called while the run is in progress, which makes it the place to look in
    // from outside. The lambda refers to locals of this test, so no run may follow once they are
    // gone.
    ctx.processaEventos = [&] { vistas.push_back(linhas(outra)); };
    // Makes the new result differ from the old one (04/01 falls from 500.00 to 0.00). Otherwise
    // the reader's view could not tell the two apart.
    sql("DELETE FROM SIM_TR401 WHERE TR_CODIGO_ORGAO = '04'");
    BalanceteReceitaSim(ctx, db());

    // Four calls for three result lines, because the two IPTU descriptions are selected separately
    // and end up in one line.
    ASSERT_EQ(vistas.size(), 4u);   // one per selected row of the governo
    for (const QStringList &v : vistas)
        EXPECT_EQ(v, antes);
    EXPECT_EQ(linhas(outra).value(2), QStringLiteral("04|01|172810000000000|FPM|0.00|0.00|0.00|0.00|0.00"));
}

TEST_F(BalanceteTeste, TheMonthlyRunsServiceFillsTheConferencePageWithoutAPreview)
{
    const EscritorSim *servico = EscritoresSim().procura(ServicoBalanceteReceitaSim);
    ASSERT_NE(servico, nullptr);
    // A database made before the table existed.
    ASSERT_TRUE(db().execSchema("DROP TABLE SIM_BR"));
    ctx.ModoBalanceteSim = 2;
    {
        // The guard covers just the service call; the conference page is prepared afterwards and
        // its lines are read without showing it.
        const SemPreview semPreview;
        (*servico)(ctx, db());
    }
    DadosConferenciaSim dados;
    dados.balancete = BalanceteConferenciaSim(db());
    const QStringList pagina2 = PreparaConferenciaSim(dados).pages.at(1).lines();
    // The page adds the net amounts that SIM_BR does not store: 150,00 - 10,00 = 140,00 and 150,00
    // - 8,00 = 142,00.
    EXPECT_TRUE(pagina2.contains("02 01 111250010000001 IPTU 150,00 10,00 140,00 150,00 8,00 142,00 -2,00"));
    EXPECT_TRUE(pagina2.contains("04 01 172810000000000 FPM 500,00 0,00 500,00 0,00 0,00 0,00 500,00"));
    EXPECT_TRUE(prompt.entries().empty());
}

TEST_F(BalanceteTeste, TheButtonsReportListsTheRowsWithTheirTotal)
{
    std::vector<QStringList> mostrados;
    // ModoBalanceteSim is left at its default here, and in that mode the run does show its report.
    // The handler keeps the lines instead of displaying them.
    platform::report::setPreview([&](const platform::report::PreparedReport &p) { mostrados.push_back(p.lines()); });
    BalanceteReceitaSim(ctx, db(), QDate(2023, 4, 5));
    // The handler refers to mostrados, so it must be removed before that vector goes out of scope.
    platform::report::setPreview({});

    ASSERT_EQ(mostrados.size(), 1u);
    const QStringList &l = mostrados[0];
    // Stops the test before at(8) and at(9) could read past the end of a shorter report.
    ASSERT_GE(l.size(), 10);
    EXPECT_EQ(l.mid(0, 5),
              (QStringList{"PREFEITURA MUNICIPAL", "Cidade,5 de Abril de 2023",
                           " Comparativo Balancete da Receita SIM - Balancete da Receita Contábil",
                           "Receita Orçamentária SIM - A Receita Orçamentária Varneo - B",
                           "OR UO Classificação Descrição da Receita Arrecadado Anulado Rec. Líquida Arrecadado Anulado "
                           "Rec. Líquida A-B"}));
    // The report is ordered by classification, not by organ as in linhas(), so 04/01 comes between
    // the two lines of 02/01.
    EXPECT_EQ(l.mid(5, 3),
              (QStringList{"02 01 111250010000001 IPTU 150,00 10,00 140,00 150,00 8,00 142,00 -2,00",
                           "04 01 172810000000000 FPM 500,00 0,00 500,00 0,00 0,00 0,00 500,00",
                           "02 01 950000000000000 Dedução FUNDEB -20,00 0,00 -20,00 -23,00 -2,50 -20,50 0,50"}));
    // Column totals, with the deduction lowering them: 150 + 500 - 20 = 630 and 150 + 0 - 23 =
    // 127. The final figure agrees both ways: 620,00 - 121,50 and -2,00 + 500,00 + 0,50 give
    // 498,50.
    EXPECT_EQ(l.at(8), QStringLiteral("630,00 10,00 620,00 127,00 5,50 121,50 498,50"));
    EXPECT_EQ(l.at(9), QStringLiteral("SIM - Sistema de Informações Municipais - Versão SIAFIC 2023.09.22.1 1 / 1"));
}
