#include "imports/Importacao2009Sim.h"

#include "platform/Database.h"
#include "sim/tools/ImportacaoSim.h"

namespace {

QString s(const char *texto)
{
    return QString::fromUtf8(texto);
}

// The monthly history tables cleared before the register's monthly rows, then
// the cadastral and budget ones; each by its prefix's competence column.
const char *const PrimeirasTabelas[] = {
    "SIM_BN983", "SIM_BO981", "SIM_RB982", "SIM_BP980", "SIM_AF959", "SIM_CR956", "SIM_FP958", "SIM_AP951",
    "SIM_IR954", "SIM_RC999", "SIM_AT402", "SIM_DP609", "SIM_EG611", "SIM_EL610", "SIM_AE606", "SIM_BD302",
    "SIM_DX304", "SIM_RX303", "SIM_BR301", "SIM_DA805", "SIM_DT704", "SIM_RT703", "SIM_FA702", "SIM_CA701",
    "SIM_XE615", "SIM_XD614", "SIM_OR608", "SIM_CP605", "SIM_PF613", "SIM_NP604", "SIM_IF603", "SIM_NF602",
    "SIM_LQ612", "SIM_NE601", "SIM_CT513", "SIM_CO511", "SIM_DL507", "SIM_TL506", "SIM_LT505", "SIM_PE502",
    "SIM_LI501", "SIM_MC504", "SIM_CL503", "SIM_TX403", "SIM_TR401",
    // Filled by the run too.
    "SIM_AX404"};
const char *const SegundasTabelas[] = {"SIM_CB106", "SIM_CX107", "SIM_OD109",  "SIM_GE101", "SIM_UG108",
                                       "SIM_EP2004", "SIM_PA203", "SIM_PG205", "SIM_DE202", "SIM_RE201",
                                       "SIM_UO104", "SIM_OR103", "SIM_CF802", "SIM_OS901"};

void apaga(platform::Database &db, const char *tabela, const QString &competencia)
{
    const QString nome = s(tabela);
    db.exec(QStringLiteral("DELETE FROM %1 WHERE %2_COMPETENCIA = :PARAM1").arg(nome, nome.mid(4, 2)),
            {{QStringLiteral("PARAM1"), competencia}});
}

} // namespace

void VerificaCompetencia2009Sim(platform::Database &db, const QString &competencia)
{
    const QString mes = competencia.left(2), ano = competencia.mid(2, 4);
    // A later competence, by year and month.
    const QVariant posterior = db.scalar(
        s("SELECT FIRST 1 MESANO FROM SIM_ARQUIVOS WHERE CHAR_LENGTH(MESANO) = 6 AND SUBSTRING(MESANO FROM 3 FOR 4) "
          "|| SUBSTRING(MESANO FROM 1 FOR 2) > :PARAM1 ORDER BY SUBSTRING(MESANO FROM 3 FOR 4) || "
          "SUBSTRING(MESANO FROM 1 FOR 2)"),
        {{QStringLiteral("PARAM1"), ano + mes}});
    if (posterior.isValid() && !posterior.isNull())
        ParaImportacaoSim(posterior.toString() + s(" - Há Histórico de Competencias Posteriores! "));

    const auto registrada = [&db](const QString &c) {
        return db.exists(s("SELECT FIRST 1 1 FROM SIM_ARQUIVOS WHERE MESANO = :PARAM1"), {{QStringLiteral("PARAM1"), c}});
    };
    const QString anterior = QStringLiteral("%1").arg(mes.toInt() - 1, 2, 10, QLatin1Char('0')) + ano;
    if (mes != QLatin1String("01") && !registrada(anterior))
        ParaImportacaoSim(s("Não Há Histórico SIM da Competencia Anterior ! "));

    if (!registrada(competencia))
        return;
    ConfirmaImportacaoSim(s("Competência já Importada. Importar novamente??"));
    for (const char *tabela : PrimeirasTabelas)
        apaga(db, tabela, competencia);
    db.exec(s("DELETE FROM SIM_ARQUIVOS WHERE MESANO = :PARAM1 AND (ORDEM < :PARAM2 OR ORDEM IS NULL)"),
            {{QStringLiteral("PARAM1"), competencia}, {QStringLiteral("PARAM2"), QStringLiteral("3")}});
    for (const char *tabela : SegundasTabelas)
        apaga(db, tabela, competencia);
    db.exec(s("DELETE FROM SIM_ARQUIVOS WHERE MESANO = :PARAM1"), {{QStringLiteral("PARAM1"), competencia}});
}
