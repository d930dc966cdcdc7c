// Step 9 of the 2009 monthly run: works and engineering services in the 2009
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

using testing_support::ExecutaTeste;
using testing_support::fixturePath;
using testing_support::readAll;

namespace {

// Competence 03/2009 of municipality 027: a works of unit "01" of organ 01
// begun in March 2007, one of unit "01" of organ 02 begun in March 2009 with
// no contractor, one begun in April.
class Obras2009Teste : public ::testing::Test {
public:
    Obras2009Teste()
    {
        sql("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (23, 'CE')");
        sql("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) "
            "VALUES (2304400, 23, 'Santa Quiteria do Norte Grande Sul')");
        sql("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESINSCCREA) "
            "VALUES (20, 'Engenheiro Responsavel', '11122233344', '060123456')");
        sql("INSERT INTO PESSOA (PESCOD, PESNOME, PESCNPJ, PESINSCCREA, PESTELEFONE, PESENDERECO, PESCEP, PESCIDADE, "
            "PESUF) VALUES (21, 'Construtora Boa Obra Ltda', '12345678000199', '1234', '8532221111999', 'Rua A, 10', "
            "'60000000', '2304400', 'CE')");
        // The helper sets the code, organ, unit "01", start date and type '1'; the UPDATE
        // statements below complete the row. Works 7 begins on 2007-03-12 and is still expected in
        // the file of 032009, so the month of the start date selects it whatever its year.
        obra(7, "01", "2007-03-12");
        sql("UPDATE OBRAS SET OBREXECUCAO = 'E', OBRFINAL = '2009-12-20', OBRVALOR = 1234.5, OBRCREA = 'CE2009001', "
            "OBRRESPONSAVEL = 20, OBRINICIORESPONSAVEL = '2007-03-01', OBREMPRESA = 21 WHERE OBRCOD = 7");
        sql("UPDATE OBRAS SET OBRDESCRICAO = :D WHERE OBRCOD = 7", {{"D", QStringLiteral("Pavimentação da Rua B")}});
        obra(8, "02", "2009-03-01");
        // Works 8 carries the awkward values: type ' 2' keeps its leading blank in the history,
        // execution 'I' comes out as 'D', and neither contractor 0 nor responsible 99 has a row in
        // PESSOA, so the contractor columns stay null.
        sql("UPDATE OBRAS SET OBRTIPO = ' 2', OBREXECUCAO = 'I', OBREMPRESA = 0, OBRRESPONSAVEL = 99, "
            "OBRDESCRICAO = 'Escola' WHERE OBRCOD = 8");
        obra(9, "02", "2009-04-01");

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
    void obra(int cod, const char *orgao, const char *inicio)
    {
        sql("INSERT INTO OBRAS (OBRCOD, OBRORGAO, OBRUNIDADE, OBRINICIO, OBRTIPO) VALUES (:C, :O, '01', :I, '1')",
            {{"C", cod}, {"O", orgao}, {"I", QDate::fromString(QString::fromLatin1(inicio), Qt::ISODate)}});
    }
    void executaPasso()
    {
        const std::vector<PassoOrdemSim> todos = OrdemSim2009();
        // The range is half open: begin() + 8 to begin() + 9 holds just the ninth step. It needs a
        // list of at least nine steps, and a step inserted earlier in OrdemSim2009() would make
        // this fixture run a different writer.
        ExecutaOrdemSim(ctx, db(), std::vector<PassoOrdemSim>(todos.begin() + 8, todos.begin() + 9), EscritoresSim(),
                        JanelaSimAntiga);
    }
    QStringList linhas(const QString &consulta) { return testing_support::linhasConsulta(db(), consulta); }

    // Members are built in this order before the constructor body runs, so the database and the
    // output folder exist when the first insert is made; they are destroyed in reverse.
    testing_support::TempRoot m_raiz;
    testing_support::TempDatabase m_temp;
    QTemporaryDir m_saida;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
};

} // namespace

TEST_F(Obras2009Teste, TheWorksBegunInTheMonthOfAnyYearAreWrittenWithTheir25Fields)
{
    executaPasso();
    EXPECT_EQ(readAll(QDir(ctx.PastaSaida).filePath(QStringLiteral("OS200903.OSE"))),
              readAll(fixturePath(QStringLiteral("sim/legacy/obras2009/OS200903.OSE"))));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM FROM SIM_ARQUIVOS")),
              QStringList{QStringLiteral("901|OS200903.OSE|OBRAS E SERVIÇOS DE ENGENHARIA|2|B|23")});
    // The number is padded to four digits, 7 becoming 0007. COALESCE shows a null contractor as
    // '-', which tells it apart from an empty string.
    EXPECT_EQ(linhas(QStringLiteral("SELECT OS_NUMERO, OS_TIPO, OS_TIPO_EXECUCAO, COALESCE(OS_CNPJ_EMPRESA, '-'), "
                                    "COALESCE(OS_EMPRESA, '-') FROM SIM_OS901 ORDER BY OS_NUMERO")),
              (QStringList{"0007|1|E|12345678000199|Construtora Boa Obra Ltda", "0008| 2|D|-|-"}));
}

TEST_F(Obras2009Teste, AnotherEntityRegistersItsWorksToo)
{
    // Type 3 changes nothing for this step: the file still lands in PastaSaida and is registered
    // with its two lines, works 7 and 8.
    ctx.TipoEntidadeSim = 3;
    executaPasso();
    EXPECT_EQ(QDir(ctx.PastaSaida).entryList(QDir::Files), QStringList{"OS200903.OSE"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, LINHAS FROM SIM_ARQUIVOS")), QStringList{"901|2"});
}

TEST_F(Obras2009Teste, AStoredRowIsPassedOverAndAnyOtherRefusalWarns)
{
    sql("CREATE EXCEPTION E_RECUSA_TESTE 'violation of PRIMARY or UNIQUE KEY constraint'");
    // The trigger refuses works 0007 alone, so 0008 can still be stored. Both runs use this same
    // trigger; only the text of the exception differs between them, and that text decides whether
    // a finding is recorded.
    sql("CREATE TRIGGER T_RECUSA_TESTE FOR SIM_OS901 BEFORE INSERT AS BEGIN "
        "IF (NEW.OS_NUMERO = '0007') THEN EXCEPTION E_RECUSA_TESTE; END");
    executaPasso();
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());

    // Empties the history that the first run filled, so the second run meets the trigger's refusal
    // and not rows left behind.
    sql("DELETE FROM SIM_OS901");
    sql("ALTER EXCEPTION E_RECUSA_TESTE 'valor fora do dominio'");
    executaPasso();
    const QStringList achados = linhas(QStringLiteral(
        "SELECT OCORRENCIA3, TABELA, RELACAO, COALESCE(CAMPO, ''), OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS"));
    // The fields follow the SELECT: the works number fills both occurrence columns and CAMPO is
    // empty. ERRO is tested apart, by a fragment, because the database adds its own text around
    // the trigger's message.
    EXPECT_EQ(achados, QStringList{"Aviso|Obras|Obras||0007|0007|101"});
    EXPECT_TRUE(db().scalar("SELECT ERRO FROM SIM_ERROS").toString().contains(QStringLiteral("dominio")));
}
