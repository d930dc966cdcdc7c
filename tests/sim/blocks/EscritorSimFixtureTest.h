#pragma once
// Shared fixture of the record writers' tests: a fresh database and the
// context of a prefeitura's governo 1 (municipality "027") at competence
// 05/2023, with its output folder created.
#include "platform/Database.h"
#include "sim/core/ContagemParalelaSim.h"
#include "sim/core/SimContexto.h"
#include "sim/history/LimpaCompetencia.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

// A SIM_ARQUIVOS row and a SIM_ERROS row as the tests compare them.
struct RegistroArquivoTeste {
    QString codarq, arquivo, nome, bloco, ordem, linhas, somatorio, governo;
    bool operator==(const RegistroArquivoTeste &) const = default;
};
struct AchadoTeste {
    QString ocorrencia3, tabela, relacao, erro, ocorrencia1, ocorrencia2;
    int linha;
    bool operator==(const AchadoTeste &) const = default;
};
inline std::ostream &operator<<(std::ostream &os, const RegistroArquivoTeste &r)
{
    return os << '{' << r.codarq.toStdString() << ',' << r.arquivo.toStdString() << ',' << r.nome.toStdString() << ','
              << r.bloco.toStdString() << ',' << r.ordem.toStdString() << ',' << r.linhas.toStdString() << ','
              << r.somatorio.toStdString() << ',' << r.governo.toStdString() << '}';
}
inline std::ostream &operator<<(std::ostream &os, const AchadoTeste &a)
{
    return os << '{' << a.ocorrencia3.toStdString() << ',' << a.tabela.toStdString() << ','
              << a.relacao.toStdString() << ',' << a.erro.toStdString() << ',' << a.ocorrencia1.toStdString() << ','
              << a.ocorrencia2.toStdString() << ',' << a.linha << '}';
}

// What a writer's run gave without the run's side connection and with it,
// and how many of the statements looked for ran on the test's connection.
template <typename Resultado>
struct AquiEAParteTeste {
    Resultado aqui;
    int lidasAqui = 0;
    Resultado aParte;
    int lidasAParte = 0;
};

class EscritorSimTeste : public testing::Test {
protected:
    EscritorSimTeste()
    {
        ctx.CodigoMunicipio = QStringLiteral("027");
        ctx.Competencia = QStringLiteral("052023");
        ctx.Exercicio = 2023;
        ctx.GovernoAtual = 1;
        ctx.TipoGovernoSim = 1;
        ctx.TipoEntidadeSim = 1;
        ctx.PastaSaida = t.folder() + QStringLiteral("/saida");
        QDir().mkpath(ctx.PastaSaida);
    }

    // A delete collects its rows at once: later rows read back in the order written.
    void exec(const char *sql) { testing_support::ExecutaTeste(t.db(), QString::fromUtf8(sql)); }
    int conta(const char *sql) { return t.db().scalar(QString::fromUtf8(sql)).toInt(); }
    QString saida(const QString &nome) const { return ctx.PastaSaida + u'/' + nome; }
    bool existe(const QString &nome) const { return QFile::exists(saida(nome)); }

    // The register rows by code; the findings by line (CAMPO always empty).
    std::vector<RegistroArquivoTeste> registrosArquivo()
    {
        std::vector<RegistroArquivoTeste> r;
        auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ARQUIVOS ORDER BY CODARQ"));
        q.exec();
        while (q.next())
            r.push_back({q.text("CODARQ"), q.text("ARQUIVO"), q.text("NOME"), q.text("BLOCO"), q.text("ORDEM"),
                         q.text("LINHAS"), q.text("SOMATORIO"), q.text("GOVERNO")});
        return r;
    }
    std::vector<AchadoTeste> achadosSim()
    {
        std::vector<AchadoTeste> r;
        auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ERROS ORDER BY LINHA"));
        q.exec();
        while (q.next()) {
            EXPECT_EQ(q.text("CAMPO"), QString());
            r.push_back({q.text("OCORRENCIA3"), q.text("TABELA"), q.text("RELACAO"), q.text("ERRO"),
                         q.text("OCORRENCIA1"), q.text("OCORRENCIA2"), int(q.integer("LINHA"))});
        }
        return r;
    }
    QByteArray arquivo(const char *nome) { return testing_support::readAll(saida(QString::fromLatin1(nome))); }
    QStringList valoresSql(const char *sql)
    {
        QStringList r;
        auto q = t.db().query(QString::fromUtf8(sql));
        q.exec();
        while (q.next())
            r << q.value(0).toString();
        return r;
    }

    // A rerun of a month: the writer, the competence's clearing, what the
    // run's earlier writers would stage again (aposLimpeza), the writer again:
    // the same file and the same rows of the select linhas, all gone between.
    // Returns the first run's file.
    QByteArray reexecutaAposLimpeza(const QByteArray &nome, const char *linhas, const std::function<void()> &escreve,
                                    const std::function<void()> &aposLimpeza = {})
    {
        escreve();
        const QByteArray primeiro = arquivo(nome.constData());
        const QStringList staged = valoresSql(linhas);
        EXPECT_FALSE(staged.isEmpty());
        LimpaCompetencia(ctx, t.db());
        EXPECT_TRUE(valoresSql(linhas).isEmpty());
        if (aposLimpeza)
            aposLimpeza();
        escreve();
        EXPECT_EQ(arquivo(nome.constData()), primeiro);
        EXPECT_EQ(valoresSql(linhas), staged);
        return primeiro;
    }

    // What a run left undone for the next one: its staged rows (apaga), the
    // files it registered and its findings.
    void desfazGeracao(const char *apaga)
    {
        exec(apaga);
        exec("DELETE FROM SIM_ARQUIVOS");
        exec("DELETE FROM SIM_ERROS");
    }

    // roda run here, then with the run's side connection; lida tells the
    // statements counted.
    template <typename Roda>
    auto aquiEAParte(const std::function<bool(const QString &)> &lida, Roda roda)
    {
        int lidas = 0;
        t.db().observeStatements([&](const QString &sql) { lidas += lida(sql); });
        AquiEAParteTeste<decltype(roda())> r;
        r.aqui = roda();
        r.lidasAqui = std::exchange(lidas, 0);
        ctx.ContagensSim = std::make_shared<ContagemParalelaSim>(LeituraContinuaSim(t.db().settings()));
        r.aParte = roda();
        ctx.ContagensSim.reset();
        r.lidasAParte = lidas;
        t.db().observeStatements({});
        return r;
    }

    testing_support::TempDatabase t;
    SimContexto ctx;
};
