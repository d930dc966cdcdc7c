#include "Sim2009.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/ContagemParalelaSim.h"
#include "sim/core/EscritorRegistroSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimEstrutura.h"
#include "sim/core/SimMarcas.h"
#include "sim/core/SimPreparacao.h"
#include "sim/core/SimRotinas.h"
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
    std::vector<PassoOrdemSim> ordem;
    const auto escritores = [&](std::initializer_list<const char *> tipos) {
        for (const char *tipo : tipos)
            ordem.push_back({PassoOrdemSim::Tipo::Escritor, EscritorSim2009(QString::fromLatin1(tipo)), {}, {}, false});
    };
    const auto soAvanca = [&](const char *titulo, const char *passo) {
        ordem.push_back({PassoOrdemSim::Tipo::Etapa, {}, QString::fromUtf8(titulo), QString::fromLatin1(passo), true});
    };
    // Steps 1 to 37, each kind in its 2009 layout.
    escritores({"OR103", "UO104", "RE201", "DE202", "PG205", "PA203", "EP204", "CF802", "OS901", "CB106", "GE101",
                "UG108", "XC107", "OD109", "TR401", "AT402", "TX403"});
    soAvanca("Talões de Receita Orçamentária", "18/57");
    escritores({"CL503", "MC504", "LI501", "PE502", "LT505", "TL506", "DL507", "CO511", "CT513", "NE601", "LQ612",
                "NF602", "IF603", "NP604", "CP605", "PF613", "AE606"});
    soAvanca("Estorno e Transferências Finaceiras", "32/57");
    // 610 EL writes the 612 LQ file of step 27's rows as well.
    escritores({"OR608", "EL610", "EG611", "XD614"});
    soAvanca("Estorno de Despesa Extra-Orçamentária", "37/57");
    // The writers of the neighbouring blocks, then the 2009 checker.
    for (const char *botao : {"B701", "B702", "B609", "B703", "B704", "B805", "B303", "B301", "B302", "B304", "B999",
                              "Button8"})
        ordem.push_back({PassoOrdemSim::Tipo::Escritor, QString::fromLatin1(botao), {}, {}, false});
    return ordem;
}

namespace {

class Geracao2009 {
public:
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
    template <typename F, typename... A>
    static void chama(const F &f, A &&...a)
    {
        if (f)
            f(std::forward<A>(a)...);
    }
    [[noreturn]] void para(const QString &mensagem, bool sair)
    {
        SimInforma(mensagem);
        if (sair)
            chama(janela.habilitaSair);
        platform::silentAbort();
    }
    bool registrada(const QString &mesAno)
    {
        return db.exists(QStringLiteral("SELECT FIRST 1 1 FROM SIM_ARQUIVOS WHERE MESANO = :M"), {{"M", mesAno}});
    }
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
        if (!SimPergunta(QStringLiteral("Já Gerado O SIM desta competência. Gerar novamente??"), false))
            platform::silentAbort();
        chama(janela.desabilitaBotoesApoio);
        LimpaCompetencia(ctx, db);
    }
    // 13-14
    SimCorrigeNomesContasExtra(db, p, SimLigacoesJanela{});
    ctx.QuantidadeErrosSim = 0;
    ctx.contadoresMudaram();
}

SimFimGeracao Geracao2009::executa()
{
    inicio();
    ctx.PassoSim = 0;
    ExecutaOrdemSim(ctx, db, OrdemSim2009(), escritores, JanelaSimAntiga);
    // No competence locks without its expense-balance file.
    if (!escritores.procura(ServicoBalanceteDespesaSim, JanelaSimAntiga))
        GravaErroSim(ctx, db, OcorrenciaErro, QStringLiteral("Arquivos do Sim"), QStringLiteral("Geradores"),
                     ServicoBalanceteDespesaSim, MensagemGeradorIndisponivel(ServicoBalanceteDespesaSim),
                     ServicoBalanceteDespesaSim, QString(), ctx.LinhaSim);
    return fim();
}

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
    SimInforma(MensagemSucessoSim2009 + ctx.PastaSaida);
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
    if (janela.emGeracao)
        return SimFimGeracao::JaEmGeracao;
    janela.emGeracao = true;
    ctx.PorGoverno = false;
    ctx.ModoEnvioSim = 0;
    ctx.TipoEnvioSim = QStringLiteral("M");
    ctx.LeiturasPartilhadasSim.clear();
    ctx.ContagensSim = std::make_shared<ContagemParalelaSim>(db.settings());
    ctx.OrigensSim = std::make_shared<ContagemParalelaSim>(db.settings());
    if (janela.habilitaGerar)
        janela.habilitaGerar(false);
    struct Libera {
        SimJanelaGeracao &janela;
        SimContexto &ctx;
        ~Libera()
        {
            janela.emGeracao = false;
            if (janela.habilitaGerar)
                janela.habilitaGerar(true);
            ctx.LeiturasPartilhadasSim.clear();
            ctx.ContagensSim.reset();
            ctx.OrigensSim.reset();
        }
    } libera{janela, ctx};
    try {
        Geracao2009 geracao(ctx, db, opcoes.escritores ? *opcoes.escritores : EscritoresSim(), janela);
        return geracao.executa();
    } catch (const SilentAbort &) {
        return SimFimGeracao::Parada;
    }
}
