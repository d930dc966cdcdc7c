// Step 15 of the 2009 monthly run: budget revenue receipts in the 2009
// layout, against a file written by hand.
#include "sim/legacy/Orcamento2009Sim.h"

#include "platform/Database.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/legacy/Sim2009.h"
#include "TestSupport.h"

#include <QDate>
#include <QDir>
#include <gtest/gtest.h>
#include <tuple>

using testing_support::ExecutaTeste;
using testing_support::fixturePath;
using testing_support::readAll;

namespace {

// Competence 03/2009 of municipality 027. Budget lines of one classification
// staged for unit "01" of organs 01 and 02. Receipts: one credited by a
// payment whose document is "000", one of March 2007 whose own movement falls
// short and is credited to an account of bank 999, one without movement or
// budget line; then the first's number again, one sent in February and one
// of April.
class Taloes2009Teste : public ::testing::Test {
public:
    Taloes2009Teste()
    {
        // The budget lines decide which organ a receipt goes to. 1112020000 exists under organs 01
        // and 02, and the refusal test shows the step taking 01; 1722010000 exists under 02 alone;
        // 1999999999, used by receipt 3, has no row here.
        for (const auto &[orgao, rubrica] :
             {std::pair{"01", "1112020000"}, {"02", "1112020000"}, {"02", "1722010000"}})
            sql("INSERT INTO SIM_RE201 (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_COMPETENCIA) "
                "VALUES (:O, '01', :R, '002009')",
                {{"O", orgao}, {"R", rubrica}});
        sql("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (10, 'Jose da Silva', '2', '12345678901')");
        sql("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ) VALUES (11, 'Empresa X', '3', '11222333000144')");
        sql("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'Banco do Brasil')");
        sql("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (7, 'Centro', 321, 'X', 1)");
        sql("INSERT INTO CONTA (CONCOD, CONBANCO, CONAGENCIA, CONNUMERO, CONDV) VALUES (5, 1, 7, '12345', '6')");
        // Account 6 points to bank 999, which has no BANCO row, while its agency 7 belongs to bank
        // 1.
        sql("INSERT INTO CONTA (CONCOD, CONBANCO, CONAGENCIA, CONNUMERO, CONDV) VALUES (6, 999, 7, '777', '1')");

        receita(1, "T100", "1112020000", "100.00", "2009-03-02", "IPTU do exercicio corrente", 10);
        // Movement 30 does not name the receipt; the two meet through payment 900. Its 100.00
        // equals the receipt's value, so T100 yields no finding about the financial entry.
        sql("UPDATE RECEITA_ORC SET REOPAGAMENTO = 900 WHERE REOCOD = 1");
        sql("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBANUMDOCUMENTO, MBATIPDOCUMENTO, "
            "MBACONTACREDITO) VALUES (30, 100.00, 900, '000', '1', 5)");
        receita(2, "T200", "1722010000", "400.00", "2007-03-15", "FPM", 11);
        sql("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBATIPOMOVIMENTO, MBANUMDOCUMENTO, MBADIGITO, "
            "MBATIPDOCUMENTO, MBACONTADEBITO) VALUES (31, 350.00, 2, 'D', '45-6', '7', '5', 6)");
        // Payer 0 is stored as null. No movement is inserted for this receipt, so the account
        // known for it is its own REOCODCONTA, set next.
        receita(3, "T300", "1999999999", "30.00", "2009-03-20", "Outras receitas diversas", 0);
        sql("UPDATE RECEITA_ORC SET REOCODCONTA = 5 WHERE REOCOD = 3");
        receita(4, "T100", "1722010000", "8.00", "2009-03-25", "Repetido no mesmo mes", 10);
        // T050 must be staged under 022009 before the step runs: receipt 5 falls in March but is
        // left out because its number is already there.
        sql("INSERT INTO SIM_TR401 (TR_COMPETENCIA, TR_EXERCICIO, TR_NUMERO_TALAO, TR_VALOR) "
            "VALUES ('022009', '200900', 'T050', 5)");
        receita(5, "T050", "1722010000", "5.00", "2009-03-26", "Enviado em fevereiro", 10);
        receita(6, "T600", "1722010000", "6.00", "2009-04-01", "Abril", 10);

        ctx.PorGoverno = false;
        ctx.CodigoMunicipio = QStringLiteral("027");
        ctx.CnpjEntidadeSim = QStringLiteral("07111222000133");
        ctx.PastaSaida = QDir(m_saida.path()).filePath(QStringLiteral("027/PRE/032009"));
        QDir().mkpath(ctx.PastaSaida);
        ctx.Competencia = QStringLiteral("032009");
        ctx.Exercicio = 2009;
        ctx.TipoEntidadeSim = 1;
    }

    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &comando, const platform::Params &params = {}) { ExecutaTeste(db(), comando, params); }
    // Inserts one budget receipt. The ISO text becomes a QDate before it is bound, and a pessoa of
    // 0 means no payer and is bound as null.
    void receita(int cod, const char *talao, const char *classificacao, const char *valor, const char *data,
                 const char *historico, int pessoa)
    {
        sql("INSERT INTO RECEITA_ORC (REOCOD, REOTALAO, REOCLASSIFICACAO, REOVALOR, REODATARECEITA, REOHISTORICO, "
            "REOPESSOA) VALUES (:C, :T, :R, :V, :D, :H, :P)",
            {{"C", cod},
             {"T", talao},
             {"R", classificacao},
             {"V", valor},
             {"D", QDate::fromString(QString::fromLatin1(data), Qt::ISODate)},
             {"H", historico},
             {"P", pessoa ? QVariant(pessoa) : QVariant()}});
    }
    // Runs a single step of the 2009 order: begin() + 14 to begin() + 15 is a half-open range
    // holding index 14, the fifteenth step. A step added or removed before it would make these
    // tests run another one. The list is held in a local so that both iterators belong to the same
    // vector.
    void executaPasso()
    {
        const std::vector<PassoOrdemSim> todos = OrdemSim2009();
        ExecutaOrdemSim(ctx, db(), std::vector<PassoOrdemSim>(todos.begin() + 14, todos.begin() + 15), EscritoresSim(),
                        JanelaSimAntiga);
    }
    QStringList linhas(const QString &consulta) { return testing_support::linhasConsulta(db(), consulta); }

    // Members are built in this order before the constructor's body runs, so the database exists
    // when the first insert is made.
    testing_support::TempRoot m_raiz;
    testing_support::TempDatabase m_temp;
    QTemporaryDir m_saida;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
};

} // namespace

TEST_F(Taloes2009Teste, EachReceiptOfTheMonthOnceWithItsPayerAndCredit)
{
    executaPasso();
    EXPECT_EQ(readAll(QDir(ctx.PastaSaida).filePath(QStringLiteral("TR200903.DCR"))),
              readAll(fixturePath(QStringLiteral("sim/legacy/receita2009/TR200903.DCR"))));
    // Three lines and 530,00 are 100 + 400 + 30, from T100, T200 and T300. The March 2007 receipt
    // counts despite its year; the second T100 (8.00), T050 (5.00) and the April T600 (6.00) add
    // nothing.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS")),
              QStringList{QStringLiteral("401|TR200903.DCR|TALÕES DE RECEITA ORÇAMENTÁRIA|3|B|23|530,00")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, COALESCE(RELACAO, ''), CAMPO, ERRO, "
                                    "COALESCE(OCORRENCIA1, ''), OCORRENCIA2, LINHA FROM SIM_ERROS ORDER BY LINHA, ERRO")),
              (QStringList{QStringLiteral("Erro|Receita Orçamentária||Lançamento Financeiro|Valor do Talão (400,00) "
                                          "difere do lançamento Financeiro|350,00|T200|2"),
                           QStringLiteral("Erro|Receita Orçamentária||Lançamento Financeiro|Talao sem lançamento "
                                          "Financeiro||T300|3"),
                           QStringLiteral("Erro|Receita Orçamentária||Lançamento Financeiro|Valor do Talão (30,00) "
                                          "difere do lançamento Financeiro|0,00|T300|3")}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SIM_TR401 WHERE TR_COMPETENCIA = '032009'").toInt(), 3);
}

TEST_F(Taloes2009Teste, TheCamaraSendsNoReceipts)
{
    ctx.TipoEntidadeSim = 2;
    executaPasso();
    // The fixture already made the folder, so an empty listing means no file was written.
    EXPECT_TRUE(QDir(ctx.PastaSaida).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SIM_TR401 WHERE TR_COMPETENCIA = '032009'").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SIM_ERROS").toInt(), 0);
}

TEST_F(Taloes2009Teste, ARefusalNamesTheBudgetLine)
{
    // The exception must exist before the trigger that names it. Its text imitates a foreign key
    // failure, which the step is expected to turn into a message about the missing budget line.
    sql("CREATE EXCEPTION E_RECUSA_TESTE 'violation of FOREIGN KEY constraint'");
    sql("CREATE TRIGGER T_RECUSA_TESTE FOR SIM_TR401 BEFORE INSERT AS BEGIN "
        "IF (NEW.TR_NUMERO_TALAO = 'T100') THEN EXCEPTION E_RECUSA_TESTE; END");
    executaPasso();
    EXPECT_EQ(linhas(QStringLiteral("SELECT TABELA, RELACAO, ERRO, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS "
                                    "WHERE TABELA = 'Talões'")),
              (QStringList{QStringLiteral("Talões|Orçamento|Classificação da Receita não encontrado no Orçamento da "
                                          "Receita|01 - 01 - 1112020000|T100|1"),
                           QStringLiteral("Talões|Orçamento|Classificação da Receita não encontrado no Orçamento da "
                                          "Receita|02 - 01 - 1722010000|T100|4")}));
}

// Reported in words naming the classification, never with the database's text.
TEST_F(Taloes2009Teste, AClassificationLongerThanTheColumnIsRefusedAndTheWalkGoesOn)
{
    receita(7, "T700", "111250010000000", "7.00", "2009-03-27", "Classificacao de quinze", 10);
    executaPasso();
    EXPECT_EQ(linhas(QStringLiteral("SELECT TABELA, RELACAO, ERRO, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS "
                                    "WHERE TABELA = 'Talões'")),
              QStringList{QStringLiteral("Talões|Talões|Classificação da Receita 111250010000000 maior que a Rubrica "
                                         "(12 caracteres)| -  - 111250010000000|T700|6")});
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SIM_TR401 WHERE TR_COMPETENCIA = '032009'").toInt(), 3);
}

// The month's receipts carry the window's send type, so the revenue balance
// the run clicks afterwards counts them as collected in the month.
TEST_F(Taloes2009Teste, TheRevenueBalanceCountsTheMonthsReceipts)
{
    ctx.TipoEnvioSim = QStringLiteral("M");
    for (const auto &[orgao, rubrica, previsao] : {std::tuple{"01", "1112020000", "1000.00"},
                                                   {"02", "1112020000", "200.00"},
                                                   {"02", "1722010000", "5000.00"}})
        sql("UPDATE SIM_RE201 SET RE_PREVISAO = :P WHERE RE_CODIGO_ORGAO = :O AND RE_CODIGO_RUBRICA = :R",
            {{"P", previsao}, {"O", orgao}, {"R", rubrica}});
    // The step has to run before the balance, which reads the receipts it stages in SIM_TR401.
    executaPasso();
    const EscritorSim *balancete = EscritoresSim().procura(QStringLiteral("B301"), JanelaSimAntiga);
    ASSERT_NE(balancete, nullptr);
    (*balancete)(ctx, db());
    EXPECT_EQ(linhas(QStringLiteral("SELECT DISTINCT TPENVIO FROM SIM_TR401 WHERE TR_COMPETENCIA = '032009'")),
              QStringList{QStringLiteral("M")});
    EXPECT_EQ(readAll(QDir(ctx.PastaSaida).filePath(QStringLiteral("BR200903.BAL"))),
              readAll(fixturePath(QStringLiteral("sim/legacy/receita2009/BR200903.BAL"))));
    // 500,00 is 100 + 400. T300's 30.00 is missing because its classification has no budget line,
    // and the three lines are those staged by the fixture.
    EXPECT_EQ(linhas(QStringLiteral("SELECT LINHAS, SOMATORIO FROM SIM_ARQUIVOS WHERE CODARQ = '301'")),
              QStringList{QStringLiteral("3|500,00")});
}
