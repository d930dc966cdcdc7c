#include "OrigemRecursosSim.h"

#include "platform/Database.h"
#include "sim/blocks/receita/RegrasReceitaSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "platform/Text.h"

namespace {

QString c(const char *nome) { return QString::fromLatin1(nome); }

// Every finding of the staging pass carries this row number.
constexpr int LinhaAchados = 100;

// An origin funded by an agreement: an agreement code above 0 and a resource
// type among A, B, E, G, H and F (any type for the 2009 audit).
bool porConvenio(const RegistroSim &r, const char *campoConvenio, bool qualquerRecurso = false)
{
    return r.valorCampo(c(campoConvenio)).toLongLong() > 0
           && (qualquerRecurso || ParteDeSim(r.campo(c("EMERECURSO")), c("ABEGHF")));
}

// The month's resource origins with their commitment and agreement (the
// commitment's in 2010, the origin's from 2011), whatever the year.
// With the audit's unit filter, of its unit only; with daJanela, of the
// window's units as its commitments (a unit not found stays). The month's
// commitments lead ("+ 0"): their origins by the commitment's index, not
// every origin read with its commitment looked up.
ConsultaSim origem(const SimContexto &ctx, bool de2010, const FiltroOrigemAuditoriaSim &filtro = {},
                   bool daJanela = false)
{
    platform::Params p = filtro.parametros;
    p.emplace_back(QStringLiteral("MES"), ctx.mesCompetencia().toInt());
    QString sql = QStringLiteral("SELECT R.*, E.EMPNUMERO, E.EMPORGAO, E.EMPUNIDADE, E.EMPDATA, E.EMPCONVENIO, "
                                 "C.CONDATA, C.CONNUMERO FROM EMPENHO E "
                                 "JOIN EMPENHORECURSO R ON R.EMEEMPENHO = E.EMPCOD + 0 "
                                 "LEFT JOIN CONVENIOS C ON C.CONCOD = %1 ")
                      .arg(de2010 ? c("E.EMPCONVENIO") : c("R.EMECONVENIO"));
    if (daJanela)
        sql += QStringLiteral("LEFT JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = E.EMPORGAO "
                              "AND U.UNDCODIGO = E.EMPUNIDADE ");
    sql += QStringLiteral("WHERE EXTRACT(MONTH FROM E.EMPDATA) = :MES") + filtro.condicao;
    if (daJanela)
        sql += QStringLiteral(" AND ") + CondicaoUnidadeDespesaSim(ctx, c("U"));
    return {sql + QStringLiteral(" ORDER BY R.EMECOD"), p};
}

std::optional<AchadoSim> recusa(const platform::Query &origem, const QString &textoBanco)
{
    const QString empenho = origem.text(c("EMPNUMERO"));
    const auto achado = [&](const QString &erro) {
        return AchadoSim{OcorrenciaErro, QStringLiteral("608-Origem de Recurso"), QStringLiteral("Empenhos"),
                         QString(), erro, empenho, empenho, LinhaAchados};
    };
    switch (ClassificaRecusaSim(textoBanco)) {
    case RecusaSim::ChaveEstrangeira:
        return achado(QStringLiteral("Registro não localizado na Tabela de Empenhos"));
    case RecusaSim::ChavePrimaria:
        return std::nullopt;
    case RecusaSim::Outra:
        break;
    }
    return achado(textoBanco);
}

} // namespace

namespace {

DescricaoRegistroSim descricaoOrigemRecursos(const PerfilSim &perfil, bool qualquerRecurso)
{
    using namespace elemento;
    const bool de2010 = perfil.exercicio <= 2010;
    DescricaoRegistroSim d = DescricaoRegistroDocumentoSim(c("608"), perfil);
    // From 2010 the origins go with the commitments the window sends.
    d.origem = [de2010, daJanela = perfil.exercicio >= 2010](const SimContexto &ctx) {
        return origem(ctx, de2010, {}, daJanela);
    };
    d.elementos = cabecalho(c("OR"), c("608"));
    acrescenta(d.elementos, {exercicio(c("OR_EXERCICIO")), texto(c("OR_CODIGO_ORGAO"), c("EMPORGAO")),
                             texto(c("OR_CODIGO_UNIDADE"), c("EMPUNIDADE")), data(c("OR_DATA_EMPENHO"), c("EMPDATA")),
                             texto(c("OR_EMPENHO"), c("EMPNUMERO")), texto(c("OR_TIPO"), c("EMERECURSO")),
                             texto(c("OR_SEQ"), c("EMESEQUENCIAL"))});
    const ElementoSim valor = elemento::valor(c("OR_VALOR"), c("EMEVALOR"));
    const ElementoSim especificacao = texto(c("OR_ESPECIFICACAO"), [](ExecucaoRegistroSim &, const RegistroSim &r) {
        return QVariant(AparaBrancos(r.campo(c("EMEOUTROSRECURSO"))));
    });
    if (de2010) {
        // The commitment's agreement date and code, 0 and 0 when unfunded.
        acrescenta(d.elementos,
                   {bruto(c("OR_DATA_CONVENIO"),
                          [qualquerRecurso](ExecucaoRegistroSim &, const RegistroSim &r) {
                              return QVariant(porConvenio(r, "EMPCONVENIO", qualquerRecurso)
                                                  ? DataInteiraSim(r.valorCampo(c("CONDATA")))
                                                  : 0);
                          }),
                    bruto(c("OR_SEQ_CONVENIO"),
                          [qualquerRecurso](ExecucaoRegistroSim &, const RegistroSim &r) {
                              return QVariant(porConvenio(r, "EMPCONVENIO", qualquerRecurso)
                                                  ? QString::number(r.valorCampo(c("EMPCONVENIO")).toLongLong())
                                                  : c("0"));
                          }),
                    valor, especificacao, competencia(c("OR_COMPETENCIA"))});
    } else {
        // The origin's agreement number in 15 digits, empty when unfunded; the
        // agreement date and sequence stored only.
        acrescenta(d.elementos,
                   {texto(c("OR_COD_TRANSFERENCIA"),
                          [](ExecucaoRegistroSim &, const RegistroSim &r) {
                              return QVariant(porConvenio(r, "EMECONVENIO")
                                                  ? CompletaComZeros(QStringLiteral("000000000000000"),
                                                                     r.campo(c("CONNUMERO")))
                                                  : QStringLiteral(""));
                          }),
                    valor, especificacao, anoMes(c("OR_DATA_REFERENCIA")), competencia(c("OR_COMPETENCIA")),
                    gravado(data(c("OR_DATA_CONVENIO"), c("EMPDATA"))), gravado(fixo(c("OR_SEQ_CONVENIO"), c("1")))});
    }
    d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
        if (e.contexto().mostraDado)
            e.contexto().mostraDado(r.campo(c("EMPNUMERO")));
        return true;
    };
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &,
                           const QString &textoBanco, int) { return recusa(origem, textoBanco); };
    d.colunasSomatorio = {c("OR_VALOR")};
    // A monthly send's origins are checked against its commitments
    // (FK_SIM_OR608_1 of the schema).
    d.aoIniciar = MarcaEnvioMensalSim;
    return d;
}

} // namespace

DescricaoRegistroSim DescricaoOrigemRecursosOR608(const PerfilSim &perfil)
{
    return descricaoOrigemRecursos(perfil, false);
}

namespace {

// What the 2009 layout's resource origins differ in by send.
struct FormaOrigemRecursos2009 {
    EnvioPerfilSim envio;
    bool qualquerRecurso;           // an agreement whatever the resource type
    const char *tabela;             // the findings' table label
    // An audit's origins only of a commitment it staged in the competence (else in any).
    bool empenhoDaCompetencia;
};

const FormaOrigemRecursos2009 formasOrigemRecursos2009[] = {
    {EnvioPerfilSim::Mensal, false, "Origem de Recurso", false},
    {EnvioPerfilSim::Auditoria2009, true, "Origem de Recurso", true},
    {EnvioPerfilSim::Auditoria2010, false, "608-Origem de Recurso", false},
};

} // namespace

DescricaoRegistroSim DescricaoOrigemRecursos2009OR608(const PerfilSim &perfil, const QString &filtro)
{
    const FormaOrigemRecursos2009 &forma = FormaDoEnvioSim(formasOrigemRecursos2009, perfil);
    DescricaoRegistroSim d = descricaoOrigemRecursos(PerfilSim{2009, false}, forma.qualquerRecurso);
    d.arquivo.bloco = c("B");
    d.arquivo.ordem = c("23");
    const QString tabela = QString::fromUtf8(forma.tabela);
    d.recusaDetalhada = [tabela](ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &,
                                 const QString &textoBanco, int) {
        std::optional<AchadoSim> achado = recusa(origem, textoBanco);
        if (achado)
            achado->tabela = tabela;
        return achado;
    };
    if (!perfil.auditoria())
        return d;
    // An audit's origins refer to commitments of any send: not checked.
    d.aoIniciar = {};
    const FiltroOrigemAuditoriaSim f =
        FiltraOrigemAuditoriaSim(perfil, filtro, QStringLiteral("E.EMPORGAO"), QStringLiteral("E.EMPUNIDADE"));
    d.origem = [f](const SimContexto &ctx) { return origem(ctx, true, f); };
    // Only the origins of a commitment the audit staged (whole, in the
    // competence, for the 2009 audit); the others pass in silence.
    d.verifica = [daCompetencia = forma.empenhoDaCompetencia](ExecucaoRegistroSim &e, RegistroSim &r) {
        if (e.contexto().mostraDado)
            e.contexto().mostraDado(r.campo(c("EMPNUMERO")));
        platform::Params chave{{c("TPENVIO"), c("A")}, {c("NE_EMPENHO"), r.campo(c("EMPNUMERO"))}};
        if (daCompetencia)
            chave.emplace_back(c("NE_COMPETENCIA"), e.contexto().Competencia);
        return e.existe(c("SIM_NE601"), chave);
    };
    d.somatorioArquivo = SomaCompetenciaAuditoriaSim(d.tabela, c("OR_VALOR"), d.colunaCompetencia);
    AplicaEnvioPerfilSim(d, perfil);
    AplicaFiltroUnidadePerfilSim(d, perfil, filtro, c("OR"));
    return d;
}

void RP608Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoOrigemRecursosOR608(PerfilSim::de(ctx)), ctx, db);
}

void RP2011Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoOrigemRecursosOR608(PerfilSim::de(ctx)), ctx, db);
}

void RegistraEscritoresOrigemRecursos(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("RP608"), RP608Click, JanelaSimAntiga);
    registro.registra(
        QStringLiteral("OR608_2009"),
        [](SimContexto &ctx, platform::Database &db) {
            ExecutaRegistroSim(DescricaoOrigemRecursos2009OR608(), ctx, db);
        },
        JanelaSimAntiga);
    registro.registra(QStringLiteral("RP2011"), RP2011Click, JanelaSimAntiga);
}
