/*
 * Builds the yearly files of kinds 130 to 150 from the accounting database. For each kind a fill
 * function computes its figures and stages rows in a table of its own; gravaTipo then reads that
 * table back as text lines, adds up the totals and passes both to GravaArquivoSim. The list
 * returned by TiposContasGovernoSim ties a kind's code, columns, register rows and fill function
 * together. GeraContasGovernoSim walks that list in order inside one transaction, with one
 * LeiturasPcg shared by the fills so that the figures it caches are read from the database once
 * per run. The files are produced in a temporary folder and moved to the output folder after the
 * commit.
 */
#include "SimContasGoverno.h"

#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimContexto.h"
#include "platform/Text.h"

#include <QDate>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace {

using Forma = FormaColunaPcg;
using Valores = std::vector<QVariant>;

// Currency is not a type QVariant knows by itself, so it travels as a custom value; the row lists
// given to insere hold QVariant elements.
QVariant valor(const Currency &v)
{
    return QVariant::fromValue(v);
}

// preencheCX keeps the lost sign as a D or C letter in another column; preencheVP stages the bare
// magnitude.
Currency absoluto(const Currency &v)
{
    return v < Currency() ? -v : v;
}

// Keeps NULL distinct from empty text. The expense groups depend on this: a commitment whose
// function is NULL joins no group, while one with empty text could match an appropriation that
// also has empty text.
std::optional<QString> textoOuNulo(const platform::Query &q, int coluna)
{
    if (q.isNull(coluna))
        return std::nullopt;
    return q.value(coluna).toString();
}

// --- What several kinds read --------------------------------------------------

// Committed, liquidated and paid of a set of commitments.
struct Execucao {
    // All three are net figures: execucao() adds the postings and takes off the annulments or
    // reversals.
    Currency empenhado;
    Currency liquidado;
    Currency pago;
    Execucao &operator+=(const Execucao &o)
    {
        empenhado += o.empenhado;
        liquidado += o.liquidado;
        pago += o.pago;
        return *this;
    }
};

struct Dotacao {
    // The key that CADDOTACAO and EMPDOTACAO are matched against to find the appropriation's
    // credits and commitments.
    qint64 reduzido = 0;
    std::optional<QString> funcao;
    std::optional<QString> subfuncao;
    std::optional<QString> elemento;
    Currency valor;
    // preencheCA uses values 1 to 3 as an array index and passes over rows with NULL or another
    // value.
    std::optional<qint64> tipoCredito;
};

// Carries two codes with different jobs: sequencial finds the account's balances and movements,
// codigo is the one staged in the file and may be NULL.
struct ContaExtra {
    qint64 sequencial = 0;
    std::optional<qint64> codigo;
    QString nome;
    // The side reported when the balance is zero and so has no sign of its own.
    QString natureza;
};

// The leading characters of conta decide which asset, liability or variation group an account
// falls into.
struct ContaPlano {
    QString conta;
    QString nome;
};

// The year's accounting entries, read once in key order.
struct MovimentoContabil {
    std::set<qint64> candidatas;                 // every code other than 0, as DEBITO or CREDITO
    std::map<qint64, Currency> creditos;         // sum of VALOR by CREDITO
    std::map<qint64, Currency> debitos;          // sum of VALOR by DEBITO
    // The inner optional is empty when that first entry has no opposite account. A later entry
    // that does have one will not replace it, so the account then stays without a counterpart.
    std::map<qint64, std::optional<qint64>> debitoDoPrimeiroCredito;   // first entry crediting the account
    std::map<qint64, std::optional<qint64>> creditoDoPrimeiroDebito;   // first entry debiting it
};

// The grouped reads of the run, each made at the first kind that needs it.
class LeiturasPcg {
public:
    // Nothing is read here; a cached reader runs its query at its first call and returns the
    // stored result afterwards. Changes made to the source tables after that first call are
    // therefore not seen by this object. It keeps a reference, so the database must outlive it.
    explicit LeiturasPcg(platform::Database &db) : m_db(db) {}

    // Revenue collected (receipts less their annulments) by classification.
    const std::map<QString, Currency> &arrecadado()
    {
        // The map is created before the sums, so a table without rows still counts as read and is
        // not queried again.
        if (!m_arrecadado) {
            m_arrecadado.emplace();
            somaPorTexto(QStringLiteral("SELECT REOCLASSIFICACAO, SUM(REOVALOR) FROM RECEITA_ORC "
                                        "GROUP BY REOCLASSIFICACAO"),
                         *m_arrecadado, 1);
            // An annulment has no classification of its own here, so it is joined to its receipt
            // and subtracted under the receipt's. Receipts of 1,000 with annulments of 150 under
            // one classification leave 850.
            somaPorTexto(QStringLiteral("SELECT R.REOCLASSIFICACAO, SUM(A.ROAVALOR) FROM RECEITA_ORC_ANULACAO A "
                                        "JOIN RECEITA_ORC R ON R.REOCOD = A.ROARECEITAORC GROUP BY R.REOCLASSIFICACAO"),
                         *m_arrecadado, -1);
        }
        return *m_arrecadado;
    }
    // A classification with no receipts yields zero, so callers need no test for a missing key.
    Currency arrecadadoDe(const QString &classificacao)
    {
        const auto &a = arrecadado();
        const auto i = a.find(classificacao);
        return i == a.end() ? Currency() : i->second;
    }
    // The map is sorted, so keys sharing a prefix lie side by side and the scan can stop at the
    // first that differs. With prefix "1751" it starts past "17499999", adds "17510000" and
    // "17515001", and ends at "17600000".
    Currency arrecadadoComPrefixo(const QString &prefixo)
    {
        Currency total;
        const auto &a = arrecadado();
        for (auto i = a.lower_bound(prefixo); i != a.end() && i->first.startsWith(prefixo); ++i)
            total += i->second;
        return total;
    }

    // Deductions retained from receipts ("X") by the receipt's classification.
    const std::map<QString, Currency> &deducoesRetidas()
    {
        if (!m_retidas) {
            m_retidas.emplace();
            // The sums keep the sign they have in MOV_BANCO; the reversals are subtracted in
            // preencheRD, not here.
            somaPorTexto(QStringLiteral("SELECT R.REOCLASSIFICACAO, SUM(M.MBAVALOR) FROM MOV_BANCO M "
                                        "JOIN RECEITA_ORC R ON R.REOCOD = M.MBACODRECEITAORC "
                                        "WHERE M.MBASUBTIPOLANC = 'X' GROUP BY R.REOCLASSIFICACAO"),
                         *m_retidas, 1);
        }
        return *m_retidas;
    }
    // Their reversals on receipt annulments ("F") by the annulled receipt's classification.
    const std::map<QString, Currency> &deducoesEstornadas()
    {
        if (!m_estornadas) {
            m_estornadas.emplace();
            // The tests on subtype, debit account and annulment are the same as in the second sum
            // of preencheDR. Both describe which postings count as a reversal, so a change to one
            // has to be made to the other.
            somaPorTexto(QStringLiteral("SELECT R.REOCLASSIFICACAO, SUM(M.MBAVALOR) FROM MOV_BANCO M "
                                        "JOIN RECEITA_ORC R ON R.REOCOD = M.MBARECEITAORCANULACAO "
                                        "WHERE M.MBASUBTIPOLANC = 'F' AND M.MBACONTADEBITO IS NOT NULL "
                                        "AND M.MBARECEITAORCANULACAO IS NOT NULL GROUP BY R.REOCLASSIFICACAO"),
                         *m_estornadas, 1);
        }
        return *m_estornadas;
    }

    // Committed, liquidated and paid by the commitments' function, sub-function,
    // nature and appropriation: six grouped sums over the whole tables.
    using ChaveEmpenho = std::tuple<std::optional<QString>, std::optional<QString>, std::optional<QString>,
                                    std::optional<qint64>>;
    // Returns net figures at the finest grain the expense kinds need. preencheDF folds them by
    // function and sub-function, preencheDN by nature and preencheCA by appropriation, so the
    // large tables are summed once for the three kinds.
    const std::map<ChaveEmpenho, Execucao> &execucao()
    {
        if (m_execucao)
            return *m_execucao;
        m_execucao.emplace();
        // Goes into both the SELECT list and the GROUP BY. Its four columns take result positions
        // 0 to 3, which puts the sum at position 4.
        const QString chave = QStringLiteral("E.EMPFUNCAO, E.EMPSUBFUNCAO, E.EMPNATUREZA, E.EMPDOTACAO");
        // One grouped sum: origem runs from the aggregate to the last join, medida points to the
        // Execucao field it feeds, and sinal says whether it adds or subtracts.
        struct Soma {
            const char *origem;
            Currency Execucao::*medida;
            int sinal;
        };
        // Each source must expose EMPENHO under the alias E, because the grouping columns are
        // written with that alias.
        static const Soma somas[] = {
            {"SUM(E.EMPVALOR) FROM EMPENHO E", &Execucao::empenhado, 1},
            {"SUM(A.EMAVALOR) FROM EMPENHOANULACAO A JOIN EMPENHO E ON E.EMPCOD = A.EMAEMPENHO",
             &Execucao::empenhado, -1},
            {"SUM(L.LIQVALOR) FROM LIQUIDACAO L JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO", &Execucao::liquidado, 1},
            {"SUM(A.LQAVALOR) FROM LIQUIDACAOANULACAO A JOIN LIQUIDACAO L ON L.LIQCOD = A.LQALIQUIDACAO "
             "JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO",
             &Execucao::liquidado, -1},
            {"SUM(P.PAGVALOR) FROM PAGAMENTO P JOIN EMPENHO E ON E.EMPCOD = P.PAGEMPENHO", &Execucao::pago, 1},
            // A payment's value once for every reversal of it.
            {"SUM(P.PAGVALOR) FROM PAGAMENTOESTORNO X JOIN PAGAMENTO P ON P.PAGCOD = X.PAEPAGAMENTO "
             "JOIN EMPENHO E ON E.EMPCOD = P.PAGEMPENHO",
             &Execucao::pago, -1},
        };
        for (const Soma &s : somas) {
            // Both texts are passed in a single arg call, so %1 is replaced in its two places and
            // the inserted SQL is not searched again for markers.
            auto q = m_db.query(QStringLiteral("SELECT %1, %2 GROUP BY %1").arg(chave, QString::fromLatin1(s.origem)));
            q.exec();
            while (q.next()) {
                // NULL parts stay in the key as empty optionals. A key not met before starts at
                // zero, so the results of the separate queries merge in any order: 500 committed
                // and 120 annulled under the same key give 380.
                const ChaveEmpenho k{textoOuNulo(q, 0), textoOuNulo(q, 1), textoOuNulo(q, 2),
                                     q.isNull(3) ? std::nullopt : std::optional<qint64>(q.value(3).toLongLong())};
                (*m_execucao)[k].*s.medida += q.money(4) * s.sinal;
            }
        }
        return *m_execucao;
    }

    // Every appropriation, by its reduced code.
    const std::vector<Dotacao> &dotacoes()
    {
        if (!m_dotacoes) {
            m_dotacoes.emplace();
            auto q = m_db.query(QStringLiteral("SELECT DOTREDUZIDO, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTELEMENTO, "
                                               "DOTVALOR, DOTTIPOCREDITO FROM DOTACOES ORDER BY DOTREDUZIDO"));
            q.exec();
            while (q.next())
                m_dotacoes->push_back({q.value(0).toLongLong(), textoOuNulo(q, 1), textoOuNulo(q, 2),
                                       textoOuNulo(q, 3), q.money(4),
                                       q.isNull(5) ? std::nullopt : std::optional<qint64>(q.value(5).toLongLong())});
        }
        return *m_dotacoes;
    }
    // The additional credits of an appropriation by CADTIPO.
    Currency creditos(qint64 dotacao, const QString &tipo)
    {
        // Loads the credits of all appropriations in one grouped read, because the callers ask
        // appropriation by appropriation and type by type.
        if (!m_creditos) {
            m_creditos.emplace();
            auto q = m_db.query(QStringLiteral("SELECT CADDOTACAO, CADTIPO, SUM(CADVALOR) FROM "
                                               "CREDITOADICIONALDETALHE WHERE CADDOTACAO IS NOT NULL AND CADTIPO "
                                               "IS NOT NULL GROUP BY CADDOTACAO, CADTIPO"));
            q.exec();
            while (q.next())
                (*m_creditos)[{q.value(0).toLongLong(), q.value(1).toString()}] += q.money(2);
        }
        // An appropriation without credits of this type is simply absent from the map and reads as
        // zero.
        const auto i = m_creditos->find({dotacao, tipo});
        return i == m_creditos->end() ? Currency() : i->second;
    }
    // Supplementary, special and extraordinary credits less annulments.
    Currency creditosAtualizacao(qint64 dotacao)
    {
        // With X = 100, S = 50, A = 30 and no E the result is 100 + 50 - 30 = 120. The fixed
        // amount is not included; insereGrupo adds it.
        return creditos(dotacao, QStringLiteral("E")) + creditos(dotacao, QStringLiteral("X"))
               + creditos(dotacao, QStringLiteral("S")) - creditos(dotacao, QStringLiteral("A"));
    }

    // The extra-budget accounts by key.
    const std::vector<ContaExtra> &contasExtra()
    {
        if (!m_contasExtra) {
            m_contasExtra.emplace();
            // The order matters beyond presentation: preencheMX numbers its movements by the
            // position of the account in this list.
            auto q = m_db.query(QStringLiteral("SELECT CEOCODIGOSEQ, CEOCOD, CEONOME, CEONATUREZASALDO FROM "
                                               "CONTAS_EXTRAORC ORDER BY CEOCODIGOSEQ"));
            q.exec();
            while (q.next())
                m_contasExtra->push_back({q.value(0).toLongLong(),
                                          q.isNull(1) ? std::nullopt : std::optional<qint64>(q.value(1).toLongLong()),
                                          q.text(QStringLiteral("CEONOME")), q.text(QStringLiteral("CEONATUREZASALDO"))});
        }
        return *m_contasExtra;
    }

    // The plan of accounts by PLCCOD.
    const std::map<qint64, ContaPlano> &planoContas()
    {
        if (!m_plano) {
            // emplace does not overwrite, so a repeated PLCCOD would keep the first row read.
            m_plano.emplace();
            auto q = m_db.query(QStringLiteral("SELECT PLCCOD, PLCCONTA, PLCNOME FROM PLANOCONTAS ORDER BY PLCCOD"));
            q.exec();
            while (q.next())
                m_plano->emplace(q.value(0).toLongLong(), ContaPlano{q.text(QStringLiteral("PLCCONTA")),
                                                                    q.text(QStringLiteral("PLCNOME"))});
        }
        return *m_plano;
    }

    // Gathers everything kinds 146 and 148 need from the entries in one pass. With entries debit
    // 10, credit 20, value 100 and then debit 30, credit 20, value 50, account 20 has credits of
    // 150 and its first counterpart is 10.
    const MovimentoContabil &movimentoContabil()
    {
        if (m_movimento)
            return *m_movimento;
        m_movimento.emplace();
        MovimentoContabil &m = *m_movimento;
        // The ordering by key defines which entry is the first one for an account; without it the
        // counterparts could change from run to run.
        auto q = m_db.query(QStringLiteral("SELECT DEBITO, CREDITO, VALOR FROM TEMPMOVCONTABIL ORDER BY TMCCOD"));
        q.exec();
        while (q.next()) {
            const std::optional<qint64> debito =
                q.isNull(0) ? std::nullopt : std::optional<qint64>(q.value(0).toLongLong());
            const std::optional<qint64> credito =
                q.isNull(1) ? std::nullopt : std::optional<qint64>(q.value(1).toLongLong());
            const Currency v = q.money(2);
            if (debito) {
                // Code 0 is still summed and given a counterpart, but it is kept out of the
                // candidates and so never becomes a row.
                if (*debito != 0)
                    m.candidatas.insert(*debito);
                m.debitos[*debito] += v;
                // try_emplace leaves an existing key alone, which is what keeps the first entry's
                // counterpart.
                m.creditoDoPrimeiroDebito.try_emplace(*debito, credito);
            }
            if (credito) {
                if (*credito != 0)
                    m.candidatas.insert(*credito);
                m.creditos[*credito] += v;
                m.debitoDoPrimeiroCredito.try_emplace(*credito, debito);
            }
        }
        return m;
    }

    // Sums by an integer key, from (key, sum) rows.
    std::map<qint64, Currency> somaPorCodigo(const QString &sql, const platform::Params &params = {})
    {
        // Unlike the cached readers this runs its query at each call, so callers hold the result
        // in a local instead of calling it inside a loop. Rows with a NULL key are dropped.
        std::map<qint64, Currency> soma;
        auto q = m_db.query(sql);
        q.bind(params).exec();
        while (q.next())
            if (!q.isNull(0))
                soma[q.value(0).toLongLong()] += q.money(1);
        return soma;
    }

private:
    // Adds into a map that may already have content, so a second call with sinal -1 subtracts
    // annulments from the receipts summed by the first. Rows without a classification are left
    // out.
    void somaPorTexto(const QString &sql, std::map<QString, Currency> &destino, int sinal)
    {
        auto q = m_db.query(sql);
        q.exec();
        while (q.next())
            if (!q.isNull(0))
                destino[q.value(0).toString()] += q.money(1) * sinal;
    }

    platform::Database &m_db;
    // In these caches an empty optional means not read yet, which is different from a read that
    // found no rows.
    std::optional<std::map<QString, Currency>> m_arrecadado;
    std::optional<std::map<QString, Currency>> m_retidas;
    std::optional<std::map<QString, Currency>> m_estornadas;
    std::optional<std::map<ChaveEmpenho, Execucao>> m_execucao;
    std::optional<std::vector<Dotacao>> m_dotacoes;
    std::optional<std::map<std::pair<qint64, QString>, Currency>> m_creditos;
    std::optional<std::vector<ContaExtra>> m_contasExtra;
    // candidatas() hands out pointers to the elements of this map. They stay valid because the map
    // is not changed after it has been loaded.
    std::optional<std::map<qint64, ContaPlano>> m_plano;
    std::optional<MovimentoContabil> m_movimento;
};

// Reads a missing key as zero without inserting it, which operator[] would do and a const map does
// not allow.
Currency de(const std::map<qint64, Currency> &m, qint64 chave)
{
    const auto i = m.find(chave);
    return i == m.end() ? Currency() : i->second;
}

} // namespace

// --- The frame ------------------------------------------------------------------

// A kind's fill: the run's context and reads, and the one insert of its staging table.
class PreenchimentoPcg {
public:
    // Prepares one INSERT for the whole kind, with each parameter named after its column, such as
    // RD_PREVISAO and :RD_PREVISAO, so insere can bind by the column's name. The kind is held by
    // reference and must outlive this object; the static list behind TiposContasGovernoSim ensures
    // that.
    PreenchimentoPcg(SimContexto &ctx, platform::Database &db, LeiturasPcg &leituras, const TipoPcg &tipo)
        : ctx(ctx), db(db), leituras(leituras), m_tipo(tipo)
    {
        QStringList nomes, parametros;
        for (const ColunaPcg &c : tipo.colunas) {
            nomes << c.nome;
            parametros << u':' + c.nome;
        }
        m_insercao = std::make_unique<platform::Query>(
            db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(tipo.tabela(), nomes.join(QStringLiteral(", ")), parametros.join(QStringLiteral(", "))));
    }

    // One staged row: the kind's own columns after the code, the
    // municipality and the exercise.
    void insere(const Valores &valores)
    {
        // Values are matched to columns by position alone, so the order in a fill function has to
        // follow the column list in montaTipos. Kind 140 passes 6 values for its 9 columns. The
        // count is checked only in builds with assertions enabled, and a swapped pair is not
        // detected at all.
        Q_ASSERT(valores.size() + 3 == m_tipo.colunas.size());
        m_insercao->bind(m_tipo.colunas[0].nome, m_tipo.codigo)
            .bind(m_tipo.colunas[1].nome, ctx.CodigoMunicipio)
            .bind(m_tipo.colunas[2].nome, QString::number(ctx.Exercicio));
        for (size_t i = 0; i < valores.size(); ++i)
            m_insercao->bind(m_tipo.colunas[i + 3].nome, valores[i]);
        m_insercao->exec();
        // The count is passed to gravaTipo as the expected total for its progress display.
        ++m_linhas;
        ctx.eventos();
    }
    // ProgressBar1 over the source rows of the step.
    void progresso(int feitos, int total) const { ctx.progressoItens(feitos, total); }
    int linhas() const { return m_linhas; }

    SimContexto &ctx;
    platform::Database &db;
    LeiturasPcg &leituras;

private:
    const TipoPcg &m_tipo;
    std::unique_ptr<platform::Query> m_insercao;
    int m_linhas = 0;
};

namespace {

// --- Budget execution: 130 to 138 -----------------------------------------------

void preencheRD(PreenchimentoPcg &p)
{
    // Stages one row per budget line, without grouping, so two lines with the same classification
    // remain two rows with the same collected amount.
    auto q = p.db.query(QStringLiteral("SELECT ORCNATUREZARECEITA, ORCPREVISAO FROM ORCAMENTORECEITA ORDER BY ORCCOD"));
    q.exec();
    while (q.next()) {
        const std::optional<QString> classificacao = textoOuNulo(q, 0);
        Currency arrecadado;
        if (classificacao && classificacao->startsWith(u'9')) {
            // A deduction: the deductions retained from the receipts of its
            // revenue, less those reversed on annulments (whose key drops one
            // character more), else what was received under its own code.
            const QString retida = u'1' + classificacao->mid(1, 11);
            const QString estornada = u'1' + classificacao->mid(2, 10);
            const auto &x = p.leituras.deducoesRetidas();
            const auto &f = p.leituras.deducoesEstornadas();
            const auto ix = x.find(retida);
            const auto jf = f.find(estornada);
            arrecadado = (ix == x.end() ? Currency() : ix->second) - (jf == f.end() ? Currency() : jf->second);
            // Also taken when retained and reversed amounts cancel out, not just when neither
            // exists.
            if (arrecadado.isZero())
                arrecadado = p.leituras.arrecadadoDe(*classificacao);
            // Deductions are staged as negative amounts: 800 retained and 100 reversed give 700,
            // stored as -700. A result that is already negative is left as it is.
            if (arrecadado > Currency())
                arrecadado = -arrecadado;
        } else if (classificacao) {
            arrecadado = p.leituras.arrecadadoDe(*classificacao);
        }
        // A NULL classification is staged as a typed null with zero collected, so the budget line
        // and its forecast still appear.
        p.insere({classificacao ? QVariant(*classificacao) : QVariant(QMetaType(QMetaType::QString)),
                  valor(q.money(1)), valor(arrecadado)});
    }
}

// The revenue classification of the FUNDEB transfers received: "1751" from
// the classification of 2022 on, "1724" before.
QString prefixoFundebRecebido(int exercicio)
{
    return exercicio >= 2022 ? QStringLiteral("1751") : QStringLiteral("1724");
}

// Stages a single row built from totals over the whole tables.
void preencheDR(PreenchimentoPcg &p)
{
    auto q = p.db.query(QStringLiteral(
        "SELECT SUM(CASE WHEN MBASUBTIPOLANC = 'X' THEN MBAVALOR END), SUM(CASE WHEN MBASUBTIPOLANC = 'F' AND "
        "MBACONTADEBITO IS NOT NULL AND MBARECEITAORCANULACAO IS NOT NULL THEN MBAVALOR END) FROM MOV_BANCO"));
    q.exec();
    // An aggregate without GROUP BY returns exactly one row even over an empty table, so the
    // result needs no test.
    q.next();
    const Currency deducao = q.money(0) - q.money(1);
    const Currency recebido = p.leituras.arrecadadoComPrefixo(prefixoFundebRecebido(p.ctx.Exercicio));
    // The part of the deduction not covered by what was received, with zero as the floor: a
    // deduction of 1,000 against 700 received gives 300, against 1,200 received it gives 0.
    Currency negativo = deducao - recebido;
    if (negativo < Currency())
        negativo = Currency();
    // The fourth column, DR_OUT_DED_FUNDEB, has no source and is staged as zero.
    p.insere({valor(p.leituras.arrecadadoComPrefixo(QStringLiteral("12102907"))), valor(negativo), valor(deducao),
              valor(Currency()), valor(p.leituras.arrecadadoComPrefixo(QStringLiteral("121046")))});
}

// The fixed, updated, committed, liquidated and paid of a group of appropriations.
struct GrupoDespesa {
    Currency fixado;
    // Holds only the net additional credits while the group is being summed. The updated amount
    // appears in insereGrupo as fixado + atualizado: 1,000 fixed and 120 of credits are staged as
    // 1,000 and 1,120.
    Currency atualizado;
    Execucao execucao;
};

// Takes the key columns by value and appends the five amounts to that copy. Kinds 134 and 136 both
// end with these five columns in this order, after two key columns and one key column
// respectively.
void insereGrupo(PreenchimentoPcg &p, Valores chave, const GrupoDespesa &g)
{
    chave.insert(chave.end(), {valor(g.fixado), valor(g.fixado + g.atualizado), valor(g.execucao.empenhado),
                               valor(g.execucao.liquidado), valor(g.execucao.pago)});
    p.insere(chave);
}

QVariant textoNulo(const std::optional<QString> &t)
{
    return t ? QVariant(*t) : QVariant(QMetaType(QMetaType::QString));
}

// The appropriations define the groups and the execution is then added to them. Because the map is
// sorted, rows are staged by function and sub-function, with NULL keys first.
void preencheDF(PreenchimentoPcg &p)
{
    using Par = std::pair<std::optional<QString>, std::optional<QString>>;
    std::map<Par, GrupoDespesa> grupos;
    for (const Dotacao &d : p.leituras.dotacoes()) {
        GrupoDespesa &g = grupos[{d.funcao, d.subfuncao}];
        g.fixado += d.valor;
        g.atualizado += p.leituras.creditosAtualizacao(d.reduzido);
    }
    for (const auto &[k, e] : p.leituras.execucao()) {
        const auto &[funcao, subfuncao, natureza, dotacao] = k;
        // A group with a NULL part can exist through its appropriations, but it receives no
        // execution; NULL matches nothing here, as in an SQL join.
        if (!funcao || !subfuncao)
            continue;
        // find is used instead of operator[] so that commitments whose pair has no appropriation
        // do not create a group of their own.
        if (const auto g = grupos.find({funcao, subfuncao}); g != grupos.end())
            g->second.execucao += e;
    }
    int feitos = 0;
    for (const auto &[par, g] : grupos) {
        insereGrupo(p, {textoNulo(par.first), textoNulo(par.second)}, g);
        p.progresso(++feitos, int(grupos.size()));
    }
}

// Works like preencheDF with a single key: the appropriation's DOTELEMENTO is matched with the
// commitment's EMPNATUREZA.
void preencheDN(PreenchimentoPcg &p)
{
    std::map<std::optional<QString>, GrupoDespesa> grupos;
    for (const Dotacao &d : p.leituras.dotacoes()) {
        GrupoDespesa &g = grupos[d.elemento];
        g.fixado += d.valor;
        g.atualizado += p.leituras.creditosAtualizacao(d.reduzido);
    }
    for (const auto &[k, e] : p.leituras.execucao()) {
        const std::optional<QString> &natureza = std::get<2>(k);
        if (!natureza)
            continue;
        if (const auto g = grupos.find(natureza); g != grupos.end())
            g->second.execucao += e;
    }
    int feitos = 0;
    for (const auto &[elemento, g] : grupos) {
        insereGrupo(p, {textoNulo(elemento)}, g);
        p.progresso(++feitos, int(grupos.size()));
    }
}

void preencheCA(PreenchimentoPcg &p)
{
    // The shared execution is split by function, sub-function and nature as well, so the entries
    // of one appropriation are added together first.
    std::map<qint64, Currency> empenhadoPorDotacao;
    for (const auto &[k, e] : p.leituras.execucao())
        if (const std::optional<qint64> &dotacao = std::get<3>(k))
            empenhadoPorDotacao[*dotacao] += e.empenhado;
    // By appropriation type 1 (approved budget), 2 (special) and 3 (extraordinary).
    Currency suplementar[4], anulado[4], empenhado[4];
    for (const Dotacao &d : p.leituras.dotacoes()) {
        if (!d.tipoCredito || *d.tipoCredito < 1 || *d.tipoCredito > 3)
            continue;
        const int t = int(*d.tipoCredito);
        suplementar[t] += p.leituras.creditos(d.reduzido, QStringLiteral("S"));
        anulado[t] += p.leituras.creditos(d.reduzido, QStringLiteral("A"));
        empenhado[t] += de(empenhadoPorDotacao, d.reduzido);
    }
    // These sums cover the whole table and do not look at the appropriation's type, unlike the
    // arrays above.
    auto q = p.db.query(QStringLiteral(
        "SELECT SUM(CASE WHEN CADTIPO = 'X' THEN CADVALOR END), SUM(CASE WHEN CADTIPO = 'E' THEN CADVALOR END), "
        "SUM(CADSUPERAVIT), SUM(CADEXCESSO), SUM(CADCREDITO) FROM CREDITOADICIONALDETALHE"));
    q.exec();
    q.next();
    // The values alternate between the two sources to follow the column order of kind 138:
    // supplementary for type 1, X credits, supplementary for type 2, E credits, supplementary for
    // type 3, and then the annulments, funding sources and commitments.
    p.insere({valor(suplementar[1]), valor(q.money(0)), valor(suplementar[2]), valor(q.money(1)),
              valor(suplementar[3]), valor(anulado[1]), valor(anulado[2]), valor(anulado[3]), valor(q.money(2)),
              valor(q.money(3)), valor(q.money(4)), valor(empenhado[2]), valor(empenhado[3])});
}

// --- Balances, extra-budget and patrimonial accounts, signatories: 140 to 150 --

void preencheSF(PreenchimentoPcg &p)
{
    // An opening balance marked 2 counts as negative, so 500 marked 1 and 200 marked 2 give 300.
    // The map's keys are the account types: 1 feeds the cash column and 2 the bank column.
    const std::map<qint64, Currency> inicial = p.leituras.somaPorCodigo(QStringLiteral(
        "SELECT CONTIPO, SUM(CASE WHEN CONTIPOSALDOINICIAL = 2 THEN -CONSALDOINICIAL ELSE CONSALDOINICIAL END) "
        "FROM CONTA WHERE CONTIPO IN (1, 2) GROUP BY CONTIPO"));
    // The balance at the year's end of every cash or bank account whose bank
    // and budget unit exist and whose unit belongs to a managing unit, each
    // account once.
    const std::map<qint64, Currency> final = p.leituras.somaPorCodigo(
        QStringLiteral(
            "SELECT C.CONTIPO, SUM(S.TOTAL) FROM CONTA C "
            "LEFT JOIN SP_SALDO(:DATASEL, C.CONCOD, :DATAOCO, 0, 0) S ON 1 = 1 "
            "WHERE C.CONTIPO IN (1, 2) AND EXISTS (SELECT 1 FROM BANCO B WHERE B.BANCOD = C.CONBANCO) "
            "AND EXISTS (SELECT 1 FROM UNIDADEORCAMENTARIA U WHERE U.UNDCODORGAO = C.CONORGAO "
            "AND U.UNDCODIGO = C.CONUNIDADEORCAMENTARIA) "
            "AND EXISTS (SELECT 1 FROM UND_ORC_UND_GES G JOIN UNIDADEGESTORA N ON N.UNICOD = G.UOGUNIDADEGESTORA "
            "WHERE G.UOGORGAO = C.CONORGAO AND G.UOGUNIDADE = C.CONUNIDADEORCAMENTARIA) "
            "GROUP BY C.CONTIPO"),
        {{QStringLiteral("DATASEL"), QDate(p.ctx.Exercicio, 12, 31)}, {QStringLiteral("DATAOCO"), QDate(9999, 12, 31)}});
    // The third and sixth columns, SF_SALDO_EXATORES_INI and SF_SALDO_EXATORES_FIN, are staged as
    // zero.
    p.insere({valor(de(inicial, 1)), valor(de(inicial, 2)), valor(Currency()), valor(de(final, 1)),
              valor(de(final, 2)), valor(Currency())});
}

void preencheCX(PreenchimentoPcg &p)
{
    // Turns the D and C rows of an account into one signed figure: D 300 and C 450 give -150,
    // which is staged below as 150 with the letter C.
    const std::map<qint64, Currency> saldo = p.leituras.somaPorCodigo(QStringLiteral(
        "SELECT SCECOD, SUM(CASE WHEN SCETIPOSALDO = 'D' THEN SCESALDO WHEN SCETIPOSALDO = 'C' THEN -SCESALDO END) "
        "FROM SALDO_CONTA_EXTRA GROUP BY SCECOD"));
    const auto &contas = p.leituras.contasExtra();
    int feitos = 0;
    // Every extra-budget account is staged, including those without a balance row; they get zero
    // and the letter from their own record.
    for (const ContaExtra &c : contas) {
        const Currency s = de(saldo, c.sequencial);
        const QString tipo = s > Currency() ? QStringLiteral("D") : s < Currency() ? QStringLiteral("C") : c.natureza;
        p.insere({c.codigo ? QVariant(*c.codigo) : QVariant(QMetaType(QMetaType::LongLong)), c.nome.left(60),
                  valor(absoluto(s)), tipo});
        p.progresso(++feitos, int(contas.size()));
    }
}

// Computes up to four movements per extra-budget account: receipts, expenses, and the credit and
// debit entries of LANCACONTABEIS. The sums are made for all accounts beforehand, so the loop does
// no queries apart from the inserts.
void preencheMX(PreenchimentoPcg &p)
{
    LeiturasPcg &l = p.leituras;
    // Movements of receipts and of expense processes, less their annulments
    // (the movement's value once per annulment row).
    const auto receitas = l.somaPorCodigo(QStringLiteral(
        "SELECT MOECONTAEXTRA, SUM(MOEVALOR) FROM MOVIMENTO_EXTRA WHERE MOETALAORECEITA IS NOT NULL "
        "GROUP BY MOECONTAEXTRA"));
    const auto receitasAnuladas = l.somaPorCodigo(QStringLiteral(
        "SELECT M.MOECONTAEXTRA, SUM(M.MOEVALOR) FROM MOVIMENTO_EXTRA_ANULACAO A JOIN MOVIMENTO_EXTRA M "
        "ON M.MOECOD = A.MEAMOVIMENTOEXTRA WHERE M.MOETALAORECEITA IS NOT NULL GROUP BY M.MOECONTAEXTRA"));
    const auto despesas = l.somaPorCodigo(QStringLiteral(
        "SELECT MOECONTAEXTRA, SUM(MOEVALOR) FROM MOVIMENTO_EXTRA WHERE MOEPROCESSODESPESA IS NOT NULL "
        "GROUP BY MOECONTAEXTRA"));
    const auto despesasAnuladas = l.somaPorCodigo(QStringLiteral(
        "SELECT M.MOECONTAEXTRA, SUM(M.MOEVALOR) FROM MOVIMENTO_EXTRA_ANULACAO A JOIN MOVIMENTO_EXTRA M "
        "ON M.MOECOD = A.MEAMOVIMENTOEXTRA WHERE M.MOEPROCESSODESPESA IS NOT NULL GROUP BY M.MOECONTAEXTRA"));
    // Remains-to-pay payments less their reversals by the commitment's exercise.
    const auto restos = l.somaPorCodigo(QStringLiteral(
        "SELECT E.RPEEXERCICIO, SUM(P.RPGVALOR) FROM RPPAGAMENTO P JOIN RPEMPENHO E ON E.RPECOD = P.RPGRPEMPENHO "
        "GROUP BY E.RPEEXERCICIO"));
    const auto restosEstornados = l.somaPorCodigo(QStringLiteral(
        "SELECT E.RPEEXERCICIO, SUM(X.RPEVALOR) FROM RPPAGAMENTOESTORNO X JOIN RPPAGAMENTO P "
        "ON P.RPGCOD = X.RPERPPAGAMENTO JOIN RPEMPENHO E ON E.RPECOD = P.RPGRPEMPENHO GROUP BY E.RPEEXERCICIO"));
    // Entries that name no extra-budget account form a group with a NULL key, which somaPorCodigo
    // discards.
    const auto creditados = l.somaPorCodigo(QStringLiteral(
        "SELECT LANCCONTAEXTRACRED, SUM(LANCVALOR) FROM LANCACONTABEIS GROUP BY LANCCONTAEXTRACRED"));
    const auto debitados = l.somaPorCodigo(QStringLiteral(
        "SELECT LANCCONTAEXTRADEB, SUM(LANCVALOR) FROM LANCACONTABEIS GROUP BY LANCCONTAEXTRADEB"));

    const auto &contas = l.contasExtra();
    // Each account reserves four consecutive numbers, used or not, so a movement's number depends
    // only on the account's position and the kind of movement. The DD movement of the second
    // account is 100000001 + 4 + 1 = 100000006.
    qint64 numero = 100000001;
    int feitos = 0;
    for (const ContaExtra &c : contas) {
        Currency debitos;
        // The comparison is on the exact first 14 characters of the name, including case. These
        // accounts take their debits from the remains-to-pay payments instead of the expense
        // movements.
        if (c.nome.left(14) == QLatin1String("RESTOS A PAGAR")) {
            // The exercise of the remains: the code's text from its sixth character.
            bool numerico = false;
            // For code 211102019 the text from index 5 is "2019", and the payments of that
            // exercise are used. A NULL or shorter code leaves an empty text, which does not
            // convert, so the debits stay at zero.
            const qint64 exercicio =
                (c.codigo ? QString::number(*c.codigo) : QString()).mid(5, 9).toLongLong(&numerico);
            if (numerico)
                debitos = de(restos, exercicio) - de(restosEstornados, exercicio);
        } else {
            debitos = de(despesas, c.sequencial) - de(despesasAnuladas, c.sequencial);
        }
        const struct {
            const char *descricao;
            const char *tipo;
            Currency total;
        } movimentos[] = {
            {"Total de Craditos à Conta", "CR", de(receitas, c.sequencial) - de(receitasAnuladas, c.sequencial)},
            {"Total de Débitos à Conta", "DD", debitos},
            {"Total de Cráditos à Conta", "CV", de(creditados, c.sequencial)},
            {"Total de Débitos à Conta", "DV", de(debitados, c.sequencial)},
        };
        for (const auto &m : movimentos) {
            // Zero and negative totals are not staged.
            if (m.total > Currency())
                p.insere({c.codigo ? QVariant(*c.codigo) : QVariant(QMetaType(QMetaType::LongLong)), numero,
                          QString::fromUtf8(m.descricao), QString::fromLatin1(m.tipo), valor(m.total)});
            // Sits outside the test so that a movement left out still uses up its number.
            ++numero;
        }
        p.progresso(++feitos, int(contas.size()));
    }
}

// The plan accounts of the year's entries, in key order, whose code begins
// with one of the prefixes.
std::vector<std::pair<qint64, const ContaPlano *>> candidatas(LeiturasPcg &l, const QStringList &prefixos)
{
    // The pointers refer to the plan held by the LeiturasPcg passed in, so the list must not
    // outlive it.
    std::vector<std::pair<qint64, const ContaPlano *>> contas;
    const auto &plano = l.planoContas();
    for (const qint64 cod : l.movimentoContabil().candidatas) {
        const auto c = plano.find(cod);
        // An account code used in an entry but absent from the plan is passed over.
        if (c == plano.end())
            continue;
        for (const QString &prefixo : prefixos)
            if (c->second.conta.startsWith(prefixo)) {
                contas.emplace_back(cod, &c->second);
                // Stops at the first matching prefix, so an account cannot be listed twice when
                // prefixes overlap.
                break;
            }
    }
    return contas;
}

// Takes balances only for accounts that had entries in the year, since candidatas() starts from
// those. An account with a balance and no movement does not appear.
void preencheCP(PreenchimentoPcg &p)
{
    const auto debitos = p.leituras.somaPorCodigo(QStringLiteral(
        "SELECT PLCCOD, SUM(SPCSALDO) FROM SALDO_PLANO_CONTAS WHERE SPCTIPOSALDO = 'D' GROUP BY PLCCOD"));
    const auto creditos = p.leituras.somaPorCodigo(QStringLiteral(
        "SELECT PLCCOD, SUM(SPCSALDO) FROM SALDO_PLANO_CONTAS WHERE SPCTIPOSALDO = 'C' GROUP BY PLCCOD"));
    const struct {
        QStringList prefixos;
        // Multiplies debit less credit. A liability with 900 debit and 1,000 credit gives -100 *
        // -1 = 100.
        int sinal;   // assets debit less credit, liabilities credit less debit
        const char *tipo;
    } grupos[] = {
        {{QStringLiteral("1421"), QStringLiteral("1422"), QStringLiteral("1221")}, 1, "A"},
        {{QStringLiteral("22244")}, -1, "P"},
    };
    for (const auto &g : grupos) {
        for (const auto &[cod, conta] : candidatas(p.leituras, g.prefixos)) {
            const QString digitos = conta->conta.left(9);
            bool numerico = false;
            const qint64 codigo = digitos.toLongLong(&numerico);
            // The code column needs a number, so a mask or letter within the first nine characters
            // ends the whole run by exception, before the commit is reached.
            if (!numerico)
                throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(digitos));
            p.insere({codigo, conta->nome.left(60), valor((de(debitos, cod) - de(creditos, cod)) * g.sinal),
                      QString::fromLatin1(g.tipo)});
        }
    }
}

// Stages one row per account with variation entries. The code and description come from the
// counterpart account, while the amount is that of the account itself.
void preencheVP(PreenchimentoPcg &p)
{
    const MovimentoContabil &m = p.leituras.movimentoContabil();
    const auto &plano = p.leituras.planoContas();
    // Credited accounts take the debit account of their first crediting
    // entry as counterpart; debited ones the credit account of their first
    // debiting entry.
    const struct {
        const char *tipo;
        QStringList prefixos;
        bool porCredito;
    } grupos[] = {
        {"MA", {QStringLiteral("61")}, true},
        {"MP", {QStringLiteral("51")}, false},
        {"IA", {QStringLiteral("62"), QStringLiteral("94")}, true},
        {"IP", {QStringLiteral("52")}, false},
    };
    // Increased before use, so the first number given is 100000001. The count runs on across the
    // four groups and includes accounts that end up without a row, which leaves gaps.
    qint64 numero = 100000000;
    for (const auto &g : grupos) {
        // Accounts are shown to the user during the first group only, and only if the context has
        // a callback for it.
        const bool mostra = QLatin1String(g.tipo) == QLatin1String("MA");
        for (const auto &[cod, conta] : candidatas(p.leituras, g.prefixos)) {
            ++numero;
            if (mostra && p.ctx.mostraDado)
                p.ctx.mostraDado(conta->conta);
            const auto &primeiros = g.porCredito ? m.debitoDoPrimeiroCredito : m.creditoDoPrimeiroDebito;
            const ContaPlano *contrapartida = nullptr;
            // Two things can be missing: the first entry may have no opposite account, and that
            // account may not be in the plan. Either way the pointer stays null.
            if (const auto e = primeiros.find(cod); e != primeiros.end() && e->second)
                if (const auto c = plano.find(*e->second); c != plano.end())
                    contrapartida = &c->second;
            const QString descricao = contrapartida ? contrapartida->nome.left(60) : QString();
            // Covers both a missing counterpart and one with a blank name. It also guarantees that
            // contrapartida is not null in the lines below, so this test has to stay ahead of
            // them.
            if (descricao.isEmpty())
                continue;
            bool numerico = false;
            qint64 codigo = contrapartida->conta.left(9).toLongLong(&numerico);
            // A code that is not numeric becomes 0 here, whereas preencheCP stops the run in the
            // same situation.
            if (!numerico)
                codigo = 0;
            // Credits of 700 and debits of 250 give 450. In the debit groups the difference is
            // usually negative, and absoluto makes one formula serve both sides.
            p.insere({codigo, numero, descricao, QString::fromLatin1(g.tipo),
                      valor(absoluto(de(m.creditos, cod) - de(m.debitos, cod)))});
        }
    }
}

void preencheRC(PreenchimentoPcg &p)
{
    // PESSOA is joined once for each role, with LEFT JOIN so that a signature record lacking one
    // of the roles still produces its row. The SELECT list is in the order of the staged columns.
    auto q = p.db.query(QStringLiteral(
        "SELECT G.PESCPF, G.PESNOME, C.PESCPF, A.ASSCRC, C.PESNOME, E.PESCNPJ, E.PESNOME, I.PESCPF, I.PESNOME, "
        "F.PESCNPJ, F.PESNOME FROM ASSINATURASIM A LEFT JOIN PESSOA G ON G.PESCOD = A.ASSGESTORRESP "
        "LEFT JOIN PESSOA C ON C.PESCOD = A.ASSCONTADOR LEFT JOIN PESSOA E ON E.PESCOD = A.ASSEMPRESACONTABIL "
        "LEFT JOIN PESSOA I ON I.PESCOD = A.ASSASSESSORRESP LEFT JOIN PESSOA F ON F.PESCOD = A.ASSEMPRESAINFOR "
        "ORDER BY A.ASSCOD"));
    q.exec();
    const auto texto = [&q](int coluna) { return q.isNull(coluna) ? QString() : q.value(coluna).toString(); };
    while (q.next()) {
        QString cpfContador = texto(2);
        // Restores leading zeros lost in storage: "98765" becomes "00000098765". An empty value
        // stays empty instead of turning into eleven zeros.
        if (!cpfContador.isEmpty() && cpfContador.size() < 11)
            cpfContador = cpfContador.rightJustified(11, u'0');
        p.insere({texto(0), texto(1).left(40), cpfContador,
                  CompletaComZeros(QStringLiteral("00000000000"), texto(3).left(11)), texto(4).left(40), texto(5),
                  texto(6).left(40), texto(7), texto(8).left(40), texto(9), texto(10).left(40)});
    }
}

// --- The kinds -------------------------------------------------------------------

std::vector<ColunaPcg> colunas(const QString &kk, std::initializer_list<ColunaPcg> proprias)
{
    // insere fills these three by index with the code, the municipality and the exercise, so they
    // must remain the first columns of every kind.
    std::vector<ColunaPcg> c{{kk + QStringLiteral("_TIPO_DOCUMENTO"), Forma::Aspas},
                             {kk + QStringLiteral("_CODIGO_MUNICIPIO"), Forma::Aspas},
                             {kk + QStringLiteral("_EXERCICIO"), Forma::Simples}};
    c.insert(c.end(), proprias);
    return c;
}

// The form attached by these three helpers decides how gravaTipo writes the column: Aspas through
// texto, Simples through bruto and Valor through valor.
ColunaPcg aspas(const char *nome)
{
    return {QString::fromLatin1(nome), Forma::Aspas};
}
ColunaPcg simples(const char *nome)
{
    return {QString::fromLatin1(nome), Forma::Simples};
}
ColunaPcg dinheiro(const char *nome)
{
    return {QString::fromLatin1(nome), Forma::Valor};
}

// "Extraordin" + the no-break space of the ANSI code page + "rio".
QString extraordinario(const char *antes)
{
    return QString::fromLatin1(antes) + QChar(0xA0) + QStringLiteral("rio");
}

// The order of this list is the order of the run. A column's name is used as the SQL column, as
// the bind parameter and to find the column a register row totals, so it must be spelled as in the
// staging table. Every kind needs at least one register row, because gravaTipo takes the first
// without a test.
std::vector<TipoPcg> montaTipos()
{
    std::vector<TipoPcg> t;
    t.push_back({QStringLiteral("130"), QStringLiteral("RD"), QStringLiteral("Receitas Orçamentárias e Deduções"),
                 colunas(QStringLiteral("RD"), {aspas("RD_CLASS_RECEITA"), dinheiro("RD_PREVISAO"),
                                                dinheiro("RD_ARRECADADO")}),
                 {{QStringLiteral("RD_PREVISAO"), QStringLiteral("11 -Previsto")},
                  {QStringLiteral("RD_ARRECADADO"), QStringLiteral("12 -Arrecadado")}},
                 preencheRD});
    t.push_back({QStringLiteral("132"), QStringLiteral("DR"), QStringLiteral("Dedução da receita Corrente Líquida"),
                 colunas(QStringLiteral("DR"),
                         {dinheiro("DR_VL_CONT_PREVIDENCIARIA"), dinheiro("DR_RES_NEG_FUNDEB"),
                          dinheiro("DR_DED_FORM_FUNDEB"), dinheiro("DR_OUT_DED_FUNDEB"), dinheiro("DR_COMP_FINAN_ORPS")}),
                 {{QStringLiteral("DR_COMP_FINAN_ORPS"), QStringLiteral("21")}},
                 preencheDR});
    t.push_back({QStringLiteral("134"), QStringLiteral("DF"), QStringLiteral("Despesa por Função e Sub-Função"),
                 colunas(QStringLiteral("DF"),
                         {aspas("DF_COD_FUNCAO"), aspas("DF_COD_SUBFUNCAO"), dinheiro("DF_FIXADO"),
                          dinheiro("DF_ATUALIZADO"), dinheiro("DF_ENPENHADO"), dinheiro("DF_LIQUIDADO"),
                          dinheiro("DF_PAGO")}),
                 {{QStringLiteral("DF_FIXADO"), QStringLiteral("31 -Fixado")},
                  {QStringLiteral("DF_ATUALIZADO"), QStringLiteral("32 -Fixado Atualizado")},
                  {QStringLiteral("DF_ENPENHADO"), QStringLiteral("33 -Empenhado")},
                  {QStringLiteral("DF_LIQUIDADO"), QStringLiteral("34 -Liquidado")},
                  {QStringLiteral("DF_PAGO"), QStringLiteral("35 -Pago")}},
                 preencheDF});
    t.push_back({QStringLiteral("136"), QStringLiteral("DN"), QStringLiteral("Despesa por Natureza"),
                 colunas(QStringLiteral("DN"),
                         {aspas("DN_NAT_DESPESA"), dinheiro("DN_FIXADO"), dinheiro("DN_ATUALIZADO"),
                          dinheiro("DN_ENPENHADO"), dinheiro("DN_LIQUIDADO"), dinheiro("DN_PAGO")}),
                 {{QStringLiteral("DN_FIXADO"), QStringLiteral("41 -Fixado")},
                  {QStringLiteral("DN_ATUALIZADO"), QStringLiteral("42 -Fixado Atualizado")},
                  {QStringLiteral("DN_ENPENHADO"), QStringLiteral("43 -Empenhado")},
                  {QStringLiteral("DN_LIQUIDADO"), QStringLiteral("44 -Liquidado")},
                  {QStringLiteral("DN_PAGO"), QStringLiteral("45 -Pago")}},
                 preencheDN});
    // Thirteen amounts are staged, but only the first five have a register row and therefore a
    // total.
    t.push_back({QStringLiteral("138"), QStringLiteral("CA"), QStringLiteral("Créditos Adicionais"),
                 colunas(QStringLiteral("CA"),
                         {dinheiro("CA_SUPL_FIXADO"), dinheiro("CA_ESPECIAIS"), dinheiro("CA_SUL_ESPECIAL"),
                          dinheiro("CA_EXTRA"), dinheiro("CA_SUPL_EXTRA"), dinheiro("CA_ANUL_FIXADO"),
                          dinheiro("CA_ANUL_ESPECIAL"), dinheiro("CA_ANUL_EXTRA"), dinheiro("CA_SUPE_FINAN"),
                          dinheiro("CA_EXCE_ARRECAD"), dinheiro("CA_OPER_CRED"), dinheiro("CA_EMP_ESPECIAL"),
                          dinheiro("CA_EMP_EXTRA")}),
                 {{QStringLiteral("CA_SUPL_FIXADO"), QStringLiteral("51 -Suplementar")},
                  {QStringLiteral("CA_ESPECIAIS"), QStringLiteral("52 -Especial")},
                  {QStringLiteral("CA_SUL_ESPECIAL"), QStringLiteral("53 -Supl.Especial")},
                  {QStringLiteral("CA_EXTRA"), extraordinario("54 -Extraordin")},
                  {QStringLiteral("CA_SUPL_EXTRA"), extraordinario("55 -Supl.Extraordin")}},
                 preencheCA});
    // The three register rows total the closing balances; the opening ones go to the file without
    // a total.
    t.push_back({QStringLiteral("140"), QStringLiteral("SF"), QStringLiteral("Saldos Financeiros"),
                 colunas(QStringLiteral("SF"),
                         {dinheiro("SF_SALDO_CAIXA_INI"), dinheiro("SF_SALDO_BANCO_INI"),
                          dinheiro("SF_SALDO_EXATORES_INI"), dinheiro("SF_SALDO_CAIXA_FIN"),
                          dinheiro("SF_SALDO_BANCO_FIN"), dinheiro("SF_SALDO_EXATORES_FIN")}),
                 {{QStringLiteral("SF_SALDO_CAIXA_FIN"), QStringLiteral("61 -Caixa")},
                  {QStringLiteral("SF_SALDO_BANCO_FIN"), QStringLiteral("62 -Bancos")},
                  {QStringLiteral("SF_SALDO_EXATORES_FIN"), QStringLiteral("63 -Exatores")}},
                 preencheSF});
    t.push_back({QStringLiteral("142"), QStringLiteral("CX"), QStringLiteral("Contas Extras"),
                 colunas(QStringLiteral("CX"), {simples("CX_CODIGO"), aspas("CX_DESCRICAO"), dinheiro("CX_SALDO_INI"),
                                                aspas("CX_TIPO_SALDO")}),
                 {{QString(), QStringLiteral("71")}},
                 preencheCX});
    t.push_back({QStringLiteral("144"), QStringLiteral("MX"), QStringLiteral("Movimentação Extras"),
                 colunas(QStringLiteral("MX"), {simples("MX_CODIGO"), simples("MX_COD_MOV"), aspas("MX_DESC_MOV"),
                                                aspas("MX_TIPO_MOV"), dinheiro("MX_VALOR")}),
                 {{QString(), QStringLiteral("81")}},
                 preencheMX});
    t.push_back({QStringLiteral("146"), QStringLiteral("CP"), QStringLiteral("Bens creditos e valores"),
                 colunas(QStringLiteral("CP"), {simples("CP_CODIGO"), aspas("CP_DESCRICAO"), dinheiro("CP_VALOR"),
                                                aspas("CP_TIPO")}),
                 {{QString(), QStringLiteral("91")}},
                 preencheCP});
    t.push_back({QStringLiteral("148"), QStringLiteral("VP"), QStringLiteral("Variação Bens creditos e valores"),
                 colunas(QStringLiteral("VP"), {simples("VP_CODIGO"), simples("VP_COD_MOV"), aspas("VP_DESC_MOV"),
                                                aspas("VP_TIPO_MOV"), dinheiro("VP_VALOR")}),
                 {{QString(), QStringLiteral("92")}},
                 preencheVP});
    t.push_back({QStringLiteral("150"), QStringLiteral("RC"), QStringLiteral("Responsáveis pelo envio"),
                 colunas(QStringLiteral("RC"),
                         {aspas("RC_CPF_PREFEITO"), aspas("RC_NOME_PREFEITO"), aspas("RC_CPF_CONTADOR"),
                          aspas("RC_CRC"), aspas("RC_NOME_CONTADOR"), aspas("RC_CNPJ_EC"), aspas("RC_NOME_EC"),
                          aspas("RC_CPF_AI"), aspas("RC_NOME_AI"), aspas("RC_CNPJ_EI"), aspas("RE_NOME_EI")}),
                 {{QString(), QStringLiteral("99")}},
                 preencheRC});
    return t;
}

// The staged rows back as lines, in the order the table returns them, and
// the register rows with their totals read off the same rows.
void gravaTipo(SimContexto &ctx, platform::Database &db, const TipoPcg &tipo, int linhasPreenchidas)
{
    // The line list belongs to the context and still holds the previous kind's lines at this
    // point.
    ctx.LinhasArquivoSim.clear();
    QStringList nomes;
    for (const ColunaPcg &c : tipo.colunas)
        nomes << c.nome;
    std::vector<Currency> totais(tipo.registros.size());
    std::vector<int> colunaTotal;
    for (const RegistroPcg &r : tipo.registros) {
        // A register row whose column is not among the kind's columns keeps -1, and its total
        // stays at zero.
        int indice = -1;
        for (size_t i = 0; i < tipo.colunas.size(); ++i)
            if (tipo.colunas[i].nome == r.coluna)
                indice = int(i);
        colunaTotal.push_back(indice);
    }
    // Selects the columns in the order of tipo.colunas, so one index serves both the definition
    // and the result. There is no filter, which is why the table must hold only this run's rows.
    auto q = db.query(QStringLiteral("SELECT %1 FROM %2").arg(nomes.join(QStringLiteral(", ")), tipo.tabela()));
    q.exec();
    int linhas = 0;
    while (q.next()) {
        LinhaRegistroSim linha;
        for (size_t i = 0; i < tipo.colunas.size(); ++i) {
            const int coluna = int(i);
            switch (tipo.colunas[i].forma) {
            case Forma::Aspas:
                linha.texto(q.isNull(coluna) ? QString() : q.value(coluna).toString());
                break;
            case Forma::Simples:
                linha.bruto(q.isNull(coluna) ? QString() : q.value(coluna).toString());
                break;
            case Forma::Valor:
                linha.valor(q.money(coluna));
                break;
            }
        }
        // Totals are summed from the staged values that also make up the lines, so the register
        // agrees with the file.
        for (size_t r = 0; r < colunaTotal.size(); ++r)
            if (colunaTotal[r] >= 0)
                totais[r] += q.money(colunaTotal[r]);
        ctx.LinhasArquivoSim << linha.str();
        ctx.progressoItens(++linhas, linhasPreenchidas);
        ctx.eventos();
    }
    const QString bloco = QStringLiteral("Z");
    // The first register row goes with the file itself and carries its name, title and line count.
    // For kind 130 that is "11 -Previsto" with the total of RD_PREVISAO.
    GravaArquivoSim(ctx, db, tipo.codigo, NomeArquivoPcg(tipo.prefixo, ctx.Exercicio), tipo.titulo, bloco,
                    tipo.registros.front().ordem, linhas, std::nullopt, totais.front());
    // The remaining register rows only add totals: they have no file name or title and a line
    // count of zero. For kind 130 this writes "12 -Arrecadado".
    for (size_t r = 1; r < tipo.registros.size(); ++r)
        GravaArquivoSim(ctx, db, CodigoLinhaTotalSim, QString(), QString(), bloco, tipo.registros[r].ordem, 0,
                        std::nullopt, totais[r]);
}

// Empties the staging tables in the run's order.
void esvaziaTabelas(platform::Database &db)
{
    // Whole tables are emptied, because gravaTipo reads them back unfiltered and rows left from an
    // earlier run would end up in the new file. A kind added to montaTipos needs its table listed
    // here too.
    for (const char *t : {"PCG_CA138", "PCG_RD130", "PCG_DR132", "PCG_DF134", "PCG_DN136", "PCG_SF140", "PCG_CX142",
                          "PCG_MX144", "PCG_CP146", "PCG_VP148", "PCG_RC150"})
        db.exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
}

} // namespace

const std::vector<TipoPcg> &TiposContasGovernoSim()
{
    // Built at the first call and kept until the program ends, so references to a kind stay valid
    // during the whole run.
    static const std::vector<TipoPcg> tipos = montaTipos();
    return tipos;
}

void GeraContasGovernoSim(SimContexto &ctx, platform::Database &db)
{
    ctx.ModoEnvioSim = 2;
    const QString pasta = ctx.PastaSaida;
    // Puts back the mode and the output folder on every way out, exceptions included. The folder
    // is captured by value because ctx.PastaSaida is redirected further down.
    const auto fim = qScopeGuard([&ctx, pasta] {
        ctx.ModoEnvioSim = 0;
        ctx.PastaSaida = pasta;
    });
    if (pasta.isEmpty() || !QDir().mkpath(pasta))
        throw FileError(QStringLiteral("Erro de E/S: não foi possível criar a pasta ") + pasta);
    // The files are written beside the output folder's own and take their
    // names there only after the commit.
    QTemporaryDir provisoria(QDir(pasta).filePath(QStringLiteral(".pcg-XXXXXX")));
    if (!provisoria.isValid())
        throw FileError(QStringLiteral("Erro de E/S: não foi possível gravar na pasta ") + pasta);
    ctx.PastaSaida = provisoria.path();

    const auto &tipos = TiposContasGovernoSim();
    const int passos = int(tipos.size());
    {
        // Covers the deleted register rows, the staging tables and the new register rows together,
        // so an error in any kind leaves the previous run's records in place. The inner block ends
        // the transaction's life before files are moved.
        platform::Transaction transacao(db);
        // The rows of this yearly run are recognised by a MESANO made of the exercise alone, such
        // as "2023". Removing them first lets the run be repeated.
        db.exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS WHERE MESANO = :MESANO"),
                {{QStringLiteral("MESANO"), QString::number(ctx.Exercicio)}});
        esvaziaTabelas(db);
        // Made anew for each run and shared by all kinds; keeping it for longer would serve old
        // figures.
        LeiturasPcg leituras(db);
        if (ctx.mostraProgressoGeral)
            ctx.mostraProgressoGeral(0);
        for (int i = 0; i < passos; ++i) {
            const TipoPcg &tipo = tipos[size_t(i)];
            ctx.etapa(tipo.titulo, QStringLiteral("%1/%2").arg(i + 1).arg(passos));
            ctx.progressoItens(0, 0);
            PreenchimentoPcg preenchimento(ctx, db, leituras, tipo);
            // Must come before gravaTipo, which reads the table this call fills and uses its row
            // count.
            tipo.preenche(preenchimento);
            gravaTipo(ctx, db, tipo, preenchimento.linhas());
            if (ctx.mostraProgressoGeral)
                ctx.mostraProgressoGeral((i + 1) * 100 / passos);
        }
        transacao.commit();
    }
    const QDir origem(provisoria.path());
    for (const QString &arquivo : origem.entryList(QDir::Files)) {
        std::error_code erro;
        // Replaces a file of the same name left by an earlier run. The overload with an error code
        // is used so that a failure is reported as a FileError naming the file instead of a
        // filesystem exception.
        std::filesystem::rename(origem.filePath(arquivo).toStdString(), QDir(pasta).filePath(arquivo).toStdString(),
                                erro);
        if (erro)
            throw FileError(QStringLiteral("Erro de E/S: não foi possível gravar ") + QDir(pasta).filePath(arquivo)
                            + QStringLiteral(": ") + QString::fromLocal8Bit(erro.message().c_str()));
    }
}

void RegistraContasGovernoSim(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("Button48"), GeraContasGovernoSim, JanelaSimAntiga);
}
