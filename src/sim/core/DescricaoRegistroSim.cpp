/*
 * Reads the class of a refusal out of the database's text, checks a kind's declaration, and fills
 * in or derives declarations for comparing and rewriting. ValidaDescricaoSim only reads its
 * argument and throws DescricaoSimInvalida at the first contradiction. ComparaContabilSim installs
 * closures that touch the database later, when a run calls them, and ReescritaSim copies a
 * writer's declaration and strips it down to the read-back. The checks and the rewrites depend on
 * each other: what the rewrite clears is largely what the checks would otherwise demand of a
 * shorter column list.
 */
#include "DescricaoRegistroSim.h"

#include "sim/core/EscritorRegistroSim.h"

#include <QSet>
#include <algorithm>

// The search is case-sensitive and the first match wins, so a text holding both FOREIGN KEY and
// PRIMARY counts as a foreign key. A text with "duplicate value" and "UNQ_SIM_X" in quotes gives
// ChavePrimaria; the same words with another index name and no PRIMARY give Outra.
RecusaSim ClassificaRecusaSim(const QString &textoBanco)
{
    if (textoBanco.contains(QStringLiteral("FOREIGN KEY")))
        return RecusaSim::ChaveEstrangeira;
    // A kind's own key index (UNQ_SIM_...) refuses a duplicate in words of its own.
    if (textoBanco.contains(QStringLiteral("PRIMARY"))
        || (textoBanco.contains(QStringLiteral("duplicate value")) && textoBanco.contains(QStringLiteral("\"UNQ_SIM_"))))
        return RecusaSim::ChavePrimaria;
    return RecusaSim::Outra;
}

namespace {
// Never returns, so the checks that call it need no return or else after it.
[[noreturn]] void invalida(const DescricaoRegistroSim &d, const QString &motivo)
{
    throw DescricaoSimInvalida(
        QStringLiteral("Tipo %1 (%2): %3").arg(d.arquivo.codigo, d.tabela, motivo).toStdString());
}
} // namespace

void ValidaDescricaoSim(const DescricaoRegistroSim &d)
{
    // A kind without elements stages through registro and has no column list to check against, so
    // its keys and sums pass unchecked.
    if (d.elementos.empty())
        return;
    if (d.registro)
        invalida(d, QStringLiteral("elementos e regra de registro ao mesmo tempo"));
    if (d.tabela.isEmpty())
        invalida(d, QStringLiteral("sem tabela"));
    QSet<QString> colunas;
    for (const ElementoSim &e : d.elementos) {
        // Without a column the element exists only for the line: it must have a place there and a
        // rule to give its value. It never enters colunas, so it cannot satisfy a key or a sum
        // below.
        if (e.coluna.isEmpty()) {
            if (e.forma == FormaLinhaSim::Fora)
                invalida(d, QStringLiteral("elemento sem coluna e fora da linha"));
            if (!e.regra)
                invalida(d, QStringLiteral("elemento da linha sem coluna nem regra"));
            continue;
        }
        if (colunas.contains(e.coluna))
            invalida(d, QStringLiteral("coluna %1 declarada duas vezes").arg(e.coluna));
        colunas.insert(e.coluna);
        switch (e.fonte) {
        case FonteElementoSim::Campo:
        case FonteElementoSim::Dotacao:
        case FonteElementoSim::GrupoFonte:
        case FonteElementoSim::EspecificaFonte:
            if (e.campo.isEmpty())
                invalida(d, QStringLiteral("coluna %1 sem campo de origem").arg(e.coluna));
            break;
        case FonteElementoSim::Regra:
            if (!e.regra)
                invalida(d, QStringLiteral("coluna %1 sem regra").arg(e.coluna));
            break;
        // A Lido column gets its value from a row read back. With origem set the rows are being
        // staged, and nothing would supply it.
        case FonteElementoSim::Lido:
            if (d.origem)
                invalida(d, QStringLiteral("coluna %1 só lida numa tabela gravada").arg(e.coluna));
            break;
        default:
            break;
        }
    }
    // An empty name means the feature is not used and passes; any other must match a declared
    // column exactly, case included.
    const auto exige = [&](const QString &coluna, const QString &uso) {
        if (!coluna.isEmpty() && !colunas.contains(coluna))
            invalida(d, QStringLiteral("%1 %2 não está nas colunas gravadas").arg(uso, coluna));
    };
    if (d.linha || d.forma == FormaEscritorSim::B)
        exige(d.colunaCompetencia, QStringLiteral("coluna de leitura"));
    if (d.leituraPorGoverno)
        exige(QStringLiteral("GOVERNO"), QStringLiteral("coluna de leitura"));
    if (!d.leituraEnvio.isEmpty())
        exige(QStringLiteral("TPENVIO"), QStringLiteral("coluna de leitura"));
    for (const QString &c : d.chaveIncremental)
        exige(c, QStringLiteral("chave incremental"));
    for (const QString &c : d.chaveEnviada)
        if (c != QLatin1String("GOVERNO"))
            exige(c, QStringLiteral("chave enviada"));
    for (const QString &c : d.colunasSomatorio)
        exige(c, QStringLiteral("coluna do somatório"));
    if (d.acumula) {
        for (const QString &c : d.acumula->chave)
            exige(c, QStringLiteral("chave de acumulação"));
        exige(d.acumula->coluna, QStringLiteral("coluna acumulada"));
        for (const QString &c : d.acumula->outras)
            exige(c, QStringLiteral("coluna acumulada"));
    }
    if (d.linhaConsorcio) {
        exige(d.linhaConsorcio->colunaExercicio, QStringLiteral("exercício do consórcio"));
        for (const QString &c : d.linhaConsorcio->fora)
            exige(c, QStringLiteral("coluna fora da linha do consórcio"));
    }
    if (d.recusas) {
        exige(d.recusas->ocorrencia1, QStringLiteral("ocorrência"));
        exige(d.recusas->ocorrencia2, QStringLiteral("ocorrência"));
    }
    // Shape A has built its lines by the end of the staging: a line rule over rows read back would
    // compete with them, and a merge would change a row whose line already stands.
    if (d.forma == FormaEscritorSim::A && d.linha)
        invalida(d, QStringLiteral("forma A com linha lida de volta"));
    if (d.forma == FormaEscritorSim::A && d.acumula)
        invalida(d, QStringLiteral("forma A com acumulação"));
}

void ComparaContabilSim(DescricaoRegistroSim &d, SomasContabeisSim contabeis,
                        std::function<ConsultaSim(const SimContexto &)> ladoSim)
{
    const auto contabil = [contabeis](ExecucaoRegistroSim &e, const QString &comparacao) {
        const std::vector<ConsultaSim> somas = contabeis(e.contexto(), comparacao);
        Currency total;
        // The first value starts the total and the others are taken from it: 100, 30 and 5 give
        // 65. An empty list leaves the default Currency.
        for (std::size_t i = 0; i < somas.size(); ++i) {
            const Currency valor = Currency::fromVariant(e.escalar(somas[i].sql, somas[i].parametros));
            total = i == 0 ? valor : total - valor;
        }
        return total;
    };
    d.comparacao = [contabil, ladoSim](ExecucaoRegistroSim &e) {
        const ConsultaSim sim = ladoSim(e.contexto());
        return ComparacaoSim{contabil(e, QStringLiteral("=")),
                             Currency::fromVariant(e.banco().scalar(sim.sql, sim.parametros)),
                             contabil(e, QStringLiteral("<="))};
    };
    // Asks contabeis for the same two comparisons that comparacao uses, so the sums read ahead are
    // those it requests later. A rule added on one side belongs on the other too.
    d.escalaresAntecipados = [contabeis](const SimContexto &ctx) {
        std::vector<ConsultaSim> todas = contabeis(ctx, QStringLiteral("="));
        for (ConsultaSim &c : contabeis(ctx, QStringLiteral("<=")))
            todas.push_back(std::move(c));
        return todas;
    };
}

DescricaoRegistroSim ReescritaSim(const DescricaoRegistroSim &escritor)
{
    DescricaoRegistroSim d = escritor;
    d.forma = FormaEscritorSim::B;
    d.mostraEtapa = false;
    d.reiniciaPassos = false;
    // Without a source nothing is staged, and Lido columns become acceptable to
    // ValidaDescricaoSim.
    d.origem = nullptr;
    d.registro = nullptr;
    d.grupos = nullptr;
    d.preparaGrupo = nullptr;
    d.contagem = nullptr;
    d.verifica = nullptr;
    d.recusa = nullptr;
    d.recusaDetalhada = nullptr;
    d.somatorioArquivo = nullptr;
    d.recusas.reset();
    d.filtroUnidade.reset();
    // Keys, merges and sums name columns, and a rewrite with its own layout may not have them;
    // left in place they would make the validation throw.
    d.chaveIncremental.clear();
    d.chaveEnviada.clear();
    d.acumula.reset();
    d.aoIniciar = nullptr;
    d.aposOrigem = nullptr;
    d.gravado = nullptr;
    d.comparacao = nullptr;
    d.escalaresAntecipados = nullptr;
    d.valor = nullptr;
    d.colunasSomatorio.clear();
    d.totais.clear();
    d.aoFinal = nullptr;
    d.registraSemLinhas = false;
    // An empty function, not nullptr: with none set the context's avancaPasso would run and the
    // step would move.
    d.fimDoPasso = [](ExecucaoRegistroSim &) {};
    return d;
}

DescricaoRegistroSim ReescritaSim(const DescricaoRegistroSim &escritor, InicioLinhaSim inicio,
                                  std::vector<ElementoSim> layout)
{
    DescricaoRegistroSim d = ReescritaSim(escritor);
    d.inicioLinha = inicio;
    // The line now comes from the layout alone, so the writer's line rule, consortium line and
    // line code are dropped, as is its rule for holding the file back.
    d.linha = nullptr;
    d.retemArquivo = nullptr;
    d.linhaConsorcio.reset();
    d.codigoLinha.clear();
    // Looks into layout by reference, so it must not be called after the move into d.elementos.
    const auto tem = [&layout](const QString &coluna) {
        return std::any_of(layout.begin(), layout.end(), [&](const ElementoSim &e) { return e.coluna == coluna; });
    };
    QStringList leitura{d.colunaCompetencia};
    if (d.leituraPorGoverno)
        leitura << QStringLiteral("GOVERNO");
    if (!d.leituraEnvio.isEmpty())
        leitura << QStringLiteral("TPENVIO");
    // ValidaDescricaoSim demands the columns the read-back filters by, but refuses a column
    // declared twice, so just the missing ones are added. A layout holding GOVERNO but not the
    // competence column gains the latter alone.
    for (const QString &c : leitura)
        if (!c.isEmpty() && !tem(c))
            layout.push_back(elemento::lido(c, FormaLinhaSim::Fora));
    d.elementos = std::move(layout);
    return d;
}
