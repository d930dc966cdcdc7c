#include "AlocacaoRecursosSim.h"

#include "platform/Database.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"

#include <utility>

namespace {

// The staged percentage of each class and its source column.
const std::pair<const char *, const char *> Classes[] = {
    {"AR_PER_TN7I", "ARS7_I_A"},      {"AR_PER_TN100", "ARS7_I_B"},   {"AR_PER_OC", "ARS7_II"},
    {"AR_PER_RFIII", "ARS7_III"},     {"AR_PER_RFIV", "ARS7_IV"},     {"AR_PER_POUP", "ARS7_V"},
    {"AR_PER_DCVI", "ARS7_VI"},       {"AR_PER_DCVII", "ARS7_VII_A"}, {"AR_PER_CPVII", "ARS7_VII_B"},
    {"AR_PER_AR", "ARS8_I"},          {"AR_PER_IR", "ARS8_II"},       {"AR_PER_MA8III", "ARS8_III"},
    {"AR_PER_MM8IV", "ARS8_IV"},      {"AR_PER_FIF8V", "ARS8_V"},     {"AR_PER_FII8VI", "ARS8_VI"},
    {"AR_PER_OUTROS", "ARSOUTROSINVESTIMETOS"}};

// A percentage as the source holds it (0 when empty), written with two decimals.
ElementoSim percentual(const QString &coluna, const QString &campo)
{
    // Staged as the source gave it: its decimals kept.
    ElementoSim e = elemento::valor(coluna, [campo](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
        const QVariant v = r.valorCampo(campo);
        return v.isNull() ? QVariant(0) : v;
    });
    e.tipo = TipoElementoSim::Original;
    return e;
}

} // namespace

DescricaoRegistroSim DescricaoAlocacaoRecursosSim(const PerfilSim &perfil)
{
    DescricaoRegistroSim d = DescricaoRegistroPrevidenciaSim(QStringLiteral("AR"), QStringLiteral("971"),
                                                             QStringLiteral("ALOCAÇÃO DE RECURSOS DO RPPS"),
                                                             QStringLiteral("20/57"), 1, perfil);
    // Every decision of the registry in every run (per governo, of the governo's units).
    DefineOrigemPrevidenciaSim(d,
                               {QStringLiteral("SELECT A.* FROM ALOCACAORECURSORPPS A"), QStringLiteral("A.UNDCODORGAO"),
                                QStringLiteral("A.UNDCODIGO"), QString(), QStringLiteral("A.ARSCOD")},
                               perfil, false);
    d.elementos = elemento::cabecalho(QStringLiteral("AR"), QStringLiteral("971"));
    elemento::acrescenta(d.elementos,
                         {elemento::exercicio(QStringLiteral("AR_EXERCICIO")),
                          elemento::texto(QStringLiteral("AR_CODIGO_ORGAO"), QStringLiteral("UNDCODORGAO")),
                          elemento::texto(QStringLiteral("AR_CODIGO_UNIDADE"), QStringLiteral("UNDCODIGO")),
                          elemento::data(QStringLiteral("AR_DATA_REUNIAO"), QStringLiteral("ARSDATAREUNIAO"))});
    for (const auto &[coluna, campo] : Classes)
        d.elementos.push_back(percentual(QString::fromLatin1(coluna), QString::fromLatin1(campo)));
    d.elementos.push_back(elemento::anoMes(QStringLiteral("AR_DATA_REF")));
    d.elementos.push_back(elemento::competencia(QStringLiteral("AR_COMPETENCIA")));
    d.elementos.push_back(elemento::envio());
    // The target return goes out from the exercise 2020 on; it is staged always.
    ElementoSim meta = percentual(QStringLiteral("AR_PER_META_RENTABILIDADE"), QStringLiteral("ARSPERCMETARENTABILIDADE"));
    ElementoSim texto = elemento::texto(QStringLiteral("AR_META_RENTABILIDADE"), QStringLiteral("ARSMETARENTABILIDADE"));
    AcrescentaGravadosSim(d, perfil.exercicio > 2019, {meta, texto});
    if (perfil.porGoverno)
        d.elementos.push_back(elemento::governo());
    // A decision staged already in the exercise (and governo) is passed over in silence.
    d.recusas = RecusasPrevidenciaSim(QStringLiteral("971-AL DE RECURSOS"), QStringLiteral("AL DE RECURSOS"),
                                      QStringLiteral("AR_DATA_REUNIAO"));
    return d;
}

void AR971Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoAlocacaoRecursosSim(PerfilPrevidenciaSim(ctx)), ctx, db);
}

void RegistraEscritoresAlocacaoRecursos(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("AR971"), AR971Click);
}
