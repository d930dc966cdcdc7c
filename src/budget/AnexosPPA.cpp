/*
 * Builds the annexes of a municipal multi-year plan as printable reports, refreshes stored yearly
 * and target amounts, and copies people into a table of a second database. The tree-shaped annexes
 * load the plan into a PlanoPPA snapshot inside a transaction, filter and total it in memory, and
 * turn it into nested Rows held by a RowTree; bands laid out afterwards print those rows by column
 * name. The reports start from basePPA, which supplies the shared header, footer and signature
 * block. Amounts are formatted to text as rows are filled, so sums must be made first. The two
 * widgets at the end connect buttons to these functions, and RegistraAnexosPPA makes the widgets
 * creatable by name.
 */
#include "AnexosPPA.h"

#include "Demonstrativo.h"
#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "registries/InfoEntidade.h"
#include "platform/CsvReader.h"
#include "platform/Handler.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QPushButton>
#include <QSet>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <tuple>

namespace budget {

using namespace platform::report;

namespace {

// Wraps literals that hold accented characters, which must be decoded as UTF-8. Plain ASCII texts
// in this code mostly use QStringLiteral directly.
QString U(const char *s)
{
    return QString::fromUtf8(s);
}

// --- The plan, read once per run --------------------------------------------------------

struct Iniciativa {
    QString elemento, objeto, natureza;
    // Index 0 is the first plan year, printed as 2014, and indexes 1 to 3 are 2015 to 2017.
    std::array<Currency, 4> anos{};
    Currency ano1() const { return anos[0]; }
    // The annexes show the last three years as one figure: with 100, 50, 60 and 70 in anos, ano1
    // gives 100 and this gives 180.
    Currency anos2a4() const { return anos[1] + anos[2] + anos[3]; }
};

// Filled by position in the PlanoPPA constructor, so the order of these fields must match the
// order of the values in that push_back. Swapping two QString fields would still compile and would
// silently exchange their contents.
struct AcaoPPA {
    int id = 0;
    QString codigo, nome, objeto, funcao, programa, eixo, secretaria, unidade;
    // Kept as QVariant so that a missing axis number or region stays distinguishable from zero;
    // the grouping code tests isNull on both.
    QVariant codigoEixo, regiao;
};

// Yearly amounts of one function. Even indexes hold the current amounts and odd ones the capital
// amounts, so a year's total is the sum of two neighbours, such as anos[2] + anos[3] for 2012.
struct FuncaoPPA {
    QString nome;
    std::array<Currency, 6> anos{};   // FUN2011, FUN2011CAP, FUN2012, FUN2012CAP, FUN2013, FUN2013CAP
};

struct ProgramaPPA {
    QString nome, objetivo;
};

// An in-memory copy of the four plan tables, which the annexes filter instead of running one query
// per level. It is not refreshed after construction, so each annex builds a new one inside its own
// transaction.
struct PlanoPPA {
    std::vector<AcaoPPA> acoes;   // ACAOCOD order
    std::map<int, std::vector<Iniciativa>> iniciativas;   // by action, element order
    // Both maps are keyed by the trimmed code, the same form that AcaoPPA keeps in funcao and
    // programa. A key left with padding blanks would not be found.
    std::map<QString, FuncaoPPA> funcoes;
    std::map<QString, ProgramaPPA> programas;

    explicit PlanoPPA(platform::Database &db)
    {
        // ACAOID breaks ties between equal action codes, so repeated runs list the actions in the
        // same order.
        platform::Query a = db.query(QStringLiteral(
            "SELECT ACAOID, ACAOCOD, ACAONOME, ACAOOBJETO, ACAOCODFUNCAO, ACAOCODPROGRAMA, ACAEIXO, ACACODEIXO, "
            "ACASECRETARIA, ACAREGIAO, ACAUNIDADEMEDIDA FROM ACOES ORDER BY ACAOCOD, ACAOID"));
        a.exec();
        while (a.next())
            acoes.push_back({int(a.integer(QStringLiteral("ACAOID"))), a.text(QStringLiteral("ACAOCOD")),
                             a.text(QStringLiteral("ACAONOME")), a.text(QStringLiteral("ACAOOBJETO")),
                             a.text(QStringLiteral("ACAOCODFUNCAO")).trimmed(),
                             a.text(QStringLiteral("ACAOCODPROGRAMA")).trimmed(), a.text(QStringLiteral("ACAEIXO")),
                             a.text(QStringLiteral("ACASECRETARIA")), a.text(QStringLiteral("ACAUNIDADEMEDIDA")),
                             a.value(QStringLiteral("ACACODEIXO")), a.value(QStringLiteral("ACAREGIAO"))});
        // The left join keeps initiatives whose element has no NATUREZADESPESA row, leaving
        // NATNOME null; an inner join would drop their amounts from the totals. The join also
        // relies on one nature row per code, since a second match would repeat the initiative and
        // count its amounts twice.
        platform::Query i = db.query(QStringLiteral(
            "SELECT I.ACAOID, I.INIELEMENTO, I.INIOBJETO, I.INIVANO1, I.INIVANO2, I.INIVANO3, I.INIVANO4, "
            "N.NATNOME FROM INICIATIVAS I LEFT JOIN NATUREZADESPESA N ON N.NATCOD = I.INIELEMENTO "
            "ORDER BY I.ACAOID, I.INIELEMENTO, I.INIID"));
        i.exec();
        while (i.next()) {
            Iniciativa x;
            x.elemento = i.text(QStringLiteral("INIELEMENTO"));
            x.objeto = i.text(QStringLiteral("INIOBJETO"));
            x.natureza = i.text(QStringLiteral("NATNOME"));
            for (int k = 0; k < 4; ++k)
                x.anos[size_t(k)] = i.money(QStringLiteral("INIVANO%1").arg(k + 1));
            iniciativas[i.integer(QStringLiteral("ACAOID"))].push_back(std::move(x));
        }
        platform::Query f = db.query(QStringLiteral(
            "SELECT FUNCODIGO, FUNNOME, FUN2011, FUN2011CAP, FUN2012, FUN2012CAP, FUN2013, FUN2013CAP FROM FUNCOES"));
        f.exec();
        // The order here defines the meaning of the indexes in FuncaoPPA::anos, which the annex
        // code uses as bare numbers. Keep the two in step.
        static const char *const colunas[] = {"FUN2011", "FUN2011CAP", "FUN2012", "FUN2012CAP", "FUN2013", "FUN2013CAP"};
        while (f.next()) {
            // The map entry is created on first access and filled in place. If two codes differ
            // only in surrounding blanks they share one entry, and the row read last wins.
            FuncaoPPA &x = funcoes[f.text(QStringLiteral("FUNCODIGO")).trimmed()];
            x.nome = f.text(QStringLiteral("FUNNOME"));
            for (size_t k = 0; k < 6; ++k)
                x.anos[k] = f.money(QLatin1String(colunas[k]));
        }
        platform::Query p = db.query(QStringLiteral("SELECT PROCODIGO, PRONOME, PROOBEJETO FROM PROGRAMAS"));
        p.exec();
        while (p.next())
            programas[p.text(QStringLiteral("PROCODIGO")).trimmed()] = {p.text(QStringLiteral("PRONOME")),
                                                                         p.text(QStringLiteral("PROOBEJETO"))};
    }

    const std::vector<Iniciativa> &daAcao(int id) const
    {
        // Lets an action without initiatives return a reference to an empty list without adding an
        // entry to the map, which a const method could not do. References to real entries stay
        // valid only as long as the plan object lives.
        static const std::vector<Iniciativa> nenhuma;
        const auto it = iniciativas.find(id);
        return it == iniciativas.end() ? nenhuma : it->second;
    }

    // The 2014 and 2015-2017 amounts of the initiatives of the actions chosen.
    template <typename Filtro>
    std::pair<Currency, Currency> anos(Filtro escolhe) const
    {
        // Adds up whatever actions the filter accepts, without asking whether their function or
        // programme is registered. A function's total can therefore include an action whose
        // programme code is absent from programas and so has no line of its own below it.
        std::pair<Currency, Currency> t;
        for (const AcaoPPA &a : acoes)
            if (escolhe(a))
                for (const Iniciativa &i : daAcao(a.id)) {
                    t.first += i.ano1();
                    t.second += i.anos2a4();
                }
        return t;
    }

    // Distinct values of the actions chosen, in order, that the look-up knows.
    template <typename Filtro, typename Chave>
    std::vector<QString> distintos(Filtro escolhe, Chave chave) const
    {
        // The set removes duplicates and sorts in one step. The order is that of text, so a code
        // "10" comes before "2". Unregistered values are still present here; funcoesDe and
        // programasDaFuncao drop them afterwards.
        std::set<QString> vistos;
        for (const AcaoPPA &a : acoes)
            if (escolhe(a))
                vistos.insert(chave(a));
        return {vistos.begin(), vistos.end()};
    }
    // The plan's functions (registered), in code order.
    template <typename Filtro>
    std::vector<QString> funcoesDe(Filtro escolhe) const
    {
        // Because codes missing from funcoes are skipped here, callers can use funcoes.at(f) on
        // each result without it throwing.
        std::vector<QString> r;
        for (const QString &f : distintos(escolhe, [](const AcaoPPA &a) { return a.funcao; }))
            if (funcoes.count(f))
                r.push_back(f);
        return r;
    }
    // The programmes (registered) of a function's actions, in code order.
    std::vector<QString> programasDaFuncao(const QString &funcao) const
    {
        // Looks at the function's actions across the whole plan, whatever their axis, region or
        // secretariat. Codes missing from programas are skipped, which is what makes the later
        // programas.at(p) calls valid.
        std::vector<QString> r;
        for (const QString &p : distintos([&](const AcaoPPA &a) { return a.funcao == funcao; },
                                          [](const AcaoPPA &a) { return a.programa; }))
            if (programas.count(p))
                r.push_back(p);
        return r;
    }
};

// Rows carry amounts as ready-made text, so a value that has passed through here can no longer be
// added. Compute totals on Currency first.
QVariant dinheiro(Currency c)
{
    return c.formatBr();
}

// "%2.2f": two decimals, no grouping, the decimal comma.
QString quantidade(qint64 q)
{
    // The quantity is a whole number, so the decimals are constant text: 1500 becomes "1500,00".
    return QString::number(q) + QStringLiteral(",00");
}

// A third of an amount, rounded to the cent.
Currency terco(Currency c)
{
    // llround rounds to the nearest unit, with halves going away from zero, and the result is then
    // cut to cents by rounding: a third of 100,00 gives 33,33 and a third of 200,00 gives 66,67.
    return Currency::fromUnits(std::llround(double(c.units()) / 3.0)).roundedToCents();
}

// --- The annexes' common frame ---------------------------------------------------------

struct Coluna {
    // A column title with its left edge and width in the report's layout units, shared by the
    // title labels and by the fields printed below them. Titles are right-aligned unless stated
    // otherwise, to sit over right-aligned amounts.
    QString titulo;
    double esquerda, largura;
    Align alinhamento = Align::Right;
};

// Printable width in millimetres, taken from the page size and side margins set on the report at
// that moment.
double larguraDe(const Report &r)
{
    QSizeF t = r.pageSize.size(QPageSize::Millimeter);
    return t.width() - r.margins.left() - r.margins.right();
}

// The page header ("GOVERNO MUNICIPAL DE ", the plan, the annex's title, the
// logo, the column titles), the page footer with the bare page number and the
// mayor's block over "PREFEITO" as the summary.
Report basePPA(const DadosPPA &d, const QString &titulo, const QString &rodape, QPageSize::PageSizeId papel,
               const std::vector<Coluna> &colunas = {})
{
    Report r;
    r.name = titulo;
    r.pageSize = QPageSize(papel);
    // The page size has to be assigned before this call, because the width is derived from it.
    // Letter and A4 give different widths, and the positions below that depend on w follow.
    const double w = larguraDe(r);
    r.variables[QStringLiteral("ENTIMAGEM")] = d.logo;
    Band &h = r.pageHeader;
    h.add(Item::picture({0, 0, 25, 16}, QStringLiteral("ENTIMAGEM")));
    // The text starts at 28, clear of the 25-wide picture, and gives up the same 28 on the right.
    // That is why the width is w - 56 and why the titles stay centred on the page.
    h.add(Item::label({28, 0, w - 56, 6}, QStringLiteral("GOVERNO MUNICIPAL DE ") + d.municipio, Align::Center)
              .withFont(FonteNegrito(10)));
    h.add(Item::label({28, 6, w - 56, 5}, QStringLiteral("Plano Plurianual - PPA 2014 - 2017"), Align::Center));
    h.add(Item::label({28, 11, w - 56, 5}, titulo, Align::Center).withFont(FonteNegrito()));
    // y tracks the bottom of the header. Without columns it stays at 17 and the band is 18 high;
    // with columns the titles take another 5.5, so the closing rule falls at 22.5 and the height
    // becomes 23.5.
    double y = 17;
    if (!colunas.empty()) {
        h.add(Item::rule({0, y, w, 0}));
        for (const Coluna &c : colunas)
            h.add(Item::label({c.esquerda, y + 0.5, c.largura, 4.5}, c.titulo, c.alinhamento).withFont(FonteNegrito()));
        y += 5.5;
    }
    h.add(Item::rule({0, y, w, 0}));
    h.height = y + 1;
    Band &f = r.pageFooter;
    f.height = 7;
    f.add(Item::rule({0, 1, w, 0}));
    f.add(Item::label({0, 2, w - 30, 4.5}, rodape));
    f.add(Item::pageNumber({w - 30, 2, 30, 4.5}, Align::Right, QStringLiteral("%1")));
    Band &s = r.summary;
    s.height = 22;
    // An 80-wide signature rule centred on the page, starting 40 to the left of the middle. The
    // space of 12 above it leaves room for signing.
    s.add(Item::rule({w / 2 - 40, 12, 80, 0}));
    s.add(Item::label({0, 12.5, w, 5}, d.prefeito, Align::Center));
    s.add(Item::label({0, 17, w, 5}, QStringLiteral("PREFEITO"), Align::Center).withFont(FonteNegrito()));
    return r;
}

// Takes only position and width from the column and aligns right regardless of the column's own
// alinhamento, so it is meant for amounts.
Item valor(const Coluna &c, const QString &campo, double y = 0)
{
    return Item::field({c.esquerda, y, c.largura, 4.5}, campo, Align::Right);
}

// A left-aligned field of one line height. With estica set the item is marked as stretched, which
// the annexes use for names and descriptions of unpredictable length.
Item texto(double x, double y, double w, const QString &campo, bool estica = false)
{
    Item i = Item::field({x, y, w, 4.5}, campo);
    return estica ? i.stretched() : i;
}

Item rotulo(double x, double y, double w, const QString &t, Align a = Align::Left)
{
    return Item::label({x, y, w, 4.5}, t, a).withFont(FonteNegrito());
}

}

// Reads what the report frame needs: municipality, mayor and logo. The mayor comes from the first
// ENTIDADE row by ENTCOD; with no row at all the name stays empty and the block prints only the
// title under the rule.
DadosPPA LeDadosPPA(platform::Database &db)
{
    DadosPPA d;
    TInfoEntidade info;
    info.Carrega(db);
    d.municipio = info.Municipio;
    platform::Query q = db.query(QStringLiteral("SELECT ENTRESPONSAVEL FROM ENTIDADE ORDER BY ENTCOD"));
    q.exec();
    if (q.next())
        d.prefeito = q.text(QStringLiteral("ENTRESPONSAVEL"));
    d.logo = LeCabecalhoOrcamento(db).imagem;
    return d;
}

// --- Year buttons and target refresh ---------------------------------------------------

bool AtualizaAnoFuncoes(platform::Database &db, int ano)
{
    // The year becomes part of a column name in the update below, and FUNCOES is used here with
    // columns for these three years only. Any other year returns false without touching the
    // database.
    if (ano < 2011 || ano > 2013)
        return false;
    return platform::inTransaction(db, [&] {
        // The sums below carry no year filter, so the connected database must belong to the
        // requested year. Comparing the year of the first ENTIDADE row, and refusing a null one,
        // keeps another year's amounts from being written under this year's columns.
        const QVariant exercicio = db.scalar(QStringLiteral("SELECT FIRST 1 ENTEXERCICIO FROM ENTIDADE ORDER BY ENTCOD"));
        if (exercicio.isNull() || exercicio.toInt() != ano) {
            // QString::arg replaces each occurrence of the lowest numbered marker, so the single
            // arg(ano) fills both places of %1 and the next call fills %2.
            platform::prompt().message(
                QString(),
                U("Os valores de %1 vêm do banco do exercício de %1; o banco conectado é do exercício de %2. "
                  "Nada foi gravado.")
                    .arg(ano)
                    .arg(exercicio.isNull() ? QStringLiteral("(sem exercício)") : exercicio.toString()),
                platform::PromptIcon::Warning);
            return false;
        }
        // Current (3) and capital (4) amounts per function.
        std::map<QString, std::pair<Currency, Currency>> porFuncao;
        // Adds one query's grouped sums into porFuncao, or subtracts them when sinal is negative.
        // The query must return the columns FUNCAO, CAT and VALOR. Categories other than 3 and 4
        // leave the amounts unchanged, though the function still gets an entry.
        const auto soma = [&](const QString &sql, int sinal) {
            platform::Query q = db.query(sql);
            q.exec();
            while (q.next()) {
                const QString cat = q.text(QStringLiteral("CAT"));
                auto &par = porFuncao[q.text(QStringLiteral("FUNCAO")).trimmed()];
                Currency &alvo = cat == QLatin1String("3") ? par.first : par.second;
                if (cat == QLatin1String("3") || cat == QLatin1String("4"))
                    alvo += sinal > 0 ? q.money(QStringLiteral("VALOR")) : -q.money(QStringLiteral("VALOR"));
            }
        };
        // For 2013 the amounts are the budgeted ones from DOTACOES, printed as "Fixado" in Annex
        // I. The two earlier years use commitments less their annulments, printed as "Realizado".
        if (ano == 2013) {
            soma(QStringLiteral("SELECT DOTCODFUNCAO AS FUNCAO, LEFT(DOTELEMENTO, 1) AS CAT, SUM(DOTVALOR) AS VALOR "
                                "FROM DOTACOES GROUP BY 1, 2"),
                 1);
        } else {
            soma(QStringLiteral("SELECT EMPFUNCAO AS FUNCAO, LEFT(EMPNATUREZA, 1) AS CAT, SUM(EMPVALOR) AS VALOR "
                                "FROM EMPENHO GROUP BY 1, 2"),
                 1);
            // Annulments are grouped by the function and category of the commitment they belong
            // to, so they reduce the same figure: 1000 committed and 250 annulled leave 750.
            soma(QStringLiteral("SELECT E.EMPFUNCAO AS FUNCAO, LEFT(E.EMPNATUREZA, 1) AS CAT, SUM(A.EMAVALOR) AS VALOR "
                                "FROM EMPENHO E JOIN EMPENHOANULACAO A ON A.EMAEMPENHO = E.EMPCOD GROUP BY 1, 2"),
                 -1);
            // A function and category annulled beyond what was committed would come out negative;
            // such a figure is stored as zero. This must follow both sums, since clamping between
            // them would have no effect on the final balance.
            for (auto &[f, par] : porFuncao) {
                par.first = std::max(par.first, Currency());
                par.second = std::max(par.second, Currency());
            }
        }
        // Codes are collected before the updates start, so the table is not being read while it is
        // changed. They are kept untrimmed for the WHERE clause and trimmed only for looking up
        // the sums.
        std::vector<QString> codigos;
        platform::Query f = db.query(QStringLiteral("SELECT FUNCODIGO FROM FUNCOES"));
        f.exec();
        while (f.next())
            codigos.push_back(f.text(QStringLiteral("FUNCODIGO")));
        // Both %1 markers take the year, so 2012 yields the columns FUN2012 and FUN2012CAP. Column
        // names cannot be bound as parameters, which is why they are put into the text.
        platform::Query u = db.query(QStringLiteral("UPDATE FUNCOES SET FUN%1 = :C, FUN%1CAP = :K WHERE FUNCODIGO = :F")
                                         .arg(ano));
        for (const QString &codigo : codigos) {
            // A function without any sums gets a fresh entry here and is written with zeros.
            // Amounts left over from an earlier refresh are thus replaced instead of surviving.
            const auto &par = porFuncao[codigo.trimmed()];
            u.bind(QStringLiteral("C"), par.first).bind(QStringLiteral("K"), par.second)
                .bind(QStringLiteral("F"), QVariant(codigo)).exec();
        }
        return true;
    });
}

// Copies the yearly sums of an action's initiatives into its METAS rows. When an action has
// several METAS rows, each receives the full sums and not a share, so adding those rows together
// would count the action more than once.
void AtualizaValoresMetas(platform::Database &db)
{
    platform::inTransaction(db, [&] {
        std::map<int, std::array<Currency, 4>> porAcao;
        platform::Query s = db.query(QStringLiteral(
            "SELECT ACAOID, SUM(INIVANO1) AS A1, SUM(INIVANO2) AS A2, SUM(INIVANO3) AS A3, SUM(INIVANO4) AS A4 "
            "FROM INICIATIVAS GROUP BY ACAOID"));
        s.exec();
        while (s.next())
            porAcao[s.integer(QStringLiteral("ACAOID"))] = {s.money(QStringLiteral("A1")), s.money(QStringLiteral("A2")),
                                                            s.money(QStringLiteral("A3")), s.money(QStringLiteral("A4"))};
        std::vector<int> acoes;
        // DISTINCT gives one update per action, and that update reaches all its rows through the
        // WHERE clause. The list comes from METAS, so actions that have no target rows cost
        // nothing.
        platform::Query m = db.query(QStringLiteral("SELECT DISTINCT ACAOID FROM METAS WHERE ACAOID IS NOT NULL"));
        m.exec();
        while (m.next())
            acoes.push_back(m.integer(QStringLiteral("ACAOID")));
        platform::Query u = db.query(QStringLiteral(
            "UPDATE METAS SET METANO1VALOR = :A1, METANO2VALOR = :A2, METANO3VALOR = :A3, METANO4VALOR = :A4 "
            "WHERE ACAOID = :ACAO"));
        for (const int acao : acoes) {
            // An action with targets but no initiatives is absent from the sums; the lookup then
            // creates four empty amounts, and its old values are overwritten with them.
            const std::array<Currency, 4> v = porAcao[acao];
            for (int k = 0; k < 4; ++k)
                u.bind(QStringLiteral("A%1").arg(k + 1), v[size_t(k)]);
            u.bind(QStringLiteral("ACAO"), acao).exec();
        }
    });
}

// --- Annex I ---------------------------------------------------------------------------

Report AnexoIPPA(platform::Database &db, const DadosPPA &dados)
{
    const QString titulo = U("AnexoI demonstrativo de áreas temáticas e programas de governo");
    Report r = basePPA(dados, titulo, QStringLiteral("PPA 2014-2017 - ") + titulo, QPageSize::Letter);
    const double w = larguraDe(r);
    // The tree is filled from the innermost level outwards: add stores a finished set of rows and
    // returns the value kept in the parent's FILHOS column. The nest calls further down must
    // follow the same order of levels: axis, function, programme, action, initiative.
    RowTree arvore;
    platform::inTransaction(db, [&] {
        const PlanoPPA plano(db);
        // Axes by number; a function's programmes and amounts are over all its actions.
        std::map<std::pair<qint64, QString>, bool> eixos;
        // The map serves as a sorted set of number and name pairs; its bool is never read. A
        // missing number becomes -1, which sorts before zero and positive numbers.
        for (const AcaoPPA &a : plano.acoes)
            eixos[{a.codigoEixo.isNull() ? -1 : a.codigoEixo.toLongLong(), a.eixo}] = true;
        Rows linhasEixos({QStringLiteral("ACAEIXO"), QStringLiteral("FILHOS")});
        for (const auto &[eixo, _] : eixos) {
            // The append after the programme loop fills these columns by position, so a column
            // added here needs its value at the same place there.
            Rows funcoes({QStringLiteral("F"), QStringLiteral("d2011"), QStringLiteral("d2011cap"), QStringLiteral("d2012"),
                          QStringLiteral("d2012cap"), QStringLiteral("fx2013"), QStringLiteral("fx2013cap"),
                          QStringLiteral("T11"), QStringLiteral("T12"), QStringLiteral("T13"), QStringLiteral("mediacor"),
                          QStringLiteral("mediacap"), QStringLiteral("MEDIAGERAL"), QStringLiteral("FILHOS")});
            const QString nomeEixo = eixo.second;
            // Functions are chosen by the axis name alone, while the list of axes is built from
            // number and name. Two numbers sharing a name therefore show the same functions.
            for (const QString &f : plano.funcoesDe([&](const AcaoPPA &a) { return a.eixo == nomeEixo; })) {
                const FuncaoPPA &x = plano.funcoes.at(f);
                const auto &v = x.anos;
                Rows programas({QStringLiteral("PROCODIGO"), QStringLiteral("PRONOME"), QStringLiteral("PROOBEJETO"),
                                QStringLiteral("corrente1"), QStringLiteral("corrente2"), QStringLiteral("capital1"),
                                QStringLiteral("capital2"), QStringLiteral("Total1"), QStringLiteral("Total2"),
                                QStringLiteral("totalgeral"), QStringLiteral("FILHOS")});
                for (const QString &p : plano.programasDaFuncao(f)) {
                    // Programme totals for current expense (c) and capital (k), with 1 for the
                    // first year and 2 for the other three together. They are filled while the
                    // initiatives are listed and so can be appended only after the action loop.
                    Currency c1, c2, k1, k2;
                    Rows acoes({QStringLiteral("ACAOCOD"), QStringLiteral("ACAONOME"), QStringLiteral("ACAOOBJETO"),
                                QStringLiteral("FILHOS")});
                    for (const AcaoPPA &a : plano.acoes) {
                        if (a.funcao != f || a.programa != p)
                            continue;
                        Rows iniciativas({QStringLiteral("INIELEMENTO"), QStringLiteral("INIOBJETO")});
                        for (const Iniciativa &i : plano.daAcao(a.id)) {
                            // The first character of the element decides the category. An element
                            // starting with 4 and yearly amounts 100, 50, 60 and 70 adds 100 to k1
                            // and 180 to k2. An element starting with any other character than 3
                            // or 4 is listed but enters neither total.
                            if (i.elemento.startsWith(u'3')) {
                                c1 += i.ano1();
                                c2 += i.anos2a4();
                            } else if (i.elemento.startsWith(u'4')) {
                                k1 += i.ano1();
                                k2 += i.anos2a4();
                            }
                            // Listed whether or not its element has a nature row: the lines add up.
                            iniciativas.append({i.elemento, i.objeto});
                        }
                        acoes.append({a.codigo, a.nome, a.objeto, arvore.add(std::move(iniciativas))});
                    }
                    const ProgramaPPA &prog = plano.programas.at(p);
                    programas.append({p, prog.nome, prog.objetivo, dinheiro(c1), dinheiro(c2), dinheiro(k1),
                                      dinheiro(k2), dinheiro(c1 + k1), dinheiro(c2 + k2), dinheiro(c1 + k1 + c2 + k2),
                                      arvore.add(std::move(acoes))});
                }
                // The overall average is taken from the full sum and not from the two rounded
                // averages, so it can differ from them by a cent: sums of 1,00 current and 1,00
                // capital show 0,33 and 0,33, but 0,67 overall.
                funcoes.append({x.nome, dinheiro(v[0]), dinheiro(v[1]), dinheiro(v[2]), dinheiro(v[3]), dinheiro(v[4]),
                                dinheiro(v[5]), dinheiro(v[0] + v[1]), dinheiro(v[2] + v[3]), dinheiro(v[4] + v[5]),
                                dinheiro(terco(v[0] + v[2] + v[4])), dinheiro(terco(v[1] + v[3] + v[5])),
                                dinheiro(terco(v[0] + v[1] + v[2] + v[3] + v[4] + v[5])), arvore.add(std::move(programas))});
            }
            linhasEixos.append({nomeEixo, arvore.add(std::move(funcoes))});
        }
        r.master.rows = std::move(linhasEixos);
    });

    // The axis heads each of its functions' pages.
    r.master.band.visible = false;
    // The hidden master band still drives the report: its rows are the axes and the functions hang
    // below them. The function rows have no ACAEIXO column, so the heading below takes that value
    // from the enclosing axis row.
    DataLevel &funcao = arvore.nest(r.master);
    Band &bf = funcao.band;
    bf.newPageBefore = true;
    bf.add(Item::computed({0, 0, w, 5}, [](const Context &c) { return QStringLiteral("Eixo - ") + c.field(QStringLiteral("ACAEIXO")).toString(); })
               .withFont(FonteNegrito(10)));
    bf.add(Item::computed({0, 5, w, 5},
                          [](const Context &c) { return U("Área Temática - ") + c.field(QStringLiteral("F")).toString(); })
               .withFont(FonteNegrito(10)));
    const Coluna anos[] = {{U("Realizado 2011"), 55, 35}, {U("Realizado 2012"), 90, 35}, {U("Fixado 2013"), 125, 35},
                           {U("Média"), 160, w - 160}};
    bf.add(Item::rule({0, 11, w, 0}));
    bf.add(rotulo(0, 11.5, 55, U("Referência Setorial")));
    for (const Coluna &c : anos)
        bf.add(rotulo(c.esquerda, 11.5, c.largura, c.titulo, Align::Right));
    // Each table line names the fields for 2011, 2012, 2013 and the average, in the order of the
    // anos columns above, since both are walked with the same index k.
    const struct {
        const char *nome;
        std::array<const char *, 4> campos;
    } linhasTabela[] = {{"Corrente", {"d2011", "d2012", "fx2013", "mediacor"}},
                        {"Capital", {"d2011cap", "d2012cap", "fx2013cap", "mediacap"}},
                        {"Total", {"T11", "T12", "T13", "MEDIAGERAL"}}};
    // The three lines land at 16.5, 21.5 and 26.5 and leave y at 31.5, from which the closing rule
    // and the band height follow. Another line in the table needs no other layout change.
    double y = 16.5;
    for (const auto &l : linhasTabela) {
        bf.add(Item::label({0, y, 55, 4.5}, U(l.nome)));
        for (size_t k = 0; k < 4; ++k)
            bf.add(valor(anos[k], QLatin1String(l.campos[k]), y));
        y += 5;
    }
    bf.add(Item::rule({0, y + 0.5, w, 0}));
    bf.height = y + 2;

    DataLevel &programa = arvore.nest(funcao);
    Band &bp = programa.band;
    bp.add(rotulo(0, 1, 25, QStringLiteral("PROGRAMA")));
    bp.add(texto(25, 1, 15, QStringLiteral("PROCODIGO")));
    bp.add(texto(40, 1, w - 40, QStringLiteral("PRONOME"), true));
    const Coluna valores[] = {{QStringLiteral("Valor 2014"), 80, 40}, {QStringLiteral("Valor 2015-2017"), 120, 40}};
    bp.add(rotulo(0, 7, 80, QStringLiteral("Categoria")));
    for (const Coluna &c : valores)
        bp.add(rotulo(c.esquerda, 7, c.largura, c.titulo, Align::Right));
    const struct {
        const char *nome, *um, *dois;
    } categorias[] = {{"Despesa Corrente", "corrente1", "corrente2"},
                      {"Despesa Capital", "capital1", "capital2"},
                      {"Valor Geral", "Total1", "Total2"}};
    // Restarts below the category titles. After three lines y is 27, so the grand total sits at
    // 27, the objective at 33, and the band ends at 39.
    y = 12;
    for (const auto &l : categorias) {
        bp.add(Item::label({0, y, 80, 4.5}, U(l.nome)));
        bp.add(valor(valores[0], QLatin1String(l.um), y));
        bp.add(valor(valores[1], QLatin1String(l.dois), y));
        y += 5;
    }
    // The grand total covers all four years, so it is centred under both amount columns, from 80
    // to 160, instead of standing in one of them.
    bp.add(Item::field({80, y, 80, 4.5}, QStringLiteral("totalgeral"), Align::Center).withFont(FonteNegrito()));
    bp.add(rotulo(0, y + 6, 25, QStringLiteral("Meta Global:")));
    bp.add(texto(25, y + 6, w - 25, QStringLiteral("PROOBEJETO"), true));
    bp.height = y + 12;

    DataLevel &acao = arvore.nest(programa);
    Band &ba = acao.band;
    ba.add(rotulo(0, 1, 15, U("Ação")));
    ba.add(texto(15, 1, 15, QStringLiteral("ACAOCOD")));
    ba.add(texto(30, 1, w - 30, QStringLiteral("ACAONOME"), true));
    ba.add(rotulo(0, 6.5, 30, U("Meta Específica:")));
    ba.add(texto(30, 6.5, w - 30, QStringLiteral("ACAOOBJETO"), true));
    ba.add(rotulo(0, 12, 40, QStringLiteral("Iniciativas")));
    ba.height = 17;
    DataLevel &iniciativa = arvore.nest(acao);
    iniciativa.band.height = 5;
    iniciativa.band.add(texto(5, 0, 25, QStringLiteral("INIELEMENTO")));
    iniciativa.band.add(texto(30, 0, w - 30, QStringLiteral("INIOBJETO"), true));
    return r;
}

// --- Annexes II and VI -----------------------------------------------------------------

namespace {

// The three amount columns of annexes II and VI (A4).
std::vector<Coluna> colunasConsolidado(const QString &primeira)
{
    // The columns end at 190, which is the 210 width of A4 less 20 for the side margins.
    // tresValores uses entries 1 to 3 by index, so the name column has to stay first.
    return {{primeira, 0, 100, Align::Left}, {QStringLiteral("2014"), 100, 30}, {QStringLiteral(" 2015 a 2017"), 130, 30},
            {QStringLiteral("Total"), 160, 30}};
}

// The 2014, 2015-2017 and total fields of a line.
void tresValores(Band &b, const std::vector<Coluna> &col, const QString &um, const QString &dois, const QString &soma)
{
    b.add(valor(col[1], um));
    b.add(valor(col[2], dois));
    b.add(valor(col[3], soma));
}

// Returns the values in the order UM, DOIS, SOMA, the same order in which the Annex II and VI rows
// declare those columns.
QVariantList anosESoma(std::pair<Currency, Currency> v)
{
    return {dinheiro(v.first), dinheiro(v.second), dinheiro(v.first + v.second)};
}

}

// Axis, function, programme and initiative, each line with three amounts. The totals of the upper
// levels are recomputed from the plan with a filter instead of being added up from the printed
// lines.
Report AnexoIIPPA(platform::Database &db, const DadosPPA &dados)
{
    const QString titulo = U("Anexo II - Demonstrativo Consolidado dos Programas por Eixo e Área Temática");
    const std::vector<Coluna> col = colunasConsolidado(QStringLiteral(" Eixo-Programa-Iniciativa"));
    Report r = basePPA(dados, titulo, QStringLiteral("PPA 2014-2017 - ") + titulo, QPageSize::A4, col);
    RowTree arvore;
    const QStringList valores{QStringLiteral("UM"), QStringLiteral("DOIS"), QStringLiteral("SOMA")};
    // Gives all levels the same tail: the three amounts and then FILHOS. A row must therefore be
    // appended as its name columns, the result of anosESoma, and the child value, in that order.
    const auto colunas = [&](QStringList nomes) {
        nomes += valores;
        nomes << QStringLiteral("FILHOS");
        return Rows(nomes);
    };
    platform::inTransaction(db, [&] {
        const PlanoPPA plano(db);
        // The map value keeps the original axis number, null included, because the key replaces
        // null with -1 and could not be compared with the actions later.
        std::map<std::pair<qint64, QString>, QVariant> eixos;
        for (const AcaoPPA &a : plano.acoes)
            eixos[{a.codigoEixo.isNull() ? -1 : a.codigoEixo.toLongLong(), a.eixo}] = a.codigoEixo;
        Rows linhasEixos = colunas({QStringLiteral("ACAEIXO")});
        for (const auto &[eixo, codigo] : eixos) {
            const QString nomeEixo = eixo.second;
            Rows funcoes = colunas({QStringLiteral("F")});
            for (const QString &f : plano.funcoesDe([&](const AcaoPPA &a) { return a.eixo == nomeEixo; })) {
                Rows programas = colunas({QStringLiteral("PROCODIGO"), QStringLiteral("PRONOME")});
                for (const QString &p : plano.programasDaFuncao(f)) {
                    Rows iniciativas = colunas({QStringLiteral("INIELEMENTO"), QStringLiteral("NATNOME")});
                    for (const AcaoPPA &a : plano.acoes)
                        if (a.funcao == f && a.programa == p)
                            // An element without a nature row is listed with an empty name.
                            for (const Iniciativa &i : plano.daAcao(a.id)) {
                                QVariantList l{i.elemento, i.natureza};
                                l += anosESoma({i.ano1(), i.anos2a4()});
                                // Initiatives have no level below them, but colunas adds the
                                // FILHOS column to their rows too, so the place is filled with -1.
                                l << -1;
                                iniciativas.append(std::move(l));
                            }
                    QVariantList l{p, plano.programas.at(p).nome};
                    l += anosESoma(plano.anos([&](const AcaoPPA &a) { return a.funcao == f && a.programa == p; }));
                    l << arvore.add(std::move(iniciativas));
                    programas.append(std::move(l));
                }
                QVariantList l{plano.funcoes.at(f).nome};
                // Covers all the function's actions, including those in other axes. A function
                // present in two axes is shown in both with its full amounts.
                l += anosESoma(plano.anos([&](const AcaoPPA &a) { return a.funcao == f; }));
                l << arvore.add(std::move(programas));
                funcoes.append(std::move(l));
            }
            QVariantList l{nomeEixo};
            // The axis total is selected by number, unlike the functions beneath it, which are
            // selected by name.
            l += anosESoma(plano.anos([&](const AcaoPPA &a) { return a.codigoEixo == codigo; }));
            l << arvore.add(std::move(funcoes));
            linhasEixos.append(std::move(l));
        }
        r.master.rows = std::move(linhasEixos);
    });
    // Lays out one level's line. The indent recuo is taken off the width, so the name always ends
    // at 100, where the first amount column begins.
    const auto linha = [&](DataLevel &n, TextFunction nome, double recuo, bool destaque) {
        n.band.height = 5;
        Item i = Item::computed({recuo, 0, 100 - recuo, 4.5}, std::move(nome)).stretched();
        if (destaque)
            i.withFont(FonteNegrito());
        n.band.add(i);
        tresValores(n.band, col, QStringLiteral("UM"), QStringLiteral("DOIS"), QStringLiteral("SOMA"));
    };
    const auto campo = [](const char *prefixo, const char *nome) {
        // The prefix is captured as an owned QString, but the QLatin1String only points at the
        // characters passed in. Call this with string literals, which outlive the report.
        return [p = U(prefixo), n = QLatin1String(nome)](const Context &c) { return p + c.field(n).toString(); };
    };
    r.master.band.newPageBefore = true;
    linha(r.master, campo("Eixo - ", "ACAEIXO"), 0, true);
    DataLevel &funcao = arvore.nest(r.master);
    linha(funcao, campo("Área Temática - ", "F"), 2, true);
    DataLevel &programa = arvore.nest(funcao);
    linha(programa,
          [](const Context &c) {
              return QStringLiteral("PROGRAMA ") + c.field(QStringLiteral("PROCODIGO")).toString() + QLatin1Char(' ')
                     + c.field(QStringLiteral("PRONOME")).toString();
          },
          4, false);
    DataLevel &iniciativa = arvore.nest(programa);
    iniciativa.band.height = 5;
    iniciativa.band.add(texto(6, 0, 20, QStringLiteral("INIELEMENTO")));
    iniciativa.band.add(texto(26, 0, 74, QStringLiteral("NATNOME"), true));
    tresValores(iniciativa.band, col, QStringLiteral("UM"), QStringLiteral("DOIS"), QStringLiteral("SOMA"));
    return r;
}

// A flat list with no nested levels. Programmes are read from the table itself, so those without
// any action are listed as well, with zero amounts.
Report AnexoVIPPA(platform::Database &db, const DadosPPA &dados)
{
    const QString titulo = QStringLiteral("Anexo VI - Demonstrativo Consolidado dos Programas");
    const std::vector<Coluna> col = colunasConsolidado(QStringLiteral("Programa"));
    Report r = basePPA(dados, titulo, QStringLiteral("PPA 2014-2017 - ") + titulo + QLatin1Char(' '), QPageSize::A4, col);
    Rows programas({QStringLiteral("PROCODIGO"), QStringLiteral("PRONOME"), QStringLiteral("UM"), QStringLiteral("DOIS"),
                    QStringLiteral("SOMA")});
    platform::inTransaction(db, [&] {
        const PlanoPPA plano(db);
        platform::Query q = db.query(QStringLiteral("SELECT PROCODIGO, PRONOME FROM PROGRAMAS ORDER BY PROCODIGO"));
        q.exec();
        while (q.next()) {
            // The trimmed code is used for matching the actions, whose codes were trimmed on
            // loading; the row itself keeps the code as read.
            const QString p = q.text(QStringLiteral("PROCODIGO")).trimmed();
            QVariantList l{q.text(QStringLiteral("PROCODIGO")), q.text(QStringLiteral("PRONOME"))};
            l += anosESoma(plano.anos([&](const AcaoPPA &a) { return a.programa == p; }));
            programas.append(std::move(l));
        }
    });
    r.master.rows = std::move(programas);
    r.master.band.height = 5;
    r.master.band.add(texto(0, 0, 14, QStringLiteral("PROCODIGO")));
    r.master.band.add(texto(14, 0, 86, QStringLiteral("PRONOME"), true));
    tresValores(r.master.band, col, QStringLiteral("UM"), QStringLiteral("DOIS"), QStringLiteral("SOMA"));
    return r;
}

// --- Annexes III and V -----------------------------------------------------------------

namespace {

// Regions, and under every region the plan's functions, each function's
// secretariats and under each the function's programmes (whether or not the
// secretariat has actions there). folhas gives a programme's lines.
template <typename Folhas, typename Valores>
Rows regioes(const PlanoPPA &plano, const RowTree &arvore, const QStringList &colunasValor, Folhas folhas,
             Valores valores)
{
    // The name columns vary by level, followed by the caller's amount columns and FILHOS. The list
    // returned by valores must have exactly as many entries as colunasValor, otherwise the child
    // value lands in the wrong column.
    const auto linhas = [&](QStringList nomes) {
        nomes += colunasValor;
        nomes << QStringLiteral("FILHOS");
        return Rows(nomes);
    };
    // Regions are told apart and ordered by number. A null region takes the smallest 64-bit value,
    // so it comes first and cannot be confused with an ordinary number such as 0 or -1.
    std::map<qint64, QVariant> distintas;
    for (const AcaoPPA &a : plano.acoes)
        distintas[a.regiao.isNull() ? std::numeric_limits<qint64>::min() : a.regiao.toLongLong()] = a.regiao;
    const std::vector<QString> funcoes = plano.funcoesDe([](const AcaoPPA &) { return true; });
    Rows r = linhas({QStringLiteral("ACAREGIAO")});
    for (const auto &[_, regiao] : distintas) {
        Rows fs = linhas({QStringLiteral("FUNNOME")});
        for (const QString &f : funcoes) {
            Rows ss = linhas({QStringLiteral("ACASECRETARIA")});
            for (const QString &s : plano.distintos([&](const AcaoPPA &a) { return a.funcao == f; },
                                                    [](const AcaoPPA &a) { return a.secretaria; })) {
                Rows ps = linhas({QStringLiteral("ACAOCODPROGRAMA"), QStringLiteral("PRONOME"), QStringLiteral("PROOBEJETO")});
                // The programmes depend only on the function, so a secretariat without actions in
                // one of them still gets the line, with zero amounts and an empty set of leaves.
                for (const QString &p : plano.programasDaFuncao(f)) {
                    QVariantList l{p, plano.programas.at(p).nome, plano.programas.at(p).objetivo};
                    // Each level calls valores with a looser filter than the one below:
                    // secretariat, function and programme, then secretariat and function, then
                    // function alone. The region is not part of any filter, so the same tree and
                    // amounts appear under each region.
                    l += valores([&](const AcaoPPA &a) { return a.secretaria == s && a.funcao == f && a.programa == p; });
                    l << arvore.add(folhas(s, f, p));
                    ps.append(std::move(l));
                }
                QVariantList l{s};
                l += valores([&](const AcaoPPA &a) { return a.secretaria == s && a.funcao == f; });
                l << arvore.add(std::move(ps));
                ss.append(std::move(l));
            }
            QVariantList l{plano.funcoes.at(f).nome};
            l += valores([&](const AcaoPPA &a) { return a.funcao == f; });
            l << arvore.add(std::move(ss));
            fs.append(std::move(l));
        }
        QVariantList l{regiao};
        // The region line takes the total of the whole plan.
        l += valores([](const AcaoPPA &) { return true; });
        l << arvore.add(std::move(fs));
        r.append(std::move(l));
    }
    return r;
}

}

// Physical targets by region, function, secretariat, programme and action. Only the action lines
// carry figures, and these are quantities from METAS and not money.
Report AnexoIIIPPA(platform::Database &db, const DadosPPA &dados)
{
    const QString titulo = U("Anexo III - Demonstrativo de Programas por Macrorregião de Planejamento");
    // The last column ends at 195.9, the 215.9 width of Letter less 20 for side margins. The field
    // beneath it uses w - 172 instead, so a change of margins must be carried over to this figure.
    Report r = basePPA(dados, titulo, QStringLiteral("PPA 2014-2017 - ") + titulo, QPageSize::Letter,
                       {{QStringLiteral("UND"), 110, 15, Align::Center},
                        {QStringLiteral("2014"), 125, 23},
                        {QStringLiteral("2015-2017"), 148, 24},
                        {QStringLiteral("Total"), 172, 23.9}});
    RowTree arvore;
    platform::inTransaction(db, [&] {
        const PlanoPPA plano(db);
        // Each action's target rows.
        std::map<int, std::vector<std::array<qint64, 4>>> metas;
        platform::Query m = db.query(QStringLiteral(
            "SELECT ACAOID, METAQTD1, METAQTD2, METAQTD3, METAQTD4 FROM METAS ORDER BY ACAOID, METAID"));
        m.exec();
        while (m.next())
            metas[m.integer(QStringLiteral("ACAOID"))].push_back(
                {m.value(QStringLiteral("METAQTD1")).toLongLong(), m.value(QStringLiteral("METAQTD2")).toLongLong(),
                 m.value(QStringLiteral("METAQTD3")).toLongLong(), m.value(QStringLiteral("METAQTD4")).toLongLong()});
        // Produces one line per target row, so an action with two targets appears twice and one
        // without targets not at all. Quantities 10, 20, 30 and 40 give "10,00" for the first
        // year, "90,00" for the other three and a total of 100.
        const auto folhas = [&](const QString &s, const QString &f, const QString &p) {
            Rows l({QStringLiteral("ACAOCOD"), QStringLiteral("ACAONOME"), QStringLiteral("ACAUNIDADEMEDIDA"),
                    QStringLiteral("Q1"), QStringLiteral("Q2"), QStringLiteral("QT")});
            for (const AcaoPPA &a : plano.acoes)
                if (a.secretaria == s && a.funcao == f && a.programa == p)
                    for (const auto &q : metas[a.id])
                        l.append({a.codigo, a.nome, a.unidade, quantidade(q[0]), quantidade(q[1] + q[2] + q[3]),
                                  Currency::fromInteger(q[0] + q[1] + q[2] + q[3]).formatBr()});
            return l;
        };
        // No amount columns are wanted here, so the column list is empty and valores returns an
        // empty list, which keeps the two in agreement.
        r.master.rows = regioes(plano, arvore, {}, folhas, [](auto) { return QVariantList{}; });
    });
    const double w = larguraDe(r);
    DataLevel *n = &r.master;
    n->band.newPageBefore = true;
    n->band.height = 6;
    n->band.add(rotulo(0, 0.5, 20, U("Região")));
    n->band.add(Item::computed({20, 0.5, w - 20, 4.5}, [](const Context &c) {
        return c.field(QStringLiteral("ACAREGIAO")).toString() + U(" Município - Zonas Urbana e Rural");
    }));
    // Adds a level below the given one with the usual line height. The explicit reference return
    // type is needed: with a deduced type the lambda would return a copy, and bands added to it
    // would not reach the report.
    const auto abaixo = [&](DataLevel &acima) -> DataLevel & {
        DataLevel &n = arvore.nest(acima);
        n.band.height = 5;
        return n;
    };
    DataLevel &funcao = abaixo(*n);
    funcao.band.add(rotulo(0, 0, 50, U("Área Temática \\ Secretaria")));
    funcao.band.add(texto(50, 0, w - 50, QStringLiteral("FUNNOME"), true));
    DataLevel &secretaria = abaixo(funcao);
    secretaria.band.add(texto(5, 0, w - 5, QStringLiteral("ACASECRETARIA"), true));
    DataLevel &programa = abaixo(secretaria);
    programa.band.add(texto(10, 0, 15, QStringLiteral("ACAOCODPROGRAMA")));
    programa.band.add(texto(25, 0, 85, QStringLiteral("PRONOME"), true));
    DataLevel &acao = abaixo(programa);
    acao.band.add(texto(15, 0, 12, QStringLiteral("ACAOCOD")));
    acao.band.add(texto(27, 0, 83, QStringLiteral("ACAONOME"), true));
    acao.band.add(Item::field({110, 0, 15, 4.5}, QStringLiteral("ACAUNIDADEMEDIDA"), Align::Center));
    // These positions repeat those of the column titles given to basePPA, so titles and figures
    // must be moved together.
    acao.band.add(valor({QString(), 125, 23}, QStringLiteral("Q1")));
    acao.band.add(valor({QString(), 148, 24}, QStringLiteral("Q2")));
    acao.band.add(valor({QString(), 172, w - 172}, QStringLiteral("QT")));
    return r;
}

// The same tree as Annex III, but with money at each level and initiatives as the leaves. The
// actions themselves have no line; their initiatives follow one another in action order.
Report AnexoVPPA(platform::Database &db, const DadosPPA &dados)
{
    const QString titulo = U("Anexo V - Demonstrativo de Iniciativas Valoradas por Região/Área Temática/Secretaria");
    Report r = basePPA(dados, titulo, QStringLiteral("PPA 2014-2017 - ") + titulo + U("/Ações"), QPageSize::Letter);
    RowTree arvore;
    platform::inTransaction(db, [&] {
        const PlanoPPA plano(db);
        const auto folhas = [&](const QString &s, const QString &f, const QString &p) {
            Rows l({QStringLiteral("INIELEMENTO"), QStringLiteral("INIOBJETO"), QStringLiteral("UM"), QStringLiteral("DOIS")});
            for (const AcaoPPA &a : plano.acoes)
                if (a.secretaria == s && a.funcao == f && a.programa == p)
                    for (const Iniciativa &i : plano.daAcao(a.id))
                        l.append({i.elemento, i.objeto, dinheiro(i.ano1()), dinheiro(i.anos2a4())});
            return l;
        };
        // Supplies the UM and DOIS columns at each level above the leaves. The parameter is
        // generic because regioes passes a different lambda type per level.
        const auto valores = [&](auto escolhe) {
            const auto v = plano.anos(escolhe);
            return QVariantList{dinheiro(v.first), dinheiro(v.second)};
        };
        r.master.rows = regioes(plano, arvore, {QStringLiteral("UM"), QStringLiteral("DOIS")}, folhas, valores);
    });
    const double w = larguraDe(r);
    // The first column runs from 140 to 167 and the second takes the rest of the page, so the name
    // fields must end at 140.
    const Coluna um{QString(), 140, 27}, dois{QString(), 167, w - 167};
    const auto valores = [&](Band &b, double y) {
        b.add(valor(um, QStringLiteral("UM"), y));
        b.add(valor(dois, QStringLiteral("DOIS"), y));
    };
    DataLevel *n = &r.master;
    n->band.newPageBefore = true;
    n->band.height = 6;
    n->band.add(rotulo(0, 0.5, 20, U("Região")));
    n->band.add(Item::computed({20, 0.5, 120, 4.5}, [](const Context &c) {
        return c.field(QStringLiteral("ACAREGIAO")).toString() + U(" -  Município - Zonas Urbana e Rural");
    }));
    valores(n->band, 0.5);
    const auto abaixo = [&](DataLevel &acima) -> DataLevel & {
        DataLevel &n = arvore.nest(acima);
        n.band.height = 5;
        return n;
    };
    DataLevel &funcao = abaixo(*n);
    funcao.band.add(rotulo(0, 0, 30, U("Área Temática")));
    funcao.band.add(texto(30, 0, 110, QStringLiteral("FUNNOME"), true));
    valores(funcao.band, 0);
    DataLevel &secretaria = abaixo(funcao);
    secretaria.band.add(rotulo(0, 0, 30, QStringLiteral("Secretaria")));
    secretaria.band.add(texto(30, 0, 110, QStringLiteral("ACASECRETARIA"), true));
    valores(secretaria.band, 0);
    DataLevel &programa = abaixo(secretaria);
    // Replaces the 5 set by abaixo: the programme band carries its own titles on the first line
    // and the data, amounts included, on the second at height 5.
    programa.band.height = 10;
    programa.band.add(rotulo(0, 0, 20, U("Ação")));
    programa.band.add(rotulo(20, 0, 30, QStringLiteral("Iniciativa")));
    programa.band.add(texto(0, 5, 20, QStringLiteral("ACAOCODPROGRAMA")));
    programa.band.add(texto(20, 5, 120, QStringLiteral("PROOBEJETO"), true));
    valores(programa.band, 5);
    DataLevel &iniciativa = abaixo(programa);
    iniciativa.band.add(texto(0, 0, 20, QStringLiteral("INIELEMENTO")));
    iniciativa.band.add(texto(20, 0, 120, QStringLiteral("INIOBJETO"), true));
    valores(iniciativa.band, 0);
    return r;
}

// --- Annex IV --------------------------------------------------------------------------

Report AnexoIVPPA(platform::Database &db, const DadosPPA &dados)
{
    const QString titulo = U("Anexo IV - Demonstrativo da origem e aplicação dos recursos do PPA");
    Report r = basePPA(dados, titulo, QStringLiteral("PPA 2014-2017 - ") + titulo, QPageSize::Letter);
    const double w = larguraDe(r);
    // One APLICACAO row with its trimmed code; um is the 2014 amount and dois the one for 2015 to
    // 2017.
    struct Aplicacao {
        QString codigo, nome;
        Currency um, dois;
    };
    std::vector<Aplicacao> linhas;
    platform::inTransaction(db, [&] {
        platform::Query q = db.query(
            QStringLiteral("SELECT APLCOD, APLNOME, APLVALOR1, APLVALOR2 FROM APLICACAO ORDER BY APLCOD"));
        q.exec();
        while (q.next())
            linhas.push_back({q.text(QStringLiteral("APLCOD")).trimmed(), q.text(QStringLiteral("APLNOME")),
                              q.money(QStringLiteral("APLVALOR1")), q.money(QStringLiteral("APLVALOR2"))});
    });
    // Sources below "30" (their totals over "10" and "20"), uses from "30" on
    // (totals over "30", "40" and "90"); a share over a zero total is 0,00.
    const auto secao = [&](bool origem) {
        const QStringList contadas = origem ? QStringList{QStringLiteral("10"), QStringLiteral("20")}
                                            : QStringList{QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("90")};
        Currency t1, t2;
        for (const Aplicacao &a : linhas)
            if (contadas.contains(a.codigo)) {
                t1 += a.um;
                t2 += a.dois;
            }
        Rows rows({QStringLiteral("APLNOME"), QStringLiteral("UM"), QStringLiteral("DOIS"), QStringLiteral("PARTE")});
        for (const Aplicacao &a : linhas) {
            // The codes are compared as text, character by character, so "100" counts as below
            // "30" and falls among the sources.
            if ((a.codigo < QLatin1String("30")) != origem)
                continue;
            // The percentage refers to the 2015 to 2017 amounts only: 25 out of a total of 200
            // gives 12,50. Testing for a zero total avoids a division by zero.
            const double parte = t2.isZero() ? 0.0 : double(a.dois.units()) / double(t2.units()) * 100.0;
            rows.append({a.nome, dinheiro(a.um), dinheiro(a.dois),
                         QString::number(parte, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))});
        }
        return std::tuple{rows, t1, t2};
    };
    auto [origens, total1, total2] = secao(true);
    auto [usos, t11, t12] = secao(false);
    // The totals are stored as report variables. The section rows below hold the names of these
    // variables in T1 and T2, not the amounts.
    r.variables[QStringLiteral("Total1")] = dinheiro(total1);
    r.variables[QStringLiteral("Total2")] = dinheiro(total2);
    r.variables[QStringLiteral("T11")] = dinheiro(t11);
    r.variables[QStringLiteral("T12")] = dinheiro(t12);
    const Coluna c1{QStringLiteral("2014"), 110, 30}, c2{QStringLiteral("2015 A 2017"), 140, 30},
        c3{QStringLiteral(" %"), 170, w - 170};
    Rows secoes({QStringLiteral("TITULO"), QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("FILHOS")});
    RowTree arvore;
    secoes.append({QStringLiteral("ORIGEM DOS RECURSOS"), QStringLiteral("Total1"), QStringLiteral("Total2"),
                   arvore.add(std::move(origens))});
    secoes.append({U("APLICAÇÃO DOS RECURSOS"), QStringLiteral("T11"), QStringLiteral("T12"), arvore.add(std::move(usos))});
    r.master.rows = std::move(secoes);
    Band &h = r.master.band;
    h.height = 8;
    h.add(Item::rule({0, 1, w, 0}));
    h.add(Item::field({0, 1.5, 110, 4.5}, QStringLiteral("TITULO")).withFont(FonteNegrito()));
    for (const Coluna &c : {c1, c2, c3})
        h.add(rotulo(c.esquerda, 1.5, c.largura, c.titulo, Align::Right));
    h.add(Item::rule({0, 6.5, w, 0}));
    DataLevel &linha = arvore.nest(r.master);
    linha.band.height = 5;
    linha.band.add(texto(0, 0, 110, QStringLiteral("APLNOME"), true));
    linha.band.add(valor(c1, QStringLiteral("UM")));
    linha.band.add(valor(c2, QStringLiteral("DOIS")));
    linha.band.add(valor(c3, QStringLiteral("PARTE")));
    // The footer belongs to the line level, so it closes each section after its last line and can
    // still read the section's T1 and T2.
    Band &f = linha.footer;
    f.height = 8;
    f.add(Item::rule({0, 0.5, w, 0}));
    f.add(rotulo(0, 1, 110, QStringLiteral("TOTAL")));
    // Resolves a total in two steps: the field gives a variable name, and the variable gives the
    // text. In the sources section T1 holds "Total1", so the value shown is that of the variable
    // Total1.
    const auto variavel = [](const char *coluna) {
        return [n = QLatin1String(coluna)](const Context &c) { return c.variable(c.field(n).toString()).toString(); };
    };
    f.add(Item::computed({c1.esquerda, 1, c1.largura, 4.5}, variavel("T1"), Align::Right).withFont(FonteNegrito()));
    f.add(Item::computed({c2.esquerda, 1, c2.largura, 4.5}, variavel("T2"), Align::Right).withFont(FonteNegrito()));
    f.add(rotulo(c3.esquerda, 1, c3.largura, QStringLiteral("100"), Align::Right));
    return r;
}

// --- The copy into the payroll database ------------------------------------------------

QString ConfiguracaoCopiaCaixa::arquivoLista() const
{
    // The file name is fixed; only the folder comes from the settings.
    return QDir(pastaLista).filePath(QStringLiteral("CAIXA_Abertura_Contas.csv"));
}

// Derives the second connection from the main one, changing the database path, user and password
// to those in the FolhaCon section. The database path and the list folder are trimmed and passed
// through mapFixedPath in the same way.
ConfiguracaoCopiaCaixa LeConfiguracaoCopiaCaixa(const platform::IniFile &ini, const platform::ConnectionSettings &principal)
{
    const QString secao = QStringLiteral("FolhaCon");
    ConfiguracaoCopiaCaixa c;
    c.folha = principal.otherDatabase(platform::mapFixedPath(ini.value(secao, QStringLiteral("Database")).trimmed()),
                                      ini.value(secao, QStringLiteral("User_Name")),
                                      ini.value(secao, QStringLiteral("Password")));
    c.pastaLista = platform::mapFixedPath(ini.value(secao, QStringLiteral("PastaLista")).trimmed());
    return c;
}

namespace {

// Translates ESTCOD to the code stored in ESTADO_CIVIL. A null is treated as 0, and any code
// without a case of its own, 4 included, falls to "8".
QString estadoCivil(const QVariant &cod)
{
    switch (cod.isNull() ? 0 : cod.toInt()) {
    case 1: return QStringLiteral("1");
    case 2: return QStringLiteral("2");
    case 3: return QStringLiteral("5");
    case 5: return QStringLiteral("7");
    default: return QStringLiteral("8");
    }
}

QString grauInstrucao(const QVariant &cod)
{
    // Indexed by the code less one, so code 1 gives "8" and code 8 gives "5". Null and anything
    // outside 1 to 10 give "0", and the range test must precede the lookup.
    static const char *const valores[] = {"8", "1", "2", "2", "4", "4", "4", "5", "6", "0"};
    const int c = cod.isNull() ? 0 : cod.toInt();
    return c >= 1 && c <= 10 ? QLatin1String(valores[c - 1]) : QStringLiteral("0");
}

// The first value per employee of a history read newest first.
std::map<qint64, QVariant> maisRecente(platform::Database &db, const QString &sql, const QString &chave,
                                       const QString &coluna)
{
    // try_emplace ignores a key that is already present, so the first row read for an employee is
    // the one kept. This gives the latest value only if the SQL sorts by date descending; plain
    // assignment would keep the oldest.
    std::map<qint64, QVariant> r;
    platform::Query q = db.query(sql);
    q.exec();
    while (q.next())
        r.try_emplace(q.value(chave).toLongLong(), q.value(coluna));
    return r;
}

}

// Adds people to CAIXA in two passes, first from the CSV list with name and CPF only, then from
// the employee tables with full data. Returns the number of rows inserted. Whoever is in the list
// is not added again from the employee tables.
int CopiaCaixa(platform::Database &folha, const QString &arquivoLista)
{
    // The list is read and checked before the transaction begins, so the database work starts only
    // once the file has been dealt with.
    const platform::CsvFile lista = platform::CsvFile::read(arquivoLista, false);
    lista.checkText();
    return platform::inTransaction(folha, [&] {
        // Trimmed CPFs already in CAIXA, extended after each insert. This prevents duplicates
        // within the list, between the two passes and on a repeated run.
        QSet<QString> cpfs;
        {
            platform::Query q = folha.query(QStringLiteral("SELECT CPF FROM CAIXA"));
            q.exec();
            while (q.next())
                cpfs.insert(q.text(QStringLiteral("CPF")).trimmed());
        }
        int inseridos = 0;
        platform::Query pessoa = folha.query(QStringLiteral("INSERT INTO CAIXA (NOME, CPF) VALUES (:NOME, :CPF)"));
        for (const platform::CsvFile::Record &r : lista.records()) {
            const QString nome = r.fields.value(0);
            // Restores leading zeros lost in the list: "123456789" becomes "00123456789". A longer
            // text is left as it is, because rightJustified does not truncate unless told to.
            const QString cpf = r.fields.value(1).rightJustified(11, u'0');
            if (cpfs.contains(cpf.trimmed()))
                continue;
            pessoa.bind(QStringLiteral("NOME"), QVariant(nome)).bind(QStringLiteral("CPF"), QVariant(cpf)).exec();
            cpfs.insert(cpf.trimmed());
            ++inseridos;
        }
        // The three histories are loaded once and looked up by employee code, which spares three
        // queries per employee in the loop below.
        const auto civil = maisRecente(folha, QStringLiteral("SELECT FUNCOD, ESTCOD FROM AUXESTADOCIVIL ORDER BY DATA DESC"),
                                       QStringLiteral("FUNCOD"), QStringLiteral("ESTCOD"));
        const auto grau = maisRecente(folha, QStringLiteral("SELECT FUNCOD, GRACOD FROM AUXGRAUINST ORDER BY DATA DESC"),
                                      QStringLiteral("FUNCOD"), QStringLiteral("GRACOD"));
        const auto renda = maisRecente(
            folha, QStringLiteral("SELECT FCAFUNCOD, FCASALBRUTO FROM FCADASTRAL ORDER BY DATA DESC"),
            QStringLiteral("FCAFUNCOD"), QStringLiteral("FCASALBRUTO"));
        // Paired by position with the valores array in the loop: entry i here is bound to entry i
        // there. Adding, removing or moving a column means the same change in both.
        static const char *const colunas[] = {
            "NOME", "NOME_ABREVIADO", "CPF", "PIS", "CTPS", "DATA_NASCIMETO", "LOCAL_NASCIMENTO", "UF_NASCIMENTO",
            "ESTADO_CIVIL", "CONJUGE", "PAI", "MAE", "SEXO", "RG", "RGEMISSOR", "REDATA", "OCUPACAO", "DATA_ADMISSAO",
            "ENDERECO", "BAIRRO", "CIDADE", "UF", "CEP", "DDD", "FONE", "EMAIL", "GRAUINSTRUCAO", "RENDA", "COMPET"};
        // Column names and placeholders come from the same array, so the two halves of the INSERT
        // cannot drift apart.
        QStringList nomes, parametros;
        for (const char *c : colunas) {
            nomes << QLatin1String(c);
            parametros << QLatin1Char(':') + QLatin1String(c);
        }
        platform::Query insere = folha.query(QStringLiteral("INSERT INTO CAIXA (%1) VALUES (%2)")
                                                 .arg(nomes.join(QStringLiteral(", ")), parametros.join(QStringLiteral(", "))));
        // The join limits the copy to employees with an FCADASTRAL row on exactly the bound DATA.
        // If an employee has several such rows, the CPF check in the loop lets only the first
        // through.
        platform::Query f = folha.query(QStringLiteral(
            "SELECT F.FUNCOD, F.FUNNOME, F.FUNCPF, F.FUNPASEP, F.FUNCARTTRABALHO, F.FUNCARTTRABSERIE, F.FUNDATANASC, "
            "F.FUNNATURALIDADE, F.FUNUF, F.FUNCONJUGE, F.FUNNOMEDOPAI, F.FUNNOMEDAMAE, F.FUNSEXO, F.FUNRG, "
            "F.FUNORGEMIRG, F.FUNRGEMISSAO, F.FUNDATAADMIC, F.FUNENDERECO, F.FUNENDBAIRRO, F.FUNCIDADE, F.FUNCEPEND, "
            "F.FUNTELEFONE, F.FUNEMAIL FROM FUNCIONARIOS F JOIN FCADASTRAL C ON F.FUNCOD = C.FCAFUNCOD "
            "WHERE C.DATA = :DATA"));
        f.bind(QStringLiteral("DATA"), QDate(2013, 9, 1)).exec();
        while (f.next()) {
            const QString cpf = f.text(QStringLiteral("FUNCPF"));
            if (cpfs.contains(cpf.trimmed()))
                continue;
            const qint64 cod = f.value(QStringLiteral("FUNCOD")).toLongLong();
            const QString nome = f.text(QStringLiteral("FUNNOME"));
            const QString sexo = f.text(QStringLiteral("FUNSEXO")).trimmed();
            // Keeps only the digits, so "12.345-678" is stored as "12345678".
            QString cep;
            for (const QChar ch : f.text(QStringLiteral("FUNCEPEND")))
                if (ch.isDigit())
                    cep += ch;
            // Returns a null QVariant when the employee has no entry in that history; estadoCivil
            // and grauInstrucao turn it into their default codes "8" and "0".
            const auto de = [&](const std::map<qint64, QVariant> &m) {
                const auto it = m.find(cod);
                return it == m.end() ? QVariant() : it->second;
            };
            const auto campo = [&](const char *c) { return f.value(QLatin1String(c)); };
            // The abbreviated name is filled only when the full one exceeds 33 characters: a name
            // of 40 gives its first 33, a shorter one leaves it empty. The empty QVariant near the
            // end holds the place of RENDA so that the last value keeps its index.
            const QVariant valores[] = {
                nome,
                nome.size() > 33 ? nome.left(33) : QString(),
                cpf,
                campo("FUNPASEP"),
                f.text(QStringLiteral("FUNCARTTRABALHO")) + f.text(QStringLiteral("FUNCARTTRABSERIE")),
                campo("FUNDATANASC"),
                campo("FUNNATURALIDADE"),
                campo("FUNUF"),
                estadoCivil(de(civil)),
                campo("FUNCONJUGE"),
                campo("FUNNOMEDOPAI"),
                campo("FUNNOMEDAMAE"),
                sexo == QLatin1String("M") ? QStringLiteral("2") : sexo == QLatin1String("F") ? QStringLiteral("1") : QString(),
                campo("FUNRG"),
                campo("FUNORGEMIRG"),
                campo("FUNRGEMISSAO"),
                QStringLiteral("298"),
                campo("FUNDATAADMIC"),
                campo("FUNENDERECO"),
                campo("FUNENDBAIRRO"),
                campo("FUNCIDADE"),
                campo("FUNUF"),
                cep,
                QStringLiteral("88"),
                campo("FUNTELEFONE"),
                campo("FUNEMAIL"),
                grauInstrucao(de(grau)),
                QVariant(),
                QStringLiteral("09")};
            // RENDA is skipped in the loop because it is bound separately as a Currency. All other
            // parameters are bound again for each employee, so nothing carries over from the
            // previous one.
            for (int i = 0; i < nomes.size(); ++i)
                if (nomes[i] != QLatin1String("RENDA"))
                    insere.bind(nomes[i], valores[i]);
            insere.bind(QStringLiteral("RENDA"), Currency::fromVariant(de(renda)));
            insere.exec();
            cpfs.insert(cpf.trimmed());
            ++inseridos;
        }
        return inseridos;
    });
}

// --- The windows -----------------------------------------------------------------------

namespace {

// Creates a button owned by dono and places it in the grid. The object name is set from the same
// text as the member's name, so the button can be found by it.
QPushButton *botao(QWidget *dono, QGridLayout *l, const char *nome, const QString &texto, int linha, int coluna)
{
    auto *b = new QPushButton(texto, dono);
    b->setObjectName(QLatin1String(nome));
    l->addWidget(b, linha, coluna);
    return b;
}

// The entity data is read again on each call, so a changed mayor or logo shows in the next
// preview. The function pointer type fits the annex functions, which share one signature.
void mostra(platform::Database &db, Report (*anexo)(platform::Database &, const DadosPPA &))
{
    Report r = anexo(db, LeDadosPPA(db));
    showPreview(r.prepare());
}

}

// Window with the year buttons, Annexes I, II and VI and the copy into the second database.
TFRAnx1::TFRAnx1(platform::MainWindow &principal, QWidget *parent) : QWidget(parent), m_principal(principal)
{
    setObjectName(QStringLiteral("TFRAnx1"));
    setWindowTitle(QStringLiteral("PPA- Anexo I"));
    auto *l = new QGridLayout(this);
    btn1 = botao(this, l, "btn1", QStringLiteral("2011"), 0, 0);
    SpeedButton1 = botao(this, l, "SpeedButton1", QStringLiteral("2012"), 0, 1);
    SpeedButton2 = botao(this, l, "SpeedButton2", QStringLiteral("2013"), 0, 2);
    BitBtn1 = botao(this, l, "BitBtn1", QStringLiteral("Anexo I"), 1, 0);
    btn2 = botao(this, l, "btn2", QStringLiteral("Anexo II"), 1, 1);
    SpeedButton3 = botao(this, l, "SpeedButton3", QString(), 1, 2);
    SpeedButton3->setToolTip(QStringLiteral("Anexo VI"));
    BitBtn2 = botao(this, l, "BitBtn2", QStringLiteral("Caixa"), 2, 0);
    platform::Database &db = principal.SQLConnection1;
    // Builds a click handler per year. The year is captured by value, since a ends with the call,
    // and db by reference to the main window's connection, so the main window has to outlive this
    // widget.
    const auto ano = [&db](int a) { return [&db, a] { platform::runHandler([&] { AtualizaAnoFuncoes(db, a); }); }; };
    connect(btn1, &QPushButton::clicked, this, ano(2011));
    connect(SpeedButton1, &QPushButton::clicked, this, ano(2012));
    connect(SpeedButton2, &QPushButton::clicked, this, ano(2013));
    connect(BitBtn1, &QPushButton::clicked, this, [&db] { platform::runHandler([&] { mostra(db, &AnexoIPPA); }); });
    connect(btn2, &QPushButton::clicked, this, [&db] { platform::runHandler([&] { mostra(db, &AnexoIIPPA); }); });
    connect(SpeedButton3, &QPushButton::clicked, this, [&db] { platform::runHandler([&] { mostra(db, &AnexoVIPPA); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [&db] {
        platform::runHandler([&] {
            // The settings are read at each click, so a change to the ini file takes effect
            // without restarting. The second connection is configured before it is opened and
            // exists only for the duration of the handler.
            const ConfiguracaoCopiaCaixa c =
                LeConfiguracaoCopiaCaixa(platform::IniFile(platform::settingsFilePath()), db.settings());
            platform::Database folha(QStringLiteral("folhaCon"));
            folha.configure(c.folha);
            folha.open();
            CopiaCaixa(folha, c.arquivoLista());
            folha.close();
        });
    });
}

// Window with Annexes III, IV and V and the refresh of the target amounts. As in TFRAnx1, the
// handlers keep a reference to the main window's connection.
TFrAnexo3::TFrAnexo3(platform::MainWindow &principal, QWidget *parent) : QWidget(parent), m_principal(principal)
{
    setObjectName(QStringLiteral("TFrAnexo3"));
    setWindowTitle(QStringLiteral("FrAnexo3"));
    auto *l = new QGridLayout(this);
    BitBtn1 = botao(this, l, "BitBtn1", QStringLiteral("Anexo III"), 0, 0);
    BitBtn2 = botao(this, l, "BitBtn2", QStringLiteral("AnexoIV"), 0, 1);
    BitBtn3 = botao(this, l, "BitBtn3", QStringLiteral("Anexo V"), 0, 2);
    SpeedButton1 = botao(this, l, "SpeedButton1", QString(), 1, 0);
    SpeedButton1->setToolTip(QStringLiteral("Atualizar valores das metas"));
    platform::Database &db = principal.SQLConnection1;
    connect(BitBtn1, &QPushButton::clicked, this, [&db] { platform::runHandler([&] { mostra(db, &AnexoIIIPPA); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [&db] { platform::runHandler([&] { mostra(db, &AnexoIVPPA); }); });
    connect(BitBtn3, &QPushButton::clicked, this, [&db] { platform::runHandler([&] { mostra(db, &AnexoVPPA); }); });
    connect(SpeedButton1, &QPushButton::clicked, this,
            [&db] { platform::runHandler([&] { AtualizaValoresMetas(db); }); });
}

// Ties each window name to a function that creates it. It has to run before a window is requested
// by name, and the names are the same as the object names set in the constructors.
void RegistraAnexosPPA()
{
    RegistraFabricaJanela(QStringLiteral("TFRAnx1"), [](platform::MainWindow &p) -> QWidget * { return new TFRAnx1(p); });
    RegistraFabricaJanela(QStringLiteral("TFrAnexo3"), [](platform::MainWindow &p) -> QWidget * { return new TFrAnexo3(p); });
}

}
