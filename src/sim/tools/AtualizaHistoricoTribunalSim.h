#pragma once
// "Atualizar API" of the history adjustment window: the SIM history's
// receipts (SIM_TR401), receipt annulments (SIM_AT402) and commitment
// annulments (SIM_AE606) replaced by what the audit court publishes on its
// open-data service, from the chosen month on. The answers are kept as work
// files under $VARNEO_ROOT/quarvo (TR.CSV, AT.CSV, AE.CSV).
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class ClienteWeb;
class Database;
}

// Where the idle limit of a request is set: varneo.ini, [Tribunal]
// TempoLimiteSegundos=<seconds> (missing or not a number: 60; 0: none).
inline const QString ChaveTempoLimiteTribunal = QStringLiteral("TempoLimiteSegundos");
int TempoLimiteTribunalMs();

// What the command reads from the window when it starts.
struct PedidoAtualizacaoTribunalSim {
    bool receitas = false;        // "Receita Arrecadação "
    bool anulacoes = false;       // "Receita Anulação"
    bool cancelamentos = false;   // "Cancelamento de Empenho"
    int mes = 0;                  // month number 1..12 (0: none chosen)
    int exercicio = 0;
    QString municipio;            // the SIM window's three-digit municipality code
};

// The fields of one line of a ';'-separated work file, each cut to its width
// (missing fields are empty).
QStringList CamposTribunalSim(const QString &linha, const QList<int> &larguras);
QStringList CamposTribunalSim(const QStringList &campos, const QList<int> &larguras);

// yyyymmdd of a field beginning with yyyy-mm-dd, and its competence MMYYYY.
QString DataSimTribunal(const QString &campo);
QString CompetenciaDataTribunal(const QString &campo);

// Runs the steps of the ticked boxes, the status line going to `status`.
// Each step (receipts with their annulments, annulments, commitment
// annulments) makes its requests and converts every record first, then
// deletes the exercise's rows from the chosen month on, inserts and marks in
// one transaction. A request that fails (no answer within
// TempoLimiteTribunalMs included, or an answer that does not begin with the
// resource's header line or has a line of another number of fields) shows
// "Não foi possivel conectar ao servidor do TCE" and ends the command, that
// step unchanged (false is returned); otherwise "Importação Concliuda" is
// shown and true returned. A receipt the table refuses, a field that should be
// a number and is not, and a work file that cannot be written throw, the step
// rolled back.
bool AtualizaHistoricoTribunalSim(platform::Database &db, platform::ClienteWeb &cliente,
                                  const PedidoAtualizacaoTribunalSim &pedido,
                                  const std::function<void(const QString &)> &status = {});
