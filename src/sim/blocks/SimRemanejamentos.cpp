/*
 * Turns the "W" lines of additional-credit decrees into two SIM record kinds that read the same
 * source rows and share one layout. remanejamento() builds that layout from a prefix and a code,
 * and each kind supplies only its date column and its own fields. The two descriptors are built
 * once and handed to ExecutaRegistroSim by the B703 and B704 handlers, which the registry reaches
 * by name. Nothing about the competence is kept in a descriptor: the month is taken from the
 * context when the source query is built.
 */
#include "SimRemanejamentos.h"

#include "platform/Database.h"
#include "sim/core/OrdemEscritoresSim.h"

#include <QDate>

QString ValorRemanejamentoSim(const Currency &valor)
{
    if (valor <= Currency())
        return QStringLiteral("0.00");
    // The padding guarantees a digit before the point: 5 cents become "005" and then "0.05", while
    // 123456 cents become "1234.56". Without it, insert would get position -1 for a single digit.
    QString centavos = QString::number(valor.cents()).rightJustified(3, u'0');
    centavos.insert(centavos.size() - 2, u'.');
    return centavos;
}

namespace {

// Both kinds: every reallocation line ("W") of a decree of the competence's
// month, with its decree's law; the year is not compared.
ConsultaSim linhasDeRemanejamento(const SimContexto &ctx)
{
    // The law is a LEFT JOIN, so a line whose decree has no law still comes through, with
    // LEINUMERO and LEIDATA null. The month is bound as an integer because EXTRACT yields a
    // number.
    return {QStringLiteral("SELECT D.*, N.CRADATADECRETO, N.CRALEI, N.CRANUMERODECRETO, L.LEINUMERO, L.LEIDATA "
                           "FROM CREDITOADICIONALDETALHE D "
                           "JOIN CREDITOADICIONAL N ON D.CADCREDITOADICIONAL = N.CRACOD "
                           "LEFT JOIN LEIMUNICIPAL L ON L.LEICOD = N.CRALEI "
                           "WHERE EXTRACT(MONTH FROM N.CRADATADECRETO) = :MES AND D.CADTIPO = 'W'"),
            {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
}

// The kind's staged row and line: the head, the decree date under its own
// column name, the sequence, the appropriation's budget line, the reference
// month, the kind's own fields, the value and the competence.
DescricaoRegistroSim remanejamento(const TipoArquivoSim &arquivo, const QString &colunaData,
                                   std::vector<ElementoSim> proprios)
{
    // The prefix and the code drive the table and most column names, so "RT" with "703" gives
    // SIM_RT703 and RT_COMPETENCIA. Only the decree date column comes in separately, since its
    // name does not start with the prefix (TR_DATA_ABERTURA, DR_DATA_ABERTURA).
    const QString &p = arquivo.prefixo;
    DescricaoRegistroSim d;
    d.arquivo = arquivo;
    d.tabela = QStringLiteral("SIM_") + p + arquivo.codigo;
    d.colunaCompetencia = p + QStringLiteral("_COMPETENCIA");
    d.origem = linhasDeRemanejamento;
    d.elementos = elemento::cabecalho(p, arquivo.codigo);
    elemento::acrescenta(d.elementos, {elemento::exercicio(p + QStringLiteral("_EXERCICIO")),
                                       elemento::data(colunaData, QStringLiteral("CRADATADECRETO")),
                                       elemento::sequencia(p + QStringLiteral("_SEQ_DIA_ABERTURA"))});
    elemento::acrescenta(d.elementos, elemento::dotacao(p, QStringLiteral("CADDOTACAO")));
    d.elementos.push_back(elemento::anoMes(p + QStringLiteral("_DATA_REFERENCIA")));
    // The kind's own fields sit between the reference month and the value: two for 703, none for
    // 704. The list is moved from here and must not be read afterwards.
    elemento::acrescenta(d.elementos, std::move(proprios));
    // The amount takes two elements because its line text has its own format: the first ties the
    // value column to CADVALOR, the second reads that column back from the row and formats it. The
    // lambda copies the column name, since the descriptor outlives this function.
    const QString valor = p + QStringLiteral("_VALOR_REMANEJADO");
    elemento::acrescenta(d.elementos,
                         {elemento::gravado(elemento::valor(valor, QStringLiteral("CADVALOR"))),
                          elemento::linha(FormaLinhaSim::Bruto,
                                          [valor](ExecucaoRegistroSim &, const RegistroSim &r) {
                                              return QVariant(ValorRemanejamentoSim(r.money(valor)));
                                          }),
                          elemento::competencia(d.colunaCompetencia)});
    return d;
}

DescricaoRegistroSim descricaoRT703()
{
    DescricaoRegistroSim d = remanejamento(
        {QStringLiteral("703"), QStringLiteral("RT"), QStringLiteral("CRD"),
         QStringLiteral("REMANEJAMENTO, TRANSPOSIÇÃO E REMANEJAMENTO"), QStringLiteral("B"), QStringLiteral("23")},
        QStringLiteral("TR_DATA_ABERTURA"),
        {elemento::texto(QStringLiteral("RT_LEI"), QStringLiteral("LEINUMERO")),
         // The law's date as dd/mm/yyyy.
         elemento::texto(QStringLiteral("RT_TIPO_ALTERACAO"), [](ExecucaoRegistroSim &, const RegistroSim &r) {
             // RT_TIPO_ALTERACAO carries a date, whatever its name suggests. A decree without a
             // law gives a null LEIDATA, hence an invalid QDate and an empty text; 5 March 2014
             // gives "05/03/2014".
             const QDate data = r.origem()->value(QStringLiteral("LEIDATA")).toDate();
             return QVariant(data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
         })});
    d.titulo = QStringLiteral("Remanejamento, TRansposição e Transferências de Dotações");
    d.passo = QStringLiteral("40/57");
    return d;
}

DescricaoRegistroSim descricaoDT704()
{
    DescricaoRegistroSim d = remanejamento(
        {QStringLiteral("704"), QStringLiteral("DT"), QStringLiteral("CRD"),
         QStringLiteral("DESTINO DE REMANEJAMENTO, TRANSPOSIÇÃO E REMANEJAMENTO"), QStringLiteral("B"),
         QStringLiteral("23")},
        QStringLiteral("DR_DATA_ABERTURA"), {});
    d.titulo = QStringLiteral("Destino de Remanejamento, TRansposição e Transferências de Dotações");
    d.passo = QStringLiteral("41/57");
    return d;
}

}

const DescricaoRegistroSim &RegistroRemanejamentoRT703()
{
    // Built on the first call and shared by later runs, which works because descricaoRT703 takes
    // no context. Anything that varies by run has to stay inside the callbacks, as the month does
    // in linhasDeRemanejamento.
    static const DescricaoRegistroSim d = descricaoRT703();
    return d;
}

const DescricaoRegistroSim &RegistroDestinoRemanejamentoDT704()
{
    static const DescricaoRegistroSim d = descricaoDT704();
    return d;
}

void B703Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(RegistroRemanejamentoRT703(), ctx, db);
}

void B704Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(RegistroDestinoRemanejamentoDT704(), ctx, db);
}

void RegistraEscritoresRemanejamento(RegistroEscritoresSim &registro)
{
    // The handlers are found by these strings, so they must stay equal to the names the callers
    // look up.
    registro.registra(QStringLiteral("B703"), B703Click);
    registro.registra(QStringLiteral("B704"), B704Click);
}
