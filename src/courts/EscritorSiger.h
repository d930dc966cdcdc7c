#pragma once
// The SIGER return without its window: the run context, the one writer frame
// of its "|"-separated files and the run. A writer is data: its stage texts,
// its staging table and columns (text or amount, each computed from the
// source row), the source statement with its unit filter, the read-back order
// and the line's fields, and the file name. The frame empties the table,
// stages every source row through one prepared INSERT and reads the table
// back, all in one transaction, then writes the file.
#include "platform/CsvReader.h"
#include "platform/Currency.h"
#include "platform/Database.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

namespace courts {

struct ContextoSiger {
    int Exercicio = 2017;   // "Exercicio:"
    int CodigoUG = 0;       // the managing unit; below 1 the whole entity
    QString Pasta;          // the local folder of "C:\QUARVO\"; empty: PastaSiger()

    // What the window shows; each may be empty.
    std::function<void(const QString &)> mostraEstagio;   // the status label
    std::function<void(const QString &)> mostraItem;      // the item box
    std::function<void(int)> mostraProgresso;             // the bar, 0 to 100 (SAE only)
    std::function<void()> processaEventos;

    QString pasta() const;
    bool porUnidade() const { return CodigoUG >= 1; }
};

// "C:\QUARVO\" on this platform.
QString PastaSiger();

enum class TipoColunaSiger {
    Texto,   // written as stored
    Valor,   // an amount: two decimals, "." as point
    Data,    // a date, written dd/mm/yyyy
};

// One column of a staging table: its name, its kind and its value for the
// current source row and entry (a source row of the journal gives several
// entries; every other writer one, entry 0). A column outside the line (an
// ordering key) is staged all the same.
struct ColunaSiger {
    QString nome;
    TipoColunaSiger tipo = TipoColunaSiger::Texto;
    std::function<QVariant(const platform::Query &fonte, const ContextoSiger &ctx, int entrada)> valor;
};

// The common columns: a source column's text (null ""), a source column's
// amount (null 0), a fixed text.
ColunaSiger TextoSiger(const QString &nome, const QString &campo);
ColunaSiger ValorSiger(const QString &nome, const QString &campo);
ColunaSiger FixoSiger(const QString &nome, const QString &texto);
// A text column made from a source column's text.
ColunaSiger FormaSiger(const QString &nome, const QString &campo, const std::function<QString(const QString &)> &forma);

// A later part of a file: the rows of another staging table that meet a
// condition, in an order, with the writer's line fields.
struct ParteSiger {
    QString tabela;
    QString condicao;
    QString ordem;
};

// One source of a writer's staging rows.
// A section and a writer are written as designated initializers; a field
// left out is empty.
struct SecaoSiger {
    QString estagio = {};   // the status text while staging; empty leaves the label
    // The source statement; "{FILTRO}" stands where the unit filter goes
    // (" AND EXISTS ..." on the organ and unit below, or nothing).
    QString fonte = {};
    QString orgao = {}, unidade = {};
    std::function<platform::Params(const ContextoSiger &)> parametros = {};
    std::vector<ColunaSiger> colunas = {};   // every section of a writer names the same columns in the same order
    // The entries a source row gives, in order; empty: one, entry 0.
    std::function<std::vector<int>(const platform::Query &fonte)> entradas = {};
    QString item = {};      // shown in the item box: a staging column's value, else a source column
};

struct EscritorSiger {
    QString botao = {};     // the writer's name in the run
    QString escrita = {};   // the status text while writing
    QString tabela = {};
    std::vector<SecaoSiger> secoes = {};   // staged in order, one staging count (SEQ) across them
    QString ordem = {};     // the read-back's order; ties keep the staging order
    // The line's fields, staging columns; "#" is the line's number in the
    // file, ten digits from 0000000001.
    QStringList linha = {};
    // A text field's form in the line, by column (the staged text otherwise).
    std::map<QString, std::function<QString(const QString &)>> formas = {};
    std::vector<ParteSiger> partes = {};   // read after the table, in order
    QString arquivo = {};
};

// A count as ten digits, zero-filled: 0000000001.
QString NumeroSiger(qint64 numero);
// An amount of the files: two decimals, "." as point, no grouping, "-" first.
QString ValorTextoSiger(const Currency &valor);
// A code cut into parts of the given widths, from the first character on,
// joined by "." ("11125001", {1,1,1,1,2,1,1} -> "1.1.1.2.50.0.1").
QString PosicoesSiger(const QString &codigo, std::initializer_list<int> larguras);
// A writer's sums grouped once by their key: one UNION ALL of the key list's
// rows and of every sum's rows, grouped by the key (columns CHAVE and each
// sum's, 0 without rows). Joined to the list of rows by an inner join on the
// key, it is read once for the whole file.
struct RamoSiger {
    QString chave;   // the key of the row
    QString valor;   // the amount it adds (negative to subtract)
    QString de;      // "FROM ... [WHERE ...]"
};
struct SomaSiger {
    QString coluna;
    std::vector<RamoSiger> ramos;
};
QString SomasSiger(const QString &chaveLista, const QString &deLista, const std::vector<SomaSiger> &somas);

// The source statement with the unit filter put in.
QString FonteSiger(const SecaoSiger &secao, const ContextoSiger &ctx);

// One writer: stage, read back, write its file (0 bytes without a row).
// Any failure (a refused insert included) throws, the file not written.
void EscreveSiger(platform::Database &db, ContextoSiger &ctx, const EscritorSiger &escritor);

// The file names a run deletes from the folder, in any case.
const QStringList &ArquivosSiger();

// The run's writers, in order.
const std::vector<const EscritorSiger *> &EscritoresSiger();

// "Gerar Arquivos": the folder made when missing, the SIGER files deleted,
// the writers in order, then "Arquivos Gerados na pasta <folder>".
void GeraSiger(platform::Database &db, ContextoSiger &ctx,
               const std::vector<const EscritorSiger *> &escritores = EscritoresSiger());

// "SAE": SAE.CSV, the electronic-audit file (not part of the run). A unit
// without a liquidator shows its message and ends with SilentAbort, no file
// written. Any other failure throws, no file written.
void GeraSae(platform::Database &db, ContextoSiger &ctx);
// Its amounts "1234,50" and quantities "1,5000".
QString ValorSae(const Currency &valor);
QString QuantidadeSae(const Currency &valor);

// The one-off loading tools.
// The import folder of "BP": [SIGER] PastaImportacao, default "C:\QUARVO\SIGER\", mapped.
QString PastaImportacaoSiger();
// "SIM": SIM_BR of 201700 from SIM_RE201, SIM_TR401 and SIM_AT402, the
// municipality code from [SIGER] CodigoMunicipio (empty: VarneoError naming
// it); a row already loaded is skipped; "Importado Talões de Receita".
void ImportaTaloesSiger(platform::Database &db, ContextoSiger &ctx);
// "BP": BAIXA.txt of the import folder (";", four texts); FileError naming it
// when missing or unreadable.
platform::CsvFile LeBaixasSiger();
// The disposals of the file's lines as SIM_RB982 rows of 122019, then
// RB201912.PAT from every such row (no file without one), then "OK".
void BaixaBensSiger(platform::Database &db, ContextoSiger &ctx, const platform::CsvFile &baixas);

// The budget-execution, the credit and budget and the journal writers.
const EscritorSiger &EscritorBO01();
const EscritorSiger &EscritorBO02();
const EscritorSiger &EscritorBO03();
const EscritorSiger &EscritorBO04();
const EscritorSiger &EscritorCAM03();
const EscritorSiger &EscritorD002A();
const EscritorSiger &EscritorD002B();
const EscritorSiger &EscritorD006();
const EscritorSiger &EscritorD011();
const EscritorSiger &EscritorDiario();

}
