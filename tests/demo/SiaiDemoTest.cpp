// The README's SIAI bimester on the demo database: the SIAI window, the
// prefeitura's managing unit, the second bimester of 2023, "Gerar".
#include "courts/FRsiai.h"
#include "platform/Report.h"
#include "DemoTribunaisTeste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

TEST(SiaiDemo, TheSecondBimesterIsDeliveredWholeWithoutFindings)
{
    demo_tribunais::Ambiente demo;
    int relatorios = 0;
    platform::report::setPreview([&](const platform::report::PreparedReport &) { ++relatorios; });
    testing_support::ScriptedPrompt prompt;
    {
        TFSIAI w(demo.db);
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.show();
        EXPECT_EQ(w.SpinEdit1->value(), 2023);
        // The unit's court code and its folder follow the unit typed.
        w.Edit5->setText(u"1"_s);
        EXPECT_EQ(w.Edit1->text(), u"0001"_s);
        EXPECT_EQ(w.Edit2->text(), demo.raiz.path() + u"/quarvo/siai/0001"_s);
        w.ComboBox1->setCurrentIndex(1);
        w.ComboBox1Exit();
        w.Button1->click();
        EXPECT_FALSE(w.executando());
    }
    platform::report::setPreview({});
    EXPECT_EQ(prompt.texts(), QStringList{u"Arquivo Gerado com Sucesso! Arquivos salvos na Pasta "_s + demo.raiz.path() + u"/quarvo/siai/0001"_s});
    EXPECT_EQ(relatorios, 0);
    EXPECT_EQ(demo.achados(u"SIAI"_s), QString());
    EXPECT_EQ(demo.linhas(u"SELECT UNICODTCM FROM UNIDADEGESTORA WHERE UNICOD = 1"_s), QStringList{u"0001"_s});
    // Every annex of a prefeitura, each with its lines (header and trailer
    // included), the agreements' annex with its agreement and account; the
    // expense annexes one line per appropriation (one per unit, action and
    // element, whatever its sources).
    const std::map<QString, qsizetype> esperados{
        {u"A03BBAAS.TXT"_s, 350},          {u"A11BBAAS.TXT"_s, 108},      {u"A15AAS.TXT"_s, 16},
        {u"A21BBAA.TXT"_s, 4},             {u"ANEXO01DESPESA.TXT"_s, 56}, {u"ANEXO01RECEITA.TXT"_s, 60},
        {u"ANEXO02DESPESAFUNCAO.TXT"_s, 29}, {u"ANEXO04.TXT"_s, 12},      {u"ANEXO05.TXT"_s, 24},
        {u"ANEXO07.TXT"_s, 7},             {u"ANEXO26.TXT"_s, 4},         {u"ANEXO42.TXT"_s, 8},
        {u"EMPBBAA.TXT"_s, 39},            {u"LICBBAA.TXT"_s, 16},
    };
    EXPECT_EQ(demo_tribunais::LinhasDosArquivos(demo.raiz.path() + u"/quarvo/siai/0001"_s), esperados);
}
