/*
 * Writes the monthly expenditure balance from the rows of SIM_BD302, along with totals for the
 * register of files. descricaoArquivo() builds the base descriptor, whose columns depend on the
 * year and on whether the run is by governo, so it is rebuilt for each run instead of being kept
 * static. The audit variant starts from the same base, then changes block and order label, drops
 * the register clean-up and takes its sums straight from the table. ExecutaRegistroSim drives the
 * callbacks set here.
 */
#include "ArquivoBD302Sim.h"

#include "platform/Database.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimGeracao.h"

// Entries are picked by position, not by the digits in the text: index 2 is "601Liquidado" and
// index 3 is "602Pago". Entry 0 labels the file itself, and entries 1 to 5 label the extra totals
// and are the ones the clean-up deletes, so a reordering must be matched in the total() calls.
const QStringList OrdensArquivoBD302Sim{QStringLiteral("600Empenhado"), QStringLiteral("601Emp. Cancelado"),
                                        QStringLiteral("601Liquidado"), QStringLiteral("602Pago"),
                                        QStringLiteral("603Suplementado"), QStringLiteral("604Dot. Anulada")};

namespace {

// The three helpers pass one name as both target and source, because the rows are read from the
// register's own table.
ElementoSim texto(const char *coluna)
{
    return elemento::texto(QString::fromLatin1(coluna), QString::fromLatin1(coluna));
}
ElementoSim valor(const char *coluna)
{
    return elemento::valor(QString::fromLatin1(coluna), QString::fromLatin1(coluna));
}
ElementoSim bruto(const char *coluna)
{
    return elemento::bruto(QString::fromLatin1(coluna), QString::fromLatin1(coluna));
}

// Describes one extra total of block D: ordem is an index into OrdensArquivoBD302Sim, and the
// lambda takes the amount from a row. It holds its own copy of the column name because the
// descriptor outlives this call.
DescricaoRegistroSim::Total total(const char *coluna, int ordem, bool soPositivo)
{
    const QString c = QString::fromLatin1(coluna);
    return {QStringLiteral("D"), OrdensArquivoBD302Sim[ordem],
            [c](const RegistroSim &r) { return r.money(c); }, soPositivo};
}

} // namespace

namespace {

// The layout of 2015 on adds the source and the source changes.
DescricaoRegistroSim descricaoArquivo(const SimContexto &ctx, bool com2015)
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("302"), QStringLiteral("BD"), QStringLiteral("BAL"),
                 QStringLiteral("BALANCETE DE DESPESAS ORÇAMENTÁRIAS"), QStringLiteral("D"), OrdensArquivoBD302Sim[0]};
    d.mostraEtapa = false;
    d.tabela = QStringLiteral("SIM_BD302");
    d.colunaCompetencia = QStringLiteral("BD_COMPETENCIA");
    d.leituraPorGoverno = ctx.PorGoverno;
    d.contadorLeitura = 100;
    d.destino = DestinoArquivoSim::Saida;
    d.elementos = {bruto("BD_EXERCICIO"), texto("BD_CODIGO_ORGAO"), texto("BD_CODIGO_UNIDADE"),
                   texto("BD_COD_FUNCAO"), texto("BD_COD_SUNFUNCAO"), texto("BD_COD_PROGRAMA"), texto("BD_COD_PA"),
                   texto("BD_NUMERO_PA"), texto("BD_NUMERO_SUBPA"), texto("BD_ELEMENTO")};
    // The source columns go in here, between BD_ELEMENTO and the reference date, and not at the
    // end, so the order of these steps is part of the layout.
    if (com2015)
        elemento::acrescenta(d.elementos, {texto("BD_GRUPO_FONTE"), texto("BD_ESPECIFICA_FONTE")});
    elemento::acrescenta(d.elementos, {bruto("BD_DATA_REFERENCIA"), texto("BD_TIPO_BALANCETE")});
    // Each string is used as the column name exactly as written, so spellings such as
    // BD_ANUALDO_ATE_MES have to match the table.
    for (const char *c : {"BD_VALOR_FIXADO", "BD_SUPLEMENTADO_MES", "BD_SUPLEMENTADO_ATE_MES", "BD_ANULADO_MES",
                          "BD_ANUALDO_ATE_MES", "BD_SUB_TRANSPOSICAO_MES", "BD_SUB_TRANSPOSICAO_ATE_MES",
                          "BD_ADD_TRANSPOSICAO_MES", "BD_ADD_TRANSPOSICAO_ATE_MES", "BD_SALDO", "BD_EMPENHADO_MES",
                          "BD_EMPENHADO_ATE_MES", "BD_ANULA_EMPENHO_MES", "BD_ANULA_EMPENHO_ATE_MES",
                          "BD_EMPENHADO_A_PAGAR", "BD_LIQUIDADO_MES", "BD_LIQUIDADO_ATE_MES", "BD_ESTORNO_LIQ_MES",
                          "BD_ESTORNO_LIQ_ATE_MES", "BD_PAGO_MES", "BD_PAGO_ATE_MES", "BD_ESTORNO_PAGO_MES",
                          "BD_ESTORNO_PAGO_ATE_MES"})
        d.elementos.push_back(valor(c));
    // The source changes follow the 23 common values, which makes 27 value columns in the newer
    // layout.
    if (com2015)
        for (const char *c : {"BD_FONTE_MENOS_MES", "BD_FOTE_MENOS_ATEMES", "BD_FONTE_MAIS_MES", "BD_FONTE_MAIS_ATEMES"})
            d.elementos.push_back(valor(c));
    d.elementos.push_back(elemento::competencia(QStringLiteral("BD_COMPETENCIA")));
    if (ctx.PorGoverno)
        d.elementos.push_back(elemento::governo());
    d.colunasSomatorio = {QStringLiteral("BD_EMPENHADO_MES")};
    // The committed amount is absent here because it is the file's own sum, set just above. The
    // remaining totals use labels 1 to 5.
    d.totais = {total("BD_ANULA_EMPENHO_MES", 1, true), total("BD_LIQUIDADO_MES", 2, false),
                total("BD_PAGO_MES", 3, false), total("BD_SUPLEMENTADO_MES", 4, true),
                total("BD_ANULADO_MES", 5, true)};
    // One set of register rows per competence (and governo): the runs call
    // this two or three times.
    d.aoIniciar = [](ExecucaoRegistroSim &e) {
        SimContexto &ctx = e.contexto();
        platform::Params p{{QStringLiteral("MESANO"), ctx.Competencia}};
        QStringList ordens;
        // Builds the placeholders :ORDEM1 to :ORDEM5 together with their bound values, so a label
        // added to the list is covered too. Entry 0 is skipped.
        for (int i = 1; i < OrdensArquivoBD302Sim.size(); ++i) {
            ordens << QStringLiteral(":ORDEM%1").arg(i);
            p.emplace_back(QStringLiteral("ORDEM%1").arg(i), OrdensArquivoBD302Sim[i]);
        }
        // The outer parentheses keep the competence test, and the governo test added below,
        // applied to both sides of the OR. Without them the label branch would delete block D rows
        // of other months. Clearing first lets a repeated run replace its rows instead of adding
        // to them.
        QString sql = QStringLiteral("DELETE FROM SIM_ARQUIVOS WHERE MESANO = :MESANO AND (CODARQ = '302' "
                                     "OR (BLOCO = 'D' AND ORDEM IN (%1)))")
                          .arg(ordens.join(QStringLiteral(", ")));
        // With no governo in the context, the delete covers the whole competence, whatever governo
        // its rows carry.
        if (const auto governo = ctx.governoRegistro()) {
            sql += QStringLiteral(" AND GOVERNO = :GOVERNO");
            p.emplace_back(QStringLiteral("GOVERNO"), *governo);
        }
        e.banco().exec(sql, p);
    };
    // It shows no step and does not move the run's steps.
    d.fimDoPasso = [](ExecucaoRegistroSim &) {};
    return d;
}

} // namespace

DescricaoRegistroSim DescricaoArquivoBD302(const SimContexto &ctx)
{
    // This is a text comparison, which agrees with the numeric order for four-digit years: "2014"
    // gives the older layout, "2015" and "2023" the newer one.
    return descricaoArquivo(ctx, ctx.anoCompetencia() >= QLatin1String("2015"));
}

DescricaoRegistroSim DescricaoArquivoAuditoriaBD302(const SimContexto &ctx, const PerfilSim &perfil)
{
    // The audit file keeps the layout without source columns for any year.
    DescricaoRegistroSim d = descricaoArquivo(ctx, false);
    d.arquivo.bloco = QStringLiteral("B");
    d.arquivo.ordem = QStringLiteral("15 Empenhado");
    // The inherited hook would delete the block D rows written by the regular run, and the
    // inherited totals carry block D labels, so both are removed before the audit's own sums are
    // set.
    d.aoIniciar = nullptr;
    d.totais.clear();
    AplicaEnvioPerfilSim(d, perfil);
    AplicaFiltroUnidadePerfilSim(d, perfil, ctx.OrgaoUnidadeSim, QStringLiteral("BD"));
    // Sums one column over the competence in the table itself, not over the rows the run has read.
    // The column name is spliced into the SQL because an identifier cannot be bound as a
    // parameter. COALESCE turns a month without rows into zero instead of null.
    const auto somaDaCompetencia = [](ExecucaoRegistroSim &e, const QString &coluna) {
        platform::Query &q = e.preparada(
            QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM SIM_BD302 WHERE BD_COMPETENCIA = :C").arg(coluna));
        q.bind(QStringLiteral("C"), e.contexto().Competencia).exec();
        return q.next() ? q.money(0) : Currency();
    };
    d.somatorioArquivo = [somaDaCompetencia](ExecucaoRegistroSim &e) {
        return somaDaCompetencia(e, QStringLiteral("BD_EMPENHADO_MES"));
    };
    if (perfil.envio == EnvioPerfilSim::Auditoria2009)
        d.aoFinal = [somaDaCompetencia](ExecucaoRegistroSim &e) {
            // A run that wrote no lines leaves no totals behind.
            if (e.linhas() == 0)
                return;
            struct Total {
                const char *ordem;
                const char *coluna;
                bool soPositivo;
            };
            // These labels continue from "15 Empenhado", the file's own order label in this
            // variant.
            for (const Total &t : {Total{"16 Liquidado", "BD_LIQUIDADO_MES", false}, Total{"17 Pago", "BD_PAGO_MES", false},
                                   Total{"18 Suplementado", "BD_SUPLEMENTADO_MES", true},
                                   Total{"19 Dot. Anulada", "BD_ANULADO_MES", true}}) {
                const Currency soma = somaDaCompetencia(e, QString::fromLatin1(t.coluna));
                // Liquidated and paid totals are written even when zero, the other two only above
                // zero: a sum of 0.00 still gives a "17 Pago" row but no "19 Dot. Anulada" row.
                if (!t.soPositivo || soma > Currency())
                    e.arquivo().gravaTotal(QStringLiteral("B"), QString::fromLatin1(t.ordem), soma);
            }
        };
    return d;
}

void GravaArquivoBD302(SimContexto &ctx, platform::Database &db)
{
    // The descriptor is a temporary that lives until the run returns, so year and governo are read
    // from the context afresh on each call.
    ExecutaRegistroSim(DescricaoArquivoBD302(ctx), ctx, db);
}

void RegistraArquivoBD302(RegistroEscritoresSim &registro)
{
    registro.registra(ServicoBalanceteDespesaSim, GravaArquivoBD302);
}
