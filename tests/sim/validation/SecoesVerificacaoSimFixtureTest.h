#pragma once
// Fixture of the tests of single sections: the checker's fixture, the staging
// columns the sections read, one section run at a time and rows by column.
#include "TabelasCadastroFolhaSimFixtureTest.h"
#include "VerificacaoSimFixtureTest.h"

class SecoesTeste : public VerificacaoTeste {
protected:
    SecoesTeste() { testing_support::CompletaTabelasVerificacaoSim(db()); }

    // One section on its own; passos keeps the steps it advanced.
    void verifica(const SecaoVerificacaoSim &s)
    {
        VerificadorSim v(ctx, db());
        v.executaSecao(s);
        passos = v.passos();
    }
    void insere(const QString &tabela, const platform::Params &valores)
    {
        testing_support::InsereLinhaSim(db(), tabela, valores);
    }

    int passos = 0;
};
