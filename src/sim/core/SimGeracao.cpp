#include "SimGeracao.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/ContagemParalelaSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimConferencia.h"
#include "sim/core/SimEntrega.h"
#include "sim/core/SimEstrutura.h"
#include "sim/core/SimMarcas.h"
#include "sim/core/SimRotinas.h"
#include "sim/core/SimSiafic.h"
#include "sim/core/SimVerificacoes.h"
#include "sim/history/LimpaCompetencia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString MensagemHistoricoRemovidoSim(const QString &competencia)
{
    return QStringLiteral("Removido o Histórico do SIM para ") + NomeDoMes(competencia.left(2))
           + QStringLiteral(" de ") + competencia.mid(2, 4);
}

namespace {

// One run: the context, the database, the window and what the steps share.
class GeracaoSim {
public:
    GeracaoSim(SimContexto &ctx, platform::Database &db, const SimOpcoesGeracao &opcoes, SimJanelaGeracao &janela)
        : ctx(ctx), db(db), op(opcoes), janela(janela),
          escritores(opcoes.escritores ? *opcoes.escritores : EscritoresSim())
    {
        ligacoes.gravaErro = [this](const AchadoSim &a) {
            GravaErroSim(this->ctx, this->db, a.ocorrencia3, a.tabela, a.relacao, a.campo, a.erro, a.ocorrencia1,
                         a.ocorrencia2, a.linha.value_or(this->ctx.LinhaSim));
            this->ctx.eventos();
        };
        ligacoes.limpaCompetencia = [this] { LimpaCompetencia(this->ctx, this->db); };
        ligacoes.mostraEtapa = [this](const QString &t) {
            this->ctx.status(t);
            this->ctx.eventos();
        };
        ligacoes.habilitaSair = [this] { chama(this->janela.habilitaSair); };
        ligacoes.desabilitaBotoesApoio = [this] { chama(this->janela.desabilitaBotoesApoio); };
    }

    SimFimGeracao executa();

private:
    template <typename F, typename... A>
    static void chama(const F &f, A &&...a)
    {
        if (f)
            f(std::forward<A>(a)...);
    }

    void parametros();
    int governoDoTipo(int tipo);
    bool temErro();
    bool semAchados();
    void esvaziaErros()
    {
        db.exec(QStringLiteral("DELETE FROM SIM_ERROS WHERE ") + ErrosDoGovernoSql + QStringLiteral(" AND MODULO IS NULL"),
                {{"PGOV", p.governo}});
    }
    void etapa(const QString &t) { ligacoes.etapa(t); }
    void apagaCsvTemporarios();
    void criaPastaSaida();
    void comparaTotaisControle();
    bool servico(const QString &nome);
    void registraServicosAusentes(bool verificador);
    void relatorioErros(int tag);
    void mostraConferencia(std::optional<int> governoContagem);
    void removeHistorico();
    void zeraProgresso();
    bool bloqueiaEEntrega(bool balanceteDeNovo, bool sair);
    bool somatoriosDiferentes();

    SimFimGeracao finalSemAchados();
    SimFimGeracao finalComAvisos();
    SimFimGeracao finalComErros();

    SimContexto &ctx;
    platform::Database &db;
    const SimOpcoesGeracao &op;
    SimJanelaGeracao &janela;
    const RegistroEscritoresSim &escritores;
    SimLigacoesJanela ligacoes;
    SimParametrosGeracao p;
    bool fechamento = false;
    QString marcaPrevidencia = QStringLiteral("N");
    QStringList ausentes;   // services already reported missing
};

void GeracaoSim::parametros()
{
    p.competencia = ctx.Competencia;
    p.governo = ctx.GovernoAtual;
    p.exercicio = ctx.Exercicio;
    p.tipoEntidade = ctx.TipoEntidadeSim;
    p.tipoGoverno = ctx.TipoGovernoSim;
    p.primeiraGeracao = op.primeiraGeracao;
    p.modoSuporte = ctx.ModoSuporteSim;
    p.saldoContaExtraPorUg = ctx.SaldoExtraPorUgSim;
    p.codigoMunicipio = ctx.CodigoMunicipio;
    p.linhaSim = ctx.LinhaSim;
    p.contadorRegistros = ctx.ContadorRegistrosSim;
}

int GeracaoSim::governoDoTipo(int tipo)
{
    // A missing governo of the type reads as 0.
    return db.scalar(QStringLiteral("SELECT FIRST 1 GOVCOD FROM GOVERNOS WHERE GOVTIPO = :T ORDER BY GOVCOD"),
                     {{"T", tipo}})
        .toInt();
}

bool GeracaoSim::temErro()
{
    return db.exists(QStringLiteral("SELECT FIRST 1 1 FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro' AND ")
                         + ErrosDoGovernoSql + QStringLiteral(" AND MODULO IS NULL"),
                     {{"PGOV", p.governo}});
}

bool GeracaoSim::semAchados()
{
    return !db.exists(QStringLiteral("SELECT FIRST 1 1 FROM SIM_ERROS WHERE ") + ErrosDoGovernoSql
                          + QStringLiteral(" AND MODULO IS NULL"),
                      {{"PGOV", p.governo}});
}

void GeracaoSim::apagaCsvTemporarios()
{
    const QDir pasta(platform::mapFixedPath(QStringLiteral("C:\\QUARVO")));
    if (!pasta.exists())
        return;
    for (const QFileInfo &f : pasta.entryInfoList(QDir::Files))
        if (f.suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0)
            QFile::remove(f.absoluteFilePath());
}

void GeracaoSim::criaPastaSaida()
{
    if (ctx.PastaSaida.isEmpty() || !QDir().mkpath(ctx.PastaSaida))
        throw FileError(QStringLiteral("Erro de E/S: não foi possível criar a pasta ") + ctx.PastaSaida);
}

void GeracaoSim::comparaTotaisControle()
{
    // Totals are compared as stored; zero is stored empty, so an empty side
    // against a value is a difference. Rows written without totals have none.
    auto q = db.query(QStringLiteral(
        "SELECT NOME, TOTSIM, TOTVARNEO FROM SIM_ARQUIVOS WHERE MESANO = :M AND GOVERNO = :G "
        "AND (TOTSIM IS NOT NULL OR TOTVARNEO IS NOT NULL) AND COALESCE(TOTSIM, '') <> COALESCE(TOTVARNEO, '') "
        "ORDER BY BLOCO, ORDEM"));
    q.bind(QStringLiteral("M"), p.competencia).bind(QStringLiteral("G"), p.governo).exec();
    struct Diferenca { QString nome, sim, varneo; };
    std::vector<Diferenca> diferencas;
    while (q.next())
        diferencas.push_back({q.text("NOME"), q.text("TOTSIM"), q.text("TOTVARNEO")});
    for (const Diferenca &d : diferencas)
        ligacoes.erro({OcorrenciaErro, QStringLiteral("Histórico SIM"), QStringLiteral("Varneo"),
                       QStringLiteral("Somatório"), QStringLiteral("Por Conta da diferença apontada no arquivo ") + d.nome,
                       QStringLiteral("SIM=") + d.sim, QStringLiteral("Varneo=") + d.varneo, ctx.LinhaSim});
}

bool GeracaoSim::servico(const QString &nome)
{
    if (const EscritorSim *s = escritores.procura(nome)) {
        (*s)(ctx, db);
        ctx.eventos();
        return true;
    }
    return false;
}

void GeracaoSim::registraServicosAusentes(bool verificador)
{
    const std::pair<QString, QString> servicos[] = {
        {ServicoVerificadorSim, QStringLiteral("verificação do SIM")},
        {ServicoBalanceteReceitaSim, QStringLiteral("comparativo do balancete da receita")},
        {ServicoBalanceteDespesaSim, QStringLiteral("arquivo do balancete de despesas")},
    };
    for (const auto &[nome, descricao] : servicos) {
        if ((nome == ServicoVerificadorSim) != verificador || escritores.procura(nome) || ausentes.contains(nome))
            continue;
        ausentes << nome;
        ligacoes.erro({OcorrenciaErro, QStringLiteral("Arquivos do Sim"), QStringLiteral("Geradores"), nome,
                       QStringLiteral("Rotina %1 indisponível: %2").arg(nome, descricao), nome, QString(),
                       ctx.LinhaSim});
    }
}

void GeracaoSim::relatorioErros(int tag)
{
    chama(janela.relatorioErros, tag);
}

void GeracaoSim::mostraConferencia(std::optional<int> governoContagem)
{
    DadosConferenciaSim dados;
    dados.arquivosPresentes = ContaArquivosPresentesSim(db, p.competencia, governoContagem);
    dados.entidade = op.nomeEntidade;
    dados.municipio = ctx.NomeMunicipio;
    dados.data = op.data.isValid() ? op.data : QDate::currentDate();
    dados.porGoverno = true;
    ctx.ModoBalanceteSim = 2;
    servico(ServicoBalanceteReceitaSim);
    dados.balancete = BalanceteConferenciaSim(db);
    ctx.ModoBalanceteSim = 0;
    dados.arquivos = ArquivosConferenciaSim(db, p.competencia, p.governo);
    const platform::report::PreparedReport pronto = PreparaConferenciaSim(dados);
    if (janela.conferencia)
        janela.conferencia(pronto);
    else
        platform::report::showPreview(pronto);
}

void GeracaoSim::zeraProgresso()
{
    if (ctx.mostraProgressoItens)
        ctx.mostraProgressoItens(0);
    if (ctx.mostraProgressoGeral)
        ctx.mostraProgressoGeral(0);
}

void GeracaoSim::removeHistorico()
{
    // The clearing removes the in-progress mark with the history in one
    // transaction, so a cut leaves either both or neither.
    LimpaCompetencia(ctx, db);
    SimInforma(MensagemHistoricoRemovidoSim(p.competencia));
    zeraProgresso();
    chama(janela.desabilitaAposRemocao);
}

bool GeracaoSim::bloqueiaEEntrega(bool balanceteDeNovo, bool sair)
{
    // The archive is complete before the lock is written: a failure or a cut
    // while packing leaves the competence in progress for the next run.
    ResultadoEntregaSim entrega;
    const bool bloqueou = SimBloqueiaCompetencia(db, p, [&] {
        if (balanceteDeNovo)
            servico(ServicoBalanceteDespesaSim);
        EntregaSim dados = EntregaSimDe(ctx, op.envioOrcamento);
        dados.progresso = [this](int porcento) {
            if (ctx.mostraProgressoItens)
                ctx.mostraProgressoItens(porcento);
            ctx.eventos();
        };
        entrega = GravaEntregaSim(dados);
    });
    if (!bloqueou)
        return false;
    chama(janela.habilitaAposBloqueio);
    if (sair)
        chama(janela.habilitaSair);
    InformaEntregaSim(entrega);
    if (janela.abrePasta)
        janela.abrePasta(ctx.PastaSaida);
    else
        AbrePastaNoExplorer(ctx.PastaSaida, false, false);
    return true;
}

// Rows with totals (SOMAVARNEO not null; a zero total is stored empty) whose
// sum differs from the accounting one, an empty side against a value included.
bool GeracaoSim::somatoriosDiferentes()
{
    return db.exists(QStringLiteral(
                         "SELECT 1 FROM SIM_ARQUIVOS WHERE MESANO = :M AND GOVERNO = :G AND SOMAVARNEO IS NOT NULL "
                         "AND COALESCE(SOMATORIO, '') <> SOMAVARNEO"),
                     {{"M", p.competencia}, {"G", p.governo}});
}

SimFimGeracao GeracaoSim::finalSemAchados()
{
    if (!fechamento || op.apenasTestes) {
        SimInforma(QStringLiteral("SIM gerado apenas para coferência!"));
        return SimFimGeracao::ApenasConferencia;
    }
    servico(ServicoBalanceteDespesaSim);
    mostraConferencia(p.governo);
    if (!SimPergunta(QStringLiteral("Valores da Competência, CONFIRMA?"), false)) {
        LimpaCompetencia(ctx, db);
        db.exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS WHERE MESANO = :M AND GOVERNO = :G AND CODARQ = '000'"),
                {{"M", p.competencia}, {"G", p.governo}});
        chama(janela.habilitaSair);
        return SimFimGeracao::Removida;
    }
    if (SimPergunta(QStringLiteral("O SIM foi Gerado com Sucesso. Deseja Gerar Arquivos e Bloquear novos Lançamentos "
                                   "para esta Competência ?"),
                    false)) {
        if (bloqueiaEEntrega(false, false))
            return SimFimGeracao::Bloqueada;
        removeHistorico();
        return SimFimGeracao::Removida;
    }
    removeHistorico();
    chama(janela.habilitaSair);
    return SimFimGeracao::Removida;
}

SimFimGeracao GeracaoSim::finalComAvisos()
{
    if (!fechamento) {
        SimInforma(QStringLiteral("SIM gerado apenas para coferência!"));
        return SimFimGeracao::ApenasConferencia;
    }
    servico(ServicoBalanceteDespesaSim);
    mostraConferencia(std::nullopt);
    if (somatoriosDiferentes()) {
        LimpaCompetencia(ctx, db);
        chama(janela.habilitaSair);
        return SimFimGeracao::Removida;
    }
    if (!SimPergunta(QStringLiteral("Confirma Valores para esta competência?"), false)) {
        LimpaCompetencia(ctx, db);
        chama(janela.habilitaSair);
        return SimFimGeracao::Removida;
    }
    if (platform::prompt().question(QStringLiteral("Avisos"),
                                    QStringLiteral("Sim Gerado com Sucesso! Arquivos salvos na Pasta ") + ctx.PastaSaida
                                        + QStringLiteral(" Mas foram gerados avisos. Deseja visualizar relatório? "),
                                    false, platform::PromptIcon::Question))
        relatorioErros(1);
    if (!SimPergunta(QStringLiteral("O SIM foi Gerado com Sucesso. Deseja Gerar Arquivos e Ofício e Bloquear novos "
                                    "Lançamentos para esta Competência ?"),
                     false))
        return SimFimGeracao::Mantida;
    if (bloqueiaEEntrega(true, true))
        return SimFimGeracao::Bloqueada;
    removeHistorico();
    return SimFimGeracao::Removida;
}

SimFimGeracao GeracaoSim::finalComErros()
{
    LimpaCompetencia(ctx, db);
    chama(janela.habilitaSair);
    relatorioErros(1);
    SimInforma(MensagemHistoricoRemovidoSim(p.competencia));
    zeraProgresso();
    return SimFimGeracao::ComErros;
}

SimFimGeracao GeracaoSim::executa()
{
    parametros();
    // The writers' steps count afresh in every run.
    ctx.PassoSim = 0;
    // 1-2
    ctx.GovernoCamaraSim = governoDoTipo(2);
    p.governoPrefeitura = governoDoTipo(1);
    esvaziaErros();
    ctx.eventos();
    // 3-5
    SimVerificaCreditosAdicionais(db, p, ligacoes);
    if (p.tipoGoverno > 2 && p.tipoEntidade != 5) {
        SimVerificaEnvioPrefeitura(db, p);
        LimpaCompetencia(ctx, db);
    }
    apagaCsvTemporarios();
    // 6-7
    SimAdicoesEstrutura(db, op.primeiraGeracao);
    ctx.eventos();
    SimApagaLinhasOrfas(db);
    if (p.tipoGoverno != 2) {
        SimCorrigeOrgaoUnidadeReceitas(db, p);
        SimVerificaTaloesReceita(db, p, ligacoes);
    }
    // 8-11
    if (p.competencia.isEmpty() || p.mes() == QStringLiteral("00"))
        chama(janela.focoMes);
    SimVerificaCompetenciaInformada(p);
    SimVerificaSaldosContasExtra(db, p, ligacoes);
    if (SoNumeros(p.codigoMunicipio).size() != 3)
        chama(janela.focoMunicipio);
    SimVerificaCodigoMunicipio(p, ligacoes);
    SimVerificaStatusObras(db, p, ligacoes);
    // 12-16
    fechamento = SimTestaBloqueio(db, p, ligacoes);
    SimTestaHistoricoDoMes(db, p, ligacoes);
    SimVerificaOrcamentoEnviado(db, p, ligacoes);
    SimTestaBalancoEncerrado(db, p, fechamento);
    SimVerificaContasExtraPcasp(db, p, ligacoes);
    // 17: first gate
    if (temErro()) {
        relatorioErros(1);
        return SimFimGeracao::Parada;
    }
    // 18-23
    SimVerificaUnidadesDaMesmaGestora(db, p);
    marcaPrevidencia = SimVerificaUnidadesComPrefeitura(db, p);
    SimCorrigeCarregadorUnidades(db, p);
    SimTestaMesEncerrado(db, p, ligacoes, fechamento);
    if (ctx.ModoSuporteSim != 1)
        SimVerificaBalancoAbertura(db, p, ligacoes);
    SimCorrigeComplementoReceitaOrcamento(db);
    ctx.LinhaSim = p.linhaSim = 100;
    ctx.ContadorRegistrosSim = p.contadorRegistros = 0;
    ctx.progressoItens(0, 0);
    SimVerificaUnidadeGestora99(db);
    SimVerificaAssinaturas(db, p, ligacoes);
    // 24
    chama(janela.limpaIndicadores);
    ctx.GeracaoIniciada = 1;
    chama(janela.titulo, QStringLiteral("Gerando Arquivos do SIM para competência ") + p.mes() + QStringLiteral("/")
                             + p.ano() + QStringLiteral(" Governo-") + QString::number(p.governo));
    ctx.LinhaSim = p.linhaSim = 0;
    criaPastaSaida();
    // 25-28
    SimVerificaFolhaImportada(db, p);
    ctx.etapa(QStringLiteral("Arquivos do Sim"), QStringLiteral("0/57"));
    ctx.eventos();
    SimTestaCompetenciasPosteriores(db, p, ligacoes);
    SimVerificaCompetenciaAnterior(db, p, ligacoes);
    SimVerificaUnidadesSemGestora(db, p, ligacoes);
    SimVerificaContasBancarias(db, p, ligacoes);
    SimCorrigeNomesContasExtra(db, p, ligacoes);
    // 29-30: second gate (a consortium's findings are dropped first)
    if (p.tipoEntidade == 5)
        esvaziaErros();
    if (temErro()) {
        relatorioErros(2);
        return SimFimGeracao::Parada;
    }
    // 31
    ctx.zeraContadores(false);
    chama(janela.habilitaGerar, false);
    etapa(QStringLiteral("bloqueia o SIm EM GERAÇÃO"));
    SimMarcaEmProcessamento(db, p, ligacoes);
    ctx.TipoEnvioSim = QStringLiteral("M");
    // 32
    const CondicoesOrdemSim condicoes = CondicoesOrdemSimDe(ctx, db, marcaPrevidencia);
    ExecutaOrdemSim(ctx, db, OrdemEscritoresSiafic(condicoes), escritores);
    if (p.tipoEntidade != 5) {
        // 33-34
        comparaTotaisControle();
        if (ctx.ModoSuporteSim == 1) {
            chama(janela.restauraCorGeral);
            esvaziaErros();
        } else if (!servico(ServicoVerificadorSim)) {
            registraServicosAusentes(true);
        }
        if (!temErro())
            ExecutaOrdemSim(ctx, db, OrdemBalancetesSiafic(condicoes), escritores);
        chama(janela.habilitaGerar, true);
    }
    // 35-36
    if (ctx.ModoSuporteSim == 1)
        esvaziaErros();
    // What the finish needs and nobody has built is an error even in support mode.
    registraServicosAusentes(false);
    SimFimGeracao fim;
    if (semAchados())
        fim = finalSemAchados();
    else if (!temErro())
        fim = finalComAvisos();
    else
        fim = finalComErros();
    // 37 (the conference-only finish stops before it)
    if (fim != SimFimGeracao::ApenasConferencia)
        chama(janela.habilitaSair);
    return fim;
}

}

SimFimGeracao GeraSimSiafic(SimContexto &ctx, platform::Database &db, const SimOpcoesGeracao &opcoes,
                            SimJanelaGeracao &janela)
{
    if (janela.emGeracao)
        return SimFimGeracao::JaEmGeracao;
    janela.emGeracao = true;
    // What the run's writers shared goes with the run.
    ctx.LeiturasPartilhadasSim.clear();
    ctx.ContagensSim = std::make_shared<ContagemParalelaSim>(db.settings());
    ctx.OrigensSim = std::make_shared<ContagemParalelaSim>(db.settings());
    struct Libera {
        bool &f;
        SimContexto &ctx;
        ~Libera()
        {
            f = false;
            ctx.LeiturasPartilhadasSim.clear();
            ctx.ContagensSim.reset();
            ctx.OrigensSim.reset();
        }
    } libera{janela.emGeracao, ctx};
    try {
        return GeracaoSim(ctx, db, opcoes, janela).executa();
    } catch (const SilentAbort &) {
        return SimFimGeracao::Parada;
    }
}
