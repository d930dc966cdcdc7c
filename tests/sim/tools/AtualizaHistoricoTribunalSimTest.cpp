/*
 * Runs AtualizaHistoricoTribunalSim against a local HTTP server that plays the court's open data
 * service, with a temporary database as the SIM history. The settings file written by the fixture
 * leads the command to that server, the flags in the request choose which resources it downloads,
 * and the tests compare the requests made, the messages shown and the three history tables before
 * and after. The failure cases share one rule: whether the server fails, the answer is malformed
 * or a row is refused, the history must end exactly as it began.
 */
#include "ServidorHttpTeste.h"
#include "TestSupport.h"
#include "platform/ClienteWeb.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/tools/AtualizaHistoricoTribunalSim.h"
#include "sim/tools/DadosAbertosTribunal.h"

#include <gtest/gtest.h>

using testing_support::ServidorHttpTeste;

namespace {

// Returns the raw bytes of the file, undecoded, so they can serve both as a response body and as
// the expected content of a work file.
QByteArray fixture(const char *nome)
{
    return testing_support::readAll(testing_support::fixturePath(QStringLiteral("sim/tribunal/") +
                                                                 QString::fromLatin1(nome)));
}

// Recusa has no branch in the server's handler: the test has to close the server itself. Calado
// makes the handler return no bytes at all, which leaves the client waiting.
enum class Servidor { Responde, Recusa, Erro500, Calado };

// Exercise 2021 of municipality 178: units 01.01 and 01.02, the second's SIM delivered separately.
class AtualizacaoTribunal : public ::testing::Test {
protected:
    // The handler reads modo and repetidos when a request arrives, so a test can change them after
    // construction. Both are declared before servidor and therefore already have their values when
    // the server is built.
    AtualizacaoTribunal()
        : servidor([this](const ServidorHttpTeste::Pedido &p) -> QByteArray {
              if (modo == Servidor::Erro500)
                  return ServidorHttpTeste::resposta(500, "Internal Server Error", "");
              if (modo == Servidor::Calado)
                  return {};
              QByteArray corpo;
              // The resource is recognised by a fragment of the request target. Receipt requests
              // not named here get TALOES_VAZIO.CSV, so among the monthly ones only April brings
              // data, and June too once repetidos is set.
              if (p.alvo.contains("anulacoes_empenhos"))
                  corpo = fixture("CANCELAMENTOS.CSV");
              else if (p.alvo.contains("anulacoes_taloes_receitas"))
                  corpo = fixture("ANULACOES.CSV");
              else if (p.alvo.contains("codigo_orgao=AA"))
                  corpo = fixture("TALOES_AA.CSV");
              else if (p.alvo.contains("data_referencia=202104"))
                  corpo = fixture("TALOES_ABRIL.CSV");
              else if (p.alvo.contains("data_referencia=202106") && repetidos)
                  corpo = fixture("TALOES_REPETIDOS.CSV");
              else
                  corpo = fixture("TALOES_VAZIO.CSV");
              return ServidorHttpTeste::resposta(200, "OK", corpo);
          })
    {
        configura("");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME) VALUES ('01', '01', 'Gabinete')");
        // UNDSIMINDIVIDUAL = 2 is what sets unit 01.02 apart: no receipts are requested for it,
        // and its rows leave the tables being updated whatever their month.
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDSIMINDIVIDUAL) VALUES ('01', '02', "
             "'Fundo', 2)");
        // The rows lie on both sides of the chosen month, April: January and March before it,
        // April itself, and one January receipt of unit 01.02. All start with TPENVIO M, so a
        // change of mark can be seen.
        talao("012021", "01", "00000001", 20210110);
        talao("032021", "01", "00000003", 20210301);
        talao("042021", "01", "00000004", 20210401);
        talao("012021", "02", "00000002", 20210112);
        anulacao("022021", "00000007", 20210211);
        anulacao("052021", "00000008", 20210502);
        // The commitment numbers are words, so a surviving seeded row cannot be mistaken for one
        // that came from the server.
        exec("INSERT INTO SIM_AE606 (AE_COMPETENCIA, AE_CODIGO_ORGAO, AE_CODIGO_UNIDADE, AE_EMPENHO) VALUES "
             "('052021', '01', '01', 'MAIO')");
        exec("INSERT INTO SIM_AE606 (AE_COMPETENCIA, AE_CODIGO_ORGAO, AE_CODIGO_UNIDADE, AE_EMPENHO) VALUES "
             "('022021', '01', '02', 'FEVEREIRO')");
        ConfiguraClienteTribunal(cliente);
        // Only the month, exercise and municipality are set here. Each test turns on the flags of
        // the steps it wants, and gets a fresh fixture object, so flags do not carry over.
        pedido.mes = 4;
        pedido.exercicio = 2021;
        pedido.municipio = QStringLiteral("178");
    }
    // Writes the settings file with the server's current host and then the extra lines, which fall
    // inside the [Tribunal] section and must end their own lines.
    void configura(const QByteArray &extra)
    {
        raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"),
                   "[Tribunal]\r\nHostDadosAbertos=" + servidor.host().toLatin1() + "\r\n" + extra);
    }
    platform::Database &db() { return t.db(); }
    void exec(const char *sql) { db().exec(QString::fromUtf8(sql)); }
    // Competence is month then year, as in 042021, while the date is a yyyymmdd integer. Organ,
    // rubric and amount are fixed.
    void talao(const char *competencia, const char *unidade, const char *numero, int data)
    {
        db().exec(QStringLiteral("INSERT INTO SIM_TR401 (TR_COMPETENCIA, TR_EXERCICIO, TR_CODIGO_ORGAO, "
                                 "TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_NUMERO_TALAO, TR_DATA_TALAO, TR_VALOR, "
                                 "TPENVIO) VALUES (:C, '202100', '01', :U, '111202000000', :N, :D, 1, 'M')"),
                  {{QStringLiteral("C"), QString::fromLatin1(competencia)},
                   {QStringLiteral("U"), QString::fromLatin1(unidade)},
                   {QStringLiteral("N"), QString::fromLatin1(numero)},
                   {QStringLiteral("D"), data}});
    }
    // Organ, unit, rubric, source and amount are the same for all rows, so seeded annulments
    // differ only in competence, receipt number and annulment date.
    void anulacao(const char *competencia, const char *numero, int anulada)
    {
        db().exec(QStringLiteral("INSERT INTO SIM_AT402 (AT_COMPETENCIA, AT_CODIGO_ORGAO, AT_CODIGO_UNIDADE, "
                                 "AT_CODIGO_RUBRICA, AT_CD_RUBRICA_COM, AT_NUMERO_TALAO_ANULADO, "
                                 "AT_DATA_ANULACAO_TALAO, AT_GRUPO_FONTE, AT_ESPECIFICA_FONTE, AT_VALOR_ANULADO, "
                                 "TPENVIO) VALUES (:C, '01', '01', '111202000000', '001', :N, :D, '1', '00', 5, "
                                 "'M')"),
                  {{QStringLiteral("C"), QString::fromLatin1(competencia)},
                   {QStringLiteral("N"), QString::fromLatin1(numero)},
                   {QStringLiteral("D"), anulada}});
    }
    QStringList linhas(const QString &sql) { return testing_support::linhasConsulta(db(), sql); }
    // The three tables whole.
    QStringList historico()
    {
        // The order of the parts matters to callers that slice the list: with the seeded rows,
        // entries 0 to 3 are receipts, 4 and 5 receipt annulments, 6 and 7 commitment annulments.
        // TPENVIO is included so that a mere change of mark also shows.
        return linhas(QStringLiteral("SELECT TR_COMPETENCIA, TR_NUMERO_TALAO, TPENVIO FROM SIM_TR401 ORDER BY 1, 2")) +
               linhas(QStringLiteral("SELECT AT_COMPETENCIA, AT_NUMERO_TALAO_ANULADO, TPENVIO FROM SIM_AT402 "
                                     "ORDER BY 1, 2")) +
               linhas(QStringLiteral("SELECT AE_COMPETENCIA, AE_EMPENHO FROM SIM_AE606 ORDER BY 1, 2"));
    }
    // The request targets in order of arrival, path and query together, which lets a test check
    // what was asked for as well as how often.
    QStringList alvos() const
    {
        QStringList r;
        for (const auto &p : servidor.pedidos())
            r << QString::fromLatin1(p.alvo);
        return r;
    }
    // Status lines are appended to the member and not cleared, so they add up when a test calls
    // this more than once.
    bool atualiza()
    {
        return AtualizaHistoricoTribunalSim(db(), cliente, pedido, [this](const QString &s) { status << s; });
    }

    testing_support::TempRoot raiz;
    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
    // Keep these two above servidor: its handler uses them, and members are initialised in order
    // of declaration.
    Servidor modo = Servidor::Responde;
    bool repetidos = false;
    ServidorHttpTeste servidor;
    platform::ClienteWeb cliente;
    PedidoAtualizacaoTribunalSim pedido;
    QStringList status;
};

// The part common to all receipt requests. The exercise travels with two zeros added, 2021
// becoming 202100, the same form the tables store.
const QString Recurso = QStringLiteral("/sim/1_0/taloes_receitas.csv?codigo_municipio=178&exercicio_orcamento=202100");

} // namespace

TEST(AtualizacaoTribunalCampos, FieldsAreCutToTheirWidthsAndDatesTurnIntoSimForm)
{
    // Widths apply field by field: 1788 cut to 3 gives 178, and 2021000 cut to 6 gives 202100. A
    // field shorter than its width is not padded, and the fourth width, which has no field in the
    // line, gives an empty string.
    EXPECT_EQ(CamposTribunalSim(QStringLiteral("1788;2021000;x"), {3, 6, 2, 4}),
              (QStringList{QStringLiteral("178"), QStringLiteral("202100"), QStringLiteral("x"), QString()}));
    EXPECT_EQ(DataSimTribunal(QStringLiteral("2021-04-09 00:00:00")), QStringLiteral("20210409"));
    EXPECT_EQ(CompetenciaDataTribunal(QStringLiteral("2021-04-09 00:00:00")), QStringLiteral("042021"));
}

// The limit is read again at each call, so rewriting the file between cases is enough. Zero is
// kept as a value of its own, whereas a missing entry or a word falls back to 60000 ms.
TEST(AtualizacaoTribunalCampos, IdleLimitComesFromTheSettingsFile)
{
    testing_support::TempRoot raiz;
    const struct {
        QByteArray ini;
        int ms;
    } casos[] = {{"", 60000},
                 {"[Tribunal]\r\nTempoLimiteSegundos=5\r\n", 5000},
                 {"[Tribunal]\r\nTempoLimiteSegundos=0\r\n", 0},
                 {"[Tribunal]\r\nTempoLimiteSegundos=muito\r\n", 60000}};
    for (const auto &c : casos) {
        raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"), c.ini);
        EXPECT_EQ(TempoLimiteTribunalMs(), c.ms) << c.ini.toStdString();
    }
}

// Both flags are on, so the two steps run one after the other. A total of 12 requests is expected:
// nine months, the organ AA, and the annulments twice.
TEST_F(AtualizacaoTribunal, ReceiptsFromAprilOnAreReplacedAndEveryReceiptIsMarkedP)
{
    pedido.receitas = true;
    pedido.anulacoes = true;
    ASSERT_TRUE(atualiza());
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Importação Concliuda")});

    // Months 04 to 12 of unit 01.01, the organ "AA", the annulments once per box.
    QStringList esperados;
    // The month is padded to two digits, so 4 becomes 04. The call to arg binds to the literal
    // alone, before Recurso is put in front of it.
    for (int mes = 4; mes <= 12; ++mes)
        esperados << Recurso + QStringLiteral("&data_referencia=2021%1&codigo_orgao=01&codigo_unidade=01")
                                   .arg(mes, 2, 10, QLatin1Char('0'));
    esperados << Recurso + QStringLiteral("&codigo_orgao=AA");
    esperados << QStringLiteral("/sim/1_0/anulacoes_taloes_receitas.csv?codigo_municipio=178&exercicio_orcamento=202100");
    esperados << esperados.last();
    EXPECT_EQ(alvos(), esperados);
    // Header names are looked up in lower case. The values are fixed text that the client must
    // send with every request, including the content type on a GET without a body.
    for (const auto &p : servidor.pedidos()) {
        EXPECT_EQ(p.metodo, "GET");
        EXPECT_EQ(p.cabecalhos.value("user-agent"), "Mozilla/3.0 (compatible; IndyLibrary)");
        EXPECT_EQ(p.cabecalhos.value("content-type"), "application/x-www-form-urlencoded");
    }

    // January to March kept, April's replaced, unit 01.02 gone from every competence.
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT TR_COMPETENCIA, TR_NUMERO_TALAO, TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, "
                  "TR_CD_RUBRICA_COM, TR_DATA_TALAO, TR_VALOR, TPENVIO FROM SIM_TR401 ORDER BY TR_NUMERO_TALAO")),
              (QStringList{QStringLiteral("012021|00000001|01|01|111202000000||20210110|1|P"),
                           QStringLiteral("032021|00000003|01|01|111202000000||20210301|1|P"),
                           QStringLiteral("042021|00000041|01|01|111202000000|001|20210409|310.75|P"),
                           QStringLiteral("052021|00000050|01|01|172180000000|000|20210520|0.75|P")}));
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT TR_TIPO_DOCUMENTO, TR_CODIGO_MUNICIPIO, TR_EXERCICIO, TR_GRUPO_FONTE, "
                  "TR_ESPECIFICA_FONTE, TR_DATA_REFERENCIA, TR_HISTORICO, TR_TIPO_DOC_CREDOR, TR_DOC_CREDOR, "
                  "TR_NOME_CREDOR, TR_NUM_BANCO, TR_NUM_AGENCIA, TR_NUM_CONTA, TR_NUM_DOC_CREDITO, "
                  "TR_DATA_CREDITO, TR_TIPO_DOC_CREDITO FROM SIM_TR401 WHERE TR_NUMERO_TALAO = '00000041'")),
              QStringList{QStringLiteral("401|178|202100|1|00|202104|IPTU exercício 2021|1|12345678901|"
                                         "João da Conceição|0001|1234|567890|DOC1|20210412|1")});

    // February's annulment stays (the court's copy is refused), May's went, April's came.
    EXPECT_EQ(linhas(QStringLiteral("SELECT AT_COMPETENCIA, AT_NUMERO_TALAO_ANULADO, AT_DATA_TALAO_ANULADO, "
                                    "AT_DATA_ANULACAO_TALAO, AT_DATA_REFERENCIA, AT_MODALIDADE, AT_VALOR_ANULADO, "
                                    "AT_HISTORICO, TPENVIO FROM SIM_AT402 ORDER BY AT_NUMERO_TALAO_ANULADO")),
              (QStringList{QStringLiteral("022021|00000007|0|20210211|||5||M"),
                           QStringLiteral("042021|00000041|20210409|20210420|202104|2|34.56|Devolução|I")}));
    // The commitment flag is off, so both seeded rows remain, even the one of unit 01.02: a unit's
    // rows are removed only by the steps that run.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_AE606")).toInt(), 2);

    EXPECT_EQ(status.first(), QStringLiteral("Importando Talões de Receita API"));
    // Status lines carry accented text, so the literals are decoded as UTF-8 before the search.
    // Only their presence is checked, not their order, apart from the first line above.
    for (const char *s : {"Baixando Talões de Receita API TCE MÊS-04  01-01", "Inserindo Talões de Receita: 00000041",
                          "Inserindo Talões de Receita: AA-AA", "Importando Anulaçao de Talões de Receita:",
                          "Inserindo Anulação da Receita: 111202000000"})
        EXPECT_TRUE(status.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(status.contains(QStringLiteral("Inserindo Talões de Receita: 00000042")));
    // The work files: the last receipts answer whole, the annulments without their header line.
    EXPECT_EQ(testing_support::readAll(raiz.path() + QStringLiteral("/quarvo/TR.CSV")), fixture("TALOES_AA.CSV"));
    // Cuts everything up to and including the first line feed, which leaves the records exactly as
    // the server sent them.
    const QByteArray anulacoes = fixture("ANULACOES.CSV");
    EXPECT_EQ(testing_support::readAll(raiz.path() + QStringLiteral("/quarvo/AT.CSV")),
              anulacoes.mid(anulacoes.indexOf('\n') + 1));
}

// A step whose flag is off makes no request and touches no row: the receipts even keep their M
// mark.
TEST_F(AtualizacaoTribunal, CommitmentAnnulmentsAloneLeaveReceiptsAlone)
{
    pedido.cancelamentos = true;
    const QStringList antes = historico();
    ASSERT_TRUE(atualiza());
    EXPECT_EQ(alvos(), QStringList{QStringLiteral("/sim/1_0/anulacoes_empenhos.csv?codigo_municipio=178&"
                                                  "exercicio_orcamento=202100")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_TR401")), QStringList{QStringLiteral("4")});
    // The first six entries are the four receipts and the two receipt annulments; the commitment
    // rows after them are meant to change. In the imported row the amounts agree: 1000 less 250.25
    // is 749.75.
    EXPECT_EQ(historico().mid(0, 6), antes.mid(0, 6));
    // May's row replaced by the court's, unit 01.02's gone.
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT AE_COMPETENCIA, AE_TIPO_DOCUMENTO, AE_CODIGO_MUNICIPIO, AE_EXERCICIO, AE_CODIGO_ORGAO, "
                  "AE_CODIGO_UNIDADE, AE_DATA_EMPENHO, AE_EMPENHO, AE_NOTA_ANULADA, AE_DATA_REFERENCIA, "
                  "AE_DATA_ANULACAO, AE_MODALIDADE, AE_HISTORICO, AE_VALOR_ANTERIOR, AE_VALOR_NOTA_ANULADO, "
                  "AE_VALOR_ATUAL FROM SIM_AE606 ORDER BY AE_COMPETENCIA")),
              QStringList{QStringLiteral("052021|606|178|202100|01|01|20210105|00000012|00000001|202105|20210507|1|"
                                         "Anulação parcial|1000|250.25|749.75")});
    EXPECT_TRUE(status.contains(QStringLiteral("Importando Cancelamento de Empenho")));
    EXPECT_TRUE(status.contains(QStringLiteral("Inserindo Anulação da Receita: 01")));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Importação Concliuda")});
}

// The three ways of failing look the same to the user: one message, a false result and an
// unchanged history.
TEST_F(AtualizacaoTribunal, AServerThatFailsChangesNothing)
{
    // The silent server leaves the request open until the client gives up, so the idle limit in
    // the settings goes down from its default of 60 seconds to one.
    configura("TempoLimiteSegundos=1\r\n");
    // The server closed last: it does not listen again.
    for (const Servidor falha : {Servidor::Erro500, Servidor::Calado, Servidor::Recusa}) {
        SCOPED_TRACE(static_cast<int>(falha));
        // A prompt per round keeps the messages of one failure out of the next round's list.
        testing_support::ScriptedPrompt avisos;
        modo = falha;
        if (falha == Servidor::Recusa)
            servidor.fecha();
        pedido.receitas = true;
        pedido.cancelamentos = true;
        const QStringList antes = historico();
        EXPECT_FALSE(atualiza());
        EXPECT_EQ(avisos.texts(), QStringList{QStringLiteral("Não foi possivel conectar ao servidor do TCE")});
        EXPECT_EQ(historico(), antes);
        // The count runs over all rounds, as the server is the same: one request after the error
        // 500, two after the silent answer, and still two once the server is closed. Although two
        // steps are chosen, each run stops at its first failed request.
        EXPECT_EQ(servidor.pedidos().size(), falha == Servidor::Erro500 ? 1u : 2u);
    }
}

// June's answer now brings receipts that the table refuses. Unlike a failed connection, this
// reaches the caller as a DatabaseError with no message shown, and the removals and marks of the
// step must be undone with it.
TEST_F(AtualizacaoTribunal, ARefusedReceiptLeavesTheStepAsItWas)
{
    repetidos = true;
    pedido.receitas = true;
    const QStringList antes = historico();
    EXPECT_THROW(atualiza(), DatabaseError);
    EXPECT_EQ(historico(), antes);
    EXPECT_TRUE(prompt.texts().isEmpty());
}

// The answer has the right layout, so it is accepted as data, and the fault lies only in the
// amount 3x,5. The conversion has to fail before May's seeded annulment is removed, or the
// comparison at the end would show it missing.
TEST_F(AtualizacaoTribunal, AnAmountThatIsNoNumberEndsTheCommandBeforeAnyChange)
{
    pedido.anulacoes = true;
    const QStringList antes = historico();
    // The annulments' answer with a letter in its amount.
    ServidorHttpTeste outro([](const ServidorHttpTeste::Pedido &) {
        return ServidorHttpTeste::resposta(
            200, "OK",
            "codigo_municipio;exercicio_orcamento;codigo_orgao;codigo_unidade;codigo_rubrica;grupo_fonte;"
            "especifica_fonte;numero_talao;data_talao;data_anulacao;data_referencia;modalidade;valor_anulado;"
            "historico\r\n178;202100;01;0101;111202000000001;1;001;00000041;2021-04-09;2021-04-20;202104;2;3x,5;H\r\n");
    });
    // Replaces the settings written by the fixture, so the command now talks to this server
    // instead of the member one.
    raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"),
               "[Tribunal]\r\nHostDadosAbertos=" + outro.host().toLatin1() + "\r\n");
    EXPECT_THROW(atualiza(), ConversionError);
    EXPECT_EQ(historico(), antes);
}

// An answer of status 200 that is not the resource's data (an error page, a
// one-line annulments answer, a layout with one field more) is a failed
// request: the message, false, and every table as it was.
TEST_F(AtualizacaoTribunal, AnAnswerThatIsNotTheResourcesDataChangesNothing)
{
    const QByteArray abril = fixture("TALOES_ABRIL.CSV");
    // Every line one field more; the header as it is, a record one field more.
    QByteArray colunaAMais;
    QByteArray linhaAMais;
    // Splitting at the line feed leaves a carriage return at the end of each piece, which
    // chopped(1) removes before the extra field goes in: a;b becomes a;b;extra. The empty piece
    // after the last line feed is skipped.
    for (const QByteArray &linha : abril.split('\n'))
        if (!linha.isEmpty()) {
            colunaAMais += linha.chopped(1) + ";extra\r\n";
            // The first pass finds linhaAMais still empty and copies the header unchanged; later
            // passes add the field. The result is a correct header over records that no longer fit
            // it.
            linhaAMais += linhaAMais.isEmpty() ? linha + '\n' : linha.chopped(1) + ";extra\r\n";
        }
    // The first page is in Latin-1 bytes. A hexadecimal escape runs on for as long as hexadecimal
    // digits follow, so the letters after these escapes must lie outside a to f.
    const struct {
        const char *caso;
        const char *recurso;   // the resource whose answer is replaced
        QByteArray corpo;
    } casos[] = {
        {"html", "data_referencia=202104",
         "<!DOCTYPE html>\r\n<html><head><title>Manuten\xe7\xe3o</title></head><body>Servi\xe7o "
         "indispon\xedvel</body></html>\r\n"},
        {"anulacoes de uma linha", "anulacoes_taloes_receitas", "Nenhum registro encontrado"},
        {"campo a mais", "data_referencia=202104", colunaAMais},
        {"registro com campo a mais", "data_referencia=202104", linhaAMais},
        {"cancelamentos html", "anulacoes_empenhos", "<html><body>Erro 404</body></html>"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The replaced resource is tested first, so it wins over the regular answers below it. In
        // the one-line annulments case the receipt requests therefore succeed with empty data, and
        // a later request is the one that fails.
        ServidorHttpTeste outro([&](const ServidorHttpTeste::Pedido &p) -> QByteArray {
            if (p.alvo.contains(c.recurso))
                return ServidorHttpTeste::resposta(200, "OK", c.corpo);
            if (p.alvo.contains("anulacoes_empenhos"))
                return ServidorHttpTeste::resposta(200, "OK", fixture("CANCELAMENTOS.CSV"));
            if (p.alvo.contains("anulacoes_taloes_receitas"))
                return ServidorHttpTeste::resposta(200, "OK", fixture("ANULACOES.CSV"));
            return ServidorHttpTeste::resposta(200, "OK", fixture("TALOES_VAZIO.CSV"));
        });
        raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"),
                   "[Tribunal]\r\nHostDadosAbertos=" + outro.host().toLatin1() + "\r\n");
        testing_support::ScriptedPrompt avisos;
        // Turns on only the steps that will ask for the replaced resource. The QByteArray makes
        // this a comparison of text; two plain char pointers would be compared by address.
        pedido.cancelamentos = QByteArray(c.recurso) == "anulacoes_empenhos";
        pedido.receitas = pedido.anulacoes = !pedido.cancelamentos;
        const QStringList antes = testing_support::resumoTabelas(db());
        EXPECT_FALSE(atualiza());
        EXPECT_EQ(avisos.texts(), QStringList{QStringLiteral("Não foi possivel conectar ao servidor do TCE")});
        EXPECT_EQ(testing_support::resumoTabelas(db()), antes);
    }
}

// "From April 2021 on" holds April to December of 2021: a receipt, a receipt
// annulment and a commitment annulment of May 2020 stay.
TEST_F(AtualizacaoTribunal, TheMonthsFromTheChosenOneOnAreThoseOfTheExercise)
{
    // Competence starts with the month, so 052020 would pass a test on the month alone, 05 being
    // after 04. These rows stay only if the year is compared as well.
    talao("052020", "01", "00000020", 20200505);
    anulacao("052020", "00000021", 20200506);
    exec("INSERT INTO SIM_AE606 (AE_COMPETENCIA, AE_CODIGO_ORGAO, AE_CODIGO_UNIDADE, AE_EMPENHO) VALUES "
         "('052020', '01', '01', 'MAIO2020')");
    pedido.receitas = true;
    pedido.anulacoes = true;
    pedido.cancelamentos = true;
    ASSERT_TRUE(atualiza());
    EXPECT_EQ(linhas(QStringLiteral("SELECT TR_NUMERO_TALAO FROM SIM_TR401 WHERE TR_COMPETENCIA = '052020'")),
              QStringList{QStringLiteral("00000020")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT AT_NUMERO_TALAO_ANULADO FROM SIM_AT402 WHERE AT_COMPETENCIA = '052020'")),
              QStringList{QStringLiteral("00000021")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT AE_EMPENHO FROM SIM_AE606 WHERE AE_COMPETENCIA = '052020'")),
              QStringList{QStringLiteral("MAIO2020")});
    // May 2021's annulment of the history went, as before.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_AT402 WHERE AT_COMPETENCIA = '052021'")),
              QStringList{QStringLiteral("0")});
}
