#pragma once
// The printed listing of a registry: the rows of its window's current listing,
// in their current order, under the registries' page header and footer.
#include "platform/Report.h"

#include <QString>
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

platform::report::Report ListagemCadastro(const platform::RowSet &dados, const QString &titulo,
                                          const std::vector<ColunaListagem> &colunas, const QString &nomeEntidade,
                                          const QDate &data);
// Builds the listing and shows it in the preview.
void ImprimeListagem(const platform::RowSet &dados, const QString &titulo, const std::vector<ColunaListagem> &colunas,
                     const QString &nomeEntidade);

}
