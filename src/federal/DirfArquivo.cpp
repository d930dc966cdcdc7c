/*
 * Sums payments, remains to pay, extra-budget expense and retentions by person and month, and
 * writes them as bar-separated records to a pair of text files. Each of the three runs at the end
 * works inside one transaction: it empties the DIRF table, writes the heading records, loads the
 * sums, walks the people in document order and finally saves both files. The sums are loaded whole
 * before the walk, so the loop over people only looks them up in memory. Heading, code and end
 * records go to both files, person records to the declaration. The runs share the record builders
 * and, for service income, the same monthly calculation.
 */
#include "DirfArquivo.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unordered_set>

using namespace Qt::StringLiterals;

namespace federal {

namespace {

// The lists are searched as plain text, and their separators keep a match from running across two
// neighbouring codes.
const QString NaturezasDiaria = u"33901400#33503600#33904800"_s;
// Compared with characters 5 and 6 of the nature. The blanks matter: without them "41" would be
// found inside "1411".
const QString ElementosExcluidos = u"14 11 30 93 34 48 94"_s;
const QString NaturezasServicoExcluidas = u"33903604-33903601-33503600"_s;
const QString NaturezasAluguel = u"33903604-33903601"_s;
const QString TextoRio = u"40 dos rendimentos de transporte de passageiros"_s;

// --- The monthly sums --------------------------------------------------------
// Each kind is one statement whose rows are (PESSOA, MES, VALOR), grouped by
// person and month; the conditions are fixed fragments chosen here, every
// value they compare with is bound.

enum class Natureza {
    // Adds no condition and binds nothing.
    Qualquer,
    NaLista,           // occurs in the bound list
    ForaDaLista,       // does not occur in the bound list
    Igual,             // equals the bound code
    ServicoTributavel, // group 0588: neither an excluded element nor an excluded service nature
};

// A piece of a WHERE clause together with the values it names. Both must grow together, since the
// statement and its parameters are handed over side by side.
struct Filtro {
    QString sql;
    platform::Params params;

    // The leading blank lets a piece be joined straight to the text before it.
    void acrescenta(const QString &trecho) { sql += u' ' + trecho; }
    // Names must be unique within the final statement; where two filters meet in one, as in
    // somaCentroCusto, they carry the suffixes 1 and 2.
    void parametro(const QString &nome, const QVariant &valor) { params.emplace_back(nome, valor); }
};

// Whether a part occurs inside a bound text, as the database's UDF_POS(part,
// text) > 0 tells (an empty or null part, or a null text, gives 0), written
// into the statement: calling the function for every row costs more than
// reading the row.
QString ocorre(const QString &parte, const QString &parametro)
{
    // A null column makes the whole condition null, which WHERE treats as not met, so such a row
    // is left out. The cast gives the parameter a text type and limits the list to 8191
    // characters.
    return u"(%1 <> '' AND POSITION(%1 IN CAST(:%2 AS VARCHAR(8191))) > 0)"_s.arg(parte, parametro);
}

// UDF_POS(part, text) = 0, written into the statement.
QString naoOcorre(const QString &parte, const QString &parametro)
{
    // The exact complement of ocorre: a row whose column is null or empty is kept here. Without
    // the null tests the comparison would give null and the row would be lost.
    return u"(%1 IS NULL OR %1 = '' OR CAST(:%2 AS VARCHAR(8191)) IS NULL OR "
           "POSITION(%1 IN CAST(:%2 AS VARCHAR(8191))) = 0)"_s.arg(parte, parametro);
}

// The organ condition of the run on a column, under a parameter of its own.
void filtroOrgao(Filtro &f, const ContextoDirf &ctx, const QString &coluna, const QString &parametro)
{
    // An empty list means no organ condition, not a condition that nothing meets.
    if (ctx.ListaOrgaos.isEmpty())
        return;
    // Exceto turns the list into the organs to leave out. A row with no organ then stays in,
    // whereas the including form drops it.
    f.acrescenta(u"AND "_s + (ctx.Exceto ? naoOcorre(coluna, parametro) : ocorre(coluna, parametro)));
    f.parametro(parametro, ctx.ListaOrgaos);
}

// The parameter name is chosen by the caller, so that the same kind of condition can appear twice
// in one statement.
void filtroNatureza(Filtro &f, Natureza natureza, const QString &coluna, const QString &parametro,
                    const QString &valor)
{
    switch (natureza) {
    case Natureza::Qualquer:
        // Leaves before the common binding at the end, because the statement would have no
        // parameter of that name.
        return;
    case Natureza::NaLista:
        f.acrescenta(u"AND "_s + ocorre(coluna, parametro));
        break;
    case Natureza::ForaDaLista:
        f.acrescenta(u"AND "_s + naoOcorre(coluna, parametro));
        break;
    case Natureza::Igual:
        f.acrescenta(u"AND %1 = :%2"_s.arg(coluna, parametro));
        break;
    case Natureza::ServicoTributavel:
        // For "33901400" the element is "14", which is in the list, so the row is dropped;
        // "33903900" has "39" and passes this first test. The whole code must then be absent from
        // the excluded service natures. Each list has its own parameter, the given name plus E or
        // S.
        f.acrescenta(u"AND %1 AND %2"_s.arg(naoOcorre(u"SUBSTRING(%1 FROM 5 FOR 2)"_s.arg(coluna), parametro + u'E'),
                                             naoOcorre(coluna, parametro + u'S')));
        f.parametro(parametro + u'E', ElementosExcluidos);
        f.parametro(parametro + u'S', NaturezasServicoExcluidas);
        return;
    }
    f.parametro(parametro, valor);
}

// Expects the columns PESSOA, MES and VALOR by name. A person without rows gets no entry, and
// mesesDe reads that as zeros.
SomasPorPessoa leSomas(platform::Database &db, const QString &sql, const platform::Params &params)
{
    SomasPorPessoa somas;
    platform::Query q = db.query(sql);
    q.bind(params).exec();
    const int pessoa = q.indexOf(u"PESSOA"_s);
    const int mes = q.indexOf(u"MES"_s);
    const int valor = q.indexOf(u"VALOR"_s);
    while (q.next()) {
        // Without a person or a date, an amount cannot be placed in the table.
        if (q.isNull(pessoa) || q.isNull(mes))
            continue;
        const int m = q.value(mes).toInt();
        if (m < 1 || m > 12)
            continue;
        // Months 1 to 12 go to positions 0 to 11. The amount is added, not assigned, so repeated
        // rows of one person and month would accumulate.
        somas[q.value(pessoa).toLongLong()][m - 1] += Currency::fromVariant(q.value(valor));
    }
    return somas;
}

struct OpcoesSoma {
    Natureza natureza = Natureza::Qualquer;
    // A list for NaLista and ForaDaLista, one code for Igual; the other kinds do not read it.
    QString naturezas;
    bool orgao = false;        // the run's organ filter applies
    // Read by somaPagamentos and by the payment side of somaCentroCusto; somaRestosPagos does not
    // look at it.
    bool semFolha = false;     // payments outside the payroll only (PAGFOLHACOMP null)
    // Read by somaRestosPagos alone, and only when orgao is set too.
    bool orgaoAtual = false;   // remains to pay: the current organ (RPEORGAOATUAL)
};

// Payments of commitments.
SomasPorPessoa somaPagamentos(platform::Database &db, const ContextoDirf &ctx, const OpcoesSoma &o)
{
    Filtro f;
    filtroNatureza(f, o.natureza, u"E.EMPNATUREZA"_s, u"NAT"_s, o.naturezas);
    if (o.orgao)
        filtroOrgao(f, ctx, u"E.EMPORGAO"_s, u"ORGAOS"_s);
    if (o.semFolha)
        f.acrescenta(u"AND P.PAGFOLHACOMP IS NULL"_s);
    // WHERE 1 = 1 lets every added piece begin with AND, whether there are none or several.
    return leSomas(db,
                   u"SELECT E.EMPPESSOA AS PESSOA, EXTRACT(MONTH FROM P.PAGDATA) AS MES, SUM(P.PAGVALOR) AS VALOR "
                   "FROM PAGAMENTO P JOIN EMPENHO E ON E.EMPCOD = P.PAGEMPENHO WHERE 1 = 1"_s +
                       f.sql + u" GROUP BY 1, 2"_s,
                   f.params);
}

// Payments of remains to pay.
SomasPorPessoa somaRestosPagos(platform::Database &db, const ContextoDirf &ctx, const OpcoesSoma &o)
{
    Filtro f;
    filtroNatureza(f, o.natureza, u"R.RPENATUREZA"_s, u"NAT"_s, o.naturezas);
    // The organ column is either the original one or the current one, never both.
    if (o.orgao)
        filtroOrgao(f, ctx, o.orgaoAtual ? u"R.RPEORGAOATUAL"_s : u"R.RPEORGAO"_s, u"ORGAOS"_s);
    return leSomas(db,
                   u"SELECT R.RPEPESSOA AS PESSOA, EXTRACT(MONTH FROM G.RPGDATA) AS MES, SUM(G.RPGVALOR) AS VALOR "
                   "FROM RPPAGAMENTO G JOIN RPEMPENHO R ON R.RPECOD = G.RPGRPEMPENHO WHERE 1 = 1"_s +
                       f.sql + u" GROUP BY 1, 2"_s,
                   f.params);
}

// Extra-budget expense.
SomasPorPessoa somaDespesaExtra(platform::Database &db, const ContextoDirf &ctx, bool orgao)
{
    Filtro f;
    if (orgao)
        filtroOrgao(f, ctx, u"M.MOEORGAO"_s, u"ORGAOS"_s);
    // Only movements tied to an expense process count here; somaRetencao reads the same table
    // through its revenue slips.
    return leSomas(db,
                   u"SELECT M.MOEPESSOA AS PESSOA, EXTRACT(MONTH FROM M.MOEDATA) AS MES, SUM(M.MOEVALOR) AS VALOR "
                   "FROM MOVIMENTO_EXTRA M WHERE M.MOEPROCESSODESPESA IS NOT NULL"_s +
                       f.sql + u" GROUP BY 1, 2"_s,
                   f.params);
}

// Tells which payment a retention must hang on. The join is an inner one, so with Pagamento or
// RestoPagamento a movement without that link drops out, while Nenhum takes them all.
enum class Vinculo { Nenhum, Pagamento, RestoPagamento };

// Retention booked as extra-budget revenue on the accounts of a list (or, with
// igual, on the one account of that code).
SomasPorPessoa somaRetencao(platform::Database &db, const ContextoDirf &ctx, const QString &contas, bool igual,
                            Vinculo vinculo, bool orgao)
{
    QString sql = u"SELECT M.MOEPESSOA AS PESSOA, EXTRACT(MONTH FROM M.MOEDATA) AS MES, SUM(M.MOEVALOR) AS VALOR "
                  "FROM MOVIMENTO_EXTRA M JOIN CONTAS_EXTRAORC C ON C.CEOCODIGOSEQ = M.MOECONTAEXTRA"_s;
    if (vinculo == Vinculo::Pagamento)
        sql += u" JOIN PAGAMENTO P ON P.PAGCOD = M.MOEPAGAMENTO"_s;
    else if (vinculo == Vinculo::RestoPagamento)
        sql += u" JOIN RPPAGAMENTO G ON G.RPGCOD = M.MOERPPAGAMENTO"_s;
    Filtro f;
    // With igual the code must be equal to the whole parameter; otherwise it only has to occur in
    // the text of the list.
    f.acrescenta(igual ? u"AND CAST(C.CEOCOD AS VARCHAR(20)) = :CONTAS"_s
                       : u"AND "_s + ocorre(u"CAST(C.CEOCOD AS VARCHAR(20))"_s, u"CONTAS"_s));
    f.parametro(u"CONTAS"_s, contas);
    // The payroll column belongs to PAGAMENTO, which is joined only for this link.
    if (vinculo == Vinculo::Pagamento)
        f.acrescenta(u"AND P.PAGFOLHACOMP IS NULL"_s);
    if (orgao)
        filtroOrgao(f, ctx, u"M.MOEORGAO"_s, u"ORGAOS"_s);
    // Joins were added to sql and conditions to f, so the WHERE can be placed between them here.
    return leSomas(db, sql + u" WHERE M.MOETALAORECEITA IS NOT NULL"_s + f.sql + u" GROUP BY 1, 2"_s, f.params);
}

// Retention by cost centre of payments and of remains-to-pay payments, in one
// statement. porClassificacao: the retention's revenue classification occurs
// in the list (else its extra-budget account's code does). The payment side
// takes the nature condition, and semFolha; the remains side the nature condition.
SomasPorPessoa somaCentroCusto(platform::Database &db, const ContextoDirf &ctx, bool porClassificacao,
                               const QString &lista, const OpcoesSoma &o)
{
    // Each half of the union has its own aliases and therefore its own filter.
    Filtro pag;
    Filtro rp;
    if (porClassificacao) {
        pag.acrescenta(u"AND "_s + ocorre(u"C.PCCRECEITAORC"_s, u"LISTA1"_s));
        rp.acrescenta(u"AND "_s + ocorre(u"C.RPCRECEITAORC"_s, u"LISTA2"_s));
    } else {
        pag.acrescenta(u"AND "_s + ocorre(u"CAST(X.CEOCOD AS VARCHAR(20))"_s, u"LISTA1"_s));
        rp.acrescenta(u"AND "_s + ocorre(u"CAST(X.CEOCOD AS VARCHAR(20))"_s, u"LISTA2"_s));
    }
    pag.parametro(u"LISTA1"_s, lista);
    rp.parametro(u"LISTA2"_s, lista);
    // Only the payment half has this condition; the remains half is summed without it.
    if (o.semFolha)
        pag.acrescenta(u"AND P.PAGFOLHACOMP IS NULL"_s);
    filtroNatureza(pag, o.natureza, u"E.EMPNATUREZA"_s, u"NAT1"_s, o.naturezas);
    filtroNatureza(rp, o.natureza, u"R.RPENATUREZA"_s, u"NAT2"_s, o.naturezas);
    if (o.orgao) {
        filtroOrgao(pag, ctx, u"E.EMPORGAO"_s, u"ORGAOS1"_s);
        filtroOrgao(rp, ctx, u"R.RPEORGAO"_s, u"ORGAOS2"_s);
    }
    // The extra-budget account is joined only when its code is compared. By classification the
    // join is left out, so a retention without such an account still counts.
    const QString contaPag =
        porClassificacao ? QString() : u" JOIN CONTAS_EXTRAORC X ON X.CEOCODIGOSEQ = C.PCCRECEITAEXTRA"_s;
    const QString contaRp =
        porClassificacao ? QString() : u" JOIN CONTAS_EXTRAORC X ON X.CEOCODIGOSEQ = C.RPCRECEITAEXTRA"_s;
    // UNION ALL keeps equal rows. A plain UNION would merge two retentions of the same person,
    // month and amount, and the sum would come out too low.
    const QString sql =
        u"SELECT PESSOA, MES, SUM(VALOR) AS VALOR FROM ("
        "SELECT E.EMPPESSOA AS PESSOA, EXTRACT(MONTH FROM P.PAGDATA) AS MES, C.PCCRETENCAO AS VALOR "
        "FROM PAGAMENTOCENTROCUSTO C JOIN PAGAMENTO P ON P.PAGCOD = C.PCCPAGAMENTO "
        "JOIN EMPENHO E ON E.EMPCOD = P.PAGEMPENHO"_s +
        contaPag + u" WHERE 1 = 1"_s + pag.sql +
        u" UNION ALL "
        "SELECT R.RPEPESSOA AS PESSOA, EXTRACT(MONTH FROM G.RPGDATA) AS MES, C.RPCRETENCAO AS VALOR "
        "FROM RPPAGAMENTOCENTROCUSTO C JOIN RPPAGAMENTO G ON G.RPGCOD = C.RPCRPPAGAMENTO "
        "JOIN RPEMPENHO R ON R.RPECOD = G.RPGRPEMPENHO"_s +
        contaRp + u" WHERE 1 = 1"_s + rp.sql + u") GROUP BY 1, 2"_s;
    // Both halves run as one statement, so their values are bound as one list.
    platform::Params params = pag.params;
    params.insert(params.end(), rp.params.begin(), rp.params.end());
    return leSomas(db, sql, params);
}

// The result refers to the table or to a shared row of zeros, so the table must outlive it. A
// caller that wants to add to it takes a copy first.
const Meses &mesesDe(const SomasPorPessoa &somas, qint64 pessoa)
{
    static const Meses zero{};
    const auto it = somas.find(pessoa);
    return it == somas.end() ? zero : it->second;
}

// A share of an amount in ten-thousandths, half away from zero.
Currency parte(const Currency &valor, int decimos)
{
    // The offset takes the sign of the amount because integer division cuts towards zero. For
    // 10.0003 the share 4 gives 4.0001 and the share 6 gives 6.0002, which together make up the
    // amount again.
    const std::int64_t u = valor.units() * decimos;
    const std::int64_t q = u >= 0 ? (u + 5) / 10 : (u - 5) / 10;
    return Currency::fromUnits(q);
}

struct Pessoa {
    qint64 codigo = 0;
    // Holds PESCPF or PESCNPJ, whichever column lePessoas was told to read.
    QString documento;
    QString nome;
};

// The query must return PESCOD, PESNOME and the column named in documento; its order becomes the
// order of the records in the file.
std::vector<Pessoa> lePessoas(platform::Database &db, const QString &sql, const QString &documento,
                              const platform::Params &params = {})
{
    std::vector<Pessoa> pessoas;
    platform::Query q = db.query(sql);
    q.bind(params).exec();
    while (q.next())
        pessoas.push_back({q.integer(u"PESCOD"_s), q.text(documento), q.text(u"PESNOME"_s)});
    return pessoas;
}

// Leaves out names containing "E OUTROS". The person code breaks ties between equal documents, so
// the order is the same on each run.
const QString PessoasFisicasSemOutros =
    u"SELECT PESCOD, PESCPF, PESNOME FROM PESSOA WHERE PESTIPO = 2 AND UDF_POS('E OUTROS', PESNOME) = 0 "
    "ORDER BY PESCPF, PESCOD"_s;

// Takes the first column of the query, whatever its name.
std::unordered_set<qint64> leCodigos(platform::Database &db, const QString &sql, const platform::Params &params)
{
    std::unordered_set<qint64> codigos;
    platform::Query q = db.query(sql);
    q.bind(params).exec();
    while (q.next())
        codigos.insert(q.value(0).toLongLong());
    return codigos;
}

// Progress of one group over n persons, shown before and after each.
class Progresso {
public:
    // Keeps a reference to the context, so it must not outlive the run that creates it.
    Progresso(const ContextoDirf &ctx, int barra, qsizetype n) : m_ctx(ctx), m_barra(barra), m_n(n)
    {
        mostra(0);
    }
    void antes(qsizetype k, const QString &nome) const
    {
        // The context's callbacks are optional, and each is tested before the call.
        if (m_ctx.mostraPessoa)
            m_ctx.mostraPessoa(nome, u"%1/%2"_s.arg(k).arg(m_n));
        eventos();
    }
    void depois(qsizetype feitos) const
    {
        // n may be smaller than the number of people walked, as grupo0561 gets the size of another
        // list: 150 done out of 100 would be 150 and is held at 100. With n at zero the division
        // is skipped.
        if (m_n > 0)
            mostra(int(std::min<qsizetype>(100, feitos * 100 / m_n)));
        eventos();
    }

private:
    void mostra(int porcento) const
    {
        if (m_ctx.mostraProgresso)
            m_ctx.mostraProgresso(m_barra, porcento);
    }
    void eventos() const
    {
        if (m_ctx.processaEventos)
            m_ctx.processaEventos();
    }
    const ContextoDirf &m_ctx;
    int m_barra;
    qsizetype m_n;
};

// Clears the bars at the start of a run, so none keeps the figure of the run before.
void zeraBarras(const ContextoDirf &ctx)
{
    if (ctx.mostraProgresso)
        for (int b = 1; b <= 4; ++b)
            ctx.mostraProgresso(b, 0);
}

void acrescenta(Meses &total, const Meses &parcela)
{
    for (int m = 0; m < 12; ++m)
        total[m] += parcela[m];
}

Currency somaAno(const Meses &meses)
{
    Currency total;
    for (const Currency &v : meses)
        total += v;
    return total;
}

// Empties the whole table, so it must come before the first insereDirf of a run.
void esvaziaDirf(platform::Database &db)
{
    db.exec(u"DELETE FROM DIRF"_s);
}

// The statement is prepared once by the caller and run again for each person; all three values are
// bound anew each time.
void insereDirf(platform::Query &insere, const QString &codigo, const Pessoa &p)
{
    insere.bind(u"CODDEC"_s, codigo).bind(u"CPF"_s, p.documento).bind(u"NOME"_s, p.nome).exec();
}

// The first lines of both files.
void cabecalhos(const ContextoDirf &ctx, ResultadoDirf &r, const QString &leiauteDeclaracao)
{
    // Only the declaration's layout code changes with the run; the receipt's is the same in all
    // three.
    r.Declaracao << RegistroCabecalho(ctx.AnoCalendario, leiauteDeclaracao);
    r.Comprovante << RegistroCabecalho(ctx.AnoCalendario, u"XJFSFHB"_s);
    for (QStringList *l : {&r.Declaracao, &r.Comprovante})
        *l << RegistroResponsavel(ctx) << RegistroDeclarante(ctx);
}

void idRec(ResultadoDirf &r, const QString &codigo)
{
    r.Declaracao << RegistroIdRec(codigo);
    r.Comprovante << RegistroIdRec(codigo);
}

// Must be the last step, since nothing added to the lists afterwards would reach the files.
void fim(const ContextoDirf &ctx, ResultadoDirf &r, const QString &declaracao, const QString &comprovante)
{
    r.Declaracao << RegistroFim();
    r.Comprovante << RegistroFim();
    GravaPar(CaminhoDirf(ctx.PastaSaida, declaracao), r.Declaracao, CaminhoDirf(ctx.PastaSaida, comprovante),
             r.Comprovante);
}

// --- Groups of the main file -------------------------------------------------

void grupo0561(const ContextoDirf &ctx, platform::Database &db, ResultadoDirf &r, qsizetype n)
{
    // Written before the people are read, so the code record appears even when nobody qualifies.
    idRec(r, u"0561"_s);
    Filtro f;
    filtroOrgao(f, ctx, u"E.EMPORGAO"_s, u"ORGAOS"_s);
    f.parametro(u"DIARIAS"_s, NaturezasDiaria);
    // DISTINCT gives a person once, however many payments there are. The organ and DIARIAS
    // parameters sit in the same filter because both belong to this statement.
    const std::vector<Pessoa> pessoas = lePessoas(
        db,
        u"SELECT DISTINCT PE.PESCOD, PE.PESCPF, PE.PESNOME FROM PESSOA PE "
        "JOIN EMPENHO E ON E.EMPPESSOA = PE.PESCOD JOIN PAGAMENTO P ON P.PAGEMPENHO = E.EMPCOD "
        "WHERE PE.PESTIPO = 2 AND "_s + ocorre(u"E.EMPNATUREZA"_s, u"DIARIAS"_s) +
            f.sql + u" ORDER BY PE.PESCPF, PE.PESCOD"_s,
        u"PESCPF"_s, f.params);
    OpcoesSoma diaria;
    diaria.natureza = Natureza::NaLista;
    diaria.naturezas = NaturezasDiaria;
    const SomasPorPessoa pagos = somaPagamentos(db, ctx, diaria);
    const SomasPorPessoa restos = somaRestosPagos(db, ctx, diaria);

    Progresso progresso(ctx, 1, n);
    qsizetype k = 0;
    for (const Pessoa &p : pessoas) {
        progresso.antes(++k, p.nome);
        // A copy, because the remains are added to it and the table itself must stay unchanged.
        Meses meses = mesesDe(pagos, p.codigo);
        acrescenta(meses, mesesDe(restos, p.codigo));
        // Someone whose year adds up to zero or less gets no record.
        if (somaAno(meses) > Currency()) {
            r.Declaracao << RegistroPessoaFisica(p.documento, p.nome) << RegistroMensal(u"RIDAC"_s, meses);
            ++r.PessoasFisicas;
        }
        progresso.depois(k);
    }
}

// The sums of a natural person's taxable income, tax, pension and transport
// share, as groups 0588 and the partial file read them.
struct SomasServico {
    // A table that a run does not fill stays empty and counts as zeros, so each run loads only
    // those it needs.
    SomasPorPessoa pagos, extra, restos, sest, irrfPag, irrfRp, centroCusto, prevPag, prevRp, prevCentroCusto;
    // Chooses where the pension comes from: prevCentroCusto when set, otherwise prevPag plus
    // prevRp.
    bool previdenciaPorCentroCusto = false;
};

struct Declarado {
    Meses rendimento{}, imposto{}, previdencia{};
    // transporte holds the share taken out of the income; rendimentoAno does not include it.
    Currency impostoAno, rendimentoAno, previdenciaAno, transporte;
};

// Works month by month, and the yearly totals are built from the adjusted months, so they agree
// with what is tested against the limit.
Declarado calculaServico(const ContextoDirf &ctx, const SomasServico &s, qint64 pessoa)
{
    Declarado d;
    const Meses &pagos = mesesDe(s.pagos, pessoa);
    const Meses &extra = mesesDe(s.extra, pessoa);
    const Meses &restos = mesesDe(s.restos, pessoa);
    const Meses &sest = mesesDe(s.sest, pessoa);
    for (int m = 0; m < 12; ++m) {
        Currency renda = pagos[m] + extra[m] + restos[m];
        Currency imposto;
        Currency previdencia;
        // Tax and pension are taken only in months with income; a retention in a month without any
        // stays at zero.
        if (renda > Currency()) {
            if (!ctx.ContaSest.isEmpty() && sest[m] > Currency()) {
                // With income of 1000.00 and a SEST retention in the month, 400.00 goes to
                // transporte and 600.00 stays as income. The transport share must be taken first,
                // as the next step overwrites renda.
                d.transporte += parte(renda, 4);
                renda = parte(renda, 6);
            }
            d.rendimentoAno += renda;
            imposto = mesesDe(s.irrfPag, pessoa)[m] + mesesDe(s.irrfRp, pessoa)[m] + mesesDe(s.centroCusto, pessoa)[m];
            if (s.previdenciaPorCentroCusto)
                previdencia = mesesDe(s.prevCentroCusto, pessoa)[m];
            else
                previdencia = mesesDe(s.prevPag, pessoa)[m] + mesesDe(s.prevRp, pessoa)[m];
        }
        d.rendimento[m] = renda;
        d.imposto[m] = imposto;
        d.previdencia[m] = previdencia;
        d.impostoAno += imposto;
        d.previdenciaAno += previdencia;
    }
    return d;
}

// The person record comes first and its monthly records follow it. Income and tax are written for
// everyone who gets here, pension and transport only when their yearly total is positive.
void escreveServico(ResultadoDirf &r, const Pessoa &p, const Declarado &d)
{
    r.Declaracao << RegistroPessoaFisica(p.documento, p.nome) << RegistroMensal(u"RTRT"_s, d.rendimento)
                 << RegistroMensal(u"RTIRF"_s, d.imposto);
    if (d.previdenciaAno > Currency())
        r.Declaracao << RegistroMensal(u"RTPO"_s, d.previdencia);
    if (d.transporte > Currency())
        r.Declaracao << RegistroRio(d.transporte);
}

void grupo0588(const ContextoDirf &ctx, platform::Database &db, ResultadoDirf &r, const Currency &limite,
               const std::vector<Pessoa> &pessoas)
{
    idRec(r, u"0588"_s);
    Filtro adiantado;
    filtroOrgao(adiantado, ctx, u"E.EMPORGAO"_s, u"ORGAOS"_s);
    // The people with at least one payment outside the listed natures, within the run's organs.
    // The separate null test is needed because NOT IN gives null for a null nature and would drop
    // the payment.
    const std::unordered_set<qint64> comPagamento = leCodigos(
        db,
        u"SELECT DISTINCT E.EMPPESSOA FROM PAGAMENTO P JOIN EMPENHO E ON E.EMPCOD = P.PAGEMPENHO "
        "WHERE (E.EMPNATUREZA IS NULL OR E.EMPNATUREZA NOT IN ('33903604', '33903601', '31900400', '33903606', "
        "'31909400', '33904100', '44909300'))"_s +
            adiantado.sql,
        adiantado.params);

    SomasServico s;
    OpcoesSoma servico;
    servico.natureza = Natureza::ServicoTributavel;
    servico.orgao = true;
    s.pagos = somaPagamentos(db, ctx, servico);
    s.restos = somaRestosPagos(db, ctx, servico);
    s.extra = somaDespesaExtra(db, ctx, true);
    // With no SEST account the table stays empty, and calculaServico tests the same condition
    // before splitting the income.
    if (!ctx.ContaSest.isEmpty())
        s.sest = somaRetencao(db, ctx, ctx.ContaSest, true, Vinculo::Nenhum, true);
    // Tax is loaded in parts, by payment, by remains payment and by cost centre; calculaServico
    // adds the three.
    s.irrfPag = somaRetencao(db, ctx, ctx.ContasIrrf, false, Vinculo::Pagamento, true);
    s.irrfRp = somaRetencao(db, ctx, ctx.ContasIrrf, false, Vinculo::RestoPagamento, true);
    OpcoesSoma centro;
    // Differs from the income condition: only the two natures of this list are excluded, and
    // payroll payments are left out.
    centro.natureza = Natureza::ForaDaLista;
    centro.naturezas = NaturezasAluguel;
    centro.orgao = true;
    centro.semFolha = true;
    s.centroCusto = somaCentroCusto(db, ctx, true, ctx.ClassificacoesIrrf, centro);
    s.prevPag = somaRetencao(db, ctx, ctx.ContasPrevidencia, false, Vinculo::Pagamento, true);
    s.prevRp = somaRetencao(db, ctx, ctx.ContasPrevidencia, false, Vinculo::RestoPagamento, true);

    platform::Query insere = db.query(u"INSERT INTO DIRF (CODDEC, CPF, NOME) VALUES (:CODDEC, :CPF, :NOME)"_s);
    Progresso progresso(ctx, 2, qsizetype(pessoas.size()));
    qsizetype k = 0;
    for (const Pessoa &p : pessoas) {
        progresso.antes(++k, p.nome);
        // The list of people is the general one, so those without a qualifying payment are passed
        // over here but still count in the progress.
        if (comPagamento.count(p.codigo)) {
            const Declarado d = calculaServico(ctx, s, p.codigo);
            // Either condition is enough. With a limit of 20000.00, income of 5000.00 with some
            // tax is declared, 5000.00 without tax is not, and exactly 20000.00 is.
            if (d.impostoAno > Currency() || d.rendimentoAno >= limite) {
                escreveServico(r, p, d);
                insereDirf(insere, u"0508"_s, p);
                ++r.PessoasFisicas;
            }
        }
        progresso.depois(k);
    }
}

void grupo1708(const ContextoDirf &ctx, platform::Database &db, ResultadoDirf &r)
{
    idRec(r, u"1708"_s);
    const std::vector<Pessoa> pessoas = lePessoas(
        db, u"SELECT PESCOD, PESCNPJ, PESNOME FROM PESSOA WHERE PESTIPO = 1 ORDER BY PESCNPJ, PESCOD"_s,
        u"PESCNPJ"_s);
    OpcoesSoma qualquer;
    qualquer.orgao = true;
    const SomasPorPessoa pagos = somaPagamentos(db, ctx, qualquer);
    // Only the remains sum goes by the current organ; the other sums keep the plain organ option.
    OpcoesSoma restosAtual = qualquer;
    restosAtual.orgaoAtual = true;
    const SomasPorPessoa restos = somaRestosPagos(db, ctx, restosAtual);
    const SomasPorPessoa extra = somaDespesaExtra(db, ctx, true);
    // No link is asked for, so one sum covers retentions on payments, on remains and on neither.
    const SomasPorPessoa irrf = somaRetencao(db, ctx, ctx.ContasIrrf, false, Vinculo::Nenhum, true);
    const SomasPorPessoa centro = somaCentroCusto(db, ctx, true, ctx.ClassificacoesIrrf, qualquer);

    Progresso progresso(ctx, 3, qsizetype(pessoas.size()));
    qsizetype k = 0;
    for (const Pessoa &p : pessoas) {
        progresso.antes(++k, p.nome);
        Meses renda = mesesDe(pagos, p.codigo);
        acrescenta(renda, mesesDe(extra, p.codigo));
        acrescenta(renda, mesesDe(restos, p.codigo));
        Meses imposto = mesesDe(irrf, p.codigo);
        acrescenta(imposto, mesesDe(centro, p.codigo));
        // The withheld tax alone decides. Income without tax gives no record, and no income limit
        // applies to companies.
        if (somaAno(imposto) > Currency()) {
            r.Declaracao << RegistroPessoaJuridica(p.documento, p.nome) << RegistroMensal(u"RTRT"_s, renda)
                         << RegistroMensal(u"RTIRF"_s, imposto);
            ++r.PessoasJuridicas;
        }
        progresso.depois(k);
    }
}

}

// --- Records -------------------------------------------------------------------

QString RegistroDirf(const QString &identificador, const QStringList &campos)
{
    // A bar closes every field, the last one too, so an empty field at the end still shows: the
    // fields "A" and "" under "X" give "X|A||".
    QString linha = identificador + u'|';
    for (const QString &c : campos)
        linha += c + u'|';
    return linha;
}

QString ValorDirf(const Currency &valor)
{
    // Amounts are whole cents without a decimal mark, 13 characters wide: 1234.56 becomes
    // "0000000123456". A negative one gives a place to the sign, so -5.00 is "-000000000500". A
    // longer number is not cut.
    const std::int64_t centavos = valor.cents();
    if (centavos < 0)
        return u'-' + QString::number(-centavos).rightJustified(12, u'0');
    return QString::number(centavos).rightJustified(13, u'0');
}

QString Nome60(const QString &nome)
{
    // The last argument also cuts, so the result has exactly 60 characters.
    return nome.leftJustified(60, u' ', true);
}

// Characters outside the set are removed, not replaced, so "ANA P. SÁ" becomes "ANA P SÁ". The
// blank is part of the accepted set and keeps the words apart.
QString SoLetras(const QString &texto)
{
    static const QString acentuadas = u"ÇçáéíóúÁÉÍÓÚ "_s;
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || acentuadas.contains(c))
            r += c;
    }
    return r;
}

QString RegistroCabecalho(int anoCalendario, const QString &leiaute)
{
    // The year of delivery is the one after the calendar year: 2017 gives "Dirf|2018|2017|N||"
    // followed by the layout code.
    return RegistroDirf(u"Dirf"_s, {QString::number(anoCalendario + 1), QString::number(anoCalendario), u"N"_s,
                                    QString(), leiaute});
}

QString RegistroResponsavel(const ContextoDirf &ctx)
{
    return RegistroDirf(u"RESPO"_s, {ctx.CpfResponsavel, ctx.NomeResponsavel, u"99"_s, u"999999999"_s, QString(),
                                     QString(), QString()});
}

void DefineDeclarante(const ContextoDirf &ctx, QString &cnpj, QString &nome)
{
    // Exceto is tested first, so a run that excludes organs is declared by the entity even when an
    // organ's CNPJ is filled in.
    if (ctx.Exceto) {
        cnpj = ctx.CnpjEntidade;
        nome = ctx.NomeEntidade;
    } else if (ctx.CnpjOrgao.isEmpty()) {
        cnpj = ctx.CnpjEntidade;
        nome = Nome60(ctx.NomeEntidade);
    } else {
        cnpj = ctx.CnpjDeclarante;
        nome = Nome60(ctx.NomeDeclarante);
    }
}

QString RegistroDeclarante(const ContextoDirf &ctx)
{
    QString cnpj;
    QString nome;
    DefineDeclarante(ctx, cnpj, nome);
    // Four fields, eight "N" flags and an empty one make 13; the count and order are part of the
    // record.
    QStringList campos{cnpj, nome, u"2"_s, ctx.CpfResponsavel};
    for (int i = 0; i < 8; ++i)
        campos << u"N"_s;
    campos << QString();
    return RegistroDirf(u"DECPJ"_s, campos);
}

QString RegistroIdRec(const QString &codigo)
{
    return RegistroDirf(u"IDREC"_s, {codigo});
}

QString RegistroPessoaFisica(const QString &cpf, const QString &nome)
{
    return RegistroDirf(u"BPFDEC"_s, {cpf, Nome60(nome), QString(), u"N"_s, u"N"_s});
}

QString RegistroPessoaJuridica(const QString &cnpj, const QString &nome)
{
    return RegistroDirf(u"BPJDEC"_s, {cnpj, Nome60(nome)});
}

// Twelve amounts in calendar order and an empty thirteenth field, so the line ends in two bars.
QString RegistroMensal(const QString &identificador, const Meses &valores)
{
    QStringList campos;
    for (const Currency &v : valores)
        campos << ValorDirf(v);
    campos << QString();
    return RegistroDirf(identificador, campos);
}

QString RegistroRio(const Currency &valor)
{
    return RegistroDirf(u"RIO"_s, {ValorDirf(valor), TextoRio});
}

QString RegistroFim()
{
    return RegistroDirf(u"FIMDIRF"_s, {});
}

Currency LimiteDirf(const QString &texto)
{
    const Currency limite = Currency::fromString(texto.trimmed());
    // A limit of zero would let in people with no income at all, as the test is "at least the
    // limit"; anything not positive therefore becomes 1.
    return limite > Currency() ? limite : Currency::fromInteger(1);
}

QString CaminhoDirf(const QString &pasta, const QString &arquivo)
{
    QString local = platform::mapFixedPath(pasta);
    // An empty folder stays empty and leaves the bare file name; adding the slash there would
    // point to the root.
    if (!local.isEmpty() && !local.endsWith(u'/'))
        local += u'/';
    return local + arquivo;
}

void GravaPar(const QString &caminho1, const QStringList &linhas1, const QString &caminho2,
              const QStringList &linhas2)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit. Both files are
    // written in full before the first commit, so an error while writing leaves the earlier pair
    // in place.
    QSaveFile a(caminho1);
    QSaveFile b(caminho2);
    const auto escreve = [](QSaveFile &f, const QStringList &linhas) {
        if (!f.open(QIODevice::WriteOnly))
            throw FileError(u"Não foi possível criar o arquivo %1: %2"_s.arg(f.fileName(), f.errorString()));
        for (const QString &l : linhas) {
            // Lines go out in the ANSI code page and end in CR LF. The size check catches a line
            // that was only partly accepted.
            const QByteArray bytes = platform::toAnsi(l) + "\r\n";
            if (f.write(bytes) != bytes.size())
                throw FileError(u"Não foi possível gravar o arquivo %1: %2"_s.arg(f.fileName(), f.errorString()));
        }
    };
    escreve(a, linhas1);
    escreve(b, linhas2);
    if (!a.commit())
        throw FileError(u"Não foi possível gravar o arquivo %1: %2"_s.arg(caminho1, a.errorString()));
    if (!b.commit())
        throw FileError(u"Não foi possível gravar o arquivo %1: %2"_s.arg(caminho2, b.errorString()));
}

// --- Runs ------------------------------------------------------------------------

ResultadoDirf GeraDirf(const ContextoDirf &ctx, platform::Database &db)
{
    const Currency limite = LimiteDirf(ctx.LimiteTexto);
    // The files are saved inside the transaction, so a FileError leaves through it and not after
    // it.
    return platform::inTransaction(db, [&] {
        ResultadoDirf r;
        esvaziaDirf(db);
        zeraBarras(ctx);
        cabecalhos(ctx, r, u"ARNZRXP"_s);
        std::vector<Pessoa> fisicas;
        // Group 0588 walks this list, while group 0561 uses only its size for the progress bar.
        if (ctx.Grupo0561 || ctx.Grupo0588)
            fisicas = lePessoas(db, PessoasFisicasSemOutros, u"PESCPF"_s);
        if (ctx.Grupo0561)
            grupo0561(ctx, db, r, qsizetype(fisicas.size()));
        if (ctx.Grupo0588)
            grupo0588(ctx, db, r, limite, fisicas);
        if (ctx.Grupo1708)
            grupo1708(ctx, db, r);
        fim(ctx, r, u"DIRF.TXT"_s, u"CONPROVANTE.TXT"_s);
        return r;
    });
}

// One expense nature taken from the context, payments only, with neither an organ condition nor an
// income limit. Nothing is inserted into DIRF, which stays empty after this run.
ResultadoDirf GeraDirfComplementar(const ContextoDirf &ctx, platform::Database &db)
{
    return platform::inTransaction(db, [&] {
        ResultadoDirf r;
        esvaziaDirf(db);
        zeraBarras(ctx);
        cabecalhos(ctx, r, u"XJFSFHB"_s);
        idRec(r, ctx.CodigoReceita);
        const std::vector<Pessoa> pessoas = lePessoas(
            db,
            u"SELECT DISTINCT PE.PESCOD, PE.PESCPF, PE.PESNOME FROM PESSOA PE "
            "JOIN EMPENHO E ON E.EMPPESSOA = PE.PESCOD JOIN PAGAMENTO P ON P.PAGEMPENHO = E.EMPCOD "
            "WHERE PE.PESTIPO = 2 AND E.EMPNATUREZA = :NATUREZA ORDER BY PE.PESCPF, PE.PESCOD"_s,
            u"PESCPF"_s, {{u"NATUREZA"_s, ctx.NaturezaDespesa}});
        OpcoesSoma natureza;
        natureza.natureza = Natureza::Igual;
        natureza.naturezas = ctx.NaturezaDespesa;
        const SomasPorPessoa pagos = somaPagamentos(db, ctx, natureza);
        Progresso progresso(ctx, 1, qsizetype(pessoas.size()));
        qsizetype k = 0;
        for (const Pessoa &p : pessoas) {
            progresso.antes(++k, p.nome);
            // A reference is enough, since there is only one source and nothing is added to it.
            const Meses &meses = mesesDe(pagos, p.codigo);
            if (somaAno(meses) > Currency()) {
                // The record is built here because RegistroPessoaFisica would fill the name up to
                // 60. This form keeps letters and blanks, adds one blank and only cuts at 60.
                const QString nome = (SoLetras(p.nome) + u' ').left(60);
                r.Declaracao << RegistroDirf(u"BPFDEC"_s, {p.documento, nome, QString(), u"N"_s, u"N"_s})
                             << RegistroMensal(u"RTRT"_s, meses);
                ++r.PessoasFisicas;
            }
            progresso.depois(k);
        }
        fim(ctx, r, u"DIRFCOMPLEMENTAR.TXT"_s, u"CONPROVANTE48.TXT"_s);
        return r;
    });
}

// The service calculation of group 0588 for one expense nature, without organ conditions and
// without asking first for a qualifying payment; the tax or limit test alone chooses the people.
ResultadoDirf GeraDirfParcial(const ContextoDirf &ctx, platform::Database &db)
{
    const Currency limite = LimiteDirf(ctx.LimiteTexto);
    return platform::inTransaction(db, [&] {
        ResultadoDirf r;
        esvaziaDirf(db);
        zeraBarras(ctx);
        cabecalhos(ctx, r, u"XJFSFHB"_s);
        idRec(r, ctx.CodigoReceita);
        const std::vector<Pessoa> pessoas = lePessoas(db, PessoasFisicasSemOutros, u"PESCPF"_s);

        SomasServico s;
        OpcoesSoma natureza;
        natureza.natureza = Natureza::Igual;
        natureza.naturezas = ctx.NaturezaDespesa;
        s.pagos = somaPagamentos(db, ctx, natureza);
        s.restos = somaRestosPagos(db, ctx, natureza);
        s.extra = somaDespesaExtra(db, ctx, false);
        if (!ctx.ContaSest.isEmpty())
            s.sest = somaRetencao(db, ctx, ctx.ContaSest, true, Vinculo::Nenhum, false);
        s.irrfPag = somaRetencao(db, ctx, ctx.ContasIrrf, false, Vinculo::Pagamento, false);
        s.irrfRp = somaRetencao(db, ctx, ctx.ContasIrrf, false, Vinculo::RestoPagamento, false);
        // Starts from the same nature condition and also leaves out payroll payments.
        OpcoesSoma centro = natureza;
        centro.semFolha = true;
        s.centroCusto = somaCentroCusto(db, ctx, true, ctx.ClassificacoesIrrf, centro);
        // Must be set along with the table below, or calculaServico would read the two pension
        // tables that this run leaves empty.
        s.previdenciaPorCentroCusto = true;
        // The false argument matches by extra-budget account code instead of revenue
        // classification, and the default options put no nature or payroll condition on it.
        s.prevCentroCusto = somaCentroCusto(db, ctx, false, ctx.ContasPrevidencia, OpcoesSoma{});

        platform::Query insere = db.query(u"INSERT INTO DIRF (CODDEC, CPF, NOME) VALUES (:CODDEC, :CPF, :NOME)"_s);
        Progresso progresso(ctx, 2, qsizetype(pessoas.size()));
        qsizetype k = 0;
        for (const Pessoa &p : pessoas) {
            progresso.antes(++k, p.nome);
            const Declarado d = calculaServico(ctx, s, p.codigo);
            if (d.impostoAno > Currency() || d.rendimentoAno >= limite) {
                escreveServico(r, p, d);
                insereDirf(insere, u"3579"_s, p);
                ++r.PessoasFisicas;
            }
            progresso.depois(k);
        }
        fim(ctx, r, u"DIRF31.TXT"_s, u"CONPROVANTE31.TXT"_s);
        return r;
    });
}

}
