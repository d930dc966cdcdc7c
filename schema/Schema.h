#pragma once
// Builds a database of the suite from the scripts of this folder.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class Database;
}

namespace schema {

enum class Content { Structure, WithDemoData };

// The scripts in the order they run (resource paths).
QStringList scripts(Content content);

// A hex key of the scripts' names and contents, in the order they run: any
// change to a script, or a script added, removed or renamed, gives a new key.
QByteArray digest(const QStringList &scripts);

// Fills a database being created, after its scripts ran.
using Fill = std::function<void(platform::Database &)>;

// What a created database is handed over with: forced writes on, as every
// database that keeps accounting; off only for the copies tests work on.
enum class ForcedWrites { On, Off };

// Creates the database file at path, runs the scripts on it through db and
// then fill (when given), all with forced writes off, and sets its forced
// writes as asked before returning; db is left configured for that file
// (closed when they were turned on). Throws DatabaseError.
void createDatabase(platform::Database &db, const QString &path, Content content, const Fill &fill = {},
                    ForcedWrites forcedWrites = ForcedWrites::On);

// Runs the one script of this folder with that file name on db: a table that a
// command makes when the database lacks it. Throws DatabaseError.
void runScript(platform::Database &db, const QString &fileName);

}
