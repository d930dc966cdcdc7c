/*
 * Keeps the record writers in a map by button name and turns a run's conditions into a flat list
 * of steps, which ExecutaOrdemSim walks in order. The lists are built without looking at the
 * registry, so a name may have no writer; that shows only when its step runs, and is logged as a
 * finding. Registrations have to be done before the run, and descreve and serveTambem come after
 * the registrations they extend. During the walk two optional objects of the context take part:
 * one reads the sources of coming writers ahead, the other starts the checker's reads early.
 */
#include "OrdemEscritoresSim.h"

#include "platform/Database.h"
#include "sim/core/AdiantamentoOrigensSim.h"
#include "sim/core/EscritorRegistroSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/validation/VerificacaoSim.h"

#include <initializer_list>
#include <optional>

// --- Registry ---------------------------------------------------------------

QString RegistroEscritoresSim::nomeDoBotao(const QString &nome)
{
    // Registration and lookup both pass through here, so "B703Click" and "B703" reach the same
    // entry. Case matters, both in the suffix and in the name: "tr2018" and "TR2018" are two
    // buttons.
    return nome.endsWith(QStringLiteral("Click")) ? nome.chopped(5) : nome;
}

void RegistroEscritoresSim::registra(const QString &botao, EscritorSim escritor, unsigned janelas)
{
    // The whole entry is replaced: registering a button again drops its earlier descritor and the
    // windows added by serveTambem. The false at the end makes ExecutaOrdemSim check the run's
    // mark before this writer.
    m_escritores[nomeDoBotao(botao)] = {std::move(escritor), janelas, {}, false};
}

void RegistroEscritoresSim::registraDescrito(const QString &botao, DescritorSim descritor, unsigned janelas)
{
    // The lambda holds its own copy, because the original is moved into the entry below. The kind
    // is described anew from the context at each run of the writer.
    EscritorSim escritor = [descritor](SimContexto &ctx, platform::Database &db) {
        ExecutaRegistroSim(descritor(ctx), ctx, db);
    };
    m_escritores[nomeDoBotao(botao)] = {std::move(escritor), janelas, std::move(descritor), true};
}

bool RegistroEscritoresSim::confereAMarca(const QString &nome) const
{
    // An unknown name answers false, which leaves the check to ExecutaOrdemSim. Unlike procura,
    // this does not look at the windows served.
    const auto it = m_escritores.find(nomeDoBotao(nome));
    return it != m_escritores.end() && it->second.soOQuadro;
}

void RegistroEscritoresSim::descreve(const QString &botao, DescritorSim descritor)
{
    // Only the descritor changes: the writer and soOQuadro stay as they were, so a wrapper
    // registered with registra still has its mark checked by the run. A button not registered yet
    // is passed over silently.
    const auto it = m_escritores.find(nomeDoBotao(botao));
    if (it != m_escritores.end())
        it->second.descritor = std::move(descritor);
}

const DescritorSim *RegistroEscritoresSim::descritor(const QString &nome, JanelaEscritorSim janela) const
{
    // A writer registered by registra alone has an empty descritor and gives nullptr here, though
    // procura finds it; its source is then not read ahead.
    const auto it = m_escritores.find(nomeDoBotao(nome));
    if (it == m_escritores.end() || !it->second.descritor || !(it->second.janelas & janela))
        return nullptr;
    return &it->second.descritor;
}

void RegistroEscritoresSim::serveTambem(JanelaEscritorSim janela, const QStringList &botoes)
{
    // The window's bit is added to those already there: 1 (per governo) with 2 (older) gives 3.
    // Names without an entry are skipped without a word, so this has to follow their registration.
    for (const QString &botao : botoes) {
        const auto it = m_escritores.find(nomeDoBotao(botao));
        if (it != m_escritores.end())
            it->second.janelas |= janela;
    }
}

const EscritorSim *RegistroEscritoresSim::procura(const QString &nome, JanelaEscritorSim janela) const
{
    const auto it = m_escritores.find(nomeDoBotao(nome));
    if (it == m_escritores.end() || !it->second.escritor || !(it->second.janelas & janela))
        return nullptr;
    // The pointer leads into the map's own entry. Adding other buttons does not move it, but
    // registering this same button again changes the writer it points to.
    return &it->second.escritor;
}

QStringList RegistroEscritoresSim::nomes(JanelaEscritorSim janela) const
{
    // The names come in the map's sorted order, not in the order of registration or of a run, and
    // without the "Click" suffix.
    QStringList r;
    for (const auto &[nome, entrada] : m_escritores) {
        if (entrada.janelas & janela)
            r << nome;
    }
    return r;
}

// --- Order ------------------------------------------------------------------

namespace {

void escritores(std::vector<PassoOrdemSim> &ordem, std::initializer_list<const char *> botoes)
{
    for (const char *botao : botoes)
        ordem.push_back({PassoOrdemSim::Tipo::Escritor, QString::fromLatin1(botao), {}, {}, false});
}

void semTratador(std::vector<PassoOrdemSim> &ordem, std::initializer_list<const char *> botoes)
{
    for (const char *botao : botoes)
        ordem.push_back({PassoOrdemSim::Tipo::SemTratador, QString::fromLatin1(botao), {}, {}, false});
}

void etapa(std::vector<PassoOrdemSim> &ordem, const QString &titulo, const QString &passo, bool avanca)
{
    ordem.push_back({PassoOrdemSim::Tipo::Etapa, {}, titulo, passo, avanca});
}

void leituraVerificacao(std::vector<PassoOrdemSim> &ordem, std::initializer_list<const char *> secoes)
{
    // All the sections go into one step, where the writers get a step each, so that a single call
    // of inicia receives them together.
    PassoOrdemSim p{.tipo = PassoOrdemSim::Tipo::LeituraVerificacao};
    for (const char *secao : secoes)
        p.secoes << QString::fromLatin1(secao);
    ordem.push_back(std::move(p));
}

}

QStringList BotoesJanelaAntigaSim()
{
    QStringList r;
    for (const char *botao : {
             // the older forms
             "AT402", "OS901", "NF602", "IF603", "XD2010", "CL503", "CL2011", "MC504", "MC2011", "LI501", "LI2011",
             "PE502", "PE2011", "LT505", "LT2011", "TL506", "TL2011", "DL507", "DL2011", "CO511", "CO2011", "CT513",
             "CT2011", "B301", "B980", "B981", "B983", "Button11",
             // the writers and services that read the window
             "tr2018", "at2018", "TX403", "AX404", "B805", "DL2015", "NE2018", "LQ612", "NF2015", "IF2015", "NP604",
             "CP605", "PF613", "AE606", "EL610", "eg2010", "B609", "BR2015", "B303", "B304", "BD2015", "bc305",
             "CI965", "MI2015", "CN2015", "ME2015", "AR971", "LR2015", "IN2015", "PR972", "DR976", "AD977",
             "GravaArquivoBD302", "Button35", "OR103", "UO104", "CB106", "GE101", "UG108", "XC107", "OD109", "ef2015",
             "PS2018", "XD2011", "B703", "B704", "B999", "B615", "gecons", "cs101", "ec1021", "CLCONS", "LICONS",
             "PECONS", "LTCONS", "TLCONS", "DLCONS", "COCONS", "CTCONS"})
        r << QString::fromLatin1(botao);
    return r;
}

QStringList BotoesPrevidenciaSim()
{
    // The sequence matters: both orders append these names as they stand, as their last steps.
    return {QStringLiteral("CI965"), QStringLiteral("MI2015"), QStringLiteral("CN2015"), QStringLiteral("ME2015"),
            QStringLiteral("AR971"), QStringLiteral("LR2015"), QStringLiteral("IN2015"), QStringLiteral("PR972"),
            QStringLiteral("DR976"), QStringLiteral("AD977")};
}

CondicoesOrdemSim CondicoesOrdemSimDe(const SimContexto &ctx, platform::Database &db,
                                      const QString &marcaPrevidencia)
{
    CondicoesOrdemSim c;
    c.tipoEntidade = ctx.TipoEntidadeSim;
    c.tipoGoverno = ctx.TipoGovernoSim;
    // The table is looked up once, as the conditions are made; the order built from them does not
    // go back to the database.
    c.patrimonio = db.tableExists(QStringLiteral("PAT_BENSMOVEIS"));
    c.marcaPrevidencia = marcaPrevidencia;
    // A year that is not a number becomes 0, and the older order then takes its branches for the
    // years before 2015.
    c.ano = ctx.anoCompetencia().toInt();
    // Anything but "N" turns the credits on, an empty setting included.
    c.geraCreditos = ctx.GeraCreditosSim != QLatin1String("N");
    c.modoSuporte = ctx.ModoSuporteSim;
    return c;
}

std::vector<PassoOrdemSim> OrdemEscritoresSiafic(const CondicoesOrdemSim &c)
{
    std::vector<PassoOrdemSim> ordem;
    if (c.tipoEntidade == 5) {
        // The return below leaves out all that follows for a consortium, the steps for the
        // checker's reads, the patrimony and the pension block included.
        escritores(ordem, {"gecons", "cs101", "ec1021", "CLCONS", "LICONS", "PECONS", "LTCONS", "TLCONS", "DLCONS",
                           "COCONS", "CTCONS", "bb306", "ba308", "be2018", "bc305", "B999"});
        return ordem;
    }

    // By governo type.
    if (c.tipoGoverno == 1) {
        // Type 1 gets this set and the next one, type 2 only the next; any other type, such as 4,
        // starts at CB106.
        escritores(ordem, {"OR103", "UO104", "DE202", "PG205", "PA203", "RE2015", "EP2015", "CA2015", "FA2015",
                           "B703", "B704", "MF2015", "TF2011"});
    }
    if (c.tipoGoverno == 1 || c.tipoGoverno == 2)
        escritores(ordem, {"GE101", "UG108", "XC107", "OD109"});

    // Every governo.
    escritores(ordem, {"CB106", "ef2015"});
    if (c.tipoEntidade != 2)
        escritores(ordem, {"tr2018", "at2018", "BR2015"});
    // Each of the checker's sections may be read once the last writer of
    // the tables it reads has run.
    escritores(ordem, {"TX403", "AX404"});
    // A writer moved below the step that names its section could have its rows missed by the
    // checker, as the section may be read from that step on.
    leituraVerificacao(ordem, {"401 TR", "402 AT", "403 TX", "404 AX"});
    escritores(ordem, {"CL2011", "MC2011", "LI2011", "PE2011", "LT2011", "TL2011", "CO2011", "CT2011", "OS2015",
                       "MO2015", "SO2015", "DL2015", "PS2018", "NE2018"});
    leituraVerificacao(ordem, {"601 NE", "608 OR"});
    escritores(ordem, {"LQ612"});
    leituraVerificacao(ordem, {"612 LQ"});
    escritores(ordem, {"NF2015", "IF2015"});
    leituraVerificacao(ordem, {"602 NF", "603 IF"});
    escritores(ordem, {"B805", "NP604"});
    leituraVerificacao(ordem, {"604 NP"});
    escritores(ordem, {"CP605"});
    leituraVerificacao(ordem, {"605 CP"});
    escritores(ordem, {"PF613", "AE606", "EL610", "eg2010", "XD2011", "B609", "B303"});
    leituraVerificacao(ordem, {"613 PF", "606 AE", "610 EL", "611 EG", "614 XD", "609 DP"});
    // The two labels work with the empty step after B615. The first shows 56/57 and advances at
    // once; the second shows 57/57 without advancing, and the empty one advances only when B615
    // has run, leaving the label alone.
    etapa(ordem, QStringLiteral("Estorno e Transferências Finaceiras"), QStringLiteral("56/57"), true);
    etapa(ordem, QStringLiteral("Estorno de Despesa Extra-Orçamentária"), QStringLiteral("57/57"), false);
    escritores(ordem, {"B615"});
    etapa(ordem, {}, {}, true);
    escritores(ordem, {"BD2015", "B304", "B999"});

    if (c.patrimonio) {
        escritores(ordem, {"BP2015", "RB2015"});
        // These three stay in the list to keep their place, but the run does nothing for them and
        // BotoesDaOrdem leaves them out.
        semTratador(ordem, {"B981", "B983", "RP2011"});
    }

    // Either condition is enough. The older window's order tests entity type 6 where this one
    // tests governo type 4.
    if (c.tipoGoverno == 4 || c.marcaPrevidencia == QStringLiteral("S")) {
        for (const QString &botao : BotoesPrevidenciaSim())
            ordem.push_back({PassoOrdemSim::Tipo::Escritor, botao, {}, {}, false});
    }
    return ordem;
}

std::vector<PassoOrdemSim> OrdemEscritoresAntiga(const CondicoesOrdemSim &c)
{
    std::vector<PassoOrdemSim> ordem;
    const int ano = c.ano;
    if (c.tipoEntidade == 5) {
        escritores(ordem, {"gecons", "cs101", "ec1021"});
        // The eight writers in the middle join a consortium's set from 2017; in 2016 ec1021 is
        // followed directly by bb306.
        if (ano >= 2017)
            escritores(ordem, {"CLCONS", "LICONS", "PECONS", "LTCONS", "TLCONS", "DLCONS", "COCONS", "CTCONS"});
        escritores(ordem, {"bb306", "ba308", "be2018", "bc305", "B999"});
        return ordem;
    }
    const bool camara = c.tipoEntidade == 2;
    escritores(ordem, {"OR103", "UO104", "DE202", "PG205", "PA203"});
    if (ano < 2015)
        escritores(ordem, {"RE201", "EP204"});
    else
        escritores(ordem, {"RE2015", "EP2015"});
    escritores(ordem, {"CB106", "GE101", "UG108", "XC107", "OD109", "ef2015"});
    if (!camara) {
        // Three eras: 2014 takes TR401 and AT402, 2017 takes TR2015 and AT2015, 2018 takes tr2018
        // and at2018.
        if (ano < 2015)
            escritores(ordem, {"TR401", "AT402"});
        else if (ano < 2018)
            escritores(ordem, {"TR2015", "AT2015"});
        else
            escritores(ordem, {"tr2018", "at2018"});
    }
    escritores(ordem, {"TX403", "AX404"});
    // The tests leave years before 2010 with neither set. 2010 has its own, and from 2011 the
    // second one serves, across the 2015 change of the blocks below.
    if (ano == 2010)
        escritores(ordem, {"CF802", "CL503", "MC504", "LI501", "PE502", "LT505", "TL506", "DL507", "CO511", "CT513"});
    else if (ano >= 2011)
        escritores(ordem, {"TF2011", "CL2011", "MC2011", "LI2011", "PE2011", "LT2011", "TL2011", "CO2011", "CT2011"});
    if (ano < 2015) {
        // The openings by annulment go with their annulled appropriations.
        escritores(ordem, {"DL2011", "NE601", "LQ612", "NF602", "IF603", "B701", "B702", "OS901"});
    } else {
        escritores(ordem, {"OS2015", "MO2015", "SO2015", "DL2015", "PS2018"});
        // The list holds the one name chosen: NE2015 for 2017, NE2018 for 2018.
        escritores(ordem, {ano < 2018 ? "NE2015" : "NE2018"});
        escritores(ordem, {"LQ612", "NF2015", "IF2015"});
        if (c.geraCreditos)
            escritores(ordem, {"CA2015", "FA2015"});
        escritores(ordem, {"MF2015"});
    }
    escritores(ordem, {"B805", "NP604", "CP605", "PF613", "AE606"});
    // 2010 takes RP608 and 2011 to 2014 take RP2011; from 2015 neither is called.
    if (ano == 2010)
        escritores(ordem, {"RP608"});
    else if (ano >= 2011 && ano <= 2014)
        escritores(ordem, {"RP2011"});
    escritores(ordem, {"EL610", "eg2010"});
    if (ano == 2010)
        escritores(ordem, {"XD2010"});
    else if (ano >= 2011)
        escritores(ordem, {"XD2011"});
    escritores(ordem, {"B609", "B703", "B704", "B303"});
    if (!camara)
        escritores(ordem, {ano < 2015 ? "B301" : "BR2015"});
    escritores(ordem, {ano < 2015 ? "B302" : "BD2015"});
    escritores(ordem, {"B304", "B999"});
    etapa(ordem, QStringLiteral("Estorno e Transferências Finaceiras"), QStringLiteral("56/57"), true);
    etapa(ordem, QStringLiteral("Estorno de Despesa Extra-Orçamentária"), QStringLiteral("57/57"), false);
    escritores(ordem, {"B615"});
    etapa(ordem, {}, {}, true);
    if (c.patrimonio) {
        if (ano < 2015)
            escritores(ordem, {"B980"});
        else
            escritores(ordem, {"BP2015", "RB2015"});
        escritores(ordem, {"B981", "B983"});
    }
    if (c.tipoEntidade == 6 || c.marcaPrevidencia == QStringLiteral("S")) {
        for (const QString &botao : BotoesPrevidenciaSim())
            ordem.push_back({PassoOrdemSim::Tipo::Escritor, botao, {}, {}, false});
    }
    return ordem;
}

std::vector<PassoOrdemSim> OrdemVerificacaoAntiga(const CondicoesOrdemSim &c)
{
    std::vector<PassoOrdemSim> ordem;
    // Any support mode other than 0 gives an empty list, which ExecutaOrdemSim walks without doing
    // anything.
    if (c.tipoEntidade != 5 && c.modoSuporte == 0)
        escritores(ordem, {"Checa2010"});
    return ordem;
}

std::vector<PassoOrdemSim> OrdemBalancetesAntiga(const CondicoesOrdemSim &c)
{
    std::vector<PassoOrdemSim> ordem;
    // A consortium is left out because its own order already calls these four before B999.
    if (c.tipoEntidade != 5 && c.ano >= 2016)
        escritores(ordem, {"bb306", "ba308", "be2018", "bc305"});
    return ordem;
}

std::vector<PassoOrdemSim> OrdemBalancetesSiafic(const CondicoesOrdemSim &c)
{
    std::vector<PassoOrdemSim> ordem;
    escritores(ordem, {"bb306", "ba308"});
    if (c.tipoGoverno != 2)
        escritores(ordem, {"be2018"});
    escritores(ordem, {"bc305"});
    return ordem;
}

QStringList BotoesDaOrdem(const std::vector<PassoOrdemSim> &ordem)
{
    QStringList r;
    // Labels, reads and buttons without a handler are dropped. A button listed twice is returned
    // twice.
    for (const PassoOrdemSim &p : ordem) {
        if (p.tipo == PassoOrdemSim::Tipo::Escritor)
            r << p.botao;
    }
    return r;
}

QString MensagemGeradorIndisponivel(const QString &botao)
{
    return QStringLiteral("Gerador ") + botao + QStringLiteral(" indisponível");
}

void ExecutaOrdemSim(SimContexto &ctx, platform::Database &db, const std::vector<PassoOrdemSim> &ordem,
                     const RegistroEscritoresSim &registro)
{
    // Writers registered for the older window alone are not found through this overload; their
    // steps would end as unavailable.
    ExecutaOrdemSim(ctx, db, ordem, registro, JanelaSimPorGoverno);
}

namespace {

// How many of the next writers whose sources can be read ahead have them
// read ahead; the writers in between (small ones, mostly) give the reads time.
constexpr int EscritoresAdiantados = 2;

// The sources of the next described writers after step i read ahead, while
// the run's connection has committed all it wrote.
void adiantaOrigens(SimContexto &ctx, platform::Database &db, const std::vector<PassoOrdemSim> &ordem,
                    std::size_t i, const RegistroEscritoresSim &registro, JanelaEscritorSim janela)
{
    // With a transaction open, rows the run has written may still be uncommitted, so no read is
    // asked for at this step.
    if (!ctx.OrigensAdiantadasSim || db.inTransaction())
        return;
    int adiantados = 0;
    // Only writers with a source that can be read ahead count towards the limit. From step 10, if
    // 11 is a label, 12 has no descritor and 13 and 14 have sources, then 13 and 14 are asked for.
    // Step 12 asks for them again under the same positions, so adianta can get one j several
    // times.
    for (std::size_t j = i + 1; j < ordem.size() && adiantados < EscritoresAdiantados; ++j) {
        if (ordem[j].tipo != PassoOrdemSim::Tipo::Escritor)
            continue;
        // The kind is described from the context as it stands now, before the writers in between
        // have run; the writer describes it again in its own turn.
        if (const DescritorSim *d = registro.descritor(ordem[j].botao, janela))
            if (const std::optional<ConsultaSim> origem = OrigemAdiantavelSim((*d)(ctx), ctx)) {
                ++adiantados;
                ctx.OrigensAdiantadasSim->adianta(j, *origem);
            }
    }
}

}

void ExecutaOrdemSim(SimContexto &ctx, platform::Database &db, const std::vector<PassoOrdemSim> &ordem,
                     const RegistroEscritoresSim &registro, JanelaEscritorSim janela)
{
    // What the run's connection writes decides whether a source read ahead still holds.
    const std::shared_ptr<AdiantamentoOrigensSim> adiantamento = ctx.OrigensAdiantadasSim;
    // The observer exists only when sources are read ahead, and goes away with this scope, also
    // when a writer throws. It captures its own share of the object, which therefore lives at
    // least as long as the observer.
    std::optional<platform::ChainedObserver> observacao;
    if (adiantamento)
        observacao.emplace(db, [adiantamento](const QString &sql) { adiantamento->observa(sql); });
    for (std::size_t i = 0; i < ordem.size(); ++i) {
        const PassoOrdemSim &p = ordem[i];
        switch (p.tipo) {
        case PassoOrdemSim::Tipo::SemTratador:
            break;
        case PassoOrdemSim::Tipo::LeituraVerificacao:
            // This is optional: without the object the step does nothing and the order stays the
            // same.
            if (ctx.LeiturasPreviasSim)
                ctx.LeiturasPreviasSim->inicia(p.secoes, ctx, db);
            break;
        case PassoOrdemSim::Tipo::Etapa:
            // A step with both texts empty does not touch the label shown; it only advances.
            if (!p.titulo.isEmpty() || !p.passo.isEmpty())
                ctx.etapa(p.titulo, p.passo);
            if (p.avanca)
                ctx.avancaPasso();
            ctx.eventos();
            break;
        case PassoOrdemSim::Tipo::Escritor:
            // The frame checks the mark in the writer's own transaction,
            // before it writes anything; any other writer is checked here.
            if (ctx.confereMarca && (db.inTransaction() || !registro.confereAMarca(p.botao)))
                ctx.confereMarca(db);
            // Asking before the writer starts lets the reads use the time it takes. The source of
            // step i itself is not asked for here, as the search begins at i + 1.
            adiantaOrigens(ctx, db, ordem, i, registro, janela);
            if (const EscritorSim *escritor = registro.procura(p.botao, janela)) {
                (*escritor)(ctx, db);
                // The position i is the key under which adianta was given this writer's source. A
                // writer that throws does not get here.
                if (adiantamento)
                    adiantamento->encerra(i);
            } else {
                // A writer registered only for another window ends up here too. The loop itself
                // goes on to the next step after logging.
                GravaErroSim(ctx, db, OcorrenciaErro, QStringLiteral("Arquivos do Sim"),
                             QStringLiteral("Geradores"), p.botao, MensagemGeradorIndisponivel(p.botao), p.botao,
                             QString(), ctx.LinhaSim);
            }
            break;
        }
    }
}
