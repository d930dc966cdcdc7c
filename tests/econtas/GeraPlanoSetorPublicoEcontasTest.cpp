// "Gera PCASP" on a small managing unit of 2014: the checks before anything
// changes, the numbering that goes on from the previous quadrimester, the
// lock, the balancing entry, the corrections and the file.
#include "AmbienteEcontas.h"

#include "econtas/GeraPlanoSetorPublicoEcontas.h"
#include "econtas/ModeloEcontas.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// The item's first three characters serve as the declaration code in periodo, and its full text
// goes into the file's name through arquivo, so rewording it changes the path the tests look for.
const QString Quadrimestre1 = QStringLiteral("401 Primeiro Quadrimestre");
const QString Quadrimestre2 = QStringLiteral("402 Segundo Quadrimestre");

// Each test builds its own environment and temporary folder. Within one test the REG tables live
// on between calls of gera, and several tests rely on that to show what a later run clears or
// keeps.
struct GeraPcasp : ::testing::Test {
    AmbienteEcontas amb{2014};
    QTemporaryDir pasta;

    platform::Database &db() { return amb.db(); }

    // The unit and its tables come first, then the control values, then the stub builders. A test
    // changes what it needs afterwards, by calling periodo, running another script or registering
    // a builder again under the same name.
    void SetUp() override
    {
        RegistraGeraPcaspEcontas();
        amb.unidade(1, QStringLiteral("Prefeitura"), QStringLiteral("05105127000109"));
        // Unit 1 owns budget unit 02/01. The term of person 1 overlaps the whole of 2014, while
        // that of person 3 begins on 10 May, after 401 has ended. A 401 run therefore declares two
        // persons, one officer and the accountant, and a 402 run declares three. The telephones
        // have twelve, two and ten digits and the district is longer than twenty characters, so
        // fields too long and too short for their columns both reach the file.
        db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA) "
            "VALUES ('02', '01', '0201', '3');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "UPDATE CARGO SET CARDESCRICAO = 'Prefeito' WHERE CARCODIGO = '01';"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE, PESEMISSAORG, PESBAIRRO) "
            "VALUES (1, 'Ordenador Um', '11111111111', '913222000099', '2000-01-01', 'Bairro de Nome Bem Mais Longo que Vinte');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE) VALUES (2, 'Contador Dois', '22222222222', '91');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE, PESEMISSAORG) "
            "VALUES (3, 'Ordenador Tarde', '33333333333', '9133330000', '2001-01-01');"
            // A term begun before the period and ending after it; one begun after the period.
            "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) "
            "VALUES ('02', '01', 1, '01', '2013-06-01', '2016-12-31');"
            "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) "
            "VALUES ('02', '01', 3, '01', '2014-05-10', NULL);"
            "INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO, UGAINICIO, UGAFINAL) "
            "VALUES (1, 1, 2, 1, '2014-02-01', '2014-12-31');"
            "INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1000', 'PROPRIOS');"
            "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREFONTERECURSO, PREORGAUNIDADE) VALUES (1, '1000', '0201');"));
        // The generator takes its settings from these controls and not from arguments. CodigoUG
        // has to be the unit created above, since the persons and sources are found through that
        // unit's links.
        ContextoEcontas &c = amb.ctx;
        c.controles.exercicio = 2014;
        c.controles.nbcasp = true;
        c.controles.dataGeracao = QStringLiteral("05/05/2014");
        c.controles.nomeUnidade = QStringLiteral("Prefeitura");
        c.controles.pasta = pasta.path();
        c.CodigoUG = 1;
        periodo(Quadrimestre1);
        // The 401 list is the longest: it holds the two budget builders and then the ones common
        // to the other periods. Registering it once therefore serves 402, 403 and 902 as well.
        for (const QString &b : BotoesGeraPcasp(QStringLiteral("401")))
            amb.registra(b);
        // The annual balance runs this builder, which is in none of the period lists, so it needs
        // a registration of its own.
        amb.registra(QStringLiteral("NBBalanco"));
    }

    // Sets the period's text and both its dates from the code in front. "402 Segundo Quadrimestre"
    // gives 01/05/2014 to 31/08/2014. A code outside the three quadrimesters, such as 901, 902 or
    // 999, gets the whole year, 01/01/2014 to 31/12/2014.
    void periodo(const QString &item)
    {
        ControlesEcontas &c = amb.ctx.controles;
        c.periodoQuadrimestre = item;
        const QString codigo = item.left(3);
        c.dataInicio = codigo == QLatin1String("401")   ? QStringLiteral("01/01/2014")
                       : codigo == QLatin1String("402") ? QStringLiteral("01/05/2014")
                       : codigo == QLatin1String("403") ? QStringLiteral("01/09/2014")
                                                        : QStringLiteral("01/01/2014");
        // 403 needs no branch here: it ends on 31/12 like the codes that cover the whole year, so
        // the last value serves both.
        c.dataFim = codigo == QLatin1String("401")   ? QStringLiteral("30/04/2014")
                    : codigo == QLatin1String("402") ? QStringLiteral("31/08/2014")
                                                     : QStringLiteral("31/12/2014");
    }

    // An entry row as a builder that advances first stages it: the counter
    // moves on and the row takes its number.
    void lancamento(ContextoEcontas &c, const QVariant &lancamento, const QString &operacao, const QString &conta,
                    const QString &valor, const QString &banco = QStringLiteral("001"),
                    const QString &rotulo = QStringLiteral("Receita"))
    {
        // The increment comes before the use, so on entry the counter holds the last number given
        // out. With 5 in the counter this row becomes 6, and both the counter and
        // UltimoSequencialLancamento are left at 6.
        c.UltimoSequencialLancamento = ++c.ContadorSequencial;
        const QString numero = QStringLiteral("%1").arg(c.ContadorSequencial, 10, 10, QLatin1Char('0'));
        // One number goes into SEQUENCIAL and SEQ_CONTABIL alike, because :N is bound once and
        // used twice. The amount is stored twice as well: VALOR holds fifteen digits of cents and
        // VELOTESTE the plain decimal. REG000, UG, DTINI and DTFIM tie the row to its declaration,
        // and LANCAMENTO groups the sides of one entry.
        db().exec(QStringLiteral(
                      "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, BRANCO1, ESFERA_PODER, ORGAO_UNIDADE_GESTORA, "
                      "SEQ_CONTABIL, DATA_LANCAMENTO, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, "
                      "VALOR, BANCO, AGENCIA, CONTA_CORRENTE, BRANCO2, FINAL, REG000, VELOTESTE, UG, DTINI, DTFIM, "
                      "LANCAMENTO) VALUES ('100', :N, ' ', '1', '0000000003', :N, '10032014', '1100', :CONTA, :OP, "
                      "'11001', :VALOR, :BANCO, '1234', '55501', :ROTULO, '*', :P, :V, :UG, :DTI, :DTF, :L)"),
                  {{QStringLiteral("N"), numero},
                   {QStringLiteral("CONTA"), conta},
                   {QStringLiteral("OP"), operacao},
                   {QStringLiteral("VALOR"), ValorTextoEcontasTeste(valor)},
                   {QStringLiteral("BANCO"), banco},
                   {QStringLiteral("ROTULO"), rotulo},
                   {QStringLiteral("P"), c.codigoQuadrimestre()},
                   {QStringLiteral("V"), valor},
                   {QStringLiteral("UG"), c.CodigoUG},
                   {QStringLiteral("DTI"), c.DataInicial},
                   {QStringLiteral("DTF"), c.DataFinal},
                   {QStringLiteral("L"), lancamento}});
    }

    // Drops the decimal point and fills with zeros to fifteen digits: "200.00" becomes "20000" and
    // then "000000000020000". The text must carry exactly two decimals, since a plain "200" would
    // come out as two hundred cents.
    static QString ValorTextoEcontasTeste(const QString &valor)
    {
        QString centavos = valor;
        centavos.remove(QLatin1Char('.'));
        return centavos.rightJustified(15, QLatin1Char('0'));
    }

    // False means that the run was ended before its normal close, which is not the same as a
    // failure. The 999 and 901 paths end that way after announcing their success, so those tests
    // expect false together with the success message.
    bool gera() { return platform::runHandler([&] { ExecutaGeradorEcontas(PerfilGeraPcaspEcontas(), amb.ctx, db()); }); }

    // The name is put together here from its parts and not taken from the run, so a file written
    // under another name shows up as a missing one.
    QString arquivo(const QString &item) const
    {
        return pasta.path() + QStringLiteral("/BELÉM_Prefeitura_") + item + QStringLiteral("_2014_ECONTAS.TXT");
    }

    QStringList linhas(const QString &item) { return linhasDe(arquivo(item)); }
    // Decoding as Latin-1 gives one character for each byte, so the positions used with mid are
    // byte columns of the record. A file that can't be opened gives an empty list, which is why
    // callers check the size or emptiness before they index.
    static QStringList linhasDe(const QString &caminho)
    {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        // The last record ends with a line break too, so the split leaves an empty piece after it.
        // Without that final break this would take away the trailer record, and the checks on the
        // last line would fail.
        l.removeLast();
        return l;
    }

    int conta(const QString &sql) { return amb.conta(sql); }
};

// List equality compares position by position and case by case, so "nbac" and "NBaREC" have to be
// spelled exactly as the builders are registered. Just 401 puts the two budget builders in front.
TEST(OrdemGeraPcasp, TheBuildersOfEachPeriod)
{
    const QStringList comuns = {QStringLiteral("NBSaldo"), QStringLiteral("nbac"),  QStringLiteral("NBrec"),
                                QStringLiteral("NBaREC"),  QStringLiteral("NBREX"), QStringLiteral("NBEmp"),
                                QStringLiteral("NBCEMP"),  QStringLiteral("NBLiq"), QStringLiteral("NBaLIQ"),
                                QStringLiteral("nbpag"),   QStringLiteral("NBaPG"), QStringLiteral("NBpEX"),
                                QStringLiteral("nbrp"),    QStringLiteral("nbtb")};
    EXPECT_EQ(BotoesGeraPcasp(QStringLiteral("401")), QStringList({QStringLiteral("NBOdesp"), QStringLiteral("nboREC")}) + comuns);
    for (const char *p : {"402", "403", "902", "903"})
        EXPECT_EQ(BotoesGeraPcasp(QString::fromLatin1(p)), comuns) << p;
}

TEST_F(GeraPcasp, TheChecksLogTheirRowsAndStopBeforeAnyStagingRowChanges)
{
    // Each check gets rows on both sides of its rule. Liquidation 20 falls on the period's last
    // day and has no sub-element, so it is reported; 21 is one day too late and 22 has its
    // sub-element. Nature 11120200 has an empty code and is reported, while 11120400 has one. The
    // two REG rows are there to be counted after the run.
    db().runScript(QStringLiteral(
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA) VALUES (20, 1, '2014-04-30');"
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA) VALUES (21, 1, '2014-05-01');"
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA) VALUES (22, 1, '2014-03-01');"
        "INSERT INTO LIQUIDACAOSUBELEMENTO (LISLIQUIDACAO, LISPLANOCONTAS) VALUES (22, '3390300100');"
        "INSERT INTO NATUREZARECEITA (NATCOD, NATCOD_TCMPA) VALUES ('11120200', '');"
        "INSERT INTO NATUREZARECEITA (NATCOD, NATCOD_TCMPA) VALUES ('11120400', '4112040000');"
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO) VALUES (1, '11120200', 10);"
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO) VALUES (2, '11120400', 10);"
        "INSERT INTO REG000 (TIPOREGISTRO, TIPO_DECLARACAO) VALUES ('000', '401');"
        "INSERT INTO REG100 (TIPOREGISTRO, REG000, UG, DTINI) VALUES ('100', '401', 1, '2014-01-01');"));
    EXPECT_FALSE(gera());
    EXPECT_EQ(amb.achadosLancamento(),
              QStringList({QStringLiteral("Liquidações|Sub-Elementos||Liquidação Sem Sub-Elemento Vinculado|20|"),
                           QStringLiteral("natureza da Receita|PCASP|Conta Plano|Conta Não Vinculada ao PCASP|11120200|")}));
    EXPECT_EQ(amb.relatorios, 1);
    EXPECT_TRUE(amb.chamadas.isEmpty());
    // A run that passed the checks would replace these 401 rows. Finding one of each shows that
    // the stop comes ahead of the clearing as well as ahead of the builders.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REG000")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 1);
}

TEST_F(GeraPcasp, ASecondQuadrimesterWithoutTheFirstAsksAndNumbersFromOne)
{
    periodo(Quadrimestre2);
    // Answers are queued before the run that will ask. The refusal must leave no header behind,
    // and allAnswered at the end of the test shows that both queued answers were used.
    amb.prompt.answer(false);
    EXPECT_FALSE(gera());
    EXPECT_EQ(amb.prompt.entries().back().text,
              QStringLiteral("Não gerado Primeiro Quadrimestre para esta Unidade Gestora, Continua Geração ?"));
    EXPECT_TRUE(amb.chamadas.isEmpty());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REG000")), 0);

    // Yes, rectifying: the header declares 998, the persons keep the period.
    amb.prompt.answer(true);
    amb.ctx.controles.retificadora = true;
    ASSERT_TRUE(gera()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    const QStringList l = linhas(Quadrimestre2);
    ASSERT_FALSE(l.isEmpty());
    // The first thirteen characters of a line are the record type in three and its number in ten,
    // so this reads as type 000, number 1. With no earlier quadrimester to go on from, the
    // numbering starts there.
    EXPECT_EQ(l.first().left(13), QStringLiteral("0000000000001"));
    EXPECT_EQ(l.first().mid(87, 3), QStringLiteral("998"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REG010 WHERE REG000 = '402'")), 3);   // the officer begun in May too
    EXPECT_TRUE(amb.prompt.allAnswered());
}

// The next number comes from the row with the highest SEQUENCIAL, not from the highest
// SEQ_CONTABIL. For unit 1 alone that is row 40, which carries 57, so the header gets 58; the 70
// on row 39 is passed over. A consolidated run looks at all units, finds row 41 of unit 7 with 60,
// and starts at 61.
TEST_F(GeraPcasp, TheSecondQuadrimesterGoesOnFromTheHighestEntryOfTheFirst)
{
    const struct {
        bool consolidada;
        const char *numero;
    } casos[] = {{false, "0000000058"}, {true, "0000000061"}};
    for (const auto &c : casos) {
        // The entries are wiped for each pass, but the header of the pass before is still staged.
        // Reading 61 in the second pass therefore also shows that the old 402 header, which
        // carried 58, was replaced.
        db().exec(QStringLiteral("DELETE FROM REG100"));
        // The highest row by SEQUENCIAL carries 57; a row of another unit carries 60.
        db().runScript(QStringLiteral(
            "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, SEQ_CONTABIL, REG000, UG) VALUES ('100', '0000000040', '0000000057', '401', 1);"
            "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, SEQ_CONTABIL, REG000, UG) VALUES ('100', '0000000039', '0000000070', '401', 1);"
            "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, SEQ_CONTABIL, REG000, UG) VALUES ('100', '0000000041', '0000000060', '401', 7);"));
        periodo(Quadrimestre2);
        amb.ctx.controles.consolidada = c.consolidada;
        ASSERT_TRUE(gera()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT SEQUENCIAL FROM REG000 WHERE TIPO_DECLARACAO = '402'")).toString(),
                  QString::fromLatin1(c.numero))
            << c.consolidada;
        EXPECT_TRUE(amb.prompt.entries().empty());
    }
}

// The lock refuses before anything is cleared, so the 999 file can still be made.
TEST_F(GeraPcasp, ALockedQuadrimesterEndsBeforeItsRowsAreClearedAnd902HasNeitherTestNorQuestion)
{
    // The first lock ends on 30 April, the last day of 401, and blocks it. The second ends on 31
    // December, the last day that periodo gives to 902, so the later run shows that 902 goes ahead
    // in spite of a matching lock.
    db().runScript(QStringLiteral(
        "INSERT INTO FERIADO (FERCODIGO, FERTIPO, FERSITUACAO, FERDATAFINAL, FERUNIDADEORC) VALUES (1, 98, '2', '2014-04-30', '1');"
        "INSERT INTO FERIADO (FERCODIGO, FERTIPO, FERSITUACAO, FERDATAFINAL, FERUNIDADEORC) VALUES (2, 98, '2', '2014-12-31', '1');"
        "INSERT INTO REG100 (TIPOREGISTRO, REG000, UG, DTINI) VALUES ('100', '401', 1, '2014-01-01');"));
    EXPECT_FALSE(gera());
    EXPECT_EQ(amb.prompt.texts().last(), QStringLiteral("Arquivos Já Gerado para este quadrimestre e o Sistema "
                                                        "encontra-se bloqueado para nova geração"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 1);
    EXPECT_TRUE(amb.chamadas.isEmpty());

    periodo(QStringLiteral("902 LDO"));
    // The message of the refused run is still in the prompt's list, so the test compares the count
    // before and after instead of expecting an empty list.
    const int mensagens = int(amb.prompt.entries().size());
    ASSERT_TRUE(gera()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(int(amb.prompt.entries().size()), mensagens);
    EXPECT_EQ(linhas(QStringLiteral("902 LDO")).first().left(13), QStringLiteral("0000000000001"));
    EXPECT_FALSE(amb.chamadas.contains(QStringLiteral("NBOdesp:1")));
}

// The entry goes on the side that is short. Debits of 2000.00 against credits of 1800.00 leave
// 200.00 to be credited to 21311010100, and 1000.00 against 1200.00 leaves 200.00 to be debited to
// 11111020000. Both read "000000000020000" in cents.
TEST_F(GeraPcasp, TheBalancingEntryTakesTheExcessOfEitherSideOnThePeriodsFirstDay)
{
    const struct {
        const char *debito, *credito;
        const char *conta, *operacao, *valor;
    } casos[] = {{"2000.00", "1800.00", "21311010100", "C", "000000000020000"},
                 {"1000.00", "1200.00", "11111020000", "D", "000000000020000"}};
    for (const auto &c : casos) {
        // The rows are staged from inside a builder because the period's own rows are cleared at
        // the start of a run, so rows inserted beforehand would be gone by the time the sides are
        // added up.
        amb.registra(QStringLiteral("NBrec"), [&](ContextoEcontas &ctx) {
            lancamento(ctx, 1, QStringLiteral("D"), QStringLiteral("11111010100"), QString::fromLatin1(c.debito));
            lancamento(ctx, 1, QStringLiteral("C"), QStringLiteral("62110000000"), QString::fromLatin1(c.credito));
        });
        ASSERT_TRUE(gera()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
        platform::Query q = db().query(QStringLiteral("SELECT * FROM REG100 WHERE COD_EVENTO = '9000'"));
        q.exec();
        ASSERT_TRUE(q.next()) << c.conta;
        EXPECT_EQ(q.text(QStringLiteral("COD_CONTA")).trimmed(), QString::fromLatin1(c.conta));
        EXPECT_EQ(q.text(QStringLiteral("OPERACAO_CONTABIL")).trimmed(), QString::fromLatin1(c.operacao));
        EXPECT_EQ(q.text(QStringLiteral("VALOR")).trimmed(), QString::fromLatin1(c.valor));
        EXPECT_EQ(q.text(QStringLiteral("DATA_LANCAMENTO")).trimmed(), QStringLiteral("01012014"));
        // A second balancing row would mean that the one from the pass before had outlived the
        // clearing.
        EXPECT_FALSE(q.next());
    }
    // Equal sides: none.
    amb.registra(QStringLiteral("NBrec"), [&](ContextoEcontas &ctx) {
        lancamento(ctx, 1, QStringLiteral("D"), QStringLiteral("11111010100"), QStringLiteral("10.00"));
        lancamento(ctx, 1, QStringLiteral("C"), QStringLiteral("62110000000"), QStringLiteral("10.00"));
    });
    ASSERT_TRUE(gera());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE COD_EVENTO = '9000'")), 0);
}

TEST_F(GeraPcasp, TheFileHoldsTheRecordsAndTheEntriesByEntryDebitFirstWithTheirStoredNumbers)
{
    // The rows are staged in the reverse of the order by entry with the debit first. They take n,
    // n+1 and n+2, and that order reads n+2, n+1, n, so sorting by number and sorting by entry
    // give different files. The long label has 140 characters, two of them accented, which puts
    // its width and its encoding to the test.
    amb.registra(QStringLiteral("NBrec"), [&](ContextoEcontas &ctx) {
        lancamento(ctx, 2, QStringLiteral("C"), QStringLiteral("62110000000"), QStringLiteral("100.00"),
                   QStringLiteral("999"), QStringLiteral("Receita Orçamentária ") + QString(119, QLatin1Char('r')));
        lancamento(ctx, 2, QStringLiteral("D"), QStringLiteral("11111020100"), QStringLiteral("100.00"));
        lancamento(ctx, 1, QStringLiteral("D"), QStringLiteral("52211010000"), QStringLiteral("50.00"));
    });
    // This row belongs to another unit and another period, so it shows how far the change of bank
    // "999" reaches.
    db().exec(QStringLiteral("INSERT INTO REG100 (TIPOREGISTRO, BANCO, REG000, UG) VALUES ('100', '999', '301', 5)"));
    ASSERT_TRUE(gera()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    const QList<QByteArray> e =
        testing_support::readAll(testing_support::fixturePath(QStringLiteral("econtas/pcasp_401_2014.TXT"))).split('\n');
    const QList<QByteArray> g = testing_support::readAll(arquivo(Quadrimestre1)).split('\n');
    ASSERT_EQ(g.size(), e.size());
    // Splitting at the line feed leaves the carriage return on each line, so the line ends are
    // compared too. The inner loop finds the first column that differs, so that a failure prints
    // thirty characters from there and not two whole records. The size check above keeps the index
    // within both lists.
    for (qsizetype i = 0; i < e.size(); ++i) {
        qsizetype coluna = 0;
        while (coluna < std::min(g[i].size(), e[i].size()) && g[i][coluna] == e[i][coluna])
            ++coluna;
        EXPECT_EQ(g[i], e[i]) << "line " << i + 1 << ", column " << coluna + 1 << ": "
                              << g[i].mid(coluna, 30).toStdString() << " | " << e[i].mid(coluna, 30).toStdString();
    }
    // Every unit's bank "999" becomes "000".
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE BANCO = '999'")), 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT BANCO FROM REG100 WHERE UG = 5")).toString(), QStringLiteral("000"));
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral("Registro Tipo 999:"));
}

// A missing telephone is reported and the run still finishes. The check constraint makes the table
// refuse source 1000000000, so just 2000000000 is declared.
TEST_F(GeraPcasp, ThePersonsFindingsAreReportedAndTheRunGoesOnAndARefusedSourceGivesItsNumberBack)
{
    // The officer without telephone; the first source's insert refused by the table.
    db().runScript(QStringLiteral(
        "UPDATE PESSOA SET PESTELEFONE = NULL WHERE PESCOD = 1;"
        "INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('2000', 'CONVENIOS');"
        "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREFONTERECURSO, PREORGAUNIDADE) VALUES (2, '2000', '0201');"
        "ALTER TABLE REG020 ADD CONSTRAINT CK_REG020_TESTE CHECK (CODIGO_FONTE <> '1000000000');"));
    ASSERT_TRUE(gera()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(amb.relatorios, 1);
    EXPECT_TRUE(amb.achadosLancamento().contains(QStringLiteral("Ordenador|Ordenador|Telefone Fixo|Campo sem dados||1")))
        << amb.achadosLancamento().join(QLatin1Char('\n')).toStdString();
    const QStringList l = linhas(Quadrimestre1);
    ASSERT_EQ(l.size(), 5);   // header, two persons, one source, trailer
    // The refused source would have been number 4. The accepted one has 4 and the trailer 5, so a
    // refused insert leaves no gap in the numbering.
    EXPECT_EQ(l[3].left(13), QStringLiteral("0200000000004"));
    EXPECT_EQ(l[3].mid(25, 10), QStringLiteral("2000000000"));
    EXPECT_EQ(l[4].left(13), QStringLiteral("9990000000005"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT USO_ORGAO FROM REG000")).toString().trimmed(), QString());
}

TEST_F(GeraPcasp, TheAnnualBalanceRemovesItsEntriesRunsTheBalanceAndEndsTheRun)
{
    periodo(QStringLiteral("999 Balanço Geral"));
    // Unit 5 is not the unit of the run, which is 1. Its 999 row goes all the same, while its 403
    // row has to stay because the balance is drawn from the quadrimesters.
    db().runScript(QStringLiteral(
        "INSERT INTO REG100 (TIPOREGISTRO, REG000, UG) VALUES ('100', '999', 5);"
        "INSERT INTO REG100 (TIPOREGISTRO, REG000, UG) VALUES ('100', '403', 5);"));
    EXPECT_FALSE(gera());
    // The full list is compared, so this also shows that none of the period's builders ran.
    EXPECT_EQ(amb.chamadas, QStringList{QStringLiteral("NBBalanco:1")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG000 = '999'")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 1);
    EXPECT_EQ(amb.prompt.texts().last(),
              QStringLiteral("Arquivo Gerado com Sucesso! Arquivos salvos na Pasta ") + pasta.path());
    EXPECT_FALSE(amb.ctx.controles.cronometroAtivo);
}

TEST_F(GeraPcasp, TheBudgetLawNumbersItsRecordsInOrderAndTakesTheCourtCodeWhateverItsLength)
{
    periodo(QStringLiteral("901 LOA"));
    amb.ctx.controles.retificadora = false;
    // Source 1000 comes in through the revenue forecast and source 2000 through the appropriation.
    // One forecast and one appropriation give a debit and a credit each, which makes four entry
    // lines.
    db().runScript(QStringLiteral(
        "INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATCOD_TCMPA) VALUES ('11120200', 'IPTU', '41120200');"
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAO, ORCUNIDADE, ORCORGAOUNIDADE) "
        "VALUES (1, '11120200', 300, '02', '01', '0201');"
        "UPDATE PREVISAOFONTERECEITA SET PRENATUREZARECEITA = '11120200';"
        "INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('2000', 'CONVENIOS');"
        "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'Gestão');"
        "INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNUMERO, PRJNOME) VALUES ('X1', 'P1', 'Manutenção');"
        "INSERT INTO NATUREZADESPESA (NATCOD, NATNOME, NATCOD_TCMPA) VALUES ('33903900', 'Serviços', '3390390000');"
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, "
        "DOTCODTIPO, DOTCODPROJETO, DOTNUMIDENT, DOTNUMEROPROJETO, DOTELEMENTO, DOTVALOR) "
        "VALUES (100, '02', '01', '10', '122', '0001', '2', '001', 'X1', 'P1', '33903900', 1200);"
        "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (2, 100, '2000');"));
    EXPECT_FALSE(gera());
    EXPECT_EQ(amb.prompt.texts().last(),
              QStringLiteral("Arquivo Gerado com Sucesso! Arquivos salvos na Pasta ") + pasta.path());
    EXPECT_TRUE(amb.achadosLancamento().isEmpty()) << amb.achadosLancamento().join(QLatin1Char('\n')).toStdString();
    // The whole entity's file, without the unit's name.
    const QStringList l = linhasDe(pasta.path() + QStringLiteral("/BELÉM_901 LOA_2014_ECONTAS.TXT"));
    QStringList tipos, numeros;
    for (const QString &linha : l) {
        tipos << linha.left(3);
        numeros << linha.mid(3, 10);
    }
    EXPECT_EQ(tipos, QStringList({QStringLiteral("000"), QStringLiteral("010"), QStringLiteral("010"),
                                  QStringLiteral("010"), QStringLiteral("020"), QStringLiteral("020"),
                                  QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("100"),
                                  QStringLiteral("100"), QStringLiteral("999")}));
    // The numbers run through all record types: header 1, three persons 2 to 4, two sources 5 and
    // 6, four entries 7 to 10. The trailer takes 12, leaving out 11.
    EXPECT_EQ(numeros, QStringList({QStringLiteral("0000000001"), QStringLiteral("0000000002"),
                                    QStringLiteral("0000000003"), QStringLiteral("0000000004"),
                                    QStringLiteral("0000000005"), QStringLiteral("0000000006"),
                                    QStringLiteral("0000000007"), QStringLiteral("0000000008"),
                                    QStringLiteral("0000000009"), QStringLiteral("0000000010"),
                                    QStringLiteral("0000000012")}));
    ASSERT_EQ(l.size(), 11);
    // The period's header: no CNPJ, twenty zeros as the last declaration.
    EXPECT_EQ(l[0].mid(78, 40), QStringLiteral("BAL20140090105052014") + QString(20, QLatin1Char('0')));
    for (int i : {6, 7})
        EXPECT_EQ(l[i].mid(1057, 10), QStringLiteral("41120200  ")) << i;
    for (int i : {8, 9})
        EXPECT_EQ(l[i].mid(1057, 10), QStringLiteral("3390390000")) << i;
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT CNPJ FROM REG000 WHERE TIPO_DECLARACAO = '901'")).toString().trimmed().isEmpty());
}

}
