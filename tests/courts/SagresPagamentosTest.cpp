/*
 * Runs the payment part of the SAGRES export: liquidations, payments, their bank movements,
 * withholdings and the reversals of each month. mesDoFixture inserts one set of linked source rows
 * around March 2017, and the tests write the types from it, change a source row or a staged row,
 * and write again. Results are read from the files, from the staged SGR_ tables and from the
 * findings. Rows of February and April are there to show that each file takes its own month only.
 */
#include "SagresFixtureTest.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace courts;
using namespace Qt::StringLiterals;
using sagres_teste::Ambiente;

namespace {

// Adds the folder of this group of expected files. Only Ambiente is imported from sagres_teste, so
// the shared function of the same name does not clash with this one.
QByteArray esperado(const QString &nome)
{
    // The namespace must be written out: an unqualified call would find this function again and
    // recurse without end.
    return sagres_teste::esperado(u"pagamentos/"_s + nome);
}

// The month of the fixture (March 2017 unless said). Commitments 1 (organ 03,
// unit 01, number 1234/567, source 01.001) and 2 (organ 2, unit 01, number
// 0002/001, source 1.001).
// Liquidations: 10 "M"/"E" with its access key, 11 "M"/"A", 12 "S"/"X" with a
// history of 200, 13 "S" with an empty subtype and a history of dropped
// characters only, 14 of February; cancellations of 14 and twice of 10 in
// March, of 11 in April.
// Payments: 20 with a cheque and an automatic movement, 21 without movement,
// 22 with an account of 12 beginning with 9, a shorter one beginning with 9 and
// an account not found, 23 of April. Reversals of 20 (200 characters) and 21.
// Withholdings: on 20 two of court code 10000054, one of 10000053 and a
// revenue of 11130501; on 21 an unknown code and the revenues of 1112... and
// 1113...; on 22 an empty code; on 23 (April) one more.
void mesDoFixture(Ambiente &a)
{
    // Rows are inserted parents first, since liquidations, payments and movements refer to earlier
    // codes. The two movements of payment 20 add up to it: 700 + 300.5 = 1000.5. Its two
    // withholdings on extra account 1 share a court code and sum to 10 + 5.5 = 15.5. Several tests
    // rely on these amounts, so a change here must be carried into the expected files and into the
    // literals further down.
    for (const char *sql : {
             "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR, EMPFONTERECURSO) "
             "VALUES (1, '1234/567', '03', '01', '2017-01-10', 5000, '01.001')",
             "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR, EMPFONTERECURSO) "
             "VALUES (2, '0002/001', '2', '01', '2017-02-10', 500, '1.001')",
             "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPONOTA, LIQSUBTIPONOTA, "
             "LIQNFECHAVEACESSO, LIQHISTORICO) VALUES (10, 1, '2017-03-05', 1500.5, 'M', 'E', "
             "'35170312345678000190550010000001231000001234', 'Compra de material de expediente')",
             "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPONOTA, LIQSUBTIPONOTA, "
             "LIQNFECHAVEACESSO, LIQHISTORICO) VALUES (11, 1, '2017-03-06', 200, 'M', 'A', 'CHAVE', "
             "'Serviço/º prestado')",
             "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPONOTA, LIQSUBTIPONOTA, "
             "LIQNFECHAVEACESSO, LIQHISTORICO) VALUES (12, 2, '2017-03-07', 10, 'S', 'X', 'CHAVEX', "
             "LPAD('', 200, 'A'))",
             "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPONOTA, LIQSUBTIPONOTA, "
             "LIQNFECHAVEACESSO, LIQHISTORICO) VALUES (13, 2, '2017-03-08', 5, 'S', '', 'K', '//\"')",
             "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPONOTA, LIQHISTORICO) "
             "VALUES (14, 1, '2017-02-20', 50, 'N', 'Liquidada em fevereiro')",
             "INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR, LQAJUSTIFICATIVA) "
             "VALUES (1, 14, '2017-03-02', 50, LPAD('', 200, 'x/'))",
             "INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR, LQAJUSTIFICATIVA) "
             "VALUES (2, 10, '2017-03-10', 100, 'Parcial')",
             "INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR, LQAJUSTIFICATIVA) "
             "VALUES (3, 10, '2017-03-11', 0.5, 'Parcial de novo')",
             "INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR, LQAJUSTIFICATIVA) "
             "VALUES (4, 11, '2017-04-01', 1, 'Abril')",
             "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1)",
             "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (2, 'Praça', 3456, 'X', 237)",
             "INSERT INTO CONTA (CONCOD, CONNUMERO, CONDV, CONAGENCIA, CONSUBTIPO) VALUES (1, '12345', '6', 1, 1)",
             "INSERT INTO CONTA (CONCOD, CONNUMERO, CONDV, CONAGENCIA, CONSUBTIPO) "
             "VALUES (2, '98765432101', '1', 1, 1)",
             "INSERT INTO CONTA (CONCOD, CONNUMERO, CONDV, CONAGENCIA, CONSUBTIPO) VALUES (3, '9876', '5', 1, NULL)",
             "INSERT INTO CONTA (CONCOD, CONNUMERO, CONDV, CONAGENCIA, CONSUBTIPO) VALUES (4, '555', '0', 2, 2)",
             "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGVALOR) VALUES (20, 1, '2017-03-10', 1000.5)",
             "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGVALOR) VALUES (21, 2, '2017-03-11', 25)",
             "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGVALOR) VALUES (22, 1, '2017-03-12', 60)",
             "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGVALOR) VALUES (23, 2, '2017-04-01', 1)",
             "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTACREDITO, MBAPAGAMENTO, MBATIPDOCUMENTO, "
             "MBANUMDOCUMENTO) VALUES (100, 700, 1, 20, '1', '4711')",
             "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTACREDITO, MBAPAGAMENTO, MBATIPDOCUMENTO, "
             "MBANUMDOCUMENTO) VALUES (101, 300.5, 4, 20, '2', '4711')",
             "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTACREDITO, MBAPAGAMENTO, MBATIPDOCUMENTO, "
             "MBANUMDOCUMENTO) VALUES (102, 10, 2, 22, '1', '1')",
             "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTACREDITO, MBAPAGAMENTO, MBATIPDOCUMENTO, "
             "MBANUMDOCUMENTO) VALUES (103, 20, 3, 22, '2', 'TED55')",
             "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTACREDITO, MBAPAGAMENTO) VALUES (104, 30, 99, 22)",
             "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTACREDITO, MBAPAGAMENTO) VALUES (105, 1, 1, 23)",
             "INSERT INTO PAGAMENTOESTORNO (PAECOD, PAEPAGAMENTO, PAEDATA, PAEVALOR, PAEJUSTIFICATIVA) "
             "VALUES (1, 20, '2017-03-15', 100, LPAD('', 200, 'Devolução/ '))",
             "INSERT INTO PAGAMENTOESTORNO (PAECOD, PAEPAGAMENTO, PAEDATA, PAEVALOR, PAEJUSTIFICATIVA) "
             "VALUES (2, 21, '2017-03-16', 25, 'Devolvido')",
             "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOCODTCEPE) VALUES (1, 501, '10000054')",
             "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOCODTCEPE) VALUES (2, 502, '10000053')",
             "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOCODTCEPE) VALUES (3, 503, '99999999')",
             "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOCODTCEPE) VALUES (4, 504, NULL)",
             "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEVALOR, MOECONTAEXTRA, MOEPAGAMENTO) VALUES (1, 10, 1, 20)",
             "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEVALOR, MOECONTAEXTRA, MOEPAGAMENTO) VALUES (2, 5.5, 1, 20)",
             "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEVALOR, MOECONTAEXTRA, MOEPAGAMENTO) VALUES (3, 7, 2, 20)",
             "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEVALOR, MOECONTAEXTRA, MOEPAGAMENTO) VALUES (4, 1, 3, 21)",
             "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEVALOR, MOECONTAEXTRA, MOEPAGAMENTO) VALUES (5, 2, 4, 22)",
             "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEVALOR, MOECONTAEXTRA, MOEPAGAMENTO) VALUES (6, 9, 1, 23)",
             "INSERT INTO NATUREZARECEITA (NATCOD, NATCOD_TCEPE) VALUES ('411130501', '11130501')",
             "INSERT INTO NATUREZARECEITA (NATCOD, NATCOD_TCEPE) VALUES ('411120401', '11120401')",
             "INSERT INTO NATUREZARECEITA (NATCOD, NATCOD_TCEPE) VALUES ('411130311', '11130311')",
             "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REOPAGAMENTO) VALUES (1, '411130501', 3, 20)",
             "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REOPAGAMENTO) VALUES (2, '411120401', 4, 21)",
             "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REOPAGAMENTO) VALUES (3, '411130311', 6, 21)",
             "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REOPAGAMENTO) VALUES (4, '411130501', 8, 23)",
         })
        a.sql(QString::fromUtf8(sql));
}

// The six types in the order they are written, reversals after the records they reverse. The list
// is built on the first call, so it does not depend on the order in which other sources set up
// their static objects.
const std::vector<const TipoSagres *> &tiposDoArquivo()
{
    static const std::vector<const TipoSagres *> tipos{
        &TipoLiquidacaoSagres(), &TipoEstornoLiquidacaoSagres(), &TipoPagamentoSagres(),
        &TipoItemPagamentoSagres(), &TipoEstornoPagamentoSagres(), &TipoRetencaoSagres()};
    return tipos;
}

// Name endings of the six files, without the unit and month in front. A type added to the list
// above needs its file name here too, or its output goes unchecked.
const QStringList ArquivosDoMes{u"Liquidacao.txt"_s,    u"LiquidacaoEstorno.txt"_s, u"Pagamentos.txt"_s,
                                u"ItemPagamento.txt"_s, u"PagamentoEstorno.txt"_s,  u"Retencao.txt"_s};

// Writes all six without clearing what is already staged; a test that writes twice calls
// LimpaCompetenciaSagres in between.
void escreveTodos(Ambiente &a)
{
    for (const TipoSagres *tipo : tiposDoArquivo())
        EscreveTipoSagres(a.db(), a.ctx, *tipo);
}

}

// The reference case: the untouched fixture, all six files against the hand-written ones, and no
// finding at all.
TEST(SagresPagamentos, TheFilesOfTheMonthByteForByte)
{
    Ambiente a;
    mesDoFixture(a);
    escreveTodos(a);
    for (const QString &nome : ArquivosDoMes)
        EXPECT_EQ(a.arquivo(u"123456032017"_s + nome), esperado(u"123456032017"_s + nome)) << nome.toStdString();
    EXPECT_TRUE(a.achados().isEmpty()) << a.achados().join(u'\n').toStdString();
    // Staged are movements 100, 101, 103 and 104, which makes the 4 below. Number 102 is on the
    // long account beginning with 9 and is left out; the short 9876 and the account that is not
    // found still count. Number 105 belongs to the April payment.
    EXPECT_EQ(a.ctx.ArquivosGerados, 6);
    // Every movement of the month's payments is read; the one of an account
    // beginning with 9 is not staged.
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_ITEN_PAGAMENTO WHERE MESANO = '032017'"_s), 4);
}

// Looks at the staged rows instead of the file, because there the document kind, the access key
// and the history can be checked one by one.
TEST(SagresPagamentos, TheFiscalDocumentKindAndTheHistoryOfALiquidation)
{
    Ambiente a;
    mesDoFixture(a);
    EscreveTipoSagres(a.db(), a.ctx, TipoLiquidacaoSagres());
    struct Caso {
        const char *numero;
        const char *tipo;
        const char *chave;
        int tamanhoHistorico;
        const char *inicioHistorico;
    };
    // "M" with "E" gives kind 1 and is the only case that keeps its access key. "S" with "X" gives
    // 2, and the other two pairs give 9. The history of 11 loses "/" and "º", so 18 characters
    // become 16; that of 12 is cut from 200 to 150; that of 13 has nothing left and becomes
    // "Despesa Liquidada", 17 characters.
    for (const Caso &c : std::initializer_list<Caso>{
             {"0000010", "1", "35170312345678000190550010000001231000001234", 32, "Compra de material"},
             {"0000011", "9", "", 16, "Serviço prestado"},
             {"0000012", "2", "", 150, "AAAA"},
             {"0000013", "9", "", 17, "Despesa Liquidada"},
         }) {
        // The staged number is the liquidation's code filled with zeros to seven digits, so code
        // 10 is looked up as 0000010.
        platform::Query q = a.db().query(u"SELECT LIQ_TP_NOTA, LIQ_CHAVE, LIQ_HISTORICO FROM SGR_LIQUIDACAO "
                                         "WHERE LIQ_NUMERO = :N AND MESANO = '032017'"_s);
        q.bind(u"N"_s, QString::fromLatin1(c.numero)).exec();
        // Stops the test here when the row is missing, since the checks below read its columns.
        ASSERT_TRUE(q.next()) << c.numero;
        EXPECT_EQ(q.text(u"LIQ_TP_NOTA"_s), QString::fromLatin1(c.tipo)) << c.numero;
        EXPECT_EQ(q.text(u"LIQ_CHAVE"_s), QString::fromLatin1(c.chave)) << c.numero;
        EXPECT_EQ(q.text(u"LIQ_HISTORICO"_s).size(), c.tamanhoHistorico) << c.numero;
        EXPECT_TRUE(q.text(u"LIQ_HISTORICO"_s).startsWith(QString::fromUtf8(c.inicioHistorico))) << c.numero;
    }
    // The cancellation's justification reaches its column whole, unfiltered.
    EscreveTipoSagres(a.db(), a.ctx, TipoEstornoLiquidacaoSagres());
    // The source text is "x/" filled up to 200 characters, and 150 of them are expected: 75 pairs
    // with their slashes, which the histories above lose.
    EXPECT_EQ(a.db().scalar(u"SELECT LQE_HISTORICO FROM SGR_LIQ_ESTORNO WHERE LQE_ESTORNO = '0000014'"_s).toString(),
              QString(u"x/"_s.repeated(75)));
}

// Liquidation 14 dates from 20 February and its cancellation from 2 March. Each belongs to the
// file of its own date, so February shows the liquidation with no cancellation, and March the
// cancellation.
TEST(SagresPagamentos, ALiquidationOfFebruaryCancelledInMarchIsInEachMonthsFile)
{
    Ambiente a;
    mesDoFixture(a);
    // Both fields are changed together, here and on the way back to March: one selects the period,
    // the other names the file and marks the staged rows.
    a.ctx.Competencia = 2;
    a.ctx.MesAno = u"022017"_s;
    EscreveTipoSagres(a.db(), a.ctx, TipoLiquidacaoSagres());
    EscreveTipoSagres(a.db(), a.ctx, TipoEstornoLiquidacaoSagres());
    EXPECT_EQ(a.arquivo(u"123456022017Liquidacao.txt"_s), esperado(u"123456022017Liquidacao.txt"_s));
    // The cancellation already exists in the source at this point, so the empty file shows that it
    // is chosen by its own date and not by that of the liquidation.
    EXPECT_EQ(a.arquivo(u"123456022017LiquidacaoEstorno.txt"_s), QByteArray());
    a.ctx.Competencia = 3;
    a.ctx.MesAno = u"032017"_s;
    // February's rows are still staged now, and they must not add to or hold back March's lines.
    EscreveTipoSagres(a.db(), a.ctx, TipoEstornoLiquidacaoSagres());
    EXPECT_EQ(a.arquivo(u"123456032017LiquidacaoEstorno.txt"_s), esperado(u"123456032017LiquidacaoEstorno.txt"_s));
}

// Checks that the staged rows follow the source on a rerun: a row deleted there must not come back
// from the staging table.
TEST(SagresPagamentos, ARerunAfterAReversalDeletedAtTheSourceLeavesNoLineForIt)
{
    Ambiente a;
    mesDoFixture(a);
    escreveTodos(a);
    // Kept in memory because the second writing replaces the file.
    const QByteArray estornos = a.arquivo(u"123456032017PagamentoEstorno.txt"_s);
    // Two lines are required before the first is cut off below. The reversal of payment 21 comes
    // first, so skipping past the first line end, two bytes long, leaves exactly the line of
    // payment 20.
    ASSERT_EQ(estornos.count("\r\n"), 2);
    a.sql(u"DELETE FROM PAGAMENTOESTORNO WHERE PAECOD = 2"_s);
    // Without this step the reversal deleted at the source would still be staged from the first
    // writing.
    LimpaCompetenciaSagres(a.db(), a.ctx);
    escreveTodos(a);
    // The remaining line, unchanged: the reversal of payment 20.
    EXPECT_EQ(a.arquivo(u"123456032017PagamentoEstorno.txt"_s), estornos.mid(estornos.indexOf("\r\n") + 2));
    // The other files come back the same, line for line in the same order.
    for (const QString &nome : ArquivosDoMes) {
        // This file has lost a line on purpose and was compared above; the other five must match
        // their full expected content.
        if (nome != u"PagamentoEstorno.txt"_s) {
            EXPECT_EQ(a.arquivo(u"123456032017"_s + nome), esperado(u"123456032017"_s + nome)) << nome.toStdString();
        }
    }
}

// Withholdings come from two tables, extra-budget movements and budget revenue. Each is emptied in
// turn to show that the file does not need rows in both.
TEST(SagresPagamentos, EitherSourceOfWithholdingsAloneIsWritten)
{
    struct Caso {
        const char *nome;
        const char *apaga;
        QStringList linhas;   // payment, amount and type of each line
    };
    // Each literal is seven digits of payment, sixteen characters of amount and two of type:
    // "0000021", "0000000000001,00", "05". Court code 10000054 gives type 02 with 10 + 5.5 =
    // 15,50, and 10000053 gives 01; an unknown or empty code gives 05. For revenue, 11130501 gives
    // 01, 11120401 gives 02 and 11130311 gives 05. Payment 21 comes first because its unit 0201
    // sorts before 0301, and the April payment 23 is absent.
    for (const Caso &c : std::initializer_list<Caso>{
             {"extra-budget only", "DELETE FROM RECEITA_ORC",
              {u"00000210000000000001,0005"_s, u"00000200000000000007,0001"_s, u"00000200000000000015,5002"_s,
               u"00000220000000000002,0005"_s}},
             {"budget revenue only", "DELETE FROM MOVIMENTO_EXTRA",
              {u"00000210000000000004,0002"_s, u"00000210000000000006,0005"_s, u"00000200000000000003,0001"_s}},
             {"neither", "DELETE FROM PAGAMENTO", {}},
         }) {
        Ambiente a;
        mesDoFixture(a);
        a.sql(QString::fromLatin1(c.apaga));
        EscreveTipoSagres(a.db(), a.ctx, TipoRetencaoSagres());
        QStringList linhas;
        // Splitting leaves an empty piece after the last line end, which is skipped. The 25 bytes
        // from position 27 are the payment, amount and type of the line.
        for (const QByteArray &l : a.arquivo(u"123456032017Retencao.txt"_s).split('\n'))
            if (!l.isEmpty())
                linhas << QString::fromLatin1(l.mid(27, 25));
        EXPECT_EQ(linhas, c.linhas) << c.nome;
        // The last case expects no lines, which an absent file might also satisfy, so its
        // existence is checked separately.
        EXPECT_TRUE(QFile::exists(a.pasta() + u"/123456032017Retencao.txt"_s)) << c.nome;
    }
}

// Payment 20 has a March withholding of type 02 worth 15.5. If rows were matched without the
// month, it would be added to the February row, giving 114.5 there and a wrong line in March's
// file.
TEST(SagresPagamentos, MarchsRunAddsNothingToFebruarysRowOfTheSamePaymentAndType)
{
    Ambiente a;
    mesDoFixture(a);
    // The keys are written as the export stages them, zeros included, so that this row differs
    // from March's own in MESANO and amount and not in payment or type.
    a.sql(u"INSERT INTO SGR_RETENCAO (RET_TCE, RET_ANO, RET_UORC, RET_EMPENHO, RET_PAGAMENTO, RET_VALOR, "
          "RET_TP_RETENCAO, RET_TP_LANCAMENTO, RET_TCEII, MESANO) VALUES ('000000', '2017', '0000000301', "
          "'1234567', '0000020', 99, '02', '1', '000000', '022017')"_s);
    // Clearing for March must leave the earlier month alone; the last check of this test would
    // find no 99 otherwise.
    LimpaCompetenciaSagres(a.db(), a.ctx);
    EscreveTipoSagres(a.db(), a.ctx, TipoRetencaoSagres());
    EXPECT_EQ(a.arquivo(u"123456032017Retencao.txt"_s), esperado(u"123456032017Retencao.txt"_s));
    // Currency prints four decimals, hence "99.0000" for the unchanged amount.
    EXPECT_EQ(Currency::fromVariant(a.db().scalar(u"SELECT RET_VALOR FROM SGR_RETENCAO WHERE MESANO = '022017'"_s))
                  .toDecimalString(),
              u"99.0000"_s);
}

// Goes through GeraSagres instead of single types, to show that the full run includes all six
// files and does its own clearing.
TEST(SagresPagamentos, TheRunClearsAndWritesTheSixFiles)
{
    Ambiente a;
    // Without the three budget laws the run would stop before writing anything.
    sagres_teste::LeisDoOrcamento(a.db());
    mesDoFixture(a);
    // A row staged in April by an earlier run goes with the clearing.
    a.sql(u"INSERT INTO SGR_PAGAMENTO (PAG_ANO, PAG_UORC, PAG_CD_EMP, PAG_PAGAMEMENTO, MESANO) "
          "VALUES ('2017', '0000000201', '0002001', '0000023', '042017')"_s);
    GeraSagres(a.db(), a.ctx, [] {});
    for (const QString &nome : ArquivosDoMes)
        EXPECT_EQ(a.arquivo(u"123456032017"_s + nome), esperado(u"123456032017"_s + nome)) << nome.toStdString();
    // The run also goes through the budget types, so only findings naming these six are ruled out
    // instead of asking for an empty list. The space after the name keeps "Liq" from matching
    // "LiqEstorno".
    for (const char *botao : {"Liq", "pag", "PagEstorno", "iTpG", "PagRet", "LiqEstorno"})
        EXPECT_FALSE(a.achados().join(u'\n').contains(u"Gerador %1 "_s.arg(QString::fromLatin1(botao)))) << botao;
    // The run is for March, yet the row planted for April has to be gone: the clearing also
    // reaches a later month.
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_PAGAMENTO WHERE MESANO = '042017'"_s), 0);
}
