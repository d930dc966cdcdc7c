/*
 * Loads the context of a SIM run from the database and derives from it the competence keys, output
 * folders and entity code. CarregaContextoSim fills the SimContexto, which the folder functions
 * then read, so it has to run, and the competence be set, before a path is asked for. The presence
 * of a governo selects the per-governo queries. The remaining functions store or test the
 * municipality code, look up a registered competence, and perform the operations that need a user
 * right and leave a log entry.
 */
#include "SimSiafic.h"

#include "platform/Database.h"
#include "sim/core/SimArquivos.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "sim/core/SimAntigo.h"
#include "platform/Text.h"

QString CompetenciaSim(int mes, int exercicio)
{
    // Pads the month to two digits: 3 and 2024 give 032024, and month 0 gives the budget key
    // 002024.
    return QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')) + QString::number(exercicio);
}

QString UnidadeDestinoSimDe(const QString &destino)
{
    // A path starting with a backslash names no drive and counts as C:. Otherwise the first two
    // characters are taken unchecked: "D:\SIM" gives "D:", and an empty text stays empty.
    if (destino.startsWith(u'\\'))
        return QStringLiteral("C:");
    return destino.left(2);
}

QString PastaSaidaSim(const QStringList &partes)
{
    // Empty parts are skipped, not turned into double slashes, so a missing entity code shortens
    // the path: 123, empty, 032024 ends in 123/032024.
    QString pasta = platform::mapFixedPath(QStringLiteral("C:\\QUARVO\\SIM"));
    for (const QString &parte : partes) {
        if (!parte.isEmpty())
            pasta += u'/' + parte;
    }
    return pasta;
}

QString PastaMensalSim(const SimContexto &ctx)
{
    return PastaSaidaSim({ctx.CodigoMunicipio, ctx.CodigoEntidadeSim, ctx.Competencia});
}

QString PastaOrcamentoSim(const SimContexto &ctx)
{
    // Only the year of the competence matters: 032024 and 112024 both lead to the folder 002024.
    return PastaSaidaSim({ctx.CodigoMunicipio, ctx.CodigoEntidadeSim, QStringLiteral("00") + ctx.anoCompetencia()});
}

QString PastaTipoEntidadeSim(const SimContexto &ctx)
{
    return PastaSaidaSim({ctx.CodigoMunicipio, PalavraTipoEntidadeSim(ctx.TipoEntidadeSim), ctx.Competencia});
}

QString PastaBotaoOrcamentoSim(const SimContexto &ctx)
{
    return PastaSaidaSim({ctx.CodigoMunicipio, QStringLiteral("pre"), QStringLiteral("00") + ctx.anoCompetencia()});
}

QString CodigoEntidadeSimDe(platform::Database &db, int tipoEntidade, std::optional<int> governo)
{
    // Type 1 has a fixed code and needs no query. Type 2 takes the letter C and all others I,
    // followed by the lowest unified unit code, limited to the governo when one is given. The
    // ordering keeps the choice the same from run to run.
    if (tipoEntidade == 1)
        return QStringLiteral("PAAAA");
    const QString letra = tipoEntidade == 2 ? QStringLiteral("C") : QStringLiteral("I");
    const QVariant unidade =
        governo ? db.scalar(QStringLiteral("SELECT FIRST 1 UNDUNIFICADO FROM UNIDADEORCAMENTARIA "
                                           "WHERE UNDSIMINDIVIDUAL = :PGOV ORDER BY UNDUNIFICADO"),
                            {{QStringLiteral("PGOV"), *governo}})
                : db.scalar(QStringLiteral("SELECT FIRST 1 UNDUNIFICADO FROM UNIDADEORCAMENTARIA ORDER BY UNDUNIFICADO"));
    // Type 2 with " 0123 " gives C0123. Without a unit, or with a null code, the result is the
    // letter alone, which the digit test lets through.
    const QString codigo = unidade.isValid() ? unidade.toString().trimmed() : QString();
    // The code names the output folder and the archive: digits only ("/.."
    // would climb out of the folder).
    if (!codigo.isEmpty() && SoNumeros(codigo) != codigo)
        throw VarneoError(QStringLiteral("O código unificado \"%1\" da unidade orçamentária%2 não é "
                                         "formado só por dígitos: corrija-o no cadastro de unidades "
                                         "orçamentárias antes de gerar o SIM.")
                              .arg(codigo)
                              .arg(governo ? QStringLiteral(" do governo %1").arg(*governo) : QString()));
    return letra + codigo;
}

// Fills the context in stages and can stop halfway, so the caller must look at the result before
// using it. CodigoEntidadeSimDe may also throw, after the entity's fields have been set.
CargaContextoSim CarregaContextoSim(SimContexto &ctx, platform::Database &db, std::optional<int> governo)
{
    ctx.PorGoverno = governo.has_value();
    // 0 stands for no governo; PorGoverno is what tells the two cases apart.
    ctx.GovernoAtual = governo.value_or(0);
    if (governo)
        ctx.TipoGovernoSim = static_cast<int>(
            db.scalar(QStringLiteral("SELECT GOVTIPO FROM GOVERNOS WHERE GOVCOD = :PGOV"), {{QStringLiteral("PGOV"), *governo}})
                .toLongLong());

    // "First row": the first by key.
    auto entidade = db.query(governo ? QStringLiteral("SELECT * FROM ENTIDADE WHERE ENTGOVERNO = :PGOV ORDER BY ENTCOD")
                                     : QStringLiteral("SELECT FIRST 1 * FROM ENTIDADE ORDER BY ENTCOD"));
    if (governo)
        entidade.bind(QStringLiteral("PGOV"), *governo);
    entidade.exec();
    // A missing entity row is reported with the same result as a missing phone.
    if (!entidade.next())
        return CargaContextoSim::FoneInvalido;
    ctx.TipoEntidadeSim = static_cast<int>(entidade.integer(QStringLiteral("ENTTIPO")));
    ctx.NomeEntidadeSim = entidade.text(QStringLiteral("ENTNOME"));
    ctx.CidadeEntidadeSim = entidade.text(QStringLiteral("ENTCIDADE"));
    ctx.CnpjEntidadeSim = entidade.text(QStringLiteral("ENTCNPJ"));
    ctx.CepEntidadeSim = entidade.text(QStringLiteral("ENTCEP"));
    // Only the value 2 turns credits off; any other gives "S".
    ctx.GeraCreditosSim = entidade.integer(QStringLiteral("ENTGERAAC")) == 2 ? QStringLiteral("N") : QStringLiteral("S");
    ctx.CriticaSaldoExtraSim = entidade.text(QStringLiteral("ENTCRITICASALDOCONTAEXTRA"));
    ctx.SaldoExtraPorUgSim = entidade.text(QStringLiteral("ENTSALDOCONTAEXTRAPORUG"));
    const QString fone = SoNumeros(entidade.text(QStringLiteral("ENTFONE")));
    // Ten digits get one zero in front: 1234567890 becomes 01234567890. An empty phone stays empty
    // and ends the loading below, before the year, entity code and city are set.
    ctx.FoneEntidadeSim = CompletaComZeros(QStringLiteral("00000000000"), fone);
    if (fone.isEmpty())
        return CargaContextoSim::FoneInvalido;

    ctx.Exercicio = static_cast<int>(entidade.integer(QStringLiteral("ENTEXERCICIO")));
    ctx.CodigoEntidadeSim = CodigoEntidadeSimDe(db, ctx.TipoEntidadeSim, governo);

    // The per-governo window looks the city up in Ceará, the older one by its name alone.
    auto cidade = db.query(QStringLiteral("SELECT FIRST 1 CIDADECOD, CIDADEDESC, CODSIM FROM CIDADE "
                                          "WHERE TRIM(CIDADEDESC) = :CIDADE%1 ORDER BY CIDADECOD")
                               .arg(governo ? QStringLiteral(" AND UNIFEDERATIVACOD = 6") : QString()));
    cidade.bind(QStringLiteral("CIDADE"), ctx.CidadeEntidadeSim.trimmed()).exec();
    // An unknown city is no failure: the result is still Completa, and the four city fields keep
    // whatever they held before.
    if (cidade.next()) {
        ctx.CidadeSim = static_cast<int>(cidade.integer(QStringLiteral("CIDADECOD")));
        // The stored text is kept beside its digits-only form, so "12-3" remains available next to
        // 123.
        ctx.CodigoMunicipioSimBruto = cidade.text(QStringLiteral("CODSIM"));
        ctx.CodigoMunicipio = SoNumeros(ctx.CodigoMunicipioSimBruto);
        ctx.NomeMunicipio = cidade.text(QStringLiteral("CIDADEDESC"));
    }
    return CargaContextoSim::Completa;
}

CargaContextoSim CarregaContextoSiafic(SimContexto &ctx, platform::Database &db, int governo)
{
    // The plain int always becomes a filled optional, even for 0, so the per-governo branch is
    // taken.
    return CarregaContextoSim(ctx, db, governo);
}

void GravaCodigoMunicipioSim(platform::Database &db, const SimContexto &ctx, const QString &codigo)
{
    // Without a city found by the loading there is no key to update, and the call does nothing.
    // The code is written as given; CodigoMunicipioSimValido is not consulted here.
    if (!ctx.CidadeSim)
        return;
    db.exec(QStringLiteral("UPDATE CIDADE SET CODSIM = :CODSIM WHERE CIDADECOD = :CIDADECOD"),
            {{QStringLiteral("CODSIM"), codigo}, {QStringLiteral("CIDADECOD"), *ctx.CidadeSim}});
}

bool CodigoMunicipioSimValido(const QString &codigo)
{
    // Other characters are ignored, not refused: "12-3" is valid, "1234" is not.
    return SoNumeros(codigo).size() == 3;
}

bool CompetenciaRegistradaSim(platform::Database &db, const QString &mesAno)
{
    // Looks for a row of any governo, since only the competence is compared.
    return db.exists(QStringLiteral("SELECT FIRST 1 1 FROM SIM_ARQUIVOS WHERE MESANO = :MESANO"),
                     {{QStringLiteral("MESANO"), mesAno}});
}

bool ApagaErrosSim(SimContexto &ctx, platform::Database &db)
{
    // False means that the right is missing and nothing was deleted or logged; true is also
    // returned when there were no rows to delete.
    if (!ctx.temDireito(DireitoSimApagaErros))
        return false;
    const int linhas = ApagaErrosGovernoSim(db, ctx.governoRegistro());
    ctx.registraLog(QStringLiteral("Apagou as ocorrências do SIM"),
                    QStringLiteral("%1 linhas de SIM_ERROS").arg(linhas));
    return true;
}

bool ApagaAvisosSim(SimContexto &ctx, platform::Database &db)
{
    if (!ctx.temDireito(DireitoSimApagaErros))
        return false;
    // Rows marked 'Erro' and rows with an empty mark stay. So do rows with a null mark, because
    // SQL comparisons with null are not true.
    const int linhas =
        ApagaErrosGovernoSim(db, ctx.governoRegistro(), QStringLiteral("OCORRENCIA3 <> 'Erro' AND OCORRENCIA3 <> ''"));
    ctx.registraLog(QStringLiteral("Apagou os avisos do SIM"), QStringLiteral("%1 linhas de SIM_ERROS").arg(linhas));
    return true;
}

bool AtivaModoSuporteSim(SimContexto &ctx)
{
    if (!ctx.temDireito(DireitoSimModoSuporte))
        return false;
    // This only switches the mode on. The value lives in the context, and the log entry records
    // the governo and competence current at that moment.
    ctx.ModoSuporteSim = 1;
    ctx.registraLog(QStringLiteral("Ativou o modo suporte do SIM"),
                    QStringLiteral("Governo %1, competência %2").arg(ctx.GovernoAtual).arg(ctx.Competencia));
    return true;
}
