// The annual balance return from 2020: the year assembled from the staged
// months (2020) and rebuilt by the builders (from 2021), on two managing
// units, 1 "Prefeitura" and 12 "Fundo", that share the organ 3.
#include "AmbienteEcontas.h"

#include "econtas/BalancoEcontas.h"
#include "econtas/LancamentosEcontas.h"
#include "econtas/ModeloEcontas.h"
#include "econtas/SaldosEcontas.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using testing_support::fixturePath;
using testing_support::readAll;

// The ten-digit form of organ 3 as the REG100 rows store it. linha() writes it for units 1 and 12
// alike, so their balances on one account fall together in the 2020 file.
const QString Orgao3 = QStringLiteral("0000000003");
// The same digits as the PESCPF of person 9, whom SetUp makes head of the entity. The staged rows
// carry 33333333333 instead, so a test can tell which of the two sources a line's CPF came from.
const QString Cpf = QStringLiteral("52998224725");

// The base fixture. Each test gets its own environment and its own empty temporary folder, so a
// file found by arquivo() can only come from that test's runs. SetUp leaves the year at 2020;
// tests and derived fixtures for a later year call exercicio() again afterwards.
struct Balanco : ::testing::Test {
    AmbienteEcontas amb{2020};
    QTemporaryDir pasta;

    platform::Database &db() { return amb.db(); }

    void SetUp() override
    {
        amb.unidade(1, QStringLiteral("Prefeitura"));
        amb.unidade(12, QStringLiteral("Fundo"));
        // Both budget units point to organ 3 but are tied to different managing units, '01' to
        // unit 1 and '02' to unit 12. Person 9 must exist with a CPF and be linked from ENTIDADE,
        // or a rebuilt year stops for want of a head of the executive.
        db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDCODORGAOTCMPA) VALUES ('02', '01', 'Gabinete', '3');"
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDCODORGAOTCMPA) VALUES ('02', '02', 'Fundo', '3');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (12, '02', '02');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (9, 'Prefeito', 2, '52998224725');"
            "UPDATE ENTIDADE SET ENTRESPONSAVELCOD = 9;"));
        exercicio(2020);
        ContextoEcontas &c = amb.ctx;
        c.controles.dataGeracao = QStringLiteral("15/01/2021");
        c.controles.codigoMunicipio = QStringLiteral("150140");
        c.controles.nomeMunicipio = QStringLiteral("BELÉM");
        // The run writes into the temporary folder, the same one from which arquivo() builds its
        // path.
        c.PastaArquivo = pasta.path();
        // These fill the table of routines that executa() looks into by name. Derived fixtures
        // register over some of the same names afterwards, so this has to run before them.
        RegistraSaldosEcontas();
        RegistraBalancoEcontas();
    }

    // Sets every field of the context that depends on the year, so year, period and dates can't
    // drift apart. The 999 of the period is also the REG000 value of the annual rows, as against
    // 101 to 112 for the months.
    void exercicio(int ano)
    {
        ContextoEcontas &c = amb.ctx;
        c.controles.exercicio = ano;
        c.controles.indiceMensal = 19;
        c.controles.periodoMensal = QStringLiteral("999 - Balanço Geral");
        c.DataInicial = QDate(ano, 1, 1);
        c.DataFinal = QDate(ano, 12, 31);
    }

    // Enters an account in the chart with its balance nature, D or C. In the 2020 test the D
    // account closes with event 4911 and the C account with 4912.
    void plano(const QString &codigo, const QString &natureza)
    {
        db().exec(QStringLiteral("INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES (:C, 'S', :N)"),
                  {{QStringLiteral("C"), codigo}, {QStringLiteral("N"), natureza}});
    }

    // A staged REG100 row.
    void linha(const QString &periodo, int ug, const QString &evento, const QString &conta, const QString &operacao,
               double v, const QString &rotulo, const QString &sequencial = QStringLiteral("0000000001"),
               const QString &tipo = QStringLiteral("100"), const QString &lote = QString(),
               const QString &classe = QString())
    {
        // The amount goes through text with two decimals, so VALOR is made from exact cents: 25
        // becomes 25.00 and ends up as 000000000002500 in the file. VELOTESTE gets the plain
        // number.
        const Currency c = Currency::fromString(QString::number(v, 'f', 2));
        // One sequencial fills both SEQUENCIAL and SEQ_CONTABIL. The date 15052020 and the CPF
        // 33333333333 are fixed, whatever the period, which lets tests see where the file replaces
        // them. A null label or an empty lot is stored as NULL, and the 2020 test relies on the
        // null label to keep a row out of the file.
        db().exec(QStringLiteral(
                      "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, SEQ_CONTABIL, BRANCO1, ESFERA_PODER, "
                      "ORGAO_UNIDADE_GESTORA, DATA_LANCAMENTO, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, "
                      "COD_HISTORICO_PADRAO, VALOR, BRANCO2, FINAL, REG000, VELOTESTE, UG, CLASS_REC_DESP, REG090, "
                      "CPF_ORDENADOR) VALUES (:T, :S, :S, ' ', '1', :O, '15052020', :E, :C, :OP, '', :VT, :R, '*', :P, "
                      ":V, :UG, :CL, :L, '33333333333')"),
                  {{QStringLiteral("T"), tipo},
                   {QStringLiteral("S"), sequencial},
                   {QStringLiteral("O"), Orgao3},
                   {QStringLiteral("E"), evento},
                   {QStringLiteral("C"), conta},
                   {QStringLiteral("OP"), operacao},
                   {QStringLiteral("VT"), ValorTextoEcontas(c)},
                   {QStringLiteral("R"), rotulo.isNull() ? QVariant() : QVariant(rotulo)},
                   {QStringLiteral("P"), periodo},
                   {QStringLiteral("V"), v},
                   {QStringLiteral("UG"), ug},
                   {QStringLiteral("CL"), classe},
                   {QStringLiteral("L"), lote.isEmpty() ? QVariant() : QVariant(lote)}});
    }

    // Every month of both units holds an entry row (of no amount).
    void mesesComLancamentos()
    {
        // Two units by twelve months give 24 rows. With no amount they leave the balances alone,
        // yet they satisfy the check for months without entries and are still written as entry
        // lines in 2020.
        for (const int ug : {1, 12})
            for (int mes = 101; mes <= 112; ++mes)
                linha(QString::number(mes), ug, QStringLiteral("1701"), QStringLiteral("62211000000"),
                      QStringLiteral("D"), 0, QStringLiteral("Empenho"));
    }

    // Runs the same routine for every year; the year in the context decides between assembling
    // staged months and rebuilding. The tests expect false whenever a check or a refused question
    // ends the run.
    bool executa() { return platform::runHandler([&] { ExecutaRotinaEcontas(QStringLiteral("Bal2020"), amb.ctx, db()); }); }

    // The name follows the year held by the context at the moment of the call, so after
    // exercicio(2022) it points to the 2022 file.
    QString arquivo() const
    {
        return pasta.filePath(QStringLiteral("BELÉM_%1_PREFEITURA MUNICIPAL DE BELÉM_999 - Balanço Geral_ECONTAS.TXT")
                                  .arg(amb.ctx.controles.exercicio));
    }

    // Decoding from ANSI makes an accented letter one character, so the fixed column offsets used
    // with mid() hold even in lines with accents.
    QStringList linhas() { return platform::readAnsiLines(arquivo()); }
};

// --- 2020 --------------------------------------------------------------------------

TEST_F(Balanco, TheChecksOfTheStagedMonthsEndTheRunWithoutAFile)
{
    // Each flag says whether that piece is staged, and each case leaves out just one. textos is
    // the last prompt expected, achados the number of reports the run should add.
    struct Caso {
        bool finais112, iniciais101, meses;
        QStringList textos;
        int achados;
    };
    // The warning and the question reach the prompt as one string, so the expected text has to
    // match it without a separator.
    const QString semFinais = QStringLiteral("Não gerado os Saldos Finais do exercício na competencia 112Continua a Geração?");
    for (const Caso &c :
         {Caso{false, true, true, {semFinais}, 0},
          Caso{true, false, true, {QStringLiteral("Não gerado os Saldos Iniciais do exercício na competencia 101")}, 0},
          Caso{true, true, false, {QStringLiteral("Continua a Geração?")}, 1}}) {
        // The cases share one database, so rows and findings of the case before must go first, or
        // they would supply the very piece this case leaves out.
        db().exec(QStringLiteral("DELETE FROM REG100"));
        LimpaErrosEcontas(db());
        // Only a text ending in a question mark waits for an answer, and the answer here is no.
        // The case of the missing opening balances shows a plain message, so queuing an answer for
        // it would leave one over and fail the check at the end.
        if (c.textos.at(0).endsWith(QLatin1Char('?')))
            amb.prompt.answer(false);
        if (c.finais112)
            linha(QStringLiteral("112"), 1, QStringLiteral("4911"), QStringLiteral("12100000000"), QString(), 5,
                  QStringLiteral("2_Saldo Final"));
        if (c.iniciais101)
            linha(QStringLiteral("101"), 1, QStringLiteral("4901"), QStringLiteral("12100000000"), QString(), 5,
                  QStringLiteral("1_Saldo Inicial"));
        mesesComLancamentos();
        // Takes out one month of one unit after all 24 were staged, so the finding must name
        // exactly 12-106.
        if (!c.meses)
            db().exec(QStringLiteral("DELETE FROM REG100 WHERE UG = 12 AND REG000 = '106' AND BRANCO2 = 'Empenho'"));
        // The counter runs on across the cases, so only the difference belongs to this run.
        const int relatorios = amb.relatorios;
        EXPECT_FALSE(executa());
        EXPECT_FALSE(QFile::exists(arquivo()));
        EXPECT_EQ(amb.prompt.texts().mid(amb.prompt.texts().size() - 1), c.textos);
        EXPECT_EQ(amb.relatorios - relatorios, c.achados);
        if (c.achados) {
            EXPECT_EQ(amb.achadosLancamento(true),
                      QStringList{QStringLiteral("eContas Mensal|106||Não Gerada Competência Para UG|12-106|12-106|0")});
        }
    }
    EXPECT_TRUE(amb.prompt.allAnswered());
}

// Covers the whole 2020 path: check the months, sum the balances over the units, write the file,
// then clear the rows of no amount. The expected figures all follow from the few rows with an
// amount staged here.
TEST_F(Balanco, TheYearOfTwentyTwentyFromItsMonths)
{
    plano(QStringLiteral("12100000000"), QStringLiteral("D"));
    plano(QStringLiteral("11381990000"), QStringLiteral("C"));
    mesesComLancamentos();
    // Needed only to pass the check on the closing balances of 112. Its 5.00 doesn't enter the
    // year's closing balance, which is worked out from the opening and the movements.
    linha(QStringLiteral("112"), 1, QStringLiteral("4911"), QStringLiteral("12100000000"), QString(), 5,
          QStringLiteral("2_Saldo Final"));
    // January: two units of one organ on one account, two accounts of the 1138199 group.
    linha(QStringLiteral("101"), 1, QStringLiteral("4902"), QStringLiteral("11381990101"), QString(), 10,
          QStringLiteral("1_Saldo Inicial"), QStringLiteral("0000000002"));
    linha(QStringLiteral("101"), 1, QStringLiteral("4901"), QStringLiteral("12100000000"), QString(), 100,
          QStringLiteral("1_Saldo Inicial"), QStringLiteral("0000000003"));
    linha(QStringLiteral("101"), 1, QStringLiteral("4902"), QStringLiteral("11381990202"), QString(), 5,
          QStringLiteral("1_Saldo Inicial"), QStringLiteral("0000000004"));
    // Unit 12 shares organ 3 with unit 1, so this 50.00 joins the 100.00 above in one opening line
    // of 150.00.
    linha(QStringLiteral("101"), 12, QStringLiteral("4901"), QStringLiteral("12100000000"), QString(), 50,
          QStringLiteral("1_Saldo Inicial"), QStringLiteral("0000000002"));
    // A debit on a D account raises it: 150.00 + 25.00, plus the 1.00 of the unlabelled row below,
    // closes at 176.00.
    linha(QStringLiteral("105"), 1, QStringLiteral("1701"), QStringLiteral("12100000000"), QStringLiteral("D"), 25,
          QStringLiteral("Empenho da Despesa"), QStringLiteral("0000000002"));
    linha(QStringLiteral("105"), 1, QStringLiteral("1701"), QStringLiteral("12100000000"), QStringLiteral("D"), 1,
          QString(), QStringLiteral("0000000003"));   // no label: moves the balance, not written

    ASSERT_TRUE(executa());
    const QStringList l = linhas();
    // One header, four balance lines, 25 entry lines (24 of no amount and the one of 25.00) and
    // one trailer make 31. The unlabelled row is not among them.
    ASSERT_EQ(l.size(), 31);
    // Columns 3 to 12 number every line of the file from 1 without a gap, header and trailer
    // included.
    for (int i = 0; i < l.size(); ++i)
        EXPECT_EQ(l.at(i).mid(3, 10), QStringLiteral("%1").arg(i + 1, 10, 10, QLatin1Char('0'))) << i;
    EXPECT_TRUE(l.at(0).startsWith(QStringLiteral("0000000000001 2020150140")));
    // Balance lines: opening then closing, their own entry numbers, the balance date and the executive's CPF.
    struct Saldo {
        int linha;
        const char *lancamento, *evento, *conta, *valor, *rotulo;
    };
    // Accounts 11381990101 and 11381990202 merge into 113819900, so 10.00 + 5.00 gives 15.00,
    // which doesn't move during the year. Lines go by account within openings and closings, not by
    // event: 4902 comes before 4901 here.
    for (const Saldo &s : {Saldo{1, "0000000001", "4902", "113819900", "000000000001500", "1_Saldo Inicial"},
                           Saldo{2, "0000000002", "4901", "121000000", "000000000015000", "1_Saldo Inicial"},
                           Saldo{3, "0000000003", "4912", "113819900", "000000000001500", "2_Saldo Final"},
                           Saldo{4, "0000000004", "4911", "121000000", "000000000017600", "2_Saldo Final"}}) {
        const QString &t = l.at(s.linha);
        EXPECT_EQ(t.mid(25, 10), QLatin1String(s.lancamento)) << s.linha;
        // Opening balances too carry the last day of the year, not the first.
        EXPECT_EQ(t.mid(35, 8), QStringLiteral("31122020")) << s.linha;
        EXPECT_EQ(t.mid(43, 4), QLatin1String(s.evento)) << s.linha;
        EXPECT_EQ(t.mid(47, 9), QLatin1String(s.conta)) << s.linha;
        EXPECT_EQ(t.mid(364, 15), QLatin1String(s.valor)) << s.linha;
        EXPECT_EQ(t.mid(1035, 11), Cpf) << s.linha;
        EXPECT_EQ(t.mid(1115, 84), QString::fromLatin1(s.rotulo).leftJustified(84)) << s.linha;
    }
    // Entry lines by unit, competence and number, each with its own number.
    const QString &entrada = l.at(10);
    // An entry takes the number of its line in the file, here 11, whereas the balance lines count
    // from 1 just after the header. Index 10 is reached after the header, four balances and unit
    // 1's rows of 101 to 105.
    EXPECT_EQ(entrada.mid(25, 10), QStringLiteral("0000000011"));
    EXPECT_EQ(entrada.mid(35, 8), QStringLiteral("15052020"));
    EXPECT_EQ(entrada.mid(364, 15), QStringLiteral("000000000002500"));
    EXPECT_EQ(entrada.mid(1035, 11), QStringLiteral("33333333333"));
    // The label area is 84 wide. An entry leaves 20 blanks and then puts the competence before the
    // label, while a balance line starts its label at the first column.
    EXPECT_EQ(entrada.mid(1115, 84), (QString(20, QLatin1Char(' ')) + QStringLiteral("105-Empenho da Despesa")).leftJustified(84));
    EXPECT_EQ(l.at(18).mid(1135, 11), QStringLiteral("101-Empenho"));   // unit 12's first
    EXPECT_TRUE(l.at(30).startsWith(QStringLiteral("9990000000031")));

    // The year's rows stay; the rows of no amount go after the file is written.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG000 = '999'")), 4);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE VELOTESTE = 0")), 0);
    // The merged opening rows are kept under unit 1 alone, although part of the amount came from
    // unit 12.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG000 = '999' AND UG = 1 AND "
                                       "COMPLEMENTO_HIS_PADRAO = 'Saldos Iniciais do Balanço' AND CLASS_REC_DESP = ' '")),
              2);
}

// Checks the revenue or expense class through the function and through both line profiles. Entries
// keep eight digits and end in 00, except under the FUNDEB budget label, where 1112500101 stays
// whole. Balance lines cut that one as well, and 9912345678 loses its first 9 to become
// 9123456700, while 9991234567 keeps all its nines. Short or empty classes are padded to ten
// blanks.
TEST(ClassificacaoBalanco, EntryAndBalanceLinesTakeTheirOwnRules)
{
    struct Caso {
        const char *classe, *rotulo, *lancamento, *saldo;
    };
    for (const Caso &c : {Caso{"3190040001", "Empenho", "3190040000", "3190040000"},
                          Caso{"9912345678", "Receita", "9912345600", "9123456700"},
                          Caso{"9991234567", "Receita", "9991234500", "9991234500"},
                          Caso{"1112500101", "Orçamento da Receita FUNDEB ", "1112500101", "1112500100"},
                          Caso{"A1", "Empenho", "A1        ", "A1        "},
                          Caso{"", "Empenho", "          ", "          "}}) {
        EXPECT_EQ(ClassificacaoLancamentoBalanco(QString::fromLatin1(c.classe), QString::fromUtf8(c.rotulo)),
                  QString::fromLatin1(c.lancamento))
            << c.classe;
        // Four fields are enough, since the class must land at column 1057 whatever other fields
        // the record lacks.
        RegistroEcontas r{{QStringLiteral("TIPOREGISTRO"), QStringLiteral("100")},
                          {QStringLiteral("CLASS_REC_DESP"), QString::fromLatin1(c.classe)},
                          {QStringLiteral("BRANCO2"), QString::fromUtf8(c.rotulo)},
                          {QStringLiteral("FINAL"), QStringLiteral("*")}};
        EXPECT_EQ(ComporLinha(PerfilLinhaSaldoBalanco(), r, {2, 1, 2020}).mid(1057, 10), QString::fromLatin1(c.saldo))
            << c.classe;
        EXPECT_EQ(ComporLinha(PerfilLinhaLancamentoBalanco(), r, {2, 2, 2020}).mid(1057, 10),
                  QString::fromLatin1(c.lancamento))
            << c.classe;
    }
}

// --- From 2021 -------------------------------------------------------------------------

struct Reconstrucao : Balanco {
    void SetUp() override
    {
        // Must come first: the base sets the year to 2020 and registers the real balance routines,
        // and the lines below replace both.
        Balanco::SetUp();
        exercicio(2021);
        amb.registra(QStringLiteral("OrdCont"));
        for (const QString &botao : ConstrutoresBalancoEcontas())
            amb.registra(botao);
        amb.registra(QStringLiteral("AtzR90Bal"));
        amb.registra(QStringLiteral("SalF21"), [this](ContextoEcontas &) {
            saldo(0, QStringLiteral("4911"), QStringLiteral("121000000"), QStringLiteral("0000000002"));
        });
        amb.registra(QStringLiteral("SalI21"), [this](ContextoEcontas &c) {
            saldo(c.CodigoUG, QStringLiteral("4901"), QStringLiteral("121000000"), QStringLiteral("0000000002"));
        });
    }

    void saldo(int ug, const QString &evento, const QString &conta, const QString &sequencial)
    {
        // Unit 12 gets organ 4 here, unlike in linha(), so its balance stays apart from the row of
        // unit 1 on the same account.
        db().exec(QStringLiteral("INSERT INTO REG080 (TIPOREGISTRO, SEQUENCIAL, BRANCO1, ORGAO_UNIDADE_GESTORA, "
                                 "COD_EVENTO, COD_CONTA, SALDO, BRANCO2, BRANCO3, BRANCO4, BRANCO5, BRANCO6, FINAL, "
                                 "REG000, VELOTESTE, UG) VALUES ('080', :S, ' ', :O, :E, :C, '000000000001000', ' ', "
                                 "' ', ' ', ' ', ' ', '*', '999', 10, :UG)"),
                  {{QStringLiteral("S"), sequencial},
                   {QStringLiteral("O"), QStringLiteral("%1").arg(ug == 12 ? 4 : 3, 10, 10, QLatin1Char('0'))},
                   {QStringLiteral("E"), evento},
                   {QStringLiteral("C"), conta},
                   {QStringLiteral("UG"), ug}});
    }

    // The builder stages one document of unit 1: its type-090 row and one entry.
    void documento()
    {
        // Replaces the empty routine registered in SetUp, so the rows appear during the rebuild
        // itself. Staged before the run they would be at risk, as the run clears earlier rows.
        amb.registra(QStringLiteral("emp2015"), [this](ContextoEcontas &) {
            linha(QStringLiteral("999"), 1, QStringLiteral("1701"), QStringLiteral("62211000000"), QStringLiteral("1"),
                  25, QStringLiteral(" "), QStringLiteral("0000000007"), QStringLiteral("090"), QStringLiteral("EMP00001"));
            linha(QStringLiteral("999"), 1, QStringLiteral("1701"), QStringLiteral("62211000000"), QStringLiteral("C"),
                  25, QStringLiteral("Empenho da Despesa Orçamentária de um exercício inteiro com texto longo"),
                  QStringLiteral("0000000008"), QStringLiteral("100"), QStringLiteral("EMP00001"),
                  QStringLiteral("3190040001"));
            // A row of no amount in a lot of its own: it must neither reach the file nor remain in
            // REG100 afterwards.
            linha(QStringLiteral("999"), 1, QStringLiteral("1701"), QStringLiteral("62211000000"), QStringLiteral("C"),
                  0, QStringLiteral("Sem valor"), QStringLiteral("0000000009"), QStringLiteral("100"),
                  QStringLiteral("EMP00002"));
            // The entry's other columns as a builder fills them.
            QStringList colunas{QStringLiteral("VINCULO_CONTABIL = '0000000000'"), QStringLiteral("ESFERA_ORCAMENTARIA = '10'"),
                                QStringLiteral("TIPO_ADMINISTRACAO = '1'"), QStringLiteral("CPF_CONTADOR = '44444444444'"),
                                QStringLiteral("COMPLEMENTO_HIS_PADRAO = 'Empenho 1'"), QStringLiteral("COD_HISTORICO_PADRAO = '17011'")};
            for (const auto &[coluna, valor] : PreenchimentoNeutroSaldosEcontas())
                colunas << QStringLiteral("%1 = '%2'").arg(coluna, valor);
            // The update selects by type alone, so it has to follow the inserts above and also
            // touches any other type-100 row present at that moment.
            db().exec(QStringLiteral("UPDATE REG100 SET %1 WHERE TIPOREGISTRO = '100'").arg(colunas.join(QStringLiteral(", "))));
        });
    }
};

TEST_F(Reconstrucao, TheRebuildInItsOrderAndTheFileByteForByte)
{
    documento();
    // Rows of the months before go first.
    linha(QStringLiteral("105"), 1, QStringLiteral("1701"), QStringLiteral("62211000000"), QStringLiteral("C"), 5,
          QStringLiteral("Empenho"));
    db().exec(QStringLiteral("INSERT INTO REG080 (COD_EVENTO, REG000, UG, FINAL) VALUES ('4901', '105', 1, '*')"));
    ASSERT_TRUE(executa());

    // Each call is noted as name and current unit. The builders run once for all units, as unit 0;
    // the opening balances then run per unit, 12 before 1, and the last two routines run with unit
    // 1. Comparing the whole list also rules out an extra call.
    QStringList ordem{QStringLiteral("OrdCont:0")};
    for (const QString &botao : ConstrutoresBalancoEcontas())
        ordem << botao + QStringLiteral(":0");
    ordem << QStringLiteral("SalI21:12") << QStringLiteral("SalI21:1") << QStringLiteral("SalF21:1")
          << QStringLiteral("AtzR90Bal:1");
    EXPECT_EQ(amb.chamadas, ordem);
    EXPECT_TRUE(amb.ctx.controles.consolidada);
    EXPECT_EQ(amb.ctx.CpfOrdenadorPadrao, Cpf);
    // Comparing raw bytes covers encoding, padding and line ends, which the column checks on
    // decoded lines elsewhere can't see.
    EXPECT_EQ(readAll(arquivo()), readAll(fixturePath(QStringLiteral("econtas/balanco_2021_999.TXT"))));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG000 <> '999' OR VELOTESTE = 0")), 0);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG080 WHERE REG000 <> '999'")), 0);
}

TEST_F(Reconstrucao, From2022AnEntryLineClosesWithItsUnitAndTheShorterLabel)
{
    exercicio(2022);
    documento();
    // A closing entry is written once, as a balance line after the entries.
    amb.registra(QStringLiteral("nbtb"), [this](ContextoEcontas &) {
        linha(QStringLiteral("999"), 1, QStringLiteral("6001"), QStringLiteral("23710000000"), QStringLiteral("D"), 3,
              QStringLiteral("Encerramento"), QStringLiteral("0000000001"));
    });
    ASSERT_TRUE(executa());
    const QStringList l = linhas();
    // Header, three balance lines, the type-090 line, its entry, the closing entry and the trailer
    // make eight; the row of no amount is left out.
    ASSERT_EQ(l.size(), 8);
    EXPECT_EQ(l.at(6).mid(3, 10), QStringLiteral("0000000007"));
    EXPECT_EQ(l.at(6).mid(25, 10), QStringLiteral("0000000007"));
    // The closing entry takes the year's last day in place of the staged 15052020, but keeps the
    // staged CPF, unlike the balance lines of 2020. Its label stands at the start of the area,
    // with no competence before it.
    EXPECT_EQ(l.at(6).mid(35, 8), QStringLiteral("31122022"));
    EXPECT_EQ(l.at(6).mid(1035, 11), QStringLiteral("33333333333"));
    EXPECT_EQ(l.at(6).mid(1115, 84), QStringLiteral("Encerramento").leftJustified(84));
    // The file renumbers the staged rows: 0000000007 becomes line and entry number 5, and its
    // entry, staged as 0000000008, becomes 6.
    EXPECT_EQ(l.at(4).left(24), QStringLiteral("0900000000005 0000000005"));
    EXPECT_EQ(l.at(5).mid(25, 10), QStringLiteral("0000000006"));
    const QString rotulo = QStringLiteral("Empenho da Despesa Orçamentária de um exercício inteiro com texto longo");
    // Five digits of the unit take room from the label, leaving 59 columns, four of them for
    // "999-". The 71-character label is therefore cut at 55, just after "inteiro".
    EXPECT_EQ(l.at(5).mid(1135, 64), QStringLiteral("00003") + (QStringLiteral("999-") + rotulo.left(55)).leftJustified(59));
    // 2022 keeps the consolidated captions while the units' balances run.
    EXPECT_EQ(amb.ctx.controles.nomeUnidade, QStringLiteral("Balanço Consolidado"));
    EXPECT_TRUE(amb.ctx.controles.codigoUnidade.isEmpty());
}

TEST_F(Reconstrucao, WithoutTheHeadOfTheExecutiveOrAnyRowNoFile)
{
    struct Caso {
        bool responsavel;
        QString texto;
    };
    // documento() isn't called, so no builder stages a REG100 row. The first case stops for want
    // of a head of the executive; the second puts person 9 back and gets as far as the check for
    // rows.
    for (const Caso &c : {Caso{false, QStringLiteral("Informar o responsável pelo poder executivo")},
                          Caso{true, QStringLiteral("Não gerado econtas neste banco.")}}) {
        db().exec(QStringLiteral("UPDATE ENTIDADE SET ENTRESPONSAVELCOD = :P"),
                  {{QStringLiteral("P"), c.responsavel ? QVariant(9) : QVariant()}});
        EXPECT_FALSE(executa());
        EXPECT_EQ(amb.prompt.texts().mid(amb.prompt.texts().size() - 1), QStringList{c.texto});
        EXPECT_FALSE(QFile::exists(arquivo()));
    }
}

// The rebuild with the balance routines themselves: a builder books a credit
// of 25.00 on 21321029900, which the months correct to 21311010100.
struct ReconstrucaoCorrigida : Reconstrucao {
    void SetUp() override
    {
        Reconstrucao::SetUp();
        RegistraSaldosEcontas();
        amb.registra(QStringLiteral("AtzR90Bal"));
        // Both the booked and the corrected account are in the chart, in their nine-digit form, so
        // the account on the balance line shows whether the correction ran first.
        plano(QStringLiteral("213210299"), QStringLiteral("C"));
        plano(QStringLiteral("213110101"), QStringLiteral("C"));
        amb.registra(QStringLiteral("liq2015"), [this](ContextoEcontas &) {
            linha(QStringLiteral("999"), 1, QStringLiteral("3001"), QStringLiteral("21321029900"), QStringLiteral("C"), 25,
                  QStringLiteral("Liquidação"), QStringLiteral("0000000002"));
        });
    }
};

TEST_F(ReconstrucaoCorrigida, TheFixedCorrectionsComeBeforeTheBalances)
{
    ASSERT_TRUE(executa());
    // The row is moved, not copied: one row of 25.00 on the new account and none on the old.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE COD_CONTA = '21311010100' AND VELOTESTE = 25")), 1);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE COD_CONTA = '21321029900'")), 0);
    QStringList saldos;
    // In an 080 line the organ starts at column 14, the event at 24, the nine-digit account at 28
    // and the value in cents at 37.
    for (const QString &l : linhas())
        if (l.startsWith(QLatin1String("080")))
            saldos << QStringList{l.mid(14, 10), l.mid(24, 4), l.mid(28, 9), l.mid(37, 15)}.join(QLatin1Char(' '));
    // A single closing credit of 25.00, with no opening line since nothing was carried in. Had the
    // balances been taken before the correction, the account would read 213210299.
    EXPECT_EQ(saldos, QStringList{QStringLiteral("0000000003 4912 213110101 000000000002500")});
}

}
