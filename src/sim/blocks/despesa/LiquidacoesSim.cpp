/*
 * Describes how the month's liquidations, document kind 612, are staged in SIM_LQ612, in a
 * three-pass layout and in the 2009 layout with its audit forms. The Descricao functions store
 * nothing themselves: they fill a DescricaoRegistroSim with a source query, column rules and
 * callbacks, and LQ612Click hands one to ExecutaRegistroSim. The callbacks of a description share
 * their state through shared pointers, which aoIniciar resets, so it has to run before the first
 * row. A liquidation whose commitment and day already have a staged row may be added to that row:
 * the three-pass layout does so in its check, the 2009 layout through acumula. The last functions
 * stage what is left of a liquidation after a partial annulment.
 */
#include "LiquidacoesSim.h"

#include "platform/AvisosBanco.h"
#include "platform/Database.h"
#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/blocks/despesa/EmpenhosSim.h"
#include "platform/Text.h"
#include "platform/Dates.h"

#include <QDate>
#include <algorithm>
#include <QSet>
#include <memory>
#include <optional>
#include <tuple>

namespace {

// Table name shown in the findings of the three-pass layout. The 2009 layout has its own constant
// without the number.
const QString Tabela612 = QStringLiteral("612-Liquidação");

// The three passes of the source, in this order.
enum Passo { Folha = 1, Ordinaria = 2, Restos = 3 };

// Reads the pass from the source row, so it needs a row that still has one. Rows read back from
// the staging table are told apart by LQ_EXERCICIO instead.
int passo(const RegistroSim &r)
{
    return int(r.origem()->integer(QStringLiteral("PASSO")));
}

// A row's place in its pass (1, 2, ...), counted as the source rows come in
// the source's order (pass, then key); every row is placed by the rule of its
// first column, which each source row runs.
class PosicaoLiquidacoes {
public:
    // Puts the row mark back to 0 as well as the counters, so a row of the next run is not taken
    // for one already placed.
    void limpa() { *this = PosicaoLiquidacoes(); }

    // Moves the counters on when a new source row arrives. A row without a source row leaves them
    // as they are.
    void posiciona(const RegistroSim &r)
    {
        // Several column rules and the check ask for the place of one row. Comparing its sequence
        // number makes the second and later calls change nothing, otherwise one row would count
        // several times.
        if (!r.origem() || r.sequencia() == m_linha)
            return;
        m_linha = r.sequencia();
        const int p = passo(r);
        // The count restarts when the pass changes: rows of passes 1, 1, 2, 3, 3 get the places 1,
        // 2, 1, 1, 2. This relies on the source being ordered by pass, since a pass that came back
        // later would start at 1 again.
        m_sequencia = p == m_passo ? m_sequencia + 1 : 1;
        m_passo = p;
    }
    // Place of the row last placed. It takes no row, so posiciona or passoDe must have run for the
    // current row first.
    int sequencia() const { return m_sequencia; }
    // The row's pass, read from its source row once.
    int passoDe(const RegistroSim &r)
    {
        // Placing the row here makes the answer independent of which column rule happens to run
        // first.
        posiciona(r);
        return r.origem() ? m_passo : passo(r);
    }
    // LINHA of a row's findings: the passes over the exercise count from 1 (the
    // first row is 2), the remains to pay from 100 (the first row is 101).
    int linha() const { return m_passo == Restos ? 100 + m_sequencia : 1 + m_sequencia; }

private:
    // Sequence number of the row last placed, the guard against counting it twice.
    int m_linha = 0;
    // Starts at 0, which is no value of Passo, so the first row opens a pass at place 1 whichever
    // pass it belongs to.
    int m_passo = 0;
    int m_sequencia = 0;
};

// Day/month/year text for messages. An invalid date gives an empty text.
QString textoData(const QVariant &v)
{
    return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// Turns a null column into an empty text that callers can test or stage. It takes one argument,
// which tells it from elemento::texto where both names are visible.
QString texto(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

// --- Source -----------------------------------------------------------------

ConsultaSim origemLiquidacoes(const SimContexto &ctx)
{
    // The payroll liquidations (type "3") make pass 1, the others pass 2: one
    // read of the month's liquidations; a liquidation without a type is in none.
    const QString exercicio = QStringLiteral(
        "SELECT CASE WHEN L.LIQTIPO = '3' THEN 1 ELSE 2 END AS PASSO, L.LIQCOD AS CHAVE, E.EMPCOD, "
        "E.EMPORGAO AS ORGAO, E.EMPUNIDADE AS UNIDADE, E.EMPNUMERO AS NUMERO, E.EMPDATA AS DATAEMPENHO, "
        "L.LIQDATA AS DATALIQUIDACAO, L.LIQVALOR AS VALOR, E.EMPMODALIDADE AS MODALIDADE, "
        "L.LIQSUBEMPENHO AS SUBEMPENHO, L.LIQLIQUIDANTE AS LIQUIDANTE, E.EMPVALOR AS VALOREMPENHO, "
        "E.EMPORGAO AS ORGAOLIQUIDANTE, E.EMPUNIDADE AS UNIDADELIQUIDANTE, "
        "CAST(NULL AS VARCHAR(20)) AS EVENTO, CAST(NULL AS VARCHAR(10)) AS NATUREZA, "
        "CAST(NULL AS VARCHAR(20)) AS PCASP "
        "FROM LIQUIDACAO L JOIN EMPENHO E ON L.LIQEMPENHO = E.EMPCOD%1 "
        "WHERE EXTRACT(MONTH FROM L.LIQDATA) = :MES1 AND L.LIQTIPO IS NOT NULL");
    // Per governo the inner join drops the commitments whose unit does not carry the governo in
    // UNDSIMINDIVIDUAL. Organ and unit are compared as one joined text. In the other case the
    // placeholder becomes empty and the filter by unit is left to filtroUnidade.
    const QString governo = ctx.PorGoverno
        ? QStringLiteral(" JOIN UNIDADEORCAMENTARIA U ON E.EMPORGAO || E.EMPUNIDADE = U.UNDCODORGAO || U.UNDCODIGO "
                         "AND U.UNDSIMINDIVIDUAL = :PGOVUFS")
        : QString();
    // A union matches columns by position and takes their names from the first SELECT. This list
    // must therefore keep the order and number of the one above, with a typed NULL wherever one
    // side has no value. CHAVE is LIQCOD in passes 1 and 2 but RPLCOD here.
    QString restos = QStringLiteral(
        "SELECT 3, R.RPLCOD, CAST(NULL AS INTEGER), "
        "RE.RPEORGAO, RE.RPEUNIDADE, RE.RPENUMERO, RE.RPEDATA, R.RPLDATA, R.RPLVALOR, CAST(NULL AS VARCHAR(1)), "
        "CAST(NULL AS INTEGER), CAST(NULL AS INTEGER), CAST(NULL AS NUMERIC(18,4)), "
        "RE.RPEORGAOATUAL, RE.RPEUNIDADEATUAL, N.NATEVENTOPCASP, RE.RPENATUREZA, RE.RPEPCASP "
        "FROM RPLIQUIDACAO R JOIN RPEMPENHO RE ON R.RPLRPEMPENHO = RE.RPECOD "
        "JOIN NATUREZADESPESA N ON N.NATCOD = RE.RPENATUREZA "
        "WHERE EXTRACT(MONTH FROM R.RPLDATA) = :MES3");
    if (ctx.PorGoverno)
        restos += QStringLiteral(" AND ") + RestosDoGovernoSim(QStringLiteral("RE"));
    // The same month is bound under two names, one for each side of the union. ORDER BY 1, 2 sorts
    // by pass and then by key, the order PosicaoLiquidacoes counts on.
    const int mes = ctx.mesCompetencia().toInt();
    return {exercicio.arg(governo) + QStringLiteral(" UNION ALL ") + restos + QStringLiteral(" ORDER BY 1, 2"),
            {{QStringLiteral("MES1"), mes}, {QStringLiteral("MES3"), mes}}};
}

// --- Per-row look-ups ---------------------------------------------------------

// The payroll details of a payroll liquidation: type, competence and issue.
const QVariantList &folha(ExecucaoRegistroSim &e, const RegistroSim &r, int passoDaLinha)
{
    // The function returns a reference, so the empty answer must outlive the call.
    static const QVariantList nenhuma;
    // Only pass 1 may be looked up. In pass 3 CHAVE is the code of another table and could hit the
    // payroll of an unrelated liquidation.
    if (passoDaLinha != Folha)
        return nenhuma;
    // With several payroll rows the lowest LQFCOD wins. A row with a null LQFTIPO is left out too,
    // because a comparison with null is not true in SQL.
    return e.procura(QStringLiteral("SELECT FIRST 1 LQFTIPO, LQFCOMPETENCIA, LQFEMISSAO FROM LIQUIDACAOFOLHA "
                                    "WHERE LQFLIQUIDACAO = :L AND LQFTIPO <> 'XX' ORDER BY LQFCOD"),
                     {{QStringLiteral("L"), r.valorCampo(QStringLiteral("CHAVE"))}});
}

// A person with name and CPF. achado says whether a row was found at all, which null columns alone
// could not tell.
struct Liquidante {
    QVariant nome;
    QVariant cpf;
    bool achado = false;
};

// Expects the name first and the CPF second, the column order of the queries that feed it. An
// empty list gives a Liquidante with achado false.
Liquidante liquidanteDe(const QVariantList &l)
{
    if (l.isEmpty())
        return {};
    // The name is cut to 40 characters while a null name stays null. achado is true even when the
    // CPF is null.
    return {l[0].isNull() ? QVariant() : QVariant(l[0].toString().left(40)), l[1], true};
}

// The unit's liquidant on the date: an open assignment first, else one whose
// period holds the date. Per governo (liquidations of the exercise) an open
// assignment counts only when it began by the date.
Liquidante liquidanteDaUnidade(ExecucaoRegistroSim &e, const QString &orgao, const QString &unidade,
                               const QVariant &data, bool abertaDesdeAData)
{
    // The statements are built once: the look-up runs on every row and finds
    // its cached rows by the statement's storage.
    static const QString base = QStringLiteral("SELECT FIRST 1 P.PESNOME, P.PESCPF FROM UND_ORC_LIQUIDANTES "
                                               "JOIN PESSOA P ON UOLPESSOA = P.PESCOD "
                                               "WHERE UOLORGAO = :O AND UOLUNIDADE = :U AND ");
    // One statement accepts both a closed period holding the date and an open assignment begun by
    // it, so the lowest UOLCOD decides between them. The date is bound twice, as D1 and D2.
    static const QString abertaOuNaData = base
        + QStringLiteral("((:D1 BETWEEN UOLINICIO AND UOLFINAL) OR (UOLFINAL IS NULL AND UOLINICIO <= :D2)) "
                         "ORDER BY UOLCOD");
    // This form does not look at the start. For a liquidation of 10 March, an assignment open
    // since 1 April is found here but not by the statement above.
    static const QString aberta = base + QStringLiteral("UOLFINAL IS NULL ORDER BY UOLCOD");
    static const QString naData = base + QStringLiteral(":D BETWEEN UOLINICIO AND UOLFINAL ORDER BY UOLCOD");
    const platform::Params unidadeP{{QStringLiteral("O"), orgao}, {QStringLiteral("U"), unidade}};
    if (abertaDesdeAData) {
        platform::Params p = unidadeP;
        p.emplace_back(QStringLiteral("D1"), data);
        p.emplace_back(QStringLiteral("D2"), data);
        return liquidanteDe(e.procura(abertaOuNaData, p));
    }
    // Two look-ups in this order give an open assignment precedence over a closed one even when
    // the closed one has the lower code. The second runs only if the first finds nothing.
    Liquidante l = liquidanteDe(e.procura(aberta, unidadeP));
    if (l.achado)
        return l;
    platform::Params p = unidadeP;
    p.emplace_back(QStringLiteral("D"), data);
    return liquidanteDe(e.procura(naData, p));
}

// What the month's balances take from each commitment's EMPVALOR: its
// annulments and liquidations up to the month, less the reversals of its
// liquidations up to the month; read once per writer, grouped by commitment.
LeituraAntecipadaSim<QHash<qint64, Currency>> deducoesEmpenhos(ExecucaoRegistroSim &e)
{
    // Annulments and liquidations add to the deduction and reversals lower it. With annulments of
    // 100, liquidations of 600 and reversals of 50 the commitment loses 650, so an EMPVALOR of
    // 1000 leaves 350. Rows without a commitment are dropped because they have no key to be stored
    // under.
    const QString sql = QStringLiteral(
        "SELECT K, SUM(V) FROM (SELECT EMAEMPENHO AS K, EMAVALOR AS V FROM EMPENHOANULACAO "
        "WHERE EXTRACT(MONTH FROM EMADATA) <= :M "
        "UNION ALL SELECT LIQEMPENHO, LIQVALOR FROM LIQUIDACAO WHERE EXTRACT(MONTH FROM LIQDATA) <= :M "
        "UNION ALL SELECT LIQEMPENHO, -LQAVALOR FROM LIQUIDACAOANULACAO, LIQUIDACAO WHERE LQALIQUIDACAO = LIQCOD "
        "AND EXTRACT(MONTH FROM LQADATA) <= :M) D WHERE K IS NOT NULL GROUP BY K");
    const int mes = e.contexto().mesCompetencia().toInt();
    // The read may run after this function has returned and on the connection it is given, so the
    // statement and the month are captured by value and the database comes in as the argument.
    return LeituraAntecipadaSim<QHash<qint64, Currency>>(e, sql, [sql, mes](platform::Database &db) {
        auto q = db.query(sql);
        q.bind(QStringLiteral("M"), mes).exec();
        QHash<qint64, Currency> deducoes;
        // The grouping gives one row per commitment, so no insert replaces an earlier one.
        while (q.next())
            deducoes.insert(q.value(0).toLongLong(), Currency::fromVariant(q.value(1)));
        return deducoes;
    });
}

// --- The run's own state --------------------------------------------------------

// The commitment numbers of the month's liquidations and of its
// remains-to-pay liquidations (binds :MES).
ConsultaSim numerosLiquidadosNoMes(const SimContexto &ctx)
{
    // Extends the statement of the ordinary liquidations. Its parameters are passed on unchanged,
    // so its :MES also serves the part added below. UNION without ALL lists a number found on both
    // sides once.
    const ConsultaSim liquidados = EmpenhosLiquidadosNoMesSim(ctx);
    return {liquidados.sql
                + QStringLiteral(" UNION SELECT RE.RPENUMERO FROM RPLIQUIDACAO R JOIN RPEMPENHO RE "
                                 "ON R.RPLRPEMPENHO = RE.RPECOD WHERE EXTRACT(MONTH FROM R.RPLDATA) = :MES"),
            liquidados.parametros};
}

// The merge statements, prepared once; the rows' places; the staged days and
// commitment dates.
struct EstadoLiquidacoes {
    // Two statements are kept because ordinary rows and remains to pay are matched by different
    // conditions. Each stays empty until a row first needs it.
    std::unique_ptr<platform::Query> somaOrdinaria;
    std::unique_ptr<platform::Query> somaRestos;
    PosicaoLiquidacoes posicao;
    DiasStagedSim dias{QStringLiteral("SIM_LQ612"), QStringLiteral("LQ_EMPENHO"), QStringLiteral("LQ_DATA_LIQUIDACAO"),
                       numerosLiquidadosNoMes};
    std::shared_ptr<DatasEmpenhoStagedSim> datas =
        std::make_shared<DatasEmpenhoStagedSim>(EmpenhosLiquidadosOuPagosNoMesSim);
    // Deductions by EMPCOD. aoIniciar asks for them ahead, and saldoEmpenho asks itself if nobody
    // has.
    LeituraAntecipadaSim<QHash<qint64, Currency>> deducoes;
    // The liquidants found, by unit, date and form.
    PorChaveSim<std::tuple<std::pair<bool, QString>, std::pair<bool, QString>, qint64, bool>, Liquidante> liquidantes;

    // Finds the unit's liquidant through the cache. The form is part of the key, since the two
    // ways of treating an open assignment can give different people for the same unit and date.
    Liquidante liquidante(ExecucaoRegistroSim &e, const QString &orgao, const QString &unidade, const QVariant &data,
                          bool abertaDesdeAData)
    {
        const auto procura = [&] { return liquidanteDaUnidade(e, orgao, unidade, data, abertaDesdeAData); };
        const std::optional<qint64> dia = DiaChaveSim(data);
        // Without a day there is no key, so the look-up runs directly and its result is not kept.
        if (!dia)
            return procura();
        return liquidantes.de({TextoChaveSim(orgao), TextoChaveSim(unidade), *dia, abertaDesdeAData}, procura);
    }

    // EMPVALOR less what the month's balances take from it.
    Currency saldoEmpenho(ExecucaoRegistroSim &e, const RegistroSim &r)
    {
        if (!deducoes.pedida())
            deducoes = deducoesEmpenhos(e);
        // The deductions already hold the liquidation at hand, because they cover the whole month.
        // Its value must not be taken off a second time.
        const QVariant empenho = r.valorCampo(QStringLiteral("EMPCOD"));
        const Currency saldo = r.origem()->money(QStringLiteral("VALOREMPENHO"));
        // A commitment missing from the hash has nothing to deduct and keeps its full value. A row
        // without EMPCOD is answered the same way.
        return empenho.isNull() ? saldo : saldo - deducoes.valor().value(empenho.toLongLong());
    }

    // Makes the state fit for another run of the same description. dias is not touched here:
    // aoIniciar calls its le right after this.
    void limpa()
    {
        deducoes = {};
        // The prepared statements belong to the connection and the window of one run, so they are
        // dropped and built again on demand.
        somaOrdinaria.reset();
        somaRestos.reset();
        posicao.limpa();
        datas->limpa();
        liquidantes.limpa();
    }
};

// Adds the liquidation to a staged row of the same commitment and day, in any
// competence: an ordinary one to a row without payroll type; a remains-to-pay
// one to a row of its own exercise (and governo, per governo). True when a row
// took it.
bool somaAoStaged(EstadoLiquidacoes &estado, ExecucaoRegistroSim &e, const RegistroSim &r)
{
    // Asking for the pass also places the row, so the later calls of linha() and sequencia() refer
    // to this row.
    const bool restos = estado.posicao.passoDe(r) == Restos;
    // Without a row of its number and day the update would change none.
    if (!estado.dias.podeTer(r.text(QStringLiteral("LQ_EMPENHO")), r.integer(QStringLiteral("LQ_DATA_LIQUIDACAO"))))
        return false;
    // A reference to the slot, so the statement built below stays in the state for the rows that
    // follow.
    auto &q = restos ? estado.somaRestos : estado.somaOrdinaria;
    if (!q) {
        QString sql = QStringLiteral("UPDATE SIM_LQ612 SET LQ_VALOR_LIQUIDADO = LQ_VALOR_LIQUIDADO + :V "
                                     "WHERE LQ_CODIGO_ORGAO = :O AND LQ_CODIGO_UNIDADE = :U AND LQ_EMPENHO = :N "
                                     "AND LQ_DATA_LIQUIDACAO = :D AND ");
        // Rows that carry a payroll type are never a target for an ordinary liquidation. A payroll
        // liquidation without payroll details was staged with an empty type, so it can take one.
        if (!restos)
            sql += QStringLiteral("(LQ_TIPO_FOLHA IS NULL OR LQ_TIPO_FOLHA = '')");
        else if (e.contexto().PorGoverno)
            sql += QStringLiteral("LQ_EXERCICIO = :X AND GOVERNO = :G");
        else
            sql += QStringLiteral("LQ_EXERCICIO = :X");
        q = std::make_unique<platform::Query>(e.banco(), sql);
    }
    // The key comes from the columns as they would be staged, not from the source fields, so it is
    // compared in the same form as the stored rows.
    platform::Params p{{QStringLiteral("V"), r.value(QStringLiteral("LQ_VALOR_LIQUIDADO"))},
                       {QStringLiteral("O"), r.text(QStringLiteral("LQ_CODIGO_ORGAO"))},
                       {QStringLiteral("U"), r.text(QStringLiteral("LQ_CODIGO_UNIDADE"))},
                       {QStringLiteral("N"), r.text(QStringLiteral("LQ_EMPENHO"))},
                       {QStringLiteral("D"), r.integer(QStringLiteral("LQ_DATA_LIQUIDACAO"))}};
    // X and G are bound only when the statement built above contains them. Both conditions must
    // stay in step with the branches that chose its text.
    if (restos) {
        p.emplace_back(QStringLiteral("X"), r.text(QStringLiteral("LQ_EXERCICIO")));
        if (e.contexto().PorGoverno)
            p.emplace_back(QStringLiteral("G"), e.contexto().GovernoAtual);
    }
    q->bind(p).exec();
    // The update itself is the final test. The earlier look at the days only spares the statement
    // when it could not match, and a false here still lets the row be staged on its own.
    return q->rowsAffected() > 0;
}

// Fills the two columns the element list leaves null. A Liquidante that was not found writes
// nulls.
void defineLiquidante(RegistroSim &r, const Liquidante &l)
{
    r.define(QStringLiteral("LQ_LIQUIDANTE"), l.nome);
    r.define(QStringLiteral("LQ_CPF_LIQUIDANTE"), l.cpf);
}

// Check of passes 1 and 2. It first tries to merge the row, then warns about the balance, then
// fills in the liquidant. False means the value already sits in another staged row.
bool verificaExercicio(const PerfilSim &perfil, EstadoLiquidacoes &estado, ExecucaoRegistroSim &e, RegistroSim &r)
{
    const int linha = estado.posicao.linha();
    const QString numero = r.campo(QStringLiteral("NUMERO"));
    // Payroll rows skip the merge and keep a row of their own. A merged row leaves here, so it
    // gets neither the balance warning nor a liquidant.
    if (estado.posicao.passoDe(r) == Ordinaria && somaAoStaged(estado, e, r))
        return false;
    // A notice only: the row goes on to be staged. With a commitment of 1000 and net liquidations
    // of 1050 the balance is -50 and the notice is given, while a balance of exactly 0 passes.
    if (estado.saldoEmpenho(e, r) < Currency())
        e.achado({OcorrenciaAviso, Tabela612, QStringLiteral("Saldo"), QStringLiteral("Saldo"),
                  QStringLiteral("Valor liquidado maior do que valor empenhado"), r.campo(QStringLiteral("CHAVE")), numero, linha});
    Liquidante l;
    // The person named on the liquidation itself comes first, before the unit's assignments.
    const QVariant pessoa = r.valorCampo(QStringLiteral("LIQUIDANTE"));
    if (!pessoa.isNull())
        l = liquidanteDe(e.procura(QStringLiteral("SELECT PESNOME, PESCPF FROM PESSOA WHERE PESCOD = :P"),
                                   {{QStringLiteral("P"), pessoa}}));
    // The test is on the CPF, so a person found without one also leads to the unit's liquidant.
    // That answer replaces the person entirely, name included.
    if (texto(l.cpf).isEmpty()) {
        l = estado.liquidante(e, r.campo(QStringLiteral("ORGAOLIQUIDANTE")), r.campo(QStringLiteral("UNIDADELIQUIDANTE")),
                              r.valorCampo(QStringLiteral("DATALIQUIDACAO")), perfil.porGoverno);
        // The missing liquidant is reported but does not hold the row back. It is staged with a
        // null name and CPF.
        if (!l.achado)
            e.achado({OcorrenciaAviso, Tabela612, QStringLiteral("Liquidação"), QStringLiteral("Liquidante"),
                      QStringLiteral("Não encontrado liquidante para esta Unidade"),
                      r.campo(QStringLiteral("ORGAO")) + u'-' + r.campo(QStringLiteral("UNIDADE")), numero, linha});
    }
    defineLiquidante(r, l);
    return true;
}

// Check of the remains to pay. It looks for the accounting-plan account, then tries the merge,
// then needs the liquidant of the current unit, which may differ from the unit that made the
// commitment.
bool verificaRestos(const PerfilSim &perfil, EstadoLiquidacoes &estado, ExecucaoRegistroSim &e, RegistroSim &r)
{
    SimContexto &ctx = e.contexto();
    const int sequencia = estado.posicao.sequencia();
    // Announces the pass once, with its first row.
    if (sequencia == 1)
        ctx.status(QStringLiteral("Liquidação de Restos a Pagar"));
    const QString numero = r.campo(QStringLiteral("NUMERO"));
    // This comes before the merge so that a row added to a staged one is reported as well. Per
    // governo it applies in any exercise, otherwise from 2019. The finding alone does not stop the
    // row.
    if ((perfil.porGoverno || perfil.exercicio >= 2019) && ExigeContaPcaspSim(r.campo(QStringLiteral("NATUREZA")), r.valorCampo(QStringLiteral("EVENTO")))
        && r.valorCampo(QStringLiteral("PCASP")).isNull())
        e.achado({OcorrenciaErro, QStringLiteral("Restos a Pagar"), QStringLiteral("PCASP"),
                  QStringLiteral("Conta PCASP"), MensagemFaltaPcaspSim, numero, numero, 99 + sequencia});
    // From here on the row needs a place of its own. A merged one needs no liquidant, so a unit
    // without one cannot end the run through it.
    if (somaAoStaged(estado, e, r))
        return false;
    const QString orgao = r.campo(QStringLiteral("ORGAOLIQUIDANTE")), unidade = r.campo(QStringLiteral("UNIDADELIQUIDANTE"));
    // The last argument is false even per governo: for the remains to pay an open assignment
    // counts whatever day it began.
    const Liquidante l = estado.liquidante(e, orgao, unidade, r.valorCampo(QStringLiteral("DATALIQUIDACAO")), false);
    if (!l.achado) {
        const QString mensagem = QStringLiteral("Não encontrado liquidante para a Unidade ") + orgao + u'-' + unidade
            + QStringLiteral(" na data ") + textoData(r.valorCampo(QStringLiteral("DATALIQUIDACAO")));
        // Outside the per-governo window a missing liquidant ends the run. Per governo a message
        // is shown and the row is staged without one.
        if (!perfil.porGoverno)
            e.para(mensagem);
        MostraAviso(mensagem);
    }
    defineLiquidante(r, l);
    return true;
}

// Turns a refused insert into a finding under the commitment's number. A foreign-key refusal gets
// a readable text saying that the commitment was not found; other refusals keep the database's own
// message.
std::optional<AchadoSim> recusaLiquidacao(int linha, const ColunasSim &c, const QString &textoBanco)
{
    const QString numero = TextoColunaSim(c, QStringLiteral("LQ_EMPENHO"));
    const QString erro = ClassificaRecusaSim(textoBanco) == RecusaSim::ChaveEstrangeira
        ? QStringLiteral("Liquidação não localizada na Tabela de Empenhos")
        : textoBanco;
    return AchadoSim{OcorrenciaErro, Tabela612, QStringLiteral("Empenhos"), QString(), erro, numero, numero, linha};
}

// --- Control totals -------------------------------------------------------------

// The accounting side's liquidations of the month ("=") or of the year to the month ("<=").
ConsultaSim somaContabil(const SimContexto &ctx, const char *comparacao)
{
    // The operator goes into the statement as text, since it cannot be a bound value. The callers
    // pass the fixed texts "=" and "<=". The statement ends in AND because the unit condition is
    // appended to it.
    QString sql = QStringLiteral("SELECT SUM(LIQVALOR) FROM LIQUIDACAO, EMPENHO, UNIDADEORCAMENTARIA "
                                 "WHERE LIQEMPENHO = EMPCOD AND EMPORGAO || EMPUNIDADE = UNDCODORGAO || UNDCODIGO "
                                 "AND EXTRACT(MONTH FROM LIQDATA) %1 :MES AND EXTRACT(YEAR FROM LIQDATA) = :ANO AND ")
                      .arg(QLatin1String(comparacao));
    platform::Params p{{QStringLiteral("MES"), ctx.mesCompetencia().toInt()},
                       {QStringLiteral("ANO"), ctx.anoCompetencia().toInt()}};
    sql += CondicaoUnidadeDespesaSim(ctx, QStringLiteral("UNIDADEORCAMENTARIA"));
    // The parameter is bound only per governo, the case in which the unit condition is narrowed to
    // one governo.
    if (ctx.PorGoverno)
        p.emplace_back(QStringLiteral("PGOVUFS"), ctx.GovernoAtual);
    return {sql, p};
}

// Runs the statement of the overload above. escalaresAntecipados builds its statements with that
// same overload, so the text and values asked for ahead match those asked for here.
Currency somaContabil(ExecucaoRegistroSim &e, const char *comparacao)
{
    const ConsultaSim c = somaContabil(e.contexto(), comparacao);
    return Currency::fromVariant(e.escalar(c.sql, c.parametros));
}

// Sets the accounting side against the staged side. In the general case the month's accounting sum
// comes first, followed by two sums that both run from the start of the year to the month.
ComparacaoSim comparacaoLiquidacoes(ExecucaoRegistroSim &e)
{
    const SimContexto &ctx = e.contexto();
    const Currency somaVarneo = somaContabil(e, "=");
    // For this municipality and year the comparison stays within the month: the writer's own sum
    // stands against the month's accounting sum, and neither year-to-date sum is read.
    if (ctx.CodigoMunicipioSimBruto == QLatin1String("132") && ctx.anoCompetencia() == QLatin1String("2021"))
        return {somaVarneo, e.somatorio(), somaVarneo};
    // Filtering by the exercise leaves the remains to pay out, as they carry the exercise of their
    // own commitment. The accounting sum reads LIQUIDACAO alone, so both sides cover the same kind
    // of rows.
    QString sql = QStringLiteral("SELECT SUM(LQ_VALOR_LIQUIDADO) FROM SIM_LQ612 WHERE LQ_EXERCICIO = :EXERCICIO AND ")
        + CompetenciaAteSim(QStringLiteral("LQ_COMPETENCIA"));
    platform::Params p = CompetenciaAteParametrosSim(ctx);
    p.emplace_back(QStringLiteral("EXERCICIO"), ctx.anoCompetencia() + QStringLiteral("00"));
    if (ctx.PorGoverno) {
        sql += QStringLiteral(" AND GOVERNO = :GOV");
        p.emplace_back(QStringLiteral("GOV"), ctx.GovernoAtual);
    }
    return {somaVarneo, Currency::fromVariant(e.banco().scalar(sql, p)), somaContabil(e, "<=")};
}

// The exercise of the competence (YYYY00) of a row read back.
QString exercicioDaCompetencia(const RegistroSim &r)
{
    // Skips two characters and takes the next four as the year: 032021 gives 2021 and so 202100,
    // the form in which LQ_EXERCICIO is staged.
    return r.text(QStringLiteral("LQ_COMPETENCIA")).mid(2, 4) + QStringLiteral("00");
}

} // namespace

// Writes LIQSUBEMPENHO in LIQUIDACAO, which the three-pass source reads as SUBEMPENHO. It has to
// run before that source is read, or the rows would carry the old numbers.
void RenumeraSubempenhosSim(SimContexto &ctx, platform::Database &db)
{
    // Each commitment's liquidations are numbered 1, 2, ... by date and code,
    // and only the numbers that change are written. The rows are read sorted
    // once: the database's window function costs many times that sort.
    // Per governo, the commitments of the governo's units that have a
    // liquidation up to the end of the month.
    const bool porGoverno = ctx.PorGoverno;
    QSet<QString> unidades;
    QDate fim;
    if (porGoverno) {
        // The last day of the competence's month. It is compared with the whole date, so
        // liquidations of earlier years qualify a commitment too.
        fim = UltimoDiaDoMes(QDate(ctx.anoCompetencia().toInt(), ctx.mesCompetencia().toInt(), 1));
        auto u = db.query(QStringLiteral("SELECT U.UNDCODORGAO || U.UNDCODIGO FROM UNIDADEORCAMENTARIA U "
                                         "WHERE U.UNDSIMINDIVIDUAL = :GOV"));
        u.bind(QStringLiteral("GOV"), ctx.GovernoAtual).exec();
        // Trailing blanks are removed here and again at the comparison below, so padded and
        // unpadded codes match.
        while (u.next())
            if (!u.isNull(0))
                unidades.insert(SemBrancosFinaisSim(u.value(0).toString()));
    }
    // Both forms sort by commitment first, which the grouping below depends on, then by date, with
    // the code deciding within a day. Liquidations without a commitment are kept out by the WHERE
    // in one form and by the join in the other.
    auto q = db.query(porGoverno ? QStringLiteral("SELECT X.LIQCOD, X.LIQEMPENHO, X.LIQDATA, X.LIQSUBEMPENHO, "
                                                  "E.EMPORGAO || E.EMPUNIDADE FROM LIQUIDACAO X "
                                                  "JOIN EMPENHO E ON E.EMPCOD = X.LIQEMPENHO "
                                                  "ORDER BY X.LIQEMPENHO, X.LIQDATA, X.LIQCOD")
                                 : QStringLiteral("SELECT X.LIQCOD, X.LIQEMPENHO, X.LIQDATA, X.LIQSUBEMPENHO "
                                                  "FROM LIQUIDACAO X WHERE X.LIQEMPENHO IS NOT NULL "
                                                  "ORDER BY X.LIQEMPENHO, X.LIQDATA, X.LIQCOD"));
    q.exec();
    struct Liquidacao {
        QVariant codigo;
        QVariant subempenho;
    };
    std::vector<Liquidacao> grupo;
    // The changes are gathered first and written after the reading loop, so the table is not
    // updated while its rows are still being fetched.
    std::vector<std::pair<QVariant, int>> novos;
    // Whether the current group is to be numbered. Without a governo every group is; per governo
    // it starts false and one fitting liquidation turns it on.
    bool qualifica = !porGoverno;
    // Ends a group: notes the numbers that differ and resets both the group and its flag. With
    // stored numbers 1, 3 and null, the second gets 2, the third gets 3 and the first is not
    // written.
    const auto fechaGrupo = [&] {
        if (qualifica)
            for (std::size_t i = 0; i < grupo.size(); ++i) {
                const int n = int(i) + 1;
                if (grupo[i].subempenho.isNull() || grupo[i].subempenho.toLongLong() != n)
                    novos.emplace_back(grupo[i].codigo, n);
            }
        grupo.clear();
        qualifica = !porGoverno;
    };
    QVariant empenho;
    while (q.next()) {
        const QVariant esse = q.value(1);
        // The first row also passes through fechaGrupo, which does nothing with an empty group.
        // After that a change of commitment closes the group before it.
        if (grupo.empty() || esse != empenho) {
            fechaGrupo();
            empenho = esse;
        }
        grupo.push_back({q.value(0), q.value(3)});
        // One liquidation of the governo's units dated by the end of the month qualifies the whole
        // commitment. Its later liquidations are then numbered too, because numbers given to part
        // of a group could clash.
        if (porGoverno && !qualifica && !q.isNull(2) && q.value(2).toDate() <= fim && !q.isNull(4)
            && unidades.contains(SemBrancosFinaisSim(q.value(4).toString())))
            qualifica = true;
    }
    // No further row announces the end of the last commitment, so it is closed here.
    fechaGrupo();
    if (novos.empty())
        return;
    auto atualiza = db.query(QStringLiteral("UPDATE LIQUIDACAO SET LIQSUBEMPENHO = :N WHERE LIQCOD = :C"));
    for (const auto &[codigo, n] : novos)
        atualiza.bind(QStringLiteral("N"), n).bind(QStringLiteral("C"), codigo).exec();
}

// Builds the three-pass description. All its callbacks hold the same EstadoLiquidacoes, and the
// pass of a row decides which rule applies in several columns and in the check.
DescricaoRegistroSim DescricaoLiquidacoesLQ612(const PerfilSim &perfil)
{
    using namespace elemento;
    const auto regra = [](auto f) { return RegraElementoSim(f); };
    DescricaoRegistroSim d = DescricaoRegistroDocumentoSim(QStringLiteral("612"), perfil);
    // Held by shared pointer because the callbacks outlive this function and must see the same
    // counters, caches and statements.
    auto estado = std::make_shared<EstadoLiquidacoes>();
    d.aoIniciar = [estado](ExecucaoRegistroSim &e) {
        estado->limpa();
        // Asked for before the renumbering, which changes no column they read:
        // they run meanwhile on the side connection.
        estado->dias.le(e);
        estado->datas->antecipa(e);
        estado->deducoes = deducoesEmpenhos(e);
        RenumeraSubempenhosSim(e.contexto(), e.banco());
    };
    d.origem = origemLiquidacoes;
    // The older window looks the unit that made the commitment up per row;
    // per governo the source keeps the governo's units (the current unit of
    // the remains to pay).
    if (!perfil.porGoverno)
        d.filtroUnidade = FiltroUnidadeSim{QStringLiteral("ORGAO"), QStringLiteral("UNIDADE"), true, true};

    std::vector<ElementoSim> e{
        bruto(QStringLiteral("LQ_EXERCICIO"), regra([estado](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                  // A remains-to-pay row takes the exercise of its commitment: one dated
                  // 15/12/2020 gives 202000 even when it is liquidated in 2021. The sums and
                  // totals below tell the two kinds apart by this value.
                  if (estado->posicao.passoDe(r) == Restos)
                      return QString::number(r.valorCampo(QStringLiteral("DATAEMPENHO")).toDate().year()) + QStringLiteral("00");
                  return x.contexto().anoCompetencia() + QStringLiteral("00");
              })),
        texto(QStringLiteral("LQ_CODIGO_ORGAO"), QStringLiteral("ORGAO")),
        texto(QStringLiteral("LQ_CODIGO_UNIDADE"), QStringLiteral("UNIDADE")),
        numero(QStringLiteral("LQ_DATA_EMPENHO"), regra([estado](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                   // The date under which the commitment was staged has precedence over its own
                   // EMPDATA, so the liquidation refers to the staged commitment. Remains to pay
                   // skip the look-up and use their own date.
                   if (estado->posicao.passoDe(r) != Restos)
                       if (const auto staged = estado->datas->data(x, r.campo(QStringLiteral("NUMERO"))))
                           return *staged;
                   return DataInteiraSim(r.valorCampo(QStringLiteral("DATAEMPENHO")));
               })),
        texto(QStringLiteral("LQ_EMPENHO"), QStringLiteral("NUMERO")),
        data(QStringLiteral("LQ_DATA_LIQUIDACAO"), QStringLiteral("DATALIQUIDACAO")),
        anoMes(QStringLiteral("LQ_DATA_REFERENCIA")),
        // The liquidant comes from the row's check.
        fixo(QStringLiteral("LQ_CPF_LIQUIDANTE"), QVariant()),
        fixo(QStringLiteral("LQ_LIQUIDANTE"), QVariant()),
        texto(QStringLiteral("LQ_SUBEMPENHO"), regra([estado](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                  // Remains to pay are settled first since their source has no MODALIDADE or
                  // SUBEMPENHO. Modality "O" is not numbered and gets 000. Otherwise the number
                  // written by RenumeraSubempenhosSim is filled with zeros to three places, 7
                  // becoming 007.
                  if (estado->posicao.passoDe(r) == Restos)
                      return QStringLiteral("001");
                  if (r.campo(QStringLiteral("MODALIDADE")) == QLatin1String("O"))
                      return QStringLiteral("000");
                  return AlinhaTexto(3, QStringLiteral("0"), r.campo(QStringLiteral("SUBEMPENHO")), QStringLiteral("I"));
              })),
        valor(QStringLiteral("LQ_VALOR_LIQUIDADO"), QStringLiteral("VALOR")),
        numero(QStringLiteral("LQ_COMPET_FOLHA"), regra([estado](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                   // This rule and the next three call folha with the same statement and key, so
                   // they agree on one payroll row and are answered from the rows procura has
                   // cached.
                   const QVariantList &f = folha(x, r, estado->posicao.passoDe(r));
                   const QDate c = f.isEmpty() ? QDate() : f[1].toDate();
                   // Year and month as one number, March 2021 being 202103. It is 0 without
                   // payroll details or without a valid date.
                   return c.isValid() ? c.year() * 100 + c.month() : 0;
               })),
        texto(QStringLiteral("LQ_TIPO_FOLHA"), regra([estado](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                  const QVariantList &f = folha(x, r, estado->posicao.passoDe(r));
                  return f.isEmpty() ? QString() : texto(f[0]);
              })),
        numero(QStringLiteral("LQ_DATA_FOLHA"), regra([estado](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                   const QVariantList &f = folha(x, r, estado->posicao.passoDe(r));
                   return f.isEmpty() ? 0 : DataInteiraSim(f[2]);
               })),
        valor(QStringLiteral("LQ_VALOR_FOLHA"), regra([estado](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                  // The payroll value is the liquidation's whole value once payroll details exist.
                  // A type "3" liquidation without details counts as 0 here and so stays out of
                  // the payroll total.
                  return QVariant::fromValue(folha(x, r, estado->posicao.passoDe(r)).isEmpty() ? Currency()
                                                                   : r.origem()->money(QStringLiteral("VALOR")));
              })),
    };
    for (ElementoSim &c : cabecalho(QStringLiteral("LQ"), QStringLiteral("612")))
        e.push_back(std::move(c));
    e.push_back(competencia(QStringLiteral("LQ_COMPETENCIA")));
    // The remains to pay carry the send type; the exercise's rows leave the column as it is.
    e.push_back(gravado(numero(QStringLiteral("TPENVIO"), regra([estado](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
        return estado->posicao.passoDe(r) == Restos ? QVariant(QStringLiteral("M")) : QVariant();
    }))));
    if (perfil.porGoverno)
        e.push_back(governo());
    d.elementos = std::move(e);

    // Reports the number through the optional callback, then sends the row to the check of its
    // pass. The window and exercise come from the captured profile.
    d.verifica = [perfil, estado](ExecucaoRegistroSim &x, RegistroSim &r) {
        if (x.contexto().mostraDado)
            x.contexto().mostraDado(r.campo(QStringLiteral("NUMERO")));
        return estado->posicao.passoDe(r) == Restos ? verificaRestos(perfil, *estado, x, r)
                                                    : verificaExercicio(perfil, *estado, x, r);
    };
    // A refused row is the row just placed.
    d.recusaDetalhada = [estado](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                                 const QString &textoBanco, int) {
        return recusaLiquidacao(estado->posicao.linha(), c, textoBanco);
    };
    // Tells dias about each row stored in this run. Without it a second liquidation of the same
    // commitment and day would look as if it had no staged row, and somaAoStaged would give up
    // before trying the update.
    d.gravado = [estado](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c) {
        estado->dias.gravado(c);
    };
    // The file's sum: the exercise's own liquidations of the competence.
    d.valor = [](const RegistroSim &r) {
        return r.text(QStringLiteral("LQ_EXERCICIO")) == exercicioDaCompetencia(r)
            ? r.money(QStringLiteral("LQ_VALOR_LIQUIDADO"))
            : Currency();
    };
    // The first total takes the remains to pay. The exercises are compared as texts, which works
    // because they have the same width: 202000 comes before 202100. The second total adds the
    // payroll values.
    d.totais = {{QStringLiteral("D"), QStringLiteral("1121R.P."),
                 [](const RegistroSim &r) {
                     return r.text(QStringLiteral("LQ_EXERCICIO")) < exercicioDaCompetencia(r)
                         ? r.money(QStringLiteral("LQ_VALOR_LIQUIDADO"))
                         : Currency();
                 }},
                {QStringLiteral("D"), QStringLiteral("113Folha"),
                 [](const RegistroSim &r) { return r.money(QStringLiteral("LQ_VALOR_FOLHA")); }}};
    d.comparacao = comparacaoLiquidacoes;
    // The two accounting sums that comparacaoLiquidacoes will want, named ahead so they can be
    // read early.
    d.escalaresAntecipados = [](const SimContexto &ctx) {
        return std::vector<ConsultaSim>{somaContabil(ctx, "="), somaContabil(ctx, "<=")};
    };
    // The remains-to-pay title stays from that pass on, also without such a
    // row. Set when the writer ends, where nothing has shown another title
    // since the source: after the source it would keep the lines from being
    // built as the rows are stored.
    d.aoFinal = [](ExecucaoRegistroSim &x) { x.contexto().status(QStringLiteral("Liquidação de Restos a Pagar")); };
    return d;
}

// Takes the profile from the context, so the window and the exercise settle which columns and
// checks apply.
DescricaoRegistroSim DescricaoLQ612Sim(const SimContexto &ctx)
{
    return DescricaoLiquidacoesLQ612(PerfilSim::de(ctx));
}

void LQ612Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoLQ612Sim(ctx), ctx, db);
}

// --- The 2009 layout ---------------------------------------------------------------

namespace {

// Table name for the findings of the 2009 layout, also used by the annulment rows at the end.
const QString TabelaLiquidacao2009 = QStringLiteral("Liquidação");

// The columns of a 2009 liquidation from the month's liquidations with their
// commitment (EMPORGAO, EMPUNIDADE, EMPNUMERO, EMPDATA); the liquidator's name
// and the payroll are filled by the row's check. datas: the staged
// commitment dates, read once per writer.
std::vector<ElementoSim> elementosLiquidacao2009(const std::shared_ptr<DatasEmpenhoStagedSim> &datas)
{
    using namespace elemento;
    // Here the header columns come first, while the three-pass layout adds them after its own. The
    // payroll columns start at 0 or empty and the liquidant starts empty, so a row the check does
    // not fill still has defined values.
    std::vector<ElementoSim> e = cabecalho(QStringLiteral("LQ"), QStringLiteral("612"));
    acrescenta(e, {exercicio(QStringLiteral("LQ_EXERCICIO")),
                   elemento::texto(QStringLiteral("LQ_CODIGO_ORGAO"), QStringLiteral("EMPORGAO")),
                   elemento::texto(QStringLiteral("LQ_CODIGO_UNIDADE"), QStringLiteral("EMPUNIDADE")),
                   numero(QStringLiteral("LQ_DATA_EMPENHO"),
                          RegraElementoSim([datas](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                              // Same rule as in the three-pass layout: the staged date of the
                              // commitment first, its own date when none is staged.
                              if (const auto staged = datas->data(x, r.campo(QStringLiteral("EMPNUMERO"))))
                                  return *staged;
                              return DataInteiraSim(r.valorCampo(QStringLiteral("EMPDATA")));
                          })),
                   elemento::texto(QStringLiteral("LQ_EMPENHO"), QStringLiteral("EMPNUMERO")),
                   data(QStringLiteral("LQ_DATA_LIQUIDACAO"), QStringLiteral("LIQDATA")),
                   anoMes(QStringLiteral("LQ_DATA_REFERENCIA")),
                   fixo(QStringLiteral("LQ_LIQUIDANTE"), QString()),
                   fixo(QStringLiteral("LQ_SUBEMPENHO"), QStringLiteral("001")),
                   valor(QStringLiteral("LQ_VALOR_LIQUIDADO"), QStringLiteral("LIQVALOR")),
                   fixo(QStringLiteral("LQ_COMPET_FOLHA"), 0, FormaLinhaSim::Bruto),
                   fixo(QStringLiteral("LQ_TIPO_FOLHA"), QString()),
                   fixo(QStringLiteral("LQ_DATA_FOLHA"), 0, FormaLinhaSim::Bruto),
                   fixo(QStringLiteral("LQ_VALOR_FOLHA"), QVariant::fromValue(Currency()), FormaLinhaSim::Valor),
                   competencia(QStringLiteral("LQ_COMPETENCIA"))});
    return e;
}

// The frame shared by the 2009 writer and the description that writes its file. A caller that must
// clear the staged dates between runs passes its own datas and keeps a pointer to it.
DescricaoRegistroSim base2009(const std::shared_ptr<DatasEmpenhoStagedSim> &datas =
                                  std::make_shared<DatasEmpenhoStagedSim>(EmpenhosLiquidadosOuPagosNoMesSim))
{
    DescricaoRegistroSim d = DescricaoRegistroDocumentoSim(QStringLiteral("612"), PerfilSim{2009, false});
    d.arquivo.bloco = QStringLiteral("B");
    d.arquivo.ordem = QStringLiteral("23 Total");
    // Both counters begin at 100, so the two stay in step for this layout.
    d.contadorInicial = 100;
    d.contadorLeitura = 100;
    d.elementos = elementosLiquidacao2009(datas);
    return d;
}

// The liquidator of the unit (the run ends without one) and the payroll of a
// payroll liquidation (LIQTIPO "3"). The audit stages a unit without
// liquidator with an empty name and takes the first payroll row of any type.
bool verificaLiquidacao2009(ExecucaoRegistroSim &e, RegistroSim &r, bool auditoria)
{
    if (e.contexto().mostraDado)
        e.contexto().mostraDado(r.campo(QStringLiteral("EMPNUMERO")));
    const QString orgao = r.campo(QStringLiteral("EMPORGAO")), unidade = r.campo(QStringLiteral("EMPUNIDADE"));
    // The date of the liquidation plays no part here, unlike in the three-pass layout: the
    // assignment with the lowest UOLCOD is taken.
    const QVariantList &liquidante = e.procura(
        QStringLiteral("SELECT FIRST 1 P.PESNOME, P.PESCPF FROM UND_ORC_LIQUIDANTES U JOIN PESSOA P "
                       "ON U.UOLPESSOA = P.PESCOD WHERE U.UOLORGAO = :O AND U.UOLUNIDADE = :U ORDER BY U.UOLCOD"),
        {{QStringLiteral("O"), orgao}, {QStringLiteral("U"), unidade}});
    if (liquidante.isEmpty() && !auditoria)
        e.para(QStringLiteral("Não encontrado LIQIDANTE para Unidade Oçamentária ") + orgao + unidade);
    r.define(QStringLiteral("LQ_LIQUIDANTE"), liquidante.isEmpty() ? QString() : texto(liquidante[0]));
    // A form that stages the liquidator's CPF.
    if (r.tem(QStringLiteral("LQ_CPF_LIQUIDANTE")))
        r.define(QStringLiteral("LQ_CPF_LIQUIDANTE"), liquidante.isEmpty() ? QString() : texto(liquidante[1]));
    // For other types the payroll columns keep the zeros and empty texts of the element list. The
    // function has no merge step, so it returns true wherever it returns; acumula does the
    // merging.
    if (r.campo(QStringLiteral("LIQTIPO")) != u"3")
        return true;
    const QVariantList &f =
        e.procura(auditoria ? QStringLiteral("SELECT FIRST 1 LQFTIPO, LQFCOMPETENCIA, LQFEMISSAO FROM "
                                             "LIQUIDACAOFOLHA WHERE LQFLIQUIDACAO = :L ORDER BY LQFCOD")
                            : QStringLiteral("SELECT FIRST 1 LQFTIPO, LQFCOMPETENCIA, LQFEMISSAO FROM "
                                             "LIQUIDACAOFOLHA WHERE LQFLIQUIDACAO = :L AND LQFTIPO <> 'XX' "
                                             "ORDER BY LQFCOD"),
                  {{QStringLiteral("L"), r.valorCampo(QStringLiteral("LIQCOD"))}});
    // A payroll liquidation without details is staged like an ordinary one, with 0 as its payroll
    // value.
    if (f.isEmpty())
        return true;
    const QDate competencia = f[1].toDate();
    r.define(QStringLiteral("LQ_COMPET_FOLHA"),
             competencia.isValid() ? competencia.year() * 100 + competencia.month() : 0);
    r.define(QStringLiteral("LQ_TIPO_FOLHA"), texto(f[0]));
    r.define(QStringLiteral("LQ_DATA_FOLHA"), DataInteiraSim(f[2]));
    // The payroll value is the liquidation's full value, not a figure from LIQUIDACAOFOLHA.
    r.define(QStringLiteral("LQ_VALOR_FOLHA"), QVariant::fromValue(r.origem()->money(QStringLiteral("LIQVALOR"))));
    return true;
}

} // namespace

// Describes the 2009 run or, with an audit profile, an audit run. The audit differs in its unit
// filter, its merge key, its tolerance of a missing liquidator and the moment its file is written.
DescricaoRegistroSim DescricaoLiquidacoes2009LQ612(const PerfilSim &perfil, const QString &filtro)
{
    auto datas = std::make_shared<DatasEmpenhoStagedSim>(EmpenhosLiquidadosOuPagosNoMesSim);
    auto dias = std::make_shared<DiasStagedSim>(QStringLiteral("SIM_LQ612"), QStringLiteral("LQ_EMPENHO"),
                                                QStringLiteral("LQ_DATA_LIQUIDACAO"));
    DescricaoRegistroSim d = base2009(datas);
    // Both helpers outlive a run inside the description, so the staged dates are cleared and the
    // staged days read again at each start.
    d.aoIniciar = [datas, dias](ExecucaoRegistroSim &e) {
        datas->limpa();
        dias->le(e);
    };
    // Keeps the known days up to date with this run's own rows. Otherwise a second liquidation of
    // the day would be inserted instead of added.
    d.gravado = [dias](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c) { dias->gravado(c); };
    const bool auditoria = perfil.auditoria();
    // The audit's unit filter on the source and its count.
    const bool filtrado = auditoria && !filtro.isEmpty();
    // The filter text holds the organ in its first two characters and the unit in the next two:
    // 0102 means organ 01 and unit 02. They are bound only when the condition naming them is in
    // the statement.
    const auto parametros = [filtrado, filtro](const SimContexto &ctx) {
        platform::Params p{{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}};
        if (filtrado) {
            p.emplace_back(QStringLiteral("AUDORGAO"), filtro.left(2));
            p.emplace_back(QStringLiteral("AUDUNIDADE"), filtro.mid(2, 2));
        }
        return p;
    };
    // Empty without a filter, so the same text can be appended in both cases. The alias E ties it
    // to a statement that joins EMPENHO.
    const QString condicaoUnidade =
        filtrado ? QStringLiteral(" AND E.EMPORGAO = :AUDORGAO AND E.EMPUNIDADE = :AUDUNIDADE") : QString();
    d.origem = [condicaoUnidade, parametros](const SimContexto &ctx) {
        return ConsultaSim{QStringLiteral("SELECT L.*, E.EMPNUMERO, E.EMPORGAO, E.EMPDATA, E.EMPUNIDADE FROM "
                                          "LIQUIDACAO L JOIN EMPENHO E ON L.LIQEMPENHO = E.EMPCOD WHERE "
                                          "EXTRACT(MONTH FROM L.LIQDATA) = :MES")
                               + condicaoUnidade + QStringLiteral(" ORDER BY L.LIQCOD"),
                           parametros(ctx)};
    };
    d.contagem = [filtrado, condicaoUnidade, parametros](const SimContexto &ctx) {
        // Without a unit condition the count needs no join. With one it has to join EMPENHO, where
        // organ and unit are stored.
        if (!filtrado)
            return ConsultaSim{QStringLiteral("SELECT LIQCOD FROM LIQUIDACAO WHERE EXTRACT(MONTH FROM LIQDATA) = :MES"),
                               parametros(ctx)};
        return ConsultaSim{QStringLiteral("SELECT L.LIQCOD FROM LIQUIDACAO L JOIN EMPENHO E ON L.LIQEMPENHO = E.EMPCOD "
                                          "WHERE EXTRACT(MONTH FROM L.LIQDATA) = :MES")
                               + condicaoUnidade,
                           parametros(ctx)};
    };
    AplicaEnvioPerfilSim(d, perfil);
    AplicaFiltroUnidadePerfilSim(d, perfil, filtro, QStringLiteral("LQ"));
    // One row per commitment and day, in any competence: a later liquidation
    // adds its values. The audit adds up its own rows only ("A"): a
    // liquidation only another send staged gets a row of its own.
    QStringList chave{QStringLiteral("LQ_CODIGO_ORGAO"), QStringLiteral("LQ_CODIGO_UNIDADE"),
                      QStringLiteral("LQ_EMPENHO"), QStringLiteral("LQ_DATA_LIQUIDACAO")};
    // With the send type in the key, rows of another send no longer match and the audit does not
    // change their values.
    if (auditoria)
        chave << QStringLiteral("TPENVIO");
    // Two liquidations of 300 and 200 for one commitment and day become one row of 500. The
    // payroll value is added up in the same way, while the other columns are not named here.
    d.acumula = DescricaoRegistroSim::Acumulo(chave, QStringLiteral("LQ_VALOR_LIQUIDADO"),
                                              {QStringLiteral("LQ_VALOR_FOLHA")});
    // A commitment and day with no staged row is inserted without the look-up.
    d.acumula->chaveDe = [chave, dias](const ColunasSim &c) { return dias->podeTer(c) ? chave : QStringList(); };
    d.verifica = [auditoria](ExecucaoRegistroSim &e, RegistroSim &r) { return verificaLiquidacao2009(e, r, auditoria); };
    // Reads the number from the source query, since the finding is about the liquidation just
    // refused. The line is left empty in this layout.
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &,
                           const QString &textoBanco, int) -> std::optional<AchadoSim> {
        const QString numero = o.text(QStringLiteral("EMPNUMERO"));
        const bool estrangeira = ClassificaRecusaSim(textoBanco) == RecusaSim::ChaveEstrangeira;
        const QString erro =
            estrangeira ? QStringLiteral("Liquidação não localizada na Tabela de Empenhos") : textoBanco;
        return AchadoSim{OcorrenciaErro, TabelaLiquidacao2009, QStringLiteral("Empenhos"), QString(), erro,
                         numero, numero, {}};
    };
    if (!auditoria) {
        // The file is written by step 34, after the rows of partial annulments.
        d.retemArquivo = [](ExecucaoRegistroSim &) { return true; };
        return d;
    }
    // The audit has no partial annulments: its file follows at once, its
    // register sums over every row of the competence.
    d.colunasSomatorio = {QStringLiteral("LQ_VALOR_LIQUIDADO")};
    // Built from the table and competence column already set in the description, so it covers the
    // rows of the competence and not just those this run stored.
    d.somatorioArquivo =
        SomaCompetenciaAuditoriaSim(d.tabela, QStringLiteral("LQ_VALOR_LIQUIDADO"), d.colunaCompetencia);
    // The sum is built now and captured, then run at the end. Without any line in the file no
    // payroll total is written.
    d.aoFinal = [folha = SomaCompetenciaAuditoriaSim(d.tabela, QStringLiteral("LQ_VALOR_FOLHA"),
                                                     d.colunaCompetencia)](ExecucaoRegistroSim &e) {
        if (e.linhas() > 0)
            e.arquivo().gravaTotal(QStringLiteral("B"), QStringLiteral("231Folha"), folha(e));
    };
    return d;
}

// Starts from the 2009 audit description and replaces what differs: the liquidator's CPF, the
// check and the texts of a refusal.
DescricaoRegistroSim DescricaoLiquidacoesAuditoria2010LQ612(const QString &filtro)
{
    using namespace elemento;
    DescricaoRegistroSim d = DescricaoLiquidacoes2009LQ612(PerfilSim{2010, false, EnvioPerfilSim::Auditoria2010}, filtro);
    // The liquidator's CPF: staged after the competence, written between the
    // reference month and the liquidator's name.
    const auto nome = std::find_if(d.elementos.begin(), d.elementos.end(),
                                   [](const ElementoSim &e) { return e.coluna == QLatin1String("LQ_LIQUIDANTE"); });
    // This element only writes: it reads the text that the check has put in the staged CPF column,
    // so it depends on the gravado element added below.
    d.elementos.insert(nome, linha(FormaLinhaSim::Texto, [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                           return r.text(QStringLiteral("LQ_CPF_LIQUIDANTE"));
                       }));
    // Searched after the insertion above, because inserting into a vector makes earlier iterators
    // invalid.
    const auto competencia = std::find_if(d.elementos.begin(), d.elementos.end(), [](const ElementoSim &e) {
        return e.coluna == QLatin1String("LQ_COMPETENCIA");
    });
    // This element only stages. Its presence makes r.tem true in verificaLiquidacao2009, which
    // then fills the CPF. The + 1 needs the competence column to exist, as there is no position
    // after the end.
    d.elementos.insert(competencia + 1, gravado(fixo(QStringLiteral("LQ_CPF_LIQUIDANTE"), QString())));
    // The 2009 layout's liquidator and payroll: a unit without liquidator ends the run.
    d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) { return verificaLiquidacao2009(e, r, false); };
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &,
                           const QString &textoBanco, int) -> std::optional<AchadoSim> {
        const QString numero = o.text(QStringLiteral("EMPNUMERO"));
        const QString tabela = QStringLiteral("612-Liquidação");
        if (ClassificaRecusaSim(textoBanco) == RecusaSim::ChaveEstrangeira)
            return AchadoSim{OcorrenciaErro, tabela, QStringLiteral("Empenhos"), QString(),
                             QStringLiteral("Liquidação não localizada na Tabela de Empenhos"), numero, numero, {}};
        return AchadoSim{OcorrenciaErro, tabela, QStringLiteral("Liquidação"), QString(), textoBanco, numero, numero, {}};
    };
    return d;
}

// Describes the file over the same columns as the 2009 writer, whose own file is held back. It has
// no source or merge of its own.
DescricaoRegistroSim DescricaoArquivoLiquidacoes2009LQ612()
{
    DescricaoRegistroSim d = base2009();
    // Title and step are taken from document kind 610, so this stage appears under that step while
    // the rows remain kind 612.
    const DocumentoDespesaSim el = DescricaoDocumentoDespesaSim(QStringLiteral("610"), PerfilSim{2009, false});
    d.titulo = el.titulo;
    d.passo = el.passo;
    d.colunasSomatorio = {QStringLiteral("LQ_VALOR_LIQUIDADO")};
    d.totais = {{QStringLiteral("B"), QStringLiteral("231Folha"),
                 [](const RegistroSim &r) { return r.money(QStringLiteral("LQ_VALOR_FOLHA")); }}};
    return d;
}

namespace {

// consulta: the statement of a text, prepared once where the caller keeps it.
template <typename Consulta>
void restanteAnulacao2009(SimContexto &ctx, platform::Database &db, const platform::Query &anulacao, int dataEmpenho,
                          int linha, Consulta &&consulta)
{
    // What stays valid after the annulment: of 1000 liquidated and 400 annulled, 600 is staged
    // again under the day of the annulment. A full annulment leaves 0 and stages nothing.
    const Currency liquidado = anulacao.money(QStringLiteral("LIQVALOR"));
    const Currency resto = liquidado - anulacao.money(QStringLiteral("LQAVALOR"));
    if (resto.isZero())
        return;
    // Taken from the annulment and not from the staged row, so a finding can name the commitment
    // even when no staged row exists.
    const QString numero = anulacao.text(QStringLiteral("EMPNUMERO"));
    const int dataAnulacao = DataInteiraSim(anulacao.value(QStringLiteral("LQADATA")));

    // The liquidation's staged row, in any competence; without one its columns stay empty or 0.
    platform::Query &achado = consulta(QStringLiteral(
        "SELECT FIRST 1 LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, LQ_DATA_EMPENHO, LQ_EMPENHO, LQ_DATA_REFERENCIA, "
        "LQ_LIQUIDANTE, LQ_SUBEMPENHO, LQ_COMPET_FOLHA, LQ_TIPO_FOLHA, LQ_DATA_FOLHA, LQ_VALOR_FOLHA FROM SIM_LQ612 "
        "WHERE LQ_CODIGO_ORGAO = :O AND LQ_CODIGO_UNIDADE = :U AND LQ_DATA_EMPENHO = :DE AND LQ_EMPENHO = :N "
        "AND LQ_DATA_LIQUIDACAO = :DL"));
    achado
        .bind({{QStringLiteral("O"), anulacao.text(QStringLiteral("EMPORGAO"))},
               {QStringLiteral("U"), anulacao.text(QStringLiteral("EMPUNIDADE"))},
               {QStringLiteral("DE"), dataEmpenho},
               {QStringLiteral("N"), numero},
               {QStringLiteral("DL"), DataInteiraSim(anulacao.value(QStringLiteral("LIQDATA")))}})
        .exec();
    // Remembered once, because every column below is read through it. Reading a value without a
    // row is avoided by the two helpers that follow.
    const bool temLinha = achado.next();
    const auto texto = [&](int i) { return temLinha ? achado.value(i).toString() : QString(); };
    const auto inteiro = [&](int i) { return temLinha ? achado.value(i).toLongLong() : 0; };
    // These keys come from the staged row. When there is none they are empty, and the insert is
    // still tried with them.
    const QString orgao = texto(0), unidade = texto(1), empenho = texto(3);

    // Asking for a second statement must not disturb the first one: achado is still read while
    // this one is bound.
    platform::Query &insere = consulta(QStringLiteral(
        "INSERT INTO SIM_LQ612 (LQ_TIPO_DOCUMENTO, LQ_CODIGO_MUNICIPIO, LQ_EXERCICIO, LQ_CODIGO_ORGAO, "
        "LQ_CODIGO_UNIDADE, LQ_DATA_EMPENHO, LQ_EMPENHO, LQ_DATA_LIQUIDACAO, LQ_DATA_REFERENCIA, LQ_LIQUIDANTE, "
        "LQ_SUBEMPENHO, LQ_VALOR_LIQUIDADO, LQ_COMPET_FOLHA, LQ_TIPO_FOLHA, LQ_DATA_FOLHA, LQ_VALOR_FOLHA, "
        "LQ_COMPETENCIA, TPENVIO) VALUES ('612', :M, :EX, :O, :U, :DE, :N, :DL, :REF, :LIQ, :SUB, :V, :CF, :TF, :DF, "
        ":VF, :C, :T)"));
    // Exercise and competence are those of the current run, while the liquidant, the reference
    // month and the payroll columns are copied from the staged row. The liquidation date is the
    // day of the annulment.
    insere.bind({{QStringLiteral("M"), ctx.CodigoMunicipio},
                 {QStringLiteral("EX"), ctx.anoCompetencia() + QStringLiteral("00")},
                 {QStringLiteral("O"), orgao},
                 {QStringLiteral("U"), unidade},
                 {QStringLiteral("DE"), inteiro(2)},
                 {QStringLiteral("N"), empenho},
                 {QStringLiteral("DL"), dataAnulacao},
                 {QStringLiteral("REF"), inteiro(4)},
                 {QStringLiteral("LIQ"), texto(5)},
                 {QStringLiteral("SUB"), texto(6)},
                 {QStringLiteral("V"), QVariant::fromValue(resto)},
                 {QStringLiteral("CF"), inteiro(7)},
                 {QStringLiteral("TF"), texto(8)},
                 {QStringLiteral("DF"), inteiro(9)},
                 {QStringLiteral("VF"), temLinha ? achado.value(10) : QVariant::fromValue(Currency())},
                 {QStringLiteral("C"), ctx.Competencia},
                 // The monthly run's rows carry the window's send type.
                 {QStringLiteral("T"), ctx.EmGeracao2009Sim ? QVariant(ctx.TipoEnvioSim)
                                                            : QVariant(QMetaType(QMetaType::QString))}});
    // A refused insert is an expected outcome here. Each kind of refusal is dealt with below, so
    // this function does not pass it on to the caller.
    try {
        insere.exec();
    } catch (const DatabaseError &erro) {
        const QString textoBanco = erro.message();
        switch (ClassificaRecusaSim(textoBanco)) {
        // For example, a day already staged with 250 and a rest of 600 ends at 850. Only the
        // liquidated value changes; the payroll columns of the existing row stay as they were.
        case RecusaSim::ChavePrimaria: {
            // The day has its row already: the rest is added to it.
            auto soma = db.query(QStringLiteral(
                "UPDATE SIM_LQ612 SET LQ_VALOR_LIQUIDADO = LQ_VALOR_LIQUIDADO + :V WHERE LQ_CODIGO_ORGAO = :O "
                "AND LQ_CODIGO_UNIDADE = :U AND LQ_EMPENHO = :N AND LQ_DATA_LIQUIDACAO = :DL"));
            soma.bind({{QStringLiteral("V"), QVariant::fromValue(resto)},
                       {QStringLiteral("O"), orgao},
                       {QStringLiteral("U"), unidade},
                       {QStringLiteral("N"), empenho},
                       {QStringLiteral("DL"), dataAnulacao}})
                .exec();
            return;
        }
        // The database found no commitment for the row. It is recorded as a finding with the
        // caller's line and processing goes on.
        case RecusaSim::ChaveEstrangeira:
            GravaErroSim(ctx, db, OcorrenciaErro, TabelaLiquidacao2009, QStringLiteral("Empenhos"), QString(),
                         QStringLiteral("Liquidação não localizada na Tabela de Empenhos"), numero, numero, linha);
            return;
        case RecusaSim::Outra:
            GravaErroSim(ctx, db, OcorrenciaErro, TabelaLiquidacao2009, QStringLiteral("Empenhos"), QString(),
                         textoBanco, numero, numero, linha);
            return;
        }
    }
}

} // namespace

// For callers without a running writer. The annulment query must stand on a row and offer the
// columns of the annulment, the liquidation and its commitment. The statements are prepared for
// this call and released at its end.
void LiquidacaoRestanteAnulacao2009(SimContexto &ctx, platform::Database &db, const platform::Query &anulacao,
                                    int dataEmpenho, int linha)
{
    // Pointers and not plain queries: when the vector grows, the queries themselves stay in place,
    // so the reference to the first statement remains valid while the second is added.
    std::vector<std::unique_ptr<platform::Query>> consultas;
    restanteAnulacao2009(ctx, db, anulacao, dataEmpenho, linha, [&](const QString &sql) -> platform::Query & {
        consultas.push_back(std::make_unique<platform::Query>(db, sql));
        return *consultas.back();
    });
}

// For use inside a running writer, which is called once per annulment. The statements come from
// the run's own prepared ones and are reused from row to row.
void LiquidacaoRestanteAnulacao2009(ExecucaoRegistroSim &e, const platform::Query &anulacao, int dataEmpenho,
                                    int linha)
{
    restanteAnulacao2009(e.contexto(), e.banco(), anulacao, dataEmpenho, linha,
                         [&](const QString &sql) -> platform::Query & { return e.preparada(sql); });
}
