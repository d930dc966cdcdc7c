#pragma once
// The court's published files read by the import window: the seven budget
// files (Imp2015Click) into the budget SIM history, and with the registry
// option into the registry and budget with their increment, rounding and
// totals; the procurement files (SpeedButton2Click) added to the procurement
// SIM history.
//
// A file is a kind of the SIM import frame (ImportacaoSim): its fields are
// the court reader's list ("C0:$3;C1:$3;..."), each with the column it fills
// and how it is taken. A run is one transaction: a stop (a missing file, a
// refusal, a conversion error, a database error) leaves every table as it was.
#include "ImportacaoHistoricoSim.h"
#include "platform/Currency.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

namespace platform {
class Database;
}

// How a field of a court file is taken.
enum class UsoCampoTribunal {
    Texto,       // the text as read (cut to its width)
    Inteiro,     // a whole number; anything else is a conversion error
    Valor,       // an amount with "." as decimal point, optional leading "-"
    Dois,        // its first 2 characters
    Rubrica,     // characters 1-12; characters 13-15 go to the second column
    Data,        // yyyy-mm-dd as the whole number yyyymmdd (the second column too)
    DataTexto,   // yyyy-mm-dd as the text yyyymmdd (the database converts it)
    DataMes,     // DataTexto, and mmyyyy into the second column
};

struct CampoTribunal {
    QString coluna;   // "" : not stored
    UsoCampoTribunal uso = UsoCampoTribunal::Texto;
    QString segunda;  // the second column of Rubrica, Data, DataMes
};

// Which lines of a file are taken.
enum class FiltroTribunal {
    Nenhum,
    Orgao,            // the organ field (position) equals MaskEdit2's organ
    OrgaoUnidade,     // the organ and unit fields joined equal MaskEdit2's digits
    MunicipioDeTres,  // the municipality field has 3 characters (programmes)
    TipoDeTres,       // the record kind has 3 characters (procurement)
};

struct ArquivoTribunal {
    QString arquivo;          // name in the folder
    QString titulo, passo;    // Label1, Label2
    QString mensagemVazio;    // a missing or empty file
    QString definicao;        // the reader's fields
    QString tabela;
    std::vector<CampoTribunal> campos;   // one per field of the definition
    std::vector<std::pair<QString, QVariant>> constantes;
    QString colunaCompetencia;           // receives the run's competence
    FiltroTribunal filtro = FiltroTribunal::Nenhum;
    int campoOrgao = 0, campoUnidade = 0;   // 1-based
};

// The seven budget files in the order of the run.
const std::vector<ArquivoTribunal> &ArquivosOrcamentoTribunal();
// The three procurement files and the contracted parties.
const std::vector<ArquivoTribunal> &ArquivosLicitacaoTribunal();

// The frame's kind of a court file: text fields of the definition's widths
// (cut), no governo, empty texts stored as empty texts.
TipoImportacaoSim TipoTribunal(const ArquivoTribunal &arquivo);
// The kind's fields as a reader definition ("C0:$3;C1:$3;...").
QString DefinicaoTribunal(const TipoImportacaoSim &tipo, const ArquivoTribunal &arquivo);

// The line's values as its fields are taken, and the file's constants.
void ConverteLinhaTribunal(RegistroImportacaoSim &registro, const ArquivoTribunal &arquivo);
// A court file of the folder (its name in any case), ";"-separated,
// windows-1252; a missing file reads as empty.
platform::CsvFile LeArquivoTribunal(const QString &pasta, const QString &nome);

// An amount of the court's files: "." the decimal point, an optional leading
// "-". Throws ConversionError otherwise.
Currency ValorTribunal(const QString &texto);
// The increment percentage (MaskEdit4): a decimal with "," as decimal point,
// a trailing "%" and blanks ignored. Throws ConversionError.
Currency PercentualTribunal(const QString &texto);

// The closing steps on the rows per source: every amount times 1 + P/100
// (one statement per table), and every amount with its last `casas` digits
// of cents set to zero, toward zero (casas 1 to 5).
void IncrementaFontesOrcamento(platform::Database &db, const Currency &percentual);
void ArredondaFontesOrcamento(platform::Database &db, int casas);
// The registry's close: the "AA" organs and units deleted, each
// appropriation's and revenue's total the sum of its rows per source, each
// appropriation's budget type its project's.
void TotalizaOrcamentoTribunal(platform::Database &db);

struct ContextoOrcamentoTribunal {
    ContextoHistoricoSim janela;    // competence, folder, filters, registry option, progress
    QString exercicio;              // ExercicioImportacao
    bool incremento = false;        // CheckBox6
    QString percentual;             // MaskEdit4
    bool arredonda = false;         // CheckBox7
    int casas = 0;                  // CasasArredondamento (0: no entry chosen)
    std::function<void(const QString &competencia)> reescreveCompetencia;   // MaskEdit1
    std::function<void(const QString &pasta)> copiaPasta;                   // Edit1
    std::function<void(bool visivel)> grade;                                // DBGrid1
};

// Imp2015Click: the seven budget files; ends with its message or a silent
// abort; a database error reaches the caller. Either way a stop changes nothing.
void ImportaArquivosOrcamentoTribunal(ContextoOrcamentoTribunal &ctx, platform::Database &db);

// SpeedButton2Click: commissions, tenders, contracts of the folder and the
// contracted parties of `contratados` ($VARNEO_ROOT/quarvo/ct.csv), added to
// what is there; a key already stored is passed over.
void ImportaLicitacoesTribunal(ContextoHistoricoSim &ctx, platform::Database &db, const QString &contratados);
// $VARNEO_ROOT/quarvo/ct.csv
QString ArquivoContratadosTribunal();
