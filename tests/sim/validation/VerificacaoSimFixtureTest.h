#pragma once
// Shared fixture of the checker's tests: a fresh database, a context of the
// competence 03/2024 of the prefeitura's governo 1, and what the run shows.
#include "sim/validation/VerificacaoSim.h"
#include "platform/Database.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <vector>

class VerificacaoTeste : public ::testing::Test {
protected:
    VerificacaoTeste()
    {
        ctx.Competencia = QStringLiteral("032024");
        ctx.Exercicio = 2024;
        ctx.GovernoAtual = 1;
        ctx.TipoGovernoSim = 1;
        ctx.TipoEntidadeSim = 1;
        ctx.mostraStatus = [this](const QString &t) { titulos << t; };
        ctx.mostraTitulo = [this](const QString &t) { legenda = t; };
        ctx.mostraItens = [this](const QString &t) { edit5 = t; };
        ctx.mostraDado = [this](const QString &t) { edit6 << t; };
        ctx.mostraPasso = [this](const QString &t) { label4 = t; };
        ctx.mostraProgressoItens = [this](int p) { barra1.push_back(p); };
        ctx.mostraProgressoGeral = [this](int p) { barra2.push_back(p); };
    }

    platform::Database &db() { return m_temp.db(); }
    // A delete collects its rows at once: later rows read back in the order written.
    void sql(const QString &comando, const platform::Params &params = {})
    {
        testing_support::ExecutaTeste(db(), comando, params);
    }

    // Every finding as "OCORRENCIA3|TABELA|RELACAO|CAMPO|ERRO|OCORRENCIA1|OCORRENCIA2|LINHA", in insertion order.
    QStringList achados()
    {
        QStringList r;
        auto q = db().query(QStringLiteral(
            "SELECT OCORRENCIA3, TABELA, RELACAO, CAMPO, ERRO, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS"));
        q.exec();
        while (q.next())
            r << QStringList{q.text("OCORRENCIA3"), q.text("TABELA"), q.text("RELACAO"), q.text("CAMPO"),
                             q.text("ERRO"), q.text("OCORRENCIA1"), q.text("OCORRENCIA2"),
                             QString::number(q.integer("LINHA"))}
                     .join(u'|');
        return r;
    }
    void esvaziaAchados() { sql(QStringLiteral("DELETE FROM SIM_ERROS")); }

    testing_support::TempDatabase m_temp;
    SimContexto ctx;
    QStringList titulos;
    QString legenda;
    QString edit5;
    QStringList edit6;
    QString label4;
    std::vector<int> barra1;
    std::vector<int> barra2;
};
