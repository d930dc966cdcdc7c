// Fills a new database file with the demo municipality and a generated month
// of N documents (scripts/gera-mes.sh [N] [database path]).
#include "demo/GeradorMesSim.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "schema/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>

// Exit codes are 2 for a document count that cannot be used, 1 for a database file that already
// exists or a caught VarneoError, and 0 once the month is written.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    GeradorMesSim g;
    g.documentos = 1000;
    if (args.size() > 1) {
        bool ok = false;
        g.documentos = args[1].toInt(&ok);
        // toInt yields 0 for text such as "abc", so ok is what tells that apart from a real 0,
        // which is accepted.
        if (!ok || g.documentos < 0) {
            std::fprintf(stderr, "uso: %s [N] [banco]\n  N: documentos do mês (inteiro >= 0)\n", argv[0]);
            return 2;
        }
    }
    // Made absolute first, so that the existence test, the folder creation, the new database and
    // the messages all name the same file.
    const QString caminho = QFileInfo(args.size() > 2 ? args[2] : QStringLiteral("MES-SIM.FDB")).absoluteFilePath();
    if (QFileInfo::exists(caminho)) {
        std::fprintf(stderr, "O arquivo %s já existe: informe um banco novo.\n", qPrintable(caminho));
        return 1;
    }
    try {
        QDir().mkpath(QFileInfo(caminho).absolutePath());
        QElapsedTimer relogio;
        relogio.start();
        platform::Database db(QStringLiteral("geracao"));
        qint64 criacao = 0;
        schema::createDatabase(db, caminho, schema::Content::WithDemoData, [&](platform::Database &banco) {
            // restart returns the milliseconds since start and begins again at zero: criacao gets
            // the time up to this callback, geracao the time after it.
            criacao = relogio.restart();
            GeraMesSim(banco, g);
        });
        const qint64 geracao = relogio.elapsed();
        db.close();
        std::printf("%s: %d documentos de %02d/%d (banco criado em %.1f s, mês gerado em %.1f s)\n",
                    qPrintable(caminho), g.documentos, g.mes, g.exercicio, criacao / 1000.0, geracao / 1000.0);
    } catch (const VarneoError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
