/*
 * Runs the SIM budget submissions of 2024 and 2009 and the two history deletions end to end
 * against a temporary database, then compares the written files, the register and error tables and
 * the callbacks with exact values. The fixture holds the context, the database and the callbacks,
 * which only record that they were called; a second fixture derives from it and moves the year to
 * 2009. A test seeds a budget, queues answers in a ScriptedPrompt, calls the run and reads back
 * what it left. The prompt must exist before the run, because it is not passed to it. Amounts in
 * the seeds depend on each other: changing one usually unbalances revenue and expense and moves
 * several expected files.
 */
#include "sim/blocks/SimOrcamentoAnual.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using testing_support::linhasCrlf;
using testing_support::readAll;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;

namespace {

// One row of SIM_ARQUIVOS as the tests compare it. GOVERNO stays a QVariant so that a NULL can be
// told from an empty or zero value; the other columns are compared as text.
struct Registro {
    QString linhas, nome, somatorio, mesano, bloco, codarq;
    QVariant governo;
};

// Base fixture for the submission of 2024. The callbacks capture this and write into its members,
// so a test can read afterwards what the run asked of its window.
class OrcamentoAnual : public testing::Test {
protected:
    OrcamentoAnual()
    {
        // Code and competence reappear in the lines: "027" is their second field, and month 00 of
        // 2024 turns round from "002024" in the tables to 202400 in the files.
        ctx.CodigoMunicipio = QStringLiteral("027");
        ctx.Competencia = QStringLiteral("002024");
        ctx.Exercicio = 2024;
        ctx.TipoEntidadeSim = 1;
        // The folder is only named here, not created. The locked month test relies on that when it
        // checks that a refused run left no folder behind.
        ctx.PastaSaida = t.folder() + QStringLiteral("/orc/2024");
        // The entity code is copied out at the moment of the call, so the list shows what the
        // context held while packing, not what it holds after the run.
        ligacoes.empacota = [this](const SimContexto &c) { empacotou << c.CodigoEntidadeSim; };
        ligacoes.abreRelatorioErros = [this] { ++relatorios; };
        ligacoes.abrePasta = [this](const QString &p) { pastas << p; };
        ligacoes.habilitaSair = [this](bool h) { sair.push_back(h); };
    }

    void exec(const char *sql) { t.db().exec(QString::fromUtf8(sql)); }
    // The table name is concatenated because an identifier cannot be a bound parameter; callers
    // pass literals from this test code.
    int conta(const char *tabela)
    {
        return t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela)).toInt();
    }
    // The path is built from ctx.PastaSaida on each call, so a fixture or test that changes the
    // folder needs no change here.
    QString arquivo(const char *nome) const { return QDir(ctx.PastaSaida).filePath(QString::fromLatin1(nome)); }
    bool existe(const char *nome) const { return QFile::exists(arquivo(nome)); }

    // Reads the whole register into a map keyed by file name. Two rows with the same ARQUIVO would
    // collapse into the later one, so size() counts distinct names and not rows.
    std::map<QString, Registro> registros()
    {
        std::map<QString, Registro> r;
        auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ARQUIVOS"));
        q.exec();
        while (q.next())
            r[q.text("ARQUIVO")] = {q.text("LINHAS"), q.text("NOME"), q.text("SOMATORIO"), q.text("MESANO"),
                                    q.text("BLOCO"), q.text("CODARQ"), q.value("GOVERNO")};
        return r;
    }

    // A prefeitura's balanced budget of 2024: the prefeitura's organ and the
    // chamber with one unit each, one revenue nature split over two sources
    // (one of them in two rows), two appropriations split over the eight
    // required sources, two programmes and two projects/activities.
    void orcamento()
    {
        // The law's 30 percent is applied to the budget total: 1334.50 x 0.30 = 400.35, the third
        // amount of the DO line. The two dates end up there as 20230930 and 20231220.
        exec("INSERT INTO LEIMUNICIPAL (LEICOD, LEINUMERO, LEIDATA, LEIPERCENTUAL, LEIDATAENVIOCAM) VALUES "
             "(1, '1500/2023', '2023-12-20', 30, '2023-09-30')");
        // The phone has 14 characters on purpose. The OR file gets it whole with a 0 in front,
        // "0(85)3333-44449", while SIM_OR103 keeps only the first 11, "(85)3333-44".
        exec("INSERT INTO ORGAO (ORGCODIGO, ORGNOME, ORGTIPOUNIDADEADM, ORGCNPJ, ORGENDERECO, ORGCEP, ORGFONE, ORGFAX, ORGEMAIL) "
             "VALUES ('01', 'Gabinete do Prefeito', '03', '11222333000181', 'Rua Central 100', "
             "'60000000', '(85)3333-44449', '8533335555', 'gab@x.ce.gov.br')");
        // The NULL fax covers the missing number: only the leading 0 is left, so the file shows
        // "0" in that field.
        exec("INSERT INTO ORGAO (ORGCODIGO, ORGNOME, ORGTIPOUNIDADEADM, ORGCNPJ, ORGENDERECO, ORGCEP, ORGFONE, ORGFAX, ORGEMAIL) "
             "VALUES ('02', 'Camara Municipal', '02', '11444777000161', 'Rua da Camara 200', "
             "'60000001', '8533336666', NULL, 'cam@x.ce.gov.br')");
        // UNDTIPOADM gives the last field of the UO line: 1 is written as "D", and 2, used by
        // other tests, as "I".
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDTIPOUNIDADEADM, "
             "UNDTIPOADM) VALUES ('01', '01', '0101', 'Secretaria de Administracao', '03', 1)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDTIPOUNIDADEADM, "
             "UNDTIPOADM) VALUES ('02', '01', '0201', 'Camara Municipal', '02', 1)");
        // Registers every source the rows below refer to. Seven of them carry expense; 1500000000
        // appears only on the revenue side, which lets a later test move expense rows to it
        // without registering anything more.
        for (const char *f : {"1500000000", "1500100100", "1500100200", "1600000000", "1750000000", "1751000000",
                              "1540107000", "1540000000"})
            t.db().exec(QStringLiteral("INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES (:F, 'Fonte')"),
                        {{QStringLiteral("F"), QString::fromLatin1(f)}});
        exec("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME) VALUES ('111250010100123', 'IPTU')");
        // The forecast of 1334.50 must equal both the sum of its source rows (1000.00 + 234.50 +
        // 100.00) and the sum of the appropriations (1234.50 + 100.00), or the run stops at the
        // balance check.
        exec("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAO, ORCUNIDADE, "
             "ORCORGAOUNIDADE, ORCNOME) VALUES (1, '111250010100123', 1334.50, '01', '01', '0101', 'IPTU')");
        // Source 1500000000 is entered in two rows so that the run has to add them: the RE file is
        // expected to hold one line of 1234.50, not lines of 1000.00 and 234.50.
        exec("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREFONTERECURSO, PREVALOR) VALUES (1, 1, '1500000000', 1000.00)");
        exec("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREFONTERECURSO, PREVALOR) VALUES (2, 1, '1500000000', 234.50)");
        exec("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREFONTERECURSO, PREVALOR) VALUES (3, 1, '1500100100', 100.00)");
        exec("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME) VALUES ('31900000', 'Aplicacoes Diretas Pessoal')");
        exec("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME) VALUES ('33900000', 'Outras Despesas Correntes')");
        // This value has to match its seven source rows below: 1000.00 + 100.00 + 50.00 + 30.00 +
        // 20.00 + 30.00 + 4.50 = 1234.50.
        exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
             "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO, DOTVALOR, DOTNUMIDENT) "
             "VALUES (1, '01', '01', '04', '122', '0001', '2', '001', '0000', '31900000', 1234.50, 'PA1')");
        exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
             "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO, DOTVALOR, DOTNUMIDENT) "
             "VALUES (2, '02', '01', '10', '301', '0002', '2', '002', '0000', '33900000', 100.00, 'PA2')");
        int cod = 0;
        // The order of this list is also the order of the expected EP lines, which do not follow
        // the source code: 1540107000 comes after 1751000000. The codes run from 1 to 7 and the
        // row for the second appropriation takes 8.
        for (auto [fonte, valor] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"1500100100", "1000.00"}, {"1500100200", "100.00"}, {"1600000000", "50.00"},
                 {"1750000000", "30.00"}, {"1751000000", "20.00"}, {"1540107000", "30.00"}, {"1540000000", "4.50"}})
            t.db().exec(QStringLiteral("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE, DPFELEMENTO, DPFVALOR) VALUES (:C, 1, :F, '31900000', :V)"),
                        {{QStringLiteral("C"), ++cod},
                         {QStringLiteral("F"), QString::fromLatin1(fonte)},
                         {QStringLiteral("V"), QVariant::fromValue(Currency::fromString(QString::fromLatin1(valor)))}});
        // The second appropriation has a single source, equal to its whole value. It shares
        // 1500100100 with the first, so a test that removes this source has to change both rows.
        exec("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE, DPFELEMENTO, DPFVALOR) VALUES (8, 2, '1500100100', '33900000', 100.00)");
        // Units and programmes are passed empty because this method inserts its own, with the
        // names the files are expected to show; only functions and subfunctions are left to the
        // helper.
        testing_support::CadastraEstrutura(t.db(), {.funcoes = {QStringLiteral("04"), QStringLiteral("10")},
                                                    .subfuncoes = {QStringLiteral("122"), QStringLiteral("301")},
                                                    .unidades = {},
                                                    .programas = {}});
        exec("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'Gestao Administrativa')");
        exec("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0002', 'Acao Legislativa')");
        exec("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJORGAO, PRJUNIDADE, PRJFUNCAO, PRJSUBFUNCAO, PRJPROGRAMA, PRJTIPO, PRJCODIGO, PRJSUBCODIGO, PRJNOME, PRJOBJETO) VALUES ('PA1', '01', '01', '04', '122', '0001', '2', '001', '0000', "
             "'Manutencao da Administracao', 'Manter os servicos administrativos gerais')");
        // The object "curto" is too short to be sent as it is. The PA line is expected to repeat
        // the project's name in its place, so "Manutencao da Camara" appears twice there.
        exec("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJORGAO, PRJUNIDADE, PRJFUNCAO, PRJSUBFUNCAO, PRJPROGRAMA, PRJTIPO, PRJCODIGO, PRJSUBCODIGO, PRJNOME, PRJOBJETO) VALUES ('PA2', '02', '01', '10', '301', '0002', '2', '002', '0000', "
             "'Manutencao da Camara', 'curto')");
    }

    // Runs the submission; true when it ended with a silent abort.
    bool gera()
    {
        // Only SilentAbort is turned into a result. Any other exception leaves the method and
        // fails the test, so a false return means that the run came to its normal end, even if it
        // reported errors on the way.
        try {
            GeraOrcamentoSim(ctx, t.db(), ligacoes);
        } catch (const SilentAbort &) {
            return true;
        }
        return false;
    }

    // Declared first, so the database and its folder are built before the constructor body uses
    // them and are destroyed after all the other members of this class.
    TempDatabase t;
    SimContexto ctx;
    LigacoesOrcamentoSim ligacoes;
    // Calls accumulate for the whole test. A test that runs the submission several times has to
    // look at the last entry or allow for the earlier ones.
    QStringList empacotou, pastas;
    std::vector<bool> sair;
    int relatorios = 0;
};

TEST_F(OrcamentoAnual, BalancedBudgetWritesEightFilesAndLocksTheBudget)
{
    orcamento();
    // Answers are consumed in the order they are queued, so the two below are tied to the order in
    // which the run asks. allAnswered() then shows that neither question was skipped.
    ScriptedPrompt prompt;
    prompt.answer(true);   // Confirma Valores?
    prompt.answer(true);   // Bloqueia Banco de dados
    EXPECT_FALSE(gera());
    EXPECT_TRUE(prompt.allAnswered());

    EXPECT_EQ(readAll(arquivo("DO202401.ORC")),
              linhasCrlf({"\"200\",\"027\",202400,\"1500/2023\",1334.50,30.00,400.35,20230930,0,20231220"}));
    // The prefeitura's own organ follows the real ones as code "AA" with type "00". Its CNPJ,
    // address and phones are those of organ 01, whose type is "03", and not those of the chamber.
    EXPECT_EQ(readAll(arquivo("OR202401.BAS")),
              linhasCrlf({"\"103\",\"027\",202400,\"01\",\"03\",\"Gabinete do Prefeito\",\"11222333000181\",\"Rua Central "
                      "100\",\"60000000\",\"0(85)3333-44449\",\"08533335555\",\"gab@x.ce.gov.br\"",
                      "\"103\",\"027\",202400,\"02\",\"02\",\"Camara Municipal\",\"11444777000161\",\"Rua da Camara "
                      "200\",\"60000001\",\"08533336666\",\"0\",\"cam@x.ce.gov.br\"",
                      "\"103\",\"027\",202400,\"AA\",\"00\",\"Prefeitura Municipal\",\"11222333000181\",\"Rua Central "
                      "100\",\"60000000\",\"0(85)3333-44449\",\"08533335555\",\"gab@x.ce.gov.br\""}));
    EXPECT_EQ(readAll(arquivo("UO202401.BAS")),
              linhasCrlf({"\"104\",\"027\",202400,\"01\",\"01\",\"03\",\"Secretaria de Administracao\",\"D\"",
                      "\"104\",\"027\",202400,\"02\",\"01\",\"02\",\"Camara Municipal\",\"D\"",
                      "\"104\",\"027\",202400,\"AA\",\"AA\",\"00\",\"Prefeitura Municipal\",\"D\""}));
    // The ten digits of a source are split into the first one and the other nine: 1500000000
    // becomes "1","500000000". The item is registered as "IPTU" but written as "Receita IPTU".
    EXPECT_EQ(readAll(arquivo("RE202401.ORC")),
              linhasCrlf({"\"201\",\"027\",202400,\"01\",\"01\",\"111250010100123\",\"1\",\"500000000\",\"Receita "
                      "IPTU\",1234.50",
                      "\"201\",\"027\",202400,\"01\",\"01\",\"111250010100123\",\"1\",\"500100100\",\"Receita "
                      "IPTU\",100.00"}));
    EXPECT_EQ(readAll(arquivo("DE202401.ORC")),
              linhasCrlf({"\"202\",\"027\",202400,\"01\",\"01\",\"31900000\",\"Aplicacoes Diretas Pessoal\",1234.50",
                      "\"202\",\"027\",202400,\"02\",\"01\",\"33900000\",\"Outras Despesas Correntes\",100.00"}));
    EXPECT_EQ(readAll(arquivo("PG202401.ORC")), linhasCrlf({"\"205\",\"027\",202400,\"0001\",\"Gestao Administrativa\"",
                                                       "\"205\",\"027\",202400,\"0002\",\"Acao Legislativa\""}));
    // The flag after the subproject differs between the rows: "F" for function 04 with subfunction
    // 122, "S" for function 10 with subfunction 301. The last field is the appropriation's value,
    // not that of a single source.
    EXPECT_EQ(readAll(arquivo("PA202401.ORC")),
              linhasCrlf({"\"203\",\"027\",202400,\"01\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"F\","
                      "\"Manutencao da Administracao\",\"Manter os servicos administrativos gerais\",1234.50",
                      "\"203\",\"027\",202400,\"02\",\"01\",\"10\",\"301\",\"0002\",\"2\",\"002\",\"0000\",\"S\","
                      "\"Manutencao da Camara\",\"Manutencao da Camara\",100.00"}));
    // The first twelve fields are the same for the seven source lines of appropriation 1, so only
    // group, source and amount vary below.
    const char *ep = "\"204\",\"027\",202400,\"01\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"31900000\",";
    // The c_str() pointers refer to temporary strings. They stay valid because the temporaries
    // live until the whole comparison has been evaluated; storing these pointers in a variable
    // first would leave them dangling.
    EXPECT_EQ(readAll(arquivo("EP202401.ORC")),
              linhasCrlf({(std::string(ep) + "\"1\",\"500100100\",1000.00").c_str(),
                      (std::string(ep) + "\"1\",\"500100200\",100.00").c_str(),
                      (std::string(ep) + "\"1\",\"600000000\",50.00").c_str(),
                      (std::string(ep) + "\"1\",\"750000000\",30.00").c_str(),
                      (std::string(ep) + "\"1\",\"751000000\",20.00").c_str(),
                      (std::string(ep) + "\"1\",\"540107000\",30.00").c_str(),
                      (std::string(ep) + "\"1\",\"540000000\",4.50").c_str(),
                      "\"204\",\"027\",202400,\"02\",\"01\",\"10\",\"301\",\"0002\",\"2\",\"002\",\"0000\","
                      "\"33900000\",\"1\",\"500100100\",100.00"}));

    auto r = registros();
    // This has to be checked before the loop below, since looking up a missing file with
    // operator[] would add an empty entry and change the size.
    EXPECT_EQ(r.size(), 7u);   // no row for the revenue file
    EXPECT_EQ(r.count(QStringLiteral("RE202401.ORC")), 0u);
    // Columns are file, line count, title and total. OR and UO are registered with 2 although
    // their files have three lines, so the added "AA" line is not counted. Only DE carries a
    // total, in Brazilian notation: 1234.50 + 100.00 gives "1.334,50".
    const std::vector<std::tuple<const char *, const char *, const char *, const char *>> esperados{
        {"DO202401.ORC", "1", "DADOS DO ORÇAMENTO", ""},
        {"OR202401.BAS", "2", "ORGAOS", ""},
        {"UO202401.BAS", "2", "UNIDADES ORCAMENTARIAS", ""},
        {"DE202401.ORC", "2", "ORCAMENTO DE DESPESA POR CATEGORIA ECONOMICA", "1.334,50"},
        {"PG202401.ORC", "2", "PROGRAMAS DE GOVERNO", ""},
        {"PA202401.ORC", "2", "ORCAMENTO DE DESPESA POR PROJETOS E ATIVIDADES", ""},
        {"EP202401.ORC", "8", "ELEMENTOS DE DESPESA POR PROJETOS E ATIVIDADES", ""},
    };
    for (const auto &[arq, n, nome, soma] : esperados) {
        SCOPED_TRACE(arq);
        // A file without a row yields an empty Registro here, so the comparisons below fail with
        // the traced file name instead of reading past the map.
        const Registro &g = r[QString::fromLatin1(arq)];
        EXPECT_EQ(g.linhas, QString::fromLatin1(n));
        EXPECT_EQ(g.nome, QString::fromUtf8(nome));
        EXPECT_EQ(g.somatorio, QString::fromUtf8(soma));
        EXPECT_EQ(g.mesano, QStringLiteral("002024"));
        EXPECT_TRUE(g.bloco.isEmpty());
        EXPECT_TRUE(g.codarq.isEmpty());
        EXPECT_TRUE(g.governo.isNull());
    }

    // Accepting the lock leaves one row of type 97 in FERIADO, dated 1 January of the budget's
    // year at both ends.
    auto f = t.db().query(QStringLiteral("SELECT * FROM FERIADO WHERE FERTIPO = 97"));
    f.exec();
    // An ASSERT, because the reads below need a current row. The second next() further down proves
    // that the run wrote exactly one mark.
    ASSERT_TRUE(f.next());
    // The code is the generator's, not a fixed 97 a monthly mark could hold.
    EXPECT_EQ(f.integer("FERCODIGO"),
              t.db().scalar(QStringLiteral("SELECT GEN_ID(GEN_FERIADO_ID, 0) FROM RDB$DATABASE")).toInt());
    EXPECT_EQ(f.value("FERDATA").toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(f.value("FERDATAFINAL").toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(f.text("FERDESCRICAO"), QStringLiteral("Sim para esta data já Gerado"));
    EXPECT_EQ(f.text("FERSITUACAO"), QStringLiteral("2"));
    EXPECT_EQ(f.text("FERORIGEM"), QStringLiteral("1"));
    EXPECT_TRUE(f.isNull("FERUNIDADEORC"));
    EXPECT_FALSE(f.next());

    // The fixture does not assign CodigoEntidadeSim, so this value was not seeded by the test. The
    // list with a single entry also shows that packing happened once.
    EXPECT_EQ(empacotou, QStringList{QStringLiteral("OAAAA")});
    EXPECT_EQ(pastas, QStringList{ctx.PastaSaida});
    EXPECT_EQ(relatorios, 0);
    // Leaving is disabled when the run starts and enabled again at its end; a missing second entry
    // would mean a window that cannot be closed.
    EXPECT_EQ(sair, (std::vector<bool>{false, true}));
    EXPECT_TRUE(prompt.texts().contains(QStringLiteral(" Arquivos salvos na Pasta ") + ctx.PastaSaida));
    // The unit type "00" of the prefeitura's own unit only; real units keep theirs.
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT OR_FONE FROM SIM_OR103 WHERE OR_CODIGO_ORGAO = '01'")).toString(),
              QStringLiteral("(85)3333-44"));
}

// The values are confirmed but the lock is refused. The files stay in the folder for inspection,
// while the history tables, the FERIADO mark and the packing must show no trace of the run.
TEST_F(OrcamentoAnual, DecliningTheLockEmptiesTheHistoryButKeepsTheFiles)
{
    orcamento();
    ScriptedPrompt prompt;
    prompt.answer(true);
    prompt.answer(false);
    EXPECT_FALSE(gera());
    EXPECT_TRUE(existe("EP202401.ORC"));
    // These tables were filled during the run and have to be emptied again after the refusal,
    // otherwise a mere analysis would look like a submission in the history.
    for (const char *tabela : {"SIM_ARQUIVOS", "SIM_OR103", "SIM_UO104", "SIM_RE201", "SIM_DE202", "SIM_DO200",
                               "SIM_EP2004", "SIM_ERROS"})
        EXPECT_EQ(conta(tabela), 0) << tabela;
    EXPECT_EQ(conta("FERIADO"), 0);
    EXPECT_TRUE(empacotou.isEmpty());
    EXPECT_EQ(prompt.texts().last(),
              QStringLiteral(" Arquivos gerados para mera análise não podem ser enviados para o TCM"));
}

// Each case spoils the balanced budget with one statement and expects the run to abort before the
// OR file is written.
TEST_F(OrcamentoAnual, ChecksStopTheRunWithTheirMessage)
{
    // pergunta tells whether the run gets as far as asking for confirmation of the values before
    // it stops. Without a question no answer may be queued, as allAnswered() is checked in each
    // case.
    struct Caso {
        const char *nome;
        const char *sql;
        const char *mensagem;
        bool pergunta;
    };
    // In the first case the expense becomes 1235.50 + 100.00 = 1335.50 against a revenue of
    // 1334.50, hence the 1,00 in the message. In the second, both rows of 1500100100 move to
    // 1500000000, so one source is absent while the totals still balance.
    const Caso casos[] = {
        {"despesa difere da receita", "UPDATE DOTACOES SET DOTVALOR = 1235.50 WHERE DOTREDUZIDO = 1",
         "Diferença! 1,00  Despesa Fixada (1.335,50) difere da Receita Prevista (1.334,50)", false},
        {"sem educação", "UPDATE DOTACOESPORFONTE SET DPFCODFONTE = '1500000000' WHERE DPFCODFONTE = '1500100100'",
         "Fonte de Recurso  1500100100-Receitas de Impostos e de Transferência de Impostos - Educação 25% Ausente no "
         "Orçamento",
         true},
        {"sem lei", "DELETE FROM LEIMUNICIPAL", "Falta Informar Dados da Lei Orçamentária Anual-LOA. ", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM SIM_ERROS");
        // The seed inserts fixed keys, so its tables must be empty before each pass. Functions and
        // subfunctions are not in the list: CadastraEstrutura registers them again on every pass
        // and has to bear the repetition. A table added to the seed belongs here too.
        for (const char *tabela : {"PROJETOSATIVIDADES", "PROGRAMAS", "LEIMUNICIPAL", "ORGAO", "UNIDADEORCAMENTARIA",
                                   "FONTERECURSO", "NATUREZARECEITA", "ORCAMENTORECEITA", "PREVISAOFONTERECEITA",
                                   "NATUREZADESPESA", "DOTACOES", "DOTACOESPORFONTE"})
            t.db().exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabela));
        orcamento();
        exec(c.sql);
        ScriptedPrompt prompt;
        if (c.pergunta)
            prompt.answer(true);
        EXPECT_TRUE(gera());
        EXPECT_TRUE(prompt.allAnswered());
        EXPECT_TRUE(prompt.texts().contains(QString::fromUtf8(c.mensagem))) << prompt.texts().join(u'|').toStdString();
        EXPECT_FALSE(existe("OR202401.BAS"));
        EXPECT_EQ(conta("SIM_ARQUIVOS"), 0);
        // sair grows over the cases, hence back(). Leaving must be possible again after an abort
        // as well, not only after a complete run.
        EXPECT_EQ(sair.back(), true);
    }
}

// A finding in the revenue step does not abort: gera() returns false and the run ends normally,
// but the expense steps write no files.
TEST_F(OrcamentoAnual, RevenueUnitMissingSavesOnlyTheFirstFilesAndShowsTheErrorReport)
{
    orcamento();
    // Organ and joined code both change, to 09 and 0901, and no such unit is registered. The
    // forecast keeps its value, so the balance check still passes and the fault is met only in the
    // revenue step.
    exec("UPDATE ORCAMENTORECEITA SET ORCORGAO = '09', ORCORGAOUNIDADE = '0901'");
    ScriptedPrompt prompt;
    // One answer is enough, for the values. The question about locking is not reached once there
    // are findings; if it were, it would have no queued answer.
    prompt.answer(true);
    EXPECT_FALSE(gera());
    EXPECT_TRUE(prompt.allAnswered());
    for (const char *f : {"DO202401.ORC", "OR202401.BAS", "UO202401.BAS", "RE202401.ORC"})
        EXPECT_TRUE(existe(f)) << f;
    for (const char *f : {"DE202401.ORC", "PG202401.ORC", "PA202401.ORC", "EP202401.ORC"})
        EXPECT_FALSE(existe(f)) << f;
    EXPECT_EQ(relatorios, 1);
    // The three rows are DO, OR and UO. RE is written as a file but has no row here, just as in
    // the successful run.
    EXPECT_EQ(registros().size(), 3u);
    EXPECT_EQ(conta("FERIADO"), 0);
    auto e = t.db().query(QStringLiteral("SELECT * FROM SIM_ERROS WHERE TABELA = '201'"));
    e.exec();
    ASSERT_TRUE(e.next());
    EXPECT_EQ(e.text("RELACAO"), QStringLiteral("104"));
    EXPECT_EQ(e.text("CAMPO"), QStringLiteral("5"));
    EXPECT_EQ(e.text("ERRO"), QStringLiteral("Unidade - Não localizada na tabela de Unidades"));
    // The finding names the joined organ and unit that was looked up and then the full revenue
    // nature, which lets the user find the item.
    EXPECT_EQ(e.text("OCORRENCIA1"), QStringLiteral("0901"));
    EXPECT_EQ(e.text("OCORRENCIA2"), QStringLiteral("111250010100123"));
    EXPECT_TRUE(e.text("OCORRENCIA3").isEmpty());
}

// A locked month anywhere in the budget's year must stop both the submission and the deletion,
// with one message and no question.
TEST_F(OrcamentoAnual, LockedMonthRefusesSubmissionAndDeletion)
{
    struct Caso {
        const char *nome;
        const char *sql;
        const char *competencia;
        int exercicio;
        const char *bloqueada;
    };
    // The month in the message comes from the blocking row: the date 2021-04-30 gives 04/2021, and
    // MESANO '032023' gives 03/2023. The two cases cover the two places where a lock can stand,
    // FERIADO with type 99 and situation 2, and SIM_ARQUIVOS with ORDEM 'S'.
    const Caso casos[] = {
        {"fechamento no FERIADO",
         "INSERT INTO FERIADO (FERCODIGO, FERDATA, FERTIPO, FERSITUACAO, FERORIGEM) VALUES (5, '2021-04-30', 99, '2', "
         "'2')",
         "002021", 2021, "04/2021"},
        {"marca S de março de 2023",
         "INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, GOVERNO) VALUES ('032023', '000', 'S', 2)", "002023", 2023,
         "03/2023"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM FERIADO");
        exec("DELETE FROM SIM_ARQUIVOS");
        exec("DELETE FROM SIM_OR103");
        exec(c.sql);
        // A history row that must survive both refusals. Its count is checked after the submission
        // and the deletion have each been tried.
        exec("INSERT INTO SIM_OR103 (OR_COMPETENCIA) VALUES ('012023')");
        ctx.Competencia = QString::fromLatin1(c.competencia);
        ctx.Exercicio = c.exercicio;
        const QString esperada =
            MensagemOrcamentoBloqueado + QStringLiteral("\nCompetência bloqueada: ") + QString::fromLatin1(c.bloqueada);
        {
            // Each attempt has its own prompt in its own block, so its texts start empty.
            // Comparing the whole list proves that nothing else was shown or asked.
            ScriptedPrompt prompt;
            EXPECT_TRUE(gera());
            EXPECT_EQ(prompt.texts(), QStringList{esperada});
        }
        {
            ScriptedPrompt prompt;
            // Called directly and not through gera(), since the deletion takes no callbacks; here
            // the abort itself is the expected result.
            EXPECT_THROW(ExcluiOrcamentoSim(ctx, t.db()), SilentAbort);
            EXPECT_EQ(prompt.texts(), QStringList{esperada});
        }
        EXPECT_EQ(conta("SIM_OR103"), 1);
        EXPECT_FALSE(QDir(ctx.PastaSaida).exists());
    }
}

// The deletion is first declined and then confirmed on the same rows. It clears the history of
// every competence, monthly rows of 052024 included, but leaves SIM_BA308 and the type 97 row in
// FERIADO.
TEST_F(OrcamentoAnual, DeletionEmptiesTheHistoryAndKeepsTheBudgetSentRow)
{
    // ORDEM 'N' is what lets this test pass the lock check; with 'S' the deletion would refuse, as
    // in the locked month cases.
    exec("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, GOVERNO) VALUES ('052024', '000', 'N', 1)");
    exec("INSERT INTO SIM_OR103 (OR_COMPETENCIA) VALUES ('002024')");
    exec("INSERT INTO SIM_NE601 (NE_COMPETENCIA) VALUES ('052024')");
    exec("INSERT INTO SIM_DO200 (DO_EXERCICIO, DO_NUMERO_LEI, DO_COMPETENCIA) VALUES ('202400', '1', '002024')");
    exec("INSERT INTO SIM_ERROS (TABELA) VALUES ('x')");
    exec("INSERT INTO SIM_BA308 (BA_COMPETENCIA) VALUES ('052024')");
    exec("INSERT INTO FERIADO (FERCODIGO, FERDATA, FERTIPO, FERSITUACAO) VALUES (97, '2024-01-01', 97, '2')");
    {
        ScriptedPrompt prompt;
        prompt.answer(false);
        ExcluiOrcamentoSim(ctx, t.db());
        EXPECT_EQ(conta("SIM_OR103"), 1);
        ASSERT_EQ(prompt.entries().size(), 1u);
        EXPECT_EQ(prompt.entries()[0].text, QStringLiteral("Remover Histórico do Orçamento SIM?"));
        EXPECT_EQ(prompt.entries()[0].caption, QStringLiteral("Confirmação"));
        // The question must default to no, so that pressing Enter without reading does not remove
        // the history.
        EXPECT_FALSE(prompt.entries()[0].defaultYes);
    }
    ScriptedPrompt prompt;
    prompt.answer(true);
    ExcluiOrcamentoSim(ctx, t.db());
    for (const char *tabela : {"SIM_ARQUIVOS", "SIM_OR103", "SIM_NE601", "SIM_DO200", "SIM_ERROS"})
        EXPECT_EQ(conta(tabela), 0) << tabela;
    EXPECT_EQ(conta("SIM_BA308"), 1);
    EXPECT_EQ(conta("FERIADO"), 1);
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("Todo Histórico foi excluído"));
}

// Runs two steps of the generator on their own, without the checks that a whole submission makes
// first. The seeds would not pass those: there is no law, no revenue and no source.
TEST_F(OrcamentoAnual, UnitsKeepTheirTypeInTheFileAndLogWhatIsIncomplete)
{
    // With entity type 2 the "AA" organ and unit are not added, so each file holds only what was
    // registered.
    ctx.TipoEntidadeSim = 2;
    // The steps are called directly here, so the test has to create the folder for their files
    // itself.
    QDir().mkpath(ctx.PastaSaida);
    // The organ has a one-digit CNPJ and no address, CEP or phones. That gives the first three
    // findings, yet its line is still written, with empty fields and "0" for each phone.
    exec("INSERT INTO ORGAO (ORGCODIGO, ORGNOME, ORGTIPOUNIDADEADM, ORGCNPJ) VALUES ('01', 'Orgao', '02', '1')");
    // Type "00" is kept in the file, while SIM_UO104 stores "03" for the same unit, and the type
    // is also logged as a finding.
    exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDTIPOUNIDADEADM, "
         "UNDTIPOADM) VALUES ('01', '01', '0101', 'Unidade Zero', '00', 2)");
    // This unit has no appropriation. It gets neither a line nor a row in SIM_UO104, but it is
    // logged and still counts in LINHAS, which is why 2 is registered for a file with one line.
    exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDTIPOUNIDADEADM) "
         "VALUES ('01', '02', '0102', 'Sem Dotacao', '03')");
    exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTVALOR) VALUES (1, '01', '01', 10)");
    GeracaoOrcamentoSim g(ctx, t.db());
    g.passoOrgaos();
    g.passoUnidades();
    EXPECT_EQ(readAll(arquivo("OR202401.BAS")),
              linhasCrlf({"\"103\",\"027\",202400,\"01\",\"02\",\"Orgao\",\"1\",\"\",\"\",\"0\",\"0\",\"\""}));
    EXPECT_EQ(readAll(arquivo("UO202401.BAS")),
              linhasCrlf({"\"104\",\"027\",202400,\"01\",\"01\",\"00\",\"Unidade Zero\",\"I\""}));
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT UO_TIPO_UNIDADE FROM SIM_UO104")).toString(), QStringLiteral("03"));
    EXPECT_EQ(conta("SIM_UO104"), 1);
    EXPECT_EQ(registros()[QStringLiteral("UO202401.BAS")].linhas, QStringLiteral("2"));
    QStringList erros;
    // There is no ORDER BY, so the comparison expects the findings in the order they were written:
    // the organ's first, then those of the units.
    auto q = t.db().query(QStringLiteral("SELECT TABELA, ERRO, OCORRENCIA3 FROM SIM_ERROS"));
    q.exec();
    while (q.next())
        erros << q.text("TABELA") + u'|' + q.text("ERRO") + u'|' + q.text("OCORRENCIA3");
    EXPECT_EQ(erros, (QStringList{
                         QStringLiteral("103|Endereço - Campo com tamanho menor do que o tamanho mínimo|"),
                         QStringLiteral("103|CEP - Campo com tamanho menor do que o tamanho mínimo|"),
                         QStringLiteral("103|CNPJ - Campo Inválido|"),
                         QStringLiteral("104|Tipo de unidade Administrativa reservada apenas para prefeitura. |"),
                         QStringLiteral("104-U.O.|Unidade Orçamentária sem valor de fixação para despesa |Erro"),
                     }));
}

// Needs no database, hence a plain TEST. The point goes before the last two digits of the value in
// cents: 1234.5 is 123450 cents and becomes "1234.50".
TEST(ValorCentavosOrcamentoSim, CentsWithAPointBeforeTheLastTwo)
{
    // The small values are the edge cases: 0.05 is just 5 cents and needs zeros on the left before
    // a point can be placed. The negative value checks that the sign stays in front.
    const std::pair<const char *, const char *> casos[] = {
        {"1234.5", "1234.50"}, {"0", "0.00"}, {"0.05", "0.05"}, {"0.5", "0.50"}, {"1", "1.00"},
        {"-12.3", "-12.30"},   {"99999999.99", "99999999.99"},
    };
    for (const auto &[valor, esperado] : casos)
        EXPECT_EQ(ValorCentavosOrcamentoSim(Currency::fromString(QString::fromLatin1(valor))),
                  QString::fromLatin1(esperado))
            << valor;
}

}

// The run adds the primary key of SIM_RE201 before it validates the context. If that fails, the
// error is shown and the run still goes on to its own checks.
TEST_F(OrcamentoAnual, TheRevenueKeyIsAddedAndAFailureToAddItIsShown)
{
    ctx.CodigoMunicipio.clear();   // the run stops right after its schema additions
    // Counts the constraint by name in Firebird's system tables, so the result is 1 when the key
    // exists and 0 when it does not.
    const QString chave = QStringLiteral(
        "SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = 'PK_SIM_RE201'");
    {
        ScriptedPrompt prompt;
        EXPECT_TRUE(gera());
        EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Falta Informar o Código do Muicípio")});
        EXPECT_EQ(t.db().scalar(chave).toInt(), 1);
    }
    // Two rows of one key left by an older run keep the key from being added.
    ASSERT_TRUE(t.db().execSchema(QStringLiteral("ALTER TABLE SIM_RE201 DROP CONSTRAINT PK_SIM_RE201")));
    // Two identical rows can only be inserted because the key was dropped just before. They then
    // make it impossible to add the key again.
    for (int i = 0; i < 2; ++i)
        exec("INSERT INTO SIM_RE201 (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_GRUPO_FONTE, "
             "RE_ESPECIFICA_FONTE, RE_CD_RUBRICA_COM, RE_COMPETENCIA) "
             "VALUES ('01', '01', '111250010100', '1', '500000000', '123', '012023')");
    ScriptedPrompt prompt;
    EXPECT_TRUE(gera());
    // Two messages in this order: the failed key first, then the missing municipality code, which
    // shows that the failure did not end the run. Only the start of the first is compared, since
    // the rest is the database's own text.
    ASSERT_EQ(prompt.texts().size(), 2);
    EXPECT_TRUE(prompt.texts()[0].startsWith(QStringLiteral("Não foi possível criar a chave PK_SIM_RE201 de SIM_RE201: ")))
        << prompt.texts()[0].toStdString();
    EXPECT_EQ(t.db().scalar(chave).toInt(), 0);
}

// The key of SIM_RE201 does not include the competence, so a row of May 2023 collides with the
// budget of 2024 when organ, unit, nature and source are the same.
TEST_F(OrcamentoAnual, ARevenueRowOfAnotherCompetenceUnderTheSameKeyBlocksTheExpenseFiles)
{
    orcamento();
    // A monthly row left in the history under the key of the budget's first revenue row.
    exec("INSERT INTO SIM_RE201 (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_GRUPO_FONTE, "
         "RE_ESPECIFICA_FONTE, RE_CD_RUBRICA_COM, RE_COMPETENCIA) "
         "VALUES ('01', '01', '111250010100', '1', '500000000', '123', '052023')");
    ScriptedPrompt prompt;
    // The lock question is not queued: the collision is recorded as a finding, and a run with
    // findings ends before asking it.
    prompt.answer(true);   // the budget's values
    EXPECT_FALSE(gera());
    EXPECT_TRUE(prompt.allAnswered());
    for (const char *f : {"DE202401.ORC", "PG202401.ORC", "PA202401.ORC", "EP202401.ORC"})
        EXPECT_FALSE(existe(f)) << f;
    EXPECT_EQ(relatorios, 1);
    EXPECT_EQ(conta("FERIADO"), 0);
    // Both 1500000000 rows, of 1000.00 and 234.50, meet the old key and are logged separately. The
    // row of source 1500100100 has another key and is not counted.
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS WHERE ERRO = 'Registro já existe no Banco' "
                                           "AND OCORRENCIA3 = 'Erro'"))
                  .toInt(),
              2);   // both source rows of that key
}

// This deletion looks for locks in every year, unlike ExcluiOrcamentoSim, whose cases here lock a
// month of the budget's own year. The context stays at 2024 while two of the blocking rows belong
// to 2019 and 2021.
TEST_F(OrcamentoAnual, TheOlderWindowsDeletionRefusesAnyClosedOrLockedMonthOfAnyYear)
{
    const struct {
        const char *nome;
        const char *sql;
    } bloqueios[] = {
        {"closed by the bookkeeping, another year", "INSERT INTO FERIADO (FERCODIGO, FERDATA, FERTIPO, FERSITUACAO, "
                                                    "FERORIGEM) VALUES (1, '2019-03-01', 99, '2', '2')"},
        {"SIM run of the month", "INSERT INTO FERIADO (FERCODIGO, FERDATA, FERTIPO, FERSITUACAO, FERORIGEM) "
                                 "VALUES (1, '2024-05-01', 99, '2', '1')"},
        {"locked competence", "INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('052021', '000', 'S')"},
    };
    for (const auto &b : bloqueios) {
        SCOPED_TRACE(b.nome);
        exec("DELETE FROM FERIADO");
        exec("DELETE FROM SIM_ARQUIVOS");
        exec("DELETE FROM SIM_OR103");
        exec(b.sql);
        // Inserted after the cleaning of each pass so that exactly one row can be counted after
        // the refusal. The row of the last pass stays on purpose and is the one the later part of
        // the test declines to delete.
        exec("INSERT INTO SIM_OR103 (OR_COMPETENCIA) VALUES ('002024')");
        ScriptedPrompt prompt;
        EXPECT_THROW(ExcluiOrcamentoAntigoSim(ctx, t.db()), SilentAbort);
        // The message is the bare constant here; the line naming the blocked competence, which the
        // other deletion appends, must not appear.
        EXPECT_EQ(prompt.texts(), QStringList{MensagemOrcamentoBloqueado});
        EXPECT_EQ(conta("SIM_OR103"), 1);
    }
    // A month in progress (not locked) and an open one do not refuse.
    exec("DELETE FROM FERIADO");
    exec("DELETE FROM SIM_ARQUIVOS");
    exec("INSERT INTO FERIADO (FERCODIGO, FERDATA, FERTIPO, FERSITUACAO, FERORIGEM) VALUES (1, '2024-02-01', 99, '1', '1')");
    // Situation 2 alone does not block: this row has it, but with type 97 instead of 99. It is the
    // mark a locked budget leaves, and the deletion has to pass it and keep it.
    exec("INSERT INTO FERIADO (FERCODIGO, FERDATA, FERTIPO, FERSITUACAO) VALUES (97, '2024-01-01', 97, '2')");
    exec("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('052024', '000', 'N')");
    exec("INSERT INTO SIM_DO200 (DO_EXERCICIO, DO_NUMERO_LEI, DO_COMPETENCIA) VALUES ('202400', '1', '002024')");
    exec("INSERT INTO SIM_NE601 (NE_COMPETENCIA) VALUES ('052024')");
    exec("INSERT INTO SIM_ERROS (TABELA) VALUES ('x')");
    exec("INSERT INTO SIM_BA308 (BA_COMPETENCIA) VALUES ('052024')");
    {
        ScriptedPrompt prompt;
        prompt.answer(false);
        ExcluiOrcamentoAntigoSim(ctx, t.db());
        EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Remover Histórico do Orçamento SIM?")});
        EXPECT_FALSE(prompt.entries()[0].defaultYes);
        // After the refusal in the prompt nothing may be gone, neither the row left by the loop
        // above nor the finding just inserted.
        EXPECT_EQ(conta("SIM_OR103"), 1);
        EXPECT_EQ(conta("SIM_ERROS"), 1);
    }
    ScriptedPrompt prompt;
    prompt.answer(true);
    ExcluiOrcamentoAntigoSim(ctx, t.db());
    for (const char *tabela : {"SIM_ARQUIVOS", "SIM_OR103", "SIM_NE601", "SIM_DO200", "SIM_ERROS"})
        EXPECT_EQ(conta(tabela), 0) << tabela;
    EXPECT_EQ(conta("SIM_BA308"), 1);
    // Both the month in progress and the type 97 mark outlive the deletion; FERIADO is consulted
    // but not cleared.
    EXPECT_EQ(conta("FERIADO"), 2);
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("Todo Histórico foi excluído"));
}

namespace {

// The 2009 submission over a budget of 2009: one organ, a unit of its own
// and one registered as the prefeitura's (type "00"), two revenue items and
// a zero one, four appropriations (two of one project, two of one unit and
// element, two of one project and element), two programmes.
class Orcamento2009 : public OrcamentoAnual {
protected:
    // Runs after the base constructor, so these values replace those of 2024. The callbacks
    // already set there stay, and two more are added that the older submission also uses.
    Orcamento2009()
    {
        ctx.Competencia = QStringLiteral("002009");
        ctx.Exercicio = 2009;
        ctx.PorGoverno = false;   // the window before 2023
        ctx.PastaSaida = t.folder() + QStringLiteral("/orc/2009");
        ligacoes.abreErrosDoItem = [this] { ++janelasDoItem; };
        // The three flags are kept in the order they are passed, one tuple per call, so both the
        // states and their sequence can be compared.
        ligacoes.habilitaBotoes = [this](bool s, bool c, bool a) { botoes.push_back({s, c, a}); };
    }

    // Seeds revenue and expense of 900.00 each. No sources are registered, and the RE and EP lines
    // of 2009 have no source fields. A test that changes one side makes the run report the
    // difference.
    void orcamento2009()
    {
        exec("INSERT INTO ORGAO (ORGCODIGO, ORGNOME, ORGTIPOUNIDADEADM, ORGCNPJ, ORGENDERECO, ORGCEP, ORGFONE, ORGFAX, ORGEMAIL) "
             "VALUES ('01', 'Gabinete do Prefeito', '03', '11222333000181', 'Rua Central 100', "
             "'60000000', '(85)3333-44449', '8533335555', 'gab@x.ce.gov.br')");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDTIPOUNIDADEADM, "
             "UNDTIPOADM) VALUES ('01', '01', '0101', 'Secretaria de Administracao', '03', 2)");
        // Type "00" moves this unit's revenue: item 2 is written under "AA","AA" instead of organ
        // 01 and unit 02. Its own UO line and its expense lines keep the real codes.
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDTIPOUNIDADEADM, "
             "UNDTIPOADM) VALUES ('01', '02', '0102', 'Fundo Municipal de Saude', '00', 1)");
        exec("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAO, ORCUNIDADE, "
             "ORCORGAOUNIDADE, ORCNOME) VALUES (1, '11120200', 600.00, '01', '01', '0101', 'IPTU Predial')");
        exec("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAO, ORCUNIDADE, "
             "ORCORGAOUNIDADE, ORCNOME) VALUES (2, '17210100', 300.00, '01', '02', '0102', 'FPM Cota')");
        // The zero item must be left out: RE has two lines and 600.00 + 300.00 makes the
        // registered total of 900,00.
        exec("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAO, ORCUNIDADE, "
             "ORCORGAOUNIDADE, ORCNOME) VALUES (3, '19000000', 0, '01', '01', '0101', 'Outras')");
        exec("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME) VALUES ('31900000', 'Aplicacoes Diretas Pessoal')");
        exec("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME) VALUES ('33900000', 'Outras Despesas Correntes')");
        const char *dotacao = "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, "
                              "DOTCODSUBFUNCAO, DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, "
                              "DOTELEMENTO, DOTVALOR, DOTNUMIDENT) VALUES ";
        // Rows 1 and 2 share a project but not an element, giving one PA line of 600.00 and two DE
        // lines. Rows 3 and 4 share everything but the number, giving 200.00 + 100.00 = 300.00 in
        // both DE and PA.
        for (const char *v : {"(1, '01', '01', '04', '122', '0001', '2', '001', '0000', '31900000', 500.00, 'PA1')",
                              "(2, '01', '01', '04', '122', '0001', '2', '001', '0000', '33900000', 100.00, 'PA1')",
                              "(3, '01', '02', '10', '301', '0002', '1', '002', '0000', '33900000', 200.00, 'PA2')",
                              "(4, '01', '02', '10', '301', '0002', '1', '002', '0000', '33900000', 100.00, 'PA2')"})
            exec((std::string(dotacao) + v).c_str());
        exec("INSERT INTO FUNCOES (FUNCODIGO, FUNNOME) VALUES ('04', 'Administracao')");
        exec("INSERT INTO FUNCOES (FUNCODIGO, FUNNOME) VALUES ('10', 'Saude')");
        exec("INSERT INTO SUBFUNCOES (SUBCODIGO, SUBNOME) VALUES ('122', 'Administracao Geral')");
        exec("INSERT INTO SUBFUNCOES (SUBCODIGO, SUBNOME) VALUES ('301', 'Atencao Basica')");
        exec("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'Gestao Administrativa')");
        exec("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0002', 'Saude Basica')");
        exec("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJORGAO, PRJUNIDADE, PRJFUNCAO, PRJSUBFUNCAO, PRJPROGRAMA, "
             "PRJTIPO, PRJCODIGO, PRJSUBCODIGO, PRJNOME, PRJOBJETO) VALUES ('PA1', '01', '01', '04', '122', '0001', "
             "'2', '001', '0000', 'Manutencao da Administracao', 'Manter os servicos administrativos gerais')");
        // As in the budget of 2024, the short object is replaced by the project's name, so the PA
        // line holds "Atencao Basica a Saude" twice.
        exec("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJORGAO, PRJUNIDADE, PRJFUNCAO, PRJSUBFUNCAO, PRJPROGRAMA, "
             "PRJTIPO, PRJCODIGO, PRJSUBCODIGO, PRJNOME, PRJOBJETO) VALUES ('PA2', '01', '02', '10', '301', '0002', "
             "'1', '002', '0000', 'Atencao Basica a Saude', 'curto')");
    }

    // Returns true for a silent abort, as gera() does. With simOrcamento false the run only clears
    // the budget's earlier rows and prepares the folder.
    bool gera2009(bool simOrcamento = true)
    {
        try {
            GeraOrcamento2009Sim(ctx, t.db(), ligacoes, simOrcamento);
        } catch (const SilentAbort &) {
            return true;
        }
        return false;
    }

    // Counts the windows opened for single findings while the run is going on, as opposed to
    // relatorios, which counts the report at the end.
    int janelasDoItem = 0;
    std::vector<std::tuple<bool, bool, bool>> botoes;
};

const char *const Sucesso2009 = "Sim Gerado com Sucesso! Arquivos salvos na Pasta ";

} // namespace

TEST_F(Orcamento2009, ABudgetWithoutFindingsWritesSevenFilesAndTheirRegisterRows)
{
    orcamento2009();
    ScriptedPrompt prompt;
    EXPECT_FALSE(gera2009());
    // A balanced budget without findings asks nothing: the success message is the only text, and
    // no answer was queued.
    EXPECT_EQ(prompt.texts(), QStringList{QString::fromLatin1(Sucesso2009) + ctx.PastaSaida});

    // Unlike the submission of 2024, no "AA" line is written here; the prefeitura's organ exists
    // only as a row in SIM_OR103, which is checked further down.
    EXPECT_EQ(readAll(arquivo("OR200900.BAS")),
              linhasCrlf({"\"103\",\"027\",200900,\"01\",\"03\",\"Gabinete do Prefeito\",\"11222333000181\",\"Rua Central "
                      "100\",\"60000000\",\"0(85)3333-44449\",\"08533335555\",\"gab@x.ce.gov.br\""}));
    EXPECT_EQ(readAll(arquivo("UO200900.BAS")),
              linhasCrlf({"\"104\",\"027\",200900,\"01\",\"01\",\"03\",\"Secretaria de Administracao\",\"I\"",
                      "\"104\",\"027\",200900,\"01\",\"02\",\"00\",\"Fundo Municipal de Saude\",\"D\""}));
    EXPECT_EQ(readAll(arquivo("RE200900.ORC")),
              linhasCrlf({"\"201\",\"027\",200900,\"01\",\"01\",\"11120200\",\"IPTU Predial\",600.00",
                      "\"201\",\"027\",200900,\"AA\",\"AA\",\"17210100\",\"FPM Cota\",300.00"}));
    EXPECT_EQ(readAll(arquivo("DE200900.ORC")),
              linhasCrlf({"\"202\",\"027\",200900,\"01\",\"01\",\"31900000\",\"Aplicacoes Diretas Pessoal\",500.00",
                      "\"202\",\"027\",200900,\"01\",\"01\",\"33900000\",\"Outras Despesas Correntes\",100.00",
                      "\"202\",\"027\",200900,\"01\",\"02\",\"33900000\",\"Outras Despesas Correntes\",300.00"}));
    EXPECT_EQ(readAll(arquivo("PG200900.ORC")), linhasCrlf({"\"205\",\"027\",200900,\"0001\",\"Gestao Administrativa\"",
                                                       "\"205\",\"027\",200900,\"0002\",\"Saude Basica\""}));
    EXPECT_EQ(readAll(arquivo("PA200900.ORC")),
              linhasCrlf({"\"203\",\"027\",200900,\"01\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"F\","
                      "\"Manutencao da Administracao\",\"Manter os servicos administrativos gerais\",600.00",
                      "\"203\",\"027\",200900,\"01\",\"02\",\"10\",\"301\",\"0002\",\"1\",\"002\",\"0000\",\"S\","
                      "\"Atencao Basica a Saude\",\"Atencao Basica a Saude\",300.00"}));
    // The third line holds the 200.00 of appropriation 3, while DE and PA show 300.00 for the same
    // pair.
    EXPECT_EQ(readAll(arquivo("EP200900.ORC")),
              linhasCrlf({"\"204\",\"027\",200900,\"01\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"31900000\",500.00",
                      "\"204\",\"027\",200900,\"01\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"33900000\",100.00",
                      "\"204\",\"027\",200900,\"01\",\"02\",\"10\",\"301\",\"0002\",\"1\",\"002\",\"0000\",\"33900000\",200.00"}));

    auto r = registros();
    EXPECT_EQ(r.size(), 7u);
    // Four files carry a total here, where 2024 had one, and RE has its own row. The titles are
    // plain ASCII, so Latin-1 is enough for the conversion.
    const std::vector<std::tuple<const char *, const char *, const char *, const char *>> esperados{
        {"OR200900.BAS", "1", "ORGAOS", ""},
        {"UO200900.BAS", "2", "UNIDADES ORCAMENTARIAS", ""},
        {"RE200900.ORC", "2", "ORCAMENTO DE RECEITAS POR CATEGORIA ECONOMICA", "900,00"},
        {"DE200900.ORC", "3", "ORCAMENTO DE DESPESA POR CATEGORIA ECONOMICA", "900,00"},
        {"PG200900.ORC", "2", "PROGRAMAS DE GOVERNO", ""},
        {"PA200900.ORC", "2", "ORCAMENTO DE DESPESA POR PROJETOS E ATIVIDADES", "900,00"},
        {"EP200900.ORC", "3", "ELEMENTOS DE DESPESA POR PROJETOS E ATIVIDADES", "900,00"},
    };
    for (const auto &[arq, n, nome, soma] : esperados) {
        SCOPED_TRACE(arq);
        const Registro &g = r[QString::fromLatin1(arq)];
        EXPECT_EQ(g.linhas, QString::fromLatin1(n));
        EXPECT_EQ(g.nome, QString::fromLatin1(nome));
        EXPECT_EQ(g.somatorio, QString::fromLatin1(soma));
        EXPECT_EQ(g.mesano, QStringLiteral("002009"));
        EXPECT_TRUE(g.bloco.isEmpty());
        EXPECT_TRUE(g.codarq.isEmpty());
    }

    // The prefeitura's organ and unit are rows of the budget competence without lines.
    auto aa = t.db().query(QStringLiteral("SELECT * FROM SIM_OR103 WHERE OR_CODIGO_ORGAO = 'AA'"));
    aa.exec();
    ASSERT_TRUE(aa.next());
    EXPECT_EQ(aa.text("OR_TIPO_UNIDADE"), QStringLiteral("00"));
    EXPECT_EQ(aa.text("OR_NOME"), QStringLiteral("Prefeitura Municipal"));
    EXPECT_EQ(aa.text("OR_CNPJ"), QStringLiteral("11222333000181"));
    EXPECT_EQ(aa.text("OR_FONE"), QStringLiteral("(85)3333-44"));
    EXPECT_EQ(aa.text("OR_COMPETENCIA"), QStringLiteral("002009"));
    auto uo = t.db().query(QStringLiteral("SELECT * FROM SIM_UO104 WHERE UO_CODIGO_ORGAO = 'AA' AND UO_CODIGO_UNIDADE = 'AA'"));
    uo.exec();
    ASSERT_TRUE(uo.next());
    EXPECT_EQ(uo.text("UO_NOME"), QStringLiteral("PREFEITURA MUNICIPAL"));
    EXPECT_EQ(uo.text("UO_TIPO_ADM"), QStringLiteral("1"));
    // Joins organ and unit so that one comparison shows both were replaced by "AA" in the table as
    // well as in the file.
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT RE_CODIGO_ORGAO || RE_CODIGO_UNIDADE FROM SIM_RE201 WHERE "
                                           "RE_CODIGO_RUBRICA = '17210100'")).toString(),
              QStringLiteral("AAAA"));
    EXPECT_EQ(conta("SIM_ERROS"), 0);
    EXPECT_EQ(relatorios, 0);
    EXPECT_EQ(janelasDoItem, 0);
    EXPECT_EQ(ctx.GeracaoIniciada, 1);
    EXPECT_EQ(ctx.MostraErroImediato, 1);
    // On success the buttons are set once. When findings hold the files back this callback is not
    // called at all, as the next test shows.
    EXPECT_EQ(botoes, (std::vector<std::tuple<bool, bool, bool>>{{true, true, false}}));
}

// A finding does not stop the run: all steps go on and store their rows, but no file is written
// from the step with the finding onwards. The organ's step comes first here, so the folder stays
// empty.
TEST_F(Orcamento2009, AFindingWithholdsEveryFileFromItsStepOnWhileTheRowsAreWritten)
{
    orcamento2009();
    // "Rua 9 abc" has 9 characters and falls below the minimum length for an address, which yields
    // the finding of table 103.
    exec("UPDATE ORGAO SET ORGENDERECO = 'Rua 9 abc'");
    // The project's name is checked for each appropriation that uses it, so this one short name
    // gives two findings, for appropriations 3 and 4.
    exec("UPDATE PROJETOSATIVIDADES SET PRJNOME = 'Curto' WHERE PRJNUMIDENT = 'PA2'");
    ScriptedPrompt prompt;
    EXPECT_FALSE(gera2009());
    EXPECT_TRUE(prompt.texts().isEmpty());

    EXPECT_TRUE(QDir(ctx.PastaSaida).exists());
    EXPECT_TRUE(QDir(ctx.PastaSaida).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(conta("SIM_ARQUIVOS"), 0);
    // The organ's finding and the two allocations of the short-named project.
    EXPECT_EQ(janelasDoItem, 3);
    // The report at the end opens once however many findings there are; the three single windows
    // were opened on the way.
    EXPECT_EQ(relatorios, 1);
    // Sorted so that the rows match the list below whatever order they were written in. The LINHA
    // of the project findings is the appropriation's number; the organ's is 0.
    auto e = t.db().query(QStringLiteral("SELECT * FROM SIM_ERROS ORDER BY TABELA, LINHA"));
    e.exec();
    const std::vector<std::vector<const char *>> achados{
        {"103", "103", "10", "0", "Endereço - Campo com tamanho menor do que o tamanho mínimo", "Rua 9 abc", "01"},
        {"203", "203", "13", "3", "Descrição - Campo com tamanho menor do que o tamanho mínimo", "Curto", "PA2"},
        {"203", "203", "13", "4", "Descrição - Campo com tamanho menor do que o tamanho mínimo", "Curto", "PA2"},
    };
    for (const auto &a : achados) {
        ASSERT_TRUE(e.next());
        // Walks the expected values in step with the column names, so both lists must keep the
        // same order.
        int i = 0;
        for (const char *c : {"TABELA", "RELACAO", "CAMPO", "LINHA", "ERRO", "OCORRENCIA1", "OCORRENCIA2"})
            EXPECT_EQ(e.text(QString::fromLatin1(c)), QString::fromUtf8(a[i++])) << c;
        EXPECT_TRUE(e.isNull("OCORRENCIA3"));
    }
    EXPECT_FALSE(e.next());
    // Every kind's rows are there all the same.
    for (const auto &[tabela, n] : std::vector<std::pair<const char *, int>>{
             {"SIM_OR103", 2}, {"SIM_UO104", 3}, {"SIM_RE201", 2}, {"SIM_DE202", 3}, {"SIM_PG205", 2},
             {"SIM_PA203", 2}, {"SIM_EP2004", 3}})
        EXPECT_EQ(conta(tabela), n) << tabela;
    EXPECT_TRUE(botoes.empty());
}

// Covers two ways of meeting rows of a monthly competence: an organ already sent in January is
// skipped, while an element of January is kept apart and sent again in full.
TEST_F(Orcamento2009, ItemsOfAnotherCompetenceAreSkippedOrKeptApartAndAnEmptyStepStillRegistersItsFile)
{
    orcamento2009();
    // A monthly run of January already sent the organ and one element's allocation.
    exec("INSERT INTO SIM_OR103 (OR_CODIGO_ORGAO, OR_NOME, OR_COMPETENCIA) VALUES ('01', 'Gabinete', '012009')");
    // The 50.00 of January must not be mixed into the budget: the DE line stays at 500.00 for this
    // element and the January row keeps its value.
    exec("INSERT INTO SIM_DE202 (DE_CODIGO_ORGAO, DE_CODIGO_UNIDADE, DE_CLASSIFICACAO, DE_ELEMENTO, DE_FIXADO, "
         "DE_COMPETENCIA) VALUES ('01', '01', '31900000', 'Pessoal', 50.00, '012009')");
    // What an earlier budget submission left: its rows and files go first.
    exec("INSERT INTO SIM_PG205 (PG_CODIGO, PG_NOME, PG_COMPETENCIA) VALUES ('0002', 'Antigo', '002009')");
    exec("INSERT INTO SIM_ARQUIVOS (LINHAS, ARQUIVO, NOME, MESANO) VALUES ('1', 'PG200900.ORC', 'PROGRAMAS', '002009')");
    QDir().mkpath(ctx.PastaSaida);
    // One name the run writes again and one it does not. The second proves that the folder is
    // cleared and not merely overwritten.
    for (const char *f : {"PG200900.ORC", "velho.zip"}) {
        QFile a(arquivo(f));
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write("x\r\n");
    }
    ctx.TipoEntidadeSim = 2;   // no totals: the register rows carry none
    ScriptedPrompt prompt;
    EXPECT_FALSE(gera2009());
    EXPECT_TRUE(prompt.allAnswered());
    EXPECT_FALSE(existe("velho.zip"));

    // The only organ was skipped, so the file has no content. Its register row is still written,
    // with 0 lines, and the register keeps its seven rows.
    EXPECT_EQ(readAll(arquivo("OR200900.BAS")), QByteArray());
    EXPECT_EQ(readAll(arquivo("DE200900.ORC")),
              linhasCrlf({"\"202\",\"027\",200900,\"01\",\"01\",\"31900000\",\"Aplicacoes Diretas Pessoal\",500.00",
                      "\"202\",\"027\",200900,\"01\",\"01\",\"33900000\",\"Outras Despesas Correntes\",100.00",
                      "\"202\",\"027\",200900,\"01\",\"02\",\"33900000\",\"Outras Despesas Correntes\",300.00"}));
    EXPECT_EQ(readAll(arquivo("PG200900.ORC")), linhasCrlf({"\"205\",\"027\",200900,\"0001\",\"Gestao Administrativa\"",
                                                       "\"205\",\"027\",200900,\"0002\",\"Saude Basica\""}));
    auto r = registros();
    EXPECT_EQ(r.size(), 7u);
    EXPECT_EQ(r[QStringLiteral("OR200900.BAS")].linhas, QStringLiteral("0"));
    // Comparing with a null QString also accepts an empty one, so this holds whether the total is
    // stored as NULL or as empty text.
    for (const char *f : {"RE200900.ORC", "DE200900.ORC", "PA200900.ORC", "EP200900.ORC"})
        EXPECT_EQ(r[QString::fromLatin1(f)].somatorio, QString()) << f;
    // January's allocation row is neither added to nor listed.
    EXPECT_EQ(Currency::fromVariant(
                  t.db().scalar(QStringLiteral("SELECT DE_FIXADO FROM SIM_DE202 WHERE DE_COMPETENCIA = '012009'"))),
              Currency::fromString(QStringLiteral("50.00")));
    // Three rows of the budget plus the one of January, which the clearing at the start left alone
    // because it belongs to another competence.
    EXPECT_EQ(conta("SIM_DE202"), 4);
    EXPECT_EQ(conta("SIM_OR103"), 2);   // January's organ and the prefeitura's
}

// Follows one database through three runs: one that only clears, one that is declined and one that
// is confirmed. Each part depends on the rows the previous one left, so their order cannot change.
TEST_F(Orcamento2009, OtherSendTypesOnlyClearAndARepeatedSubmissionAsksFirst)
{
    orcamento2009();
    exec("INSERT INTO SIM_PG205 (PG_CODIGO, PG_NOME, PG_COMPETENCIA) VALUES ('0009', 'Antigo', '002009')");
    exec("INSERT INTO SIM_PG205 (PG_CODIGO, PG_NOME, PG_COMPETENCIA) VALUES ('0008', 'Mensal', '022009')");
    {
        ScriptedPrompt prompt;
        EXPECT_FALSE(gera2009(false));
        EXPECT_TRUE(prompt.texts().isEmpty());
    }
    // Of the two programmes only the one of 002009 was cleared; the monthly row of 022009 is still
    // there and is removed only by the confirmed run below.
    EXPECT_EQ(conta("SIM_PG205"), 1);
    EXPECT_EQ(conta("SIM_OR103"), 0);
    EXPECT_TRUE(QDir(ctx.PastaSaida).exists());
    EXPECT_EQ(ctx.GeracaoIniciada, 0);

    // A register row the clearing keeps (ORDEM "3") makes the next run ask.
    exec("INSERT INTO SIM_ARQUIVOS (LINHAS, ARQUIVO, NOME, MESANO, ORDEM) VALUES ('1', 'X', 'X', '002009', '3')");
    exec("INSERT INTO SIM_ERROS (TABELA, ERRO) VALUES ('999', 'antigo')");
    {
        ScriptedPrompt prompt;
        prompt.answer(false);
        // Declining ends the run without an abort, so the result is false, as for a finished run.
        // The untouched tables below tell the two apart.
        EXPECT_FALSE(gera2009());
        EXPECT_EQ(prompt.texts(), QStringList{MensagemRegeraOrcamento2009});
    }
    EXPECT_EQ(conta("SIM_OR103"), 0);
    EXPECT_EQ(conta("SIM_ARQUIVOS"), 1);
    EXPECT_TRUE(botoes.empty());

    // Revenue 1000.00 against an expense of 900.00: told, and the run goes on.
    exec("UPDATE ORCAMENTORECEITA SET ORCPREVISAO = 700.00 WHERE ORCCOD = 1");
    ScriptedPrompt prompt;
    prompt.answer(true);
    EXPECT_FALSE(gera2009());
    EXPECT_TRUE(prompt.allAnswered());
    // The order matters: the difference is shown first, then the question that takes the single
    // queued answer, then the success message.
    EXPECT_EQ(prompt.texts(),
              (QStringList{QStringLiteral("Diferença! 100,00  Receita Prevista (1.000,00) difere da Despesa Fixada "
                                          "(900,00)"),
                           MensagemRegeraOrcamento2009, QString::fromLatin1(Sucesso2009) + ctx.PastaSaida}));
    // Everything of the budget tables went, the monthly programme and the old finding too.
    EXPECT_EQ(conta("SIM_PG205"), 2);
    EXPECT_EQ(conta("SIM_ERROS"), 0);
    EXPECT_EQ(registros().size(), 7u);
    // The totals are registered as they are, each side with its own sum, without being made equal.
    EXPECT_EQ(registros()[QStringLiteral("RE200900.ORC")].somatorio, QStringLiteral("1.000,00"));
    EXPECT_EQ(registros()[QStringLiteral("DE200900.ORC")].somatorio, QStringLiteral("900,00"));
    // The first call disables all three buttons once the question is confirmed, and the second
    // comes with success. A run that asks nothing makes only the second call.
    EXPECT_EQ(botoes, (std::vector<std::tuple<bool, bool, bool>>{{false, false, false}, {true, true, false}}));
}

// The lock check has to come before the clearing. Otherwise a refused submission would already
// have removed the rows of the earlier one.
TEST_F(Orcamento2009, AClosedMonthOfTheYearRefusesBeforeAnythingIsCleared)
{
    orcamento2009();
    exec("INSERT INTO FERIADO (FERCODIGO, FERDATA, FERTIPO, FERSITUACAO, FERORIGEM) VALUES (1, '2009-02-01', 99, '2', '1')");
    // A row of the budget's own competence, just what the clearing would remove. Finding it after
    // the refusal proves the order of the two steps.
    exec("INSERT INTO SIM_PG205 (PG_CODIGO, PG_NOME, PG_COMPETENCIA) VALUES ('0009', 'Antigo', '002009')");
    ScriptedPrompt prompt;
    EXPECT_TRUE(gera2009());
    ASSERT_EQ(prompt.texts().size(), 1);
    // Only the fixed start is compared; the month that follows it is left open here and is checked
    // exactly in the locked month test of 2024.
    EXPECT_TRUE(prompt.texts().front().startsWith(MensagemOrcamentoBloqueado + QStringLiteral("\nCompetência bloqueada: ")));
    EXPECT_EQ(conta("SIM_PG205"), 1);
    EXPECT_EQ(conta("SIM_OR103"), 0);
    EXPECT_EQ(ctx.GeracaoIniciada, 0);
}
