// Rows the SAGRES files once lost without a word: each case stages a small
// hand-written fixture and compares the file with lines written by hand.
#include "SagresFixtureTest.h"

#include <gtest/gtest.h>

using namespace courts;
using namespace Qt::StringLiterals;
using sagres_teste::Ambiente;

using testing_support::linhasCrlf;

namespace {

// A bank account of 13 characters (12 digits and a check digit) at an agency
// of 7 (6 digits and its digit), linked to the court's chart, opening 100,00;
// one debit reconciliation entry of 12,50 in March.
void contaLonga(Ambiente &a)
{
    // The chart is linked in two steps: the account names '111110201', whose CODIGOTCEPE is
    // '1111101', and that code has its own row. The files show the second code, filled with zeros
    // on the right to 20 digits.
    a.executa({
        "INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'Banco')",
        "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 123456, '7', 1)",
        "INSERT INTO NBCASP_PCASP_TCEPE (CODIGO, TITULO, NATUREZASALDO, ESCRITURACAO, NIVEL) "
        "VALUES ('1111101', 'Bancos', 'D', 'S', 5)",
        "INSERT INTO NBCASP_PCASP (CODIGO, TITULO, ESCRITURACAO, CODIGOTCEPE) VALUES ('111110201', 'Bancos', 'S', "
        "'1111101')",
        "INSERT INTO CONTA (CONCOD, CONTIPO, CONSALDOINICIAL, CONTIPOSALDOINICIAL, CONBANCO, CONAGENCIA, CONNUMERO, "
        "CONDV, CONNOME, CONSUBTIPO, CONPCASP) VALUES (1, 2, 100, 1, 1, 1, '123456789012', '3', 'Conta Longa', 1, "
        "'111110201')",
        "INSERT INTO CONCILIACAO (COLCOD, COLCONTADEBITO, COLDATALANCA, COLHISTORICO, COLNUMDOCUMENTO, COLVALOR, "
        "COLTIPDOCUMENTO) VALUES (1, 1, '2017-03-05', 'Tarifa', 'D1', 12.5, '1')",
    });
}

}

// The number '123456789012' and its digit '3' must appear joined as "1234567890123" in all five
// files, and the line grows by the extra characters instead of cutting them or dropping the row.
TEST(SagresSemPerda, AThirteenCharacterAccountLengthensTheLineOfEachKind)
{
    struct Caso {
        const TipoSagres &tipo;
        const char *linha;   // the account's one line
    };
    // Adjacent literals are joined by the compiler, so each piece can stand for one field and a
    // wrong width is easy to locate. Amounts take 16 characters with a decimal comma: 12.5 becomes
    // "0000000000012,50". Dates are day, month and year, so 2017-03-05 becomes "05032017".
    const Caso casos[] = {
        {TipoContasBancoSagres(),
         "000000" "1234567890123" "001" "1234567" "Conta Longa                             "
         "11111010000000000000" "1" "      " "000000"},
        {TipoSaldoInicialSagres(), "000000" "1234567890123" "0000000000100,00" "1" "000000"},
        {TipoSaldoMensalSagres(), "000000" "1234567890123" "0000000000100,00" "1" "000000"},
        {TipoConciliacaoSagres(),
         "000000" "1234567890123" "00000001" "1"
         "Tarifa                                                                                              "
         "05032017" "D1         " "0000000000012,50" "1" "1" "000000"},
        // March opens with February's closing, none staged: 0,00 of nature 0.
        {TipoSaldoBancoSagres(),
         "000000" "11111010000000000000" "001" "1234567" "1234567890123" "1" "0000000000000,00" "0"
         "0000000000000,00" "0000000000000,00" "0000000000000,00" "0" "0000000000000,00" "0000000000000,00"
         "000000"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo.arquivo.toStdString());
        Ambiente a;
        contaLonga(a);
        EscreveTipoSagres(a.db(), a.ctx, c.tipo);
        // Equality with a single expected line also rules out extra lines.
        EXPECT_EQ(a.arquivo(u"123456032017"_s + c.tipo.arquivo), linhasCrlf({c.linha}));
        // The long account must not be reported either. The findings are streamed so that a
        // failure shows their text.
        EXPECT_TRUE(a.achados().isEmpty()) << a.achados().join(u'\n').toStdString();
    }
}

// Both rows have the same year, unit, commitment and empty note, so these fields alone cannot tell
// them apart. What differs is the date, the value and the history.
TEST(SagresSemPerda, TwoCancellationsOfOneCommitmentWithoutNoteNumberAreTwoLines)
{
    Ambiente a;
    a.executa({
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR) "
        "VALUES (1, '0010/001', '02', '01', '2017-03-01', 100)",
        "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMANOTA, EMADATA, EMAVALOR, EMAHISTORICO) "
        "VALUES (1, 1, NULL, '2017-03-05', 10, 'Primeira')",
        "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMANOTA, EMADATA, EMAVALOR, EMAHISTORICO) "
        "VALUES (2, 1, NULL, '2017-03-06', 20, 'Segunda')",
    });
    EscreveTipoSagres(a.db(), a.ctx, TipoEstornoEmpenhoSagres());
    // leftJustified fills with spaces up to 150 characters: "Primeira" has 8 and receives 142.
    const QByteArray h1 = QByteArray("Primeira").leftJustified(150, ' ');
    const QByteArray h2 = QByteArray("Segunda").leftJustified(150, ' ');
    // The seven spaces are the missing note. The slash of '0010/001' is gone, leaving "0010001".
    // The literals on either side of h1 and h2 are joined before the additions take place.
    EXPECT_EQ(a.arquivo(u"123456032017EmpenhoEstorno.txt"_s),
              "000000" "2017" "0000000201" "0010001" "       " "05032017" "0000000000010,00" + h1 + "000000\r\n"
              "000000" "2017" "0000000201" "0010001" "       " "06032017" "0000000000020,00" + h2 + "000000\r\n");
    EXPECT_TRUE(a.achados().isEmpty()) << a.achados().join(u'\n').toStdString();
    // A rerun stages the same two rows again, not a duplicate.
    LimpaCompetenciaSagres(a.db(), a.ctx);
    EscreveTipoSagres(a.db(), a.ctx, TipoEstornoEmpenhoSagres());
    // The count goes to the table, because two rows for the month show both that the clearing
    // removed the old pair and that neither new row was refused.
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_EMPENHO_ESTORNO WHERE MESANO = '032017'"_s), 2);
}

// The three withholdings lack a usable classification for different reasons, yet all belong to
// payment 30, so they are added up under the same type.
TEST(SagresSemPerda, WithholdingsWithoutAccountOrNatureAreOneLineOfTypeFive)
{
    Ambiente a;
    a.executa({
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR) "
        "VALUES (1, '0010/001', '02', '01', '2017-03-01', 100)",
        "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGVALOR) VALUES (30, 1, '2017-03-10', 100)",
        // No account, an account with no row, a revenue of a classification with no nature.
        "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEVALOR, MOECONTAEXTRA, MOEPAGAMENTO) VALUES (1, 3, NULL, 30)",
        "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEVALOR, MOECONTAEXTRA, MOEPAGAMENTO) VALUES (2, 4, 99, 30)",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REOPAGAMENTO) VALUES (1, '999', 5, 30)",
    });
    EscreveTipoSagres(a.db(), a.ctx, TipoRetencaoSagres());
    // The amount is 3 + 4 + 5 = 12, written as "0000000000012,00" before type "05". A withholding
    // left out would lower this sum, and one kept apart would add a line.
    EXPECT_EQ(a.arquivo(u"123456032017Retencao.txt"_s),
              linhasCrlf({"000000" "2017" "0000000201" "0010001" "0000030" "0000000000012,00" "05" "1" "000000"}));
    EXPECT_TRUE(a.achados().isEmpty()) << a.achados().join(u'\n').toStdString();
}

// An entry and its annulment show the same account differently. The entry has '2188101' filled
// with zeros on the right, the annulment '218810101' filled on the left, both to 20 digits. Of the
// court account '912345678', the annulment keeps the first eight characters, "91234567", while in
// the entry the leading 9 gives way to 1 for revenue or 2 for expense.
TEST(SagresSemPerda, AnAnnulmentRowCutsTheNineCharacterCourtAccountToEight)
{
    struct Caso {
        const TipoSagres &tipo;
        const char *movimento;   // the column that makes the movement the file's kind
        const char *entrada;     // the entry's court account
    };
    const Caso casos[] = {
        {TipoReceitaExtraSagres(), "MOETALAORECEITA", "11234567"},
        {TipoDespesaExtraSagres(), "MOEPROCESSODESPESA", "21234567"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo.arquivo.toStdString());
        Ambiente a;
        a.executa({
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA) "
            "VALUES ('02', '01', '0201', '654321')",
            "INSERT INTO NBCASP_PCASP (CODIGO, CODIGOTCEPE) VALUES ('218810101', '2188101')",
            "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOPCASP, CEOCODTCEPE) "
            "VALUES (1, 100, '218810101', '912345678')",
        });
        // A column name cannot be a bound value, so it is put into the text. Filling one column or
        // the other decides which of the two files takes the movement.
        a.sql(u"INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEDATA, MOEVALOR, %1, MOEORGAO, MOEUNIDADE, MOECONTAEXTRA) "
              "VALUES (1, '2017-03-05', 30, 'X1', '02', '01', 1)"_s.arg(QString::fromLatin1(c.movimento)));
        a.sql(u"INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA, MEADATA, MEAVALOR) "
              "VALUES (1, 1, '2017-03-10', 10)"_s);
        EscreveTipoSagres(a.db(), a.ctx, c.tipo);
        const QByteArray entrada = "000000" "21881010000000000000" "1" "0000000000030,00" "654321"
                                   + QByteArray(c.entrada) + "000000";
        const QByteArray anulacao = "000000" "00000000000218810101" "2" "0000000000010,00" "654321" "91234567" "000000";
        // This checks the handwritten line itself: 6 + 20 + 1 + 16 + 6 + 8 + 6 = 63. A ninth
        // account character would make it 64.
        EXPECT_EQ(anulacao.size(), 63);
        // The entry comes before its annulment, each with its own line end.
        EXPECT_EQ(a.arquivo(u"123456032017"_s + c.tipo.arquivo), entrada + "\r\n" + anulacao + "\r\n");
        EXPECT_TRUE(a.achados().isEmpty()) << a.achados().join(u'\n').toStdString();
    }
}

// One bank movement feeds both files. Account 1, on the debit side, is the receiver, and account
// 2, on the credit side, the giver.
TEST(SagresSemPerda, ATransferOfATenDigitSourceKeepsItWhole)
{
    Ambiente a;
    a.executa({
        "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA) "
        "VALUES ('02', '01', '0201', '111111')",
        "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA) "
        "VALUES ('03', '01', '0301', '222222')",
        "INSERT INTO CONTA (CONCOD, CONTIPO, CONORGAO, CONUNIDADEORCAMENTARIA, CONFONTERECURSO) "
        "VALUES (1, 2, '02', '01', '1500100100')",
        "INSERT INTO CONTA (CONCOD, CONTIPO, CONORGAO, CONUNIDADEORCAMENTARIA, CONFONTERECURSO) "
        "VALUES (2, 2, '03', '01', '1500000000')",
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO, MBACONTACREDITO, MBATIPOMOVIMENTO) "
        "VALUES (1, 50, '2017-03-02', 1, 2, 'T')",
    });
    EscreveTipoSagres(a.db(), a.ctx, TipoTransferenciaRecebidaSagres());
    EscreveTipoSagres(a.db(), a.ctx, TipoTransferenciaConcedidaSagres());
    // The line is 45 with a source of 4: the ten digits make it 51.
    EXPECT_EQ(a.arquivo(u"123456032017TransferenciaRecebida.txt"_s),
              linhasCrlf({"000000" "111111" "222222" "5" "0000000000050,00" "1500100100" "000000"}));
    // Each file puts its own side first and uses that side's source: the received line starts with
    // unit 111111 and has 1500100100, this one starts with 222222 and has 1500000000. Swapped
    // accounts would therefore show in two fields.
    EXPECT_EQ(a.arquivo(u"123456032017TransferenciaConcedida.txt"_s),
              linhasCrlf({"000000" "222222" "111111" "5" "0000000000050,00" "1500000000" "000000"}));
    EXPECT_TRUE(a.achados().isEmpty()) << a.achados().join(u'\n').toStdString();
}
