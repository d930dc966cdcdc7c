/*
 * Writes the change log of the registries' tables into LOGDATABASE. A registry calls the Log
 * functions at the bottom with its LogCadastro; these point the shared module at the connection,
 * user, table and data set, then take a snapshot or append a row through anexa. For an edit,
 * LogPreparaAlteracao has to run before the fields change, because LogRegistraGravacao takes no
 * snapshot in that case. The module is one shared object, so the prepare, save and delete steps
 * set its context anew.
 */
#include "uDMDados.h"

#include "platform/MainWindow.h"
#include "platform/Database.h"
#include "platform/Workstation.h"
#include "platform/RowSet.h"

#include <QDateTime>

namespace registries {

TdtmDados &dtmDados()
{
    static TdtmDados modulo;
    return modulo;
}

void TdtmDados::AbreLog(platform::Database &db)
{
    // The connection is borrowed, not owned: it has to stay alive until FechaLog or the next
    // AbreLog.
    m_db = &db;
}

void TdtmDados::FechaLog()
{
    m_db = nullptr;
}

void TdtmDados::DefineContextoLog(const QString &usuario, const QString &tabela)
{
    NomeUsuarioLog = usuario;
    NomeTabelaLog = tabela;
}

void TdtmDados::DefineOperacaoLog(const QString &operacao)
{
    TipoOperacaoLog = operacao;
}

void TdtmDados::DefineFonteAuditor(TDBAuditor &auditor, platform::RowSet &fonte)
{
    auditor.FonteAuditada = &fonte;
}

void TdtmDados::PreparaAlteracao(TDBAuditor &auditor)
{
    auditor.GuardaValoresCampos();
    auditor.Operacao = TDBAuditor::Alteracao;
}

void TdtmDados::RegistraInclusao(TDBAuditor &auditor)
{
    // An insertion has no prepare step before it, so the values are taken here, at the moment of
    // saving.
    auditor.GuardaValoresCampos();
    auditor.Operacao = TDBAuditor::Insercao;
    anexa(auditor.MontaLinhasAuditoria().join(QStringLiteral("\r\n")));
}

void TdtmDados::RegistraAlteracao(TDBAuditor &auditor)
{
    auditor.Operacao = TDBAuditor::Alteracao;
    const QStringList linhas = auditor.MontaLinhasAuditoria();
    // QtdeAlterados is read after the lines are composed; at 0 the save changed no field and no
    // row is appended.
    if (auditor.QtdeAlterados > 0)
        anexa(linhas.join(QStringLiteral("\r\n")));
}

void TdtmDados::RegistraExclusao(TDBAuditor &auditor)
{
    auditor.Operacao = TDBAuditor::Exclusao;
    auditor.GuardaValoresCampos();
    anexa(auditor.MontaLinhasAuditoria().join(QStringLiteral("\r\n")));
}

void TdtmDados::CancelaLogPendente()
{
    TipoOperacaoLog.clear();
}

void TdtmDados::anexa(const QString &detalhes)
{
    if (!m_db)
        return;
    // One reading of the clock serves both columns, so a row written around midnight can't pair
    // one day's date with the other day's time.
    const QDateTime agora = QDateTime::currentDateTime();
    m_db->exec(QStringLiteral("INSERT INTO LOGDATABASE (LOGID_LOG, LOGHORA_GERADO, LOGDATA_GERADO, LOGNOME_USUARIO, "
                              "LOGNOME_HOST, LOGIP_HOST, LOGTIPO_OPERACAO, LOGNOME_TABELA, LOGDETALHES) VALUES "
                              "(NEXT VALUE FOR GEN_LOGDATABASE_ID, :HORA, :DATA, :USUARIO, :HOST, :IP, :OPERACAO, "
                              ":TABELA, :DETALHES)"),
               {{QStringLiteral("HORA"), agora.time()},
                {QStringLiteral("DATA"), agora.date()},
                {QStringLiteral("USUARIO"), NomeUsuarioLog},
                {QStringLiteral("HOST"), platform::workstationName()},
                {QStringLiteral("IP"), platform::workstationAddress()},
                {QStringLiteral("OPERACAO"), TipoOperacaoLog},
                {QStringLiteral("TABELA"), NomeTabelaLog},
                {QStringLiteral("DETALHES"), detalhes}});
}

namespace {

TDBAuditor &prepara(const LogCadastro &log, platform::Database &db, platform::RowSet &dados)
{
    TdtmDados &m = dtmDados();
    m.AbreLog(db);
    // Without a main window the row is logged with an empty user instead of failing.
    m.DefineContextoLog(platform::mainWindow() ? platform::mainWindow()->UsuarioLogado : QString(), log.tabela);
    TDBAuditor &a = log.auditor();
    m.DefineFonteAuditor(a, dados);
    a.CampoChave = log.campoChave;
    a.calculados = log.calculados;
    a.conexao = &db;
    return a;
}

}

void LogPreparaAlteracao(const LogCadastro &log, platform::Database &db, platform::RowSet &dados)
{
    if (!log.ativo())
        return;
    dtmDados().PreparaAlteracao(prepara(log, db, dados));
}

void LogRegistraGravacao(const LogCadastro &log, platform::Database &db, platform::RowSet &dados)
{
    // A data set that is neither inserting nor editing has nothing being saved, so it leaves no
    // row.
    if (!log.ativo() || !dados.editing())
        return;
    TDBAuditor &a = prepara(log, db, dados);
    if (dados.state() == platform::RowSet::State::Insert) {
        dtmDados().DefineOperacaoLog(QStringLiteral("Append"));
        dtmDados().RegistraInclusao(a);
    } else {
        dtmDados().DefineOperacaoLog(QStringLiteral("Edit"));
        dtmDados().RegistraAlteracao(a);
    }
}

void LogRegistraExclusao(const LogCadastro &log, platform::Database &db, platform::RowSet &dados)
{
    if (!log.ativo())
        return;
    TDBAuditor &a = prepara(log, db, dados);
    dtmDados().DefineOperacaoLog(QStringLiteral("Delete"));
    dtmDados().RegistraExclusao(a);
}

void LogCancela(const LogCadastro &log)
{
    if (log.ativo())
        dtmDados().CancelaLogPendente();
}

}
