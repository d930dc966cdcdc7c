/*
 * Builds the descriptions by which contracts with their addenda (511) and the contracted parties
 * (513) are read, staged and written as lines, and hands them to ExecutaLicitacaoSim. A
 * description joins a source query, an ordered list of fields computed from the row, optional
 * checks and a rule that turns a refused insert into a finding. The era chooses the variant, and
 * the audit eras then overwrite parts of a finished description. Both records draw the manager
 * and, outside the audits, the document number from the same two functions. In the later layouts
 * the contracts must be staged before the parties, whose check looks them up in SIM_CO511.
 */
#include "ContratosSim.h"

#include "platform/Database.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "platform/Text.h"

namespace {

using Era = EraLicitacaoSim;

// The base contract is itself a row of ADITIVOCONTRATO, told from its addenda by modality 1 alone;
// an empty or any other modality makes the row an addendum. NumeroDocumentoContratoSim repeats
// this test on the same column, so the two have to stay in step.
bool contratoBase(const RegistroSim &r)
{
    return r.campo(QStringLiteral("ADCMODALIDADE")) == u"1";
}

// The returned rule outlives this call, so the layout flag is captured by value. Records 511 and
// 513 both use it, which gives a party the same number as its document.
RegraElementoSim numeroDocumento(bool layout2010)
{
    return [layout2010](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
        return NumeroDocumentoContratoSim(r.campo(QStringLiteral("ADCMODALIDADE")), r.campo(QStringLiteral("CTRNUMERO")),
                                          r.campo(QStringLiteral("CTRCOD")), r.campo(QStringLiteral("ADCADITIVO")),
                                          layout2010);
    };
}

// A base contract is dated by the contract, an addendum by its signature.
QVariant dataDocumento(ExecucaoRegistroSim &, const RegistroSim &r)
{
    return DataInteiraSim(r.valorCampo(contratoBase(r) ? QStringLiteral("CTRDATA") : QStringLiteral("ADCASSINATURA")));
}

// The query row behind this is the one the 511 check tests for emptiness, so the lookup kind
// passed here and the one used there must be the same. No row, or a row with a null CPF, gives an
// empty text.
RegraElementoSim cpfGestor(GestorContratoSim gestor)
{
    return [gestor](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
        const QVariantList &ge = GestorContratoSimDe(e, r, gestor);
        return ge.isEmpty() || ge.first().isNull() ? QString() : ge.first().toString();
    };
}

// The staged works of the contract (any competence, the first by key):
// start, end and type; empty when it has none.
const QVariantList &obra(ExecucaoRegistroSim &e, const RegistroSim &r)
{
    // The function returns a reference, so the empty answer has to live beyond the call.
    static const QVariantList nenhuma;
    // A null or non-numeric CTROBRA converts to 0 and counts as no works, without a query.
    const qint64 numero = r.valorCampo(QStringLiteral("CTROBRA")).toLongLong();
    if (numero <= 0)
        return nenhuma;
    // OS_NUMERO is compared as text padded to four digits: works 7 is sought as "0007", while
    // 12345 stays "12345". CO_NUMERO_OBRA pads the same way, so a change here belongs there too.
    return e.procura(QStringLiteral("SELECT FIRST 1 OS_DATA_INICIO, OS_DATA_FIM, OS_TIPO FROM SIM_OS901 "
                                    "WHERE OS_NUMERO = :N ORDER BY OS_COMPETENCIA, GOVERNO"),
                     {{QStringLiteral("N"), QStringLiteral("%1").arg(numero, 4, 10, QLatin1Char('0'))}});
}

// The index follows the select list of obra: 0 is the start, 1 the end and 2 the type. The
// fallback covers both a contract without works and a works row whose column is null, so dates are
// given 0 and the type an empty text.
RegraElementoSim campoDaObra(int campo, QVariant nenhum)
{
    return [campo, nenhum](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
        const QVariantList &os = obra(e, r);
        return os.isEmpty() || os[campo].isNull() ? nenhum : os[campo];
    };
}

// The staged column, blanks trimmed at both ends, in the line only.
ElementoSim aparado(const QString &coluna)
{
    return elemento::linha(FormaLinhaSim::Texto, [coluna](ExecucaoRegistroSim &, const RegistroSim &r) {
        return QVariant(r.text(coluna).trimmed());
    });
}

// Labels for the findings: the numbered names stand for the table and the plain ones for the
// relation. The 2009 layout puts the plain name in both places.
const QString TabelaCO = QStringLiteral("511-Contratos");
const QString RelacaoCO = QStringLiteral("Contratos");
const QString TabelaCT = QStringLiteral("513-Contratados");
const QString RelacaoCT = QStringLiteral("Contratados");

// The bar of the 2009 contracted parties: the contracts dated in the month of any year.
ConsultaSim contratosDoMes(const SimContexto &ctx)
{
    // One constant row per contract is enough, as only the number of rows matters. The month is
    // bound as a number to compare with EXTRACT, so a text "03" becomes 3.
    return ConsultaSim{QStringLiteral("SELECT 1 AS UM FROM CONTRATOS C WHERE EXTRACT(MONTH FROM C.CTRDATA) = :MES"),
                       {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
}

// The audit's documents: those of the contracts dated in the competence's
// month, of any year, value or signature; with a unit filter the contracts of
// its organ.
ConsultaSim contratosDaAuditoria(const SimContexto &ctx, const QString &selecao, const QString &ordem)
{
    // The WHERE is glued straight onto the selection, which must therefore end in a blank, hold no
    // WHERE of its own and name CONTRATOS as C. The order text in turn must begin with a blank, or
    // be empty for a count.
    ConsultaSim c{selecao + QStringLiteral("WHERE EXTRACT(MONTH FROM C.CTRDATA) = :MES"),
                  {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
    if (!ctx.OrgaoUnidadeSim.isEmpty()) {
        c.sql += QStringLiteral(" AND C.CTRORGAO = :ORGAO");
        // The organ is the first two characters of the filter: with "0205" only "02" is bound, so
        // contracts of the organ's other units are included.
        c.parametros.emplace_back(QStringLiteral("ORGAO"), ctx.OrgaoUnidadeSim.left(2));
    }
    c.sql += ordem;
    return c;
}

// The audits' number of a document: the whole contract number, followed by
// an addendum's number.
ElementoSim numeroInteiro(const QString &coluna)
{
    // Takes the place of the usual number field in the audit descriptions, which is why the column
    // name is a parameter: CO_NUM_CONTRATO for 511 and CT_NUM_CONTRATO for 513. Nothing is cut or
    // padded: contract "2009001" with addendum "02" gives "200900102".
    return elemento::texto(coluna, [](ExecucaoRegistroSim &, const RegistroSim &x) -> QVariant {
        const QString numero = x.campo(QStringLiteral("CTRNUMERO"));
        return contratoBase(x) ? numero : numero + x.campo(QStringLiteral("ADCADITIVO"));
    });
}

// The 2010 audit's documents: those signed in the competence's month and
// year, of any value.
ConsultaSim assinadosNoMes(const SimContexto &ctx, const QString &selecao, const QString &ordem)
{
    // The condition and MesAnoLicitacaoSim belong together, since the latter supplies the
    // parameters the former names. The selection must end in a blank and name ADITIVOCONTRATO as
    // A.
    return ConsultaSim{selecao + QStringLiteral("WHERE ") + NoMesLicitacaoSim(QStringLiteral("A.ADCASSINATURA")) + ordem,
                       MesAnoLicitacaoSim(ctx)};
}

// Identifies a document in the findings by contract code and addendum number, for example "120-2"
// for addendum 2 of contract 120.
QString documentoContrato(const RegistroSim &r)
{
    return r.campo(QStringLiteral("CTRCOD")) + u'-' + r.campo(QStringLiteral("ADCADITIVO"));
}

} // namespace

// Gives the number under which a document is staged. A base contract keeps its own number at any
// length. In the 2010 layout, number "12345678901234" with addendum "02" keeps 13 characters and
// becomes "123456789012302". In the later layouts the contract code replaces the number: code "57"
// with addendum "2" gives "572", aligned to 15 places with zeros.
QString NumeroDocumentoContratoSim(const QString &modalidade, const QString &numero, const QString &codigo,
                                   const QString &aditivo, bool layout2010)
{
    if (modalidade == u"1")
        return numero;
    if (layout2010)
        return numero.left(13) + aditivo;
    return AlinhaTexto(15, QStringLiteral("0"), codigo + aditivo, QStringLiteral("I"));
}

// Picks one manager row from the staged SIM_GE101; only organ and unit narrow the choice, not the
// contract's date or the competence. The result is a reference to what the lookup returned and is
// empty when no row matches, so callers test it before reading the first column.
const QVariantList &GestorContratoSimDe(ExecucaoRegistroSim &e, const RegistroSim &r, GestorContratoSim gestor)
{
    // The most recent start of management wins, and a row without a start date is taken only when
    // no dated one matches. The remaining columns break ties, so that the same data gives the same
    // manager on a repeated run.
    static const QString ordem = QStringLiteral(
        " ORDER BY GE_DATA_INICIO_GESTAO DESC NULLS LAST, GE_CODIGO_UNI_GESTORA, GE_CODIGO_ORGAO, GE_CODIGO_UNIDADE, "
        "GE_CPF, GE_DATA_FIM_GESTAO, GE_COMPETENCIA");
    const QString orgao = r.campo(QStringLiteral("CTRORGAO"));
    switch (gestor) {
    case GestorContratoSim::Orgao:
        return e.procura(QStringLiteral("SELECT FIRST 1 GE_CPF FROM SIM_GE101 WHERE GE_CODIGO_ORGAO = :O") + ordem,
                         {{QStringLiteral("O"), orgao}});
    case GestorContratoSim::OrgaoEUnidade:
        return e.procura(QStringLiteral("SELECT FIRST 1 GE_CPF FROM SIM_GE101 WHERE GE_CODIGO_ORGAO = :O AND "
                                        "GE_CODIGO_UNIDADE = :U")
                             + ordem,
                         {{QStringLiteral("O"), orgao}, {QStringLiteral("U"), r.campo(QStringLiteral("CTRUNIDADE"))}});
    // Leaves the switch for the query without a filter, which takes the latest manager of any
    // organ.
    case GestorContratoSim::Qualquer:
        break;
    }
    return e.procura(QStringLiteral("SELECT FIRST 1 GE_CPF FROM SIM_GE101") + ordem, {});
}

// Lists the contract's own fields in order; the caller adds the header before them and the
// competence after. The list is built in two parts because the original manager's line field,
// present in some profiles only, sits between the modality and the original number.
std::vector<ElementoSim> ElementosContratoSim(const PerfilContratoSim &perfil)
{
    const bool de2010 = perfil.layout2010;
    std::vector<ElementoSim> c{
        elemento::texto(QStringLiteral("CO_CPF_GESTOR"), cpfGestor(perfil.gestor)),
        elemento::texto(QStringLiteral("CO_NUM_CONTRATO"), numeroDocumento(de2010)),
        elemento::numero(QStringLiteral("CO_DATA_CONTRATO"), dataDocumento),
        elemento::texto(QStringLiteral("CO_TIPO"),
                        [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                            // Type 3 gives "O"; every other value gives "E", including a null,
                            // which converts to 0.
                            return r.valorCampo(QStringLiteral("CTRTIPO")).toInt() == 3 ? QStringLiteral("O")
                                                                                         : QStringLiteral("E");
                        }),
        elemento::texto(QStringLiteral("CO_MODALIDADE"), [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
            if (contratoBase(r))
                return QStringLiteral("OR");
            // With the base contract already handled, modality 2 gives "AA" and whatever remains,
            // an empty modality too, gives "AR".
            return r.campo(QStringLiteral("ADCMODALIDADE")) == u"2" ? QStringLiteral("AA") : QStringLiteral("AR");
        })};
    // This field only writes the line and reads its value from the staged column
    // CO_CPF_GESTRO_ORIG. GestorOriginalContratoSim supplies that column, so whoever sets the flag
    // must add that element as well.
    if (perfil.gestorOriginal)
        c.push_back(elemento::linha(FormaLinhaSim::Texto, [](ExecucaoRegistroSim &, const RegistroSim &r) {
            return QVariant(r.text(QStringLiteral("CO_CPF_GESTRO_ORIG")));
        }));
    elemento::acrescenta(
        c,
        {elemento::texto(QStringLiteral("CO_NUM_ORIGINAL"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // Only an addendum refers back to an original; a base contract leaves
                             // the number empty and the date at 0. The number here is the
                             // contract's whole CTRNUMERO, not the shortened form used for the
                             // addendum itself.
                             return contratoBase(r) ? QString() : r.campo(QStringLiteral("CTRNUMERO"));
                         }),
         elemento::numero(QStringLiteral("CO_DATA_CONTRATO_ORIGINAL"),
                          [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                              return contratoBase(r) ? 0 : DataInteiraSim(r.valorCampo(QStringLiteral("CTRDATA")));
                          }),
         elemento::data(QStringLiteral("CO_DATA_INICIO_VIGENCIA"), QStringLiteral("ADCINICIO")),
         elemento::data(QStringLiteral("CO_DATA_FIM_VIGENCIA"), QStringLiteral("ADCFINAL")),
         // Stored as cleaned, trimmed in the line.
         elemento::gravado(elemento::texto(QStringLiteral("CO_OBJETO"),
                                           [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                                               // The cut comes before the cleaning, so characters
                                               // beyond the first 255 never move up to fill places
                                               // the cleaning frees.
                                               return RemoveCaracteresInvalidos(
                                                   r.campo(QStringLiteral("ADCOBJETO")).left(255));
                                           })),
         aparado(QStringLiteral("CO_OBJETO")),
         // An addendum carries no value of its own but in the 2010 layout.
         elemento::valor(QStringLiteral("CO_VALOR_TOTAL"),
                         [de2010](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // In the later layouts an addendum is staged with a zero amount even
                             // when ADCVALOR is filled.
                             return QVariant::fromValue(de2010 || contratoBase(r)
                                                            ? Currency::fromVariant(r.valorCampo(QStringLiteral("ADCVALOR")))
                                                            : Currency());
                         }),
         elemento::numero(QStringLiteral("CO_DATA_INICIO_OBRA"), campoDaObra(0, 0)),
         elemento::texto(QStringLiteral("CO_TIPO_OBRA"), campoDaObra(2, QString())),
         elemento::texto(QStringLiteral("CO_NUMERO_OBRA"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             const qint64 numero = r.valorCampo(QStringLiteral("CTROBRA")).toLongLong();
                             // The number comes from the contract and not from the works row: a
                             // contract naming works 7 with no staged row still sends "0007", with
                             // dates 0 and an empty type.
                             return numero > 0 ? QStringLiteral("%1").arg(numero, 4, 10, QLatin1Char('0')) : QString();
                         }),
         elemento::numero(QStringLiteral("CO_DATA_FIM_OBRA"), campoDaObra(1, 0))});
    return c;
}

// The stored half of the original manager, matched by the line field in ElementosContratoSim. It
// needs the GESTOR_CPF alias of DocumentosContratoSql. An addendum whose contract names no manager
// stores an empty text, and the 511 check reports it.
ElementoSim GestorOriginalContratoSim()
{
    return elemento::gravado(elemento::texto(QStringLiteral("CO_CPF_GESTRO_ORIG"),
                                             [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                                                 return contratoBase(r) ? QString()
                                                                        : r.campo(QStringLiteral("GESTOR_CPF"));
                                             }));
}

// Yields one row per document, base contract or addendum. The %1 must be filled through arg, with
// an empty text or with further columns that begin with a comma. The manager's join is a left one,
// so a contract without a manager stays in the result, and its CPF has an alias because the query
// for the parties also selects a PESCPF from PE.*.
QString DocumentosContratoSql()
{
    return QStringLiteral("SELECT A.*, C.*, GP.PESCPF AS GESTOR_CPF %1 FROM ADITIVOCONTRATO A "
                          "JOIN CONTRATOS C ON C.CTRCOD = A.ADCCONTRATO LEFT JOIN PESSOA GP ON GP.PESCOD = C.CTRGESTOR ");
}

// Follows DocumentosContratoSql, whose alias C it uses, and ends in a blank so that a WHERE can be
// added. A contract without a matching person drops out, while an unknown city only leaves
// CIDADEDESC null. The city code is cast to text for the comparison, so a PESCIDADE that is not a
// number matches nothing instead of failing to convert.
QString ContratadoSql()
{
    return QStringLiteral(" JOIN PESSOA PE ON PE.PESCOD = C.CTRPESSOA LEFT JOIN CIDADE CI ON "
                          "CAST(CI.CIDADECOD AS VARCHAR(40)) = TRIM(PE.PESCIDADE) ");
}

// Needs the person's columns and CIDADEDESC in the row, so the source query must include
// ContratadoSql and select PE.* and CI.CIDADEDESC. The profile's gestorOriginal flag has no effect
// here.
std::vector<ElementoSim> ElementosContratadoSim(const PerfilContratoSim &perfil)
{
    const bool de2010 = perfil.layout2010;
    return {
        elemento::texto(QStringLiteral("CO_CPF_GESTOR"), cpfGestor(perfil.gestor)),
        elemento::texto(QStringLiteral("CT_NUM_CONTRATO"), numeroDocumento(de2010)),
        elemento::numero(QStringLiteral("CT_DATA_CONTRATO"), dataDocumento),
        elemento::texto(QStringLiteral("CT_TIPO_DOC_CONTRATADO"), QStringLiteral("PESTIPO")),
        elemento::texto(QStringLiteral("CT_DOC_CONTRATADO"),
                        [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                            // Must follow PESTIPO, which is sent unchanged as the document type
                            // just before: type 1 sends the CNPJ and any other type the CPF.
                            return r.campo(QStringLiteral("PESTIPO")) == u"1" ? r.campo(QStringLiteral("PESCNPJ"))
                                                                              : r.campo(QStringLiteral("PESCPF"));
                        }),
        elemento::texto(QStringLiteral("CT_CONTRATADO"),
                        [de2010](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                            const QString nome = r.campo(QStringLiteral("PESNOME"));
                            // The later layouts cut the name to 60 characters; the 2010 shape
                            // passes it whole.
                            return de2010 ? nome : nome.left(60);
                        }),
        elemento::texto(QStringLiteral("CT_ENDERECO"),
                        [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                            // Missing parts keep their separators, so the positions stay fixed: a
                            // person with only a street "Rua A" gives "Rua A,,CEP,,".
                            return r.campo(QStringLiteral("PESENDERECO")) + u',' + r.campo(QStringLiteral("PESBAIRRO"))
                                + QStringLiteral(",CEP") + r.campo(QStringLiteral("PESCEP")) + u','
                                + r.campo(QStringLiteral("CIDADEDESC")) + u',' + r.campo(QStringLiteral("PESUF"));
                        }),
        elemento::texto(QStringLiteral("CT_FONE"),
                        [de2010](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                            const QString telefone = r.campo(QStringLiteral("PESTELEFONE"));
                            // The 2010 shape takes the first 11 characters and has no substitute;
                            // the later layouts also hand over the entity's own telephone.
                            return de2010 ? telefone.left(11) : FoneLicitacaoSim(telefone, e.contexto().FoneEntidadeSim);
                        }),
        elemento::texto(QStringLiteral("CT_CEP"),
                        [](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                            // Zeros are added on the right and the result is cut to 8: "6001"
                            // becomes "60010000". A blank code becomes all zeros, as does one
                            // typed as zeros, and both are replaced by the entity's postal code.
                            const QString cep = (r.campo(QStringLiteral("PESCEP")).trimmed() + QStringLiteral("00000000")).left(8);
                            return cep == u"00000000" ? e.contexto().CepEntidadeSim : cep;
                        }),
        elemento::texto(QStringLiteral("CT_MUNICIPIO"),
                        [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                            return r.campo(QStringLiteral("CIDADEDESC")).left(30);
                        }),
        elemento::texto(QStringLiteral("CT_UF"), QStringLiteral("PESUF")),
    };
}

// Tests the city code on the person and not the joined description, so a code that matches no city
// is not caught here.
bool ContratadoSemCidadeSim(const RegistroSim &r)
{
    return r.campo(QStringLiteral("PESCIDADE")).trimmed().isEmpty();
}

QString MensagemCidadeContratadoSim(const RegistroSim &r)
{
    return QStringLiteral("Reveja o campo cidade do credor: ") + r.campo(QStringLiteral("PESCOD"));
}

// --- CO 511 ----------------------------------------------------------------------

DescricoesLicitacaoSim DescricaoContratosCO511(Era era, int ano)
{
    // The 2009 documents have the 2010 shape: every document of value of the
    // year, each sent once (by its number and date, in any competence).
    const bool de2009 = Layout2009LicitacaoSim(era);
    // The flag covers the 2009 shape as well, so wherever the two differ the 2009 case has to be
    // tested first.
    const bool de2010 = era == Era::Layout2010 || de2009;
    const bool porGoverno = era == Era::PorGoverno;
    DescricaoRegistroSim d = DescricaoRegistroLicitacaoSim(de2009   ? QStringLiteral("CO511_2009")
                                                           : de2010 ? QStringLiteral("CO511")
                                                                    : QStringLiteral("CO2011"),
                                                           era);
    d.contadorInicial = porGoverno ? 0 : 100;
    d.chaveEnviada = {QStringLiteral("CO_COMPETENCIA"), QStringLiteral("GOVERNO"), QStringLiteral("CO_NUM_CONTRATO"),
                      QStringLiteral("CO_DATA_CONTRATO")};
    if (de2009) {
        // The source reads the whole year in every run, so this key is what keeps documents sent
        // in an earlier month from going out again. It therefore leaves out the competence that
        // chaveEnviada includes.
        d.chaveIncremental = {QStringLiteral("CO_NUM_CONTRATO"), QStringLiteral("CO_DATA_CONTRATO")};
        // The bar counts the documents signed in the month, whatever their value.
        d.contagem = [](const SimContexto &ctx) {
            return ConsultaSim{SemListaSelecaoSim(DocumentosContratoSql().arg(QString()) + QStringLiteral("WHERE ")
                                                  + NoMesLicitacaoSim(QStringLiteral("A.ADCASSINATURA"))),
                               MesAnoLicitacaoSim(ctx)};
        };
    }
    d.origem = [era, de2010, de2009](const SimContexto &ctx) {
        // Returns before the governo restriction below. Only the year is bound, so a run for May
        // also reads documents signed in any other month of that year.
        if (de2009)
            return ConsultaSim{DocumentosContratoSql().arg(QString())
                                   + QStringLiteral("WHERE EXTRACT(YEAR FROM A.ADCASSINATURA) = :ANO AND A.ADCVALOR > 0 "
                                                    "ORDER BY C.CTRCOD, A.ADCCOD"),
                               {{QStringLiteral("ANO"), ctx.anoCompetencia().toInt()}}};
        // The later layouts send the documents of a registered budget unit only.
        QString sql = DocumentosContratoSql().arg(de2010 ? QString() : QStringLiteral(", U.UNDUNIFICADO, U.UNDNOME"));
        // The later layouts accept a document by its signature or by ADCDATASIM. The brackets
        // around the two dates are needed, as AND binds tighter than OR and the type limit would
        // otherwise apply to the second date alone. A null CTRTIPO fails the limit and drops the
        // document.
        if (de2010)
            sql += QStringLiteral("WHERE ") + NoMesLicitacaoSim(QStringLiteral("A.ADCASSINATURA"));
        else
            sql += QStringLiteral("JOIN UNIDADEORCAMENTARIA U ON U.UNDUNIFICADO = C.CTRORGAO || C.CTRUNIDADE WHERE (")
                + NoMesLicitacaoSim(QStringLiteral("A.ADCASSINATURA")) + QStringLiteral(" OR ")
                + NoMesLicitacaoSim(QStringLiteral("A.ADCDATASIM")) + QStringLiteral(") AND C.CTRTIPO <= 3");
        // Both date conditions use the same named month and year, so one set of parameters serves
        // them.
        ConsultaSim c{sql, MesAnoLicitacaoSim(ctx)};
        // Called while the text still ends in its WHERE clause; the ORDER BY can only be added
        // afterwards.
        GovernoLicitacaoSimEm(c, ctx, era, GovernoLicitacaoSim::Contrato, QStringLiteral("C"));
        c.sql += QStringLiteral(" ORDER BY C.CTRCOD, A.ADCCOD");
        return c;
    };
    // Posterior finds the manager by organ alone, the other eras by organ and unit. The original
    // manager is sent in the per-governo copy for any year and in the other later layouts from
    // 2019: Posterior has it in 2019 but not in 2018.
    const PerfilContratoSim perfil{de2010, era == Era::Posterior ? GestorContratoSim::Orgao : GestorContratoSim::OrgaoEUnidade,
                                   !de2010 && (porGoverno || ano >= 2019)};
    d.elementos = elemento::cabecalho(QStringLiteral("CO"), QStringLiteral("511"));
    elemento::acrescenta(d.elementos, ElementosContratoSim(perfil));
    d.elementos.push_back(elemento::competencia(QStringLiteral("CO_COMPETENCIA")));
    if (!de2010) {
        d.elementos.push_back(elemento::anoMes(QStringLiteral("CO_DATA_REFERENCIA")));
        d.elementos.push_back(elemento::envio());
    }
    // Uses the same flag as the line field added by ElementosContratoSim, so the column read there
    // is present.
    if (perfil.gestorOriginal)
        d.elementos.push_back(GestorOriginalContratoSim());
    AcrescentaGovernoLicitacaoSim(d, era);
    if (!de2010) {
        // Both findings are reported without holding the document back, as the check returns true
        // in every case.
        d.verifica = [porGoverno, perfil](ExecucaoRegistroSim &e, RegistroSim &r) {
            SimContexto &ctx = e.contexto();
            if (porGoverno && ctx.mostraDado)
                ctx.mostraDado(r.campo(QStringLiteral("CTRCOD")) + u'-' + r.campo(QStringLiteral("ADCMODALIDADE")));
            // The unit's code and name are selected only by the later layouts' query, which are
            // also the only ones to install this check.
            const QString documento = documentoContrato(r) + QStringLiteral(" - U.O.") + r.campo(QStringLiteral("UNDUNIFICADO"))
                + u'-' + r.campo(QStringLiteral("UNDNOME"));
            const QString numero = r.campo(QStringLiteral("CTRNUMERO"));
            if (GestorContratoSimDe(e, r, perfil.gestor).isEmpty())
                e.achado({OcorrenciaErro, TabelaCO, RelacaoCO, QStringLiteral("Gestor"),
                          QStringLiteral("Gestor não encontrado para a UO deste contrato ou data de gestão fora da "
                                         "vigência do Contrato"),
                          documento, numero, {}});
            // A base contract has no original to answer for. The test is on the contract's manager
            // code, so a manager registered without a CPF does not raise this finding.
            if (!contratoBase(r) && r.valorCampo(QStringLiteral("CTRGESTOR")).isNull())
                e.achado({OcorrenciaErro, QStringLiteral("511-Aditivo"), QStringLiteral("Contrato Original"),
                          QStringLiteral("CPF Gestor"),
                          QStringLiteral("Falta imformar o gestor responsável pelo Contrato Original"), documento, numero,
                          {}});
            return true;
        };
    }
    d.recusaDetalhada = [de2010, de2009](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &c,
                                         const QString &textoBanco, int) -> std::optional<AchadoSim> {
        // A document already in the table gives no finding, in any layout.
        if (ClassificaRecusaSim(textoBanco) == RecusaSim::ChavePrimaria)
            return std::nullopt;
        if (de2010) {
            // The 2010 shape reports the database's own text under the staged number; the later
            // layouts use a general message and name the document by contract code and addendum.
            const QString numero = TextoColunaSim(c, QStringLiteral("CO_NUM_CONTRATO"));
            return AchadoSim{OcorrenciaErro, de2009 ? RelacaoCO : TabelaCO, RelacaoCO, QString(), textoBanco, numero,
                             numero, {}};
        }
        return AchadoSim{OcorrenciaErro, TabelaCO, RelacaoCO, QStringLiteral("Dados do Contrato"),
                         QStringLiteral("Não foimpossível gravar o Contrato verifique todos os campos do Contrato"),
                         o.text(QStringLiteral("CTRCOD")) + u'-' + o.text(QStringLiteral("ADCADITIVO")),
                         o.text(QStringLiteral("CTRNUMERO")), {}};
    };
    // The audit branches below work on this copy, so whatever they do not replace, such as the
    // checks and most fields, stays as built above.
    DescricoesLicitacaoSim r{d, std::nullopt};
    if (era == Era::Auditoria2009) {
        // The whole contract number before an addendum's number; each month
        // sends its contracts' documents again.
        DescricaoRegistroSim &a = r.licitacao;
        a.chaveIncremental.clear();
        TrocaElementoLicitacaoSim(a.elementos, numeroInteiro(QStringLiteral("CO_NUM_CONTRATO")));
        a.contagem = [](const SimContexto &ctx) {
            // The count reads contracts and the source reads documents: a contract with its base
            // row and two addenda counts as one here and is read as three.
            return contratosDaAuditoria(ctx, QStringLiteral("SELECT 1 AS UM FROM CONTRATOS C "), QString());
        };
        a.origem = [](const SimContexto &ctx) {
            return contratosDaAuditoria(ctx, DocumentosContratoSql().arg(QString()),
                                        QStringLiteral(" ORDER BY C.CTRCOD, A.ADCCOD"));
        };
        EnvioAuditoriaLicitacaoSim(r, era);
    }
    if (Auditoria2010LicitacaoSim(era)) {
        // The documents signed in the month, whatever their value, under the
        // whole contract number; the later version names a refusal's likely cause.
        // A document staged already is refused by the table's key, silently;
        // a number too long for the table reaches the insert and its finding.
        DescricaoRegistroSim &a = r.licitacao;
        a.chaveIncremental.clear();
        a.chaveEnviada.clear();
        TrocaElementoLicitacaoSim(a.elementos, numeroInteiro(QStringLiteral("CO_NUM_CONTRATO")));
        a.contagem = [](const SimContexto &ctx) {
            // The base rows of ADITIVOCONTRATO are counted like the addenda, since the condition
            // looks at the signature only.
            return assinadosNoMes(ctx, QStringLiteral("SELECT 1 AS UM FROM ADITIVOCONTRATO A "), QString());
        };
        a.origem = [](const SimContexto &ctx) {
            return assinadosNoMes(ctx, DocumentosContratoSql().arg(QString()),
                                  QStringLiteral(" ORDER BY C.CTRCOD, A.ADCCOD"));
        };
        const bool posterior = era == Era::AuditoriaPosterior;
        a.recusaDetalhada = [posterior](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                                        const QString &textoBanco, int) -> std::optional<AchadoSim> {
            if (ClassificaRecusaSim(textoBanco) == RecusaSim::ChavePrimaria)
                return std::nullopt;
            const QString numero = TextoColunaSim(c, QStringLiteral("CO_NUM_CONTRATO"));
            return AchadoSim{OcorrenciaErro, TabelaCO, RelacaoCO, QString(),
                             posterior ? QStringLiteral("Erro no Contrato verifique o tamanho do numero do contrato")
                                       : textoBanco,
                             numero, numero, {}};
        };
        EnvioAuditoriaLicitacaoSim(r, era);
    }
    return r;
}

// --- CT 513 ----------------------------------------------------------------------

DescricoesLicitacaoSim DescricaoContratadosCT513(Era era)
{
    // The 2009 parties have the 2010 shape, of the documents of value only.
    const bool de2009 = Layout2009LicitacaoSim(era);
    const bool de2010 = era == Era::Layout2010 || de2009;
    DescricaoRegistroSim d = DescricaoRegistroLicitacaoSim(de2009   ? QStringLiteral("CT513_2009")
                                                           : de2010 ? QStringLiteral("CT513")
                                                                    : QStringLiteral("CT2011"),
                                                           era);
    d.contadorInicial = 100;
    // A party staged already is passed over before its checks where its
    // refusal would be silent; the later layout logs it as a warning.
    if (de2010)
        d.chaveEnviada = {QStringLiteral("CT_COMPETENCIA"), QStringLiteral("CT_NUM_CONTRATO"),
                          QStringLiteral("CT_DATA_CONTRATO")};
    if (de2009)
        d.contagem = contratosDoMes;
    // Starts from the same document rows as 511 and adds the person and the city, so a contract
    // with several documents sends its party once for each of them, under that document's number.
    d.origem = [era, de2010, de2009](const SimContexto &ctx) {
        QString sql = DocumentosContratoSql().arg(QStringLiteral(", PE.*, CI.CIDADEDESC")) + ContratadoSql()
            + QStringLiteral("WHERE ");
        // As in 511, the 2009 case comes first because de2010 is true for it too. Here it stays
        // within the month, where the 511 source takes the year.
        if (de2009)
            sql += NoMesLicitacaoSim(QStringLiteral("A.ADCASSINATURA")) + QStringLiteral(" AND A.ADCVALOR > 0");
        else if (de2010)
            sql += NoMesLicitacaoSim(QStringLiteral("A.ADCASSINATURA"));
        else
            sql += u'(' + NoMesLicitacaoSim(QStringLiteral("A.ADCASSINATURA")) + QStringLiteral(" OR ")
                + NoMesLicitacaoSim(QStringLiteral("A.ADCDATASIM")) + QStringLiteral(") AND C.CTRTIPO <= 3");
        ConsultaSim c{sql, MesAnoLicitacaoSim(ctx)};
        GovernoLicitacaoSimEm(c, ctx, era, GovernoLicitacaoSim::Contrato, QStringLiteral("C"));
        c.sql += QStringLiteral(" ORDER BY C.CTRCOD, A.ADCCOD");
        return c;
    };
    d.elementos = elemento::cabecalho(QStringLiteral("CT"), QStringLiteral("513"));
    // The manager is sought by organ and unit in every era, including Posterior, where 511 goes by
    // organ alone.
    elemento::acrescenta(d.elementos, ElementosContratadoSim({de2010, GestorContratoSim::OrgaoEUnidade, false}));
    d.elementos.push_back(elemento::competencia(QStringLiteral("CT_COMPETENCIA")));
    if (!de2010) {
        d.elementos.push_back(elemento::anoMes(QStringLiteral("CT_DATA_REFERENCIA")));
        // Only a document staged as CO in the competence, of any governo or send type.
        d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
            if (e.contexto().mostraDado)
                e.contexto().mostraDado(r.campo(QStringLiteral("CTRNUMERO")));
            if (ContratadoSemCidadeSim(r))
                e.para(MensagemCidadeContratadoSim(r));
            // Reads the party's number as already computed for this row and compares it with the
            // staged documents, so 511 has to run before 513 for the same competence.
            return e.existe(QStringLiteral("SIM_CO511"),
                            {{QStringLiteral("CO_NUM_CONTRATO"), r.text(QStringLiteral("CT_NUM_CONTRATO"))},
                             {QStringLiteral("CO_COMPETENCIA"), e.competencia()}});
        };
    }
    AcrescentaGovernoLicitacaoSim(d, era);
    d.recusaDetalhada = [de2010, de2009](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                                         const QString &textoBanco, int) -> std::optional<AchadoSim> {
        const QString numero = TextoColunaSim(c, QStringLiteral("CT_NUM_CONTRATO"));
        const QString contratado = TextoColunaSim(c, QStringLiteral("CT_CONTRATADO"));
        const QString ocorrencia = de2010 ? OcorrenciaErro : OcorrenciaAviso;
        const QString relacao = RelacaoCT;
        const QString tabela = de2009 ? RelacaoCT : TabelaCT;
        // A foreign key refusal means the party's contract is not in the table it refers to, so
        // the finding names that relation and the number. A repeated key is silent in the 2010
        // shape and otherwise names the party.
        switch (ClassificaRecusaSim(textoBanco)) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{ocorrencia, tabela, QStringLiteral("Contratos"), QString(),
                             QStringLiteral("Registro não localizado na Tabela Contratos"), numero, numero, {}};
        case RecusaSim::ChavePrimaria:
            if (de2010)
                return std::nullopt;
            return AchadoSim{ocorrencia, tabela, relacao, QString(), QStringLiteral("Registro já Existe no Banco"),
                             contratado, contratado, {}};
        case RecusaSim::Outra:
            break;
        }
        if (de2010)
            return AchadoSim{ocorrencia, tabela, relacao, QString(), textoBanco, contratado, contratado, {}};
        // The later layouts identify the remaining refusals by contract number, because their
        // message points to the number's length; the 2010 shape shows the database's text and the
        // party's name.
        return AchadoSim{ocorrencia, tabela, relacao, QString(),
                         QStringLiteral("Erro no Contrato verifique o tamanho do número do contrato"), numero, numero, {}};
    };
    DescricoesLicitacaoSim r{d, std::nullopt};
    if (era == Era::Auditoria2009) {
        // The parties of the contracts dated in the competence's month, of any
        // year, value or signature.
        r.licitacao.origem = [](const SimContexto &ctx) {
            // The selection must match that of the ordinary source, extra columns included,
            // because the fields built above still read the person and the city from it.
            return contratosDaAuditoria(ctx,
                                        DocumentosContratoSql().arg(QStringLiteral(", PE.*, CI.CIDADEDESC"))
                                            + ContratadoSql(),
                                        QStringLiteral(" ORDER BY C.CTRCOD, A.ADCCOD"));
        };
        EnvioAuditoriaLicitacaoSim(r, era);
    }
    if (Auditoria2010LicitacaoSim(era)) {
        // The parties of the documents signed in the month, whatever their
        // value, under the numbers of 511.
        DescricaoRegistroSim &a = r.licitacao;
        a.chaveEnviada.clear();
        // The same numbering as in the 511 audit, without which a party would carry a different
        // number from its document.
        TrocaElementoLicitacaoSim(a.elementos, numeroInteiro(QStringLiteral("CT_NUM_CONTRATO")));
        a.contagem = [](const SimContexto &ctx) {
            ConsultaSim c{QStringLiteral("SELECT 1 AS UM FROM ADITIVOCONTRATO A WHERE "
                                         "EXTRACT(MONTH FROM A.ADCASSINATURA) = :MES"),
                          {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
            return c;
        };
        a.origem = [](const SimContexto &ctx) {
            return assinadosNoMes(ctx, DocumentosContratoSql().arg(QStringLiteral(", PE.*, CI.CIDADEDESC")) + ContratadoSql(),
                                  QStringLiteral(" ORDER BY C.CTRCOD, A.ADCCOD"));
        };
        const bool posterior = era == Era::AuditoriaPosterior;
        // Replaces the rule built above completely, so its foreign key and repeated key cases are
        // stated again; the later version differs only in how it words the remaining refusals.
        a.recusaDetalhada = [posterior](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                                        const QString &textoBanco, int) -> std::optional<AchadoSim> {
            const QString numero = TextoColunaSim(c, QStringLiteral("CT_NUM_CONTRATO"));
            const QString contratado = TextoColunaSim(c, QStringLiteral("CT_CONTRATADO"));
            switch (ClassificaRecusaSim(textoBanco)) {
            case RecusaSim::ChaveEstrangeira:
                return AchadoSim{OcorrenciaErro, TabelaCT, QStringLiteral("Contratos"), QString(),
                                 QStringLiteral("Registro não localizado na Tabela Contratos"), numero, numero, {}};
            case RecusaSim::ChavePrimaria:
                return std::nullopt;
            case RecusaSim::Outra:
                break;
            }
            if (posterior)
                return AchadoSim{OcorrenciaErro, TabelaCT, RelacaoCT, QString(),
                                 QStringLiteral("Erro no Contrato verifique o tamanho do número do contrato"), numero,
                                 numero, {}};
            return AchadoSim{OcorrenciaErro, TabelaCT, RelacaoCT, QString(), textoBanco, contratado, contratado, {}};
        };
        EnvioAuditoriaLicitacaoSim(r, era);
    }
    return r;
}

// --- The writers ---------------------------------------------------------------------

void CO511Click(SimContexto &ctx, platform::Database &db)
{
    // The era is fixed here, whatever the context would select; the two 2011 writers take theirs
    // from the context instead.
    ExecutaLicitacaoSim(DescricaoContratosCO511(Era::Layout2010, ctx.anoCompetencia().toInt()), ctx, db);
}

void CO2011Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoContratosCO511(EraLicitacaoSimDe(ctx), ctx.anoCompetencia().toInt()), ctx, db);
}

void CT513Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoContratadosCT513(Era::Layout2010), ctx, db);
}

void CT2011Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoContratadosCT513(EraLicitacaoSimDe(ctx)), ctx, db);
}

void CO511_2009Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoContratosCO511(Era::Layout2009, ctx.anoCompetencia().toInt()), ctx, db);
}

void CT513_2009Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoContratadosCT513(Era::Layout2009), ctx, db);
}

// The names are the ones the descriptions pass to DescricaoRegistroLicitacaoSim, so a rename has
// to be made in both places. Only the 2009 writers are registered with the window JanelaSimAntiga.
void RegistraEscritoresContratos(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("CO511_2009"), CO511_2009Click, JanelaSimAntiga);
    registro.registra(QStringLiteral("CT513_2009"), CT513_2009Click, JanelaSimAntiga);
    registro.registra(QStringLiteral("CO511"), CO511Click);
    registro.registra(QStringLiteral("CO2011"), CO2011Click);
    registro.registra(QStringLiteral("CT513"), CT513Click);
    registro.registra(QStringLiteral("CT2011"), CT2011Click);
}
