/*
 * Runs the registered writers for decrees, law alterations and the expense, verification and
 * revenue balances over a small budget and compares the XML with expected text. The base fixture
 * inserts the appropriations and their fund sources and sets the period in ctx; each derived
 * constructor then adds the movements its tests need. Rows are placed just inside and just outside
 * the period, so a wrong date limit changes the result. escreve ties the two sides together by
 * running a kind's writer on this database and ctx.
 */
#include "SicapFixtureTest.h"

using namespace courts;

namespace {

// Goes from text to Currency without passing through a double, so an amount like 1.5 or 0.01 is
// bound exactly.
QVariant quantia(const char *v) { return QVariant::fromValue(Currency::fromString(QString::fromLatin1(v))); }

// The second bimester of 2014 (01/03 to 30/04). Appropriation 10 (unit 01/01,
// managing unit 7) has two fund sources, 1001 the first by its key.
class SicapBalancetesBase : public SicapTeste {
protected:
    SicapBalancetesBase()
    {
        sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (7, '01', '01')");
        sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (8, '02', '01')");
        dotacao(10, "01", "04", "122", "0001", "2001", "33903000", "1000");
        dotacao(11, "01", "04", "122", "0001", "2001", "31901100", "500");
        dotacao(12, "02", "10", "301", "0002", "2002", "33903900", "2000");
        // Source 2 goes in before source 1, so picking the first by key gives 1001 while picking
        // the first inserted would give 1002.
        fonte(2, 10, "1002");
        fonte(1, 10, "1001");
        fonte(3, 11, "1001");
        fonte(4, 12, "2001");
        // Sets the bimester number and both dates, on which the decrees and movements added by the
        // derived fixtures depend.
        DefinePeriodoSicap(ctx, 2, ctx.Exercicio);
        ctx.CodigoUnidadeGestora = 7;
    }
    // The unit is always '01', so the organ alone decides the managing unit: 7 for '01' and 8 for
    // '02'.
    void dotacao(int reduzido, const char *orgao, const char *funcao, const char *subfuncao, const char *programa,
                 const char *acao, const char *elemento, const char *valor)
    {
        sql("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO,"
            " DOTCODPROGRAMA, DOTNUMIDENT, DOTELEMENTO, DOTVALOR) VALUES (:R, :O, '01', :F, :S, :P, :A, :E, :V)",
            {{"R", reduzido}, {"O", QString::fromLatin1(orgao)}, {"F", QString::fromLatin1(funcao)},
             {"S", QString::fromLatin1(subfuncao)}, {"P", QString::fromLatin1(programa)},
             {"A", QString::fromLatin1(acao)}, {"E", QString::fromLatin1(elemento)}, {"V", quantia(valor)}});
    }
    void fonte(int cod, int reduzido, const char *fonte)
    {
        sql("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (:C, :R, :F)",
            {{"C", cod}, {"R", reduzido}, {"F", QString::fromLatin1(fonte)}});
    }
    void decreto(int cod, QDate data)
    {
        sql("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO, CRANUMERODECRETO) VALUES (:C, :D, :N)",
            {{"C", cod}, {"D", data}, {"N", QStringLiteral("D-%1").arg(cod)}});
    }
    // One row of a decree. anulacao, credito, excesso and superavit are the amounts by origin, and
    // valor is a separate figure that need not be their sum.
    struct Detalhe {
        int cod, decreto, dotacao;
        const char *tipo, *anulacao, *credito, *excesso, *superavit, *valor;
    };
    void detalhe(const Detalhe &d)
    {
        // The code is bound once and used twice, as CADCOD and as CADSEQDIA, so both columns hold
        // the same number.
        sql("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADANULACAO,"
            " CADCREDITO, CADEXCESSO, CADSUPERAVIT, CADVALOR, CADSEQDIA) VALUES (:C, :CR, :D, :T, :AN, :CD, :EX, :SU,"
            " :V, :C)",
            {{"C", d.cod}, {"CR", d.decreto}, {"D", d.dotacao}, {"T", QString::fromLatin1(d.tipo)},
             {"AN", quantia(d.anulacao)}, {"CD", quantia(d.credito)}, {"EX", quantia(d.excesso)},
             {"SU", quantia(d.superavit)}, {"V", quantia(d.valor)}});
    }
    // Finds the writer by the kind's botao in the same map a send uses, so the registration is
    // tested too; at() throws if the kind has no entry there.
    void escreve(const TipoSicap &tipo) { EscritoresDoSicap().at(tipo.botao)(banco.db(), ctx); }
};

// --- Decrees and law alterations ---------------------------------------------------

class SicapDecretosTeste : public SicapBalancetesBase {
protected:
    SicapDecretosTeste()
    {
        // Decree 1 falls on the closing day and decree 2 one day later, which pins the period's
        // end as inclusive.
        decreto(1, QDate(2014, 4, 30));   // the period's last day
        decreto(2, QDate(2014, 5, 1));
        // valor is the code plus a half, so an amount such as 7.5 points back to row 7. Rows 2 to
        // 8 have one origin above zero each, while row 1 has two, 500 and 200, and so also tests
        // which is taken. Rows 9 and 10 have none and can be told apart only by type. Row 13
        // refers to appropriation 999, which the fixture does not create.
        const Detalhe detalhes[] = {
            {1, 1, 10, "S", "0", "0", "500", "200", "1.5"},  {2, 1, 10, "S", "100", "0", "0", "0", "2.5"},
            {3, 1, 10, "S", "0", "50", "0", "0", "3.5"},     {4, 1, 10, "S", "0", "0", "0", "30", "4.5"},
            {5, 1, 10, "E", "10", "0", "0", "0", "5.5"},     {6, 1, 10, "E", "0", "10", "0", "0", "6.5"},
            {7, 1, 10, "E", "0", "0", "10", "0", "7.5"},     {8, 1, 10, "E", "0", "0", "0", "10", "8.5"},
            {9, 1, 10, "A", "0", "0", "0", "0", "9.5"},      {10, 1, 10, "X", "0", "0", "0", "0", "10.5"},
            {11, 1, 10, "E", "0", "0", "0", "0", "11.5"},    {12, 1, 10, "Z", "1", "1", "1", "1", "12.5"},
            {13, 1, 999, "S", "0", "0", "5", "0", "13.5"},   {20, 2, 10, "S", "0", "0", "1", "0", "20.5"},
        };
        for (const Detalhe &d : detalhes)
            detalhe(d);
    }
};

TEST_F(SicapDecretosTeste, TiposDeAlteracaoEOArquivo)
{
    // The decrees of the fixture do not feed this kind: its table is empty, and the file is the
    // root alone.
    escreve(TipoAlteracaoLeiSicap());
    escreve(TipoDecretoAlteracaoSicap());
    EXPECT_EQ(arquivo("AlteracaoLei.xml"), QByteArrayLiteral("<AlteracaoLei/>"));
    EXPECT_EQ(validaXsd("AlteracaoLei.xml", "AlteracaoLei.xsd"), QString());
    EXPECT_EQ(arquivo("DecretoAlteracaoOrcamentaria.xml"), esperado("DecretoAlteracaoOrcamentaria.xml"));
    EXPECT_EQ(validaXsd("DecretoAlteracaoOrcamentaria.xml", "DecretoAlteracaoOrcamentaria.xsd"), QString());
    // "E" with nothing above zero, "Z", and the decree of the day after the period are not staged.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_DECRETOALTERACAOORCAMENTARI WHERE NUMERODOCUMENTO IN ('11', '12', '20')"),
              0);
}

TEST_F(SicapDecretosTeste, AlteracaoLeiEscreveOQueATabelaTem)
{
    // The row goes straight into the table the kind reads. Its values reach the file as stored,
    // except the date, which turns from 2014-03-05 into 05/03/2014.
    sql("INSERT INTO SCP_ALTERACAOLEI VALUES ('7', '2', '2014', '12/2014', '2014-03-05', 'Lei 12', '10')");
    escreve(TipoAlteracaoLeiSicap());
    EXPECT_EQ(arquivo("AlteracaoLei.xml"),
              QByteArrayLiteral("<AlteracaoLei><IDUNIDADEGESTORA>7</IDUNIDADEGESTORA><BIMESTRE>2</BIMESTRE>"
                                "<EXERCICIO>2014</EXERCICIO><NUMEROLEIALTERACAO>12/2014</NUMEROLEIALTERACAO>"
                                "<DATAPUBLICACAOLEIALTERACAO>05/03/2014</DATAPUBLICACAOLEIALTERACAO><LEI>Lei 12</LEI>"
                                "<PERCENTUALCREDITOADICIONAL>10</PERCENTUALCREDITOADICIONAL></AlteracaoLei>"));
    EXPECT_EQ(validaXsd("AlteracaoLei.xml", "AlteracaoLei.xsd"), QString());
}

// --- Expense balance ---------------------------------------------------------------

class SicapBalanceteDespesaTeste : public SicapBalancetesBase {
protected:
    // Appropriation 10 is committed (300), liquidated (200) and paid (150) within the period. 12
    // was committed in February, and all it has within the period is a liquidation of 0.01. 11 has
    // only a credit, so of the three appropriations two end up in the table.
    SicapBalanceteDespesaTeste()
    {
        decreto(1, QDate(2014, 3, 10));
        decreto(2, QDate(2014, 2, 20));   // the first bimester's
        // Details 1 to 5 give appropriation 10 one amount for each kind of alteration. Detail 6
        // hangs on the February decree, and its 999 is large enough to stand out if it were added
        // to the period's credits.
        const Detalhe detalhes[] = {
            {1, 1, 10, "S", "100", "0", "0", "0", "100"}, {2, 1, 10, "S", "0", "0", "0", "50", "50"},
            {3, 1, 10, "E", "0", "0", "25", "0", "25"},   {4, 1, 10, "X", "0", "0", "0", "0", "7"},
            {5, 1, 10, "A", "0", "0", "0", "0", "3"},     {6, 2, 10, "S", "0", "0", "999", "0", "999"},
            {7, 1, 11, "S", "0", "0", "40", "0", "40"},   // 11 has a credit, but nothing moved it
        };
        for (const Detalhe &d : detalhes)
            detalhe(d);
        sql("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDOTACAO, EMPDATA, EMPVALOR)"
            " VALUES (1, '0001', '01', '01', 10, '2014-03-05', 300)");
        sql("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDOTACAO, EMPDATA, EMPVALOR)"
            " VALUES (2, '0002', '02', '01', 12, '2014-02-05', 10)");
        sql("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (1, 1, '2014-03-20', 200)");
        sql("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (2, 2, '2014-04-01', 0.01)");
        sql("INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDOC, PAGDATA, PAGVALOR) VALUES (1, 1, '1', '2014-04-02', 150)");
    }
};

TEST_F(SicapBalanceteDespesaTeste, UmaLinhaPorDotacaoMovimentadaSobAPrimeiraFonte)
{
    QStringList progresso;
    // This replaces the callback in ctx with one that refers to a local list, so it is valid only
    // inside this test.
    ctx.mostraProgresso = [&](const QString &t, const QString &p) { progresso << t + u'|' + p; };
    escreve(TipoBalanceteDespesaSicap());
    escreve(TipoBalanceteVerificacaoSicap());
    EXPECT_EQ(arquivo("BalanceteDespesa.xml"), esperado("BalanceteDespesa.xml"));
    EXPECT_EQ(validaXsd("BalanceteDespesa.xml", "BalanceteDespesa.xsd"), QString());
    EXPECT_EQ(arquivo("BalanceteVerificacao.xml"), QByteArrayLiteral("<BalanceteVerificacao/>"));
    EXPECT_EQ(validaXsd("BalanceteVerificacao.xml", "BalanceteVerificacao.xsd"), QString());
    EXPECT_EQ(progresso, QStringList{"BalanceteDespesa|1/57"});   // the verification balance shows nothing

    // A second run stages nothing new.
    escreve(TipoBalanceteDespesaSicap());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_BALANCETEDESPESA"), 2);
}

// --- Revenue balance ---------------------------------------------------------------

class SicapBalanceteReceitaTeste : public SicapBalancetesBase {
protected:
    // Type 0 marks a synthetic nature and 1 an analytic one. IPTU has a budget of 1200, split as
    // 700 and 500 over two sources, again with the higher key inserted first. Its receipts give
    // 100 within the period and 100 + 50 + 25 = 175 up to 30 April; the 10 of 2 May belongs to
    // neither. ISS has the 7 of April and no budget, and the capital category has nothing below
    // it.
    SicapBalanceteReceitaTeste()
    {
        natureza("1000000000", 0, "Receitas Correntes", 1);
        natureza("1112020000", 1, "IPTU", 7);
        natureza("1113050000", 1, "ISS", 7);   // analytic without budget row
        natureza("2000000000", 0, "Receitas de Capital", 1);
        sql("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE, ORCPREVISAO)"
            " VALUES (1, '1112020000', '01', '01', 1200)");
        sql("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PRENATUREZARECEITA, PREFONTERECURSO, PREVALOR)"
            " VALUES (2, '1112020000', '1002', 500)");
        sql("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PRENATUREZARECEITA, PREFONTERECURSO, PREVALOR)"
            " VALUES (1, '1112020000', '1001', 700)");
        receita(1, "1112020000", "100", QDate(2014, 3, 10));
        receita(2, "1112020000", "50", QDate(2014, 1, 15));
        receita(3, "1112020000", "25", QDate(2013, 12, 31));   // before the exercise: to date all the same
        receita(4, "1112020000", "10", QDate(2014, 5, 2));     // after the period
        receita(5, "1113050000", "7", QDate(2014, 4, 1));
    }
    void natureza(const char *cod, int tipo, const char *nome, int nivel)
    {
        sql("INSERT INTO NATUREZARECEITA (NATCOD, NATTIPO, NATNOME, NATNIVEL) VALUES (:C, :T, :N, :L)",
            {{"C", QString::fromLatin1(cod)}, {"T", tipo}, {"N", QString::fromLatin1(nome)}, {"L", nivel}});
    }
    void receita(int cod, const char *natureza, const char *valor, QDate data)
    {
        sql("INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) VALUES (:C, :N, :V, :D)",
            {{"C", cod}, {"N", QString::fromLatin1(natureza)}, {"V", quantia(valor)}, {"D", data}});
    }
};

TEST_F(SicapBalanceteReceitaTeste, AnaliticasComSeuOrcamentoESinteticasComODaCategoria)
{
    // One run covers both kinds of nature, so a change to how synthetics are summed or analytics
    // are matched to their budget shows up in the same expected file.
    escreve(TipoBalanceteReceitaSicap());
    EXPECT_EQ(arquivo("BalanceteReceita.xml"), esperado("BalanceteReceita.xml"));
    EXPECT_EQ(validaXsd("BalanceteReceita.xml", "BalanceteReceita.xsd"), QString());
}

}
