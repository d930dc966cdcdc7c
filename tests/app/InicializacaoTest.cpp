/*
 * Checks, from tables of cases, which menu command a start argument selects and how the program's
 * version is recorded in the ini file. The version tests compare the saved file byte for byte, so
 * line ends, encoding and the neighbouring keys count as well.
 */
#include "app/Inicializacao.h"
#include "platform/IniFile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using testing_support::TempRoot;
using testing_support::readAll;

TEST(ComandoDoArgumento, FollowsTheArgumentTableInOrder)
{
    // A null governo and an empty one differ: "siai" leaves it unset, while "sim" sets it to an
    // empty text.
    struct Caso {
        const char *argumento;
        const char *comando;   // nullptr: no match
        const char *governo;   // nullptr: governo unchanged
    };
    // Just the one character after the prefix becomes the governo: "sim23" gives "2" and
    // "simulacao" gives "u". Case and trailing spaces matter, so "SIM2" and "siai " match nothing,
    // and "imp" has to match whole, as "impx" shows.
    const Caso casos[] = {
        {"siai", "SIAI1", nullptr},
        {"sim2", "SIM1", "2"},
        {"sim", "SIM1", ""},
        {"sim23", "SIM1", "2"},
        {"SIM2", nullptr, nullptr},
        {"econtas3", "eCONTAS1", "3"},
        {"econtas", "eCONTAS1", ""},
        {"sicap", "SICAP1", nullptr},
        {"importa1", "ImportarapartirdearquivosdoSIM1", nullptr},
        {"imp", "ImportarapartirdeumBancodeumDadosdoSistemaVarneo1", nullptr},
        {"impx", nullptr, nullptr},
        {"gfip", "GFIP1", nullptr},
        {"dirf", "DIRF1", nullptr},
        {"manad", "MANAD1", nullptr},
        {"sagres", "SAGRGES1", nullptr},
        {"siger", "SIGER1", nullptr},
        {"siai ", nullptr, nullptr},
        {"-config", nullptr, nullptr},
        {"", nullptr, nullptr},
        {"simulacao", "SIM1", "u"},
    };
    for (const Caso &c : casos) {
        const auto r = ComandoDoArgumento(QString::fromUtf8(c.argumento));
        if (!c.comando) {
            EXPECT_FALSE(r.has_value()) << c.argumento;
            continue;
        }
        ASSERT_TRUE(r.has_value()) << c.argumento;
        EXPECT_EQ(r->comando.toStdString(), c.comando) << c.argumento;
        if (c.governo) {
            ASSERT_TRUE(r->governo.has_value()) << c.argumento;
            EXPECT_EQ(r->governo->toStdString(), c.governo) << c.argumento;
        } else {
            EXPECT_FALSE(r->governo.has_value()) << c.argumento;
        }
    }
}

TEST(RegistraVersao, KeepsANewerStoredVersionAndRaisesAnOlderOne)
{
    struct Caso {
        QByteArray guardada;   // the Cod line, or empty for none
        bool grava;
        QByteArray esperada;
    };
    const Caso casos[] = {
        {"Cod=1.0.0.9", false, "Cod=1.0.0.9"},
        {"Cod=1.0.0.5", true, "Cod=1.0.0.7"},
        {"Cod=1.0.0.7", true, "Cod=1.0.0.7"},
        {"Cod=", true, "Cod=1.0.0.7"},
        {"Cod=1.0.1.0", false, "Cod=1.0.1.0"},
        {"Cod=versao", true, "Cod=1.0.0.7"},
    };
    for (const Caso &c : casos) {
        TempRoot root;
        // The byte E3 is "ã" in Latin-1; the section name must keep that encoding through the
        // save.
        const QByteArray antes = "[EntidadeAtual]\r\nCaminho=c:\\dados\r\n[Vers\xE3o]\r\n" + c.guardada
                                 + "\r\nLinha=2\r\n[varneoCon]\r\nDatabase=/x.fdb\r\n";
        const QString path = root.write(QStringLiteral("varneo.ini"), antes);
        platform::IniFile ini(path);
        EXPECT_EQ(RegistraVersao(ini), c.grava) << c.guardada.constData();
        // The file is saved even when nothing was recorded, so the rows with a newer version also
        // prove that saving alone changes no byte.
        ini.save();
        QByteArray esperado = antes;
        esperado.replace(c.guardada, c.esperada);
        EXPECT_EQ(readAll(path), esperado) << c.guardada.constData();
    }
}

TEST(RegistraVersao, AddsTheKeyWhenTheSectionHasNone)
{
    TempRoot root;
    const QString path = root.write(QStringLiteral("varneo.ini"), "[varneoCon]\r\nDatabase=/x.fdb\r\n");
    platform::IniFile ini(path);
    EXPECT_TRUE(RegistraVersao(ini));
    ini.save();
    // The section is absent at first, so it is appended after the existing ones, with its key and
    // the same CRLF line ends.
    EXPECT_EQ(readAll(path), QByteArray("[varneoCon]\r\nDatabase=/x.fdb\r\n[Vers\xE3o]\r\nCod=1.0.0.7\r\n"));
}
