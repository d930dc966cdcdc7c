/*
 * Describes five cadastral records (organs, budget units, managers, managing units and expense
 * authorisers) as data: a source query, a column table, a test on each row, and the findings for
 * refused inserts. RegistraEscritoresCadastro ties a name to each Click function, which takes a
 * profile from the context, builds the description and hands it to ExecutaRegistroSim. The
 * Historico functions pass the same descriptions through ReescritaSim. The profile picks between
 * the 2009 layout, the older window and the per-governo window. The lambdas capture their flags by
 * value, because they run after the builder has returned.
 */
#include "CadastroSim.h"
#include "CadastroComumSim.h"

#include "platform/AvisosBanco.h"
#include "platform/Database.h"
#include "sim/core/OrdemEscritoresSim.h"

#include <QDate>

namespace {

using cadastro::cabecalho;
using cadastro::comGoverno;
using cadastro::dataDe;
using cadastro::fimNoMes;
using cadastro::origemDe;
using cadastro::recusasDe;

// Older window: a unit of type "02" is not sent by an entity other than the câmara.
bool unidadeTipo02ForaDaCamara(ExecucaoRegistroSim &e, const QString &orgao, const QString &unidade)
{
    // Entity type 2 is the câmara. It is answered before the look-up, so its rows cost no query
    // here.
    if (e.contexto().TipoEntidadeSim == 2)
        return false;
    // The two codes are joined without a separator on both sides of the comparison, órgão first:
    // órgão "02" and unidade "01" look for "0201". Both sides must keep the same order.
    const QVariantList &u = e.procura(QStringLiteral("SELECT UNDTIPOUNIDADEADM FROM UNIDADEORCAMENTARIA "
                                                     "WHERE UNDCODORGAO || UNDCODIGO = :UND"),
                                      {{QStringLiteral("UND"), orgao + unidade}});
    // A unit that is not found counts as not being of type "02", so its row goes on. The
    // comparison is on the exact text "02". Callers negate this result: true here means the row is
    // left out.
    return !u.isEmpty() && u.first().toString() == QLatin1String("02");
}

// Per-governo window: the câmara's governo sends its own units, every other
// governo the rest.
QString unidadesDoGoverno(const SimContexto &ctx, const QString &alias)
{
    // Gives a bare condition, such as "D.UNDSIMINDIVIDUAL = :CAMARA" for alias D and governo type
    // 2. The caller must join UNIDADEORCAMENTARIA under that alias, put the AND in front and bind
    // CAMARA. A null UNDSIMINDIVIDUAL satisfies neither form, so such a unit is read for no
    // governo.
    return ctx.TipoGovernoSim == 2 ? alias + QStringLiteral(".UNDSIMINDIVIDUAL = :CAMARA")
                                   : alias + QStringLiteral(".UNDSIMINDIVIDUAL <> :CAMARA");
}

} // namespace

// Returns the later of two dates in the integer form of DataInteiraSim. A date that is not valid
// gives way to the other: with no valid a, the result is that of b. With 10/03/2015 and 05/01/2016
// the second is converted. When neither is valid, the result is what DataInteiraSim gives for an
// invalid date.
int DataMaisRecenteSim(const QDate &a, const QDate &b)
{
    if (!a.isValid())
        return DataInteiraSim(b);
    if (!b.isValid())
        return DataInteiraSim(a);
    return DataInteiraSim(a < b ? b : a);
}

// --- OR 103 ------------------------------------------------------------------

// The 2009 layout of the window before 2023 (its own monthly run).
static bool Layout2009(const PerfilSim &perfil)
{
    // Requires the window not to be per governo, so em2009 and porGoverno are never both true in
    // the builders below. That is why their lambdas can return early on em2009 without looking at
    // porGoverno.
    return perfil.exercicio == 2009 && !perfil.porGoverno;
}

// Reads the whole ORGAO table whatever the competence, with no date filter, and leaves it to the
// incremental key to tell which organs are new. The profile changes nothing here but the table
// label in the findings.
DescricaoRegistroSim DescricaoOrgaosOR103(const PerfilSim &perfil)
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("103"), QStringLiteral("OR"), QStringLiteral("BAS"), QStringLiteral("ORGAOS"),
                 QStringLiteral("A"), QStringLiteral("2")};
    d.titulo = QStringLiteral("Órgãos Municipais");
    d.passo = QStringLiteral("1/57");
    // Set in this description alone, which is step 1 of the 57.
    d.reiniciaPassos = true;
    d.tabela = QStringLiteral("SIM_OR103");
    d.colunaCompetencia = QStringLiteral("OR_COMPETENCIA");
    d.forma = FormaEscritorSim::A;
    d.origem = [](const SimContexto &) { return ConsultaSim{QStringLiteral("SELECT * FROM ORGAO ORDER BY ORGCODIGO"), {}}; };
    // Phone and fax are stored as they are and sent after a "0".
    const auto comZero = [](const char *coluna) {
        // The column name is copied into a QString held by the lambda, since the lambda is called
        // after this builder has ended. The result is an element that adds to the line and names
        // no column to store.
        return elemento::linha(FormaLinhaSim::Texto, [c = QString::fromLatin1(coluna)](ExecucaoRegistroSim &,
                                                                                       const RegistroSim &r) {
            // Reads the record's own column (OR_FONE), not the source field (ORGFONE). "32211234"
            // becomes "032211234", and an empty phone still goes out as "0".
            return QVariant(u'0' + r.text(c));
        });
    };
    d.elementos = cabecalho(QStringLiteral("OR"), QStringLiteral("103"));
    // Phone and fax take two entries each because the stored and the sent forms differ: the
    // gravado entry fills OR_FONE from ORGFONE, and comZero then reads OR_FONE back. Keep each
    // comZero after the gravado entry of its column.
    elemento::acrescenta(d.elementos,
          {elemento::exercicio(QStringLiteral("OR_EXERCICIO")),
           elemento::texto(QStringLiteral("OR_CODIGO_ORGAO"), QStringLiteral("ORGCODIGO")),
           elemento::texto(QStringLiteral("OR_TIPO_UNIDADE"), QStringLiteral("ORGTIPOUNIDADEADM")),
           elemento::texto(QStringLiteral("OR_NOME"), QStringLiteral("ORGNOME")),
           elemento::texto(QStringLiteral("OR_CNPJ"), QStringLiteral("ORGCNPJ")),
           elemento::texto(QStringLiteral("OR_ENDERECO"), QStringLiteral("ORGENDERECO")),
           elemento::texto(QStringLiteral("OR_CEP"), QStringLiteral("ORGCEP")),
           elemento::gravado(elemento::texto(QStringLiteral("OR_FONE"), QStringLiteral("ORGFONE"))),
           comZero("OR_FONE"),
           elemento::gravado(elemento::texto(QStringLiteral("OR_FAX"), QStringLiteral("ORGFAX"))),
           comZero("OR_FAX"),
           elemento::texto(QStringLiteral("OR_EMAIL"), QStringLiteral("ORGEMAIL")),
           elemento::competencia(QStringLiteral("OR_COMPETENCIA"))});
    d.chaveIncremental = {QStringLiteral("OR_CODIGO_ORGAO")};
    // This assignment has to come before the lines below, which write through d.recusas. recusasDe
    // fills in the table and the relation; the other fields set here add to those.
    d.recusas = recusasDe(Layout2009(perfil) ? QStringLiteral("Órgãos") : QStringLiteral("103-Órgãos"),
                          QStringLiteral("Órgãos"));
    d.recusas->textoOutra = QStringLiteral("Registro Não pode ser Gravado no Banco");
    d.recusas->ocorrencia1 = QStringLiteral("OR_CODIGO_ORGAO");
    d.recusas->ocorrencia2 = QStringLiteral("OR_CODIGO_ORGAO");
    // Type 1 is the prefeitura and type 2 the câmara, so the câmara is above this limit. OR 103
    // and UO 104 set such a limit; the other three descriptions leave it alone.
    d.tipoEntidadeMaximo = 1;
    d.aparteAcimaDoLimite = false;
    return d;
}

// --- UO 104 ------------------------------------------------------------------

DescricaoRegistroSim DescricaoUnidadesUO104(const PerfilSim &perfil)
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("104"), QStringLiteral("UO"), QStringLiteral("BAS"),
                 QStringLiteral("UNIDADES ORCAMENTARIAS"), QStringLiteral("A"), QStringLiteral("2")};
    d.titulo = QStringLiteral("Unidades Orçamentárias");
    d.passo = QStringLiteral("2/57");
    d.tabela = QStringLiteral("SIM_UO104");
    d.colunaCompetencia = QStringLiteral("UO_COMPETENCIA");
    d.forma = FormaEscritorSim::A;
    d.aoIniciar = [](ExecucaoRegistroSim &e) { e.contexto().progressoItens(0, 0); };
    // The flag picks the query below and the table label used in the findings. The column table
    // and the incremental key are the same in both layouts.
    const bool em2009 = Layout2009(perfil);
    // The 2009 layout reads every unit; a unit sent once is not sent again.
    d.origem = [em2009](const SimContexto &ctx) {
        // No filter on the opening date, so every run reads all the units again, and the
        // incremental key on órgão and unidade is what holds back those already sent.
        if (em2009)
            return ConsultaSim{QStringLiteral("SELECT * FROM UNIDADEORCAMENTARIA ORDER BY UNDCODORGAO, UNDCODIGO"), {}};
        // Competence "03" of "2015" reads the units opened in March 2015. The texts are turned
        // into numbers because EXTRACT yields a number: "03" is bound as 3. A unit with a null
        // UNDDATAABERTURA meets neither condition and is not read.
        return ConsultaSim{QStringLiteral("SELECT * FROM UNIDADEORCAMENTARIA "
                                          "WHERE EXTRACT(MONTH FROM UNDDATAABERTURA) = :PARAM1 "
                                          "AND EXTRACT(YEAR FROM UNDDATAABERTURA) = :PARAM2 "
                                          "ORDER BY UNDCODORGAO, UNDCODIGO"),
                           {{QStringLiteral("PARAM1"), ctx.mesCompetencia().toInt()},
                            {QStringLiteral("PARAM2"), ctx.anoCompetencia().toInt()}}};
    };
    d.elementos = cabecalho(QStringLiteral("UO"), QStringLiteral("104"));
    elemento::acrescenta(d.elementos,
          {elemento::exercicio(QStringLiteral("UO_EXERCICIO")),
           elemento::texto(QStringLiteral("UO_CODIGO_ORGAO"), QStringLiteral("UNDCODORGAO")),
           elemento::texto(QStringLiteral("UO_CODIGO_UNIDADE"), QStringLiteral("UNDCODIGO")),
           elemento::texto(QStringLiteral("UO_TIPO_UNIDADE"), QStringLiteral("UNDTIPOUNIDADEADM")),
           elemento::texto(QStringLiteral("UO_NOME"), QStringLiteral("UNDNOME")),
           // "I" indirect administration, "D" direct.
           elemento::texto(QStringLiteral("UO_TIPO_ADM"),
                           [](ExecucaoRegistroSim &, const RegistroSim &r) {
                               // Only the value 2 gives "I"; whatever else the field holds goes
                               // out as "D".
                               return QVariant(origemDe(r).integer(QStringLiteral("UNDTIPOADM")) == 2
                                                   ? QStringLiteral("I")
                                                   : QStringLiteral("D"));
                           }),
           elemento::competencia(QStringLiteral("UO_COMPETENCIA"))});
    // The unit's code is paired with that of its órgão, so the same unidade code under two órgãos
    // counts as two units.
    d.chaveIncremental = {QStringLiteral("UO_CODIGO_ORGAO"), QStringLiteral("UO_CODIGO_UNIDADE")};
    // Turns a refused insert into a finding, or into none when it returns nullopt. The unit's code
    // comes from the record's columns and fills both occurrence fields, so the finding can be
    // traced to its unit. A duplicate key is passed over in silence, a missing órgão has its own
    // message, and any other refusal leaves the switch for the general message at the end.
    d.recusa = [em2009](RecusaSim recusa, const ColunasSim &c, int) -> std::optional<AchadoSim> {
        const QString unidade = TextoColunaSim(c, QStringLiteral("UO_CODIGO_UNIDADE"));
        const QString tabela = em2009 ? QStringLiteral("Unidades") : QStringLiteral("102-Unidades");
        switch (recusa) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{OcorrenciaErro, tabela, QStringLiteral("Órgãos"), QString(),
                             QStringLiteral("Código do Órgão não localizado na Órgãos"), unidade, unidade, {}};
        case RecusaSim::ChavePrimaria:
            return std::nullopt;
        case RecusaSim::Outra:
            break;
        }
        return AchadoSim{OcorrenciaErro, tabela, QStringLiteral("Unidades"), QString(),
                         QStringLiteral("Registro não pode ser gravado no Banco"), unidade, unidade, {}};
    };
    d.tipoEntidadeMaximo = 1;
    d.aparteAcimaDoLimite = false;
    return d;
}

// --- GE 101 ------------------------------------------------------------------

DescricaoRegistroSim DescricaoGestoresGE101(const PerfilSim &perfil)
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("101"), QStringLiteral("GE"), QStringLiteral("BAS"),
                 QStringLiteral("GESTORES MUNICIPAIS"), QStringLiteral("A"), QStringLiteral("2")};
    d.titulo = QStringLiteral("Gestores Municipais");
    d.passo = QStringLiteral("11/57");
    d.tabela = QStringLiteral("SIM_GE101");
    d.colunaCompetencia = QStringLiteral("GE_COMPETENCIA");
    d.contadorInicial = 100;
    d.contadorLeitura = 100;
    const bool porGoverno = perfil.porGoverno;
    const bool em2009 = Layout2009(perfil);
    // Managements that begin or end in the competence's month (of any year);
    // the 2009 layout reads every management and sends what is new.
    d.origem = [porGoverno, em2009](const SimContexto &ctx) {
        // Returns before any parameter is made, as this text has no placeholders. The joins repeat
        // a management for each budget unit linked to its managing unit: one manager whose unit
        // has three links gives three rows, told apart by UOGORGAO and UOGUNIDADE.
        if (em2009)
            return ConsultaSim{QStringLiteral("SELECT G.*, L.UOGUNIDADEGESTORA, L.UOGORGAO, L.UOGUNIDADE, L.UOGDATA "
                                              "FROM GESTOR G "
                                              "JOIN UNIDADEGESTORA U ON G.GESUNIDADEGESTORA = U.UNICOD "
                                              "JOIN UND_ORC_UND_GES L ON U.UNICOD = L.UOGUNIDADEGESTORA "
                                              "ORDER BY G.GESCPF, L.UOGUNIDADEGESTORA, L.UOGORGAO, L.UOGUNIDADE, "
                                              "G.GESINICIO"),
                               {}};
        QString sql = QStringLiteral("SELECT G.*, L.UOGUNIDADEGESTORA, L.UOGORGAO, L.UOGUNIDADE, L.UOGDATA "
                                     "FROM GESTOR G "
                                     "JOIN UNIDADEGESTORA U ON G.GESUNIDADEGESTORA = U.UNICOD "
                                     "JOIN UND_ORC_UND_GES L ON U.UNICOD = L.UOGUNIDADEGESTORA ");
        // PARAM1 is bound once although the text names it twice. The year of the competence is not
        // bound at all, since the month test holds for any year.
        platform::Params p{{QStringLiteral("PARAM1"), ctx.mesCompetencia().toInt()}};
        // The per-governo window is tested twice, here and after the WHERE, because the join has
        // to stand before the WHERE and the condition on alias D after it. The second test relies
        // on the join made by this one.
        if (porGoverno)
            sql += QStringLiteral("JOIN UNIDADEORCAMENTARIA D ON D.UNDCODORGAO || D.UNDCODIGO = "
                                  "L.UOGORGAO || L.UOGUNIDADE ");
        // For month 03 this takes a management begun on 15/03/2015 and also one that ended on
        // 31/03/2016. The parentheses matter: a further AND may be appended below, and without
        // them it would bind to the GESFINAL test alone and let every start in the month through.
        sql += QStringLiteral("WHERE (EXTRACT(MONTH FROM G.GESINICIO) = :PARAM1 "
                              "OR EXTRACT(MONTH FROM G.GESFINAL) = :PARAM1)");
        if (porGoverno) {
            sql += QStringLiteral(" AND ") + unidadesDoGoverno(ctx, QStringLiteral("D"));
            // CAMARA is bound in the same branch that puts :CAMARA into the text, which keeps the
            // parameters and the placeholders in step.
            p.emplace_back(QStringLiteral("CAMARA"), ctx.GovernoCamaraSim);
        }
        sql += QStringLiteral(" ORDER BY G.GESCPF, L.UOGUNIDADEGESTORA, L.UOGORGAO, L.UOGUNIDADE, G.GESINICIO");
        return ConsultaSim{sql, p};
    };
    d.elementos = cabecalho(QStringLiteral("GE"), QStringLiteral("101"), QStringLiteral("GE_TIPO_DOCUEMNTO"));
    // GE_NOME is cut to its first 40 characters. For GE_DATA_FIM_GESTAO, a management ending on
    // 31/03/2016 sends that date when the competence's month is "03" and 0 when it is "04"; no end
    // date also gives 0. GE_ORDENADOR runs a look-up for the row and yields 1 or 0.
    elemento::acrescenta(d.elementos,
          {elemento::exercicio(QStringLiteral("GE_EXERCICIO")),
           elemento::numero(QStringLiteral("GE_CODIGO_UNI_GESTORA"), QStringLiteral("UOGUNIDADEGESTORA")),
           elemento::texto(QStringLiteral("GE_CODIGO_ORGAO"), QStringLiteral("UOGORGAO")),
           elemento::texto(QStringLiteral("GE_CODIGO_UNIDADE"), QStringLiteral("UOGUNIDADE")),
           elemento::texto(QStringLiteral("GE_CPF"), QStringLiteral("GESCPF")),
           elemento::texto(QStringLiteral("GE_FORMA_INGRESSO"), QStringLiteral("GESINGRESSO")),
           elemento::texto(QStringLiteral("GE_TIPO_RELACAO"), QStringLiteral("GESRELACAO")),
           elemento::texto(QStringLiteral("GE_EXP_NOMEACAO"), QStringLiteral("GESEXPEDIENTE")),
           elemento::data(QStringLiteral("GE_DATA_INICIO_GESTAO"), QStringLiteral("GESINICIO")),
           elemento::anoMes(QStringLiteral("GE_DATA_REFERENCIA")),
           elemento::texto(QStringLiteral("GE_NOME"), cadastro::primeiros(QStringLiteral("GESNOME"))),
           elemento::numero(QStringLiteral("GE_DATA_FIM_GESTAO"), fimNoMes(QStringLiteral("GESFINAL"))),
           elemento::texto(QStringLiteral("GE_TIPO_CARGO"), QStringLiteral("GESCARGO")),
           cadastro::ordenador(QStringLiteral("GE_ORDENADOR")),
           elemento::competencia(QStringLiteral("GE_COMPETENCIA")), elemento::envio()});
    // Must come after the assignment to d.elementos, which would otherwise replace the list and
    // lose the governo element pushed here. Outside the per-governo window it does nothing.
    comGoverno(d, perfil);
    // Decides whether a row goes out: true sends it, false skips it. The managing unit is checked
    // first, then whether the row was sent before, then the unit's type.
    d.verifica = [porGoverno, em2009](ExecucaoRegistroSim &e, RegistroSim &r) {
        const SimContexto &ctx = e.contexto();
        const platform::Query &o = origemDe(r);
        const qint64 gestora = o.integer(QStringLiteral("UOGUNIDADEGESTORA"));
        // The per-governo window judges by the type of the governo and the older one by that of
        // the entity. In both, 2 stands for the câmara, so the checks below serve either window.
        const int tipo = porGoverno ? ctx.TipoGovernoSim : ctx.TipoEntidadeSim;
        // Unit 99 belongs to the câmara. With type 1, a row of unit 99 shows a notice and still
        // goes on to the look-ups, while with type 2 a row of another unit hands its message to
        // e.para. Other types are not checked.
        if (tipo == 1 && gestora == 99)
            MostraAviso(QStringLiteral("Unidade Gestora Inválida! Código não poderá ser igual a 99 "));
        else if (tipo == 2 && gestora != 99)
            e.para(QStringLiteral("Unidade Gestora Inválida! Código deverá ser igual a  99 "));
        // 2009: sent once per managing unit, budget unit, person and start of the management.
        if (em2009)
            return !e.existe(QStringLiteral("SIM_GE101"),
                             {{QStringLiteral("GE_CODIGO_UNI_GESTORA"), gestora},
                              {QStringLiteral("GE_CODIGO_ORGAO"), r.text(QStringLiteral("GE_CODIGO_ORGAO"))},
                              {QStringLiteral("GE_CODIGO_UNIDADE"), r.text(QStringLiteral("GE_CODIGO_UNIDADE"))},
                              {QStringLiteral("GE_CPF"), r.text(QStringLiteral("GE_CPF"))},
                              {QStringLiteral("GE_DATA_INICIO_GESTAO"), r.value(QStringLiteral("GE_DATA_INICIO_GESTAO"))}});
        // Already sent: the later of the management's start and the unit's
        // link, and the full end date.
        const QDate fim = o.value(QStringLiteral("GESFINAL")).toDate();
        if (e.existe(QStringLiteral("SIM_GE101"), {{QStringLiteral("GE_CODIGO_UNI_GESTORA"), gestora},
                                    {QStringLiteral("GE_CODIGO_ORGAO"), r.text(QStringLiteral("GE_CODIGO_ORGAO"))},
                                    {QStringLiteral("GE_CODIGO_UNIDADE"), r.text(QStringLiteral("GE_CODIGO_UNIDADE"))},
                                    {QStringLiteral("GE_CPF"), r.text(QStringLiteral("GE_CPF"))},
                                    {QStringLiteral("GE_DATA_INICIO_GESTAO"),
                                     DataMaisRecenteSim(o.value(QStringLiteral("GESINICIO")).toDate(),
                                                        o.value(QStringLiteral("UOGDATA")).toDate())},
                                    {QStringLiteral("GE_DATA_FIM_GESTAO"), DataInteiraSim(fim)}}))
            return false;
        // In the per-governo window the query has already divided the units between the governos,
        // so the type test is short-circuited and its look-up not made. The older window has no
        // such division and leaves out the type "02" units here.
        return porGoverno
            || !unidadeTipo02ForaDaCamara(e, r.text(QStringLiteral("GE_CODIGO_ORGAO")),
                                          r.text(QStringLiteral("GE_CODIGO_UNIDADE")));
    };
    d.recusas = recusasDe(em2009 ? QStringLiteral("Gestor") : QStringLiteral("101-Gestor"), QStringLiteral("Gestor"));
    d.recusas->ocorrencia1 = QStringLiteral("GE_NOME");
    d.recusas->ocorrencia2 = QStringLiteral("GE_NOME");
    return d;
}

// --- UG 108 ------------------------------------------------------------------

// The 2009 layout: every link of a managing unit to a budget unit, sent once
// by unit, budget unit and link date; registered for every entity type.
static DescricaoRegistroSim unidadesGestoras2009(DescricaoRegistroSim d)
{
    // The description arrives with the file, title, step, table and competence column already set
    // by DescricaoUnidadesGestorasUG108. What is filled in here is the reading, the columns, the
    // key, the refusals and the destination.
    d.origem = [](const SimContexto &) {
        // With no filter on UOGDATA, each run reads every link and the incremental key sorts out
        // the new ones. The inner join gives no row for a managing unit that has no link.
        return ConsultaSim{QStringLiteral("SELECT L.UOGUNIDADEGESTORA, L.UOGORGAO, L.UOGUNIDADE, L.UOGDATA, U.UNINOME, "
                                          "U.UNIDATACRIACAO FROM UNIDADEGESTORA U "
                                          "JOIN UND_ORC_UND_GES L ON U.UNICOD = L.UOGUNIDADEGESTORA "
                                          "ORDER BY L.UOGUNIDADEGESTORA, L.UOGORGAO, L.UOGUNIDADE"),
                           {}};
    };
    d.elementos = cabecalho(QStringLiteral("UG"), QStringLiteral("108"));
    elemento::acrescenta(d.elementos,
          {elemento::exercicio(QStringLiteral("UG_EXERCICIO")),
           elemento::numero(QStringLiteral("UG_CODIGO"), QStringLiteral("UOGUNIDADEGESTORA")),
           elemento::texto(QStringLiteral("UG_CODIGO_ORGAO"), QStringLiteral("UOGORGAO")),
           elemento::texto(QStringLiteral("UG_CODIGO_UNIDADE"), QStringLiteral("UOGUNIDADE")),
           elemento::data(QStringLiteral("UG_DATA_INCLUSAO_UO"), QStringLiteral("UOGDATA")),
           elemento::anoMes(QStringLiteral("UG_DATA_REFERENCIA")),
           elemento::texto(QStringLiteral("UG_NOME"), QStringLiteral("UNINOME")),
           elemento::data(QStringLiteral("UG_DATA_CRIACAO"), QStringLiteral("UNIDATACRIACAO")),
           elemento::competencia(QStringLiteral("UG_COMPETENCIA")), elemento::envio()});
    // The link date is part of the key, so a budget unit linked again to the same managing unit on
    // another date counts as new and is sent once more.
    d.chaveIncremental = {QStringLiteral("UG_CODIGO"), QStringLiteral("UG_CODIGO_ORGAO"),
                          QStringLiteral("UG_CODIGO_UNIDADE"), QStringLiteral("UG_DATA_INCLUSAO_UO")};
    // This form of handler receives the database's own text and the source row, and so classifies
    // the refusal itself. A missing parent gets a fixed message, a duplicate gets no finding, and
    // any other refusal carries the database's text as its message. The managing unit comes from
    // the source row, not from the record's columns.
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &,
                           const QString &textoBanco, int) -> std::optional<AchadoSim> {
        const QString gestora = o.text(QStringLiteral("UOGUNIDADEGESTORA"));
        switch (ClassificaRecusaSim(textoBanco)) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{OcorrenciaErro, QStringLiteral("Unidades Gestoras"), QStringLiteral("Unidades Orc."),
                             QString(), QStringLiteral("Registro detalhe não localizado na Tabela Mestre"), gestora,
                             gestora, {}};
        case RecusaSim::ChavePrimaria:
            return std::nullopt;
        case RecusaSim::Outra:
            break;
        }
        return AchadoSim{OcorrenciaErro, QStringLiteral("Unidades Gestoras"), QStringLiteral("Unidades Gestoras"),
                         QString(), textoBanco, gestora, gestora, {}};
    };
    // The per-governo window sets the same destination at the end of
    // DescricaoUnidadesGestorasUG108. The older window outside 2009 leaves the default.
    d.destino = DestinoArquivoSim::Saida;
    return d;
}

// Sets the fields common to all layouts and then divides: the 2009 layout is finished by
// unidadesGestoras2009 and the rest is built here. The description is passed on by value at that
// point, so a field meant for both has to be set before the test on Layout2009; one set later does
// not reach 2009.
DescricaoRegistroSim DescricaoUnidadesGestorasUG108(const PerfilSim &perfil)
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("108"), QStringLiteral("UG"), QStringLiteral("BAS"),
                 QStringLiteral("UNIDADES GESTORAS"), QStringLiteral("A"), QStringLiteral("2")};
    d.titulo = QStringLiteral("Unidades Gestoras");
    d.passo = QStringLiteral("12/57");
    d.tabela = QStringLiteral("SIM_UG108");
    d.colunaCompetencia = QStringLiteral("UG_COMPETENCIA");
    d.contadorLeitura = 100;
    if (Layout2009(perfil))
        return unidadesGestoras2009(d);
    const bool porGoverno = perfil.porGoverno;
    // The câmara sends the links of managing unit 99, every other body those
    // below 99; a January competence reads the links of January of any year
    // (the older window's câmara every link of its unit).
    d.origem = [porGoverno](const SimContexto &ctx) {
        const int tipo = porGoverno ? ctx.TipoGovernoSim : ctx.TipoEntidadeSim;
        QString sql = QStringLiteral("SELECT L.UOGUNIDADEGESTORA, L.UOGORGAO, L.UOGUNIDADE, L.UOGDATA, "
                                     "D.UNDDATAABERTURA, D.UNDTIPOUNIDADEADM, U.UNINOME, U.UNIDATACRIACAO, "
                                     "U.UNINUMEROLEI "
                                     "FROM UNIDADEGESTORA U "
                                     "JOIN UND_ORC_UND_GES L ON U.UNICOD = L.UOGUNIDADEGESTORA "
                                     "JOIN UNIDADEORCAMENTARIA D ON D.UNDCODORGAO = L.UOGORGAO "
                                     "AND D.UNDCODIGO = L.UOGUNIDADE WHERE ");
        // The text so far ends in "WHERE ", so one of these two conditions must be appended for
        // the SQL to be complete. The later conditions count on it, as they start with " AND ".
        sql += tipo == 2 ? QStringLiteral("U.UNICOD = 99") : QStringLiteral("U.UNICOD < 99");
        platform::Params p;
        // Outside January the link must fall in the month and year of the competence: "05" of
        // "2015" reads the links of May 2015. The older window also narrows the units with
        // CondicaoUnidadeSim, which works on alias D. In January nothing is bound and the
        // parameter list stays empty.
        if (ctx.mesCompetencia() != QLatin1String("01")) {
            sql += QStringLiteral(" AND EXTRACT(MONTH FROM L.UOGDATA) = :PMES AND EXTRACT(YEAR FROM L.UOGDATA) = :PANO");
            p = {{QStringLiteral("PMES"), ctx.mesCompetencia().toInt()},
                 {QStringLiteral("PANO"), ctx.anoCompetencia().toInt()}};
            if (!porGoverno)
                sql += QStringLiteral(" AND ") + CondicaoUnidadeSim(ctx, QStringLiteral("D"));
        } else if (porGoverno || tipo != 2) {
            // There is no test on the year, so a link dated 10/01/1998 is read again in January
            // 2015; the look-up in verifica is then what holds back a row already in SIM_UG108.
            // The one case that skips this condition is the câmara in the older window.
            sql += QStringLiteral(" AND EXTRACT(MONTH FROM L.UOGDATA) = 1");
        }
        sql += QStringLiteral(" ORDER BY L.UOGUNIDADEGESTORA, L.UOGORGAO, L.UOGUNIDADE");
        return ConsultaSim{sql, p};
    };
    d.elementos = cabecalho(QStringLiteral("UG"), QStringLiteral("108"));
    // UG_DATA_INCLUSAO_UO takes the budget unit's opening date, UNDDATAABERTURA, while the query
    // selects by the link date, UOGDATA. The 2009 layout fills the same column from UOGDATA, so
    // the two column tables cannot be exchanged. UG_LEI is a column the 2009 layout does not have.
    elemento::acrescenta(d.elementos,
          {elemento::exercicio(QStringLiteral("UG_EXERCICIO")),
           elemento::numero(QStringLiteral("UG_CODIGO"), QStringLiteral("UOGUNIDADEGESTORA")),
           elemento::texto(QStringLiteral("UG_CODIGO_ORGAO"), QStringLiteral("UOGORGAO")),
           elemento::texto(QStringLiteral("UG_CODIGO_UNIDADE"), QStringLiteral("UOGUNIDADE")),
           elemento::data(QStringLiteral("UG_DATA_INCLUSAO_UO"), QStringLiteral("UNDDATAABERTURA")),
           elemento::anoMes(QStringLiteral("UG_DATA_REFERENCIA")),
           elemento::texto(QStringLiteral("UG_NOME"), QStringLiteral("UNINOME")),
           // January sends the year followed by "0103".
           elemento::numero(QStringLiteral("UG_DATA_CRIACAO"),
                            [](ExecucaoRegistroSim &e, const RegistroSim &r) {
                                const SimContexto &ctx = e.contexto();
                                // For January 2015, "2015" and "0103" join into the number
                                // 20150103, whatever UNIDATACRIACAO holds. In the other months the
                                // unit's own creation date is sent.
                                if (ctx.mesCompetencia() == QLatin1String("01"))
                                    return QVariant((ctx.anoCompetencia() + QStringLiteral("0103")).toInt());
                                return QVariant(DataInteiraSim(dataDe(r, QStringLiteral("UNIDATACRIACAO"))));
                            }),
           elemento::texto(QStringLiteral("UG_LEI"), QStringLiteral("UNINUMEROLEI")),
           elemento::competencia(QStringLiteral("UG_COMPETENCIA")), elemento::envio()});
    comGoverno(d, perfil);
    // The order of the steps counts. The look-up comes first, so a row already sent raises no
    // finding. The finding on the missing budget is raised before the type is tested, so it also
    // covers a type "02" unit that the prefeitura then leaves out.
    d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
        const QString orgao = r.text(QStringLiteral("UG_CODIGO_ORGAO"));
        const QString unidade = r.text(QStringLiteral("UG_CODIGO_UNIDADE"));
        // The look-up uses the values the column table has just given the record, so they have the
        // same form as those it stores. A change in how one of these four columns is computed also
        // changes what counts as already sent.
        if (e.existe(QStringLiteral("SIM_UG108"),
                     {{QStringLiteral("UG_CODIGO"), r.value(QStringLiteral("UG_CODIGO"))},
                      {QStringLiteral("UG_CODIGO_ORGAO"), orgao},
                      {QStringLiteral("UG_CODIGO_UNIDADE"), unidade},
                      {QStringLiteral("UG_DATA_INCLUSAO_UO"), r.value(QStringLiteral("UG_DATA_INCLUSAO_UO"))}}))
            return false;
        // The unit is sent without a budget, with a finding.
        if (e.procura(QStringLiteral("SELECT FIRST 1 1 FROM DOTACOES WHERE DOTCODORGAO = :ORGAO "
                                     "AND DOTCODUNIDADE = :UNIDADE"),
                      {{QStringLiteral("ORGAO"), orgao}, {QStringLiteral("UNIDADE"), unidade}})
                .isEmpty())
            e.achado({OcorrenciaErro, QStringLiteral("104-Unidades Gestoras"), QStringLiteral("Unidades Gestoras"),
                      QString(), QStringLiteral("Não existe despesa fixada para esta unidade orçamentária"),
                      r.text(QStringLiteral("UG_CODIGO")), orgao + u'-' + unidade, {}});
        // A prefeitura does not send the links of units of type "02" (both windows).
        return !(e.contexto().TipoEntidadeSim == 1
                 && origemDe(r).text(QStringLiteral("UNDTIPOUNIDADEADM")) == QLatin1String("02"));
    };
    d.recusas = recusasDe(QStringLiteral("104-Unidades Gestoras"), QStringLiteral("Unidades Gestoras"));
    // A refusal for a missing parent is passed over in this layout, while unidadesGestoras2009
    // returns a finding for it.
    d.recusas->estrangeira = TratamentoRecusaSim::Ignora;
    d.recusas->ocorrencia1 = QStringLiteral("UG_CODIGO");
    d.recusas->ocorrencia2 = QStringLiteral("UG_CODIGO");
    if (porGoverno)
        d.destino = DestinoArquivoSim::Saida;
    return d;
}

// --- OD 109 ------------------------------------------------------------------

DescricaoRegistroSim DescricaoOrdenadoresOD109(const PerfilSim &perfil)
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("109"), QStringLiteral("OD"), QStringLiteral("BAS"),
                 QStringLiteral("ORDENADORES DE DESPESA"), QStringLiteral("A"), QStringLiteral("2")};
    d.titulo = QStringLiteral("Ordenadores de Despesas");
    d.passo = QStringLiteral("14/57");
    d.tabela = QStringLiteral("SIM_OD109");
    d.colunaCompetencia = QStringLiteral("OD_COMPETENCIA");
    d.contadorInicial = 100;
    d.contadorLeitura = 100;
    const bool porGoverno = perfil.porGoverno;
    const bool em2009 = Layout2009(perfil);
    // Authorisations that begin in the competence's month and year (2009: the
    // month of any year), one row per managing unit the budget unit is linked to.
    d.origem = [porGoverno, em2009](const SimContexto &ctx) {
        // Unlike the 2009 readings of GE 101 and UG 108, this one still filters by month, though
        // not by year: month 03 takes authorisations begun in March of 2007 as well as of 2009.
        // Hence PARAM1 is the sole parameter.
        if (em2009)
            return ConsultaSim{QStringLiteral("SELECT P.PESCPF, O.*, L.* FROM UND_ORC_ORD O "
                                              "JOIN PESSOA P ON P.PESCOD = O.UOOPESSOA "
                                              "JOIN UND_ORC_UND_GES L ON L.UOGORGAO = O.UOOORGAO "
                                              "AND L.UOGUNIDADE = O.UOOUNIDADE "
                                              "WHERE EXTRACT(MONTH FROM O.UOOINICIO) = :PARAM1 "
                                              "ORDER BY P.PESCPF, L.UOGUNIDADEGESTORA, L.UOGORGAO, L.UOGUNIDADE, "
                                              "O.UOOINICIO"),
                               {{QStringLiteral("PARAM1"), ctx.mesCompetencia().toInt()}}};
        QString sql = QStringLiteral("SELECT P.PESCPF, O.*, L.* FROM UND_ORC_ORD O "
                                     "JOIN PESSOA P ON P.PESCOD = O.UOOPESSOA ");
        platform::Params p{{QStringLiteral("PARAM1"), ctx.mesCompetencia().toInt()},
                           {QStringLiteral("PARAM2"), ctx.anoCompetencia().toInt()}};
        // Both branches link the authorisation to its managing units by órgão and unidade. The
        // per-governo one also brings in UNIDADEORCAMENTARIA as D, which the governo condition
        // below needs; alias D does not exist in the other branch.
        if (porGoverno)
            sql += QStringLiteral("JOIN UND_ORC_UND_GES L ON O.UOOORGAO || O.UOOUNIDADE = L.UOGORGAO || L.UOGUNIDADE "
                                  "JOIN UNIDADEORCAMENTARIA D ON O.UOOORGAO || O.UOOUNIDADE = "
                                  "D.UNDCODORGAO || D.UNDCODIGO ");
        else
            sql += QStringLiteral("JOIN UND_ORC_UND_GES L ON L.UOGORGAO = O.UOOORGAO AND L.UOGUNIDADE = O.UOOUNIDADE ");
        // For competence 03 of 2015 this takes an authorisation begun on 10/03/2015 and not one
        // begun on 10/03/2014. A null UOOINICIO matches nothing.
        sql += QStringLiteral("WHERE EXTRACT(MONTH FROM O.UOOINICIO) = :PARAM1 "
                              "AND EXTRACT(YEAR FROM O.UOOINICIO) = :PARAM2");
        if (porGoverno) {
            sql += QStringLiteral(" AND ") + unidadesDoGoverno(ctx, QStringLiteral("D"));
            p.emplace_back(QStringLiteral("CAMARA"), ctx.GovernoCamaraSim);
        }
        sql += QStringLiteral(" ORDER BY P.PESCPF, L.UOGUNIDADEGESTORA, L.UOGORGAO, L.UOGUNIDADE, O.UOOINICIO");
        return ConsultaSim{sql, p};
    };
    d.elementos = cabecalho(QStringLiteral("OD"), QStringLiteral("109"));
    // OD_DATA_INCLUSAO_UO is the date of the unit's link and OD_DATA_INICIO_GESTAO the start of
    // the authorisation; verifica depends on which is which. OD_NOME comes from UOONOME, cut to 40
    // characters, and the end date follows the same month rule as in GE 101: 0 outside the month
    // it falls in.
    elemento::acrescenta(d.elementos,
          {elemento::exercicio(QStringLiteral("OD_EXERCICIO")),
           elemento::numero(QStringLiteral("OD_COD_UNIDADE_GESTORA"), QStringLiteral("UOGUNIDADEGESTORA")),
           elemento::texto(QStringLiteral("OD_CODIGO_ORGAO"), QStringLiteral("UOGORGAO")),
           elemento::texto(QStringLiteral("OD_CODIGO_UNIDADE"), QStringLiteral("UOGUNIDADE")),
           elemento::data(QStringLiteral("OD_DATA_INCLUSAO_UO"), QStringLiteral("UOGDATA")),
           elemento::texto(QStringLiteral("OD_CPF"), QStringLiteral("PESCPF")),
           elemento::texto(QStringLiteral("OD_FORMA_INGRESSO"), QStringLiteral("UOOINGRESSO")),
           elemento::texto(QStringLiteral("OD_TIPO_RELACAO"), QStringLiteral("UOORELACAO")),
           elemento::texto(QStringLiteral("OD_EXP_NOMEACAO"), QStringLiteral("UOOEXPEDIENTE")),
           elemento::data(QStringLiteral("OD_DATA_INICIO_GESTAO"), QStringLiteral("UOOINICIO")),
           elemento::anoMes(QStringLiteral("OD_DATA_REFERENCIA")),
           elemento::texto(QStringLiteral("OD_NOME"), cadastro::primeiros(QStringLiteral("UOONOME"))),
           elemento::numero(QStringLiteral("OD_DATA_FIM_GESTAO"), fimNoMes(QStringLiteral("UOOFINAL"))),
           elemento::texto(QStringLiteral("OD_TIPO_CARGO"), QStringLiteral("UOOCARGO")),
           elemento::competencia(QStringLiteral("OD_COMPETENCIA")), elemento::envio()});
    comGoverno(d, perfil);
    d.verifica = [porGoverno, em2009](ExecucaoRegistroSim &e, RegistroSim &r) {
        const QString orgao = r.text(QStringLiteral("OD_CODIGO_ORGAO"));
        const QString unidade = r.text(QStringLiteral("OD_CODIGO_UNIDADE"));
        // Already sent: the look-up compares the authorisation's start with
        // the stored link date.
        if (e.existe(QStringLiteral("SIM_OD109"),
                     {{QStringLiteral("OD_COD_UNIDADE_GESTORA"), r.value(QStringLiteral("OD_COD_UNIDADE_GESTORA"))},
                      {QStringLiteral("OD_CODIGO_ORGAO"), orgao},
                      {QStringLiteral("OD_CODIGO_UNIDADE"), unidade},
                      {QStringLiteral("OD_CPF"), r.text(QStringLiteral("OD_CPF"))},
                      {QStringLiteral("OD_DATA_INCLUSAO_UO"), r.value(QStringLiteral("OD_DATA_INICIO_GESTAO"))}}))
            return false;
        // The type "02" test applies to the older window outside 2009. For the other two layouts
        // the first two terms already give true, and the look-up of the unit's type is not made.
        return porGoverno || em2009 || !unidadeTipo02ForaDaCamara(e, orgao, unidade);
    };
    // Builds the finding from two places: the CPF from the source row, the órgão and unidade from
    // the record's columns. A duplicate key gives no finding, and a refusal of any other kind
    // reports the database's own text.
    d.recusaDetalhada = [em2009](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &c,
                                 const QString &textoBanco, int) -> std::optional<AchadoSim> {
        const QString cpf = o.text(QStringLiteral("PESCPF"));
        const QString tabela = em2009 ? QStringLiteral("Ordenadores") : QStringLiteral("109-Ordenadores");
        switch (ClassificaRecusaSim(textoBanco)) {
        case RecusaSim::ChaveEstrangeira:
            // 2009 identifies the missing parent by the CPF alone. The other layouts put the unit
            // in front of it, so órgão "02" and unidade "01" give "02-01-" followed by the CPF,
            // which shows the unit that was not found.
            if (em2009)
                return AchadoSim{OcorrenciaErro, tabela, QStringLiteral("Unidades"), QString(),
                                 QStringLiteral("Registro detalhe não localizado na Tabela Mestre"), cpf, cpf, {}};
            return AchadoSim{OcorrenciaErro, tabela, QStringLiteral("Unidades"), QString(),
                             QStringLiteral("Unidade Orçamentária nõa localizada na tabela de Unidade"),
                             TextoColunaSim(c, QStringLiteral("OD_CODIGO_ORGAO")) + u'-'
                                 + TextoColunaSim(c, QStringLiteral("OD_CODIGO_UNIDADE")) + u'-' + cpf,
                             cpf, {}};
        case RecusaSim::ChavePrimaria:
            return std::nullopt;
        case RecusaSim::Outra:
            break;
        }
        return AchadoSim{OcorrenciaErro, tabela, QStringLiteral("Ordenadores"), QString(), textoBanco, cpf, cpf, {}};
    };
    return d;
}

// --- The history's lines ---------------------------------------------------------

DescricaoRegistroSim HistoricoOrgaosOR103(const PerfilSim &perfil)
{
    using F = FormaLinhaSim;
    // The history line has its own list of stored columns, so a column added to
    // DescricaoOrgaosOR103 does not appear here until it is listed too. Name and address use the
    // Limpo form and the exercise the Bruto one. Phone and fax are listed as plain text, with no
    // entry that puts a "0" in front.
    return ReescritaSim(DescricaoOrgaosOR103(perfil), InicioLinhaSim::Codigo,
                        elemento::lidos({{"OR_CODIGO_MUNICIPIO", F::Texto},
                                         {"OR_EXERCICIO", F::Bruto},
                                         {"OR_CODIGO_ORGAO", F::Texto},
                                         {"OR_TIPO_UNIDADE", F::Texto},
                                         {"OR_NOME", F::Limpo},
                                         {"OR_CNPJ", F::Texto},
                                         {"OR_ENDERECO", F::Limpo},
                                         {"OR_CEP", F::Texto},
                                         {"OR_FONE", F::Texto},
                                         {"OR_FAX", F::Texto},
                                         {"OR_EMAIL", F::Texto}}));
}

// Like OR 103, this line is given by a list of its own and must be kept in step by hand with the
// columns of DescricaoUnidadesUO104. The unit's name is listed as Texto here, where the órgão's
// name is Limpo.
DescricaoRegistroSim HistoricoUnidadesUO104(const PerfilSim &perfil)
{
    using F = FormaLinhaSim;
    return ReescritaSim(DescricaoUnidadesUO104(perfil), InicioLinhaSim::Codigo,
                        elemento::lidos({{"UO_CODIGO_MUNICIPIO", F::Texto},
                                         {"UO_EXERCICIO", F::Bruto},
                                         {"UO_CODIGO_ORGAO", F::Texto},
                                         {"UO_CODIGO_UNIDADE", F::Texto},
                                         {"UO_TIPO_UNIDADE", F::Texto},
                                         {"UO_NOME", F::Texto},
                                         {"UO_TIPO_ADM", F::Texto}}));
}

// No list is given, so the history line follows from the writer's own column table, and a change
// to DescricaoGestoresGE101 carries over to it.
DescricaoRegistroSim HistoricoGestoresGE101(const PerfilSim &perfil)
{
    return ReescritaSim(DescricaoGestoresGE101(perfil));
}

DescricaoRegistroSim HistoricoUnidadesGestorasUG108(const PerfilSim &perfil)
{
    DescricaoRegistroSim d = ReescritaSim(DescricaoUnidadesGestorasUG108(perfil));
    // Goes by the exercise alone, not by Layout2009, so the window plays no part. The UG_LEI
    // element stays in the list and only its line form becomes Fora. The loop has to work on the
    // result of ReescritaSim and take the elements by reference, or the change would be lost.
    if (QString::number(perfil.exercicio) == QLatin1String("2009"))
        for (ElementoSim &e : d.elementos)
            if (e.coluna == QLatin1String("UG_LEI"))
                e.forma = FormaLinhaSim::Fora;
    return d;
}

// As with GE 101, the line is derived from the writer's column table, with nothing of its own to
// maintain.
DescricaoRegistroSim HistoricoOrdenadoresOD109(const PerfilSim &perfil)
{
    return ReescritaSim(DescricaoOrdenadoresOD109(perfil));
}

// --- The writers ---------------------------------------------------------------

void OR103Click(SimContexto &ctx, platform::Database &db)
{
    // The profile is taken from the context anew on each run, so the description always matches
    // the exercise and window of the ctx it is run with. The other writers below do the same.
    ExecutaRegistroSim(DescricaoOrgaosOR103(PerfilSim::de(ctx)), ctx, db);
}

void UO104Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoUnidadesUO104(PerfilSim::de(ctx)), ctx, db);
}

void GE101Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoGestoresGE101(PerfilSim::de(ctx)), ctx, db);
}

void UG108Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoUnidadesGestorasUG108(PerfilSim::de(ctx)), ctx, db);
}

void OD109Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoOrdenadoresOD109(PerfilSim::de(ctx)), ctx, db);
}

// Stores the functions under their names and runs none of them. A writer added above can be
// reached through the registry only after it gets a line here.
void RegistraEscritoresCadastro(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("OR103"), OR103Click);
    registro.registra(QStringLiteral("UO104"), UO104Click);
    registro.registra(QStringLiteral("GE101"), GE101Click);
    registro.registra(QStringLiteral("UG108"), UG108Click);
    registro.registra(QStringLiteral("OD109"), OD109Click);
}
