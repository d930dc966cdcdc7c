// Step 17 of the 2009 monthly run: extra-budget revenue receipts in the 2009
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

// Competence 03/2009 of municipality 027. Receipts of unit "01" of organs 01
// and 02: one credited by its own bank movement, one of March 2007 paid from
// an account of bank 999, one by a payment of remains to pay with a payer of
// a short document; then a receipt number sent in February and one met again
// under the other organ.
class ReceitaExtra2009Teste : public ::testing::Test {
public:
    // The rows are tied by the numbers written here: bank movement 20 points to movement 1 through
    // MBACODRECDESEXT, while movements 2 and 3 meet theirs through payment 900 and payment of
    // remains 800. Change a number on one side only and the pair no longer joins.
    ReceitaExtra2009Teste()
    {
        for (const char *orgao : {"01", "02"})
            sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES (:O, '01')", {{"O", orgao}});
        sql("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME) VALUES (1, 1101, 'ISS retido')");
        sql("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (10, 'Jose da Silva', '2', '12345678901')");
        sql("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO) VALUES (11, 'Servidores', '6')");
        sql("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ) VALUES (12, 'Curto', '1', '123456789')");
        sql("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'Banco do Brasil')");
        sql("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (7, 'Centro', 321, 'X', 1)");
        sql("INSERT INTO CONTA (CONCOD, CONBANCO, CONAGENCIA, CONNUMERO, CONDV) VALUES (5, 1, 7, '12345', '6')");
        // Bank 999 has no row in BANCO, though the account still points to agency 7; the receipt
        // of movement 2 has to reach the file even so.
        sql("INSERT INTO CONTA (CONCOD, CONBANCO, CONAGENCIA, CONNUMERO, CONDV) VALUES (6, 999, 7, '777', '1')");

        movimento(1, "2009-03-10", "1234.50", "501", "01", 10);
        sql("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECDESEXT, MBANUMDOCUMENTO, MBADIGITO, MBATIPDOCUMENTO, "
            "MBACONTADEBITO) VALUES (20, 1.00, 1, '1-2', '5', '1', 5)");
        // The year is 2007, yet the expected total counts these 50.00: here the month of the date
        // brings the movement into the competence, not its year.
        movimento(2, "2007-03-11", "50.00", "502", "02", 11, "Curto");
        sql("UPDATE MOVIMENTO_EXTRA SET MOEPAGAMENTO = 900 WHERE MOECOD = 2");
        sql("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBACONTACREDITO) VALUES (21, 50.00, 900, 6)");
        movimento(3, "2009-03-12", "80.00", "R-503", "01", 12);
        sql("UPDATE MOVIMENTO_EXTRA SET MOERPPAGAMENTO = 800 WHERE MOECOD = 3");
        sql("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBARPPAGAMENTO, MBACONTACREDITO) VALUES (22, 80.00, 800, 5)");
        // Number 401 stands as sent in 02/2009 for organ 01; movement 4 brings it again under
        // organ 02 and is expected as a warning, not as a line of the file.
        sql("INSERT INTO SIM_TX403 (TX_COMPETENCIA, TX_NUMERO_TALAO, TX_CODIGO_ORGAO, TX_CODIGO_UNIDADE, TX_VALOR) "
            "VALUES ('022009', '401', '01', '01', 20)");
        movimento(4, "2009-03-13", "20.00", "401", "02", 10);
        movimento(5, "2009-03-14", "9.00", "501", "02", 10);
        // With a null receipt number, this 1.00 is expected neither in the file total nor among
        // the findings.
        movimento(6, "2009-03-15", "1.00", nullptr, "01", 10);
        // The first day of April lies outside 03/2009, so these 3.00 must stay out of the total.
        movimento(7, "2009-04-01", "3.00", "507", "01", 10);

        ctx.PorGoverno = false;
        ctx.CodigoMunicipio = QStringLiteral("027");
        ctx.CnpjEntidadeSim = QStringLiteral("07111222000133");
        ctx.PastaSaida = QDir(m_saida.path()).filePath(QStringLiteral("027/PRE/032009"));
        // The step is run without GeraSim2009 around it, so the folder is made here.
        QDir().mkpath(ctx.PastaSaida);
        ctx.Competencia = QStringLiteral("032009");
        ctx.Exercicio = 2009;
        ctx.TipoEntidadeSim = 1;
    }

    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &comando, const platform::Params &params = {}) { ExecutaTeste(db(), comando, params); }
    void movimento(int cod, const char *data, const char *valor, const char *talao, const char *orgao, int pessoa,
                   const char *historico = "Retencao de ISS sobre nota")
    {
        // Unit '01' and extra account 1 are fixed for every movement. A null talao becomes a null
        // QVariant and is stored as SQL NULL, not as an empty text.
        sql("INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEDATA, MOEVALOR, MOEHISTORICO, MOETALAORECEITA, MOEORGAO, "
            "MOEUNIDADE, MOECONTAEXTRA, MOEPESSOA) VALUES (:C, :D, :V, :H, :T, :O, '01', 1, :P)",
            {{"C", cod},
             {"D", QDate::fromString(QString::fromLatin1(data), Qt::ISODate)},
             {"V", QString::fromLatin1(valor)},
             {"H", historico},
             {"T", talao ? QVariant(QString::fromLatin1(talao)) : QVariant()},
             {"O", orgao},
             {"P", pessoa}});
    }
    void executaPasso()
    {
        // The list is kept in a local because both iterators must come from the same vector.
        // Positions 16 to 17, end excluded, give the one entry labelled 17/57; an entry put in
        // earlier in OrdemSim2009 would shift this range to another step.
        const std::vector<PassoOrdemSim> todos = OrdemSim2009();
        ExecutaOrdemSim(ctx, db(), std::vector<PassoOrdemSim>(todos.begin() + 16, todos.begin() + 17), EscritoresSim(),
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

TEST_F(ReceitaExtra2009Teste, EachReceiptNumberGoesOnceWhateverItsUnit)
{
    executaPasso();
    // Competence 032009 turns into 200903 in the file name. The whole content is compared, so a
    // change of layout or of line order shows here.
    EXPECT_EQ(readAll(QDir(ctx.PastaSaida).filePath(QStringLiteral("TX200903.DCR"))),
              readAll(fixturePath(QStringLiteral("sim/legacy/receita2009/TX200903.DCR"))));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM FROM SIM_ARQUIVOS")),
              QStringList{QStringLiteral("403|TX200903.DCR|TALÕES DE RECEITA EXTRA-ORÇAMENTÁRIA|3|B|23")});
    // 1,234.50 + 50.00 + 80.00 of movements 1 to 3; the repeated, unnumbered and April movements
    // add nothing.
    EXPECT_EQ(db().scalar("SELECT SOMATORIO FROM SIM_ARQUIVOS").toString(), QStringLiteral("1.364,50"));
    // No value check: the movement of 1.00 against 1,234.50 is not reported.
    EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, ERRO, OCORRENCIA1, OCORRENCIA2, LINHA "
                                    "FROM SIM_ERROS ORDER BY LINHA")),
              (QStringList{QStringLiteral("Aviso|Receita Extra|Receita Extra|Registro já Existe no Banco|401|401|104"),
                           QStringLiteral("Aviso|Receita Extra|Receita Extra|Registro já Existe no Banco|501|501|105")}));
    // The February row set up by the fixture plus the three new ones.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SIM_TX403").toInt(), 4);
}

TEST_F(ReceitaExtra2009Teste, AnotherEntityRegistersItsReceiptsToo)
{
    ctx.TipoEntidadeSim = 2;
    executaPasso();
    EXPECT_EQ(QDir(ctx.PastaSaida).entryList(QDir::Files), QStringList{"TX200903.DCR"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, LINHAS FROM SIM_ARQUIVOS")), QStringList{"403|3"});
}

TEST_F(ReceitaExtra2009Teste, ARefusalNamesTheAccount)
{
    sql("CREATE EXCEPTION E_RECUSA_TESTE 'violation of FOREIGN KEY constraint'");
    // The trigger refuses only receipt 502, that is movement 2, with the words of a foreign key
    // violation; the other receipts still insert.
    sql("CREATE TRIGGER T_RECUSA_TESTE FOR SIM_TX403 BEFORE INSERT AS BEGIN "
        "IF (NEW.TX_NUMERO_TALAO = '502') THEN EXCEPTION E_RECUSA_TESTE; END");
    executaPasso();
    // The filter leaves out the warnings about repeated numbers. The finding carries 1101, the
    // CEOCOD of the extra account, and not the refused receipt number 502.
    EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, ERRO, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS "
                                    "WHERE OCORRENCIA3 = 'Erro'")),
              QStringList{QStringLiteral("Erro|Receita Extra|Codificação não localizada na tabela de Receitas "
                                         "Extra|1101|1101|102")});
}
