/*
 * Drives the main window and the import window with temporary databases and no user at the screen.
 * Each database that needs a context gets one ENTIDADE row from a helper, and the exercise and
 * city are read back from it, through an ini file or directly. Lambdas and ScriptedPrompt stand in
 * for the file dialog and the message boxes, so a test sets its fields first, triggers the handler
 * and then reads widgets, recorded texts and rows.
 */
#include "histimport/FPrincipal.h"
#include "histimport/uImportaDados.h"

#include "TestSupport.h"
#include "platform/Database.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QProgressBar>
#include <gtest/gtest.h>

using namespace histimport;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

void entidade(platform::Database &db, int exercicio)
{
    db.exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTEXERCICIO, ENTTIPO) "
                           "VALUES (1, 'PREFEITURA', 'Lavras', :EXERCICIO, 1)"),
            {{QStringLiteral("EXERCICIO"), exercicio}});
}

}

TEST(TPrincipal, ReadsTheContextThroughTheSettingsFile)
{
    TempRoot raiz;
    TempDatabase banco;
    entidade(banco.db(), 2024);
    // The settings file points at the temporary database, so Conecta reaches the row inserted
    // above only through the path read from this file.
    raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"),
               "[varneoCon]\r\nDriverName=Interbase\r\nDatabase=" + banco.path().toLocal8Bit()
                   + "\r\nUser_Name=SYSDBA\r\nPassword=segredo\r\n");
    TPrincipal principal;
    EXPECT_EQ(principal.windowTitle(), QStringLiteral("Principal"));
    principal.Conecta();
    EXPECT_EQ(principal.contexto.ExercicioEntidade, 2024);
    EXPECT_EQ(principal.contexto.CidadeEntidade, QStringLiteral("Lavras"));
    EXPECT_EQ(principal.contexto.UsuarioBanco, QStringLiteral("SYSDBA"));
    EXPECT_EQ(principal.contexto.SenhaBanco, QStringLiteral("segredo"));
}

TEST(TfrmImportaDados, ShowsTheExerciseBeforeTheCurrentOneAtEveryShow)
{
    TempDatabase banco;
    ContextoPrincipal principal;
    principal.ExercicioEntidade = 2024;
    TfrmImportaDados janela(banco.db(), principal);
    EXPECT_EQ(janela.windowTitle(), QStringLiteral(" Importação dos Históricos de Receita e Despesa"));
    // No entry is preselected: -1 means that the user still has to choose one of the six.
    EXPECT_EQ(janela.ComboBox1->currentIndex(), -1);
    EXPECT_EQ(janela.ComboBox1->count(), 6);
    EXPECT_TRUE(janela.btnConferirReceita->isEnabled());
    EXPECT_TRUE(janela.btnConferirDespesa->isEnabled());
    janela.show();
    EXPECT_EQ(janela.edtExercicio->text(), QStringLiteral("2023"));
    // The typed 2019 must be lost at the next show, which puts 2024 - 1 = 2023 back. Filling the
    // field once in the constructor would fail here.
    janela.edtExercicio->setText(QStringLiteral("2019"));
    janela.hide();
    janela.show();
    EXPECT_EQ(janela.edtExercicio->text(), QStringLiteral("2023"));
    janela.btnSair->click();
    EXPECT_FALSE(janela.isVisible());
}

TEST(TfrmImportaDados, PicksTheSourceWithTheOpenDialogAndKeepsTheFieldOnCancel)
{
    TempDatabase banco;
    ContextoPrincipal principal;
    TfrmImportaDados janela(banco.db(), principal);
    QString titulo, filtro, sufixo, resposta = QStringLiteral("/dados/VARNEO2023.FDB");
    // The lambda captures resposta by reference, so one installed picker serves both calls and its
    // answer changes with the variable.
    janela.setEscolheArquivo([&](QWidget *, const QString &t, const QString &f, const QString &s) {
        titulo = t;
        filtro = f;
        sufixo = s;
        return resposta;
    });
    janela.edtPastaINButtonClick();
    EXPECT_EQ(titulo, QStringLiteral("Abrir"));
    EXPECT_EQ(filtro, QStringLiteral("Banco de Dados Firebird/Interbase (*.FDB *.GDB *.fdb *.gdb)"));
    EXPECT_EQ(sufixo, QStringLiteral("FDB"));
    EXPECT_EQ(janela.edtPastaIN->text(), QStringLiteral("/dados/VARNEO2023.FDB"));
    // An empty answer stands for a cancelled dialog.
    resposta.clear();
    janela.edtPastaINButtonClick();
    EXPECT_EQ(janela.edtPastaIN->text(), QStringLiteral("/dados/VARNEO2023.FDB"));
}

TEST(TfrmImportaDados, ImportarRunsOnTheFieldsAsTheyStand)
{
    TempDatabase destino;
    TempDatabase fonte;
    entidade(destino.db(), 2024);
    entidade(fonte.db(), 2023);
    const ContextoPrincipal principal = LeContextoPrincipal(destino.db());
    TfrmImportaDados janela(destino.db(), principal);
    // Showing the window fills the exercise with 2024 - 1 = 2023, which is where the 2023-01-01 of
    // the last check comes from.
    janela.show();
    janela.edtPastaIN->setText(fonte.path());
    // Three digits are one short of organ plus unit, as in 02 and 01.
    janela.MaskEdit1->setText(QStringLiteral("012"));
    {
        ScriptedPrompt avisos;
        EXPECT_FALSE(janela.btnImportarClick());
        EXPECT_EQ(avisos.texts(), QStringList{QStringLiteral("Informe a U.O. completa (órgão e unidade)")});
    }
    janela.MaskEdit1->clear();
    EXPECT_EQ(janela.contexto().unidade, QString());
    janela.ComboBox1->setCurrentText(QStringLiteral("Fluxo"));
    fonte.db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME) "
                                   "VALUES ('02', '01', 'A')"));
    ScriptedPrompt avisos;
    // The cash flow of the typed exercise is computed on the chosen database.
    EXPECT_TRUE(janela.btnImportarClick());
    EXPECT_EQ(avisos.texts(), QStringList{QStringLiteral("A importação dos históricos foi realizada com sucesso")});
    // Both bars full once the run ended well.
    for (const QProgressBar *b : {janela.JvXPProgressBar1, janela.barraMes}) {
        EXPECT_GT(b->maximum(), b->minimum());
        EXPECT_EQ(b->value(), b->maximum());
    }
    // The call is looked up in the source database, not in the target, which shows where the
    // procedure ran.
    EXPECT_EQ(fonte.db().scalar(QStringLiteral("SELECT TRIM(PROCEDIMENTO) || ' ' || DATAINI || ' ' || ORGAO || "
                                               "UNIDADE FROM NBCASP_CHAMADAS")),
              QVariant(QStringLiteral("SP_NBCASP_FLUXO_DE_CAIXA 2023-01-01 0201")));
}
