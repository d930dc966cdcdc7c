#pragma once
// The one-off tools of the import window, on buttons the window never shows:
// each re-imports one or two record kinds of a competence into their SIM
// history tables, rebuilds one table from another or repairs fields. A kind
// is read through the import's frame (the kind of the monthly import, or a
// column table of its own); the ";" files are the same reader with that
// separator. Fixed Windows paths map through platform::mapFixedPath.
//
// Each tool is one transaction: a tool that stops (a message, a database
// error, a faulty field) changes nothing. None writes GOVERNO.
#include "ImportacaoHistoricoSim.h"

namespace platform {
class Database;
}

// "OD GE": GE and OD of the chosen folder, registered ("101", "109"); the
// first refused row ends the tool with the database's message.
void BitBtn1ClickSim(ContextoHistoricoSim &ctx, platform::Database &db);
// "LI": LI of the chosen folder in the older column set, registered "501".
void BitBtn2ClickSim(ContextoHistoricoSim &ctx, platform::Database &db);
// "CA_FA": CA and FA of the chosen folder with their control totals.
void BitBtn3ClickSim(ContextoHistoricoSim &ctx, platform::Database &db);
// PA.TXT of the chosen folder: a PA line after two identifiers of 17
// characters, into SIM_PA203 under "002013"; with CheckBox1 the programme and
// the project or activity too.
void BitBtn4ClickSim(ContextoHistoricoSim &ctx, platform::Database &db);
// "Atualiza P.A.": the opening dates of the budget registry on 1 January of
// the competence's year.
void BitBtn5ClickSim(ContextoHistoricoSim &ctx, platform::Database &db);
// Every appropriation above 0 as an EP row of "002013"; a refused key names
// the row's DOTNUMIDENT and element.
void BitBtn6ClickSim(ContextoHistoricoSim &ctx, platform::Database &db);
// The commitments take function, subfunction, programme and project from
// their appropriation (EMPDOTACAO = DOTREDUZIDO); one without stays as it is.
void BitBtn7ClickSim(ContextoHistoricoSim &ctx, platform::Database &db);
// LQ.DCD of the chosen folder, the liquidations' 2010 line, into SIM_LQ612;
// refusals passed over.
void SpeedButton1ClickSim(ContextoHistoricoSim &ctx, platform::Database &db);
// "\201_PREVISAO_DA_RECEITA.SIG" (";"): the revenue forecast into SIM_RE201,
// with CheckBox1 the natures, the revenue and its sources; ends "FIM".
void SpeedButton3ClickSim(ContextoHistoricoSim &ctx, platform::Database &db);
// 204_DOTACOES.SIG (";") of the chosen folder: the appropriations by source.
// A missing or empty file changes nothing; otherwise SIM_ERROS and
// DOTACOESPORFONTE are emptied first, an unknown source opens the report.
void SpeedButton4ClickSim(ContextoHistoricoSim &ctx, platform::Database &db);
// "NE": C:\SIM2019\AAAA\NE.DCD into SIM_NE601; refusals passed over; "ok".
void SpeedButton5ClickSim(ContextoHistoricoSim &ctx, platform::Database &db);
// "TR": C:\SIM2019\AAAA\TR.DCR, every line, TPENVIO "M"; "ok".
void SpeedButton6ClickSim(ContextoHistoricoSim &ctx, platform::Database &db);
// "AE": C:\SIM2019\AAAA\AE.DCD into SIM_AE606.
void SpeedButton7ClickSim(ContextoHistoricoSim &ctx, platform::Database &db);
// C:\SIM FOLHA\BB<YYYY><MM>.BAL into SIM_BB306, TPENVIO "M"; "ok".
void SpeedButton8ClickSim(ContextoHistoricoSim &ctx, platform::Database &db);
// "Obras": C:\SIM 2019\AAAA\OS.OSE into SIM_OS901.
void Button3ClickSim(ContextoHistoricoSim &ctx, platform::Database &db);
