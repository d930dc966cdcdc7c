#include "app/BackupDados.h"
#include "app/FPrincipal.h"
#include "app/uWizard.h"

#include "TestSupport.h"
#include "platform/Database.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

TEST(TfrmWizard, WalksThePagesAndBacksTheDatabaseUp)
{
    TempRoot raiz;
    TempDatabase banco;
    banco.db().exec(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (10, 'José')"));
    banco.db().close();
    TPrincipal principal({QStringLiteral("-dev")});
    platform::ConnectionSettings s;
    s.database = banco.path();
    s.userName = QStringLiteral("SYSDBA");
    principal.SQLConnection1.configure(s);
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
    janela->setProperty("PastaBackup", QStringLiteral("C:\\QUARVOCOPIA\\"));
    janela->MontaNomeBackup();
    const QString fbk = MontaNomeBackup(raiz.path() + QStringLiteral("/quarvocopia/"), banco.path(), QDate::currentDate());
    EXPECT_EQ(janela->edtArquivoBackup->text(), fbk);

    ScriptedPrompt avisos;
    janela->btnAvancarClick();
    EXPECT_EQ(avisos.texts(), QStringList{QStringLiteral("O processo de backup e compressão foi completado com sucesso!")});
    EXPECT_EQ(janela->pagina(), 4);
    EXPECT_FALSE(janela->btnVoltar->isEnabled());
    EXPECT_TRUE(QFile::exists(fbk));
    EXPECT_TRUE(QFile::exists(NomeArquivoCompactado(fbk)));

    // The ending asks before it closes; "Voltar ao início" clears the page's boxes and the task.
    avisos.answer(false);
    janela->btnAvancarClick();
    EXPECT_TRUE(janela);
    janela->VoltarAoInicio();
    EXPECT_EQ(janela->pagina(), 0);
    EXPECT_TRUE(janela->Tarefa.isEmpty());
    EXPECT_TRUE(janela->edtArquivoBackup->text().isEmpty());
    EXPECT_TRUE(avisos.allAnswered());
    janela->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(janela);
}
