// The audit resend runs: the kinds' order of each run, the month loop, the
// ends, and a whole small 2009 audit month with its credit and balance files.
#include "sim/legacy/AuditoriaSim.h"

#include "platform/Database.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using testing_support::ExecutaTeste;
using testing_support::fixturePath;
using testing_support::readAll;

namespace {

// Turns an order into one string per entry so a whole run can be compared with a list. A writer
// gives its button name. A stage gives its step in parentheses, so step 32/57 reads "(32/57)" and
// a stage with an empty step reads "()".
QStringList botoes(const std::vector<PassoOrdemSim> &ordem)
{
    QStringList r;
    for (const PassoOrdemSim &p : ordem)
        r << (p.tipo == PassoOrdemSim::Tipo::Etapa ? QStringLiteral("(") + p.passo + u')' : p.botao);
    return r;
}

// Joins title and step with a bar, so one comparison checks both. The strings keep the positions
// of the order, so an index here is the same entry as in the order and in the list from botoes.
QStringList rotulos(const std::vector<PassoOrdemSim> &ordem)
{
    QStringList r;
    for (const PassoOrdemSim &p : ordem)
        r << p.titulo + u'|' + p.passo;
    return r;
}

} // namespace

// The last two arguments are the answer to the documents question and whether a unit filter is
// set. The test takes the full list of 21 kinds first and derives the shorter lists from it, so a
// kind added to the order has to be added to the full list in its place.
TEST(OrdemAuditoriaSim, The2009RunsKindsWithTheirLabelsAndConditions)
{
    const QStringList todos{"XD614_A2009", "XE615_A2009", "DX304_A2009", "LI501_A2009", "PE502_A2009", "LT505_A2009",
                            "TL506_A2009", "DL507_A2009", "CO511_A2009", "CT513_A2009", "NE601_A2009", "AE606_A2009",
                            "LQ612_A2009", "OR608_A2009", "NP604_A2009", "EG611_A2009", "CA701_A2009", "FA702_A2009",
                            "BD302_A2009", "NF602_A2009", "IF603_A2009"};
    const auto ordem = OrdemAuditoriaSim(LayoutAuditoriaSim::Sim2009, QStringLiteral("2009"), true, false);
    EXPECT_EQ(botoes(ordem), todos);
    const QStringList labels = rotulos(ordem);
    // The step numbers follow the progress display and not the position: the first kind shows
    // 36/57, index 3 shows 21/57 and the last shows 29/57. The indexes count along the full list
    // above, where 16 is CA701, 17 is FA702 and 18 is BD302.
    EXPECT_EQ(labels.first(), QStringLiteral("Despesa Extra-Orçamentária|36/57"));
    EXPECT_EQ(labels[3], QStringLiteral("Licitaões|21/57"));
    EXPECT_EQ(labels[16], QStringLiteral("Abertura de Créditos Adicionais|38/57"));
    EXPECT_EQ(labels[17], QStringLiteral("Fontes para Abertura de Créditos por Anulação|39/57"));
    EXPECT_EQ(labels[18], QStringLiteral("Balancete de Despesas Orçamentárias|45/57"));
    EXPECT_EQ(labels.last(), QStringLiteral("Itens de Notas Fiscais|29/57"));

    // No: the kinds without the documents condition; a unit filter: no credits.
    QStringList semDocumentos = todos.mid(0, 10);
    // The first ten kinds end at CT513; the two invoice kinds after them give twelve. The nine
    // from NE601 to BD302 depend on the documents answer, which includes the credits and the
    // balance.
    semDocumentos << "NF602_A2009" << "IF603_A2009";
    EXPECT_EQ(botoes(OrdemAuditoriaSim(LayoutAuditoriaSim::Sim2009, QStringLiteral("2009"), false, false)), semDocumentos);
    // With documents and a unit filter just the two credit kinds fall out, leaving 19. The balance
    // stays, because it can be made for one unit.
    QStringList filtrado = todos;
    filtrado.removeAll(QStringLiteral("CA701_A2009"));
    filtrado.removeAll(QStringLiteral("FA702_A2009"));
    EXPECT_EQ(botoes(OrdemAuditoriaSim(LayoutAuditoriaSim::Sim2009, QStringLiteral("2009"), true, true)), filtrado);
}

// The layout and the exercise are separate inputs: the 2010 layout also serves 2011, where the
// seven bidding kinds take other names and IF603 joins the list.
TEST(OrdemAuditoriaSim, The2010RunsVersionsByExerciseAndItsRevenueWriters)
{
    const QStringList licitacao{"LI501_A2010", "PE502_A2010", "LT505_A2010", "TL506_A2010",
                                "DL507_A2010", "CO511_A2010", "CT513_A2010"};
    const QStringList documentos{"NE601_A2010", "LQ612_A2010", "NP604_A2010", "AE606_A2010", "(32/57)",
                                 "OR608_A2010", "EL610_A2010", "EG611_A2010", "BD302_A2010", "TR401",
                                 "B301", "()"};
    EXPECT_EQ(botoes(OrdemAuditoriaSim(LayoutAuditoriaSim::Sim2010, QStringLiteral("2010"), true, false)),
              QStringList{"XE615_A2010"} + licitacao + documentos);
    QStringList segunda;
    // For 2011 the same seven kinds run under their names plus "_2", so LI501_A2010 becomes
    // LI501_A2010_2. XE615 and IF603 keep the plain name.
    for (const QString &b : licitacao)
        segunda << b + QStringLiteral("_2");
    EXPECT_EQ(botoes(OrdemAuditoriaSim(LayoutAuditoriaSim::Sim2010, QStringLiteral("2011"), false, true)),
              QStringList{"XE615_A2010"} + segunda + QStringList{"IF603_A2010"});
    // The 2010 list above has 1 + 7 + 12 = 20 entries, so its index 19 is the last. This 2011 list
    // must be longer: entry 19 may not advance the progress while the last entry does, so they are
    // different entries. Count the indexes below on the 2011 list.
    const auto ordem = OrdemAuditoriaSim(LayoutAuditoriaSim::Sim2010, QStringLiteral("2011"), true, false);
    EXPECT_EQ(rotulos(ordem)[1], QStringLiteral("Processos Administrativos para aquisição de bens e Serviços|21/57"));
    EXPECT_EQ(rotulos(ordem)[13], QStringLiteral("Estorno e Transferências Finaceiras|32/57"));
    EXPECT_TRUE(ordem[13].avanca);
    // The window's buttons show their own labels; one more step after them.
    EXPECT_FALSE(ordem[19].avanca);
    EXPECT_TRUE(ordem.back().avanca);
}

namespace {

// A run of the audit over the prefeitura of municipality 123, every kind a
// double that records the competence, folder and send type it ran with.
class ExecucaoAuditoria : public ::testing::Test {
protected:
    // Wires each hook of the context and the window to a list of the fixture, so a test can
    // compare the whole sequence of calls, not just the final state. The hooks capture this and
    // append; nothing empties the lists between two runs of one test.
    ExecucaoAuditoria()
    {
        ctx.PorGoverno = false;
        // The code needs three digits, or the run stops before its first month. It is also a level
        // of the output folder, as is the entity type: 1 gives "pre", 2 gives "cam" and 3 gives
        // "fun".
        ctx.CodigoMunicipio = QStringLiteral("123");
        ctx.TipoEntidadeSim = 1;
        ctx.Exercicio = 2009;
        // Runs start with the monthly send type. The 2010 run changes it to "A" on this same
        // context before its revenue writers and leaves it so, which matters to a test that runs
        // twice.
        ctx.TipoEnvioSim = QStringLiteral("M");
        ctx.mostraPasso = [this](const QString &p) { passos << p; };
        janela.habilitaBotoes = [this](bool sim) { botoesRun.push_back(sim); };
        janela.habilitaSair = [this](bool sim) { sair.push_back(sim); };
        janela.mostraCompetencia = [this](const QString &c) { competencias << c; };
        janela.mostraPasta = [this](const QString &p) { pastas << p; };
        janela.relatorioErros = [this](int tag) { relatorios.push_back(tag); };
        // The options hold a pointer to the registry, not its content, so writers that a test
        // registers after this constructor are still found by the run.
        opcoes.escritores = &registro;
    }

    // Doubles for every kind of both runs' orders.
    void duplos()
    {
        // Both layouts and both exercises are walked because the 2010 layout renames its bidding
        // kinds for 2011. Documents on and filter off gives the longest list. The same names come
        // up again on later passes, so a name already registered for the old window is skipped,
        // and stages are skipped as they need no writer.
        for (const auto layout : {LayoutAuditoriaSim::Sim2009, LayoutAuditoriaSim::Sim2010})
            for (const char *ano : {"2010", "2011"})
                for (const PassoOrdemSim &p : OrdemAuditoriaSim(layout, QString::fromLatin1(ano), true, false))
                    if (p.tipo == PassoOrdemSim::Tipo::Escritor && !registro.procura(p.botao, JanelaSimAntiga))
                        registro.registra(
                            p.botao,
                            [this, b = p.botao](SimContexto &c, platform::Database &d) {
                                // A call is noted as kind, competence and send type, such as
                                // XD614_A2009@052009@M. Both context values are read at the moment
                                // of the call, so a change between two kinds of one month shows.
                                // The kind's name is captured by copy because the order it comes
                                // from is gone when the double runs.
                                chamados << b + u'@' + c.Competencia + u'@' + c.TipoEnvioSim;
                                // The extra action is looked up at each call, so a test may set or
                                // replace it after duplos, and an empty one is skipped.
                                if (acao)
                                    acao(b, c, d);
                            },
                            JanelaSimAntiga);
    }

    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &comando, const platform::Params &p = {}) { ExecutaTeste(db(), comando, p); }
    int conta(const QString &consulta) { return db().scalar(consulta).toInt(); }
    // Month and exercise go in through the options; ctx.Exercicio is left as the constructor set
    // it, also for the 2010 and 2011 runs. The registry, the context and the database carry over
    // from one call to the next.
    FimAuditoriaSim gera(LayoutAuditoriaSim layout, int mes, const char *exercicio)
    {
        opcoes.mes = mes;
        opcoes.exercicio = QString::fromLatin1(exercicio);
        return GeraAuditoriaSim(ctx, db(), layout, opcoes, janela);
    }
    // Reads the root from the environment at each call and cleans the path, so that appending a
    // folder that begins with a slash gives the same spelling as the paths under test.
    QString raiz() const { return QDir::cleanPath(qEnvironmentVariable("VARNEO_ROOT")); }
    // The kinds of a 2009 month the registry has no writer for.
    int semEscritor(bool documentos) const
    {
        // The comparison adds 1 for a writer kind without an entry and 0 otherwise. The result
        // depends on what is registered at the time, so it has to be asked after the last
        // registration and with the same documents answer as the run.
        int n = 0;
        for (const PassoOrdemSim &p : OrdemAuditoriaSim(LayoutAuditoriaSim::Sim2009, QStringLiteral("2009"), documentos, false))
            n += p.tipo == PassoOrdemSim::Tipo::Escritor && !registro.procura(p.botao, JanelaSimAntiga);
        return n;
    }

    // Members are built in this order and destroyed in reverse, so the temporary root and database
    // are there before the context, the options and the registry, and outlive them.
    testing_support::TempRoot m_raiz;
    testing_support::TempDatabase m_temp;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
    JanelaAuditoriaSim janela;
    OpcoesAuditoriaSim opcoes;
    RegistroEscritoresSim registro;
    std::function<void(const QString &, SimContexto &, platform::Database &)> acao;
    QStringList chamados;
    QStringList passos;
    QStringList competencias;
    QStringList pastas;
    std::vector<bool> botoesRun;
    std::vector<bool> sair;
    std::vector<int> relatorios;
};

} // namespace

// Starting at month 5 the run goes on to December, which makes eight months and 8 * 21 = 168
// calls. The order of the calls is checked by its ends: the first kind in May and the last kind in
// December.
TEST_F(ExecucaoAuditoria, MayToDecemberEachMonthInItsFolderAndTheLastFolderTold)
{
    duplos();
    prompt.answer(true);
    EXPECT_EQ(gera(LayoutAuditoriaSim::Sim2009, 5, "2009"), FimAuditoriaSim::Concluida);
    EXPECT_EQ(competencias, (QStringList{"052009", "062009", "072009", "082009", "092009", "102009", "112009", "122009"}));
    ASSERT_EQ(pastas.size(), 8);
    EXPECT_EQ(pastas.first(), raiz() + QStringLiteral("/quarvo/sim/123/pre/2009/ac/052009"));
    EXPECT_EQ(pastas.last(), raiz() + QStringLiteral("/quarvo/sim/123/pre/2009/ac/122009"));
    for (const QString &p : pastas)
        EXPECT_TRUE(QDir(p).exists()) << p.toStdString();
    EXPECT_EQ(passos.first(), QStringLiteral("5/12"));
    EXPECT_TRUE(passos.contains(QStringLiteral("12/12")));
    // Every kind of the order once a month, with the audit folder's competence.
    EXPECT_EQ(chamados.size(), 8 * 21);
    EXPECT_EQ(chamados.first(), QStringLiteral("XD614_A2009@052009@M"));
    EXPECT_EQ(chamados.last(), QStringLiteral("IF603_A2009@122009@M"));
    // Two texts appear but one answer is scripted: the documents question takes it, and the
    // closing message needs none. That message names the folder of the last month, not the parent
    // of all eight.
    EXPECT_EQ(prompt.texts(), (QStringList{PerguntaAuditoriaSim,
                                           QStringLiteral("Sim Gerado com Sucesso! Arquivos salvos na Pasta ")
                                               + pastas.last()}));
    // The buttons go off once at the start and on once at the end, not once a month. The 2009 run
    // leaves the exit button alone, unlike the 2010 run, which turns it off and on again.
    EXPECT_EQ(botoesRun, (std::vector<bool>{false, true}));
    EXPECT_TRUE(sair.empty());
}

// Month 0 is not moved to January: the run counts from 0 to 12, so it makes 13 competences, the
// first being 002009. The unit code becomes a folder level between the year and "ac".
TEST_F(ExecucaoAuditoria, NoMonthChosenStartsWithMonthZeroAndAFilterAddsItsLevel)
{
    duplos();
    ctx.OrgaoUnidadeSim = QStringLiteral("0102");
    prompt.answer(false);
    gera(LayoutAuditoriaSim::Sim2009, 0, "2009");
    ASSERT_EQ(competencias.size(), 13);
    EXPECT_EQ(competencias[0], QStringLiteral("002009"));
    EXPECT_EQ(competencias[1], QStringLiteral("012009"));
    EXPECT_EQ(pastas[0], raiz() + QStringLiteral("/quarvo/sim/123/pre/2009/0102/ac/002009"));
    // No: twelve kinds a month.
    EXPECT_EQ(chamados.size(), 13 * 12);
}

// A kind without a writer does not stop the run; it leaves an error row with its button name and
// the next kind follows.
TEST_F(ExecucaoAuditoria, AnUnbuiltKindIsNamedUnavailableAndTheCodeMustHaveThreeDigits)
{
    // Only the registry's real audit writers: the others are findings.
    RegistraEscritoresAuditoriaSim(registro);
    prompt.answer(false);
    // One month is run so that a missing kind leaves exactly one row. With more months it would
    // leave one for each of them and the counts below would no longer match.
    gera(LayoutAuditoriaSim::Sim2009, 12, "2009");
    for (const PassoOrdemSim &p : OrdemAuditoriaSim(LayoutAuditoriaSim::Sim2009, QStringLiteral("2009"), false, false)) {
        if (p.tipo == PassoOrdemSim::Tipo::Escritor && !registro.procura(p.botao, JanelaSimAntiga)) {
            EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS WHERE ERRO = 'Gerador %1 indisponível' "
                                           "AND OCORRENCIA3 = 'Erro'")
                                .arg(p.botao)),
                      1)
                << p.botao.toStdString();
        }
    }
    // The total equals the number of missing kinds, so the real writers that did run on this empty
    // base must have left no finding of their own.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS"), semEscritor(false));

    ctx.CodigoMunicipio = QStringLiteral("12");
    // The first run put December into the list; without clearing it the test could not tell that
    // the second run ended before showing a competence. No answer is scripted for that second run.
    competencias.clear();
    EXPECT_EQ(gera(LayoutAuditoriaSim::Sim2009, 12, "2009"), FimAuditoriaSim::Parada);
    EXPECT_TRUE(competencias.isEmpty());
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("Código do Município Inválido"));
}

// TR401 and B301 close the list with send type "A" although the run began with "M". BD302, the
// kind just before them, still gets "M", so the change has to fall between BD302 and TR401.
TEST_F(ExecucaoAuditoria, The2010RunClicksTheRevenueWritersWithTheAuditSend)
{
    duplos();
    prompt.answer(true);
    // An error left by another run must not count for this one: the table is emptied by the run,
    // so it ends as Concluida with no rows and no report. Without that step this row would turn
    // the result into ComErros.
    sql("INSERT INTO SIM_ERROS (TABELA, OCORRENCIA3) VALUES ('de outra geração', 'Erro')");
    EXPECT_EQ(gera(LayoutAuditoriaSim::Sim2010, 12, "2010"), FimAuditoriaSim::Concluida);
    EXPECT_EQ(sair, (std::vector<bool>{false, true}));
    EXPECT_FALSE(chamados.contains(QStringLiteral("IF603_A2010@122010@M")));
    EXPECT_TRUE(chamados.contains(QStringLiteral("BD302_A2010@122010@M")));
    EXPECT_EQ(chamados.mid(chamados.size() - 2),
              (QStringList{"TR401@122010@A", "B301@122010@A"}));
    EXPECT_EQ(ctx.TipoEnvioSim, QStringLiteral("A"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS"), 0);
    EXPECT_TRUE(relatorios.empty());
}

// A warning asks whether to open the report and opens it on Yes; an error opens it without asking.
// Both come from November, so the end has to look at the findings of the whole run and not at
// those of the last month.
TEST_F(ExecucaoAuditoria, The2010RunsEndsByItsFindingsOfEveryMonth)
{
    duplos();
    struct Caso {
        const char *ocorrencia;
        bool verRelatorio;
        FimAuditoriaSim fim;
        std::vector<int> relatorios;
    };
    const Caso casos[] = {
        {"Aviso", false, FimAuditoriaSim::ComAvisos, {}},
        {"Aviso", true, FimAuditoriaSim::ComAvisos, {1}},
        {"Erro", false, FimAuditoriaSim::ComErros, {1}},
    };
    for (const Caso &c : casos) {
        // The fixture collects reports across all three runs, so the list is emptied before each
        // case or the second and third would see the earlier tags.
        relatorios.clear();
        // A finding of November: December's clean month does not close it.
        acao = [&c](const QString &b, SimContexto &x, platform::Database &d) {
            if (b == QLatin1String("XE615_A2010") && x.Competencia == QLatin1String("112011"))
                GravaErroSim(x, d, QString::fromLatin1(c.ocorrencia), QStringLiteral("Teste"), QStringLiteral("Teste"),
                             QString(), QStringLiteral("achado"), QString(), QString(), 0);
        };
        prompt.answer(false);
        // A warning brings a second question, so a second answer is scripted for it. An error
        // brings none; an answer scripted there would stay over and fail the check that all were
        // used.
        if (QLatin1String(c.ocorrencia) == QLatin1String("Aviso"))
            prompt.answer(c.verRelatorio);
        EXPECT_EQ(gera(LayoutAuditoriaSim::Sim2010, 11, "2011"), c.fim) << c.ocorrencia;
        EXPECT_EQ(relatorios, c.relatorios) << c.ocorrencia;
        EXPECT_TRUE(prompt.allAnswered());
    }
    // The prompt keeps its entries over the three runs: two for each warning case and one for the
    // error case, five in all. The second from the end, index 3, is therefore the warning question
    // of the second case.
    const auto &ultimo = prompt.entries()[prompt.entries().size() - 2];
    EXPECT_EQ(ultimo.caption, QStringLiteral("Avisos"));
    EXPECT_FALSE(ultimo.defaultYes);
    EXPECT_EQ(ultimo.text, QStringLiteral("Sim Gerado com Sucesso! Arquivos salvos na Pasta ") + ctx.PastaSaida
                               + QStringLiteral(" Mas foram gerados avisos. Deseja visualizar relatório? "));
}

namespace {

// December 2009 of the prefeitura: credits decreed in the month (and one of
// November), an annulment sent before by the monthly send, and the staged
// documents of the month and of November summed into the balance; a
// monthly row of the credits, the annulments and the balance of December,
// and stale audit rows a rerun must not send.
class MesAuditoria2009 : public ExecucaoAuditoria {
protected:
    // Builds the base in the order the run needs it: real writers first, then the constraints, the
    // source rows, the staged rows and last the doubles. A test that changes rows does so after
    // this and before its run.
    MesAuditoria2009()
    {
        RegistraEscritoresAuditoriaSim(registro);
        // The staged rows below name only what the sums read.
        for (const char *tipo : {"FOREIGN KEY", "UNIQUE", "PRIMARY KEY"}) {
            // Foreign keys go first because Firebird refuses to drop a unique or primary key that
            // a foreign key still refers to. The names are read to the end before the first ALTER,
            // so no table changes while the system table is being read. TRIM takes off the padding
            // of the system names.
            QStringList comandos;
            auto q = db().query(QStringLiteral(
                "SELECT TRIM(RDB$RELATION_NAME), TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS "
                "WHERE RDB$CONSTRAINT_TYPE = :T AND RDB$RELATION_NAME STARTING WITH 'SIM_'"));
            q.bind({{QStringLiteral("T"), QString::fromLatin1(tipo)}}).exec();
            while (q.next())
                comandos << QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(q.value(0).toString(), q.value(1).toString());
            for (const QString &c : comandos)
                db().execSchema(c);
        }
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOADM, UNDTIPOUNIDADEADM) "
            "VALUES ('02', '01', 'Gabinete', 1, '01')");
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOADM, UNDTIPOUNIDADEADM) "
            "VALUES ('03', '01', 'Autarquia', 2, '01')");
        // Reduced codes 100 and 200 are the first and second element of the expected balance: 100
        // is project 2/001 with element 33903900, 200 is project 1/002 with element 44905200.
        sql("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) VALUES "
            "(100, '02', '01', '04', '122', '0001', '2', '001', '0000', '33903900')");
        sql("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) VALUES "
            "(200, '02', '01', '04', '122', '0001', '1', '002', '0000', '44905200')");
        sql("INSERT INTO LEIMUNICIPAL (LEICOD, LEINUMERO) VALUES (1, '123')");
        sql("INSERT INTO CREDITOADICIONAL (CRACOD, CRANUMERODECRETO, CRADATADECRETO, CRALEI) VALUES "
            "(1, '9', '2009-12-10', 1)");
        sql("INSERT INTO CREDITOADICIONAL (CRACOD, CRANUMERODECRETO, CRADATADECRETO, CRALEI) VALUES "
            "(2, '10', '2009-12-15', 1)");
        sql("INSERT INTO CREDITOADICIONAL (CRACOD, CRANUMERODECRETO, CRADATADECRETO, CRALEI) VALUES "
            "(3, '8', '2009-11-05', 1)");
        // The December lines give credits of 30 + 50.25 + 100 = 180.25. With the monthly row of 7
        // staged below, the register shows 187,25. The 9 of November's decree is in neither
        // figure.
        sql("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADFONTE, "
            "CADSEQDIA, CADEXCESSO) VALUES (1, 1, 'X', 100, '1', 1, 30)");
        sql("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADFONTE, "
            "CADSEQDIA, CADSUPERAVIT) VALUES (2, 1, 'E', 200, '2', 2, 50.25)");
        sql("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADFONTE, "
            "CADSEQDIA, CADANULACAO) VALUES (3, 2, 'S', 100, '1', 1, 100)");
        sql("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADSEQDIA, "
            "CADVALOR) VALUES (4, 2, 'A', 200, 1, 60)");
        sql("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADSEQDIA, "
            "CADVALOR) VALUES (5, 2, 'A', 100, 2, 25)");
        sql("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADFONTE, "
            "CADSEQDIA, CADANULACAO) VALUES (6, 3, 'S', 100, '1', 1, 9)");
        // Line 5's annulment, sent in November by the monthly send.
        fa("112009", "M", 20091215, 2, "2", "001", "33903900", 25);
        // December's monthly rows: in the sums and the register's totals, not in the files.
        fa("122009", "M", 20091201, 9, "1", "002", "44905200", 15);
        sql("INSERT INTO SIM_CA701 (CA_CODIGO_ORGAO, CA_CODIGO_UNIDADE, CA_CODIGO_PA, CA_NUMERO_PA, CA_ELEMENTO, "
            "CA_TIPO_CREDITO, CA_VALOR_EXCESSO, CA_COMPETENCIA, TPENVIO) "
            "VALUES ('02', '01', '2', '001', '33903900', 'S', 7, '122009', 'M')");
        sql("INSERT INTO SIM_BD302 (BD_CODIGO_ORGAO, BD_CODIGO_UNIDADE, BD_EMPENHADO_MES, BD_COMPETENCIA, TPENVIO) "
            "VALUES ('09', '01', 5, '122009', 'M')");
        // An earlier audit's rows of December.
        sql("INSERT INTO SIM_CA701 (CA_CODIGO_ORGAO, CA_TIPO_CREDITO, CA_VALOR_SUPERAVITE, CA_COMPETENCIA, TPENVIO) "
            "VALUES ('02', 'S', 999, '122009', 'A')");
        sql("INSERT INTO SIM_BD302 (BD_CODIGO_ORGAO, BD_CODIGO_UNIDADE, BD_EMPENHADO_MES, BD_COMPETENCIA, TPENVIO) "
            "VALUES ('02', '01', 1000, '122009', 'A')");

        // The elements: two with movement in December, one with November's only, one of indirect administration.
        ep("02", "01", "2", "001", "33903900", 1000);
        ep("02", "01", "1", "002", "44905200", 500);
        // This element has an amount of 300 and a November commitment of 70 but nothing in
        // December, so it gets no balance line. The next one, of organ 03, is left out for its
        // indirect administration, even with a December commitment of 10.
        ep("02", "01", "2", "003", "31901100", 300);
        ep("03", "01", "2", "001", "33903900", 50);
        ne("0002", "02", "2", "001", "33903900", 80, "112009", "A");
        ne("0003", "02", "1", "002", "44905200", 40, "122009", "M");
        ne("0004", "02", "2", "003", "31901100", 70, "112009", "A");
        sql("INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, LQ_DATA_LIQUIDACAO, "
            "LQ_VALOR_LIQUIDADO, LQ_COMPETENCIA, TPENVIO) VALUES ('0002', '02', '01', 20091120, 80, '112009', 'A')");
        // A liquidation of November undone in December. It gives the 80.00 of the month and to
        // date in the first element's line. No kind of the 2009 order and no double stages this
        // row again, so it has to last through repeated runs.
        sql("INSERT INTO SIM_EL610 (EL_EMPENHO, EL_DATA_LIQUIDACAO, EL_COMPETENCIA, TPENVIO) "
            "VALUES ('0002', 20091120, '122009', 'A')");
        sql("INSERT INTO SIM_NP604 (NP_EMPENHO, NP_NOTA, NP_VALOR_NOTA, NP_COMPETENCIA, TPENVIO) "
            "VALUES ('0002', '0102', 50, '112009', 'A')");
        // The month's documents come from the audit's document kinds, which
        // a double stands for: the month's deletions have taken the stale ones.
        sql("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_VALOR_EMPENHO, NE_COMPETENCIA, TPENVIO) "
            "VALUES ('0009', 999, '122009', 'A')");
        // NE601 is the first document kind of the 2009 order and BD302 comes after all the others,
        // so staging everything here puts the rows in place before the balance sums them. The
        // competence is fixed, so the double fits a run of December 2009 alone.
        registro.registra(
            EscritorAuditoriaSim(QStringLiteral("NE601"), LayoutAuditoriaSim::Sim2009),
            [this](SimContexto &, platform::Database &) { documentosDeDezembro(QStringLiteral("122009")); },
            JanelaSimAntiga);
        // So do the kinds of the other rows it stages (their read-backs would write them out, the
        // annulments' reconciliation annul the monthly commitment staged for the sums); the resource
        // origins, invoices and items are the real kinds, finding nothing in the base.
        for (const char *tipo : {"LQ612", "AE606", "NP604", "EG611"})
            registro.registra(EscritorAuditoriaSim(QString::fromLatin1(tipo), LayoutAuditoriaSim::Sim2009),
                              [](SimContexto &, platform::Database &) {}, JanelaSimAntiga);
    }

    // December's documents as the audit stages them.
    void documentosDeDezembro(const QString &competencia)
    {
        // The bytes are kept in a local variable because ne takes a bare pointer; a temporary
        // would be gone before the calls use it.
        const QByteArray c = competencia.toLatin1();
        ne("0001", "02", "2", "001", "33903900", 200, c.constData(), "A");
        // A negative commitment, on the second element. The register's committed total still comes
        // to 205,00, which is the 200 of 0001 plus the 5 of the monthly balance row, so the 15 is
        // not taken off there.
        ne("0006", "02", "1", "002", "44905200", -15, c.constData(), "A");
        ne("0005", "03", "2", "001", "33903900", 10, c.constData(), "A");
        sql("INSERT INTO SIM_AE606 (AE_EMPENHO, AE_VALOR_NOTA_ANULADO, AE_COMPETENCIA, TPENVIO) "
            "VALUES ('0002', 30, :C, 'A')", {{"C", competencia}});
        sql("INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, LQ_DATA_LIQUIDACAO, "
            "LQ_VALOR_LIQUIDADO, LQ_COMPETENCIA, TPENVIO) VALUES ('0001', '02', '01', 20091212, 150, :C, 'A')",
            {{"C", competencia}});
        sql("INSERT INTO SIM_NP604 (NP_EMPENHO, NP_NOTA, NP_VALOR_NOTA, NP_COMPETENCIA, TPENVIO) "
            "VALUES ('0001', '0101', 100, :C, 'A')", {{"C", competencia}});
        sql("INSERT INTO SIM_EG611 (EG_NP_ESTORNADA, EG_COMPETENCIA, TPENVIO) VALUES ('0102', :C, 'A')",
            {{"C", competencia}});
    }

    // Stages one annulment for organ 02, unit 01. Competence, send type, date and sequence are
    // left to the caller because they decide whether a credit line counts as already sent and
    // which run may delete the row.
    void fa(const char *competencia, const char *envio, int data, int seq, const char *pa, const char *numero,
            const char *elemento, double valor)
    {
        sql("INSERT INTO SIM_FA702 (FA_DATA_ABERTURA, FA_SEQ_DIA_ABERTURA, FA_CODIGO_ORGAO, FA_CODIGO_UNIDADE, "
            "FA_CODIGO_PA, FA_NUMERO_PA, FA_ELEMENTO, FA_VALOR_ANULACAO, FA_COMPETENCIA, TPENVIO) "
            "VALUES (:D, :S, '02', '01', :PA, :N, :E, :V, :C, :T)",
            {{"D", data}, {"S", seq}, {"PA", pa}, {"N", numero}, {"E", elemento}, {"V", valor}, {"C", competencia},
             {"T", envio}});
    }
    // Stages the opening amount of one element under competence 002009. Function, subfunction and
    // programme are fixed to the same values as the two budget rows, so the elements differ in
    // organ, project and expense element.
    void ep(const char *orgao, const char *unidade, const char *pa, const char *numero, const char *elemento,
            double valor)
    {
        sql("INSERT INTO SIM_EP2004 (EP_TIPO_DOCUMENTO, EP_CODIGO_MUNICIPIO, EP_EXERCICIO, EP_CODIGO_ORGAO, "
            "EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, EP_CODIGO_PROGRAMA, EP_CODIGO_PA, "
            "EP_NUMERO_PA, EP_NUMERO_SUBPA, EP_ELEMENTO, EP_VALOR, EP_COMPETENCIA) VALUES ('204', '123', '200900', "
            ":O, :U, '04', '122', '0001', :PA, :N, '0000', :E, :V, '002009')",
            {{"O", orgao}, {"U", unidade}, {"PA", pa}, {"N", numero}, {"E", elemento}, {"V", valor}});
    }
    void ne(const char *empenho, const char *orgao, const char *pa, const char *numero, const char *elemento,
            double valor, const char *competencia, const char *envio)
    {
        sql("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_CODIGO_PA, NE_NUMERO_PA, "
            "NE_ELEMENTO, NE_VALOR_EMPENHO, NE_COMPETENCIA, TPENVIO) VALUES (:EMP, :O, '01', :PA, :N, :E, :V, :C, :T)",
            {{"EMP", empenho}, {"O", orgao}, {"PA", pa}, {"N", numero}, {"E", elemento}, {"V", valor},
             {"C", competencia}, {"T", envio}});
    }

    QString pasta() const { return raiz() + QStringLiteral("/quarvo/sim/123/pre/2009/ac/122009"); }
    QByteArray arquivo(const char *nome) const { return readAll(pasta() + u'/' + QString::fromLatin1(nome)); }
    QByteArray esperado(const char *nome) const
    {
        return readAll(fixturePath(QStringLiteral("sim/legacy/auditoria2009/") + QString::fromLatin1(nome)));
    }
    // Lists the file register with a bar between the eight columns. A null column reads as empty
    // text, so a row without code, file, name and line count starts with four bars. Files sort by
    // name, and the rows without a file come last, sorted by ORDEM.
    QStringList registros()
    {
        QStringList r;
        auto q = db().query(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO, MESANO "
                                           "FROM SIM_ARQUIVOS ORDER BY ARQUIVO NULLS LAST, ORDEM"));
        q.exec();
        while (q.next()) {
            QStringList campos;
            for (int i = 0; i < 8; ++i)
                campos << q.value(i).toString();
            r << campos.join(u'|');
        }
        return r;
    }
};

} // namespace

TEST_F(MesAuditoria2009, DecembersCreditAndBalanceFilesByteForByte)
{
    prompt.answer(true);
    EXPECT_EQ(gera(LayoutAuditoriaSim::Sim2009, 12, "2009"), FimAuditoriaSim::Concluida);
    EXPECT_EQ(arquivo("CA200912.CRD"), esperado("CA200912.CRD"));
    EXPECT_EQ(arquivo("FA200912.CRD"), esperado("FA200912.CRD"));
    // Decoding both sides as Latin-1 keeps one character for each byte, so this is still a
    // comparison byte by byte.
    EXPECT_EQ(QString::fromLatin1(arquivo("BD200912.BAL")), QString::fromLatin1(esperado("BD200912.BAL")));
    // The totals include December's monthly rows while the line counts do not: FA200912.CRD has 1
    // line but a total of 60 + 15 = 75,00. The two files with nothing to send are registered too,
    // with empty count and total. The balance adds four rows without a file for its other totals.
    EXPECT_EQ(registros(),
              (QStringList{"302|BD200912.BAL|BALANCETE DE DESPESAS ORÇAMENTÁRIAS|2|B|15 Empenhado|205,00|122009",
                           "701|CA200912.CRD|ABERTURA DE CRÉDITOS ADICONAIS|3|B|24 Crédito Total|187,25|122009",
                           "304|DX200912.BAL|BALANCETE DE DESPESAS EXTRA-ORÇAMENTÁRIAS||B|22||122009",
                           "702|FA200912.CRD|FONTE PARA ABERTURA DE CRÉDITOS POR ANULAÇÃO|1|B|25|75,00|122009",
                           "614|XD200912.DCD|DESPESAS EXTRA||B|23||122009",
                           "||||B|16 Liquidado|150,00|122009", "||||B|17 Pago|100,00|122009",
                           "||||B|18 Suplementado|100,00|122009", "||||B|19 Dot. Anulada|60,00|122009"}));
    // The monthly rows stay as they were.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CA701 WHERE TPENVIO = 'M'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_FA702 WHERE TPENVIO = 'M'"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_BD302 WHERE TPENVIO = 'M'"), 1);
    // The kinds not built yet are findings of the report.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS WHERE ERRO STARTING WITH 'Gerador ' AND OCORRENCIA3 = 'Erro'"),
              semEscritor(true));

    // A second run sends each row once and the same files.
    sql("DELETE FROM SIM_ARQUIVOS");
    // The base still holds the first run's audit rows. The same files can come out again only if
    // the run deletes the month's rows of type "A" before staging: otherwise the double's
    // commitments would be summed twice and the counts below would be 6, 2 and 4.
    prompt.answer(true);
    gera(LayoutAuditoriaSim::Sim2009, 12, "2009");
    EXPECT_EQ(arquivo("CA200912.CRD"), esperado("CA200912.CRD"));
    EXPECT_EQ(arquivo("FA200912.CRD"), esperado("FA200912.CRD"));
    EXPECT_EQ(arquivo("BD200912.BAL"), esperado("BD200912.BAL"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CA701 WHERE TPENVIO = 'A'"), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_FA702 WHERE TPENVIO = 'A'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_BD302 WHERE TPENVIO = 'A'"), 2);
}

// The filter is organ and unit written together, 02 and 01. It drops the two credit kinds from the
// order, so the balance has to do without the month's credit rows from the audit.
TEST_F(MesAuditoria2009, AUnitFilterSendsNoCreditsAndTheUnitsBalanceOnly)
{
    ctx.OrgaoUnidadeSim = QStringLiteral("0201");
    // Another unit's element with a month commitment.
    sql("UPDATE UNIDADEORCAMENTARIA SET UNDTIPOADM = 1 WHERE UNDCODORGAO = '03'");
    prompt.answer(true);
    gera(LayoutAuditoriaSim::Sim2009, 12, "2009");
    const QString filtrada = raiz() + QStringLiteral("/quarvo/sim/123/pre/2009/0201/ac/122009/");
    EXPECT_FALSE(QFile::exists(filtrada + QStringLiteral("CA200912.CRD")));
    EXPECT_FALSE(QFile::exists(filtrada + QStringLiteral("FA200912.CRD")));
    // The credits of the month are not rebuilt: the first element keeps the
    // monthly send's credit to date, the second has no movement left.
    EXPECT_EQ(readAll(filtrada + QStringLiteral("BD200912.BAL")),
              QByteArray("\"302\",\"123\",200900,\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\","
                         "\"33903900\",200912,\"C\",1000.00,0.00,7.00,0.00,25.00,0.00,0.00,0.00,0.00,732.00,"
                         "200.00,280.00,30.00,30.00,150.00,150.00,230.00,80.00,80.00,100.00,150.00,50.00,50.00\r\n"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_BD302 WHERE TPENVIO = 'A' AND BD_CODIGO_ORGAO = '03'"), 0);
}

// The writer is called directly, without the run around it. The test must therefore do the run's
// part itself: delete the stale audit rows, stage the documents, and set the competence and the
// output folder.
TEST_F(MesAuditoria2009, The2010FormSumsTheMonthsCreditsOfEverySendAndHasNoCategoryRows)
{
    // The 2010 run's balance alone, on December 2010's copy of the rows.
    sql("DELETE FROM SIM_NE601 WHERE NE_EMPENHO = '0009'");
    documentosDeDezembro(QStringLiteral("122009"));
    for (const char *t : {"SIM_CA701 SET CA_COMPETENCIA", "SIM_FA702 SET FA_COMPETENCIA", "SIM_NE601 SET NE_COMPETENCIA",
                          "SIM_AE606 SET AE_COMPETENCIA", "SIM_LQ612 SET LQ_COMPETENCIA", "SIM_EL610 SET EL_COMPETENCIA",
                          "SIM_NP604 SET NP_COMPETENCIA", "SIM_EG611 SET EG_COMPETENCIA",
                          "SIM_BD302 SET BD_COMPETENCIA"}) {
        const QString a = QString::fromLatin1(t);
        // Each entry holds a table and its column in the form of an UPDATE. The column name is cut
        // from after "SET " to read the old value, so 112009 becomes 112010 and 122009 becomes
        // 122010 and November stays apart from December.
        const QString coluna = a.mid(a.indexOf(QStringLiteral("SET ")) + 4);
        sql(QStringLiteral("UPDATE %1 = SUBSTRING(%2 FROM 1 FOR 2) || '2010'").arg(a, coluna));
    }
    // The month's credits as the monthly send staged them.
    sql("INSERT INTO SIM_CA701 (CA_CODIGO_ORGAO, CA_CODIGO_UNIDADE, CA_CODIGO_PA, CA_NUMERO_PA, CA_ELEMENTO, "
        "CA_TIPO_CREDITO, CA_VALOR_ANULACAO, CA_COMPETENCIA, TPENVIO) "
        "VALUES ('02', '01', '2', '001', '33903900', 'S', 100, '122010', 'M')");
    sql("DELETE FROM SIM_CA701 WHERE TPENVIO = 'A'");
    sql("DELETE FROM SIM_BD302 WHERE TPENVIO = 'A'");
    ctx.Competencia = QStringLiteral("122010");
    ctx.PastaSaida = raiz() + QStringLiteral("/bd2010");
    QDir().mkpath(ctx.PastaSaida);
    (*registro.procura(QStringLiteral("BD302_A2010"), JanelaSimAntiga))(ctx, db());
    // Credits and annulments of every send; no month reversals; the second
    // element's annulment is no movement of the 2010 form.
    EXPECT_EQ(readAll(ctx.PastaSaida + QStringLiteral("/BD201012.BAL")),
              QByteArray("\"302\",\"123\",201000,\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\","
                         "\"33903900\",201012,\"C\",1000.00,107.00,107.00,0.00,25.00,0.00,0.00,0.00,0.00,832.00,"
                         "200.00,280.00,30.00,30.00,150.00,150.00,230.00,0.00,80.00,100.00,150.00,0.00,50.00\r\n"));
    // Under the 2009 form the totals from 16 to 19 stand in rows without a file code. Here there
    // must be none, and the balance leaves a single committed row under code 302.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE CODARQ IS NULL OR CODARQ = ''"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE CODARQ = '302' AND ORDEM = '15 Empenhado'"), 1);
}

// Two runs on one base with different entity types. The second also shows that the first run's
// rows with sequences from 6001 are replaced, since its credit file has the plain numbers again.
TEST_F(MesAuditoria2009, ACamarasSequencesFrom6001AndAnotherEntitysCreditsSavedAside)
{
    // The câmara's November annulment of line 5, staged with its 6002: the
    // look-up compares the line's own 2 and stages it again.
    sql("UPDATE SIM_FA702 SET FA_SEQ_DIA_ABERTURA = 6002 WHERE FA_COMPETENCIA = '112009'");
    ctx.TipoEntidadeSim = 2;
    prompt.answer(true);
    gera(LayoutAuditoriaSim::Sim2009, 12, "2009");
    const QString camara = raiz() + QStringLiteral("/quarvo/sim/123/cam/2009/ac/122009/");
    QByteArray ca = esperado("CA200912.CRD");
    // The expected file is the common one with 6000 added to each sequence. The date is part of
    // the pattern, so 1 and 2 change just where they follow a decree date and not in other
    // columns.
    ca.replace(",20091210,1,", ",20091210,6001,").replace(",20091210,2,", ",20091210,6002,")
        .replace(",20091215,1,", ",20091215,6001,");
    EXPECT_EQ(readAll(camara + QStringLiteral("CA200912.CRD")), ca);
    EXPECT_EQ(readAll(camara + QStringLiteral("FA200912.CRD")),
              QByteArray("\"702\",\"123\",200900,20091215,6001,\"02\",\"01\",\"04\",\"122\",\"0001\",\"1\",\"002\","
                         "\"0000\",\"44905200\",60.00\r\n"
                         "\"702\",\"123\",200900,20091215,6002,\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\","
                         "\"0000\",\"33903900\",25.00\r\n"));

    // Entity types from 3: the credits go aside, unregistered; the balance stays in the folder.
    ctx.TipoEntidadeSim = 3;
    ctx.PastaAlternativaSim = raiz() + QStringLiteral("/aparte");
    QDir().mkpath(ctx.PastaAlternativaSim);
    // The first run registered its credit files. Their rows have to go, or the count of codes 701
    // and 702 at the end would find them and not show what the second run did.
    sql("DELETE FROM SIM_ARQUIVOS");
    prompt.answer(true);
    gera(LayoutAuditoriaSim::Sim2009, 12, "2009");
    EXPECT_EQ(readAll(ctx.PastaAlternativaSim + QStringLiteral("/CA200912.CRD")), esperado("CA200912.CRD"));
    EXPECT_TRUE(QFile::exists(ctx.PastaAlternativaSim + QStringLiteral("/FA200912.CRD")));
    EXPECT_TRUE(ctx.GravouPastaAlternativa);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE CODARQ IN ('701', '702')"), 0);
    EXPECT_TRUE(QFile::exists(raiz() + QStringLiteral("/quarvo/sim/123/fun/2009/ac/122009/BD200912.BAL")));
}
