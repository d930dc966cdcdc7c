// The monthly run of the window before 2023: marks, stops, order of the
// writers, checks and repairs, finishes.
#include "sim/core/SimGeracao.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimEstrutura.h"
#include "sim/core/SimMarcas.h"
#include "sim/core/SimSiafic.h"
#include "sim/core/SimVerificacoes.h"
#include "sim/validation/VerificacaoSim.h"
#include "TestSupport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace {

// Shown when a run with errors clears its month; the competence 052021 appears with the month
// written out.
const QString kRemovido = QStringLiteral("Removido o Histórico do SIM para Maio de 2021");
// Shown when a run is asked for a month whose mark already reads "S".
const QString kBloqueada =
    QStringLiteral("Sim Já Gerado para esta Competência e o Sistema encontra-se bloqueado para nova geração");
const QString kConfirmaValores = QStringLiteral("Valores da Competência, CONFIRMA?");

// The prefeitura's competence 05/2021, closed by the bookkeeping, with its
// budget, signatories, payroll and April generated; every writer of the
// run's order a double writing one file.
class SimGeracaoAntigaTeste : public ::testing::Test {
public:
    // Builds a month that passes the tests made before the writers. Each stop test then takes away
    // or alters one of these rows, so a new precondition in the run needs its row here, or
    // unrelated tests will stop early.
    SimGeracaoAntigaTeste()
    {
        sql("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO, ENTEXERCICIO) VALUES (1, 'PREFEITURA', 1, 2021)");
        // The budget is stored under month 00 of the year, so the run of 052021 looks for 002021.
        sql("INSERT INTO SIM_EP2004 (EP_COMPETENCIA, EP_GRUPO_FONTE) VALUES ('002021', '1')");
        sql("INSERT INTO SIM_RE201 (RE_COMPETENCIA, RE_GRUPO_FONTE) VALUES ('002021', '1')");
        sql("INSERT INTO ASSINATURASIM (ASSCOD) VALUES (1)");
        sql("INSERT INTO SIM_FP958 (FP_COMPETENCIA) VALUES ('052021')");
        // One row is enough to make April count as generated; without it the run of May would find
        // its previous competence missing.
        sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('042021', '101', '1')");
        fechaMes("2021-05-31");

        ctx.PorGoverno = false;
        ctx.CodigoMunicipio = QStringLiteral("027");
        ctx.PastaSaida = QDir(m_saida.path()).filePath(QStringLiteral("027/pre/052021"));
        ctx.NomeMunicipio = QStringLiteral("Vila Sol");
        ctx.Competencia = QStringLiteral("052021");
        ctx.Exercicio = 2021;
        ctx.TipoEntidadeSim = 1;
        ctx.CodigoEntidadeSim = QStringLiteral("PAAAA");
        ctx.GeraCreditosSim = QStringLiteral("S");

        // These callbacks take the place of the window and record what the run asks of it. A test
        // can replace one of them before calling gera(), and then the matching record is no longer
        // filled.
        janela.habilitaGerar = [this](bool sim) { gerar.push_back(sim); };
        janela.habilitaSair = [this] { ++saidas; };
        janela.relatorioErros = [this](int tag) { relatorios.push_back(tag); };
        janela.conferencia = [this](const platform::report::PreparedReport &) { ++conferencias; };
        janela.abrePasta = [this](const QString &p) { pastasAbertas << p; };
        // The run reads the writers through this pointer, so the doubles that montaEscritores()
        // registers a few lines below are seen too. A null pointer makes the run use the real
        // registry.
        opcoes.escritores = &registro;
        opcoes.nomeEntidade = QStringLiteral("PREFEITURA");
        opcoes.data = QDate(2021, 6, 5);
        montaEscritores();
    }

    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &comando, const platform::Params &params = {}) { db().exec(comando, params); }
    int conta(const QString &consulta, const platform::Params &params = {})
    {
        return db().scalar(consulta, params).toInt();
    }
    // Adds the row that closes a month in the bookkeeping. It shares type 99 with the run's own
    // mark in FERIADO and differs by FERORIGEM, '2' here and '1' for the mark.
    void fechaMes(const char *data)
    {
        // The key is 500 plus the number of rows present, so successive calls get 500, 501 and so
        // on. This holds while rows are just added, or after the table has been emptied.
        sql(QStringLiteral("INSERT INTO FERIADO (FERCODIGO, FERTIPO, FERSITUACAO, FERORIGEM, FERDATAFINAL) "
                           "VALUES (:C, 99, '2', '2', :D)"),
            {{"C", 500 + conta("SELECT COUNT(*) FROM FERIADO")}, {"D", QDate::fromString(QString::fromLatin1(data), Qt::ISODate)}});
    }
    // Gives the state of the mark as a letter: "-" free, "N" in progress, "S" locked. Where the
    // mark is stored depends on the year, so ctx.Exercicio has to match the competence asked for.
    QString marca(const QString &competencia = QStringLiteral("052021"))
    {
        switch (SimLeMarcaAntiga(db(), competencia, ctx.Exercicio)) {
        case SimEstadoMarca::Livre: return QStringLiteral("-");
        case SimEstadoMarca::EmProcessamento: return QStringLiteral("N");
        case SimEstadoMarca::Bloqueada: return QStringLiteral("S");
        }
        return {};
    }

    // Every writer the order may call, for both windows, and the services.
    void montaEscritores()
    {
        // Collects the names by asking the order functions themselves for a sample of years and
        // entity types, so the doubles follow changes in the order. A writer that appears solely
        // in a year or type outside this sample would get no double, and a run that calls it would
        // end with errors.
        QStringList botoes;
        for (int ano : {2010, 2011, 2015, 2016, 2019})
            for (int tipo : {1, 2, 5, 6}) {
                CondicoesOrdemSim c;
                c.ano = ano;
                c.tipoEntidade = tipo;
                c.patrimonio = true;
                botoes += BotoesDaOrdem(OrdemEscritoresAntiga(c));
                botoes += BotoesDaOrdem(OrdemVerificacaoAntiga(c));
                botoes += BotoesDaOrdem(OrdemBalancetesAntiga(c));
            }
        // Most names come back for several years and types. Without this step a name would be
        // registered repeatedly and use up several codes.
        botoes.removeDuplicates();
        int i = 0;
        for (const QString &botao : botoes) {
            // Gives each double its own file prefix and code, so no writer replaces another's
            // file. For i = 0 they are "AA" and 101; for i = 27 they are "BB" and 128. The two
            // letters suffice for 676 names.
            const QString prefixo = QString(QChar('A' + i / 26)) + QChar('A' + i % 26);
            const QString codigo = QString::number(101 + i);
            ++i;
            // The names are captured by value because the lambda is called long after the loop has
            // ended.
            registro.registra(
                botao,
                [this, botao, prefixo, codigo](SimContexto &c, platform::Database &d) {
                    // The name is recorded before the test's action runs, so a writer still counts
                    // as called if the action throws. The action in turn runs before the double
                    // sets its own lines, so lines the action leaves in the context are replaced
                    // below.
                    chamados << botao;
                    if (acaoDoEscritor)
                        acaoDoEscritor(botao, c, d);
                    // The checker inspects the month and has no file of its own, so its double
                    // returns before writing one.
                    if (botao == QLatin1String("Checa2010"))
                        return;
                    const QString arquivo = NomeArquivoSim(prefixo, c.Competencia, QStringLiteral("DCD"));
                    c.LinhasArquivoSim = QStringList{QStringLiteral("\"%1\",\"027\"").arg(codigo)};
                    GravaArquivoSim(c, d, codigo, arquivo, botao, QStringLiteral("A"), QStringLiteral("1"), 1,
                                    std::nullopt, Currency::fromInteger(10));
                },
                JanelasSimTodas);
        }
        // The two balance services are registered under their own names beside the writers. Their
        // calls are recorded in chamados as well, which is why escritoresChamados() filters them
        // out. The revenue double writes nothing; the expense double writes a file 302.
        registro.registra(
            ServicoBalanceteReceitaSim, [this](SimContexto &, platform::Database &) { chamados << "Button35"; },
            JanelasSimTodas);
        registro.registra(
            ServicoBalanceteDespesaSim,
            [this](SimContexto &c, platform::Database &d) {
                chamados << "GravaArquivoBD302";
                c.LinhasArquivoSim = QStringList{QStringLiteral("\"302\",\"027\"")};
                GravaArquivoSim(c, d, QStringLiteral("302"), NomeArquivoSim("BD", c.Competencia, "BAL"),
                                QStringLiteral("Balancete de Despesas"), QStringLiteral("D"), QStringLiteral("1"), 1,
                                std::nullopt, Currency());
            },
            JanelasSimTodas);
    }

    // Runs the whole generation on the fixture's present state. It can be called more than once in
    // a test; the database, the marks and the records of the first run are then still there.
    SimFimGeracao gera() { return GeraSimAntigo(ctx, db(), opcoes, janela); }
    QStringList textos() const { return prompt.texts(); }
    // Leaves the writers in the order they were called, so the list can be compared with the one
    // the order functions give.
    QStringList escritoresChamados() const
    {
        QStringList r = chamados;
        r.removeAll(QStringLiteral("Button35"));
        r.removeAll(QStringLiteral("GravaArquivoBD302"));
        return r;
    }

    // Members are built in this order and destroyed in reverse, and the constructor body already
    // uses the database, the context and the registry.
    testing_support::TempRoot m_raiz;
    testing_support::TempDatabase m_temp;
    QTemporaryDir m_saida;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
    SimJanelaGeracao janela;
    SimOpcoesGeracao opcoes;
    RegistroEscritoresSim registro;
    // Optional hook run inside each double with the writer's name. Tests use it to look at the
    // database in the middle of a run or to plant a finding; left empty, it is skipped.
    std::function<void(const QString &, SimContexto &, platform::Database &)> acaoDoEscritor;
    QStringList chamados;
    std::vector<bool> gerar;
    std::vector<int> relatorios;
    int conferencias = 0;
    int saidas = 0;
    QStringList pastasAbertas;
};

// The name joins municipality 027, year and month 202105 and entity PAAAA. It is fixed, so it fits
// the fixture's default context and not a test that changes the competence or the entity.
QString arquivoZip(const SimContexto &ctx)
{
    return QDir(ctx.PastaSaida).filePath(QStringLiteral("027202105PAAAA.zip"));
}

}

// --- Marks ---------------------------------------------------------------------

TEST_F(SimGeracaoAntigaTeste, Up2021TheMarkIsAFeriadoRowAndTheClosedMonthRowSurvives)
{
    QString durante;
    // The mark of a month in progress is overwritten when the run ends, so it has to be read from
    // inside a writer. OR103 is the first of the order, which shows that the mark is set before
    // the writers start.
    acaoDoEscritor = [&](const QString &botao, SimContexto &, platform::Database &d) {
        if (botao == QLatin1String("OR103"))
            durante = d.scalar("SELECT FERDESCRICAO FROM FERIADO WHERE FERORIGEM = '1'").toString();
    };
    prompt.answer(true);
    prompt.answer(true);
    prompt.answer(true);
    EXPECT_EQ(gera(), SimFimGeracao::Bloqueada) << textos().join("\n").toStdString();
    EXPECT_EQ(durante, QStringLiteral("Sim Em Processamento"));
    EXPECT_EQ(db().scalar("SELECT FERDESCRICAO FROM FERIADO WHERE FERORIGEM = '1'").toString(),
              QStringLiteral("Sim para esta data já Gerado"));
    // The mark spans from the first of January to the last day of the month generated. The end
    // date alone does not identify it, since the row that closes the month has the same one.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FERIADO WHERE FERORIGEM = '1' AND FERTIPO = 99 AND FERSITUACAO = '2' "
                    "AND FERDATA = '2021-01-01' AND FERDATAFINAL = '2021-05-31'"),
              1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FERIADO WHERE FERORIGEM = '2' AND FERDATAFINAL = '2021-05-31'"), 1);
    // The row 000 of SIM_ARQUIVOS carries the mark from 2022 on and must not appear in a 2021 run.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE CODARQ = '000'"), 0);
    // The archive of the locked month is sound.
    QProcess unzip;
    // Uses the system's unzip, whose -t option reads the archive and checks it without extracting.
    // The test needs that program on the path; if it cannot start, the assertion below fails.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), arquivoZip(ctx)});
    ASSERT_TRUE(unzip.waitForFinished());
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardOutput().toStdString();
    EXPECT_EQ(pastasAbertas, QStringList{ctx.PastaSaida});
    EXPECT_EQ(conferencias, 1);

    // A rerun of the locked month stops at the lock test, nothing cleared.
    const int arquivos = conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = '052021'");
    // The count is kept to show that the second run clears nothing. No further answers are queued,
    // since the lock test comes before the questions, and chamados is emptied so that the writers
    // of the first run do not count.
    chamados.clear();
    EXPECT_EQ(gera(), SimFimGeracao::Parada);
    EXPECT_EQ(textos().last(), kBloqueada);
    EXPECT_TRUE(chamados.isEmpty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = '052021'"), arquivos);
}

TEST_F(SimGeracaoAntigaTeste, TwoMonthsMarkedTakeTheirKeysFromTheGenerator)
{
    // The last argument tells whether the month is in progress: true writes "N", false writes "S".
    // May is first marked in progress and then locked, while April is locked at once.
    EXPECT_TRUE(SimGravaMarcaAntiga(db(), QStringLiteral("042021"), 2021, false));
    EXPECT_TRUE(SimGravaMarcaAntiga(db(), QStringLiteral("052021"), 2021, true));
    EXPECT_TRUE(SimGravaMarcaAntiga(db(), QStringLiteral("052021"), 2021, false));
    EXPECT_EQ(marca(QStringLiteral("042021")), QStringLiteral("S"));
    EXPECT_EQ(marca(), QStringLiteral("S"));
    // A locked month cannot go back to in progress: the call returns false. Two rows remain after
    // four calls, because locking May changed its existing row and the refused call added none.
    EXPECT_FALSE(SimGravaMarcaAntiga(db(), QStringLiteral("052021"), 2021, true));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FERIADO WHERE FERORIGEM = '1'"), 2);
}

TEST_F(SimGeracaoAntigaTeste, From2022TheMarkIsTheRow000NThenS)
{
    // Moves the constructor's rows to 2022 together, because the budget, April and the payroll are
    // each looked up by competence. If one stayed in 2021 the run could stop before it reached the
    // mark.
    sql("UPDATE ENTIDADE SET ENTEXERCICIO = 2022");
    sql("UPDATE SIM_EP2004 SET EP_COMPETENCIA = '002022'");
    sql("UPDATE SIM_RE201 SET RE_COMPETENCIA = '002022'");
    sql("UPDATE SIM_ARQUIVOS SET MESANO = '042022'");
    sql("UPDATE SIM_FP958 SET FP_COMPETENCIA = '052022'");
    fechaMes("2022-05-31");
    ctx.Competencia = QStringLiteral("052022");
    ctx.Exercicio = 2022;
    QString durante;
    acaoDoEscritor = [&](const QString &botao, SimContexto &, platform::Database &d) {
        // The same look from inside the first writer as in the 2021 test, this time at the ORDEM
        // of the row 000.
        if (botao == QLatin1String("OR103"))
            durante = d.scalar("SELECT ORDEM FROM SIM_ARQUIVOS WHERE CODARQ = '000' AND MESANO = '052022'").toString();
    };
    for (int i = 0; i < 3; ++i)
        prompt.answer(true);
    EXPECT_EQ(gera(), SimFimGeracao::Bloqueada) << textos().join("\n").toStdString();
    EXPECT_EQ(durante, QStringLiteral("N"));
    EXPECT_EQ(db().scalar("SELECT ORDEM FROM SIM_ARQUIVOS WHERE CODARQ = '000' AND MESANO = '052022'").toString(),
              QStringLiteral("S"));
    // The two places for the mark exclude each other: from 2022 on FERIADO receives no row of
    // origin '1'.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FERIADO WHERE FERORIGEM = '1'"), 0);
}

TEST_F(SimGeracaoAntigaTeste, AMonthInProgressAsksToTakeItOver)
{
    // Plays the other terminal by leaving the month marked in progress. Answering no must not
    // touch that mark, since it belongs to the other run; this is why the month stays at "N" here,
    // while other stops leave it free.
    ASSERT_TRUE(SimGravaMarcaAntiga(db(), QStringLiteral("052021"), 2021, true));
    prompt.answer(false);
    EXPECT_EQ(gera(), SimFimGeracao::Parada);
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "SIM em processamento em outro terminal ou teve uma tentativa interrompida. Continua a Geração?")});
    EXPECT_EQ(marca(), QStringLiteral("N"));
}

TEST_F(SimGeracaoAntigaTeste, AMonthNotClosedRunsForConferenceOnlyAndKeepsTheMark)
{
    // Without the row of origin '2' the month is not closed. Answering yes lets the run go through
    // to its end without locking, so the month can be generated again later.
    sql("DELETE FROM FERIADO");
    prompt.answer(true);
    EXPECT_EQ(gera(), SimFimGeracao::ApenasConferencia);
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("Competência Não Encerrada. Gera SIM Apenas para Conferência?"),
                                     QStringLiteral("SIM gerado apenas para coferência!")}));
    EXPECT_EQ(marca(), QStringLiteral("N"));
}

// --- Stops -------------------------------------------------------------------

TEST_F(SimGeracaoAntigaTeste, AnEmptyCompetenceStillRunsTheFirstSteps)
{
    // Prepares traces of an earlier run, a temporary file and an old error, together with a
    // receipt whose sources do not add up. They show which steps come before the test of the
    // month.
    m_raiz.write(QStringLiteral("quarvo/TEMP.CSV"), "x");
    sql("INSERT INTO RECEITA_ORC (REOCOD, REOVALOR, REOTALAO) VALUES (1, 100, 'T1')");
    sql("INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFVALOR) VALUES (1, 1, 90)");
    sql("INSERT INTO SIM_ERROS (TABELA, ERRO) VALUES ('x', 'anterior')");
    ctx.Competencia.clear();
    EXPECT_EQ(gera(), SimFimGeracao::Parada);
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Escolha o Mês de Geração")});
    EXPECT_FALSE(QFile::exists(m_raiz.path() + QStringLiteral("/quarvo/TEMP.CSV")));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS WHERE ERRO = 'anterior'"), 0);
    // Receipt T1 is worth 100 and its single source 90, which gives one finding. It is still in
    // the table after the stop, while the old error is gone, so the table is cleared before the
    // checks write to it.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS WHERE ERRO = 'Valor do talão difere do somatório da fontes'"), 1);
}

namespace {

// A stop before the writers: its preparation, its message and the answers to
// the questions before it.
struct ParadaAntiga {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits and
    // underscores, as GoogleTest requires.
    const char *nome;
    // A plain function pointer, so the lambdas of the table cannot capture anything and get the
    // fixture as an argument. They are not members of it, which is why the members they use have
    // to be public.
    void (*prepara)(SimGeracaoAntigaTeste &t);
    const char *mensagem;
};

class SimParadaAntiga : public SimGeracaoAntigaTeste, public ::testing::WithParamInterface<ParadaAntiga> {};

// Each entry spoils one condition of the month that the constructor prepared. An entry that moves
// to another competence also closes that month; otherwise the question about a month not closed
// would get in the way of the stop under test.
const ParadaAntiga Paradas[] = {
    {"SemNeDtOsc", [](SimGeracaoAntigaTeste &t) { t.sql("ALTER TABLE SIM_NE601 DROP NE_DT_OSC"); },
     "Banco de dados desatualizado"},
    {"FonteDeDoisCaracteresEm2019",
     [](SimGeracaoAntigaTeste &t) {
         // Firebird refuses to drop a column that an index uses, so the index goes first. The
         // column then returns with two characters, and the message quotes that width.
         t.sql("DROP INDEX IX_SIM_NE601_LINHA");
         t.sql("ALTER TABLE SIM_NE601 DROP NE_ESPECIFICA_FONTE");
         t.sql("ALTER TABLE SIM_NE601 ADD NE_ESPECIFICA_FONTE VARCHAR(2)");
         t.ctx.Exercicio = 2019;
     },
     "Banco de dados desatualizado- Tamanho da Fonte=2"},
    {"SemOrcamento", [](SimGeracaoAntigaTeste &t) { t.sql("DELETE FROM SIM_EP2004"); },
     "Sim do Orçamento da despesa não presente"},
    {"Grupo3Em2016",
     [](SimGeracaoAntigaTeste &t) {
         // The budget rows move to 002016 along with the competence. Left in 2021, they would give
         // the stop for a missing budget instead of the one for the source group.
         t.sql("UPDATE SIM_EP2004 SET EP_GRUPO_FONTE = '3', EP_COMPETENCIA = '002016'");
         t.sql("UPDATE SIM_RE201 SET RE_COMPETENCIA = '002016'");
         t.ctx.Competencia = QStringLiteral("052016");
         t.ctx.Exercicio = 2016;
         t.fechaMes("2016-05-31");
     },
     "Falta Informar Fonte de Recurso no Orçamento da despesa!"},
    {"SemAssinaturas", [](SimGeracaoAntigaTeste &t) { t.sql("DELETE FROM ASSINATURASIM"); },
     "Arquivo de Assinaturas para o SIM sem dados Informados"},
    {"AbrilParaMarco",
     [](SimGeracaoAntigaTeste &t) {
         // February is added so that the competence before March exists. What stops the run is the
         // constructor's April, and the message names it as 042021.
         t.sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ) VALUES ('022021', '101')");
         t.ctx.Competencia = QStringLiteral("032021");
         t.fechaMes("2021-03-31");
     },
     "042021 - Gerado SIM de Competencias Posteriores! "},
    {"FevereiroAusente",
     [](SimGeracaoAntigaTeste &t) {
         // Removes April as well, so that no later competence stops the run first and the missing
         // February is what it finds.
         t.sql("DELETE FROM SIM_ARQUIVOS");
         t.ctx.Competencia = QStringLiteral("032021");
         t.fechaMes("2021-03-31");
     },
     "Não Gerado SIM da Competencia Anterior ! "},
    {"FevereiroAusenteDeUmaCamara",
     [](SimGeracaoAntigaTeste &t) {
         t.sql("DELETE FROM SIM_ARQUIVOS");
         // A câmara must have management unit 99. Adding it keeps that condition out of the way,
         // so the missing competence decides.
         t.sql("INSERT INTO UNIDADEGESTORA (UNICOD) VALUES (99)");
         t.ctx.TipoEntidadeSim = 2;
         t.ctx.Competencia = QStringLiteral("032021");
         t.fechaMes("2021-03-31");
     },
     "Não Gerado SIM da Competencia Anterior ! "},
    {"FevereiroAusenteDeUmFundoNao",
     [](SimGeracaoAntigaTeste &t) {
         t.sql("DELETE FROM SIM_ARQUIVOS");
         // For entity type 3 the missing competence is a question and not a stop, as the different
         // message shows. The queued no turns it into one.
         t.ctx.TipoEntidadeSim = 3;
         t.ctx.Competencia = QStringLiteral("032021");
         t.fechaMes("2021-03-31");
         t.prompt.answer(false);
     },
     "Não Gerado SIM da Competencia Anterior! Continua a Geração?"},
    {"UnidadeGestoraDeCamara",
     [](SimGeracaoAntigaTeste &t) {
         t.ctx.TipoEntidadeSim = 2;
         t.sql("INSERT INTO UNIDADEGESTORA (UNICOD) VALUES (5)");
     },
     "Unidade Gestora Inválida! Código deverá ser igual a  99 "},
};

}

// Each case ends before the run marks its month: no writer is called and the mark stays free, so
// the user can correct the data and start again.
TEST_P(SimParadaAntiga, StopsBeforeTheWriters)
{
    GetParam().prepara(*this);
    EXPECT_EQ(gera(), SimFimGeracao::Parada);
    // Looks for the message among the texts and not as the single one, because questions asked
    // earlier also appear in the list.
    EXPECT_TRUE(textos().contains(QString::fromUtf8(GetParam().mensagem))) << textos().join("\n").toStdString();
    EXPECT_TRUE(chamados.isEmpty());
    EXPECT_EQ(marca(ctx.Competencia), QStringLiteral("-"));
}

INSTANTIATE_TEST_SUITE_P(Paradas, SimParadaAntiga, ::testing::ValuesIn(Paradas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(SimGeracaoAntigaTeste, AYearRowOfTheAccountsIsNoLaterCompetence)
{
    // Neither row counts as a competence after 052021. '2021' has no month at all, and '002022' is
    // month 00, the budget of the next year, although its year is later.
    sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ) VALUES ('2021', '130')");
    sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ) VALUES ('002022', '101')");
    for (int i = 0; i < 3; ++i)
        prompt.answer(true);
    EXPECT_EQ(gera(), SimFimGeracao::Bloqueada) << textos().join("\n").toStdString();
}

// --- Order of the writers ------------------------------------------------------

namespace {

// Splits on blanks and drops empty parts, so the long tables can be joined from several literals
// without care for a doubled blank at the seams.
QStringList lista(const char *texto)
{
    return QString::fromLatin1(texto).split(u' ', Qt::SkipEmptyParts);
}

struct CasoOrdem {
    const char *nome;
    int ano;
    int tipo;
    bool geraCreditos;
    bool patrimonio;
    const char *previdencia;
    // The names separated by blanks, in the exact order of the calls. Case matters: "tr2018" and
    // "TR2015" are different writers of different years.
    const char *esperado;
};

// Starts with a blank because it is appended to a list that ends in a name; without it B983 and
// CI965 would merge into one word.
const char *const Previdencia = " CI965 MI2015 CN2015 ME2015 AR971 LR2015 IN2015 PR972 DR976 AD977";

}

// Compares whole lists and not single names, so a writer that is added, lost or moved shows up.
// The order functions get their conditions as plain values, and no database is needed.
TEST(OrdemEscritoresAntiga, EachEraAndEntityTypeCallsItsTable)
{
    const std::string previdencia = Previdencia;
    // This string has to outlive the table below, whose entries keep the pointer that c_str()
    // returns.
    const std::string de2016 =
        "OR103 UO104 DE202 PG205 PA203 RE2015 EP2015 CB106 GE101 UG108 XC107 OD109 ef2015 TR2015 AT2015 TX403 AX404 "
        "TF2011 CL2011 MC2011 LI2011 PE2011 LT2011 TL2011 CO2011 CT2011 OS2015 MO2015 SO2015 DL2015 PS2018 NE2015 "
        "LQ612 NF2015 IF2015 MF2015 B805 NP604 CP605 PF613 AE606 EL610 eg2010 XD2011 B609 B703 B704 B303 BR2015 "
        "BD2015 B304 B999 B615 BP2015 RB2015 B981 B983" + previdencia;
    // Type 6 and the mark "S" lead to the same list in 2016, the one ending in the previdência
    // writers. For a consortium the mark makes no difference: its short list holds for 2016 even
    // with "S", and 2017 adds the writers from CLCONS to CTCONS.
    const CasoOrdem casos[] = {
        {"2019 prefeitura", 2019, 1, true, true, "N",
         "OR103 UO104 DE202 PG205 PA203 RE2015 EP2015 CB106 GE101 UG108 XC107 OD109 ef2015 tr2018 at2018 TX403 AX404 "
         "TF2011 CL2011 MC2011 LI2011 PE2011 LT2011 TL2011 CO2011 CT2011 OS2015 MO2015 SO2015 DL2015 PS2018 NE2018 "
         "LQ612 NF2015 IF2015 CA2015 FA2015 MF2015 B805 NP604 CP605 PF613 AE606 EL610 eg2010 XD2011 B609 B703 B704 "
         "B303 BR2015 BD2015 B304 B999 B615 BP2015 RB2015 B981 B983"},
        {"2010 câmara", 2010, 2, true, false, "N",
         "OR103 UO104 DE202 PG205 PA203 RE201 EP204 CB106 GE101 UG108 XC107 OD109 ef2015 TX403 AX404 CF802 CL503 "
         "MC504 LI501 PE502 LT505 TL506 DL507 CO511 CT513 DL2011 NE601 LQ612 NF602 IF603 B701 B702 OS901 B805 NP604 CP605 "
         "PF613 AE606 RP608 EL610 eg2010 XD2010 B609 B703 B704 B303 B302 B304 B999 B615"},
        {"2014 prefeitura com patrimônio", 2014, 1, true, true, "N",
         "OR103 UO104 DE202 PG205 PA203 RE201 EP204 CB106 GE101 UG108 XC107 OD109 ef2015 TR401 AT402 TX403 AX404 "
         "TF2011 CL2011 MC2011 LI2011 PE2011 LT2011 TL2011 CO2011 CT2011 DL2011 NE601 LQ612 NF602 IF603 B701 B702 OS901 "
         "B805 NP604 CP605 PF613 AE606 RP2011 EL610 eg2010 XD2011 B609 B703 B704 B303 B301 B302 B304 B999 B615 B980 "
         "B981 B983"},
        {"2009 prefeitura", 2009, 1, true, false, "N",
         "OR103 UO104 DE202 PG205 PA203 RE201 EP204 CB106 GE101 UG108 XC107 OD109 ef2015 TR401 AT402 TX403 AX404 "
         "DL2011 NE601 LQ612 NF602 IF603 B701 B702 OS901 B805 NP604 CP605 PF613 AE606 EL610 eg2010 B609 B703 B704 B303 "
         "B301 B302 B304 B999 B615"},
        {"2016 previdência própria sem créditos", 2016, 6, false, true, "N", de2016.c_str()},
        {"2016 marca RPPS", 2016, 4, false, true, "S", de2016.c_str()},
        {"consórcio 2016", 2016, 5, true, true, "S", "gecons cs101 ec1021 bb306 ba308 be2018 bc305 B999"},
        {"consórcio 2017", 2017, 5, true, true, "N",
         "gecons cs101 ec1021 CLCONS LICONS PECONS LTCONS TLCONS DLCONS COCONS CTCONS bb306 ba308 be2018 bc305 B999"},
    };
    for (const CasoOrdem &caso : casos) {
        SCOPED_TRACE(caso.nome);
        CondicoesOrdemSim c;
        c.ano = caso.ano;
        c.tipoEntidade = caso.tipo;
        c.geraCreditos = caso.geraCreditos;
        c.patrimonio = caso.patrimonio;
        c.marcaPrevidencia = QString::fromLatin1(caso.previdencia);
        EXPECT_EQ(BotoesDaOrdem(OrdemEscritoresAntiga(c)), lista(caso.esperado));
    }
    CondicoesOrdemSim c;
    c.ano = 2016;
    c.tipoEntidade = 1;
    EXPECT_EQ(BotoesDaOrdem(OrdemVerificacaoAntiga(c)), lista("Checa2010"));
    EXPECT_EQ(BotoesDaOrdem(OrdemBalancetesAntiga(c)), lista("bb306 ba308 be2018 bc305"));
    // The balances start in 2016: with the same entity type, 2015 gives an empty list. Support
    // mode takes the checker out of the run, whatever the balances do.
    c.ano = 2015;
    EXPECT_TRUE(OrdemBalancetesAntiga(c).empty());
    c.modoSuporte = 1;
    EXPECT_TRUE(OrdemVerificacaoAntiga(c).empty());
}

TEST_F(SimGeracaoAntigaTeste, TheRunCallsTheOrderThenTheCheckerAndTheBalances)
{
    for (int i = 0; i < 3; ++i)
        prompt.answer(true);
    EXPECT_EQ(gera(), SimFimGeracao::Bloqueada) << textos().join("\n").toStdString();
    // The expected order is computed from the same context and database as the run, with the
    // previdência mark "N". The checker and then the four balances follow the writers, because the
    // balances depend on a month without errors.
    CondicoesOrdemSim c = CondicoesOrdemSimDe(ctx, db(), QStringLiteral("N"));
    QStringList esperado = BotoesDaOrdem(OrdemEscritoresAntiga(c));
    esperado << "Checa2010" << lista("bb306 ba308 be2018 bc305");
    EXPECT_EQ(escritoresChamados(), esperado);
    // The button is disabled when the run starts and enabled again when it ends, once each.
    EXPECT_EQ(gerar, (std::vector<bool>{false, true}));
}

TEST_F(SimGeracaoAntigaTeste, CheckerErrorsSkipTheBalancesAndEndWithTheHistoryRemoved)
{
    // Plants an error in the last step before the balances, the latest point at which the month
    // can still be refused for its contents.
    acaoDoEscritor = [](const QString &botao, SimContexto &c, platform::Database &d) {
        if (botao == QLatin1String("Checa2010"))
            GravaErroSim(c, d, OcorrenciaErro, "T", "R", "C", "falha", "", "", 0);
    };
    EXPECT_EQ(gera(), SimFimGeracao::ComErros);
    EXPECT_FALSE(chamados.contains("bb306"));
    // No answer is queued, because a run with errors asks nothing: it reports them, clears the
    // month and says so.
    EXPECT_EQ(textos(), QStringList{kRemovido});
    EXPECT_EQ(relatorios, std::vector<int>{1});
    // The mark and the month's files go together. A mark left behind would make the next run ask
    // about an interrupted attempt.
    EXPECT_EQ(marca(), QStringLiteral("-"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = '052021'"), 0);
}

// --- Finishes ----------------------------------------------------------------

TEST_F(SimGeracaoAntigaTeste, ACamarasAsideFileIsToldAfterTheLock)
{
    sql("INSERT INTO UNIDADEGESTORA (UNICOD) VALUES (99)");
    ctx.TipoEntidadeSim = 2;
    ctx.CodigoEntidadeSim = QStringLiteral("C0102");
    // Sets the flag that a writer raises after putting a file in the alternative folder. The run
    // looks at it when it finishes and tells the user which folder to hand over.
    acaoDoEscritor = [](const QString &botao, SimContexto &c, platform::Database &) {
        if (botao == QLatin1String("B999"))
            c.GravouPastaAlternativa = true;
    };
    for (int i = 0; i < 3; ++i)
        prompt.answer(true);
    EXPECT_EQ(gera(), SimFimGeracao::Bloqueada) << textos().join("\n").toStdString();
    EXPECT_TRUE(QDir(ctx.PastaAlternativaSim).exists());
    // The path is built from municipality and competence and lies outside the normal output
    // folder, so these files do not mix with the câmara's own.
    EXPECT_TRUE(ctx.PastaAlternativaSim.endsWith(QStringLiteral("/quarvo/sim/027/addpre/052021")));
    EXPECT_TRUE(textos().contains(QStringLiteral("Foram gerados arquivos na pasta -> ") + ctx.PastaAlternativaSim
                                  + QStringLiteral(" <- que devem ser adicionados aos arquivos do SIM enviados pela "
                                                   "Prefeitura")));
    // No revenue receipts for a câmara.
    EXPECT_FALSE(chamados.contains("tr2018"));
}

TEST_F(SimGeracaoAntigaTeste, WarningsOnlyAndNoToTheLastQuestionKeepEverything)
{
    // A warning, unlike an error, does not end the run: it adds a question to the finish, which
    // the second answer below declines.
    acaoDoEscritor = [](const QString &botao, SimContexto &c, platform::Database &d) {
        if (botao == QLatin1String("OR103"))
            GravaErroSim(c, d, OcorrenciaAviso, "T", "R", "C", "aviso", "", "", 0);
    };
    prompt.answer(true);    // Confirma Valores
    prompt.answer(false);   // Avisos
    prompt.answer(false);   // Gerar Arquivos e Ofício
    // Saying no to the files and letter keeps the month as it is: its rows stay, no archive is
    // made and the mark remains "N", so a later run is not locked out.
    EXPECT_EQ(gera(), SimFimGeracao::Mantida) << textos().join("\n").toStdString();
    EXPECT_EQ(marca(), QStringLiteral("N"));
    EXPECT_GT(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = '052021'"), 10);
    EXPECT_FALSE(QFile::exists(arquivoZip(ctx)));
}

TEST_F(SimGeracaoAntigaTeste, ATotalsDifferenceIsAnErrorOfItsFile)
{
    acaoDoEscritor = [](const QString &botao, SimContexto &c, platform::Database &d) {
        if (botao == QLatin1String("B703")) {
            // The writing function takes its lines from the context, so they are set before the
            // call. The totals given are 5 and 5 on one side and 3 and 7 on the other, and this
            // disagreement is recorded as an error. The message names the file by its description
            // in capitals, "TOTAIS".
            c.LinhasArquivoSim = QStringList{"x"};
            GravaArquivoSimComTotais(c, d, "703", "ZZ202105.CRD", "Totais", "B", "1", 1, std::nullopt,
                                     Currency::fromInteger(5), Currency::fromInteger(5), Currency::fromInteger(3),
                                     Currency::fromInteger(7));
        }
    };
    QStringList erros;
    relatorios.clear();
    // Reads the errors at the moment the report opens, so the expectation covers what the user
    // would be shown. It replaces the constructor's callback, and relatorios stays empty in this
    // test.
    janela.relatorioErros = [&](int) {
        auto q = db().query("SELECT ERRO FROM SIM_ERROS");
        q.exec();
        while (q.next())
            erros << q.text("ERRO");
    };
    EXPECT_EQ(gera(), SimFimGeracao::ComErros);
    EXPECT_TRUE(erros.contains(QStringLiteral("Em função da diferença apontada no arquivo TOTAIS")))
        << erros.join("\n").toStdString();
    EXPECT_EQ(marca(), QStringLiteral("-"));
}

TEST_F(SimGeracaoAntigaTeste, SupportModeDropsEveryFindingButAMissingWriter)
{
    // In this mode the error planted by OR103 is dropped and the month still locks. The checker is
    // not called either, since the order leaves it out.
    ctx.ModoSuporteSim = 1;
    acaoDoEscritor = [](const QString &botao, SimContexto &c, platform::Database &d) {
        if (botao == QLatin1String("OR103"))
            GravaErroSim(c, d, OcorrenciaErro, "T", "R", "C", "falha", "", "", 0);
    };
    for (int i = 0; i < 3; ++i)
        prompt.answer(true);
    EXPECT_EQ(gera(), SimFimGeracao::Bloqueada) << textos().join("\n").toStdString();
    EXPECT_FALSE(chamados.contains("Checa2010"));

    // A writer nobody built stops even a support-mode run.
    RegistroEscritoresSim semUm;
    // Copies the registry except for B609. The result of procura() can be dereferenced because
    // each name comes from the same registry and window.
    for (const QString &nome : registro.nomes(JanelaSimAntiga)) {
        if (nome != QLatin1String("B609"))
            semUm.registra(nome, *registro.procura(nome, JanelaSimAntiga), JanelaSimAntiga);
    }
    opcoes.escritores = &semUm;
    // Undoes the lock of the first run, which would otherwise stop the second at once. The row
    // that closes the month has origin '2' and stays, so no question about a month not closed
    // comes up.
    sql("DELETE FROM FERIADO WHERE FERORIGEM = '1'");
    sql("DELETE FROM SIM_ARQUIVOS WHERE MESANO = '052021'");
    // A missing writer means a missing file, so this finding is not dropped as the planted one
    // was, and the month ends unmarked.
    EXPECT_EQ(gera(), SimFimGeracao::ComErros);
    EXPECT_EQ(marca(), QStringLiteral("-"));
}

TEST_F(SimGeracaoAntigaTeste, WithTheRealRegistryAMonthLackingAWriterOrTheCheckerNeverLocks)
{
    // Switches from the doubles to the real writers. How far the run gets depends on them, so two
    // endings are accepted, and what is tested is what must hold in both: no lock and no archive.
    opcoes.escritores = nullptr;
    QStringList erros;
    janela.relatorioErros = [&](int) {
        auto q = db().query("SELECT ERRO FROM SIM_ERROS");
        q.exec();
        while (q.next())
            erros << q.text("ERRO");
    };
    const SimFimGeracao fim = gera();
    EXPECT_TRUE(fim == SimFimGeracao::ComErros || fim == SimFimGeracao::Parada);
    EXPECT_NE(marca(), QStringLiteral("S"));
    EXPECT_FALSE(QFile::exists(arquivoZip(ctx)));
    // The checker runs, and every kind has its checks.
    if (fim == SimFimGeracao::ComErros) {
        // A run that reaches the report must have found the checker. The loop then looks for
        // messages of the form "Verificação ... indisponível", which would mean a kind of check
        // that nobody provides.
        EXPECT_FALSE(erros.contains(MensagemGeradorIndisponivel(QStringLiteral("Checa2010"))));
        for (const QString &e : erros)
            EXPECT_FALSE(e.startsWith(QStringLiteral("Verificação ")) && e.endsWith(QStringLiteral(" indisponível")))
                << e.toStdString();
    }
}

// --- Checks and repairs ----------------------------------------------------------

namespace {

// Serves the checks and repairs called one by one, without a run around them. The parameters
// describe a prefeitura in January 2021, and tests change p where they need another case.
class VerificacoesAntigas : public ::testing::Test {
protected:
    VerificacoesAntigas()
    {
        p.competencia = QStringLiteral("012021");
        p.exercicio = 2021;
        p.tipoEntidade = 1;
        p.porGoverno = false;
        p.codigoMunicipio = QStringLiteral("027");
        // Findings go to a vector and not to the database, so a test can look at their fields in
        // order. The vector grows from call to call; a test that calls a check twice clears it in
        // between.
        janela.gravaErro = [this](const AchadoSim &a) { achados.push_back(a); };
    }
    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &c, const platform::Params &params = {}) { db().exec(c, params); }
    QStringList erros() const
    {
        QStringList r;
        for (const AchadoSim &a : achados)
            r << a.erro;
        return r;
    }

    testing_support::TempDatabase m_temp;
    testing_support::ScriptedPrompt prompt;
    SimParametrosGeracao p;
    SimLigacoesJanela janela;
    std::vector<AchadoSim> achados;
};

}

TEST_F(VerificacoesAntigas, AWorkAcrossTheYearsRunsInJanuaryAndOneWithoutEndNever)
{
    // Work 1 neither starts nor ends in January 2021 but runs through it, from 15 November to 10
    // February, so it needs a status for that month. Work 2 has no end date and gives no finding.
    sql("INSERT INTO OBRAS (OBRCOD, OBRINICIO, OBRFINAL) VALUES (1, '2020-11-15', '2021-02-10')");
    sql("INSERT INTO OBRAS (OBRCOD, OBRINICIO) VALUES (2, '2020-11-15')");
    SimVerificaStatusObras(db(), p, janela);
    ASSERT_EQ(achados.size(), 1u);
    EXPECT_EQ(achados[0].erro, QStringLiteral("Obra não finalizada Sem Status Informado"));
    EXPECT_EQ(achados[0].ocorrencia1, QStringLiteral("1"));
    achados.clear();
    // A status dated 20 January falls within the month checked and settles work 1.
    sql("INSERT INTO OBRASSTATUS (OSTCOD, OSTOBRA, OSTDATA) VALUES (1, 1, '2021-01-20')");
    SimVerificaStatusObras(db(), p, janela);
    EXPECT_TRUE(achados.empty());
}

TEST_F(VerificacoesAntigas, AUnitIsListedOnceForEachWordItsAsciiUpperCaseHolds)
{
    sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME) "
        "VALUES ('01', '01', 'SAAE - SERVICO AUTONOMO DE AGUA')");
    sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME) "
        "VALUES ('01', '02', 'serviço autônomo de água')");
    sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME) "
        "VALUES ('01', '05', 'Serviço Autônomo de Água')");
    sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDSIMINDIVIDUAL) "
        "VALUES ('01', '03', 'SAAE PROPRIO', 2)");
    sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOUNIDADEADM) "
        "VALUES ('01', '04', 'FUNDO PREVIDENCIARIO', '07')");
    prompt.answer(false);
    // Answering no leaves by an exception, so the caller does not go on. Answering yes returns
    // "S".
    EXPECT_THROW(SimVerificaUnidadesComPrefeitura(db(), p), SilentAbort);
    // This name holds three of the words looked for and is therefore listed three times, each with
    // two blanks in front. Unit 03 is missing from the list because it has a carrier of its own,
    // 2.
    const QString nome = QStringLiteral("  SAAE - SERVICO AUTONOMO DE AGUA");
    // Only a to z are upper-cased: the capital Á of "Água" is the word "ÁGUA"; the lower-case name matches nothing.
    EXPECT_EQ(prompt.texts(), QStringList{nome + nome + nome + QStringLiteral("  FUNDO PREVIDENCIARIO")
                                          + QStringLiteral("  Serviço Autônomo de Água")
                                          + QStringLiteral("  Estas Unidades Orçamentárias estão remetendo o SIM "
                                                           "junto com a Prefeitura! Confirma o Envio de Todas Elas?")});
    prompt.answer(true);
    EXPECT_EQ(SimVerificaUnidadesComPrefeitura(db(), p), QStringLiteral("S"));
}

TEST_F(VerificacoesAntigas, TheRemainsToPayAccountIsInsertedOnce)
{
    struct Caso {
        int tipo;
        // In both cases the first digit is the entity type and the last four are 2020, the year
        // before the exercise: the remains to pay come from there.
        qint64 codigo;
    };
    for (const Caso &c : {Caso{1, 100002020}, Caso{2, 200002020}}) {
        sql("DELETE FROM CONTAS_EXTRAORC");
        // An account with sequence 7 is already there, so that the new one must get 8 and a
        // sequence that started again at 1 would be noticed.
        sql("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD) VALUES (7, 1)");
        p.tipoEntidade = c.tipo;
        // Called twice on purpose: the second call has to find the account by its code and add
        // nothing.
        SimCriaContaRestosAPagar(db(), p);
        SimCriaContaRestosAPagar(db(), p);
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM CONTAS_EXTRAORC WHERE CEOCOD = :C", {{"C", c.codigo}}).toInt(), 1);
        auto q = db().query("SELECT CEONOME, CEOCONTAPLANO, CEOCODIGOSEQ, CEONATUREZASALDO FROM CONTAS_EXTRAORC "
                            "WHERE CEOCOD = :C");
        q.bind("C", c.codigo).exec();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.text("CEONOME"), QStringLiteral("RESTOS A PAGAR 2020"));
        EXPECT_EQ(q.text("CEOCONTAPLANO"), QStringLiteral("212160200000000"));
        EXPECT_EQ(q.integer("CEOCODIGOSEQ"), 8);
        EXPECT_EQ(q.text("CEONATUREZASALDO"), QStringLiteral("C"));
    }
}

// The parameters have entity type 1, so the accounts whose codes start with 1 are renamed and
// 200010000 keeps 'x', although it ends in the same digits as the first.
TEST_F(VerificacoesAntigas, TheFiveFixedAccountNamesAreRewritten)
{
    sql("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME) VALUES (1, 100010000, 'x')");
    sql("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME) VALUES (2, 199999999, 'x')");
    sql("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME) VALUES (3, 200010000, 'x')");
    SimCorrigeNomesContasExtra(db(), p, janela);
    EXPECT_EQ(db().scalar("SELECT CEONOME FROM CONTAS_EXTRAORC WHERE CEOCOD = 100010000").toString(),
              QStringLiteral("Salario Familia"));
    EXPECT_EQ(db().scalar("SELECT CEONOME FROM CONTAS_EXTRAORC WHERE CEOCOD = 199999999").toString(),
              QStringLiteral("Repasse do Duodecimo da Camara"));
    EXPECT_EQ(db().scalar("SELECT CEONOME FROM CONTAS_EXTRAORC WHERE CEOCOD = 200010000").toString(),
              QStringLiteral("x"));
}

TEST_F(VerificacoesAntigas, BankAccountsWithoutSourceOrOpeningDateAreErrors)
{
    // Account 1 has an opening date but the source '999'; account 2 has a source and no opening
    // date. Each lacks something different, so the two checks can be told apart.
    sql("INSERT INTO CONTA (CONCOD, CONNOMECLATURA, CONFONTERECURSO, CONDATAABERTURA) VALUES (1, 'A', '999', "
        "'2020-01-01')");
    sql("INSERT INTO CONTA (CONCOD, CONNOMECLATURA, CONFONTERECURSO) VALUES (2, 'B', '001')");
    SimVerificaContasBancarias(db(), p, janela);
    // Stops the test when the number differs, since the lines below index the vector.
    ASSERT_EQ(achados.size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_EQ(achados[i].ocorrencia3, QStringLiteral("Erro"));
        EXPECT_EQ(achados[i].tabela, QStringLiteral("106-Contas Bancárias"));
    }
    EXPECT_EQ(achados[2].erro, QStringLiteral("data de abertura da conta inválida"));
    EXPECT_EQ(achados[2].ocorrencia1, QStringLiteral("001"));
    // The finding identifies the account by code and name joined with a dash; its source, 001, is
    // in ocorrencia1.
    EXPECT_EQ(achados[2].ocorrencia2, QStringLiteral("2-B"));
}

TEST_F(VerificacoesAntigas, StatementsAddWhatTheDatabaseLacksOnceAndKeepStoredValues)
{
    // Takes one column away from each of two tables to imitate an older database. The additions
    // come in two groups: 1 restores PE_NUM_EDITAL and 2 restores XD_VALOR_JUROS.
    sql("ALTER TABLE SIM_PE502 DROP PE_NUM_EDITAL");
    sql("ALTER TABLE SIM_XD614 DROP XD_VALOR_JUROS");
    sql("INSERT INTO SIM_PR972 (PR_COMPETENCIA, PR_VL_PARCELA1) VALUES ('012020', 1234.56)");
    sql("INSERT INTO SIM_TF807 (TF_COMPETENCIA, TF_RUBRICA) VALUES ('012020', '123456789012345')");
    p.competencia = QStringLiteral("012020");
    const SimResultadoEstrutura primeira = SimAdicoesEstruturaAntiga(db(), 1);
    EXPECT_TRUE(primeira.executados.contains(QStringLiteral("ALTER TABLE SIM_PE502 ADD PE_NUM_EDITAL VARCHAR(8)")))
        << primeira.executados.join("\n").toStdString();
    EXPECT_TRUE(SimAdicoesEstruturaAntiga(db(), 2).executados.contains(
        QStringLiteral("ALTER TABLE SIM_XD614 ADD XD_VALOR_JUROS NUMERIC(15,2)")));
    // Both groups are asked again after both have run, so this also shows that neither undoes the
    // other's work.
    EXPECT_TRUE(SimAdicoesEstruturaAntiga(db(), 1).executados.isEmpty());
    EXPECT_TRUE(SimAdicoesEstruturaAntiga(db(), 2).executados.isEmpty());
    auto q = db().query("SELECT PR_VL_PARCELA1 FROM SIM_PR972");
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.money("PR_VL_PARCELA1").formatBr(), QStringLiteral("1.234,56"));
    // Fifteen digits fill the column completely, so a conversion to a shorter type would cut or
    // refuse this value.
    EXPECT_EQ(db().scalar("SELECT TF_RUBRICA FROM SIM_TF807").toString(), QStringLiteral("123456789012345"));
}

TEST_F(SimGeracaoAntigaTeste, TheOpeningBalanceIsCheckedInJanuaryAfter2015OutsideSupportModeAndCode100)
{
    // The signatories are tested after the opening balance, so their absence ends each case just
    // past the check, before the writers.
    sql("DELETE FROM ASSINATURASIM");   // every case stops after the check
    sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO) VALUES ('01', '01', '0101')");
    // A single entry of 100 with nothing against it gives the check one finding to report.
    sql("INSERT INTO NBCASP_PCASP_SALDOS (CONTA, ORGAO, UNIDADE, LANCAMENTO, VALOR) VALUES ('111', '01', '01', 1, 100)");
    struct Caso {
        const char *competencia;
        int exercicio;
        const char *codigo;
        int suporte;
        bool verificado;
    };
    // The first case meets the conditions for the check. The others each change one thing: the
    // code 100, the month, the year or support mode.
    const Caso casos[] = {{"012021", 2021, "027", 0, true},
                          {"012021", 2021, "100", 0, false},
                          {"022021", 2021, "027", 0, false},
                          {"012015", 2015, "027", 0, false},
                          {"012021", 2021, "027", 1, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.competencia + std::string(" ") + c.codigo + " " + std::to_string(c.suporte));
        ctx.Competencia = QString::fromLatin1(c.competencia);
        ctx.Exercicio = c.exercicio;
        ctx.CodigoMunicipio = QString::fromLatin1(c.codigo);
        ctx.ModoSuporteSim = c.suporte;
        // Turns the competence into the one of its budget, 012021 into 002021, so the run finds a
        // budget for each year tested.
        const QString orcamento = QStringLiteral("00") + ctx.Competencia.mid(2);
        sql("UPDATE SIM_EP2004 SET EP_COMPETENCIA = :C", {{"C", orcamento}});
        sql("UPDATE SIM_RE201 SET RE_COMPETENCIA = :C", {{"C", orcamento}});
        // The table is emptied for each case, which lets the fixed key 900 be used again. The
        // closing date is the first of the month plus a month less a day: 31 January for 012021,
        // 28 February for 022021.
        sql("DELETE FROM FERIADO");
        sql("INSERT INTO FERIADO (FERCODIGO, FERTIPO, FERSITUACAO, FERORIGEM, FERDATAFINAL) VALUES (900, 99, '2', '2', "
            ":D)",
            {{"D", QDate(c.exercicio, ctx.Competencia.left(2).toInt(), 1).addMonths(1).addDays(-1)}});
        EXPECT_EQ(gera(), SimFimGeracao::Parada);
        // Shows that the run got as far as the signatories. Without this, a case that stopped
        // earlier would look like one in which the check was rightly left out.
        EXPECT_EQ(textos().last(), QStringLiteral("Arquivo de Assinaturas para o SIM sem dados Informados"));
        // Counting works without a cleanup between the cases because each run clears SIM_ERROS
        // when it starts.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS WHERE TABELA = 'Balanço de Abertura'"), c.verificado ? 1 : 0);
    }
}
