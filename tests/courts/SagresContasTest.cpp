/*
 * Runs the SAGRES account writers against a temporary database and checks what they leave behind.
 * A test fills the source tables, sets the competence and calls one or more writers. It then
 * compares the generated file byte for byte with a fixture, and where it matters also the findings
 * logged in SIM_ERROS and the rows staged in the SGR_ tables. Staged rows outlive a run and are
 * keyed by MESANO, so a later month can open with an earlier month's closing. For that reason the
 * order of the runs inside a test is part of what it checks.
 */
#include "courts/SagresArquivos.h"

#include "TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace courts;
using namespace Qt::StringLiterals;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

// A database with the registers of the fixture and a run context whose
// competence each test sets.
struct Contas {
    // Members are built in this order and destroyed in reverse, so the root folder exists before
    // the database and the context and outlives them both.
    TempRoot root;
    ScriptedPrompt prompt;
    TempDatabase t;
    ContextoSagres ctx;

    Contas()
    {
        // The year has to be set before competencia(3) below, because MesAno is built from the
        // month and ctx.Exercicio together. March is therefore the competence of a test that sets
        // none.
        ctx.Exercicio = u"2017"_s;
        ctx.CodigoUnidadeTce = u"123456"_s;
        ctx.PastaSaida = PastaSagres(u"123456"_s);
        QDir().mkpath(pasta());
        competencia(3);
    }
    // Changes the month and its text form together; setting only one would make a writer's month
    // differ from the MesAno that arquivo() and the tests look for. March of 2017 gives "032017".
    // The values 0 ("Loa") and 13 (year-end) are used as well as the calendar months. Counters in
    // the context are left alone and keep adding up across runs.
    void competencia(int c)
    {
        ctx.Competencia = c;
        ctx.MesAno = MesAnoSagres(c, ctx.Exercicio);
    }
    platform::Database &db() { return t.db(); }
    // Runs the statements one by one in the order given. The literals hold accented text, hence
    // the conversion from UTF-8.
    void sql(std::initializer_list<const char *> comandos)
    {
        for (const char *c : comandos)
            testing_support::ExecutaTeste(db(), QString::fromUtf8(c));
    }
    // The path is spelled out here and not taken from ctx.PastaSaida, so a file written to another
    // folder fails the comparisons.
    QString pasta() const { return root.path() + u"/sagres/sagres2017/123456/importar"_s; }
    // Reads the file of the competence set at the time of the call: unit, MesAno, then name, as in
    // "123456" + "002017" + "ConciliacaoBancaria.txt". Call it before moving on to another month.
    // The fixtures read by esperado() carry the bare name without this prefix.
    QByteArray arquivo(const QString &nome) const
    {
        return testing_support::readAll(pasta() + u'/' + u"123456"_s + ctx.MesAno + nome);
    }
    void escreve(const TipoSagres &tipo) { EscreveTipoSagres(db(), ctx, tipo); }
    // Gives each finding as eight fields joined by "|", in the order of the select and not of the
    // table: severity, table, relation, field, message, the two occurrences, line. A null field
    // comes out as empty text, so "PCASP||" means that CAMPO is null or empty.
    QStringList achados()
    {
        QStringList r;
        // RDB$DB_KEY is Firebird's physical record position. In a table that is only appended to
        // it follows the order of insertion, which the tests comparing whole lists rely on.
        platform::Query q = db().query(u"SELECT OCORRENCIA3, TABELA, RELACAO, CAMPO, ERRO, OCORRENCIA1, OCORRENCIA2, "
                                       "LINHA FROM SIM_ERROS WHERE MODULO = 'SAGRES' ORDER BY RDB$DB_KEY"_s);
        q.exec();
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < 8; ++i)
                c << q.value(i).toString();
            r << c.join(u'|');
        }
        return r;
    }
    // The rows of a select of one competence, their columns joined by "|".
    QStringList linhas(const QString &select, const QString &mesAno)
    {
        QStringList r;
        platform::Query q = db().query(select);
        // The select has to contain the :MESANO parameter, since it is bound unconditionally.
        q.bind(u"MESANO"_s, mesAno).exec();
        while (q.next()) {
            QStringList c;
            // Takes however many columns the select returns and writes "null" for a null, so a
            // missing balance cannot pass for 0 or for empty text.
            for (int i = 0; i < q.columnCount(); ++i)
                c << (q.isNull(i) ? u"null"_s : q.value(i).toString());
            r << c.join(u'|');
        }
        return r;
    }
};

QByteArray esperado(const QString &nome)
{
    return testing_support::readAll(testing_support::fixturePath(u"courts/sagres/contas/"_s + nome));
}

// The court's chart: 1 (level 1), 11111 (level 4, "Caixa & Equivalentes",
// current account 12), 111110 (level 4, filling to the code of 11111),
// 1111101 (level 5, current account 5), 2 (level 1, nature "X", the same
// function of 250 characters), 91 (level 1, no system) and 000 (no code).
void plano(Contas &c)
{
    // Court codes are filled with zeros on the right to 20 digits: 1111101 becomes
    // 11111010000000000000. Both 11111 and 111110 become 11111000000000000000, which is the clash
    // the chart test needs. ESCRITURACAO matters to the balance tests: 1111101 is open for entries
    // ('S') and 11111 is not ('N').
    c.sql({
        "INSERT INTO NBCASP_PCASP_TCEPE (CODIGO, TITULO, FUNCAO, NATUREZASALDO, ESCRITURACAO, NIVEL, CONTACORRENTE) "
        "VALUES ('1', 'Ativo', 'Bens e direitos', 'D', 'N', 1, NULL)",
        "INSERT INTO NBCASP_PCASP_TCEPE (CODIGO, TITULO, FUNCAO, NATUREZASALDO, ESCRITURACAO, NIVEL, CONTACORRENTE) "
        "VALUES ('11111', 'Caixa & Equivalentes', 'Disponível', 'D', 'N', 4, '12')",
        "INSERT INTO NBCASP_PCASP_TCEPE (CODIGO, TITULO, FUNCAO, NATUREZASALDO, ESCRITURACAO, NIVEL, CONTACORRENTE) "
        "VALUES ('111110', 'Repetida', NULL, 'D', 'N', 4, NULL)",
        "INSERT INTO NBCASP_PCASP_TCEPE (CODIGO, TITULO, FUNCAO, NATUREZASALDO, ESCRITURACAO, NIVEL, CONTACORRENTE) "
        "VALUES ('1111101', 'Bancos Conta Movimento', 'Depósitos', 'D', 'S', 5, '5')",
        "INSERT INTO NBCASP_PCASP_TCEPE (CODIGO, TITULO, FUNCAO, NATUREZASALDO, ESCRITURACAO, NIVEL, CONTACORRENTE) "
        "VALUES ('2', 'Passivo', LPAD('', 250, 'F'), 'X', 'N', 1, '')",
        "INSERT INTO NBCASP_PCASP_TCEPE (CODIGO, TITULO, FUNCAO, NATUREZASALDO, ESCRITURACAO, NIVEL, CONTACORRENTE) "
        "VALUES ('91', 'Controles', 'Controle', 'C', 'S', 1, '7')",
        "INSERT INTO NBCASP_PCASP_TCEPE (CODIGO, TITULO, NIVEL) VALUES ('000', 'Sem código', 1)",
    });
}

// The bank registry: agency 1 (bank 1, 123-4); account 1 a bank account
// 5678-9 of chart 111110201 (court 1111101) and unit 0201, opening 1234.50;
// account 2 a cash account of chart 111110101 (court 11111, not open for
// entries); account 3 a bank account 7770-1 of chart 999 (no court code);
// account 4 without an agency row.
void contas(Contas &c)
{
    // Several gaps here are relied on: no AGENCIA row 99 for account 4, no CODIGOTCEPE for chart
    // 999, and a null CONTIPOSALDOINICIAL for account 2. Filling one of them changes expected
    // files or findings. The court codes point into the chart inserted by plano(), so a test that
    // needs the link must call both functions.
    c.sql({
        "INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'Banco')",
        "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 123, '4', 1)",
        "INSERT INTO NBCASP_PCASP (CODIGO, TITULO, ESCRITURACAO, CODIGOTCEPE) VALUES ('111110201', 'Bancos', 'S', "
        "'1111101')",
        "INSERT INTO NBCASP_PCASP (CODIGO, TITULO, ESCRITURACAO, CODIGOTCEPE) VALUES ('111110101', 'Caixa', 'N', "
        "'11111')",
        "INSERT INTO NBCASP_PCASP (CODIGO, TITULO, ESCRITURACAO) VALUES ('999', 'Sem vínculo', 'S')",
        "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDCODORGAOTCMPA) "
        "VALUES ('02', '01', '0201', 'Secretaria', '1234567')",
        "INSERT INTO CONTA (CONCOD, CONTIPO, CONSALDOINICIAL, CONTIPOSALDOINICIAL, CONBANCO, CONAGENCIA, CONORGAO, "
        "CONUNIDADEORCAMENTARIA, CONNUMERO, CONDV, CONNOME, CONSUBTIPO, CONPCASP) VALUES (1, 2, 1234.5, 1, 1, 1, "
        "'02', '01', '5678', '9', 'Conta Movimento', 1, '111110201')",
        "INSERT INTO CONTA (CONCOD, CONTIPO, CONSALDOINICIAL, CONTIPOSALDOINICIAL, CONBANCO, CONAGENCIA, CONNUMERO, "
        "CONDV, CONNOME, CONSUBTIPO, CONPCASP) VALUES (2, 1, 10, NULL, 1, 1, '1', '0', 'Caixa Geral', NULL, "
        "'111110101')",
        "INSERT INTO CONTA (CONCOD, CONTIPO, CONSALDOINICIAL, CONTIPOSALDOINICIAL, CONBANCO, CONAGENCIA, CONNUMERO, "
        "CONDV, CONNOME, CONSUBTIPO, CONPCASP) VALUES (3, 2, 0, 1, 1, 1, '7770', '1', "
        "'Conta de nome longo que passa de quarenta caracteres', 2, '999')",
        "INSERT INTO CONTA (CONCOD, CONTIPO, CONSALDOINICIAL, CONBANCO, CONAGENCIA, CONNUMERO, CONDV, CONNOME, "
        "CONSUBTIPO) VALUES (4, 2, 5, 1, 99, '42', NULL, 'Sem agência', 3)",
    });
}

}

TEST(SagresElencoContas, TheChartInFilledCodeOrderWithItsSuperiorAccounts)
{
    Contas c;
    plano(c);
    c.escreve(TipoElencoContasSagres());
    EXPECT_EQ(c.arquivo(u"ElencoContas.txt"_s), esperado(u"ElencoContas.txt"_s));
    // 111110 fills to the code of 11111: refused and logged as an error.
    const QStringList achados = c.achados();
    // An assertion and not an expectation, because the checks below index the first element.
    ASSERT_EQ(achados.size(), 1);
    EXPECT_TRUE(achados[0].startsWith(u"Erro|PCASP|PCASP||"_s)) << achados[0].toStdString();
    // The middle of the message is left open; only its start, this word and its end with the
    // refused code are fixed.
    EXPECT_TRUE(achados[0].contains(u"PRIMARY"_s));
    EXPECT_TRUE(achados[0].endsWith(u"|111110|111110|3"_s)) << achados[0].toStdString();
    EXPECT_EQ(c.ctx.QuantidadeErros, 1);
}

TEST(SagresContasBanco, CashAccountsZeroedUnlinkedChartFoundAndNoAgencyLeftOut)
{
    Contas c;
    plano(c);
    contas(c);
    c.escreve(TipoContasBancoSagres());
    EXPECT_EQ(c.arquivo(u"CadastroContas.txt"_s), esperado(u"CadastroContas.txt"_s));
    // Comparing the whole list also shows that account 4 is dropped without a finding and that the
    // cash account, whose chart does have a court code, raises none.
    EXPECT_EQ(c.achados(), (QStringList{u"Erro|Canta Bancária|PCASP|Conta PCASP|Conta bancária não vinculada ao "
                                        "PCASP ou Conta PCASP não vinculada ao PCASP TCE|999|7770|3"_s}));
}

TEST(SagresConciliacao, DebitSideFirstThenCreditSideNumberingOn)
{
    Contas c;
    contas(c);
    // Entry 1 has a known account on both sides. Entry 2 credits account 99, which contas() does
    // not create, so only its debit side belongs to a registered account. Entry 3 is dated in
    // February and falls outside the March competence.
    c.sql({
        "INSERT INTO CONCILIACAO (COLCOD, COLCONTADEBITO, COLCONTACREDITO, COLDATALANCA, COLHISTORICO, "
        "COLNUMDOCUMENTO, COLVALOR, COLTIPDOCUMENTO) VALUES (1, 1, 3, '2017-03-05', 'Transferência entre contas', "
        "'123456789012345', 50, '2')",
        "INSERT INTO CONCILIACAO (COLCOD, COLCONTADEBITO, COLCONTACREDITO, COLDATALANCA, COLHISTORICO, "
        "COLNUMDOCUMENTO, COLVALOR, COLTIPDOCUMENTO) VALUES (2, 3, 99, '2017-03-06', 'Tarifa', 'A1', 20.25, '1')",
        "INSERT INTO CONCILIACAO (COLCOD, COLCONTADEBITO, COLCONTACREDITO, COLDATALANCA, COLHISTORICO, "
        "COLNUMDOCUMENTO, COLVALOR, COLTIPDOCUMENTO) VALUES (3, 1, 3, '2017-02-10', 'Fevereiro', 'F', 7, '1')",
    });
    c.escreve(TipoConciliacaoSagres());
    EXPECT_EQ(c.arquivo(u"ConciliacaoBancaria.txt"_s), esperado(u"ConciliacaoBancaria.txt"_s));
    EXPECT_EQ(c.ctx.ArquivosGerados, 1);

    // "Loa" has no month: an empty file.
    c.competencia(0);
    c.escreve(TipoConciliacaoSagres());
    // Existence is checked separately, so that the comparison with empty content below is about a
    // file that was really written.
    EXPECT_TRUE(QFileInfo::exists(c.pasta() + u"/123456002017ConciliacaoBancaria.txt"_s));
    EXPECT_EQ(c.arquivo(u"ConciliacaoBancaria.txt"_s), QByteArray());
}

TEST(SagresSaldoInicial, EveryAccountWithCashZeroedAndTheMonthlyBankAccounts)
{
    Contas c;
    contas(c);
    // A second cash account is a duplicate of the first's 12 zeros.
    c.sql({"INSERT INTO CONTA (CONCOD, CONTIPO, CONSALDOINICIAL, CONNUMERO, CONDV, CONSUBTIPO) "
           "VALUES (5, 1, 1, '55', '5', 1)"});
    c.competencia(1);
    c.escreve(TipoSaldoInicialSagres());
    c.escreve(TipoSaldoMensalSagres());
    EXPECT_EQ(c.arquivo(u"SaldoInicial.txt"_s), esperado(u"SaldoInicial.txt"_s));
    EXPECT_EQ(c.arquivo(u"SaldoMensal.txt"_s), esperado(u"SaldoMensal.txt"_s));
    // Two writers ran but only one finding is expected: the initial balance reports the second
    // cash account, and the monthly balance, which covers bank accounts, adds nothing. This repeat
    // is logged as "Aviso", whereas the repeated code in the chart test is an "Erro".
    EXPECT_EQ(c.achados(), (QStringList{u"Aviso|Saldo Inicial|Contas||Registro já Existe no Banco|55|55|5"_s}));
}

TEST(SagresSaldoContabil, EachMonthOpensWithThePreviousClosing)
{
    Contas c;
    plano(c);
    contas(c);
    // Trial balances prepared for January, February and December; 111110101's
    // court account takes no entries and stays out.
    c.sql({
        "INSERT INTO NBCASP_BALANCETE_PREPARADO (UG, ORGAO, UNIDADE, DATAFIM, CODIGO, SALDOINICIAL_PER_TIPO, "
        "SALDOINICIAL_NO, DEBITO_NO, CREDITO_NO) VALUES (0, '', '', '2017-01-31', '111110201', 'C', 500, 200, 50)",
        "INSERT INTO NBCASP_BALANCETE_PREPARADO (UG, ORGAO, UNIDADE, DATAFIM, CODIGO, SALDOINICIAL_PER_TIPO, "
        "SALDOINICIAL_NO, DEBITO_NO, CREDITO_NO) VALUES (0, '', '', '2017-01-31', '111110101', 'D', 9, 9, 9)",
        "INSERT INTO NBCASP_BALANCETE_PREPARADO (UG, ORGAO, UNIDADE, DATAFIM, CODIGO, SALDOINICIAL_PER_TIPO, "
        "SALDOINICIAL_NO, DEBITO_NO, CREDITO_NO) VALUES (0, '', '', '2017-02-28', '111110201', 'C', 500, 400, 0)",
        "INSERT INTO NBCASP_BALANCETE_PREPARADO (UG, ORGAO, UNIDADE, DATAFIM, CODIGO, SALDOINICIAL_PER_TIPO, "
        "SALDOINICIAL_NO, DEBITO_NO, CREDITO_NO) VALUES (0, '', '', '2017-12-31', '111110201', 'C', 500, 10, 70)",
        "INSERT INTO NBCASP_BALANCETE_PREPARADO (UG, ORGAO, UNIDADE, DATAFIM, CODIGO, SALDOINICIAL_PER_TIPO, "
        "SALDOINICIAL_NO, DEBITO_NO, CREDITO_NO) VALUES (0, '', '', '2017-04-30', '111110201', 'C', 500, 1, 2)",
    });
    const QString saldos = u"SELECT SCT_CONTA, SCT_SAL_INI, SCT_NAT_SALDO, SCT_DEBITO, SCT_CREDITO, SCT_SAL_FINAL, "
                           "SCT_NAT_SAL_FINAL FROM SGR_SALDO_CT_CONTABIL WHERE MESANO = :MESANO"_s;
    c.competencia(1);
    c.escreve(TipoSaldoContabilSagres());
    EXPECT_EQ(c.arquivo(u"SaldosContasContabeis.txt"_s), esperado(u"SaldosContasContabeis.txt"_s));
    // NBCASP_CHAMADAS holds the calls made to the procedures. January must leave exactly one with
    // the full range of the month and no unit filter, and the next check fixes the procedure's
    // name and TIPO.
    EXPECT_EQ(c.db().scalar(u"SELECT COUNT(*) FROM NBCASP_CHAMADAS WHERE DATAINI = '2017-01-01' AND "
                            "DATAFIM = '2017-01-31' AND UG = 0 AND ORGAO = '' AND UNIDADE = ''"_s)
                  .toInt(),
              1);
    EXPECT_EQ(c.db().scalar(u"SELECT COUNT(*) FROM NBCASP_CHAMADAS WHERE PROCEDIMENTO = 'SP_NBCASP_BALANCETE_CONTABIL'"
                            " AND DATAFIM = '2017-01-31' AND TIPO = 0"_s)
                  .toInt(),
              1);

    struct Caso {
        int competencia;
        QString linha;
    };
    for (const Caso &caso : {
             // Nature 1 is a credit balance and 0 a debit one, with the amount stored unsigned.
             // January closes at -500 + 200 - 50 = -350, that is 350 with nature 1. February
             // starts from there: -350 + 400 = 50, nature 0. Its own C 500 would have given -100.
             Caso{2, u"11111010000000000000|350|1|400|0|50|0"_s},
             // April after a March never generated starts from 0.
             Caso{4, u"11111010000000000000|0|0|1|2|1|1"_s},
         }) {
        c.competencia(caso.competencia);
        c.escreve(TipoSaldoContabilSagres());
        EXPECT_EQ(c.linhas(saldos, c.ctx.MesAno), QStringList{caso.linha}) << caso.competencia;
    }
    // November was not generated either, so December starts from 0: 10 - 70 = -60, stored as 60
    // with nature 1. This run must come before the year-end, which repeats its closing.
    c.competencia(12);
    c.escreve(TipoSaldoContabilSagres());
    // The year-end repeats December's closing with no movement, on the trial
    // balance left by December's computation.
    const qsizetype chamadas = c.db().scalar(u"SELECT COUNT(*) FROM NBCASP_CHAMADAS"_s).toInt();
    c.competencia(13);
    c.escreve(TipoSaldoContabilSagres());
    EXPECT_EQ(c.linhas(saldos, c.ctx.MesAno),
              QStringList{u"11111010000000000000|60|1|0|0|60|1"_s});
    EXPECT_EQ(c.db().scalar(u"SELECT COUNT(*) FROM NBCASP_CHAMADAS"_s).toInt(), chamadas);

    // "Loa": no procedure, an empty file.
    c.competencia(0);
    c.escreve(TipoSaldoContabilSagres());
    EXPECT_EQ(c.arquivo(u"SaldosContasContabeis.txt"_s), QByteArray());
    EXPECT_EQ(c.db().scalar(u"SELECT COUNT(*) FROM NBCASP_CHAMADAS"_s).toInt(), chamadas);
}

TEST(SagresSaldoBanco, CarriedOpeningTheMonthsMovementAndFindings)
{
    Contas c;
    plano(c);
    contas(c);
    // The 22 digits of SLB_CONTA are the bank in 3 (001), the agency with its digit in 6 (001234),
    // the account with its digit in 12 (000000056789) and a closing 1. In March account 1 has
    // debits of 200 + 100 and a credit of 50, so the carried 1000 becomes 1250. Movement 4 is
    // dated in April and must not count.
    c.sql({
        // February's closing of account 1, as staged by its run.
        "INSERT INTO SGR_SAL_BANCO (SLB_CT_PCASP, SLB_CONTA, SLB_SAL_FINAL, MESANO) "
        "VALUES ('11111010000000000000', '0010012340000000567891', 1000, '022017')",
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO, MBACONTACREDITO) "
        "VALUES (1, 200, '2017-03-02', 1, NULL)",
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO, MBACONTACREDITO) "
        "VALUES (2, 100, '2017-03-03', 1, 3)",
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO, MBACONTACREDITO) "
        "VALUES (3, 50, '2017-03-04', 2, 1)",
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO, MBACONTACREDITO) "
        "VALUES (4, 999, '2017-04-04', 1, 3)",
    });
    c.escreve(TipoSaldoBancoSagres());
    EXPECT_EQ(c.arquivo(u"SaldosContasCorrentes.txt"_s), esperado(u"SaldosContasCorrentes.txt"_s));
    // Account 2 is reported because its court account 11111 takes no entries, account 3 because
    // chart 999 has no court code, which leaves the first occurrence empty. A finding does not
    // keep the account out: January's rows below include both. Account 4, without an agency,
    // appears in neither list.
    EXPECT_EQ(c.achados(),
              (QStringList{u"Erro|PCASP|PCASP-Pe|Conta TC-Pe|Conta Interna TCE informada não é Escriturada|11111|"
                           "111110101|2"_s,
                           u"Erro|Conta Banco|PCASP-Pe|Conta TC-Pe|Conta Interna TCE informada não existe ou não "
                           "Informada||3|0"_s}));

    // January opens with the registry's balance, nature by its type; an
    // opening of nature "1" counts as negative.
    c.db().exec(u"UPDATE CONTA SET CONTIPOSALDOINICIAL = 2, CONSALDOINICIAL = 80 WHERE CONCOD = 3"_s);
    c.sql({"INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO) VALUES (5, 30, '2017-01-09', 3)"});
    c.competencia(1);
    c.escreve(TipoSaldoBancoSagres());
    EXPECT_EQ(c.linhas(u"SELECT SLB_CONTA, SLB_SAL_INI, SLB_NAT_SAL_INI, SLB_DEB, SLB_CERDITO, SLB_SAL_FINAL, "
                       "SLN_NAT_SAL_FIN FROM SGR_SAL_BANCO WHERE MESANO = :MESANO ORDER BY SLB_CONTA"_s,
                       c.ctx.MesAno),
              (QStringList{u"0010012340000000000101|10|0|0|0|10|0"_s,
                           u"0010012340000000567891|1234.5|0|0|0|1234.5|0"_s,
                           u"0010012340000000777011|80|1|30|0|-50|1"_s}));
}

TEST(SagresDividaFundada, LevelThreeAccountsWithMovementInCodeOrder)
{
    Contas c;
    // The rows go in out of code order, so a sorted file cannot come from the insertion order.
    // Three must stay out: 212100000 is of level 4, 212500000 has an opening balance but no
    // movement, and 211000000 belongs to another group. The remaining ones have different columns
    // filled: 222000000 only the final balance, 224000000 only the accumulated credit.
    c.sql({
        "INSERT INTO NBCASP_BALANCETE_CONTABIL (CODIGO, TITULO, NIVEL, SALDOINICIAL_ATE, DEBITO_NO, CREDITO_NO, "
        "DEBITO_ATE, CREDITO_ATE, SALDOFINAL) VALUES ('222000000', 'Operacoes de credito externas', 3, 0, 0, 0, 0, 0, "
        "5)",
        "INSERT INTO NBCASP_BALANCETE_CONTABIL (CODIGO, TITULO, NIVEL, SALDOINICIAL_ATE, DEBITO_NO, CREDITO_NO, "
        "DEBITO_ATE, CREDITO_ATE, SALDOFINAL) VALUES ('212000000', "
        "'Emprestimos e financiamentos a longo prazo internos do ente', 3, 1000.5, 10, 20, 10, 0, 0)",
        "INSERT INTO NBCASP_BALANCETE_CONTABIL (CODIGO, TITULO, NIVEL, SALDOINICIAL_ATE, DEBITO_NO, CREDITO_NO, "
        "DEBITO_ATE, CREDITO_ATE, SALDOFINAL) VALUES ('212100000', 'Nivel quatro', 4, 1, 1, 1, 1, 1, 1)",
        "INSERT INTO NBCASP_BALANCETE_CONTABIL (CODIGO, TITULO, NIVEL, SALDOINICIAL_ATE, DEBITO_NO, CREDITO_NO, "
        "DEBITO_ATE, CREDITO_ATE, SALDOFINAL) VALUES ('212500000', 'Sem movimento', 3, 9, 0, 0, 0, 0, 0)",
        "INSERT INTO NBCASP_BALANCETE_CONTABIL (CODIGO, TITULO, NIVEL, SALDOINICIAL_ATE, DEBITO_NO, CREDITO_NO, "
        "DEBITO_ATE, CREDITO_ATE, SALDOFINAL) VALUES ('224000000', LPAD('', 90, 'T'), 3, 0, 0, 0, 0, 3, 0)",
        "INSERT INTO NBCASP_BALANCETE_CONTABIL (CODIGO, TITULO, NIVEL, SALDOINICIAL_ATE, DEBITO_NO, CREDITO_NO, "
        "DEBITO_ATE, CREDITO_ATE, SALDOFINAL) VALUES ('221000000', 'Outras obrigacoes', 3, 7, 1.25, 0, 1.25, 0, 0)",
        "INSERT INTO NBCASP_BALANCETE_CONTABIL (CODIGO, TITULO, NIVEL, SALDOINICIAL_ATE, DEBITO_NO, CREDITO_NO, "
        "DEBITO_ATE, CREDITO_ATE, SALDOFINAL) VALUES ('211000000', 'Outro grupo', 3, 1, 1, 1, 1, 1, 1)",
    });
    c.competencia(13);
    // This writer is reached through its button key and called directly, not through escreve().
    // The iterator is compared with the end() of a second call, which relies on
    // EscritoresDoSagres() handing out the same map each time.
    const auto escritor = EscritoresDoSagres().find(u"Button3"_s);
    ASSERT_NE(escritor, EscritoresDoSagres().end());
    escritor->second(c.db(), c.ctx);
    EXPECT_EQ(c.arquivo(u"DividaFundada.txt"_s), esperado(u"DividaFundada.txt"_s));
    // One call produces both files, so the two comparisons belong to the same run.
    EXPECT_EQ(c.arquivo(u"DividaFundadaOutraOperacao.txt"_s), esperado(u"DividaFundadaOutraOperacao.txt"_s));
    // No counter, no finding.
    EXPECT_EQ(c.ctx.ArquivosGerados, 0);
    EXPECT_TRUE(c.achados().isEmpty());
}

TEST(SagresSaldoBanco, ARunOfFebruaryOpensWithJanuarysRunAndWritesNoOpeningFile)
{
    Contas c;
    plano(c);
    contas(c);
    c.sql({"INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO, MBACONTACREDITO) "
           "VALUES (1, 0.5, '2017-01-02', 1, NULL)",
           "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO, MBACONTACREDITO) "
           "VALUES (2, 35, '2017-02-02', NULL, 1)"});
    // Only three writers are passed to GeraSagres, which limits the run to the files under test.
    // Using at() makes a button name that is not in the map throw instead of adding an empty
    // writer.
    const EscritoresSagres &todos = EscritoresDoSagres();
    EscritoresSagres escritores;
    for (const char *botao : {"consini", "SalMes", "Salbanco"})
        escritores[QString::fromUtf8(botao)] = todos.at(QString::fromUtf8(botao));
    const QString saldo = u"SELECT SLB_SAL_INI, SLB_DEB, SLB_CERDITO, SLB_SAL_FINAL FROM SGR_SAL_BANCO "
                          "WHERE MESANO = :MESANO AND SLB_CONTA = '0010012340000000567891'"_s;
    // January is 1234.5 + 0.5 = 1235, and February takes that over: 1235 - 35 = 1200. The second
    // pass starts with rows of both months already staged; a run that added to them instead of
    // replacing them would return two rows or a shifted balance.
    for (int vez = 0; vez < 2; ++vez) {   // a rerun of both gives the same balances
        c.competencia(1);
        GeraSagres(c.db(), c.ctx, {}, escritores);
        EXPECT_TRUE(QFileInfo::exists(c.pasta() + u"/123456012017SaldoInicial.txt"_s));
        c.competencia(2);
        GeraSagres(c.db(), c.ctx, {}, escritores);
        // Read after February's run, so January's staged row must survive it, although January's
        // files do not.
        EXPECT_EQ(c.linhas(saldo, u"012017"_s), QStringList{u"1234.5|0.5|0|1235"_s});
        EXPECT_EQ(c.linhas(saldo, u"022017"_s), QStringList{u"1235|0|35|1200"_s});
        // The file seen after January's run must be gone: generating February clears it from the
        // folder and writes no opening file of its own.
        EXPECT_FALSE(QFileInfo::exists(c.pasta() + u"/123456012017SaldoInicial.txt"_s));
        EXPECT_FALSE(QFileInfo::exists(c.pasta() + u"/123456022017SaldoInicial.txt"_s));
        // The rerun's rows are staged anew after the clearing: their order is the database's.
        if (vez == 0) {
            // The fixture is the one used for January in the initial balance test, so the content
            // expected for February is identical.
            EXPECT_EQ(c.arquivo(u"SaldoMensal.txt"_s), esperado(u"SaldoMensal.txt"_s));
        }
    }
}
