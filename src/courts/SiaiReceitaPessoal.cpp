#include "SiaiReceitaPessoal.h"

#include "platform/Database.h"
#include "platform/Text.h"

#include <QHash>

#include <array>
#include <climits>
#include <functional>
#include <map>

namespace courts {

using namespace Qt::StringLiterals;

const AnexoSiai Anexo03{u"Anexo 03- Receita Corrente Liquida"_s, u"13 de 23:"_s, u"0ANEXO03   "_s,
                        u"A03BBAAS.TXT"_s, 10, true};
const AnexoSiai Anexo15{u"Anexo 15- Despesa com Pessoal"_s, u"15 de 15:"_s, u"0ANEXO15   "_s, u"A15AAS.TXT"_s, 10,
                        true};
const AnexoSiai Anexo21{u"ANEXO 21 - Anexo 21- Convênios"_s, u"13 de 14:"_s, u"0ANEXO21   "_s, u"A21BBAA.TXT"_s,
                        10, false};

namespace {

// --- The history of former exercises ---------------------------------------------

// Month columns primeiro to 12 of a history table ("HISRECMES03" ...), every
// row of whatever exercise, handed over per row and month; an empty value
// counts as nothing. Nothing is read when no month is asked for.
void leHistorico(platform::Database &db, const QString &tabela, const QString &colunaCodigo,
                 const QString &colunaMes, int primeiro,
                 const std::function<void(const QString &codigo, int mes, Currency valor)> &soma)
{
    if (primeiro > 12)
        return;
    QString colunas = colunaCodigo;
    for (int m = primeiro; m <= 12; ++m)
        colunas += u", "_s + colunaMes + QString::number(m).rightJustified(2, u'0');
    platform::Query q = db.query(u"SELECT %1 FROM %2"_s.arg(colunas, tabela));
    q.exec();
    while (q.next()) {
        const QString codigo = q.value(0).toString();
        for (int m = primeiro; m <= 12; ++m)
            soma(codigo, m, q.money(m - primeiro + 1));
    }
}

// --- Annex 3 -------------------------------------------------------------------------

enum class RegraRcl {
    Receita,    // the revenue of the prefix
    Deducoes,   // the revenue of the prefix and the month's deduction postings
    Liquida,    // the revenue of the prefix less the deductions of the deduction prefix
};

// A row: its code in the file, the classification prefix its revenue starts
// with (compared over the prefix's own length), its rule.
struct LinhaRcl {
    QString codigo;
    QString prefixo;
    RegraRcl regra = RegraRcl::Receita;
    QString deducoes;   // Liquida: the deductions' prefix
};

LinhaRcl linhaRcl(const QString &codigo, const QString &prefixo, RegraRcl regra = RegraRcl::Receita,
                  const QString &deducoes = QString())
{
    return {codigo, prefixo, regra, deducoes};
}

const std::vector<LinhaRcl> &LinhasRcl()
{
    static const std::vector<LinhaRcl> linhas = {
        linhaRcl(u"1"_s, u"1"_s),
        linhaRcl(u"11"_s, u"11"_s),
        linhaRcl(u"111"_s, u"17220102"_s),
        linhaRcl(u"112"_s, u"1722010100"_s),
        linhaRcl(u"113"_s, u"1112070000"_s),
        linhaRcl(u"114"_s, u"1112043100"_s),
        linhaRcl(u"115"_s, u"1199999999"_s),
        linhaRcl(u"116"_s, u"1112020000"_s),
        linhaRcl(u"117"_s, u"1112080000"_s),
        linhaRcl(u"118"_s, u"1113050000"_s),
        linhaRcl(u"119"_s, u"0000000000"_s),
        linhaRcl(u"1191"_s, u"0000000000"_s),
        linhaRcl(u"12"_s, u"12"_s),
        linhaRcl(u"13"_s, u"13"_s),
        linhaRcl(u"14"_s, u"14"_s),
        linhaRcl(u"15"_s, u"15"_s),
        linhaRcl(u"16"_s, u"16"_s),
        linhaRcl(u"17"_s, u"17"_s),
        // The court's annex has one more group of lines here; it repeats row 17.
        linhaRcl(u"17"_s, u"17"_s),
        linhaRcl(u"1706"_s, u"1721010200"_s),
        linhaRcl(u"1707"_s, u"1722010100"_s),
        linhaRcl(u"1708"_s, u"1722010200"_s),
        linhaRcl(u"1709"_s, u"1721010500"_s),
        linhaRcl(u"1710"_s, u"1721360000"_s),
        linhaRcl(u"1712"_s, u"1724010000"_s),
        linhaRcl(u"1713"_s, u"1799999999"_s),
        linhaRcl(u"18"_s, u"18"_s),
        linhaRcl(u"2"_s, u"9"_s, RegraRcl::Deducoes),
        linhaRcl(u"3"_s, u"1"_s, RegraRcl::Liquida, u"9"_s),
    };
    return linhas;
}

// The detail line: row code, month and year, the value, the running number.
const LayoutFixo LayoutAnexo03 = {
    {TipoCampo::Literal, 0, u"1 "_s, {}},
    {TipoCampo::Texto, 4, u"CODIGO"_s, {}},
    {TipoCampo::Codigo, 2, u"MES"_s, {}},
    {TipoCampo::Codigo, 4, u"ANO"_s, {}},
    {TipoCampo::Brancos, 13, {}, {}},
    {TipoCampo::Valor, 14, u"VALOR"_s, {}},
    {TipoCampo::Brancos, 141, {}, {}},
    {TipoCampo::NumeroLinha, 10, u"SEQUENCIA"_s, {}},
};

// One month of the twelve.
struct MesRcl {
    int mes = 0;
    int ano = 0;
    bool historico = false;   // a month of the former exercises
};

// The months after the bimester's last one of the former exercise, then
// the exercise's own up to it.
std::vector<MesRcl> mesesRcl(int exercicio, int mesFinal)
{
    std::vector<MesRcl> meses;
    for (int m = mesFinal + 1; m <= 12; ++m)
        meses.push_back({m, exercicio - 1, true});
    for (int m = 1; m <= mesFinal; ++m)
        meses.push_back({m, exercicio, false});
    return meses;
}

// Amounts per month (1 to 12) of each classification, keyed by its first
// ten characters without trailing blanks: every prefix of the rows is at
// most ten long, and the keys a prefix starts are neighbours in the map.
using MesesPorClassificacao = std::map<QString, std::array<Currency, 13>>;

Currency somaPrefixo(const MesesPorClassificacao &valores, const QString &prefixo, int mes)
{
    Currency soma;
    for (auto it = valores.lower_bound(prefixo); it != valores.end() && it->first.startsWith(prefixo); ++it)
        soma += it->second[std::size_t(mes)];
    return soma;
}

struct DadosRcl {
    MesesPorClassificacao historico;        // former exercises, months after the bimester
    MesesPorClassificacao receitas;         // receipts less annulments, months up to the bimester's last
    std::array<Currency, 13> lancamentos;   // the deduction postings per month
};

QString chaveClassificacao(const QString &codigo)
{
    return SemBrancosFinaisSim(codigo.left(10));
}

DadosRcl leRcl(platform::Database &db, int mesFinal)
{
    DadosRcl d;
    leHistorico(db, u"HISTORICO_RECEITA"_s, u"HISRECCODRECEITA"_s, u"HISRECMES"_s, mesFinal + 1,
                [&d](const QString &codigo, int mes, Currency valor) {
                    d.historico[chaveClassificacao(codigo)][std::size_t(mes)] += valor;
                });
    if (mesFinal < 1)
        return d;
    {
        // Only the month of a date counts; the database holds one exercise.
        // An annulment counts in its own month, whatever its receipt's.
        platform::Query q = db.query(
            u"SELECT REOCLASSIFICACAO, EXTRACT(MONTH FROM REODATARECEITA) AS MES, REOVALOR AS VALOR "
            "FROM RECEITA_ORC "
            "WHERE REOCLASSIFICACAO IS NOT NULL AND EXTRACT(MONTH FROM REODATARECEITA) <= :MES "
            "UNION ALL "
            "SELECT R.REOCLASSIFICACAO, EXTRACT(MONTH FROM A.ROADATA), -A.ROAVALOR "
            "FROM RECEITA_ORC_ANULACAO A JOIN RECEITA_ORC R ON R.REOCOD = A.ROARECEITAORC "
            "WHERE R.REOCLASSIFICACAO IS NOT NULL AND EXTRACT(MONTH FROM A.ROADATA) <= :MES"_s);
        q.bind(u"MES"_s, mesFinal).exec();
        // Receipts come grouped by classification more often than not.
        QString ultimo;
        std::array<Currency, 13> *meses = nullptr;
        while (q.next()) {
            const QString codigo = q.value(0).toString();
            if (!meses || codigo != ultimo) {
                ultimo = codigo;
                meses = &d.receitas[chaveClassificacao(codigo)];
            }
            (*meses)[std::size_t(q.value(1).toInt())] += q.money(2);
        }
    }
    {
        // Postings of sub-type "X" with a credit account, tied to a receipt of
        // any classification, in the month of their own date.
        platform::Query q = db.query(
            u"SELECT EXTRACT(MONTH FROM M.MBADATALANCA) AS MES, SUM(M.MBAVALOR) AS VALOR "
            "FROM MOV_BANCO M JOIN RECEITA_ORC R ON R.REOCOD = M.MBACODRECEITAORC "
            "WHERE M.MBASUBTIPOLANC = 'X' AND M.MBACONTACREDITO IS NOT NULL "
            "AND EXTRACT(MONTH FROM M.MBADATALANCA) <= :MES "
            "GROUP BY 1"_s);
        q.bind(u"MES"_s, mesFinal).exec();
        while (q.next())
            d.lancamentos[std::size_t(q.value(0).toInt())] += q.money(1);
    }
    return d;
}

// The revenue of a prefix in one of the twelve months.
Currency receitaRcl(const DadosRcl &d, const QString &prefixo, const MesRcl &m)
{
    return somaPrefixo(m.historico ? d.historico : d.receitas, prefixo, m.mes);
}

// The deductions: the history of their prefix, or the exercise's revenue of
// it and the month's postings.
Currency deducoesRcl(const DadosRcl &d, const QString &prefixo, const MesRcl &m)
{
    const Currency receita = receitaRcl(d, prefixo, m);
    return m.historico ? receita : receita + d.lancamentos[std::size_t(m.mes)];
}

Currency valorRcl(const DadosRcl &d, const LinhaRcl &l, const MesRcl &m)
{
    switch (l.regra) {
    case RegraRcl::Receita:
        break;
    case RegraRcl::Deducoes:
        return deducoesRcl(d, l.prefixo, m);
    case RegraRcl::Liquida:
        return receitaRcl(d, l.prefixo, m) - deducoesRcl(d, l.deducoes, m);
    }
    return receitaRcl(d, l.prefixo, m);
}

// --- Annex 15 ------------------------------------------------------------------------

enum class RegraPessoal {
    Grupos,   // the spending of the natures whose group lies in [de, ate]
    Zero,
    Rcl,      // the net current revenue annex 3 left
};

struct LinhaPessoal {
    int linha = 0;
    RegraPessoal regra = RegraPessoal::Zero;
    int de = 0;
    int ate = 0;
};

const std::vector<LinhaPessoal> &LinhasPessoal()
{
    static const std::vector<LinhaPessoal> linhas = {
        {1, RegraPessoal::Grupos, 1, INT_MAX},
        {2, RegraPessoal::Grupos, 1, 1},
        {3, RegraPessoal::Grupos, 2, 2},
        {4, RegraPessoal::Grupos, 3, 3},
        {5, RegraPessoal::Grupos, 4, 7},
        {6, RegraPessoal::Grupos, 4, 4},
        {7, RegraPessoal::Grupos, 5, 5},
        {8, RegraPessoal::Grupos, 6, 6},
        {9, RegraPessoal::Grupos, 7, 7},
        {10, RegraPessoal::Zero, 0, 0},
        {11, RegraPessoal::Zero, 0, 0},
        {12, RegraPessoal::Zero, 0, 0},
        {13, RegraPessoal::Zero, 0, 0},
        {14, RegraPessoal::Rcl, 0, 0},
    };
    return linhas;
}

// Liquidations less their annulments up to the bimester's last day, and the
// history of the months after it, per personnel group (NATGP above 0).
std::map<int, Currency> lePessoal(ContextoSiai &ctx, platform::Database &db, int mesFinal)
{
    std::map<int, Currency> porGrupo;
    QHash<QString, int> grupos;
    {
        platform::Query q = db.query(u"SELECT NATCOD, NATGP FROM NATUREZADESPESA WHERE NATGP > 0"_s);
        q.exec();
        while (q.next())
            grupos.insert(SemBrancosFinaisSim(q.value(0).toString()), q.value(1).toInt());
    }
    if (grupos.isEmpty())
        return porGrupo;
    const auto grupo = [&grupos](const QVariant &natureza) {
        return natureza.isNull() ? 0 : grupos.value(SemBrancosFinaisSim(natureza.toString()), 0);
    };
    for (const LiquidacaoAgrupadaSiai &l : LiquidacoesDoBimestreSiai(ctx, db)) {
        if (const int g = grupo(l.natureza))
            porGrupo[g] += l.ano;
    }
    {
        // An annulment counts by its own date, whatever its liquidation's.
        platform::Query q = db.query(
            u"SELECT E.EMPNATUREZA, A.LQAVALOR "
            "FROM LIQUIDACAOANULACAO A JOIN LIQUIDACAO L ON L.LIQCOD = A.LQALIQUIDACAO "
            "JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO "
            "WHERE A.LQADATA <= :DTF"_s);
        q.bind(u"DTF"_s, ctx.FimBimestre).exec();
        while (q.next()) {
            if (const int g = grupo(q.value(0)))
                porGrupo[g] -= q.money(1);
        }
    }
    leHistorico(db, u"HISTORICO_DESPESA"_s, u"HISDESPCODDOT"_s, u"HISDESPMES"_s, mesFinal + 1,
                [&](const QString &codigo, int, Currency valor) {
                    if (const int g = grupo(codigo))
                        porGrupo[g] += valor;
                });
    return porGrupo;
}

// --- Annex 21 ------------------------------------------------------------------------

const LayoutFixo LayoutConvenio21 = {
    {TipoCampo::Literal, 0, u"1"_s, {}},
    {TipoCampo::Livre, 0, u"PERIODO"_s, {}},
    {TipoCampo::Codigo, 10, u"CONNUMERO"_s, {}},
    {TipoCampo::Livre, 0, u"CNPJ"_s, {}},
    {TipoCampo::Texto, 50, u"UNIDADE"_s, {}},
    {TipoCampo::Texto, 150, u"CONDESCRICAO"_s, {}},
    {TipoCampo::Texto, 30, u"RECURSOS"_s, {}},
    {TipoCampo::Valor, 14, u"CONREPASSE"_s, {}},
    {TipoCampo::Brancos, 30, {}, {}},
    {TipoCampo::Zeros, 14, {}, {}},
    {TipoCampo::Brancos, 30, {}, {}},
    {TipoCampo::Zeros, 14, {}, {}},
    {TipoCampo::Data, 10, u"CONINICIO"_s, {}},
    {TipoCampo::Data, 10, u"CONFINAL"_s, {}},
    {TipoCampo::Data, 10, u"CONINICIO"_s, {}},
    {TipoCampo::Data, 10, u"CONINICIO"_s, {}},
    {TipoCampo::Brancos, 9, {}, {}},
    {TipoCampo::NumeroLinha, 5, u"LINHA"_s, {}},
    {TipoCampo::NumeroLinha, 10, u"LINHA"_s, {}},
};

const LayoutFixo LayoutConta21 = {
    {TipoCampo::Literal, 0, u"2"_s, {}},
    {TipoCampo::Livre, 0, u"PERIODO"_s, {}},
    {TipoCampo::Codigo, 10, u"CONNUMERO"_s, {}},
    {TipoCampo::Brancos, 1, {}, {}},
    {TipoCampo::Texto, 50, u"CONTA"_s, {}},
    {TipoCampo::Data, 10, u"CONINICIO"_s, {}},
    {TipoCampo::Valor, 14, u"CONREPASSE"_s, {}},
    {TipoCampo::Texto, 14, u"CONCLASSIFICACAO"_s, {}},
    {TipoCampo::Valor, 14, u"CONREPASSE"_s, {}},
    {TipoCampo::Data, 10, u"CONINICIO"_s, {}},
    {TipoCampo::Data, 10, u"CONFINAL"_s, {}},
    {TipoCampo::NumeroLinha, 5, u"LINHA"_s, {}},
    {TipoCampo::NumeroLinha, 10, u"LINHA"_s, {}},
};

}

// --- The writers ---------------------------------------------------------------------

void rcl3Click(ContextoSiai &ctx, platform::Database &db)
{
    EscritaAnexoSiai escrita(ctx, Anexo03);
    // The annex moves no bar.
    escrita.total(0);
    const int mesFinal = qBound(0, ctx.MesFinalBimestre, 12);
    const DadosRcl dados = leRcl(db, mesFinal);
    const std::vector<MesRcl> meses = mesesRcl(ctx.Exercicio, mesFinal);
    for (const LinhaRcl &l : LinhasRcl()) {
        const bool liquida = l.regra == RegraRcl::Liquida;
        if (liquida)
            ctx.RclDozeMeses = Currency();
        for (const MesRcl &m : meses) {
            const Currency valor = valorRcl(dados, l, m);
            if (liquida)
                ctx.RclDozeMeses += valor;
            ++ctx.SequenciaLinhaSiai;
            escrita.linha(MontaLinha(LayoutAnexo03, [&](const QString &fonte) -> QVariant {
                if (fonte == u"CODIGO"_s)
                    return l.codigo;
                if (fonte == u"MES"_s)
                    return QString::number(m.mes);
                if (fonte == u"ANO"_s)
                    return QString::number(m.ano);
                if (fonte == u"VALOR"_s)
                    return QVariant::fromValue(valor);
                return ctx.SequenciaLinhaSiai;
            }));
        }
    }
    escrita.conclui();
}

void A15DPClick(ContextoSiai &ctx, platform::Database &db)
{
    EscritaAnexoSiai escrita(ctx, Anexo15);
    escrita.total(0);
    const std::map<int, Currency> porGrupo = lePessoal(ctx, db, qBound(0, ctx.MesFinalBimestre, 12));
    for (const LinhaPessoal &l : LinhasPessoal()) {
        Currency valor;
        switch (l.regra) {
        case RegraPessoal::Grupos:
            for (auto it = porGrupo.lower_bound(l.de); it != porGrupo.end() && it->first <= l.ate; ++it)
                valor += it->second;
            break;
        case RegraPessoal::Zero:
            break;
        case RegraPessoal::Rcl:
            valor = ctx.RclDozeMeses;
            break;
        }
        ++ctx.SequenciaLinhaSiai;
        escrita.linha(LinhaDemonstrativoSiai(l.linha, {ValorSiai(valor), ValorSiai(Currency())}, 104,
                                             ctx.SequenciaLinhaSiai));
    }
    escrita.conclui();
}

void CNV21Click(ContextoSiai &ctx, platform::Database &db)
{
    EscritaAnexoSiai escrita(ctx, Anexo21);
    escrita.total(db.scalar(u"SELECT COUNT(*) FROM CONVENIOS"_s).toInt());
    // One reading gives both: the agreement lines now, the account lines
    // after them, the n-th of each the same row. Agreements of a nature
    // budgeted in two of the unit's budget units come twice, side by side.
    platform::Query q = db.query(
        u"SELECT C.CONNUMERO, C.CONDESCRICAO, C.CONREPASSE, C.CONINICIO, C.CONFINAL, C.CONCLASSIFICACAO, "
        "K.CONNUMERO AS CONTA "
        "FROM CONVENIOS C "
        "JOIN ORCAMENTORECEITA O ON O.ORCNATUREZARECEITA = C.CONCLASSIFICACAO "
        "JOIN UND_ORC_UND_GES G ON G.UOGORGAO = O.ORCORGAO AND G.UOGUNIDADE = O.ORCUNIDADE "
        "AND G.UOGUNIDADEGESTORA = :UNIDADE "
        "LEFT JOIN CONTA K ON K.CONCOD = C.CONCONTA "
        "WHERE C.CONDATA BETWEEN :DTI AND :DTF "
        "ORDER BY C.CONNUMERO, C.CONCOD, O.ORCCOD"_s);
    q.bind(u"UNIDADE"_s, ctx.UnidadeGestoraSiai)
        .bind(u"DTI"_s, ctx.InicioBimestre)
        .bind(u"DTF"_s, ctx.FimBimestre)
        .exec();
    ctx.RegistroAtualSiai = 0;
    int linha = 0;
    const auto valor = [&](const QString &fonte) -> QVariant {
        if (fonte == u"PERIODO"_s)
            return ctx.CompetenciaBimestre;
        if (fonte == u"CNPJ"_s)
            return ctx.CnpjEntidade;
        if (fonte == u"UNIDADE"_s)
            return ctx.NomeUnidadeGestora;
        if (fonte == u"LINHA"_s)
            return linha;
        if (fonte == u"RECURSOS"_s)
            return u"RECURSOS VINCULADOS"_s;
        if (fonte == u"CONNUMERO"_s)
            return q.text(fonte).left(10);
        if (fonte == u"CONDESCRICAO"_s)
            return q.text(fonte).left(50);
        if (fonte == u"CONREPASSE"_s)
            return QVariant::fromValue(q.money(fonte));
        return q.value(fonte);
    };
    QStringList contas;
    while (q.next()) {
        escrita.registro();
        ++linha;
        escrita.linha(MontaLinha(LayoutConvenio21, valor));
        contas << MontaLinha(LayoutConta21, valor);
    }
    ctx.RegistroAtualSiai = 0;
    for (const QString &conta : contas) {
        escrita.registro();
        escrita.linha(conta);
    }
    if (contas.isEmpty())
        escrita.descarta();
    else
        escrita.conclui();
}

}
