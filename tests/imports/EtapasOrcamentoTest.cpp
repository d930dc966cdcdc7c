/*
 * Checks how the budget steps of the yearly copy turn the previous exercise's figures into the new
 * one's. The first tests call the value functions directly with small tables of cases. The
 * Orcamento tests fill the previous database through helper inserts, run the import with chosen
 * options and read the result back from the current database. Rows in both databases last through
 * a whole test, so a second run in one test starts from what the first left behind. The last test
 * runs the clean-up of duplicated appropriations alone on a temporary database.
 */
#include "CopiaTeste.h"
#include "imports/EtapasOrcamento.h"

#include "platform/Errors.h"

namespace {

using namespace copia_teste;

// Amounts are written as decimal text so that cents reach Currency exactly, without passing
// through a binary floating-point number.
Currency M(const char *texto)
{
    return Currency::fromString(QString::fromLatin1(texto));
}

// Gives a null column the word "null", so that a failed comparison tells a null from an empty
// string.
QString texto(const QVariant &v)
{
    return v.isNull() ? QStringLiteral("null") : v.toString();
}

// The arithmetic the value rules rest on: months scaled to a year, cents cut off, and a percentage
// of an amount.
TEST(ValoresCopia, AnnualisedCutAndPercentages)
{
    EXPECT_EQ(Anualiza(M("600"), 6), M("1200"));
    // The product comes before the division: 100 x 12 / 7 = 171.42857, kept to four decimals as
    // 171.4285. Dividing first would give 14.2857 x 12 = 171.4284, and rounding the last decimal
    // would give 171.4286.
    EXPECT_EQ(Anualiza(M("100"), 7), M("171.4285"));
    // Zero months has no yearly figure, so it must raise an error instead of returning an amount.
    EXPECT_THROW(Anualiza(M("100"), 0), ConversionError);
    EXPECT_EQ(Corta(M("1234.99")), M("1234"));
    // The cut goes towards zero: -10.5 becomes -10, where a floor would give -11.
    EXPECT_EQ(Corta(M("-10.5")), M("-10"));
    EXPECT_EQ(Percentual(M("1000"), M("50")), M("500"));
}

// Runs the revenue's own forecast and the forecast of one of its sources over the same input,
// because the two rules part on cents and on what happens when nothing was collected.
TEST(ValoresCopia, ForecastsByOption)
{
    OpcoesCopia nenhuma;
    OpcoesCopia original;
    original.orcamentoOriginal = true;
    OpcoesCopia arrecadado;
    arrecadado.arrecadado = true;
    // The month is the last one counted and also the divisor, so with 6 the collected amount is
    // doubled: 600 x 12 / 6 = 1200.
    arrecadado.mes = QStringLiteral("6");
    OpcoesCopia informar = arrecadado;
    informar.informar = true;
    struct Caso {
        const char *nome;
        OpcoesCopia opcoes;
        Currency previsao, arrecadado, receita, fonte;
    };
    // Without options the revenue keeps 1500.75 while its source is cut to 1500; the
    // original-budget option keeps the source's cents too. The cut also applies to an annualised
    // source: 100.05 becomes 200.10 for the revenue and 200 for the source. With nothing collected
    // both fall to zero, unless "informar" is set: then the source goes back to its previous
    // 333.75, cut to 333, and the revenue stays at zero.
    const Caso casos[] = {
        {"none", nenhuma, M("1500.75"), M("0"), M("1500.75"), M("1500")},
        {"original", original, M("1500.75"), M("0"), M("1500.75"), M("1500.75")},
        {"collected", arrecadado, M("999"), M("600"), M("1200"), M("1200")},
        {"annulled", arrecadado, M("999"), M("500"), M("1000"), M("1000")},
        {"nothing collected", arrecadado, M("333.75"), M("0"), M("0"), M("0")},
        {"nothing collected, informed", informar, M("333.75"), M("0"), M("0"), M("333")},
        {"cents collected", arrecadado, M("0"), M("100.05"), M("200.10"), M("200")},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(PrevisaoReceita(c.previsao, c.arrecadado, c.opcoes), c.receita) << c.nome;
        // Takes the same three arguments as the revenue's rule, so a mismatch here with the line
        // above passing points at the source rule alone.
        EXPECT_EQ(PrevisaoFonte(c.previsao, c.arrecadado, c.opcoes), c.fonte) << c.nome;
    }
}

// Covers the value of an appropriation and that of its by-source row, which treat cents, credits
// and transfers differently.
TEST(ValoresCopia, AppropriationsByOption)
{
    OpcoesCopia nenhuma;
    OpcoesCopia considerar;
    considerar.suplementacoes = true;
    OpcoesCopia especiais;
    especiais.creditosEspeciais = true;
    OpcoesCopia liquidado;
    liquidado.liquidado = true;
    liquidado.mes = QStringLiteral("3");
    OpcoesCopia informar = liquidado;
    informar.informar = true;
    // The percentage is used when nothing was liquidated: the previous 1000 gives 500.
    informar.percentualSemMovimento = QStringLiteral("50");
    const CreditosDotacao sem{};
    // In the order of the members: 200 is taken off, 500 is added, and 100 is added to the
    // by-source figure alone. So 1000 gives 1000 - 200 + 500 = 1300 for the appropriation and 1400
    // for its source. The last member is zero here, so these cases say nothing of its effect.
    const CreditosDotacao creditos{M("200"), M("500"), M("100"), M("0")};
    struct Caso {
        const char *nome;
        OpcoesCopia opcoes;
        Currency valor, liquidado;
        CreditosDotacao creditos;
        // The kind of credit: 1 in the ordinary cases, 2 in the special-credit ones. For kind 2
        // the appropriation takes its credits even with no option set, while the by-source row
        // takes them only once special credits are copied.
        int tipo;
        Currency dotacao, fonte;
    };
    // Cents go the other way round from the revenue: with no option the appropriation is cut to
    // 10000 and its source keeps 10000.50. A liquidated amount replaces both figures, 300 x 12 / 3
    // = 1200, and the credits are not added to it. Informed at 50 percent, the appropriation is
    // 500 + 300 = 800 and its source a plain 500; when the previous value is zero, the source
    // falls back to its credits, 300 + 100 = 400.
    const Caso casos[] = {
        {"none", nenhuma, M("10000.50"), M("0"), sem, 1, M("10000"), M("10000.50")},
        {"supplements and annulments", considerar, M("1000"), M("0"), creditos, 1, M("1300"), M("1400")},
        {"special credit, no option", nenhuma, M("1000"), M("0"), creditos, 2, M("1300"), M("1000")},
        {"special credit copied", especiais, M("1000"), M("0"), creditos, 2, M("1300"), M("1400")},
        {"liquidated", liquidado, M("1000"), M("300"), creditos, 1, M("1200"), M("1200")},
        {"nothing liquidated", liquidado, M("1000"), M("0"), creditos, 1, M("0"), M("0")},
        {"nothing liquidated, informed", informar, M("1000"), M("0"), creditos, 1, M("800"), M("500")},
        {"nothing liquidated, informed, nothing before", informar, M("0"), M("0"), creditos, 1, M("300"), M("400")},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(ValorDotacao(c.valor, c.liquidado, c.creditos, c.tipo, c.opcoes), c.dotacao) << c.nome;
        EXPECT_EQ(ValorDotacaoFonte(c.valor, c.liquidado, c.creditos, c.tipo, c.opcoes), c.fonte) << c.nome;
    }
}

// The level is the power of ten rounded to: 1 for tens, 2 for hundreds. A tie goes to the even
// neighbour, so 15 and 25 both give 20 while 35 gives 40.
TEST(ValoresCopia, RoundingByLevelTiesToEven)
{
    struct Caso {
        Currency valor;
        int nivel;
        // Lets a negative amount be rounded by its size: -1234 gives -1230 with it and stays -1234
        // without it.
        bool absoluto;
        Currency esperado;
    };
    // A level too high for the amount is lowered to its leading digit: 55 at level 3 is rounded to
    // tens and gives 60, not 0. An amount below ten, such as 8.8, stays whole at either level
    // tried, and level 0 changes nothing. 45000 at level 4 is a tie between 40000 and 50000 and
    // takes the even 4.
    const Caso casos[] = {
        {M("1358.0160"), 1, false, M("1360")}, {M("1358.0160"), 2, false, M("1400")},
        {M("8.8"), 1, false, M("8.8")},        {M("8.8"), 4, false, M("8.8")},
        {M("15"), 1, false, M("20")},          {M("25"), 1, false, M("20")},
        {M("35"), 1, false, M("40")},          {M("1234.56"), 0, false, M("1234.56")},
        {M("-1234"), 1, true, M("-1230")},     {M("-1234"), 1, false, M("-1234")},
        {M("10"), 1, false, M("10")},          {M("55"), 3, false, M("60")},
        {M("45000"), 4, false, M("40000")},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Arredonda(c.valor, c.nivel, c.absoluto), c.esperado)
            << c.valor.toDecimalString().toStdString() << " level " << c.nivel;
}

// The budget of the previous exercise: one revenue with two fund sources,
// receipts through the year; appropriations with their by-source rows.
class Orcamento : public BaseCopia {
protected:
    // The base fixture must come first, since the inserts below need its previous database. Tests
    // count on these figures: receipts through June add up to 200 + 400 = 600, those of the whole
    // year to 1500, and source 1500 collects nothing.
    void SetUp() override
    {
        BaseCopia::SetUp();
        platform::Database &f = fonte.db();
        f.exec(QStringLiteral("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATTIPO, NATNIVEL, NATUSO) "
                              "VALUES ('111250010000', 'IPTU', 1, 7, 'S')"));
        receita(1, QStringLiteral("111250010000"), QStringLiteral("1500.75"), 0);
        previsao(1, 1, QStringLiteral("1001"), QStringLiteral("1500.75"), 1);
        previsao(2, 1, QStringLiteral("1500"), QStringLiteral("333.75"), 1);
        recebe(1, 1, QStringLiteral("2023-02-10"), QStringLiteral("200"), QStringLiteral("1001"));
        // Dated on the last day of June, so a copy up to month 6 gives 1200 only if the end of the
        // month is included.
        recebe(2, 1, QStringLiteral("2023-06-30"), QStringLiteral("400"), QStringLiteral("1001"));
        recebe(3, 1, QStringLiteral("2023-08-01"), QStringLiteral("900"), QStringLiteral("1001"));
    }

    // Name and abbreviation are fixed, which lets a test recognise a revenue nature that was named
    // after its revenue: it carries RECEITA and REC.
    void receita(int cod, const QString &natureza, const QString &valor, int historico)
    {
        fonte.db().exec(QStringLiteral("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCNOME, "
                                       "ORCABREVIACAO, ORCPREVISAO, ORCHISTORICOPADRAO, ORCORGAO, ORCUNIDADE) VALUES "
                                       "(:C, :N, 'RECEITA', 'REC', :V, :H, '02', '01')"),
                        {{QStringLiteral("C"), cod},
                         {QStringLiteral("N"), natureza},
                         {QStringLiteral("V"), valor},
                         {QStringLiteral("H"), historico}});
    }
    // The kind of budget is a parameter so that one source can have two rows under the same
    // revenue.
    void previsao(int cod, int receita, const QString &fonteRecurso, const QString &valor, int tipo)
    {
        fonte.db().exec(QStringLiteral("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, "
                                       "PREFONTERECURSO, PREVALOR, PRETIPOORCAMENTO) VALUES (:C, :R, :F, :V, :T)"),
                        {{QStringLiteral("C"), cod},
                         {QStringLiteral("R"), receita},
                         {QStringLiteral("F"), fonteRecurso},
                         {QStringLiteral("V"), valor},
                         {QStringLiteral("T"), tipo}});
    }
    // Writes the receipt and its single by-source part under the same number and with the same
    // amount. Both are needed: the revenue's total comes from the receipts, and a source's total
    // has to be told apart by its fund source.
    void recebe(int cod, int receita, const QString &data, const QString &valor, const QString &fonteRecurso)
    {
        fonte.db().exec(QStringLiteral("INSERT INTO RECEITA_ORC (REOCOD, REOORCAMENTORECEITA, REODATARECEITA, REOVALOR) "
                                       "VALUES (:C, :R, :D, :V)"),
                        {{QStringLiteral("C"), cod},
                         {QStringLiteral("R"), receita},
                         {QStringLiteral("D"), QDate::fromString(data, Qt::ISODate)},
                         {QStringLiteral("V"), valor}});
        fonte.db().exec(QStringLiteral("INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFFONTE, ROFVALOR) "
                                       "VALUES (:C, :C, :F, :V)"),
                        {{QStringLiteral("C"), cod}, {QStringLiteral("F"), fonteRecurso}, {QStringLiteral("V"), valor}});
    }
    // The unit is given as one text, split after two characters: "0201" becomes body 02 and unit
    // 01. The reduced number also serves as project code, so two appropriations made here differ
    // in classification and the duplicate clean-up leaves them alone.
    void dotacao(int reduzido, const QString &valor, int tipoCredito, const QString &unidade = QStringLiteral("0201"))
    {
        fonte.db().exec(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTVALOR, DOTTIPOCREDITO, DOTCODORGAO, "
                                       "DOTCODUNIDADE, DOTELEMENTO, DOTNUMEROPROJETO, DOTCODPROJETO) VALUES (:R, :V, "
                                       ":T, :O, :U, '33903000', 'P1', :R)"),
                        {{QStringLiteral("R"), reduzido},
                         {QStringLiteral("V"), valor},
                         {QStringLiteral("T"), tipoCredito},
                         {QStringLiteral("O"), unidade.left(2)},
                         {QStringLiteral("U"), unidade.mid(2)}});
    }
    void porFonte(int cod, int reduzido, const QString &fonteRecurso, const QString &valor)
    {
        fonte.db().exec(QStringLiteral("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE, DPFVALOR) "
                                       "VALUES (:C, :R, :F, :V)"),
                        {{QStringLiteral("C"), cod},
                         {QStringLiteral("R"), reduzido},
                         {QStringLiteral("F"), fonteRecurso},
                         {QStringLiteral("V"), valor}});
    }
    // Reads one value from the current database, that is, from the result of the copy. The queries
    // cast amounts to text, so the two stored decimals are compared as well.
    QString valor(const QString &sql) { return texto(atual.db().scalar(sql)); }
    QStringList textos;   // what the last copy showed
    // Lists the copied forecasts as source=amount. Rows of one source are ordered by kind of
    // budget, which keeps the expected lists stable when a source appears twice.
    QStringList previsoes()
    {
        return lista(atual.db(), QStringLiteral("SELECT PREFONTERECURSO || '=' || CAST(PREVALOR AS VARCHAR(20)) FROM "
                                                "PREVISAOFONTERECEITA ORDER BY PREFONTERECURSO, PRETIPOORCAMENTO"));
    }
    // One copy with the given options; the masters kept as the steps wrote them.
    bool copia(const std::function<void(OpcoesCopia &)> &marca, bool ajustaFontes = false)
    {
        ScriptedPrompt prompt;
        // A run over a current database that already has bodies is given one No to answer with; a
        // first run gets no answer queued.
        if (atual.db().exists(QStringLiteral("SELECT FIRST 1 1 FROM ORGAO")))
            prompt.answer(false);
        ContextoCopia c = contexto();
        // Set before the caller's function, which can therefore still override it. By default the
        // masters are not adjusted, so a test sees the value each step computed and not the sum of
        // the sources.
        c.opcoes.naoAjustarFontes = !ajustaFontes;
        marca(c.opcoes);
        anterior.close();
        registro = Registro();
        const bool ok = importa(c, EtapasCopia());
        // Taken while the prompt still exists, because it goes away with this call.
        textos = prompt.texts();
        return ok;
    }
};

// Uses month 6: the 900 received in August stays out, and 200 + 400 = 600 is annualised to 1200.
// Source 1500 has no receipts and arrives as zero.
TEST_F(Orcamento, CollectedRevenueIsAnnualisedAndAnAnnulmentCountsOnce)
{
    const auto arrecadado = [](OpcoesCopia &o) {
        o.arrecadado = true;
        o.mes = QStringLiteral("6");
    };
    ASSERT_TRUE(copia(arrecadado));
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(ORCPREVISAO AS VARCHAR(20)) FROM ORCAMENTORECEITA")),
              QStringLiteral("1200.00"));
    EXPECT_EQ(previsoes(), (QStringList{QStringLiteral("1001=1200.00"), QStringLiteral("1500=0.00")}));

    // A receipt of 100.00 annulled in May (the receipt has one part); an annulment in July does not count.
    recebe(4, 1, QStringLiteral("2023-04-02"), QStringLiteral("100"), QStringLiteral("1001"));
    // The new receipt and its annulment cancel out, 600 + 100 - 100 = 600, so the forecast must
    // stay at 1200. Taking the annulment off twice would leave 500 and give 1000.
    fonte.db().exec(QStringLiteral("INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROADATA, ROAVALOR) "
                                   "VALUES (1, 4, '2023-05-05', 100)"));
    // Annuls part of a June receipt but is dated in July. It is the annulment's own date that
    // keeps it out; counted, it would give 550 x 2 = 1100.
    fonte.db().exec(QStringLiteral("INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROADATA, ROAVALOR) "
                                   "VALUES (2, 2, '2023-07-05', 50)"));
    ASSERT_TRUE(copia(arrecadado));
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(ORCPREVISAO AS VARCHAR(20)) FROM ORCAMENTORECEITA")),
              QStringLiteral("1200.00"));
    EXPECT_EQ(previsoes(), (QStringList{QStringLiteral("1001=1200.00"), QStringLiteral("1500=0.00")}));

    // With "Informar " a source that collected nothing keeps its previous value, cut.
    ASSERT_TRUE(copia([&](OpcoesCopia &o) {
        arrecadado(o);
        o.informar = true;
    }));
    EXPECT_EQ(previsoes(), (QStringList{QStringLiteral("1001=1200.00"), QStringLiteral("1500=333.00")}));
}

// Here the annulled receipt is one of the original ones, so the total really falls: (600 - 100) x
// 12 / 6 = 1000. The source has to fall by the same amount although the annulment names the
// receipt and no source.
TEST_F(Orcamento, AnAnnulledReceiptLowersTheRevenueAndItsSource)
{
    fonte.db().exec(QStringLiteral("INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROADATA, ROAVALOR) "
                                   "VALUES (1, 2, '2023-05-05', 100)"));
    ASSERT_TRUE(copia([](OpcoesCopia &o) {
        o.arrecadado = true;
        o.mes = QStringLiteral("6");
    }));
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(ORCPREVISAO AS VARCHAR(20)) FROM ORCAMENTORECEITA")),
              QStringLiteral("1000.00"));
    EXPECT_EQ(previsoes().front(), QStringLiteral("1001=1000.00"));
}

// Three runs over the same input show what comes from the value rule and what from the adjustment
// that follows it.
TEST_F(Orcamento, WithoutOptionsBySourceForecastsAreCutAndTheMasterBecomesTheirSum)
{
    ASSERT_TRUE(copia([](OpcoesCopia &) {}));
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(ORCPREVISAO AS VARCHAR(20)) FROM ORCAMENTORECEITA")),
              QStringLiteral("1500.75"));
    EXPECT_EQ(previsoes(), (QStringList{QStringLiteral("1001=1500.00"), QStringLiteral("1500=333.00")}));

    // With the adjustment on, the revenue no longer keeps its own 1500.75 but takes the sum of its
    // cut sources, 1500 + 333 = 1833.
    ASSERT_TRUE(copia([](OpcoesCopia &) {}, true));
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(ORCPREVISAO AS VARCHAR(20)) FROM ORCAMENTORECEITA")),
              QStringLiteral("1833.00"));
    EXPECT_TRUE(registro.rotulos.contains(QStringLiteral("ajustando a tabela mestre-detalhe Receita")));

    // Nothing is cut now, so the sum keeps its cents: 1500.75 + 333.75 = 1834.50. It is still not
    // the revenue's own 1500.75.
    ASSERT_TRUE(copia([](OpcoesCopia &o) { o.orcamentoOriginal = true; }, true));
    EXPECT_EQ(previsoes(), (QStringList{QStringLiteral("1001=1500.75"), QStringLiteral("1500=333.75")}));
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(ORCPREVISAO AS VARCHAR(20)) FROM ORCAMENTORECEITA")),
              QStringLiteral("1834.50"));
}

TEST_F(Orcamento, TwoRowsOfOneSourceArriveBothOnlyWithoutCollections)
{
    // A second row of source 1001 for the same revenue, differing in its kind of budget.
    previsao(3, 1, QStringLiteral("1001"), QStringLiteral("10"), 2);
    ASSERT_TRUE(copia([](OpcoesCopia &) {}));
    EXPECT_EQ(previsoes(), (QStringList{QStringLiteral("1001=1500.00"), QStringLiteral("1001=10.00"),
                                        QStringLiteral("1500=333.00")}));
    // Collections are summed by source, so the source arrives as one row. Two rows would each
    // carry the whole 1500 and double the forecast. With month 12 the year's 200 + 400 + 900 =
    // 1500 is multiplied by 12 / 12 and stays as it is.
    ASSERT_TRUE(copia([](OpcoesCopia &o) {
        o.arrecadado = true;
        o.mes = QStringLiteral("12");
    }));
    EXPECT_EQ(previsoes(), (QStringList{QStringLiteral("1001=1500.00"), QStringLiteral("1500=0.00")}));
}

TEST_F(Orcamento, StandardHistoryZeroIsLeftOutAndAMissingNatureIsMadeFromThePreviousOnes)
{
    // The default makes an omitted column visible: revenue 1, whose standard history is 0, must
    // show 77. Had the zero been written, the row would show 0. Revenue 2 has a history of 5 and
    // keeps it.
    ASSERT_TRUE(atual.db().execSchema(QStringLiteral("ALTER TABLE ORCAMENTORECEITA ALTER ORCHISTORICOPADRAO SET DEFAULT 77")));
    // This nature has no row in the previous registry. It shares its first six characters, 111250,
    // with the one that has, and takes type, level and use from it.
    receita(2, QStringLiteral("111250019900"), QStringLiteral("10"), 5);
    previsao(3, 2, QStringLiteral("1001"), QStringLiteral("10"), 1);
    ASSERT_TRUE(copia([](OpcoesCopia &) {}));
    EXPECT_EQ(lista(atual.db(), QStringLiteral("SELECT ORCCOD || '=' || ORCHISTORICOPADRAO FROM ORCAMENTORECEITA "
                                               "ORDER BY ORCCOD")),
              (QStringList{QStringLiteral("1=77"), QStringLiteral("2=5")}));
    // Both natures came from the previous '111250' one, named after their revenues.
    EXPECT_EQ(lista(atual.db(), QStringLiteral("SELECT NATCOD || '|' || NATNOME || '|' || NATTIPO || '|' || NATNIVEL "
                                               "|| '|' || NATUSO || '|' || NATLOCALIZACAO FROM NATUREZARECEITA ORDER "
                                               "BY NATCOD")),
              (QStringList{QStringLiteral("111250010000|RECEITA|1|7|S|REC"),
                           QStringLiteral("111250019900|RECEITA|1|7|S|REC")}));
}

// The previous registry's synthetic level of the same first 6 characters
// sorts first by code; the nature made takes the analytic one's type and level.
TEST_F(Orcamento, AMissingNatureIsMadeFromAnAnalyticOneBeforeASyntheticLevel)
{
    // Competes with the nature from SetUp for the prefix 111250 and comes first in code order.
    // Picking simply the first match would give 2, 5 and N in place of 1, 7 and S.
    fonte.db().exec(QStringLiteral("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATTIPO, NATNIVEL, NATUSO) "
                                   "VALUES ('111250000000', 'IPTU', 2, 5, 'N')"));
    ASSERT_TRUE(copia([](OpcoesCopia &) {}));
    EXPECT_EQ(lista(atual.db(), QStringLiteral("SELECT NATCOD || '|' || NATTIPO || '|' || NATNIVEL || '|' || NATUSO "
                                               "FROM NATUREZARECEITA ORDER BY NATCOD")),
              QStringList{QStringLiteral("111250010000|1|7|S")});
}

// The appropriation is cut while its by-source rows keep their cents, so the two differ until the
// adjustment runs.
TEST_F(Orcamento, AppropriationsAreCutAndFollowTheirSourcesAfterTheAdjustment)
{
    dotacao(1, QStringLiteral("10000.50"), 1);
    porFonte(1, 1, QStringLiteral("1001"), QStringLiteral("6000.25"));
    porFonte(2, 1, QStringLiteral("1500"), QStringLiteral("4000.25"));
    ASSERT_TRUE(copia([](OpcoesCopia &) {}));
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(DOTVALOR AS VARCHAR(20)) FROM DOTACOES")), QStringLiteral("10000.00"));
    // The helper gives neither a blocked flag nor an opening date, so the 2 and the first day of
    // 2024 are not values it inserted.
    EXPECT_EQ(valor(QStringLiteral("SELECT DOTTIPOCREDITO || '/' || DOTBLOQUEADA || '/' || DOTDATAABERTURA FROM DOTACOES")),
              QStringLiteral("1/2/2024-01-01"));
    // The master now takes the sum of its uncut sources: 6000.25 + 4000.25 = 10000.50.
    ASSERT_TRUE(copia([](OpcoesCopia &) {}, true));
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(DOTVALOR AS VARCHAR(20)) FROM DOTACOES")), QStringLiteral("10000.50"));
}

// Follows one appropriation with one source through both ways of correcting it, first by its
// credits and then by what was liquidated.
TEST_F(Orcamento, SupplementsAnnulmentsTransfersAndLiquidations)
{
    dotacao(1, QStringLiteral("1000"), 1);
    porFonte(1, 1, QStringLiteral("1001"), QStringLiteral("1000"));
    fonte.db().exec(QStringLiteral("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADDOTACAO, CADTIPO, CADVALOR, "
                                   "CADFONTERECURSO) VALUES (1, 1, 'A', 200, '1001')"));
    fonte.db().exec(QStringLiteral("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADDOTACAO, CADTIPO, CADVALOR, "
                                   "CADFONTERECURSO) VALUES (2, 1, 'S', 500, '1001')"));
    fonte.db().exec(QStringLiteral("INSERT INTO DOTACOESFONTETRANSFERENCIA (DFTCOD, DFTDOTACAO, DFTVALOR, "
                                   "DFTFONTEDEBITO, DFTFONTECREDITO) VALUES (1, 1, 100, '1001', '1500')"));
    // The appropriation becomes 1000 - 200 + 500 = 1300. The transfer between sources leaves that
    // total alone and shows in the by-source row only, which gives 1400.
    ASSERT_TRUE(copia([](OpcoesCopia &o) { o.suplementacoes = true; }));
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(DOTVALOR AS VARCHAR(20)) FROM DOTACOES")), QStringLiteral("1300.00"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(DPFVALOR AS VARCHAR(20)) FROM DOTACOESPORFONTE")),
              QStringLiteral("1400.00"));

    // Liquidations hang on the commitment, which is what ties them to the appropriation and to its
    // source.
    fonte.db().exec(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPDOTACAO, EMPFONTERECURSO) VALUES (1, 1, '1001')"));
    // Two dates fall inside the first quarter, one of them on its last day, and the third is one
    // day late. So 300 counts: 300 x 12 / 3 = 1200. With the April one it would be 1800.
    for (auto [cod, data] : {std::pair{1, "2023-01-10"}, std::pair{2, "2023-03-31"}, std::pair{3, "2023-04-01"}})
        fonte.db().exec(QStringLiteral("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) "
                                       "VALUES (:C, 1, :D, 150)"),
                        {{QStringLiteral("C"), cod}, {QStringLiteral("D"), QDate::fromString(QLatin1String(data), Qt::ISODate)}});
    // The credits of the first run are still in the previous database, yet both figures are a
    // plain 1200: the liquidated value takes their place.
    ASSERT_TRUE(copia([](OpcoesCopia &o) {
        o.liquidado = true;
        o.mes = QStringLiteral("3");
    }));
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(DOTVALOR AS VARCHAR(20)) FROM DOTACOES")), QStringLiteral("1200.00"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(DPFVALOR AS VARCHAR(20)) FROM DOTACOESPORFONTE")),
              QStringLiteral("1200.00"));
}

// Without the option the special credit and its by-source row are both left out, and this is no
// error. With it, the credit arrives as kind 1 with its supplement added: 800 + 50 = 850.
TEST_F(Orcamento, ASpecialCreditArrivesOnlyWithItsOptionAsAnOrdinaryCorrectedOne)
{
    dotacao(1, QStringLiteral("1000"), 1);
    dotacao(2, QStringLiteral("800"), 2);
    porFonte(1, 1, QStringLiteral("1001"), QStringLiteral("1000"));
    porFonte(2, 2, QStringLiteral("1001"), QStringLiteral("800"));
    fonte.db().exec(QStringLiteral("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADDOTACAO, CADTIPO, CADVALOR, "
                                   "CADFONTERECURSO) VALUES (1, 2, 'S', 50, '1001')"));
    ASSERT_TRUE(copia([](OpcoesCopia &) {}));
    EXPECT_EQ(lista(atual.db(), QStringLiteral("SELECT DOTREDUZIDO FROM DOTACOES")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(lista(atual.db(), QStringLiteral("SELECT DPFREDUZIDO FROM DOTACOESPORFONTE")), QStringList{QStringLiteral("1")});
    EXPECT_TRUE(registro.erros.isEmpty());

    ASSERT_TRUE(copia([](OpcoesCopia &o) { o.creditosEspeciais = true; }));
    EXPECT_EQ(lista(atual.db(), QStringLiteral("SELECT DOTREDUZIDO || '=' || DOTTIPOCREDITO || '=' || "
                                               "CAST(DOTVALOR AS VARCHAR(20)) FROM DOTACOES ORDER BY 1")),
              (QStringList{QStringLiteral("1=1=1000.00"), QStringLiteral("2=1=850.00")}));
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(DPFVALOR AS VARCHAR(20)) FROM DOTACOESPORFONTE WHERE DPFREDUZIDO = 2")),
              QStringLiteral("850.00"));
}

// Makes the current database refuse two rows, a project whose unit is absent and an appropriation
// whose expense nature is absent. Each refusal must become one readable line with the code
// concerned, and the run still has to reach its end.
TEST_F(Orcamento, RefusalsNamedByTheirConstraintsGiveTheirLines)
{
    // The previous year's database lacks the unit key; the current one holds it.
    ASSERT_TRUE(fonte.db().execSchema(
        QStringLiteral("ALTER TABLE PROJETOSATIVIDADES DROP CONSTRAINT FK_PROJETOSATIVIDADES_2")));
    // Only unit 0101 is registered, while the project below names 0102. The previous database
    // accepts that once its key is dropped; the current one keeps the key and refuses the project.
    unidade(fonte.db(), QStringLiteral("0101"), QStringLiteral("CÂMARA"));
    for (platform::Database *db : {&fonte.db(), &atual.db()})
        testing_support::CadastraEstrutura(*db, {.funcoes = {QStringLiteral("04")},
                                                 .subfuncoes = {QStringLiteral("122")},
                                                 .unidades = {},
                                                 .programas = {}});
    fonte.db().exec(QStringLiteral("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME, PROCODFUNCAO, PROCODSUBFUNCAO) "
                                   "VALUES ('0001', 'GESTAO', '04', '122')"));
    fonte.db().exec(QStringLiteral("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJORGAO, PRJUNIDADE, PRJFUNCAO, "
                                   "PRJSUBFUNCAO, PRJPROGRAMA, PRJTIPO, PRJCODIGO) VALUES ('1001', '01', '02', '04', "
                                   "'122', '0001', '1', '001')"));
    dotacao(1, QStringLiteral("10"), 1);
    porFonte(1, 1, QStringLiteral("1001"), QStringLiteral("10"));
    // No expense nature is registered for element 33903000, so this key refuses the appropriation.
    // It is added to the current database only, which leaves the inserts into the previous one
    // untouched.
    ASSERT_TRUE(atual.db().execSchema(QStringLiteral(
        "ALTER TABLE DOTACOES ADD CONSTRAINT FK_DOTACOES_2 FOREIGN KEY (DOTELEMENTO) REFERENCES NATUREZADESPESA (NATCOD)")));
    ASSERT_TRUE(copia([](OpcoesCopia &) {})) << textos.join(QLatin1Char('|')).toStdString();
    // The by-source row of the refused appropriation adds no third line.
    EXPECT_EQ(registro.erros, (QStringList{QStringLiteral("0102 - U.O. não Importada"),
                                           QStringLiteral("33903000 -  Natureza da Despesa não Importada")}));
    EXPECT_EQ(conta(atual.db(), QStringLiteral("DOTACOES")), 0);
    EXPECT_EQ(conta(atual.db(), QStringLiteral("UNIDADEORCAMENTARIA")), 1);
}

// The increment is applied and stored with two decimals before the rounding, and the masters are
// summed last.
TEST_F(Orcamento, IncrementAndRoundingOverTheWholeBudget)
{
    dotacao(1, QStringLiteral("1234.56"), 1);
    porFonte(1, 1, QStringLiteral("1001"), QStringLiteral("1234.56"));
    porFonte(2, 1, QStringLiteral("1500"), QStringLiteral("8"));
    ASSERT_TRUE(copia([](OpcoesCopia &o) {
        o.orcamentoOriginal = true;
        o.incremento = true;
        o.percentualIncremento = QStringLiteral("10");
        o.arredondamento = true;
        o.nivelArredondamento = 1;
    }, true));
    // 1234.56 x 1.1 = 1358.016 is rounded to 1360. 8 x 1.1 = 8.80 is below ten and stays whole.
    EXPECT_EQ(lista(atual.db(), QStringLiteral("SELECT DPFCODFONTE || '=' || CAST(DPFVALOR AS VARCHAR(20)) FROM "
                                               "DOTACOESPORFONTE ORDER BY 1")),
              (QStringList{QStringLiteral("1001=1360.00"), QStringLiteral("1500=8.80")}));
    // The sum of the sources, 1360 + 8.80. Rounding the master by itself would have given 1360 and
    // lost the second source.
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(DOTVALOR AS VARCHAR(20)) FROM DOTACOES")), QStringLiteral("1368.80"));
    // The revenue: 1500.75 x 1.1 = 1650.825, stored 1650.83, rounded to 1650; 333.75 x 1.1 = 367.13 to 370.
    EXPECT_EQ(previsoes(), (QStringList{QStringLiteral("1001=1650.00"), QStringLiteral("1500=370.00")}));
}

// A budget holding two appropriations of one classification loses the second
// with its source to the clean-up: the run lists it and does not end as a success.
TEST_F(Orcamento, AnAppropriationTheCleanUpDeletesIsListedAndTheRunIsNoSuccess)
{
    dotacao(1, QStringLiteral("100"), 1);
    porFonte(1, 1, QStringLiteral("1001"), QStringLiteral("100"));
    // Written out here because the helper would give project code 2; this row repeats the code 1
    // of the first appropriation and so shares its whole classification.
    fonte.db().exec(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTVALOR, DOTTIPOCREDITO, DOTCODORGAO, "
                                   "DOTCODUNIDADE, DOTELEMENTO, DOTNUMEROPROJETO, DOTCODPROJETO) VALUES (2, 50, 1, "
                                   "'02', '01', '33903000', 'P1', '1')"));
    porFonte(2, 2, QStringLiteral("1500"), QStringLiteral("50"));
    ASSERT_TRUE(copia([](OpcoesCopia &) {}, true));
    EXPECT_EQ(lista(atual.db(), QStringLiteral("SELECT DOTREDUZIDO FROM DOTACOES")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(registro.erros, QStringList{QString::fromUtf8("2 - Dotação Excluída por Classificação Duplicada")});
    EXPECT_EQ(registro.painel, 1);
    EXPECT_TRUE(textos.isEmpty()) << textos.join(u'|').toStdString();
    // The error file holds single-byte Latin-1 text with CRLF line ends. The literal is split
    // after \xed because a hexadecimal escape takes in as many hex digits as follow, and the
    // letters "da" would otherwise become part of it.
    EXPECT_EQ(testing_support::readAll(ArquivoErros()),
              QByteArray("2 - Dota\xe7\xe3o Exclu\xed" "da por Classifica\xe7\xe3o Duplicada\r\n"));
}

// Of the appropriations with one classification the lowest number stays, and so do those already
// used by a commitment or a credit. The others go together with their by-source rows.
TEST(LimpezaDotacoes, OnlyUnusedDuplicatesGoWithTheirSources)
{
    TempDatabase banco;
    platform::Database &db = banco.db();
    // 5, 9 and 12 share project 001 and are duplicates of each other; 20 differs by its project
    // alone and must not be touched.
    for (int r : {5, 9, 12, 20})
        db.exec(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTELEMENTO, "
                               "DOTCODPROJETO) VALUES (:R, '02', '01', '33903000', :P)"),
                {{QStringLiteral("R"), r}, {QStringLiteral("P"), r == 20 ? QStringLiteral("002") : QStringLiteral("001")}});
    for (int r : {5, 9, 12, 20})
        db.exec(QStringLiteral("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFVALOR) VALUES (:R, :R, 1)"),
                {{QStringLiteral("R"), r}});
    // Also a duplicate, but it has no by-source row, which is why 30 is missing from the last list
    // although the appropriation itself stays.
    db.exec(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTELEMENTO, DOTCODPROJETO) "
                           "VALUES (30, '02', '01', '33903000', '001')"));
    db.exec(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPDOTACAO) VALUES (1, 9)"));
    db.exec(QStringLiteral("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADDOTACAO) VALUES (1, 30)"));
    // 5 stays as the first of its group, 9 because of its commitment and 30 because of its credit
    // detail. That leaves 12, and the numbers returned are the ones deleted.
    EXPECT_EQ(ExcluiDotacoesDuplicadas(db), (std::vector<qint64>{12}));
    EXPECT_EQ(lista(db, QStringLiteral("SELECT DOTREDUZIDO FROM DOTACOES ORDER BY 1")),
              (QStringList{QStringLiteral("5"), QStringLiteral("9"), QStringLiteral("20"), QStringLiteral("30")}));
    EXPECT_EQ(lista(db, QStringLiteral("SELECT DPFREDUZIDO FROM DOTACOESPORFONTE ORDER BY 1")),
              (QStringList{QStringLiteral("5"), QStringLiteral("9"), QStringLiteral("20")}));
}

}
