#pragma once
// Shared fixture of the per-governo run's checks, marks and repairs: a fresh
// database, the scripted prompt and the window's callbacks recorded.
#include "sim/core/SimPreparacao.h"
#include "platform/Errors.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <vector>

class SimGeracaoTeste : public ::testing::Test {
protected:
    SimGeracaoTeste()
    {
        p.competencia = QStringLiteral("032023");
        p.governo = 1;
        p.exercicio = 2023;
        p.tipoEntidade = 1;
        p.tipoGoverno = 1;
        p.governoPrefeitura = 1;
        p.codigoMunicipio = QStringLiteral("901");
        janela.gravaErro = [this](const AchadoSim &a) { achados.push_back(a); };
        janela.limpaCompetencia = [this] { ++limpezas; };
        janela.mostraEtapa = [this](const QString &t) { etapas << t; };
        janela.habilitaSair = [this] { ++saidas; };
        janela.desabilitaBotoesApoio = [this] { ++desabilitacoes; };
    }

    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &comando, const platform::Params &params = {}) { db().exec(comando, params); }
    int conta(const QString &consulta, const platform::Params &params = {})
    {
        return db().scalar(consulta, params).toInt();
    }
    // The texts shown, in order.
    QStringList textos() const { return prompt.texts(); }

    testing_support::TempDatabase m_temp;
    testing_support::ScriptedPrompt prompt;
    SimParametrosGeracao p;
    SimLigacoesJanela janela;
    std::vector<AchadoSim> achados;
    QStringList etapas;
    int limpezas = 0;
    int saidas = 0;
    int desabilitacoes = 0;
};

// Runs a step that must end the handler with a silent abort.
#define EXPECT_PARA(passo) EXPECT_THROW(passo, SilentAbort)
