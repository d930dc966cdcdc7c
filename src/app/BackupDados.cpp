/*
 * Makes, packs, unpacks and restores Firebird backups for a caller that supplies the paths, the
 * date and the listeners. ExecutaBackup writes the backup file that CompactaBackup can pack, and
 * DescompactaBackup gives back a path that ExecutaRestauracao can take. The restore first builds a
 * trial database under a temporary name and checks it before touching the target; then a local
 * target is swapped by renaming files, while one on a server is restored a second time. Nothing is
 * kept between calls, and progress and service output go to the callbacks passed in.
 */
#include "app/BackupDados.h"

#include "platform/Database.h"
#include "platform/DatabaseServices.h"
#include "platform/Errors.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <zip.h>

#include <cmath>

namespace {

// Cuts at the first point, not the last: VARNEO.2.FDB gives VARNEO, so databases that differ only
// after that point share a name here.
QString nomeAtePrimeiroPonto(const QString &caminho)
{
    return QFileInfo(caminho).fileName().section(u'.', 0, 0);
}

QString ddmmyyyy(const QDate &dia)
{
    return dia.toString(QStringLiteral("ddMMyyyy"));
}

// libzip's own text of the archive's last error.
QString erroZip(zip_t *arquivo)
{
    // The text belongs to the archive, so this copy must be taken before zip_discard.
    return QString::fromLocal8Bit(zip_strerror(arquivo));
}

}

QString PastaBackup()
{
    return platform::mapFixedPath(QStringLiteral("C:\\QUARVOCOPIA\\"));
}

QString MontaNomeBackup(const QString &pasta, const QString &banco, const QDate &dia)
{
    QString p = pasta;
    if (!p.endsWith(u'/'))
        p += u'/';
    return p + nomeAtePrimeiroPonto(banco) + ddmmyyyy(dia) + QStringLiteral(".FBK");
}

QString NomeArquivoCompactado(const QString &arquivoBackup)
{
    const QFileInfo f(arquivoBackup);
    // Only the last extension is replaced, so points inside the name survive: A.B.FBK becomes
    // A.B.QVBCK.
    return f.path() + u'/' + f.completeBaseName() + QStringLiteral(".QVBCK");
}

namespace {

// The caller says what "taken" means, a file on disk or a database on a server, so both kinds of
// restore number their copies alike. With the plain dated name and _2 taken, the result ends in
// _3.FDB.
QString copiaDatadaLivre(const QString &banco, const QDate &dia, const std::function<bool(const QString &)> &existe)
{
    const QString base = QFileInfo(banco).path() + u'/' + nomeAtePrimeiroPonto(banco) + ddmmyyyy(dia);
    QString nome = base + QStringLiteral(".FDB");
    for (int n = 2; existe(nome); ++n)
        nome = base + QStringLiteral("_%1.FDB").arg(n);
    return nome;
}

// On a server a name is taken when a database opens under it there.
bool existeNoServidor(const platform::ConnectionSettings &alvo, const QString &nome)
{
    // Server and login stay those of the target; only the database name changes.
    platform::ConnectionSettings outro = alvo;
    outro.database = nome;
    platform::Database db(QStringLiteral("copiaDatadaNoServidor"));
    db.configure(outro);
    try {
        db.open();
    } catch (const DatabaseError &) {
        return false;
    }
    db.close();
    return true;
}

} // namespace

QString NomeCopiaDatada(const QString &banco, const QDate &dia)
{
    return copiaDatadaLivre(banco, dia, [](const QString &nome) { return QFile::exists(nome); });
}

QString ConverteParaUnc(const QString &caminho)
{
    // The first colon ends the server name and the drive's colon is dropped: SRV:C:\DADOS\X.FDB
    // splits into SRV and C:\DADOS\X.FDB, and the latter becomes C\DADOS\X.FDB.
    const QString servidor = caminho.section(u':', 0, 0);
    QString resto = caminho.section(u':', 1);
    resto.remove(u':');
    return QStringLiteral("\\\\") + servidor + u'\\' + resto;
}

bool ExtensaoBancoValida(const QString &caminho)
{
    // The last extension alone counts, so X.FDB.old is refused.
    const QString extensao = QFileInfo(caminho).suffix().toUpper();
    return extensao == u"FDB" || extensao == u"GDB";
}

bool ArquivoEmUso(const QString &caminho)
{
    // A target that does not exist yet is not in use, which lets a restore create it.
    if (!QFileInfo(caminho).isFile())
        return false;
    // A file that exists but cannot be opened for reading and writing is reported as in use as
    // well.
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDWR);
    if (fd < 0)
        return true;
    // LOCK_NB makes the test return at once instead of waiting for the holder. The lock is only a
    // probe and is given back before returning, so the answer holds for this moment and reserves
    // nothing.
    const bool livre = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (livre)
        ::flock(fd, LOCK_UN);
    ::close(fd);
    return !livre;
}

void ExecutaBackup(const platform::ConnectionSettings &banco, const QString &arquivoBackup, const LinhaLog &log)
{
    // Only a local database can be looked for on this disk; a remote one is left for the service
    // to find or refuse.
    if (!banco.isRemote() && !QFileInfo(banco.database).isFile())
        throw VarneoError(QStringLiteral("O arquivo de banco de dados informado não existe!"));
    QDir().mkpath(QFileInfo(arquivoBackup).path());
    // An older backup of the same name must go first, or the size test below could take it for the
    // result of this run.
    QFile::remove(arquivoBackup);
    try {
        platform::backupDatabase(banco, arquivoBackup, log);
    } catch (const DatabaseError &e) {
        QFile::remove(arquivoBackup);
        throw VarneoError(QStringLiteral("Ocorreu um erro no processo de backup!\n") + e.message());
    }
    // The service may end without an error and still leave no file; size() is 0 for a missing
    // file, so one test covers both a missing and an empty backup.
    if (QFileInfo(arquivoBackup).size() <= 0)
        throw VarneoError(QStringLiteral("Ocorreu um erro no processo de backup!\nO arquivo %1 não foi gravado.")
                              .arg(arquivoBackup));
    if (log)
        log(QStringLiteral("O Backup foi realizado com sucesso!"));
}

namespace {

void progressoZip(zip_t *, double feito, void *ouvinte)
{
    (*static_cast<const Progresso *>(ouvinte))(int(std::lround(feito * 100)));
}

}

// The data is read and compressed inside zip_close, not when the entry is added. The backup file
// must therefore stay in place, and progresso alive, until that call returns.
void CompactaBackup(const QString &arquivoBackup, const QString &arquivoCompactado, const Progresso &progresso)
{
    QFile::remove(arquivoCompactado);
    int erro = 0;
    zip_t *arquivo = zip_open(QFile::encodeName(arquivoCompactado).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!arquivo)
        throw FileError(QStringLiteral("Não foi possível criar %1").arg(arquivoCompactado));
    // Offset 0 and length -1 take the whole file.
    zip_source_t *fonte = zip_source_file(arquivo, QFile::encodeName(arquivoBackup).constData(), 0, -1);
    const QByteArray entrada = QFileInfo(arquivoBackup).fileName().toUtf8();
    const zip_int64_t indice = fonte ? zip_file_add(arquivo, entrada.constData(), fonte, ZIP_FL_ENC_UTF_8) : -1;
    if (indice < 0 || zip_set_file_compression(arquivo, zip_uint64_t(indice), ZIP_CM_BZIP2, 9) < 0) {
        const QString texto = erroZip(arquivo);
        // A successful zip_file_add hands the source over to the archive. It is freed here only
        // when the add failed; after a failed compression setting, zip_discard releases it.
        if (fonte && indice < 0)
            zip_source_free(fonte);
        zip_discard(arquivo);
        QFile::remove(arquivoCompactado);
        throw FileError(QStringLiteral("Não foi possível compactar %1: %2").arg(arquivoBackup, texto));
    }
    // libzip reports a fraction from 0 to 1, here in steps of about 0.01, and progressoZip rounds
    // it: 0.29 times 100 falls just under 29 in floating point and would be cut to 28.
    if (progresso)
        zip_register_progress_callback_with_state(arquivo, 0.01, progressoZip, nullptr,
                                                  const_cast<Progresso *>(&progresso));
    // A failed zip_close leaves the archive open, so it still has to be discarded, after its error
    // text was read.
    if (zip_close(arquivo) < 0) {
        const QString texto = erroZip(arquivo);
        zip_discard(arquivo);
        QFile::remove(arquivoCompactado);
        throw FileError(QStringLiteral("Não foi possível gravar %1: %2").arg(arquivoCompactado, texto));
    }
}

QString DescompactaBackup(const QString &arquivoCompactado, const QString &pasta, const Progresso &progresso)
{
    int erro = 0;
    zip_t *arquivo = zip_open(QFile::encodeName(arquivoCompactado).constData(), ZIP_RDONLY, &erro);
    if (!arquivo)
        throw VarneoError(QStringLiteral("O arquivo %1 não é um arquivo de backup compactado válido.").arg(arquivoCompactado));
    // Never returns: it closes the archive and throws. The lines after each call rely on that, and
    // whatever else is open must be closed before calling it.
    const auto recusa = [&](const QString &motivo) {
        zip_discard(arquivo);
        throw VarneoError(QStringLiteral("O arquivo %1 não pode ser descompactado: %2").arg(arquivoCompactado, motivo));
    };
    if (zip_get_num_entries(arquivo, 0) != 1)
        recusa(QStringLiteral("ele deve conter um único arquivo de backup."));
    const QString nome = QString::fromUtf8(zip_get_name(arquivo, 0, 0));
    // Archives packed on Windows may carry backslashes, which QFileInfo does not split on here;
    // DIR\X.FBK has to become X.FBK before the folder is dropped.
    const QString base = QFileInfo(QString(nome).replace(u'\\', u'/')).fileName();
    const QString extensao = QFileInfo(base).suffix().toUpper();
    // These tests run before the output file is opened, so a refused archive neither creates nor
    // truncates anything in pasta.
    if (nome.contains(QStringLiteral("..")) || base.isEmpty() || (extensao != u"FBK" && extensao != u"GBK"))
        recusa(QStringLiteral("o arquivo contido não é um backup (.FBK ou .GBK)."));
    zip_file_t *entrada = zip_fopen_index(arquivo, 0, 0);
    if (!entrada)
        recusa(erroZip(arquivo));
    const QString destino = QDir(pasta).filePath(base);
    QFile saida(destino);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        zip_fclose(entrada);
        recusa(saida.errorString());
    }
    zip_stat_t estado;
    zip_stat_init(&estado);
    // A size of 0 stands for unknown, and the loop then reports no percentage, which also avoids
    // dividing by zero.
    const zip_uint64_t tamanho =
        zip_stat_index(arquivo, 0, 0, &estado) == 0 && (estado.valid & ZIP_STAT_SIZE) ? estado.size : 0;
    char bloco[65536];
    zip_int64_t lidos;
    zip_uint64_t total = 0;
    bool ok = true;
    if (progresso)
        progresso(0);
    while ((lidos = zip_fread(entrada, bloco, sizeof bloco)) > 0) {
        // After a failed write the rest is still read but no longer written; ok stays false and
        // the partial file is deleted below.
        ok = ok && saida.write(bloco, lidos) == lidos;
        total += zip_uint64_t(lidos);
        // Whole-number division rounds down: 65536 of 200000 bytes gives 32.
        if (progresso && tamanho)
            progresso(int(total * 100 / tamanho));
    }
    // zip_fread ends with 0 at the end of the entry and with a negative value on an error, such as
    // damaged data, so only 0 counts as complete.
    ok = ok && lidos == 0;
    zip_fclose(entrada);
    zip_discard(arquivo);
    saida.close();
    if (!ok) {
        QFile::remove(destino);
        throw VarneoError(QStringLiteral("O arquivo %1 não pode ser descompactado.").arg(arquivoCompactado));
    }
    return destino;
}

QString CausaEmPortugues(const QString &mensagem)
{
    // The operating system's and the engine's texts of the common causes.
    static const struct {
        // texto is compared as Latin-1 and must stay plain ASCII; causa is decoded as UTF-8 and
        // may carry accents.
        const char *texto;
        const char *causa;
    } causas[] = {
        {"No such file or directory", "O arquivo ou a pasta informada não existe."},
        {"Permission denied", "Sem permissão de acesso ao arquivo ou à pasta."},
        {"No space left on device", "Não há espaço livre no disco."},
        {"Read-only file system", "O disco ou a pasta é somente leitura."},
        {"expected backup description record", "O arquivo não é um backup válido."},
        {"unexpected end of file", "O arquivo de backup está incompleto ou corrompido."},
        {"unsupported on-disk structure", "O banco de dados é de uma versão do Firebird que não é suportada."},
    };
    // The first entry found anywhere in the message wins, so the order of the table matters when a
    // message holds two of these texts. The match replaces the whole message, including any file
    // name in it.
    for (const auto &c : causas) {
        if (mensagem.contains(QLatin1String(c.texto), Qt::CaseInsensitive))
            return QString::fromUtf8(c.causa);
    }
    return mensagem;
}

void ExecutaRestauracao(const QString &arquivoBackup, const platform::ConnectionSettings &alvo, const QDate &dia,
                        const LinhaLog &log)
{
    if (arquivoBackup.isEmpty() || !QFileInfo(arquivoBackup).isFile())
        throw VarneoError(QStringLiteral("O arquivo de backup não existe ou não foi informado!"));
    const QString destino = alvo.database;
    if (!alvo.isRemote() && !QFileInfo(QFileInfo(destino).absolutePath()).isDir())
        throw VarneoError(QStringLiteral("Ocorreu um erro no processo de restauração!\nA pasta de destino %1 não existe.")
                              .arg(QFileInfo(destino).absolutePath()));
    if (!alvo.isRemote() && ArquivoEmUso(destino))
        throw VarneoError(QStringLiteral("O arquivo ") + destino
                          + QStringLiteral(" está sendo utilizado por outro processo! \nVerifique se alguma estação "
                                           "cliente ainda está conectada ao banco ou feche o sistema que está "
                                           "utilzando o arquivo."));
    platform::ConnectionSettings novo = alvo;
    // Beside the target, so that the later rename stays within one folder and does not have to
    // copy the database.
    novo.database = destino + QStringLiteral(".restauracao");
    // Empty for a server, and tested below as the sign that the trial database is not a file this
    // program can delete or rename.
    const QString arquivoNovo = alvo.isRemote() ? QString() : novo.database;
    if (!arquivoNovo.isEmpty())
        QFile::remove(arquivoNovo);
    // The temporary database goes in every ending; on a server through it.
    const auto removeNovo = [&] {
        if (!arquivoNovo.isEmpty()) {
            QFile::remove(arquivoNovo);
            return;
        }
        // A failed drop is only logged, so that it does not hide the error that led here or undo a
        // finished restore.
        try {
            platform::dropDatabase(novo);
        } catch (const VarneoError &e) {
            if (log)
                log(e.message());
        }
    };
    // Never returns. The trial database is removed first, then the message is thrown with its
    // translated cause.
    const auto falha = [&](const QString &texto) {
        removeNovo();
        throw VarneoError(QStringLiteral("Ocorreu um erro no processo de restauração! Verifique se o backup "
                                         "selecionado é válido ou está corrompido!\n")
                          + CausaEmPortugues(texto));
    };
    // A backup cut short ends the service's output early without an error: a
    // restore is whole only when its output reaches gbak's last step.
    QString ultima;
    // Every service call that completa judges must log through this wrapper, since it records the
    // last non-blank line. It works with no log given, too.
    const LinhaLog linhas = [&](const QString &l) {
        if (!l.trimmed().isEmpty())
            ultima = l.trimmed();
        if (log)
            log(l);
    };
    const auto completa = [&] {
        if (!ultima.contains(QStringLiteral("adjusting the ONLINE and FORCED WRITES flags"))
            && !ultima.contains(QStringLiteral("finishing, closing, and going home")))
            throw DatabaseError(ultima.isEmpty() ? QStringLiteral("A restauração não chegou ao fim.")
                                                 : QStringLiteral("A restauração parou em: ") + ultima);
    };
    try {
        platform::restoreDatabase(arquivoBackup, novo, true, linhas);
        completa();
        // The new file must open as a database before it takes the target's place.
        platform::Database verificacao(QStringLiteral("verificacaoRestauracao"));
        verificacao.configure(novo);
        // RDB$DATABASE holds exactly one row in any Firebird database, so the query needs no table
        // of the program and proves that the restored file can be read.
        verificacao.scalar(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
        // Closed before the trial database is renamed or dropped.
        verificacao.close();
    } catch (const VarneoError &e) {
        falha(e.message());
    }
    if (alvo.isRemote()) {
        // On a server the old database is first kept as its dated copy (its
        // backup restored there under that name); only then does the checked
        // backup replace the target. Without an old database to keep, the
        // restore creates the target and refuses to overwrite one.
        QTemporaryDir pasta;
        // This backup of the old database is also what the recovery further down restores from, so
        // its folder has to live until the end of this block.
        const QString anterior = pasta.filePath(QStringLiteral("anterior.fbk"));
        // Tells whether the old database now exists under its dated name. It becomes the replace
        // argument of the restore below: if keeping the copy failed, that restore may not
        // overwrite, and an existing target makes it fail instead of being lost.
        bool mantido = false;
        try {
            if (!pasta.isValid())
                throw FileError(QStringLiteral("Não foi possível criar uma pasta temporária."));
            platform::backupDatabase(alvo, anterior, linhas);
            platform::ConnectionSettings datado = alvo;
            datado.database =
                copiaDatadaLivre(destino, dia, [&](const QString &nome) { return existeNoServidor(alvo, nome); });
            // The backup just made logged through linhas as well. Without clearing, a restore that
            // printed nothing would be judged by lines of an earlier step.
            ultima.clear();
            // Replacing is off here, so a database that took the free name in the meantime is not
            // overwritten.
            platform::restoreDatabase(anterior, datado, false, linhas);
            completa();
            // Set only after completa accepted the copy; a dated copy cut short does not permit
            // replacing the target.
            mantido = true;
            if (log)
                log(QStringLiteral("Banco de dados anterior mantido em %1").arg(datado.database));
        } catch (const VarneoError &e) {
            if (log)
                log(e.message());
        }
        try {
            ultima.clear();
            // The file on a server cannot be renamed from here, so the backup already tried out is
            // restored again, this time under the target's own name.
            platform::restoreDatabase(arquivoBackup, alvo, mantido, linhas);
            completa();
        } catch (const VarneoError &e) {
            // The replaced target takes the old database back.
            if (mantido) {
                try {
                    platform::restoreDatabase(anterior, alvo, true, log);
                } catch (const VarneoError &) {
                }
            }
            falha(e.message());
        }
        // The trial database has served its purpose; on the failure path falha removes it.
        removeNovo();
    } else {
        // The target moves away first because QFile::rename refuses a name that exists. If this
        // first rename fails, the target still has its own name and only the trial file is
        // deleted.
        if (QFile::exists(destino)) {
            const QString copia = NomeCopiaDatada(destino, dia);
            if (!QFile::rename(destino, copia))
                falha(QStringLiteral("Não foi possível renomear %1 para %2").arg(destino, copia));
            if (log)
                log(QStringLiteral("Banco de dados anterior mantido em %1").arg(copia));
        }
        if (!QFile::rename(arquivoNovo, destino))
            falha(QStringLiteral("Não foi possível renomear %1 para %2").arg(arquivoNovo, destino));
    }
    if (log)
        log(QStringLiteral("A restauração foi realizada com sucesso!"));
}
