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
            descricao = QString(7, QLatin1Char(' ')) + nome;
            valor = c.somas.receitaFonte(2, codigo.left(2), 0);
        }
        c.relatorio.variables[QStringLiteral("VALORTOTAL")] = QVariant::fromValue(total);
        if (valor.isZero())
            continue;
        linhas.append({codigo, descricao, QVariant::fromValue(valor)});
    }
    c.relatorio.master.rows = std::move(linhas);
    bandasDeUmaColuna(d, c.relatorio);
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

void RegistraDemonstrativosOrcamento()
{
    for (DescricaoDemonstrativo d :
         {DescricaoReceitaFonte(), DescricaoDespesaOrgao(), DescricaoRecLegis(), DescricaoAcoesporTipo()})
        RegistraDemonstrativo(std::move(d));
}

}
