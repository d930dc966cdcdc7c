#pragma once
// The backup and restore of the wizard, without its window: names, the
// database service calls, the .QVBCK archive and the swap of a restored file.
#include <QDate>
#include <QString>
#include <functional>

namespace platform {
struct ConnectionSettings;
}

// "C:\QUARVOCOPIA\" under the drive root.
QString PastaBackup();

// The folder + the database file's name up to its first point + ddmmyyyy + ".FBK".
QString MontaNomeBackup(const QString &pasta, const QString &banco, const QDate &dia);
// The backup file's path with ".QVBCK" in place of its extension.
QString NomeArquivoCompactado(const QString &arquivoBackup);
// The dated copy of a replaced database: its folder + name up to the first point + ddmmyyyy + ".FDB";
// when that file exists, "_2", "_3"... before ".FDB".
QString NomeCopiaDatada(const QString &banco, const QDate &dia);
// "SRV:C:\DADOS\X.FDB" -> "\\SRV\C\DADOS\X.FDB".
QString ConverteParaUnc(const QString &caminho);
// A restore target must end in .FDB or .GDB (any case).
bool ExtensaoBancoValida(const QString &caminho);
// The file exists and another attachment holds it (no exclusive lock can be taken).
bool ArquivoEmUso(const QString &caminho);

using LinhaLog = std::function<void(const QString &linha)>;

// Backs the database up into the file and announces it when the file is there
// and not empty. Throws VarneoError with the text to show.
void ExecutaBackup(const platform::ConnectionSettings &banco, const QString &arquivoBackup, const LinhaLog &log);

// One entry, the backup file without its folder, bzip2 at level 9; an archive
// of that name is replaced. Throws FileError.
// progresso hears the percentage done (0 to 100) as the work goes on.
using Progresso = std::function<void(int percentual)>;
void CompactaBackup(const QString &arquivoBackup, const QString &arquivoCompactado, const Progresso &progresso = {});
// The archive's single entry (.FBK or .GBK, folders and ".." stripped) written
// into the folder; its path. Any other archive is refused (VarneoError) with
// nothing written.
QString DescompactaBackup(const QString &arquivoCompactado, const QString &pasta, const Progresso &progresso = {});

// The cause of a failed service in Portuguese: the known texts of the system
// and the engine translated, any other message as it is.
QString CausaEmPortugues(const QString &mensagem);

// Restores the backup as a new file beside the target, opens it to check it,
// then keeps an existing target as its dated copy and gives the new file the
// target's name. A failure deletes the new file and leaves the target as it
// was (VarneoError with the message and the cause on a second line). A local
// target whose folder does not exist is refused first.
void ExecutaRestauracao(const QString &arquivoBackup, const platform::ConnectionSettings &alvo, const QDate &dia,
                        const LinhaLog &log);
