/*
 * Stages the month's bank transfers and payment reversals from a single UNION query, one row per
 * bank movement. The query tags each row with a step, and the elements read that tag to choose the
 * record type and the reason text. A small state object shared by the description's callbacks
 * settles at the start of a run how far back the reversals reach, and later keeps their title from
 * being shown twice. The start callback has to run before the source query is built, because the
 * query text depends on its result.
 */
#include "TransferenciasFinanceirasSim.h"

#include "platform/Database.h"
#include "sim/core/ContaBancariaSim.h"
#include "sim/core/OrdemEscritoresSim.h"

#include <memory>

namespace {

// The values are the literals 1 and 2 in the first column of the two SELECTs in fonte, so a change
// here needs the same change there. They also set the order: transfers sort before reversals.
enum Passo { Transferencia = 1, Estorno = 2 };

int passo(const RegistroSim &r)
{
    return int(r.origem()->integer(QStringLiteral("PASSO")));
}

using ContaEf = ContaBancariaSim;

// The bank, agency and account of the movement's origin ("O") or destination
// ("D") account; bank 999 stands for the entity's cash: its code by entity
// type and zeros.
// The fields of a side's account, named once per element.
struct CamposContaEf {
    // The suffix must match the aliases camposConta writes: "O" gives BANCO_O, AGENCIA_O and so
    // on.
    explicit CamposContaEf(const QString &lado)
        : banco(QStringLiteral("BANCO_") + lado), agencia(QStringLiteral("AGENCIA_") + lado),
          agenciaDv(QStringLiteral("AGENCIADV_") + lado), conta(QStringLiteral("CONTA_") + lado),
          contaDv(QStringLiteral("CONTADV_") + lado)
    {
    }
    QString banco, agencia, agenciaDv, conta, contaDv;
};

ContaEf contaDe(const SimContexto &ctx, const RegistroSim &r, const CamposContaEf &campos)
{
    const QVariant banco = r.valorCampo(campos.banco);
    if (!banco.isNull() && banco.toInt() == 999) {
        // With bank 999 the agency and account of the row are ignored. Entity type 1 gives 1000,
        // type 2 gives 2000 and any other type 3000, each with agency 000000 and account
        // 0000000000.
        const QString caixa = ctx.TipoEntidadeSim == 1 ? QStringLiteral("1000")
            : ctx.TipoEntidadeSim == 2                 ? QStringLiteral("2000")
                                                       : QStringLiteral("3000");
        return {caixa, QStringLiteral("000000"), QStringLiteral("0000000000")};
    }
    return ContaBancariaSimDe(banco, r.valorCampo(campos.agencia), r.valorCampo(campos.agenciaDv),
                              r.valorCampo(campos.conta), r.valorCampo(campos.contaDv));
}

// One element for one part of the account, picked by the member pointer. The whole account is
// worked out again for each column, so bank, agency and number of a side come from the same rule,
// cash included.
ElementoSim colunaConta(const QString &coluna, const QString &lado, QString ContaEf::*parte)
{
    return elemento::texto(coluna, [campos = CamposContaEf(lado), parte](ExecucaoRegistroSim &e,
                                                                        const RegistroSim &r) -> QVariant {
        return contaDe(e.contexto(), r, campos).*parte;
    });
}

// The account columns of a side under the aliases the rules read.
QString camposConta(const QString &contaAlias, const QString &agenciaAlias, const QString &lado)
{
    // The side is also the alias suffix: for DC, AD and D the text begins "AD.AGEBANCO AS BANCO_D"
    // and ends "DC.CONDV AS CONTADV_D".
    return QStringLiteral("%2.AGEBANCO AS BANCO_%3, %2.AGENUMERO AS AGENCIA_%3, %2.AGEDV AS AGENCIADV_%3, "
                          "%1.CONNUMERO AS CONTA_%3, %1.CONDV AS CONTADV_%3")
        .arg(contaAlias, agenciaAlias, lado);
}

// Transfers, numbered within their day and the account the money left
// (credit), and reversals, within their day and debit account (which stands
// for both sides), each by key. Per governo both keep the movements whose
// debit account belongs to a unit of the governo; the older window tests that
// unit per row, so a row it leaves out keeps its number.
QString fonte(const PerfilSim &perfil, bool estornosAteOMes)
{
    // The LEFT JOINs keep a movement that lacks a credit or debit account or an agency; its
    // account fields are then null. CC and AC serve the credit side, DC and AD the debit side.
    const QString contas = QStringLiteral(
        " FROM MOV_BANCO M LEFT JOIN CONTA CC ON CC.CONCOD = M.MBACONTACREDITO "
        "LEFT JOIN AGENCIA AC ON AC.AGECOD = CC.CONAGENCIA LEFT JOIN CONTA DC ON DC.CONCOD = M.MBACONTADEBITO "
        "LEFT JOIN AGENCIA AD ON AD.AGECOD = DC.CONAGENCIA");
    // This is an inner join, so it drops a movement whose debit account has no unit in the
    // governo. It acts before ROW_NUMBER is computed, so the numbering counts only the rows that
    // remain.
    const QString governo = perfil.porGoverno
        ? QStringLiteral(" JOIN UNIDADEORCAMENTARIA UG ON DC.CONORGAO || DC.CONUNIDADEORCAMENTARIA = "
                         "UG.UNDCODORGAO || UG.UNDCODIGO AND UG.UNDSIMINDIVIDUAL = :PGOVUFS")
        : QString();
    const QString comuns = QStringLiteral("M.MBACOD, M.MBADATALANCA, M.MBANUMDOCUMENTO, M.MBAVALOR, M.MBAHISTORICO, "
                                          "DC.CONORGAO AS UNDORGAO, DC.CONUNIDADEORCAMENTARIA AS UNDUNIDADE, ");
    // Example of SEQ: two transfers of one day out of the same credit account, with keys 10 and
    // 12, get 1 and 2; a third out of another account starts again at 1. These aliases name the
    // columns of the whole UNION.
    const QString transferencias =
        QStringLiteral("SELECT 1 AS PASSO, M.MBACONTACREDITO AS CONTASEQ, ") + comuns
        + QStringLiteral("ROW_NUMBER() OVER (PARTITION BY M.MBADATALANCA, M.MBACONTACREDITO ORDER BY M.MBACOD) AS SEQ, ")
        + camposConta(QStringLiteral("CC"), QStringLiteral("AC"), QStringLiteral("O")) + QStringLiteral(", ")
        + camposConta(QStringLiteral("DC"), QStringLiteral("AD"), QStringLiteral("D")) + contas + governo
        + QStringLiteral(" WHERE M.MBATRANSFERENCIA = '1' AND EXTRACT(MONTH FROM M.MBADATALANCA) = :MES1")
        + (perfil.porGoverno ? QStringLiteral(" AND M.MBACONTADEBITO IS NOT NULL AND M.MBACONTACREDITO IS NOT NULL")
                             : QString());
    // Columns match those of the first SELECT by position, so both lists must keep the same order
    // and number. The debit account fills both the O and the D fields, and a movement counts as a
    // reversal when either annulment reference is set.
    const QString estornos =
        QStringLiteral("SELECT 2, M.MBACONTADEBITO, ") + comuns
        + QStringLiteral("ROW_NUMBER() OVER (PARTITION BY M.MBADATALANCA, M.MBACONTADEBITO ORDER BY M.MBACOD), ")
        + camposConta(QStringLiteral("DC"), QStringLiteral("AD"), QStringLiteral("O")) + QStringLiteral(", ")
        + camposConta(QStringLiteral("DC"), QStringLiteral("AD"), QStringLiteral("D")) + contas + governo
        + QStringLiteral(" WHERE (M.MBAPAGAMENTOANULACAO IS NOT NULL OR M.MBARPPAGAMENTOANULACAO IS NOT NULL) "
                         "AND EXTRACT(MONTH FROM M.MBADATALANCA) %1 :MES2")
              .arg(estornosAteOMes ? QStringLiteral("<=") : QStringLiteral("="));
    // A UNION is ordered by column position: 1 is the step, 4 the date, 2 the account and 3 the
    // key. Rows thus arrive in the order SEQ was given, all transfers first. Moving a column in
    // the lists changes this order.
    return transferencias + QStringLiteral(" UNION ALL ") + estornos + QStringLiteral(" ORDER BY 1, 4, 2, 3");
}

struct EstadoTransferencias {
    // Set at the start of the run and read when the source query is built.
    bool estornosAteOMes = false;
    bool titulo = false;
};

// Shows the title at most once in a run. It is called for each reversal row and again after the
// source ends, so a month without reversals still gets it.
void tituloEstornos(EstadoTransferencias &estado, ExecucaoRegistroSim &e)
{
    if (estado.titulo)
        return;
    estado.titulo = true;
    e.contexto().status(QStringLiteral("ESTORNOS FINANCEIROS"));
}

} // namespace

DescricaoRegistroSim DescricaoTransferenciasEF607(const PerfilSim &perfil)
{
    using namespace elemento;
    const auto regra = [](auto f) { return RegraElementoSim(f); };
    DescricaoRegistroSim d = DescricaoRegistroDocumentoSim(QStringLiteral("607"), perfil);
    // Held by shared_ptr because the callbacks outlive this function and must see the same flags,
    // even when the description is copied.
    auto estado = std::make_shared<EstadoTransferencias>();
    // The older window's first generation in the database (an empty history)
    // also stages the reversals of the earlier months.
    d.aoIniciar = [perfil, estado](ExecucaoRegistroSim &e) {
        // Reset here so that a second run of the same description shows the title again.
        estado->titulo = false;
        // The scalar is null only when SIM_EF607 yields no row. The per-governo form
        // short-circuits before the query and always takes the reversals of the month alone.
        estado->estornosAteOMes =
            !perfil.porGoverno && e.banco().scalar(QStringLiteral("SELECT FIRST 1 1 FROM SIM_EF607")).isNull();
    };
    d.origem = [perfil, estado](const SimContexto &ctx) -> ConsultaSim {
        const int mes = ctx.mesCompetencia().toInt();
        // Both names carry the same month, one for each half of the UNION. In March both are 3:
        // transfers need month = 3, while reversals need month = 3 or, on a first generation,
        // month <= 3, which is January to March.
        return {fonte(perfil, estado->estornosAteOMes), {{QStringLiteral("MES1"), mes}, {QStringLiteral("MES2"), mes}}};
    };
    // The filter tests the debit account's organ and unit, selected as UNDORGAO and UNDUNIDADE.
    // Per governo the join in the query does this work instead.
    if (!perfil.porGoverno)
        d.filtroUnidade = FiltroUnidadeSim{QStringLiteral("UNDORGAO"), QStringLiteral("UNDUNIDADE"), true};

    std::vector<ElementoSim> e = cabecalho(QStringLiteral("EF"), QStringLiteral("607"));
    acrescenta(
        e,
        {data(QStringLiteral("EF_DATA_ESTORNO"), QStringLiteral("MBADATALANCA")),
         numero(QStringLiteral("EF_SEQ_DIA"), QStringLiteral("SEQ")),
         texto(QStringLiteral("EF_TIPO_REGISTRO"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   return passo(r) == Transferencia ? QStringLiteral("T") : QStringLiteral("E");
               })),
         colunaConta(QStringLiteral("EF_NUM_BANCO_ORIGINAL"), QStringLiteral("O"), &ContaEf::banco),
         colunaConta(QStringLiteral("EF_NUM_AGENCIA_ORIGINAL"), QStringLiteral("O"), &ContaEf::agencia),
         colunaConta(QStringLiteral("EF_NUM_CONTA_ORIGINAL"), QStringLiteral("O"), &ContaEf::conta),
         texto(QStringLiteral("EF_DOC_BANCARIO_ORIGINAL"), QStringLiteral("MBANUMDOCUMENTO")),
         colunaConta(QStringLiteral("EF_NUM_BANCO_DESTINO"), QStringLiteral("D"), &ContaEf::banco),
         colunaConta(QStringLiteral("EF_NUM_AGENCIA_DESTINO"), QStringLiteral("D"), &ContaEf::agencia),
         gravado(colunaConta(QStringLiteral("EF_NUM_CONTA_DESTINO"), QStringLiteral("D"), &ContaEf::conta)),
         linha(FormaLinhaSim::Texto, regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   // Reads the destination account set by the element just before it, so the two
                   // must stay in this order. The line takes the number without surrounding
                   // blanks.
                   return r.text(QStringLiteral("EF_NUM_CONTA_DESTINO")).trimmed();
               })),
         valor(QStringLiteral("EF_VALOR"), QStringLiteral("MBAVALOR")),
         texto(QStringLiteral("EF_MOTIVO"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   const QString historico = r.campo(QStringLiteral("MBAHISTORICO"));
                   // A transfer whose history has fewer than 3 characters gets the standard text:
                   // "TR" is replaced, "TED" is kept. A reversal keeps its history as it is, even
                   // when empty.
                   return passo(r) == Transferencia && historico.size() < 3 ? QStringLiteral("Transferencias entre contas")
                                                                            : historico;
               })),
         fixo(QStringLiteral("EF_TIPO_DOC_ORIGINAL"), QStringLiteral("2")),
         competencia(QStringLiteral("EF_COMPETENCIA")),
         envio(QStringLiteral("TPENVIO"), QStringLiteral("M")),
         linha(FormaLinhaSim::Bruto, regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   // Turns the competence from MMYYYY into YYYYMM: "032015" gives "2015" + "03" =
                   // "201503".
                   const QString c = r.text(QStringLiteral("EF_COMPETENCIA"));
                   return c.mid(2, 4) + c.left(2);
               })),
         gravado(numero(QStringLiteral("EF_MOVIMENTO"), QStringLiteral("MBACOD")))});
    if (perfil.porGoverno)
        e.push_back(governo());
    d.elementos = std::move(e);
    // No row is refused here. Since transfers sort first, the title appears just before the first
    // reversal is handled.
    d.verifica = [estado](ExecucaoRegistroSim &x, RegistroSim &r) {
        if (passo(r) == Estorno)
            tituloEstornos(*estado, x);
        return true;
    };
    d.aposOrigem = [estado](ExecucaoRegistroSim &x) { tituloEstornos(*estado, x); };
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &c,
                           const QString &textoBanco, int) -> std::optional<AchadoSim> {
        // Every refusal is reported as an error with the database's own text, whatever its cause.
        // The bank document comes from the staged columns, the movement key from the source row.
        return AchadoSim{OcorrenciaErro, QStringLiteral("607-Transferências"), QStringLiteral("Movimento Bancário"),
                         QString(), textoBanco, TextoColunaSim(c, QStringLiteral("EF_DOC_BANCARIO_ORIGINAL")),
                         o.text(QStringLiteral("MBACOD")), std::nullopt};
    };
    return d;
}

void ef2015Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoTransferenciasEF607(PerfilSim::de(ctx)), ctx, db);
}

void RegistraEscritoresTransferenciasFinanceiras(RegistroEscritoresSim &registro)
{
    // The registry gets a function, not a finished description, so the profile is taken from the
    // context in use at the time of the call.
    registro.registraDescrito(QStringLiteral("ef2015"),
                              [](const SimContexto &c) { return DescricaoTransferenciasEF607(PerfilSim::de(c)); });
}
