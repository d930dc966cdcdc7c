// A generated month written by the per-governo monthly run and read back by
// the history import into a second database: every column the import fills
// equals, row for row, what the writers staged.
#include "demo/GeradorMesSim.h"
#include "imports/ImportacaoHistoricoSim.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "platform/Report.h"
#include "sim/core/SimContexto.h"
#include "sim/core/SimGeracao.h"
#include "TestSupport.h"

#include <QDir>
#include <QSet>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

QStringList linhas(platform::Database &db, const QString &consulta)
{
    return testing_support::linhasTextoConsulta(db, consulta);
}

} // namespace

TEST(IdaEVoltaHistoricoSim, AGeneratedMonthComesBackRowForRow)
{
    testing_support::TempRoot raiz;
    testing_support::TempDatabase origem(schema::Content::WithDemoData);
    GeradorMesSim g;
    g.documentos = 30;
    GeraMesSim(origem.db(), g);
    QTemporaryDir saida;
    SimContexto sim = ContextoMesSim(origem.db(), g, saida.filePath(QStringLiteral("032023")));
    platform::report::setPreview([](const platform::report::PreparedReport &) {});
    RespondeSim respostas;
    SimJanelaGeracao janela;
    janela.abrePasta = [](const QString &) {};
    janela.relatorioErros = [](int) {};
    ASSERT_EQ(GeraSimSiafic(sim, origem.db(), SimOpcoesGeracao{}, janela), SimFimGeracao::Bloqueada)
        << respostas.textos.join(u'\n').toStdString();

    platform::Database &db = origem.db();

    // The kinds the month's files feed, each compared on the columns the
    // import fills (the send type and governo aside).
    const QString competencia = sim.Competencia;
    std::vector<TipoHistoricoSim> tipos = TiposOrcamentoHistoricoSim(db, competencia, false, QStringLiteral("  /  "));
    for (auto *lista : {&TiposCadastroBalancoHistoricoSim, &TiposReceitaLicitacaoHistoricoSim,
                        &TiposDocumentosHistoricoSim, &TiposCreditoFolhaPatrimonioHistoricoSim})
        for (TipoHistoricoSim &t : (*lista)(db, competencia))
            tipos.push_back(std::move(t));
    struct Comparacao {
        QString tabela, consulta, filtro;
        QStringList escritas;
    };
    std::vector<Comparacao> comparacoes;
    // Compared: the kinds whose file the run wrote (payroll and patrimony
    // come from their own imports), but PA, whose history keeps 12
    // characters of a project's name.
    const QSet<QString> arquivos = [&] {
        QSet<QString> r;
        for (const QString &f : QDir(sim.PastaSaida).entryList(QDir::Files))
            r.insert(f.toUpper());
        return r;
    }();
    for (const TipoHistoricoSim &t : tipos) {
        const QString arquivo = t.tipo.prefixo + competencia.mid(2, 4) + competencia.left(2) + u'.' + t.tipo.extensao;
        if (!arquivos.contains(arquivo) || t.tipo.prefixo == QLatin1String("PA"))
            continue;
        QStringList colunas;
        for (const CampoImportacaoSim &c : t.tipo.campos)
            if (!c.coluna.isEmpty() && !colunas.contains(c.coluna))
                colunas << c.coluna;
        if (t.tipo.prefixo == QLatin1String("TR") || t.tipo.prefixo == QLatin1String("AT"))
            colunas << t.tipo.prefixo + QStringLiteral("_CD_RUBRICA_COM");
        QString filtro = QStringLiteral(" WHERE %1 = '%2'").arg(t.tipo.colunaCompetencia, competencia);
        if (t.tipo.comGoverno)
            filtro += QStringLiteral(" AND GOVERNO = 1");
        QStringList ordem;
        for (int i = 1; i <= colunas.size(); ++i)
            ordem << QString::number(i);
        const QString consulta = QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4")
                                     .arg(colunas.join(QStringLiteral(", ")), t.tipo.tabela, filtro, ordem.join(u','));
        comparacoes.push_back({t.tipo.tabela, consulta, filtro, linhas(db, consulta)});
    }
    // The month's history, register and locks go; the earlier months' stay
    // (the accounts and units the month's rows refer to).
    for (auto c = comparacoes.rbegin(); c != comparacoes.rend(); ++c)
        db.exec(QStringLiteral("DELETE FROM %1%2").arg(c->tabela, c->filtro));
    db.exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS WHERE MESANO = '%1'").arg(competencia));
    db.exec(QStringLiteral("DELETE FROM FERIADO WHERE FERTIPO = 99"));

    ContextoHistoricoSim ctx;
    ctx.competencia = competencia;
    ctx.pasta = sim.PastaSaida;
    ctx.codigoGoverno = QStringLiteral("1");
    respostas.textos.clear();
    ASSERT_TRUE(platform::runHandler([&] { ImportaHistoricoSim(ctx, db); }))
        << respostas.textos.join(u'\n').toStdString()
        << linhas(db, QStringLiteral("SELECT FIRST 40 TABELA, LINHA, CAMPO, ERRO FROM SIM_ERROS")).join(u'\n').toStdString();
    EXPECT_EQ(respostas.textos.last(), QStringLiteral("Arquivos do Sim Importados com Sucesso! "))
        << respostas.textos.join(u'\n').toStdString();

    // A file holds no null: an empty text and a null read back alike.
    const auto semNulos = [](QStringList rows) {
        for (QString &r : rows) {
            QStringList campos = r.split(u'|');
            for (QString &c : campos)
                if (c == QLatin1String("-"))
                    c.clear();
            r = campos.join(u'|');
        }
        return rows;
    };
    int comparadas = 0;
    for (const Comparacao &c : comparacoes) {
        SCOPED_TRACE(c.tabela.toStdString());
        if (c.escritas.isEmpty())
            continue;
        ++comparadas;
        EXPECT_EQ(semNulos(linhas(db, c.consulta)), semNulos(c.escritas));
    }
    EXPECT_GE(comparadas, 30);
}
