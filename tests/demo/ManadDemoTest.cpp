// The MANAD of the demo month (March 2023) from its window, as the README
// walks it after the demo month was delivered: the municipality's code typed,
// the interval 03/2023 to 03/2023 from the SIM history, "Gerar".
#include "demo/GeradorMesSim.h"
#include "federal/Fmanad.h"
#include "platform/Database.h"
#include "platform/Report.h"
#include "sim/core/SimGeracao.h"
#include "sim/core/SimMarcas.h"
#include "BancoDemoTeste.h"
#include "TestSupport.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace Qt::StringLiterals;
using testing_support::ScriptedPrompt;

namespace {

// The demo database as VarneoDemo makes it, with its month of March delivered
// by the prefeitura's run.
class ManadDemo : public BancoDemoUmaVez<ManadDemo> {
public:
    static void prepara(platform::Database &db)
    {
        PreencheAnoDemo(db);
        QTemporaryDir saida;
        SimContexto ctx = ContextoMesSim(db, GeradorMesSim{}, saida.filePath(u"032023"_s));
        ScriptedPrompt respostas;
        for (int i = 0; i < 20; ++i)
            respostas.answer(true);
        // The run's conference report is not shown.
        platform::report::setPreview([](const platform::report::PreparedReport &) {});
        SimJanelaGeracao janela;
        janela.abrePasta = [](const QString &) {};
        janela.relatorioErros = [](int) {};
        fimSim = GeraSimSiafic(ctx, db, SimOpcoesGeracao{}, janela);
        platform::report::setPreview({});
    }

protected:
    static inline SimFimGeracao fimSim = SimFimGeracao::ComErros;
};

} // namespace

// Every record kind of the three blocks gets its lines from the delivered
// month (the credits are those of the start competence); block 9 counts each
// kind as the file holds it, and the file is windows-1252 with CR LF.
TEST_F(ManadDemo, TheMonthsManadIsWrittenFromTheWindow)
{
    ASSERT_EQ(fimSim, SimFimGeracao::Bloqueada);
    ScriptedPrompt prompt;
    TManad j(banco->db());
    j.show();
    EXPECT_EQ(j.SpinEdit1->value(), 2023);
    const QString pasta = j.Edit2->text();
    EXPECT_EQ(pasta, raiz->path() + u"/quarvo/contabilidade"_s);
    QDir().mkpath(pasta);
    j.Edit1->setText(u"2399901"_s);
    j.MaskEdit1->setText(u"032023"_s);
    j.MaskEdit2->setText(u"032023"_s);
    j.Button1->click();
    EXPECT_EQ(prompt.texts(),
              QStringList{u"Arquivo MANAD Gerado com Sucesso! Arquivo MANAD.TXT salvo na Pasta "_s + pasta});

    const QByteArray dados = testing_support::readAll(QDir(pasta).filePath(u"MANAD.TXT"_s));
    ASSERT_FALSE(dados.isEmpty());
    EXPECT_TRUE(dados.endsWith("\r\n"));
    EXPECT_EQ(dados.count('\n'), dados.count("\r\n"));
    std::map<QString, int> porTipo, contados;
    int linhas = 0;
    for (const QByteArray &l : dados.split('\n')) {
        if (l.isEmpty())
            continue;
        ++linhas;
        const QString linha = QString::fromLatin1(l.chopped(l.endsWith('\r') ? 1 : 0));
        const QStringList campos = linha.split(u'|');
        ASSERT_GE(campos.size(), 2) << linha.toStdString();
        ++porTipo[campos[0]];
        if (campos[0] == u"9900"_s)
            contados[campos[1]] = campos[2].toInt();
    }
    EXPECT_EQ(porTipo[u"9900"_s], 26);
    porTipo.erase(u"9900"_s);
    contados.erase(u"9900"_s);
    // The month's documents, balances and credits, and the registries they
    // refer to (the national lists of functions and sub-functions whole).
    const std::map<QString, int> esperados{
        {u"0000"_s, 1},  {u"0001"_s, 1},  {u"0050"_s, 1},  {u"0100"_s, 1},   {u"0990"_s, 1}, {u"L001"_s, 1},
        {u"L050"_s, 20}, {u"L100"_s, 19}, {u"L150"_s, 16}, {u"L200"_s, 11},  {u"L250"_s, 46}, {u"L300"_s, 10},
        {u"L350"_s, 5},  {u"L400"_s, 5},  {u"L450"_s, 29}, {u"L500"_s, 114}, {u"L550"_s, 5}, {u"L600"_s, 1},
        {u"L650"_s, 11}, {u"L700"_s, 7},  {u"L750"_s, 18}, {u"L990"_s, 1},   {u"9001"_s, 1}, {u"9990"_s, 1},
        {u"9999"_s, 1}};
    EXPECT_EQ(porTipo, esperados);
    // Block 9 counts each kind as the file holds it, and all its lines last.
    EXPECT_EQ(contados, esperados);
    EXPECT_TRUE(dados.endsWith(QByteArray("\r\n9999|") + QByteArray::number(linhas) + "\r\n"))
        << dados.right(30).toStdString();
}
