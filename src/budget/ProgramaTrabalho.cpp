// The programme of work and its neighbours: annex 6 (consolidated, and by
// organ and unit), annex 7, annex 8 by resource tie and annex 9 by organ and
// function. The appropriations are read once per run, grouped by their codes;
// every printed amount is a sum over those lines.
#include "Demonstrativo.h"

#include "platform/Database.h"

#include <map>
#include <memory>

namespace budget {

using namespace platform::report;

namespace {

constexpr double Largura = 195.9;   // Letter portrait within 10 mm margins

QString U(const char *s)
{
    return QString::fromUtf8(s);
}


// The kind of an appropriation by its action type (DOTCODTIPO).
enum class Especie { Projeto, Atividade, Operacao, Outra };

Especie especieDoTipo(const QString &tipo)
{
    // The length test must come first: contains is also true for an empty text and for a run such
    // as "35", which would then pass as projects.
    if (tipo.size() != 1)
        return Especie::Outra;
    // Types 1, 3, 5 and 7 are projects, 2, 4, 6 and 8 activities and 0 special operations; "9" or
    // a letter ends as Outra.
    if (QStringLiteral("1357").contains(tipo))
        return Especie::Projeto;
    if (QStringLiteral("2468").contains(tipo))
        return Especie::Atividade;
    return tipo == QLatin1String("0") ? Especie::Operacao : Especie::Outra;
}

// Total, projects, activities and special operations of a set of lines; a
// contingency reserve (or any other type) counts in the total only.
struct Quatro {
    Currency total, projetos, atividades, operacoes;
    void soma(Especie e, Currency v)
    {
        // The total grows whatever the kind, so it may exceed the three parts: a project of 100
        // and a reserve of 50 leave projetos at 100 and total at 150.
        total += v;
        if (e == Especie::Projeto)
            projetos += v;
        else if (e == Especie::Atividade)
            atividades += v;
        else if (e == Especie::Operacao)
            operacoes += v;
    }
    // In the printed order: projects, activities, special operations, total.
    QVariantList textos() const
    {
        return {projetos.formatBr(), atividades.formatBr(), operacoes.formatBr(), total.formatBr()};
    }
};

// The appropriations grouped by every code the statements break them by.
struct Dotacao {
    // The codes are kept trimmed, as the registries' keys are, so that lookups match; acao holds
    // DOTNUMIDENT, not the code that is printed.
    QString orgao, unidade, funcao, subfuncao, programa, acao;
    Especie especie = Especie::Outra;
    Currency valor;
};

std::vector<Dotacao> leDotacoes(platform::Database &db)
{
    // DOTCODTIPO is among the grouping columns because a line can carry one kind only: an action
    // with two types comes back as two lines.
    platform::Query q = db.query(QStringLiteral(
        "SELECT DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, DOTNUMIDENT, DOTCODTIPO, "
        "SUM(DOTVALOR) AS VALOR FROM DOTACOES "
        "GROUP BY DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, DOTNUMIDENT, DOTCODTIPO"));
    q.exec();
    std::vector<Dotacao> linhas;
    // Trimming comes after the database has grouped, so codes that differ only in outer blanks
    // arrive as separate lines; the maps keyed by the trimmed codes add them together later.
    while (q.next())
        linhas.push_back({q.text(QStringLiteral("DOTCODORGAO")).trimmed(), q.text(QStringLiteral("DOTCODUNIDADE")).trimmed(),
                          q.text(QStringLiteral("DOTCODFUNCAO")).trimmed(),
                          q.text(QStringLiteral("DOTCODSUBFUNCAO")).trimmed(),
                          q.text(QStringLiteral("DOTCODPROGRAMA")).trimmed(),
                          q.text(QStringLiteral("DOTNUMIDENT")).trimmed(),
                          especieDoTipo(q.text(QStringLiteral("DOTCODTIPO")).trimmed()), q.money(QStringLiteral("VALOR"))});
    return linhas;
}

// A registry's names by code ("SELECT FUNCODIGO, FUNNOME FROM FUNCOES").
std::map<QString, QString> leNomes(platform::Database &db, const char *codigo, const char *nome, const char *tabela)
{
    std::map<QString, QString> nomes;
    // Table and column names cannot be bound as parameters, so they go into the SQL text; the
    // calls in Cadastros pass literals.
    platform::Query q = db.query(QStringLiteral("SELECT %1, %2 FROM %3")
                                     .arg(QLatin1String(codigo), QLatin1String(nome), QLatin1String(tabela)));
    q.exec();
    // Assignment overwrites, so when two rows have the same trimmed code the name read last stays.
    while (q.next())
        nomes[q.text(QLatin1String(codigo)).trimmed()] = q.text(QLatin1String(nome));
    return nomes;
}

// An entry of PROJETOSATIVIDADES as it is printed; codigo is already the full dotted code,
// function to action.
struct Acao {
    QString codigo, nome, objetivo;
};

// The registries the chain names its lines from, each read once.
struct Cadastros {
    std::map<QString, QString> funcoes, subfuncoes, programas;
    std::map<QString, Acao> acoes;

    // Without comAcoes the acoes map stays empty, and a chain that went down to the actions would
    // drop each of them as unknown; such a chain has to stop at Programa.
    Cadastros(platform::Database &db, bool comAcoes)
    {
        funcoes = leNomes(db, "FUNCODIGO", "FUNNOME", "FUNCOES");
        subfuncoes = leNomes(db, "SUBCODIGO", "SUBNOME", "SUBFUNCOES");
        programas = leNomes(db, "PROCODIGO", "PRONOME", "PROGRAMAS");
        if (!comAcoes)
            return;
        platform::Query q = db.query(QStringLiteral(
            "SELECT PRJNUMIDENT, PRJFUNCAO, PRJSUBFUNCAO, PRJPROGRAMA, PRJTIPO, PRJCODIGO, PRJNOME, PRJOBJETO "
            "FROM PROJETOSATIVIDADES"));
        q.exec();
        // The key is PRJNUMIDENT, which DOTNUMIDENT refers to, while the printed code is the five
        // parts joined by dots, as in "12.361.0010.2.015".
        while (q.next())
            acoes[q.text(QStringLiteral("PRJNUMIDENT")).trimmed()] = {
                QStringList{q.text(QStringLiteral("PRJFUNCAO")), q.text(QStringLiteral("PRJSUBFUNCAO")),
                            q.text(QStringLiteral("PRJPROGRAMA")), q.text(QStringLiteral("PRJTIPO")),
                            q.text(QStringLiteral("PRJCODIGO"))}
                    .join(QLatin1Char('.')),
                q.text(QStringLiteral("PRJNOME")), q.text(QStringLiteral("PRJOBJETO"))};
    }
};

using Linhas = std::vector<const Dotacao *>;

// Levels of the chain below the unit.
enum Nivel { Funcao, Subfuncao, Programa, AcaoDoPrograma };

// The suffix of a level's fields: VALOR1SF, VALORPR...
QString sufixo(int nivel)
{
    // Indexed by Nivel, so the two must keep the same order. The suffix keeps the levels' amounts
    // apart: VALOR1 is the function's, VALOR1SF the subfunction's, VALOR1PR the programme's and
    // VALOR1PA the action's.
    static const char *const s[] = {"", "SF", "PR", "PA"};
    return QLatin1String(s[nivel]);
}

QString codigoDoNivel(int nivel, const Dotacao &d)
{
    switch (nivel) {
    case Funcao: return d.funcao;
    case Subfuncao: return d.subfuncao;
    case Programa: return d.programa;
    // AcaoDoPrograma comes here and groups by DOTNUMIDENT, the key of Cadastros::acoes.
    default: return d.acao;
    }
}

// The chain function -> subfunction -> programme (-> action) over a set of
// lines. A level lists only the codes of its lines that its registry knows,
// in code order; its amounts are those of all its lines.
struct Cadeia {
    explicit Cadeia(const Cadastros &c) : cadastros(c) {}
    // A reference only, so the Cadastros object has to outlive the chain.
    const Cadastros &cadastros;
    // Holds the row sets monta builds. A parent row refers to its children by the index that add
    // returned, kept in its FILHOS column.
    RowTree nos;
    // The deepest level built. monta and bandas both stop by it, so it must not change between the
    // two calls.
    int ultimo = Programa;
    // The printed amounts of a level's group of lines (the last column its total).
    std::function<QVariantList(int nivel, const Linhas &grupo)> valores;
    // Must agree in number and order with the texts that valores returns, because monta pairs them
    // by position.
    QStringList colunasValor;   // field names without the level's suffix

    // Works depth first: a row's children are stored in nos before the row that points at them,
    // and the result is the index of this level's own row set. With no lines it still stores an
    // empty set and returns its index.
    int monta(int nivel, const Linhas &linhas, const QString &prefixo = {}) const
    {
        // The map sorts the codes as text, which follows their numeric order as long as codes of
        // one level have the same number of digits.
        std::map<QString, Linhas> grupos;
        for (const Dotacao *d : linhas)
            grupos[codigoDoNivel(nivel, *d)].push_back(d);
        // The columns must follow the order in which each row is filled below: code, name,
        // amounts, FILHOS and, for actions, the objective.
        QStringList colunas{QStringLiteral("CODIGO"), QStringLiteral("NOME")};
        for (const QString &c : colunasValor)
            colunas << c + sufixo(nivel);
        colunas << QStringLiteral("FILHOS");
        if (nivel == AcaoDoPrograma)
            colunas << QStringLiteral("PRJOBJETO");
        Rows rows(colunas);
        for (const auto &[codigo, grupo] : grupos) {
            QString impresso, nome, objetivo;
            if (nivel == AcaoDoPrograma) {
                const auto a = cadastros.acoes.find(codigo);
                // An action missing from the registry gets no row, yet its lines stay in the
                // amounts of the levels above.
                if (a == cadastros.acoes.end())
                    continue;
                impresso = a->second.codigo;
                nome = a->second.nome;
                objetivo = a->second.objetivo;
            } else {
                const std::map<QString, QString> &registro =
                    nivel == Funcao ? cadastros.funcoes : nivel == Subfuncao ? cadastros.subfuncoes : cadastros.programas;
                const auto n = registro.find(codigo);
                // The branch below an unknown code is dropped with it, but the parent was summed
                // over its whole group. A function with 100 under a known subfunction and 20 under
                // an unknown one prints 120, with only the 100 listed beneath.
                if (n == registro.end())
                    continue;
                // The code grows on the way down: "12", then "12.361", then "12.361.0010". Actions
                // do not use the prefix, as their registry code already has these parts.
                impresso = prefixo.isEmpty() ? codigo : prefixo + QLatin1Char('.') + codigo;
                nome = n->second;
            }
            QVariantList linha{impresso, nome};
            // Receives the whole group, including lines whose lower codes will find no name. A
            // group is created by its first line, so valores can rely on front().
            linha += valores(nivel, grupo);
            // Three endings for FILHOS: above the last level the index of the next level's rows,
            // at an action the index of its objective's rows, and at a programme that closes the
            // chain -1, for which bandas nests no level.
            if (nivel < ultimo)
                linha << monta(nivel + 1, grupo, impresso);
            else if (nivel == AcaoDoPrograma) {
                // The objective's line, when there is one to print.
                Rows obj({QStringLiteral("PRJOBJETO")});
                if (!objetivo.trimmed().isEmpty())
                    obj.append({objetivo});
                linha << nos.add(std::move(obj)) << objetivo;
            } else
                linha << -1;
            rows.append(std::move(linha));
        }
        return nos.add(std::move(rows));
    }

    // A level's band: code, name and the amounts in the value columns.
    void bandas(DataLevel &nivel, const DescricaoDemonstrativo &d, int n) const
    {
        // Has to walk the same levels as monta, since the fields placed here are the columns monta
        // named with the suffix of level n.
        nivel.band.height = 5;
        Item codigo = TextoNaColuna(d, 0, QStringLiteral("CODIGO"));
        Item nome = TextoNaColuna(d, 1, QStringLiteral("NOME")).stretched();
        if (n == Funcao) {
            codigo.withFont(FonteNegrito());
            nome.withFont(FonteNegrito());
        }
        nivel.band.add(codigo);
        nivel.band.add(nome);
        // Amount i goes to column 2 + i, after code and name, so the description needs as many
        // columns as there are amounts plus two: six for the four of Quatro.
        for (int i = 0; i < colunasValor.size(); ++i)
            nivel.band.add(ValorNaColuna(d, 2 + i, colunasValor[i] + sufixo(n)));
        // A programme that ends the chain has no children and nothing is nested under it. An
        // action is also the last level but goes on, to hang its objective's line.
        if (n == ultimo && n != AcaoDoPrograma)
            return;
        // nest returns the new level by reference, and what is set on it from here on shapes the
        // children's bands.
        DataLevel &abaixo = nos.nest(nivel);
        if (n < ultimo) {
            bandas(abaixo, d, n + 1);
            return;
        }
        // The action's objective, under its name; no line when it has none.
        Band &b = abaixo.band;
        const ColunaDemonstrativo &col = d.colunas.at(1);
        b.height = 5;
        b.add(Item::label({col.esquerda, 0, 16, 4.5}, QStringLiteral("Objetivo")).withFont(FonteNegrito()));
        // The text starts 17 mm into the name column and runs to the right margin: with that
        // column at 31 it starts at 48 and is 147.9 wide.
        b.add(Item::field({col.esquerda + 17, 0, Largura - col.esquerda - 17, 4.5}, QStringLiteral("PRJOBJETO"))
                  .stretched());
    }
};

// A closing line: a rule, the label over the column colunaRotulo and the value
// columns' variables or fields in the columns after it.
Band totais(const std::vector<ColunaDemonstrativo> &colunas, const QString &rotulo, const QStringList &nomes,
            bool variaveis, size_t colunaRotulo = 1)
{
    Band b;
    b.height = 7;
    b.add(Item::rule({0, 0.5, Largura, 0}));
    const ColunaDemonstrativo &r = colunas.at(colunaRotulo);
    b.add(Item::label({r.esquerda, 1.5, r.largura, 5}, rotulo).withFont(FonteNegrito()));
    for (int i = 0; i < nomes.size(); ++i) {
        // Values start right after the label's column: label 1 with four names fills columns 2 to
        // 5, label 0 starts at column 1. at() throws if there are more names than columns.
        const ColunaDemonstrativo &c = colunas.at(colunaRotulo + 1 + size_t(i));
        const QRectF q{c.esquerda, 1.5, c.largura, 5};
        // Report-wide totals are read from the report's variables; the totals of one unit or organ
        // are fields of that unit's or organ's row.
        b.add((variaveis ? Item::variable(q, nomes[i], Align::Right) : Item::field(q, nomes[i], Align::Right))
                  .withFont(FonteNegrito()));
    }
    return b;
}

// Same order as Quatro::textos, so VALOR3 is activities and VALOR2 special operations; sorting the
// names by number would swap those two columns.
const QStringList ValoresQuatro = {QStringLiteral("VALOR1"), QStringLiteral("VALOR3"), QStringLiteral("VALOR2"),
                                   QStringLiteral("VALOR")};

QString tituloDaEsfera(int esfera)
{
    // A value other than Fiscal and Seguridade, Geral among them, gets the consolidated title.
    return esfera == Fiscal       ? U("Orçamento Fiscal")
           : esfera == Seguridade ? U("Orçamento da Seguridade Social")
                                  : U("Orçamento Consolidado");
}

// The sphere's title and its four totals (TOTALPRJ, TOTALATV, TOTALOPE, TOTAL).
void totaisDaEsfera(ContextoDemonstrativo &c, const std::vector<Dotacao> &dotacoes, int esfera)
{
    Quatro t;
    // Sums the lines themselves and not the printed rows, so an appropriation whose codes have no
    // registry entry still counts here. A line without a function counts in Geral only.
    for (const Dotacao &d : dotacoes)
        if (esfera == Geral || (!d.funcao.isEmpty() && DespesaNaEsfera(d.funcao, esfera)))
            t.soma(d.especie, d.valor);
    // CAB2 is the name the descriptions quote as [CAB2] in a title or legal line, so a routine
    // behind such a description has to set it, as this call does.
    Variables &v = c.relatorio.variables;
    v[QStringLiteral("CAB2")] = tituloDaEsfera(esfera);
    v[QStringLiteral("TOTALPRJ")] = t.projetos.formatBr();
    v[QStringLiteral("TOTALATV")] = t.atividades.formatBr();
    v[QStringLiteral("TOTALOPE")] = t.operacoes.formatBr();
    v[QStringLiteral("TOTAL")] = t.total.formatBr();
}

// In the order of the value columns: totais places them from left to right by position.
const QStringList TotaisQuatro = {QStringLiteral("TOTALPRJ"), QStringLiteral("TOTALATV"), QStringLiteral("TOTALOPE"),
                                  QStringLiteral("TOTAL")};

// An empty group is allowed and gives the texts of an untouched Quatro, which is how a unit
// without appropriations gets its amounts.
QVariantList somaQuatro(const Linhas &grupo)
{
    Quatro q;
    for (const Dotacao *d : grupo)
        q.soma(d->especie, d->valor);
    return q.textos();
}

// Annex 6 consolidated (with the actions) and annex 7 (without them): the
// chosen sphere's functions and their chain, then the sphere's totals.
void montaPorFuncao(const DescricaoDemonstrativo &d, ContextoDemonstrativo &c, bool comAcoes)
{
    // The chain works with pointers into this vector, so it must neither grow nor be sorted once
    // daEsfera is filled.
    const std::vector<Dotacao> dotacoes = leDotacoes(c.db);
    const Cadastros cadastros(c.db, comAcoes);
    totaisDaEsfera(c, dotacoes, c.esfera);
    // An action's amounts are those of all its appropriations.
    std::map<QString, Quatro> porAcao;
    // Summed over the whole budget, before the sphere's filter is applied.
    for (const Dotacao &x : dotacoes)
        porAcao[x.acao].soma(x.especie, x.valor);
    // monta reads ultimo, colunasValor and valores, and bandas the first two, so all three are set
    // before either runs.
    Cadeia cadeia(cadastros);
    cadeia.ultimo = comAcoes ? AcaoDoPrograma : Programa;
    cadeia.colunasValor = ValoresQuatro;
    cadeia.valores = [&porAcao](int nivel, const Linhas &g) {
        // At an action the group only tells which action it is. One with 60 under one programme
        // and 40 under another prints 100 in both places, while the programmes show 60 and 40.
        return nivel == AcaoDoPrograma ? porAcao[g.front()->acao].textos() : somaQuatro(g);
    };
    // Geral takes every line, even without a function; a sphere takes those whose function belongs
    // to it.
    Linhas daEsfera;
    for (const Dotacao &x : dotacoes)
        if (c.esfera == Geral || DespesaNaEsfera(x.funcao, c.esfera))
            daEsfera.push_back(&x);
    Report &r = c.relatorio;
    // The functions become the report's master rows, and their FILHOS indexes lead into
    // cadeia.nos, from which bandas nests the lower levels.
    r.master.rows = cadeia.nos.at(cadeia.monta(Funcao, daEsfera));
    cadeia.bandas(r.master, d, Funcao);
    r.summary = totais(d.colunas, QStringLiteral("Total:"), TotaisQuatro, true);
}

// Annex 6 by organ and unit: every organ, every unit of it on a page of its
// own (named in the page header) with the unit's chain, "Total da Unidade:"
// and, after the organ's units, "Total do Órgao:"; then the whole budget's
// totals.
void montaPorUnidade(const DescricaoDemonstrativo &d, ContextoDemonstrativo &c)
{
    const std::vector<Dotacao> dotacoes = leDotacoes(c.db);
    const Cadastros cadastros(c.db, true);
    // Geral is passed whatever sphere the context holds, so this statement covers the whole budget
    // and its title says so.
    totaisDaEsfera(c, dotacoes, Geral);
    // Pointers into dotacoes, which must stay unchanged until the last chain is built.
    std::map<std::pair<QString, QString>, Linhas> daUnidade;
    // Added up from the appropriations and not from the unit rows, so an organ's total includes
    // lines whose unit is not in the units table.
    std::map<QString, Quatro> doOrgao;
    for (const Dotacao &x : dotacoes) {
        daUnidade[{x.orgao, x.unidade}].push_back(&x);
        doOrgao[x.orgao].soma(x.especie, x.valor);
    }
    Cadeia cadeia(cadastros);
    cadeia.ultimo = AcaoDoPrograma;
    cadeia.colunasValor = ValoresQuatro;
    // Within a unit an action's amounts are its appropriations of that unit.
    std::map<std::pair<QString, QString>, std::map<QString, Quatro>> acoesDaUnidade;
    // Keyed by unit as well as action: an action with 60 in one unit and 40 in another prints 60
    // on the first page and 40 on the second, not 100 on both.
    for (const Dotacao &x : dotacoes)
        acoesDaUnidade[{x.orgao, x.unidade}][x.acao].soma(x.especie, x.valor);
    cadeia.valores = [&acoesDaUnidade](int nivel, const Linhas &g) {
        // monta runs once per unit here, so the lines of a group share organ and unit and the
        // first can speak for them.
        const Dotacao &x = *g.front();
        return nivel == AcaoDoPrograma ? acoesDaUnidade[{x.orgao, x.unidade}][x.acao].textos() : somaQuatro(g);
    };

    QStringList colunasUnidade{QStringLiteral("UNDCODORGAO"), QStringLiteral("ORGNOME"), QStringLiteral("UNDCODIGO"),
                               QStringLiteral("UNDNOME")};
    // The UND suffix sets the unit's amounts apart from the function's, which have the same names
    // without a suffix.
    for (const QString &v : ValoresQuatro)
        colunasUnidade << v + QStringLiteral("UND");
    colunasUnidade << QStringLiteral("FILHOS");
    std::map<QString, Rows> unidadesDoOrgao;
    // The join leaves out a unit whose organ is not in ORGAO. UNDUNIFICADO sets the order of the
    // units, and so of the pages, within each organ.
    platform::Query u = c.db.query(QStringLiteral(
        "SELECT U.UNDCODORGAO, U.UNDCODIGO, U.UNDNOME, O.ORGNOME FROM UNODADEORCAMENTARIA U, ORGAO O "
        "WHERE U.UNDCODORGAO = O.ORGCODIGO ORDER BY U.UNDUNIFICADO"));
    u.exec();
    while (u.next()) {
        const QString orgao = u.text(QStringLiteral("UNDCODORGAO")).trimmed();
        const QString unidade = u.text(QStringLiteral("UNDCODIGO")).trimmed();
        // Creates the organ's row set with its columns at the first unit met; later units find it
        // and append to it.
        auto [it, novo] = unidadesDoOrgao.try_emplace(orgao, colunasUnidade);
        // A unit without appropriations gets an empty entry here. It still has its row and so its
        // page, with amounts of zero and an empty chain.
        const Linhas &linhas = daUnidade[{orgao, unidade}];
        QVariantList linha{u.text(QStringLiteral("UNDCODORGAO")), u.text(QStringLiteral("ORGNOME")),
                           u.text(QStringLiteral("UNDCODIGO")), u.text(QStringLiteral("UNDNOME"))};
        linha += somaQuatro(linhas);
        linha << cadeia.monta(Funcao, linhas);
        it->second.append(std::move(linha));
    }

    QStringList colunasOrgao{QStringLiteral("ORGCODIGO")};
    for (const QString &v : ValoresQuatro)
        colunasOrgao << v + QStringLiteral("ORG");
    colunasOrgao << QStringLiteral("FILHOS");
    Rows orgaos(colunasOrgao);
    platform::Query o = c.db.query(QStringLiteral("SELECT ORGCODIGO, ORGNOME FROM ORGAO ORDER BY ORGCODIGO"));
    o.exec();
    while (o.next()) {
        const QString orgao = o.text(QStringLiteral("ORGCODIGO")).trimmed();
        // An organ without units gets an empty row set, so that its FILHOS is always a valid
        // index, which the search for the first unit below relies on.
        auto [it, novo] = unidadesDoOrgao.try_emplace(orgao, colunasUnidade);
        QVariantList linha{o.text(QStringLiteral("ORGCODIGO"))};
        linha += doOrgao[orgao].textos();
        linha << cadeia.nos.add(it->second);
        orgaos.append(std::move(linha));
    }

    Report &r = c.relatorio;
    // The unit a page prints, under the columns of its header: each unit's row
    // names itself before its page starts; the first page names the first unit.
    Band &h = r.pageHeader;
    // Read before anything is added: the header already has a height from the frame, and the two
    // lines and the rule go under it, 11.5 mm more in all.
    const double y = h.height;
    h.add(Item::label({0, y, 40, 5}, U("Órgão:")).withFont(FonteNegrito()));
    h.add(Item::variable({40, y, Largura - 40, 5}, QStringLiteral("ORGAOPAGINA")));
    h.add(Item::label({0, y + 5, 40, 5}, U("Unidade Orlamentária:")).withFont(FonteNegrito()));
    h.add(Item::variable({40, y + 5, Largura - 40, 5}, QStringLiteral("UNIDADEPAGINA")));
    h.add(Item::rule({0, y + 10.5, Largura, 0}));
    h.height = y + 11.5;
    const auto nomeiaPagina = [](Variables &v, const Rows &unidades, int linha) {
        const auto texto = [&](const char *codigo, const char *nome) {
            return unidades.value(linha, QLatin1String(codigo)).toString() + QStringLiteral(" - ")
                   + unidades.value(linha, QLatin1String(nome)).toString();
        };
        v[QStringLiteral("ORGAOPAGINA")] = texto("UNDCODORGAO", "ORGNOME");
        v[QStringLiteral("UNIDADEPAGINA")] = texto("UNDCODIGO", "UNDNOME");
    };
    // Organs can be without units, so the first one with a unit row names the first page. This
    // must run before orgaos is moved into the master level.
    for (int i = 0; i < orgaos.size(); ++i) {
        const Rows &unidades = cadeia.nos.at(orgaos.value(i, QStringLiteral("FILHOS")).toInt());
        if (unidades.size() > 0) {
            nomeiaPagina(r.variables, unidades, 0);
            break;
        }
    }

    r.master.rows = std::move(orgaos);
    // The organ prints no line of its own; its row is there to carry the organ's totals and lead
    // to its units.
    r.master.band.visible = false;
    // The nesting has to mirror the FILHOS indexes: organ rows point to unit rows, unit rows to
    // functions, and functions to the chain.
    DataLevel &unidades = cadeia.nos.nest(r.master);
    unidades.band.newPageBefore = true;
    // nomeiaPagina is captured by copy because the hook is stored in the report, which outlives
    // this call. The last of the context's levels is the unit level, where the current row is
    // read.
    unidades.beforeRow = [nomeiaPagina](Context &x) {
        nomeiaPagina(x.variables, *x.levels.back().rows, x.levels.back().row);
        return true;
    };
    DataLevel &funcoes = cadeia.nos.nest(unidades);
    cadeia.bandas(funcoes, d, Funcao);
    QStringList daUnidadeNomes, doOrgaoNomes;
    for (const QString &v : ValoresQuatro) {
        daUnidadeNomes << v + QStringLiteral("UND");
        doOrgaoNomes << v + QStringLiteral("ORG");
    }
    // A unit's total closes the list of its functions, so it is the footer of the function level
    // although its fields belong to the unit's row; the organ's total closes the units in the same
    // way.
    funcoes.footer = totais(d.colunas, QStringLiteral("Total da Unidade:"), daUnidadeNomes, false);
    unidades.footer = totais(d.colunas, U("Total do Órgao:"), doOrgaoNomes, false);
    r.summary = totais(d.colunas, QStringLiteral("Total:"), TotaisQuatro, true);
}

void montaProgTrabalho(const DescricaoDemonstrativo &d, ContextoDemonstrativo &c)
{
    montaPorFuncao(d, c, true);
}

void montaAnexo7(const DescricaoDemonstrativo &d, ContextoDemonstrativo &c)
{
    montaPorFuncao(d, c, false);
}

// Annex 8: the chain without actions, the total of the appropriations beside
// their rows by source of tied (FONVINCULO 1) and of ordinary (2) sources.
void montaProgTrabVinculo(const DescricaoDemonstrativo &d, ContextoDemonstrativo &c)
{
    // The Total column comes from DOTACOES and the other two from DOTACOESPORFONTE, so tied plus
    // ordinary equals the total only when both tables agree.
    const std::vector<Dotacao> dotacoes = leDotacoes(c.db);
    const Cadastros cadastros(c.db, false);
    // By-source amounts per function, function and subfunction, and all three;
    // the whole report's are over every row by source, with or without its
    // appropriation.
    std::map<QString, std::pair<Currency, Currency>> porChave;
    std::pair<Currency, Currency> geral;
    platform::Query q = c.db.query(QStringLiteral(
        "SELECT D.DOTCODFUNCAO, D.DOTCODSUBFUNCAO, D.DOTCODPROGRAMA, F.FONVINCULO, SUM(P.DPFVALOR) AS VALOR "
        "FROM DOTACOESPORFONTE P JOIN FONTERECURSO F ON P.DPFCODFONTE = F.FONCOD "
        "LEFT JOIN DOTACOES D ON D.DOTREDUZIDO = P.DPFREDUZIDO WHERE F.FONVINCULO IN (1, 2) "
        "GROUP BY D.DOTCODFUNCAO, D.DOTCODSUBFUNCAO, D.DOTCODPROGRAMA, F.FONVINCULO"));
    q.exec();
    while (q.next()) {
        // The WHERE clause lets through 1 and 2 only, so what is not tied is ordinary.
        const bool vinculado = q.integer(QStringLiteral("FONVINCULO")) == 1;
        const Currency v = q.money(QStringLiteral("VALOR"));
        (vinculado ? geral.first : geral.second) += v;
        // The LEFT JOIN leaves the function null for a row without its appropriation. The grand
        // totals above already have its amount, so the test must stay after them; no line of the
        // chain can show it.
        if (q.isNull(QStringLiteral("DOTCODFUNCAO")))
            continue;
        const QString f = q.text(QStringLiteral("DOTCODFUNCAO")).trimmed();
        const QString s = q.text(QStringLiteral("DOTCODSUBFUNCAO")).trimmed();
        const QString p = q.text(QStringLiteral("DOTCODPROGRAMA")).trimmed();
        // One amount counts at three levels: 50 for function 12, subfunction 361, programme 0010
        // is added under "12", "12|361" and "12|361|0010". The separator keeps "1" and "23" from
        // meeting "12" and "3".
        for (const QString &chave : {f, f + QLatin1Char('|') + s, f + QLatin1Char('|') + s + QLatin1Char('|') + p}) {
            auto &par = porChave[chave];
            (vinculado ? par.first : par.second) += v;
        }
    }
    Cadeia cadeia(cadastros);
    // Tied, ordinary and total, in the order the lambda below returns them. ultimo stays at
    // Programa, which suits a Cadastros read without actions.
    cadeia.colunasValor = {QStringLiteral("VALOR3"), QStringLiteral("VALOR2"), QStringLiteral("VALOR")};
    cadeia.valores = [&porChave](int nivel, const Linhas &g) {
        const Dotacao &x = *g.front();
        // Rebuilds the keys made above, so both places must trim and join the codes alike; a
        // difference would print zeros without any error.
        QString chave = x.funcao;
        if (nivel >= Subfuncao)
            chave += QLatin1Char('|') + x.subfuncao;
        if (nivel >= Programa)
            chave += QLatin1Char('|') + x.programa;
        Currency total;
        for (const Dotacao *l : g)
            total += l->valor;
        // A group with no amounts by source gets a new pair of zeros and is still printed, with
        // its total.
        const auto &par = porChave[chave];
        return QVariantList{par.first.formatBr(), par.second.formatBr(), total.formatBr()};
    };
    // No sphere is applied in this annex: each appropriation goes into the chain and into the
    // total.
    Linhas todas;
    Currency total;
    for (const Dotacao &x : dotacoes) {
        todas.push_back(&x);
        total += x.valor;
    }
    Variables &v = c.relatorio.variables;
    v[QStringLiteral("TOTAL")] = total.formatBr();
    v[QStringLiteral("TOTVINCULADO")] = geral.first.formatBr();
    v[QStringLiteral("TOTORDINARIO")] = geral.second.formatBr();
    Report &r = c.relatorio;
    r.master.rows = cadeia.nos.at(cadeia.monta(Funcao, todas));
    cadeia.bandas(r.master, d, Funcao);
    r.summary = totais(d.colunas, QStringLiteral("Total:"),
                       {QStringLiteral("TOTVINCULADO"), QStringLiteral("TOTORDINARIO"), QStringLiteral("TOTAL")}, true);
}

// --- Annex 9: expense by organ and function --------------------------------------------

struct FuncaoAnexo9 {
    // Compared with the trimmed DOTCODFUNCAO as text, so the leading zero counts: "1" would not
    // find "01".
    const char *codigo;
    const char *titulo;   // "\n" between its two lines
    // Pages run from 1 to 7; the number of functions sharing a page sets its column width.
    int pagina;
    // Column of the organ rows that holds the function's amount; total names the report variable
    // for the sum of that column.
    const char *variavel;
    const char *total;
};

// In the order of the pages' columns.
const FuncaoAnexo9 FuncoesAnexo9[] = {
    {"01", "Legislativa", 1, "VALORLEGISLATIVA", "TOTVALORLEGISLATIVA"},
    {"02", "Judiciária", 1, "VALORJUDICIARIA", "TOTVALORJUDICIARIA"},
    {"03", "Essencial\nà Justiça", 1, "VALORJUSTICA", "TOTVALORJUSTICA"},
    {"04", "Administração", 1, "VALORADM", "TOTVALORADM"},
    {"05", "Defesa\nNacional", 2, "VALORDEFESA", "TOTVALORDEFESA"},
    {"06", "Segurança\nPública", 2, "VALORSEGURANCA", "TOTVALORSEGURANCA"},
    {"07", "Relações\nExteriores", 2, "VALORRELACOES", "TOTVALORRELACOES"},
    {"08", "Assistência\nSocial", 2, "VALORSOCOAL", "TOTVALORSOCOAL"},
    {"09", "Previdência\n Social", 3, "VALORPREVI", "TOTVALORPREVI"},
    {"10", "Saúde", 3, "VALORSAUDE", "TOTVALORSAUDE"},
    {"11", "Trabalho", 3, "VALORTRABALHO", "TOTVALORTRABALHO"},
    {"12", "Educação", 3, "VALOREDUCACAO", "TOTVALOREDUCACAO"},
    {"13", "Cultura", 4, "VALORCULTURA", "TOTVALORCULTURA"},
    {"14", "Direito da\nCidadania", 4, "VALORCIDADANIA", "TOTVALORCIDADANIA"},
    {"15", "Urbanismo", 4, "VALORURBANISMO", "TOTVALORURBANISMO"},
    {"16", "Habitação", 4, "VALORHABITACAO", "TOTVALORHABITACAO"},
    {"17", "Saneamento", 5, "VALORSANEAMENTO", "TOTVALORSANEAMENTO"},
    {"18", "Gestão\nAmbiental", 5, "VALORGESTAO", "TOTVALORGESTAO"},
    {"19", "Ciência e\nTecnologia", 5, "VALORCIENCIA", "TOTVALORCIENCIA"},
    {"20", "Agricultura", 5, "VALORAGRICULTURA", "TOTVALORAGRICULTURA"},
    {"21", "Organização\nAgrária", 6, "VALORAGRARIA", "TOTVALORAGRARIA"},
    {"22", "Indústria", 6, "VALORINDUSTRIA", "TOTVALORINDUSTRIA"},
    {"23", "Comércio e\nServiços", 6, "VALORCOMERCIO", "TOTVALORCOMERCIO"},
    {"24", "Comunicações", 6, "VALORCOMUNICA", "TOTVALORCOMUNICA"},
    {"25", "Energia", 7, "VALORENERGIA", "totVALORENERGIA"},
    {"26", "Transporte", 7, "VALORTRANSPORTE", "totVALORTRANSPORTE"},
    {"27", "Desporto\ne Lazer", 7, "VALORLAZER", "totVALORLAZER"},
    {"28", "Encargos\nEspeciais", 7, "VALORENCARGOS", "totVALORENCARGOS"},
    {"99", "Reserva de\nContingência", 7, "VALORRESERVA", "totVALORRESERVA"},
};

constexpr double LarguraOrgao = 70;

// A page's columns: the organ's name, then its functions (on page 7 the total too).
std::vector<ColunaDemonstrativo> colunasAnexo9(int pagina, QStringList &variaveis, QStringList &totais)
{
    // The function columns start with no position and get it below, once their number is known.
    // The two name lists are appended to, so callers must pass them empty.
    std::vector<ColunaDemonstrativo> col{{QString(), 0, LarguraOrgao}};
    for (const FuncaoAnexo9 &f : FuncoesAnexo9)
        if (f.pagina == pagina) {
            col.push_back({U(f.titulo), 0, 0, Align::Right});
            variaveis << QLatin1String(f.variavel);
            totais << QLatin1String(f.total);
        }
    // Added last to all three lists, which keeps name i lined up with column 1 + i.
    if (pagina == 7) {
        col.push_back({QStringLiteral("Total"), 0, 0, Align::Right});
        variaveis << QStringLiteral("VALOR");
        totais << QStringLiteral("VALORTOTAL");
    }
    // Shares the width right of the organ's name equally: 124.9 mm give 31.225 to each of the four
    // functions of pages 1 to 6, and about 20.8 on page 7, which has five functions and the total.
    const double largura = (Largura - LarguraOrgao - 1) / double(col.size() - 1);
    for (size_t i = 1; i < col.size(); ++i) {
        col[i].esquerda = LarguraOrgao + 1 + largura * double(i - 1);
        col[i].largura = largura;
    }
    return col;
}

void bandasAnexo9(Report &r, const std::vector<ColunaDemonstrativo> &col, const QStringList &variaveis,
                  const QStringList &totaisPagina, int pagina)
{
    r.master.band.height = 5;
    r.master.band.add(Item::field({0, 0, LarguraOrgao, 4.5}, QStringLiteral("DESCRICAO")).stretched());
    for (int i = 0; i < variaveis.size(); ++i) {
        // Column 0 is the organ's name, so the lists run one behind the columns.
        const ColunaDemonstrativo &c = col.at(size_t(1 + i));
        r.master.band.add(Item::field({c.esquerda, 0, c.largura, 4.5}, variaveis[i], Align::Right));
    }
    // Label column 0 puts the word under the organs and the first sum in column 1. A parameter
    // called totais would hide the function called here.
    r.master.footer =
        totais(col, pagina == 7 ? QStringLiteral("Totall:") : QStringLiteral("Total:"), totaisPagina, true, 0);
}

// Seven pages over one organ x function matrix read once: each organ a line
// with its functions' appropriations, each page closed by its columns' totals;
// the last page's last column the organ's total (DESPESAORGAO) and the grand
// total. A function outside the table counts only in those two.
void montaDespOrgFuncao(const DescricaoDemonstrativo &, ContextoDemonstrativo &c)
{
    std::map<std::pair<QString, QString>, Currency> celula;
    std::map<QString, Currency> daFuncao;
    platform::Query q = c.db.query(QStringLiteral(
        "SELECT DOTCODORGAO, DOTCODFUNCAO, SUM(DOTVALOR) AS VALOR FROM DOTACOES GROUP BY DOTCODORGAO, DOTCODFUNCAO"));
    q.exec();
    while (q.next()) {
        const QString f = q.text(QStringLiteral("DOTCODFUNCAO")).trimmed();
        const Currency v = q.money(QStringLiteral("VALOR"));
        // Added and not assigned, because codes that differ only in outer blanks are separate rows
        // of the query but one cell here.
        celula[{q.text(QStringLiteral("DOTCODORGAO")).trimmed(), f}] += v;
        daFuncao[f] += v;
    }
    Variables &v = c.relatorio.variables;
    // Covers each function of the table, so one without appropriations gets a zero and not a
    // missing variable. The sums include organs that are not in ORGAO and have no line.
    for (const FuncaoAnexo9 &f : FuncoesAnexo9)
        v[QLatin1String(f.total)] = daFuncao[QLatin1String(f.codigo)].formatBr();
    // Stored as a Currency value and not as text, like the organ's total below, and taken from the
    // shared sums, so functions outside the table are in it.
    v[QStringLiteral("VALORTOTAL")] = QVariant::fromValue(c.somas.despesaEsfera(Geral));

    QStringList colunas{QStringLiteral("DESCRICAO"), QStringLiteral("VALOR")};
    for (const FuncaoAnexo9 &f : FuncoesAnexo9)
        colunas << QLatin1String(f.variavel);
    Rows orgaos(colunas);
    platform::Query o = c.db.query(QStringLiteral("SELECT ORGCODIGO, ORGNOME FROM ORGAO ORDER BY ORGCODIGO"));
    o.exec();
    while (o.next()) {
        // Left untrimmed, because despesaOrgao is given its first two characters; the matrix is
        // looked up by the trimmed code.
        const QString codigo = o.text(QStringLiteral("ORGCODIGO"));
        QVariantList linha{o.text(QStringLiteral("ORGNOME")), QVariant::fromValue(c.somas.despesaOrgao(codigo.left(2)))};
        for (const FuncaoAnexo9 &f : FuncoesAnexo9) {
            // An organ with nothing in a function prints a zero. The values follow the table's
            // order, as the column names above do.
            const auto it = celula.find({codigo.trimmed(), QLatin1String(f.codigo)});
            linha << (it == celula.end() ? Currency() : it->second).formatBr();
        }
        orgaos.append(std::move(linha));
    }

    const DescricaoDemonstrativo &d = *c.descricao;
    for (int pagina = 1; pagina <= 7; ++pagina) {
        // New lists on each round, as colunasAnexo9 only appends; kept across pages they would
        // shift names against columns.
        QStringList variaveis, totais;
        std::vector<ColunaDemonstrativo> col = colunasAnexo9(pagina, variaveis, totais);
        // The frame drew the first page's title from the description's columns.
        Report &r = pagina == 1 ? c.relatorio : NovaPaginaDemonstrativo(c, d.titulo, d.linhasLegais, col);
        // The pages share the same organ rows and differ in the columns they pick from them, so
        // the organs stand in the same order on each page.
        r.master.rows = orgaos;
        bandasAnexo9(r, col, variaveis, totais, pagina);
    }
}


std::vector<ColunaDemonstrativo> colunasQuatro(const char *projetos, const char *atividades)
{
    // Positions 0 and 1 must be code and name and the next four the amounts in the order of
    // Quatro::textos, because bandas and totais place by index.
    return {{U("Código"), 0, 30},
            {U("Especificação"), 31, 72},
            {U(projetos), 104, 22.5, Align::Right},
            {U(atividades), 127, 22.5, Align::Right},
            {U("Operações\nEspeciais"), 150, 22.5, Align::Right},
            {QStringLiteral("Total"), 173, Largura - 173, Align::Right}};
}

const char *const Anexo6 = "Anexo 6, da Lei  nº 4320, de 17/03/64, (Portaria  SOF nº 8, de 04/02/85)";
const char *const AdendoV = "Adendo V a Portaria Nº 8 de 4 de Fevereiro de 1985";

}

DescricaoDemonstrativo DescricaoProgTrabalho()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelProgTrabalho");
    d.legenda = QStringLiteral("Programas de Trabalho - Consolidado");
    d.tipo = TipoDemonstrativo::Opcoes;
    d.botao = QStringLiteral("&Confirmar");
    // [CAB2] stands for the sphere's title that totaisDaEsfera stores when the statement is built.
    d.titulo = QStringLiteral("Programa de Trabalho - [CAB2]");
    d.linhasLegais = {U(Anexo6), U(AdendoV)};
    d.variavelExercicio = QStringLiteral("EXERCICIIO");
    d.cabecalhoEmCadaPagina = true;
    d.colunas = colunasQuatro("Projeto", "Atividade");
    return ComRotina(d, &montaProgTrabalho);
}

// tipo keeps its default here. montaPorUnidade does not look at the chosen sphere, so [CAB2] reads
// as the consolidated budget.
DescricaoDemonstrativo DescricaoProgTrabConsoliado()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelProgTrabConsoliado");
    d.legenda = QStringLiteral("Programa de Trabalho ");
    d.botao = QStringLiteral("&Confirmar");
    d.titulo = QStringLiteral("Programa de Trabalho - [CAB2]");
    d.linhasLegais = {U(AdendoV), U(Anexo6)};
    d.variavelExercicio = QStringLiteral("EXERCICIIO");
    d.cabecalhoEmCadaPagina = true;
    d.colunas = colunasQuatro("Projeto", "Atividade");
    return ComRotina(d, &montaPorUnidade);
}

DescricaoDemonstrativo DescricaoDepAnexo7()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TDepAnexo7");
    d.legenda = U("Despesa por Função, Subfunção e Programa por Projetos e Atividades - Anexo 07 ");
    d.tipo = TipoDemonstrativo::Opcoes;
    d.botao = QStringLiteral("&Confirmar");
    d.titulo = U("Demonstrativo de Funções, Subfunções e Programas por Projetos e Atividades e Operações Especiais");
    // In this annex the sphere's title appears in the first legal line instead of the title,
    // through the same CAB2 variable.
    d.linhasLegais = {QStringLiteral("Programa de Trabalho - [CAB2]"), U("Anexo 7, da Lei  nº 4320, de 17/03/64, (Portaria  SOF nº 8, de 04/02/85)")};
    d.variavelExercicio = QStringLiteral("EXERCICIIO");
    d.cabecalhoEmCadaPagina = true;
    d.colunas = colunasQuatro("Projetos", "Atividades");
    return ComRotina(d, &montaAnexo7);
}

DescricaoDemonstrativo DescricaoProgTrabVinculo()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelProgTrabVinculo");
    d.legenda = U("Programa de Trabalho Conforme Vínculo");
    d.titulo = U(" Demonstrativo de Funções Subfunções e Programas Conforme o Vículo de Recurso - Orçamento Consolidado");
    d.linhasLegais = {U("Anexo 2, da Lei  nº 4320, de 17/03/64, (Portaria  SOF nº 8, de 04/02/85)"),
                      QStringLiteral("Programas de Trabalho")};
    d.cabecalhoEmCadaPagina = true;
    // Three amounts and so five columns, matching the three names that montaProgTrabVinculo gives
    // its chain; the last takes what is left of the width, 24.9 mm.
    d.colunas = {{U("Código"), 0, 30},
                 {U("Especificação"), 31, 85},
                 {QStringLiteral("Vinculados"), 117, 26, Align::Right},
                 {U("Ordinários"), 144, 26, Align::Right},
                 {QStringLiteral("Total"), 171, Largura - 171, Align::Right}};
    return ComRotina(d, &montaProgTrabVinculo);
}

DescricaoDemonstrativo DescricaoDespOrgFuncao()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelDespOrgFuncao");
    d.legenda = U("Despesa por Órgão e Função");
    d.titulo = U("Demonstrativo da Despesa por Orgãos e Funções");
    d.linhasLegais = {U("Adendo VIII a Portaria SOF Nº. 08,de 04 de Fevereiro DE 1985 "),
                      QStringLiteral("Anexo IX, da Lei No. 4.320/64")};
    // The headings span what colunasAnexo9 lays out beneath: organs from 0 to 70, functions from
    // 71 across the remaining 124.9 mm.
    d.grupos = {{U("ÓRGÃOS"), 0, LarguraOrgao}, {U("FUNÇÕES"), LarguraOrgao + 1, Largura - LarguraOrgao - 1, Align::Center}};
    QStringList variaveis, totais;
    // Only the first page's columns are described here; montaDespOrgFuncao creates the other six
    // pages with their own. The two name lists are filled by the call and not used.
    d.colunas = colunasAnexo9(1, variaveis, totais);
    return ComRotina(d, &montaDespOrgFuncao);
}

void RegistraProgramaTrabalho()
{
    // Taken by value because the elements of an initializer list are const and cannot be moved
    // from; the loop's own copy can.
    for (DescricaoDemonstrativo d : {DescricaoProgTrabalho(), DescricaoProgTrabConsoliado(), DescricaoDepAnexo7(),
                                     DescricaoProgTrabVinculo(), DescricaoDespOrgFuncao()})
        RegistraDemonstrativo(std::move(d));
}

}
