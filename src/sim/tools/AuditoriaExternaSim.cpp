/*
 * Starts the configured program, holds the command until no process of that name runs, then turns
 * the tables it left into one preview of two reports. The comparison report reads SIM_API. The
 * revenue balance is rebuilt by BalanceteReceitaSim under a mode flag that a guard object resets,
 * and its lines fill the second report. The three tables are dropped last, so an exception on the
 * way leaves them in place.
 */
#include "AuditoriaExternaSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Report.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimConferencia.h"
#include "sim/core/SimContexto.h"
#include "platform/ProcessList.h"
#include "sim/tools/AuditoriaTribunalSim.h"
#include "sim/tools/BalanceteReceitaSim.h"

#include <QDate>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace {

// The events of the window run between two looks at the process list.
void esperaPrograma(const QString &programa)
{
    while (!programa.isEmpty() && ProcessoEmExecucao(programa)) {
        // A loop of its own per pass, ended by the timer, keeps the window responding while the
        // command waits.
        QEventLoop espera;
        QTimer::singleShot(250, &espera, &QEventLoop::quit);
        espera.exec();
    }
}

// ModoBalanceteSim back to 0 however the report ends.
struct ModoAuditoria {
    explicit ModoAuditoria(SimContexto &ctx) : ctx(ctx) { ctx.ModoBalanceteSim = 1; }
    ~ModoAuditoria() { ctx.ModoBalanceteSim = 0; }
    ModoAuditoria(const ModoAuditoria &) = delete;
    ModoAuditoria &operator=(const ModoAuditoria &) = delete;
    SimContexto &ctx;
};

}

ProgramaAuditoriaExterna ProgramaAuditoriaExternaSim()
{
    const platform::IniFile ini(platform::settingsFilePath());
    ProgramaAuditoriaExterna p;
    p.programa = ini.value(SecaoAuditoriaExterna, ChaveProgramaAuditoriaExterna).trimmed();
    p.pasta = ini.value(SecaoAuditoriaExterna, ChavePastaAuditoriaExterna).trimmed();
    if (p.pasta.isEmpty())
        p.pasta = platform::mapFixedPath(QStringLiteral("C:\\QUARVO\\Contabilidade"));
    return p;
}

void AuditoriaExternaSim(SimContexto &ctx, platform::Database &db)
{
    const ProgramaAuditoriaExterna p = ProgramaAuditoriaExternaSim();
    if (!p.programa.isEmpty())
        QProcess::startDetached(p.programa, {}, p.pasta);
    esperaPrograma(p.programa);

    const QString exercicio = db.scalar(QStringLiteral("SELECT FIRST 1 ENTEXERCICIO FROM ENTIDADE")).toString();
    // Built before the balance runs, so an error reading SIM_API stops the command early.
    // Competence "062015" with exercise 2015 gives the heading "06/2015".
    platform::report::Report comparativo =
        RelatorioAuditoriaSim(db, ctx.NomeEntidadeSim, ctx.Competencia.left(2) + QLatin1Char('/') + exercicio);
    {
        // The guard lives to the end of this block, so the mode stays 1 through the preview and is
        // 0 before the drops.
        const ModoAuditoria modo(ctx);
        BalanceteReceitaSim(ctx, db);
        PaginaBalanceteReceitaSim pagina;
        pagina.entidade = ctx.NomeEntidadeSim;
        pagina.municipio = ctx.NomeMunicipio;
        pagina.data = QDate::currentDate();
        pagina.titulo = QStringLiteral(" Comparativo Balancete da Receita SIM - Balancete da Receita Contábil");
        pagina.rodape = QStringLiteral("SIM - Sistema de Informações Municipais - Versão 2018.05.10.1Versão 2018.06.21.1");
        pagina.linhas = BalanceteConferenciaSim(db);
        platform::report::Report balancete = RelatorioBalanceteReceitaSim(pagina);
        platform::report::showPreview(platform::report::prepareTogether({&comparativo, &balancete}));
    }
    // The first refused drop raises its error and leaves the tables after it undropped.
    for (const char *tabela : {"SIM_AT", "SIM_TR", "SIM_API"}) {
        QString erro;
        if (!db.execSchema(QStringLiteral("DROP TABLE ") + QLatin1String(tabela), &erro))
            throw DatabaseError(erro);
    }
}

void RegistraAuditoriaExterna(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("Button46"), AuditoriaExternaSim, JanelaSimAntiga);
}
