// "SIM - Contas de Governo" of the SIM window before 2023 on the demo's
// database of 2022, driven as the README tells a new user.
#include "sim/core/FSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimContasGoverno.h"
#include "EntregaDemoTest.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace demo_teste;

// "Gerar PCG" writes every kind's file of the exercise, each a line per row
// it staged and none empty, registers them under the exercise and tells the
// user where they are.
TEST(ContasGovernoDemo, TheGovernmentAccountsOf2022WriteEveryKindsFile)
{
    BancoSimAntigoDemo demo(2022);
    platform::Database &db = demo.db();
    SemJanelasExternas semJanelas;
    RespondeSim respostas;
    TSIM w(db);
    w.show();
    w.RadioButton4->click();
    const QString pasta = w.Edit2->text();
    ASSERT_FALSE(pasta.isEmpty());
    ASSERT_TRUE(w.Button48->isVisible());
    ASSERT_TRUE(w.Button48->isEnabled());
    w.Button48->click();

    EXPECT_EQ(respostas.textos, QStringList{QStringLiteral("Arquivos PCG gerados em ") + w.contexto().PastaSaida});
    EXPECT_EQ(QDir(w.contexto().PastaSaida).absolutePath(), QDir(pasta).absolutePath());
    QStringList esperados;
    for (const TipoPcg &tipo : TiposContasGovernoSim()) {
        const QString arquivo = NomeArquivoPcg(tipo.prefixo, 2022);
        esperados << arquivo;
        const int linhas = db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tipo.tabela()).toInt();
        EXPECT_GT(linhas, 0) << arquivo.toStdString();
        EXPECT_EQ(linhasDoArquivo(QDir(pasta).filePath(arquivo)), linhas) << arquivo.toStdString();
    }
    esperados.sort();
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files, QDir::Name), esperados);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = '2022' AND BLOCO = 'Z'")).toInt(),
              26);
}

// DR2022.PCG reports the FUNDEB deduction the bank retained from April's FPM
// receipt: 20 % of 60,000.00 is 12,000.00; the FUNDEB received is March's
// complement slip of 560.42 (the principal's slip of 500.35 is annulled whole),
// so the negative result is 12,000.00 - 560.42 = 11,439.58. The exercise has no
// pension contribution nor compensation between regimes.
TEST(ContasGovernoDemo, TheDeductionOf2022FormsTheFundebAgainstWhatTheFundebTransferred)
{
    BancoSimAntigoDemo demo(2022);
    SemJanelasExternas semJanelas;
    RespondeSim respostas;
    TSIM w(demo.db());
    w.show();
    w.RadioButton4->click();
    w.Button48->click();

    QFile dr(QDir(w.contexto().PastaSaida).filePath(QStringLiteral("DR2022.PCG")));
    ASSERT_TRUE(dr.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(dr.readAll()),
              QStringLiteral("\"132\",\"%1\",2022,0.00,11439.58,12000.00,0.00,0.00\r\n").arg(w.Edit1->text()));
}
