// "Importar" of the older window's budget panel against a loopback https
// server with a certificate made for the test: the seven requests, the tables
// reloaded, the guards, and failures that leave the earlier history.
#include "sim/tools/OrcamentoTribunalSim.h"

#include "CertificadoTeste.h"
#include "ServidorHttpTeste.h"
#include "TestSupport.h"
#include "platform/AnsiText.h"
#include "platform/ClienteWeb.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/FSim.h"
#include "sim/core/SimContexto.h"

#include <QSslConfiguration>
#include <gtest/gtest.h>

using testing_support::ExecutaTeste;
using testing_support::ServidorHttpTeste;

namespace {

// While it lives the client trusts the test's certificate.
class Confia {
public:
    explicit Confia(const QSslCertificate &c) : m_anterior(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration conf = m_anterior;
        conf.addCaCertificate(c);
        QSslConfiguration::setDefaultConfiguration(conf);
    }
    ~Confia() { QSslConfiguration::setDefaultConfiguration(m_anterior); }

private:
    QSslConfiguration m_anterior;
};

QByteArray csv(std::initializer_list<const char *> linhas)
{
    QByteArray b = "cabecalho;ignorado\r\n";
    for (const char *l : linhas)
        b += platform::toAnsi(QString::fromUtf8(l)) + "\r\n";
    return b;
}

class OrcamentoTribunal : public ::testing::Test {
public:
    OrcamentoTribunal()
        : servidor([this](const ServidorHttpTeste::Pedido &p) { return responde(p); }, certificado.servidor())
    {
        raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"),
                   "[Tribunal]\r\nHostDadosAbertos=" + servidor.host().toLatin1() + "\r\n");
        corpos = {
            {"orgaos", csv({"027;202100;01;02;CÂMARA MUNICIPAL DE VILA SOL;11222333000144",
                            "027;202100;02;03;SECRETARIA DE SAÚDE;11222333000155"})},
            {"unidades_orcamentarias", csv({"027;202100;01;0101;02;CÂMARA;1", "027;202100;09;0901;03;SEM ÓRGÃO;2"})},
            {"orcamento_receita", csv({"027;202100;01;0101;111202011000001;IPTU;1500.50;1;500000000"})},
            {"despesa_elemento_projeto",
             csv({"027;202100;01;01;04;122;0001;2;001;0000;33903000;x;250.00;1;500000000"})},
            {"despesa_categoria_economica", csv({"027;202100;01;01;33900000;OUTRAS DESPESAS CORRENTES;250.00"})},
            {"programas", csv({"027;202100;0001;ADMINISTRAÇÃO GERAL"})},
            {"despesa_projeto_atividade",
             csv({"027;202100;01;01;04;122;0001;2;001;0000;F;MANUTENÇÃO;DESCRIÇÃO DA AÇÃO;250.00;x"})},
        };
        ctx.PorGoverno = false;
        ctx.CodigoMunicipio = QStringLiteral("027");
        ctx.Competencia = QStringLiteral("012021");
        ctx.Exercicio = 2021;
        ctx.TipoEntidadeSim = 2;
        ctx.mostraProgressoItens = [this](int p) { progressos << p; };
        // The earlier history, register, budget law and findings.
        sql("INSERT INTO ORGAO (ORGCODIGO, ORGNOME) VALUES ('02', 'SEGUNDO')");
        sql("INSERT INTO ORGAO (ORGCODIGO, ORGNOME) VALUES ('01', 'PRIMEIRO')");
        sql("INSERT INTO SIM_OR103 (OR_CODIGO_ORGAO, OR_NOME, OR_COMPETENCIA) VALUES ('ZZ', 'ANTIGO', '002020')");
        sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ARQUIVO) VALUES ('002021', '103', 'OR202101.BAS')");
        sql("INSERT INTO SIM_ERROS (TABELA) VALUES ('antigo')");
        sql("INSERT INTO SIM_DO200 (DO_EXERCICIO, DO_NUMERO_LEI, DO_COMPETENCIA) VALUES ('202100', '1', '002021')");
    }

    QByteArray responde(const ServidorHttpTeste::Pedido &p)
    {
        const QByteArray recurso = p.alvo.mid(0, p.alvo.indexOf(".csv")).mid(p.alvo.lastIndexOf('/') + 1);
        if (falhaEm == recurso)
            return ServidorHttpTeste::resposta(500, "Internal Server Error", "falhou");
        if (vazioEm == recurso)
            return ServidorHttpTeste::resposta(200, "OK", "");
        return ServidorHttpTeste::resposta(200, "OK", corpos.value(recurso));
    }
    void sql(const char *comando) { ExecutaTeste(db(), QString::fromUtf8(comando)); }
    platform::Database &db() { return banco.db(); }
    QStringList linhas(const QString &consulta)
    {
        QStringList r;
        auto q = db().query(consulta);
        q.exec();
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < q.columnCount(); ++i)
                c << (q.isNull(i) ? QStringLiteral("-") : q.value(i).toString());
            r << c.join(u'|');
        }
        return r;
    }
    int conta(const char *tabela) { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela)).toInt(); }
    void importa() { ImportaOrcamentoTribunal(ctx, db()); }
    // The earlier history is all there.
    void confereAnterior()
    {
        EXPECT_EQ(linhas(QStringLiteral("SELECT OR_CODIGO_ORGAO FROM SIM_OR103")), QStringList{"ZZ"});
        EXPECT_EQ(conta("SIM_ARQUIVOS"), 1);
        EXPECT_EQ(conta("SIM_ERROS"), 1);
        EXPECT_EQ(conta("SIM_DO200"), 1);
        for (const char *t : {"SIM_UO104", "SIM_RE201", "SIM_DE202", "SIM_PG205", "SIM_PA203", "SIM_EP2004"})
            EXPECT_EQ(conta(t), 0) << t;
    }

    testing_support::TempRoot raiz;
    testing_support::TempDatabase banco;
    testing_support::ScriptedPrompt prompt;
    testing_support::CertificadoTeste certificado;
    ServidorHttpTeste servidor;
    QMap<QByteArray, QByteArray> corpos;
    QByteArray falhaEm;
    QByteArray vazioEm;
    SimContexto ctx;
    QList<int> progressos;
};

} // namespace

TEST_F(OrcamentoTribunal, TheSevenResourcesReplaceTheBudgetHistoryUnderTheBudgetCompetence)
{
    ASSERT_TRUE(certificado.pronto());
    Confia confia(certificado.certificado);
    importa();
    const QStringList recursos{"orgaos", "unidades_orcamentarias", "orcamento_receita", "despesa_elemento_projeto",
                               "despesa_categoria_economica", "programas", "despesa_projeto_atividade"};
    ASSERT_EQ(servidor.pedidos().size(), 7u);
    for (int i = 0; i < 7; ++i) {
        const auto &p = servidor.pedidos()[size_t(i)];
        EXPECT_EQ(p.metodo, QByteArray("GET"));
        // A câmara names the first organ by key.
        EXPECT_EQ(QString::fromLatin1(p.alvo), QStringLiteral("/index.php/sim/1_0/%1.csv?codigo_municipio=027&"
                                                              "exercicio_orcamento=202100&codigo_orgao=01")
                                                   .arg(recursos[i]));
        EXPECT_EQ(p.cabecalhos.value("user-agent"), QByteArray("Mozilla/3.0 (compatible; IndyLibrary)"));
        EXPECT_EQ(p.cabecalhos.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        EXPECT_EQ(p.cabecalhos.value("accept"), QByteArray("text/html, */*"));
        EXPECT_EQ(p.cabecalhos.value("cache-control"), QByteArray("no-cache"));
    }
    EXPECT_EQ(progressos.mid(0, 7), (QList<int>{14, 28, 42, 57, 71, 85, 100}));
    EXPECT_EQ(progressos.last(), 100);
    EXPECT_EQ(linhas(QStringLiteral("SELECT OR_TIPO_DOCUMENTO, OR_CODIGO_MUNICIPIO, OR_EXERCICIO, OR_CODIGO_ORGAO, "
                                    "OR_TIPO_UNIDADE, OR_NOME, OR_CNPJ, OR_ENDERECO, OR_FONE, OR_COMPETENCIA FROM "
                                    "SIM_OR103 ORDER BY OR_CODIGO_ORGAO")),
              (QStringList{"103|027|202100|01|02|CÂMARA MUNICIPAL DE VILA SOL|11222333000144|||002021",
                           "103|027|202100|02|03|SECRETARIA DE SAÚDE|11222333000155|||002021"}));
    // The unit of an organ the court did not publish is refused and left out.
    EXPECT_EQ(linhas(QStringLiteral("SELECT UO_TIPO_DOCUMENTO, UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE, UO_TIPO_UNIDADE, "
                                    "UO_NOME, UO_TIPO_ADM, UO_COMPETENCIA FROM SIM_UO104")),
              QStringList{"104|01|01|02|CÂMARA|1|002021"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_CD_RUBRICA_COM, "
                                    "RE_DESCRICAO, RE_PREVISAO, RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, RE_COMPETENCIA "
                                    "FROM SIM_RE201")),
              QStringList{"01|01|111202011000|001|IPTU|1500.5|1|500000000|002021"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT DE_EXERCICIO, DE_CODIGO_UNIDADE, DE_CLASSIFICACAO, DE_ELEMENTO, DE_FIXADO, "
                                    "DE_COMPETENCIA FROM SIM_DE202")),
              QStringList{"202100|01|33900000|OUTRAS DESPESAS CORRENTES|250|002021"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT PG_EXERCICIO, PG_CODIGO, PG_NOME, PG_COMPETENCIA FROM SIM_PG205")),
              QStringList{"202100|0001|ADMINISTRAÇÃO GERAL|002021"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT PA_CODIGO_PA, PA_NUMERO_PA, PA_CODIGO_TIPO_ORCAMENTO, PA_NOME_PA, "
                                    "PA_DESCRICAO_PA, PA_VALOR, PA_COMPETENCIA FROM SIM_PA203")),
              QStringList{"2|001|F|MANUTENÇÃO|DESCRIÇÃO DA AÇÃO|250|002021"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT EP_ELEMENTO, EP_VALOR, EP_GRUPO_FONTE, EP_ESPECIFICA_FONTE, TPENVIO, "
                                    "EP_COMPETENCIA FROM SIM_EP2004")),
              QStringList{"33903000|250|1|500000000|X|002021"});
    for (const char *t : {"SIM_ARQUIVOS", "SIM_ERROS", "SIM_DO200"})
        EXPECT_EQ(conta(t), 0) << t;
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_F(OrcamentoTribunal, BeforeTwentyNineteenTheSourceSpecificationKeepsTwoCharactersAndAPrefeituraNamesNoOrgan)
{
    Confia confia(certificado.certificado);
    ctx.Competencia = QStringLiteral("012018");
    ctx.Exercicio = 2018;
    ctx.TipoEntidadeSim = 1;
    importa();
    ASSERT_EQ(servidor.pedidos().size(), 7u);
    EXPECT_EQ(servidor.pedidos()[0].alvo,
              QByteArray("/index.php/sim/1_0/orgaos.csv?codigo_municipio=027&exercicio_orcamento=201800"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT RE_ESPECIFICA_FONTE, RE_COMPETENCIA FROM SIM_RE201")),
              QStringList{"50|002018"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT EP_ESPECIFICA_FONTE FROM SIM_EP2004")), QStringList{"50"});
}

TEST_F(OrcamentoTribunal, OnlyJanuaryOfAnEntityThatIsNoConsortiumImportsAndAMonthOfTheYearRefuses)
{
    Confia confia(certificado.certificado);
    for (const char *competencia : {"022021", "132021", "122021"}) {
        ctx.Competencia = QString::fromLatin1(competencia);
        importa();
    }
    ctx.Competencia = QStringLiteral("012021");
    ctx.TipoEntidadeSim = 5;
    importa();
    EXPECT_TRUE(servidor.pedidos().empty());
    EXPECT_TRUE(prompt.texts().isEmpty());
    confereAnterior();

    ctx.TipoEntidadeSim = 2;
    sql("INSERT INTO SIM_BD302 (BD_COMPETENCIA) VALUES ('122020')");   // another year: no refusal by itself
    sql("INSERT INTO SIM_BD302 (BD_COMPETENCIA) VALUES ('032021')");
    EXPECT_THROW(importa(), SilentAbort);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("032021 - Gerado SIM de Competencias Posteriores! ")});
    EXPECT_TRUE(servidor.pedidos().empty());
    confereAnterior();
}

// "Importar" of the window's budget panel, whose competence is "00" and the
// year: the seven resources requested and loaded under that competence.
TEST_F(OrcamentoTribunal, ImportarOfTheBudgetPanelRequestsTheResourcesForItsCompetence)
{
    Confia confia(certificado.certificado);
    sql("INSERT INTO UNIDADEFEDERATIVA VALUES (6, 'Ceará', 'CE')");
    sql("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC, CODSIM) VALUES (10, 6, 'Vila Sol', '027')");
    sql("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTCNPJ, ENTTIPO, ENTEXERCICIO, ENTFONE) "
        "VALUES (1, 'CAMARA MUNICIPAL', 'Vila Sol', '22222222000122', 2, 2021, '(88) 3511-2233')");
    TSIM w(db());
    w.SpinEdit1->setValue(2021);
    w.RadioButton2->click();
    w.ComboBox1->setCurrentIndex(0);
    w.ComboBox1Change();
    ASSERT_EQ(w.MaskEdit1->text(), QStringLiteral("002021"));
    ASSERT_TRUE(w.Button30->isEnabled());
    w.Button30->click();
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'\n').toStdString();
    ASSERT_EQ(servidor.pedidos().size(), 7u);
    EXPECT_TRUE(servidor.pedidos()[0].alvo.contains("codigo_municipio=027&exercicio_orcamento=202100"))
        << servidor.pedidos()[0].alvo.toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT EP_ELEMENTO, EP_COMPETENCIA FROM SIM_EP2004")),
              QStringList{"33903000|002021"});
}

TEST_F(OrcamentoTribunal, AFailedDownloadChangesNothing)
{
    const struct {
        const char *nome;
        bool confia;
        QByteArray falha;
        QByteArray vazio;
    } casos[] = {
        {"certificate refused", false, {}, {}},
        {"HTTP error", true, "orcamento_receita", {}},
        {"empty answer", true, {}, "programas"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        std::optional<Confia> confia;
        if (c.confia)
            confia.emplace(certificado.certificado);
        falhaEm = c.falha;
        vazioEm = c.vazio;
        EXPECT_THROW(importa(), platform::WebError);
        confereAnterior();
    }
}

TEST_F(OrcamentoTribunal, ARefusedRevenueRowOrAnAmountThatIsNoNumberRollsTheImportBack)
{
    Confia confia(certificado.certificado);
    ASSERT_TRUE(db().execSchema(QStringLiteral(
        "ALTER TABLE SIM_RE201 ADD CONSTRAINT PK_SIM_RE201 PRIMARY KEY (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, "
        "RE_CODIGO_RUBRICA, RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, RE_CD_RUBRICA_COM)")));
    const QByteArray receita = corpos.value("orcamento_receita");
    const QByteArray despesa = corpos.value("despesa_categoria_economica");
    corpos["orcamento_receita"] = csv({"027;202100;01;0101;111202011000001;IPTU;1500.50;1;500000000",
                                       "027;202100;01;0101;111202011000001;IPTU DE NOVO;10.00;1;500000000"});
    EXPECT_THROW(importa(), DatabaseError);
    confereAnterior();
    corpos["orcamento_receita"] = receita;
    corpos["despesa_categoria_economica"] = csv({"027;202100;01;01;33900000;OUTRAS DESPESAS;1.234,50"});
    EXPECT_THROW(importa(), ConversionError);
    confereAnterior();
    corpos["despesa_categoria_economica"] = despesa;
    importa();
    EXPECT_EQ(conta("SIM_RE201"), 1);
}

TEST(OrcamentoTribunalJanela, TheOlderWindowOffersTheImport)
{
    EXPECT_NE(EscritoresSim().procura(QStringLiteral("Button30"), JanelaSimAntiga), nullptr);
}
