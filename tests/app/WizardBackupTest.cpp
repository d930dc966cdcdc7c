/*
 * The tests drive the backup and restore wizard without a person at the screen, calling its
 * handlers directly and checking the page number, the boxes, the prompts and the files left on
 * disk. Each opens a temporary root and builds a principal, and where a database matters its
 * connection is configured before the wizard is used. Prompts are answered by a script whose
 * answers are queued ahead of the call that raises them, since that call runs to its end before
 * returning. A backup goes from the database to an .fbk file, then to a compressed archive, then
 * optionally out by mail; a restore runs the other way, through a decompressed copy that the
 * wizard owns.
 */
#include "app/BackupDados.h"
#include "app/FPrincipal.h"
#include "app/uCompress.h"
#include "app/uEmail.h"
#include "app/uWizard.h"

#include "ServidorSmtpTeste.h"
#include "TestSupport.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QProgressBar>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

using testing_support::ScriptedPrompt;
using testing_support::ServidorSmtpTeste;
using testing_support::TempDatabase;
using testing_support::TempRoot;

// Follows the backup route through pages 0, 1, 2 and 4. Page 1 does not advance until a task is
// chosen, and the ending page cannot be left with the back button.
TEST(TfrmWizard, WalksThePagesAndBacksTheDatabaseUp)
{
    TempRoot raiz;
    TempDatabase banco;
    banco.db().exec(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (10, 'José')"));
    // The row is in place and the fixture's own connection is closed before the wizard is pointed
    // at the same database.
    banco.db().close();
    TPrincipal principal({QStringLiteral("-dev")});
    platform::ConnectionSettings s;
    s.database = banco.path();
    s.userName = QStringLiteral("SYSDBA");
    principal.SQLConnection1.configure(s);
    // No owner is held here because the window deletes itself on close. QPointer turns null at
    // that moment, which the last check relies on.
    QPointer<TfrmWizard> janela = new TfrmWizard(principal);
    janela->show();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Assistente de backup e restauração de dados"));
    EXPECT_EQ(janela->pagina(), 0);
    EXPECT_FALSE(janela->btnVoltar->isEnabled());
    janela->btnAvancarClick();
    EXPECT_EQ(janela->pagina(), 1);
    EXPECT_TRUE(janela->btnVoltar->isEnabled());
    janela->btnAvancarClick();   // no task chosen
    EXPECT_EQ(janela->pagina(), 1);
    janela->findChild<QPushButton *>(QStringLiteral("btnTarefaBackup"))->click();
    EXPECT_EQ(janela->Tarefa, QStringLiteral("Backup"));
    janela->btnAvancarClick();
    EXPECT_EQ(janela->pagina(), 2);
    // The Windows-style folder is expected to land under the temporary root, as raiz.path() +
    // "/quarvocopia/", so nothing is written to a real drive.
    janela->setProperty("PastaBackup", QStringLiteral("C:\\QUARVOCOPIA\\"));
    janela->MontaNomeBackup();
    // The free function of the same name gives the expected path from the folder, the database
    // path and the day; the wizard's method puts its own result in the box.
    const QString fbk = MontaNomeBackup(raiz.path() + QStringLiteral("/quarvocopia/"), banco.path(), QDate::currentDate());
    EXPECT_EQ(janela->edtArquivoBackup->text(), fbk);

    ScriptedPrompt avisos;
    // Two messages appear but one answer is queued: the success notice needs none, the mail
    // question does.
    avisos.answer(false);   // not mailed to support
    janela->btnAvancarClick();
    EXPECT_EQ(avisos.texts(), (QStringList{QStringLiteral("O processo de backup e compressão foi completado com sucesso!"),
                                           QStringLiteral("Você deseja enviar esse backup para o suporte da Quarvo via email?")}));
    // The click on page 2 runs the whole backup and lands on page 4, passing over page 3.
    EXPECT_EQ(janela->pagina(), 4);
    EXPECT_EQ(janela->barraBackup->value(), janela->barraBackup->maximum());   // 100 % at the success
    EXPECT_FALSE(janela->btnVoltar->isEnabled());
    EXPECT_TRUE(QFile::exists(fbk));
    EXPECT_TRUE(QFile::exists(NomeArquivoCompactado(fbk)));
    // The compression's progress window came and went.
    EXPECT_EQ(janela->Operacao, QStringLiteral("Compress"));
    // The progress window is hidden rather than destroyed, so its gauge can still be read after
    // the compression.
    EXPECT_EQ(janela->frmCompressao->Gauge->value(), 100);
    EXPECT_TRUE(janela->frmCompressao->isHidden());
    EXPECT_EQ(janela->frmCompressao->windowTitle(), QStringLiteral("Compressão de dados"));

    // The ending asks before it closes; "Voltar ao início" clears the page's boxes and the task.
    avisos.answer(false);
    // Answering No to the closing question leaves the window alive, so the wizard can be sent back
    // to its first page.
    janela->btnAvancarClick();
    EXPECT_TRUE(janela);
    janela->VoltarAoInicio();
    EXPECT_EQ(janela->pagina(), 0);
    EXPECT_TRUE(janela->Tarefa.isEmpty());
    EXPECT_TRUE(janela->edtArquivoBackup->text().isEmpty());
    EXPECT_TRUE(avisos.allAnswered());
    janela->close();
    // Closing only posts a deferred delete, and no event loop runs in the test. Without this
    // delivery by hand the pointer below would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(janela);
}

// Runs the same backup twice, first with a server that refuses the mail and then with one that
// accepts it, to pin down when the archive may be deleted. The .fbk file survives in both cases.
TEST(TfrmWizard, MailsTheBackupAndDeletesTheArchiveOnlyOnceSent)
{
    TempRoot raiz;
    ServidorSmtpTeste servidor;
    ASSERT_TRUE(servidor.pronto());
    {
        // The folder of the settings file may not exist yet in a fresh root, so it is made before
        // the file is saved.
        QDir().mkpath(QFileInfo(platform::settingsFilePath()).path());
        platform::IniFile ini(platform::settingsFilePath());
        const QString secao = QStringLiteral("EmailSuporte");
        ini.setValue(secao, QStringLiteral("Servidor"), QStringLiteral("127.0.0.1"));
        // The port is taken from the running test server, which is why the server must be ready
        // before the settings are written.
        ini.setValue(secao, QStringLiteral("Porta"), QString::number(servidor.serverPort()));
        ini.setValue(secao, QStringLiteral("Usuario"), QStringLiteral("backup@prefeitura.test"));
        ini.setValue(secao, QStringLiteral("Senha"), QStringLiteral("segredo"));
        ini.setValue(secao, QStringLiteral("Remetente"), QStringLiteral("backup@prefeitura.test"));
        ini.setValue(secao, QStringLiteral("Suporte"), QStringLiteral("suporte@quarvo.test"));
        ini.setValue(secao, QStringLiteral("CertificadosCA"), servidor.certificados());
        ini.save();
    }
    TempDatabase banco;
    banco.db().close();
    TPrincipal principal({QStringLiteral("-dev")});
    platform::ConnectionSettings s;
    s.database = banco.path();
    s.userName = QStringLiteral("SYSDBA");
    principal.SQLConnection1.configure(s);
    principal.UsuarioLogado = QStringLiteral("maria");
    principal.NomeEntidade = QStringLiteral("Prefeitura de Teste");
    auto janela = std::make_unique<TfrmWizard>(principal);
    // The unique_ptr owns the window, so deletion on close is turned off; with both in force it
    // could be deleted twice.
    janela->setAttribute(Qt::WA_DeleteOnClose, false);
    janela->show();
    janela->setProperty("PastaBackup", QStringLiteral("C:\\QUARVOCOPIA\\"));
    janela->MontaNomeBackup();
    const QString fbk = janela->edtArquivoBackup->text();
    const QString arquivo = NomeArquivoCompactado(fbk);

    QString anexo, remetente, utilizador;
    // The hook is static and so shared by all wizards. The earlier value is kept and put back
    // below, because the replacement captures locals of this test by reference and must not
    // outlive it.
    const auto anterior = TfrmWizard::MostraEmail;
    // Stands in for showing the mail form: it fills the form, notes what was filled in, presses
    // send and returns whether the mail went out. The wizard's handling of the archive follows
    // that result.
    TfrmWizard::MostraEmail = [&](TfrmEmail &email) {
        email.preenche();
        anexo = email.ArquivoAnexo;
        remetente = email.Remetente;
        utilizador = email.edtUtilizador->text();
        email.btnEnviarClick();
        return email.enviado();
    };
    ScriptedPrompt avisos;
    // The server turns the first mail down, so the hook returns without a successful send.
    servidor.recusa("550 5.1.1 Caixa postal inexistente");
    avisos.answer(true);
    janela->ExecutaBackup();
    EXPECT_EQ(anexo, arquivo);
    EXPECT_EQ(remetente, QStringLiteral("backup@prefeitura.test"));
    // The user logged in as "maria" appears in the form in capitals.
    EXPECT_EQ(utilizador, QStringLiteral("MARIA"));
    EXPECT_TRUE(QFile::exists(arquivo));   // a failed send keeps the archive
    EXPECT_TRUE(avisos.texts().back().startsWith(QStringLiteral("Ocorreu um erro ao tentar enviar o email.")));

    // An empty reply lifts the refusal, and the second run then uses the same file names as the
    // first, whose archive is still on disk.
    servidor.recusa({});
    avisos.answer(true);
    janela->ExecutaBackup();
    TfrmWizard::MostraEmail = anterior;
    EXPECT_EQ(avisos.texts().back(), QStringLiteral("O email contendo os dados do backup foi enviado com sucesso!"));
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_TRUE(QFile::exists(fbk));
    // The message names the archive by its bare file name, without the folder.
    EXPECT_TRUE(servidor.sessao().mensagem.contains("NOME DO ARQUIVO: " + QFileInfo(arquivo).fileName().toUtf8()));
    EXPECT_TRUE(avisos.allAnswered());
}

// Covers the choices made before a restore: a plain backup is taken as it is, an archive must
// first be decompressed with consent, and a target that exists needs a confirmation.
TEST(TfrmWizard, RestoreSourceAndTargetChoices)
{
    TempRoot raiz;
    TempDatabase banco;
    banco.db().close();
    TPrincipal principal({QStringLiteral("-dev")});
    auto janela = std::make_unique<TfrmWizard>(principal);
    janela->setAttribute(Qt::WA_DeleteOnClose, false);
    QTemporaryDir pasta;
    const QString fbk = pasta.filePath(QStringLiteral("X.FBK"));
    {
        QFile f(fbk);
        f.open(QIODevice::WriteOnly);
        f.write("conteudo do backup");
    }
    const QString qvbck = pasta.filePath(QStringLiteral("X.QVBCK"));
    CompactaBackup(fbk, qvbck);

    ScriptedPrompt avisos;
    // A plain .FBK goes straight into the box; no answer is queued because no question is
    // expected.
    janela->EscolheOrigem(fbk);
    EXPECT_EQ(janela->edtOrigem->text(), fbk);
    // Refusing to decompress empties the box, even though it held the valid path chosen just
    // before.
    avisos.answer(false);
    janela->EscolheOrigem(qvbck);
    EXPECT_TRUE(janela->edtOrigem->text().isEmpty());
    avisos.answer(true);
    janela->EscolheOrigem(qvbck);
    const QString extraido = janela->edtOrigem->text();
    EXPECT_EQ(janela->ArquivoDescompactado, extraido);
    EXPECT_EQ(QFileInfo(extraido).fileName(), QStringLiteral("X.FBK"));
    // The copy keeps the name stored in the archive but goes to another folder, so the X.FBK
    // beside the archive is not overwritten.
    EXPECT_NE(QFileInfo(extraido).path(), pasta.path());
    EXPECT_EQ(testing_support::readAll(extraido), QByteArray("conteudo do backup"));
    EXPECT_EQ(avisos.texts().back(), QStringLiteral("O arquivo selecionado precisa ser descompactado antes de você poder "
                                                    "realizar a restauração.\nDeseja descompactá-lo agora?"));

    // Typed into the box, the archive is opened alike; a restore that starts on
    // one asks first and, refused, restores nothing.
    janela->edtOrigem->setText(qvbck);
    avisos.answer(true);
    // setText does not emit editingFinished, so the signal is raised by hand to imitate a user
    // leaving the box.
    emit janela->edtOrigem->editingFinished();
    EXPECT_EQ(QFileInfo(janela->edtOrigem->text()).fileName(), QStringLiteral("X.FBK"));
    EXPECT_EQ(testing_support::readAll(janela->edtOrigem->text()), QByteArray("conteudo do backup"));
    // This time the signal is left out on purpose, so the archive's path is still in the box when
    // the restore starts and the restore has to ask for itself.
    janela->edtOrigem->setText(qvbck);
    janela->edtDestino->setText(pasta.filePath(QStringLiteral("restaurado.fdb")));
    // Remembering the count lets the check below look only at messages raised by the restore.
    const auto antes = avisos.texts().size();
    avisos.answer(false);
    janela->ExecutaRestauracao();
    EXPECT_EQ(avisos.texts().mid(antes), QStringList{QStringLiteral(
                                             "O arquivo selecionado precisa ser descompactado antes de você poder "
                                             "realizar a restauração.\nDeseja descompactá-lo agora?")});
    EXPECT_TRUE(janela->edtOrigem->text().isEmpty());
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("restaurado.fdb"))));

    // A refused archive leaves the box empty and writes nothing.
    QFile::remove(fbk);
    const QString texto = pasta.filePath(QStringLiteral("X.TXT"));
    {
        QFile f(texto);
        f.open(QIODevice::WriteOnly);
        f.write("x");
    }
    const QString ruim = pasta.filePath(QStringLiteral("RUIM.QVBCK"));
    // The archive is well formed but holds X.TXT instead of a backup. Agreeing to decompress it
    // ends in an error, and the copy extracted earlier is gone as well.
    CompactaBackup(texto, ruim);
    avisos.answer(true);
    janela->EscolheOrigem(ruim);
    EXPECT_TRUE(janela->edtOrigem->text().isEmpty());
    EXPECT_TRUE(janela->ArquivoDescompactado.isEmpty());
    EXPECT_FALSE(QFile::exists(extraido));
    EXPECT_EQ(avisos.entries().back().caption, QStringLiteral("Erro"));

    // The return value tells whether the file dialog must open again, not whether the choice was
    // accepted: a wrong extension gives a message and still returns false.
    EXPECT_FALSE(janela->EscolheDestino(pasta.filePath(QStringLiteral("x.txt"))));
    EXPECT_EQ(avisos.texts().back(), QStringLiteral("A extensão do arquivo não é válida!"));
    EXPECT_FALSE(janela->EscolheDestino(pasta.filePath(QStringLiteral("novo.fdb"))));
    EXPECT_EQ(janela->edtDestino->text(), pasta.filePath(QStringLiteral("novo.fdb")));
    avisos.answer(false);
    EXPECT_TRUE(janela->EscolheDestino(banco.path()));   // No: the dialog opens again
    EXPECT_EQ(avisos.texts().back(), QStringLiteral("Atenção! O arquivo ") + banco.path() +
                                         QStringLiteral(" já existe!\n\nVocê deseja substituir o banco de dados existente?"));
    avisos.answer(true);
    EXPECT_FALSE(janela->EscolheDestino(banco.path()));
    EXPECT_EQ(janela->edtDestino->text(), banco.path());
    EXPECT_TRUE(avisos.allAnswered());
}

// The first choice puts the frame in place at once, 4 pixels above the button's top; changing the
// choice makes it slide there.
TEST(TfrmWizard, TheHighlightSlidesToTheChosenTaskOnePixelAStep)
{
    TempRoot raiz;
    TPrincipal principal({QStringLiteral("-dev")});
    QPointer<TfrmWizard> janela = new TfrmWizard(principal);
    janela->show();
    janela->MostraPagina(1);
    EXPECT_TRUE(janela->shpDestaque->isHidden());
    janela->btnTarefaBackup->click();
    ASSERT_FALSE(janela->shpDestaque->isHidden());
    const int noBackup = janela->shpDestaque->y();
    EXPECT_EQ(noBackup, janela->btnTarefaBackup->y() - 4);
    janela->btnTarefaRestauracao->click();
    const int alvo = janela->btnTarefaRestauracao->y() - 4;
    // Both rows must differ in height, otherwise there would be no distance to slide and the count
    // below would come to -1.
    ASSERT_NE(alvo, noBackup);
    // The choice takes the first step; each further step one pixel.
    EXPECT_EQ(std::abs(janela->shpDestaque->y() - noBackup), 1);
    int passos = 0;
    // passoDestaque returns true for each pixel moved and false once the frame has arrived. With
    // rows 40 pixels apart, the click moves 1 and the loop counts 39.
    while (janela->passoDestaque())
        ++passos;
    EXPECT_EQ(janela->shpDestaque->y(), alvo);
    EXPECT_EQ(passos, std::abs(alvo - noBackup) - 1);
    // Back on the task page with the backup chosen: the frame is on its row.
    janela->btnTarefaBackup->click();
    // The click has moved the frame only one pixel back towards the backup row. Leaving the page
    // and returning places it there directly, without the remaining steps.
    janela->MostraPagina(2);
    janela->MostraPagina(1);
    EXPECT_EQ(janela->shpDestaque->y(), noBackup);
    janela->close();
}

// The extension is added only when the name has none; one already given is kept, capitals
// included.
TEST(TfrmWizard, TheBackupFileNameTakesTheDefaultExtension)
{
    TempRoot raiz;
    TPrincipal principal({QStringLiteral("-dev")});
    TfrmWizard janela(principal);
    // The window lives on the stack, so it must not delete itself when closed.
    janela.setAttribute(Qt::WA_DeleteOnClose, false);
    janela.EscolheArquivoBackup(QStringLiteral("/tmp/copia"));
    EXPECT_EQ(janela.edtArquivoBackup->text(), QStringLiteral("/tmp/copia.fbk"));
    janela.EscolheArquivoBackup(QStringLiteral("/tmp/copia.GBK"));
    EXPECT_EQ(janela.edtArquivoBackup->text(), QStringLiteral("/tmp/copia.GBK"));
}

// The server's name replaces the prefix in the database path and the drive letter loses its colon:
// "SRV:C:\DADOS\X.FDB" becomes "\\SRV\C\DADOS\X.FDB". The prefix may differ in case or be absent,
// the result takes the spelling of the first argument, and an empty server gives an empty target.
TEST(TfrmWizard, WithAServerTheRestoreTargetIsTheDatabaseAsTheWorkstationReachesIt)
{
    const struct {
        const char *servidor, *banco, *esperado;
    } casos[] = {{"", "/dados/X.FDB", ""},
                 {"SRV", "SRV:C:\\DADOS\\X.FDB", "\\\\SRV\\C\\DADOS\\X.FDB"},
                 {"srv", "SRV:D:\\A.FDB", "\\\\srv\\D\\A.FDB"},
                 {"SRV", "C:\\DADOS\\X.FDB", "\\\\SRV\\C\\DADOS\\X.FDB"}};
    for (const auto &c : casos)
        EXPECT_EQ(DestinoNoServidor(QString::fromLatin1(c.servidor), QString::fromLatin1(c.banco)),
                  QString::fromLatin1(c.esperado))
            << c.banco;

    // The wizard's show step fills the target box from the settings.
    TempRoot raiz;
    {
        QDir().mkpath(QFileInfo(platform::settingsFilePath()).path());
        platform::IniFile ini(platform::settingsFilePath());
        ini.setValue(QStringLiteral("EntidadeAtual"), QStringLiteral("Servidor"), QStringLiteral("SRV"));
        ini.save();
    }
    TPrincipal principal({QStringLiteral("-dev")});
    platform::ConnectionSettings s;
    s.database = QStringLiteral("SRV:C:\\DADOS\\X.FDB");
    principal.SQLConnection1.configure(s);
    TfrmWizard janela(principal);
    janela.setAttribute(Qt::WA_DeleteOnClose, false);
    // Showing the window fills the box, so the settings and the connection have to be ready before
    // this call.
    janela.show();
    EXPECT_EQ(janela.edtDestino->text(), QStringLiteral("\\\\SRV\\C\\DADOS\\X.FDB"));
}

// A restore into a folder that does not exist fails in Portuguese, naming the
// restore and the folder; the decompressed backup stays, so the retry into an
// existing folder restores it and the bar ends full.
TEST(TfrmWizard, AFailedRestoreSaysWhyAndTheRetryFindsTheDecompressedBackup)
{
    TempRoot raiz;
    TempDatabase banco;
    banco.db().exec(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (10, 'José')"));
    banco.db().close();
    QTemporaryDir pasta;
    const QString fbk = pasta.filePath(QStringLiteral("X.FBK"));
    platform::ConnectionSettings s;
    s.database = banco.path();
    s.userName = QStringLiteral("SYSDBA");
    // The free function makes a real backup directly, without the wizard, to serve as the source
    // of the restore.
    ExecutaBackup(s, fbk, {});
    const QString qvbck = pasta.filePath(QStringLiteral("X.QVBCK"));
    CompactaBackup(fbk, qvbck);
    // With the plain file removed, the archive is the only source left and the restore has to work
    // from the decompressed copy.
    QFile::remove(fbk);

    TPrincipal principal({QStringLiteral("-dev")});
    principal.SQLConnection1.configure(s);
    auto janela = std::make_unique<TfrmWizard>(principal);
    janela->setAttribute(Qt::WA_DeleteOnClose, false);
    ScriptedPrompt avisos;
    avisos.answer(true);
    janela->EscolheOrigem(qvbck);
    const QString extraido = janela->edtOrigem->text();
    ASSERT_TRUE(QFile::exists(extraido));

    const QString semPasta = pasta.filePath(QStringLiteral("nao-existe"));
    // The file name is valid and only its folder is missing, so the failure comes from the restore
    // and not from the choice of source.
    janela->edtDestino->setText(semPasta + QStringLiteral("/RESTAURADO.FDB"));
    janela->ExecutaRestauracao();
    EXPECT_EQ(avisos.texts().back(),
              QStringLiteral("Ocorreu um erro no processo de restauração!\nA pasta de destino %1 não existe.").arg(semPasta));
    EXPECT_EQ(janela->edtOrigem->text(), extraido);
    EXPECT_TRUE(QFile::exists(extraido));
    EXPECT_EQ(janela->barraRestauracao->value(), 0);

    const QString destino = pasta.filePath(QStringLiteral("RESTAURADO.FDB"));
    janela->edtDestino->setText(destino);
    // A successful restore raises no message, so the count must stay the same; if it does not, the
    // texts are printed with the failure.
    const auto antes = avisos.texts().size();
    janela->ExecutaRestauracao();
    EXPECT_EQ(avisos.texts().size(), antes) << avisos.texts().join(u'\n').toStdString();
    EXPECT_EQ(janela->pagina(), 5);
    EXPECT_EQ(janela->barraRestauracao->value(), janela->barraRestauracao->maximum());
    // A separate connection opens the restored file, and the accented name shows that the text
    // came through backup, compression and restore unchanged.
    platform::Database restaurado(QStringLiteral("restauradoWizard"));
    restaurado.configure(s.otherDatabase(destino, s.userName, s.password));
    EXPECT_EQ(restaurado.scalar(QStringLiteral("SELECT PESNOME FROM PESSOA WHERE PESCOD = 10")).toString(),
              QStringLiteral("José"));
    restaurado.close();
    // The decompressed copy goes with the wizard.
    janela.reset();
    EXPECT_FALSE(QFile::exists(extraido));
    principal.SQLConnection1.close();
}
