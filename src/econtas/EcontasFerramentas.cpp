/*
 * Holds two table tools and a summary report, and enters them as named routines of the e-Contas
 * window. Each routine takes the context and the database, the form in which ExecutaRotinaEcontas
 * calls it, so it can be reached by name once RegistraFerramentasEcontas has run. The two tools
 * that write read their source rows with one query and bind a second, reused statement for each
 * row. The report is built by one function and previewed by another, so it can be had without
 * showing it.
 */
#include "EcontasFerramentas.h"

#include "econtas/ConciliacaoEcontas.h"
#include "econtas/EcontasGerar.h"
#include "platform/Database.h"
#include "platform/Prompt.h"

void AjustaFontesEcontas(ContextoEcontas &ctx, platform::Database &db)
{
    if (!platform::prompt().question(QStringLiteral("Confirmação"),
                                     QStringLiteral("Confirma a alteração na Vinculação das Fontes??"), false))
        return;
    platform::inTransaction(db, [&] {
        platform::Query fontes = db.query(QStringLiteral("SELECT FONCOD FROM FONTERECURSO ORDER BY FONCOD"));
        fontes.exec();
        // The codes are read to the end before the first update, so the cursor does not walk over
        // rows that the loop is changing.
        QStringList codigos;
        while (fontes.next())
            codigos << fontes.text(QStringLiteral("FONCOD"));
        platform::Query ajusta = db.query(QStringLiteral(
            "UPDATE FONTERECURSO SET FONVINCULACAO = :VINCULACAO, FONESPECIFICACAO = :ESPECIFICACAO WHERE FONCOD = :CODIGO"));
        // One counter per group: index 0 for codes with "1" second, index 1 for the rest,
        // including codes too short to have a second character. Codes 010, 011 and 020 give
        // 1/"01", 1/"02" and 2/"01". The padding is a minimum width, so a hundredth source would
        // get "100".
        int contadores[2] = {0, 0};
        for (const QString &codigo : codigos) {
            const bool vinculada = codigo.mid(1, 1) == QLatin1String("1");
            const int numero = ++contadores[vinculada ? 0 : 1];
            ajusta.bind(QStringLiteral("VINCULACAO"), vinculada ? QStringLiteral("1") : QStringLiteral("2"))
                .bind(QStringLiteral("ESPECIFICACAO"), QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0')))
                .bind(QStringLiteral("CODIGO"), codigo)
                .exec();
        }
    });
    ctx.atualizaTela();
    platform::prompt().message(QStringLiteral("Informação"), QStringLiteral("Fontes Ajustadas"),
                               platform::PromptIcon::Information);
}

void GeraReferencialEcontas(ContextoEcontas &ctx, platform::Database &db)
{
    platform::Query contas = db.query(QStringLiteral(
        "SELECT CONTA, DESCRICAO FROM AUX_DESPESAS_ECONTAS WHERE ANALIT = 'S' ORDER BY CONTA"));
    contas.exec();
    platform::Query insere = db.query(QStringLiteral(
        "INSERT INTO ECONTAS_REFERENCIAL (CODIGO, OPERACAO, DESCRICAO, IDENTIFICADOR, IDENTIFICADOR2) "
        "VALUES (:CODIGO, 2, :DESCRICAO, :IDENTIFICADOR, '2000')"));
    // The increment is postfix: the first account takes 2268, the second 2269.
    int codigo = 2268;
    while (contas.next()) {
        const QString conta = contas.text(QStringLiteral("CONTA"));
        // The account in progress is shown in the status field. The refresh also lets pending
        // window messages run between two inserts.
        ctx.controles.situacao = conta;
        ctx.atualizaTela();
        insere.bind(QStringLiteral("CODIGO"), codigo++)
            .bind(QStringLiteral("DESCRICAO"), contas.text(QStringLiteral("DESCRICAO")).left(60))
            .bind(QStringLiteral("IDENTIFICADOR"), conta)
            .exec();
    }
}

platform::report::Report RelatorioResumoEcontas(ContextoEcontas &ctx, platform::Database &db)
{
    using namespace platform::report;
    Report r;
    r.name = QStringLiteral("Resumo eContas");
    platform::Query entidade = db.query(QStringLiteral("SELECT ENTIMAGEM, ENTNOME FROM ENTIDADE ORDER BY ENTCOD"));
    entidade.exec();
    // With no entity row the name and logo variables stay unset, and the rest of the report is
    // still built.
    if (entidade.next()) {
        r.variables[QStringLiteral("ENTNOME")] = entidade.text(QStringLiteral("ENTNOME"));
        r.variables[QStringLiteral("ENTIMAGEM")] = entidade.text(QStringLiteral("ENTIMAGEM"));
    }
    r.variables[QStringLiteral("EXERCICIO")] = QString::number(ctx.controles.exercicio);
    r.title.height = 24;
    // The computed title reads the exercise from the report's own variables instead of capturing
    // ctx, so the returned report holds no reference to the context.
    r.title.add(Item::picture({0, 0, 20, 20}, QStringLiteral("ENTIMAGEM")))
        .add(Item::variable({24, 0, 150, 6}, QStringLiteral("ENTNOME")).withFont({12, true}))
        .add(Item::computed({24, 7, 150, 5}, [](const Context &c) {
            return QStringLiteral("Resumo dos Lançamentos a Débito - Exercício ") + c.variable(QStringLiteral("EXERCICIO")).toString();
        }))
        .add(Item::label({0, 18, 150, 5}, QStringLiteral("Lançamento")).withFont({9, true}))
        .add(Item::label({150, 18, 40, 5}, QStringLiteral("Total"), Align::Right).withFont({9, true}));
    // Grouping is by the trimmed label, so entries that differ in surrounding blanks share one
    // line.
    platform::Query totais = db.query(QStringLiteral(
        "SELECT TRIM(BRANCO2) AS LANCAMENTO, SUM(VELOTESTE) AS TOTAL FROM REG100 WHERE OPERACAO_CONTABIL = 'D' "
        "GROUP BY 1 ORDER BY 1"));
    totais.exec();
    Rows linhas({QStringLiteral("LANCAMENTO"), QStringLiteral("TOTAL")});
    Currency geral;
    while (totais.next()) {
        const Currency total = totais.money(QStringLiteral("TOTAL"));
        geral += total;
        linhas.append({totais.text(QStringLiteral("LANCAMENTO")), QVariant::fromValue(total)});
    }
    r.master.rows = linhas;
    r.master.band.height = 5;
    // Title, detail and summary use the same split, 0 to 150 for the label and 150 to 190 for the
    // amount; a width changed in one band must change in the others.
    r.master.band.add(Item::field({0, 0, 150, 5}, QStringLiteral("LANCAMENTO")))
        .add(Item::field({150, 0, 40, 5}, QStringLiteral("TOTAL"), Align::Right));
    // TOTAL names two things: the row's amount, read by Item::field in the detail band, and this
    // grand total, read by Item::variable in the summary.
    r.variables[QStringLiteral("TOTAL")] = QVariant::fromValue(geral);
    r.summary.height = 6;
    r.summary.add(Item::rule({0, 0, 190, 1}))
        .add(Item::label({0, 1, 150, 5}, QStringLiteral("Total Geral")).withFont({9, true}))
        .add(Item::variable({150, 1, 40, 5}, QStringLiteral("TOTAL"), Align::Right).withFont({9, true}));
    return r;
}

void MostraResumoEcontas(ContextoEcontas &ctx, platform::Database &db)
{
    platform::report::showPreview(RelatorioResumoEcontas(ctx, db).prepare());
}

void RegistraFerramentasEcontas()
{
    RegistraRotinaEcontas(QStringLiteral("Resumo"), MostraResumoEcontas);
    RegistraRotinaEcontas(QStringLiteral("Fontes"), AjustaFontesEcontas);
    RegistraRotinaEcontas(QStringLiteral("EVENTO"), GeraReferencialEcontas);
    RegistraRotinaEcontas(QStringLiteral("Button9"), ConciliaSaldosBancariosEcontas);
}
