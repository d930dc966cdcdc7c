#pragma once
// The stand-alone procurement generator's run (window USimLicitacao): the
// entity's context, the competence and its folder, the gates of a run
// (accounting kept here, municipality code, later competences, a generated or
// locked competence), its order of writers on the frame's order runner, the
// outcome questions, the exercise's lock row and the clearing of a competence.
#include "platform/Currency.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimContexto.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace platform {
class Database;
}

inline const QString AvisoEmpenhoSimLicitacao = QStringLiteral(" O SIM deverá ser gerado pelo sistema Varneo ");

// True when the accounting table EMPENHO holds a row: the generator refuses to work.
bool ContabilidadeNoBancoSimLicitacao(platform::Database &db);

// The entity as the window reads it at its creation.
struct EntidadeSimLicitacao {
    QString cidade;                 // ENTCIDADE
    int tipo = 0;                   // ENTTIPO
    QString cep;                    // ENTCEP
    int exercicio = 0;              // ENTEXERCICIO
    std::optional<int> cidadeCod;   // the city row found by name
    QString codigoSim;              // its CODSIM
    QString nomeCidade;             // its CIDADEDESC
};
EntidadeSimLicitacao CarregaEntidadeSimLicitacao(platform::Database &db);

// MMYYYY of a month (0 January, -1 none: "00") and a year.
QString CompetenciaSimLicitacao(int mes, int ano);
// <root>/quarvo/sim/<code>/pre|cam|fun/<competence>; empty unless the code is three digits.
QString PastaSimLicitacao(const QString &codigo, int tipoEntidade, const QString &competencia);
// Stores CODSIM of the city row for a code of exactly three digits; false (nothing stored) otherwise.
bool GravaCodigoSimLicitacao(platform::Database &db, std::optional<int> cidadeCod, const QString &codigo);

// A competence is locked when a FERIADO row of type 99 ends on its last day
// and its FERSITUACAO is not 1.
bool CompetenciaBloqueadaSimLicitacao(platform::Database &db, const QString &competencia);
// Replaces the exercise's SIM lock rows by one ending on the competence's last day.
void GravaBloqueioSimLicitacao(platform::Database &db, const QString &competencia);

// The register row of a generator file: LINHAS six digits (empty for 0),
// NOME a-z upper-cased, SOMATORIO "#,##0.00" (empty for 0), MESANO the
// window's competence. The lines are saved first when there are any.
void GravaArquivoSimLicitacao(SimContexto &ctx, platform::Database &db, const QString &codArq, const QString &arquivo,
                              const QString &nome, const QString &bloco, const QString &ordem, int linhas,
                              const Currency &somatorio);
// The register row alone (the lines saved already).
void RegistraArquivoSimLicitacao(SimContexto &ctx, platform::Database &db, const QString &codArq,
                                 const QString &arquivo, const QString &nome, const QString &bloco,
                                 const QString &ordem, int linhas, const Currency &somatorio);

// What the run needs of its window.
struct LigacoesSimLicitacao {
    std::function<void(const QString &texto)> mostraRotulo;   // Label3
    std::function<void(int geral, int itens)> zeraBarras;     // both bars to 0
    std::function<void()> relatorioErros;                     // the shared error report
    std::function<void(const QString &pasta)> abrePasta;      // Explorer
    std::function<void()> focoCodigo;                         // Edit1
    const RegistroEscritoresSim *escritores = nullptr;        // EscritoresSimLicitacao() when unset
};

// Deletes the competence's ??YYYYMM.LCO files (an undeletable one named, the
// rest go on), then, in one transaction, the rows of the competence and later
// ones of the seven tender tables; contracts, parties and the register stay.
void LimpaCompetenciaLicitacao(SimContexto &ctx, platform::Database &db, const LigacoesSimLicitacao &ligacoes);

// The generator's order: the nine writers and the checker; "Final TXT" runs after the outcome.
std::vector<PassoOrdemSim> OrdemSimLicitacao();
inline const QString FinalSimLicitacao = QStringLiteral("Final TXT");
// The writers of the generator, by button ("CL-503" ... "Checa", "Final TXT").
RegistroEscritoresSim &EscritoresSimLicitacao();

// "Gerar o S.I.M.": the gates, the writers and checker, the outcome and the file step.
void GeraSimLicitacao(SimContexto &ctx, platform::Database &db, const LigacoesSimLicitacao &ligacoes);
