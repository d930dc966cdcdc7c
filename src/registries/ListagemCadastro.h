#pragma once
// The printed listing of a registry: the rows of its window's current listing,
// in their current order, under the registries' page header and footer.
#include "platform/Report.h"

#include <QString>
#include <utility>
#include <vector>

namespace platform {
class RowSet;
}

namespace registries {

struct ColunaListagem {
    QString coluna;
    QString titulo;
    double largura = 30;   // mm
    bool dobraAcentos = false;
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

platform::report::Report ListagemCadastro(const platform::RowSet &dados, const QString &titulo,
                                          const std::vector<ColunaListagem> &colunas, const QString &nomeEntidade,
                                          const QDate &data);
// Builds the listing and shows it in the preview.
void ImprimeListagem(const platform::RowSet &dados, const QString &titulo, const std::vector<ColunaListagem> &colunas,
                     const QString &nomeEntidade);

}
