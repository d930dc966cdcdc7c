#include "sim/core/SimEntrega.h"

#include "platform/Errors.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

QStringList entradas(const QString &caminho, QList<int> *metodos = nullptr)
{
    QStringList r;
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY, &erro);
    if (!z)
        return r;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        r << QString::fromUtf8(st.name);
        if (metodos)
            *metodos << int(st.comp_method);
    }
    zip_discard(z);
    return r;
}

void grava(const QString &caminho, const QByteArray &bytes = "x\r\n")
{
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

EntregaSim entrega(const QString &pasta)
{
    EntregaSim e;
    e.pasta = pasta;
    e.codigoMunicipio = QStringLiteral("057");
    e.competencia = QStringLiteral("032021");
    e.tipoEntidade = 1;
    e.cnpjEntidade = QStringLiteral("07.954.571/0001-04");
    e.codigoEntidade = QStringLiteral("PAAAA");
    return e;
}

}

TEST(SimEntrega, ArchiveNames)
{
    struct Caso {
        int tipo;
        bool orcamento;
        const char *codigo;
        const char *esperado;
    } casos[] = {
        {1, false, "PAAAA", "057202103PAAAA.zip"},
        {2, false, "C0101", "057202103C0101.zip"},
        {5, false, "I0101", "07954571000104202103CP.zip"},   // consortium: CNPJ digits
        {5, true, "OAAAA", "057202101OAAAA.zip"},            // budget send: municipality form, month 01
        {1, true, "OAAAA", "057202101OAAAA.zip"},
    };
    for (const Caso &c : casos) {
        EntregaSim e = entrega(QStringLiteral("/tmp"));
        e.tipoEntidade = c.tipo;
        e.orcamento = c.orcamento;
        e.codigoEntidade = QString::fromLatin1(c.codigo);
        EXPECT_EQ(NomeArquivoEntregaSim(e), QString::fromLatin1(c.esperado)) << c.esperado;
    }
}

TEST(SimEntrega, PacksTheBlockFilesByExtensionAndReplacesOnlyItsOwnArchive)
{
    QTemporaryDir dir;
    const QDir pasta(dir.path());
    grava(pasta.filePath("GE202103.BAS"));
    grava(pasta.filePath("OR202103.orc"));
    grava(pasta.filePath("RT202003.CRD"));     // another competence: taken too
    grava(pasta.filePath("NOTAS.TXT"));
    grava(pasta.filePath("GE202103.BAS.bak"));
    grava(pasta.filePath(".oculto.bas"));
    grava(pasta.filePath("sub/XX202103.BAS"));
    grava(pasta.filePath("057202102PAAAA.zip"), "outro");   // another competence's archive stays
    grava(pasta.filePath("057202103PAAAA.ZIP"), "antigo");  // this one is replaced
    grava(pasta.filePath("057202103PAAAA.zip.q7Rt2a"), "cortado");   // left by a cut while writing it
    grava(pasta.filePath("057202102PAAAA.zip.k2Lm9b"), "outro");     // another archive's

    testing_support::ScriptedPrompt prompt;
    const ResultadoEntregaSim r = CompactaEntregaSim(entrega(dir.path()));
    EXPECT_EQ(QFileInfo(r.arquivo).fileName(), QStringLiteral("057202103PAAAA.zip"));
    const QStringList esperadas = {"GE202103.BAS", "OR202103.orc", "RT202003.CRD"};
    EXPECT_EQ(r.entradas, esperadas);
    QList<int> metodos;
    EXPECT_EQ(entradas(r.arquivo, &metodos), esperadas);
    EXPECT_EQ(metodos, (QList<int>{ZIP_CM_DEFLATE, ZIP_CM_DEFLATE, ZIP_CM_DEFLATE}));
    EXPECT_FALSE(pasta.entryList(QDir::Files).contains(QStringLiteral("057202103PAAAA.ZIP")));
    EXPECT_EQ(testing_support::readAll(pasta.filePath("057202102PAAAA.zip")), QByteArray("outro"));
    EXPECT_EQ(pasta.entryList({"*.zip", "*.ZIP"}, QDir::Files).size(), 2);
    EXPECT_EQ(pasta.entryList({"*.zip.*"}, QDir::Files), QStringList{"057202102PAAAA.zip.k2Lm9b"});
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_EQ(prompt.texts()[0], QStringLiteral("Backup foi realizado com sucesso!\n3 arquivo(s) compactado(s) em ")
                                     + QDir::toNativeSeparators(r.arquivo));

    // A second run replaces the archive instead of adding to it.
    QFile::remove(pasta.filePath("RT202003.CRD"));
    const ResultadoEntregaSim r2 = GravaEntregaSim(entrega(dir.path()));
    EXPECT_EQ(entradas(r2.arquivo), (QStringList{"GE202103.BAS", "OR202103.orc"}));
}

TEST(SimEntrega, AFolderWithoutBlockFilesIsAFailureAndLeavesNoArchive)
{
    QTemporaryDir dir;
    grava(QDir(dir.path()).filePath("NOTAS.TXT"));
    testing_support::ScriptedPrompt prompt;
    EXPECT_THROW(CompactaEntregaSim(entrega(dir.path())), FileError);
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.zip"}, QDir::Files).isEmpty());
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_THROW(GravaEntregaSim(entrega(QDir(dir.path()).filePath("falta"))), FileError);
}
