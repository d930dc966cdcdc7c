/*
 * Builds the description of the 537 record as a set of closures and hands it to
 * ExecutaLicitacaoSim, which runs it. The source query reads the amendments, the elements turn a
 * row into staged columns and line fields, verifica reports gaps in the registered persons, and
 * recusaDetalhada explains a row the table refuses. The type rule and the refusal rule work
 * together: a contract type that has no code is left null for the table to refuse, and the refusal
 * text is then found from the column that stayed empty.
 */
#include "ParceriasSim.h"

#include "platform/Database.h"
#include "sim/blocks/licitacao/ProcessosSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "platform/Text.h"

namespace {

using Era = EraLicitacaoSim;

// Table and relation named by the findings of verifica; the refusal finding carries its own two
// texts.
const QString TabelaPessoas = QStringLiteral("Pessoas");
const QString RelacaoContratos = QStringLiteral("Contratos");

// A free text of the amendment: its first 255 characters, cleaned.
RegraElementoSim textoLimpo(const char *campo)
{
    // The column name is captured by value because the rule runs long after textoLimpo has
    // returned. The cut comes before the cleaning, so the 255 characters are counted in the source
    // text.
    return [c = QString::fromLatin1(campo)](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
        return RemoveCaracteresInvalidos(r.campo(c).left(255));
    };
}

// The staged column without its leading and trailing blanks, in the line only.
ElementoSim aparado(const QString &coluna)
{
    // Reads the value under its staged name, not from the source row, so it depends on the element
    // that fills that column.
    return elemento::linha(FormaLinhaSim::Texto, [coluna](ExecucaoRegistroSim &, const RegistroSim &r) {
        return QVariant(r.text(coluna).trimmed());
    });
}

} // namespace

// A null counts as 0 and takes the default, as does a text that is no number, for which toInt also
// gives 0. The default is a null QVariant and not an empty text: 5 gives "TF", 7 gives null.
QVariant TipoInstrumentoParceriaSim(const QVariant &tipo)
{
    switch (tipo.isNull() ? 0 : tipo.toInt()) {
    case 4:
        return QStringLiteral("TC");
    case 5:
        return QStringLiteral("TF");
    case 6:
        return QStringLiteral("AC");
    default:
        return {};
    }
}

// The order of the list decides the message: with PS_OBJETO and PS_CPF_AGENTE both empty, just the
// text for the object comes back. The dates and PS_VALOR are not listed, so a row refused for one
// of them gets an empty result here.
QString MotivoRecusaParceriaSim(const ColunasSim &colunas)
{
    static const char *const motivos[][2] = {
        {"PS_TIPO_DOCUMENTO", "Verifique o Tipo de Arquivo da parceria"},
        {"PS_CODIGO_MUNICIPIO", "Verifique o código do município da parceria"},
        {"PS_NUM_INTRUMENTO", "Verifique o numero do contrato da parceria"},
        {"PS_TP_INSTRUMENTO", "Verifique o Tipo de parceria"},
        {"PS_OBJETO", "Verifique o objeto da parceria"},
        {"PS_JUSTIFICATIVA", "Verifique justificativa da parceria"},
        {"PS_CPF_DIR_OSC", "Verifique o CPF do representante da parceria"},
        {"PS_NOME_DIR_OSC", "Verifique o nome do representante da parceria"},
        {"PS_CPF_AGENTE", "Verifique CPF do gestor da parceria"},
        {"PS_NOME_AGENTE", "Verifique o nome do gestorda parceria"},
        {"PS_NUM_PROCESSO", "Verifique os dados do processo da parceria"},
        {"PS_MODALIDADE", "Verifique o Tipo de processo da parceria"},
        {"PS_NUM_DOC_OSC", "Verifique os documentos da organização  da parceria"},
    };
    // The column names are plain ASCII, so Latin-1 reads them correctly; the messages hold
    // accented letters and have to be read as UTF-8.
    for (const auto &m : motivos)
        if (TextoColunaSim(colunas, QString::fromLatin1(m[0])).isEmpty())
            return QString::fromUtf8(m[1]);
    return {};
}

DescricoesLicitacaoSim DescricaoParceriasPS537(Era era)
{
    DescricaoRegistroSim d = DescricaoRegistroLicitacaoSim(QStringLiteral("PS2018"), era);
    d.contadorInicial = 100;
    // Amendments signed in the month of the partnership contracts, with the
    // organisation, the public agent (the amendment's manager, else the
    // contract's) and the contract's tender.
    d.origem = [era](const SimContexto &ctx) {
        // PTIPO is compared with ">", so the query takes the types 4, 5 and 6 and also anything
        // above them. A contract of type 7 is read, gets a null PS_TP_INSTRUMENTO and ends as a
        // refused row.
        platform::Params p = MesAnoLicitacaoSim(ctx);
        p.emplace_back(QStringLiteral("PTIPO"), 3);
        // The inner SELECT gives the amendment's manager when that person exists; an ADCGESTOR
        // that is null or names nobody falls back to CTRGESTOR. The LEFT JOINs keep an amendment
        // without manager or tender, while the plain join on PESSOA requires the organisation to
        // be registered.
        ConsultaSim c{
            QStringLiteral("SELECT C.*, A.*, P.PESCOD, P.PESCNPJ, P.PESCPFREPRESENTANTE, P.PESREPRESENTANTE, "
                           "AG.PESCPF AS AGENTE_CPF, AG.PESNOME AS AGENTE_NOME, L.LICDATAAUTUACAO, L.LICNUMERO, "
                           "L.LICMODALIDADE FROM CONTRATOS C JOIN ADITIVOCONTRATO A ON A.ADCCONTRATO = C.CTRCOD "
                           "JOIN PESSOA P ON P.PESCOD = C.CTRPESSOA "
                           "LEFT JOIN PESSOA AG ON AG.PESCOD = COALESCE((SELECT G.PESCOD FROM PESSOA G WHERE "
                           "G.PESCOD = A.ADCGESTOR), C.CTRGESTOR) "
                           "LEFT JOIN LICITACAO L ON L.LICCOD = C.CTRLICITACAO WHERE ")
                + NoMesLicitacaoSim(QStringLiteral("A.ADCASSINATURA")) + QStringLiteral(" AND C.CTRTIPO > :PTIPO"),
            p};
        // The governo step works on the query text built so far, so ORDER BY has to be appended
        // after it.
        GovernoLicitacaoSimEm(c, ctx, era, GovernoLicitacaoSim::Contrato, QStringLiteral("C"));
        c.sql += QStringLiteral(" ORDER BY C.CTRCOD, A.ADCCOD");
        return c;
    };
    // Built outside the list because its tipo member is changed before it goes in.
    ElementoSim tipo = elemento::texto(QStringLiteral("PS_TP_INSTRUMENTO"),
                                       [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                           return TipoInstrumentoParceriaSim(r.valorCampo(QStringLiteral("CTRTIPO")));
                                       });
    // Another type stages no value: the table refuses the row.
    tipo.tipo = TipoElementoSim::Original;
    d.elementos = elemento::cabecalho(QStringLiteral("PS"), QStringLiteral("537"));
    // PS_NOME_DIR_OSC and PS_NUM_PROCESSO take two entries each: a gravado one for the staged
    // value and an aparado one that puts the trimmed value in the line. Move or remove them as a
    // pair.
    elemento::acrescenta(
        d.elementos,
        {elemento::data(QStringLiteral("PS_DT_INSTRUMENTO"), QStringLiteral("CTRDATA")),
         elemento::texto(QStringLiteral("PS_NUM_INTRUMENTO"), QStringLiteral("CTRNUMERO")), tipo,
         elemento::data(QStringLiteral("PS_DT_INICIO"), QStringLiteral("ADCINICIO")),
         elemento::data(QStringLiteral("PS_DT_FIM"), QStringLiteral("ADCFINAL")),
         elemento::texto(QStringLiteral("PS_OBJETO"), textoLimpo("ADCOBJETO")),
         elemento::texto(QStringLiteral("PS_JUSTIFICATIVA"), textoLimpo("ADCJUSTIFICATIVA")),
         elemento::valor(QStringLiteral("PS_VALOR"), QStringLiteral("ADCVALOR")),
         elemento::texto(QStringLiteral("PS_CPF_DIR_OSC"), QStringLiteral("PESCPFREPRESENTANTE")),
         elemento::gravado(elemento::texto(QStringLiteral("PS_NOME_DIR_OSC"),
                                           [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                                               // The cut counts leading blanks, and the trimming
                                               // for the line comes later: a source name that
                                               // starts with 2 blanks reaches the line with at most
                                               // 38 characters.
                                               return r.campo(QStringLiteral("PESREPRESENTANTE")).left(40);
                                           })),
         aparado(QStringLiteral("PS_NOME_DIR_OSC")),
         elemento::texto(QStringLiteral("PS_CPF_AGENTE"), QStringLiteral("AGENTE_CPF")),
         elemento::texto(QStringLiteral("PS_NOME_AGENTE"), QStringLiteral("AGENTE_NOME")),
         elemento::data(QStringLiteral("PS_DT_AUTUACAO"), QStringLiteral("LICDATAAUTUACAO")),
         elemento::gravado(elemento::texto(QStringLiteral("PS_NUM_PROCESSO"), QStringLiteral("LICNUMERO"))),
         aparado(QStringLiteral("PS_NUM_PROCESSO")),
         // "D" for modality 0, "I" for 7, else "C" (no tender too).
         elemento::texto(QStringLiteral("PS_MODALIDADE"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // The era is fixed here, whatever era the description was built for.
                             // The trimming matters because the function compares whole texts: "
                             // 7" would give "C" instead of "I".
                             return ModalidadeProcessoSim(r.campo(QStringLiteral("LICMODALIDADE")).trimmed(), true,
                                                          Era::Posterior);
                         }),
         elemento::texto(QStringLiteral("PS_NUM_DOC_OSC"), QStringLiteral("PESCNPJ")),
         elemento::anoMes(QStringLiteral("PS_DT_REF")), elemento::competencia(QStringLiteral("PS_COMPETENCIA")),
         elemento::envio()});
    AcrescentaGovernoLicitacaoSim(d, era);
    // Findings that let the row go on to the table.
    d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
        const QString numero = r.text(QStringLiteral("PS_NUM_INTRUMENTO"));
        const QString organizacao = r.campo(QStringLiteral("PESCOD"));
        // The tests are independent of one another, so an organisation with no representative at
        // all gives two findings, one for the CPF and one for the name.
        if (r.text(QStringLiteral("PS_CPF_DIR_OSC")).isEmpty())
            e.achado({OcorrenciaErro, TabelaPessoas, RelacaoContratos, QStringLiteral("Representante"),
                      QStringLiteral("Falta Informar o CPF do Representante no Cadastro de Pessoas"), organizacao,
                      numero, {}});
        if (r.text(QStringLiteral("PS_NOME_DIR_OSC")).isEmpty())
            e.achado({OcorrenciaErro, TabelaPessoas, RelacaoContratos, QStringLiteral("Representante"),
                      QStringLiteral("Falta Informar os Dados do Representante no Cadastro de Pessoas"), organizacao,
                      numero, {}});
        // The gap is in the contract here, so the contract number stands where the two findings
        // above give the organisation's code.
        if (r.text(QStringLiteral("PS_NOME_AGENTE")).isEmpty())
            e.achado({OcorrenciaErro, TabelaPessoas, RelacaoContratos, QStringLiteral("Gestor"),
                      QStringLiteral("Falta Informar os Dados do Gestor do Contrato"), numero, numero, {}});
        return true;
    };
    // A refusal is told by the first empty value that explains it; one that
    // none explains keeps the database's text.
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                           const QString &textoBanco, int) -> std::optional<AchadoSim> {
        // Tested first, so that a repeated key is not blamed on a column that merely happens to be
        // empty.
        if (ClassificaRecusaSim(textoBanco) == RecusaSim::ChavePrimaria)
            return std::nullopt;
        const QString motivo = MotivoRecusaParceriaSim(c);
        // The last text joins the manager's CPF and name with a hyphen; when both are empty, the
        // hyphen stands alone.
        return AchadoSim{OcorrenciaErro,
                         QStringLiteral("537-Parcerias"),
                         QStringLiteral("Parcerias"),
                         QString(),
                         motivo.isEmpty() ? textoBanco : motivo,
                         TextoColunaSim(c, QStringLiteral("PS_NUM_INTRUMENTO")),
                         TextoColunaSim(c, QStringLiteral("PS_CPF_AGENTE")) + u'-'
                             + TextoColunaSim(c, QStringLiteral("PS_NOME_AGENTE")),
                         {}};
    };
    // The second member is the partnership pass, which this record does not have.
    return {d, std::nullopt};
}

void PS2018Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoParceriasPS537(EraLicitacaoSimDe(ctx)), ctx, db);
}

// The key is the same name that DescricaoParceriasPS537 passes to DescricaoRegistroLicitacaoSim.
void RegistraEscritoresParcerias(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("PS2018"), PS2018Click);
}
