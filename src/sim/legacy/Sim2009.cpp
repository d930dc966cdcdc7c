/*
 * Runs a whole monthly generation of the 2009 layout, from its start checks to the competence
 * lock. GeraSim2009 turns away a second start, sets the send mode on the context and builds a
 * Geracao2009, which goes through inicio(), the ordered writers and fim(). The context and the
 * SIM_ERROS table link these stages: the writers work on the shared context, and fim() chooses
 * between report, clearing and lock by the rows it finds in the table. A deliberate stop travels
 * as SilentAbort up to GeraSim2009 and becomes Parada, while other exceptions pass through to the
 * caller.
 */
#include "Sim2009.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/ContagemParalelaSim.h"
#include "sim/core/EscritorRegistroSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimEstrutura.h"
#include "sim/core/SimMarcas.h"
#include "sim/core/SimPreparacao.h"
#include "platform/Text.h"
#include "sim/core/SimSiafic.h"
#include "sim/core/SimVerificacoes.h"
#include "sim/history/LimpaCompetencia.h"

#include <QDir>

QString EscritorSim2009(const QString &tipo)
{
    return tipo + QStringLiteral("_2009");
}

std::vector<PassoOrdemSim> OrdemSim2009()
{
    // Steps 1 to 37: the kind of each step in its 2009 layout, with the
    // title and label its writer shows; a step without a kind only advances.
    struct Passo {
        const char *tipo;
        const char *titulo;
        const char *passo;
    };
    // A row's position is not its step number: 23/57 and 24/57 each label two rows and 30/57
    // labels three. A new row therefore needs its label written by hand.
    static const Passo passos[] = {
        {"OR103", "Órgãos Municipais", "1/57"},
        {"UO104", "Unidades Orçamentárias", "2/57"},
        {"RE201", "Orçamento Receita", "3/57"},
        {"DE202", "Despesa por Categoria Econômica", "4/57"},
        {"PG205", "Programas de Governo ", "5/57"},
        {"PA203", "Despesa por Projetos e Atividade", "6/57"},
        {"EP204", "Elementos por Projetos e Atividade", "7/57"},
        {"CF802", "Convênios Firmados", "8/57"},
        {"OS901", "Obras e serviços de Engenharia", "9/57"},
        {"CB106", "Contas Bancárias", "10/57"},
        {"GE101", "Gestores Municipais", "11/57"},
        {"UG108", "Unidades Gestoras", "12/57"},
        {"XC107", "Contas Extras", "13/57"},
        {"OD109", "Ordenadores de Despesas", "14/57"},
        {"TR401", "Talões de Receita Orçamentária", "15/57"},
        {"AT402", "Talões de Receita Orçamentária", "16/57"},
        {"TX403", "Talões de Receita Extra-Orçamentária", "17/57"},
        {nullptr, "Talões de Receita Orçamentária", "18/57"},
        {"CL503", "Comissões de Licitação", "19/57"},
        {"MC504", "Comissões de Licitação", "20/57"},
        {"LI501", "Licitaões", "21/57"},
        {"PE502", "Publicação e Editais de Licitação", "22/57"},
        {"LT505", "Licitantes", "23/57"},
        {"TL506", "Itens das Licitações", "23/57"},
        {"DL507", "Doatações Utilizadas em Licitações", "24/57"},
        {"CO511", "Contratos", "24/57"},
        {"CT513", "Contratados", "25/57"},
        {"NE601", "Notas de Empenho", "26/57"},
        {"LQ612", "Liquidações", "27/57"},
        {"NF602", "Notas Fiscais", "28/57"},
        {"IF603", "Itens de Notas Fiscais", "29/57"},
        {"NP604", "Notas de Pagamento", "30/57"},
        {"CP605", "Cheques de Notas de Pagamento", "30/57"},
        {"PF613", "Notas de Pagamento de Folhas", "30/57"},
        {"AE606", "Notas de Anulação de Empenhos", "31/57"},
        {nullptr, "Estorno e Transferências Finaceiras", "32/57"},
        {"OR608", "Origem de Recurso para Empenho", "33/57"},
        // 610 EL writes the 612 LQ file of step 27's rows as well.
        {"EL610", "Estorno de Liquidação", "34/57"},
        {"EG611", "Estorno de Pagamento", "35/57"},
        {"XD614", "Despesa Extra-Orçamentária", "36/57"},
        {nullptr, "Estorno de Despesa Extra-Orçamentária", "37/57"},
    };
    std::vector<PassoOrdemSim> ordem;
    for (const Passo &p : passos) {
        // RE201 becomes a writer step named RE201_2009, while the 18/57 row, with no kind, becomes
        // a plain step with an empty name. Titles hold accented letters and are read as UTF-8;
        // kinds and labels are plain ASCII.
        if (p.tipo)
            ordem.push_back({PassoOrdemSim::Tipo::Escritor, EscritorSim2009(QString::fromLatin1(p.tipo)),
                             QString::fromUtf8(p.titulo), QString::fromLatin1(p.passo), true});
        else
            ordem.push_back({PassoOrdemSim::Tipo::Etapa, {}, QString::fromUtf8(p.titulo), QString::fromLatin1(p.passo),
                             true});
    }
    // The writers of the neighbouring blocks, then the 2009 checker; each shows its own labels.
    for (const char *botao : {"B701", "B702", "B609", "B703", "B704", "B805", "B303", "B301", "B302", "B304", "B999",
                              "Button8"})
        ordem.push_back({PassoOrdemSim::Tipo::Escritor, QString::fromLatin1(botao), {}, {}, false});
    return ordem;
}

namespace {

// The state of one run. It keeps references to the context, database, register and window, so it
// must not outlive any of them.
class Geracao2009 {
public:
    // The competence, exercise, entity type and municipality code are taken once here, so later
    // changes to the context do not reach p. An exercise that is no number becomes 0 through
    // toInt.
    Geracao2009(SimContexto &ctx, platform::Database &db, const RegistroEscritoresSim &escritores,
                SimJanelaGeracao &janela)
        : ctx(ctx), db(db), escritores(escritores), janela(janela)
    {
        p.competencia = ctx.Competencia;
        p.exercicio = ctx.anoCompetencia().toInt();
        p.tipoEntidade = ctx.TipoEntidadeSim;
        p.codigoMunicipio = ctx.CodigoMunicipio;
        p.porGoverno = false;
    }

    SimFimGeracao executa();

private:
    // A window may leave a callback unset, in which case the call does nothing. What the callback
    // returns is dropped.
    template <typename F, typename... A>
    static void chama(const F &f, A &&...a)
    {
        if (f)
            f(std::forward<A>(a)...);
    }
    // The exit button is enabled before the abort because nothing after silentAbort runs;
    // GeraSim2009 turns the abort into Parada.
    [[noreturn]] void para(const QString &mensagem, bool sair)
    {
        SimInforma(mensagem);
        if (sair)
            chama(janela.habilitaSair);
        platform::silentAbort();
    }
    // The key is month and year run together: "032009" for March, and "002009" for the budget
    // return, which counts as month 00.
    bool registrada(const QString &mesAno)
    {
        return db.exists(QStringLiteral("SELECT FIRST 1 1 FROM SIM_ARQUIVOS WHERE MESANO = :M"), {{"M", mesAno}});
    }
    // A folder that already exists passes, since mkpath succeeds on it. An empty path is refused
    // before mkpath is asked.
    static void criaPasta(const QString &pasta)
    {
        if (pasta.isEmpty() || !QDir().mkpath(pasta))
            throw FileError(QStringLiteral("Erro de E/S: não foi possível criar a pasta ") + pasta);
    }
    void inicio();
    SimFimGeracao fim();

    SimContexto &ctx;
    platform::Database &db;
    const RegistroEscritoresSim &escritores;
    SimJanelaGeracao &janela;
    SimParametrosGeracao p;
};

// The window's indicators and the counters are reset before the checks that can stop the run, so a
// stopped run leaves them reset. A missing signature register only informs; the run goes on.
void Geracao2009::inicio()
{
    const QString mes = p.mes();
    const QString ano = p.ano();
    // 1-2
    ctx.GravouPastaAlternativa = false;
    if (!db.exists(QStringLiteral("SELECT FIRST 1 1 FROM ASSINATURASIM")))
        SimInforma(QStringLiteral("Arquivo de Assinaturas para o SIM sem dados Informados"));
    // 3-4
    chama(janela.limpaIndicadores);
    ApagaErrosGovernoSim(db, std::nullopt);
    ctx.zeraContadores(false);
    chama(janela.titulo, QStringLiteral("Gerando Arquivos do SIM para competência ") + mes + u'/' + ano);
    ctx.LinhaSim = 0;
    // 5: the folder is built from the code, so it takes three digits.
    if (ctx.CodigoMunicipio.size() != 3 || SoNumeros(ctx.CodigoMunicipio).size() != 3) {
        SimInforma(QStringLiteral("Código do Município Inválido"));
        chama(janela.focoMunicipio);
        chama(janela.habilitaSair);
        platform::silentAbort();
    }
    // 6-7
    criaPasta(ctx.PastaSaida);
    // Cleared first so that entity types 1 and 2 do not keep the folder of an earlier run; only
    // types from 3 up get one.
    ctx.PastaAlternativaSim.clear();
    if (p.tipoEntidade >= 3)
        ctx.PastaAlternativaSim = PastaAlternativaSimDe(ctx);
    // 8
    if (p.tipoEntidade == 1 && mes == QLatin1String("01") && !registrada(QStringLiteral("00") + ano))
        para(QStringLiteral("Não gerado o Sim do Orçamento"), true);
    // 9
    SimVerificaFolhaImportada(db, p);
    // 10: later competences, year first; rows that are no month do not count.
    ctx.etapa(QStringLiteral("Arquivos do Sim"), QStringLiteral("0/57"));
    ctx.eventos();
    SimTestaCompetenciasPosteriores(db, p, SimLigacoesJanela{});
    // 11: January follows the budget return.
    const QString anterior = QStringLiteral("%1").arg(p.mesNumero() - 1, 2, 10, QLatin1Char('0')) + ano;
    if (!registrada(anterior))
        para(QStringLiteral("Não Gerado SIM da Competencia Anterior ! "), false);
    // 12: the older clearing refuses a locked competence.
    if (registrada(p.competencia)) {
        // Answering no ends the run before LimpaCompetencia is reached, so the competence
        // generated earlier is left as it was.
        if (!SimPergunta(QStringLiteral("Já Gerado O SIM desta competência. Gerar novamente??"), false))
            platform::silentAbort();
        chama(janela.desabilitaBotoesApoio);
        LimpaCompetencia(ctx, db);
    }
    // 13-14
    SimCorrigeNomesContasExtra(db, p, SimLigacoesJanela{});
    // Zeroed after all the checks, so that nothing counted during them is carried into the
    // writers' steps.
    ctx.QuantidadeErrosSim = 0;
    ctx.contadoresMudaram();
}

SimFimGeracao Geracao2009::executa()
{
    inicio();
    ctx.PassoSim = 0;
    // While the run runs, its rows carry the window's send type (also those
    // of kinds that stage none of their own) and the register keeps the
    // accented letters of its titles.
    struct EmGeracao {
        // The destructor lowers the flag also when a writer throws. It is raised only after
        // inicio(), and as fim() is called while this object lives, the expense-balance file is
        // written under the flag too.
        SimContexto &ctx;
        explicit EmGeracao(SimContexto &c) : ctx(c) { ctx.EmGeracao2009Sim = true; }
        ~EmGeracao() { ctx.EmGeracao2009Sim = false; }
    } emGeracao(ctx);
    ExecutaOrdemSim(ctx, db, OrdemSim2009(), escritores, JanelaSimAntiga);
    // No competence locks without its expense-balance file.
    if (!escritores.procura(ServicoBalanceteDespesaSim, JanelaSimAntiga))
        GravaErroSim(ctx, db, OcorrenciaErro, QStringLiteral("Arquivos do Sim"), QStringLiteral("Geradores"),
                     ServicoBalanceteDespesaSim, MensagemGeradorIndisponivel(ServicoBalanceteDespesaSim),
                     ServicoBalanceteDespesaSim, QString(), ctx.LinhaSim);
    return fim();
}

// Ends the run by what SIM_ERROS holds without a MODULO. Warnings alone show the report and return
// Mantida with nothing cleared and no lock; a single 'Erro' row among them clears the competence
// and returns ComErros. Only with no such row are the balance file and the lock written. The error
// test is kept in a variable before the clearing, so the result does not depend on what the
// clearing leaves in the table.
SimFimGeracao Geracao2009::fim()
{
    const QString sim = QStringLiteral(" FROM SIM_ERROS WHERE MODULO IS NULL");
    if (db.exists(QStringLiteral("SELECT FIRST 1 1") + sim)) {
        const bool erro = db.exists(QStringLiteral("SELECT FIRST 1 1") + sim + QStringLiteral(" AND OCORRENCIA3 = 'Erro'"));
        if (erro)
            LimpaCompetencia(ctx, db);
        chama(janela.relatorioErros, 1);
        return erro ? SimFimGeracao::ComErros : SimFimGeracao::Mantida;
    }
    (*escritores.procura(ServicoBalanceteDespesaSim, JanelaSimAntiga))(ctx, db);
    // The lock row takes its key from the generator and replaces only the
    // run's own row of the date: the bookkeeping's closed month stays.
    if (!SimGravaMarcaAntiga(db, p.competencia, p.exercicio, false)) {
        SimInforma(SimMensagemCompetenciaBloqueada());
        return SimFimGeracao::Parada;
    }
    platform::prompt().message(QStringLiteral("Informação"), MensagemSucessoSim2009 + ctx.PastaSaida,
                               platform::PromptIcon::Information);
    // inicio() lowers this flag, so when it is set here the files were written during this run.
    if (ctx.GravouPastaAlternativa)
        SimInforma(QStringLiteral("Foram gerados arquivos na pasta -> ") + ctx.PastaAlternativaSim
                   + QStringLiteral(" <- que devem ser adicionados aos arquivos do SIM enviados pela Prefeitura"));
    chama(janela.habilitaAposBloqueio);
    return SimFimGeracao::Bloqueada;
}

} // namespace

SimFimGeracao GeraSim2009(SimContexto &ctx, platform::Database &db, const SimOpcoesGeracao &opcoes,
                          SimJanelaGeracao &janela)
{
    // Tested before the context is touched, so a second start does not alter the settings of the
    // run in progress. Libera does not exist yet at this return, so the first run's flag stays up.
    if (janela.emGeracao)
        return SimFimGeracao::JaEmGeracao;
    janela.emGeracao = true;
    ctx.PorGoverno = false;
    ctx.ModoEnvioSim = 0;
    ctx.TipoEnvioSim = QStringLiteral("M");
    if (janela.habilitaGerar)
        janela.habilitaGerar(false);
    // Gives the window back on each way out from here on, including exceptions that the catch
    // below does not take.
    struct Libera {
        SimJanelaGeracao &janela;
        ~Libera()
        {
            janela.emGeracao = false;
            if (janela.habilitaGerar)
                janela.habilitaGerar(true);
        }
    } libera{janela};
    // Declared after libera and therefore destroyed before it: the sharing has ended by the time
    // the generate button is enabled again.
    const PartilhaExecucaoSim partilha(ctx, db.settings(), true);
    try {
        // A register given in the options replaces the common one for the whole run, including the
        // lookup of the expense-balance generator.
        Geracao2009 geracao(ctx, db, opcoes.escritores ? *opcoes.escritores : EscritoresSim(), janela);
        return geracao.executa();
    } catch (const SilentAbort &) {
        return SimFimGeracao::Parada;
    }
}
