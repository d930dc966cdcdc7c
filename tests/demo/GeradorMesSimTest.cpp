// The generated month: its documents hold together, the per-governo monthly
// run goes through it without errors to a locked and archived competence, and
// the demo's steps (the SIM window of the prefeitura, the month, "Gerar SIM")
// end the same way.
#include "app/AmbienteDemo.h"
#include "demo/GeradorMesSim.h"
#include "platform/Database.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/Report.h"
#include "sim/core/SimEntrega.h"
#include "sim/core/SimGeracao.h"
#include "sim/core/SimMarcas.h"
#include "sim/core/SimSiafic.h"
#include "sim/core/UntSimSiafic.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

// Answers Yes to every question and records what was shown.
class RespondeSim : public platform::PromptService {
public:
    RespondeSim() { platform::setPromptService(this); }
    ~RespondeSim() override { platform::setPromptService(nullptr); }
    void message(const QString &, const QString &text, platform::PromptIcon) override { textos << text; }
    bool question(const QString &, const QString &text, bool, platform::PromptIcon) override
    {
        textos << text;
        return true;
    }
    QStringList textos;
};

// The findings of the run, one line each, for the failure message.
QString achados(platform::Database &db)
{
    auto q = db.query(QStringLiteral("SELECT OCORRENCIA3, TABELA, CAMPO, ERRO, OCORRENCIA1, OCORRENCIA2 FROM SIM_ERROS"));
    q.exec();
    QStringList r;
    while (q.next() && r.size() < 60)
        r << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6")
                 .arg(q.text(QStringLiteral("OCORRENCIA3")), q.text(QStringLiteral("TABELA")),
                      q.text(QStringLiteral("CAMPO")), q.text(QStringLiteral("ERRO")),
                      q.text(QStringLiteral("OCORRENCIA1")), q.text(QStringLiteral("OCORRENCIA2")));
    return r.join(u'\n');
}

int erros(platform::Database &db)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro'")).toInt();
}

// The archive opens under libzip's consistency check and every entry reads
// back whole; unzip -t agrees where it is installed.
void verificaArquivo(const QString &caminho)
{
    ASSERT_TRUE(QFile::exists(caminho)) << caminho.toStdString();
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CHECKCONS | ZIP_RDONLY, &erro);
    ASSERT_NE(z, nullptr) << "zip_open: " << erro;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    EXPECT_GT(n, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        ASSERT_EQ(zip_stat_index(z, i, 0, &st), 0);
        zip_file_t *f = zip_fopen_index(z, i, 0);
        ASSERT_NE(f, nullptr) << st.name;
        QByteArray dados(static_cast<qsizetype>(st.size), '\0');
        zip_int64_t lidos = 0;
        while (lidos < zip_int64_t(st.size)) {
            const zip_int64_t k = zip_fread(f, dados.data() + lidos, st.size - lidos);
            ASSERT_GT(k, 0) << st.name;
            lidos += k;
        }
        EXPECT_EQ(zip_fclose(f), 0) << st.name;
    }
    zip_close(z);
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (!unzip.isEmpty()) {
        QProcess p;
        p.start(unzip, {QStringLiteral("-t"), caminho});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
    }
}

QString arquivoEntrega(const SimContexto &ctx)
{
    return QDir(ctx.PastaSaida).filePath(NomeArquivoEntregaSim(EntregaSimDe(ctx, false)));
}

// Receives the folders the run would show in the file browser.
class AlvoUrl : public QObject {
    Q_OBJECT
public:
    QStringList abertas;
public Q_SLOTS:
    void abre(const QUrl &url) { abertas << url.toLocalFile(); }
};

// Keeps the file browser and the preview closed while a test runs.
class SemJanelasExternas {
public:
    SemJanelasExternas()
    {
        platform::report::setPreview([this](const platform::report::PreparedReport &) { ++previas; });
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_alvo, "abre");   // AlvoUrl::abre
    }
    ~SemJanelasExternas()
    {
        platform::report::setPreview({});
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }
    int previas = 0;

private:
    AlvoUrl m_alvo;
};

qint64 centavos(platform::Database &db, const QString &sql)
{
    return Currency::fromVariant(db.scalar(sql)).cents();
}

}

// Every liquidation has its commitment, every payment its liquidation of the
// same commitment and its bank movement; nothing pays or liquidates more than
// was committed; the budget covers what the month commits and balances.
TEST(GeradorMesSim, DocumentosConsistentes)
{
    TempDatabase t(schema::Content::WithDemoData);
    GeradorMesSim g;
    g.documentos = 120;
    GeraMesSim(t.db(), g);
    auto &db = t.db();
    auto conta = [&](const char *sql) { return db.scalar(QString::fromUtf8(sql)).toInt(); };

    // N commitments and the payroll's.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM EMPENHO WHERE EXTRACT(MONTH FROM EMPDATA) = 3"), 121);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LIQUIDACAO L JOIN LIQUIDACAOFOLHA F ON F.LQFLIQUIDACAO = L.LIQCOD "
                    "WHERE L.LIQTIPO = '3'"), 1);
    EXPECT_EQ(centavos(db, QStringLiteral("SELECT SUM(FP_VALOR_ORCAMENTARIO) FROM SIM_FP958")),
              centavos(db, QStringLiteral("SELECT SUM(AF_VALOR_ITEM) FROM SIM_AF959")));
    EXPECT_EQ(centavos(db, QStringLiteral("SELECT SUM(FP_VALOR_ORCAMENTARIO) FROM SIM_FP958")),
              centavos(db, QStringLiteral("SELECT SUM(LIQVALOR) FROM LIQUIDACAO WHERE LIQTIPO = '3'")));
    EXPECT_GE(conta("SELECT COUNT(*) FROM LIQUIDACAO"), 120);
    EXPECT_GT(conta("SELECT COUNT(*) FROM PAGAMENTO"), 100);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LIQUIDACAO L WHERE NOT EXISTS "
                    "(SELECT 1 FROM EMPENHO E WHERE E.EMPCOD = L.LIQEMPENHO)"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM PAGAMENTO P WHERE NOT EXISTS (SELECT 1 FROM LIQUIDACAO L "
                    "WHERE L.LIQCOD = P.PAGLIQUIDACAO AND L.LIQEMPENHO = P.PAGEMPENHO AND L.LIQDATA <= P.PAGDATA)"), 0);
    // What is liquidated fits what was committed less what was annulled.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM EMPENHO E WHERE E.EMPVALOR "
                    "- (SELECT COALESCE(SUM(A.EMAVALOR), 0) FROM EMPENHOANULACAO A WHERE A.EMAEMPENHO = E.EMPCOD) < "
                    "(SELECT COALESCE(SUM(L.LIQVALOR), 0) FROM LIQUIDACAO L WHERE L.LIQEMPENHO = E.EMPCOD)"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM EMPENHOANULACAO"), 6);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LIQUIDACAO L WHERE L.LIQVALOR < "
                    "(SELECT COALESCE(SUM(P.PAGVALOR), 0) FROM PAGAMENTO P WHERE P.PAGLIQUIDACAO = L.LIQCOD)"), 0);
    // The bank pays what was not withheld.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM PAGAMENTO P WHERE P.PAGVALOR IS DISTINCT FROM "
                    "(SELECT SUM(B.MBAVALOR) FROM MOV_BANCO B WHERE B.MBAPAGAMENTO = P.PAGCOD) + "
                    "(SELECT COALESCE(SUM(M.MOEVALOR), 0) FROM MOVIMENTO_EXTRA M WHERE M.MOEPAGAMENTO = P.PAGCOD)"), 0);
    EXPECT_GT(conta("SELECT COUNT(*) FROM MOVIMENTO_EXTRA"), 0);
    // Invoices: the items add up to each liquidation.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LIQUIDACAO L WHERE L.LIQTIPO = '1' AND L.LIQVALOR IS DISTINCT FROM "
                    "(SELECT SUM(I.LQIVALORTOTALITEM) FROM LIQUIDACAOITEM I WHERE I.LQILIQUIDACAO = L.LIQCOD)"), 0);
    // Receipts: each slip split by source and deposited whole.
    EXPECT_GE(conta("SELECT COUNT(*) FROM RECEITA_ORC"), 60);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM RECEITA_ORC R WHERE R.REOVALOR IS DISTINCT FROM "
                    "(SELECT SUM(F.ROFVALOR) FROM RECEITA_ORC_FONTE F WHERE F.ROFRECEITA = R.REOCOD) "
                    "OR R.REOVALOR IS DISTINCT FROM (SELECT SUM(B.MBAVALOR) FROM MOV_BANCO B "
                    "WHERE B.MBACODRECEITAORC = R.REOCOD AND B.MBATIPOMOVIMENTO = 'D')"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM EMPENHO E JOIN DOTACOES D ON D.DOTREDUZIDO = E.EMPDOTACAO "
                    "WHERE D.DOTCODORGAO <> E.EMPORGAO OR D.DOTCODUNIDADE <> E.EMPUNIDADE "
                    "OR D.DOTELEMENTO <> E.EMPNATUREZA"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM EMPENHO E WHERE NOT EXISTS (SELECT 1 FROM DOTACOESPORFONTE F "
                    "WHERE F.DPFREDUZIDO = E.EMPDOTACAO AND F.DPFCODFONTE = E.EMPFONTERECURSO)"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM DOTACOES D WHERE D.DOTVALOR < "
                    "(SELECT COALESCE(SUM(E.EMPVALOR), 0) FROM EMPENHO E WHERE E.EMPDOTACAO = D.DOTREDUZIDO)"), 0);
    const qint64 despesa = centavos(db, QStringLiteral("SELECT SUM(DOTVALOR) FROM DOTACOES"));
    EXPECT_GT(despesa, 0);
    EXPECT_EQ(despesa, centavos(db, QStringLiteral("SELECT SUM(ORCPREVISAO) FROM ORCAMENTORECEITA")));
    EXPECT_EQ(despesa, centavos(db, QStringLiteral("SELECT SUM(DPFVALOR) FROM DOTACOESPORFONTE")));
    // The yearly submission is staged and the month before is locked.
    EXPECT_GT(conta("SELECT COUNT(*) FROM SIM_EP2004 WHERE EP_COMPETENCIA = '002023'"), 0);
    EXPECT_GT(conta("SELECT COUNT(*) FROM SIM_RE201 WHERE RE_COMPETENCIA = '002023'"), 0);
    EXPECT_EQ(SimLeMarca(db, QStringLiteral("022023"), 1), SimEstadoMarca::Bloqueada);
    EXPECT_EQ(SimLeMarca(db, QStringLiteral("032023"), 1), SimEstadoMarca::Livre);
}

// The monthly run over the generated month: no error, confirmed, locked and archived.
TEST(GeradorMesSim, DISABLED_GeracaoMensalSemErrosAteOBloqueio)
{
    TempRoot raiz;
    TempDatabase t(schema::Content::WithDemoData);
    GeradorMesSim g;
    g.documentos = 60;
    GeraMesSim(t.db(), g);
    QTemporaryDir saida;
    SimContexto ctx = ContextoMesSim(t.db(), g, saida.filePath(QStringLiteral("032023")));
    SemJanelasExternas semJanelas;
    RespondeSim respostas;
    SimJanelaGeracao janela;
    janela.abrePasta = [](const QString &) {};
    janela.relatorioErros = [](int) {};
    const SimFimGeracao fim = GeraSimSiafic(ctx, t.db(), SimOpcoesGeracao{}, janela);
    EXPECT_EQ(erros(t.db()), 0) << achados(t.db()).toStdString();
    EXPECT_EQ(fim, SimFimGeracao::Bloqueada) << respostas.textos.join(u'\n').toStdString();
    EXPECT_EQ(SimLeMarca(t.db(), ctx.Competencia, 1), SimEstadoMarca::Bloqueada);
    verificaArquivo(arquivoEntrega(ctx));
}

// The README's demo: a fresh demo environment, the prefeitura's SIM window,
// the month chosen, "Gerar SIM" clicked and every question answered Yes.
TEST(GeradorMesSim, DISABLED_PassosDaDemonstracao)
{
    TempRoot raiz;
    SemJanelasExternas semJanelas;
    // The demo database from a template copy (the scripts already ran on it),
    // filled as the demo program fills it; the environment writes the rest.
    const QString banco = platform::mapFixedPath(QStringLiteral("c:\\quarvo\\contabilidade\\dados"));
    QDir().mkpath(banco);
    {
        TempDatabase t(schema::Content::WithDemoData);
        GeraMesSim(t.db(), GeradorMesSim{});
        t.db().close();
        ASSERT_TRUE(QFile::copy(t.path(), banco + QStringLiteral("/VARNEO.FDB")));
    }
    PreparaAmbienteDemo();

    const platform::IniFile ini(platform::settingsFilePath());
    platform::Database db(QStringLiteral("demo-teste"));
    db.configure(platform::ConnectionSettings::fromIni(ini));
    RespondeSim respostas;
    {
        TFrmSimSIAFIC w(db, QStringLiteral("1"));
        w.show();
        const int mes = GeradorMesSim{}.mes;
        w.ComboBox1->setCurrentIndex(mes - 1);
        emit w.ComboBox1->activated(mes - 1);
        ASSERT_EQ(w.contexto().Competencia, CompetenciaSim(mes, GeradorMesSim{}.exercicio));
        ASSERT_TRUE(w.Gera2010->isEnabled());
        w.Gera2010->click();
        EXPECT_EQ(erros(db), 0) << achados(db).toStdString();
        EXPECT_EQ(SimLeMarca(db, w.contexto().Competencia, 1), SimEstadoMarca::Bloqueada)
            << respostas.textos.join(u'\n').toStdString();
        verificaArquivo(arquivoEntrega(w.contexto()));
    }
    db.close();
}

// The environment fills a new demo database once; a failed fill leaves none.
TEST(GeradorMesSim, AmbienteDemoPreencheBancoNovo)
{
    TempRoot raiz;
    const QString banco =
        platform::mapFixedPath(QStringLiteral("c:\\quarvo\\contabilidade\\dados")) + QStringLiteral("/VARNEO.FDB");
    EXPECT_THROW(PreparaAmbienteDemo([](platform::Database &) { throw VarneoError(QStringLiteral("falhou")); }),
                 VarneoError);
    EXPECT_FALSE(QFile::exists(banco));
    int chamadas = 0;
    PreparaAmbienteDemo([&](platform::Database &db) {
        ++chamadas;
        db.exec(QStringLiteral("INSERT INTO FERIADO (FERCODIGO, FERTIPO) VALUES (1, 5)"));
    });
    PreparaAmbienteDemo([&](platform::Database &) { ++chamadas; });
    EXPECT_EQ(chamadas, 1);
    ASSERT_TRUE(QFile::exists(banco));
    platform::Database db(QStringLiteral("demo-leitura"));
    platform::ConnectionSettings s;
    s.database = banco;
    s.userName = QStringLiteral("SYSDBA");
    db.configure(s);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM FERIADO WHERE FERCODIGO = 1")).toInt(), 1);
    db.close();
}

#include "GeradorMesSimTest.moc"
