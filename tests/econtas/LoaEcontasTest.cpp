// The budget-law return of the layout from 2018: the lines of the budget as
// pairs of opening entries (a lot header each from 2021), the budget's
// balances, the file and its name; on one managing unit whose unit has the
// court code 3 and an officer and an accountant of the exercise.
#include "AmbienteEcontas.h"

#include "econtas/LancamentosEcontas.h"
#include "econtas/LoaEcontas.h"
#include "econtas/ModeloEcontas.h"
#include "econtas/SaldosEcontas.h"
#include "platform/Text.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Runs the budget-law routine against a small seeded database and checks the staged rows and the
// text file it writes. SetUp seeds two revenue lines (one a deduction) and one expenditure line,
// fills the run's context and registers the routines. A test may then change the year or the rows,
// and calls executa() last before looking at results. Rows are read back from the database through
// amb or coluna(), and the file through arquivo(). All of these share the one context in amb, so
// the year set there decides both the rules applied and the file name looked for.
struct Loa : ::testing::Test {
    AmbienteEcontas amb{2022};
    // The run writes its file here. QTemporaryDir deletes the folder with the fixture, so no test
    // sees the file of another.
    QTemporaryDir pasta;

    platform::Database &db() { return amb.db(); }

    void SetUp() override
    {
        amb.unidade(1, QStringLiteral("Prefeitura"), QStringLiteral("05105127000109"));
        // Some rows exist to pin down a choice. Forecast 1 has two sources, and the one with the
        // lower PRECOD (4, source 1500) is the expected one although it is inserted second. The
        // accountant's term starts in 2030, after the exercise, and that person is still expected
        // on the rows. Changing these dates or codes would weaken the checks on COD_FONTE_RECURSO
        // and CPF_CONTADOR.
        db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA, UNDTIPOADM) "
            "VALUES ('02', '01', '0201', '1234567', '1');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "UPDATE CARGO SET CARDESCRICAO = 'Prefeito' WHERE CARCODIGO = '01';"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE, PESEMISSAORG) "
            "VALUES (1, 'Ordenador Um', '11111111111', '9132220000', '2000-01-01');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE) VALUES (2, 'Contador Dois', '22222222222', '91');"
            "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) "
            "VALUES ('02', '01', 1, '01', '2018-03-01', NULL);"
            "INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO, UGAINICIO, UGAFINAL) "
            "VALUES (1, 1, 2, 1, '2030-01-01', NULL);"
            "INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATCOD_TCMPA) VALUES ('1112500100', 'IPTU', '1112500111');"
            "INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATCOD_TCMPA) VALUES ('9171510000', 'Dedução', '9171510099');"
            "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREFONTERECURSO) VALUES (5, 1, '1001');"
            "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREFONTERECURSO) VALUES (4, 1, '1500');"
            "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'Gestão');"
            "INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNUMERO, PRJNOME) VALUES ('X1', 'P1', 'Manutenção');"
            "INSERT INTO NATUREZADESPESA (NATCOD, NATNOME, NATCOD_TCMPA) VALUES ('33903900', 'Serviços', '3390390000');"
            "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (2, 100, '1001');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('521110000', 'S', 'D');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('621100000', 'S', 'C');"));
        previsao(1, QStringLiteral("1112500100"), 2500.00);
        // A negative forecast is a deduction: its entry is expected with the two sides swapped and
        // a positive amount, so -75.00 gives a debit on 6211 and a credit on 5211, both of 7500
        // cents.
        previsao(2, QStringLiteral("9171510000"), -75.00);
        dotacao(100, QStringLiteral("10"), 1200.00);
        ContextoEcontas &c = amb.ctx;
        exercicio(2022);
        c.controles.dataGeracao = QStringLiteral("05/01/2022");
        c.controles.codigoMunicipio = QStringLiteral("150140");
        c.controles.nomeMunicipio = QStringLiteral("BELÉM");
        c.controles.pasta = pasta.path();
        c.CodigoUG = 1;
        c.CnpjDeclarante = QStringLiteral("05105127000109");
        // executa() asks for its routine by name, so the registrations have to be done before any
        // test body runs.
        RegistraSaldosEcontas();
        RegistraLeiOrcamentariaEcontas();
    }

    // Sets the year and the 901 period of the run together, in both the four-month and the monthly
    // field. Tests call it again after SetUp to move to another year; it leaves the generation
    // date and the seeded rows as they were.
    void exercicio(int ano)
    {
        ContextoEcontas &c = amb.ctx;
        c.controles.exercicio = ano;
        c.controles.periodoQuadrimestre = QStringLiteral("901 LOA");
        c.controles.periodoMensal = QStringLiteral("901 - LOA");
        c.controles.indiceMensal = 13;
    }

    // The organ and unit are fixed to the '02' '01' that SetUp links to managing unit 1. The code
    // is what PREVISAOFONTERECEITA refers to, and only code 1 has sources there.
    void previsao(int codigo, const QString &natureza, double valor)
    {
        db().exec(QStringLiteral("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAO, "
                                 "ORCUNIDADE, ORCORGAOUNIDADE, ORCTIPORECEITA) VALUES (:C, :N, :V, '02', '01', '0201', 1)"),
                  {{QStringLiteral("C"), codigo}, {QStringLiteral("N"), natureza}, {QStringLiteral("V"), valor}});
    }

    // The fixed programme, project and element match the rows SetUp inserts. The reduced code ties
    // the allocation to its source: 100 is the DPFREDUZIDO that carries source 1001.
    void dotacao(int reduzido, const QString &funcao, double valor)
    {
        db().exec(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, "
                                 "DOTCODSUBFUNCAO, DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTNUMIDENT, "
                                 "DOTNUMEROPROJETO, DOTELEMENTO, DOTVALOR) VALUES (:R, '02', '01', :F, '122', '0001', "
                                 "'2', '001', 'X1', 'P1', '33903900', :V)"),
                  {{QStringLiteral("R"), reduzido}, {QStringLiteral("F"), funcao}, {QStringLiteral("V"), valor}});
    }

    // False is the normal result here, even for a run that wrote its file, so the tests expect
    // false and take their proof from the prompt, the rows or the file.
    bool executa()
    {
        return platform::runHandler([&] { ExecutaRotinaEcontas(QStringLiteral("GeraArquivoLoa"), amb.ctx, db()); });
    }

    // Built from the context's year at each call, for example BELÉM_901_LOA_2022_ECONTAS.TXT, so
    // it has to be called after exercicio() for the run in question.
    QString arquivo() const
    {
        return pasta.filePath(QStringLiteral("BELÉM_901_LOA_%1_ECONTAS.TXT").arg(amb.ctx.controles.exercicio));
    }

    // A column of the budget row of that number.
    QString coluna(const QString &sequencial, const char *nome)
    {
        // A column name cannot be a bound parameter, so it is pasted into the statement, while the
        // number is bound. Trimming lets the tests compare values without column padding.
        return db()
            .scalar(QStringLiteral("SELECT %1 FROM REG100 WHERE SEQUENCIAL = :S").arg(QString::fromLatin1(nome)),
                    {{QStringLiteral("S"), sequencial}})
            .toString()
            .trimmed();
    }
};

TEST_F(Loa, From2021EachLineIsALotHeaderThenItsDebitAndCredit)
{
    EXPECT_FALSE(executa());   // the branch always ends the run
    EXPECT_EQ(amb.prompt.texts(),
              QStringList{QStringLiteral("Arquivo Gerado com Sucesso! Arquivos salvos na Pasta ") + pasta.path()});
    // The list has the ODE lot first, though its numbers are the highest: revenue takes 8 to 13
    // and expenditure 14 to 16. Each line uses three numbers, one for the header and two for the
    // entries, and the lot counter runs on from revenue (1, 2) to expenditure (3). Amounts are
    // cents in 15 digits, so 1200.00 is 000000000120000.
    EXPECT_EQ(amb.linhasLancamento(),
              (QStringList{QStringLiteral("090 0000000014  1  ODE00003 0000"),
                           QStringLiteral("100 0000000015 52211010000 D 000000000120000 ODE00003 2000"),
                           QStringLiteral("100 0000000016 62211000000 C 000000000120000 ODE00003 2000"),
                           QStringLiteral("090 0000000008  1  ORE00001 0000"),
                           QStringLiteral("100 0000000009 52111000000 D 000000000250000 ORE00001 1100"),
                           QStringLiteral("100 0000000010 62110000000 C 000000000250000 ORE00001 1100"),
                           QStringLiteral("090 0000000011  1  ORE00002 0000"),
                           QStringLiteral("100 0000000012 62110000000 D 000000000007500 ORE00002 1101"),
                           QStringLiteral("100 0000000013 52112010100 C 000000000007500 ORE00002 1101")}));
    // VELOTESTE keeps the amount as a plain number, positive for the deduction too.
    EXPECT_EQ(coluna(QStringLiteral("0000000013"), "VELOTESTE").toDouble(), 75.0);
    EXPECT_EQ(coluna(QStringLiteral("0000000013"), "COD_HISTORICO_PADRAO"), QStringLiteral("11001"));
    EXPECT_EQ(coluna(QStringLiteral("0000000009"), "COD_FONTE_RECURSO"), QStringLiteral("1500000000"));
    EXPECT_EQ(coluna(QStringLiteral("0000000009"), "PODER_ORGAO"), QStringLiteral("00201"));
    EXPECT_EQ(coluna(QStringLiteral("0000000009"), "ORGAO_UNIDADE_GESTORA"), QStringLiteral("0001234567"));
    // Entries are dated the first day of the exercise, not the generation date of 5 January.
    EXPECT_EQ(coluna(QStringLiteral("0000000009"), "DATA_LANCAMENTO"), QStringLiteral("01012022"));
    // 2022: the court code's class; a "9" one from its second character.
    EXPECT_EQ(coluna(QStringLiteral("0000000009"), "CLASS_REC_DESP"), QStringLiteral("1112500100"));
    EXPECT_EQ(coluna(QStringLiteral("0000000012"), "CLASS_REC_DESP"), QStringLiteral("1715100990"));
    EXPECT_EQ(coluna(QStringLiteral("0000000015"), "CLASS_REC_DESP"), QStringLiteral("33903900"));
    EXPECT_EQ(coluna(QStringLiteral("0000000015"), "ESFERA_ORCAMENTARIA"), QStringLiteral("20"));
    EXPECT_EQ(coluna(QStringLiteral("0000000015"), "COD_FONTE_RECURSO"), QStringLiteral("1001000000"));
    // The officer by the organ alone (no date), the accountant of any organ.
    EXPECT_EQ(coluna(QStringLiteral("0000000015"), "CPF_ORDENADOR"), QStringLiteral("11111111111"));
    EXPECT_EQ(coluna(QStringLiteral("0000000015"), "CPF_CONTADOR"), QStringLiteral("22222222222"));
    EXPECT_EQ(coluna(QStringLiteral("0000000014"), "REG000"), QStringLiteral("901"));
    // A lot header is staged without an amount; the amounts stand on its two entries.
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT VALOR FROM REG100 WHERE SEQUENCIAL = '0000000014'")).toString().trimmed().isEmpty());
    EXPECT_TRUE(amb.achadosLancamento().isEmpty());
}

TEST_F(Loa, Before2021TheRowsStartAt2WithoutLotHeaders)
{
    exercicio(2019);
    ASSERT_FALSE(executa());
    // Without headers each line takes two numbers, so three lines fill 2 to 7, and the lot part of
    // the code stays at 00000.
    EXPECT_EQ(amb.linhasLancamento(),
              (QStringList{QStringLiteral("100 0000000006 52211010000 D 000000000120000 ODE00000 2000"),
                           QStringLiteral("100 0000000007 62211000000 C 000000000120000 ODE00000 2000"),
                           QStringLiteral("100 0000000002 52111000000 D 000000000250000 ORE00000 1100"),
                           QStringLiteral("100 0000000003 62110000000 C 000000000250000 ORE00000 1100"),
                           QStringLiteral("100 0000000004 62110000000 D 000000000007500 ORE00000 1101"),
                           QStringLiteral("100 0000000005 52112010100 C 000000000007500 ORE00000 1101")}));
}

TEST_F(Loa, The2019FileByteForByte)
{
    exercicio(2019);
    // SetUp left a 2022 date, which exercicio() does not change. A byte comparison needs every
    // input fixed, so the date is moved to 2019 as well.
    amb.ctx.controles.dataGeracao = QStringLiteral("05/01/2019");
    db().runScript(QStringLiteral("DELETE FROM ORCAMENTORECEITA WHERE ORCCOD = 2;"
                                  "UPDATE ORCAMENTORECEITA SET ORCPREVISAO = 1500;"
                                  "UPDATE DOTACOES SET DOTVALOR = 800, DOTCODFUNCAO = '04';"
                                  "DELETE FROM NBCASP_PCASP;"));
    ASSERT_FALSE(executa());
    EXPECT_EQ(testing_support::readAll(arquivo()),
              testing_support::readAll(testing_support::fixturePath(QStringLiteral("econtas/loa_2019_901.TXT"))));
}

TEST_F(Loa, ALineWithoutAmountKeepsItsHeaderAndSkipsTwoNumbers)
{
    db().exec(QStringLiteral("UPDATE ORCAMENTORECEITA SET ORCPREVISAO = 0 WHERE ORCCOD = 1"));
    ASSERT_FALSE(executa());
    // The empty first line still has its header 8, and 9 and 10 stay unused: the second lot begins
    // at 11, just as when both lines have amounts.
    const QStringList linhas = amb.linhasLancamento(QStringLiteral("REG090 LIKE 'ORE%'"));
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("090 0000000008  1  ORE00001 0000"),
                                   QStringLiteral("090 0000000011  1  ORE00002 0000"),
                                   QStringLiteral("100 0000000012 62110000000 D 000000000007500 ORE00002 1101"),
                                   QStringLiteral("100 0000000013 52112010100 C 000000000007500 ORE00002 1101")}));
}

TEST_F(Loa, TheValueRulesOfTheBudgetLaw)
{
    struct Classe {
        const char *natureza, *tcmpa;
        int exercicio;
        const char *esperada;
    };
    // In 2020 the court's code is expected, but a short one such as 11125 gives way to the local
    // code. A class starting with 9 loses that digit: nine characters remain in 2020, while in
    // 2022 9171510099 becomes 171510099 and a zero fills it to ten.
    for (const Classe &c : {Classe{"1112500100", "1112500111", 2020, "1112500111"},
                            Classe{"1112500100", "11125", 2020, "1112500100"},
                            Classe{"9171510000", "9171510099", 2020, "171510000"},
                            Classe{"9171510000", "9171510099", 2022, "1715100990"},
                            Classe{"1112500100", "1112500111", 2022, "1112500100"}})
        EXPECT_EQ(ClasseReceitaLeiOrcamentaria(QString::fromLatin1(c.natureza), QString::fromLatin1(c.tcmpa), c.exercicio),
                  QString::fromLatin1(c.esperada))
            << c.natureza << " " << c.exercicio;
    // The last two digits of a ten-digit class become zeros, one or two digits stay as they are,
    // and an empty or blank class gives 00.
    for (const auto &[classe, esperada] : std::vector<std::pair<const char *, const char *>>{
             {"3390390099", "3390390000"}, {"34", "34"}, {"3", "3"}, {"", "00"}, {"   ", "00"}})
        EXPECT_EQ(ClassificacaoLeiOrcamentaria(QString::fromLatin1(classe)), QString::fromLatin1(esperada)) << classe;
    // The result is ten characters wide with two trailing blanks. For 2019 the first eight digits
    // are kept; for 2018 only the first four, followed by the year.
    EXPECT_EQ(FonteLeiOrcamentaria(QStringLiteral("1001000000"), 2019), QStringLiteral("10010000  "));
    EXPECT_EQ(FonteLeiOrcamentaria(QStringLiteral("0000000000"), 2018), QStringLiteral("00002018  "));
    EXPECT_EQ(FonteLeiOrcamentaria(QStringLiteral("1001000000"), 2018), QStringLiteral("10012018  "));
}

TEST_F(Loa, TheFileHoldsTheHeaderTheBalancesTheLinesInOrderAndTheTrailer)
{
    // A rectifying run is expected to stage its single header row with declaration type 998.
    amb.ctx.controles.retificadora = true;
    ASSERT_FALSE(executa());
    const QStringList linhas = platform::readAnsiLines(arquivo());
    ASSERT_GE(linhas.size(), 3);
    EXPECT_TRUE(linhas.at(0).startsWith(QStringLiteral("0000000000001")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG000 WHERE TIPO_DECLARACAO = '998'")), 1);
    int balancos = 0;
    QStringList lancamentos;
    for (const QString &l : linhas) {
        EXPECT_EQ(l.size(), LarguraLinhaEcontas);
        if (l.startsWith(QLatin1String("080"))) {
            ++balancos;
            // The number follows the three-character record type. The file header holds number 1,
            // so the first balance must be 2 and the rest follow without gaps.
            EXPECT_EQ(l.mid(3, 10).toInt(), balancos + 1);
        } else if (l.startsWith(QLatin1String("090")) || l.startsWith(QLatin1String("100"))) {
            lancamentos << l.left(13);
        }
    }
    EXPECT_GT(balancos, 0);
    // The file follows the row numbers, revenue before expenditure, unlike the staged list, where
    // the ODE lot comes first.
    EXPECT_EQ(lancamentos, (QStringList{QStringLiteral("0900000000008"), QStringLiteral("1000000000009"),
                                        QStringLiteral("1000000000010"), QStringLiteral("0900000000011"),
                                        QStringLiteral("1000000000012"), QStringLiteral("1000000000013"),
                                        QStringLiteral("0900000000014"), QStringLiteral("1000000000015"),
                                        QStringLiteral("1000000000016")}));
    // The trailer's expected number depends on the balances alone, not on the nine entry lines:
    // with 2 balances it would be 0000000005.
    EXPECT_EQ(linhas.last().left(13), QStringLiteral("999") + CompletaComZeros(QStringLiteral("0000000000"),
                                                                                 QString::number(balancos + 3)));
    // A budget line: its own number in 26-35, class 1058-1067, the unit's
    // characters 6-10 right-aligned in 73 then the label.
    const QString &debito = linhas.at(linhas.indexOf(QRegularExpression(QStringLiteral("^1000000000015.*"))));
    // mid() counts from zero, so column 26 is offset 25.
    EXPECT_EQ(debito.mid(25, 10), QStringLiteral("0000000015"));
    // The file carries ten digits here, while the staged column holds 33903900.
    EXPECT_EQ(debito.mid(1057, 10), QStringLiteral("3390390000"));
    EXPECT_EQ(debito.mid(1067, 73), QString(68, QLatin1Char(' ')) + QStringLiteral("34567"));
    EXPECT_EQ(debito.mid(1140, 59), (QStringLiteral("orcamento despesa - PCASP") + QString(59, QLatin1Char(' '))).left(59));
    EXPECT_EQ(debito.right(1), QStringLiteral("*"));
}

// A budget law made mid-year clears its own period: the months' balances and
// entries stay for their next runs, and stay out of the budget law's file.
TEST_F(Loa, TheBudgetLawClearsItsOwnPeriodAlone)
{
    ASSERT_FALSE(executa());
    const QByteArray primeiro = testing_support::readAll(arquivo());
    const int balancos = amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG080 WHERE REG000 = '901'"));
    // Without at least one balance, the later comparison of counts would pass while proving
    // nothing.
    ASSERT_GT(balancos, 0);
    // The March rows share the unit and the numbers 2 and 9 with the budget law's period and
    // differ by REG000 '103', so a clearing by unit or number alone would remove them. The value 7
    // in VELOTESTE marks them for the counts below.
    db().runScript(QStringLiteral(
        "INSERT INTO REG080 (TIPOREGISTRO, SEQUENCIAL, ORGAO_UNIDADE_GESTORA, COD_EVENTO, COD_CONTA, SALDO, FINAL, REG000, "
        "VELOTESTE, UG) VALUES ('080', '0000000002', '0001234567', '4911', '521110000', '000000000000700', '*', '103', 7, 1);"
        "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, SEQ_CONTABIL, ORGAO_UNIDADE_GESTORA, COD_EVENTO, COD_CONTA, "
        "OPERACAO_CONTABIL, VALOR, VELOTESTE, REG000, UG, FINAL) VALUES ('100', '0000000009', '0000000009', '0001234567', "
        "'2000', '52111000000', 'D', '000000000000700', 7, '103', 1, '*');"));
    ASSERT_FALSE(executa());
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG080 WHERE REG000 = '103' AND VELOTESTE = 7")), 1);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG000 = '103' AND VELOTESTE = 7")), 1);
    // An equal count shows that the second run replaced its own balances instead of adding to
    // them.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG080 WHERE REG000 = '901'")), balancos);
    EXPECT_EQ(testing_support::readAll(arquivo()), primeiro);
}

}
