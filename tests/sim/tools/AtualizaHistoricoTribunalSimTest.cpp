#include "ServidorHttpTeste.h"
#include "TestSupport.h"
#include "platform/ClienteWeb.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/tools/AtualizaHistoricoTribunalSim.h"
#include "sim/tools/DadosAbertosTribunal.h"

#include <QDir>
#include <gtest/gtest.h>

using testing_support::ServidorHttpTeste;

namespace {

QByteArray fixture(const char *nome)
{
    return testing_support::readAll(testing_support::fixturePath(QStringLiteral("sim/tribunal/") +
                                                                 QString::fromLatin1(nome)));
}

// Exercise 2021 of municipality 178: unit 01.01 and unit 02.01, whose SIM goes separately.
class AtualizacaoTribunal : public ::testing::Test {
protected:
    AtualizacaoTribunal()
        : servidor([this](const ServidorHttpTeste::Pedido &p) {
              if (falha)
                  return ServidorHttpTeste::resposta(500, "Internal Server Error", "");
              QByteArray corpo;
              if (p.alvo.contains("anulacoes_empenhos"))
                  corpo = fixture("CANCELAMENTOS.CSV");
              else if (p.alvo.contains("anulacoes_taloes_receitas"))
                  corpo = fixture("ANULACOES.CSV");
              else if (p.alvo.contains("codigo_orgao=AA"))
                  corpo = fixture("TALOES_AA.CSV");
              else if (p.alvo.contains("data_referencia=202103"))
                  corpo = fixture("TALOES_MARCO.CSV");
              else
                  corpo = fixture("TALOES_VAZIO.CSV");
              return ServidorHttpTeste::resposta(200, "OK", corpo);
          })
    {
        raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"),
                   "[Tribunal]\r\nHostDadosAbertos=" + servidor.host().toLatin1() + "\r\n");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME) VALUES ('01', '01', 'Gabinete')");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDSIMINDIVIDUAL) VALUES ('02', '01', "
             "'Fundo', 2)");
        talao("012021", "01", "00000001", 20210110);
        talao("032021", "01", "00000002", 20210301);
        talao("012021", "02", "00000003", 20210112);
        anulacao("022021", "00000007", 20210211);
        anulacao("052021", "00000008", 20210502);
        exec("INSERT INTO SIM_AE606 (AE_COMPETENCIA, AE_CODIGO_ORGAO, AE_CODIGO_UNIDADE, AE_EMPENHO) VALUES "
             "('042021', '01', '01', 'ABRIL')");
        exec("INSERT INTO SIM_AE606 (AE_COMPETENCIA, AE_CODIGO_ORGAO, AE_CODIGO_UNIDADE, AE_EMPENHO) VALUES "
             "('022021', '01', '01', 'FEVEREIRO')");
        ConfiguraClienteTribunal(cliente);
        pedido.mes = 3;
        pedido.exercicio = 2021;
        pedido.municipio = QStringLiteral("178");
    }
    platform::Database &db() { return t.db(); }
    void exec(const char *sql) { db().exec(QString::fromUtf8(sql)); }
    void talao(const char *competencia, const char *orgao, const char *numero, int data)
    {
        db().exec(QStringLiteral("INSERT INTO SIM_TR401 (TR_COMPETENCIA, TR_EXERCICIO, TR_CODIGO_ORGAO, "
                                 "TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_NUMERO_TALAO, TR_DATA_TALAO, TR_VALOR, "
                                 "TPENVIO) VALUES (:C, '202100', :O, '01', '111202000000', :N, :D, 1, 'M')"),
                  {{QStringLiteral("C"), QString::fromLatin1(competencia)},
                   {QStringLiteral("O"), QString::fromLatin1(orgao)},
                   {QStringLiteral("N"), QString::fromLatin1(numero)},
                   {QStringLiteral("D"), data}});
    }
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
    // "column=value|..." of every row, in the order given.
    QStringList linhas(const QString &sql)
    {
        QStringList r;
        platform::Query q(db(), sql);
        q.exec();
        while (q.next()) {
            QStringList campos;
            for (int i = 0; i < q.columnCount(); ++i)
                campos << q.value(i).toString();
            r << campos.join(u'|');
        }
        return r;
    }
    QStringList alvos() const
    {
        QStringList r;
        for (const auto &p : servidor.pedidos())
            r << QString::fromLatin1(p.alvo);
        return r;
    }
    bool atualiza()
    {
        return AtualizaHistoricoTribunalSim(db(), cliente, pedido, [this](const QString &s) { status << s; });
    }

    testing_support::TempRoot raiz;
    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
    ServidorHttpTeste servidor;
    platform::ClienteWeb cliente;
    PedidoAtualizacaoTribunalSim pedido;
    QStringList status;
    bool falha = false;
};

} // namespace

TEST(AtualizacaoTribunalCampos, FieldsAreCutToTheirWidthsAndDatesTurnIntoSimForm)
{
    EXPECT_EQ(CamposTribunalSim(QStringLiteral("1788;2021000;x"), {3, 6, 2, 4}),
              (QStringList{QStringLiteral("178"), QStringLiteral("202100"), QStringLiteral("x"), QString()}));
    EXPECT_EQ(DataSimTribunal(QStringLiteral("2021-03-15 00:00:00")), QStringLiteral("20210315"));
    EXPECT_EQ(CompetenciaDataTribunal(QStringLiteral("2021-03-15 00:00:00")), QStringLiteral("032021"));
}

TEST(AtualizacaoTribunalCampos, IdleLimitComesFromTheSettingsFile)
{
    testing_support::TempRoot raiz;
    EXPECT_EQ(TempoLimiteTribunalMs(), 60000);
    raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"), "[Tribunal]\r\nTempoLimiteSegundos=5\r\n");
    EXPECT_EQ(TempoLimiteTribunalMs(), 5000);
    raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"), "[Tribunal]\r\nTempoLimiteSegundos=0\r\n");
    EXPECT_EQ(TempoLimiteTribunalMs(), 0);
}

TEST_F(AtualizacaoTribunal, ReceiptsFromMarchOnAreReplacedAndEveryReceiptIsMarkedP)
{
    pedido.receitas = true;
    pedido.anulacoes = true;
    ASSERT_TRUE(atualiza());
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Importação Concliuda")});

    // One request per month of the unit 01.01 from March, the organ "AA", the annulments twice.
    const QStringList a = alvos();
    ASSERT_EQ(a.size(), 13);
    EXPECT_EQ(a[0], QStringLiteral("/sim/1_0/taloes_receitas.csv?codigo_municipio=178&exercicio_orcamento=202100&"
                                   "data_referencia=202103&codigo_orgao=01&codigo_unidade=01"));
    EXPECT_EQ(a[9], QStringLiteral("/sim/1_0/taloes_receitas.csv?codigo_municipio=178&exercicio_orcamento=202100&"
                                   "data_referencia=202112&codigo_orgao=01&codigo_unidade=01"));
    EXPECT_EQ(a[10], QStringLiteral("/sim/1_0/taloes_receitas.csv?codigo_municipio=178&exercicio_orcamento=202100&"
                                    "codigo_orgao=AA"));
    EXPECT_EQ(a[11], QStringLiteral("/sim/1_0/anulacoes_taloes_receitas.csv?codigo_municipio=178&"
                                    "exercicio_orcamento=202100"));
    EXPECT_EQ(a[12], a[11]);
    EXPECT_EQ(servidor.pedidos().front().cabecalhos.value("user-agent"), "Mozilla/3.0 (compatible; IndyLibrary)");

    // January's receipt stays, March's is the court's, the separate unit's are gone.
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT TR_COMPETENCIA, TR_NUMERO_TALAO, TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, "
                  "TR_CD_RUBRICA_COM, TR_DATA_TALAO, TR_VALOR, TPENVIO FROM SIM_TR401 ORDER BY TR_NUMERO_TALAO")),
              (QStringList{QStringLiteral("012021|00000001|01|01|111202000000||20210110|1|P"),
                           QStringLiteral("032021|00000031|01|01|111202000000|001|20210315|1234.56|P"),
                           QStringLiteral("042021|00000040|01|01|172180000000|000|20210420|0.75|P")}));
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT TR_TIPO_DOCUMENTO, TR_CODIGO_MUNICIPIO, TR_EXERCICIO, TR_GRUPO_FONTE, "
                  "TR_ESPECIFICA_FONTE, TR_DATA_REFERENCIA, TR_HISTORICO, TR_TIPO_DOC_CREDOR, TR_DOC_CREDOR, "
                  "TR_NOME_CREDOR, TR_NUM_BANCO, TR_NUM_AGENCIA, TR_NUM_CONTA, TR_NUM_DOC_CREDITO, "
                  "TR_DATA_CREDITO, TR_TIPO_DOC_CREDITO FROM SIM_TR401 WHERE TR_NUMERO_TALAO = '00000031'")),
              QStringList{QStringLiteral("401|178|202100|1|00|202103|IPTU exercício 2021|1|12345678901|"
                                         "João da Conceição|0001|1234|567890|DOC1|20210316|1")});

    // February's annulment stays (the court's copy is refused), May's went, March's came.
    EXPECT_EQ(linhas(QStringLiteral("SELECT AT_COMPETENCIA, AT_NUMERO_TALAO_ANULADO, AT_DATA_TALAO_ANULADO, "
                                    "AT_DATA_ANULACAO_TALAO, AT_DATA_REFERENCIA, AT_MODALIDADE, AT_VALOR_ANULADO, "
                                    "AT_HISTORICO, TPENVIO FROM SIM_AT402 ORDER BY AT_NUMERO_TALAO_ANULADO")),
              (QStringList{QStringLiteral("022021|00000007|0|20210211|||5||M"),
                           QStringLiteral("032021|00000031|20210315|20210320|202103|2|34.56|Devolução|I")}));
    // Commitment annulments untouched.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_AE606")).toInt(), 2);

    EXPECT_EQ(status.first(), QStringLiteral("Importando Talões de Receita API"));
    EXPECT_TRUE(status.contains(QStringLiteral("Baixando Talões de Receita API TCE MÊS-03  01-01")));
    EXPECT_TRUE(status.contains(QStringLiteral("Inserindo Talões de Receita: 00000031")));
    EXPECT_TRUE(status.contains(QStringLiteral("Inserindo Talões de Receita: AA-AA")));
    EXPECT_TRUE(status.contains(QStringLiteral("Importando Anulaçao de Talões de Receita:")));
    EXPECT_TRUE(status.contains(QStringLiteral("Inserindo Anulação da Receita: 111202000000")));
    EXPECT_FALSE(status.contains(QStringLiteral("Inserindo Talões de Receita: 00000032")));
    // The work files are the court's answers, the annulments' without their header line.
    EXPECT_EQ(testing_support::readAll(raiz.path() + QStringLiteral("/quarvo/TR.CSV")), fixture("TALOES_AA.CSV"));
    const QByteArray anulacoes = fixture("ANULACOES.CSV");
    EXPECT_EQ(testing_support::readAll(raiz.path() + QStringLiteral("/quarvo/AT.CSV")),
              anulacoes.mid(anulacoes.indexOf('\n') + 1));
}

TEST_F(AtualizacaoTribunal, CommitmentAnnulmentsAloneLeaveReceiptsAlone)
{
    pedido.cancelamentos = true;
    pedido.mes = 4;
    ASSERT_TRUE(atualiza());
    EXPECT_EQ(alvos(), QStringList{QStringLiteral("/sim/1_0/anulacoes_empenhos.csv?codigo_municipio=178&"
                                                  "exercicio_orcamento=202100")});
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_TR401")).toInt(), 3);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_AT402")).toInt(), 2);
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT AE_COMPETENCIA, AE_TIPO_DOCUMENTO, AE_CODIGO_MUNICIPIO, AE_EXERCICIO, AE_CODIGO_ORGAO, "
                  "AE_CODIGO_UNIDADE, AE_DATA_EMPENHO, AE_EMPENHO, AE_NOTA_ANULADA, AE_DATA_REFERENCIA, "
                  "AE_DATA_ANULACAO, AE_MODALIDADE, AE_HISTORICO, AE_VALOR_ANTERIOR, AE_VALOR_NOTA_ANULADO, "
                  "AE_VALOR_ATUAL FROM SIM_AE606 ORDER BY AE_COMPETENCIA")),
              (QStringList{QStringLiteral("022021||||01|01|0|FEVEREIRO|||0|||||"),
                           QStringLiteral("052021|606|178|202100|01|01|20210105|00000012|00000001|202105|20210507|1|"
                                          "Anulação parcial|1000|250.25|749.75")}));
    EXPECT_TRUE(status.contains(QStringLiteral("Importando Cancelamento de Empenho")));
    EXPECT_TRUE(status.contains(QStringLiteral("Inserindo Anulação da Receita: 01")));
}

TEST_F(AtualizacaoTribunal, AFailedRequestEndsTheCommandAndWhatWasDeletedStaysDeleted)
{
    falha = true;
    pedido.receitas = true;
    EXPECT_FALSE(atualiza());
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Não foi possivel conectar ao servidor do TCE")});
    EXPECT_EQ(servidor.pedidos().size(), 1u);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_TR401")).toInt(), 2);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_AT402")).toInt(), 1);
    EXPECT_EQ(status.last(), QStringLiteral("Baixando Talões de Receita API TCE MÊS-03  01-01"));
}
