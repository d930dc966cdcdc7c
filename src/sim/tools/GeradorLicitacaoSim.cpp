/*
 * Describes, for the procurement record kinds, how source rows become rows of the SIM staging
 * tables, and how files are then written from those rows. Each Gerador function takes the common
 * shape from gerador(), then sets its own count query, source query, column rules and refusal
 * texts. Column rules compute values from the source row; the verifica hooks afterwards fill what
 * needs a look-up or a running number, and may drop the row. State that lasts across rows sits in
 * shared pointers captured by the hooks and is reset in aoIniciar. FinalSimLicitacaoClick is the
 * later stage: it reuses these descriptions to read the staged rows back, so it gives lines only
 * for kinds already staged.
 */
#include "GeradorLicitacaoSim.h"

#include "platform/Database.h"
#include "sim/blocks/licitacao/ComissoesSim.h"
#include "sim/blocks/licitacao/DotacoesLicitacaoSim.h"
#include "sim/blocks/licitacao/LicitacaoSim.h"
#include "sim/core/SimArquivos.h"
#include "platform/Text.h"
#include "sim/tools/SimLicitacao.h"

#include <QSet>
#include <QTime>
#include <memory>

namespace {

// The tenders' lines carry each row's own municipality code.
std::vector<ElementoSim> linhaLicitacao()
{
    // The municipality code goes in front of the shared tender columns and the reference date
    // behind them, and the order of this vector is the order of the layout. It goes together with
    // the start I::Codigo chosen for the tenders in FinalGeradorLicitacaoSim; the other layouts
    // there start with I::Municipio and list no municipality column.
    std::vector<ElementoSim> r = elemento::lidos({{"LI_CODIGO_MUNICIPIO", FormaLinhaSim::Texto}});
    const std::vector<ElementoSim> resto = ElementosLinhaLicitacaoSim();
    r.insert(r.end(), resto.begin(), resto.end());
    r.push_back(elemento::lido(QStringLiteral("LI_DATA_REFERENCIA"), FormaLinhaSim::Bruto));
    return r;
}

using Era = EraLicitacaoSim;
using F = FormaLinhaSim;

// The month and year of the competence as texts MM and YYYY.
platform::Params mesAno(const SimContexto &ctx)
{
    // The year must stay last: contagem() drops it with pop_back() for a statement that names
    // PARAM1 alone. The names PARAM1 and PARAM2 are those used by NoMes and AssinadoNoMes.
    return {{QStringLiteral("PARAM1"), ctx.mesCompetencia()}, {QStringLiteral("PARAM2"), ctx.anoCompetencia()}};
}

// The condition expects the tender table under the alias L and both parameters of mesAno(). A
// tender without a homologation date fails it, since a comparison with null is not true in SQL, so
// tenders still in progress are left out.
const QString NoMes = QStringLiteral("EXTRACT(month from L.LIC_DTHOMOLOGACAO) = :PARAM1 AND "
                                     "EXTRACT(YEAR from L.LIC_DTHOMOLOGACAO) = :PARAM2");
// The contract kinds go by the signature date of the document in ADITIVOCONTRATO, under the alias
// A, not by the contract's own date. An addendum signed in May to a contract dated March is
// therefore taken in May.
const QString AssinadoNoMes = QStringLiteral("EXTRACT(month from A.ADCASSINATURA) = :PARAM1 AND "
                                             "EXTRACT(year from A.ADCASSINATURA) = :PARAM2");

// The generator's shape of a kind: its file's register values and step, every
// staged row of the competence read back, no step of its own (the run counts
// its writers) and, but for the contract kinds, no file (the file step writes it).
DescricaoRegistroSim gerador(const QString &botao, int contador, bool comArquivo)
{
    // The shared description of the kind is the starting point, and the calling function replaces
    // the count, the source, the elements and the refusal handling on the copy returned here. A
    // setting changed here reaches all the kinds built in this file, and the commission kinds are
    // built elsewhere.
    DescricaoRegistroSim d = DescricaoRegistroLicitacaoSim(botao, Era::Gerador);
    d.leituraEnvio.clear();
    d.contadorInicial = contador;
    if (comArquivo) {
        d.destino = DestinoArquivoSim::Proprio;
        // Code, name, block and order come from the file's own type and the number of lines from
        // the run, so nothing about the file is repeated here. The last argument is a default
        // Currency, which means that no amount of the rows is added up for the registration.
        d.registra = [](ExecucaoRegistroSim &e, const QString &arquivo) {
            const TipoArquivoSim &t = e.arquivo().tipo();
            RegistraArquivoSimLicitacao(e.contexto(), e.banco(), t.codigo, arquivo, t.nome, t.bloco, t.ordem,
                                        e.linhas(), Currency());
        };
        // The contract kinds move the overall bar by 57 steps of their own.
        d.fimDoPasso = [](ExecucaoRegistroSim &e) { e.contexto().avancaPasso(57); };
    } else {
        // Nothing is read back nor written: no line is built while staging.
        d.condicaoLeitura = QStringLiteral("1 = 0");
        // The false reading condition leaves the kind without lines, and this hook answers true in
        // all cases to hold the file back too. Both settings belong together: final() has to lift
        // the condition before the same kind can give a file.
        d.retemArquivo = [](ExecucaoRegistroSim &) { return true; };
        // An empty function is assigned rather than none, so that a step brought by the shared
        // description is replaced by one that does nothing.
        d.fimDoPasso = [](ExecucaoRegistroSim &) {};
    }
    return d;
}

QString nomeArquivo(const SimContexto &ctx, const QString &letras)
{
    // Letters, four-digit year and two-digit month run together: the letters "LI" in March 2024
    // give "LI202403.LCO".
    return letras + ctx.anoCompetencia() + ctx.mesCompetencia() + QStringLiteral(".LCO");
}

// The rows counted for the table bar, as the procurement program's counts take them.
std::function<ConsultaSim(const SimContexto &)> contagem(const QString &sql, bool soMes = false)
{
    // The statement and the flag are captured by value, because the function returned is kept in
    // the description and called long after the arguments of contagem() are gone. The month and
    // year are read from the context at the time of the call, so one description can serve another
    // competence.
    return [sql, soMes](const SimContexto &ctx) {
        platform::Params p = mesAno(ctx);
        // Dropping the last parameter leaves PARAM1, the month, so that the parameters given match
        // those the statement names. This relies on the order set in mesAno().
        if (soMes)
            p.pop_back();
        return ConsultaSim{sql, p};
    };
}

// Makes a rule that reads a source field, cleans it and then cuts it. Cleaning comes first, so the
// limit counts characters that are really kept; a negative limit, the default, keeps the whole
// text. The limits used here, 512 and 510, belong to the tender's long texts.
RegraElementoSim limpo(const char *nome, int corte = -1)
{
    // The column name is copied into a QString inside the rule, so the rule does not depend on the
    // lifetime of the pointer received.
    return [c = QString::fromLatin1(nome), corte](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
        const QString t = RemoveCaracteresInvalidos(r.campo(c));
        return corte < 0 ? t : t.left(corte);
    };
}

// A person's address: street, district, ",CEP" and postal code, city, state,
// the city cut to corteCidade (whole when negative).
QString endereco(const RegistroSim &r, int corteCidade)
{
    // The city comes from an outer join and may be empty. The separators are still written in that
    // case, so the address keeps the same number of commas whatever fields are blank.
    const QString cidade = r.campo(QStringLiteral("CIDADEDESC"));
    // A full row gives, for example, "Rua A 10,Centro,CEP60000000,Fortaleza,CE". LT 505 asks for a
    // city of at most 30 characters and cleans the result, while CT 513 passes -1 and takes the
    // address as it is.
    return r.campo(QStringLiteral("PESENDERECO")) + u',' + r.campo(QStringLiteral("PESBAIRRO"))
        + QStringLiteral(",CEP") + r.campo(QStringLiteral("PESCEP")) + u','
        + (corteCidade < 0 ? cidade : cidade.left(corteCidade)) + u',' + r.campo(QStringLiteral("PESUF"));
}

// The CPF of a natural person (type "2"), else the CNPJ.
QString documento(const RegistroSim &r)
{
    // The type is trimmed so that a padded column still compares equal. An empty or unknown type
    // falls to the CNPJ. CT 513 does not use this function: it tests for "1" and falls to the CPF,
    // so the two defaults differ and the functions cannot be swapped freely.
    return r.campo(QStringLiteral("PESTIPO")).trimmed() == u"2" ? r.campo(QStringLiteral("PESCPF"))
                                                                 : r.campo(QStringLiteral("PESCNPJ"));
}

// The person's columns joined to a source (PS) with the city (CI).
const QString ColunasPessoa = QStringLiteral(
    "PS.PESNOME, PS.PESCPF, PS.PESCNPJ, PS.PESTIPO, PS.PESENDERECO, PS.PESBAIRRO, PS.PESCEP, PS.PESUF, PS.PESTELEFONE, "
    "CI.CIDADEDESC");

// Turns a database refusal into a finding for the kinds where one number names both the referenced
// record and the row itself, which is why ocorrencia is passed twice. LI 501 calls the shared
// function directly because it has two different ones, the commission's code and the tender's
// number. The result may be empty, and then nothing is reported.
std::optional<AchadoSim> achadoDe(const RecusaLicitacaoSim &recusa, ExecucaoRegistroSim &e, const QString &textoBanco,
                                  const QString &ocorrencia)
{
    return AchadoRecusaLicitacaoSim(recusa, textoBanco, ocorrencia, ocorrencia, e.contador());
}

} // namespace

// --- Tenders: LI 501 ----------------------------------------------------------------

QString ModalidadeProcessoGeradorSim(int m)
{
    // Modalities 2 and 3 are singled out, everything above 9 is "R", and what remains is "N". The
    // remainder holds 4 to 9 but also 0 and 1, and a null column arrives as 0, so a tender without
    // a modality counts as "N". Thus 9 gives "N" and 10 gives "R".
    if (m == 3)
        return QStringLiteral("D");
    if (m == 2)
        return QStringLiteral("I");
    if (m > 9)
        return QStringLiteral("R");
    return QStringLiteral("N");
}

QString ModalidadeGeradorSim(int m)
{
    // The codes are no plain shift of the modality: 7 gives "5" and 8 gives "4", so the table
    // cannot be replaced by a subtraction. LI 501 asks for this code for "N" processes alone,
    // where the default "9" is met by values below 2, a null modality among them.
    switch (m) {
    case 4:
        return QStringLiteral("1");
    case 5:
        return QStringLiteral("2");
    case 6:
        return QStringLiteral("3");
    case 7:
        return QStringLiteral("5");
    case 8:
        return QStringLiteral("4");
    case 9:
        return QStringLiteral("6");
    default:
        return QStringLiteral("9");
    }
}

namespace {

bool competitiva(const RegistroSim &r)
{
    // The group is derived from the process letter instead of testing the modality again, so
    // LI_MODALIDADE_PROCESSO and the columns that depend on the group cannot disagree. A change in
    // ModalidadeProcessoGeradorSim moves tenders between the groups here as well.
    return ModalidadeProcessoGeradorSim(int(r.valorCampo(QStringLiteral("LIC_MODALIDADE")).toLongLong())) == u"N";
}

// A column of one of the two groups: the competitive tender's value, or the
// direct purchase's.
ElementoSim porModalidade(ElementoSim e, RegraElementoSim competitivo, RegraElementoSim direto)
{
    // The element comes in with its column name and shape, and its source and rule are replaced.
    // The value or rule given to the factory at the call, such as vazio or fixo(0), is a
    // placeholder that is not used for the row.
    e.fonte = FonteElementoSim::Regra;
    // The group is decided for the row at hand when the rule runs, and both rules are held by
    // copy. The competitive rule is the first argument and the direct one the second; swapping
    // them still compiles, as they have the same type.
    e.regra = [competitivo, direto](ExecucaoRegistroSim &x, const RegistroSim &r) {
        return competitiva(r) ? competitivo(x, r) : direto(x, r);
    };
    return e;
}

RegraElementoSim fixo(const QVariant &v)
{
    // The constant keeps the type it was given, so the caller chooses one that fits the column: an
    // integer 0 for numbers and dates, a Currency for amounts, a QString for texts.
    return [v](ExecucaoRegistroSim &, const RegistroSim &) { return v; };
}

// The first person of a role (4 legal opinion, 3 homologation) of a budget
// unit that requested the tender, read once per writer for the competence's
// tenders; else the first one registered for the role anywhere.
QVariantList responsavel(ExecucaoRegistroSim &e, const RegistroSim &r, int tipo)
{
    // The month and year are those NoMes needs inside the statement, and TIPO picks the role. The
    // fallback below binds TIPO alone, because its statement has no month condition.
    const platform::Params p{{QStringLiteral("PARAM1"), e.contexto().mesCompetencia()},
                             {QStringLiteral("PARAM2"), e.contexto().anoCompetencia()},
                             {QStringLiteral("TIPO"), tipo}};
    // LIC_ISN is selected first as the key by which the tender's row is found. A tender can reach
    // several requests, units and persons; the ORDER BY decides which one is first, so the same
    // person is chosen on each run over the same data. In what is returned the callers read the
    // CPF at index 0 and the name at index 1.
    const QVariantList &daUnidade = e.procuraPorChave(
        QStringLiteral("SELECT S.LIC_ISN, P.PESCPF, P.PESNOME FROM SCI_LICITACAO L "
                       "JOIN SCI_LICITACAOSOLICITACAO S ON S.LIC_ISN = L.LIC_ISN "
                       "JOIN SCI_SOLICITACAO SO ON SO.SOL_ISN = S.SOL_ISN "
                       "JOIN SCI_RESPONSAVEIS_UO U ON U.UNDUNIFICADO = SO.UNDUNIFICADO "
                       "JOIN SCI_RESPONSAVEIS R ON R.RES_ISN = U.RES_ISN "
                       "JOIN PESSOA P ON P.PESCOD = R.PESCOD WHERE ")
            + NoMes + QStringLiteral(" AND R.RES_TIPO = :TIPO ORDER BY S.LIC_ISN, S.SOL_ISN, U.UNDUNIFICADO, R.RES_ISN"),
        p, r.valorCampo(QStringLiteral("LIC_ISN")));
    // An empty list means that no requesting unit of the tender has a person for this role, and
    // just then the general look-up is made.
    if (!daUnidade.isEmpty())
        return daUnidade;
    // The person with the lowest RES_ISN for the role is taken, whatever the unit. The CPF must
    // stay before the name, as in the statement above, because the callers read both results by
    // position. If nobody holds the role the list is empty and textoDe() turns it into empty
    // texts.
    return e.procura(QStringLiteral("SELECT FIRST 1 P.PESCPF, P.PESNOME FROM SCI_RESPONSAVEIS R JOIN PESSOA P ON "
                                    "P.PESCOD = R.PESCOD WHERE R.RES_TIPO = :TIPO ORDER BY R.RES_ISN"),
                     {{QStringLiteral("TIPO"), tipo}});
}

// A column of a look-up's row; an empty text (not null) when there is none.
QString textoDe(const QVariantList &linha, int i)
{
    // The size is tested before the element is read, so an empty list from a look-up without a
    // row, a row with fewer columns and a null column all end in the same empty text.
    return linha.size() > i && !linha[i].isNull() ? linha[i].toString() : QStringLiteral("");
}

} // namespace

// Describes how the tenders homologated in the month are staged. The element rules take what the
// tender row holds by itself; the persons and the commission start as empty values and are filled
// in verifica, which needs the commission sequence that the rules have already produced.
DescricaoRegistroSim GeradorLicitacoesLI501()
{
    // The counter starts at 100, and the false argument means that this stage writes no file;
    // final() makes one from the same description later.
    DescricaoRegistroSim d = gerador(QStringLiteral("LI501"), 100, false);
    // This statement spells the month condition out because its table has no alias L. It counts
    // all the homologated tenders of the month, while the source below also requires a commission,
    // so the total for the bar can be higher than the number of rows tried.
    d.contagem = contagem(QStringLiteral("SELECT 1 AS N FROM SCI_LICITACAO WHERE EXTRACT(month from LIC_DTHOMOLOGACAO) "
                                         "= :PARAM1 AND EXTRACT(YEAR from LIC_DTHOMOLOGACAO) = :PARAM2"));
    // The tenders homologated in the month that have a commission, with their
    // legal basis and managing body.
    d.origem = [](const SimContexto &ctx) {
        // The commission is an inner join and decides whether the tender is taken at all. The
        // legal basis and the managing body are outer joins, so a tender without them stays and
        // gets empty columns. MLT_ISN is read from the joined table, so the basis is filled only
        // with a code that exists there.
        return ConsultaSim{QStringLiteral("SELECT L.*, M.MLT_ISN, G.PESNOME AS GERENCIADOR FROM SCI_LICITACAO L "
                                          "JOIN COMISSAOLICITACAO C ON C.COLCOD = L.COLCOD "
                                          "LEFT JOIN SCI_MULTIVALORES M ON M.MLT_ISN = L.LIC_FUNDAMENTACAOLEGAL "
                                          "LEFT JOIN PESSOA G ON G.PESCOD = L.LIC_ORGGERPRECO WHERE ")
                               + NoMes + QStringLiteral(" ORDER BY L.LIC_ISN"),
                           mesAno(ctx)};
    };
    // One empty rule serves two purposes below: a first value for the columns that verifica fills,
    // and the blank side of the columns that belong to one group of tenders.
    const auto vazio = fixo(QString());
    d.elementos = elemento::cabecalho(QStringLiteral("LI"), QStringLiteral("501"));
    elemento::acrescenta(
        d.elementos,
        {elemento::data(QStringLiteral("LI_DATA_PROCESSO"), QStringLiteral("LIC_DATAAUTUACAO")),
         elemento::texto(QStringLiteral("LI_NUMERO"), QStringLiteral("LIC_NUMERO")),
         elemento::texto(QStringLiteral("LI_MODALIDADE_PROCESSO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             return ModalidadeProcessoGeradorSim(
                                 int(r.valorCampo(QStringLiteral("LIC_MODALIDADE")).toLongLong()));
                         }),
         elemento::texto(QStringLiteral("LI_OBJETO"), limpo("LIC_OBJETO", 512)),
         elemento::valor(QStringLiteral("LI_VALOR_ESTIMADO"), QStringLiteral("LIC_VALORREFERENCIA")),
         // The persons and the staged commission are filled by the row's look-ups (verifica).
         elemento::texto(QStringLiteral("LI_CPF_RESP_PARECER_JURIDICO"), vazio),
         elemento::texto(QStringLiteral("LI_NOME_RESP_PARECER_JURIDICO"), vazio),
         elemento::texto(QStringLiteral("LI_CPF_GESTOR_COMISSAO"), vazio),
         elemento::numero(QStringLiteral("LI_DATA_CRIACAO_COMISSAO"), fixo(0)),
         elemento::texto(QStringLiteral("LI_SEQ_COMISSAO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // The sequence must have the form used when the commissions are
                             // staged, because verifica searches SIM_CL503 by this very value. A
                             // change of form here would leave the tenders without the manager's
                             // CPF and the commission's date.
                             return SequenciaComZeroSim(r.valorCampo(QStringLiteral("COLCOD")).toLongLong());
                         }),
         elemento::texto(QStringLiteral("LI_CPF_RESPON_HOMOLOGACAO"), vazio),
         elemento::texto(QStringLiteral("LI_RESPON_HOMOLOGACAO"), vazio),
         elemento::data(QStringLiteral("LI_DATA_HOMOLOGACAO"), QStringLiteral("LIC_DTHOMOLOGACAO")),
         porModalidade(elemento::texto(QStringLiteral("LI_HORA"), vazio),
                       [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                           // The opening hour may arrive as a time or as a text, depending on the
                           // column's type, and both forms end as hours and minutes.
                           const QVariant hora = r.valorCampo(QStringLiteral("LIC_HRABERTURA"));
                           if (hora.isNull())
                               return QString();
                           // The format is stated so that seconds are not written, whatever the
                           // system's own time format is.
                           if (hora.typeId() == QMetaType::QTime)
                               return hora.toTime().toString(QStringLiteral("hh:mm"));
                           // A text keeps its first five characters: "08:30:00" gives "08:30".
                           return hora.toString().left(5);
                       },
                       vazio),
         porModalidade(elemento::numero(QStringLiteral("LI_DATA_ABERTURA"), fixo(0)),
                       [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                           // The date is stored as a number like the other dates of the row, and
                           // the direct group gets 0 in its place.
                           return DataInteiraSim(r.valorCampo(QStringLiteral("LIC_DTABERTURA")));
                       },
                       fixo(0)),
         porModalidade(elemento::texto(QStringLiteral("LI_MODALIDADE"), vazio),
                       [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                           // Direct purchases do not go through the table of codes: they get the
                           // fixed "9", the same text that the table gives for a modality it does
                           // not know.
                           return ModalidadeGeradorSim(int(r.valorCampo(QStringLiteral("LIC_MODALIDADE")).toLongLong()));
                       },
                       fixo(QStringLiteral("9"))),
         porModalidade(elemento::texto(QStringLiteral("LI_TIPO"), vazio),
                       [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                           return r.campo(QStringLiteral("LIC_TIPOCONTRATACAO"));
                       },
                       fixo(QStringLiteral("9"))),
         porModalidade(elemento::valor(QStringLiteral("LI_SUPERIOR_DESCLASIFICATORIO"), fixo(0)),
                       [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                           // The limit for disqualification is the tender's reference value, the
                           // same source column that fills LI_VALOR_ESTIMADO; direct purchases get
                           // a zero amount.
                           return QVariant::fromValue(
                               Currency::fromVariant(r.valorCampo(QStringLiteral("LIC_VALORREFERENCIA"))));
                       },
                       fixo(QVariant::fromValue(Currency()))),
         porModalidade(elemento::texto(QStringLiteral("LI_JUSTIFICATIVA_PRECO"), vazio), vazio,
                       limpo("LIC_JUSTIFICATIVAPRECO", 510)),
         porModalidade(elemento::texto(QStringLiteral("LI_ESCOLHA_FORNECEDOR"), vazio), vazio,
                       limpo("LIC_MOTIVOESCOLHAFORNECEDOR", 510)),
         porModalidade(elemento::texto(QStringLiteral("LI_FUNDAMENTACAO"), vazio), vazio, limpo("MLT_ISN")),
         porModalidade(elemento::texto(QStringLiteral("LI_ORGAO_GERENCIADOR"), vazio), vazio, limpo("GERENCIADOR")),
         elemento::competencia(QStringLiteral("LI_COMPETENCIA")),
         elemento::anoMes(QStringLiteral("LI_DATA_REFERENCIA")),
         elemento::gravado(elemento::texto(QStringLiteral("TPENVIO"), vazio))});
    // Runs when the element values of the row are already set, since it reads LI_SEQ_COMISSAO from
    // them. What it defines replaces the placeholder values, so the column names here must be
    // spelled exactly as in the element list.
    d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
        // Role 4 gives the legal opinion's person and role 3 the homologation's. They are looked
        // up separately, so one may come from the requesting unit and the other from the general
        // fallback.
        const QVariantList parecer = responsavel(e, r, 4);
        const QVariantList homologacao = responsavel(e, r, 3);
        r.define(QStringLiteral("LI_CPF_RESP_PARECER_JURIDICO"), textoDe(parecer, 0));
        r.define(QStringLiteral("LI_NOME_RESP_PARECER_JURIDICO"), textoDe(parecer, 1));
        r.define(QStringLiteral("LI_CPF_RESPON_HOMOLOGACAO"), textoDe(homologacao, 0));
        r.define(QStringLiteral("LI_RESPON_HOMOLOGACAO"), textoDe(homologacao, 1));
        // The commission staged with the tender's sequence, in any competence.
        const QVariantList &comissao =
            e.procura(QStringLiteral("SELECT FIRST 1 CL_CPF_GESTOR, CL_DATA_CRIACAO FROM SIM_CL503 WHERE "
                                     "CL_SEQ_COMISSAO = :SEQ ORDER BY CL_COMPETENCIA, GOVERNO, CL_SEQ_COMISSAO, "
                                     "CL_DATA_CRIACAO, CL_CPF_GESTOR"),
                      {{QStringLiteral("SEQ"), r.text(QStringLiteral("LI_SEQ_COMISSAO"))}});
        // If no commission is staged under this sequence the CPF becomes an empty text and the row
        // still goes on to the table, whose reference check then decides; recusaDetalhada has the
        // words for a commission that is not found.
        r.define(QStringLiteral("LI_CPF_GESTOR_COMISSAO"), textoDe(comissao, 0));
        // Emptiness is tested before index 1 is read, so a search without a result is handled like
        // a null date: both give 0.
        r.define(QStringLiteral("LI_DATA_CRIACAO_COMISSAO"),
                 comissao.isEmpty() || comissao[1].isNull() ? qint64(0) : comissao[1].toLongLong());
        // True lets the row go on to be staged. No tender is dropped here; the choice was made by
        // the source query.
        return true;
    };
    d.recusaDetalhada = [](ExecucaoRegistroSim &e, const platform::Query &origem, const ColunasSim &,
                           const QString &textoBanco, int) -> std::optional<AchadoSim> {
        // The number is read from the source row and names the tender in both kinds of finding
        // below.
        const QString numero = origem.text(QStringLiteral("LIC_NUMERO"));
        // A refusal that is not about a key has no prepared words, so the database's own text is
        // passed on together with the tender's number.
        if (ClassificaRecusaSim(textoBanco) == RecusaSim::Outra)
            return AchadoSim{OcorrenciaErro, QStringLiteral("501-Licitações"), QStringLiteral("Licitações"), QString(),
                             textoBanco, numero, numero, e.contador()};
        // For key refusals two identifiers are passed: the commission's code, for a commission
        // that cannot be found, and the tender's number, for the tender itself. This is the reason
        // for not using achadoDe(), which repeats one.
        return AchadoRecusaLicitacaoSim({QStringLiteral("501-Licitações"), QStringLiteral("Licitações"),
                                         QStringLiteral("Comissão"),
                                         QStringLiteral("Comissão não localizada para esta Licitação"),
                                         QStringLiteral("Registro Já Existe no Banco")},
                                        textoBanco, origem.text(QStringLiteral("COLCOD")), numero, e.contador());
    };
    return d;
}

// --- Publications: PE 502 ---------------------------------------------------------------

int SequenciaPublicacaoSim::proxima(const QString &numero)
{
    // A change of number restarts the count, and m_algum keeps the first call from being compared
    // with a number that was not set yet. Only neighbouring calls are compared: for A, B, B, A the
    // last three calls return 1, 2 and 1. The rows must therefore come with a tender's
    // publications together if its sequence is to run on.
    if (m_algum && numero != m_ultimo)
        m_sequencia = 0;
    m_algum = true;
    m_ultimo = numero;
    // The counter is raised before it is returned, so a restart at 0 gives 1 for the first
    // publication.
    return ++m_sequencia;
}

DescricaoRegistroSim GeradorPublicacoesPE502()
{
    // Starts like the tenders, with the counter at 100 and no file at this stage.
    DescricaoRegistroSim d = gerador(QStringLiteral("PE502"), 100, false);
    d.contagem = contagem(QStringLiteral("SELECT 1 AS N FROM SCI_LICITACAO_PUBLICACAO P, SCI_LICITACAO L WHERE "
                                         "P.LIC_ISN=L.LIC_ISN AND ")
                          + NoMes);
    // The publications in the order the table stores them (the table has no
    // key): the sequence follows consecutive rows of one tender. A row's
    // record number ends its DB_KEY low byte first, so the reversed key sorts
    // in storage order.
    d.origem = [](const SimContexto &ctx) {
        // The publication type is an inner join: a publication whose type is not in
        // SCI_TIPOS_PUBLICACAO is not selected and uses up no sequence number. Replacing the ORDER
        // BY changes the numbers written in PE_SEQ, because they follow the order of the rows.
        return ConsultaSim{QStringLiteral("SELECT P.LPU_DATA, L.LIC_NUMERO, L.LIC_DATAAUTUACAO, T.TPU_ISN, T.TPU_NOME "
                                          "FROM SCI_LICITACAO_PUBLICACAO P JOIN SCI_LICITACAO L ON L.LIC_ISN = "
                                          "P.LIC_ISN JOIN SCI_TIPOS_PUBLICACAO T ON T.TPU_ISN = P.TPU_ISN WHERE ")
                               + NoMes + QStringLiteral(" ORDER BY REVERSE(P.RDB$DB_KEY)"),
                           mesAno(ctx)};
    };
    // The counter is held by a shared pointer because two hooks need the same one and because the
    // description, with its hooks, is copied before it is run. A counter captured by value would
    // leave each hook with its own.
    auto sequencia = std::make_shared<SequenciaPublicacaoSim>();
    // A fresh object is put in place at the start of the run, so a description that is run again
    // does not go on from the last tender of the run before.
    d.aoIniciar = [sequencia](ExecucaoRegistroSim &) { *sequencia = SequenciaPublicacaoSim(); };
    d.elementos = elemento::cabecalho(QStringLiteral("PE"), QStringLiteral("502"));
    elemento::acrescenta(
        d.elementos,
        {elemento::data(QStringLiteral("PE_DATA_ABERTURA"), QStringLiteral("LIC_DATAAUTUACAO")),
         elemento::texto(QStringLiteral("PE_NUMERO_LICITACAO"), QStringLiteral("LIC_NUMERO")),
         elemento::texto(QStringLiteral("PE_SEQ"), fixo(QString())),
         elemento::texto(QStringLiteral("PE_COD_VEICULO_PUBLIC"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             const QVariant tipo = r.valorCampo(QStringLiteral("TPU_ISN"));
                             // Types above 5 share the code "9", the others keep their own number:
                             // 3 stays "3" and 7 becomes "9".
                             return tipo.toLongLong() > 5 ? QStringLiteral("9") : r.campo(QStringLiteral("TPU_ISN"));
                         }),
         elemento::texto(QStringLiteral("PE_VEICULO_PUBLICACAO"), QStringLiteral("TPU_NOME")),
         elemento::data(QStringLiteral("PE_DATA_PUBLICACAO"), QStringLiteral("LPU_DATA")),
         elemento::competencia(QStringLiteral("PE_COMPETENCIA")),
         elemento::anoMes(QStringLiteral("PE_DATA_REFERENCIA")),
         elemento::gravado(elemento::texto(QStringLiteral("TPENVIO"), fixo(QString())))});
    // The sequence is given here, once for the row, because each call of proxima() moves the
    // counter. The number is taken before the row is written, so a row that the database refuses
    // has used its number and leaves a gap.
    d.verifica = [sequencia](ExecucaoRegistroSim &e, RegistroSim &r) {
        const QString numero = r.campo(QStringLiteral("LIC_NUMERO"));
        // The display function is optional in the context, and calling an empty std::function
        // would throw.
        if (e.contexto().mostraDado)
            e.contexto().mostraDado(numero);
        // The sequence is written as text filled with zeros to two places, replacing the empty
        // text set by the element list.
        r.define(QStringLiteral("PE_SEQ"),
                 AlinhaTexto(2, QStringLiteral("0"), QString::number(sequencia->proxima(numero)), QStringLiteral("I")));
        return true;
    };
    const RecusaLicitacaoSim recusa{QStringLiteral("502-P. Edital"), QStringLiteral("P. Edital"),
                                    QStringLiteral("Licitaçõa"),
                                    QStringLiteral("Licitação não localizada na Tabela de Licitações")};
    d.recusaDetalhada = [recusa](ExecucaoRegistroSim &e, const platform::Query &origem, const ColunasSim &,
                                 const QString &textoBanco, int) {
        // The tender's number is the one identifier of the finding: a publication has no number of
        // its own in the source row, and PE_SEQ means little without its tender.
        return achadoDe(recusa, e, textoBanco, origem.text(QStringLiteral("LIC_NUMERO")));
    };
    return d;
}

// --- Bidders: LT 505 --------------------------------------------------------------------

DescricaoRegistroSim GeradorLicitantesLT505()
{
    // The counter of this kind starts at 0, unlike the other generators of this file, which start
    // at 100.
    DescricaoRegistroSim d = gerador(QStringLiteral("LT505"), 0, false);
    d.contagem = contagem(QStringLiteral("SELECT 1 AS N FROM SCI_LICITACAOPESSOA P, SCI_LICITACAO L WHERE "
                                         "P.LIC_ISN=L.LIC_ISN AND ")
                          + NoMes);
    d.origem = [](const SimContexto &ctx) {
        // The person and the city are outer joins, so a bidder whose person is not registered is
        // still taken, with empty name, document and address. The order by LIP_ISN makes the row
        // order the same on each run.
        return ConsultaSim{QStringLiteral("SELECT L.LIC_NUMERO, L.LIC_DATAAUTUACAO, ") + ColunasPessoa
                               + QStringLiteral(" FROM SCI_LICITACAOPESSOA P JOIN SCI_LICITACAO L ON L.LIC_ISN = "
                                                "P.LIC_ISN LEFT JOIN PESSOA PS ON PS.PESCOD = P.PESCOD LEFT JOIN "
                                                "CIDADE CI ON CI.CIDADECOD = PS.PESCIDADE WHERE ")
                               + NoMes + QStringLiteral(" ORDER BY P.LIP_ISN"),
                           mesAno(ctx)};
    };
    d.elementos = elemento::cabecalho(QStringLiteral("LT"), QStringLiteral("505"));
    // The opening date's column carries the prefix LI_ in this table although the others begin
    // with LT_. The layout in FinalGeradorLicitacaoSim reads it under the same name, so both
    // places must change together.
    elemento::acrescenta(
        d.elementos,
        {elemento::data(QStringLiteral("LI_DATA_ABERTURA"), QStringLiteral("LIC_DATAAUTUACAO")),
         elemento::texto(QStringLiteral("LT_NUMERO"), QStringLiteral("LIC_NUMERO")),
         elemento::texto(QStringLiteral("LT_TIPO_DOC_LICITANTE"), QStringLiteral("PESTIPO")),
         elemento::texto(QStringLiteral("LT_DOC_LICITANTE"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant { return documento(r); }),
         elemento::texto(QStringLiteral("LT_LICITANTE"), QStringLiteral("PESNOME")),
         elemento::texto(QStringLiteral("LT_ENDERECO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // The text is cleaned after it is put together, so the rule covers
                             // the city and street alike. The city inside the address is cut to 30
                             // characters, the same limit as LT_MUNICIPIO.
                             return RemoveCaracteresInvalidos(endereco(r, 30));
                         }),
         elemento::texto(QStringLiteral("LT_FONE"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // The phone is cut to its first 11 characters as registered, with
                             // punctuation counting towards them.
                             return r.campo(QStringLiteral("PESTELEFONE")).left(11);
                         }),
         elemento::texto(QStringLiteral("LT_CEP"), QStringLiteral("PESCEP")),
         elemento::texto(QStringLiteral("LT_MUNICIPIO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             return r.campo(QStringLiteral("CIDADEDESC")).left(30);
                         }),
         elemento::texto(QStringLiteral("LT_UF"), QStringLiteral("PESUF")),
         elemento::competencia(QStringLiteral("LT_COMPETENCIA")),
         elemento::anoMes(QStringLiteral("LT_DATA_REFERENCIA")),
         elemento::gravado(elemento::texto(QStringLiteral("TPENVIO"), fixo(QString())))});
    const RecusaLicitacaoSim recusa{QStringLiteral("505-Licitantes"), QStringLiteral("Licitantes"),
                                    QStringLiteral("Licitação"),
                                    QStringLiteral("Registro não localizado na Tabela de Licitação")};
    d.recusaDetalhada = [recusa](ExecucaoRegistroSim &e, const platform::Query &origem, const ColunasSim &,
                                 const QString &textoBanco, int) {
        // The finding names the tender, not the bidder, since the refusal it words is a tender
        // that is not found.
        return achadoDe(recusa, e, textoBanco, origem.text(QStringLiteral("LIC_NUMERO")));
    };
    return d;
}

// --- Items and winners: TL 506 ----------------------------------------------------------

DescricaoRegistroSim GeradorItensTL506()
{
    // Stages the winning proposals of the month's tenders. One proposal ranked 1 gives one row: an
    // item without one is not taken, and an item with two gives two rows.
    DescricaoRegistroSim d = gerador(QStringLiteral("TL506"), 100, false);
    // This condition and the joins of the source query select the same rows, so that the bar's
    // total fits the work. A change to the one, such as another ranking, has to be made in the
    // other too.
    const QString juncao = QStringLiteral(" WHERE I.LIC_ISN=L.LIC_ISN and I.LIT_ISN=P.LIT_ISN and ") + NoMes
        + QStringLiteral(" and LPI_CLASSIFICACAO=1");
    d.contagem = contagem(QStringLiteral("SELECT 1 AS N FROM SCI_LICITACAO_ITENS I, SCI_LICITACAO L, "
                                         "SCI_LICITACAO_PROPOSTA_ITEM P")
                          + juncao);
    // Every item of the month's tenders with its winning proposal and winner.
    d.origem = [](const SimContexto &ctx) {
        // The winner and the person are outer joins, so an item whose proposal has no registered
        // person is still staged, with an empty document. LPI_ISN orders the rows and is also the
        // number written as the item's sequence.
        return ConsultaSim{
            QStringLiteral("SELECT I.ITDCOD, I.LIT_QTDE, L.LIC_NUMERO, L.LIC_DATAAUTUACAO, L.LIC_MODALIDADE, P.LPI_ISN, "
                           "P.LPI_VALOR, P.LPI_VALOR_FINAL, PS.PESTIPO, PS.PESCPF, PS.PESCNPJ "
                           "FROM SCI_LICITACAO_ITENS I JOIN SCI_LICITACAO L ON L.LIC_ISN = I.LIC_ISN "
                           "JOIN SCI_LICITACAO_PROPOSTA_ITEM P ON P.LIT_ISN = I.LIT_ISN "
                           "LEFT JOIN SCI_LICITACAOPESSOA W ON W.LIP_ISN = P.LIP_ISN "
                           "LEFT JOIN PESSOA PS ON PS.PESCOD = W.PESCOD WHERE ")
                + NoMes + QStringLiteral(" AND P.LPI_CLASSIFICACAO = 1 ORDER BY P.LPI_ISN"),
            mesAno(ctx)};
    };
    // The catalogue item with its unit, once per item code.
    const auto catalogo = [](ExecucaoRegistroSim &e, const RegistroSim &r) -> const QVariantList & {
        // The return type of this lambda is written out as a reference; without it the list would
        // be copied on each use. Item and unit are joined strictly, so an item code whose unit is
        // not registered gives no row at all and leaves both the name and the unit empty.
        return e.procura(QStringLiteral("SELECT I.IDTNOME, U.UNMNOME FROM ITENS_DESP I JOIN UNIDADE_MEDIDA U ON "
                                        "U.UNMCOD = I.IDTUNIDADEMEDIDA WHERE I.ITDCOD = :ITEM"),
                         {{QStringLiteral("ITEM"), r.valorCampo(QStringLiteral("ITDCOD"))}});
    };
    const auto quantidade = [](const RegistroSim &r) {
        // Quantities are staged as whole numbers, rounded to the nearest: 2.4 gives 2 and 2.6
        // gives 3. The total below uses the same function.
        return qRound64(r.valorCampo(QStringLiteral("LIT_QTDE")).toDouble());
    };
    const auto unitario = [](const RegistroSim &r) {
        // Modality 9 takes the proposal's final value, the other modalities its first one. The
        // choice is made in one place so that the unit value and the winning value use the same
        // price.
        const bool final = r.valorCampo(QStringLiteral("LIC_MODALIDADE")).toLongLong() == 9;
        return Currency::fromVariant(r.valorCampo(final ? QStringLiteral("LPI_VALOR_FINAL") : QStringLiteral("LPI_VALOR")));
    };
    d.elementos = elemento::cabecalho(QStringLiteral("TL"), QStringLiteral("506"));
    elemento::acrescenta(
        d.elementos,
        {elemento::data(QStringLiteral("TL_DATA_ABERTURA"), QStringLiteral("LIC_DATAAUTUACAO")),
         elemento::texto(QStringLiteral("TL_NUMERO"), QStringLiteral("LIC_NUMERO")),
         elemento::numero(QStringLiteral("TL_SEQ_ITEM"), QStringLiteral("LPI_ISN")),
         elemento::texto(QStringLiteral("TL_DESC_ITEM"),
                         [catalogo](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                             // If the catalogue has no row, textoDe() gives an empty text and the
                             // description still gets the words below.
                             const QString nome = RemoveCaracteresInvalidos(textoDe(catalogo(e, r), 0));
                             // Names shorter than ten characters get a prefix: "Caneta", with 6,
                             // becomes "Item Licitado Caneta", and an empty name becomes the
                             // prefix alone. The length is measured after cleaning, so characters
                             // that were removed do not count.
                             return nome.size() < 10 ? QStringLiteral("Item Licitado ") + nome : nome;
                         }),
         elemento::texto(QStringLiteral("TL_UNIDADE_ITEM"),
                         [catalogo](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                             return textoDe(catalogo(e, r), 1).left(10);
                         }),
         elemento::numero(QStringLiteral("TL_QUANTIDADE_ITEM"),
                          [quantidade](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant { return quantidade(r); }),
         elemento::valor(QStringLiteral("TL_VALOR_UNITARIO"),
                         [unitario](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             return QVariant::fromValue(unitario(r));
                         }),
         elemento::valor(QStringLiteral("TL_VALOR_VENCEDOR"),
                         [quantidade, unitario](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // The total is the unit price times the rounded quantity, so it
                             // agrees with the two columns before it: 2.6 units at 10.00 are
                             // staged as 3 units and 30.00, not 26.00.
                             return QVariant::fromValue(unitario(r) * quantidade(r));
                         }),
         elemento::texto(QStringLiteral("TL_TIPO_DOC_VENCEDOR"), QStringLiteral("PESTIPO")),
         elemento::texto(QStringLiteral("TL_DOC_VENCEDOR"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant { return documento(r); }),
         elemento::competencia(QStringLiteral("TL_COMPETENCIA")),
         elemento::anoMes(QStringLiteral("TL_DATA_REFERENCIA")),
         elemento::gravado(elemento::texto(QStringLiteral("TPENVIO"), fixo(QString())))});
    RecusaLicitacaoSim recusa{QStringLiteral("506-Ítens"), QStringLiteral("Ítens")};
    // This kind is set to stay silent on key refusals, which is why its refusal object carries
    // just the two titles and no words for a missing or repeated record.
    recusa.chavesEmSilencio = true;
    d.recusaDetalhada = [recusa](ExecucaoRegistroSim &e, const platform::Query &origem, const ColunasSim &,
                                 const QString &textoBanco, int) {
        // The proposal's number is the value staged as TL_SEQ_ITEM, so the finding points to the
        // row itself; the tender's number would fit many items.
        return achadoDe(recusa, e, textoBanco, origem.text(QStringLiteral("LPI_ISN")));
    };
    return d;
}

// --- Appropriations: DL 507 -------------------------------------------------------------

DescricaoRegistroSim GeradorDotacoesDL507()
{
    // Stages the appropriations that the requests of the month's tenders name. The source may give
    // the same appropriation several times for a tender; the set of keys further down lets the
    // first one through and drops the rest.
    DescricaoRegistroSim d = gerador(QStringLiteral("DL507"), 100, false);
    // An appropriation missing from DOTACOES is still tried: the history's
    // reference refuses it, and the refusal names it.
    const QString tabelas = QStringLiteral(" FROM SCI_SOLICITACAO_DOTACAO D JOIN SCI_LICITACAOSOLICITACAO C ON "
                                           "D.SOL_ISN = C.SOL_ISN JOIN SCI_LICITACAO L ON C.LIC_ISN = L.LIC_ISN "
                                           "LEFT JOIN DOTACOES T ON T.DOTREDUZIDO = D.DOTREDUZIDO WHERE ")
        + NoMes;
    // The count and the source share one text for tables, joins and month, so they cannot drift
    // apart. Repeated appropriations are counted here too, although verifica drops them later.
    d.contagem = contagem(QStringLiteral("SELECT 1 AS N ") + tabelas);
    // One row per appropriation a request of a month's tender names, under
    // the link's field names, with quantity x base value summed over the
    // items of every request of the tender that names it.
    d.origem = [tabelas](const SimContexto &ctx) {
        // The inner sum depends on the tender and the appropriation, not on the request, so
        // repeated rows carry the same total. If two requests name one appropriation, with items
        // of 10 x 5.00 and 4 x 2.50, both rows show 60.00, and dropping the second loses nothing.
        // SOLDOTACAO comes from the request, so it is filled even where the columns of DOTACOES
        // are null.
        return ConsultaSim{
            QStringLiteral("SELECT L.LIC_NUMERO AS LICNUMERO, L.LIC_DATAAUTUACAO AS LICDATAAUTUACAO, T.*, "
                           "D.DOTREDUZIDO AS SOLDOTACAO, "
                           "(SELECT SUM(I.SOI_QTDE * I.SOI_VLRBASE) FROM SCI_SOLICITACAO_DOTACAO D2, "
                           "SCI_SOLICITACAO_ITENS I, SCI_LICITACAOSOLICITACAO S WHERE D2.SOL_ISN = I.SOL_ISN AND "
                           "S.SOL_ISN = D2.SOL_ISN AND D2.DOTREDUZIDO = D.DOTREDUZIDO AND S.LIC_ISN = L.LIC_ISN) "
                           "AS LIDVALOR")
                + tabelas + QStringLiteral(" ORDER BY L.LIC_ISN, C.SOL_ISN, D.DOTREDUZIDO"),
            mesAno(ctx)};
    };
    d.elementos = elemento::cabecalho(QStringLiteral("DL"), QStringLiteral("507"));
    elemento::acrescenta(d.elementos, ElementosDotacaoLicitacaoSim(false));
    elemento::acrescenta(
        d.elementos,
        {elemento::competencia(QStringLiteral("DL_COMPETENCIA")), elemento::anoMes(QStringLiteral("DL_DATA_REFERENCIA")),
         elemento::gravado(elemento::texto(QStringLiteral("TPENVIO"), fixo(QString()))),
         // The generator's tenders are no LICITACAO rows: the link keeps the appropriation only.
         elemento::gravado(elemento::numero(QStringLiteral("DL_DOTACAO"), QStringLiteral("SOLDOTACAO")))});
    // A second row of one tender, opening date and appropriation in the
    // competence is passed over: the keys staged before are read once, those
    // of this run added as they are staged.
    auto chaves = std::make_shared<QSet<QString>>();
    const auto chave = [](const QVariant &numero, const QVariant &abertura, const QVariant &dotacao) {
        // The separator keeps neighbouring fields from running together, since "12" with 3 and "1"
        // with 23 would otherwise give the same text. The date and the appropriation pass through
        // an integer, so the key is the same whether they come from the table or from a staged
        // row.
        return numero.toString() + QChar(0x1F) + QString::number(abertura.toLongLong()) + QChar(0x1F) +
               QString::number(dotacao.toLongLong());
    };
    d.aoIniciar = [chaves, chave](ExecucaoRegistroSim &e) {
        // The set is shared with the hooks and outlives a run, so it is emptied before the table
        // is read again; keys of another competence would otherwise make rows be passed over.
        chaves->clear();
        // The keys come from the staged table itself, so rows of an earlier run count as present
        // and the generator can be run again without repeating them.
        platform::Query q = e.banco().query(QStringLiteral(
            "SELECT DL_NUMERO, DL_DATA_ABERTURA, DL_DOTACAO FROM SIM_DL507 WHERE DL_COMPETENCIA = :C"));
        // The search is limited to the competence being generated: the same appropriation staged
        // in another month does not hold the row back.
        q.bind(QStringLiteral("C"), e.contexto().Competencia).exec();
        while (q.next())
            chaves->insert(chave(q.value(0), q.value(1), q.value(2)));
    };
    d.verifica = [chaves, chave](ExecucaoRegistroSim &, RegistroSim &r) {
        // False drops the row without a finding. The three staged columns must be set by then, and
        // in the same order as where the set is filled, or nothing would match.
        return !chaves->contains(chave(r.value(QStringLiteral("DL_NUMERO")), r.value(QStringLiteral("DL_DATA_ABERTURA")),
                                       r.value(QStringLiteral("DL_DOTACAO"))));
    };
    // The key is added after the row was staged and not in verifica. A row that the database
    // refuses leaves no key, so a later row with the same key is still tried.
    d.gravado = [chaves, chave](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c) {
        // The written columns come as name and value pairs, so the three needed are searched by
        // name and do not depend on their position.
        const auto valor = [&c](const char *coluna) {
            for (const auto &p : c)
                if (p.first == QLatin1String(coluna))
                    return p.second;
            // A column that is not found gives an empty variant, which enters the key as an empty
            // text or as 0.
            return QVariant();
        };
        chaves->insert(chave(valor("DL_NUMERO"), valor("DL_DATA_ABERTURA"), valor("DL_DOTACAO")));
    };
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &,
                           const QString &textoBanco, int) {
        // The tender's number is read under the alias LICNUMERO that the source query gives it;
        // the refusal is reported as an error.
        return AchadoRecusaDotacaoLicitacaoSim(textoBanco, o.text(QStringLiteral("LICNUMERO")), false, OcorrenciaErro);
    };
    return d;
}

// --- Contracts: CO 511 and CT 513 -------------------------------------------------------

namespace {

bool contratoBase(const RegistroSim &r)
{
    // The contract itself is a row of ADITIVOCONTRATO with modality "1", next to its addenda. The
    // number, the date, the modality and the original contract's columns all go by this test, so
    // they agree for a row.
    return r.campo(QStringLiteral("ADCMODALIDADE")).trimmed() == u"1";
}

// The base contract's number and date; an addendum's number followed by its
// own and its signature date.
QVariant numeroContrato(ExecucaoRegistroSim &, const RegistroSim &r)
{
    // An addendum is the contract number and its own number run together with no separator:
    // contract "2024001" with addendum "01" gives "202400101". CO 511 and CT 513 both use this
    // function, so that the contracted party refers to the number under which the contract was
    // staged.
    return contratoBase(r) ? r.campo(QStringLiteral("CTRNUMERO"))
                           : r.campo(QStringLiteral("CTRNUMERO")) + r.campo(QStringLiteral("ADCADITIVO"));
}

QVariant dataContrato(ExecucaoRegistroSim &, const RegistroSim &r)
{
    // The date is part of what identifies the document in both contract kinds, so it is chosen by
    // the same test as the number: the contract's date for the base, the signature date for an
    // addendum.
    return DataInteiraSim(r.valorCampo(contratoBase(r) ? QStringLiteral("CTRDATA") : QStringLiteral("ADCASSINATURA")));
}

// The manager whose management of the contracting unit began last.
QVariant gestorContrato(ExecucaoRegistroSim &e, const RegistroSim &r)
{
    // The most recent start of management wins, and managers without a start date come last. The
    // further columns of the ORDER BY settle ties, so the result does not depend on the order of
    // storage. The search is not limited to the competence, and the contract's date plays no part
    // in it.
    const QVariantList &ge = e.procura(
        QStringLiteral("SELECT FIRST 1 GE_CPF FROM SIM_GE101 WHERE GE_CODIGO_ORGAO = :ORGAO AND GE_CODIGO_UNIDADE = "
                       ":UNIDADE ORDER BY GE_DATA_INICIO_GESTAO DESC NULLS LAST, GE_CODIGO_UNI_GESTORA, GE_CPF, "
                       "GE_DATA_FIM_GESTAO, GE_COMPETENCIA"),
        {{QStringLiteral("ORGAO"), r.valorCampo(QStringLiteral("CTRORGAO"))},
         {QStringLiteral("UNIDADE"), r.valorCampo(QStringLiteral("CTRUNIDADE"))}});
    // A unit without a staged manager gives an empty CPF, and the row is still tried.
    return textoDe(ge, 0);
}

QString numeroObra(const RegistroSim &r)
{
    // The work's number is filled with zeros to four places. The same function serves the search
    // in SIM_OS901 and the column CO_NUMERO_OBRA, so the number looked for and the one staged have
    // one form.
    return AlinhaTexto(4, QStringLiteral("0"), r.campo(QStringLiteral("CTROBRA")).trimmed(), QStringLiteral("I"));
}

// The staged work of the contract's work number (0 for none).
const QVariantList &obra(ExecucaoRegistroSim &e, const RegistroSim &r)
{
    // The function returns a reference, so the empty result has to be an object that outlives the
    // call; a local list would leave the caller with a dangling reference.
    static const QVariantList nenhuma;
    // A null work number reads as 0 and is treated like a contract without a work, which saves the
    // look-up.
    if (r.valorCampo(QStringLiteral("CTROBRA")).toLongLong() <= 0)
        return nenhuma;
    // A work may be staged in several competences, and the earliest one is taken. The callers read
    // the start date, the end date and the type by position 0, 1 and 2, so the order of the
    // columns must be kept.
    return e.procura(QStringLiteral("SELECT FIRST 1 OS_DATA_INICIO, OS_DATA_FIM, OS_TIPO FROM SIM_OS901 WHERE "
                                    "OS_NUMERO = :OBRA ORDER BY OS_COMPETENCIA, GOVERNO, OS_DATA_INICIO"),
                     {{QStringLiteral("OBRA"), numeroObra(r)}});
}

} // namespace

DescricaoRegistroSim GeradorContratosCO511()
{
    // The last argument is true: contracts write and register their file during the staging
    // itself. For this reason they do not appear in FinalGeradorLicitacaoSim.
    DescricaoRegistroSim d = gerador(QStringLiteral("CO511"), 100, true);
    d.contagem = contagem(QStringLiteral("SELECT 1 AS N FROM CONTRATOS C,ADITIVOCONTRATO A WHERE CTRCOD=ADCCONTRATO "
                                         "AND ")
                          + AssinadoNoMes);
    d.origem = [](const SimContexto &ctx) {
        // One row comes out for a signed document, with the contract's columns repeated beside it,
        // so a contract with a base and two addenda signed in the month gives three rows.
        return ConsultaSim{QStringLiteral("SELECT C.*, A.* FROM CONTRATOS C JOIN ADITIVOCONTRATO A ON A.ADCCONTRATO = "
                                          "C.CTRCOD WHERE ")
                               + AssinadoNoMes + QStringLiteral(" ORDER BY A.ADCCOD"),
                           mesAno(ctx)};
    };
    d.elementos = elemento::cabecalho(QStringLiteral("CO"), QStringLiteral("511"));
    elemento::acrescenta(
        d.elementos,
        {elemento::texto(QStringLiteral("CO_CPF_GESTOR"), gestorContrato),
         elemento::texto(QStringLiteral("CO_NUM_CONTRATO"), numeroContrato),
         elemento::numero(QStringLiteral("CO_DATA_CONTRATO"), dataContrato),
         elemento::texto(QStringLiteral("CO_TIPO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // Contract type "3" is marked "O"; all other types, an empty one
                             // included, are marked "E".
                             return r.campo(QStringLiteral("CTRTIPO")).trimmed() == u"3" ? QStringLiteral("O")
                                                                                         : QStringLiteral("E");
                         }),
         elemento::texto(QStringLiteral("CO_MODALIDADE"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // The base contract is settled first; of the rest, modality "2" gives
                             // "AA" and any other value gives "AR".
                             if (contratoBase(r))
                                 return QStringLiteral("OR");
                             return r.campo(QStringLiteral("ADCMODALIDADE")).trimmed() == u"2" ? QStringLiteral("AA")
                                                                                : QStringLiteral("AR");
                         }),
         elemento::texto(QStringLiteral("CO_NUM_ORIGINAL"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // A base contract has no original to point to, so the number is empty
                             // here and the date below is 0. An addendum carries the plain
                             // contract number, without its own suffix.
                             return contratoBase(r) ? QString() : r.campo(QStringLiteral("CTRNUMERO"));
                         }),
         elemento::numero(QStringLiteral("CO_DATA_CONTRATO_ORIGINAL"),
                          [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                              // The original's date is the contract's own, which is also what
                              // dataContrato() gives for the base document, so an addendum's
                              // reference fits the base row.
                              return contratoBase(r) ? 0 : DataInteiraSim(r.valorCampo(QStringLiteral("CTRDATA")));
                          }),
         elemento::data(QStringLiteral("CO_DATA_INICIO_VIGENCIA"), QStringLiteral("ADCINICIO")),
         elemento::data(QStringLiteral("CO_DATA_FIM_VIGENCIA"), QStringLiteral("ADCFINAL")),
         elemento::texto(QStringLiteral("CO_OBJETO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // The text is cut before it is cleaned, the reverse of limpo(), so
                             // the result can be shorter than 255 characters when something is
                             // removed.
                             return RemoveCaracteresInvalidos(r.campo(QStringLiteral("ADCOBJETO")).left(255));
                         }),
         elemento::valor(QStringLiteral("CO_VALOR_TOTAL"), QStringLiteral("ADCVALOR")),
         elemento::numero(QStringLiteral("CO_DATA_INICIO_OBRA"),
                          [](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                              // The list is empty both for a contract without a work and for a
                              // work that is not staged, and both give 0.
                              const QVariantList &os = obra(e, r);
                              return os.isEmpty() || os[0].isNull() ? qint64(0) : os[0].toLongLong();
                          }),
         elemento::texto(QStringLiteral("CO_TIPO_OBRA"),
                         [](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant { return textoDe(obra(e, r), 2); }),
         elemento::texto(QStringLiteral("CO_NUMERO_OBRA"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // The number depends on the contract alone. A work that is not staged
                             // still shows its number, with dates of 0 and an empty type beside
                             // it.
                             return r.valorCampo(QStringLiteral("CTROBRA")).toLongLong() > 0 ? numeroObra(r) : QString();
                         }),
         elemento::numero(QStringLiteral("CO_DATA_FIM_OBRA"),
                          [](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                              const QVariantList &os = obra(e, r);
                              // The size is checked for the second column, so the empty list is
                              // covered by the same test.
                              return os.size() < 2 || os[1].isNull() ? qint64(0) : os[1].toLongLong();
                          }),
         elemento::competencia(QStringLiteral("CO_COMPETENCIA")),
         elemento::anoMes(QStringLiteral("CO_DATA_REFERENCIA")),
         elemento::gravado(elemento::texto(QStringLiteral("TPENVIO"), fixo(QString())))});
    // The object in the line without the blanks around it.
    for (ElementoSim &e : d.elementos)
        if (e.coluna == u"CO_OBJETO")
            e.forma = F::TextoAparado;
    d.recusaDetalhada = [](ExecucaoRegistroSim &e, const platform::Query &, const ColunasSim &c,
                           const QString &textoBanco, int) -> std::optional<AchadoSim> {
        // A document already staged is passed over without a finding, so the generator can be run
        // again over the same month.
        if (ClassificaRecusaSim(textoBanco) == RecusaSim::ChavePrimaria)
            return std::nullopt;
        // The number is taken from the columns that were to be written, because for an addendum it
        // is put together by a rule and no source column holds it.
        const QString numero = TextoColunaSim(c, QStringLiteral("CO_NUM_CONTRATO"));
        return AchadoSim{OcorrenciaErro, QStringLiteral("511-Contratos"), QStringLiteral("Contratos"), QString(),
                         QStringLiteral("Erro no Contrato verifique o tamanho do numero do contrato"), numero, numero,
                         e.contador()};
    };
    return d;
}

DescricaoRegistroSim GeradorContratadosCT513()
{
    // Contracted parties follow the contracts' pattern, with their own file and the same number,
    // date and manager rules, one row for a document signed in the month.
    DescricaoRegistroSim d = gerador(QStringLiteral("CT513"), 100, true);
    // The statement names the month alone, so the flag true makes contagem() leave the year out of
    // the parameters. The figure serves the table bar; which documents are staged is decided by
    // the source query, which goes by month and year.
    d.contagem = contagem(QStringLiteral("SELECT 1 AS N FROM ADITIVOCONTRATO WHERE EXTRACT(month from ADCASSINATURA) "
                                         "= :PARAM1"),
                          true);
    // Each document of the month with its contracted party (none: not selected).
    d.origem = [](const SimContexto &ctx) {
        // The party is an inner join because a row without a person would have nothing to say,
        // while the city is an outer join and may be empty.
        return ConsultaSim{QStringLiteral("SELECT C.*, A.*, ") + ColunasPessoa
                               + QStringLiteral(" FROM CONTRATOS C JOIN ADITIVOCONTRATO A ON A.ADCCONTRATO = C.CTRCOD "
                                                "JOIN PESSOA PS ON PS.PESCOD = C.CTRPESSOA LEFT JOIN CIDADE CI ON "
                                                "CI.CIDADECOD = PS.PESCIDADE WHERE ")
                               + AssinadoNoMes + QStringLiteral(" ORDER BY A.ADCCOD"),
                           mesAno(ctx)};
    };
    d.elementos = elemento::cabecalho(QStringLiteral("CT"), QStringLiteral("513"));
    // The manager's column keeps the prefix CO_ in this table too. The first three columns come
    // from the functions that CO 511 uses, so a change to one of them changes both kinds together.
    elemento::acrescenta(
        d.elementos,
        {elemento::texto(QStringLiteral("CO_CPF_GESTOR"), gestorContrato),
         elemento::texto(QStringLiteral("CT_NUM_CONTRATO"), numeroContrato),
         elemento::numero(QStringLiteral("CT_DATA_CONTRATO"), dataContrato),
         elemento::texto(QStringLiteral("CT_TIPO_DOC_CONTRATADO"), QStringLiteral("PESTIPO")),
         elemento::texto(QStringLiteral("CT_DOC_CONTRATADO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // Here the test is for type "1", and all else gives the CPF, so a
                             // party without a type is staged with the CPF column; documento()
                             // would give the CNPJ.
                             return r.campo(QStringLiteral("PESTIPO")).trimmed() == u"1" ? r.campo(QStringLiteral("PESCNPJ"))
                                                                                         : r.campo(QStringLiteral("PESCPF"));
                         }),
         elemento::texto(QStringLiteral("CT_CONTRATADO"), QStringLiteral("PESNOME")),
         elemento::texto(QStringLiteral("CT_ENDERECO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant { return endereco(r, -1); }),
         elemento::texto(QStringLiteral("CT_FONE"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             return r.campo(QStringLiteral("PESTELEFONE")).left(11);
                         }),
         elemento::texto(QStringLiteral("CT_CEP"),
                         [](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                             // Zeros are added on the right and the text is cut to eight, so a
                             // short postal code is completed: "60000" becomes "60000000". An
                             // empty one becomes eight zeros, which the next line recognises.
                             const QString cep =
                                 (r.campo(QStringLiteral("PESCEP")).trimmed() + QStringLiteral("00000000")).left(8);
                             // A postal code of zeros, whether registered so or produced by the
                             // filling, is replaced by that of the entity, so that the party's row
                             // does not go out without one.
                             return cep == u"00000000" ? e.contexto().CepEntidadeSim : cep;
                         }),
         elemento::texto(QStringLiteral("CT_MUNICIPIO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             return r.campo(QStringLiteral("CIDADEDESC")).left(30);
                         }),
         elemento::texto(QStringLiteral("CT_UF"), QStringLiteral("PESUF")),
         elemento::competencia(QStringLiteral("CT_COMPETENCIA")),
         elemento::anoMes(QStringLiteral("CT_DATA_REFERENCIA"))});
    d.recusaDetalhada = [](ExecucaoRegistroSim &e, const platform::Query &, const ColunasSim &c,
                           const QString &textoBanco, int) -> std::optional<AchadoSim> {
        const QString numero = TextoColunaSim(c, QStringLiteral("CT_NUM_CONTRATO"));
        // The three texts that vary are passed in and the number and counter are taken from the
        // surroundings; the lambda is used within this call, so capturing by reference is enough.
        const auto achado = [&](const QString &relacao, const QString &texto) {
            return AchadoSim{OcorrenciaErro, QStringLiteral("513-Contratados"), relacao, QString(), texto, numero, numero,
                             e.contador()};
        };
        switch (ClassificaRecusaSim(textoBanco)) {
        case RecusaSim::ChaveEstrangeira:
            // The party refers to a staged contract, so a contract that was itself refused or has
            // not been staged yet leads here. The contracts have to be staged first.
            return achado(QStringLiteral("Contratos"), QStringLiteral("Registro não localizado na Tabela Contratos"));
        case RecusaSim::ChavePrimaria:
            // A party already staged is passed over in silence, as the contracts do, so that a
            // second run reports nothing for it.
            return std::nullopt;
        case RecusaSim::Outra:
            // Other refusals leave the switch and share the general message after it.
            break;
        }
        return achado(QStringLiteral("Contratados"),
                      QStringLiteral("Erro no Contrato verifique o tamanho do número do contrato"));
    };
    return d;
}

// --- "Final TXT" --------------------------------------------------------------------------

namespace {

// A kind's file read back from its staged rows in the layout given, saved in
// the output folder and registered in the generator's form.
DescricaoRegistroSim final(const DescricaoRegistroSim &escritor, const QString &titulo, InicioLinhaSim inicio,
                           std::vector<ElementoSim> layout)
{
    // The staging description is turned into one that reads the staged rows back, with the line's
    // start and the list of fields given by the caller. The rules that computed the values are not
    // needed again, since the layout names staged columns.
    DescricaoRegistroSim d = ReescritaSim(escritor, inicio, std::move(layout));
    d.arquivo.nome = titulo;
    d.leituraEnvio.clear();
    // gerador() sets the condition "1 = 0" so that nothing is read while staging. It has to be
    // cleared here, or the file would find no rows.
    d.condicaoLeitura.clear();
    // Reading counts from 100 for all the kinds that pass here, including LT 505, whose staging
    // starts at 0.
    d.contadorLeitura = 100;
    d.destino = DestinoArquivoSim::Proprio;
    d.registra = [](ExecucaoRegistroSim &e, const QString &arquivo) {
        // The registration is the one gerador() sets for the contract kinds, stated again here
        // because the other kinds are given none there.
        const TipoArquivoSim &t = e.arquivo().tipo();
        RegistraArquivoSimLicitacao(e.contexto(), e.banco(), t.codigo, arquivo, t.nome, t.bloco, t.ordem, e.linhas(),
                                    Currency());
    };
    return d;
}

} // namespace

std::vector<DescricaoRegistroSim> FinalGeradorLicitacaoSim()
{
    using I = InicioLinhaSim;
    // The order of the list is the order in which the files are made. In each entry the columns
    // are listed in the order of the line, so moving one changes the file's layout. Staged columns
    // that are not listed, such as TPENVIO, stay in the table and do not reach the file.
    std::vector<DescricaoRegistroSim> r;
    // The commissions are described in another module, which returns more than one description;
    // the one in the member licitacao is the one used here. The same holds for the members that
    // follow.
    r.push_back(final(DescricaoComissoesCL503(Era::Gerador).licitacao, QStringLiteral("COMISSÕES DE LICITAÇÃO"),
                      I::Municipio,
                      elemento::lidos({{"CL_CPF_GESTOR", F::Texto},
                                       {"CL_DATA_CRIACAO", F::Bruto},
                                       {"CL_SEQ_COMISSAO", F::Texto},
                                       {"CL_PORTARIA_CRIA", F::Texto},
                                       {"CL_TIPO", F::Texto},
                                       {"CL_DATA_EXTINCAO", F::Bruto},
                                       {"CL_PORTARIA_EXTINGUE", F::Texto},
                                       {"CL_DATA_REFERENCIA", F::Bruto}})));
    r.push_back(final(DescricaoMembrosMC504(Era::Gerador).licitacao,
                      QStringLiteral("MEMBROS DA COMISSÕES DE LICITAÇÃO"), I::Municipio,
                      elemento::lidos({{"MC_CPF_GESTOR_COMISSAO", F::Texto},
                                       {"MC_DATA_CRIACAO_COMISSAO", F::Bruto},
                                       {"MC_SEQ_COMISSAO", F::Texto},
                                       {"MC_CPF_MEMBRO", F::Texto},
                                       {"MC_NOME_MEMBRO", F::Texto},
                                       {"MC_ENDERECO", F::Texto},
                                       {"MC_FONE", F::Texto},
                                       {"MC_TIPO_MEMBRO", F::Texto},
                                       {"MC_DATA_ADM", F::Bruto},
                                       {"MC_DATA_SAIDA", F::Bruto},
                                       {"MC_DATA_REFERENCIA", F::Bruto}})));
    // The tenders are the one entry that starts with I::Codigo, because their layout brings the
    // municipality code from the row itself as its first column.
    r.push_back(final(GeradorLicitacoesLI501(), QStringLiteral("LICITAÇÃO"), I::Codigo,
                      linhaLicitacao()));
    r.push_back(final(GeradorPublicacoesPE502(), QStringLiteral("Publicação e Editais de Licitação"), I::Municipio,
                      elemento::lidos({{"PE_DATA_ABERTURA", F::Bruto},
                                       {"PE_NUMERO_LICITACAO", F::Texto},
                                       {"PE_SEQ", F::Texto},
                                       {"PE_COD_VEICULO_PUBLIC", F::Texto},
                                       {"PE_VEICULO_PUBLICACAO", F::Texto},
                                       {"PE_DATA_PUBLICACAO", F::Bruto},
                                       {"PE_DATA_REFERENCIA", F::Bruto}})));
    // The first column is named with the prefix LI_, as it was staged by GeradorLicitantesLT505.
    r.push_back(final(GeradorLicitantesLT505(), QStringLiteral("LICITANTES"), I::Municipio,
                      elemento::lidos({{"LI_DATA_ABERTURA", F::Bruto},
                                       {"LT_NUMERO", F::Texto},
                                       {"LT_TIPO_DOC_LICITANTE", F::Texto},
                                       {"LT_DOC_LICITANTE", F::Texto},
                                       {"LT_LICITANTE", F::Texto},
                                       {"LT_ENDERECO", F::Texto},
                                       {"LT_FONE", F::Texto},
                                       {"LT_CEP", F::Texto},
                                       {"LT_MUNICIPIO", F::Texto},
                                       {"LT_UF", F::Texto},
                                       {"LT_DATA_REFERENCIA", F::Bruto}})));
    // The quantity was staged as a whole number but is written in the shape F::Valor, like the two
    // amounts after it; the sequence is written as it is stored.
    r.push_back(final(GeradorItensTL506(), QStringLiteral("Licitantes"), I::Municipio,
                      elemento::lidos({{"TL_DATA_ABERTURA", F::Bruto},
                                       {"TL_NUMERO", F::Texto},
                                       {"TL_SEQ_ITEM", F::Bruto},
                                       {"TL_DESC_ITEM", F::Texto},
                                       {"TL_UNIDADE_ITEM", F::Texto},
                                       {"TL_QUANTIDADE_ITEM", F::Valor},
                                       {"TL_VALOR_UNITARIO", F::Valor},
                                       {"TL_VALOR_VENCEDOR", F::Valor},
                                       {"TL_TIPO_DOC_VENCEDOR", F::Texto},
                                       {"TL_DOC_VENCEDOR", F::Texto},
                                       {"TL_DATA_REFERENCIA", F::Bruto}})));
    // DL_DOTACAO is not part of the line: it was staged to link the appropriation and to recognise
    // repeated rows.
    r.push_back(final(GeradorDotacoesDL507(), QStringLiteral("Doatações Utilizadas em Licitações"), I::Municipio,
                      elemento::lidos({{"DL_DATA_ABERTURA", F::Bruto},
                                       {"DL_NUMERO", F::Texto},
                                       {"DL_EXERCICIO", F::Bruto},
                                       {"DL_CODIGO_ORGAO", F::Texto},
                                       {"DL_CODIGO_UNIDADE", F::Texto},
                                       {"DL_CODIGO_FUNCAO", F::Texto},
                                       {"DL_CODIGO_SUBFUNCAO", F::Texto},
                                       {"DL_CODIGO_PROGRAMA", F::Texto},
                                       {"DL_CODIGO_PA", F::Texto},
                                       {"DL_NUMERO_PA", F::Texto},
                                       {"DL_NUMERO_SUBPA", F::Texto},
                                       {"DL_ELEMENTO", F::Texto},
                                       {"DL_VALOR", F::Valor},
                                       {"DL_DATA_REFERENCIA", F::Bruto}})));
    return r;
}

void FinalSimLicitacaoClick(SimContexto &ctx, platform::Database &db)
{
    for (const DescricaoRegistroSim &d : FinalGeradorLicitacaoSim()) {
        // The loop's description is constant, and the file name still has to be set, so a copy is
        // made. State held by shared pointers, such as the publications' counter, is shared with
        // the copy.
        DescricaoRegistroSim k = d;
        // The name depends on the competence in the context, so it can be given only now and not
        // when the list is built. It must be set before the run that writes the file.
        k.nomeArquivo = nomeArquivo(ctx, k.arquivo.prefixo);
        ExecutaRegistroSim(k, ctx, db);
    }
}
