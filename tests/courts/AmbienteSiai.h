#pragma once
// The SIAI annex tests' setting: a fresh database and root, a context of one
// bimester of 2024 with a fixed header time, and the output folder made; an
// annex written and read back, or compared with its expected file.
#include "courts/SiaiAnexos.h"

#include "TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

#include <initializer_list>

struct AmbienteSiai {
    testing_support::TempRoot root;
    testing_support::TempDatabase t;
    courts::ContextoSiai ctx;

    explicit AmbienteSiai(int bimestre)
    {
        using namespace Qt::StringLiterals;
        ctx.relogio = [] { return QTime(10, 20, 30); };
        ctx.Exercicio = 2024;
        ctx.Bimestre = bimestre;
        courts::DefineBimestreSiai(ctx);
        ctx.DataGeracao = u"15/05/2024"_s;
        ctx.CodigoTcm = u"123"_s;
        ctx.NomeUnidadeGestora = u"Secretaria de Finanças"_s;
        ctx.PastaSaida = courts::PastaPadraoSiai(u"123"_s);
        ctx.TipoEntidadeSiai = u"1"_s;
        QDir().mkpath(pasta());
    }
    platform::Database &db() { return t.db(); }
    QString pasta() const { return root.path() + QStringLiteral("/quarvo/siai/123"); }
    void insere(std::initializer_list<const char *> comandos)
    {
        for (const char *sql : comandos)
            testing_support::ExecutaTeste(db(), QString::fromUtf8(sql));
    }
    QString arquivo(const courts::AnexoSiai &anexo) const { return pasta() + u'/' + anexo.arquivo; }
    QStringList gera(void (*escritor)(courts::ContextoSiai &, platform::Database &), const courts::AnexoSiai &anexo)
    {
        escritor(ctx, db());
        return platform::readAnsiLines(arquivo(anexo));
    }
    // The annex's file against its expected file of the same name under courts/.
    void confere(const courts::AnexoSiai &anexo)
    {
        using namespace Qt::StringLiterals;
        EXPECT_EQ(testing_support::readAll(arquivo(anexo)),
                  testing_support::readAll(testing_support::fixturePath(u"courts/"_s + anexo.arquivo)));
    }
};
