/*
 * Describes how the month's commitment annulments (606), liquidation reversals (610) and payment
 * reversals (611) become staged rows, and what a refused insert leaves behind. A shared frame
 * supplies the month's query, the header and the commitment columns; each kind appends its own
 * columns, then the closing ones. The 2009 and audit variants take a finished description and
 * override parts of it, so a change to a current description reaches the variants built on it. The
 * lambdas stored in a description run later, inside ExecutaRegistroSim, so they hold what they
 * need by value or shared pointer. Two audit descriptions start from staged commitments and notes
 * instead, and annul what the base no longer backs.
 */
#include "AnulacoesEstornosSim.h"

#include "platform/Database.h"
#include "sim/blocks/despesa/EmpenhosSim.h"
#include "sim/blocks/despesa/LiquidacoesSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "platform/Text.h"

#include <QDate>
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

// The row counter stays at its start while staging: the LINHA of the findings.
constexpr int LinhaStaging = 100;

// TABELA of the audit's payment reversal findings.
const QString TabelaEstornoAuditoria = QStringLiteral("610-Estorno Pagamento");

QString limpo(const QString &texto)
{
    return RemoveCaracteresInvalidos(texto);
}

// The frame settings the three kinds share: the source of the month (the
// columns of the documents of tabelas by the month of colunaData, in the order
// of chave; per governo of the governo's units, in the older window filtered
// per row), the commitment columns after the header and, for the reversals,
// the commitment in Edit6. The staged commitment dates of the month's
// documents are read once per writer.
DescricaoRegistroSim base(const QString &codigo, const QString &prefixo, const PerfilSim &perfil,
                          const QString &colunas, const QString &tabelas, const QString &colunaData,
                          const QString &chave, bool mostraEmpenho)
{
    DescricaoRegistroSim d = DescricaoRegistroDocumentoSim(codigo, perfil);
    if (!perfil.porGoverno)
        d.filtroUnidade = FiltroUnidadeSim{QStringLiteral("EMPORGAO"), QStringLiteral("EMPUNIDADE"), true, true};
    // The condition compares the month number alone and is shared by the source query and the
    // query for the commitment numbers, so both look at the same documents. The competence month
    // goes in as an integer: "03" is bound as 3.
    const QString doMes = QStringLiteral(" WHERE EXTRACT(MONTH FROM %1) = :MES").arg(colunaData);
    const QString sql = QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + tabelas
        + JuncaoGovernoEmpenhoSim(perfil) + doMes + QStringLiteral(" ORDER BY ") + chave;
    d.origem = [sql](const SimContexto &ctx) -> ConsultaSim {
        return {sql, {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
    };
    // This query relies on tabelas giving EMPENHO the alias E, as the three kinds do. It leaves
    // out the governo join, so it may name more commitments than the source returns; the extra
    // ones only add dates that no row asks for.
    const QString numeros = QStringLiteral("SELECT DISTINCT E.EMPNUMERO FROM ") + tabelas + doMes;
    auto datas = std::make_shared<DatasEmpenhoStagedSim>(
        [numeros](const SimContexto &ctx) -> ConsultaSim {
            return {numeros, {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
        },
        false);
    // The cache is shared between this hook and the commitment columns, which is why it sits in a
    // shared pointer: the hook fills the same object the columns read. It is emptied before it is
    // filled, so that running one description twice does not mix the dates of two months. The
    // lambda takes its copy of the pointer here, before the pointer is moved into the columns
    // below.
    d.aoIniciar = [datas](ExecucaoRegistroSim &e) {
        datas->limpa();
        datas->antecipa(e);
    };
    d.elementos = elemento::cabecalho(prefixo, codigo);
    elemento::acrescenta(d.elementos, ColunasEmpenhoDocumentoSim(prefixo, std::move(datas)));
    // With mostraEmpenho the check serves only to show the commitment's number as each row passes.
    // It returns true every time, so it drops no row, and the display callback is optional and
    // tested before use.
    if (mostraEmpenho)
        d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
            if (e.contexto().mostraDado)
                e.contexto().mostraDado(r.campo(QStringLiteral("EMPNUMERO")));
            return true;
        };
    return d;
}

// Appends the columns that close a record: the competence, the document's own code and, for a
// profile per governo, the governo. It pushes to the end of the list, so a kind has to add its own
// columns before calling it.
void fecha(DescricaoRegistroSim &d, const QString &prefixo, const PerfilSim &perfil, ElementoSim codigoDocumento)
{
    d.elementos.push_back(elemento::competencia(prefixo + QStringLiteral("_COMPETENCIA")));
    d.elementos.push_back(elemento::gravado(std::move(codigoDocumento)));
    if (perfil.porGoverno)
        d.elementos.push_back(elemento::governo());
}

// A justification: trimmed, then cleaned.
ElementoSim justificativa(const QString &coluna, const QString &campo)
{
    return elemento::texto(coluna, [campo](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
        return limpo(r.campo(campo).trimmed());
    });
}

// Annulments and liquidation reversals: a foreign key with the kind's text, a
// document staged already in silence, anything else with the database's text.
std::optional<AchadoSim> recusaDocumento(const QString &tabela, const QString &relacao, const QString &textoEstrangeira,
                                         const QString &numero, const QString &textoBanco)
{
    // The database's message is the only input for the choice. A foreign key refusal gets the
    // kind's wording, a duplicate gives no finding, and any other refusal leaves the switch and
    // reports the message itself.
    switch (ClassificaRecusaSim(textoBanco)) {
    case RecusaSim::ChaveEstrangeira:
        return AchadoSim{OcorrenciaErro, tabela, relacao, QString(), textoEstrangeira, numero, numero, LinhaStaging};
    case RecusaSim::ChavePrimaria:
        return std::nullopt;
    case RecusaSim::Outra:
        break;
    }
    // The number fills two places because a finding keeps a document's note apart from its
    // commitment number, as the payment reversals below show. For annulments and liquidation
    // reversals both places carry the commitment.
    return AchadoSim{OcorrenciaErro, tabela, relacao, QString(), textoBanco, numero, numero, LinhaStaging};
}

// --- 606 ------------------------------------------------------------------------

// The balance of the commitment's appropriation on the annulment's day, the
// TOTAL of the database's own SP_SALDO_DOTACAO_EMPENHO (a customer's database
// computes it its way), called once per annulment.
QVariant saldoDotacao(ExecucaoRegistroSim &e, const RegistroSim &r)
{
    platform::Query &q = e.preparada(QStringLiteral(
        "SELECT TOTAL FROM SP_SALDO_DOTACAO_EMPENHO(:DATASEL, :DOTACAOSEL, :DATAOCO, :CODSEL, :EMPSEL, :VALSEL)"));
    // Only the annulment's date, the appropriation and the commitment change from one call to the
    // next. The other three parameters are the same for every row, so the balance returned depends
    // on the annulment's own row and on what the base holds at that moment.
    q.bind({{QStringLiteral("DATASEL"), r.valorCampo(QStringLiteral("EMADATA"))},
            {QStringLiteral("DOTACAOSEL"), r.valorCampo(QStringLiteral("EMPDOTACAO"))},
            {QStringLiteral("DATAOCO"), QDate(9999, 12, 31)},
            {QStringLiteral("CODSEL"), QStringLiteral("0")},
            {QStringLiteral("EMPSEL"), r.valorCampo(QStringLiteral("EMPNUMERO"))},
            {QStringLiteral("VALSEL"), QVariant::fromValue(Currency())}})
        .exec();
    // A procedure that returns no row counts as a balance of zero, so the annulment is still
    // staged and its resulting value is then just the amount annulled.
    return QVariant::fromValue(q.next() ? Currency::fromVariant(q.value(0)) : Currency());
}

} // namespace

// The annulments with their commitments' columns.
const QString ColunasAnulacoes = QStringLiteral("E.EMPORGAO, E.EMPUNIDADE, E.EMPDATA, E.EMPNUMERO, E.EMPDOTACAO, A.*");
const QString TabelasAnulacoes = QStringLiteral("EMPENHO E JOIN EMPENHOANULACAO A ON E.EMPCOD = A.EMAEMPENHO");
// Built from the two constants above it when the program starts. Constants of one source file are
// initialised in the order they are written, so this one has to stay below both.
const QString SelecaoAnulacoes =
    QStringLiteral("SELECT ") + ColunasAnulacoes + QStringLiteral(" FROM ") + TabelasAnulacoes;

// Builds the current annulments' description: the shared frame first, then the kind's columns, the
// closing columns, the refusal rule and the control totals. The last argument of the frame is
// false, so no check is installed and commitment numbers are not shown during the run.
DescricaoRegistroSim DescricaoAnulacoesAE606(const PerfilSim &perfil)
{
    using namespace elemento;
    const QString ae = QStringLiteral("AE");
    DescricaoRegistroSim d =
        base(QStringLiteral("606"), ae, perfil, ColunasAnulacoes, TabelasAnulacoes, QStringLiteral("A.EMADATA"),
             QStringLiteral("A.EMACOD"), false);
    // AE_VALOR_ATUAL is the sum of two columns of the same record, not of source fields, so it has
    // to stay after both of them. With a balance of 1000.00 and an annulment of 250.00 it becomes
    // 1250.00: what is annulled returns to the appropriation.
    acrescenta(d.elementos,
               {texto(QStringLiteral("AE_NOTA_ANULADA"), QStringLiteral("EMANOTA")),
                anoMes(QStringLiteral("AE_DATA_REFERENCIA")),
                data(QStringLiteral("AE_DATA_ANULACAO"), QStringLiteral("EMADATA")),
                texto(QStringLiteral("AE_MODALIDADE"), QStringLiteral("EMAMODALIDADE")),
                texto(QStringLiteral("AE_HISTORICO"),
                      [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                          return limpo(r.campo(QStringLiteral("EMAHISTORICO")));
                      }),
                // The appropriation's balance on the annulment's day.
                valor(QStringLiteral("AE_VALOR_ANTERIOR"), saldoDotacao),
                valor(QStringLiteral("AE_VALOR_NOTA_ANULADO"), QStringLiteral("EMAVALOR")),
                valor(QStringLiteral("AE_VALOR_ATUAL"), [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                    return QVariant::fromValue(r.money(QStringLiteral("AE_VALOR_ANTERIOR"))
                                               + r.money(QStringLiteral("AE_VALOR_NOTA_ANULADO")));
                })});
    fecha(d, ae, perfil, numero(QStringLiteral("AE_CODIGO_ANULACAO"), QStringLiteral("EMACOD")));
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                           const QString &textoBanco, int) {
        return recusaDocumento(QStringLiteral("606-Anulação Empenho"), QStringLiteral("Empenhos"),
                               QStringLiteral("Registro não localizado na Tabela de Empenhos"),
                               TextoColunaSim(c, QStringLiteral("AE_EMPENHO")), textoBanco);
    };
    // The 2009 variant starts from this description and clears colunasSomatorio, comparacao,
    // escalaresAntecipados and registraSemLinhas one by one. A control setting added here
    // therefore reaches that variant too, unless it is also cleared there.
    d.colunasSomatorio = {QStringLiteral("AE_VALOR_NOTA_ANULADO")};
    // The two sides compared are the sum of EMAVALOR over the base's annulments, picked by
    // EMADATA, and the sum of AE_VALOR_NOTA_ANULADO over SIM_AE606, picked by its competence. The
    // base's side joins the commitment, as the source query does.
    ComparaDocumentoSim(d, {QStringLiteral("SUM(EMAVALOR)"),
                            QStringLiteral("FROM EMPENHOANULACAO JOIN EMPENHO ON EMAEMPENHO = EMPCOD"),
                            QStringLiteral("EMADATA"), QStringLiteral("SIM_AE606"), QStringLiteral("AE_VALOR_NOTA_ANULADO"),
                            QStringLiteral("AE_COMPETENCIA")});
    // The control totals are registered in a month without annulments too.
    d.registraSemLinhas = true;
    return d;
}

// A reversal points to a liquidation and only through it to a commitment, so the source joins the
// three tables and takes the commitment's columns from E and the liquidation's date from L. Unlike
// the annulments, this kind has no summed column and no comparison, and it shows each commitment's
// number as it goes.
DescricaoRegistroSim DescricaoEstornosLiquidacaoEL610(const PerfilSim &perfil)
{
    using namespace elemento;
    const QString el = QStringLiteral("EL");
    DescricaoRegistroSim d =
        base(QStringLiteral("610"), el, perfil,
             QStringLiteral("E.EMPORGAO, E.EMPUNIDADE, E.EMPDATA, E.EMPNUMERO, A.*, L.LIQCOD, L.LIQDATA"),
             QStringLiteral("EMPENHO E JOIN LIQUIDACAO L ON E.EMPCOD = L.LIQEMPENHO "
                            "JOIN LIQUIDACAOANULACAO A ON L.LIQCOD = A.LQALIQUIDACAO"),
             QStringLiteral("A.LQADATA"), QStringLiteral("A.LQACOD"), true);
    acrescenta(d.elementos, {data(QStringLiteral("EL_DATA_LIQUIDACAO"), QStringLiteral("LIQDATA")),
                             data(QStringLiteral("EL_DATA_ESTORNO"), QStringLiteral("LQADATA")),
                             anoMes(QStringLiteral("EL_DATA_REFERENCIA")),
                             texto(QStringLiteral("EL_CONTADOR"), QStringLiteral("LQARESPONSAVEL")),
                             justificativa(QStringLiteral("EL_JUSTIFICATIVA"), QStringLiteral("LQAJUSTIFICATIVA"))});
    fecha(d, el, perfil, numero(QStringLiteral("EL_CODIGO_ESTORNO"), QStringLiteral("LQACOD")));
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                           const QString &textoBanco, int) {
        return recusaDocumento(QStringLiteral("610-Estorno Liquidação"), QStringLiteral("liquidação"),
                               QStringLiteral("Registro dnão localizado na Tabela de Liquidação"),
                               TextoColunaSim(c, QStringLiteral("EL_EMPENHO")), textoBanco);
    };
    return d;
}

// The older window's annulments: the same columns and month as the current ones, with the file's
// block and order replaced, no control totals, and a table name without the code in the findings.
DescricaoRegistroSim DescricaoAnulacoes2009AE606()
{
    DescricaoRegistroSim d = DescricaoAnulacoesAE606(PerfilSim{2009, false});
    // The shared frame installs a unit filter per row for a profile that is not per governo. It is
    // removed here, so that the rows of every unit pass; the audit description built on this one
    // puts its own unit condition into the query.
    d.filtroUnidade.reset();
    d.arquivo.bloco = QStringLiteral("B");
    d.arquivo.ordem = QStringLiteral("23");
    d.colunasSomatorio.clear();
    d.comparacao = nullptr;
    d.escalaresAntecipados = nullptr;
    d.registraSemLinhas = false;
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                           const QString &textoBanco, int) {
        return recusaDocumento(QStringLiteral("Anulação Empenho"), QStringLiteral("Empenhos"),
                               QStringLiteral("Registro não localizado na Tabela de Empenhos"),
                               TextoColunaSim(c, QStringLiteral("AE_EMPENHO")), textoBanco);
    };
    return d;
}

namespace {
const QString TabelaAnulacaoAuditoria = QStringLiteral("606-Anulação Empenho");
} // namespace

// Narrows the 2009 annulments to the audit's unit by replacing the source query. The hook that
// reads the commitment dates is inherited unchanged and still covers the whole month; the filter
// reduces the rows, not the dates read ahead.
DescricaoRegistroSim DescricaoAnulacoesAuditoria2009AE606(const PerfilSim &perfil, const QString &filtro)
{
    DescricaoRegistroSim d = DescricaoAnulacoes2009AE606();
    // The unit filter on the source and its count, the filtered source by commitment number.
    const FiltroOrigemAuditoriaSim f =
        FiltraOrigemAuditoriaSim(perfil, filtro, QStringLiteral("E.EMPORGAO"), QStringLiteral("E.EMPUNIDADE"));
    // The filter's parameters are copied on every call before the month is added, so the captured
    // set stays as it was and a second call does not bind MES twice. The condition is joined
    // straight after the month's test, and its parameters are bound by name.
    d.origem = [f](const SimContexto &ctx) -> ConsultaSim {
        platform::Params p = f.parametros;
        p.emplace_back(QStringLiteral("MES"), ctx.mesCompetencia().toInt());
        return {SelecaoAnulacoes + QStringLiteral(" WHERE EXTRACT(MONTH FROM A.EMADATA) = :MES") + f.condicao
                    + (f.ativo() ? QStringLiteral(" ORDER BY E.EMPNUMERO") : QStringLiteral(" ORDER BY A.EMACOD")),
                p};
    };
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                           const QString &textoBanco, int) {
        return recusaDocumento(TabelaAnulacaoAuditoria, QStringLiteral("Empenhos"),
                               QStringLiteral("Registro não localizado na Tabela de Empenhos"),
                               TextoColunaSim(c, QStringLiteral("AE_EMPENHO")), textoBanco);
    };
    AplicaEnvioPerfilSim(d, perfil);
    AplicaFiltroUnidadePerfilSim(d, perfil, filtro, QStringLiteral("AE"));
    // Its rows go into the file of the commitments' reconciliation.
    d.retemArquivo = [](ExecucaoRegistroSim &) { return true; };
    return d;
}

// Turns the annulments' description into a comparison between staged commitments and the base. The
// source becomes SIM_NE601; the check lets through commitments that the base lacks or holds with a
// smaller value, and the replaced columns write an annulment for each. It must stay after the
// annulments' step, since that one retains the file and this one, with retemArquivo cleared, does
// not.
DescricaoRegistroSim DescricaoConciliacaoEmpenhosAuditoria2009AE606(const PerfilSim &perfil, const QString &filtro)
{
    using namespace elemento;
    DescricaoRegistroSim d = DescricaoAnulacoesAuditoria2009AE606(perfil, filtro);
    d.titulo = QStringLiteral("Notas de Empenho SIM X Base");
    d.passo = QStringLiteral("26/57");
    d.retemArquivo = nullptr;
    d.aoIniciar = nullptr;   // the commitment dates are the staged commitments' own
    // The competence's commitments other sends staged (a send type present and not the audit's).
    const FiltroOrigemAuditoriaSim f = FiltraOrigemAuditoriaSim(perfil, filtro, QStringLiteral("NE_CODIGO_ORGAO"),
                                                                QStringLiteral("NE_CODIGO_UNIDADE"));
    d.origem = [f](const SimContexto &ctx) -> ConsultaSim {
        platform::Params p = f.parametros;
        // The query has placeholders of two origins, the unit filter's and the competence's, so
        // both parameter sets have to go into the one list.
        const platform::Params competencia = ParametrosCompetenciaPeloMesSim(ctx);
        p.insert(p.end(), competencia.begin(), competencia.end());
        return {QStringLiteral("SELECT NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, NE_EMPENHO, "
                               "NE_VALOR_EMPENHO, NE_SALDO_ATUAL_DOTACAO FROM SIM_NE601 WHERE ")
                    + CompetenciaPeloMesSim(QStringLiteral("NE_COMPETENCIA")) + QStringLiteral(" AND TPENVIO <> 'A'")
                    + f.condicao,
                p};
    };
    // The value of the first commitment of the staged one's organ, unit and
    // number the base holds (no date or year condition); nothing when none.
    // The base's commitments of the competence's staged numbers are read once,
    // each number's by the index of the base's numbers.
    const auto naBase = [](ExecucaoRegistroSim &e, const RegistroSim &r) -> const QVariantList & {
        // The key asked for must be put together exactly like the query's first column: organ 02,
        // unit 01 and number 123 give "02|01|123" on both sides. The separators keep 1 and 12 from
        // reading the same as 11 and 2. The list returned holds the values after the key, so its
        // entry 0 is EMPVALOR, and an empty list means that the base has no such commitment.
        return e.procuraPorChave(
            QStringLiteral("SELECT E.EMPORGAO || '|' || E.EMPUNIDADE || '|' || E.EMPNUMERO, E.EMPVALOR FROM EMPENHO E "
                           "JOIN (SELECT DISTINCT NE_EMPENHO FROM SIM_NE601 WHERE ")
                + CompetenciaPeloMesSim(QStringLiteral("NE_COMPETENCIA"))
                + QStringLiteral(") N ON N.NE_EMPENHO = E.EMPNUMERO ORDER BY E.EMPCOD"),
            ParametrosCompetenciaPeloMesSim(e.contexto()),
            r.campo(QStringLiteral("NE_CODIGO_ORGAO")) + u'|' + r.campo(QStringLiteral("NE_CODIGO_UNIDADE")) + u'|'
                + r.campo(QStringLiteral("NE_EMPENHO")));
    };
    // The staged commitment annulled by the modality "T": in full when the base
    // no longer holds it, by what the base lost otherwise.
    const auto anulado = [naBase](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
        // A commitment sent with 500.00 that the base now holds with 320.00 is annulled by 180.00;
        // if the base has none, by the full 500.00. The check below has already dropped
        // commitments with an equal or larger base value, so the difference written is positive.
        const Currency enviado = Currency::fromVariant(r.valorCampo(QStringLiteral("NE_VALOR_EMPENHO")));
        const QVariantList &base = naBase(e, r);
        if (base.isEmpty())
            return QVariant::fromValue(enviado);
        return QVariant::fromValue(enviado - Currency::fromVariant(base[0]));
    };
    // Entries replace inherited columns of the same name, and one that matches no inherited column
    // would have no effect. AE_VALOR_ATUAL is not listed, so it keeps its inherited sum, now of
    // the staged balance and the amount annulled: 1000.00 and 180.00 give 1180.00. The header,
    // reference month and competence are inherited as well.
    const std::vector<ElementoSim> colunas = {
        texto(QStringLiteral("AE_CODIGO_ORGAO"), QStringLiteral("NE_CODIGO_ORGAO")),
        texto(QStringLiteral("AE_CODIGO_UNIDADE"), QStringLiteral("NE_CODIGO_UNIDADE")),
        numero(QStringLiteral("AE_DATA_EMPENHO"), QStringLiteral("NE_DATA_EMPENHO")),
        texto(QStringLiteral("AE_EMPENHO"), QStringLiteral("NE_EMPENHO")),
        texto(QStringLiteral("AE_NOTA_ANULADA"), QStringLiteral("NE_EMPENHO")),
        numero(QStringLiteral("AE_DATA_ANULACAO"), QStringLiteral("NE_DATA_EMPENHO")),
        fixo(QStringLiteral("AE_MODALIDADE"), QStringLiteral("T")),
        fixo(QStringLiteral("AE_HISTORICO"), QStringLiteral("Pelo Cancelamento de Empenho")),
        valor(QStringLiteral("AE_VALOR_ANTERIOR"), QStringLiteral("NE_SALDO_ATUAL_DOTACAO")),
        valor(QStringLiteral("AE_VALOR_NOTA_ANULADO"), anulado),
    };
    // The annulment's columns drawn from the staged commitment, each written as before; no annulment code.
    std::erase_if(d.elementos, [](const ElementoSim &e) { return e.coluna == QLatin1String("AE_CODIGO_ANULACAO"); });
    // Replacing in place keeps the order of the columns. The annulment's code is removed
    // beforehand because it reads EMACOD, a field that this source does not return.
    for (ElementoSim &e : d.elementos)
        for (const ElementoSim &c : colunas)
            if (e.coluna == c.coluna) {
                // The assignment overwrites the whole element, so the inherited line form is saved
                // first and put back after it.
                const FormaLinhaSim forma = e.forma;
                e = c;
                e.forma = forma;
            }
    // Every staged commitment compared is shown; one the base holds with as much or more is passed over.
    d.verifica = [naBase](ExecucaoRegistroSim &e, RegistroSim &r) {
        if (e.contexto().mostraDado)
            e.contexto().mostraDado(r.campo(QStringLiteral("NE_EMPENHO")));
        const QVariantList &base = naBase(e, r);
        if (base.isEmpty())
            return true;
        // A commitment that the base holds without a value is passed over, not read as zero;
        // otherwise it would be annulled in full. Equal values are passed over too: 500.00 against
        // 500.00 stages nothing.
        return !base[0].isNull()
               && Currency::fromVariant(base[0]) < Currency::fromVariant(r.valorCampo(QStringLiteral("NE_VALOR_EMPENHO")));
    };
    // A missing commitment and an annulment staged already pass in silence.
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &,
                           const QString &textoBanco, int) -> std::optional<AchadoSim> {
        if (ClassificaRecusaSim(textoBanco) != RecusaSim::Outra)
            return std::nullopt;
        const QString numero = o.text(QStringLiteral("NE_EMPENHO"));
        return AchadoSim{OcorrenciaErro, TabelaAnulacaoAuditoria, QStringLiteral("Empenhos"), QString(), textoBanco,
                         numero, numero, LinhaStaging};
    };
    return d;
}

// The 2010 audit keeps the filtered annulments of the 2009 one and adds, in the same run, an
// annulment for each staged commitment whose number is gone from the base. Unlike the 2009
// reconciliation it tests the number alone and does not compare values.
DescricaoRegistroSim DescricaoAnulacoesAuditoria2010AE606(const QString &filtro)
{
    DescricaoRegistroSim d =
        DescricaoAnulacoesAuditoria2009AE606(PerfilSim{2010, false, EnvioPerfilSim::Auditoria2010}, filtro);
    // The inherited description retains its file for the reconciliation's rows. Here the further
    // rows are written by the hook below, within this same run, so the file is not retained.
    d.retemArquivo = nullptr;
    // The box's unit (read as it is: empty halves match no commitment).
    const QString orgao = filtro.left(2), unidade = filtro.mid(2, 2);
    // The hook runs long after this function has returned, so the two halves of the filter are
    // captured by value. A filter of "0203" gives organ "02" and unit "03".
    d.aposOrigem = [orgao, unidade](ExecucaoRegistroSim &e) {
        SimContexto &ctx = e.contexto();
        if (ctx.mostraStatus)
            ctx.mostraStatus(QStringLiteral("gerar anulação para empenho excluido"));
        ctx.eventos();
        const QString ano = ctx.anoCompetencia(), mes = ctx.mesCompetencia();
        // The unit's commitments of any send staged for the reference month
        // whose number the base no longer holds.
        platform::Query &q = e.preparada(QStringLiteral(
            "SELECT N.NE_EXERCICIO, N.NE_CODIGO_ORGAO, N.NE_CODIGO_UNIDADE, N.NE_DATA_EMPENHO, N.NE_EMPENHO, "
            "N.NE_SALDO_ATUAL_DOTACAO, N.NE_VALOR_EMPENHO, N.NE_SALDO_ANT_DOTACAO FROM SIM_NE601 N "
            "WHERE N.NE_CODIGO_ORGAO = :O AND N.NE_CODIGO_UNIDADE = :U AND N.NE_DATA_REFERENCIA = :R "
            "AND NOT EXISTS (SELECT 1 FROM EMPENHO E WHERE E.EMPNUMERO = N.NE_EMPENHO)"));
        // The reference month is bound as a number made by joining year and month: "2010" and "03"
        // give 201003. This relies on the month having two digits, as does the annulment's date
        // below, which becomes 20100301, the first day of the month.
        q.bind({{QStringLiteral("O"), orgao},
                {QStringLiteral("U"), unidade},
                {QStringLiteral("R"), (ano + mes).toInt()}})
            .exec();
        // The rows are collected before the first one is written, so the query is read to its end
        // and is no longer being stepped through while e.grava inserts.
        std::vector<ColunasSim> anulacoes;
        // Values are taken by position, so a change in the select list has to be followed here.
        // Position 4, the commitment's number, is used twice, as commitment and as annulled note.
        // AE_VALOR_ATUAL comes from the staged balance before the commitment (position 7), not
        // from the sum the described columns use, and these rows do not pass through those
        // columns.
        while (q.next())
            anulacoes.push_back({{QStringLiteral("AE_TIPO_DOCUMENTO"), QStringLiteral("606")},
                                 {QStringLiteral("AE_CODIGO_MUNICIPIO"), ctx.CodigoMunicipio},
                                 {QStringLiteral("AE_EXERCICIO"), q.value(0)},
                                 {QStringLiteral("AE_CODIGO_ORGAO"), q.value(1)},
                                 {QStringLiteral("AE_CODIGO_UNIDADE"), q.value(2)},
                                 {QStringLiteral("AE_DATA_EMPENHO"), q.value(3)},
                                 {QStringLiteral("AE_EMPENHO"), q.value(4)},
                                 {QStringLiteral("AE_NOTA_ANULADA"), q.value(4)},
                                 {QStringLiteral("AE_DATA_REFERENCIA"), ano + mes},
                                 {QStringLiteral("AE_DATA_ANULACAO"), (ano + mes + QStringLiteral("01")).toInt()},
                                 {QStringLiteral("AE_MODALIDADE"), QStringLiteral("T")},
                                 {QStringLiteral("AE_HISTORICO"), QStringLiteral("Pelo Cancelamento Total do Empenho ex")},
                                 {QStringLiteral("AE_VALOR_ANTERIOR"), q.value(5)},
                                 {QStringLiteral("AE_VALOR_NOTA_ANULADO"), q.value(6)},
                                 {QStringLiteral("AE_VALOR_ATUAL"), q.value(7)},
                                 {QStringLiteral("AE_COMPETENCIA"), ctx.Competencia},
                                 {QStringLiteral("TPENVIO"), QStringLiteral("A")}});
        // Unguarded: a refusal ends the run with the database's message.
        for (const ColunasSim &a : anulacoes)
            e.grava(a);
    };
    return d;
}

// The older window's liquidation reversals. Besides the changed file settings, this variant has a
// side effect that the current one lacks: after each reversal it hands the row to
// LiquidacaoRestanteAnulacao2009, whether the reversal was stored or refused.
DescricaoRegistroSim DescricaoEstornosLiquidacao2009EL610()
{
    DescricaoRegistroSim d = DescricaoEstornosLiquidacaoEL610(PerfilSim{2009, false});
    d.filtroUnidade.reset();
    // The query matches the shared frame's, with LIQVALOR added. The whole source row is passed on
    // to the step that liquidates the rest, so a field dropped here is missing there as well.
    d.origem = [](const SimContexto &ctx) -> ConsultaSim {
        return {QStringLiteral("SELECT E.EMPORGAO, E.EMPUNIDADE, E.EMPDATA, E.EMPNUMERO, A.*, L.LIQCOD, L.LIQDATA, "
                               "L.LIQVALOR FROM EMPENHO E JOIN LIQUIDACAO L ON E.EMPCOD = L.LIQEMPENHO "
                               "JOIN LIQUIDACAOANULACAO A ON L.LIQCOD = A.LQALIQUIDACAO "
                               "WHERE EXTRACT(MONTH FROM A.LQADATA) = :MES ORDER BY A.LQACOD"),
                {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
    };
    d.arquivo.bloco = QStringLiteral("B");
    d.arquivo.ordem = QStringLiteral("23");
    d.colunasSomatorio.clear();
    // Both counters start from zero so that e.contador() gives a reversal's place in the month,
    // which the hooks below pass on as the line.
    d.contadorInicial = 0;
    d.contadorLeitura = 0;
    // After each reversal, stored or refused, the rest of a partial one is liquidated again on its day;
    // LINHA is the reversal's place among the month's.
    const auto resto = [](ExecucaoRegistroSim &e, const platform::Query &o, const ColunasSim &c, int linha) {
        // The commitment's date is read from the staged columns, where it is already in the form
        // sent, and not from EMPDATA, since the shared frame can take it from the staged
        // commitments. A text that is not a number would arrive as 0.
        LiquidacaoRestanteAnulacao2009(e, o, TextoColunaSim(c, QStringLiteral("EL_DATA_EMPENHO")).toInt(), linha);
    };
    d.gravado = [resto](ExecucaoRegistroSim &e, const platform::Query &o, const ColunasSim &c) {
        resto(e, o, c, e.contador());
    };
    // A refused row does not reach the hook for stored rows, so the rest has to be liquidated from
    // here too. Leaving it out would skip that step for duplicates, which give no finding but
    // still need it.
    d.recusaDetalhada = [resto](ExecucaoRegistroSim &e, const platform::Query &o, const ColunasSim &c,
                                const QString &textoBanco, int sequencia) -> std::optional<AchadoSim> {
        std::optional<AchadoSim> achado =
            recusaDocumento(QStringLiteral("Estorno Liquidação"), QStringLiteral("liquidação"),
                            QStringLiteral("Registro dnão localizado na Tabela de Liquidação"),
                            TextoColunaSim(c, QStringLiteral("EL_EMPENHO")), textoBanco);
        // The finding is recorded here and not returned, so that it comes before anything the
        // liquidation of the rest records. Its line is changed from the fixed staging value to the
        // reversal's place. The handler then returns nothing, or the same finding would be
        // recorded again by the caller.
        if (achado) {
            achado->linha = sequencia;
            e.achado(*achado);
        }
        resto(e, o, c, sequencia);
        return std::nullopt;
    };
    return d;
}

// Takes the 2009 reversals and removes their second step. That step hangs on two hooks, the one
// for stored rows and the one for refusals, so both have to be replaced; changing only one would
// still liquidate the rest for part of the rows.
DescricaoRegistroSim DescricaoEstornosLiquidacaoAuditoria2010EL610(const QString &filtro)
{
    const PerfilSim perfil{2010, false, EnvioPerfilSim::Auditoria2010};
    DescricaoRegistroSim d = DescricaoEstornosLiquidacao2009EL610();
    // The month's reversals, of the box's unit when it is filled; no
    // liquidation is staged again (the liquidations' own step wrote their file).
    const FiltroOrigemAuditoriaSim unidade =
        FiltraOrigemAuditoriaSim(perfil, filtro, QStringLiteral("E.EMPORGAO"), QStringLiteral("E.EMPUNIDADE"));
    d.origem = [unidade](const SimContexto &ctx) -> ConsultaSim {
        ConsultaSim c{QStringLiteral("SELECT E.EMPORGAO, E.EMPUNIDADE, E.EMPDATA, E.EMPNUMERO, A.*, L.LIQCOD, L.LIQDATA "
                                     "FROM EMPENHO E JOIN LIQUIDACAO L ON E.EMPCOD = L.LIQEMPENHO "
                                     "JOIN LIQUIDACAOANULACAO A ON L.LIQCOD = A.LQALIQUIDACAO "
                                     "WHERE EXTRACT(MONTH FROM A.LQADATA) = :MES")
                          + unidade.condicao + QStringLiteral(" ORDER BY A.LQACOD"),
                      {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
        // The condition added to the text brings its own named parameters, which must join the
        // month's. With no filter in force there should be nothing to add, and the query is the
        // month's alone.
        c.parametros.insert(c.parametros.end(), unidade.parametros.begin(), unidade.parametros.end());
        return c;
    };
    d.gravado = nullptr;
    // The rows are counted from 100.
    d.contadorInicial = 100;
    d.contadorLeitura = 100;
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                           const QString &textoBanco, int sequencia) -> std::optional<AchadoSim> {
        std::optional<AchadoSim> achado =
            recusaDocumento(QStringLiteral("610-Estorno Liquidação"), QStringLiteral("liquidação"),
                            QStringLiteral("Registro dnão localizado na Tabela de Liquidação"),
                            TextoColunaSim(c, QStringLiteral("EL_EMPENHO")), textoBanco);
        if (achado)
            achado->linha = 100 + sequencia;
        return achado;
    };
    AplicaEnvioPerfilSim(d, perfil);
    AplicaFiltroUnidadePerfilSim(d, perfil, filtro, QStringLiteral("EL"));
    return d;
}

// A payment reversal reaches its commitment through the payment, so the source joins reversal,
// payment and commitment. Its findings carry two different numbers, the reversed payment note and
// the commitment, and for that reason it does not use the helper the other two kinds share.
DescricaoRegistroSim DescricaoEstornosPagamentoEG611(const PerfilSim &perfil)
{
    using namespace elemento;
    const QString eg = QStringLiteral("EG");
    DescricaoRegistroSim d =
        base(QStringLiteral("611"), eg, perfil,
             QStringLiteral("A.*, P.*, E.EMPNUMERO, E.EMPORGAO, E.EMPDATA, E.EMPUNIDADE"),
             QStringLiteral("PAGAMENTOESTORNO A JOIN PAGAMENTO P ON A.PAEPAGAMENTO = P.PAGCOD "
                            "JOIN EMPENHO E ON P.PAGEMPENHO = E.EMPCOD"),
             QStringLiteral("A.PAEDATA"), QStringLiteral("A.PAECOD"), true);
    acrescenta(d.elementos, {texto(QStringLiteral("EG_SUBEMPENHO"), QStringLiteral("PAGSUBEMPENHO")),
                             texto(QStringLiteral("EG_NP_ESTORNADA"), QStringLiteral("PAGDOC")),
                             data(QStringLiteral("EG_DATA_ESTORNO"), QStringLiteral("PAEDATA")),
                             anoMes(QStringLiteral("EG_DATA_REFERENCIA")),
                             texto(QStringLiteral("EG_CONTADOR"), QStringLiteral("PAERESPONSAVEL")),
                             justificativa(QStringLiteral("EG_JUSTIFICATIVA"), QStringLiteral("PAEJUSTIFICATIVA"))});
    fecha(d, eg, perfil, numero(QStringLiteral("EG_CODIGO_ESTORNO"), QStringLiteral("PAECOD")));
    // A missing payment and any other refusal are counted errors; a reversal
    // staged already leaves an uncounted row of its own, without kind, whose
    // LINHA is the line count.
    d.recusaDetalhada = [](ExecucaoRegistroSim &e, const platform::Query &, const ColunasSim &c,
                           const QString &textoBanco, int) -> std::optional<AchadoSim> {
        const QString nota = TextoColunaSim(c, QStringLiteral("EG_NP_ESTORNADA"));
        const QString numero = TextoColunaSim(c, QStringLiteral("EG_EMPENHO"));
        const QString relacao = QStringLiteral("Estorno Pagamento");
        switch (ClassificaRecusaSim(textoBanco)) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{OcorrenciaErro, QStringLiteral("Estorno Pagamento"), QStringLiteral("Pagamentos"),
                             QString(), QStringLiteral("Pagamento Anualdo não localizado na tabela de Pagamentos"),
                             nota, numero, LinhaStaging};
        case RecusaSim::ChavePrimaria:
            // The row is inserted directly, with a null kind, and the handler then returns
            // nothing. Returning a finding instead would put it through the usual path, which
            // counts it as an error.
            InsereErroSim(e.banco(), QVariant(), QStringLiteral("Estorno Pagamento"), relacao, QString(),
                          QStringLiteral("Registro Já Existe no Banco"), nota, numero, e.linhas(),
                          e.contexto().governoRegistro());
            return std::nullopt;
        case RecusaSim::Outra:
            break;
        }
        return AchadoSim{OcorrenciaErro, QStringLiteral("611-Estorno Pagamento"), relacao, QString(), textoBanco,
                         nota, numero, LinhaStaging};
    };
    return d;
}

// One description for the older window and both audits. The columns always come from the 2009
// profile; the perfil argument decides only the unit filter, the treatment of refusals, the source
// of the commitment's date in the 2009 audit, and the send settings at the end.
DescricaoRegistroSim DescricaoEstornosPagamento2009EG611(const PerfilSim &perfil, const QString &filtro)
{
    DescricaoRegistroSim d = DescricaoEstornosPagamentoEG611(PerfilSim{2009, false});
    d.filtroUnidade.reset();
    d.arquivo.bloco = QStringLiteral("B");
    d.arquivo.ordem = QStringLiteral("23");
    // The audits' unit filter on the source.
    const FiltroOrigemAuditoriaSim unidade =
        FiltraOrigemAuditoriaSim(perfil, filtro, QStringLiteral("E.EMPORGAO"), QStringLiteral("E.EMPUNIDADE"));
    // The earlier source is copied into the new lambda before d.origem is assigned, so the new one
    // wraps the old. Were it to look up d.origem when called, it would find itself.
    if (unidade.ativo())
        d.origem = [origem = d.origem, unidade](const SimContexto &ctx) {
            ConsultaSim c = origem(ctx);
            // The condition must stand after the month's test and before the ordering, so it is
            // inserted at the last ORDER BY. This relies on the shared frame ending its query with
            // that clause, written with the same spaces.
            c.sql.insert(c.sql.lastIndexOf(QStringLiteral(" ORDER BY ")), unidade.condicao);
            c.parametros.insert(c.parametros.end(), unidade.parametros.begin(), unidade.parametros.end());
            return c;
        };
    if (perfil.envio == EnvioPerfilSim::Auditoria2009) {
        // The commitment's own date, SIM_NE601 not consulted; refusals by key
        // leave nothing, any other is an error.
        std::replace_if(
            d.elementos.begin(), d.elementos.end(),
            [](const ElementoSim &e) { return e.coluna == QLatin1String("EG_DATA_EMPENHO"); },
            elemento::data(QStringLiteral("EG_DATA_EMPENHO"), QStringLiteral("EMPDATA")));
        d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                               const QString &textoBanco, int) -> std::optional<AchadoSim> {
            if (ClassificaRecusaSim(textoBanco) != RecusaSim::Outra)
                return std::nullopt;
            return AchadoSim{OcorrenciaErro, TabelaEstornoAuditoria, QStringLiteral("Estorno Pagamento"), QString(),
                             textoBanco, TextoColunaSim(c, QStringLiteral("EG_NP_ESTORNADA")),
                             TextoColunaSim(c, QStringLiteral("EG_EMPENHO")), LinhaStaging};
        };
    } else {
        // A missing payment and a reversal staged already leave a row of their
        // own, without kind, on line 0: a problem that neither locks nor clears
        // the competence. Anything else is a counted error (named by the
        // record in the 2010 audit).
        const QString tabelaOutra =
            perfil.auditoria() ? TabelaEstornoAuditoria : QStringLiteral("Estorno Pagamento");
        // The older window and the 2010 audit share this handler, and the table's name for other
        // refusals is the one thing that differs between them. Both key refusals insert their row
        // directly and return nothing, which keeps them out of the error count; only the last case
        // returns a finding.
        d.recusaDetalhada = [tabelaOutra](ExecucaoRegistroSim &e, const platform::Query &, const ColunasSim &c,
                                          const QString &textoBanco, int) -> std::optional<AchadoSim> {
            const QString nota = TextoColunaSim(c, QStringLiteral("EG_NP_ESTORNADA"));
            const QString numero = TextoColunaSim(c, QStringLiteral("EG_EMPENHO"));
            const QString tabela = QStringLiteral("Estorno Pagamento");
            switch (ClassificaRecusaSim(textoBanco)) {
            case RecusaSim::ChaveEstrangeira:
                InsereErroSim(e.banco(), QVariant(), tabela, QStringLiteral("Pagamentos"), QString(),
                              QStringLiteral("Pagamento Anualdo não localizado na tabela de Pagamentos"), nota, numero,
                              0);
                return std::nullopt;
            case RecusaSim::ChavePrimaria:
                InsereErroSim(e.banco(), QVariant(), tabela, tabela, QString(),
                              QStringLiteral("Registro Já Existe no Banco"), nota, numero, 0);
                return std::nullopt;
            case RecusaSim::Outra:
                break;
            }
            return AchadoSim{OcorrenciaErro, tabelaOutra, tabela, QString(), textoBanco, nota, numero, LinhaStaging};
        };
    }
    // The plain older window stops before this step: the send settings and the unit filter on the
    // staged columns are applied for an audit only.
    if (perfil.auditoria()) {
        AplicaEnvioPerfilSim(d, perfil);
        AplicaFiltroUnidadePerfilSim(d, perfil, filtro, QStringLiteral("EG"));
    }
    return d;
}

// Reverses the notes staged by other sends that the base no longer pays. It has no list of
// columns: the registro hook builds the complete row for each note, or returns nothing when there
// is none to write. That is why it starts from the plain document frame and not from the one the
// other reversals share.
DescricaoRegistroSim DescricaoEstornosNotasCanceladasAuditoriaEG611(const QString &filtro)
{
    DescricaoRegistroSim d = DescricaoRegistroDocumentoSim(QStringLiteral("611"), PerfilSim{2009, false});
    d.arquivo.bloco = QStringLiteral("B");
    d.arquivo.ordem = QStringLiteral("23");
    d.contadorInicial = 0;
    // The notes of other sends (a present TPENVIO other than "A").
    QString sql = QStringLiteral("SELECT NP_CODIGO_ORGAO, NP_CODIGO_UNIDADE, NP_DATA_EMPENHO, NP_EMPENHO, "
                                 "NP_SUBEMPENHO, NP_NOTA, NP_DATA_NOTA FROM SIM_NP604 WHERE ")
        + CompetenciaPeloMesSim(QStringLiteral("NP_COMPETENCIA")) + QStringLiteral(" AND TPENVIO <> 'A'");
    platform::Params unidade;
    // The filter is cut by position: "0203" selects organ "02" and unit "03". With no filter
    // neither the condition nor its parameters are added, so the two always match.
    if (!filtro.isEmpty()) {
        sql += QStringLiteral(" AND NP_CODIGO_ORGAO = :AUDORGAO AND NP_CODIGO_UNIDADE = :AUDUNIDADE");
        unidade = {{QStringLiteral("AUDORGAO"), filtro.left(2)}, {QStringLiteral("AUDUNIDADE"), filtro.mid(2, 2)}};
    }
    d.origem = [sql, unidade](const SimContexto &ctx) {
        ConsultaSim c{sql, ParametrosCompetenciaPeloMesSim(ctx)};
        c.parametros.insert(c.parametros.end(), unidade.begin(), unidade.end());
        return c;
    };
    // The lookup key is note, organ and unit, joined in the same order as in the query: note 57 of
    // organ 02 and unit 01 is "57|02|01". The query's second column is a constant, there only to
    // make the list non-empty when a payment is found. The query repeats the source's competence
    // and send conditions, so it covers the notes that come through here.
    d.registro = [](ExecucaoRegistroSim &e, const platform::Query &o, int) -> std::optional<ColunasSim> {
        const auto texto = [&o](const char *campo) { return o.text(QString::fromLatin1(campo)); };
        // The competence's notes of other sends that the base still pays, by document, organ and unit, read
        // once (PAGDOC has no index: a look-up per note would scan the payments each time). The notes and
        // the payments meet in one hash join ("|| ''": not every payment's note looked up by its number),
        // then each pair's commitment by its key (the outer join's conditions in WHERE keep it inner).
        const QVariantList &pagamento = e.procuraPorChave(
            QStringLiteral("SELECT DISTINCT N.NP_NOTA || '|' || N.NP_CODIGO_ORGAO || '|' || N.NP_CODIGO_UNIDADE, 1 "
                           "FROM SIM_NP604 N JOIN PAGAMENTO P ON P.PAGDOC = N.NP_NOTA || '' "
                           "LEFT JOIN EMPENHO E ON E.EMPCOD = P.PAGEMPENHO "
                           "WHERE E.EMPORGAO = N.NP_CODIGO_ORGAO AND E.EMPUNIDADE = N.NP_CODIGO_UNIDADE AND ")
                + CompetenciaPeloMesSim(QStringLiteral("N.NP_COMPETENCIA")) + QStringLiteral(" AND N.TPENVIO <> 'A'"),
            ParametrosCompetenciaPeloMesSim(e.contexto()),
            texto("NP_NOTA") + u'|' + texto("NP_CODIGO_ORGAO") + u'|' + texto("NP_CODIGO_UNIDADE"));
        // A payment found means that the note still stands, so no reversal is written. The note's
        // number is shown only after this test, so the display lists the notes being reversed and
        // not every note compared.
        if (!pagamento.isEmpty())
            return std::nullopt;
        if (e.contexto().mostraDado)
            e.contexto().mostraDado(texto("NP_NOTA"));
        // The fields are filled by position, so their order has to follow the declaration of
        // NotaStagedSim. The note's own date is then passed on as the reversal's date.
        const NotaStagedSim nota{texto("NP_CODIGO_ORGAO"), texto("NP_CODIGO_UNIDADE"),
                                 int(o.integer(QStringLiteral("NP_DATA_EMPENHO"))), texto("NP_EMPENHO"),
                                 texto("NP_SUBEMPENHO"), texto("NP_NOTA"),
                                 int(o.integer(QStringLiteral("NP_DATA_NOTA")))};
        return EstornoNotaAuditoriaSim(e.contexto(), nota, nota.dataNota,
                                       QStringLiteral("Regularização de Pagamento Cancelado"));
    };
    d.recusaDetalhada = [](ExecucaoRegistroSim &e, const platform::Query &o, const ColunasSim &,
                           const QString &textoBanco, int) -> std::optional<AchadoSim> {
        if (ClassificaRecusaSim(textoBanco) != RecusaSim::Outra)
            return std::nullopt;
        return AchadoSim{OcorrenciaErro, TabelaEstornoAuditoria, QStringLiteral("Estorno Pagamento"), QString(),
                         textoBanco, o.text(QStringLiteral("NP_NOTA")), o.text(QStringLiteral("NP_EMPENHO")),
                         e.contador()};
    };
    return d;
}

// Builds a complete audit reversal without touching the database. The reversal's date is a
// separate argument, so a caller is not tied to the note's own date. For the competence of March
// 2009 the exercise is "200900" and the reference month "200903". The send type is "A", the value
// that the queries above exclude, so these rows are not taken for another send's.
ColunasSim EstornoNotaAuditoriaSim(const SimContexto &ctx, const NotaStagedSim &nota, int dataEstorno,
                                   const QString &justificativa)
{
    return {{QStringLiteral("EG_TIPO_DOCUMENTO"), QStringLiteral("611")},
            {QStringLiteral("EG_CODIGO_MUNICIPIO"), ctx.CodigoMunicipio},
            {QStringLiteral("EG_EXERCICIO"), ctx.anoCompetencia() + QStringLiteral("00")},
            {QStringLiteral("EG_CODIGO_ORGAO"), nota.orgao},
            {QStringLiteral("EG_CODIGO_UNIDADE"), nota.unidade},
            {QStringLiteral("EG_DATA_EMPENHO"), nota.dataEmpenho},
            {QStringLiteral("EG_EMPENHO"), nota.empenho},
            {QStringLiteral("EG_SUBEMPENHO"), nota.subempenho},
            {QStringLiteral("EG_NP_ESTORNADA"), nota.nota},
            {QStringLiteral("EG_DATA_ESTORNO"), dataEstorno},
            {QStringLiteral("EG_DATA_REFERENCIA"), ctx.anoCompetencia() + ctx.mesCompetencia()},
            {QStringLiteral("EG_CONTADOR"), QStringLiteral("Empresa Contábil")},
            {QStringLiteral("EG_JUSTIFICATIVA"), justificativa},
            {QStringLiteral("EG_COMPETENCIA"), ctx.Competencia},
            {QStringLiteral("TPENVIO"), QStringLiteral("A")}};
}

// Inserts one reversal with a statement made from the row's own column names: columns A and B give
// "(A, B) VALUES (:A, :B)", the first colon coming from the template and the others from the join.
// The names go into the text and the values are bound, so the names must be columns of SIM_EG611
// and the row must not be empty. Refusals are not handled here.
void GravaEstornoNotaAuditoriaSim(ExecucaoRegistroSim &e, const ColunasSim &estorno)
{
    QStringList nomes;
    for (const auto &coluna : estorno)
        nomes << coluna.first;
    e.preparada(QStringLiteral("INSERT INTO SIM_EG611 (%1) VALUES (:%2)")
                    .arg(nomes.join(QStringLiteral(", ")), nomes.join(QStringLiteral(", :"))))
        .bind(estorno)
        .exec();
}

// The description is built anew for each run, so the cache of commitment dates inside it belongs
// to that run alone. The two click functions after this one work the same way.
void AE606Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoAnulacoesAE606(PerfilSim::de(ctx)), ctx, db);
}

void EL610Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoEstornosLiquidacaoEL610(PerfilSim::de(ctx)), ctx, db);
}

void eg2010Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoEstornosPagamentoEG611(PerfilSim::de(ctx)), ctx, db);
}

// Makes the writers available by name. Those given through registraDescrito hand over a function
// that returns the description for a context, while registra takes a function that carries out the
// run. The names ending in _2009 belong to the older window and ignore the context's profile,
// since their descriptions fix their own.
void RegistraEscritoresAnulacoes(RegistroEscritoresSim &registro)
{
    registro.registraDescrito(QStringLiteral("AE606"),
                              [](const SimContexto &c) { return DescricaoAnulacoesAE606(PerfilSim::de(c)); });
    registro.registra(QStringLiteral("EL610"), EL610Click);
    registro.registraDescrito(QStringLiteral("eg2010"), [](const SimContexto &c) {
        return DescricaoEstornosPagamentoEG611(PerfilSim::de(c));
    });
    registro.registra(
        QStringLiteral("AE606_2009"),
        [](SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(DescricaoAnulacoes2009AE606(), ctx, db); },
        JanelaSimAntiga);
    registro.registra(
        QStringLiteral("EG611_2009"),
        [](SimContexto &ctx, platform::Database &db) {
            // Called without arguments, this relies on the defaults in the declaration for profile
            // and filter.
            ExecutaRegistroSim(DescricaoEstornosPagamento2009EG611(), ctx, db);
        },
        JanelaSimAntiga);
}
