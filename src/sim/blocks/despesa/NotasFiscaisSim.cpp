/*
 * Stages and writes the invoices of the month's liquidations (kind 602) and their items (kind
 * 603). Each kind is a description: a source query, a list of column rules, a row check and
 * handlers for stored and refused rows, which ExecutaRegistroSim runs. The 2009 descriptions start
 * from the general ones and replace the source, some rules and the key. Shared pointers held by
 * the lambdas carry the state of a run, which aoIniciar clears before the rows come. Column rules
 * read columns computed before them, so the order of the element lists matters.
 */
#include "NotasFiscaisSim.h"

#include "platform/Database.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "platform/Text.h"

#include <QDate>
#include <QSet>
#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>

namespace {

// A profile per governo counts as the newer layout whatever its year: {2014, true} gives false,
// {2014, false} gives true.
bool antes2015(const PerfilSim &perfil)
{
    return !perfil.porGoverno && perfil.exercicio < 2015;
}

// The empty text is turned away first because every string contains it; a liquidation without a
// type would otherwise pass as an invoice.
bool estaEm(const QString &texto, const char *lista)
{
    return !texto.isEmpty() && QString::fromLatin1(lista).contains(texto);
}

// A liquidation carries an invoice when its type is one of "PMXSAV".
bool qualifica(const RegistroSim &r)
{
    return estaEm(r.campo(QStringLiteral("LIQTIPONOTA")), "PMXSAV");
}

// The type written: "M" and "S" with subtype "A" become "A" and "V".
QString tipoNota(const RegistroSim &r)
{
    // The result is the type written and staged, not the one stored. Rules that test LIQTIPONOTA
    // directly therefore still see "M" where this gives "A", and the two must not be exchanged.
    const QString tipo = r.campo(QStringLiteral("LIQTIPONOTA")), subtipo = r.campo(QStringLiteral("LIQSUBTIPONOTA"));
    if (subtipo == QLatin1String("A")) {
        if (tipo == QLatin1String("M"))
            return QStringLiteral("A");
        if (tipo == QLatin1String("S"))
            return QStringLiteral("V");
    }
    return tipo;
}

// 1 electronic (subtype "E"), 3 with a verification key (subtype "X", from
// 2015), else 2.
int tipoEmissao(const PerfilSim &perfil, const RegistroSim &r)
{
    const QString subtipo = r.campo(QStringLiteral("LIQSUBTIPONOTA"));
    if (subtipo == QLatin1String("E"))
        return 1;
    // Before 2015 a subtype "X" falls through to 2, so the value 3 never appears in the older
    // layout.
    if (subtipo == QLatin1String("X") && !antes2015(perfil))
        return 3;
    return 2;
}

// From 2015 the electronic and verified invoices carry no seals, form or limit date.
bool semSelos(const PerfilSim &perfil, const RegistroSim &r)
{
    // Before 2015 this is false for every invoice, electronic ones included, so the seal rules
    // must handle the electronic case of those years themselves.
    return !antes2015(perfil) && tipoEmissao(perfil, r) != 2;
}

QString zeros10(const QString &valor)
{
    return CompletaComZeros(QStringLiteral("0000000000"), valor);
}

// The transit seal goes with the types "P", "M" and "X" of a creditor outside
// "CE" (a creditor not found counts as outside); before 2015 every invoice has
// the series.
bool seloTransito(const RegistroSim &r)
{
    return estaEm(r.campo(QStringLiteral("LIQTIPONOTA")), "PMX")
        && r.campo(QStringLiteral("PESUF")).toUpper() != QLatin1String("CE");
}

QVariant serieSeloTransito(const PerfilSim &perfil, const RegistroSim &r)
{
    // The series has no condition before 2015 while the number still has one: a service invoice of
    // 2014 gets the series "ab" and an empty seal number.
    if (antes2015(perfil))
        return QStringLiteral("ab");
    return !semSelos(perfil, r) && seloTransito(r) ? QStringLiteral("ab") : QString();
}

QVariant numeroSeloTransito(const PerfilSim &perfil, const RegistroSim &r)
{
    return !semSelos(perfil, r) && seloTransito(r) ? zeros10(r.campo(QStringLiteral("LIQNUMEROSELO"))) : QString();
}

// chaveComoSelo: an electronic invoice before 2015 without seals takes the
// head of its key as its seal (else it has none).
QVariant seloAutenticidade(const PerfilSim &perfil, const RegistroSim &r, bool chaveComoSelo = true)
{
    if (semSelos(perfil, r))
        return QString();
    // The seal is looked for in order: the authenticity seal, then the seal number that also feeds
    // the transit seal, then the key's head. The first one that isn't empty wins, and zeros10 is
    // applied to it at the end.
    QString selo = r.campo(QStringLiteral("LIQSELOAUTENTICIDADE"));
    if (selo.isEmpty())
        selo = r.campo(QStringLiteral("LIQNUMEROSELO"));
    // From 2015 an electronic invoice has already left through semSelos, so the key can stand in
    // for the seal only in the older layout.
    if (selo.isEmpty() && antes2015(perfil) && tipoEmissao(perfil, r) == 1) {
        if (!chaveComoSelo)
            return QString();
        selo = r.campo(QStringLiteral("LIQNFECHAVEACESSO")).left(10);
    }
    return zeros10(selo);
}

QVariant dataLimite(const PerfilSim &perfil, ExecucaoRegistroSim &e, const RegistroSim &r)
{
    // Instead of a limit, the date of the invoice itself is written here, so the numeric column
    // still holds a date.
    if (semSelos(perfil, r))
        return DataInteiraSim(r.valorCampo(QStringLiteral("LIQDATANOTA")));
    const int limite = DataInteiraSim(r.valorCampo(QStringLiteral("LIQLIMITENOTA")));
    // From 2015 a limit that reads as 0 becomes the last day of the competence year: for 2016 the
    // text "2016" + "1231" gives 20161231. Before 2015 the 0 is written as it is.
    if (limite == 0 && !antes2015(perfil))
        return (e.contexto().anoCompetencia() + QStringLiteral("1231")).toInt();
    return limite;
}

// The emitter's state registration ("P", "M", "X") or municipal one ("S",
// prefixed when stored shorter than 3 characters); none for "A" and "V",
// whether stored or made by the subtype.
QVariant cgfEmitente(const PerfilSim &perfil, const RegistroSim &r)
{
    const QString tipo = r.campo(QStringLiteral("LIQTIPONOTA"));
    // This test uses the written type and must come first: a stored "M" with subtype "A" is
    // written as "A" and gets no registration, although "M" alone would take PESCGF below.
    if (estaEm(tipoNota(r), "AV"))
        return QString();
    if (estaEm(tipo, "PMX"))
        return SoNumeros(r.campo(QStringLiteral("PESCGF")));
    if (tipo == QLatin1String("S")) {
        const QString inscricao = r.campo(QStringLiteral("PESINSCMUNICIPAL"));
        // The length is measured on the stored text, before SoNumeros is applied. A stored "12"
        // becomes "000000012" before 2015 and "12547812" from then on; a stored "123" gets no
        // prefix.
        const QString prefixo = inscricao.size() < 3
            ? (antes2015(perfil) ? QStringLiteral("0000000") : QStringLiteral("125478"))
            : QString();
        return prefixo + SoNumeros(inscricao);
    }
    return QString();
}

// --- Items ----------------------------------------------------------------------

// A liquidation without items, and before 2023 a service invoice, is sent as
// one row built from the liquidation and its first item.
bool linhaUnica(const PerfilSim &perfil, const RegistroSim &r)
{
    // LQICOD is null when the left join of the source found no item. The CASE in fonteItens
    // repeats this same condition in SQL to decide which rows bring the commitment's history, so a
    // change here must be made there too, or single rows lose their description.
    return r.valorCampo(QStringLiteral("LQICOD")).isNull()
        || (!perfil.porGoverno && r.campo(QStringLiteral("LIQTIPONOTA")) == QLatin1String("S"));
}

QString descricaoItem(const QString &texto)
{
    const QString limpo = RemoveCaracteresInvalidos(texto);
    // The length counts after the invalid characters are removed. "Papel" has 5 and becomes "Item
    // de despesa Papel"; a text of exactly 10 characters stays as it is.
    return limpo.size() < 10 ? QStringLiteral("Item de despesa ") + limpo : limpo;
}

Currency quantidadeUnica(const PerfilSim &perfil, const RegistroSim &r)
{
    const Currency q = r.origem()->money(QStringLiteral("LQIQUANTIDADE"));
    // A single row needs a quantity other than zero, so zero becomes 1; before 2015 the item's own
    // quantity is ignored altogether. The rule of IF_UNIDADE_COMPRA writes "UM" under the same
    // condition, and the two must change together.
    return antes2015(perfil) || q.isZero() ? Currency::fromInteger(1) : q;
}

// The next sequence of an invoice's items: the highest staged under organ,
// unit, commitment, invoice number and type (any competence and day; per
// governo the governo's) plus 1, else the item's place in its liquidation.
// The staged sequences of the month's commitments are read once per writer and
// each row this run stages is added as it is stored. Texts compare as the
// database compares them (trailing blanks aside); a key with a null never
// matches. An invoice whose staged sequences are not all plain numbers asks the
// database row by row, which casts them itself.
class SequenciaItens {
public:
    // The object is shared by the lambdas of a description and may see more than one run, so what
    // was read, the pending read and the remembered column places are all dropped. It must run
    // before pede, whose read it would otherwise throw away.
    void limpa()
    {
        m_lidos = {};
        m_leitura = {};
        m_recebido = false;
        m_posicoes.clear();
    }

    // Asks for the staged sequences, on the run's side connection where it
    // sees the same rows; the first row waits for them.
    void pede(ExecucaoRegistroSim &e)
    {
        const bool porGoverno = e.contexto().PorGoverno;
        // DISTINCT keeps a commitment liquidated twice in the month from bringing its staged rows
        // twice. The join goes by commitment number alone, so rows of other organs or units with
        // the same number come too; the key made in le keeps them apart. The first five columns
        // must stay in the order of colunasChave, with the sequence as the sixth.
        QString sql = QStringLiteral(
            "SELECT S.IF_CODIGO_ORGAO, S.IF_CODIGO_UNIDADE, S.IF_EMPENHO, S.IF_NUMERO_NOTA, S.IF_TIPO_NOTA, "
            "S.IF_SEQ_ITEM FROM (SELECT DISTINCT E.EMPNUMERO FROM LIQUIDACAO L JOIN EMPENHO E ON L.LIQEMPENHO = "
            "E.EMPCOD WHERE EXTRACT(MONTH FROM L.LIQDATA) = :MES) K JOIN SIM_IF603 S ON S.IF_EMPENHO = K.EMPNUMERO");
        platform::Params p{{QStringLiteral("MES"), e.contexto().mesCompetencia().toInt()}};
        if (porGoverno) {
            sql += QStringLiteral(" WHERE S.GOVERNO = :G");
            p.emplace_back(QStringLiteral("G"), e.contexto().GovernoAtual);
        }
        // The lambda holds its own copies of the statement and its parameters because the read can
        // run after this method has returned.
        m_leitura = LeituraAntecipadaSim<Lidos>(e, sql, [sql, p](platform::Database &db) { return le(db, sql, p); });
    }

    // lugar: the item's place in its liquidation.
    QString proxima(ExecucaoRegistroSim &e, const RegistroSim &r, int lugar)
    {
        // The key is read from the IF_ columns of the row being built, so all five must come
        // before IF_SEQ_ITEM in the element list. With "002" as the highest staged the result is
        // "003"; with nothing staged, the second item of a liquidation gets "002". A key with a
        // null also falls back on the item's place.
        const std::optional<QString> k = chave([&](int i) { return r.value(colunasChave()[i]); });
        qint64 seq = lugar;
        if (k) {
            recebe(e);
            // naBase is asked before maiores, because gravado can leave an older highest in
            // maiores when it moves an invoice to naBase.
            if (m_lidos.naBase.contains(*k)) {
                const QVariant m = maiorNaBase(e, r);
                // A null highest means that the database has no row of this invoice, so the item's
                // place stands.
                if (!m.isNull())
                    seq = m.toLongLong() + 1;
            } else if (const auto m = m_lidos.maiores.find(*k); m != m_lidos.maiores.end()) {
                seq = m->second + 1;
            }
        }
        return texto(seq);
    }

    // A row stored: its sequence is the invoice's highest from now on.
    void gravado(const ColunasSim &colunas)
    {
        // The columns by their places in the row, found once.
        if (m_posicoes.empty())
            for (const QString &nome : colunasGravadas())
                m_posicoes.push_back(posicaoDe(colunas, nome));
        // The remembered place is used only if the column there still has the expected name; a row
        // with other columns is searched again and the new place kept. A column that isn't in the
        // row gives a null, which leaves the row without a key.
        const auto valor = [&](int i) {
            const QString &nome = colunasGravadas()[i];
            std::size_t p = m_posicoes[std::size_t(i)];
            if (p >= colunas.size() || colunas[p].first != nome)
                p = m_posicoes[std::size_t(i)] = posicaoDe(colunas, nome);
            return p < colunas.size() ? colunas[p].second : QVariant();
        };
        const std::optional<QString> k = chave(valor);
        if (!k || m_lidos.naBase.contains(*k))
            return;
        // The index just after the key's columns is that of IF_SEQ_ITEM in colunasGravadas. At
        // most three digits are accepted here, against nine in le: once "1000" is stored, the
        // invoice moves to naBase and its next sequence comes from the database.
        const std::optional<qint64> seq = numero(valor(int(colunasChave().size())), 3);
        if (!seq) {
            m_lidos.naBase.insert(*k);
            return;
        }
        auto m = m_lidos.maiores.find(*k);
        if (m == m_lidos.maiores.end())
            m_lidos.maiores.emplace(*k, *seq);
        else
            m->second = std::max(m->second, *seq);
    }

private:
    // The sequence as at least three digits, zeros before.
    static QString texto(qint64 seq)
    {
        // Numbers outside 0 to 999 take the general formatting, whose width of 3 is a minimum:
        // 1000 stays "1000". The digits below are built by hand for the common case: 45 gives '0',
        // '4', '5'.
        if (seq < 0 || seq > 999)
            return QStringLiteral("%1").arg(seq, 3, 10, QLatin1Char('0'));
        const QChar digitos[3] = {QChar(char16_t(u'0' + seq / 100)), QChar(char16_t(u'0' + seq / 10 % 10)),
                                  QChar(char16_t(u'0' + seq % 10))};
        return QString(digitos, 3);
    }

    // maiores holds the highest sequence by invoice key, naBase the invoices whose highest must be
    // asked of the database. Where a key is in both, naBase decides.
    struct Lidos {
        std::unordered_map<QString, qint64> maiores;
        QSet<QString> naBase;
    };

    // This order is relied on by position: le reads the columns 0 to 4 of its query through it,
    // and colunasGravadas adds the sequence behind it.
    static const QStringList &colunasChave()
    {
        static const QStringList c{QStringLiteral("IF_CODIGO_ORGAO"), QStringLiteral("IF_CODIGO_UNIDADE"),
                                   QStringLiteral("IF_EMPENHO"), QStringLiteral("IF_NUMERO_NOTA"),
                                   QStringLiteral("IF_TIPO_NOTA")};
        return c;
    }
    // The key's columns, then the sequence's.
    static const QStringList &colunasGravadas()
    {
        static const QStringList c = colunasChave() + QStringList{QStringLiteral("IF_SEQ_ITEM")};
        return c;
    }
    // Gives the number of columns when the name isn't there, which callers must check before using
    // it as an index.
    static std::size_t posicaoDe(const ColunasSim &colunas, const QString &nome)
    {
        std::size_t p = 0;
        while (p < colunas.size() && colunas[p].first != nome)
            ++p;
        return p;
    }

    // The key's texts without trailing blanks (valor gives the i-th key
    // column's value); none when one of them is null.
    template <typename Valor> static std::optional<QString> chave(Valor valor)
    {
        QString k;
        k.reserve(64);
        for (int i = 0; i < int(colunasChave().size()); ++i) {
            const QVariant v = valor(i);
            // In Qt 6 a variant that holds a null QString isn't itself null, so the text is tested
            // too; otherwise a null column would pass as an empty key part.
            if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull()))
                return std::nullopt;
            const QString t = v.toString();
            qsizetype n = t.size();
            // Only blanks at the end are cut, so "12 " and "12" are one key while " 12" is
            // another.
            while (n > 0 && t.at(n - 1) == u' ')
                --n;
            k.append(QStringView(t).left(n));
            // A separator after each part keeps neighbouring parts from running together: "1" and
            // "23" give a different key from "12" and "3".
            k.append(QChar(0x1F));
        }
        return k;
    }

    // A sequence text of digits between blanks, at most `maximo` of them when
    // given; none for anything else.
    static std::optional<qint64> numero(const QVariant &v, int maximo = 9)
    {
        QString t = v.toString();
        while (t.startsWith(u' '))
            t.remove(0, 1);
        while (t.endsWith(u' '))
            t.chop(1);
        // With at most nine digits the conversion at the end can't overflow. " 012 " gives 12,
        // while "1A", "-1" and a blank text give none.
        if (t.isEmpty() || t.size() > maximo)
            return std::nullopt;
        for (const QChar ch : t)
            if (ch < u'0' || ch > u'9')
                return std::nullopt;
        return t.toLongLong();
    }

    // The staged rows of the month's commitment numbers.
    static Lidos le(platform::Database &db, const QString &sql, const platform::Params &p)
    {
        // Works on its arguments alone and touches no member, so it can run on another connection
        // while the object is in use; recebe later puts the result together with the object's own
        // data.
        Lidos lidos;
        auto q = db.query(sql);
        q.bind(p).exec();
        while (q.next()) {
            const std::optional<QString> k = chave([&](int i) { return q.value(i); });
            // A row with a null sequence is passed over, just as MAX in the database ignores it.
            // Invoices already handed to naBase need no more reading.
            if (!k || q.isNull(5) || lidos.naBase.contains(*k))
                continue;
            const std::optional<qint64> seq = numero(q.value(5));
            if (!seq) {
                // One text that isn't a plain number hands the whole invoice to the database, and
                // the highest found so far is dropped. The outcome is the same in whatever order
                // the rows come.
                lidos.naBase.insert(*k);
                lidos.maiores.erase(*k);
                continue;
            }
            auto m = lidos.maiores.find(*k);
            if (m == lidos.maiores.end())
                lidos.maiores.emplace(*k, *seq);
            else
                m->second = std::max(m->second, *seq);
        }
        return lidos;
    }

    // The read asked for, taken in (asked for here when it was not).
    void recebe(ExecucaoRegistroSim &e)
    {
        // The read is taken in once per run, at the first row with a complete key; after that
        // gravado alone keeps m_lidos up to date.
        if (m_recebido)
            return;
        if (!m_leitura.pedida())
            pede(e);
        // Rows stored before count as they would on top of the read.
        Lidos lidos = m_leitura.toma();
        for (const QString &k : std::as_const(m_lidos.naBase))
            lidos.naBase.insert(k);
        // The larger of the two values is kept, so it doesn't matter whether the read already saw
        // the rows stored by this run: 4 read and 6 stored give 6, and 6 with 6 stays 6.
        for (const auto &[k, seq] : m_lidos.maiores)
            if (const auto [m, novo] = lidos.maiores.emplace(k, seq); !novo)
                m->second = std::max(m->second, seq);
        m_lidos = std::move(lidos);
        m_recebido = true;
    }

    QVariant maiorNaBase(ExecucaoRegistroSim &e, const RegistroSim &r)
    {
        const bool porGoverno = e.contexto().PorGoverno;
        // The column holds text, so the cast is needed for a true highest: compared as text, "9"
        // would come after "010". MAX without grouping returns a row even when nothing matches,
        // with a null in it.
        QString sql = QStringLiteral("SELECT MAX(CAST(IF_SEQ_ITEM AS INTEGER)) FROM SIM_IF603 "
                                     "WHERE IF_CODIGO_ORGAO = :O AND IF_CODIGO_UNIDADE = :U AND IF_EMPENHO = :N "
                                     "AND IF_NUMERO_NOTA = :NOTA AND IF_TIPO_NOTA = :T");
        if (porGoverno)
            sql += QStringLiteral(" AND GOVERNO = :G");
        platform::Params p{{QStringLiteral("O"), r.text(QStringLiteral("IF_CODIGO_ORGAO"))},
                           {QStringLiteral("U"), r.text(QStringLiteral("IF_CODIGO_UNIDADE"))},
                           {QStringLiteral("N"), r.text(QStringLiteral("IF_EMPENHO"))},
                           {QStringLiteral("NOTA"), r.text(QStringLiteral("IF_NUMERO_NOTA"))},
                           {QStringLiteral("T"), r.text(QStringLiteral("IF_TIPO_NOTA"))}};
        if (porGoverno)
            p.emplace_back(QStringLiteral("G"), e.contexto().GovernoAtual);
        // The statement is prepared under its text and bound anew for each row; the governo
        // condition makes it a different text and so a different statement.
        auto &maior = e.preparada(sql);
        maior.bind(p).exec();
        return maior.next() ? maior.value(0) : QVariant();
    }

    // Holds both what was read and what this run stored; gravado may add to it before the read is
    // taken in.
    Lidos m_lidos;
    LeituraAntecipadaSim<Lidos> m_leitura;
    bool m_recebido = false;
    std::vector<std::size_t> m_posicoes;   // of colunasGravadas() in a stored row
};

// The month's liquidations with their items (an item whose article or unit of
// measure is missing is not read), per governo of the governo's units.
// condicao: a further condition (" AND ...").
QString juncaoItens(const PerfilSim &perfil, const QString &condicao = {})
{
    // The joins to article and unit of measure are inside the derived table, so an item that lacks
    // one disappears while its liquidation stays. If that was its only item, the liquidation comes
    // with a null LQICOD and is sent as a single row. The row query and the count query both use
    // this text, which keeps them on the same rows.
    return QStringLiteral("FROM LIQUIDACAO L JOIN EMPENHO E ON L.LIQEMPENHO = E.EMPCOD") + JuncaoGovernoEmpenhoSim(perfil)
        + QStringLiteral(" LEFT JOIN (SELECT I.LQICOD, I.LQILIQUIDACAO, I.LQIITEM, I.LQIQUANTIDADE, I.LQIVALORUNITARIO, "
                         "I.LQIVALORTOTALITEM, D.ITDNCM, U.UNMNOME FROM LIQUIDACAOITEM I "
                         "JOIN ITENS_DESP D ON I.LQIITEM = D.ITDCOD JOIN UNIDADE_MEDIDA U ON D.IDTUNIDADEMEDIDA = U.UNMCOD) "
                         "IT ON IT.LQILIQUIDACAO = L.LIQCOD "
                         "WHERE EXTRACT(MONTH FROM L.LIQDATA) = :MES")
        + condicao;
}

// In liquidation and item order, the liquidation's columns the items use.
// The wide columns are read by key after the sort instead of being sorted with
// the rows: the item's name, and the commitment's history only for the rows
// sent as a single row (linhaUnica), the only ones that write it.
QString fonteItens(const PerfilSim &perfil, const QString &condicao = {},
                   const QString &ordem = QStringLiteral("L.LIQCOD, IT.LQICOD"))
{
    // The placeholder adds the service invoices to the rows that bring the history, except per
    // governo, which mirrors linhaUnica. Whatever order is passed must keep the rows of a
    // liquidation together and its items by LQICOD, because PosicaoItens detects a new liquidation
    // by a change of LIQCOD.
    return QStringLiteral(
               "SELECT L.LIQCOD, L.LIQDATA, L.LIQVALOR, L.LIQTIPONOTA, L.LIQSUBTIPONOTA, L.LIQNUMERONOTA, "
               "L.LIQDESCONTONOTA, E.EMPNUMERO, E.EMPORGAO, E.EMPDATA, E.EMPUNIDADE, E.EMPPESSOA, E.EMPMODALIDADE, "
               "CASE WHEN IT.LQICOD IS NULL%1 THEN (SELECT H.EMPHISTORICO FROM EMPENHO H WHERE H.EMPCOD = E.EMPCOD) "
               "END AS EMPHISTORICO, IT.LQICOD, "
               "IT.LQIITEM, IT.LQIQUANTIDADE, IT.LQIVALORUNITARIO, IT.LQIVALORTOTALITEM, "
               "(SELECT NI.IDTNOME FROM ITENS_DESP NI WHERE NI.ITDCOD = IT.LQIITEM) AS IDTNOME, IT.ITDNCM, "
               "IT.UNMNOME ")
               .arg(perfil.porGoverno ? QString() : QStringLiteral(" OR L.LIQTIPONOTA = 'S'"))
        + juncaoItens(perfil, condicao) + QStringLiteral(" ORDER BY ") + ordem;
}

// The liquidation's place among the month's (1, 2, ...) and the item's place in
// its liquidation, counted as the source rows come, in that order. Every row
// is placed by the rule of its item sequence, which each row runs.
class PosicaoItens {
public:
    void limpa() { *this = PosicaoItens(); }

    void posiciona(const RegistroSim &r)
    {
        // Both the row check and the sequence rule call this for the same row; the row number
        // remembered in m_linha makes the second call do nothing. Without it each item would count
        // twice.
        if (!r.origem() || r.sequencia() == m_linha)
            return;
        m_linha = r.sequencia();
        const QVariant liquidacao = r.valorCampo(QStringLiteral("LIQCOD"));
        // The first row opens a liquidation whatever its key holds. Rows with LIQCOD 5, 5, 9 are
        // placed as liquidation 1 item 1, liquidation 1 item 2 and liquidation 2 item 1.
        if (m_liquidacoes == 0 || liquidacao != m_liquidacao) {
            m_liquidacao = liquidacao;
            ++m_liquidacoes;
            m_item = 1;
        } else {
            ++m_item;
        }
    }
    int liquidacao() const { return m_liquidacoes; }
    int item() const { return m_item; }

private:
    int m_linha = 0;
    QVariant m_liquidacao;
    int m_liquidacoes = 0;
    int m_item = 0;
};

} // namespace

namespace {

// DecimalPlanoSim of a plain decimal text ([sign] digits [point digits], at
// most 12 digits before the point, at most 6 decimals asked for) without
// building texts on the way; false for any other, which takes the general way.
bool decimalPlanoDireto(QStringView texto, int casas, QString &saida)
{
    // On each return of false saida is still untouched, so the caller can go on with the general
    // way.
    if (casas < 0 || casas > 6)
        return false;
    bool negativo = false;
    if (!texto.isEmpty() && (texto.front() == u'-' || texto.front() == u'+')) {
        negativo = texto.front() == u'-';
        texto = texto.mid(1);
    }
    // The point is looked for first and the comma only without one. In "1.234,5" the comma is then
    // part of the decimals and fails the digit test below, so the text isn't handled here.
    qsizetype ponto = texto.indexOf(u'.');
    if (ponto < 0)
        ponto = texto.indexOf(u',');
    const QStringView inteiro = ponto < 0 ? texto : texto.left(ponto);
    const QStringView fracao = ponto < 0 ? QStringView() : texto.mid(ponto + 1);
    // Twelve digits with at most six decimals make 18 digits, which fit in a qint64 along with the
    // rounding unit. An empty integer part is accepted and counts as 0.
    if (inteiro.size() > 12)
        return false;
    const auto digito = [](QChar c) { return c >= u'0' && c <= u'9'; };
    qint64 unidades = 0;
    for (const QChar c : inteiro) {
        if (!digito(c))
            return false;
        unidades = unidades * 10 + (c.unicode() - u'0');
    }
    // All the decimals are checked, also those beyond the ones asked for, so a text such as
    // "1.23x" is refused even for one decimal.
    for (const QChar c : fracao)
        if (!digito(c))
            return false;
    // The decimals asked for, then the next one rounding half away from zero.
    const auto decimal = [&](qsizetype i) { return i < fracao.size() ? int(fracao[i].unicode() - u'0') : 0; };
    for (int i = 0; i < casas; ++i)
        unidades = unidades * 10 + decimal(i);
    // "2.345" with two decimals gives 234 units, and the next digit 5 makes them 235, written
    // "2.35". The sign is kept apart, so "-2.345" rounds away from zero to "-2.35".
    if (decimal(casas) >= 5)
        ++unidades;
    qint64 escala = 1;
    for (int i = 0; i < casas; ++i)
        escala *= 10;
    // The text is filled from the end backwards; 19 digits, the point and the sign are well within
    // 40 places.
    char16_t buffer[40];
    qsizetype fim = sizeof buffer / sizeof buffer[0];
    qsizetype inicio = fim;
    qint64 resto = unidades % escala;
    for (int i = 0; i < casas; ++i) {
        buffer[--inicio] = char16_t(u'0' + resto % 10);
        resto /= 10;
    }
    if (casas > 0)
        buffer[--inicio] = u'.';
    qint64 parteInteira = unidades / escala;
    // The loop runs at least once so that a value below 1 keeps its zero: 50 units with two
    // decimals give "0.50", not ".50".
    do {
        buffer[--inicio] = char16_t(u'0' + parteInteira % 10);
        parteInteira /= 10;
    } while (parteInteira > 0);
    // A value that rounds to zero loses its sign: "-0.004" with two decimals gives "0.00".
    if (negativo && unidades != 0)
        buffer[--inicio] = u'-';
    saida = QString(reinterpret_cast<const QChar *>(buffer + inicio), fim - inicio);
    return true;
}

} // namespace

// Writes a value with a fixed number of decimals and a point, without thousands marks. A null
// counts as 0, so six decimals give "0.000000".
QString DecimalPlanoSim(const QVariant &valor, int casas)
{
    QString direto;
    // Nulls, Currency values and texts try the direct way first; other types, such as a double, go
    // straight to the general way. The view made from the Currency's text is used only within the
    // call, while that temporary text still exists.
    if (valor.isNull() ? decimalPlanoDireto(u"0", casas, direto)
        : valor.typeId() == qMetaTypeId<Currency>()
            ? decimalPlanoDireto(valor.value<Currency>().toDecimalString(), casas, direto)
            : valor.typeId() == QMetaType::QString && decimalPlanoDireto(
                  QStringView(*static_cast<const QString *>(valor.constData())).trimmed(), casas, direto))
        return direto;
    QString texto = valor.isNull() ? QStringLiteral("0") : valor.toString().trimmed();
    // A Currency gives its own decimal text here, replacing what the general conversion to string
    // produced.
    if (valor.typeId() == qMetaTypeId<Currency>())
        texto = valor.value<Currency>().toDecimalString();
    texto.replace(u',', u'.');
    const bool negativo = texto.startsWith(u'-');
    if (negativo || texto.startsWith(u'+'))
        texto.remove(0, 1);
    const qsizetype ponto = texto.indexOf(u'.');
    const QString inteiro = ponto < 0 ? texto : texto.left(ponto);
    QString fracao = ponto < 0 ? QString() : texto.mid(ponto + 1);
    // Units of the requested decimals, the next digit rounding half away from zero.
    const QString digitos = fracao.leftJustified(casas + 1, u'0', true);
    // The decimals were padded or cut to one more than asked for. For "3.5" with two they are
    // "500": 3 becomes 35, then 350, the last 0 rounds nothing up and the result is "3.50".
    qint64 unidades = (inteiro.isEmpty() ? QStringLiteral("0") : inteiro).toLongLong();
    for (int i = 0; i < casas; ++i)
        unidades = unidades * 10 + digitos.at(i).digitValue();
    if (digitos.at(casas).digitValue() >= 5)
        ++unidades;
    qint64 escala = 1;
    for (int i = 0; i < casas; ++i)
        escala *= 10;
    QString r = QString::number(unidades / escala);
    // The remainder is padded to the full width: 305 units with two decimals give 3 and 5, written
    // "3.05" rather than "3.5".
    if (casas > 0)
        r += u'.' + QStringLiteral("%1").arg(unidades % escala, casas, 10, QLatin1Char('0'));
    return negativo && unidades != 0 ? u'-' + r : r;
}

// Describes the invoices, one source row per liquidation of the month. Liquidations whose type
// isn't an invoice are dropped by verifica, and repeated ones are joined through acumula.
DescricaoRegistroSim DescricaoNotasFiscaisNF602(const PerfilSim &perfil)
{
    using namespace elemento;
    const auto regra = [](auto f) { return RegraElementoSim(f); };
    DescricaoRegistroSim d = DescricaoRegistroDocumentoSim(QStringLiteral("602"), perfil);
    if (!perfil.porGoverno && !antes2015(perfil))
        d.filtroUnidade = FiltroUnidadeSim{QStringLiteral("EMPORGAO"), QStringLiteral("EMPUNIDADE"), true, true};
    const QString juncao = JuncaoGovernoEmpenhoSim(perfil);
    // All liquidation columns are read because the rules use many of them. The creditor comes by a
    // left join, so a liquidation whose creditor is missing still gets a row, with empty
    // registration and state.
    d.origem = [juncao](const SimContexto &ctx) -> ConsultaSim {
        return {QStringLiteral("SELECT L.*, E.EMPNUMERO, E.EMPORGAO, E.EMPDATA, E.EMPUNIDADE, E.EMPPESSOA, P.PESTIPO, "
                               "P.PESCNPJ, P.PESCPF, P.PESCGF, P.PESINSCMUNICIPAL, P.PESUF "
                               "FROM LIQUIDACAO L JOIN EMPENHO E ON L.LIQEMPENHO = E.EMPCOD")
                    + juncao
                    + QStringLiteral(" LEFT JOIN PESSOA P ON P.PESCOD = E.EMPPESSOA "
                                     "WHERE EXTRACT(MONTH FROM L.LIQDATA) = :MES ORDER BY L.LIQCOD"),
                {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
    };

    auto datas = std::make_shared<DatasEmpenhoStagedSim>(EmpenhosLiquidadosOuPagosNoMesSim);
    auto dias = std::make_shared<DiasStagedSim>(QStringLiteral("SIM_NF602"), QStringLiteral("NF_EMPENHO"),
                                                QStringLiteral("NF_DATA_LIQUIDACAO"));
    // The two caches are shared between the rules and the handlers and outlast this function, so
    // each run first clears or rereads them.
    d.aoIniciar = [datas, dias](ExecucaoRegistroSim &x) {
        datas->limpa();
        dias->le(x);
        datas->antecipa(x);
    };
    // Each stored row must be noted here: chaveDe below skips the look-up for a commitment and day
    // that dias doesn't know, so an unnoted row would let a repetition of the same invoice be
    // inserted instead of added.
    d.gravado = [dias](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c) { dias->gravado(c); };
    std::vector<ElementoSim> e = cabecalho(QStringLiteral("NF"), QStringLiteral("602"));
    acrescenta(e, ColunasEmpenhoDocumentoSim(QStringLiteral("NF"), datas));
    acrescenta(
        e,
        {data(QStringLiteral("NF_DATA_LIQUIDACAO"), QStringLiteral("LIQDATA")),
         texto(QStringLiteral("NF_TIPO_NOTA"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   return tipoNota(r);
               })),
         texto(QStringLiteral("NF_NUMERO_NOTA"), QStringLiteral("LIQNUMERONOTA")),
         anoMes(QStringLiteral("NF_DATA_REFERENCIA")),
         texto(QStringLiteral("NF_SERIE_SELO_TRANSITO"),
               regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) { return serieSeloTransito(perfil, r); })),
         texto(QStringLiteral("NF_NUMERO_SELO_TRANSITO"),
               regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) { return numeroSeloTransito(perfil, r); })),
         texto(QStringLiteral("NF_SERIE_SELO_AUTENTICIDADE"),
               regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) { return seloAutenticidade(perfil, r); })),
         texto(QStringLiteral("NF_NUMERO_FORMULARIOS"),
               regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   return semSelos(perfil, r) ? QString() : r.campo(QStringLiteral("LIQNUMEROFORMULARIO"));
               })),
         numero(QStringLiteral("NF_DATA_LIMITE_EXPEDICAO"),
                regra([perfil](ExecucaoRegistroSim &x, const RegistroSim &r) { return dataLimite(perfil, x, r); })),
         texto(QStringLiteral("NF_CGF_EMITENTE"),
               regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) { return cgfEmitente(perfil, r); })),
         texto(QStringLiteral("NF_UF_EMITENTE"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   // The stored type is tested here, not the written one. A liquidation of type
                   // "M" and subtype "A", written as "A", keeps its creditor's state although it
                   // gets no registration in NF_CGF_EMITENTE.
                   return estaEm(r.campo(QStringLiteral("LIQTIPONOTA")), "PMXS") ? r.campo(QStringLiteral("PESUF"))
                                                                                  : QString();
               })),
         data(QStringLiteral("NF_DATA_EMISSAO_NOTA"), QStringLiteral("LIQDATANOTA")),
         valor(QStringLiteral("NF_VALOR_LIQUIDO_NOTA"), QStringLiteral("LIQVALOR")),
         valor(QStringLiteral("NF_VALOR_DESCONTO"), QStringLiteral("LIQDESCONTONOTA")),
         valor(QStringLiteral("NF_VALOR_BRUTO_NOTA"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   // The gross value adds the net value and the discount already placed in this
                   // row, so both columns must come before it: 900.00 and 100.00 give 1000.00.
                   return QVariant::fromValue(r.money(QStringLiteral("NF_VALOR_LIQUIDO_NOTA"))
                                              + r.money(QStringLiteral("NF_VALOR_DESCONTO")));
               })),
         fixo(QStringLiteral("NF_ALLIQUOTA_ISS"), QVariant::fromValue(Currency::fromInteger(5)), FormaLinhaSim::Valor),
         valor(QStringLiteral("NF_BASE_ISS"), QStringLiteral("LIQVALOR")),
         numero(QStringLiteral("NF_TIPO_EMISSAO"),
                regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                    return tipoEmissao(perfil, r);
                })),
         bruto(QStringLiteral("NF_PROTOCOLO"), regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   return tipoEmissao(perfil, r) == 1 ? SoNumeros(r.campo(QStringLiteral("LIQNFEAUTORIZACAO"))).trimmed()
                                                      : QStringLiteral("0");
               })),
         bruto(QStringLiteral("NF_CHAVE_ELETRONICA"),
               regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   return tipoEmissao(perfil, r) == 1 ? r.campo(QStringLiteral("LIQNFECHAVEACESSO"))
                                                      : QStringLiteral("0");
               })),
         competencia(QStringLiteral("NF_COMPETENCIA")),
         texto(QStringLiteral("NF_CHAVE_VERIFICACAO"),
               regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   const int tipo = tipoEmissao(perfil, r);
                   // The verification key belongs to a different kind of issue in each layout:
                   // before 2015 to the electronic invoice (1), from 2015 to subtype "X" (3). An
                   // electronic invoice from 2015 therefore leaves it empty.
                   return tipo == (antes2015(perfil) ? 1 : 3) ? r.campo(QStringLiteral("LIQNFECHAVEVERIFICACAO"))
                                                              : QString();
               }))});
    if (!antes2015(perfil))
        e.push_back(texto(QStringLiteral("NF_NUMDOC_EMIT"),
                          regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                              // PESTIPO chooses the document: "1" takes the CNPJ, "2" the CPF. A
                              // creditor of another type, or none at all, leaves the column empty.
                              const QString tipo = r.campo(QStringLiteral("PESTIPO"));
                              if (tipo == QLatin1String("1"))
                                  return r.campo(QStringLiteral("PESCNPJ"));
                              if (tipo == QLatin1String("2"))
                                  return r.campo(QStringLiteral("PESCPF"));
                              return QString();
                          })));
    // These columns decide when two liquidations are the same invoice. NF_TIPO_NOTA is the written
    // type, so a stored "A" and an "M" with subtype "A" meet in one row if the rest agrees.
    QStringList chave{QStringLiteral("NF_CODIGO_ORGAO"), QStringLiteral("NF_CODIGO_UNIDADE"),
                      QStringLiteral("NF_EMPENHO"),      QStringLiteral("NF_DATA_LIQUIDACAO"),
                      QStringLiteral("NF_TIPO_NOTA"),    QStringLiteral("NF_NUMERO_NOTA")};
    if (perfil.porGoverno) {
        e.push_back(governo());
        chave << QStringLiteral("GOVERNO");
    }
    d.elementos = std::move(e);
    d.verifica = [](ExecucaoRegistroSim &, RegistroSim &r) { return qualifica(r); };
    // A repeated invoice (commitment, day, type and number) adds its amounts to
    // the row staged first.
    d.acumula = DescricaoRegistroSim::Acumulo{
        chave, QStringLiteral("NF_VALOR_BRUTO_NOTA"),
        {QStringLiteral("NF_VALOR_LIQUIDO_NOTA"), QStringLiteral("NF_VALOR_DESCONTO")}};
    // An invoice of a commitment and day with no staged row is inserted without the look-up.
    d.acumula->chaveDe = [chave, dias](const ColunasSim &c) { return dias->podeTer(c) ? chave : QStringList(); };
    // Refusals for a repeated key and for a missing commitment are both treated as findings, and
    // they name the commitment and the invoice number.
    RecusasSim recusas;
    recusas.tabela = QStringLiteral("602-Notas Fiscais");
    recusas.relacao = QStringLiteral("Empenhos");
    recusas.primaria = TratamentoRecusaSim::Achado;
    recusas.estrangeira = TratamentoRecusaSim::Achado;
    recusas.textoEstrangeira = QStringLiteral("Notas Fiscais não localizada na Tabela de Empenhos");
    recusas.ocorrencia1 = QStringLiteral("NF_EMPENHO");
    recusas.ocorrencia2 = QStringLiteral("NF_NUMERO_NOTA");
    d.recusas = recusas;
    d.colunasSomatorio = {QStringLiteral("NF_VALOR_BRUTO_NOTA")};
    return d;
}

// Describes the items, one source row per item. The row check, the sequence rule and the refusal
// handler share one PosicaoItens, and the sequence rule and gravado share one SequenciaItens, so a
// stored row affects the sequence of the next.
DescricaoRegistroSim DescricaoItensNotasFiscaisIF603(const PerfilSim &perfil)
{
    using namespace elemento;
    const auto regra = [](auto f) { return RegraElementoSim(f); };
    DescricaoRegistroSim d = DescricaoRegistroDocumentoSim(QStringLiteral("603"), perfil);
    if (!perfil.porGoverno && !antes2015(perfil))
        d.filtroUnidade = FiltroUnidadeSim{QStringLiteral("EMPORGAO"), QStringLiteral("EMPUNIDADE"), true, true};
    const QString fonte = fonteItens(perfil);
    d.origem = [fonte](const SimContexto &ctx) -> ConsultaSim {
        return {fonte, {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
    };
    // The same rows counted without their order.
    const QString contados = QStringLiteral("SELECT L.LIQCOD ") + juncaoItens(perfil);
    // The count uses the same joins and conditions as the source, so both give the same number of
    // rows; source rows that verifica later drops are counted too.
    d.contagem = [contados](const SimContexto &ctx) -> ConsultaSim {
        platform::Params p{{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}};
        if (ctx.PorGoverno)
            p.emplace_back(QStringLiteral("PGOVUFS"), ctx.GovernoAtual);
        return {contados, p};
    };
    auto sequencia = std::make_shared<SequenciaItens>();
    auto posicao = std::make_shared<PosicaoItens>();
    auto datas = std::make_shared<DatasEmpenhoStagedSim>(EmpenhosLiquidadosOuPagosNoMesSim);
    // The order matters: each cache is cleared before its read is asked for, since limpa would
    // discard a read already under way.
    d.aoIniciar = [sequencia, posicao, datas](ExecucaoRegistroSim &x) {
        sequencia->limpa();
        posicao->limpa();
        datas->limpa();
        // Read meanwhile on the side connection: the rows need them from the first.
        sequencia->pede(x);
        datas->antecipa(x);
    };
    d.gravado = [sequencia](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c) {
        sequencia->gravado(c);
    };

    std::vector<ElementoSim> e = cabecalho(QStringLiteral("IF"), QStringLiteral("603"));
    acrescenta(e, ColunasEmpenhoDocumentoSim(QStringLiteral("IF"), datas));
    acrescenta(
        e,
        {data(QStringLiteral("IF_DATA_LIQUIDACAO"), QStringLiteral("LIQDATA")),
         texto(QStringLiteral("IF_TIPO_NOTA"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   return tipoNota(r);
               })),
         texto(QStringLiteral("IF_NUMERO_NOTA"), QStringLiteral("LIQNUMERONOTA")),
         gravado(texto(QStringLiteral("IF_SEQ_ITEM"),
                       regra([sequencia, posicao](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                           // The row must be placed before its sequence is asked for, because the
                           // item's place is what an invoice with nothing staged falls back on.
                           posicao->posiciona(r);
                           return sequencia->proxima(x, r, posicao->item());
                       }))),
         linha(FormaLinhaSim::Texto, regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   // The file's sequence is the staged one with a zero in front, "007" as "0007".
                   // It is read back from IF_SEQ_ITEM, so this element must follow that one, and
                   // the 2009 form finds it by that position.
                   return u'0' + r.text(QStringLiteral("IF_SEQ_ITEM"));
               })),
         texto(QStringLiteral("IF_ITEM"), regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   // A single row is described by the first 510 characters of the commitment's
                   // history, other rows by the article's name.
                   return linhaUnica(perfil, r) ? descricaoItem(r.campo(QStringLiteral("EMPHISTORICO")).left(510))
                                                : descricaoItem(r.campo(QStringLiteral("IDTNOME")));
               })),
         texto(QStringLiteral("IF_UNIDADE_COMPRA"),
               regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   const QString unidade = r.campo(QStringLiteral("UNMNOME")).left(10);
                   if (!linhaUnica(perfil, r))
                       return unidade;
                   // Where quantidadeUnica puts 1 in place of the item's quantity, the unit
                   // becomes "UM" so that the two agree; otherwise the item's own unit is kept.
                   return antes2015(perfil) || r.origem()->money(QStringLiteral("LQIQUANTIDADE")).isZero()
                       ? QStringLiteral("UM")
                       : unidade;
               })),
         valor(QStringLiteral("IF_QUANTIDADE_COMPRADA"),
               regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   return QVariant::fromValue(linhaUnica(perfil, r)
                                                  ? quantidadeUnica(perfil, r)
                                                  : r.origem()->money(QStringLiteral("LQIQUANTIDADE")));
               })),
         // The unit value keeps six decimals: staged as the database gave it.
         gravado(numero(QStringLiteral("IF_VALOR_UNITARIO"),
                        regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                            // A single row has the net liquidation value as its unit value, while
                            // its total below also includes the discount.
                            const QVariant v = r.valorCampo(linhaUnica(perfil, r) ? QStringLiteral("LIQVALOR")
                                                                                  : QStringLiteral("LQIVALORUNITARIO"));
                            return DecimalPlanoSim(v, 6);
                        }))),
         linha(FormaLinhaSim::Bruto, regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   // The written value starts from the staged text, not from the source. A staged
                   // "2.345000" is written as "2.35" before 2015 and as "2.345000" from then on.
                   return DecimalPlanoSim(r.value(QStringLiteral("IF_VALOR_UNITARIO")), antes2015(perfil) ? 2 : 6);
               })),
         valor(QStringLiteral("IF_VALOR_TOTAL"), regra([perfil](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   // For a single row the total is the liquidation's value plus its discount, the
                   // same sum as the gross value of the invoice in kind 602: 900.00 and 100.00
                   // give 1000.00.
                   const platform::Query &o = *r.origem();
                   return QVariant::fromValue(linhaUnica(perfil, r)
                                                  ? o.money(QStringLiteral("LIQVALOR"))
                                                        + o.money(QStringLiteral("LIQDESCONTONOTA"))
                                                  : o.money(QStringLiteral("LQIVALORTOTALITEM")));
               })),
         competencia(QStringLiteral("IF_COMPETENCIA"))});
    if (!antes2015(perfil))
        e.push_back(texto(QStringLiteral("IF_COD_NCM"), QStringLiteral("ITDNCM")));
    if (perfil.porGoverno)
        e.push_back(governo());
    d.elementos = std::move(e);

    d.verifica = [perfil, posicao](ExecucaoRegistroSim &x, RegistroSim &r) {
        // Placing comes before the type test, so liquidations without an invoice count as well;
        // the place given in a finding is then the place among all the source's liquidations.
        posicao->posiciona(r);
        // Progress is shown once per liquidation, at its first item, and only if the context has a
        // callback for it.
        if (posicao->item() == 1 && x.contexto().mostraDado)
            x.contexto().mostraDado(r.campo(QStringLiteral("LIQNUMERONOTA")));
        if (!qualifica(r))
            return false;
        // The single row is built once, from the first item.
        return !linhaUnica(perfil, r) || posicao->item() == 1;
    };
    // A refused row is the row just placed: LINHA is its liquidation's place.
    d.recusaDetalhada = [posicao](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                                  const QString &textoBanco, int) -> std::optional<AchadoSim> {
        const QString nota = TextoColunaSim(c, QStringLiteral("IF_NUMERO_NOTA"));
        const QString numero = TextoColunaSim(c, QStringLiteral("IF_EMPENHO"));
        // The line passed by the caller is left unnamed and unused; the liquidation's place takes
        // its stead, so all refused items of a liquidation carry the same number.
        const int linha = posicao->liquidacao();
        switch (ClassificaRecusaSim(textoBanco)) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{OcorrenciaErro, QStringLiteral("603-Itens de Notas"), QStringLiteral("Notas Fiscais"),
                             QString(), QStringLiteral("Registro não localizado na Tabela de Notas Fiscais"), nota,
                             numero, linha};
        // A repeated key returns no finding from here.
        case RecusaSim::ChavePrimaria:
            return std::nullopt;
        case RecusaSim::Outra:
            break;
        }
        // For other refusals the database's own message becomes the text of the finding.
        return AchadoSim{OcorrenciaErro, QStringLiteral("603-Itens de Notas"), QStringLiteral("Itens de Notas"),
                         QString(), textoBanco, nota, numero, linha};
    };
    d.colunasSomatorio = {QStringLiteral("IF_VALOR_TOTAL")};
    return d;
}

// --- The 2009 layout ---------------------------------------------------------------

namespace {

// The year 2009 without governo makes antes2015 true, so the general descriptions built from it
// follow the older rules. The audit forms pass this too and use their own profile only for the
// send and the filter.
const PerfilSim Perfil2009{2009, false};

// The reference points into the vector and holds until an element is added or removed. The column
// must be in the list; the assertion tests that in debug builds.
ElementoSim &elementoDe(std::vector<ElementoSim> &elementos, const QString &coluna)
{
    const auto e = std::find_if(elementos.begin(), elementos.end(),
                                [&](const ElementoSim &x) { return x.coluna == coluna; });
    Q_ASSERT(e != elementos.end());
    return *e;
}

} // namespace

// Takes the general invoice description with the rules of 2009 and replaces what differs. The
// monthly send returns early; the audit then gets its own protocol, seal, key and sum.
DescricaoRegistroSim DescricaoNotasFiscais2009NF602(const PerfilSim &perfil, const QString &filtro)
{
    using namespace elemento;
    DescricaoRegistroSim d = DescricaoNotasFiscaisNF602(Perfil2009);
    // The transit seal's series by name; the issuer and its series with each
    // liquidation; the audit's unit filter.
    const FiltroOrigemAuditoriaSim f =
        FiltraOrigemAuditoriaSim(perfil, filtro, QStringLiteral("E.EMPORGAO"), QStringLiteral("E.EMPUNIDADE"));
    d.origem = [f](const SimContexto &ctx) -> ConsultaSim {
        // The parameters of the audit's filter come with its condition, so the two must always be
        // passed together.
        platform::Params p = f.parametros;
        p.emplace_back(QStringLiteral("MES"), ctx.mesCompetencia().toInt());
        return {QStringLiteral("SELECT L.*, E.EMPNUMERO, E.EMPORGAO, E.EMPDATA, E.EMPUNIDADE, E.EMPPESSOA, P.PESTIPO, "
                               "P.PESCNPJ, P.PESCPF, P.PESCGF, P.PESINSCMUNICIPAL, P.PESUF, S.SNFNOME "
                               "FROM LIQUIDACAO L JOIN EMPENHO E ON L.LIQEMPENHO = E.EMPCOD "
                               "LEFT JOIN PESSOA P ON P.PESCOD = E.EMPPESSOA "
                               "LEFT JOIN SERIE_NOTA_FISCAL S ON S.SNFCOD = L.LIQSERIESELO "
                               "WHERE EXTRACT(MONTH FROM L.LIQDATA) = :MES")
                    + f.condicao + QStringLiteral(" ORDER BY L.LIQCOD"),
                p};
    };
    elementoDe(d.elementos, QStringLiteral("NF_SERIE_SELO_TRANSITO")) =
        texto(QStringLiteral("NF_SERIE_SELO_TRANSITO"), QStringLiteral("SNFNOME"));
    // The general form writes a fixed rate of 5; this layout writes 0 in the same column and form.
    elementoDe(d.elementos, QStringLiteral("NF_ALLIQUOTA_ISS")) =
        fixo(QStringLiteral("NF_ALLIQUOTA_ISS"), QVariant::fromValue(Currency()), FormaLinhaSim::Valor);
    d.arquivo.bloco = QStringLiteral("B");
    d.arquivo.ordem = QStringLiteral("23");
    d.recusas->tabela = QStringLiteral("Notas Fiscais");
    if (!perfil.auditoria())
        return d;
    // An electronic invoice's protocol as read and written as staged, and no
    // seal from its key.
    elementoDe(d.elementos, QStringLiteral("NF_PROTOCOLO")) =
        bruto(QStringLiteral("NF_PROTOCOLO"), [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
            // The stored protocol goes through unchanged here, whereas the general rule applies
            // SoNumeros and trims it.
            return tipoEmissao(Perfil2009, r) == 1 ? r.valorCampo(QStringLiteral("LIQNFEAUTORIZACAO")).toString()
                                                   : QStringLiteral("0");
        });
    // Only the rule is replaced; the element keeps its column and form. Passing false makes an
    // electronic invoice without seals get an empty one instead of the first ten characters of its
    // key.
    elementoDe(d.elementos, QStringLiteral("NF_SERIE_SELO_AUTENTICIDADE")).regra =
        [](ExecucaoRegistroSim &, const RegistroSim &r) { return seloAutenticidade(Perfil2009, r, false); };
    AplicaEnvioPerfilSim(d, perfil);
    AplicaFiltroUnidadePerfilSim(d, perfil, filtro, QStringLiteral("NF"));
    // The audit's invoices add up among themselves: another send's row of the
    // same invoice is not added to.
    QStringList chave = d.acumula->chave;
    chave << QStringLiteral("TPENVIO");
    d.acumula->chave = chave;
    // The former function is copied before it is replaced. Only whether its answer is empty
    // matters: empty still means insert without a look-up, anything else now gives the key with
    // TPENVIO, since its own answer would lack that column.
    d.acumula->chaveDe = [chave, antes = d.acumula->chaveDe](const ColunasSim &c) {
        return antes(c).isEmpty() ? QStringList() : chave;
    };
    d.recusas->ocorrencia2 = QStringLiteral("NF_EMPENHO");
    d.somatorioArquivo =
        SomaCompetenciaAuditoriaSim(d.tabela, QStringLiteral("NF_VALOR_BRUTO_NOTA"), d.colunaCompetencia);
    return d;
}

namespace {

// What the item form of each send of the 2009 layout differs in.
struct FormaItensNotas2009 {
    EnvioPerfilSim envio;
    bool sequenciaComoGravada;   // else "0" before the staged three digits
    const char *tabela;          // the findings' table label
    bool soNotasDaAuditoria;     // only the items of an invoice the audit staged
    bool filtroUnidade;          // the audit's unit filter on sources and read-back
    bool somaCompetencia;        // the register's sum over the competence, else 0
};

const FormaItensNotas2009 formasItensNotas2009[] = {
    {EnvioPerfilSim::Mensal, true, "Itens de Notas", false, false, false},
    {EnvioPerfilSim::Auditoria2009, true, "Itens de Notas", true, true, true},
    {EnvioPerfilSim::Auditoria2010, false, "603-Itens de Notas", false, true, false},
};

} // namespace

DescricaoRegistroSim DescricaoItensNotasFiscais2009IF603(const PerfilSim &perfil, const QString &filtro)
{
    // The row is picked by the send of the profile, so a new kind of send needs its own entry in
    // the table.
    const FormaItensNotas2009 &forma = FormaDoEnvioSim(formasItensNotas2009, perfil);
    DescricaoRegistroSim d = DescricaoItensNotasFiscaisIF603(Perfil2009);
    if (forma.sequenciaComoGravada) {
        auto seq = std::find_if(d.elementos.begin(), d.elementos.end(),
                                [](const ElementoSim &x) { return x.coluna == QLatin1String("IF_SEQ_ITEM"); });
        // The element right after IF_SEQ_ITEM must be the one with no column, which writes the
        // sequence to the file. An element put between the two in the general description would
        // have its rule replaced instead.
        Q_ASSERT(seq != d.elementos.end() && std::next(seq) != d.elementos.end() && std::next(seq)->coluna.isEmpty());
        std::next(seq)->regra = RegraElementoSim([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
            // The staged text is written as it is: "007", not "0007".
            return r.text(QStringLiteral("IF_SEQ_ITEM"));
        });
    }
    d.arquivo.bloco = QStringLiteral("B");
    d.arquivo.ordem = QStringLiteral("23");
    // The general handler is copied first because the assignment below replaces it. The new one
    // calls it and changes the table label of the finding; when it gives none, none is passed on.
    const auto recusa = d.recusaDetalhada;
    const QString tabela = QString::fromUtf8(forma.tabela);
    d.recusaDetalhada = [recusa, tabela](ExecucaoRegistroSim &e, const platform::Query &o, const ColunasSim &c,
                                         const QString &textoBanco, int linha) -> std::optional<AchadoSim> {
        std::optional<AchadoSim> achado = recusa(e, o, c, textoBanco, linha);
        if (achado)
            achado->tabela = tabela;
        return achado;
    };
    if (!perfil.auditoria())
        return d;
    // The audit's unit filter, the filtered source by commitment number (each
    // liquidation's items kept together, in their order).
    const FiltroOrigemAuditoriaSim f = forma.filtroUnidade
        ? FiltraOrigemAuditoriaSim(perfil, filtro, QStringLiteral("E.EMPORGAO"), QStringLiteral("E.EMPUNIDADE"))
        : FiltroOrigemAuditoriaSim{};
    if (f.ativo()) {
        // The commitment number leads the order, and LIQCOD comes next because one commitment can
        // have several liquidations; without it their items could mix and PosicaoItens would count
        // a liquidation more than once.
        const QString fonte = fonteItens(Perfil2009, f.condicao, QStringLiteral("E.EMPNUMERO, L.LIQCOD, IT.LQICOD"));
        d.origem = [fonte, f](const SimContexto &ctx) -> ConsultaSim {
            platform::Params p = f.parametros;
            p.emplace_back(QStringLiteral("MES"), ctx.mesCompetencia().toInt());
            return {fonte, p};
        };
        // The count needs the same filter condition as the source, or it would include items of
        // units outside the audit.
        const QString contados = QStringLiteral("SELECT L.LIQCOD ") + juncaoItens(Perfil2009, f.condicao);
        d.contagem = [contados, f](const SimContexto &ctx) -> ConsultaSim {
            platform::Params p = f.parametros;
            p.emplace_back(QStringLiteral("MES"), ctx.mesCompetencia().toInt());
            return {contados, p};
        };
    }
    // Only the items of an invoice the audit staged; the others pass in silence.
    if (forma.soNotasDaAuditoria) {
        const auto verifica = d.verifica;
        d.verifica = [verifica](ExecucaoRegistroSim &e, RegistroSim &r) {
            // The general check runs first, so the look-up in the database is made only for rows
            // that would otherwise be kept. The type and number compared are those of the item's
            // row, so the written type must be the same in both kinds.
            return verifica(e, r)
                   && e.existe(QStringLiteral("SIM_NF602"),
                               {{QStringLiteral("NF_CODIGO_ORGAO"), r.campo(QStringLiteral("EMPORGAO"))},
                                {QStringLiteral("NF_CODIGO_UNIDADE"), r.campo(QStringLiteral("EMPUNIDADE"))},
                                {QStringLiteral("NF_EMPENHO"), r.campo(QStringLiteral("EMPNUMERO"))},
                                {QStringLiteral("NF_DATA_LIQUIDACAO"), r.integer(QStringLiteral("IF_DATA_LIQUIDACAO"))},
                                {QStringLiteral("NF_TIPO_NOTA"), r.text(QStringLiteral("IF_TIPO_NOTA"))},
                                {QStringLiteral("NF_NUMERO_NOTA"), r.text(QStringLiteral("IF_NUMERO_NOTA"))},
                                {QStringLiteral("TPENVIO"), QStringLiteral("A")}});
        };
    }
    AplicaEnvioPerfilSim(d, perfil);
    if (forma.filtroUnidade)
        AplicaFiltroUnidadePerfilSim(d, perfil, filtro, QStringLiteral("IF"));
    // Without the sum over the competence, the function still has to return a value, and it gives
    // zero.
    d.somatorioArquivo = forma.somaCompetencia
        ? SomaCompetenciaAuditoriaSim(d.tabela, QStringLiteral("IF_VALOR_TOTAL"), d.colunaCompetencia)
        : [](ExecucaoRegistroSim &) { return Currency(); };
    return d;
}

namespace {
// What the NF2015 writer runs.
DescricaoRegistroSim DescricaoNF2015Sim(const SimContexto &ctx)
{
    return DescricaoNotasFiscaisNF602(PerfilSim::de(ctx));
}
}

void NF2015Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoNF2015Sim(ctx), ctx, db);
}

namespace {
// What the IF2015 writer runs.
DescricaoRegistroSim DescricaoIF2015Sim(const SimContexto &ctx)
{
    return DescricaoItensNotasFiscaisIF603(PerfilSim::de(ctx));
}
}

void IF2015Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoIF2015Sim(ctx), ctx, db);
}

void RegistraEscritoresNotasFiscais(RegistroEscritoresSim &registro)
{
    // The names NF2015 and NF602 lead to the same description, as do IF2015 and IF603: the first
    // of each pair is registered by its description, the second by the function that runs it.
    registro.registraDescrito(QStringLiteral("NF2015"), DescricaoNF2015Sim);
    registro.registraDescrito(QStringLiteral("IF2015"), DescricaoIF2015Sim);
    registro.registra(QStringLiteral("NF602"), NF2015Click);
    registro.registra(QStringLiteral("IF603"), IF2015Click);
    // The 2009 forms have names of their own and are registered for JanelaSimAntiga. They are
    // called without arguments, so the default profile and filter apply and not those of the
    // context.
    registro.registra(
        QStringLiteral("NF602_2009"),
        [](SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(DescricaoNotasFiscais2009NF602(), ctx, db); },
        JanelaSimAntiga);
    registro.registra(
        QStringLiteral("IF603_2009"),
        [](SimContexto &ctx, platform::Database &db) {
            ExecutaRegistroSim(DescricaoItensNotasFiscais2009IF603(), ctx, db);
        },
        JanelaSimAntiga);
}
