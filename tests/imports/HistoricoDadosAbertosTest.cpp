/*
 * Runs ImportaHistoricoTribunal against a local HTTP server that answers with CSV fixtures, then
 * reads the history tables back and compares them as text rows. The fixture seeds rows of 2023 and
 * 2024, so a test sees both what an import of 2024 replaces and what it must leave. A run goes
 * through executa(), which holds one transaction and commits only when the import returns; a
 * failed request therefore leaves the tables as they were. Tests steer the server through a set of
 * resources to be answered with an error, and check the requests by the targets the server
 * recorded.
 */
#include "imports/HistoricoDadosAbertos.h"

#include "ServidorHttpTeste.h"
#include "TestSupport.h"
#include "platform/ClienteWeb.h"
#include "platform/Database.h"
#include "platform/Handler.h"

#include <QFile>
#include <QSqlRecord>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <map>
#include <set>

using testing_support::ScriptedPrompt;
using testing_support::ServidorHttpTeste;

namespace {

QString u8(const char *t)
{
    return QString::fromUtf8(t);
}

// The two folders are tried in this order, so a name present in both comes from historico2024. A
// resource with no fixture is answered with a header alone instead of failing, so the importer can
// ask for any month or unit and only those that matter to a test need a file.
QByteArray fixture(const QString &nome)
{
    for (const char *pasta : {"imports/historico2024/", "imports/dadosabertos2024/"}) {
        QFile f(testing_support::fixturePath(QString::fromLatin1(pasta) + nome));
        if (f.open(QIODevice::ReadOnly))
            return f.readAll();
    }
    return "cabecalho\r\n";   // a resource without records
}

// Members are built in the order of their declaration, and that order matters: the server's
// handler reads falhas, so falhas stands before servidor and is destroyed after it. The database
// and the temporary root also exist before the constructor body writes the settings and the seed
// rows.
class HistoricoTribunal : public ::testing::Test {
protected:
    HistoricoTribunal()
        : servidor([this](const ServidorHttpTeste::Pedido &p) {
              const QUrl url(QString::fromLatin1("http://x" + p.alvo));
              const QUrlQuery q(url);
              // Nine characters of prefix and four of extension are cut off, so
              // /sim/1_0/liquidacoes.csv becomes liquidacoes. The name is looked up in falhas at
              // each request, which lets a test change the set between two runs.
              const QString recurso = url.path().mid(QStringLiteral("/sim/1_0/").size()).chopped(4);
              if (falhas.count(recurso))
                  return ServidorHttpTeste::resposta(500, "Internal Server Error", "falha");
              QString nome = recurso;
              // Commitments have a fixture per month and unit, liquidations one per unit. A
              // request for 202403, organ 02 and unit 03 reads notas_empenhos_202403_0203.csv, and
              // the liquidations of that unit read liquidacoes_0203.csv.
              if (recurso == QLatin1String("notas_empenhos"))
                  nome += u'_' + q.queryItemValue(u8("data_referencia_empenho"));
              if (recurso == QLatin1String("notas_empenhos") || recurso == QLatin1String("liquidacoes"))
                  nome += u'_' + q.queryItemValue(u8("codigo_orgao")) + q.queryItemValue(u8("codigo_unidade"));
              return ServidorHttpTeste::resposta(200, "OK", fixture(nome + u8(".csv")));
          })
    {
        raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"),
                   "[Tribunal]\r\nHostDadosAbertos=" + servidor.host().toLatin1() + "\r\n");
        // The 9 marks the earlier rows. Those of 2024 have the codes 7 and 9, so a code 1 expected
        // in that year shows that the rows are numbered afresh. The expense nature 44905200 is not
        // among the natures, which brings the finding in the liquidations test.
        sql("INSERT INTO NATUREZARECEITA (NATCOD) VALUES ('111250010000000');"
            "INSERT INTO NATUREZARECEITA (NATCOD) VALUES ('111250010000001');"
            "INSERT INTO NATUREZARECEITA (NATCOD) VALUES ('171151110000000');"
            "INSERT INTO NATUREZADESPESA (NATCOD) VALUES ('33903000');"
            "INSERT INTO NATUREZADESPESA (NATCOD) VALUES ('33903900');"
            // Rows of the exercise before and of this one, from an earlier run.
            "INSERT INTO HISTORICO_RECEITA (HISRECCOD, HISRECEXERCICIO, HISRECCODRECEITA, HISRECMES01) "
            "VALUES (1, '2023', '111250010000000', 9);"
            "INSERT INTO HISTORICO_RECEITA (HISRECCOD, HISRECEXERCICIO, HISRECCODRECEITA, HISRECMES01) "
            "VALUES (7, '2024', '111250010000000', 9);"
            "INSERT INTO HISTORICO_RECEITA_EXERCICIOS (HREEXERCICIO, HREMES, HRENATUREZA, HRERPPS, HREARRECADADO) "
            "VALUES (2023, 1, '111250010000000', 1, 9);"
            "INSERT INTO HISTORICO_RECEITA_EXERCICIOS (HREEXERCICIO, HREMES, HRENATUREZA, HRERPPS, HREARRECADADO) "
            "VALUES (2024, 1, '111250010000000', 1, 9);"
            "INSERT INTO HISTORICO_DESPESA (HISDESPCOD, HISDESPEXERCICIO, HISDESPCODDOT, HISDESPMES01) "
            "VALUES (1, '2023', '33903000', 9);"
            "INSERT INTO HISTORICO_DESPESA (HISDESPCOD, HISDESPEXERCICIO, HISDESPCODDOT, HISDESPMES01) "
            "VALUES (9, '2024', '33903000', 9);"
            "INSERT INTO HISTORICO_DESPESA_EXERCICIOS (HDEEXERCICIO, HDEMES, HDENATUREZA, HDEEMPENHADO) "
            "VALUES (2023, 1, '33903000', 9);"
            "INSERT INTO HISTORICO_DESPESA_EXERCICIOS (HDEEXERCICIO, HDEMES, HDENATUREZA, HDEEMPENHADO) "
            "VALUES (2024, 1, '33903000', 9);");
        // January is given, yet the commitments of all twelve months of 2024 are requested: what
        // counts here is the year.
        ctx.janela.competencia = QStringLiteral("012024");
        ctx.janela.codigoMunicipio = QStringLiteral("057");
    }

    void sql(const char *script) { t.db().runScript(u8(script)); }
    // The steps in a transaction of their own, as the run holds them.
    bool executa()
    {
        platform::ClienteWeb cliente;
        // The result is false when an error ended the run, and the error's text goes to the
        // current prompt. The commit comes last, so an error thrown by the import skips it and the
        // transaction undoes what was written.
        return platform::runHandler([&] {
            platform::Transaction tr(t.db());
            ImportaHistoricoTribunal(ctx, t.db(), cliente);
            tr.commit();
        });
    }
    QStringList linhas(const char *consulta)
    {
        return testing_support::linhasTextoConsulta(t.db(), u8(consulta));
    }
    QStringList historico()
    {
        QStringList r;
        for (const char *c : {"SELECT * FROM HISTORICO_RECEITA ORDER BY HISRECEXERCICIO, HISRECCOD",
                              "SELECT * FROM HISTORICO_RECEITA_EXERCICIOS ORDER BY 1, 2, 3",
                              "SELECT * FROM HISTORICO_DESPESA ORDER BY HISDESPEXERCICIO, HISDESPCOD",
                              "SELECT * FROM HISTORICO_DESPESA_EXERCICIOS ORDER BY 1, 2, 3, 4, 5"})
            r << linhas(c);
        return r;
    }
    QStringList recursos() const
    {
        QStringList r;
        for (const auto &p : servidor.pedidos())
            r << QString::fromLatin1(p.alvo);
        return r;
    }

    testing_support::TempRoot raiz;
    testing_support::TempDatabase t;
    ScriptedPrompt prompt;
    std::set<QString> falhas;
    ServidorHttpTeste servidor;
    ContextoRreoTribunal ctx;
};

} // namespace

// The two revenue tables are filled differently. HISTORICO_RECEITA has one row per code with
// receipts less annulments: June has no receipt and an annulment of -10, and 0 - (-10) gives 10.
// HISTORICO_RECEITA_EXERCICIOS has one row per month and code with the gross receipts, so June has
// no row there, while the code whose April receipts and annulments cancel out shows zeros in the
// first table and 80 in the second.
TEST_F(HistoricoTribunal, ReceiptsLessAnnulmentsByCodeAndMonthAndGrossReceiptsPerExercise)
{
    ASSERT_TRUE(executa()) << prompt.texts().join(u8(" / ")).toStdString();
    // Other exercises as they were; the exercise's earlier rows replaced.
    // March: 100 and a negative receipt stored positive; June: an annulment
    // of -10 in its own reference month; April: receipts equal to the
    // annulments; a code only annulled has no row; two complements two rows.
    EXPECT_EQ(linhas("SELECT HISRECCOD, HISRECEXERCICIO, HISRECCODRECEITA, HISRECMES01, HISRECMES02, HISRECMES03, "
                     "HISRECMES04, HISRECMES05, HISRECMES06, HISRECMES07, HISRECMES08, HISRECMES09, HISRECMES10, "
                     "HISRECMES11, HISRECMES12 FROM HISTORICO_RECEITA ORDER BY HISRECEXERCICIO, HISRECCOD"),
              (QStringList{u8("1|2023|111250010000000|9|0|0|0|0|0|0|0|0|0|0|0"),
                           u8("1|2024|111250010000000|0|0|150|0|0|10|0|0|0|0|0|0"),
                           u8("2|2024|111250010000001|0|0|0|0|30|0|0|0|0|0|0|0"),
                           u8("3|2024|171151110000000|0|0|0|0|0|0|0|0|0|0|0|0")}));
    // A null reads back as a dash and an empty text as nothing, so the last column tells the
    // seeded row from the written ones. The code 999999990000000 keeps its gross row of 5 although
    // it has no row in HISTORICO_RECEITA.
    EXPECT_EQ(linhas("SELECT HREEXERCICIO, HREMES, HRENATUREZA, HRERPPS, HREARRECADADO, HRENATUREZAORIGEM FROM "
                     "HISTORICO_RECEITA_EXERCICIOS ORDER BY 1, 3, 2"),
              (QStringList{u8("2023|1|111250010000000|1|9|-"), u8("2024|3|111250010000000|1|150|"),
                           u8("2024|5|111250010000001|1|30|"), u8("2024|4|171151110000000|1|80|"),
                           u8("2024|1|999999990000000|1|5|")}));
    // The code missing from the natures is a finding.
    EXPECT_EQ(linhas("SELECT OCORRENCIA3, TABELA, RELACAO, CAMPO, ERRO, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS "
                     "WHERE TABELA = 'Receita API'"),
              QStringList{u8("Erro|Receita API|Natureza Receita||Natureza da receita não encontrada|999999990000|"
                             "999999990000|0")});
}

TEST_F(HistoricoTribunal, LiquidationsOfTheFetchedCommitmentsByElementAndCommitmentsByTriple)
{
    ASSERT_TRUE(executa()) << prompt.texts().join(u8(" / ")).toStdString();
    // Each unit: 12 commitment requests and one liquidation request.
    const QStringList r = recursos();
    EXPECT_EQ(r.filter(u8("/sim/1_0/notas_empenhos.csv")).size(), 24);
    EXPECT_EQ(r.filter(u8("/sim/1_0/liquidacoes.csv")).size(), 2);
    EXPECT_TRUE(r.contains(u8("/sim/1_0/notas_empenhos.csv?codigo_municipio=057&data_referencia_empenho=202403&"
                              "codigo_orgao=02&codigo_unidade=03")));
    EXPECT_TRUE(r.contains(u8("/sim/1_0/anulacoes_empenhos.csv?codigo_municipio=057&exercicio_orcamento=202400")));
    // March 300 liquidated; April's liquidation reversed; December only; a
    // liquidation of a commitment not fetched and one of another unit add nothing.
    EXPECT_EQ(linhas("SELECT HISDESPCOD, HISDESPEXERCICIO, HISDESPCODDOT, HISTIPO, HISDESPMES01, HISDESPMES03, "
                     "HISDESPMES04, HISDESPMES12 FROM HISTORICO_DESPESA ORDER BY HISDESPEXERCICIO, HISDESPCOD"),
              (QStringList{u8("1|2023|33903000|-|9|0|0|0"), u8("1|2024|33903000|1|0|300|0|0"),
                           u8("2|2024|33903900|1|0|0|0|200")}));
    // The annulment above its commitment with nothing liquidated writes no row.
    EXPECT_EQ(linhas("SELECT HDEEXERCICIO, HDEMES, HDEFUNCAO, HDESUBFUNCAO, HDENATUREZA, HDERPPS, HDEEMPENHADO, "
                     "HDELIQUIDADO FROM HISTORICO_DESPESA_EXERCICIOS ORDER BY 1, 2, 5"),
              (QStringList{u8("2023|1|-|-|33903000|-|9|-"), u8("2024|3|04|122|33903000|1|1000|300"),
                           u8("2024|6|04|122|44905200|1|10|0"), u8("2024|12|04|122|33903900|1|200|200")}));
    // The nature is reported but not dropped: its 10 committed in June stands in
    // HISTORICO_DESPESA_EXERCICIOS. HISTORICO_DESPESA has no row for it, as nothing of it was
    // liquidated.
    EXPECT_EQ(linhas("SELECT OCORRENCIA3, TABELA, RELACAO, ERRO, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS "
                     "WHERE TABELA = 'Despesa API'"),
              QStringList{u8("Erro|Despesa API|Natureza Despesa|Natureza da Despesa não encontrada|44905200|44905200|2")});
}

TEST_F(HistoricoTribunal, TheOrganFilterAsksOnlyItsUnitsAndStillReplacesTheWholeExercise)
{
    sql("INSERT INTO HISTORICO_DESPESA (HISDESPCOD, HISDESPEXERCICIO, HISDESPCODDOT) VALUES (5, '2024', '33903900')");
    // A blank unit after the slash selects the whole organ. Organ 02 has one unit in the fixtures,
    // hence 12 commitment requests instead of 24.
    ctx.janela.unidade = QStringLiteral("02/  ");
    ASSERT_TRUE(executa());
    const QStringList r = recursos();
    EXPECT_EQ(r.filter(u8("/sim/1_0/notas_empenhos.csv")).size(), 12);
    EXPECT_EQ(r.filter(u8("/sim/1_0/liquidacoes.csv")).size(), 1);
    EXPECT_TRUE(r.filter(u8("codigo_orgao=01")).isEmpty());
    EXPECT_TRUE(r.contains(
        u8("/sim/1_0/anulacoes_empenhos.csv?codigo_municipio=057&exercicio_orcamento=202400&codigo_orgao=02")));
    // The earlier rows of 2024, codes 9 and 5, are gone although the filter names one organ,
    // because the deletion goes by exercise.
    EXPECT_EQ(linhas("SELECT HISDESPCOD, HISDESPCODDOT FROM HISTORICO_DESPESA WHERE HISDESPEXERCICIO = '2024' ORDER BY 1"),
              (QStringList{u8("1|33903000"), u8("2|33903900")}));
}

TEST_F(HistoricoTribunal, AFailedRequestKeepsTheEarlierHistory)
{
    struct Caso {
        const char *recurso;
        QString mensagem;   // "" : the standard error box
    };
    const std::vector<Caso> casos{
        {"anulacoes_taloes_receitas", u8("Não foi possivel conectar ao servidor do TCM")},
        {"notas_empenhos", u8("Não foi possivel conectar ao servidor do TCM")},
        {"liquidacoes", u8("Não foi possivel conectar ao servidor do TCM")},
        {"taloes_receitas", QString()},
        {"estornos_liquidacoes", QString()},
    };
    // Each case must leave the tables as they stand here, so one snapshot serves them all.
    const QStringList antes = historico();
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.recurso);
        falhas = {u8(caso.recurso)};
        ScriptedPrompt p;
        EXPECT_FALSE(executa());
        ASSERT_EQ(p.texts().size(), 1);
        if (caso.mensagem.isEmpty())
            EXPECT_TRUE(p.texts()[0].contains(u8(caso.recurso))) << p.texts()[0].toStdString();
        else
            EXPECT_EQ(p.texts()[0], caso.mensagem);
        EXPECT_EQ(historico(), antes);
    }
}

TEST_F(HistoricoTribunal, AReceiptsResourceOfItsHeaderOnlyDeletesTheExerciseAndWritesNone)
{
    falhas.clear();
    // Served without records: the header only.
    const QByteArray vazio = "cabecalho\r\n";
    // Gives the same header to every request. The body is captured by reference and declared
    // first, so it outlives the server. The settings file written next replaces the fixture's, and
    // the run takes its host from there.
    ServidorHttpTeste so([&](const ServidorHttpTeste::Pedido &) { return ServidorHttpTeste::resposta(200, "OK", vazio); });
    raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"),
               "[Tribunal]\r\nHostDadosAbertos=" + so.host().toLatin1() + "\r\n");
    ASSERT_TRUE(executa());
    EXPECT_EQ(linhas("SELECT HISRECEXERCICIO FROM HISTORICO_RECEITA"), QStringList{u8("2023")});
    EXPECT_EQ(linhas("SELECT HREEXERCICIO FROM HISTORICO_RECEITA_EXERCICIOS"), QStringList{u8("2023")});
    EXPECT_EQ(linhas("SELECT HISDESPEXERCICIO FROM HISTORICO_DESPESA"), QStringList{u8("2023")});
}

TEST_F(HistoricoTribunal, TwoConnectionsSeeOnlyTheirOwnWorkRows)
{
    ASSERT_TRUE(executa());
    // The work rows are still there after the commit, but for this connection alone. The other
    // connection counts 0 in the same tables, and the row it adds to REO_UO is not seen from here,
    // so two imports at once would not mix their rows.
    EXPECT_GT(linhas("SELECT COUNT(*) FROM REO_TR").value(0).toInt(), 0);
    platform::Database outra(QStringLiteral("outraConexao"));
    outra.configure(t.db().settings());
    outra.open();
    EXPECT_EQ(outra.scalar(u8("SELECT COUNT(*) FROM REO_TR")).toInt(), 0);
    EXPECT_EQ(outra.scalar(u8("SELECT COUNT(*) FROM REO_NE")).toInt(), 0);
    outra.exec(u8("INSERT INTO REO_UO (UO_CODIGO_MUNICIPIO, UO_EXERCICIO, UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE, "
                  "UO_TIPO_UNIDADE, UO_NOME, UO_TIPO_ADM) VALUES ('057', 202400, '09', '09', '01', 'OUTRA', 'D')"));
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM REO_UO WHERE UO_CODIGO_ORGAO = '09'"), QStringList{u8("0")});
    outra.close();
}
