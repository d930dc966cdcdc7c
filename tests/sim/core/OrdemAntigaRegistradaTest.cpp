// Every writer the older window's monthly run names is registered for that
// window, for the eras and entities whose month runs through its ledgers.
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"

#include <gtest/gtest.h>

namespace {

TEST(OrdemAntigaRegistrada, TodosOsEscritoresDoMesAteOsBalancetes)
{
    for (int ano : {2015, 2016, 2018, 2019, 2020, 2022})
        for (int tipo : {1, 2, 3, 5}) {
            CondicoesOrdemSim c;
            c.ano = ano;
            c.tipoEntidade = tipo;
            c.tipoGoverno = tipo == 2 ? 2 : 1;
            QStringList botoes = BotoesDaOrdem(OrdemEscritoresAntiga(c));
            botoes += BotoesDaOrdem(OrdemVerificacaoAntiga(c));
            botoes += BotoesDaOrdem(OrdemBalancetesAntiga(c));
            QStringList faltam;
            for (const QString &b : botoes)
                if (!EscritoresSim().procura(b, JanelaSimAntiga))
                    faltam << b;
            EXPECT_EQ(faltam, QStringList()) << ano << " " << tipo;
        }
}

} // namespace
