// Step 16 of the 2009 monthly run: annulments of budget revenue receipts in
// the 2009 layout, against a file written by hand.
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

// Parses yyyy-mm-dd into a real date for the DATE parameters, unlike enviado, which takes the day
// as a number such as 20090302.
QVariant dia(const char *iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// Competence 03/2009 of municipality 027, units "01" of organs 01 and 02.
// Receipt T100 of 01/01 was staged under 02/01 this month, T200 in February,
// T900 never; T100 and T300 make the month's receipts worth 500.
class Anulacoes2009Teste : public ::testing::Test {
public:
    // The annulments of March are 1 to 3, worth 100 + 40 + 15 = 155; number 4 is dated April and
    // must stay out. The total registered for the file is nevertheless 500, the month's staged
    // receipts T100 and T300 (100 + 400), so the two sums cannot be mistaken for each other.
    Anulacoes2009Teste()
    {
        receita(1, "T100", "01", "1112020000", "100.00", "2009-03-02");
        receita(2, "T200", "02", "1722010000", "400.00", "2009-02-15");
        receita(3, "T900", "01", "1911000000", "15.00", "2008-12-10");
        // The staged organ "02" differs from the receipt's own "01" on purpose: the output then
        // shows which of the two the annulment row was taken from.
        enviado("032009", "T100", "02", "1112020000", 20090302, "100.00");
        enviado("022009", "T200", "02", "1722010000", 20090215, "400.00");
        enviado("032009", "T300", "01", "1722010000", 20090305, "400.00");
        anulacao(1, 1, "100.00", "2009-03-20", "Estorno total do talao");
        anulacao(2, 2, "40.00", "2009-03-21", "Estorno parcial do talao");
        anulacao(3, 3, "15.00", "2009-03-22", "Erro de lancamento");
        anulacao(4, 1, "1.00", "2009-04-02", "Abril");

        ctx.PorGoverno = false;
        ctx.CodigoMunicipio = QStringLiteral("027");
        ctx.PastaSaida = QDir(m_saida.path()).filePath(QStringLiteral("027/PRE/032009"));
        QDir().mkpath(ctx.PastaSaida);
        ctx.Competencia = QStringLiteral("032009");
        ctx.Exercicio = 2009;
        ctx.TipoEntidadeSim = 1;
    }

    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &comando, const platform::Params &params = {}) { ExecutaTeste(db(), comando, params); }
    void receita(int cod, const char *talao, const char *orgao, const char *classificacao, const char *valor,
                 const char *data)
    {
        sql("INSERT INTO RECEITA_ORC (REOCOD, REOTALAO, REOORGAO, REOUNIDADE, REOCLASSIFICACAO, REOVALOR, "
            "REODATARECEITA) VALUES (:C, :T, :O, '01', :R, :V, :D)",
            {{"C", cod}, {"T", talao}, {"O", orgao}, {"R", classificacao}, {"V", valor}, {"D", dia(data)}});
    }
    // Stages a receipt as an earlier step of the run would have left it. TPENVIO is not filled, so
    // a test that needs a send type must update the rows afterwards.
    void enviado(const char *competencia, const char *talao, const char *orgao, const char *rubrica, int data,
                 const char *valor)
    {
        sql("INSERT INTO SIM_TR401 (TR_COMPETENCIA, TR_EXERCICIO, TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, "
            "TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, TR_NUMERO_TALAO, TR_DATA_TALAO, TR_GRUPO_FONTE, "
            "TR_ESPECIFICA_FONTE, TR_VALOR) VALUES (:C, '200900', :O, '01', :R, '', :T, :D, '', '', :V)",
            {{"C", competencia}, {"O", orgao}, {"R", rubrica}, {"T", talao}, {"D", data}, {"V", valor}});
    }
    // The second argument is the REOCOD of the annulled receipt, not its talao: 3 points to T900.
    void anulacao(int cod, int receita, const char *valor, const char *data, const char *justificativa)
    {
        sql("INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA, ROAJUSTIFICATIVA) "
            "VALUES (:C, :R, :V, :D, :J)",
            {{"C", cod}, {"R", receita}, {"V", valor}, {"D", dia(data)}, {"J", justificativa}});
    }
    void executaPasso()
    {
        // The steps are kept in a named vector because both iterators must come from the same one.
        // The range from 15 to 16 holds exactly one element, the sixteenth; a step inserted ahead
        // of it in OrdemSim2009 would shift the choice, and a list of fewer than 16 would make the
        // range invalid.
        const std::vector<PassoOrdemSim> todos = OrdemSim2009();
        ExecutaOrdemSim(ctx, db(), std::vector<PassoOrdemSim>(todos.begin() + 15, todos.begin() + 16), EscritoresSim(),
                        JanelaSimAntiga);
    }
    QStringList linhas(const QString &consulta) { return testing_support::linhasConsulta(db(), consulta); }

    testing_support::TempRoot m_raiz;
    testing_support::TempDatabase m_temp;
    QTemporaryDir m_saida;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
};

} // namespace

// Three lines are registered, so T900 gets its line although it was never staged, and no error is
// recorded for it. The context is given no send type here, which is why the staged annulments are
// expected to have a null TPENVIO.
TEST_F(Anulacoes2009Teste, AStagedReceiptGivesItsUnitAndTheModalityAndTheRowCarriesTheReceiptsTotal)
{
    executaPasso();
    EXPECT_EQ(readAll(QDir(ctx.PastaSaida).filePath(QStringLiteral("AT200903.DCR"))),
              readAll(fixturePath(QStringLiteral("sim/legacy/receita2009/AT200903.DCR"))));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS")),
              QStringList{QStringLiteral("402|AT200903.DCR|ANUALAÇÃO DE TALÕES DE RECEITA ORÇAMENTÁRIA|3|B|23|500,00")});
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SIM_AT402 WHERE TPENVIO IS NOT NULL").toInt(), 0);
}

// Entity type 2 gets the same file and the same three lines, so the step does not depend on the
// entity being of type 1.
TEST_F(Anulacoes2009Teste, AnotherEntityRegistersItsAnnulmentsToo)
{
    ctx.TipoEntidadeSim = 2;
    executaPasso();
    EXPECT_EQ(QDir(ctx.PastaSaida).entryList(QDir::Files), QStringList{"AT200903.DCR"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, LINHAS FROM SIM_ARQUIVOS")), QStringList{"402|3"});
}

TEST_F(Anulacoes2009Teste, ARefusalNamesTheReceipt)
{
    // The exception text imitates a foreign key violation, and the row expected in SIM_ERROS
    // explains the refusal as a receipt that could not be found.
    sql("CREATE EXCEPTION E_RECUSA_TESTE 'violation of FOREIGN KEY constraint'");
    // Only the insert for T900 is refused. The step is expected to go on without throwing and to
    // leave a single error row that names this receipt.
    sql("CREATE TRIGGER T_RECUSA_TESTE FOR SIM_AT402 BEFORE INSERT AS BEGIN "
        "IF (NEW.AT_NUMERO_TALAO_ANULADO = 'T900') THEN EXCEPTION E_RECUSA_TESTE; END");
    executaPasso();
    EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, ERRO, OCORRENCIA1, OCORRENCIA2, LINHA "
                                    "FROM SIM_ERROS")),
              QStringList{QStringLiteral("Erro|Anulação Talão|Talão|Talão anulado não localizado na tabela de Talões "
                                         "de Receita orçamentária|T900|T900|103")});
}

// The month's annulments carry the window's send type, so the revenue balance
// the run clicks afterwards counts them as annulled in the month; one staged
// in February counts to date only.
TEST_F(Anulacoes2009Teste, TheRevenueBalanceCountsTheMonthsAnnulments)
{
    // Must be set before executaPasso, since the step copies it to the annulments it stages, as
    // the DISTINCT query below confirms.
    ctx.TipoEnvioSim = QStringLiteral("M");
    // The first entry spells out std::tuple to fix the element type; the bare braces after it
    // convert to that type. These four forecast rows match the four lines expected in the balance.
    for (const auto &[orgao, rubrica, previsao] : {std::tuple{"01", "1722010000", "3000.00"},
                                                   {"01", "1911000000", "50.00"},
                                                   {"02", "1112020000", "1000.00"},
                                                   {"02", "1722010000", "5000.00"}})
        sql("INSERT INTO SIM_RE201 (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_PREVISAO, RE_COMPETENCIA) "
            "VALUES (:O, '01', :R, :P, '002009')",
            {{"O", orgao}, {"R", rubrica}, {"P", previsao}});
    // enviado leaves the send type null, so the receipts are given the same "M" as the annulments
    // before the balance is drawn up.
    sql("UPDATE SIM_TR401 SET TPENVIO = 'M'");
    // This February annulment of 10.00 falls on the same rubric and receipt as the 40.00 of March,
    // so a balance that mixed up month and to-date amounts would differ from the fixture file.
    sql("INSERT INTO SIM_AT402 (AT_COMPETENCIA, AT_CODIGO_ORGAO, AT_CODIGO_UNIDADE, AT_CODIGO_RUBRICA, "
        "AT_NUMERO_TALAO_ANULADO, AT_VALOR_ANULADO, TPENVIO) VALUES ('022009', '02', '01', '1722010000', 'T200', "
        "10.00, 'M')");
    executaPasso();
    // The balance is looked up by code and run directly after the step, because it reads the
    // annulments that step has just staged. The lookup gives a pointer, so the fatal assertion has
    // to come before it is dereferenced.
    const EscritorSim *balancete = EscritoresSim().procura(QStringLiteral("B301"), JanelaSimAntiga);
    ASSERT_NE(balancete, nullptr);
    (*balancete)(ctx, db());
    EXPECT_EQ(linhas(QStringLiteral("SELECT DISTINCT TPENVIO FROM SIM_AT402 WHERE AT_COMPETENCIA = '032009'")),
              QStringList{QStringLiteral("M")});
    EXPECT_EQ(readAll(QDir(ctx.PastaSaida).filePath(QStringLiteral("BR200903.BAL"))),
              readAll(fixturePath(QStringLiteral("sim/legacy/receita2009/anulacoes/BR200903.BAL"))));
    // The balance registers 500,00 as well: the month's receipts, without the 155 annulled being
    // taken off.
    EXPECT_EQ(linhas(QStringLiteral("SELECT LINHAS, SOMATORIO FROM SIM_ARQUIVOS WHERE CODARQ = '301'")),
              QStringList{QStringLiteral("4|500,00")});
}
