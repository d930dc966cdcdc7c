/*
 * Builds the descriptions that drive the sending of tender and appropriation links in four
 * layouts, and registers the entry points that run them. An entry point picks a layout and an era,
 * DescricaoDotacoesDL507 joins query, staged key, ordered elements, row check and refusal rule
 * into one description, and ExecutaLicitacaoSim carries it out. The stored lambdas run later, so
 * they hold copies of the layout, era and flags. Element order matters, since it gives the columns
 * of the line their places. The 2011 and 2015 layouts add a second pass for partnership rows.
 */
#include "DotacoesLicitacaoSim.h"

#include "platform/Database.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"

#include <algorithm>

namespace {

using Era = EraLicitacaoSim;
using Layout = LayoutDotacaoSim;

// Default table name of a refusal finding, taken when the caller gives an empty one.
const QString TabelaRecusa = QStringLiteral("507-Dotações Licitadas");

// The year the 2009 kind selects: 2009 itself, 2010 in the 2010 audit's
// version of that exercise, the competence's in its later one.
int ano2009(Era era, const SimContexto &ctx)
{
    if (era == Era::AuditoriaPosterior)
        return ctx.anoCompetencia().toInt();
    return era == Era::Auditoria2010 ? 2010 : 2009;
}

// These names match the ones registered at the end of the file. Layout2015 leaves the switch by
// break and takes the final return, so the function has a result on every path.
QString botaoDe(Layout layout)
{
    switch (layout) {
    case Layout::Layout2009:
        return QStringLiteral("DL507_2009");
    case Layout::Layout2010:
        return QStringLiteral("DL507");
    case Layout::Layout2011:
        return QStringLiteral("DL2011");
    case Layout::Layout2015:
        break;
    }
    return QStringLiteral("DL2015");
}

} // namespace

FonteDotacaoSim FonteDotacaoSimDe(bool porGoverno, int exercicio)
{
    // Tested first, so the exercise has no say per governo: (true, 2016) gives CodigoSim, while
    // (false, 2016) gives Cadastro.
    if (porGoverno)
        return FonteDotacaoSim::CodigoSim;
    return exercicio <= 2018 ? FonteDotacaoSim::Cadastro : FonteDotacaoSim::Codigo;
}

FonteSim FonteDotacaoLicitacaoSim(ExecucaoRegistroSim &e, const RegistroSim &r, FonteDotacaoSim fonte)
{
    const QString codigo = r.campo(QStringLiteral("LIDFONTERECURSO"));
    switch (fonte) {
    case FonteDotacaoSim::Codigo:
        // A code "1500000000" splits into group "1" and specification "500000000". A shorter code
        // gives shorter parts and an empty one gives two empty parts, without an error.
        return {codigo.left(1), codigo.mid(1, 9)};
    case FonteDotacaoSim::CodigoSim:
        return e.fonte(codigo);
    case FonteDotacaoSim::Cadastro:
        break;
    }
    // The link's own code wins. The appropriation's by-source rows are searched when that code is
    // empty, and ORDER BY DPFCOD keeps the choice of the first row stable between runs.
    QVariant foncod = codigo;
    if (codigo.isEmpty()) {
        const QVariantList &dpf = e.procura(QStringLiteral("SELECT FIRST 1 DPFCODFONTE FROM DOTACOESPORFONTE "
                                                           "WHERE DPFREDUZIDO = :D ORDER BY DPFCOD"),
                                            {{QStringLiteral("D"), r.valorCampo(QStringLiteral("LIDDOTACAO"))}});
        // Without a row, or with a null code in it, both parts stay empty. GrupoFonteAceitoSim
        // then refuses the empty group, which the 2015 layout reports as "Fonte Inválida".
        if (dpf.isEmpty() || dpf.first().isNull())
            return {};
        foncod = dpf.first();
    }
    const QVariantList &f = e.procura(
        QStringLiteral("SELECT FONVINCULACAO, FONESPECIFICACAO FROM FONTERECURSO WHERE FONCOD = :F"),
        {{QStringLiteral("F"), foncod}});
    if (f.isEmpty())
        return {};
    // The two columns are converted separately, so a null specification still leaves the group
    // usable.
    return {f[0].isNull() ? QString() : f[0].toString(), f[1].isNull() ? QString() : f[1].toString()};
}

bool GrupoFonteAceitoSim(const QString &grupo)
{
    // The empty test is needed because contains() is true for an empty string. "1", "2" and "12"
    // pass; "21" and "3" do not.
    return !grupo.isEmpty() && QStringLiteral("12").contains(grupo);
}

QString DotacoesLicitacaoSql()
{
    // The text ends in WHERE, so the caller must append a condition straight away. Both joins are
    // inner: a link whose tender or appropriation is not found is never read, and so gives no
    // finding. The writers read the columns of the three tables by their bare names.
    return QStringLiteral("SELECT LD.*, L.*, D.* FROM LICITACAODOTACAO LD JOIN LICITACAO L ON L.LICCOD = LD.LIDLICITACAO "
                          "JOIN DOTACOES D ON D.DOTREDUZIDO = LD.LIDDOTACAO WHERE ");
}

std::vector<ElementoSim> ElementosDotacaoLicitacaoSim(bool comFonte, const QString &dataAbertura)
{
    // DescricaoDotacoesDL507 passes the opening date through TrocaElementoLicitacaoSim afterwards,
    // so the field named here is the starting choice and not the last word for that writer.
    std::vector<ElementoSim> d{elemento::data(QStringLiteral("DL_DATA_ABERTURA"), dataAbertura),
                               elemento::texto(QStringLiteral("DL_NUMERO"), QStringLiteral("LICNUMERO")),
                               elemento::exercicio(QStringLiteral("DL_EXERCICIO"))};
    // The budget line of the joined appropriation, as stored.
    static const char *const classificacao[][2] = {
        {"DL_CODIGO_ORGAO", "DOTCODORGAO"},       {"DL_CODIGO_UNIDADE", "DOTCODUNIDADE"},
        {"DL_CODIGO_FUNCAO", "DOTCODFUNCAO"},     {"DL_CODIGO_SUBFUNCAO", "DOTCODSUBFUNCAO"},
        {"DL_CODIGO_PROGRAMA", "DOTCODPROGRAMA"}, {"DL_CODIGO_PA", "DOTCODTIPO"},
        {"DL_NUMERO_PA", "DOTCODPROJETO"},        {"DL_NUMERO_SUBPA", "DOTCODSUBPROJETO"},
        {"DL_ELEMENTO", "DOTELEMENTO"}};
    // The table's row order becomes the column order. Note the pairs that differ in name:
    // DL_CODIGO_PA comes from DOTCODTIPO and DL_NUMERO_PA from DOTCODPROJETO.
    for (const auto &c : classificacao)
        d.push_back(elemento::texto(QString::fromLatin1(c[0]), QString::fromLatin1(c[1])));
    // These two elements only write to the line. They read the columns of the same name, which
    // FonteDotacaoLicitacaoElementosSim must supply, so a caller that passes comFonte has to add
    // those elements too. The column name is copied into the lambda because the loop variable is
    // gone when it runs.
    if (comFonte)
        for (const char *coluna : {"DL_GRUPO_FONTE", "DL_ESPECIFICA_FONTE"})
            d.push_back(elemento::linha(FormaLinhaSim::Texto, [c = QString::fromLatin1(coluna)](ExecucaoRegistroSim &,
                                                                                                 const RegistroSim &r) {
                return QVariant(r.text(c));
            }));
    // Pushed after the optional source columns because the amount closes this part of the line,
    // with or without them.
    d.push_back(elemento::valor(QStringLiteral("DL_VALOR"), QStringLiteral("LIDVALOR")));
    return d;
}

std::vector<ElementoSim> FonteDotacaoLicitacaoElementosSim(FonteDotacaoSim fonte)
{
    // Each element resolves the source for itself and keeps one half of the answer. Both use the
    // same row and the same rule, so group and specification belong together.
    return {elemento::gravado(elemento::texto(QStringLiteral("DL_GRUPO_FONTE"),
                                              [fonte](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                                                  return FonteDotacaoLicitacaoSim(e, r, fonte).grupo;
                                              })),
            elemento::gravado(elemento::texto(QStringLiteral("DL_ESPECIFICA_FONTE"),
                                              [fonte](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                                                  return FonteDotacaoLicitacaoSim(e, r, fonte).especificacao;
                                              }))};
}

std::vector<ElementoSim> ReferenciasDotacaoLicitacaoSim()
{
    // DescricaoDotacoesDL507 names both columns in chaveEnviada, so removing either one here would
    // leave that key without its value.
    return {elemento::gravado(elemento::numero(QStringLiteral("DL_LICITACAO"), QStringLiteral("LIDLICITACAO"))),
            elemento::gravado(elemento::numero(QStringLiteral("DL_DOTACAO"), QStringLiteral("LIDDOTACAO")))};
}

std::optional<AchadoSim> AchadoRecusaDotacaoLicitacaoSim(const QString &textoBanco, const QString &numero,
                                                         bool licitacaoEmSilencio, const QString &ocorrencia3,
                                                         const QString &tabela)
{
    // Shared shape of the findings below: they differ in relation and text, while occurrence,
    // table and tender number stay the same.
    const auto achado = [&](const QString &relacao, const QString &texto) {
        return AchadoSim{ocorrencia3, tabela.isEmpty() ? TabelaRecusa : tabela, relacao, QString(), texto, numero,
                         numero, {}};
    };
    // The cases are told apart by a case-sensitive search for the constraint's name in the
    // database's message. A constraint renamed in the schema would fall through to the last return
    // and be reported with the raw message.
    if (textoBanco.contains(QLatin1String("FK_SIM_DL507_1"))) {
        if (licitacaoEmSilencio)
            return std::nullopt;
        return achado(QStringLiteral("Licitação"), QStringLiteral("Registro não localizado na Tabela de Licitação"));
    }
    if (textoBanco.contains(QLatin1String("FK_SIM_DL507_2")))
        return achado(QStringLiteral("Dotações"), QStringLiteral("Registro não localizado na Tabela de Dotações"));
    // A link that is already staged is no error for the user, so the duplicate ends without a
    // finding.
    if (textoBanco.contains(QLatin1String("PRIMARY")))
        return std::nullopt;
    // An unforeseen refusal keeps the database's own text, so that its cause is not lost.
    return achado(QStringLiteral("Dotações Licitadas"), textoBanco);
}

DescricoesLicitacaoSim DescricaoDotacoesDL507(Layout layout, Era era, int exercicio)
{
    // The 2009 links have the 2010 shape, opened on the tender's date.
    const bool de2009 = layout == Layout::Layout2009;
    // The 2009 layout counts as 2010 here, which leaves it without the reference date, the send
    // type and the partnership pass.
    const bool de2010 = layout == Layout::Layout2010 || de2009;
    const bool de2015 = layout == Layout::Layout2015;
    const QString botao = botaoDe(layout);
    DescricaoRegistroSim d = DescricaoRegistroLicitacaoSim(botao, era);
    d.contadorInicial = 100;
    if (de2009)
        // The bar counts modalities above 0.
        d.contagem = [era](const SimContexto &ctx) {
            platform::Params p = MesAnoLicitacaoSim(ctx);
            // The year is overwritten by position, so MesAnoLicitacaoSim must keep the year as its
            // second parameter. The month stays that of the competence.
            p[1].second = ano2009(era, ctx);
            return ConsultaSim{SemListaSelecaoSim(DotacoesLicitacaoSql() + NoMesLicitacaoSim(QStringLiteral("L.LICDATA"))
                                                  + QStringLiteral(" AND ")
                                                  + NumeroLicitacaoSql(QStringLiteral("L.LICMODALIDADE"))
                                                  + QStringLiteral(" > 0")),
                               p};
        };
    // Each case adds its condition right after the WHERE that ends DotacoesLicitacaoSql.
    d.origem = [layout, era](const SimContexto &ctx) {
        platform::Params p = MesAnoLicitacaoSim(ctx);
        QString sql = DotacoesLicitacaoSql();
        switch (layout) {
        case Layout::Layout2009:
            // The kind's year and the regular tender modalities (the audits' bounds).
            sql += NoMesLicitacaoSim(QStringLiteral("L.LICDATA")) + QStringLiteral(" AND ")
                + NumeroLicitacaoSql(QStringLiteral("L.LICMODALIDADE")) + Modalidades2009LicitacaoSim(era);
            p[1].second = ano2009(era, ctx);
            break;
        case Layout::Layout2010:
            // The year 2010 itself, and the regular tender modalities.
            sql += NoMesLicitacaoSim(QStringLiteral("L.LICDATA")) + QStringLiteral(" AND ")
                + NumeroLicitacaoSql(QStringLiteral("L.LICMODALIDADE")) + QStringLiteral(" BETWEEN 1 AND 6");
            // Fixed whatever the competence's year is; the month still comes from the context.
            p[1].second = 2010;
            break;
        case Layout::Layout2011:
            sql += NoMesLicitacaoSim(QStringLiteral("L.LICDATA"));
            break;
        case Layout::Layout2015:
            // The IS NULL branch is needed because NULL <> 2 is not true in SQL: without it,
            // tenders with no value in LICPARTICIPASIM would vanish from the selection.
            sql += DatasProcessoLicitacaoSim(QStringLiteral("L"))
                + QStringLiteral(" AND (L.LICPARTICIPASIM <> 2 OR L.LICPARTICIPASIM IS NULL)");
            break;
        }
        ConsultaSim c{sql, p};
        GovernoLicitacaoSimEm(c, ctx, era, GovernoLicitacaoSim::Processo, QStringLiteral("L"));
        // Appended last, after GovernoLicitacaoSimEm has worked on the query, since SQL takes no
        // further condition behind ORDER BY.
        c.sql += QStringLiteral(" ORDER BY L.LICNUMERO, LD.LIDDOTACAO");
        return c;
    };
    // DL_LICITACAO and DL_DOTACAO tell apart the links of one tender, whose number and date are
    // equal.
    d.chaveEnviada = {QStringLiteral("DL_COMPETENCIA"), QStringLiteral("GOVERNO"), QStringLiteral("DL_LICITACAO"),
                      QStringLiteral("DL_DOTACAO"), QStringLiteral("DL_NUMERO"), QStringLiteral("DL_DATA_ABERTURA")};
    d.elementos = elemento::cabecalho(QStringLiteral("DL"), QStringLiteral("507"));
    elemento::acrescenta(d.elementos, ElementosDotacaoLicitacaoSim(de2015));
    // Outside the 2009 layout the opening date follows the 2010 rule whatever the era, so the 2011
    // and 2015 layouts get it as well.
    TrocaElementoLicitacaoSim(d.elementos,
                              AberturaLicitacaoSim(QStringLiteral("DL_DATA_ABERTURA"), de2009 ? era : Era::Layout2010));
    d.elementos.push_back(elemento::competencia(QStringLiteral("DL_COMPETENCIA")));
    if (!de2010) {
        d.elementos.push_back(elemento::anoMes(QStringLiteral("DL_DATA_REFERENCIA")));
        ElementoSim envio = elemento::envio();
        // Switches the standard send element to a rule, so that tender and partnership links can
        // share one selection. LICOSC "1" gives Parceria; any other value, empty included, gives
        // Licitacao.
        envio.fonte = FonteElementoSim::Regra;
        envio.regra = [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
            return r.campo(QStringLiteral("LICOSC")) == u"1" ? EnvioLicitacaoSim::Parceria : EnvioLicitacaoSim::Licitacao;
        };
        d.elementos.push_back(envio);
    }
    // The exercise matters at this point alone: the other layouts do not stage a source.
    if (de2015)
        elemento::acrescenta(d.elementos,
                             FonteDotacaoLicitacaoElementosSim(FonteDotacaoSimDe(era == Era::PorGoverno, exercicio)));
    elemento::acrescenta(d.elementos, ReferenciasDotacaoLicitacaoSim());
    AcrescentaGovernoLicitacaoSim(d, era);
    // This layout does not filter LICPARTICIPASIM in its query, so the row check passes over the
    // value 2. A null converts to 0 and is kept, as in the 2015 condition.
    if (layout == Layout::Layout2011)
        d.verifica = [](ExecucaoRegistroSim &, RegistroSim &r) {
            return r.valorCampo(QStringLiteral("LICPARTICIPASIM")).toInt() != 2;
        };
    if (de2015)
        d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
            // Reads the group already formed for the row, not LIDFONTERECURSO. A group that is not
            // accepted is reported, but the check still returns true, so the link goes on to be
            // staged.
            const QString grupo = r.text(QStringLiteral("DL_GRUPO_FONTE"));
            if (!GrupoFonteAceitoSim(grupo))
                e.achado({OcorrenciaErro, QStringLiteral("507-Dotação Licitação"), QStringLiteral("Fonte"), QString(),
                          QStringLiteral("Fonte Inválida"), grupo, r.campo(QStringLiteral("LICNUMERO")), {}});
            return true;
        };
    // In this case the findings name the table without the "507-" prefix; otherwise the empty
    // string selects TabelaRecusa.
    const bool semCodigo = de2009 && !Auditoria2010LicitacaoSim(era);
    // de2015 is passed as licitacaoEmSilencio: the 2015 layout says nothing about a link whose
    // tender is not staged, while the others report it.
    d.recusaDetalhada = [de2015, semCodigo](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &,
                                            const QString &textoBanco, int) {
        return AchadoRecusaDotacaoLicitacaoSim(textoBanco, o.text(QStringLiteral("LICNUMERO")), de2015, OcorrenciaErro,
                                               semCodigo ? QStringLiteral("Dotações Licitadas") : QString());
    };

    DescricoesLicitacaoSim r{d, std::nullopt};
    if (!de2010) {
        // One line per staged partnership row whose tender is staged as LI,
        // with that row's modality after the tender number.
        DescricaoRegistroSim dc = PassagemParceriaSim(d, botao, de2015 ? QStringLiteral("DC") : QStringLiteral("DS"),
                                                      QStringLiteral("536"), EnvioLicitacaoSim::Parceria);
        dc.condicaoLeitura = LicitacaoEnviadaSql(QStringLiteral("SIM_DL507.DL_NUMERO"));
        const QString modalidade = de2015 ? QStringLiteral("LI_MODALIDADE_PROCESSO") : QStringLiteral("LI_MODALIDADE");
        // DL_NUMERO must be in the list, because inserting at numero + 1 is not valid when the
        // search reaches the end. ElementosDotacaoLicitacaoSim puts it there, so renaming the
        // column there means changing this search too.
        const auto numero = std::find_if(dc.elementos.begin(), dc.elementos.end(),
                                         [](const ElementoSim &e) { return e.coluna == u"DL_NUMERO"; });
        dc.elementos.insert(numero + 1, elemento::linha(FormaLinhaSim::Texto,
                                                        [modalidade](ExecucaoRegistroSim &e, const RegistroSim &r) {
                                                            return ColunaLicitacaoEnviadaSim(
                                                                e, r.value(QStringLiteral("DL_NUMERO")), modalidade);
                                                        }));
        // Set before EnvioAuditoriaLicitacaoSim, so that call receives both passes.
        r.parceria = dc;
    }
    EnvioAuditoriaLicitacaoSim(r, era);
    return r;
}

void DL507Click(SimContexto &ctx, platform::Database &db)
{
    // The era is fixed here and for the 2009 button; the 2011 and 2015 buttons derive it from the
    // context.
    ExecutaLicitacaoSim(DescricaoDotacoesDL507(Layout::Layout2010, Era::Layout2010, ctx.Exercicio), ctx, db);
}

void DL2011Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoDotacoesDL507(Layout::Layout2011, EraLicitacaoSimDe(ctx), ctx.Exercicio), ctx, db);
}

void DL2015Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoDotacoesDL507(Layout::Layout2015, EraLicitacaoSimDe(ctx), ctx.Exercicio), ctx, db);
}

void DL507_2009Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoDotacoesDL507(Layout::Layout2009, Era::Layout2009, ctx.Exercicio), ctx, db);
}

void RegistraEscritoresDotacoesLicitacao(RegistroEscritoresSim &registro)
{
    // The one button of this group tied to JanelaSimAntiga; the others take the default of
    // registra.
    registro.registra(QStringLiteral("DL507_2009"), DL507_2009Click, JanelaSimAntiga);
    registro.registra(QStringLiteral("DL507"), DL507Click);
    registro.registra(QStringLiteral("DL2011"), DL2011Click);
    registro.registra(QStringLiteral("DL2015"), DL2015Click);
}
