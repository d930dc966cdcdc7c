/*
 * Describes one layout's file generation as a profile, built once, that holds rule tables, SQL
 * lists and hook functions, and hands it to the shared generator to execute. The hooks take the
 * period, year, unit and flags from the run's context, clear and stage rows in the REG tables, and
 * describe how those rows become lines of the file. REG100 is the common ground: builders are
 * named in order to fill it, corrections rewrite it, a check reads it and the writer queries it.
 * Rows of month 112 and of the previous month must survive between runs, because later periods
 * test or read them.
 */
#include "Gera2018Econtas.h"

#include "econtas/ContextoEcontas.h"
#include "econtas/EcontasGerar.h"
#include "econtas/ModeloEcontas.h"
#include "econtas/ResponsaveisEcontas.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"

namespace {

using platform::Database;

// The unit condition of the checks: a budget unit given by its organ and unit
// expressions linked to the run's managing unit.
QString ligadaAUnidade(const QString &orgaoUnidade)
{
    // Starts with AND, so it can only follow a statement that already has a WHERE and no ORDER BY,
    // and the statement then needs :UG bound. EXISTS keeps a checked row single even if its unit
    // is linked more than once, which a join would not. Organ and unit are compared as one joined
    // text, so the caller's expression must join them in that same order.
    return QStringLiteral(" AND EXISTS (SELECT 1 FROM UND_ORC_UND_GES G WHERE G.UOGORGAO || G.UOGUNIDADE = %1 "
                          "AND G.UOGUNIDADEGESTORA = :UG)")
        .arg(orgaoUnidade);
}

// Text that does not fit day/month/year gives an invalid QDate, not an error; surrounding blanks
// are tolerated.
QDate dataDoTexto(const QString &texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }

// Period codes are compared as text, which agrees with their numeric order only while they all
// have three digits: "112" and "113" are below "401", so both count as months here.
bool mes(const QString &p) { return p < QLatin1String("401"); }
// The complement of the test above for three-digit codes: "400" fails it and "401" passes.
bool acimaDe400(const QString &p) { return p > QLatin1String("400"); }

// From 2022 a month's file needs its closing in the bookkeeping, else the run
// is a check run when the user wants one; the bank accounts take their plan
// accounts.
void encerramento(ContextoEcontas &ctx, Database &db)
{
    // The closing test comes before the updates, so a user who declines the check run leaves the
    // accounts as they were.
    const ControlesEcontas &c = ctx.controles;
    if (c.exercicio <= 2021)
        return;
    // The closing row is looked up just for codes that begin with 1; for the others the && stops
    // before the query and the run goes straight to the account updates.
    if (c.periodoMensal.startsWith(QLatin1Char('1'))
        && !db.exists(QStringLiteral("SELECT * FROM FERIADO where FERDATAFINAL = :PARAM1 AND FERTIPO = :PARAM2 AND "
                                     "FERSITUACAO=:pSituac AND FERORIGEM=:pOrig"),
                      {{QStringLiteral("PARAM1"), dataDoTexto(c.dataFim)},
                       {QStringLiteral("PARAM2"), 99},
                       {QStringLiteral("pSituac"), QStringLiteral("2")},
                       {QStringLiteral("pOrig"), QStringLiteral("2")}})) {
        // Set before the question is asked, so it already holds when the user accepts and the run
        // goes on; declining aborts the run without a further message.
        ctx.CompetenciaEncerrada = 0;
        if (!platform::prompt().question(QStringLiteral("Confirmação"),
                                         QStringLiteral("Competência não encerrada. Não será gerado o TXT. Gera "
                                                        "apenas para vericação de erros?"),
                                         true, platform::PromptIcon::Question))
            platform::silentAbort();
    }
    // The three conditions exclude one another, so their order does not matter. A CONTIPO 2
    // account whose CONSUBTIPO is null meets neither the <> 2 nor the = 2 test and keeps the plan
    // account it had.
    for (const auto &[sql, valor] :
         std::initializer_list<std::pair<const char *, const char *>>{
             {"update CONTA set CONPCASP=:pConta where CONTIPO=1", "111110100"},
             {"update CONTA set CONPCASP=:pConta where CONTIPO=2 and CONSUBTIPO<>2", "111110200"},
             {"update CONTA set CONPCASP=:pConta where CONTIPO=2 and CONSUBTIPO=2", "111115000"}})
        db.exec(QString::fromLatin1(sql), {{QStringLiteral("pConta"), QString::fromLatin1(valor)}});
    // Opens for bookkeeping the plan account just given to subtype 2, with its sub-accounts.
    // Entries on an account still marked 'N' are what VerificacaoEscrituracaoGera2018 reports.
    db.exec(QStringLiteral("update NBCASP_PCASP set ESCRITURACAO=:pEsc where CODIGO STARTING WITH :pConta"),
            {{QStringLiteral("pEsc"), QStringLiteral("S")}, {QStringLiteral("pConta"), QStringLiteral("111115000")}});
}

// The period's rows of the unit (all units when consolidated), after the
// chain of months is checked.
void limpaPeriodo(ContextoEcontas &ctx, Database &db, const QString &periodo)
{
    // Three regimes by year: before 2020 the entries go whatever their period, in 2020 the
    // period's entries and balances go, and from 2021 the previous month's balances must exist
    // first. The tests stand before the deletes so that a refused run leaves the staged rows
    // untouched.
    const int exercicio = ctx.controles.exercicio;
    const bool consolidada = ctx.controles.consolidada;
    // Asked for period 113, whose entry lines the writer takes from the rows of 112 (see
    // gravacao). It looks for rows of 112 in REG100 whatever their unit.
    const auto exigeMes112 = [&] {
        if (!db.exists(QStringLiteral("SELECT * FROM reg100 where reg000=:pCompet"),
                       {{QStringLiteral("pCompet"), QStringLiteral("112")}}))
            ParaComMensagemEcontas(QStringLiteral("Não gerada a competência - 112. Os saldos para esta competência estão "
                                           "comprometidos. Geração Cancelada!!"));
    };
    // The table name is put into the text because SQL cannot bind one, so pass literals only;
    // period and unit are bound. With todas true the unit condition is left out and the period's
    // rows of all units go.
    const auto apaga = [&](const QString &tabela, bool todas) {
        QString sql = QStringLiteral("DELETE FROM %1 WHERE REG000 = :P").arg(tabela);
        platform::Params p{{QStringLiteral("P"), periodo}};
        if (!todas) {
            sql += QStringLiteral(" AND UG = :UG");
            p.push_back({QStringLiteral("UG"), ctx.CodigoUG});
        }
        db.exec(sql, p);
    };
    // No period condition here: generating any period before 2020 discards the unit's entries of
    // all periods, so there is no chain of months to check. REG080 is left alone.
    if (exercicio < 2020) {
        if (consolidada)
            db.exec(QStringLiteral("DELETE FROM REG100"));
        else
            db.exec(QStringLiteral("DELETE FROM REG100 WHERE UG = :UG"), {{QStringLiteral("UG"), ctx.CodigoUG}});
        return;
    }
    if (exercicio == 2020) {
        if (periodo == QLatin1String("113"))
            exigeMes112();
        // In 2020 a consolidated run widens the delete for the entries but not for the balances,
        // which go for the run's own unit.
        apaga(QStringLiteral("REG100"), consolidada);
        apaga(QStringLiteral("REG080"), false);
        return;
    }
    // 101 has no earlier month to require and 113 has its own test below, so the range is 102 to
    // 112. For "105" the code becomes 105 - 1 = "104", and a REG080 row of 104 for the run's unit
    // must exist, in a consolidated run too.
    if (periodo >= QLatin1String("102") && periodo <= QLatin1String("112")) {
        const QString anterior = QString::number(periodo.toInt() - 1);
        if (!db.exists(QStringLiteral("SELECT * FROM reg080 where reg000=:pCompet and UG=:pUg"),
                       {{QStringLiteral("pCompet"), anterior}, {QStringLiteral("pUg"), ctx.CodigoUG}}))
            ParaComMensagemEcontas(QStringLiteral("UG-%1 Não gerado Saldos da competência - %2. Os saldos inicias para esta "
                                           "competência estão comprometidos. Geração Cancelada!!")
                                .arg(ctx.CodigoUG)
                                .arg(anterior));
    }
    if (periodo == QLatin1String("113"))
        exigeMes112();
    apaga(QStringLiteral("REG100"), consolidada);
    apaga(QStringLiteral("REG080"), consolidada);
}

// The declaration of the header: the quadrimester's code ("998" when
// rectifying) before 2020, the month's from 2020.
QString tipoDeclaracao(const ContextoEcontas &ctx)
{
    const ControlesEcontas &c = ctx.controles;
    // The assignments override one another in this order, so from 2020 the rectifying flag no
    // longer shows in the code. A rectifying run of 2019 for "401" gives "998"; one of 2021 for
    // month "105" gives "105".
    QString tipo = c.periodoQuadrimestre.left(3);
    if (c.retificadora)
        tipo = QStringLiteral("998");
    if (c.exercicio >= 2020)
        tipo = c.periodoMensal.left(3);
    return tipo;
}

// Clears what is staged under the month control's code, for all units, and then hands over to the
// annual balance routine. The monthly code is used even before 2020, where tipoDeclaracao would
// take the quadrimester's.
void balancoAnual(ContextoEcontas &ctx, Database &db)
{
    const QString mensal = ctx.controles.periodoMensal.left(3);
    // The header table is keyed by TIPO_DECLARACAO, while the tables in the loop carry the period
    // in a column named REG000, hence the separate statement.
    db.exec(QStringLiteral("DELETE FROM reg000 where TIPO_DECLARACAO = :PARAM1"), {{QStringLiteral("PARAM1"), mensal}});
    for (const char *tabela : {"REG010", "REG020", "REG999", "REG100"})
        db.exec(QStringLiteral("DELETE FROM %1 WHERE REG000 = :PARAM1").arg(QLatin1String(tabela)),
                {{QStringLiteral("PARAM1"), mensal}});
    // The routine is chosen by name: 2019 runs NBBalanco, 2020 and later Bal2020. The deletes must
    // stay ahead of it, or they would also take rows staged under the same code in the meantime.
    ConcluiBalancoAnualEcontas(ctx, db, ctx.controles.exercicio < 2020 ? QStringLiteral("NBBalanco") : QStringLiteral("Bal2020"));
}

// The writer's record kinds: from 2021 the months' balances (then the
// document rows' references), the entries and document rows of the period.
GravacaoEcontas gravacao()
{
    // This kind applies from 2021 and for codes below "401", so 113 is included; earlier years and
    // the 4xx periods write no balance lines from here.
    RegistroGravacaoEcontas saldos;
    saldos.condicao = [](const ContextoEcontas &ctx) {
        return ctx.controles.exercicio >= 2021 && ctx.codigoPeriodo() < QLatin1String("401");
    };
    saldos.consulta = [](const ContextoEcontas &ctx) {
        // The consolidated final balances of 113 are kept under unit 0; the
        // rows in the order they were staged (their staging number).
        const QString periodo = ctx.codigoPeriodo();
        return ConsultaEcontas{QStringLiteral("SELECT * FROM REG080 WHERE REG000 = :PERIODO AND UG = :UG ORDER BY SEQUENCIAL"),
                               {{QStringLiteral("PERIODO"), periodo},
                                {QStringLiteral("UG"), periodo == QLatin1String("113") ? 0 : ctx.CodigoUG}}};
    };
    // The row number handed in is ignored: a balance line takes its number from the run's counter
    // alone.
    saldos.linha = [](const RegistroEcontas &r, const ContextoEcontas &ctx, int) {
        return MontaLinha080(r, ctx.ContadorSequencial);
    };
    saldos.rotinaApos = QStringLiteral("AtzRef090");

    RegistroGravacaoEcontas lancamentos;
    // For 113 no rows of its own are read: the final-balance entries staged under 112 serve
    // instead, with neither unit nor year tested. That is why limpaPeriodo refuses 113 while 112
    // is absent.
    lancamentos.consulta = [](const ContextoEcontas &ctx) {
        const QString periodo = ctx.codigoPeriodo();
        if (periodo == QLatin1String("113"))
            return ConsultaEcontas{QStringLiteral("SELECT * FROM REG100 WHERE REG000 = '112' AND BRANCO2 = '2_Saldo Final' "
                                                  "ORDER BY BRANCO2, COD_CONTA, OPERACAO_CONTABIL"),
                                   {}};
        // From 2021 rows are grouped by their REG090 reference, and within a group type "090"
        // sorts before types starting with 1, so a document row comes ahead of its entries. Before
        // 2021 the grouping is by the BRANCO2 label and then by account.
        return ConsultaLancamentosEcontas(ctx, periodo,
                                          ctx.controles.exercicio >= 2021
                                              ? QStringLiteral("REG090, TIPOREGISTRO, SEQUENCIAL, OPERACAO_CONTABIL")
                                              : QStringLiteral("BRANCO2, COD_CONTA, OPERACAO_CONTABIL"));
    };
    // Both row types take an entry number, the first row 2; a document row
    // does not write its own.
    lancamentos.linha = [](const RegistroEcontas &r, const ContextoEcontas &ctx, int numero) {
        // The type is trimmed because a fixed-width column comes back padded with blanks and would
        // not equal "090".
        if (r.texto(QStringLiteral("TIPOREGISTRO")).trimmed() == QLatin1String("090"))
            return MontaLinha090(r, ctx.ContadorSequencial);
        // Document rows use up a number too: if the first row is a document and the next two are
        // entries, the entries are written with 3 and 4, and 2 appears on no entry line.
        return MontaLinha100(r, ctx.ContadorSequencial, numero + 1, VarianteLinha100::Mensal, ctx.controles.exercicio);
    };
    // The order of this list is the order of the file: balances first, then entries.
    return {{saldos, lancamentos}};
}

// Shortens the tables below. The texts are decoded as UTF-8 because they hold accented letters,
// and the values are given by position, so their order must follow the fields of
// VerificacaoEcontas. Without a filter the check gets no unit condition beyond what its own SQL
// has.
VerificacaoEcontas verificacao(const char *sql, const char *tabela, const char *relacao, const char *campo,
                               const char *erro, const QString &filtro = QString(), bool semUnidadeNoBalanco = false,
                               int total = 0)
{
    return {QString::fromUtf8(sql),  QString::fromUtf8(tabela), QString::fromUtf8(relacao), QString::fromUtf8(campo),
            QString::fromUtf8(erro), filtro,                    semUnidadeNoBalanco,        total};
}

}

// Each query selects the faulty rows themselves, naming what is to be shown O1 and O2, so an empty
// result means the check passes. The balance, cost-centre and liquidation checks add the unit
// condition; the other three look at the whole database. An extra-budget account with a null
// CEOPCASP and some movement turns up in both of the last two checks, since a null matches no plan
// account in the NOT EXISTS either.
const std::vector<VerificacaoEcontas> &VerificacoesRegistroGera2018()
{
    static const std::vector<VerificacaoEcontas> v = {
        verificacao("SELECT UNDUNIFICADO AS O1, '' AS O2 FROM UNIDADEORCAMENTARIA WHERE UNDCODORGAOTCMPA IS NULL",
                    "Unidades Orçamentárias", "Unidades Orçamentárias", "Unidades Orçamentárias",
                    "Orgao TCM não informado"),
        verificacao("SELECT DISTINCT S.CONTA AS O1, S.CONTA AS O2 FROM NBCASP_PCASP_SALDOS S JOIN NBCASP_PCASP P ON "
                    "P.CODIGO = S.CONTA WHERE (P.CODIGOTCMPA IS NULL OR P.CODIGOTCMPA = '')",
                    "Saldo Inicial", "PCASP", "Vinculação TCMPA",
                    "Contas com saldo de balanço sem vinculação à conta TCMPA", ligadaAUnidade(QStringLiteral("S.ORGAO || S.UNIDADE")),
                    true),
        verificacao("SELECT DISTINCT C.CENCOD AS O1, C.CENCOD AS O2, C.CENCODHP FROM CENTROCUSTO C JOIN EMPENHO E ON "
                    "E.EMPCENTROCUSTO = C.CENCOD WHERE (C.CENCODHP IS NULL OR C.CENCODHP <= 0)",
                    "Centro de Custos", "Histórico Padrão", "Centro de Custos",
                    "Centro de Custos não vinculado ao Histórico Padrão",
                    ligadaAUnidade(QStringLiteral("E.EMPORGAO || E.EMPUNIDADE"))),
        verificacao("SELECT L.LIQCOD AS O1, '' AS O2 FROM LIQUIDACAO L JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO "
                    "WHERE L.LIQDATA <= :DTF AND NOT EXISTS (SELECT 1 FROM LIQUIDACAOSUBELEMENTO S "
                    "WHERE S.LISLIQUIDACAO = L.LIQCOD)",
                    "Liquidações", "Sub-Elementos", "", "Liquidação Sem Sub-Elemento Vinculado",
                    ligadaAUnidade(QStringLiteral("E.EMPORGAO || E.EMPUNIDADE"))),
        verificacao("SELECT DISTINCT C.CEOCOD AS O1, '' AS O2, C.CEOPCASP, C.CEOCONTAPLANOECONTAS FROM CONTAS_EXTRAORC C "
                    "WHERE (C.CEOPCASP IS NULL OR C.CEOPCASP = '') AND EXISTS (SELECT 1 FROM MOVIMENTO_EXTRA M "
                    "WHERE M.MOECONTAEXTRA = C.CEOCODIGOSEQ)",
                    "Conta Extra", "PCASP", "PCASP", "Conta Não Vinculada ao PCASP"),
        verificacao("SELECT DISTINCT C.CEOCONTAPLANOECONTAS AS O1, C.CEOCOD AS O2, C.CEOPCASP FROM CONTAS_EXTRAORC C "
                    "WHERE NOT EXISTS (SELECT 1 FROM NBCASP_PCASP P WHERE P.CODIGO = C.CEOPCASP) AND EXISTS "
                    "(SELECT 1 FROM MOVIMENTO_EXTRA M WHERE M.MOECONTAEXTRA = C.CEOCODIGOSEQ)",
                    "Conta Extra", "PCASP", "Conta PCASP", "Conta Inexistente"),
    };
    return v;
}

// Covers the commitments of all units and dates. DISTINCT works on the person, document and name
// together, so one person committed under two names is listed twice. COALESCE guards the label:
// joining a null name would make the whole of O1 null.
const VerificacaoEcontas &VerificacaoCredoresGera2018()
{
    static const VerificacaoEcontas v = verificacao(
        "SELECT DISTINCT EMPPESSOA, EMPDOCPESSOA, EMPNOMEPESSOA, EMPPESSOA || ' - ' || COALESCE(EMPNOMEPESSOA, '') AS O1, "
        "'' AS O2 FROM EMPENHO WHERE EMPDOCPESSOA IS NULL OR EMPDOCPESSOA = ''",
        "Pessoa", "Pessoa", "Ducumento", "Documento Inválido");
    return v;
}

// The LEFT JOIN lets one query catch both an element unknown to NATUREZADESPESA and one without a
// court code. It has no DISTINCT, so an element used by three appropriations gives three rows. The
// revenue check compares classification, organ and unit joined, so a classification budgeted for
// another unit still counts as missing.
const std::vector<VerificacaoEcontas> &VerificacoesOrcamentoGera2018()
{
    static const std::vector<VerificacaoEcontas> v = {
        verificacao("SELECT D.DOTELEMENTO AS O1, '' AS O2 FROM DOTACOES D LEFT JOIN NATUREZADESPESA N ON "
                    "N.NATCOD = D.DOTELEMENTO WHERE N.NATCOD IS NULL OR N.NATCOD_TCMPA IS NULL OR N.NATCOD_TCMPA = '' "
                    "ORDER BY D.DOTREDUZIDO",
                    "natureza da Despesa", "PCASP", "Conta Plano", "Conta Não Vinculada ao PCASP", QString(), false, 707),
        verificacao("SELECT DISTINCT R.REOCLASSIFICACAO || '-' || R.REOORGAO || '-' || R.REOUNIDADE AS O1, "
                    "R.REOCLASSIFICACAO || '-' || R.REOORGAO || '-' || R.REOUNIDADE AS O2 FROM RECEITA_ORC R WHERE NOT "
                    "EXISTS (SELECT 1 FROM ORCAMENTORECEITA O WHERE O.ORCNATUREZARECEITA || O.ORCORGAO || O.ORCUNIDADE = "
                    "R.REOCLASSIFICACAO || R.REOORGAO || R.REOUNIDADE)",
                    "Receita Orçamentária", "Orçamento", "Classificação", "Classificação não existe no orçamento",
                    QString(), false, 707),
    };
    return v;
}

// Reads the staged entries, so it finds nothing until the builders have filled REG100. Accounts
// are matched on their first nine characters: the entry account 62211010000 matches plan codes
// that begin with 622110100. BRANCO2 is returned as TABELA, so the group an entry came from serves
// as the table's name.
const VerificacaoEcontas &VerificacaoEscrituracaoGera2018()
{
    static const VerificacaoEcontas v = verificacao(
        "SELECT DISTINCT UDF_COPY(P.CODIGO, 1, 9) || '-' || P.ESCRITURACAO AS O1, '' AS O2, R.BRANCO2 AS TABELA "
        "FROM NBCASP_PCASP P JOIN REG100 R ON UDF_COPY(R.COD_CONTA, 1, 9) = UDF_COPY(P.CODIGO, 1, 9) "
        "WHERE P.ESCRITURACAO = 'N' AND R.UG = :UG AND R.REG000 = :MENSAL ORDER BY 1",
        "", "PCASP", "Conta", "Conta PCASP vinculada não pode ser escriturada");
    return v;
}

// The list order is the running order, and the names are keys of registered routines, so they must
// match exactly. In 2020, "101" gives Saldo2020, odesp2015, nboREC and then nbac onwards; in 2021,
// "105" starts at nbac; in 2019, "401" gives Sal2018, odesp2015, nboREC and then the rest.
const std::vector<PassoOrdemEcontas> &OrdemConstrutoresGera2018()
{
    const auto sempre = [](int, const QString &) { return true; };
    // The budget builders are listed twice, for 101 and for codes above 400, because Sal2018 must
    // stand before them in the second case. No three-digit code meets both conditions, so neither
    // builder is selected twice.
    const auto em101 = [](int, const QString &p) { return p == QLatin1String("101"); };
    const auto acima400 = [](int, const QString &p) { return acimaDe400(p); };
    static const std::vector<PassoOrdemEcontas> ordem = {
        {[](int e, const QString &p) { return e == 2020 && mes(p); }, QStringLiteral("Saldo2020")},
        {em101, QStringLiteral("odesp2015")},
        {em101, QStringLiteral("nboREC")},
        {acima400, QStringLiteral("Sal2018")},
        {acima400, QStringLiteral("odesp2015")},
        {acima400, QStringLiteral("nboREC")},
        {sempre, QStringLiteral("nbac")},
        {sempre, QStringLiteral("rec2015")},
        {sempre, QStringLiteral("arec2015")},
        {sempre, QStringLiteral("rex2018")},
        {sempre, QStringLiteral("emp2015")},
        {sempre, QStringLiteral("NBCEMP")},
        {sempre, QStringLiteral("liq2015")},
        {sempre, QStringLiteral("NBaLIQ")},
        {sempre, QStringLiteral("pg2015")},
        {sempre, QStringLiteral("NBaPG")},
        {sempre, QStringLiteral("pEX2018")},
        {sempre, QStringLiteral("nbrp")},
        {sempre, QStringLiteral("NbaRP")},
        {sempre, QStringLiteral("nbtb")},
    };
    return ordem;
}

// In 2020 every code below "401", 113 included, selects SaldoF. From 2021 the months up to 112
// select SalI21 and then SalF21, while 113 selects nothing here because the profile names SalF21
// for it directly. Years before 2020 and 4xx periods have no balance step.
const std::vector<PassoOrdemEcontas> &OrdemSaldosGera2018()
{
    static const std::vector<PassoOrdemEcontas> ordem = {
        {[](int e, const QString &p) { return e == 2020 && mes(p); }, QStringLiteral("SaldoF")},
        {[](int e, const QString &p) { return e > 2020 && p < QLatin1String("113"); }, QStringLiteral("SalI21")},
        {[](int e, const QString &p) { return e > 2020 && p < QLatin1String("113"); }, QStringLiteral("SalF21")},
    };
    return ordem;
}

// Worked out from the same profile the run executes, so a change in the builder tables needs no
// second list here.
QStringList BotoesGera2018(int exercicio, const QString &periodo)
{
    return BotoesGeradorEcontas(PerfilGera2018Econtas(), exercicio, periodo);
}

// The fixed corrections of the entries, each list one pass over REG100 after
// the delete: every row a correction applies to is updated once, every value
// given from the row as it was (one after the other they would give the same:
// no correction's result is another's condition).
const QStringList &CorrecoesAntesSaldosGera2018()
{
    // An entry on 22311019900 with event 2504 and class 31... leaves with account 21111010100,
    // event 2503 and history 25023. That condition is written four times, once for each of the
    // three columns and once in the WHERE, and must be changed in all of them together. The ELSE
    // keeps the account of rows selected merely for a null class. Neither period nor unit is
    // tested, so the statements touch all of REG100.
    static const QStringList c = {
        QStringLiteral("DELETE FROM REG100 WHERE BRANCO2 = 'Orçamento da Despesa' AND VELOTESTE = 0"),
        QStringLiteral(
            "UPDATE REG100 SET CLASS_REC_DESP = COALESCE(CLASS_REC_DESP, ''), "
            "COD_CONTA = CASE WHEN COD_CONTA = '62211010000' THEN '62211000000' "
            "WHEN COD_CONTA = '21144980000' AND COD_EVENTO = '2503' THEN '21111010100' "
            "WHEN COD_CONTA = '22311019900' AND COD_EVENTO = '2504' AND CLASS_REC_DESP STARTING WITH '31' "
            "THEN '21111010100' "
            "WHEN COD_CONTA = '21321029900' THEN '21311010100' ELSE COD_CONTA END, "
            "COD_EVENTO = IIF(COD_CONTA = '22311019900' AND COD_EVENTO = '2504' AND CLASS_REC_DESP STARTING WITH '31', "
            "'2503', COD_EVENTO), "
            "COD_HISTORICO_PADRAO = IIF(COD_CONTA = '22311019900' AND COD_EVENTO = '2504' "
            "AND CLASS_REC_DESP STARTING WITH '31', '25023', COD_HISTORICO_PADRAO) "
            "WHERE CLASS_REC_DESP IS NULL OR COD_CONTA IN ('62211010000', '21321029900') "
            "OR (COD_CONTA = '21144980000' AND COD_EVENTO = '2503') "
            "OR (COD_CONTA = '22311019900' AND COD_EVENTO = '2504' AND CLASS_REC_DESP STARTING WITH '31')"),
    };
    return c;
}

const QStringList &CorrecoesAposSaldosGera2018()
{
    // The conditions must see the old values: with bank 999 the bank becomes 000, and branch and
    // account are zeroed because the bank was 999. Split into successive updates with the bank
    // first, they would miss that row. With bank 001 and branch 9999999999 the bank stays 001, and
    // branch and account become zeros.
    static const QStringList c = {
        QStringLiteral(
            "UPDATE REG100 SET BANCO = IIF(COD_CONTA = '11111010000' OR BANCO = '999', '000', BANCO), "
            "AGENCIA = IIF(COD_CONTA = '11111010000' OR BANCO = '999' OR AGENCIA = '9999999999', '0000000000', AGENCIA), "
            "CONTA_CORRENTE = IIF(COD_CONTA = '11111010000' OR BANCO = '999' OR AGENCIA = '9999999999', '0000000000', "
            "CONTA_CORRENTE), "
            "COD_LICITACAO = COALESCE(COD_LICITACAO, ''), BRANCO2 = COALESCE(BRANCO2, ' ') "
            "WHERE COD_CONTA = '11111010000' OR BANCO = '999' OR AGENCIA = '9999999999' OR COD_LICITACAO IS NULL "
            "OR BRANCO2 IS NULL"),
    };
    return c;
}

// Built on the first call and shared by all later ones, so the run, the buttons and the separate
// writing step work from one and the same object.
const PerfilGeradorEcontas &PerfilGera2018Econtas()
{
    static const PerfilGeradorEcontas perfil = [] {
        PerfilGeradorEcontas p;
        p.nome = QStringLiteral("Gera 2018");
        p.encerramento = encerramento;
        p.apagaArquivoAnterior = true;
        // Runs for years after 2019. The prefix takes in 62211000000, the account to which
        // CorrecoesAntesSaldosGera2018 moves the entries of 62211010000.
        p.comandosIniciais = {
            {QStringLiteral("update NBCASP_PCASP SET ESCRITURACAO=:pEscritura where CODIGO STARTING WITH :pConta"),
             {{QStringLiteral("pEscritura"), QStringLiteral("S")}, {QStringLiteral("pConta"), QStringLiteral("62211000")}},
             [](int exercicio) { return exercicio > 2019; }}};
        p.verificacoesRegistro = VerificacoesRegistroGera2018();
        p.corrigeDocumentosCredores = true;
        p.verificacoesCredores = {VerificacaoCredoresGera2018()};
        // The staging tables' columns as this layout writes them; the header's
        // municipality and filler are made again only when their width differs.
        for (const char *sql : {"ALTER TABLE REG000 ADD COD_ESTA_DECLARACAO CHAR(20)",
                                "ALTER TABLE REG100 DROP CONSTRAINT PK_REG100", "ALTER TABLE REG100 ADD REG090 VARCHAR(8)",
                                "ALTER TABLE REG000 ADD CNPJ CHAR(14)", "ALTER TABLE REG100 ADD CLASS_REC_DESP CHAR(10)",
                                "ALTER TABLE REG999 ADD BRANCO2 CHAR(174)"})
            p.alteracoes.push_back({{QString::fromLatin1(sql)}, {}, {}, 0});
        // Dropping the column loses its contents, which costs nothing lasting: REG000 is a staging
        // table that the initial clearing empties. The table, the column and the 6 are what the
        // width test compares.
        p.alteracoes.push_back({{QStringLiteral("ALTER TABLE REG000 DROP CODIGO_MUNICIPIO"),
                                 QStringLiteral(" ALTER TABLE REG000 ADD CODIGO_MUNICIPIO CHAR(6)")},
                                QStringLiteral("REG000"), QStringLiteral("CODIGO_MUNICIPIO"), 6});
        p.alteracoes.push_back({{QStringLiteral("ALTER TABLE REG000 DROP BRANCO3"),
                                 QStringLiteral(" ALTER TABLE REG000 ADD BRANCO3 CHAR(1033)")},
                                QStringLiteral("REG000"), QStringLiteral("BRANCO3"), 1033});
        // Has no width test, like the six single statements above. Rows that existed before the
        // column was added hold null in it, which CorrecoesAposSaldosGera2018 replaces.
        p.alteracoes.push_back({{QStringLiteral(" ALTER TABLE REG100 ADD COD_LICITACAO CHAR(48)")}, {}, {}, 0});
        // These four are emptied for all periods and units and hold just the current run. REG100
        // and REG080 are deliberately absent: later months need their earlier rows, so
        // limpaPeriodo clears them under narrower conditions.
        p.limpezaInicial = {QStringLiteral("DELETE FROM reg999 "), QStringLiteral("DELETE FROM reg020"),
                            QStringLiteral("DELETE FROM reg010"), QStringLiteral("DELETE FROM REG000")};
        p.limpezaPeriodo = limpaPeriodo;
        // Fills in defaults without overwriting: a row is touched when its column is null or
        // equals the bound :PBRACO, so codes already entered stay. The court code of a revenue
        // nature becomes the first ten characters of NATCOD. The empty last member means no year
        // condition, unlike the initial command above.
        p.correcoesRegistro = {
            {QStringLiteral("UPDATE NATUREZARECEITA SET NATCOD_TCMPA = UDF_COPY(NATCOD,1,10) "
                            "WHERE NATCOD_TCMPA  IS NULL OR NATCOD_TCMPA=:PBRACO"),
             {{QStringLiteral("PBRACO"), QString(QLatin1String(""))}},
             {}},
            {QStringLiteral("update NBCASP_PCASP set HPDESPESA=:pHP where (HPDESPESA=:PBRACO) or (HPDESPESA is null)"),
             {{QStringLiteral("pHP"), QStringLiteral("29018")}, {QStringLiteral("PBRACO"), QString(QLatin1String(""))}},
             {}},
            {QStringLiteral("update NBCASP_PCASP set HPRECEITA=:pHP where (HPRECEITA=:PBRACO) or (HPRECEITA is null)"),
             {{QStringLiteral("pHP"), QStringLiteral("28518")}, {QStringLiteral("PBRACO"), QString(QLatin1String(""))}},
             {}}};
        p.verificacoesOrcamento = VerificacoesOrcamentoGera2018();
        p.balancoAnual = balancoAnual;
        p.rotinaLeiOrcamentaria = QStringLiteral("GeraArquivoLoa");
        p.cabecalho = {tipoDeclaracao,
                       VersaoLayoutEcontas,
                       &PerfilLinha000()};
        p.responsaveis = VarianteResponsaveisEcontas::Periodo;
        // Gives 113 a routine of its own. The builder table cannot express this, as its
        // unconditional steps would accept 113 like any other period.
        p.periodosDiretos = {{QStringLiteral("113"), QStringLiteral("Gerando Slados Finais - 113"), QStringLiteral("SalF21")}};
        p.construtores = OrdemConstrutoresGera2018();
        p.verificacoesEscrituracao = {VerificacaoEscrituracaoGera2018()};
        p.debitosCreditos = ConfereDebitosCreditosEcontas;
        p.correcoesAntesSaldos = CorrecoesAntesSaldosGera2018();
        p.saldos = OrdemSaldosGera2018();
        p.correcoesAposSaldos = CorrecoesAposSaldosGera2018();
        p.gravacao = gravacao();
        return p;
    }();
    return perfil;
}

void Gera2018Econtas(ContextoEcontas &ctx, Database &db)
{
    ExecutaGeradorEcontas(PerfilGera2018Econtas(), ctx, db);
}

// Calls the three-argument overload, not itself. It performs the writing step alone, from rows
// already staged, with the same record kinds as the full run.
void GravaArquivoEcontas(ContextoEcontas &ctx, Database &db)
{
    GravaArquivoEcontas(PerfilGera2018Econtas().gravacao, ctx, db);
}

void RegistraGera2018Econtas()
{
    RegistraGeradorEcontas(PerfilGera2018Econtas());
    // The annual variant of the persons' records is registered under its own name because the
    // profile uses the Periodo variant; whoever needs the annual one calls it by this key.
    RegistraRotinaEcontas(QStringLiteral("OrdCont"), [](ContextoEcontas &ctx, Database &db) {
        ResponsaveisEcontas(ctx, db, VarianteResponsaveisEcontas::Anual);
    });
}
