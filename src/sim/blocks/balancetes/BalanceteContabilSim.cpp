// BC 305: the trial balance of the chart of accounts, per managing unit,
// ledger account and resource source.
#include "BalanceteContabilSim.h"

#include "BalancetesSim.h"
#include "platform/AvisosBanco.h"
#include "platform/Handler.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "platform/Text.h"
#include "platform/Dates.h"
#include "sim/history/LimpaCompetencia.h"
#include "sim/validation/VerificacaoSim.h"

#include <QDate>
#include <QTime>
#include <memory>
#include <tuple>

namespace {

const QString tabelaBC = QStringLiteral("305 BC");
const QString relacaoBC = QStringLiteral("Bal Contábil");

QString c(const char *nome)
{
    return QString::fromLatin1(nome);
}

// Reads an amount from the ledger's own columns, such as SALDOINICIAL_NO; the amounts under the
// staged BC_ names are read with r.money instead.
Currency dinheiro(const RegistroSim &r, const char *campo)
{
    return Currency::fromVariant(r.valorCampo(c(campo)));
}

// First day of the competence's month. processaGestora takes the procedures' period from it, and
// paraComErros the month end of the lock row it deletes.
QDate inicioDoMes(const SimContexto &ctx)
{
    return QDate(ctx.anoCompetencia().toInt(), ctx.mesCompetencia().toInt(), 1);
}

// The court's account code filled to 15, the internal code when it has none.
QString contaContabil(const RegistroSim &r)
{
    const QString zeros(15, u'0');
    // The filled code is compared with fifteen zeros, so a CODIGOTCMCE made up of zeros counts as
    // missing just as a blank one does, and the account then goes out under CODIGO filled to the
    // same width.
    const QString tce = AlinhaTexto(15, QStringLiteral("0"), r.campo(c("CODIGOTCMCE")), QStringLiteral("F"));
    return tce == zeros ? AlinhaTexto(15, QStringLiteral("0"), r.campo(c("CODIGO")), QStringLiteral("F")) : tce;
}

// Group and specification of the row's resource source. Per governo (and in
// the older window from 2019) the SIM code split; before 2019 the registry's
// binding and specification.
FonteSim fonteDe(ExecucaoRegistroSim &e, const RegistroSim &r, const PerfilSim &perfil)
{
    const QString fonte = r.campo(c("FONTEDERECURSO"));
    // Three cases meet here: the older window before 2019 looks the source up in FONTERECURSO, the
    // per-governo window asks e.fonte, and the older window from 2019 cuts the code itself.
    if (!perfil.porGoverno && perfil.exercicio < 2019) {
        const QVariantList &f = e.procura(
            QStringLiteral("SELECT FONVINCULACAO, FONESPECIFICACAO FROM FONTERECURSO WHERE FONCOD = :FONTE"),
            {{QStringLiteral("FONTE"), fonte}});
        const QString grupo = f.isEmpty() ? QString() : f[0].toString();
        // An unknown source and one without a binding end the same way, as group "0" with
        // specification "00". The two digits match the length verificaLinha expects for these
        // years, so the fallback raises no length finding.
        if (grupo.isEmpty())
            return {QStringLiteral("0"), QStringLiteral("00")};
        return {grupo, f[1].toString()};
    }
    FonteSim f;
    if (perfil.porGoverno) {
        f = e.fonte(fonte);
    } else {
        // The first character is the group and the next nine the specification: "1500000000" gives
        // "1" and "500000000". A shorter code gives a shorter specification, which verificaLinha
        // then reports.
        f.grupo = fonte.left(1);
        f.especificacao = fonte.mid(1, 9);
    }
    // An empty source code also ends here, since its left(1) is empty. The group decides alone:
    // without one, a specification that was found is dropped as well.
    if (f.grupo.isEmpty())
        return {QStringLiteral("0"), QStringLiteral("000000000")};
    return f;
}

// Length verificaLinha demands of the specification: 2 characters before 2019 and 9 from then on.
int tamanhoEspecificacao(const PerfilSim &perfil)
{
    return perfil.exercicio < 2019 ? 2 : 9;
}

// The closing nature written: the staged one for a balance above 0, the
// other for one below 0, the account's own for 0 (a consortium: as staged).
QString naturezaFinal(const SimContexto &ctx, const RegistroSim &r)
{
    const QString estagiada = r.text(c("BC_NAT_SALDO_FINAL"));
    if (ctx.TipoEntidadeSim == 5)
        return estagiada;
    // A worked case: staged nature "D" with a closing balance of -50 gives "C", and staged "C"
    // with -50 gives "D". With a balance of 0 the staged nature is not looked at, and the nature
    // from the chart of accounts (NATUREZASALDO, staged as BC_NAT_SALDOINI) is used.
    const Currency fim = r.money(c("BC_SALDO_FINAL"));
    if (fim > Currency())
        return estagiada;
    if (fim < Currency())
        return estagiada == QLatin1String("D") ? QStringLiteral("C") : QStringLiteral("D");
    return r.text(c("BC_NAT_SALDOINI"));
}

// Logs a finding when the closing nature written to the line differs from the account's own. It
// receives the result of naturezaFinal, not the staged nature, so an account of nature "D" with
// staged "D" and a negative balance is reported.
void verificaNatureza(ExecucaoRegistroSim &e, const RegistroSim &r, const QString &natureza, const PerfilSim &perfil)
{
    const SimContexto &ctx = e.contexto();
    if (ctx.TipoEntidadeSim == 5)
        return;
    const QString normal = r.text(c("BC_NAT_SALDOINI"));
    const QString conta = r.text(c("BC_CONTA_CONTABIL"));
    // Accounts left out: nature "X", which accepts either side, an empty code, a first digit
    // outside 1 to 4, and the 237 group. The isEmpty test has to come before conta.at(0), which
    // needs at least one character.
    if (natureza == normal || normal == QLatin1String("X") || conta.isEmpty()
        || !QStringLiteral("1234").contains(conta.at(0)) || conta.startsWith(QLatin1String("237")))
        return;
    // The finding is lowered to a warning just for the older window with CriticaSaldoExtraSim at
    // "N"; the per-governo window ignores that setting.
    const QString ocorrencia = !perfil.porGoverno && ctx.CriticaSaldoExtraSim == QLatin1String("N")
                                   ? OcorrenciaAviso
                                   : OcorrenciaErro;
    e.achado({ocorrencia, QStringLiteral("Balancete"), QString(), QStringLiteral("Natureza Saldo"),
              QStringLiteral("Conta Contábil Apresenta Saldo Contrário à Natureza da Conta"),
              r.text(c("BC_UNIDADE_GESTORA")) + QStringLiteral(" - ") + conta, r.text(c("CONTA")), e.contador()});
}

// The competence's rows of the window (per governo: the governo's).
QString condicaoJanela(const PerfilSim &perfil, const QString &prefixo = QString())
{
    // The prefix is the table's two letters: "BC" gives BC_COMPETENCIA = :COMPETENCIA. The GOVERNO
    // column carries no prefix in these tables.
    QString sql = prefixo + QStringLiteral("_COMPETENCIA = :COMPETENCIA");
    if (perfil.porGoverno)
        sql += QStringLiteral(" AND GOVERNO = :GOVERNO");
    return sql;
}

// Values for the placeholders of condicaoJanela. The two functions test the same flag and must
// change together, or a statement would have a placeholder without a value or a value without a
// placeholder.
platform::Params parametrosJanela(const SimContexto &ctx, const PerfilSim &perfil)
{
    platform::Params p{{QStringLiteral("COMPETENCIA"), ctx.Competencia}};
    if (perfil.porGoverno)
        p.emplace_back(QStringLiteral("GOVERNO"), ctx.GovernoAtual);
    return p;
}

// A second ledger row of a staged key adds its amounts; the closing add
// follows its opening nature, the availability parts of both sides are added
// (the other parts are recomputed after the staging).
void acumula(ExecucaoRegistroSim &e, const RegistroSim &r, const platform::Params &chave)
{
    // The closing amount is worked out from the opening and the movements rather than taken from
    // SALDOFINAL. With opening 100, debits 30 and credits 50, an opening nature "C" gives 100 - 30
    // + 50 = 120, and another nature gives 100 + 30 - 50 = 80.
    const Currency inicial = dinheiro(r, "SALDOINICIAL_NO");
    const Currency debitos = dinheiro(r, "DEBITO_NO");
    const Currency creditos = dinheiro(r, "CREDITO_NO");
    const Currency fim = r.campo(c("SALDOINICIAL_PER_TIPO")) == QLatin1String("C") ? inicial - debitos + creditos
                                                                                   : inicial + debitos - creditos;
    // The key columns' names double as parameter names, so a new key column must not be called
    // INICIAL, DEBITOS, CREDITOS, FIM, DEB_DISP or CRE_DISP. IS NOT DISTINCT FROM also matches
    // null with null, where a plain equals sign would find no row.
    QStringList condicao;
    for (const auto &k : chave)
        condicao << k.first + QStringLiteral(" IS NOT DISTINCT FROM :") + k.first;
    platform::Query &q = e.preparada(
        QStringLiteral("UPDATE SIM_BC305 SET BC_SALDO_INICIAL = BC_SALDO_INICIAL + :INICIAL, "
                       "BC_DEBITOS = BC_DEBITOS + :DEBITOS, BC_CREDITO = BC_CREDITO + :CREDITOS, "
                       "BC_SALDO_FINAL = BC_SALDO_FINAL + :FIM, "
                       "BC_DEB_CP_DISPONIVEL = BC_DEB_CP_DISPONIVEL + :DEB_DISP, "
                       "BC_CRE_CP_DISPONIVEL = BC_CRE_CP_DISPONIVEL + :CRE_DISP WHERE ")
        + condicao.join(QStringLiteral(" AND ")));
    platform::Params p = chave;
    p.emplace_back(QStringLiteral("INICIAL"), inicial.toDecimalString());
    p.emplace_back(QStringLiteral("DEBITOS"), debitos.toDecimalString());
    p.emplace_back(QStringLiteral("CREDITOS"), creditos.toDecimalString());
    p.emplace_back(QStringLiteral("FIM"), fim.toDecimalString());
    p.emplace_back(QStringLiteral("DEB_DISP"), dinheiro(r, "DISP_DEBITO").toDecimalString());
    p.emplace_back(QStringLiteral("CRE_DISP"), dinheiro(r, "DISP_CREDITO").toDecimalString());
    // A database error in the update becomes a warning with the account as its reference, and the
    // run goes on. verificaLinha returns false all the same, so the row is not staged separately
    // either.
    try {
        q.bind(p).exec();
    } catch (const DatabaseError &erro) {
        const QString conta = r.text(c("BC_CONTA_CONTABIL"));
        e.achado({OcorrenciaAviso, tabelaBC, relacaoBC, QString(), erro.message(), conta, conta, e.contador()});
    }
}

// Decides whether a computed row is staged: true stages it, false leaves it out because it was
// added to an earlier row or has no amounts. The length finding is logged in either case and does
// not hold the row back.
bool verificaLinha(ExecucaoRegistroSim &e, RegistroSim &r, const PerfilSim &perfil)
{
    const QString especificacao = r.text(c("BC_ESPECIFICA_FONTE"));
    if (especificacao.size() != tamanhoEspecificacao(perfil))
        e.achado({OcorrenciaErro, tabelaBC, relacaoBC, QStringLiteral("Fonte de Recurso"),
                  QStringLiteral("Especificação da Fonte Inválida"), especificacao, r.campo(c("FONTEDERECURSO")),
                  e.contador()});
    // Rows of the same competence, managing unit, account and source belong together, within the
    // governo when the window is per governo. Two internal accounts with the same court code
    // therefore end in one staged row.
    platform::Params chave;
    for (const char *coluna : {"BC_COMPETENCIA", "BC_UNIDADE_GESTORA", "BC_CONTA_CONTABIL", "BC_GRUPO_FONTE",
                               "BC_ESPECIFICA_FONTE"})
        chave.emplace_back(c(coluna), r.value(c(coluna)));
    if (perfil.porGoverno)
        chave.emplace_back(QStringLiteral("GOVERNO"), r.value(QStringLiteral("GOVERNO")));
    // The key is looked up before the amounts are tested, so a second row goes through acumula
    // even when its amounts are 0.
    if (e.existe(QStringLiteral("SIM_BC305"), chave)) {
        acumula(e, r, chave);
        return false;
    }
    // A row without amounts is not staged.
    for (const char *coluna : {"BC_SALDO_INICIAL", "BC_DEBITOS", "BC_CREDITO", "BC_SALDO_FINAL"}) {
        // One amount other than 0 is enough. An account that opens with 100 and is emptied by
        // credits of 100 closes at 0 and is still staged, because its opening and its credits are
        // not 0.
        if (!r.money(c(coluna)).isZero())
            return true;
    }
    return false;
}

// The managing units: per governo those of the governo's budget units, once
// per UNDGOVERNO; the older window's câmara unit 99, any other entity the
// units but 0 and 99 of the budget units it sends.
ConsultaSim gestoras(const SimContexto &ctx, const PerfilSim &perfil)
{
    // The column order matters: processaGestora and the BC_UNIDADE_GESTORA field read the managing
    // unit at position 0, and processaGestora reads UNDGOVERNO at position 1. A managing unit
    // whose budget units have two values of UNDGOVERNO comes out as two rows.
    if (perfil.porGoverno)
        return {QStringLiteral("SELECT DISTINCT G.UOGUNIDADEGESTORA, U.UNDGOVERNO FROM UND_ORC_UND_GES G "
                               "JOIN UNIDADEORCAMENTARIA U ON G.UOGORGAO || G.UOGUNIDADE = U.UNDUNIFICADO "
                               "WHERE G.UOGUNIDADEGESTORA <> 0 AND U.UNDSIMINDIVIDUAL = :GOVERNO "
                               "ORDER BY 1, 2"),
                {{QStringLiteral("GOVERNO"), ctx.GovernoAtual}}};
    if (ctx.TipoEntidadeSim == 2)
        return {QStringLiteral("SELECT DISTINCT UOGUNIDADEGESTORA FROM UND_ORC_UND_GES WHERE UOGUNIDADEGESTORA = 99"),
                {}};
    // The test for null is needed because in SQL null <> 2 is not true; without it, budget units
    // with no UNDSIMINDIVIDUAL would drop out along with those marked 2.
    return {QStringLiteral("SELECT DISTINCT G.UOGUNIDADEGESTORA FROM UND_ORC_UND_GES G "
                           "JOIN UNIDADEORCAMENTARIA U ON G.UOGORGAO || G.UOGUNIDADE = U.UNDUNIFICADO "
                           "WHERE G.UOGUNIDADEGESTORA NOT IN (0, 99) "
                           "AND (U.UNDSIMINDIVIDUAL IS NULL OR U.UNDSIMINDIVIDUAL <> 2) ORDER BY 1"),
            {}};
}

// The four ledger procedures of one managing unit (the older window passes
// no governo and, up to 2021, posts through the former procedure).
void processaGestora(ExecucaoRegistroSim &e, const PerfilSim &perfil)
{
    SimContexto &ctx = e.contexto();
    const QVariant unidade = e.grupo().value(0);
    if (ctx.mostraProgressoItens)
        ctx.mostraProgressoItens(0);
    ctx.status(QStringLiteral("BALANCETES CONTÁBEIS ") + unidade.toString());
    ctx.eventos();
    const QDate inicio = inicioDoMes(ctx);
    // The period is the whole month: for February 2024 it runs from 1 to 29 February. The names
    // must match the placeholders in the calls below.
    platform::Params periodo{{QStringLiteral("DATAINI"), inicio},
                             {QStringLiteral("DATAFIM"), UltimoDiaDoMes(inicio)},
                             {QStringLiteral("UG"), unidade},
                             {QStringLiteral("ORGAO"), QString(QLatin1String(""))},
                             {QStringLiteral("UNIDADE"), QString(QLatin1String(""))}};
    QString governo;
    if (perfil.porGoverno) {
        // The parameter and its placeholder text are added together, so the same call texts serve
        // both windows: with a governo, %2 or %1 becomes ", :GOVERNO", and without one it becomes
        // nothing.
        periodo.emplace_back(QStringLiteral("GOVERNO"), e.grupo().value(1));
        governo = QStringLiteral(", :GOVERNO");
    }
    // The trial-balance call has no :DATAINI, so its list is the period's without that entry.
    platform::Params balancete;
    for (const auto &p : periodo) {
        if (p.first != QLatin1String("DATAINI"))
            balancete.push_back(p);
    }
    const QString processamento = !perfil.porGoverno && perfil.exercicio <= 2021
                                      ? QStringLiteral("SP_NBCASP_PROCESSAMENTO")
                                      : QStringLiteral("NBCASP_PROCESSAMENTO");
    // The four calls run in this order for the managing unit before its rows are read:
    // origemBalancete then takes the balance from NBCASP_BALANCETE_CONTABIL and the availability
    // amounts from NBCASP_PROCES_DISP.
    e.preparada(QStringLiteral("EXECUTE PROCEDURE %1(:DATAINI, :DATAFIM, :UG, :ORGAO, :UNIDADE%2)")
                    .arg(processamento, governo))
        .bind(periodo)
        .exec();
    e.preparada(QStringLiteral("EXECUTE PROCEDURE SP_NBCASP_BALANCETE_CONTABIL(:DATAFIM, :UG, :ORGAO, :UNIDADE, 1%1)")
                    .arg(governo))
        .bind(balancete)
        .exec();
    e.preparada(QStringLiteral("EXECUTE PROCEDURE SP_NBCASP_PROCES_TEMP_SETDISP")).exec();
    e.preparada(QStringLiteral("EXECUTE PROCEDURE SP_NBCASP_PROCES_DISP(:DATAINI, :DATAFIM, :UG, :ORGAO, :UNIDADE%1)")
                    .arg(governo))
        .bind(periodo)
        .exec();
}

// The trial-balance rows the procedures left, with the account and the
// month's availability amounts of each side (the first row of the side).
// The trial balance's rows in the order the ledger procedure filled them,
// when its work table numbers its rows (emptied and refilled per managing
// unit, it would otherwise give them in the places earlier units freed).
ConsultaSim origemBalancete(bool naOrdemGravada)
{
    // LANCAMENTO 1 is read as the debit side and 2 as the credit side. The subqueries give null
    // for an account without an availability row, which keeps the account in the result, while the
    // join to NBCASP_PCASP drops accounts the chart does not have.
    QString sql = QStringLiteral("SELECT B.*, P.CODIGOTCMCE, P.NATUREZASALDO, P.INDICADORSUPERAVITFINANCEIRO, "
                                 "(SELECT FIRST 1 D.VALOR_NO FROM NBCASP_PROCES_DISP D "
                                 " WHERE D.CONTA = B.CODIGO AND D.LANCAMENTO = 1) AS DISP_DEBITO, "
                                 "(SELECT FIRST 1 D.VALOR_NO FROM NBCASP_PROCES_DISP D "
                                 " WHERE D.CONTA = B.CODIGO AND D.LANCAMENTO = 2) AS DISP_CREDITO "
                                 "FROM NBCASP_BALANCETE_CONTABIL B JOIN NBCASP_PCASP P ON B.CODIGO = P.CODIGO");
    if (naOrdemGravada)
        sql += QStringLiteral(" ORDER BY B.") + ColunaOrdemGravacaoSim;
    return {sql, {}};
}

// Any error logged so far shows the error report and stops the run; the
// staged rows stay. The older window first drops the SIM's own lock row of
// the month (FERORIGEM "1"); the bookkeeping's closed month ("2") stays.
void paraComErros(ExecucaoRegistroSim &e, const PerfilSim &perfil)
{
    SimContexto &ctx = e.contexto();
    platform::Database &db = e.banco();
    // Rows with OCORRENCIA3 equal to 'Erro' and no MODULO count; warnings do not stop the run.
    // Findings of verificaPartes and comparaPatrimonio are logged later in aposOrigem, so this
    // test does not see those of the current run.
    const bool erros = perfil.porGoverno
        ? db.exists(QStringLiteral("SELECT FIRST 1 1 FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro' AND ")
                        + ErrosDoGovernoSql + QStringLiteral(" AND MODULO IS NULL"),
                    {{QStringLiteral("PGOV"), ctx.GovernoAtual}})
        : db.exists(QStringLiteral("SELECT FIRST 1 1 FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro' AND MODULO IS NULL"));
    if (!erros)
        return;
    // The lock row has to go before silentAbort, which ends the run; after it the deletion would
    // not be reached.
    if (!perfil.porGoverno)
        db.exec(QStringLiteral("DELETE FROM FERIADO WHERE FERTIPO = 99 AND FERORIGEM = '1' AND FERDATAFINAL = :FIM"),
                {{QStringLiteral("FIM"), UltimoDiaDoMes(inicioDoMes(ctx))}});
    if (ctx.mostraRelatorioErros)
        ctx.mostraRelatorioErros(2);
    platform::silentAbort();
}

// Debits equal credits over the four ledger kinds, unless in support mode:
// otherwise the message, the competence cleared, "Sair" enabled, the run stopped.
void comparaDebitosCreditos(ExecucaoRegistroSim &e, const PerfilSim &perfil)
{
    SimContexto &ctx = e.contexto();
    if (ctx.ModoSuporteSim != 0)
        return;
    QStringList somas;
    // BC is the table staged by this run; SIM_BB306, SIM_BE307 and SIM_BA308 are read as they
    // stand for the same window. COALESCE turns an empty table into 0 instead of a null sum.
    for (const char *k : {"BC", "BB", "BE", "BA"}) {
        const QString kk = QString::fromLatin1(k);
        const QString tabela = kk == QLatin1String("BC")   ? QStringLiteral("SIM_BC305")
                               : kk == QLatin1String("BB") ? QStringLiteral("SIM_BB306")
                               : kk == QLatin1String("BE") ? QStringLiteral("SIM_BE307")
                                                           : QStringLiteral("SIM_BA308");
        somas << QStringLiteral("(SELECT COALESCE(SUM(%1_DEBITOS), 0) FROM %2 WHERE %3) AS D_%1, "
                                "(SELECT COALESCE(SUM(%1_CREDITO), 0) FROM %2 WHERE %3) AS C_%1")
                     .arg(kk, tabela, condicaoJanela(perfil, kk));
    }
    // RDB$DATABASE is Firebird's one-row system table, so the eight sums come back as a single
    // row.
    auto q = e.banco().query(QStringLiteral("SELECT ") + somas.join(QStringLiteral(", "))
                             + QStringLiteral(" FROM RDB$DATABASE"));
    q.bind(parametrosJanela(ctx, perfil)).exec();
    q.next();
    Currency debitos;
    Currency creditos;
    // Debits and credits alternate in the order of the kinds: BC is at columns 0 and 1, BB at 2
    // and 3, BE at 4 and 5, BA at 6 and 7. A change to the list of kinds must change the limit of
    // 4 too.
    for (int i = 0; i < 4; ++i) {
        debitos += Currency::fromVariant(q.value(2 * i));
        creditos += Currency::fromVariant(q.value(2 * i + 1));
    }
    // The grand totals are compared, not the single tables: debits 10 above credits in BC and 10
    // below in BB cancel out and pass.
    if (debitos == creditos)
        return;
    // The per-governo message gives the signed difference (debits 100 and credits 120 give -20),
    // the older window's gives both totals.
    MostraAviso(perfil.porGoverno
                    ? QStringLiteral("Total de Débitos difere do total de Créditos em (") + (debitos - creditos).formatBr()
                          + QStringLiteral(") nas tabelas BC-BB-BE-BA")
                    : QStringLiteral("Total de Débitos (") + debitos.formatBr()
                          + QStringLiteral(") difere do total de Créditos (") + creditos.formatBr()
                          + QStringLiteral(") nas tabelas BC-BB-BE-BA"));
    LimpaCompetencia(ctx, e.banco());
    if (ctx.habilitaSair)
        ctx.habilitaSair();
    platform::silentAbort();
}

// Every staged row of the governo's competence: debits and credits equal to
// their two parts.
void verificaPartes(ExecucaoRegistroSim &e, const PerfilSim &perfil)
{
    SimContexto &ctx = e.contexto();
    auto q = e.banco().query(QStringLiteral("SELECT BC_DEBITOS, BC_DEB_CP_DISPONIVEL + BC_DEB_CP_OUTROS, BC_CREDITO, "
                                            "BC_CRE_CP_DISPONIVEL + BC_CRE_CP_OUTROS FROM SIM_BC305 WHERE ")
                             + condicaoJanela(perfil, QStringLiteral("BC")));
    q.bind(parametrosJanela(ctx, perfil)).exec();
    const QString tabela = QStringLiteral("305 - B.C.");
    // Both sides are compared as the formatted texts that go into the finding. A row that differs
    // on debits and on credits gives two findings.
    while (q.next()) {
        const QString debitos = Currency::fromVariant(q.value(0)).formatBr();
        const QString partesDebito = Currency::fromVariant(q.value(1)).formatBr();
        const QString creditos = Currency::fromVariant(q.value(2)).formatBr();
        const QString partesCredito = Currency::fromVariant(q.value(3)).formatBr();
        if (debitos != partesDebito)
            e.achado({OcorrenciaErro, tabela, tabela, QString(),
                      QStringLiteral("Somatório do Campo 14 difere da soma dos campos 18 e 19 "), debitos,
                      partesDebito, e.contador()});
        if (creditos != partesCredito)
            e.achado({OcorrenciaErro, tabela, tabela, QString(),
                      QStringLiteral("Somatório do Campo 15 difere da soma dos campos 20 e 21 "), creditos,
                      partesCredito, e.contador()});
    }
}

// The property accounts of each managing unit of the governo, with the
// assets of the exercise.
void comparaPatrimonio(ExecucaoRegistroSim &e)
{
    SimContexto &ctx = e.contexto();
    ComparacaoPatrimonioSim c;
    c.governo = ctx.GovernoAtual;
    // The exercise is the year followed by two zeros, as a number: 2024 becomes 202400.
    c.exercicio = (ctx.anoCompetencia() + QStringLiteral("00")).toInt();
    // The severity depends on the competence, so the same difference can be a warning in one month
    // and an error in a later one.
    c.ocorrencia = OcorrenciaPatrimonioBC305(ctx.Competencia);
    c.linha = e.linhas();
    ComparaPatrimonioSim(ctx, e.banco(), c, [&e](const AchadoSim &a) { e.achado(a); });
}

// The parameter's type selects, for an overloaded name such as elemento::texto, the form that
// takes a rule; the other form takes the name of a source column.
ElementoSim regra(ElementoSim (*construtor)(const QString &, RegraElementoSim), const char *coluna,
                  RegraElementoSim r)
{
    return construtor(c(coluna), std::move(r));
}

// A line field of a CHAR column without the padding it is read back with.
ElementoSim semEspacos(const char *coluna)
{
    // The name is copied into a QString because the rule is kept in the description and runs after
    // this function has returned.
    const QString nome = c(coluna);
    return elemento::linha(FormaLinhaSim::Texto, [nome](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
        return r.text(nome).trimmed();
    });
}

} // namespace

QString OcorrenciaPatrimonioBC305(const QString &competencia)
{
    // The competence is stored month first, so it is turned round before the text comparison:
    // "082023" becomes "202308" and gives the warning, "092023" becomes "202309" and gives the
    // error. Unturned, "012024" would sort before "092023".
    const QString anoMes = competencia.mid(2, 4) + competencia.left(2);
    if (anoMes >= QLatin1String("202309"))
        return OcorrenciaErro;
    return QStringLiteral("Aviso - Esta ocorrência passará de AVISO para ERRO a partir da Próxima Competência .");
}

DescricaoRegistroSim DescricaoBalanceteContabilBC305(const PerfilSim &perfil)
{
    DescricaoRegistroSim d = DescricaoRazaoSim(
        QStringLiteral("305"), QStringLiteral("BC"), QStringLiteral("BALANCETE CONTÁBEI DCASP"), QStringLiteral("30"),
        QStringLiteral("BALANCETES CONTÁBEIS"), QString(),
        {QStringLiteral("BC_CONTA_INTRAGOVERNAMENTAL"), QStringLiteral("BC_CODIGO_ORGAO_REPASSE")});
    // The split of debits and credits is written from 2017 on.
    const bool comPartes = perfil.porGoverno || perfil.exercicio >= 2017;
    // Before 2017 the older window still stages the four parts and merely keeps them off the line,
    // since acumula and the update in aposOrigem work on those columns.
    const auto partes = [comPartes](ElementoSim e) { return comPartes ? e : elemento::gravado(std::move(e)); };
    // Builds the rule for the group (true) or for the specification (false). Both go through
    // fonteDe, so the two fields of a row follow the same case and the same fallback.
    const auto fonteRegra = [perfil](bool grupo) {
        return [perfil, grupo](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
            const FonteSim f = fonteDe(e, r, perfil);
            return grupo ? f.grupo : f.especificacao;
        };
    };
    elemento::acrescenta(
        d.elementos,
        {elemento::exercicio(c("BC_EXERCICIO")),
         regra(elemento::bruto, "BC_UNIDADE_GESTORA",
               [](ExecucaoRegistroSim &e, const RegistroSim &) -> QVariant { return e.grupo().value(0).toString(); }),
         regra(elemento::texto, "BC_CONTA_CONTABIL",
               [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant { return contaContabil(r); }),
         regra(elemento::texto, "BC_ATRIBUTO",
               [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   // The test for empty comes first because QString::contains finds an empty text
                   // in every string; without it a blank indicator would be written as it is
                   // instead of as "N".
                   const QString indicador = r.campo(c("INDICADORSUPERAVITFINANCEIRO"));
                   return !indicador.isEmpty() && QStringLiteral("PF").contains(indicador) ? indicador
                                                                                            : QStringLiteral("N");
               }),
         // The group's column is CHAR: read back without its padding.
         elemento::gravado(regra(elemento::texto, "BC_GRUPO_FONTE", fonteRegra(true))), semEspacos("BC_GRUPO_FONTE"),
         regra(elemento::texto, "BC_ESPECIFICA_FONTE", fonteRegra(false))});
    // This places BC_COMP_FONTE on the line right after the specification; its staged value, the
    // fixed "0000", is set by the element near the end, which stays off the line.
    if (perfil.porGoverno)
        d.elementos.push_back(semEspacos("BC_COMP_FONTE"));
    elemento::acrescenta(
        d.elementos,
        {elemento::anoMes(c("BC_DATA_REFERENCIA")), elemento::fixo(c("BC_CONTA_INTRAGOVERNAMENTAL"), QStringLiteral("N")),
         elemento::fixo(c("BC_CODIGO_ORGAO_REPASSE"), QStringLiteral("0"), FormaLinhaSim::Bruto),
         elemento::texto(c("BC_NAT_SALDO_INICIAL"), c("SALDOINICIAL_PER_TIPO")),
         elemento::valor(c("BC_SALDO_INICIAL"), c("SALDOINICIAL_NO")), elemento::valor(c("BC_DEBITOS"), c("DEBITO_NO")),
         elemento::valor(c("BC_CREDITO"), c("CREDITO_NO")),
         elemento::gravado(elemento::texto(c("BC_NAT_SALDO_FINAL"), c("SALDOFINAL_TIPO"))),
         elemento::linha(FormaLinhaSim::Texto,
                         [perfil](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                             // The staged nature is the ledger's SALDOFINAL_TIPO, held by the
                             // element above; the line gets the one computed here. The nature
                             // check runs as part of computing this field.
                             const QString natureza = naturezaFinal(e.contexto(), r);
                             verificaNatureza(e, r, natureza, perfil);
                             return natureza;
                         }),
         elemento::valor(c("BC_SALDO_FINAL"), c("SALDOFINAL")), elemento::competencia(c("BC_COMPETENCIA")),
         elemento::envio()});
    // The split of each side: the part on cash availability and the rest.
    for (const auto &[lado, total, disponivel] :
         {std::tuple{"DEB", "DEBITO_NO", "DISP_DEBITO"}, std::tuple{"CRE", "CREDITO_NO", "DISP_CREDITO"}}) {
        // The names are copied into t and dsp because the rules run after the loop has ended and,
        // in C++17, a lambda cannot capture a structured binding such as total.
        const QString t = c(total);
        const QString dsp = c(disponivel);
        d.elementos.push_back(partes(elemento::valor(
            QStringLiteral("BC_%1_CP_DISPONIVEL").arg(c(lado)),
            [dsp](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                return QVariant::fromValue(Currency::fromVariant(r.valorCampo(dsp)));
            })));
        d.elementos.push_back(partes(elemento::valor(
            QStringLiteral("BC_%1_CP_OUTROS").arg(c(lado)),
            [t, dsp](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                // The rest is the total less the availability part: debits of 100 with 60 on
                // availability leave 40. It holds for the single ledger row; merged rows get
                // theirs from the update in aposOrigem.
                return QVariant::fromValue(Currency::fromVariant(r.valorCampo(t))
                                           - Currency::fromVariant(r.valorCampo(dsp)));
            })));
    }
    // CONTA and BC_NAT_SALDOINI are staged without going to the line: naturezaFinal and
    // verificaNatureza need the account's own nature, and the finding cites CONTA, the title cut
    // to 100 characters.
    elemento::acrescenta(d.elementos,
                         {elemento::gravado(regra(elemento::texto, "CONTA",
                                                  [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                                                      return r.campo(c("TITULO")).left(100);
                                                  })),
                          elemento::gravado(elemento::texto(c("BC_NAT_SALDOINI"), c("NATUREZASALDO")))});
    if (perfil.porGoverno)
        elemento::acrescenta(d.elementos, {elemento::fixo(c("BC_COMP_FONTE"), QStringLiteral("0000"), FormaLinhaSim::Fora),
                                           elemento::governo()});

    d.leituraPorGoverno = perfil.porGoverno;
    d.grupos = [perfil](const SimContexto &ctx) { return gestoras(ctx, perfil); };
    d.preparaGrupo = [perfil](ExecucaoRegistroSim &e) { processaGestora(e, perfil); };
    // The suite's work table carries the insertion order only where its schema added it.
    const auto naOrdemGravada = std::make_shared<bool>(false);
    // The flag is shared through a pointer because the two lambdas are stored separately; each
    // would otherwise hold its own copy, and the value found here would not reach origem. It must
    // be set before origem is called, or the rows come without an order.
    d.aoIniciar = [naOrdemGravada](ExecucaoRegistroSim &e) {
        *naOrdemGravada = e.banco().columnExists(QStringLiteral("NBCASP_BALANCETE_CONTABIL"), ColunaOrdemGravacaoSim);
    };
    d.origem = [naOrdemGravada](const SimContexto &) { return origemBalancete(*naOrdemGravada); };
    // The same join as origemBalancete, so both cover the same rows. Rows that verificaLinha later
    // merges or leaves out are still in this count.
    d.contagem = [](const SimContexto &) {
        return ConsultaSim{QStringLiteral("SELECT B.CODIGO FROM NBCASP_BALANCETE_CONTABIL B "
                                          "JOIN NBCASP_PCASP P ON B.CODIGO = P.CODIGO"),
                           {}};
    };
    d.verifica = [perfil](ExecucaoRegistroSim &e, RegistroSim &r) { return verificaLinha(e, r, perfil); };
    d.recusaDetalhada = [](ExecucaoRegistroSim &e, const platform::Query &, const ColunasSim &colunas,
                           const QString &texto, int) -> std::optional<AchadoSim> {
        // BC_ATRIBUTO serves as both references of the finding. A primary key refusal gets a fixed
        // text, other refusals the database's own message, and both are warnings.
        const QString atributo = TextoColunaSim(colunas, QStringLiteral("BC_ATRIBUTO"));
        if (ClassificaRecusaSim(texto) == RecusaSim::ChavePrimaria)
            return AchadoSim{OcorrenciaAviso, QStringLiteral("305 - Balancete"), relacaoBC, QString(),
                             QStringLiteral("Registro já Existe no Banco"), atributo, atributo, e.contador()};
        return AchadoSim{OcorrenciaAviso, tabelaBC, relacaoBC, QString(), texto, atributo, atributo, e.contador()};
    };
    d.aposOrigem = [perfil](ExecucaoRegistroSim &e) {
        SimContexto &ctx = e.contexto();
        // The rest is recomputed because acumula adds to the totals and the availability parts
        // alone. A row with debits 100, availability 60 and rest 40 that takes in 50 and 20 stands
        // at 150, 80 and 40; the update makes the rest 70. verificaPartes has to run after it.
        e.banco().exec(QStringLiteral("UPDATE SIM_BC305 SET BC_DEB_CP_OUTROS = BC_DEBITOS - BC_DEB_CP_DISPONIVEL, "
                                      "BC_CRE_CP_OUTROS = BC_CREDITO - BC_CRE_CP_DISPONIVEL WHERE ")
                           + condicaoJanela(perfil, QStringLiteral("BC")),
                       parametrosJanela(ctx, perfil));
        // Logged errors stop the run before the totals are compared, so in that case
        // comparaDebitosCreditos does not get to clear the competence.
        paraComErros(e, perfil);
        comparaDebitosCreditos(e, perfil);
        if (perfil.porGoverno) {
            verificaPartes(e, perfil);
            comparaPatrimonio(e);
        }
    };
    d.aoFinal = [](ExecucaoRegistroSim &e) {
        if (e.contexto().mostraDado)
            e.contexto().mostraDado(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    };
    return d;
}

void bc305Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoBalanceteContabilBC305(PerfilSim::de(ctx)), ctx, db);
}

void RegistraEscritoresBalanceteContabil(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("bc305"), bc305Click);
}

// Compares, for the managing units of a governo, the balance of the property accounts in SIM_BC305
// with the registered assets, and hands differences to achado. The caller decides through c
// whether the exercise narrows the assets, and how severe a difference is.
void ComparaPatrimonioSim(SimContexto &ctx, platform::Database &db, const ComparacaoPatrimonioSim &c,
                          const std::function<void(const AchadoSim &)> &achado)
{
    // The units are collected first and the inner block closes their query before the comparison
    // query is prepared.
    std::vector<QVariant> unidades;
    {
        auto q = db.query(QStringLiteral(
            "SELECT DISTINCT G.UOGUNIDADEGESTORA FROM UND_ORC_UND_GES G JOIN UNIDADEORCAMENTARIA U "
            "ON G.UOGORGAO || G.UOGUNIDADE = U.UNDCODORGAO || U.UNDCODIGO WHERE U.UNDGOVERNO = :PGOV "
            "ORDER BY G.UOGUNIDADEGESTORA"));
        q.bind({{QStringLiteral("PGOV"), c.governo}}).exec();
        while (q.next())
            unidades.push_back(q.value(0));
    }
    // Spliced into both asset subqueries, so registrations and later movements are assigned to the
    // managing unit by the same rule, the budget unit recorded in SIM_BN983.
    const QString juncaoUnidade = QStringLiteral(
        "JOIN UND_ORC_UND_GES G ON G.UOGORGAO || G.UOGUNIDADE = N.BN_CODIGO_ORGAO || N.BN_CODIGO_UNIDADE "
        "AND G.UOGUNIDADEGESTORA = :UG ");
    const bool doExercicio = c.exercicio.has_value();
    // One row of three amounts: the account balance, the registered values and the movements. In
    // the third, situations 1, 3 and 7 add, 2, 4, 5, 6 and 8 subtract, and other values count as
    // 0.
    const QString sql =
        QStringLiteral("SELECT (SELECT COALESCE(SUM(BC_DEBITOS - BC_CREDITO), 0) FROM SIM_BC305 "
                       " WHERE BC_COMPETENCIA <= :COMP AND BC_CONTA_CONTABIL STARTING WITH :PREFIXO "
                       " AND BC_UNIDADE_GESTORA = :UGTEXTO), "
                       "(SELECT COALESCE(SUM(P.BP_VALOR_BEM), 0) FROM SIM_BP980 P "
                       " JOIN SIM_BN983 N ON N.BN_REG_TOMBO = P.BP_REG_TOMBO ")
        + (doExercicio ? QStringLiteral("AND N.BN_EXERCICIO = :EXERCICIO ") : QString()) + juncaoUnidade
        + QStringLiteral(" WHERE P.BP_COMPETENCIA <= :COMP AND P.BP_CLASSIFICACAO STARTING WITH :PREFIXO), "
                         "(SELECT COALESCE(SUM(CASE WHEN R.RB_SITUACAO IN (1, 3, 7) THEN R.RB_VALOR_BEM "
                         " WHEN R.RB_SITUACAO IN (2, 4, 5, 6, 8) THEN -R.RB_VALOR_BEM ELSE 0 END), 0) "
                         " FROM SIM_RB982 R JOIN SIM_BP980 P ON P.BP_REG_TOMBO = R.RB_REG_TOMBO "
                         " JOIN SIM_BN983 N ON N.BN_REG_TOMBO = P.BP_REG_TOMBO ")
        + juncaoUnidade + QStringLiteral(" WHERE R.RB_COMPETENCIA <= :COMP ")
        + (doExercicio ? QStringLiteral("AND R.RB_EXERCICIO = :EXERCICIO ") : QString())
        + QStringLiteral(" AND P.BP_CLASSIFICACAO STARTING WITH :PREFIXO) FROM RDB$DATABASE");
    // The statement is prepared once and bound again for each unit and prefix.
    auto q = db.query(sql);
    const auto compara = [&](const QVariant &unidade, const QString &prefixo, const QString &contaBalancete,
                             const QString &contaTombados) {
        // The unit is passed twice: as text for BC_UNIDADE_GESTORA, which is staged as text, and
        // in its original type for UOGUNIDADEGESTORA.
        platform::Params p{{QStringLiteral("COMP"), ctx.Competencia},
                           {QStringLiteral("PREFIXO"), prefixo},
                           {QStringLiteral("UGTEXTO"), unidade.toString()},
                           {QStringLiteral("UG"), unidade}};
        // EXERCICIO is bound on the same condition that put its placeholder into the statement.
        if (doExercicio)
            p.emplace_back(QStringLiteral("EXERCICIO"), *c.exercicio);
        q.bind(p).exec();
        q.next();
        const Currency balancete = Currency::fromVariant(q.value(0));
        // Registered values of 1000 with an addition of 200 and a write-off of 50 give 1150, which
        // must equal the account balance exactly.
        const Currency tombados = Currency::fromVariant(q.value(1)) + Currency::fromVariant(q.value(2));
        if (balancete == tombados)
            return;
        achado({c.ocorrencia, QStringLiteral("Balancete-BC"), QStringLiteral("Bens Patrimoniais"),
                QStringLiteral("Ug-") + unidade.toString(),
                QStringLiteral("Valor da conta ") + contaBalancete + QStringLiteral(" no Balancete-BC(")
                    + balancete.formatBr() + QStringLiteral(") difere do valor de ") + contaTombados
                    + QStringLiteral(" - BN/RB(") + tombados.formatBr() + u')',
                balancete.formatBr(), tombados.formatBr(), c.linha});
    };
    const auto mostraItens = [&ctx](int mais) {
        // The counter lives in the context and grows whether or not a display is attached; a unit
        // adds 3, 1 for the first comparison and 2 for the second.
        ctx.ItensVerificadosSim += mais;
        if (ctx.mostraItens)
            ctx.mostraItens(ItensVerificadosTexto(ctx.ItensVerificadosSim));
    };
    for (const QVariant &unidade : unidades) {
        mostraItens(1);
        compara(unidade, QStringLiteral("1231"), QStringLiteral("Bens Móveis"), QStringLiteral("Bens Móveis Tombados"));
        mostraItens(2);
        compara(unidade, QStringLiteral("1232"), QStringLiteral("Bens Imóveis"), QStringLiteral("Bens Tombados"));
    }
}

// The comparison started by itself, outside a BC 305 run: governo 1, no exercise filter,
// differences as warnings. Without an ExecucaoRegistroSim to log through, the findings go straight
// to GravaErroSim, with the context's line when a finding has none.
void SpeedButton3ClickSim(SimContexto &ctx, platform::Database &db)
{
    ComparacaoPatrimonioSim c;
    c.governo = 1;
    c.ocorrencia = OcorrenciaAviso;
    c.linha = ctx.LinhasEscritorSim;
    ComparaPatrimonioSim(ctx, db, c, [&ctx, &db](const AchadoSim &a) {
        GravaErroSim(ctx, db, a.ocorrencia3, a.tabela, a.relacao, a.campo, a.erro, a.ocorrencia1, a.ocorrencia2,
                     a.linha.value_or(ctx.LinhaSim));
    });
}
