/*
 * Finds the SQL scripts compiled into the program as resources, puts them in one fixed order and
 * runs them on a database. createDatabase makes the file, runs the whole list through runResource
 * and then calls the caller's fill; runScript picks one script out of the same list by file name.
 * digest condenses a list into one key and follows the order it is given, so it is meant to
 * receive what scripts returns.
 */
#include "Schema.h"

#include "platform/Database.h"
#include "platform/Errors.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

// Resources of a static library must be registered by hand, at global scope.
static void initSchemaResources()
{
    Q_INIT_RESOURCE(varneo_schema_scripts);
}

namespace schema {

QStringList scripts(Content content)
{
    initSchemaResources();
    QStringList found;
    QDirIterator it(QStringLiteral(":/schema"), {QStringLiteral("*.sql")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (content == Content::Structure && path.contains(QStringLiteral("/demo/")))
            continue;
        found << path;
    }
    // The iterator promises no order, so the file name decides across folders: demo/020.sql would
    // run between 010.sql and 030.sql. The full path only settles equal names, which keeps both
    // the run and the digest repeatable.
    std::sort(found.begin(), found.end(), [](const QString &a, const QString &b) {
        const QString fa = QFileInfo(a).fileName(), fb = QFileInfo(b).fileName();
        return fa == fb ? a < b : fa < fb;
    });
    return found;
}

QByteArray digest(const QStringList &scripts)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &script : scripts) {
        QFile file(script);
        if (!file.open(QIODevice::ReadOnly))
            throw DatabaseError(QStringLiteral("Script %1 não encontrado").arg(script));
        // The whole resource path counts, so moving a script to another folder changes the key
        // too. Sizes are in UTF-8 bytes: a script "a" holding "xy" is hashed as 1:a2:xy.
        const QByteArray name = script.toUtf8();
        const QByteArray bytes = file.readAll();
        // Lengths first, so that no two lists of scripts hash the same bytes.
        hash.addData(QByteArray::number(name.size()) + ':' + name + QByteArray::number(bytes.size()) + ':');
        hash.addData(bytes);
    }
    return hash.result().toHex();
}

namespace {

void runResource(platform::Database &db, const QString &script)
{
    QFile file(script);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("Script %1 não encontrado").arg(script));
    try {
        db.runScript(QString::fromUtf8(file.readAll()));
    } catch (const DatabaseError &e) {
        throw DatabaseError(QStringLiteral("%1: %2").arg(QFileInfo(script).fileName(), e.message()));
    }
}

}

void createDatabase(platform::Database &db, const QString &path, Content content, const Fill &fill,
                    ForcedWrites forcedWrites)
{
    platform::createDatabaseFile(path);
    platform::ConnectionSettings settings;
    settings.database = path;
    settings.userName = QStringLiteral("SYSDBA");
    db.configure(settings);
    for (const QString &script : scripts(content))
        runResource(db, script);
    if (fill)
        fill(db);
    if (forcedWrites == ForcedWrites::On) {
        db.close();
        platform::setForcedWrites(path, true, settings.userName);
    }
}

void runScript(platform::Database &db, const QString &fileName)
{
    // Demo scripts are not searched: asking for one ends in the error below.
    for (const QString &script : scripts(Content::Structure))
        if (QFileInfo(script).fileName() == fileName) {
            runResource(db, script);
            return;
        }
    throw DatabaseError(QStringLiteral("Script %1 não encontrado").arg(fileName));
}

}
