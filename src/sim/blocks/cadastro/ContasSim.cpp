/*
 * Builds the declarative descriptions of two monthly records, bank accounts (CB 106) and
 * extra-budget accounts (XC 107), and runs them through ExecutaRegistroSim. A description joins an
 * SQL source chosen from the context, the list of output columns, a check that can drop a row, and
 * the handling of rows the database refuses. The profile picks between the per-governo window, the
 * older window and the 2009 layout while the description is built; the month, entity and governo
 * are read later, when the source runs. For bank accounts the check must see the rows grouped by
 * pass, because it keeps a shared counter that the findings subtract from. The rewriting variants
 * start from the same descriptions and change only what differs.
 */
#include "ContasSim.h"
#include "CadastroComumSim.h"

#include "platform/Database.h"
#include "sim/core/ContaBancariaSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "platform/Dates.h"

#include <QDate>
#include <memory>

namespace {

using cadastro::cabecalho;
using cadastro::comGoverno;
using cadastro::origemDe;

// --- CB 106 ------------------------------------------------------------------

// The passes of the bank accounts' source, in this order.
enum PassoContasSim {
    // These numbers are written into the SQL as PASSO and are the first sort key, so changing a
    // value changes the order in which the passes are declared.
    UnidadePropria = 1,   // each account under its own unit (the older window: under every unit)
    UnidadeVinculada = 2, // under each further unit it is linked to (per-governo window)
    UnidadeReceita = 3,   // under the revenue unit "AA"/"AA"
};

// An account with its bank, agency and resource source (inner joins) and its
// own unit's UNDSIMINDIVIDUAL, declared under orgao/unidade.
QString contasDoPasso(int passo, const QString &orgao, const QString &unidade, const QString &resto)
{
    // The organ and unit arguments are SQL expressions, a column or a quoted literal, not bound
    // values. The LEFT JOIN keeps an account whose own unit is not found, with SIMPROPRIA null.
    // The rest of the statement is appended after the substitutions, so it may start with a
    // further JOIN or with WHERE. The final ORDER BY counts column positions, so a new column
    // belongs at the end.
    return QStringLiteral("SELECT %1 AS PASSO, %2 AS ORGAO, %3 AS UNIDADE, C.CONCOD, C.CONSALDOINICIAL, B.BANCOD, "
                          "A.AGENUMERO, A.AGEDV, C.CONNUMERO, C.CONDV, P.UNDSIMINDIVIDUAL AS SIMPROPRIA "
                          "FROM CONTA C "
                          "JOIN BANCO B ON B.BANCOD = C.CONBANCO "
                          "JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA "
                          "JOIN FONTERECURSO F ON F.FONCOD = C.CONFONTERECURSO "
                          "LEFT JOIN UNIDADEORCAMENTARIA P "
                          "ON P.UNDCODORGAO || P.UNDCODIGO = C.CONORGAO || C.CONUNIDADEORCAMENTARIA ")
               .arg(passo)
               .arg(orgao, unidade)
        + resto;
}

// Holds as soon as one row exists for the revenue unit, whatever its competence. Both layouts
// share it.
const QString unidadeReceitaEnviada = QStringLiteral(
    "EXISTS (SELECT 1 FROM SIM_UO104 WHERE UO_CODIGO_ORGAO = 'AA' AND UO_CODIGO_UNIDADE = 'AA')");

// Joins up to three SELECTs with UNION ALL. Per governo there are passes 1 and 2, and pass 3 for a
// governo of type 1; in the older window pass 1, and pass 3 for an entity of type 1. Each
// parameter is added to the list in the branch that writes its placeholder, and the two must stay
// in step.
ConsultaSim origemContasBancarias(const SimContexto &ctx, bool porGoverno)
{
    // The competence holds only a year and a month, so day 1 completes the date from which REF,
    // the upper bound of the opening dates, is derived.
    const QDate inicio(ctx.anoCompetencia().toInt(), ctx.mesCompetencia().toInt(), 1);
    platform::Params p{{QStringLiteral("REF"), UltimoDiaDoMes(inicio)}};
    QStringList passos;
    bool receita = false;
    QString condicaoReceita;
    if (porGoverno) {
        p.emplace_back(QStringLiteral("GOV"), ctx.GovernoAtual);
        // Organ and unit are compared as one concatenated text on both sides. The governo filter
        // is on the unit, so an account is read only by the governo its unit belongs to.
        passos << contasDoPasso(UnidadePropria, QStringLiteral("U.UNDCODORGAO"), QStringLiteral("U.UNDCODIGO"),
                                QStringLiteral("JOIN UNIDADEORCAMENTARIA U "
                                               "ON U.UNDCODORGAO || U.UNDCODIGO = C.CONORGAO || C.CONUNIDADEORCAMENTARIA "
                                               "WHERE C.CONDATAABERTURA <= :REF AND U.UNDSIMINDIVIDUAL = :GOV"));
        // Gives one row for each link, so one account can appear several times. Here U is the
        // linked unit and must belong to the current governo, while SIMPROPRIA still describes the
        // account's own unit, which may belong to another.
        passos << contasDoPasso(UnidadeVinculada, QStringLiteral("U.UNDCODORGAO"), QStringLiteral("U.UNDCODIGO"),
                                QStringLiteral("JOIN CONTAUNIDADEORCAMENTARIA L ON L.CUOCONTA = C.CONCOD "
                                               "JOIN UNIDADEORCAMENTARIA U "
                                               "ON U.UNDCODORGAO || U.UNDCODIGO = L.CUOORGAO || L.CUOUNIDADE "
                                               "WHERE C.CONDATAABERTURA <= :REF AND U.UNDSIMINDIVIDUAL = :GOV"));
        // The revenue pass needs two things already sent: a SIM_RE201 row for organ "AA" and the
        // unit "AA"/"AA" itself.
        receita = ctx.TipoGovernoSim == 1;
        condicaoReceita = QStringLiteral("EXISTS (SELECT 1 FROM SIM_RE201 WHERE RE_CODIGO_ORGAO = 'AA') AND ")
            + unidadeReceitaEnviada;
    } else {
        // Every qualifying account under every budget unit.
        passos << contasDoPasso(UnidadePropria, QStringLiteral("U.UNDCODORGAO"), QStringLiteral("U.UNDCODIGO"),
                                QStringLiteral("CROSS JOIN UNIDADEORCAMENTARIA U WHERE C.CONDATAABERTURA <= :REF"));
        // The older window goes by the entity type. The EXISTS repeats the joins and the date
        // bound of the first pass, so the revenue pass gives rows only when the first one has at
        // least one; a join or filter changed there must be changed here too.
        receita = ctx.TipoEntidadeSim == 1;
        condicaoReceita = QStringLiteral("EXISTS (SELECT 1 FROM CONTA C2 "
                                         "JOIN BANCO B2 ON B2.BANCOD = C2.CONBANCO "
                                         "JOIN AGENCIA A2 ON A2.AGECOD = C2.CONAGENCIA "
                                         "JOIN FONTERECURSO F2 ON F2.FONCOD = C2.CONFONTERECURSO "
                                         "CROSS JOIN UNIDADEORCAMENTARIA U2 WHERE C2.CONDATAABERTURA <= :REF) AND ")
            + unidadeReceitaEnviada;
    }
    if (receita) {
        // January declares every account, another month those opened in that month of any year.
        QString resto = QStringLiteral("WHERE ") + condicaoReceita;
        // The month is compared as two-digit text but bound as a number: competence "03" binds 3,
        // and accounts opened in March 2005 and March 2010 are both read.
        if (ctx.mesCompetencia() != QLatin1String("01")) {
            resto += QStringLiteral(" AND EXTRACT(MONTH FROM C.CONDATAABERTURA) = :MES");
            p.emplace_back(QStringLiteral("MES"), ctx.mesCompetencia().toInt());
        }
        // The inner quotes are needed because these arguments go into the statement as SQL text;
        // without them AA would be read as a column name.
        passos << contasDoPasso(UnidadeReceita, QStringLiteral("'AA'"), QStringLiteral("'AA'"), resto);
    }
    // Sorts by pass, account, organ and unit. The pass has to come first: the check restarts the
    // findings' counter whenever PASSO changes, so mixed passes would restart it again and again.
    return {passos.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 4, 2, 3"), p};
}

// The row counter of the findings restarts with each pass.
struct PassoAtualCB {
    // Zero matches no pass, so the first row read always counts as a change of pass.
    int passo = 0;
    int inicio = 0;
};

// The 2009 layout: every account opened up to the competence's month (the
// month alone compared) under every budget unit; for a prefeitura whose
// revenue unit "AA"/"AA" was sent, every account once more under it when the
// first pass had rows. Bank "0999" is never declared; a refusal, a duplicate
// included, is an error.
DescricaoRegistroSim contasBancarias2009(DescricaoRegistroSim d)
{
    // Shared by both halves of the union so that their columns line up. It carries its own FROM
    // and joins and ends in a blank, since more clauses are appended directly. Unlike
    // contasDoPasso it does not join the resource source, so an account without one is still read.
    const QString colunas = QStringLiteral("C.CONCOD, C.CONSALDOINICIAL, C.CONDATAABERTURA, B.BANCOD, A.AGENUMERO, "
                                           "A.AGEDV, C.CONNUMERO, C.CONDV FROM CONTA C "
                                           "JOIN BANCO B ON B.BANCOD = C.CONBANCO "
                                           "JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA ");
    d.origem = [colunas](const SimContexto &ctx) {
        // With competence March, an account opened in February 2001 is read and one opened in May
        // 2001 is not, as only the months 2 and 5 are compared with 3.
        const int mes = ctx.mesCompetencia().toInt();
        QString sql = QStringLiteral("SELECT 1 AS PASSO, U.UNDCODORGAO AS ORGAO, U.UNDCODIGO AS UNIDADE, ") + colunas
                      + QStringLiteral("CROSS JOIN UNIDADEORCAMENTARIA U WHERE EXTRACT(MONTH FROM C.CONDATAABERTURA) "
                                       "<= :MES");
        platform::Params p{{QStringLiteral("MES"), mes}};
        if (ctx.TipoEntidadeSim == 1) {
            // The literals need no aliases, because a union takes its column names from the first
            // SELECT. The 3 has the value of UnidadeReceita.
            sql += QStringLiteral(" UNION ALL SELECT 3, 'AA', 'AA', ") + colunas
                   + QStringLiteral("WHERE ") + unidadeReceitaEnviada
                   + QStringLiteral(" AND EXISTS (SELECT 1 FROM CONTA C2 JOIN BANCO B2 ON B2.BANCOD = C2.CONBANCO "
                                    "JOIN AGENCIA A2 ON A2.AGECOD = C2.CONAGENCIA CROSS JOIN UNIDADEORCAMENTARIA U2 "
                                    "WHERE EXTRACT(MONTH FROM C2.CONDATAABERTURA) <= :MES2)");
            // The second half has a placeholder of its own, bound only when that half is part of
            // the statement.
            p.emplace_back(QStringLiteral("MES2"), mes);
        }
        // Within a pass this layout sorts by unit and then by account; the general layout sorts by
        // account first.
        return ConsultaSim{sql + QStringLiteral(" ORDER BY 1, 2, 3, 4"), p};
    };
    d.elementos = cabecalho(QStringLiteral("CB"), QStringLiteral("106"));
    elemento::acrescenta(
        d.elementos,
        {elemento::exercicio(QStringLiteral("CB_EXERCICIO")),
         elemento::texto(QStringLiteral("CB_CODIGO_ORGAO"), QStringLiteral("ORGAO")),
         elemento::texto(QStringLiteral("CB_CODIGO_UNIDADE"), QStringLiteral("UNIDADE")),
         elemento::texto(QStringLiteral("CB_BANCO"), [](ExecucaoRegistroSim &, const RegistroSim &r) {
             // The check below compares this text with "0999", so the bank code must keep its four
             // digits.
             return QVariant(NumeroComZerosSim(QStringLiteral("0000"), origemDe(r).value(QStringLiteral("BANCOD"))));
         }),
         elemento::texto(QStringLiteral("CB_AGENCIA"), [](ExecucaoRegistroSim &, const RegistroSim &r) {
             // The check digit follows the padded number without a separator: agency 1234 with
             // digit 5 gives "012345".
             const platform::Query &o = origemDe(r);
             return QVariant(NumeroComZerosSim(QStringLiteral("00000"), o.value(QStringLiteral("AGENUMERO")))
                             + o.text(QStringLiteral("AGEDV")));
         }),
         elemento::texto(QStringLiteral("CB_CONTA"), [](ExecucaoRegistroSim &, const RegistroSim &r) {
             // Nine digits and then the check digit: account 12345 with digit 6 gives
             // "0000123456".
             const platform::Query &o = origemDe(r);
             return QVariant(NumeroComZerosSim(QStringLiteral("000000000"), o.value(QStringLiteral("CONNUMERO")))
                             + o.text(QStringLiteral("CONDV")));
         }),
         elemento::anoMes(QStringLiteral("CB_DATA_REFERENCIA")),
         // An account opened before the exercise is declared as of 1 January 2009.
         elemento::numero(QStringLiteral("CB_DATA_ABERTURA"),
                          [](ExecucaoRegistroSim &, const RegistroSim &r) {
                              // As yyyymmdd integers, dates compare in calendar order: 20050610 is
                              // raised to 20090101, while 20090315 stays.
                              return QVariant(std::max(DataInteiraSim(origemDe(r).value(QStringLiteral("CONDATAABERTURA"))),
                                                       20090101));
                          }),
         elemento::valor(QStringLiteral("CB_VALOR_ABERTURA"), QStringLiteral("CONSALDOINICIAL")),
         elemento::competencia(QStringLiteral("CB_COMPETENCIA")), elemento::envio()});
    // The unit is part of the key because the same account comes out under several units. The
    // competence is not part of it.
    d.chaveIncremental = {QStringLiteral("CB_CODIGO_ORGAO"), QStringLiteral("CB_CODIGO_UNIDADE"),
                          QStringLiteral("CB_BANCO"), QStringLiteral("CB_AGENCIA"), QStringLiteral("CB_CONTA")};
    // The row counter of the findings restarts with the second pass.
    auto atual = std::make_shared<PassoAtualCB>();
    // The check writes the pass state and the refusal handler reads it after this function has
    // returned, hence the shared pointer. Copies of the description share the same counter.
    d.verifica = [atual](ExecucaoRegistroSim &, RegistroSim &r) {
        const int passo = int(origemDe(r).integer(QStringLiteral("PASSO")));
        if (passo != atual->passo) {
            atual->passo = passo;
            // Stores the sequence just before the pass. If the revenue pass starts at sequence 41,
            // this becomes 40 and a finding on that row is numbered 41 - 40 = 1. It is set before
            // the bank test, so the pass restarts correctly even when its first row is dropped.
            atual->inicio = r.sequencia() - 1;
        }
        return r.text(QStringLiteral("CB_BANCO")) != QLatin1String("0999");
    };
    // Returns a finding for any refusal, so none falls through to a general treatment. Only a
    // foreign-key refusal gets the fixed text; the others show the database's own message.
    d.recusaDetalhada = [atual](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                                const QString &textoBanco, int sequencia) -> std::optional<AchadoSim> {
        const QString conta = TextoColunaSim(c, QStringLiteral("CB_CONTA"));
        return AchadoSim{OcorrenciaErro, QStringLiteral("Contas Bancárias"), QStringLiteral("Unidade"), QString(),
                         ClassificaRecusaSim(textoBanco) == RecusaSim::ChaveEstrangeira
                             ? QStringLiteral("Registro detalhe não localizado na Tabela Mestre")
                             : textoBanco,
                         conta, conta, sequencia - atual->inicio};
    };
    return d;
}

} // namespace

// Fills the heading data common to the layouts and then either hands over to the 2009 layout or
// completes the general one. Each call creates a new pass counter, so a description built for one
// run does not carry over the numbering of another.
DescricaoRegistroSim DescricaoContasBancariasCB106(const PerfilSim &perfil)
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("106"), QStringLiteral("CB"), QStringLiteral("BAS"), QStringLiteral("CONTAS BANCARIAS"),
                 QStringLiteral("A"), QStringLiteral("2")};
    d.titulo = QStringLiteral("Contas Bancárias");
    d.passo = QStringLiteral("10/57");
    d.tabela = QStringLiteral("SIM_CB106");
    d.colunaCompetencia = QStringLiteral("CB_COMPETENCIA");
    d.contadorLeitura = 100;
    // The 2009 layout leaves here with only the fields set so far. Nothing below reaches it:
    // neither the CB_VINCULA columns, nor comGoverno, nor the destination. A per-governo profile
    // of 2009 takes the general layout.
    if (perfil.exercicio == 2009 && !perfil.porGoverno)
        return contasBancarias2009(d);
    // Copied so that the lambdas hold a plain value and do not depend on the profile reference
    // still being valid when they run.
    const bool porGoverno = perfil.porGoverno;
    d.origem = [porGoverno](const SimContexto &ctx) { return origemContasBancarias(ctx, porGoverno); };
    // The older window's revenue-unit rows are stored without a send type.
    ElementoSim envio = elemento::envio();
    // The stock send element is switched to a rule because the value here depends on the row's
    // pass: null for the older window's revenue rows, "M" for the rest.
    envio.fonte = FonteElementoSim::Regra;
    envio.regra = [porGoverno](ExecucaoRegistroSim &, const RegistroSim &r) {
        return !porGoverno && origemDe(r).integer(QStringLiteral("PASSO")) == UnidadeReceita ? QVariant()
                                                                                             : QVariant(QStringLiteral("M"));
    };
    d.elementos = cabecalho(QStringLiteral("CB"), QStringLiteral("106"));
    elemento::acrescenta(
        d.elementos,
        {elemento::exercicio(QStringLiteral("CB_EXERCICIO")),
         elemento::texto(QStringLiteral("CB_CODIGO_ORGAO"), QStringLiteral("ORGAO")),
         elemento::texto(QStringLiteral("CB_CODIGO_UNIDADE"), QStringLiteral("UNIDADE")),
         elemento::texto(QStringLiteral("CB_BANCO"), [](ExecucaoRegistroSim &, const RegistroSim &r) {
             return QVariant(NumeroComZerosSim(QStringLiteral("0000"), origemDe(r).value(QStringLiteral("BANCOD"))));
         }),
         elemento::texto(QStringLiteral("CB_AGENCIA"), [](ExecucaoRegistroSim &, const RegistroSim &r) {
             const platform::Query &o = origemDe(r);
             return QVariant(NumeroComZerosSim(QStringLiteral("00000"), o.value(QStringLiteral("AGENUMERO")))
                             + o.text(QStringLiteral("AGEDV")));
         }),
         elemento::texto(QStringLiteral("CB_CONTA"), [](ExecucaoRegistroSim &, const RegistroSim &r) {
             const platform::Query &o = origemDe(r);
             return QVariant(NumeroComZerosSim(QStringLiteral("000000000"), o.value(QStringLiteral("CONNUMERO")))
                             + o.text(QStringLiteral("CONDV")));
         }),
         elemento::anoMes(QStringLiteral("CB_DATA_REFERENCIA")),
         // The first day of the competence month, whatever the account's own opening.
         elemento::numero(QStringLiteral("CB_DATA_ABERTURA"),
                          [](ExecucaoRegistroSim &e, const RegistroSim &) {
                              const SimContexto &ctx = e.contexto();
                              // Built as text, so it relies on a two-digit month: "2010", "03" and
                              // "01" give 20100301.
                              return QVariant((ctx.anoCompetencia() + ctx.mesCompetencia() + QStringLiteral("01")).toInt());
                          }),
         elemento::valor(QStringLiteral("CB_VALOR_ABERTURA"), QStringLiteral("CONSALDOINICIAL")),
         // No account is declared as tied to a government function.
         elemento::fixo(QStringLiteral("CB_VINCULA"), 2, FormaLinhaSim::Bruto),
         elemento::fixo(QStringLiteral("CB_FUNCAO_VINCULA"), QString()),
         elemento::fixo(QStringLiteral("CB_OBJETO_VINCULA"), QString()),
         elemento::competencia(QStringLiteral("CB_COMPETENCIA")), envio});
    comGoverno(d, perfil);
    d.chaveIncremental = {QStringLiteral("CB_CODIGO_ORGAO"), QStringLiteral("CB_CODIGO_UNIDADE"),
                          QStringLiteral("CB_BANCO"), QStringLiteral("CB_AGENCIA"), QStringLiteral("CB_CONTA")};
    auto atual = std::make_shared<PassoAtualCB>();
    // Bank 999 goes out under the account's own unit only (per-governo window),
    // and an account of a unit sent apart (UNDSIMINDIVIDUAL 2) under none but its own.
    const auto achadoDe = [atual](const QString &conta, const QString &texto, int sequencia) {
        // Both the check and the refusal handler use this, so their findings are numbered alike,
        // counted from the start of the current pass. It relies on the check having already
        // updated that start for the row.
        return AchadoSim{OcorrenciaErro,      QStringLiteral("106-Contas Bancárias"),
                         QStringLiteral("Unidade"), QString(), texto, conta, conta, sequencia - atual->inicio};
    };
    // Decides in three steps: it updates the pass counter, applies the rules on bank and unit for
    // the pass, and then looks up whether the unit has been sent. The counter comes first because
    // dropped rows count in the numbering too.
    d.verifica = [atual, porGoverno, achadoDe](ExecucaoRegistroSim &e, RegistroSim &r) {
        const platform::Query &o = origemDe(r);
        const int passo = int(o.integer(QStringLiteral("PASSO")));
        if (passo != atual->passo) {
            atual->passo = passo;
            atual->inicio = r.sequencia() - 1;
        }
        const bool banco999 = r.text(QStringLiteral("CB_BANCO")) == QLatin1String("0999");
        // SIMPROPRIA is null when the account's own unit was not found; such an account counts as
        // not sent apart.
        const bool unidadeAParte = !o.isNull(QStringLiteral("SIMPROPRIA")) && o.integer(QStringLiteral("SIMPROPRIA")) == 2;
        bool declara = false;
        switch (passo) {
        case UnidadePropria:
            // Per governo this pass holds only the account's own unit, so nothing is held back. In
            // the older window the same pass lists the account under every unit, so both
            // exclusions apply.
            declara = porGoverno || !(banco999 || unidadeAParte);
            break;
        case UnidadeVinculada:
            declara = !(banco999 || unidadeAParte);
            break;
        default:
            // Under the revenue unit only the bank decides; SIMPROPRIA is not looked at.
            declara = !banco999;
        }
        // Leaving before the lookup means that an account held back by these rules never causes a
        // finding about a missing unit.
        if (!declara)
            return false;
        // A unit not yet sent leaves the account for a later run; under the
        // revenue unit it is a finding. Looked up rather than kept by a key
        // towards SIM_UO104, whose rows the prefeitura's clearing removes
        // whatever the governo that declared an account under them.
        const QVariantList &unidade = e.procura(
            QStringLiteral("SELECT FIRST 1 1 FROM SIM_UO104 WHERE UO_CODIGO_ORGAO = :O AND UO_CODIGO_UNIDADE = :U"),
            {{QStringLiteral("O"), r.text(QStringLiteral("CB_CODIGO_ORGAO"))},
             {QStringLiteral("U"), r.text(QStringLiteral("CB_CODIGO_UNIDADE"))}});
        if (unidade.isEmpty()) {
            if (passo == UnidadeReceita)
                e.achado(achadoDe(r.text(QStringLiteral("CB_CONTA")),
                                  QStringLiteral("Registro detalhe não localizado na Tabela Mestre"), r.sequencia()));
            return false;
        }
        return true;
    };
    d.recusaDetalhada = [achadoDe](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                                   const QString &textoBanco, int sequencia) -> std::optional<AchadoSim> {
        // The database's message is passed on unchanged for every kind of refusal, foreign keys
        // included.
        return achadoDe(TextoColunaSim(c, QStringLiteral("CB_CONTA")), textoBanco, sequencia);
    };
    d.destino = DestinoArquivoSim::Saida;
    return d;
}

// --- XC 107 ------------------------------------------------------------------

DescricaoRegistroSim DescricaoContasExtrasXC107(const PerfilSim &perfil)
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("107"), QStringLiteral("XC"), QStringLiteral("BAS"), QStringLiteral("CONTAS EXTRA"),
                 QStringLiteral("A"), QStringLiteral("2")};
    d.titulo = QStringLiteral("Contas Extras");
    d.passo = QStringLiteral("13/57");
    // The file type is XC but the table is SIM_CX107, and the columns mix the prefixes CX_ and
    // CB_. Take the names as written here instead of deriving them from the record kind.
    d.tabela = QStringLiteral("SIM_CX107");
    d.colunaCompetencia = QStringLiteral("CX_COMPETENCIA");
    d.contadorInicial = 100;
    d.contadorLeitura = 100;
    const bool porGoverno = perfil.porGoverno;
    // False for every per-governo profile, so the two WHERE clauses added to the source below can
    // never both be present.
    const bool em2009 = perfil.exercicio == 2009 && !porGoverno;
    // Per governo the câmara's governo reads the codes from the bound up, the
    // others below it; the 2009 layout reads every account in January and
    // those opened in the month afterwards.
    d.origem = [porGoverno, em2009](const SimContexto &ctx) {
        // The balances are matched by the account's sequential key, although their column is
        // called CEOCOD. SALDO is null when the account has no balance rows.
        QString sql = QStringLiteral("SELECT C.CEOCODIGOSEQ, C.CEOCOD, C.CEONOME, C.CEONATUREZASALDO, "
                                     "(SELECT SUM(S.SCESALDO) FROM SALDO_CONTA_EXTRA S "
                                     "WHERE S.CEOCOD = C.CEOCODIGOSEQ) AS SALDO "
                                     "FROM CONTAS_EXTRAORC C");
        platform::Params p;
        if (em2009 && ctx.mesCompetencia() != QLatin1String("01")) {
            sql += QStringLiteral(" WHERE EXTRACT(MONTH FROM C.CEODATABERTURA) = :MES");
            p.emplace_back(QStringLiteral("MES"), ctx.mesCompetencia().toInt());
        }
        if (porGoverno) {
            // The bound itself belongs to the governo of type 2. The two comparisons do not
            // overlap, so a code is never read by both sides.
            sql += ctx.TipoGovernoSim == 2 ? QStringLiteral(" WHERE C.CEOCOD >= :LIMITE")
                                           : QStringLiteral(" WHERE C.CEOCOD < :LIMITE");
            p.emplace_back(QStringLiteral("LIMITE"), LimiteContasExtrasCamaraSim);
        }
        // When accounts share a code, the one with the lower sequential key comes first.
        sql += QStringLiteral(" ORDER BY C.CEOCOD, C.CEOCODIGOSEQ");
        return ConsultaSim{sql, p};
    };
    d.elementos = cabecalho(QStringLiteral("CB"), QStringLiteral("107"), QStringLiteral("CX_TIPO_DOCUMENTO"));
    elemento::acrescenta(
        d.elementos,
        {elemento::exercicio(QStringLiteral("CB_EXERCICIO")),
         elemento::numero(QStringLiteral("CX_CODIGO"), QStringLiteral("CEOCOD")),
         elemento::anoMes(QStringLiteral("CX_DATA_REFERENCIA")),
         elemento::texto(QStringLiteral("CX_DESCRICAO"), cadastro::primeiros(QStringLiteral("CEONOME"), 60)),
         // Credit-natured accounts go out negative.
         elemento::valor(QStringLiteral("CX_SITUACAO_PATRIMONIAL"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             const platform::Query &o = origemDe(r);
                             const Currency saldo = Currency::fromVariant(o.value(QStringLiteral("SALDO")));
                             // The sign is flipped, not forced: a credit balance of 150.00 becomes
                             // -150.00, and one of -20.00 becomes 20.00. Any nature other than "C"
                             // keeps the stored sign.
                             return QVariant::fromValue(o.text(QStringLiteral("CEONATUREZASALDO")) == QLatin1String("C")
                                                            ? -saldo
                                                            : saldo);
                         }),
         elemento::competencia(QStringLiteral("CX_COMPETENCIA")), elemento::envio()});
    comGoverno(d, perfil);
    // The lookup of earlier declarations comes before the tests on the first digit, so a code
    // declared long ago is passed over quietly instead of raising the message again.
    d.verifica = [porGoverno, em2009](ExecucaoRegistroSim &e, RegistroSim &r) {
        const QString codigo = r.text(QStringLiteral("CX_CODIGO"));
        // Declared once, in any competence or governo; a declared account is not tested again.
        if (e.existe(QStringLiteral("SIM_CX107"), {{QStringLiteral("CX_CODIGO"), codigo}}))
            return false;
        const SimContexto &ctx = e.contexto();
        // 2009: a prefeitura's codes start with 1, a câmara's with 2; other entities are not tested.
        if (em2009) {
            const int tipo = ctx.TipoEntidadeSim;
            // The entity type doubles as the expected first digit: for type 1, code 2105 gives the
            // message and 1105 passes.
            if ((tipo == 1 || tipo == 2) && !codigo.startsWith(QString::number(tipo)))
                e.para(codigo + QStringLiteral(" Conta Extra deve Iniciar com %1 para este tipo de entidade").arg(tipo));
            return true;
        }
        // Only the câmara's side has a message. For a prefeitura a code starting with 2 is simply
        // left out by the return below.
        if ((porGoverno ? ctx.TipoGovernoSim : ctx.TipoEntidadeSim) == 2 && !codigo.startsWith(u'2'))
            e.para(codigo + QStringLiteral(" Conta Extra deve Iniciar com 2 para este tipo de entidade"));
        // Also drops codes with any other first digit: 3105 is left out for every entity type,
        // without a finding.
        return codigo.startsWith(ctx.TipoEntidadeSim == 2 ? u'2' : u'1');
    };
    d.recusas = cadastro::recusasDe(em2009 ? QStringLiteral("Contas Extras") : QStringLiteral("107-Contas Extras"),
                                    QStringLiteral("Contas Extras"));
    d.recusas->ocorrencia1 = QStringLiteral("CX_CODIGO");
    d.recusas->ocorrencia2 = QStringLiteral("CX_CODIGO");
    // The 2009 layout keeps the treatment of duplicates that recusasDe gave it; the warning below
    // is for the other profiles only.
    if (em2009)
        return d;
    // A duplicate (another workstation's) is a warning, any other refusal an error.
    d.recusas->primaria = TratamentoRecusaSim::Achado;
    d.recusas->textoPrimaria = QStringLiteral("Registro já Existe no Banco");
    d.recusas->ocorrenciaPrimaria = OcorrenciaAviso;
    d.recusas->ocorrencia1 = QStringLiteral("CX_CODIGO");
    d.recusas->ocorrencia2 = QStringLiteral("CX_CODIGO");
    return d;
}

// Takes over the columns, titles and refusal texts of the normal writer, so a change to the XC 107
// layout reaches the rewriting as well.
DescricaoRegistroSim DescricaoReescritaContasExtras(const PerfilSim &perfil)
{
    DescricaoRegistroSim d = DescricaoContasExtrasXC107(perfil);
    d.origem = nullptr;
    // The writer's check drops every code already in SIM_CX107, which would leave out the very
    // accounts a rewrite is about.
    d.verifica = nullptr;
    d.mostraEtapa = false;
    // An empty function, not null: the end of the step is set explicitly to do nothing.
    d.fimDoPasso = [](ExecucaoRegistroSim &) {};
    d.destino = DestinoArquivoSim::Saida;
    d.registraSemLinhas = true;
    return d;
}

DescricaoRegistroSim HistoricoContasBancariasCB106(const PerfilSim &perfil)
{
    DescricaoRegistroSim d = ReescritaSim(DescricaoContasBancariasCB106(perfil));
    // Comparing the years as text works because both have four digits. The three columns stay in
    // the description and only their line form changes, so the stored record keeps them. For the
    // 2009 layout the loop finds nothing, as that layout never adds them; it matters for earlier
    // exercises and for 2009 per governo.
    if (QString::number(perfil.exercicio) <= QLatin1String("2009"))
        for (ElementoSim &e : d.elementos)
            if (e.coluna == QLatin1String("CB_VINCULA") || e.coluna == QLatin1String("CB_FUNCAO_VINCULA")
                || e.coluna == QLatin1String("CB_OBJETO_VINCULA"))
                e.forma = FormaLinhaSim::Fora;
    return d;
}

DescricaoRegistroSim HistoricoContasExtrasXC107(const PerfilSim &perfil)
{
    // No column depends on the exercise here, so the general rewriting is used as it is.
    return ReescritaSim(DescricaoContasExtrasXC107(perfil));
}

// --- The writers ---------------------------------------------------------------

void CB106Click(SimContexto &ctx, platform::Database &db)
{
    // The profile is taken from the context at each run, so a changed exercise or window applies
    // from the next click.
    ExecutaRegistroSim(DescricaoContasBancariasCB106(PerfilSim::de(ctx)), ctx, db);
}

void XC107Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoContasExtrasXC107(PerfilSim::de(ctx)), ctx, db);
}

void Button11Click(SimContexto &ctx, platform::Database &db)
{
    // Differs from XC107Click only in the description it runs; the context and the database are
    // used in the same way.
    ExecutaRegistroSim(DescricaoReescritaContasExtras(PerfilSim::de(ctx)), ctx, db);
}

void RegistraEscritoresContas(RegistroEscritoresSim &registro)
{
    // Writers are registered under these texts, so a renamed function must keep its text for
    // lookups by name to go on working. "Button11" stands for the rewriting of the extra accounts.
    registro.registra(QStringLiteral("CB106"), CB106Click);
    registro.registra(QStringLiteral("XC107"), XC107Click);
    registro.registra(QStringLiteral("Button11"), Button11Click);
}
