/*
 * Answers the writer's look-ups from memory where it can and from the database otherwise. Scalars
 * and keyed tables may be requested ahead through LeituraAntecipadaSim; escalar and
 * procuraPorChave later find them by statement text plus parameters, and read on the writer's own
 * connection when there is none or it may not be used. The other look-ups remember each result for
 * the life of the writer, so they do not notice later changes to the tables. The last two
 * functions keep whole readings in the context across transactions, guarded by a mark of the
 * table's change counters.
 */
#include "LeiturasAntecipadasSim.h"

#include "platform/Errors.h"
#include "platform/VariantText.h"
#include "sim/core/EscritorRegistroSim.h"

#include <algorithm>

namespace {
// The values bound, as one text appended to chave: a name and its value (a
// null its own mark) per parameter.
void acrescentaChaveParametros(QString &chave, const platform::Params &parametros)
{
    // Keeps a null apart from an empty text, which would otherwise give the same key and share one
    // remembered result.
    static constexpr char16_t nulo = 0x01;
    for (const auto &p : parametros) {
        char16_t texto[24];
        QString guardado;
        QStringView valor(&nulo, 1);
        if (!p.second.isNull())
            valor = guardado = platform::lookUpText(p.second, texto);
        // Written in place: the key is built for every look-up.
        const qsizetype inicio = chave.size();
        // The two extra characters are the separator in front and the equals sign: ORGAO with the
        // value 12 takes 5 + 2 + 2 = 9.
        chave.resize(inicio + p.first.size() + valor.size() + 2);
        QChar *d = chave.data() + inicio;
        *d++ = QChar(0x1F);
        std::copy_n(p.first.constData(), p.first.size(), d);
        d += p.first.size();
        *d++ = u'=';
        std::copy_n(valor.data(), valor.size(), d);
    }
}

// The key of the look-up being made, built in storage kept from call to call
// (one per thread, so that no look-up elsewhere writes over it).
QString &chaveDaProcura()
{
    thread_local QString chave;
    // truncate keeps the storage for the next key. The reference is good only until the next call
    // on this thread, so callers copy the text before running anything that could make another
    // look-up.
    chave.truncate(0);
    return chave;
}

QString chaveParametros(const platform::Params &parametros)
{
    QString chave;
    chave.reserve(qsizetype(parametros.size()) * 24);
    acrescentaChaveParametros(chave, parametros);
    return chave;
}
}

void ExecucaoRegistroSim::antecipaEscalares()
{
    if (m_escalaresPedidos)
        return;
    // Set before the other exits, so a writer with several groups asks once, at its first source,
    // even if nothing could be requested.
    m_escalaresPedidos = true;
    if (!m_descricao.escalaresAntecipados || !contexto().ContagensSim)
        return;
    for (ConsultaSim &c : m_descricao.escalaresAntecipados(contexto())) {
        // The lambda owns copies of the text and parameters, because it may run after this loop's
        // list is gone.
        auto lido = LeituraAntecipadaSim<QVariant>::soAParte(
            *this, c.sql, [sql = c.sql, parametros = c.parametros](platform::Database &db) {
                return db.scalar(sql, parametros);
            });
        if (lido.pedida())
            m_escalares.insert_or_assign(c.sql + chaveParametros(c.parametros), std::move(lido));
    }
}

QVariant ExecucaoRegistroSim::escalar(const QString &sql, const platform::Params &parametros)
{
    if (!m_escalares.empty()) {
        QString &chave = chaveDaProcura();
        chave += sql;
        acrescentaChaveParametros(chave, parametros);
        const auto antecipado = m_escalares.find(chave);
        // Decided at the moment of use and not of the request, since the writer may have stored
        // rows in between. A value found here stays in the map and can serve again; one read below
        // is not remembered.
        if (antecipado != m_escalares.end() && contagemVeOGravado(sql))
            return antecipado->second.valor();
    }
    return banco().scalar(sql, parametros);
}

// Returns the first row, or an empty list when there is none, and remembers both, so a missing
// code is queried only once.
const QVariantList &ExecucaoRegistroSim::procura(const QString &sql, const platform::Params &parametros)
{
    auto *const *conhecidas = m_memoProcuras.find(sql);
    // The memo holds a pointer to the entry in m_procuras, so that entry must not be moved or
    // erased while the writer lives.
    auto &linhas = conhecidas ? **conhecidas : *m_memoProcuras.store(sql, &m_procuras[sql]);
    // The key is copied only into a new entry.
    QString &valores = chaveDaProcura();
    acrescentaChaveParametros(valores, parametros);
    auto achado = linhas.find(valores);
    if (achado != linhas.end())
        return achado->second;
    // A deep copy: sharing the buffer would make the next key allocate again, and the query below
    // must not depend on it.
    QString chave(valores.constData(), valores.size());
    auto &q = consulta(sql);
    q.bind(parametros).exec();
    QVariantList linha;
    if (q.next()) {
        const int n = q.columnCount();
        linha.reserve(n);
        for (int i = 0; i < n; ++i)
            linha << q.value(i);
    }
    return linhas.emplace(std::move(chave), std::move(linha)).first->second;
}

namespace {
// A keyed look-up's rows: the first column the key (as text), the first row of a key wins.
QHash<QString, QVariantList> tabelaPorChave(platform::Database &db, const QString &sql,
                                            const platform::Params &parametros)
{
    QHash<QString, QVariantList> linhas;
    auto q = db.query(sql);
    q.bind(parametros).exec();
    const int n = q.columnCount();
    while (q.next()) {
        const QVariant k = q.value(0);
        // procuraPorChave answers a null key without searching, so such rows could never be found.
        if (k.isNull())
            continue;
        // Sized once: a whole table of rows is kept for the writer.
        QVariantList linha;
        linha.reserve(n - 1);
        // The key is not repeated in the list: index 0 is the statement's second column.
        for (int i = 1; i < n; ++i)
            linha << q.value(i);
        const QString texto = k.toString();
        if (!linhas.contains(texto))
            linhas.insert(texto, std::move(linha));
    }
    return linhas;
}
} // namespace

void ExecucaoRegistroSim::antecipaProcuraPorChave(const QString &sql, const platform::Params &parametros)
{
    QString chave = sql + chaveParametros(parametros);
    // A repeated request is ignored. The text and parameters must equal those later given to
    // procuraPorChave, or the table is not found there.
    if (m_tabelasAntecipadas.count(chave))
        return;
    auto lida = LeituraAntecipadaSim<QHash<QString, QVariantList>>::soAParte(
        *this, sql, [sql, parametros](platform::Database &db) { return tabelaPorChave(db, sql, parametros); });
    if (lida.pedida())
        m_tabelasAntecipadas.emplace(std::move(chave), std::move(lida));
}

// The first call for a statement and its parameters loads the whole table; later calls only search
// it by key. This suits a look-up repeated for many rows, as long as the table fits in memory.
const QVariantList &ExecucaoRegistroSim::procuraPorChave(const QString &sql, const platform::Params &parametros,
                                                          const QVariant &chave)
{
    // Looked up per row: the statement's text is hashed, not copied.
    auto *const *conhecidas = m_memoTabelasPorChave.find(sql);
    auto &porParametros = conhecidas ? **conhecidas : *m_memoTabelasPorChave.store(sql, &m_tabelasPorChave[sql]);
    QString &procurados = chaveDaProcura();
    acrescentaChaveParametros(procurados, parametros);
    auto tabela = porParametros.find(procurados);
    if (tabela == porParametros.end()) {
        QString valores(procurados.constData(), procurados.size());
        std::optional<QHash<QString, QVariantList>> linhas;
        const auto antecipada = m_tabelasAntecipadas.find(sql + valores);
        if (antecipada != m_tabelasAntecipadas.end()) {
            if (contagemVeOGravado(sql))
                linhas = antecipada->second.toma();
            // Removed whether it was used or not: from here on the rows live in porParametros, and
            // a rejected reading must not be taken later.
            m_tabelasAntecipadas.erase(antecipada);
        }
        if (!linhas)
            linhas = tabelaPorChave(banco(), sql, parametros);
        tabela = porParametros.emplace(std::move(valores), std::move(*linhas)).first;
    }
    // Static, so that the reference returned for a null or unknown key stays valid.
    static const QVariantList vazia;
    if (chave.isNull())
        return vazia;
    char16_t texto[24];
    const auto linha = tabela->second.constFind(platform::lookUpText(chave, texto));
    return linha == tabela->second.cend() ? vazia : *linha;
}

// Gives nine texts in the order of the SELECT, so index 8 is DOTELEMENTO. Null columns and unknown
// codes give empty texts, and the list never gets shorter.
const QStringList &ExecucaoRegistroSim::dotacao(const QVariant &reduzido)
{
    char16_t texto[24];
    const QString chave = reduzido.isNull() ? QString() : platform::lookUpText(reduzido, texto);
    auto achado = m_dotacoes.find(chave);
    if (achado != m_dotacoes.end())
        return achado->second;
    auto &q = consulta(QStringLiteral("SELECT DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
                                      "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO "
                                      "FROM DOTACOES WHERE DOTREDUZIDO = :DOT"));
    q.bind(QStringLiteral("DOT"), reduzido).exec();
    QStringList valores;
    const bool tem = q.next();
    for (int i = 0; i < 9; ++i)
        valores << (tem && !q.isNull(i) ? q.value(i).toString() : QString());
    // The key may lie over the local buffer, so the entry receives a deep copy that outlives this
    // call.
    return m_dotacoes.emplace(QString(chave.constData(), chave.size()), std::move(valores)).first->second;
}

const FonteSim &ExecucaoRegistroSim::fonte(const QString &fonteRecurso)
{
    SimContexto &ctx = contexto();
    auto achado = m_fontes.find(fonteRecurso);
    if (achado == m_fontes.end()) {
        achado = m_fontes.emplace(fonteRecurso, FonteSimDe(ctx, banco(), fonteRecurso)).first;
    } else {
        // The window's state as the look-up would have left it (mostly as the
        // last row's look-up left it already).
        ctx.FonteRecursoAtual = fonteRecurso;
        const FonteSim &f = achado->second;
        QString &codigo = ctx.CodigoFonteAtual;
        // Compares without building the joined text: with 1 and 500, a code of four characters
        // that starts with 1 and ends with 500 can only be 1500.
        if (codigo.size() != f.grupo.size() + f.especificacao.size() || !codigo.startsWith(f.grupo)
            || !codigo.endsWith(f.especificacao))
            codigo = f.grupo + f.especificacao;
    }
    return achado->second;
}

// Sums up a table's record counters as a text that changes when rows are inserted, updated or
// deleted. Firebird freezes its monitoring tables at their first reading in a transaction, so a
// second mark would miss later changes. For that reason only one is given per transaction,
// whichever table it is for.
std::optional<QString> MarcaTabelaSim(SimContexto &ctx, platform::Database &db, const QString &tabela)
{
    if (!db.inTransaction() || ctx.TransacaoMarcaSim == db.transactionsBegun())
        return std::nullopt;
    // Recorded before the query, so a failed attempt also uses up this transaction's turn.
    ctx.TransacaoMarcaSim = db.transactionsBegun();
    try {
        auto q = db.query(QStringLiteral(
            "SELECT T.MON$STAT_GROUP, R.MON$RECORD_INSERTS, R.MON$RECORD_UPDATES, R.MON$RECORD_DELETES, "
            "R.MON$RECORD_BACKOUTS FROM MON$TABLE_STATS T JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = "
            "T.MON$RECORD_STAT_ID WHERE T.MON$TABLE_NAME = :T AND (T.MON$STAT_GROUP = 0 OR T.MON$STAT_ID = "
            "(SELECT A.MON$STAT_ID FROM MON$ATTACHMENTS A WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION)) "
            "ORDER BY 1, 2, 3, 4, 5"));
        q.bind(QStringLiteral("T"), tabela.toUpper()).exec();
        // A table without counters still gets a mark, a lone dash. A single row of 0, 10, 2, 0, 0
        // gives -/0/10/2/0/0; the fixed order of the rows makes marks comparable.
        QString marca = QStringLiteral("-");
        while (q.next())
            for (int i = 0; i < 5; ++i)
                marca += u'/' + q.value(i).toString();
        return marca;
    } catch (const DatabaseError &) {
        return std::nullopt;
    }
}

// Hands back the earlier reading if the table's mark is unchanged, otherwise calls le and keeps
// its result. The data is untyped, so callers with the same table, statement and parameters must
// agree on its type.
std::shared_ptr<const void> LeituraPartilhadaSim(SimContexto &ctx, platform::Database &db, const QString &tabela,
                                                 const ConsultaSim &leitura,
                                                 const std::function<std::shared_ptr<const void>()> &le)
{
    // Taken before the reading: a change that falls between the two makes the next mark differ and
    // costs a new reading, instead of leaving old data in use.
    const std::optional<QString> marca = MarcaTabelaSim(ctx, db, tabela);
    const QString chave = tabela + QChar(0x1F) + leitura.sql + chaveParametros(leitura.parametros);
    auto &lidas = ctx.LeiturasPartilhadasSim;
    if (marca) {
        const auto lida = lidas.find(chave);
        // A reading kept in this same transaction is not reused, as the mark cannot show what was
        // written since.
        if (lida != lidas.end() && lida->second.marca == *marca && lida->second.transacao != db.transactionsBegun())
            return lida->second.dados;
    }
    std::shared_ptr<const void> dados = le();
    if (marca)
        lidas[chave] = {*marca, db.transactionsBegun(), dados};
    else
        lidas.erase(chave);
    return dados;
}
