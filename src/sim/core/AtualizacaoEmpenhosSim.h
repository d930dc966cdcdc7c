#pragma once
// The update send of the commitments in the window before 2023 ("Atualiza
// 2010"): for every month from the chosen one through December, the month's
// commitment history rows get their contract, partnership, tender, creditor
// and works columns again from the accounting data and the SIM history,
// marked "T", and the marked rows of the competence (of the organ and unit of
// MaskEdit2 when it holds one) go out in the commitments line of the
// exercise's layout from 2018 into the update folder
// <code>\pre|cam|fun\<exercise>[\<organ unit>]\atz.
#include "sim/core/SimContexto.h"

#include <QString>

namespace platform {
class Database;
}
class RegistroEscritoresSim;
struct DescricaoRegistroSim;

// The mark of the rows an update send took.
inline const QString MarcaAtualizacaoSim = QStringLiteral("T");

// The update folder of the context's exercise and MaskEdit2.
QString PastaAtualizacaoSim(const SimContexto &ctx);

// The line of a marked row: the commitments writer's of the exercise's
// layout from 2018 (44 fields up to 2019, 45 from 2020) over the history
// rows of the competence marked "T", of MaskEdit2's organ and unit when it
// holds them; registered with the sum of the rows written.
DescricaoRegistroSim DescricaoAtualizacaoEmpenhosSim(const SimContexto &ctx);

// The send: from the context's competence month (00 when none is chosen)
// through December. Leaves the last month's competence and folder in the context.
void Atz2010Click(SimContexto &ctx, platform::Database &db);

// The update send of the 2009 exercise ("Atualiza 2009"): the same months
// and refresh with the 2009 rules (commitments by EMPDATA's month and of
// MaskEdit2's organ and unit; a row changes only when its contract, tender or
// creditor's document number, works sequence or tender process type differs),
// one transaction per month, the folder ...\atz\<MMYYYY>, the lines those of the
// 2009 commitments writer; registered with the competence's whole sum.
void Atz2009Click(SimContexto &ctx, platform::Database &db);
QString PastaAtualizacao2009Sim(const SimContexto &ctx);
DescricaoRegistroSim DescricaoAtualizacaoEmpenhos2009Sim(const SimContexto &ctx);

void RegistraAtualizacaoEmpenhos(RegistroEscritoresSim &registro);
