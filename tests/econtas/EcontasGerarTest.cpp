// "Gerar" of the e-Contas window without the window: its checks, the
// generator of each exercise, the period lock, the one run of a database and
// "Cancelar"; and the period and unit handlers.
#include "AmbienteEcontas.h"

#include "platform/Errors.h"

namespace {

const QString NaoEncerrada = QStringLiteral("Competêcia Não Encerrada, Não Gerado TXT!");
const QString Sucesso = QStringLiteral("Arquivo Gerado com Sucesso! Arquivos salvos na Pasta \\quarvo\\econtas");
const QString Pergunta1 = QStringLiteral(
    "Arquivo Gerado com Sucesso. Deseja validar e Bloquear novos Lançamentos para esta Competência ?");

QString pergunta2(const QString &periodo)
{
    return QStringLiteral("Com esta operação o usuário Bloqueará o sistema para novos lançamentos referente ao  %1 e o "
                          "Desbloqueio só será possível através de uma senha de liberação fornecida pela Quarvo. "
                          "Confirma Bloqueio de Lançamentos de Dados até o  %1 ?")
        .arg(periodo);
}

void escolheQuadrimestre(AmbienteEcontas &amb, int indice)
{
    EscolheQuadrimestre(amb.ctx, ItensQuadrimestre().at(indice));
}

// The run ended: Timer1 off and "Fechar" again.
void fechado(const ContextoEcontas &ctx)
{
    EXPECT_FALSE(ctx.controles.emExecucao);
    EXPECT_FALSE(ctx.controles.cronometroAtivo);
}

}

TEST(EcontasGerar, TabelaDeEventosVazia)
{
    AmbienteEcontas amb(2019);
    amb.db().exec(QStringLiteral("DELETE FROM C_EVENTO"));
    amb.registra(QStringLiteral("Gera 2018"));
    EXPECT_FALSE(amb.gerar());
    EXPECT_EQ(amb.prompt.texts(),
              QStringList{QStringLiteral("Tabela de Eventos sem dados, execute a Atualização das tabelas ")});
    EXPECT_TRUE(amb.chamadas.isEmpty());
    fechado(amb.ctx);
}

TEST(EcontasGerar, BancoInvalidoParaAntesDosGeradores)
{
    AmbienteEcontas amb(2019);
    amb.unidade(7, QStringLiteral("Prefeitura"));
    amb.db().runScript(QStringLiteral(
        "INSERT INTO CONTA (CONCOD, CONBANCO, CONNOMECLATURA) VALUES (5, 1000, 'Conta Movimento');"
        "INSERT INTO CONTA (CONCOD, CONBANCO, CONNOMECLATURA) VALUES (6, 999, 'Conta Certa');"
        // A finding of another module stays.
        "INSERT INTO SIM_ERROS (TABELA, OCORRENCIA3) VALUES ('SIM', 'Erro');"
        "INSERT INTO SIM_ERROS (TABELA, OCORRENCIA3, MODULO) VALUES ('Anterior', 'Erro', 'ECONTAS');"));
    amb.registra(QStringLiteral("Gera 2018"));
    EXPECT_FALSE(amb.gerar());
    EXPECT_TRUE(amb.chamadas.isEmpty());
    EXPECT_EQ(amb.relatorios, 1);
    platform::Query q = amb.db().query(QStringLiteral(
        "SELECT TABELA, RELACAO, CAMPO, ERRO, OCORRENCIA1, OCORRENCIA2, OCORRENCIA3, GOVERNO FROM SIM_ERROS "
        "WHERE MODULO = 'ECONTAS'"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(QStringLiteral("TABELA")), QStringLiteral("Contas Bancárias"));
    EXPECT_EQ(q.text(QStringLiteral("RELACAO")), QStringLiteral("Bancos"));
    EXPECT_EQ(q.text(QStringLiteral("CAMPO")), QStringLiteral("Contas Bancárias Com Código de Banco Inválido"));
    EXPECT_EQ(q.text(QStringLiteral("ERRO")), QString());
    EXPECT_EQ(q.text(QStringLiteral("OCORRENCIA1")), QStringLiteral("1000"));
    EXPECT_EQ(q.text(QStringLiteral("OCORRENCIA2")), QStringLiteral("5-Conta Movimento"));
    EXPECT_EQ(q.text(QStringLiteral("OCORRENCIA3")), QStringLiteral("Erro"));
    EXPECT_TRUE(q.isNull(QStringLiteral("GOVERNO")));
    EXPECT_FALSE(q.next());
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS WHERE MODULO IS NULL")), 1);
    fechado(amb.ctx);
}

TEST(EcontasGerar, MovimentoExtraDeRestosTomaAUnidadeDoEmpenho)
{
    AmbienteEcontas amb(2019);
    amb.unidade(7, QStringLiteral("Prefeitura"));
    amb.db().runScript(QStringLiteral(
        "INSERT INTO RPEMPENHO (RPECOD, RPEORGAOATUAL, RPEUNIDADEATUAL) VALUES (1, '02', '05');"
        "INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO) VALUES (3, 1);"
        "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEORGAO, MOEUNIDADE, MOERPPAGAMENTO) VALUES (10, '01', '01', 3);"
        "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEORGAO, MOEUNIDADE, MOERPPAGAMENTO) VALUES (11, '01', '01', NULL);"
        "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEORGAO, MOEUNIDADE, MOERPPAGAMENTO) VALUES (12, '02', '05', 3);"));
    amb.registra(QStringLiteral("Gera 2018"));
    amb.gerar();
    const auto unidade = [&](int moecod) {
        return amb.db().scalar(QStringLiteral("SELECT MOEORGAO || MOEUNIDADE FROM MOVIMENTO_EXTRA WHERE MOECOD = :C"),
                               {{QStringLiteral("C"), moecod}}).toString();
    };
    EXPECT_EQ(unidade(10), QStringLiteral("0205"));
    EXPECT_EQ(unidade(11), QStringLiteral("0101"));
    EXPECT_EQ(unidade(12), QStringLiteral("0205"));
}

TEST(EcontasGerar, GeradorDoExercicio)
{
    struct Caso {
        const char *nome;
        int exercicio;
        bool nbcasp;
        QStringList chamadas;
    };
    const std::vector<Caso> casos = {
        {"2014 NBCASP", 2014, true, {QStringLiteral("Gera PCASP:7"), QStringLiteral("Gera PCASP:9")}},
        {"2014 sem NBCASP", 2014, false, {QStringLiteral("Gera Ug:7"), QStringLiteral("Gera Ug:9")}},
        {"2016", 2016, true, {QStringLiteral("Gera 2015:7"), QStringLiteral("Gera 2015:9")}},
        {"2019", 2019, true, {QStringLiteral("Gera 2018:7"), QStringLiteral("Gera 2018:9")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        AmbienteEcontas amb(c.exercicio);
        amb.unidade(9, QStringLiteral("Câmara"));
        amb.unidade(7, QStringLiteral("Prefeitura"));
        for (const char *g : {"Gera PCASP", "Gera Ug", "Gera 2015", "Gera 2018"})
            amb.registra(QString::fromLatin1(g), [](ContextoEcontas &ctx) { ctx.ContadorSequencial = 40; });
        amb.ctx.controles.nbcasp = c.nbcasp;
        // The trailer's column that the older layout's run adds.
        ASSERT_TRUE(amb.db().execSchema(QStringLiteral("ALTER TABLE REG999 DROP BRANCO2")));
        EXPECT_FALSE(amb.gerar());
        EXPECT_EQ(amb.chamadas, c.chamadas);
        EXPECT_EQ(amb.db().columnExists(QStringLiteral("REG999"), QStringLiteral("BRANCO2")),
                  c.exercicio < 2015 && !c.nbcasp);
        // Before 2018 no generator closes the competence.
        EXPECT_EQ(amb.prompt.texts(), QStringList{NaoEncerrada});
        fechado(amb.ctx);
    }
}

TEST(EcontasGerar, BalancoGeralDe2020GeraUmaVez)
{
    AmbienteEcontas amb(2020);
    amb.unidade(7, QStringLiteral("Prefeitura"));
    amb.unidade(9, QStringLiteral("Câmara"));
    EscolheMes(amb.ctx, amb.db(), 19);
    amb.registra(QStringLiteral("Gera 2018"), [](ContextoEcontas &) { platform::silentAbort(); });
    EXPECT_FALSE(amb.gerar());
    EXPECT_EQ(amb.chamadas, QStringList{QStringLiteral("Gera 2018:0")});
    EXPECT_EQ(amb.ctx.controles.nomeUnidade, QStringLiteral(" Balanço Geral  Belém "));
    EXPECT_TRUE(amb.prompt.texts().isEmpty());
    fechado(amb.ctx);
}

TEST(EcontasGerar, FimSilenciosoParaAsUnidadesSeguintes)
{
    AmbienteEcontas amb(2019);
    amb.unidade(7, QStringLiteral("Prefeitura"));
    amb.unidade(9, QStringLiteral("Câmara"));
    amb.registra(QStringLiteral("Gera 2018"), [](ContextoEcontas &) { platform::silentAbort(); });
    EXPECT_FALSE(amb.gerar());
    EXPECT_EQ(amb.chamadas, QStringList{QStringLiteral("Gera 2018:7")});
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM FERIADO")), 0);
    fechado(amb.ctx);
}

TEST(EcontasGerar, RotinaNaoRegistradaTerminaSemBloqueio)
{
    AmbienteEcontas amb(2019);
    amb.unidade(7, QStringLiteral("Prefeitura"));
    EXPECT_FALSE(amb.gerar());
    EXPECT_EQ(amb.relatorios, 1);
    EXPECT_EQ(amb.db().scalar(QStringLiteral("SELECT ERRO FROM SIM_ERROS WHERE MODULO = 'ECONTAS' "
                                             "AND OCORRENCIA3 = 'Erro'")).toString(),
              QStringLiteral("Rotina Gera 2018 indisponível"));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM FERIADO")), 0);
    fechado(amb.ctx);
}

TEST(EcontasGerar, SemCompetenciaEscolhidaNadaRoda)
{
    AmbienteEcontas amb(2021);
    amb.registra(QStringLiteral("Gera 2018"));
    EXPECT_TRUE(amb.gerar());
    EXPECT_EQ(amb.prompt.texts(), QStringList{QStringLiteral("Escolha a Competência")});
    EXPECT_TRUE(amb.chamadas.isEmpty());
    EXPECT_FALSE(amb.ctx.controles.tempoVisivel);
}

TEST(EcontasGerar, BloqueioDoQuadrimestre)
{
    AmbienteEcontas amb(2019);
    amb.unidade(7, QStringLiteral("Prefeitura"));
    amb.unidade(8, QStringLiteral("Câmara"));
    amb.registra(QStringLiteral("Gera 2018"), [](ContextoEcontas &ctx) {
        ctx.DataInicial = QDate::fromString(ctx.controles.dataInicio, QStringLiteral("dd/MM/yyyy"));
        ctx.DataFinal = QDate::fromString(ctx.controles.dataFim, QStringLiteral("dd/MM/yyyy"));
        ctx.CompetenciaEncerrada = 1;
    });
    const auto bloqueios = [&] {
        QStringList linhas;
        platform::Query q = amb.db().query(QStringLiteral(
            "SELECT FERTIPO, FERDATA, FERDATAFINAL, FERUNIDADEORC, FERDESCRICAO, FERSITUACAO, FERORIGEM FROM FERIADO "
            "ORDER BY FERUNIDADEORC"));
        q.exec();
        while (q.next())
            linhas << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                          .arg(q.text(QStringLiteral("FERTIPO")),
                               q.value(QStringLiteral("FERDATA")).toDate().toString(QStringLiteral("dd/MM/yyyy")),
                               q.value(QStringLiteral("FERDATAFINAL")).toDate().toString(QStringLiteral("dd/MM/yyyy")),
                               q.text(QStringLiteral("FERUNIDADEORC")), q.text(QStringLiteral("FERDESCRICAO")),
                               q.text(QStringLiteral("FERSITUACAO")), q.text(QStringLiteral("FERORIGEM")));
        return linhas;
    };
    const auto gera = [&](int quadrimestre, const QString &unidade) {
        escolheQuadrimestre(amb, quadrimestre);
        MudaCodigoUnidade(amb.ctx, amb.db(), unidade);
        amb.prompt.answer(true);
        amb.prompt.answer(true);
        EXPECT_TRUE(amb.gerar());
        EXPECT_TRUE(amb.prompt.allAnswered());
    };
    gera(1, QStringLiteral("7"));
    EXPECT_EQ(bloqueios(), QStringList{QStringLiteral("98 01/01/2019 31/08/2019 7 eContas para esta data já Gerado 2 1")});
    EXPECT_EQ(amb.prompt.texts(), (QStringList{Pergunta1, pergunta2(QStringLiteral("Segundo Quadrimestre")), Sucesso}));
    EXPECT_TRUE(amb.ctx.controles.codigoUnidade.isEmpty());
    fechado(amb.ctx);
    gera(2, QStringLiteral("7"));
    EXPECT_EQ(bloqueios(), QStringList{QStringLiteral("98 01/01/2019 31/12/2019 7 eContas para esta data já Gerado 2 1")});
    gera(2, QStringLiteral("8"));
    EXPECT_EQ(bloqueios(), (QStringList{QStringLiteral("98 01/01/2019 31/12/2019 7 eContas para esta data já Gerado 2 1"),
                                        QStringLiteral("98 01/01/2019 31/12/2019 8 eContas para esta data já Gerado 2 1")}));
    // The lock rows have codes of their own.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(DISTINCT FERCODIGO) FROM FERIADO")), 2);
}

TEST(EcontasGerar, BloqueioRecusado)
{
    AmbienteEcontas amb(2019);
    amb.unidade(7, QStringLiteral("Prefeitura"));
    amb.registra(QStringLiteral("Gera 2018"), [](ContextoEcontas &ctx) { ctx.CompetenciaEncerrada = 1; });
    MudaCodigoUnidade(amb.ctx, amb.db(), QStringLiteral("7"));
    amb.prompt.answer(true);
    amb.prompt.answer(false);
    EXPECT_FALSE(amb.gerar());
    EXPECT_EQ(amb.prompt.texts().last(), QStringLiteral("Geração cancelada pelo usuário "));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM FERIADO")), 0);
    // The No button is the default of both questions.
    for (const auto &e : amb.prompt.entries()) {
        if (e.kind == testing_support::ScriptedPrompt::Entry::Question) {
            EXPECT_FALSE(e.defaultYes);
        }
    }
    fechado(amb.ctx);
}

TEST(EcontasGerar, QuadrimestreAntesDe2018NaoBloqueia)
{
    AmbienteEcontas amb(2016);
    amb.unidade(7, QStringLiteral("Prefeitura"));
    amb.registra(QStringLiteral("Gera 2015"));
    escolheQuadrimestre(amb, 1);
    EXPECT_FALSE(amb.gerar());
    EXPECT_EQ(amb.chamadas, QStringList{QStringLiteral("Gera 2015:7")});
    EXPECT_EQ(amb.prompt.texts(), QStringList{NaoEncerrada});
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM FERIADO")), 0);
}

TEST(EcontasGerar, ConsolidadoDe2020BloqueiaCadaUnidadeNomeandoOMes)
{
    AmbienteEcontas amb(2020);
    amb.unidade(7, QStringLiteral("Prefeitura"));
    amb.unidade(9, QStringLiteral("Câmara"));
    EscolheMes(amb.ctx, amb.db(), 2);
    MarcaConsolidada(amb.ctx, true);
    amb.registra(QStringLiteral("Gera 2018"), [](ContextoEcontas &ctx) {
        ctx.DataFinal = QDate(2020, 3, 31);
        ctx.CompetenciaEncerrada = 1;
    });
    amb.prompt.answer(true);
    amb.prompt.answer(true);
    EXPECT_TRUE(amb.gerar());
    EXPECT_EQ(amb.chamadas, QStringList{QStringLiteral("Gera 2018:0")});
    EXPECT_EQ(amb.prompt.texts().at(1), pergunta2(QStringLiteral("Março")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM FERIADO WHERE FERDATAFINAL = '2020-03-31' "
                                       "AND FERUNIDADEORC IN ('7', '9')")),
              2);
}

TEST(EcontasGerar, OutraConexaoRecusadaDuranteAExecucao)
{
    AmbienteEcontas amb(2019);
    amb.unidade(7, QStringLiteral("Prefeitura"));
    platform::Database outra(QStringLiteral("econtas-outra"));
    outra.configure(amb.db().settings());
    ContextoEcontas segundo;
    IniciaContextoEcontas(segundo, outra, QString());
    amb.registra(QStringLiteral("Gera 2018"), [&](ContextoEcontas &) {
        EXPECT_FALSE(platform::runHandler([&] { GerarEcontas(segundo, outra); }));
    });
    amb.gerar();
    const QStringList textos = amb.prompt.texts();
    ASSERT_EQ(textos.size(), 2);
    EXPECT_TRUE(textos.first().startsWith(QStringLiteral("Geração do eContas em andamento no terminal ")));
    EXPECT_EQ(textos.last(), NaoEncerrada);
    EXPECT_EQ(amb.chamadas.size(), 1);
    // Once the run ends the other connection may run.
    amb.chamadas.clear();
    RotinasEcontas().erase(QStringLiteral("Gera 2018"));
    amb.registra(QStringLiteral("Gera 2018"));
    EXPECT_FALSE(platform::runHandler([&] { GerarEcontas(segundo, outra); }));
    EXPECT_EQ(amb.chamadas.size(), 1);
}

TEST(EcontasGerar, CancelarParaAntesDaProximaUnidade)
{
    AmbienteEcontas amb(2019);
    amb.unidade(7, QStringLiteral("Prefeitura"));
    amb.unidade(9, QStringLiteral("Câmara"));
    amb.registra(QStringLiteral("Gera 2018"), [](ContextoEcontas &ctx) {
        ctx.CompetenciaEncerrada = 1;
        ctx.cancelado = true;
    });
    EXPECT_FALSE(amb.gerar());
    EXPECT_EQ(amb.chamadas, QStringList{QStringLiteral("Gera 2018:7")});
    EXPECT_TRUE(amb.prompt.texts().isEmpty());
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM FERIADO")), 0);
    EXPECT_FALSE(amb.ctx.cancelado);
    fechado(amb.ctx);
}

TEST(EcontasGerar, InstrucoesDuasVezesNaoMudamOEsquema)
{
    AmbienteEcontas amb(2019);
    amb.unidade(7, QStringLiteral("Prefeitura"));
    amb.registra(QStringLiteral("Gera 2018"));
    const auto esquema = [&] {
        QStringList s;
        platform::Query q = amb.db().query(QStringLiteral(
            "SELECT TRIM(R.RDB$RELATION_NAME) || '.' || TRIM(R.RDB$FIELD_NAME) || ':' || F.RDB$FIELD_TYPE || ':' || "
            "COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH) AS C FROM RDB$RELATION_FIELDS R "
            "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
            "WHERE R.RDB$RELATION_NAME STARTING WITH 'REG' OR R.RDB$RELATION_NAME = 'SALDOFIN' "
            "UNION ALL SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME STARTING WITH 'REG' "
            "UNION ALL SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS "
            "WHERE RDB$RELATION_NAME STARTING WITH 'REG' ORDER BY 1"));
        q.exec();
        while (q.next())
            s << q.text(QStringLiteral("C"));
        return s;
    };
    const QStringList antes = esquema();
    amb.gerar();
    amb.gerar();
    EXPECT_EQ(esquema(), antes);
    EXPECT_TRUE(antes.contains(QStringLiteral("REG100.REG090:37:12")));
}

TEST(EcontasGerar, RemoveLancamentosSemPeriodo)
{
    AmbienteEcontas amb(2019);
    amb.unidade(7, QStringLiteral("Prefeitura"));
    amb.db().runScript(QStringLiteral(
        "INSERT INTO REG100 (TIPOREGISTRO, REG000) VALUES ('100', '901');"
        "INSERT INTO REG100 (TIPOREGISTRO, REG000, DTINI) VALUES ('100', '401', '2019-01-01');"));
    amb.registra(QStringLiteral("Gera 2018"));
    amb.gerar();
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 1);
}

// --- Window creation and the period and unit handlers ---------------------------

TEST(EcontasPeriodos, CriacaoDaJanela)
{
    AmbienteEcontas amb(2019, QStringLiteral("2"));
    const ContextoEcontas &c = amb.ctx;
    EXPECT_EQ(c.GovernoEcontas, 2);
    EXPECT_EQ(c.CidadeEntidade, QStringLiteral(" Belém "));
    EXPECT_EQ(c.EsferaPoder, QStringLiteral("1"));
    EXPECT_EQ(c.CnpjDeclarante, QStringLiteral("05105127000109"));
    EXPECT_EQ(c.controles.exercicio, 2019);
    EXPECT_EQ(c.controles.dataInicio, QStringLiteral("01/01/2019"));
    EXPECT_EQ(c.controles.dataFim, QStringLiteral("30/04/2019"));
    EXPECT_EQ(c.controles.codigoMunicipio, QStringLiteral("150140"));
    EXPECT_EQ(c.controles.nomeMunicipio, QStringLiteral("BELÉM"));
    ContextoEcontas outro;
    EXPECT_THROW(IniciaContextoEcontas(outro, amb.db(), QStringLiteral("x")), ConversionError);
}

TEST(EcontasPeriodos, Quadrimestres)
{
    struct Caso {
        int exercicio;
        int indice;
        const char *inicio;
        const char *fim;
    };
    for (const Caso &c : std::vector<Caso>{{2017, 1, "01/05/2017", "31/08/2017"},
                                           {2019, 1, "01/01/2019", "31/08/2019"},
                                           {2017, 2, "01/09/2017", "31/12/2017"},
                                           {2018, 0, "01/01/2018", "30/04/2018"},
                                           {2017, 6, "01/01/2017", "31/12/2017"}}) {
        SCOPED_TRACE(c.exercicio * 10 + c.indice);
        ContextoEcontas ctx;
        ctx.controles.exercicio = c.exercicio;
        EscolheQuadrimestre(ctx, ItensQuadrimestre().at(c.indice));
        EXPECT_EQ(ctx.controles.dataInicio, QString::fromLatin1(c.inicio));
        EXPECT_EQ(ctx.controles.dataFim, QString::fromLatin1(c.fim));
    }
}

TEST(EcontasPeriodos, FevereiroDeAnoBissexto)
{
    AmbienteEcontas amb(2024);
    EscolheMes(amb.ctx, amb.db(), 1);
    EXPECT_EQ(amb.ctx.controles.dataInicio, QStringLiteral("01/02/2024"));
    EXPECT_EQ(amb.ctx.controles.dataFim, QStringLiteral("29/02/2024"));
    EXPECT_EQ(amb.ctx.codigoPeriodo(), QStringLiteral("102"));
    EXPECT_FALSE(amb.ctx.controles.consolidada);
}

TEST(EcontasPeriodos, ConsolidacaoTomaAPrefeitura)
{
    AmbienteEcontas amb(2021);
    amb.unidade(3, QStringLiteral("Câmara Municipal"));
    amb.unidade(5, QStringLiteral("prefeitura municipal de Belém"));
    amb.unidade(9, QStringLiteral("PREFEITURA - FUNDO"));
    EscolheMes(amb.ctx, amb.db(), 12);
    EXPECT_EQ(amb.ctx.controles.codigoUnidade, QStringLiteral("5"));
    EXPECT_EQ(amb.ctx.controles.nomeUnidade, QStringLiteral("prefeitura municipal de Belém"));
    EXPECT_FALSE(amb.ctx.controles.consolidada);
    EXPECT_EQ(amb.ctx.controles.dataFim, QStringLiteral("31/12/2021"));
}

TEST(EcontasPeriodos, ConsolidacaoSemPrefeituraFicaConsolidada)
{
    AmbienteEcontas amb(2021);
    amb.unidade(3, QStringLiteral("Câmara Municipal"));
    MudaCodigoUnidade(amb.ctx, amb.db(), QStringLiteral("3"));
    EscolheMes(amb.ctx, amb.db(), 13);   // 901
    EXPECT_TRUE(amb.ctx.controles.consolidada);
    EXPECT_TRUE(amb.ctx.controles.codigoUnidade.isEmpty());
    EXPECT_EQ(amb.ctx.controles.nomeUnidade, QStringLiteral("Consolidado"));
}

TEST(EcontasPeriodos, BalancoGeralTravaConsolidada)
{
    AmbienteEcontas amb(2021);
    MudaCodigoUnidade(amb.ctx, amb.db(), QStringLiteral("3"));
    EscolheMes(amb.ctx, amb.db(), 19);
    EXPECT_TRUE(amb.ctx.controles.consolidada);
    EXPECT_FALSE(amb.ctx.controles.consolidadaHabilitada);
    EXPECT_FALSE(amb.ctx.controles.unidadeHabilitada);
    EXPECT_TRUE(amb.ctx.controles.codigoUnidade.isEmpty());
    EscolheMes(amb.ctx, amb.db(), 3);
    EXPECT_FALSE(amb.ctx.controles.consolidadaHabilitada);
    EXPECT_FALSE(amb.ctx.controles.unidadeHabilitada);
    EXPECT_EQ(amb.ctx.controles.dataInicio, QStringLiteral("01/04/2021"));
}

TEST(EcontasPeriodos, UnidadeEConsolidada)
{
    AmbienteEcontas amb(2021);
    amb.unidade(7, QStringLiteral("Prefeitura"));
    MarcaConsolidada(amb.ctx, true);
    EXPECT_EQ(amb.ctx.controles.nomeUnidade, QStringLiteral("Consolidado"));
    MudaCodigoUnidade(amb.ctx, amb.db(), QStringLiteral("7"));
    EXPECT_FALSE(amb.ctx.controles.consolidada);
    EXPECT_EQ(amb.ctx.controles.nomeUnidade, QStringLiteral("Prefeitura"));
    MudaCodigoUnidade(amb.ctx, amb.db(), QStringLiteral("70"));
    EXPECT_TRUE(amb.ctx.controles.nomeUnidade.isEmpty());
    SaiCodigoUnidade(amb.ctx);
    EXPECT_EQ(amb.ctx.CodigoUG, 70);
    amb.ctx.controles.codigoUnidade = QStringLiteral("7a");
    EXPECT_THROW(SaiCodigoUnidade(amb.ctx), ConversionError);
    EXPECT_EQ(amb.ctx.CodigoUG, 70);
    SaiQuadrimestre(amb.ctx, 3);
    EXPECT_FALSE(amb.ctx.controles.consolidadaHabilitada);
    SaiQuadrimestre(amb.ctx, 4);
    EXPECT_TRUE(amb.ctx.controles.consolidadaHabilitada);
}

TEST(EcontasPeriodos, CodigoDoMunicipioGravadoAoSair)
{
    AmbienteEcontas amb(2021);
    amb.ctx.controles.codigoMunicipio = QStringLiteral("150999");
    SaiMunicipio(amb.ctx, amb.db());
    EXPECT_EQ(amb.db().scalar(QStringLiteral("SELECT CIDADETCMPA FROM CIDADE WHERE CIDADECOD = 1")).toString(),
              QStringLiteral("150999"));
}

TEST(EcontasPeriodos, TempoDecorrido)
{
    const QDateTime inicio(QDate(2021, 6, 1), QTime(10, 0, 0));
    EXPECT_EQ(TempoDecorridoEcontas(inicio, inicio.addSecs(3723)), QStringLiteral("01:02:03"));
    EXPECT_EQ(TempoDecorridoEcontas(QDateTime(), inicio), QStringLiteral("00:00:00"));
}
