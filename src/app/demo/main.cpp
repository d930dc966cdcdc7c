// Prepares the demo database and settings file for scripts/run.sh: the demo
// municipality with its year's budget submitted and a small generated month,
// one of whose payments is the cheque program's demo cheque, with the month's
// payroll and patrimony files to import; the exercise before it, for the
// history program and the DIRF; and the empty exercise after it, for the
// budget copy.
#include "app/AmbienteDemo.h"
#include "demo/ArquivosImportacaoDemo.h"
#include "demo/ChequeDemo.h"
#include "demo/DemoFederal.h"
#include "demo/DemoSimAntigo.h"
#include "demo/DemoTribunais.h"
#include "demo/EcontasDemo.h"
#include "demo/GeradorMesSim.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// One step of the preparation, shown at once (the output may be a pipe).
void passo(const char *texto)
{
    std::printf("%s\n", texto);
    std::fflush(stdout);
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    try {
        passo("Preparando o ambiente de demonstração...");
        std::printf("%s\n", qPrintable(PreparaAmbienteDemo([](platform::Database &db) {
            passo("Banco de demonstração criado; gerando o mês de demonstração...");
            const GeradorMesSim mes;
            GeraMesSim(db, mes);
            passo("Preparando o cheque de demonstração...");
            PreparaChequeDemo(db);
            passo("Preparando os dados das prestações aos tribunais...");
            PreparaTribunaisDemo(db, mes);
            passo("Preparando o e-Contas do mês...");
            PreparaEcontasDemo(db);
            passo("Registrando a estrutura do exercício anterior...");
            PreparaEstruturaAnteriorDemo(db, mes.exercicio - 1);
            // The month's payroll and patrimony files for the imports.
            passo("Gravando os arquivos da folha e do patrimônio do mês...");
            const QString pasta = PastaArquivosImportacaoDemo(mes);
            EscreveArquivosImportacaoDemo(db, mes, pasta);
            std::printf("Arquivos da folha e do patrimônio do mês em %s\n", qPrintable(pasta));
            std::printf("Baixa de bens do SIGER em %s\n", qPrintable(EscreveBaixaSigerDemo()));
        })));
        std::fflush(stdout);
        // The former exercise the history program imports from.
        passo("Preparando o banco do exercício anterior...");
        const QString anterior = PreparaBancoAnteriorDemo(QStringLiteral("VARNEO2022.FDB"), [](platform::Database &db) {
            passo("Banco do exercício anterior criado; gerando o seu mês...");
            PreencheSimAntigoDemo(db, 2022);
            passo("Retendo os tributos federais dos pagamentos do exercício anterior...");
            PreparaRetencoesFederaisDemo(db);
        });
        std::printf("%s\n", qPrintable(anterior));
        // One entity's database per exercise for the SIM window before 2023.
        for (const int exercicio : ExerciciosSimAntigoDemo) {
            passo("Preparando o banco de um exercício anterior para a janela do SIM...");
            std::printf("%s\n", qPrintable(PreparaBancoAnteriorDemo(ArquivoSimAntigoDemo(exercicio),
                                                                    [exercicio](platform::Database &db) {
                                                                        PreencheSimAntigoDemo(db, exercicio);
                                                                    })));
        }
        // The next exercise, empty, for the budget copy.
        passo("Preparando o banco vazio do exercício seguinte...");
        std::printf("%s\n", qPrintable(PreparaBancoSeguinteDemo(QStringLiteral("VARNEO2024.FDB"), [](platform::Database &db) {
                        PreparaExercicioSeguinteDemo(db, GeradorMesSim{}.exercicio + 1);
                    })));
    } catch (const VarneoError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
