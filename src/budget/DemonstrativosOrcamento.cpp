// The first statements of the printed budget: revenue by source, expense by
// organ, revenue legislation and actions by type.
#include "Demonstrativo.h"

#include "platform/Database.h"

#include <map>

namespace budget {

using namespace platform::report;

namespace {

constexpr double Largura = 195.9;   // Letter portrait within 10 mm margins

QString U(const char *s)
{
    return QString::fromUtf8(s);
}

Font negrito()
{
    Font f;
    f.bold = true;
    return f;
}

// A one-column statement: the line's DESCRICAO and VALOR, "Total Geral:" and
// VALORTOTAL after the lines (also when there are none).
void bandasDeUmaColuna(const DescricaoDemonstrativo &d, Report &r)
{
    r.master.band.height = 5;
    r.master.band.add(TextoNaColuna(d, 0, QStringLiteral("DESCRICAO")));
    r.master.band.add(ValorNaColuna(d, 1, QStringLiteral("VALOR")));
    r.master.footer.height = 7;
    r.master.footer.add(Item::rule({0, 0.5, Largura, 0}));
    r.master.footer.add(Item::label({0, 1.5, 60, 5}, QStringLiteral("Total Geral:")).withFont(negrito()));
    const ColunaDemonstrativo &valor = d.colunas.at(1);
    r.master.footer.add(Item::variable({valor.esquerda, 1.5, valor.largura, 5}, QStringLiteral("VALORTOTAL"), Align::Right)
                            .withFont(negrito()));
}

void montaReceitaFonte(const DescricaoDemonstrativo &d, ContextoDemonstrativo &c)
{
    c.relatorio.master.rows = LinhasReceitaFonte(c);
    bandasDeUmaColuna(d, c.relatorio);
}

// Revenue by source beside the expense by function (zero lines left out) or
// by organ (every organ).
void montaLadoALado(const DescricaoDemonstrativo &d, ContextoDemonstrativo &c, bool porFuncao)
{
    Rows receita = LinhasReceitaFonte(c);
    platform::Query q = c.db.query(porFuncao ? QStringLiteral("SELECT FUNCODIGO, FUNNOME FROM FUNCOES ORDER BY FUNCODIGO")
                                             : QStringLiteral("SELECT ORGCODIGO, ORGNOME FROM ORGAO ORDER BY ORGCODIGO"));
    q.exec();
    Rows despesa({QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO2"), QStringLiteral("VALOR2")});
    Currency total;
    while (q.next()) {
        const QString codigo = q.value(0).toString().trimmed();
        const Currency valor = porFuncao ? c.somas.despesaFuncao(codigo) : c.somas.despesaOrgao(codigo.left(2));
        total += valor;
        c.relatorio.variables[QStringLiteral("VALORTOTAL2")] = QVariant::fromValue(total);
        if (porFuncao && valor.isZero())
            continue;
        despesa.append({codigo, q.value(1).toString(), QVariant::fromValue(valor)});
    }
    Report &r = c.relatorio;
    // One master row holding the two columns side by side.
    r.master.rows = Rows({QStringLiteral("LINHA")});
    r.master.rows.append({1});
    const auto coluna = [&d](int texto, int valor, const QString &campoTexto, const QString &campoValor) {
        auto banda = std::make_shared<Band>();
        banda->height = 5;
        const ColunaDemonstrativo &t = d.colunas.at(size_t(texto));
        const ColunaDemonstrativo &v = d.colunas.at(size_t(valor));
        banda->add(Item::field({0, 0, t.largura, 4.5}, campoTexto));
        banda->add(Item::field({v.esquerda - t.esquerda, 0, v.largura, 4.5}, campoValor, Align::Right));
        return banda;
    };
    r.master.band.subReports = {SubReport{d.colunas[0].esquerda, std::move(receita),
                                          coluna(0, 1, QStringLiteral("DESCRICAO"), QStringLiteral("VALOR"))},
                                SubReport{d.colunas[2].esquerda, std::move(despesa),
                                          coluna(2, 3, QStringLiteral("DESCRICAO2"), QStringLiteral("VALOR2"))}};
    Band &rodape = r.master.footer;
    rodape.add(Item::rule({0, 0.5, Largura, 0}));
    rodape.add(Item::label({0, 1.5, 60, 5}, QStringLiteral("Total Geral do Orçamento:")).withFont(negrito()));
    for (int i : {1, 3}) {
        const ColunaDemonstrativo &v = d.colunas.at(size_t(i));
        rodape.add(Item::variable({v.esquerda, 1.5, v.largura, 5}, i == 1 ? QStringLiteral("VALORTOTAL")
                                                                          : QStringLiteral("VALORTOTAL2"),
                                  Align::Right)
                       .withFont(negrito()));
    }
    ResumoPorEsfera(c, rodape, 9);
}

void montaRecFonteDesFuncao(const DescricaoDemonstrativo &d, ContextoDemonstrativo &c)
{
    montaLadoALado(d, c, true);
}

void montaRecFonteDespUso(const DescricaoDemonstrativo &d, ContextoDemonstrativo &c)
{
    montaLadoALado(d, c, false);
}

// The columns of a revenue-beside-expense statement.
std::vector<ColunaDemonstrativo> colunasLadoALado(const QString &despesa)
{
    return {{QStringLiteral("Fontes"), 0, 67},
            {QString(), 67, 30, Align::Right},
            {despesa, 99, 67},
            {QString(), 166, Largura - 166, Align::Right}};
}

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
    QString descricao;
    while (q.next()) {
        const QString tipo = q.text(QStringLiteral("PRJTIPO")).trimmed();
        bool ok = false;
        const int t = tipo.toInt(&ok);
        if (ok && t >= 0 && t <= 9)
            descricao = tituloDoTipo(t);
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
        if (q.integer(QStringLiteral("NATNIVEL")) == 1) {
            descricao = nome;
            valor = c.somas.receitaFonte(1, codigo.left(1), 0);
            total += valor;
        } else {
            descricao = QString(recuo, QLatin1Char(' ')) + nome;
            valor = c.somas.receitaFonte(2, codigo.left(2), 0);
        }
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
    b.height = std::max(b.height, topo + 1.5);
}

namespace {

// The description's routine sees its own description (columns).
DescricaoDemonstrativo com(DescricaoDemonstrativo d, void (*monta)(const DescricaoDemonstrativo &, ContextoDemonstrativo &))
{
    const DescricaoDemonstrativo copia = d;
    d.monta = [copia, monta](ContextoDemonstrativo &c) { monta(copia, c); };
    return d;
}

}

DescricaoDemonstrativo DescricaoReceitaFonte()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelReceitaFonte");
    d.legenda = U("Relatório Receita por Fonte");
    d.titulo = U("Demonstrativo de Receita por Fontes");
    d.colunas = {{QStringLiteral("Fontes"), 0, Largura - 50}, {U("Previsão"), Largura - 50, 50, Align::Right}};
    return com(d, &montaReceitaFonte);
}

DescricaoDemonstrativo DescricaoDespesaOrgao()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelDespesaOrgao");
    d.legenda = U("Relatório Despesa por Orgão");
    d.titulo = U("Demonstrativo da Despesa por Orgão");
    d.colunas = {{U("Órgão"), 0, Largura - 50}, {U("Fixação"), Largura - 50, 50, Align::Right}};
    return com(d, &montaDespesaOrgao);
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
    return com(d, &montaRecLegis);
}

DescricaoDemonstrativo DescricaoAcoesporTipo()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelAcoesporTipo");
    d.legenda = U("Relação de Ações Por Tipo");
    d.titulo = U("Relação de Ações Por Tipo");
    d.cabecalhoEmCadaPagina = true;
    d.colunas = {{U("Código"), 0, 55}, {U("Especificação"), 57, 100}, {QStringLiteral("Valor"), 159, Largura - 159,
                                                                          Align::Right}};
    return com(d, &montaAcoesporTipo);
}

DescricaoDemonstrativo DescricaoRecFonteDesFuncao()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelRecFonteDesFuncao");
    d.legenda = U("Receita por Fonte e Despesa por Função");
    d.titulo = U("Receita por Fontes e Despesa por Funções");
    d.variavelExercicio = QStringLiteral("EXERCICIIO");
    d.colunas = colunasLadoALado(U("Funções"));
    return com(d, &montaRecFonteDesFuncao);
}

DescricaoDemonstrativo DescricaoRecFonteDespUso()
{
    DescricaoDemonstrativo d;
    d.classe = QStringLiteral("TRelRecFonteDespUso");
    d.legenda = U("Receita Por Fontes e Despesa Por Uso");
    d.titulo = U("Receita por Fontes e Despesa por Órgãos Municipais");
    d.variavelExercicio = QStringLiteral("EXERCICIIO");
    d.colunas = colunasLadoALado(U("Órgãos Municipais"));
    return com(d, &montaRecFonteDespUso);
}

void RegistraDemonstrativosOrcamento()
{
    for (DescricaoDemonstrativo d :
         {DescricaoReceitaFonte(), DescricaoDespesaOrgao(), DescricaoRecLegis(), DescricaoAcoesporTipo(),
          DescricaoRecFonteDesFuncao(), DescricaoRecFonteDespUso()})
        RegistraDemonstrativo(std::move(d));
}

}
