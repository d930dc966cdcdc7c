/*
 * Builds the MANAD text file, lines of fields separated by "|", in memory and writes it once at
 * the end. GeraManad validates the request and, inside one transaction, produces block 0, then
 * block L from either the SIM_ tables or the ledger tables, then block 9 with the line counts.
 * Most of block L is described as data: an EtapaManad holds a statement, a field layout and
 * optional hooks, and executaEtapa turns its rows into lines. The order of the stages matters,
 * because the pass over the commitments gathers what later stages look up, and the closing records
 * count what was added before them.
 */
#include "ManadArquivo.h"

#include "federal/DirfArquivo.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Text.h"
#include "platform/Dates.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

using namespace Qt::StringLiterals;

namespace federal {

namespace {

// The competence MMYYYY as yyyymm, for comparing by year and then month.
QString anoMes(const QString &competencia)
{
    // "032024" becomes "202403". Compared as MMYYYY, "122023" would sort after "012024".
    return competencia.mid(2, 4) + competencia.left(2);
}

// The interval condition on a competence column, under two parameters of its own.
QString noIntervalo(const QString &coluna)
{
    // INI and FIM must be bound as yyyymm, the form anoMes gives. The column name goes into the
    // statement's text as it stands, so it has to come from the code and not from data.
    return u"(SUBSTRING(%1 FROM 3 FOR 4) || SUBSTRING(%1 FROM 1 FOR 2)) BETWEEN :INI AND :FIM"_s.arg(coluna);
}

QString texto(const platform::Query &q, const QString &coluna)
{
    // For the lines put together by hand, whose fields acrescenta does not clean.
    return TextoManad(q.text(coluna));
}

// The value of a column as its text (a number of the history as its digits).
QString bruto(const QVariant &v)
{
    if (v.isNull())
        return {};
    return v.toString();
}

// The amount as "1234567,89" (its cents rounded as Currency rounds them; no grouping).
void anexaValor(QString &linha, const Currency &valor)
{
    const std::int64_t centavos = valor.cents();
    // Negating in unsigned arithmetic keeps the lowest 64-bit value representable, where negating
    // the signed number would overflow.
    std::uint64_t resto = centavos < 0 ? 0 - std::uint64_t(centavos) : std::uint64_t(centavos);
    // The longest amount takes 19 digits, a comma and a sign, 21 characters in all. The digits are
    // written backwards from the end, so the length need not be known first.
    char16_t digitos[24];
    char16_t *const fim = std::end(digitos);
    char16_t *p = fim;
    *--p = char16_t(u'0' + resto % 10);
    resto /= 10;
    *--p = char16_t(u'0' + resto % 10);
    resto /= 10;
    *--p = u',';
    // The loop runs at least once, so an amount below one unit still gets its zero: -5 cents first
    // writes 5, 0 and the comma, then 0 and the sign, giving "-0,05".
    do {
        *--p = char16_t(u'0' + resto % 10);
        resto /= 10;
    } while (resto);
    if (centavos < 0)
        *--p = u'-';
    linha.append(reinterpret_cast<const QChar *>(p), fim - p);
}

}

QString FormataValorManad(const QVariant &valor)
{
    // A missing amount is written as zero and not left empty; the Valor fields of LayoutResolvido
    // follow the same rule.
    if (!valor.isValid() || valor.isNull())
        return u"0,00"_s;
    QString r;
    anexaValor(r, Currency::fromVariant(valor));
    return r;
}

// Turns yyyymmdd into ddmmyyyy: "20240315" gives "15032024". A text under eight characters is
// returned trimmed but otherwise unchanged. anexaDataSim applies the same rule directly to a line,
// so a change in one belongs in the other.
QString DataSimManad(const QVariant &valor)
{
    const QString t = bruto(valor).trimmed();
    if (t.size() < 8)
        return t;
    return t.mid(6, 2) + t.mid(4, 2) + t.left(4);
}

QString TextoManad(const QString &texto)
{
    // A bar inside a text would add a field to the record, and a line break would split it in two.
    // Each character is replaced by one blank, so the length stays the same.
    const auto trocado = [](QChar c) { return c == u'|' || c == u'\r' || c == u'\n'; };
    // Texts with nothing to replace are returned as a shared copy, without a new buffer.
    if (std::none_of(texto.cbegin(), texto.cend(), trocado))
        return texto;
    QString r = texto;
    std::replace_if(r.begin(), r.end(), trocado, QChar(u' '));
    return r;
}

bool CompetenciaNoIntervaloManad(QStringView competencia, QStringView ini, QStringView fim)
{
    // SUBSTRING(c FROM 3 FOR 4) || SUBSTRING(c FROM 1 FOR 2), blank-padded to the bounds'
    // six characters as the database pads the shorter text; the bounds are digits, which
    // every character above 127 follows in the history's character set and in UTF-16 alike.
    std::array<char16_t, 6> ano{u' ', u' ', u' ', u' ', u' ', u' '};
    // "032024" gives "2024" and "03", so "202403". The month is placed right after whatever the
    // year part yields: a text cut to "0320" gives "20" and "03", so "2003" and two blanks. At
    // most four plus two characters are copied, which is what the array holds.
    const QStringView meio = competencia.size() > 2 ? competencia.mid(2, 4) : QStringView();
    const QStringView mes = competencia.left(2);
    std::copy(meio.utf16(), meio.utf16() + meio.size(), ano.begin());
    std::copy(mes.utf16(), mes.utf16() + mes.size(), ano.begin() + meio.size());
    const QStringView texto(ano.data(), qsizetype(ano.size()));
    // Both ends belong to the interval, and both must already be in yyyymm form, as anoMes gives
    // them.
    return texto.compare(ini) >= 0 && texto.compare(fim) <= 0;
}

// Accepts exactly six digits with a month from 01 to 12, so "012024" passes and "132024" or
// "12024" does not. Any year is accepted. The code that later cuts month and year by position
// relies on this check.
bool CompetenciaManadValida(const QString &competencia)
{
    if (competencia.size() != 6)
        return false;
    // The comparison admits the digits 0 to 9 alone; digits of other scripts are refused.
    for (const QChar c : competencia)
        if (c < u'0' || c > u'9')
            return false;
    const int mes = competencia.left(2).toInt();
    return mes >= 1 && mes <= 12;
}

// A column's text, with bars and line breaks turned to blanks when the line is written.
CampoManad Col(const QString &coluna) { return {CampoManad::Coluna, coluna, {}}; }
// An amount column, written with two decimals; null becomes "0,00".
CampoManad Val(const QString &coluna) { return {CampoManad::Valor, coluna, {}}; }
// A column that holds its date as yyyymmdd, in text or in digits; DataCol is for a column read as
// a real date.
CampoManad Dat(const QString &coluna) { return {CampoManad::DataSim, coluna, {}}; }
CampoManad DataCol(const QString &coluna) { return {CampoManad::Data, coluna, {}}; }
// Fixed text, written without cleaning: a value taken from the database has to pass through
// TextoManad before it is given here, as leEntidade does with the entity's fields.
CampoManad Lit(const QString &texto) { return {CampoManad::Literal, texto, {}}; }
// A field worked out by a function for each row. Its result is cleaned like a column's text.
CampoManad Reg(std::function<QString(const platform::Query &)> regra)
{
    return {CampoManad::Regra, QString(), std::move(regra)};
}
// Several columns joined into one field with nothing between them: "01" and "02" give "0102".
CampoManad Cols(const QStringList &colunas) { return {CampoManad::Colunas, QString(), {}, colunas}; }

// Adds a record from ready fields: "L001" with the one field "0" gives "L001|0". An empty string
// keeps its place as an empty field, and there is no bar at the end. The fields are not cleaned
// here.
void ArquivoManad::acrescenta(const QString &tipo, const QStringList &campos)
{
    QString linha = tipo;
    for (const QString &c : campos)
        linha += u'|' + c;
    acrescentaLinha(tipo, linha);
}

// Gives the addresses of a type's two counters so that a stage looks them up once and not per
// line. The block is the first character of the type, so the type must not be empty. The addresses
// are kept while a stage runs, so the containers must not move their elements.
ArquivoManad::Contagem ArquivoManad::contagem(const QString &tipo)
{
    return {&m_porTipo[tipo], &m_porBloco[tipo.at(0)]};
}

// The line and both its counters advance together; the closing records of each block are written
// from these counters.
void ArquivoManad::acrescentaLinha(const Contagem &contagem, const QString &linha)
{
    m_linhas << linha;
    ++*contagem.tipo;
    ++*contagem.bloco;
}

// For single lines, where one look-up per line costs little.
void ArquivoManad::acrescentaLinha(const QString &tipo, const QString &linha)
{
    acrescentaLinha(contagem(tipo), linha);
}

namespace {

// "|" and line breaks from position de of the line on turned to blanks in place.
void limpaDesde(QString &linha, qsizetype de)
{
    // Starting at de leaves alone the bars already written between the earlier fields of the line.
    QChar *c = linha.data() + de;
    QChar *const fim = linha.data() + linha.size();
    for (; c != fim; ++c)
        if (*c == u'|' || *c == u'\r' || *c == u'\n')
            *c = u' ';
}

// Text appended to a line with "|" and line breaks turned to blanks.
void anexaTexto(QString &linha, QStringView texto)
{
    const qsizetype de = linha.size();
    linha += texto;
    limpaDesde(linha, de);
}

void anexaDoisDigitos(QString &linha, int n)
{
    // n must lie between 0 and 99; 7 gives "07".
    linha += QChar(u'0' + n / 10);
    linha += QChar(u'0' + n % 10);
}

// The date as ddmmyyyy (an invalid date gives nothing).
void anexaData(QString &linha, const QDate &d)
{
    if (!d.isValid())
        return;
    // The two-digit halves below work for years of up to four digits; other years are left to Qt's
    // own formatting.
    if (d.year() < 0 || d.year() > 9999) {
        linha += d.toString(u"ddMMyyyy"_s);
        return;
    }
    anexaDoisDigitos(linha, d.day());
    anexaDoisDigitos(linha, d.month());
    // 2024 is written as 20 and then 24.
    anexaDoisDigitos(linha, d.year() / 100);
    anexaDoisDigitos(linha, d.year() % 100);
}

void anexaDataSim(QString &linha, const QVariant &v)
{
    if (v.isNull())
        return;
    const int tipo = v.typeId();
    if (tipo == QMetaType::Int || tipo == QMetaType::LongLong) {
        // A number of eight digits yyyymmdd, without its text.
        const qint64 n = v.toLongLong();
        // 20240315 gives 15 (n % 100), 03 (n / 100 % 100), 20 (n / 1000000) and 24 (n / 10000 %
        // 100), so "15032024". Numbers of another length take the text path below.
        if (n >= 10000000 && n <= 99999999) {
            anexaDoisDigitos(linha, int(n % 100));
            anexaDoisDigitos(linha, int(n / 100 % 100));
            anexaDoisDigitos(linha, int(n / 1000000));
            anexaDoisDigitos(linha, int(n / 10000 % 100));
            return;
        }
    }
    const QString bruta = v.toString();
    const QStringView t = QStringView(bruta).trimmed();
    // Too short to be cut by position, so it goes out as it is, without its outer blanks.
    if (t.size() < 8) {
        linha += t;
        return;
    }
    linha += t.mid(6, 2);
    linha += t.mid(4, 2);
    linha += t.left(4);
}

// A layout whose columns are looked up once in the rows of a statement.
class LayoutResolvido {
public:
    // Call it after the statement has been executed. It keeps pointers to the layout's fields, so
    // the layout must live as long as this object.
    LayoutResolvido(const LayoutManad &layout, const platform::Query &q)
    {
        m_campos.reserve(layout.size());
        for (const CampoManad &c : layout) {
            const bool coluna = c.tipo == CampoManad::Coluna || c.tipo == CampoManad::Valor ||
                                c.tipo == CampoManad::DataSim || c.tipo == CampoManad::Data;
            // Literal, rule and joined fields have no single column and keep -1, which linha does
            // not read for them.
            int indice = -1;
            if (coluna)
                indice = posicao(q, c.fonte);
            // The positions of all the joined fields go into one flat list, which linha consumes
            // in the same order.
            for (const QString &juntada : c.colunas)
                m_juntadas.push_back(posicao(q, juntada));
            m_campos.push_back({&c, indice});
        }
    }

    // The record's line from the current row of q.
    void linha(QString &linha, const QString &tipo, const platform::Query &q) const
    {
        // Cutting to zero length and refilling lets one string serve row after row without a new
        // variable each time.
        linha.resize(0);
        linha += tipo;
        // Advances through the joined columns for the whole line; both loops must visit the fields
        // in the same order, or a field would take another's columns.
        auto juntada = m_juntadas.cbegin();
        for (const auto &[c, indice] : m_campos) {
            linha += u'|';
            switch (c->tipo) {
            case CampoManad::Coluna: {
                // The text goes straight into the line and is cleaned there from this position on,
                // which avoids a temporary string per field.
                const qsizetype de = linha.size();
                q.appendText(indice, linha);
                limpaDesde(linha, de);
                break;
            }
            case CampoManad::Valor:
                // Null is tested before the amount is read, so an absent amount gives zero and not
                // an empty field.
                if (q.isNull(indice))
                    linha += u"0,00"_s;
                else
                    anexaValor(linha, q.money(indice));
                break;
            case CampoManad::DataSim:
                anexaDataSim(linha, q.value(indice));
                break;
            case CampoManad::Data:
                anexaData(linha, q.value(indice).toDate());
                break;
            case CampoManad::Literal:
                // Literals are the one kind of text not cleaned here.
                linha += c->fonte;
                break;
            case CampoManad::Regra:
                anexaTexto(linha, c->regra(q));
                break;
            case CampoManad::Colunas: {
                const qsizetype de = linha.size();
                for (qsizetype i = 0; i < c->colunas.size(); ++i)
                    q.appendText(*juntada++, linha);
                limpaDesde(linha, de);
                break;
            }
            }
        }
    }

private:
    static int posicao(const platform::Query &q, const QString &coluna)
    {
        // The position is tested at once, so a misspelt column fails when the layout is resolved,
        // even if the statement returns no row.
        const int indice = q.indexOf(coluna);
        if (indice < 0)
            (void)q.value(coluna);   // the unknown column's own error
        return indice;
    }

    std::vector<std::pair<const CampoManad *, int>> m_campos;
    std::vector<int> m_juntadas;   // the columns of the Colunas fields, in order
};

}

// Adds one record from the current row. It resolves the layout on each call, so a loop over many
// rows does better to resolve it once, as executaEtapa does.
void ArquivoManad::acrescenta(const QString &tipo, const LayoutManad &layout, const platform::Query &q)
{
    QString linha;
    LayoutResolvido(layout, q).linha(linha, tipo, q);
    acrescentaLinha(tipo, linha);
}

int ArquivoManad::conta(const QString &tipo) const
{
    // Looks without inserting; a type with no line counts as 0, which is how block 9 reports the
    // records that were not produced.
    const auto it = m_porTipo.find(tipo);
    return it == m_porTipo.end() ? 0 : it->second;
}

int ArquivoManad::linhasDoBloco(QChar bloco) const
{
    const auto it = m_porBloco.find(bloco);
    return it == m_porBloco.end() ? 0 : it->second;
}

namespace {

void etapa(const ContextoManad &ctx, const QString &texto)
{
    // The bar goes back to zero before the new stage is named. Each callback may be left unset, so
    // a run works without a window. Events are processed here, between stages, and not row by row.
    if (ctx.mostraProgresso)
        ctx.mostraProgresso(0);
    if (ctx.mostraEtapa)
        ctx.mostraEtapa(texto);
    if (ctx.processaEventos)
        ctx.processaEventos();
}

void progresso(const ContextoManad &ctx, qint64 feitos, qint64 total)
{
    // A total of zero leaves the bar where it is. The cap is needed because a total may be a mere
    // estimate: row 250 of 1000 gives 25, and row 1500 of 1000 still gives 100.
    if (ctx.mostraProgresso && total > 0)
        ctx.mostraProgresso(int(std::min<qint64>(100, feitos * 100 / total)));
}

// One stage: its rows counted, then one line per row (or per group's first row).
void executaEtapa(const ContextoManad &ctx, platform::Database &db, ArquivoManad &arquivo, const EtapaManad &e)
{
    // For each row, visita runs first, then omite decides, and then the line is written. Hooks
    // depend on that order: a visita may look up the commitment that omite tests and that the line
    // then reads.
    etapa(ctx, e.texto);
    // A negative total means the stage does not know its number of rows; the count then comes from
    // its own statement or from one derived from e.sql.
    qint64 total = e.total;
    if (total < 0) {
        // The bar's total, counted apart: a count of the statement without its order costs
        // a scan, where COUNT(*) OVER () would hold every sorted row in a window buffer.
        const qsizetype ordem = e.sql.lastIndexOf(u" ORDER BY "_s);
        // The order is cut only when no closing parenthesis follows it. A parenthesis after the
        // last ORDER BY may mean it belongs to a subquery, and cutting there would leave a broken
        // statement, so the whole text is counted instead.
        const QString semOrdem = ordem > 0 && !e.sql.mid(ordem).contains(u')') ? e.sql.left(ordem) : e.sql;
        platform::Query conta =
            db.query(e.contagem.isEmpty() ? u"SELECT COUNT(*) AS N FROM ("_s + semOrdem + u")"_s : e.contagem);
        // The count receives the same parameters as the statement, since its conditions are still
        // in it.
        conta.bind(e.params).exec();
        total = conta.next() ? conta.integer(u"N"_s) : 0;
    }
    platform::Query q = db.query(e.sql);
    q.bind(e.params).exec();
    qint64 feitos = 0;
    const LayoutResolvido layout(e.layout, q);
    QString linha;
    linha.reserve(512);
    // The counters are fetched once, as every line of the stage has the same type.
    const ArquivoManad::Contagem contagem = arquivo.contagem(e.tipo);
    // With e.inversa the lines wait here until the last row has been read, because the first line
    // of the file is the last one produced.
    std::vector<QString> invertidas;
    const auto escreve = [&] {
        layout.linha(linha, e.tipo, q);
        if (e.inversa)
            invertidas.push_back(linha);
        else
            arquivo.acrescentaLinha(contagem, linha);
    };
    const auto fecha = [&] {
        for (auto l = invertidas.crbegin(); l != invertidas.crend(); ++l)
            arquivo.acrescentaLinha(contagem, *l);
    };
    // Without a group column, each row that is not omitted gives a line.
    if (e.grupo.isEmpty()) {
        while (q.next()) {
            if (e.visita)
                e.visita(q);
            if (!e.omite || !e.omite(q))
                escreve();
            progresso(ctx, ++feitos, total);
        }
        fecha();
        return;
    }
    // The first row of each value of the group column gives the line; the others
    // are only passed over.
    const int colunaGrupo = q.indexOf(e.grupo);
    if (colunaGrupo < 0)
        (void)q.value(e.grupo);   // the unknown column's own error
    // Tells the first row apart from a group whose key is an empty text, which would otherwise
    // equal the initial value of anterior.
    bool temAnterior = false;
    QString anterior, chave;
    while (q.next()) {
        if (e.visita)
            e.visita(q);
        chave.resize(0);
        q.appendText(colunaGrupo, chave);
        // For the keys A, A, B the first A and the B are handled and the second A is passed over.
        // Groups are told apart by change alone, so the statement must sort by the group column.
        if (!temAnterior || chave != anterior) {
            if (!e.omite || !e.omite(q))
                escreve();
            // The key is remembered even when the first row was omitted, so the rest of that group
            // gives no line either.
            std::swap(anterior, chave);
            temAnterior = true;
        }
        // Rows passed over count too, as the total is a number of rows read and not of lines
        // written.
        progresso(ctx, ++feitos, total);
    }
    fecha();
}

EntidadeManad leEntidade(platform::Database &db)
{
    // Without an entity row the fields stay empty and the run goes on. They are cleaned here
    // because they are used later as literals and ready fields.
    EntidadeManad e;
    platform::Query q = db.query(
        u"SELECT FIRST 1 ENTNOME, ENTCNPJ, ENTUF, ENTENDERECO, ENTCIDADE, ENTCEP FROM ENTIDADE ORDER BY ENTCOD"_s);
    q.exec();
    if (q.next()) {
        e.Nome = TextoManad(q.text(u"ENTNOME"_s));
        e.Cnpj = TextoManad(q.text(u"ENTCNPJ"_s));
        e.Uf = TextoManad(q.text(u"ENTUF"_s));
        e.Endereco = TextoManad(q.text(u"ENTENDERECO"_s));
        e.Cidade = TextoManad(q.text(u"ENTCIDADE"_s));
        e.Cep = TextoManad(q.text(u"ENTCEP"_s));
    }
    return e;
}

QString ddmmyyyy(const QDate &d)
{
    // An invalid date gives an empty text.
    return d.toString(u"ddMMyyyy"_s);
}

// The person of ASSINATURASIM's first row by one of its columns.
QStringList pessoaAssinatura(platform::Database &db, const QString &coluna, const QStringList &campos,
                             QString *crc = nullptr)
{
    // coluna becomes part of the statement's text, so it must be a column name written in the
    // code.
    platform::Query q = db.query(u"SELECT FIRST 1 A.ASSCRC, P.* FROM ASSINATURASIM A JOIN PESSOA P ON P.PESCOD = A."_s +
                                 coluna + u" ORDER BY A.ASSCOD"_s);
    q.exec();
    QStringList r;
    const bool achou = q.next();
    // The result has one entry per requested column even when no row was found, so bloco0 can
    // index it directly.
    for (const QString &c : campos)
        r << (achou ? TextoManad(q.text(c)) : QString());
    if (crc)
        *crc = achou ? TextoManad(q.text(u"ASSCRC"_s)) : QString();
    return r;
}

// Writes the opening records and must run first. inicio and fim are ddmmyyyy texts. The position
// in each list is the field's place in the record, so the {} entries have to stay to hold the
// empty fields.
void bloco0(const ContextoManad &ctx, const EntidadeManad &ent, platform::Database &db, ArquivoManad &a,
            const QString &inicio, const QString &fim)
{
    etapa(ctx, u"Bloco 0 Início do Arquivo"_s);
    a.acrescenta(u"0000"_s, {ent.Nome, ent.Cnpj, {}, {}, {}, ent.Uf, {}, TextoManad(ctx.CodigoMunicipio), {}, {},
                             u"0"_s, inicio, fim, u"003"_s, u"61"_s, u"2"_s});
    a.acrescenta(u"0001"_s, {u"0"_s});
    QString crc;
    const QStringList c = pessoaAssinatura(db, u"ASSEMPRESACONTABIL"_s,
                                           {u"PESNOME"_s, u"PESCNPJ"_s, u"PESCPF"_s, u"PESENDERECO"_s,
                                            u"PESCOMPLEMENTO"_s, u"PESBAIRRO"_s, u"PESCEP"_s, u"PESUF"_s,
                                            u"PESTELEFONE"_s, u"PESFAX"_s, u"PESEMAIL"_s},
                                           &crc);
    a.acrescenta(u"0050"_s, {c[0], c[1], c[2], crc, inicio, fim, c[3], {}, c[4], c[5], c[6], c[7], {}, {}, c[8],
                             c[9], c[10]});
    const QStringList s = pessoaAssinatura(
        db, u"ASSEMPRESAINFOR"_s,
        {u"PESNOME"_s, u"PESCNPJ"_s, u"PESCPF"_s, u"PESTELEFONE"_s, u"PESFAX"_s, u"PESEMAIL"_s});
    // The competence is MMYYYY, already validated: "032024" gives 1 March 2024, so record 0100
    // runs to 31032024, the end of the first month, whereas 0000 runs to fim.
    const QDate primeiro(ctx.CompetenciaInicial.mid(2).toInt(), ctx.CompetenciaInicial.left(2).toInt(), 1);
    a.acrescenta(u"0100"_s, {s[0], {}, inicio, ddmmyyyy(UltimoDiaDoMes(primeiro)), s[1], s[2], s[3], s[4], s[5]});
    // The added 1 is this line itself: four records stand before it, so it says 5.
    a.acrescenta(u"0990"_s, {QString::number(a.linhasDoBloco(u'0') + 1)});
    progresso(ctx, 1, 1);
}

// Writes the closing records, which hold counts, so no other line may be added after it has begun.
void bloco9(const ContextoManad &ctx, ArquivoManad &a)
{
    etapa(ctx, u"Bloco 9 finaliza arquivo"_s);
    // Written before the list below is counted, so that L990 itself is reported as 1; the added 1
    // includes this line in its own total.
    a.acrescenta(u"L990"_s, {QString::number(a.linhasDoBloco(u'L') + 1)});
    // One 9900 line is written per type here, 26 in all. A new record type needs an entry, or its
    // lines would be missing from the counts; the two totals below follow the list's size.
    const QStringList tipos{u"0000"_s, u"0001"_s, u"0050"_s, u"0100"_s, u"0990"_s, u"L001"_s, u"L050"_s,
                            u"L100"_s, u"L150"_s, u"L200"_s, u"L250"_s, u"L300"_s, u"L350"_s, u"L400"_s,
                            u"L450"_s, u"L500"_s, u"L550"_s, u"L600"_s, u"L650"_s, u"L700"_s, u"L750"_s,
                            u"L990"_s, u"9001"_s, u"9990"_s, u"9999"_s, u"9900"_s};
    a.acrescenta(u"9001"_s, {u"0"_s});
    // Block 9 is the 9001 line, one 9900 per type, 9990 and 9999: 1 + 26 + 2 = 29.
    const int linhas9 = 1 + int(tipos.size()) + 2;
    // Taken before the loop adds its lines: what is there up to 9001, plus the 26 lines to come,
    // plus 9990 and 9999. With 100 lines so far the total is 128.
    const qsizetype total = a.total() + int(tipos.size()) + 2;
    for (const QString &t : tipos) {
        int n = a.conta(t);
        // These two are written after the loop, so their counters are still zero and the number is
        // set by hand. Likewise 9900 is still growing while it is reported, so its final count is
        // given.
        if (t == u"9990"_s || t == u"9999"_s)
            n = 1;
        else if (t == u"9900"_s)
            n = int(tipos.size());
        a.acrescenta(u"9900"_s, {t, QString::number(n)});
    }
    a.acrescenta(u"9990"_s, {QString::number(linhas9)});
    a.acrescenta(u"9999"_s, {QString::number(total)});
    progresso(ctx, 1, 1);
}

// The stages both sources of block L share: functions, sub-functions and
// programmes from the registries, then the one general sub-programme.
void classificacoesManad(const ContextoManad &ctx, platform::Database &db, ArquivoManad &a, const QString &ano)
{
    // The three registries share one shape: the year, a code and a name. The codes are trimmed in
    // the statement and sorted by the trimmed value. ano comes from the caller, since each source
    // takes its year from a different place.
    const std::vector<EtapaManad> registros = {
        {u"L450 FUNCOES"_s, u"L450"_s, u"SELECT TRIM(FUNCODIGO) AS FUNCODIGO, FUNNOME FROM FUNCOES ORDER BY 1"_s, {},
         {Lit(ano), Col(u"FUNCODIGO"_s), Col(u"FUNNOME"_s)}, {}, {}},
        {u"L500 SUB FUNCOES"_s, u"L500"_s, u"SELECT TRIM(SUBCODIGO) AS SUBCODIGO, SUBNOME FROM SUBFUNCOES ORDER BY 1"_s, {},
         {Lit(ano), Col(u"SUBCODIGO"_s), Col(u"SUBNOME"_s)}, {}, {}},
        {u"L550 PROGRAMAS"_s, u"L550"_s, u"SELECT TRIM(PROCODIGO) AS PROCODIGO, PRONOME FROM PROGRAMAS ORDER BY 1"_s, {},
         {Lit(ano), Col(u"PROCODIGO"_s), Col(u"PRONOME"_s)}, {}, {}},
    };
    for (const EtapaManad &e : registros)
        executaEtapa(ctx, db, a, e);
    etapa(ctx, u"L600 SUB PROGRAMAS"_s);
    // This record has no table behind it; the commitment lines point to the same "0001" as their
    // sub-programme.
    a.acrescenta(u"L600"_s, {ano, u"0001"_s, u"SUB-PROGRAMA GERAL"_s});
    progresso(ctx, 1, 1);
}

}

// --- Block L from the SIM history ------------------------------------------------

namespace {

// The history's commitments, each its governo and number, gathered on the pass of
// the commitment lines (every row of SIM_NE601, of any competence): a liquidation or
// payment of a commitment the history lacks gives no line (a probe of SIM_NE601 per
// row cost more than the scan). The numbers compare as the database compares them
// (trailing blanks aside); a null never matches.
class EmpenhosDoHistoricoManad {
public:
    // For EtapaManad::visita: the row's commitment (columns governo, empenho).
    std::function<void(const platform::Query &)> acrescenta(const QString &governo, const QString &empenho)
    {
        // The function holds this object and caches the column positions, hence mutable. It must
        // not outlive the object, nor be used for a second statement with other positions.
        return [this, colunas = Colunas{governo, empenho}](const platform::Query &q) mutable {
            Chave k;
            switch (colunas.le(q, k)) {
            case Colunas::Nula:
                return;
            // A longer number does not fit the key, and cutting it could make two commitments look
            // like one, so the run stops.
            case Colunas::Longa:
                // NE_EMPENHO is VARCHAR(10), a segment of the table's unique key.
                throw VarneoError(u"Número de empenho com mais de 10 caracteres em SIM_NE601: "_s + colunas.numero);
            case Colunas::Lida:
                m_chaves.push_back(k);
                // Sorting is put off until the first look-up, so that gathering costs one append
                // per row.
                m_ordenadas = false;
            }
        };
    }

    // For EtapaManad::omite: the row whose commitment (columns governo, empenho) the history lacks.
    std::function<bool(const platform::Query &)> omiteAusentes(const QString &governo, const QString &empenho)
    {
        return [this, colunas = Colunas{governo, empenho}](const platform::Query &q) mutable {
            Chave k;
            // A null or longer number is no commitment's.
            if (colunas.le(q, k) != Colunas::Lida)
                return true;
            // The first look-up sorts the keys and drops repeats; the later ones search the sorted
            // list. Adding a key afterwards clears the flag and leads to a new sort.
            if (!m_ordenadas) {
                std::sort(m_chaves.begin(), m_chaves.end());
                m_chaves.erase(std::unique(m_chaves.begin(), m_chaves.end()), m_chaves.end());
                m_ordenadas = true;
            }
            return !std::binary_search(m_chaves.begin(), m_chaves.end(), k);
        };
    }

private:
    // A fixed-size key avoids a string per commitment. Unused positions stay zero, so "123" and
    // "123  " give the same key once the blanks are cut. The order is by governo and then by
    // number.
    struct Chave {
        int governo = 0;
        std::array<char16_t, 10> numero{};
        auto operator<=>(const Chave &) const = default;
    };

    // The commitment columns of a statement's rows, looked up at its first row.
    struct Colunas {
        enum Leitura { Nula, Longa, Lida };

        Colunas(const QString &g, const QString &e) : governo(g), empenho(e) {}
        QString governo, empenho;
        int colunaGoverno = -1, colunaEmpenho = -1;
        QString numero;

        // The current row's key (trailing blanks of the number aside).
        Leitura le(const platform::Query &q, Chave &k)
        {
            // The positions are the same for the whole statement, so they are looked up once.
            if (colunaGoverno < 0) {
                colunaGoverno = q.indexOf(governo);
                colunaEmpenho = q.indexOf(empenho);
            }
            if (q.isNull(colunaGoverno) || q.isNull(colunaEmpenho))
                return Nula;
            numero.resize(0);
            q.appendText(colunaEmpenho, numero);
            // The database ignores trailing blanks when it compares, so they are cut before the
            // length is tested; "0000000012  " is ten characters and fits.
            qsizetype n = numero.size();
            while (n > 0 && numero[n - 1] == u' ')
                --n;
            if (n > qsizetype(k.numero.size()))
                return Longa;
            k.governo = q.value(colunaGoverno).toInt();
            // The rest of the array is not cleared here, so k has to come in freshly made, as both
            // callers do.
            std::copy_n(numero.utf16(), n, k.numero.begin());
            return Lida;
        }
    };

    std::vector<Chave> m_chaves;
    // An empty list counts as sorted.
    bool m_ordenadas = true;
};

}

// Writes block L from the SIM_ tables. L050 has to be the first stage, because its pass fills
// doHistorico, which the liquidation and payment stages then ask whether their commitment exists.
void GeraBlocoLSim(const ContextoManad &ctx, const EntidadeManad &ent, platform::Database &db, ArquivoManad &a)
{
    // The year of the records is that of the start competence, not ctx.Exercicio.
    const QString ano = ctx.CompetenciaInicial.mid(2, 4);
    // Compared as text with the exercise columns: the year followed by "00", such as "202400".
    const QString exercicio = QString::number(ctx.CodigoExercicio);
    const QString ini = anoMes(ctx.CompetenciaInicial);
    const QString fim = anoMes(ctx.CompetenciaFinal);
    // Only L200 tests the interval in its statement; the other stages that need it test it in
    // noPeriodo.
    const platform::Params intervalo{{u"INI"_s, ini}, {u"FIM"_s, fim}};
    const auto com = [](platform::Params p, std::initializer_list<std::pair<QString, QVariant>> mais) {
        p.insert(p.end(), mais.begin(), mais.end());
        return p;
    };
    EmpenhosDoHistoricoManad doHistorico;
    const QString cnpj = ent.Cnpj;
    // Payroll commitments carry the words "Folha de Pagamento" where the creditor's document
    // should be; the entity's own CNPJ takes its place in the line.
    const auto credor = [cnpj](const platform::Query &q) {
        const QString doc = q.text(u"NE_NUMERO_DOC_CREDOR"_s);
        return doc == u"Folha de Pagamento"_s ? cnpj : doc;
    };
    // The eight classification fields that open an L050 line, shared by the commitments and their
    // annulments.
    const LayoutManad empenho{Col(u"NE_CODIGO_ORGAO"_s), Col(u"NE_CODIGO_UNIDADE"_s), Col(u"NE_CODIGO_FUNCAO"_s),
                              Col(u"NE_CODIGO_SUBFUCAO"_s), Col(u"NE_CODIGO_PROGRAMA"_s), Lit(u"0001"_s),
                              Cols({u"NE_CODIGO_PA"_s, u"NE_NUMERO_PA"_s}),
                              Col(u"NE_ELEMENTO"_s)};
    LayoutManad l050 = empenho;
    l050.insert(l050.end(), {Lit(u"1"_s), Lit(u"1"_s), Col(u"NE_EMPENHO"_s), Dat(u"NE_DATA_EMPENHO"_s),
                             Val(u"NE_VALOR_EMPENHO"_s), Lit(u"D"_s), Reg(credor), Col(u"NE_HISTORICO"_s)});
    // The annulment line repeats the commitment's fields but takes its amount and history from the
    // annulment, marks it "C" instead of "D", and leaves the two fields after the classification
    // empty.
    LayoutManad l050a = empenho;
    l050a.insert(l050a.end(), {Lit({}), Lit({}), Col(u"NE_EMPENHO"_s), Dat(u"NE_DATA_EMPENHO"_s),
                               Val(u"AE_VALOR_NOTA_ANULADO"_s), Lit(u"C"_s), Reg(credor), Col(u"AE_HISTORICO"_s)});
    // The commitment number fills both of the first two fields. The date column, the mark and the
    // text are what tell a liquidation from its cancellation.
    const auto l100 = [](const QString &data, const QString &dc, const QString &texto) {
        return LayoutManad{Col(u"LQ_EMPENHO"_s), Col(u"LQ_EMPENHO"_s), Dat(data), Val(u"LQ_VALOR_LIQUIDADO"_s),
                           Lit(dc), Lit(texto)};
    };
    const auto l150 = [](const QString &dc, const QString &texto) {
        return LayoutManad{Col(u"NP_EMPENHO"_s), Col(u"NP_NOTA"_s), Dat(u"NP_DATA_NOTA"_s), Val(u"NP_VALOR_NOTA"_s),
                           Lit(dc), Lit(texto), Lit(u"0001"_s),
                           Cols({u"NP_CODIGO_ORGAO"_s, u"NP_CODIGO_UNIDADE"_s}),
                           Lit({}), Lit({})};
    };

    // The commitment, liquidation and payment statements read every row of their table
    // (the commitments in the order of an index, no sort), and the interval and the
    // exercise are tested here: a test in the statement costs an expression per row
    // there and again in the count of the stage's bar, and a list of the interval's
    // values a count of every table by competence. The commitments' pass also gathers
    // the history's commitments the later stages look up.
    using Omite = std::function<bool(const platform::Query &)>;
    // Makes a test that answers true for a row to be left out. With the interval 202401 to 202403,
    // a row of "042024" becomes "202404" and is omitted, as is a null competence. omiteTambem is
    // asked only for rows inside the interval, so the costlier look-up comes last.
    const auto noPeriodo = [ini, fim](const QString &competencia, Omite omiteTambem = {}) {
        // The position and the text buffer are kept inside the function, so each stage needs a
        // test of its own.
        return [ini, fim, competencia, omiteTambem, coluna = -1, texto = QString()](const platform::Query &q) mutable {
            if (coluna < 0)
                coluna = q.indexOf(competencia);
            if (q.isNull(coluna))
                return true;
            texto.resize(0);
            q.appendText(coluna, texto);
            return !CompetenciaNoIntervaloManad(texto, ini, fim) || (omiteTambem && omiteTambem(q));
        };
    };
    // A row of another exercise (its column compared as the database compares texts,
    // trailing blanks aside; null is none), else omiteTambem.
    const auto doExercicio = [exercicio](const QString &coluna, Omite omiteTambem) {
        // omiteTambem is called here without a check, so it must be set, unlike in noPeriodo.
        return [exercicio, coluna, omiteTambem, indice = -1, texto = QString()](const platform::Query &q) mutable {
            if (indice < 0)
                indice = q.indexOf(coluna);
            if (q.isNull(indice))
                return true;
            texto.resize(0);
            q.appendText(indice, texto);
            qsizetype n = texto.size();
            while (n > 0 && texto.at(n - 1) == u' ')
                --n;
            // "202400  " is the same exercise as "202400"; only rows of that exercise go on to the
            // next test.
            return QStringView(texto).left(n) != exercicio || omiteTambem(q);
        };
    };
    // One statement gives the three totals of the bars. RDB$DATABASE is Firebird's one-row system
    // table, so there is always a row, and the query stays on it while LQ and NP are read further
    // down.
    platform::Query conta = db.query(u"SELECT (SELECT COUNT(*) FROM SIM_NE601) AS NE, (SELECT COUNT(*) FROM SIM_LQ612) AS LQ, "
                                     "(SELECT COUNT(*) FROM SIM_NP604) AS NP FROM RDB$DATABASE"_s);
    conta.exec();
    conta.next();
    // Kept apart because two stages read SIM_NE601 whole: the commitments and the creditors.
    const qint64 empenhos = conta.integer(u"NE"_s);

    EtapaManad l050Empenhos{u"L050 Empenhos/Empenhos"_s, u"L050"_s,
                            u"SELECT N.NE_CODIGO_ORGAO, N.NE_CODIGO_UNIDADE, N.NE_CODIGO_FUNCAO, N.NE_CODIGO_SUBFUCAO, "
                            "N.NE_CODIGO_PROGRAMA, N.NE_CODIGO_PA, N.NE_NUMERO_PA, N.NE_ELEMENTO, N.NE_EMPENHO, "
                            "N.NE_DATA_EMPENHO, N.NE_NUMERO_DOC_CREDOR, N.NE_VALOR_EMPENHO, N.NE_HISTORICO, "
                            "N.NE_COMPETENCIA, N.GOVERNO FROM SIM_NE601 N "
                            "ORDER BY N.GOVERNO, N.NE_EMPENHO, N.NE_DATA_EMPENHO, N.NE_COMPETENCIA"_s,
                            {}, l050, {}, noPeriodo(u"NE_COMPETENCIA"_s)};
    // Counts the omitted rows too, since the bar advances on each row read.
    l050Empenhos.total = empenhos;
    // Runs before the period test, so commitments outside the interval are gathered as well. A
    // payment inside the interval may belong to an older commitment and must still find it.
    l050Empenhos.visita = doHistorico.acrescenta(u"GOVERNO"_s, u"NE_EMPENHO"_s);
    const auto comTotal = [](EtapaManad e, qint64 total) {
        e.total = total;
        return e;
    };
    // The list is built before any stage runs, while doHistorico is still empty; that works
    // because the tests look into it only when rows are read. L200 and L250 take the rows of the
    // end competence, but L200's realised amount is summed over the whole interval, receipts less
    // annulments.
    const std::vector<EtapaManad> antes = {
        l050Empenhos,
        {u"L050 Empenho/Anulação"_s, u"L050"_s,
         u"SELECT N.NE_CODIGO_ORGAO, N.NE_CODIGO_UNIDADE, N.NE_CODIGO_FUNCAO, N.NE_CODIGO_SUBFUCAO, N.NE_CODIGO_PROGRAMA, "
         "N.NE_CODIGO_PA, N.NE_NUMERO_PA, N.NE_ELEMENTO, N.NE_EMPENHO, N.NE_DATA_EMPENHO, N.NE_NUMERO_DOC_CREDOR, "
         "A.AE_VALOR_NOTA_ANULADO, A.AE_HISTORICO, A.AE_COMPETENCIA FROM SIM_NE601 N JOIN SIM_AE606 A "
         "ON A.AE_EMPENHO = N.NE_EMPENHO AND A.GOVERNO = N.GOVERNO "
         "ORDER BY N.GOVERNO, N.NE_EMPENHO, A.AE_DATA_ANULACAO, A.AE_NOTA_ANULADA"_s,
         {}, l050a, {}, noPeriodo(u"AE_COMPETENCIA"_s)},
        comTotal({u"L100 Liquidação"_s, u"L100"_s,
                  u"SELECT L.LQ_EMPENHO, L.LQ_DATA_LIQUIDACAO, L.LQ_VALOR_LIQUIDADO, L.GOVERNO, L.LQ_COMPETENCIA, "
                  "L.LQ_EXERCICIO FROM SIM_LQ612 L ORDER BY L.GOVERNO, L.LQ_EMPENHO, L.LQ_DATA_LIQUIDACAO"_s,
                  {}, l100(u"LQ_DATA_LIQUIDACAO"_s, u"D"_s, u"Liquidação de empenho conforme nota"_s), {},
                  noPeriodo(u"LQ_COMPETENCIA"_s,
                            doExercicio(u"LQ_EXERCICIO"_s, doHistorico.omiteAusentes(u"GOVERNO"_s, u"LQ_EMPENHO"_s)))},
                 conta.integer(u"LQ"_s)),
        {u"L100 Liquidação/Anulação"_s, u"L100"_s,
         u"SELECT L.LQ_EMPENHO, L.LQ_VALOR_LIQUIDADO, X.EL_DATA_ESTORNO, L.GOVERNO, X.EL_COMPETENCIA "
         "FROM SIM_EL610 X JOIN SIM_LQ612 L "
         "ON L.LQ_EMPENHO = X.EL_EMPENHO AND L.LQ_DATA_LIQUIDACAO = X.EL_DATA_LIQUIDACAO AND L.GOVERNO = X.GOVERNO "
         "ORDER BY X.GOVERNO, X.EL_EMPENHO, X.EL_DATA_ESTORNO, X.EL_DATA_LIQUIDACAO"_s,
         {}, l100(u"EL_DATA_ESTORNO"_s, u"C"_s, u"Cancelamento de Liquidação de empenho conforme nota"_s), {},
         noPeriodo(u"EL_COMPETENCIA"_s, doHistorico.omiteAusentes(u"GOVERNO"_s, u"LQ_EMPENHO"_s))},
        comTotal({u" L150 pagamentos"_s, u"L150"_s,
                  u"SELECT P.NP_EMPENHO, P.NP_NOTA, P.NP_DATA_NOTA, P.NP_VALOR_NOTA, P.NP_CODIGO_ORGAO, "
                  "P.NP_CODIGO_UNIDADE, P.GOVERNO, P.NP_COMPETENCIA, P.NP_EXERCICIO FROM SIM_NP604 P "
                  "ORDER BY P.GOVERNO, P.NP_EMPENHO, P.NP_NOTA"_s,
                  {}, l150(u"D"_s, u"Pagamento de empenho conforme nota"_s), {},
                  noPeriodo(u"NP_COMPETENCIA"_s,
                            doExercicio(u"NP_EXERCICIO"_s, doHistorico.omiteAusentes(u"GOVERNO"_s, u"NP_EMPENHO"_s)))},
                 conta.integer(u"NP"_s)),
        {u"L150 pagamento/Anulação"_s, u"L150"_s,
         u"SELECT P.NP_EMPENHO, P.NP_NOTA, P.NP_DATA_NOTA, P.NP_VALOR_NOTA, P.NP_CODIGO_ORGAO, P.NP_CODIGO_UNIDADE, "
         "P.GOVERNO, G.EG_COMPETENCIA FROM SIM_EG611 G JOIN SIM_NP604 P ON P.NP_EMPENHO = G.EG_EMPENHO "
         "AND P.NP_NOTA = G.EG_NP_ESTORNADA AND P.GOVERNO = G.GOVERNO "
         "ORDER BY G.GOVERNO, G.EG_EMPENHO, G.EG_NP_ESTORNADA, G.EG_DATA_ESTORNO"_s,
         {}, l150(u"C"_s, u"Cancelamento de Pagamento de empenho conforme nota"_s), {},
         noPeriodo(u"EG_COMPETENCIA"_s, doHistorico.omiteAusentes(u"GOVERNO"_s, u"NP_EMPENHO"_s))},
        {u"L200 Balancete Receita"_s, u"L200"_s,
         u"SELECT B.BR_CODIGO_ORGAO, B.BR_CODIGO_UNIDADE, B.BR_CODIGO_RUBRICA, SUM(B.BR_PREVISAO) AS PREVISAO, "
         "(SELECT SUM(COALESCE(X.BR_ARECADADO_MES, 0) - COALESCE(X.BR_ANULACAO_MES, 0)) FROM SIM_BR301 X "
         "WHERE X.BR_CODIGO_RUBRICA = B.BR_CODIGO_RUBRICA AND X.BR_CODIGO_ORGAO = B.BR_CODIGO_ORGAO "
         "AND X.BR_CODIGO_UNIDADE = B.BR_CODIGO_UNIDADE AND "_s +
             noIntervalo(u"X.BR_COMPETENCIA"_s) +
             u") AS REALIZADO, "
             "(SELECT FIRST 1 R.RE_DESCRICAO FROM SIM_RE201 R WHERE R.RE_CODIGO_RUBRICA = B.BR_CODIGO_RUBRICA "
             "ORDER BY R.RE_COMPETENCIA, R.RE_CODIGO_ORGAO, R.RE_CODIGO_UNIDADE) AS DESCRICAO "
             "FROM SIM_BR301 B WHERE B.BR_COMPETENCIA = :FINAL "
             "AND COALESCE(B.BR_CODIGO_ORGAO, '') || COALESCE(B.BR_CODIGO_UNIDADE, '') <> 'AAAA' "
             "GROUP BY B.BR_CODIGO_ORGAO, B.BR_CODIGO_UNIDADE, B.BR_CODIGO_RUBRICA "
             "ORDER BY B.BR_CODIGO_ORGAO, B.BR_CODIGO_UNIDADE, B.BR_CODIGO_RUBRICA"_s,
         com(intervalo, {{u"FINAL"_s, ctx.CompetenciaFinal}}),
         {Lit(ano), Cols({u"BR_CODIGO_RUBRICA"_s, u"BR_CODIGO_ORGAO"_s, u"BR_CODIGO_UNIDADE"_s}),
          Cols({u"BR_CODIGO_ORGAO"_s, u"BR_CODIGO_UNIDADE"_s}),
          Val(u"PREVISAO"_s), Val(u"REALIZADO"_s), Lit({}),
          Reg([](const platform::Query &q) { return q.text(u"DESCRICAO"_s).left(100); }), Lit(u"S"_s), Lit(u"5"_s)},
         {}, {}},
        {u"L250 Balancete Despesa"_s, u"L250"_s,
         u"SELECT B.* FROM SIM_BD302 B WHERE B.BD_COMPETENCIA = :FINAL ORDER BY B.GOVERNO, B.BD_CODIGO_ORGAO, "
         "B.BD_CODIGO_UNIDADE, B.BD_COD_FUNCAO, B.BD_COD_SUNFUNCAO, B.BD_COD_PROGRAMA, B.BD_COD_PA, B.BD_NUMERO_PA, "
         "B.BD_ELEMENTO"_s,
         {{u"FINAL"_s, ctx.CompetenciaFinal}},
         {Lit(ano), Col(u"BD_CODIGO_ORGAO"_s), Col(u"BD_CODIGO_UNIDADE"_s), Col(u"BD_COD_FUNCAO"_s),
          Col(u"BD_COD_SUNFUNCAO"_s), Col(u"BD_COD_PROGRAMA"_s), Lit(u"0001"_s),
          Cols({u"BD_COD_PA"_s, u"BD_NUMERO_PA"_s}),
          Lit(u"00"_s), Col(u"BD_ELEMENTO"_s), Lit({}), Val(u"BD_VALOR_FIXADO"_s), Lit(u"0,00"_s),
          Val(u"BD_SUPLEMENTADO_ATE_MES"_s), Lit(u"0,00"_s), Lit(u"0,00"_s), Val(u"BD_ANUALDO_ATE_MES"_s),
          Lit(u"0,00"_s), Lit(u"0,00"_s), Val(u"BD_EMPENHADO_ATE_MES"_s), Val(u"BD_LIQUIDADO_ATE_MES"_s),
          Val(u"BD_PAGO_ATE_MES"_s), Lit({})},
         {}, {}},
    };
    // The stages run in the order of the list, which is also the order of the lines in the file.
    for (const EtapaManad &e : antes)
        executaEtapa(ctx, db, a, e);

    // L300: each credit row one line per amount above zero, then the reductions.
    etapa(ctx, u"L300 Abertura de Créditos"_s);
    platform::Query creditos = db.query(
        u"SELECT CA_NUMERO_LEI, CA_TIPO_CREDITO, CA_VALOR_ANULACAO, CA_VALOR_SUPERAVITE, CA_VALOR_EXCESSO, "
        "CA_VALOR_OPE_FINAN FROM SIM_CA701 WHERE CA_COMPETENCIA = :INICIAL "
        "ORDER BY GOVERNO, CA_DATA_ABERTURA, CA_SEQ_DIA_ABERTURA, CA_NUMERO_DECRETO"_s);
    // Credits are taken from the start competence alone, not from the interval.
    creditos.bind(u"INICIAL"_s, ctx.CompetenciaInicial).exec();
    // The law of the first credit row. The reductions below read no law of their own and all carry
    // this one; without any credit row it stays empty.
    QString primeiraLei;
    bool temPrimeira = false;
    // Which column each amount comes from and the code its line carries in the last field.
    const std::pair<const char16_t *, const char16_t *> recursos[] = {{u"CA_VALOR_ANULACAO", u"5"},
                                                                      {u"CA_VALOR_SUPERAVITE", u"1"},
                                                                      {u"CA_VALOR_EXCESSO", u"2"},
                                                                      {u"CA_VALOR_OPE_FINAN", u"3"}};
    while (creditos.next()) {
        const QString lei = texto(creditos, u"CA_NUMERO_LEI"_s);
        if (!temPrimeira) {
            primeiraLei = lei;
            temPrimeira = true;
        }
        const QString t = creditos.text(u"CA_TIPO_CREDITO"_s);
        const QString tipo = t == u"S"_s ? u"1"_s : t == u"X"_s ? u"3"_s : t == u"E"_s ? u"2"_s : QString();
        for (const auto &[coluna, recurso] : recursos) {
            // One row can give up to four lines: 100,00 in CA_VALOR_ANULACAO and 50,00 in
            // CA_VALOR_EXCESSO give one line ending in 5 and one ending in 2. Zero and negative
            // amounts give none.
            const Currency valor = creditos.money(QString::fromUtf16(coluna));
            if (valor > Currency())
                a.acrescenta(u"L300"_s, {lei, u"0101"_s + ano, FormataValorManad(QVariant::fromValue(valor)),
                                         u"0,00"_s, tipo, QString::fromUtf16(recurso)});
        }
    }
    // A reduction puts its amount in the field after the one used by the credits, with "0,00" in
    // the credits' place.
    platform::Query reducoes = db.query(
        u"SELECT FA_VALOR_ANULACAO FROM SIM_FA702 WHERE FA_COMPETENCIA = :INICIAL "
        "ORDER BY GOVERNO, FA_DATA_ABERTURA, FA_SEQ_DIA_ABERTURA, FA_CODIGO_ORGAO, FA_CODIGO_UNIDADE, FA_ELEMENTO"_s);
    reducoes.bind(u"INICIAL"_s, ctx.CompetenciaInicial).exec();
    while (reducoes.next())
        a.acrescenta(u"L300"_s, {primeiraLei, u"0101"_s + ano, u"0,00"_s,
                                 FormataValorManad(reducoes.value(u"FA_VALOR_ANULACAO"_s)), {}, u"5"_s});
    progresso(ctx, 1, 1);

    // The year is matched against characters 3 to 6 of the competence: "032024" belongs to 2024.
    const platform::Params doAno{{u"ANO"_s, ano}};
    // COALESCE keeps the rows whose organ is null: a plain comparison with 'AA' would give unknown
    // for them and drop them.
    const std::vector<EtapaManad> registros = {
        {u"L350 Órgãos"_s, u"L350"_s,
         u"SELECT OR_CODIGO_ORGAO, OR_NOME, OR_COMPETENCIA FROM SIM_OR103 WHERE SUBSTRING(OR_COMPETENCIA FROM 3 FOR 4) = :ANO "
         "AND COALESCE(OR_CODIGO_ORGAO, '') <> 'AA' ORDER BY OR_COMPETENCIA, OR_CODIGO_ORGAO"_s,
         doAno, {Lit(ano), Col(u"OR_CODIGO_ORGAO"_s), Col(u"OR_NOME"_s)}, {}, {}},
        {u"L400 Unidades Orçamentárias"_s, u"L400"_s,
         u"SELECT UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE, UO_NOME, UO_COMPETENCIA FROM SIM_UO104 "
         "WHERE SUBSTRING(UO_COMPETENCIA FROM 3 FOR 4) = :ANO AND COALESCE(UO_CODIGO_ORGAO, '') <> 'AA' "
         "ORDER BY UO_COMPETENCIA, UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE"_s,
         doAno,
         {Lit(ano), Col(u"UO_CODIGO_ORGAO"_s), Col(u"UO_CODIGO_UNIDADE"_s), Col(u"UO_NOME"_s), Lit(u"01"_s),
          Lit(cnpj)},
         {}, {}},
    };
    for (const EtapaManad &e : registros)
        executaEtapa(ctx, db, a, e);
    // L450 to L600 come from the common registries, in their place between L400 and L650.
    classificacoesManad(ctx, db, a, ano);

    // The name goes through a rule and not a plain column so that its outer blanks are cut.
    // DISTINCT joins the repeats of a project in other rows of the table.
    executaEtapa(ctx, db, a,
                 {u"L650 PROJETOS E ATIVIDADES"_s, u"L650"_s,
                  u"SELECT DISTINCT PA_CODIGO_PA, PA_NUMERO_PA, PA_NOME_PA FROM SIM_PA203 ORDER BY 1, 2, 3"_s, {},
                  {Lit(ano), Cols({u"PA_CODIGO_PA"_s, u"PA_NUMERO_PA"_s}),
                   Reg([](const platform::Query &q) { return q.text(u"PA_NOME_PA"_s).trimmed(); }), Lit(u"01"_s)},
                  {}, {}});
    // One line per classification: the rows are sorted so that the one with the highest values in
    // the remaining columns comes first, with nulls last, and the group column makes executaEtapa
    // take that first row.
    executaEtapa(ctx, db, a,
                 {u"L700 ELEMENTOS"_s, u"L700"_s,
                  u"SELECT DE_CLASSIFICACAO, DE_ELEMENTO FROM SIM_DE202 ORDER BY DE_CLASSIFICACAO, "
                  "DE_COMPETENCIA DESC NULLS LAST, GOVERNO DESC NULLS LAST, DE_CODIGO_ORGAO DESC NULLS LAST, "
                  "DE_CODIGO_UNIDADE DESC NULLS LAST"_s,
                  {}, {Lit(ano), Col(u"DE_CLASSIFICACAO"_s), Col(u"DE_ELEMENTO"_s), Lit(u"A"_s), Lit(u"5"_s)},
                  u"DE_CLASSIFICACAO"_s, {}});

    // L750: the entity itself, then the last row of each creditor document in key order
    // (document, governo, commitment, competence): the record keys alone are sorted
    // backwards and each row fetched by its key (sorting the rows with their texts costs
    // more, an index of the order an entry per commitment the monthly run stores), the
    // first row of each document taken and the lines put back in the documents' order.
    etapa(ctx, u"L750 CREDORES"_s);
    // The entity's line is written by hand ahead of the creditors; the stage below therefore
    // leaves out the entity's own document.
    a.acrescenta(u"L750"_s, {ano, cnpj, ent.Nome, u"2"_s, cnpj, {}, {}, ent.Endereco, ent.Cidade, ent.Uf, ent.Cep,
                             u"Diversas Atividades"_s});
    // campo is the field's place in the line, counting the record type as 1: field 5 is the kind,
    // and the document goes in field 6 or 7. Type "1" gives kind 2 with the document in field 7,
    // type "2" gives kind 1 with it in field 6, and anything else gives kind 1 with the entity's
    // CNPJ.
    const auto tipoCredor = [cnpj](const platform::Query &q, int campo) {
        const QString t = q.text(u"NE_TIPO_DOC_CREDOR"_s);
        const QString doc = q.text(u"NE_NUMERO_DOC_CREDOR"_s);
        if (t == u"1"_s)
            return campo == 5 ? u"2"_s : campo == 6 ? QString() : doc;
        if (t == u"2"_s)
            return campo == 5 ? u"1"_s : campo == 6 ? doc : QString();
        return campo == 5 ? u"1"_s : campo == 6 ? cnpj : QString();
    };
    // The rows come with the documents in descending order. The group column takes the first row
    // of each document, and inversa turns the finished lines round into ascending order.
    EtapaManad credores{
        u"L750 CREDORES"_s, u"L750"_s,
        u"SELECT NE_NUMERO_DOC_CREDOR, NE_NOME_CREDOR, NE_TIPO_DOC_CREDOR, NE_ENDERECO_CREDOR, NE_CIDADE_CREDOR, "
        "NE_UF_CREDOR, NE_CEP_CREDOR FROM (SELECT RDB$DB_KEY AS K FROM SIM_NE601 "
        "ORDER BY NE_NUMERO_DOC_CREDOR DESC NULLS LAST, GOVERNO DESC NULLS LAST, NE_EMPENHO DESC NULLS LAST, "
        "NE_COMPETENCIA DESC NULLS LAST) S JOIN SIM_NE601 N ON N.RDB$DB_KEY = S.K"_s,
        {},
        {Lit(ano), Col(u"NE_NUMERO_DOC_CREDOR"_s), Col(u"NE_NOME_CREDOR"_s),
         Reg([tipoCredor](const platform::Query &q) { return tipoCredor(q, 5); }),
         Reg([tipoCredor](const platform::Query &q) { return tipoCredor(q, 6); }),
         Reg([tipoCredor](const platform::Query &q) { return tipoCredor(q, 7); }), Lit({}),
         Col(u"NE_ENDERECO_CREDOR"_s), Col(u"NE_CIDADE_CREDOR"_s), Col(u"NE_UF_CREDOR"_s), Col(u"NE_CEP_CREDOR"_s),
         Lit(u"Diversas Atividades"_s)},
        u"NE_NUMERO_DOC_CREDOR"_s,
        [cnpj](const platform::Query &q) {
            // Both documents stand for the entity itself, which already has its line. The test
            // sees only the first row of a document, which is enough because it depends on the
            // document alone.
            const QString doc = q.text(u"NE_NUMERO_DOC_CREDOR"_s);
            return doc == u"Folha de Pagamento"_s || doc == cnpj;
        }};
    credores.total = empenhos;
    // The flag belongs with the descending order of the statement; changing one without the other
    // would turn the list upside down.
    credores.inversa = true;
    executaEtapa(ctx, db, a, credores);
}

// --- Block L from the ledger -----------------------------------------------------------

namespace {

// A text key compared as the database compares texts: trailing blanks aside; into t.
void semBrancosFinais(const platform::Query &q, int coluna, QString &t)
{
    // t is overwritten, not appended to, so a caller can pass the same string for each row.
    t.resize(0);
    q.appendText(coluna, t);
    qsizetype n = t.size();
    while (n > 0 && t.at(n - 1) == u' ')
        --n;
    t.truncate(n);
}

QString semBrancosFinais(const platform::Query &q, int coluna)
{
    // For a single key, where keeping a buffer between rows brings nothing.
    QString t;
    semBrancosFinais(q, coluna, t);
    return t;
}

// The ledger's commitments by EMPCOD, gathered on the pass of the commitment lines: the
// liquidation and payment stages take their commitment's number, organ and unit and budget
// line from here (joining EMPENHO to every row cost an index look-up per row). The texts
// share one buffer.
class EmpenhosDoRazaoManad {
public:
    // Offsets into the shared buffer in place of strings. With numero at 100, the number "0012",
    // organ "01" and unit "02", orgaoUnidade is 4 and fim is 8: characters 100 to 103 are the
    // number and 104 to 107 the organ with its unit.
    struct Empenho {
        qint64 codigo = 0;
        qint64 dotacao = 0;
        qsizetype numero = 0;          // EMPNUMERO in the buffer
        std::uint32_t orgaoUnidade = 0;   // EMPORGAO followed by EMPUNIDADE: their length after the number's
        std::uint32_t fim = 0;
        bool temDotacao = false;
        bool operator<(qint64 c) const { return codigo < c; }
    };

    // Room for n commitments.
    void reserva(qint64 n)
    {
        // A negative count is treated as zero. The 16 characters per commitment are just a
        // starting size; the buffer grows if the texts are longer.
        m_empenhos.reserve(std::size_t(std::max<qint64>(0, n)));
        m_textos.reserve(qsizetype(std::max<qint64>(0, n)) * 16);
    }

    // For EtapaManad::visita of a statement of EMPENHO's columns EMPCOD, EMPNUMERO,
    // EMPORGAO, EMPUNIDADE and EMPDOTACAO.
    void acrescenta(const platform::Query &q)
    {
        // The positions are kept in the object itself, so all the gathering has to come from one
        // and the same statement.
        if (m_colunas[0] < 0) {
            int i = 0;
            for (const QString &c : {u"EMPCOD"_s, u"EMPNUMERO"_s, u"EMPORGAO"_s, u"EMPUNIDADE"_s, u"EMPDOTACAO"_s})
                m_colunas[i++] = q.indexOf(c);
        }
        // A commitment without a code could not be found by any later row.
        if (q.isNull(m_colunas[0]))
            return;
        Empenho e;
        e.codigo = q.value(m_colunas[0]).toLongLong();
        e.numero = m_textos.size();
        q.appendText(m_colunas[1], m_textos);
        e.orgaoUnidade = std::uint32_t(m_textos.size() - e.numero);
        q.appendText(m_colunas[2], m_textos);
        q.appendText(m_colunas[3], m_textos);
        e.fim = std::uint32_t(m_textos.size() - e.numero);
        e.temDotacao = !q.isNull(m_colunas[4]);
        if (e.temDotacao)
            e.dotacao = q.value(m_colunas[4]).toLongLong();
        // Rows that arrive in rising order need no sort later. An equal code also clears the flag.
        if (!m_empenhos.empty() && m_empenhos.back().codigo >= e.codigo)
            m_ordenados = false;
        m_empenhos.push_back(e);
    }

    // The commitment whose EMPCOD the current row holds in column coluna (null: none),
    // kept as the row's for numero and orgaoUnidade.
    const Empenho *busca(const platform::Query &q, int coluna)
    {
        // The stable sort keeps commitments of equal code in the order they were read, so the
        // search below finds the first of them.
        if (!m_ordenados) {
            std::stable_sort(m_empenhos.begin(), m_empenhos.end(),
                             [](const Empenho &a, const Empenho &b) { return a.codigo < b.codigo; });
            m_ordenados = true;
        }
        // Cleared before anything else: after a null or unknown code the previous row's commitment
        // must not remain as the current one.
        m_atual = nullptr;
        if (q.isNull(coluna))
            return nullptr;
        const qint64 codigo = q.value(coluna).toLongLong();
        const auto it = std::lower_bound(m_empenhos.begin(), m_empenhos.end(), codigo);
        if (it != m_empenhos.end() && it->codigo == codigo)
            m_atual = &*it;
        return m_atual;
    }
    // Null when the last busca found nothing; the stages use that to leave the row out.
    const Empenho *atual() const { return m_atual; }

    // Fields of the current row's commitment (read after busca).
    CampoManad numero() const
    {
        // m_atual is used without a test, so a stage with this field must omit the rows that have
        // no commitment. The field also refers to this object, which has to outlive the stage.
        return Reg([this](const platform::Query &) { return texto(m_atual->numero, 0, m_atual->orgaoUnidade); });
    }
    CampoManad orgaoUnidade() const
    {
        return Reg([this](const platform::Query &) {
            return texto(m_atual->numero, m_atual->orgaoUnidade, m_atual->fim);
        });
    }

private:
    // The commitment's text from its position de to ate (no copy: the buffer is complete
    // before the first look-up).
    QString texto(qsizetype inicio, std::uint32_t de, std::uint32_t ate) const
    {
        // The string points into the buffer and is valid only while that neither changes nor goes
        // away. LayoutResolvido copies it into the line at once.
        return QString::fromRawData(m_textos.constData() + inicio + de, qsizetype(ate - de));
    }

    std::vector<Empenho> m_empenhos;
    QString m_textos;
    bool m_ordenados = true;
    int m_colunas[5] = {-1, -1, -1, -1, -1};
    const Empenho *m_atual = nullptr;
};

// L200's realised amounts, each table read once: the receipts less their annulments by
// nature and organ with unit, and the deductions' F less X movements by the nature of
// their forecast's account rows (a movement once per nature).
class RealizadoReceitaManad {
public:
    explicit RealizadoReceitaManad(platform::Database &db) : m_db(db) {}

    // The amount of the current ORCAMENTORECEITA row (columns ORCNATUREZARECEITA and OU);
    // the sums are read at the first row.
    CampoManad campo()
    {
        return Reg([this, natureza = -1, unidade = -1](const platform::Query &q) mutable {
            // The sums are read at the first row and not in the constructor, so an empty
            // ORCAMENTORECEITA costs no further statement. The field refers to this object, which
            // must outlive the stage.
            if (natureza < 0) {
                natureza = q.indexOf(u"ORCNATUREZARECEITA"_s);
                unidade = q.indexOf(u"OU"_s);
                le();
            }
            Currency r;
            const bool temNatureza = !q.isNull(natureza);
            const QString n = temNatureza ? semBrancosFinais(q, natureza) : QString();
            // Natures that begin with 9 are deductions and are found by nature alone; the others
            // need the organ with unit too.
            if (n.startsWith(u'9')) {
                const auto d = m_deduzido.find(n);
                if (d == m_deduzido.end())
                    return u"0,00"_s;   // an empty sum
                r = d->second;
            } else if (temNatureza && !q.isNull(unidade)) {
                // Receipts of 1000,00 and annulments of 150,00 under the same key give 850,00. A
                // key missing on either side counts as zero there.
                const std::pair<QString, QString> chave{n, semBrancosFinais(q, unidade)};
                if (const auto s = m_recebido.find(chave); s != m_recebido.end())
                    r = s->second;
                if (const auto s = m_anulado.find(chave); s != m_anulado.end())
                    r = r - s->second;
            }
            return FormataValorManad(QVariant::fromValue(r));
        });
    }

private:
    void le()
    {
        platform::Database &db = m_db;
        // Adds up one table by classification and unit in memory, with one pass over its rows and
        // no look-up per budget row.
        const auto soma = [&db](const QString &sql, std::map<std::pair<QString, QString>, Currency> &somas) {
            platform::Query q = db.query(sql);
            q.exec();
            const int classificacao = q.indexOf(u"CLASSIFICACAO"_s), unidade = q.indexOf(u"OU"_s),
                      valor = q.indexOf(u"VALOR"_s);
            std::pair<QString, QString> chave;
            while (q.next()) {
                // A null key equals nothing in the database, so it could match no budget row. OU
                // is null as soon as organ or unit is, since joining text with null gives null.
                if (q.isNull(classificacao) || q.isNull(unidade) || q.isNull(valor))
                    continue;
                // The key's buffers are reused: a new key alone is copied into the map.
                semBrancosFinais(q, classificacao, chave.first);
                semBrancosFinais(q, unidade, chave.second);
                auto s = somas.find(chave);
                // The characters are copied explicitly: a plain QString copy would share the
                // buffer with chave and make the next row allocate a new one.
                if (s == somas.end())
                    s = somas.emplace(std::pair{QString(chave.first.constData(), chave.first.size()),
                                                QString(chave.second.constData(), chave.second.size())},
                                      Currency()).first;
                s->second = s->second + q.money(valor);
            }
        };
        soma(u"SELECT REOCLASSIFICACAO AS CLASSIFICACAO, REOORGAO || REOUNIDADE AS OU, REOVALOR AS VALOR "
             "FROM RECEITA_ORC"_s,
             m_recebido);
        // An annulment is booked under the classification and unit of the receipt it annuls, so
        // that both sums meet under one key.
        soma(u"SELECT R.REOCLASSIFICACAO AS CLASSIFICACAO, R.REOORGAO || R.REOUNIDADE AS OU, A.ROAVALOR AS VALOR "
             "FROM RECEITA_ORC_ANULACAO A JOIN RECEITA_ORC R ON R.REOCOD = A.ROARECEITAORC"_s,
             m_anulado);
        // The query on the bank movements is skipped when the budget has no nature beginning with
        // 9, because campo would then not read its result.
        if (!db.exists(u"SELECT 1 FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM ORCAMENTORECEITA "
                       "WHERE SUBSTRING(ORCNATUREZARECEITA FROM 1 FOR 1) = '9')"_s))
            return;
        // DISTINCT comes before the joins: a nature listed twice for the same budget entry would
        // otherwise count each movement twice.
        platform::Query q = db.query(
            u"SELECT C.ORCCLASSIFICACAO, SUM(CASE M.MBASUBTIPOLANC WHEN 'F' THEN M.MBAVALOR "
            "WHEN 'X' THEN -M.MBAVALOR ELSE 0 END) AS VALOR FROM (SELECT DISTINCT ORCORCAMENTORECEITA, "
            "ORCCLASSIFICACAO FROM ORCAMENTORECEITACONTA WHERE SUBSTRING(ORCCLASSIFICACAO FROM 1 FOR 1) = '9') C "
            "JOIN RECEITA_ORC R ON R.REOORCAMENTORECEITA = C.ORCORCAMENTORECEITA "
            "JOIN MOV_BANCO M ON M.MBACODRECEITAORC = R.REOCOD GROUP BY C.ORCCLASSIFICACAO"_s);
        q.exec();
        const int classificacao = q.indexOf(u"ORCCLASSIFICACAO"_s), valor = q.indexOf(u"VALOR"_s);
        // A null sum is not stored, and campo writes "0,00" for a nature it does not find. The key
        // is cut like the one campo searches with.
        while (q.next())
            if (!q.isNull(valor))
                m_deduzido[semBrancosFinais(q, classificacao)] = q.money(valor);
    }

    platform::Database &m_db;
    std::map<std::pair<QString, QString>, Currency> m_recebido, m_anulado;
    std::map<QString, Currency> m_deduzido;
};

}

// Writes block L from the ledger tables. The statements read them without a period; of the two
// competences, only the start one is used, for the year in L300. The stages up to L150 must run
// before L250, which writes the sums they gather.
void GeraBlocoLContabil(const ContextoManad &ctx, const EntidadeManad &ent, platform::Database &db, ArquivoManad &a)
{
    const QString ano = QString::number(ctx.Exercicio);
    const QString anoCredito = ctx.CompetenciaInicial.mid(2, 4);
    const QString cnpj = ent.Cnpj;
    // Declared before the stages, whose hooks and fields hold references to it; the same holds for
    // somas and realizado.
    EmpenhosDoRazaoManad empenhos;
    // The same eight opening fields as in the SIM version, from the columns of EMPENHO.
    const LayoutManad empenho{Col(u"EMPORGAO"_s), Col(u"EMPUNIDADE"_s), Col(u"EMPFUNCAO"_s), Col(u"EMPSUBFUNCAO"_s),
                              Col(u"EMPPROGRAMA"_s), Lit(u"0001"_s), Col(u"EMPPA"_s), Col(u"EMPNATUREZA"_s)};
    LayoutManad l050 = empenho;
    l050.insert(l050.end(), {Lit(u"1"_s), Lit(u"1"_s), Col(u"EMPNUMERO"_s), DataCol(u"EMPDATA"_s), Val(u"EMPVALOR"_s),
                             Lit(u"D"_s), Col(u"EMPDOCPESSOA"_s), Reg([](const platform::Query &q) {
                                 // Cut before the characters outside the allowed set are dropped.
                                 return RemoveCaracteresInvalidos(q.text(u"EMPHISTORICO"_s).left(500));
                             })});
    LayoutManad l050a = empenho;
    l050a.insert(l050a.end(), {Lit({}), Lit({}), Col(u"EMPNUMERO"_s), DataCol(u"EMPDATA"_s), Val(u"EMAVALOR"_s),
                               Lit(u"C"_s), Col(u"EMPDOCPESSOA"_s), Reg([](const platform::Query &q) {
                                   return RemoveCaracteresInvalidos(q.text(u"EMAHISTORICO"_s));
                               })});
    // The liquidation and payment lines take their commitment's fields from the commitments
    // gathered on L050's pass.
    const auto l100 = [&empenhos](const QString &data, const QString &valor, const QString &dc, const QString &texto) {
        return LayoutManad{empenhos.numero(), empenhos.numero(), DataCol(data), Val(valor), Lit(dc), Lit(texto)};
    };
    const auto l150 = [&empenhos](const QString &data, const QString &valor, const QString &dc, const QString &texto) {
        return LayoutManad{empenhos.numero(), Col(u"PAGDOC"_s), DataCol(data), Val(valor), Lit(dc), Lit(texto),
                           Lit(u"0001"_s), empenhos.orgaoUnidade(), Lit({}), Lit({})};
    };
    // L250's committed, liquidated and paid sums of each budget line, gathered on the
    // passes of the stages that read the same rows (summing them per line in L250's
    // statement read every commitment, liquidation and payment again).
    struct SomasDotacao {
        Currency empenhado, liquidado, pago;
    };
    // Keyed by the budget line: what EMPDOTACAO holds in a commitment is looked up as DOTREDUZIDO
    // in L250.
    std::map<qint64, SomasDotacao> somas;
    // The row's amount in column valor added to (or taken from) its budget line's sum:
    // without empenho the row is a commitment's, gathered for the later stages, and its
    // own EMPDOTACAO names the line; with empenho the line is that of the commitment
    // whose EMPCOD the column holds (a row without one gives no line and no sum).
    const auto soma = [&somas, &empenhos](Currency SomasDotacao::*campo, const QString &valor, bool subtrai,
                                          const QString &empenho = {}) {
        // campo points to the member to change, so one function serves all three sums. The
        // positions are cached inside it, one set for each stage.
        return [&somas, &empenhos, campo, valor, subtrai, empenho, dotacao = -1, coluna = -1,
                chave = -1](const platform::Query &q) mutable {
            if (coluna < 0) {
                dotacao = q.indexOf(u"EMPDOTACAO"_s);
                coluna = q.indexOf(valor);
                if (!empenho.isEmpty())
                    chave = q.indexOf(empenho);
            }
            qint64 linha = 0;
            if (empenho.isEmpty()) {
                // The commitment is gathered before its budget line is tested: without one it adds
                // to no sum, but its liquidations and payments must still find it.
                empenhos.acrescenta(q);
                if (q.isNull(dotacao))
                    return;
                linha = q.value(dotacao).toLongLong();
            } else {
                // Besides giving the budget line, this look-up sets the current commitment that
                // semEmpenho and the line's fields read for the same row.
                const EmpenhosDoRazaoManad::Empenho *e = empenhos.busca(q, chave);
                if (!e || !e->temDotacao)
                    return;
                linha = e->dotacao;
            }
            if (q.isNull(coluna))
                return;
            Currency &total = somas[linha].*campo;
            // A commitment of 1000,00 and an annulment of 200,00 on the same budget line leave
            // 800,00.
            total = subtrai ? total - q.money(coluna) : total + q.money(coluna);
        };
    };
    // Meaningful only after the row's visita has called busca, which executaEtapa guarantees by
    // calling visita first.
    const auto semEmpenho = [&empenhos](const platform::Query &) { return empenhos.atual() == nullptr; };
    // A budget line without movement is written as "0,00". The search does not insert, so the map
    // stays as the earlier stages left it.
    const auto somada = [&somas](Currency SomasDotacao::*campo) {
        return Reg([&somas, campo](const platform::Query &q) {
            const auto s = somas.find(q.integer(u"DOTREDUZIDO"_s));
            return FormataValorManad(QVariant::fromValue(s == somas.end() ? Currency() : s->second.*campo));
        });
    };
    // The bars count each stage's own table, the three large ones in one statement.
    platform::Query conta = db.query(u"SELECT (SELECT COUNT(*) FROM EMPENHO) AS EMP, (SELECT COUNT(*) FROM LIQUIDACAO) "
                                     "AS LIQ, (SELECT COUNT(*) FROM PAGAMENTO) AS PAG FROM RDB$DATABASE"_s);
    conta.exec();
    conta.next();
    const auto comTotal = [](EtapaManad e, qint64 total) {
        e.total = total;
        return e;
    };
    RealizadoReceitaManad realizado(db);
    // Has to come before the first stage, so that the gathering does not keep enlarging the
    // vector.
    empenhos.reserva(conta.integer(u"EMP"_s));
    // The stages are filled by position: after the test that omits come the count statement, the
    // total (-1 when unknown) and visita. A member inserted in the middle of EtapaManad would
    // shift them. The annulment stages count their own table alone, which is cheaper than counting
    // the join.
    const std::vector<EtapaManad> etapas = {
        comTotal({u"L050 Empenhos/Empenhos"_s, u"L050"_s, u"SELECT E.EMPORGAO, E.EMPUNIDADE, E.EMPFUNCAO, E.EMPSUBFUNCAO, E.EMPPROGRAMA, E.EMPPA, E.EMPNATUREZA, "
                  "E.EMPNUMERO, E.EMPDATA, E.EMPDOCPESSOA, E.EMPVALOR, E.EMPHISTORICO, E.EMPDOTACAO, E.EMPCOD "
                  "FROM EMPENHO E ORDER BY E.EMPCOD"_s, {}, l050, {}, {}, {}, -1,
                  soma(&SomasDotacao::empenhado, u"EMPVALOR"_s, false)},
                 conta.integer(u"EMP"_s)),
        {u"L050 Empenho/Anulação"_s, u"L050"_s,
         u"SELECT E.EMPORGAO, E.EMPUNIDADE, E.EMPFUNCAO, E.EMPSUBFUNCAO, E.EMPPROGRAMA, E.EMPPA, E.EMPNATUREZA, "
         "E.EMPNUMERO, E.EMPDATA, E.EMPDOCPESSOA, A.EMAVALOR, A.EMAHISTORICO, A.EMAEMPENHO "
         "FROM EMPENHOANULACAO A JOIN EMPENHO E ON E.EMPCOD = A.EMAEMPENHO "
         "ORDER BY A.EMAEMPENHO, A.EMADATA, A.EMAVALOR"_s,
         {}, l050a, {}, {}, u"SELECT COUNT(*) AS N FROM EMPENHOANULACAO"_s, -1,
         soma(&SomasDotacao::empenhado, u"EMAVALOR"_s, true, u"EMAEMPENHO"_s)},
        comTotal({u"L100 Liquidação"_s, u"L100"_s,
                  u"SELECT L.LIQEMPENHO, L.LIQDATA, L.LIQVALOR FROM LIQUIDACAO L ORDER BY L.LIQCOD"_s,
                  {}, l100(u"LIQDATA"_s, u"LIQVALOR"_s, u"D"_s, u"Liquidação de empenho conforme nota"_s), {},
                  semEmpenho, {}, -1, soma(&SomasDotacao::liquidado, u"LIQVALOR"_s, false, u"LIQEMPENHO"_s)},
                 conta.integer(u"LIQ"_s)),
        {u"L100 Liquidação/Anulação"_s, u"L100"_s,
         u"SELECT L.LIQEMPENHO, A.LQADATA, A.LQAVALOR FROM LIQUIDACAOANULACAO A "
         "JOIN LIQUIDACAO L ON L.LIQCOD = A.LQALIQUIDACAO ORDER BY A.LQALIQUIDACAO, A.LQADATA, A.LQAVALOR"_s,
         {}, l100(u"LQADATA"_s, u"LQAVALOR"_s, u"C"_s, u"Cancelamento de Liquidação de empenho conforme nota"_s), {},
         semEmpenho, u"SELECT COUNT(*) AS N FROM LIQUIDACAOANULACAO"_s, -1,
         soma(&SomasDotacao::liquidado, u"LQAVALOR"_s, true, u"LIQEMPENHO"_s)},
        comTotal({u" L150 pagamentos"_s, u"L150"_s,
                  u"SELECT P.PAGEMPENHO, P.PAGDOC, P.PAGDATA, P.PAGVALOR FROM PAGAMENTO P ORDER BY P.PAGCOD"_s,
                  {}, l150(u"PAGDATA"_s, u"PAGVALOR"_s, u"D"_s, u"Pagamento de empenho conforme nota"_s), {},
                  semEmpenho, {}, -1, soma(&SomasDotacao::pago, u"PAGVALOR"_s, false, u"PAGEMPENHO"_s)},
                 conta.integer(u"PAG"_s)),
        {u"L150 pagamento/Anulação"_s, u"L150"_s,
         u"SELECT P.PAGEMPENHO, P.PAGDOC, X.PAEDATA, X.PAEVALOR "
         "FROM PAGAMENTOESTORNO X JOIN PAGAMENTO P ON P.PAGCOD = X.PAEPAGAMENTO "
         "ORDER BY X.PAEPAGAMENTO, X.PAEDATA, X.PAEVALOR"_s,
         {}, l150(u"PAEDATA"_s, u"PAEVALOR"_s, u"C"_s, u"Cancelamento de Pagamento de empenho conforme nota"_s), {},
         semEmpenho, u"SELECT COUNT(*) AS N FROM PAGAMENTOESTORNO"_s, -1,
         soma(&SomasDotacao::pago, u"PAEVALOR"_s, true, u"PAGEMPENHO"_s)},
        {u"L200 Balancete Receita"_s, u"L200"_s,
         u"SELECT O.ORCNATUREZARECEITA, O.ORCORGAO, O.ORCUNIDADE, O.ORCPREVISAO, O.ORCNOME, "
         "O.ORCORGAO || O.ORCUNIDADE AS OU FROM ORCAMENTORECEITA O ORDER BY O.ORCCOD"_s,
         {},
         {Lit(ano), Col(u"ORCNATUREZARECEITA"_s),
          Cols({u"ORCORGAO"_s, u"ORCUNIDADE"_s}),
          Val(u"ORCPREVISAO"_s), realizado.campo(), Lit({}),
          Reg([](const platform::Query &q) { return q.text(u"ORCNOME"_s).left(100); }), Lit(u"S"_s), Lit(u"5"_s)},
         {}, {}},
        {u"L250 Balancete Despesa"_s, u"L250"_s,
         u"SELECT D.*, "
         "(SELECT SUM(C.CADVALOR) FROM CREDITOADICIONALDETALHE C WHERE C.CADTIPO = 'S' AND C.CADDOTACAO = D.DOTREDUZIDO) AS SUPLEMENTADO, "
         "(SELECT SUM(C.CADVALOR) FROM CREDITOADICIONALDETALHE C WHERE C.CADTIPO = 'A' AND C.CADDOTACAO = D.DOTREDUZIDO) AS REDUZIDO "
         "FROM DOTACOES D ORDER BY D.DOTREDUZIDO"_s,
         {},
         {Lit(ano), Col(u"DOTCODORGAO"_s), Col(u"DOTCODUNIDADE"_s), Col(u"DOTCODFUNCAO"_s), Col(u"DOTCODSUBFUNCAO"_s),
          Col(u"DOTCODPROGRAMA"_s), Lit(u"0001"_s), Col(u"DOTNUMIDENT"_s), Lit(u"00"_s), Col(u"DOTELEMENTO"_s), Lit({}),
          Val(u"DOTVALOR"_s), Lit(u"0,00"_s), Val(u"SUPLEMENTADO"_s), Lit(u"0,00"_s), Lit(u"0,00"_s),
          Val(u"REDUZIDO"_s), Lit(u"0,00"_s), Lit(u"0,00"_s), somada(&SomasDotacao::empenhado),
          somada(&SomasDotacao::liquidado), somada(&SomasDotacao::pago),
          Lit({})},
         {}, {}},
    };
    // The order of the list is a rule here too: L050 gathers the commitments, L100 and L150 look
    // them up, and L250 writes the sums.
    for (const EtapaManad &e : etapas)
        executaEtapa(ctx, db, a, e);

    // L300: the credit lines of the resources A, S, E and O, then the reductions.
    etapa(ctx, u"L300 Abertura de Créditos"_s);
    // One statement for two passes: %1 takes the condition that separates the credits from the
    // reductions.
    const QString creditos =
        u"SELECT L.LEINUMERO, C.CADTIPO, C.CADFONTE, C.CADVALOR FROM CREDITOADICIONALDETALHE C "
        "JOIN CREDITOADICIONAL A ON A.CRACOD = C.CADCREDITOADICIONAL JOIN LEIMUNICIPAL L ON L.LEICOD = A.CRALEI "
        "WHERE %1 ORDER BY C.CADCREDITOADICIONAL, C.CADCOD"_s;
    // COALESCE lets a detail without a type through, which a plain comparison with 'A' would drop.
    platform::Query credito = db.query(
        creditos.arg(u"COALESCE(C.CADTIPO, '') <> 'A' AND C.CADFONTE IN ('A', 'S', 'E', 'O')"_s));
    credito.exec();
    while (credito.next()) {
        const QString t = credito.text(u"CADTIPO"_s);
        const QString f = credito.text(u"CADFONTE"_s);
        const QString tipo = t == u"S"_s ? u"1"_s : t == u"E"_s ? u"3"_s : t == u"X"_s ? u"2"_s : QString();
        // The statement admits only the sources A, S, E and O, so the "5" at the end is the code
        // for A.
        const QString recurso = f == u"S"_s ? u"1"_s : f == u"E"_s ? u"2"_s : f == u"O"_s ? u"3"_s : u"5"_s;
        a.acrescenta(u"L300"_s, {texto(credito, u"LEINUMERO"_s), u"0101"_s + anoCredito,
                                 FormataValorManad(credito.value(u"CADVALOR"_s)), u"0,00"_s, tipo, recurso});
    }
    // Here each reduction carries the law of its own credit, unlike the SIM version, and puts its
    // amount in the second amount field.
    platform::Query reducao = db.query(creditos.arg(u"C.CADTIPO = 'A'"_s));
    reducao.exec();
    while (reducao.next())
        a.acrescenta(u"L300"_s, {texto(reducao, u"LEINUMERO"_s), u"0101"_s + anoCredito, u"0,00"_s,
                                 FormataValorManad(reducao.value(u"CADVALOR"_s)), {}, u"5"_s});
    progresso(ctx, 1, 1);

    // These registries are not kept by year: their rows are read whole, and the exercise is
    // written in front of each.
    const std::vector<EtapaManad> registros = {
        {u"L350 Órgãos"_s, u"L350"_s, u"SELECT ORGCODIGO, ORGNOME FROM ORGAO ORDER BY ORGCODIGO"_s, {},
         {Lit(ano), Col(u"ORGCODIGO"_s), Col(u"ORGNOME"_s)}, {}, {}},
        {u"L400 Unidades Orçamentárias"_s, u"L400"_s,
         u"SELECT UNDCODORGAO, UNDCODIGO, UNDNOME FROM UNIDADEORCAMENTARIA ORDER BY UNDCODORGAO, UNDCODIGO"_s, {},
         {Lit(ano), Col(u"UNDCODORGAO"_s), Col(u"UNDCODIGO"_s), Col(u"UNDNOME"_s), Lit(u"01"_s), Lit(cnpj)}, {}, {}},
    };
    for (const EtapaManad &e : registros)
        executaEtapa(ctx, db, a, e);
    classificacoesManad(ctx, db, a, ano);
    executaEtapa(ctx, db, a,
                 {u"L650 PROJETOS E ATIVIDADES"_s, u"L650"_s,
                  u"SELECT PRJNUMIDENT, PRJNOME FROM PROJETOSATIVIDADES ORDER BY PRJNUMIDENT, PRJNOME"_s, {},
                  {Lit(ano), Col(u"PRJNUMIDENT"_s),
                   Reg([](const platform::Query &q) { return q.text(u"PRJNOME"_s).trimmed(); }), Lit(u"01"_s)},
                  {}, {}});
    // The bars of L700 and L750 move as if 1000 rows were expected.
    executaEtapa(ctx, db, a,
                 {u"L700 ELEMENTOS"_s, u"L700"_s,
                  u"SELECT DISTINCT N.NATCOD, N.NATNOME FROM NATUREZADESPESA N JOIN DOTACOES D ON D.DOTELEMENTO = N.NATCOD "
                  "ORDER BY 1, 2 DESC NULLS LAST"_s,
                  {}, {Lit(ano), Col(u"NATCOD"_s), Col(u"NATNOME"_s), Lit(u"A"_s), Lit(u"5"_s)}, u"NATCOD"_s, {}, {},
                  1000});
    // Does for EMPTIPOPESSOA what the SIM version does for its own column: type "2" gives kind 2
    // with the document in field 7, type "1" gives kind 1 with it in field 6, and other types give
    // kind 1 with the entity's CNPJ.
    const auto tipoCredor = [cnpj](const platform::Query &q, int campo) {
        const QString t = q.text(u"EMPTIPOPESSOA"_s);
        const QString doc = q.text(u"EMPDOCPESSOA"_s);
        if (t == u"2"_s)
            return campo == 5 ? u"2"_s : campo == 6 ? QString() : doc;
        if (t == u"1"_s)
            return campo == 5 ? u"1"_s : campo == 6 ? doc : QString();
        return campo == 5 ? u"1"_s : campo == 6 ? cnpj : QString();
    };
    // A document may appear with several names or types. DISTINCT leaves one row for each
    // combination, the order puts the highest name first with nulls last, and the group column
    // takes that first row, so each document has one line.
    executaEtapa(ctx, db, a,
                 {u"L750 CREDORES"_s, u"L750"_s,
                  u"SELECT DISTINCT EMPDOCPESSOA, EMPNOMEPESSOA, EMPTIPOPESSOA FROM EMPENHO "
                  "ORDER BY EMPDOCPESSOA, EMPNOMEPESSOA DESC NULLS LAST, EMPTIPOPESSOA DESC NULLS LAST"_s,
                  {},
                  {Lit(ano), Col(u"EMPDOCPESSOA"_s), Col(u"EMPNOMEPESSOA"_s),
                   Reg([tipoCredor](const platform::Query &q) { return tipoCredor(q, 5); }),
                   Reg([tipoCredor](const platform::Query &q) { return tipoCredor(q, 6); }),
                   Reg([tipoCredor](const platform::Query &q) { return tipoCredor(q, 7); }), Lit({}), Lit(ent.Endereco),
                   Lit(ent.Cidade), Lit(ent.Uf), Lit(ent.Cep), Lit(u"Diversas Atividades"_s)},
                  u"EMPDOCPESSOA"_s, {}, {}, 1000});
}

// --- The run -----------------------------------------------------------------------

FimManad GeraManad(const ContextoManad &ctx, platform::Database &db)
{
    // Lets the window show its disabled buttons before the work begins.
    if (ctx.processaEventos)
        ctx.processaEventos();
    // Both competences are checked for either source, before the transaction starts, because the
    // start one opens the file's period in both cases. A bad one leaves as an exception and not as
    // a FimManad value.
    for (const QString &c : {ctx.CompetenciaInicial, ctx.CompetenciaFinal})
        if (!CompetenciaManadValida(c))
            throw ConversionError(u"'%1' não é uma competência válida"_s.arg(c));
    return platform::inTransaction(db, [&] {
        // The SIM test comes before the municipality test, so when both fail the caller hears of
        // the missing month. Either way the run ends before any line is built.
        if (ctx.BaseSim &&
            !db.exists(u"SELECT 1 FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM SIM_BD302 WHERE BD_COMPETENCIA = :C)"_s,
                       {{u"C"_s, ctx.CompetenciaFinal}}))
            return FimManad::SemSim;
        if (ctx.CodigoMunicipio.isEmpty())
            return FimManad::CodigoInvalido;
        // The period ends with the end competence for the SIM source and with December of the
        // exercise for the ledger: exercise 2024 gives 31122024.
        const QDate ultimoMes = ctx.BaseSim ? QDate(ctx.CompetenciaFinal.mid(2).toInt(), ctx.CompetenciaFinal.left(2).toInt(), 1)
                                            : QDate(ctx.Exercicio, 12, 1);
        const QString fim = ddmmyyyy(UltimoDiaDoMes(ultimoMes));
        // "01" in front of MMYYYY already is a ddmmyyyy date: "012024" gives "01012024".
        const QString inicio = u"01"_s + ctx.CompetenciaInicial;
        const EntidadeManad ent = leEntidade(db);
        // The lines are gathered in memory, so an error in any stage leaves the output file
        // untouched.
        ArquivoManad a;
        bloco0(ctx, ent, db, a, inicio, fim);
        etapa(ctx, u"L001 Lançamento financeiros Abertura"_s);
        // Opens block L and belongs before both versions of it; bloco9 closes the block with L990.
        a.acrescenta(u"L001"_s, {u"0"_s});
        if (ctx.BaseSim)
            GeraBlocoLSim(ctx, ent, db, a);
        else
            GeraBlocoLContabil(ctx, ent, db, a);
        // Must stay the last producer of lines, since its records count those before it.
        bloco9(ctx, a);
        // The file is written once, when every line and count is ready.
        platform::writeAnsiFile(CaminhoDirf(ctx.PastaSaida, u"MANAD.TXT"_s), a.linhas());
        return FimManad::Gerado;
    });
}

}
