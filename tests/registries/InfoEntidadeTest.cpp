/*
 * Checks that loading the entity fills its town and a state name carrying the right article, and
 * that some states get an empty name instead.
 */
#include "registries/InfoEntidade.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using testing_support::TempDatabase;

TEST(TInfoEntidade, StateNameWithItsArticle)
{
    TempDatabase t(schema::Content::WithDemoData);
    TInfoEntidade info;
    info.Carrega(t.db());
    EXPECT_EQ(info.Municipio, QStringLiteral("Serra Azul do Norte"));
    EXPECT_EQ(info.Estado, QStringLiteral("Estado do Ceará"));

    t.db().exec(QStringLiteral("UPDATE ENTIDADE SET ENTUF = 'MG'"));
    TInfoEntidade mg;
    mg.Carrega(t.db());
    EXPECT_EQ(mg.Estado, QString());

    EXPECT_EQ(TInfoEntidade::NomeEstado("BA", "Bahia"), QStringLiteral("Estado da Bahia"));
    // The blank after the name is dropped: "São Paulo " gives "Estado de São Paulo".
    EXPECT_EQ(TInfoEntidade::NomeEstado("SP", "São Paulo "), QStringLiteral("Estado de São Paulo"));
    EXPECT_EQ(TInfoEntidade::NomeEstado("TO", "Tocantins"), QString());
}
