#pragma once
// Backup and restore of a database through the Firebird services API of the
// client library (the embedded engine's for a local path, the server's for
// "host:path").
#include <QString>
#include <functional>

namespace platform {

struct ConnectionSettings;

// Each line of a service's verbose output, as it comes.
using ServiceLine = std::function<void(const QString &line)>;

// Writes a backup of the connection's database into backupFile. Throws
// DatabaseError with the engine's text.
void backupDatabase(const ConnectionSettings &database, const QString &backupFile, const ServiceLine &line = {});

// Creates the connection's database from backupFile; an existing database is
// replaced only when asked. Throws DatabaseError with the engine's text.
void restoreDatabase(const QString &backupFile, const ConnectionSettings &database, bool replace = false,
                     const ServiceLine &line = {});

// Drops the connection's database (through its server for "host:path").
// Throws DatabaseError with the engine's text.
void dropDatabase(const ConnectionSettings &database);

}
