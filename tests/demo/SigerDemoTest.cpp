// The README's SIGER walks on the demo database: the SIGER window, the
// exercise 2023 for the whole entity, "Gerar Arquivos", and the window's
// "SAE", "SIM" and "BP" buttons.
#include "courts/UntMaranhao.h"
#include "demo/ArquivosImportacaoDemo.h"
#include "platform/Handler.h"
#include "platform/IniFile.h"
#include "sim/core/SimSiafic.h"
#include "sim/tools/ImportacaoPatrimonioSim.h"
#include "DemoTribunaisTeste.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {

class SigerDemo : public demo_tribunais::DemoDaSuite<SigerDemo> {
protected:
    // With the files VarneoDemo writes beside the database.
    static void SetUpTestSuite()
    {
        DemoDaSuite::SetUpTestSuite();
        EscreveArquivosImportacaoDemo(ambiente->db, ambiente->mes, PastaArquivosImportacaoDemo(ambiente->mes));
        EscreveBaixaSigerDemo();
    }

    QString pasta() const { return ambiente->raiz.path() + u"/quarvo"_s; }

    // The window on the exercise 2023 with no managing unit, one of its buttons
    // clicked; the texts shown.
    QStringList clica(QPushButton *courts::TFrmMaranhao::*botao)
    {
        testing_support::ScriptedPrompt prompt;
        {
            courts::TFrmMaranhao w(demo().db);
            w.setAttribute(Qt::WA_DeleteOnClose, false);
            w.show();
            w.SpinEdit1->setValue(2023);
            EXPECT_TRUE(w.Edit1->text().isEmpty());
            (w.*botao)->click();
            EXPECT_FALSE(w.emExecucao());
        }
        return prompt.texts();
    }
};

// The lines of a file by their first field (the record type).
std::map<QByteArray, qsizetype> registros(const QString &caminho)
{
    std::map<QByteArray, qsizetype> r;
    for (const QByteArray &linha : testing_support::readAll(caminho).split('\n'))
        if (!linha.isEmpty())
            ++r[linha.left(linha.indexOf('|'))];
    return r;
}

}

TEST_F(SigerDemo, TheExerciseIsDeliveredWholeForTheEntity)
{
    EXPECT_EQ(clica(&courts::TFrmMaranhao::BitBtn1),
              QStringList{u"Arquivos Gerados na pasta "_s + QDir::toNativeSeparators(pasta())});
    // Every file with its lines: the remains to pay of 2022 by nature, the
    // processed ones followed by the unprocessed liquidated in the year; one
    // line per appropriation (one per unit, action and element) in the
    // expense files, two journal lines for each one's fixed amount. The
    // education fund's April: the FUNDEB transfer's nature, budgeted at zero,
    // in the revenue files and two journal lines for its forecast; its
    // receipt, commitment and liquidation four, four and six journal lines.
    const std::map<QString, qsizetype> esperados{
        {u"BO01_BalanOrca_Quad_Pric_ReceiOrcam.CSV"_s, 10}, {u"BO02_Balan_Orc_Quad_Princ_Desp_Orc.CSV"_s, 7},
        {u"BO03_Quadro_exec_RP_nao_process.csv"_s, 2},      {u"BO04_Quadro_exec_RP_Proc_NProc_Liq.CSV"_s, 4},
        {u"CAM03_Demo_03_CredAdicional_Exercio.CSV"_s, 7},  {u"D002A_Receita_Segu_Categ_Economica.CSV"_s, 12},
        {u"D002B_Desp_Segu_Categ_Economica.CSV"_s, 27},     {u"D006_Arq_Unico_Anex_6_7_8_9_Lei4320.CSV"_s, 27},
        {u"D011_Comp_Desp_Autoriz_com_Realiz.CSV"_s, 27},   {u"LD_Livro_Diario.CSV"_s, 507},
    };
    EXPECT_EQ(demo_tribunais::LinhasDosArquivos(pasta(), {u"*.CSV"_s, u"*.csv"_s}), esperados);
}

// "SAE": the entity's expense from commitment to payment in one file and no
// message: each commitment (001) with its items (002) and its disbursement
// schedule (003), each liquidation with its payment (005, 006) and each
// payment with its liquidation (007), the commitment annulled (008), the
// extra-budget payments and the remains to pay paid (012); the education
// fund's FUNDEB commitment of April, liquidated and not paid, in 001 to 003.
TEST_F(SigerDemo, TheAuditFileHoldsEveryRecordOfTheExpense)
{
    EXPECT_EQ(clica(&courts::TFrmMaranhao::Button5), QStringList{});
    const std::map<QByteArray, qsizetype> esperados{{"001", 26}, {"002", 26}, {"003", 24}, {"005", 21},
                                                    {"006", 21}, {"007", 21}, {"008", 1},  {"012", 5}};
    EXPECT_EQ(registros(pasta() + u"/SAE.CSV"_s), esperados);
}

// "SIM": with the municipality's code set, the revenue budget of every send
// of the SIM history into SIM_BR under the tool's fixed exercise, once.
TEST_F(SigerDemo, TheRevenueBalanceToolLoadsTheBudgetOnce)
{
    platform::IniFile ini(platform::settingsFilePath());
    ini.setValue(u"SIGER"_s, u"CodigoMunicipio"_s, u"901"_s);
    ini.save();
    for (int vez = 0; vez < 2; ++vez)
        EXPECT_EQ(clica(&courts::TFrmMaranhao::Button6), QStringList{u"Importado Talões de Receita"_s}) << vez;
    EXPECT_EQ(demo().linhas(u"SELECT COUNT(*), COUNT(DISTINCT BR_CODIGO_RUBRICA), MIN(BR_CODIGO_MUNICIPIO), "
                            "MIN(BR_EXERCICIO), MAX(BR_EXERCICIO), SUM(BR_PREVISAO) FROM SIM_BR"_s),
              QStringList{u"11|11|901|201700|201700|2716562.2"_s});
}

// "BP" after the demo month's patrimony import: the desk of BAIXA.txt disposed
// of, recorded for the tool's fixed competence and written as RB201912.PAT.
TEST_F(SigerDemo, TheDisposalToolRecordsTheListedAsset)
{
    {
        testing_support::ScriptedPrompt respostas;
        ContextoImportacaoSim ctx;
        ctx.competencia = CompetenciaSim(demo().mes.mes, demo().mes.exercicio);
        ctx.pastaOrigem = PastaArquivosImportacaoDemo(demo().mes);
        ctx.pastaSaida = demo().raiz.path() + u"/importado"_s;
        ctx.governo = 1;
        QDir().mkpath(ctx.pastaSaida);
        ASSERT_TRUE(platform::runHandler([&] { EXPECT_EQ(ImportaPatrimonioSim(ctx, demo().db, {}).totalErros, 0); }));
    }
    EXPECT_EQ(clica(&courts::TFrmMaranhao::Button7), QStringList{u"OK"_s});
    // The asset's municipality and number, the tool's fixed dates, no organ or
    // unit, the responsible servant's CPF with the entry form, relation and act
    // of the agents' register, the disposal's situation and reason, no values.
    EXPECT_EQ(testing_support::readAll(QDir(platform::mapFixedPath(u"C:\\QUARVO\\SIGER\\"_s)).filePath(u"RB201912.PAT"_s)),
              QByteArray("\"982\",\"901\",\"00000000000000000002\",20191209,201912,201900,\"00\",\"00\",\"12345670169\","
                         "\"1\",\"A\",\"001/2020\",6,0.00,\"Desincorpora\xe7\xe3o do BEM do munic\xedpio por se tornar "
                         "inserv\xedvel\",0.00,0.00,0\r\n"));
}
