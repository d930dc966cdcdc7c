#pragma once
// The agency list: every bank with all its agencies, read through a
// connection of the report's own to the database named in Tolmek.ini.
#include "platform/Database.h"
#include "platform/Report.h"

#include <QDate>
#include <QString>

namespace registries {

inline const QString ArquivoConfiguracaoRelatorios = QStringLiteral("c:\\quarvo\\contabilidade\\Tolmek.ini");
inline const QString SecaoConexaoRelatorios = QStringLiteral("TolmekCon");
inline const QString BancoPadraoRelatorios = QStringLiteral("c:\\QUARVO\\CONTABILIDADE\\DADOS\\VARNEO.FDB");

// Key "Database" of [TolmekCon] (default: the suite's standard database path);
// User_Name and Password of that section, or the main connection's when the
// section names no user. A missing file or key only leads to the default path.
platform::ConnectionSettings ConexaoRelatorioAgencias(const platform::ConnectionSettings &principal);

// The report over an open connection.
platform::report::Report RelatorioAgencias(platform::Database &db, const QString &nomeEntidade, const QDate &data);

// Opens the report's connection, builds the report and shows the preview.
// A database that cannot be opened is reported and nothing is shown.
void ImprimeAgencias(const platform::ConnectionSettings &principal, const QString &nomeEntidade);

}
