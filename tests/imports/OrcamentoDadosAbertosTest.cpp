/*
 * Runs the budget download and rebuild against a local HTTP server and a temporary database, then
 * checks requests, saved files, table rows and messages. The fixture's server answers from the
 * respostas map first and from fixture files next, so a test changes one resource by adding an
 * entry before it calls executa(). The ini file written in the constructor points the import at
 * that server. Callbacks in ctx fill counters and lists that show how a run ended. The history
 * steps live in a function outside the fixture: tests may replace it, and the destructor puts back
 * the one saved at the start.
 */
#include "imports/OrcamentoDadosAbertos.h"

#include "ServidorHttpTeste.h"
#include "TestSupport.h"
#include "platform/ClienteWeb.h"
#include "platform/Database.h"
#include "platform/Handler.h"

#include <QDir>
#include <QFile>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <map>

using testing_support::ScriptedPrompt;
using testing_support::ServidorHttpTeste;

namespace {

QString u8(const char *t)
{
    return QString::fromUtf8(t);
}

// A file that cannot be opened gives the marker text, not an empty array, so a caller can tell it
// from a file of zero bytes. The server's 404 answer and the empty-file checks rest on that
// difference.
QByteArray le(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return "<sem arquivo>";
    return f.readAll();
}

class DadosAbertos : public ::testing::Test {
protected:
    // The server has to exist before the ini file is written, because its host() goes into that
    // file. A test that needs the budget rebuilt sets inserirBanco itself.
    DadosAbertos()
        : servidor([this](const ServidorHttpTeste::Pedido &p) {
              // The map and the fixture folder are keyed by path alone, so the query is cut off:
              // "/sim/1_0/orgaos.csv?codigo_municipio=057" gives "/sim/1_0/orgaos.csv". Without a
              // '?', indexOf returns -1 and the whole target is kept.
              const QByteArray caminho = p.alvo.left(p.alvo.indexOf('?') < 0 ? p.alvo.size() : p.alvo.indexOf('?'));
              const auto r = respostas.find(caminho);
              // An entry of respostas wins over the fixture of the same name. It holds a whole
              // HTTP response, so a test can also answer with an error status.
              if (r != respostas.end())
                  return r->second;
              // Takes off the 9 characters of the prefix, which leaves a name such as orgaos.csv
              // to look up in the fixture folder.
              const QString nome = QString::fromLatin1(caminho.mid(QByteArray("/sim/1_0/").size()));
              const QByteArray corpo =
                  le(testing_support::fixturePath(QStringLiteral("imports/dadosabertos2024/") + nome));
              // The marker alone becomes a 404; an empty fixture still answers 200 with an empty
              // body.
              return corpo == "<sem arquivo>" ? ServidorHttpTeste::resposta(404, "Not Found", "")
                                              : ServidorHttpTeste::resposta(200, "OK", corpo);
          })
    {
        raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"),
                   "[Tribunal]\r\nHostDadosAbertos=" + servidor.host().toLatin1() + "\r\n");
        // These rows decide which fixture lines find a match. Group 1 with specification 50 leads
        // to source 1500000000 and with 60 to 1600000000, while a pair such as 9-99 has none.
        // Organ 07 is the code another entity sends as codigo_orgao; it and the PESSOA row are old
        // data that a rebuild must clear.
        sql("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO, ENTEXERCICIO) VALUES (1, 'PREFEITURA', 1, 2024);"
            "INSERT INTO FONTERECURSO (FONCOD, FONNOME, FONVINCULACAO, FONESPECIFICACAO) "
            "VALUES ('1500000000', 'RECURSOS NÃO VINCULADOS DE IMPOSTOS E TRANSFERÊNCIAS CONSTITUCIONAIS', '1', '50');"
            "INSERT INTO FONTERECURSO (FONCOD, FONNOME, FONVINCULACAO, FONESPECIFICACAO) "
            "VALUES ('1600000000', 'FUNDEB', '1', '60');"
            "INSERT INTO NATUREZARECEITA (NATCOD, NATNOME) VALUES ('111250010000', 'IPTU');"
            "INSERT INTO NATUREZARECEITA (NATCOD, NATNOME) VALUES ('171151000000', 'COTA-PARTE');"
            "INSERT INTO NATUREZADESPESA (NATCOD, NATNOME) VALUES ('31901100', 'VENCIMENTOS');"
            "INSERT INTO ELEMENTODESPESA (ELECODIGO, ELENOME) VALUES ('39', 'OUTROS SERVIÇOS DE TERCEIROS');"
            "INSERT INTO FUNCOES (FUNCODIGO, FUNNOME) VALUES ('04', 'ADMINISTRAÇÃO');"
            "INSERT INTO FUNCOES (FUNCODIGO, FUNNOME) VALUES ('10', 'SAÚDE');"
            "INSERT INTO SUBFUNCOES (SUBCODIGO, SUBNOME) VALUES ('122', 'ADMINISTRAÇÃO GERAL');"
            "INSERT INTO SUBFUNCOES (SUBCODIGO, SUBNOME) VALUES ('301', 'ATENÇÃO BÁSICA');"
            "INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (1, 'FULANO');"
            "INSERT INTO ORGAO (ORGCODIGO, ORGNOME) VALUES ('07', 'ANTIGO');");
        // A month in the middle of the year: the requests still ask for exercise 202400, with 00
        // in the place of a month.
        ctx.janela.competencia = QStringLiteral("062024");
        ctx.janela.codigoMunicipio = QStringLiteral("057");
        // Organ 01 and unit 02 joined; revenue that arrives under AA is booked there.
        ctx.janela.unidadeArrecadadora = QStringLiteral("0102");
        // A finished run either opens the report or closes the window. Counting both lets a test
        // show which ending was taken.
        ctx.janela.abreRelatorio = [this] { ++relatorios; };
        ctx.exercicio = QStringLiteral("2024");
        ctx.passo = [this](const QString &t) { passos << t; };
        ctx.fechaJanela = [this] { ++fechamentos; };
        // The history steps are replaced here to see the budget's own ending.
        guardado = HistoricoDadosAbertosTribunal();
    }
    // Without this a replacement made by one test would stay installed for the next, and one that
    // captured a local variable by reference would then use it after its end.
    ~DadosAbertos() override { HistoricoDadosAbertosTribunal() = guardado; }

    platform::Database &db() { return t.db(); }
    void sql(const char *script) { t.db().runScript(u8(script)); }
    // False does not by itself mean a failure: a run that finishes with findings returns it too.
    // The tests therefore look at relatorios, the prompts and the tables as well.
    bool executa()
    {
        platform::ClienteWeb cliente;
        return platform::runHandler([&] { ExecutaRreoTribunal(ctx, db(), cliente); });
    }
    QStringList linhas(const char *consulta)
    {
        return testing_support::linhasTextoConsulta(t.db(), u8(consulta));
    }
    int conta(const char *tabela) { return int(db().scalar(u8("SELECT COUNT(*) FROM ") + u8(tabela)).toLongLong()); }
    // Snapshot for comparing before and after. It sees just the tables named here, so a table that
    // a run begins to change has to be added, or tests that expect no change will not notice. In
    // the row texts a column without a value shows as "-" and an empty text as nothing between the
    // bars.
    std::map<QString, QStringList> estado()
    {
        std::map<QString, QStringList> e;
        for (const char *tabela : {"SIM_OR103", "SIM_RE201", "SIM_EP2004", "SIM_ERROS", "ORGAO", "PESSOA",
                                   "ORCAMENTORECEITA", "DOTACOES", "NATUREZARECEITA"})
            e[u8(tabela)] = linhas((std::string("SELECT * FROM ") + tabela + " ORDER BY 1").c_str());
        return e;
    }
    // Targets in order of arrival, query included, so comparing this list also checks the order of
    // the requests.
    QStringList alvos() const
    {
        QStringList r;
        for (const auto &p : servidor.pedidos())
            r << QString::fromLatin1(p.alvo);
        return r;
    }
    QString salvo(const char *nome) const { return QDir(PastaDadosAbertosTribunal()).filePath(u8(nome)); }
    // Installs steps that do nothing, so that requests, prompts and rows come from the budget part
    // alone. It has to be called before executa().
    void semHistorico()
    {
        HistoricoDadosAbertosTribunal() = [](ContextoRreoTribunal &, platform::Database &, platform::ClienteWeb &) {};
    }

    testing_support::TempRoot raiz;
    testing_support::TempDatabase t;
    ScriptedPrompt prompt;
    // Declared before servidor because the server's callback reads it. Members are built in this
    // order and destroyed in reverse, so the map outlives the server.
    std::map<QByteArray, QByteArray> respostas;
    ServidorHttpTeste servidor;
    ContextoRreoTribunal ctx;
    PassosHistoricoTribunal guardado;
    QStringList passos;
    int relatorios = 0, fechamentos = 0;
};

} // namespace

TEST(ConsultaTribunal, KeysInTheirOrderValuesPercentEncoded)
{
    EXPECT_EQ(ConsultaTribunal({{u8("codigo_municipio"), u8("057")}, {u8("exercicio_orcamento"), u8("202400")}}),
              u8("codigo_municipio=057&exercicio_orcamento=202400"));
    // A raw & or = inside a value would be read as the start of another parameter. Space, & and =
    // become %20, %26 and %3D, and the digits pass unchanged.
    EXPECT_EQ(ConsultaTribunal({{u8("codigo_orgao"), u8("0 &=1")}}), u8("codigo_orgao=0%20%26%3D1"));
}

TEST_F(DadosAbertos, AResourceIsSavedByteForByteWithCrLfLinesAndItsHeaderDroppedWhenAsked)
{
    // One body with the line endings LF, CR LF and lone CR, and a last line with none: they all
    // have to come out as CR LF. Byte C7 before a CR is not valid UTF-8, so it survives only if
    // the body is handled as bytes and not decoded as UTF-8.
    respostas["/sim/1_0/x.csv"] = ServidorHttpTeste::resposta(200, "OK", "cab\nA;\xC7\r\nB;2\rC;3");
    platform::ClienteWeb cliente;
    const QString arquivo = raiz.path() + QStringLiteral("/x.csv");
    BaixaRecursoTribunal(cliente, servidor.host(), u8("/sim/1_0/x.csv"), u8("a=1"), arquivo, true);
    EXPECT_EQ(le(arquivo), QByteArray("A;\xC7\r\nB;2\r\nC;3\r\n"));
    BaixaRecursoTribunal(cliente, servidor.host(), u8("/sim/1_0/x.csv"), u8("a=1"), arquivo, false);
    EXPECT_EQ(le(arquivo), QByteArray("cab\r\nA;\xC7\r\nB;2\r\nC;3\r\n"));
    // A body of its header only, or of nothing: an empty file.
    for (const QByteArray &corpo : {QByteArray("cab\r\n"), QByteArray()}) {
        respostas["/sim/1_0/x.csv"] = ServidorHttpTeste::resposta(200, "OK", corpo);
        BaixaRecursoTribunal(cliente, servidor.host(), u8("/sim/1_0/x.csv"), u8("a=1"), arquivo, true);
        // le() would return its marker if the file were missing, so equality with an empty array
        // also proves that the file was created.
        EXPECT_EQ(le(arquivo), QByteArray());
    }
    // A failed request writes nothing and names the address.
    respostas["/sim/1_0/x.csv"] = ServidorHttpTeste::resposta(500, "Internal Server Error", "falha");
    // The earlier downloads left this file behind; unless it is removed, the last check could not
    // show that the failed request wrote nothing.
    QFile::remove(arquivo);
    try {
        BaixaRecursoTribunal(cliente, servidor.host(), u8("/sim/1_0/x.csv"), u8("a=1"), arquivo, true);
        ADD_FAILURE() << "no error";
    } catch (const platform::WebError &e) {
        EXPECT_TRUE(e.message().contains(u8("/sim/1_0/x.csv?a=1"))) << e.message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(arquivo));
}

TEST_F(DadosAbertos, BoxClearEmptiesNothingFetchesNoBudgetAndRunsTheHistorySteps)
{
    int historicos = 0;
    // The lambda holds historicos by reference, so it must not stay installed after this test; the
    // fixture's destructor replaces it.
    HistoricoDadosAbertosTribunal() = [&](ContextoRreoTribunal &, platform::Database &db, platform::ClienteWeb &) {
        ++historicos;
        // What the history steps log reaches the end of the run.
        db.exec(u8("INSERT INTO SIM_ERROS (OCORRENCIA3, TABELA) VALUES ('Erro', 'Receita API')"));
    };
    sql("INSERT INTO SIM_ERROS (OCORRENCIA3, TABELA) VALUES ('Erro', 'de antes')");
    const auto antes = estado();
    // False because the step above logged a finding: the run opens the report and leaves the
    // window open.
    EXPECT_FALSE(executa());
    EXPECT_EQ(historicos, 1);
    EXPECT_TRUE(servidor.pedidos().empty());
    EXPECT_EQ(relatorios, 1);
    EXPECT_EQ(fechamentos, 0);
    // The findings of earlier runs are gone.
    EXPECT_EQ(linhas("SELECT TABELA FROM SIM_ERROS"), QStringList{u8("Receita API")});
    // SIM_ERROS is the one table of the snapshot this run may change, so it is taken out of both
    // sides before they are compared.
    auto depois = estado();
    depois.erase(u8("SIM_ERROS"));
    auto esperado = antes;
    esperado.erase(u8("SIM_ERROS"));
    EXPECT_EQ(depois, esperado);
}

TEST_F(DadosAbertos, TickedThePrefeituraAsksTheSevenResourcesOfTheExercise)
{
    semHistorico();
    // Rows without findings, so that the run ends with "Dados Inseridos".
    respostas["/sim/1_0/orcamento_receita.csv"] = ServidorHttpTeste::resposta(
        200, "OK", "cabecalho\r\n057;202400;02;0300;111250010000000;IPTU PRINCIPAL;1000.00;1;50\r\n");
    // Group 1 and specification 50 here and in the revenue row above: both find source 1500000000,
    // so neither leaves a finding that would end the run with the report.
    respostas["/sim/1_0/despesa_elemento_projeto.csv"] = ServidorHttpTeste::resposta(
        200, "OK", "cabecalho\r\n057;202400;02;03;04;122;0001;2;001;0000;33903000;x;600.00;1;50\r\n");
    ctx.janela.inserirBanco = true;
    prompt.answer(true);
    ASSERT_TRUE(executa()) << prompt.texts().join(u8(" / ")).toStdString();
    const QString consulta = u8("?codigo_municipio=057&exercicio_orcamento=202400");
    // ENTTIPO 1 sends no codigo_orgao. The list is compared whole, so a resource that is missing,
    // repeated or asked in another order fails the test.
    EXPECT_EQ(alvos(), (QStringList{u8("/sim/1_0/orgaos.csv") + consulta,
                                    u8("/sim/1_0/unidades_orcamentarias.csv") + consulta,
                                    u8("/sim/1_0/orcamento_receita.csv") + consulta,
                                    u8("/sim/1_0/despesa_elemento_projeto.csv") + consulta,
                                    u8("/sim/1_0/despesa_categoria_economica.csv") + consulta,
                                    u8("/sim/1_0/programas.csv") + consulta,
                                    u8("/sim/1_0/despesa_projeto_atividade.csv") + consulta}));
    for (const auto &p : servidor.pedidos()) {
        EXPECT_EQ(p.metodo, "GET");
        EXPECT_EQ(p.cabecalhos.value("user-agent"), "Mozilla/3.0 (compatible; IndyLibrary)");
    }
    EXPECT_EQ(le(salvo("or.csv")), le(testing_support::fixturePath(u8("imports/dadosabertos2024/esperado/or.csv"))));
    EXPECT_EQ(le(salvo("pg.csv")), le(testing_support::fixturePath(u8("imports/dadosabertos2024/esperado/pg.csv"))));
    // The question names what goes before anything is emptied.
    ASSERT_FALSE(prompt.entries().empty());
    EXPECT_TRUE(prompt.entries()[0].text.contains(u8("pessoas"))) << prompt.entries()[0].text.toStdString();
    EXPECT_EQ(prompt.texts().last(), u8("Dados Inseridos"));
    EXPECT_EQ(fechamentos, 1);
    // The download comes before the deletion, and that order is what lets a failed request leave
    // the tables untouched.
    EXPECT_EQ(passos.mid(0, 3), (QStringList{u8("Fazendo Download do Orçamento - TCM"),
                                            u8("Apagando Histórico do Orçamento"),
                                            u8("Inserindo Orçamento no Banco de Dados")}));
}

TEST_F(DadosAbertos, AnotherEntityAsksItsOrganAndAnyMonthTheSameExercise)
{
    semHistorico();
    // Type 2 makes the requests carry an organ code. It is 07, from the one ORGAO row of the
    // fixture, and so has to be read before a rebuild clears that table.
    sql("UPDATE ENTIDADE SET ENTTIPO = 2");
    ctx.janela.inserirBanco = true;
    ctx.janela.competencia = QStringLiteral("012024");
    prompt.answer(true);
    executa();
    // Ends the test on another count, since the loop below would pass over an empty list without
    // checking anything.
    ASSERT_EQ(servidor.pedidos().size(), 7u);
    for (const QString &a : alvos())
        EXPECT_TRUE(a.endsWith(u8("?codigo_municipio=057&exercicio_orcamento=202400&codigo_orgao=07"))) << a.toStdString();
}

TEST_F(DadosAbertos, AFailedFetchEmptiesNothingAndKeepsTheFilesFetchedBefore)
{
    ctx.janela.inserirBanco = true;
    // Fifth of the seven resources: four are answered, this one fails and the last two are not
    // asked, hence the five requests below.
    respostas["/sim/1_0/despesa_categoria_economica.csv"] =
        ServidorHttpTeste::resposta(500, "Internal Server Error", "falha");
    const auto antes = estado();
    EXPECT_FALSE(executa());
    EXPECT_EQ(servidor.pedidos().size(), 5u);
    // A single text means the error alone. The question about emptying the tables comes after the
    // downloads and was not reached.
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts()[0].contains(u8("/sim/1_0/despesa_categoria_economica.csv"))) << prompt.texts()[0].toStdString();
    EXPECT_EQ(estado(), antes);
    EXPECT_TRUE(QFile::exists(salvo("ep.csv")));
    EXPECT_FALSE(QFile::exists(salvo("de.csv")));
}

TEST_F(DadosAbertos, NoToTheQuestionChangesNothing)
{
    ctx.janela.inserirBanco = true;
    prompt.answer(false);
    const auto antes = estado();
    // Answering no is an ordinary ending, yet it also gives false.
    EXPECT_FALSE(executa());
    EXPECT_EQ(estado(), antes);
}

TEST_F(DadosAbertos, WithoutAMunicipalityCodeNothingIsAsked)
{
    ctx.janela.inserirBanco = true;
    ctx.janela.codigoMunicipio.clear();
    EXPECT_FALSE(executa());
    // Equality with one text also shows that this check comes before the question about emptying
    // the tables.
    EXPECT_EQ(prompt.texts(), QStringList{u8("Falta Informar o Código do Município para o SIM")});
    EXPECT_TRUE(servidor.pedidos().empty());
}

// Label1 during the appropriation step: the step's caption before an
// appropriation is created, "Importando Dotações por fonte" before each row
// per source (the second row of an appropriation creates none).
TEST_F(DadosAbertos, TheAppropriationStepShowsItsCaptionsOnLabel1)
{
    semHistorico();
    QStringList rotulos;
    // Other captions pass through the same callback. They are ignored, so that other steps can
    // show theirs without disturbing the expected order.
    ctx.janela.mostraArquivo = [&rotulos](const QString &titulo, const QString &) {
        if (titulo == u8("Importando Despesa  EP-204") || titulo == u8("Importando Dotações por fonte"))
            rotulos << titulo;
    };
    ctx.janela.inserirBanco = true;
    prompt.answer(true);
    executa();
    const QString cria = u8("Importando Despesa  EP-204"), fonte = u8("Importando Dotações por fonte");
    // Four rows in three appropriations: the first has two sources, so its second row brings the
    // source caption without a new creation.
    EXPECT_EQ(rotulos, (QStringList{cria, fonte, fonte, cria, fonte, cria, fonte}));
}

TEST_F(DadosAbertos, TheRebuildFillsTheRegistryAndBudgetWithItsFindings)
{
    semHistorico();
    // Keys the tests give the tables, so that their refusals can be seen.
    sql("ALTER TABLE PREVISAOFONTERECEITA ADD CONSTRAINT UNQ_TESTE_PREVISAO UNIQUE (PREORCAMENTORECEITA, "
        "PREFONTERECURSO);"
        "ALTER TABLE ORCAMENTORECEITA ADD CONSTRAINT FK_TESTE_ORC_NATUREZA FOREIGN KEY (ORCNATUREZARECEITA) "
        "REFERENCES NATUREZARECEITA (NATCOD);"
        "ALTER TABLE DOTACOES ADD CONSTRAINT FK_DOTACOES_2 FOREIGN KEY (DOTELEMENTO) REFERENCES NATUREZADESPESA "
        "(NATCOD);");
    ctx.janela.inserirBanco = true;
    prompt.answer(true);
    EXPECT_FALSE(executa());   // the findings end it with the report
    EXPECT_EQ(relatorios, 1);
    EXPECT_EQ(fechamentos, 0);

    // Tables the rebuild does not refill stay empty.
    EXPECT_EQ(conta("PESSOA") + conta("CONTA") + conta("PESSOACONTA") + conta("RPEMPENHO") + conta("HISTORICOPADRAO")
                  + conta("UNIDADEGESTORA"),
              0);
    // Organ 07 is gone and the two organs of the resource take its place. ORGABREV is the name cut
    // to 20 characters, as in "SECRETARIA DE ADMINI".
    EXPECT_EQ(linhas("SELECT ORGCODIGO, ORGNOME, ORGABREV, ORGTIPOUNIDADEADM, ORGCNPJ, ORGENDERECO, ORGCEP, ORGFONE, "
                     "ORGFAX, ORGEMAIL FROM ORGAO ORDER BY 1"),
              (QStringList{u8("01|CÂMARA MUNICIPAL|CÂMARA MUNICIPAL|01|12345678000280|||||"),
                           u8("02|SECRETARIA DE ADMINISTRAÇÃO E FINANÇAS|SECRETARIA DE ADMINI|01|12345678000199|||||")}));
    // UNDUNIFICADO joins organ and unit, 01 and 02 giving 0102. The opening date is the first day
    // of the exercise, although the window stands at June.
    EXPECT_EQ(linhas("SELECT UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOADM, UNDUNIFICADO, UNDABREV, UNDDATAABERTURA FROM "
                     "UNIDADEORCAMENTARIA ORDER BY 1"),
              (QStringList{u8("01|02|FUNDO DA CÂMARA|2|0102|FUNDO DA CÂMARA|2024-01-01"),
                           u8("02|03|GABINETE DA SECRETARIA DE ADMINISTRAÇÃO|1|0203|GABINETE DA SECRETAR|2024-01-01")}));
    // A 12-character nature with a relative of its first 6 is made at level 7;
    // one without is not.
    EXPECT_EQ(linhas("SELECT NATCOD, NATNOME, NATNIVEL FROM NATUREZARECEITA ORDER BY 1"),
              (QStringList{u8("111250010000|IPTU|-"), u8("171151000000|COTA-PARTE|-"),
                           u8("171151110000|COTA-PARTE DO FPM|7")}));
    // One revenue per nature: the first row's number and the sum; "AA" booked
    // to the collecting unit.
    EXPECT_EQ(linhas("SELECT ORCCOD, ORCPREVISAO, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE, ORCORGAOUNIDADE, "
                     "ORCDATABERTURA FROM ORCAMENTORECEITA ORDER BY 1"),
              (QStringList{u8("1|1260.5|111250010000|02|03|0203|2024-01-01"),
                           u8("4|500|171151110000|01|02|0102|2024-01-01")}));
    // The history keeps AA as it came, while the budget row of the same revenue above stands under
    // 01 and 02, the collecting unit.
    EXPECT_EQ(linhas("SELECT RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_PREVISAO, RE_ESPECIFICA_FONTE "
                     "FROM SIM_RE201 WHERE RE_CODIGO_ORGAO = 'AA'"),
              QStringList{u8("AA|AA|171151110000|500|50")});
    // Revenue 1 has a forecast of 1260.5, but its rows here add up to 1250.5. The other 10 has no
    // row of its own: a second entry for nature 111250010000 and source 1500000000 is refused by
    // the test's unique key and reported below. The row of value 1 has neither a revenue number
    // nor a source code, as its nature and source are unknown.
    EXPECT_EQ(linhas("SELECT PREORCAMENTORECEITA, PREFONTERECURSO, PREORGAO, PREUNIDADE, PREORGAUNIDADE, PREVALOR, "
                     "PREDESCFONTE FROM PREVISAOFONTERECEITA ORDER BY PREVALOR"),
              (QStringList{u8("-||02|03|0203|1|"), u8("1|1600000000|02|03|0203|250.5|FUNDEB"),
                           u8("4|1500000000|01|02|0102|500|RECURSOS NÃO VINCULADOS DE IMPOSTOS E TRANSFERÊNCIAS "
                              "CONSTITUCIONAIS"),
                           u8("1|1500000000|02|03|0203|1000|RECURSOS NÃO VINCULADOS DE IMPOSTOS E TRANSFERÊNCIAS "
                              "CONSTITUCIONAIS")}));
    // An empty description takes its element's name; a known nature adds no row.
    EXPECT_EQ(linhas("SELECT NATCOD, NATNOME FROM NATUREZADESPESA ORDER BY 1"),
              (QStringList{u8("31901100|VENCIMENTOS"), u8("33903000|MATERIAL DE CONSUMO"),
                           u8("33903900|OUTROS SERVIÇOS DE TERCEIROS")}));
    // A programme made once by its first project; one absent from the
    // programmes' resource has an empty name; a repeated project is told.
    EXPECT_EQ(linhas("SELECT PROCODIGO, PRONOME, PROCODFUNCAO, PROCODSUBFUNCAO, PROTIPOOPRCAMENTO FROM PROGRAMAS ORDER "
                     "BY 1"),
              (QStringList{u8("0001|ADMINISTRAÇÃO GERAL|04|122|1"), u8("0009||04|122|2")}));
    // PRJNUMERO joins function 04, subfunction 122, programme 0001, kind 2, number 001 and
    // subnumber 0000. PRJNUMIDENT is the kind followed by the number, 2 and 001.
    EXPECT_EQ(linhas("SELECT PRJNUMIDENT, PRJNOME, PRJTIPOORCAMENTO, PRJNUMERO FROM PROJETOSATIVIDADES ORDER BY 1"),
              (QStringList{u8("2001|MANUTENÇÃO DA SECRETARIA DE ADMINISTRAÇÃO|1|04122000120010000"),
                           u8("2002|PROGRAMA AUSENTE|2|04122000920020000")}));
    EXPECT_TRUE(prompt.texts().contains(u8("Registro j´gravado 2001"))) << prompt.texts().join(u8(" / ")).toStdString();
    // Two rows of one appropriation and two sources: one appropriation with the
    // sum and two rows per source of one reduced number.
    EXPECT_EQ(linhas("SELECT DOTREDUZIDO, DOTNUMEROPROJETO, DOTELEMENTO, DOTVALOR, DOTNUMIDENT, DOTDATAABERTURA FROM "
                     "DOTACOES ORDER BY 1"),
              (QStringList{u8("1|04122000120010000|33903000|1000|2001|2024-01-01"),
                           u8("2|04122000920020000|33903900|50|2002|2024-01-01")}));
    // Number 3 has no row in DOTACOES: the foreign key refuses the appropriation of nature
    // 44905200, while its row per source is stored. DPFFONTE holds the first 50 characters of the
    // source's name; PREDESCFONTE above holds it whole.
    EXPECT_EQ(linhas("SELECT DPFREDUZIDO, DPFCODFONTE, DPFVALOR, DPFFONTE FROM DOTACOESPORFONTE ORDER BY DPFVALOR"),
              (QStringList{u8("2||50|"), u8("3|1500000000|70|RECURSOS NÃO VINCULADOS DE IMPOSTOS E TRANSFERÊNCI"),
                           u8("1|1600000000|400|FUNDEB"),
                           u8("1|1500000000|600|RECURSOS NÃO VINCULADOS DE IMPOSTOS E TRANSFERÊNCI")}));
    // A single distinct value proves that no row was left without the mark.
    EXPECT_EQ(linhas("SELECT DISTINCT TPENVIO FROM SIM_EP2004"), QStringList{u8("T")});

    // The whole table is compared, so an unexpected finding fails as well. COALESCE makes an unset
    // CAMPO read as empty, as in the last row, the refused duplicate. A source that is not found
    // is named by group and specification, 9-99.
    EXPECT_EQ(linhas("SELECT OCORRENCIA3, TABELA, RELACAO, COALESCE(CAMPO, ''), ERRO, OCORRENCIA1, OCORRENCIA2, LINHA "
                     "FROM SIM_ERROS ORDER BY TABELA, ERRO, OCORRENCIA1"),
              (QStringList{
                  u8("Erro|Dotação|Fonte|Fonte de Recurso|Grupo e especificação de fonte não localizados na tabela de "
                     "Fontes|9-99|04122000920020000-33903900|0"),
                  u8("Erro|Dotações|Natureza|Natureza|Natureza da despesa não localizada na tabela de "
                     "Naturezas|44905200|44905200|0"),
                  u8("Erro|Receita|Fonte|Fonte de Recurso|Grupo e especificação de fonte não localizados na tabela de "
                     "Fontes|9-99|999999990000|0"),
                  u8("Erro|Receita|Natureza|Natureza da Receita|Natureza da Receita não localizada na tabela de "
                     "Natureza|999999990000|999999990000|0"),
                  u8("Erro|Receita|Fonte||Registro já Existe no Banco|111250010000-1500000000|111250010000|0")}));
}
