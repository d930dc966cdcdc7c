// The annual balance file of the exercises before 2020, assembled from the
// quadrimesters' staged rows: two managing units, 1 (budget unit 02.01, court
// code 201) and 2 (03.01, code 301, and 04.01 without a court code), officers
// with several terms, one accountant, sources staged by three quadrimesters.
#include "AmbienteEcontas.h"

#include "econtas/BalancoAntigoEcontas.h"
#include "econtas/Gera2015Econtas.h"
#include "econtas/Gera2018Econtas.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using testing_support::fixturePath;
using testing_support::readAll;

// Fixture for the annual balance tests. SetUp stages a full 2016, as if three quadrimester runs
// (periods 401, 402 and 403) had already finished, and a test then runs a balance routine and
// reads back the file, the staging tables, the findings and the prompts. To work on another year,
// call limpaAno() and then exercicio(year). Googletest builds a new fixture for each test, so
// neither rows nor files pass from one test to the next.
struct BalancoAntigo : ::testing::Test {
    // The entity row is created for 2016 and stays so. exercicio() changes only the year in the
    // run's controls, so the tests of 2013, 2014 and 2019 run with an entity still registered
    // under 2016.
    AmbienteEcontas amb{2016};
    QTemporaryDir pasta;

    platform::Database &db() { return amb.db(); }

    // AmbienteEcontas empties the global routine table when it is built, so the balance routines
    // must be registered here before executa() can find them by name. The table's former content
    // comes back when amb is destroyed.
    void SetUp() override
    {
        amb.unidade(1, QStringLiteral("Prefeitura"));
        amb.unidade(2, QStringLiteral("Fundo"));
        RegistraBalancoAntigoEcontas();
        exercicio(2016);
    }

    // The registries and the quadrimesters' rows of the exercise.
    void exercicio(int ano)
    {
        // The controls stand in for what the window would supply. The period text, the town name
        // and the folder reappear in the path that arquivo() builds, so a change here has to be
        // made there too.
        ContextoEcontas &c = amb.ctx;
        c.controles.exercicio = ano;
        c.controles.periodoQuadrimestre = QStringLiteral("999 Balanço Geral");
        c.controles.dataGeracao = QStringLiteral("15/01/%1").arg(ano + 1);
        c.controles.codigoMunicipio = QStringLiteral("150140");
        c.controles.nomeMunicipio = QStringLiteral("BELÉM");
        c.controles.pasta = pasta.path();
        // In the script below %1 is the exercise and %2 the year before. For 2016, Davi's first
        // term runs from 2015-03-01 to 2015-12-31 and his second starts on 2016-01-01.
        const QString a = QString::number(ano);
        const QString anterior = QString::number(ano - 1);
        // These rows give six signatory records: Ana once, as her term is entered twice, Carla
        // once, Davi twice for his two terms, Eva once, and Bruno as accountant. The signatory of
        // type 2 adds none. Unit 2 has no accountant at all, which later tests rely on when they
        // expect a blank second CPF. Several tests count on the six, so a new person or term here
        // shifts their line numbers and totals.
        db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA) VALUES ('02', '01', '0201', '201');"
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA) VALUES ('03', '01', '0301', '301');"
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO) VALUES ('04', '01', '0401');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (2, '03', '01');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (2, '04', '01');"
            "UPDATE CARGO SET CARDESCRICAO = 'Prefeito' WHERE CARCODIGO = '01';"
            "UPDATE CARGO SET CARDESCRICAO = 'Secretário' WHERE CARCODIGO = '02';"
            // An eleven-digit telephone and mobile: cut to their ten.
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESRG, PESORGAO, PESEMISSAORG, PESENDERECO, PESBAIRRO, PESCIDADE, "
            "PESCEP, PESUF, PESTELEFONE, PESCELULAR, PESEMAIL) VALUES (1, 'Ana Ordenadora', '52998224725', '1234567', 'SSP', "
            "'1990-03-10', 'Rua A, 10', 'Centro', 'Belém', '66000000', 'PA', '91322211112', '91999990000', 'ana@belem.pa.gov.br');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE) VALUES (2, 'Bruno Contador', '11144477735', '9132220000');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (3, 'Carla Sucessora', '12345678909');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESRG, PESEMISSAORG, PESTELEFONE) "
            "VALUES (4, 'Davi do Fundo', '39053344705', '7654321', '2001-05-05', '9133334444');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESEMISSAORG, PESTELEFONE) "
            "VALUES (5, 'Eva Sem Código', '98765432100', '2002-02-02', '9130000000');"
            // The same term twice; a term without end; a term of the year before.
            "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) VALUES ('02', '01', 1, '01', '%1-01-01', '%1-06-30');"
            "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) VALUES ('02', '01', 1, '01', '%1-01-01', '%1-06-30');"
            "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO) VALUES ('02', '01', 3, '01', '%1-07-01');"
            "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) VALUES ('03', '01', 4, '02', '%2-03-01', '%2-12-31');"
            "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO) VALUES ('03', '01', 4, '02', '%1-01-01');"
            "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO) VALUES ('04', '01', 5, '02', '%1-01-01');"
            // The accountant of unit 1 from an earlier year; a signatory of another kind.
            "INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO, UGAINICIO) VALUES (1, 1, 2, 1, '%2-01-01');"
            "INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO, UGAINICIO) VALUES (2, 1, 4, 2, '%1-01-01');")
                           .arg(a, anterior));
        // One source of two quadrimesters, two more.
        fonte(QStringLiteral("401"), QStringLiteral("0000000201"), QStringLiteral("1001000000"), QStringLiteral("Recursos Ordinários"));
        // Repeats the unit and code of the 401 row above, so the four calls leave three distinct
        // sources: 1001 and 1000 of unit 201, and 1002 of unit 301. The last is staged out of code
        // order on purpose of the sort: 1000 comes after 1001 here but before it in the file.
        fonte(QStringLiteral("402"), QStringLiteral("0000000201"), QStringLiteral("1001000000"), QStringLiteral("Recursos Ordinários"));
        fonte(QStringLiteral("403"), QStringLiteral("0000000301"), QStringLiteral("1002000000"), QStringLiteral("Recursos do Fundo"));
        fonte(QStringLiteral("401"), QStringLiteral("0000000201"), QStringLiteral("1000000000"), QStringLiteral("Recursos Livres"));
        // Used below as the label of the last entry, not as its complement. The text has 83
        // characters and the padding 57, which makes 140.
        const QString longo = QStringLiteral("Liquidação da Despesa Material de consumo para a manutenção das escolas "
                                             "municipais ") + QString(57, QLatin1Char('x'));
        // The opening balance of 401 stays; the empty budget row goes; the
        // same number in two units; a carried balance of 402 stays out.
        lancamento({QStringLiteral("401"), 1, QStringLiteral("0000000201"), 1, QStringLiteral("0101") + a, QStringLiteral("4001"),
                    QStringLiteral("11111010000"), QStringLiteral("D"), QStringLiteral("31000"), QStringLiteral("Saldo Inicial"),
                    1000, QStringLiteral("Saldo Inicial de Banco")});
        // The amount of zero is what makes this the empty budget row. "NBBalanco" deletes it from
        // REG100, while "Balanco" copies it to the file and leaves it staged.
        lancamento({QStringLiteral("401"), 1, QStringLiteral("0000000201"), 2, QStringLiteral("0101") + a, QStringLiteral("1001"),
                    QStringLiteral("52211010000"), QStringLiteral("D"), QStringLiteral("10011"), QStringLiteral("Dotação"), 0,
                    QStringLiteral("Orçamento da Despesa")});
        // Shares number 3 with the next entry but belongs to unit 301, and is staged first
        // although it is dated 10 April and the other 15 March. A key made of the number alone
        // would confuse the two.
        lancamento({QStringLiteral("401"), 2, QStringLiteral("0000000301"), 3, QStringLiteral("1004") + a, QStringLiteral("1201"),
                    QStringLiteral("52211010000"), QStringLiteral("D"), QStringLiteral("12011"), QStringLiteral("Empenho 7"), 200,
                    QStringLiteral("Empenho da Despesa"), QStringLiteral("3390300000")});
        lancamento({QStringLiteral("401"), 1, QStringLiteral("0000000201"), 3, QStringLiteral("1503") + a, QStringLiteral("1201"),
                    QStringLiteral("52211010000"), QStringLiteral("D"), QStringLiteral("12011"), QStringLiteral("Empenho 12"), 500,
                    QStringLiteral("Empenho da Despesa"), QStringLiteral("3390300000"), QStringLiteral("PP-1/2016")});
        // History code 31000 is also that of the opening balance in 401. Only the period tells
        // them apart: the one in 401 is written and this one is left out.
        lancamento({QStringLiteral("402"), 1, QStringLiteral("0000000201"), 4, QStringLiteral("0105") + a, QStringLiteral("4001"),
                    QStringLiteral("11111010000"), QStringLiteral("D"), QStringLiteral("31000"), QStringLiteral("Saldo"), 900,
                    QStringLiteral("Saldo")});
        // The null label is stored as NULL in BRANCO2. It is the only such row, so the tests can
        // count it: none is left after "NBBalanco", one after "Balanco".
        lancamento({QStringLiteral("402"), 1, QStringLiteral("0000000201"), 5, QStringLiteral("2008") + a, QStringLiteral("1301"),
                    QStringLiteral("62213010000"), QStringLiteral("C"), QStringLiteral("13011"), QStringLiteral("Liquidação 3"), 300,
                    QString(), QString(), QStringLiteral("PP-3/2016")});
        lancamento({QStringLiteral("403"), 1, QStringLiteral("0000000201"), 6, QStringLiteral("1012") + a, QStringLiteral("1301"),
                    QStringLiteral("62213010000"), QStringLiteral("C"), QStringLiteral("13011"), QStringLiteral("Liquidação 9"), 400,
                    longo, QStringLiteral("3190110100")});
    }

    // Stages one source row for a quadrimester. The sequence number comes from the last two digits
    // of the period, so 401 gives 0000000001 and two sources of one period share it. It therefore
    // says nothing about the order of the sources in the annual file.
    void fonte(const QString &periodo, const QString &orgao, const QString &codigo, const QString &descricao)
    {
        db().exec(QStringLiteral("INSERT INTO REG020 (TIPOREGISTRO, SEQUENCIAL, BRANCO1, ESFERA_PODER, ORGAO_UNIDADE_GESTORA, "
                                 "CODIGO_FONTE, DESCRICAO_FONTE, BRANCO2, FINAL, REG000) VALUES ('020', :S, ' ', '1', :O, :C, :D, "
                                 "' ', '*', :P)"),
                  {{QStringLiteral("S"), QStringLiteral("00000000%1").arg(periodo.right(2))},
                   {QStringLiteral("O"), orgao},
                   {QStringLiteral("C"), codigo},
                   {QStringLiteral("D"), descricao},
                   {QStringLiteral("P"), periodo}});
    }

    // The values of one staged entry, filled by position, so the order of the members matters to
    // each call. In the last three and in historico a null string means SQL NULL, whereas an empty
    // but non-null string would be stored as text.
    struct Lancamento {
        QString periodo;
        int ug;
        QString orgao;
        int numero;
        QString data, evento, conta, operacao, historico, complemento;
        double valor;
        QString rotulo;   // null: none
        QString classe = QString();
        QString licitacao = QString();
    };

    // A staged entry row as a quadrimester run leaves it (its stored CPFs are
    // the run's defaults, never written by the annual file).
    void lancamento(const Lancamento &l)
    {
        // The number is padded to ten digits and the amount is written in cents over fifteen, so
        // 1000 becomes 000000000100000, with the plain value kept in VELOTESTE. SEQUENCIAL and
        // SEQ_CONTABIL get the same number. The source code is fixed at 1001000000, whatever the
        // unit.
        db().exec(QStringLiteral(
                      "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, SEQ_CONTABIL, BRANCO1, ESFERA_PODER, ORGAO_UNIDADE_GESTORA, "
                      "DATA_LANCAMENTO, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, COMPLEMENTO_HIS_PADRAO, "
                      "VALOR, COD_FONTE_RECURSO, CPF_ORDENADOR, CPF_CONTADOR, BRANCO2, FINAL, REG000, VELOTESTE, UG, "
                      "CLASS_REC_DESP, COD_LICITACAO) VALUES ('100', :S, :S, ' ', '1', :O, :D, :E, :C, :OP, :H, :CO, :VT, "
                      "'1001000000', '00000000000', '00000000000', :R, '*', :P, :V, :UG, :CL, :L)"),
                  {{QStringLiteral("S"), QStringLiteral("%1").arg(l.numero, 10, 10, QLatin1Char('0'))},
                   {QStringLiteral("O"), l.orgao},
                   {QStringLiteral("D"), l.data},
                   {QStringLiteral("E"), l.evento},
                   {QStringLiteral("C"), l.conta},
                   {QStringLiteral("OP"), l.operacao},
                   {QStringLiteral("H"), l.historico.isNull() ? QVariant() : QVariant(l.historico)},
                   {QStringLiteral("CO"), l.complemento},
                   {QStringLiteral("VT"), QStringLiteral("%1").arg(qint64(l.valor * 100), 15, 10, QLatin1Char('0'))},
                   {QStringLiteral("R"), l.rotulo.isNull() ? QVariant() : QVariant(l.rotulo)},
                   {QStringLiteral("P"), l.periodo},
                   {QStringLiteral("V"), l.valor},
                   {QStringLiteral("UG"), l.ug},
                   {QStringLiteral("CL"), l.classe.isNull() ? QVariant() : QVariant(l.classe)},
                   {QStringLiteral("L"), l.licitacao.isNull() ? QVariant() : QVariant(l.licitacao)}});
    }

    // Runs one registered routine, by default the newer profile, and returns true when it reached
    // its end. False means that the handler was stopped on the way, as when a quadrimester is
    // missing; the reason is then in amb.prompt.
    bool executa(const QString &rotina = QStringLiteral("NBBalanco"))
    {
        return platform::runHandler([&] { ExecutaRotinaEcontas(rotina, amb.ctx, db()); });
    }

    // Rebuilds the expected path from the current exercise, so it must be called after exercicio()
    // has set the year. The town comes from the controls and the entity name from the ENTIDADE row
    // of AmbienteEcontas.
    QString arquivo() const
    {
        return pasta.filePath(QStringLiteral("BELÉM_%1_PREFEITURA MUNICIPAL DE BELÉM_999 Balanço Geral_ECONTAS.TXT")
                                  .arg(amb.ctx.controles.exercicio));
    }

    QStringList linhas() { return platform::readAnsiLines(arquivo()); }

    // Has to run before a second exercicio(), which only inserts: without it the rows of both
    // years would be mixed. Terms and signatures go before the persons they refer to, and the
    // links to managing units before the budget units. The managing units, the entity and the
    // event tables stay, so a test that fills the event tables must empty them itself.
    void limpaAno()
    {
        db().runScript(QStringLiteral("DELETE FROM REG100; DELETE FROM REG020; DELETE FROM REG010; DELETE FROM REG000; DELETE FROM REG999; "
                                      "DELETE FROM UND_ORC_ORD; DELETE FROM UNIDADEGESTORAASSINATURA; DELETE FROM PESSOA; "
                                      "DELETE FROM UND_ORC_UND_GES; DELETE FROM UNIDADEORCAMENTARIA;"));
        LimpaErrosEcontas(db());
    }
};

TEST_F(BalancoAntigo, TheFileOfTwentySixteenByteForByte)
{
    // The file has 16 lines: the header, six signatories, three sources, five entries and the
    // trailer. Of the seven staged entries, the empty budget row and the balance carried into 402
    // are missing.
    ASSERT_TRUE(executa());
    EXPECT_EQ(readAll(arquivo()), readAll(fixturePath(QStringLiteral("econtas/balanco_antigo_2016_999.TXT"))));
    // The officer without telephone or issue date, the unit without court code; the rows are still written.
    QStringList achados = amb.achadosLancamento(true);
    // Sorted again in memory so that the comparison does not depend on the database's collation.
    // Occurrence 3 is Carla's person code; Bruno has no issue date either, but as accountant he
    // raises no finding.
    achados.sort();
    EXPECT_EQ(achados,
              (QStringList{QStringLiteral("Ordenador|Ordenador|Data Emissão RG|Campo sem dados||3|0"),
                           QStringLiteral("Ordenador|Ordenador|Telefone Fixo|Campo sem dados||3|0"),
                           QStringLiteral("UNIDADE ORCAMENTARIA|UNIDADE ORCAMENTARIA||Código da Unidade no TCM Inválidos||0401|0")}));
    // What stays staged: the year's header, signatories and trailer; the
    // empty budget row gone, the blank label set.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG010 WHERE REG000 = '999'")), 6);
    // The trailer takes the last sequence number, so it equals the number of lines in the file and
    // the final ContadorSequencial checked below.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG999 WHERE REG000 = '999' AND SEQUENCIAL = '0000000016'")), 1);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE BRANCO2 = 'Orçamento da Despesa'")), 0);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE BRANCO2 IS NULL")), 0);
    EXPECT_EQ(amb.ctx.ContadorSequencial, 16);
    EXPECT_EQ(amb.ctx.ContadorUnidades, 3);
    // This is Carla, whose open term makes her the officer of unit 201 when the year closes, not
    // Ana, whose term ended in June.
    EXPECT_EQ(amb.ctx.CpfOrdenadorPadrao.trimmed(), QStringLiteral("12345678909"));
    // exercicio() sets the year but no start or end date, so these two are expected to span the
    // whole exercise.
    EXPECT_EQ(amb.ctx.DataInicial, QDate(2016, 1, 1));
    EXPECT_EQ(amb.ctx.DataFinal, QDate(2016, 12, 31));
}

TEST_F(BalancoAntigo, TheFileOfTwentyFourteenClosesWithTheLabel)
{
    // Clears the 2016 rows staged by SetUp first, since exercicio(2014) would otherwise add its
    // rows to them.
    limpaAno();
    exercicio(2014);
    ASSERT_TRUE(executa());
    EXPECT_EQ(readAll(arquivo()), readAll(fixturePath(QStringLiteral("econtas/balanco_antigo_2014_999.TXT"))));
}

TEST_F(BalancoAntigo, AMissingQuadrimesterStopsBeforeAnythingIsWritten)
{
    struct Caso {
        QStringList presentes;
        QString mensagem;
    };
    // Each pass leaves out one period and expects the message to name it: without 401 it is the
    // 1st quadrimester, without 402 the 2nd, without 403 the 3rd.
    for (const Caso &c : {Caso{{QStringLiteral("402"), QStringLiteral("403")},
                               QStringLiteral("Não Gerado e eCONTAS para o 1º quadrimestre")},
                          Caso{{QStringLiteral("401"), QStringLiteral("403")},
                               QStringLiteral("Não Gerado e eCONTAS para o 2º quadrimestre")},
                          Caso{{QStringLiteral("401"), QStringLiteral("402")},
                               QStringLiteral("Não Gerado e eCONTAS para o 3º quadrimestre")}}) {
        SCOPED_TRACE(c.mensagem.toStdString());
        // Only the entries are removed. The sources of all three periods stay in REG020, so the
        // test also shows that a staged source does not count as a generated quadrimester.
        db().exec(QStringLiteral("DELETE FROM REG100"));
        for (const QString &p : c.presentes)
            lancamento({p, 1, QStringLiteral("0000000201"), 1, QStringLiteral("01012016"), QStringLiteral("1201"),
                        QStringLiteral("52211010000"), QStringLiteral("D"), QStringLiteral("12011"), QStringLiteral("x"), 1,
                        QStringLiteral("Empenho")});
        amb.ctx.ContadorSequencial = 0;
        EXPECT_FALSE(executa());
        // The prompt keeps the messages of the earlier passes, so only the last one belongs to
        // this case.
        EXPECT_EQ(amb.prompt.texts().last(), c.mensagem);
        EXPECT_FALSE(QFile::exists(arquivo()));
        EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG000")), 0);
        EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG010")), 0);
        // The counter has already moved from 0 to 1 when the run stops, although no header or
        // signatory is staged. Code that runs again on the same context has to reset it, as this
        // loop does.
        EXPECT_EQ(amb.ctx.ContadorSequencial, 1);
    }
}

TEST_F(BalancoAntigo, ARectifyingRunHeadsTheFileWith998AndARerunWritesOneHeader)
{
    // A rectifying run changes the period shown in the header only. The staged signatories are
    // still looked up under 999, and the second pass would find a doubled set if the run stored
    // them again.
    amb.ctx.controles.retificadora = true;
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        // The context outlives a run, so the counter and the collected lines are reset by hand.
        // The staging tables are left alone on purpose of the test: the second run has to cope
        // with the rows of the first.
        amb.ctx.ContadorSequencial = 0;
        amb.ctx.LinhasArquivo.clear();
        ASSERT_TRUE(executa());
        const QStringList l = linhas();
        ASSERT_EQ(l.size(), 16);
        EXPECT_EQ(l.at(0).mid(87, 3), QStringLiteral("998"));
        EXPECT_TRUE(l.at(15).startsWith(QStringLiteral("9990000000016")));
        // The signatories stay under 999 and are not written twice.
        EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG010 WHERE REG000 = '999'")), 6);
        EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG000")), 1);
    }
}

TEST_F(BalancoAntigo, EachEntryTakesTheSignatoriesOfItsUnitAndDate)
{
    // Removes the fixture's own 402 entries, so the cases below are the only ones of that period.
    // They also keep 402 present; without them the run would stop for a missing quadrimester.
    db().exec(QStringLiteral("DELETE FROM REG100 WHERE REG000 = '402'"));
    struct Caso {
        const char *nome;
        QString orgao, data, historico;
        QString ordenador, contador;   // "-": the entry is not written
    };
    // The dates sit on the edges of the terms: 30 June is Ana's last day and still hers, and 31
    // December falls to Carla, whose term has no end. The case of 2015 finds Davi through his
    // earlier term. The entry without history is stored as NULL, which a plain SQL comparison with
    // 31000 would drop, as NULL is neither equal nor unequal to it.
    const std::vector<Caso> casos = {
        {"first term", QStringLiteral("0000000201"), QStringLiteral("30062016"), QStringLiteral("12011"),
         QStringLiteral("52998224725"), QStringLiteral("11144477735")},
        {"open term to the year's end", QStringLiteral("0000000201"), QStringLiteral("31122016"), QStringLiteral("12011"),
         QStringLiteral("12345678909"), QStringLiteral("11144477735")},
        {"term of the year before", QStringLiteral("0000000301"), QStringLiteral("15122015"), QStringLiteral("12011"),
         QStringLiteral("39053344705"), QString()},
        {"unit without signatories: blank CPFs", QStringLiteral("0000000999"), QStringLiteral("15032016"),
         QStringLiteral("12011"), QString(), QString()},
        {"a balance carried into 402", QStringLiteral("0000000201"), QStringLiteral("15052016"), QStringLiteral("31000"),
         QStringLiteral("-"), QStringLiteral("-")},
        {"an entry without history is kept", QStringLiteral("0000000201"), QStringLiteral("15052016"), QString(),
         QStringLiteral("52998224725"), QStringLiteral("11144477735")},
    };
    int numero = 10;
    for (const Caso &c : casos)
        lancamento({QStringLiteral("402"), 1, c.orgao, ++numero, c.data, QStringLiteral("1201"), QStringLiteral("52211010000"),
                    QStringLiteral("D"), c.historico, QString::fromLatin1(c.nome), 1, QStringLiteral("Empenho")});
    // Both profiles look the signatories up by the entry's date.
    for (const char *rotina : {"NBBalanco", "Balanco"}) {
        SCOPED_TRACE(rotina);
        // Removes what the first profile staged, so that the second has to declare the signatories
        // itself and cannot pass on rows left behind.
        db().runScript(QStringLiteral("DELETE FROM REG010; DELETE FROM REG000; DELETE FROM REG999;"));
        amb.ctx.ContadorSequencial = 0;
        amb.ctx.LinhasArquivo.clear();
        ASSERT_TRUE(executa(QString::fromLatin1(rotina)));
        QHash<QString, QString> escritas;
        // Entries are found by their complement, which holds the case name and starts at column 64
        // counted from zero. The 22 characters from 1035 are the two CPFs, officer first, 11 each.
        // The value is not trimmed, because blanks are part of what is compared.
        for (const QString &l : linhas())
            if (l.startsWith(QStringLiteral("100")))
                escritas.insert(l.mid(64, 300).trimmed(), l.mid(1035, 22));
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            // A missing key would give an empty string, not 22 blanks, so the case of blank CPFs
            // still proves that its entry was written. Only the carried balance is expected to be
            // absent.
            if (c.ordenador == QLatin1String("-"))
                EXPECT_FALSE(escritas.contains(QString::fromLatin1(c.nome)));
            else
                EXPECT_EQ(escritas.value(QString::fromLatin1(c.nome)),
                          c.ordenador.leftJustified(11) + c.contador.leftJustified(11));
        }
    }
}

TEST_F(BalancoAntigo, TheGeneratorsOfTheLayoutsFrom2015ReachItForTheirAnnualBalance)
{
    struct Caso {
        const char *gerador;
        int ano;
        std::function<void()> registra;
        bool outraUnidade;   // unit 2's own row reaches the file
        int linhas;
        QStringList fontes;  // the 020 lines
    };
    // A 020 line numbered after the header and the six persons.
    const auto fonte020 = [](int numero, const char *orgao, const char *codigo, const QString &descricao) {
        return QStringLiteral("020%1 1").arg(numero, 10, 10, QLatin1Char('0')) + QLatin1String(orgao)
               + QLatin1String(codigo) + descricao.leftJustified(1164) + QLatin1Char('*');
    };
    // "Gera 2018" starts by emptying the staged sources of every period and,
    // before 2020, every row of the run's unit; "Gera 2015" clears only the
    // sources of its unit and period: the year's three distinct sources of
    // units 201 and 301 are written.
    const std::vector<Caso> casos = {
        {"Gera 2018", 2019, [] { RegistraGera2018Econtas(); }, false, 13, {}},
        {"Gera 2015", 2016, [] { RegistraGera2015Econtas(); }, true, 17,
         {fonte020(8, "0000000201", "1000000000", QStringLiteral("Recursos Livres")),
          fonte020(9, "0000000201", "1001000000", QStringLiteral("Recursos Ordinários")),
          fonte020(10, "0000000301", "1002000000", QStringLiteral("Recursos do Fundo"))}},
    };
    // The totals follow from the same fixture. "Gera 2018" leaves 1 header, 6 persons, 5 entries
    // and 1 trailer, so 13 lines. "Gera 2015" also keeps the 3 sources and the extra entry of unit
    // 2, so 17.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.gerador);
        limpaAno();
        db().exec(QStringLiteral("DELETE FROM ECONTAS_EVENTOS_CONTAS"));
        db().exec(QStringLiteral("DELETE FROM ECONTAS_EVENTOS"));
        exercicio(c.ano);
        c.registra();
        // All staged entries are moved to unit 1 because the run below is for unit 2. The
        // fixture's entry of unit 301 would otherwise be deleted by "Gera 2018" too, and the row
        // added next would no longer be the only difference. Giving budget unit 04.01 a court code
        // removes the gap that the first test reports.
        db().runScript(QStringLiteral(
            "INSERT INTO ECONTAS_EVENTOS (EVENTO, EVENTOTCMPA, DESCRICAO) VALUES ('E1', '5001', 'Empenho');"
            "INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) VALUES ('E1', '52211010000', 1, '5001');"
            "UPDATE UNIDADEORCAMENTARIA SET UNDCODORGAOTCMPA = '401' WHERE UNDCODORGAO = '04';"
            "UPDATE REG100 SET UG = 1;"));
        const QString ano = QString::number(c.ano);
        lancamento({QStringLiteral("401"), 2, QStringLiteral("0000000301"), 9, QStringLiteral("1004") + ano,
                    QStringLiteral("1201"), QStringLiteral("52211010000"), QStringLiteral("D"), QStringLiteral("12011"),
                    QStringLiteral("Empenho da outra unidade"), 1, QStringLiteral("Empenho")});
        ContextoEcontas &ctx = amb.ctx;
        ctx.CodigoUG = 2;
        ctx.ContadorSequencial = 0;
        ctx.controles.dataInicio = QStringLiteral("01/01/") + ano;
        ctx.controles.dataFim = QStringLiteral("31/12/") + ano;
        // Prompts pile up over both cases, so the position before the run is kept and only later
        // messages are compared.
        const int textos = int(amb.prompt.texts().size());
        // False is the expected result even though the file is complete: the run ends with its
        // success message and does not return normally. The message and the file contents are what
        // prove success here.
        EXPECT_FALSE(platform::runHandler([&] { ExecutaRotinaEcontas(QString::fromLatin1(c.gerador), ctx, db()); }));
        EXPECT_EQ(amb.prompt.texts().mid(textos),
                  QStringList{QStringLiteral("Arquivo Gerado com Sucesso! Arquivos salvos na Pasta ") + pasta.path()});
        EXPECT_EQ(amb.achadosLancamento().filter(QStringLiteral("indisponível")), QStringList());
        const QStringList l = linhas();
        ASSERT_EQ(l.size(), c.linhas);
        EXPECT_EQ(l.at(0).mid(78, 9), QStringLiteral("BAL") + ano + QStringLiteral("00"));
        // The sources come sorted by unit and code, not in the order staged. For "Gera 2018" the
        // list is empty.
        EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^020"))), c.fontes);
        EXPECT_EQ(l.join(QString()).contains(QStringLiteral("Empenho da outra unidade")), c.outraUnidade);
        EXPECT_EQ(l.last().left(13), QStringLiteral("999%1").arg(c.linhas, 10, 10, QLatin1Char('0')));
    }
}

// --- The old plan of accounts ("Balanco") ---------------------------------------------

TEST_F(BalancoAntigo, TheOldPlansFileByteForByte)
{
    limpaAno();
    exercicio(2013);
    // A source first staged by 402, of a lower unit code; two more entries of
    // unit 301 (no accountant) and one of a unit without signatories. Unit
    // 201's entries from July are signed by the officer who took office then.
    fonte(QStringLiteral("402"), QStringLiteral("0000000101"), QStringLiteral("0900000000"), QStringLiteral("Convênios"));
    // Gives unit 301 a second entry without an accountant, after the one of 10 April. Two such
    // lines and a single box in the prompts show that the warning is not repeated.
    lancamento({QStringLiteral("403"), 2, QStringLiteral("0000000301"), 7, QStringLiteral("01092013"), QStringLiteral("1201"),
                QStringLiteral("52211010000"), QStringLiteral("D"), QStringLiteral("12011"), QStringLiteral("Empenho 8"), 10,
                QStringLiteral("Empenho da Despesa")});
    lancamento({QStringLiteral("403"), 2, QStringLiteral("0000000999"), 8, QStringLiteral("01092013"), QStringLiteral("1201"),
                QStringLiteral("52211010000"), QStringLiteral("D"), QStringLiteral("12011"), QStringLiteral("Empenho 9"), 10,
                QStringLiteral("Empenho da Despesa")});
    ASSERT_TRUE(executa(QStringLiteral("Balanco")));
    EXPECT_EQ(readAll(arquivo()), readAll(fixturePath(QStringLiteral("econtas/balanco_plano_antigo_2013_999.TXT"))));
    // One box per unit and kind without a signatory, not one per line.
    EXPECT_EQ(amb.prompt.texts(),
              (QStringList{QStringLiteral("0000000301 999 CPF Não Localizado no arquivo de Contadores REG010"),
                           QStringLiteral("0000000999 999 CPF Não Localizado no arquivo de Contadores REG010"),
                           QStringLiteral("0000000999 999 CPF Não Localizado no arquivo de Ordenadores REG010")}));
    // The entries are copied as they are: no label set, no row removed.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE BRANCO2 IS NULL")), 1);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE BRANCO2 = 'Orçamento da Despesa'")), 1);
    // The count is the header, 6 signatories, 4 sources, 8 entries and the trailer. The 8 are the
    // fixture's seven without the balance carried into 402, plus the two added above; the empty
    // budget row is among them.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 20);
}

TEST_F(BalancoAntigo, TheOldPlansFileNeedsEveryQuadrimesterToo)
{
    // Leaves 401 and 403 in place. The older profile must stop with the same message as the newer
    // one, and that message must be the only prompt.
    db().exec(QStringLiteral("DELETE FROM REG100 WHERE REG000 = '402'"));
    EXPECT_FALSE(executa(QStringLiteral("Balanco")));
    EXPECT_EQ(amb.prompt.texts(), QStringList{QStringLiteral("Não Gerado e eCONTAS para o 2º quadrimestre")});
    EXPECT_FALSE(QFile::exists(arquivo()));
}

// An accountant of unit 201 out of office the whole year, signing first by
// start and code, is not the year's: each profile's entries of the unit
// carry the sitting one.
TEST_F(BalancoAntigo, AnAccountantOutOfOfficeAllYearIsNotDeclared)
{
    struct Caso {
        const char *nome;
        const char *inicio;
        const char *fim;
    };
    // Both accountants sort ahead of Bruno by code, 0 against 1, and the first also by start, 2010
    // against 2015. Choosing the first row without checking the term against 2016 would therefore
    // pick the wrong person.
    const std::vector<Caso> casos = {
        {"left before the year", "2010-01-01", "2015-12-31"},
        {"begun after the year", "2017-01-01", nullptr},
    };
    for (const char *rotina : {"NBBalanco", "Balanco"}) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(rotina) + ": " + c.nome);
            // Each of the four passes starts without signatories staged and without the extra
            // accountant of the pass before, whose codes are used again below.
            db().runScript(QStringLiteral("DELETE FROM REG010; DELETE FROM REG000; DELETE FROM REG999; "
                                          "DELETE FROM UNIDADEGESTORAASSINATURA WHERE UGACOD = 0; "
                                          "DELETE FROM PESSOA WHERE PESCOD = 6;"));
            db().exec(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (6, 'Fabio Antigo', '71428793860')"));
            db().exec(QStringLiteral("INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO, "
                                     "UGAINICIO, UGAFINAL) VALUES (0, 1, 6, 1, :I, :F)"),
                      {{QStringLiteral("I"), QDate::fromString(QString::fromLatin1(c.inicio), Qt::ISODate)},
                       {QStringLiteral("F"), c.fim ? QVariant(QDate::fromString(QString::fromLatin1(c.fim), Qt::ISODate))
                                                   : QVariant()}});
            amb.ctx.ContadorSequencial = 0;
            amb.ctx.LinhasArquivo.clear();
            ASSERT_TRUE(executa(QString::fromLatin1(rotina))) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
            QStringList contadores;
            // Reads the accountants declared for the year; kind 2 in IND_TIPO_CARGO is the
            // accountant. Exactly one row is expected, Bruno's.
            platform::Query q = db().query(
                QStringLiteral("SELECT CPF FROM REG010 WHERE REG000 = '999' AND IND_TIPO_CARGO = '2' ORDER BY SEQUENCIAL"));
            q.exec();
            while (q.next())
                contadores << q.text(QStringLiteral("CPF")).trimmed();
            EXPECT_EQ(contadores, QStringList{QStringLiteral("11144477735")});
            int daUnidade = 0;
            for (const QString &l : linhas()) {
                // The unit code follows 3 characters of type, 10 of number, a blank and the
                // sphere, hence column 15. The accountant's CPF starts at 1046, right after the
                // officer's 11 characters from 1035.
                if (l.startsWith(QStringLiteral("100")) && l.mid(15, 10) == QLatin1String("0000000201")) {
                    ++daUnidade;
                    EXPECT_EQ(l.mid(1046, 11), QStringLiteral("11144477735")) << l.mid(64, 30).toStdString();
                }
            }
            // Without this count the loop would pass even if the file held no entry of unit 201.
            EXPECT_GT(daUnidade, 0);
        }
    }
}

TEST_F(BalancoAntigo, AnAccountantWhoIsTheUnitsOfficerFromTheFirstDayGetsNoRowOfHisOwn)
{
    // The rows are told apart by unit, person and start, whatever the post.
    db().exec(QStringLiteral("UPDATE UNIDADEGESTORAASSINATURA SET UGAPESSOA = 1 WHERE UGACOD = 1"));
    ASSERT_TRUE(executa());
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG010 WHERE REG000 = '999' AND IND_TIPO_CARGO = '2'")), 0);
    // One less than the usual six: Ana, Carla, two terms of Davi, and Eva.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG010 WHERE REG000 = '999'")), 5);
    // Its entries then carry no accountant.
    for (const QString &l : linhas()) {
        if (l.startsWith(QStringLiteral("100"))) {
            // Holds for unit 201 as well: Ana's row as officer does not serve as an accountant's,
            // so the 11 characters stay blank just as they do for unit 301.
            EXPECT_EQ(l.mid(1046, 11), QString(11, QLatin1Char(' ')));
        }
    }
}

}
