/*
 * Checks how a folder of block files becomes one delivery archive: its name, which files go in,
 * their order, and what is left on disk afterwards. The tests write real files into a temporary
 * folder, run the packer on it and read the result back through libzip. The later tests add
 * CompactacaoAntecipadaSim, which learns of files as platform::writeWholeFile and writeAnsiLines
 * write them, so it has to exist before those writes. Leaks are looked for by comparing folder
 * listings and counts of open descriptors.
 */
#include "sim/core/SimEntrega.h"

#include "platform/AnsiText.h"
#include "platform/Errors.h"
#include "sim/core/CompactacaoAntecipadaSim.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

// Names come back in archive order, so callers check order as well as content. An archive that
// can't be opened gives an empty list, which then fails the caller's comparison.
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

// Returns void because ASSERT_TRUE needs it; a failed open ends only this helper, and the calling
// test goes on. It writes through QFile directly, so the observer behind platform::writeWholeFile
// hears nothing of it.
void grava(const QString &caminho, const QByteArray &bytes = "x\r\n")
{
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The competence is month then year here, while archive names carry year then month: "032021"
// becomes 202103. The CNPJ keeps its punctuation so that the naming test can show only the digits
// are used.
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
    // The first three are the ones to be packed, with the extension matched in either case. The
    // rest must stay out: a foreign extension, a block extension that isn't the last one, a hidden
    // file and a file in a subfolder.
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
    // The two left are the new archive and the other competence's. Names with a suffix after
    // ".zip" don't match these patterns and are checked next.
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
    // The folder "falta" is never created, so a missing folder must fail the same way as one with
    // nothing to pack.
    EXPECT_THROW(GravaEntregaSim(entrega(QDir(dir.path()).filePath("falta"))), FileError);
}

namespace {

int descritoresAbertos()
{
    // Links to pipes, sockets or deleted files have no existing target, and QDir lists those only
    // with QDir::System. The listing's own descriptor may be counted too, so only the difference
    // between two calls means anything.
    const QDir fd(QStringLiteral("/proc/self/fd"));
    return int(fd.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

// Some hundred kilobytes of record lines, compressible as the block files are.
QByteArray linhasDeRegistro(int linhas)
{
    QByteArray r;
    for (int i = 0; i < linhas; ++i)
        r += "\"" + QByteArray::number(i * 7919 % 100003) + "\",\"NOME DO CREDOR " + QByteArray::number(i % 97)
             + "\",\"" + QByteArray::number(i % 13) + ",45\"\r\n";
    return r;
}

}

TEST(SimEntrega, EntriesCompressedAheadGiveTheArchiveOfTheFilesAsTheyAreWhenPacked)
{
    QTemporaryDir dir;
    const QDir pasta(dir.path());
    const QString acentuado = pasta.filePath(QStringLiteral("AÇÃO202103.dcr"));
    const QString mudado = pasta.filePath(QStringLiteral("MU202103.OUT"));
    const QString apagado = pasta.filePath(QStringLiteral("SA202103.OSE"));
    const QString refeito = pasta.filePath(QStringLiteral("RF202103.CTR"));
    const QString semAviso = pasta.filePath(QStringLiteral("XX202103.CRD"));
    QByteArray antecipado;
    QList<int> avisos;
    const int descritores = descritoresAbertos();
    {
        CompactacaoAntecipadaSim compactacao(dir.path());
        platform::writeWholeFile(pasta.filePath(QStringLiteral("NE202103.DCD")), linhasDeRegistro(20000));
        platform::writeWholeFile(pasta.filePath(QStringLiteral("BL202103.BAL")), linhasDeRegistro(300));
        platform::writeWholeFile(pasta.filePath(QStringLiteral("CP202103.cpf")), QByteArray());
        platform::writeAnsiLines(acentuado, {QStringLiteral("\"São João\",\"Ação\"")});
        platform::writeWholeFile(mudado, QByteArray("antes\r\n"));
        platform::writeWholeFile(apagado, QByteArray("sai\r\n"));
        platform::writeWholeFile(refeito, linhasDeRegistro(50));
        platform::writeWholeFile(pasta.filePath(QStringLiteral("NOTAS.TXT")), QByteArray("fora"));
        // The changes below come after this call so that they hit files already handled, and
        // entrada() has to notice that the disk has moved on.
        compactacao.conclui();
        // Changed in place (same size), deleted, replaced behind the watch's
        // back, or never told of: packed from the disk.
        {
            // Opened without truncating; both texts are 7 bytes, so size alone can't reveal the
            // change. The block closes the file, which flushes it before entrada() looks.
            QFile f(mudado);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.write("ANTES\r\n");
        }
        QFile::remove(apagado);
        QFile::remove(refeito);
        grava(refeito, linhasDeRegistro(51));
        grava(semAviso);
        // An empty file counts as compressed ahead too.
        for (const char *nome : {"NE202103.DCD", "BL202103.BAL", "CP202103.cpf"})
            EXPECT_TRUE(compactacao.entrada(pasta.filePath(QString::fromLatin1(nome)))) << nome;
        EXPECT_TRUE(compactacao.entrada(acentuado));
        for (const QString &f : {mudado, apagado, refeito, semAviso, pasta.filePath(QStringLiteral("NOTAS.TXT"))})
            EXPECT_FALSE(compactacao.entrada(f)) << qPrintable(f);

        EntregaSim e = entrega(dir.path());
        e.antecipada = &compactacao;
        e.progresso = [&](int porcento) { avisos << porcento; };
        const ResultadoEntregaSim r = GravaEntregaSim(e);
        antecipado = testing_support::readAll(r.arquivo);
        // Removed so that the second packing starts without an archive, under the same name.
        ASSERT_TRUE(QFile::remove(r.arquivo));
    }
    // The entries' temporary files went with them.
    EXPECT_EQ(descritoresAbertos(), descritores);
    ASSERT_FALSE(avisos.isEmpty());
    EXPECT_EQ(avisos.last(), 100);

    // Byte for byte the archive of the files compressed at packing.
    const ResultadoEntregaSim hoje = GravaEntregaSim(entrega(dir.path()));
    EXPECT_EQ(hoje.entradas, (QStringList{"BL202103.BAL", "CP202103.cpf", "AÇÃO202103.dcr", "NE202103.DCD",
                                          "XX202103.CRD", "MU202103.OUT", "RF202103.CTR"}));
    EXPECT_EQ(testing_support::readAll(hoje.arquivo), antecipado);
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(hoje.arquivo).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &erro);
    ASSERT_TRUE(z);
    zip_file_t *f = zip_fopen(z, "MU202103.OUT", 0);
    ASSERT_TRUE(f);
    // Zero-filled, so the 7 bytes read are followed by a terminator for the QByteArray comparison.
    char lido[16] = {};
    EXPECT_EQ(zip_fread(f, lido, sizeof lido), 7);
    EXPECT_EQ(QByteArray(lido), QByteArray("ANTES\r\n"));
    zip_fclose(f);
    zip_discard(z);
}

TEST(SimEntrega, ACompressionAheadEndedWithoutPackingLeavesNothingBehind)
{
    QTemporaryDir dir;
    const QDir pasta(dir.path());
    int fora = 0;
    // Installed first, so that the compaction's own watch takes its place: the six writes must
    // leave fora at 0, and the write after the block must bring it to 1.
    platform::observeWrittenFiles([&](const QString &) { ++fora; });
    QStringList esperados;
    const int descritores = descritoresAbertos();
    {
        // Destroyed right after the last write, with no conclui(), so large files may still be in
        // work.
        CompactacaoAntecipadaSim compactacao(dir.path());
        for (int i = 0; i < 6; ++i) {
            esperados << QStringLiteral("NE20210%1.DCD").arg(i);
            platform::writeWholeFile(pasta.filePath(esperados.last()), linhasDeRegistro(40000));
        }
    }
    // Cut short while compressing: the files alone stay, and the watch before is back.
    EXPECT_EQ(pasta.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              esperados);
    EXPECT_EQ(descritoresAbertos(), descritores);
    EXPECT_EQ(fora, 0);
    platform::writeWholeFile(pasta.filePath(QStringLiteral("X.TXT")), QByteArray("x"));
    EXPECT_EQ(fora, 1);
    // The observer holds a reference to the local fora and must be gone before this test returns.
    platform::observeWrittenFiles(nullptr);
}
