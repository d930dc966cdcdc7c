#pragma once
// The MANAD file (layout 1.0.0.5): the run's context, the one frame (lines in
// windows-1252, counts per record type and block, stage label and bar, blocks 0
// and 9) and block L from the SIM history. A block-L record is a layout table
// (its fields in order: a column of the stage's row, a literal or a rule); a
// source is the list of its stage statements, each mapping columns to fields.
#include "platform/AnsiText.h"
#include "platform/Currency.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <vector>

namespace platform {
class Database;
class Query;
}

namespace federal {

struct ContextoManad {
    QString CodigoMunicipio;         // "Código do Município IBGE:"
    bool BaseSim = true;             // "Gerar com base no SIM"
    QString CompetenciaInicial;      // MMYYYY
    QString CompetenciaFinal;        // MMYYYY
    int Exercicio = 0;               // " Exercício "
    int CodigoExercicio = 0;         // the entity's exercise followed by "00" (2023 gives 202300)
    QString PastaSaida;              // "Pasta de Saída:"

    std::function<void(const QString &)> mostraEtapa;   // the status label
    std::function<void(int)> mostraProgresso;           // the bar
    std::function<void()> processaEventos;
};

// How a run ended before or after its file.
enum class FimManad { Gerado, SemSim, CodigoInvalido };

// "#,##0.00" in the Brazilian form without "." (1234567,89; -5,00); null is "0,00".
QString FormataValorManad(const QVariant &valor);
// A SIM history date, yyyymmdd as text or number, as ddmmyyyy; empty stays empty.
QString DataSimManad(const QVariant &valor);
// A text field: "|" and line breaks become blanks.
QString TextoManad(const QString &texto);
// A competence MMYYYY whose month is 01-12.
bool CompetenciaManadValida(const QString &competencia);
// Whether a competence of the history (MMYYYY) falls within the interval of ini and fim
// (yyyymm of two valid competences), compared by year and then month as the database
// compares its characters 3 to 6 followed by 1 and 2 with them (a null one is outside).
bool CompetenciaNoIntervaloManad(QStringView competencia, QStringView ini, QStringView fim);

// A field of a block-L layout.
struct CampoManad {
    enum Tipo { Coluna, Valor, DataSim, Data, Literal, Regra, Colunas } tipo = Literal;
    QString fonte;   // the column, or the literal
    std::function<QString(const platform::Query &)> regra;
    QStringList colunas = {};   // Colunas: their texts one after another
};
using LayoutManad = std::vector<CampoManad>;

CampoManad Col(const QString &coluna);
CampoManad Val(const QString &coluna);
CampoManad Dat(const QString &coluna);
CampoManad DataCol(const QString &coluna);   // a date column
CampoManad Lit(const QString &texto);
CampoManad Reg(std::function<QString(const platform::Query &)> regra);
CampoManad Cols(const QStringList &colunas);

// The run's lines and counts.
class ArquivoManad {
public:
    void acrescenta(const QString &tipo, const QStringList &campos);
    // The record's fields from the current row of q by the layout.
    void acrescenta(const QString &tipo, const LayoutManad &layout, const platform::Query &q);
    // A line already built (the type and its fields), counted under the type.
    void acrescentaLinha(const QString &tipo, const QString &linha);
    // A type's counts, looked up once by a stage that appends many lines of it.
    struct Contagem {
        int *tipo;
        int *bloco;
    };
    Contagem contagem(const QString &tipo);
    void acrescentaLinha(const Contagem &contagem, const QString &linha);
    int conta(const QString &tipo) const;
    int linhasDoBloco(QChar bloco) const;
    qsizetype total() const { return m_linhas.size(); }
    const platform::AnsiLines &linhas() const { return m_linhas; }

private:
    platform::AnsiLines m_linhas;
    std::map<QString, int> m_porTipo;
    std::map<QChar, int> m_porBloco;
};

// A stage statement of block L: its status text, record type, statement and
// layout; grupo names a column by which the rows come ordered, of which only
// the first row of each value gives a line (a statement wanting the last row of
// each value in some order sorts the rows within the value the other way).
struct EtapaManad {
    QString texto;
    QString tipo;
    QString sql;
    std::vector<std::pair<QString, QVariant>> params;
    LayoutManad layout;
    QString grupo;
    // Rows skipped (whose line is not written): may be empty.
    std::function<bool(const platform::Query &)> omite;
    // The progress bar's total: a count statement on the same parameters; empty, the
    // statement's own rows are counted, unless total is known beforehand (0 or more).
    QString contagem = {};
    qint64 total = -1;
    // Called with every row read, before omite: a pass that also serves another stage.
    std::function<void(const platform::Query &)> visita = {};
    // The lines go in the reverse order of the rows (a statement reading an index backwards).
    bool inversa = false;
};

// The entity values the records read.
struct EntidadeManad {
    QString Nome, Cnpj, Uf, Endereco, Cidade, Cep;
};

// Block L from the SIM history: the stages L050 to L750 in order.
void GeraBlocoLSim(const ContextoManad &ctx, const EntidadeManad &entidade, platform::Database &db,
                   ArquivoManad &arquivo);

// Block L from the accounting tables: the same stages.
void GeraBlocoLContabil(const ContextoManad &ctx, const EntidadeManad &entidade, platform::Database &db,
                        ArquivoManad &arquivo);

// The run of "Gerar": checks, blocks 0, L and 9, MANAD.TXT in the folder.
// Returns the refusal (its message is the window's) or Gerado; a competence
// that is not a month throws ConversionError; database and file errors propagate.
FimManad GeraManad(const ContextoManad &ctx, platform::Database &db);

}
