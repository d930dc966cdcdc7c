#include "sim/tools/FImpOficio2010.h"
#include "sim/tools/OficioSim.h"
#include "sim/tools/TextoOficioSim.h"

#include "platform/Report.h"
#include "sim/core/SimContexto.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class OficioTeste : public ::testing::Test {
protected:
    OficioTeste()
    {
        ctx.Competencia = QStringLiteral("032023");
        ctx.Exercicio = 2023;
        ctx.NomeMunicipio = QStringLiteral("Boa Viagem");
        ctx.PastaSaida = m_saida.path();
        ctx.ModoEnvioSim = 2;
        ctx.PorGoverno = false;

        for (int cod : {1, 2})
            sql("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTITULO, ENTPRESIDENTETCM) VALUES (:C, 'PREFEITURA', "
                "'Secretária de Finanças', 'Antônio Conselheiro')",
                {{"C", cod}});
        const char *pessoas[] = {"Maria Gestora", "José Araújo", "Contábil Ceará Ltda", "Ana Lúcia", "Info Sistemas"};
        for (int i = 0; i < 5; ++i)
            sql("INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (:C, :N)", {{"C", i + 1}, {"N", pessoas[i]}});
        sql("INSERT INTO ASSINATURASIM (ASSCOD, ASSGESTORRESP, ASSCONTADOR, ASSEMPRESACONTABIL, ASSASSESSORRESP, "
            "ASSEMPRESAINFOR, ASSCRC) VALUES (1, 1, 2, 3, 4, 5, 'CE-12345')");

        arquivo("032023", "A", "000", "", "", "", "", "N");   // the lock row
        arquivo("032023", "A", "104", "3", "UO202303.BAS",
                "Unidades Orçamentárias do Município com um nome comprido para o corteX", "1.234,56", "02");
        arquivo("022023", "A", "103", "1", "OR202302.BAS", "Órgãos", "", "01");
        arquivo("032023", "B", "401", "5", "RE202303.DCR", "Talões de Receita", "98.765,43", "23");
        arquivo("032023", "B", "", "", "", "", "98.765,43", "23 Total");
        for (const char *tipo : {"F", "F", "N"})
            sql("INSERT INTO SIM_NE601 (NE_COMPETENCIA, NE_TIPO_PROCESSO_LICITACAO) VALUES ('032023', :T)",
                {{"T", tipo}});
        sql("INSERT INTO SIM_NE601 (NE_COMPETENCIA, NE_TIPO_PROCESSO_LICITACAO) VALUES ('022023', 'D')");
    }

    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &s, const platform::Params &p = {}) { db().exec(s, p); }
    void arquivo(const char *mesano, const char *bloco, const char *codarq, const char *linhas, const char *nome,
                 const QString &descricao, const char *soma, const char *ordem)
    {
        sql("INSERT INTO SIM_ARQUIVOS (MESANO, BLOCO, CODARQ, LINHAS, ARQUIVO, NOME, SOMATORIO, ORDEM) "
            "VALUES (:M, :B, :C, :L, :A, :N, :S, :O)",
            {{"M", mesano}, {"B", bloco}, {"C", codarq}, {"L", linhas}, {"A", nome}, {"N", descricao}, {"S", soma},
             {"O", ordem}});
    }
    std::unique_ptr<TImpOficio2010> janela()
    {
        auto j = std::make_unique<TImpOficio2010>(ctx, db(), QStringLiteral("PREFEITURA MUNICIPAL DE BOA VIAGEM"));
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        j->data = QDate(2023, 4, 5);
        return j;
    }
    QString letra() const { return QDir(ctx.PastaSaida).filePath(QStringLiteral("ZZ202303.PGI")); }

    testing_support::TempRoot m_raiz;   // no settings file: the court's address by default
    testing_support::TempDatabase m_temp;
    QTemporaryDir m_saida;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
};

// A data set with only the texts that a test looks at.
DadosOficioSim dadosMinimos(const QString &municipio)
{
    DadosOficioSim d;
    d.municipio = municipio;
    d.competencia = QStringLiteral("032023");
    return d;
}

// Line n (from 1) of the text letter.
QByteArray linha(const QByteArray &texto, int n)
{
    return texto.split('\n').value(n - 1).chopped(1);
}

}

TEST_F(OficioTeste, BudgetPanelStoresTheSignatoriesListsTheFilesAndWritesTheTextLetter)
{
    std::vector<QStringList> previas;
    platform::report::setPreview([&](const platform::report::PreparedReport &p) { previas.push_back(p.lines()); });
    auto j = janela();
    EXPECT_TRUE(j->BitBtn2->isVisibleTo(j.get()));
    EXPECT_FALSE(j->BitBtn3->isVisibleTo(j.get()));
    EXPECT_EQ(j->Edit1->text(), QStringLiteral("Contábil Ceará Ltda"));
    EXPECT_EQ(j->Edit6->text(), QStringLiteral("Maria Gestora"));
    EXPECT_EQ(j->Edit8->text(), QStringLiteral("Antônio Conselheiro"));
    j->BitBtn2->click();
    platform::report::setPreview({});

    EXPECT_EQ(testing_support::readAll(letra()),
              testing_support::readAll(testing_support::fixturePath("sim/tools/ZZ202303.PGI")));
    ASSERT_EQ(previas.size(), 1u);
    EXPECT_EQ(previas[0].value(0), QStringLiteral("Boa Viagem,5 de abril de 2023"));
    EXPECT_TRUE(previas[0].contains(QStringLiteral("5 RE202303.DCR Talões de Receita 98.765,43")));
    EXPECT_TRUE(previas[0].contains(QStringLiteral("98.765,43 Total")));
    EXPECT_TRUE(prompt.entries().empty());

    // Every entity row took the seven stored values.
    auto q = db().query("SELECT ENTAMPESACONTABIL, ENTCONTADOR, ENRCRC, ENTEMPRESAINFORMATICA, ENTANALISTA, "
                        "ENTPRESIDENTETCM, ENTTITULO FROM ENTIDADE");
    q.exec();
    int linhas = 0;
    while (q.next()) {
        ++linhas;
        EXPECT_EQ((QStringList{q.text("ENTAMPESACONTABIL"), q.text("ENTCONTADOR"), q.text("ENRCRC"),
                               q.text("ENTEMPRESAINFORMATICA"), q.text("ENTANALISTA"), q.text("ENTPRESIDENTETCM"),
                               q.text("ENTTITULO")}),
                  (QStringList{"Contábil Ceará Ltda", "José Araújo", "CE-12345", "Info Sistemas", "Ana Lúcia",
                               "Antônio Conselheiro", "Secretária de Finanças"}));
    }
    EXPECT_EQ(linhas, 2);
}

TEST_F(OficioTeste, TheBudgetSendNamesDecember)
{
    ctx.Competencia = QStringLiteral("002023");
    platform::report::setPreview([](const platform::report::PreparedReport &) {});
    janela()->BitBtn2Click();
    platform::report::setPreview({});
    const QByteArray texto = testing_support::readAll(QDir(ctx.PastaSaida).filePath("ZZ202300.PGI"));
    EXPECT_EQ(linha(texto, 27), QByteArray(8, ' ') + Cp860("b) Arquivos Relacionados com a Documentação Mensal de ")
                                    + "Dezembro de 2023");
}

TEST_F(OficioTeste, AFileThatCannotBeCreatedIsReportedAndNothingIsWritten)
{
    ctx.PastaSaida = QDir(m_saida.path()).filePath(QStringLiteral("nao-existe"));
    EXPECT_TRUE(GravaOficioTextoSim(ctx, dadosMinimos("Boa Viagem")).isEmpty());
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Erro na abertura do arquivo...\n\nArquivo: ")
                                          + QDir::toNativeSeparators(QDir(ctx.PastaSaida).filePath("ZZ202303.PGI"))});
    EXPECT_FALSE(QFile::exists(QDir(ctx.PastaSaida).filePath("ZZ202303.PGI")));
}

TEST_F(OficioTeste, ANameTooLongForItsSlotIsLeftOutWithAMessage)
{
    DadosOficioSim d = dadosMinimos("Boa Viagem");
    d.assinaturas.empresaContabil = QString(68, QLatin1Char('x'));       // column 0
    d.assinaturas.empresaInformatica = QString(68, QLatin1Char('y'));    // column 59: fits
    const QString caminho = GravaOficioTextoSim(ctx, d);
    ASSERT_FALSE(caminho.isEmpty());
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts()[0].contains(QString(68, QLatin1Char('x'))));
    const QByteArray texto = testing_support::readAll(caminho);
    EXPECT_FALSE(texto.contains(QByteArray(68, 'x')));
    // Line E + 21 (no files: E = 31): the left firm is missing, the right one starts at column 59.
    EXPECT_EQ(linha(texto, 52), QByteArray(58, ' ') + QByteArray(68, 'y'));
    QStringList fora;
    d.assinaturas.empresaContabil = QString(67, QLatin1Char('x'));       // column 1: fits
    d.assinaturas.empresaInformatica.clear();
    EXPECT_TRUE(ComporOficioTextoSim(d, &fora).contains(QByteArray(67, 'x')));
    EXPECT_TRUE(fora.isEmpty());
}

TEST(OficioTexto, TheMunicipalityIsCentredOnLine14)
{
    struct Caso {
        QString municipio;
        int antes, depois;
    } casos[] = {
        {QStringLiteral("Crateús12"), 9, 10},
        {QStringLiteral("Boa Viagem"), 9, 9},
        {QString(29, QLatin1Char('M')), 0, 1},
        {QString(30, QLatin1Char('M')), 0, 0},
        {QString(31, QLatin1Char('M')), 0, 0},
        {QString(33, QLatin1Char('M')), 0, 0},
        {QString(40, QLatin1Char('M')), 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.municipio.toStdString());
        const QByteArray l = linha(ComporOficioTextoSim(dadosMinimos(c.municipio)), 14);
        const QByteArray esperado = QByteArray(8, ' ')
                                    + Cp860("Envio  ao  T.C.M.  o  conteúdo  da  documentação  do  município  de")
                                    + QByteArray(c.antes, ' ') + DobraAcentosOficio(Ansi(c.municipio))
                                    + QByteArray(c.depois, ' ') + Cp860("através  de  arquivos");
        EXPECT_EQ(l, esperado);
    }
}

TEST(OficioTexto, LaterTextsCutEarlierOnesAndCopiesFillTheirPage)
{
    CompositorTextoOficio c;
    c.texto(1, 2, 5, "abcdef");
    c.texto(1, 2, 1, "12");
    c.texto(1, 2, 7, "X");          // cuts "ef"
    c.numero(1, 3, 4, 5, "42");
    c.numero(1, 3, 9, 2, "12345");  // a longer value whole
    c.texto(1, 60, 1, Ansi(QStringLiteral("ação§º")));
    c.texto(2, 1, 2, "fim");
    EXPECT_FALSE(c.texto(2, 1, 0, "antes da margem"));
    const QByteArray texto = c.conteudo();
    const QList<QByteArray> linhas = texto.split('\n');
    ASSERT_EQ(linhas.size(), 66 + 1 + 1);   // copy 1 to line 66, copy 2's line, the last CR LF's tail
    EXPECT_EQ(linhas[0], "\r");
    EXPECT_EQ(linhas[1], "12  abX\r");
    EXPECT_EQ(linhas[2], "      4212345\r");
    EXPECT_EQ(linhas[59], "acao o\r");
    for (int i = 60; i < 66; ++i)
        EXPECT_EQ(linhas[i], "\r");
    EXPECT_EQ(linhas[66], " fim\r");
    EXPECT_EQ(linhas[67], "");
}

TEST_F(OficioTeste, GovernmentAccountsPanelPreviewsTwoCopiesOfTheExercisesRows)
{
    arquivo("2023", "A", "901", "7", "PC2023.PCG", "Contas de Governo", "1.000,00", "01");
    ctx.ModoEnvioSim = 1;
    std::vector<platform::report::PreparedReport> previas;
    platform::report::setPreview([&](const platform::report::PreparedReport &p) { previas.push_back(p); });
    auto j = janela();
    EXPECT_FALSE(j->BitBtn2->isVisibleTo(j.get()));
    j->Edit2->setText(QStringLiteral("Outro Contador"));
    j->BitBtn3->click();
    platform::report::setPreview({});

    ASSERT_EQ(previas.size(), 1u);
    ASSERT_EQ(previas[0].pages.size(), 2u);
    for (int p = 0; p < 2; ++p) {
        const QStringList l = previas[0].pages[p].lines();
        EXPECT_EQ(l.value(0), p == 0 ? QStringLiteral("1ª Via") : QStringLiteral("2ª Via"));
        EXPECT_EQ(l.value(1), QStringLiteral("Pág.: %1").arg(p + 1));
        EXPECT_TRUE(l.contains(QStringLiteral("7 PC2023.PCG Contas de Governo 1.000,00"))) << l.join("\n").toStdString();
        EXPECT_TRUE(l.filter(QStringLiteral(".BAS")).isEmpty());
        EXPECT_EQ(l.filter(QStringLiteral("Outro Contador - CE-12345")).size(), 1);
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM ENTIDADE WHERE ENTCONTADOR = 'Outro Contador'").toInt(), 2);
}
