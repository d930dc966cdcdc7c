// The expense builders from 2015 on a small month of March: one budget unit
// of managing unit 1, one appropriation, a commitment of element 39 with its
// cost centre, standard history and event accounts, and a liquidation split
// into sub-elements.
#include "LancamentosEcontasTeste.h"

namespace {

// ContaA is staged as side 1 and comes out as debit, ContaB as side 2 and credit. Their first nine
// digits are in the chart seeded below (522110100 and 622110100), so by default no missing account
// is logged.
const QString ContaA = QStringLiteral("52211010000");
const QString ContaB = QStringLiteral("62211010000");

// Common ground of the liquidation, commitment and budget tests. The database is built for 2020; a
// test that needs the rules of another year calls exercicio(), which moves the period and the
// documents together.
struct Despesa : LancamentosEcontasTeste {
    explicit Despesa(int exercicio = 2020) : LancamentosEcontasTeste(exercicio) {}

    void SetUp() override
    {
        amb.unidade(1, QStringLiteral("Prefeitura"));
        // Values to recognise in the results: nature 33903900 becomes 3390390000, source 1001
        // becomes 1001000000, and PLCPCASP 33231019900123 is used by its first eleven digits. Cost
        // centre 11 points to standard history 2, which has no row, so it has no events. The
        // second PLANOCONTAS row leaves PLCPCASP out on purpose.
        db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOADM, UNDCODORGAOTCMPA) "
            "VALUES ('02', '01', 'Gabinete', 1, '3');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'Gestão');"
            "INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNUMERO, PRJNOME) VALUES ('X1', 'P1', 'Manutenção');"
            "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTNUMIDENT, DOTNUMEROPROJETO, DOTELEMENTO, DOTVALOR) "
            "VALUES (100, '02', '01', '10', '122', '0001', '2', '001', 'X1', 'P1', '33903900', 900);"
            "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (2, 100, '1001');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (1, 'Fornecedor Um', 2, '52998224725');"
            "INSERT INTO NATUREZADESPESA (NATCOD, NATNOME, NATCOD_TCMPA) VALUES ('33903900', 'Serviços', '3390390000');"
            "INSERT INTO NBCASP_HIST_PADRAO (CODIGO, EVENTO_EMPENHO, HP_EMPENHO, EVENTO_LIQUIDACAO, HP_LIQUIDACAO, "
            "EVENTO_VARIACAO_PATRIMONIAL, HP_VARIACAO_PATRIMONIAL) VALUES (1, '2001', '20011', '3001', '30011', '3002', '30021');"
            "INSERT INTO CENTROCUSTO (CENCOD, CENNOME, CENCODHP) VALUES (10, 'Geral', 1);"
            "INSERT INTO CENTROCUSTO (CENCOD, CENNOME, CENCODHP) VALUES (11, 'Sem eventos', 2);"
            "INSERT INTO NBCASP_PCASP (CODIGO) VALUES ('522110100');"
            "INSERT INTO NBCASP_PCASP (CODIGO) VALUES ('622110100');"
            "INSERT INTO NBCASP_PCASP (CODIGO) VALUES ('622110000');"
            "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPDOTACAO, EMPPESSOA, EMPMODALIDADE, "
            "EMPNATUREZA, EMPCENTROCUSTO, EMPHISTORICO) "
            "VALUES (1, '0001', '2020-03-01', 1000, 100, 1, 'O', '33903900', 10, 'Serviço de limpeza');"
            "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQHISTORICO, LIQTIPO) "
            "VALUES (7, 1, '2020-03-02', 150, 'Nota 12', '1');"
            "INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, PLCNIVEL, PLCFUNCAO, "
            "PLCNATUREZA, PLCEXTRA, PLCPCASP) VALUES (1, '3390390100', 'Limpeza', 'O', 'N', 'A', 7, ' ', 'D', 'N', "
            "'33231019900123');"
            "INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, PLCNIVEL, PLCFUNCAO, "
            "PLCNATUREZA, PLCEXTRA) VALUES (2, '3390390200', 'Sem PCASP', 'O', 'N', 'A', 7, ' ', 'D', 'N');"));
        // Event 3002 gets no accounts here: its rows in the liquidation tests come from the
        // sub-element's account and the creditor's side instead.
        for (const char *evento : {"2001", "3001"}) {
            contaEvento(QString::fromLatin1(evento), ContaA, 1);
            contaEvento(QString::fromLatin1(evento), ContaB, 2);
        }
        marco(2020, QStringLiteral("01032020"), QStringLiteral("31032021"));
        // Comes after the script, because it redates documents that must already exist.
        exercicio(2020);
        amb.ctx.controles.periodoQuadrimestre = QStringLiteral("401 Primeiro Quadrimestre");
    }

    // The run's exercise with the documents dated in its March.
    void exercicio(int ano)
    {
        periodo(ano);
        // No WHERE, so every commitment present is moved to 1 March. One inserted after this call
        // keeps the date it was given.
        db().exec(QStringLiteral("UPDATE EMPENHO SET EMPDATA = :D"), {{QStringLiteral("D"), QDate(ano, 3, 1)}});
        db().exec(QStringLiteral("UPDATE LIQUIDACAO SET LIQDATA = :D"), {{QStringLiteral("D"), QDate(ano, 3, 2)}});
    }

    // For tests that run a builder several times: rows and findings of the last run go, and the
    // counters return to 0 so that the same numbers can be expected again. Sub-elements,
    // procurements and changed documents stay, and the test has to reset them itself.
    void limpa()
    {
        db().exec(QStringLiteral("DELETE FROM REG100"));
        db().exec(QStringLiteral("DELETE FROM SIM_ERROS"));
        amb.ctx.ContadorSequencial = 0;
        amb.ctx.UltimoSequencialLancamento = 0;
    }
};

// --- Liquidations --------------------------------------------------------------------

const QString ColunasLiquidacao =
    QStringLiteral("SEQUENCIAL, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, BRANCO2, VALOR, REG090, "
                   "LANCAMENTO");

TEST_F(Despesa, ASubElementBooksItsEventAroundThePairOfItsPublicSectorAccountAndTheSuppliers)
{
    subElemento(QStringLiteral("3390390100"), 150.00);
    ASSERT_TRUE(executa(QStringLiteral("liq2015")));
    // The event's debit opens, its credit closes, and the 3002 pair stands between them.
    // 33231019900 comes from the sub-element's PLCPCASP, 21311019900 from the supplier's side. All
    // four rows share the amount 150.00 and the liquidation's code 7 in LANCAMENTO.
    EXPECT_EQ(colunas(ColunasLiquidacao),
              (QStringList{
                  QStringLiteral("0000000002|3001|52211010000|D|30011|Liquidação|000000000015000|LIQ00001|7"),
                  QStringLiteral("0000000003|3002|33231019900|D|30021|Liquidação SubElemento|000000000015000|LIQ00001|7"),
                  QStringLiteral("0000000004|3002|21311019900|C|30021|Liquidação SubElemento For|000000000015000|LIQ00001|7"),
                  QStringLiteral("0000000005|3001|62211010000|C|30011|Liquidação|000000000015000|LIQ00001|7")}));
    // Left at the last number used, 5, unlike the commitments and the budget, which leave the next
    // free one.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 5);
    // The pair repeats the event row's other columns.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO, TIPO_DOC_PROCESSADO, DOC_CREDOR, COMPLEMENTO_HIS_PADRAO, "
                                     "CLASS_REC_DESP, COD_FONTE_RECURSO, ESFERA_ORCAMENTARIA, CPF_ORDENADOR, "
                                     "COD_LICITACAO, REG000")),
              (QStringList{QStringLiteral("7|03|00052998224725|Nota 12|3390390000|1001000000|20|11111111111||103")}));
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral(" Reg100 Liquidacao de Despesa Patrimonial"));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Despesa, FromTwentyTwentyOneEachSubElementEndsWithItsLotOfThreeTimesItsAmount)
{
    exercicio(2021);
    subElemento(QStringLiteral("3390390100"), 150.00);
    subElemento(QStringLiteral("3390390100"), 40.00);
    ASSERT_TRUE(executa(QStringLiteral("liq2015")));
    // The sub-element of 40.00, though staged second, takes LIQ00001 with 3 x 40.00 = 120.00; the
    // one of 150.00 follows as LIQ00002 with 450.00.
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, COD_EVENTO, VALOR, REG090, DATA_LANCAMENTO, OPERACAO_CONTABIL"),
                      QStringLiteral("TIPOREGISTRO = '090'")),
              (QStringList{QStringLiteral("0000000005|3001|000000000012000|LIQ00001|02032021|1"),
                           QStringLiteral("0000000010|3001|000000000045000|LIQ00002|02032021|1")}));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE TIPOREGISTRO = '100' AND REG090 = 'LIQ00002'")), 4);
    // The first lot's rows are 2 to 5 and the second's 7 to 10, so one number is passed over
    // between the lots.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 11);
}

TEST_F(Despesa, TheSubElementsCreditFollowsItsElementAndTheLiquidationsKind)
{
    struct Caso {
        const char *natureza, *tipo, *conta, *rotulo;
    };
    // The element is the fifth and sixth digit of the nature. 39 and 14 credit the suppliers'
    // account, 16 and 13 the other one. The last case repeats element 39 with kind 3 and lands on
    // the second account, so the kind outweighs the element.
    for (const Caso &c : {Caso{"33903900", "1", "21311019900", "Liquidação SubElemento For"},
                          Caso{"33901400", "1", "21311019900", "Liquidação SubElemento For"},
                          Caso{"33901600", "1", "21111010100", "Liquidação SubElemento Sal"},
                          Caso{"33901300", "1", "21111010100", "Liquidação SubElemento Sal"},
                          Caso{"33903900", "3", "21111010100", "Liquidação SubElemento Sal"}}) {
        limpa();
        // limpa() does not touch this table; without the delete, the sub-elements of earlier cases
        // would be booked again and the single expected row would become several.
        db().exec(QStringLiteral("DELETE FROM LIQUIDACAOSUBELEMENTO"));
        db().exec(QStringLiteral("UPDATE EMPENHO SET EMPNATUREZA = :N"), {{QStringLiteral("N"), QString::fromLatin1(c.natureza)}});
        db().exec(QStringLiteral("UPDATE LIQUIDACAO SET LIQTIPO = :T"), {{QStringLiteral("T"), QString::fromLatin1(c.tipo)}});
        subElemento(QStringLiteral("3390390100"), 10.00);
        ASSERT_TRUE(executa(QStringLiteral("liq2015")));
        // Event 3002 with C singles out the credit of the pair. The label has accents and needs
        // fromUtf8, while the digits do with fromLatin1.
        EXPECT_EQ(colunas(QStringLiteral("COD_CONTA, BRANCO2"), QStringLiteral("COD_EVENTO = '3002' AND OPERACAO_CONTABIL = 'C'")),
                  QStringList{QStringLiteral("%1|%2").arg(QString::fromLatin1(c.conta), QString::fromUtf8(c.rotulo))})
            << c.natureza << " " << c.tipo;
    }
}

TEST_F(Despesa, ASubElementWithoutItsPublicSectorAccountDebitsItsOwnAndOneMissingFromTheChartIsNotRead)
{
    subElemento(QStringLiteral("3390390200"), 20.00);   // PLCPCASP empty
    subElemento(QStringLiteral("3390399999"), 30.00);   // no PLANOCONTAS row
    ASSERT_TRUE(executa(QStringLiteral("liq2015")));
    // With no PLCPCASP to use, the debit takes the ten digits of the sub-element's own code,
    // without filling.
    EXPECT_EQ(colunas(QStringLiteral("COD_CONTA, VALOR"), QStringLiteral("BRANCO2 = 'Liquidação SubElemento'")),
              (QStringList{QStringLiteral("3390390200|000000000002000")}));
    // Four rows are the booking of one sub-element: 3390399999 adds none, neither its pair nor the
    // event's rows.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 4);
}

TEST_F(Despesa, WithoutInsertingSubElementsASubElementGetsOnlyItsEventRows)
{
    // The switch takes away just the pair of event 3002. The event's rows move together and are
    // numbered 2 and 3.
    amb.ctx.controles.inserirSubElemento = false;
    subElemento(QStringLiteral("3390390100"), 150.00);
    ASSERT_TRUE(executa(QStringLiteral("liq2015")));
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("100 0000000002 52211010000 D 000000000015000 LIQ00001 3001"),
                                     QStringLiteral("100 0000000003 62211010000 C 000000000015000 LIQ00001 3001")}));
}

TEST_F(Despesa, AnEventWithOneAccountGivesItsRowThenThePairAndTheLotTakesThePairsEvent)
{
    exercicio(2021);
    // With the credit side gone, the pair's credit becomes the last row. The lot then carries
    // 3002, where an event with both sides gives it 3001, and its amount is still three times:
    // 100.00 gives 300.00.
    db().exec(QStringLiteral("DELETE FROM ECONTAS_EVENTOS_CONTAS WHERE EVENTOTCMPA = '3001' AND LANCAMENTO = 2"));
    subElemento(QStringLiteral("3390390100"), 100.00);
    ASSERT_TRUE(executa(QStringLiteral("liq2015")));
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("090 0000000004  1 000000000030000 LIQ00001 3002"),
                                     QStringLiteral("100 0000000002 52211010000 D 000000000010000 LIQ00001 3001"),
                                     QStringLiteral("100 0000000003 33231019900 D 000000000010000 LIQ00001 3002"),
                                     QStringLiteral("100 0000000004 21311019900 C 000000000010000 LIQ00001 3002")}));
}

TEST_F(Despesa, TheEventRowOfTheLowestSideComesFirstWhateverTheAccountsOrder)
{
    // Both accounts of SetUp go, so that the new pair has its order by account opposite to its
    // order by side. Read by account, the credit to 11111111111 would come out first.
    db().exec(QStringLiteral("DELETE FROM ECONTAS_EVENTOS_CONTAS WHERE EVENTOTCMPA = '3001'"));
    contaEvento(QStringLiteral("3001"), QStringLiteral("11111111111"), 2);   // sorts before ContaA by account
    contaEvento(QStringLiteral("3001"), ContaA, 1);
    subElemento(QStringLiteral("3390390100"), 10.00);
    ASSERT_TRUE(executa(QStringLiteral("liq2015")));
    EXPECT_EQ(colunas(QStringLiteral("COD_CONTA, OPERACAO_CONTABIL")),
              (QStringList{QStringLiteral("52211010000|D"), QStringLiteral("33231019900|D"), QStringLiteral("21311019900|C"),
                           QStringLiteral("11111111111|C")}));
}

// --- Commitments --------------------------------------------------------------------------

const QString ColunasEmpenho = QStringLiteral(
    "COD_EVENTO, COD_HISTORICO_PADRAO, MODALIDADE_LICITACAO, TIPO_LICITACAO, NUM_LICITACAO, DATA_LICITACAO, "
    "OBJETO_LICITADO, TIPO_APURACAO, TIPO_PUBLICACAO, DATA_PUBLICACAO, VALOR_ADJUDICADO, COD_LICITACAO");

// Adds to the fixture a procurement that the commitments can point to; a test that does not call
// licitacao() runs without one.
struct Empenhos : Despesa {
    void licitacao(const char *modalidade, const char *tipo, bool edital = true, const char *codigo = "LIC-BARRA")
    {
        // The expected rows show how these values are written: the object loses its colon and
        // exclamation mark, 12345.67 becomes 000000001234567 and 2020-01-15 becomes 15012020. The
        // code is fixed at 5, so a second call in one test must first delete the earlier row.
        db().exec(QStringLiteral("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICMODALIDADE, LICTIPO, LICDATA, LICOBJETO, "
                                 "LICVALORORCADO, LICCODIGOBARRA) VALUES (5, '012/2020', :M, :T, '2020-01-15', "
                                 "'Limpeza: de prédios!', 12345.67, :C)"),
                  {{QStringLiteral("M"), QString::fromLatin1(modalidade)},
                   {QStringLiteral("T"), QString::fromLatin1(tipo)},
                   {QStringLiteral("C"), QString::fromLatin1(codigo)}});
        // The publication decides whether the builder uses the procurement at all, hence the
        // switch.
        if (edital)
            db().exec(QStringLiteral("INSERT INTO LICITACAOPUBLICACAOEDITAL (LPECOD, LPELICITACAO, LPEDATA) "
                                     "VALUES (1, 5, '2020-01-20')"));
        // Links all commitments present, without a WHERE; those inserted later stay without
        // procurement.
        db().exec(QStringLiteral("UPDATE EMPENHO SET EMPLICITACAO = 5"));
    }
};

TEST_F(Empenhos, WithoutProcurementTheElementChoosesTheEventAndHistory)
{
    struct Caso {
        const char *natureza, *evento, *historico;
    };
    // Three outcomes: elements 30, 52, 36, 39, 35 and 51 bring event and history of their own;
    // 319011 and 339004 bring event 2103 but keep the cost centre's history 20011; 92 changes
    // nothing and keeps 2001 and 20011. DISTINCT also demands that the debit and credit rows
    // agree.
    for (const Caso &c : {Caso{"33903000", "2101", "21011"}, Caso{"44905200", "2101", "21012"},
                          Caso{"33903600", "2101", "21014"}, Caso{"33903900", "2101", "21014"},
                          Caso{"33903500", "2101", "21014"}, Caso{"33905100", "2102", "21023"},
                          Caso{"31901100", "2103", "20011"}, Caso{"33900400", "2103", "20011"},
                          Caso{"33909200", "2001", "20011"}}) {
        limpa();
        db().exec(QStringLiteral("UPDATE EMPENHO SET EMPNATUREZA = :N"), {{QStringLiteral("N"), QString::fromLatin1(c.natureza)}});
        ASSERT_TRUE(executa(QStringLiteral("emp2015")));
        EXPECT_EQ(colunas(QStringLiteral("DISTINCT COD_EVENTO, COD_HISTORICO_PADRAO, MODALIDADE_LICITACAO, COD_LICITACAO")),
                  QStringList{QStringLiteral("%1|%2|00|").arg(QString::fromLatin1(c.evento), QString::fromLatin1(c.historico))})
            << c.natureza;
    }
    // The accounts stay the cost centre's, numbered from the current value.
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("100 0000000001 52211010000 D 000000000100000 8EP00000 2001"),
                                     QStringLiteral("100 0000000002 62211010000 C 000000000100000 8EP00000 2001")}));
    // The next free number: the rows took 1 and 2.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 3);
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT BRANCO2, NUM_DOCUMENTO, TIPO_DOC_PROCESSADO, COMPLEMENTO_HIS_PADRAO")),
              (QStringList{QStringLiteral("Despesa Empenhada|0001|03|Serviço de limpeza")}));
}

TEST_F(Empenhos, APublishedProcurementFillsItsColumnsUnlessItsCourtModalityIsTheFirst)
{
    struct Caso {
        const char *modalidade, *tipo, *natureza;
        const char *esperado;
    };
    // A published procurement gives event 2100, and the element still picks the history: 52 gives
    // 21002, 39 gives 21004. Modality 1 keeps event, modality and bar code but leaves the other
    // columns at their fillers. The unknown Z becomes modality 00 with those columns filled, and
    // element 92 keeps the cost centre's event there as well.
    for (const Caso &c : {
             Caso{"5", "2", "44905200",
                  "2100|21002|12|3|012/2020|15012020|Limpeza de prédios|3|4|20012020|000000001234567|LIC-BARRA"},
             Caso{"3", "4", "33903900",
                  "2100|21004|10|1|012/2020|15012020|Limpeza de prédios|3|4|20012020|000000001234567|LIC-BARRA"},
             Caso{"2", "1", "33903000",
                  "2100|21001|09|2|012/2020|15012020|Limpeza de prédios|3|4|20012020|000000001234567|LIC-BARRA"},
             Caso{"1", "1", "33905100", "2100|21003|01|0||00000000||0|0|00000000|000000000000000|LIC-BARRA"},
             Caso{"Z", "9", "33909200",
                  "2001|20011|00|0|012/2020|15012020|Limpeza de prédios|3|4|20012020|000000001234567|LIC-BARRA"},
         }) {
        limpa();
        // licitacao() inserts the same codes each time, so the rows of the previous case must go
        // first, the publication before the procurement it refers to.
        db().exec(QStringLiteral("DELETE FROM LICITACAOPUBLICACAOEDITAL"));
        db().exec(QStringLiteral("DELETE FROM LICITACAO"));
        licitacao(c.modalidade, c.tipo);
        db().exec(QStringLiteral("UPDATE EMPENHO SET EMPNATUREZA = :N"), {{QStringLiteral("N"), QString::fromLatin1(c.natureza)}});
        ASSERT_TRUE(executa(QStringLiteral("emp2015")));
        EXPECT_EQ(colunas(QStringLiteral("DISTINCT ") + ColunasEmpenho), QStringList{QString::fromUtf8(c.esperado)})
            << c.modalidade;
    }
}

TEST_F(Empenhos, AProcurementWithoutEditalKeepsTheCostCentresEventAndTheFillers)
{
    licitacao("5", "2", false);
    ASSERT_TRUE(executa(QStringLiteral("emp2015")));
    // Not the same as having no procurement: element 39 would then give 2101 and 21014. Here the
    // link alone keeps the cost centre's 2001 and 20011, and even the bar code stays empty.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT ") + ColunasEmpenho),
              (QStringList{QStringLiteral("2001|20011|00|0||00000000||0|0|00000000|000000000000000|")}));
}

TEST_F(Empenhos, AContractsBarCodeComesOverTheProcurements)
{
    licitacao("5", "2");
    // Contract 3 has a bar code and contract 4 leaves it NULL, which sends the builder back to the
    // procurement's.
    db().runScript(QStringLiteral(
        "INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRCODIGOBARRA) VALUES (3, '01/2020', 'CTR-BARRA');"
        "INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO) VALUES (4, '02/2020');"
        "UPDATE EMPENHO SET EMPCONTRATO = 3;"));
    ASSERT_TRUE(executa(QStringLiteral("emp2015")));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT COD_LICITACAO")), QStringList{QStringLiteral("CTR-BARRA")});
    limpa();
    db().exec(QStringLiteral("UPDATE EMPENHO SET EMPCONTRATO = 4"));   // a contract without one
    ASSERT_TRUE(executa(QStringLiteral("emp2015")));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT COD_LICITACAO")), QStringList{QStringLiteral("LIC-BARRA")});
}

TEST_F(Empenhos, FromTwentyTwentyOneEachCommitmentOpensItsLotOfTwiceItsAmount)
{
    // Called before the insert below, so that the second commitment keeps its own date of 5 March.
    exercicio(2021);
    db().exec(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPDOTACAO, EMPPESSOA, "
                             "EMPMODALIDADE, EMPNATUREZA, EMPCENTROCUSTO) "
                             "VALUES (2, '0002', '2021-03-05', 20, 100, 1, 'E', '33903900', 10)"));
    ASSERT_TRUE(executa(QStringLiteral("emp2015")));
    // The 090 stands before its rows and takes a number of its own. It doubles the amount, one
    // debit and one credit: 1000.00 gives 2000.00 and 20.00 gives 40.00. Its event is 2100 while
    // the rows carry 2101. The 2020 runs above keep 8EP00000 and have no 090.
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("090 0000000001  1 000000000200000 8EP00001 2100"),
                                     QStringLiteral("100 0000000002 52211010000 D 000000000100000 8EP00001 2101"),
                                     QStringLiteral("100 0000000003 62211010000 C 000000000100000 8EP00001 2101"),
                                     QStringLiteral("090 0000000004  1 000000000004000 8EP00002 2100"),
                                     QStringLiteral("100 0000000005 52211010000 D 000000000002000 8EP00002 2101"),
                                     QStringLiteral("100 0000000006 62211010000 C 000000000002000 8EP00002 2101")}));
    EXPECT_EQ(coluna(QStringLiteral("MODALIDADE_EMPENHO"), QStringLiteral("REG090 = '8EP00002' AND TIPOREGISTRO = '100'")),
              QStringLiteral("2"));
}

TEST_F(Empenhos, ANineCharacterAccountIsFilledWithZerosAndChecked)
{
    // Two zeros bring the nine digits to eleven. The resulting 53110000000 is not in the seeded
    // chart, so it is logged, but the row is written all the same.
    db().exec(QStringLiteral("UPDATE ECONTAS_EVENTOS_CONTAS SET CONTA = '531100000' WHERE EVENTOTCMPA = '2001' AND LANCAMENTO = 2"));
    ASSERT_TRUE(executa(QStringLiteral("emp2015")));
    EXPECT_EQ(colunas(QStringLiteral("COD_CONTA")), (QStringList{ContaA, QStringLiteral("53110000000")}));
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Empenho|Plano de Contas||Conta Inexistente|53110000000|53110000000")}));
}

TEST_F(Empenhos, ACommitmentWithoutEventAccountsIsLoggedEachTimeWithOneBoxPerCostCentre)
{
    // Commitments 0001 and 0002 hang on cost centre 11, which has no events; 0003 on centre 10
    // shows that the run goes on after them.
    db().runScript(QStringLiteral(
        "UPDATE EMPENHO SET EMPCENTROCUSTO = 11;"
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPDOTACAO, EMPPESSOA, EMPMODALIDADE, EMPNATUREZA, "
        "EMPCENTROCUSTO) VALUES (2, '0002', '2020-03-05', 20, 100, 1, 'O', '33903900', 11);"
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPDOTACAO, EMPPESSOA, EMPMODALIDADE, EMPNATUREZA, "
        "EMPCENTROCUSTO) VALUES (3, '0003', '2020-03-06', 30, 100, 1, 'O', '33903900', 10);"));
    ASSERT_TRUE(executa(QStringLiteral("emp2015")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE NUM_DOCUMENTO = '0003'")), 2);
    // The same count as for 0003 alone, so the two logged commitments left no rows.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 2);
    EXPECT_EQ(achados(),
              (QStringList{
                  QStringLiteral("Empenho|Centro Custo|Evento|Evento não localizado para Centro de Custos Informado|0001|11"),
                  QStringLiteral("Empenho|Centro Custo|Evento|Evento não localizado para Centro de Custos Informado|0002|11")}));
    // One box for two findings, since both commitments share their cost centre.
    EXPECT_EQ(amb.prompt.texts(), QStringList{QStringLiteral("1")});
}

TEST_F(Empenhos, ACreditorsInvalidCpfIsLoggedAndItsRowsWrittenAllTheSame)
{
    // Only the last check digit changes, from 5 to 4, which is enough to make the CPF invalid.
    db().exec(QStringLiteral("UPDATE PESSOA SET PESCPF = '52998224724'"));
    ASSERT_TRUE(executa(QStringLiteral("emp2015")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE DOC_CREDOR = '00052998224724'")), 2);
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Credor|Credor|CEP |CPF Inválido|52998224724|1-Fornecedor Um")}));
    // The liquidations' creditor is not checked.
    subElemento(QStringLiteral("3390390100"), 10.00);
    // Clears the finding of the commitment run, which would otherwise fail the check below; the
    // sub-element just staged remains.
    limpa();
    ASSERT_TRUE(executa(QStringLiteral("liq2015")));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Empenhos, ACostCentreWithoutItsCommitmentHistoryIsLogged)
{
    db().exec(QStringLiteral("UPDATE NBCASP_HIST_PADRAO SET HP_EMPENHO = NULL"));
    // Element 92 brings no history of its own, so the cost centre's empty one is what the rows
    // would have to use.
    db().exec(QStringLiteral("UPDATE EMPENHO SET EMPNATUREZA = '33909200'"));
    ASSERT_TRUE(executa(QStringLiteral("emp2015")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 2);
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Centro de Custos|Histórico Padrão||Histórico Padrã não informa para "
                                                     "este Centro de custos||10")}));
}

// --- The fixed expense budget ----------------------------------------------------------------

const QString ColunasOrcamento = QStringLiteral(
    "SEQUENCIAL, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, DATA_LANCAMENTO, VALOR, REG090, "
    "BRANCO2, NUM_DOCUMENTO, TIPO_DOC_PROCESSADO, DOC_CREDOR, NOME_CREDOR, MODALIDADE_EMPENHO, CPF_ORDENADOR, "
    "CPF_CONTADOR, CLASS_REC_DESP, COD_FONTE_RECURSO, ESFERA_ORCAMENTARIA, REG000");

TEST_F(Despesa, EachAppropriationBooksItsWholeAmountOnTheFirstDayOfTheExercise)
{
    exercicio(2019);
    ASSERT_TRUE(executa(QStringLiteral("odesp2015")));
    // The date is the first of January although the run's month is March, and REG000 holds the
    // quadrimester's 401 where the liquidations write 103. The credit goes to 62211000000, not to
    // ContaB. No officer is found for 2019, so CPF_ORDENADOR is empty.
    EXPECT_EQ(colunas(ColunasOrcamento),
              (QStringList{QStringLiteral("0000000001|2000|52211010000|D|20000|01012019|000000000090000|1ODE0000|"
                                          "Orçamento da Despesa||00|00000000000000||0||88888888888|3390390000|"
                                          "1001000000|20|401"),
                           QStringLiteral("0000000002|2000|62211000000|C|20000|01012019|000000000090000|1ODE0000|"
                                          "Orçamento da Despesa||00|00000000000000||0||88888888888|3390390000|"
                                          "1001000000|20|401")}));
    EXPECT_EQ(coluna(QStringLiteral("COMPLEMENTO_HIS_PADRAO")),
              QStringLiteral("Pelo registro da despesa fixada aprovada pela Lei Orçamentária Anual"));
    EXPECT_EQ(amb.ctx.ContadorSequencial, 3);
    // One finding for each role, although two rows have the same date.
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Contador|Orçamento despesa|Data de Gestão|Não existe Contador "
                                                     "para data do lançamento|01012019|1"),
                                      QStringLiteral("Ordenador|Orçamento despesa|Data de Gestão|Não existe ordenador "
                                                     "para data do lançamento|01012019|1")}));
}

TEST_F(Despesa, FromTwentyTwentyOneEachAppropriationOpensItsLotOfItsAmountOnce)
{
    exercicio(2021);
    // Starting from 10 shows that the builder carries on from the counter: the lot takes 11, its
    // rows 12 and 13, and 14 is left as the next free number.
    amb.ctx.ContadorSequencial = 10;
    ASSERT_TRUE(executa(QStringLiteral("odesp2015")));
    // The lot's total is the appropriation once, 900.00, unlike a commitment's lot, which counts
    // debit and credit.
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("090 0000000011  1 000000000090000 1ODE0001 2000"),
                                     QStringLiteral("100 0000000012 52211010000 D 000000000090000 1ODE0001 2000"),
                                     QStringLiteral("100 0000000013 62211000000 C 000000000090000 1ODE0001 2000")}));
    EXPECT_EQ(coluna(QStringLiteral("DATA_LANCAMENTO"), QStringLiteral("TIPOREGISTRO = '090'")), QStringLiteral("01012021"));
    EXPECT_EQ(coluna(QStringLiteral("CPF_ORDENADOR")), QStringLiteral("11111111111"));
    EXPECT_EQ(amb.ctx.ContadorSequencial, 14);
}

TEST_F(Despesa, APlanWithoutTheBudgetAccountLogsEveryRowAndAZeroAppropriationStays)
{
    // Three appropriations for three outcomes: 100 with amount zero is still booked; 101 has no
    // row in DOTACOESPORFONTE and gets the source 0000000000; 102 has an element absent from
    // NATUREZADESPESA and yields no rows.
    db().runScript(QStringLiteral(
        "DELETE FROM NBCASP_PCASP WHERE CODIGO = '522110100';"
        "UPDATE DOTACOES SET DOTVALOR = 0;"
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODPROGRAMA, DOTNUMIDENT, "
        "DOTNUMEROPROJETO, DOTELEMENTO, DOTVALOR) VALUES (101, '02', '01', '04', '0001', 'X1', 'P1', '33903900', 5);"
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODPROGRAMA, DOTNUMIDENT, "
        "DOTNUMEROPROJETO, DOTELEMENTO, DOTVALOR) VALUES (102, '02', '01', '04', '0001', 'X1', 'P1', '99999999', 5);"));
    ASSERT_TRUE(executa(QStringLiteral("odesp2015")));
    EXPECT_EQ(colunas(QStringLiteral("VALOR, OPERACAO_CONTABIL, COD_FONTE_RECURSO")),
              (QStringList{QStringLiteral("000000000000000|D|1001000000"), QStringLiteral("000000000000000|C|1001000000"),
                           QStringLiteral("000000000000500|D|0000000000"), QStringLiteral("000000000000500|C|0000000000")}));
    // The removed account is the debit side, so there is one finding for each of the two
    // appropriations booked, with no merging of equal findings.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS WHERE ERRO = 'Conta Inexistente no PCASP' "
                                       "AND TABELA = 'Orçamento' AND RELACAO = 'PCASP' AND OCORRENCIA1 = '52211010000'")),
              2);
}

}
