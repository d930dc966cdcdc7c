/*
 * Builds the description of the 501 record for each era and runs it through ExecutaLicitacaoSim.
 * DescricaoProcessosLI501 sends the 2009 eras to processos2009 and assembles the others itself,
 * branching on the era for source, fields and findings. The elements compute what the source row
 * gives; verifica then fills the columns left null, looking up persons and the staged commissions
 * in SIM_MC504 or SIM_CL503, which therefore have to be filled beforehand. Much of a row depends
 * on modalidadeBase, which sorts processes into kinds: "N" is the regular tender, with hour,
 * opening date and type of its own.
 */
#include "ProcessosSim.h"

#include "platform/Database.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "platform/Text.h"

#include <QDate>

namespace {

using Era = EraLicitacaoSim;

// A staged column whose value the row's checks fill (null until then).
ElementoSim preenchido(const QString &coluna, FormaLinhaSim forma = FormaLinhaSim::Texto)
{
    // The null holds the column's place in the element list, so the field keeps its position while
    // verifica supplies the value through r.define.
    return elemento::fixo(coluna, QVariant(), forma);
}

// A text of the source kept null where the rule gives none.
ElementoSim textoOuNulo(const QString &coluna, RegraElementoSim regra)
{
    ElementoSim e = elemento::texto(coluna, std::move(regra));
    e.tipo = TipoElementoSim::Original;
    return e;
}

// Used for the text shown in findings: a null or a value that is no date gives an empty text.
QString dataTexto(const QVariant &v)
{
    const QDate d = v.toDate();
    return v.isNull() || !d.isValid() ? QString() : d.toString(QStringLiteral("dd/MM/yyyy"));
}

// The 2010 line: the older window's 2010 writer and the 2010 audit of that exercise.
bool linha2010(Era era)
{
    return era == Era::Layout2010 || era == Era::Auditoria2010;
}

// The 2010 line and the later audit have no partnership rule, so LICOSC has no effect there. In
// the other eras the text has to be exactly "1"; any other value means an ordinary process.
bool deParceria(const RegistroSim &r, Era era)
{
    return !linha2010(era) && era != Era::AuditoriaPosterior && r.campo(QStringLiteral("LICOSC")) == u"1";
}

// The process modality before the partnership's override.
QString modalidadeBase(const QString &m, Era era)
{
    // The 2010 line compares numbers, the later eras whole texts: "00" is "D" here but would fall
    // to "N" below. The flag is needed because toInt gives 0 for a text that is no number, and an
    // empty modality would otherwise pass for "D".
    if (linha2010(era)) {
        bool numero = false;
        const int n = m.trimmed().toInt(&numero);
        if (numero && n == 0)
            return QStringLiteral("D");
        if (numero && n == 7)
            return QStringLiteral("I");
        if (numero && n == 8)
            return QStringLiteral("R");
        return QStringLiteral("N");
    }
    // "10" is a "D" in these eras, while the numeric branch above gives "N" for it. "C" is a "D"
    // as well, except in AuditoriaPosterior, where it falls through to "N" and the process is
    // treated as a regular tender.
    if (m == u"0" || m == u"10" || (m == u"C" && era != Era::AuditoriaPosterior))
        return QStringLiteral("D");
    if (m == u"7")
        return QStringLiteral("I");
    if (m == u"8")
        return QStringLiteral("R");
    if (m == u"P")
        return QStringLiteral("P");
    // Also the answer for a code not listed above, so a new modality is handled as a regular
    // tender until it gets a line of its own here.
    return QStringLiteral("N");
}

// Looks at the kind before the partnership override. A partnership process of modality "3" is
// still regular and keeps its hour and opening date, although its process modality is written as
// "C".
bool regular(const RegistroSim &r, Era era)
{
    return modalidadeBase(r.campo(QStringLiteral("LICMODALIDADE")), era) == u"N";
}

// A free text of a process other than a regular tender: cleaned and cut
// (the 2010 layout takes it as it is, the 2010 audit of that exercise with
// the default of the process kinds that have one where it is empty).
RegraElementoSim textoNaoRegular(const char *campo, int tamanho, Era era,
                                 std::function<QString(const QString &processo)> padrao = {})
{
    // The rule runs after this function has returned, so it holds its own copies of the column
    // name and of padrao.
    return [c = QString::fromLatin1(campo), tamanho, era, padrao](ExecucaoRegistroSim &,
                                                                  const RegistroSim &r) -> QVariant {
        if (regular(r, era))
            return QVariant();
        const QVariant v = r.valorCampo(c);
        // Has to come before the linha2010 test, which is true for this era too and would return
        // the empty text. A default that is itself empty becomes null: fundamentoPadrao gives one
        // for "D" and "I", but an "R" without a text stays null.
        if (era == Era::Auditoria2010 && v.toString().isEmpty() && padrao) {
            const QString p = padrao(modalidadeBase(r.campo(QStringLiteral("LICMODALIDADE")), era));
            return p.isEmpty() ? QVariant() : QVariant(p);
        }
        if (linha2010(era))
            return v.isNull() ? QVariant() : QVariant(v.toString());
        // Cleaned first and cut afterwards, so the limit applies to the text that is left after
        // the cleaning.
        return RemoveCaracteresInvalidos(v.toString()).left(tamanho);
    };
}

QString fundamentoPadrao(const QString &processo)
{
    if (processo == u"D")
        return QStringLiteral("Lei 8666, artigo 24");
    if (processo == u"I")
        return QStringLiteral("Lei 8666, artigo 25");
    return QString();
}

// The findings on a missing legal opinion or commission carry the singular caption; those on the
// homologation, on the dates and on a refusal carry the plural one.
const QString Tabela = QStringLiteral("501-Licitação");
const QString TabelaPlural = QStringLiteral("501-Licitações");

// The 2009 tenders: the tender's own dates, hour and codes; the commission's
// head (its staged member of type "1", any competence) gives the commission's
// manager, who also signs the homologation, named by his staged management.
// The audit's tenders: every modality above 0; with a unit filter those a
// commitment of the unit names, once a commitment (the second one on is
// refused by the table's key and passed over).
DescricoesLicitacaoSim processos2009(Era era)
{
    const bool auditoria = era == Era::Auditoria2009;
    DescricaoRegistroSim d = DescricaoRegistroLicitacaoSim(QStringLiteral("LI501_2009"), era);
    d.contadorInicial = 100;
    // Shared by the source query and by the bar's count, so that both use the same month and the
    // same unit join. The last argument is the tail of a comparison, such as " < 7", and follows
    // the modality expression directly.
    const auto selecao = [auditoria](const SimContexto &ctx, const QString &colunas, const QString &modalidades) {
        // Outside the audit a chosen unit has no effect on the selection; in the audit an empty
        // OrgaoUnidadeSim means no filter.
        const bool filtro = auditoria && !ctx.OrgaoUnidadeSim.isEmpty();
        QString sql = QStringLiteral("SELECT ") + colunas + (filtro ? QStringLiteral(", E.EMPNUMERO") : QString())
            + QStringLiteral(" FROM LICITACAO L ");
        platform::Params p = MesAnoLicitacaoSim(ctx);
        if (filtro) {
            sql += QStringLiteral("JOIN EMPENHO E ON E.EMPLICITACAO = L.LICCOD AND E.EMPORGAO = :ORGAO "
                                  "AND E.EMPUNIDADE = :UNIDADE ");
            // The first two characters are the organ and the next two the unit: "0203" gives "02"
            // and "03". Both parameters are added in this branch because the SQL names them in no
            // other case.
            p.emplace_back(QStringLiteral("ORGAO"), ctx.OrgaoUnidadeSim.left(2));
            p.emplace_back(QStringLiteral("UNIDADE"), ctx.OrgaoUnidadeSim.mid(2, 2));
        }
        return ConsultaSim{sql + QStringLiteral("WHERE ") + NoMesLicitacaoSim(QStringLiteral("L.LICDATA"))
                               + QStringLiteral(" AND ") + NumeroLicitacaoSql(QStringLiteral("L.LICMODALIDADE"))
                               + modalidades,
                           p};
    };
    d.origem = [selecao, era](const SimContexto &ctx) {
        ConsultaSim c = selecao(ctx, QStringLiteral("L.*"), Modalidades2009LicitacaoSim(era));
        c.sql += QStringLiteral(" ORDER BY L.LICCOD");
        return c;
    };
    // The month's bar counts modalities below 7 only, the audit's those above 0.
    d.contagem = [selecao, auditoria](const SimContexto &ctx) {
        // Selects one row for each record instead of a COUNT. With the unit filter a tender named
        // by three commitments gives three rows, just as origem reads it three times.
        return selecao(ctx, QStringLiteral("1 AS UM"), auditoria ? QStringLiteral(" > 0") : QStringLiteral(" < 7"));
    };
    d.elementos = elemento::cabecalho(QStringLiteral("LI"), QStringLiteral("501"));
    elemento::acrescenta(
        d.elementos,
        {elemento::data(QStringLiteral("LI_DATA_ABERTURA"), QStringLiteral("LICDATA")),
         elemento::texto(QStringLiteral("LI_NUMERO"), QStringLiteral("LICNUMERO")),
         elemento::texto(QStringLiteral("LI_HORA"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // Keeps hours and minutes: "14:30:00" becomes "14:30".
                             return r.campo(QStringLiteral("LICHORA")).left(5);
                         }),
         elemento::data(QStringLiteral("LI_DATA_EDITAL"), QStringLiteral("LICEMISSAO")),
         elemento::texto(QStringLiteral("LI_MODALIDADE"), QStringLiteral("LICMODALIDADE")),
         elemento::texto(QStringLiteral("LI_TIPO"), QStringLiteral("LICTIPO")),
         elemento::texto(QStringLiteral("LI_OBJETO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             return RemoveCaracteresInvalidos(r.campo(QStringLiteral("LICOBJETO"))).left(512);
                         }),
         elemento::valor(QStringLiteral("LI_VALOR_ESTIMADO"), QStringLiteral("LICVALORORCADO")),
         elemento::valor(QStringLiteral("LI_SUPERIOR_DESCLASIFICATORIO"), QStringLiteral("LICVALORLIMITE")),
         preenchido(QStringLiteral("LI_CPF_GESTOR_COMISSAO")),
         preenchido(QStringLiteral("LI_DATA_CRIACAO_COMISSAO"), FormaLinhaSim::Bruto),
         elemento::texto(QStringLiteral("LI_SEQ_COMISSAO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // verifica searches SIM_MC504 with this text, so its form has to
                             // match the one staged in MC_SEQ_COMISSAO. A null commission code is
                             // treated as 0.
                             return SequenciaComZeroSim(r.valorCampo(QStringLiteral("LICCOMISSAOLICITACAO")).toLongLong());
                         }),
         preenchido(QStringLiteral("LI_CPF_RESPON_HOMOLOGACAO")),
         preenchido(QStringLiteral("LI_RESPON_HOMOLOGACAO")),
         elemento::competencia(QStringLiteral("LI_COMPETENCIA"))});
    d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
        // The full ORDER BY makes the pick repeatable: when the head is staged in several
        // competences, the lowest MC_COMPETENCIA is taken. LI_SEQ_COMISSAO must already be
        // computed at this point.
        const QVariantList &chefe = e.procura(
            QStringLiteral("SELECT FIRST 1 MC_CPF_GESTOR_COMISSAO, MC_DATA_CRIACAO_COMISSAO FROM SIM_MC504 "
                           "WHERE MC_SEQ_COMISSAO = :SEQ AND MC_TIPO_MEMBRO = '1' ORDER BY MC_COMPETENCIA, GOVERNO, "
                           "MC_SEQ_COMISSAO, MC_DATA_CRIACAO_COMISSAO, MC_CPF_MEMBRO, MC_DATA_ADM"),
            {{QStringLiteral("SEQ"), r.text(QStringLiteral("LI_SEQ_COMISSAO"))}});
        // A missing head and a head without a CPF both give an empty text. The row goes on with
        // it, and no finding is made here.
        const QString cpf = chefe.isEmpty() || chefe[0].isNull() ? QString() : chefe[0].toString();
        r.define(QStringLiteral("LI_CPF_GESTOR_COMISSAO"), cpf);
        // The date is kept as a whole number, so 0 stands for a missing one.
        r.define(QStringLiteral("LI_DATA_CRIACAO_COMISSAO"),
                 chefe.isEmpty() || chefe[1].isNull() ? qint64(0) : chefe[1].toLongLong());
        r.define(QStringLiteral("LI_CPF_RESPON_HOMOLOGACAO"), cpf);
        // Without a head the second lookup is skipped. One arm of the conditional is a temporary,
        // so the result is a copy, and the const reference keeps that copy alive until the end of
        // the lambda.
        const QVariantList &gestor =
            chefe.isEmpty() ? QVariantList()
                            : e.procura(QStringLiteral("SELECT FIRST 1 GE_NOME FROM SIM_GE101 WHERE GE_CPF = :CPF "
                                                       "ORDER BY GE_CODIGO_UNI_GESTORA, GE_CODIGO_ORGAO, "
                                                       "GE_CODIGO_UNIDADE, GE_CPF, GE_DATA_INICIO_GESTAO, "
                                                       "GE_DATA_FIM_GESTAO, GE_COMPETENCIA"),
                                        {{QStringLiteral("CPF"), cpf}});
        r.define(QStringLiteral("LI_RESPON_HOMOLOGACAO"),
                 gestor.isEmpty() || gestor[0].isNull() ? QString() : gestor[0].toString().left(40));
        return true;
    };
    RecusaLicitacaoSim recusa{QStringLiteral("Licitações"), QStringLiteral("Licitações"), QStringLiteral("Comissão"),
                              QStringLiteral("Comissão não localizada para esta Licitação")};
    // Needed for the unit filter: the second commitment of a tender repeats the key, and that
    // refusal has to pass without a finding.
    recusa.primariaEmSilencio = true;
    d.recusaDetalhada = [recusa](ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &,
                                 const QString &textoBanco, int) {
        // Commission and tender number are taken from the source row and not from the staged
        // columns.
        return AchadoRecusaLicitacaoSim(recusa, textoBanco, origem.text(QStringLiteral("LICCOMISSAOLICITACAO")),
                                        origem.text(QStringLiteral("LICNUMERO")));
    };
    return {d, std::nullopt};
}

} // namespace

// Under the partnership rule the raw codes "0" and "7" keep their letters and everything else
// becomes "C". In the later eras "10" therefore gives "D" for an ordinary process and "C" for a
// partnership, and "P" gives "P" or "C". Layout2010 ignores the flag and returns the base kind.
QString ModalidadeProcessoSim(const QString &licModalidade, bool parceria, Era era)
{
    const QString base = modalidadeBase(licModalidade, era);
    if (!parceria || era == Era::Layout2010)
        return base;
    if (licModalidade == u"0")
        return QStringLiteral("D");
    if (licModalidade == u"7")
        return QStringLiteral("I");
    return QStringLiteral("C");
}

DescricoesLicitacaoSim DescricaoProcessosLI501(Era era)
{
    // The 2010 audit's tenders have the 2010 line (its later version the
    // later layout's) on the 2009 kind's file, under the 2010 caption.
    const bool auditoria2010 = Auditoria2010LicitacaoSim(era);
    // The second test keeps the 2010 audit eras out of this branch, so that they go on to the
    // description built below.
    if (Layout2009LicitacaoSim(era) && !auditoria2010) {
        DescricoesLicitacaoSim d = processos2009(era);
        EnvioAuditoriaLicitacaoSim(d, era);
        return d;
    }
    // The two flags overlap. Layout2010 sets just de2010, Auditoria2010 sets both,
    // AuditoriaPosterior sets just auditoria2010, and Posterior and PorGoverno set neither. Most
    // branches below combine them, so check a change against all five eras.
    const bool de2010 = linha2010(era);
    const bool nomesInteiros = era == Era::Auditoria2010;
    DescricaoRegistroSim d = DescricaoRegistroLicitacaoSim(auditoria2010 ? QStringLiteral("LI501_2009")
                                                           : de2010      ? QStringLiteral("LI501")
                                                                         : QStringLiteral("LI2011"),
                                                           era);
    if (auditoria2010)
        d.titulo = ArquivoLicitacaoSimDe(QStringLiteral("LI501")).titulo;
    d.contadorInicial = 100;
    if (!de2010) {
        // Every missing filing date becomes the process date, at each click.
        d.aoIniciar = [](ExecucaoRegistroSim &e) {
            // The UPDATE has no month condition: it writes to the source table for processes of
            // any date. A process whose LICDATA is null as well keeps its null and is reported by
            // verifica.
            e.altera(QStringLiteral("UPDATE LICITACAO SET LICDATAAUTUACAO = LICDATA WHERE LICDATAAUTUACAO IS NULL"));
        };
    }
    d.origem = [era, de2010](const SimContexto &ctx) {
        platform::Params p = MesAnoLicitacaoSim(ctx);
        // The plain join also supplies the COL columns used below. A process whose
        // LICCOMISSAOLICITACAO matches no commission is not read at all.
        QString sql = QStringLiteral("SELECT L.*, C.COLPARECJURIDICO, C.COLSIM, C.COLCRIACAO, C.COLPORTARIACRIACAO "
                                     "FROM LICITACAO L JOIN COMISSAOLICITACAO C ON C.COLCOD = L.LICCOMISSAOLICITACAO "
                                     "WHERE ");
        // The range takes in 0, 7 and 8, the three special kinds of the 2010 line, so direct
        // processes are read together with the regular tenders.
        if (de2010) {
            sql += NoMesLicitacaoSim(QStringLiteral("L.LICDATA")) + QStringLiteral(" AND ")
                + NumeroLicitacaoSql(QStringLiteral("L.LICMODALIDADE")) + QStringLiteral(" BETWEEN 0 AND 8");
        } else if (era == Era::AuditoriaPosterior) {
            // Every process of the year up to the competence's month, of any modality.
            sql += AteOMesLicitacaoSim(QStringLiteral("L.LICDATA"));
        } else {
            sql += DatasProcessoLicitacaoSim(QStringLiteral("L"));
        }
        ConsultaSim c{sql, p};
        // Applied before ORDER BY is appended, since the governo step works on the text of the
        // query.
        GovernoLicitacaoSimEm(c, ctx, era, GovernoLicitacaoSim::Dotacao, QStringLiteral("L"));
        c.sql += QStringLiteral(" ORDER BY L.LICCOD");
        return c;
    };

    d.elementos = elemento::cabecalho(QStringLiteral("LI"), QStringLiteral("501"));
    elemento::acrescenta(
        d.elementos,
        {elemento::numero(QStringLiteral("LI_DATA_PROCESSO"),
                          [de2010](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                              // In the later eras aoIniciar has already filled the filing date, so
                              // a 0 there means that LICDATA is missing too. The 2010 line has no
                              // such step: it falls back to LICDATA here and leaves the source
                              // table unchanged.
                              const int autuacao = DataInteiraSim(r.valorCampo(QStringLiteral("LICDATAAUTUACAO")));
                              if (de2010 && autuacao == 0)
                                  return DataInteiraSim(r.valorCampo(QStringLiteral("LICDATA")));
                              return autuacao;
                          }),
         elemento::texto(QStringLiteral("LI_NUMERO"), QStringLiteral("LICNUMERO")),
         elemento::texto(QStringLiteral("LI_MODALIDADE_PROCESSO"),
                         [era](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             return ModalidadeProcessoSim(r.campo(QStringLiteral("LICMODALIDADE")), deParceria(r, era),
                                                          era);
                         }),
         elemento::texto(QStringLiteral("LI_OBJETO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             return RemoveCaracteresInvalidos(r.campo(QStringLiteral("LICOBJETO"))).left(512);
                         }),
         elemento::valor(QStringLiteral("LI_VALOR_ESTIMADO"), QStringLiteral("LICVALORORCADO")),
         preenchido(QStringLiteral("LI_CPF_RESP_PARECER_JURIDICO")),
         preenchido(QStringLiteral("LI_NOME_RESP_PARECER_JURIDICO")),
         preenchido(QStringLiteral("LI_CPF_GESTOR_COMISSAO")),
         preenchido(QStringLiteral("LI_DATA_CRIACAO_COMISSAO"), FormaLinhaSim::Bruto),
         elemento::texto(QStringLiteral("LI_SEQ_COMISSAO"),
                         [era, de2010](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             const qint64 codigo = r.valorCampo(QStringLiteral("LICCOMISSAOLICITACAO")).toLongLong();
                             // verifica uses this text as the key to the staged commissions, so
                             // whichever form is chosen has to equal the one staged there;
                             // otherwise the commission is not found.
                             if (de2010 || era == Era::AuditoriaPosterior)
                                 return SequenciaComZeroSim(codigo);
                             // A code above 99 does not fit in two places, so the commission's
                             // COLSIM replaces it: 7 is aligned to two places with "0", while 120
                             // gives way to COLSIM. PorGoverno aligns COLSIM in the same way; the
                             // other era that gets here takes it as it is.
                             if (codigo > 99) {
                                 const QString colSim = r.campo(QStringLiteral("COLSIM"));
                                 return era == Era::PorGoverno
                                            ? AlinhaTexto(2, QStringLiteral("0"), colSim, QStringLiteral("I"))
                                            : colSim;
                             }
                             return AlinhaTexto(2, QStringLiteral("0"), QString::number(codigo), QStringLiteral("I"));
                         }),
         preenchido(QStringLiteral("LI_CPF_RESPON_HOMOLOGACAO")),
         preenchido(QStringLiteral("LI_RESPON_HOMOLOGACAO")),
         elemento::data(QStringLiteral("LI_DATA_HOMOLOGACAO"), QStringLiteral("LICDATA")),
         textoOuNulo(QStringLiteral("LI_HORA"),
                     [era](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                         // A process that is not a regular tender has a null hour, not an empty
                         // one; textoOuNulo keeps that difference.
                         return regular(r, era) ? QVariant(r.campo(QStringLiteral("LICHORA")).left(5)) : QVariant();
                     }),
         elemento::numero(QStringLiteral("LI_DATA_ABERTURA"),
                          [era](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                              // Here 0 means that the kind of process has no opening, not that a
                              // date is missing. For this reason verifica tests the opening date
                              // of regular tenders only.
                              if (!regular(r, era))
                                  return 0;
                              const int abertura = DataInteiraSim(r.valorCampo(QStringLiteral("LICABERTURAPROP")));
                              // The 2010 audit opens without a proposal date on the process date.
                              if (abertura != 0 || era != Era::Auditoria2010)
                                  return abertura;
                              // Falls back in the same order as LI_DATA_PROCESSO, the filing date
                              // and then LICDATA. With neither, the field stays 0.
                              const int autuacao = DataInteiraSim(r.valorCampo(QStringLiteral("LICDATAAUTUACAO")));
                              return autuacao != 0 ? autuacao : DataInteiraSim(r.valorCampo(QStringLiteral("LICDATA")));
                          }),
         elemento::texto(QStringLiteral("LI_MODALIDADE"),
                         [era, de2010](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // Tested before the kind: a partnership of modality "7" is not
                             // regular and would otherwise be written as "9".
                             if (deParceria(r, era))
                                 return QStringLiteral("O");
                             if (!regular(r, era))
                                 return QStringLiteral("9");
                             const QString m = r.campo(QStringLiteral("LICMODALIDADE"));
                             // modalidadeBase has no entry for "D" and calls it "N", so the code
                             // gets this far as a regular tender. The later layouts write it as
                             // "7"; the 2010 line leaves it unchanged.
                             return !de2010 && m == u"D" ? QStringLiteral("7") : m;
                         }),
         elemento::texto(QStringLiteral("LI_TIPO"),
                         [era, de2010](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // The partnership has no case of its own here: one of modality "3"
                             // takes its LICTIPO, one of modality "0" gets "9".
                             if (!regular(r, era))
                                 return QStringLiteral("9");
                             const QString t = r.campo(QStringLiteral("LICTIPO"));
                             // The later layouts write type "0" as "1"; the 2010 line keeps the
                             // "0".
                             return !de2010 && t == u"0" ? QStringLiteral("1") : t;
                         }),
         elemento::valor(QStringLiteral("LI_SUPERIOR_DESCLASIFICATORIO"),
                         [era](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // The limit applies to regular tenders; the other kinds get the
                             // number 0 and not a null.
                             return regular(r, era) ? r.valorCampo(QStringLiteral("LICVALORLIMITE")) : QVariant(0);
                         }),
         textoOuNulo(QStringLiteral("LI_JUSTIFICATIVA_PRECO"),
                     textoNaoRegular("LICJUSTPRECO", 510, era,
                                     [](const QString &) { return QStringLiteral("Preço mais vantajoso"); })),
         textoOuNulo(QStringLiteral("LI_ESCOLHA_FORNECEDOR"),
                     textoNaoRegular("LICMOTIVOFORNE", 510, era,
                                     [](const QString &) { return QStringLiteral("Fornecedor mais vantajoso"); })),
         textoOuNulo(QStringLiteral("LI_FUNDAMENTACAO"), textoNaoRegular("LICFUNDAMENTLEGAL", 255, era, fundamentoPadrao)),
         textoOuNulo(QStringLiteral("LI_ORGAO_GERENCIADOR"),
                     [era, orgao = textoNaoRegular("LICORGAOGEREN", 255, era, [](const QString &) {
                          return QStringLiteral("Orgão Oficial Gerenciador");
                      })](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                         // The 2010 audit names a managing body for a price registration only.
                         if (era == Era::Auditoria2010
                             && modalidadeBase(r.campo(QStringLiteral("LICMODALIDADE")), era) != u"R")
                             return QVariant();
                         // The common rule still decides from here on: a regular tender gets null,
                         // and in the 2010 audit an empty text for an "R" process becomes the
                         // default above.
                         return orgao(e, r);
                     }),
         elemento::competencia(QStringLiteral("LI_COMPETENCIA"))});
    // Reached by Posterior and PorGoverno. The audits set their send type further down.
    if (!de2010 && !auditoria2010) {
        d.elementos.push_back(elemento::anoMes(QStringLiteral("LI_DATA_REFERENCIA")));
        d.elementos.push_back(elemento::gravado(elemento::texto(
            QStringLiteral("TPENVIO"), [era](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                // The partnership is tested first, so a process with LICPARTICIPASIM 2 that is
                // also a partnership is staged as Parceria. A null LICPARTICIPASIM counts as 0 and
                // gives Licitacao.
                if (deParceria(r, era))
                    return EnvioLicitacaoSim::Parceria;
                return r.valorCampo(QStringLiteral("LICPARTICIPASIM")).toInt() == 2 ? EnvioLicitacaoSim::ForaDoSim
                                                                                    : EnvioLicitacaoSim::Licitacao;
            })));
    }
    AcrescentaGovernoLicitacaoSim(d, era);

    // The persons and the staged commission, with the findings in the order of
    // the decisions; per governo each process is a pass of its own (LINHA 101).
    d.verifica = [era, de2010, auditoria2010, nomesInteiros](ExecucaoRegistroSim &e, RegistroSim &r) {
        SimContexto &ctx = e.contexto();
        // The callback is optional, so it is tested before the call; the 2010 line does not report
        // its progress through it.
        if (!de2010 && ctx.mostraDado)
            ctx.mostraDado(r.campo(QStringLiteral("LICNUMERO")));
        const int linha = era == Era::PorGoverno ? 101 : e.contador();
        const QString numero = r.campo(QStringLiteral("LICNUMERO"));
        // Adds the process number and the line to a finding, so that callers give just what
        // differs. The two findings that call e.achado directly repeat the process number in place
        // of the first observation.
        const auto achado = [&](const QString &tabela, const QString &relacao, const QString &campo,
                                const QString &erro, const QString &o1) {
            e.achado({OcorrenciaErro, tabela, relacao, campo, erro, o1, numero, linha});
        };
        // The return type is written out because the lambda would otherwise return a copy of the
        // list instead of a reference to it.
        const auto pessoa = [&](const QVariant &codigo) -> const QVariantList & {
            return e.procura(QStringLiteral("SELECT PESCPF, PESNOME FROM PESSOA WHERE PESCOD = :P"),
                             {{QStringLiteral("P"), codigo}});
        };

        // Legal opinion.
        QVariant parecer = de2010 || auditoria2010 ? r.valorCampo(QStringLiteral("COLPARECJURIDICO"))
                                                   : r.valorCampo(QStringLiteral("LICPARECERJURIDICO"));
        // In Posterior and PorGoverno the process's own person comes first and the commission's is
        // the fallback. The 2010 line and the audits have read the commission's already, so for
        // them this step changes nothing.
        if (parecer.isNull())
            parecer = r.valorCampo(QStringLiteral("COLPARECJURIDICO"));
        // Comes in addition to the finding below: a process with no person at all gives two
        // findings in Posterior and one in PorGoverno or AuditoriaPosterior.
        if (era == Era::Posterior && parecer.isNull())
            e.achado({OcorrenciaErro, TabelaPlural, QStringLiteral("Comissão"), QStringLiteral("Parecer"),
                      QStringLiteral("Licitação ou Comissão sem informação do Reponsável pelo Parecer Jurídico"),
                      numero, numero, linha});
        // The list is empty both when no code is given and when the code names no registered
        // person, so the test below covers the two cases.
        const QVariantList &parecerista = parecer.isNull() ? QVariantList() : pessoa(parecer);
        if (parecerista.isEmpty()) {
            // Both columns keep the null that preenchido gave them. Layout2010 and Auditoria2010
            // make no finding of it.
            if (!de2010)
                achado(Tabela, QStringLiteral("Licitação"),
                       auditoria2010 ? QStringLiteral("Reponsável pelo Parecer Jurídico ")
                                     : QStringLiteral("Parecer Jurídico "),
                       QStringLiteral("Informação Ausente"), QString());
        } else {
            r.define(QStringLiteral("LI_CPF_RESP_PARECER_JURIDICO"), parecerista[0]);
            // QString::left with -1 returns the whole text, which is how Auditoria2010 keeps full
            // names while the other eras cut at 40. A null name stays null here, whereas the
            // homologation below turns it into an empty text.
            r.define(QStringLiteral("LI_NOME_RESP_PARECER_JURIDICO"),
                     parecerista[1].isNull() ? QVariant()
                                             : QVariant(parecerista[1].toString().left(nomesInteiros ? -1 : 40)));
        }

        // The staged commission (2010: its staged member of type "1").
        const QString seq = r.text(QStringLiteral("LI_SEQ_COMISSAO"));
        // The 2010 line looks for the head in SIM_MC504, the later eras for the commission in
        // SIM_CL503. AuditoriaPosterior matches the sequence alone. Posterior and PorGoverno also
        // require date and portaria, so another commission with the same sequence is not taken; a
        // null portaria matches nothing, because an SQL comparison with null is not true. In each
        // query the lowest competence comes first.
        const QVariantList &comissao =
            de2010 ? e.procura(QStringLiteral("SELECT FIRST 1 MC_CPF_GESTOR_COMISSAO, MC_DATA_CRIACAO_COMISSAO FROM "
                                              "SIM_MC504 WHERE MC_SEQ_COMISSAO = :SEQ AND MC_TIPO_MEMBRO = '1' "
                                              "ORDER BY MC_COMPETENCIA, GOVERNO, MC_SEQ_COMISSAO, "
                                              "MC_DATA_CRIACAO_COMISSAO, MC_CPF_MEMBRO, MC_DATA_ADM"),
                               {{QStringLiteral("SEQ"), seq}})
            : auditoria2010
                ? e.procura(QStringLiteral("SELECT FIRST 1 CL_CPF_GESTOR, CL_DATA_CRIACAO FROM SIM_CL503 WHERE "
                                           "CL_SEQ_COMISSAO = :SEQ ORDER BY CL_COMPETENCIA, GOVERNO, CL_SEQ_COMISSAO, "
                                           "CL_DATA_CRIACAO"),
                            {{QStringLiteral("SEQ"), seq}})
                   : e.procura(QStringLiteral("SELECT FIRST 1 CL_CPF_GESTOR, CL_DATA_CRIACAO FROM SIM_CL503 WHERE "
                                              "CL_SEQ_COMISSAO = :SEQ AND CL_DATA_CRIACAO = :DATA AND "
                                              "CL_PORTARIA_CRIA = :PORTARIA ORDER BY "
                                              "CL_COMPETENCIA, GOVERNO, CL_SEQ_COMISSAO, CL_DATA_CRIACAO"),
                               {{QStringLiteral("SEQ"), seq},
                                {QStringLiteral("DATA"), DataInteiraSim(r.valorCampo(QStringLiteral("COLCRIACAO")))},
                                {QStringLiteral("PORTARIA"), r.valorCampo(QStringLiteral("COLPORTARIACRIACAO"))}});
        // The row goes on with an empty CPF and date 0. In Posterior and PorGoverno the finding
        // names the sequence that was searched; the 2010 line and the audits are silent at this
        // point.
        if (comissao.isEmpty()) {
            r.define(QStringLiteral("LI_CPF_GESTOR_COMISSAO"), QString());
            r.define(QStringLiteral("LI_DATA_CRIACAO_COMISSAO"), 0);
            if (!de2010 && !auditoria2010)
                achado(Tabela, QStringLiteral("Comissão"),
                       QStringLiteral("Reveja os dados da comissão - data e portaria de criação"),
                       QStringLiteral("Comissão não localizada"), seq);
        } else {
            r.define(QStringLiteral("LI_CPF_GESTOR_COMISSAO"), comissao[0].isNull() ? QString() : comissao[0].toString());
            r.define(QStringLiteral("LI_DATA_CRIACAO_COMISSAO"), comissao[1].isNull() ? qint64(0) : comissao[1].toLongLong());
        }

        // Homologation and the dates.
        const QVariant homologacao = r.valorCampo(QStringLiteral("LICRESPHOMO"));
        // Reports a missing code only. A code that names no registered person gives empty columns
        // below and no finding.
        if (!de2010 && !auditoria2010 && homologacao.isNull())
            e.achado({OcorrenciaErro, TabelaPlural, QStringLiteral("Comissão"), QStringLiteral("Homologação"),
                      QStringLiteral("Licitação  sem informação do Reponsável pela Homologação"), numero, numero,
                      linha});
        // An empty list covers a missing code and an unknown person alike; the two columns are
        // then defined as empty texts instead of staying null.
        const QVariantList &homologador = homologacao.isNull() ? QVariantList() : pessoa(homologacao);
        r.define(QStringLiteral("LI_CPF_RESPON_HOMOLOGACAO"),
                 homologador.isEmpty() || homologador[0].isNull() ? QString() : homologador[0].toString());
        r.define(QStringLiteral("LI_RESPON_HOMOLOGACAO"),
                 homologador.isEmpty() || homologador[1].isNull()
                     ? QString()
                     : homologador[1].toString().left(nomesInteiros ? -1 : 40));
        // Tests the computed column but shows the source date in the finding. It applies to
        // AuditoriaPosterior as well as to Posterior and PorGoverno.
        if (!de2010 && r.integer(QStringLiteral("LI_DATA_PROCESSO")) == 0)
            achado(TabelaPlural, QStringLiteral("Licitações"), QStringLiteral("Data de Autuação"),
                   QStringLiteral("Data de autuação inválida"),
                   dataTexto(r.valorCampo(QStringLiteral("LICDATAAUTUACAO"))));
        // The test for a regular tender is essential: the other kinds carry 0 by rule, and each of
        // them would be reported without it.
        if (!de2010 && !auditoria2010 && regular(r, era) && r.integer(QStringLiteral("LI_DATA_ABERTURA")) == 0)
            achado(TabelaPlural, QStringLiteral("Licitações"), QStringLiteral("Data de Abertura"),
                   QStringLiteral("Data de Abertura inválida"),
                   dataTexto(r.valorCampo(QStringLiteral("LICABERTURAPROP"))));
        // The findings above are reports: a process with missing persons or dates still goes on to
        // the table.
        return true;
    };
    RecusaLicitacaoSim recusa{TabelaPlural, QStringLiteral("Licitações"), QStringLiteral("Comissão"),
                              QStringLiteral("Comissão não localizada para esta Licitação"),
                              QStringLiteral("Registro Já Existe no Banco")};
    // False for Layout2010 alone, the one era in which a repeated key is not passed over in
    // silence.
    recusa.primariaEmSilencio = !de2010 || auditoria2010;
    d.recusaDetalhada = [recusa, era](ExecucaoRegistroSim &e, const platform::Query &origem, const ColunasSim &,
                                      const QString &textoBanco, int) {
        // Gives the refusal the same line number that verifica puts in its findings, so both point
        // to the same process.
        return AchadoRecusaLicitacaoSim(recusa, textoBanco, origem.text(QStringLiteral("LICCOMISSAOLICITACAO")),
                                        origem.text(QStringLiteral("LICNUMERO")),
                                        era == Era::PorGoverno ? 101 : e.contador());
    };

    // The 2010 line ends with the managing organ: it stages no reference month.
    DescricoesLicitacaoSim r{d, std::nullopt};
    // Both audits return from this block, so neither gets a partnership pass. The element is
    // exchanged after EnvioAuditoriaLicitacaoSim has run, which leaves this TPENVIO as the one
    // that stands.
    if (auditoria2010) {
        EnvioAuditoriaLicitacaoSim(r, era);
        // A process left out of the SIM is staged under its own send type, never read back.
        if (era == Era::AuditoriaPosterior)
            TrocaElementoLicitacaoSim(
                r.licitacao.elementos,
                elemento::gravado(elemento::texto(
                    QStringLiteral("TPENVIO"), [](ExecucaoRegistroSim &, const RegistroSim &x) -> QVariant {
                        // A value of 2 marks the process as outside the SIM; anything else, null
                        // included, is staged as "A".
                        return x.valorCampo(QStringLiteral("LICPARTICIPASIM")).toInt() == 2 ? EnvioLicitacaoSim::ForaDoSim
                                                                                           : QStringLiteral("A");
                    })));
        return r;
    }
    if (!de2010) {
        using F = FormaLinhaSim;
        // The second pass works with columns of the LI record under their staged names, so
        // renaming one above means renaming it here too. The send type is the one the TPENVIO rule
        // gives to partnerships. Dates are listed as Bruto and texts as Texto.
        r.parceria = PassagemParceriaSim(d, QStringLiteral("LI2011"), QStringLiteral("PC"), QStringLiteral("531"),
                                         EnvioLicitacaoSim::Parceria,
                                         {{QStringLiteral("LI_DATA_PROCESSO"), F::Bruto},
                                          {QStringLiteral("LI_NUMERO"), F::Texto},
                                          {QStringLiteral("LI_MODALIDADE_PROCESSO"), F::Texto},
                                          {QStringLiteral("LI_CPF_RESPON_HOMOLOGACAO"), F::Texto},
                                          {QStringLiteral("LI_RESPON_HOMOLOGACAO"), F::Texto},
                                          {QStringLiteral("LI_DATA_HOMOLOGACAO"), F::Bruto},
                                          {QStringLiteral("LI_CPF_GESTOR_COMISSAO"), F::Texto},
                                          {QStringLiteral("LI_DATA_CRIACAO_COMISSAO"), F::Bruto},
                                          {QStringLiteral("LI_SEQ_COMISSAO"), F::Texto},
                                          {QStringLiteral("LI_FUNDAMENTACAO"), F::Texto},
                                          {QStringLiteral("LI_DATA_REFERENCIA"), F::Bruto}});
    }
    return r;
}

// The era is fixed, so this entry gives the 2010 line whatever the context holds.
void LI501Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoProcessosLI501(Era::Layout2010), ctx, db);
}

// The one entry here that takes its era from the context; the branch chosen in
// DescricaoProcessosLI501 depends on it.
void LI2011Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoProcessosLI501(EraLicitacaoSimDe(ctx)), ctx, db);
}

// With this fixed era the description comes from processos2009 without the audit's unit filter.
void LI501_2009Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoProcessosLI501(Era::Layout2009), ctx, db);
}

// The 2009 writer is registered under JanelaSimAntiga; the other two leave that argument at its
// default.
void RegistraEscritoresProcessos(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("LI501_2009"), LI501_2009Click, JanelaSimAntiga);
    registro.registra(QStringLiteral("LI501"), LI501Click);
    registro.registra(QStringLiteral("LI2011"), LI2011Click);
}
