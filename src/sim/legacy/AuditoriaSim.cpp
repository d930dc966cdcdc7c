#include "AuditoriaSim.h"

#include "platform/Database.h"
#include "platform/Paths.h"
#include "sim/core/SimPreparacao.h"
#include "sim/core/SimRotinas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString CompetenciaAuditoriaSim(int mes, const QString &exercicio)
{
    return CompletaComZeros(QStringLiteral("000000"), QString::number(mes) + exercicio);
}

QString PastaAuditoriaSim(const QString &municipio, int tipoEntidade, const QString &exercicio,
                          const QString &filtroUnidade, const QString &competencia)
{
    const QString entidade = tipoEntidade == 1   ? QStringLiteral("PRE")
                             : tipoEntidade == 2 ? QStringLiteral("CAM")
                                                 : QStringLiteral("FUN");
    QString pasta = QStringLiteral("\\QUARVO\\SIM\\") + municipio + u'\\' + entidade + u'\\' + exercicio + u'\\';
    if (!filtroUnidade.isEmpty())
        pasta += filtroUnidade + u'\\';
    return platform::mapFixedPath(pasta + QStringLiteral("AC\\") + competencia);
}

const std::vector<ExclusaoAuditoriaSim> &ExclusoesAuditoriaSim(LayoutAuditoriaSim layout)
{
    // The commitment annulments (both runs) and, in the 2010 run, the
    // liquidation and extra-budget reversals are rebuilt too: their audit rows
    // go with the others, or a rerun would send stale ones or meet its own.
    static const std::vector<ExclusaoAuditoriaSim> sim2009 = {
        {QStringLiteral("SIM_DX304"), QStringLiteral("DX")}, {QStringLiteral("SIM_XE615"), QStringLiteral("XE")},
        {QStringLiteral("SIM_XD614"), QStringLiteral("XD")}, {QStringLiteral("SIM_BD302"), QStringLiteral("BD")},
        {QStringLiteral("SIM_OR608"), QStringLiteral("OR")}, {QStringLiteral("SIM_IF603"), QStringLiteral("IF")},
        {QStringLiteral("SIM_NF602"), QStringLiteral("NF")}, {QStringLiteral("SIM_LQ612"), QStringLiteral("LQ")},
        {QStringLiteral("SIM_EG611"), QStringLiteral("EG")}, {QStringLiteral("SIM_NP604"), QStringLiteral("NP")},
        {QStringLiteral("SIM_AE606"), QStringLiteral("AE")}, {QStringLiteral("SIM_NE601"), QStringLiteral("NE")},
        {QStringLiteral("SIM_CT513"), QStringLiteral("CT"), false},
        {QStringLiteral("SIM_CO511"), QStringLiteral("CO"), false},
        {QStringLiteral("SIM_DL507"), QStringLiteral("DL"), false},
        {QStringLiteral("SIM_TL506"), QStringLiteral("TL"), false},
        {QStringLiteral("SIM_LT505"), QStringLiteral("LT"), false},
        {QStringLiteral("SIM_PE502"), QStringLiteral("PE"), false},
        {QStringLiteral("SIM_LI501"), QStringLiteral("LI"), false},
        {QStringLiteral("SIM_BR301"), QStringLiteral("BR")}, {QStringLiteral("SIM_AT402"), QStringLiteral("AT")},
        {QStringLiteral("SIM_TR401"), QStringLiteral("TR")},
    };
    static const std::vector<ExclusaoAuditoriaSim> sim2010 = {
        {QStringLiteral("SIM_XE615"), QStringLiteral("XE")}, {QStringLiteral("SIM_BD302"), QStringLiteral("BD")},
        {QStringLiteral("SIM_OR608"), QStringLiteral("OR")}, {QStringLiteral("SIM_IF603"), QStringLiteral("IF")},
        {QStringLiteral("SIM_NF602"), QStringLiteral("NF")}, {QStringLiteral("SIM_LQ612"), QStringLiteral("LQ")},
        {QStringLiteral("SIM_EL610"), QStringLiteral("EL")}, {QStringLiteral("SIM_EG611"), QStringLiteral("EG")},
        {QStringLiteral("SIM_NP604"), QStringLiteral("NP")}, {QStringLiteral("SIM_AE606"), QStringLiteral("AE")},
        {QStringLiteral("SIM_NE601"), QStringLiteral("NE")},
        {QStringLiteral("SIM_CT513"), QStringLiteral("CT"), false},
        {QStringLiteral("SIM_CO511"), QStringLiteral("CO"), false},
        {QStringLiteral("SIM_DL507"), QStringLiteral("DL"), false},
        {QStringLiteral("SIM_TL506"), QStringLiteral("TL"), false},
        {QStringLiteral("SIM_LT505"), QStringLiteral("LT"), false},
        {QStringLiteral("SIM_PE502"), QStringLiteral("PE"), false},
        {QStringLiteral("SIM_LI501"), QStringLiteral("LI"), false},
    };
    return layout == LayoutAuditoriaSim::Sim2009 ? sim2009 : sim2010;
}

void ApagaMesAuditoriaSim(platform::Database &db, LayoutAuditoriaSim layout, const QString &competencia,
                          const QString &filtroUnidade)
{
    if (layout == LayoutAuditoriaSim::Sim2010)
        db.exec(QStringLiteral("DELETE FROM SIM_ERROS"));
    const bool filtrado = !filtroUnidade.isEmpty();
    for (const ExclusaoAuditoriaSim &e : ExclusoesAuditoriaSim(layout)) {
        QString sql = QStringLiteral("DELETE FROM %1 WHERE %2_COMPETENCIA = :C AND TPENVIO = :T").arg(e.tabela, e.prefixo);
        platform::Params p{{QStringLiteral("C"), competencia}, {QStringLiteral("T"), EnvioAuditoriaSim}};
        if (filtrado && e.porUnidade) {
            sql += QStringLiteral(" AND %1_CODIGO_ORGAO = :O AND %1_CODIGO_UNIDADE = :U").arg(e.prefixo);
            p.emplace_back(QStringLiteral("O"), filtroUnidade.left(2));
            p.emplace_back(QStringLiteral("U"), filtroUnidade.mid(2, 2));
        }
        db.exec(sql, p);
    }
}

QStringList PadroesArquivosAuditoriaSim(LayoutAuditoriaSim layout, const QString &competencia)
{
    const QString anoMes = competencia.mid(2, 4) + competencia.left(2);
    QStringList padroes{QStringLiteral("??%1.BAL").arg(anoMes), QStringLiteral("??%1.LCO").arg(anoMes),
                        QStringLiteral("??%1.DCD").arg(anoMes), QStringLiteral("BD%1.BAL").arg(anoMes)};
    if (layout == LayoutAuditoriaSim::Sim2009)
        padroes << QStringLiteral("BR%1.BAL").arg(anoMes) << QStringLiteral("TR%1.DCR").arg(anoMes);
    return padroes;
}

void VarreArquivosAuditoriaSim(const QString &pasta, LayoutAuditoriaSim layout, const QString &competencia)
{
    const QDir dir(pasta);
    for (const QString &padrao : PadroesArquivosAuditoriaSim(layout, competencia)) {
        const QString extensao = padrao.mid(padrao.lastIndexOf(u'.'));
        const QStringList nomes =
            dir.entryList({padrao}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &nome : nomes) {
            if (!QFile::remove(dir.filePath(nome)))
                SimInforma(QStringLiteral("Não consegui excluir ") + competencia + extensao + nome);
        }
    }
}
