#pragma once
// Builds a database of the suite from the scripts of this folder.
#include <QByteArray>
#include <QString>
#include <QStringList>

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

// Creates the database file at path and runs the scripts on it through db,
// which is left configured for that file. Throws DatabaseError.
void createDatabase(platform::Database &db, const QString &path, Content content);

// Runs the one script of this folder with that file name on db: a table that a
// command makes when the database lacks it. Throws DatabaseError.
void runScript(platform::Database &db, const QString &fileName);

}
