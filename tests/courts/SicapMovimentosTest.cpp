/*
 * Checks the MovimentoContabil, ReceitaDespesaExtraOrcamentaria and Transferencia writers from
 * source rows through the SCP_ tables to the XML bytes and the schema verdict. The fixture
 * constructor loads the rows and then sets period and unit in ctx; movimentos() runs the three
 * writers on that shared context, and the tests read back files and counts. Google Test builds a
 * new fixture for each test, so staged rows last across repeated runs inside one test but do not
 * pass to the next.
 */
#include "SicapFixtureTest.h"

using namespace courts;

namespace {

// The second bimester of 2014 for managing unit 7 (unit 01/01); unit 02/01
// belongs to 8. Account 12's agency does not exist.
class SicapMovimentosTeste : public SicapTeste {
protected:
    SicapMovimentosTeste()
    {
        sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (7, '01', '01')");
        sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (8, '02', '01')");
        sql("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOCONTAPLANOECONTAS) VALUES (1, 101, '218810101')");
        sql("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOCONTAPLANOECONTAS) VALUES (2, 102, '113510100')");
        extra(1, "01", 1, "00012/2014", "T1", QDate(2014, 3, 10), "150.75");
        extra(2, "01", 2, nullptr, "0045", QDate(2014, 1, 20), "80");      // of the first bimester
        extra(3, "01", 1, "P-2013", nullptr, QDate(2013, 12, 30), "10");   // of the year before
        extra(4, "02", 1, "P8", nullptr, QDate(2014, 3, 1), "5");          // managing unit 8's

        sql("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1)");
        sql("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (2, 'Norte', 987, '0', 104)");
        contaBancaria(10, 1, "01", "5678", "9", "111110201");
        contaBancaria(11, 2, "02", "4321", "X", "111110202");
        contaBancaria(12, 99, "01", "1", "", "111");
        // These rows mark the edges of the selection: 57 falls on the last day of the bimester, 60
        // on its first, 59 one day after it, and 58 is in range but carries flag "0". 57 debits an
        // account of organ 01 and credits one of organ 02; 60 debits the account whose agency is
        // absent.
        movimentoBanco(57, "1", QDate(2014, 4, 30), 10, 11, "1000", QStringLiteral("Transferência & ajuste"));
        movimentoBanco(58, "0", QDate(2014, 3, 15), 10, 11, "1", QStringLiteral("Não é transferência"));
        movimentoBanco(59, "1", QDate(2014, 5, 1), 10, 11, "2", QStringLiteral("Fora do período"));
        movimentoBanco(60, "1", QDate(2014, 3, 1), 12, 10, "20.5", QString());

        // Gives 1 March to 30 April 2014. The writers receive period and unit through ctx, so both
        // must be set before movimentos() runs.
        DefinePeriodoSicap(ctx, 2, ctx.Exercicio);
        ctx.CodigoUnidadeGestora = 7;
    }
    // A null pointer becomes a null QVariant that still has the type QString, which binds as SQL
    // NULL; other text must be Latin-1.
    static QVariant texto(const char *t) { return t ? QVariant(QString::fromLatin1(t)) : QVariant(QMetaType::fromType<QString>()); }
    static QVariant valor(const char *v) { return QVariant::fromValue(Currency::fromString(QString::fromLatin1(v))); }
    void extra(int cod, const char *orgao, int conta, const char *processo, const char *talao, QDate data, const char *v)
    {
        sql("INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEORGAO, MOEUNIDADE, MOECONTAEXTRA, MOEPROCESSODESPESA, MOETALAORECEITA,"
            " MOEDATA, MOEVALOR) VALUES (:C, :O, '01', :CT, :P, :T, :D, :V)",
            {{"C", cod}, {"O", texto(orgao)}, {"CT", conta}, {"P", texto(processo)}, {"T", texto(talao)}, {"D", data},
             {"V", valor(v)}});
    }
    void contaBancaria(int cod, int agencia, const char *orgao, const char *numero, const char *dv, const char *plano)
    {
        sql("INSERT INTO CONTA (CONCOD, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO, CONDV, CONCONTAPLANO)"
            " VALUES (:C, :A, :O, '01', :N, :DV, :P)",
            {{"C", cod}, {"A", agencia}, {"O", texto(orgao)}, {"N", texto(numero)}, {"DV", texto(dv)}, {"P", texto(plano)}});
    }
    // The history is a QString because it holds accented text; isNull(), not isEmpty(), selects
    // SQL NULL.
    void movimentoBanco(int cod, const char *transferencia, QDate data, int debito, int credito, const char *v,
               const QString &historico)
    {
        sql("INSERT INTO MOV_BANCO (MBACOD, MBATRANSFERENCIA, MBADATALANCA, MBACONTADEBITO, MBACONTACREDITO, MBAVALOR,"
            " MBAHISTORICO) VALUES (:C, :T, :D, :DB, :CR, :V, :H)",
            {{"C", cod}, {"T", texto(transferencia)}, {"D", data}, {"DB", debito}, {"CR", credito}, {"V", valor(v)},
             {"H", historico.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(historico)}});
    }
    void movimentos()
    {
        for (const TipoSicap *t : {&TipoMovimentoContabilSicap(), &TipoReceitaDespesaExtraSicap(), &TipoTransferenciaSicap()})
            EscritoresDoSicap().at(t->botao)(banco.db(), ctx);
    }
};

TEST_F(SicapMovimentosTeste, OsTresArquivosDeMovimentos)
{
    QStringList progresso;
    // The lambda refers to the local list while ctx outlives it, so the writers may run with this
    // callback only inside the test body.
    ctx.mostraProgresso = [&](const QString &t, const QString &p) { progresso << t + u'|' + p; };
    movimentos();
    EXPECT_EQ(arquivo("MovimentoContabil.xml"), QByteArrayLiteral("<MovimentoContabil/>"));
    EXPECT_EQ(validaXsd("MovimentoContabil.xml", "MovimentoContabil.xsd"), QString());
    for (const char *raiz : {"ReceitaDespesaExtraOrcamentaria", "Transferencia"}) {
        const QString nome = QString::fromLatin1(raiz);
        EXPECT_EQ(arquivo(nome + ".xml"), esperado(nome + ".xml")) << raiz;
        EXPECT_EQ(validaXsd(nome + ".xml", nome + ".xsd"), QString()) << raiz;
    }
    // Three writers ran but two lines are expected: with its table empty, MovimentoContabil writes
    // a bare root and reports no progress.
    EXPECT_EQ(progresso, (QStringList{"ReceitaDespesaExtraOrcamentaria|1/57", "Transferencia|1/57"}));
}

TEST_F(SicapMovimentosTeste, MovimentoContabilEscreveOQueATabelaTem)
{
    sql("INSERT INTO SCP_MOVIMENTOCONTABIL VALUES ('7', '2', '2014', 'R1', 'L1', '111', 'X', '2014-03-05', 1234.5,"
        " 'Lançamento <1>')");
    movimentos();
    // The stored 2014-03-05 comes out as 05/03/2014, 1234.5 as 1234,5 and the angle brackets as
    // entities. The literal is split after \xa7 because the letter a that follows would otherwise
    // be read as another hex digit.
    EXPECT_EQ(arquivo("MovimentoContabil.xml"),
              QByteArrayLiteral("<MovimentoContabil><IDUNIDADEGESTORA>7</IDUNIDADEGESTORA><BIMESTRE>2</BIMESTRE>"
                                "<EXERCICIO>2014</EXERCICIO><NUMEROREGISTRO>R1</NUMEROREGISTRO>"
                                "<NUMEROLANCAMENTO>L1</NUMEROLANCAMENTO><CONTACONTABIL>111</CONTACONTABIL>"
                                "<IDENTIFICADOR>X</IDENTIFICADOR><DATALANCAMENTO>05/03/2014</DATALANCAMENTO>"
                                "<VALOR>1234,5</VALOR><HISTORICO>Lan\xc3\xa7""amento &lt;1&gt;</HISTORICO>"
                                "</MovimentoContabil>"));
    EXPECT_EQ(validaXsd("MovimentoContabil.xml", "MovimentoContabil.xsd"), QString());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_MOVIMENTOCONTABIL"), 1);
}

TEST_F(SicapMovimentosTeste, NovaExecucaoNadaEstagiaEOutroBimestreOfereceOsExtrasDeNovo)
{
    movimentos();
    movimentos();
    EXPECT_EQ(arquivo("ReceitaDespesaExtraOrcamentaria.xml"), esperado("ReceitaDespesaExtraOrcamentaria.xml"));
    EXPECT_EQ(arquivo("Transferencia.xml"), esperado("Transferencia.xml"));

    DefinePeriodoSicap(ctx, 3, ctx.Exercicio);
    movimentos();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_DESPRECEXTRA WHERE BIMESTRE = '3'"), 6);
    // Transfer 59 of 1 May is the third bimester's alone.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_TRANSFERENCIA WHERE BIMESTRE = '3' AND NUMEROREGISTRO = '201459'"), 2);
    // Four rows come from the second bimester, although it ran twice, and two from the third.
    // NUMEROREGISTRO 201459 is the year 2014 followed by movement code 59.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_TRANSFERENCIA"), 6);
}

}
