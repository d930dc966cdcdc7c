#pragma once
// The rules of the per-governo SIM window that do not need the window: its
// context from the database, the competence text, the output folders, the
// municipality code and the hidden maintenance shortcuts.
#include "sim/core/SimContexto.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {
class Database;
}

// Send types of the window's " Tipo de Envio " group.
enum class TipoEnvioJanelaSim { Mensal, Orcamento, Auditoria, ContasGoverno };

// MMYYYY from the month (1-12; 0 when none is chosen) and the exercise.
QString CompetenciaSim(int mes, int exercicio);

// The drive of the output folders from the setting Sim/Destino: "C:" for a
// value that begins with "\", else its first two characters.
QString UnidadeDestinoSimDe(const QString &destino);

// A SIM output folder <drive>\QUARVO\SIM\<parts...> as a local path: every
// drive is the root of the fixed paths, QUARVO and SIM are lower-cased, the
// parts (codes, competences, the callers' own lower-cased fixed names) are
// kept; empty parts are left out.
QString PastaSaidaSim(const QStringList &partes);

// Folder of a monthly competence: <code>\<entity code>\<competence>.
QString PastaMensalSim(const SimContexto &ctx);
// Folder of the budget submission: <code>\<entity code>\00<year>.
QString PastaOrcamentoSim(const SimContexto &ctx);
// Folder after the municipality code is typed: <code>\pre|cam|fun\<competence>.
QString PastaTipoEntidadeSim(const SimContexto &ctx);
// Folder given by the "Sim do Orçamento" button: <code>\pre\00<year>.
QString PastaBotaoOrcamentoSim(const SimContexto &ctx);

// The result of reading the window's context.
enum class CargaContextoSim {
    Completa,
    // No entity row for the governo, or a phone without digits: the context
    // is read up to the entity row only.
    FoneInvalido,
};

// Reads governo, its type, the entity row, the exercise, the entity code and
// the municipality of the governo into ctx (the window's creation). Does not
// touch the drive nor the folders.
CargaContextoSim CarregaContextoSiafic(SimContexto &ctx, platform::Database &db, int governo);
// The same for either window: without a governo (the window before 2023) the
// entity is the first ENTIDADE row, the entity code comes from all units and
// the city is looked up by its name alone.
CargaContextoSim CarregaContextoSim(SimContexto &ctx, platform::Database &db, std::optional<int> governo);

// "PAAAA" for a prefeitura; "C" (câmara) or "I" (others) + the first
// UNDUNIFICADO of the governo's own budget units (of all units without a
// governo). Throws VarneoError naming the code when it holds anything but
// digits (it becomes a folder name).
QString CodigoEntidadeSimDe(platform::Database &db, int tipoEntidade, std::optional<int> governo);

// Stores the typed municipality code in the city row looked up when the
// window was created (nothing when none was found).
void GravaCodigoMunicipioSim(platform::Database &db, const SimContexto &ctx, const QString &codigo);

// True when the municipality code holds exactly three digits.
bool CodigoMunicipioSimValido(const QString &codigo);

// True when SIM_ARQUIVOS holds a row of the competence (the budget's "00"+year).
bool CompetenciaRegistradaSim(platform::Database &db, const QString &mesAno);

// Hidden shortcuts. Each runs only for a user with its right and leaves a
// log row; without the right nothing happens and false is returned.
// Every row of SIM_ERROS.
bool ApagaErrosSim(SimContexto &ctx, platform::Database &db);
// The warnings: rows whose OCORRENCIA3 holds a value other than "Erro".
bool ApagaAvisosSim(SimContexto &ctx, platform::Database &db);
// The support mode of the monthly run.
bool AtivaModoSuporteSim(SimContexto &ctx);
