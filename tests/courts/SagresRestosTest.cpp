/*
 * Checks the remains-to-pay files of the SAGRES export against stored samples, staged rows and
 * logged findings. A test creates an Ambiente, fills its database through restosDoFixture or its
 * own inserts, then runs the writers one type at a time or through the full run. The writers share
 * a.ctx, so findings and the file counter add up over successive calls. Rows, constraints and
 * competence must be in place before a writer is called. Line counts and findings are tied to the
 * exact fixture rows, so a change there reaches several tests.
 */
#include "SagresFixtureTest.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace courts;
using namespace Qt::StringLiterals;
using sagres_teste::Ambiente;
using sagres_teste::esperado;

namespace {

// The name passed in is the complete file name, prefix included: "123456032017RestosInscritos.txt"
// is looked up as "restos/123456032017RestosInscritos.txt". This lets a test compare one
// competence's file with the sample of another, as the February test does for the inscription.
QByteArray esperadoRestos(const QString &nome)
{
    return esperado(u"restos/"_s + nome);
}

// Four remains-to-pay commitments:
// 1 "1234-567" of 2016, unit 0201, ordinary, of a procurement of modality 3,
//   a natural person, a history with a slash and an ordinal sign, balances
//   of 300 (processed) and 200;
// 2 "2015.010" of 2015, unit 0301 (whose only officer has no person), global,
//   a legal person, a short history, a processed balance of 0 and no other;
// 3 "77" of 2016, unit 0201, no modality, a procurement of an unknown
//   modality, a natural person without CPF, no history, no balance;
// 4 "5" of 2016, made in unit 0202 and now in 0201, estimative, no person, a
//   procurement code that is no number, a history of 30 characters.
// Cancellations of March: two of 1 (100 and 50), one of 3 dated March 2016;
// one of 2 in February. Liquidations of March: 1 of 1 (a service invoice of
// subtype E) and 2 of 1 (goods, X, with its key), 3 of 2 (service, A), 4 of
// 3 (goods, no subtype); 5 of 1 in April. Liquidation 1 has two equal
// cancellations in March. Sources: 0102 and 0101 for 1, 0200 for 2.
// Payments: 1 (March 10) and 2 (March 15) of 1, 3 (March 20) and 4
// (February) of 2, 5 (March 25) and 6 (March 26) of 3. Bank movements: 101
// of payment 1 (a cheque from account 1, bank 1), 102 and 103 of payment 2
// (an automatic document from account 1; account 3 of bank 1234), 104 and
// 105 of payment 3 (account 2, whose number begins with 9; an account that
// does not exist), 106 of payment 4, 107 of payment 6 (a cheque from account
// 4, whose agency does not exist); payment 5 has none. Withholdings: 12.34 on payment 5, two of 5 on payment 1,
// 9 on payment 4. Reversals: payment 4's in March with a long
// justification, payment 1's in April.
void restosDoFixture(Ambiente &a)
{
    // Some keys point nowhere on purpose: officer 999, agency 99 and credit account 99 have no
    // row. Adding those rows would remove the cases they stand for. Dates matter as much as
    // values, because February and April rows sit beside the March ones to show that they stay out
    // of the March files. The long justification of payment 4's reversal joins 42 characters of
    // text to 160 of "x", 202 in all.
    a.executa({
                   "INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO) VALUES (1, 'Prefeitura Municipal de Santa Rita', 1)",
                   "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (1, 'Fornecedor', 2, '12345678901')",
                   "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ) VALUES (2, 'Empresa', 1, '11222333000181')",
                   "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ) VALUES (3, 'Sem CPF', 2, '99999999000199')",
                   "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (10, 'Ordenadora', '99988877766')",
                   "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOINICIO) VALUES ('02', '01', 10, "
                   "'2015-01-01')",
                   "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOINICIO) VALUES ('03', '01', 999, "
                   "'2015-01-01')",
                   "INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICMODALIDADE) VALUES (7, '0012017ABCDEF', '3')",
                   "INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICMODALIDADE) VALUES (8, '45', 'X')",
                   "INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEEXERCICIO, RPEORGAO, RPEUNIDADE, RPEORGAOATUAL, "
                   "RPEUNIDADEATUAL, RPEFUNCAO, RPESUBFUNCAO, RPEPROGRAMA, RPEPA, RPENATUREZA, RPEMODALIDADE, RPEDATA, "
                   "RPEVALOR, RPEHISTORICO, RPEPESSOA, RPELICITACAO) VALUES (1, '1234-567', 2016, '02', '01', '02', "
                   "'01', '12', '361', '0005', '2001', '33903000', 'O', '2016-05-10', 1500, "
                   "'Aquisição de material de expediente para a Secretaria / Educação nº 12', 1, '7')",
                   "INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEEXERCICIO, RPEORGAO, RPEUNIDADE, RPEORGAOATUAL, "
                   "RPEUNIDADEATUAL, RPEFUNCAO, RPESUBFUNCAO, RPEPROGRAMA, RPEPA, RPENATUREZA, RPEMODALIDADE, RPEDATA, "
                   "RPEVALOR, RPEHISTORICO, RPEPESSOA, RPELICITACAO) VALUES (2, '2015.010', 2015, '03', '01', '03', "
                   "'01', '04', '122', '0002', '1003', '31901100', 'G', '2015-12-01', 800, 'Servicos', 2, NULL)",
                   "INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEEXERCICIO, RPEORGAO, RPEUNIDADE, RPEORGAOATUAL, "
                   "RPEUNIDADEATUAL, RPEFUNCAO, RPESUBFUNCAO, RPEPROGRAMA, RPEPA, RPENATUREZA, RPEMODALIDADE, RPEDATA, "
                   "RPEVALOR, RPEHISTORICO, RPEPESSOA, RPELICITACAO) VALUES (3, '77', 2016, '02', '01', '02', '01', "
                   "'10', '301', '0003', '2002', '33903900', NULL, '2016-07-01', 45.5, NULL, 3, '8')",
                   "INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEEXERCICIO, RPEORGAO, RPEUNIDADE, RPEORGAOATUAL, "
                   "RPEUNIDADEATUAL, RPEFUNCAO, RPESUBFUNCAO, RPEPROGRAMA, RPEPA, RPENATUREZA, RPEMODALIDADE, RPEDATA, "
                   "RPEVALOR, RPEHISTORICO, RPEPESSOA, RPELICITACAO) VALUES (4, '5', 2016, '02', '02', '02', '01', "
                   "'08', '244', '0001', NULL, '33903600', 'E', '2016-08-15', 10, 'Reforma da escola municipal 01', "
                   "NULL, 'abc')",
                   "INSERT INTO RPEMPENHOSALDO (RPSRPEMPENHO, RPSTIPO, RPSVALOR) VALUES (1, 1, 300)",
                   "INSERT INTO RPEMPENHOSALDO (RPSRPEMPENHO, RPSTIPO, RPSVALOR) VALUES (1, 2, 200)",
                   "INSERT INTO RPEMPENHOSALDO (RPSRPEMPENHO, RPSTIPO, RPSVALOR) VALUES (2, 1, 0)",
                   "INSERT INTO RPEMPENHOANULACAO (RPACOD, RPARPEMPENHO, RPADATA, RPAVALOR) VALUES (1, 1, '2017-03-05', 100)",
                   "INSERT INTO RPEMPENHOANULACAO (RPACOD, RPARPEMPENHO, RPADATA, RPAVALOR) VALUES (2, 1, '2017-03-20', 50)",
                   "INSERT INTO RPEMPENHOANULACAO (RPACOD, RPARPEMPENHO, RPADATA, RPAVALOR) VALUES (3, 2, '2017-02-10', 10)",
                   "INSERT INTO RPEMPENHOANULACAO (RPACOD, RPARPEMPENHO, RPADATA, RPAVALOR) VALUES (4, 3, '2016-03-31', 7.5)",
                   "INSERT INTO RPEMPENHOFONTERECURSO (RPFEMPENHO, RPFFONTE) VALUES (1, '0102')",
                   "INSERT INTO RPEMPENHOFONTERECURSO (RPFEMPENHO, RPFFONTE) VALUES (1, '0101')",
                   "INSERT INTO RPEMPENHOFONTERECURSO (RPFEMPENHO, RPFFONTE) VALUES (2, '0200')",
                   "INSERT INTO RPLIQUIDACAO (RPLCOD, RPLRPEMPENHO, RPLDATA, RPLVALOR, RPLTIPONOTA, RPLSUBTIPONOTA, "
                   "RPLNFECHAVEACESSO) VALUES (1, 1, '2017-03-02', 400, 'S', 'E', 'CHAVE-SERVICO')",
                   "INSERT INTO RPLIQUIDACAO (RPLCOD, RPLRPEMPENHO, RPLDATA, RPLVALOR, RPLTIPONOTA, RPLSUBTIPONOTA, "
                   "RPLNFECHAVEACESSO) VALUES (2, 1, '2017-03-03', 100, 'M', 'X', "
                   "'35170312345678000190550010000000011000000019')",
                   "INSERT INTO RPLIQUIDACAO (RPLCOD, RPLRPEMPENHO, RPLDATA, RPLVALOR, RPLTIPONOTA, RPLSUBTIPONOTA) "
                   "VALUES (3, 2, '2017-03-04', 50, 'S', 'A')",
                   "INSERT INTO RPLIQUIDACAO (RPLCOD, RPLRPEMPENHO, RPLDATA, RPLVALOR, RPLTIPONOTA, RPLNFECHAVEACESSO) "
                   "VALUES (4, 3, '2017-03-05', 10, 'M', 'K4')",
                   "INSERT INTO RPLIQUIDACAO (RPLCOD, RPLRPEMPENHO, RPLDATA, RPLVALOR, RPLTIPONOTA, RPLSUBTIPONOTA, "
                   "RPLNFECHAVEACESSO) VALUES (5, 1, '2017-04-01', 99, 'M', 'X', 'K5')",
                   "INSERT INTO RPLIQUIDACAOANULACAO (RPACOD, RPARPLIQUIDACAO, RPADATA, RPAVALOR, RPAJUSTIFICATIVA) "
                   "VALUES (1, 1, '2017-03-10', 40, 'Nota devolvida / nº 5')",
                   "INSERT INTO RPLIQUIDACAOANULACAO (RPACOD, RPARPLIQUIDACAO, RPADATA, RPAVALOR, RPAJUSTIFICATIVA) "
                   "VALUES (2, 1, '2017-03-10', 40, 'Nota devolvida / nº 5')",
                   "INSERT INTO RPLIQUIDACAOANULACAO (RPACOD, RPARPLIQUIDACAO, RPADATA, RPAVALOR, RPAJUSTIFICATIVA) "
                   "VALUES (3, 3, '2017-02-01', 5, 'Fevereiro')",
                   "INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA) VALUES (1, 1, '2017-03-10')",
                   "INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA) VALUES (2, 1, '2017-03-15')",
                   "INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA) VALUES (3, 2, '2017-03-20')",
                   "INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA) VALUES (4, 2, '2017-02-20')",
                   "INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA) VALUES (5, 3, '2017-03-25')",
                   "INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA) VALUES (6, 3, '2017-03-26')",
                   "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1)",
                   "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (2, 'Norte', 77, 'X', 1234)",
                   "INSERT INTO CONTA (CONCOD, CONNUMERO, CONDV, CONAGENCIA, CONSUBTIPO) VALUES (1, '12345', '6', 1, 1)",
                   "INSERT INTO CONTA (CONCOD, CONNUMERO, CONDV, CONAGENCIA, CONSUBTIPO) "
                   "VALUES (2, '98765432101', '2', 1, 1)",
                   "INSERT INTO CONTA (CONCOD, CONNUMERO, CONDV, CONAGENCIA, CONSUBTIPO) VALUES (3, '555', '0', 2, 2)",
                   "INSERT INTO CONTA (CONCOD, CONNUMERO, CONDV, CONAGENCIA, CONSUBTIPO) VALUES (4, '444', '4', 99, 1)",
                   "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBARPPAGAMENTO, MBACONTACREDITO, "
                   "MBATIPDOCUMENTO, MBANUMDOCUMENTO) VALUES (101, 600, '2017-03-10', 1, 1, '1', '000123')",
                   "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBARPPAGAMENTO, MBACONTACREDITO, "
                   "MBATIPDOCUMENTO, MBANUMDOCUMENTO) VALUES (102, 50, '2017-03-15', 2, 1, '2', 'TED55')",
                   "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBARPPAGAMENTO, MBACONTACREDITO) "
                   "VALUES (103, 25, '2017-03-15', 2, 3)",
                   "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBARPPAGAMENTO, MBACONTACREDITO, "
                   "MBATIPDOCUMENTO, MBANUMDOCUMENTO) VALUES (104, 70, '2017-03-20', 3, 2, '1', '9')",
                   "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBARPPAGAMENTO, MBACONTACREDITO, "
                   "MBATIPDOCUMENTO, MBANUMDOCUMENTO) VALUES (105, 30, '2017-03-20', 3, 99, '2', 'AUT')",
                   "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBARPPAGAMENTO, MBACONTACREDITO) "
                   "VALUES (106, 80, '2017-02-20', 4, 1)",
                   "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBARPPAGAMENTO, MBACONTACREDITO, "
                   "MBATIPDOCUMENTO, MBANUMDOCUMENTO) VALUES (107, 15, '2017-03-26', 6, 4, '1', '777')",
                   "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEVALOR, MOERPPAGAMENTO) VALUES (201, 12.34, 5)",
                   "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEVALOR, MOERPPAGAMENTO) VALUES (202, 5, 1)",
                   "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEVALOR, MOERPPAGAMENTO) VALUES (203, 5, 1)",
                   "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEVALOR, MOERPPAGAMENTO) VALUES (204, 9, 4)",
                   "INSERT INTO RPPAGAMENTOESTORNO (RPECOD, RPERPPAGAMENTO, RPEDATA, RPEVALOR, RPEJUSTIFICATIVA) "
                   "VALUES (1, 4, '2017-03-05', 80, 'Estorno por devolução do cheque ao banco, ' || LPAD('', 160, 'x'))",
                   "INSERT INTO RPPAGAMENTOESTORNO (RPECOD, RPERPPAGAMENTO, RPEDATA, RPEVALOR, RPEJUSTIFICATIVA) "
                   "VALUES (2, 1, '2017-04-02', 10, 'Abril')",
               });
}

// The list holds addresses, not copies, and the February test picks out the inscription by
// comparing such an address. That works because the accessor functions return a reference to the
// same object on each call.
const std::vector<const TipoSagres *> &tiposRestos()
{
    // A function-local static is built on the first call and kept until the program ends, so the
    // returned reference stays valid for the callers' loops.
    static const std::vector<const TipoSagres *> tipos{
        &TipoRestosInscritosSagres(),  &TipoEstornoRestosSagres(),     &TipoPagamentoRestosSagres(),
        &TipoItemPagamentoRestosSagres(), &TipoRetencaoRestosSagres(), &TipoEstornoPagamentoRestosSagres(),
        &TipoLiquidacaoRestosSagres(), &TipoEstornoLiquidacaoRestosSagres(),
    };
    return tipos;
}

// All types are written with the same a.ctx and for the competence it has at that moment. To write
// another month, call a.competencia first and then this function again.
void escreveRestos(Ambiente &a)
{
    for (const TipoSagres *tipo : tiposRestos())
        EscreveTipoSagres(a.db(), a.ctx, *tipo);
}

// The findings with their LINHA; the message of a refused insert by what it
// names: the duplicate key or the test's constraint.
QStringList achadosComLinha(Ambiente &a)
{
    // With true, a finding ends in its LINHA, which gives eight fields separated by bars. In
    // "Erro|Restos|Restos|Credor|message|3|77|0" the message is field 4, counted from zero, and
    // LINHA is field 7. Each finding must therefore have at least five fields for c[4] to exist.
    QStringList r;
    for (const QString &achado : a.achados(true)) {
        QStringList c = achado.split(u'|');
        // The database's own wording of a refusal varies with the table and the values, so the
        // field is reduced to the key or constraint name. After the first replacement the text is
        // just "PRIMARY", which does not contain the second name.
        for (const QString &nome : {u"PRIMARY"_s, u"CK_TESTE"_s})
            if (c[4].contains(nome))
                c[4] = nome;
        // A message with neither name passes through unchanged, so tests can still compare the
        // full wording of the ordinary findings.
        r << c.join(u'|');
    }
    return r;
}

}

// The competence is not set here, so the file names show the one an Ambiente starts with: 032017,
// March 2017. The comparison covers the whole content, including padding, line ends and the order
// of the lines.
TEST(SagresRestos, EveryFileOfTheMonthByteForByte)
{
    Ambiente a;
    restosDoFixture(a);
    escreveRestos(a);
    // The names are written out rather than taken from TipoSagres::arquivo, so a changed file name
    // in a type makes this test fail. The streamed name tells which of the files differs.
    for (const char *nome :
         {"RestosInscritos.txt", "EstornoRestos.txt", "PagamentosRestos.txt", "ItemPagamentosRestos.txt",
          "RetencaoRestos.txt", "PagamentoRestoEstorno.txt", "LiquidacaoRestos.txt", "LiquidacaoRestosEstorno.txt"})
        EXPECT_EQ(a.arquivo(u"123456032017"_s + QString::fromLatin1(nome)),
                  esperadoRestos(u"123456032017"_s + QString::fromLatin1(nome)))
            << nome;
    // The findings come in commitment order. Commitment 2 fails because officer 999 has no person
    // row, 3 because its natural person has a CNPJ but no CPF, and 4 because it has no person at
    // all, which leaves the code field empty. A finding of this kind does not keep the row out:
    // the duplicate case further down still counts four inscription lines from these same four
    // commitments.
    EXPECT_EQ(achadosComLinha(a),
              (QStringList{
                  u"Erro|Restos|Restos|U.O.|Unidade Vinculada Não Existe ou Sem Ordenador|03-01|2015.010|0"_s,
                  u"Erro|Restos|Restos|Credor|CNPJ ou CPF do Credor Inválido|3|77|0"_s,
                  u"Erro|Restos|Restos|Credor|CNPJ ou CPF do Credor Inválido||5|0"_s,
              }));
    // The counter lives in the context, so one writer call per type brings it to eight.
    EXPECT_EQ(a.ctx.ArquivosGerados, 8);
}

// Payment 4 is dated 20 February and its reversal 5 March. The payment belongs to the February
// file although it was later reversed, and the reversal is placed by its own date, not by the
// payment's.
TEST(SagresRestos, FebruaryHasTheReversedPaymentAndMarchItsReversal)
{
    Ambiente a;
    restosDoFixture(a);
    // The month is changed after the fixture is loaded: the data stay the same and just the
    // selection moves.
    a.competencia(2);
    escreveRestos(a);
    EXPECT_EQ(a.arquivo(u"123456022017PagamentosRestos.txt"_s), esperadoRestos(u"123456022017PagamentosRestos.txt"_s));
    // A null QByteArray compares equal to an empty one, so this asks for a reversal file without a
    // single byte.
    EXPECT_EQ(a.arquivo(u"123456022017PagamentoRestoEstorno.txt"_s), QByteArray());
    // The inscription is the same list in every competence.
    EXPECT_EQ(a.arquivo(u"123456022017RestosInscritos.txt"_s), esperadoRestos(u"123456032017RestosInscritos.txt"_s));
    // "Loa" has no month: only the inscription has lines.
    a.competencia(0);
    // This second pass runs in the same database as the February one. The month is part of the
    // file name, 002017 against 022017, so the files do not overwrite each other, and the rows
    // already staged for February must not block or add to those of month 0.
    escreveRestos(a);
    for (const TipoSagres *tipo : tiposRestos()) {
        // Pointer comparison is enough here, since the list was built from the same accessor.
        if (tipo == &TipoRestosInscritosSagres())
            continue;
        EXPECT_EQ(a.arquivo(u"123456002017"_s + tipo->arquivo), QByteArray()) << tipo->arquivo.toStdString();
    }
    // The March sample serves again, which also shows that the lines of the inscription carry no
    // trace of the competence.
    EXPECT_EQ(a.arquivo(u"123456002017RestosInscritos.txt"_s), esperadoRestos(u"123456032017RestosInscritos.txt"_s));
}

// Each case gets a procurement and a commitment of its own, both with the code of its position in
// the list, so that the staged row can be traced back to the modality that produced it.
TEST(SagresRestos, TheProcurementModalityCodes)
{
    // The first value is what LICMODALIDADE holds, the second what must be staged. The two do not
    // run in parallel: "1" gives "03" while "3" gives "01". Several inputs may share a result, as
    // "9", "10" and "I" all give "09", and "6" gives "00".
    const std::pair<const char *, const char *> casos[] = {
        {"0", "07"}, {"1", "03"}, {"2", "02"}, {"3", "01"}, {"4", "04"}, {"5", "05"},
        {"6", "00"}, {"7", "08"}, {"8", "10"}, {"9", "09"}, {"10", "09"}, {"I", "09"},
    };
    Ambiente a;
    int codigo = 0;
    for (const auto &[modalidade, esperadoCodigo] : casos) {
        ++codigo;
        a.db().exec(u"INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICMODALIDADE) VALUES (:C, '1', :M)"_s,
                    {{u"C"_s, codigo}, {u"M"_s, QString::fromLatin1(modalidade)}});
        // The single binding of C fills three places: the commitment's key, its number and the
        // procurement it refers to. Because number and key are equal, the check below can find the
        // row by the counter alone.
        a.db().exec(u"INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEEXERCICIO, RPEORGAO, RPEUNIDADE, RPELICITACAO) "
                    "VALUES (:C, :C, 2016, '02', '01', :C)"_s,
                    {{u"C"_s, codigo}});
    }
    // One call stages all the cases together, so it has to come after the first loop and before
    // the second.
    EscreveTipoSagres(a.db(), a.ctx, TipoRestosInscritosSagres());
    // The second loop must count from the start again and walk the list in the same order, or
    // codes would be compared with the wrong modality.
    codigo = 0;
    for (const auto &[modalidade, esperadoCodigo] : casos) {
        ++codigo;
        // The staged column is read instead of the file, which keeps this test independent of
        // where the code sits in the line. The number goes through NumeroSagres with width 10
        // because the table holds the converted form, not the bare counter.
        EXPECT_EQ(a.db()
                      .scalar(u"SELECT RPI_MOD_LIC FROM SGR_RP_INSCRITO WHERE RPI_EMPENHO = :N"_s,
                              {{u"N"_s, NumeroSagres(QString::number(codigo), 10)}})
                      .toString(),
                  QString::fromLatin1(esperadoCodigo))
            << modalidade;
    }
}

// A refusal may come from a repeated primary key or from a CHECK constraint added for the test. In
// both cases the writer has to go on with the remaining rows, leave the refused one out of the
// file and log it once.
TEST(SagresRestos, ARefusedRowIsMissingAndLoggedAsItsFileSays)
{
    // A case describes one refusal in one type. The type is held by reference, so it must refer to
    // an object that outlives the array, as those returned by the accessors do.
    struct Caso {
        const char *nome;
        const char *sql;        // makes the table refuse a row
        const TipoSagres &tipo;
        QStringList esperados;  // the refusal's findings with their LINHA
        int linhas;             // of the file
    };
    // A repeated key is logged as "Aviso", another refusal as "Erro". What identifies the row
    // depends on the type: inscriptions, cancellations and payments give the commitment's code and
    // number with LINHA 0, while withholdings, liquidations and their cancellations leave those
    // fields blank and give just LINHA. Counts follow from the fixture: March has five payments
    // (1, 2, 3, 5 and 6), so refusing payment 2 leaves 4, and it has four liquidations, so
    // refusing the one of 400 leaves 3.
    const Caso casos[] = {
        {"inscription duplicate",
         "INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEEXERCICIO, RPEORGAO, RPEUNIDADE, RPEORGAOATUAL, "
         "RPEUNIDADEATUAL, RPEPESSOA) VALUES (6, '1234-567', 2016, '02', '01', '02', '01', 1)",
         TipoRestosInscritosSagres(), {u"Aviso|Restos|Restos||PRIMARY|6|1234-567|0"_s}, 4},
        {"inscription refused",
         "ALTER TABLE SGR_RP_INSCRITO ADD CONSTRAINT CK_TESTE CHECK (RPI_VALOR_INSCRITO <> 45.5)",
         TipoRestosInscritosSagres(), {u"Erro|Restos|Restos||CK_TESTE|3|77|0"_s}, 3},
        {"cancellation duplicate",
         "INSERT INTO RPEMPENHOANULACAO (RPACOD, RPARPEMPENHO, RPADATA, RPAVALOR) VALUES (5, 1, '2017-03-05', 100)",
         TipoEstornoRestosSagres(), {u"Aviso|Restos|Restos||PRIMARY|1|1234-567|0"_s}, 3},
        {"payment refused", "ALTER TABLE SGR_RP_PAGAMENTO ADD CONSTRAINT CK_TESTE CHECK (RPP_PAGAMENTO <> '0000002')",
         TipoPagamentoRestosSagres(), {u"Erro|Restos|Restos||CK_TESTE|1|1234-567|0"_s}, 4},
        {"item refused", "ALTER TABLE SGR_ITEN_RPPAG ADD CONSTRAINT CK_TESTE CHECK (SRR_SEQ_PAGAMENTO <> '0000003')",
         TipoItemPagamentoRestosSagres(), {u"Erro|Restos|Restos||CK_TESTE|2|2|3"_s}, 4},
        {"reversal duplicate",
         "INSERT INTO RPPAGAMENTOESTORNO (RPECOD, RPERPPAGAMENTO, RPEDATA, RPEVALOR, RPEJUSTIFICATIVA) "
         "VALUES (3, 4, '2017-03-05', 80, 'Estorno por devolução do cheque ao banco, ' || LPAD('', 160, 'x'))",
         TipoEstornoPagamentoRestosSagres(), {u"Aviso|Restos|Restos||PRIMARY|4|4|2"_s}, 1},
        {"withholding refused", "ALTER TABLE SGR_RP_RETENCAO ADD CONSTRAINT CK_TESTE CHECK (RPR_VALOR <> 12.34)",
         TipoRetencaoRestosSagres(), {u"Erro||||CK_TESTE|||1"_s}, 2},
        {"liquidation refused", "ALTER TABLE SGR_RP_LIQ ADD CONSTRAINT CK_TESTE CHECK (RPL_VALOR <> 400)",
         TipoLiquidacaoRestosSagres(), {u"Erro||||CK_TESTE|||1"_s}, 3},
        {"liquidation cancellation refused",
         "ALTER TABLE SGR_RPLIQ_ESTORNO ADD CONSTRAINT CK_TESTE CHECK (ELR_ID <> 2)",
         TipoEstornoLiquidacaoRestosSagres(), {u"Erro||||CK_TESTE|||2"_s}, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case takes a new Ambiente, because the added rows and the constraint CK_TESTE must
        // not reach the next case.
        Ambiente a;
        restosDoFixture(a);
        // The statement runs after the fixture and before the writer: a constraint is then added
        // while no row is staged, and a duplicate joins the rows it repeats. The text is decoded
        // as UTF-8 because the reversal case repeats a justification with accents, which must
        // equal the stored one.
        a.sql(QString::fromUtf8(c.sql));
        EscreveTipoSagres(a.db(), a.ctx, c.tipo);
        QStringList recusas;
        // The fixture also causes ordinary findings, such as those about the creditor, which are
        // dropped here. The bars on both sides make the name match a whole field, which works
        // because achadosComLinha has cut the message down to it.
        for (const QString &achado : achadosComLinha(a))
            if (achado.contains(u"|PRIMARY|"_s) || achado.contains(u"|CK_TESTE|"_s))
                recusas << achado;
        EXPECT_EQ(recusas, c.esperados);
        // A line ends in one line feed, so counting them gives the number of lines written.
        EXPECT_EQ(a.arquivo(u"123456032017"_s + c.tipo.arquivo).count('\n'), c.linhas);
    }
}

// Here the writers are reached through GeraSagres, as in a full export, and not called directly.
TEST(SagresRestos, TheRunWritesTheseFilesAndARerunClearsTheirRowsFirst)
{
    Ambiente a;
    sagres_teste::LeisDoOrcamento(a.db());
    restosDoFixture(a);
    // These are values of TipoSagres::botao and must match letter for letter, including the
    // capitals of "RpLIq". They go into the finding searched for below, where a misspelt name
    // would match nothing and prove nothing, and into the lookup at the end, which expects to find
    // each of them.
    const QStringList botoes{u"ReOrc"_s, u"Rex"_s,     u"dex"_s,   u"rpi"_s,  u"RpEstorno"_s, u"RpLIq"_s,
                             u"RpLiqEst"_s, u"RpPag"_s, u"RpPagIt"_s, u"rppagret"_s, u"RpEst"_s};
    // The second pass meets the rows staged by the first. Equal files in both passes show that the
    // run clears them before staging again.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        GeraSagres(a.db(), a.ctx, [] {});
        // The finding would say that no generator is available for the button. QString::arg
        // replaces every occurrence of %1, so one call fills all three places.
        for (const QString &botao : botoes)
            EXPECT_FALSE(a.achados().contains(
                u"Erro|Arquivos do SAGRES|Geradores|%1|Gerador %1 indisponível|%1|"_s.arg(botao)));
        for (const TipoSagres *tipo : tiposRestos())
            EXPECT_EQ(a.arquivo(u"123456032017"_s + tipo->arquivo), esperadoRestos(u"123456032017"_s + tipo->arquivo))
                << tipo->arquivo.toStdString();
    }
    // The clearing empties every table of these files from the competence on.
    LimpaCompetenciaSagres(a.db(), a.ctx);
    // This list is wider than tiposRestos(): it has eleven buttons against eight types, so the
    // clearing is checked for three further tables too.
    for (const QString &botao : botoes) {
        // The first star takes the element from the iterator, the second follows the pointer
        // stored there. begin and end come from separate calls, so TiposSagres() has to return the
        // same container both times.
        const TipoSagres &tipo = **std::find_if(TiposSagres().begin(), TiposSagres().end(),
                                                [&](const TipoSagres *t) { return t->botao == botao; });
        // The count has no condition on the competence, so rows left over from another month would
        // show up as well.
        EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM "_s + tipo.tabela), 0) << tipo.tabela.toStdString();
    }
}
