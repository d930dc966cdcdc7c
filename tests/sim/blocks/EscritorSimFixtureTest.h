#pragma once
// Shared fixture of the record writers' tests: a fresh database and the
// context of a prefeitura's governo 1 (municipality "027") at competence
// 05/2023, with its output folder created.
#include "platform/Database.h"
#include "sim/core/SimContexto.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

class EscritorSimTeste : public testing::Test {
protected:
    EscritorSimTeste()
    {
        ctx.CodigoMunicipio = QStringLiteral("027");
        ctx.Competencia = QStringLiteral("052023");
        ctx.Exercicio = 2023;
        ctx.GovernoAtual = 1;
        ctx.TipoGovernoSim = 1;
        ctx.TipoEntidadeSim = 1;
        ctx.PastaSaida = t.folder() + QStringLiteral("/saida");
        QDir().mkpath(ctx.PastaSaida);
    }

    void exec(const char *sql) { t.db().exec(QString::fromUtf8(sql)); }
    int conta(const char *sql) { return t.db().scalar(QString::fromUtf8(sql)).toInt(); }
    QString saida(const QString &nome) const { return ctx.PastaSaida + u'/' + nome; }
    bool existe(const QString &nome) const { return QFile::exists(saida(nome)); }

    testing_support::TempDatabase t;
    SimContexto ctx;
};
