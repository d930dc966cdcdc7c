// The older window's budget revenue receipts (competences before 2015): the
// month's receipts of both governos once under their numbers, the FUNDEB
// deductions, the audit resend; files compared with the hand-written ones of
// tests/fixtures/sim/receita.
#include "sim/blocks/receita/TaloesReceitaSim.h"

#include "platform/Database.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "ReceitaSimFixtureTest.h"
#include "TestSupport.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

using testing_support::fixturePath;
using testing_support::readAll;

namespace {

// Fixture for a run that is not split by governo. mes() seeds the shared month, esperado() reads
// the file to compare with, and registro(), semLancamento() and diferenca() build the expected
// rows. gtest makes a new fixture object for each test, so a test that needs the month calls mes()
// itself, before the click.
class TaloesAnterior : public ReceitaSimTeste {
protected:
    TaloesAnterior()
    {
        // With PorGoverno off and GovernoAtual at 0, one run takes the receipts of organs 02 and
        // 03 together. That is what lets two receipts numbered "100" meet in the same month.
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.Competencia = QStringLiteral("052014");
        ctx.Exercicio = 2014;
        // A unit of type "00". The budget line that a run adds for a deduction is expected under
        // organ and unit "AA" because of it.
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOUNIDADEADM) "
             "VALUES ('04', '01', 'Fundo', '00')");
        exec("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME) VALUES ('17281000', 'FUNDEB')");
    }

    // The fixed competence 012014 keeps these seeded lines apart from the ones a run adds under
    // 052014, so a test can find the added lines by competence alone.
    void linhaOrcamento(const char *orgao, const char *unidade, const char *rubrica)
    {
        t.db().exec(QStringLiteral("INSERT INTO SIM_RE201 (RE_TIPO_DOCUMENTO, RE_CODIGO_MUNICIPIO, RE_EXERCICIO, "
                                   "RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_DESCRICAO, RE_PREVISAO, "
                                   "RE_COMPETENCIA, TPENVIO) VALUES ('201', '027', '201400', :O, :U, :R, 'Receita', "
                                   "100, '012014', 'M')"),
                    {{"O", orgao}, {"U", unidade}, {"R", rubrica}});
    }

    // Receipts of the two governos sharing the number "100", one linked to a
    // payment, one of value zero, one linked to an extra-budget movement only,
    // one of May 2013, one of April, one whose number April sent; two FUNDEB
    // receipts whose nature is budgeted under two organs.
    void mes()
    {
        // Rubric 95200000 gets a budget line here and 95100000 does not. Both are deduction
        // classifications further down, so the run has to add a line for the second one.
        linhaOrcamento("02", "01", "11125001");
        linhaOrcamento("02", "01", "95200000");

        // The first of the two receipts numbered "100", and the one that is kept: the expected sum
        // holds its 300.00 and not the 50.00 of receipt 2. Movement 1 has the same 300.00, so no
        // finding is due.
        receita(1, "100", "2014-05-10", "300.00", "11125001");
        exec("UPDATE RECEITA_ORC SET REOPESSOA = 10, REOCODCONTA = 6 WHERE REOCOD = 1");
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBATIPOMOVIMENTO, MBANUMDOCUMENTO, "
             "MBADIGITO, MBATIPDOCUMENTO, MBACONTADEBITO) VALUES (1, 300.00, 1, 'D', '4567', '8', '1', 5)");
        receita(2, "100", "2014-05-11", "50.00", "11125001", "03");

        // Movement 2 does not name the receipt. It is tied to it through payment 900, with the
        // same 80.00, so number 200 must raise no finding; a lookup by receipt code alone would
        // report it as having no movement.
        receita(3, "200", "2014-05-15", "80.00", "11125001", "03");
        exec("UPDATE RECEITA_ORC SET REOPAGAMENTO = 900 WHERE REOCOD = 3");
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBANUMDOCUMENTO, MBATIPDOCUMENTO, "
             "MBACONTACREDITO) VALUES (2, 80.00, 900, '0', '1', 5)");

        receita(4, "300", "2014-05-20", "0", "11125009");

        // The receipt is worth 45.00 and its movement 40.00, which gives the difference finding.
        // The link to an extra-budget movement does not keep the receipt out of the month.
        receita(5, "400", "2014-05-25", "45.00", "11125009", "02", "ISS");
        exec("UPDATE RECEITA_ORC SET REOMOVIMENTOEXTRA = 55 WHERE REOCOD = 5");
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBATIPOMOVIMENTO, MBANUMDOCUMENTO, "
             "MBATIPDOCUMENTO) VALUES (3, 40.00, 5, 'D', '777', '3')");

        // None of these three has a bank movement. The one of May 2013 counts, since the month
        // matches whatever the year: its 10.00 is in the expected sum and it raises findings. The
        // one of 30 April and number 700 raise none, so they are dropped before the movement
        // check.
        receita(6, "500", "2013-05-03", "10.00", "11125001");
        receita(7, "600", "2014-04-30", "20.00", "11125001");
        receita(8, "700", "2014-05-28", "99.00", "11125001");
        exec("INSERT INTO SIM_TR401 (TR_COMPETENCIA, TR_NUMERO_TALAO, TR_VALOR, TPENVIO) VALUES ('042014', '700', 99, "
             "'M')");

        // The nature is budgeted under organs 02 and 03, and account 5 has a deduction
        // classification in each. One deduction movement therefore gives two rows, so the 12.50 of
        // movement 6 is taken off twice.
        exec("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE) "
             "VALUES (60, '17281000', '02', '01')");
        exec("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE) "
             "VALUES (61, '17281000', '03', '01')");
        exec("INSERT INTO ORCAMENTORECEITACONTA (ORCORCAMENTORECEITA, ORCCONTA, ORCTIPOCONTA, ORCCLASSIFICACAO) "
             "VALUES (60, 5, 3, '95100000')");
        exec("INSERT INTO ORCAMENTORECEITACONTA (ORCORCAMENTORECEITA, ORCCONTA, ORCTIPOCONTA, ORCCLASSIFICACAO) "
             "VALUES (61, 5, 1, '95200000')");
        // Movement 8 is on account 6, whose classification is NULL. Its 6.25 is still deducted,
        // again as two rows.
        exec("INSERT INTO ORCAMENTORECEITACONTA (ORCORCAMENTORECEITA, ORCCONTA, ORCTIPOCONTA, ORCCLASSIFICACAO) "
             "VALUES (60, 6, 1, NULL)");
        receita(9, "900", "2014-05-20", "1000.00", "17281000", "04");
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBATIPOMOVIMENTO, MBANUMDOCUMENTO, "
             "MBATIPDOCUMENTO, MBACONTADEBITO) VALUES (5, 1000.00, 9, 'D', '9001', '1', 5)");
        // The deduction is a movement with MBASUBTIPOLANC 'X', next to the 'D' movement that
        // carries the receipt's own 1000.00. No difference is expected for number 900, so the
        // 12.50 must stay out of the comparison with the receipt's value.
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBASUBTIPOLANC, MBANUMDOCUMENTO, MBADIGITO, "
             "MBATIPDOCUMENTO, MBACONTADEBITO) VALUES (6, 12.50, 9, 'X', '555', '1', '1', 5)");
        receita(10, "901", "2014-05-21", "500.00", "17281000", "02");
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBATIPOMOVIMENTO, MBANUMDOCUMENTO, "
             "MBATIPDOCUMENTO, MBACONTADEBITO) VALUES (7, 500.00, 10, 'D', '9002', '1', 5)");
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBASUBTIPOLANC, MBANUMDOCUMENTO, "
             "MBATIPDOCUMENTO, MBACONTADEBITO) VALUES (8, 6.25, 10, 'X', '556', '2', 6)");

        // Staged by the audit resend: in the sum of every run, in the file of none but "A".
        exec("INSERT INTO SIM_TR401 (TR_TIPO_DOCUMENTO, TR_CODIGO_MUNICIPIO, TR_EXERCICIO, TR_CODIGO_ORGAO, "
             "TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_NUMERO_TALAO, TR_DATA_TALAO, TR_DATA_REFERENCIA, TR_VALOR, "
             "TR_HISTORICO, TR_TIPO_DOC_CREDOR, TR_DOC_CREDOR, TR_NOME_CREDOR, TR_NUM_BANCO, TR_NUM_AGENCIA, "
             "TR_NUM_CONTA, TR_NUM_DOC_CREDITO, TR_DATA_CREDITO, TR_TIPO_DOC_CREDITO, TR_COMPETENCIA, TPENVIO) "
             "VALUES ('401', '027', '201400', '02', '01', '11125001', '800', 20140502, '201405', 5.00, "
             "'Receita reenviada na auditoria', '7', '07111222000133', 'Contribuinte Diversos', '9999', '', '', "
             "'800', 20140502, '9', '052014', 'A')");
    }

    // EXPECT_TRUE does not stop the test. It puts the path of a missing fixture in the output,
    // beside the failed byte comparison that would follow.
    QByteArray esperado(const char *pasta) const
    {
        const QString f = fixturePath(QStringLiteral("sim/receita/%1/TR201405.DCR").arg(QString::fromLatin1(pasta)));
        EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
        return readAll(f);
    }

    // The sum is the same in each expected row. The receipts give 300 + 80 + 45 + 10 + 1000 + 500
    // = 1,935.00; the deductions take off 2 x 12.50 + 2 x 6.25 = 37.50; the row staged with "A"
    // adds 5.00, which makes 1,902.50.
    Registro registro(const char *linhas) const
    {
        return {"401", "TR201405.DCR", QString::fromUtf8("TALÕES DE RECEITA ORÇAMENTÁRIA"), "B", "23", linhas,
                "1.902,50", "", "", "", ""};
    }

    // TABELA keeps its first 20 characters.
    static Achado semLancamento(const char *talao, int linha)
    {
        // The third field tells the two findings apart: "1" when no movement is found, "0" in
        // diferenca() when the movement's value does not match.
        return {"Erro", QString::fromUtf8("401-Receita Orçament"), "1", QString::fromUtf8("Lançamento Financeiro"),
                QString::fromUtf8("Talao sem lançamento Financeiro"), "", talao, linha};
    }
    // Both amounts are texts with a decimal comma, such as "45,00". The receipt's value goes
    // inside the message, the posted value into a field of its own.
    static Achado diferenca(const char *valor, const char *lancado, const char *talao, int linha)
    {
        return {"Erro", QString::fromUtf8("401-Receita Orçament"), "0", QString::fromUtf8("Lançamento Financeiro"),
                QString::fromUtf8("Valor do Talão (%1) difere do lançamento Financeiro").arg(QString::fromLatin1(valor)),
                lancado, talao, linha};
    }
};

// One ordinary send over the whole month, checked at each output: the file, its register, the
// findings, the stored receipts, the added budget line and the step.
TEST_F(TaloesAnterior, OMesDeCadaGovernoUmaVezPorNumeroComAsDeducoes)
{
    mes();
    TR401Click(ctx, t.db());

    EXPECT_EQ(arquivo("TR201405.DCR"), esperado("antiga2014"));
    EXPECT_EQ(registros(), std::vector<Registro>{registro("10")});
    // The row numbers count the month's receipts from 1, and the second "100" takes a place too,
    // which puts 300 at row 4. Number 300 is worth zero, so a missing movement is no difference
    // for it; number 500 is worth 10.00 and gets both findings.
    EXPECT_EQ(achados(),
              (std::vector<Achado>{semLancamento("300", 4), diferenca("45,00", "40,00", "400", 5),
                                   diferenca("10,00", "0,00", "500", 6), semLancamento("500", 6)}));
    // Six receipts (100, 200, 400, 500, 900 and 901) and four deduction rows. The row mes() staged
    // with "A" is left out by the filter on 'M'.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TR401 WHERE TR_COMPETENCIA = '052014' AND TPENVIO = 'M'"), 10);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TR401 WHERE TR_NUMERO_TALAO = '300'"), 0);
    // The deduction's budget line, once, under the type-"00" unit as "AA".
    EXPECT_EQ(valoresSql("SELECT RE_TIPO_DOCUMENTO || '|' || RE_CODIGO_MUNICIPIO || '|' || RE_EXERCICIO || '|' || "
                         "RE_CODIGO_ORGAO || '|' || RE_CODIGO_UNIDADE || '|' || RE_CODIGO_RUBRICA || '|' || "
                         "RE_DESCRICAO || '|' || CAST(RE_PREVISAO AS INTEGER) || '|' || RE_COMPETENCIA || '|' || "
                         "COALESCE(TPENVIO, '-') FROM SIM_RE201 WHERE RE_COMPETENCIA = '052014'"),
              QStringList{QStringLiteral("201|027|201400|AA|AA|95100000|Receita Dedutora FUNDEB|0|052014|")});
    EXPECT_EQ(ctx.PassoSim, 1);
}

// The second run works on the table that the first one filled. It stores nothing new and writes
// its file from the single row staged with "A", so its register has 1 line while the sum still
// covers both send types.
TEST_F(TaloesAnterior, AAuditoriaEscreveSoOsTaloesGravadosComA)
{
    mes();
    TR401Click(ctx, t.db());
    // Clears the four findings of the first run, so that the check below sees those of the second
    // run alone.
    exec("DELETE FROM SIM_ERROS");
    ctx.TipoEnvioSim = QStringLiteral("A");
    TR401Click(ctx, t.db());

    // Every number is in the table but the zero receipt's; the deductions meet their own rows.
    EXPECT_EQ(arquivo("TR201405.DCR"), esperado("auditoria2014"));
    // Both runs' rows, each with the sum of every send type.
    std::vector<Registro> r = registros();
    // Puts "10" ahead of "1" by the length of the text, so the check does not depend on the order
    // in which the two registers are read back.
    std::sort(r.begin(), r.end(), [](const Registro &a, const Registro &b) { return a.linhas.size() > b.linhas.size(); });
    EXPECT_EQ(r, (std::vector<Registro>{registro("10"), registro("1")}));
    EXPECT_EQ(achados(), std::vector<Achado>{semLancamento("300", 4)});
    // This is the row that mes() staged. Together with the single budget line checked next, it
    // shows that running again duplicates neither receipts nor deduction lines.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TR401 WHERE TR_COMPETENCIA = '052014' AND TPENVIO = 'A'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_RE201 WHERE RE_COMPETENCIA = '052014'"), 1);
}

// A send of type "A" with nothing staged as "A" must leave no empty file behind, yet still hand
// over to the next step.
TEST_F(TaloesAnterior, SemTalaoComANemArquivoNemRegistro)
{
    receita(1, "100", "2014-05-10", "300.00", "11125001");
    ctx.TipoEnvioSim = QStringLiteral("A");
    // The number is already stored with 'M', which keeps the receipt from being stored a second
    // time with 'A'.
    exec("INSERT INTO SIM_TR401 (TR_COMPETENCIA, TR_NUMERO_TALAO, TR_VALOR, TPENVIO) VALUES ('052014', '100', 300, "
         "'M')");
    TR401Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("TR201405.DCR")));
    EXPECT_TRUE(registros().empty());
    EXPECT_EQ(ctx.PassoSim, 1);
}

// For entity type 2 a full month leaves no file, register, finding or stored receipt. The step
// must still advance, or the sequence would stay on this writer.
TEST_F(TaloesAnterior, ACamaraSoAvancaOPasso)
{
    mes();
    ctx.TipoEntidadeSim = 2;
    TR401Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("TR201405.DCR")));
    EXPECT_TRUE(registros().empty());
    EXPECT_TRUE(achados().empty());
    // The filter on 'M' is needed because mes() itself stages a row with 'A' in this competence.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TR401 WHERE TR_COMPETENCIA = '052014' AND TPENVIO = 'M'"), 0);
    EXPECT_EQ(ctx.PassoSim, 1);
}

// A classification longer than the budget's rubric (of the later layouts)
// fits neither the rubric column nor a budget line: the receipt, and a FUNDEB
// deduction to such a classification, is reported in words naming it and not
// sent (never with the database's text), and the walk goes on.
TEST_F(TaloesAnterior, AClassificationLongerThanTheRubricIsReportedAndTheWalkGoesOn)
{
    // This 12-digit line equals the first 12 characters of the 15-digit classification of receipt
    // 1. A lookup by the cut text would find it, so the test also shows that the receipt is
    // refused and not shortened to fit.
    linhaOrcamento("02", "01", "111250010000");
    linhaOrcamento("02", "01", "11125001");
    receita(1, "100", "2014-05-10", "300.00", "111250010000001");
    receita(2, "200", "2014-05-11", "80.00", "11125001");
    // Gives each receipt a movement of its own value, so that no finding about missing or
    // different movements mixes with the two expected ones.
    for (const int cod : {1, 2})
        t.db().exec(QStringLiteral("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBATIPOMOVIMENTO, "
                                   "MBANUMDOCUMENTO, MBADIGITO, MBATIPDOCUMENTO, MBACONTADEBITO) SELECT REOCOD, REOVALOR, "
                                   "REOCOD, 'D', '4567', '8', '1', 5 FROM RECEITA_ORC WHERE REOCOD = :C"),
                    {{"C", cod}});
    exec("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE) "
         "VALUES (60, '11125001', '02', '01')");
    // Receipt 2 fits the rubric, but the deduction on account 5 leads to a 15-digit
    // classification. The receipt must be stored and its deduction of 16.00 refused.
    exec("INSERT INTO ORCAMENTORECEITACONTA (ORCORCAMENTORECEITA, ORCCONTA, ORCTIPOCONTA, ORCCLASSIFICACAO) "
         "VALUES (60, 5, 3, '951000000000001')");
    exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBASUBTIPOLANC, MBANUMDOCUMENTO, MBADIGITO, "
         "MBATIPDOCUMENTO, MBACONTADEBITO) VALUES (3, 16.00, 2, 'X', '555', '1', '1', 5)");
    TR401Click(ctx, t.db());
    EXPECT_EQ(valoresSql("SELECT TR_CODIGO_ORGAO || '|' || TR_CODIGO_UNIDADE || '|' || TR_CODIGO_RUBRICA || '|' || "
                         "TR_NUMERO_TALAO FROM SIM_TR401 WHERE TR_COMPETENCIA = '052014'"),
              QStringList{QStringLiteral("02|01|11125001|200")});
    // Still the two seeded lines: a refused deduction must not add a budget line either.
    EXPECT_EQ(valoresSql("SELECT COUNT(*) FROM SIM_RE201"), QStringList{QStringLiteral("2")});
    // Sorted by table name, so the checks do not depend on the order of the findings: "401-Talões"
    // comes before "Talões" because digits sort before letters. ASSERT_EQ stops the test before a
    // short list is indexed.
    std::vector<Achado> a = achados();
    std::sort(a.begin(), a.end(), [](const Achado &x, const Achado &y) { return x.tabela < y.tabela; });
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].tabela, QString::fromUtf8("401-Talões"));
    EXPECT_EQ(a[0].relacao, QString::fromUtf8("Talões"));
    EXPECT_EQ(a[0].erro, QString::fromUtf8("Classificação da Receita 111250010000001 maior que a Rubrica (12 caracteres)"));
    EXPECT_EQ(a[0].ocorrencia1, QStringLiteral(" -  - 111250010000001"));
    EXPECT_EQ(a[0].ocorrencia2, QStringLiteral("100"));
    EXPECT_EQ(a[1].tabela, QString::fromUtf8("Talões"));
    EXPECT_EQ(a[1].erro, QString::fromUtf8("Classificação da Receita 951000000000001 maior que a Rubrica (12 caracteres)"));
    EXPECT_EQ(a[1].ocorrencia1, QStringLiteral(" -  - 951000000000001"));
    EXPECT_EQ(a[1].ocorrencia2, QStringLiteral("200"));
    // Receipt 200 alone is enough for the file to be registered.
    EXPECT_EQ(registros().size(), 1u);
}

// The window is part of the lookup. Finding TR401 in the window split by governo would let this
// form run on competences it was not written for.
TEST(EscritoresTaloesAntigo, TheOlderFormServesTheOlderWindowOnly)
{
    EXPECT_NE(EscritoresSim().procura(QStringLiteral("TR401"), JanelaSimAntiga), nullptr);
    EXPECT_EQ(EscritoresSim().procura(QStringLiteral("TR401"), JanelaSimPorGoverno), nullptr);
}

} // namespace

namespace {

// The older window's receipts from 2018 (tr2018): the units not sent on their
// own of an administrative type other than "02", the prefeitura's deductions,
// the accounting totals of the whole entity.
class Taloes2018Antiga : public ReceitaSimTeste {
protected:
    Taloes2018Antiga()
    {
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.Competencia = QStringLiteral("052019");
        ctx.Exercicio = 2019;
        // Gives a type to the units that already exist, and must run before the inserts below,
        // which set types of their own or leave them out.
        exec("UPDATE UNIDADEORCAMENTARIA SET UNDTIPOUNIDADEADM = '01'");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDSIMINDIVIDUAL, UNDTIPOUNIDADEADM) "
             "VALUES ('05', '01', 'Autarquia', 0, '01')");
        // Organs 06 and 07 are the two cases that the type filter leaves out: type "02", and no
        // type at all. Their receipts are not sent, but they do count in the accounting totals.
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDSIMINDIVIDUAL, UNDTIPOUNIDADEADM) "
             "VALUES ('06', '01', 'Administracao indireta', 1, '02')");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDSIMINDIVIDUAL) "
             "VALUES ('07', '01', 'Sem tipo', 1)");
    }

    // Unit "01" of the organ, or "AA" of "AA".
    void linhaOrcamento(const char *orgao, const char *rubrica, const char *complemento, const char *grupo,
                        const char *especificacao)
    {
        // qstrcmp compares the texts and returns 0 when they are equal; comparing the two pointers
        // with == would not test the text.
        t.db().exec(QStringLiteral("INSERT INTO SIM_RE201 (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, "
                                   "RE_CD_RUBRICA_COM, RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, RE_COMPETENCIA) "
                                   "VALUES (:O, :U, :R, :C, :G, :E, '002019')"),
                    {{"O", orgao}, {"U", qstrcmp(orgao, "AA") == 0 ? "AA" : "01"}, {"R", rubrica}, {"C", complemento},
                     {"G", grupo}, {"E", especificacao}});
    }

    // The number "100" in the prefeitura's unit and in a unit of another
    // governo; a receipt of neither unit's budget; receipts of units the
    // window does not send; a deduction of May 2018.
    void mes()
    {
        // Organ 05 has no line of its own for 111250010000, so its receipt can match only the line
        // under "AA".
        linhaOrcamento("02", "111250010000", "001", "1", "6000000");
        linhaOrcamento("AA", "111250010000", "001", "1", "6000000");
        linhaOrcamento("05", "951000000000", "000", "2", "540000000");

        receita(1, "100", "2019-05-10", "100.00", "111250010000001");
        exec("UPDATE RECEITA_ORC SET REOPESSOA = 10 WHERE REOCOD = 1");
        fonte(1, 1, "16000000", "100.00");
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBATIPOMOVIMENTO, MBANUMDOCUMENTO, "
             "MBADIGITO, MBATIPDOCUMENTO, MBACONTADEBITO) VALUES (1, 100.00, 1, 'D', '4567', '8', '1', 5)");
        receita(2, "100", "2019-05-11", "40.00", "111250010000001", "05");
        fonte(2, 2, "16000000", "40.00");
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBATIPOMOVIMENTO, MBANUMDOCUMENTO, "
             "MBATIPDOCUMENTO, MBACONTADEBITO) VALUES (2, 40.00, 2, 'D', '4600', '1', 5)");
        // Classification 172810000000 has no budget line under 05 or "AA". The receipt is still
        // sent: its 25.00 is part of the expected 135.00.
        receita(3, "300", "2019-05-12", "25.00", "172810000000000", "05");
        fonte(3, 3, "2540000000", "25.00");
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBATIPOMOVIMENTO, MBANUMDOCUMENTO, "
             "MBATIPDOCUMENTO, MBACONTADEBITO) VALUES (3, 25.00, 3, 'D', '4700', '1', 5)");
        // The codes become 13, 16 and 17, clear of the other receipts and of the split keys, since
        // cod serves as both. toInt() reads base 10 by default, so the leading zero is harmless.
        for (const char *orgao : {"03", "06", "07"}) {
            const int cod = 10 + QByteArray(orgao).toInt();
            receita(cod, "900", "2019-05-13", "9.00", "111250010000001", orgao);
            fonte(cod, cod, "15000000", "9.00");
        }

        exec("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE) "
             "VALUES (60, '172810000000000', '05', '01')");
        exec("INSERT INTO ORCAMENTORECEITACONTA (ORCORCAMENTORECEITA, ORCCONTA, ORCTIPOCONTA, ORCCLASSIFICACAO) "
             "VALUES (60, 5, 3, '951000000000000')");
        receita(7, "800", "2018-05-20", "1000.00", "172810000000000", "05", "");
        // The receipt is of May 2018 but the movement is dated May 2019, and the 30.00 is deducted
        // in this month: 100 + 40 + 25 - 30 = 135.00.
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBASUBTIPOLANC, MBANUMDOCUMENTO, MBADIGITO, "
             "MBATIPDOCUMENTO, MBACONTADEBITO, MBADATALANCA) VALUES (7, 30.00, 7, 'X', '555', '1', '1', 5, "
             "'2019-05-20')");
        // The SIM side of April counts in the year; the receipts of April on the accounting side too.
        exec("INSERT INTO SIM_TR401 (TR_COMPETENCIA, TR_VALOR, TR_NUMERO_TALAO) VALUES ('042019', 60, 'a')");
        receita(20, "2000", "2019-04-02", "60.00", "111250010000001", "05");
    }
};

TEST_F(Taloes2018Antiga, AsUnidadesDaJanelaEAsDeducoesDaPrefeitura)
{
    mes();
    tr2018Click(ctx, t.db());

    EXPECT_EQ(arquivo("TR201905.DCR"),
              testing_support::readAll(fixturePath(QStringLiteral("sim/receita/antiga2019/TR201905.DCR"))));
    // SOMATORIO 135.00; the accounting side: the month's receipts of every unit
    // not sent on its own, whatever the year or type (1,183.00), less the
    // month's FUNDEB movement; the same up to the month with April's 60.00; the
    // SIM side of the year up to the month.
    EXPECT_EQ(registros(), (std::vector<Registro>{{"401", "TR201905.DCR",
                                                    QString::fromUtf8("TALÕES DE RECEITA ORÇAMENTÁRIA"), "R", "1", "4",
                                                    "135,00", "1.153,00", "195,00", "1.213,00", ""}}));
    // Receipts 1, 2 and 3 and the deduction. Both numbers "100" are stored, since here they belong
    // to different units.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TR401 WHERE TR_COMPETENCIA = '052019'"), 4);
}

// With entity type 3 the three receipts stay and the deduction goes, so no negative value may be
// stored.
TEST_F(Taloes2018Antiga, OutraEntidadeNaoEnviaDeducoes)
{
    mes();
    ctx.TipoEntidadeSim = 3;
    tr2018Click(ctx, t.db());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TR401 WHERE TR_COMPETENCIA = '052019' AND TR_VALOR < 0"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TR401 WHERE TR_COMPETENCIA = '052019'"), 3);
}

} // namespace

namespace {

// From the exercise 2020 the older window's receipts carry the source
// complement of the budget forecast as a 23rd field.
class Taloes2020Antiga : public ReceitaSimTeste {
protected:
    Taloes2020Antiga()
    {
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.Competencia = QStringLiteral("052020");
        ctx.Exercicio = 2020;
        exec("UPDATE UNIDADEORCAMENTARIA SET UNDTIPOUNIDADEADM = '01'");
        exec("INSERT INTO SIM_RE201 (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_CD_RUBRICA_COM, "
             "RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, RE_COMPETENCIA) VALUES ('02', '01', '111250010000', '001', '1', "
             "'6000000', '002020')");
        // The complement belongs to source 16000000, the source of the receipt's split in the test
        // below; that match is how the receipt gets "1001".
        exec("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREFONTERECURSO, PREFONTECOMPLEMENTO) "
             "VALUES (1, 50, '16000000', '1001')");
    }
};

TEST_F(Taloes2020Antiga, OComplementoDaFonteEOVigesimoTerceiroCampo)
{
    receita(1, "100", "2020-05-10", "100.00", "111250010000001");
    exec("UPDATE RECEITA_ORC SET REOPESSOA = 10 WHERE REOCOD = 1");
    fonte(1, 1, "16000000", "100.00");
    exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBATIPOMOVIMENTO, MBANUMDOCUMENTO, "
         "MBADIGITO, MBATIPDOCUMENTO, MBACONTADEBITO) VALUES (1, 100.00, 1, 'D', '4567', '8', '1', 5)");
    tr2018Click(ctx, t.db());
    EXPECT_EQ(arquivo("TR202005.DCR"),
              testing_support::readAll(fixturePath(QStringLiteral("sim/receita/antiga2020/TR202005.DCR"))));
    // The complement must reach the stored row as well as the line in the file.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TR401 WHERE TR_COMPETENCIA = '052020' AND TR_COMP_FONTE = '1001'"), 1);
}

} // namespace
