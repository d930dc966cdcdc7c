// The writer step of the layout from 2018: the file of a monthly return byte
// for byte against files written by hand from the record layouts.
#include "AmbienteEcontas.h"

#include "econtas/ModeloEcontas.h"

#include <QTemporaryDir>

namespace {

using testing_support::fixturePath;
using testing_support::readAll;

// Fixture for the writer step. SetUp fills the run state for June 2021 and unit 7 and queues the
// header line, then each test adds rows to REG080 and REG100, calls GravaArquivoEcontas through
// runHandler and looks at the file it leaves in pasta. QTemporaryDir removes that folder with its
// contents when the fixture goes.
struct Gravacao : ::testing::Test {
    AmbienteEcontas amb{2021};
    QTemporaryDir pasta;

    void SetUp() override
    {
        ContextoEcontas &c = amb.ctx;
        // The month index counts from zero, so 5 is June. The period text below carries the code
        // 106, which the rows hold in REG000.
        c.controles.indiceMensal = 5;
        c.controles.periodoMensal = QStringLiteral("106 - Junho");
        c.controles.nomeUnidade = QStringLiteral("Prefeitura Municipal");
        c.CodigoUG = 7;
        c.DataInicial = QDate(2021, 6, 1);
        c.DataFinal = QDate(2021, 6, 30);
        // The writer refuses to run while this is 0, so the fixture sets it and one test turns it
        // off again.
        c.CompetenciaEncerrada = 1;
        c.PastaArquivo = pasta.path();
        // The header must be in LinhasArquivo before the writer runs, since the writer is called
        // without any step that builds it. It holds sequence 1, so the first line after it is
        // number 2.
        c.LinhasArquivo << MontaLinha000({{QStringLiteral("TIPOREGISTRO"), QStringLiteral("000")},
                                          {QStringLiteral("SEQUENCIAL"), QStringLiteral("0000000001")},
                                          {QStringLiteral("EXERCICIO"), QStringLiteral("2021")},
                                          {QStringLiteral("CODIGO_MUNICIPIO"), QStringLiteral("150140")},
                                          {QStringLiteral("ESFERA_PODER"), QStringLiteral("1")},
                                          {QStringLiteral("VERSAO_LAYOUT"), QStringLiteral("BAL202100")},
                                          {QStringLiteral("TIPO_DECLARACAO"), QStringLiteral("106")},
                                          {QStringLiteral("DATA_GERACAO"), QStringLiteral("05072021")},
                                          {QStringLiteral("CNPJ"), QStringLiteral("05105127000109")},
                                          {QStringLiteral("FINAL"), QStringLiteral("*")}});
        amb.registra(QStringLiteral("AtzRef090"));
    }

    // Inserts one balance row for a unit, period, event and account. SEQUENCIAL is 99 in all of
    // them, so it says nothing about their order. The amount is fixed too: SALDO ends in 150000
    // where VELOTESTE holds 1500, so its last two digits are decimals.
    void saldo(int ug, const QString &periodo, const QString &evento, const QString &conta)
    {
        // The unit is stored twice, as the number in UG and padded with zeros to ten digits in
        // ORGAO_UNIDADE_GESTORA: 7 becomes 0000000007.
        amb.db().exec(QStringLiteral("INSERT INTO REG080 (TIPOREGISTRO, SEQUENCIAL, BRANCO1, ORGAO_UNIDADE_GESTORA, "
                                     "COD_EVENTO, COD_CONTA, SALDO, BRANCO2, BRANCO3, BRANCO4, BRANCO5, BRANCO6, FINAL, "
                                     "REG000, VELOTESTE, UG) VALUES ('080', '0000000099', ' ', :ORGAO, :EVENTO, :CONTA, "
                                     "'000000000150000', ' ', ' ', ' ', ' ', ' ', '*', :PERIODO, 1500, :UG)"),
                      {{QStringLiteral("ORGAO"), QStringLiteral("%1").arg(ug, 10, 10, QLatin1Char('0'))},
                       {QStringLiteral("EVENTO"), evento},
                       {QStringLiteral("CONTA"), conta},
                       {QStringLiteral("PERIODO"), periodo},
                       {QStringLiteral("UG"), ug}});
    }

    // Inserts one row into REG100, which holds both the 090 rows that open a lot and the 100
    // entries. Empty account, source, class, label and lot are bound as NULL, not as empty text.
    // The label picks the amount: one that starts with "Saldo" gives 10000 in VALOR, any other
    // 50000.
    void lancamento(const QString &tipo, const QString &sequencial, const QString &lote, int ug, const QString &periodo,
                    const QString &data, const QString &evento, const QString &conta, const QString &operacao,
                    const QString &rotulo, const QString &fonte = QString(), const QString &classe = QString())
    {
        // SEQ fills both SEQUENCIAL and SEQ_CONTABIL, and the label is stored in BRANCO2. Period
        // 106 gets the first and last day of June; any other period gets those of May, so a new
        // period needs its own dates here.
        amb.db().exec(
            QStringLiteral("INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, BRANCO1, ESFERA_PODER, ORGAO_UNIDADE_GESTORA, "
                           "SEQ_CONTABIL, DATA_LANCAMENTO, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, VALOR, "
                           "COD_FONTE_RECURSO, CLASS_REC_DESP, BRANCO2, FINAL, REG000, VELOTESTE, UG, DTINI, DTFIM, REG090) "
                           "VALUES (:TIPO, :SEQ, ' ', '1', :ORGAO, :SEQ, :DATA, :EVENTO, :CONTA, :OPERACAO, "
                           ":VALOR, :FONTE, :CLASSE, :ROTULO, '*', :PERIODO, 100, :UG, :DTINI, :DTFIM, :LOTE)"),
            {{QStringLiteral("TIPO"), tipo},
             {QStringLiteral("SEQ"), sequencial},
             {QStringLiteral("ORGAO"), QStringLiteral("%1").arg(ug, 10, 10, QLatin1Char('0'))},
             {QStringLiteral("DATA"), data},
             {QStringLiteral("EVENTO"), evento},
             {QStringLiteral("CONTA"), conta.isEmpty() ? QVariant() : QVariant(conta)},
             {QStringLiteral("OPERACAO"), operacao},
             {QStringLiteral("VALOR"), rotulo.startsWith(QLatin1String("Saldo")) ? QStringLiteral("000000000010000")
                                                                             : QStringLiteral("000000000050000")},
             {QStringLiteral("FONTE"), fonte.isEmpty() ? QVariant() : QVariant(fonte)},
             {QStringLiteral("CLASSE"), classe.isEmpty() ? QVariant() : QVariant(classe)},
             {QStringLiteral("ROTULO"), rotulo.isEmpty() ? QVariant() : QVariant(rotulo)},
             {QStringLiteral("PERIODO"), periodo},
             {QStringLiteral("UG"), ug},
             {QStringLiteral("DTINI"), QDate::fromString(periodo == QLatin1String("106") ? "01062021" : "01052021", "ddMMyyyy")},
             {QStringLiteral("DTFIM"), QDate::fromString(periodo == QLatin1String("106") ? "30062021" : "31052021", "ddMMyyyy")},
             {QStringLiteral("LOTE"), lote.isEmpty() ? QVariant() : QVariant(lote)}});
    }

    // The name the writer must build from the run state: unit name, period text and year between
    // the fixed parts. It holds for the state SetUp leaves; the consolidated test changes the name
    // and folder and builds its own path.
    QString arquivo() const
    {
        return QDir(pasta.path()).filePath(QStringLiteral("BELÉM_Prefeitura Municipal_106 - Junho_2021_ECONTAS.TXT"));
    }
};

}

// Ten rows go in and six belong to unit 7 and period 106: two balances and four entries. With
// header and trailer the file has eight lines.
TEST_F(Gravacao, MesDe2021ComSaldosELotes)
{
    saldo(7, QStringLiteral("106"), QStringLiteral("4901"), QStringLiteral("111110100"));
    // Differs from the row above in the unit alone, so it would slip in if the balances were not
    // filtered by unit.
    saldo(8, QStringLiteral("106"), QStringLiteral("4901"), QStringLiteral("111110100"));
    saldo(7, QStringLiteral("106"), QStringLiteral("4902"), QStringLiteral("218810100"));
    // Right unit but period 105, which tests the filter by month.
    saldo(7, QStringLiteral("105"), QStringLiteral("4911"), QStringLiteral("111110100"));
    // The lot's rows before the row without a lot, which is read first.
    lancamento(QStringLiteral("100"), QStringLiteral("0000000004"), QStringLiteral("ALQ00001"), 7, QStringLiteral("106"),
               QStringLiteral("10062021"), QStringLiteral("1301"), QStringLiteral("63120000000"), QStringLiteral("D"),
               QStringLiteral("Liquidação da Despesa "), QStringLiteral("1500000000"), QStringLiteral("3390300000"));
    // The row that opens the lot has neither account nor label, so both are stored as NULL. It
    // goes in after entry 4 of its own lot.
    lancamento(QStringLiteral("090"), QStringLiteral("0000000002"), QStringLiteral("ALQ00001"), 7, QStringLiteral("106"),
               QStringLiteral("10062021"), QStringLiteral("1301"), QString(), QStringLiteral("1"), QString());
    // The four wanted rows are inserted with the sequences 4, 2, 3 and 1, so reading them in the
    // order of insertion would give a different file.
    lancamento(QStringLiteral("100"), QStringLiteral("0000000003"), QStringLiteral("ALQ00001"), 7, QStringLiteral("106"),
               QStringLiteral("10062021"), QStringLiteral("1301"), QStringLiteral("63110000000"), QStringLiteral("C"),
               QStringLiteral("Liquidação da Despesa "), QStringLiteral("1500000000"), QStringLiteral("3390300000"));
    // No lot is passed, so REG090 is NULL. The class is left out as well and becomes NULL through
    // the default argument.
    lancamento(QStringLiteral("100"), QStringLiteral("0000000001"), QString(), 7, QStringLiteral("106"),
               QStringLiteral("01062021"), QStringLiteral("9001"), QStringLiteral("11111010000"), QStringLiteral("D"),
               QStringLiteral("Saldo Inicial Bancário"), QStringLiteral("1001000000"));
    // Another unit's entry and another month's stay out.
    lancamento(QStringLiteral("100"), QStringLiteral("0000000001"), QString(), 8, QStringLiteral("106"),
               QStringLiteral("01062021"), QStringLiteral("9001"), QStringLiteral("11111010000"), QStringLiteral("D"),
               QStringLiteral("Saldo Inicial Bancário"));
    lancamento(QStringLiteral("100"), QStringLiteral("0000000001"), QString(), 7, QStringLiteral("105"),
               QStringLiteral("01052021"), QStringLiteral("9001"), QStringLiteral("11111010000"), QStringLiteral("D"),
               QStringLiteral("Saldo Inicial Bancário"));

    // An ASSERT, because the checks below make no sense if the writer stopped halfway.
    ASSERT_TRUE(platform::runHandler([&] { GravaArquivoEcontas(amb.ctx, amb.db()); }));
    EXPECT_EQ(readAll(arquivo()), readAll(fixturePath(QStringLiteral("econtas/mensal_2021_106.TXT"))));
    EXPECT_EQ(amb.chamadas, QStringList{QStringLiteral("AtzRef090:7")});
    // One header, two balances, four entries and the trailer: 1 + 2 + 4 + 1 = 8.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 8);
    // The last number is also stored in REG999, padded to ten digits. Its REG000 is 401 and not
    // the 106 of the entries.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG999 WHERE REG000 = '401' AND SEQUENCIAL = '0000000008'")), 1);
}

// With no rows in the tables the writer still succeeds and leaves a file.
TEST_F(Gravacao, SemLinhasFicamCabecalhoETrailer)
{
    ASSERT_TRUE(platform::runHandler([&] { GravaArquivoEcontas(amb.ctx, amb.db()); }));
    EXPECT_EQ(readAll(arquivo()), readAll(fixturePath(QStringLiteral("econtas/mensal_2021_106_vazio.TXT"))));
}

TEST_F(Gravacao, CompetenciaNaoEncerradaNaoGravaArquivo)
{
    amb.ctx.CompetenciaEncerrada = 0;
    EXPECT_FALSE(platform::runHandler([&] { GravaArquivoEcontas(amb.ctx, amb.db()); }));
    EXPECT_EQ(amb.prompt.texts(), QStringList{QStringLiteral("Competência não encerrada. Não será gerado o TXT.!")});
    // The folder must stay empty: a refused run may not leave even a file without content.
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
    // The refusal comes before AtzRef090 is called, so that routine has not run for an open month.
    EXPECT_TRUE(amb.chamadas.isEmpty());
}

// With consolidada set the unit filter falls away: CodigoUG is still 7, yet the entry of unit 8 is
// written.
TEST_F(Gravacao, ConsolidadoDaPastaFixa)
{
    // Puts the fixed folder under a temporary root. It must exist before the writer runs.
    testing_support::TempRoot raiz;
    // With PastaArquivo empty the file goes to the folder named in controles.pasta.
    amb.ctx.PastaArquivo.clear();
    amb.ctx.controles.pasta = PastaPadraoEcontas;
    amb.ctx.controles.consolidada = true;
    amb.ctx.controles.nomeUnidade = QStringLiteral("Consolidado");
    lancamento(QStringLiteral("100"), QStringLiteral("0000000001"), QString(), 8, QStringLiteral("106"),
               QStringLiteral("01062021"), QStringLiteral("9001"), QStringLiteral("11111010000"), QStringLiteral("D"),
               QStringLiteral("Saldo Inicial Bancário"));
    ASSERT_TRUE(platform::runHandler([&] { GravaArquivoEcontas(amb.ctx, amb.db()); }));
    const QString nome = raiz.path() + QStringLiteral("/quarvo/econtas/BELÉM_Consolidado_106 - Junho_2021_ECONTAS.TXT");
    const QStringList linhas = platform::readAnsiLines(nome);
    // A consolidated return takes every unit's entries; no balances of UG 7.
    ASSERT_EQ(linhas.size(), 3);
    // A line starts with the record type in three characters, followed by the sequence in ten,
    // hence mid(3, 10) below.
    EXPECT_EQ(linhas.at(1).left(3), QStringLiteral("100"));
    // Header 1, entry 2, trailer 3.
    EXPECT_EQ(linhas.at(2).mid(3, 10), QStringLiteral("0000000003"));
}
