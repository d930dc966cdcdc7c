// The entry-row frame and the commitment- and liquidation-annulment builders
// on a small month of March 2021: one budget unit of managing unit 1, one
// commitment with its cost centre, standard history and event accounts.
#include "LancamentosEcontasTeste.h"

namespace {

// Event accounts have eleven digits while SetUp stores nine-digit codes in NBCASP_PCASP, so
// 52211010000 is matched by its leading part, 522110100. An account with no such match gives a
// "Conta Inexistente" finding, so a test that adds accounts must expect that finding or extend the
// plan.
const QString ContaA = QStringLiteral("52211010000");
const QString ContaB = QStringLiteral("62211010000");

// Each TEST_F gets a fresh instance and runs SetUp first, so a test can alter rows, context and
// constraints without affecting the next one. The usual pattern is to add annulments, adjust
// amb.ctx, run a builder through executa, then compare linhas() and achados().
struct Lancamentos : LancamentosEcontasTeste {
    // Both helpers below draw on this one counter, so a document's database code need not match
    // its place within a click. Lot keys do not come from it: an annulment stored with code 2 can
    // still be expected under 9ANE0001.
    int proximaAnulacao = 1;

    void SetUp() override
    {
        amb.unidade(1, QStringLiteral("Prefeitura"));
        amb.unidade(2, QStringLiteral("Fundo"));
        // The rows form a chain that the builders have to follow: commitment 1 leads to
        // appropriation 100 and so to budget unit 02/01, and to cost centre 10, whose CENCODHP
        // leads to the standard history holding the events. Breaking one link changes the expected
        // rows of nearly every test here. Appropriation 100 has two sources on purpose: entries
        // are expected to carry 2002, the one with the lower DPFCOD, without being doubled by the
        // second.
        db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOADM, UNDCODORGAOTCMPA) "
            "VALUES ('02', '01', 'Gabinete', 1, '3');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'Gestão');"
            "INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNOME) VALUES ('X1', 'Manutenção');"
            "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTNUMIDENT) "
            "VALUES (100, '02', '01', '04', '122', '0001', '2', '001', 'X1');"
            "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (2, 100, '2002');"
            "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (3, 100, '1001');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (1, 'Fornecedor Um', 2, '98765432100');"
            "INSERT INTO NATUREZADESPESA (NATCOD, NATNOME, NATCOD_TCMPA) VALUES ('33903900', 'Serviços', '3390390000');"
            "INSERT INTO NBCASP_HIST_PADRAO (CODIGO, EVENTO_CANC_EMPENHO, HP_CANC_EMEPENHO, EVENTO_LIQUIDACAO, "
            "HP_LIQUIDACAO) VALUES (1, '5001', '50011', '3001', '30011');"
            "INSERT INTO CENTROCUSTO (CENCOD, CENNOME, CENCODHP) VALUES (10, 'Geral', 1);"
            "INSERT INTO NBCASP_PCASP (CODIGO) VALUES ('522110100');"
            "INSERT INTO NBCASP_PCASP (CODIGO) VALUES ('622110100');"
            "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPDOTACAO, EMPPESSOA, EMPMODALIDADE, "
            "EMPNATUREZA, EMPCENTROCUSTO) VALUES (1, '0001', '2021-03-01', 1000, 100, 1, 'O', '33903900', 10);"
            "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQHISTORICO) "
            "VALUES (7, 1, '2021-03-02', 600, 'Liquidação da nota 12');"));
        // The last argument is the side: 1 becomes D and 2 becomes C when a builder books the
        // event in its own direction, and the liquidation annulment swaps them. The order of the
        // calls matters too, because the accounts give rows in that order.
        contaEvento(QStringLiteral("5001"), ContaA, 1);
        contaEvento(QStringLiteral("5001"), ContaB, 2);
        contaEvento(QStringLiteral("3001"), ContaA, 1);
        contaEvento(QStringLiteral("3001"), ContaB, 2);
        // Code 1 is the signatory read into CPF_ORDENADOR and 2 the one read into CPF_CONTADOR.
        // Both terms cover exactly the March period set below, so a date outside March has no
        // signatory.
        assinatura(QStringLiteral("1"), QStringLiteral("11111111111"), QStringLiteral("01032021"), QStringLiteral("31032021"));
        assinatura(QStringLiteral("2"), QStringLiteral("22222222222"), QStringLiteral("01032021"), QStringLiteral("31032021"));

        ContextoEcontas &c = amb.ctx;
        c.controles.exercicio = 2021;
        // Just the leading code, 103, is expected in REG000; the month name after it must not
        // reach the row.
        c.controles.periodoMensal = QStringLiteral("103 - Março");
        c.controles.indiceMensal = 2;
        c.CodigoUG = 1;
        // Both bounds belong to the period. They select the documents, independently of
        // controles.exercicio, which decides the layout of the rows.
        c.DataInicial = QDate(2021, 3, 1);
        c.DataFinal = QDate(2021, 3, 31);
        // These differ from the signatories' numbers above, so an assertion can tell a default
        // that was kept from a signatory that was found.
        c.CpfOrdenadorPadrao = QStringLiteral("99999999999");
        c.CpfContadorPadrao = QStringLiteral("88888888888");
    }

    // The history text holds a colon and an exclamation mark so that the cleaning of
    // COMPLEMENTO_HIS_PADRAO can be checked. The note number follows the code, N1 for the first
    // annulment, which lets NUM_DOCUMENTO be traced back to its row.
    void anulacaoEmpenho(const QDate &data, double valor, int empenho = 1)
    {
        const int codigo = proximaAnulacao++;
        db().exec(QStringLiteral("INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR, EMANOTA, "
                                 "EMAHISTORICO) VALUES (:C, :E, :D, :V, :N, 'Anulação parcial: saldo!')"),
                  {{QStringLiteral("C"), codigo},
                   {QStringLiteral("E"), empenho},
                   {QStringLiteral("D"), data},
                   {QStringLiteral("V"), valor},
                   {QStringLiteral("N"), QStringLiteral("N%1").arg(codigo)}});
    }

    // Every row hangs on liquidation 7, the one SetUp creates, and carries neither note nor
    // history. The builder therefore has to take the document number and the text from the
    // liquidation itself.
    void anulacaoLiquidacao(const QDate &data, double valor)
    {
        const int codigo = proximaAnulacao++;
        db().exec(QStringLiteral("INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) "
                                 "VALUES (:C, 7, :D, :V)"),
                  {{QStringLiteral("C"), codigo}, {QStringLiteral("D"), data}, {QStringLiteral("V"), valor}});
    }
};

// --- The shared value rules -------------------------------------------------------

TEST(RegrasLancamentosEcontas, AmountsDatesSpheresSourcesCreditorsAndKeys)
{
    // Amounts become cents, padded with zeros to 15 characters: 7.05 gives 705 behind twelve
    // zeros. The padding goes in front of the finished text, so a negative amount keeps its sign
    // beside the digits, and -3.2 ends in -320.
    EXPECT_EQ(ValorTextoEcontas(Currency::fromString(QStringLiteral("7.05"))), QStringLiteral("000000000000705"));
    EXPECT_EQ(ValorTextoEcontas(Currency::fromString(QStringLiteral("98765.4"))), QStringLiteral("000000009876540"));
    EXPECT_EQ(ValorTextoEcontas(Currency::fromString(QStringLiteral("-3.2"))), QStringLiteral("00000000000-320"));
    EXPECT_EQ(ValorTextoEcontas(Currency()), QStringLiteral("000000000000000"));
    EXPECT_EQ(DataTextoEcontas(QDate(2021, 11, 9)), QStringLiteral("09112021"));

    struct Funcao {
        const char *codigo, *esfera, *tipo;
    };
    // The administration type passed in is 1 and comes back unchanged except for function 43,
    // which forces 9. Functions 08, 09 and 10 share sphere 20, while an empty function falls back
    // to 10 just as 04 does.
    for (const Funcao &f : {Funcao{"09", "20", "1"}, Funcao{"08", "20", "1"}, Funcao{"10", "20", "1"},
                            Funcao{"04", "10", "1"}, Funcao{"43", "30", "9"}, Funcao{"", "10", "1"}}) {
        EXPECT_EQ(EsferaOrcamentariaEcontas(QString::fromLatin1(f.codigo)), QString::fromLatin1(f.esfera)) << f.codigo;
        EXPECT_EQ(TipoAdministracaoEcontas(QString::fromLatin1(f.codigo), QStringLiteral("1")), QString::fromLatin1(f.tipo))
            << f.codigo;
    }
    // Sources are filled with zeros on the right up to ten characters, unlike amounts and creditor
    // documents, which are filled on the left. An empty source still gives a full-width field.
    EXPECT_EQ(FonteRecursoEcontas(QStringLiteral("2002")), QStringLiteral("2002000000"));
    EXPECT_EQ(FonteRecursoEcontas(QString()), QStringLiteral("0000000000"));
    // The person type picks the document: 2 uses the first number, 1 the second. An 11-digit
    // number is brought to 14 with three leading zeros, and punctuation is dropped before the
    // width is applied.
    EXPECT_EQ(DocumentoCredorEcontas(2, QStringLiteral("98765432100"), QString()), QStringLiteral("00098765432100"));
    EXPECT_EQ(DocumentoCredorEcontas(1, QString(), QStringLiteral("05105127000109")), QStringLiteral("05105127000109"));
    EXPECT_EQ(DocumentoCredorEcontas(1, QString(), QStringLiteral("05.105.127/0001-09")), QStringLiteral("05105127000109"));
    EXPECT_EQ(ModalidadeEmpenhoEcontas(QStringLiteral("O")), QStringLiteral("1"));
    EXPECT_EQ(ModalidadeEmpenhoEcontas(QStringLiteral("E")), QStringLiteral("2"));
    EXPECT_EQ(ModalidadeEmpenhoEcontas(QStringLiteral("G")), QStringLiteral("3"));
    // The empty result is what marks a modality as invalid; the builder test with modality X
    // further down shows the consequence.
    EXPECT_EQ(ModalidadeEmpenhoEcontas(QStringLiteral("X")), QString());
    // The digit count is a minimum width, not a limit: 12 in five digits gives 00012, while 100000
    // keeps its six digits instead of being cut to a key that another lot already has.
    EXPECT_EQ(ChaveLoteEcontas(QStringLiteral("ALQ"), 5, 12), QStringLiteral("ALQ00012"));
    EXPECT_EQ(ChaveLoteEcontas(QStringLiteral("9ANE"), 4, 12), QStringLiteral("9ANE0012"));
    EXPECT_EQ(ChaveLoteEcontas(QStringLiteral("ALQ"), 5, 100000), QStringLiteral("ALQ100000"));
}

// --- Commitment annulments --------------------------------------------------------------

TEST_F(Lancamentos, ACommitmentAnnulmentBooksTheCancelEventInItsOwnDirectionUnderItsLot)
{
    anulacaoEmpenho(QDate(2021, 3, 31), 250.00);   // DataFinal: in
    anulacaoEmpenho(QDate(2021, 4, 1), 80.00);     // the day after: out
    // Starting from 40 separates the opening step from the later ones: the builder moves to 41
    // before its first row, then writes and advances, giving 41 and 42 to the entries and 43 to
    // the lot row.
    amb.ctx.ContadorSequencial = 40;
    ASSERT_TRUE(executa(QStringLiteral("NBCEMP")));

    // The lot row is listed first although it has the highest number, so list order is not writing
    // order. Its amount is the sum of both sides, 2 x 250.00 = 500.00, not the value of the
    // document.
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("090 0000000043  1 000000000050000 9ANE0001 5001"),
                                     QStringLiteral("100 0000000041 52211010000 D 000000000025000 9ANE0001 5001"),
                                     QStringLiteral("100 0000000042 62211010000 C 000000000025000 9ANE0001 5001")}));
    // The counter is left on the next free number, one past the lot row's 43.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 44);
    EXPECT_EQ(coluna(QStringLiteral("BRANCO2")), QStringLiteral("Cancelamento Despesa Empenhada"));
    EXPECT_EQ(coluna(QStringLiteral("COD_HISTORICO_PADRAO")), QStringLiteral("50011"));
    EXPECT_EQ(coluna(QStringLiteral("DATA_LANCAMENTO")), QStringLiteral("31032021"));
    // The code comes from UNDCODORGAOTCMPA, 3, padded to ten characters, and not from the managing
    // unit's number, 1.
    EXPECT_EQ(coluna(QStringLiteral("ORGAO_UNIDADE_GESTORA")), QStringLiteral("0000000003"));
    // Punctuation is stripped from the stored history, while accents and spaces stay.
    EXPECT_EQ(coluna(QStringLiteral("COMPLEMENTO_HIS_PADRAO")), QStringLiteral("Anulação parcial saldo"));
    EXPECT_EQ(coluna(QStringLiteral("NUM_DOCUMENTO")), QStringLiteral("N1"));
    EXPECT_EQ(coluna(QStringLiteral("COD_FONTE_RECURSO")), QStringLiteral("2002000000"));
    EXPECT_EQ(coluna(QStringLiteral("DOC_CREDOR")), QStringLiteral("00098765432100"));
    EXPECT_EQ(coluna(QStringLiteral("NOME_CREDOR")), QStringLiteral("Fornecedor Um"));
    EXPECT_EQ(coluna(QStringLiteral("MODALIDADE_EMPENHO")), QStringLiteral("1"));
    EXPECT_EQ(coluna(QStringLiteral("CLASS_REC_DESP")), QStringLiteral("3390390000"));
    EXPECT_EQ(coluna(QStringLiteral("ESFERA_ORCAMENTARIA")), QStringLiteral("10"));
    EXPECT_EQ(coluna(QStringLiteral("CPF_ORDENADOR")), QStringLiteral("11111111111"));
    EXPECT_EQ(coluna(QStringLiteral("CPF_CONTADOR")), QStringLiteral("22222222222"));
    EXPECT_EQ(coluna(QStringLiteral("REG000")), QStringLiteral("103"));
    // Multiplying by 100 and casting compares whole cents, so the test does not depend on how the
    // database prints a decimal. With no filter the value read here is that of an entry row; the
    // lot row's doubled amount needs the explicit 090 condition.
    EXPECT_EQ(coluna(QStringLiteral("CAST(VELOTESTE * 100 AS INTEGER)")), QStringLiteral("25000"));
    EXPECT_EQ(coluna(QStringLiteral("UG")), QStringLiteral("1"));
    EXPECT_EQ(coluna(QStringLiteral("CAST(VELOTESTE * 100 AS INTEGER)"), QStringLiteral("TIPOREGISTRO = '090'")),
              QStringLiteral("50000"));
    EXPECT_EQ(coluna(QStringLiteral("DATA_LANCAMENTO"), QStringLiteral("TIPOREGISTRO = '090'")), QStringLiteral("31032021"));
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral(" Reg100 Anulação de Empenhos"));
    EXPECT_EQ(amb.ctx.controles.situacao, QStringLiteral("0001"));
    EXPECT_EQ(amb.ctx.controles.progressoEtapa, 100);
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Lancamentos, EachAnnulmentOfACommitmentIsItsOwnLotWithTheEventsRowsOnce)
{
    // Three annulments of one commitment must not multiply the event's rows by joining with each
    // other. The two in March give two lots of three rows, numbered 1 to 3 and 4 to 6, and the
    // February one adds neither a lot nor an amount.
    anulacaoEmpenho(QDate(2021, 3, 5), 10.00);
    anulacaoEmpenho(QDate(2021, 3, 6), 20.00);
    anulacaoEmpenho(QDate(2021, 2, 6), 30.00);   // an earlier period's annulment of the same commitment
    ASSERT_TRUE(executa(QStringLiteral("NBCEMP")));
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("090 0000000003  1 000000000002000 9ANE0001 5001"),
                                     QStringLiteral("100 0000000001 52211010000 D 000000000001000 9ANE0001 5001"),
                                     QStringLiteral("100 0000000002 62211010000 C 000000000001000 9ANE0001 5001"),
                                     QStringLiteral("090 0000000006  1 000000000004000 9ANE0002 5001"),
                                     QStringLiteral("100 0000000004 52211010000 D 000000000002000 9ANE0002 5001"),
                                     QStringLiteral("100 0000000005 62211010000 C 000000000002000 9ANE0002 5001")}));
}

TEST_F(Lancamentos, OnlyTheFirstFourAccountsOfTheCancelEventGiveRows)
{
    // With the two accounts from SetUp the event now has six. The first four are ContaA, ContaB,
    // 71111111111 and 72111111111; the last two give no row and, as the findings show, are not
    // checked against the plan either.
    for (const char *conta : {"71111111111", "72111111111", "81111111111", "91111111111"})
        contaEvento(QStringLiteral("5001"), QString::fromLatin1(conta), 1);
    anulacaoEmpenho(QDate(2021, 3, 5), 10.00);
    ASSERT_TRUE(executa(QStringLiteral("NBCEMP")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE TIPOREGISTRO = '100'")), 4);
    // The plan has none of the other four: each is logged once, the row still written.
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Empenho|Plano de Contas||Conta Inexistente|71111111111|71111111111"),
                                      QStringLiteral("Empenho|Plano de Contas||Conta Inexistente|72111111111|72111111111")}));
}

TEST_F(Lancamentos, AModalityOtherThanOEGRefusesTheRowsAndIsLogged)
{
    // The refusal covers the whole document: no entry row and no lot row is left, and a single
    // finding names commitment 0001. The click itself still succeeds, since one bad document is
    // not a failure of the run.
    db().exec(QStringLiteral("UPDATE EMPENHO SET EMPMODALIDADE = 'X'"));
    anulacaoEmpenho(QDate(2021, 3, 5), 10.00);
    ASSERT_TRUE(executa(QStringLiteral("NBCEMP")));
    EXPECT_TRUE(linhas().isEmpty()) << linhas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(achados(), (QStringList{QStringLiteral(
                  "Cancelamento Despesa|Cancelamento Despesa|Modalidade|Modalidade do empenho inválida|0001|")}));
}

TEST_F(Lancamentos, ASignatoryTermSignsUpToItsLastDayAndADateOutsideKeepsTheDefault)
{
    // The period is stretched to the end of April so that both annulments are selected while the
    // signatories' terms still end on 31 March. The two dates then sit on either side of that last
    // day.
    amb.ctx.DataFinal = QDate(2021, 4, 30);
    anulacaoEmpenho(QDate(2021, 3, 31), 10.00);
    anulacaoEmpenho(QDate(2021, 4, 1), 20.00);
    ASSERT_TRUE(executa(QStringLiteral("NBCEMP")));
    EXPECT_EQ(coluna(QStringLiteral("CPF_ORDENADOR"), QStringLiteral("REG090 = '9ANE0001' AND TIPOREGISTRO = '100'")),
              QStringLiteral("11111111111"));
    EXPECT_EQ(coluna(QStringLiteral("CPF_ORDENADOR"), QStringLiteral("REG090 = '9ANE0002' AND TIPOREGISTRO = '100'")),
              QStringLiteral("99999999999"));
    EXPECT_EQ(coluna(QStringLiteral("CPF_CONTADOR"), QStringLiteral("REG090 = '9ANE0002' AND TIPOREGISTRO = '100'")),
              QStringLiteral("88888888888"));
    // Each missing signatory is logged once for the document, although the document has two entry
    // rows. The defaults are still written, so the finding is the only sign that they were used.
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Contador|Cancelamento Empenho|Data de Gestão|Não existe Contador "
                                                     "para data do lançamento|01042021|1"),
                                      QStringLiteral("Ordenador|Cancelamento Empenho|Data de Gestão|Não existe ordenador "
                                                     "para data do lançamento|01042021|1")}));
}

// --- Eras -------------------------------------------------------------------------------

TEST_F(Lancamentos, ThePeriodCodeAndTheLotRowsFollowTheExercise)
{
    struct Era {
        int exercicio;
        const char *periodo;
        int lotes;
    };
    // Up to 2019 in these cases the four-month period supplies the code, and from 2020 the monthly
    // one; the lot row appears with 2021. REG090 is filled in all three, so the key does not
    // depend on a lot row being written.
    for (const Era &e : {Era{2019, "401", 0}, Era{2020, "103", 0}, Era{2021, "103", 1}}) {
        db().exec(QStringLiteral("DELETE FROM REG100"));
        db().exec(QStringLiteral("DELETE FROM EMPENHOANULACAO"));
        // The annulment's code grows with each pass of the loop, yet the key asserted below stays
        // 9ANE0001: the lot number counts documents within a click.
        anulacaoEmpenho(QDate(2021, 3, 5), 10.00);
        amb.ctx.controles.exercicio = e.exercicio;
        amb.ctx.controles.periodoQuadrimestre = QStringLiteral("401 Primeiro Quadrimestre");
        ASSERT_TRUE(executa(QStringLiteral("NBCEMP")));
        EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE TIPOREGISTRO = '090'")), e.lotes)
            << e.exercicio;
        EXPECT_EQ(coluna(QStringLiteral("REG000")), QString::fromLatin1(e.periodo)) << e.exercicio;
        EXPECT_EQ(coluna(QStringLiteral("REG090")), QStringLiteral("9ANE0001")) << e.exercicio;
    }
}

// --- Liquidation annulments ---------------------------------------------------------------

TEST_F(Lancamentos, ALiquidationAnnulmentBooksTheLiquidationEventWithItsSidesSwapped)
{
    // Without a signatory this builder leaves CPF_ORDENADOR empty, whereas the commitment builder
    // keeps the default from the context. The accountant's row stays, so just one finding is
    // expected.
    db().exec(QStringLiteral("DELETE FROM REG010 WHERE IND_TIPO_CARGO = '1'"));
    anulacaoLiquidacao(QDate(2021, 3, 20), 75.50);
    amb.ctx.ContadorSequencial = 20;
    ASSERT_TRUE(executa(QStringLiteral("NBaLIQ")));
    // This builder advances before it writes: the opening step makes 21, then the entries take 22
    // and 23. The lot row shares 23 with the last entry, and the counter moves on to 24. The sides
    // are the reverse of those stored for the event, so ContaA, a debit there, is booked as C.
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("090 0000000023  1 000000000015100 ALQ00001 3001"),
                                     QStringLiteral("100 0000000022 52211010000 C 000000000007550 ALQ00001 3001"),
                                     QStringLiteral("100 0000000023 62211010000 D 000000000007550 ALQ00001 3001")}));
    EXPECT_EQ(amb.ctx.ContadorSequencial, 24);
    EXPECT_EQ(coluna(QStringLiteral("CPF_ORDENADOR")), QString());
    EXPECT_EQ(coluna(QStringLiteral("NUM_DOCUMENTO")), QStringLiteral("7"));
    EXPECT_EQ(coluna(QStringLiteral("COMPLEMENTO_HIS_PADRAO")), QStringLiteral("Liquidação da nota 12"));
    EXPECT_EQ(coluna(QStringLiteral("BRANCO2")), QStringLiteral("Cancelamento Despesa Liquidada"));
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Ordenador|Estorno Liquidação|Data de Gestão|Não existe ordenador "
                                                     "para data do lançamento|20032021|1")}));
}

TEST_F(Lancamentos, ALiquidationAnnulmentsRowOnATakenNumberIsLoggedAndTheOthersGoOn)
{
    // TIPOREGISTRO has to be part of the constraint because the lot row legitimately shares its
    // number with the last entry. Without it the lot row would be refused as well and the count
    // below would be wrong.
    ASSERT_TRUE(db().execSchema(QStringLiteral(
        "ALTER TABLE REG100 ADD CONSTRAINT UQ_REG100_TESTE UNIQUE (TIPOREGISTRO, ORGAO_UNIDADE_GESTORA, SEQ_CONTABIL, REG000)")));
    // Number 2 is the first this builder writes when the counter starts at zero, so the row for
    // ContaA collides. The row for ContaB and the lot row, both numbered 3, remain and make up the
    // two counted below; the planted row has no REG090 and stays out.
    db().exec(QStringLiteral("INSERT INTO REG100 (TIPOREGISTRO, ORGAO_UNIDADE_GESTORA, SEQ_CONTABIL, REG000) "
                             "VALUES ('100', '0000000003', '0000000002', '103')"));
    anulacaoLiquidacao(QDate(2021, 3, 20), 75.50);
    ASSERT_TRUE(executa(QStringLiteral("NBaLIQ")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG090 = 'ALQ00001'")), 2);
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("C. Liquida|C. Liquida||Sequencial Já Gravado no "
                                                     "Arquivo|52211010000|52211010000")}));
}

// --- Numbering and keys ----------------------------------------------------------------------

TEST_F(Lancamentos, ABuilderWithoutStartStepAfterAnAdvanceFirstOneTakesTheNextFreeNumber)
{
    amb.ctx.controles.exercicio = 2020;   // no lot rows: the advance-first builder ends on its last row's number
    anulacaoLiquidacao(QDate(2021, 3, 20), 75.50);
    anulacaoEmpenho(QDate(2021, 3, 5), 10.00);
    ASSERT_TRUE(executa(QStringLiteral("NBaLIQ")));
    // Here the counter rests on a number already used, 3, whereas a builder that writes and then
    // advances leaves it on a free one.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 3);
    DescricaoConstrutorEcontas semPasso = ConstrutorEcontas(QStringLiteral("NBCEMP"));
    // With no opening step the next builder could reuse 3. It is expected to start at 4, so the
    // state left by the previous builder has to be taken into account. The change is made on a
    // local copy of the description.
    semPasso.passoInicial = false;
    ASSERT_TRUE(executa(semPasso));
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("100 0000000004 52211010000 D 000000000001000 9ANE0001 5001"),
                                     QStringLiteral("100 0000000005 62211010000 C 000000000001000 9ANE0001 5001"),
                                     QStringLiteral("100 0000000002 52211010000 C 000000000007550 ALQ00001 3001"),
                                     QStringLiteral("100 0000000003 62211010000 D 000000000007550 ALQ00001 3001")}));
}

TEST_F(Lancamentos, KeysPastThePrefixsDigitsKeepCounting)
{
    DescricaoConstrutorEcontas curta = ConstrutorEcontas(QStringLiteral("NBCEMP"));
    curta.prefixo = QStringLiteral("ALQ");
    // One digit is enough for nine lots, so the tenth annulment tests the overflow: its key must
    // be ALQ10. Cutting it to one digit would merge it with another lot or change the three rows
    // expected under it, two entries and the lot row.
    curta.digitos = 1;
    for (int i = 0; i < 10; ++i)
        anulacaoEmpenho(QDate(2021, 3, 1 + i), 1.00);
    ASSERT_TRUE(executa(curta));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG090 = 'ALQ10'")), 3);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(DISTINCT REG090) FROM REG100")), 10);
}

// --- Creditor check ---------------------------------------------------------------------------

TEST_F(Lancamentos, ACreditorsRefusedNumberIsLoggedOnceAndTheRowsAreWrittenAllTheSame)
{
    struct Caso {
        int tipo;
        const char *cpf, *cnpj;
        const char *achado;   // "" for none
    };
    // The near misses matter most. "529.982.247" has 11 characters and "11.222.333/000" has 14, so
    // checking the length alone would accept them. 11111111111 even satisfies the check-digit
    // arithmetic: the weighted sums 54 and 65, times 10, both leave 1 modulo 11, so repeated
    // digits need a rule of their own.
    const Caso casos[] = {
        {2, "52998224725", "", ""},
        {2, "52998224724", "", "Credor|Credor|CEP |CPF Inválido|52998224724|1-Fornecedor Um"},
        {2, "529.982.247", "", "Credor|Credor|CEP |CPF Inválido|529.982.247|1-Fornecedor Um"},
        {2, "11111111111", "", "Credor|Credor|CEP |CPF Inválido|11111111111|1-Fornecedor Um"},
        {1, "", "11222333000181", ""},
        {1, "", "11222333000182", "Órgãos|Órgãos|CNPJ do Órgão|CNPJ Inválido|11222333000182|1-Fornecedor Um"},
        {1, "", "11.222.333/000", "Órgãos|Órgãos|CNPJ do Órgão|CNPJ Inválido|11.222.333/000|1-Fornecedor Um"},
        {1, "", "", "Órgãos|Órgãos|CNPJ do Órgão|CNPJ Inválido||1-Fornecedor Um"},
    };
    DescricaoConstrutorEcontas verificado = ConstrutorEcontas(QStringLiteral("NBCEMP"));
    verificado.verificaCredor.ativa = true;
    anulacaoEmpenho(QDate(2021, 3, 5), 10.00);
    anulacaoEmpenho(QDate(2021, 3, 6), 20.00);   // the same creditor again: one finding
    for (const Caso &c : casos) {
        // Findings and rows of the previous case must go first, otherwise the single-finding check
        // and the count of four would include them.
        db().exec(QStringLiteral("DELETE FROM REG100"));
        db().exec(QStringLiteral("DELETE FROM SIM_ERROS"));
        db().exec(QStringLiteral("UPDATE PESSOA SET PESTIPO = :T, PESCPF = :CPF, PESCNPJ = :CNPJ"),
                  {{QStringLiteral("T"), c.tipo},
                   {QStringLiteral("CPF"), QString::fromUtf8(c.cpf)},
                   {QStringLiteral("CNPJ"), QString::fromUtf8(c.cnpj)}});
        ASSERT_TRUE(executa(verificado)) << c.cpf << c.cnpj;
        const QString achado = QString::fromUtf8(c.achado);
        EXPECT_EQ(achados(), achado.isEmpty() ? QStringList() : QStringList{achado}) << c.cpf << c.cnpj;
        // Two annulments with two entries each give four rows whatever the check says: it reports
        // the creditor but does not hold back the document.
        EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE TIPOREGISTRO = '100'")), 4)
            << c.cpf << c.cnpj;
    }

    // Off by default: the builders that do not ask for it log nothing.
    db().exec(QStringLiteral("DELETE FROM REG100"));
    db().exec(QStringLiteral("DELETE FROM SIM_ERROS"));
    // PESSOA still holds the last case, a type 1 creditor with an empty CNPJ, so the silence here
    // shows that the check is off and not that the creditor passes it.
    ASSERT_TRUE(executa(QStringLiteral("NBCEMP")));
    EXPECT_TRUE(achados().isEmpty());
}

// --- Consolidation ------------------------------------------------------------------------------

TEST_F(Lancamentos, ABudgetUnitUnderTwoManagingUnitsGivesEachDocumentOnceInAConsolidatedClick)
{
    // The budget unit now belongs to managing units 1 and 2, so a plain join would find the
    // annulment twice and give six rows. Three are expected, stamped with the UG of the context,
    // 9, and not with either owner.
    db().exec(QStringLiteral("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (2, '02', '01')"));
    anulacaoEmpenho(QDate(2021, 3, 5), 10.00);
    amb.ctx.controles.consolidada = true;
    amb.ctx.CodigoUG = 9;
    ASSERT_TRUE(executa(QStringLiteral("NBCEMP")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 3);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE UG = 9")), 3);

    // A unit's click takes only the documents of its own budget units.
    db().exec(QStringLiteral("DELETE FROM REG100"));
    amb.ctx.controles.consolidada = false;
    // No budget unit is linked to managing unit 3, so the selection is empty. The click still
    // succeeds, and progress ends at 0 instead of the 100 reached when a document is processed.
    amb.ctx.CodigoUG = 3;
    ASSERT_TRUE(executa(QStringLiteral("NBCEMP")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 0);
    EXPECT_EQ(amb.ctx.controles.progressoEtapa, 0);
}

// --- Policies -------------------------------------------------------------------------------------

enum class Recusa { ChaveEstrangeira, ChavePrimaria, Outra };

// One combination of policy and refusal with its visible effects. A silent outcome is described by
// an empty achado with both flags false, so the test also fails when something is reported that
// should not be.
struct CasoPolitica {
    PoliticaInsercaoEcontas politica;
    Recusa recusa;
    const char *achado;   // the finding's ERRO, "" for none
    bool caixa;           // the builder's message box
    bool termina;         // the click ends
};

// Inherits the SetUp data and adds the parameter, so each combination starts from a newly built
// database and its constraint cannot leak into the next.
struct Politicas : Lancamentos, ::testing::WithParamInterface<CasoPolitica> {};

TEST_P(Politicas, ARefusedEntryRowGivesWhatItsPolicyStates)
{
    const CasoPolitica caso = GetParam();
    switch (caso.recusa) {
    // Only ContaA is put into the referenced table, so the ContaB row of each annulment is
    // refused. The constraint does not touch lot rows, which have no account: a null foreign key
    // is not checked.
    case Recusa::ChaveEstrangeira:
        ASSERT_TRUE(db().execSchema(QStringLiteral("CREATE TABLE TESTE_CONTA (CONTA CHAR(11) NOT NULL PRIMARY KEY)")));
        db().exec(QStringLiteral("INSERT INTO TESTE_CONTA (CONTA) VALUES ('52211010000')"));
        ASSERT_TRUE(db().execSchema(QStringLiteral(
            "ALTER TABLE REG100 ADD CONSTRAINT FK_REG100_TESTE FOREIGN KEY (COD_CONTA) REFERENCES TESTE_CONTA (CONTA)")));
        break;
    case Recusa::ChavePrimaria:
        ASSERT_TRUE(db().execSchema(QStringLiteral(
            "ALTER TABLE REG100 ADD CONSTRAINT UQ_REG100_TESTE UNIQUE (TIPOREGISTRO, ORGAO_UNIDADE_GESTORA, SEQ_CONTABIL, REG000)")));
        // Number 2 is taken in advance, which hits the second row of the first annulment alone.
        // The second annulment uses 4 to 6 and goes through, unlike in the other two kinds of
        // refusal.
        db().exec(QStringLiteral("INSERT INTO REG100 (TIPOREGISTRO, ORGAO_UNIDADE_GESTORA, SEQ_CONTABIL, REG000) "
                                 "VALUES ('100', '0000000003', '0000000002', '103')"));
        break;
    case Recusa::Outra:
        ASSERT_TRUE(db().execSchema(QStringLiteral(
            "ALTER TABLE REG100 ADD CONSTRAINT CK_REG100_TESTE CHECK (COD_CONTA IS NULL OR COD_CONTA <> '62211010000')")));
        break;
    }
    DescricaoConstrutorEcontas d = ConstrutorEcontas(QStringLiteral("NBCEMP"));
    // The initializer is positional, so the order must follow the fields of the handling
    // structure. The two SEQ_CONTABIL entries name the column whose value ends the finding, the
    // reason why each expected line repeats the number.
    d.tratamento100 = {caso.politica,
                       QStringLiteral("Anula Empenho"),
                       QStringLiteral("Anula Empenho"),
                       QStringLiteral("Código da conta não localizado na tabela de contas extra"),
                       QStringLiteral("Registro já Existe no Banco"),
                       QStringLiteral("SEQ_CONTABIL"),
                       QStringLiteral("SEQ_CONTABIL"),
                       QStringLiteral("Erro ao gravar a anulação")};
    anulacaoEmpenho(QDate(2021, 3, 5), 10.00);
    anulacaoEmpenho(QDate(2021, 3, 6), 20.00);
    // Counted after the constraints are in place because the key case has already planted a row,
    // which must not pass for one written by the builder.
    const int antes = amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100"));

    EXPECT_EQ(executa(d), !caso.termina);

    // The first row of the first annulment is always stored.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG090 = '9ANE0001' AND TIPOREGISTRO = '100'")),
              1);
    // Without a refusal there would be six rows. A foreign key or check refusal removes numbers 2
    // and 5 and leaves four; the taken number removes just 2 and leaves five. If the click ends at
    // the refusal, row 1 alone is kept, without its lot row.
    const int guardadas = caso.recusa == Recusa::ChavePrimaria ? 5 : 4;   // of 2 x (2 rows + lot)
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")) - antes, caso.termina ? 1 : guardadas);
    QStringList esperados;
    if (*caso.achado) {
        const QString erro = QString::fromUtf8(caso.achado);
        // The second refused row is number 5, not 4: a refused row still uses up its number, so
        // later rows are numbered as if it had been stored.
        for (const char *seq : {"0000000002", "0000000005"})
            esperados << QStringLiteral("Anula Empenho|Anula Empenho||%1|%2|%2").arg(erro, QString::fromLatin1(seq));
        if (caso.recusa == Recusa::ChavePrimaria)
            esperados.removeLast();
    }
    QStringList vistos = achados();
    // For the check constraint the finding holds the database's own message, whose wording the
    // test should not fix. Such a finding is recognised by the constraint name and its message
    // replaced, while the two number fields from section 4 on are still compared.
    for (QString &v : vistos)
        if (v.contains(QLatin1String("CK_REG100_TESTE")))
            v = QStringLiteral("Anula Empenho|Anula Empenho||<mensagem>|") + v.section(QLatin1Char('|'), 4);
    EXPECT_EQ(vistos, esperados);
    EXPECT_EQ(amb.prompt.texts().contains(QStringLiteral("Erro ao gravar a anulação")), caso.caixa);
}

using P = PoliticaInsercaoEcontas;
// The five policies are crossed with the three kinds of refusal, 15 cases in all. A new policy
// needs three more lines here. RegistradaExcetoChaves and Mensagem differ from Registrada and
// Silenciosa only in how they treat the kinds that are not key violations, or the key violations
// themselves.
INSTANTIATE_TEST_SUITE_P(
    CadaPolitica, Politicas,
    ::testing::Values(
        CasoPolitica{P::Silenciosa, Recusa::ChaveEstrangeira, "", false, false},
        CasoPolitica{P::Silenciosa, Recusa::ChavePrimaria, "", false, false},
        CasoPolitica{P::Silenciosa, Recusa::Outra, "", false, false},
        CasoPolitica{P::Registrada, Recusa::ChaveEstrangeira, "Código da conta não localizado na tabela de contas extra",
                     false, false},
        CasoPolitica{P::Registrada, Recusa::ChavePrimaria, "Registro já Existe no Banco", false, false},
        CasoPolitica{P::Registrada, Recusa::Outra, "<mensagem>", false, false},
        CasoPolitica{P::RegistradaExcetoChaves, Recusa::ChaveEstrangeira, "", false, false},
        CasoPolitica{P::RegistradaExcetoChaves, Recusa::ChavePrimaria, "", false, false},
        CasoPolitica{P::RegistradaExcetoChaves, Recusa::Outra, "<mensagem>", false, false},
        CasoPolitica{P::Mensagem, Recusa::ChaveEstrangeira, "", false, false},
        CasoPolitica{P::Mensagem, Recusa::ChavePrimaria, "", false, false},
        CasoPolitica{P::Mensagem, Recusa::Outra, "", true, false},
        CasoPolitica{P::SemGuarda, Recusa::ChaveEstrangeira, "", false, true},
        CasoPolitica{P::SemGuarda, Recusa::ChavePrimaria, "", false, true},
        CasoPolitica{P::SemGuarda, Recusa::Outra, "", false, true}));

TEST_F(Lancamentos, AnUnguardedLotRowFailureEndsTheClickWithItsEarlierRowsKept)
{
    // This constraint lets entries through and refuses lot rows, so the failure comes after both
    // entries of the first annulment are stored. They remain, which shows that the click does not
    // undo its work, and the second annulment is not reached.
    ASSERT_TRUE(db().execSchema(QStringLiteral(
        "ALTER TABLE REG100 ADD CONSTRAINT CK_REG100_LOTE CHECK (TIPOREGISTRO <> '090')")));
    anulacaoEmpenho(QDate(2021, 3, 5), 10.00);
    anulacaoEmpenho(QDate(2021, 3, 6), 20.00);
    EXPECT_FALSE(executa(QStringLiteral("NBCEMP")));
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("100 0000000001 52211010000 D 000000000001000 9ANE0001 5001"),
                                     QStringLiteral("100 0000000002 62211010000 C 000000000001000 9ANE0001 5001")}));
}

// --- Statements -----------------------------------------------------------------------------------

TEST_F(Lancamentos, BesideItsInsertsAClickIssuesAsManyStatementsForAThousandDocumentsAsForTen)
{
    // Returns the statements a click issues beyond one insert for each stored row. Ten documents
    // store 30 rows and a thousand store 3000, so a lookup repeated per document would raise the
    // second figure by 990.
    const auto click = [&](int documentos) {
        db().exec(QStringLiteral("DELETE FROM REG100"));
        db().exec(QStringLiteral("DELETE FROM EMPENHOANULACAO"));
        platform::inTransaction(db(), [&] {
            platform::Query q = db().query(QStringLiteral(
                "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR) VALUES (:C, 1, :D, 1)"));
            // The remainder keeps the dates within 1 to 31 March, so all the documents fall inside
            // the period however many are asked for.
            for (int i = 0; i < documentos; ++i)
                q.bind(QStringLiteral("C"), i + 1).bind(QStringLiteral("D"), QDate(2021, 3, 1 + i % 31)).exec();
        });
        const qint64 antes = db().statementsExecuted();
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void and
        // this lambda returns a number. The second reading is taken before the row count, so that
        // query is not included.
        EXPECT_TRUE(executa(QStringLiteral("NBCEMP")));
        const qint64 depois = db().statementsExecuted();
        return depois - antes - amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100"));
    };
    const qint64 dez = click(10);
    EXPECT_EQ(click(1000), dez);
    // A finding is itself written to the database and would blur the comparison, so the run must
    // have produced none.
    EXPECT_TRUE(achados().isEmpty());
}

}
