// The SIGER electronic-audit file SAE.CSV: six sections read in key order with
// their look-ups joined (procurement, ordering officer, liquidator, bank
// movement, account, agency), the commitments' items and monthly liquidations
// walked beside the commitments; nothing staged, the lines kept in AnsiLines
// and written once at the end.
#include "EscritorSiger.h"

#include "platform/AnsiText.h"
#include "platform/Errors.h"
#include "platform/Prompt.h"
#include "platform/Text.h"

#include <QDate>
#include <QDir>
#include <QGuiApplication>

namespace courts {

using namespace Qt::StringLiterals;

// The dots of formatBr go and its decimal comma stays, so 1.234,56 is written 1234,56.
QString ValorSae(const Currency &valor)
{
    return valor.formatBr().remove(u'.');
}

// The units of a Currency are ten-thousandths here: 12500 units give 1,2500. The four decimals are
// always written, unlike the amounts of ValorSae.
QString QuantidadeSae(const Currency &valor)
{
    const std::int64_t u = valor.units();
    // The magnitude is built as -(u + 1) and then plus 1 in unsigned arithmetic, since negating
    // the lowest 64-bit value directly would overflow. For -5 units this is 4 + 1 = 5.
    const std::uint64_t a = u < 0 ? std::uint64_t(-(u + 1)) + 1 : std::uint64_t(u);
    // The sign is put in front separately because the whole part may be zero: -5 units give 0 and
    // remainder 5, written -0,0005. Without the padding to four digits the remainder would read as
    // 0,5.
    return (u < 0 ? u"-"_s : QString()) + QString::number(a / 10000) + u',' + u"%1"_s.arg(a % 10000, 4, 10, QChar(u'0'));
}

namespace {

QString texto(const platform::Query &f, const QString &campo)
{
    return RemoveCaracteresInvalidos(f.text(campo));
}

// The field's text, else the other's (a null history takes the commitment's).
QString textoOu(const platform::Query &f, const QString &campo, const QString &outro)
{
    // Only a null field falls back to the other one; a field that is present but empty keeps its
    // own text.
    return texto(f, f.isNull(campo) ? outro : campo);
}

// A null date gives an empty field. Callers take the month with mid(3, 2), so this layout must
// stay: 05/03/2020 gives 03, and an empty date gives an empty month.
QString data(const platform::Query &f, const QString &campo)
{
    return f.isNull(campo) ? QString() : f.value(campo).toDate().toString(u"dd/MM/yyyy"_s);
}

QString zeros(int n, const QString &valor)
{
    return AlinhaTexto(n, u"0"_s, valor, u"I"_s);
}

// Records 001, 005 and 008 all name the commitment through this function, so they carry the same
// key. The query passed in must select EMPNUMERO.
QString numeroEmpenho(const platform::Query &f)
{
    return u"NE"_s + zeros(10, f.text(u"EMPNUMERO"_s));
}

// The group widths add up to eight digits. The fourth group starts at offset 4 and is the pair
// that empenhos and liquidacoes test with mid(4, 2).
QString elemento(const QString &e)
{
    return PosicoesSiger(e, {1, 1, 2, 2, 2});
}

// Expects eleven bare digits: 12345678901 becomes 123.456.789-01. The length is not checked and
// the separators are always added, so an empty input comes out as the separators alone.
QString cpf(const QString &d)
{
    return d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
}

// Expects fourteen bare digits: 12345678000195 becomes 12.345.678/0001-95.
QString cnpj(const QString &d)
{
    return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
}

// The bank fields of the movement joined as MBATIPDOCUMENTO, MBANUMDOCUMENTO,
// MBADIGITO, CONTIPO, AGEBANCO, AGENUMERO, AGEDV, CONNUMERO, CONDV.
struct BancoSae {
    // The two types are not written to the file; they only choose which form blocoPagamento and
    // blocoCurto return.
    QString banco, agencia, conta, documento, tipoDocumento, tipoConta;
};

// The row comes from left joins, so a payment without a bank movement arrives here with null
// columns; a null bank is taken as 0 and padded to three digits.
BancoSae banco(const platform::Query &f)
{
    BancoSae b;
    b.banco = zeros(3, f.isNull(u"AGEBANCO"_s) ? u"0"_s : f.text(u"AGEBANCO"_s));
    b.agencia = f.text(u"AGENUMERO"_s) + u'-' + f.text(u"AGEDV"_s);
    b.conta = f.text(u"CONNUMERO"_s) + u'-' + f.text(u"CONDV"_s);
    // Number and check digit are joined before the padding, so the zeros go to the joined value
    // and not between the two parts.
    b.documento = CompletaComZeros(u"0000000"_s, f.text(u"MBANUMDOCUMENTO"_s) + f.text(u"MBADIGITO"_s));
    b.tipoDocumento = f.text(u"MBATIPDOCUMENTO"_s);
    b.tipoConta = f.text(u"CONTIPO"_s);
    return b;
}

// Fields 5 to 17 of record 007.
QStringList blocoPagamento(const BancoSae &b)
{
    // The account type is tested before the document type, so an account of type 1 gives no bank
    // data whatever the document. Each return has 13 entries (here 1 + 12 blanks); another length
    // would shift the fields that pagamentos appends.
    if (b.tipoConta == u"1"_s)
        return QStringList{u"2"_s} + QStringList(12, QString());
    if (b.tipoDocumento == u"1"_s)
        return {u"1"_s, b.banco, b.agencia, b.conta, u"1"_s, u"9"_s, b.documento,
                b.banco, b.agencia, b.conta, u"1"_s, u"9"_s, QString()};
    // Any other document type ends here, a row without a movement included. The layout is that of
    // the form above, with code 3 and a fixed 0000 in place of the document number.
    return {u"3"_s, b.banco, b.agencia, b.conta, u"1"_s, u"9"_s, u"0000"_s,
            b.banco, b.agencia, b.conta, u"1"_s, u"9"_s, QString()};
}

// Fields 5 to 11 of record 012.
QStringList blocoCurto(const BancoSae &b)
{
    // Same choice and order as blocoPagamento, but each return has 7 entries, and the last form
    // leaves the document blank instead of writing 0000.
    if (b.tipoConta == u"1"_s)
        return QStringList{u"2"_s} + QStringList(6, QString());
    if (b.tipoDocumento == u"1"_s)
        return {u"1"_s, b.banco, b.agencia, b.conta, u"1"_s, u"9"_s, b.documento};
    return {u"3"_s, b.banco, b.agencia, b.conta, u"1"_s, u"9"_s, QString()};
}

// The first bank movement of a key, its credit account and the account's agency.
QString movimento(const QString &coluna, const QString &chave)
{
    // Taking only the lowest MBACOD keeps one row per key: a payment with three movements would
    // otherwise be written three times. The left joins keep rows that have no movement. Both
    // arguments are pasted into the SQL, so they must be column names and not data, and the
    // calling statement must leave the aliases A, B and C free.
    return u"LEFT JOIN MOV_BANCO B ON B.MBACOD = (SELECT MIN(X.MBACOD) FROM MOV_BANCO X WHERE X."_s + coluna + u" = "_s
           + chave
           + u") LEFT JOIN CONTA C ON C.CONCOD = B.MBACONTACREDITO LEFT JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA "_s;
}
// These columns exist only in a statement that also includes movimento(), and banco() reads them
// by these names; the three change together.
const QString DoMovimento = u"B.MBATIPDOCUMENTO, B.MBANUMDOCUMENTO, B.MBADIGITO, C.CONTIPO, C.CONNUMERO, C.CONDV, "
                            "A.AGEBANCO, A.AGENUMERO, A.AGEDV"_s;

// The driving joins of the sections (their counts read these alone).
const QString DeEmpenhos = u"FROM EMPENHO E JOIN DOTACOES D ON D.DOTREDUZIDO = E.EMPDOTACAO "
                           "JOIN UNIDADEORCAMENTARIA U ON U.UNDUNIFICADO = D.DOTCODORGAO || D.DOTCODUNIDADE "
                           "JOIN NATUREZADESPESA N ON N.NATCOD = D.DOTELEMENTO "_s;
// MORVAL gives one row per liquidation and payment pair, so a liquidation paid twice appears
// twice. The inner joins leave out a liquidation with no such pair, or one whose organ and unit,
// joined as one key, match no budget unit.
const QString DeLiquidacoes = u"FROM LIQUIDACAO L JOIN MORVAL M ON M.LIQCOD = L.LIQCOD "
                              "JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO "
                              "JOIN UNIDADEORCAMENTARIA U ON U.UNDUNIFICADO = E.EMPORGAO || E.EMPUNIDADE "_s;
// Reads the same pairs from the payment side, so a payment that covers two liquidations gives two
// rows.
const QString DePagamentos = u"FROM PAGAMENTO G JOIN MORVAL M ON M.PAGCOD = G.PAGCOD "
                             "JOIN EMPENHO E ON E.EMPCOD = G.PAGEMPENHO "
                             "JOIN UNIDADEORCAMENTARIA U ON U.UNDUNIFICADO = E.EMPORGAO || E.EMPUNIDADE "_s;
const QString DeExtras = u"FROM MOVIMENTO_EXTRA M JOIN UNIDADEORCAMENTARIA U ON U.UNDUNIFICADO = M.MOEORGAO || M.MOEUNIDADE "_s;
// The unit is matched on the RPEORGAOATUAL and RPEUNIDADEATUAL columns, the same pair that
// restosPagos passes for the filter.
const QString DeRestos = u"FROM RPPAGAMENTO G JOIN RPEMPENHO R ON R.RPECOD = G.RPGRPEMPENHO "
                         "JOIN UNIDADEORCAMENTARIA U ON U.UNDUNIFICADO = R.RPEORGAOATUAL || R.RPEUNIDADEATUAL "_s;

// A long text read by its row's key in the select list: it is fetched after the
// section's sort, so the sort carries the keys and not the texts.
QString lidoDepois(const QString &coluna, const QString &tabela, const QString &chave, const QString &valor)
{
    // The subselect is named after its column, so callers read it like a plain one. The key must
    // be unique in the table, because a scalar subselect may return only one row. There is no
    // space at the end; callers add their own separator.
    return u"(SELECT Y."_s + coluna + u" FROM "_s + tabela + u" Y WHERE Y."_s + chave + u" = "_s + valor + u") AS "_s
           + coluna;
}
// Usable only in a statement where EMPENHO has the alias E.
const QString HistoricoEmpenho = lidoDepois(u"EMPHISTORICO"_s, u"EMPENHO"_s, u"EMPCOD"_s, u"E.EMPCOD"_s);

QString modalidadeLicitacao(const platform::Query &f)
{
    // Without a tender the value decides: exactly 8000 still gives 10, and 8000,01 gives 12.
    if (f.integer(u"EMPLICITACAO"_s) < 1)
        return f.money(u"EMPVALOR"_s) > Currency::fromInteger(8000) ? u"12"_s : u"10"_s;
    static const std::map<QString, QString> codigos{{u"0"_s, u"5"_s}, {u"1"_s, u"2"_s}, {u"2"_s, u"3"_s},
                                                    {u"3"_s, u"4"_s}, {u"4"_s, u"1"_s}, {u"5"_s, u"11"_s},
                                                    {u"6"_s, u"6"_s}, {u"7"_s, u"6"_s}, {u"8"_s, u"8"_s}};
    // A null LICCOD means the left join found no tender. That case and a modality absent from the
    // table both give 12, while modality 0, for example, gives 5.
    const auto c = f.isNull(u"LICCOD"_s) ? codigos.end() : codigos.find(f.text(u"LICMODALIDADE"_s));
    return c == codigos.end() ? u"12"_s : c->second;
}

// Each section opens its query through abre(), which also sets the total that progresso() divides
// by, and appends its records to m_linhas, so the order of the calls is the order of the file.
// leResponsaveis() must run before empenhos() and liquidacoes(), which look up its maps. The
// database and the context are held by reference and must outlive the object.
class Sae {
public:
    Sae(platform::Database &db, ContextoSiger &ctx) : m_db(db), m_ctx(ctx) {}

    void empenhos();
    void liquidacoes();
    void pagamentos();
    void anulacoes();
    void extraOrcamentarias();
    void restosPagos();
    // Returns the object's own lines and not a copy, so the reference is valid only while the Sae
    // exists.
    platform::AnsiLines &linhas() { return m_linhas; }
    // The ordering officer's and the liquidator's CPF of every budget unit, read once.
    void leResponsaveis();

private:
    // The section's statement with the unit filter, opened; its count is that
    // of the rows its driving joins give ("FROM ... WHERE ...{FILTRO}").
    platform::Query abre(const QString &sql, const QString &contagem, const QString &orgao, const QString &unidade);
    void estagio(const QString &t) const { if (m_ctx.mostraEstagio) m_ctx.mostraEstagio(t); }
    void item(const QString &t) const
    {
        if (m_ctx.mostraItem)
            m_ctx.mostraItem(t);
        // Runs even when no item callback is set, so pending events are handled during the long
        // commitments section.
        if (m_ctx.processaEventos)
            m_ctx.processaEventos();
    }
    void progresso(qint64 n)
    {
        // An empty section shows 0 instead of dividing by zero. The cap at 100 is needed because
        // the total comes from a separate count over fewer joins. Row 50 of 200 shows 25.
        if (m_ctx.mostraProgresso)
            m_ctx.mostraProgresso(m_total > 0 ? int(std::min<qint64>(100, n * 100 / m_total)) : 0);
    }
    // Fields are known only by their position between the bars, so a blank field must still be
    // passed as an empty string.
    void linha(const QStringList &campos) { m_linhas << campos.join(u'|'); }

    platform::Database &m_db;
    ContextoSiger &m_ctx;
    platform::AnsiLines m_linhas;
    qint64 m_total = 0;
    std::map<QString, QString> m_ordenadores;    // organ and unit -> CPF
    // Same key as above, but a unit missing here stops the export, while a missing ordering
    // officer only leaves that field without digits.
    std::map<QString, QString> m_liquidantes;
};

void Sae::leResponsaveis()
{
    // The latest ordering officer first; the first liquidator row.
    platform::Query o(m_db, u"SELECT O.UOOORGAO || O.UOOUNIDADE AS UNIDADE, P.PESCPF FROM UND_ORC_ORD O "
                            "JOIN PESSOA P ON P.PESCOD = O.UOOPESSOA "
                            "ORDER BY O.UOOORGAO, O.UOOUNIDADE, O.UOOINICIO DESC NULLS LAST, O.UOOPESSOA"_s);
    o.exec();
    // try_emplace keeps the first row of each unit and ignores later ones, so the ORDER BY decides
    // who is kept: of officers starting in 2019 and 2021, the one of 2021. A null start date comes
    // last and is used only when there is no other.
    while (o.next())
        m_ordenadores.try_emplace(o.text(u"UNIDADE"_s), o.text(u"PESCPF"_s));
    platform::Query l(m_db, u"SELECT Q.UOLORGAO || Q.UOLUNIDADE AS UNIDADE, P.PESCPF FROM UND_ORC_LIQUIDANTES Q "
                            "LEFT JOIN PESSOA P ON P.PESCOD = Q.UOLPESSOA ORDER BY Q.UOLORGAO, Q.UOLUNIDADE, Q.UOLCOD"_s);
    l.exec();
    // Here the lowest UOLCOD of the unit is kept. The left join keeps a unit whose person is not
    // found, so liquidacoes() still finds its key.
    while (l.next())
        m_liquidantes.try_emplace(l.text(u"UNIDADE"_s), l.text(u"PESCPF"_s));
}

platform::Query Sae::abre(const QString &sql, const QString &contagem, const QString &orgao, const QString &unidade)
{
    SecaoSiger secao;
    secao.fonte = sql;
    secao.orgao = orgao;
    secao.unidade = unidade;
    // The row statement and the count both go through FonteSiger with the same organ and unit
    // columns, so they are limited alike.
    const QString fonte = FonteSiger(secao, m_ctx);
    // CODIGOUG is bound only when the export is by unit, and the same parameters serve both
    // statements.
    const platform::Params parametros = m_ctx.porUnidade() ? platform::Params{{u"CODIGOUG"_s, m_ctx.CodigoUG}}
                                                           : platform::Params{};
    secao.fonte = u"SELECT COUNT(*) "_s + contagem;
    m_total = m_db.scalar(FonteSiger(secao, m_ctx), parametros).toLongLong();
    if (m_ctx.mostraProgresso)
        m_ctx.mostraProgresso(0);
    platform::Query q(m_db, fonte);
    // The query is returned already executed; callers go straight to next().
    q.bind(parametros).exec();
    return q;
}

void Sae::empenhos()
{
    platform::Query f = abre(
        u"SELECT E.EMPCOD, E.EMPDATA, E.EMPNUMERO, U.UNDCODORGAOTCMPA, D.DOTCODFUNCAO, D.DOTCODSUBFUNCAO, "
        "D.DOTCODPROGRAMA, D.DOTNUMIDENT, D.DOTCODSUBPROJETO, D.DOTELEMENTO, D.DOTTIPOCREDITO, E.EMPVALOR, "
        "E.EMPTIPOPESSOA, E.EMPDOCPESSOA, E.EMPMODALIDADE, E.EMPLICITACAO, L.LICCOD, L.LICMODALIDADE, "
        "E.EMPORGAO || E.EMPUNIDADE AS UNIDADE, "_s
            + HistoricoEmpenho + u" "_s + DeEmpenhos + u"LEFT JOIN LICITACAO L ON L.LICCOD = E.EMPLICITACAO WHERE 1 = 1{FILTRO} ORDER BY E.EMPCOD"_s,
        DeEmpenhos + u"WHERE 1 = 1{FILTRO}"_s, u"D.DOTCODORGAO"_s, u"D.DOTCODUNIDADE"_s);
    // The items and the monthly liquidations of every commitment, in commitment order.
    platform::Query itens(m_db, u"SELECT I.EMIEMPENHO, I.EMIQUANTIDADE, I.EMIVALORUNITARIO, "_s
                                    + lidoDepois(u"IDTNOME"_s, u"ITENS_DESP"_s, u"ITDCOD"_s, u"I.EMIITEM"_s)
                                    + u" FROM EMPENHOITEM I JOIN ITENS_DESP T ON T.ITDCOD = I.EMIITEM "
                                "ORDER BY I.EMIEMPENHO, I.EMICOD"_s);
    // This cursor and the months below cover the commitments of all units and are read once, side
    // by side with the main query. This works only while the three are sorted by commitment code;
    // changing one ORDER BY would lose items or months without an error.
    itens.exec();
    // The flag says whether the cursor holds a row not yet used. It must be tested before a column
    // is read.
    bool haItem = itens.next();
    platform::Query meses(m_db, u"SELECT LIQEMPENHO, EXTRACT(MONTH FROM LIQDATA) AS MES, SUM(LIQVALOR) AS VALOR "
                                "FROM LIQUIDACAO WHERE LIQDATA IS NOT NULL GROUP BY LIQEMPENHO, EXTRACT(MONTH FROM LIQDATA) "
                                "ORDER BY 1, 2"_s);
    meses.exec();
    bool haMes = meses.next();
    qint64 n = 0;
    while (f.next()) {
        progresso(++n);
        const qint64 empenho = f.integer(u"EMPCOD"_s);
        const QString natureza = f.text(u"DOTELEMENTO"_s);
        const QString tipoPessoa = f.text(u"EMPTIPOPESSOA"_s);
        const QString tipoCredito = f.text(u"DOTTIPOCREDITO"_s);
        const QString modalidade = modalidadeLicitacao(f);
        const QString elem56 = natureza.mid(4, 2);
        // The creditor always takes four fields. Types 1 and 2 put a CNPJ or a CPF in the third,
        // and any other type puts the organ's code in the fourth.
        QStringList credor;
        if (tipoPessoa == u"1"_s)
            credor = {u"2"_s, QString(), cnpj(f.text(u"EMPDOCPESSOA"_s)), QString()};
        else if (tipoPessoa == u"2"_s)
            credor = {u"2"_s, QString(), cpf(f.text(u"EMPDOCPESSOA"_s)), QString()};
        else
            credor = {u"3"_s, QString(), QString(), f.text(u"UNDCODORGAOTCMPA"_s)};
        const QString modalidadeEmpenho = f.text(u"EMPMODALIDADE"_s) == u"E"_s   ? u"1"_s
                                          : f.text(u"EMPMODALIDADE"_s) == u"G"_s ? u"2"_s
                                                                                 : u"3"_s;
        // The tender code decides first: 12 gives 9 and 10 gives 3. Only for the other codes does
        // the expense element count, so a tendered commitment with element 51 gives 5.
        QString campo21;
        if (modalidade == u"12"_s)
            campo21 = u"9"_s;
        else if (modalidade == u"10"_s)
            campo21 = u"3"_s;
        else
            campo21 = elem56 == u"11"_s || elem56 == u"04"_s ? u"6"_s : elem56 == u"51"_s ? u"5"_s : u"8"_s;
        const QString campo24 = elem56 == u"36"_s || elem56 == u"39"_s   ? u"7"_s
                                : elem56 == u"76"_s || elem56 == u"77"_s ? u"5"_s
                                                                         : u"8"_s;
        const QString valor = ValorSae(f.money(u"EMPVALOR"_s));
        QStringList r{u"001"_s,
                      data(f, u"EMPDATA"_s),
                      numeroEmpenho(f),
                      f.text(u"UNDCODORGAOTCMPA"_s),
                      f.text(u"DOTCODFUNCAO"_s),
                      f.text(u"DOTCODSUBFUNCAO"_s),
                      f.text(u"DOTCODPROGRAMA"_s),
                      f.text(u"DOTNUMIDENT"_s) + u'.' + f.text(u"DOTCODSUBPROJETO"_s),
                      u"0.1.00.000000"_s,
                      elemento(natureza),
                      tipoCredito == u"1"_s ? u"1"_s : tipoCredito == u"2"_s ? u"2"_s : u"3"_s,
                      valor,
                      texto(f, u"EMPHISTORICO"_s)};
        // The names campo21 and campo24 are positions in the record: 13 fields above, 4 of the
        // creditor, then a fixed 1, two codes, campo21 as the 21st, the value twice and campo24 as
        // the 24th.
        r << credor << u"1"_s << modalidadeEmpenho << modalidade << campo21 << valor << valor << campo24;
        const auto ordenador = m_ordenadores.find(f.text(u"UNIDADE"_s));
        r << QStringList(6, QString()) << cpf(ordenador == m_ordenadores.end() ? QString() : ordenador->second)
          << texto(f, u"EMPHISTORICO"_s);
        linha(r);
        item(natureza);

        estagio(u"Ítens do Empenho"_s);
        // Skips items of commitments that the filter or the joins left out of the main query. With
        // the cursor at 5, 5, 7, 7, 9 and commitment 7, two rows are skipped, two are written, and
        // 9 waits for a later commitment. Without this step the cursor would stay on 5 and no
        // later commitment would get its items.
        while (haItem && itens.integer(u"EMIEMPENHO"_s) < empenho)
            haItem = itens.next();
        bool algum = false;
        while (haItem && itens.integer(u"EMIEMPENHO"_s) == empenho) {
            algum = true;
            linha({u"002"_s, texto(itens, u"IDTNOME"_s), QuantidadeSae(itens.money(u"EMIQUANTIDADE"_s)),
                   ValorSae(itens.money(u"EMIVALORUNITARIO"_s))});
            item(itens.text(u"IDTNOME"_s));
            haItem = itens.next();
        }
        // A commitment without items still gets one 002 record: its history as the description,
        // quantity 1 and the full value as the unit price.
        if (!algum)
            linha({u"002"_s, texto(f, u"EMPHISTORICO"_s), u"1"_s, valor});

        estagio(u"Cronograma De desenbolso"_s);
        // Same catching up as for the items, on the monthly sums.
        while (haMes && meses.integer(u"LIQEMPENHO"_s) < empenho)
            haMes = meses.next();
        while (haMes && meses.integer(u"LIQEMPENHO"_s) == empenho) {
            if (meses.money(u"VALOR"_s) > Currency()) {
                const QStringList r3{u"003"_s, meses.text(u"MES"_s), ValorSae(meses.money(u"VALOR"_s))};
                linha(r3);
                item(r3.join(u'|'));
            }
            // Stands outside the test so that the cursor also moves past a month whose sum is zero
            // or negative; such a month gives no record, and staying on it would loop forever.
            haMes = meses.next();
        }
    }
}

void Sae::liquidacoes()
{
    platform::Query f = abre(
        u"SELECT L.LIQCOD, L.LIQDATA, L.LIQVALOR, L.LIQTIPONOTA, L.LIQNUMERONOTA, M.PAGCOD, "
        "E.EMPNUMERO, E.EMPORGAO, E.EMPUNIDADE, E.EMPNATUREZA, U.UNDCODORGAOTCMPA, "
        // A pair is one payment row of the view (its key), so its sum is its amount.
        "M.PAGVALOR AS PAGO, "_s
            + lidoDepois(u"LIQHISTORICO"_s, u"LIQUIDACAO"_s, u"LIQCOD"_s, u"L.LIQCOD"_s) + u", "_s + HistoricoEmpenho
            + u" "_s + DeLiquidacoes + u"WHERE 1 = 1{FILTRO} ORDER BY L.LIQDATA, L.LIQCOD, M.PAGCOD"_s,
        DeLiquidacoes + u"WHERE 1 = 1{FILTRO}"_s, u"E.EMPORGAO"_s, u"E.EMPUNIDADE"_s);
    qint64 n = 0;
    while (f.next()) {
        progresso(++n);
        const auto liquidante = m_liquidantes.find(f.text(u"EMPORGAO"_s) + f.text(u"EMPUNIDADE"_s));
        // The user is told which unit has no liquidator, and the exception then ends the section
        // at its first such row.
        if (liquidante == m_liquidantes.end()) {
            platform::prompt().message(QGuiApplication::applicationDisplayName(),
                                       u"Não encontrado LIQIDANTE para Unidade Oçamentária "_s + f.text(u"EMPORGAO"_s)
                                           + f.text(u"EMPUNIDADE"_s),
                                       platform::PromptIcon::None);
            throw SilentAbort();
        }
        const QString nat56 = f.text(u"EMPNATUREZA"_s).mid(4, 2);
        // Field 9 of record 005, chosen by the expense element: 39 gives 5, and an element not
        // listed gives 10.
        const QString campo9 = nat56 == u"11"_s || nat56 == u"04"_s   ? u"3"_s
                               : nat56 == u"14"_s                     ? u"8"_s
                               : nat56 == u"13"_s                     ? u"4"_s
                               : nat56 == u"36"_s || nat56 == u"39"_s ? u"5"_s
                                                                      : u"10"_s;
        // A note of type N takes the liquidation's own code as its number; the other types use the
        // number entered for the note.
        const QString nota = f.text(u"LIQTIPONOTA"_s) == u"N"_s ? f.text(u"LIQCOD"_s) : f.text(u"LIQNUMERONOTA"_s);
        const QString cpfLiquidante = cpf(liquidante->second);
        const QString dataLiq = data(f, u"LIQDATA"_s);
        // The third field joins liquidation and payment: liquidation 12 paid by payment 34 is
        // 12.34. pagamentos() builds the same key for record 007, which ties the two records
        // together.
        linha({u"005"_s, dataLiq, f.text(u"LIQCOD"_s) + u'.' + f.text(u"PAGCOD"_s), numeroEmpenho(f),
               f.text(u"UNDCODORGAOTCMPA"_s), dataLiq.mid(3, 2), cpfLiquidante, cpfLiquidante, campo9, zeros(15, nota),
               dataLiq, textoOu(f, u"LIQHISTORICO"_s, u"EMPHISTORICO"_s)});
        const Currency pago = f.money(u"PAGO"_s);
        // Record 006 follows its 005 only when the pair has a positive payment, and never exceeds
        // the liquidation: 100 liquidated and 60 paid gives 60,00, while 150 paid gives 100,00.
        if (pago > Currency())
            linha({u"006"_s, elemento(f.text(u"EMPNATUREZA"_s)), ValorSae(std::min(f.money(u"LIQVALOR"_s), pago))});
    }
}

void Sae::pagamentos()
{
    platform::Query f = abre(u"SELECT G.PAGCOD, G.PAGDATA, G.PAGDOC, M.LIQCOD, U.UNDCODORGAOTCMPA, "_s
                                 + lidoDepois(u"PAGHISTORICO"_s, u"PAGAMENTO"_s, u"PAGCOD"_s, u"G.PAGCOD"_s) + u", "_s
                                 + HistoricoEmpenho + u", "_s + DoMovimento
                                 + u" "_s + DePagamentos + movimento(u"MBAPAGAMENTO"_s, u"G.PAGCOD"_s)
                                 + u"WHERE 1 = 1{FILTRO} ORDER BY G.PAGDATA, G.PAGCOD, M.LIQCOD"_s,
                             DePagamentos + u"WHERE 1 = 1{FILTRO}"_s, u"E.EMPORGAO"_s, u"E.EMPUNIDADE"_s);
    qint64 n = 0;
    while (f.next()) {
        progresso(++n);
        QStringList r{u"007"_s, data(f, u"PAGDATA"_s), f.text(u"LIQCOD"_s) + u'.' + f.text(u"PAGCOD"_s),
                      f.text(u"UNDCODORGAOTCMPA"_s)};
        // The block adds 13 fields to the 4 above, so the document and the history are fields 18
        // and 19 in each of its forms.
        r << blocoPagamento(banco(f)) << texto(f, u"PAGDOC"_s) << textoOu(f, u"PAGHISTORICO"_s, u"EMPHISTORICO"_s);
        linha(r);
    }
}

void Sae::anulacoes()
{
    // With no look-ups to leave out, the select and the count share this whole text; only the
    // select adds the ORDER BY. The 1 = 1 gives the filter a condition to follow.
    const QString de = u"FROM EMPENHOANULACAO X JOIN EMPENHO E ON E.EMPCOD = X.EMAEMPENHO "
                       "JOIN UNIDADEORCAMENTARIA U ON U.UNDUNIFICADO = E.EMPORGAO || E.EMPUNIDADE WHERE 1 = 1{FILTRO}"_s;
    platform::Query f = abre(u"SELECT X.EMADATA, X.EMAVALOR, E.EMPNUMERO, U.UNDCODORGAOTCMPA, "_s
                                 + lidoDepois(u"EMAHISTORICO"_s, u"EMPENHOANULACAO"_s, u"EMACOD"_s, u"X.EMACOD"_s)
                                 + u", "_s + HistoricoEmpenho + u" "_s + de + u" ORDER BY X.EMADATA, X.EMACOD"_s,
                             de, u"E.EMPORGAO"_s, u"E.EMPUNIDADE"_s);
    qint64 n = 0;
    while (f.next()) {
        progresso(++n);
        const QString d = data(f, u"EMADATA"_s);
        linha({u"008"_s, d, numeroEmpenho(f), f.text(u"UNDCODORGAOTCMPA"_s), d, d.mid(3, 2),
               ValorSae(f.money(u"EMAVALOR"_s)), textoOu(f, u"EMAHISTORICO"_s, u"EMPHISTORICO"_s)});
    }
}

void Sae::extraOrcamentarias()
{
    // The condition on MOEPROCESSODESPESA stands in the count as well, or the progress would be
    // measured against rows that are never read.
    platform::Query f = abre(u"SELECT M.MOEDATA, M.MOEPROCESSODESPESA, M.MOEVALOR, U.UNDCODORGAOTCMPA, "_s
                                 + lidoDepois(u"MOEHISTORICO"_s, u"MOVIMENTO_EXTRA"_s, u"MOECOD"_s, u"M.MOECOD"_s)
                                 + u", "_s + DoMovimento
                                 + u" "_s + DeExtras + movimento(u"MBACODRECDESEXT"_s, u"M.MOECOD"_s)
                                 + u"WHERE M.MOEPROCESSODESPESA IS NOT NULL{FILTRO} ORDER BY M.MOEDATA, M.MOECOD"_s,
                             DeExtras + u"WHERE M.MOEPROCESSODESPESA IS NOT NULL{FILTRO}"_s, u"M.MOEORGAO"_s,
                             u"M.MOEUNIDADE"_s);
    qint64 n = 0;
    while (f.next()) {
        progresso(++n);
        const BancoSae b = banco(f);
        QStringList r{u"012"_s, data(f, u"MOEDATA"_s), zeros(10, f.text(u"MOEPROCESSODESPESA"_s)),
                      f.text(u"UNDCODORGAOTCMPA"_s)};
        r << blocoCurto(b) << u"1"_s << QStringList(6, QString()) << ValorSae(f.money(u"MOEVALOR"_s));
        // Accounts of type 1 leave these three fields blank, as blocoCurto does with its own, so
        // the record keeps 27 fields either way.
        if (b.tipoConta == u"1"_s)
            r << QString() << QString() << QString();
        else
            r << b.banco << b.agencia << b.conta;
        r << u"1"_s << u"9"_s << QString() << texto(f, u"MOEPROCESSODESPESA"_s) << texto(f, u"MOEHISTORICO"_s);
        linha(r);
    }
}

void Sae::restosPagos()
{
    platform::Query f = abre(u"SELECT G.RPGCOD, G.RPGDATA, G.RPGDOC, G.RPGVALOR, R.RPENUMERO, U.UNDCODORGAOTCMPA, "_s
                                 + lidoDepois(u"RPGHISTORICO"_s, u"RPPAGAMENTO"_s, u"RPGCOD"_s, u"G.RPGCOD"_s)
                                 + u", "_s + DoMovimento
                                 + u" "_s + DeRestos + movimento(u"MBARPPAGAMENTO"_s, u"G.RPGCOD"_s)
                                 + u"WHERE 1 = 1{FILTRO} ORDER BY G.RPGDATA, G.RPGCOD"_s,
                             DeRestos + u"WHERE 1 = 1{FILTRO}"_s, u"R.RPEORGAOATUAL"_s, u"R.RPEUNIDADEATUAL"_s);
    qint64 n = 0;
    while (f.next()) {
        progresso(++n);
        QStringList r{u"012"_s, data(f, u"RPGDATA"_s), zeros(10, f.text(u"RPGDOC"_s)), f.text(u"UNDCODORGAOTCMPA"_s)};
        // Also a 012 record, with 4 in field 12 where extraOrcamentarias writes 1. The blanks are
        // counted so that the value is field 19 and the record has 27 fields in both sections.
        // Field 15 is a 1 set before the payment code: code 57 gives 157.
        r << blocoCurto(banco(f)) << u"4"_s << QString() << QString() << u"1"_s + texto(f, u"RPGCOD"_s)
          << texto(f, u"RPENUMERO"_s) << QString() << QString() << ValorSae(f.money(u"RPGVALOR"_s))
          << QStringList(6, QString()) << texto(f, u"RPGDOC"_s) << texto(f, u"RPGHISTORICO"_s);
        linha(r);
    }
}

}

void GeraSae(platform::Database &db, ContextoSiger &ctx)
{
    if (ctx.mostraEstagio)
        ctx.mostraEstagio(u"Sistema de Auditoria Eletrônica "_s);
    // Created outside the transaction block because its lines are still needed afterwards, when
    // the file is written.
    Sae sae(db, ctx);
    platform::inTransaction(db, [&] {
        // Comes first because the commitments and the liquidations look up the maps it fills.
        sae.leResponsaveis();
        sae.empenhos();
        sae.liquidacoes();
        sae.pagamentos();
        sae.anulacoes();
        sae.extraOrcamentarias();
        sae.restosPagos();
    });
    if (ctx.mostraEstagio)
        ctx.mostraEstagio(u"Sistema de Auditoria Eletrônica (SAE)"_s);
    // The file is written from the lines in memory after the reading has ended, so the transaction
    // is not held open during the disk write.
    platform::writeAnsiFile(QDir(ctx.pasta()).filePath(u"SAE.CSV"_s), sae.linhas());
}

}
