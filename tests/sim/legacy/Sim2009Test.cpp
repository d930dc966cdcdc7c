// The monthly run of the 2009 layout: its start checks, its 57 steps and the
// writers it clicks, and its three ends.
#include "sim/legacy/Sim2009.h"

#include "platform/Database.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/blocks/cadastro/CadastroSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimMarcas.h"
#include "sim/legacy/Orcamento2009Sim.h"
#include "TestSupport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using testing_support::ExecutaTeste;

namespace {

// Only the start of the message: the run adds ctx.PastaSaida, so tests either join the folder on
// or filter by this prefix. The blank at the end is part of it.
const QString kSucesso = QStringLiteral("Sim Gerado com Sucesso! Arquivos salvos na Pasta ");

// The prefeitura's competence 05/2009 of municipality 027, with signatories,
// payroll sheets and April generated. The run's own kinds of steps 1 to 17
// are the real ones (nothing new to send); the other steps, the clicked
// writers and the checker are doubles that record their call.
class Sim2009Teste : public ::testing::Test {
public:
    // These rows let every start check pass, so a plain gera() runs to a clean end; a test then
    // breaks the condition it is about.
    Sim2009Teste()
    {
        sql("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO, ENTEXERCICIO) VALUES (1, 'PREFEITURA', 1, 2009)");
        sql("INSERT INTO ASSINATURASIM (ASSCOD) VALUES (1)");
        sql("INSERT INTO SIM_FP958 (FP_COMPETENCIA) VALUES ('052009')");
        // April is the competence before 05/2009; without this row the run stops at the check of
        // the previous competence.
        sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('042009', '101', '2')");
        // An error left by an earlier run; the clean-end tests still expect Bloqueada, so it must
        // not count against the new run.
        sql("INSERT INTO SIM_ERROS (TABELA, OCORRENCIA3) VALUES ('de outra geração', 'Erro')");
        // Two pairs of codes, with one member of each pair for each entity type: type 1 renames
        // sequences 1 and 3, type 2 renames 2 and 4. 'ANTIGO' shows which names were left alone.
        for (const auto &[seq, cod] : {std::pair{1, 100010000}, {2, 200010000}, {3, 199999999}, {4, 299999999}}) {
            sql("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME) VALUES (:S, :C, 'ANTIGO')",
                {{"S", seq}, {"C", cod}});
            // Sent the year before: a January run sends none of them again.
            sql("INSERT INTO SIM_CX107 (CX_CODIGO, CX_COMPETENCIA) VALUES (:C, '122008')", {{"C", cod}});
        }

        ctx.PorGoverno = false;
        ctx.CodigoMunicipio = QStringLiteral("027");
        ctx.PastaSaida = QDir(m_saida.path()).filePath(QStringLiteral("027/PRE/052009"));
        ctx.Competencia = QStringLiteral("052009");
        ctx.Exercicio = 2009;
        ctx.TipoEntidadeSim = 1;
        ctx.mostraStatus = [this](const QString &t) { titulos << t; };
        ctx.mostraPasso = [this](const QString &p) { passos << p; };
        ctx.mostraProgressoGeral = [this](int p) { barra.push_back(p); };

        janela.habilitaGerar = [this](bool sim) { gerar.push_back(sim); };
        janela.habilitaSair = [this] { ++saidas; };
        janela.focoMunicipio = [this] { ++focos; };
        janela.desabilitaBotoesApoio = [this] { ++apoioDesabilitado; };
        janela.habilitaAposBloqueio = [this] { ++apoioHabilitado; };
        janela.relatorioErros = [this](int tag) { relatorios.push_back(tag); };
        janela.titulo = [this](const QString &t) { legenda = t; };

        // The real writers go in first, because the loop below gives a double to every writer
        // button that procura does not find. In the other order the real kinds of the first steps
        // would get doubles as well.
        RegistraEscritoresOrcamento2009(registro);
        for (const PassoOrdemSim &p : OrdemSim2009()) {
            if (p.tipo != PassoOrdemSim::Tipo::Escritor || registro.procura(p.botao, JanelaSimAntiga))
                continue;
            // p is captured as a copy, since the writer is called long after the loop over the
            // list has ended.
            registro.registra(
                p.botao,
                [this, p](SimContexto &c, platform::Database &d) {
                    chamados << p.botao;
                    // A clicked writer has no label: it records its call but shows no title and
                    // leaves the bar still.
                    if (!p.passo.isEmpty()) {
                        c.etapa(p.titulo, p.passo);
                        c.avancaPasso(PassosSim2009);
                    }
                    // Read at call time, so a test may set acaoDoEscritor after the constructor
                    // has registered the doubles.
                    if (acaoDoEscritor)
                        acaoDoEscritor(p.botao, c, d);
                },
                JanelaSimAntiga);
        }
        // This double writes through the real GravaArquivoSim, so a clean run leaves both
        // BD200905.BAL on disk and a row 302 in SIM_ARQUIVOS. It does not consult acaoDoEscritor.
        registro.registra(
            ServicoBalanceteDespesaSim,
            [this](SimContexto &c, platform::Database &d) {
                chamados << ServicoBalanceteDespesaSim;
                c.LinhasArquivoSim = QStringList{QStringLiteral("\"302\",\"027\"")};
                GravaArquivoSim(c, d, QStringLiteral("302"), NomeArquivoSim("BD", c.Competencia, "BAL"),
                                QStringLiteral("BALANCETE DE DESPESAS ORÇAMENTÁRIAS"), QStringLiteral("D"),
                                QStringLiteral("600Empenhado"), 1, std::nullopt, Currency());
            },
            JanelaSimAntiga);
        // Points to a member of the fixture, which outlives each run; with a null pointer here the
        // run uses the real writers.
        opcoes.escritores = &registro;
    }

    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &comando, const platform::Params &params = {}) { ExecutaTeste(db(), comando, params); }
    int conta(const QString &consulta) { return db().scalar(consulta).toInt(); }
    SimFimGeracao gera() { return GeraSim2009(ctx, db(), opcoes, janela); }
    QStringList textos() const { return prompt.texts(); }
    // A finding logged by the writer of the button while the run goes on.
    void achadoEm(const QString &botao, const QString &ocorrencia)
    {
        // Replaces any action set before. Only the doubles made in the constructor's loop call it,
        // so a button with a real writer would never log the finding. The texts are captured by
        // value because the lambda outlives this call.
        acaoDoEscritor = [botao, ocorrencia](const QString &b, SimContexto &c, platform::Database &d) {
            if (b == botao)
                GravaErroSim(c, d, ocorrencia, QStringLiteral("Teste"), QStringLiteral("Teste"), QString(),
                             QStringLiteral("achado"), QString(), QString(), 0);
        };
    }

    // Members are destroyed in reverse order, so the lists below are gone before ctx and janela,
    // whose callbacks write into them. Those callbacks may therefore run only while a test is
    // inside gera().
    testing_support::TempRoot m_raiz;
    testing_support::TempDatabase m_temp;
    QTemporaryDir m_saida;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
    SimJanelaGeracao janela;
    SimOpcoesGeracao opcoes;
    RegistroEscritoresSim registro;
    std::function<void(const QString &, SimContexto &, platform::Database &)> acaoDoEscritor;
    QStringList chamados;
    QStringList titulos;
    QStringList passos;
    std::vector<int> barra;
    std::vector<bool> gerar;
    std::vector<int> relatorios;
    QString legenda;
    int saidas = 0;
    int focos = 0;
    int apoioDesabilitado = 0;
    int apoioHabilitado = 0;
};

} // namespace

// --- Start checks --------------------------------------------------------------------

namespace {

// One row of the table of start checks: prepara bends the fixture after its constructor, respostas
// are queued, then the run is made and compared with the other fields.
struct CasoInicio {
    const char *nome;
    std::function<void(Sim2009Teste &)> prepara;
    std::vector<bool> respostas;
    QStringList mensagens;     // every text shown, in order (the success message left out)
    SimFimGeracao fim;
    int saidas;                // Button44 enabled
};

// GoogleTest finds this function by its name and the namespace of the type, and prints the case
// name instead of raw bytes.
void PrintTo(const CasoInicio &c, std::ostream *os)
{
    *os << c.nome;
}

// A class apart, so that the tests written on Sim2009Teste itself need no parameter.
class InicioSim2009Teste : public Sim2009Teste, public ::testing::WithParamInterface<CasoInicio> {};

} // namespace

TEST_P(InicioSim2009Teste, EachCheckStopsOrWarnsWithItsMessage)
{
    const CasoInicio &c = GetParam();
    if (c.prepara)
        c.prepara(*this);
    // The answers must be queued before the run, which asks its questions while it is under way.
    for (bool r : c.respostas)
        prompt.answer(r);
    EXPECT_EQ(gera(), c.fim);
    QStringList mostrados = textos();
    // Cases that only warn go on to the end and show the success text too; it is taken out so that
    // mensagens lists just what the checks said.
    mostrados.removeIf([](const QString &t) { return t.startsWith(kSucesso); });
    EXPECT_EQ(mostrados, c.mensagens);
    // An answer left over would mean that an expected question was never asked.
    EXPECT_TRUE(prompt.allAnswered());
    EXPECT_EQ(saidas, c.saidas);
    // The findings of earlier runs are gone whatever the outcome.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS WHERE TABELA = 'de outra geração'"), 0);
    // A stopped run must not have reached a writer. Cases that end otherwise do call them, so
    // nothing is checked there.
    if (c.fim == SimFimGeracao::Parada) {
        EXPECT_TRUE(chamados.isEmpty()) << chamados.join(u',').toStdString();
    }
    EXPECT_EQ(gerar, (std::vector<bool>{false, true}));
}

// Parada marks a check that stops the run, Bloqueada one that only warns or has nothing to say.
// The expected texts also fix the order of the checks, since a case may break more than one.
INSTANTIATE_TEST_SUITE_P(
    Casos, InicioSim2009Teste,
    ::testing::Values(
        CasoInicio{"SemAssinaturas", [](Sim2009Teste &t) { t.sql("DELETE FROM ASSINATURASIM"); }, {},
                   {"Arquivo de Assinaturas para o SIM sem dados Informados"}, SimFimGeracao::Bloqueada, 0},
        CasoInicio{"CodigoCurto", [](Sim2009Teste &t) { t.ctx.CodigoMunicipio = "45"; }, {},
                   {"Código do Município Inválido"}, SimFimGeracao::Parada, 1},
        CasoInicio{"CodigoComLetra", [](Sim2009Teste &t) { t.ctx.CodigoMunicipio = "4a5"; }, {},
                   {"Código do Município Inválido"}, SimFimGeracao::Parada, 1},
        CasoInicio{"JaneiroSemOrcamento",
                   [](Sim2009Teste &t) {
                       // The row of 042009 stays and is later than 01/2009, yet only the budget
                       // text is expected: that check stops the run first.
                       t.ctx.Competencia = "012009";
                       t.sql("INSERT INTO SIM_FP958 (FP_COMPETENCIA) VALUES ('012009')");
                   },
                   {}, {"Não gerado o Sim do Orçamento"}, SimFimGeracao::Parada, 1},
        CasoInicio{"JaneiroDaCamaraSemOrcamento",
                   [](Sim2009Teste &t) {
                       t.ctx.Competencia = "012009";
                       t.ctx.TipoEntidadeSim = 2;
                       t.sql("INSERT INTO SIM_FP958 (FP_COMPETENCIA) VALUES ('012009')");
                       // For type 2 the budget is not asked for in January. The April row would
                       // count as a later competence, so it is removed, and the check of the
                       // previous competence is the one that stops the run.
                       t.sql("DELETE FROM SIM_ARQUIVOS");
                   },
                   {}, {"Não Gerado SIM da Competencia Anterior ! "}, SimFimGeracao::Parada, 0},
        CasoInicio{"JaneiroComOrcamento",
                   [](Sim2009Teste &t) {
                       t.ctx.Competencia = "012009";
                       t.sql("INSERT INTO SIM_FP958 (FP_COMPETENCIA) VALUES ('012009')");
                       t.sql("DELETE FROM SIM_ARQUIVOS");
                       // Month 00 holds the budget and also passes as the competence before
                       // 01/2009, so no text is shown.
                       t.sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('002009', '201', '2')");
                   },
                   {}, {}, SimFimGeracao::Bloqueada, 0},
        CasoInicio{"SemFolha", [](Sim2009Teste &t) { t.sql("DELETE FROM SIM_FP958"); }, {},
                   {"Arquivos da Folha não Importados ainda!"}, SimFimGeracao::Bloqueada, 0},
        CasoInicio{"CompetenciaPosterior",
                   [](Sim2009Teste &t) {
                       t.sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('062009', '101', '2')");
                   },
                   {}, {"062009 - Gerado SIM de Competencias Posteriores! "}, SimFimGeracao::Parada, 0},
        CasoInicio{"ContasDeGovernoNaoSaoCompetencia",
                   [](Sim2009Teste &t) {
                       // As text, '2009' sorts after '052009', but without a month it is no
                       // competence, and the run must not take it for a later one.
                       t.sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('2009', '101', '2')");
                   },
                   {}, {}, SimFimGeracao::Bloqueada, 0},
        CasoInicio{"SemCompetenciaAnterior", [](Sim2009Teste &t) { t.sql("DELETE FROM SIM_ARQUIVOS"); }, {},
                   {"Não Gerado SIM da Competencia Anterior ! "}, SimFimGeracao::Parada, 0},
        CasoInicio{"JaGeradaNao",
                   [](Sim2009Teste &t) {
                       t.sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('052009', '103', '2')");
                   },
                   {false}, {"Já Gerado O SIM desta competência. Gerar novamente??"}, SimFimGeracao::Parada, 0},
        CasoInicio{"BloqueadaRecusa",
                   [](Sim2009Teste &t) {
                       t.sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('052009', '103', '2')");
                       // With this mark in place, answering yes is not enough: the question comes
                       // first and the refusal follows.
                       SimGravaMarcaAntiga(t.db(), "052009", 2009, false);
                   },
                   {true},
                   {"Já Gerado O SIM desta competência. Gerar novamente??",
                    "Operação rejeitada. Arquivos do SIM Já Gerados e o Sistema encontra-se bloqueado para a "
                    "compet~encia selecionada."},
                   SimFimGeracao::Parada, 0}),
    [](const ::testing::TestParamInfo<CasoInicio> &i) { return std::string(i.param.nome); });

TEST_F(Sim2009Teste, AGeneratedCompetenceAnsweredYesIsClearedAndGeneratedAgain)
{
    // Two rows of the same month that differ in ORDEM: the clearing takes '2' together with its
    // file and keeps '3'.
    sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, ARQUIVO) VALUES ('052009', '103', '2', 'OR200905.BAS')");
    sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, ARQUIVO) VALUES ('052009', '999', '3', 'MANTIDO')");
    QDir().mkpath(ctx.PastaSaida);
    QFile f(QDir(ctx.PastaSaida).filePath("OR200905.BAS"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    prompt.answer(true);
    EXPECT_EQ(gera(), SimFimGeracao::Bloqueada);
    EXPECT_EQ(apoioDesabilitado, 1);
    EXPECT_FALSE(QFile::exists(QDir(ctx.PastaSaida).filePath("OR200905.BAS")));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = '052009' AND CODARQ = '103'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = '052009' AND ORDEM = '3'"), 1);
}

TEST_F(Sim2009Teste, TheFiveAccountNamesFollowTheEntityType)
{
    EXPECT_EQ(gera(), SimFimGeracao::Bloqueada);
    EXPECT_EQ(db().scalar("SELECT LIST(CEOCOD || '=' || CEONOME, ';') FROM (SELECT * FROM CONTAS_EXTRAORC "
                          "ORDER BY CEOCODIGOSEQ)")
                  .toString(),
              QStringLiteral("100010000=Salario Familia;200010000=ANTIGO;199999999=Repasse do Duodecimo da Camara;"
                             "299999999=ANTIGO"));
    // The first run left its lock in FERIADO and its rows in SIM_ARQUIVOS. Without these deletes
    // the second run would ask whether to generate again, and no answer is queued.
    sql("UPDATE CONTAS_EXTRAORC SET CEONOME = 'ANTIGO'");
    sql("DELETE FROM FERIADO");
    sql("DELETE FROM SIM_ARQUIVOS WHERE MESANO = '052009'");
    ctx.TipoEntidadeSim = 2;
    EXPECT_EQ(gera(), SimFimGeracao::Bloqueada);
    EXPECT_EQ(db().scalar("SELECT LIST(CEOCOD || '=' || CEONOME, ';') FROM (SELECT * FROM CONTAS_EXTRAORC "
                          "ORDER BY CEOCODIGOSEQ)")
                  .toString(),
              QStringLiteral("100010000=ANTIGO;200010000=Salario Familia;199999999=ANTIGO;"
                             "299999999=Repasse do Duodecimo da Camara"));
}

// --- Steps ----------------------------------------------------------------------------

TEST_F(Sim2009Teste, TheStepsRunInTheOrderOfTheListAndTheBarCountsFromStepOne)
{
    EXPECT_EQ(gera(), SimFimGeracao::Bloqueada);
    EXPECT_EQ(legenda, QStringLiteral("Gerando Arquivos do SIM para competência 05/2009"));
    // Titles and labels as the list has them, misspellings kept.
    const QStringList esperados{
        "Arquivos do Sim|0/57", "Órgãos Municipais|1/57", "Unidades Orçamentárias|2/57", "Orçamento Receita|3/57",
        "Despesa por Categoria Econômica|4/57", "Programas de Governo |5/57", "Despesa por Projetos e Atividade|6/57",
        "Elementos por Projetos e Atividade|7/57", "Convênios Firmados|8/57", "Obras e serviços de Engenharia|9/57",
        "Contas Bancárias|10/57", "Gestores Municipais|11/57", "Unidades Gestoras|12/57", "Contas Extras|13/57",
        "Ordenadores de Despesas|14/57", "Talões de Receita Orçamentária|15/57", "Talões de Receita Orçamentária|16/57",
        "Talões de Receita Extra-Orçamentária|17/57", "Talões de Receita Orçamentária|18/57",
        "Comissões de Licitação|19/57", "Comissões de Licitação|20/57", "Licitaões|21/57",
        "Publicação e Editais de Licitação|22/57", "Licitantes|23/57", "Itens das Licitações|23/57",
        "Doatações Utilizadas em Licitações|24/57", "Contratos|24/57", "Contratados|25/57", "Notas de Empenho|26/57",
        "Liquidações|27/57", "Notas Fiscais|28/57", "Itens de Notas Fiscais|29/57", "Notas de Pagamento|30/57",
        "Cheques de Notas de Pagamento|30/57", "Notas de Pagamento de Folhas|30/57",
        "Notas de Anulação de Empenhos|31/57", "Estorno e Transferências Finaceiras|32/57",
        "Origem de Recurso para Empenho|33/57", "Estorno de Liquidação|34/57", "Estorno de Pagamento|35/57",
        "Despesa Extra-Orçamentária|36/57", "Estorno de Despesa Extra-Orçamentária|37/57"};
    // An ASSERT and not an EXPECT, because the loop below indexes passos by the size of titulos.
    ASSERT_EQ(titulos.size(), passos.size());
    QStringList vistos;
    for (qsizetype i = 0; i < titulos.size(); ++i)
        vistos << titulos[i] + u'|' + passos[i];
    EXPECT_EQ(vistos, esperados);
    // ProgressBar2 at steps done x 100 / 57, the first step done giving 1.
    std::vector<int> esperada;
    // Starts at 1 because the opening title 0/57 does not move the bar. Labels 23, 24 and 30 are
    // repeated and each entry still counts: 41 entries follow the opening one, so the last value
    // is 4100 / 57 = 71, though its label reads 37/57.
    for (int i = 1; i < esperados.size(); ++i)
        esperada.push_back(i * 100 / 57);
    EXPECT_EQ(barra, esperada);
    // The clicked writers in order after step 37, then the checker and the balance file.
    const QStringList fim{"B701", "B702", "B609", "B703", "B704", "B805", "B303", "B301", "B302", "B304", "B999",
                          "Button8", "GravaArquivoBD302"};
    EXPECT_EQ(chamados.mid(chamados.size() - fim.size()), fim);
    // XD614_2009 is the last call of the labelled steps, so nothing may come between it and B701.
    EXPECT_EQ(chamados.indexOf("XD614_2009"), chamados.size() - fim.size() - 1);
}

TEST_F(Sim2009Teste, TheRunsOwnKindsShowTheLabelsOfTheList)
{
    const std::vector<PassoOrdemSim> ordem = OrdemSim2009();
    // The order here must be that of the first eight entries of OrdemSim2009, because the loop
    // pairs both lists by index.
    const std::vector<DescricaoRegistroSim> tipos{DescricaoOrgaosOR103(PerfilSim{2009, false}),
                                                  DescricaoUnidadesUO104(PerfilSim{2009, false}),
                                                  DescricaoReceita2009RE201(),
                                                  DescricaoDespesa2009DE202(),
                                                  DescricaoProgramas2009PG205(),
                                                  DescricaoProjetos2009PA203(),
                                                  DescricaoElementos2009EP204(),
                                                  DescricaoConvenios2009CF802()};
    for (std::size_t i = 0; i < tipos.size(); ++i) {
        EXPECT_EQ(tipos[i].titulo, ordem[i].titulo) << i;
        EXPECT_EQ(tipos[i].passo, ordem[i].passo) << i;
        EXPECT_EQ(tipos[i].divisorPasso, PassosSim2009) << i;
        EXPECT_NO_THROW(ValidaDescricaoSim(tipos[i])) << i;
    }
}

TEST_F(Sim2009Teste, ASecondStartMeanwhileReturnsAtOnce)
{
    // The second start is made from inside a running writer. Were it not turned away, it would run
    // the steps again and reach this same button, so a single call in chamados shows that it did
    // nothing.
    acaoDoEscritor = [this](const QString &b, SimContexto &, platform::Database &) {
        if (b == QLatin1String("CL503_2009")) {
            EXPECT_EQ(gera(), SimFimGeracao::JaEmGeracao);
        }
    };
    EXPECT_EQ(gera(), SimFimGeracao::Bloqueada);
    EXPECT_EQ(chamados.count("CL503_2009"), 1);
}

// --- End --------------------------------------------------------------------------------

TEST_F(Sim2009Teste, ACleanEndWritesTheBalanceFileAndLocksTheMonth)
{
    // The run's own row of the date goes; the bookkeeping's closed month stays.
    sql("INSERT INTO FERIADO (FERCODIGO, FERTIPO, FERSITUACAO, FERORIGEM, FERDATAFINAL, FERDESCRICAO) "
        "VALUES (99, 99, '2', '1', '2009-05-31', 'antiga')");
    // FERORIGEM sets the two rows apart: '1' is the run's own, '2' the one that must survive,
    // though type and final date are the same.
    sql("INSERT INTO FERIADO (FERCODIGO, FERTIPO, FERSITUACAO, FERORIGEM, FERDATAFINAL) "
        "VALUES (500, 99, '2', '2', '2009-05-31')");
    EXPECT_EQ(gera(), SimFimGeracao::Bloqueada);
    EXPECT_TRUE(QFile::exists(QDir(ctx.PastaSaida).filePath("BD200905.BAL")));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = '052009' AND CODARQ = '302'"), 1);
    // Still one row: the old one with key 99 has been replaced, not joined by a second.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FERIADO WHERE FERORIGEM = '1'"), 1);
    // The lock reaches from the first day of the year to the last day of the month, so 052009
    // gives 2009-01-01 to 2009-05-31.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FERIADO WHERE FERORIGEM = '1' AND FERCODIGO <> 99 AND FERTIPO = 99 "
                    "AND FERSITUACAO = '2' AND FERDATA = '2009-01-01' AND FERDATAFINAL = '2009-05-31' "
                    "AND FERDESCRICAO = 'Sim para esta data já Gerado' AND FERUNIDADEORC = ''"),
              1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FERIADO WHERE FERCODIGO = 500"), 1);
    EXPECT_EQ(textos(), QStringList{kSucesso + ctx.PastaSaida});
    EXPECT_EQ(apoioHabilitado, 1);
    EXPECT_TRUE(relatorios.empty());
    // A second month takes another key.
    sql("INSERT INTO SIM_FP958 (FP_COMPETENCIA) VALUES ('062009')");
    ctx.Competencia = QStringLiteral("062009");
    ctx.PastaSaida = QDir(m_saida.path()).filePath(QStringLiteral("027/PRE/062009"));
    EXPECT_EQ(gera(), SimFimGeracao::Bloqueada);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FERIADO WHERE FERORIGEM = '1'"), 2);
}

TEST_F(Sim2009Teste, AnOtherEntityIsToldOfTheFolderAside)
{
    ctx.TipoEntidadeSim = 3;
    acaoDoEscritor = [](const QString &b, SimContexto &c, platform::Database &) {
        // Only the flag is raised here; the folder name and the folder itself come from the run.
        if (b == QLatin1String("CL503_2009"))
            c.GravouPastaAlternativa = true;
    };
    EXPECT_EQ(gera(), SimFimGeracao::Bloqueada);
    EXPECT_TRUE(ctx.PastaAlternativaSim.endsWith(QStringLiteral("027/addPRE/052009")));
    EXPECT_TRUE(QDir(ctx.PastaAlternativaSim).exists());
    EXPECT_EQ(textos(), (QStringList{kSucesso + ctx.PastaSaida,
                                     QStringLiteral("Foram gerados arquivos na pasta -> ") + ctx.PastaAlternativaSim
                                         + QStringLiteral(" <- que devem ser adicionados aos arquivos do SIM enviados "
                                                          "pela Prefeitura")}));
}

TEST_F(Sim2009Teste, AnErrorClearsTheCompetenceBeforeTheReport)
{
    achadoEm(QStringLiteral("Button8"), OcorrenciaErro);
    // achadoEm is called first because base takes a copy of the action it set; the copy is made
    // before the assignment, so the lambda does not call itself. The file is written at CL503_2009
    // and the error comes later at Button8, when there is something to clear.
    acaoDoEscritor = [base = acaoDoEscritor](const QString &b, SimContexto &c, platform::Database &d) {
        if (b == QLatin1String("CL503_2009")) {
            c.LinhasArquivoSim = QStringList{QStringLiteral("\"901\",\"027\"")};
            GravaArquivoSim(c, d, QStringLiteral("901"), NomeArquivoSim("OS", c.Competencia, "OUT"),
                            QStringLiteral("OBRAS"), QStringLiteral("B"), QStringLiteral("2"), 1, std::nullopt,
                            Currency());
        }
        base(b, c, d);
    };
    EXPECT_EQ(gera(), SimFimGeracao::ComErros);
    EXPECT_FALSE(QFile::exists(QDir(ctx.PastaSaida).filePath("OS200905.OUT")));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = '052009'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FERIADO"), 0);
    EXPECT_EQ(relatorios, std::vector<int>{1});
    // Clearing takes the files and their rows but must leave the findings, which are what the
    // report has to show.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS WHERE ERRO = 'achado'"), 1);
    EXPECT_FALSE(chamados.contains(ServicoBalanceteDespesaSim));
    EXPECT_TRUE(textos().isEmpty());
}

TEST_F(Sim2009Teste, WarningsAloneKeepTheFilesWithoutLockOrBalanceFile)
{
    achadoEm(QStringLiteral("B999"), OcorrenciaAviso);
    EXPECT_EQ(gera(), SimFimGeracao::Mantida);
    EXPECT_EQ(relatorios, std::vector<int>{1});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FERIADO"), 0);
    EXPECT_FALSE(chamados.contains(ServicoBalanceteDespesaSim));
    EXPECT_FALSE(QFile::exists(QDir(ctx.PastaSaida).filePath("BD200905.BAL")));
    EXPECT_TRUE(textos().isEmpty());
    // habilitaAposBloqueio goes with the lock, so without one it is not called.
    EXPECT_EQ(apoioHabilitado, 0);
}

TEST_F(Sim2009Teste, WithTheRealWritersTheUnbuiltKindsAreNamedAndNoMonthLocks)
{
    // With no registry given, GeraSim2009 takes the real writers, so chamados stays empty and
    // acaoDoEscritor has no effect.
    opcoes.escritores = nullptr;
    EXPECT_EQ(gera(), SimFimGeracao::ComErros);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FERIADO"), 0);
    // Every kind of steps 1 to 37 is built; of the clicked writers, those of the older window still missing.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS WHERE ERRO LIKE 'Gerador %_2009 indisponível'"), 0);
    // Each button without a writer logs an error with its name in OCORRENCIA1 and the run goes on,
    // so one run gathers all of them.
    auto q = db().query(QStringLiteral("SELECT OCORRENCIA1 FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro' AND "
                                       "ERRO STARTING WITH 'Gerador ' ORDER BY OCORRENCIA1"));
    q.exec();
    QStringList faltam;
    while (q.next())
        faltam << q.value(0).toString();
    // Errors like these are enough to end in ComErros; once a writer for one of the three is
    // registered, its name has to leave this list.
    EXPECT_EQ(faltam, (QStringList{"B703", "B704", "B999"}));
    EXPECT_EQ(relatorios, std::vector<int>{1});
}
