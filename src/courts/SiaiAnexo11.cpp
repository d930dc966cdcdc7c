#include "SiaiAnexo11.h"

#include "platform/CurrencyQuotient.h"
#include "platform/Database.h"

#include <QHash>

#include <map>
#include <tuple>

namespace courts {

using namespace Qt::StringLiterals;

const AnexoSiai Anexo11{u"ANEXO 11 - Demonstrativo MDE"_s, u"14 de 14:"_s, u"0ANEXO11   "_s, u"A11BBAAS.TXT"_s, 10,
                        true};

namespace {

// --- The rows ------------------------------------------------------------------

enum class Regra {
    Zero,        // fourteen zeros in every value column
    Soma,        // forecast, bimester and year-to-date receipts of natures by code or class
    Total,       // the forecasts and receipts of its source rows added (row 42)
    Repete,      // its source row's amounts (row 53)
    Parcelas,    // 20 % of its source rows together, kept to four decimals (row 54)
    Parcela,     // 20 % of one source row, exact until the value form
    Resultado,   // the first source row less the second
    Despesa,     // appropriations, credits and liquidations of subfunctions and elements
    Minimo,      // 25 % of its source row, exact until the value form
    Subtotal,    // the education subtotal of the expense rows that build it
    Liquido,     // the first source row less the second, on value columns 1, 3 and 4
    Indicador,   // the first source row over the second, times 100
};

// A subfunction test: the code occurs in the list text (the database's
// position of the code in the list above zero), or equals it.
struct Subfuncao {
    bool naLista = false;
    QString texto;
};

enum class Elemento { Qualquer, Onze, Outros };

// How the expense rows feed the education subtotal.
enum class Educacao { Nada, Inicia, Soma };

struct LinhaMde {
    int linha = 0;
    Regra regra = Regra::Zero;
    bool mantem = false;        // the running number stays for the next row
    int vezes = 1;              // lines written, identical
    QStringList codigos;        // Soma: the natures' codes, compared over `prefixo` characters
    int prefixo = 10;
    QList<int> classes;         // Soma: the natures' classes (NATRCF) instead of codes
    QString coluna5;            // a fixed text in value column 5 ("0" when empty)
    QString coluna6;            // a fixed text in value column 6 instead of the percentage
    QList<int> origens;         // the rows whose amounts it takes
    // Despesa
    Subfuncao dotacao;
    Elemento elemento = Elemento::Qualquer;
    bool creditosDecretados = false;   // credits of decrees up to the bimester's end only
    Subfuncao credito;
    QString liquidacoes;               // the commitments' subfunction list
    bool fundeb = false;               // only commitments of the fund (EMPFUNDEB 1)
    int divisor = 0;                   // the row whose updated appropriation divides column 6; 0: the
                                       // subtotal's year-to-date liquidation over its updated appropriation
    Educacao educacao = Educacao::Nada;
};

LinhaMde zero(int linha, bool mantem = false)
{
    LinhaMde l;
    l.linha = linha;
    l.mantem = mantem;
    return l;
}

LinhaMde soma(int linha, const QStringList &codigos, const QString &coluna6 = QString(), int prefixo = 10)
{
    LinhaMde l;
    l.linha = linha;
    l.regra = Regra::Soma;
    l.codigos = codigos;
    l.prefixo = prefixo;
    l.coluna6 = coluna6;
    return l;
}

LinhaMde classe(int linha, const QList<int> &classes)
{
    LinhaMde l;
    l.linha = linha;
    l.regra = Regra::Soma;
    l.classes = classes;
    return l;
}

LinhaMde deRegra(int linha, Regra regra, const QList<int> &origens, int vezes = 1)
{
    LinhaMde l;
    l.linha = linha;
    l.regra = regra;
    l.origens = origens;
    l.vezes = vezes;
    return l;
}

LinhaMde despesa(int linha, Subfuncao dotacao, Elemento elemento, bool decretados, Subfuncao credito,
                 const QString &liquidacoes, bool fundeb, int divisor, int vezes = 1,
                 Educacao educacao = Educacao::Nada)
{
    LinhaMde l;
    l.linha = linha;
    l.regra = Regra::Despesa;
    l.dotacao = std::move(dotacao);
    l.elemento = elemento;
    l.creditosDecretados = decretados;
    l.credito = std::move(credito);
    l.liquidacoes = liquidacoes;
    l.fundeb = fundeb;
    l.divisor = divisor;
    l.vezes = vezes;
    l.educacao = educacao;
    return l;
}

// The statement's rows in file order; the row numbers without a line are not in it.
const std::vector<LinhaMde> &LinhasMde()
{
    static const std::vector<LinhaMde> linhas = [] {
        const Subfuncao lista{true, u"361 365"_s};
        const Subfuncao e365{false, u"365"_s};
        const Subfuncao e361{false, u"361"_s};
        const Subfuncao na365{true, u"365"_s};
        const Subfuncao na361{true, u"361"_s};
        const QStringList transferencias = {u"1721010200"_s, u"1722010100"_s, u"1721360000"_s,
                                            u"1722010400"_s, u"1721010500"_s, u"1722010200"_s};
        const QStringList fundeb = {u"1721350200"_s, u"1721350400"_s, u"1721350500"_s, u"1721359900"_s};

        std::vector<LinhaMde> v;
        const auto zeros = [&v](int de, int ate, bool mantem) {
            for (int l = de; l <= ate; ++l)
                v.push_back(zero(l, mantem));
        };
        // Taxes and their 20 % rows.
        v.push_back(soma(1, {u"11"_s}, QString(), 2));
        v.push_back(soma(2, {u"1112020000"_s}));
        v.push_back(soma(3, {u"1112020000"_s}));
        v.push_back(zero(4, true));
        v.back().coluna5 = u"20"_s;
        zeros(5, 7, true);
        v.push_back(soma(8, {u"1112080000"_s}));
        v.push_back(soma(9, {u"1112080000"_s}, u"20"_s));
        zeros(10, 13, true);
        v.push_back(soma(14, {u"1113050000"_s}, u"20"_s));
        v.push_back(soma(15, {u"1113050000"_s}));
        zeros(16, 19, true);
        v.push_back(soma(20, {u"1112043100"_s}, u"20"_s));
        v.push_back(soma(21, {u"1112043100"_s}));
        zeros(22, 25, true);
        v.push_back(soma(26, {u"1112010000"_s}));
        v.push_back(soma(27, {u"1112010000"_s}));
        zeros(28, 31, true);
        // Constitutional transfers.
        v.push_back(soma(32, transferencias));
        v.push_back(soma(33, {transferencias[0]}));
        v.push_back(soma(34, {transferencias[0]}));
        v.push_back(zero(35, true));
        for (int i = 1; i < transferencias.size(); ++i)
            v.push_back(soma(35 + i, {transferencias[i]}));
        v.push_back(zero(41, true));
        v.push_back(deRegra(42, Regra::Total, {1, 32}));
        v.push_back(zero(43, true));
        // Education transfers.
        v.push_back(soma(44, QStringList{u"1721350100"_s} + fundeb));
        v.push_back(soma(45, {u"1721350100"_s}));
        v.push_back(soma(46, fundeb));
        zeros(47, 52, false);
        v.push_back(deRegra(53, Regra::Repete, {44}));
        v.push_back(deRegra(54, Regra::Parcelas, {33, 36, 37, 38, 39, 40}));
        for (const auto &[linha, origem] : {std::pair{55, 33}, {56, 36}, {57, 37}, {58, 38}, {59, 39}, {60, 40}})
            v.push_back(deRegra(linha, Regra::Parcela, {origem}));
        // FUNDEB.
        v.push_back(classe(61, {1, 2, 4}));
        v.push_back(classe(62, {1}));
        v.push_back(classe(63, {2}));
        v.push_back(classe(64, {4}));
        v.push_back(deRegra(65, Regra::Resultado, {62, 54}, 2));
        v.push_back(despesa(66, lista, Elemento::Onze, true, lista, u"361 365"_s, true, 66));
        v.push_back(despesa(67, e365, Elemento::Onze, true, na365, u"365"_s, true, 66));
        v.push_back(despesa(68, e361, Elemento::Onze, true, na361, u"361"_s, true, 66, 2));
        v.push_back(despesa(69, lista, Elemento::Outros, true, lista, u"361 365"_s, true, 69));
        v.push_back(despesa(70, e365, Elemento::Outros, false, e365, u"365"_s, true, 69));
        v.push_back(despesa(71, e361, Elemento::Outros, false, e361, u"361"_s, true, 69, 2));
        v.push_back(despesa(72, lista, Elemento::Qualquer, true, lista, u"361 365"_s, true, 72, 2));
        // Education expense and the indicators.
        v.push_back(deRegra(79, Regra::Minimo, {42}));
        v.push_back(despesa(80, e365, Elemento::Qualquer, false, e365, u"365"_s, false, 0, 1, Educacao::Inicia));
        v.push_back(despesa(83, e361, Elemento::Qualquer, false, e361, u"361"_s, false, 0, 1, Educacao::Soma));
        zeros(86, 89, false);
        v.push_back(deRegra(90, Regra::Subtotal, {}));
        v.push_back(deRegra(91, Regra::Resultado, {62, 54}));
        zeros(92, 97, false);
        v.push_back(deRegra(98, Regra::Resultado, {62, 54}));
        v.push_back(deRegra(99, Regra::Liquido, {90, 98}));
        v.push_back(deRegra(100, Regra::Indicador, {99, 42}));
        zeros(101, 112, false);
        return v;
    }();
    return linhas;
}

// --- The figures read --------------------------------------------------------

// The database compares texts with their trailing blanks ignored.
QString semBrancosFinais(const QString &texto)
{
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1) == u' ')
        --n;
    return texto.left(n);
}

// A subfunction or element as the statements' tests see it: null matches no test.
struct Chave {
    bool nula = true;
    QString texto;
};

Chave chaveDe(const QVariant &valor)
{
    Chave c;
    c.nula = valor.isNull();
    if (!c.nula)
        c.texto = valor.toString();
    return c;
}

Chave chaveDe(const platform::Query &q, int coluna)
{
    return chaveDe(q.value(coluna));
}

// The element: two characters from the fifth of the expense code.
Chave elementoDe(const Chave &codigo)
{
    return codigo.nula ? codigo : Chave{false, codigo.texto.mid(4, 2)};
}

bool aceita(const Subfuncao &teste, const Chave &subfuncao)
{
    if (subfuncao.nula)
        return false;
    if (teste.naLista)
        return !subfuncao.texto.isEmpty() && teste.texto.contains(subfuncao.texto);
    return semBrancosFinais(subfuncao.texto) == teste.texto;
}

bool aceita(Elemento teste, const Chave &elemento)
{
    if (teste == Elemento::Qualquer)
        return true;
    if (elemento.nula)
        return false;
    return (semBrancosFinais(elemento.texto) == u"11"_s) == (teste == Elemento::Onze);
}

struct Natureza {
    QString codigo;
    QVariant classe;   // NATRCF of the nature, null when it has none
};

struct Previsao {
    Natureza natureza;
    Currency valor;
};

struct Arrecadacao {
    Natureza natureza;
    Currency bimestre, ano;
};

struct Dotacao {
    Chave subfuncao, elemento;
    Currency valor;
};

struct Credito {
    Chave subfuncao, elemento;
    bool suplementar = false;   // CADTIPO "S"; else "A", an annulment
    Currency todos, decretados;
};

struct Liquidacao {
    Chave subfuncao, elemento;
    bool fundeb = false;
    Currency bimestre, ano;
};

// Every figure of the statement, one grouped read per table.
struct Dados {
    std::vector<Previsao> previsoes;
    std::vector<Arrecadacao> arrecadacoes;
    std::vector<Dotacao> dotacoes;
    std::vector<Credito> creditos;
    std::vector<Liquidacao> liquidacoes;
};

Dados leDados(ContextoSiai &ctx, platform::Database &db)
{
    const QDate &inicio = ctx.InicioBimestre;
    const QDate &fim = ctx.FimBimestre;
    Dados d;
    QHash<QString, QVariant> classes;
    {
        platform::Query q = db.query(u"SELECT NATCOD, NATRCF FROM NATUREZARECEITA WHERE NATRCF IS NOT NULL"_s);
        q.exec();
        while (q.next())
            classes.insert(semBrancosFinais(q.text(u"NATCOD"_s)), q.value(1));
    }
    const auto natureza = [&classes](const QString &codigo) {
        return Natureza{codigo, classes.value(semBrancosFinais(codigo))};
    };
    {
        platform::Query q = db.query(u"SELECT ORCNATUREZARECEITA AS NATUREZA, SUM(ORCPREVISAO) AS VALOR "
                                     "FROM ORCAMENTORECEITA WHERE ORCNATUREZARECEITA IS NOT NULL "
                                     "GROUP BY ORCNATUREZARECEITA"_s);
        q.exec();
        while (q.next())
            d.previsoes.push_back({natureza(q.text(u"NATUREZA"_s)), q.money(1)});
    }
    {
        // The receipts and the liquidations are many: read once, front to back,
        // and summed here per key, so the database sorts none of them.
        std::map<QString, std::pair<Currency, Currency>> porNatureza;
        platform::Query q = db.query(u"SELECT REOCLASSIFICACAO, REODATARECEITA, REOVALOR FROM RECEITA_ORC "
                                     "WHERE REODATARECEITA <= :DTF AND REOCLASSIFICACAO IS NOT NULL"_s);
        q.bind(u"DTF"_s, fim).exec();
        while (q.next()) {
            auto &[bimestre, ano] = porNatureza[q.value(0).toString()];
            const Currency valor = q.money(2);
            ano += valor;
            if (inicio.isValid() && q.value(1).toDate() >= inicio)
                bimestre += valor;
        }
        for (const auto &[codigo, valores] : porNatureza)
            d.arrecadacoes.push_back({natureza(codigo), valores.first, valores.second});
    }
    {
        platform::Query q = db.query(u"SELECT DOTCODSUBFUNCAO, DOTELEMENTO, SUM(DOTVALOR) AS VALOR FROM DOTACOES "
                                     "GROUP BY DOTCODSUBFUNCAO, DOTELEMENTO"_s);
        q.exec();
        while (q.next())
            d.dotacoes.push_back({chaveDe(q, 0), elementoDe(chaveDe(q, 1)), q.money(2)});
    }
    {
        // A detail joins its appropriation and, when it has one, its decree.
        platform::Query q = db.query(
            u"SELECT D.DOTCODSUBFUNCAO, D.DOTELEMENTO, C.CADTIPO, SUM(C.CADVALOR) AS TODOS, "
            "SUM(CASE WHEN A.CRADATADECRETO <= :DTF THEN C.CADVALOR END) AS DECRETADOS "
            "FROM CREDITOADICIONALDETALHE C "
            "JOIN DOTACOES D ON D.DOTREDUZIDO = C.CADDOTACAO "
            "LEFT JOIN CREDITOADICIONAL A ON A.CRACOD = C.CADCREDITOADICIONAL "
            "WHERE C.CADTIPO IN ('S', 'A') "
            "GROUP BY D.DOTCODSUBFUNCAO, D.DOTELEMENTO, C.CADTIPO"_s);
        q.bind(u"DTF"_s, fim).exec();
        while (q.next())
            d.creditos.push_back({chaveDe(q, 0), elementoDe(chaveDe(q, 1)),
                                  semBrancosFinais(q.text(u"CADTIPO"_s)) == u"S"_s, q.money(3), q.money(4)});
    }
    {
        // Per subfunction, nature and fund mark (nulls apart from empty texts),
        // from the run's groups of the liquidations.
        using ChaveLiquidacao = std::tuple<bool, QString, bool, QString, bool>;
        std::map<ChaveLiquidacao, std::pair<Currency, Currency>> porChave;
        for (const LiquidacaoAgrupadaSiai &g : LiquidacoesDoBimestreSiai(ctx, db)) {
            const Chave subfuncao = chaveDe(g.subfuncao);
            const Chave despesa = chaveDe(g.natureza);
            auto &[bimestre, ano] = porChave[{subfuncao.nula, subfuncao.texto, despesa.nula, despesa.texto,
                                              !g.fundeb.isNull() && g.fundeb.toLongLong() == 1}];
            ano += g.ano;
            bimestre += g.bimestre;
        }
        for (const auto &[chave, valores] : porChave) {
            const auto &[subNula, subfuncao, despesaNula, despesa, fundeb] = chave;
            d.liquidacoes.push_back({Chave{subNula, subfuncao}, elementoDe(Chave{despesaNula, despesa}), fundeb,
                                     valores.first, valores.second});
        }
    }
    return d;
}

// --- The computation ---------------------------------------------------------

// The four amounts of a row: value columns 1 to 4 (1 the forecast or the
// initial appropriation, 2 the forecast again or the updated appropriation).
struct Montantes {
    Currency inicial, atualizada, bimestre, ano;
};

Montantes receita(Currency previsao, Currency bimestre, Currency ano)
{
    return {previsao, previsao, bimestre, ano};
}

// A share of a row: factor ÷ divisor of each amount, rounded once to cents.
Montantes fracao(const Montantes &m, std::int64_t fator, std::int64_t divisor)
{
    const auto f = [&](Currency v) {
        return quotient(v, fator, Currency::fromInteger(divisor), QuotientRounding::CentsHalfUp);
    };
    return {f(m.inicial), f(m.inicial), f(m.bimestre), f(m.ano)};
}

// A ratio times 100 that goes to the value form unrounded; 0 over zero.
Currency razao(Currency parte, Currency todo)
{
    return todo.isZero() ? Currency() : quotient(parte, 100, todo, QuotientRounding::CentsHalfUp);
}

class Calculo {
public:
    explicit Calculo(const Dados &dados) : m_dados(dados) {}

    // The value columns of one row.
    std::vector<CampoFixo> valores(const LinhaMde &l)
    {
        Montantes m;
        Currency percentual;
        switch (l.regra) {
        case Regra::Zero:
            break;
        case Regra::Soma:
            m = soma(l);
            // Only a forecast above zero divides.
            percentual = m.inicial > Currency() ? PercentualSiai(m.ano, m.inicial) : Currency();
            break;
        case Regra::Total:
            for (const int o : l.origens) {
                const Montantes &a = m_linhas.at(o);
                m = receita(m.inicial + a.inicial, m.bimestre + a.bimestre, m.ano + a.ano);
            }
            percentual = PercentualSiai(m.ano, m.inicial);
            break;
        case Regra::Repete:
            m = m_linhas.at(l.origens.at(0));
            percentual = PercentualSiai(m.ano, m.inicial);
            break;
        case Regra::Parcelas: {
            Montantes s;
            for (const int o : l.origens) {
                const Montantes &a = m_linhas.at(o);
                s = receita(s.inicial + a.inicial, s.bimestre + a.bimestre, s.ano + a.ano);
            }
            const auto f = [](Currency v) {
                return quotient(v, 2, Currency::fromInteger(10), QuotientRounding::UnitsHalfEven);
            };
            m = receita(f(s.inicial), f(s.bimestre), f(s.ano));
            percentual = PercentualSiai(m.ano, m.inicial);
            break;
        }
        case Regra::Parcela:
        case Regra::Minimo: {
            const Montantes &origem = m_linhas.at(l.origens.at(0));
            m = l.regra == Regra::Parcela ? fracao(origem, 2, 10) : fracao(origem, 25, 100);
            percentual = PercentualSiai(origem.ano, origem.inicial);
            break;
        }
        case Regra::Resultado:
        case Regra::Liquido: {
            const Montantes &a = m_linhas.at(l.origens.at(0));
            const Montantes &b = m_linhas.at(l.origens.at(1));
            m = receita(a.inicial - b.inicial, a.bimestre - b.bimestre, a.ano - b.ano);
            percentual = PercentualSiai(m.ano, m.inicial);
            break;
        }
        case Regra::Despesa: {
            m = despesa(l);
            // The education rows relate the subtotal so far, liquidated and updated.
            if (l.divisor == 0)
                percentual = PercentualSiai(m_educacao.ano, m_educacao.atualizada);
            else
                percentual = PercentualSiai(m.ano, l.divisor == l.linha ? m.atualizada
                                                                        : m_linhas.at(l.divisor).atualizada);
            break;
        }
        case Regra::Subtotal:
            m = receita(m_educacao.atualizada, m_educacao.bimestre, m_educacao.ano);
            percentual = PercentualSiai(m.ano, m.inicial);
            break;
        case Regra::Indicador: {
            const Montantes &a = m_linhas.at(l.origens.at(0));
            const Montantes &b = m_linhas.at(l.origens.at(1));
            m = receita(razao(a.inicial, b.inicial), razao(a.bimestre, b.bimestre), razao(a.ano, b.ano));
            percentual = PercentualSiai(a.ano, a.inicial);
            break;
        }
        }
        m_linhas[l.linha] = m;
        return {ValorSiai(m.inicial),
                ValorSiai(m.atualizada),
                ValorSiai(m.bimestre),
                ValorSiai(m.ano),
                l.coluna5.isEmpty() ? ValorSiai(Currency()) : TextoValorSiai(l.coluna5),
                l.coluna6.isEmpty() ? ValorSiai(percentual) : TextoValorSiai(l.coluna6)};
    }

private:
    static bool entra(const LinhaMde &l, const Natureza &n)
    {
        if (!l.classes.isEmpty())
            return !n.classe.isNull() && l.classes.contains(n.classe.toInt());
        const QString prefixo = semBrancosFinais(n.codigo.left(l.prefixo));
        return l.codigos.contains(prefixo);
    }

    Montantes soma(const LinhaMde &l) const
    {
        Currency previsao, bimestre, ano;
        for (const Previsao &p : m_dados.previsoes)
            if (entra(l, p.natureza))
                previsao += p.valor;
        for (const Arrecadacao &a : m_dados.arrecadacoes) {
            if (entra(l, a.natureza)) {
                bimestre += a.bimestre;
                ano += a.ano;
            }
        }
        return receita(previsao, bimestre, ano);
    }

    Montantes despesa(const LinhaMde &l)
    {
        Currency inicial, suplementado, anulado, bimestre, ano;
        for (const Dotacao &d : m_dados.dotacoes)
            if (aceita(l.dotacao, d.subfuncao) && aceita(l.elemento, d.elemento))
                inicial += d.valor;
        for (const Credito &c : m_dados.creditos) {
            if (aceita(l.credito, c.subfuncao) && aceita(l.elemento, c.elemento))
                (c.suplementar ? suplementado : anulado) += l.creditosDecretados ? c.decretados : c.todos;
        }
        const Subfuncao liquidacoes{true, l.liquidacoes};
        for (const Liquidacao &q : m_dados.liquidacoes) {
            if (aceita(liquidacoes, q.subfuncao) && aceita(l.elemento, q.elemento) && (!l.fundeb || q.fundeb)) {
                bimestre += q.bimestre;
                ano += q.ano;
            }
        }
        const Montantes m{inicial, inicial + suplementado - anulado, bimestre, ano};
        if (l.educacao == Educacao::Inicia)
            m_educacao = m;
        else if (l.educacao == Educacao::Soma)
            m_educacao = {m_educacao.inicial + m.inicial, m_educacao.atualizada + m.atualizada,
                          m_educacao.bimestre + m.bimestre, m_educacao.ano + m.ano};
        return m;
    }

    const Dados &m_dados;
    std::map<int, Montantes> m_linhas;   // what later rows take of the earlier ones
    Montantes m_educacao;
};

}

void MDE11Click(ContextoSiai &ctx, platform::Database &db)
{
    EscritaAnexoSiai escrita(ctx, Anexo11);
    // The statement moves no bar.
    escrita.total(0);
    const Dados dados = leDados(ctx, db);
    Calculo calculo(dados);
    // The header took number 1.
    ++ctx.SequenciaLinhaSiai;
    for (const LinhaMde &l : LinhasMde()) {
        const QString linha = LinhaDemonstrativoSiai(l.linha, calculo.valores(l), 55, ctx.SequenciaLinhaSiai);
        for (int i = 0; i < l.vezes; ++i)
            escrita.linha(linha);
        if (!l.mantem)
            ++ctx.SequenciaLinhaSiai;
    }
    escrita.conclui();
}

}
