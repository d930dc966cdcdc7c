/*
 * Runs GeraSimSiafic end to end on a temporary database and output folder and checks how each
 * scenario ends. The fixture fills ctx, seeds the rows, records the window's callbacks and
 * registers writer doubles that leave one-line files. A test then changes the rows, the context or
 * acaoDoEscritor, scripts the answers and calls gera(). What it checks is the returned
 * SimFimGeracao together with the texts shown, the mark of the competence, the files in the folder
 * and the archive. Answers must be scripted in the order the run asks for them. The last
 * standalone test uses the registry of EscritoresSim() on the demo data instead of the doubles.
 */
#include "sim/core/SimGeracao.h"

#include "platform/AnsiText.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimMarcas.h"
#include "sim/blocks/EscritoresSim.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <optional>
#include <set>
#include <zip.h>

namespace {

// Returns the entry names sorted, so they compare directly with a list built from the ordered set
// esperados. An archive that cannot be opened gives an empty list, which then fails a comparison
// with the expected files.
QStringList entradasZip(const QString &caminho)
{
    QStringList r;
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY, &erro);
    if (!z)
        return r;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
        r << QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0));
    // The archive was opened only for reading, so it is closed by discarding: nothing is written
    // back.
    zip_discard(z);
    r.sort();
    return r;
}

// A clean competence 03/2023 of the prefeitura's governo 1 and a run whose
// writers are doubles writing one line each.
class SimGeracaoRunTeste : public ::testing::Test {
protected:
    // The rows and ctx have to be in place before montaEscritores(), the last step, because the
    // order of the writers is worked out from both.
    SimGeracaoRunTeste()
    {
        sql("INSERT INTO GOVERNOS (GOVCOD, GOVNOME, GOVTIPO) VALUES (1, 'Prefeitura', 1)");
        sql("INSERT INTO GOVERNOS (GOVCOD, GOVNOME, GOVTIPO) VALUES (2, 'Câmara', 2)");
        sql("INSERT INTO SIM_EP2004 (EP_COMPETENCIA, EP_GRUPO_FONTE) VALUES ('002023', '1')");
        sql("INSERT INTO SIM_RE201 (RE_COMPETENCIA, RE_GRUPO_FONTE) VALUES ('002023', '1')");
        sql("INSERT INTO ASSINATURASIM (ASSCOD, ASSGOVERNO) VALUES (1, 1)");
        sql("INSERT INTO SIM_FP958 (FP_COMPETENCIA, GOVERNO) VALUES ('032023', 1)");
        // February is already locked for governo 1: the row with CODARQ '000' is the mark of a
        // competence, and its ORDEM holds the state, 'N' in progress or 'S' locked.
        sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, GOVERNO) VALUES ('022023', '000', 'S', 1)");

        ctx.CodigoMunicipio = QStringLiteral("057");
        // Only the temporary root exists at this point. A test that needs something in this folder
        // before the run has to create the path itself.
        ctx.PastaSaida = QDir(m_saida.path()).filePath(QStringLiteral("057/PAAAA/032023"));
        ctx.NomeMunicipio = QStringLiteral("Cidade");
        ctx.Competencia = QStringLiteral("032023");
        ctx.Exercicio = 2023;
        ctx.GovernoAtual = 1;
        ctx.TipoGovernoSim = 1;
        ctx.TipoEntidadeSim = 1;
        ctx.CodigoEntidadeSim = QStringLiteral("PAAAA");
        ctx.processaEventos = [this] { ++eventos; };

        janela.habilitaGerar = [this](bool sim) { gerar.push_back(sim); };
        janela.relatorioErros = [this](int tag) { relatorios.push_back(tag); };
        janela.conferencia = [this](const platform::report::PreparedReport &r) { conferencias.push_back(r.lines()); };
        janela.abrePasta = [this](const QString &p) { pastasAbertas << p; };
        // The options keep the address of the member registry, so a test may assign a new registry
        // to registro and the run still finds it.
        opcoes.escritores = &registro;
        opcoes.nomeEntidade = QStringLiteral("PREFEITURA MUNICIPAL");
        opcoes.data = QDate(2023, 4, 5);
        montaEscritores();
    }

    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &comando, const platform::Params &params = {}) { db().exec(comando, params); }
    int conta(const QString &consulta, const platform::Params &params = {})
    {
        return db().scalar(consulta, params).toInt();
    }
    // Turns the mark of 03/2023 for governo 1 into one letter: "-" for none, "N" for in progress,
    // "S" for locked. The competence and governo are fixed here and do not follow ctx.
    QString marca() const
    {
        // The cast is needed because db() is not const while this method is; here the database is
        // only handed to SimLeMarca.
        switch (SimLeMarca(const_cast<SimGeracaoRunTeste *>(this)->db(), QStringLiteral("032023"), 1)) {
        case SimEstadoMarca::Livre: return QStringLiteral("-");
        case SimEstadoMarca::EmProcessamento: return QStringLiteral("N");
        case SimEstadoMarca::Bloqueada: return QStringLiteral("S");
        }
        return {};
    }
    // Lists the files by name without the archive, so the result can be compared with the block
    // files alone. A folder that does not exist gives an empty list.
    QStringList arquivosDaPasta() const
    {
        QStringList r = QDir(ctx.PastaSaida).entryList(QDir::Files, QDir::Name);
        r.removeIf([](const QString &n) { return n.endsWith(QStringLiteral(".zip")); });
        return r;
    }

    // Every writer of the order (both passes) as a double writing one line
    // into a file of its own; the services as doubles too.
    void montaEscritores()
    {
        // The order depends on the entity type in ctx as well as on the database. After changing
        // the type, a test must rebuild the registry, or buttons of the new order could lack a
        // double.
        const CondicoesOrdemSim c = CondicoesOrdemSimDe(ctx, db(), QStringLiteral("N"));
        QStringList botoes = BotoesDaOrdem(OrdemEscritoresSiafic(c));
        botoes += BotoesDaOrdem(OrdemBalancetesSiafic(c));
        // A button may stand in both passes, but the registry needs one double per name.
        botoes.removeDuplicates();
        const QStringList extensoes = {"BAS", "ORC", "CRD", "DCD", "BAL", "LCO"};
        int i = 0;
        for (const QString &botao : botoes) {
            // Two letters counted in base 26 keep the file names apart: writer 0 gets AA, code 101
            // and AA202303.BAS; writer 27 gets BB, code 128 and BB202303.DCD. Writer 29 would get
            // BD, yet with LCO, so it cannot meet the BD202303.BAL of the expense balance service.
            const QString prefixo = QString(QChar('A' + i / 26)) + QChar('A' + i % 26);
            const QString codigo = QString::number(101 + i);
            const QString extensao = extensoes[i % extensoes.size()];
            ++i;
            registro.registra(botao, [this, botao, prefixo, codigo, extensao](SimContexto &c, platform::Database &d) {
                // Noted before anything can fail, so a writer whose action throws still counts as
                // called.
                chamados << botao;
                // Looked up when the writer runs, not when it is registered, so a test can set the
                // action after the fixture is built. It comes before the double's own file: if it
                // throws, that file is not written.
                if (acaoDoEscritor)
                    acaoDoEscritor(botao, c, d);
                const QString arquivo = NomeArquivoSim(prefixo, c.Competencia, extensao);
                // A button called again in the second pass is recorded in chamados but neither
                // writes nor registers its file twice.
                if (QFile::exists(QDir(c.PastaSaida).filePath(arquivo)))
                    return;   // second balance pass
                // Replaces whatever lines the test's action left in the context, so they do not
                // end up in this writer's file.
                c.LinhasArquivoSim = QStringList{QStringLiteral("\"%1\",\"057\"").arg(codigo)};
                GravaArquivoSim(c, d, codigo, arquivo, botao, QStringLiteral("A"), QStringLiteral("1"), 1,
                                c.GovernoAtual, Currency::fromInteger(10));
                // Reached only once the file has been written. As a set it ignores a file written
                // again by a later run of the same test.
                esperados.insert(arquivo);
            });
        }
        registro.registra(ServicoVerificadorSim, [this](SimContexto &, platform::Database &) { chamados << "Checa2010"; });
        registro.registra(ServicoBalanceteReceitaSim, [this](SimContexto &c, platform::Database &) {
            chamados << "Button35";
            // The mode is noted during the call because the run puts it back: the clean run
            // expects 2 here and 0 in ctx afterwards.
            modosBalancete.push_back(c.ModoBalanceteSim);
        });
        // Unlike the other doubles, this service writes its file at every call. Only runs that
        // reach the finish call it, so BD202303.BAL in the folder shows that the finish was
        // reached.
        registro.registra(ServicoBalanceteDespesaSim, [this](SimContexto &c, platform::Database &d) {
            chamados << "GravaArquivoBD302";
            const QString arquivo = NomeArquivoSim(QStringLiteral("BD"), c.Competencia, QStringLiteral("BAL"));
            c.LinhasArquivoSim = QStringList{QStringLiteral("\"302\",\"057\"")};
            GravaArquivoSim(c, d, QStringLiteral("302"), arquivo, QStringLiteral("Balancete de Despesas"),
                            QStringLiteral("D"), QStringLiteral("1"), 1, c.GovernoAtual, Currency());
            esperados.insert(arquivo);
        });
    }

    SimFimGeracao gera() { return GeraSimSiafic(ctx, db(), opcoes, janela); }
    QStringList textos() const { return prompt.texts(); }

    // Members are built in this order and destroyed in reverse: the root outlives the database,
    // and m_saida exists before the constructor derives PastaSaida from it.
    testing_support::TempRoot m_raiz;
    testing_support::TempDatabase m_temp;
    QTemporaryDir m_saida;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
    SimJanelaGeracao janela;
    SimOpcoesGeracao opcoes;
    RegistroEscritoresSim registro;
    // Optional hook, called with the button's name by the doubles of the order but not by the
    // three services. Tests use it to log findings, write extra files, throw or start a nested
    // run.
    std::function<void(const QString &, SimContexto &, platform::Database &)> acaoDoEscritor;
    QStringList chamados;
    // Names of the files the doubles wrote, in the order the folder and archive listings are
    // compared in. Files written by a test's own action are not added.
    std::set<QString> esperados;
    // Values passed to habilitaGerar, in order; {false, true} means disabled during the run and
    // enabled again at its end.
    std::vector<bool> gerar;
    std::vector<int> relatorios;
    std::vector<QStringList> conferencias;
    std::vector<int> modosBalancete;
    QStringList pastasAbertas;
    int eventos = 0;
};

const QString kConfirmaValores = QStringLiteral("Valores da Competência, CONFIRMA?");
// Last question but one of a run without findings. A run with warnings only asks the variant that
// also mentions the Ofício.
const QString kGerarEBloquear = QStringLiteral(
    "O SIM foi Gerado com Sucesso. Deseja Gerar Arquivos e Bloquear novos Lançamentos para esta Competência ?");
const QString kGerarOficioEBloquear = QStringLiteral(
    "O SIM foi Gerado com Sucesso. Deseja Gerar Arquivos e Ofício e Bloquear novos Lançamentos para esta Competência ?");
const QString kRemovido = QStringLiteral("Removido o Histórico do SIM para Março de 2023");
const QString kConferencia = QStringLiteral("SIM gerado apenas para coferência!");

}

// All three questions get a yes: confirm the values, generate and lock, then the lock's own
// question. The fourth entry is the notice about the archive and takes no answer.
TEST_F(SimGeracaoRunTeste, CleanRunConfirmedLocksArchivesTheBlockFilesAndOpensTheFolder)
{
    // What an earlier run killed while writing a file left in the folder.
    ASSERT_TRUE(QDir().mkpath(ctx.PastaSaida));
    platform::writeWholeFile(QDir(ctx.PastaSaida).filePath(QStringLiteral("IF202303.DCD.~b3byff")), "meio arquivo");
    prompt.answer(true);
    prompt.answer(true);
    prompt.answer(true);
    EXPECT_EQ(gera(), SimFimGeracao::Bloqueada);

    ASSERT_EQ(prompt.entries().size(), 4u) << textos().join("\n").toStdString();
    EXPECT_EQ(prompt.entries()[0].text, kConfirmaValores);
    EXPECT_EQ(prompt.entries()[1].text, kGerarEBloquear);
    EXPECT_EQ(prompt.entries()[2].text, SimPerguntaBloqueio(QStringLiteral("032023")));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(prompt.entries()[i].kind, testing_support::ScriptedPrompt::Entry::Question);
        // The questions are offered with No as the default, so an accidental confirmation does not
        // lock the competence.
        EXPECT_FALSE(prompt.entries()[i].defaultYes);
        EXPECT_EQ(prompt.entries()[i].caption, QStringLiteral("Confirmação"));
    }
    EXPECT_TRUE(prompt.entries()[3].text.startsWith(QStringLiteral("Backup foi realizado com sucesso!")));
    // The count in the notice has to include the BD file, which the finish adds after the writers
    // of the order.
    EXPECT_TRUE(prompt.entries()[3].text.contains(QStringLiteral("%1 arquivo(s)").arg(esperados.size())));

    EXPECT_EQ(marca(), QStringLiteral("S"));
    const QStringList blocos(esperados.begin(), esperados.end());
    // Exact equality also proves that the half-written file placed in the folder before the run
    // was removed, and the next check that it did not reach the archive.
    EXPECT_EQ(arquivosDaPasta(), blocos);
    EXPECT_EQ(entradasZip(QDir(ctx.PastaSaida).filePath(QStringLiteral("057202303PAAAA.zip"))), blocos);
    EXPECT_EQ(pastasAbertas, QStringList{ctx.PastaSaida});
    EXPECT_TRUE(relatorios.empty());

    // The conference report lists the governo's register rows, the mark row left out.
    ASSERT_EQ(conferencias.size(), 1u);
    const QStringList &linhas = conferencias[0];
    // Codes compare as text, so '000' falls below '100' and the mark row stays out, while the
    // doubles' codes start at 101.
    const int presentes = conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = '032023' AND CODARQ > '100'");
    EXPECT_TRUE(linhas.contains(QStringLiteral("%1 - Arquivos Presentes na Remessa").arg(presentes)));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Cidade,5 de Abril de 2023")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("PREFEITURA MUNICIPAL")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("BD202303.BAL BALANCETE DE DESPESAS 1")));
    EXPECT_EQ(modosBalancete, std::vector<int>{2});
    EXPECT_EQ(ctx.ModoBalanceteSim, 0);

    EXPECT_EQ(gerar, (std::vector<bool>{false, true}));
    EXPECT_EQ(ctx.TipoEnvioSim, QStringLiteral("M"));
    EXPECT_EQ(ctx.GeracaoIniciada, 1);
    EXPECT_EQ(ctx.GovernoCamaraSim, 2);
    EXPECT_TRUE(chamados.contains("Checa2010"));
    EXPECT_GT(eventos, 10);
    EXPECT_FALSE(janela.emGeracao);
}

TEST_F(SimGeracaoRunTeste, AnErrorBeforeTheFirstGateStopsWithTheErrorReportAndNoMark)
{
    // The revenue is worth 100 but its only source row carries 60. That difference of 40 is an
    // error found before any writer is called, so no mark is set and nothing is asked.
    sql("INSERT INTO RECEITA_ORC (REOCOD, REOVALOR, REOTALAO) VALUES (1, 100, 'T1')");
    sql("INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFVALOR) VALUES (1, 1, 60)");
    EXPECT_EQ(gera(), SimFimGeracao::Parada);
    EXPECT_EQ(relatorios, std::vector<int>{1});
    EXPECT_EQ(marca(), QStringLiteral("-"));
    EXPECT_TRUE(chamados.isEmpty());
    EXPECT_TRUE(textos().isEmpty());
}

TEST_F(SimGeracaoRunTeste, AnErrorLoggedByAWriterRemovesTheMarkAndClearsTheCompetence)
{
    // One logged error is enough: the run still reaches the checker once, then opens the error
    // report and removes the mark, the files and the register rows without asking anything.
    acaoDoEscritor = [](const QString &botao, SimContexto &c, platform::Database &d) {
        if (botao == QStringLiteral("B703"))
            GravaErroSim(c, d, OcorrenciaErro, "T", "R", "C", "falha do escritor", "", "", 0);
    };
    EXPECT_EQ(gera(), SimFimGeracao::ComErros);
    EXPECT_EQ(textos(), QStringList{kRemovido});
    EXPECT_EQ(relatorios, std::vector<int>{1});
    EXPECT_EQ(marca(), QStringLiteral("-"));
    EXPECT_TRUE(arquivosDaPasta().isEmpty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = '032023'"), 0);
    EXPECT_FALSE(QFile::exists(QDir(ctx.PastaSaida).filePath(QStringLiteral("057202303PAAAA.zip"))));
    // The balance writers do not run again after an error.
    EXPECT_EQ(chamados.count("Checa2010"), 1);
}

// A writer of a run whose competence another workstation took over meets that
// run's clearing as a conflict: the run ends with the takeover's message, not
// the engine's text. The same conflict while it still holds the competence is
// the error it is.
TEST_F(SimGeracaoRunTeste, AConflictAfterATakeoverEndsWithTheTakeoversMessage)
{
    for (const bool assumida : {true, false}) {
        SCOPED_TRACE(assumida);
        // Each case starts without a mark. One left in progress by the case before would make the
        // run ask whether to continue, and no answer is scripted.
        sql("DELETE FROM SIM_ARQUIVOS WHERE MESANO = '032023'");
        acaoDoEscritor = [&](const QString &botao, SimContexto &, platform::Database &) {
            if (botao != QStringLiteral("B703"))
                return;
            if (assumida) {
                // A second connection, under its own name but with the same settings, plays the
                // other workstation. Changing NOME on the mark in progress is what makes this run
                // lose the competence.
                platform::Database outra(QStringLiteral("estacao_que_assume"));
                outra.configure(db().settings());
                outra.exec("UPDATE SIM_ARQUIVOS SET NOME = 'outra-estacao' WHERE MESANO = '032023' AND CODARQ = '000' "
                           "AND ORDEM = 'N'");
            }
            // The conflict is thrown directly instead of being provoked, so both cases meet the
            // same error and differ only in who holds the mark.
            throw DatabaseError(QStringLiteral("deadlock\nupdate conflicts with concurrent update"),
                                DatabaseError::Refusal::Deadlock);
        };
        // The prompt keeps the texts of both cases, so only those after this position belong to
        // the current one.
        const qsizetype antes = textos().size();
        if (assumida) {
            EXPECT_EQ(gera(), SimFimGeracao::Parada);
            EXPECT_EQ(textos().mid(antes), QStringList{SimMensagemMarcaAssumida()});
        } else {
            EXPECT_THROW(gera(), DatabaseError);
            EXPECT_EQ(textos().mid(antes), QStringList());
        }
        // Must hold after a normal return as well as after an exception; a flag left set would
        // make the next start end as JaEmGeracao.
        EXPECT_FALSE(janela.emGeracao);
    }
}

TEST_F(SimGeracaoRunTeste, ControlTotalsWithAnEmptySideAreADifference)
{
    // The first pair of totals agrees, 5 and 5. The second sets an empty value against 7, and the
    // empty side is not skipped: the run ends with errors.
    acaoDoEscritor = [](const QString &botao, SimContexto &c, platform::Database &d) {
        if (botao == QStringLiteral("B703")) {
            c.LinhasArquivoSim = QStringList{"x"};
            GravaArquivoSimComTotais(c, d, "703", "ZZ202303.CRD", "Totais", "B", "1", 1, c.GovernoAtual,
                                     Currency::fromInteger(5), Currency::fromInteger(5), Currency(),
                                     Currency::fromInteger(7));
        }
    };
    EXPECT_EQ(gera(), SimFimGeracao::ComErros);
    // The finding is gone with the competence; the report was opened on it.
    EXPECT_EQ(relatorios, std::vector<int>{1});
    EXPECT_EQ(marca(), QStringLiteral("-"));
}

TEST_F(SimGeracaoRunTeste, WarningsOnlyAndNoToTheLastQuestionKeepMarkFilesAndHistory)
{
    // A warning does not stop the run but changes its questions: another confirmation text, then
    // the offer of the warnings report, then the lock question that mentions the Ofício.
    acaoDoEscritor = [](const QString &botao, SimContexto &c, platform::Database &d) {
        if (botao == QStringLiteral("B703"))
            GravaErroSim(c, d, OcorrenciaAviso, "T", "R", "C", "aviso do escritor", "", "", 0);
    };
    prompt.answer(true);    // Confirma Valores
    prompt.answer(false);   // Avisos: no report
    prompt.answer(false);   // lock
    EXPECT_EQ(gera(), SimFimGeracao::Mantida);
    ASSERT_EQ(prompt.entries().size(), 3u) << textos().join("\n").toStdString();
    EXPECT_EQ(prompt.entries()[0].text, QStringLiteral("Confirma Valores para esta competência?"));
    EXPECT_EQ(prompt.entries()[1].caption, QStringLiteral("Avisos"));
    EXPECT_TRUE(prompt.entries()[1].text.startsWith(QStringLiteral("Sim Gerado com Sucesso! Arquivos salvos na Pasta ")));
    EXPECT_EQ(prompt.entries()[2].text, kGerarOficioEBloquear);
    EXPECT_EQ(marca(), QStringLiteral("N"));
    // The sizes match only if the finish ran, since esperados then includes the BD file. The no to
    // the lock keeps everything and leaves the mark in progress.
    EXPECT_EQ(arquivosDaPasta().size(), int(esperados.size()));
    EXPECT_GT(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = '032023' AND CODARQ <> '000'"), 0);
    EXPECT_EQ(conferencias.size(), 1u);
}

// The first pair of totals differs, 0 against 5 and then 5 against 0. Unlike a difference in the
// second pair, this does not end as ComErros: the competence is removed with no question and no
// message.
TEST_F(SimGeracaoRunTeste, WarningsOnlyAndASumDifferingEitherWayRemovesTheCompetenceSilently)
{
    struct Caso {
        int somatorio, somaVarneo;
    };
    // Both cases can share one fixture because the first run clears its mark and files, so the
    // second starts free.
    for (const Caso c : {Caso{0, 5}, Caso{5, 0}}) {
        // Here c is the case, captured by value, and the parameter ctx hides the fixture's member
        // of the same name.
        acaoDoEscritor = [c](const QString &botao, SimContexto &ctx, platform::Database &d) {
            if (botao != QStringLiteral("B703"))
                return;
            // The warning puts the run on the warnings-only path; without any finding it would be
            // a clean run and ask its first question.
            GravaErroSim(ctx, d, OcorrenciaAviso, "T", "R", "C", "aviso do escritor", "", "", 0);
            ctx.LinhasArquivoSim = QStringList{"x"};
            GravaArquivoSimComTotais(ctx, d, "703", "ZZ202303.CRD", "Totais", "B", "1", 1, ctx.GovernoAtual,
                                     Currency::fromInteger(c.somatorio), Currency::fromInteger(c.somaVarneo),
                                     Currency(), Currency());
        };
        EXPECT_EQ(gera(), SimFimGeracao::Removida) << c.somatorio << '/' << c.somaVarneo;
        EXPECT_TRUE(textos().isEmpty()) << textos().join("\n").toStdString();
        EXPECT_EQ(marca(), QStringLiteral("-"));
        EXPECT_TRUE(arquivosDaPasta().isEmpty());
    }
}

TEST_F(SimGeracaoRunTeste, ARunCountsItsStepsAndRowsAfresh)
{
    // What an earlier run of the same window left behind.
    ctx.PassoSim = 57;
    ctx.ContadorRegistrosSim = 12;
    std::vector<int> itens, geral;
    ctx.mostraProgressoItens = [&](int v) { itens.push_back(v); };
    ctx.mostraProgressoGeral = [&](int v) { geral.push_back(v); };
    std::optional<std::pair<std::vector<int>, int>> noPrimeiroEscritor;
    // Only the first writer's view is kept: by then the item progress must have been reset once,
    // to 0, and the row counter must no longer hold the 12.
    acaoDoEscritor = [&](const QString &, SimContexto &c, platform::Database &) {
        if (!noPrimeiroEscritor)
            noPrimeiroEscritor = {itens, c.ContadorRegistrosSim};
    };
    prompt.answer(true);
    prompt.answer(false);
    EXPECT_EQ(gera(), SimFimGeracao::Removida);
    ASSERT_TRUE(noPrimeiroEscritor);
    EXPECT_EQ(noPrimeiroEscritor->first, std::vector<int>{0});
    EXPECT_EQ(noPrimeiroEscritor->second, 0);
    ASSERT_FALSE(geral.empty());
    // The overall progress is a percentage. Steps counted on from the 57 left in ctx could carry
    // it past 100.
    EXPECT_LE(*std::max_element(geral.begin(), geral.end()), 100);
}

// The values are confirmed and the no goes to the question about generating and locking. That no
// removes mark and files and shows the removal message.
TEST_F(SimGeracaoRunTeste, NoToTheFirstQuestionOfACleanRunRemovesTheHistory)
{
    prompt.answer(true);
    prompt.answer(false);
    EXPECT_EQ(gera(), SimFimGeracao::Removida);
    EXPECT_EQ(textos(), (QStringList{kConfirmaValores, kGerarEBloquear, kRemovido}));
    EXPECT_EQ(marca(), QStringLiteral("-"));
    EXPECT_TRUE(arquivosDaPasta().isEmpty());
}

TEST_F(SimGeracaoRunTeste, AMonthNotClosedGivesACheckOnlyRun)
{
    // This single unit of governo 1, flagged for individual SIM, is enough to make the run treat
    // March as not closed and ask whether to go on for conference only.
    sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDSIMINDIVIDUAL, UNDGOVERNO) "
        "VALUES ('02', '01', '0201', 'SECRETARIA', 1, 1)");
    prompt.answer(true);   // generate for conference only
    EXPECT_EQ(gera(), SimFimGeracao::ApenasConferencia);
    ASSERT_EQ(prompt.entries().size(), 2u) << textos().join("\n").toStdString();
    EXPECT_TRUE(prompt.entries()[0].text.endsWith(QStringLiteral("Competência Não Encerrada. Gera SIM Apenas para Conferência?")));
    EXPECT_EQ(prompt.entries()[1].text, kConferencia);
    // The mark stays in progress and the writers' files stay in the folder, but no conference
    // report is made and no lock is offered.
    EXPECT_EQ(marca(), QStringLiteral("N"));
    EXPECT_FALSE(esperados.empty());
    esperados.erase(NomeArquivoSim("BD", "032023", "BAL"));   // written by the finish only
    EXPECT_EQ(arquivosDaPasta(), QStringList(esperados.begin(), esperados.end()));
    EXPECT_TRUE(conferencias.empty());
}

TEST_F(SimGeracaoRunTeste, MissingNeighbourServicesAreErrorsThatStopBeforeTheLock)
{
    // Copies the registry without the three services. Each absence has to be logged as an error of
    // its own, with the service's name in CAMPO.
    RegistroEscritoresSim semServicos;
    for (const QString &nome : registro.nomes())
        if (nome != ServicoVerificadorSim && nome != ServicoBalanceteReceitaSim && nome != ServicoBalanceteDespesaSim)
            semServicos.registra(nome, *registro.procura(nome));
    opcoes.escritores = &semServicos;
    EXPECT_EQ(gera(), SimFimGeracao::ComErros);
    EXPECT_EQ(marca(), QStringLiteral("-"));
    EXPECT_EQ(textos(), QStringList{kRemovido});
    // The findings can still be counted after the run, although the mark and the history have been
    // removed.
    const int erros = conta("SELECT COUNT(*) FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro' AND CAMPO IN "
                            "('Checa2010', 'Button35', 'GravaArquivoBD302')");
    EXPECT_EQ(erros, 3);
}

TEST_F(SimGeracaoRunTeste, ASecondStartDuringARunDoesNothing)
{
    // Starts with a value other than the expected one, so the check fails if the nested call never
    // happens.
    SimFimGeracao interna = SimFimGeracao::Parada;
    // The second start comes from inside a writer, while the first run is active. It must return
    // before calling any writer, or B703 would start runs without end.
    acaoDoEscritor = [&](const QString &botao, SimContexto &, platform::Database &) {
        if (botao == QStringLiteral("B703"))
            interna = gera();
    };
    prompt.answer(false);   // Valores da Competência, CONFIRMA?
    EXPECT_EQ(gera(), SimFimGeracao::Removida);
    EXPECT_EQ(interna, SimFimGeracao::JaEmGeracao);
    EXPECT_EQ(chamados.count("B703"), 1);
    EXPECT_FALSE(janela.emGeracao);
}

TEST_F(SimGeracaoRunTeste, SupportModeReachesTheCleanFinishDespiteWriterErrors)
{
    // In support mode the same writer error that otherwise ends the run as ComErros is passed
    // over: the checker is not called and the run asks for the values. The no then removes the
    // competence without the removal message.
    ctx.ModoSuporteSim = 1;
    acaoDoEscritor = [](const QString &botao, SimContexto &c, platform::Database &d) {
        if (botao == QStringLiteral("B703"))
            GravaErroSim(c, d, OcorrenciaErro, "T", "R", "C", "falha do escritor", "", "", 0);
    };
    prompt.answer(false);
    EXPECT_EQ(gera(), SimFimGeracao::Removida);
    EXPECT_EQ(textos(), QStringList{kConfirmaValores});
    EXPECT_FALSE(chamados.contains("Checa2010"));
}

TEST_F(SimGeracaoRunTeste, MonthZeroStopsAfterTheRepairs)
{
    // The month part is 00, which is no month to generate: the run shows one message, puts the
    // focus on the month once and stops.
    ctx.Competencia = QStringLiteral("002023");
    int foco = 0;
    janela.focoMes = [&] { ++foco; };
    EXPECT_EQ(gera(), SimFimGeracao::Parada);
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Escolha o Mês de Geração")});
    EXPECT_EQ(foco, 1);
}

TEST(SimGeracaoDemo, RealWritersOnTheDemoDatabaseNameTheMissingOnesAndNeitherLockNorArchive)
{
    testing_support::TempRoot raiz;
    testing_support::TempDatabase temp(schema::Content::WithDemoData);
    QTemporaryDir saida;
    auto &db = temp.db();
    // The fixture is not used here, so the rows it would have added are repeated on top of the
    // demo data.
    db.exec("INSERT INTO SIM_EP2004 (EP_COMPETENCIA, EP_GRUPO_FONTE) VALUES ('002023', '1')");
    db.exec("INSERT INTO SIM_RE201 (RE_COMPETENCIA, RE_GRUPO_FONTE) VALUES ('002023', '1')");
    db.exec("INSERT INTO ASSINATURASIM (ASSCOD, ASSGOVERNO) VALUES (1, 1)");
    db.exec("INSERT INTO SIM_FP958 (FP_COMPETENCIA, GOVERNO) VALUES ('032023', 1)");
    db.exec("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, GOVERNO) VALUES ('022023', '000', 'S', 1)");

    SimContexto ctx;
    ctx.CodigoMunicipio = QStringLiteral("057");
    ctx.PastaSaida = saida.path();
    ctx.Competencia = QStringLiteral("032023");
    ctx.Exercicio = 2023;
    ctx.GovernoAtual = 1;
    ctx.TipoGovernoSim = 1;
    ctx.TipoEntidadeSim = 1;
    ctx.CodigoEntidadeSim = QStringLiteral("PAAAA");

    // The built writers, with a checker that records what the writers left in the folder.
    RegistroEscritoresSim registro = EscritoresSim();
    // Listed from within the checker because the run ends with errors and clears the folder; a
    // listing made afterwards would come too late.
    QStringList escritos;
    registro.registra(ServicoVerificadorSim, [&](SimContexto &c, platform::Database &) {
        escritos = QDir(c.PastaSaida).entryList(QDir::Files, QDir::Name);
    });
    SimOpcoesGeracao opcoes;
    opcoes.escritores = &registro;
    SimJanelaGeracao janela;
    int relatorios = 0;
    janela.relatorioErros = [&](int) { ++relatorios; };
    testing_support::ScriptedPrompt prompt;

    // No answer is scripted: the run has to end with errors before its first question, leaving
    // only the removal message.
    EXPECT_EQ(GeraSimSiafic(ctx, db, opcoes, janela), SimFimGeracao::ComErros);
    EXPECT_EQ(relatorios, 1);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Removido o Histórico do SIM para Março de 2023")});
    EXPECT_EQ(SimLeMarca(db, QStringLiteral("032023"), 1), SimEstadoMarca::Livre);
    EXPECT_TRUE(QDir(saida.path()).entryList({"*.zip"}, QDir::Files).isEmpty());
    for (const QString &f : escritos)
        EXPECT_TRUE(f.endsWith(QStringLiteral(".CRD"))) << f.toStdString();

    // Every writer of the order that nobody has built would be named in the findings; every one is built now.
    const CondicoesOrdemSim c = CondicoesOrdemSimDe(ctx, db, QStringLiteral("N"));
    // Counts the buttons of the order that have no entry in the registry. For each one the run
    // must have logged an error with the matching message; the count itself must be zero.
    int faltantes = 0;
    for (const QString &botao : BotoesDaOrdem(OrdemEscritoresSiafic(c))) {
        if (EscritoresSim().procura(botao))
            continue;
        ++faltantes;
        EXPECT_TRUE(db.exists("SELECT 1 FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro' AND ERRO = :E",
                              {{"E", MensagemGeradorIndisponivel(botao).left(200)}}))
            << botao.toStdString();
    }
    EXPECT_EQ(faltantes, 0);
    EXPECT_FALSE(db.exists("SELECT 1 FROM SIM_ERROS WHERE ERRO STARTING WITH 'Gerador '"));
    EXPECT_TRUE(EscritoresSim().procura(QStringLiteral("B703")));
}

TEST_F(SimGeracaoRunTeste, AConsortiumRunsItsShortSetLeavesGerarDisabledAndArchivesUnderItsCnpj)
{
    ctx.TipoEntidadeSim = 5;
    ctx.CnpjEntidadeSim = QStringLiteral("07.954.571/0001-04");
    // Entity type 5 has a shorter order, so the doubles are registered anew. Clearing esperados
    // drops names that belong to the earlier set.
    registro = RegistroEscritoresSim();
    esperados.clear();
    montaEscritores();
    for (int i = 0; i < 3; ++i)
        prompt.answer(true);
    EXPECT_EQ(gera(), SimFimGeracao::Bloqueada);
    // Disabled at the start and not enabled again, unlike the prefeitura's run, which records
    // {false, true}.
    EXPECT_EQ(gerar, std::vector<bool>{false});
    EXPECT_FALSE(chamados.contains("Checa2010"));
    const CondicoesOrdemSim c = CondicoesOrdemSimDe(ctx, db(), QStringLiteral("N"));
    QStringList curtos = BotoesDaOrdem(OrdemEscritoresSiafic(c));
    chamados.removeAll("Button35");
    chamados.removeAll("GravaArquivoBD302");
    // With the two balance services taken out, the calls equal the short order exactly: each
    // button once and in sequence, so no second pass took place.
    EXPECT_EQ(chamados, curtos);
    // The archive's name is built from the CNPJ stripped to its 14 digits, then year and month
    // 202303, then CP; the municipality code used for the prefeitura does not appear.
    EXPECT_EQ(entradasZip(QDir(ctx.PastaSaida).filePath(QStringLiteral("07954571000104202303CP.zip"))),
              QStringList(esperados.begin(), esperados.end()));
}

// The archive cannot be written (a folder holds its name, as a full disk or a
// cut would stop it): the competence is not locked without its archive; it
// stays in progress, and the next run takes it over up to a locked, complete
// archive.
TEST_F(SimGeracaoRunTeste, AnArchiveThatCannotBeWrittenLeavesTheCompetenceInProgress)
{
    const QString zip = QDir(ctx.PastaSaida).filePath(QStringLiteral("057202303PAAAA.zip"));
    // Creating this path also creates the output folder above it, so the writers can work and only
    // the archive fails.
    QDir().mkpath(zip);
    for (int i = 0; i < 3; ++i)
        prompt.answer(true);
    EXPECT_THROW(gera(), FileError);
    EXPECT_EQ(marca(), QStringLiteral("N"));
    // All three answers were used, so the failure came after the lock was confirmed; the mark must
    // still be N and not S.
    EXPECT_TRUE(prompt.allAnswered());

    QDir().rmdir(zip);
    // One answer more than before: the mark left in progress makes the second run ask first
    // whether to continue.
    for (int i = 0; i < 4; ++i)
        prompt.answer(true);
    EXPECT_EQ(gera(), SimFimGeracao::Bloqueada);
    EXPECT_TRUE(textos().contains(
        QStringLiteral("SIM em processamento em outro terminal ou teve uma tentativa interrompida. Continua a Geração?")));
    EXPECT_EQ(marca(), QStringLiteral("S"));
    const QStringList blocos(esperados.begin(), esperados.end());
    EXPECT_EQ(entradasZip(zip), blocos);
}

// Two governos generate at once on one database: each run empties and tests
// only its own findings (and those of no governo); the other's stay.
TEST_F(SimGeracaoRunTeste, FindingsOfAnotherGovernosRunNeitherStopNorVanish)
{
    // InsereErroSim takes the governo as its last argument, here 2, whereas GravaErroSim takes it
    // from the context. This finding exists before the run empties its own.
    InsereErroSim(db(), OcorrenciaErro, "T", "R", "C", "da câmara, antes", "", "", 0, 2);
    acaoDoEscritor = [](const QString &botao, SimContexto &, platform::Database &d) {
        if (botao == QStringLiteral("B703"))
            InsereErroSim(d, OcorrenciaErro, "T", "R", "C", "da câmara, durante", "", "", 0, 2);
    };
    for (int i = 0; i < 3; ++i)
        prompt.answer(true);
    // The run of governo 1 must count as clean: an error of governo 2 logged while it is running
    // does not keep it from locking.
    EXPECT_EQ(gera(), SimFimGeracao::Bloqueada);
    // One finding from before the run and one from during it, both still there.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS WHERE GOVERNO = 2"), 2);

    // The run's own findings carry its governo.
    SimContexto outro = ctx;
    GravaErroSim(outro, db(), OcorrenciaAviso, "T", "R", "C", "do governo 1", "", "", 0);
    // The count of exactly one also shows that the finished run left no finding of its own under
    // governo 1.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS WHERE GOVERNO = 1"), 1);
}
