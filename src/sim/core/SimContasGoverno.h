#pragma once
// The annual government accounts (PCG) of the SIM window before 2023: eleven
// record kinds of one exercise, each staged in its table PCG_<KK><code>,
// read back whole into the lines of <KK><yyyy>.PCG and registered in
// SIM_ARQUIVOS under the exercise with BLOCO "Z".
//
// A kind is data on one frame: its staging table, its columns with their line
// forms, its register rows and its fill, which reads the exercise's tables
// through grouped statements shared by the kinds that need the same sums.
#include <QString>
#include <functional>
#include <vector>

struct SimContexto;
class RegistroEscritoresSim;
namespace platform {
class Database;
}

// How a staged column goes into the line.
enum class FormaColunaPcg {
    Aspas,     // between double quotes, nothing escaped
    Simples,   // as the table returns it as text
    Valor,     // money: two decimals, "." as point, no grouping
};

struct ColunaPcg {
    QString nome;
    FormaColunaPcg forma;
};

// A register row of a kind: the file row (the first) or a control row. The
// total is the sum of the staged column; no column is a total of zero.
struct RegistroPcg {
    QString coluna;
    QString ordem;
};

class PreenchimentoPcg;

struct TipoPcg {
    QString codigo;    // "130"
    QString prefixo;   // "RD"
    QString titulo;    // Label3 and the register's NOME
    std::vector<ColunaPcg> colunas;   // every column of the table, in line order
    std::vector<RegistroPcg> registros;
    std::function<void(PreenchimentoPcg &)> preenche;

    QString tabela() const { return QStringLiteral("PCG_") + prefixo + codigo; }
};

// The eleven kinds in the run's order.
const std::vector<TipoPcg> &TiposContasGovernoSim();

// "Gerar PCG": makes the output folder (level by level), then in one
// transaction deletes the exercise's register rows, empties the staging
// tables and stages, reads back, lines and registers the eleven kinds; the
// files take their names in the output folder once it has committed. A
// failure (a plan account whose code is not a number, a database error)
// leaves the earlier run's rows and files as they were. ModoEnvioSim is 2
// while it runs and 0 afterwards; it asks and shows nothing.
void GeraContasGovernoSim(SimContexto &ctx, platform::Database &db);

// "Button48" of the window before 2023.
void RegistraContasGovernoSim(RegistroEscritoresSim &registro);
