// The SIGER daily journal (LD_Livro_Diario.CSV) as a writer of the SIGER
// frame: eight sections, each a source statement with its look-ups joined
// (person, bank movement, account, agency) and a template of entries (account,
// sign, history) that every source row stages in order.
#include "EscritorSiger.h"

#include "platform/Text.h"

#include <QDate>

#include <memory>

namespace courts {

using namespace Qt::StringLiterals;

namespace {

// One line of a section's template. Its position in the template is the entry number handed to the
// section's rules, and several of them test that number, so reordering or inserting lines means
// revisiting those tests.
struct LancamentoDiario {
    QString conta;       // the account; empty: the section's own rule
    QString sinal;       // "D" or "C"
    QString historico;   // empty: the source row's history
};

using TextoDiario = std::function<QString(const platform::Query &, int entrada)>;

// A section of the journal: its source, its template and the fields' rules
// (a rule left empty writes "0", the creditor "00000000000").
struct SecaoDiario {
    QString estagio;
    // Has to supply UO, and also DATA, VALOR and HISTORICO wherever the section has no rule or
    // fixed text for them. The statements here keep a WHERE 1 = 1 in front of {FILTRO}, so the
    // filter's place always follows a valid condition.
    QString fonte;
    // Column names qualified by the aliases used in the statement, so changing an alias there
    // means changing it here too.
    QString orgao, unidade;
    QString movimento;   // TPMOV
    std::vector<LancamentoDiario> modelo;
    // Gives the template positions that a source row writes, in order. Left empty, every position
    // is written; an empty result writes nothing for the row.
    std::function<std::vector<int>(const platform::Query &)> entradas;
    // Left empty, the row's own DATA is used. It is not given the entry number, so the entries of
    // one row share their date.
    std::function<QVariant(const platform::Query &, const ContextoSiger &)> data;
    // Left empty, every entry takes the row's VALOR.
    std::function<Currency(const platform::Query &, int entrada)> valor;
    // Here `conta` is the rule for the accounting account (CTCONTABIL) and is asked only when the
    // template line has none, while `numero` fills the bank account column, CONTA.
    TextoDiario conta, empenho, credor, despesa, receita, banco, agencia, numero;
};

// The nature of expense is split into groups of 1, 1, 2, 2 and 2 positions, eight in all.
QString naturezaDespesa(const QString &n) { return PosicoesSiger(n, {1, 1, 2, 2, 2}); }
// The nature of revenue also has eight positions, but its first group takes four of them.
QString naturezaReceita(const QString &n) { return PosicoesSiger(n, {4, 2, 2}); }
// The same grouping as the accounts written out in the templates, such as 5.2.2.1.1.01.00: five
// single positions and two pairs.
QString contaPcasp(const QString &c) { return PosicoesSiger(c, {1, 1, 1, 1, 1, 2, 2}); }

// Cuts the number into consecutive pieces of the given widths and puts each piece's separator
// before it. Widths 3, 3, 3 and 2 with ".", "." and "-" turn 12345678901 into 123.456.789-01.
QString mascara(const QString &numero, std::initializer_list<std::pair<int, QChar>> partes)
{
    QString texto;
    qsizetype inicio = 0;
    for (const auto &[largura, antes] : partes) {
        // A null QChar marks a piece without a separator, which is how the first piece is given.
        if (!antes.isNull())
            texto += antes;
        // Past the end of the text mid() returns nothing, yet the separators are still added.
        // Under the CPF mask 12345 gives 123.45.- and an empty CNPJ gives ../- as its whole text.
        texto += numero.mid(inicio, largura);
        inicio += largura;
    }
    return texto;
}

// The creditor's document: CPF for a natural person (PESTIPO 2), else CNPJ;
// without a person the CNPJ mask of nothing.
QString documento(const platform::Query &f)
{
    if (f.integer(u"PESTIPO"_s) == 2)
        return mascara(f.text(u"PESCPF"_s), {{3, QChar()}, {3, u'.'}, {3, u'.'}, {2, u'-'}});
    // Every PESTIPO other than 2 lands here. The digits 11222333000181 come out as
    // 11.222.333/0001-81.
    return mascara(f.text(u"PESCNPJ"_s), {{2, QChar()}, {3, u'.'}, {3, u'.'}, {4, u'/'}, {2, u'-'}});
}

// A bank code in the number format "000".
QString codigoBanco(const QString &banco)
{
    // An empty code is replaced by 0 before padding, so it comes out as 000; code 1 gives 001.
    return AlinhaTexto(3, u"0"_s, banco.isEmpty() ? u"0"_s : banco, u"I"_s);
}

// A rule that copies one field of the row and ignores the entry number, so it suits fields that
// are equal in all entries of a section. The name is captured by value because the rule outlives
// this call.
TextoDiario campo(const QString &nome)
{
    return [nome](const platform::Query &f, int) { return f.text(nome); };
}

// The bank fields of an account joined as CONBANCO, AGENUMERO, AGEDV,
// CONNUMERO and CONDV (movement and collection forms).
QString bancoDaConta(const platform::Query &f) { return codigoBanco(f.text(u"CONBANCO"_s)); }
// The dash is always written, so 1234 and 5 give 1234-5, and two empty texts give a lone dash.
QString agenciaDaConta(const platform::Query &f) { return f.text(u"AGENUMERO"_s) + u'-' + f.text(u"AGEDV"_s); }

// Turns a section's description into the form the SIGER writer takes. Rules that are present are
// wrapped as columns, and absent ones are replaced by a default, so a section has to state just
// what is special about it.
SecaoSiger secao(const SecaoDiario &dados)
{
    // The description is copied to the heap and shared by the lambdas below. The caller's object
    // is a local of secoes() and is gone by the time rows are read.
    const auto d = std::make_shared<const SecaoDiario>(dados);
    // Wraps a rule as a text column. An empty std::function counts as false, and then the default
    // text is written for every entry.
    const auto texto = [](const QString &nome, TextoDiario regra, const QString &vazio) {
        return ColunaSiger{nome, TipoColunaSiger::Texto,
                           [regra, vazio](const platform::Query &f, const ContextoSiger &, int entrada) {
                               return QVariant(regra ? regra(f, entrada) : vazio);
                           }};
    };
    SecaoSiger s;
    s.estagio = d->estagio;
    s.fonte = d->fonte;
    s.orgao = d->orgao;
    s.unidade = d->unidade;
    // Without a rule of its own a row writes the full template: for six lines the entries are 0 to
    // 5, in that order. The size is taken now, which is sound because the shared copy is const.
    s.entradas = d->entradas ? d->entradas : [n = int(d->modelo.size())](const platform::Query &) {
        std::vector<int> todas;
        for (int i = 0; i < n; ++i)
            todas.push_back(i);
        return todas;
    };
    s.item = u"CTCONTABIL"_s;
    // The template's account wins. The section's rule is used only for a line with an empty
    // account, and with neither the text stays empty. The entry number indexes the template
    // unchecked, so `entradas` must return positions that exist in it.
    const TextoDiario conta = [d](const platform::Query &f, int e) {
        const QString &c = d->modelo[std::size_t(e)].conta;
        return c.isEmpty() && d->conta ? d->conta(f, e) : c;
    };
    // A fixed history from the template is used as it is; otherwise the row's HISTORICO is read
    // and cut to 500 characters. The writer shortens the text further, to 255, when it shapes the
    // file's line.
    const TextoDiario historico = [d](const platform::Query &f, int e) {
        const QString &h = d->modelo[std::size_t(e)].historico;
        return h.isEmpty() ? f.text(u"HISTORICO"_s).left(500) : h;
    };
    // The names must agree with those listed in EscritorDiario's line. TPMOV and DOCSUPORTE are
    // fixed for the whole section; the other columns are worked out per row or per entry.
    s.colunas = {
        TextoSiger(u"UO"_s, u"UO"_s),
        texto(u"CTCONTABIL"_s, conta, {}),
        {u"DATA"_s, TipoColunaSiger::Data,
         [d](const platform::Query &f, const ContextoSiger &ctx, int) {
             return d->data ? d->data(f, ctx) : f.value(u"DATA"_s);
         }},
        {u"VALOR"_s, TipoColunaSiger::Valor,
         [d](const platform::Query &f, const ContextoSiger &, int e) {
             // The entry number is passed so that entries of one row can have different amounts,
             // as the financial payments need.
             return QVariant::fromValue(d->valor ? d->valor(f, e) : f.money(u"VALOR"_s));
         }},
        texto(u"SINAL"_s, [d](const platform::Query &, int e) { return d->modelo[std::size_t(e)].sinal; }, {}),
        FixoSiger(u"TPMOV"_s, d->movimento),
        texto(u"EMPENHO"_s, d->empenho, u"0"_s),
        texto(u"DOCCREDOR"_s, d->credor, u"00000000000"_s),
        texto(u"NATDESP"_s, d->despesa, u"0"_s),
        texto(u"NATREC"_s, d->receita, u"0"_s),
        texto(u"BANCO"_s, d->banco, u"0"_s),
        texto(u"AGENCIA"_s, d->agencia, u"0"_s),
        texto(u"CONTA"_s, d->numero, u"0"_s),
        FixoSiger(u"DOCSUPORTE"_s, u"0"_s),
        texto(u"HISTORICO"_s, historico, {}),
    };
    return s;
}

// The creditor and commitment of the expense sections (the commitment joined as E, its person as P).
const QString DoEmpenho = u"U.UNDCODORGAOTCMPA AS UO, E.EMPNUMERO, E.EMPNATUREZA, P.PESTIPO, P.PESCPF, P.PESCNPJ "_s;
// Needs the commitment already present as E. The unit is an inner join, so a commitment without
// one is left out, while the person is an outer join, so a commitment without a person stays and
// gets the empty mask as its document.
const QString UnidadeEPessoaDoEmpenho = u"JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = E.EMPORGAO AND U.UNDCODIGO = E.EMPUNIDADE "
                                        "LEFT JOIN PESSOA P ON P.PESCOD = E.EMPPESSOA "_s;

// The commitment's number with NE in front: 123 gives NE123.
TextoDiario numeroEmpenho()
{
    return [](const platform::Query &f, int) { return u"NE"_s + f.text(u"EMPNUMERO"_s); };
}

// The source must select PESTIPO, PESCPF and PESCNPJ, which DoEmpenho does for the expense
// sections and the collection statement does by itself.
TextoDiario credorDoc()
{
    return [](const platform::Query &f, int) { return documento(f); };
}

// Reads EMPNATUREZA, so it fits only sources that select DoEmpenho.
TextoDiario despesaDoEmpenho()
{
    return [](const platform::Query &f, int) { return naturezaDespesa(f.text(u"EMPNATUREZA"_s)); };
}

// Fills one local description per section and passes it through secao(), which copies it, so
// nothing returned here refers to these locals. The sections stay in the order in which they are
// added.
std::vector<SecaoSiger> secoes()
{
    std::vector<SecaoSiger> lista;

    SecaoDiario dotacoes;
    dotacoes.estagio = u"Diário Fiaxação da Despesa"_s;
    // The unit is found by the organ and unit codes joined into one text and compared with
    // UNDUNIFICADO; the other sections compare the two codes separately.
    dotacoes.fonte = u"SELECT U.UNDCODORGAOTCMPA AS UO, D.DOTDATAABERTURA AS DATA, D.DOTVALOR AS VALOR, D.DOTELEMENTO "
                     "FROM DOTACOES D JOIN UNIDADEORCAMENTARIA U ON U.UNDUNIFICADO = D.DOTCODORGAO || D.DOTCODUNIDADE "
                     "WHERE 1 = 1{FILTRO} ORDER BY D.DOTREDUZIDO"_s;
    dotacoes.orgao = u"D.DOTCODORGAO"_s;
    dotacoes.unidade = u"D.DOTCODUNIDADE"_s;
    dotacoes.movimento = u"21"_s;
    const QString fixada = u"Despesa fixada para este exercicio, conforme lei orcamentaria."_s;
    // A debit and a credit of the same DOTVALOR, so each appropriation balances by itself.
    dotacoes.modelo = {{u"5.2.2.1.1.01.00"_s, u"D"_s, fixada}, {u"6.2.2.1.1.00.00"_s, u"C"_s, fixada}};
    dotacoes.despesa = [](const platform::Query &f, int) { return naturezaDespesa(f.text(u"DOTELEMENTO"_s)); };
    lista.push_back(secao(dotacoes));

    SecaoDiario previsao;
    previsao.estagio = u"Diário Previsão da Receita"_s;
    previsao.fonte = u"SELECT U.UNDCODORGAOTCMPA AS UO, O.ORCDATABERTURA AS DATA, O.ORCPREVISAO AS VALOR, "
                     "O.ORCNATUREZARECEITA FROM ORCAMENTORECEITA O "
                     "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = O.ORCORGAO AND U.UNDCODIGO = O.ORCUNIDADE "
                     "WHERE 1 = 1{FILTRO} ORDER BY O.ORCCOD"_s;
    previsao.orgao = u"O.ORCORGAO"_s;
    previsao.unidade = u"O.ORCUNIDADE"_s;
    previsao.movimento = u"21"_s;
    const QString prevista = u"Receita prevista para este exercicio, conforme lei orcamentaria."_s;
    // Again a balanced pair per row, at the forecast amount.
    previsao.modelo = {{u"5.2.1.1.1.00.00"_s, u"D"_s, prevista}, {u"6.2.1.1.0.00.00"_s, u"C"_s, prevista}};
    // Only the revenue rule is set, so NATDESP, the commitment and the bank columns of this
    // section fall back to 0.
    previsao.receita = [](const platform::Query &f, int) { return naturezaReceita(f.text(u"ORCNATUREZARECEITA"_s)); };
    lista.push_back(secao(previsao));

    SecaoDiario saldos;
    saldos.estagio = u"Diário Saldos de Balanço"_s;
    // BANCO gives no column; its inner join, like the one on AGENCIA, merely leaves out accounts
    // that have no such row.
    saldos.fonte = u"SELECT U.UNDCODORGAOTCMPA AS UO, C.CONDATAABERTURA AS DATA, C.CONSALDOINICIAL AS VALOR, C.CONPCASP, "
                   "A.AGEBANCO, A.AGENUMERO, C.CONNUMERO, C.CONDV FROM CONTA C "
                   "JOIN BANCO B ON B.BANCOD = C.CONBANCO JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA "
                   "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = C.CONORGAO AND U.UNDCODIGO = C.CONUNIDADEORCAMENTARIA "
                   "WHERE 1 = 1{FILTRO} ORDER BY C.CONCOD"_s;
    saldos.orgao = u"C.CONORGAO"_s;
    saldos.unidade = u"C.CONUNIDADEORCAMENTARIA"_s;
    saldos.movimento = u"21"_s;
    // A single debit per account, with no credit line in this section. The empty account sends
    // secao() to the rule below, which uses the account's own CONPCASP.
    saldos.modelo = {{{}, u"D"_s, u"Registro dos saldos financeiros de balanco apurados no exercicio anterior."_s}};
    saldos.conta = [](const platform::Query &f, int) { return contaPcasp(f.text(u"CONPCASP"_s)); };
    // Not dated before the exercise.
    saldos.data = [](const platform::Query &f, const ContextoSiger &ctx) {
        // The first day of the exercise is the lower limit. In exercise 2024 an account opened on
        // 10 March 2019 is dated 1 January 2024, and one opened on 2 May 2024 keeps its date.
        const QDate inicio(ctx.Exercicio, 1, 1);
        const QVariant d = f.value(u"DATA"_s);
        // A null date also becomes the first day of the exercise.
        return QVariant(d.isNull() || d.toDate() < inicio ? inicio : d.toDate());
    };
    // Padding gives at least three characters; left(3) then keeps a longer code from passing that
    // width.
    saldos.banco = [](const platform::Query &f, int) { return codigoBanco(f.text(u"AGEBANCO"_s)).left(3); };
    saldos.agencia = campo(u"AGENUMERO"_s);
    // Number and digit have a dash between them here, whereas the collections and the financial
    // payments join them directly.
    saldos.numero = [](const platform::Query &f, int) { return f.text(u"CONNUMERO"_s) + u'-' + f.text(u"CONDV"_s); };
    lista.push_back(secao(saldos));

    // The collection's bank movement: of its payment, of its remains payment,
    // or its own (then the debit account, else the collection's account).
    SecaoDiario arrecadacao;
    arrecadacao.estagio = u"Diário Arrecadação da Receita Orçamentária"_s;
    // MIN picks a single movement code, so several movements do not multiply the collection's row.
    // A payment comes before a remains payment, and those two cases read the movement's credit
    // account (K1). Otherwise PROPRIA is 1 and the debit account is read. K2, the collection's own
    // account, is tried only in that last case and only when K1 is missing; COALESCE then merges
    // the two.
    arrecadacao.fonte =
        u"SELECT U.UNDCODORGAOTCMPA AS UO, R.REODATARECEITA AS DATA, R.REOVALOR AS VALOR, R.REOCLASSIFICACAO, "
        "R.REOHISTORICO AS HISTORICO, P.PESTIPO, P.PESCPF, P.PESCNPJ, "
        "CASE WHEN COALESCE(R.REOPAGAMENTO, 0) >= 1 OR COALESCE(R.REORPPAGAMENTO, 0) >= 1 THEN 0 ELSE 1 END AS PROPRIA, "
        "COALESCE(K1.CONBANCO, K2.CONBANCO) AS CONBANCO, COALESCE(K1.CONNUMERO, K2.CONNUMERO) AS CONNUMERO, "
        "COALESCE(K1.CONDV, K2.CONDV) AS CONDV, A.AGENUMERO, A.AGEDV, "
        "COALESCE(K1.CONCOD, K2.CONCOD) AS CONCOD FROM RECEITA_ORC R "
        "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = R.REOORGAO AND U.UNDCODIGO = R.REOUNIDADE "
        "LEFT JOIN PESSOA P ON P.PESCOD = R.REOPESSOA "
        "LEFT JOIN MOV_BANCO M ON M.MBACOD = CASE "
        "WHEN COALESCE(R.REOPAGAMENTO, 0) >= 1 THEN (SELECT MIN(X.MBACOD) FROM MOV_BANCO X WHERE X.MBAPAGAMENTO = R.REOPAGAMENTO) "
        "WHEN COALESCE(R.REORPPAGAMENTO, 0) >= 1 THEN (SELECT MIN(X.MBACOD) FROM MOV_BANCO X WHERE X.MBARPPAGAMENTO = R.REORPPAGAMENTO) "
        "ELSE (SELECT MIN(X.MBACOD) FROM MOV_BANCO X WHERE X.MBACODRECEITAORC = R.REOCOD) END "
        "LEFT JOIN CONTA K1 ON K1.CONCOD = CASE WHEN COALESCE(R.REOPAGAMENTO, 0) >= 1 OR COALESCE(R.REORPPAGAMENTO, 0) >= 1 "
        "THEN M.MBACONTACREDITO ELSE M.MBACONTADEBITO END "
        "LEFT JOIN CONTA K2 ON K1.CONCOD IS NULL AND COALESCE(R.REOPAGAMENTO, 0) < 1 AND COALESCE(R.REORPPAGAMENTO, 0) < 1 "
        "AND K2.CONCOD = R.REOCODCONTA "
        "LEFT JOIN AGENCIA A ON A.AGECOD = COALESCE(K1.CONAGENCIA, K2.CONAGENCIA) "
        "WHERE 1 = 1{FILTRO} ORDER BY R.REOCOD"_s;
    arrecadacao.orgao = u"R.REOORGAO"_s;
    arrecadacao.unidade = u"R.REOUNIDADE"_s;
    arrecadacao.movimento = u"17"_s;
    // The first two lines carry the bank fields and the last two do not, which the rules below
    // decide by position. The histories are empty, so the collection's own text is used.
    arrecadacao.modelo = {{u"1.1.1.1.1.19.00"_s, u"D"_s, {}}, {u"4.4.5.1.1.00.00"_s, u"C"_s, {}},
                          {u"6.2.1.1.0.00.00"_s, u"D"_s, {}}, {u"6.2.1.2.0.00.00"_s, u"C"_s, {}}};
    arrecadacao.credor = credorDoc();
    arrecadacao.receita = [](const platform::Query &f, int) { return naturezaReceita(f.text(u"REOCLASSIFICACAO"_s)); };
    // Positions 0 and 1 show the bank; 2 and 3 write the same 0 that an absent rule would give.
    arrecadacao.banco = [](const platform::Query &f, int e) { return e < 2 ? bancoDaConta(f) : u"0"_s; };
    arrecadacao.agencia = [](const platform::Query &f, int e) { return e < 2 ? agenciaDaConta(f) : u"0"_s; };
    arrecadacao.numero = [](const platform::Query &f, int e) {
        if (e >= 2)
            return u"0"_s;
        // The padding below needs both PROPRIA and a found account. Without the test on CONCOD, a
        // collection with no account at all would show nine zeros as its number.
        QString numero = f.text(u"CONNUMERO"_s);
        // The collection's own movement writes the number in nine digits.
        if (f.integer(u"PROPRIA"_s) == 1 && !f.isNull(u"CONCOD"_s))
            numero = AlinhaTexto(9, u"0"_s, numero, u"I"_s);
        // The check digit is added after the padding, so it does not count among the nine digits:
        // number 12345 with digit 6 gives 0000123456 for an own movement and 123456 for one that
        // comes from a payment.
        return numero + f.text(u"CONDV"_s);
    };
    lista.push_back(secao(arrecadacao));

    SecaoDiario empenhos;
    empenhos.estagio = u"Diário Despesa Empenhada"_s;
    empenhos.fonte = u"SELECT "_s + DoEmpenho
                     + u", E.EMPDATA AS DATA, E.EMPVALOR AS VALOR, E.EMPHISTORICO AS HISTORICO FROM EMPENHO E "_s
                     + UnidadeEPessoaDoEmpenho + u"WHERE 1 = 1{FILTRO} ORDER BY E.EMPCOD"_s;
    empenhos.orgao = u"E.EMPORGAO"_s;
    empenhos.unidade = u"E.EMPUNIDADE"_s;
    empenhos.movimento = u"01"_s;
    // Two balanced pairs at the commitment's amount. Position 0 is treated apart by the two rules
    // that follow, so it must stay the first line.
    empenhos.modelo = {{u"6.2.2.1.1.00.00"_s, u"D"_s, {}}, {u"6.2.2.1.3.01.00"_s, u"C"_s, {}},
                       {u"5.2.2.9.2.01.01"_s, u"D"_s, {}}, {u"6.2.2.9.2.01.01"_s, u"C"_s, {}}};
    // The first entry names no commitment; the other three do.
    empenhos.empenho = [](const platform::Query &f, int e) { return e == 0 ? u"0"_s : u"NE"_s + f.text(u"EMPNUMERO"_s); };
    // Matches the rule above: the entry without a commitment has no creditor either and writes the
    // same eleven zeros as the default.
    empenhos.credor = [](const platform::Query &f, int e) { return e == 0 ? u"00000000000"_s : documento(f); };
    empenhos.despesa = despesaDoEmpenho();
    lista.push_back(secao(empenhos));

    SecaoDiario liquidacoes;
    liquidacoes.estagio = u"Diário espesa Liquidada"_s;
    // Date and amount are the liquidation's own, while unit, creditor and nature come from its
    // commitment.
    liquidacoes.fonte = u"SELECT "_s + DoEmpenho + u", L.LIQDATA AS DATA, L.LIQVALOR AS VALOR FROM LIQUIDACAO L "
                                                   "JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO "_s
                        + UnidadeEPessoaDoEmpenho + u"WHERE 1 = 1{FILTRO} ORDER BY L.LIQCOD"_s;
    liquidacoes.orgao = u"E.EMPORGAO"_s;
    liquidacoes.unidade = u"E.EMPUNIDADE"_s;
    liquidacoes.movimento = u"04"_s;
    const QString patrimonial = u"Liquidacao de despesa orcamentaria (reconhecimento da obrigacao nas contas patrimoniais)."_s;
    const QString porDotacao = u"Liquidacao de despesa orcamentaria (controle por dotacao orcamentaria)."_s;
    const QString porEmpenho = u"Liquidacao de despesa orcamentaria (controle por empenho)."_s;
    // Three balanced pairs, each with its own history, at the full amount. A liquidation of 100.00
    // therefore writes 300.00 in debits and 300.00 in credits.
    liquidacoes.modelo = {{u"3.3.2.2.1.99.00"_s, u"D"_s, patrimonial}, {u"2.1.3.1.1.01.99"_s, u"C"_s, patrimonial},
                          {u"6.2.2.1.3.01.00"_s, u"D"_s, porDotacao},  {u"6.2.2.1.3.03.00"_s, u"C"_s, porDotacao},
                          {u"6.2.2.9.2.01.01"_s, u"D"_s, porEmpenho},  {u"6.2.2.9.2.01.03"_s, u"C"_s, porEmpenho}};
    liquidacoes.empenho = numeroEmpenho();
    liquidacoes.credor = credorDoc();
    liquidacoes.despesa = despesaDoEmpenho();
    lista.push_back(secao(liquidacoes));

    SecaoDiario pagamentos;
    pagamentos.estagio = u"Diário Pagamentos Orçamentários"_s;
    pagamentos.fonte = u"SELECT "_s + DoEmpenho + u", G.PAGDATA AS DATA, G.PAGVALOR AS VALOR FROM PAGAMENTO G "
                                                  "JOIN EMPENHO E ON E.EMPCOD = G.PAGEMPENHO "_s
                       + UnidadeEPessoaDoEmpenho + u"WHERE 1 = 1{FILTRO} ORDER BY G.PAGCOD"_s;
    pagamentos.orgao = u"E.EMPORGAO"_s;
    pagamentos.unidade = u"E.EMPUNIDADE"_s;
    pagamentos.movimento = u"07"_s;
    const QString obrigacao = u"Pagamento de despesa empenhada (pagamento da obrigacao patrimonial)."_s;
    const QString pagoDotacao = u"Pagamento de despesa empenhada (controle por dotacao orcamentaria)."_s;
    const QString pagoEmpenho = u"Pagamento de despesa empenhada (controle por empenho)"_s;
    // Five lines, not pairs throughout: the first debit has no credit here. Its credits come from
    // the next section, which splits the payment among its bank movements and a counterpart, so
    // the two sections must be changed together.
    pagamentos.modelo = {{u"2.1.1.1.1.01.01"_s, u"D"_s, obrigacao},   {u"6.2.2.1.3.03.00"_s, u"D"_s, pagoDotacao},
                         {u"6.2.2.1.3.04.01"_s, u"C"_s, pagoDotacao}, {u"6.2.2.9.2.01.03"_s, u"D"_s, pagoEmpenho},
                         {u"6.2.2.9.2.01.04"_s, u"C"_s, pagoEmpenho}};
    pagamentos.empenho = numeroEmpenho();
    pagamentos.credor = credorDoc();
    pagamentos.despesa = despesaDoEmpenho();
    lista.push_back(secao(pagamentos));

    // One row per payment and bank movement (or the payment alone): the
    // movement's entry at its own amount and, after the payment's last row,
    // the counterpart of what the movements leave of the payment.
    SecaoDiario financeiros;
    financeiros.estagio = u"Diário Pagamentos Fianceiros"_s;
    // The window columns repeat on every row of a payment: TOTAL is the sum of its movements,
    // QUANTOS the number of its rows and ORDEM the row's place by MBACOD. The outer join keeps a
    // payment without movements as one row, with ORDEM and QUANTOS both 1 and TOTAL null.
    financeiros.fonte =
        u"SELECT "_s + DoEmpenho
        + u", G.PAGDATA AS DATA, G.PAGVALOR, M.MBACOD, M.MBAVALOR, K.CONBANCO, K.CONNUMERO, K.CONDV, A.AGENUMERO, A.AGEDV, "
          "SUM(M.MBAVALOR) OVER (PARTITION BY G.PAGCOD) AS TOTAL, "
          "ROW_NUMBER() OVER (PARTITION BY G.PAGCOD ORDER BY M.MBACOD) AS ORDEM, "
          "COUNT(*) OVER (PARTITION BY G.PAGCOD) AS QUANTOS FROM PAGAMENTO G "
          "JOIN EMPENHO E ON E.EMPCOD = G.PAGEMPENHO "_s
        + UnidadeEPessoaDoEmpenho
        + u"LEFT JOIN MOV_BANCO M ON M.MBAPAGAMENTO = G.PAGCOD LEFT JOIN CONTA K ON K.CONCOD = M.MBACONTACREDITO "
          "LEFT JOIN AGENCIA A ON A.AGECOD = K.CONAGENCIA WHERE 1 = 1{FILTRO} ORDER BY G.PAGCOD, M.MBACOD"_s;
    financeiros.orgao = u"E.EMPORGAO"_s;
    financeiros.unidade = u"E.EMPUNIDADE"_s;
    financeiros.movimento = u"07"_s;
    // Position 0 is the credit of one bank movement, and position 1 is the credit of what remains.
    // They are alternatives chosen per row and not a pair.
    financeiros.modelo = {
        {u"1.1.1.1.1.19.00"_s, u"C"_s, u"Pagamento de despesa empenhada (pagamento da obrigacao patrimonial Fin Conta)."_s},
        {u"1.1.1.1.1.01.00"_s, u"C"_s,
         u"Pagamento de despesa empenhada (pagamento da obrigacao patrimonial Fin Contra-Partida)."_s}};
    // With a payment of 100.00 and movements of 60.00 and 30.00, the first row writes entry 0 at
    // 60.00, and the second writes entry 0 at 30.00 and entry 1 at 10.00. With 60.00 and 40.00
    // there is no entry 1.
    financeiros.entradas = [](const platform::Query &f) {
        std::vector<int> entradas;
        // A payment without movements has no bank entry to write.
        if (!f.isNull(u"MBACOD"_s))
            entradas.push_back(0);
        // Testing for the last row writes the counterpart once per payment, although TOTAL is
        // present on every row. Rounding both sides to cents keeps a difference below one cent
        // from creating an entry.
        if (f.integer(u"ORDEM"_s) == f.integer(u"QUANTOS"_s)
            && f.money(u"TOTAL"_s).roundedToCents() != f.money(u"PAGVALOR"_s).roundedToCents())
            entradas.push_back(1);
        return entradas;
    };
    financeiros.valor = [](const platform::Query &f, int e) {
        // Entry 1 subtracts the whole payment's TOTAL and not the row's MBAVALOR, which is right
        // because it appears once per payment.
        return e == 0 ? f.money(u"MBAVALOR"_s) : f.money(u"PAGVALOR"_s) - f.money(u"TOTAL"_s);
    };
    financeiros.empenho = numeroEmpenho();
    financeiros.credor = credorDoc();
    financeiros.despesa = despesaDoEmpenho();
    // The bank fields belong to the movement's credit account, so the counterpart writes 0 in all
    // three.
    financeiros.banco = [](const platform::Query &f, int e) { return e == 0 ? bancoDaConta(f) : u"0"_s; };
    financeiros.agencia = [](const platform::Query &f, int e) { return e == 0 ? agenciaDaConta(f) : u"0"_s; };
    financeiros.numero = [](const platform::Query &f, int e) {
        // Number and digit are joined without a dash and without the nine-digit padding of the
        // collections.
        return e == 0 ? f.text(u"CONNUMERO"_s) + f.text(u"CONDV"_s) : u"0"_s;
    };
    lista.push_back(secao(financeiros));
    return lista;
}

}

// The writer is built on the first call and lives until the program ends, so callers may keep the
// reference.
const EscritorSiger &EscritorDiario()
{
    static const EscritorSiger e = [] {
        EscritorSiger e;
        e.botao = u"Button1"_s;
        e.escrita = u"Gerando LD.CSV"_s;
        e.tabela = u"MA_DIARIO"_s;
        // Reads the shared SQL pieces defined above, so the first call must come after this file's
        // constants are initialised.
        e.secoes = secoes();
        // Names one of the section columns, so that entries are ordered by date and not section by
        // section.
        e.ordem = u"DATA"_s;
        // The order of the fields in the file. Apart from "#", each name is a column that secao()
        // defines, and a renamed column must be changed in both places.
        e.linha = {u"UO"_s,      u"#"_s,         u"CTCONTABIL"_s, u"DATA"_s,    u"VALOR"_s,   u"SINAL"_s,
                   u"TPMOV"_s,   u"EMPENHO"_s,   u"DOCCREDOR"_s,  u"NATDESP"_s, u"NATREC"_s,  u"BANCO"_s,
                   u"AGENCIA"_s, u"CONTA"_s,     u"DOCSUPORTE"_s, u"HISTORICO"_s};
        // The history: its first 255 characters, trimmed, only the characters the court takes.
        e.formas[u"HISTORICO"_s] = [](const QString &h) { return RemoveCaracteresInvalidos(h.left(255).trimmed()); };
        e.arquivo = u"LD_Livro_Diario.CSV"_s;
        return e;
    }();
    return e;
}

}
