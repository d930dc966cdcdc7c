#pragma once
// The monthly SIM run of the 2009 layout (TSIM.Button1Click): its start
// checks, the five extra-budget account names, the 57-step order (steps 1 to
// 37 writing the 2009 kinds, then the writers of the neighbouring blocks and
// the 2009 checker) and its end: the expense-balance file and the lock, or the
// problem report after clearing a competence with errors. Plain code over the
// context, the database and the prompt service; the window supplies the
// callbacks of SimJanelaGeracao.
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimGeracao.h"

#include <QString>
#include <vector>

// The steps of the 2009 list (ProgressBar2 at steps done x 100 / 57).
inline constexpr int PassosSim2009 = 57;

// The registry name of a 2009 kind of the run's own steps ("RE201" gives
// "RE201_2009"): the 2009 tables stand beside the later layouts' writers.
QString EscritorSim2009(const QString &tipo);

// The 57-step order: steps 1 to 37 (18, 32 and 37 only advance), the writers
// clicked after step 37 and the 2009 checker ("Button8"). The steps of the
// run's own kinds carry the title and label their writer shows (the writer
// shows them and advances the step itself).
std::vector<PassoOrdemSim> OrdemSim2009();

// The run. Uses of SimJanelaGeracao: habilitaGerar (Button1 off while it
// runs), habilitaSair (Button44), focoMunicipio (Edit1), limpaIndicadores
// (Edit4), titulo (caption), desabilitaBotoesApoio (Button3, Button4,
// Button10 before a competence is generated again), habilitaAposBloqueio
// (Button3 and Button4 after a clean end) and relatorioErros (the problem
// report, Tag 1). Returns JaEmGeracao for a second start meanwhile, Parada for
// a stop, Bloqueada for a clean end, Mantida for warnings only and ComErros
// for a competence cleared after errors. Database and file errors propagate.
SimFimGeracao GeraSim2009(SimContexto &ctx, platform::Database &db, const SimOpcoesGeracao &opcoes,
                          SimJanelaGeracao &janela);

// The run's messages.
inline const QString MensagemSucessoSim2009 = QStringLiteral("Sim Gerado com Sucesso! Arquivos salvos na Pasta ");
