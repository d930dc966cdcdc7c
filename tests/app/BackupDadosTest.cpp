/*
 * Backs up real database files in temporary folders, archives, extracts and restores them, and
 * checks the results by rows, bytes, file names and messages. A backup goes from database to .FBK,
 * then to .QVBCK and back to .FBK, from which a restore builds a database. A restore refuses a
 * target that is in use, so connections to it are closed first, except where the refusal itself is
 * tested. One fixed date goes into the calls that take a day, which makes the dated names
 * predictable.
 */
#include "app/BackupDados.h"

#include "TestSupport.h"
#include "platform/Database.h"
#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <zip.h>

using testing_support::readAll;
using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

// Gives the suffix 14122026, day then month then year. With a day above 12, a name built with day
// and month swapped would fail the comparisons.
const QDate Dia(2026, 12, 14);

// The rows of three tables, to compare a database with its restored copy.
QStringList linhas(platform::Database &db)
{
    // Each row becomes one string, such as 10|José. Only the columns named in the queries are
    // compared, so a difference elsewhere in the database goes unseen.
    QStringList todas;
    // Ordering by code keeps the list independent of the order in which the rows are stored, which
    // a restore may change.
    for (const char *sql : {"SELECT ENTCOD, ENTNOME, ENTEXERCICIO FROM ENTIDADE ORDER BY ENTCOD",
                            "SELECT PESCOD, PESNOME FROM PESSOA ORDER BY PESCOD",
                            "SELECT FERCODIGO, FERTIPO, FERSITUACAO FROM FERIADO ORDER BY FERCODIGO"}) {
        platform::Query q = db.query(QString::fromLatin1(sql));
        q.exec();
        while (q.next()) {
            QStringList campos;
            for (int i = 0; i < q.columnCount(); ++i)
                campos << q.value(i).toString();
            todas << campos.join(u'|');
        }
    }
    return todas;
}

void preenche(platform::Database &db)
{
    // The accented letters here and in José make the row comparison also catch text damaged on the
    // way through backup and restore.
    db.exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTEXERCICIO) VALUES (1, 'PREFEITURA DE AÇUDE', 2026)"));
    db.exec(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (10, 'José')"));
    db.exec(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (11, 'Maria')"));
    db.exec(QStringLiteral("INSERT INTO FERIADO (FERCODIGO, FERTIPO, FERSITUACAO) VALUES (3, 7, '2')"));
}

platform::ConnectionSettings em(const QString &caminho)
{
    // Only the path and the user are set; the other settings keep their defaults.
    platform::ConnectionSettings s;
    s.database = caminho;
    s.userName = QStringLiteral("SYSDBA");
    return s;
}

}

TEST(BackupDados, Names)
{
    TempRoot raiz;
    // The file name comes from the database's base name and the day, while the database's own
    // folder /dados is dropped in favour of the backup folder, which lies under the temporary
    // root.
    EXPECT_EQ(MontaNomeBackup(PastaBackup(), QStringLiteral("/dados/VARNEO.FDB"), Dia),
              raiz.path() + QStringLiteral("/quarvocopia/VARNEO14122026.FBK"));
    EXPECT_EQ(NomeArquivoCompactado(QStringLiteral("/b/VARNEO14122026.FBK")), QStringLiteral("/b/VARNEO14122026.QVBCK"));
    EXPECT_EQ(NomeCopiaDatada(raiz.path() + QStringLiteral("/VARNEO.FDB"), Dia), raiz.path() + QStringLiteral("/VARNEO14122026.FDB"));
    // Once this file exists the same call must give another name: VARNEO14122026.FDB is taken, so
    // the result is VARNEO14122026_2.FDB.
    raiz.write(QStringLiteral("VARNEO14122026.FDB"), "x");
    EXPECT_EQ(NomeCopiaDatada(raiz.path() + QStringLiteral("/VARNEO.FDB"), Dia), raiz.path() + QStringLiteral("/VARNEO14122026_2.FDB"));
    // The host before the first colon becomes the share's server and the drive loses its colon:
    // SRV:C:\DADOS turns into \\SRV\C\DADOS.
    EXPECT_EQ(ConverteParaUnc(QStringLiteral("SRV:C:\\DADOS\\X.FDB")), QStringLiteral("\\\\SRV\\C\\DADOS\\X.FDB"));
    EXPECT_TRUE(ExtensaoBancoValida(QStringLiteral("x.fdb")));
    EXPECT_TRUE(ExtensaoBancoValida(QStringLiteral("X.GDB")));
    EXPECT_FALSE(ExtensaoBancoValida(QStringLiteral("x.txt")));
}

TEST(BackupDados, ABackupIsArchivedAndRestoredWithItsRows)
{
    TempRoot raiz;
    TempDatabase banco;
    preenche(banco.db());
    // Read before the connection closes; both restored databases are compared with this list.
    const QStringList originais = linhas(banco.db());
    banco.db().close();

    const QString fbk = MontaNomeBackup(PastaBackup(), banco.path(), Dia);
    QStringList log;
    ExecutaBackup(em(banco.path()), fbk, [&](const QString &l) { log << l; });
    EXPECT_EQ(log.back(), QStringLiteral("O Backup foi realizado com sucesso!"));
    EXPECT_GT(QFileInfo(fbk).size(), 0);

    const QString qvbck = NomeArquivoCompactado(fbk);
    // Both report their progress up to the whole.
    QList<int> compressao, extracao;
    CompactaBackup(fbk, qvbck, [&](int p) { compressao << p; });
    // Stops the test here if no progress came, since back() on an empty list is undefined.
    ASSERT_FALSE(compressao.isEmpty());
    EXPECT_EQ(compressao.back(), 100);
    // Progress may repeat a value but must not go backwards.
    EXPECT_TRUE(std::is_sorted(compressao.begin(), compressao.end()));
    QProcess unzip;
    // An independent program tests the archive, so a fault shared by the compressing and
    // extracting code can't hide. It needs unzip on the path: if it can't start, the wait returns
    // false and the test stops.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), qvbck});
    ASSERT_TRUE(unzip.waitForFinished(60000));
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardOutput().toStdString();
    // A folder of its own keeps the extracted file apart from the original backup, so the byte
    // comparison below is between two distinct files.
    QTemporaryDir privada;
    const QString extraido = DescompactaBackup(qvbck, privada.path(), [&](int p) { extracao << p; });
    ASSERT_FALSE(extracao.isEmpty());
    EXPECT_EQ(extracao.front(), 0);
    EXPECT_EQ(extracao.back(), 100);
    EXPECT_EQ(QFileInfo(extraido).fileName(), QStringLiteral("TESTE14122026.FBK"));
    EXPECT_EQ(readAll(extraido), readAll(fbk));

    // Into a new path.
    const QString novo = raiz.path() + QStringLiteral("/restaurado/NOVO.FDB");
    // The folder is made beforehand, while the database file itself is still absent.
    QDir().mkpath(QFileInfo(novo).path());
    ExecutaRestauracao(extraido, em(novo), Dia, {});
    {
        // The enclosing block ends this connection before the next restore, which would be refused
        // if the file were still in use.
        platform::Database restaurado(QStringLiteral("restaurado1"));
        restaurado.configure(em(novo));
        EXPECT_EQ(linhas(restaurado), originais);
    }
    // With nothing at the target beforehand, there is nothing to keep, so no dated copy appears.
    EXPECT_FALSE(QFile::exists(raiz.path() + QStringLiteral("/restaurado/NOVO14122026.FDB")));

    // Over it: the old one kept as its dated copy, a second one that day as _2.
    const QByteArray anterior = readAll(novo);
    ExecutaRestauracao(extraido, em(novo), Dia, {});
    EXPECT_EQ(readAll(raiz.path() + QStringLiteral("/restaurado/NOVO14122026.FDB")), anterior);
    ExecutaRestauracao(extraido, em(novo), Dia, {});
    EXPECT_TRUE(QFile::exists(raiz.path() + QStringLiteral("/restaurado/NOVO14122026_2.FDB")));
    platform::Database restaurado(QStringLiteral("restaurado2"));
    restaurado.configure(em(novo));
    EXPECT_EQ(linhas(restaurado), originais);
}

TEST(BackupDados, AMissingDatabaseIsRefused)
{
    TempRoot raiz;
    try {
        ExecutaBackup(em(raiz.path() + QStringLiteral("/NADA.FDB")), raiz.path() + QStringLiteral("/x.FBK"), {});
        // Reached only when nothing was thrown. Without it, a backup that wrongly succeeds would
        // pass the test.
        ADD_FAILURE();
    } catch (const VarneoError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("O arquivo de banco de dados informado não existe!"));
    }
}

TEST(BackupDados, ABadBackupLeavesTheTargetAsItWas)
{
    TempRoot raiz;
    TempDatabase banco;
    preenche(banco.db());
    // The restores below write onto this same path, and an open connection would have them refused
    // for that reason instead of for the bad backup.
    banco.db().close();
    const QString fbk = raiz.path() + QStringLiteral("/bom.FBK");
    ExecutaBackup(em(banco.path()), fbk, {});
    QByteArray cortado = readAll(fbk);
    // Half of a real backup begins correctly and breaks off midway, while the text file is no
    // backup from its first byte. The two cover a late and an early failure.
    cortado.truncate(cortado.size() / 2);
    const QString truncado = raiz.write(QStringLiteral("truncado.FBK"), cortado);
    const QString texto = raiz.write(QStringLiteral("texto.FBK"), "isto não é um backup\r\n");
    // Read after the backup, so that only the failed restores can account for a difference.
    const QByteArray antes = readAll(banco.path());
    for (const QString &ruim : {truncado, texto}) {
        SCOPED_TRACE(ruim.toStdString());
        try {
            ExecutaRestauracao(ruim, em(banco.path()), Dia, {});
            ADD_FAILURE() << "restored";
        } catch (const VarneoError &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Ocorreu um erro no processo de restauração! Verifique se o "
                                                              "backup selecionado é válido ou está corrompido!\n")))
                << e.message().toStdString();
            // The expected opening ends in a line break; section 1 onwards is all that follows it.
            // This requires the cause to be given too, not just the general message.
            EXPECT_GT(e.message().section(u'\n', 1).size(), 0);
        }
        EXPECT_EQ(readAll(banco.path()), antes);
        // The database must be alone in its folder: neither a half-built file nor a dated copy may
        // remain after a failure. Hidden files are not listed.
        const QStringList sobras = QDir(banco.folder()).entryList(QDir::Files);
        EXPECT_EQ(sobras, QStringList{QFileInfo(banco.path()).fileName()});
    }
}

TEST(BackupDados, ATargetInUseIsRefusedBeforeAnyFileIsTouched)
{
    TempRoot raiz;
    TempDatabase banco;
    preenche(banco.db());
    banco.db().close();
    const QString fbk = raiz.path() + QStringLiteral("/bom.FBK");
    ExecutaBackup(em(banco.path()), fbk, {});
    platform::Database outra(QStringLiteral("outraConexao"));
    outra.configure(em(banco.path()));
    // Running a query makes sure the connection is really open, which setting its path alone need
    // not do.
    outra.scalar(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    EXPECT_TRUE(ArquivoEmUso(banco.path()));
    try {
        ExecutaRestauracao(fbk, em(banco.path()), Dia, {});
        ADD_FAILURE();
    } catch (const VarneoError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("O arquivo ") + banco.path()
                                   + QStringLiteral(" está sendo utilizado por outro processo! \nVerifique se alguma "
                                                    "estação cliente ainda está conectada ao banco ou feche o sistema "
                                                    "que está utilzando o arquivo."));
    }
    // One file means the refusal came before a dated copy or a new database was made.
    EXPECT_EQ(QDir(banco.folder()).entryList(QDir::Files).size(), 1);
    // Closing the other connection is enough to free the file, so the check reflects the present
    // state and not an earlier answer.
    outra.close();
    EXPECT_FALSE(ArquivoEmUso(banco.path()));
}

TEST(BackupDados, OnlyASingleBackupEntryIsExtracted)
{
    TempRoot raiz;
    // Builds an archive whose entries have the given names and all hold the same five bytes, so
    // the cases differ in names and number of entries alone.
    const auto arquivo = [&](const QString &nome, const QList<QByteArray> &entradas) {
        const QString caminho = raiz.path() + u'/' + nome;
        int erro = 0;
        zip_t *z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
        for (const QByteArray &e : entradas) {
            // The last argument 0 tells libzip not to free the buffer, which is a literal. libzip
            // reads it only when zip_close writes the archive, so the data must live until then.
            zip_source_t *s = zip_source_buffer(z, "dados", 5, 0);
            zip_file_add(z, e.constData(), s, 0);
        }
        zip_close(z);
        return caminho;
    };
    QTemporaryDir privada;
    // Three separate refusals: more than one entry, a name that climbs out of the folder, and an
    // extension other than that of a backup.
    EXPECT_THROW(DescompactaBackup(arquivo(QStringLiteral("dois.QVBCK"), {"A.FBK", "B.FBK"}), privada.path()), VarneoError);
    EXPECT_THROW(DescompactaBackup(arquivo(QStringLiteral("fora.QVBCK"), {"../x.FBK"}), privada.path()), VarneoError);
    EXPECT_THROW(DescompactaBackup(arquivo(QStringLiteral("outro.QVBCK"), {"x.exe"}), privada.path()), VarneoError);
    // Checked before the accepted archive below, which extracts into this same folder.
    EXPECT_TRUE(QDir(privada.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(raiz.path() + QStringLiteral("/x.FBK")));
    // A folder inside the entry's name is no reason to refuse it. Only the last part of the
    // returned path is compared.
    EXPECT_EQ(QFileInfo(DescompactaBackup(arquivo(QStringLiteral("pasta.QVBCK"), {"copias/B.FBK"}), privada.path())).fileName(),
              QStringLiteral("B.FBK"));
}

TEST(BackupDados, TheCauseOfAFailedServiceIsGivenInPortuguese)
{
    // Pairs of engine text and expected cause. The deciding phrase may stand on any line: in the
    // second pair Permission denied follows a more general error. Text with no known phrase comes
    // back unchanged, as the last pair shows.
    const struct {
        const char *motor;
        const char *causa;
    } casos[] = {
        {"I/O error during \"open O_CREAT\" operation for file \"/x/y/Z.FDB\"\nError while trying to open file\nNo "
         "such file or directory",
         "O arquivo ou a pasta informada não existe."},
        {"Error while trying to create file\nPermission denied", "Sem permissão de acesso ao arquivo ou à pasta."},
        {"write error\nNo space left on device", "Não há espaço livre no disco."},
        {"gbak: ERROR:expected backup description record", "O arquivo não é um backup válido."},
        {"A restauração parou em: gbak: restoring table X", "A restauração parou em: gbak: restoring table X"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(CausaEmPortugues(QString::fromUtf8(c.motor)), QString::fromUtf8(c.causa)) << c.motor;
}
