/*
 * Runs the writers of the budget revenue (301), extra revenue (303) and extra expense (304)
 * balances against a test database and checks what they leave behind. A test seeds units, revenue
 * lines, documents, accounts or movements through the helpers of Saldos, sets the window in ctx,
 * calls a writer and reads back the file, its SIM_ARQUIVOS rows, the staged table, the findings or
 * the step counter. The derived fixtures add a fixture() with shared data, which a test must call
 * itself. PorGoverno set to false selects the older window, which does not split the amounts by
 * governo.
 */
#include "sim/blocks/balancetes/SaldosReceitaExtraSim.h"

#include "platform/Errors.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "../EscritorSimFixtureTest.h"

#include <gtest/gtest.h>

namespace {

const QString Erro = QStringLiteral("Erro");
// Expected from both the 303 and the 304 writer when an account has no row in SIM_CX107. Calling
// contaExtra() with enviada false provokes it.
const QString SemConta = QString::fromUtf8("Código da conta não localizado na tabela de contas extra");

class Saldos : public EscritorSimTeste {
protected:
    // individual holds the governo number in the tests by governo. In the older window NULL means
    // an ordinary unit and 2 one sent on its own, which is why the parameter is a QVariant: a
    // default-constructed one is bound as NULL.
    void unidade(const char *orgao, const char *unidade, QVariant individual, const char *tipoAdm = "01")
    {
        t.db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL, "
                                   "UNDTIPOUNIDADEADM) VALUES (:O, :U, :I, :T)"),
                    {{"O", orgao}, {"U", unidade}, {"I", individual}, {"T", tipoAdm}});
    }
    // The competence is fixed at 012023, yet the tests of 2014, 2015 and 2016 still expect these
    // lines in their files, so a revenue line is not picked by its competence.
    void linhaReceita(const char *orgao, const char *unidade, const char *rubrica, const char *complemento,
                      const char *grupo, const char *especifica, const char *previsao)
    {
        t.db().exec(QStringLiteral("INSERT INTO SIM_RE201 (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, "
                                   "RE_CD_RUBRICA_COM, RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, RE_PREVISAO, "
                                   "RE_COMPETENCIA) VALUES (:O, :U, :R, :C, :G, :E, :P, '012023')"),
                    {{"O", orgao}, {"U", unidade}, {"R", rubrica}, {"C", complemento}, {"G", grupo},
                     {"E", especifica}, {"P", previsao}});
    }
    // A receipt (TR 401) or an annulment (AT 402) of a revenue line.
    void documento(const char *tabela, const char *competencia, int governo, const char *orgao, const char *unidade,
                   const char *rubrica, const char *complemento, const char *grupo, const char *especifica,
                   const char *valor, const char *envio = "M")
    {
        // Only "TR" selects the receipts; another value falls through to the annulments.
        const bool talao = QLatin1String(tabela) == QLatin1String("TR");
        const QString sql = talao
            ? QStringLiteral("INSERT INTO SIM_TR401 (TR_COMPETENCIA, GOVERNO, TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, "
                             "TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, TR_GRUPO_FONTE, TR_ESPECIFICA_FONTE, TR_VALOR, "
                             "TPENVIO, TR_NUMERO_TALAO) VALUES (:K, :G, :O, :U, :R, :C, :F, :E, :V, :T, :N)")
            : QStringLiteral("INSERT INTO SIM_AT402 (AT_COMPETENCIA, GOVERNO, AT_CODIGO_ORGAO, AT_CODIGO_UNIDADE, "
                             "AT_CODIGO_RUBRICA, AT_CD_RUBRICA_COM, AT_GRUPO_FONTE, AT_ESPECIFICA_FONTE, "
                             "AT_VALOR_ANULADO, TPENVIO, AT_NUMERO_TALAO_ANULADO) "
                             "VALUES (:K, :G, :O, :U, :R, :C, :F, :E, :V, :T, :N)");
        // Both statements use the same placeholder names, so one bind list serves either; a
        // placeholder renamed in one of them must be renamed in both. The running number keeps
        // documents with otherwise equal data apart.
        t.db().exec(sql, {{"K", competencia}, {"G", governo}, {"O", orgao}, {"U", unidade}, {"R", rubrica},
                          {"C", complemento}, {"F", grupo}, {"E", especifica}, {"V", valor}, {"T", envio},
                          {"N", QString::number(++m_talao)}});
    }
    void receita(const char *competencia, int governo, const char *orgao, const char *unidade, const char *complemento,
                 const char *grupo, const char *valor)
    {
        // The rubric and the specific source are fixed to those of the usual revenue line, so a
        // receipt misses that line only through the unit, complement, source group, governo or
        // competence given here.
        documento("TR", competencia, governo, orgao, unidade, "111250011100", complemento, grupo, "500000000", valor);
    }
    void anulacao(const char *competencia, int governo, const char *valor)
    {
        // Tied to unit 02/01, complement 001 and source group 1, so an annulment affects the first
        // line of the fixture and no other.
        documento("AT", competencia, governo, "02", "01", "111250011100", "001", "1", "500000000", valor);
    }
    // An extra-budget account, and its staged account (XC 107) when enviada.
    void contaExtra(int seq, qint64 codigo, QVariant governo, bool enviada = true)
    {
        // The account has two keys: movimento() refers to it by seq, while despesa() and the files
        // use codigo. Passing one for the other links to no account or to a different one.
        t.db().exec(QStringLiteral("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOGOVERNO) VALUES (:S, :C, :G)"),
                    {{"S", seq}, {"C", codigo}, {"G", governo}});
        if (enviada)
            t.db().exec(QStringLiteral("INSERT INTO SIM_CX107 (CX_COMPETENCIA, CX_CODIGO) VALUES ('012023', :C)"),
                        {{"C", QString::number(codigo)}});
    }
    // The first staged budget unit, whose codes the zero lines carry.
    void primeiraUnidadeEnviada()
    {
        exec("INSERT INTO SIM_OR103 (OR_COMPETENCIA, OR_CODIGO_ORGAO) VALUES ('012023', '07')");
        exec("INSERT INTO SIM_UO104 (UO_COMPETENCIA, UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE) VALUES ('012023', '07', '03')");
    }
    void movimento(const char *data, int conta, const char *orgao, const char *unidade, const char *valor,
                   const char *talao)
    {
        // A null talao is stored as SQL NULL and stands for a movement without a revenue receipt,
        // which the 303 balance leaves out. The movement number comes from a counter shared with
        // despesa().
        t.db().exec(QStringLiteral("INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEDATA, MOEVALOR, MOETALAORECEITA, MOEORGAO, "
                                   "MOEUNIDADE, MOECONTAEXTRA) VALUES (:C, :D, :V, :T, :O, :U, :K)"),
                    {{"C", ++m_movimento}, {"D", data}, {"V", valor},
                     {"T", talao ? QVariant(QString::fromLatin1(talao)) : QVariant()}, {"O", orgao}, {"U", unidade},
                     {"K", conta}});
    }
    void despesa(qint64 conta, const char *orgao, const char *unidade, const char *competencia, int governo,
                 const char *valor)
    {
        // An expense names a unit of the registry.
        t.db().exec(QStringLiteral("UPDATE OR INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES (:O, :U) "
                                   "MATCHING (UNDCODORGAO, UNDCODIGO)"),
                    {{"O", orgao}, {"U", unidade}});
        // The account is given by its code here, not by its sequence number. The registry row
        // written above names only the two codes, so repeated calls for a unit add no second row
        // and leave an UNDSIMINDIVIDUAL already set as it was.
        t.db().exec(QStringLiteral("INSERT INTO SIM_XD614 (XD_CONTAEXTRA, XD_CODIGO_ORGAO, XD_CODIGO_UNIDADE, "
                                   "XD_COMPETENCIA, GOVERNO, XD_VALOR_DESPESA, XD_DOC_BANCARIO) "
                                   "VALUES (:K, :O, :U, :C, :G, :V, :D)"),
                    {{"K", conta}, {"O", orgao}, {"U", unidade}, {"C", competencia}, {"G", governo}, {"V", valor},
                     {"D", QString::number(++m_movimento)}});
    }

    int m_talao = 0;
    int m_movimento = 0;
};

// --- BR 301 ---------------------------------------------------------------------------

class BalanceteReceita : public Saldos {
protected:
    // Governo 1's unit 02/01 with two sources of one rubric; another governo's
    // unit; codes that match a unit only joined ("1"+"23" = "12"+"3"); an
    // organ "AA" line. Receipts of the month, of earlier months, of 2022, of
    // June, of another source, complement or governo.
    void fixture()
    {
        // The third argument is the governo here, so units 02/01 and 12/3 belong to the tested
        // governo and 03/01 does not.
        unidade("02", "01", 1);
        unidade("03", "01", 2);
        unidade("12", "3", 1);
        linhaReceita("02", "01", "111250011100", "001", "1", "500000000", "1000.00");
        linhaReceita("02", "01", "111250011100", "001", "2", "500000000", "0");
        linhaReceita("03", "01", "111250011100", "001", "1", "500000000", "10.00");
        linhaReceita("1", "23", "111250011100", "001", "1", "500000000", "10.00");
        linhaReceita("AA", "01", "999", "", "1", "100000000", "20.00");
        receita("052023", 1, "02", "01", "001", "1", "100.00");
        receita("042023", 1, "02", "01", "001", "1", "50.00");
        receita("052022", 1, "02", "01", "001", "1", "1000.00");
        receita("062023", 1, "02", "01", "001", "1", "5.00");
        receita("052023", 1, "02", "01", "001", "2", "7.00");
        receita("052023", 1, "02", "01", "002", "1", "9.00");
        receita("052023", 2, "02", "01", "001", "1", "30.00");
        receita("052023", 1, "03", "01", "001", "1", "11.00");
        documento("TR", "052023", 2, "AA", "01", "999", "", "1", "100000000", "4.00");
        anulacao("052023", 1, "10.00");
        anulacao("032023", 1, "2.00");
    }
};

TEST_F(BalanceteReceita, LinhasDasUnidadesDoGovernoEDoOrgaoAA)
{
    fixture();
    ctx.TipoEnvioSim = QStringLiteral("M");
    BR2015Click(ctx, t.db());

    EXPECT_EQ(arquivo("BR202305.BAL"),
              "\"301\",\"027\",202300,\"02\",\"01\",\"111250011100001\",\"1\",\"500000000\",202305,\"C\","
              "1000.00,10.00,12.00,100.00,150.00\r\n"
              "\"301\",\"027\",202300,\"02\",\"01\",\"111250011100001\",\"2\",\"500000000\",202305,\"C\","
              "0.00,0.00,0.00,7.00,7.00\r\n"
              "\"301\",\"027\",202300,\"AA\",\"01\",\"999\",\"1\",\"100000000\",202305,\"C\",20.00,0.00,0.00,4.00,4.00\r\n");
    // An annulment in the month adds a row without a file name. The row of the file holds the
    // month's collections, 100 + 7 + 4 = 111,00, with the annulled 10,00 not deducted.
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{
                  {"", "", "", "R", "301Anulado", "", "10,00", "1"},
                  {"301", "BR202305.BAL", QString::fromUtf8("BALANCETE DAS RECEITAS ORÇAMENTÁRIAS"), "R",
                   "300Arrecadado", "3", "111,00", "1"}}));
    // The staged row keeps the complement in a column of its own, while the file prints it joined
    // to the rubric as 111250011100001.
    EXPECT_EQ(valoresSql("SELECT BR_CODIGO_ORGAO || '/' || BR_CODIGO_UNIDADE || '/' || BR_GRUPO_FONTE || '/' || "
                         "BR_CD_RUBRICA_COM || '/' || TPENVIO || '/' || GOVERNO || '/' || BR_COMPETENCIA "
                         "FROM SIM_BR301 ORDER BY 1"),
              (QStringList{"02/01/1/001/M/1/052023", "02/01/2/001/M/1/052023", "AA/01/1//M/1/052023"}));
    EXPECT_TRUE(achadosSim().empty());
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST_F(BalanceteReceita, LinhasDoOrgaoAASoParaAPrefeitura)
{
    // Both entity types must drop the AA line. They share one database, so the tables are emptied
    // at each turn; otherwise the second would meet the units, lines and rows of the first.
    for (int tipo : {2, 6}) {
        SCOPED_TRACE(tipo);
        exec("DELETE FROM SIM_BR301");
        exec("DELETE FROM SIM_ARQUIVOS");
        exec("DELETE FROM UNIDADEORCAMENTARIA");
        exec("DELETE FROM SIM_RE201");
        unidade("02", "01", 1);
        linhaReceita("02", "01", "111250011100", "001", "1", "500000000", "1000.00");
        linhaReceita("AA", "01", "999", "", "1", "100000000", "20.00");
        ctx.TipoEntidadeSim = tipo;
        BR2015Click(ctx, t.db());
        EXPECT_EQ(valoresSql("SELECT BR_CODIGO_ORGAO FROM SIM_BR301"), QStringList{"02"});
        // No annulment in the month: the file row alone.
        EXPECT_EQ(registrosArquivo().size(), 1u);
    }
}

TEST_F(BalanceteReceita, ComplementoDaRubricaNaLinhaDesde2016)
{
    unidade("02", "01", 1);
    linhaReceita("02", "01", "111250011100", "001", "1", "500000000", "1.00");
    struct Caso {
        const char *competencia;
        QByteArray linha;
    };
    // The two competences are neighbours on either side of the change: December 2015 prints the
    // bare rubric, January 2016 the rubric followed by 001. The seeded line stays the same, so
    // only the competence can cause the difference.
    for (const Caso &c : {Caso{"122015", "\"301\",\"027\",201500,\"02\",\"01\",\"111250011100\",\"1\",\"500000000\","
                                         "201512,\"C\",1.00,0.00,0.00,0.00,0.00\r\n"},
                          Caso{"012016", "\"301\",\"027\",201600,\"02\",\"01\",\"111250011100001\",\"1\",\"500000000\","
                                         "201601,\"C\",1.00,0.00,0.00,0.00,0.00\r\n"}}) {
        ctx.Competencia = QString::fromLatin1(c.competencia);
        BR2015Click(ctx, t.db());
        // Built as year then month, the reverse of the competence: 122015 gives BR201512.BAL. The
        // names differ, so the second turn does not read the file of the first.
        const QByteArray nome = QStringLiteral("BR%1%2.BAL").arg(ctx.anoCompetencia(), ctx.mesCompetencia()).toLatin1();
        EXPECT_EQ(arquivo(nome.constData()), c.linha);
    }
}

TEST_F(BalanceteReceita, SemLinhaNenhumArquivoNemRegistroMasOPassoAvanca)
{
    // The only revenue line belongs to a unit of governo 2, so there is data in the tables but
    // nothing for the tested governo.
    unidade("03", "01", 2);
    linhaReceita("03", "01", "111250011100", "001", "1", "500000000", "10.00");
    BR2015Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("BR202305.BAL")));
    EXPECT_TRUE(registrosArquivo().empty());
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST_F(BalanceteReceita, RecusaDaLinhaEAchadoOuFimDoEscritor)
{
    unidade("02", "01", 1);
    linhaReceita("02", "01", "111250011100", "001", "1", "500000000", "5000.00");
    linhaReceita("02", "01", "111250011200", "001", "1", "500000000", "1.00");
    // The constraint makes the database itself refuse the line of 5000.00 and accept the one of
    // 1.00, so the test sees whether the writer goes on after a refusal.
    exec("ALTER TABLE SIM_BR301 ADD CONSTRAINT CK_PREVISAO CHECK (BR_PREVISAO < 1000)");

    BR2015Click(ctx, t.db());
    const auto a = achadosSim();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].ocorrencia3, Erro);
    // TABELA keeps its first 20 characters.
    EXPECT_EQ(a[0].tabela, QStringLiteral("301-Balancete Receit"));
    EXPECT_TRUE(a[0].erro.contains(QStringLiteral("CK_PREVISAO"))) << a[0].erro.toStdString();
    EXPECT_EQ(a[0].ocorrencia1, QStringLiteral("02 - 01 - 111250011100"));
    EXPECT_EQ(a[0].linha, 1);
    // The second line was staged after the first was refused, so here a refusal costs one line and
    // not the rest of the balance.
    EXPECT_EQ(valoresSql("SELECT BR_CODIGO_RUBRICA FROM SIM_BR301"), QStringList{"111250011200"});

    // A câmara's writer ends with the database's error, keeping what it staged.
    exec("DELETE FROM SIM_BR301");
    // Without this the file row of the first run would still be there, and the check below that
    // the aborted run registers nothing would fail.
    exec("DELETE FROM SIM_ARQUIVOS");
    ctx.TipoEntidadeSim = 2;
    ctx.PassoSim = 0;
    EXPECT_THROW(BR2015Click(ctx, t.db()), DatabaseError);
    EXPECT_TRUE(registrosArquivo().empty());
    EXPECT_EQ(ctx.PassoSim, 0);
}

TEST_F(BalanceteReceita, JanelaAnteriorUmaVezPorUnidadeEnviadaComOEnvioDaJanela)
{
    // Only 02/01 should come through: 03/01 is sent on its own and 04/01 has administrative type
    // 02, though both have a managing unit and a revenue line like 02/01.
    unidade("02", "01", QVariant());
    unidade("03", "01", 2);
    unidade("04", "01", QVariant(), "02");
    exec("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01')");
    // A second managing unit for 02/01. A plain join over the links would give the unit twice and
    // so repeat its line in the file.
    exec("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (2, '02', '01')");
    exec("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '03', '01')");
    exec("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '04', '01')");
    for (const char *orgao : {"02", "03", "04"})
        linhaReceita(orgao, "01", "111250011100", "001", "1", "500000000", "1.00");
    receita("052023", 1, "02", "01", "001", "1", "100.00");
    receita("052023", 2, "02", "01", "001", "1", "30.00");
    ctx.PorGoverno = false;
    ctx.TipoEnvioSim = QStringLiteral("W");
    BR2015Click(ctx, t.db());

    // The receipts of both governos are added, 100 + 30 = 130.00. They were sent as M while the
    // window is W, so here the send type of a receipt does not filter it; the staged row takes the
    // window's W.
    EXPECT_EQ(arquivo("BR202305.BAL"), "\"301\",\"027\",202300,\"02\",\"01\",\"111250011100001\",\"1\",\"500000000\","
                                       "202305,\"C\",1.00,0.00,0.00,130.00,130.00\r\n");
    EXPECT_EQ(valoresSql("SELECT BR_CODIGO_ORGAO || '/' || TPENVIO || '/' || GOVERNO FROM SIM_BR301"),
              QStringList{"02/W/0"});
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{{"301", "BR202305.BAL",
                                                  QString::fromUtf8("BALANCETE DAS RECEITAS ORÇAMENTÁRIAS"), "R",
                                                  "300Arrecadado", "1", "130,00", ""}}));
    EXPECT_TRUE(achadosSim().empty());
}

TEST_F(BalanceteReceita, Anterior2015TrezeCamposDoEnvioDaJanela)
{
    ctx.PorGoverno = false;
    ctx.Competencia = QStringLiteral("052014");
    ctx.TipoEnvioSim = QStringLiteral("M");
    unidade("02", "01", QVariant());
    unidade("03", "01", 2);
    // Marked as sent on its own like 03/01, yet its line is expected in the file, so that mark
    // does not exclude organ AA.
    unidade("AA", "01", 2);
    linhaReceita("02", "01", "111250011100", "", "1", "500000000", "1000.00");
    linhaReceita("03", "01", "111250011100", "", "1", "500000000", "1.00");
    linhaReceita("AA", "01", "999", "", "1", "100000000", "2.00");
    // Source and complement play no part; the month counts the window's send
    // type only, the months up to it every send type.
    receita("052014", 0, "02", "01", "", "1", "100.00");
    receita("052014", 0, "02", "01", "007", "2", "5.00");
    documento("TR", "052014", 0, "02", "01", "111250011100", "", "1", "500000000", "30.00", "A");
    receita("042014", 0, "02", "01", "", "1", "50.00");
    documento("AT", "052014", 0, "02", "01", "111250011100", "", "1", "500000000", "3.00");
    // A line of another send type of the competence is not written but counts in the sum.
    exec("INSERT INTO SIM_BR301 (BR_COMPETENCIA, BR_CODIGO_ORGAO, TPENVIO, BR_ARECADADO_MES) "
         "VALUES ('052014', '09', 'A', 1000)");
    B301Click(ctx, t.db());

    // Collected in May are 100 + 5 = 105.00, without the 30.00 of send type A. Up to May they
    // count too: 100 + 5 + 30 + 50 = 185.00.
    EXPECT_EQ(arquivo("BR201405.BAL"),
              "\"301\",\"027\",201400,\"02\",\"01\",\"111250011100\",201405,\"C\",1000.00,3.00,3.00,105.00,185.00\r\n"
              "\"301\",\"027\",201400,\"AA\",\"01\",\"999\",201405,\"C\",2.00,0.00,0.00,0.00,0.00\r\n");
    // The sum is read over the competence's staged rows of every send type, 105 + 0 + 1000 =
    // 1.105,00, while the line count of 2 covers only what was written.
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{{"301", "BR201405.BAL",
                                                  QString::fromUtf8("BALANCETE DAS RECEITAS ORÇAMENTÁRIAS"), "B", "14",
                                                  "2", "1.105,00", ""}}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_BR301 WHERE BR_CODIGO_ORGAO = '03'"), 0);
}

TEST_F(BalanceteReceita, Anterior2015OutraEntidadeTerminaNaRecusa)
{
    ctx.PorGoverno = false;
    ctx.Competencia = QStringLiteral("052014");
    ctx.TipoEntidadeSim = 6;
    unidade("03", "01", 2);
    linhaReceita("03", "01", "111250011100", "", "1", "500000000", "1.00");
    // Comes after the line of 03/01 and breaks the constraint, so the error arrives when one line
    // is already staged and shows that this line stays.
    linhaReceita("04", "01", "111250011100", "", "1", "500000000", "5000.00");
    exec("ALTER TABLE SIM_BR301 ADD CONSTRAINT CK_PREVISAO CHECK (BR_PREVISAO < 1000)");
    EXPECT_THROW(B301Click(ctx, t.db()), DatabaseError);
    // Without the unit look-up the unit sent on its own is staged.
    EXPECT_EQ(valoresSql("SELECT BR_CODIGO_ORGAO FROM SIM_BR301"), QStringList{"03"});
}

// --- RX 303 ---------------------------------------------------------------------------

class ReceitaExtra : public Saldos {
protected:
    // The last three movements must stay out of the balance by governo: one has no receipt number,
    // one is of April and one belongs to a unit of governo 2. The one of May 2022 is expected as a
    // line of its own, 3.00 for unit 02/02.
    void fixture()
    {
        unidade("02", "01", 1);
        unidade("02", "02", 1);
        unidade("03", "01", 2);
        contaExtra(1, 1101, 1);
        contaExtra(2, 123456789, 1);
        movimento("2023-05-10", 1, "02", "01", "100.00", "1");
        movimento("2023-05-11", 1, "02", "01", "50.00", "2");
        movimento("2023-05-12", 2, "02", "01", "7.00", "3");
        movimento("2022-05-12", 1, "02", "02", "3.00", "4");
        movimento("2023-05-13", 1, "02", "01", "1.00", nullptr);
        movimento("2023-04-10", 1, "02", "01", "9.00", "6");
        movimento("2023-05-10", 1, "03", "01", "4.00", "7");
    }
};

TEST_F(ReceitaExtra, UmaLinhaPorOrgaoUnidadeEContaComASomaDoMes)
{
    // Its line rule counts the lines.
    const testing_support::SemConferenciaDeLinhas semConferencia;
    fixture();
    B303Click(ctx, t.db());

    // The file has one line per unit and account, not per movement: 100 + 50 become the 150.00 of
    // account 1101 in unit 02/01. The amount is repeated in the last column, so the 9.00 of April
    // does not enter there either.
    EXPECT_EQ(arquivo("RX202305.BAL"),
              "\"303\",\"027\",202300,\"02\",\"01\",1101,202305,\"C\",0.00,0.00,150.00,150.00\r\n"
              "\"303\",\"027\",202300,\"02\",\"01\",123456789,202305,\"C\",0.00,0.00,7.00,7.00\r\n"
              "\"303\",\"027\",202300,\"02\",\"02\",1101,202305,\"C\",0.00,0.00,3.00,3.00\r\n");
    // An account code under nine characters counts twice.
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{{"303", "RX202305.BAL",
                                                  QString::fromUtf8("BALANCETE DAS RECEITAS EXTRA-ORÇAMENTÁRIAS"), "X",
                                                  "4", "5", "160,00", "1"}}));
    EXPECT_EQ(valoresSql("SELECT RX_TIPO_DOCUMENTO || '/' || RX_CODIGO_CONTA || '/' || GOVERNO || '/' || "
                         "RX_COMPETENCIA FROM SIM_RX303 ORDER BY RX_CODIGO_UNIDADE, RX_CODIGO_CONTA"),
              (QStringList{"303/1101/1/052023", "303/123456789/1/052023", "303/1101/1/052023"}));
    EXPECT_TRUE(achadosSim().empty());
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST_F(ReceitaExtra, ContaNaoEnviadaEAchadoELinhaRepetidaNao)
{
    unidade("02", "01", 1);
    unidade("02", "02", 1);
    contaExtra(1, 1101, 1);
    // Known to the system but never staged, so its movement has an account to join and fails only
    // at the look-up in SIM_CX107.
    contaExtra(2, 5555, 1, false);
    movimento("2023-05-10", 1, "02", "01", "10.00", "1");
    movimento("2023-05-10", 2, "02", "02", "20.00", "2");
    B303Click(ctx, t.db());
    EXPECT_EQ(achadosSim(), (std::vector<AchadoTeste>{
                                {Erro, "B. Receita Extra", "B. Receita Extra", SemConta, "5555", "5555", 2}}));

    // Run again: the line staged already is passed over in silence.
    exec("DELETE FROM SIM_ERROS");
    B303Click(ctx, t.db());
    EXPECT_EQ(achadosSim(), (std::vector<AchadoTeste>{
                                {Erro, "B. Receita Extra", "B. Receita Extra", SemConta, "5555", "5555", 2}}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_RX303"), 1);
}

TEST_F(ReceitaExtra, MesSemMovimentoUmaLinhaZeradaPorContaDoTipoDeGoverno)
{
    // Its line rule counts the lines.
    const testing_support::SemConferenciaDeLinhas semConferencia;
    // Needed by the zero lines: there is no movement to take a unit from, so they carry the codes
    // 07 and 03 seeded here.
    primeiraUnidadeEnviada();
    contaExtra(1, 1101, 1);
    contaExtra(2, 1202, QVariant());
    contaExtra(3, 2101, 2);
    struct Caso {
        int tipoGoverno;
        QByteArray linhas;
        const char *linhasRegistro;
    };
    // An account of no governo is neither's: its CEOGOVERNO is not "not 2".
    const Caso casos[] = {
        {1, "\"303\",\"027\",202300,\"07\",\"03\",1101,202305,\"C\",0.00,0.00,0.00,0.00\r\n", "2"},
        {2, "\"303\",\"027\",202300,\"07\",\"03\",2101,202305,\"C\",0.00,0.00,0.00,0.00\r\n", "2"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipoGoverno);
        // The staged rows must go between the turns, since zero lines are expected only when the
        // month has none.
        exec("DELETE FROM SIM_RX303");
        exec("DELETE FROM SIM_ARQUIVOS");
        ctx.TipoGovernoSim = c.tipoGoverno;
        B303Click(ctx, t.db());
        EXPECT_EQ(arquivo("RX202305.BAL"), c.linhas);
        ASSERT_EQ(registrosArquivo().size(), 1u);
        EXPECT_EQ(registrosArquivo()[0].linhas, QString::fromLatin1(c.linhasRegistro));
        EXPECT_EQ(registrosArquivo()[0].somatorio, QString());
    }
}

TEST_F(ReceitaExtra, SemMovimentoNemContaNadaMasOPassoAvanca)
{
    primeiraUnidadeEnviada();
    // With the unit staged, the account is the one thing lacking: it belongs to governo 2 and the
    // window is of type 1, so not even a zero line is written.
    contaExtra(3, 2101, 2);
    B303Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("RX202305.BAL")));
    EXPECT_TRUE(registrosArquivo().empty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_RX303"), 0);
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST_F(ReceitaExtra, JanelaAnteriorDeixaDeForaAUnidadeEnviadaAParte)
{
    fixture();
    contaExtra(3, 2101, 2);
    // Unit 09/09 has no registry row and account 2101 belongs to governo 2. Both are expected in
    // the older window, so a missing unit is not treated as one sent on its own.
    movimento("2023-05-20", 3, "09", "09", "1.00", "9");
    ctx.PorGoverno = false;
    B303Click(ctx, t.db());

    // Every unit but the one sent on its own; a unit missing from the registry goes.
    EXPECT_EQ(valoresSql("SELECT RX_CODIGO_ORGAO || '/' || RX_CODIGO_UNIDADE || '/' || RX_CODIGO_CONTA || '/' || "
                         "RX_ARRECADA_MES || '/' || GOVERNO FROM SIM_RX303 ORDER BY 1"),
              (QStringList{"02/01/1101/150.00/0", "02/01/123456789/7.00/0", "02/02/1101/3.00/0", "09/09/2101/1.00/0"}));
    EXPECT_EQ(registrosArquivo().at(0).governo, QString());
}

// --- DX 304 ---------------------------------------------------------------------------

class DespesaExtra : public Saldos {
protected:
    // Needs no call to unidade(), as despesa() registers the units. The rows cover a later month,
    // a unit paid only in an earlier month, a zero amount, another governo and an account from
    // 200000000 up.
    void fixture()
    {
        contaExtra(1, 1101, 1);
        contaExtra(2, 1202, 1);
        contaExtra(3, 200000001, 2);
        despesa(1101, "02", "01", "052023", 1, "100.00");
        despesa(1101, "02", "01", "042023", 1, "50.00");
        despesa(1101, "02", "01", "062023", 1, "5.00");
        despesa(1101, "02", "02", "032023", 1, "20.00");
        despesa(1202, "02", "01", "052023", 1, "0");
        despesa(1101, "02", "01", "052023", 2, "999.00");
        despesa(200000001, "02", "01", "052023", 1, "30.00");
    }
};

TEST_F(DespesaExtra, PagoNoMesEAteOMesDeTodaCompetenciaEncenada)
{
    fixture();
    B304Click(ctx, t.db());

    // Unlike the revenue balance, the last column does not stop at the month: 100 + 50 + 5 =
    // 155.00 takes in June. Account 1202 adds up to zero and gives no line, and 200000001 is left
    // to governo type 2.
    EXPECT_EQ(arquivo("DX202305.BAL"),
              "\"304\",\"027\",202300,\"02\",\"01\",1101,202305,\"C\",0.00,0.00,100.00,155.00\r\n"
              "\"304\",\"027\",202300,\"02\",\"02\",1101,202305,\"C\",0.00,0.00,0.00,20.00\r\n");
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{{"304", "DX202305.BAL",
                                                  QString::fromUtf8("BALANCETE DE DESPESAS EXTRA-ORÇAMENTÁRIAS"), "X",
                                                  "2", "2", "100,00", "1"}}));
    EXPECT_EQ(valoresSql("SELECT DX_TIPO_DOCUMENTO || '/' || DX_CODIGO_CONTA || '/' || GOVERNO FROM SIM_DX304"),
              (QStringList{"304/1101/1", "304/1101/1"}));
    EXPECT_TRUE(achadosSim().empty());

    // A rerun replaces the competence's rows.
    B304Click(ctx, t.db());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_DX304"), 2);
    EXPECT_TRUE(achadosSim().empty());
    EXPECT_EQ(ctx.PassoSim, 2);
}

TEST_F(DespesaExtra, GovernoDoTipo2SoAsContasDesde200000000)
{
    fixture();
    // Only the type changes. The expected 30.00 was booked under governo 1, so the type picks the
    // accounts and not the governo of the expense.
    ctx.TipoGovernoSim = 2;
    B304Click(ctx, t.db());
    EXPECT_EQ(arquivo("DX202305.BAL"),
              "\"304\",\"027\",202300,\"02\",\"01\",200000001,202305,\"C\",0.00,0.00,30.00,30.00\r\n");
}

TEST_F(DespesaExtra, JanelaAnteriorEncenaOGrupoZeradoETodoGoverno)
{
    fixture();
    // Set after fixture(), because despesa() creates the units without this column. It takes 02/02
    // and its 20.00 out of the older window.
    exec("UPDATE UNIDADEORCAMENTARIA SET UNDSIMINDIVIDUAL = 2 WHERE UNDCODORGAO = '02' AND UNDCODIGO = '02'");
    ctx.PorGoverno = false;
    B304Click(ctx, t.db());
    // Account 1101 now includes governo 2: 100 + 999 = 1099.00 in the month and 1099 + 50 + 5 =
    // 1154.00 overall. Account 1202 appears with zeros, which the window by governo would drop.
    EXPECT_EQ(valoresSql("SELECT DX_CODIGO_ORGAO || '/' || DX_CODIGO_UNIDADE || '/' || DX_CODIGO_CONTA || '/' || "
                         "DX_PAGO_MES || '/' || DX_PAGO_ATE_MES || '/' || GOVERNO FROM SIM_DX304 ORDER BY 1"),
              (QStringList{"02/01/1101/1099.00/1154.00/0", "02/01/1202/0.00/0.00/0", "02/01/200000001/30.00/30.00/0"}));
    EXPECT_EQ(registrosArquivo().at(0).governo, QString());
}

TEST_F(DespesaExtra, ContaNaoEnviadaAchadoNaPosicaoDaConta)
{
    contaExtra(1, 1101, 1);
    contaExtra(2, 1202, 1, false);
    despesa(1101, "02", "01", "052023", 1, "1.00");
    despesa(1202, "02", "01", "052023", 1, "2.00");
    despesa(1202, "02", "02", "052023", 1, "3.00");
    B304Click(ctx, t.db());
    // There is one finding for each refused group, 02/01 and 02/02. Both carry 102 because the
    // position is that of the account and does not change with the unit.
    EXPECT_EQ(achadosSim(),
              (std::vector<AchadoTeste>{{Erro, "Despesa Extra", "Contas Extra", SemConta, "1202", "1202", 102},
                                        {Erro, "Despesa Extra", "Contas Extra", SemConta, "1202", "1202", 102}}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_DX304"), 1);
}

// Every group refused (its account never sent): the table holds no row of the
// competence and governo, so the zero lines follow, refused alike where
// their account is the one never sent.
TEST_F(DespesaExtra, TodoGrupoRecusadoTambemLinhasZeradas)
{
    primeiraUnidadeEnviada();
    contaExtra(1, 1101, 1);
    contaExtra(2, 1202, 1, false);
    despesa(1202, "02", "01", "052023", 1, "2.00");
    // Of governo 2, so it neither yields a line nor keeps the zero lines from being written for
    // governo 1.
    despesa(1101, "02", "01", "052023", 2, "9.00");
    B304Click(ctx, t.db());
    // The two findings are equal but come from different steps: the first from the group of 2.00,
    // the second from the zero line tried for the same account.
    EXPECT_EQ(achadosSim(),
              (std::vector<AchadoTeste>{{Erro, "Despesa Extra", "Contas Extra", SemConta, "1202", "1202", 102},
                                        {Erro, "Despesa Extra", "Contas Extra", SemConta, "1202", "1202", 102}}));
    EXPECT_EQ(arquivo("DX202305.BAL"),
              "\"304\",\"027\",202300,\"07\",\"03\",1101,202305,\"C\",0.00,0.00,0.00,0.00\r\n");
    EXPECT_EQ(registrosArquivo().at(0).linhas, QStringLiteral("1"));
    EXPECT_EQ(valoresSql("SELECT DX_CODIGO_CONTA || '/' || GOVERNO FROM SIM_DX304"), QStringList{"1101/1"});
}

TEST_F(DespesaExtra, SemLinhaUmaLinhaZeradaPorContaDoGoverno)
{
    primeiraUnidadeEnviada();
    contaExtra(1, 1101, 1);
    contaExtra(2, 1202, 1);
    contaExtra(3, 1303, 2);
    despesa(1101, "02", "01", "052023", 2, "10.00");
    QStringList mostradas;
    // Captures a local by reference, so the callback may be called only while this test body is
    // running.
    ctx.mostraDado = [&mostradas](const QString &conta) { mostradas << conta; };
    B304Click(ctx, t.db());
    EXPECT_EQ(mostradas, (QStringList{"1101", "1202"}));
    // The expense of governo 2 does not count as a line of governo 1, and its account 1303 gets no
    // zero line.
    EXPECT_EQ(arquivo("DX202305.BAL"),
              "\"304\",\"027\",202300,\"07\",\"03\",1101,202305,\"C\",0.00,0.00,0.00,0.00\r\n"
              "\"304\",\"027\",202300,\"07\",\"03\",1202,202305,\"C\",0.00,0.00,0.00,0.00\r\n");
    EXPECT_EQ(registrosArquivo().at(0).linhas, QStringLiteral("2"));
}

TEST_F(DespesaExtra, SemLinhaNemContaSoORegistro)
{
    B304Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("DX202305.BAL")));
    // The file is registered although none was written, with line count and sum left empty. The
    // revenue writers register nothing in that situation.
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{{"304", "DX202305.BAL",
                                                  QString::fromUtf8("BALANCETE DE DESPESAS EXTRA-ORÇAMENTÁRIAS"), "X",
                                                  "2", "", "", "1"}}));
    EXPECT_EQ(ctx.PassoSim, 1);
}

// --- Zero lines of the older window ----------------------------------------------------

TEST_F(Saldos, JanelaAnteriorLinhasZeradasDeTodaContaSalvoUnidadeEnviadaAParte)
{
    primeiraUnidadeEnviada();
    contaExtra(1, 1101, 1);
    contaExtra(2, 2101, 2);
    ctx.PorGoverno = false;
    struct Caso {
        void (*escritor)(SimContexto &, platform::Database &);
        const char *tabela;
        QVariant individual;   // UNDSIMINDIVIDUAL of the first staged unit
        int linhas;
    };
    // Each writer runs with the first staged unit as an ordinary one and as one sent on its own.
    // The ordinary unit gets a line for both accounts, whichever governo they belong to; the other
    // gets none.
    const Caso casos[] = {
        {B303Click, "SIM_RX303", QVariant(), 2},
        {B303Click, "SIM_RX303", 2, 0},
        {B304Click, "SIM_DX304", QVariant(), 2},
        {B304Click, "SIM_DX304", 2, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tabela) + " " + c.individual.toString().toStdString());
        exec("DELETE FROM UNIDADEORCAMENTARIA");
        // Only the 303 table is emptied by hand, because that writer keeps the rows it finds,
        // while the 304 writer replaces its own.
        exec("DELETE FROM SIM_RX303");
        unidade("07", "03", c.individual);
        c.escritor(ctx, t.db());
        // The column prefix is cut from the table name: characters 4 and 5 of SIM_RX303 give RX,
        // hence RX_CODIGO_ORGAO.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2_CODIGO_ORGAO = '07' AND GOVERNO = 0")
                            .arg(QString::fromLatin1(c.tabela), QString::fromLatin1(c.tabela).mid(4, 2))
                            .toLatin1()
                            .constData()),
                  c.linhas);
    }
}

// --- The run --------------------------------------------------------------------------

TEST_F(Saldos, ARodadaDaPrefeituraTemOsTresEscritores)
{
    CondicoesOrdemSim c;
    c.tipoEntidade = 1;
    c.tipoGoverno = 1;
    const QStringList nossos{"BR2015", "B303", "B304"};
    std::vector<PassoOrdemSim> ordem;
    // Keeps the order of the run but only these three writers, so the steps around them need no
    // data here. The size check below fails if one is missing from the order or appears twice.
    for (const PassoOrdemSim &p : OrdemEscritoresSiafic(c))
        if (p.tipo == PassoOrdemSim::Tipo::Escritor && nossos.contains(p.botao))
            ordem.push_back(p);
    ASSERT_EQ(ordem.size(), 3u);
    ExecutaOrdemSim(ctx, t.db(), ordem, EscritoresSim());
    // A button without a registered writer leaves this message in SIM_ERROS, so a count of zero
    // shows that the step reached real code.
    for (const QString &b : nossos)
        EXPECT_EQ(t.db()
                      .scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS WHERE ERRO = :E"),
                              {{"E", MensagemGeradorIndisponivel(b)}})
                      .toInt(),
                  0)
            << b.toStdString();
    // The expense balance registers its file even without a line.
    EXPECT_EQ(valoresSql("SELECT CODARQ FROM SIM_ARQUIVOS"), QStringList{"304"});
    // B301 is not among the three steps run above; this checks only that a writer is registered
    // under its name.
    EXPECT_NE(EscritoresSim().procura(QStringLiteral("B301")), nullptr);
}

} // namespace
