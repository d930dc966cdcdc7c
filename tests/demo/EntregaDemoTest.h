#pragma once
// What the demo's delivery tests share: the answers of a user who says Yes,
// the file browser and preview kept closed, the run's findings for a failure
// message and the check of a delivery archive.
#include "demo/DemoFederal.h"
#include "demo/DemoSimAntigo.h"
#include "platform/Database.h"
#include "platform/Prompt.h"
#include "platform/Report.h"
#include "sim/core/FSim.h"
#include "sim/core/SimContexto.h"
#include "sim/core/SimEntrega.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QObject>
#include <QUrl>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <map>
#include <zip.h>

namespace demo_teste {

// Answers Yes to every question (but the lock's, without bloqueia) and
// records what was shown.
class RespondeSim : public platform::PromptService {
public:
    explicit RespondeSim(bool bloqueia = true) : m_bloqueia(bloqueia) { platform::setPromptService(this); }
    ~RespondeSim() override { platform::setPromptService(nullptr); }
    void message(const QString &, const QString &text, platform::PromptIcon) override { textos << text; }
    bool question(const QString &, const QString &text, bool, platform::PromptIcon) override
    {
        textos << text;
        return m_bloqueia || !text.contains(QLatin1String("Bloquear"));
    }
    QStringList textos;

private:
    bool m_bloqueia;
};

// The findings of the run, one line each, for the failure message.
inline QString achados(platform::Database &db)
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

inline int erros(platform::Database &db)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro'")).toInt();
}

// The archive opens under libzip's consistency check and every entry reads
// back whole; unzip -t agrees where it is installed.
inline void verificaArquivo(const QString &caminho)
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

inline QString arquivoEntrega(const SimContexto &ctx)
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

// A database of the SIM window before 2023 as the demo makes it (its own
// step fills it), under a root of its own whose settings point at it.
class BancoSimAntigoDemo {
public:
    explicit BancoSimAntigoDemo(int exercicio)
    {
        raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"),
                   "[varneoCon]\r\nDatabase=" + t.path().toLocal8Bit() + "\r\nUser_Name=SYSDBA\r\n");
        PreencheSimAntigoDemo(t.db(), exercicio);
        if (exercicio == 2022)   // the former exercise also withholds the federal taxes
            PreparaRetencoesFederaisDemo(t.db());
    }
    platform::Database &db() { return t.db(); }

private:
    testing_support::TempRoot raiz;
    testing_support::TempDatabase t{schema::Content::WithDemoData};
};

// The lines of a file the run wrote (CRLF each); -1 when it is missing.
inline int linhasDoArquivo(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return int(f.readAll().count("\r\n"));
}

// Each file registered for the competence (or exercise) in SIM_ARQUIVOS, by
// name: the lines registered (the most of its rows) and those of the file in
// the folder.
inline std::map<QString, std::pair<int, int>> arquivosRegistrados(platform::Database &db, const QString &mesano,
                                                                  const QString &pasta)
{
    std::map<QString, std::pair<int, int>> r;
    auto q = db.query(QStringLiteral("SELECT TRIM(ARQUIVO) AS ARQUIVO, MAX(CAST(LINHAS AS INTEGER)) AS LINHAS "
                                     "FROM SIM_ARQUIVOS WHERE MESANO = :M AND COALESCE(ARQUIVO, '') <> '' "
                                     "GROUP BY 1"));
    q.bind(QStringLiteral("M"), mesano);
    q.exec();
    while (q.next()) {
        const QString arquivo = q.text(QStringLiteral("ARQUIVO"));
        r[arquivo] = {int(q.integer(QStringLiteral("LINHAS"))),
                      linhasDoArquivo(QDir(pasta).filePath(arquivo))};
    }
    return r;
}

// The window before 2023 on the demo's database of the exercise, on its
// month of March: every question answered Yes, nothing opened outside it.
class MarcoSimAntigoDemo {
public:
    explicit MarcoSimAntigoDemo(int exercicio) : banco(exercicio), janela(banco.db())
    {
        janela.show();
        janela.ComboBox1->setCurrentIndex(2);
        janela.ComboBox1Change();
    }
    platform::Database &db() { return banco.db(); }
    const SimContexto &ctx() { return janela.contexto(); }

    BancoSimAntigoDemo banco;
    SemJanelasExternas semJanelas;
    RespondeSim respostas;
    TSIM janela;
};

// Every file registered for the month (at least minimo) holds lines, and in
// the folder the lines registered; the extra-budget revenue's register counts
// an account code under nine characters twice, so its file may hold fewer.
inline void confereArquivosRegistrados(platform::Database &db, const SimContexto &ctx, size_t minimo)
{
    const auto arquivos = arquivosRegistrados(db, ctx.Competencia, ctx.PastaSaida);
    EXPECT_GE(arquivos.size(), minimo);
    for (const auto &[arquivo, linhas] : arquivos) {
        EXPECT_GT(linhas.first, 0) << arquivo.toStdString();
        if (arquivo.startsWith(QLatin1String("RX")))
            EXPECT_GE(linhas.first, linhas.second) << arquivo.toStdString();
        else
            EXPECT_EQ(linhas.second, linhas.first) << arquivo.toStdString();
    }
}

} // namespace demo_teste
