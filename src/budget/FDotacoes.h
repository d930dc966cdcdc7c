#pragma once
// The appropriation entry: one appropriation per P.A. and element, its rows
// by fund source beside it, their sum its total.
#include "registries/CadastroBase.h"

#include <QStringList>

namespace platform {
class MainWindow;
}

namespace registries {
class EditorDetalhe;
class TCadastroBase;
}

namespace budget {

const registries::DescricaoCadastro &DescricaoDotacoes();
registries::TCadastroBase *CriaDotacoes(platform::MainWindow &principal);
// The rows by source of an appropriation window.
registries::EditorDetalhe *FontesDaDotacao(registries::TCadastroBase &janela);

// Gives every appropriation the functional-programmatic number of its own
// columns (function, sub-function, programme, P.A., sub-project); returns the
// keys rebuilt and those the database refused.
struct Reconstrucao {
    QStringList reconstruidos, recusados;
};
Reconstrucao ReconstroiNumerosDotacoes(platform::Database &db);
// The rebuild button: asks, needs btnalterar's right, reports the result.
void ReconstroiNumerosClick(registries::TCadastroBase &janela);

}
