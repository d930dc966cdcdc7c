/*
 * Checks how revenue, commitments and liquidations of a former exercise are condensed into monthly
 * history rows. Helpers write single documents into the source, executa runs one routine in a
 * transaction on the target, and the tests compare compact texts of the resulting rows. The
 * progress receiver is shared by the runs of a test, so its events accumulate. A separate test at
 * the end takes generated demo data through the complete import and the conference reports.
 * Expected amounts are sums over the documents of a test, with the signs and months given by
 * annulments and movements.
 */
#include "histimport/HistoricoSaldos.h"
#include "histimport/ConferenciaHistorico.h"
#include "demo/DemoSimAntigo.h"
#include "demo/GeradorMesSim.h"

#include "TestSupport.h"
#include "platform/Database.h"
#include "platform/Handler.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace histimport;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;

namespace {

// Columns and placeholders come from the same keys, so the map passed in is also the set of bound
// values.
void insere(platform::Database &db, const QString &tabela, const platform::Params &linha)
{
    QStringList colunas, parametros;
    for (const auto &[coluna, valor] : linha) {
        colunas << coluna;
        parametros << u':' + coluna;
    }
    // An empty QVariant is bound as null, which lets the document helpers list a column in all
    // cases and still leave it without a value.
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(tabela, colunas.join(QStringLiteral(", ")), parametros.join(QStringLiteral(", "))),
            linha);
}

// Takes one text per row from the first column. A null there becomes an empty string,
// indistinguishable from an empty text, so queries guard nullable columns themselves.
QStringList linhas(platform::Database &db, const QString &sql)
{
    QStringList r;
    platform::Query q = db.query(sql);
    q.exec();
    while (q.next())
        r << q.value(0).toString();
    return r;
}

// For column names, which are ASCII.
QString p(const char *coluna)
{
    return QString::fromLatin1(coluna);
}

// For values: texts such as "SEM EXPECIFICAÇÃO" are UTF-8 in the source file and would be garbled
// if read as Latin-1.
QString l(const char *texto)
{
    return QString::fromUtf8(texto);
}

// The twelve months of a history row as "m:value" of the months not zero.
QString meses(const QString &prefixo)
{
    // Builds an SQL expression, not a value: for HISRECMES and month 1 the part is IIF(HISRECMES01
    // <> 0, ' 1:' || HISRECMES01, ''). The column number is padded to two digits, the label is
    // not. Zero months vanish, so a row without any amount ends right after its key.
    QStringList partes;
    for (int m = 1; m <= 12; ++m)
        partes << QStringLiteral("IIF(%1%2 <> 0, ' %3:' || %1%2, '')").arg(prefixo).arg(m, 2, 10, QLatin1Char('0')).arg(m);
    return partes.join(QStringLiteral(" || "));
}

// Writes the calls it receives into one list, so that a test can check their order as well as
// their content: "max n" at the start, then the labels, then "fim".
class Progresso : public ProgressoImportacao {
public:
    void inicia(int maximo) override { eventos << QStringLiteral("max %1").arg(maximo); }
    void rotulo(const QString &texto) override { eventos << texto; }
    void termina() override { eventos << QStringLiteral("fim"); }
    QStringList eventos;
};

// A former exercise of units 02.01 (type "01"), 02.02 (type "07") and 03.01
// (no type).
class HistoricoSaldos : public testing::Test {
protected:
    // The null type is as important as the two others, because the routines disagree on it: one
    // leaves such a unit out, another counts it as "00".
    void SetUp() override
    {
        // A null pointer stands for the missing type and is turned into an empty QVariant in the
        // loop below.
        const struct {
            const char *orgao, *unidade, *tipo;
        } unidades[] = {{"02", "01", "01"}, {"02", "02", "07"}, {"03", "01", nullptr}};
        for (const auto &u : unidades)
            insere(fonte.db(), QStringLiteral("UNIDADEORCAMENTARIA"),
                   {{p("UNDCODORGAO"), l(u.orgao)},
                    {p("UNDCODIGO"), l(u.unidade)},
                    {p("UNDNOME"), QStringLiteral("U")},
                    {p("UNDTIPOUNIDADEADM"), u.tipo ? QVariant(l(u.tipo)) : QVariant()}});
    }

    // Builds the context anew, so a change of principal between two calls takes effect in the next
    // run. The exercise is fixed at 2023, and an empty unidade means no filter.
    bool executa(void (*rotina)(ContextoImportacao &), const QString &unidade = {})
    {
        ContextoImportacao c{QStringLiteral("2023"), fonte.path(), unidade, QStringLiteral("Saldos"), principal,
                             destino.db(), fonte.db(), &progresso};
        return platform::runHandler([&] { platform::inTransaction(destino.db(), [&] { rotina(c); }); });
    }

    // By default the posting belongs to 02.01 and has no link to a budget row; orcamento 0 is
    // written as null. The classification is stored on the posting itself as well, independent of
    // that link.
    void receita(int cod, const char *classificacao, const char *valor, const QDate &data, const char *uo = "0201",
                 int orcamento = 0)
    {
        insere(fonte.db(), QStringLiteral("RECEITA_ORC"),
               {{p("REOCOD"), cod},
                {p("REOCLASSIFICACAO"), l(classificacao)},
                {p("REOVALOR"), l(valor)},
                {p("REODATARECEITA"), data},
                {p("REOORGAO"), l(uo).left(2)},
                {p("REOUNIDADE"), l(uo).mid(2)},
                {p("REOORCAMENTORECEITA"), orcamento ? QVariant(orcamento) : QVariant()}});
    }
    // Refers to the posting by its code and carries a date of its own, which may lie in another
    // month.
    void anulacao(int cod, int receita, const char *valor, const QDate &data)
    {
        insere(fonte.db(), QStringLiteral("RECEITA_ORC_ANULACAO"),
               {{p("ROACOD"), cod}, {p("ROARECEITAORC"), receita}, {p("ROAVALOR"), l(valor)}, {p("ROADATA"), data}});
    }
    // A movement points to a posting or, through anulada, to an annulment; a zero code is written
    // as null. credito selects which of the two account columns is filled, and the other stays
    // null.
    void movimento(int cod, int receita, const char *subtipo, const char *valor, const QDate &data, bool credito = true,
                   int anulada = 0)
    {
        insere(fonte.db(), QStringLiteral("MOV_BANCO"),
               {{p("MBACOD"), cod},
                {p("MBACODRECEITAORC"), receita ? QVariant(receita) : QVariant()},
                {p("MBARECEITAORCANULACAO"), anulada ? QVariant(anulada) : QVariant()},
                {p("MBASUBTIPOLANC"), l(subtipo)},
                {p("MBAVALOR"), l(valor)},
                {p("MBADATALANCA"), data},
                {p("MBACONTACREDITO"), credito ? QVariant(1) : QVariant()},
                {p("MBACONTADEBITO"), credito ? QVariant() : QVariant(2)}});
    }
    // The subfunction is constant, so the expected texts below show function and subfunction
    // together as 04122.
    void empenho(int cod, const char *natureza, const char *funcao, const char *uo, const char *valor, const QDate &data)
    {
        insere(fonte.db(), QStringLiteral("EMPENHO"),
               {{p("EMPCOD"), cod},
                {p("EMPNATUREZA"), l(natureza)},
                {p("EMPFUNCAO"), l(funcao)},
                {p("EMPSUBFUNCAO"), QStringLiteral("122")},
                {p("EMPORGAO"), l(uo).left(2)},
                {p("EMPUNIDADE"), l(uo).mid(2)},
                {p("EMPVALOR"), l(valor)},
                {p("EMPDATA"), data}});
    }
    // Has no nature or unit of its own; both come from the commitment it refers to.
    void liquidacao(int cod, int empenho, const char *valor, const QDate &data)
    {
        insere(fonte.db(), QStringLiteral("LIQUIDACAO"),
               {{p("LIQCOD"), cod}, {p("LIQEMPENHO"), empenho}, {p("LIQVALOR"), l(valor)}, {p("LIQDATA"), data}});
    }

    TempDatabase destino, fonte;
    ContextoPrincipal principal;
    Progresso progresso;
};

// The month comes first because it is what the tests vary: d(3) is 10 March 2023 and d(3, 5, 2022)
// is 5 March 2022.
QDate d(int mes, int dia = 10, int ano = 2023)
{
    return QDate(ano, mes, dia);
}

TEST(CodigosHistorico, DeductionCodesAndTheNearestRegisteredNature)
{
    // The leading digit becomes 9 and the other eleven stay.
    EXPECT_EQ(CodigoDeducao(QStringLiteral("111250010000")), QStringLiteral("911250010000"));
    const QStringList registradas = {QStringLiteral("31900000"), QStringLiteral("31901100"), QStringLiteral("31901101"),
                                     QStringLiteral("33903000")};
    // The expected codes agree with the longest run of shared leading digits. 31901000 shares five
    // with 31901100 and four with 31900000, so the former is chosen. 31901199 shares six with two
    // codes and takes the first. 44905200 shares none and falls back on the first of the list, and
    // a short code such as 3390 works as well.
    const struct {
        const char *natureza, *esperada;
    } casos[] = {{"31901199", "31901100"}, {"31901000", "31901100"}, {"31900500", "31900000"}, {"33909999", "33903000"},
                 {"44905200", "31900000"}, {"3390", "33903000"}};
    for (const auto &caso : casos)
        EXPECT_EQ(NaturezaMaisProxima(l(caso.natureza), registradas), l(caso.esperada)) << caso.natureza;
    // With nothing registered the answer is empty, which the caller has to treat as no nature at
    // all.
    EXPECT_EQ(NaturezaMaisProxima(QStringLiteral("31901199"), {}), QString());
}

// Postings of budget classifications net of their annulments; "X" movements
// under the deduction code, "F" movements of annulled postings against it;
// a posting with two budget rows counts once; a date of another year counts
// in its month.
TEST_F(HistoricoSaldos, TheRevenueOfEachClassificationByMonth)
{
    // The same classification is budgeted in two units, with codes 201 and 202. A plain join of
    // postings to budget rows would double the 1000 of the first posting.
    for (const char *uo : {"0201", "0202"})
        insere(fonte.db(), QStringLiteral("ORCAMENTORECEITA"),
               {{p("ORCCOD"), l(uo).toInt()}, {p("ORCNATUREZARECEITA"), QStringLiteral("111250010000")},
                {p("ORCORGAO"), l(uo).left(2)}, {p("ORCUNIDADE"), l(uo).mid(2)}});
    receita(1, "111250010000", "1000", d(1));
    // Dated in 2022, yet expected under month 3 of the 2023 row.
    receita(2, "111250010000", "500", d(3, 5, 2022));
    receita(3, "172150010000", "300", d(2));   // not in the source's budget: only its deductions count
    anulacao(1, 1, "100", d(2));
    movimento(1, 3, "X", "60", d(4));
    movimento(2, 1, "F", "40", d(5));
    movimento(3, 3, "F", "7", d(5));   // of a posting never annulled
    movimento(4, 1, "X", "25", d(6));
    // This code is in the target's registry and the next one in its budget, the two places from
    // which a classification can be known there.
    insere(destino.db(), QStringLiteral("NATUREZARECEITA"),
           {{p("NATCOD"), QStringLiteral("111250010000")}, {p("NATNOME"), QStringLiteral("IPTU")}});
    insere(destino.db(), QStringLiteral("ORCAMENTORECEITA"),
           {{p("ORCCOD"), 1}, {p("ORCNATUREZARECEITA"), QStringLiteral("172150010000")}});
    insere(destino.db(), QStringLiteral("NATUREZARECEITA"), {{p("NATCOD"), QStringLiteral("172150010000")}});

    ASSERT_TRUE(executa(CarregaHistoricoReceita));
    // Deductions count in the month of their posting, not of the movement. For posting 1, dated
    // January, 25 of "X" less 40 of "F" gives 1:-15.00, and the 60 on posting 3 lands in February.
    // The "F" of 7 is ignored, or 53 would be expected. 172150010000 gets a row without months
    // because its posting of 300 has no budget row in the source.
    EXPECT_EQ(linhas(destino.db(), QStringLiteral("SELECT HISRECEXERCICIO || ' ' || HISRECCODRECEITA || %1 FROM "
                                                  "HISTORICO_RECEITA ORDER BY HISRECCODRECEITA")
                                       .arg(meses(QStringLiteral("HISRECMES")))),
              (QStringList{QStringLiteral("2023 111250010000 1:1000.00 2:-100.00 3:500.00"),
                           QStringLiteral("2023 172150010000"), QStringLiteral("2023 911250010000 1:-15.00"),
                           QStringLiteral("2023 972150010000 2:60.00")}));
    // The deduction codes were in neither the budget nor the registry; the
    // registry's and the budget's classifications are left as they are.
    EXPECT_EQ(linhas(destino.db(), QStringLiteral("SELECT NATCOD || ' ' || COALESCE(NATNOME, '-') || ' ' || "
                                                  "COALESCE(NATTIPO, '-') || ' ' || COALESCE(NATNIVEL, '-') || ' ' || "
                                                  "COALESCE(NATLOCALIZACAO, '-') || ' ' || COALESCE(NATUSO, '-') FROM "
                                                  "NATUREZARECEITA ORDER BY NATCOD")),
              (QStringList{l("111250010000 IPTU - - - -"), l("172150010000 - - - - -"),
                           l("911250010000 SEM EXPECIFICAÇÃO 1 8 SEM EXPECIFICAÇÃO SEM EXPECIFICAÇÃO"),
                           l("972150010000 SEM EXPECIFICAÇÃO 1 8 SEM EXPECIFICAÇÃO SEM EXPECIFICAÇÃO")}));
    // One step for each of the four classifications, deduction codes included.
    EXPECT_EQ(progresso.eventos.front(), QStringLiteral("max 4"));
    // The label shows the code grouped as 4.2.2.2.2 digits.
    EXPECT_EQ(progresso.eventos[1], QStringLiteral("Importando dados da Receita: 1112.50.01.00.00"));
    EXPECT_EQ(progresso.eventos.back(), QStringLiteral("fim"));

    // With a unit filter every classification still gets its row.
    destino.db().exec(QStringLiteral("DELETE FROM HISTORICO_RECEITA"));
    // The postings belong to 02.01, so nothing is left to sum under 0202, and four rows without
    // amounts are expected.
    ASSERT_TRUE(executa(CarregaHistoricoReceita, QStringLiteral("0202")));
    EXPECT_EQ(linhas(destino.db(), QStringLiteral("SELECT HISRECCODRECEITA || %1 FROM HISTORICO_RECEITA ORDER BY 1")
                                       .arg(meses(QStringLiteral("HISRECMES")))),
              (QStringList{QStringLiteral("111250010000"), QStringLiteral("172150010000"),
                           QStringLiteral("911250010000"), QStringLiteral("972150010000")}));
}

// Liquidations net of their annulments per nature and unit type: function
// "01" left out for entity type 1 ("00" otherwise), a unit without type in
// neither; an unregistered nature counts under the nearest registered one,
// whose own pair then adds to the same row.
TEST_F(HistoricoSaldos, TheLiquidatedExpenseByNatureAndUnitType)
{
    // Just two natures are registered, so 31900000 in the commitments below has to be counted
    // under another code.
    for (const char *n : {"31901100", "33903000"})
        insere(destino.db(), QStringLiteral("NATUREZADESPESA"), {{p("NATCOD"), l(n)}});
    empenho(1, "31901100", "04", "0201", "900", d(1));
    // Shares five leading digits... with neither code fully, but more with 31901100 than with
    // 33903000, so its 30 goes to the former.
    empenho(2, "31900000", "04", "0201", "900", d(1));   // unregistered: under 31901100, before its own pair
    empenho(3, "33903000", "01", "0201", "900", d(1));   // the legislature's function
    empenho(4, "33903000", "04", "0202", "900", d(1));   // own pension regime
    empenho(5, "33903000", "04", "0301", "900", d(1));   // a unit without type
    empenho(6, "33903000", "00", "0201", "900", d(1));
    liquidacao(1, 1, "100", d(2));
    liquidacao(2, 2, "30", d(2));
    liquidacao(3, 3, "50", d(3));
    liquidacao(4, 4, "70", d(4));
    liquidacao(5, 5, "80", d(5));
    liquidacao(6, 6, "5", d(6));
    // Dated July, so it makes a negative month instead of lowering February.
    insere(fonte.db(), QStringLiteral("LIQUIDACAOANULACAO"),
           {{p("LQACOD"), 1}, {p("LQALIQUIDACAO"), 1}, {p("LQAVALOR"), QStringLiteral("10")}, {p("LQADATA"), d(7)}});

    // Ordered by nature and then type, so the two rows of 33903000 stand next to each other.
    const QString consulta = QStringLiteral("SELECT HISDESPCODDOT || ' ' || HISTIPO || %1 FROM HISTORICO_DESPESA "
                                            "ORDER BY HISDESPCODDOT, HISTIPO")
                                 .arg(meses(QStringLiteral("HISDESPMES")));
    // With entity type 1 the function "01" is skipped and "00" is counted; the second run below
    // reverses this.
    principal.TipoEntidade = 1;
    ASSERT_TRUE(executa(CarregaHistoricoDespesa));
    // February holds 100 + 30 = 130 from two natures in one row. For 33903000, type 1 has the 5 of
    // function "00" but not the 50 of function "01", and type 2 has the 70 of unit 02.02. The 80
    // of the unit without type is nowhere.
    EXPECT_EQ(linhas(destino.db(), consulta),
              (QStringList{QStringLiteral("31901100 1 2:130.00 7:-10.00"), QStringLiteral("33903000 1 6:5.00"),
                           QStringLiteral("33903000 2 4:70.00")}));
    // The unregistered 31900000 is announced first and under its own code, so the label shows the
    // source's nature and not the one it is counted under.
    EXPECT_EQ(progresso.eventos.mid(0, 2),
              (QStringList{QStringLiteral("max 4"), QStringLiteral("Importando dados da Despesa: 3.1.90.00.00")}));

    // Emptied so that the second run's rows can be checked by themselves.
    destino.db().exec(QStringLiteral("DELETE FROM HISTORICO_DESPESA"));
    principal.TipoEntidade = 2;
    ASSERT_TRUE(executa(CarregaHistoricoDespesa, QStringLiteral("0201")));
    // Now function "01" counts, giving 50 in March, and the 5 of function "00" is left out. The
    // filter 0201 removes the amount of 02.02, but the row of type 2 is still written, without
    // months.
    EXPECT_EQ(linhas(destino.db(), consulta),
              (QStringList{QStringLiteral("31901100 1 2:130.00 7:-10.00"), QStringLiteral("33903000 1 3:50.00"),
                           QStringLiteral("33903000 2")}));

    // An empty registry: nothing to count under.
    destino.db().exec(QStringLiteral("DELETE FROM HISTORICO_DESPESA"));
    destino.db().exec(QStringLiteral("DELETE FROM NATUREZADESPESA"));
    // A missing registry is no error: the run succeeds and writes nothing.
    ASSERT_TRUE(executa(CarregaHistoricoDespesa));
    EXPECT_TRUE(linhas(destino.db(), consulta).isEmpty());
}

// Committed expense net of annulments per nature and unit type, every
// function, a unit without type as "00"; numbered from the table's highest
// number on; a second run updates its rows in place.
TEST_F(HistoricoSaldos, TheCommittedExpenseByNatureAndUnitType)
{
    // Function "01" is counted here, unlike in the liquidated expense of an entity of type 1.
    empenho(1, "31901100", "01", "0201", "900", d(1));
    empenho(2, "31901100", "04", "0301", "100", d(2));
    empenho(3, "31901100", "04", "0202", "70", d(3));
    empenho(4, "33903000", "04", "9999", "5", d(3));   // a unit the source lacks
    insere(fonte.db(), QStringLiteral("EMPENHOANULACAO"),
           {{p("EMACOD"), 1}, {p("EMAEMPENHO"), 1}, {p("EMAVALOR"), QStringLiteral("200")}, {p("EMADATA"), d(4)}});
    // A row of another exercise with the number 41. It must stay as it is and pushes the numbering
    // of the new rows to 42.
    insere(destino.db(), QStringLiteral("HISTORICO_EMPENHO"),
           {{p("HISDESPCOD"), 41}, {p("HISDESPEXERCICIO"), QStringLiteral("2021")},
            {p("HISDESPCODDOT"), QStringLiteral("31901100")}, {p("HISTIPO"), QStringLiteral("00")}});
    const QString consulta = QStringLiteral("SELECT HISDESPCOD || ' ' || HISDESPEXERCICIO || ' ' || HISDESPCODDOT || "
                                            "' ' || HISTIPO || %1 FROM HISTORICO_EMPENHO ORDER BY HISDESPCOD")
                                 .arg(meses(QStringLiteral("HISDESPMES")));
    ASSERT_TRUE(executa(importaempenho));
    // The type "00" row joins units 02.01 and 03.01: 900 in January, 100 in February and the
    // annulment of 200 in April. The nature 33903000 has no row, since its one commitment belongs
    // to a unit the source doesn't list.
    EXPECT_EQ(linhas(destino.db(), consulta),
              (QStringList{QStringLiteral("41 2021 31901100 00"),
                           QStringLiteral("42 2023 31901100 00 1:900.00 2:100.00 4:-200.00"),
                           QStringLiteral("43 2023 31901100 07 3:70.00")}));
    ASSERT_TRUE(executa(importaempenho, QStringLiteral("0202")));
    // After the second run the exercise's two rows carry 44 and 45 in place of 42 and 43. The
    // filter leaves the 70 of 02.02, while the "00" row remains without amounts.
    EXPECT_EQ(linhas(destino.db(), consulta),
              (QStringList{QStringLiteral("41 2021 31901100 00"), QStringLiteral("44 2023 31901100 00"),
                           QStringLiteral("45 2023 31901100 07 3:70.00")}));
}

// Annulments of commitments the source lacks count nowhere; an annulment in a
// month without commitments, and a commitment without date (outside the
// months) still make the nature's row.
TEST_F(HistoricoSaldos, TheCommitmentsAnnulmentsGoToTheirCommitmentsMonthByMonth)
{
    empenho(1, "31901100", "01", "0201", "900", d(1));
    // The null date belongs to no month, so the 40 is never summed, but the nature still appears
    // in the result.
    empenho(2, "33903000", "01", "0201", "40", QDate());
    // Annulments 1 and 3 hit the same commitment in the same month and must add up; annulment 2
    // names commitment 99, which doesn't exist.
    const struct {
        int cod, empenho;
        const char *valor;
        QDate data;
    } anulacoes[] = {{1, 1, "10", d(5)}, {2, 99, "50", d(1)}, {3, 1, "5", d(5)}};
    for (const auto &a : anulacoes)
        insere(fonte.db(), QStringLiteral("EMPENHOANULACAO"),
               {{p("EMACOD"), a.cod}, {p("EMAEMPENHO"), a.empenho}, {p("EMAVALOR"), l(a.valor)}, {p("EMADATA"), a.data}});
    ASSERT_TRUE(executa(importaempenho));
    // May shows -(10 + 5) = -15 although nothing was committed in that month. The table starts
    // empty, so numbering begins at 1.
    EXPECT_EQ(linhas(destino.db(), QStringLiteral("SELECT HISDESPCOD || ' ' || HISDESPCODDOT || ' ' || HISTIPO || %1 "
                                                  "FROM HISTORICO_EMPENHO ORDER BY HISDESPCOD")
                                       .arg(meses(QStringLiteral("HISDESPMES")))),
              (QStringList{QStringLiteral("1 31901100 00 1:900.00 5:-15.00"), QStringLiteral("2 33903000 00")}));
}

// Several documents of one commitment in one month add up in that month, those
// of other months stay in theirs; a liquidation of a commitment the source
// lacks and an annulment of a liquidation it lacks count nowhere.
TEST_F(HistoricoSaldos, TheDocumentsOfOneCommitmentAddUpMonthByMonthAndThoseWithoutOneCountNowhere)
{
    for (const char *n : {"31901100", "33903000"})
        insere(destino.db(), QStringLiteral("NATUREZADESPESA"), {{p("NATCOD"), l(n)}});
    empenho(1, "31901100", "04", "0201", "900", d(1));
    empenho(2, "33903000", "04", "0201", "300", d(3));
    // Each document: its table's code, reference, value and date columns.
    const QStringList liquidacoes{p("LIQCOD"), p("LIQEMPENHO"), p("LIQVALOR"), p("LIQDATA")};
    // The three lists share one order, code, reference, value and date, so the insert loop can
    // address columns by index whatever the table.
    const QStringList anulacaoLiquidacao{p("LQACOD"), p("LQALIQUIDACAO"), p("LQAVALOR"), p("LQADATA")};
    const QStringList anulacaoEmpenho{p("EMACOD"), p("EMAEMPENHO"), p("EMAVALOR"), p("EMADATA")};
    // colunas is a reference to one of the lists above, which therefore have to outlive the array.
    // de is the code of the document referred to: a commitment, or a liquidation in the case of
    // LQALIQUIDACAO.
    const struct {
        const char *tabela;
        const QStringList &colunas;
        int cod, de;
        const char *valor;
        QDate data;
    } documentos[] = {
        {"LIQUIDACAO", liquidacoes, 1, 1, "100", d(2)},
        {"LIQUIDACAO", liquidacoes, 2, 1, "50", d(2)},
        {"LIQUIDACAO", liquidacoes, 3, 1, "30", d(4)},
        {"LIQUIDACAO", liquidacoes, 4, 99, "70", d(2)},   // of a commitment the source lacks
        {"LIQUIDACAOANULACAO", anulacaoLiquidacao, 1, 2, "20", d(2)},
        {"LIQUIDACAOANULACAO", anulacaoLiquidacao, 2, 77, "15", d(2)},   // of a liquidation it lacks
        {"LIQUIDACAOANULACAO", anulacaoLiquidacao, 3, 3, "5", d(5)},
        {"EMPENHOANULACAO", anulacaoEmpenho, 1, 1, "10", d(1)},
        {"EMPENHOANULACAO", anulacaoEmpenho, 2, 1, "40", d(2)},
    };
    // The array is already in the order of reference, liquidations before their annulments.
    for (const auto &x : documentos)
        insere(fonte.db(), l(x.tabela),
               {{x.colunas[0], x.cod}, {x.colunas[1], x.de}, {x.colunas[2], l(x.valor)}, {x.colunas[3], x.data}});
    // Entity type 1 skips function "01"; the commitments here are of function "04", so none is
    // lost to that rule.
    principal.TipoEntidade = 1;

    ASSERT_TRUE(executa(CarregaHistoricoDespesa));
    // February is 100 + 50 - 20 = 130, April 30 and May -5. The 70 and the 15 without a valid
    // reference are missing, and 33903000 has no row because nothing of it was liquidated.
    EXPECT_EQ(linhas(destino.db(), QStringLiteral("SELECT HISDESPCODDOT || ' ' || HISTIPO || %1 FROM HISTORICO_DESPESA "
                                                  "ORDER BY HISDESPCODDOT, HISTIPO")
                                       .arg(meses(QStringLiteral("HISDESPMES")))),
              QStringList{QStringLiteral("31901100 1 2:130.00 4:30.00 5:-5.00")});
    ASSERT_TRUE(executa(importaempenho));
    // January is 900 - 10 = 890. The annulment of 40 dated February is not charged to January but
    // stands alone as -40.
    EXPECT_EQ(linhas(destino.db(), QStringLiteral("SELECT HISDESPCOD || ' ' || HISDESPCODDOT || ' ' || HISTIPO || %1 "
                                                  "FROM HISTORICO_EMPENHO ORDER BY HISDESPCOD")
                                       .arg(meses(QStringLiteral("HISDESPMES")))),
              (QStringList{QStringLiteral("1 31901100 00 1:890.00 2:-40.00"), QStringLiteral("2 33903000 00 3:300.00")}));
    ASSERT_TRUE(executa(importanovo));
    // Committed and liquidated amounts meet in one row per month, so February shows -40.00 beside
    // 130.00, and a month with just one kind has 0.00 in the other column. The amounts agree with
    // those of the two routines above.
    EXPECT_EQ(linhas(destino.db(),
                     QStringLiteral("SELECT HDEEXERCICIO || ' ' || HDEMES || ' ' || HDEFUNCAO || HDESUBFUNCAO || ' ' || "
                                    "HDENATUREZA || ' ' || HDERPPS || ' ' || HDEEMPENHADO || ' ' || HDELIQUIDADO FROM "
                                    "HISTORICO_DESPESA_EXERCICIOS ORDER BY HDEMES, HDENATUREZA")),
              (QStringList{QStringLiteral("2023 1 04122 31901100 2 890.00 0.00"),
                           QStringLiteral("2023 2 04122 31901100 2 -40.00 130.00"),
                           QStringLiteral("2023 3 04122 33903000 2 300.00 0.00"),
                           QStringLiteral("2023 4 04122 31901100 2 0.00 30.00"),
                           QStringLiteral("2023 5 04122 31901100 2 0.00 -5.00")}));
}

// By exercise, month and classification: flags opposite in the two tables
// (no type counts 2 in both); a deduction under its type-3 account row's
// classification with the posting's as origin, none without such a row;
// classifications copied inactive; two runs give the same rows.
TEST_F(HistoricoSaldos, TheHistoryByMonthAndClassification)
{
    // The first budget row gets type-3 account rows below and the second doesn't, which decides
    // whether deductions on their postings are read.
    insere(fonte.db(), QStringLiteral("ORCAMENTORECEITA"),
           {{p("ORCCOD"), 1}, {p("ORCNATUREZARECEITA"), QStringLiteral("111250010000")}});
    insere(fonte.db(), QStringLiteral("ORCAMENTORECEITA"),
           {{p("ORCCOD"), 2}, {p("ORCNATUREZARECEITA"), QStringLiteral("172150010000")}});
    // Two candidates for the same budget row. The expected results use 911250010000, and the
    // amount must not be counted once for each candidate.
    for (const char *k : {"911250010000", "911250019999"})
        insere(fonte.db(), QStringLiteral("ORCAMENTORECEITACONTA"),
               {{p("ORCORCAMENTORECEITA"), 1}, {p("ORCTIPOCONTA"), 3}, {p("ORCCLASSIFICACAO"), l(k)}});
    // This is the one classification with details to copy; the others have none in the source and
    // come out with empty texts and zeros.
    insere(fonte.db(), QStringLiteral("NATUREZARECEITA"),
           {{p("NATCOD"), QStringLiteral("111250010000")}, {p("NATNOME"), QStringLiteral("IPTU")}, {p("NATTIPO"), 2},
            {p("NATNIVEL"), 8}, {p("NATLOCALIZACAO"), QStringLiteral("L")}, {p("NATUSO"), QStringLiteral("USO")}});
    // Postings 1 to 3 share month and classification and differ in the unit's type: "01", "07" and
    // none.
    receita(1, "111250010000", "1000", d(1), "0201", 1);
    receita(2, "111250010000", "10", d(1), "0202", 1);
    receita(3, "111250010000", "20", d(1), "0301", 1);
    receita(4, "172150010000", "300", d(2), "0201", 2);
    receita(5, "111250010000", "999", d(2), "9999", 1);   // a unit the source lacks
    anulacao(1, 1, "100", d(3));
    movimento(1, 1, "X", "150", d(4));            // deducted once, whatever its two account rows
    movimento(2, 4, "X", "30", d(4));             // no type-3 account row: not read
    // Carries no posting code and reaches the posting through annulment 1 instead, with the debit
    // account filled.
    movimento(3, 0, "F", "40", d(5), false, 1);   // reversal of the annulled posting's deduction

    for (const char *n : {"31901100"})
        insere(destino.db(), QStringLiteral("NATUREZADESPESA"), {{p("NATCOD"), l(n)}});
    // The same three unit types again, so that the flags of the two tables can be compared.
    empenho(1, "31901100", "04", "0201", "900", d(1));
    empenho(2, "31901100", "04", "0202", "100", d(1));
    empenho(3, "31901100", "04", "0301", "50", d(1));
    liquidacao(1, 1, "400", d(2));
    insere(fonte.db(), QStringLiteral("EMPENHOANULACAO"),
           {{p("EMACOD"), 1}, {p("EMAEMPENHO"), 1}, {p("EMAVALOR"), QStringLiteral("200")}, {p("EMADATA"), d(2)}});
    insere(fonte.db(), QStringLiteral("LIQUIDACAOANULACAO"),
           {{p("LQACOD"), 1}, {p("LQALIQUIDACAO"), 1}, {p("LQAVALOR"), QStringLiteral("25")}, {p("LQADATA"), d(3)}});

    // The origin column is shown as "-" when null, which sets ordinary revenue apart from
    // deductions.
    const QString receitas = QStringLiteral(
        "SELECT HREEXERCICIO || ' ' || HREMES || ' ' || HRENATUREZA || ' ' || HRERPPS || ' ' || HREARRECADADO || ' ' "
        "|| COALESCE(HRENATUREZAORIGEM, '-') FROM HISTORICO_RECEITA_EXERCICIOS ORDER BY HREMES, HRENATUREZA, HRERPPS");
    const QString despesas = QStringLiteral(
        "SELECT HDEEXERCICIO || ' ' || HDEMES || ' ' || HDEFUNCAO || HDESUBFUNCAO || ' ' || HDENATUREZA || ' ' || "
        "HDERPPS || ' ' || HDEEMPENHADO || ' ' || HDELIQUIDADO FROM HISTORICO_DESPESA_EXERCICIOS ORDER BY HDEMES, "
        "HDERPPS");
    // Flag 1 holds the 1000 of the unit of type "01", and flag 2 the 10 + 20 = 30 of type "07" and
    // of no type. Deductions stand in the month of their movement here, April and May, with the
    // reversal negative.
    const QStringList receitasEsperadas = {
        QStringLiteral("2023 1 111250010000 1 1000.00 -"), QStringLiteral("2023 1 111250010000 2 30.00 -"),
        QStringLiteral("2023 2 172150010000 1 300.00 -"),  QStringLiteral("2023 3 111250010000 1 -100.00 -"),
        QStringLiteral("2023 4 911250010000 1 150.00 111250010000"),
        QStringLiteral("2023 5 911250010000 1 -40.00 111250010000")};
    // For expenses type "07" has flag 1 with 100, and flag 2 collects 900 + 50 = 950. February
    // joins the annulled 200 with the liquidated 400, and March holds the liquidation's annulment
    // of 25.
    const QStringList despesasEsperadas = {
        QStringLiteral("2023 1 04122 31901100 1 100.00 0.00"), QStringLiteral("2023 1 04122 31901100 2 950.00 0.00"),
        QStringLiteral("2023 2 04122 31901100 2 -200.00 400.00"), QStringLiteral("2023 3 04122 31901100 2 0.00 -25.00")};
    // The second turn must find the rows of the first replaced and not added to, or the amounts or
    // row counts would double. The turn number is printed on failure.
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(executa(importanovo));
        EXPECT_EQ(linhas(destino.db(), receitas), receitasEsperadas) << vez;
        EXPECT_EQ(linhas(destino.db(), despesas), despesasEsperadas) << vez;
    }
    // The last figure is the inactive mark. Names that are missing come out as empty texts rather
    // than null, otherwise a "-" would be seen here.
    EXPECT_EQ(linhas(destino.db(), QStringLiteral("SELECT NATCOD || ' ' || COALESCE(NATNOME, '-') || ' ' || NATTIPO || "
                                                  "' ' || NATNIVEL || ' ' || NATLOCALIZACAO || ' ' || NATUSO || ' ' || "
                                                  "NATINATIVA FROM NATUREZARECEITA ORDER BY NATCOD")),
              (QStringList{QStringLiteral("111250010000 IPTU 2 8 L USO 1"), QStringLiteral("172150010000  0 0   1"),
                           QStringLiteral("911250010000  0 0   1")}));

    // With a unit filter only the unit's movements.
    ASSERT_TRUE(executa(importanovo, QStringLiteral("0202")));
    // The filtered run leaves nothing else of 2023: the rows of the earlier full runs are gone,
    // and what remains is the 10 and the 100 of unit 02.02, with flags 2 and 1.
    EXPECT_EQ(linhas(destino.db(), receitas), QStringList{QStringLiteral("2023 1 111250010000 2 10.00 -")});
    EXPECT_EQ(linhas(destino.db(), despesas), QStringList{QStringLiteral("2023 1 04122 31901100 1 100.00 0.00")});
}

}

namespace {

// The demo's former exercise imported whole into the demo's current one: the
// run ends with its success message and both conference reports have rows.
TEST(HistoricoDemo, TheDemosFormerExerciseImportsWhole)
{
    // Both databases start from the same demo content; the calls that follow turn one into the
    // current exercise and the other into the former one of 2022.
    TempDatabase destino(schema::Content::WithDemoData), fonte(schema::Content::WithDemoData);
    GeraMesSim(destino.db(), GeradorMesSim{});
    PreparaEstruturaAnteriorDemo(destino.db(), 2022);
    PreencheSimAntigoDemo(fonte.db(), 2022);
    // Read after the target has been prepared, so that the context reflects its final state.
    const ContextoPrincipal principal = LeContextoPrincipal(destino.db());
    // A separate connection object for Importar, while the fixture's own connection to the source
    // was used to fill it.
    platform::Database origem(QStringLiteral("SQLConnectionPlus"));
    ContextoImportacao c{QStringLiteral("2022"), fonte.path(), QString(), QStringLiteral("Todos"), principal,
                         destino.db(), origem, nullptr};
    ScriptedPrompt prompt;
    // On failure the collected messages are printed, as they name the reason that the bare false
    // doesn't give.
    ASSERT_TRUE(platform::runHandler([&] { Importar(c); })) << prompt.texts().join(u'\n').toStdString();
    // Looks at the last message, so notices shown earlier in the run don't fail the test.
    EXPECT_EQ(prompt.texts().back(), QStringLiteral("A importação dos históricos foi realizada com sucesso"));
    // Amounts aren't checked here, merely that each of the five history tables received rows.
    for (const char *tabela : {"HISTORICO_RECEITA", "HISTORICO_DESPESA", "HISTORICO_EMPENHO",
                               "HISTORICO_RECEITA_EXERCICIOS", "HISTORICO_DESPESA_EXERCICIOS"})
        EXPECT_GT(destino.db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))).toInt(), 0)
            << tabela;
    // The reports read from the target, so rows here show that the imported history can also be
    // used by its consumers.
    EXPECT_GT(RelatorioConferenciaReceita(destino.db(), principal.NomeEntidade).master.rows.size(), 0);
    EXPECT_GT(RelatorioConferenciaDespesa(destino.db(), principal.NomeEntidade, QStringLiteral("2022"), QDate())
                  .master.rows.size(),
              0);
}

}
