// The README's SIGER files on the demo database: the SIGER window, the
// exercise 2023 for the whole entity, "Gerar Arquivos".
#include "courts/UntMaranhao.h"
#include "DemoTribunaisTeste.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

TEST(SigerDemo, TheExerciseIsDeliveredWholeForTheEntity)
{
    demo_tribunais::Ambiente demo;
    testing_support::ScriptedPrompt prompt;
    const QString pasta = demo.raiz.path() + u"/quarvo"_s;
    {
        courts::TFrmMaranhao w(demo.db);
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.show();
        w.SpinEdit1->setValue(2023);
        ASSERT_TRUE(w.Edit1->text().isEmpty());
        w.BitBtn1->click();
        EXPECT_FALSE(w.emExecucao());
    }
    EXPECT_EQ(prompt.texts(), QStringList{u"Arquivos Gerados na pasta "_s + QDir::toNativeSeparators(pasta)});
    // Every file with its lines: the remains to pay of 2022 by nature, the
    // processed ones followed by the unprocessed liquidated in the year; one
    // line per appropriation (one per unit, action and element) in the
    // expense files, two journal lines for each one's fixed amount.
    const std::map<QString, qsizetype> esperados{
        {u"BO01_BalanOrca_Quad_Pric_ReceiOrcam.CSV"_s, 9},  {u"BO02_Balan_Orc_Quad_Princ_Desp_Orc.CSV"_s, 7},
        {u"BO03_Quadro_exec_RP_nao_process.csv"_s, 2},      {u"BO04_Quadro_exec_RP_Proc_NProc_Liq.CSV"_s, 4},
        {u"CAM03_Demo_03_CredAdicional_Exercio.CSV"_s, 7},  {u"D002A_Receita_Segu_Categ_Economica.CSV"_s, 11},
        {u"D002B_Desp_Segu_Categ_Economica.CSV"_s, 27},     {u"D006_Arq_Unico_Anex_6_7_8_9_Lei4320.CSV"_s, 27},
        {u"D011_Comp_Desp_Autoriz_com_Realiz.CSV"_s, 27},   {u"LD_Livro_Diario.CSV"_s, 491},
    };
    EXPECT_EQ(demo_tribunais::LinhasDosArquivos(pasta, {u"*.CSV"_s, u"*.csv"_s}), esperados);
}
