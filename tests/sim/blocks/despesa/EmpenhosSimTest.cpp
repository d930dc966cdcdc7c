// Commitments from 2018 (601), both windows.
#include "sim/blocks/despesa/EmpenhosSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "DocumentosDespesaTeste.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <tuple>

using testing_support::readAll;
using testing_support::ScriptedPrompt;

namespace {

// Each test follows one order: janela sets the year and month, rows are inserted, the writer runs,
// and then the staged table, the file, the register and the findings are compared. janela has to
// come first because empenho, mesDeMarco and arquivo all take the year from ctx.Competencia.
class Empenhos : public DocumentoDespesaTeste {
protected:
    Empenhos()
    {
        // These entity values come back in the output wherever a creditor's own are replaced: the
        // CNPJ as the document of nature 31909200 paid to the type 6 person, the CEP and phone in
        // the fields of person 2.
        ctx.CnpjEntidadeSim = QStringLiteral("07654321000188");
        ctx.CepEntidadeSim = QStringLiteral("62000000");
        ctx.FoneEntidadeSim = QStringLiteral("08530001000");
        exec("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (6, 'CE')");
        exec("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (1, 6, 'FORTALEZA')");
        // UNDSIMINDIVIDUAL decides which commitments a run takes. Per governo it is matched with
        // ctx.GovernoAtual; in the older window unit 02/02, with 2, is left out, except before
        // 2018 for entity types other than the prefeitura. Unit 03/01 has no value and still takes
        // part in the older window.
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('02', '01', 1)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('02', '02', 2)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('03', '01')");
        for (const char *n : {"33903900", "33903600", "33901100", "33901600", "33901400", "31909200", "44905200",
                              "33903000"})
            t.db().exec(QStringLiteral("INSERT INTO NATUREZADESPESA (NATCOD) VALUES (:N)"),
                        {{QStringLiteral("N"), QString::fromLatin1(n)}});
        // This event makes a commitment of nature 33903000 need an accounting-plan account from
        // 2018's successor year on, as the 2019 round of the PCASP test shows. Other tests use the
        // same nature before 2018, where no such finding is raised.
        exec("UPDATE NATUREZADESPESA SET NATEVENTOPCASP = '5' WHERE NATCOD = '33903000'");
        // The row gives a different answer for each era: 2018 takes '2' and '00100' from the last
        // two columns, 2019 and 2020 split FONCOD into "1" and "001000000", and 2023 splits
        // FONCODORIGINAL into "1" and "500000000".
        exec("INSERT INTO FONTERECURSO (FONCOD, FONCODORIGINAL, FONVINCULACAO, FONESPECIFICACAO) "
             "VALUES ('1001000000', '1500000000', '2', '00100')");
        // The well-formed creditor. Its phone '(85) 3333-4444' is reduced to digits with a leading
        // zero, "08533334444", in the 2019 and 2023 files.
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, "
             "PESUF, PESTELEFONE) VALUES (1, 'FORNECEDOR ALFA LTDA', 1, '11222333000181', 'RUA A 10', 'CENTRO', "
             "'60010000', 1, 'CE', '(85) 3333-4444')");
        // Nearly every column here needs repair. The name loses its '@' and, being short, becomes
        // "Nome credor - ANA"; the seven-digit CEP, the unknown state XX and the absent phone give
        // way to the entity's values in their own fields. The joined address still shows the raw
        // CEP6000000 and XX.
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, "
             "PESUF) VALUES (2, 'AN@A', 2, '12345678909', 'RUA B', 'SUL', '6000000', 1, 'XX')");
        // The payroll creditor has type 6 and no document, so whatever number is staged for it
        // comes from an override. Its long name tests the cut to 60 characters, and 'EX' tests a
        // state code that is not a Brazilian state but is kept.
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCIDADE, PESUF, PESCEP) "
             "VALUES (6, 'FOLHA DE PAGAMENTO DOS SERVIDORES MUNICIPAIS DA ADMINISTRACAO DIRETA DO MUNICIPIO', 6, 1, "
             "'EX', '60020000')");
        // PESCIDADE is left unset, which is what stops the run in the city tests. A city that is
        // filled in but matches no code behaves differently and only leaves the staged city empty.
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESUF) VALUES (7, 'SEM CIDADE DEFINIDA', 1, 'CE')");
        // Appropriation 10 is the default of empenho and is large enough never to go negative
        // here. Appropriation 20 holds just 30, so a single commitment of 40 takes it to -10.
        exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTVALOR) VALUES (10, 1000)");
        exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTVALOR) VALUES (20, 30)");
    }

    void janela(bool porGoverno, int ano, int mes = 3)
    {
        // The competence is month then year, so March 2019 is "032019"; the month is padded to two
        // digits because ano() and arquivo() cut the text at fixed positions. File names and the
        // file's own competence field turn it round, to 201903.
        ctx.PorGoverno = porGoverno;
        ctx.Exercicio = ano;
        ctx.Competencia = QStringLiteral("%1%2").arg(mes, 2, 10, QLatin1Char('0')).arg(ano);
    }
    QString ano() const { return ctx.Competencia.mid(2, 4); }

    // A commitment of the competence's year; extras are "COLUMN = value" pairs.
    void empenho(int cod, const char *numero, const char *mesDia, const char *natureza, const char *valor,
                 int pessoa = 1, const char *orgao = "02", const char *unidade = "01", const char *extras = nullptr)
    {
        // The date is built from the competence's year, so "03-05" under "032019" becomes
        // 2019-03-05. The history text carries a '#' that the file must not contain: 'Compra de
        // #material' is written as "Compra de material". The value travels as text and is cast,
        // which keeps the cents exact.
        t.db().exec(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPFUNCAO, "
                                   "EMPSUBFUNCAO, EMPPROGRAMA, EMPPA, EMPSUBPA, EMPNATUREZA, EMPMODALIDADE, "
                                   "EMPHISTORICO, EMPDOTACAO, EMPVALOR, EMPFONTERECURSO, EMPPESSOA) VALUES (:C, :N, :O, "
                                   ":U, :D, '04', '122', '0001', '2001', '0000', :NAT, 'O', 'Compra de #material', 10, "
                                   "CAST(:V AS NUMERIC(18,4)), '1001000000', :P)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("N"), QString::fromLatin1(numero)},
                     {QStringLiteral("O"), QString::fromLatin1(orgao)},
                     {QStringLiteral("U"), QString::fromLatin1(unidade)},
                     {QStringLiteral("D"), QDate::fromString(ano() + u'-' + QString::fromLatin1(mesDia), Qt::ISODate)},
                     {QStringLiteral("NAT"), QString::fromLatin1(natureza)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)},
                     {QStringLiteral("P"), pessoa}});
        // The extras are pasted into the UPDATE as SQL text, which lets one call set several
        // columns or replace a default such as EMPDOTACAO. They therefore have to be valid
        // assignments, with text values already quoted.
        if (extras)
            t.db().exec(QStringLiteral("UPDATE EMPENHO SET %1 WHERE EMPCOD = :C").arg(QString::fromLatin1(extras)),
                        {{QStringLiteral("C"), cod}});
    }
    // The start of the term is an integer in year-month-day form, 20190301 for 1 March 2019, and
    // no end is given. Terms of one unit are told apart by their start alone, so a later one takes
    // over from the one before.
    void ordenador(const char *orgao, const char *unidade, int inicio, const char *cpf)
    {
        t.db().exec(QStringLiteral("INSERT INTO SIM_OD109 (OD_CODIGO_ORGAO, OD_CODIGO_UNIDADE, OD_DATA_INICIO_GESTAO, "
                                   "OD_CPF) VALUES (:O, :U, :D, :C)"),
                    {{QStringLiteral("O"), QString::fromLatin1(orgao)},
                     {QStringLiteral("U"), QString::fromLatin1(unidade)},
                     {QStringLiteral("D"), inicio},
                     {QStringLiteral("C"), QString::fromLatin1(cpf)}});
    }

    // The description is built from ctx on every call, so a changed window or year takes effect at
    // the next gera. The test on repeated balances avoids this helper because it needs one
    // description to serve two runs.
    void gera() { ExecutaRegistroSim(DescricaoEmpenhosNE601(PerfilSim::de(ctx)), ctx, t.db()); }
    // The name follows the current competence: "032019" gives NE201903.DCD. After a second janela
    // call this reads the new month's file, not the earlier one.
    QByteArray arquivo() { return readAll(saida(QStringLiteral("NE%1%2.DCD").arg(ano(), ctx.Competencia.left(2)))); }

    // A staged column of a commitment.
    QString staged(const char *numero, const char *coluna)
    {
        // Rows are looked up by commitment number alone, so a number must be unique in the staged
        // table for the answer to be definite; loops over years empty the table for this reason. A
        // NULL column becomes a null QString, which Qt treats as equal to "", so an expected ""
        // accepts NULL and blank alike.
        return t.db()
            .scalar(QStringLiteral("SELECT %1 FROM SIM_NE601 WHERE NE_EMPENHO = :N").arg(QString::fromLatin1(coluna)),
                    {{QStringLiteral("N"), QString::fromLatin1(numero)}})
            .toString();
    }

    // The order of the fields is the order of the values in every expected list: severity,
    // relation, message, the two occurrences and the line. The defaulted comparison checks all of
    // them, so a finding with the right message on the wrong line fails.
    struct Achado {
        QString ocorrencia3, relacao, erro, ocorrencia1, ocorrencia2;
        // The expected values are 100 plus the position of the commitment among those read, in
        // order of number. It is not the commitment's code: 0039 in the creditor test has code 5
        // but is sixth by number, giving 106.
        int linha;
        bool operator==(const Achado &) const = default;
    };
    std::vector<Achado> achados()
    {
        std::vector<Achado> r;
        // Sorting by line and then by message gives a fixed order when one commitment has several
        // findings, so the expected vectors must be written in that order.
        auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ERROS ORDER BY LINHA, ERRO"));
        q.exec();
        while (q.next()) {
            // Every finding read here has to carry this table name. The test of the process and
            // its items reads SIM_ERROS by itself, because one of its findings is filed under
            // "Empenhos".
            EXPECT_EQ(q.text("TABELA"), QStringLiteral("601-Empenhos"));
            r.push_back({q.text("OCORRENCIA3"), q.text("RELACAO"), q.text("ERRO"), q.text("OCORRENCIA1"),
                         q.text("OCORRENCIA2"), int(q.integer("LINHA"))});
        }
        return r;
    }

    // The month's commitments of the fixture: two of appropriation 10 in unit
    // 02/01, one without creditor row and one of the unit sent on its own; one
    // of February; earlier staged rows of February (this year and the year before).
    void mesDeMarco()
    {
        // The values are chosen so that each total shows which rows it took in. 100 + 50 is what
        // is sent, 5 more is the missing creditor, 7 the other unit, and 20 February's commitment.
        // From 2018 on all five reduce appropriation 10: 1000 - 182 = 818.
        empenho(1, "0001", "03-05", "33903900", "100");
        empenho(2, "0002", "03-20", "33903600", "50", 2, "02", "01", "EMPFONTECOMPLEMENTO = '1234'");
        empenho(3, "0003", "03-21", "33903900", "5", 99);
        empenho(4, "0004", "03-22", "33903900", "7", 1, "02", "02");
        empenho(5, "0005", "02-10", "33903900", "20");
        // The items of the first commitment add up to 99.99 against 100, so one cent is enough for
        // the 2019 finding. The second one's single item matches its 50 and stays silent, and
        // commitments with no items at all raise nothing there.
        exec("INSERT INTO EMPENHOITEM (EMICOD, EMIEMPENHO, EMIVALORTOTALITEM) VALUES (1, 1, 60)");
        exec("INSERT INTO EMPENHOITEM (EMICOD, EMIEMPENHO, EMIVALORTOTALITEM) VALUES (2, 1, 39.99)");
        exec("INSERT INTO EMPENHOITEM (EMICOD, EMIEMPENHO, EMIVALORTOTALITEM) VALUES (3, 2, 50)");
        // The authoriser is the one whose term began last on or before the commitment's date. With
        // terms from 2000, 1 March and 10 March, the commitment of 5 March gets 22222222222 and
        // that of 20 March gets 33333333333.
        ordenador("02", "01", 20000101, "11111111111");
        ordenador("02", "01", (ano().toInt() * 100 + 3) * 100 + 1, "22222222222");
        ordenador("02", "01", (ano().toInt() * 100 + 3) * 100 + 10, "33333333333");
        // This row and the next stand for earlier runs and have no matching EMPENHO row, so they
        // can only reach totals taken from the staged table. The 10 of this year's February may
        // count; the 1000 of the previous year would be obvious if it did.
        t.db().exec(QStringLiteral("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_VALOR_EMPENHO, NE_COMPETENCIA, GOVERNO) "
                                   "VALUES ('0099', 10, :C, 1)"),
                    {{QStringLiteral("C"), QStringLiteral("02") + ano()}});
        t.db().exec(QStringLiteral("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_VALOR_EMPENHO, NE_COMPETENCIA, GOVERNO) "
                                   "VALUES ('0098', 1000, :C, 1)"),
                    {{QStringLiteral("C"), QStringLiteral("02") + QString::number(ano().toInt() - 1)}});
    }
};

TEST_F(Empenhos, OlderWindow2019WritesTheFileTheHistoryAndTheRegisterWithTotals)
{
    janela(false, 2019);
    // Both written lines close at 818.00, the balance after all of the appropriation's commitments
    // up to March. The opening balance is that figure plus the line's own value, 818 + 100 = 918
    // and 818 + 50 = 868, so it is not a running balance from one line to the next.
    mesDeMarco();
    gera();

    // Fund source from the code; 44 fields; one balance for the appropriation's two commitments.
    EXPECT_EQ(arquivo(),
              QByteArray("\"601\",\"027\",201900,\"02\",\"01\",20190305,\"0001\",201903,\"04\",\"122\",\"0001\",\"2\","
                         "\"001\",\"0000\",\"33903900\",\"1\",\"001000000\",\"\",\"O\",\"Compra de material\",918.00,"
                         "100.00,818.00,\"\",\"\",0,\"\",0,\"F\",\"1\",\"11222333000181\",\"FORNECEDOR ALFA LTDA\","
                         "\"RUA A 10,CENTRO,CEP60010000,FORTALEZA,CE\",\"08533334444\",\"60010000\",\"FORTALEZA\","
                         "\"CE\",0,\"\",\"\",\"22222222222\",0,\"\",\"\"\r\n"
                         "\"601\",\"027\",201900,\"02\",\"01\",20190320,\"0002\",201903,\"04\",\"122\",\"0001\",\"2\","
                         "\"001\",\"0000\",\"33903600\",\"1\",\"001000000\",\"\",\"O\",\"Compra de material\",868.00,"
                         "50.00,818.00,\"\",\"\",0,\"\",0,\"F\",\"2\",\"12345678909\",\"Nome credor - ANA\","
                         "\"RUA B,SUL,CEP6000000,FORTALEZA,XX\",\"08530001000\",\"62000000\",\"FORTALEZA\",\"CE\",0,"
                         "\"\",\"\",\"33333333333\",0,\"\",\"\"\r\n"));
    // The staged competence keeps the month-year form, while the file line shows 201903. Checking
    // both guards against mixing the two forms, since the history is later searched by this
    // column.
    EXPECT_EQ(staged("0001", "NE_TIPO_DOCUMENTO"), QStringLiteral("601"));
    EXPECT_EQ(staged("0001", "NE_CODIGO_MUNICIPIO"), QStringLiteral("027"));
    EXPECT_EQ(staged("0001", "NE_COMPETENCIA"), QStringLiteral("032019"));
    // The complement is staged in 2019 although that year's 44-field line has no place for it, and
    // an unset one becomes "0000". It reaches the file only with the 45-field line.
    EXPECT_EQ(staged("0002", "NE_COMP_FONTE"), QStringLiteral("1234"));
    EXPECT_EQ(staged("0001", "NE_COMP_FONTE"), QStringLiteral("0000"));
    // The older window leaves GOVERNO empty on its own rows, yet the total below still counts row
    // 0099, which was staged with governo 1. Governo plays no part in the totals of this window.
    EXPECT_TRUE(t.db().scalar(QStringLiteral("SELECT GOVERNO FROM SIM_NE601 WHERE NE_EMPENHO = '0001'")).isNull());
    // 0003 has no creditor row, 0004 belongs to the unit sent on its own and 0005 is of February.
    // All three are missing from the history even though some of them count in the register.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_NE601 WHERE NE_EMPENHO IN ('0003', '0004', '0005')"), 0);

    // SOMAVARNEO counts the commitment without creditor, not the individual
    // unit's; TOTSIM the exercise's months up to March only.
    EXPECT_EQ(registros(), (std::vector<Registro>{{"601", "NE201903.DCD", "NOTAS DE EMPENHOS", "D", "1", "2", "150,00",
                                                   "155,00", "160,00", "175,00", ""}}));
    // Only the one-cent difference on 0001 is reported. The finding does not hold the commitment
    // back: its line is in the file compared above.
    EXPECT_EQ(achados(), (std::vector<Achado>{{"Erro", "Ítens de Empenho",
                                               "Valor do Empenho Difere do Total dos Ítens do Empenho", "0001", "0001",
                                               101}}));
    // The step counter moves on once per finished run; the tests in which the run is stopped
    // expect it to stay at 0.
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST_F(Empenhos, PerGovernoWritesFortyFiveFieldsForItsUnitsOnly)
{
    janela(true, 2023);
    // The governo and the flags of the two units are set before the month is seeded and run.
    // Swapping the flags turns 02/01 into governo 2's unit and 02/02 into governo 1's, so a run
    // that kept to fixed units instead of the flags would send the wrong commitments.
    ctx.GovernoAtual = 2;
    exec("UPDATE UNIDADEORCAMENTARIA SET UNDSIMINDIVIDUAL = 2 WHERE UNDCODORGAO = '02' AND UNDCODIGO = '01'");
    exec("UPDATE UNIDADEORCAMENTARIA SET UNDSIMINDIVIDUAL = 1 WHERE UNDCODORGAO = '02' AND UNDCODIGO = '02'");
    mesDeMarco();
    // This row is of the right month but of governo 1. If the staged total were filtered by
    // competence alone it would come to 163 with the February row, not 150.
    exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_VALOR_EMPENHO, NE_COMPETENCIA, GOVERNO) VALUES ('0097', 3, '032023', 1)");
    // The other unit gets an authoriser as well, so that its commitment 0004 is kept out by its
    // governo and not for want of one.
    ordenador("02", "02", 20230101, "44444444444");
    gera();

    // Only 0001, 0002 and 0003 (no creditor) are of governo 2's unit 02/01.
    EXPECT_EQ(arquivo(),
              QByteArray("\"601\",\"027\",202300,\"02\",\"01\",20230305,\"0001\",202303,\"04\",\"122\",\"0001\",\"2\","
                         "\"001\",\"0000\",\"33903900\",\"1\",\"500000000\",\"\",\"O\",\"Compra de material\",918.00,"
                         "100.00,818.00,\"\",\"\",0,\"\",0,\"F\",\"1\",\"11222333000181\",\"FORNECEDOR ALFA LTDA\","
                         "\"RUA A 10,CENTRO,CEP60010000,FORTALEZA,CE\",\"08533334444\",\"60010000\",\"FORTALEZA\","
                         "\"CE\",0,\"\",\"\",\"22222222222\",0,\"\",\"\",\"0000\"\r\n"
                         "\"601\",\"027\",202300,\"02\",\"01\",20230320,\"0002\",202303,\"04\",\"122\",\"0001\",\"2\","
                         "\"001\",\"0000\",\"33903600\",\"1\",\"500000000\",\"\",\"O\",\"Compra de material\",868.00,"
                         "50.00,818.00,\"\",\"\",0,\"\",0,\"F\",\"2\",\"12345678909\",\"Nome credor - ANA\","
                         "\"RUA B,SUL,CEP6000000,FORTALEZA,XX\",\"08530001000\",\"62000000\",\"FORTALEZA\",\"CE\",0,"
                         "\"\",\"\",\"33333333333\",0,\"\",\"\",\"1234\"\r\n"));
    // Here the governo of the run is stored on the staged row, which is what lets the total of
    // earlier runs be separated by governo, unlike the older window.
    EXPECT_EQ(staged("0001", "GOVERNO"), QStringLiteral("2"));
    EXPECT_EQ(staged("0001", "NE_SUB_ELEMENTO"), QStringLiteral("0000"));
    // The February rows staged for governo 1 and the other governo's March row stay out.
    EXPECT_EQ(registros(), (std::vector<Registro>{{"601", "NE202303.DCD", "NOTAS DE EMPENHOS", "D", "1", "2", "150,00",
                                                   "155,00", "150,00", "175,00", "2"}}));
}

// Two commitments of one creditor and nature are both sent; one whose nature
// is not registered is not, nor one whose creditor is missing.
TEST_F(Empenhos, PerGovernoSendsEachCommitmentOfARegisteredCreditorAndNatureOnce)
{
    // Unit 02/01 carries flag 1 in the seeded data, so governo 1 takes all five commitments into
    // consideration and only the creditor and nature checks decide.
    janela(true, 2023);
    ctx.GovernoAtual = 1;
    empenho(1, "0001", "03-05", "33903900", "100");
    empenho(2, "0002", "03-06", "33903900", "40");
    // Nature 99999999 has no row in NATUREZADESPESA and person 99 none in PESSOA. Each fault is
    // placed on its own commitment, with everything else valid, so that each check is tested
    // separately.
    empenho(3, "0003", "03-07", "99999999", "5");
    empenho(4, "0004", "03-08", "33903600", "7", 2);
    empenho(5, "0005", "03-09", "33903600", "9", 99);
    ordenador("02", "01", 20230101, "11111111111");
    gera();

    // Two rows share creditor 1 and nature 33903900, so joining through those tables must neither
    // merge nor multiply them. The value is read as text to show both decimals.
    EXPECT_EQ(valoresSql("SELECT NE_EMPENHO || '|' || NE_VALOR_EMPENHO || '|' || GOVERNO FROM SIM_NE601 "
                         "ORDER BY NE_EMPENHO"),
              (QStringList{"0001|100.00|1", "0002|40.00|1", "0004|7.00|1"}));
    // Each record ends with CR and LF, the last one included, so the count of line ends is the
    // count of records.
    EXPECT_EQ(arquivo().count("\r\n"), 3);
}

TEST_F(Empenhos, TheBalanceIsSummedAgainOnEachRunOfTheSameWriter)
{
    janela(true, 2023);
    ctx.GovernoAtual = 1;
    mesDeMarco();
    // The April commitment is already present during the March run. March must still close at 818,
    // which shows that the sum stops at the month of the run.
    empenho(6, "0006", "04-02", "33903900", "18");
    // One description is kept for both runs on purpose. If it held on to the balance worked out in
    // March, April would start from stale figures; only ctx changes between the two calls.
    const DescricaoRegistroSim d = DescricaoEmpenhosNE601(PerfilSim::de(ctx));
    ExecutaRegistroSim(d, ctx, t.db());
    janela(true, 2023, 4);
    ExecutaRegistroSim(d, ctx, t.db());

    // March's balance of appropriation 10 after its commitments (1000 - 182),
    // April's after the April commitment as well.
    EXPECT_EQ(staged("0001", "NE_SALDO_ATUAL_DOTACAO"), QStringLiteral("818"));
    EXPECT_EQ(staged("0002", "NE_SALDO_ANT_DOTACAO"), QStringLiteral("868"));
    // April opens where March closed, 818, and ends at 818 - 18 = 800. The March rows read above
    // still hold their own figures after the second run.
    EXPECT_EQ(staged("0006", "NE_SALDO_ANT_DOTACAO"), QStringLiteral("818"));
    EXPECT_EQ(staged("0006", "NE_SALDO_ATUAL_DOTACAO"), QStringLiteral("800"));
}

TEST_F(Empenhos, FundSourceAndLineLengthByExercise)
{
    // Each case pairs a year with the source group and detail expected from the single
    // FONTERECURSO row, and with the number of fields in that year's line.
    struct Caso {
        int ano;
        const char *grupo, *especifica;
        int campos;
    };
    for (const Caso &c : {Caso{2018, "2", "00100", 44}, Caso{2019, "1", "001000000", 44},
                          Caso{2020, "1", "001000000", 45}}) {
        // Code 1 and number 0001 are used again in every round, and staged looks rows up by number
        // alone, so both tables must be emptied before the next year.
        exec("DELETE FROM EMPENHO");
        exec("DELETE FROM SIM_NE601");
        janela(false, c.ano);
        empenho(1, "0001", "03-05", "33903900", "100");
        gera();
        EXPECT_EQ(staged("0001", "NE_GRUPO_FONTE"), QString::fromLatin1(c.grupo)) << c.ano;
        EXPECT_EQ(staged("0001", "NE_ESPECIFICA_FONTE"), QString::fromLatin1(c.especifica)) << c.ano;
        // The address holds four commas of its own.
        EXPECT_EQ(arquivo().trimmed().split(',').size(), c.campos + 4) << c.ano;
    }
}

TEST_F(Empenhos, CreditorTypeAndNumberByElement)
{
    janela(false, 2019);
    ordenador("02", "01", 20000101, "11111111111");
    // The expected type and document belong to the commitment's nature and creditor together: the
    // same person 2 comes out as 6, 7 or 2 depending on the nature.
    struct Caso {
        const char *numero, *natureza;
        int pessoa;
        const char *tipo, *documento;
    };
    // Elements 11 and 16 give type 6 with a document of sixes, and 14 gives type 7 with sevens,
    // whoever the creditor is. Nature 31909200 with the payroll person gives type 1 and the
    // entity's CNPJ. In the last two cases the person's own type and document go through.
    const Caso casos[] = {{"0011", "33901100", 1, "6", "66666666666"}, {"0016", "33901600", 2, "6", "66666666666"},
                          {"0014", "33901400", 2, "7", "77777777777"}, {"0092", "31909200", 6, "1", "07654321000188"},
                          {"0039", "33903900", 6, "6", "66666666666"}, {"0001", "33903900", 1, "1", "11222333000181"},
                          {"0002", "33903900", 2, "2", "12345678909"}};
    int cod = 0;
    for (const Caso &c : casos)
        empenho(++cod, c.numero, "03-05", c.natureza, "1", c.pessoa);
    gera();
    for (const Caso &c : casos) {
        EXPECT_EQ(staged(c.numero, "NE_TIPO_DOC_CREDOR"), QString::fromLatin1(c.tipo)) << c.numero;
        EXPECT_EQ(staged(c.numero, "NE_NUMERO_DOC_CREDOR"), QString::fromLatin1(c.documento)) << c.numero;
    }
    // Type 6 with element 39: logged, staged and written. A 70-character name is cut to 60; EX is a state.
    EXPECT_EQ(achados(), (std::vector<Achado>{{"Erro", "Credor",
                                               "O credor tipo 6-Folha não poderá ser vinculado a este elemento de gasto:",
                                               "33903900", "0039", 106}}));
    EXPECT_TRUE(arquivo().contains("\"0039\""));
    // The cut at 60 characters falls inside ADMINISTRACAO and drops its final letter. Before 2018
    // the same name is expected in full.
    EXPECT_EQ(staged("0039", "NE_NOME_CREDOR"),
              QStringLiteral("FOLHA DE PAGAMENTO DOS SERVIDORES MUNICIPAIS DA ADMINISTRACA"));
    EXPECT_EQ(staged("0039", "NE_UF_CREDOR"), QStringLiteral("EX"));
}

TEST_F(Empenhos, ContractPartnershipProcurementAndWorks)
{
    janela(false, 2019);
    ordenador("02", "01", 20000101, "11111111111");
    // Contract 1 is found in SIM_CO511 by its plain number. Contract 12 is found there as
    // '000000000000123', its code 12 followed by amendment number 3 and zero-padded to 15
    // characters. Contract 13 has an amendment but nothing staged, so only its plain number is
    // written.
    exec("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRTIPO, CTROBRA) VALUES (1, '001/2019', 1, 7)");
    exec("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRTIPO, CTROBRA) VALUES (12, '012/2019', 1, 8)");
    exec("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRTIPO) VALUES (13, '013/2019', 1)");
    // Type 4 marks the partnership: its number, date and type come from SIM_PS537 and fill the OSC
    // columns, leaving the contract columns empty. Contract 15 has no amendment row, and none of
    // its data appears.
    exec("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRTIPO) VALUES (14, 'T-14', 4)");
    exec("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRTIPO) VALUES (15, '015/2019', 1)");
    exec("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE) VALUES (1, 1, 1, '2')");
    exec("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE) VALUES (2, 1, 2, '1')");
    exec("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE) VALUES (3, 12, 3, '2')");
    exec("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE) VALUES (4, 13, 1, '2')");
    exec("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE) VALUES (5, 14, 1, '1')");
    exec("INSERT INTO SIM_CO511 (CO_NUM_CONTRATO, CO_CPF_GESTOR, CO_DATA_CONTRATO) VALUES ('001/2019', '55555555555', 20190110)");
    exec("INSERT INTO SIM_CO511 (CO_NUM_CONTRATO, CO_CPF_GESTOR, CO_DATA_CONTRATO) "
         "VALUES ('000000000000123', '66666666600', 20190115)");
    exec("INSERT INTO SIM_PS537 (PS_NUM_INTRUMENTO, PS_TP_INSTRUMENTO, PS_DT_INSTRUMENTO) VALUES ('T-14', '2', 20190120)");
    // Modality '0' gives type "D" and 'X' gives "N". Process 5, with modality '8' and used on the
    // partnership contract, comes out as if there were no process: empty number, date 0 and type
    // "F".
    exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATAAUTUACAO, LICMODALIDADE) VALUES (5, '5/2019', '2019-01-05', '8')");
    exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATAAUTUACAO, LICMODALIDADE) VALUES (6, '6/2019', '2019-01-06', '0')");
    exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATAAUTUACAO, LICMODALIDADE) VALUES (7, '7/2019', '2019-01-07', 'X')");
    // The staged date wins over the one in LICITACAO: process 6 is written with 20190202, not
    // 20190106. Process 7 is not staged, so its own date, 20190107, is used.
    exec("INSERT INTO SIM_LI501 (LI_NUMERO, LI_DATA_PROCESSO) VALUES ('6/2019', 20190202)");
    // Work 7 is staged, so its date and type come from here. Work 8 exists only in OBRAS, and
    // there its start, type and code are used, the code padded to "0008".
    exec("INSERT INTO SIM_OS901 (OS_NUMERO, OS_DATA_INICIO, OS_TIPO) VALUES ('0007', 20190301, '2')");
    exec("INSERT INTO OBRAS (OBRCOD, OBRINICIO, OBRTIPO) VALUES (8, '2019-01-02', '1')");
    exec("INSERT INTO CONVENIOS (CONCOD, CONNUMERO) VALUES (3, 'CV-3')");
    empenho(1, "0001", "03-05", "33903900", "1", 1, "02", "01", "EMPCONTRATO = 1, EMPLICITACAO = 6, EMPTRANSFERENCIA = 3");
    empenho(2, "0002", "03-05", "33903900", "1", 1, "02", "01", "EMPCONTRATO = 12, EMPLICITACAO = 7");
    empenho(3, "0003", "03-05", "33903900", "1", 1, "02", "01", "EMPCONTRATO = 13");
    empenho(4, "0004", "03-05", "33903900", "1", 1, "02", "01", "EMPCONTRATO = 14, EMPLICITACAO = 5");
    empenho(5, "0005", "03-05", "33903900", "1", 1, "02", "01", "EMPCONTRATO = 15");
    gera();

    struct Caso {
        const char *numero;
        const char *colunas[13];
    };
    // These names and the colunas of each case are matched by position, so a column added to one
    // has to be added at the same place in the other, along with both counts of 13.
    const char *nomes[] = {"NE_CPF_GESTOR_CONTRATO", "NE_NUMERO_CONTRATO", "NE_DATA_CONTRATO", "NE_NUMERO_LICITACAO",
                           "NE_DATA_LICITACAO", "NE_TIPO_PROCESSO_LICITACAO", "NE_DT_OSC", "NE_NUMERO_OSC",
                           "NE_TP_OSC", "NE_DATA_INICIO_OBRA", "NE_TIPO_OBRA", "NE_SEQ_OBRA", "NE_COD_TRANSFERENCIA"};
    const Caso casos[] = {
        {"0001", {"55555555555", "001/2019", "20190110", "6/2019", "20190202", "D", "0", "", "", "20190301", "2", "0007", "CV-3"}},
        {"0002", {"66666666600", "000000000000123", "20190115", "7/2019", "20190107", "N", "0", "", "", "20190102", "1", "0008", ""}},
        {"0003", {"", "013/2019", "0", "", "0", "F", "0", "", "", "0", "", "", ""}},
        {"0004", {"", "", "0", "", "0", "F", "20190120", "T-14", "2", "0", "", "", ""}},
        {"0005", {"", "", "0", "", "0", "F", "0", "", "", "0", "", "", ""}},
    };
    // An expected "0" stands for a date that was not found, and "" for missing text. Both the
    // number and the column are printed on failure, because one loop makes all 65 comparisons.
    for (const Caso &c : casos)
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(staged(c.numero, nomes[i]), QString::fromLatin1(c.colunas[i])) << c.numero << " " << nomes[i];
}

TEST_F(Empenhos, AuthoriserPcaspAndNegativeBalanceFindings)
{
    struct Caso {
        int ano;
        bool pcasp;
    };
    for (const Caso &c : {Caso{2018, false}, Caso{2019, true}}) {
        // The findings and authorisers of the first year have to go too. A term from April 2018
        // would cover the commitments of March 2019 and fill the authoriser that must stay empty.
        exec("DELETE FROM EMPENHO");
        exec("DELETE FROM SIM_NE601");
        exec("DELETE FROM SIM_ERROS");
        exec("DELETE FROM SIM_OD109");
        janela(false, c.ano);
        // The only term of 02/01 starts on 1 April, after every commitment of the round. A unit
        // with terms that are all too late gives an empty CPF without a finding, whereas unit
        // 03/01, with no term at all, is reported.
        ordenador("02", "01", (c.ano * 100 + 4) * 100 + 1, "99999999999");
        empenho(1, "0001", "03-05", "44905200", "10");                       // only a later term: empty, no finding
        empenho(2, "0002", "03-05", "33903000", "10", 1, "03", "01");        // no authoriser; event: PCASP
        empenho(3, "0003", "03-06", "33903900", "40", 1, "02", "01", "EMPDOTACAO = 20, EMPPCASP = '1'");
        gera();
        EXPECT_EQ(staged("0001", "NE_CPF_ORDENADOR"), QString()) << c.ano;
        // Appropriation 20 has 30 and its only commitment is 40, so it ends at -10 and brings the
        // balance warning. This and the missing authoriser are expected in both years.
        std::vector<Achado> esperado{{"Erro", "Ordenadores", "Não encontrado ORDENADOR para Unidade Oçamentária 0301",
                                      "", "0301", 102},
                                     {"Aviso", "Saldo", "Saldo Orçamentário Negativo", "20", "0003", 103}};
        // Only 2019 asks for the account. 0001 is reported for nature 44905200 and 0002 for the
        // event on 33903000, while 0003 has EMPPCASP filled in. The first occurrence here is the
        // commitment's code, "1" and "2", not its number.
        if (c.pcasp) {
            esperado.insert(esperado.begin(),
                            {"Erro", "PCASP", "Falta Informar Conta PCASP Para Este Empenho", "1", "0001", 101});
            esperado.insert(esperado.begin() + 1,
                            {"Erro", "PCASP", "Falta Informar Conta PCASP Para Este Empenho", "2", "0002", 102});
        }
        EXPECT_EQ(achados(), esperado) << c.ano;
        // Findings are only reports: all three commitments are still written.
        EXPECT_EQ(arquivo().count('\n'), 3) << c.ano;
    }
}

TEST_F(Empenhos, ACreditorWithoutCityStopsTheRunKeepingTheRowsBefore)
{
    // The prompt has to exist before the run so that the message shown to the user is caught here
    // and can be compared.
    ScriptedPrompt prompt;
    janela(false, 2019);
    ordenador("02", "01", 20000101, "11111111111");
    empenho(1, "0001", "03-05", "33903900", "10");
    // The faulty creditor sits between two good ones. This shows that the row before it stays
    // staged and that the run does not go on to the third.
    empenho(2, "0002", "03-05", "33903900", "10", 7);
    empenho(3, "0003", "03-05", "33903900", "10");
    EXPECT_THROW(gera(), SilentAbort);
    EXPECT_EQ(prompt.texts(),
              QStringList{QStringLiteral("Campo CIDADE não informado no endereço do Credor - SEM CIDADE DEFINIDA")});
    // There is no rollback of the row already staged, but nothing after that point happens: no
    // file, no register entry and no step.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_NE601"), 1);
    EXPECT_FALSE(existe(QStringLiteral("NE201903.DCD")));
    EXPECT_TRUE(registros().empty());
    EXPECT_EQ(ctx.PassoSim, 0);
}

TEST_F(Empenhos, ATownTypedByNameNamesNoCityAndTheCodeWithBlanksStillDoes)
{
    janela(false, 2019);
    ordenador("02", "01", 20000101, "11111111111");
    // PESCIDADE is text, so it may hold a name instead of a code. 'FORTALEZA' is filled in, so the
    // run is not stopped, but it matches no city code and the staged city is empty. ' 01 ' is read
    // as code 1 and finds FORTALEZA.
    exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ, PESCIDADE, PESUF, PESCEP) "
         "VALUES (8, 'FORNECEDOR DA CIDADE POR NOME', 1, '11222333000181', 'FORTALEZA', 'CE', '60010000')");
    exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ, PESCIDADE, PESUF, PESCEP) "
         "VALUES (9, 'FORNECEDOR DO CODIGO COM BRANCOS', 1, '11222333000181', ' 01 ', 'CE', '60010000')");
    empenho(1, "0001", "03-05", "33903900", "10", 8);
    empenho(2, "0002", "03-05", "33903900", "10", 9);
    gera();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_NE601"), 2);
    EXPECT_EQ(staged("0001", "NE_CIDADE_CREDOR"), QString());
    EXPECT_EQ(staged("0002", "NE_CIDADE_CREDOR"), QStringLiteral("FORTALEZA"));
}

// Every layout of the older window: a commitment staged again is refused by the
// history's key and written once.
class EmpenhoDuplicado : public Empenhos, public testing::WithParamInterface<int> {};

TEST_P(EmpenhoDuplicado, ADuplicateCommitmentIsRefusedAndWrittenOnce)
{
    // The year comes from the test parameter, so the same steps pass through each of the three
    // older layouts. All of them go through gera, which picks the layout from ctx.
    janela(false, GetParam());
    ordenador("02", "01", 20000101, "11111111111");
    empenho(1, "0001", "03-05", "33903900", "10");
    gera();
    // Only the register is cleared between the runs. The row of the first run stays in SIM_NE601,
    // and that is what the second run meets.
    exec("DELETE FROM SIM_ARQUIVOS");
    gera();
    EXPECT_EQ(achados(), (std::vector<Achado>{{"Erro", "Empenhos", "Existe Empenho Duplicado no Banco", "0001", "0001",
                                               101}}));
    // The refused row is reported, yet the file holds a single line, so the second run neither
    // adds to the first file's content nor leaves it doubled.
    EXPECT_EQ(arquivo().count('\n'), 1);
}

// The generator uses the year as the suffix of the test name, so a failure shows 2014, 2016 or
// 2019 in place of an index.
INSTANTIATE_TEST_SUITE_P(JanelaAntiga, EmpenhoDuplicado, testing::Values(2014, 2016, 2019),
                         [](const testing::TestParamInfo<int> &i) { return std::to_string(i.param); });

TEST_F(Empenhos, AMonthWithoutCommitmentsWritesNothingAndTheRunFindsBothWriters)
{
    janela(false, 2019);
    // The commitment is of the right year but of February, so the March run has nothing to send.
    empenho(1, "0001", "02-05", "33903900", "10");
    gera();
    EXPECT_FALSE(existe(QStringLiteral("NE201903.DCD")));
    EXPECT_TRUE(registros().empty());
    // An empty month counts as a finished run: the step moves on although there is neither a file
    // nor a register entry. A stopped run leaves it at 0.
    EXPECT_EQ(ctx.PassoSim, 1);
    // The lookup accepts a name with or without the Click ending, as these two show.
    EXPECT_NE(EscritoresSim().procura(QStringLiteral("NE2018")), nullptr);
    EXPECT_NE(EscritoresSim().procura(QStringLiteral("LQ612Click")), nullptr);
}

// --- Before 2018 (NE601, NE2015) ---------------------------------------------

// Every commitment of the month whose creditor is a person but the unit sent
// on its own's; no accounting-plan account, no items total of 2018;
// registered with the sum alone. Files of tests/fixtures/sim/despesa.
TEST_F(Empenhos, BeforeTwoThousandFifteenThirtyEightFieldsThePhoneAsStored)
{
    janela(false, 2014);
    mesDeMarco();
    // The 2014 form is called directly instead of through gera, so the test is tied to that form
    // and its own register entry, with "B" and "23" where the newer one has "D" and "1".
    NE601Click(ctx, t.db());

    EXPECT_EQ(arquivo(), readAll(testing_support::fixturePath(QStringLiteral("sim/despesa/empenhos2014/NE201403.DCD"))));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"601", "NE201403.DCD", "NOTAS DE EMPENHOS", "B", "23", "2", "150,00",
                                                   "", "", "", ""}}));
    // The unit sent on its own (0202, without authoriser) is neither read nor checked.
    EXPECT_TRUE(achados().empty());
    // The same three commitments stay out as in 2019, and the one-cent difference in the items of
    // 0001 brings no finding here.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_NE601 WHERE NE_EMPENHO IN ('0003', '0004', '0005')"), 0);
    // No send type, governo, source or complement staged.
    EXPECT_EQ(valoresSql("SELECT DISTINCT COALESCE(TPENVIO, '-') || '|' || COALESCE(GOVERNO, '-') || '|' || "
                         "COALESCE(NE_GRUPO_FONTE, '-') || '|' || COALESCE(NE_COMP_FONTE, '-') FROM SIM_NE601 "
                         "WHERE NE_COMPETENCIA = '032014'"),
              QStringList{QStringLiteral("-|-|-|-")});
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST_F(Empenhos, From2015ToSeventeenTheSourceAndTransferAfterTheElement)
{
    janela(false, 2016);
    mesDeMarco();
    // The seeded month is the same as for 2014, so the two fixture files differ only by year and
    // layout.
    NE2015Click(ctx, t.db());
    EXPECT_EQ(arquivo(), readAll(testing_support::fixturePath(QStringLiteral("sim/despesa/empenhos2016/NE201603.DCD"))));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"601", "NE201603.DCD", "NOTAS DE EMPENHOS", "B", "23", "2", "150,00",
                                                   "", "", "", ""}}));
}

// Before 2018 the prefeitura leaves out the unit that sends its own SIM
// (02 02, UNDSIMINDIVIDUAL 2), as its balance does; a câmara, a consortium or
// another entity sends every line, that unit's commitment 0004 (7.00, without
// authoriser) with its finding.
TEST_F(Empenhos, BeforeTwoThousandEighteenOnlyThePrefeituraLeavesOutTheUnitsSendingTheirOwnSim)
{
    // todas tells whether the entity sends the commitments of every unit. It is true for types 2
    // and 5 and false for the prefeitura, type 1.
    struct Caso {
        int ano, tipoEntidade;
        bool todas;
    };
    for (const Caso caso : {Caso{2014, 1, false}, Caso{2014, 2, true}, Caso{2014, 5, true}, Caso{2016, 1, false},
                            Caso{2016, 2, true}, Caso{2016, 5, true}}) {
        SCOPED_TRACE(testing::Message() << caso.ano << " entity type " << caso.tipoEntidade);
        // Every round seeds the same codes and numbers again and compares whole registers and
        // findings, so all tables written by the round before are emptied first.
        exec("DELETE FROM EMPENHOITEM");
        exec("DELETE FROM EMPENHO");
        exec("DELETE FROM SIM_OD109");
        exec("DELETE FROM SIM_NE601");
        exec("DELETE FROM SIM_ARQUIVOS");
        exec("DELETE FROM SIM_ERROS");
        janela(false, caso.ano);
        ctx.TipoEntidadeSim = caso.tipoEntidade;
        mesDeMarco();
        (caso.ano < 2015 ? NE601Click : NE2015Click)(ctx, t.db());
        // The month is joined separately because QString::arg would read "%103" as marker 10
        // followed by a 3, and the name would come out wrong.
        const QString nome = QStringLiteral("NE%1").arg(caso.ano) + QStringLiteral("03.DCD");
        EXPECT_EQ(arquivo(), readAll(testing_support::fixturePath(
                                 QStringLiteral("sim/despesa/empenhos%1/%2%3")
                                     .arg(caso.ano)
                                     .arg(caso.todas ? QStringLiteral("todas_unidades/") : QString(), nome))));
        // With every unit included, commitment 0004 adds one line and 7.00: 3 lines and 157,00
        // instead of 2 and 150,00.
        EXPECT_EQ(registros(), (std::vector<Registro>{{"601", nome, "NOTAS DE EMPENHOS", "B",
                                                       "23", caso.todas ? "3" : "2", caso.todas ? "157,00" : "150,00",
                                                       "", "", "", ""}}));
        EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_NE601 WHERE NE_EMPENHO = '0004'"), caso.todas ? 1 : 0);
        if (caso.todas)
            EXPECT_EQ(achados(), (std::vector<Achado>{{"Erro", "Ordenadores",
                                                       "Não encontrado ORDENADOR para Unidade Oçamentária 0202", "",
                                                       "0202", 103}}));
        else
            EXPECT_TRUE(achados().empty());
    }
}

// The creditor overrides before 2018: the payroll natures by their six first
// characters, element 14 as "7", a type other than 1, 2 and 6 without document,
// the name uncut.
TEST_F(Empenhos, BeforeTwoThousandEighteenTheCreditorOverridesAreTheirOwn)
{
    janela(false, 2016);
    ordenador("02", "01", 20000101, "11111111111");
    // A person of type 3 with a CNPJ filled in. The type is kept but the document is expected
    // empty, so the number must be dropped because of the type and not because it is absent.
    exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ, PESCIDADE, PESUF, PESCEP) "
         "VALUES (3, 'ASSOCIACAO DE MORADORES', 3, '11222333000181', 1, 'CE', '60010000')");
    struct Caso {
        const char *numero, *natureza;
        int pessoa;
        const char *tipo, *documento;
    };
    // The payroll rule looks at the start of the nature, 319001 and 319016 here. That is why
    // 33901100 keeps the creditor's own type and CNPJ, while from 2018 on the same nature is
    // turned into type 6.
    const Caso casos[] = {
        {"0001", "31909200", 6, "1", "07654321000188"}, {"0002", "31900100", 1, "6", "66666666666"},
        {"0003", "31901600", 1, "6", "66666666666"},    {"0004", "33901100", 1, "1", "11222333000181"},
        {"0005", "33901400", 1, "7", "77777777777"},    {"0006", "33903900", 3, "3", ""},
        {"0007", "33903900", 6, "6", "66666666666"},
    };
    int cod = 1;
    for (const Caso &c : casos)
        empenho(cod++, c.numero, "03-05", c.natureza, "1", c.pessoa);
    NE2015Click(ctx, t.db());
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(staged(c.numero, "NE_TIPO_DOC_CREDOR"), QString::fromLatin1(c.tipo));
        EXPECT_EQ(staged(c.numero, "NE_NUMERO_DOC_CREDOR"), QString::fromLatin1(c.documento));
    }
    EXPECT_EQ(staged("0001", "NE_NOME_CREDOR"),
              QStringLiteral("FOLHA DE PAGAMENTO DOS SERVIDORES MUNICIPAIS DA ADMINISTRACAO DIRETA DO MUNICIPIO"));
    // No payroll-type finding before 2018.
    EXPECT_TRUE(achados().empty());
}

// The process of the commitment before 2018: a missing one is warned of; one
// of another kind ("N") outside the elements 35, 36, 39 and 51 has its items
// add up to the commitment less its discount.
TEST_F(Empenhos, BeforeTwoThousandEighteenTheProcessAndItsItems)
{
    janela(false, 2014);
    ordenador("02", "01", 20000101, "11111111111");
    exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATAAUTUACAO, LICMODALIDADE) VALUES (5, '0005/2014', "
         "'2014-02-01', '3')");
    exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATAAUTUACAO, LICMODALIDADE) VALUES (6, '0006/2014', "
         "'2014-02-02', '7')");
    // The items must equal the value less the discount. 0001 needs 100 - 10 = 90 but has 60 and is
    // warned of; 0002 needs 90 - 10 = 80 and has exactly that.
    empenho(1, "0001", "03-05", "33903000", "100", 1, "02", "01", "EMPLICITACAO = 5, EMPDESCONTO = 10");
    exec("INSERT INTO EMPENHOITEM (EMICOD, EMIEMPENHO, EMIVALORTOTALITEM) VALUES (1, 1, 60)");
    empenho(2, "0002", "03-06", "33903000", "90", 1, "02", "01", "EMPLICITACAO = 5, EMPDESCONTO = 10");
    exec("INSERT INTO EMPENHOITEM (EMICOD, EMIEMPENHO, EMIVALORTOTALITEM) VALUES (2, 2, 80)");
    // 0003 has the same process and no items, but its element 39 is exempt. 0004 has a checked
    // element, but its process is of type "I", so its missing items are not looked at either.
    empenho(3, "0003", "03-07", "33903900", "100", 1, "02", "01", "EMPLICITACAO = 5");
    empenho(4, "0004", "03-08", "33903000", "100", 1, "02", "01", "EMPLICITACAO = 6");
    // No process 9 exists. The commitment is staged with type "F", as one without a process would
    // be, and gets a warning.
    empenho(5, "0005", "03-09", "33903000", "100", 1, "02", "01", "EMPLICITACAO = 9");
    NE601Click(ctx, t.db());
    EXPECT_EQ(staged("0001", "NE_TIPO_PROCESSO_LICITACAO"), QStringLiteral("N"));
    EXPECT_EQ(staged("0001", "NE_DATA_LICITACAO"), QStringLiteral("20140201"));
    EXPECT_EQ(staged("0004", "NE_TIPO_PROCESSO_LICITACAO"), QStringLiteral("I"));
    EXPECT_EQ(staged("0005", "NE_TIPO_PROCESSO_LICITACAO"), QStringLiteral("F"));
    // The table name is collected with the other columns, since the two warnings differ in it.
    // They also differ in the first occurrence: the process number for the items and the
    // commitment number for the missing process.
    std::vector<std::tuple<QString, QString, QString, QString, QString, int>> r;
    auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ERROS ORDER BY LINHA"));
    q.exec();
    while (q.next())
        r.emplace_back(q.text("OCORRENCIA3"), q.text("TABELA"), q.text("RELACAO"), q.text("ERRO"), q.text("OCORRENCIA1"),
                       int(q.integer("LINHA")));
    using T = std::tuple<QString, QString, QString, QString, QString, int>;
    EXPECT_EQ(r, (std::vector<T>{
                     T{"Aviso", "Empenhos", QString::fromUtf8("Licitação"),
                       QString::fromUtf8("Itens da Licitação não informados no Empenho ou diferem do valor empenhado"),
                       "0005/2014", 101},
                     T{"Aviso", "601-Empenhos", QString::fromUtf8("Licitação"),
                       QString::fromUtf8("A licitação informada no empenho não consta no histórico  do SIM"), "0005",
                       105},
                 }));
}

// The contract and works before 2018: an amendment of another modality is
// looked for by the number's first 13 characters and its own number, then by
// the plain number; the works only from the staged works of the contract's
// CTROBRA; no partnership.
TEST_F(Empenhos, BeforeTwoThousandEighteenTheContractAndWorks)
{
    janela(false, 2016);
    ordenador("02", "01", 20000101, "11111111111");
    // The first 13 characters, '2016/00000000', followed by amendment number 3 make
    // '2016/000000003', the key staged below. For contract 2 the key would be '002/20161', which
    // is not staged, so the plain '002/2016' is used.
    exec("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRTIPO, CTROBRA) VALUES (1, '2016/0000000012', 1, 7)");
    exec("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRTIPO, CTROBRA) VALUES (2, '002/2016', 1, 8)");
    // Type 4 has no special treatment before 2018. The row in SIM_PS537 is there to be ignored,
    // and the commitment keeps the plain contract number with no manager and date 0.
    exec("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRTIPO) VALUES (3, '003/2016', 4)");
    exec("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE) VALUES (1, 1, 3, '2')");
    exec("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE) VALUES (2, 2, 1, '2')");
    exec("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE) VALUES (3, 3, 1, '1')");
    exec("INSERT INTO SIM_CO511 (CO_NUM_CONTRATO, CO_CPF_GESTOR, CO_DATA_CONTRATO) "
         "VALUES ('2016/000000003', '55555555555', 20160110)");
    exec("INSERT INTO SIM_CO511 (CO_NUM_CONTRATO, CO_CPF_GESTOR, CO_DATA_CONTRATO) "
         "VALUES ('002/2016', '66666666600', 20160115)");
    exec("INSERT INTO SIM_PS537 (PS_NUM_INTRUMENTO, PS_TP_INSTRUMENTO, PS_DT_INSTRUMENTO) "
         "VALUES ('003/2016', '2', 20160120)");
    exec("INSERT INTO SIM_OS901 (OS_NUMERO, OS_DATA_INICIO, OS_TIPO) VALUES ('0007', 20160301, '2')");
    // Work 8 is present here but not among the staged works. From 2018 on this row would supply
    // the start and type; before that the works columns stay at 0 and empty.
    exec("INSERT INTO OBRAS (OBRCOD, OBRINICIO, OBRTIPO) VALUES (8, '2016-01-02', '1')");
    empenho(1, "0001", "03-05", "33903900", "1", 1, "02", "01", "EMPCONTRATO = 1");
    empenho(2, "0002", "03-05", "33903900", "1", 1, "02", "01", "EMPCONTRATO = 2");
    empenho(3, "0003", "03-05", "33903900", "1", 1, "02", "01", "EMPCONTRATO = 3");
    NE2015Click(ctx, t.db());

    // As in the later test of contracts, names and expected values are matched by position, here
    // six of each.
    const char *nomes[] = {"NE_CPF_GESTOR_CONTRATO", "NE_NUMERO_CONTRATO", "NE_DATA_CONTRATO",
                           "NE_DATA_INICIO_OBRA",    "NE_TIPO_OBRA",       "NE_SEQ_OBRA"};
    struct Caso {
        const char *numero;
        const char *colunas[6];
    };
    const Caso casos[] = {
        {"0001", {"55555555555", "2016/000000003", "20160110", "20160301", "2", "0007"}},
        {"0002", {"66666666600", "002/2016", "20160115", "0", "", ""}},
        {"0003", {"", "003/2016", "0", "0", "", ""}},
    };
    for (const Caso &c : casos)
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(staged(c.numero, nomes[i]), QString::fromUtf8(c.colunas[i])) << c.numero << ' ' << nomes[i];
}

// NE2015 stops at a creditor without city, the commitments before it staged;
// NE601 writes it with an empty city.
TEST_F(Empenhos, TheCityCheckIsTheTwoThousandFifteenForms)
{
    // The term starts in 2000 and so covers both years; it is the one row that the loop neither
    // deletes nor inserts again.
    ordenador("02", "01", 20000101, "11111111111");
    for (const int ano : {2016, 2014}) {
        SCOPED_TRACE(ano);
        exec("DELETE FROM SIM_NE601");
        exec("DELETE FROM EMPENHO");
        janela(false, ano);
        // The counter is set back so that each round's expectation stands on its own, whatever the
        // round before did.
        ctx.PassoSim = 0;
        empenho(1, "0001", "03-05", "33903900", "10");
        empenho(2, "0002", "03-05", "33903900", "10", 7);
        empenho(3, "0003", "03-05", "33903900", "10");
        // A new prompt for each round starts with no texts, so the 2014 round can require that
        // nothing at all was shown.
        ScriptedPrompt prompt;
        if (ano == 2016) {
            EXPECT_THROW(NE2015Click(ctx, t.db()), SilentAbort);
            EXPECT_EQ(prompt.texts(), QStringList{QString::fromUtf8(
                                          "Campo CIDADE não informado no endereço do Credor - SEM CIDADE DEFINIDA")});
            // Only commitment 0001 was staged before the stop; 0003 was never reached. The 2014
            // form stages all three from the same data.
            EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_NE601"), 1);
            EXPECT_FALSE(existe(QStringLiteral("NE201603.DCD")));
            EXPECT_EQ(ctx.PassoSim, 0);
        } else {
            NE601Click(ctx, t.db());
            EXPECT_TRUE(prompt.texts().isEmpty());
            EXPECT_EQ(staged("0002", "NE_CIDADE_CREDOR"), QString());
            EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_NE601"), 3);
            EXPECT_EQ(ctx.PassoSim, 1);
        }
    }
}

TEST(EmpenhosAnteriores, TheOlderRunsCallTheFormOfTheirEra)
{
    // The order of buttons is built for an entity of type 1 in the given year and only the NE
    // buttons are kept. Each one must also be found in the older window, so an order naming a
    // writer that is not registered fails here.
    const auto formas = [](int ano) {
        CondicoesOrdemSim c;
        c.ano = ano;
        c.tipoEntidade = 1;
        QStringList r;
        for (const QString &b : BotoesDaOrdem(OrdemEscritoresAntiga(c)))
            if (b.startsWith(QLatin1String("NE"))) {
                r << b;
                EXPECT_NE(EscritoresSim().procura(b, JanelaSimAntiga), nullptr) << b.toStdString();
            }
        return r;
    };
    // Comparing the whole list also shows that the two forms are never both run for one year: 2010
    // and 2013 get the first, 2016 the second.
    EXPECT_EQ(formas(2010), QStringList{"NE601"});
    EXPECT_EQ(formas(2013), QStringList{"NE601"});
    EXPECT_EQ(formas(2016), QStringList{"NE2015"});
    // Neither older name may be found in the window per governo, so those two forms cannot be
    // started from it.
    for (const char *b : {"NE601", "NE2015"})
        EXPECT_EQ(EscritoresSim().procura(QString::fromLatin1(b), JanelaSimPorGoverno), nullptr) << b;
}

} // namespace
