/*
 * Builds the DA lines for the per diems paid in a month and registers them under "B805". One query
 * gathers the payments of the exercise and the remains-to-pay payments, tagged with a step number
 * that later code reads back to choose tables and rules. The description's elements fill what
 * comes straight from the query, then a check step adds the commitment data and decides whether
 * the row goes out. That order matters, because the check reads columns the elements have set. The
 * rewrite from history derives from the same description, and the context's PorGoverno flag
 * switches between the two windows throughout.
 */
#include "DiariasSim.h"

#include "sim/core/OrdemEscritoresSim.h"
#include "platform/Text.h"

#include <QDate>

namespace {

// Reads the literal as Latin-1, one character per byte, so it suits plain ASCII names; accented
// texts here go through QStringLiteral instead.
QString c(const char *nome) { return QString::fromLatin1(nome); }

// The values are written into the SQL as the PASSO column, compared again in restos(), and sorted
// on, so payments of the exercise come before remains to pay.
enum Passo { Pagamentos = 1, RestosAPagar = 2 };

// Reserves a column's place in the line with an empty text; calculaDA defines the real value
// afterwards, so each column declared this way needs a matching define there.
ElementoSim calculado(const QString &coluna, FormaLinhaSim forma = FormaLinhaSim::Texto)
{
    ElementoSim e = elemento::texto(coluna, [](ExecucaoRegistroSim &, const RegistroSim &) { return QVariant(QString()); });
    e.forma = forma;
    return e;
}

// The per diems paid in the month, by payments of the exercise (row numbers
// from 1) and by remains-to-pay payments (from 101); per governo, of the
// governo's units.
QString selecao(int passo, const SimContexto &ctx)
{
    const bool restos = passo == RestosAPagar;
    const QString pagamento = restos ? QStringLiteral("RPPAGAMENTO P ON P.RPGDIARIA = D.DIACOD ")
                                     : QStringLiteral("PAGAMENTO P ON P.PAGDIARIA = D.DIACOD ");
    QString sql = QStringLiteral("SELECT %1 AS PASSO, %2 + ROW_NUMBER() OVER (ORDER BY D.DIACOD, P.%3) AS LINHA, D.*, "
                                 "PE.PESCPF, CI.CIDADEDESC, UF.UNIFEDERATIVASIGLA "
                                 "FROM DIARIA D JOIN ")
                      .arg(passo)
                      .arg(restos ? 100 : 0)
                      .arg(restos ? c("RPGCOD") : c("PAGCOD"))
        + pagamento
        + QStringLiteral("LEFT JOIN PESSOA PE ON PE.PESCOD = D.DIACODPESSOA "
                         "LEFT JOIN CIDADE CI ON CI.CIDADECOD = D.DIACODCIDADE "
                         "LEFT JOIN UNIDADEFEDERATIVA UF ON UF.UNIFEDERATIVACOD = CI.UNIFEDERATIVACOD ");
    // The restriction is on the per diem's own organ and unit, not on those of the commitment that
    // paid it. The older window has no such join and filters by the commitment's unit in
    // calculaDA.
    if (ctx.PorGoverno)
        sql += QStringLiteral("JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = D.DIACODORGAO AND "
                              "U.UNDCODIGO = D.DIACODUNIDADE AND U.UNDSIMINDIVIDUAL = :GOV ");
    return sql + QStringLiteral("WHERE EXTRACT(MONTH FROM P.%1) = :MES").arg(restos ? c("RPGDATA") : c("PAGDATA"));
}

ConsultaSim origemDA(const SimContexto &ctx)
{
    // Both halves of the union use the same named parameters, so each is given once; GOV is added
    // under the same condition that puts :GOV in the SQL.
    platform::Params p{{c("MES"), ctx.mesCompetencia().toInt()}};
    if (ctx.PorGoverno)
        p.emplace_back(c("GOV"), ctx.GovernoAtual);
    // Sorts by PASSO, then LINHA. Sorting on the step first keeps the two kinds apart even when
    // the first has more than 100 rows and its numbers run into the second's.
    return {selecao(Pagamentos, ctx) + QStringLiteral(" UNION ALL ") + selecao(RestosAPagar, ctx)
                + QStringLiteral(" ORDER BY 1, 2"),
            p};
}

bool restos(const RegistroSim &r) { return r.valorCampo(c("PASSO")).toLongLong() == RestosAPagar; }

// Covers a per diem with no commitment found (empty row) as well as a null column, both giving an
// empty text. The index itself is not checked against a non-empty row.
QString texto(const QVariantList &linha, int i)
{
    return linha.isEmpty() || linha[i].isNull() ? QString() : linha[i].toString();
}

// The commitment of the per diem's earliest payment (date, then key):
// organ, unit, date, number, sub-commitment, payment document and the
// commitment's current organ and unit. The payments of every per diem are
// read once per writer, by per diem, date and key: the first row of a per
// diem is its earliest.
const QVariantList &empenho(ExecucaoRegistroSim &e, const RegistroSim &r)
{
    // The key column is not part of the returned row, so index 0 is the organ and index 7 the
    // current unit. Both queries must keep the same column order; the second repeats organ and
    // unit at the end so that callers can read 6 and 7 for either kind.
    const QVariant diaria = r.valorCampo(c("DIACOD"));
    if (restos(r))
        return e.procuraPorChave(QStringLiteral("SELECT P.RPGDIARIA, E.RPEORGAO, E.RPEUNIDADE, E.RPEDATA, E.RPENUMERO, "
                                                "P.RPGSUBEMPENHO, P.RPGDOC, E.RPEORGAOATUAL, E.RPEUNIDADEATUAL "
                                                "FROM RPPAGAMENTO P JOIN RPEMPENHO E ON E.RPECOD = P.RPGRPEMPENHO "
                                                "WHERE P.RPGDIARIA IS NOT NULL ORDER BY P.RPGDIARIA, P.RPGDATA, P.RPGCOD"),
                                 {}, diaria);
    return e.procuraPorChave(QStringLiteral("SELECT P.PAGDIARIA, E.EMPORGAO, E.EMPUNIDADE, E.EMPDATA, E.EMPNUMERO, "
                                            "P.PAGSUBEMPENHO, P.PAGDOC, E.EMPORGAO, E.EMPUNIDADE "
                                            "FROM PAGAMENTO P JOIN EMPENHO E ON E.EMPCOD = P.PAGEMPENHO "
                                            "WHERE P.PAGDIARIA IS NOT NULL ORDER BY P.PAGDIARIA, P.PAGDATA, P.PAGCOD"),
                             {}, diaria);
}

// Completes the record and returns whether it is to be sent. Returning false leaves the row out
// without raising a finding here.
bool calculaDA(ExecucaoRegistroSim &e, RegistroSim &r)
{
    const SimContexto &ctx = e.contexto();
    if (restos(r)) {
        // Remains to pay take the exercise from the ordinance's year, replacing the value set by
        // the element: an ordinance of 10 March 2014 gives "201400", and one without a valid date
        // gives just "00".
        const QDate portaria = r.valorCampo(c("DIADATAPORTARIA")).toDate();
        r.define(c("DA_EXERCICIO"), (portaria.isValid() ? QString::number(portaria.year()) : QString()) + c("00"));
    }
    const QVariantList &m = empenho(e, r);
    // Organ and unit have to be defined before the lookup in SIM_DA805 below, which uses them as
    // part of its key.
    r.define(c("DA_CODIGO_ORGAO"), texto(m, 0));
    r.define(c("DA_CODIGO_UNIDADE"), texto(m, 1));
    // The date is kept as an integer, with 0 standing for no commitment.
    r.define(c("DA_DATA_EMPENHO"), m.isEmpty() ? 0 : DataInteiraSim(m[2]));
    r.define(c("DA_EMPENHO"), texto(m, 3));
    r.define(c("DA_SUBEMPENHO"), texto(m, 4));
    r.define(c("DA_NOTA_PAGAMENTO"), texto(m, 5));
    const QString numero = texto(m, 3);
    // The date the commitment was sent with, when staged: of the run's
    // governo in the per-governo window (each governo numbers its
    // commitments on its own), of any governo otherwise.
    if (!restos(r) && !numero.isEmpty()) {
        // The earliest sending wins, by competence and then date. If nothing was staged the
        // commitment's own date stays; a staged row with a null date sets 0.
        const QVariantList &enviado =
            ctx.PorGoverno
                ? e.procura(QStringLiteral("SELECT FIRST 1 NE_DATA_EMPENHO FROM SIM_NE601 WHERE NE_EMPENHO = :EMPENHO "
                                           "AND GOVERNO = :PGOV ORDER BY NE_COMPETENCIA, NE_DATA_EMPENHO"),
                            {{c("EMPENHO"), numero}, {c("PGOV"), ctx.GovernoAtual}})
                : e.procura(QStringLiteral("SELECT FIRST 1 NE_DATA_EMPENHO FROM SIM_NE601 WHERE NE_EMPENHO = :EMPENHO "
                                           "ORDER BY NE_COMPETENCIA, NE_DATA_EMPENHO"),
                            {{c("EMPENHO"), numero}});
        if (!enviado.isEmpty())
            r.define(c("DA_DATA_EMPENHO"), enviado[0].isNull() ? 0 : enviado[0].toInt());
    }
    // Sent once, in any competence and governo.
    if (e.existe(c("SIM_DA805"), {{c("DA_CODIGO_ORGAO"), r.value(c("DA_CODIGO_ORGAO"))},
                                  {c("DA_CODIGO_UNIDADE"), r.value(c("DA_CODIGO_UNIDADE"))},
                                  {c("DA_CPF"), r.value(c("DA_CPF"))},
                                  {c("DA_NUMERO_PORTARIA"), r.value(c("DA_NUMERO_PORTARIA"))}}))
        return false;
    // The older window leaves out the units sent apart: the commitment's
    // current unit for a remains-to-pay payment.
    if (!ctx.PorGoverno && !m.isEmpty()) {
        const QVariantList &u = e.procura(QStringLiteral("SELECT UNDSIMINDIVIDUAL FROM UNIDADEORCAMENTARIA "
                                                         "WHERE UNDCODORGAO = :ORGAO AND UNDCODIGO = :UNIDADE"),
                                          {{c("ORGAO"), m[6]}, {c("UNIDADE"), m[7]}});
        // Only the value 2 excludes the row; a unit that is not found or has a null there is kept.
        if (!u.isEmpty() && !u[0].isNull() && u[0].toInt() == 2)
            return false;
    }
    // A per diem whose payment leads to no commitment number is not sent.
    return !numero.isEmpty();
}

// Turns a refused insert into an error finding identified by the ordinance number and the query's
// row number. A primary key refusal yields no finding, so a repeated per diem passes silently.
std::optional<AchadoSim> recusaDA(ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &colunas,
                                  const QString &mensagem, int)
{
    if (ClassificaRecusaSim(mensagem) == RecusaSim::ChavePrimaria)
        return std::nullopt;
    const QString portaria = TextoColunaSim(colunas, c("DA_NUMERO_PORTARIA"));
    return AchadoSim{OcorrenciaErro, QStringLiteral("Diárias"), QStringLiteral("Diárias"), QString(), mensagem,
                     portaria, portaria, int(origem.value(c("LINHA")).toLongLong())};
}

DescricaoRegistroSim descricaoDA805()
{
    DescricaoRegistroSim d;
    d.arquivo = {c("805"), c("DA"), c("OUT"), QStringLiteral("DIÁRIAS"), c("D"), c("999")};
    d.titulo = QStringLiteral("Diárias");
    d.passo = c("42/57");
    d.tabela = c("SIM_DA805");
    d.colunaCompetencia = c("DA_COMPETENCIA");
    d.leituraPorGoverno = true;
    d.contadorLeitura = 100;
    d.destino = DestinoArquivoSim::Saida;
    d.origem = origemDA;
    d.elementos = elemento::cabecalho(c("DA"), c("805"));
    elemento::acrescenta(
        d.elementos,
        {elemento::exercicio(c("DA_EXERCICIO")), calculado(c("DA_CODIGO_ORGAO")), calculado(c("DA_CODIGO_UNIDADE")),
         elemento::texto(c("DA_CPF"), c("PESCPF")), elemento::texto(c("DA_NUMERO_PORTARIA"), c("DIAPORTARIA")),
         elemento::data(c("DA_DATA_PORTARIA"), c("DIADATAPORTARIA")), elemento::anoMes(c("DA_DATA_REFERENCIA")),
         elemento::texto(c("DA_MOTIVO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             // The cut to 255 is made on the trimmed source text, before the
                             // invalid characters are handled, not on the cleaned result.
                             return QVariant(RemoveCaracteresInvalidos(r.campo(c("DIAMOTIVO")).trimmed().left(255)));
                         }),
         elemento::texto(c("DA_DESTINO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             return QVariant(r.campo(c("CIDADEDESC")).left(30));
                         }),
         elemento::texto(c("DA_UF_DESTINO"), c("UNIFEDERATIVASIGLA")),
         elemento::data(c("DA_DATA_INICIO"), c("DIADATAINICIO")), elemento::data(c("DA_DATA_FIM"), c("DIADATAFIM")),
         elemento::gravado(elemento::valor(c("DA_NUMERO_DIARIAS"), c("DIANUMERODIAS"))),
         elemento::linha(FormaLinhaSim::Bruto,
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             // The line shows the quantity with one decimal, while the column
                             // above keeps its full value. The total uses the column: 2.25 per
                             // diems at 100.00 appear as 2.3 but total 225.00.
                             return QVariant(QuantidadeDiariasSim(r.money(c("DA_NUMERO_DIARIAS"))));
                         }),
         elemento::valor(c("DA_VALOR_UNITARIO"), c("DIAVALOR")),
         elemento::valor(c("DA_VALOR_TOTAL"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             // Reads two columns defined by elements higher in this list, so it
                             // must stay below them.
                             return QVariant::fromValue(ProdutoSim(r.money(c("DA_NUMERO_DIARIAS")),
                                                                   r.money(c("DA_VALOR_UNITARIO"))));
                         }),
         calculado(c("DA_DATA_EMPENHO"), FormaLinhaSim::Bruto), calculado(c("DA_EMPENHO")),
         calculado(c("DA_SUBEMPENHO")), calculado(c("DA_NOTA_PAGAMENTO")), elemento::competencia(c("DA_COMPETENCIA"))});
    // Null in the older window, where the row belongs to no single governo.
    ElementoSim governo = elemento::numero(c("GOVERNO"), [](ExecucaoRegistroSim &e, const RegistroSim &) {
        return e.contexto().PorGoverno ? QVariant(e.contexto().GovernoAtual) : QVariant();
    });
    governo.forma = FormaLinhaSim::Fora;
    d.elementos.push_back(governo);
    d.verifica = calculaDA;
    d.recusaDetalhada = recusaDA;
    return d;
}

} // namespace

// Multiplies two fixed-point amounts and rounds half away from zero. Each factor carries the
// scale, so the raw product carries it twice and is divided by it once. The 128-bit product cannot
// overflow, but the result must still fit in 64 bits.
Currency ProdutoSim(const Currency &quantidade, const Currency &valor)
{
    const __int128 p = static_cast<__int128>(quantidade.units()) * valor.units();
    const __int128 meio = Currency::Scale / 2;
    // Integer division truncates toward zero, so negatives are rounded on their absolute value.
    // With 10000 units to one, a raw product of -15000 gives -2; adding the half directly would
    // give -1.
    const __int128 q = p >= 0 ? (p + meio) / Currency::Scale : -((-p + meio) / Currency::Scale);
    return Currency::fromUnits(static_cast<std::int64_t>(q));
}

// Formats with one decimal and a point, rounding half away from zero; a tenth is 1000 units. For
// example 22500 units (2.25) become 23 tenths, "2.3".
QString QuantidadeDiariasSim(const Currency &quantidade)
{
    const std::int64_t u = quantidade.units();
    const std::int64_t decimos = u >= 0 ? (u + 500) / 1000 : -((-u + 500) / 1000);
    const std::int64_t a = decimos < 0 ? -decimos : decimos;
    // The sign depends on the rounded tenths, so -400 units give "0.0" and not "-0.0". It is
    // written separately because -5 tenths divided by 10 is 0 and would lose it.
    return (decimos < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 10) + u'.' + QString::number(a % 10);
}

const DescricaoRegistroSim &RegistroDiariasDA805()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid while
    // the program runs.
    static const DescricaoRegistroSim d = descricaoDA805();
    return d;
}

DescricaoRegistroSim HistoricoDiariasDA805()
{
    return ReescritaSim(RegistroDiariasDA805());
}

void B805Click(SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(RegistroDiariasDA805(), ctx, db); }

void RegistraEscritoresDiarias(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("B805"), B805Click);
}
