#pragma once
// The printed listing of a registry: the rows of its window's current listing,
// in their current order, under the registries' page header and footer.
#include "platform/MatrixPrint.h"
#include "platform/Report.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace platform {
class Query;
class RowSet;
}

namespace registries {

struct ColunaListagem {
    QString coluna;
    QString titulo;
    double largura = 30;   // mm
    bool dobraAcentos = false;
    // A report variable of each printed row in place of the column (set by
    // the listing's per-row step from VariavelLinha).
    QString variavel{};
    // Printed under the previous column, growing to the height of its text.
    bool abaixo = false;
    bool direita = false;   // right-aligned
};

// A report variable set from each printed row: its text from a column.
struct VariavelLinha {
    QString nome;
    QString coluna;
    std::function<QString(const QVariant &)> texto;
};

extern const QString RodapeCadastros;
extern const QString ContatoCadastros;

// Printable width of the registries' reports (mm).
inline constexpr double LarguraCadastros = 190;
platform::report::Font FonteCadastros(bool negrito);
// The registries' page header (title, entity name with its accents folded,
// "Data:", "Pag.:", column titles with their widths) and footer.
void CabecalhoCadastros(platform::report::Report &r, const QString &titulo, const QString &nomeEntidade,
                        const QDate &data, const std::vector<std::pair<QString, double>> &titulosColunas);

// Replaces the footer text of a registries' report (the contact line stays).
void DefineRodapeCadastros(platform::report::Report &r, const QString &texto);

platform::report::Report ListagemCadastro(const platform::RowSet &dados, const QString &titulo,
                                          const std::vector<ColunaListagem> &colunas, const QString &nomeEntidade,
                                          const QDate &data, const std::vector<VariavelLinha> &variaveis = {});
// Builds the listing and shows it in the preview.
void ImprimeListagem(const platform::RowSet &dados, const QString &titulo, const std::vector<ColunaListagem> &colunas,
                     const QString &nomeEntidade, const std::vector<VariavelLinha> &variaveis = {});

// The registries' matrix-printer listings: on each page "DATA: " and the date
// (line 1, column 70), the title (line 2, column 2), "PÁG.:" and the page
// number "0000" (line 2, columns 70 and 77), dashes on lines 3 and 5, the
// column titles on line 4, one row a line from line 6 to 60, dashes on line
// 62 and the footer text and the contact line on line 63 (columns 2 and 61).
struct ListagemMatricial {
    QString titulo;
    std::vector<std::pair<int, QString>> titulos;   // column, title
    QString rodape = QStringLiteral("SISTEMA DE CONTABILIDADE");
    // The listing component's own title (preview, printer job); empty: titulo.
    QString tituloComponente{};
};
// One printed line: column and text of each field.
using LinhaMatricial = std::vector<std::pair<int, QString>>;
// Every row of the executed query, one line each.
platform::MatrixReport MontaListagemMatricial(const ListagemMatricial &listagem, platform::Query &linhas,
                                              const std::function<LinhaMatricial(const platform::Query &)> &linha,
                                              const QDate &data);

}
