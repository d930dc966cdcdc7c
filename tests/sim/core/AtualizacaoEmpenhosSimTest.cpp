// The update send of the commitments (window before 2023): the monthly refresh
// of the history from the accounting data, the "T" marks, the update folders
// and the files of the marked rows, compared with the hand-written ones of
// tests/fixtures/sim/despesa.
#include "sim/core/AtualizacaoEmpenhosSim.h"

#include "platform/Database.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimSiafic.h"
#include "../blocks/EscritorSimFixtureTest.h"
#include "TestSupport.h"

#include <QDate>
#include <QDir>
#include <gtest/gtest.h>

using testing_support::fixturePath;
using testing_support::readAll;

namespace {

// Data shared by the tests of both sends: a creditor, a contract, a tender and a works row that
// commitments link to by code, and helpers that add commitments and the history rows in SIM_NE601.
// A test seeds a commitment and a history row with the same number, runs the send, then reads the
// marks in TPENVIO, the registrations in SIM_ARQUIVOS and the files on disk.
class AtualizacaoEmpenhos : public EscritorSimTeste {
protected:
    AtualizacaoEmpenhos()
    {
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.TipoEntidadeSim = 1;
        ctx.Exercicio = 2019;
        ctx.Competencia = QStringLiteral("122019");
        // Expected as the creditor's document when a type 6 person appears under nature 33903900,
        // in case 0003 of the first rules test and case 0004 of the 2009 one.
        ctx.CnpjEntidadeSim = QStringLiteral("07654321000188");
        // Takes the place of a creditor's postal code that is too short: 60000 becomes 62000000.
        ctx.CepEntidadeSim = QStringLiteral("62000000");
        exec("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (6, 'CE')");
        exec("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (1, 6, 'FORTALEZA')");
        // The phone has twelve digits, of which the 2009 rules expect the first eleven,
        // 85333344445. PESCIDADE holds the code 1, which is resolved to FORTALEZA through CIDADE.
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, "
             "PESUF, PESTELEFONE) VALUES (1, 'FORNECEDOR ALFA LTDA', 1, '11222333000181', 'RUA A 10', 'CENTRO', "
             "'60010000', '1', 'CE', '853333444455')");
        exec("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRTIPO) VALUES (1, '001/2019', 1)");
        exec("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE) VALUES (1, 1, 0, '1')");
        // The contract's manager and date come from this table, matched by contract number; the
        // CONTRATOS row above has neither.
        exec("INSERT INTO SIM_CO511 (CO_NUM_CONTRATO, CO_CPF_GESTOR, CO_DATA_CONTRATO) "
             "VALUES ('001/2019', '55555555555', 20190110)");
        exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATAAUTUACAO, LICMODALIDADE) "
             "VALUES (5, '5/2019', '2019-01-05', '8')");
        // Works code 7 on a commitment is matched with this number in its four-digit form, 0007.
        exec("INSERT INTO SIM_OS901 (OS_NUMERO, OS_DATA_INICIO, OS_TIPO) VALUES ('0007', 20190301, '2')");
    }

    // A commitment sent to the SIM on the given day.
    void empenho(int cod, const char *numero, const char *dataSim, int pessoa = 1, const char *natureza = "33903900",
                 int contrato = 0, int licitacao = 0, int obra = 0)
    {
        // EMPDATA and EMPDATASIM get the same day from :D. A contract, tender or works code of 0
        // means none. Organ and unit are not set here, so the unit that counts in these tests is
        // the one on the history row.
        t.db().exec(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPDATASIM, EMPPESSOA, "
                                   "EMPNATUREZA, EMPCONTRATO, EMPLICITACAO, EMPOBRA) "
                                   "VALUES (:C, :N, :D, :D, :P, :NAT, :CTR, :LIC, :OBRA)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("N"), QString::fromLatin1(numero)},
                     {QStringLiteral("D"), QDate::fromString(QString::fromLatin1(dataSim), Qt::ISODate)},
                     {QStringLiteral("P"), pessoa},
                     {QStringLiteral("NAT"), QString::fromLatin1(natureza)},
                     {QStringLiteral("CTR"), contrato},
                     {QStringLiteral("LIC"), licitacao},
                     {QStringLiteral("OBRA"), obra}});
    }

    // A history row as the commitments writer staged it: the columns the
    // refresh rewrites hold stale values.
    void historico(const char *orgao, const char *unidade, const char *numero, const char *competencia,
                   const char *envio, double valor, const char *complemento = "0000")
    {
        // The competence, MMYYYY, is cut into the stored forms: 122019 gives exercise 201900, date
        // 20191205 and reference 201912. The day is fixed at 05, whatever day the commitment has;
        // the December test still expects 0002, of the 6th, to be refreshed.
        const QString c = QString::fromLatin1(competencia);
        // The text columns to be refreshed mostly hold X and the dates 1, so one that the send
        // leaves alone stands out in a comparison. The commitment's value is the caller's, so
        // totals can be checked.
        t.db().exec(
            QStringLiteral(
                "INSERT INTO SIM_NE601 (NE_TIPO_DOCUMENTO, NE_CODIGO_MUNICIPIO, NE_EXERCICIO, NE_CODIGO_ORGAO, "
                "NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, NE_EMPENHO, NE_DATA_REFERENCIA, NE_CODIGO_FUNCAO, "
                "NE_CODIGO_SUBFUCAO, NE_CODIGO_PROGRAMA, NE_CODIGO_PA, NE_NUMERO_PA, NE_NUMERO_SUBPA, NE_ELEMENTO, "
                "NE_GRUPO_FONTE, NE_ESPECIFICA_FONTE, NE_COD_TRANSFERENCIA, NE_MODALIDADE_EMPENHO, NE_HISTORICO, "
                "NE_SALDO_ANT_DOTACAO, NE_VALOR_EMPENHO, NE_SALDO_ATUAL_DOTACAO, NE_CPF_GESTOR_CONTRATO, "
                "NE_NUMERO_CONTRATO, NE_DATA_CONTRATO, NE_NUMERO_LICITACAO, NE_DATA_LICITACAO, "
                "NE_TIPO_PROCESSO_LICITACAO, NE_TIPO_DOC_CREDOR, NE_NUMERO_DOC_CREDOR, NE_NOME_CREDOR, "
                "NE_ENDERECO_CREDOR, NE_FONE_CREDOR, NE_CEP_CREDOR, NE_CIDADE_CREDOR, NE_UF_CREDOR, "
                "NE_DATA_INICIO_OBRA, NE_TIPO_OBRA, NE_SEQ_OBRA, NE_CPF_ORDENADOR, NE_DT_OSC, NE_NUMERO_OSC, "
                "NE_TP_OSC, NE_COMP_FONTE, NE_COMPETENCIA, TPENVIO) VALUES ('601', '027', :EX, :O, :U, :D, :N, :REF, "
                "'04', '122', '0001', '2', '001', '0000', '33903900', '1', '001000000', '', 'O', 'Compra', 900, :V, "
                "800, 'X', 'X', 1, 'X', 1, 'X', 'X', 'X', 'X', 'X', 'X', 'X', 'X', 'X', 1, 'X', 'X', "
                "'22222222222', 1, 'X', 'X', :CF, :C, :T)"),
            {{"EX", c.mid(2, 4) + QStringLiteral("00")},
             {"O", orgao},
             {"U", unidade},
             {"D", (c.mid(2, 4) + c.left(2) + QStringLiteral("05")).toInt()},
             {"N", numero},
             {"REF", c.mid(2, 4) + c.left(2)},
             {"V", valor},
             {"CF", complemento},
             {"C", c},
             {"T", envio}});
    }

    // The year is taken from ctx at the time of the call, so a test that changes ctx.Exercicio
    // must do so first. With resto /0102/atz the path ends in 2019/0102/atz.
    QString atz(const QString &resto = {}) const
    {
        return raiz.path() + QStringLiteral("/quarvo/sim/027/pre/") + QString::number(ctx.Exercicio) + resto;
    }

    testing_support::TempRoot raiz;
    // Collects the messages of the send, so that a test can compare the final one.
    testing_support::ScriptedPrompt prompt;
};

// The unit limits the file but not the refresh: three commitments of three units are refreshed and
// marked, and only the one of unit 0102 is written.
TEST_F(AtualizacaoEmpenhos, DezembroDeUmaUnidade)
{
    empenho(1, "0001", "2019-12-05", 1, "33903900", 1, 5, 7);
    empenho(2, "0002", "2019-12-06");
    empenho(3, "0003", "2019-12-07");
    historico("01", "02", "0001", "122019", "", 100);
    historico("01", "03", "0002", "122019", "", 40);
    historico("02", "02", "0003", "122019", "", 7);
    // Organ 01 and unit 02 joined. The same four digits name the folder level between the year and
    // atz.
    ctx.OrgaoUnidadeSim = QStringLiteral("0102");
    ctx.PassoSim = 0;

    Atz2010Click(ctx, t.db());

    const QString pasta = atz(QStringLiteral("/0102/atz"));
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList{QStringLiteral("NE201912.DCD")});
    EXPECT_EQ(readAll(pasta + QStringLiteral("/NE201912.DCD")),
              readAll(fixturePath(QStringLiteral("sim/despesa/atualizacao2019/NE201912.DCD"))));
    // One line and 100,00: the rows of 40 and 7 belong to units 0103 and 0202 and stay out of this
    // total.
    EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{
                                      {"601", "NE201912.DCD", "NOTAS DE EMPENHOS", "B", "23", "1", "100,00", ""}}));
    // Every commitment of the month refreshed and marked, whatever its unit.
    EXPECT_EQ(valoresSql("SELECT NE_EMPENHO || '|' || TPENVIO || '|' || NE_NOME_CREDOR FROM SIM_NE601 "
                         "ORDER BY NE_EMPENHO"),
              (QStringList{"0001|T|FORNECEDOR ALFA LTDA", "0002|T|FORNECEDOR ALFA LTDA",
                           "0003|T|FORNECEDOR ALFA LTDA"}));
    EXPECT_EQ(ctx.Competencia, QStringLiteral("122019"));
    EXPECT_EQ(ctx.PastaSaida, pasta);
    // The counter advances once per month, and a send that starts in December has one month.
    EXPECT_EQ(ctx.PassoSim, 1);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral(
                                  "Atualização do Sim Gerado com Sucesso! Arquivos salvos na Pasta ")
                                  + pasta});
}

// The same commitment a year later, with source complement 0001 in place of the default 0000. No
// unit is chosen, so the file goes straight into atz without a unit level.
TEST_F(AtualizacaoEmpenhos, Exercicio2020TrazOComplementoDaFonte)
{
    ctx.Exercicio = 2020;
    ctx.Competencia = QStringLiteral("122020");
    empenho(1, "0001", "2020-12-05", 1, "33903900", 1, 5, 7);
    historico("01", "02", "0001", "122020", "", 100, "0001");

    Atz2010Click(ctx, t.db());

    EXPECT_EQ(readAll(atz(QStringLiteral("/atz/NE202012.DCD"))),
              readAll(fixturePath(QStringLiteral("sim/despesa/atualizacao2020/NE202012.DCD"))));
}

// The send runs from the chosen month to December, and month 00 starts one step before January: 01
// gives 12 steps, 03 gives 10 and 00 gives 13. The cases share one history table, so the rows
// marked by the first are already marked when the next ones run.
TEST_F(AtualizacaoEmpenhos, MesesAteDezembro)
{
    empenho(1, "0001", "2019-01-10");
    empenho(2, "0002", "2019-03-10");
    historico("01", "02", "0001", "012019", "", 10);
    historico("01", "02", "0002", "032019", "", 30);
    // A commitment whose history row lies in another competence is no line.
    empenho(3, "0003", "2019-05-10");
    // The commitment is of May and its row of April, so neither month finds a pair and the mark
    // stays empty.
    historico("01", "02", "0003", "042019", "", 50);
    // Files of the month left by an earlier send go; other files stay.
    QDir().mkpath(atz(QStringLiteral("/atz")));
    // The three names with 201903 belong to a month within the first case's range and are expected
    // to go, whatever their prefix and extension. NE201812.DCD is of another year and stays in the
    // three listings.
    for (const char *nome : {"LQ201903.DCD", "BD201903.BAL", "XX201903.LCO", "NE201812.DCD"})
        QFile(atz(QStringLiteral("/atz/")) + QString::fromLatin1(nome)).open(QIODevice::WriteOnly);

    struct Caso {
        const char *competencia;
        int passos;
        QStringList arquivos;
    };
    for (const Caso &caso : {Caso{"012019", 12, {"NE201812.DCD", "NE201901.DCD", "NE201903.DCD"}},
                             Caso{"032019", 10, {"NE201812.DCD", "NE201903.DCD"}},
                             Caso{"002019", 13, {"NE201812.DCD", "NE201901.DCD", "NE201903.DCD"}}}) {
        SCOPED_TRACE(caso.competencia);
        // Emptied so that the query below sees only what this pass registers.
        exec("DELETE FROM SIM_ARQUIVOS");
        // Set again on each pass because the send leaves it at 122019.
        ctx.Competencia = QString::fromLatin1(caso.competencia);
        ctx.PassoSim = 0;
        // The first case left January's file behind. A send that starts in March does not write
        // it, so it is removed here and the listing shows what this send did.
        if (caso.passos == 10)
            QFile::remove(atz(QStringLiteral("/atz/NE201901.DCD")));
        Atz2010Click(ctx, t.db());
        EXPECT_EQ(QDir(atz(QStringLiteral("/atz"))).entryList(QDir::Files), caso.arquivos);
        const QStringList registros = caso.passos == 10
            ? QStringList{"NE201903.DCD 032019 1"}
            : QStringList{"NE201901.DCD 012019 1", "NE201903.DCD 032019 1"};
        // A month without a marked row registers nothing: of up to thirteen months, only 01 and 03
        // appear.
        EXPECT_EQ(valoresSql("SELECT ARQUIVO || ' ' || MESANO || ' ' || LINHAS FROM SIM_ARQUIVOS ORDER BY MESANO"),
                  registros);
        EXPECT_EQ(ctx.PassoSim, caso.passos);
        EXPECT_EQ(ctx.Competencia, QStringLiteral("122019"));
    }
    EXPECT_EQ(valoresSql("SELECT NE_EMPENHO || '|' || TPENVIO FROM SIM_NE601 ORDER BY NE_EMPENHO"),
              (QStringList{"0001|T", "0002|T", "0003|"}));
}

// The marks of the month are rebuilt by each send: an old T without a commitment in the month is
// dropped, while an A and the marks of other competences are left. The file then has just row
// 0001, and its total of 100,00 leaves out the 20 and the 5.
TEST_F(AtualizacaoEmpenhos, SegundoEnvioSoComSuasLinhasEAMarcaDaAuditoriaFica)
{
    empenho(1, "0001", "2019-12-05");
    historico("01", "02", "0001", "122019", "", 100);
    // Marked by an earlier send, its commitment now sent in another month.
    historico("01", "02", "0002", "122019", "T", 20);
    // The audit resend's row keeps its mark.
    historico("01", "02", "0004", "122019", "A", 5);
    // November 2018 lies outside a send that starts in December 2019, so this T must survive.
    historico("01", "02", "0005", "112018", "T", 5);

    Atz2010Click(ctx, t.db());

    EXPECT_EQ(valoresSql("SELECT NE_EMPENHO || '|' || TPENVIO FROM SIM_NE601 ORDER BY NE_EMPENHO"),
              (QStringList{"0001|T", "0002|", "0004|A", "0005|T"}));
    EXPECT_EQ(valoresSql("SELECT LINHAS || ' ' || SOMATORIO FROM SIM_ARQUIVOS"), QStringList{"1 100,00"});
}

// Checks the values derived from the commitment's creditor, contract, tender and works. The rows
// below make a lookup succeed, fail or fall back on another source, depending on the case.
TEST_F(AtualizacaoEmpenhos, RegrasDaAtualizacao)
{
    // A name with a sign in it, a short postal code, a city that is no code and an unknown state.
    // Case 0001 expects Nome credor - ANA, 62000000, an empty city and CE, while the address line
    // keeps CEP60000 and XX as they were entered.
    exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, PESUF) "
         "VALUES (2, 'AN@A', 2, '12345678909', 'RUA B', 'SUL', '60000', 'CRATO', 'XX')");
    // What a type 6 person becomes depends on the expense: nature 31901100 gives document type 6
    // with the text Folha de Pagamento, and 33903900 gives type 1 with the entity's own CNPJ.
    exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCEP, PESUF) VALUES (6, 'SERVIDORES MUNICIPAIS', 6, "
         "'60020000', 'CE')");
    // Type 3 is sent with an empty document number although PESCNPJ is filled in.
    exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ, PESCEP, PESUF) "
         "VALUES (3, 'ASSOCIACAO DE MORADORES', 3, '11222333000181', '60020000', 'CE')");
    exec("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRTIPO) VALUES (12, '012/2019', 1)");
    exec("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRTIPO) VALUES (13, '013/2019', 1)");
    exec("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRTIPO) VALUES (14, 'T-14', 4)");
    exec("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRTIPO) VALUES (15, '015/2019', 1)");
    // Contract 12 has two additives. Case 0005 expects the SIM_CO511 row 000000000000123, whose
    // number ends in 12 and 3, the contract and its additive of modality 2; additive 1, of
    // modality 1, is not the one used.
    exec("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE) VALUES (2, 12, 1, '1')");
    exec("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE) VALUES (3, 12, 3, '2')");
    // SIM_CO511 has no row for contract 13, so case 0006 expects an empty manager and number and a
    // date of 0.
    exec("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE) VALUES (4, 13, 1, '2')");
    exec("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE) VALUES (5, 14, 1, '1')");
    exec("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE) VALUES (6, 15, 2, '2')");
    exec("INSERT INTO SIM_CO511 (CO_NUM_CONTRATO, CO_CPF_GESTOR, CO_DATA_CONTRATO) "
         "VALUES ('000000000000123', '66666666600', 20190115)");
    // Contract 15 also has an additive of modality 2, but its row is stored under the plain
    // contract number, and case 0008 expects it to be found there.
    exec("INSERT INTO SIM_CO511 (CO_NUM_CONTRATO, CO_CPF_GESTOR, CO_DATA_CONTRATO) "
         "VALUES ('015/2019', '77777777700', 20190116)");
    // Contract 14 is of type 4: its number, type and date are looked up in this table and go to
    // the OSC columns, while the ordinary contract columns stay empty.
    exec("INSERT INTO SIM_PS537 (PS_NUM_INTRUMENTO, PS_TP_INSTRUMENTO, PS_DT_INSTRUMENTO) VALUES ('T-14', '2', 20190120)");
    exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATAAUTUACAO, LICMODALIDADE) VALUES (6, '6/2019', '2019-01-06', '0')");
    exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATAAUTUACAO, LICMODALIDADE) VALUES (7, '7/2019', '2019-01-07', 'X')");
    exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATAAUTUACAO, LICMODALIDADE) VALUES (8, '8/2019', '2019-01-08', '7')");
    // The missing date is expected as 0 and not as null.
    exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATAAUTUACAO, LICMODALIDADE) VALUES (9, '9/2019', NULL, 'P')");
    // Tender 6 has a date of its own, 2019-01-06, but the one stored here wins: case 0005 expects
    // 20190202. Tenders without such a row keep their own, as 20190107 for tender 7.
    exec("INSERT INTO SIM_LI501 (LI_NUMERO, LI_DATA_PROCESSO) VALUES ('6/2019', 20190202)");

    struct Caso {
        const char *numero;
        int pessoa;
        const char *natureza;
        int contrato, licitacao, obra;
        // contract | partnership | tender | creditor's document | name | CEP | city | state | works
        const char *esperado;
    };
    // Case 0004 shows that nature 31900100 makes a payroll line even of a company: document type 6
    // and no CNPJ, while name and address remain the company's. Works 99 in case 0006 has no
    // SIM_OS901 row and gives 0 and two empty fields; works 7 in case 0007 gives 20190301, 2 and
    // 0007.
    const Caso casos[] = {
        {"0001", 2, "33903900", 0, 0, 0,
         "||0|||0||0|F|2|12345678909|Nome credor - ANA|RUA B,SUL,CEP60000,,XX|62000000||CE|0||"},
        {"0002", 6, "31901100", 0, 0, 0,
         "||0|||0||0|F|6|Folha de Pagamento|SERVIDORES MUNICIPAIS|,,CEP60020000,,CE|60020000||CE|0||"},
        {"0003", 6, "33903900", 0, 0, 0,
         "||0|||0||0|F|1|07654321000188|SERVIDORES MUNICIPAIS|,,CEP60020000,,CE|60020000||CE|0||"},
        {"0004", 1, "31900100", 0, 0, 0,
         "||0|||0||0|F|6|Folha de Pagamento|FORNECEDOR ALFA LTDA|RUA A 10,CENTRO,CEP60010000,FORTALEZA,CE|"
         "60010000|FORTALEZA|CE|0||"},
        {"0005", 3, "33903900", 12, 6, 0,
         "66666666600|000000000000123|20190115|||0|6/2019|20190202|D|3||ASSOCIACAO DE MORADORES|,,CEP60020000,,CE|"
         "60020000||CE|0||"},
        {"0006", 3, "33903900", 13, 7, 99,
         "||0|||0|7/2019|20190107|N|3||ASSOCIACAO DE MORADORES|,,CEP60020000,,CE|60020000||CE|0||"},
        {"0007", 3, "33903900", 14, 8, 7,
         "||0|2|T-14|20190120|8/2019|20190108|I|3||ASSOCIACAO DE MORADORES|,,CEP60020000,,CE|60020000||CE|"
         "20190301|2|0007"},
        {"0008", 3, "33903900", 15, 9, 0,
         "77777777700|015/2019|20190116|||0|9/2019|0|P|3||ASSOCIACAO DE MORADORES|,,CEP60020000,,CE|60020000||CE|0||"},
    };
    int cod = 1;
    for (const Caso &c : casos) {
        // The code only has to be unique; the number is what ties the commitment to its history
        // row and to the expected text.
        empenho(cod++, c.numero, "2019-12-05", c.pessoa, c.natureza, c.contrato, c.licitacao, c.obra);
        historico("01", "02", c.numero, "122019", "", 1);
    }

    Atz2010Click(ctx, t.db());

    // In SQL a null operand makes the whole concatenation null, so an exact match also shows that
    // none of these columns was left null.
    const QStringList valores = valoresSql(
        "SELECT NE_CPF_GESTOR_CONTRATO || '|' || NE_NUMERO_CONTRATO || '|' || NE_DATA_CONTRATO || '|' || NE_TP_OSC "
        "|| '|' || NE_NUMERO_OSC || '|' || NE_DT_OSC || '|' || NE_NUMERO_LICITACAO || '|' || NE_DATA_LICITACAO || '|' "
        "|| NE_TIPO_PROCESSO_LICITACAO || '|' || NE_TIPO_DOC_CREDOR || '|' || NE_NUMERO_DOC_CREDOR || '|' || "
        "NE_NOME_CREDOR || '|' || NE_ENDERECO_CREDOR || '|' || NE_CEP_CREDOR || '|' || NE_CIDADE_CREDOR || '|' || "
        "NE_UF_CREDOR || '|' || NE_DATA_INICIO_OBRA || '|' || NE_TIPO_OBRA || '|' || NE_SEQ_OBRA "
        "FROM SIM_NE601 ORDER BY NE_EMPENHO");
    // Stops the test before the loop can index past the end. The numbers rise in the order of
    // casos, so ORDER BY lines row i up with case i.
    ASSERT_EQ(valores.size(), int(std::size(casos)));
    for (std::size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(valores[int(i)], QString::fromUtf8(casos[i].esperado)) << casos[i].numero;
}

// The 2009 send: commitments by EMPDATA's month, a row rewritten only when one
// of its five compared columns differs, the folder ...\atz\<MMYYYY>.
class Atualizacao2009 : public AtualizacaoEmpenhos {
protected:
    // Runs after the base constructor: the 2019 rows are present too, and the year and competence
    // set there are replaced.
    Atualizacao2009()
    {
        ctx.Exercicio = 2009;
        ctx.Competencia = QStringLiteral("032009");
        exec("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRTIPO) VALUES (2, '002/2009', 1)");
        exec("INSERT INTO SIM_CO511 (CO_NUM_CONTRATO, CO_CPF_GESTOR, CO_DATA_CONTRATO) "
             "VALUES ('002/2009', '44444444444', 20090115)");
        // This send takes the tender's date from LICDATA and LI_DATA_ABERTURA. Tender 7 has both,
        // and the opening date 20090220 wins; tender 6 has no SIM_LI501 row and keeps 20090210.
        exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA) VALUES (6, '6/2009', '2009-02-10')");
        exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA) VALUES (7, '7/2009', '2009-02-11')");
        exec("INSERT INTO SIM_LI501 (LI_NUMERO, LI_DATA_ABERTURA) VALUES ('7/2009', 20090220)");
        exec("INSERT INTO SIM_OS901 (OS_NUMERO, OS_DATA_INICIO, OS_TIPO) VALUES ('0008', 20090301, '1')");
    }

    // Sets EMPDATA and leaves EMPDATASIM out, since this send goes by EMPDATA. Organ and unit are
    // stored on the commitment here, and the defaults 02 and 01 must agree with the history row
    // for the two to be paired.
    void empenho2009(int cod, const char *numero, const char *data, const char *orgao = "02",
                     const char *unidade = "01", int contrato = 0, int licitacao = 0, int obra = 0,
                     int pessoa = 1, const char *natureza = "33903000")
    {
        t.db().exec(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPORGAO, EMPUNIDADE, EMPPESSOA, "
                                   "EMPNATUREZA, EMPCONTRATO, EMPLICITACAO, EMPOBRA) "
                                   "VALUES (:C, :N, :D, :O, :U, :P, :NAT, :CTR, :LIC, :OBRA)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("N"), QString::fromLatin1(numero)},
                     {QStringLiteral("D"), QDate::fromString(QString::fromLatin1(data), Qt::ISODate)},
                     {QStringLiteral("O"), QString::fromLatin1(orgao)},
                     {QStringLiteral("U"), QString::fromLatin1(unidade)},
                     {QStringLiteral("P"), pessoa},
                     {QStringLiteral("NAT"), QString::fromLatin1(natureza)},
                     {QStringLiteral("CTR"), contrato},
                     {QStringLiteral("LIC"), licitacao},
                     {QStringLiteral("OBRA"), obra}});
    }

    // The five compared columns of a stored row (a null QVariant: null).
    struct Comparados {
        // Callers fill these by position, so the order matters: {"001/2009", "7/2009",
        // "11222333000181", "0008", "N"}. Empty braces leave five null values, which the send
        // treats differently from five empty strings.
        QVariant contrato, licitacao, documento, seqObra, processo;
    };

    // A 2009 history row: the commitment's own columns, and creditor, contract
    // and works columns as an earlier send left them.
    void historico2009(const char *orgao, const char *unidade, const char *numero, int dataEmpenho,
                       const char *competencia, const char *envio, const char *valores, const Comparados &c)
    {
        // Prior balance, value and current balance in one text: 1234.56 1000.00 234.56 means
        // 1234.56 less 1000.00. The second number is the one that enters the file's total.
        const QStringList v = QString::fromLatin1(valores).split(u' ');
        const QString comp = QString::fromLatin1(competencia);
        // Name, address, phone and manager hold old values that the send does not compare, so NOME
        // ANTIGO DO CREDOR still there after a run means the row was not rewritten. The
        // commitment's date is a parameter of its own and may lie in another year than the
        // competence.
        t.db().exec(
            QStringLiteral(
                "INSERT INTO SIM_NE601 (NE_TIPO_DOCUMENTO, NE_CODIGO_MUNICIPIO, NE_EXERCICIO, NE_CODIGO_ORGAO, "
                "NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, NE_EMPENHO, NE_DATA_REFERENCIA, NE_CODIGO_FUNCAO, "
                "NE_CODIGO_SUBFUCAO, NE_CODIGO_PROGRAMA, NE_CODIGO_PA, NE_NUMERO_PA, NE_NUMERO_SUBPA, NE_ELEMENTO, "
                "NE_MODALIDADE_EMPENHO, NE_HISTORICO, NE_SALDO_ANT_DOTACAO, NE_VALOR_EMPENHO, "
                "NE_SALDO_ATUAL_DOTACAO, NE_CPF_GESTOR_CONTRATO, NE_NUMERO_CONTRATO, NE_DATA_CONTRATO, "
                "NE_NUMERO_LICITACAO, NE_DATA_LICITACAO, NE_TIPO_PROCESSO_LICITACAO, NE_TIPO_DOC_CREDOR, "
                "NE_NUMERO_DOC_CREDOR, NE_NOME_CREDOR, NE_ENDERECO_CREDOR, NE_FONE_CREDOR, NE_CEP_CREDOR, "
                "NE_CIDADE_CREDOR, NE_UF_CREDOR, NE_DATA_INICIO_OBRA, NE_TIPO_OBRA, NE_SEQ_OBRA, NE_CPF_ORDENADOR, "
                "NE_COMPETENCIA, TPENVIO) VALUES ('601', '027', :EX, :O, :U, :D, :N, :REF, '04', '122', '0002', '2', "
                "'003', '0000', '33903000', '1', 'Compra de papel', :ANT, :V, :ATUAL, 'velho', :CTR, 20080101, :LIC, "
                "20080102, :PROC, '2', :DOC, 'NOME ANTIGO DO CREDOR', 'RUA VELHA', '8500000000', '60000000', "
                "'CRATO', 'CE', 0, '', :SEQ, '30000000002', :C, :T)"),
            {{"EX", comp.mid(2, 4) + QStringLiteral("00")},
             {"O", orgao},
             {"U", unidade},
             {"D", dataEmpenho},
             {"N", numero},
             {"REF", comp.mid(2, 4) + comp.left(2)},
             {"ANT", v.value(0).toDouble()},
             {"V", v.value(1).toDouble()},
             {"ATUAL", v.value(2).toDouble()},
             {"CTR", c.contrato},
             {"LIC", c.licitacao},
             {"PROC", c.processo},
             {"DOC", c.documento},
             {"SEQ", c.seqObra},
             {"C", comp},
             {"T", envio}});
    }

    QString atz2009(const QString &resto) const
    {
        return raiz.path() + QStringLiteral("/quarvo/sim/027/pre/2009") + resto;
    }
};

// Six rows, each with its own reason to be rewritten, left alone or just written again. March's
// file ends up with 0001, 0003 and 0005, and April's with 0006.
TEST_F(Atualizacao2009, MarcoDeUmaEntidade)
{
    // A changed contract number alone rewrites the row.
    empenho2009(1, "0001", "2009-03-05", "02", "01", 2, 7, 8);
    historico2009("02", "01", "0001", 20090305, "032009", "", "1234.56 1000.00 234.56",
                  {"001/2009", "7/2009", "11222333000181", "0008", "N"});
    // Five null compared columns: never rewritten, whatever the new values.
    empenho2009(2, "0002", "2009-03-06", "02", "01", 2, 7, 8);
    // The commitment does bring a contract, a tender and works, and the row must still end with
    // its old name and an empty mark.
    historico2009("02", "01", "0002", 20090306, "032009", "", "50.00 20.00 30.00", {});
    // A March commitment of another year with a row of the competence.
    empenho2009(3, "0003", "2008-03-10", "02", "01", 0, 6);
    // The year of EMPDATA does not count: 2008-03-10 is paired with the row of 032009 by its
    // month. Tender 6 against an empty number is the difference that gets the row rewritten.
    historico2009("02", "01", "0003", 20080310, "032009", "", "400.00 500.00 -100.00", {"", "", "11222333000181", "", "D"});
    // Nothing differs: left unmarked and out of the file.
    empenho2009(4, "0004", "2009-03-08");
    // Name, address and phone do differ from the creditor's, but they are not compared. Without
    // contract, tender and works the new values are empty strings and D, equal to those stored.
    historico2009("02", "01", "0004", 20090308, "032009", "", "10.00 5.00 5.00", {"", "", "11222333000181", "", "D"});
    // Marked by an earlier send: written again as stored.
    historico2009("03", "01", "0005", 20090311, "032009", "T", "7.00 7.00 0.00", {"", "", "999", "", "D"});
    // April, a later month of the send, has its own file.
    empenho2009(6, "0006", "2009-04-02", "02", "01", 2);
    // Contract 2 against an empty number is the difference here.
    historico2009("02", "01", "0006", 20090402, "042009", "", "100.00 1.00 99.00", {"", "", "11222333000181", "", "D"});

    // The total expected for March is 1000 + 20 + 500 + 5 + 7 = 1532, from the five rows of the
    // competence, although three of them are lines. April has a single row of 1,00.
    Atz2009Click(ctx, t.db());

    const QString marco = atz2009(QStringLiteral("/atz/032009"));
    EXPECT_EQ(readAll(marco + QStringLiteral("/NE200903.DCD")),
              readAll(fixturePath(QStringLiteral("sim/despesa/atualizacao2009/NE200903.DCD"))));
    EXPECT_EQ(readAll(atz2009(QStringLiteral("/atz/042009/NE200904.DCD"))),
              readAll(fixturePath(QStringLiteral("sim/despesa/atualizacao2009/NE200904.DCD"))));
    // The new name shows that a row was rewritten, the old one that it was not. Row 0005 has no
    // commitment and ends with both T and the old name, so here an earlier mark is kept, unlike in
    // the 2019 send, which drops it.
    EXPECT_EQ(valoresSql("SELECT NE_EMPENHO || '|' || TPENVIO || '|' || NE_NOME_CREDOR FROM SIM_NE601 "
                         "ORDER BY NE_EMPENHO"),
              (QStringList{"0001|T|FORNECEDOR ALFA LTDA", "0002||NOME ANTIGO DO CREDOR",
                           "0003|T|FORNECEDOR ALFA LTDA", "0004||NOME ANTIGO DO CREDOR",
                           "0005|T|NOME ANTIGO DO CREDOR", "0006|T|FORNECEDOR ALFA LTDA"}));
    // The total covers every row of the competence, not only the lines.
    EXPECT_EQ(valoresSql("SELECT CODARQ || '|' || ARQUIVO || '|' || NOME || '|' || BLOCO || '|' || ORDEM || '|' || "
                         "LINHAS || '|' || SOMATORIO || '|' || MESANO FROM SIM_ARQUIVOS ORDER BY MESANO"),
              (QStringList{"601|NE200903.DCD|NOTAS DE EMPENHOS|B|23|3|1.532,00|032009",
                           "601|NE200904.DCD|NOTAS DE EMPENHOS|B|23|1|1,00|042009"}));
    // Every month from March to December has its folder; the months without a line no file.
    for (int mes = 3; mes <= 12; ++mes)
        EXPECT_TRUE(QDir(atz2009(QStringLiteral("/atz/%1").arg(CompetenciaSim(mes, 2009)))).exists()) << mes;
    // No row has competence 122009, so December's folder is made and stays empty. February comes
    // before the chosen month and gets no folder.
    EXPECT_TRUE(QDir(atz2009(QStringLiteral("/atz/122009"))).isEmpty());
    EXPECT_FALSE(QDir(atz2009(QStringLiteral("/atz/022009"))).exists());
    // The context is left at the last month of the send, and the message names that month's folder
    // only.
    EXPECT_EQ(ctx.Competencia, QStringLiteral("122009"));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral(
                                  "Atualização do Sim Gerado com Sucesso! Arquivos salvos na Pasta ")
                                  + atz2009(QStringLiteral("/atz/122009"))});
}

// The history rows start with x in the five compared columns, so they differ from what the send
// derives and are rewritten. The expected text then shows the derived values one by one.
TEST_F(Atualizacao2009, RegrasDosValoresNovos)
{
    exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, PESUF) "
         "VALUES (2, 'AN@A', 2, '12345678909', 'RUA B', 'SUL', '60000', 'CRATO', 'XX')");
    exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCEP, PESUF) VALUES (6, 'SERVIDORES MUNICIPAIS', 6, "
         "'60020000', 'CE')");
    // SIM_CO511 has no row with this number, so case 0002 expects an empty contract and a date of
    // 0, not SEM-SIM.
    exec("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRTIPO) VALUES (3, 'SEM-SIM', 1)");
    struct Caso {
        const char *numero;
        int pessoa;
        const char *natureza;
        int contrato, licitacao, obra;
        // contract | tender | creditor's document | name | address | phone | CEP | city | state | works
        const char *esperado;
    };
    // Unlike the rules test for 2019, these texts include the phone, cut to eleven digits. The
    // process letter is N with a tender and D without one, where the 2019 send gives F.
    const Caso casos[] = {
        {"0001", 1, "33903000", 2, 7, 8,
         "44444444444|002/2009|20090115|7/2009|20090220|N|1|11222333000181|FORNECEDOR ALFA LTDA|"
         "RUA A 10,CENTRO,CEP60010000,FORTALEZA,CE|85333344445|60010000|FORTALEZA|CE|20090301|1|0008"},
        // Tender without a SIM row: its own number and date; a contract without one: none.
        {"0002", 2, "33903000", 3, 6, 99,
         "||0|6/2009|20090210|N|2|12345678909|Nome credor - ANA|RUA B,SUL,CEP60000,,XX||62000000||CE|0||"},
        {"0003", 6, "31901100", 0, 0, 0,
         "||0||0|D|6|Folha de Pagamento|SERVIDORES MUNICIPAIS|,,CEP60020000,,CE||60020000||CE|0||"},
        {"0004", 6, "33903900", 0, 0, 0,
         "||0||0|D|1|07654321000188|SERVIDORES MUNICIPAIS|,,CEP60020000,,CE||60020000||CE|0||"},
        {"0005", 1, "31900100", 0, 0, 0,
         "||0||0|D|6|Folha de Pagamento|FORNECEDOR ALFA LTDA|RUA A 10,CENTRO,CEP60010000,FORTALEZA,CE|"
         "85333344445|60010000|FORTALEZA|CE|0||"},
    };
    int cod = 1;
    for (const Caso &c : casos) {
        empenho2009(cod++, c.numero, "2009-03-05", "02", "01", c.contrato, c.licitacao, c.obra, c.pessoa, c.natureza);
        historico2009("02", "01", c.numero, 20090305, "032009", "", "1.00 1.00 0.00", {"x", "x", "x", "x", "x"});
    }

    Atz2009Click(ctx, t.db());

    // The phone is among the columns read here, and the OSC columns are not. The order must follow
    // that of the expected texts.
    const QStringList valores = valoresSql(
        "SELECT NE_CPF_GESTOR_CONTRATO || '|' || NE_NUMERO_CONTRATO || '|' || NE_DATA_CONTRATO || '|' || "
        "NE_NUMERO_LICITACAO || '|' || NE_DATA_LICITACAO || '|' || NE_TIPO_PROCESSO_LICITACAO || '|' || "
        "NE_TIPO_DOC_CREDOR || '|' || NE_NUMERO_DOC_CREDOR || '|' || NE_NOME_CREDOR || '|' || NE_ENDERECO_CREDOR "
        "|| '|' || NE_FONE_CREDOR || '|' || NE_CEP_CREDOR || '|' || NE_CIDADE_CREDOR || '|' || NE_UF_CREDOR || '|' "
        "|| NE_DATA_INICIO_OBRA || '|' || NE_TIPO_OBRA || '|' || NE_SEQ_OBRA FROM SIM_NE601 ORDER BY NE_EMPENHO");
    ASSERT_EQ(valores.size(), int(std::size(casos)));
    for (std::size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(valores[int(i)], QString::fromUtf8(casos[i].esperado)) << casos[i].numero;
}

// Month 00 makes the send start one step before January and still go through the twelve real
// months. The chosen unit limits the refresh here as well as the file, whereas the 2019 send also
// refreshes rows of other units.
TEST_F(Atualizacao2009, SemMesEscolhidoEComUnidade)
{
    ctx.Competencia = QStringLiteral("002009");
    ctx.OrgaoUnidadeSim = QStringLiteral("0201");
    empenho2009(1, "0001", "2009-01-05", "02", "01", 2);
    historico2009("02", "01", "0001", 20090105, "012009", "", "3.00 3.00 0.00", {"", "", "11222333000181", "", "D"});
    // Another unit: neither refreshed nor written, though marked before.
    empenho2009(2, "0002", "2009-01-06", "03", "01", 2);
    // Contract 2 would make this row differ, so its empty mark at the end is due to the unit
    // alone.
    historico2009("03", "01", "0002", 20090106, "012009", "", "4.00 4.00 0.00", {"", "", "11222333000181", "", "D"});
    // An old mark of another unit is neither cleared nor written to the file.
    historico2009("03", "01", "0003", 20090107, "012009", "T", "5.00 5.00 0.00", {"", "", "", "", "D"});
    // A stale file of the month 00 folder goes; a folder there stays.
    const QString zero = atz2009(QStringLiteral("/0201/atz/002009"));
    // A directory named like the month's file: the cleanup must take away LQ200900.DCD, which is a
    // file, and leave this one.
    QDir().mkpath(zero + QStringLiteral("/NE200900.DCD"));
    QFile(zero + QStringLiteral("/LQ200900.DCD")).open(QIODevice::WriteOnly);
    ctx.PassoSim = 0;

    Atz2009Click(ctx, t.db());

    EXPECT_EQ(QDir(zero).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"NE200900.DCD"});
    // Thirteen steps, for months 00 to 12.
    EXPECT_EQ(ctx.PassoSim, 13);
    EXPECT_EQ(valoresSql("SELECT NE_EMPENHO || '|' || TPENVIO FROM SIM_NE601 ORDER BY NE_EMPENHO"),
              (QStringList{"0001|T", "0002|", "0003|T"}));
    // One line, but 3 + 4 + 5 = 12: the total also takes in the rows of unit 0301 that the file
    // leaves out.
    EXPECT_EQ(valoresSql("SELECT ARQUIVO || ' ' || LINHAS || ' ' || SOMATORIO FROM SIM_ARQUIVOS"),
              QStringList{"NE200901.DCD 1 12,00"});
    EXPECT_TRUE(QFile::exists(atz2009(QStringLiteral("/0201/atz/012009/NE200901.DCD"))));
}

// Months are kept or undone one at a time: March is finished before April fails, and April's own
// work is undone as a whole.
TEST_F(Atualizacao2009, UmMesQueFalhaNaoLevaOsAnteriores)
{
    // April's creditor takes the entity's postal code, wider than its history column: its update fails.
    ctx.CepEntidadeSim = QStringLiteral("60000000-000");
    // Three digits are too few for a postal code, so the entity's is used in its place, and that
    // one has twelve characters.
    exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ, PESCEP, PESUF) VALUES (9, 'CREDOR SEM CEP', 1, "
         "'11222333000181', '600', 'CE')");
    empenho2009(1, "0001", "2009-03-05", "02", "01", 2);
    historico2009("02", "01", "0001", 20090305, "032009", "", "3.00 3.00 0.00", {"", "", "11222333000181", "", "D"});
    empenho2009(2, "0002", "2009-04-05", "02", "01", 2);
    historico2009("02", "01", "0002", 20090405, "042009", "", "4.00 4.00 0.00", {"", "", "11222333000181", "", "D"});
    empenho2009(3, "0003", "2009-04-06", "02", "01", 0, 0, 0, 9);
    // The stored document is empty and the creditor's is not, so the row counts as changed and the
    // value that is too wide reaches the UPDATE.
    historico2009("02", "01", "0003", 20090406, "042009", "", "5.00 5.00 0.00", {"", "", "", "", ""});

    // The database error reaches the caller of the send.
    EXPECT_THROW(Atz2009Click(ctx, t.db()), DatabaseError);

    // Row 0002 has nothing wrong with it, but it ends without a mark like the rest of April. Row
    // 0001 keeps the T it got in March.
    EXPECT_EQ(valoresSql("SELECT NE_EMPENHO || '|' || TPENVIO FROM SIM_NE601 ORDER BY NE_EMPENHO"),
              (QStringList{"0001|T", "0002|", "0003|"}));
    // April leaves neither a registration nor a file, so the table, the marks and the folder agree
    // on what was sent.
    EXPECT_EQ(valoresSql("SELECT ARQUIVO FROM SIM_ARQUIVOS"), QStringList{"NE200903.DCD"});
    EXPECT_FALSE(QFile::exists(atz2009(QStringLiteral("/atz/042009/NE200904.DCD"))));
}

// Commands are looked up by name and window, and a name unknown in that window gives a null
// pointer. Both sends are found for the old window, and Atz2010 is not found for the one by
// government.
TEST(EscritoresAtualizacaoEmpenhos, ComandoDaJanelaAntiga)
{
    EXPECT_NE(EscritoresSim().procura(QStringLiteral("Atz2010"), JanelaSimAntiga), nullptr);
    EXPECT_NE(EscritoresSim().procura(QStringLiteral("Atz2009"), JanelaSimAntiga), nullptr);
    EXPECT_EQ(EscritoresSim().procura(QStringLiteral("Atz2010"), JanelaSimPorGoverno), nullptr);
}

} // namespace
