// Payment notes (604), both windows.
#include "sim/blocks/despesa/NotasPagamentoSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/EscritoresSim.h"
#include "DocumentosDespesaTeste.h"
#include "TestSupport.h"

#include <QDate>
#include <gtest/gtest.h>

using testing_support::ScriptedPrompt;

namespace {

// An ISO text such as "2023-05-15" becomes a QDate to bind; text that does not parse gives an
// invalid date, not an exception.
QDate dia(const char *iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// An empty QVariant, bound where a column has to stay NULL: a term with no end, or a retention
// tied to a liquidation instead of a payment.
QVariant nulo()
{
    return QVariant();
}

// Fixture that fills the source tables (commitments, payments, bank movements, retentions, remains
// to pay), runs the writer through gera() and leaves the tests to read back the DCD file, the
// SIM_NP604 rows, the findings and the file register. janela() chooses the window and the month
// and has to come before gera(). The helpers bind their arguments as given, so the codes linking
// the rows must agree from call to call.
class NotasPagamento : public DocumentoDespesaTeste {
protected:
    // The three units differ in UNDSIMINDIVIDUAL: 02/01 has 1, 02/02 has 2 and 04/01 leaves it
    // NULL. The tests of the older window stage payments of 02/01 and 04/01 but none of 02/02, so
    // a NULL counts there as a unit to send.
    NotasPagamento()
    {
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('02', '01', 1)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('02', '02', 2)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('04', '01')");
        // Managing unit 7 holds 02/01; its treasurer until 15/05, then another
        // one still in office; an accountant is no treasurer.
        exec("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (7, '02', '01')");
        pessoa(1, "11111111111", "MARIA TESOUREIRA");
        // The name has 49 characters on purpose: the file is expected to carry the first 40,
        // ending in "ALBUQUERQUE E S".
        pessoa(2, "22222222222", "JOAO DA SILVA PEREIRA DE ALBUQUERQUE E SOUZA NETO");
        pessoa(3, "33333333333", "CONTADOR");
        // Type 2 is the treasurer. The terms meet without a gap between 15 and 16 May, so a
        // payment of 10 May gets person 1 and one of 20 May person 2.
        assinatura(1, 1, 2, "2023-01-01", "2023-05-15");
        assinatura(2, 2, 2, "2023-05-16", nullptr);
        // Type 1, open over the whole year: a lookup that forgot the type would find this person
        // too, even after the treasurers are deleted.
        assinatura(3, 3, 1, "2023-01-01", nullptr);
        // The staged date, 9 February, differs by one day from the 2023-02-10 that maio() gives
        // commitment 0001. The file shows 20230209, which proves that the date comes from the
        // staged commitment; 0002 has no staged row and shows its own date, 20230503.
        exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_DATA_EMPENHO, GOVERNO) VALUES ('0001', 20230209, 1)");
    }

    void pessoa(int cod, const char *cpf, const char *nome)
    {
        t.db().exec(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESCPF, PESNOME) VALUES (:C, :CPF, :N)"),
                    {{QStringLiteral("C"), cod}, {QStringLiteral("CPF"), QString::fromLatin1(cpf)},
                     {QStringLiteral("N"), QString::fromLatin1(nome)}});
    }
    // The managing unit is fixed at 7. A null fim leaves UGAFINAL NULL, which means still in
    // office.
    void assinatura(int cod, int pessoa, int tipo, const char *inicio, const char *fim)
    {
        t.db().exec(QStringLiteral("INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, "
                                   "UGATIPO, UGAINICIO, UGAFINAL) VALUES (:C, 7, :P, :T, :I, :F)"),
                    {{QStringLiteral("C"), cod}, {QStringLiteral("P"), pessoa}, {QStringLiteral("T"), tipo},
                     {QStringLiteral("I"), dia(inicio)}, {QStringLiteral("F"), fim ? QVariant(dia(fim)) : nulo()}});
    }
    // unidade is organ and unit in one text of four digits: "0201" is split into "02" and "01".
    // The value travels as text and is cast by the database, so no binary floating point touches
    // the decimals.
    void empenho(int cod, const char *numero, const char *unidade, const char *data, const char *valor)
    {
        t.db().exec(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR) "
                                   "VALUES (:C, :N, :O, :U, :D, CAST(:V AS NUMERIC(18,4)))"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("N"), QString::fromLatin1(numero)},
                     {QStringLiteral("O"), QString::fromLatin1(unidade).left(2)},
                     {QStringLiteral("U"), QString::fromLatin1(unidade).mid(2)},
                     {QStringLiteral("D"), dia(data)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)}});
    }
    // empenho is the EMPCOD of the commitment, not its number. liquidacao is the code that a
    // retention made through extra() must repeat to be tied to this payment.
    void pagamento(int cod, int empenho, const char *sub, const char *doc, const char *data, const char *valor,
                   QVariant liquidacao = QVariant())
    {
        t.db().exec(QStringLiteral("INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGSUBEMPENHO, PAGDOC, PAGDATA, "
                                   "PAGVALOR, PAGLIQUIDACAO) VALUES (:C, :E, :S, :N, :D, CAST(:V AS NUMERIC(18,4)), :L)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("E"), empenho},
                     {QStringLiteral("S"), QString::fromLatin1(sub)},
                     {QStringLiteral("N"), QString::fromLatin1(doc)},
                     {QStringLiteral("D"), dia(data)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)},
                     {QStringLiteral("L"), liquidacao}});
    }
    // A payment may have several movements; the check compares their sum, so 200 and 50 for
    // payment 1 count as 250.
    void banco(int cod, int pagamento, const char *valor)
    {
        t.db().exec(QStringLiteral("INSERT INTO MOV_BANCO (MBACOD, MBAPAGAMENTO, MBAVALOR) "
                                   "VALUES (:C, :P, CAST(:V AS NUMERIC(18,2)))"),
                    {{QStringLiteral("C"), cod}, {QStringLiteral("P"), pagamento},
                     {QStringLiteral("V"), QString::fromLatin1(valor)}});
    }
    // An extra-budget retention taken at payment or at liquidation.
    void extra(int cod, QVariant pagamento, QVariant liquidacao, const char *valor)
    {
        t.db().exec(QStringLiteral("INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEPAGAMENTO, MOELIQUIDACAO, MOEVALOR) "
                                   "VALUES (:C, :P, :L, CAST(:V AS NUMERIC(18,2)))"),
                    {{QStringLiteral("C"), cod}, {QStringLiteral("P"), pagamento}, {QStringLiteral("L"), liquidacao},
                     {QStringLiteral("V"), QString::fromLatin1(valor)}});
    }
    // unidade is the unit the commitment was made in, atual the one that answers for it now, and
    // the two may differ. The nature is written first, with UPDATE OR INSERT, so that several
    // commitments can share one; the last call decides its evento, and leaving the argument out
    // sets it back to NULL.
    void restos(int cod, const char *numero, const char *data, const char *unidade, const char *atual,
                const char *valor, const char *natureza, QVariant evento = QVariant(), QVariant pcasp = QVariant())
    {
        t.db().exec(QStringLiteral("UPDATE OR INSERT INTO NATUREZADESPESA (NATCOD, NATEVENTOPCASP) VALUES (:N, :E) "
                                   "MATCHING (NATCOD)"),
                    {{QStringLiteral("N"), QString::fromLatin1(natureza)}, {QStringLiteral("E"), evento}});
        t.db().exec(QStringLiteral("INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEDATA, RPEORGAO, RPEUNIDADE, "
                                   "RPEORGAOATUAL, RPEUNIDADEATUAL, RPEVALOR, RPENATUREZA, RPEPCASP) "
                                   "VALUES (:C, :N, :D, :O, :U, :OA, :UA, CAST(:V AS NUMERIC(18,4)), :NAT, :P)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("N"), QString::fromLatin1(numero)},
                     {QStringLiteral("D"), dia(data)},
                     {QStringLiteral("O"), QString::fromLatin1(unidade).left(2)},
                     {QStringLiteral("U"), QString::fromLatin1(unidade).mid(2)},
                     {QStringLiteral("OA"), QString::fromLatin1(atual).left(2)},
                     {QStringLiteral("UA"), QString::fromLatin1(atual).mid(2)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)},
                     {QStringLiteral("NAT"), QString::fromLatin1(natureza)},
                     {QStringLiteral("P"), pcasp}});
    }
    // empenho is the RPECOD given to restos(). diaria is the link to a daily allowance; left NULL,
    // the payment has none.
    void pagamentoRestos(int cod, int empenho, const char *sub, const char *doc, const char *data, const char *valor,
                         QVariant diaria = QVariant())
    {
        t.db().exec(QStringLiteral("INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGSUBEMPENHO, RPGDOC, RPGDATA, "
                                   "RPGVALOR, RPGDIARIA) VALUES (:C, :E, :S, :N, :D, CAST(:V AS NUMERIC(18,4)), :DI)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("E"), empenho},
                     {QStringLiteral("S"), QString::fromLatin1(sub)},
                     {QStringLiteral("N"), QString::fromLatin1(doc)},
                     {QStringLiteral("D"), dia(data)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)},
                     {QStringLiteral("DI"), diaria}});
    }
    // data is the commitment's date as a yyyymmdd integer, as the staged tables keep it. The row
    // is put under governo 2 while the tests that use it run for governo 1, so a match shows that
    // the lookup accepts an allowance staged by another governo.
    void diariaEnviada(int data, const char *empenho, const char *sub, const char *nota, const char *cpf)
    {
        t.db().exec(QStringLiteral("INSERT INTO SIM_DA805 (DA_CPF, DA_DATA_EMPENHO, DA_EMPENHO, DA_SUBEMPENHO, "
                                   "DA_NOTA_PAGAMENTO, GOVERNO) VALUES (:CPF, :D, :E, :S, :N, 2)"),
                    {{QStringLiteral("CPF"), QString::fromLatin1(cpf)}, {QStringLiteral("D"), data},
                     {QStringLiteral("E"), QString::fromLatin1(empenho)}, {QStringLiteral("S"), QString::fromLatin1(sub)},
                     {QStringLiteral("N"), QString::fromLatin1(nota)}});
    }
    // Stands for a note staged in an earlier month, to feed the accumulated totals. NP_ORIGEM
    // stays NULL, which lets a query tell these rows from those the writer stages.
    void staged(const char *competencia, const char *exercicio, const char *valor, QVariant governo)
    {
        t.db().exec(QStringLiteral("INSERT INTO SIM_NP604 (NP_COMPETENCIA, NP_EXERCICIO, NP_DATA_REFERENCIA, "
                                   "NP_VALOR_NOTA, GOVERNO) VALUES (:C, :E, 'x', CAST(:V AS NUMERIC(15,2)), :G)"),
                    {{QStringLiteral("C"), QString::fromLatin1(competencia)},
                     {QStringLiteral("E"), QString::fromLatin1(exercicio)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)},
                     {QStringLiteral("G"), governo}});
    }

    // The month of May 2023: three budget payments of the governo's unit, one
    // of another governo's, four remains-to-pay payments.
    void maio()
    {
        // Commitment 0003 belongs to 02/02: its payment NP04 has no bank movement, yet no row and
        // no finding is expected for it, since this governo leaves the unit out altogether.
        empenho(1, "0001", "0201", "2023-02-10", "1000");
        empenho(2, "0002", "0201", "2023-05-03", "200");
        empenho(3, "0003", "0202", "2023-05-04", "50");
        // 0002: an annulment of April counts in its balance, a reversal of June does not.
        exec("INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR) VALUES (1, 2, '2023-04-30', 80)");
        // A payment of April gets no line in the May file, but it lowers what 0001 has left to
        // pay: 1000 - 100 - 300 = 600.
        pagamento(5, 1, "001", "NP00", "2023-04-02", "100");
        pagamento(1, 1, "001", "NP01", "2023-05-10", "300", 11);
        pagamento(2, 2, "002", "NP02", "2023-05-20", "150");
        pagamento(3, 2, "002", "NP03", "2023-05-21", "10", 12);
        pagamento(4, 3, "001", "NP04", "2023-05-22", "50");
        // Were this June reversal counted, the balance of 0002 would be 200 - 80 - 160 + 100 = 60
        // and the finding would vanish. Without it the balance is -40 and both payments of 0002
        // are reported.
        exec("INSERT INTO PAGAMENTOESTORNO (PAECOD, PAEPAGAMENTO, PAEDATA, PAEVALOR) VALUES (1, 2, '2023-06-01', 100)");
        // 0001: 300 less 30 retained as revenue and 20 as extra-budget = 250 left the bank.
        banco(1, 1, "200");
        banco(2, 1, "50");
        exec("INSERT INTO RECEITA_ORC (REOCOD, REOPAGAMENTO, REOVALOR) VALUES (1, 1, 30)");
        extra(1, 1, nulo(), "20");
        // NP02: 140 against 150; NP03 has no bank movement but a retention at liquidation.
        banco(3, 2, "140");
        // Tied to liquidation 12, the one NP03 was given, with no payment of its own. NP03 is
        // expected without a bank finding, whereas a payment with neither movement nor retention
        // is reported with 0,00.
        extra(2, nulo(), 12, "5");

        // The natures choose the checks: 33901400 and 33901401 ask for a daily allowance, 44905200
        // for an accounting-plan account. The first commitment was made in 03/01 and now belongs
        // to 02/01: the file prints 03/01, while the current unit brings it into this governo's
        // send.
        restos(1, "0100", "2021-03-04", "0301", "0201", "500", "33901400");
        restos(2, "0200", "2022-06-01", "0201", "0201", "500", "44905200");
        restos(3, "0300", "2022-02-02", "0201", "0201", "100", "33901401");
        // Paid in April, so without a line in May, but counted in what is left: 500 - 80 - 120 =
        // 300.
        pagamentoRestos(9, 1, "003", "RP00", "2023-04-12", "80");
        pagamentoRestos(1, 1, "003", "RP01", "2023-05-12", "120");
        pagamentoRestos(2, 2, "001", "RP02", "2023-05-25", "70");
        // RP03 and RP04 carry the same allowance link, but the staged allowance below names note
        // RP03, so RP04 is the one reported as having no data.
        pagamentoRestos(3, 3, "002", "RP03", "2023-05-26", "30", 9);
        pagamentoRestos(4, 3, "002", "RP04", "2023-05-27", "40", 9);
        diariaEnviada(20220202, "0300", "002", "RP03", "1");
    }

    // Runs the writer once on whatever the tables hold. It clears nothing, so a second call meets
    // the rows the first one staged.
    void gera() { NP604Click(ctx, t.db()); }
    QByteArray arquivo() { return arquivoDcd("NP"); }
};

// The whole May scene in one run for governo 1: file lines, register rows, findings and staged
// rows are each compared in full, so a change in one rule shows up where it takes effect.
TEST_F(NotasPagamento, PerGovernoStagesBothPassesWithTheirChecksTreasurersAndTotals)
{
    janela(true, "052023");
    maio();
    // Of these three April rows just the first joins the accumulated total, 460 + 100 = 560. The
    // second is of exercise 2021 and the third of governo 2; either one slipping in would change
    // the sum.
    staged("042023", "202300", "100", 1);
    staged("042023", "202100", "999", 1);
    staged("042023", "202300", "7", 2);
    ScriptedPrompt prompt;
    gera();

    // Budget payments come first, then remains to pay. The amount after the payment's value is
    // what the commitment has left once its payments are taken off, so NP02 and NP03 both show 200
    // - 150 - 10 = 40 and RP03 and RP04 both show 100 - 30 - 40 = 30. Annulments and reversals do
    // not enter it.
    EXPECT_EQ(arquivo(),
              QByteArray("\"604\",\"027\",202300,\"02\",\"01\",20230209,\"0001\",\"001\",\"NP01\",202305,\"NP01\","
                         "20230510,300.00,600.00,\"11111111111\",\"MARIA TESOUREIRA\"\r\n"
                         "\"604\",\"027\",202300,\"02\",\"01\",20230503,\"0002\",\"002\",\"NP02\",202305,\"NP02\","
                         "20230520,150.00,40.00,\"22222222222\",\"JOAO DA SILVA PEREIRA DE ALBUQUERQUE E S\"\r\n"
                         "\"604\",\"027\",202300,\"02\",\"01\",20230503,\"0002\",\"002\",\"NP03\",202305,\"NP03\","
                         "20230521,10.00,40.00,\"22222222222\",\"JOAO DA SILVA PEREIRA DE ALBUQUERQUE E S\"\r\n"
                         "\"604\",\"027\",202100,\"03\",\"01\",20210304,\"0100\",\"003\",\"RP01\",202305,\"RP01\","
                         "20230512,120.00,300.00,\"11111111111\",\"MARIA TESOUREIRA\"\r\n"
                         "\"604\",\"027\",202200,\"02\",\"01\",20220601,\"0200\",\"001\",\"RP02\",202305,\"RP02\","
                         "20230525,70.00,430.00,\"22222222222\",\"JOAO DA SILVA PEREIRA DE ALBUQUERQUE E S\"\r\n"
                         "\"604\",\"027\",202200,\"02\",\"01\",20220202,\"0300\",\"002\",\"RP03\",202305,\"RP03\","
                         "20230526,30.00,30.00,\"22222222222\",\"JOAO DA SILVA PEREIRA DE ALBUQUERQUE E S\"\r\n"
                         "\"604\",\"027\",202200,\"02\",\"01\",20220202,\"0300\",\"002\",\"RP04\",202305,\"RP04\","
                         "20230527,40.00,30.00,\"22222222222\",\"JOAO DA SILVA PEREIRA DE ALBUQUERQUE E S\"\r\n"));
    // One file gives two register rows. The first holds the file name, the line count of both
    // passes (3 + 4 = 7) and the budget sum 300 + 150 + 10 = 460; the second holds the remains to
    // pay, 120 + 70 + 30 + 40 = 260.
    EXPECT_EQ(registros(),
              (std::vector<Registro>{
                  {"604", "NP202305.DCD", "NOTAS DE PAGAMNETO", "D", "120Orc.", "7", "460,00", "460,00", "560,00",
                   "560,00", "1"},
                  {"", "", "", "D", "121R.P.", "", "260,00", "", "", "", "1"}}));
    // The spelling and the space before the parenthesis are part of the expected message and must
    // stay as they are. The amount quoted is what left the bank; the 150,00 of the payment goes in
    // a field of its own.
    const QString lancamento = QStringLiteral("Valor do lançamento finaceiro (140,00 )difere do valor do Pagamento "
                                              "menos retenções");
    // The last number is the place in the pass. A budget check gives the count of payments before
    // it, so the second one, NP02, has 1; remains to pay give their own place, so RP04 has 4. The
    // list runs by that number, which is why findings of both passes alternate.
    EXPECT_EQ(achados(),
              (std::vector<Achado>{
                  {"Erro", "604-Notas de Pagamen", "lançamento finaceiro", "", lancamento, "150,00", "NP02", 1},
                  {"Erro", "604-Pagamento", "Saldo", "Saldo", "Valor pago maior do que valor empenhado", "NP02", "0002", 1},
                  {"Erro", "604-Notas de Pagamen", "Diárias", "", "Pagamento de Restos a Pagar Sem Diária Vinculada",
                   "RP01", "Empenho: 0100", 1},
                  {"Erro", "604-Pagamento", "Saldo", "Saldo", "Valor pago maior do que valor empenhado", "NP03", "0002", 2},
                  {"Erro", "Restos a Pagar", "PCASP", "Conta PCASP", "Falta Informar Conta PCASP Para Este Empenho",
                   "0200", "0200", 2},
                  {"Erro", "604-Notas de Pagamen", "Diárias", "",
                   "Pagamento de Restos a Pagar Sem Dados Referente à Diária", "RP04", "Empenho: 0300", 4}}));
    // O marks a budget payment and R a remains-to-pay one, each followed by the payment's code.
    // The send type is M for R rows and NULL for O rows. The filter on NP_ORIGEM leaves out the
    // April rows put in by staged().
    EXPECT_EQ(valoresSql("SELECT NP_ORIGEM || NP_CODIGO_PAGAMENTO || '|' || COALESCE(TPENVIO, '-') || '|' || "
                         "NP_TIPO_DOCUMENTO || NP_CODIGO_MUNICIPIO || '|' || NP_COMPETENCIA || '|' || GOVERNO "
                         "FROM SIM_NP604 WHERE NP_ORIGEM IS NOT NULL ORDER BY NP_ORIGEM, NP_CODIGO_PAGAMENTO"),
              (QStringList{"O1|-|604027|052023|1", "O2|-|604027|052023|1", "O3|-|604027|052023|1",
                           "R1|M|604027|052023|1", "R2|M|604027|052023|1", "R3|M|604027|052023|1",
                           "R4|M|604027|052023|1"}));
    EXPECT_TRUE(prompt.texts().isEmpty());
    // One run moves the step on by one.
    EXPECT_EQ(ctx.PassoSim, 1);
}

// The amount left to pay takes every payment of the commitment, the balance
// only those up to the month: 0001 (1000) paid 100 in April, 300 in May and
// 100 in June, 550 annulled in May, leaves 1000 - 500 = 500 to pay and a
// balance of 1000 - 550 - 400 = 50 (no finding; 1000 - 550 - 500 would be one).
TEST_F(NotasPagamento, TheAmountLeftToPayTakesEveryPaymentAndTheBalanceThoseUpToTheMonth)
{
    janela(true, "052023");
    maio();
    // Added after maio(), because the commitment it annuls has to exist in the scene. It must
    // alter the balance without altering the amount left to pay.
    exec("INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR) VALUES (2, 1, '2023-05-05', 550)");
    pagamento(6, 1, "001", "NP06", "2023-06-02", "100");
    gera();

    const QByteArray arquivo = this->arquivo();
    // A prefix is compared because the remains to pay are not the subject here. It ends at the
    // 40.00 of NP02, so the longer treasurer name plays no part.
    EXPECT_TRUE(arquivo.startsWith("\"604\",\"027\",202300,\"02\",\"01\",20230209,\"0001\",\"001\",\"NP01\","
                                   "202305,\"NP01\",20230510,300.00,500.00,\"11111111111\",\"MARIA TESOUREIRA\"\r\n"
                                   "\"604\",\"027\",202300,\"02\",\"01\",20230503,\"0002\",\"002\",\"NP02\","
                                   "202305,\"NP02\",20230520,150.00,40.00,"))
        << arquivo.toStdString();
    // Other findings of the scene are skipped; just the balance ones are gathered, by document.
    // NP01 missing from the list is the proof that the June payment stayed out of its balance.
    std::vector<std::string> saldos;
    for (const Achado &a : achados())
        if (a.erro == QStringLiteral("Valor pago maior do que valor empenhado"))
            saldos.push_back(a.ocorrencia1.toStdString());
    EXPECT_EQ(saldos, (std::vector<std::string>{"NP02", "NP03"}));
}

// One number of two commitments, each paid in the month: both notes take the
// first date the governo staged for the number, not another governo's.
TEST_F(NotasPagamento, ANumberOfSeveralCommitmentsTakesTheFirstDateItsGovernoStaged)
{
    janela(true, "052023");
    maio();
    // Governo 2's date is the earliest of the three, so a lookup without the governo would return
    // 20221212. The last date equals that of the second commitment, so a lookup by number and date
    // would give NP06 20230202 instead of 20230101.
    exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_DATA_EMPENHO, GOVERNO) VALUES ('0005', 20221212, 2)");
    exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_DATA_EMPENHO, GOVERNO) VALUES ('0005', 20230101, 1)");
    exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_DATA_EMPENHO, GOVERNO) VALUES ('0005', 20230202, 1)");
    empenho(5, "0005", "0201", "2023-01-01", "100");
    empenho(6, "0005", "0201", "2023-02-02", "100");
    pagamento(6, 5, "001", "NP05", "2023-05-11", "10");
    pagamento(7, 6, "001", "NP06", "2023-05-12", "10");
    // Movements equal to the payments keep the bank check quiet for both notes.
    banco(4, 6, "10");
    banco(5, 7, "10");
    ScriptedPrompt prompt;
    gera();

    EXPECT_EQ(valoresSql("SELECT NP_NOTA || '|' || NP_DATA_EMPENHO FROM SIM_NP604 "
                         "WHERE NP_EMPENHO = '0005' ORDER BY NP_NOTA"),
              (QStringList{"NP05|20230101", "NP06|20230101"}));
}

// In this window the checks and the staging part ways: a payment of a unit that sends its own file
// is still checked, but gets no row, no line and no share in the totals.
TEST_F(NotasPagamento, OlderWindowChecksEveryPaymentButStagesOnlyTheUnitsItSends)
{
    janela(false, "052022");
    empenho(1, "0001", "0201", "2022-02-10", "100");
    empenho(2, "0002", "0202", "2022-03-01", "10");
    empenho(3, "0003", "0401", "2022-03-02", "10");
    // With no staged commitment left, the lines show the commitments' own dates, such as 20220210
    // for 0001.
    exec("DELETE FROM SIM_NE601");
    // The treasurer of managing unit 7 serves every unit, whatever its own.
    exec("UPDATE UNIDADEGESTORAASSINATURA SET UGAINICIO = UGAINICIO - 365, UGAFINAL = UGAFINAL - 365");
    // The 365 days moved the change of treasurer to between 15 and 16 May 2022, so this payment of
    // the 10th gets person 1 and NP03, of the 20th, person 2.
    pagamento(1, 1, "001", "NP01", "2022-05-10", "40");
    banco(1, 1, "40");
    // Paid 30 against a commitment of 10 and without a bank movement, so it breaks two checks at
    // once: 0 left the bank instead of 30, and the balance is 10 - 30 = -20.
    pagamento(2, 2, "001", "NP02", "2022-05-11", "30");   // unit sent on its own: findings only
    pagamento(3, 3, "001", "NP03", "2022-05-20", "5");    // unit without a managing unit
    banco(3, 3, "5");
    // Remains to pay: sub-commitment 001 and the first treasurer by key, of any term.
    restos(1, "0100", "2021-03-04", "0201", "0401", "500", "33903000");
    pagamentoRestos(1, 1, "007", "RP01", "2022-05-25", "20");
    ScriptedPrompt prompt;
    gera();

    // RP01 was paid on 25 May, in the second treasurer's term, and still shows the first. Its
    // sub-commitment 007 comes out as 001, and its unit is the one it was made in, 02/01, not the
    // current 04/01.
    EXPECT_EQ(arquivo(),
              QByteArray("\"604\",\"027\",202200,\"02\",\"01\",20220210,\"0001\",\"001\",\"NP01\",202205,\"NP01\","
                         "20220510,40.00,60.00,\"11111111111\",\"MARIA TESOUREIRA\"\r\n"
                         "\"604\",\"027\",202200,\"04\",\"01\",20220302,\"0003\",\"001\",\"NP03\",202205,\"NP03\","
                         "20220520,5.00,5.00,\"22222222222\",\"JOAO DA SILVA PEREIRA DE ALBUQUERQUE E S\"\r\n"
                         "\"604\",\"027\",202100,\"02\",\"01\",20210304,\"0100\",\"001\",\"RP01\",202205,\"RP01\","
                         "20220525,20.00,480.00,\"11111111111\",\"MARIA TESOUREIRA\"\r\n"));
    EXPECT_EQ(achados(),
              (std::vector<Achado>{
                  {"Erro", "604-Notas de Pagamen", "lançamento finaceiro", "",
                   "Valor do lançamento finaceiro (0,00 )difere do valor do Pagamento menos retenções", "30,00", "NP02",
                   1},
                  {"Erro", "604-Pagamento", "Saldo", "Saldo", "Valor pago maior do que valor empenhado", "NP02", "0002",
                   1}}));
    // SOMAVARNEO and TOTVARNEO: the units the window sends that are in the registry.
    EXPECT_EQ(registros(),
              (std::vector<Registro>{
                  {"604", "NP202205.DCD", "NOTAS DE PAGAMNETO", "D", "120Orc.", "3", "45,00", "45,00", "45,00",
                   "45,00", ""},
                  {"", "", "", "D", "121R.P.", "", "20,00", "", "", "", ""}}));
    // Rows of the older window have no governo. O2, the payment of 02/02, is missing although its
    // findings were reported.
    EXPECT_EQ(valoresSql("SELECT NP_ORIGEM || NP_CODIGO_PAGAMENTO || COALESCE(CAST(GOVERNO AS VARCHAR(4)), '-') FROM SIM_NP604 "
                         "ORDER BY 1"),
              (QStringList{"O1-", "O3-", "R1-"}));
    EXPECT_TRUE(prompt.texts().isEmpty());
}

// Every payment takes its place in its pass, also one of a unit the older
// window does not send: a later payment's finding counts it, and the remains
// to pay count again from 1.
TEST_F(NotasPagamento, OlderWindowPlacesCountThePaymentsItDoesNotStage)
{
    janela(false, "052022");
    exec("DELETE FROM SIM_NE601");
    exec("UPDATE UNIDADEGESTORAASSINATURA SET UGAINICIO = UGAINICIO - 365, UGAFINAL = UGAFINAL - 365");
    empenho(1, "0001", "0202", "2022-02-10", "100");
    empenho(2, "0002", "0201", "2022-03-01", "100");
    pagamento(1, 1, "001", "NP01", "2022-05-10", "40");   // unit sent on its own
    banco(1, 1, "40");
    pagamento(2, 2, "001", "NP02", "2022-05-11", "30");
    // 20 against 30 makes NP02 the payment with a finding. Its place, 1, can come only from NP01
    // having been counted before it.
    banco(2, 2, "20");
    // Its current unit is 02/02, so RP01 is not staged, yet its missing allowance is reported with
    // place 1 and RP02 follows with 2.
    restos(1, "0100", "2021-03-04", "0202", "0202", "500", "33901400");
    restos(2, "0200", "2021-03-05", "0201", "0201", "500", "33901400");
    pagamentoRestos(1, 1, "001", "RP01", "2022-05-25", "20");
    pagamentoRestos(2, 2, "001", "RP02", "2022-05-26", "20");
    ScriptedPrompt prompt;
    gera();

    EXPECT_EQ(achados(),
              (std::vector<Achado>{
                  {"Erro", "604-Notas de Pagamen", "lançamento finaceiro", "",
                   "Valor do lançamento finaceiro (20,00 )difere do valor do Pagamento menos retenções", "30,00", "NP02",
                   1},
                  {"Erro", "604-Notas de Pagamen", "Diárias", "", "Pagamento de Restos a Pagar Sem Diária Vinculada",
                   "RP01", "Empenho: 0100", 1},
                  {"Erro", "604-Notas de Pagamen", "Diárias", "", "Pagamento de Restos a Pagar Sem Diária Vinculada",
                   "RP02", "Empenho: 0200", 2}}));
    EXPECT_EQ(valoresSql("SELECT NP_ORIGEM || NP_CODIGO_PAGAMENTO FROM SIM_NP604 ORDER BY 1"),
              (QStringList{"O2", "R2"}));
    EXPECT_TRUE(prompt.texts().isEmpty());
}

// With no budget payment in the month the budget register row is still written, since it carries
// the file's name and line count; its totals stay empty.
TEST_F(NotasPagamento, RemainsToPayAloneWriteTheFileAndBothRegisterRows)
{
    janela(false, "062022");
    restos(1, "0100", "2021-03-04", "0201", "0201", "500", "33903000");
    // No treasurer's term has begun in June 2022, as those of the fixture start in 2023. The line
    // still names the first one, because in this window remains to pay do not look at the term.
    pagamentoRestos(1, 1, "007", "RP01", "2022-06-25", "20");
    gera();
    EXPECT_EQ(arquivo(), QByteArray("\"604\",\"027\",202100,\"02\",\"01\",20210304,\"0100\",\"001\",\"RP01\",202206,"
                                    "\"RP01\",20220625,20.00,480.00,\"11111111111\",\"MARIA TESOUREIRA\"\r\n"));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"604", "NP202206.DCD", "NOTAS DE PAGAMNETO", "D", "120Orc.", "1",
                                                   "", "", "", "", ""},
                                                  {"", "", "", "D", "121R.P.", "", "20,00", "", "", "", ""}}));
}

TEST_F(NotasPagamento, AMonthWithoutPaymentsOrOnlyOfUnitsSentOnTheirOwnRegistersNothing)
{
    // A term open since 2000 covers both 2022 and 2023, so a missing treasurer cannot interfere in
    // either window.
    exec("UPDATE UNIDADEGESTORAASSINATURA SET UGAINICIO = '2000-01-01'");
    for (bool porGoverno : {true, false}) {
        // The tables are emptied on each turn, since the second window uses the same codes again.
        exec("DELETE FROM PAGAMENTO");
        exec("DELETE FROM EMPENHO");
        exec("DELETE FROM SIM_ARQUIVOS");
        janela(porGoverno, porGoverno ? "052023" : "052022");
        gera();
        EXPECT_FALSE(existe(porGoverno ? QStringLiteral("NP202305.DCD") : QStringLiteral("NP202205.DCD")));
        EXPECT_TRUE(registros().empty());
        // The second half of each turn: the month now has a payment, but of 02/02, which neither
        // window sends, so the register must stay empty.
        empenho(1, "0001", "0202", porGoverno ? "2023-02-10" : "2022-02-10", "100");
        pagamento(1, 1, "001", "NP01", porGoverno ? "2023-05-10" : "2022-05-10", "40");
        gera();
        EXPECT_TRUE(registros().empty()) << porGoverno;
    }
    // Two windows with two runs each: the step moves on even when nothing is registered.
    EXPECT_EQ(ctx.PassoSim, 4);
}

TEST_F(NotasPagamento, WithoutATreasurerTheOlderWindowStopsAndThePerGovernoOneStagesEmptyNames)
{
    // The accountant of type 1 stays in the table, so the test also shows that nobody else is
    // taken in the treasurer's place.
    exec("DELETE FROM UNIDADEGESTORAASSINATURA WHERE UGATIPO = 2");
    {
        janela(false, "052022");
        empenho(1, "0001", "0201", "2022-02-10", "100");
        empenho(2, "0002", "0401", "2022-02-10", "100");
        pagamento(1, 1, "001", "NP01", "2022-05-10", "40");
        banco(1, 1, "40");
        // A payment of another unit that would lack a treasurer too. Just one message, for 0201,
        // is expected, which shows that the run stopped at the first payment.
        pagamento(2, 2, "001", "NP02", "2022-05-11", "40");
        ScriptedPrompt prompt;
        // SilentAbort leaves the writer before anything is kept: no staged row, no file, no
        // register entry, and the step still at 0.
        EXPECT_THROW(gera(), SilentAbort);
        EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Não encontrado TESOUREIRO para Unidade Oçamentária 0201")});
        EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_NP604"), 0);
        EXPECT_FALSE(existe(QStringLiteral("NP202205.DCD")));
        EXPECT_TRUE(registros().empty());
        EXPECT_EQ(ctx.PassoSim, 0);
    }
    // The second scene uses code 1 again for commitment, payment and movement, so the rows of the
    // first must go.
    exec("DELETE FROM PAGAMENTO");
    exec("DELETE FROM EMPENHO");
    exec("DELETE FROM MOV_BANCO");
    {
        janela(true, "052023");
        empenho(1, "0001", "0201", "2023-02-10", "100");
        pagamento(1, 1, "001", "NP01", "2023-05-10", "40");
        banco(1, 1, "40");
        // A remains-to-pay payment names its current unit.
        restos(1, "0100", "2021-03-04", "0401", "0201", "500", "33903000");
        pagamentoRestos(1, 1, "007", "RP01", "2023-05-25", "20");
        ScriptedPrompt prompt;
        gera();
        // Here the run goes on after each message, so there is one for the budget payment and one
        // for the remains to pay.
        EXPECT_EQ(prompt.texts(), (QStringList{QStringLiteral("Não encontrado TESOUREIRO para Unidade Oçamentária 0201"),
                                               QStringLiteral("Não encontrado TESOUREIRO para Unidade Oçamentária 0201")}));
        // Both lines are written with an empty CPF and name. Unlike the older window, this one
        // keeps sub-commitment 007 of the remains to pay, and the unit printed is still the
        // original, 04/01.
        EXPECT_EQ(arquivo(),
                  QByteArray("\"604\",\"027\",202300,\"02\",\"01\",20230209,\"0001\",\"001\",\"NP01\",202305,\"NP01\","
                             "20230510,40.00,60.00,\"\",\"\"\r\n"
                             "\"604\",\"027\",202100,\"04\",\"01\",20210304,\"0100\",\"007\",\"RP01\",202305,\"RP01\","
                             "20230525,20.00,480.00,\"\",\"\"\r\n"));
    }
}

TEST_F(NotasPagamento, TheAccountingPlanCheckOfRemainsToPayStartsIn2019)
{
    struct Caso {
        const char *competencia;
        const char *data;
        const char *natureza;
        QVariant evento;
        QVariant pcasp;
        bool achado;
    };
    // From 2019 on, nature 44905200 needs an account, and so does 33903000 once it has an event.
    // The third case shows that an account on the commitment satisfies the check, the first that
    // 2018 is not checked.
    const Caso casos[] = {
        {"052018", "2018-05-02", "44905200", {}, {}, false},
        {"052019", "2019-05-02", "44905200", {}, {}, true},
        {"052019", "2019-05-02", "44905200", {}, QStringLiteral("1.2.3"), false},
        {"052019", "2019-05-02", "33903000", {}, {}, false},
        {"052019", "2019-05-02", "33903000", QStringLiteral("EV1"), {}, true},
    };
    for (const Caso &c : casos) {
        // Every case uses the same keys, so rows left from the one before would collide or be
        // counted twice.
        exec("DELETE FROM RPPAGAMENTO");
        exec("DELETE FROM RPEMPENHO");
        exec("DELETE FROM NATUREZADESPESA");
        exec("DELETE FROM SIM_NP604");
        exec("DELETE FROM SIM_ERROS");
        janela(false, c.competencia);
        exec("UPDATE UNIDADEGESTORAASSINATURA SET UGAINICIO = '2000-01-01'");
        restos(1, "0100", "2017-03-04", "0201", "0201", "500", c.natureza, c.evento, c.pcasp);
        pagamentoRestos(1, 1, "001", "RP01", c.data, "20");
        gera();
        // One row in every case: the finding is a notice and does not keep the payment from being
        // staged.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_NP604"), 1) << c.competencia << c.natureza;
        EXPECT_EQ(achados().size(), c.achado ? 1u : 0u) << c.competencia << c.natureza;
    }
}

// Refusals by the database's words, for a budget and a remains-to-pay row:
// a foreign key (a test constraint), a key (the rerun), and anything else.
TEST_F(NotasPagamento, RefusedRowsAreReportedByTheKindOfRefusal)
{
    // Data chosen to pass the checks (bank movement equal to the payment, a nature that asks for
    // nothing), so that the findings which follow come from refused inserts alone.
    janela(true, "052023");
    empenho(1, "0001", "0201", "2023-02-10", "100");
    pagamento(1, 1, "001", "NP01", "2023-05-10", "40");
    banco(1, 1, "40");
    restos(1, "0100", "2021-03-04", "0201", "0201", "500", "33903000");
    pagamentoRestos(1, 1, "007", "RP01", "2023-05-12", "20");
    gera();
    // The staged rows are kept and only the findings go, so the second run hits the key of both
    // rows.
    exec("DELETE FROM SIM_ERROS");
    gera();
    EXPECT_EQ(achados(),
              (std::vector<Achado>{
                  {"Erro", "604-Notas de Pagamen", "Notas de Pagamento", "", "Registro já Existe no Banco", "NP01",
                   "NP01", 1},
                  {"Erro", "604-Pag Restos a Pag", "RP-Enpenho", "", "Registro já existe no banco", "RP01", "RP01", 1}}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_NP604"), 2);
    // The file still has both lines after the refusals, since the rows of the first run remain
    // staged.
    EXPECT_EQ(arquivo().count('\n'), 2);

    // The rows must go before the foreign key is added: the referenced table is empty, so existing
    // rows would already break it.
    exec("DELETE FROM SIM_NP604");
    exec("DELETE FROM SIM_ERROS");
    exec("CREATE TABLE TESTE_EMPENHOS (N VARCHAR(10) NOT NULL PRIMARY KEY)");
    exec("ALTER TABLE SIM_NP604 ADD CONSTRAINT FK_TESTE_NP FOREIGN KEY (NP_EMPENHO) REFERENCES TESTE_EMPENHOS (N)");
    gera();
    // The two passes identify the row differently: the budget finding gives the note and the
    // commitment's number, the remains-to-pay one gives the commitment's date twice.
    EXPECT_EQ(achados(),
              (std::vector<Achado>{
                  {"Erro", "604-Notas de Pagamen", "Empenhos", "", "Registro não localizado na Tabela de Empenhos",
                   "NP01", "0001", 1},
                  {"Erro", "604-Pag Restos a Pag", "RP-Enpenho", "", "Registro não localizado na Tabela Empenhado a Pagar",
                   "20210304", "20210304", 1}}));
    // Dropped so that the next refusal can come from the check constraint alone.
    exec("ALTER TABLE SIM_NP604 DROP CONSTRAINT FK_TESTE_NP");

    exec("DELETE FROM SIM_ERROS");
    // The notes are of 40 and 20, so a minimum above 100 refuses both, with an error that is
    // neither of the two kinds before.
    exec("ALTER TABLE SIM_NP604 ADD CONSTRAINT CK_TESTE_NP CHECK (NP_VALOR_NOTA > 100)");
    gera();
    const auto a = achados();
    // An assertion that ends the test, because the lines below index both entries.
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].tabela, QStringLiteral("604-Notas de Pagamen"));
    EXPECT_EQ(a[0].relacao, QStringLiteral("Notas de Pagamento"));
    // For any other refusal the finding holds the database's own text, so just the constraint's
    // name is looked for and not the whole wording.
    EXPECT_TRUE(a[0].erro.contains(QStringLiteral("CK_TESTE_NP"))) << a[0].erro.toStdString();
    EXPECT_EQ(a[0].ocorrencia1, QStringLiteral("NP01"));
    EXPECT_EQ(a[0].ocorrencia2, QStringLiteral("NP01"));
    EXPECT_EQ(a[1].tabela, QStringLiteral("604-Pag Restos a Pag"));
    EXPECT_EQ(a[1].relacao, QStringLiteral("Pag Restos a Pagar"));
    EXPECT_TRUE(a[1].erro.contains(QStringLiteral("CK_TESTE_NP"))) << a[1].erro.toStdString();
    EXPECT_EQ(a[1].ocorrencia1, QString());
    EXPECT_EQ(a[1].ocorrencia2, QStringLiteral("RP01"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_NP604"), 0);
}

// procura() is asked by button name, the way a writer is reached without naming its function; a
// writer that dropped out of the registry would come back as null. The loop streams the name so
// that a failure tells which one.
TEST(EscritoresNotasPagamento, AreRegisteredByTheirButtons)
{
    for (const char *botao : {"NP604", "CP605", "PF613", "B609"})
        EXPECT_NE(EscritoresSim().procura(QString::fromLatin1(botao)), nullptr) << botao;
}

} // namespace
