// The README's SIAI bimester on the demo database: the SIAI window, the
// prefeitura's managing unit, the second bimester of 2023, "Gerar".
#include "courts/FRsiai.h"
#include "platform/AnsiText.h"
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
    // element, whatever its sources); the pension annex a line per receipt of
    // the bimester, March's ten and the FUNDEB transfer of April, whose nature
    // the revenue annex lists with the others.
    const std::map<QString, qsizetype> esperados{
        {u"A03BBAAS.TXT"_s, 350},          {u"A11BBAAS.TXT"_s, 108},      {u"A15AAS.TXT"_s, 16},
        {u"A21BBAA.TXT"_s, 4},             {u"ANEXO01DESPESA.TXT"_s, 56}, {u"ANEXO01RECEITA.TXT"_s, 61},
        {u"ANEXO02DESPESAFUNCAO.TXT"_s, 29}, {u"ANEXO04.TXT"_s, 13},      {u"ANEXO05.TXT"_s, 24},
        {u"ANEXO07.TXT"_s, 7},             {u"ANEXO26.TXT"_s, 4},         {u"ANEXO42.TXT"_s, 8},
        {u"EMPBBAA.TXT"_s, 39},            {u"LICBBAA.TXT"_s, 16},
    };
    const QString pasta = demo.raiz.path() + u"/quarvo/siai/0001/"_s;
    EXPECT_EQ(demo_tribunais::LinhasDosArquivos(pasta), esperados);

    // The contracts of the tenders homologated in March are contract lines,
    // numbered with their number 0; the amendment of 2022's contract is the one
    // amendment line.
    QStringList documentos;
    for (const QString &l : platform::readAnsiLines(pasta + u"LICBBAA.TXT"_s))
        if (l.startsWith(u'3') || l.startsWith(u'4'))
            documentos << l.left(1) + u' ' + l.mid(21, 30).trimmed();
    EXPECT_EQ(documentos, (QStringList{u"3 0001/202301"_s, u"3 0002/202301"_s, u"3 0003/202301"_s, u"4 0001/2022"_s}));

    // A row's value columns, each 14 characters from the 12th.
    const auto colunas = [](const QStringList &linhas, const QString &linha, int quantas) {
        for (const QString &l : linhas)
            if (l.startsWith(u"1 "_s + linha.leftJustified(9, u' ')))
                return l.mid(11, 14 * quantas);
        return QString();
    };
    // Education: April's FUNDEB transfer of 98,765.43 (budgeted at zero) in rows
    // 44, 45 and 53; the FUNDEB commitment of 12,345.67 liquidated in April on
    // the fund's appropriations of subfunction 361 (four of 200,000.00, none of
    // element 11) in rows 69, 71, 72 and 83, its share of them 1.54 %.
    const QStringList a11 = platform::readAnsiLines(pasta + u"A11BBAAS.TXT"_s);
    const QString transferencia = u"00000000000000"_s + u"00000000000000"_s + u"00000009876543"_s.repeated(2);
    for (const char *linha : {"44", "45", "53"})
        EXPECT_EQ(colunas(a11, QString::fromLatin1(linha), 4), transferencia) << linha;
    const QString fundeb = u"00000080000000"_s.repeated(2) + u"00000001234567"_s.repeated(2) + u"00000000000000"_s
                           + u"00000000000154"_s;
    for (const char *linha : {"69", "71", "72", "83"})
        EXPECT_EQ(colunas(a11, QString::fromLatin1(linha), 6), fundeb) << linha;
    EXPECT_EQ(colunas(a11, u"66"_s, 4), u"00000000000000"_s.repeated(4));
    // Personnel: the two payrolls liquidated in March, 40,525.00 of the
    // prefeitura's ten agents and 14,350.00 of the câmara's four, all of group 1.
    const QStringList a15 = platform::readAnsiLines(pasta + u"A15AAS.TXT"_s);
    EXPECT_EQ(colunas(a15, u"1"_s, 1), u"00000005487500"_s);
    EXPECT_EQ(colunas(a15, u"2"_s, 1), u"00000005487500"_s);
    EXPECT_EQ(colunas(a15, u"3"_s, 1), u"00000000000000"_s);
}
