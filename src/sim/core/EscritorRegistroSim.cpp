#include "EscritorRegistroSim.h"

#include "platform/AvisosBanco.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "sim/core/AdiantamentoOrigensSim.h"

#include <QDateTime>
#include <algorithm>

ExecucaoRegistroSim::ExecucaoRegistroSim(const DescricaoRegistroSim &descricao, SimContexto &ctx,
                                         platform::Database &db)
    : m_descricao(descricao), m_arquivo(ctx, db, descricao.arquivo), m_totais(descricao.totais.size())
{
    ValidaDescricaoSim(descricao);
    for (const ElementoSim &e : descricao.elementos)
        if (!e.coluna.isEmpty()) {
            m_posicoes.insert(e.coluna, int(m_colunas.size()));
            m_colunas << e.coluna;
        }
    m_posicoesElementos.reserve(descricao.elementos.size());
    for (const ElementoSim &e : descricao.elementos)
        m_posicoesElementos.push_back(e.coluna.isEmpty() ? -1 : m_posicoes.value(e.coluna));
    if (!m_colunas.isEmpty()) {
        m_sqlInsercao = QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
                            .arg(descricao.tabela, m_colunas.join(QStringLiteral(", ")),
                                 m_colunas.join(QStringLiteral(", :")));
        if (!descricao.chaveIncremental.isEmpty())
            m_sqlIncremental = sqlExiste(descricao.tabela, descricao.chaveIncremental);
        for (const QString &c : descricao.chaveIncremental)
            m_posicoesIncremental.push_back(m_posicoes.value(c));
        QStringList enviada;
        for (const QString &c : descricao.chaveEnviada)
            if (m_posicoes.contains(c)) {
                enviada << c;
                m_posicoesEnviada.push_back(m_posicoes.value(c));
            }
        if (!enviada.isEmpty())
            m_sqlEnviada = sqlExiste(descricao.tabela, enviada);
    }
}

void ExecucaoRegistroSim::executa()
{
    if (m_descricao.reiniciaPassos)
        contexto().PassoSim = 0;
    if (m_descricao.mostraEtapa)
        contexto().etapa(m_descricao.titulo, m_descricao.passo);
    // One transaction per writer. A stop or an error keeps what was staged
    // until then; a killed process leaves none of the writer's rows.
    const auto corpo = [this] {
        // A statement of the kind's own that changes its table makes the
        // lines built so far stale; what the writer writes is kept apart from
        // what a count made elsewhere can see. Whoever observed the
        // connection before still sees every statement.
        const platform::ChainedObserver observacao(banco(), [this](const QString &sql) {
            if (m_gravandoElementos) {
                m_tabelasEscritas.escreve(m_descricao.tabela);
                return;
            }
            // Only a source that may still be read elsewhere needs them.
            if (!m_origemAberta && contexto().OrigensSim && m_tabelasEscritas.vazia()
                && !m_consultasAntes.contains(sql))
                m_consultasAntes << sql;
            const EscritaSql *escrita = m_memoEscritas.find(sql);
            if (!escrita)
                escrita = &m_memoEscritas.store(sql, {alteraTabelaSim(sql, m_descricao.tabela), tabelaAlteradaSim(sql)});
            if (m_linhasNaGravacao && escrita->alteraTabela)
                abandonaLinhasNaGravacao();
            m_tabelasEscritas.escreve(escrita->tabela);
        });
        m_escalares.clear();
        m_tabelasAntecipadas.clear();
        m_escalaresPedidos = false;
        if (m_descricao.aoIniciar)
            m_descricao.aoIniciar(*this);
        iniciaLinhasNaGravacao();
        if (m_descricao.origem)
            preparaRegistros();
        if (m_descricao.aposOrigem)
            m_descricao.aposOrigem(*this);
        escreveLinhas();
        gravaArquivo();
        contexto().LinhasEscritorSim = linhas();
        if (m_descricao.aoFinal)
            m_descricao.aoFinal(*this);
    };
    // Joining a transaction already open, the writer cannot tell what it wrote.
    m_tabelasEscritas = banco().inTransaction() ? TabelasEscritasSim::quaisquer() : TabelasEscritasSim();
    if (banco().inTransaction()) {
        corpo();
    } else {
        platform::Transaction transacao(banco());
        // Whether the run still holds the competence, seen from the snapshot
        // the writer reads: the mark stays locked until the commit, so a
        // takeover waits for it and nothing is written after one.
        if (contexto().confereMarca)
            contexto().confereMarca(banco());
        try {
            corpo();
        } catch (...) {
            try {
                transacao.commit();
            } catch (const DatabaseError &) {
                // The writer's own failure is the one to report.
            }
            throw;
        }
        // A run that lost the competence to another one keeps nothing of
        // this writer (the transaction rolls back).
        if (contexto().confereMarca)
            contexto().confereMarca(banco());
        transacao.commit();
    }
    if (m_descricao.fimDoPasso)
        m_descricao.fimDoPasso(*this);
    else
        contexto().avancaPasso(m_descricao.divisorPasso);
}

QString ExecucaoRegistroSim::competencia()
{
    return m_descricao.competencia.isEmpty() ? contexto().Competencia : m_descricao.competencia;
}

platform::Query &ExecucaoRegistroSim::consulta(const QString &sql)
{
    if (platform::Query *const *conhecida = m_memoConsultas.find(sql))
        return **conhecida;
    auto &q = m_consultas[sql];
    if (!q)
        q = std::make_unique<platform::Query>(banco(), sql);
    return *m_memoConsultas.store(sql, q.get());
}

QString ExecucaoRegistroSim::sqlExiste(const QString &tabela, const QStringList &colunas)
{
    QStringList condicao;
    for (const QString &c : colunas)
        condicao << c + QStringLiteral(" IS NOT DISTINCT FROM :") + c;
    return QStringLiteral("SELECT FIRST 1 1 FROM ") + tabela + QStringLiteral(" WHERE ")
        + condicao.join(QStringLiteral(" AND "));
}

bool ExecucaoRegistroSim::existe(const QString &tabela, const platform::Params &chave)
{
    QStringList colunas;
    for (const auto &c : chave)
        colunas << c.first;
    auto &q = consulta(sqlExiste(tabela, colunas));
    q.bind(chave).exec();
    return q.next();
}

int ExecucaoRegistroSim::altera(const QString &sql, const platform::Params &parametros)
{
    const int alteradas = banco().exec(sql, parametros);
    if (alteradas == 0) {
        m_tabelasEscritas.semLinhas(tabelaAlteradaSim(sql));
        if (contexto().OrigensAdiantadasSim)
            contexto().OrigensAdiantadasSim->semLinhas(sql);
    }
    return alteradas;
}

void ExecucaoRegistroSim::achado(const AchadoSim &a)
{
    m_arquivo.achado(a.ocorrencia3, a.tabela, a.relacao, a.campo, a.erro, a.ocorrencia1, a.ocorrencia2,
                 a.linha.value_or(m_descricao.elementos.empty() ? contexto().LinhaSim : m_contador));
}

void ExecucaoRegistroSim::para(const QString &mensagem)
{
    MostraAviso(mensagem);
    platform::silentAbort();
}

void ExecucaoRegistroSim::progresso(int feitos)
{
    m_contador = feitos;
    SimContexto &ctx = contexto();
    ctx.ContadorRegistrosSim = feitos;
    if (m_totalPedido)
        recebeTotal();
    // The bar keeps its place without a total; it moves only when its percent does.
    if (m_total > 0) {
        const int porcento = feitos * 100 / m_total;
        if (porcento != m_porcento) {
            m_porcento = porcento;
            ctx.progressoItens(feitos, m_total);
        }
    }
    // Pending window messages, at most every few milliseconds.
    const qint64 agora = QDateTime::currentMSecsSinceEpoch();
    if (agora - m_ultimoEvento >= 25) {
        m_ultimoEvento = agora;
        ctx.eventos();
    }
}

void ExecucaoRegistroSim::totalPasso(int total)
{
    m_totalPedido.reset();
    m_total = total;
    m_porcento = -1;
}

void ExecutaRegistroSim(const DescricaoRegistroSim &descricao, SimContexto &ctx, platform::Database &db)
{
    if (!ctx.EmGeracao2009Sim) {
        ExecucaoRegistroSim(descricao, ctx, db).executa();
        return;
    }
    DescricaoRegistroSim d = descricao;
    d.arquivo.nomeSoAZ = true;
    const auto coluna = [&d](const QString &nome) {
        return std::any_of(d.elementos.begin(), d.elementos.end(), [&nome](const ElementoSim &e) {
            return nome.isEmpty() ? !e.coluna.isEmpty() : e.coluna == nome;
        });
    };
    const QString envio = QStringLiteral("TPENVIO");
    if (coluna(QString()) && !coluna(envio) && TiposColunasSim(db, d.tabela).contains(envio))
        d.elementos.push_back(elemento::envio(envio, ctx.TipoEnvioSim));
    ExecucaoRegistroSim(d, ctx, db).executa();
}
