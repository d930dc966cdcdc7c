// Prepares the demo database and settings file for scripts/run.sh: the demo
// municipality with its year's budget submitted and a small generated month,
// one of whose payments is the cheque program's demo cheque, with the month's
// payroll and patrimony files to import; and the
// exercise before it, for the history program.
#include "app/AmbienteDemo.h"
#include "demo/ArquivosImportacaoDemo.h"
#include "demo/ChequeDemo.h"
#include "demo/GeradorMesSim.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    try {
        std::printf("%s\n", qPrintable(PreparaAmbienteDemo([](platform::Database &db) {
            const GeradorMesSim mes;
            GeraMesSim(db, mes);
            PreparaChequeDemo(db);
            // The month's payroll and patrimony files for the imports.
            const QString pasta = PastaArquivosImportacaoDemo(mes);
            EscreveArquivosImportacaoDemo(db, mes, pasta);
            std::printf("Arquivos da folha e do patrimônio do mês em %s\n", qPrintable(pasta));
        })));
        // The former exercise the history program imports from.
        const QString anterior = PreparaBancoAnteriorDemo(QStringLiteral("VARNEO2022.FDB"), [](platform::Database &db) {
            GeradorMesSim g;
            g.exercicio = 2022;
            GeraMesSim(db, g);
        });
        std::printf("%s\n", qPrintable(anterior));
    } catch (const VarneoError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
