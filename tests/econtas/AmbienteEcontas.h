#pragma once
// A database with the entity, the town and the few rows an e-Contas test
// needs, a run state as the window would fill it, and routines that record
// their calls.
#include "econtas/EcontasGerar.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

struct AmbienteEcontas {
    testing_support::TempDatabase banco;
    testing_support::ScriptedPrompt prompt;
    ContextoEcontas ctx;
    QStringList chamadas;    // routines run, in order, with the unit of each
    int relatorios = 0;      // findings reports shown
    std::map<QString, RotinaEcontas> rotinasAntes;

    explicit AmbienteEcontas(int exercicio, const QString &governo = QString())
    {
        rotinasAntes = RotinasEcontas();
        RotinasEcontas().clear();
        db().runScript(QStringLiteral(
                           "INSERT INTO UNIDADEFEDERATIVA VALUES (14, 'Pará', 'PA');"
                           "INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC, CODSIM, CIDADETCMPA) "
                           "VALUES (1, 14, 'Belém', '001', '150140');"
                           "INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTCNPJ, ENTTIPO, ENTEXERCICIO) "
                           "VALUES (1, 'PREFEITURA MUNICIPAL DE BELÉM', ' Belém ', '05105127000109', 1, %1);"
                           "INSERT INTO C_EVENTO (COD_EVENTO, TEL_EVENTO) VALUES (1, 'Empenho');")
                           .arg(exercicio));
        IniciaContextoEcontas(ctx, db(), governo);
        ctx.mostraRelatorioErros = [this] { ++relatorios; };
    }
    ~AmbienteEcontas() { RotinasEcontas() = rotinasAntes; }

    platform::Database &db() { return banco.db(); }

    void unidade(int codigo, const QString &nome, const QString &cnpj = QString())
    {
        db().exec(QStringLiteral("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME, UNICNPJ) VALUES (:C, :N, :J)"),
                  {{QStringLiteral("C"), codigo}, {QStringLiteral("N"), nome}, {QStringLiteral("J"), cnpj}});
    }

    // A routine that records its call and then does what it is given.
    void registra(const QString &nome, std::function<void(ContextoEcontas &)> acao = {})
    {
        RegistraRotinaEcontas(nome, [this, nome, acao](ContextoEcontas &c, platform::Database &) {
            chamadas << QStringLiteral("%1:%2").arg(nome).arg(c.CodigoUG);
            if (acao)
                acao(c);
        });
    }

    // "Gerar" as the window runs it; true when it ran to its end.
    bool gerar() { return platform::runHandler([this] { GerarEcontas(ctx, db()); }); }

    int conta(const QString &sql, const platform::Params &p = {})
    {
        return db().scalar(sql, p).toInt();
    }
};
