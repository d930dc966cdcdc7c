// The first statements of the printed budget: revenue by source, expense by
// organ, revenue legislation and actions by type.
#include "Demonstrativo.h"

#include "registries/InfoEntidade.h"
#include "platform/Database.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <iterator>
#include <map>
#include <tuple>

namespace budget {

using namespace platform::report;

namespace {

// The millimetre positions below are worked out from this width: a Letter page is 215.9 mm wide,
// less twice 10. The descriptions in this file leave pagina and paisagem at their defaults, which
// keeps the figure valid. A statement on another page size or in landscape needs a width of its
// own, or its rules and last column will not reach the right margin.
constexpr double Largura = 195.9;   // Letter portrait within 10 mm margins

// Accented texts held as plain char literals, including those in tables of const char *, become
// QString here. The bytes are read as UTF-8, so the source has to stay saved in that encoding.
QString U(const char *s)
{
    return QString::fromUtf8(s);
}

Font negrito()
{
    return FonteNegrito();
}

// A one-column statement: the line's DESCRICAO and VALOR, "Total Geral:" and
// VALORTOTAL after the lines (also when there are none).
void bandasDeUmaColuna(const DescricaoDemonstrativo &d, Report &r)
{
    // Needs rows with the fields DESCRICAO and VALOR, a description with at least two columns, and
    // VALORTOTAL among the report's variables. The items hold names that are looked up when the
    // report prints, so the caller may fill rows and variables before or after this call.
    r.master.band.height = 5;
    r.master.band.add(TextoNaColuna(d, 0, QStringLiteral("DESCRICAO")));
    r.master.band.add(ValorNaColuna(d, 1, QStringLiteral("VALOR")));
    r.master.footer.height = 7;
    r.master.footer.add(Item::rule({0, 0.5, Largura, 0}));
    r.master.footer.add(Item::label({0, 1.5, 60, 5}, QStringLiteral("Total Geral:")).withFont(negrito()));
    // The total takes its position and width from the amount column, so it stays aligned when the
    // description moves that column. A description with a single column makes at() throw
    // std::out_of_range.
    const ColunaDemonstrativo &valor = d.colunas.at(1);
    r.master.footer.add(Item::variable({valor.esquerda, 1.5, valor.largura, 5}, QStringLiteral("VALORTOTAL"), Align::Right)
                            .withFont(negrito()));
}

// LinhasReceitaFonte does two jobs here: it returns the printed rows and, with its default soma,
// leaves the level-1 sum in VALORTOTAL, which the footer made by bandasDeUmaColuna prints.
void montaReceitaFonte(const DescricaoDemonstrativo &d, ContextoDemonstrativo &c)
{
    c.relatorio.master.rows = LinhasReceitaFonte(c);
    bandasDeUmaColuna(d, c.relatorio);
}

// The expense by function (zero lines left out) or by organ (every organ);
// VALORTOTAL2 their sum.
Rows despesaPorFuncaoOuOrgao(ContextoDemonstrativo &c, bool porFuncao)
{
    // Both statements return the code first and the name second, because the loop reads them by
    // position. Another column has to go after these two.
    platform::Query q = c.db.query(porFuncao ? QStringLiteral("SELECT FUNCODIGO, FUNNOME FROM FUNCOES ORDER BY FUNCODIGO")
                                             : QStringLiteral("SELECT ORGCODIGO, ORGNOME FROM ORGAO ORDER BY ORGCODIGO"));
    q.exec();
    Rows despesa({QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO2"), QStringLiteral("VALOR2")});
    Currency total;
    while (q.next()) {
        const QString codigo = q.value(0).toString().trimmed();
        // A function is summed by its whole trimmed code, an organ by the first two characters of
        // its code, the same cut that montaDespesaOrgao and montaDesenbolso use.
        const Currency valor = porFuncao ? c.somas.despesaFuncao(codigo) : c.somas.despesaOrgao(codigo.left(2));
        total += valor;
        // The running total is stored before the zero line is skipped, so VALORTOTAL2 is set even
        // when no function has an appropriation: the column is then empty and the total prints
        // zero. After the last row it holds the full sum.
        c.relatorio.variables[QStringLiteral("VALORTOTAL2")] = QVariant::fromValue(total);
        if (porFuncao && valor.isZero())
            continue;
        despesa.append({codigo, q.value(1).toString(), QVariant::fromValue(valor)});
    }
    return despesa;
}

// Every budget unit with the sum of its rows by source; VALORTOTAL2 the sum of
// all appropriations.
Rows despesaPorUnidade(ContextoDemonstrativo &c)
{
    platform::Query q = c.db.query(QStringLiteral("SELECT * FROM UNODADEORCAMENTARIA ORDER BY UNDUNIFICADO"));
    q.exec();
    Rows despesa({QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO2"), QStringLiteral("VALOR2")});
    while (q.next()) {
        // A new filter for each unit keeps the previous unit's codes out of this sum and leaves
        // the criteria not set here at their defaults. Units without appropriations are kept and
        // print zero.
        FiltroDespesa filtro;
        filtro.orgao = q.text(QStringLiteral("UNDCODORGAO"));
        filtro.unidade = q.text(QStringLiteral("UNDCODIGO"));
        despesa.append({q.text(QStringLiteral("UNDUNIFICADO")), q.text(QStringLiteral("UNDNOME")),
                        QVariant::fromValue(c.somas.despesa(filtro))});
    }
    // The total is asked of the sums service for the whole budget and not added up from the rows,
    // so it does not depend on which units the query lists.
    c.relatorio.variables[QStringLiteral("VALORTOTAL2")] = QVariant::fromValue(c.somas.despesaEsfera(Geral));
    return despesa;
}

// Revenue by source beside an expense column, each to its own length, the
// totals and the sphere box after the longer.
void montaLadoALado(const DescricaoDemonstrativo &d, ContextoDemonstrativo &c, Rows receita, Rows despesa)
{
    // Expects four columns in the order text, amount, text, amount, as colunasLadoALado makes
    // them. The revenue rows carry DESCRICAO and VALOR, the expense rows DESCRICAO2 and VALOR2.
    // VALORTOTAL and VALORTOTAL2 come from the callers and may still be set after this call, as
    // montaRecDesCatEco does with the second.
    Report &r = c.relatorio;
    // One master row holding the two columns side by side.
    r.master.rows = Rows({QStringLiteral("LINHA")});
    // No item prints the value 1. The row exists so that the master band, and with it both
    // sub-reports, is output once; a second row would print both lists again.
    r.master.rows.append({1});
    const auto coluna = [&d](int texto, int valor, const QString &campoTexto, const QString &campoValor) {
        auto banda = std::make_shared<Band>();
        banda->height = 5;
        const ColunaDemonstrativo &t = d.colunas.at(size_t(texto));
        const ColunaDemonstrativo &v = d.colunas.at(size_t(valor));
        banda->add(Item::field({0, 0, t.largura, 4.5}, campoTexto).stretched());
        // Positions inside a sub-report count from its own left edge, so the text column's start
        // is subtracted. With the usual columns the amount sits at 67 - 0 = 67 on the revenue side
        // and at 166 - 99 = 67 on the expense side.
        banda->add(Item::field({v.esquerda - t.esquerda, 0, v.largura, 4.5}, campoValor, Align::Right));
        return banda;
    };
    // The rows are moved into the report, which owns them from here on; receita and despesa must
    // not be read after this statement.
    r.master.band.subReports = {SubReport{d.colunas[0].esquerda, std::move(receita),
                                          coluna(0, 1, QStringLiteral("DESCRICAO"), QStringLiteral("VALOR"))},
                                SubReport{d.colunas[2].esquerda, std::move(despesa),
                                          coluna(2, 3, QStringLiteral("DESCRICAO2"), QStringLiteral("VALOR2"))}};
    Band &rodape = r.master.footer;
    rodape.add(Item::rule({0, 0.5, Largura, 0}));
    rodape.add(Item::label({0, 1.5, 60, 5}, QStringLiteral("Total Geral do Orçamento:")).withFont(negrito()));
    // Columns 1 and 3 are the two amount columns. Each total takes the place of its column, so
    // both line up with the amounts above them.
    for (int i : {1, 3}) {
        const ColunaDemonstrativo &v = d.colunas.at(size_t(i));
        rodape.add(Item::variable({v.esquerda, 1.5, v.largura, 5}, i == 1 ? QStringLiteral("VALORTOTAL")
                                                                          : QStringLiteral("VALORTOTAL2"),
                                  Align::Right)
                       .withFont(negrito()));
    }
    // The box starts at 9 mm, under the total line that ends at 6.5. ResumoPorEsfera also gives
    // the footer its height, which is set nowhere else in this method: 9 + 11 + 3 lines of 5 + 1.5
    // = 36.5 mm. Without the call the footer would have no height of its own.
    ResumoPorEsfera(c, rodape, 9);
}

// Annex 1: the revenue by source beside the expense natures of levels 1 and
// 2; after the current expense the current result, after the capital expense
// the capital result (revenue less expense of the category, label by sign).
void montaRecDesCatEco(const DescricaoDemonstrativo &d, ContextoDemonstrativo &c)
{
    Rows receita = LinhasReceitaFonte(c);
    SomasOrcamento &s = c.somas;
    // The category sums are read before the rows because fechaCategoria needs revenue and expense
    // of the same category as soon as its last line is written. Revenue category 1 is set against
    // expense category 3, and revenue category 2 against 4.
    const Currency recCorrente = s.receitaFonte(1, QStringLiteral("1"), 0);
    const Currency recCapital = s.receitaFonte(1, QStringLiteral("2"), 0);
    const Currency despCorrente = s.despesaCategoriaEconomica(1, QStringLiteral("3"));
    const Currency despCapital = s.despesaCategoriaEconomica(1, QStringLiteral("4"));
    const Currency reserva = s.despesaCategoriaEconomica(1, QStringLiteral("9"));
    Variables &v = c.relatorio.variables;
    v[QStringLiteral("TRECCORRENTE")] = QVariant::fromValue(recCorrente);
    v[QStringLiteral("TRECCAPITAL")] = QVariant::fromValue(recCapital);
    v[QStringLiteral("TDESPCORRENTE")] = QVariant::fromValue(despCorrente);
    v[QStringLiteral("TDESPCAPITAL")] = QVariant::fromValue(despCapital);
    v[QStringLiteral("TRESERVA")] = QVariant::fromValue(reserva);

    Rows despesa({QStringLiteral("NATCOD"), QStringLiteral("DESCRICAO2"), QStringLiteral("VALOR2")});
    // The result line closing a category's lines (empty but for 3 and 4).
    const auto fechaCategoria = [&](const QString &categoria) {
        // The row is appended even when label and amount are empty, so each closed category is
        // followed by a separating line. For category 9 that line is blank, as it is for 3 and 4
        // when revenue equals expense.
        QString rotulo;
        Currency resultado;
        if (categoria == QLatin1String("3") || categoria == QLatin1String("4")) {
            const bool corrente = categoria == QLatin1String("3");
            resultado = corrente ? recCorrente - despCorrente : recCapital - despCapital;
            // With current revenue of 1,000.00 and current expense of 900.00 the line reads
            // "Superávit Corrente" 100.00. With an expense of 1,100.00 it reads "Déficit Corrente"
            // and the amount keeps its minus sign.
            if (resultado > Currency())
                rotulo = corrente ? U("Superávit Corrente") : U("Superávit de Capital");
            else if (resultado < Currency())
                rotulo = corrente ? U("Déficit Corrente") : U("Déficit de Capital");
        }
        despesa.append({QString(), rotulo, resultado.isZero() ? QVariant() : QVariant::fromValue(resultado)});
    };
    platform::Query q = c.db.query(
        QStringLiteral("SELECT NATCOD, NATNOME, NATNIVEL FROM NATUREZADESPESA WHERE NATNIVEL < 3 ORDER BY NATCOD"));
    q.exec();
    QString categoria;
    bool emCategoria = false;
    while (q.next()) {
        const QString codigo = q.text(QStringLiteral("NATCOD"));
        const bool nivel1 = q.integer(QStringLiteral("NATNIVEL")) == 1;
        // The amount is summed over the natures that share the leading digits: one digit for level
        // 1, two for level 2. The query returns natures below level 3, and whatever is not level 1
        // is treated as level 2.
        const Currency valor = nivel1 ? s.despesaCategoriaEconomica(1, codigo.left(1))
                                      : s.despesaCategoriaEconomica(2, codigo.left(2));
        if (valor.isZero())
            continue;
        // The category is closed when the first digit changes, which relies on the query's order
        // by NATCOD. Zero natures are skipped before this test, so a category with no amounts
        // neither closes the one before it nor gets a result line of its own.
        if (emCategoria && codigo.left(1) != categoria)
            fechaCategoria(categoria);
        categoria = codigo.left(1);
        emCategoria = true;
        const QString nome = q.text(QStringLiteral("NATNOME"));
        despesa.append({codigo, nivel1 ? nome : QString(7, QLatin1Char(' ')) + nome, QVariant::fromValue(valor)});
    }
    // The last category has no following row to close it, so it is closed here. When no nature had
    // an amount, emCategoria is still false and the list stays empty.
    if (emCategoria)
        fechaCategoria(categoria);
    montaLadoALado(d, c, std::move(receita), std::move(despesa));
    // The total is made from the three category sums and not from the printed rows, because the
    // rows also contain the surplus and deficit lines, and level-2 amounts already counted in
    // level 1.
    v[QStringLiteral("VALORTOTAL2")] = QVariant::fromValue(despCorrente + despCapital + reserva);

    // The box "RESUMO" under the sphere box.
    Band &rodape = c.relatorio.master.footer;
    const double x = 30, rotulo = 80, largura = 35;
    // This must come after montaLadoALado, which sets the footer's height. From 36.5 mm the box
    // starts at 38.5, its five lines run from 44 to 69, and the height becomes 70.5. Writing the
    // height back at the end is what makes room for the box.
    double y = rodape.height + 2;
    rodape.add(Item::label({x, y, rotulo + largura, 5}, QStringLiteral("RESUMO"), Align::Center).withFont(negrito()));
    y += 5.5;
    // The second member of each pair is the name of a variable set above. Renaming one there
    // without changing it here would leave its line in the box without an amount.
    const std::pair<const char *, const char *> totais[] = {{"Receitas Correntes ", "TRECCORRENTE"},
                                                           {"Receitas de Capital", "TRECCAPITAL"},
                                                           {"Despesas Correntes ", "TDESPCORRENTE"},
                                                           {"Despesas de Capital", "TDESPCAPITAL"},
                                                           {"Reserva de Contingência", "TRESERVA"}};
    for (const auto &[texto, variavel] : totais) {
        rodape.add(Item::label({x, y, rotulo, 5}, U(texto)));
        rodape.add(Item::variable({x + rotulo, y, largura, 5}, QString::fromLatin1(variavel), Align::Right));
        y += 5;
    }
    rodape.add(Item::rule({x, y + 0.5, rotulo + largura, 0}));
    rodape.height = y + 1.5;
}

// "dezembro 14, 2026".
QString dataPorExtenso(const QDate &data)
{
    // The date must be valid: an invalid QDate has month 0, which would index before the array.
    // The day is padded to two digits, so 5 March 2026 gives "março 05, 2026".
    static const char *const meses[] = {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho",
                                        "agosto", "setembro", "outubro", "novembro", "dezembro"};
    return U(meses[data.month() - 1]) + QStringLiteral(" %1, %2").arg(data.day(), 2, 10, QLatin1Char('0')).arg(data.year());
}

// A share of an amount held to four decimals, rounded.
Currency parte(Currency valor, int partes)
{
    // Halves are rounded away from zero, on the same distance for negative amounts. A sixth of
    // 100.00 is (2 * 1000000 + 6) / 12 = 166667 units, or 16.6667. Six of them make 100.0002, so
    // shares need not add up to the amount they came from. partes must be positive, and the
    // doubled units must fit in 64 bits.
    const std::int64_t u = valor.units();
    const std::int64_t q = (u >= 0 ? u * 2 + partes : u * 2 - partes) / (2 * partes);
    return Currency::fromUnits(q);
}

// The place, date and signatory block from the top y.
void assinatura(Band &b, double y)
{
    // The block fills the right half of the page. The place and date line is put together when the
    // band prints, from ENTCIDADE and DATA, so these and ENTRESP and ENTTITULO must be variables
    // of the report that owns the band.
    const double x = Largura / 2, w = Largura / 2;
    b.add(Item::computed({x, y, w, 5}, [](const Context &c) {
        return formatValue(c.variable(QStringLiteral("ENTCIDADE"))) + QStringLiteral(", ")
               + formatValue(c.variable(QStringLiteral("DATA")));
    }, Align::Center));
    b.add(Item::rule({x + 15, y + 16, w - 30, 0}));
    b.add(Item::variable({x, y + 17, w, 5}, QStringLiteral("ENTRESP"), Align::Center));
    b.add(Item::variable({x, y + 22, w, 5}, QStringLiteral("ENTTITULO"), Align::Center));
    // The height can grow here but not shrink, so a band already taller keeps its size. Called
    // with y = 12 on a band lower than that, it leaves 40 mm.
    b.height = std::max(b.height, y + 28);
}

// Columns: the name, "Total" and six amounts.
std::vector<ColunaDemonstrativo> colunasDeSeis(const QString &nome, const QStringList &seis)
{
    // Name and total take the first 72 mm and the six amounts share the rest: (195.9 - 72) / 6 =
    // 20.65 mm each, starting at 72, 92.65 and so on up to 175.25. A list shorter than six leaves
    // the remaining titles empty, since value() returns an empty string past the end.
    std::vector<ColunaDemonstrativo> c{{nome, 0, 50}, {QStringLiteral("Total"), 50, 22, Align::Right}};
    const double largura = (Largura - 72) / 6;
    for (int i = 0; i < 6; ++i)
        c.push_back({seis.value(i), 72 + i * largura, largura, Align::Right});
    return c;
}

// A line of the schedule: name, total (column 1) and six values.
Band linhaDeSeis(const std::vector<ColunaDemonstrativo> &col, const QString &nome, const QString &total,
                 const QStringList &seis, double y = 0, bool negritoNome = false)
{
    // col must hold the eight columns of colunasDeSeis: name, total and six amounts. nome, total
    // and seis are names of row fields, not texts to print; an empty total leaves the second
    // column without an item.
    Band b;
    b.height = y + 5;
    Item n = Item::field({col[0].esquerda, y, col[0].largura, 4.5}, nome);
    // With negritoNome the meaning of nome changes: it is printed as it stands, in bold, and no
    // longer looked up as a field of the row.
    if (negritoNome)
        n = Item::label({col[0].esquerda, y, col[0].largura, 4.5}, nome).withFont(negrito());
    b.add(n);
    if (!total.isEmpty())
        b.add(Item::field({col[1].esquerda, y, col[1].largura, 4.5}, total, Align::Right));
    for (int i = 0; i < 6; ++i)
        b.add(Item::field({col[size_t(i) + 2].esquerda, y, col[size_t(i) + 2].largura, 4.5}, seis.value(i), Align::Right));
    return b;
}

// The schedule: the revenue in six bimesters, then the organs' appropriations
// in twelve months, each part closed by the place, date and signatory.
void montaDesenbolso(const DescricaoDemonstrativo &d, ContextoDemonstrativo &c)
{
    Variables &v = c.relatorio.variables;
    {
        // The braces end this query's life before the organs are read further down through another
        // variable of the same name.
        platform::Query q = c.db.query(QStringLiteral(
            "SELECT ENTCIDADE, ENTRESPONSAVEL, ENTTITULO FROM UNIDADEFEDERATIVA, ENTIDADE "
            "WHERE UPPER(ENTUF) = UNIFEDERATIVASIGLA ORDER BY ENTCOD"));
        q.exec();
        // Without an entity row the three variables are still created, as empty strings, so the
        // signature block prints blank where the texts would be.
        const bool ha = q.next();
        v[QStringLiteral("ENTCIDADE")] = ha ? q.text(QStringLiteral("ENTCIDADE")) : QString();
        v[QStringLiteral("ENTRESP")] = ha ? q.text(QStringLiteral("ENTRESPONSAVEL")) : QString();
        v[QStringLiteral("ENTTITULO")] = ha ? q.text(QStringLiteral("ENTTITULO")) : QString();
    }
    v[QStringLiteral("DATA")] = dataPorExtenso(QDate::currentDate());
    const Currency totalReceita = c.somas.receitaEsfera(Geral);
    const Currency totalDespesa = c.somas.despesaEsfera(Geral);
    v[QStringLiteral("VALORTOTREC")] = QVariant::fromValue(totalReceita);
    // Here VALORTOTAL means the expense total, printed at the end of the second page. That is why
    // LinhasReceitaFonte is called below with soma false: otherwise it would overwrite this value
    // with the revenue sum.
    v[QStringLiteral("VALORTOTAL")] = QVariant::fromValue(totalDespesa);

    // Revenue page: one sixth of each line in every bimester.
    Rows receita = LinhasReceitaFonte(c, 3, false);
    Rows linhas({QStringLiteral("DESCREC"), QStringLiteral("VALORREC"), QStringLiteral("SEXTO")});
    // The rows are copied to new field names with the bimester share added. One rounded share
    // serves for all six columns, so a line of 100.00 shows 16.6667 six times, at print precision,
    // beside its full amount.
    for (int i = 0; i < receita.size(); ++i) {
        const Currency valor = receita.value(i, QStringLiteral("VALOR")).value<Currency>();
        linhas.append({receita.value(i, QStringLiteral("DESCRICAO")), QVariant::fromValue(valor),
                       QVariant::fromValue(parte(valor, 6))});
    }
    Report &r = c.relatorio;
    r.master.rows = std::move(linhas);
    const QStringList bimestres = {U("1º Bimestre"), U("2º Bimestre"), U("3º Bimestre"), U("4º Bimestre"),
                                   U("5º Bimestre"), U("6º Bimestre")};
    const QString sexto = QStringLiteral("SEXTO");
    // The list repeats the field name SEXTO six times, so the six bimester columns read the same
    // field of the row.
    r.master.band = linhaDeSeis(d.colunas, QStringLiteral("DESCREC"), QStringLiteral("VALORREC"),
                                QStringList(6, sexto));
    // The total's share is rounded from the total itself and not summed from the lines, so it can
    // differ from the sum of the printed shares in the last decimals.
    v[QStringLiteral("SEXTOTOTREC")] = QVariant::fromValue(parte(totalReceita, 6));
    Band &rodape = r.master.footer;
    rodape.add(Item::rule({0, 0.5, Largura, 0}));
    rodape.add(Item::label({0, 1.5, 50, 5}, QStringLiteral("Total Geral:")).withFont(negrito()));
    rodape.add(Item::variable({d.colunas[1].esquerda, 1.5, d.colunas[1].largura, 5}, QStringLiteral("VALORTOTREC"),
                              Align::Right));
    for (int i = 0; i < 6; ++i)
        rodape.add(Item::variable({d.colunas[size_t(i) + 2].esquerda, 1.5, d.colunas[size_t(i) + 2].largura, 5},
                                  QStringLiteral("SEXTOTOTREC"), Align::Right));
    // Called after the total line is in place: it starts at 12 mm, clear of that line, and sets
    // the footer's height to 40 mm.
    assinatura(rodape, 12);

    // Expense page: one twelfth of each organ in every month.
    platform::Query q = c.db.query(QStringLiteral("SELECT ORGCODIGO, ORGNOME,ORGABREV FROM ORGAO ORDER BY ORGCODIGO"));
    q.exec();
    Rows orgaos({QStringLiteral("DESCRICAO"), QStringLiteral("VALOR"), QStringLiteral("ANUAL")});
    Currency somaMes;
    while (q.next()) {
        const QString abreviado = q.text(QStringLiteral("ORGABREV")).trimmed();
        // The month is rounded first and the year is then twelve times that month. For an organ
        // with 100.00 the month is 8.3333 and the annual column 99.9996, which need not equal the
        // appropriation to the last decimal. somaMes adds the rounded months, so the monthly
        // totals agree with the lines above them.
        const Currency mes = parte(c.somas.despesaOrgao(q.text(QStringLiteral("ORGCODIGO")).left(2)), 12);
        somaMes += mes;
        // The short name is preferred because the name column is 50 mm wide; an organ whose
        // abbreviation is blank after trimming falls back to its full name.
        orgaos.append({abreviado.isEmpty() ? q.text(QStringLiteral("ORGNOME")) : abreviado, QVariant::fromValue(mes),
                       QVariant::fromValue(mes * 12)});
    }
    const QStringList primeiros = {QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), U("Março"),
                                   QStringLiteral("Abril"), QStringLiteral("Maio"), QStringLiteral("Junho")};
    const QStringList segundos = {QStringLiteral("Julho"), QStringLiteral("Agosto"), QStringLiteral("Setembro"),
                                  QStringLiteral("Outubro"), QStringLiteral("Novembro"), QStringLiteral("Dezembro")};
    const std::vector<ColunaDemonstrativo> colunas1 = colunasDeSeis(U("Órgão"), primeiros);
    const std::vector<ColunaDemonstrativo> colunas2 = colunasDeSeis(U("Órgão"), segundos);
    v[QStringLiteral("SOMAMES")] = QVariant::fromValue(somaMes);
    // The revenue page is complete at this point and the expense page is a separate report with
    // its own rows, columns and summary. The reference points at a page kept in a vector of the
    // context, so no further page should be made while p is still in use.
    Report &p = NovaPaginaDemonstrativo(
        c, U("ANEXO II – CRONOGRAMA DE EXECUÇÃO MENSAL DE DESEMBOLSO FINANCEIRO"), {}, colunas1);
    p.variables[QStringLiteral("SOMAMES")] = QVariant::fromValue(somaMes);
    // The same organ rows are printed twice on this page. They are copied here for January to June
    // and moved into the sub-report below for July to December, so the copy has to come first.
    p.master.rows = orgaos;
    const QString valor = QStringLiteral("VALOR");
    p.master.band = linhaDeSeis(colunas1, QStringLiteral("DESCRICAO"), QString(), QStringList(6, valor));
    // First half's total, then the second half's titles and lines.
    Band &meio = p.master.footer;
    meio.add(Item::rule({0, 0.5, Largura, 0}));
    meio.add(Item::label({0, 1.5, 50, 5}, QStringLiteral("Total Geral:")).withFont(negrito()));
    for (int i = 0; i < 6; ++i)
        meio.add(Item::variable({colunas1[size_t(i) + 2].esquerda, 1.5, colunas1[size_t(i) + 2].largura, 5},
                                QStringLiteral("SOMAMES"), Align::Right));
    // The second half has its titles drawn by hand in the footer of the first half, because the
    // page header knows the titles of colunas1 and no others. The 15.5 mm height covers the total,
    // the two rules and the titles, and the organ lines follow as a sub-report.
    meio.add(Item::rule({0, 9, Largura, 0}));
    for (const ColunaDemonstrativo &col : colunas2)
        meio.add(Item::label({col.esquerda, 9.5, col.largura, 4.5}, col.titulo, col.alinhamento).withFont(negrito()));
    meio.add(Item::rule({0, 14.5, Largura, 0}));
    meio.height = 15.5;
    // In contrast to the first half, this band is given the field ANUAL, so the yearly amount of
    // each organ appears once on the page, beside July to December.
    auto segunda = std::make_shared<Band>(
        linhaDeSeis(colunas2, QStringLiteral("DESCRICAO"), QStringLiteral("ANUAL"), QStringList(6, valor)));
    meio.subReports = {SubReport{0, std::move(orgaos), std::move(segunda)}};
    // The closing totals go in the summary, which comes after the footer and its sub-report. In
    // the master footer they would be printed before the second half's lines.
    Band &fim = p.summary;
    fim.add(Item::rule({0, 0.5, Largura, 0}));
    fim.add(Item::label({0, 1.5, 50, 5}, QStringLiteral("Total Geral:")).withFont(negrito()));
    fim.add(Item::variable({colunas2[1].esquerda, 1.5, colunas2[1].largura, 5}, QStringLiteral("VALORTOTAL"),
                           Align::Right));
    for (int i = 0; i < 6; ++i)
        fim.add(Item::variable({colunas2[size_t(i) + 2].esquerda, 1.5, colunas2[size_t(i) + 2].largura, 5},
                               QStringLiteral("SOMAMES"), Align::Right));
    assinatura(fim, 12);
}

// Declared ahead because montaRecCatEco uses it before its definition. The declaration has to stay
// in the unnamed namespace, where the definition is, or the two would name different functions.
QString codigoNatureza(const QString &n);

// The box "RESUMO POR ESFERA" of one amount per sphere (VALORFISCAL,
// VALORSEGURIDADE, VALORORCTOTAL) from the top y; returns the y under it.
double resumoDeUmaColuna(Band &s, double y, const QString &cabecalho)
{
    const double x = 20;
    s.add(Item::label({x, y, 155, 5}, QStringLiteral("RESUMO POR ESFERA"), Align::Center).withFont(negrito()));
    y += 5.5;
    s.add(Item::label({x, y, 100, 5}, U("Esfera do Orçamento")).withFont(negrito()));
    s.add(Item::label({x + 100, y, 55, 5}, cabecalho, Align::Right).withFont(negrito()));
    y += 5.5;
    for (const auto &[texto, variavel] : {std::pair{"Orçamento Fiscal", "VALORFISCAL"},
                                          std::pair{"Orçamento da Seguridade Social", "VALORSEGURIDADE"},
                                          std::pair{"Total da Previsão", "VALORORCTOTAL"}}) {
        s.add(Item::label({x, y, 100, 5}, U(texto)));
        s.add(Item::variable({x + 100, y, 55, 5}, QString::fromLatin1(variavel), Align::Right));
        y += 5;
    }
    return y;
}

// "3.3.90.30.00" from the eight digits of an expense nature.
QString codigoDespesa(const QString &n)
{
    // A shorter code still yields five parts, the missing ones empty, because mid() past the end
    // returns an empty string. The dots are kept, so "3" would become "3....".
    return QStringList{n.mid(0, 1), n.mid(1, 1), n.mid(2, 2), n.mid(4, 2), n.mid(6, 2)}.join(QLatin1Char('.'));
}

// An expense nature's amount in the column of its level, the other two empty:
// VALOR3 level 1, VALOR2 level 2, VALOR any other; texts "#,##0.00".
QVariantList colunasDoNivel(int nivel, Currency valor)
{
    // The list follows the field order VALOR, VALOR2, VALOR3 in which the callers declare their
    // rows. For level 2 and 1,234.56 it is empty, "1.234,56", empty. A missing level arrives as 0
    // and lands in the first column.
    const QString v = valor.formatBr();
    return {nivel == 1 || nivel == 2 ? QString() : v, nivel == 2 ? v : QString(), nivel == 1 ? v : QString()};
}

// The nature columns of the expense annexes: code, name, source and the three
// amount columns. The source column holds a source code of ten digits.
const ColunaDemonstrativo ColunasNatureza[] = {{U("Código"), 0, 22},
                                               {U("Especificação"), 23, 69},
                                               {QStringLiteral("Fonte"), 93, 19},
                                               {QStringLiteral("Detalhamento"), 113, 27, Align::Right},
                                               {QStringLiteral("Grupo Natureza"), 141, 27, Align::Right},
                                               {U("Cat. Econômica"), 169, Largura - 169, Align::Right}};

// The nature line's band over CODIGO, NATNOME, DPFCODFONTE, VALOR, VALOR2, VALOR3.
Band bandaNatureza()
{
    Band b;
    b.height = 5;
    // The field names run parallel to ColunasNatureza, so the two arrays must keep the same length
    // and order. The item at index 1 is the nature's name, the one text of variable length, and is
    // the one marked as stretched.
    const char *const campos[] = {"CODIGO", "NATNOME", "DPFCODFONTE", "VALOR", "VALOR2", "VALOR3"};
    for (int i = 0; i < 6; ++i) {
        const ColunaDemonstrativo &c = ColunasNatureza[i];
        Item item = Item::field({c.esquerda, 0, c.largura, 4.5}, QString::fromLatin1(campos[i]), c.alinhamento);
        if (i == 1)
            item.stretched();
        b.add(item);
    }
    return b;
}

// The nature rows joined to their rows by source and appropriations, in the
// order of the lines (NATCOD, NATNIVEL, DPFCODFONTE).
struct LinhaNatureza {
    // Organ, unit, project and type belong to the appropriation behind the row. They are used to
    // choose rows but are not part of what identifies a printed line.
    QString codigo, nome, fonte, orgao, unidade, projeto;
    std::optional<int> nivel, tipo;   // NATNIVEL, DOTTIPOORCAMENTO
    bool temFonte = false;

    // A row without a level does not count as a structure line, so it is printed on the strength
    // of a source or not at all.
    bool estrutura() const { return nivel && *nivel < 5; }
    bool mesmaLinha(const LinhaNatureza &o) const
    {
        // Rows that differ only in organ, unit, project or type are one printed line, whose amount
        // is asked separately for the whole line. Callers compare a row with the last accepted one
        // alone, which works because the query orders by these same fields. temFonte keeps a
        // missing source apart from a blank one.
        return codigo == o.codigo && nivel == o.nivel && temFonte == o.temFonte && fonte == o.fonte;
    }
};

std::vector<LinhaNatureza> leNaturezasPorFonte(platform::Database &db)
{
    // The left joins keep natures that have no appropriation by source; they come once, with
    // source, organ, unit, type and project empty. A nature with appropriations comes once for
    // each different combination, which is why the callers drop repeated lines.
    platform::Query q = db.query(QStringLiteral(
        "SELECT DISTINCT N.NATCOD, N.NATNIVEL, N.NATNOME, F.DPFCODFONTE, D.DOTCODORGAO, D.DOTCODUNIDADE, "
        "D.DOTTIPOORCAMENTO, D.DOTNUMEROPROJETO "
        "FROM NATUREZADESPESA N LEFT JOIN DOTACOESPORFONTE F ON N.NATCOD = F.DPFELEMENTO "
        "LEFT JOIN DOTACOES D ON D.DOTREDUZIDO = F.DPFREDUZIDO "
        "ORDER BY N.NATCOD, N.NATNIVEL, F.DPFCODFONTE"));
    q.exec();
    std::vector<LinhaNatureza> linhas;
    while (q.next()) {
        LinhaNatureza l;
        // Codes are trimmed here so that the later comparisons with codes from other tables do not
        // fail over trailing blanks of fixed-width columns. The name is left as read.
        l.codigo = q.text(QStringLiteral("NATCOD")).trimmed();
        if (!q.isNull(QStringLiteral("NATNIVEL")))
            l.nivel = int(q.integer(QStringLiteral("NATNIVEL")));
        l.nome = q.text(QStringLiteral("NATNOME"));
        l.temFonte = !q.isNull(QStringLiteral("DPFCODFONTE"));
        l.fonte = q.text(QStringLiteral("DPFCODFONTE")).trimmed();
        l.orgao = q.text(QStringLiteral("DOTCODORGAO")).trimmed();
        l.unidade = q.text(QStringLiteral("DOTCODUNIDADE")).trimmed();
        l.projeto = q.text(QStringLiteral("DOTNUMEROPROJETO")).trimmed();
        if (!q.isNull(QStringLiteral("DOTTIPOORCAMENTO")))
            l.tipo = int(q.integer(QStringLiteral("DOTTIPOORCAMENTO")));
        linhas.push_back(std::move(l));
    }
    return linhas;
}

// Annex 2 of the expense: each budget unit on a page of its own with its
// structure lines and each element once per source, the unit's total, then
// the grand total and the sphere box.

// A unit's heading on a page of its own: organ, unit and the nature columns' titles.
void bandaUnidade(Band &u)
{
    // Organ and unit head a new page each time, and the column titles are printed with them. For
    // this reason the descriptions that use this band leave their own colunas empty.
    u.newPageBefore = true;
    u.add(Item::label({0, 1, 40, 5}, U("Orgão:")).withFont(negrito()));
    u.add(Item::field({40, 1, 12, 5}, QStringLiteral("UNDCODORGAO")));
    u.add(Item::field({53, 1, Largura - 53, 5}, QStringLiteral("ORGNOME")));
    u.add(Item::label({0, 6, 40, 5}, U("Unidade Orçamentária:")).withFont(negrito()));
    u.add(Item::field({40, 6, 12, 5}, QStringLiteral("UNDCODIGO")));
    u.add(Item::field({53, 6, Largura - 53, 5}, QStringLiteral("UNDNOME")));
    u.add(Item::rule({0, 11.5, Largura, 0}));
    for (const ColunaDemonstrativo &col : ColunasNatureza)
        u.add(Item::label({col.esquerda, 12, col.largura, 4.5}, col.titulo, col.alinhamento).withFont(negrito()));
    u.add(Item::rule({0, 17, Largura, 0}));
    u.height = 18;
}

void montaDesCatEco(const DescricaoDemonstrativo &, ContextoDemonstrativo &c)
{
    Variables &v = c.relatorio.variables;
    // The nature rows are read once and then scanned for each unit in memory. The vector must not
    // change while the loops run, because anterior points into it.
    const std::vector<LinhaNatureza> naturezas = leNaturezasPorFonte(c.db);
    platform::Query q = c.db.query(QStringLiteral(
        "SELECT UNDCODORGAO, UNDCODIGO, UNDNOME, ORGNOME FROM UNODADEORCAMENTARIA, ORGAO "
        "WHERE ORGCODIGO = UNDCODORGAO ORDER BY UNDUNIFICADO"));
    q.exec();
    Rows unidades({QStringLiteral("UNDCODORGAO"), QStringLiteral("UNDCODIGO"), QStringLiteral("UNDNOME"),
                   QStringLiteral("ORGNOME"), QStringLiteral("TOTAL")});
    auto linhasDasUnidades = std::make_shared<std::vector<Rows>>();
    while (q.next()) {
        const QString orgao = q.text(QStringLiteral("UNDCODORGAO")).trimmed();
        const QString unidade = q.text(QStringLiteral("UNDCODIGO")).trimmed();
        // The codes are stored as read for printing, while the trimmed copies serve for comparing
        // and for the sums. TOTAL is already formatted and is printed from this row by the footer
        // of the nature lines.
        unidades.append({q.text(QStringLiteral("UNDCODORGAO")), q.text(QStringLiteral("UNDCODIGO")),
                         q.text(QStringLiteral("UNDNOME")), q.text(QStringLiteral("ORGNOME")),
                         c.somas.despesaUnidade(orgao, unidade).formatBr()});
        Rows linhas({QStringLiteral("CODIGO"), QStringLiteral("NATNOME"), QStringLiteral("DPFCODFONTE"),
                     QStringLiteral("VALOR"), QStringLiteral("VALOR2"), QStringLiteral("VALOR3")});
        const LinhaNatureza *anterior = nullptr;
        for (const LinhaNatureza &n : naturezas) {
            const bool estrutura = n.estrutura();
            // A structure nature without an organ or unit of its own belongs to every unit, since
            // it gathers the elements below it. A row at level 5 or deeper, or without a level,
            // has to match organ and unit exactly.
            const bool daUnidade = (n.orgao == orgao || (n.orgao.isEmpty() && estrutura))
                                   && (n.unidade == unidade || (n.unidade.isEmpty() && estrutura));
            if (!daUnidade)
                continue;
            if (anterior && anterior->mesmaLinha(n))
                continue;
            // The row is remembered before its amount is known, so repeats of a zero line are
            // dropped without asking for the sum again.
            anterior = &n;
            const int nivel = n.nivel.value_or(0);
            // Levels 1, 2 and 3 are summed by the leading 1, 2 and 4 digits: "33903000" at level 3
            // becomes "3390". Other levels use the full eight digits together with their own
            // source, and without a source their amount is zero and the line is left out.
            const int qtd = nivel == 1 ? 1 : nivel == 2 ? 2 : nivel == 3 ? 4 : 8;
            const Currency valor = nivel >= 1 && nivel <= 3
                                       ? c.somas.despesaCatEcoOrgUni(orgao, unidade, n.codigo.left(qtd),
                                                                    QStringLiteral("0000"), qtd)
                                   : n.temFonte ? c.somas.despesaCatEcoOrgUni(orgao, unidade, n.codigo, n.fonte, 8)
                                                : Currency();
            if (valor.isZero())
                continue;
            QVariantList linha{codigoDespesa(n.codigo), n.nome, n.temFonte ? QVariant(n.fonte) : QVariant()};
            linha += colunasDoNivel(nivel, valor);
            linhas.append(std::move(linha));
        }
        // One entry is added per unit, even when it has no lines, so that index i here is always
        // row i of unidades. Skipping an empty unit would give the following units each other's
        // lines.
        linhasDasUnidades->push_back(std::move(linhas));
    }
    v[QStringLiteral("TOTALGERAL")] = c.somas.despesaEsfera(Geral).formatBr();
    v[QStringLiteral("VALORFISCAL")] = c.somas.despesaEsfera(Fiscal).formatBr();
    v[QStringLiteral("VALORSEGURIDADE")] = c.somas.despesaEsfera(Seguridade).formatBr();
    v[QStringLiteral("VALORORCTOTAL")] = c.somas.despesaEsfera(Geral).formatBr();

    Report &r = c.relatorio;
    r.master.rows = std::move(unidades);
    bandaUnidade(r.master.band);
    // The statement is printed after this method has returned, so the lambda holds the lines
    // through a shared pointer. The row number of the outermost level chooses the unit's list.
    r.master.detailRows = [linhasDasUnidades](const Context &x) {
        return linhasDasUnidades->at(size_t(x.levels.front().row));
    };
    r.master.detail = std::make_shared<DataLevel>();
    r.master.detail->band = bandaNatureza();
    // The unit's total is in the footer of the detail level, which closes after each unit's lines.
    // A master footer would come once, after the last unit.
    Band &total = r.master.detail->footer;
    total.height = 7;
    total.add(Item::rule({0, 0.5, Largura, 0}));
    total.add(Item::label({ColunasNatureza[1].esquerda, 1.5, 60, 5}, QStringLiteral("Total da Unidade:"))
                  .withFont(negrito()));
    total.add(Item::field({ColunasNatureza[3].esquerda, 1.5, ColunasNatureza[3].largura, 5}, QStringLiteral("TOTAL"),
                          Align::Right)
                  .withFont(negrito()));

    Band &s = r.summary;
    s.add(Item::rule({0, 0.5, Largura, 0}));
    s.add(Item::label({ColunasNatureza[1].esquerda, 1.5, 60, 5}, QStringLiteral("Total Geral da Despesa:"))
              .withFont(negrito()));
    s.add(Item::variable({ColunasNatureza[3].esquerda, 1.5, ColunasNatureza[3].largura, 5},
                         QStringLiteral("TOTALGERAL"), Align::Right)
              .withFont(negrito()));
    // The box returns 36 when started at 10, so the summary is 38 mm high. The variables it prints
    // were set above, already formatted as text.
    s.height = resumoDeUmaColuna(s, 10, U("Fixação da Despesa")) + 2;
}

// The consolidated annex 2 of the expense: every structure line and every
// element once per source with an appropriation in the sphere, each with the
// sphere's amount over all sources; the whole budget's total; the sphere box
// for the whole budget only.
void montaDesCatEcoConsolidado(const DescricaoDemonstrativo &, ContextoDemonstrativo &c)
{
    Variables &v = c.relatorio.variables;
    // The sphere chosen in the options window is turned into the number that DOTTIPOORCAMENTO and
    // the filter use. 0 means no restriction and also decides, through resumo, whether the sphere
    // box is shown.
    const int tipo = c.esfera == Seguridade ? 2 : c.esfera == Fiscal ? 1 : 0;
    v[QStringLiteral("CAB2")] = tipo == 2 ? U("Orçamento da Seguridade Social")
                                : tipo == 1 ? U("Orçamento Fiscal")
                                            : U("Orçamento Consolidado");
    const bool resumo = tipo == 0;
    v[QStringLiteral("IMPRESUMO")] = resumo ? 1 : 0;

    Rows linhas({QStringLiteral("CODIGO"), QStringLiteral("NATNOME"), QStringLiteral("DPFCODFONTE"),
                 QStringLiteral("VALOR"), QStringLiteral("VALOR2"), QStringLiteral("VALOR3")});
    const std::vector<LinhaNatureza> naturezas = leNaturezasPorFonte(c.db);
    const LinhaNatureza *anterior = nullptr;
    for (const LinhaNatureza &n : naturezas) {
        // A row is kept when it has a source or is a structure line. Elements that no
        // appropriation uses are dropped here, before a sum is asked for them.
        if (!n.temFonte && !n.estrutura())
            continue;
        // Rows of the other sphere are dropped before the comparison with anterior. If the same
        // nature and source exist in both spheres and the other sphere's row were remembered
        // first, the wanted row would be taken for a repeat and lost. Rows without a type, such as
        // structure lines with no appropriation, pass in either sphere.
        if (tipo != 0 && n.tipo && *n.tipo != tipo)
            continue;
        if (anterior && anterior->mesmaLinha(n))
            continue;
        anterior = &n;
        const int nivel = n.nivel.value_or(0);
        FiltroDespesa filtro;
        filtro.tipo = tipo;
        // elemento is cut to the same number of digits as qtd, so the two must change together.
        // "33903000" gives "3390" at level 3, "33903" at level 4 and the whole code deeper down.
        filtro.qtd = nivel == 1 ? 1 : nivel == 2 ? 2 : nivel == 3 ? 4 : nivel == 4 ? 5 : 8;
        filtro.elemento = n.codigo.left(filtro.qtd);
        const Currency valor = c.somas.despesa(filtro);
        if (valor.isZero())
            continue;
        QVariantList linha{codigoDespesa(n.codigo), n.nome, n.temFonte ? QVariant(n.fonte) : QVariant()};
        linha += colunasDoNivel(nivel, valor);
        linhas.append(std::move(linha));
    }
    v[QStringLiteral("TOTALGERAL")] = c.somas.despesaEsfera(Geral).formatBr();
    v[QStringLiteral("VALORFISCAL")] = c.somas.despesaEsfera(Fiscal).formatBr();
    v[QStringLiteral("VALORSEGURIDADE")] = c.somas.despesaEsfera(Seguridade).formatBr();
    v[QStringLiteral("VALORORCTOTAL")] = c.somas.despesaEsfera(Geral).formatBr();

    Report &r = c.relatorio;
    r.master.rows = std::move(linhas);
    r.master.band = bandaNatureza();
    Band &f = r.master.footer;
    f.height = 7;
    f.add(Item::rule({0, 0.5, Largura, 0}));
    f.add(Item::label({ColunasNatureza[1].esquerda, 1.5, 60, 5}, QStringLiteral("Total da Despesa:")).withFont(negrito()));
    f.add(Item::variable({ColunasNatureza[3].esquerda, 1.5, ColunasNatureza[3].largura, 5}, QStringLiteral("TOTALGERAL"),
                         Align::Right)
              .withFont(negrito()));
    // For a single sphere the summary is hidden, though its items are still built and its
    // variables set. The total in the footer above prints in both cases.
    r.summary.visible = resumo;
    r.summary.height = resumoDeUmaColuna(r.summary, 4, U("Fixação da Despesa")) + 2;
}

// The revenues that form the basic-education fund, with their 20 % share.
struct ReceitaFundeb {
    // variavel names the report variable of the forecast, and the same name with "_20" added holds
    // the share. The names must therefore differ from one another and from the statement's other
    // variables.
    const char *variavel;
    const char *natureza;
    const char *rotulo;
};
// Each code has the full twelve digits, because it is looked up with a length of 12. Adding an
// entry is enough to get its line and its part in the totals, as the loop in montaRecCatEco runs
// over the whole array.
const ReceitaFundeb ReceitasFundeb[] = {
    {"VLITR", "172101050000", "ITR"},
    {"VLFPM", "172101020000", "FPM"},
    {"VLICMSLC", "172136000000", "ICMS desoneração L.C. Nº 87/96 "},
    {"VLICMS", "172201010000", "ICMS"},
    {"VLIPVA", "172201020000", "IPVA"},
    {"VLIPI", "172201040000", "IPI Exportação"},
};

// Annex 2 of the revenue: every nature with a forecast in the sphere, its
// value in the column of its level; for the whole budget the sphere summary
// and the FUNDEB revenues.
void montaRecCatEco(const DescricaoDemonstrativo &d, ContextoDemonstrativo &c)
{
    Variables &v = c.relatorio.variables;
    const int tipo = c.esfera == Seguridade ? 2 : c.esfera == Fiscal ? 1 : 0;
    v[QStringLiteral("CAB2")] = c.esfera == Seguridade ? U("Orçamento da Seguridade Social")
                                : c.esfera == Fiscal   ? U("Orçamento Fiscal")
                                                       : U("Orçamento Consolidado");
    const bool resumo = tipo == 0;
    v[QStringLiteral("IMPRESUMO")] = resumo ? 1 : 0;

    platform::Query q = c.db.query(QStringLiteral("SELECT NATCOD, NATNOME, NATNIVEL FROM NATUREZARECEITA ORDER BY NATCOD"));
    q.exec();
    Rows linhas({QStringLiteral("NATCOD"), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"), QStringLiteral("VALOR"),
                 QStringLiteral("VALOR2"), QStringLiteral("VALOR3")});
    Currency total;
    while (q.next()) {
        const QString codigo = q.text(QStringLiteral("NATCOD"));
        const int nivel = int(q.integer(QStringLiteral("NATNIVEL")));
        // Levels 1 to 4 are summed by as many leading digits as the level; deeper levels use the
        // whole twelve-digit code. "172101020000" at level 3 is summed as "172".
        const int qtd = nivel >= 1 && nivel <= 4 ? nivel : 12;
        const Currency valor = c.somas.receitaFonte(qtd, codigo.left(qtd), tipo);
        // Level-1 amounts already contain the levels below, so adding those as well would count
        // the same revenue several times. The variable is updated before zero lines are skipped
        // and so is set even when nothing is printed.
        if (nivel == 1)
            total += valor;
        v[QStringLiteral("VALORTOTAL")] = QVariant::fromValue(total);
        if (valor.isZero())
            continue;
        const QVariant x = QVariant::fromValue(valor);
        // The three amounts are VALOR for the deeper levels, VALOR2 for level 2 and VALOR3 for
        // level 1. The unused two are null values and not zeros, so the cells stay empty.
        linhas.append({codigo, codigoNatureza(codigo), q.text(QStringLiteral("NATNOME")),
                       nivel == 1 || nivel == 2 ? QVariant() : x, nivel == 2 ? x : QVariant(),
                       nivel == 1 ? x : QVariant()});
    }
    Report &r = c.relatorio;
    r.master.rows = std::move(linhas);
    r.master.band.height = 5;
    r.master.band.add(TextoNaColuna(d, 0, QStringLiteral("CODIGO")));
    r.master.band.add(TextoNaColuna(d, 1, QStringLiteral("DESCRICAO")).stretched());
    r.master.band.add(ValorNaColuna(d, 2, QStringLiteral("VALOR")));
    r.master.band.add(ValorNaColuna(d, 3, QStringLiteral("VALOR2")));
    r.master.band.add(ValorNaColuna(d, 4, QStringLiteral("VALOR3")));
    r.master.footer.height = 7;
    r.master.footer.add(Item::rule({0, 0.5, Largura, 0}));
    r.master.footer.add(Item::label({0, 1.5, 60, 5}, QStringLiteral("Total Geral:")).withFont(negrito()));
    const ColunaDemonstrativo &categoria = d.colunas.at(4);
    r.master.footer.add(Item::variable({categoria.esquerda, 1.5, categoria.largura, 5}, QStringLiteral("VALORTOTAL"),
                                       Align::Right)
                            .withFont(negrito()));
    // For a single sphere the method ends here: the summary is hidden, and the variables and items
    // of its boxes are not made at all.
    r.summary.visible = resumo;
    if (!resumo)
        return;

    // The sphere summary and the FUNDEB revenues (whatever the sphere).
    v[QStringLiteral("VALORFISCAL")] = QVariant::fromValue(c.somas.receitaEsfera(Fiscal));
    v[QStringLiteral("VALORSEGURIDADE")] = QVariant::fromValue(c.somas.receitaEsfera(Seguridade));
    v[QStringLiteral("VALORORCTOTAL")] = QVariant::fromValue(c.somas.receitaEsfera(Geral));
    Band &s = r.summary;
    const double x = 20;
    // The sphere box returns the y under its last line, here 4 + 11 + 15 = 30, and the rest of the
    // summary is placed by moving y on from there. Added lines push the following ones down
    // without other changes.
    double y = resumoDeUmaColuna(s, 4, U("Previsão da Receita R$"));
    y += 4;
    s.add(Item::label({x, y, 155, 5}, QStringLiteral("Demonstrativo das Receitas  para Formação do FUNDEB"),
                      Align::Center)
              .withFont(negrito()));
    y += 5;
    s.add(Item::label({x, y, 155, 5}, U("Conforme Nota Técnica Nº 456/2008/GENOC/CCONT - STN de 08 de Maio de 2008"),
                      Align::Center));
    y += 5.5;
    const double cols[] = {x, x + 60, x + 95, x + 125};
    const char *const cabecas[] = {"Receita", "Previsão R$", "Vinculação", "Valor Vinculado"};
    for (int i = 0; i < 4; ++i)
        s.add(Item::label({cols[i], y, i == 0 ? 60.0 : 30.0, 5}, U(cabecas[i]), i == 0 ? Align::Left : Align::Right)
                  .withFont(negrito()));
    y += 5.5;
    Currency vinculado;
    // Each call sets two variables, adds the four cells that print them and moves y down one line,
    // so the order of the calls is the order on the page. The share is a fifth: 1,000.00 gives
    // 200.00 under the name with "_20".
    const auto linha = [&](const QString &rotulo, const QString &variavel, Currency valor) {
        v[variavel] = QVariant::fromValue(valor);
        v[variavel + QStringLiteral("_20")] = QVariant::fromValue(parte(valor, 5));
        s.add(Item::label({cols[0], y, 60, 5}, rotulo));
        s.add(Item::variable({cols[1], y, 30, 5}, variavel, Align::Right));
        s.add(Item::label({cols[2], y, 30, 5}, QStringLiteral("20,00 %"), Align::Right));
        s.add(Item::variable({cols[3], y, 30, 5}, variavel + QStringLiteral("_20"), Align::Right));
        y += 5;
    };
    for (const ReceitaFundeb &f : ReceitasFundeb) {
        // The sum is asked for type 0, the whole budget, which is the one case in which this part
        // is reached.
        const Currency valor = c.somas.receitaFonte(12, QString::fromLatin1(f.natureza), 0);
        vinculado += valor;
        linha(U(f.rotulo), QString::fromLatin1(f.variavel), valor);
    }
    // The total's share is a fifth of the summed forecasts, rounded once, and not the sum of the
    // rounded shares above it.
    linha(QStringLiteral("Totais"), QStringLiteral("TOTVINCULADO"), vinculado);
    s.height = y + 2;
}

// The two columns use different variables: LinhasReceitaFonte sets VALORTOTAL and the expense
// routine VALORTOTAL2. They do not disturb each other, whichever is read first. The same holds for
// the two routines that follow.
void montaRecFonteDesFuncao(const DescricaoDemonstrativo &d, ContextoDemonstrativo &c)
{
    Rows receita = LinhasReceitaFonte(c);
    montaLadoALado(d, c, std::move(receita), despesaPorFuncaoOuOrgao(c, true));
}

void montaRecFonteDespUso(const DescricaoDemonstrativo &d, ContextoDemonstrativo &c)
{
    Rows receita = LinhasReceitaFonte(c);
    montaLadoALado(d, c, std::move(receita), despesaPorFuncaoOuOrgao(c, false));
}

void montaRecFonteDespUnidade(const DescricaoDemonstrativo &d, ContextoDemonstrativo &c)
{
    Rows receita = LinhasReceitaFonte(c);
    montaLadoALado(d, c, std::move(receita), despesaPorUnidade(c));
}

// The columns of a revenue-beside-expense statement.
std::vector<ColunaDemonstrativo> colunasLadoALado(const QString &despesa)
{
    // The halves are alike, 67 mm of text and about 30 mm of amount, with 2 mm between them from
    // 97 to 99. The amount columns have no title, and montaLadoALado depends on this order of
    // four.
    return {{QStringLiteral("Fontes"), 0, 67},
            {QString(), 67, 30, Align::Right},
            {despesa, 99, 67},
            {QString(), 166, Largura - 166, Align::Right}};
}

// Organs without appropriations are listed with zero, unlike the zero functions dropped by
// despesaPorFuncaoOuOrgao. The running total goes to VALORTOTAL, which bandasDeUmaColuna prints.
void montaDespesaOrgao(const DescricaoDemonstrativo &d, ContextoDemonstrativo &c)
{
    platform::Query q = c.db.query(QStringLiteral("SELECT ORGCODIGO, ORGNOME FROM ORGAO ORDER BY ORGCODIGO"));
    q.exec();
    Rows linhas({QStringLiteral("ORGCODIGO"), QStringLiteral("DESCRICAO"), QStringLiteral("VALOR")});
    Currency total;
    while (q.next()) {
        const QString codigo = q.text(QStringLiteral("ORGCODIGO"));
        const Currency valor = c.somas.despesaOrgao(codigo.left(2));
        total += valor;
        c.relatorio.variables[QStringLiteral("VALORTOTAL")] = QVariant::fromValue(total);
        linhas.append({codigo, q.text(QStringLiteral("ORGNOME")), QVariant::fromValue(valor)});
    }
    c.relatorio.master.rows = std::move(linhas);
    bandasDeUmaColuna(d, c.relatorio);
}

// "1721.01.02.0000" from the twelve digits.
QString codigoNatureza(const QString &n)
{
    return n.mid(0, 4) + QLatin1Char('.') + n.mid(4, 2) + QLatin1Char('.') + n.mid(6, 2) + QLatin1Char('.') + n.mid(8, 4);
}

// The rows start from the budgeted revenue, so natures without a row in ORCAMENTORECEITA do not
// appear. No amount is read or printed, hence no footer or total.
void montaRecLegis(const DescricaoDemonstrativo &d, ContextoDemonstrativo &c)
{
    platform::Query q = c.db.query(QStringLiteral(
        "SELECT N.NATCOD, N.NATNOME, N.NATLEGISLACAO FROM ORCAMENTORECEITA O "
        "JOIN NATUREZARECEITA N ON O.ORCNATUREZARECEITA = N.NATCOD ORDER BY N.NATCOD"));
    q.exec();
    Rows linhas({QStringLiteral("NATCOD"), QStringLiteral("CODIGO"), QStringLiteral("NATNOME"),
                 QStringLiteral("NATLEGISLACAO")});
    while (q.next()) {
        const QString codigo = q.text(QStringLiteral("NATCOD"));
        linhas.append({codigo, codigoNatureza(codigo), q.text(QStringLiteral("NATNOME")),
                       q.text(QStringLiteral("NATLEGISLACAO"))});
    }
    Report &r = c.relatorio;
    r.master.rows = std::move(linhas);
    r.master.band.height = 5;
    r.master.band.add(TextoNaColuna(d, 0, QStringLiteral("CODIGO")));
    r.master.band.add(TextoNaColuna(d, 1, QStringLiteral("NATNOME")).stretched());
    r.master.band.add(TextoNaColuna(d, 2, QStringLiteral("NATLEGISLACAO")).stretched());
}

// A number outside 0 to 9 gives an empty string instead of reading past the array.
// montaAcoesporTipo tests the range first, because it wants to keep its previous title in that
// case.
QString tituloDoTipo(int tipo)
{
    static const char *const titulos[] = {"0-Operações Especiais", "1-Projetos", "2-Atividades", "3-Projetos",
                                          "4-Atividades", "5-Projetos", "6-Atividades", "7-Projetos",
                                          "8-Atividades", "9-Reserva de Contingência"};
    return tipo >= 0 && tipo <= 9 ? U(titulos[tipo]) : QString();
}

// "10.301.0001.2.001.0000" from the seventeen characters.
QString numeroDaAcao(const QString &n)
{
    return QStringList{n.mid(0, 2), n.mid(2, 3), n.mid(5, 4), n.mid(9, 1), n.mid(10, 3), n.mid(13, 4)}.join(
        QLatin1Char('.'));
}

void montaAcoesporTipo(const DescricaoDemonstrativo &d, ContextoDemonstrativo &c)
{
    // The appropriations once: by action and by type.
    std::map<QString, Currency> porAcao, porTipo;
    Currency geral;
    platform::Query dot = c.db.query(QStringLiteral("SELECT DOTNUMIDENT, DOTCODTIPO, DOTVALOR FROM DOTACOES"));
    dot.exec();
    while (dot.next()) {
        const Currency valor = dot.money(QStringLiteral("DOTVALOR"));
        porAcao[dot.text(QStringLiteral("DOTNUMIDENT")).trimmed()] += valor;
        porTipo[dot.text(QStringLiteral("DOTCODTIPO")).trimmed()] += valor;
        // The general total covers the whole table. An appropriation whose action is not in
        // PROJETOSATIVIDADES counts here and in its type although it has no line of its own.
        geral += valor;
    }
    c.relatorio.variables[QStringLiteral("VALOR2")] = geral.formatBr();

    platform::Query q = c.db.query(QStringLiteral(
        "SELECT PRJNUMIDENT, PRJORGAO, PRJUNIDADE, PRJTIPO, PRJNUMERO, PRJNOME FROM PROJETOSATIVIDADES "
        "ORDER BY PRJNUMIDENT"));
    q.exec();
    Rows linhas({QStringLiteral("PRJNUMIDENT"), QStringLiteral("PRJTIPO"), QStringLiteral("ORGAOUNIDADE"),
                 QStringLiteral("NUMERO"), QStringLiteral("PRJNOME"), QStringLiteral("DESCRICAO"),
                 QStringLiteral("VALOR"), QStringLiteral("VALOR3")});
    // Kept outside the loop so that an action whose type is not a number from 0 to 9 carries on
    // with the heading of the action before it.
    QString descricao;
    while (q.next()) {
        const QString tipo = q.text(QStringLiteral("PRJTIPO")).trimmed();
        bool ok = false;
        const int t = tipo.toInt(&ok);
        if (ok && t >= 0 && t <= 9)
            descricao = tituloDoTipo(t);
        // find() is used in place of the index operator so that looking up an action or a type
        // without appropriations adds no entry; the line then prints "0,00".
        const auto acao = porAcao.find(q.text(QStringLiteral("PRJNUMIDENT")).trimmed());
        const auto doTipo = porTipo.find(tipo);
        linhas.append({q.text(QStringLiteral("PRJNUMIDENT")), tipo,
                       q.text(QStringLiteral("PRJORGAO")) + QLatin1Char('.') + q.text(QStringLiteral("PRJUNIDADE")),
                       numeroDaAcao(q.text(QStringLiteral("PRJNUMERO"))), q.text(QStringLiteral("PRJNOME")), descricao,
                       (acao == porAcao.end() ? Currency() : acao->second).formatBr(),
                       (doTipo == porTipo.end() ? Currency() : doTipo->second).formatBr()});
    }
    Report &r = c.relatorio;
    r.master.rows = std::move(linhas);
    // The group's heading and subtotal are ordinary fields of the rows. DESCRICAO and VALOR3 are
    // repeated on the lines of a type, so header and footer can print them from whichever row is
    // current, without adding anything up while printing.
    r.master.groupKey = [](const Context &x) { return x.field(QStringLiteral("PRJTIPO")).toString(); };
    r.master.groupHeader.height = 6;
    r.master.groupHeader.add(Item::field({0, 1, 120, 5}, QStringLiteral("DESCRICAO")).withFont(negrito()));
    r.master.band.height = 5;
    r.master.band.add(Item::field({0, 0, 12, 4.5}, QStringLiteral("ORGAOUNIDADE")));
    r.master.band.add(Item::field({12, 0, 43, 4.5}, QStringLiteral("NUMERO")));
    r.master.band.add(TextoNaColuna(d, 1, QStringLiteral("PRJNOME")).stretched());
    r.master.band.add(ValorNaColuna(d, 2, QStringLiteral("VALOR")));
    const ColunaDemonstrativo &valor = d.colunas.at(2);
    r.master.groupFooter.height = 6;
    r.master.groupFooter.add(Item::label({valor.esquerda - 40, 0.5, 40, 5}, QStringLiteral("Sub Total:"), Align::Right)
                                 .withFont(negrito()));
    r.master.groupFooter.add(Item::field({valor.esquerda, 0.5, valor.largura, 5}, QStringLiteral("VALOR3"), Align::Right)
                                 .withFont(negrito()));
    r.master.footer.height = 7;
    r.master.footer.add(Item::rule({0, 0.5, Largura, 0}));
    r.master.footer.add(Item::label({valor.esquerda - 40, 1.5, 40, 5}, QStringLiteral("Total:"), Align::Right)
                            .withFont(negrito()));
    r.master.footer.add(Item::variable({valor.esquerda, 1.5, valor.largura, 5}, QStringLiteral("VALOR2"), Align::Right)
                            .withFont(negrito()));
}

}

Rows LinhasReceitaFonte(ContextoDemonstrativo &c, int recuo, bool soma)
{
    // VALOR is a Currency value here, not text, because montaDesenbolso reads it back to compute
    // the bimester shares.
    platform::Query q = c.db.query(
        QStringLiteral("SELECT NATCOD, NATNOME, NATNIVEL FROM NATUREZARECEITA WHERE NATNIVEL < 3 ORDER BY NATCOD"));
    q.exec();
    Rows linhas({QStringLiteral("NATCOD"), QStringLiteral("DESCRICAO"), QStringLiteral("VALOR")});
    Currency total;
    while (q.next()) {
        const QString codigo = q.text(QStringLiteral("NATCOD"));
        const QString nome = q.text(QStringLiteral("NATNOME"));
        Currency valor;
        QString descricao;
        // Level 1 is summed by the first digit, and its amount alone enters the total, since level
        // 2 repeats it in detail. With 100.00 at level 1 split into 60.00 and 40.00 at level 2,
        // the total is 100.00 and not 200.00.
        if (q.integer(QStringLiteral("NATNIVEL")) == 1) {
            descricao = nome;
            valor = c.somas.receitaFonte(1, codigo.left(1), 0);
            total += valor;
        } else {
            descricao = QString(recuo, QLatin1Char(' ')) + nome;
            valor = c.somas.receitaFonte(2, codigo.left(2), 0);
        }
        // Stored on each row before the zero test, so the variable exists once the table has a
        // row. Callers that use VALORTOTAL for something else pass soma false.
        if (soma)
            c.relatorio.variables[QStringLiteral("VALORTOTAL")] = QVariant::fromValue(total);
        if (valor.isZero())
            continue;
        linhas.append({codigo, descricao, QVariant::fromValue(valor)});
    }
    return linhas;
}

void ResumoPorEsfera(ContextoDemonstrativo &c, Band &b, double y)
{
    Variables &v = c.relatorio.variables;
    // The letter is part of the variables' names: F, S and T give VALORFREC and VALORFDESP,
    // VALORSREC and VALORSDESP, VALORTREC and VALORTDESP. The table of lines further down builds
    // the same names from the same letters, so both have to change together.
    const std::pair<const char *, int> esferas[] = {{"F", Fiscal}, {"S", Seguridade}, {"T", Geral}};
    for (const auto &[letra, esfera] : esferas) {
        v[QStringLiteral("VALOR%1REC").arg(QLatin1String(letra))] = QVariant::fromValue(c.somas.receitaEsfera(esfera));
        v[QStringLiteral("VALOR%1DESP").arg(QLatin1String(letra))] = QVariant::fromValue(c.somas.despesaEsfera(esfera));
    }
    const double x = 30, rotulo = 80, valor = 35;
    b.add(Item::rule({x, y, rotulo + 2 * valor, 0}));
    b.add(Item::label({x, y + 0.5, rotulo + 2 * valor, 5}, QStringLiteral("RESUMO POR ESFERA"), Align::Center)
              .withFont(negrito()));
    b.add(Item::label({x, y + 5.5, rotulo, 5}, U("Esfera do Orçamento")).withFont(negrito()));
    b.add(Item::label({x + rotulo, y + 5.5, valor, 5}, QStringLiteral("Receita"), Align::Right).withFont(negrito()));
    b.add(Item::label({x + rotulo + valor, y + 5.5, valor, 5}, QStringLiteral("Despesa"), Align::Right).withFont(negrito()));
    const std::pair<const char *, const char *> linhas[] = {
        {"Orçamento Fiscal", "F"}, {"Orçamento da Seguridade Social", "S"}, {"Total", "T"}};
    double topo = y + 11;
    for (const auto &[texto, letra] : linhas) {
        b.add(Item::label({x, topo, rotulo, 5}, U(texto)));
        b.add(Item::variable({x + rotulo, topo, valor, 5}, QStringLiteral("VALOR%1REC").arg(QLatin1String(letra)),
                             Align::Right));
        b.add(Item::variable({x + rotulo + valor, topo, valor, 5},
                             QStringLiteral("VALOR%1DESP").arg(QLatin1String(letra)), Align::Right));
        topo += 5;
    }
    b.add(Item::rule({x, topo + 0.5, rotulo + 2 * valor, 0}));
    // The band grows to hold the box but is not made smaller if it is already higher. From y = 9
    // the three lines start at 20 and end at 35, which gives 36.5.
    b.height = std::max(b.height, topo + 1.5);
}

namespace {

// The description's routine sees its own description (columns).
// --- Expense detail by unit and action -------------------------------------------------

// "Total do Projeto", "Total da Atividade", ... by the tenth character of the
// action's number; another character keeps the previous action's.
QString tipoTotalDaAcao(const QString &numero, const QString &anterior)
{
    // A number shorter than ten characters gives a null QChar, which matches none of the cases and
    // so returns the previous action's text. For "01122000120010" the tenth character is "2", so
    // the result is "Total da Atividade".
    const QChar c = numero.size() >= 10 ? numero.at(9) : QChar();
    if (QStringLiteral("1357").contains(c) && !c.isNull())
        return QStringLiteral("Total do Projeto");
    if (QStringLiteral("2468").contains(c) && !c.isNull())
        return QStringLiteral("Total da Atividade");
    if (c == u'9')
        return QStringLiteral("Reserva de Contigência");
    if (c == u'0')
        return QStringLiteral("Operações Especiais");
    return anterior;
}

// "01.122.0001.2.0010" from the fourteen characters of an action's number.
QString codigoDaAcao(const QString &n)
{
    return QStringList{n.mid(0, 2), n.mid(2, 3), n.mid(5, 4), n.mid(9, 1), n.mid(10, 4)}.join(QLatin1Char('.'));
}

// Each budget unit on a page of its own, its actions with the natures that
// finance them (an element once per source, each line with the element's
// amount over the action's sources), each action's and each unit's total,
// then the grand total. The units, the actions and the nature lines are read
// once; every amount comes from the sums service.
void montaDetalhamentoDespesa(const DescricaoDemonstrativo &, ContextoDemonstrativo &c)
{
    const std::vector<LinhaNatureza> naturezas = leNaturezasPorFonte(c.db);
    // The nature rows of each project and those of none, in their order.
    QHash<QString, std::vector<size_t>> doProjeto;
    std::vector<size_t> semProjeto;
    for (size_t i = 0; i < naturezas.size(); ++i)
        (naturezas[i].projeto.isEmpty() ? semProjeto : doProjeto[naturezas[i].projeto]).push_back(i);
    std::map<std::pair<QString, QString>, std::vector<std::pair<QString, QString>>> acoesDaUnidade;
    platform::Query a = c.db.query(QStringLiteral(
        "SELECT PRJORGAO, PRJUNIDADE, PRJNUMERO, PRJNOME FROM PROJETOSATIVIDADES ORDER BY PRJNUMERO"));
    a.exec();
    while (a.next())
        acoesDaUnidade[{a.text(QStringLiteral("PRJORGAO")).trimmed(), a.text(QStringLiteral("PRJUNIDADE")).trimmed()}]
            .emplace_back(a.text(QStringLiteral("PRJNUMERO")), a.text(QStringLiteral("PRJNOME")));

    FiltroDespesa tudo;
    tudo.qtd = 1;
    c.relatorio.variables[QStringLiteral("TOTALGERAL")] = c.somas.despesa(tudo).formatBr();
    platform::Query q = c.db.query(QStringLiteral(
        "SELECT UNDCODORGAO, UNDCODIGO, UNDNOME, ORGNOME FROM UNODADEORCAMENTARIA, ORGAO "
        "WHERE ORGCODIGO = UNDCODORGAO ORDER BY UNDUNIFICADO"));
    q.exec();
    Rows unidades({QStringLiteral("UNDCODORGAO"), QStringLiteral("UNDCODIGO"), QStringLiteral("UNDNOME"),
                   QStringLiteral("ORGNOME"), QStringLiteral("TOTAL")});
    auto acoes = std::make_shared<std::vector<Rows>>();
    auto linhasDasAcoes = std::make_shared<std::vector<std::vector<Rows>>>();
    // Declared outside both loops because the text is handed from one action to the next, also
    // across units, when an action's number does not tell its type.
    QString tipoTotal;
    while (q.next()) {
        const QString orgao = q.text(QStringLiteral("UNDCODORGAO")).trimmed();
        const QString unidade = q.text(QStringLiteral("UNDCODIGO")).trimmed();
        // The filters are built by narrowing copies: the unit's gives the unit total, a copy with
        // the project gives the action total, and a copy of that with the nature's digits gives
        // each line. A criterion added here therefore reaches all three sums.
        FiltroDespesa daUnidade;
        daUnidade.orgao = orgao;
        daUnidade.unidade = unidade;
        daUnidade.qtd = 1;
        unidades.append({q.text(QStringLiteral("UNDCODORGAO")), q.text(QStringLiteral("UNDCODIGO")),
                         q.text(QStringLiteral("UNDNOME")), q.text(QStringLiteral("ORGNOME")),
                         c.somas.despesa(daUnidade).formatBr()});
        Rows linhasAcoes({QStringLiteral("CODIGOACAO"), QStringLiteral("PRJNOME"), QStringLiteral("TIPOTOTAL"),
                          QStringLiteral("TOTALPROJETO")});
        std::vector<Rows> naturezasDasAcoes;
        // A unit without actions gets an empty list from the map, so the loop does not run but the
        // unit's entries are still added below. The number is used as read for the code and type,
        // and trimmed for the sums and the lookup.
        for (const auto &[numero, nome] : acoesDaUnidade[{orgao, unidade}]) {
            const QString projeto = numero.trimmed();
            FiltroDespesa daAcao = daUnidade;
            daAcao.projeto = projeto;
            tipoTotal = tipoTotalDaAcao(numero, tipoTotal);
            linhasAcoes.append({codigoDaAcao(numero), nome, tipoTotal, c.somas.despesa(daAcao).formatBr()});
            Rows linhas({QStringLiteral("CODIGO"), QStringLiteral("NATNOME"), QStringLiteral("DPFCODFONTE"),
                         QStringLiteral("VALOR"), QStringLiteral("VALOR2"), QStringLiteral("VALOR3")});
            std::vector<size_t> daAcaoIndices;
            // value() returns an empty list for a project without nature rows and adds nothing to
            // the hash. It returns a temporary, which the const reference keeps alive until the
            // end of this pass.
            const std::vector<size_t> &proprias = doProjeto.value(projeto);
            // Rows of this project and rows of no project are joined back into the order of the
            // query. Appending one list to the other would put structure lines apart from their
            // elements and break the test for repeated lines, which compares neighbours only.
            std::merge(proprias.begin(), proprias.end(), semProjeto.begin(), semProjeto.end(),
                       std::back_inserter(daAcaoIndices));
            const LinhaNatureza *anterior = nullptr;
            for (const size_t i : daAcaoIndices) {
                const LinhaNatureza &n = naturezas[i];
                // An empty organ or unit fits all units. In addition the row must be a structure
                // line or have a source, so elements without appropriations do not appear.
                const bool daLinha = (n.orgao == orgao || n.orgao.isEmpty()) && (n.unidade == unidade || n.unidade.isEmpty())
                                     && (n.estrutura() || n.temFonte);
                if (!daLinha || (anterior && anterior->mesmaLinha(n)))
                    continue;
                anterior = &n;
                const int nivel = n.nivel.value_or(0);
                const int qtd = nivel == 1 ? 1 : nivel == 2 ? 2 : nivel == 3 ? 4 : nivel == 4 ? 5 : 8;
                FiltroDespesa daNatureza = daAcao;
                // For a level-4 nature "33903000" the filter asks for "33903" with a length of 5.
                // The source is not part of the filter, so an element listed under two sources
                // shows the same amount on both lines.
                daNatureza.elemento = n.codigo.left(qtd);
                daNatureza.qtd = qtd;
                const Currency valor = c.somas.despesa(daNatureza);
                if (valor.isZero())
                    continue;
                QVariantList linha{codigoDespesa(n.codigo), n.nome, n.temFonte ? QVariant(n.fonte) : QVariant()};
                linha += colunasDoNivel(nivel, valor);
                linhas.append(std::move(linha));
            }
            naturezasDasAcoes.push_back(std::move(linhas));
        }
        // The two lists grow together with unidades, one entry per unit, and inside each unit one
        // list of natures per action. The printing code finds its rows by these positions, so no
        // unit or action may be skipped in one list and kept in another.
        acoes->push_back(std::move(linhasAcoes));
        linhasDasAcoes->push_back(std::move(naturezasDasAcoes));
    }

    Report &r = c.relatorio;
    r.master.rows = std::move(unidades);
    bandaUnidade(r.master.band);
    r.master.detailRows = [acoes](const Context &x) { return acoes->at(size_t(x.levels.front().row)); };
    r.master.detail = std::make_shared<DataLevel>();
    DataLevel &nivelAcao = *r.master.detail;
    nivelAcao.band.height = 5.5;
    nivelAcao.band.add(Item::field({0, 0.5, 30, 4.5}, QStringLiteral("CODIGOACAO")).withFont(negrito()));
    nivelAcao.band.add(Item::field({31, 0.5, Largura - 31, 4.5}, QStringLiteral("PRJNOME")).withFont(negrito()));
    // Level 0 is the unit and level 1 the action within it, the same two indexes under which the
    // lists were filled. at() throws if the positions ever disagree, instead of printing another
    // action's lines.
    nivelAcao.detailRows = [linhasDasAcoes](const Context &x) {
        return linhasDasAcoes->at(size_t(x.levels.at(0).row)).at(size_t(x.levels.at(1).row));
    };
    nivelAcao.detail = std::make_shared<DataLevel>();
    nivelAcao.detail->band = bandaNatureza();
    // The action's total is the footer of the nature lines and the unit's total the footer of the
    // action lines, so each closes the level below its own row. The footers print the fields
    // TIPOTOTAL, TOTALPROJETO and TOTAL of the enclosing rows.
    Band &totalAcao = nivelAcao.detail->footer;
    totalAcao.height = 6;
    totalAcao.add(Item::field({ColunasNatureza[1].esquerda, 0.5, 60, 5}, QStringLiteral("TIPOTOTAL")).withFont(negrito()));
    totalAcao.add(Item::field({ColunasNatureza[3].esquerda, 0.5, ColunasNatureza[3].largura, 5},
                              QStringLiteral("TOTALPROJETO"), Align::Right)
                      .withFont(negrito()));
    Band &totalUnidade = nivelAcao.footer;
    totalUnidade.height = 7;
    totalUnidade.add(Item::rule({0, 0.5, Largura, 0}));
    totalUnidade.add(Item::label({ColunasNatureza[1].esquerda, 1.5, 60, 5}, QStringLiteral("Total da Unidade:"))
                         .withFont(negrito()));
    totalUnidade.add(Item::field({ColunasNatureza[3].esquerda, 1.5, ColunasNatureza[3].largura, 5},
                                 QStringLiteral("TOTAL"), Align::Right)
                         .withFont(negrito()));
    Band &s = r.summary;
    s.height = 7;
    s.add(Item::rule({0, 0.5, Largura, 0}));
    s.add(Item::label({ColunasNatureza[1].esquerda, 1.5, 60, 5}, QStringLiteral("Total Geral da Despesa:"))
              .withFont(negrito()));
    s.add(Item::variable({ColunasNatureza[3].esquerda, 1.5, ColunasNatureza[3].largura, 5},
                         QStringLiteral("TOTALGERAL"), Align::Right)
              .withFont(negrito()));
}

// --- Budget consistency check ("Quadro Comparativo") ------------------------------------

const std::vector<ColunaDemonstrativo> ColunasComparativo = {
    {U("Unidades Orlamentárias"), 0, 100, Align::Center},
    {QStringLiteral("Receitas (A)"), 100, 31, Align::Right},
    {QStringLiteral("Despesas (B)"), 132, 31, Align::Right},
    {U("Diferença(A-B)"), 164, Largura - 164, Align::Right},
};

// Revenue and expense of a fund source, of a unit or of the whole budget.
struct ReceitaDespesa {
    Currency receita, despesa;
    bool vazio() const { return (receita + despesa).isZero(); }
};

// The three amounts of a line, from the column given on.
void tresValores(Band &b, double y, const QString &rec, const QString &desp, const QString &dif, bool variaveis,
                 bool destaque = false)
{
    // With variaveis the three names are looked up among the report's variables, as a total over
    // the report needs; without it they are fields of the current row. The names go to columns 1,
    // 2 and 3 in the order revenue, expense, difference.
    const QString nomes[3] = {rec, desp, dif};
    for (int i = 0; i < 3; ++i) {
        const ColunaDemonstrativo &col = ColunasComparativo[size_t(i) + 1];
        Item it = variaveis ? Item::variable({col.esquerda, y, col.largura, 4.5}, nomes[i], Align::Right)
                            : Item::field({col.esquerda, y, col.largura, 4.5}, nomes[i], Align::Right);
        b.add(destaque ? it.withFont(negrito()) : it);
    }
}

Band bandaFonteComparativo()
{
    Band b;
    b.height = 5;
    b.add(Item::field({6, 0.25, 94, 4.5}, QStringLiteral("FONTE")));
    // The names must match colunasFonte in montaCriticaOrcamento letter by letter, "FONREDIF"
    // included. The band serves both the sources of a unit and the summary by source.
    tresValores(b, 0.25, QStringLiteral("FONTEREC"), QStringLiteral("FONTEDESP"), QStringLiteral("FONREDIF"), false);
    return b;
}

// "Total Geral Receita X Despesas:" with the three totals.
void totalGeral(Band &b, double y)
{
    // Draws at y and leaves the height to the caller, since one page has nothing below it and the
    // other continues with the spheres. TOTREC, TOTDESP and TOTDIF must be variables of the report
    // that holds the band.
    b.add(Item::rule({0, y, Largura, 0}));
    b.add(Item::label({0, y + 1, 100, 4.5}, QStringLiteral("Total Geral Receita X Despesas:")).withFont(negrito()));
    tresValores(b, y + 1, QStringLiteral("TOTREC"), QStringLiteral("TOTDESP"), QStringLiteral("TOTDIF"), true, true);
}

QVariantList linhaFonte(const QString &codigo, const QString &nome, const ReceitaDespesa &v)
{
    return {codigo + QStringLiteral(" - ") + nome, v.receita.formatBr(), v.despesa.formatBr(),
            (v.receita - v.despesa).formatBr()};
}

// Revenue by source against the appropriations by source: per budget unit
// and its sources, over the whole budget, per source and per sphere. Two
// statements read the sums grouped by organ, unit and source; the units and
// the sources are listed once; a source without revenue or expense is left out.
void montaCriticaOrcamento(const DescricaoDemonstrativo &d, ContextoDemonstrativo &c)
{
    using Chave = std::tuple<QString, QString, QString>;   // organ, unit, source
    // Three maps and a total are filled from the same rows, so the per-unit, per-source and
    // overall figures rest on the same amounts. Codes are trimmed before they become keys; += also
    // joins groups that differ in trailing blanks alone.
    std::map<Chave, ReceitaDespesa> porFonte;
    std::map<std::pair<QString, QString>, ReceitaDespesa> porUnidade;
    std::map<QString, ReceitaDespesa> geralPorFonte;
    ReceitaDespesa total;
    const auto t = [](const platform::Query &q, const char *coluna) {
        return q.text(QString::fromLatin1(coluna)).trimmed();
    };
    platform::Query r = c.db.query(QStringLiteral(
        "SELECT PREORGAO, PREUNIDADE, PREFONTERECURSO, SUM(PREVALOR) AS VALOR FROM PREVISAOFONTERECEITA "
        "GROUP BY PREORGAO, PREUNIDADE, PREFONTERECURSO"));
    r.exec();
    while (r.next()) {
        const Currency v = r.money(QStringLiteral("VALOR"));
        const QString o = t(r, "PREORGAO"), u = t(r, "PREUNIDADE"), f = t(r, "PREFONTERECURSO");
        porFonte[{o, u, f}].receita += v;
        porUnidade[{o, u}].receita += v;
        geralPorFonte[f].receita += v;
        total.receita += v;
    }
    // The left join keeps source rows whose appropriation is not found. They come with an empty
    // organ and unit, so they count in the total and in the summary by source but under no unit.
    platform::Query e = c.db.query(QStringLiteral(
        "SELECT D.DOTCODORGAO, D.DOTCODUNIDADE, F.DPFCODFONTE, SUM(F.DPFVALOR) AS VALOR FROM DOTACOESPORFONTE F "
        "LEFT JOIN DOTACOES D ON D.DOTREDUZIDO = F.DPFREDUZIDO GROUP BY D.DOTCODORGAO, D.DOTCODUNIDADE, "
        "F.DPFCODFONTE"));
    e.exec();
    while (e.next()) {
        const Currency v = e.money(QStringLiteral("VALOR"));
        const QString o = t(e, "DOTCODORGAO"), u = t(e, "DOTCODUNIDADE"), f = t(e, "DPFCODFONTE");
        porFonte[{o, u, f}].despesa += v;
        porUnidade[{o, u}].despesa += v;
        geralPorFonte[f].despesa += v;
        total.despesa += v;
    }
    std::vector<std::pair<QString, QString>> fontes;
    platform::Query f = c.db.query(QStringLiteral("SELECT FONCOD, FONNOME FROM FONTERECURSO ORDER BY FONCOD"));
    f.exec();
    while (f.next())
        fontes.emplace_back(f.text(QStringLiteral("FONCOD")), f.text(QStringLiteral("FONNOME")));

    // The header names the entity's state ("ESTADO DO CEARÁ"), the name alone for a state without an article.
    platform::Query uf = c.db.query(QStringLiteral(
        "SELECT FIRST 1 E.ENTUF, U.UNIFEDERATIVADESC FROM ENTIDADE E LEFT JOIN UNIDADEFEDERATIVA U "
        "ON U.UNIFEDERATIVASIGLA = UPPER(E.ENTUF) ORDER BY E.ENTCOD"));
    uf.exec();
    Variables &v = c.relatorio.variables;
    // This replaces the ESTADO of the common header for this statement. Without an entity row the
    // variable stays as it was, and when NomeEstado gives an empty text the plain name from the
    // table is used.
    if (uf.next()) {
        const QString nome = uf.text(QStringLiteral("UNIFEDERATIVADESC")).trimmed();
        const QString estado = TInfoEntidade::NomeEstado(uf.text(QStringLiteral("ENTUF")).trimmed().toUpper(), nome);
        v[QStringLiteral("ESTADO")] = (estado.isEmpty() ? nome : estado).toUpper();
    }
    const Currency recFiscal = c.somas.receitaEsfera(Fiscal), recSeguridade = c.somas.receitaEsfera(Seguridade);
    const Currency despFiscal = c.somas.despesaEsfera(Fiscal), despSeguridade = c.somas.despesaEsfera(Seguridade);
    // The totals come from the two grouped queries, the sphere amounts from the sums service. All
    // of them are set before the second page is made, since that page prints the same variables.
    v[QStringLiteral("TOTREC")] = total.receita.formatBr();
    v[QStringLiteral("TOTDESP")] = total.despesa.formatBr();
    v[QStringLiteral("TOTDIF")] = (total.receita - total.despesa).formatBr();
    v[QStringLiteral("RECFISCAL")] = recFiscal.formatBr();
    v[QStringLiteral("RECSEGURIDADE")] = recSeguridade.formatBr();
    v[QStringLiteral("DESPFISCAL")] = despFiscal.formatBr();
    v[QStringLiteral("DESPSEGURIDADE")] = despSeguridade.formatBr();
    v[QStringLiteral("DIFFISCAL")] = (recFiscal - despFiscal).formatBr();
    v[QStringLiteral("DIFSEGURIDADE")] = (recSeguridade - despSeguridade).formatBr();

    platform::Query q = c.db.query(QStringLiteral(
        "SELECT U.UNDCODIGO, U.UNDNOME, U.UNDCODORGAO, U.UNDUNIFICADO, O.ORGNOME FROM UNODADEORCAMENTARIA U, ORGAO O "
        "WHERE U.UNDCODORGAO = O.ORGCODIGO ORDER BY U.UNDUNIFICADO"));
    q.exec();
    Rows unidades({QStringLiteral("UNDNOME"), QStringLiteral("UNDREC"), QStringLiteral("UNDDESP"),
                   QStringLiteral("UNDDIF")});
    const QStringList colunasFonte{QStringLiteral("FONTE"), QStringLiteral("FONTEREC"), QStringLiteral("FONTEDESP"),
                                   QStringLiteral("FONREDIF")};
    auto fontesDasUnidades = std::make_shared<std::vector<Rows>>();
    while (q.next()) {
        const QString orgao = q.text(QStringLiteral("UNDCODORGAO")).trimmed();
        const QString unidade = q.text(QStringLiteral("UNDCODIGO")).trimmed();
        // The index operator gives zero amounts to a unit found in neither query, so the unit is
        // still listed, with "0,00" in its total and no source lines.
        const ReceitaDespesa u = porUnidade[{orgao, unidade}];
        unidades.append({q.text(QStringLiteral("UNDNOME")), u.receita.formatBr(), u.despesa.formatBr(),
                         (u.receita - u.despesa).formatBr()});
        Rows linhas(colunasFonte);
        for (const auto &[codigo, nome] : fontes) {
            // The trimmed code is used for the lookup, while the line prints the code as read. A
            // source missing from FONTERECURSO gets no line, though its amounts remain in the
            // unit's total.
            const auto it = porFonte.find({orgao, unidade, codigo.trimmed()});
            if (it != porFonte.end() && !it->second.vazio())
                linhas.append(linhaFonte(codigo, nome, it->second));
        }
        // Added for each unit, also with no lines, to keep the positions equal to those of
        // unidades, which detailRows relies on.
        fontesDasUnidades->push_back(std::move(linhas));
    }

    Report &rel = c.relatorio;
    rel.master.rows = std::move(unidades);
    Band &u = rel.master.band;
    u.height = 5.5;
    u.add(Item::field({0, 0.5, 100, 4.5}, QStringLiteral("UNDNOME")).withFont(negrito()));
    rel.master.detailRows = [fontesDasUnidades](const Context &x) {
        return fontesDasUnidades->at(size_t(x.levels.front().row));
    };
    rel.master.detail = std::make_shared<DataLevel>();
    rel.master.detail->band = bandaFonteComparativo();
    // The unit's band prints the name alone; its three amounts are fields of the same row, printed
    // here after the sources they sum up.
    Band &tu = rel.master.detail->footer;
    tu.height = 6.5;
    tu.add(Item::label({6, 1, 94, 4.5}, QStringLiteral("Total da Unidade:")).withFont(negrito()));
    tresValores(tu, 1, QStringLiteral("UNDREC"), QStringLiteral("UNDDESP"), QStringLiteral("UNDDIF"), false, true);
    totalGeral(rel.summary, 0.5);
    rel.summary.height = 7;

    // The summary by source and the spheres, on a page of their own.
    std::vector<ColunaDemonstrativo> colunas = ColunasComparativo;
    // The copy changes the first title and its alignment, leaving the shared columns as they are
    // for the next run. The amount columns stay where bandaFonteComparativo and tresValores expect
    // them.
    colunas[0] = {QStringLiteral("Resumo Geral Por Fonte"), 0, 100, Align::Left};
    Report &resumo = NovaPaginaDemonstrativo(c, d.titulo, d.linhasLegais, colunas);
    Rows geral(colunasFonte);
    for (const auto &[codigo, nome] : fontes) {
        const auto it = geralPorFonte.find(codigo.trimmed());
        if (it != geralPorFonte.end() && !it->second.vazio())
            geral.append(linhaFonte(codigo, nome, it->second));
    }
    resumo.master.rows = std::move(geral);
    resumo.master.band = bandaFonteComparativo();
    Band &s = resumo.summary;
    totalGeral(s, 0.5);
    // The table of spheres is placed by hand under the total: titles between rules at 9 and 14.5,
    // lines at 15, 20 and 25, the closing rule at 30, and a height of 31.5.
    double y = 9;
    const double esquerdas[4] = {0, 100, 132, 164};
    const QString titulos[4] = {QStringLiteral("Tipo Orçamento"), QStringLiteral("Receitas(A)"),
                                QStringLiteral("Despesas(B)"), U("Diferença (A-B)")};
    s.add(Item::rule({0, y, Largura, 0}));
    for (int i = 0; i < 4; ++i)
        s.add(Item::label({esquerdas[i], y + 0.5, i == 0 ? 100 : (i == 3 ? Largura - 164 : 31), 4.5}, titulos[i],
                          i == 0 ? Align::Left : Align::Right)
                  .withFont(negrito()));
    y += 5.5;
    s.add(Item::rule({0, y, Largura, 0}));
    // Each entry holds a text and the three variables of its line. The consolidated line reuses
    // the report's totals, so it repeats the figures of the total line above.
    const QStringList linhas[3] = {
        {QStringLiteral("Orçamento Fiscal"), QStringLiteral("RECFISCAL"), QStringLiteral("DESPFISCAL"),
         QStringLiteral("DIFFISCAL")},
        {QStringLiteral("Orçamento da Seguridade Social"), QStringLiteral("RECSEGURIDADE"),
         QStringLiteral("DESPSEGURIDADE"), QStringLiteral("DIFSEGURIDADE")},
        {QStringLiteral("Orçamento Consoliado"), QStringLiteral("TOTREC"), QStringLiteral("TOTDESP"),
         QStringLiteral("TOTDIF")}};
    for (const QStringList &l : linhas) {
        s.add(Item::label({0, y + 0.5, 100, 4.5}, l[0]));
        tresValores(s, y + 0.5, l[1], l[2], l[3], true);
        y += 5;
    }
    s.add(Item::rule({0, y + 0.5, Largura, 0}));
    s.height = y + 2;
}

}

DescricaoDemonstrativo DescricaoReceitaFonte()
{
    // The title and the two columns are data; the layout comes from montaReceitaFonte, which
    // ComRotina ties to the description. The second column has to stay the amount column, because
    // bandasDeUmaColuna places the total under it.
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelReceitaFonte");
    d.legenda = U("Relatório Receita por Fonte");
    d.titulo = U("Demonstrativo de Receita por Fontes");
    d.colunas = {{QStringLiteral("Fontes"), 0, Largura - 50}, {U("Previsão"), Largura - 50, 50, Align::Right}};
    return ComRotina(d, &montaReceitaFonte);
}

DescricaoDemonstrativo DescricaoDespesaOrgao()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelDespesaOrgao");
    d.legenda = U("Relatório Despesa por Orgão");
    d.titulo = U("Demonstrativo da Despesa por Orgão");
    d.colunas = {{U("Órgão"), 0, Largura - 50}, {U("Fixação"), Largura - 50, 50, Align::Right}};
    return ComRotina(d, &montaDespesaOrgao);
}

DescricaoDemonstrativo DescricaoRecLegis()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelRecLegis");
    d.legenda = U("Demonstrativo da Legislação da Receita");
    d.titulo = U("Demonstrativo da Legislação da Receita");
    d.linhasLegais = {U("Anexo 2, da Lei nº 4320, de 17/03/64 (Portaria SOF nº 8, de 04/02/85)")};
    d.cabecalhoEmCadaPagina = true;
    d.colunas = {{U("Código"), 0, 30}, {U("Especificação"), 32, 100}, {U("Legislação"), 134, Largura - 134}};
    return ComRotina(d, &montaRecLegis);
}

DescricaoDemonstrativo DescricaoAcoesporTipo()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelAcoesporTipo");
    d.legenda = U("Relação de Ações Por Tipo");
    d.titulo = U("Relação de Ações Por Tipo");
    d.cabecalhoEmCadaPagina = true;
    // The action's code column is printed as two fields, organ with unit and the number, at fixed
    // positions within these 55 mm. Making it narrower means moving those fields in
    // montaAcoesporTipo as well.
    d.colunas = {{U("Código"), 0, 55}, {U("Especificação"), 57, 100}, {QStringLiteral("Valor"), 159, Largura - 159,
                                                                          Align::Right}};
    return ComRotina(d, &montaAcoesporTipo);
}

DescricaoDemonstrativo DescricaoRecFonteDesFuncao()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelRecFonteDesFuncao");
    d.legenda = U("Receita por Fonte e Despesa por Função");
    d.titulo = U("Receita por Fontes e Despesa por Funções");
    d.variavelExercicio = QStringLiteral("EXERCICIIO");
    d.colunas = colunasLadoALado(U("Funções"));
    return ComRotina(d, &montaRecFonteDesFuncao);
}

DescricaoDemonstrativo DescricaoRecFonteDespUso()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelRecFonteDespUso");
    d.legenda = U("Receita Por Fontes e Despesa Por Uso");
    d.titulo = U("Receita por Fontes e Despesa por Órgãos Municipais");
    d.variavelExercicio = QStringLiteral("EXERCICIIO");
    d.colunas = colunasLadoALado(U("Órgãos Municipais"));
    return ComRotina(d, &montaRecFonteDespUso);
}

DescricaoDemonstrativo DescricaoRecFonteDespUnidade()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelRecFonteDespUnidade");
    d.legenda = U("Receita por Fontes Despesa po Unidade ");
    d.titulo = U("Receita por Fontes e Despesa por Unidades Orçamentárias");
    d.variavelExercicio = QStringLiteral("EXERCICIIO");
    d.colunas = colunasLadoALado(U("Unidades Orçamentárias"));
    return ComRotina(d, &montaRecFonteDespUnidade);
}

DescricaoDemonstrativo DescricaoRecDesCatEco()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelRecDesCatEco");
    d.legenda = U("Receita Despesa Categoria Econômica");
    d.titulo = U("Receita e Despesa Segundo as Categorias Econômicas");
    d.linhasLegais = {QStringLiteral("Adendo II a Portaria SOF No. 03, de 04 de Fevereiro de 1985"),
                      QStringLiteral("Anexo 1, da LeiI No. 4.320/64")};
    d.variavelExercicio = QStringLiteral("EXERCICIIO");
    d.paginacao = U("Página. : %1 / %2");
    d.colunas = colunasLadoALado(QStringLiteral("Despesas"));
    // Changes the first heading of the shared layout for this statement; the positions stay those
    // that montaLadoALado uses.
    d.colunas[0].titulo = QStringLiteral("Receitas");
    return ComRotina(d, &montaRecDesCatEco);
}

DescricaoDemonstrativo DescricaoDesenbolso()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelDesenbolso");
    d.legenda = U("Programação Financeira Cronograma Mesal de Desenbolso");
    d.titulo = U("PROGRAMAÇÃO DA EXECUÇÃO ORÇAMENTÁRIA E FINANCEIRA");
    d.linhasLegais = {U("ANEXO I – FLUXO BIMESTRAL DE RECEITA")};
    // The titles are for the revenue page. The expense page gets its two sets of months inside
    // montaDesenbolso, from the same colunasDeSeis, so that both pages share one grid.
    d.colunas = colunasDeSeis(QStringLiteral("Fonte"), {U("1º Bimestre"), U("2º Bimestre"), U("3º Bimestre"),
                                                        U("4º Bimestre"), U("5º Bimestre"), U("6º Bimestre")});
    return ComRotina(d, &montaDesenbolso);
}

DescricaoDemonstrativo DescricaoRecCatEco()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelRecCatEco");
    d.legenda = U("Receita Segundo  as Categorias Econômicas");
    d.tipo = TipoDemonstrativo::Opcoes;
    // [CAB2] is filled from the variable that montaRecCatEco sets from the chosen sphere, for
    // instance "Orçamento Fiscal".
    d.titulo = U("Receitas Segundo as Categorias Econômicas - [CAB2]");
    d.linhasLegais = {U("Anexo 2, da Lei nº 4320, de 17/03/64 (Portaria SOF nº 8, de 04/02/85)")};
    d.variavelExercicio = QStringLiteral("EXERCICIIO");
    d.cabecalhoEmCadaPagina = true;
    d.colunas = {{U("Código"), 0, 25},
                 {U("Especificação"), 26, 85},
                 {QStringLiteral("Detalhamento"), 112, 27, Align::Right},
                 {QStringLiteral("Fonte"), 140, 27, Align::Right},
                 {U("Cat. Econômica"), 168, Largura - 168, Align::Right}};
    return ComRotina(d, &montaRecCatEco);
}

DescricaoDemonstrativo DescricaoDesCatEco()
{
    // colunas is left empty on purpose of layout: bandaUnidade prints the nature titles under each
    // unit's heading, and titles here would appear a second time.
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelDesCatEco");
    d.legenda = U("Natureza da Despesa Cat. Econômica");
    d.titulo = U("Natureza da Despesa Segundo as Categorias Econômicas ");
    d.linhasLegais = {U("Anexo 2, da Lei nº 4320, de 17/03/64, (Portaria SOF nº 8, de 04/02/85)"),
                      U("Adendo III a Portaria Nº 8 de 4 de Fevereiro de 1985")};
    d.variavelExercicio = QStringLiteral("EXERCICIIO");
    d.cabecalhoEmCadaPagina = true;
    return ComRotina(d, &montaDesCatEco);
}

DescricaoDemonstrativo DescricaoDesCatEcoConsolidado()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelDesCatEcoConsolidado");
    d.legenda = U("Des. Categoria Econômica - Consolidado");
    d.tipo = TipoDemonstrativo::Opcoes;
    d.botao = QStringLiteral("&Confirnmar");
    d.botaoCancelar = QStringLiteral("&Cancelar");
    d.titulo = U("Natureza da Despesa Segundo as Categorias Econômicas - [CAB2]");
    d.linhasLegais = {U("Anexo 2, da Lei nº 4320, de 17/03/64, (Portaria SOF nº 8, de 04/02/85)"),
                      U("Adendo III a Portaria Nº 8 de 4 de Fevereiro de 1985")};
    d.cabecalhoEmCadaPagina = true;
    // The same column table places the cells in bandaNatureza, so titles and amounts cannot drift
    // apart. Here the titles do belong to the header, because this statement has no unit headings.
    d.colunas.assign(std::begin(ColunasNatureza), std::end(ColunasNatureza));
    return ComRotina(d, &montaDesCatEcoConsolidado);
}

DescricaoDemonstrativo DescricaoDetalhamentoDespesa()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelDetalhamentoDespesa");
    d.legenda = QStringLiteral("Detalhamento da Despesa");
    // The window shows the two captions below while the caller runs the statement. As in
    // DescricaoDesCatEco, no columns are given, since the unit heading prints them.
    d.tipo = TipoDemonstrativo::Progresso;
    d.legendasProgresso = {U("Orçamento"), QStringLiteral("Detalhamento da Despesa")};
    d.titulo = QStringLiteral("Detalhamento da Despesa");
    d.linhasLegais = {U("Anexo 2, da Lei nº 4320, de 17/03/64, (Portaria SOF nº 8, de 04/02/85)")};
    d.variavelExercicio = QStringLiteral("EXERCICIIO");
    d.cabecalhoEmCadaPagina = true;
    return ComRotina(d, &montaDetalhamentoDespesa);
}

DescricaoDemonstrativo DescricaoCriticaOrcamento()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TCriticaOrcamento");
    d.legenda = U("Realizar Crítica da Composição do Orçamento");
    d.botao = QStringLiteral("&Confirmar");
    d.titulo = QStringLiteral("Quadro Comparativo");
    d.variavelExercicio = QStringLiteral("EXERCICIIO");
    d.cabecalhoEmCadaPagina = true;
    d.colunas = ColunasComparativo;
    return ComRotina(d, &montaCriticaOrcamento);
}

void RegistraDemonstrativosOrcamento()
{
    // A statement is found by its window class only after it has been registered, so a new
    // description has to be added to this list. The elements of a braced list are const, so d is a
    // copy, which can then be moved into the registry.
    for (DescricaoDemonstrativo d :
         {DescricaoReceitaFonte(), DescricaoDespesaOrgao(), DescricaoRecLegis(), DescricaoAcoesporTipo(),
          DescricaoRecFonteDesFuncao(), DescricaoRecFonteDespUso(), DescricaoRecFonteDespUnidade(),
          DescricaoRecDesCatEco(), DescricaoDesenbolso(), DescricaoRecCatEco(), DescricaoDesCatEco(),
          DescricaoDesCatEcoConsolidado(), DescricaoCriticaOrcamento(), DescricaoDetalhamentoDespesa()})
        RegistraDemonstrativo(std::move(d));
    RegistraProgramaTrabalho();
}

}
