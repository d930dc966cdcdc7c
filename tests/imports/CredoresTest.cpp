/*
 * Feeds small creditor files in two layouts to the import and compares the persons that end up in
 * PESSOA, the messages given and, in one test, the window's grid and gauge. Each test writes its
 * file under a temporary root, lets ArquivoCredores() or the window find it, runs the import and
 * reads the result through pessoas(). The fixture registers two cities and one person beforehand,
 * so that city lookup and duplicate documents can be checked. That person has code 900, which
 * pessoas() leaves out.
 */
#include "imports/Credores.h"
#include "imports/FImpCredor.h"

#include "TestSupport.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

#include <QProgressBar>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace imports;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

// The trailing space belongs to the message; the tests compare the whole text.
const QString Sucesso = QStringLiteral("Arquivos do Sim Importados com Sucesso! ");

// Builds a line of n comma-separated fields in which just the given positions are filled.
// Positions count from 1, as in the file layout, and must lie between 1 and n. Values are not
// quoted, so a comma inside one would shift the fields after it.
QString campos(int n, std::initializer_list<std::pair<int, const char *>> valores)
{
    QStringList f(n);
    for (const auto &[pos, valor] : valores)
        f[pos - 1] = QString::fromUtf8(valor);
    return f.join(u',');
}

// Encodes the lines as the import expects them on disk: ANSI text, with each line ended by CR LF,
// the last one included.
QByteArray arquivo(const QStringList &linhas)
{
    QByteArray bytes;
    for (const QString &l : linhas)
        bytes += platform::toAnsi(l) + "\r\n";
    return bytes;
}

class Credores : public testing::Test {
protected:
    void SetUp() override
    {
        banco.db().exec(QStringLiteral(
            "INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVADESC, UNIFEDERATIVASIGLA) "
            "VALUES (23, 'CEARÁ', 'CE')"));
        banco.db().exec(QStringLiteral(
            "INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (2304400, 23, 'Fortaleza')"));
        // The leading space and the capitals are deliberate: the first test's file says
        // "maracanaú" and must still find code 2307650.
        banco.db().exec(QStringLiteral(
            "INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (2307650, 23, ' MARACANAÚ')"));
        // A registry of an older database, whose documents kept their punctuation.
        ASSERT_TRUE(banco.db().execSchema(QStringLiteral("ALTER TABLE PESSOA ALTER PESCNPJ TYPE VARCHAR(18)")));
        // The punctuated number takes 18 characters, which is why the column is widened first.
        banco.db().exec(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ) VALUES (900, "
                                       "'JÁ CADASTRADA', 1, '07.954.480/0001-79')"));
    }

    bool importa(OrigemCredores origem, const QString &caminho)
    {
        return platform::runHandler([&] { ImportaCredores(banco.db(), origem, caminho); });
    }

    QStringList pessoas()
    {
        QStringList r;
        // Each person becomes one text of 16 parts. In SQL a NULL makes the whole concatenation
        // NULL, hence the COALESCE around the optional columns. Those that fall back to '-' let a
        // test tell a column left NULL from one holding an empty text; those that fall back to ''
        // do not.
        platform::Query q = banco.db().query(QStringLiteral(
            "SELECT PESNOME || '|' || PESTIPO || '|' || COALESCE(PESCNPJ, '') || '|' || COALESCE(PESCPF, '') || '|' "
            "|| COALESCE(PESENDERECO, '') || '|' || COALESCE(PESBAIRRO, '') || '|' || COALESCE(PESCIDADE, '-') || "
            "'|' || COALESCE(PESUF, '') || '|' || COALESCE(PESCEP, '') || '|' || COALESCE(PESTELEFONE, '') || '|' "
            "|| COALESCE(PESFAX, '-') || '|' || COALESCE(PESINSCMUNICIPAL, '-') || '|' || COALESCE(PESCGF, '-') "
            "|| '|' || COALESCE(PESRG, '-') || '|' || COALESCE(PESORGAO, '-') || '|' || COALESCE(PESUFRG, '-') "
            "FROM PESSOA WHERE PESCOD <> 900 ORDER BY PESCOD"));
        q.exec();
        while (q.next())
            r << q.value(0).toString();
        return r;
    }

    TempRoot raiz;
    TempDatabase banco;
};

TEST_F(Credores, TheOtherVendorsFileAddsEachNewDocumentOnceWithItsPunctuationLeftOut)
{
    const QStringList linhas{
        campos(29, {{1, "1"}, {2, "J"}, {3, "COMERCIAL SÃO JOSÉ DE MATERIAIS PARA CONSTRUÇÃO LTDA ME"},
                    {5, "RUA DAS FLORES 10"}, {6, "CENTRO"}, {7, " Fortaleza "}, {8, "CE"}, {9, "60000-123"},
                    {10, " 085"}, {11, "33334444 "}, {13, "32221111"}, {19, "123456789012345"},
                    {28, "12.345.678/0001-90"}, {29, "06.123.456-7"}}),
        campos(29, {{1, "2"}, {2, "F"}, {3, "MARIA DAS DORES"}, {5, "RUA B"}, {6, "JARDIM"}, {7, "maracanaú"},
                    {8, "CE"}, {9, "61900-000"}, {10, "085"}, {11, "99998888"}, {13, "11112222"},
                    {20, "123.456.789-09"}, {22, "2001010"}, {23, "SSPCE"}, {24, "CE"}}),
        // Neither J nor F; a document a punctuated registry row holds; the first line's document again.
        campos(29, {{2, "X"}, {3, "NINGUÉM"}, {28, "98.765.432/0001-10"}}),
        campos(29, {{2, "J"}, {3, "OUTRO NOME"}, {28, "07.954.480/0001-79"}}),
        campos(29, {{2, "J"}, {3, "REPETIDA"}, {7, "FORTALEZA"}, {28, "12.345.678/0001-90"}}),
        // An individual without CPF.
        campos(29, {{2, "F"}, {3, "SEM CPF"}}),
    };
    const QString caminho = raiz.write(QStringLiteral("quarvo/contabilidade/XXPESS.TXT"), arquivo(linhas));
    // No settings file has been written in this test, so the path found here is the one used
    // without any setting.
    EXPECT_EQ(ArquivoCredores(OrigemCredores::Orvane, platform::IniFile(platform::settingsFilePath())), caminho);
    ScriptedPrompt prompt;
    ASSERT_TRUE(importa(OrigemCredores::Orvane, caminho));
    EXPECT_EQ(prompt.texts(), QStringList{Sucesso});
    // The first name is cut to 50 characters, ending in "LT", and 123456789012345 to its first ten
    // digits. Area code and number are trimmed and joined: " 085" and "33334444 " give
    // 08533334444. J is stored as type 1 and F as type 2. The individual's field 13 holds
    // 11112222, yet PESFAX stays NULL, whereas the company's field 13 becomes its fax.
    const QStringList esperadas{
        QStringLiteral("COMERCIAL SÃO JOSÉ DE MATERIAIS PARA CONSTRUÇÃO LT|1|12345678000190||RUA DAS FLORES 10|"
                       "CENTRO|2304400|CE|60000123|08533334444|08532221111|1234567890|061234567|-|-|-"),
        QStringLiteral("MARIA DAS DORES|2||12345678909|RUA B|JARDIM|2307650|CE|61900000|08599998888|-|-|-|2001010|"
                       "SSPCE|CE"),
    };
    EXPECT_EQ(pessoas(), esperadas);
    const QString ultima = banco.db().scalar(QStringLiteral("SELECT MAX(PESCOD) FROM PESSOA WHERE PESCOD <> 900")).toString();
    // GEN_ID with a step of 0 reads the generator without advancing it. Equality shows that the
    // codes were drawn from it and that the skipped lines, which come after the added ones, used
    // up none. Person 900 is excluded because its code was set by hand.
    EXPECT_EQ(ultima, banco.db().scalar(QStringLiteral("SELECT GEN_ID(GEN_PESSOA_ID, 0) FROM RDB$DATABASE")).toString());
    // The file offered "OUTRO NOME" for this same document; a registered person keeps the name it
    // has.
    EXPECT_EQ(banco.db().scalar(QStringLiteral("SELECT PESNOME FROM PESSOA WHERE PESCOD = 900")).toString(),
              QStringLiteral("JÁ CADASTRADA"));

    // A second run adds nothing.
    ASSERT_TRUE(importa(OrigemCredores::Orvane, caminho));
    EXPECT_EQ(pessoas(), esperadas);
}

TEST_F(Credores, TheOlderProductsFileTakesItsLayoutAndItsNameFromTheSettings)
{
    // Without the setting: a message naming it, nobody added.
    {
        ScriptedPrompt prompt;
        const platform::IniFile ini(platform::settingsFilePath());
        EXPECT_TRUE(ArquivoCredores(OrigemCredores::Quarvo, ini).isEmpty());
        // The empty path goes into the import on purpose. The run still counts as completed, but
        // its single message names the missing setting in place of the success text.
        ASSERT_TRUE(importa(OrigemCredores::Quarvo, ArquivoCredores(OrigemCredores::Quarvo, ini)));
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_TRUE(prompt.texts().front().contains(QStringLiteral("[Credores] ArquivoQuarvo")));
        EXPECT_TRUE(pessoas().isEmpty());
    }
    raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"), "[Credores]\r\nArquivoQuarvo=CREDORES.TXT\r\n");
    // The first line has its name in field 2 and no J or F, and is stored as type 1; the second
    // has F in field 2 and its name in field 3. The third has no document number and adds nobody.
    const QString caminho = raiz.write(
        QStringLiteral("quarvo/contabilidade/CREDORES.TXT"),
        arquivo({campos(26, {{1, "00001"}, {2, "PAPELARIA ÁGUA VIVA"}, {5, "AV. CENTRAL"}, {6, "100"}, {7, "ALDEOTA"},
                             {8, "60150000"}, {9, "FORTALEZA"}, {10, "CE"}, {11, " 8532001000"}, {12, "8532001001 "},
                             {13, "11222333000144"}, {16, "06987654"}, {19, "7"}}),
                 campos(26, {{2, "F"}, {3, "JOÃO PAULO"}, {5, "RUA C"}, {6, "5"}, {7, "CENTRO"}, {9, "Fortaleza"},
                             {10, "CE"}, {11, "85999990000"}, {15, "98765432100"}, {25, "SSP"}}),
                 campos(26, {{2, "J"}, {3, "SEM DOCUMENTO"}})}));
    // Read again because the settings file was written after the first block had built its own
    // copy.
    const platform::IniFile ini(platform::settingsFilePath());
    ASSERT_EQ(ArquivoCredores(OrigemCredores::Quarvo, ini), caminho);
    ScriptedPrompt prompt;
    ASSERT_TRUE(importa(OrigemCredores::Quarvo, caminho));
    EXPECT_EQ(prompt.texts(), QStringList{Sucesso});
    // Street and number are joined with a comma, as in "AV. CENTRAL,100". The last part of the
    // second person, CE, can come only from field 10, the state of the address, as no other field
    // of that line holds it.
    EXPECT_EQ(pessoas(),
              (QStringList{QStringLiteral("PAPELARIA ÁGUA VIVA|1|11222333000144||AV. CENTRAL,100|ALDEOTA|2304400|CE|"
                                          "60150000|8532001000|8532001001|7|06|-|-|-"),
                           QStringLiteral("JOÃO PAULO|2||98765432100|RUA C,5|CENTRO|2304400|CE||85999990000|-|-|-|-|SSP|"
                                          "CE")}));
}

TEST_F(Credores, AMissingFileAddsNobodyAndTheWindowShowsTheFile)
{
    ScriptedPrompt prompt;
    TImpCredor janela(banco.db());
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Importa Credores"));
    // With no file on disk the click still succeeds and gives the usual message; an absent file is
    // not treated as an error.
    ASSERT_TRUE(janela.Button1Click());
    EXPECT_EQ(prompt.texts(), QStringList{Sucesso});
    EXPECT_TRUE(pessoas().isEmpty());
    raiz.write(QStringLiteral("quarvo/contabilidade/XXPESS.TXT"),
               arquivo({campos(29, {{2, "F"}, {3, "ANA"}, {20, "111.222.333-44"}})}));
    ASSERT_TRUE(janela.Button1Click());
    EXPECT_EQ(janela.DBGrid1->rowCount(), 1);
    // Grid columns count from 0, so column 2 shows field 3 of the file, the name.
    EXPECT_EQ(janela.DBGrid1->item(0, 2)->text(), QStringLiteral("ANA"));
    EXPECT_EQ(janela.Gauge1->value(), 100);
    EXPECT_EQ(pessoas().size(), 1);
}

// A damaged person file is refused whole, naming its file and line, and no
// person is added (the other vendor's file: its field 1 is a number).
TEST_F(Credores, ADamagedFileIsRefusedWholeNamingItsLine)
{
    const QString caminho = raiz.write(QStringLiteral("quarvo/contabilidade/XXPESS.TXT"), QByteArray());
    testing_support::confereArquivosDanificados(
        banco.db(), caminho, campos(29, {{1, "1"}, {2, "F"}, {3, "ANA"}, {20, "111.222.333-44"}}), 1,
        QStringLiteral("Arquivo XXPESS.TXT, linha 1, campo "), [&](const std::string &) {
            // A new prompt for each call keeps the messages of earlier runs out of the answer.
            ScriptedPrompt prompt;
            // An empty text means the file was accepted; otherwise the last message is returned.
            // value() yields an empty text when there are no messages at all, where indexing would
            // go out of range.
            return importa(OrigemCredores::Orvane, caminho) ? QString() : prompt.texts().value(prompt.texts().size() - 1);
        });
}

}
