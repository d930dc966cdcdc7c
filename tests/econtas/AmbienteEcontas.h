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

    // An account of an event in the e-Contas event table, on side lado.
    void contaEvento(const QString &evento, const QString &conta, int lado)
    {
        db().exec(QStringLiteral("INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) "
                                 "VALUES (:E, :C, :L, :T)"),
                  {{QStringLiteral("E"), QStringLiteral("E") + evento},
                   {QStringLiteral("C"), conta},
                   {QStringLiteral("L"), lado},
                   {QStringLiteral("T"), evento}});
    }

    // The staged REG100 rows in file order: type, number, account, side,
    // amount, key, event.
    QStringList linhasLancamento(const QString &onde = QStringLiteral("1 = 1"))
    {
        QStringList r;
        platform::Query q = db().query(
            QStringLiteral("SELECT * FROM REG100 WHERE %1 ORDER BY REG090, TIPOREGISTRO, SEQUENCIAL, OPERACAO_CONTABIL")
                .arg(onde));
        q.exec();
        while (q.next())
            r << QStringList{q.text(QStringLiteral("TIPOREGISTRO")).trimmed(), q.text(QStringLiteral("SEQUENCIAL")).trimmed(),
                             q.text(QStringLiteral("COD_CONTA")).trimmed(), q.text(QStringLiteral("OPERACAO_CONTABIL")).trimmed(),
                             q.text(QStringLiteral("VALOR")).trimmed(), q.text(QStringLiteral("REG090")).trimmed(),
                             q.text(QStringLiteral("COD_EVENTO")).trimmed()}
                     .join(QLatin1Char(' '));
        return r;
    }

    // The e-Contas findings: TABELA|RELACAO|CAMPO|ERRO|OCORRENCIA1|OCORRENCIA2,
    // and |LINHA when asked.
    QStringList achadosLancamento(bool comLinha = false)
    {
        QStringList r;
        platform::Query q = db().query(QStringLiteral(
            "SELECT * FROM SIM_ERROS WHERE MODULO = 'ECONTAS' ORDER BY TABELA, ERRO, OCORRENCIA1, LINHA"));
        q.exec();
        while (q.next()) {
            QStringList campos{q.text(QStringLiteral("TABELA")), q.text(QStringLiteral("RELACAO")),
                               q.text(QStringLiteral("CAMPO")), q.text(QStringLiteral("ERRO")),
                               q.text(QStringLiteral("OCORRENCIA1")), q.text(QStringLiteral("OCORRENCIA2"))};
            if (comLinha)
                campos << q.text(QStringLiteral("LINHA")).trimmed();
            r << campos.join(QLatin1Char('|'));
        }
        return r;
    }
};
