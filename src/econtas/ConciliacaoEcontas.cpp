/*
 * Rebuilds SALDOFIN with one row for each current account found in the period's bank entries, then
 * turns the rows that do not balance into pairs of adjusting entries. SALDOFIN is the hand-over
 * between the two halves: the reconciliation writes both balances and their difference, and the
 * adjustment description reads them back through its SQL when the entry-row frame runs it. The
 * table must therefore be filled before the builder is executed. The period, the unit and the
 * consolidated flag come from the context and must reach the SQL text and its parameters alike.
 */
#include "ConciliacaoEcontas.h"

#include "econtas/EcontasGerar.h"
#include "econtas/LancamentosEcontas.h"
#include "platform/Database.h"
#include "platform/Text.h"

namespace {

using platform::Database;

// The period's entries (of the unit unless consolidated).
QString filtroPeriodo(const ContextoEcontas &ctx, const QString &alias)
{
    // The alias goes straight in front of each column name, so a caller that uses one passes it
    // with its dot, as "R."; an empty alias leaves the bare columns.
    QString f = QStringLiteral("%1REG000 = :PERIODO AND %1DTINI = :DTI AND %1DTFIM = :DTF").arg(alias);
    if (!ctx.controles.consolidada)
        f += QStringLiteral(" AND %1UG = :UG").arg(alias);
    return f;
}

// Gives values for exactly the names filtroPeriodo writes. UG is left out when consolidated
// because the filter then has no :UG, so both conditions must change together.
platform::Params parametrosPeriodo(const ContextoEcontas &ctx)
{
    platform::Params p{{QStringLiteral("PERIODO"), ctx.codigoPeriodo()},
                       {QStringLiteral("DTI"), ctx.DataInicial},
                       {QStringLiteral("DTF"), ctx.DataFinal}};
    if (!ctx.controles.consolidada)
        p.push_back({QStringLiteral("UG"), ctx.CodigoUG});
    return p;
}

// Rows with a zero difference are dropped by the SQL of descricaoAjuste, so false here means a
// negative difference.
bool positiva(const FonteLinhaEcontas &f)
{
    return Currency::fromVariant(f.documento.valor(QStringLiteral("DIFERE"))) > Currency();
}

// Describes one pass that makes two rows for each unbalanced account, one on the bank account and
// one on cash, with opposite operations and the same value. With DIFERE = 200.00 the bank row is a
// debit of 200.00 and the cash row a credit of 200.00; with -200.00 the two operations swap and
// the value stays 200.00.
DescricaoConstrutorEcontas descricaoAjuste()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("AjusteSaldoBancario");
    d.legenda = QStringLiteral(" Reg100 Conciliação Bancária");
    d.rotulo = QStringLiteral("Ajuste Saldo Bancario");
    d.relacaoAssinatura = QStringLiteral("Conciliação Bancária");
    PasseConstrutorEcontas p;
    // The bank account's plan code and unit code are those of its period entries.
    const QString entrada = QStringLiteral(
        "(SELECT FIRST 1 R.%1 FROM REG100 R WHERE R.CONTA_CORRENTE = S.CONTA AND R.COD_CONTA STARTING WITH '1111101' "
        "AND R.DTINI = :DTI AND R.DTFIM = :DTF AND R.TIPOREGISTRO = '100' ORDER BY R.SEQUENCIAL)");
    // The count and the document query share this text, so both see the same rows. OPERACAO must
    // hold the constant that ConciliaSaldosBancariosEcontas stores, or no row is found.
    const QString filtro = QStringLiteral(" FROM SALDOFIN S WHERE S.DIFERE <> 0 AND S.OPERACAO = '%1'")
                               .arg(QLatin1String(OperacaoSaldoFinEcontas));
    p.sqlContagem = QStringLiteral("SELECT COUNT(*)") + filtro;
    // VALOR loses the sign through ABS, so the direction survives only in DIFERE, which positiva
    // reads. The entries are dated on the last day of the period, and CONTA_BANCO is null when the
    // account has no type 100 entry on a '1111101' account.
    p.sqlDocumentos = QStringLiteral("SELECT TRIM(S.CONTA) AS CONTA, S.DIFERE, ABS(S.DIFERE) AS VALOR, CAST(:DTF AS DATE) AS DATA, ")
                      + entrada.arg(QStringLiteral("COD_CONTA")) + QStringLiteral(" AS CONTA_BANCO, ")
                      + entrada.arg(QStringLiteral("ORGAO_UNIDADE_GESTORA")) + QStringLiteral(" AS UNDCODORGAOTCMPA")
                      + filtro;
    p.ordemDocumentos = QStringLiteral(" ORDER BY S.CONTA");
    p.campoData = QStringLiteral("DATA");
    p.campoValor = QStringLiteral("VALOR");
    p.campoDocumento = QStringLiteral("CONTA");
    p.campoExibido = QStringLiteral("CONTA");
    // The choice is made when a row is evaluated, not here. The lambda copies the two pointers,
    // which works because the callers pass string literals.
    const auto texto = [](const char *positivo, const char *negativo) {
        return ValorColunaEcontas::pela([=](const FonteLinhaEcontas &f) -> QVariant {
            return QString::fromLatin1(positiva(f) ? positivo : negativo);
        });
    };
    p.colunas = {{QStringLiteral("COD_EVENTO"), ValorColunaEcontas::fixo(QStringLiteral("2950"))},
                 {QStringLiteral("COD_HISTORICO_PADRAO"), ValorColunaEcontas::fixo(QStringLiteral("29511"))},
                 {QStringLiteral("ORGAO_UNIDADE_GESTORA"), ValorColunaEcontas::pela([](const FonteLinhaEcontas &f) -> QVariant {
                      return f.documento.texto(QStringLiteral("UNDCODORGAOTCMPA")).trimmed();
                  })},
                 {QStringLiteral("MODALIDADE_EMPENHO"), ValorColunaEcontas::fixo(QStringLiteral(" "))},
                 {QStringLiteral("TIPO_DOC_PROCESSADO"), ValorColunaEcontas::fixo(QStringLiteral("00"))},
                 {QStringLiteral("ESFERA_ORCAMENTARIA"), ValorColunaEcontas::fixo(QStringLiteral("00"))},
                 {QStringLiteral("TIPO_ADMINISTRACAO"), ValorColunaEcontas::fixo(QStringLiteral(" "))}};
    LinhaFixaEcontas banco;
    banco.colunas = {
        {QStringLiteral("COD_CONTA"), ValorColunaEcontas::pela([](const FonteLinhaEcontas &f) -> QVariant {
             return AlinhaTexto(11, QStringLiteral("0"), f.documento.texto(QStringLiteral("CONTA_BANCO")).trimmed().left(11),
                                QStringLiteral("F"));
         })},
        {QStringLiteral("OPERACAO_CONTABIL"), texto("D", "C")},
        {QStringLiteral("CONTA_CORRENTE"), ValorColunaEcontas::doCampo(QStringLiteral("CONTA"))},
        {QStringLiteral("COMPLEMENTO_HIS_PADRAO"), texto("TRANSFERENCIA FINANCEIRA", "TRANSFERENCIA ENTRE UNIDADES")}};
    // The counterpart mirrors the bank row, with "C" and "D" exchanged, so each pair balances. The
    // ten zeros in CONTA_CORRENTE are the value the reconciliation treats as the group of accounts
    // with CONTIPO 1.
    LinhaFixaEcontas caixa;
    caixa.colunas = {
        {QStringLiteral("COD_CONTA"), ValorColunaEcontas::fixo(QStringLiteral("11111010000"))},
        {QStringLiteral("OPERACAO_CONTABIL"), texto("C", "D")},
        {QStringLiteral("AGENCIA"), ValorColunaEcontas::fixo(QStringLiteral("0000000000"))},
        {QStringLiteral("CONTA_CORRENTE"), ValorColunaEcontas::fixo(QStringLiteral("0000000000"))},
        {QStringLiteral("COMPLEMENTO_HIS_PADRAO"), texto("TRANSFERENCIA PARA CAIXA", "TRANSFERENCIA ENTRE UNIDADES")}};
    p.linhasFixas = {banco, caixa};
    p.lote = PosicaoLoteEcontas::Ultimo;
    p.fatorLote = 2;
    d.passes = {p};
    d.prefixo = QStringLiteral("CBA");
    d.digitos = 5;
    d.numeracao = NumeracaoEcontas::NumeroPrimeiro;
    d.tratamento100.politica = PoliticaInsercaoEcontas::RegistradaExcetoChaves;
    d.tratamento100.tabela = QStringLiteral("Conciliação");
    d.tratamento100.relacao = QStringLiteral("Saldos Bancários");
    d.tratamento100.ocorrencia1 = QStringLiteral("CONTA_CORRENTE");
    d.tratamento100.ocorrencia2 = QStringLiteral("SEQ_CONTABIL");
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    return d;
}

}

const DescricaoConstrutorEcontas &AjusteSaldoBancarioEcontas()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const DescricaoConstrutorEcontas d = descricaoAjuste();
    return d;
}

void ConciliaSaldosBancariosEcontas(ContextoEcontas &ctx, Database &db)
{
    PreparaTabelasEcontas(db);
    platform::inTransaction(db, [&] {
        // The whole table is emptied, not just one period. The adjustment query has no period or
        // unit condition on SALDOFIN, so rows left from an earlier run would be booked again.
        db.exec(QStringLiteral("DELETE FROM SALDOFIN"));
        // The current accounts of the period's entries on bank accounts.
        platform::Query contas = db.query(QStringLiteral(
            "SELECT DISTINCT CONTA_CORRENTE FROM REG100 WHERE COD_CONTA STARTING WITH '1111101' AND ")
                                          + filtroPeriodo(ctx, QString()));
        contas.bind(parametrosPeriodo(ctx)).exec();
        QStringList correntes;
        while (contas.next())
            correntes << contas.text(QStringLiteral("CONTA_CORRENTE")).trimmed();

        // The registry's side: opening balances and the period's movements of
        // the bank accounts of that number (every bank account of the unit for
        // "0000000000").
        const QString daUnidade = ctx.controles.consolidada
                                      ? QString()
                                      : QStringLiteral(" AND EXISTS (SELECT 1 FROM UND_ORC_UND_GES G WHERE G.UOGORGAO = "
                                                       "C.CONORGAO AND G.UOGUNIDADE = C.CONUNIDADEORCAMENTARIA AND "
                                                       "G.UOGUNIDADEGESTORA = :UG)");
        // The same condition replaces %1 in all three places, so the opening balance, the debits
        // and the credits cover the same accounts. The outer SELECT is a plain aggregate and
        // yields one row even if no account matches, with zeros from COALESCE.
        const QString bancoSql = QStringLiteral(
            "SELECT COALESCE(SUM(C.CONSALDOINICIAL), 0) AS SIG, "
            "(SELECT COALESCE(SUM(M.MBAVALOR), 0) FROM MOV_BANCO M JOIN CONTA C ON C.CONCOD = M.MBACONTADEBITO "
            "WHERE M.MBADATALANCA BETWEEN :DTI AND :DTF AND %1) AS DG, "
            "(SELECT COALESCE(SUM(M.MBAVALOR), 0) FROM MOV_BANCO M JOIN CONTA C ON C.CONCOD = M.MBACONTACREDITO "
            "WHERE M.MBADATALANCA BETWEEN :DTI AND :DTF AND %1) AS CG "
            "FROM CONTA C WHERE %1");
        // Number and check digit are joined without a separator, as the entry rows write them:
        // number 12345 with digit 6 is looked up as "123456".
        const QString porNumero = QStringLiteral("TRIM(C.CONNUMERO) || TRIM(COALESCE(C.CONDV, '')) = :CORRENTE") + daUnidade;
        // Accounts with CONTIPO 1 are the ones dadosBanco can write with a zeroed current account,
        // so their entries cannot be told apart by number and are compared as one sum.
        const QString todas = QStringLiteral("C.CONTIPO = 1") + daUnidade;
        platform::Query bancoNumero = db.query(bancoSql.arg(porNumero));
        platform::Query bancoTodas = db.query(bancoSql.arg(todas));
        // The entries' side.
        platform::Query arquivo = db.query(
            QStringLiteral("SELECT "
                           "COALESCE(SUM(CASE WHEN OPERACAO_CONTABIL = 'D' AND BRANCO2 = 'Saldo Inicial Bancário' "
                           "THEN VELOTESTE END), 0) AS SITXT, "
                           "COALESCE(SUM(CASE WHEN OPERACAO_CONTABIL = 'D' AND BRANCO2 IS DISTINCT FROM "
                           "'Saldo Inicial Bancário' THEN VELOTESTE END), 0) AS DTXT, "
                           "COALESCE(SUM(CASE WHEN OPERACAO_CONTABIL = 'C' THEN VELOTESTE END), 0) AS CTXT "
                           "FROM REG100 WHERE COD_CONTA STARTING WITH '11111' AND CONTA_CORRENTE = :CORRENTE AND ")
            + filtroPeriodo(ctx, QString()));
        platform::Query grava = db.query(QStringLiteral(
            "INSERT INTO SALDOFIN (CONTA, SIG, DG, CG, SFG, SITXT, DTXT, CTXT, SFTXT, DIFERE, OPERACAO) "
            "VALUES (:CONTA, :SIG, :DG, :CG, :SFG, :SITXT, :DTXT, :CTXT, :SFTXT, :DIFERE, :OPERACAO)"));
        for (const QString &corrente : correntes) {
            ctx.controles.situacao = corrente;
            ctx.atualizaTela();
            const bool unidadeInteira = corrente == QLatin1String("0000000000");
            platform::Query &banco = unidadeInteira ? bancoTodas : bancoNumero;
            // Only the names present in the chosen statement are bound: CORRENTE exists just in
            // the query by number, and UG just when the unit condition was added.
            banco.bind(QStringLiteral("DTI"), ctx.DataInicial).bind(QStringLiteral("DTF"), ctx.DataFinal);
            if (!unidadeInteira)
                banco.bind(QStringLiteral("CORRENTE"), corrente);
            if (!ctx.controles.consolidada)
                banco.bind(QStringLiteral("UG"), ctx.CodigoUG);
            banco.exec();
            banco.next();
            const Currency sig = banco.money(QStringLiteral("SIG"));
            const Currency dg = banco.money(QStringLiteral("DG"));
            const Currency cg = banco.money(QStringLiteral("CG"));
            arquivo.bind(parametrosPeriodo(ctx)).bind(QStringLiteral("CORRENTE"), corrente).exec();
            arquivo.next();
            // Debits are split by the BRANCO2 label into openings and movements. IS DISTINCT FROM
            // also counts debits whose BRANCO2 is null as movements, which a plain <> would lose.
            // Credits are summed whatever their label.
            const Currency sitxt = arquivo.money(QStringLiteral("SITXT"));
            const Currency dtxt = arquivo.money(QStringLiteral("DTXT"));
            const Currency ctxt = arquivo.money(QStringLiteral("CTXT"));
            // Both balances are opening plus debits minus credits. Registry 1000 + 500 - 300 =
            // 1200 against entries 1000 + 500 - 400 = 1100 gives DIFERE = 100, which becomes a
            // bank debit and a cash credit of 100.
            const Currency sfg = sig + dg - cg;
            const Currency sftxt = sitxt + dtxt - ctxt;
            // Accounts that balance are stored too, with DIFERE = 0; the filter of the adjustment
            // pass leaves them out later.
            grava.bind(QStringLiteral("CONTA"), corrente)
                .bind(QStringLiteral("SIG"), sig)
                .bind(QStringLiteral("DG"), dg)
                .bind(QStringLiteral("CG"), cg)
                .bind(QStringLiteral("SFG"), sfg)
                .bind(QStringLiteral("SITXT"), sitxt)
                .bind(QStringLiteral("DTXT"), dtxt)
                .bind(QStringLiteral("CTXT"), ctxt)
                .bind(QStringLiteral("SFTXT"), sftxt)
                .bind(QStringLiteral("DIFERE"), sfg - sftxt)
                .bind(QStringLiteral("OPERACAO"), QString::fromLatin1(OperacaoSaldoFinEcontas))
                .exec();
        }
    });
    // The differences become adjusting entries, in the entries' own sequence.
    ExecutaConstrutorEcontas(AjusteSaldoBancarioEcontas(), ctx, db);
}
