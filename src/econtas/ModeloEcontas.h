#pragma once
// The staging model of the e-Contas return: the REG tables as the database
// creates them (the scripts of schema/econtas, read once), and the one line
// composer. A line is a list of fields per record and layout profile: a column
// of the record's table or a computed value, its width, how it is filled and
// cut. Every line is 1200 characters with "*" last.
#include <QHash>
#include <QStringList>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace platform {
class Query;
}

// One column of a staging table.
struct ColunaEcontas {
    QString nome;
    QString tipo;           // CHAR, VARCHAR, INTEGER, NUMERIC, DATE, BIGINT...
    int largura = 0;        // declared width of CHAR/VARCHAR columns, 0 otherwise
    bool provisoria = false;   // a width of our own where the court leaves it open
};

struct TabelaEcontas {
    QString nome;
    std::vector<ColunaEcontas> colunas;
    // The column of that name; nullptr when the table has none.
    const ColunaEcontas *coluna(const QString &nome) const;
};

// The table of that name as the e-Contas scripts create it. Throws VarneoError
// when no script has such a table.
const TabelaEcontas &TabelaEcontasDe(const QString &nome);
// Every table of the scripts, in their order.
const std::vector<TabelaEcontas> &TabelasEcontas();

// One staged row: its columns' values by name (a column left out reads as null).
class RegistroEcontas {
public:
    RegistroEcontas() = default;
    RegistroEcontas(std::initializer_list<std::pair<QString, QVariant>> valores);
    // The current row of a query, every column of it.
    static RegistroEcontas daConsulta(const platform::Query &consulta);
    // The same with the query's column names read once before (nomesDaConsulta).
    static RegistroEcontas daConsulta(const platform::Query &consulta, const QStringList &nomes);
    static QStringList nomesDaConsulta(const platform::Query &consulta);

    QVariant valor(const QString &coluna) const { return m_valores.value(coluna); }
    bool nulo(const QString &coluna) const { return m_valores.value(coluna).isNull(); }
    // The column's text, "" when null.
    QString texto(const QString &coluna) const;
    void define(const QString &coluna, const QVariant &valor) { m_valores.insert(coluna, valor); }

private:
    QHash<QString, QVariant> m_valores;
};

// What a line takes besides its row.
struct ParametrosLinha {
    int sequencia = 0;          // the line's sequence number
    int numeroLancamento = 0;   // record 100: the entry's number in the file
    int exercicio = 0;
};

// How a value reaches its width.
enum class PreenchimentoCampo {
    Texto,      // left-aligned, blanks on the right; a null is blanks
    Numero,     // zeros on the left; a null is zeros
    ADireita,   // right-aligned, blanks on the left
};

struct CampoLinha {
    QString coluna;   // the record table's column (its width unless largura is set)
    std::function<QString(const RegistroEcontas &, const ParametrosLinha &)> calculo;   // or a computed value
    int largura = 0;
    PreenchimentoCampo preenchimento = PreenchimentoCampo::Texto;
    int ate = 0;      // > 0: the field runs up to this position of the line
};

struct PerfilLinha {
    QString registro;   // "000", "080"...
    QString tabela;     // the staging table of its rows
    std::vector<CampoLinha> campos;
};

// The fields of a layout: a column of the record's table at its width (text
// or zero-filled number), a computed value of a width, the line's sequence
// number in 10 digits, blanks, and FINAL right-aligned in the rest of the line.
// A layout's file takes them with "using namespace campos_econtas".
namespace campos_econtas {
CampoLinha col(const QString &nome, PreenchimentoCampo p = PreenchimentoCampo::Texto);
CampoLinha num(const QString &nome);
CampoLinha calc(int largura, std::function<QString(const RegistroEcontas &, const ParametrosLinha &)> f,
                PreenchimentoCampo p = PreenchimentoCampo::Texto);
CampoLinha sequencia();
CampoLinha brancos(int largura);
CampoLinha finalADireita(int largura);
}

// The line of a row by its profile: each field filled to its width, a longer
// value cut to it. Throws VarneoError when the line is not 1200 characters
// with "*" last (a row without its FINAL).
QString ComporLinha(const PerfilLinha &perfil, const RegistroEcontas &registro, const ParametrosLinha &parametros);

inline constexpr int LarguraLinhaEcontas = 1200;

// Record 100 is written in two forms: the monthly return and the re-save of a
// return from its staged rows.
enum class VarianteLinha100 { Mensal, Regravacao };

// The number a line of the older layouts' header records carries in the
// place of SEQUENCIAL: the line's running number, or the row's stored one.
enum class NumeroLinhaEcontas { Corrido, Armazenado };

// The profiles of the layout from 2018.
const PerfilLinha &PerfilLinha000();
const PerfilLinha &PerfilLinha080();
const PerfilLinha &PerfilLinha090();
const PerfilLinha &PerfilLinha100(VarianteLinha100 variante);
const PerfilLinha &PerfilLinha999();
// The header line of the layouts before 2018: no declaration code of its own
// and no CNPJ, the last declaration's code right after the generation date.
const PerfilLinha &PerfilLinha000Antigo();
// The responsible-person (010) and resource-source (020) lines of the layouts
// before 2018: every column as stored.
const PerfilLinha &PerfilLinha010(NumeroLinhaEcontas numero = NumeroLinhaEcontas::Corrido);
const PerfilLinha &PerfilLinha020(NumeroLinhaEcontas numero = NumeroLinhaEcontas::Corrido);

// The closing fields of a record 100 of the layouts before 2018, after the CPFs.
enum class FechamentoLinha100Antigo {
    Classe132,         // CLASS_REC_DESP, the first 132 of BRANCO2 (the public-sector plan before 2015)
    ClasseLicitacao,   // CLASS_REC_DESP, COD_LICITACAO, the first 84 of BRANCO2 (2015 on)
    Rotulo142,         // BRANCO2 at its 142 (the old plan of accounts)
};
// Record 100 of the layouts before 2018: every column as stored, SEQUENCIAL
// and SEQ_CONTABIL each the line's number or the stored one.
const PerfilLinha &PerfilLinha100Antigo(FechamentoLinha100Antigo fechamento, NumeroLinhaEcontas sequencial,
                                        NumeroLinhaEcontas contabil);

QString MontaLinha000(const RegistroEcontas &registro);
QString MontaLinha080(const RegistroEcontas &registro, int sequencia);
QString MontaLinha090(const RegistroEcontas &registro, int sequencia);
QString MontaLinha100(const RegistroEcontas &registro, int sequencia, int numeroLancamento,
                      VarianteLinha100 variante, int exercicio);
QString MontaLinha999(const RegistroEcontas &registro);

// The classification field (positions 1058-1067) of a record 100 by variant.
QString ClassificacaoLinha100(const QString &classificacao, VarianteLinha100 variante);
// The source field (10 characters after DESC_PROJETO_ATIVIDADE) by exercise.
QString FonteLinha100(const QString &fonte, int exercicio);
