/*
 * Builds the opening and closing account balances of an e-Contas run, as type-080 rows in REG080
 * and, in the 2020 routines, as type-100 rows in REG100, and recomputes the type-090 lot rows. An
 * opening comes from the registered balances or from the previous period's closing rows. A closing
 * is the opening plus the REG100 movement seen from the account's side, so openings must be staged
 * before closings and each month before the next; the budget closing alone starts from zero.
 * MesclaSaldoEcontas, LadoContaEcontas and SaldoFinalEcontas hold the rules of side and sign. The
 * balance and lot routines run through emTransacao and share the context's unit, counters and
 * progress fields.
 */
#include "SaldosEcontas.h"

#include "econtas/EcontasGerar.h"
#include "econtas/LancamentosEcontas.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Prompt.h"
#include "platform/Text.h"

#include <QHash>
#include <QSet>

#include <map>
#include <vector>

namespace {

using platform::Database;

const QString TextoErro = QStringLiteral("Erro");
// Fifteen zeros, the text by which zero rows are found and deleted. The deletes compare text, so
// this has to stay equal to what ValorTextoEcontas gives for a zero amount.
const QString SaldoZero = QStringLiteral("000000000000000");
// The event code carries the side of a balance: 4901 and 4902 are openings in debit and in credit,
// 4911 and 4912 closings in debit and in credit. The balance rules express a change of side by
// changing the event, not by a minus sign.
const QString InicialDebito = QStringLiteral("4901");
const QString InicialCredito = QStringLiteral("4902");
const QString FinalDebito = QStringLiteral("4911");
const QString FinalCredito = QStringLiteral("4912");

// Cuts trailing spaces only. Codes read from the tables pass through here before they become map
// keys, because a padded "1111 " and a plain "1111" would otherwise count as two accounts.
QString semBrancosFinais(QString texto)
{
    while (texto.endsWith(QLatin1Char(' ')))
        texto.chop(1);
    return texto;
}

Currency absoluto(const Currency &valor) { return valor < Currency() ? -valor : valor; }

// Gives an organ code the form used in the staged rows. The consolidated closing looks up stored
// organ codes with the result, so the writing and the lookup must both use this form.
QString orgaoTcmpa(const QString &codigo)
{
    return CompletaComZeros(QStringLiteral("0000000000"), codigo.trimmed());
}

// The routine's statements in one transaction; a routine clicked inside
// another's joins it. What was staged before an error that ends the run stays.
template <typename Trabalho>
void emTransacao(ContextoEcontas &ctx, Database &db, Trabalho &&trabalho)
{
    // Inside an outer transaction neither the commit nor the reset of insercaoErros happens here.
    // Both are left to the outermost call, so a nested routine's rows are committed together with
    // the outer one's.
    if (db.inTransaction()) {
        trabalho();
        return;
    }
    // The findings' statement is prepared again inside the transaction.
    ctx.insercaoErros.reset();
    platform::Transaction transacao(db);
    try {
        trabalho();
    } catch (...) {
        // Dropped before the commit, here and on the normal way out, so that the next finding
        // prepares its statement afresh instead of using one from the ended transaction. The
        // caller still receives the error, after the commit.
        ctx.insercaoErros.reset();
        transacao.commit();
        throw;
    }
    ctx.insercaoErros.reset();
    transacao.commit();
}

void mostraSituacao(ContextoEcontas &ctx, const QString &texto)
{
    ctx.controles.situacao = texto;
    // Advances RegistroAtual, so callers must not count the record themselves. The screen is
    // refreshed at multiples of 64 only; in between, pending events are processed if a handler is
    // set.
    if (++ctx.RegistroAtual % 64 == 0)
        ctx.atualizaTela();
    else if (ctx.processaEventos)
        ctx.processaEventos();
}

// The organ code of a managing unit: that of its first linked budget unit.
QString orgaoDaUnidade(Database &db, int unidade)
{
    // The ordering makes the choice repeatable when several budget units are linked. With no
    // linked unit the result is an empty code, which the callers use as the organ of their rows.
    platform::Query q = db.query(QStringLiteral(
        "SELECT FIRST 1 U.UNDCODORGAOTCMPA FROM UND_ORC_UND_GES G "
        "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = G.UOGORGAO AND U.UNDCODIGO = G.UOGUNIDADE "
        "WHERE G.UOGUNIDADEGESTORA = :UG ORDER BY G.UOGORGAO, G.UOGUNIDADE"));
    q.bind(QStringLiteral("UG"), unidade).exec();
    return q.next() ? orgaoTcmpa(q.text(QStringLiteral("UNDCODORGAOTCMPA"))) : QString();
}

// The one insert of a type-080 row.
class Insercao080 {
public:
    explicit Insercao080(Database &db)
        : m_q(db.query(QStringLiteral(
              "INSERT INTO REG080 (TIPOREGISTRO, SEQUENCIAL, BRANCO1, ORGAO_UNIDADE_GESTORA, COD_EVENTO, COD_CONTA, "
              "SALDO, BRANCO2, BRANCO3, BRANCO4, BRANCO5, BRANCO6, FINAL, REG000, VELOTESTE, UG) "
              "VALUES ('080', :SEQUENCIAL, ' ', :ORGAO, :EVENTO, :CONTA, :SALDO, '', '', '', '', '', '*', :REG000, "
              ":VALOR, :UG)")))
    {
    }

    // Takes ContadorSequencial, which then advances. SALDO is the amount's
    // text unless a held one is copied.
    void insere(ContextoEcontas &ctx, const QString &orgao, const QString &conta, const SaldoEcontas &saldo,
                const QString &periodo, int unidade, const QString &texto = QString())
    {
        // The number is taken before the statement runs, so a refused insert still uses it up and
        // leaves a gap. SALDO holds the amount as text, while VELOTESTE holds the numeric amount
        // that later steps compute with.
        m_q.bind(QStringLiteral("SEQUENCIAL"),
                 CompletaComZeros(QStringLiteral("0000000000"), QString::number(ctx.ContadorSequencial++)))
            .bind(QStringLiteral("ORGAO"), orgao)
            .bind(QStringLiteral("EVENTO"), saldo.evento)
            .bind(QStringLiteral("CONTA"), conta.left(9))
            .bind(QStringLiteral("SALDO"), texto.isEmpty() ? ValorTextoEcontas(saldo.valor) : texto)
            .bind(QStringLiteral("REG000"), periodo)
            .bind(QStringLiteral("VALOR"), saldo.valor)
            .bind(QStringLiteral("UG"), unidade)
            .exec();
    }

private:
    // Prepared once and executed for each row. insere binds every named parameter again, so no
    // value carries over from the row before.
    platform::Query m_q;
};

// --- Initial balances -------------------------------------------------------------

struct FonteInicial {
    QString conta;
    SaldoEcontas saldo;
};

// A row of the period held or to be written, by account and organ.
struct SaldoGuardado {
    SaldoEcontas saldo;
    QString eventoGuardado;   // the stored row's event; empty for a new row
    int unidade = 0;          // the stored row's unit
    // Set by a merge or for a new row. grava leaves held rows without it alone, so their stored
    // text is not rewritten.
    bool mudou = false;
};

// Stages the opening rows of one managing unit in one period. The sources and the rows already
// held are brought together in memory and written only at the end, so several balances of one
// account and organ become a single net row. An object serves one executa, since its maps are not
// cleared.
class Iniciais {
public:
    Iniciais(ContextoEcontas &ctx, Database &db) : m_ctx(ctx), m_db(db), m_periodo(ctx.codigoPeriodo()) {}

    void executa()
    {
        m_ctx.controles.etapa = QStringLiteral("080 Gerando Saldos Iniciais do Período UG-") + QString::number(m_ctx.CodigoUG);
        // Each unit's numbering starts again at 2. The counter is left on the next free number,
        // from which the closing rows continue.
        m_ctx.ContadorSequencial = 2;
        m_ctx.RegistroAtual = 1;
        m_ctx.atualizaTela();
        m_orgao = orgaoDaUnidade(m_db, m_ctx.CodigoUG);
        // These three periods start from the registered balances. Any other period opens with the
        // closing rows of the period numbered one lower, so 105 needs the closings of 104 staged
        // first.
        const bool abertura = m_periodo == QLatin1String("101") || m_periodo == QLatin1String("999")
                              || m_periodo == QLatin1String("113");
        std::vector<FonteInicial> fontes = abertura ? saldosAbertura() : finaisAnteriores();
        m_ctx.TotalRegistros = int(fontes.size());
        // Must come before the first merge: mescla looks into these rows to decide between adding
        // to a held row and creating a new one.
        guardados();
        for (const FonteInicial &f : fontes) {
            mostraSituacao(m_ctx, f.conta);
            mescla(f.conta, f.saldo);
        }
        // Done before grava, so that remains to pay and an opening balance of the same account end
        // up in one row.
        if (m_periodo == QLatin1String("113") || m_periodo == QLatin1String("999"))
            inscricaoRestos();
        // Zero results are written first and deleted afterwards. If a stored debit of 100 meets a
        // credit of 100, the update sets the row to zero and the delete then removes it. The
        // delete names neither period nor unit, so it takes the zero rows of the whole table.
        grava();
        // January's appropriation gets no initial row: its entries are the
        // month's movement, which the final rows add once.
        m_db.exec(QStringLiteral("DELETE FROM REG080 WHERE SALDO = :ZERO"), {{QStringLiteral("ZERO"), SaldoZero}});
        m_ctx.atualizaTela();
    }

private:
    // 101 and 999: the unit's opening balances; 113: every unit's.
    std::vector<FonteInicial> saldosAbertura()
    {
        QString sql = QStringLiteral(
            "SELECT P.CODIGO, P.CODIGOTCMPA, P.ESCRITURACAO, S.LANCAMENTO, S.VALOR FROM NBCASP_PCASP_SALDOS S "
            "JOIN NBCASP_PCASP P ON P.CODIGO = S.CONTA WHERE P.ESCRITURACAO = 'S' AND S.VALOR > 0");
        platform::Params p;
        if (m_periodo != QLatin1String("113")) {
            // EXISTS, unlike a join, lets a balance through once however many link rows match its
            // budget unit.
            sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM UND_ORC_UND_GES G WHERE G.UOGORGAO = S.ORGAO "
                                  "AND G.UOGUNIDADE = S.UNIDADE AND G.UOGUNIDADEGESTORA = :UG)");
            p.push_back({QStringLiteral("UG"), m_ctx.CodigoUG});
        }
        sql += QStringLiteral(" ORDER BY S.CONTA, S.ORGAO, S.UNIDADE, S.LANCAMENTO");
        platform::Query q = m_db.query(sql);
        q.bind(p).exec();
        std::vector<FonteInicial> fontes;
        while (q.next()) {
            const QString tcmpa = q.text(QStringLiteral("CODIGOTCMPA"));
            const QString conta = tcmpa.left(9);
            // Only the first nine characters are kept, and all nine must be digits. A code that
            // fails is logged as a finding, but its balance still goes into the merge, so the
            // finding does not change the totals.
            if (SoNumeros(conta).size() < 9)
                GravaErroSimEcontas(m_db, m_ctx, TextoErro, QStringLiteral("Saldo de Balaço"), QStringLiteral("PCASP"),
                                    QStringLiteral("Conta"),
                                    QStringLiteral("Conta PCASP vinculada inválida ou não pode ser escriturada"),
                                    tcmpa + QLatin1Char('-') + q.text(QStringLiteral("ESCRITURACAO")),
                                    q.text(QStringLiteral("CODIGO")), 0);
            // LANCAMENTO 2 is read as credit and any other value as debit.
            fontes.push_back({conta,
                              {q.integer(QStringLiteral("LANCAMENTO")) == 2 ? InicialCredito : InicialDebito,
                               q.money(QStringLiteral("VALOR"))}});
        }
        return fontes;
    }

    // The other months: the unit's final rows of the previous month.
    std::vector<FonteInicial> finaisAnteriores()
    {
        // The prefix 491 picks the closings 4911 and 4912 and leaves out the openings. Each
        // closing opens the new period on the same side: 4912 with 250.00 in 104 becomes 4902 with
        // 250.00 in 105.
        platform::Query q = m_db.query(QStringLiteral(
            "SELECT COD_CONTA, COD_EVENTO, VELOTESTE FROM REG080 WHERE REG000 = :ANTERIOR AND UG = :UG "
            "AND COD_EVENTO STARTING WITH '491' ORDER BY COD_CONTA, SEQUENCIAL"));
        q.bind(QStringLiteral("ANTERIOR"), QString::number(m_periodo.toInt() - 1))
            .bind(QStringLiteral("UG"), m_ctx.CodigoUG)
            .exec();
        std::vector<FonteInicial> fontes;
        while (q.next())
            fontes.push_back({semBrancosFinais(q.text(QStringLiteral("COD_CONTA"))).left(9),
                              {q.text(QStringLiteral("COD_EVENTO")).trimmed() == FinalCredito ? InicialCredito : InicialDebito,
                               q.money(QStringLiteral("VELOTESTE"))}});
        return fontes;
    }

    // The period's initial rows already held, of any unit: the rows a new
    // balance of their account and organ merges into.
    void guardados()
    {
        platform::Query q = m_db.query(QStringLiteral(
            "SELECT COD_CONTA, ORGAO_UNIDADE_GESTORA, COD_EVENTO, VELOTESTE, UG FROM REG080 WHERE REG000 = :PERIODO "
            "AND COD_EVENTO IN ('4901', '4902') ORDER BY SEQUENCIAL"));
        q.bind(QStringLiteral("PERIODO"), m_periodo).exec();
        while (q.next()) {
            const auto chave = std::make_pair(semBrancosFinais(q.text(QStringLiteral("COD_CONTA"))),
                                              semBrancosFinais(q.text(QStringLiteral("ORGAO_UNIDADE_GESTORA"))));
            // The first held row of an account and organ takes the merges; further ones stay as
            // they are. The row may belong to another unit: when two units share an organ, the
            // second adds its balance to the row the first wrote, which is why the row's own unit
            // is kept for the update.
            if (m_saldos.count(chave))
                continue;
            const QString evento = q.text(QStringLiteral("COD_EVENTO")).trimmed();
            m_saldos[chave] = {{evento, q.money(QStringLiteral("VELOTESTE"))}, evento, int(q.integer(QStringLiteral("UG"))), false};
        }
    }

    // Nets one balance into the entry of its account under the unit's organ. An unknown key
    // becomes a new entry and is also noted in m_novas, which remembers the order of arrival.
    // Later balances of that key change the map entry alone, and grava takes the final amount from
    // there.
    void mescla(const QString &conta, const SaldoEcontas &saldo)
    {
        const auto chave = std::make_pair(semBrancosFinais(conta), m_orgao);
        auto it = m_saldos.find(chave);
        if (it == m_saldos.end()) {
            m_saldos[chave] = {saldo, QString(), m_ctx.CodigoUG, true};
            m_novas.push_back(chave);
            return;
        }
        it->second.saldo = MesclaSaldoEcontas(it->second.saldo, saldo);
        it->second.mudou = true;
    }

    // 113 and 999: the year's inscription of remains to pay over every
    // commitment of the unit, each counted once.
    void inscricaoRestos()
    {
        const QString ligado = QStringLiteral(
            "EXISTS (SELECT 1 FROM UND_ORC_UND_GES G WHERE G.UOGORGAO = E.EMPORGAO AND G.UOGUNIDADE = E.EMPUNIDADE "
            "AND G.UOGUNIDADEGESTORA = :UG)");
        platform::Query q = m_db.query(
            QStringLiteral(
                "SELECT (SELECT COALESCE(SUM(E.EMPVALOR), 0) FROM EMPENHO E WHERE %1) AS EMPENHADO, "
                "(SELECT COALESCE(SUM(A.EMAVALOR), 0) FROM EMPENHOANULACAO A JOIN EMPENHO E ON E.EMPCOD = A.EMAEMPENHO "
                "WHERE %1) AS ANULADO, "
                "(SELECT COALESCE(SUM(L.LIQVALOR), 0) FROM LIQUIDACAO L JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO "
                "WHERE %1) AS LIQUIDADO, "
                "(SELECT COALESCE(SUM(Q.LQAVALOR), 0) FROM LIQUIDACAOANULACAO Q JOIN LIQUIDACAO L ON L.LIQCOD = "
                "Q.LQALIQUIDACAO JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO WHERE %1) AS LIQUIDACAO_ANULADA, "
                "(SELECT COALESCE(SUM(P.PAGVALOR), 0) FROM PAGAMENTO P JOIN EMPENHO E ON E.EMPCOD = P.PAGEMPENHO "
                "WHERE %1) AS PAGO, "
                "(SELECT COALESCE(SUM(R.PAEVALOR), 0) FROM PAGAMENTOESTORNO R JOIN PAGAMENTO P ON P.PAGCOD = "
                "R.PAEPAGAMENTO JOIN EMPENHO E ON E.EMPCOD = P.PAGEMPENHO WHERE %1) AS ESTORNADO FROM RDB$DATABASE")
                .arg(ligado));
        // Each total has its own subselect because joining commitments, liquidations and payments
        // in one query would repeat amounts: a commitment of 100 with two payments would be summed
        // as 200. All the subselects filter by the one UG value bound here.
        q.bind(QStringLiteral("UG"), m_ctx.CodigoUG).exec();
        if (!q.next())
            return;
        const Currency empenhado = q.money(QStringLiteral("EMPENHADO")) - q.money(QStringLiteral("ANULADO"));
        const Currency liquidado = q.money(QStringLiteral("LIQUIDADO")) - q.money(QStringLiteral("LIQUIDACAO_ANULADA"));
        const Currency pago = q.money(QStringLiteral("PAGO")) - q.money(QStringLiteral("ESTORNADO"));
        platform::Query contas = m_db.query(QStringLiteral(
            "SELECT CODIGO, NATUREZASALDO FROM NBCASP_PCASP WHERE CODIGO STARTING WITH '531700000' "
            "OR CODIGO STARTING WITH '532700000' ORDER BY CODIGO"));
        contas.exec();
        while (contas.next()) {
            const QString codigo = contas.text(QStringLiteral("CODIGO"));
            // Accounts under 5317 take what is committed but not liquidated, those under 5327 what
            // is liquidated but not paid. With 1000 committed, 100 annulled, 600 liquidated and
            // 450 paid, they get 900 - 600 = 300 and 600 - 450 = 150.
            const Currency valor = codigo.startsWith(QLatin1String("5317")) ? empenhado - liquidado : liquidado - pago;
            mescla(codigo.left(9), {contas.text(QStringLiteral("NATUREZASALDO")).trimmed() == QLatin1String("D")
                                        ? InicialDebito
                                        : InicialCredito,
                                    valor});
        }
    }

    void grava()
    {
        // A merge can turn a row from 4901 into 4902, so the row is searched by the event it was
        // read with (GUARDADO) and given the new one (EVENTO). Searching by the new event would
        // miss it.
        platform::Query atualiza = m_db.query(QStringLiteral(
            "UPDATE REG080 SET COD_EVENTO = :EVENTO, SALDO = :SALDO, VELOTESTE = :VALOR WHERE REG000 = :PERIODO "
            "AND COD_CONTA = :CONTA AND ORGAO_UNIDADE_GESTORA = :ORGAO AND COD_EVENTO = :GUARDADO AND UG = :UG"));
        for (const auto &[chave, s] : m_saldos) {
            // New rows are marked as changed too, but their empty eventoGuardado keeps them out of
            // the update; they are inserted in the next loop.
            if (!s.mudou || s.eventoGuardado.isEmpty())
                continue;
            atualiza.bind(QStringLiteral("EVENTO"), s.saldo.evento)
                .bind(QStringLiteral("SALDO"), ValorTextoEcontas(s.saldo.valor))
                .bind(QStringLiteral("VALOR"), s.saldo.valor)
                .bind(QStringLiteral("PERIODO"), m_periodo)
                .bind(QStringLiteral("CONTA"), chave.first)
                .bind(QStringLiteral("ORGAO"), chave.second)
                .bind(QStringLiteral("GUARDADO"), s.eventoGuardado)
                .bind(QStringLiteral("UG"), s.unidade)
                .exec();
        }
        // Follows the order of arrival instead of the map's order, so sequence numbers run in the
        // order of the sources. A refused insert is shown to the user and the loop goes on,
        // whereas a refused update above is not caught in this method.
        for (const auto &chave : m_novas) {
            try {
                m_insercao.insere(m_ctx, chave.second, chave.first, m_saldos[chave].saldo, m_periodo, m_ctx.CodigoUG);
            } catch (const DatabaseError &erro) {
                platform::prompt().message(QStringLiteral("Erro"), erro.message(), platform::PromptIcon::Error);
            }
        }
    }

    ContextoEcontas &m_ctx;
    Database &m_db;
    const QString m_periodo;
    QString m_orgao;
    // Has to stay declared after m_db, from which it is built, because members are initialised in
    // the order of their declaration.
    Insercao080 m_insercao{m_db};
    std::map<std::pair<QString, QString>, SaldoGuardado> m_saldos;
    std::vector<std::pair<QString, QString>> m_novas;
};

// --- Final balances ------------------------------------------------------------------

struct Movimento {
    Currency debitos;
    Currency creditos;
};

// Holds the amount in two forms: valor, from VELOTESTE, enters the calculation for accounts with
// movement, and saldo, the stored text, is copied for accounts that only carry over.
struct LinhaInicial {
    QString conta;
    QString evento;
    Currency valor;
    QString orgao;
    QString saldo;
};

// What the final rows of one unit or organ read: the movement by the first
// nine characters of its account, every prefix of a moved account, the
// initial rows and the accounts whose earlier initial row was a credit.
struct FontesFinais {
    QHash<QString, Movimento> movimento;
    QSet<QString> prefixos;
    std::vector<LinhaInicial> iniciais;
    QSet<QString> creditosAnteriores;

    // Adds one summed group of entries under the first nine characters of its account, so accounts
    // that differ only after the ninth are totalled together. Whatever is not "D" counts as
    // credit, which holds because the queries feeding it select only D and C.
    void move(const QString &codConta, const QString &operacao, const Currency &valor)
    {
        const QString conta = semBrancosFinais(codConta);
        Movimento &m = movimento[conta.left(9)];
        (operacao == QLatin1String("D") ? m.debitos : m.creditos) += valor;
        for (qsizetype n = 1; n <= conta.size(); ++n)
            prefixos.insert(conta.left(n));
    }
};

struct ContaPlano {
    QString conta;
    QString natureza;
};

LinhaInicial linhaInicial(const platform::Query &q)
{
    return {semBrancosFinais(q.text(QStringLiteral("COD_CONTA"))), q.text(QStringLiteral("COD_EVENTO")).trimmed(),
            q.money(QStringLiteral("VELOTESTE")), semBrancosFinais(q.text(QStringLiteral("ORGAO_UNIDADE_GESTORA"))),
            q.text(QStringLiteral("SALDO"))};
}

// The SALDO text read as a number of cents.
Currency valorDoSaldo(const QString &saldo)
{
    // A minus sign anywhere in the text makes the amount negative, and a text without digits reads
    // as zero. "000000000012345" gives 12345 cents, that is 123.45; the last factor turns cents
    // into Currency's own units.
    const qint64 centavos = SoNumeros(saldo).toLongLong();
    return Currency::fromUnits((saldo.contains(QLatin1Char('-')) ? -centavos : centavos) * (Currency::Scale / 100));
}

// Stages the closing rows, either of the context's unit for one month or of all organs for the
// consolidated run. Both ways fill a FontesFinais and leave the arithmetic to calcula. An object
// serves one executa, since m_plano and m_existentes are filled and not cleared.
class Finais {
public:
    Finais(ContextoEcontas &ctx, Database &db) : m_ctx(ctx), m_db(db), m_periodo(ctx.codigoPeriodo()) {}

    void executa()
    {
        const int indice = m_ctx.controles.indiceMensal;
        // Only 0 to 11, 12 and 19 go on. Any other index returns before counters, progress or rows
        // are touched.
        if (indice < 0 || (indice > 12 && indice != 19))
            return;
        m_ctx.controles.etapa = QStringLiteral("080 Gerando Saldos Finais do Período");
        m_ctx.atualizaTela();
        if (indice <= 11)
            porUnidade();
        else
            consolidados();
        m_ctx.atualizaTela();
    }

private:
    void inicio()
    {
        m_ctx.TotalRegistros = m_db.scalar(QStringLiteral("SELECT COUNT(DISTINCT COD_CONTA) FROM REG100")).toInt();
        m_ctx.RegistroAtual = 1;
        // Continues the numbering of the opening rows rather than restarting it. The counter
        // already stands on a free number, so this leaves one number unused between the two
        // groups.
        ++m_ctx.ContadorSequencial;
    }

    void plano()
    {
        // Only 'N' excludes an account; a null ESCRITURACAO is accepted. The codes are cut to nine
        // characters because the movement is keyed that way, and their order becomes the order in
        // which the closings are computed.
        platform::Query q = m_db.query(QStringLiteral(
            "SELECT DISTINCT SUBSTRING(CODIGO FROM 1 FOR 9) AS CONTA, NATUREZASALDO FROM NBCASP_PCASP "
            "WHERE COALESCE(ESCRITURACAO, '') <> 'N' ORDER BY 1, 2"));
        q.exec();
        while (q.next())
            m_plano.push_back({q.text(QStringLiteral("CONTA")), q.text(QStringLiteral("NATUREZASALDO")).trimmed()});
    }

    // Movement and openings are both taken from the same period and unit: the opening stands for
    // everything before the period, so movement from another period would be counted twice.
    void porUnidade()
    {
        inicio();
        plano();
        const QString orgao = orgaoDaUnidade(m_db, m_ctx.CodigoUG);
        FontesFinais f;
        platform::Query m = m_db.query(QStringLiteral(
            "SELECT COD_CONTA, OPERACAO_CONTABIL, SUM(VELOTESTE) AS VALOR FROM REG100 WHERE UG = :UG AND "
            "REG000 = :PERIODO AND OPERACAO_CONTABIL IN ('D', 'C') GROUP BY COD_CONTA, OPERACAO_CONTABIL"));
        m.bind(QStringLiteral("UG"), m_ctx.CodigoUG).bind(QStringLiteral("PERIODO"), m_periodo).exec();
        while (m.next())
            f.move(m.text(QStringLiteral("COD_CONTA")), m.text(QStringLiteral("OPERACAO_CONTABIL")),
                   m.money(QStringLiteral("VALOR")));
        const QString sqlIniciais = QStringLiteral(
            "SELECT COD_CONTA, COD_EVENTO, VELOTESTE, ORGAO_UNIDADE_GESTORA, SALDO FROM REG080 WHERE REG000 = :PERIODO "
            "AND UG = :UG AND COD_EVENTO IN ('4901', '4902') ORDER BY COD_CONTA, SEQUENCIAL");
        platform::Query i = m_db.query(sqlIniciais);
        i.bind(QStringLiteral("PERIODO"), m_periodo).bind(QStringLiteral("UG"), m_ctx.CodigoUG).exec();
        while (i.next())
            f.iniciais.push_back(linhaInicial(i));
        // The same statement, run for the period before. Its rows give no amounts; they only tell
        // which accounts stood in credit, which matters for accounts whose plan entry names no
        // side.
        platform::Query a = m_db.query(sqlIniciais);
        a.bind(QStringLiteral("PERIODO"), QString::number(m_periodo.toInt() - 1))
            .bind(QStringLiteral("UG"), m_ctx.CodigoUG)
            .exec();
        while (a.next())
            if (a.text(QStringLiteral("COD_EVENTO")).trimmed() == InicialCredito)
                f.creditosAnteriores.insert(semBrancosFinais(a.text(QStringLiteral("COD_CONTA"))));
        calcula(f, orgao, m_ctx.CodigoUG, false);
    }

    void consolidados()
    {
        inicio();
        plano();
        // Period 113 closes over the openings staged for 101, so those must already exist; the
        // other consolidated run uses the openings of 999. The movement query below has no period
        // filter and sums everything staged in REG100.
        const QString base = m_periodo == QLatin1String("113") ? QStringLiteral("101") : QStringLiteral("999");
        // Every organ's sources at once.
        QHash<QString, FontesFinais> porOrgao;
        platform::Query m = m_db.query(QStringLiteral(
            "SELECT ORGAO_UNIDADE_GESTORA, COD_CONTA, OPERACAO_CONTABIL, SUM(VELOTESTE) AS VALOR FROM REG100 "
            "WHERE OPERACAO_CONTABIL IN ('D', 'C') GROUP BY ORGAO_UNIDADE_GESTORA, COD_CONTA, OPERACAO_CONTABIL"));
        m.exec();
        while (m.next())
            porOrgao[semBrancosFinais(m.text(QStringLiteral("ORGAO_UNIDADE_GESTORA")))].move(
                m.text(QStringLiteral("COD_CONTA")), m.text(QStringLiteral("OPERACAO_CONTABIL")),
                m.money(QStringLiteral("VALOR")));
        platform::Query i = m_db.query(QStringLiteral(
            "SELECT COD_CONTA, COD_EVENTO, VELOTESTE, ORGAO_UNIDADE_GESTORA, SALDO FROM REG080 WHERE REG000 = :BASE "
            "AND COD_EVENTO IN ('4901', '4902') ORDER BY COD_CONTA, SEQUENCIAL"));
        i.bind(QStringLiteral("BASE"), base).exec();
        while (i.next()) {
            const LinhaInicial l = linhaInicial(i);
            FontesFinais &f = porOrgao[l.orgao];
            f.iniciais.push_back(l);
            // Here the opening rows themselves tell which accounts stood in credit, whereas
            // porUnidade asks the period before.
            if (l.evento == InicialCredito)
                f.creditosAnteriores.insert(l.conta);
        }
        // A row already held for the period is not written twice, so an organ
        // of several managing units gives its rows once.
        platform::Query d = m_db.query(QStringLiteral(
            "SELECT COD_CONTA, COD_EVENTO, ORGAO_UNIDADE_GESTORA FROM REG080 WHERE REG000 = :PERIODO"));
        d.bind(QStringLiteral("PERIODO"), m_periodo).exec();
        while (d.next())
            m_existentes.insert(chaveExistente(semBrancosFinais(d.text(QStringLiteral("COD_CONTA"))),
                                               d.text(QStringLiteral("COD_EVENTO")).trimmed(),
                                               semBrancosFinais(d.text(QStringLiteral("ORGAO_UNIDADE_GESTORA")))));

        platform::Query o = m_db.query(QStringLiteral(
            "SELECT DISTINCT G.UOGUNIDADEGESTORA AS UNICOD, U.UNDCODORGAOTCMPA FROM UNIDADEGESTORA X "
            "JOIN UND_ORC_UND_GES G ON G.UOGUNIDADEGESTORA = X.UNICOD "
            "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = G.UOGORGAO AND U.UNDCODIGO = G.UOGUNIDADE "
            "ORDER BY 2, 1"));
        o.exec();
        std::vector<QString> orgaos;
        while (o.next())
            orgaos.push_back(orgaoTcmpa(o.text(QStringLiteral("UNDCODORGAOTCMPA"))));
        // An organ without staged rows gets empty sources from the lookup and produces nothing.
        // These closings are stored under unit 0, as they belong to an organ and not to a single
        // managing unit.
        for (const QString &orgao : orgaos)
            calcula(porOrgao[orgao], orgao, 0, true);
    }

    static QString chaveExistente(const QString &conta, const QString &evento, const QString &orgao)
    {
        // The control character keeps the parts apart. Without it, account "12" with event "3" and
        // account "1" with event "23" would give the same key.
        return conta + QChar(0x1f) + evento + QChar(0x1f) + orgao;
    }

    void insere(const QString &orgao, const QString &conta, const SaldoEcontas &saldo, int unidade, bool unico,
                const QString &texto = QString())
    {
        // The key is recorded before the insert, so a row the database refuses is not tried again
        // when the organ comes round once more. The account is cut to nine characters to match
        // what Insercao080 stores.
        if (unico) {
            const QString chave = chaveExistente(conta.left(9), saldo.evento, orgao);
            if (m_existentes.contains(chave))
                return;
            m_existentes.insert(chave);
        }
        try {
            m_insercao.insere(m_ctx, orgao, conta, saldo, m_periodo, unidade, texto);
        } catch (const DatabaseError &) {
            // The row is left out.
        }
    }

    void calcula(const FontesFinais &f, const QString &orgao, int unidade, bool consolidado)
    {
        // Points into f.iniciais, which stays unchanged while the map lives. When an account has
        // several opening rows, only the first enters the calculation for an account with
        // movement.
        QHash<QString, const LinhaInicial *> primeiras;
        for (const LinhaInicial &l : f.iniciais)
            if (!primeiras.contains(l.conta))
                primeiras.insert(l.conta, &l);
        for (const ContaPlano &c : m_plano) {
            const auto movimento = f.movimento.constFind(c.conta);
            if (movimento == f.movimento.constEnd())
                continue;
            mostraSituacao(m_ctx, consolidado ? QStringLiteral("%1/%2 - %3 - %4")
                                                    .arg(m_ctx.RegistroAtual)
                                                    .arg(m_ctx.TotalRegistros)
                                                    .arg(c.conta, orgao)
                                              : QStringLiteral("%1/%2 - %3")
                                                    .arg(m_ctx.TotalRegistros)
                                                    .arg(m_ctx.RegistroAtual)
                                                    .arg(c.conta));
            const QString lado = LadoContaEcontas(
                c.natureza, f.creditosAnteriores.contains(c.conta) ? InicialCredito : QString(), c.conta);
            Currency inicial;
            if (const LinhaInicial *l = primeiras.value(c.conta)) {
                const QString proprio = lado == QLatin1String("D") ? InicialDebito : InicialCredito;
                // The opening is positive on the account's own side and negative on the other. A
                // credit account opened with 50 under 4901 gets -50; with debits of 20 and credits
                // of 100 the result is -50 - 20 + 100 = 30, written as 4912.
                inicial = l->evento == proprio ? l->valor : -l->valor;
            }
            if (const auto saldo = SaldoFinalEcontas(lado, inicial, movimento->debitos, movimento->creditos))
                insere(orgao, c.conta, *saldo, unidade, consolidado);
        }
        // Accounts with an initial balance and no movement keep it.
        for (const LinhaInicial &l : f.iniciais) {
            // Tests every prefix of the moved accounts, not only equal codes: an opening on 1111
            // is not carried over when 111110200 had movement.
            if (f.prefixos.contains(l.conta))
                continue;
            // The amount is judged from the text and not from VELOTESTE, because the text is what
            // gets copied. Zero and negative texts give no row. The row keeps the organ it was
            // stored with instead of the one passed in.
            const Currency valor = valorDoSaldo(l.saldo);
            if (valor <= Currency())
                continue;
            // The held SALDO text is copied as it stands.
            insere(l.orgao, l.conta, {l.evento == InicialCredito ? FinalCredito : FinalDebito, valor}, unidade,
                   consolidado, l.saldo);
        }
    }

    ContextoEcontas &m_ctx;
    Database &m_db;
    const QString m_periodo;
    std::vector<ContaPlano> m_plano;
    QSet<QString> m_existentes;
    Insercao080 m_insercao{m_db};
};

void mensagemConcluida()
{
    platform::prompt().message(QStringLiteral("Concluir"), QStringLiteral("Apuração dos Saldos Concluído"),
                               platform::PromptIcon::Information);
}

// --- Lots ------------------------------------------------------------------------------

struct Lote {
    QString evento;
    QString data;
    QString orgao;
    Currency creditos;
    // True once the lot's first entry has supplied event, date and organ, so later entries do not
    // overwrite them.
    bool linhas = false;
};

// The lots' type-090 rows: of the run's period and unit (keys starting with
// "TBC", event, date and organ from a row of the lot) or of the whole table
// (keys containing "TBC", the amount alone); then every zero-valued type-090
// row goes.
void atualizaLotes(ContextoEcontas &ctx, Database &db, bool doPeriodo)
{
    // The type-090 row is the head of a lot and the type-100 rows with the same REG090 are its
    // entries. Heads are listed first, entries are then totalled by key, and each head is updated
    // from its total. The two reads sit in blocks of their own, so their queries are gone before
    // the updates on the same table start.
    const QString periodo = ctx.codigoPeriodo();
    platform::Params p;
    QString filtro = QStringLiteral(" REG090 CONTAINING 'TBC'");
    if (doPeriodo) {
        filtro = QStringLiteral(" REG090 STARTING WITH 'TBC' AND REG000 = :PERIODO AND UG = :UG");
        p = {{QStringLiteral("PERIODO"), periodo}, {QStringLiteral("UG"), ctx.CodigoUG}};
    }
    if (!doPeriodo)
        ctx.TotalRegistros = db.scalar(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE TIPOREGISTRO = '090' AND") + filtro)
                                 .toInt();
    QStringList chaves;
    QStringList sequenciais;
    {
        platform::Query q = db.query(QStringLiteral("SELECT REG090, MIN(SEQUENCIAL) AS SEQUENCIAL FROM REG100 "
                                                    "WHERE TIPOREGISTRO = '090' AND")
                                     + filtro + QStringLiteral(" GROUP BY REG090 ORDER BY REG090"));
        q.bind(p).exec();
        while (q.next()) {
            chaves << q.text(QStringLiteral("REG090"));
            sequenciais << q.text(QStringLiteral("SEQUENCIAL")).trimmed();
        }
    }
    QHash<QString, Lote> lotes;
    {
        platform::Query q = db.query(QStringLiteral(
                                         "SELECT REG090, COD_EVENTO, DATA_LANCAMENTO, ORGAO_UNIDADE_GESTORA, "
                                         "OPERACAO_CONTABIL, VELOTESTE FROM REG100 WHERE TIPOREGISTRO = '100' AND")
                                     + filtro + QStringLiteral(" ORDER BY REG090, SEQUENCIAL"));
        q.bind(p).exec();
        while (q.next()) {
            Lote &l = lotes[q.text(QStringLiteral("REG090"))];
            if (!l.linhas) {
                l.linhas = true;
                l.evento = q.text(QStringLiteral("COD_EVENTO")).trimmed();
                l.data = q.text(QStringLiteral("DATA_LANCAMENTO")).trimmed();
                l.orgao = semBrancosFinais(q.text(QStringLiteral("ORGAO_UNIDADE_GESTORA")));
            }
            // Credits alone make the lot's amount. In double entry the debits of a lot equal its
            // credits, so adding both would double it: a debit of 100 against credits of 60 and 40
            // gives 100.
            if (q.text(QStringLiteral("OPERACAO_CONTABIL")).trimmed() == QLatin1String("C"))
                l.creditos += q.money(QStringLiteral("VELOTESTE"));
        }
    }
    platform::Query atualiza = db.query(
        doPeriodo ? QStringLiteral("UPDATE REG100 SET ORGAO_UNIDADE_GESTORA = :ORGAO, DATA_LANCAMENTO = :DATA, "
                                   "COD_EVENTO = :EVENTO, VALOR = :TEXTO, VELOTESTE = :VALOR WHERE REG090 = :CHAVE "
                                   "AND REG000 = :PERIODO AND UG = :UG AND TIPOREGISTRO = '090'")
                  : QStringLiteral("UPDATE REG100 SET VALOR = :TEXTO, VELOTESTE = :VALOR WHERE REG090 = :CHAVE "
                                   "AND TIPOREGISTRO = '090'"));
    ctx.RegistroAtual = 0;
    for (qsizetype n = 0; n < chaves.size(); ++n) {
        const QString &chave = chaves.at(n);
        mostraSituacao(ctx, doPeriodo ? QStringLiteral("Atualizando Registro de Lote-090") + sequenciais.at(n)
                                      : QStringLiteral("Atualizando Registro de Lote-090 %1/%2")
                                            .arg(n + 1)
                                            .arg(ctx.TotalRegistros));
        // A head without entries gets a default Lote, hence amount zero and, in the period's
        // variant, a blank event, date and organ. The delete after the loop then removes it. That
        // delete compares only type and amount, so it reaches zero heads of other periods and
        // units too.
        const Lote l = lotes.value(chave);
        const Currency valor = absoluto(l.creditos);
        atualiza.bind(QStringLiteral("TEXTO"), ValorTextoEcontas(valor))
            .bind(QStringLiteral("VALOR"), valor)
            .bind(QStringLiteral("CHAVE"), chave);
        if (doPeriodo)
            atualiza.bind(QStringLiteral("ORGAO"), l.orgao)
                .bind(QStringLiteral("DATA"), l.data)
                .bind(QStringLiteral("EVENTO"), l.evento)
                .bind(QStringLiteral("PERIODO"), periodo)
                .bind(QStringLiteral("UG"), ctx.CodigoUG);
        atualiza.exec();
    }
    db.exec(QStringLiteral("DELETE FROM REG100 WHERE TIPOREGISTRO = '090' AND VALOR = :ZERO"),
            {{QStringLiteral("ZERO"), SaldoZero}});
    ctx.atualizaTela();
}

// --- The balance rows of 2020 ------------------------------------------------------------

const QString RotuloInicial = QStringLiteral("1_Saldo Inicial");
// These labels, kept in BRANCO2, tell openings from closings among the balance rows. The next
// period's opening searches for the exact closing text, so changing a label would cut it off from
// rows already staged.
const QString RotuloFinal = QStringLiteral("2_Saldo Final");

// Recognises a key violation by the words of the database message, where Firebird names the
// FOREIGN KEY or the PRIMARY or UNIQUE KEY constraint. A message in other words is not recognised
// and is treated as an ordinary error.
bool chaveRecusada(const QString &mensagem)
{
    return mensagem.contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive)
           || mensagem.contains(QLatin1String("PRIMARY"), Qt::CaseInsensitive);
}

// Both sources of the 2020 openings pass through this one form of at most eleven source
// characters, so that the same account compares equal whether it comes from the plan or from a
// staged closing.
QString contaOnze(const QString &conta)
{
    return AlinhaTexto(11, QStringLiteral("0"), semBrancosFinais(conta).left(11), QStringLiteral("F"));
}

// The opening rows of a competence of the run's unit.
void iniciais2020(ContextoEcontas &ctx, Database &db)
{
    const QString periodo = ctx.codigoPeriodo();
    struct Fonte {
        QString conta;
        SaldoEcontas saldo;
    };
    std::vector<Fonte> fontes;
    if (periodo == QLatin1String("101")) {
        platform::Query q = db.query(QStringLiteral(
            "SELECT S.CONTA, S.LANCAMENTO, S.VALOR FROM NBCASP_PCASP_SALDOS S JOIN NBCASP_PCASP P ON P.CODIGO = S.CONTA "
            "JOIN UND_ORC_UND_GES G ON G.UOGORGAO = S.ORGAO AND G.UOGUNIDADE = S.UNIDADE "
            "WHERE G.UOGUNIDADEGESTORA = :UG AND P.ESCRITURACAO = 'S' AND S.VALOR > 0 "
            "ORDER BY S.CONTA, S.ORGAO, S.UNIDADE, S.LANCAMENTO"));
        q.bind(QStringLiteral("UG"), ctx.CodigoUG).exec();
        while (q.next())
            fontes.push_back({contaOnze(q.text(QStringLiteral("CONTA"))),
                              {q.integer(QStringLiteral("LANCAMENTO")) == 2 ? InicialCredito : InicialDebito,
                               q.money(QStringLiteral("VALOR"))}});
    } else {
        platform::Query q = db.query(QStringLiteral(
            "SELECT COD_CONTA, COD_EVENTO, VELOTESTE FROM REG100 WHERE BRANCO2 = :ROTULO AND REG000 = :ANTERIOR "
            "AND UG = :UG ORDER BY SEQUENCIAL"));
        q.bind(QStringLiteral("ROTULO"), RotuloFinal)
            .bind(QStringLiteral("ANTERIOR"), QString::number(periodo.toInt() - 1))
            .bind(QStringLiteral("UG"), ctx.CodigoUG)
            .exec();
        while (q.next())
            fontes.push_back({contaOnze(q.text(QStringLiteral("COD_CONTA"))),
                              {q.text(QStringLiteral("COD_EVENTO")).trimmed() == FinalCredito ? InicialCredito : InicialDebito,
                               q.money(QStringLiteral("VELOTESTE"))}});
    }
    ctx.TotalRegistros = int(fontes.size());
    ctx.RegistroAtual = 1;
    ctx.ContadorSequencial = 2;
    const QString orgao = orgaoDaUnidade(db, ctx.CodigoUG);
    // An account and organ already opened in the competence take no second row.
    QSet<QString> abertas;
    const auto chave = [](const QString &conta, const QString &o) { return conta + QChar(0x1f) + o; };
    {
        // This takes every REG100 row of the period, of whatever kind or unit. Openings therefore
        // have to be staged before the period's entries. It also means that a second run adds
        // nothing for accounts already there, and that of two units sharing an organ the first
        // one's row stands.
        platform::Query q = db.query(QStringLiteral(
            "SELECT DISTINCT COD_CONTA, ORGAO_UNIDADE_GESTORA FROM REG100 WHERE REG000 = :PERIODO"));
        q.bind(QStringLiteral("PERIODO"), periodo).exec();
        while (q.next())
            abertas.insert(chave(semBrancosFinais(q.text(QStringLiteral("COD_CONTA"))),
                                 semBrancosFinais(q.text(QStringLiteral("ORGAO_UNIDADE_GESTORA")))));
    }
    // The balances of one account (several budget units of the unit) merge
    // into one row, in the order of their first.
    std::vector<Fonte> contas;
    // Maps an account to its index and not to a pointer, because contas may move its elements
    // while it grows.
    QHash<QString, std::size_t> posicao;
    for (const Fonte &f : fontes) {
        mostraSituacao(ctx, f.conta);
        if (abertas.contains(chave(f.conta, orgao)))
            continue;
        const auto achada = posicao.constFind(f.conta);
        if (achada != posicao.constEnd()) {
            contas[*achada].saldo = MesclaSaldoEcontas(contas[*achada].saldo, f.saldo);
            continue;
        }
        posicao.insert(f.conta, contas.size());
        contas.push_back(f);
    }
    InsercaoSaldoEcontas insercao(db);
    for (const Fonte &f : contas) {
        // Balances that cancelled each other give no row and use no number, so no later delete is
        // needed for them.
        if (f.saldo.valor.cents() == 0)
            continue;
        const LinhaSaldoEcontas linha{orgao,         f.saldo.evento, f.conta, f.saldo.valor,
                                      QStringLiteral("Saldos Iniciais do Período"), RotuloInicial, periodo,
                                      ctx.CodigoUG,  QVariant()};
        try {
            insercao.insere(ctx, linha);
        } catch (const DatabaseError &) {
            // The account's opening row is left out.
        }
        // InsercaoSaldoEcontas leaves the counter alone, so it is advanced here. It moves on after
        // a refused row too, which leaves a gap.
        ++ctx.ContadorSequencial;
    }
    ctx.atualizaTela();
}

// The closing rows: of the run's unit in the competence (a month), or of every
// unit over the year (the annual run).
void finais2020(ContextoEcontas &ctx, Database &db)
{
    const QString periodo = ctx.codigoPeriodo();
    const int indice = ctx.controles.indiceMensal;
    // Decides the scope of all the reads below. A month takes the run's unit and the movement of
    // its period; any other index takes every unit above 0 and the movement of all periods.
    const bool mensal = indice >= 0 && indice <= 11;
    ctx.controles.etapa = QStringLiteral("100 Gerando Saldos Finais do Período");
    ctx.TotalRegistros = db.scalar(QStringLiteral("SELECT COUNT(DISTINCT COD_CONTA) FROM REG100")).toInt();
    ctx.RegistroAtual = 1;
    ++ctx.ContadorSequencial;
    ctx.atualizaTela();

    const QString daUnidade = mensal ? QStringLiteral(" AND R.UG = :UG") : QStringLiteral(" AND R.UG > 0");
    // Binds only the parameters the statement at hand contains: UG exists only in the monthly
    // filter, and PERIODO and OUTRO only in some of the statements.
    const auto parametros = [&](platform::Query &q, bool comPeriodo, const QString &outro = QString()) {
        if (mensal)
            q.bind(QStringLiteral("UG"), ctx.CodigoUG);
        if (comPeriodo)
            q.bind(QStringLiteral("PERIODO"), periodo);
        if (!outro.isEmpty())
            q.bind(QStringLiteral("OUTRO"), outro);
    };
    // The accounts, one per first nine characters and unit (the balance is
    // that of the nine characters).
    struct Conta {
        int unidade;
        QString conta;
        QString natureza;
    };
    std::vector<Conta> contas;
    {
        platform::Query q = db.query(QStringLiteral(
                                         "SELECT DISTINCT R.COD_CONTA, R.UG, P.NATUREZASALDO FROM REG100 R JOIN NBCASP_PCASP P "
                                         "ON P.CODIGO = R.COD_CONTA WHERE COALESCE(P.ESCRITURACAO, '') <> 'N'")
                                     + daUnidade + QStringLiteral(" ORDER BY R.COD_CONTA, R.UG, P.NATUREZASALDO"));
        parametros(q, false);
        q.exec();
        QSet<QString> vistas;
        while (q.next()) {
            const QString conta = semBrancosFinais(q.text(QStringLiteral("COD_CONTA")));
            const int unidade = int(q.integer(QStringLiteral("UG")));
            const QString chave = QString::number(unidade) + QChar(0x1f) + conta.left(9);
            // Accounts of one unit that agree in nine characters collapse into the first, whose
            // full code and nature then decide the side. With 11111020001 and 11111020002, the
            // first stands for both, and the one closing row covers their joint movement.
            if (vistas.contains(chave))
                continue;
            vistas.insert(chave);
            contas.push_back({unidade, conta, q.text(QStringLiteral("NATUREZASALDO"))});
        }
    }
    const auto chave = [](int unidade, const QString &texto) { return QString::number(unidade) + QChar(0x1f) + texto; };
    // The side of the earlier balance row of each account: the month before's
    // closing, or the year's opening.
    QSet<QString> creditosAnteriores;
    {
        platform::Query q = db.query(QStringLiteral("SELECT R.UG, R.COD_CONTA FROM REG100 R WHERE R.BRANCO2 = :ROTULO "
                                                    "AND R.REG000 = :OUTRO AND R.COD_EVENTO = :EVENTO")
                                     + daUnidade);
        parametros(q, false, mensal ? QString::number(periodo.toInt() - 1) : periodo);
        q.bind(QStringLiteral("ROTULO"), mensal ? RotuloFinal : RotuloInicial)
            .bind(QStringLiteral("EVENTO"), mensal ? FinalCredito : InicialCredito)
            .exec();
        while (q.next())
            creditosAnteriores.insert(chave(int(q.integer(QStringLiteral("UG"))),
                                            semBrancosFinais(q.text(QStringLiteral("COD_CONTA")))));
    }
    // The debits and credits by unit and first nine characters.
    QHash<QString, Movimento> movimento;
    {
        // Balance rows carry neither D nor C and so stay out of these sums. Otherwise an opening
        // would count once here and again in inicial.
        platform::Query q = db.query(
            QStringLiteral("SELECT R.UG, SUBSTRING(R.COD_CONTA FROM 1 FOR 9) AS PREFIXO, R.OPERACAO_CONTABIL, "
                           "SUM(R.VELOTESTE) AS VALOR FROM REG100 R WHERE R.OPERACAO_CONTABIL IN ('D', 'C')")
            + daUnidade + (mensal ? QStringLiteral(" AND R.REG000 = :PERIODO") : QString())
            + QStringLiteral(" GROUP BY R.UG, SUBSTRING(R.COD_CONTA FROM 1 FOR 9), R.OPERACAO_CONTABIL"));
        parametros(q, mensal);
        q.exec();
        while (q.next()) {
            Movimento &m = movimento[chave(int(q.integer(QStringLiteral("UG"))),
                                           semBrancosFinais(q.text(QStringLiteral("PREFIXO"))))];
            (q.text(QStringLiteral("OPERACAO_CONTABIL")).trimmed() == QLatin1String("D") ? m.debitos : m.creditos) +=
                q.money(QStringLiteral("VALOR"));
        }
    }
    // The competence's balance rows without a side, by unit and first nine
    // characters, in their order.
    struct Abertura {
        QString evento;
        Currency valor;
        bool inicial;
    };
    QHash<QString, std::vector<Abertura>> aberturas;
    {
        platform::Query q = db.query(QStringLiteral(
                                         "SELECT R.UG, R.COD_CONTA, R.COD_EVENTO, R.VELOTESTE, R.BRANCO2 FROM REG100 R "
                                         "WHERE R.REG000 = :PERIODO AND COALESCE(TRIM(R.OPERACAO_CONTABIL), '') = ''")
                                     + daUnidade + QStringLiteral(" ORDER BY R.SEQUENCIAL"));
        parametros(q, true);
        q.exec();
        while (q.next())
            aberturas[chave(int(q.integer(QStringLiteral("UG"))), semBrancosFinais(q.text(QStringLiteral("COD_CONTA"))).left(9))]
                .push_back({q.text(QStringLiteral("COD_EVENTO")).trimmed(), q.money(QStringLiteral("VELOTESTE")),
                            semBrancosFinais(q.text(QStringLiteral("BRANCO2"))) == RotuloInicial});
    }

    QHash<int, QString> orgaos;
    InsercaoSaldoEcontas insercao(db);
    int ordinal = 0;
    for (const Conta &c : contas) {
        ++ordinal;
        // The context's unit follows the account being closed, and after the loop it stays on the
        // unit of the last one.
        ctx.CodigoUG = c.unidade;
        ctx.controles.situacao = QStringLiteral("%1/%2 - %3").arg(contas.size()).arg(ordinal).arg(c.conta);
        if (++ctx.RegistroAtual % 64 == 0)
            ctx.atualizaTela();
        else if (ctx.processaEventos)
            ctx.processaEventos();
        const QString prefixo = c.conta.left(9);
        // The earlier side is looked up by the full account, while the amounts go by nine
        // characters. InicialCredito serves here only as the mark for "stood in credit", even when
        // the set was read from 4912 closings.
        const QString lado = LadoContaEcontas(
            c.natureza, creditosAnteriores.contains(chave(c.unidade, c.conta)) ? InicialCredito : QString(), c.conta);
        // The opening of the nine characters: a debit account's opening rows,
        // a credit account's balance rows of the competence.
        Currency inicial;
        const QString proprio = lado == QLatin1String("D") ? InicialDebito : InicialCredito;
        // Rows on the account's own side add and the others subtract: for a credit account, 80
        // under 4902 and 30 under 4901 open with 50.
        for (const Abertura &a : aberturas.value(chave(c.unidade, prefixo)))
            if (lado != QLatin1String("D") || a.inicial)
                inicial += a.evento == proprio ? a.valor : -a.valor;
        const Movimento m = movimento.value(chave(c.unidade, prefixo));
        const auto saldo = SaldoFinalEcontas(lado, inicial, m.debitos, m.creditos);
        if (!saldo)
            continue;
        // Looked up once per unit, and only when the unit has a row to write.
        if (!orgaos.contains(c.unidade))
            orgaos.insert(c.unidade, orgaoDaUnidade(db, c.unidade));
        const LinhaSaldoEcontas linha{orgaos.value(c.unidade), saldo->evento, prefixo + QStringLiteral("00"), saldo->valor,
                                      QStringLiteral("Saldos Finais do Período"), RotuloFinal, periodo, c.unidade,
                                      QStringLiteral(" ")};
        // The same number that insere derives from the counter, so a logged finding points at the
        // refused row. It is taken before the counter advances.
        const QString numero = CompletaComZeros(QStringLiteral("0000000000"), QString::number(ctx.ContadorSequencial));
        try {
            insercao.insere(ctx, linha);
        } catch (const DatabaseError &erro) {
            if (!chaveRecusada(erro.message()))
                GravaErroSimEcontas(db, ctx, TextoErro, QStringLiteral("B. Receita Extra"),
                                    QStringLiteral("B. Receita Extra"), QString(), erro.message(), numero, numero,
                                    ctx.RegistroAtual);
        }
        ++ctx.ContadorSequencial;
    }
    ctx.atualizaTela();
}
}

// --- The rules ----------------------------------------------------------------------------

SaldoEcontas MesclaSaldoEcontas(const SaldoEcontas &atual, const SaldoEcontas &novo)
{
    // Nets two opening balances, both expected as positive amounts under 4901 or 4902. The same
    // side adds. On opposite sides the new amount is subtracted, and the event flips when it is
    // the larger: 100 under 4901 with 150 under 4902 gives 50 under 4902. An exact cancellation
    // returns zero under the current event, and the callers drop such rows.
    if (atual.evento == novo.evento)
        return {atual.evento, atual.valor + novo.valor};
    const Currency resto = atual.valor - novo.valor;
    if (resto < Currency())
        return {atual.evento == InicialDebito ? InicialCredito : InicialDebito, -resto};
    return {atual.evento, resto};
}

QString LadoContaEcontas(const QString &natureza, const QString &eventoAnterior, const QString &conta)
{
    // A side named by the plan wins. "DC" is returned as it stands and names no single side, so
    // SaldoFinalEcontas gives no row for it.
    const QString n = natureza.trimmed();
    if (n == QLatin1String("D") || n == QLatin1String("C") || n == QLatin1String("DC"))
        return n;
    // Without a named side, an earlier credit gives C and anything else D. A code starting with 2,
    // 4, 6 or 8 is then C whatever came before, so the first digit can turn D into C but not C
    // into D: 2111 is C, and 1111 is C only after an earlier credit.
    QString lado = eventoAnterior == InicialCredito ? QStringLiteral("C") : QStringLiteral("D");
    if (!conta.isEmpty() && QStringLiteral("2468").contains(conta.at(0)))
        lado = QStringLiteral("C");
    return lado;
}

std::optional<SaldoEcontas> SaldoFinalEcontas(const QString &lado, const Currency &inicial, const Currency &debitos,
                                              const Currency &creditos)
{
    // Any side other than D or C gives no balance, so the account gets no closing row.
    const bool debito = lado == QLatin1String("D");
    if (!debito && lado != QLatin1String("C"))
        return std::nullopt;
    // Each side is counted from its own view, debits raising a debit account and credits a credit
    // one. The result is expressed as a positive amount with the event of the side it fell on: a
    // debit account with an opening of 100, debits of 50 and credits of 180 comes to -30 and is
    // written as 30 under 4912. A result of zero cents gives none.
    const Currency resultado = debito ? inicial + debitos - creditos : inicial - debitos + creditos;
    if (resultado.cents() == 0)
        return std::nullopt;
    const QString proprio = debito ? FinalDebito : FinalCredito;
    const QString outro = debito ? FinalCredito : FinalDebito;
    return resultado < Currency() ? SaldoEcontas{outro, -resultado} : SaldoEcontas{proprio, resultado};
}

// --- The routines -----------------------------------------------------------------------

void SaldosIniciaisEcontas(ContextoEcontas &ctx, Database &db)
{
    emTransacao(ctx, db, [&] { Iniciais(ctx, db).executa(); });
}

void SaldosFinaisEcontas(ContextoEcontas &ctx, Database &db)
{
    emTransacao(ctx, db, [&] { Finais(ctx, db).executa(); });
    // Shown after emTransacao has returned, so outside the routine's own transaction, and only
    // when the context is marked as a balance run.
    if (ctx.ApuracaoSaldos == 1)
        mensagemConcluida();
}

void ApuracaoSaldosEcontas(ContextoEcontas &ctx, Database &db)
{
    // Created before the transaction opens and, as a local, released only when the routine ends,
    // after the closing message.
    ReservaEcontas reserva(db);
    const int indice = ctx.controles.indiceMensal;
    const bool consolidado = indice == 12 || indice == 19;
    // The period is cleared first because Iniciais adds to the rows it finds held. Without the
    // delete, a repeated run would merge an opening of 100 into the stored 100 and give 200.
    emTransacao(ctx, db, [&] {
        // Every unit's rows of the period are rebuilt; other periods stay.
        db.exec(QStringLiteral("DELETE FROM REG080 WHERE REG000 = :PERIODO"),
                {{QStringLiteral("PERIODO"), ctx.codigoPeriodo()}});
        ctx.ApuracaoSaldos = 1;
        struct Unidade {
            int codigo;
            QString nome;
        };
        std::vector<Unidade> unidades;
        platform::Query q = db.query(QStringLiteral("SELECT UNICOD, UNINOME FROM UNIDADEGESTORA ORDER BY UNICOD"));
        q.exec();
        while (q.next())
            unidades.push_back({int(q.integer(QStringLiteral("UNICOD"))), q.text(QStringLiteral("UNINOME"))});
        // The list of units is complete before the loop starts writing. Each turn moves the
        // context and the controls to its unit, and they remain on the last one afterwards.
        for (const Unidade &u : unidades) {
            ctx.controles.codigoUnidade = QString::number(u.codigo);
            ctx.controles.nomeUnidade = u.nome;
            ctx.CodigoUG = u.codigo;
            // Must run before Finais, which reads the openings just staged for the unit and
            // continues their numbering. The classes are used directly instead of the public
            // routines, so the closing message appears once and not for each unit.
            Iniciais(ctx, db).executa();
            if (!consolidado)
                Finais(ctx, db).executa();
        }
        // The consolidated closing works by organ over all units, so it runs a single time, once
        // every unit has its openings.
        if (consolidado)
            Finais(ctx, db).executa();
    });
    mensagemConcluida();
}

// Computes closings from the period's movement alone, with no opening, and sums by organ as found
// in the entries instead of by managing unit. The unit stored in the rows is the context's.
void SaldosOrcamentoEcontas(ContextoEcontas &ctx, Database &db)
{
    emTransacao(ctx, db, [&] {
        ctx.controles.etapa = QStringLiteral("100 Gerando Saldos Finais do Período");
        const QString periodo = ctx.codigoPeriodo();
        ctx.TotalRegistros = db.scalar(QStringLiteral("SELECT COUNT(DISTINCT COD_CONTA) FROM REG100 WHERE REG000 = :P"),
                                       {{QStringLiteral("P"), periodo}})
                                 .toInt();
        ctx.RegistroAtual = 1;
        ctx.ContadorSequencial = 2;
        ctx.atualizaTela();
        // The period's movement by organ and every prefix of its accounts.
        struct Conta {
            QString conta;
            QString orgao;
        };
        std::vector<Conta> contas;
        QHash<QString, Movimento> somas;
        const auto chave = [](const QString &orgao, const QString &prefixo) { return orgao + QChar(0x1f) + prefixo; };
        platform::Query m = db.query(QStringLiteral(
            "SELECT COD_CONTA, ORGAO_UNIDADE_GESTORA, OPERACAO_CONTABIL, SUM(VELOTESTE) AS VALOR FROM REG100 "
            "WHERE COD_CONTA IS NOT NULL AND REG000 = :P GROUP BY COD_CONTA, ORGAO_UNIDADE_GESTORA, OPERACAO_CONTABIL "
            "ORDER BY COD_CONTA, ORGAO_UNIDADE_GESTORA"));
        m.bind(QStringLiteral("P"), periodo).exec();
        while (m.next()) {
            const QString conta = semBrancosFinais(m.text(QStringLiteral("COD_CONTA")));
            const QString orgao = semBrancosFinais(m.text(QStringLiteral("ORGAO_UNIDADE_GESTORA")));
            // Comparing with the last element is enough to avoid repeats, because the query's
            // order keeps the rows of one account and organ next to each other.
            if (contas.empty() || contas.back().conta != conta || contas.back().orgao != orgao)
                contas.push_back({conta, orgao});
            const QString operacao = m.text(QStringLiteral("OPERACAO_CONTABIL")).trimmed();
            const Currency valor = m.money(QStringLiteral("VALOR"));
            // The entry counts towards every prefix of its account, so the total of a plan code at
            // any level can be read directly: a debit of 10 on 5221 adds 10 to 5, 52, 522 and
            // 5221.
            for (qsizetype n = 1; n <= conta.size(); ++n) {
                Movimento &s = somas[chave(orgao, conta.left(n))];
                if (operacao == QLatin1String("D"))
                    s.debitos += valor;
                else if (operacao == QLatin1String("C"))
                    s.creditos += valor;
            }
        }
        QHash<QString, QString> naturezas;
        platform::Query p = db.query(QStringLiteral("SELECT CODIGO, NATUREZASALDO FROM NBCASP_PCASP"));
        p.exec();
        while (p.next())
            naturezas.insert(p.text(QStringLiteral("CODIGO")), p.text(QStringLiteral("NATUREZASALDO")).trimmed());

        Insercao080 insercao(db);
        // One row per organ and nine-character account, of the shortest plan
        // code the staged account begins with.
        QSet<QString> escritas;
        for (const Conta &c : contas) {
            for (qsizetype n = 1; n <= c.conta.size(); ++n) {
                const QString codigo = c.conta.left(n);
                const auto natureza = naturezas.constFind(codigo);
                if (natureza == naturezas.constEnd())
                    continue;
                // Plan codes longer than nine characters fall on the row of their first nine. For
                // the staged account 52211000001, if the plan holds both 522110000 and the full
                // code, the shorter is met first and written, and the longer finds its key taken.
                const QString escrita = chave(c.orgao, codigo.left(9));
                if (escritas.contains(escrita))
                    continue;
                // Marked before the result is known. An account that closes at zero or is refused
                // is thus not computed again for a longer code.
                escritas.insert(escrita);
                mostraSituacao(ctx, QStringLiteral("%1/%2 - %3").arg(ctx.TotalRegistros).arg(ctx.RegistroAtual).arg(codigo));
                const Movimento s = somas.value(chave(c.orgao, codigo.left(9)));
                // Only the plan's own nature counts here: D is debit and everything else, "DC" and
                // blank included, is credit. LadoContaEcontas, with its look at the first digit
                // and the earlier balance, is not consulted.
                const auto saldo = SaldoFinalEcontas(*natureza == QLatin1String("D") ? QStringLiteral("D") : QStringLiteral("C"),
                                                     Currency(), s.debitos, s.creditos);
                if (!saldo)
                    continue;
                try {
                    insercao.insere(ctx, orgaoTcmpa(c.orgao), codigo, *saldo, periodo, ctx.CodigoUG);
                } catch (const DatabaseError &) {
                    // The account is left out.
                }
            }
        }
        ctx.atualizaTela();
    });
}

void AtualizaLotesEcontas(ContextoEcontas &ctx, Database &db)
{
    emTransacao(ctx, db, [&] { atualizaLotes(ctx, db, true); });
}

void AtualizaLotesBalancoEcontas(ContextoEcontas &ctx, Database &db)
{
    emTransacao(ctx, db, [&] { atualizaLotes(ctx, db, false); });
}

const std::vector<std::pair<QString, QString>> &PreenchimentoNeutroSaldosEcontas()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The column list of the insert and the values bound to it both come from this
    // table, so a column added here reaches both.
    static const std::vector<std::pair<QString, QString>> colunas = [] {
        std::vector<std::pair<QString, QString>> c;
        for (const auto &[coluna, valor] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"COD_FUNCAO", "00"},
                 {"COD_SUBFUNCAO", "000"},
                 {"COD_PROGRAMA", "0000"},
                 {"DESC_PROGRAMA", " "},
                 {"COD_PROJETO_ATIVIDADE", "0"},
                 {"NUM_PROJETO_ATIVIDADE", "000"},
                 {"DESC_PROJETO_ATIVIDADE", " "},
                 {"COD_FONTE_RECURSO", "0000000000"},
                 {"TIPO_ALTERACAO_ORCAMENTARIA", "00"},
                 {"NUM_LEI", " "},
                 {"DATA_LEI", "00000000"},
                 {"NUM_DECRETO_PORTARIA", " "},
                 {"DATA_DECRETO_PORTARIA", "00000000"},
                 {"NUM_DOCUMENTO", " "},
                 {"TIPO_DOC_PROCESSADO", "00"},
                 {"DOC_CREDOR", "00000000000000"},
                 {"NOME_CREDOR", " "},
                 {"MODALIDADE_EMPENHO", "0"},
                 {"MODALIDADE_LICITACAO", "00"},
                 {"TIPO_LICITACAO", "0"},
                 {"NUM_LICITACAO", " "},
                 {"DATA_LICITACAO", "00000000"},
                 {"OBJETO_LICITADO", " "},
                 {"TIPO_APURACAO", "0"},
                 {"TIPO_PUBLICACAO", "0"},
                 {"DATA_PUBLICACAO", "00000000"},
                 {"VALOR_ADJUDICADO", "000000000000000"},
                 {"TIPO_DOC_FISCAL", "00"},
                 {"SERIE_NOTA", " "},
                 {"NUMERO_NOTA", "0000000000"},
                 {"DATA_NOTA", "00000000"},
                 {"ICMS_DESTACADO", "000000000000000"},
                 {"ICMS_RETIDO", "000000000000000"},
                 {"SERIE_SELO", " "},
                 {"NUMERO_SELO", "0000000000"},
                 {"REFERENCIA", "000000"},
                 {"COD_CFOP", "0000"},
                 {"ISS_DESTACADO", "000000000000000"},
                 {"INSS_DESTACADO", "000000000000000"},
                 {"VALIDADE_NOTA", "00000000"},
                 {"BANCO", "000"},
                 {"AGENCIA", " "},
                 {"CONTA_CORRENTE", " "},
                 {"TIPO_TRANSACAO", "0"},
                 {"NUM_TRANSACAO", " "}})
            c.emplace_back(QString::fromLatin1(coluna), QString::fromLatin1(valor));
        return c;
    }();
    return colunas;
}

namespace {

QString insercaoSaldo()
{
    // A name listed here must not appear in PreenchimentoNeutroSaldosEcontas as well, since an
    // INSERT that names a column twice is rejected.
    QStringList colunas{QStringLiteral("TIPOREGISTRO"), QStringLiteral("SEQUENCIAL"), QStringLiteral("SEQ_CONTABIL"),
                        QStringLiteral("BRANCO1"), QStringLiteral("ESFERA_PODER"), QStringLiteral("ORGAO_UNIDADE_GESTORA"),
                        QStringLiteral("DATA_LANCAMENTO"), QStringLiteral("COD_EVENTO"), QStringLiteral("COD_CONTA"),
                        QStringLiteral("OPERACAO_CONTABIL"), QStringLiteral("COD_HISTORICO_PADRAO"),
                        QStringLiteral("COMPLEMENTO_HIS_PADRAO"), QStringLiteral("VALOR"), QStringLiteral("VINCULO_CONTABIL"),
                        QStringLiteral("ESFERA_ORCAMENTARIA"), QStringLiteral("TIPO_ADMINISTRACAO"),
                        QStringLiteral("CPF_ORDENADOR"), QStringLiteral("CPF_CONTADOR"), QStringLiteral("BRANCO2"),
                        QStringLiteral("FINAL"), QStringLiteral("REG000"), QStringLiteral("VELOTESTE"), QStringLiteral("UG"),
                        QStringLiteral("DTINI"), QStringLiteral("DTFIM"), QStringLiteral("CLASS_REC_DESP"),
                        QStringLiteral("COD_LICITACAO")};
    for (const auto &coluna : PreenchimentoNeutroSaldosEcontas())
        colunas << coluna.first;
    // Each placeholder bears the name of its column, which lets the neutral values be bound by
    // column name. Columns and values are built in the same order.
    QStringList valores;
    for (const QString &c : colunas)
        valores << QLatin1Char(':') + c;
    return QStringLiteral("INSERT INTO REG100 (%1) VALUES (%2)").arg(colunas.join(QLatin1Char(',')), valores.join(QLatin1Char(',')));
}

}

InsercaoSaldoEcontas::InsercaoSaldoEcontas(Database &db) : m_q(db.query(insercaoSaldo()))
{
    // The neutral values are bound once, when the object is created. insere binds only the
    // remaining columns, so it relies on the query keeping these bindings from one execution to
    // the next.
    for (const auto &[coluna, valor] : PreenchimentoNeutroSaldosEcontas())
        m_q.bind(coluna, valor);
}

void InsercaoSaldoEcontas::insere(const ContextoEcontas &ctx, const LinhaSaldoEcontas &l)
{
    // One number fills both sequence columns. It is read from a const context and not advanced, so
    // the caller has to move ContadorSequencial on after each row, or the next one gets the same
    // number.
    const QString numero = CompletaComZeros(QStringLiteral("0000000000"), QString::number(ctx.ContadorSequencial));
    const QString vazio(QLatin1String(""));
    m_q.bind(QStringLiteral("TIPOREGISTRO"), QStringLiteral("100"))
        .bind(QStringLiteral("SEQUENCIAL"), numero)
        .bind(QStringLiteral("SEQ_CONTABIL"), numero)
        .bind(QStringLiteral("BRANCO1"), QStringLiteral(" "))
        .bind(QStringLiteral("ESFERA_PODER"), ctx.EsferaPoder)
        .bind(QStringLiteral("ORGAO_UNIDADE_GESTORA"), l.orgao)
        .bind(QStringLiteral("DATA_LANCAMENTO"), vazio)
        .bind(QStringLiteral("COD_EVENTO"), l.evento)
        .bind(QStringLiteral("COD_CONTA"), l.conta)
        .bind(QStringLiteral("OPERACAO_CONTABIL"), vazio)
        .bind(QStringLiteral("COD_HISTORICO_PADRAO"), vazio)
        .bind(QStringLiteral("COMPLEMENTO_HIS_PADRAO"), l.complemento)
        .bind(QStringLiteral("VALOR"), ValorTextoEcontas(l.valor))
        .bind(QStringLiteral("VINCULO_CONTABIL"), vazio)
        .bind(QStringLiteral("ESFERA_ORCAMENTARIA"), vazio)
        .bind(QStringLiteral("TIPO_ADMINISTRACAO"), vazio)
        .bind(QStringLiteral("CPF_ORDENADOR"), vazio)
        .bind(QStringLiteral("CPF_CONTADOR"), vazio)
        .bind(QStringLiteral("BRANCO2"), l.rotulo)
        .bind(QStringLiteral("FINAL"), QStringLiteral("*"))
        .bind(QStringLiteral("REG000"), l.periodo)
        .bind(QStringLiteral("VELOTESTE"), l.valor)
        .bind(QStringLiteral("UG"), l.unidade)
        .bind(QStringLiteral("DTINI"), ctx.DataInicial)
        .bind(QStringLiteral("DTFIM"), ctx.DataFinal)
        .bind(QStringLiteral("CLASS_REC_DESP"), QStringLiteral(" "))
        .bind(QStringLiteral("COD_LICITACAO"), l.licitacao)
        .exec();
}

// Opens emTransacao to other code, with the same joining, commit and rethrow behaviour; the
// template itself is private to this unit.
void EmTransacaoEcontas(ContextoEcontas &ctx, Database &db, const std::function<void()> &trabalho)
{
    emTransacao(ctx, db, trabalho);
}

void SaldosIniciais2020Econtas(ContextoEcontas &ctx, Database &db)
{
    emTransacao(ctx, db, [&] {
        iniciais2020(ctx, db);
        // Only 101 gets the remains to pay in addition. They are staged after the account openings
        // and inside the same transaction.
        if (ctx.codigoPeriodo() == QLatin1String("101"))
            ExecutaConstrutorEcontas(SaldosIniciaisRestosEcontas(), ctx, db);
    });
}

void SaldosFinais2020Econtas(ContextoEcontas &ctx, Database &db)
{
    emTransacao(ctx, db, [&] { finais2020(ctx, db); });
}

void RegistraSaldosEcontas()
{
    // Ties each routine to the name it is started by. The text is the lookup key, so it has to
    // match the caller's spelling exactly, and each routine must keep the common signature of
    // context and database.
    RegistraRotinaEcontas(QStringLiteral("Saldo2020"), SaldosIniciais2020Econtas);
    RegistraRotinaEcontas(QStringLiteral("SaldoF"), SaldosFinais2020Econtas);
    RegistraRotinaEcontas(QStringLiteral("SalI21"), SaldosIniciaisEcontas);
    RegistraRotinaEcontas(QStringLiteral("SalF21"), SaldosFinaisEcontas);
    RegistraRotinaEcontas(QStringLiteral("Saldos-080"), ApuracaoSaldosEcontas);
    RegistraRotinaEcontas(QStringLiteral("SalOrc"), SaldosOrcamentoEcontas);
    RegistraRotinaEcontas(QStringLiteral("AtzRef090"), AtualizaLotesEcontas);
    RegistraRotinaEcontas(QStringLiteral("AtzR90Bal"), AtualizaLotesBalancoEcontas);
}
