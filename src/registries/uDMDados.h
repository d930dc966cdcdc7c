#pragma once
// The change log of the accounts registries: one module for the program,
// holding the auditors of the logged tables and the context of the next log
// row, appending rows to LOGDATABASE. Each row is written inside the
// transaction of the change it records (when one is open): a change the
// database refuses leaves no row, a row it refuses undoes the change.
#include "DBAuditor.h"

#include <QString>

namespace platform {
class Database;
class RowSet;
}

namespace registries {

class TdtmDados {
public:
    TDBAuditor dbauPlanoContasUnico;
    TDBAuditor dbauContasExtra_orc;
    TDBAuditor dbauSaldo_contaextra;

    QString NomeUsuarioLog;
    QString NomeTabelaLog;
    QString TipoOperacaoLog;

    // The log on a connection (the registry window's own); FechaLog lets it go.
    void AbreLog(platform::Database &db);
    void FechaLog();
    bool aberto() const { return m_db != nullptr; }
    void DefineContextoLog(const QString &usuario, const QString &tabela);
    void DefineOperacaoLog(const QString &operacao);
    void DefineFonteAuditor(TDBAuditor &auditor, platform::RowSet &fonte);
    void PreparaAlteracao(TDBAuditor &auditor);
    void RegistraInclusao(TDBAuditor &auditor);
    void RegistraAlteracao(TDBAuditor &auditor);
    void RegistraExclusao(TDBAuditor &auditor);
    // Nothing is composed outside the write it goes with: a cancel only
    // clears the operation word.
    void CancelaLogPendente();

private:
    // Appends one row: identity from GEN_LOGDATABASE_ID, date and time now,
    // user, workstation, table and operation of the context.
    void anexa(const QString &detalhes);

    platform::Database *m_db = nullptr;
};

// The program's one log module.
TdtmDados &dtmDados();

// The four logging steps of a registry's data set, each after its own set-up
// (log opened on the connection, context with the logged-in user and the
// table, auditor on the data set with its key field and calculated fields).
void LogPreparaAlteracao(const LogCadastro &log, platform::Database &db, platform::RowSet &dados);
// After every check and inside the write's transaction: "Append" for a new
// record, "Edit" (only when a field changed) for a changed one.
void LogRegistraGravacao(const LogCadastro &log, platform::Database &db, platform::RowSet &dados);
// Before the record is removed, inside the delete's transaction.
void LogRegistraExclusao(const LogCadastro &log, platform::Database &db, platform::RowSet &dados);
void LogCancela(const LogCadastro &log);

}
