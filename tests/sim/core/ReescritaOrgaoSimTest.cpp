// The expense files of one organ written again from the history ("dcd" of the
// older window): the ten older lines byte for byte against the hand-written
// files of tests/fixtures/sim/despesa/reescritaorgao, the register rows
// without a sum, the liquidations' row also without lines, "Arquivo OK".
#include "sim/core/ReescritaOrgaoSim.h"

#include "platform/Database.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "../blocks/EscritorSimFixtureTest.h"
#include "TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

using testing_support::fixturePath;
using testing_support::readAll;

namespace {

// Holds the history rows for the one-organ command. Each helper takes the organ as a parameter, so
// a test can put the same data under a second organ and show that it stays out of the files.
class ReescritaOrgao : public EscritorSimTeste {
protected:
    ReescritaOrgao()
    {
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.Competencia = QStringLiteral("032014");
        ctx.Exercicio = 2014;
        // The command takes its organ from this field; the second test changes it between runs to
        // choose another organ over the same history.
        ctx.OrgaoUnidadeSim = QStringLiteral("01");
    }

    // A history row naming its columns: "COLUMN" and value pairs.
    void linha(const char *tabela, const platform::Params &valores)
    {
        // Each column name serves twice, in the column list and as the placeholder its value is
        // bound to: the pair NE_EMPENHO and "0001" gives (NE_EMPENHO) VALUES (:NE_EMPENHO). The
        // order of the pairs is therefore free, but a column may appear only once.
        QStringList colunas, marcas;
        for (const auto &[c, v] : valores) {
            colunas << c;
            marcas << u':' + c;
        }
        // The three texts go into one arg call, which replaces all the markers in a single pass,
        // so nothing inside an inserted text is taken for a marker.
        t.db().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(QString::fromLatin1(tabela), colunas.join(u", "), marcas.join(u", ")),
                    valores);
    }

    // Only the organ, the commitment number and the competence vary. The reference month stays
    // 201403 even for a row of 042014, so that row can be left out only by its competence.
    void liquidacao(const char *orgao, const char *numero, const char *competencia)
    {
        linha("SIM_LQ612", {{"LQ_EXERCICIO", "201400"}, {"LQ_CODIGO_ORGAO", orgao}, {"LQ_CODIGO_UNIDADE", "02"},
                            {"LQ_DATA_EMPENHO", 20140305}, {"LQ_EMPENHO", numero}, {"LQ_DATA_LIQUIDACAO", 20140310},
                            {"LQ_DATA_REFERENCIA", "201403"}, {"LQ_CPF_LIQUIDANTE", "11111111111"},
                            {"LQ_LIQUIDANTE", "FULANO"}, {"LQ_SUBEMPENHO", "001"}, {"LQ_VALOR_LIQUIDADO", 150},
                            {"LQ_COMPET_FOLHA", 201402}, {"LQ_TIPO_FOLHA", "1"}, {"LQ_DATA_FOLHA", 20140228},
                            {"LQ_VALOR_FOLHA", 80.5}, {"LQ_COMPETENCIA", competencia}});
    }

    // One row of every other kind for the organ.
    void demais(const char *orgao)
    {
        // The organ as a number, "01" giving 1 and "02" giving 2, so the cancellation, payment and
        // reversal codes below differ between calls for different organs.
        const int codigo = QString::fromLatin1(orgao).toInt();
        // The budget columns without their table prefix, shared by the two credit tables below.
        // The other tables list theirs in full; SIM_BD302 even spells some differently, as
        // BD_COD_FUNCAO.
        const platform::Params dotacao{{"CODIGO_ORGAO", orgao}, {"CODIGO_UNIDADE", "02"}, {"CODIGO_FUNCAO", "04"},
                                       {"CODIGO_SUBFUCAO", "122"}, {"CODIGO_PROGRAMA", "0001"}, {"CODIGO_PA", "2"},
                                       {"NUMERO_PA", "001"}, {"NUMERO_SUBPA", "0000"}, {"ELEMENTO", "33903900"}};
        // Adds the shared columns and the competence under the table's prefix: with "FA",
        // CODIGO_ORGAO becomes FA_CODIGO_ORGAO. The list is taken by value, so the caller's pairs
        // are completed in a copy. A caller must not pass these columns itself, or they would
        // appear twice in the INSERT.
        const auto com = [&](const char *prefixo, platform::Params p) {
            for (const auto &[c, v] : dotacao)
                p.emplace_back(QString::fromLatin1(prefixo) + u'_' + c, v);
            p.emplace_back(QString::fromLatin1(prefixo) + QStringLiteral("_COMPETENCIA"), "032014");
            return p;
        };
        linha("SIM_FA702", com("FA", {{"FA_EXERCICIO", "201400"}, {"FA_DATA_ABERTURA", 20140312},
                                      {"FA_SEQ_DIA_ABERTURA", "1"}, {"FA_VALOR_ANULACAO", 25},
                                      {"FA_DATA_REFERENCIA", "201403"}}));
        // The credit of 25 is covered wholly by cancellation and matches the 25 cancelled in the
        // row above, with the same opening date and sequence.
        linha("SIM_CA701", com("CA", {{"CA_EXERCICIO", "201400"}, {"CA_DATA_ABERTURA", 20140312},
                                      {"CA_SEQ_DIA_ABERTURA", "1"}, {"CA_DATA_REFERENCIA", "201403"},
                                      {"CA_NUMERO_LEI", "10/2013"}, {"CA_NUMERO_DECRETO", "5/2014"},
                                      {"CA_TIPO_CREDITO", "1"}, {"CA_FONTE", "3"}, {"CA_VALOR_SUPERAVITE", 0},
                                      {"CA_VALOR_EXCESSO", 0}, {"CA_VALOR_OPE_FINAN", 0}, {"CA_VALOR_ANULACAO", 25}}));
        // The commitment 0001 that the rows below refer to by number, date, organ and unit. Its
        // send type T is read again after the run to show that the history was not marked.
        linha("SIM_NE601",
              {{"NE_EXERCICIO", "201400"}, {"NE_CODIGO_ORGAO", orgao}, {"NE_CODIGO_UNIDADE", "02"},
               {"NE_DATA_EMPENHO", 20140305}, {"NE_EMPENHO", "0001"}, {"NE_DATA_REFERENCIA", "201403"},
               {"NE_CODIGO_FUNCAO", "04"}, {"NE_CODIGO_SUBFUCAO", "122"}, {"NE_CODIGO_PROGRAMA", "0001"},
               {"NE_CODIGO_PA", "2"}, {"NE_NUMERO_PA", "001"}, {"NE_NUMERO_SUBPA", "0000"},
               {"NE_ELEMENTO", "33903900"}, {"NE_MODALIDADE_EMPENHO", "O"}, {"NE_HISTORICO", "Compra"},
               {"NE_SALDO_ANT_DOTACAO", 918}, {"NE_VALOR_EMPENHO", 100}, {"NE_SALDO_ATUAL_DOTACAO", 818},
               {"NE_CPF_GESTOR_CONTRATO", ""}, {"NE_NUMERO_CONTRATO", ""}, {"NE_DATA_CONTRATO", 0},
               {"NE_NUMERO_LICITACAO", ""}, {"NE_DATA_LICITACAO", 0}, {"NE_TIPO_PROCESSO_LICITACAO", "F"},
               {"NE_TIPO_DOC_CREDOR", "1"}, {"NE_NUMERO_DOC_CREDOR", "11222333000181"},
               {"NE_NOME_CREDOR", "FORNECEDOR ALFA LTDA"}, {"NE_ENDERECO_CREDOR", "RUA A 10,CENTRO"},
               {"NE_FONE_CREDOR", "8533334444"}, {"NE_CEP_CREDOR", "60010000"}, {"NE_CIDADE_CREDOR", "FORTALEZA"},
               {"NE_UF_CREDOR", "CE"}, {"NE_DATA_INICIO_OBRA", 0}, {"NE_TIPO_OBRA", ""}, {"NE_SEQ_OBRA", ""},
               {"NE_CPF_ORDENADOR", "22222222222"}, {"NE_COMPETENCIA", "032014"}, {"TPENVIO", "T"}});
        // These rows go to RP201403.DCD: the file's prefix is not that of the table's columns.
        linha("SIM_OR608", {{"OR_EXERCICIO", "201400"}, {"OR_CODIGO_ORGAO", orgao}, {"OR_CODIGO_UNIDADE", "02"},
                            {"OR_DATA_EMPENHO", 20140305}, {"OR_EMPENHO", "0001"}, {"OR_TIPO", "1"}, {"OR_SEQ", 1},
                            {"OR_COD_TRANSFERENCIA", "CV-3"}, {"OR_VALOR", 100}, {"OR_ESPECIFICACAO", "Recurso"},
                            {"OR_DATA_REFERENCIA", "201403"}, {"OR_COMPETENCIA", "032014"}});
        // Cancels 10 of the 100 committed, leaving 90.
        linha("SIM_AE606", {{"AE_EXERCICIO", "201400"}, {"AE_CODIGO_ORGAO", orgao}, {"AE_CODIGO_UNIDADE", "02"},
                            {"AE_DATA_EMPENHO", 20140305}, {"AE_EMPENHO", "0001"}, {"AE_NOTA_ANULADA", "1"},
                            {"AE_DATA_REFERENCIA", "201403"}, {"AE_DATA_ANULACAO", 20140320}, {"AE_MODALIDADE", "P"},
                            {"AE_HISTORICO", "Sobra"}, {"AE_VALOR_ANTERIOR", 100}, {"AE_VALOR_NOTA_ANULADO", 10},
                            {"AE_VALOR_ATUAL", 90}, {"AE_COMPETENCIA", "032014"},
                            {"AE_CODIGO_MUNICIPIO", "027"}, {"AE_CODIGO_ANULACAO", codigo}});
        // Pays 60 of the 90 left after the cancellation, so 30 stays to be paid. The odd column
        // spellings here and below are those of the tables and have to be kept.
        linha("SIM_NP604", {{"NP_EXERCICIO", "201400"}, {"NP_CODIGO_ORGAO", orgao}, {"NP_CODIGO_UNIDADE", "02"},
                            {"NP_DATA_EMPENHO", 20140305}, {"NP_EMPENHO", "0001"}, {"NP_SUBEMPENHO", "001"},
                            {"NP_NOTA", "7"}, {"NP_DATA_REFERENCIA", "201403"}, {"NP_NUM_DOC_CAIXA", "CX-9"},
                            {"NP_DATA_NOTA", 20140325}, {"NP_VALOR_NOTA", 60}, {"NP_EMENHADO_APAGAR", 30},
                            {"NP_CPF_RESPON_PAGAMENTO", "33333333333"}, {"NP_RESPON_PAGAMENTO", "TESOUREIRO"},
                            {"NP_COMPETENCIA", "032014"}, {"NP_CODIGO_PAGAMENTO", codigo}});
        linha("SIM_EL610", {{"EL_EXERCICIO", "201400"}, {"EL_CODIGO_ORGAO", orgao}, {"EL_CODIGO_UNIDADE", "02"},
                            {"EL_DATA_EMPENHO", 20140305}, {"EL_EMPENHO", "0001"}, {"EL_DATA_LIQUIDACAO", 20140310},
                            {"EL_DATA_ESTORNO", 20140326}, {"EL_DATA_REFERENCIA", "201403"},
                            {"EL_CONTADOR", "CONTADOR"}, {"EL_JUSTIFICATIVA", "Erro"}, {"EL_COMPETENCIA", "032014"},
                            {"EL_CODIGO_ESTORNO", codigo}});
        // Reverses note 7 of subcommitment 001, the payment inserted above.
        linha("SIM_EG611", {{"EG_EXERCICIO", "201400"}, {"EG_CODIGO_ORGAO", orgao}, {"EG_CODIGO_UNIDADE", "02"},
                            {"EG_DATA_EMPENHO", 20140305}, {"EG_EMPENHO", "0001"}, {"EG_SUBEMPENHO", "001"},
                            {"EG_NP_ESTORNADA", "7"}, {"EG_DATA_ESTORNO", 20140327}, {"EG_DATA_REFERENCIA", "201403"},
                            {"EG_CONTADOR", "CONTADOR"}, {"EG_JUSTIFICATIVA", "Devolvido"},
                            {"EG_COMPETENCIA", "032014"}, {"EG_CODIGO_ESTORNO", codigo}});
        // Not const, unlike the shared columns, because the loop below appends the amounts.
        platform::Params bd{{"BD_EXERCICIO", "201400"}, {"BD_CODIGO_ORGAO", orgao}, {"BD_CODIGO_UNIDADE", "02"},
                            {"BD_COD_FUNCAO", "04"}, {"BD_COD_SUNFUNCAO", "122"}, {"BD_COD_PROGRAMA", "0001"},
                            {"BD_COD_PA", "2"}, {"BD_NUMERO_PA", "001"}, {"BD_NUMERO_SUBPA", "0000"},
                            {"BD_ELEMENTO", "33903900"}, {"BD_DATA_REFERENCIA", "201403"},
                            {"BD_TIPO_BALANCETE", "1"}, {"BD_COMPETENCIA", "032014"}};
        int i = 0;
        // The amounts are numbered 1 to 23 in the order of this list, from BD_VALOR_FIXADO = 1 to
        // BD_ESTORNO_PAGO_ATE_MES = 23. With no two alike, a column written in the wrong place
        // shows in the comparison. Reordering the names changes the data, and the expected
        // BD201403.BAL would have to change with it.
        for (const char *c : {"BD_VALOR_FIXADO", "BD_SUPLEMENTADO_MES", "BD_SUPLEMENTADO_ATE_MES", "BD_ANULADO_MES",
                              "BD_ANUALDO_ATE_MES", "BD_SUB_TRANSPOSICAO_MES", "BD_SUB_TRANSPOSICAO_ATE_MES",
                              "BD_ADD_TRANSPOSICAO_MES", "BD_ADD_TRANSPOSICAO_ATE_MES", "BD_SALDO",
                              "BD_EMPENHADO_MES", "BD_EMPENHADO_ATE_MES", "BD_ANULA_EMPENHO_MES",
                              "BD_ANULA_EMPENHO_ATE_MES", "BD_EMPENHADO_A_PAGAR", "BD_LIQUIDADO_MES",
                              "BD_LIQUIDADO_ATE_MES", "BD_ESTORNO_LIQ_MES", "BD_ESTORNO_LIQ_ATE_MES", "BD_PAGO_MES",
                              "BD_PAGO_ATE_MES", "BD_ESTORNO_PAGO_MES", "BD_ESTORNO_PAGO_ATE_MES"})
            bd.emplace_back(QString::fromLatin1(c), ++i);
        linha("SIM_BD302", bd);
    }

    QByteArray esperado(const char *nome)
    {
        return readAll(fixturePath(QStringLiteral("sim/despesa/reescritaorgao/") + QString::fromLatin1(nome)));
    }

    // Collects the messages shown during a test. It lives as long as the fixture, so the texts of
    // several runs within one test add up.
    testing_support::ScriptedPrompt prompt;
};

TEST_F(ReescritaOrgao, DezArquivosDoOrgao)
{
    liquidacao("01", "0001", "032014");
    // This row and the next each miss one condition: 0002 has the right month but another organ,
    // 0003 the right organ but another month. Only 0001 may reach the file, which is why one line
    // is registered.
    liquidacao("02", "0002", "032014");
    liquidacao("01", "0003", "042014");
    demais("01");
    demais("02");

    SpeedButton2Click(ctx, t.db());

    // Kept in name order, because entryList sorts by name by default. Comparing the whole list
    // also shows that no further file was written.
    const QStringList arquivos{"AE201403.DCD", "BD201403.BAL", "CA201403.CRD", "EG201403.DCD", "EL201403.DCD",
                               "FA201403.CRD", "LQ201403.DCD", "NE201403.DCD", "NP201403.DCD", "RP201403.DCD"};
    EXPECT_EQ(QDir(ctx.PastaSaida).entryList(QDir::Files), arquivos);
    // Reading the bytes as Latin-1 turns each byte into exactly one character, so the comparison
    // stays exact and a failure prints as text.
    for (const QString &nome : arquivos)
        EXPECT_EQ(QString::fromLatin1(arquivo(nome.toLatin1().constData())),
                  QString::fromLatin1(esperado(nome.toLatin1().constData())))
            << nome.toStdString();
    // One row for each of the ten files, by rising code. Each has one line, although every table
    // also holds a row of organ 02, and the last field, the sum, stays empty even where the file
    // carries amounts.
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{
                  {"302", "BD201403.BAL", "BALANCETE DE DESPESAS ORÇAMENTÁRIAS", "B", "15 Empenhado", "1", "", ""},
                  {"601", "NE201403.DCD", "NOTAS DE EMPENHOS", "B", "23", "1", "", ""},
                  {"604", "NP201403.DCD", "NOTAS DE PAGAMNETO", "B", "23", "1", "", ""},
                  {"606", "AE201403.DCD", "NOTAS DE ANULAÇÃO DE EMPENHOS", "B", "23", "1", "", ""},
                  {"608", "RP201403.DCD", "ORIGEM DE RECURSO PARA EMPENHO", "B", "23", "1", "", ""},
                  {"610", "EL201403.DCD", "ESTORNO DE LIQUIDAÇÃO", "B", "23", "1", "", ""},
                  {"611", "EG201403.DCD", "ESTORNO DE PAGAMENTO", "B", "23", "1", "", ""},
                  {"612", "LQ201403.DCD", "LIQUIDAÇÕES", "B", "23 Total", "1", "", ""},
                  {"701", "CA201403.CRD", "ABERTURA DE CRÉDITOS ADICONAIS", "B", "24 Crédito Total", "1", "", ""},
                  {"702", "FA201403.CRD", "FONTE PARA ABERTURA DE CRÉDITOS POR ANULAÇÃO", "B", "25", "1", "", ""},
              }));
    // One message for the whole run, not one for each file.
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Arquivo OK")});
    // The history as it was, the step where it stood.
    EXPECT_EQ(valoresSql("SELECT TPENVIO FROM SIM_NE601 WHERE NE_CODIGO_ORGAO = '01'"), QStringList{"T"});
    // The three liquidations inserted above, those outside the selection included: the run neither
    // removes nor adds history rows.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_LQ612"), 3);
    EXPECT_EQ(ctx.PassoSim, 0);
}

TEST_F(ReescritaOrgao, OrgaoSoComLiquidacoesESemLinhas)
{
    liquidacao("01", "0001", "032014");
    // Fills the other nine tables for organ 02, so that their files are missing because of the
    // organ and not because the tables are empty.
    demais("02");
    struct Caso {
        const char *orgao;
        QStringList arquivos;
        QString linhas;
    };
    // Organ 01 has one liquidation and gets its file with one line. Organ 03 has nothing and gets
    // no file, yet the liquidations are still registered, with the line count blank.
    for (const Caso &c : {Caso{"01", {"LQ201403.DCD"}, "1"}, Caso{"03", {}, ""}}) {
        SCOPED_TRACE(c.orgao);
        // Both traces of the previous case have to go, or the file and register row of organ 01
        // would be found again when organ 03 is checked.
        exec("DELETE FROM SIM_ARQUIVOS");
        QDir(ctx.PastaSaida).removeRecursively();
        // removeRecursively deletes the folder itself as well, so it is made again before the run
        // writes into it.
        QDir().mkpath(ctx.PastaSaida);
        ctx.OrgaoUnidadeSim = QString::fromLatin1(c.orgao);
        SpeedButton2Click(ctx, t.db());
        EXPECT_EQ(QDir(ctx.PastaSaida).entryList(QDir::Files), c.arquivos);
        EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{
                                          {"612", "LQ201403.DCD", "LIQUIDAÇÕES", "B", "23 Total", c.linhas, "", ""}}));
    }
    // The message comes once for each run, also for organ 03, where no file was written.
    EXPECT_EQ(prompt.texts(), (QStringList{QStringLiteral("Arquivo OK"), QStringLiteral("Arquivo OK")}));
}

TEST(EscritoresReescritaOrgao, ComandoDaJanelaAntiga)
{
    // Looked up without the Click ending of the handler's name, and bound to the older window
    // alone.
    EXPECT_NE(EscritoresSim().procura(QStringLiteral("SpeedButton2"), JanelaSimAntiga), nullptr);
    EXPECT_EQ(EscritoresSim().procura(QStringLiteral("SpeedButton2"), JanelaSimPorGoverno), nullptr);
}

} // namespace
