/*
 * Fills SIM_BR with one comparison row per budget classification and, outside modes 1 and 2,
 * prints the result. BalanceteReceitaSim builds a Balancete, whose constructor picks the source
 * tables and the period; executa then takes the list from rubricas, has soma compute the four
 * amounts of an entry and passes them to grava. The first call to arrecadado loads the
 * accounting's receipts for the whole run, while the other sums are queried entry by entry through
 * total. The report is prepared only after executa has committed.
 */
#include "BalanceteReceitaSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Report.h"
#include "schema/Schema.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimConferencia.h"
#include "sim/core/SimContexto.h"
#include "sim/core/SimGeracao.h"
#include "platform/Text.h"

#include <QHash>

#include <optional>
#include <set>
#include <tuple>

namespace {

// One classification of the SIM budget to compare.
struct Rubrica {
    QString orgao, unidade, rubrica, complemento, descricao;
    // The unit's UNDSIMINDIVIDUAL. executa skips some rows by it when it is 2.
    int simIndividual = 0;
    // A plain concatenation: rubrica "1112" with complemento "01" gives "111201", the form looked
    // up in REOCLASSIFICACAO and stored in BR_CODIGO_RUBRICA. The SIM tables are searched by the
    // two parts separately.
    QString classificacao() const { return rubrica + complemento; }
};

struct Somas {
    Currency arrecadadoSim, anuladoSim, arrecadadoContabil, anuladoContabil;
    // Compares net amounts, so deviations that offset each other vanish: 100 received and 10
    // annulled in the SIM against 95 and 5 in the accounting give 90 - 90 = 0.
    Currency diferenca() const { return (arrecadadoSim - anuladoSim) - (arrecadadoContabil - anuladoContabil); }
};

// One object serves one run: the period is fixed in the constructor and the loaded receipts are
// kept for that month, so a change of competence needs a new object.
class Balancete {
public:
    Balancete(SimContexto &ctx, platform::Database &db) : ctx(ctx), db(db)
    {
        const bool auditoria = ctx.ModoBalanceteSim == 1;
        tabelaReceitas = auditoria ? QStringLiteral("SIM_TR") : QStringLiteral("SIM_TR401");
        tabelaAnulacoes = auditoria ? QStringLiteral("SIM_AT") : QStringLiteral("SIM_AT402");
        ano = ctx.anoCompetencia();
        mes = ctx.mesCompetencia();
    }

    void executa();

private:
    std::vector<Rubrica> rubricas();
    Somas soma(const Rubrica &r);
    Currency total(const QString &sql, const platform::Params &params);
    Currency arrecadado(const Rubrica &r);
    bool grava(const Rubrica &r, const Somas &s);

    // Both are references, so the context and the database must outlive the object.
    SimContexto &ctx;
    platform::Database &db;
    // Year and month stay text because the SIM side compares them with slices of a text
    // competence. The month needs its two digits there: "09" <= "10" holds as text, "9" <= "10"
    // does not.
    QString tabelaReceitas, tabelaAnulacoes, ano, mes;
    // The accounting's receipts up to the month, summed per organ, unit and
    // classification in one read (their keys as the database compares them).
    std::optional<QHash<QString, Currency>> arrecadadas;
};

// The separator keeps neighbouring fields apart: "01" with "023" and "010" with "23" would
// otherwise share one key. Storing and looking up must both go through this function, or blanks at
// the end of a column would make equal codes miss each other.
QString chaveArrecadada(const QString &orgao, const QString &unidade, const QString &classificacao)
{
    return SemBrancosFinaisSim(orgao) + QChar(0x1F) + SemBrancosFinaisSim(unidade) + QChar(0x1F)
        + SemBrancosFinaisSim(classificacao);
}

std::vector<Rubrica> Balancete::rubricas()
{
    // Units of another governo, sent apart, of the older administrative type
    // or without a managing unit are not compared.
    QString sql = QStringLiteral(
        "SELECT DISTINCT R.RE_CODIGO_ORGAO, R.RE_CODIGO_UNIDADE, R.RE_CODIGO_RUBRICA, R.RE_CD_RUBRICA_COM, "
        "R.RE_DESCRICAO, U.UNDSIMINDIVIDUAL FROM SIM_RE201 R "
        "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = R.RE_CODIGO_ORGAO AND U.UNDCODIGO = R.RE_CODIGO_UNIDADE "
        "WHERE EXISTS (SELECT 1 FROM UND_ORC_UND_GES G WHERE G.UOGORGAO = U.UNDCODORGAO "
        "AND G.UOGUNIDADE = U.UNDCODIGO) ");
    platform::Params params;
    // A run by government takes just the units whose UNDSIMINDIVIDUAL equals the current one; a
    // unit with a null there equals nothing and drops out.
    if (ctx.PorGoverno) {
        sql += QStringLiteral("AND U.UNDSIMINDIVIDUAL = :G ");
        params.push_back({QStringLiteral("G"), ctx.GovernoAtual});
    } else {
        // The null test is needed because NULL <> 2 is not true in SQL, so units without the value
        // would be lost. For the same reason the unit type gets a COALESCE before its comparison.
        sql += QStringLiteral("AND (U.UNDSIMINDIVIDUAL IS NULL OR U.UNDSIMINDIVIDUAL <> 2) "
                              "AND COALESCE(U.UNDTIPOUNIDADEADM, '') <> '02' ");
    }
    // The description is the fifth key, so among rows of one classification the first description
    // in sort order is the one executa tries first.
    sql += QStringLiteral("ORDER BY 1, 2, 3, 4, 5");
    auto q = db.query(sql);
    q.bind(params).exec();
    std::vector<Rubrica> lista;
    while (q.next())
        lista.push_back({q.text("RE_CODIGO_ORGAO"), q.text("RE_CODIGO_UNIDADE"), q.text("RE_CODIGO_RUBRICA"),
                         q.text("RE_CD_RUBRICA_COM"), q.text("RE_DESCRICAO"), int(q.integer("UNDSIMINDIVIDUAL"))});
    return lista;
}

// Expects a statement that names its sum S. A SUM without GROUP BY yields one row even when
// nothing matches; an empty Currency stands in if no row comes at all.
Currency Balancete::total(const QString &sql, const platform::Params &params)
{
    auto q = db.query(sql);
    q.bind(params).exec();
    return q.next() ? q.money(QStringLiteral("S")) : Currency();
}

Currency Balancete::arrecadado(const Rubrica &r)
{
    // The optional tells "not read yet" from "read and empty", so an accounting without receipts
    // is not queried again for each classification.
    if (!arrecadadas) {
        arrecadadas.emplace();
        auto q = db.query(QStringLiteral("SELECT REOORGAO, REOUNIDADE, REOCLASSIFICACAO, SUM(REOVALOR) AS S "
                                         "FROM RECEITA_ORC WHERE EXTRACT(MONTH FROM REODATARECEITA) <= :M "
                                         "GROUP BY REOORGAO, REOUNIDADE, REOCLASSIFICACAO"));
        q.bind({{QStringLiteral("M"), mes.toInt()}}).exec();
        // A null key column equals no rubric.
        while (q.next())
            if (!q.isNull(0) && !q.isNull(1) && !q.isNull(2))
                arrecadadas->insert(
                    chaveArrecadada(q.value(0).toString(), q.value(1).toString(), q.value(2).toString()), q.money(3));
    }
    // A classification without receipts is absent from the hash, and value() then returns a
    // default Currency instead of failing.
    return arrecadadas->value(chaveArrecadada(r.orgao, r.unidade, r.classificacao()));
}

Somas Balancete::soma(const Rubrica &r)
{
    Somas s;
    // Side A: the competence's year up to its month (competences are MMYYYY).
    const platform::Params sim{{"R", r.rubrica}, {"C", r.complemento}, {"O", r.orgao}, {"U", r.unidade},
                               {"ANO", ano}, {"MES", mes}};
    // The table name is set with arg because a bound parameter cannot stand for an identifier. The
    // competence "032024" is split into year "2024" and month "03"; comparing the year for
    // equality and the month with <= gives the running sum of the exercise.
    s.arrecadadoSim = total(QStringLiteral("SELECT SUM(TR_VALOR) AS S FROM %1 WHERE TR_CODIGO_RUBRICA = :R "
                                           "AND COALESCE(TR_CD_RUBRICA_COM, '') = :C AND TR_CODIGO_ORGAO = :O "
                                           "AND TR_CODIGO_UNIDADE = :U AND SUBSTRING(TR_COMPETENCIA FROM 3 FOR 4) = :ANO "
                                           "AND SUBSTRING(TR_COMPETENCIA FROM 1 FOR 2) <= :MES")
                                .arg(tabelaReceitas),
                            sim);
    s.anuladoSim = total(QStringLiteral("SELECT SUM(AT_VALOR_ANULADO) AS S FROM %1 WHERE AT_CODIGO_RUBRICA = :R "
                                        "AND COALESCE(AT_CD_RUBRICA_COM, '') = :C AND AT_CODIGO_ORGAO = :O "
                                        "AND AT_CODIGO_UNIDADE = :U AND SUBSTRING(AT_COMPETENCIA FROM 3 FOR 4) = :ANO "
                                        "AND SUBSTRING(AT_COMPETENCIA FROM 1 FOR 2) <= :MES")
                             .arg(tabelaAnulacoes),
                         sim);

    // Side B: the accounting up to the competence's month.
    const platform::Params contabil{{"RC", r.classificacao()}, {"O", r.orgao}, {"U", r.unidade}, {"M", mes.toInt()}};
    s.arrecadadoContabil = arrecadado(r);
    // Classifications starting with 9 are the deductions and take the bank movements below; the
    // others get their annulments here and leave early.
    if (!r.rubrica.startsWith(QLatin1Char('9'))) {
        // The annulment's own date decides, not that of the receipt: a January receipt annulled in
        // March lowers the balance from March on.
        s.anuladoContabil = total(QStringLiteral("SELECT SUM(A.ROAVALOR) AS S FROM RECEITA_ORC_ANULACAO A "
                                                 "JOIN RECEITA_ORC R ON A.ROARECEITAORC = R.REOCOD "
                                                 "WHERE R.REOCLASSIFICACAO = :RC AND R.REOORGAO = :O "
                                                 "AND R.REOUNIDADE = :U AND EXTRACT(MONTH FROM A.ROADATA) <= :M"),
                                  contabil);
        return s;
    }
    // Deductions from revenue: the bank movements of receipts whose budget
    // revenue has the classification among its accounts.
    const QString movimentos = QStringLiteral(
        "SELECT SUM(MB.MBAVALOR) AS S FROM MOV_BANCO MB JOIN RECEITA_ORC R ON R.REOCOD = MB.%1 "
        "WHERE %2 AND R.REOORGAO = :O AND R.REOUNIDADE = :U AND EXTRACT(MONTH FROM MB.MBADATALANCA) <= :M "
        "AND EXISTS (SELECT 1 FROM ORCAMENTORECEITACONTA C WHERE C.ORCORCAMENTORECEITA = R.REOORCAMENTORECEITA "
        "AND C.ORCCLASSIFICACAO IS NOT NULL AND C.ORCCLASSIFICACAO = :RC%3)");
    // EXISTS rather than a join counts a movement once, however many accounts of the budget
    // revenue carry the classification. The extra account type condition applies to these "X"
    // movements and not to the "F" ones below.
    s.arrecadadoContabil -= total(movimentos.arg(QStringLiteral("MBACODRECEITAORC"),
                                                 QStringLiteral("MB.MBASUBTIPOLANC = 'X'"),
                                                 QStringLiteral(" AND C.ORCTIPOCONTA <> 1")),
                                  contabil);
    // Negated to match the sign of the deductions: with no receipts, 200 of "X" and 30 of "F", the
    // sides are -200 and -30, and diferenca takes the accounting's net as -170.
    s.anuladoContabil = -total(movimentos.arg(QStringLiteral("MBARECEITAORCANULACAO"),
                                              QStringLiteral("MB.MBASUBTIPOLANC = 'F' AND MB.MBACONTADEBITO IS NOT "
                                                             "NULL AND MB.MBACONTACREDITO IS NULL"),
                                              QString()),
                               contabil);
    return s;
}

bool Balancete::grava(const Rubrica &r, const Somas &s)
{
    const int exercicio = ano.toInt();
    try {
        // The column names do not describe the contents: BR_PREVISAO takes the difference, the
        // "MES" columns the SIM amounts and the "ATE_MES" columns the accounting's. For March 2024
        // BR_EXERCICIO is 202400 and BR_DATA_REFERENCIA 202403.
        db.exec(QStringLiteral(
                    "INSERT INTO SIM_BR (BR_TIPO_DOCUMENTO, BR_CODIGO_MUNICIPIO, BR_EXERCICIO, BR_CODIGO_ORGAO, "
                    "BR_CODIGO_UNIDADE, BR_CODIGO_RUBRICA, BR_DESCRICAO, BR_DATA_REFERENCIA, BR_TIPO_BALANCETE, "
                    "BR_PREVISAO, BR_ANULACAO_MES, BR_ANULACAO_ATE_MES, BR_ARECADADO_MES, BR_ARRECADADO_ATE_MES) "
                    "VALUES ('301', :MUN, :EXE, :O, :U, :RC, :D, :REF, 'C', :DIF, :A2, :B2, :A1, :B1)"),
                {{"MUN", ctx.CodigoMunicipio},
                 {"EXE", exercicio * 100},
                 {"O", r.orgao},
                 {"U", r.unidade},
                 {"RC", r.classificacao()},
                 {"D", r.descricao.left(120)},   // the column's width
                 {"REF", exercicio * 100 + mes.toInt()},
                 {"DIF", QVariant::fromValue(s.diferenca())},
                 {"A2", QVariant::fromValue(s.anuladoSim)},
                 {"B2", QVariant::fromValue(s.anuladoContabil)},
                 {"A1", QVariant::fromValue(s.arrecadadoSim)},
                 {"B1", QVariant::fromValue(s.arrecadadoContabil)}});
    } catch (const DatabaseError &) {
        // A prefeitura's refused row is left out; any other entity's ends the command.
        if (ctx.TipoEntidadeSim != 1)
            throw;
        return false;
    }
    return true;
}

void Balancete::executa()
{
    if (!db.tableExists(QStringLiteral("SIM_BR")))
        schema::runScript(db, QStringLiteral("480_sim_balancete_receita.sql"));
    ctx.etapa(QStringLiteral("Balancete de Receitas Orçamentárias"), QStringLiteral("43/57"));
    // Counts the whole budget table, while the loop runs over the filtered list, so the progress
    // can end below its maximum.
    const int escala = db.scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_RE201")).toInt();
    const std::vector<Rubrica> lista = rubricas();

    platform::Transaction transacao(db);
    db.exec(QStringLiteral("DELETE FROM SIM_BR"));
    // A second budget row of one classification (another description) has the
    // first one's sums: it is left out.
    std::set<std::tuple<QString, QString, QString>> gravadas;
    int feitas = 0;
    for (const Rubrica &r : lista) {
        ctx.progressoItens(++feitas, escala);
        const auto chave = std::make_tuple(r.orgao, r.unidade, r.classificacao());
        // rubricas already leaves out units marked 2 unless the run is by government, so this
        // matters just when the current government is 2. Organ "AA" is kept even then.
        const bool enviadaAParte = ctx.TipoEntidadeSim == 1 && r.simIndividual == 2 && r.orgao != QLatin1String("AA");
        if (!gravadas.count(chave) && !enviadaAParte) {
            // The key is remembered only after a successful insert, so when a row is refused the
            // next description of the same classification still gets its turn.
            if (grava(r, soma(r)))
                gravadas.insert(chave);
        }
        ctx.eventos();
    }
    transacao.commit();
}

}

void BalanceteReceitaSim(SimContexto &ctx, platform::Database &db, const QDate &data)
{
    // Must come first: BalanceteConferenciaSim below is given nothing but the database, so the
    // table has to be filled and committed by then.
    Balancete(ctx, db).executa();
    if (ctx.ModoBalanceteSim == 1 || ctx.ModoBalanceteSim == 2)
        return;
    PaginaBalanceteReceitaSim pagina;
    pagina.entidade = ctx.NomeEntidadeSim;
    pagina.municipio = ctx.NomeMunicipio;
    pagina.data = data.isValid() ? data : QDate::currentDate();
    pagina.titulo = QStringLiteral(" Comparativo Balancete da Receita SIM - Balancete da Receita Contábil");
    pagina.rodape = ctx.PorGoverno
                        ? QStringLiteral("SIM - Sistema de Informações Municipais - Versão SIAFIC 2023.09.22.1")
                        : QStringLiteral("SIM - Sistema de Informações Municipais - Versão 2022.07.28.1");
    pagina.linhas = BalanceteConferenciaSim(db);
    platform::report::showPreview(RelatorioBalanceteReceitaSim(pagina).prepare());
}

void RegistraBalanceteReceita(RegistroEscritoresSim &registro)
{
    // The registered command passes no date, so a report started this way carries the current day.
    registro.registra(ServicoBalanceteReceitaSim,
                      [](SimContexto &ctx, platform::Database &db) { BalanceteReceitaSim(ctx, db); });
}
