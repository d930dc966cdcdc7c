/*
 * Describes how the stored lines of the balance kinds 301 to 308 are read back, column by column.
 * HistoricoBalanceteSim finds the code in a constant table, takes its column prefix, prepares a
 * writer description and joins it through ReescritaSim with the column list that layout builds for
 * the context's year. For the ledger kinds it then names the columns that a consortium line leaves
 * out. The table lookup has to come first, because layout does not reject unknown codes. Nothing
 * is kept between calls: the result depends on the code and the context passed in.
 */
#include "HistoricoBalancetesSim.h"

#include "BalancetesSim.h"

#include <stdexcept>

namespace {

using F = FormaLinhaSim;

// Holds plain pointers to string literals so that the table can be constexpr; they become Qt
// strings only at the point of use.
struct BalanceteHistoricoSim {
    const char *codigo;
    const char *prefixo;
    bool razao;   // a ledger kind: consortium and unit layouts
};

// Order does not matter here, since the lookup compares the whole code. The prefixes are repeated
// as literals in layout, so a new or renamed entry needs a matching change there, and a new ledger
// kind must also be considered for the consortium exclusions further down.
constexpr BalanceteHistoricoSim Balancetes[] = {
    {"304", "DX", false}, {"302", "BD", false}, {"301", "BR", false}, {"303", "RX", false},
    {"306", "BB", true},  {"305", "BC", true},  {"307", "BE", true},  {"308", "BA", true},
};

// Returns the columns in line order, so where an element is added matters as much as its name. The
// code must already be known to the table: whatever is not matched by an earlier test ends up with
// the 308 columns.
std::vector<ElementoSim> layout(const QString &codigo, const SimContexto &ctx)
{
    // Decides on the source columns of 302 and 301 only. Kinds 305, 307 and 308 list theirs
    // whatever the year, and 303, 304 and 306 have none.
    const bool de2015 = ctx.Exercicio >= 2015;
    // These two kinds share one shape and differ in the prefix and in the word for the movement:
    // 304 yields DX_PAGO_MES and DX_PAGO_ATE_MES, 303 yields RX_ARRECADA_MES and
    // RX_ARRECADA_ATE_MES. The year plays no part.
    if (codigo == u"304" || codigo == u"303") {
        const QString k = codigo == u"304" ? QStringLiteral("DX") : QStringLiteral("RX");
        const QString movimento = codigo == u"304" ? QStringLiteral("PAGO") : QStringLiteral("ARRECADA");
        return {elemento::lido(k + QStringLiteral("_EXERCICIO"), F::Bruto),
                elemento::lido(k + QStringLiteral("_CODIGO_ORGAO")),
                elemento::lido(k + QStringLiteral("_CODIGO_UNIDADE")),
                elemento::lido(k + QStringLiteral("_CODIGO_CONTA"), F::Bruto),
                elemento::lido(k + QStringLiteral("_DATA_REFERENCIA"), F::Bruto),
                elemento::lido(k + QStringLiteral("_TIPO_BALANCETE")),
                elemento::lido(k + QStringLiteral("_ANULA_MES"), F::Valor),
                elemento::lido(k + QStringLiteral("_ANULA_ATE_MES"), F::Valor),
                elemento::lido(k + u'_' + movimento + QStringLiteral("_MES"), F::Valor),
                elemento::lido(k + u'_' + movimento + QStringLiteral("_ATE_MES"), F::Valor)};
    }
    if (codigo == u"302") {
        // Built in pieces because the columns that came with 2015 sit in two places, after the
        // element and at the very end. An Exercicio of 2014 gives 10 + 25 = 35 columns, 2015 gives
        // 10 + 2 + 25 + 4 = 41.
        std::vector<ElementoSim> l = elemento::lidos({{"BD_EXERCICIO", F::Bruto},
                                                      {"BD_CODIGO_ORGAO", F::Texto},
                                                      {"BD_CODIGO_UNIDADE", F::Texto},
                                                      {"BD_COD_FUNCAO", F::Texto},
                                                      {"BD_COD_SUNFUNCAO", F::Texto},
                                                      {"BD_COD_PROGRAMA", F::Texto},
                                                      {"BD_COD_PA", F::Texto},
                                                      {"BD_NUMERO_PA", F::Texto},
                                                      {"BD_NUMERO_SUBPA", F::Texto},
                                                      {"BD_ELEMENTO", F::Texto}});
        if (de2015)
            elemento::acrescenta(l, elemento::lidos({{"BD_GRUPO_FONTE", F::Texto}, {"BD_ESPECIFICA_FONTE", F::Texto}}));
        elemento::acrescenta(l, elemento::lidos({{"BD_DATA_REFERENCIA", F::Bruto},
                                                 {"BD_TIPO_BALANCETE", F::Texto},
                                                 {"BD_VALOR_FIXADO", F::Valor},
                                                 {"BD_SUPLEMENTADO_MES", F::Valor},
                                                 {"BD_SUPLEMENTADO_ATE_MES", F::Valor},
                                                 {"BD_ANULADO_MES", F::Valor},
                                                 {"BD_ANUALDO_ATE_MES", F::Valor},
                                                 {"BD_SUB_TRANSPOSICAO_MES", F::Valor},
                                                 {"BD_SUB_TRANSPOSICAO_ATE_MES", F::Valor},
                                                 {"BD_ADD_TRANSPOSICAO_MES", F::Valor},
                                                 {"BD_ADD_TRANSPOSICAO_ATE_MES", F::Valor},
                                                 {"BD_SALDO", F::Valor},
                                                 {"BD_EMPENHADO_MES", F::Valor},
                                                 {"BD_EMPENHADO_ATE_MES", F::Valor},
                                                 {"BD_ANULA_EMPENHO_MES", F::Valor},
                                                 {"BD_ANULA_EMPENHO_ATE_MES", F::Valor},
                                                 {"BD_EMPENHADO_A_PAGAR", F::Valor},
                                                 {"BD_LIQUIDADO_MES", F::Valor},
                                                 {"BD_LIQUIDADO_ATE_MES", F::Valor},
                                                 {"BD_ESTORNO_LIQ_MES", F::Valor},
                                                 {"BD_ESTORNO_LIQ_ATE_MES", F::Valor},
                                                 {"BD_PAGO_MES", F::Valor},
                                                 {"BD_PAGO_ATE_MES", F::Valor},
                                                 {"BD_ESTORNO_PAGO_MES", F::Valor},
                                                 {"BD_ESTORNO_PAGO_ATE_MES", F::Valor}}));
        // Uses the same condition as the source group above; the two must change together or the
        // line would mix both layouts.
        if (de2015)
            elemento::acrescenta(l, elemento::lidos({{"BD_FONTE_MENOS_MES", F::Valor},
                                                     {"BD_FOTE_MENOS_ATEMES", F::Valor},
                                                     {"BD_FONTE_MAIS_MES", F::Valor},
                                                     {"BD_FONTE_MAIS_ATEMES", F::Valor}}));
        return l;
    }
    if (codigo == u"301") {
        // The complement column is never read: from 2016 the rubric ends with "000".
        const bool complemento = de2015 && ctx.anoCompetencia() >= u"2016";
        // Comes to 11 columns before 2015 and 13 from then on; the complement changes the form of
        // the rubric, not the number of columns.
        std::vector<ElementoSim> l = elemento::lidos({{"BR_EXERCICIO", F::Bruto},
                                                      {"BR_CODIGO_ORGAO", F::Texto},
                                                      {"BR_CODIGO_UNIDADE", F::Texto}});
        // The form hangs on two years. With Exercicio 2015 and competence "2015" the rubric is
        // plain text; with competence "2016" it takes the complement form; with Exercicio 2014 it
        // stays plain whatever the competence. The competence year is compared as text, which
        // orders correctly for four-digit years.
        l.push_back(elemento::lido(QStringLiteral("BR_CODIGO_RUBRICA"), complemento ? F::TextoComplemento : F::Texto));
        if (de2015)
            elemento::acrescenta(l, elemento::lidos({{"BR_GRUPO_FONTE", F::Texto}, {"BR_ESPECIFICA_FONTE", F::Texto}}));
        elemento::acrescenta(l, elemento::lidos({{"BR_DATA_REFERENCIA", F::Bruto},
                                                 {"BR_TIPO_BALANCETE", F::Texto},
                                                 {"BR_PREVISAO", F::Valor},
                                                 {"BR_ANULACAO_MES", F::Valor},
                                                 {"BR_ANULACAO_ATE_MES", F::Valor},
                                                 {"BR_ARECADADO_MES", F::Valor},
                                                 {"BR_ARRECADADO_ATE_MES", F::Valor}}));
        return l;
    }
    // The ledger kinds in their unit layout; the consortium's leaves out the
    // columns of DescricaoRegistroSim::linhaConsorcio.
    const QString k = codigo == u"306"   ? QStringLiteral("BB")
                      : codigo == u"305" ? QStringLiteral("BC")
                      : codigo == u"307" ? QStringLiteral("BE")
                                         : QStringLiteral("BA");
    // Captures the prefix by reference, which is fine as the lambda is used only inside this
    // function. For 306, c("_DEBITOS") gives BB_DEBITOS.
    const auto c = [&k](const char *sufixo) { return k + QString::fromLatin1(sufixo); };
    std::vector<ElementoSim> l{elemento::lido(c("_EXERCICIO"), F::Bruto), elemento::lido(c("_UNIDADE_GESTORA"), F::Bruto),
                               elemento::lido(c("_CONTA_CONTABIL"))};
    // The columns that tell the ledger kinds apart go between the account and the reference date.
    // The last branch stands for 308 without testing for it, just as the prefix choice above falls
    // back to BA.
    if (codigo == u"306")
        elemento::acrescenta(l, elemento::lidos({{"BB_BANCO", F::Texto}, {"BB_AGENCIA", F::Texto}, {"BB_CONTA", F::Texto}}));
    else if (codigo == u"305")
        elemento::acrescenta(l, elemento::lidos({{"BC_ATRIBUTO", F::Texto},
                                                 {"BC_GRUPO_FONTE", F::Texto},
                                                 {"BC_ESPECIFICA_FONTE", F::Texto}}));
    else if (codigo == u"307")
        elemento::acrescenta(l, elemento::lidos({{"BE_CODIGO_RUBRICA", F::Texto},
                                                 {"BE_GRUPO_FONTE", F::Texto},
                                                 {"BE_ESPECIFICA_FONTE", F::Texto}}));
    else
        elemento::acrescenta(l, elemento::lidos({{"BA_CODIGO_ORGAO", F::Texto},
                                                 {"BA_CODIGO_UNIDADE", F::Texto},
                                                 {"BA_COD_FUNCAO", F::Texto},
                                                 {"BA_COD_SUNFUNCAO", F::Texto},
                                                 {"BA_COD_PROGRAMA", F::Texto},
                                                 {"BA_COD_PA", F::Texto},
                                                 {"BAD_NUMERO_PA", F::Texto},
                                                 {"BA_NUMERO_SUBPA", F::Texto},
                                                 {"BA_ELEMENTO", F::Texto},
                                                 {"BA_GRUPO_FONTE", F::Texto},
                                                 {"BA_ESPECIFICA_FONTE", F::Texto}}));
    l.push_back(elemento::lido(c("_DATA_REFERENCIA"), F::Bruto));
    // Must stay between the date and the opening balance: 305 then runs 3 + 3 + 1 + 2 + 6 = 15
    // columns, against 13 for 306 and 307.
    if (codigo == u"305")
        elemento::acrescenta(l, elemento::lidos({{"BC_CONTA_INTRAGOVERNAMENTAL", F::Texto},
                                                 {"BC_CODIGO_ORGAO_REPASSE", F::Bruto}}));
    // The closing nature as stored, whatever the balance.
    elemento::acrescenta(l, {elemento::lido(c("_NAT_SALDO_INICIAL")), elemento::lido(c("_SALDO_INICIAL"), F::Valor),
                             elemento::lido(c("_DEBITOS"), F::Valor), elemento::lido(c("_CREDITO"), F::Valor),
                             elemento::lido(c("_NAT_SALDO_FINAL")), elemento::lido(c("_SALDO_FINAL"), F::Valor)});
    // Closes the line after the balances, bringing 308 to 3 + 11 + 1 + 6 + 1 = 22 columns.
    if (codigo == u"308")
        l.push_back(elemento::lido(QStringLiteral("BA_EXERCICIO_ORC_RP"), F::Bruto));
    return l;
}

} // namespace

// Throws std::invalid_argument for a code that is not in the table; otherwise returns a
// description built afresh for this context, so a change of year or of government reading needs a
// new call.
DescricaoRegistroSim HistoricoBalanceteSim(const QString &codigo, const SimContexto &ctx)
{
    const auto b = std::find_if(std::begin(Balancetes), std::end(Balancetes),
                                [&codigo](const BalanceteHistoricoSim &x) { return codigo == QLatin1String(x.codigo); });
    // Has to stand before b is dereferenced and before layout runs, which would otherwise treat
    // the unknown code as 308.
    if (b == std::end(Balancetes))
        throw std::invalid_argument("no balance kind " + codigo.toStdString());
    const QString prefixo = QString::fromLatin1(b->prefixo);
    // The ledger description serves as the starting point for all eight kinds, including the four
    // that are not ledgers; their own columns come from layout.
    DescricaoRegistroSim escritor = DescricaoRazaoSim(codigo, prefixo, QString(), QString(), QString(), QString());
    // Set before ReescritaSim is called, as that call takes escritor as its input.
    escritor.leituraPorGoverno = ctx.PorGoverno;
    DescricaoRegistroSim d = ReescritaSim(escritor, InicioLinhaSim::Municipio, layout(codigo, ctx));
    if (b->razao) {
        // Names the columns to drop, not those to keep. They have to match the names layout
        // produces, so a column renamed there must be renamed here too. For 308 the list is
        // BA_UNIDADE_GESTORA, BA_CODIGO_ORGAO and BA_CODIGO_UNIDADE; 306 and 307 drop only their
        // _UNIDADE_GESTORA.
        QStringList fora{prefixo + QStringLiteral("_UNIDADE_GESTORA")};
        if (codigo == u"305")
            fora << QStringLiteral("BC_CONTA_INTRAGOVERNAMENTAL") << QStringLiteral("BC_CODIGO_ORGAO_REPASSE");
        if (codigo == u"308")
            fora << QStringLiteral("BA_CODIGO_ORGAO") << QStringLiteral("BA_CODIGO_UNIDADE");
        // Assigned for ledger kinds only; for 301 to 304 the member stays as ReescritaSim left it.
        d.linhaConsorcio = DescricaoRegistroSim::LinhaConsorcio{prefixo + QStringLiteral("_EXERCICIO"), fora};
    }
    d.codigoLinha = codigo;
    return d;
}
