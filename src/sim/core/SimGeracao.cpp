/*
 * Runs one monthly SIM generation, either for one governo or for the window before 2023, and
 * decides whether the month ends locked, kept or removed. The entry functions go through geraSim,
 * which refuses a second run on the same window and turns aborts into endings; GeracaoSim then
 * carries the run. Checks, writers and total comparisons record findings in SIM_ERROS, and the
 * gates and the choice of finish query that table instead of return values. The order matters:
 * checks come first, then the in-progress mark, the writers, the totals, the count of findings and
 * last the finish. ctx is shared with the writers, so several of its fields must be set before
 * they start.
 */
#include "SimGeracao.h"

#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/CompactacaoAntecipadaSim.h"
#include "sim/core/ContagemParalelaSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimConferencia.h"
#include "sim/core/SimEntrega.h"
#include "sim/core/SimEstrutura.h"
#include "sim/core/SimMarcas.h"
#include "platform/Text.h"
#include "platform/Dates.h"
#include "platform/FolderOpener.h"
#include "sim/core/SimSiafic.h"
#include "sim/core/SimVerificacoes.h"
#include "sim/history/LimpaCompetencia.h"
#include "sim/validation/OrdemVerificacaoSim.h"

#include <QDir>
#include <QFile>
#include <QUuid>
#include <QFileInfo>
#include <QScopeGuard>
#include <utility>

// The competence is month and year run together as MMYYYY: 032024 gives month 03 from left(2) and
// year 2024 from mid(2, 4).
QString MensagemHistoricoRemovidoSim(const QString &competencia)
{
    return QStringLiteral("Removido o Histórico do SIM para ") + NomeDoMes(competencia.left(2))
           + QStringLiteral(" de ") + competencia.mid(2, 4);
}

namespace {

// One run: the context, the database, the window and what the steps share.
class GeracaoSim {
public:
    // The references bound here must outlive the run, and the lambdas below capture this, so the
    // object must stay where it was built. compactacao receives ctx.PastaSaida at construction, so
    // the output folder has to be set in ctx before the run starts, although criaPastaSaida
    // creates it much later.
    GeracaoSim(SimContexto &ctx, platform::Database &db, const SimOpcoesGeracao &opcoes, SimJanelaGeracao &janela,
               bool antiga)
        : ctx(ctx), db(db), op(opcoes), janela(janela),
          escritores(opcoes.escritores ? *opcoes.escritores : EscritoresSim()), antiga(antiga),
          jan(antiga ? JanelaSimAntiga : JanelaSimPorGoverno), compactacao(ctx.PastaSaida)
    {
        // A finding without a line of its own takes the value ctx.LinhaSim has when it is
        // recorded, not the one it had when the run began. That is why the run resets LinhaSim
        // between its phases.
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
    SimFimGeracao executaAntiga();

private:
    template <typename F, typename... A>
    static void chama(const F &f, A &&...a)
    {
        // Window callbacks are optional: an unset one is skipped, so a caller without a full
        // window can supply just those it needs.
        if (f)
            f(std::forward<A>(a)...);
    }

    void parametros();
    int governoDoTipo(int tipo);
    bool temErro();
    // The checks just before the writers and the second gate; false when the run stops.
    bool verificaAntesDosEscritores();
    bool semAchados();
    // The window's counts set to the findings the report lists (the writers'
    // and the checker's, which starts its own count from zero).
    void contaAchados();
    // The run's findings, the SIM's own (no module): the governo's and those of
    // no governo; every SIM finding in the window before 2023.
    QString errosSql() const
    {
        // This is the tail of a WHERE clause and must be used together with errosParams: the
        // governo condition is added in exactly the case where errosParams supplies PGOV. Changing
        // one without the other leaves a parameter unbound or unknown.
        return (antiga ? QString() : ErrosDoGovernoSql + QStringLiteral(" AND ")) + QStringLiteral("MODULO IS NULL");
    }
    platform::Params errosParams() const
    {
        return antiga ? platform::Params{} : platform::Params{{QStringLiteral("PGOV"), p.governo}};
    }
    // No value means that the query is not narrowed to a governo, which is how the window before
    // 2023 reads its files.
    std::optional<int> governo() const { return antiga ? std::nullopt : std::optional<int>(p.governo); }
    void esvaziaErros() { db.exec(QStringLiteral("DELETE FROM SIM_ERROS WHERE ") + errosSql(), errosParams()); }
    void removeMarca();
    void registraEscritoresAusentes(const std::vector<PassoOrdemSim> &ordem);
    SimFimGeracao finalAntigo();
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
    // Set by the lock or closed-month test of each run. While it is false the finish without
    // errors stops at the conference message, with no question asked and no lock written.
    bool fechamento = false;
    // Replaced by the result of SimVerificaUnidadesComPrefeitura and handed to
    // CondicoesOrdemSimDe, so that check has to run before the order of writers is built.
    QString marcaPrevidencia = QStringLiteral("N");
    QStringList ausentes;   // services already reported missing
    const bool antiga;      // the window before 2023
    const JanelaEscritorSim jan;
    // The delivery's files compressed as the run closes them.
    CompactacaoAntecipadaSim compactacao;
};

// Takes a snapshot of ctx for the checks, which receive p. Later changes to ctx do not reach p by
// themselves, so code that resets LinhaSim or ContadorRegistrosSim has to assign both copies.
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
    // A new identifier for each run lets confereMarca tell this run's mark from one written by
    // another run for the same competence and governo. The run before 2023 makes no such check and
    // leaves it empty.
    p.dono = antiga ? QString() : QUuid::createUuid().toString(QUuid::WithoutBraces);
}

int GeracaoSim::governoDoTipo(int tipo)
{
    // A missing governo of the type reads as 0.
    return db.scalar(QStringLiteral("SELECT FIRST 1 GOVCOD FROM GOVERNOS WHERE GOVTIPO = :T ORDER BY GOVCOD"),
                     {{"T", tipo}})
        .toInt();
}

// Only rows marked 'Erro' count here, so warnings never close a gate. Together with semAchados it
// gives the three finishes: no rows at all, rows but none of them 'Erro', and at least one 'Erro'.
bool GeracaoSim::temErro()
{
    return db.exists(QStringLiteral("SELECT FIRST 1 1 FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro' AND ") + errosSql(),
                     errosParams());
}

bool GeracaoSim::semAchados()
{
    return !db.exists(QStringLiteral("SELECT FIRST 1 1 FROM SIM_ERROS WHERE ") + errosSql(), errosParams());
}

void GeracaoSim::contaAchados()
{
    const ContagemAchados achados = ContaAchados(db, errosSql(), errosParams());
    ctx.QuantidadeErrosSim = achados.erros;
    ctx.QuantidadeAvisosSim = achados.avisos;
    ctx.contadoresMudaram();
}

// Looks at the files directly in the folder, not in its subfolders, and matches the extension in
// any case, so both A.CSV and a.csv go. A missing folder means there is nothing to do, and a file
// that cannot be removed does not stop the run.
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
    // mkpath also succeeds when the folder already exists, so generating the same month again
    // passes. An empty path or a failure throws before the mark is written and before any writer
    // runs.
    if (ctx.PastaSaida.isEmpty() || !QDir().mkpath(ctx.PastaSaida))
        throw FileError(QStringLiteral("Erro de E/S: não foi possível criar a pasta ") + ctx.PastaSaida);
    // A file an earlier run of the month was writing when it was killed.
    platform::removeLeftoverTemporaries(ctx.PastaSaida);
}

// Records an 'Erro' for each file whose two control totals differ. With TOTSIM null and TOTVARNEO
// '10,00' the comparison is '' against '10,00' and the row is reported; with both null the row is
// left out by the condition before it. The comparison is between texts, so both sides must be
// formatted alike.
void GeracaoSim::comparaTotaisControle()
{
    // Totals are compared as stored; zero is stored empty, so an empty side
    // against a value is a difference. Rows written without totals have none.
    auto q = db.query(QStringLiteral(
        "SELECT NOME, TOTSIM, TOTVARNEO FROM SIM_ARQUIVOS WHERE MESANO = :M%1 "
        "AND (TOTSIM IS NOT NULL OR TOTVARNEO IS NOT NULL) AND COALESCE(TOTSIM, '') <> COALESCE(TOTVARNEO, '') "
        "ORDER BY BLOCO, ORDEM").arg(antiga ? QString() : QStringLiteral(" AND GOVERNO = :G")));
    q.bind(QStringLiteral("M"), p.competencia);
    if (!antiga)
        q.bind(QStringLiteral("G"), p.governo);
    q.exec();
    struct Diferenca { QString nome, sim, varneo; };
    // The rows are gathered first and reported after the loop, so that recording findings does not
    // happen while this query is still being read on the same connection.
    std::vector<Diferenca> diferencas;
    while (q.next())
        diferencas.push_back({q.text("NOME"), q.text("TOTSIM"), q.text("TOTVARNEO")});
    for (const Diferenca &d : diferencas) {
        if (antiga) {
            ligacoes.erro({OcorrenciaErro, QStringLiteral("Histórico SIM"), QStringLiteral("Varneo"),
                           QStringLiteral("Somatório"),
                           QStringLiteral("Em função da diferença apontada no arquivo ") + d.nome, d.sim, d.varneo,
                           ctx.LinhaSim});
            continue;
        }
        ligacoes.erro({OcorrenciaErro, QStringLiteral("Histórico SIM"), QStringLiteral("Varneo"),
                       QStringLiteral("Somatório"), QStringLiteral("Por Conta da diferença apontada no arquivo ") + d.nome,
                       QStringLiteral("SIM=") + d.sim, QStringLiteral("Varneo=") + d.varneo, ctx.LinhaSim});
    }
}

// Runs a registered service by name and returns false when none is registered for this window. The
// finishes can ignore the result: registraServicosAusentes has by then recorded a missing balance
// service as an error, which leads to the finish with errors, where these services are not called.
bool GeracaoSim::servico(const QString &nome)
{
    if (const EscritorSim *s = escritores.procura(nome, jan)) {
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
        // With verificador true only the checker is considered, with false only the two balance
        // services. The list ausentes keeps a service from being reported twice in one run.
        if ((nome == ServicoVerificadorSim) != verificador || escritores.procura(nome, jan) || ausentes.contains(nome))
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

// Collects the conference data and shows it through the window's own callback or, without one, in
// the standard preview. The argument narrows only the count of files present; the list of files
// always follows the run's own governo().
void GeracaoSim::mostraConferencia(std::optional<int> governoContagem)
{
    DadosConferenciaSim dados;
    dados.arquivosPresentes = ContaArquivosPresentesSim(db, p.competencia, governoContagem);
    dados.entidade = op.nomeEntidade;
    dados.municipio = ctx.NomeMunicipio;
    dados.data = op.data.isValid() ? op.data : QDate::currentDate();
    dados.porGoverno = !antiga;
    // The revenue balance service runs with mode 2 and its result is read by
    // BalanceteConferenciaSim before the mode returns to 0, so these four statements have to keep
    // their order.
    ctx.ModoBalanceteSim = 2;
    servico(ServicoBalanceteReceitaSim);
    dados.balancete = BalanceteConferenciaSim(db);
    ctx.ModoBalanceteSim = 0;
    dados.arquivos = ArquivosConferenciaSim(db, p.competencia, governo());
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

void GeracaoSim::removeMarca()
{
    // Only the run before 2023 removes its mark in a separate step. In the run per governo the
    // mark goes inside LimpaCompetencia, so nothing is done here.
    if (antiga)
        SimRemoveMarcaAntiga(db, p.competencia, p.exercicio);
}

void GeracaoSim::registraEscritoresAusentes(const std::vector<PassoOrdemSim> &ordem)
{
    // Goes through the buttons of the order and records an 'Erro' for each one without a writer,
    // which keeps the month from reaching a finish that can lock it.
    for (const QString &botao : BotoesDaOrdem(ordem)) {
        if (!escritores.procura(botao, jan))
            GravaErroSim(ctx, db, OcorrenciaErro, QStringLiteral("Arquivos do Sim"), QStringLiteral("Geradores"),
                         botao, MensagemGeradorIndisponivel(botao), botao, QString(), ctx.LinhaSim);
    }
}

void GeracaoSim::removeHistorico()
{
    removeMarca();
    // The clearing removes the in-progress mark with the history in one
    // transaction, so a cut leaves either both or neither.
    LimpaCompetencia(ctx, db);
    SimInforma(MensagemHistoricoRemovidoSim(p.competencia));
    zeraProgresso();
    chama(janela.desabilitaAposRemocao);
}

// Packs the delivery and locks the competence. The work is passed as a callback so that the lock
// function runs it before writing the lock. It returns false when the lock was not obtained, and
// the callers then remove the history. balanceteDeNovo writes the expense balance once more before
// packing; sair enables leaving the window after a successful lock.
bool GeracaoSim::bloqueiaEEntrega(bool balanceteDeNovo, bool sair)
{
    // The archive is complete before the lock is written: a failure or a cut
    // while packing leaves the competence in progress for the next run.
    ResultadoEntregaSim entrega;
    const auto bloqueia = [this](const std::function<void()> &antes) {
        return antiga ? SimBloqueiaCompetenciaAntiga(db, p, antes) : SimBloqueiaCompetencia(db, p, antes);
    };
    const bool bloqueou = bloqueia([&] {
        if (balanceteDeNovo)
            servico(ServicoBalanceteDespesaSim);
        EntregaSim dados = EntregaSimDe(ctx, op.envioOrcamento);
        dados.antecipada = &compactacao;
        dados.progresso = [this](int porcento) {
            if (ctx.mostraProgressoItens)
                ctx.mostraProgressoItens(porcento);
            ctx.eventos();
        };
        entrega = GravaEntregaSim(dados);
        // Another run took the competence over while this one packed: its
        // archive is not a delivery.
        if (ctx.confereMarca) {
            // Packing can take long enough for another run to take the mark. The archive just made
            // is then deleted, and the exception is thrown again so that the lock is not written
            // and geraSim can tell the user. The run before 2023 sets no confereMarca and skips
            // this check.
            try {
                ctx.confereMarca(db);
            } catch (const MarcaAssumidaSim &) {
                QFile::remove(entrega.arquivo);
                throw;
            }
        }
    });
    if (!bloqueou)
        return false;
    if (antiga && ctx.GravouPastaAlternativa)
        SimInforma(QStringLiteral("Foram gerados arquivos na pasta -> ") + ctx.PastaAlternativaSim
                   + QStringLiteral(" <- que devem ser adicionados aos arquivos do SIM enviados pela Prefeitura"));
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
    // A null SOMATORIO counts as empty: against SOMAVARNEO '10,00' it is a difference, against an
    // empty SOMAVARNEO it is not. These are other columns than the ones comparaTotaisControle
    // reads, and a difference here records no finding: the finish with warnings removes the month
    // because of it.
    if (antiga)
        return db.exists(QStringLiteral("SELECT 1 FROM SIM_ARQUIVOS WHERE MESANO = :M AND SOMAVARNEO IS NOT NULL "
                                        "AND COALESCE(SOMATORIO, '') <> SOMAVARNEO"),
                         {{"M", p.competencia}});
    return db.exists(QStringLiteral(
                         "SELECT 1 FROM SIM_ARQUIVOS WHERE MESANO = :M AND GOVERNO = :G AND SOMAVARNEO IS NOT NULL "
                         "AND COALESCE(SOMATORIO, '') <> SOMAVARNEO"),
                     {{"M", p.competencia}, {"G", p.governo}});
}

// Shared by both runs. The checks record what they find through ligacoes, so the gate has to query
// the table afterwards. The first gate has already passed, so an 'Erro' found here comes from a
// check made after it. For entity type 5 the findings are deleted just before the query, so this
// gate does not stop it.
bool GeracaoSim::verificaAntesDosEscritores()
{
    SimVerificaFolhaImportada(db, p);
    ctx.etapa(QStringLiteral("Arquivos do Sim"), QStringLiteral("0/57"));
    ctx.eventos();
    SimTestaCompetenciasPosteriores(db, p, ligacoes);
    SimVerificaCompetenciaAnterior(db, p, ligacoes);
    SimVerificaUnidadesSemGestora(db, p, ligacoes);
    SimVerificaContasBancarias(db, p, ligacoes);
    SimCorrigeNomesContasExtra(db, p, ligacoes);
    // Second gate: a consortium's findings are dropped first.
    if (p.tipoEntidade == 5)
        esvaziaErros();
    if (temErro()) {
        relatorioErros(2);
        return false;
    }
    return true;
}

// Finish of a run per governo without findings. Past the conference, two confirmations are needed:
// a no to the values clears the month quietly, and a no to the lock, or a lock that was not
// obtained, goes through removeHistorico, which also informs the user and resets the window.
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
        // sair is false because executa itself enables leaving after this finish. The expense
        // balance was already written above, so it is not written again.
        if (bloqueiaEEntrega(false, false))
            return SimFimGeracao::Bloqueada;
        removeHistorico();
        return SimFimGeracao::Removida;
    }
    removeHistorico();
    chama(janela.habilitaSair);
    return SimFimGeracao::Removida;
}

// Finish of a run per governo with warnings only. Differing sums remove the month without asking.
// Unlike the finish without findings, a no to the last question keeps what was generated and
// returns Mantida, with nothing cleared and no lock written.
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

// A month with errors is cleared without a question, so it can be neither kept nor locked. The
// report and the message come after the clearing.
SimFimGeracao GeracaoSim::finalComErros()
{
    LimpaCompetencia(ctx, db);
    chama(janela.habilitaSair);
    relatorioErros(1);
    SimInforma(MensagemHistoricoRemovidoSim(p.competencia));
    zeraProgresso();
    return SimFimGeracao::ComErros;
}

// Steps 36 to 40 of the run before 2023.
SimFimGeracao GeracaoSim::finalAntigo()
{
    // The mark and the history are two separate steps in this run, so each removal goes through
    // this lambda to take both. removido below adds the message, the progress reset and the window
    // state for the endings that announce the removal.
    const auto removeTudo = [this] {
        removeMarca();
        LimpaCompetencia(ctx, db);
    };
    const auto removido = [this, &removeTudo] {
        removeTudo();
        SimInforma(MensagemHistoricoRemovidoSim(p.competencia));
        zeraProgresso();
        chama(janela.desabilitaAposRemocao);
        chama(janela.habilitaSair);
        return SimFimGeracao::Removida;
    };
    if (!temErro()) {
        // Since temErro is false here, any row left is a warning, so this one flag separates the
        // two sets of questions below.
        const bool avisos = !semAchados();
        if (!fechamento) {
            SimInforma(QStringLiteral("SIM gerado apenas para coferência!"));
            return SimFimGeracao::ApenasConferencia;
        }
        servico(ServicoBalanceteDespesaSim);
        mostraConferencia(std::nullopt);
        if (!avisos) {
            if (!SimPergunta(QStringLiteral("Valores da Competência, CONFIRMA?"), false)) {
                removeTudo();
                chama(janela.habilitaSair);
                return SimFimGeracao::Removida;
            }
            if (!SimPergunta(QStringLiteral("O SIM foi Gerado com Sucesso. Deseja Gerar Arquivos e Bloquear novos "
                                            "Lançamentos para esta Competência ?"),
                             false))
                return removido();
        } else {
            if (somatoriosDiferentes()) {
                removeTudo();
                chama(janela.habilitaSair);
                return SimFimGeracao::Removida;
            }
            if (!SimPergunta(QStringLiteral("Confirma Valores para esta competência?"), false)) {
                removeTudo();
                chama(janela.habilitaSair);
                return SimFimGeracao::Removida;
            }
            if (platform::prompt().question(QStringLiteral("Avisos"),
                                            QStringLiteral("Sim Gerado com Sucesso! Arquivos salvos na Pasta ")
                                                + ctx.PastaSaida
                                                + QStringLiteral(" Mas foram gerados avisos. Deseja visualizar "
                                                                 "relatório? "),
                                            false, platform::PromptIcon::Question))
                relatorioErros(1);
            if (!SimPergunta(QStringLiteral("O SIM foi Gerado com Sucesso. Deseja Gerar Arquivos e Ofício e "
                                            "Bloquear novos Lançamentos para esta Competência ?"),
                             false)) {
                // executaAntiga does nothing to the window after the finish, so the endings here
                // enable leaving themselves; executa does it in one place for its own finishes.
                chama(janela.habilitaSair);
                return SimFimGeracao::Mantida;
            }
        }
        // The expense-balance file is written once more after warnings only,
        // so the register holds its rows once.
        if (bloqueiaEEntrega(avisos, true))
            return SimFimGeracao::Bloqueada;
        return removido();
    }
    removeTudo();
    chama(janela.habilitaSair);
    relatorioErros(1);
    SimInforma(MensagemHistoricoRemovidoSim(p.competencia));
    zeraProgresso();
    chama(janela.desabilitaAposRemocao);
    return SimFimGeracao::ComErros;
}

SimFimGeracao GeracaoSim::executaAntiga()
{
    parametros();
    // Overrides what parametros copied from ctx: this window treats the month as a whole, and
    // governo 0 stands for no particular one.
    p.porGoverno = false;
    p.governo = 0;
    p.tipoGoverno = 0;
    ctx.PassoSim = 0;
    // 1-5
    apagaCsvTemporarios();
    if (p.tipoEntidade == 1)
        SimApagaHistoricoUnidadesIndividuais(db);
    SimCorrigeOrgaoUnidadeReceitas(db, p);
    esvaziaErros();
    SimVerificaTaloesReceita(db, p, ligacoes);
    ctx.eventos();
    // 6-11
    if (p.competencia.isEmpty() || p.mes() == QStringLiteral("00"))
        chama(janela.focoMes);
    SimVerificaCompetenciaInformada(p);
    SimAdicoesEstruturaAntiga(db, 1);
    ctx.eventos();
    SimVerificaColunasAntigas(db, p);
    SimVerificaSaldosContasExtra(db, p, ligacoes);
    // The focus moves before the check runs, so the field is already active if the check
    // complains. A code with two digits such as 57 gets the focus, one with three such as 057 does
    // not.
    if (SoNumeros(p.codigoMunicipio).size() != 3)
        chama(janela.focoMunicipio);
    SimVerificaCodigoMunicipio(p, ligacoes);
    SimVerificaStatusObras(db, p, ligacoes);
    // 12-16
    SimTestaBloqueioAntigo(db, p, ligacoes);
    fechamento = SimTestaMesEncerradoAntigo(db, p, ligacoes);
    SimTestaHistoricoDoMes(db, p, ligacoes);
    SimVerificaOrcamentoEnviado(db, p, ligacoes);
    SimVerificaContasExtraPcasp(db, p, ligacoes);
    // 17: first gate
    if (temErro()) {
        relatorioErros(1);
        return SimFimGeracao::Parada;
    }
    // 18-22
    marcaPrevidencia = SimVerificaUnidadesComPrefeitura(db, p);
    SimVerificaUnidadesDaMesmaGestora(db, p);
    // Outside support mode, the opening balance is checked only in January and only from 2016 on:
    // competence 012016 passes this condition, while 012015 and 022016 do not. Municipality 100 is
    // left out.
    if (ctx.ModoSuporteSim == 0 && p.exercicio > 2015 && p.codigoMunicipio != QLatin1String("100")
        && p.mes() == QLatin1String("01"))
        SimVerificaBalancoAbertura(db, p, ligacoes);
    SimCorrigeComplementoReceitaOrcamento(db);
    SimAdicoesEstruturaAntiga(db, 2);
    // Both copies are reset together, because the checks are given p while the writers are given
    // ctx.
    ctx.ContadorRegistrosSim = p.contadorRegistros = 0;
    SimVerificaUnidadeGestoraAntiga(db, p, [this](int porcento) {
        if (ctx.mostraProgressoItens)
            ctx.mostraProgressoItens(porcento);
    });
    // 23-26
    ctx.GravouPastaAlternativa = false;
    chama(janela.desabilitaSair);
    SimCriaContaRestosAPagar(db, p);
    SimVerificaAssinaturas(db, p, ligacoes);
    chama(janela.limpaIndicadores);
    ctx.GeracaoIniciada = 1;
    chama(janela.titulo, QStringLiteral("Gerando Arquivos do SIM para competência ") + p.mes() + QStringLiteral("/")
                             + p.ano());
    ctx.LinhaSim = p.linhaSim = 0;
    criaPastaSaida();
    // Entity types above 1 also get an alternative folder, made before the writers so that they
    // can use it. bloqueiaEEntrega mentions it to the user only if GravouPastaAlternativa, set to
    // false earlier in this run, has become true by then.
    if (p.tipoEntidade > 1) {
        ctx.PastaAlternativaSim = PastaSaidaSim({ctx.CodigoMunicipio, QStringLiteral("addpre"), p.competencia});
        if (!QDir().mkpath(ctx.PastaAlternativaSim))
            throw FileError(QStringLiteral("Erro de E/S: não foi possível criar a pasta ") + ctx.PastaAlternativaSim);
    }
    // 27-33
    if (!verificaAntesDosEscritores())
        return SimFimGeracao::Parada;
    // 34
    ctx.zeraContadores(false);
    chama(janela.habilitaGerar, false);
    // A false result means the competence is locked. The run stops here, before any writer has
    // touched the month.
    if (!SimGravaMarcaAntiga(db, p.competencia, p.exercicio, true)) {
        SimInforma(SimMensagemCompetenciaBloqueada());
        chama(janela.habilitaSair);
        return SimFimGeracao::Parada;
    }
    if (p.tipoEntidade != 2)
        ctx.TipoEnvioSim = QStringLiteral("M");
    const CondicoesOrdemSim condicoes = CondicoesOrdemSimDe(ctx, db, marcaPrevidencia);
    const std::vector<PassoOrdemSim> ordem = OrdemEscritoresAntiga(condicoes);
    ExecutaOrdemSim(ctx, db, ordem, escritores, jan);
    if (p.tipoEntidade != 5) {
        if (ctx.ModoSuporteSim == 1) {
            chama(janela.restauraCorGeral);
            esvaziaErros();
        } else {
            ExecutaOrdemSim(ctx, db, OrdemVerificacaoAntiga(condicoes), escritores, jan);
        }
        // The balances are written only when neither the writers nor the checker left an error.
        // Here the control totals are compared after the balances, so a difference in them does
        // not hold the balances back.
        if (!temErro())
            ExecutaOrdemSim(ctx, db, OrdemBalancetesAntiga(condicoes), escritores, jan);
        chama(janela.habilitaGerar, true);
    }
    // 35
    comparaTotaisControle();
    if (ctx.ModoSuporteSim == 1) {
        esvaziaErros();
        // A writer nobody built is an error even in support mode: no month
        // locks without it.
        registraEscritoresAusentes(ordem);
    }
    registraServicosAusentes(false);
    // Counted last, after the final deletions and additions, so that the window shows the same
    // numbers as the rows behind the report.
    contaAchados();
    // 36-40
    return finalAntigo();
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
    // For governo types above 2, except entity type 5, the sending of the Prefeitura is checked
    // first, and the competence is cleared before the remaining checks look at it.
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
    // 25-30
    if (!verificaAntesDosEscritores())
        return SimFimGeracao::Parada;
    // 31
    ctx.zeraContadores(false);
    chama(janela.habilitaGerar, false);
    etapa(QStringLiteral("bloqueia o SIm EM GERAÇÃO"));
    SimMarcaEmProcessamento(db, p, ligacoes);
    // From here on each step and each writer's commit first makes sure that
    // this run still holds the competence.
    // The check outlives the run (its failure is looked at after it ended):
    // it holds copies of what it compares.
    ctx.confereMarca = [competencia = p.competencia, governo = p.governo, dono = p.dono](platform::Database &d) {
        // Throws MarcaAssumidaSim when the mark no longer carries this run's dono. geraSim catches
        // it and ends the run without clearing the month, which now belongs to the other run.
        SimConfereDonoDaMarca(d, competencia, governo, dono);
    };
    ctx.TipoEnvioSim = QStringLiteral("M");
    // 32
    const CondicoesOrdemSim condicoes = CondicoesOrdemSimDe(ctx, db, marcaPrevidencia);
    // The checker's sections are read from the steps of the order after which
    // no writer changes their tables, while the last writers run: on one
    // connection, since they come a few at a time and the writers beside them
    // are bound by the same engine.
    const auto semPrevias = qScopeGuard([this] { ctx.LeiturasPreviasSim.reset(); });
    // The early readings serve only the checker, so they start under the same conditions under
    // which the checker runs below. The guard above drops them if a writer throws.
    if (p.tipoEntidade != 5 && ctx.ModoSuporteSim != 1)
        ctx.LeiturasPreviasSim =
            std::make_shared<LeiturasPreviasVerificacaoSim>(OrdemVerificacaoSiafic(), db.settings(), 1);
    ExecutaOrdemSim(ctx, db, OrdemEscritoresSiafic(condicoes), escritores);
    if (p.tipoEntidade != 5) {
        // 33-34
        comparaTotaisControle();
        // Support mode drops the findings instead of running the checker. Otherwise the if
        // statement first confirms the mark, so a run that lost the competence does not start the
        // checker, and a checker that is not registered is recorded as an error.
        if (ctx.ModoSuporteSim == 1) {
            chama(janela.restauraCorGeral);
            esvaziaErros();
        } else if (ctx.confereMarca(db); !servico(ServicoVerificadorSim)) {
            registraServicosAusentes(true);
        }
        ctx.LeiturasPreviasSim.reset();
        // The control totals have already been compared at this point, so outside support mode a
        // difference in them also keeps the balances from being written.
        if (!temErro())
            ExecutaOrdemSim(ctx, db, OrdemBalancetesSiafic(condicoes), escritores);
        chama(janela.habilitaGerar, true);
    }
    // 35-36
    if (ctx.ModoSuporteSim == 1)
        esvaziaErros();
    // What the finish needs and nobody has built is an error even in support mode.
    registraServicosAusentes(false);
    // Confirmed once more because the finish may clear the competence: without this, a run that
    // had lost the mark could delete the history of the run that took over.
    ctx.confereMarca(db);
    contaAchados();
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

namespace {

// Wraps a run of either kind and decides what each exception means to the caller. A second call on
// a window already generating returns at once, before the guard object exists, so it cannot
// release the first run's flag.
SimFimGeracao geraSim(SimContexto &ctx, platform::Database &db, const SimOpcoesGeracao &opcoes,
                      SimJanelaGeracao &janela, bool antiga)
{
    if (janela.emGeracao)
        return SimFimGeracao::JaEmGeracao;
    janela.emGeracao = true;
    // The destructor clears the flag on return and on exception alike. libera is declared before
    // partilha and so is destroyed after it: the window stays busy until the shared state of the
    // writers is gone.
    struct Libera {
        bool &f;
        SimContexto &ctx;
        ~Libera()
        {
            f = false;
            ctx.confereMarca = nullptr;
        }
    } libera{janela.emGeracao, ctx};
    // What the run's writers shared goes with the run.
    const PartilhaExecucaoSim partilha(ctx, db.settings(), true);
    try {
        // geracao lives only inside the try block and is destroyed before a catch block runs.
        // Whatever the handlers use, such as confereMarca, must therefore hold no reference to it.
        GeracaoSim geracao(ctx, db, opcoes, janela, antiga);
        return antiga ? geracao.executaAntiga() : geracao.executa();
    } catch (const SilentAbort &) {
        // A SilentAbort ends the run as stopped, with no further message shown here.
        return SimFimGeracao::Parada;
    } catch (const MarcaAssumidaSim &) {
        // The run that took the competence over goes on; this one only says so.
        ctx.confereMarca = nullptr;
        SimInforma(SimMensagemMarcaAssumida());
        return SimFimGeracao::Parada;
    } catch (const DatabaseError &e) {
        // A run whose competence another took over meets that run's clearing
        // and writes as a conflict: it says what happened, not the engine's
        // text. A conflict while it still holds the competence goes up.
        const auto confere = std::exchange(ctx.confereMarca, nullptr);
        // The error goes up unchanged when it is not a conflict, when this run has no mark check
        // yet or is the kind before 2023, or when a transaction is still open. Only otherwise is
        // the mark queried; if it still belongs to this run, confere returns and the same error is
        // thrown again below.
        if (!platform::isConflict(e) || !confere || db.inTransaction())
            throw;
        try {
            confere(db);
        } catch (const MarcaAssumidaSim &) {
            SimInforma(SimMensagemMarcaAssumida());
            return SimFimGeracao::Parada;
        }
        throw;
    }
}

}

SimFimGeracao GeraSimSiafic(SimContexto &ctx, platform::Database &db, const SimOpcoesGeracao &opcoes,
                            SimJanelaGeracao &janela)
{
    return geraSim(ctx, db, opcoes, janela, false);
}

SimFimGeracao GeraSimAntigo(SimContexto &ctx, platform::Database &db, const SimOpcoesGeracao &opcoes,
                            SimJanelaGeracao &janela)
{
    // Both fields are set in the caller's ctx before the run and are not restored after it, so a
    // caller that uses ctx again finds these values.
    ctx.PorGoverno = false;
    // The cover letter's and the PCG's send mode never reaches a monthly run.
    ctx.ModoEnvioSim = 0;
    return geraSim(ctx, db, opcoes, janela, true);
}
