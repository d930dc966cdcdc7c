/*
 * Checks how the procurement writers are ordered, which register values and read-back settings
 * they use, and how GeraBlocoLicitacaoSim runs them as one block. The first tests compare plain
 * lookup results. The block tests replace the command's links (clearing, error report, folder
 * opening, writers) with lambdas that append to one list, chamados, so a single comparison proves
 * both which steps ran and in what order. Where the lock on a month matters, the real
 * LimpaCompetencia is linked instead, and the last test calls the real registered writers.
 */
#include "sim/blocks/licitacao/LicitacaoSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/history/LimpaCompetencia.h"
#include "../EscritorSimFixtureTest.h"
#include "TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

using testing_support::ScriptedPrompt;
using testing_support::TempRoot;

// --- Order ---------------------------------------------------------------------------

TEST(OrdemLicitacao, TheOlderWindowsWritersByYearAndEntityType)
{
    // The three lists are the places in the older window's run where procurement writers are
    // inserted. List comparison depends on order, so a swapped pair fails as much as a missing
    // name.
    struct Caso {
        const char *ano;
        int tipoEntidade;
        QStringList apos, inicio, obras;
    };
    const QStringList de2010{"CL503", "MC504", "LI501", "PE502", "LT505", "TL506", "DL507", "CO511", "CT513"};
    const QStringList posteriores{"CL2011", "MC2011", "LI2011", "PE2011", "LT2011", "TL2011", "CO2011", "CT2011"};
    // Entity type 5 gets no procurement writers in either year tried, and neither does 2009.
    // DL2011 opens the next group in 2010 and 2012; by 2015 that slot is empty and DL2015 and
    // PS2018 follow the works writers instead.
    const std::vector<Caso> casos{
        {"2009", 1, {}, {}, {}},
        {"2010", 1, de2010, {"DL2011"}, {}},
        {"2012", 2, posteriores, {"DL2011"}, {}},
        {"2015", 1, posteriores, {}, {"DL2015", "PS2018"}},
        {"2022", 3, posteriores, {}, {"DL2015", "PS2018"}},
        {"2015", 5, {}, {}, {}},
        {"2010", 5, {}, {}, {}},
    };
    for (const Caso &c : casos) {
        const OrdemLicitacaoAnteriorSim o = OrdemLicitacaoSimAnterior(QString::fromLatin1(c.ano), c.tipoEntidade);
        EXPECT_EQ(o.aposTransferencias, c.apos) << c.ano << " " << c.tipoEntidade;
        EXPECT_EQ(o.inicioGrupoSeguinte, c.inicio) << c.ano << " " << c.tipoEntidade;
        EXPECT_EQ(o.aposObras, c.obras) << c.ano << " " << c.tipoEntidade;
    }
    // Here DL2015 sits between TL2011 and CO2011, unlike in the older window's lists, and PS2018
    // is not part of the block.
    EXPECT_EQ(OrdemBlocoLicitacaoSim(), (QStringList{"CL2011", "MC2011", "LI2011", "PE2011", "LT2011", "TL2011",
                                                     "DL2015", "CO2011", "CT2011"}));
    EXPECT_EQ(OrdemPreviaLicitacaoSim(), (QStringList{"CL2011", "LI2011", "DL2015", "CO2011", "PS2018"}));
}

TEST(OrdemLicitacao, ThePerGovernoRunFindsTheCommissionWriters)
{
    CondicoesOrdemSim c;
    c.tipoEntidade = 1;
    c.tipoGoverno = 1;
    const QStringList botoes = BotoesDaOrdem(OrdemEscritoresSiafic(c));
    for (const char *b : {"CL2011", "MC2011", "LI2011", "PE2011", "LT2011", "TL2011", "CO2011", "CT2011", "DL2015",
                          "PS2018"}) {
        // Only presence in the order is checked, not position. The registry lookup matters just as
        // much: a name that is ordered but not registered ends up as a "Gerador ... indisponível"
        // finding when the block runs.
        EXPECT_TRUE(botoes.contains(QString::fromLatin1(b))) << b;
        EXPECT_NE(EscritoresSim().procura(QString::fromLatin1(b)), nullptr) << b;
    }
    // The older window's 2010 writers answer to their own buttons.
    for (const char *b : {"CL503", "MC504", "LI501", "PE502", "LT505", "TL506", "DL507", "DL2011", "CO511", "CT513"})
        EXPECT_NE(EscritoresSim().procura(QString::fromLatin1(b)), nullptr) << b;
}

// --- Register values and the family's settings -------------------------------------------

TEST(ArquivosLicitacao, RegisterValuesAndStepsOfTheWritersFiles)
{
    struct Caso {
        const char *botao, *letras, *codigo, *extensao, *nome, *bloco, *ordem, *passo;
    };
    // A row is found by button and letters together. The letters CL give block B, order 23 under
    // CL503 but block L, order 1 under CL2011, and CL2011 also owns a second file, CC. An empty
    // last value means that the file has no step text of its own.
    const Caso casos[] = {
        {"CL503", "CL", "503", "LCO", "COMISSÕES DE LICITAÇÃO", "B", "23", "19/57"},
        {"CL2011", "CL", "503", "LCO", "COMISSÕES DE LICITAÇÃO", "L", "1", "19/57"},
        {"CL2011", "CC", "533", "OSC", "COMISSÕES OSC", "O", "1", ""},
        {"MC2011", "MS", "534", "OSC", "MEMBROS DA COMISSÕES DE PARCERIAS- OSC", "O", "2", ""},
        {"LI2011", "LI", "501", "LCO", "LICITAÇÃO", "L", "30", "21/57"},
        {"LI2011", "PC", "501", "OSC", "Processos OSC.", "O", "30", ""},
        {"PE2011", "PP", "502", "OSC", "Publicação e Editais OSC", "O", "4", ""},
        {"LT2011", "OC", "535", "OSC", "Participantes", "O", "6", ""},
        {"TL2011", "TL", "506", "LCO", "Itens das Licitações", "L", "5", "23/57"},
        {"DL2015", "DC", "536", "OSC", "Doatações Utilizadas em Parcerias", "O", "23", ""},
        {"CT2011", "CT", "513", "LCO", "Contratados", "L", "81", "25/57"},
        {"PS2018", "PS", "537", "OSC", "Parcerias", "O", "8", "24/57"},
    };
    for (const Caso &c : casos) {
        const ArquivoLicitacaoSim &a = ArquivoLicitacaoSimDe(QString::fromLatin1(c.botao), QString::fromLatin1(c.letras));
        EXPECT_EQ(a.codigo, QString::fromUtf8(c.codigo)) << c.botao << c.letras;
        EXPECT_EQ(a.extensao, QString::fromUtf8(c.extensao)) << c.botao << c.letras;
        EXPECT_EQ(a.nome, QString::fromUtf8(c.nome)) << c.botao << c.letras;
        EXPECT_EQ(a.bloco, QString::fromUtf8(c.bloco)) << c.botao << c.letras;
        EXPECT_EQ(a.ordem, QString::fromUtf8(c.ordem)) << c.botao << c.letras;
        EXPECT_EQ(a.passo, QString::fromUtf8(c.passo)) << c.botao << c.letras;
    }
    // PC is a valid pair of letters, but for LI2011. An unknown combination has to throw rather
    // than fall back to another file's values.
    EXPECT_THROW(ArquivoLicitacaoSimDe(QStringLiteral("CL2011"), QStringLiteral("PC")), std::invalid_argument);

    // The family's settings by era: table, read-back send type and governo.
    struct Era {
        const char *botao;
        EraLicitacaoSim era;
        const char *tabela, *envio;
        bool governo;
    };
    // MC504 and MC2011 share the table SIM_MC504 yet differ in send type, so the settings cannot
    // be derived from the table. Reading by governo is on just for the PorGoverno rows, and CT2011
    // has an empty send type even there.
    const Era eras[] = {
        {"CL503", EraLicitacaoSim::Layout2010, "SIM_CL503", "M", false},
        {"MC504", EraLicitacaoSim::Layout2010, "SIM_MC504", "", false},
        {"MC2011", EraLicitacaoSim::Posterior, "SIM_MC504", "M", false},
        {"LI2011", EraLicitacaoSim::PorGoverno, "SIM_LI501", "M", true},
        {"CT2011", EraLicitacaoSim::PorGoverno, "SIM_CT513", "", true},
        {"PS2018", EraLicitacaoSim::PorGoverno, "SIM_PS537", "M", true},
    };
    for (const Era &e : eras) {
        const DescricaoRegistroSim d = DescricaoRegistroLicitacaoSim(QString::fromLatin1(e.botao), e.era);
        EXPECT_EQ(d.tabela, QString::fromLatin1(e.tabela)) << e.botao;
        EXPECT_EQ(d.leituraEnvio, QString::fromLatin1(e.envio)) << e.botao;
        EXPECT_EQ(d.leituraPorGoverno, e.governo) << e.botao;
        EXPECT_EQ(d.contadorLeitura, 100) << e.botao;
    }
}

TEST(ArquivosLicitacao, GovernoConditionsOfTheKinds)
{
    EXPECT_EQ(GovernoLicitacaoSimDe(QStringLiteral("501")), GovernoLicitacaoSim::Dotacao);
    for (const char *c : {"502", "505", "506", "507"})
        EXPECT_EQ(GovernoLicitacaoSimDe(QString::fromLatin1(c)), GovernoLicitacaoSim::Processo) << c;
    for (const char *c : {"503", "504"})
        EXPECT_EQ(GovernoLicitacaoSimDe(QString::fromLatin1(c)), GovernoLicitacaoSim::Comissao) << c;
    for (const char *c : {"511", "513", "537"})
        EXPECT_EQ(GovernoLicitacaoSimDe(QString::fromLatin1(c)), GovernoLicitacaoSim::Contrato) << c;
    // The kind picks the column and the second argument supplies the table alias in front of it.
    // The governo stays a named parameter, :PGOV, which the statement using this text has to bind.
    EXPECT_EQ(CondicaoGovernoLicitacaoSim(GovernoLicitacaoSim::Comissao, QStringLiteral("C")),
              QStringLiteral("C.COLGOVERNO = :PGOV"));
    EXPECT_EQ(CondicaoGovernoLicitacaoSim(GovernoLicitacaoSim::Processo, QStringLiteral("L")),
              QStringLiteral("L.LICGOVERNO = :PGOV"));
}

// --- "SIM - bloco LCO" -------------------------------------------------------------------

namespace {

// Fixture for the block command. The links hold lambdas that capture this and a pointer to the
// member escritores, so they are valid only while the fixture lives. The prompt and the temporary
// root are not passed to the command; the tests just read messages and folders from them.
class BlocoLicitacao : public EscritorSimTeste {
protected:
    BlocoLicitacao()
    {
        ligacoes.limpaCompetencia = [this] { chamados << QStringLiteral("limpa"); };
        ligacoes.relatorioErros = [this] { chamados << QStringLiteral("relatorio"); };
        ligacoes.abrePasta = [this](const QString &pasta) { chamados << QStringLiteral("pasta ") + pasta; };
        // Three writers outside the block are registered too, so a stray call to one of them would
        // show up in chamados. The name is captured by value because the loop's reference ends
        // before the writer runs.
        for (const QString &b : OrdemBlocoLicitacaoSim() + QStringList{"CL503", "DL2011", "PS2018"})
            escritores.registra(b, [this, b](SimContexto &, platform::Database &) { chamados << b; });
        ligacoes.escritores = &escritores;
        // A finding left from an earlier generation. The clearing link is only a recording lambda
        // here, so a count of zero after a run shows that the command itself empties the table.
        exec("INSERT INTO SIM_ERROS (OCORRENCIA3, TABELA, ERRO) VALUES ('Erro', 'antes', 'de outra geração')");
    }

    int erros() { return conta("SELECT COUNT(*) FROM SIM_ERROS"); }

    TempRoot raiz;
    ScriptedPrompt prompt;
    RegistroEscritoresSim escritores;
    LigacoesBlocoLicitacaoSim ligacoes;
    QStringList chamados;
};

} // namespace

TEST_F(BlocoLicitacao, ACleanRunEmptiesTheFindingsClearsRunsTheNineWritersAndOpensTheFolder)
{
    ctx.Competencia = QStringLiteral("052010");
    // Several levels of this path do not exist yet, so the command must create the whole chain
    // before it opens the folder.
    ctx.PastaSaida = t.folder() + QStringLiteral("/nova/pasta/052010");
    GeraBlocoLicitacaoSim(ctx, t.db(), ligacoes);

    EXPECT_EQ(chamados, QStringList{"limpa"} + OrdemBlocoLicitacaoSim() + QStringList{"pasta " + ctx.PastaSaida});
    EXPECT_TRUE(QDir(ctx.PastaSaida).exists());
    EXPECT_EQ(erros(), 0);
    EXPECT_EQ(prompt.texts(), QStringList{"Sim Gerado com Sucesso! Arquivos salvos na Pasta " + ctx.PastaSaida});
    // A prefeitura gets no additions folder.
    EXPECT_TRUE(ctx.PastaAlternativaSim.isEmpty());
}

TEST_F(BlocoLicitacao, AnErrorFindingShowsTheReportInsteadOfTheSuccessMessage)
{
    // Registering a name again replaces the fixture's writer, which is why TL2011 appears once in
    // the list below.
    escritores.registra(QStringLiteral("TL2011"), [this](SimContexto &c, platform::Database &db) {
        chamados << QStringLiteral("TL2011");
        GravaErroSim(c, db, OcorrenciaAviso, QStringLiteral("506-Itens"), QString(), QString(), QStringLiteral("aviso"),
                     QString(), QString(), 1);
        GravaErroSim(c, db, OcorrenciaErro, QStringLiteral("506-Itens"), QString(), QString(), QStringLiteral("erro"),
                     QString(), QString(), 2);
    });
    GeraBlocoLicitacaoSim(ctx, t.db(), ligacoes);
    // The error does not cut the run short: DL2015, CO2011 and CT2011 still run after TL2011, and
    // the report then takes the place of both the message and the folder.
    EXPECT_EQ(chamados, QStringList{"limpa"} + OrdemBlocoLicitacaoSim() + QStringList{"relatorio"});
    EXPECT_TRUE(prompt.texts().isEmpty());

    // Warnings alone do not stop the success message.
    chamados.clear();
    escritores.registra(QStringLiteral("TL2011"), [](SimContexto &c, platform::Database &db) {
        GravaErroSim(c, db, OcorrenciaAviso, QStringLiteral("506-Itens"), QString(), QString(), QStringLiteral("aviso"),
                     QString(), QString(), 1);
    });
    GeraBlocoLicitacaoSim(ctx, t.db(), ligacoes);
    EXPECT_EQ(chamados.last(), "pasta " + ctx.PastaSaida);
    // One row, not three: the two findings of the first run were removed when the second one
    // started.
    EXPECT_EQ(erros(), 1);
}

TEST_F(BlocoLicitacao, AWriterThatIsMissingIsAnErrorOfTheRun)
{
    RegistroEscritoresSim poucos;
    poucos.registra(QStringLiteral("CL2011"), [this](SimContexto &, platform::Database &) { chamados << "CL2011"; });
    ligacoes.escritores = &poucos;
    GeraBlocoLicitacaoSim(ctx, t.db(), ligacoes);
    // A missing writer does not throw out of the command. It is recorded as an error finding, so
    // the run ends with the report, as it does for an error raised by a writer.
    EXPECT_EQ(chamados, (QStringList{"limpa", "CL2011", "relatorio"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS WHERE ERRO = 'Gerador MC2011 indisponível'"), 1);
}

TEST_F(BlocoLicitacao, AWritersStopEndsTheCommandWithoutLaterWritersOrMessages)
{
    escritores.registra(QStringLiteral("MC2011"), [this](SimContexto &, platform::Database &) {
        chamados << QStringLiteral("MC2011");
        // Throws SilentAbort, which the command must let through: neither the report nor the
        // folder opening may follow.
        platform::silentAbort();
    });
    EXPECT_THROW(GeraBlocoLicitacaoSim(ctx, t.db(), ligacoes), SilentAbort);
    EXPECT_EQ(chamados, (QStringList{"limpa", "CL2011", "MC2011"}));
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_F(BlocoLicitacao, PerGovernoALockedCompetenceIsRefusedBeforeAnyWriter)
{
    // This row, with code '000' and order 'S', is what marks the month as locked for governo 1.
    exec("INSERT INTO SIM_ARQUIVOS (CODARQ, ORDEM, MESANO, GOVERNO) VALUES ('000', 'S', '052023', 1)");
    ligacoes.limpaCompetencia = [this] { LimpaCompetencia(ctx, t.db()); };
    EXPECT_THROW(GeraBlocoLicitacaoSim(ctx, t.db(), ligacoes), SilentAbort);
    EXPECT_TRUE(chamados.isEmpty());
    EXPECT_EQ(prompt.texts(), QStringList{"Operação rejeitada. Arquivos do SIM Já Gerados e o Sistema encontra-se "
                                          "bloqueado para a compet~encia selecionada."});
    // The fixture's old finding is gone although the run was refused, so the findings are emptied
    // before the lock is checked.
    EXPECT_EQ(erros(), 0);
}

TEST_F(BlocoLicitacao, AnEntityAboveTheCamaraGetsTheAdditionsFolder)
{
    struct Caso {
        int tipo;
        bool pasta;
    };
    for (const Caso c : {Caso{2, false}, Caso{3, true}, Caso{6, true}}) {
        ctx.TipoEntidadeSim = c.tipo;
        // The path and the folder of the previous case are removed first; otherwise a later case
        // could pass on what an earlier one left behind.
        ctx.PastaAlternativaSim.clear();
        QDir(raiz.path() + QStringLiteral("/quarvo")).removeRecursively();
        GeraBlocoLicitacaoSim(ctx, t.db(), ligacoes);
        const QString adicoes = raiz.path() + QStringLiteral("/quarvo/sim/027/addPRE/052023");
        // The limit lies between 2 and 3: type 2 gets no folder and leaves the path empty, while
        // types 3 and 6 get one that ends in the month, 052023.
        EXPECT_EQ(QDir(adicoes).exists(), c.pasta) << c.tipo;
        EXPECT_EQ(ctx.PastaAlternativaSim, c.pasta ? adicoes : QString()) << c.tipo;
    }
}

TEST_F(BlocoLicitacao, TheOlderWindowRunsItsOwnWritersAndRefusesADeliveredMonth)
{
    ctx.PorGoverno = false;
    ctx.Competencia = QStringLiteral("052022");
    ctx.Exercicio = 2022;
    RegistroEscritoresSim antigos;
    // The writers are registered for JanelaSimAntiga, and ligacoes.janela has to name the same
    // window for the command to look them up there.
    for (const QString &b : OrdemBlocoLicitacaoSim())
        antigos.registra(b, [this, b](SimContexto &, platform::Database &) { chamados << b; }, JanelaSimAntiga);
    ligacoes.escritores = &antigos;
    ligacoes.janela = JanelaSimAntiga;
    ligacoes.limpaCompetencia = [this] { LimpaCompetencia(ctx, t.db()); };
    GeraBlocoLicitacaoSim(ctx, t.db(), ligacoes);
    // No "limpa" entry is expected, because the real LimpaCompetencia does not write to chamados.
    EXPECT_EQ(chamados, OrdemBlocoLicitacaoSim() + QStringList{"pasta " + ctx.PastaSaida});

    // After a locked run of 2022 the block is refused and the lock row stays.
    chamados.clear();
    exec("INSERT INTO SIM_ARQUIVOS (CODARQ, ORDEM, MESANO) VALUES ('000', 'S', '052022')");
    EXPECT_THROW(GeraBlocoLicitacaoSim(ctx, t.db(), ligacoes), SilentAbort);
    EXPECT_TRUE(chamados.isEmpty());
    // The clearing step must not delete the lock row along with the month's other rows, or a
    // second attempt would get past the refusal.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE CODARQ = '000' AND ORDEM = 'S'"), 1);
}

TEST_F(BlocoLicitacao, AMonthWithoutProcessesWritesNoFileButCountsEveryFilesStep)
{
    ctx.PassoSim = 0;
    // These are the real writers, and the pointer from procura is used directly; the order test
    // above asserts that all eight names are registered.
    for (const char *b : {"LI2011", "PE2011", "LT2011", "TL2011", "DL2015", "CO2011", "CT2011", "PS2018"})
        (*EscritoresSim().procura(QString::fromLatin1(b)))(ctx, t.db());
    // Eight writers count twelve steps because the count goes by file: LI2011, for one, has both
    // LI and PC. A file with no rows still has to advance the counter, or progress would fall
    // behind in an empty month.
    EXPECT_EQ(ctx.PassoSim, 12);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS"), 0);
    EXPECT_TRUE(QDir(ctx.PastaSaida).entryList(QDir::Files).isEmpty());
}
