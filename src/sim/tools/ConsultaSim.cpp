/*
 * Runs ad hoc queries over the SIM_ and PCG_ tables and handles what is done with the result:
 * grouping, saved profiles, printing and exports. A ContextoConsultaSim carries the choices;
 * VerificaConsultaSim checks them, MontaComandoConsultaSim turns them into SQL and
 * ExecutaConsultaSim returns columns, rows and chart series. Profiles store the layout of a
 * ModeloGrade as rows of PERFILCONSULTA and put it back later. Printing and the grid exports read
 * the grid as it is shown, with its visible columns, groups and footers, not the query result.
 */
#include "ConsultaSim.h"

#include "platform/AnsiText.h"
#include "platform/AvisosBanco.h"
#include "platform/Errors.h"
#include "sim/core/SimContexto.h"

#include <QBuffer>
#include <QXmlStreamWriter>
#include <algorithm>
#include <map>

using platform::grade::Coluna;
using platform::grade::LinhaMostrada;
using platform::grade::ModeloGrade;

namespace {

// The comparison is exact, capitals included; wherever this is asked, any other type is handled as
// PCG.
bool ehSim(const QString &tipo)
{
    return tipo == QLatin1String("SIM");
}

// Characters 3 to 6 of a MMYYYY text compared as text with "2022".
bool depoisDe2022(const QString &competencia)
{
    // "032023" gives "2023", which is greater. Text comparison is enough for four-digit years, and
    // an empty competence yields an empty text, which is not greater.
    return competencia.mid(2, 4) > QLatin1String("2022");
}

// Puts a name in double quotes and doubles those inside it, as SQL requires of a delimited
// identifier. Such names are case-sensitive, so they must be spelled as in the catalogue.
QString identificador(const QString &nome)
{
    QString n = nome;
    return u'"' + n.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

}

ContextoConsultaSim ContextoAtivacaoConsultaSim(const SimContexto *janelaSim, int exercicio,
                                                const QString &codigoGoverno)
{
    ContextoConsultaSim ctx;
    // With a SIM window open its competence, type and government are taken over. The slash is
    // removed, "03/2023" becoming "032023", because the year is then read by position.
    if (janelaSim) {
        ctx.CompetenciaSim = janelaSim->Competencia;
        ctx.CompetenciaSim.remove(u'/');
        ctx.TipoConsulta = janelaSim->TipoConsultaSim;
        if (depoisDe2022(ctx.CompetenciaSim))
            ctx.Governo = janelaSim->GovernoAtual;
    } else {
        // Without a window the competence stays empty, so VerificaConsultaSim asks for one before
        // a query can run. A government code that is not a number becomes 0 but still counts as
        // set, and so still filters.
        ctx.TipoConsulta = QStringLiteral("SIM");
        if (exercicio > 2022)
            ctx.Governo = codigoGoverno.trimmed().toInt();
    }
    // The range starts as a single month; both ends hold the same competence until they are
    // changed.
    ctx.CompetenciaInicial = ctx.CompetenciaSim;
    ctx.CompetenciaFinal = ctx.CompetenciaSim;
    return ctx;
}

// Returns the names without their four-character prefix, "SIM_TR401" as "TR401";
// TabelaCompletaConsultaSim puts it back. TRIM is needed because the catalogue pads names with
// blanks.
QStringList TabelasConsultaSim(platform::Database &db, const QString &tipoConsulta)
{
    const QString sql =
        ehSim(tipoConsulta)
            ? QStringLiteral("SELECT TRIM((SUBSTRING(RDB$RELATION_NAME FROM 5 FOR 100))) AS TABELA FROM RDB$RELATIONS "
                             "WHERE RDB$SYSTEM_FLAG <> 1 AND RDB$RELATION_NAME LIKE 'SIM_%' "
                             "AND RDB$RELATION_NAME NOT IN ('SIM_ERROS', 'SIM_ARQUIVOS', 'SIM_CONFIG', 'SIM_CBO') "
                             "ORDER BY RDB$RELATION_NAME")
            : QStringLiteral("SELECT TRIM((SUBSTRING(RDB$RELATION_NAME FROM 5 FOR 100))) AS TABELA FROM RDB$RELATIONS "
                             "WHERE RDB$SYSTEM_FLAG <> 1 AND RDB$RELATION_NAME LIKE 'PCG_%' "
                             "ORDER BY RDB$RELATION_NAME");
    platform::Query q = db.query(sql);
    q.exec();
    QStringList tabelas;
    while (q.next())
        tabelas << q.text(QStringLiteral("TABELA"));
    return tabelas;
}

QString TabelaCompletaConsultaSim(const ContextoConsultaSim &ctx)
{
    return (ehSim(ctx.TipoConsulta) ? QStringLiteral("SIM_") : QStringLiteral("PCG_")) + ctx.Tabela;
}

// An empty result means the query may run. The competence is demanded for SIM alone, since PCG
// tables are read without a period.
QString VerificaConsultaSim(const ContextoConsultaSim &ctx)
{
    if (ctx.CompetenciaInicial.trimmed().isEmpty() && ehSim(ctx.TipoConsulta))
        return QStringLiteral("É necessário informar uma competência!");
    if (ctx.Tabela.isEmpty())
        return QStringLiteral("É necessário selecionar uma tabela!");
    return {};
}

ComandoConsultaSim MontaComandoConsultaSim(const ContextoConsultaSim &ctx, const QStringList &catalogo)
{
    // The table name becomes part of the SQL text and cannot be bound, so only a name found in the
    // list passed by the caller is accepted.
    if (!catalogo.contains(ctx.Tabela))
        throw VarneoError(QStringLiteral("Tabela não disponível para consulta: %1").arg(ctx.Tabela));
    ComandoConsultaSim cmd;
    const QString tabela = TabelaCompletaConsultaSim(ctx);
    cmd.sql = QStringLiteral("SELECT * FROM ") + identificador(tabela);
    // PCG queries end here: the whole table, with neither period nor government.
    if (!ehSim(ctx.TipoConsulta))
        return cmd;
    // The column's prefix is the first two letters of the short name, so "TR401" is filtered by
    // TR_COMPETENCIA. A table whose competence column is named otherwise would make the query
    // fail.
    cmd.sql += QStringLiteral(" WHERE ") + identificador(ctx.Tabela.left(2) + QStringLiteral("_COMPETENCIA")) +
               QStringLiteral(" BETWEEN :COMPINI AND :COMPFIM");
    cmd.params = {{QStringLiteral("COMPINI"), ctx.CompetenciaInicial}, {QStringLiteral("COMPFIM"), ctx.CompetenciaFinal}};
    if (ctx.Governo) {
        cmd.sql += QStringLiteral(" AND GOVERNO=:pGOV");
        cmd.params.emplace_back(QStringLiteral("pGOV"), *ctx.Governo);
    }
    return cmd;
}

ResultadoConsultaSim ExecutaConsultaSim(platform::Database &db, const ContextoConsultaSim &ctx)
{
    // The list of tables is read again for each query, so the name is checked against the database
    // as it is now.
    const ComandoConsultaSim cmd = MontaComandoConsultaSim(ctx, TabelasConsultaSim(db, ctx.TipoConsulta));
    const QString tabela = TabelaCompletaConsultaSim(ctx);

    // The amount fields of the table, from the catalogue.
    QStringList somadas;
    {
        platform::Query q = db.query(QStringLiteral(
            "SELECT TRIM(RF.RDB$FIELD_NAME) AS CAMPO, F.RDB$FIELD_TYPE AS TIPO, F.RDB$FIELD_SUB_TYPE AS SUBTIPO, "
            "F.RDB$FIELD_SCALE AS ESCALA FROM RDB$RELATION_FIELDS RF "
            "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = :TABELA"));
        q.bind(QStringLiteral("TABELA"), tabela).exec();
        while (q.next()) {
            const qint64 tipo = q.integer(QStringLiteral("TIPO"));
            const qint64 subtipo = q.integer(QStringLiteral("SUBTIPO"));
            const qint64 escala = q.integer(QStringLiteral("ESCALA"));
            const bool flutuante = tipo == 10 || tipo == 27;
            // Types 7, 8 and 16 count as amounts only with subtype 1 or 2 or a negative scale: a
            // field with two decimals has scale -2 and is summed, while one with scale 0 and
            // subtype 0, such as a code or a counter, is not.
            const bool exato = (tipo == 7 || tipo == 8 || tipo == 16) && (subtipo == 1 || subtipo == 2 || escala < 0);
            if (flutuante || exato)
                somadas << q.text(QStringLiteral("CAMPO"));
        }
    }

    ResultadoConsultaSim r;
    platform::Query q = db.query(cmd.sql);
    q.bind(cmd.params).exec();
    // The columns come from the record before the first row is fetched, so an empty result still
    // has its headings.
    const QSqlRecord cabecalho = q.record();
    const int n = cabecalho.count();
    for (int i = 0; i < n; ++i) {
        Coluna c;
        c.campo = cabecalho.fieldName(i);
        c.titulo = c.campo;
        // Nine units per character of the heading: "TR_VALOR" has eight, so the width is 72. The
        // printed grid later uses these widths as proportions.
        c.largura = 9 * int(c.titulo.trimmed().size());
        c.soma = somadas.contains(c.campo);
        r.colunas.push_back(c);
        // Each summed column also becomes a chart series, named after its field with "CS_" in
        // front.
        if (c.soma)
            r.series.push_back({QStringLiteral("CS_") + c.campo, c.campo, true});
    }
    while (q.next()) {
        QVariantList linha;
        linha.reserve(n);
        for (int i = 0; i < n; ++i) {
            // Summed columns are converted to Currency so that totals are exact; a null stays null
            // and does not turn into zero.
            if (!r.colunas[size_t(i)].soma)
                linha.push_back(q.value(i));
            else
                linha.push_back(q.isNull(i) ? QVariant() : QVariant::fromValue(q.money(i)));
        }
        r.linhas.push_back(std::move(linha));
    }
    r.tituloGrafico = QStringLiteral("Consulta do SIM - Tabela ") + tabela + QStringLiteral(" (Valores em R$ 1,00)");
    return r;
}

// --- Groups panel -------------------------------------------------------------------

void PainelGruposSim::atualiza(const QStringList &titulos)
{
    // Only the number of titles is compared. With the same count nothing changes, even if the
    // texts differ, and the marks survive a refresh.
    if (titulos.size() == itens.size())
        return;
    // When grouping levels are added, the existing entries keep their marks and the new ones start
    // unmarked: two entries growing to three leave the first two as they were.
    if (titulos.size() > itens.size()) {
        for (qsizetype i = itens.size(); i < titulos.size(); ++i) {
            itens << titulos[i];
            marcas.push_back(false);
        }
        return;
    }
    // With fewer levels it is unknown which one went away, so the list is rebuilt and all marks
    // are cleared. Both containers must keep the same length, because marca checks its index
    // against marcas.
    itens = titulos;
    marcas.assign(size_t(titulos.size()), false);
}

void PainelGruposSim::marca(int nivel, bool marcado, ModeloGrade &grade)
{
    if (nivel < 0 || size_t(nivel) >= marcas.size())
        return;
    marcas[size_t(nivel)] = marcado;
    // Unmarking any level collapses the whole grid; the marks of the other levels are not touched.
    if (marcado)
        grade.expandeAteNivel(nivel);
    else
        grade.recolheTudo();
}

// --- Profiles ------------------------------------------------------------------------

QStringList PerfisConsultaSim(platform::Database &db, int idConsulta)
{
    // A profile has a row for each column and group, so the grouping reduces it to one name.
    platform::Query q = db.query(QStringLiteral(
        "SELECT IDCONSULTA, NOMEPERFIL FROM PERFILCONSULTA WHERE IDCONSULTA = :ID GROUP BY IDCONSULTA, NOMEPERFIL"));
    q.bind(QStringLiteral("ID"), idConsulta).exec();
    QStringList nomes;
    while (q.next())
        nomes << q.text(QStringLiteral("NOMEPERFIL"));
    return nomes;
}

std::vector<LinhaPerfilSim> LinhasPerfilSim(platform::Database &db, int idConsulta, const QString &nome,
                                            const QString &tipo)
{
    // Any type other than "G" reads the column rows. Groups come in their nesting order, columns
    // by IDITEM, which CriaPerfilSim draws from a generator as it walks the grid.
    const QString sql =
        tipo == QLatin1String("G")
            ? QStringLiteral("SELECT * FROM PERFILCONSULTA WHERE IDCONSULTA = :ID AND TIPOITEM = 'G' "
                             "AND NOMEPERFIL = :nomeperfil ORDER BY ORDEMGRUPO")
            : QStringLiteral("SELECT * FROM PERFILCONSULTA WHERE IDCONSULTA = :ID AND TIPOITEM = 'C' "
                             "AND NOMEPERFIL = :nomeperfil ORDER BY IDITEM");
    platform::Query q = db.query(sql);
    q.bind(QStringLiteral("ID"), idConsulta).bind(QStringLiteral("nomeperfil"), nome).exec();
    std::vector<LinhaPerfilSim> linhas;
    while (q.next()) {
        LinhaPerfilSim l;
        l.idItem = q.integer(QStringLiteral("IDITEM"));
        l.tipoItem = q.text(QStringLiteral("TIPOITEM"));
        l.campo = q.text(QStringLiteral("NOMECAMPO"));
        l.label = q.text(QStringLiteral("LABELCAMPO"));
        l.visivel = q.text(QStringLiteral("VISIVEL"));
        l.ordemGrupo = int(q.integer(QStringLiteral("ORDEMGRUPO")));
        const QVariant filtro = q.value(QStringLiteral("FILTRO"));
        // The filter may arrive as raw bytes, which are decoded as UTF-8 because CriaPerfilSim
        // stores it in that encoding.
        l.filtro = filtro.typeId() == QMetaType::QByteArray ? QString::fromUtf8(filtro.toByteArray()) : filtro.toString();
        linhas.push_back(std::move(l));
    }
    return linhas;
}

namespace {
bool nomeOcupado(platform::Database &db, int idConsulta, const QString &nome)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM  PERFILCONSULTA WHERE (IDCONSULTA = :ID) AND (NOMEPERFIL = :PERFIL)"),
                     {{QStringLiteral("ID"), idConsulta}, {QStringLiteral("PERFIL"), nome}})
               .toLongLong() > 0;
}
}

bool CriaPerfilSim(platform::Database &db, int idConsulta, const QString &nome, const ModeloGrade &grade)
{
    // The name is tested before anything is written, as every row of the profile carries it and
    // two profiles of one name would merge.
    if (nomeOcupado(db, idConsulta, nome)) {
        MostraAviso(MensagemPerfilExistente);
        return false;
    }
    const QString filtro = grade.filtro().serializa();
    platform::inTransaction(db, [&] {
        platform::Query insere = db.query(QStringLiteral(
            "INSERT INTO PERFILCONSULTA (IDCONSULTA, IDITEM, TIPOITEM, NOMECAMPO, LABELCAMPO, VISIVEL, ORDEMGRUPO, "
            "NOMEPERFIL, FILTRO) VALUES (:IDCONSULTA, :IDITEM, :TIPOITEM, :NOMECAMPO, :LABELCAMPO, :VISIVEL, "
            ":ORDEMGRUPO, :NOMEPERFIL, :FILTRO)"));
        // Writes one row, binding all its parameters anew, so the single prepared insert can serve
        // groups and columns alike.
        const auto grava = [&](const QString &tipo, const Coluna &c, const QString &visivel, int ordem,
                               const QVariant &filtroLinha) {
            insere.bind(QStringLiteral("IDCONSULTA"), idConsulta)
                .bind(QStringLiteral("IDITEM"), ProximoValorGerador(db, QStringLiteral("GEN_PERFILCONSULTA_ID")))
                .bind(QStringLiteral("TIPOITEM"), tipo)
                .bind(QStringLiteral("NOMECAMPO"), c.campo)
                .bind(QStringLiteral("LABELCAMPO"), c.titulo)
                .bind(QStringLiteral("VISIVEL"), visivel)
                .bind(QStringLiteral("ORDEMGRUPO"), ordem)
                .bind(QStringLiteral("NOMEPERFIL"), nome)
                .bind(QStringLiteral("FILTRO"), filtroLinha)
                .exec();
        };
        // Group rows are saved as not visible. Their position is looked up through the title, the
        // key by which AplicaPerfilSim finds the column again; 0 is used when the title is not
        // found.
        for (const int g : grade.colunasAgrupadas()) {
            const Coluna &c = grade.colunas()[size_t(g)];
            const int porTitulo = grade.indicePorTitulo(c.titulo);
            grava(QStringLiteral("G"), c, QStringLiteral("N"),
                  porTitulo >= 0 ? grade.colunas()[size_t(porTitulo)].indiceGrupo : 0, QVariant());
        }
        // Every column gets a "C" row, grouped ones too, with -1 as its group and a copy of the
        // whole filter, or null when there is none.
        for (const Coluna &c : grade.colunas())
            grava(QStringLiteral("C"), c, c.visivel ? QStringLiteral("S") : QStringLiteral("N"), -1,
                  filtro.isEmpty() ? QVariant() : QVariant(filtro.toUtf8()));
    });
    return true;
}

bool AplicaPerfilSim(ModeloGrade &grade, const std::vector<LinhaPerfilSim> &grupos,
                     const std::vector<LinhaPerfilSim> &campos)
{
    // The column rows must be applied before the groups: they carry -1 as group order, which would
    // undo a grouping set earlier. Titles the grid does not have are skipped, so a profile still
    // works after a column has disappeared.
    for (const LinhaPerfilSim &l : campos) {
        const int c = grade.indicePorTitulo(l.label);
        if (c < 0)
            continue;
        grade.defineGrupo(c, l.ordemGrupo);
        grade.defineVisivel(c, l.visivel == QLatin1String("S"));
    }
    // Sorted on a copy because the caller may pass the groups in any order and each is set at its
    // position in turn; equal positions keep their given order.
    std::vector<LinhaPerfilSim> ordenados = grupos;
    std::stable_sort(ordenados.begin(), ordenados.end(),
                     [](const LinhaPerfilSim &a, const LinhaPerfilSim &b) { return a.ordemGrupo < b.ordemGrupo; });
    for (const LinhaPerfilSim &l : ordenados) {
        const int c = grade.indicePorTitulo(l.label);
        if (c < 0)
            continue;
        grade.defineVisivel(c, false);
        grade.defineGrupo(c, l.ordemGrupo);
    }
    // All column rows hold the same filter, so the last one is enough. It is set even when empty,
    // so that the grid does not keep its previous filter; the result tells whether there was one.
    const QString filtro = campos.empty() ? QString() : campos.back().filtro;
    grade.defineFiltro(platform::grade::Filtro::deserializa(filtro));
    return !filtro.isEmpty();
}

bool RenomeiaPerfilSim(platform::Database &db, int idConsulta, const QString &anterior, const QString &novo)
{
    // Without this exit an unchanged name would be found as taken by the profile itself and be
    // refused.
    if (novo == anterior)
        return true;
    if (nomeOcupado(db, idConsulta, novo)) {
        MostraAviso(MensagemPerfilExistente);
        return false;
    }
    // One statement renames all rows of the profile, so it cannot end up split between two names.
    db.exec(QStringLiteral("UPDATE PERFILCONSULTA SET NOMEPERFIL = :NOVONOME WHERE (IDCONSULTA = :ID) AND "
                           "(NOMEPERFIL = :NOMEANTERIOR)"),
            {{QStringLiteral("NOVONOME"), novo}, {QStringLiteral("ID"), idConsulta},
             {QStringLiteral("NOMEANTERIOR"), anterior}});
    return true;
}

void ExcluiPerfilSim(platform::Database &db, int idConsulta, const QString &nome)
{
    db.exec(QStringLiteral("DELETE FROM  PERFILCONSULTA WHERE (IDCONSULTA = :ID) AND (NOMEPERFIL = :PERFIL)"),
            {{QStringLiteral("ID"), idConsulta}, {QStringLiteral("PERFIL"), nome}});
}

void GravaLinhaPerfilSim(platform::Database &db, const LinhaPerfilSim &linha)
{
    // Only visibility and group position are written; changes to other fields of the line are not
    // saved. IDITEM alone selects the row.
    db.exec(QStringLiteral("UPDATE PERFILCONSULTA SET VISIVEL = :VISIVEL, ORDEMGRUPO = :ORDEMGRUPO WHERE IDITEM = :IDITEM"),
            {{QStringLiteral("VISIVEL"), linha.visivel}, {QStringLiteral("ORDEMGRUPO"), linha.ordemGrupo},
             {QStringLiteral("IDITEM"), linha.idItem}});
}

// --- Printing ----------------------------------------------------------------------------

namespace report = platform::report;

QString TituloImpressaoConsultaSim(const QString &estado, const QString &entidade, const QString &tituloGrafico)
{
    return estado + u'\n' + entidade + u'\n' + tituloGrafico;
}

namespace {

// 297 - 25.4 leaves 271.6 mm, the width that titles, footers and grid columns share.
constexpr double LarguraUtil = 297.0 - 2 * 12.7;   // A4 landscape between the margins

// The page shared by both reports: title on top, footer text on the left half and page numbers on
// the right. Callers add only their own content.
report::Report baseConsulta(const QString &titulo)
{
    report::Report r;
    r.name = QStringLiteral("Consultas Avançadas");
    r.pageSize = QPageSize(QPageSize::A4);
    r.landscape = true;
    r.margins = QMarginsF(12.7, 12.7, 12.7, 12.7);
    report::Font fonteTitulo;
    fonteTitulo.family = QStringLiteral("Tahoma");
    fonteTitulo.bold = true;
    // At 72 points per inch, 15 * 72 / 96 = 11.25.
    fonteTitulo.size = 11.25;   // 15 pixels at 96 dpi
    r.title.height = 18;
    r.title.add(report::Item::label(QRectF(0, 0, LarguraUtil, 18), titulo, report::Align::Center)
                    .withFont(fonteTitulo)
                    .stretched());
    r.pageFooter.height = 6.35;
    r.pageFooter.add(report::Item::label(QRectF(0, 1, LarguraUtil / 2, 5), RodapeConsultaSim));
    r.pageFooter.add(report::Item::pageNumber(QRectF(LarguraUtil / 2, 1, LarguraUtil / 2, 5), report::Align::Right,
                                              QStringLiteral("Página %1 de %2")));
    return r;
}

}

report::Report RelatorioGradeConsultaSim(const ModeloGrade &grade, const QString &titulo)
{
    report::Report r = baseConsulta(titulo);
    // Headings and visible columns are matched by index below, so the grid must return both in the
    // same order and number.
    const QStringList titulos = grade.titulosVisiveis();
    std::vector<const Coluna *> visiveis;
    for (const Coluna &c : grade.colunas())
        if (c.visivel)
            visiveis.push_back(&c);
    double total = 0;
    // The minimum of 9 gives even a column without width some room, and the same minimum must be
    // applied when the total is divided up.
    for (const Coluna *c : visiveis)
        total += std::max(c->largura, 9);
    QStringList nomes;
    // Rows are addressed by generated names, C0, C1 and so on, so repeated or unusual headings
    // cannot clash.
    for (qsizetype i = 0; i < titulos.size(); ++i)
        nomes << QStringLiteral("C%1").arg(i);
    report::Rows linhas(nomes);
    for (const LinhaMostrada &l : grade.linhasMostradas()) {
        QVariantList valores;
        for (const QString &t : l.textos)
            valores << t;
        linhas.append(valores);
    }
    report::Font fonte;
    fonte.size = 7;
    report::Font cabecalho = fonte;
    cabecalho.bold = true;
    r.pageHeader.height = 5;
    r.master.rows = std::move(linhas);
    r.master.band.height = 4;
    double x = 0;
    for (size_t i = 0; i < visiveis.size(); ++i) {
        // Columns share the page in proportion to their grid width: with 72 and 216 the total is
        // 288, giving 67.9 mm and 203.7 mm. The table thus always fills the line, however many
        // columns there are.
        const double w = total > 0 ? LarguraUtil * std::max(visiveis[i]->largura, 9) / total : 0;
        const auto alinha = visiveis[i]->soma ? report::Align::Right : report::Align::Left;
        r.pageHeader.add(report::Item::label(QRectF(x, 0, w, 5), titulos[qsizetype(i)], alinha)
                             .withFont(cabecalho)
                             .withBackground(QColor(0xD3, 0xD3, 0xD3)));
        r.master.band.add(report::Item::field(QRectF(x, 0, w, 4), nomes[qsizetype(i)], alinha).withFont(fonte));
        x += w;
    }
    return r;
}

report::Report RelatorioGraficoConsultaSim(const QImage &grafico, const QString &titulo)
{
    report::Report r = baseConsulta(titulo);
    // The chart goes into the summary band, as this report has no data rows that would print a
    // master band.
    r.summary.height = 150;
    r.summary.add(report::Item::picture(QRectF(0, 0, LarguraUtil, 150), grafico));
    return r;
}

// --- Exports --------------------------------------------------------------------------------

namespace {

QString aspas(const QString &t)
{
    return u'"' + t + u'"';
}

// These words end up in the files, as the XML attribute "tipo" and as the HTML row class, so
// changing one changes the exported format. Any type not listed counts as data.
const char *tipoLinha(LinhaMostrada::Tipo t)
{
    switch (t) {
    case LinhaMostrada::Grupo: return "grupo";
    case LinhaMostrada::RodapeGrupo: return "rodapeGrupo";
    case LinhaMostrada::Rodape: return "rodape";
    default: return "dados";
    }
}

}

void ExportaTextoConsultaSim(const ModeloGrade &grade, const QString &caminho)
{
    QStringList saida;
    QStringList cab;
    for (const QString &t : grade.titulosVisiveis())
        cab << aspas(t);
    saida << cab.join(u',');
    for (const LinhaMostrada &l : grade.linhasMostradas()) {
        QStringList campos;
        for (const QString &t : l.textos)
            campos << aspas(t);
        saida << campos.join(u',');
    }
    // The lines are collected first and written in one call, headings included, in the ANSI
    // encoding instead of the UTF-8 of the other exports.
    platform::writeAnsiLines(caminho, saida);
}

void ExportaXmlConsultaSim(const ModeloGrade &grade, const QString &caminho)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Consulta"));
    xml.writeStartElement(QStringLiteral("Colunas"));
    for (const QString &t : grade.titulosVisiveis())
        xml.writeTextElement(QStringLiteral("Coluna"), t);
    xml.writeEndElement();
    for (const LinhaMostrada &l : grade.linhasMostradas()) {
        xml.writeStartElement(QStringLiteral("Linha"));
        xml.writeAttribute(QStringLiteral("tipo"), QString::fromLatin1(tipoLinha(l.tipo)));
        // Only group headers and group footers belong to a level; data rows and the grand footer
        // carry none.
        if (l.tipo == LinhaMostrada::Grupo || l.tipo == LinhaMostrada::RodapeGrupo)
            xml.writeAttribute(QStringLiteral("nivel"), QString::number(l.nivel));
        for (const QString &t : l.textos)
            xml.writeTextElement(QStringLiteral("Celula"), t);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // The document is built in memory, so an error on the way leaves the target file untouched.
    platform::writeWholeFile(caminho, bytes);
}

void ExportaHtmlConsultaSim(const ModeloGrade &grade, const QString &caminho, const QString &titulo)
{
    QString h = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\" />\n<title>") +
                titulo.toHtmlEscaped() + QStringLiteral("</title>\n</head>\n<body>\n<table border=\"1\">\n<tr>");
    for (const QString &t : grade.titulosVisiveis())
        h += QStringLiteral("<th>") + t.toHtmlEscaped() + QStringLiteral("</th>");
    h += QStringLiteral("</tr>\n");
    for (const LinhaMostrada &l : grade.linhasMostradas()) {
        h += QStringLiteral("<tr class=\"") + QString::fromLatin1(tipoLinha(l.tipo)) + QStringLiteral("\">");
        for (const QString &t : l.textos)
            h += QStringLiteral("<td>") + t.toHtmlEscaped() + QStringLiteral("</td>");
        h += QStringLiteral("</tr>\n");
    }
    h += QStringLiteral("</table>\n</body>\n</html>\n");
    platform::writeWholeFile(caminho, h.toUtf8());
}

void ExportaPlanilhaConsultaSim(const ModeloGrade &grade, const QString &caminho)
{
    const QString ns = QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet");
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // This instruction lets Windows open the XML file with Excel instead of a browser or editor.
    xml.writeProcessingInstruction(QStringLiteral("mso-application"), QStringLiteral("progid=\"Excel.Sheet\""));
    // Both declarations must precede the root element, because the writer attaches them to the
    // next element started. The prefix is needed as well: a default namespace does not cover
    // attributes, and the format expects its attributes in the namespace.
    xml.writeDefaultNamespace(ns);
    xml.writeNamespace(ns, QStringLiteral("ss"));
    xml.writeStartElement(ns, QStringLiteral("Workbook"));
    xml.writeStartElement(ns, QStringLiteral("Styles"));
    xml.writeStartElement(ns, QStringLiteral("Style"));
    xml.writeAttribute(ns, QStringLiteral("ID"), QStringLiteral("valor"));
    // Attributes written after an empty element belong to it, and it needs no end call; the next
    // writeEndElement therefore closes the Style.
    xml.writeEmptyElement(ns, QStringLiteral("NumberFormat"));
    xml.writeAttribute(ns, QStringLiteral("Format"), QStringLiteral("#,##0.00"));
    xml.writeEndElement();
    xml.writeStartElement(ns, QStringLiteral("Style"));
    xml.writeAttribute(ns, QStringLiteral("ID"), QStringLiteral("total"));
    xml.writeEmptyElement(ns, QStringLiteral("Font"));
    xml.writeAttribute(ns, QStringLiteral("Bold"), QStringLiteral("1"));
    xml.writeEmptyElement(ns, QStringLiteral("NumberFormat"));
    xml.writeAttribute(ns, QStringLiteral("Format"), QStringLiteral("#,##0.00"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeStartElement(ns, QStringLiteral("Worksheet"));
    xml.writeAttribute(ns, QStringLiteral("Name"), QStringLiteral("Consulta"));
    xml.writeStartElement(ns, QStringLiteral("Table"));
    // A cell with a number is written as a Number with the plain decimal value, so the spreadsheet
    // can calculate with it and the style supplies the formatting. Without one the shown text is
    // written. Emphasis affects numbers only, since text cells get no style.
    const auto celula = [&](const QString &texto, const std::optional<Currency> &numero, bool destaque) {
        xml.writeStartElement(ns, QStringLiteral("Cell"));
        if (numero)
            xml.writeAttribute(ns, QStringLiteral("StyleID"), destaque ? QStringLiteral("total") : QStringLiteral("valor"));
        xml.writeStartElement(ns, QStringLiteral("Data"));
        xml.writeAttribute(ns, QStringLiteral("Type"), numero ? QStringLiteral("Number") : QStringLiteral("String"));
        xml.writeCharacters(numero ? numero->toDecimalString() : texto);
        xml.writeEndElement();
        xml.writeEndElement();
    };
    xml.writeStartElement(ns, QStringLiteral("Row"));
    for (const QString &t : grade.titulosVisiveis())
        celula(t, std::nullopt, false);
    xml.writeEndElement();
    for (const LinhaMostrada &l : grade.linhasMostradas()) {
        xml.writeStartElement(ns, QStringLiteral("Row"));
        // The numbers run parallel to the texts, so numeros must have an entry for every cell,
        // empty where it is not an amount. Rows other than data rows are emphasised.
        for (qsizetype i = 0; i < l.textos.size(); ++i)
            celula(l.textos[i], l.numeros[size_t(i)], l.tipo != LinhaMostrada::Dados);
        xml.writeEndElement();
    }
    // Closes Table, Worksheet and Workbook in turn.
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    platform::writeWholeFile(caminho, bytes);
}

void ExportaGraficoImagem(const QImage &grafico, const QString &caminho, const char *formato)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The image is encoded into memory first, so an unsupported format or an empty image raises
    // the error before the target file is touched.
    if (!grafico.save(&buffer, formato))
        throw FileError(QStringLiteral("Não foi possível gravar a imagem %1").arg(caminho));
    platform::writeWholeFile(caminho, bytes);
}
