// The DIRF of the demo's former exercise (2022) from its window, as the
// README walks it: the responsible person picked, the threshold typed, "Gerar
// DIRF".
#include "app/FPrincipal.h"
#include "app/FSelEntidade.h"
#include "app/main/ModulosVarneo.h"
#include "app/uConfiguraBanco.h"
#include "demo/DemoFederal.h"
#include "demo/DemoSimAntigo.h"
#include "demo/GeradorMesSim.h"
#include "federal/FDirf.h"
#include "platform/Database.h"
#include "platform/UserAccess.h"
#include "registries/ModuloCadastros.h"
#include "registries/TCadastroBase.h"
#include "BancoDemoTeste.h"
#include "TestSupport.h"
#include "schema/Schema.h"

#include <QDir>
#include <QFileInfo>
#include <QTreeWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;
using testing_support::ScriptedPrompt;

namespace {

// The lines of a windows-1252 file with CR LF, each line's record kind counted.
struct LinhasDirf {
    QStringList linhas;
    std::map<QString, int> porTipo;
    bool soCrLf = true;
};

LinhasDirf leDirf(const QString &caminho)
{
    LinhasDirf r;
    const QByteArray dados = testing_support::readAll(caminho);
    r.soCrLf = dados.endsWith("\r\n") && dados.count('\n') == dados.count("\r\n");
    for (const QByteArray &linha : dados.split('\n')) {
        if (linha.isEmpty())
            continue;
        const QString texto = QString::fromLatin1(linha.chopped(linha.endsWith('\r') ? 1 : 0));
        r.linhas << texto;
        ++r.porTipo[texto.section(u'|', 0, 0)];
    }
    return r;
}

// The former exercise as VarneoDemo makes it.
class DirfDemo : public BancoDemoUmaVez<DirfDemo> {
public:
    static void prepara(platform::Database &db)
    {
        PreencheSimAntigoDemo(db, 2022);
        PreparaRetencoesFederaisDemo(db);
    }
};

} // namespace

// The window opens on the 2022 database with the year and the withholding
// accounts of the demo; the accountant is picked as the responsible person and
// 500 typed as the threshold. The file declares the per-diem beneficiary, the
// self-employed persons paid 500 or more (the câmara's through a remains-to-pay
// payment too), with their social security withheld (one of them with the
// transport split), and every company whose income tax was withheld; its
// companion holds the frame alone; the work table holds the 0588 persons.
TEST_F(DirfDemo, TheFormerExercisesDirfIsWrittenFromTheWindow)
{
    ScriptedPrompt prompt;
    RegistraModuloCadastros();
    registries::DefineAdaptadorDireitos({});
    TPrincipal principal(QStringList{u"-dev"_s});
    principal.SQLConnection1.configure(banco->db().settings());
    QStringList pastas;
    {
        TDirf j(principal.SQLConnection1, &principal);
        j.setAttribute(Qt::WA_DeleteOnClose, false);
        j.defineAbrePasta([&](const QString &p) { pastas << p; });
        j.show();
        EXPECT_EQ(j.SpinEdit1->value(), 2022);
        EXPECT_EQ(j.Edit7->text(), u"100070000"_s);
        EXPECT_EQ(j.Edit11->text(), u"100030000 100040000"_s);
        const QString pasta = j.Edit2->text();
        EXPECT_EQ(pasta, raiz->path() + u"/quarvo/contabilidade"_s);
        QDir().mkpath(pasta);

        // The accountant who signs the returns (person 11) as the responsible person.
        registries::DefineExecutorModal([](registries::TCadastroBase &seletor) {
            seletor.Tag = 11;
            seletor.close();
        });
        j.BitBtn7Click();
        registries::DefineExecutorModal({});
        EXPECT_EQ(j.Edit13->text(), u"12345671130"_s);
        j.MaskEdit1->setText(u"500"_s);
        j.Button1->click();

        EXPECT_EQ(prompt.texts(), QStringList{u"DIRF gerada na pasta "_s + pasta
                                              + u" Pessoas Naturais: 6 Pessoas Jurídicas: 10"_s});
        EXPECT_EQ(pastas, QStringList{pasta + u'/'});
        EXPECT_TRUE(j.Button1->isEnabled());

        const LinhasDirf dirf = leDirf(QDir(pasta).filePath(u"DIRF.TXT"_s));
        EXPECT_TRUE(dirf.soCrLf);
        const std::map<QString, int> tipos{{u"Dirf"_s, 1},   {u"RESPO"_s, 1}, {u"DECPJ"_s, 1},  {u"IDREC"_s, 3},
                                           {u"BPFDEC"_s, 6}, {u"RIDAC"_s, 1}, {u"RTRT"_s, 15},  {u"RTIRF"_s, 15},
                                           {u"RTPO"_s, 4},   {u"RIO"_s, 1},   {u"BPJDEC"_s, 10}, {u"FIMDIRF"_s, 1}};
        EXPECT_EQ(dirf.porTipo, tipos);
        ASSERT_GE(dirf.linhas.size(), 3);
        EXPECT_EQ(dirf.linhas[0], u"Dirf|2023|2022|N||ARNZRXP|"_s);
        EXPECT_EQ(dirf.linhas[1], u"RESPO|12345671130|Joaquim Pereira Lopes|99|999999999||||"_s);
        const QString zero = u"0000000000000|"_s;
        const auto meses = [&](const QString &marco) { return zero.repeated(2) + marco + u'|' + zero.repeated(9) + u'|'; };
        // The transport beneficiary: 1575,42 paid in March, 60 % taxable, 11 % to social security, 40 % exempt.
        const qsizetype transporte = dirf.linhas.indexOf(
            u"BPFDEC|20000001856|"_s + u"Prestador Autônomo 19"_s.leftJustified(60, u' ') + u"||N|N|"_s);
        ASSERT_GT(transporte, 0) << dirf.linhas.join(u'\n').toStdString();
        EXPECT_EQ(dirf.linhas.mid(transporte + 1, 4),
                  (QStringList{u"RTRT|"_s + meses(u"0000000094525"_s), u"RTIRF|"_s + meses(u"0000000000000"_s),
                               u"RTPO|"_s + meses(u"0000000017330"_s), u"RIO|0000000063017|40 dos rendimentos de "
                                                                        u"transporte de passageiros|"_s}));
        // A company paid for services (545,95 in March, 4,8 % withheld).
        const QString cnpj = banco->db().scalar(u"SELECT PESCNPJ FROM PESSOA WHERE PESCOD = 105"_s).toString();
        const QString nome = banco->db().scalar(u"SELECT PESNOME FROM PESSOA WHERE PESCOD = 105"_s).toString();
        const qsizetype empresa = dirf.linhas.indexOf(u"BPJDEC|"_s + cnpj + u'|' + nome.leftJustified(60, u' ') + u'|');
        ASSERT_GT(empresa, transporte);
        EXPECT_EQ(dirf.linhas.mid(empresa + 1, 2),
                  (QStringList{u"RTRT|"_s + meses(u"0000000054595"_s), u"RTIRF|"_s + meses(u"0000000002621"_s)}));
        EXPECT_EQ(dirf.linhas.last(), u"FIMDIRF|"_s);

        const LinhasDirf comprovante = leDirf(QDir(pasta).filePath(u"CONPROVANTE.TXT"_s));
        EXPECT_EQ(comprovante.linhas.size(), 7);
        EXPECT_EQ(comprovante.linhas[0], u"Dirf|2023|2022|N||XJFSFHB|"_s);
        EXPECT_EQ(comprovante.linhas.mid(1, 2), dirf.linhas.mid(1, 2));
        EXPECT_EQ(comprovante.porTipo.at(u"IDREC"_s), 3);
        EXPECT_EQ(testing_support::linhasConsulta(banco->db(), u"SELECT CODDEC, CPF FROM DIRF ORDER BY CPF"_s),
                  (QStringList{u"0508|20000001503"_s, u"0508|20000001694"_s, u"0508|20000001775"_s, u"0508|20000001856"_s,
                               u"0508|20000001937"_s}));
    }
    principal.SQLConnection1.close();
}

// The README's walk from the command line: "dirf" started on the year's
// database, the login switched to the former exercise's in "..." and "ADM"
// logged in. The window is built after the login, on the database chosen:
// "Ano Calendário" 2022, and the file declares the payments of 2022.
TEST_F(DirfDemo, StartedAsDirfAndSwitchedInTheLoginTheWindowAndTheFileAreOfThatExercise)
{
    ScriptedPrompt prompt;
    platform::useraccess::setMinimalHashCost(true);
    testing_support::TempDatabase doAno(schema::Content::WithDemoData);   // the year's: 2023
    raiz->write(u"quarvo/contabilidade/varneo.ini"_s,
                "[EntidadeAtual]\r\nNome=VARNEO\r\nCaminho=" + doAno.path().toUtf8() + "\r\n[varneoCon]\r\n"
                "DriverName=Interbase\r\nDatabase=" + doAno.path().toUtf8() + "\r\nUser_Name=SYSDBA\r\nPassword=\r\n"
                "[UserControl]\r\nSenhaInicialADM=varneo\r\n[Desenvolvimento]\r\nExecutavel=nenhum-processo-assim\r\n");
    RegistraModulosVarneo();
    registries::DefineAdaptadorDireitos({});
    const QString pastaAnterior = QFileInfo(banco->path()).absolutePath();
    TPrincipal::registraDialogoEntrada([&](TPrincipal &p) {
        TSelEntidade login(p);
        login.show();
        {
            TfrmConfiguraBanco conexoes(&login);
            conexoes.edtDiretorio->setText(pastaAnterior);
            conexoes.btnAtualizarClick();
            ASSERT_EQ(conexoes.lvBancos->topLevelItemCount(), 1);
            conexoes.lvBancosClick(conexoes.lvBancos->topLevelItem(0));
            conexoes.btnSelecionarClick();
        }
        login.edtSenha->setText(u"varneo"_s);
        login.btnOK->click();
        ASSERT_EQ(login.SituacaoLogin, 1);
    });
    {
        TPrincipal principal({u"dirf"_s});
        principal.show();
        auto *j = qobject_cast<TDirf *>(principal.janelaDoArgumento());
        ASSERT_NE(j, nullptr);
        EXPECT_EQ(j->SpinEdit1->value(), 2022);
        EXPECT_EQ(principal.painel(TPrincipal::PainelExercicio), u"2022"_s);
        EXPECT_TRUE(principal.painel(TPrincipal::PainelDica).startsWith(u"Conectado em:"_s + banco->path()));
        j->defineAbrePasta([](const QString &) {});
        const QString pasta = j->Edit2->text();
        QDir().mkpath(pasta);
        registries::DefineExecutorModal([](registries::TCadastroBase &seletor) {
            seletor.Tag = 11;
            seletor.close();
        });
        j->BitBtn7Click();
        registries::DefineExecutorModal({});
        j->MaskEdit1->setText(u"500"_s);
        j->Button1->click();
        const LinhasDirf dirf = leDirf(QDir(pasta).filePath(u"DIRF.TXT"_s));
        ASSERT_FALSE(dirf.linhas.isEmpty()) << prompt.texts().join(u'\n').toStdString();
        EXPECT_TRUE(dirf.linhas[0].startsWith(u"Dirf|2023|2022|"_s)) << dirf.linhas[0].toStdString();
        delete j;
        principal.SQLConnection1.close();
    }
    TPrincipal::registraDialogoEntrada(nullptr);
    platform::useraccess::setMinimalHashCost(false);
}
