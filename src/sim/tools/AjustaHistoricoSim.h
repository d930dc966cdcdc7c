#pragma once
// The history adjustment window's plain code ("Ajusta Histórico do SIM"):
// its context, the competence of its month and exercise boxes, and the
// print group: the signed receipt vouchers, the receipt-annulment notes (two
// reports over the competence's "W" rows) and the revenue comparison.
#include "platform/Report.h"

#include <QString>

namespace platform {
class Database;
}

// What the window read at its creation and shows now.
struct ContextoAjusteSim {
    QString municipioRelatorio;   // ENTCIDADE: "municipio" of the prints
    QString entidadeRelatorio;    // ENTNOME: "entidade"
    int exercicioInicial = 0;     // ENTEXERCICIO
    int mes = -1;                 // month box index (-1: none chosen)
    int exercicio = 0;            // exercise box
};
ContextoAjusteSim CarregaContextoAjusteSim(platform::Database &db);

// MMYYYY of the month box index (none chosen: "00") and the exercise.
QString CompetenciaAjusteSim(int mes, int exercicio);

// The treasurer of the prints: the first person of the managing units'
// signatures of type 2, with the path of the signature image.
struct TesoureiroSim {
    QString nome;
    QString assinatura;   // the image's path; empty when there is none or the file does not exist
};
TesoureiroSim TesoureiroAjusteSim(platform::Database &db);

// "dd/mm/yyyy" of a yyyymmdd date.
QString DataTalaoSim(qint64 yyyymmdd);
// The place and date line: "<municipio>, em <month name> dd, yyyy" of a dd/mm/yyyy date.
QString LinhaLocalDataSim(const QString &municipio, const QString &ddmmaaaa);

// The signed receipt vouchers of a competence (SIM_TR401 rows of send type
// "W" with their revenue's description), one band per receipt, A4.
platform::report::Report RelatorioTaloesSim(platform::Database &db, const ContextoAjusteSim &ctx,
                                            const QString &competencia);
// The receipt-annulment notes of a competence (SIM_AT402 rows "W" with the
// annulled receipt's payer and history).
platform::report::Report RelatorioTaloesAnuladosSim(platform::Database &db, const ContextoAjusteSim &ctx,
                                                    const QString &competencia);

// The print group's "Ok": the command of the box ticked (vouchers, notes,
// comparison), none when no box is. The reports go to the preview.
enum class ImpressaoAjusteSim { Nenhuma, Taloes, Anulados, Comparativo };
void ImprimeAjusteSim(platform::Database &db, const ContextoAjusteSim &ctx, ImpressaoAjusteSim impressao);
