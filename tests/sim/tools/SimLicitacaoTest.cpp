/*
 * Runs the procurement generator of the SIM files against a temporary database, a temporary root
 * folder and a prompt with queued answers. The first fixture registers counting writers, so its
 * tests see which steps GeraSimLicitacao reaches, what it asks and what it leaves in the staging
 * and lock tables. The second adds commissions and members and calls the generator's own
 * registered writers. Test and run share the context, database and callbacks, so answers must be
 * queued and rows staged before gera() is called.
 */
#include "platform/AnsiText.h"
#include "platform/Handler.h"
#include "platform/Paths.h"
#include "sim/core/SimMarcas.h"
#include "sim/tools/SimLicitacao.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Base state of the tests: one entity of type 6 in the city Aurora and the competence 042013, with
// no staged tender, finding or lock. Tests change ctx or the tables and then start the run with
// gera(); the callbacks write what happened into the members below.
class GeradorLicitacao : public ::testing::Test {
protected:
    GeradorLicitacao()
    {
        exec("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (1, 'CE')");
        // Aurora has no code yet, so a later save can be seen; the second city has its own, which
        // that save must leave alone.
        exec("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC, CODSIM) VALUES (1, 1, 'Aurora', NULL)");
        exec("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC, CODSIM) VALUES (2, 1, 'Outra', '999')");
        // The entity names its city by text, 'Aurora', and the loader is expected to find
        // CIDADECOD 1 from it.
        exec("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTTIPO, ENTCEP, ENTEXERCICIO) "
             "VALUES (1, 'Fundo', 'Aurora', 6, '63000000', 2013)");
        ctx.CodigoMunicipio = QStringLiteral("321");
        ctx.TipoEntidadeSim = 6;
        ctx.Competencia = QStringLiteral("042013");
        ctx.PassoSim = 0;
        // Built from the three values above, so it comes after them; type 6 gives the part 'fun'
        // and the path ends in 321/fun/042013.
        ctx.PastaSaida = PastaSimLicitacao(ctx.CodigoMunicipio, ctx.TipoEntidadeSim, ctx.Competencia);
        ctx.mostraProgressoGeral = [this](int p) { geral = p; };
        // The writers of the order do nothing but count; "Final TXT" counts too.
        for (const char *b : {"CL-503", "MC-504", "LI-501", "PE-502", "LT-505", "TL-506", "DL-507", "CO-511", "CT-512",
                              "Checa", "Final TXT"})
            escritores.registra(QString::fromLatin1(b), [this, b](SimContexto &, platform::Database &) {
                chamados << QString::fromLatin1(b);
                // The finding is staged during the check step because a run empties SIM_ERROS
                // before its gates: a row inserted ahead of gera() would be gone when the outcome
                // is decided. The temporary byte array lives until exec returns, which keeps the
                // pointer valid.
                if (achado && QString::fromLatin1(b) == QLatin1String("Checa"))
                    exec(QStringLiteral("INSERT INTO SIM_ERROS (OCORRENCIA3, TABELA) VALUES ('%1', 'X')").arg(*achado)
                             .toLatin1().constData());
            }, JanelasSimTodas);
        // The run gets a pointer to the fixture's registry, so a writer registered again before a
        // later gera() is the one it calls.
        ligacoes.escritores = &escritores;
        ligacoes.relatorioErros = [this] { ++relatorios; };
        ligacoes.abrePasta = [this](const QString &p) { pastasAbertas << p; };
        ligacoes.zeraBarras = [this](int, int) {
            geral = 0;
            zerou = true;
        };
    }
    platform::Database &db() { return t.db(); }
    void exec(const char *sql) { db().exec(QString::fromUtf8(sql)); }
    void exec(const QString &sql) { db().exec(sql); }
    int conta(const char *sql) { return db().scalar(QString::fromUtf8(sql)).toInt(); }
    void licitacao(const char *competencia)
    {
        // The counter gives each tender a new number, also across the cases of one test, so two
        // rows of the same competence differ in LI_NUMERO.
        exec(QStringLiteral("INSERT INTO SIM_LI501 (LI_NUMERO, LI_COMPETENCIA) VALUES ('%1', '%2')")
                 .arg(++numero)
                 .arg(QString::fromLatin1(competencia)));
    }
    void gera() { GeraSimLicitacao(ctx, db(), ligacoes); }

    testing_support::TempRoot raiz;
    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
    RegistroEscritoresSim escritores;
    LigacoesSimLicitacao ligacoes;
    QStringList chamados;
    QStringList pastasAbertas;
    std::optional<QString> achado;
    int relatorios = 0;
    bool zerou = false;
    int geral = -1;
    int numero = 0;
};

const QString Pergunta1 = QStringLiteral("Arquivos Gerados com Sucesso. Deseja Gerar Arquivos e Bloquear novos "
                                         "Lançamentos para esta Competência ?");
const QString PerguntaAvisos = QStringLiteral("O SIM foi Gerado com Sucesso. Deseja Gerar Arquivos e Ofício e "
                                              "Bloquear novos Lançamentos para esta Competência ?");

}

TEST_F(GeradorLicitacao, ContextCompetenceFolderAndCode)
{
    EXPECT_FALSE(ContabilidadeNoBancoSimLicitacao(db()));
    const EntidadeSimLicitacao e = CarregaEntidadeSimLicitacao(db());
    EXPECT_EQ(e.tipo, 6);
    EXPECT_EQ(e.cep, QStringLiteral("63000000"));
    EXPECT_EQ(e.exercicio, 2013);
    EXPECT_EQ(e.cidadeCod, 1);
    EXPECT_TRUE(e.codigoSim.isEmpty());
    // The month comes as a zero-based index: 3 gives April, '04', and 11 gives '12'.
    EXPECT_EQ(CompetenciaSimLicitacao(3, 2013), QStringLiteral("042013"));
    EXPECT_EQ(CompetenciaSimLicitacao(11, 2012), QStringLiteral("122012"));
    // -1, the index of a combo box with nothing chosen, becomes month '00' and keeps the text at
    // six characters.
    EXPECT_EQ(CompetenciaSimLicitacao(-1, 2012), QStringLiteral("002012"));
    EXPECT_EQ(PastaSimLicitacao(QStringLiteral("321"), 6, QStringLiteral("042013")),
              raiz.path() + QStringLiteral("/quarvo/sim/321/fun/042013"));
    EXPECT_EQ(PastaSimLicitacao(QStringLiteral("123"), 2, QStringLiteral("032012")),
              raiz.path() + QStringLiteral("/quarvo/sim/123/cam/032012"));
    // A code with a letter in it yields no path at all, and the save below refuses it too and
    // leaves the column NULL.
    EXPECT_TRUE(PastaSimLicitacao(QStringLiteral("32a"), 1, QStringLiteral("032012")).isEmpty());
    EXPECT_FALSE(GravaCodigoSimLicitacao(db(), e.cidadeCod, QStringLiteral("32a")));
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT CODSIM FROM CIDADE WHERE CIDADECOD = 1")).isNull());
    EXPECT_TRUE(GravaCodigoSimLicitacao(db(), e.cidadeCod, QStringLiteral("321")));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CODSIM FROM CIDADE WHERE CIDADECOD = 1")).toString(), QStringLiteral("321"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CODSIM FROM CIDADE WHERE CIDADECOD = 2")).toString(), QStringLiteral("999"));
}

// This gate stands before the others: one row in EMPENHO ends the run after a single notice.
TEST_F(GeradorLicitacao, AccountingInTheDatabaseStopsTheRunBeforeAnything)
{
    // An old finding as a marker. It survives here, whereas the gates of the next test refuse
    // after old findings were removed.
    exec("INSERT INTO SIM_ERROS (OCORRENCIA3, TABELA) VALUES ('Erro', 'anterior')");
    exec("INSERT INTO EMPENHO (EMPCOD) VALUES (1)");
    EXPECT_TRUE(ContabilidadeNoBancoSimLicitacao(db()));
    gera();
    EXPECT_EQ(prompt.texts(), QStringList{AvisoEmpenhoSimLicitacao});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS"), 1);
    EXPECT_TRUE(chamados.isEmpty());
}

TEST_F(GeradorLicitacao, GatesStopTheRun)
{
    struct Caso {
        const char *nome;
        std::function<void()> prepara;
        std::vector<bool> respostas;
        QStringList mensagens;
    };
    const QString bloqueio =
        QStringLiteral("Sim Já Gerado para esta Competência e o Sistema encontra-se bloqueado para nova geração");
    const QString deNovo = QStringLiteral("Já Gerado O SIM desta competência. Gerar novamente??");
    const std::vector<Caso> casos{
        {"two-character code", [this] { ctx.CodigoMunicipio = QStringLiteral("32"); }, {},
         {QStringLiteral("Código do Município Inválido")}},
        {"later competence", [this] { licitacao("062013"); }, {},
         {QStringLiteral(" Gerado SIM de Competencias Posteriores! ")}},
        {"locked", [this] {
             // The competence is already staged and a type 99 row with FERSITUACAO '2' ends on its
             // last day, 2013-04-30: the run refuses without a question.
             licitacao("042013");
             exec("INSERT INTO FERIADO (FERCODIGO, FERDATA, FERTIPO, FERSITUACAO, FERORIGEM, FERDATAFINAL) "
                  "VALUES (7, '2013-01-01', 99, '2', '1', '2013-04-30')");
         }, {}, {bloqueio}},
        {"released, regeneration declined", [this] {
             // The same row with FERSITUACAO '1' is a release, so the run asks whether to generate
             // again; the queued No then ends it before any writer is called.
             licitacao("042013");
             exec("INSERT INTO FERIADO (FERCODIGO, FERDATA, FERTIPO, FERSITUACAO, FERORIGEM, FERDATAFINAL) "
                  "VALUES (7, '2013-01-01', 99, '1', '1', '2013-04-30')");
         }, {false}, {deNovo}},
    };
    for (const Caso &c : casos) {
        // Each case on the fixture's database, emptied of what the case before staged.
        exec("DELETE FROM SIM_LI501");
        exec("DELETE FROM FERIADO");
        // Inserted anew for each case, as the run before removed it. The count of 0 below shows
        // that old findings go even when a gate then refuses.
        exec("INSERT INTO SIM_ERROS (OCORRENCIA3, TABELA) VALUES ('Erro', 'anterior')");
        // The first case leaves a two-character code in ctx, which would stop the later cases at
        // the wrong gate.
        ctx.CodigoMunicipio = QStringLiteral("321");
        const qsizetype antes = prompt.texts().size();
        for (const bool r : c.respostas)
            prompt.answer(r);
        c.prepara();
        // Counted after prepara: 0 for the first case and 1 for the others, and a refused run must
        // not change it.
        const int licitacoes = conta("SELECT COUNT(*) FROM SIM_LI501");
        gera();
        EXPECT_EQ(prompt.texts().mid(antes), c.mensagens) << c.nome;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS"), 0) << c.nome;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_LI501"), licitacoes) << c.nome;
        EXPECT_TRUE(chamados.isEmpty()) << c.nome;
        EXPECT_TRUE(prompt.allAnswered()) << c.nome;
    }
}

TEST_F(GeradorLicitacao, ACleanRunConfirmedTwiceLocksTheExerciseAndOpensTheFolder)
{
    // A lock of the same exercise up to February. It does not stop April, and the new lock has to
    // replace it.
    exec("INSERT INTO FERIADO (FERCODIGO, FERDATA, FERTIPO, FERSITUACAO, FERORIGEM, FERDATAFINAL) "
         "VALUES (50, '2013-01-01', 99, '2', '1', '2013-02-28')");
    // An entry of another type with the same start date must survive, so the replacement has to
    // look at FERTIPO as well as at the date.
    exec("INSERT INTO FERIADO (FERCODIGO, FERDATA, FERTIPO, FERSITUACAO, FERORIGEM, FERDATAFINAL) "
         "VALUES (51, '2013-01-01', 1, NULL, NULL, NULL)");
    // With the generator at 60 the next key drawn is 61, which proves below that the lock is a new
    // row and not row 50 updated.
    exec("SET GENERATOR GEN_FERIADO_ID TO 60");
    prompt.answer(true);
    prompt.answer(true);
    gera();
    EXPECT_EQ(chamados, (QStringList{"CL-503", "MC-504", "LI-501", "PE-502", "LT-505", "TL-506", "DL-507", "CO-511",
                                     "CT-512", "Checa", "Final TXT"}));
    EXPECT_EQ(prompt.texts(), (QStringList{Pergunta1, SimPerguntaBloqueio(QStringLiteral("042013"))}));
    EXPECT_EQ(pastasAbertas, QStringList{ctx.PastaSaida});
    EXPECT_TRUE(QDir(ctx.PastaSaida).exists());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FERIADO WHERE FERTIPO = 99"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FERIADO WHERE FERTIPO = 1"), 1);
    platform::Query q = db().query(QStringLiteral("SELECT * FROM FERIADO WHERE FERTIPO = 99"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.integer(QStringLiteral("FERCODIGO")), 61);
    EXPECT_EQ(q.value(QStringLiteral("FERDATA")).toDate(), QDate(2013, 1, 1));
    // The lock runs from 1 January to the last day of the competence month: 042013 gives
    // 2013-04-30.
    EXPECT_EQ(q.value(QStringLiteral("FERDATAFINAL")).toDate(), QDate(2013, 4, 30));
    EXPECT_EQ(q.text(QStringLiteral("FERDESCRICAO")), QStringLiteral("Sim para esta data já Gerado"));
    EXPECT_EQ(q.text(QStringLiteral("FERSITUACAO")), QStringLiteral("2"));
    EXPECT_EQ(q.text(QStringLiteral("FERORIGEM")), QStringLiteral("1"));
    EXPECT_EQ(q.text(QStringLiteral("FERUNIDADEORC")), QString());
    EXPECT_EQ(geral, 100);
    EXPECT_TRUE(CompetenciaBloqueadaSimLicitacao(db(), QStringLiteral("042013")));
}

// The findings choose how a run ends. None or warnings lead to a question, while an error skips
// the questions and opens the report. A No removes the staged competence after a clean check but
// keeps it after warnings.
TEST_F(GeradorLicitacao, OutcomesByTheFindings)
{
    struct Caso {
        const char *nome;
        std::optional<QString> achado;
        std::vector<bool> respostas;
        QStringList mensagens;
        bool limpa;
        int relatorios;
    };
    const QString removido = QStringLiteral("Removido o Histórico do SIM para Abril de 2013");
    const std::vector<Caso> casos{
        {"clean, No", std::nullopt, {false}, {Pergunta1, removido}, true, 0},
        {"clean, Yes then No to the lock", std::nullopt, {true, false},
         {Pergunta1, SimPerguntaBloqueio(QStringLiteral("042013")), removido}, true, 0},
        {"warnings, No", QStringLiteral("Aviso"), {false}, {PerguntaAvisos}, false, 0},
        {"an error", QStringLiteral("Erro"), {}, {removido}, true, 1},
    };
    for (const Caso &c : casos) {
        exec("DELETE FROM SIM_LI501");
        exec("DELETE FROM FERIADO");
        chamados.clear();
        relatorios = 0;
        achado = c.achado;
        // A writer of the run staged this competence's tender.
        escritores.registra(QStringLiteral("LI-501"), [this](SimContexto &, platform::Database &) {
            chamados << QStringLiteral("LI-501");
            licitacao("042013");
        }, JanelasSimTodas);
        const qsizetype antes = prompt.texts().size();
        zerou = false;
        for (const bool r : c.respostas)
            prompt.answer(r);
        gera();
        EXPECT_EQ(prompt.texts().mid(antes), c.mensagens) << c.nome;
        EXPECT_TRUE(prompt.allAnswered()) << c.nome;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_LI501"), c.limpa ? 0 : 1) << c.nome;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM FERIADO"), 0) << c.nome;
        EXPECT_EQ(relatorios, c.relatorios) << c.nome;
        EXPECT_EQ(chamados.back(), FinalSimLicitacao) << c.nome;
        // In these cases the bars are reset exactly when the history is removed.
        EXPECT_EQ(zerou, c.limpa) << c.nome;
        EXPECT_EQ(geral, 100) << c.nome;   // the step counter lives on: the file step fills the bar
        EXPECT_TRUE(pastasAbertas.isEmpty()) << c.nome;
    }
}

// The exercise, told by the start date, has one lock row. Locking 032013 and then 062013 leaves
// one row for 2013 ending on 30 June, and 012014 adds a second row for 2014.
TEST_F(GeradorLicitacao, LockingAMonthReplacesTheExercisesRowOnly)
{
    GravaBloqueioSimLicitacao(db(), QStringLiteral("032013"));
    GravaBloqueioSimLicitacao(db(), QStringLiteral("062013"));
    GravaBloqueioSimLicitacao(db(), QStringLiteral("012014"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FERIADO WHERE FERDATA = '2013-01-01'"), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FERDATAFINAL FROM FERIADO WHERE FERDATA = '2013-01-01'")).toDate(),
              QDate(2013, 6, 30));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FERIADO"), 2);
    // March lies between 1 January and 30 June, yet it does not count as locked: the check goes by
    // the end date, not by the span.
    EXPECT_FALSE(CompetenciaBloqueadaSimLicitacao(db(), QStringLiteral("032013")));
    EXPECT_TRUE(CompetenciaBloqueadaSimLicitacao(db(), QStringLiteral("062013")));
}

// With ctx at 042013, the rows of 042013 and 052013 go and those of 032013 stay. Contracts and the
// register keep their rows whatever the competence.
TEST_F(GeradorLicitacao, ClearingRemovesTheCompetenceAndLaterOnesButKeepsContractsAndRegister)
{
    for (const char *c : {"032013", "042013", "052013"}) {
        licitacao(c);
        exec(QStringLiteral("INSERT INTO SIM_CL503 (CL_COMPETENCIA, GOVERNO, CL_SEQ_COMISSAO, CL_DATA_CRIACAO) "
                            "VALUES ('%1', 0, '01', 20130101)").arg(QString::fromLatin1(c)));
        exec(QStringLiteral("INSERT INTO SIM_CO511 (CO_NUM_CONTRATO, CO_COMPETENCIA) VALUES ('%1', '%1')")
                 .arg(QString::fromLatin1(c)));
    }
    exec("INSERT INTO SIM_ARQUIVOS (ARQUIVO, MESANO) VALUES ('LI201304.LCO', '042013')");
    QDir().mkpath(ctx.PastaSaida + QStringLiteral("/PE201304.LCO"));   // a folder, not a file
    // The first two files match the month 201304 and the extension LCO and are deleted; the third
    // differs in the month and the fourth in the extension. The helper writes relative to the
    // root, hence the conversion of PastaSaida.
    for (const char *f : {"LI201304.LCO", "CL201304.LCO", "LI201303.LCO", "LI201304.DCR"})
        raiz.write(QDir(raiz.path()).relativeFilePath(ctx.PastaSaida) + u'/' + QString::fromLatin1(f), "x");
    QStringList rotulos;
    ligacoes.mostraRotulo = [&](const QString &r) { rotulos << r; };
    LimpaCompetenciaLicitacao(ctx, db(), ligacoes);
    EXPECT_EQ(QDir(ctx.PastaSaida).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"LI201303.LCO", "LI201304.DCR", "PE201304.LCO"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_LI501"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CL503"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CO511"), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS"), 1);
    // One label per cleared table, from Sim_DL507 back to Sim_CL503, the reverse of the order in
    // which the writers run. The texts are compared exactly, double blanks included.
    EXPECT_EQ(rotulos, (QStringList{"Apagado Histórico do Arquivo  Sim_DL507", "Apagado Histórico do Arquivo TL506",
                                    "Apagado Histórico do Arquivo LT505", "Apagado Histórico do Arquivo  Sim_PE502",
                                    "Apagado Histórico do Arquivo  Sim_LI501", "Apagado Histórico do Arquivo  Sim_MC504",
                                    "Apagado Histórico do Arquivo Sim_CL503"}));
    EXPECT_TRUE(prompt.texts().isEmpty());
}

// MMYYYY texts do not sort by time: as text '052012' stands after '042013' and '012014' before it.
// Clearing and the gate for later competences must both compare the year first.
TEST_F(GeradorLicitacao, CompetencesCompareByYearThenMonth)
{
    // 052012 is earlier than 042013 and 012014 later, whatever their texts' order.
    for (const char *c : {"052012", "042013", "012014"}) {
        licitacao(c);
        exec(QStringLiteral("INSERT INTO SIM_CL503 (CL_COMPETENCIA, GOVERNO, CL_SEQ_COMISSAO, CL_DATA_CRIACAO) "
                            "VALUES ('%1', 0, '01', 20130101)").arg(QString::fromLatin1(c)));
    }
    LimpaCompetenciaLicitacao(ctx, db(), ligacoes);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT LIST(LI_COMPETENCIA) FROM SIM_LI501")).toString(), QStringLiteral("052012"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT LIST(CL_COMPETENCIA) FROM SIM_CL503")).toString(), QStringLiteral("052012"));

    licitacao("052012");
    prompt.answer(false);   // the run goes on to its end: no lock
    gera();
    EXPECT_FALSE(prompt.texts().contains(QStringLiteral(" Gerado SIM de Competencias Posteriores! ")));
    // January 2014 is later although its text is smaller, so now the gate must refuse.
    licitacao("012014");
    const qsizetype antes = prompt.texts().size();
    gera();
    EXPECT_EQ(prompt.texts().mid(antes), QStringList{QStringLiteral(" Gerado SIM de Competencias Posteriores! ")});
}

TEST_F(GeradorLicitacao, RegisterRowOfAGeneratorFile)
{
    QDir().mkpath(ctx.PastaSaida);
    ctx.LinhasArquivoSim = QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    // The count 3 is stored as '000003', padded to six digits. The second call, with 0, still
    // stores its row but creates no file, and its LINHAS stays empty.
    GravaArquivoSimLicitacao(ctx, db(), QStringLiteral("501"), QStringLiteral("LI201304.LCO"),
                             QStringLiteral("Licitação ok"), QStringLiteral("B"), QStringLiteral("23"), 3, Currency());
    GravaArquivoSimLicitacao(ctx, db(), QStringLiteral("502"), QStringLiteral("PE201304.LCO"),
                             QStringLiteral("publicações"), QStringLiteral("B"), QStringLiteral("23"), 0, Currency());
    EXPECT_EQ(testing_support::readAll(ctx.PastaSaida + QStringLiteral("/LI201304.LCO")), QByteArray("a\r\nb\r\nc\r\n"));
    EXPECT_FALSE(QFile::exists(ctx.PastaSaida + QStringLiteral("/PE201304.LCO")));
    platform::Query q = db().query(QStringLiteral("SELECT * FROM SIM_ARQUIVOS ORDER BY CODARQ"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(QStringLiteral("LINHAS")), QStringLiteral("000003"));
    // Upper-casing touches the letters a to z alone: in 'Licitação ok' the accented letters keep
    // their lower case.
    EXPECT_EQ(q.text(QStringLiteral("NOME")), QStringLiteral("LICITAçãO OK"));
    EXPECT_EQ(q.text(QStringLiteral("MESANO")), QStringLiteral("042013"));
    EXPECT_EQ(q.text(QStringLiteral("SOMATORIO")), QString());
    EXPECT_EQ(q.text(QStringLiteral("BLOCO")), QStringLiteral("B"));
    EXPECT_EQ(q.text(QStringLiteral("ORDEM")), QStringLiteral("23"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(QStringLiteral("LINHAS")), QString());
    EXPECT_EQ(q.text(QStringLiteral("NOME")), QStringLiteral("PUBLICAçõES"));
}

namespace {

// Commissions and members of April 2013 as the procurement program keeps them.
class ComissoesGerador : public GeradorLicitacao {
protected:
    ComissoesGerador()
    {
        // Unit 1 has two managers on purpose: commission 4 belongs to it and comes out once per
        // manager, with the second row refused by the key.
        exec("INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO) VALUES (1, '11111111111', 'A', '2013-01-01')");
        exec("INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO) VALUES (1, '22222222222', 'B', '2013-01-01')");
        exec("INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO) VALUES (2, '33333333333', 'C', '2013-01-01')");
        // Commissions 4 and 12, created in April with types 1 and 2, are staged. Commission 5 is
        // left out for its type 3, and 6 and 99 for their creation dates.
        for (const char *c : {"(4, 1, '2013-04-10', 'P1', '1', NULL, NULL)", "(5, 2, '2013-04-11', 'P2', '3', NULL, NULL)",
                              "(6, 2, '2013-03-01', 'P3', '1', NULL, NULL)", "(99, 2, '2013-01-05', 'P4', '2', NULL, NULL)",
                              "(12, 2, '2013-04-20', 'P5', '2', '2013-04-30', 'X9')"})
            exec(QStringLiteral("INSERT INTO COMISSAOLICITACAO (COLCOD, COLGESTOR, COLCRIACAO, COLPORTARIACRIACAO, COLTIPO, "
                                "COLEXTINCAO, COLPORTARIAEXTINCAO) VALUES ") + QString::fromLatin1(c));
        // A full address against the three bare records below; PESCIDADE holds the code 1 and
        // comes out as the city's name, Aurora.
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, PESUF, PESTELEFONE) "
             "VALUES (10, 'Ana Lima', '10101010101', 'Rua A, 1', 'Centro', '63000000', '1', 'CE', '(85) 3333-4444')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (11, 'Bruno', '11011011011')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (12, 'Carla', '12012012012')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (13, 'Davi', '13013013013')");
        // Commission 4 gets member types 5, 7 and 2, staged as 1, 2 and 2. Type 9 is left out, and
        // the admission of April 2012 belongs to another year. Commission 99 is not staged, so its
        // member gives an error.
        for (const char *m : {"(4, 10, '5', '2013-04-12', NULL)", "(4, 11, '7', '2013-04-12', '2013-04-28')",
                              "(4, 12, '2', '2013-04-13', NULL)", "(4, 13, '9', '2013-04-13', NULL)",
                              "(99, 11, '1', '2013-04-15', NULL)", "(4, 10, '1', '2012-04-02', NULL)"})
            exec(QStringLiteral("INSERT INTO COMISSAOLICITACAOMEMBRO (CLMCOMISSAOLICITACAO, CLMPESSOA, CLMTIPO, "
                                "CLMADMISSAO, CLMSAIDA) VALUES ") + QString::fromLatin1(m));
    }
    // Runs one writer from the generator's own registry instead of the fixture's counting ones. A
    // failed ASSERT returns from this helper, not from the calling test.
    void escritor(const char *botao)
    {
        const EscritorSim *e = EscritoresSimLicitacao().procura(QString::fromLatin1(botao), JanelaSimAntiga);
        ASSERT_NE(e, nullptr);
        (*e)(ctx, db());
    }
    QStringList linhas(const char *sql)
    {
        QStringList r;
        platform::Query q = db().query(QString::fromUtf8(sql));
        q.exec();
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < q.columnCount(); ++i)
                c << q.value(i).toString();
            r << c.join(u'|');
        }
        return r;
    }
};

}

TEST_F(ComissoesGerador, CommissionsOfTheMonthOncePerManagerWithTheKeysRefusalAsAWarning)
{
    exec("DELETE FROM SIM_ERROS");
    escritor("CL-503");
    // Codes are padded to two digits, dates become numbers such as 20130410, and a missing
    // extinction date becomes 0.
    EXPECT_EQ(linhas("SELECT CL_TIPO_DOCUMENTO, CL_CODIGO_MUNICIPIO, CL_CPF_GESTOR, CL_DATA_CRIACAO, CL_SEQ_COMISSAO, "
                     "CL_PORTARIA_CRIA, CL_TIPO, CL_DATA_EXTINCAO, CL_PORTARIA_EXTINGUE, CL_COMPETENCIA, "
                     "CL_DATA_REFERENCIA, TPENVIO, GOVERNO FROM SIM_CL503 ORDER BY CL_SEQ_COMISSAO"),
              (QStringList{"503|321|11111111111|20130410|04|P1|1|0||042013|201304||0",
                           "503|321|33333333333|20130420|12|P5|2|20130430|X9|042013|201304||0"}));
    // Commission 4 came out a second time for the other manager of unit 1. The key refused that
    // row, and the writer still staged commission 12.
    EXPECT_EQ(linhas("SELECT OCORRENCIA3, TABELA, RELACAO, ERRO, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS"),
              QStringList{"Aviso|503-C. Licitação|C. Licitação|Registro já Existe no Banco|4|4|3"});
    // Nothing is written: the generator's file step writes the lines.
    EXPECT_FALSE(QDir(ctx.PastaSaida).exists() && !QDir(ctx.PastaSaida).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS"), 0);
}

TEST_F(ComissoesGerador, ACommissionCodeAbove99EndsTheRunAndKeepsTheRowsBefore)
{
    // The staged sequence has two digits, so code 120 has no place in it. By code and by creation
    // date it comes after 4 and 12.
    exec("INSERT INTO COMISSAOLICITACAO (COLCOD, COLGESTOR, COLCRIACAO, COLTIPO) VALUES (120, 2, '2013-04-25', '1')");
    // runHandler answers false because the writer broke off; the message reaches the prompt, and
    // the rows already staged are not rolled back.
    EXPECT_FALSE(platform::runHandler([this] { escritor("CL-503"); }));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Código da comissão de licitação deve ser menor ou igual a 99")});
    EXPECT_EQ(linhas("SELECT CL_SEQ_COMISSAO FROM SIM_CL503 ORDER BY CL_SEQ_COMISSAO"), (QStringList{"04", "12"}));
}

TEST_F(ComissoesGerador, MembersOfTheMonthWithTheirStagedCommissionAndTypes)
{
    // The commissions must be staged first: without its staged commission a member is refused, as
    // the one of commission 99 is below.
    escritor("CL-503");
    exec("DELETE FROM SIM_ERROS");
    escritor("MC-504");
    // The address joins street, district, CEP, city and state, and a person without these still
    // gets the bare ',,CEP,,'. The phone is cut to 11 characters, '(85) 3333-4', and an open exit
    // date becomes 0.
    EXPECT_EQ(linhas("SELECT MC_TIPO_DOCUMENTO, MC_CODIGO_MUNICIPIO, MC_CPF_GESTOR_COMISSAO, MC_DATA_CRIACAO_COMISSAO, "
                     "MC_SEQ_COMISSAO, MC_CPF_MEMBRO, MC_NOME_MEMBRO, MC_ENDERECO, MC_FONE, MC_TIPO_MEMBRO, MC_DATA_ADM, "
                     "MC_DATA_SAIDA, MC_COMPETENCIA, MC_DATA_REFERENCIA, TPENVIO FROM SIM_MC504 "
                     "ORDER BY MC_SEQ_COMISSAO, MC_CPF_MEMBRO"),
              (QStringList{"504|321|11111111111|20130410|04|10101010101|Ana Lima|Rua A, 1,Centro,CEP63000000,Aurora,CE|"
                           "(85) 3333-4|1|20130412|0|042013|201304|",
                           "504|321|11111111111|20130410|04|11011011011|Bruno|,,CEP,,||2|20130412|20130428|042013|201304|",
                           "504|321|11111111111|20130410|04|12012012012|Carla|,,CEP,,||2|20130413|0|042013|201304|"}));
    // The member of commission 99, which is not staged, is refused as the
    // history's reference would.
    const QStringList semComissao{
        "Erro|504-Membros|C. Licitação|Registro detalhe não localizado na Tabela Comisaão|99|99|104"};
    EXPECT_EQ(linhas("SELECT OCORRENCIA3, TABELA, RELACAO, ERRO, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS"),
              semComissao);
    // A second pass: every member already staged, and no finding for it.
    exec("DELETE FROM SIM_ERROS");
    escritor("MC-504");
    // Still three rows: a member already staged is passed over in silence, unlike a repeated
    // commission, which is reported.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_MC504"), 3);
    EXPECT_EQ(linhas("SELECT OCORRENCIA3, TABELA, RELACAO, ERRO, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS"),
              semComissao);
}
