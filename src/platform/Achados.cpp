/*
 * Writes findings to SIM_ERROS through a cached prepared insert, and counts them back with a
 * single aggregate query. The insert object holds a reference to the database, so the database
 * must outlive it. Its statement and the number of the transaction it last ran in are kept between
 * calls, and each insert checks that number before reusing the statement.
 */
#include "Achados.h"

InsercaoAchados::InsercaoAchados(platform::Database &db) : m_db(db) {}

InsercaoAchados::InsercaoAchados(platform::Database &db, const QString &modulo) : m_db(db), m_modulo(modulo) {}

InsercaoAchados::~InsercaoAchados() = default;

void InsercaoAchados::insere(const QVariant &ocorrencia3, const QString &tabela, const QString &relacao,
                             const QString &campo, const QString &erro, const QString &ocorrencia1,
                             const QString &ocorrencia2, int linha, std::optional<int> governo)
{
    // Outside a transaction the number is 0, so consecutive rows there share one statement. Going
    // from 0 to transaction 4, or from 4 to 5, drops it.
    const qint64 transacao = m_db.inTransaction() ? m_db.transactionsBegun() : 0;
    if (m_insercao && transacao != m_transacao)
        m_insercao.reset();
    m_transacao = transacao;
    // Reached on the first row and after a reset; otherwise only the bindings below change.
    if (!m_insercao)
        m_insercao = std::make_unique<platform::Query>(
            m_db, QStringLiteral("INSERT INTO SIM_ERROS (TABELA, RELACAO, CAMPO, LINHA, ERRO, OCORRENCIA1, "
                                 "OCORRENCIA2, OCORRENCIA3, GOVERNO, MODULO) VALUES (:TABELA, :RELACAO, :CAMPO, "
                                 ":LINHA, :ERRO, :OCORRENCIA1, :OCORRENCIA2, :OCORRENCIA3, :GOVERNO, :MODULO)"));
    m_insercao
        ->bind({{QStringLiteral("TABELA"), tabela.left(20)},
                {QStringLiteral("RELACAO"), relacao.left(20)},
                {QStringLiteral("CAMPO"), campo.left(50)},
                {QStringLiteral("LINHA"), linha},
                {QStringLiteral("ERRO"), erro.left(200)},
                {QStringLiteral("OCORRENCIA1"), ocorrencia1.left(150)},
                {QStringLiteral("OCORRENCIA2"), ocorrencia2.left(150)},
                {QStringLiteral("OCORRENCIA3"), ocorrencia3.isNull() ? QVariant(QMetaType(QMetaType::QString))
                                                                      : QVariant(ocorrencia3.toString().left(150))},
                {QStringLiteral("GOVERNO"), governo ? QVariant(*governo) : QVariant(QMetaType(QMetaType::Int))},
                {QStringLiteral("MODULO"), m_modulo.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(m_modulo)}})
        .exec();
}

ContagemAchados ContaAchados(platform::Database &db, const QString &condicao, const platform::Params &parametros)
{
    // SUM over no rows yields NULL, which COALESCE turns into 0. With five rows selected, two of
    // them 'Erro', the columns are 5 and 2, giving erros 2 and avisos 3.
    platform::Query q = db.query(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(CASE WHEN OCORRENCIA3 = 'Erro' THEN 1 "
                                                "ELSE 0 END), 0) FROM SIM_ERROS WHERE ")
                                 + condicao);
    q.bind(parametros).exec();
    // An aggregate without grouping answers one row.
    ContagemAchados n;
    if (q.next()) {
        n.erros = q.value(1).toInt();
        n.avisos = q.value(0).toInt() - n.erros;
    }
    return n;
}
