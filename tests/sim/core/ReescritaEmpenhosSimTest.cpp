// The commitments file written again from the history ("arq final" of the
// older window): every row of the competence whatever its organ and send
// type, the 38 fields, the sum registered, no history row changed; the file
// compared with the hand-written one of tests/fixtures/sim/despesa.
#include "sim/core/ReescritaEmpenhosSim.h"

#include "platform/Database.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "../blocks/EscritorSimFixtureTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using testing_support::fixturePath;
using testing_support::readAll;

namespace {

// Fills SIM_NE601 with rows chosen to differ in organ, send type and competence, and lets the
// tests call the button's handler directly on the inherited context and database.
class ReescritaEmpenhos : public EscritorSimTeste {
protected:
    ReescritaEmpenhos()
    {
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        // Month before year here, while the name of the written file has the year first: 032014
        // gives NE201403.DCD.
        ctx.Competencia = QStringLiteral("032014");
        ctx.Exercicio = 2014;
    }

    // A history row; the organ, unit, commitment, date, element, history,
    // amounts, creditor and send type vary, the rest as a 2014 commitment.
    void empenho(const char *orgao, const char *numero, int data, const char *elemento, const char *historico,
                 double anterior, double valor, double atual, const char *tipoDoc, const char *doc, const char *nome,
                 const char *endereco, const char *fone, const char *cep, const char *ordenador,
                 const char *competencia, const char *envio)
    {
        // NE_DATA_REFERENCIA is fixed at 201403 for every row, the April one included, so the
        // reference month cannot tell the rows apart; NE_COMPETENCIA does. Selecting by the
        // reference month would give three rows and 155,50 instead of two and 150,50.
        t.db().exec(
            QStringLiteral(
                "INSERT INTO SIM_NE601 (NE_TIPO_DOCUMENTO, NE_CODIGO_MUNICIPIO, NE_EXERCICIO, NE_CODIGO_ORGAO, "
                "NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, NE_EMPENHO, NE_DATA_REFERENCIA, NE_CODIGO_FUNCAO, "
                "NE_CODIGO_SUBFUCAO, NE_CODIGO_PROGRAMA, NE_CODIGO_PA, NE_NUMERO_PA, NE_NUMERO_SUBPA, NE_ELEMENTO, "
                "NE_MODALIDADE_EMPENHO, NE_HISTORICO, NE_SALDO_ANT_DOTACAO, NE_VALOR_EMPENHO, "
                "NE_SALDO_ATUAL_DOTACAO, NE_CPF_GESTOR_CONTRATO, NE_NUMERO_CONTRATO, NE_DATA_CONTRATO, "
                "NE_NUMERO_LICITACAO, NE_DATA_LICITACAO, NE_TIPO_PROCESSO_LICITACAO, NE_TIPO_DOC_CREDOR, "
                "NE_NUMERO_DOC_CREDOR, NE_NOME_CREDOR, NE_ENDERECO_CREDOR, NE_FONE_CREDOR, NE_CEP_CREDOR, "
                "NE_CIDADE_CREDOR, NE_UF_CREDOR, NE_DATA_INICIO_OBRA, NE_TIPO_OBRA, NE_SEQ_OBRA, NE_CPF_ORDENADOR, "
                "NE_COMPETENCIA, TPENVIO) VALUES ('601', '027', '201400', :O, '01', :D, :N, 201403, '04', '122', "
                "'0001', '2', '001', '0000', :E, 'O', :H, :SA, :V, :SD, '', '', 0, '', 0, 'F', :TD, :DOC, :NOME, "
                ":END, :FONE, :CEP, 'FORTALEZA', 'CE', 0, '', '', :ORD, :C, :T)"),
            {{"O", orgao}, {"D", data}, {"N", numero}, {"E", elemento}, {"H", historico}, {"SA", anterior},
             {"V", valor}, {"SD", atual}, {"TD", tipoDoc}, {"DOC", doc}, {"NOME", nome}, {"END", endereco},
             {"FONE", fone}, {"CEP", cep}, {"ORD", ordenador}, {"C", competencia}, {"T", envio}});
    }
    void empenhos()
    {
        // The balances agree with the amount, 918 - 100 = 818, as they do in the two rows below.
        // The address has a comma inside the field.
        empenho("02", "0001", 20140305, "33903900", "Compra de material", 918, 100, 818, "1", "11222333000181",
                "FORNECEDOR ALFA LTDA", "RUA A 10,CENTRO", "8533334444", "60010000", "22222222222", "032014", "A");
        // Another organ and another send type than the first row, with cents in the amounts and an
        // empty phone. It must still be written, as the command filters by neither.
        empenho("03", "0002", 20140310, "33901400", "Diarias", 1234.5, 50.5, 1184, "2", "12345678909",
                "Nome credor - ANA", "RUA B,SUL", "", "62000000", "33333333333", "032014", "T");
        // Shares the organ of the first row but belongs to competence 042014, so it must stay out
        // of the file, the line count and the sum.
        empenho("02", "0003", 20140402, "33903900", "Abril", 10, 5, 5, "1", "11222333000181", "FORNECEDOR ALFA LTDA",
                "RUA A 10,CENTRO", "", "60010000", "22222222222", "042014", "");
    }
};

TEST_F(ReescritaEmpenhos, TodosOsOrgaosDaCompetenciaComASoma)
{
    empenhos();
    BitBtn1Click(ctx, t.db());

    EXPECT_EQ(arquivo("NE201403.DCD"),
              readAll(fixturePath(QStringLiteral("sim/despesa/reescrita2014/NE201403.DCD"))));
    // Two lines, and 100 + 50.5 registered as text with a decimal comma and two places.
    EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{
                                      {"601", "NE201403.DCD", "NOTAS DE EMPENHOS", "B", "23", "2", "150,50", ""}}));
    EXPECT_TRUE(achadosSim().empty());
    // The history as it was; the step where it stood.
    EXPECT_EQ(valoresSql("SELECT NE_EMPENHO || '|' || COALESCE(TPENVIO, '-') FROM SIM_NE601 ORDER BY NE_EMPENHO"),
              (QStringList{"0001|A", "0002|T", "0003|"}));
    EXPECT_EQ(ctx.PassoSim, 0);
}

// The rows exist, but none belongs to May. Unlike the liquidations of the one-organ command, an
// empty selection here leaves no register row either.
TEST_F(ReescritaEmpenhos, CompetenciaVaziaNadaEscreve)
{
    empenhos();
    ctx.Competencia = QStringLiteral("052014");
    BitBtn1Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("NE201405.DCD")));
    EXPECT_TRUE(registrosArquivo().empty());
}

TEST(EscritoresReescritaEmpenhos, ComandoDaJanelaAntiga)
{
    // The same name is looked up under both windows: the command must be found for the older one
    // and stay unknown to the per-governo one.
    EXPECT_NE(EscritoresSim().procura(QStringLiteral("BitBtn1"), JanelaSimAntiga), nullptr);
    EXPECT_EQ(EscritoresSim().procura(QStringLiteral("BitBtn1"), JanelaSimPorGoverno), nullptr);
}

} // namespace
