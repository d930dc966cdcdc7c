/*
 * Checks how the settings file is read, edited and saved, and how fixed Windows paths are mapped
 * to folders under a root. IniFile loads the file when constructed, setValue and the line methods
 * change it in memory, and save writes it out. TempRoot gives a test its own folder, which is also
 * the root used by the path mapping. Most save tests compare whole files byte by byte, because
 * lines that were not edited must keep their encoding, line endings and order.
 */
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>

using testing_support::TempRoot;
using testing_support::readAll;

namespace {
// "Versão" in windows-1252, a comment, a key without section spacing, LF and CRLF mixed.
const QByteArray Original("; configuração\r\n"
                          "[EntidadeAtual]\r\n"
                          "Nome=PREFEITURA DE S\xC3O BENTO\r\n"
                          "Caminho = c:\\quarvo\\contabilidade\\dados\r\n"
                          "\r\n"
                          "[VARNEOCON]\r\n"
                          "Database=/dados/VARNEO.FDB\r\n"
                          "[Vers\xE3o]\r\n"
                          "Cod=1.0.0.5\r\n"
                          "Linha=3\n"
                          "[Outro]\r\n"
                          "x=\x80\x81\x8D");
}

TEST(IniFile, ReadsSectionsAndKeysWithoutRegardToCase)
{
    TempRoot root;
    platform::IniFile ini(root.write(QStringLiteral("varneo.ini"), Original));
    EXPECT_TRUE(ini.exists());
    EXPECT_EQ(ini.value("varneocon", "DATABASE"), QStringLiteral("/dados/VARNEO.FDB"));
    // The file has blanks around this key's equals sign, and they belong neither to the key nor to
    // the value.
    EXPECT_EQ(ini.value("entidadeatual", "caminho"), QStringLiteral("c:\\quarvo\\contabilidade\\dados"));
    EXPECT_EQ(ini.value("Entidadeatual", "Nome"), QStringLiteral("PREFEITURA DE SÃO BENTO"));
    // The file holds a lower-case ã as one windows-1252 byte, so matching Ã needs the name decoded
    // before its case is folded.
    EXPECT_EQ(ini.value(QStringLiteral("VERSÃO"), "cod"), QStringLiteral("1.0.0.5"));
    // The third argument is returned when the key is missing from the section.
    EXPECT_EQ(ini.value("varneoCon", "Password", "vazio"), QStringLiteral("vazio"));
}

TEST(IniFile, AByteOrderMarkDoesNotHideTheFirstSection)
{
    TempRoot root;
    // With the three mark bytes left in place, the first line would not begin with a bracket and
    // its section would not be found.
    platform::IniFile ini(root.write(QStringLiteral("varneo.ini"),
                                     QByteArray("\xEF\xBB\xBF[varneoCon]\r\nDatabase=/dados/VARNEO.FDB\r\n")));
    EXPECT_EQ(ini.value("varneoCon", "Database"), QStringLiteral("/dados/VARNEO.FDB"));
}

TEST(IniFile, ChangesOnlyTheKeyItWrites)
{
    TempRoot root;
    const QString path = root.write(QStringLiteral("varneo.ini"), Original);
    platform::IniFile ini(path);
    ini.setValue(QStringLiteral("Versão"), "Cod", "1.0.0.7");
    ini.save();
    // The replacement touches a single value. The comment, the lone LF, the unterminated last line
    // and the bytes 0x81 and 0x8D, which windows-1252 leaves undefined, must come back as they
    // were.
    QByteArray expected = Original;
    expected.replace("Cod=1.0.0.5", "Cod=1.0.0.7");
    EXPECT_EQ(readAll(path), expected);
}

TEST(IniFile, AddsMissingKeysAndSections)
{
    TempRoot root;
    const QString path = root.write(QStringLiteral("varneo.ini"), "[A]\r\nx=1\r\n\r\n[B]\r\ny=2");
    platform::IniFile ini(path);
    // The new key goes after the last key of its section and before the blank line that follows.
    // The missing section goes to the end, once the unterminated "y=2" has received its line
    // ending.
    ini.setValue("a", "z", "3");
    ini.setValue("C", "w", "4");
    ini.save();
    EXPECT_EQ(readAll(path), QByteArray("[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n[C]\r\nw=4\r\n"));
}

TEST(IniFile, MissingFileIsEmptyAndSavedOnlyWhenAsked)
{
    TempRoot root;
    const QString path = root.path() + QStringLiteral("/nada.ini");
    // A missing file is no error: values read as null strings, and neither opening nor reading
    // creates the file.
    platform::IniFile ini(path);
    EXPECT_FALSE(ini.exists());
    EXPECT_EQ(ini.value("varneoCon", "Database"), QString());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(IniFile, UnreadableFileIsAClearError)
{
    TempRoot root;
    // A folder in place of the file cannot be read as one.
    QDir(root.path()).mkpath(QStringLiteral("pasta.ini"));
    EXPECT_THROW(platform::IniFile(root.path() + QStringLiteral("/pasta.ini")), FileError);
}

TEST(Paths, MapsFixedWindowsPathsUnderTheRoot)
{
    TempRoot root;
    // The drive letter is dropped, backslashes become slashes and the path is put in lower case. A
    // final backslash goes too, and a path that already starts with a slash is left alone.
    EXPECT_EQ(platform::mapFixedPath(QStringLiteral("c:\\quarvo\\contabilidade\\varneo.ini")),
              root.path() + QStringLiteral("/quarvo/contabilidade/varneo.ini"));
    EXPECT_EQ(platform::mapFixedPath(QStringLiteral("C:\\QUARVOCOPIA\\")), root.path() + QStringLiteral("/quarvocopia"));
    EXPECT_EQ(platform::mapFixedPath(QStringLiteral("\\quarvo\\contabilidade\\varneo.ini")),
              root.path() + QStringLiteral("/quarvo/contabilidade/varneo.ini"));
    EXPECT_EQ(platform::mapFixedPath(QStringLiteral("/home/ana/saida")), QStringLiteral("/home/ana/saida"));
    EXPECT_EQ(platform::settingsFilePath(), root.path() + QStringLiteral("/quarvo/contabilidade/varneo.ini"));
    // A file keeps its name's case; its folders are mapped.
    EXPECT_EQ(platform::mapFixedFilePath(QStringLiteral("C:\\QUARVO\\DADOS\\VARNEO.FDB")),
              root.path() + QStringLiteral("/quarvo/dados/VARNEO.FDB"));
    EXPECT_EQ(platform::mapFixedFilePath(QStringLiteral("/dados/VARNEO.FDB")), QStringLiteral("/dados/VARNEO.FDB"));
}

// The settings file holds the connection password: owner-only whatever the
// umask, whether it is new or replaces a more open one.
TEST(IniFile, SavedFileIsReadableByItsOwnerOnly)
{
    TempRoot root;
    // With no umask, a newly created file would get whatever mode was asked for, so 0600 can only
    // come from save itself.
    const mode_t anterior = ::umask(0);
    const QString novo = root.path() + QStringLiteral("/novo.ini");
    const QString aberto = root.write(QStringLiteral("aberto.ini"), "[A]\r\nx=1\r\n");
    ::chmod(QFile::encodeName(aberto).constData(), 0666);
    for (const QString &path : {novo, aberto}) {
        platform::IniFile ini(path);
        ini.setValue(QStringLiteral("varneoCon"), QStringLiteral("Password"), QStringLiteral("segredo"));
        ini.save();
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << path.toStdString();
    }
    ::umask(anterior);
    // Just the two files remain, so saving leaves no temporary file in the folder.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files).size(), 2);
}

// A write the system refuses (here the file-size limit, as a full disk would)
// names the file and the system's reason, and leaves the old file whole.
TEST(IniFile, AFailedWriteGivesTheSystemsReasonAndKeepsTheOldFile)
{
    TempRoot root;
    const QString path = root.write(QStringLiteral("varneo.ini"), "[A]\r\nx=1\r\n");
    platform::IniFile ini(path);
    // The value of 8192 bytes exceeds the limit of 1024, so the write must fail with EFBIG.
    ini.setValue(QStringLiteral("A"), QStringLiteral("grande"), QString(8192, QLatin1Char('g')));
    QString mensagem;
    try {
        // The limit lives only inside the try block, so the checks below run without it. If save
        // did not throw, the message would stay empty and the checks on it would fail.
        testing_support::FileSizeLimit limite(1024);
        ini.save();
    } catch (const FileError &e) {
        mensagem = e.message();
    }
    EXPECT_TRUE(mensagem.contains(path)) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << mensagem.toStdString();
    EXPECT_EQ(readAll(path), QByteArray("[A]\r\nx=1\r\n"));
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList{QStringLiteral("varneo.ini")});
}

TEST(IniFile, ReadsAndReplacesLinesByTheirPlaceAfterAHeading)
{
    TempRoot root;
    const QString path = root.write(QStringLiteral("varneo.ini"), "[A]\r\nprimeira\r\nx=1\n[B]\r\nz=2");
    platform::IniFile ini(path);
    EXPECT_TRUE(ini.hasSection(QStringLiteral("a")));
    EXPECT_FALSE(ini.hasSection(QStringLiteral("C")));
    EXPECT_EQ(ini.lineAfterSection(QStringLiteral("A"), 1), QStringLiteral("primeira"));
    // The place counts lines of the file, whatever section they belong to.
    EXPECT_EQ(ini.lineAfterSection(QStringLiteral("A"), 3), QStringLiteral("[B]"));
    // Places count from 1 after the heading. [B] has one line after it, so place 2 is past the
    // end, and 0 is refused as well.
    EXPECT_EQ(ini.lineAfterSection(QStringLiteral("B"), 2), std::nullopt);
    EXPECT_EQ(ini.lineAfterSection(QStringLiteral("C"), 1), std::nullopt);
    EXPECT_EQ(ini.lineAfterSection(QStringLiteral("A"), 0), std::nullopt);

    // The replaced line keeps its own ending, here a lone LF. A place that does not exist returns
    // false and adds nothing.
    EXPECT_TRUE(ini.setLineAfterSection(QStringLiteral("A"), 2, QStringLiteral("Porta=/dev/usb/lp0")));
    EXPECT_FALSE(ini.setLineAfterSection(QStringLiteral("B"), 2, QStringLiteral("nada")));
    ini.appendLine(QStringLiteral("[Configuração]"));
    ini.appendLine(QStringLiteral("ok"));
    ini.save();
    EXPECT_EQ(readAll(path), QByteArray("[A]\r\nprimeira\r\nPorta=/dev/usb/lp0\n[B]\r\nz=2\r\n[Configura\xE7\xE3o]\r\nok\r\n"));
}
