#include "ServidorHttpTeste.h"
#include "TestSupport.h"
#include "platform/ClienteWeb.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Report.h"
#include "sim/tools/AuditoriaTribunalSim.h"

#include <QDir>
#include <gtest/gtest.h>

using testing_support::ServidorHttpTeste;

namespace {

// A record of n fields, all empty but the given ones (position from 1).
QByteArray registro(int n, std::initializer_list<std::pair<int, const char *>> campos)
{
    QList<QByteArray> c(n);
    for (const auto &[i, v] : campos)
        c[i - 1] = v;
    return c.join(';');
}

// The header line of an answer of n fields.
QByteArray cabecalho(int n)
{
    QByteArray h = "codigo_municipio";
    for (int i = 2; i <= n; ++i)
        h += ";campo" + QByteArray::number(i);
    return h;
}

// The fields of each resource's lines.
int camposDe(const QByteArray &alvo)
{
    const std::pair<const char *, int> recursos[] = {
        {"despesa_elemento_projeto", 16}, {"creditos_adicionais", 24},      {"notas_empenhos", 19},
        {"anulacoes_empenhos", 14},       {"notas_pagamentos", 13},         {"estornos_pagamentos", 8},
        {"estornos_liquidacoes", 7},      {"liquidacoes", 11},              {"anulacoes_taloes_receitas", 13},
        {"taloes_receitas", 11},          {"anulacoes_taloes_extras", 11},  {"taloes_extras", 9},
        {"despesas_extra_orcamentaria", 13}};
    for (const auto &[recurso, campos] : recursos)
        if (alvo.contains(QByteArray("/") + recurso + ".csv"))
            return campos;
    return 0;
}

// Municipality 012, exercise 2017, competence 052017; units 01.01 GABINETE and
// 01.02 SECRETARIA. Each section has a body of its own; the commitments of
// March of 01.02 and the receipt annulments are refused by the service.
class AuditoriaTribunal : public ::testing::Test {
protected:
    AuditoriaTribunal()
        : servidor([this](const ServidorHttpTeste::Pedido &p) -> QByteArray {
              const QByteArray a = p.alvo;
              if (!trocado.first.isEmpty() && a.contains(trocado.first))
                  return ServidorHttpTeste::resposta(200, "OK", trocado.second);
              if (!corpoOrcamento.isEmpty() && a.contains("despesa_elemento_projeto"))
                  return ServidorHttpTeste::resposta(200, "OK", corpoOrcamento);
              if (recusaOrcamento && a.contains("despesa_elemento_projeto"))
                  return ServidorHttpTeste::resposta(500, "Internal Server Error", "");
              if (a.contains("anulacoes_taloes_receitas") ||
                  (a.contains("notas_empenhos") && a.contains("201703") && a.contains("codigo_unidade=02")))
                  return ServidorHttpTeste::resposta(500, "Internal Server Error", "");
              return ServidorHttpTeste::resposta(200, "OK", corpo(a));
          })
    {
        raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"),
                   "[Tribunal]\r\nHostDadosAbertos=" + servidor.host().toLatin1() + "\r\n");
        exec("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVADESC) VALUES (1, 'Ceará')");
        exec("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC, CODSIM) VALUES (7, 1, 'Aurora', '012')");
        exec("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTEXERCICIO) VALUES (1, 'Prefeitura de Aurora', "
             "'  Aurora ', 2017)");
        exec("INSERT INTO SIM_OR103 (OR_CODIGO_ORGAO, OR_COMPETENCIA) VALUES ('01', '012017')");
        unidade("01", "01", "GABINETE");
        unidade("01", "02", "SECRETARIA");

        // Section 1: the initial budget (June is past the competence).
        exec("INSERT INTO SIM_EP2004 (EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_VALOR, EP_COMPETENCIA) VALUES "
             "('01', '01', 900, '012017')");
        exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTVALOR, DOTDATAABERTURA) VALUES "
             "(1, '01', '01', 1000, '2017-01-02')");
        exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTVALOR, DOTDATAABERTURA) VALUES "
             "(2, '01', '02', 50, '2017-01-02')");
        exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTVALOR, DOTDATAABERTURA) VALUES "
             "(3, '01', '01', 7, '2017-06-01')");
        // Sections 2 and 3: a special credit, "E" for the court and the SIM, "X" in the accounting.
        exec("INSERT INTO SIM_CA701 (CA_CODIGO_ORGAO, CA_CODIGO_UNIDADE, CA_TIPO_CREDITO, CA_VALOR_SUPERAVITE, "
             "CA_VALOR_ANULACAO, CA_COMPETENCIA) VALUES ('01', '01', 'E', 100, 20, '032017')");
        exec("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO) VALUES (1, '2017-03-10')");
        exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR, "
             "CADSUPERAVIT, CADANULACAO) VALUES (1, 1, 1, 'X', 120, 100, 20)");
        // Section 5: commitments (the one of 01.02 has no accounting row).
        exec("INSERT INTO SIM_NE601 (NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_VALOR_EMPENHO, NE_COMPETENCIA) VALUES "
             "('01', '01', 300, '022017')");
        exec("INSERT INTO SIM_NE601 (NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_VALOR_EMPENHO, NE_COMPETENCIA) VALUES "
             "('01', '02', 40, '012017')");
        exec("INSERT INTO EMPENHO (EMPCOD, EMPORGAO, EMPUNIDADE, EMPVALOR, EMPDATA) VALUES "
             "(1, '01', '01', 300, '2017-02-01')");
        exec("INSERT INTO EMPENHO (EMPCOD, EMPORGAO, EMPUNIDADE, EMPVALOR, EMPDATA) VALUES "
             "(2, '01', '01', 5, '2017-06-01')");
        // Section 6: an annulment in the accounting only.
        exec("INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMAVALOR, EMADATA) VALUES (1, 1, 10, '2017-04-01')");
        // Sections 7 and 8: a payment note and its reversal.
        exec("INSERT INTO SIM_NP604 (NP_CODIGO_ORGAO, NP_CODIGO_UNIDADE, NP_EMPENHO, NP_NOTA, NP_VALOR_NOTA, "
             "NP_COMPETENCIA) VALUES ('01', '01', '00000001', 'NP000001', 200, '032017')");
        exec("INSERT INTO SIM_EG611 (EG_CODIGO_ORGAO, EG_CODIGO_UNIDADE, EG_EMPENHO, EG_NP_ESTORNADA, "
             "EG_COMPETENCIA) VALUES ('01', '01', '00000001', 'NP000001', '042017')");
        exec("INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGVALOR, PAGDATA) VALUES (1, 1, 200, '2017-03-01')");
        exec("INSERT INTO PAGAMENTOESTORNO (PAECOD, PAEPAGAMENTO, PAEVALOR, PAEDATA) VALUES "
             "(1, 1, 200, '2017-04-02')");
        // Section 11: a receipt and a deduction.
        exec("INSERT INTO SIM_TR401 (TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_EXERCICIO, TR_CODIGO_RUBRICA, "
             "TR_NUMERO_TALAO, TR_DATA_TALAO, TR_GRUPO_FONTE, TR_ESPECIFICA_FONTE, TR_VALOR, TR_COMPETENCIA) VALUES "
             "('01', '01', '201700', '112000000000', '00050001', 20170503, '1', '00', 450, '052017')");
        exec("INSERT INTO RECEITA_ORC (REOCOD, REOORGAO, REOUNIDADE, REOVALOR, REODATARECEITA) VALUES "
             "(1, '01', '01', 500, '2017-05-03')");
        exec("INSERT INTO MOV_BANCO (MBACOD, MBACODRECEITAORC, MBASUBTIPOLANC, MBAVALOR, MBADATALANCA) VALUES "
             "(1, 1, 'X', 50, '2017-05-03')");

        ctx.municipio = QStringLiteral("pasta antiga");
        ctx.exercicio = 2017;
        ctx.competencia = QStringLiteral("052017");
        ctx.nomeEntidade = QStringLiteral("PREFEITURA DE AURORA");
        platform::report::setPreview([this](const platform::report::PreparedReport &p) { listagens.push_back(p); });
    }
    ~AuditoriaTribunal() override { platform::report::setPreview({}); }

    QByteArray corpo(const QByteArray &alvo) const
    {
        const bool u01 = alvo.contains("codigo_unidade=01");
        const QByteArray c = cabecalho(camposDe(alvo)) + "\n";
        if (alvo.contains("despesa_elemento_projeto"))
            return c + registro(16, {{1, "012"}, {3, "01"}, {4, "01"}, {13, "1000.00"}}) + "\n";
        if (alvo.contains("creditos_adicionais"))
            return c +
                   registro(24, {{5, "01"}, {6, "0100"}, {17, "E"}, {19, "100.00"}, {20, ""}, {22, "20.00"}}) + "\n";
        if (alvo.contains("notas_empenhos"))
            return c +
                   (u01 && alvo.contains("201702") ? registro(19, {{1, "012"}, {3, "01"}, {4, "01"}, {18, "300.00"}}) +
                                                         "\n"
                                                   : QByteArray());
        if (alvo.contains("anulacoes_empenhos"))
            return c + registro(14, {{1, "012"}, {3, "01"}, {4, "01"}, {13, "10.00"}}) + "\n";
        if (alvo.contains("notas_pagamentos"))
            return c +
                   (u01 ? registro(13, {{3, "01"}, {4, "01"}, {6, "00000001"}, {8, "NP000001"}, {10, "DOC1"},
                                        {12, "200.00"}}) + "\n"
                        : QByteArray());
        if (alvo.contains("estornos_pagamentos"))
            return c + registro(8, {{3, "01"}, {4, "01"}, {6, "00000001"}, {8, "NP000001"}}) + "\n";
        if (alvo.contains("taloes_receitas"))
            return c +
                   (u01 ? registro(11, {{3, "01"}, {4, "0101"}, {5, "112000000000000"}, {11, "500.00"}}) + "\n" +
                              registro(11, {{3, "01"}, {4, "0101"}, {5, "911000000000000"}, {11, "50.00"}}) + "\n"
                        : QByteArray());
        return c;
    }

    platform::Database &db() { return t.db(); }
    void exec(const char *sql) { db().exec(QString::fromUtf8(sql)); }
    void unidade(const char *orgao, const char *codigo, const char *nome)
    {
        db().exec(QStringLiteral("INSERT INTO SIM_UO104 (UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE, UO_NOME, UO_COMPETENCIA) "
                                 "VALUES (:O, :U, :N, '012017')"),
                  {{QStringLiteral("O"), QString::fromLatin1(orgao)},
                   {QStringLiteral("U"), QString::fromLatin1(codigo)},
                   {QStringLiteral("N"), QString::fromUtf8(nome)}});
    }
    // SIM_API in the listing's order, a row as "OREDEM|OCOR|VLAPI|VLSIM|VLBASE" (null as "~").
    QStringList api()
    {
        QStringList r;
        platform::Query q(db(), QStringLiteral("SELECT OREDEM, OCOR, VLAPI, VLSIM, VLBASE FROM SIM_API "
                                               "ORDER BY OREDEM, OCOR"));
        q.exec();
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < 5; ++i)
                c << (q.isNull(i) ? QStringLiteral("~") : q.value(i).toString());
            r << c.join(u'|');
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
    QByteArray arquivo(const char *nome) const
    {
        return testing_support::readAll(QDir(raiz.path()).filePath(QStringLiteral("quarvo/") + QLatin1String(nome)));
    }

    testing_support::TempRoot raiz;
    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
    bool recusaOrcamento = false;
    QByteArray corpoOrcamento;   // replaces the budget's answer when set
    std::pair<QByteArray, QByteArray> trocado;   // a resource whose answer is replaced, and the answer
    ServidorHttpTeste servidor;
    platform::ClienteWeb cliente;
    ContextoAuditoriaTribunalSim ctx;
    std::vector<platform::report::PreparedReport> listagens;
};

TEST_F(AuditoriaTribunal, RequestsEverySectionInOrderWithItsKeys)
{
    // Capture SIM_API before the drops by reading it when the listing shows.
    AuditaTribunalSim(ctx, db(), cliente);

    EXPECT_EQ(ctx.municipio, QStringLiteral("012"));
    const QString m = QStringLiteral("codigo_municipio=012&");
    QStringList esperados{
        QStringLiteral("/sim/1_0/despesa_elemento_projeto.csv?") + m + QStringLiteral("exercicio_orcamento=201700"),
        QStringLiteral("/sim/1_0/creditos_adicionais.csv?") + m +
            QStringLiteral("data_abertura_credito=20170101_20171231")};
    for (const char *u : {"01", "02"})
        for (int mes = 1; mes <= 5; ++mes)
            esperados << QStringLiteral("/sim/1_0/notas_empenhos.csv?") + m +
                             QStringLiteral("data_referencia_empenho=20170%1&codigo_orgao=01&codigo_unidade=%2")
                                 .arg(mes)
                                 .arg(QLatin1String(u));
    esperados << QStringLiteral("/sim/1_0/anulacoes_empenhos.csv?") + m + QStringLiteral("exercicio_orcamento=201700");
    for (const char *u : {"01", "02"})
        esperados << QStringLiteral("/sim/1_0/notas_pagamentos.csv?") + m +
                         QStringLiteral("exercicio_orcamento=201700&codigo_orgao=01&codigo_unidade=") + QLatin1String(u);
    esperados << QStringLiteral("/sim/1_0/estornos_pagamentos.csv?") + m + QStringLiteral("exercicio_orcamento=201700");
    for (const char *u : {"01", "02"})
        esperados << QStringLiteral("/sim/1_0/liquidacoes.csv?") + m +
                         QStringLiteral("exercicio_orcamento=201700&codigo_orgao=01&codigo_unidade=") + QLatin1String(u);
    esperados << QStringLiteral("/sim/1_0/estornos_liquidacoes.csv?") + m + QStringLiteral("exercicio_orcamento=201700");
    for (const char *u : {"01", "02"})
        esperados << QStringLiteral("/sim/1_0/taloes_receitas.csv?") + m +
                         QStringLiteral("exercicio_orcamento=201700&codigo_orgao=01&codigo_unidade=") + QLatin1String(u);
    for (const char *r : {"anulacoes_taloes_receitas", "taloes_extras", "anulacoes_taloes_extras",
                          "despesas_extra_orcamentaria"})
        esperados << QStringLiteral("/sim/1_0/%1.csv?").arg(QLatin1String(r)) + m +
                         QStringLiteral("exercicio_orcamento=2017");
    EXPECT_EQ(alvos(), esperados);
    const auto &p = servidor.pedidos().front();
    EXPECT_EQ(p.cabecalhos.value("user-agent"), "Mozilla/3.0 (compatible; IndyLibrary)");
    EXPECT_EQ(p.cabecalhos.value("accept"), "text/html, */*");
    EXPECT_EQ(p.cabecalhos.value("cache-control"), "no-cache");

    // M1 for the one failed month, M2 for the failed annulments.
    EXPECT_EQ(prompt.texts(), (QStringList{QStringLiteral("Não foi possivel conectar ao servidor do TCM"),
                                           QStringLiteral("NãoNão foi possivel conectar ao servidor do TCM")}));
    // Work files: headers dropped where the service's header is not kept;
    // EP.CSV goes when CA.CSV is written; the last unit's commitments hold
    // the four months received.
    EXPECT_FALSE(QFile::exists(QDir(raiz.path()).filePath(QStringLiteral("quarvo/EP.CSV"))));
    EXPECT_EQ(arquivo("CA.CSV"), ";;;;01;0100;;;;;;;;;;;E;;100.00;;;20.00;;\r\n");
    EXPECT_EQ(arquivo("NE.CSV"), QByteArray(cabecalho(19) + "\r\n").repeated(4));
    EXPECT_EQ(arquivo("NP.CSV"), cabecalho(13) + "\r\n");
    EXPECT_EQ(arquivo("AT.CSV"), QByteArray());
    EXPECT_EQ(arquivo("EG.CSV"), ";;01;01;;00000001;;NP000001\r\n");
    // The work tables are gone.
    for (const char *tabela : {"SIM_API", "SIM_NPAPI", "SIM_LQAPI"})
        EXPECT_FALSE(db().tableExists(QLatin1String(tabela))) << tabela;
}

TEST_F(AuditoriaTribunal, WritesTheComparisonRowsInTheirOrder)
{
    // The rows as the listing read them.
    AuditaTribunalSim(ctx, db(), cliente);
    ASSERT_EQ(listagens.size(), 1u);
    const QStringList linhas = listagens[0].lines();
    const QStringList esperadas{
        QStringLiteral("O R Ç A M E N T O   I N I C I A L"),
        QStringLiteral("01-01 GABINETE 1.000,00 900,00 1.000,00"),
        QStringLiteral("Total 1.000,00 900,00 1.050,00"),
        QStringLiteral("C R É D I T O S   A D I C I O N A I S"),
        QStringLiteral("01-01 GABINETE"),
        QStringLiteral("Credito Especial 120,00 120,00 120,00"),
        QStringLiteral("Credito Extraordinário 0,00 0,00 0,00"),
        QStringLiteral("Credito Suplementar 0,00 0,00 0,00"),
        QStringLiteral("01-02 SECRETARIA"),
        QStringLiteral("Credito Especial 0,00 0,00 0,00"),
        QStringLiteral("Credito Extraordinário 0,00 0,00 0,00"),
        QStringLiteral("Credito Suplementar 0,00 0,00 0,00"),
        QStringLiteral("Total 120,00 120,00 120,00"),
        QStringLiteral("F O N T E S  P A R A  C R É D I T O S   A D I C I O N A I S"),
        QStringLiteral("01-01 GABINETE"),
        QStringLiteral("Anulação de Dotação 20,00 20,00 20,00"),
        QStringLiteral("Excesso de Arrecadação 0,00 0,00 0,00"),
        QStringLiteral("Operações de Credito 0,00 0,00 0,00"),
        QStringLiteral("Superávit Financeiro 100,00 100,00 100,00"),
        QStringLiteral("01-02 SECRETARIA"),
        QStringLiteral("Anulação de Dotação 0,00 0,00 0,00"),
        QStringLiteral("Excesso de Arrecadação 0,00 0,00 0,00"),
        QStringLiteral("Operações de Credito 0,00 0,00 0,00"),
        QStringLiteral("Superávit Financeiro 0,00 0,00 0,00"),
        QStringLiteral("Total 120,00 120,00 120,00"),
    };
    // Page header first: title, entity and exercise, headings.
    ASSERT_GE(linhas.size(), 3);
    EXPECT_EQ(linhas[0], QStringLiteral("Comparativo Informações do SIM"));
    EXPECT_EQ(linhas[1], QStringLiteral("PREFEITURA DE AURORA 2017"));
    EXPECT_EQ(linhas[2], QStringLiteral("Unidade Orçamentária API TCE Varneo SIM Varneo Banco"));
    QStringList corpo;
    for (const QString &l : linhas) {
        if (l.startsWith(QLatin1String("SIM - Sistema")) || l == linhas[0] || l == linhas[1] || l == linhas[2])
            continue;
        if (!l.trimmed().isEmpty())
            corpo << l.trimmed();
    }
    ASSERT_GE(corpo.size(), esperadas.size());
    EXPECT_EQ(corpo.mid(0, esperadas.size()), esperadas);
    const QStringList resto = corpo.mid(esperadas.size());
    const QStringList cauda{
        QString(86, u'-') + QStringLiteral(" ") + QString(15, u'-') + QStringLiteral(" ") + QString(15, u'-') +
            QStringLiteral(" ") + QString(15, u'-'),
        QStringLiteral("Orçamento Atualizado 1.000,00 900,00 1.050,00"),
        QStringLiteral("D E S P E S A   E M P E N H A D A"),
        QStringLiteral("01 - 01 - GABINETE 300,00 300,00 300,00"),
        QStringLiteral("Total 300,00 300,00 300,00"),
        QStringLiteral("D E S P E S A   C A N C E L A D A"),
        QStringLiteral("01 - 01 - GABINETE 10,00 0,00 10,00"),
        QStringLiteral("Total 10,00 0,00 10,00"),
        QStringLiteral("N O T A S  DE   P A G A M E N T O S"),
        QStringLiteral("01 - 01 - GABINETE 200,00 200,00 200,00"),
        QStringLiteral("Total 200,00 200,00 200,00"),
        QStringLiteral("E S T O R N O  DE   P A G A M E N T O S"),
        QStringLiteral("01 - 01 - GABINETE 200,00 200,00 200,00"),
        QStringLiteral("Total 200,00 200,00 200,00"),
        QStringLiteral("N O T A S  DE  L I Q U I D A Ç Ã O"),
        QStringLiteral("Total 0,00 0,00 0,00"),
        QStringLiteral("E S T O R N O  DE  L I Q U I D A Ç Ã O"),
        QStringLiteral("Total 0,00 0,00 0,00"),
        QStringLiteral("T A L Õ E S   D E   R E C E I T A   O R Ç A M E N T Á R I A"),
        QStringLiteral("01 - 01 - GABINETE 450,00 450,00 450,00"),
        QStringLiteral("Total 450,00 450,00 450,00"),
        QStringLiteral("A N U L A Ç Ã O  D E   R E C E I T A   O R Ç A M E N T Á R I A"),
        QStringLiteral("Total 0,00 0,00 0,00"),
        QStringLiteral("R E C E I T A   E X T R A O R Ç A M E N T Á R I A"),
        QStringLiteral("Total 0,00 0,00 0,00"),
        QStringLiteral("C A N C E L A M E N T O  R E C E I T A   E X T R A"),
        QStringLiteral("Total 0,00 0,00 0,00"),
        QStringLiteral("D E S P E S A   E X T R A O R Ç A M E N T Á R I A"),
        QStringLiteral("Total 0,00 0,00 0,00"),
    };
    QStringList semBrancos;
    for (const QString &l : resto)
        if (!l.isEmpty())
            semBrancos << l;
    EXPECT_EQ(semBrancos, cauda);
}

// The rows themselves, read before the drops: order numbers, null and empty texts.
TEST_F(AuditoriaTribunal, OrderNumbersAndEmptyTextsFollowTheSections)
{
    QStringList linhas;
    platform::report::setPreview([&](const platform::report::PreparedReport &) { linhas = api(); });
    AuditaTribunalSim(ctx, db(), cliente);
    const QStringList esperadas{
        QStringLiteral("0|O R Ç A M E N T O   I N I C I A L|~|~|~"),
        QStringLiteral("1|01-01 GABINETE|1.000,00|900,00|1.000,00"),
        QStringLiteral("1|Total|1.000,00|900,00|1.050,00"),
        QStringLiteral("2| |~|~|~"),
        QStringLiteral("2|C R É D I T O S   A D I C I O N A I S|~|~|~"),
        QStringLiteral("3|01-01 GABINETE|~|~|~"),
        QStringLiteral("4|   Credito Especial|120,00|120,00|120,00"),
        QStringLiteral("4|   Credito Extraordinário|0,00|0,00|0,00"),
        QStringLiteral("4|   Credito Suplementar|0,00|0,00|0,00"),
        QStringLiteral("4|01-02 SECRETARIA|~|~|~"),
        QStringLiteral("5|   Credito Especial|0,00|0,00|0,00"),
        QStringLiteral("5|   Credito Extraordinário|0,00|0,00|0,00"),
        QStringLiteral("5|   Credito Suplementar|0,00|0,00|0,00"),
        QStringLiteral("5|Total|120,00|120,00|120,00"),
        QStringLiteral("6| |~|~|~"),
        QStringLiteral("6|F O N T E S  P A R A  C R É D I T O S   A D I C I O N A I S|~|~|~"),
        QStringLiteral("7|01-01 GABINETE|~|~|~"),
        QStringLiteral("8|   Anulação de Dotação|20,00|20,00|20,00"),
        QStringLiteral("8|   Excesso de Arrecadação|0,00|0,00|0,00"),
        QStringLiteral("8|   Operações de Credito|0,00|0,00|0,00"),
        QStringLiteral("8|   Superávit Financeiro|100,00|100,00|100,00"),
        QStringLiteral("8|01-02 SECRETARIA|~|~|~"),
        QStringLiteral("9|   Anulação de Dotação|0,00|0,00|0,00"),
        QStringLiteral("9|   Excesso de Arrecadação|0,00|0,00|0,00"),
        QStringLiteral("9|   Operações de Credito|0,00|0,00|0,00"),
        QStringLiteral("9|   Superávit Financeiro|0,00|0,00|0,00"),
        QStringLiteral("9|Total|120,00|120,00|120,00"),
        QStringLiteral("10|") + QString(86, u'-') + QStringLiteral("|") + QString(15, u'-') + QStringLiteral("|") +
            QString(15, u'-') + QStringLiteral("|") + QString(15, u'-'),
        QStringLiteral("10|Orçamento Atualizado|1.000,00|900,00|1.050,00"),
        QStringLiteral("11||||"),
        QStringLiteral("11|D E S P E S A   E M P E N H A D A|||"),
        QStringLiteral("12|01 - 01 - GABINETE|300,00|300,00|300,00"),
        QStringLiteral("14|Total|300,00|300,00|300,00"),
        QStringLiteral("15||||"),
        QStringLiteral("15|D E S P E S A   C A N C E L A D A|||"),
        QStringLiteral("16|01 - 01 - GABINETE|10,00|0,00|10,00"),
        QStringLiteral("17|Total|10,00|0,00|10,00"),
        QStringLiteral("18||||"),
        QStringLiteral("18|N O T A S  DE   P A G A M E N T O S|||"),
        QStringLiteral("19|01 - 01 - GABINETE|200,00|200,00|200,00"),
        QStringLiteral("20|Total|200,00|200,00|200,00"),
        QStringLiteral("21||||"),
        QStringLiteral("21|E S T O R N O  DE   P A G A M E N T O S|||"),
        QStringLiteral("22|01 - 01 - GABINETE|200,00|200,00|200,00"),
        QStringLiteral("23|Total|200,00|200,00|200,00"),
        QStringLiteral("24||||"),
        QStringLiteral("24|N O T A S  DE  L I Q U I D A Ç Ã O|||"),
        QStringLiteral("26|Total|0,00|0,00|0,00"),
        QStringLiteral("27||||"),
        QStringLiteral("27|E S T O R N O  DE  L I Q U I D A Ç Ã O|||"),
        QStringLiteral("29|Total|0,00|0,00|0,00"),
        QStringLiteral("30||||"),
        QStringLiteral("30|T A L Õ E S   D E   R E C E I T A   O R Ç A M E N T Á R I A|||"),
        QStringLiteral("31|01 - 01 - GABINETE|450,00|450,00|450,00"),
        QStringLiteral("32|Total|450,00|450,00|450,00"),
        QStringLiteral("33||||"),
        QStringLiteral("33|A N U L A Ç Ã O  D E   R E C E I T A   O R Ç A M E N T Á R I A|||"),
        QStringLiteral("35|Total|0,00|0,00|0,00"),
        QStringLiteral("36||||"),
        QStringLiteral("36|R E C E I T A   E X T R A O R Ç A M E N T Á R I A|||"),
        QStringLiteral("38|Total|0,00|0,00|0,00"),
        QStringLiteral("39||||"),
        QStringLiteral("39|C A N C E L A M E N T O  R E C E I T A   E X T R A|||"),
        QStringLiteral("41|Total|0,00|0,00|0,00"),
        QStringLiteral("42||||"),
        QStringLiteral("42|D E S P E S A   E X T R A O R Ç A M E N T Á R I A|||"),
        QStringLiteral("44|Total|0,00|0,00|0,00"),
    };
    EXPECT_EQ(linhas, esperadas);
}

TEST_F(AuditoriaTribunal, ListingColoursDifferencesAndStylesRowsWithoutTheCourtsAmount)
{
    AuditaTribunalSim(ctx, db(), cliente);
    ASSERT_EQ(listagens.size(), 1u);
    const auto &itens = listagens[0].pages.at(0).items;
    const auto item = [&](const QString &texto, int ocorrencia = 0) -> const platform::report::PlacedItem * {
        for (const auto &i : itens)
            if (i.text == texto && ocorrencia-- == 0)
                return &i;
        return nullptr;
    };
    const auto *titulo = item(QStringLiteral("O R Ç A M E N T O   I N I C I A L"));
    ASSERT_TRUE(titulo);
    EXPECT_TRUE(titulo->font.bold && titulo->font.italic);
    const auto *unidade = item(QStringLiteral("01-01 GABINETE"));
    ASSERT_TRUE(unidade);
    EXPECT_FALSE(unidade->font.italic);
    EXPECT_FALSE(unidade->color.isValid());   // the court's and the accounting's amounts agree
    const auto *total = item(QStringLiteral("Total"));
    ASSERT_TRUE(total);
    EXPECT_EQ(total->color, QColor(Qt::red));   // 1.000,00 against 1.050,00
    EXPECT_EQ(item(QStringLiteral("1.050,00"))->color, QColor(Qt::red));
    // The unit row of the credits (no amounts): bold italic, black.
    const auto *credito = item(QStringLiteral("01-01 GABINETE"), 1);
    ASSERT_TRUE(credito);
    EXPECT_TRUE(credito->font.bold && credito->font.italic);
    EXPECT_FALSE(credito->color.isValid());
    EXPECT_TRUE(item(QStringLiteral("SIM - Sistema de Informações Municipais - Versão 2022.07.28.1")));
}

TEST_F(AuditoriaTribunal, RefusedBudgetRequestEndsTheCommandKeepingWhatWasWritten)
{
    recusaOrcamento = true;
    EXPECT_THROW(AuditaTribunalSim(ctx, db(), cliente), platform::WebError);
    EXPECT_TRUE(listagens.empty());
    ASSERT_TRUE(db().tableExists(QStringLiteral("SIM_API")));
    EXPECT_EQ(api(), QStringList{QStringLiteral("0|O R Ç A M E N T O   I N I C I A L|~|~|~")});
    // A second run reuses the table: emptied, then filled again.
    recusaOrcamento = false;
    AuditaTribunalSim(ctx, db(), cliente);
    EXPECT_FALSE(db().tableExists(QStringLiteral("SIM_API")));
}

// An answer of status 200 that is not the resource's data fails as its
// request would: a section that ends the command ends it, a receipt section
// shows its message and compares nothing it received.
TEST_F(AuditoriaTribunal, AnAnswerThatIsNotTheResourcesDataFailsAsItsRequest)
{
    const QByteArray html = "<!DOCTYPE html>\n<html><body>Servico indisponivel</body></html>\n";
    for (const QByteArray &corpo :
         {html, QByteArray("Nenhum registro encontrado"),
          cabecalho(16) + "\n" + registro(17, {{1, "012"}, {3, "01"}, {4, "01"}, {13, "1000.00"}}) + "\n"}) {
        SCOPED_TRACE(corpo.toStdString());
        trocado = {"despesa_elemento_projeto", corpo};
        try {
            AuditaTribunalSim(ctx, db(), cliente);
            FAIL() << "no error";
        } catch (const VarneoError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Não foi possivel conectar ao servidor do TCM"));
        }
        EXPECT_EQ(api(), QStringList{QStringLiteral("0|O R Ç A M E N T O   I N I C I A L|~|~|~")});
        EXPECT_TRUE(listagens.empty());
    }

    // The receipts of every unit with a record of one field more than its
    // header: M2 per unit, and the work file empty.
    trocado = {"/taloes_receitas.csv", cabecalho(11) + "\n" +
                                          registro(12, {{3, "01"}, {4, "0101"}, {5, "112000000000000"},
                                                        {11, "500.00"}}) + "\n"};
    AuditaTribunalSim(ctx, db(), cliente);
    const QString m2 = QStringLiteral("NãoNão foi possivel conectar ao servidor do TCM");
    EXPECT_EQ(prompt.texts().count(m2), 3) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(arquivo("TL.CSV"), QByteArray());
    EXPECT_EQ(listagens.size(), 1u);
}

TEST_F(AuditoriaTribunal, AmountThatIsNoNumberNamesFileLineAndField)
{
    corpoOrcamento = cabecalho(16) + "\n" + registro(16, {{3, "01"}, {4, "01"}, {13, "1.000,5x"}});
    try {
        AuditaTribunalSim(ctx, db(), cliente);
        FAIL() << "no error";
    } catch (const VarneoError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("EP.CSV, linha 1, campo C13"))) << e.message().toStdString();
    }
}

TEST_F(AuditoriaTribunal, LongUnitNameIsCutToTheRowsWidth)
{
    exec("UPDATE SIM_UO104 SET UO_NOME = 'SECRETARIA MUNICIPAL DE INFRAESTRUTURA, OBRAS PUBLICAS, URBANISMO E "
         "SERVICOS URBANOS' WHERE UO_CODIGO_UNIDADE = '01'");
    QStringList linhas;
    platform::report::setPreview([&](const platform::report::PreparedReport &) { linhas = api(); });
    AuditaTribunalSim(ctx, db(), cliente);
    EXPECT_TRUE(linhas.contains(QStringLiteral("12|01 - 01 - SECRETARIA MUNICIPAL DE INFRAESTRUTURA, OBRAS PUBLICAS, "
                                               "URBANISMO E SERVICOS|300,00|300,00|300,00")));
}

// --- Step 9 ----------------------------------------------------------------------

class AjusteDezembro : public ::testing::Test {
protected:
    platform::Database &db() { return t.db(); }
    void exec(const QString &sql, const platform::Params &p = {}) { db().exec(sql, p); }
    void talao(const char *numero, const char *valor, const char *competencia = "122017")
    {
        exec(QStringLiteral("INSERT INTO SIM_TR401 (TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_EXERCICIO, "
                            "TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, TR_NUMERO_TALAO, TR_DATA_TALAO, TR_GRUPO_FONTE, "
                            "TR_ESPECIFICA_FONTE, TR_VALOR, TR_COMPETENCIA) VALUES ('01', '01', '201700', "
                            "'112000000000', '001', :N, 20171210, '1', '00', :V, :C)"),
             {{QStringLiteral("N"), QString::fromLatin1(numero)},
              {QStringLiteral("V"), QVariant::fromValue(Currency::fromString(QString::fromLatin1(valor)))},
              {QStringLiteral("C"), QString::fromLatin1(competencia)}});
    }
    void anulacao(const char *numero, const char *valor)
    {
        exec(QStringLiteral("INSERT INTO SIM_AT402 (AT_CODIGO_ORGAO, AT_CODIGO_UNIDADE, AT_NUMERO_TALAO_ANULADO, "
                            "AT_VALOR_ANULADO, AT_COMPETENCIA) VALUES ('01', '01', :N, :V, '122017')"),
             {{QStringLiteral("N"), QString::fromLatin1(numero)},
              {QStringLiteral("V"), QVariant::fromValue(Currency::fromString(QString::fromLatin1(valor)))}});
    }
    void receita(int cod, const char *valor)
    {
        exec(QStringLiteral("INSERT INTO RECEITA_ORC (REOCOD, REOVALOR, REODATARECEITA) VALUES (:C, :V, "
                            "'2017-12-10')"),
             {{QStringLiteral("C"), cod},
              {QStringLiteral("V"), QVariant::fromValue(Currency::fromString(QString::fromLatin1(valor)))}});
    }
    QStringList historico()
    {
        QStringList r;
        platform::Query q(db(), QStringLiteral("SELECT TR_NUMERO_TALAO, TR_VALOR FROM SIM_TR401 ORDER BY 1"));
        q.exec();
        while (q.next())
            r << q.text(QStringLiteral("TR_NUMERO_TALAO")) + QLatin1Char('=') + q.money(1).formatPlain();
        platform::Query a(db(), QStringLiteral("SELECT AT_NUMERO_TALAO_ANULADO, AT_VALOR_ANULADO FROM SIM_AT402 "
                                               "ORDER BY 1"));
        a.exec();
        while (a.next())
            r << QStringLiteral("AT ") + a.text(QStringLiteral("AT_NUMERO_TALAO_ANULADO")) + QLatin1Char('=') +
                     a.money(1).formatPlain();
        return r;
    }
    testing_support::TempDatabase t;
};

TEST_F(AjusteDezembro, BringsTheReceiptsToTheAccountingsNetRevenue)
{
    struct Caso {
        const char *nome;
        const char *contabil;        // the accounting's receipts up to 31/12/2017
        bool anulacaoDezembro;       // an annulment of 10.00 in 122017
        const char *competencia;
        QStringList esperado;
    };
    const std::vector<Caso> casos{
        // S = 300, B = 240, D = 60: 100 - 20, 200 - 40.
        {"lowers pro rata", "240.00", false, "122017", {"00000001=80.00", "00000002=160.00"}},
        // S = 300, B = 200, D = 100: 100 - 33.33, 200 - 66.67; nothing left over.
        {"lowers by thirds", "200.00", false, "122017", {"00000001=66.67", "00000002=133.33"}},
        // S = 290, B = 300, D = -10 equals the December annulments: they go.
        {"deletes the annulments", "300.00", true, "122017", {"00000001=100.00", "00000002=200.00"}},
        // S = 300, B = 330, D = -30: raised by 10 and 20.
        {"raises pro rata", "330.00", false, "122017", {"00000001=110.00", "00000002=220.00"}},
        // D = 0.
        {"nothing to change", "300.00", false, "122017", {"00000001=100.00", "00000002=200.00"}},
        // Another competence audited: nothing changes.
        {"other competence", "240.00", true, "052017",
         {"00000001=100.00", "00000002=200.00", "AT 00000001=10.00"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("DELETE FROM SIM_TR401"));
        exec(QStringLiteral("DELETE FROM SIM_AT402"));
        exec(QStringLiteral("DELETE FROM RECEITA_ORC"));
        talao("00000001", "100.00");
        talao("00000002", "200.00");
        if (c.anulacaoDezembro)
            anulacao("00000001", "10.00");
        receita(1, c.contabil);
        AjustaReceitasDezembro2017Sim(db(), QString::fromLatin1(c.competencia));
        EXPECT_EQ(historico(), c.esperado);
    }
}

TEST_F(AjusteDezembro, RaisesTheReceiptsWhenTheAnnulmentsDoNotMatchTheShortfall)
{
    // S = 300 - 10 = 290, B = 320, D = -30, A = 10: 100 + 10, 200 + 20.
    talao("00000001", "100.00");
    talao("00000002", "200.00");
    anulacao("00000001", "10.00");
    receita(1, "320.00");
    AjustaReceitasDezembro2017Sim(db(), QStringLiteral("122017"));
    EXPECT_EQ(historico(), (QStringList{QStringLiteral("00000001=110.00"), QStringLiteral("00000002=220.00"),
                                        QStringLiteral("AT 00000001=10.00")}));
}

TEST_F(AjusteDezembro, WhatTheRoundingLeavesGoesOnTheLargestReceipt)
{
    // T = 400, D = 0.03: 0.01, 0.01 and 0.02 taken off, 0.01 too much, given back to the largest.
    talao("00000001", "100.00");
    talao("00000002", "100.00");
    talao("00000003", "200.00");
    receita(1, "399.97");
    AjustaReceitasDezembro2017Sim(db(), QStringLiteral("122017"));
    EXPECT_EQ(historico(), (QStringList{QStringLiteral("00000001=99.99"), QStringLiteral("00000002=99.99"),
                                        QStringLiteral("00000003=199.99")}));
}

TEST_F(AjusteDezembro, ChangesNothingWithoutReceiptsOfDecember)
{
    talao("00000001", "100.00", "112017");
    receita(1, "40.00");
    AjustaReceitasDezembro2017Sim(db(), QStringLiteral("122017"));
    EXPECT_EQ(historico(), QStringList{QStringLiteral("00000001=100.00")});
}

}
