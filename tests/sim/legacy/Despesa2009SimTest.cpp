// Step 26 of the 2009 monthly run: commitments in the 2009 layout, against a
// file written by hand.
#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/blocks/balancetes/ArquivoBD302Sim.h"
#include "sim/blocks/balancetes/BalanceteDespesaSim.h"
#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/blocks/despesa/LiquidacoesSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimGeracao.h"
#include "sim/legacy/AuditoriaSim.h"
#include "sim/legacy/Sim2009.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using testing_support::ExecutaTeste;
using testing_support::fixturePath;
using testing_support::readAll;

namespace {

// Competence 06/2009 of municipality 027. Commitment 0001 (unit 02 01, whose
// authorisers took office on 02/01 and 10/06) names a staged contract, tender
// and works; 0002 (unit 03 01, its only authoriser in office from 25/06)
// names a contract, tender and works staged nowhere; 0003 is a payroll of
// the appropriation of 0001, later in the month.
class Despesa2009Teste : public ::testing::Test {
public:
    Despesa2009Teste()
    {
        // State and city are the ones the persons below point to by code '2304400'. The city name
        // is long, 34 characters, so the fixture also settles how it comes out in the file.
        sql("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (23, 'CE')");
        sql("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (2304400, 23, :D)",
            {{"D", QStringLiteral("Santa Quitéria do Norte Grande Sul")}});
        for (const char *u : {"('02', '01')", "('03', '01')", "('04', '01')"})
            sql(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ") + QString::fromLatin1(u));
        // Each text starts with its own parenthesis, which o + 1 skips because the fixed part
        // already opened one with the managing unit: "VALUES (1, " followed by "'02', '01', ...)"
        // makes one complete tuple.
        for (const char *o : {"('02', '01', '30000000001', 20090102, '012009')",
                              "('02', '01', '30000000002', 20090610, '062009')",
                              "('03', '01', '30000000003', 20090625, '062009')"})
            sql(QStringLiteral("INSERT INTO SIM_OD109 (OD_COD_UNIDADE_GESTORA, OD_CODIGO_ORGAO, OD_CODIGO_UNIDADE, OD_CPF, "
                               "OD_DATA_INICIO_GESTAO, OD_COMPETENCIA) VALUES (1, ")
                + QString::fromLatin1(o + 1));
        sql("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTVALOR) VALUES (10, '02', '01', 5000)");
        // Appropriation 10 serves commitments 0001 and 0003 and appropriation 11 serves 0002.
        // Commitment 0004 names appropriation 12, which has no row, so it cannot disturb the
        // balances the tests compute for June.
        sql("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTVALOR) VALUES (11, '03', '01', 1000)");
        pessoa(50, "1", "Papelaria Central Ltda", "NULL", "'50505050000150'", "Rua A, nº 10", "Centro", "60000000", "CE",
               "'(85) 3333-4444'");
        pessoa(51, "2", "Ana Lima", "'51515151515'", "NULL", "Rua B", "Aldeota", "600000", "XX", "NULL");
        pessoa(52, "6", "Servidores Municipais", "NULL", "NULL", "Rua C", "Centro", "60000000", "CE", "'8532221111'");
        pessoa(53, "3", "Associacao Comunitaria", "NULL", "NULL", "Rua D", "Centro", "60000000", "CE", "NULL");
        sql("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO) VALUES (57, '0015/2009')");
        // Only contract 0015/2009 gets a row in SIM_CO511 below; 0016/2009 exists in the base
        // alone, so the two commitments show a reference that can be completed and one that
        // cannot.
        sql("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO) VALUES (58, '0016/2009')");
        sql("INSERT INTO SIM_CO511 (CO_CPF_GESTOR, CO_NUM_CONTRATO, CO_DATA_CONTRATO, CO_COMPETENCIA) "
            "VALUES ('22222222222', '0015/2009', 20090120, '012009')");
        sql("INSERT INTO LICITACAO (LICCOD, LICNUMERO) VALUES (1, '0041')");
        sql("INSERT INTO SIM_LI501 (LI_NUMERO, LI_DATA_ABERTURA, LI_COMPETENCIA) VALUES ('0041', 20090410, '042009')");
        sql("INSERT INTO SIM_OS901 (OS_NUMERO, OS_DATA_INICIO, OS_TIPO, OS_COMPETENCIA) "
            "VALUES ('0006', 20090301, '1', '032009')");
        // The double quotes and the ampersand in the description are deliberate: the expected file
        // fixes what becomes of characters that clash with a quoted text format.
        empenho(1, "0001", "2009-06-12", "02", "2003", "33903000", "1", "Compra de \"papel\" & canetas", "2000", 10, 50,
                "57", "1", "6");
        empenho(2, "0002", "2009-06-15", "03", "1001", "33903900", "2", "Servico de limpeza", "100.5", 11, 51, "58",
                "9", "7");
        empenho(3, "0003", "2009-06-20", "02", "1001", "31901600", "1", "Folha de junho", "300", 10, 52, "NULL",
                "NULL", "NULL");
        empenho(4, "0004", "2009-05-20", "02", "1001", "33903000", "1", "Maio", "50", 12, 50, "NULL", "NULL", "NULL");

        ctx.PorGoverno = false;
        ctx.CodigoMunicipio = QStringLiteral("027");
        ctx.CnpjEntidadeSim = QStringLiteral("07000000000100");
        ctx.CepEntidadeSim = QStringLiteral("60100000");
        ctx.Exercicio = 2009;
        ctx.TipoEntidadeSim = 1;
        ctx.Competencia = QStringLiteral("062009");
        ctx.PastaSaida = QDir(m_saida.path()).filePath(QStringLiteral("027/PRE/062009"));
        QDir().mkpath(ctx.PastaSaida);
        // Collects what the run shows on screen, in order, which lets tests check which rows a
        // step walked and how often. The lambda keeps a pointer to the fixture, and ctx is a
        // member of the same object, so it cannot outlive what it points to.
        ctx.mostraDado = [this](const QString &texto) { mostrados << texto; };
    }

    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &comando, const platform::Params &params = {}) { ExecutaTeste(db(), comando, params); }
    // cpf, cnpj and telefone are pasted into the statement as SQL, so a caller passes "NULL" or a
    // text with its own single quotes. The remaining texts are bound as parameters and go in
    // plain, accents and apostrophes included.
    void pessoa(int cod, const char *tipo, const char *nome, const char *cpf, const char *cnpj, const char *endereco,
                const char *bairro, const char *cep, const char *uf, const char *telefone)
    {
        // The chained calls fill the lowest marker still open, so the single .arg(cod) has to come
        // before the one that fills %2 to %5 together. The city is the same for every person.
        sql(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCPF, PESCNPJ, PESENDERECO, PESBAIRRO, "
                           "PESCEP, PESCIDADE, PESUF, PESTELEFONE) VALUES (%1, %2, :N, %3, %4, :E, :B, :C, '2304400', "
                           ":U, %5)")
                .arg(cod)
                .arg(QString::fromLatin1(tipo), QString::fromLatin1(cpf), QString::fromLatin1(cnpj),
                     QString::fromLatin1(telefone)),
            {{"N", QString::fromUtf8(nome)},
             {"E", QString::fromUtf8(endereco)},
             {"B", QString::fromUtf8(bairro)},
             {"C", QString::fromLatin1(cep)},
             {"U", QString::fromLatin1(uf)}});
    }
    // contrato, licitacao and obra are SQL fragments, a number or "NULL", while numero, data and
    // the codes are quoted by the statement. valor goes in unquoted and must be written with a
    // decimal point, as "100.5". Unit, function, subfunction and programme are constant, so
    // commitments differ by organ, project and nature.
    void empenho(int cod, const char *numero, const char *data, const char *orgao, const char *pa, const char *natureza,
                 const char *modalidade, const char *historico, const char *valor, int dotacao, int pessoa,
                 const char *contrato, const char *licitacao, const char *obra)
    {
        // Markers are used up in ascending order: the code takes %1, the seven texts %2 to %8, the
        // appropriation %9, the person %10 and the last three %11 to %13. Moving a call in the
        // chain would put values under other columns without any error from QString. The
        // description is bound because it may contain quotes.
        sql(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPORGAO, EMPUNIDADE, EMPFUNCAO, "
                           "EMPSUBFUNCAO, EMPPROGRAMA, EMPPA, EMPSUBPA, EMPNATUREZA, EMPMODALIDADE, EMPHISTORICO, "
                           "EMPVALOR, EMPDOTACAO, EMPPESSOA, EMPCONTRATO, EMPLICITACAO, EMPOBRA) VALUES (%1, '%2', '%3', "
                           "'%4', '01', '04', '122', '0002', '%5', '0000', '%6', '%7', :H, %8, %9, %10, %11, %12, %13)")
                .arg(cod)
                .arg(QString::fromLatin1(numero), QString::fromLatin1(data), QString::fromLatin1(orgao),
                     QString::fromLatin1(pa), QString::fromLatin1(natureza), QString::fromLatin1(modalidade),
                     QString::fromLatin1(valor))
                .arg(dotacao)
                .arg(pessoa)
                .arg(QString::fromLatin1(contrato), QString::fromLatin1(licitacao), QString::fromLatin1(obra)),
            {{"H", QString::fromUtf8(historico)}});
    }
    // Entries of the 2009 order by index: 27 the commitments, 28 the liquidations, 37 step 34.
    void executa(std::initializer_list<int> passos = {27})
    {
        // The other entries used here are 29 invoices, 30 their items, 31 payment notes, 32
        // cheques, 33 payroll payments, 34 annulments, 36 resource origins, 38 payment reversals
        // and 39 extra-budget expenses. They are positions, not step numbers, and are not
        // range-checked, so a change in the order must be carried over to the tests.
        const std::vector<PassoOrdemSim> todos = OrdemSim2009();
        std::vector<PassoOrdemSim> escolhidos;
        for (int i : passos)
            escolhidos.push_back(todos[i]);
        // Runs the chosen entries in the order given, all on the same context and database. Rows
        // staged by one call are still there for the next, so a test may split a sequence and look
        // at the state in between.
        ExecutaOrdemSim(ctx, db(), escolhidos, EscritoresSim(), JanelaSimAntiga);
    }
    // Liquidators of units 02 01 and 03 01, and the month's liquidations: two
    // on one day of 0001, two on different days of 0002, a payroll of 0003
    // and one of 0004, a commitment of May.
    void liquidacoes()
    {
        pessoa(60, "2", "Carlos Liquidante", "'60606060606'", "NULL", "Rua E", "Centro", "60000000", "CE", "NULL");
        pessoa(61, "2", "Dora Contadora", "'61616161616'", "NULL", "Rua F", "Centro", "60000000", "CE", "NULL");
        sql("INSERT INTO UND_ORC_LIQUIDANTES (UOLCOD, UOLPESSOA, UOLORGAO, UOLUNIDADE) VALUES (1, 60, '02', '01')");
        sql("INSERT INTO UND_ORC_LIQUIDANTES (UOLCOD, UOLPESSOA, UOLORGAO, UOLUNIDADE) VALUES (2, 61, '03', '01')");
        // Grouped by commitment and day these six rows make five: 120 + 30 = 150 for 0001, then 50
        // and 25 for 0002 on separate days, 200 for the payroll and 10 for 0004. The total is 435,
        // the figure later tests build on. The liquidation of 0004 counts although its commitment
        // is of May.
        for (const char *l : {"(1, 1, '2009-06-15', 120, '1')", "(2, 1, '2009-06-15', 30, '1')",
                              "(3, 2, '2009-06-16', 50, '1')", "(4, 2, '2009-06-18', 25, '1')",
                              "(5, 3, '2009-06-20', 200, '3')", "(6, 4, '2009-06-22', 10, '1')"})
            sql(QStringLiteral("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPO) VALUES ") +
                QString::fromLatin1(l));
        // Ties liquidation 5 to a payroll; its 200 is what the separate "Folha" row of the
        // register adds up.
        sql("INSERT INTO LIQUIDACAOFOLHA (LQFCOD, LQFLIQUIDACAO, LQFTIPO, LQFCOMPETENCIA, LQFEMISSAO) "
            "VALUES (1, 5, 'FN', '2009-04-01', '2009-06-19')");
    }
    QStringList linhas(const QString &consulta) { return testing_support::linhasConsulta(db(), consulta); }
    // Invoices of June: one invoice on two liquidations of one day, an "M"
    // of subtype "A", an "S" of subtype "A" with an item, an electronic "X"
    // whose invoice has items staged in May, an "S" and a note outside the
    // invoice types.
    void notasFiscais()
    {
        // The registrations are written with points and dashes and expected as bare digits:
        // '51.515.151-5' comes out as 515151515. The short municipal number '12' is expected as
        // 000000012 on the "S" invoice of the same person.
        sql("UPDATE PESSOA SET PESCGF = '06.123.456-7', PESINSCMUNICIPAL = '12' WHERE PESCOD = 50");
        sql("UPDATE PESSOA SET PESCGF = '51.515.151-5', PESINSCMUNICIPAL = '5151' WHERE PESCOD = 51");
        pessoa(54, "1", "Oficina do Norte", "NULL", "'54545454000154'", "Rua G", "Centro", "60000000", "ce", "NULL");
        sql("UPDATE PESSOA SET PESCGF = '11.222.333-4', PESINSCMUNICIPAL = '98.765' WHERE PESCOD = 54");
        // Unit 04 01 has no authoriser, so this commitment would end a run of entry 27. The
        // invoice tests run entries 29 and 30 alone and do not meet that rule.
        empenho(5, "0005", "2009-06-25", "04", "1001", "33903900", "1", "Reparo", "200", 10, 54, "NULL", "NULL",
                "NULL");
        sql("INSERT INTO SERIE_NOTA_FISCAL (SNFCOD, SNFNOME) VALUES (1, 'A1')");
        sql("INSERT INTO UNIDADE_MEDIDA (UNMCOD, UNMNOME) VALUES (1, 'SACO')");
        sql("INSERT INTO UNIDADE_MEDIDA (UNMCOD, UNMNOME) VALUES (2, 'METRO CUBICO')");
        sql("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA) VALUES (1, 'CIMENTO PORTLAND', 1)");
        sql("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA) VALUES (2, 'AREIA', 2)");
        // LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPONOTA, LIQSUBTIPONOTA, LIQNUMERONOTA, LIQDATANOTA,
        // LIQDESCONTONOTA, LIQNUMEROSELO, LIQSELOAUTENTICIDADE, LIQNUMEROFORMULARIO, LIQLIMITENOTA,
        // LIQSERIESELO, LIQNFEAUTORIZACAO, LIQNFECHAVEACESSO, LIQNFECHAVEVERIFICACAO
        for (const char *l :
             {"(1, 2, '2009-06-16', 100, 'P', 'N', '123', '2009-06-14', 10, '456', NULL, 'F1', '2009-12-31', 1, "
              "NULL, NULL, NULL)",
              "(2, 2, '2009-06-16', 50, 'P', 'N', '123', '2009-06-14', 5, '456', NULL, 'F1', '2009-12-31', 1, NULL, "
              "NULL, NULL)",
              "(3, 1, '2009-06-17', 80, 'M', 'A', '77', '2009-06-17', NULL, '456', '999', NULL, NULL, NULL, NULL, "
              "NULL, NULL)",
              "(4, 5, '2009-06-26', 40, 'S', 'A', 'S9', '2009-06-26', 0, '456', NULL, NULL, NULL, NULL, NULL, NULL, "
              "NULL)",
              "(5, 5, '2009-06-27', 60, 'X', 'E', '5501', '2009-06-27', NULL, NULL, NULL, NULL, NULL, NULL, "
              "' 123-456 ', '23090612345678901234567890123456789012345678', 'ABC123')",
              "(6, 4, '2009-06-22', 10, 'N', 'N', '9', '2009-06-22', NULL, '456', NULL, NULL, NULL, NULL, NULL, "
              "NULL, NULL)",
              "(7, 1, '2009-06-18', 30, 'S', 'N', '88', '2009-06-18', 2, '456', NULL, NULL, NULL, NULL, NULL, NULL, "
              "NULL)"})
            sql(QStringLiteral("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPONOTA, "
                               "LIQSUBTIPONOTA, LIQNUMERONOTA, LIQDATANOTA, LIQDESCONTONOTA, LIQNUMEROSELO, "
                               "LIQSELOAUTENTICIDADE, LIQNUMEROFORMULARIO, LIQLIMITENOTA, LIQSERIESELO, "
                               "LIQNFEAUTORIZACAO, LIQNFECHAVEACESSO, LIQNFECHAVEVERIFICACAO) VALUES ")
                + QString::fromLatin1(l));
        // Four of these items belong to invoices that are sent: 50 + 35 + 40 + 60 = 185; the item
        // of liquidation 6 goes with the note of type "N", which is left out. Liquidations 2, 3
        // and 7 have no items, and their gross values 55, 80 and 32 account for the rest of the
        // expected 352.00 in seven lines.
        for (const char *i : {"(1, 1, 1, 2, 25, 50)", "(2, 1, 2, 3.5, 10, 35)", "(3, 4, 1, 1, 40, 40)",
                              "(4, 6, 1, 1, 10, 10)", "(5, 5, 1, 4, 15, 60)"})
            sql(QStringLiteral("INSERT INTO LIQUIDACAOITEM (LQICOD, LQILIQUIDACAO, LQIITEM, LQIQUANTIDADE, "
                               "LQIVALORUNITARIO, LQIVALORTOTALITEM) VALUES ")
                + QString::fromLatin1(i));
        // Staged under May for the invoice that liquidation 5 takes up again in June. Tests that
        // count or delete items must filter by competence, or these two rows come into the figure.
        for (const char *seq : {"001", "002"})
            sql(QStringLiteral("INSERT INTO SIM_IF603 (IF_CODIGO_ORGAO, IF_CODIGO_UNIDADE, IF_EMPENHO, IF_TIPO_NOTA, "
                               "IF_NUMERO_NOTA, IF_SEQ_ITEM, IF_VALOR_TOTAL, IF_COMPETENCIA) VALUES ('04', '01', "
                               "'0005', 'X', '5501', '%1', 5, '052009')")
                    .arg(QString::fromLatin1(seq)));
    }
    // Two annulments of 0001 (the second after the first) and one of 0002 in June, one of 0004 in May.
    void anulacoes()
    {
        // The first two annulments of June fall on different appropriations, while the third
        // returns to commitment 0001, so its starting balance depends on the first one having been
        // applied.
        for (const char *a : {"(1, 1, '2009-06-28', 500, '0001', '1', 'Cancelamento \"parcial\"')",
                              "(2, 2, '2009-06-29', 100.5, '0002', '2', 'Anulacao total')",
                              "(3, 1, '2009-06-30', 100, '0001', '1', 'Segunda')",
                              "(4, 4, '2009-05-30', 10, '0004', '1', 'Maio')"})
            sql(QStringLiteral("INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR, EMANOTA, "
                               "EMAMODALIDADE, EMAHISTORICO) VALUES ")
                + QString::fromLatin1(a));
    }
    // 0001 funded by agreement 14 (one origin of type "B", one "C"), 0002 without agreement, 0004 of May;
    // the commitments staged as step 27 stages them, the rows the origins refer to.
    void origens()
    {
        // Dates are staged as whole numbers: 12 June 2009 becomes 2009 * 10000 + 6 * 100 + 12 =
        // 20090612. The select has no filter, so commitment 0004 is staged under June as well,
        // although its own date is in May.
        sql("INSERT INTO SIM_NE601 (NE_CODIGO_MUNICIPIO, NE_EXERCICIO, NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, "
            "NE_DATA_EMPENHO, NE_EMPENHO, NE_COMPETENCIA) SELECT '027', '200900', EMPORGAO, EMPUNIDADE, "
            "EXTRACT(YEAR FROM EMPDATA) * 10000 + EXTRACT(MONTH FROM EMPDATA) * 100 + EXTRACT(DAY FROM EMPDATA), "
            "EMPNUMERO, '062009' FROM EMPENHO");
        sql("INSERT INTO CONVENIOS (CONCOD, CONNUMERO, CONDATA) VALUES (14, '14/2009', '2009-03-10')");
        sql("UPDATE EMPENHO SET EMPCONVENIO = 14 WHERE EMPCOD = 1");
        // Zero is set explicitly, which makes the commitment one without agreement in a different
        // way than a NULL column would.
        sql("UPDATE EMPENHO SET EMPCONVENIO = 0 WHERE EMPCOD = 2");
        // The June origins add up to 1500 + 500 + 100.5 = 2100.50; the 50 of commitment 0004 stays
        // out because that commitment is of May. The blanks around the first description and the
        // NULL in the third are the edge cases of the text column.
        for (const char *o : {"(1, 1, 'B', 1, 1500, '  Convenio estadual  ')", "(2, 1, 'C', 2, 500, 'Proprio')",
                              "(3, 2, 'B', 1, 100.5, NULL)", "(4, 4, 'A', 1, 50, 'Maio')"})
            sql(QStringLiteral("INSERT INTO EMPENHORECURSO (EMECOD, EMEEMPENHO, EMERECURSO, EMESEQUENCIAL, EMEVALOR, "
                               "EMEOUTROSRECURSO) VALUES ")
                + QString::fromLatin1(o));
    }
    // Payments of June: 500.00 with 60.00 and 40.00 retained and 400.00 moved, the same with 399.99 moved,
    // 100.50 never moved, 0.00 never moved; one of May. The treasurer signs for a unit of 02 01.
    void pagamentos()
    {
        pessoa(62, "2", "Eva Tesoureira", "'62626262626'", "NULL", "Rua H", "Centro", "60000000", "CE", "NULL");
        sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01')");
        sql("INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO) "
            "VALUES (1, 1, 62, 2)");
        // Payment 4 has the value 0 and no bank movement, so its expected and moved amounts are
        // equal and it must raise no warning, while payment 3, equally without movement, must.
        for (const char *p : {"(1, 1, '001', '1001', '2009-06-20', 500)", "(2, 1, '002', '1002', '2009-06-21', 500)",
                              "(3, 2, '001', '1003', '2009-06-22', 100.5)", "(4, 3, '001', '1004', '2009-06-23', 0)",
                              "(5, 4, '001', '1005', '2009-05-23', 10)"})
            sql(QStringLiteral("INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGSUBEMPENHO, PAGDOC, PAGDATA, PAGVALOR) "
                               "VALUES ")
                + QString::fromLatin1(p));
        for (int pagamento : {1, 2}) {
            // The marker %1 occurs twice and both are replaced, so the row's own key equals the
            // payment it points to. Each of the two payments keeps 500 - 60 - 40 = 400 to be moved
            // by the bank.
            sql(QStringLiteral("INSERT INTO RECEITA_ORC (REOCOD, REOVALOR, REOPAGAMENTO) VALUES (%1, 60, %1)")
                    .arg(pagamento));
            sql(QStringLiteral("INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEVALOR, MOEPAGAMENTO) VALUES (%1, 40, %1)")
                    .arg(pagamento));
        }
        sql("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO) VALUES (1, 400, 1)");
        // One cent short of the 400.00 due, so the comparison has to be exact to the cent to
        // notice it.
        sql("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO) VALUES (2, 399.99, 2)");
    }
    // The payments of June with a registered account: 1001's first movement a cheque, 1002's first movement of
    // another document and a later cheque.
    void cheques()
    {
        // Builds on the payments and inserts them itself; a test that calls this must not call
        // pagamentos() as well, or the same keys would go in twice.
        pagamentos();
        sql("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'Banco Um')");
        sql("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1)");
        sql("INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV) VALUES (1, 1, '98765', 'X')");
        // Number '  0012' and digit '3 ' keep their blanks on purpose: the staged cheque is
        // expected as "  00123 ", the two columns joined without trimming.
        sql("UPDATE MOV_BANCO SET MBACONTACREDITO = 1, MBADATALANCA = '2009-06-20', MBATIPDOCUMENTO = '1', "
            "MBANUMDOCUMENTO = '  0012', MBADIGITO = '3 ' WHERE MBACOD = 1");
        sql("UPDATE MOV_BANCO SET MBACONTACREDITO = 1, MBADATALANCA = '2009-06-21', MBATIPDOCUMENTO = '2', "
            "MBANUMDOCUMENTO = '77' WHERE MBACOD = 2");
        // This cheque brings the second payment to its 400.00, but it is of the same day as
        // movement 2 and has the higher code, so it is not the first movement.
        sql("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBACONTACREDITO, MBADATALANCA, MBATIPDOCUMENTO, "
            "MBANUMDOCUMENTO) VALUES (3, 0.01, 2, 1, '2009-06-21', '1', '78')");
    }
    // Payroll payments: 1003 of June's payroll of August, 1004 of a payroll of June without issue date; 1001 of
    // type XX and 1002 without competence are none.
    void folhas()
    {
        // Only updates existing payments, so pagamentos() has to run before. Without it the
        // statements would match no row and fail in silence, leaving a test with nothing to send.
        sql("UPDATE PAGAMENTO SET PAGFOLHATIPO = 'XX', PAGFOLHACOMP = '2009-06-01' WHERE PAGCOD = 1");
        sql("UPDATE PAGAMENTO SET PAGFOLHATIPO = 'FN' WHERE PAGCOD = 2");
        // Competence 20 August and issue date 19 June differ, which keeps the two month columns
        // apart in the result: 200908 for the payroll, 200906 for the reference.
        sql("UPDATE PAGAMENTO SET PAGFOLHATIPO = 'FN', PAGFOLHACOMP = '2009-08-20', PAGFOLHAEMI = '2009-06-19' "
            "WHERE PAGCOD = 3");
        sql("UPDATE PAGAMENTO SET PAGFOLHATIPO = 'FE', PAGFOLHACOMP = '2009-06-15' WHERE PAGCOD = 4");
    }
    // Reversals of June of 1001 and of May's 1005; one of May.
    void estornosPagamento()
    {
        // The first reversal has quotes and outer blanks in its reason and the second has none at
        // all. The second also belongs to a payment of May: a reversal counts by its own date, not
        // by that of the payment.
        for (const char *e : {"(1, 1, '2009-06-25', 'Contador Um', '  Pago em \"duplicidade\"  ')",
                              "(2, 5, '2009-06-26', 'Contador Dois', NULL)", "(3, 3, '2009-05-28', 'Maio', 'Maio')"})
            sql(QStringLiteral("INSERT INTO PAGAMENTOESTORNO (PAECOD, PAEPAGAMENTO, PAEDATA, PAERESPONSAVEL, "
                               "PAEJUSTIFICATIVA) VALUES ")
                + QString::fromLatin1(e));
    }
    // Extra-budget expenses of June paid from account 1 (bank 1) or 2 (bank 999): X001 and X002 by one bank
    // document, X001 under its value; X003 by a document of type 9, X004 from bank 999, X005 of type 3, X006
    // without type, X007 without bank movement; movements without expense process and one of May. Remains of 2007
    // paid by R01 (marked with errors) and R02.
    void despesasExtra()
    {
        // Bank, agency and account 1 are the ones cheques() inserts too, so the two helpers cannot
        // be used together. pagamentos() can, since its movements have the codes 1 and 2 and those
        // here start at 11.
        sql("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'Banco Um')");
        sql("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1)");
        sql("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (2, 'Caixa', 1, '0', 999)");
        sql("INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV) VALUES (1, 1, '98765', 'X')");
        sql("INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV) VALUES (2, 2, '1', '1')");
        sql("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD) VALUES (1, 1101)");
        // The text loses its closing parenthesis and gains the constant columns: "(11, 'X002',
        // '2009-06-10', 300" followed by ", 1, '02', '01')". X002 comes a day before X001, so the
        // row that both share is begun by X002 with 300 and then raised by the 200 of X001.
        for (const char *m : {"(11, 'X002', '2009-06-10', 300)", "(12, 'X001', '2009-06-11', 200)",
                              "(13, 'X003', '2009-06-12', 30)", "(14, 'X004', '2009-06-13', 40)",
                              "(15, 'X005', '2009-06-14', 10)", "(16, 'X006', '2009-06-15', 5)",
                              "(17, 'X007', '2009-06-16', 8)", "(18, '', '2009-06-17', 1)",
                              "(19, NULL, '2009-06-18', 1)", "(20, 'X008', '2009-05-18', 1)"})
            sql(QStringLiteral("INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEPROCESSODESPESA, MOEDATA, MOEVALOR, "
                               "MOECONTAEXTRA, MOEORGAO, MOEUNIDADE) VALUES ")
                + QString::fromLatin1(m).chopped(1) + QStringLiteral(", 1, '02', '01')"));
        // MBACOD, MBACODRECDESEXT, MBACONTACREDITO, MBAVALOR, MBANUMDOCUMENTO, MBADIGITO, MBATIPDOCUMENTO
        for (const char *b : {"(11, 11, 1, 300, ' 45-6 ', ' 7', '1')", "(12, 12, 1, 150, '45-6', '7', '1')",
                              "(13, 13, 1, 30, '55', NULL, '9')", "(14, 14, 2, 40, '66', NULL, '1')",
                              "(15, 15, 1, 10, '77', NULL, '3')", "(16, 16, 1, 5, '78', NULL, '')",
                              "(18, 18, 1, 1, '1', NULL, '1')", "(19, 19, 1, 1, '2', NULL, '1')"})
            sql(QStringLiteral("INSERT INTO MOV_BANCO (MBACOD, MBACODRECDESEXT, MBACONTACREDITO, MBAVALOR, "
                               "MBANUMDOCUMENTO, MBADIGITO, MBATIPDOCUMENTO) VALUES ")
                + QString::fromLatin1(b));
        // The exercise 2007 matters beyond the row itself: the remains have no extra-budget
        // account of their own and are sent under one made from the entity's digit and this year,
        // 100002007.
        sql("INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEORGAOATUAL, RPEUNIDADEATUAL, RPEEXERCICIO) "
            "VALUES (1, '0900', '02', '01', 2007)");
        sql("INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA, RPGDOC, RPGVALOR, RPGSTATUS) "
            "VALUES (1, 1, '2009-06-20', 'R01', 70, 'F')");
        sql("INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA, RPGDOC, RPGVALOR, RPGSTATUS) "
            "VALUES (2, 1, '2009-06-21', 'R02', 25, NULL)");
        sql("INSERT INTO MOV_BANCO (MBACOD, MBARPPAGAMENTO, MBACONTACREDITO, MBAVALOR, MBANUMDOCUMENTO, "
            "MBATIPDOCUMENTO) VALUES (21, 1, 1, 70, '88', '1')");
        sql("INSERT INTO MOV_BANCO (MBACOD, MBARPPAGAMENTO, MBACONTACREDITO, MBAVALOR, MBANUMDOCUMENTO, "
            "MBATIPDOCUMENTO) VALUES (22, 2, 1, 25, '91', '1')");
    }
    // The folder is looked up at each call, so after a test moves ctx.PastaSaida to another month
    // the same name refers to that month's folder.
    QString arquivo(const char *nome = "NE200906.DCD")
    {
        return QDir(ctx.PastaSaida).filePath(QString::fromLatin1(nome));
    }

    // Construction follows this order and destruction reverses it; mostrados comes after ctx,
    // whose callback writes to it, and is filled only while a run is under way.
    testing_support::TempRoot m_raiz;
    testing_support::TempDatabase m_temp;
    QTemporaryDir m_saida;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
    QStringList mostrados;
};

} // namespace

TEST_F(Despesa2009Teste, TheCommitmentsOfJuneWithTheirBalancesContractsTendersWorksAndAuthorisers)
{
    // The window's monthly send, whose type the audit's reconciliations look for.
    ctx.TipoEnvioSim = QStringLiteral("M");
    executa();
    EXPECT_EQ(readAll(arquivo()), readAll(fixturePath(QStringLiteral("sim/legacy/despesa2009/NE200906.DCD"))));
    // Three commitments, 2000 + 100.5 + 300 = 2400.50; the 50 of May is neither counted nor
    // summed. The control sum is stored as formatted text, with a point for thousands and a comma
    // for decimals.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS")),
              QStringList{QStringLiteral("601|NE200906.DCD|NOTAS DE EMPENHOS|3|B|23|2.400,50")});
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());
    // The balances chain by appropriation: 0001 takes number 10 from 5000 to 3000, and 0003, later
    // in the month, starts from those 3000 and leaves 2700. Commitment 0002 works on number 11, so
    // 1000 - 100.5 = 899.5.
    EXPECT_EQ(linhas(QStringLiteral("SELECT NE_EMPENHO, NE_SALDO_ANT_DOTACAO, NE_SALDO_ATUAL_DOTACAO, "
                                    "COALESCE(TPENVIO, '-') FROM SIM_NE601 ORDER BY NE_EMPENHO")),
              (QStringList{"0001|5000|3000|M", "0002|1000|899.5|M", "0003|3000|2700|M"}));
    EXPECT_EQ(mostrados, (QStringList{"0001", "0002", "0003"}));
}

TEST_F(Despesa2009Teste, TheCreditorsDocumentByTypeAndElement)
{
    struct Caso {
        int pessoa;
        const char *natureza;
        const char *esperado;   // NE_TIPO_DOC_CREDOR|NE_NUMERO_DOC_CREDOR
    };
    // The nature outranks the person: with 33905900 the company is sent as "Folha de Pagamento"
    // and not by its number. Person 52, of type 6, falls back on the entity's own number under
    // type 1 when the nature is not a payroll, as with 33903000. Person 53 has no document, so the
    // field stays empty after "3".
    const Caso casos[] = {
        {50, "33903000", "1|50505050000150"}, {51, "33903900", "2|51515151515"},
        {53, "33903600", "3|"},               {52, "31901600", "6|Folha de Pagamento"},
        {52, "31901100", "6|Folha de Pagamento"}, {52, "33903000", "1|07000000000100"},
        {50, "33905900", "6|Folha de Pagamento"}, {51, "31900100", "6|Folha de Pagamento"},
        {53, "31900300", "6|Folha de Pagamento"},
    };
    for (const Caso &c : casos) {
        sql(QStringLiteral("UPDATE EMPENHO SET EMPPESSOA = %1, EMPNATUREZA = '%2' WHERE EMPCOD = 1")
                .arg(c.pessoa)
                .arg(QString::fromLatin1(c.natureza)));
        // The staged rows of the round before would be duplicates in the next one and keep the old
        // creditor, so they go before the step runs again.
        sql("DELETE FROM SIM_NE601");
        executa();
        EXPECT_EQ(linhas(QStringLiteral("SELECT NE_TIPO_DOC_CREDOR, NE_NUMERO_DOC_CREDOR FROM SIM_NE601 "
                                        "WHERE NE_EMPENHO = '0001'")),
                  QStringList{QString::fromUtf8(c.esperado)})
            << c.pessoa << " " << c.natureza;
    }
}

TEST_F(Despesa2009Teste, AUnitWithoutAuthoriserEndsTheRunAfterItsMessage)
{
    // Dated after the three commitments of the fixture, so these are staged before the missing
    // authoriser is met. That is why the test finds all three in the table: the abort does not
    // undo them.
    empenho(5, "0005", "2009-06-25", "04", "1001", "33903000", "1", "Sem ordenador", "10", 10, 50, "NULL", "NULL",
            "NULL");
    EXPECT_THROW(executa(), SilentAbort);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Não encontrado ORDENADOR para Unidade Oçamentária 0401")});
    // What was staged before stays; no file is written.
    EXPECT_EQ(linhas(QStringLiteral("SELECT NE_EMPENHO FROM SIM_NE601 ORDER BY NE_EMPENHO")),
              (QStringList{"0001", "0002", "0003"}));
    EXPECT_FALSE(QFile::exists(arquivo()));
}

TEST_F(Despesa2009Teste, RefusedCommitmentsByTheirRules)
{
    struct Caso {
        const char *mensagem;
        const char *esperado;   // empty: none
        const char *auditoria;  // the same of the audit's writer
    };
    // The same refusal is judged twice, by the monthly writer and by the audit's. They agree on a
    // missing reference and pass over a duplicate in silence, and differ on the remaining kind: a
    // notice for the first, an error for the second.
    const Caso casos[] = {
        {"violation of FOREIGN KEY constraint",
         "Erro|Empenhos|Dotações|Registro não localizado na Tabela de Dotações|0001|0001|101",
         "Erro|Empenhos|Dotações|Registro não localizado na Tabela de Dotações|0001|0001|101"},
        {"violation of PRIMARY or UNIQUE KEY constraint", "", ""},
        {"valor recusado", "Aviso|Empenhos|Empenhos|*|0001|0001|101", "Erro|Empenhos|Empenhos|*|0001|0001|101"},
    };
    int n = 0;
    for (const Caso &c : casos) {
        // A new name for each round, because the exceptions are left in the schema and only the
        // triggers are dropped; creating the same name twice would fail.
        const QString excecao = QStringLiteral("E_RECUSA_%1").arg(++n);
        sql(QStringLiteral("CREATE EXCEPTION %1 '%2'").arg(excecao, QString::fromLatin1(c.mensagem)));
        // Refuses commitment 0001 alone, so the count of two after each run shows that a refused
        // row does not stop the ones behind it.
        sql(QStringLiteral("CREATE TRIGGER T_%1 FOR SIM_NE601 BEFORE INSERT AS BEGIN "
                           "IF (NEW.NE_EMPENHO = '0001') THEN EXCEPTION %1; END")
                .arg(excecao));
        executa();
        // The database adds its own text around the exception message, which a literal comparison
        // could not match. An error column that contains the message is therefore reported as "*",
        // while wording made up by the writer passes through as it is.
        const QStringList achados = linhas(
            QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CASE WHEN POSITION('%1' IN ERRO) > 0 THEN '*' ELSE "
                           "ERRO END, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS")
                .arg(QString::fromLatin1(c.mensagem)));
        EXPECT_EQ(achados, *c.esperado ? QStringList{QString::fromUtf8(c.esperado)} : QStringList()) << c.mensagem;
        // The other commitments are staged all the same.
        EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_NE601")), QStringList{"2"}) << c.mensagem;
        // Cleared between the two writers while the trigger stays active, so the audit writer
        // meets the same refusal on an empty table instead of rows already staged.
        for (const char *t : {"DELETE FROM SIM_NE601", "DELETE FROM SIM_ERROS", "DELETE FROM SIM_ARQUIVOS"})
            sql(QString::fromLatin1(t));
        ExecutaOrdemSim(ctx, db(), {{PassoOrdemSim::Tipo::Escritor, QStringLiteral("NE601_A2009"), {}, {}, true}},
                        EscritoresSim(), JanelaSimAntiga);
        EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CASE WHEN POSITION('%1' IN ERRO) > 0 "
                                        "THEN '*' ELSE ERRO END, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS")
                             .arg(QString::fromLatin1(c.mensagem))),
                  *c.auditoria ? QStringList{QString::fromUtf8(c.auditoria)} : QStringList())
            << c.mensagem;
        sql(QStringLiteral("DROP TRIGGER T_%1").arg(excecao));
        sql("DELETE FROM SIM_NE601");
        sql("DELETE FROM SIM_ERROS");
        sql("DELETE FROM SIM_ARQUIVOS");
    }
}

TEST_F(Despesa2009Teste, TheLiquidationsOfJuneByCommitmentAndDayWithTheirLiquidatorsAndPayroll)
{
    liquidacoes();
    // The commitments have to be staged first; each of the two steps shows the numbers it walks,
    // which explains nine entries in the next check: three commitments, then six liquidations.
    executa({27, 28});
    // Step 27 stages the liquidations and writes no file; step 34 writes it.
    EXPECT_FALSE(QFile::exists(arquivo("LQ200906.DCD")));
    EXPECT_EQ(mostrados, (QStringList{"0001", "0002", "0003", "0001", "0001", "0002", "0002", "0003", "0004"}));
    executa({37});
    EXPECT_EQ(readAll(arquivo("LQ200906.DCD")),
              readAll(fixturePath(QStringLiteral("sim/legacy/despesa2009/LQ200906.DCD"))));
    // A plain comparison with '601' would be unknown for a NULL code and drop the payroll row,
    // which is registered without code or file name; hence the IS NULL branch. The sum of 435
    // covers everything and the 200 is the payroll's part of it, not an addition to it.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS "
                                    "WHERE CODARQ IS NULL OR CODARQ <> '601'")),
              (QStringList{QStringLiteral("612|LQ200906.DCD|LIQUIDAÇÕES|5|B|23 Total|435,00"),
                           QStringLiteral("||||B|231Folha|200,00")}));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());
}

TEST_F(Despesa2009Teste, AUnitWithoutLiquidatorEndsTheRunAfterItsMessage)
{
    liquidacoes();
    // The commitment is dated May so that the commitments' step passes it by; unit 04 01 has no
    // authoriser either, and in June the run would already end there. The liquidation of 26 June
    // is the latest of the month, so five grouped rows are staged before the message.
    empenho(6, "0006", "2009-05-25", "04", "1001", "33903000", "1", "Sem liquidante", "10", 10, 50, "NULL", "NULL",
            "NULL");
    sql("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPO) VALUES (7, 6, '2009-06-26', 5, '1')");
    executa();
    EXPECT_THROW(executa({28}), SilentAbort);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Não encontrado LIQIDANTE para Unidade Oçamentária 0401")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_LQ612")), QStringList{"5"});
}

TEST_F(Despesa2009Teste, ARefusedLiquidationIsAnErrorOfItsCommitment)
{
    liquidacoes();
    executa();
    sql("CREATE EXCEPTION E_RECUSA_LQ 'violation of FOREIGN KEY constraint'");
    // Both liquidations of 0002 are refused, each on its own day and with its own error. Their
    // lines, 103 and 104, are 100 plus their place among the month's liquidations, after the two
    // of 0001.
    sql("CREATE TRIGGER T_RECUSA_LQ FOR SIM_LQ612 BEFORE INSERT AS BEGIN "
        "IF (NEW.LQ_EMPENHO = '0002') THEN EXCEPTION E_RECUSA_LQ; END");
    executa({28});
    EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, ERRO, OCORRENCIA1, OCORRENCIA2, LINHA "
                                    "FROM SIM_ERROS")),
              (QStringList{QStringLiteral("Erro|Liquidação|Empenhos|Liquidação não localizada na Tabela de "
                                          "Empenhos|0002|0002|103"),
                           QStringLiteral("Erro|Liquidação|Empenhos|Liquidação não localizada na Tabela de "
                                          "Empenhos|0002|0002|104")}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT LQ_EMPENHO FROM SIM_LQ612 ORDER BY LQ_EMPENHO")),
              (QStringList{"0001", "0003", "0004"}));
}

TEST_F(Despesa2009Teste, TheInvoicesAndTheirItemsOfJune)
{
    notasFiscais();
    // The invoices go before their items. The first sum, 377.00, is of gross values: 165 + 60 + 80
    // + 32 + 40.
    executa({29, 30});
    EXPECT_EQ(readAll(arquivo("NF200906.DCD")),
              readAll(fixturePath(QStringLiteral("sim/legacy/despesa2009/NF200906.DCD"))));
    EXPECT_EQ(readAll(arquivo("IF200906.DCD")),
              readAll(fixturePath(QStringLiteral("sim/legacy/despesa2009/IF200906.DCD"))));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS "
                                    "ORDER BY CODARQ")),
              (QStringList{QStringLiteral("602|NF200906.DCD|NOTAS FISCAIS|5|B|23|377,00"),
                           QStringLiteral("603|IF200906.DCD|ITENS DE NOTAS FISCAIS|7|B|23|352,00")}));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());
    // Invoice 123 joins two liquidations, 100 + 50 net and 10 + 5 of discount, and its gross value
    // is the sum of both, 165. A missing discount counts as zero, as on invoices 77 and 5501. The
    // note of type "N" does not appear.
    EXPECT_EQ(linhas(QStringLiteral("SELECT NF_NUMERO_NOTA, NF_TIPO_NOTA, NF_VALOR_LIQUIDO_NOTA, NF_VALOR_DESCONTO, "
                                    "NF_VALOR_BRUTO_NOTA, COALESCE(NF_CGF_EMITENTE, '-') FROM SIM_NF602 "
                                    "ORDER BY NF_NUMERO_NOTA")),
              (QStringList{"123|P|150|15|165|515151515", "5501|X|60|0|60|112223334", "77|A|80|0|80|-",
                           "88|S|30|2|32|000000012", "S9|V|40|0|40|-"}));
}

TEST_F(Despesa2009Teste, RefusedInvoicesAndItemsByTheirRules)
{
    struct Caso {
        const char *tabela;
        const char *mensagem;
        const char *esperado;   // empty: none
    };
    // For an invoice all three kinds of refusal are errors, a duplicate included; for an item a
    // duplicate goes unrecorded. The order of the last two details also turns round, commitment
    // before invoice for the first table and invoice before commitment for the second.
    const Caso casos[] = {
        {"SIM_NF602", "violation of FOREIGN KEY constraint",
         "Erro|Notas Fiscais|Empenhos|Notas Fiscais não localizada na Tabela de Empenhos|0001|77|103"},
        {"SIM_NF602", "violation of PRIMARY or UNIQUE KEY constraint", "Erro|Notas Fiscais|Empenhos|*|0001|77|103"},
        {"SIM_NF602", "valor recusado", "Erro|Notas Fiscais|Empenhos|*|0001|77|103"},
        {"SIM_IF603", "violation of FOREIGN KEY constraint",
         "Erro|Itens de Notas|Notas Fiscais|Registro não localizado na Tabela de Notas Fiscais|77|0001|3"},
        {"SIM_IF603", "violation of PRIMARY or UNIQUE KEY constraint", ""},
        {"SIM_IF603", "valor recusado", "Erro|Itens de Notas|Itens de Notas|*|77|0001|3"},
    };
    notasFiscais();
    int n = 0;
    for (const Caso &c : casos) {
        const QString excecao = QStringLiteral("E_RECUSA_NF_%1").arg(++n);
        const QString tabela = QString::fromLatin1(c.tabela);
        // One flag decides the step to run, the column names and the expected count, so that both
        // tables go through the same loop.
        const bool nf = tabela == u"SIM_NF602";
        const QString coluna = nf ? QStringLiteral("NF_NUMERO_NOTA") : QStringLiteral("IF_NUMERO_NOTA");
        const QString competencia = nf ? QStringLiteral("NF_COMPETENCIA") : QStringLiteral("IF_COMPETENCIA");
        sql(QStringLiteral("CREATE EXCEPTION %1 '%2'").arg(excecao, QString::fromLatin1(c.mensagem)));
        sql(QStringLiteral("CREATE TRIGGER T_%1 FOR %2 BEFORE INSERT AS BEGIN "
                           "IF (NEW.%3 = '77') THEN EXCEPTION %1; END")
                .arg(excecao, tabela, coluna));
        // Only the step of the table under test runs. Refusing number '77' takes away one of five
        // invoices or one of seven item lines, which leaves the 4 or 6 checked below.
        executa({nf ? 29 : 30});
        const QStringList achados = linhas(
            QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CASE WHEN POSITION('%1' IN ERRO) > 0 THEN '*' ELSE "
                           "ERRO END, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS")
                .arg(QString::fromLatin1(c.mensagem)));
        EXPECT_EQ(achados, *c.esperado ? QStringList{QString::fromUtf8(c.esperado)} : QStringList()) << c.mensagem;
        // The other invoices and items are staged all the same.
        EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 <> '77' AND %3 = '062009'")
                             .arg(tabela, coluna, competencia)),
                  QStringList{nf ? QStringLiteral("4") : QStringLiteral("6")})
            << c.mensagem;
        sql(QStringLiteral("DROP TRIGGER T_%1").arg(excecao));
        // Limited to June: the items staged in May were inserted once, before the loop, and the
        // later rounds need them again.
        sql(QStringLiteral("DELETE FROM %1 WHERE %2 = '062009'").arg(tabela, competencia));
        sql("DELETE FROM SIM_ERROS");
        sql("DELETE FROM SIM_ARQUIVOS");
    }
}

// Each annulment as step 34 walks them, its commitment date as staged.
TEST_F(Despesa2009Teste, ThePartOfALiquidationLeftByAnAnnulmentIsLiquidatedAgainOnItsDay)
{
    // What the annulments below leave: 50 - 20 = 30 on the 25th, nothing of the 25 annulled in
    // full, 30 - 10 and 120 - 100 both on the 27th and therefore 40 together, and 150 of the
    // payroll on the 28th. Added to the 435 of the month this gives 655 in 5 + 3 = 8 lines.
    liquidacoes();
    executa({27, 28});
    // A partial annulment of 0002's liquidation of 50.00, a full one of 25.00, two of 0001 on one day, a partial
    // one of the payroll liquidation, and two refused.
    for (const char *a : {"(1, 3, '2009-06-25', 20)", "(2, 4, '2009-06-26', 25)", "(3, 2, '2009-06-27', 10)",
                          "(4, 1, '2009-06-27', 100)", "(5, 5, '2009-06-28', 50)", "(6, 6, '2009-06-29', 4)",
                          "(7, 3, '2009-06-30', 5)"})
        sql(QStringLiteral("INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) VALUES ")
            + QString::fromLatin1(a));
    sql("CREATE EXCEPTION E_LQ_PRIMARIA 'violation of PRIMARY or UNIQUE KEY constraint'");
    sql("CREATE EXCEPTION E_LQ_OUTRA 'valor recusado'");
    sql("CREATE EXCEPTION E_LQ_ESTRANGEIRA 'violation of FOREIGN KEY constraint'");
    // Stands in for the table's key: an insert for a commitment and day already present fails as a
    // duplicate, which is how the second rest of 0001 on the 27th comes to be added to the first.
    // The days 29 and 30 are refused for other reasons, to reach the remaining two branches.
    sql("CREATE TRIGGER T_LQ_RECUSA FOR SIM_LQ612 BEFORE INSERT AS BEGIN "
        "IF (NEW.LQ_DATA_LIQUIDACAO = 20090629) THEN EXCEPTION E_LQ_OUTRA; "
        "IF (NEW.LQ_DATA_LIQUIDACAO = 20090630) THEN EXCEPTION E_LQ_ESTRANGEIRA; "
        "IF (EXISTS (SELECT 1 FROM SIM_LQ612 S WHERE S.LQ_EMPENHO = NEW.LQ_EMPENHO AND "
        "S.LQ_DATA_LIQUIDACAO = NEW.LQ_DATA_LIQUIDACAO)) THEN EXCEPTION E_LQ_PRIMARIA; END");
    // The alias names are part of the contract: the called function takes its values from this
    // open row by column name, so the select has to deliver annulment, liquidation and commitment
    // together, in the order of the annulments.
    auto q = db().query(QStringLiteral(
        "SELECT A.LQACOD, A.LQADATA, A.LQAVALOR, L.LIQCOD, L.LIQDATA, L.LIQVALOR, E.EMPORGAO, E.EMPUNIDADE, "
        "E.EMPDATA, E.EMPNUMERO FROM LIQUIDACAOANULACAO A JOIN LIQUIDACAO L ON A.LQALIQUIDACAO = L.LIQCOD "
        "JOIN EMPENHO E ON L.LIQEMPENHO = E.EMPCOD ORDER BY A.LQACOD"));
    q.exec();
    while (q.next())
        LiquidacaoRestanteAnulacao2009(ctx, db(), q,
                                       q.value(QStringLiteral("EMPDATA")).toDate().toString(u"yyyyMMdd").toInt(),
                                       100 + q.value(QStringLiteral("LQACOD")).toInt());
    EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CASE WHEN POSITION('valor recusado' IN "
                                    "ERRO) > 0 THEN '*' ELSE ERRO END, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS "
                                    "ORDER BY LINHA")),
              (QStringList{QStringLiteral("Erro|Liquidação|Empenhos|*|0004|0004|106"),
                           QStringLiteral("Erro|Liquidação|Empenhos|Liquidação não localizada na Tabela de "
                                          "Empenhos|0002|0002|107")}));
    // The liquidation file of step 34 alone.
    ExecutaRegistroSim(DescricaoArquivoLiquidacoes2009LQ612(), ctx, db());
    EXPECT_EQ(readAll(arquivo("LQ200906.DCD")),
              readAll(fixturePath(QStringLiteral("sim/legacy/despesa2009/LQ200906-restos.DCD"))));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS "
                                    "WHERE CODARQ IS NULL OR CODARQ <> '601'")),
              (QStringList{QStringLiteral("612|LQ200906.DCD|LIQUIDAÇÕES|8|B|23 Total|655,00"),
                           QStringLiteral("||||B|231Folha|400,00")}));
}

TEST_F(Despesa2009Teste, WithoutLiquidationsStepThirtyFourRegistersNothing)
{
    // All three entries run, yet the register holds the commitments alone: neither the total row
    // nor the payroll row is written for an empty liquidation table.
    executa({27, 28, 37});
    EXPECT_FALSE(QFile::exists(arquivo("LQ200906.DCD")));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ FROM SIM_ARQUIVOS")), QStringList{"601"});
}

// Step 34 through its writers: the reversals, then the liquidation file with the rest of the partial one.
TEST_F(Despesa2009Teste, TheReversalsOfJuneAndTheLiquidationFileAfterThem)
{
    liquidacoes();
    sql("INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR, LQARESPONSAVEL, LQAJUSTIFICATIVA) "
        "VALUES (1, 3, '2009-06-25', 20, 'Dora Contadora', 'Valor a maior')");
    // The full annulment gets a line in the reversals' file but leaves nothing to liquidate again.
    // Only the partial one adds a row, 50 - 20 = 30, so the liquidation file grows from five lines
    // and 435.00 to six and 465.00.
    sql("INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR, LQARESPONSAVEL, LQAJUSTIFICATIVA) "
        "VALUES (2, 4, '2009-06-26', 25, 'Dora Contadora', '  Servico nao prestado  ')");
    // Dated in May, so it appears in neither file, although the liquidation it annuls is of June.
    sql("INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) VALUES (3, 1, '2009-05-30', 5)");
    mostrados.clear();
    executa({27, 28, 37});
    EXPECT_EQ(readAll(arquivo("EL200906.DCD")),
              readAll(fixturePath(QStringLiteral("sim/legacy/despesa2009/EL200906.DCD"))));
    EXPECT_EQ(readAll(arquivo("LQ200906.DCD")),
              readAll(fixturePath(QStringLiteral("sim/legacy/despesa2009/LQ200906-estornos.DCD"))));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS "
                                    "WHERE CODARQ IS NULL OR CODARQ <> '601'")),
              (QStringList{QStringLiteral("610|EL200906.DCD|ESTORNO DE LIQUIDAÇÃO|2|B|23|"),
                           QStringLiteral("612|LQ200906.DCD|LIQUIDAÇÕES|6|B|23 Total|465,00"),
                           QStringLiteral("||||B|231Folha|200,00")}));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());
    // The last two numbers shown belong to the two reversals of June, both of commitment 0002.
    EXPECT_EQ(mostrados.mid(mostrados.size() - 2), (QStringList{"0002", "0002"}));
}

// A liquidation of 1,000.00 of 0001 partly reversed (352.96), on its own day
// or a later one: the rest, 647.04, is liquidated again on the reversal's
// day, and the balance line of 0001's appropriation (fixed 5,000.00) shows
// 1,000.00 + 647.04 liquidated and the reversed liquidation's 1,000.00 once.
TEST_F(Despesa2009Teste, APartialReversalLeavesItsRestLiquidatedInTheBalance)
{
    pessoa(60, "2", "Carlos Liquidante", "'60606060606'", "NULL", "Rua E", "Centro", "60000000", "CE", "NULL");
    sql("INSERT INTO UND_ORC_LIQUIDANTES (UOLCOD, UOLPESSOA, UOLORGAO, UOLUNIDADE) VALUES (1, 60, '02', '01')");
    sql("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPO) "
        "VALUES (1, 1, '2009-06-15', 1000, '1')");
    // The appropriation has to match the commitment column by column, or the balance line would
    // not bring them together. The project "2003" of commitment 0001 is stored here in two parts,
    // '2' and '003'.
    sql("INSERT INTO SIM_EP2004 (EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, "
        "EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, EP_NUMERO_SUBPA, EP_ELEMENTO, EP_VALOR, EP_COMPETENCIA) "
        "VALUES ('02', '01', '04', '122', '0002', '2', '003', '0000', '33903000', 5000, '002009')");
    // The first day is the liquidation's own, so two rows with equal commitment and date must be
    // able to stand side by side; on the second day the dates differ. Both rounds are held to the
    // same balance file.
    for (const char *dia : {"2009-06-15", "2009-06-25"}) {
        sql(QStringLiteral("INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) "
                           "VALUES (1, 1, '%1', 352.96)")
                .arg(QString::fromLatin1(dia)));
        executa({27, 28, 37});
        // The balance is calculated into its table first and written to the file by the second
        // call; both need the liquidations that the run above has just staged.
        B302Click(ctx, db());
        GravaArquivoBD302(ctx, db());
        EXPECT_EQ(readAll(arquivo("BD200906.BAL")),
                  readAll(fixturePath(QStringLiteral("sim/legacy/despesa2009/BD200906-estorno.BAL"))))
            << dia;
        // Read in the order of writing, since on the first day both rows carry the same date and
        // could not be ordered by it. The cast keeps the two decimals in the text, 1000.00 and
        // 647.04.
        EXPECT_EQ(linhas(QStringLiteral("SELECT LQ_DATA_LIQUIDACAO, CAST(LQ_VALOR_LIQUIDADO AS VARCHAR(20)) "
                                        "FROM SIM_LQ612 ORDER BY ORDEM_GRAVACAO")),
                  (QStringList{QStringLiteral("20090615|1000.00"),
                               QString::fromLatin1(dia).remove(u'-') + QStringLiteral("|647.04")}))
            << dia;
        // Each table the round filled is emptied, and the reversal too, because the next one uses
        // the same key. The balance file goes as well, so that an old copy cannot satisfy the
        // comparison if the next round writes none.
        for (const char *tabela : {"LIQUIDACAOANULACAO", "SIM_NE601", "SIM_LQ612", "SIM_EL610", "SIM_BD302",
                                   "SIM_ARQUIVOS", "SIM_ERROS"})
            sql(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabela));
        QFile::remove(arquivo("BD200906.BAL"));
    }
}

TEST_F(Despesa2009Teste, RefusedReversalsByTheirRulesStillLeaveTheRestLiquidated)
{
    struct Caso {
        const char *mensagem;
        const char *esperado;   // empty: none
    };
    const Caso casos[] = {
        {"violation of FOREIGN KEY constraint",
         "Erro|Estorno Liquidação|liquidação|Registro dnão localizado na Tabela de Liquidação|0002|0002|1"},
        {"violation of PRIMARY or UNIQUE KEY constraint", ""},
        {"valor recusado", "Erro|Estorno Liquidação|liquidação|*|0002|0002|1"},
    };
    liquidacoes();
    executa({27, 28});
    sql("INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) VALUES (1, 3, '2009-06-25', 20)");
    int n = 0;
    for (const Caso &c : casos) {
        const QString excecao = QStringLiteral("E_RECUSA_EL_%1").arg(++n);
        sql(QStringLiteral("CREATE EXCEPTION %1 '%2'").arg(excecao, QString::fromLatin1(c.mensagem)));
        // No condition in this trigger: there is one reversal, and every insert into its table is
        // refused.
        sql(QStringLiteral("CREATE TRIGGER T_%1 FOR SIM_EL610 BEFORE INSERT AS BEGIN EXCEPTION %1; END").arg(excecao));
        executa({37});
        EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CASE WHEN POSITION('%1' IN ERRO) > 0 "
                                        "THEN '*' ELSE ERRO END, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS")
                             .arg(QString::fromLatin1(c.mensagem))),
                  *c.esperado ? QStringList{QString::fromUtf8(c.esperado)} : QStringList())
            << c.mensagem;
        // The rest, 50 - 20 = 30, must be staged under each kind of refusal: recording the
        // reversal and liquidating the rest again are independent of each other.
        EXPECT_EQ(linhas(QStringLiteral("SELECT LQ_VALOR_LIQUIDADO FROM SIM_LQ612 "
                                        "WHERE LQ_DATA_LIQUIDACAO = 20090625")),
                  QStringList{"30"})
            << c.mensagem;
        sql(QStringLiteral("DROP TRIGGER T_%1").arg(excecao));
        // Only the rest is removed. The five rows of the month were staged once before the loop
        // and have to stay for the next round.
        sql("DELETE FROM SIM_LQ612 WHERE LQ_DATA_LIQUIDACAO = 20090625");
        sql("DELETE FROM SIM_ERROS");
        sql("DELETE FROM SIM_ARQUIVOS");
    }
}

// Step 31: the balance of the appropriation before and after each annulment of June.
TEST_F(Despesa2009Teste, TheAnnulmentsOfJuneWithTheBalancesOfTheirAppropriations)
{
    anulacoes();
    // The commitments are run first so that the annulments have staged rows to refer to. The
    // register shows three lines, the May annulment being left out, and an empty control sum for
    // this kind of file.
    executa({27, 34});
    EXPECT_EQ(readAll(arquivo("AE200906.DCD")),
              readAll(fixturePath(QStringLiteral("sim/legacy/despesa2009/AE200906.DCD"))));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS "
                                    "WHERE CODARQ <> '601'")),
              QStringList{QStringLiteral("606|AE200906.DCD|NOTAS DE ANULAÇÃO DE EMPENHOS|3|B|23|")});
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());
}

TEST_F(Despesa2009Teste, RefusedAnnulmentsByTheirRules)
{
    struct Caso {
        const char *mensagem;
        const char *esperado;   // empty: none
    };
    const Caso casos[] = {
        {"violation of FOREIGN KEY constraint",
         "Erro|Anulação Empenho|Empenhos|Registro não localizado na Tabela de Empenhos|0002|0002|100"},
        {"violation of PRIMARY or UNIQUE KEY constraint", ""},
        {"valor recusado", "Erro|Anulação Empenho|Empenhos|*|0002|0002|100"},
    };
    anulacoes();
    int n = 0;
    for (const Caso &c : casos) {
        const QString excecao = QStringLiteral("E_RECUSA_AE_%1").arg(++n);
        sql(QStringLiteral("CREATE EXCEPTION %1 '%2'").arg(excecao, QString::fromLatin1(c.mensagem)));
        sql(QStringLiteral("CREATE TRIGGER T_%1 FOR SIM_AE606 BEFORE INSERT AS BEGIN "
                           "IF (NEW.AE_EMPENHO = '0002') THEN EXCEPTION %1; END")
                .arg(excecao));
        executa({34});
        EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CASE WHEN POSITION('%1' IN ERRO) > 0 "
                                        "THEN '*' ELSE ERRO END, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS")
                             .arg(QString::fromLatin1(c.mensagem))),
                  *c.esperado ? QStringList{QString::fromUtf8(c.esperado)} : QStringList())
            << c.mensagem;
        EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_AE606")), QStringList{"2"}) << c.mensagem;
        sql(QStringLiteral("DROP TRIGGER T_%1").arg(excecao));
        sql("DELETE FROM SIM_AE606");
        sql("DELETE FROM SIM_ERROS");
        sql("DELETE FROM SIM_ARQUIVOS");
    }
}

// Step 33: the resource origins of June's commitments, file RP.
TEST_F(Despesa2009Teste, TheResourceOriginsOfJuneWithTheirAgreements)
{
    origens();
    // Entry 27 is not run here, because origens() has staged the commitments itself. The number
    // shown is that of the commitment, once per origin, so 0001 appears twice.
    executa({36});
    EXPECT_EQ(readAll(arquivo("RP200906.DCD")),
              readAll(fixturePath(QStringLiteral("sim/legacy/despesa2009/RP200906.DCD"))));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS")),
              QStringList{QStringLiteral("608|RP200906.DCD|ORIGEM DE RECURSO PARA EMPENHO|3|B|23|2.100,50")});
    EXPECT_EQ(mostrados, (QStringList{"0001", "0001", "0002"}));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());
}

TEST_F(Despesa2009Teste, RefusedResourceOriginsByTheirRules)
{
    struct Caso {
        const char *mensagem;
        const char *esperado;   // empty: none
    };
    const Caso casos[] = {
        {"violation of FOREIGN KEY constraint",
         "Erro|Origem de Recurso|Empenhos|Registro não localizado na Tabela de Empenhos|0002|0002|100"},
        {"violation of PRIMARY or UNIQUE KEY constraint", ""},
        {"valor recusado", "Erro|Origem de Recurso|Empenhos|*|0002|0002|100"},
    };
    origens();
    int n = 0;
    for (const Caso &c : casos) {
        const QString excecao = QStringLiteral("E_RECUSA_OR_%1").arg(++n);
        sql(QStringLiteral("CREATE EXCEPTION %1 '%2'").arg(excecao, QString::fromLatin1(c.mensagem)));
        // Commitment 0002 has a single origin, and the two of 0001 still have to reach the table
        // under each of the three refusals.
        sql(QStringLiteral("CREATE TRIGGER T_%1 FOR SIM_OR608 BEFORE INSERT AS BEGIN "
                           "IF (NEW.OR_EMPENHO = '0002') THEN EXCEPTION %1; END")
                .arg(excecao));
        executa({36});
        EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CASE WHEN POSITION('%1' IN ERRO) > 0 "
                                        "THEN '*' ELSE ERRO END, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS")
                             .arg(QString::fromLatin1(c.mensagem))),
                  *c.esperado ? QStringList{QString::fromUtf8(c.esperado)} : QStringList())
            << c.mensagem;
        EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_OR608")), QStringList{"2"}) << c.mensagem;
        sql(QStringLiteral("DROP TRIGGER T_%1").arg(excecao));
        sql("DELETE FROM SIM_OR608");
        sql("DELETE FROM SIM_ERROS");
        sql("DELETE FROM SIM_ARQUIVOS");
    }
}

// Step 30: the payment notes of June, checked against their bank movements.
TEST_F(Despesa2009Teste, ThePaymentNotesOfJuneAgainstTheirBankMovements)
{
    pagamentos();
    ctx.TipoEnvioSim = QStringLiteral("M");
    executa({31});
    EXPECT_EQ(readAll(arquivo("NP200906.DCD")),
              readAll(fixturePath(QStringLiteral("sim/legacy/despesa2009/NP200906.DCD"))));
    // The sum is of the payments as booked, 500 + 500 + 100.5 + 0, with retentions still inside;
    // the zero payment counts as a line.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS")),
              QStringList{QStringLiteral("604|NP200906.DCD|NOTAS DE PAGAMNETO|4|B|23|1.100,50")});
    // Staged with the window's send type, which the audit's payment reconciliation looks for.
    EXPECT_EQ(linhas(QStringLiteral("SELECT DISTINCT COALESCE(TPENVIO, '-') FROM SIM_NP604")), QStringList{"M"});
    // Expected is the payment less retentions, 500 - 60 - 40 = 400.00, against what the bank
    // moved. Payment 1002 misses it by a cent and 1003 has no movement at all. These are notices
    // and not errors, and all four notes are in the file nevertheless.
    EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, ERRO, OCORRENCIA1, OCORRENCIA2, LINHA "
                                    "FROM SIM_ERROS ORDER BY LINHA")),
              (QStringList{QStringLiteral("Aviso|Notas de Pagamento|Notas de Pagamento|Valor do lançamento finaceiro "
                                          "(399,99 )difere do valor do Pagamento menos retenções|400,00|1002|1"),
                           QStringLiteral("Aviso|Notas de Pagamento|Notas de Pagamento|Valor do lançamento finaceiro "
                                          "(0,00 )difere do valor do Pagamento menos retenções|100,50|1003|2")}));
    // No question about a treasurer comes up, even for 1003, whose unit 03 01 has no link to a
    // managing unit in this data.
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_F(Despesa2009Teste, WithoutTreasurerEachPaymentShowsTheMessageAndGoesWithoutOne)
{
    pagamentos();
    sql("DELETE FROM UNIDADEGESTORAASSINATURA");
    executa({31});
    const QString mensagem = QStringLiteral("Não encontrado TESOUREIRO para Unidade Oçamentária ");
    // One message per payment, repeated for the same unit, in the order of the payments. In this
    // monthly step the missing signature does not stop anything: the notes are staged with empty
    // treasurer columns and the file is written.
    EXPECT_EQ(prompt.texts(),
              (QStringList{mensagem + "0201", mensagem + "0201", mensagem + "0301", mensagem + "0201"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT NP_NOTA, COALESCE(NP_CPF_RESPON_PAGAMENTO, '-'), "
                                    "COALESCE(NP_RESPON_PAGAMENTO, '-') FROM SIM_NP604 ORDER BY NP_NOTA")),
              (QStringList{"1001|-|-", "1002|-|-", "1003|-|-", "1004|-|-"}));
    EXPECT_TRUE(QFile::exists(arquivo("NP200906.DCD")));
}

TEST_F(Despesa2009Teste, RefusedPaymentNotesByTheirRules)
{
    struct Caso {
        const char *mensagem;
        const char *esperado;   // empty: none
    };
    const Caso casos[] = {
        {"violation of FOREIGN KEY constraint",
         "Erro|Notas de Pagamento|Empenhos|Registro não localizado na Tabela de Empenhos|1003|0002|3"},
        {"violation of PRIMARY or UNIQUE KEY constraint", ""},
        {"valor recusado", "Erro|Notas de Pagamento|Notas de Pagamento|*|1003|1003|3"},
    };
    pagamentos();
    int n = 0;
    for (const Caso &c : casos) {
        const QString excecao = QStringLiteral("E_RECUSA_NP_%1").arg(++n);
        sql(QStringLiteral("CREATE EXCEPTION %1 '%2'").arg(excecao, QString::fromLatin1(c.mensagem)));
        sql(QStringLiteral("CREATE TRIGGER T_%1 FOR SIM_NP604 BEFORE INSERT AS BEGIN "
                           "IF (NEW.NP_NOTA = '1003') THEN EXCEPTION %1; END")
                .arg(excecao));
        executa({31});
        // Limited to errors, because payments 1002 and 1003 also raise notices about their bank
        // values in each round, which are not the subject here.
        EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CASE WHEN POSITION('%1' IN ERRO) > 0 "
                                        "THEN '*' ELSE ERRO END, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS "
                                        "WHERE OCORRENCIA3 = 'Erro'")
                             .arg(QString::fromLatin1(c.mensagem))),
                  *c.esperado ? QStringList{QString::fromUtf8(c.esperado)} : QStringList())
            << c.mensagem;
        EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_NP604")), QStringList{"3"}) << c.mensagem;
        sql(QStringLiteral("DROP TRIGGER T_%1").arg(excecao));
        sql("DELETE FROM SIM_NP604");
        sql("DELETE FROM SIM_ERROS");
        sql("DELETE FROM SIM_ARQUIVOS");
    }
}

// Step 30, second kind: a cheque of the payment whose first movement is one; the second payment's first movement is
// of another document, its later cheque not sent.
TEST_F(Despesa2009Teste, TheChequesOfJuneFromThePaymentsFirstMovement)
{
    cheques();
    executa({32});
    EXPECT_EQ(readAll(arquivo("CP200906.DCD")),
              readAll(fixturePath(QStringLiteral("sim/legacy/despesa2009/CP200906.DCD"))));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS")),
              QStringList{QStringLiteral("605|CP200906.DCD|CHEQUES DAS NOTAS DE PAGAMNETO|1|B|23|")});
    // The second payment is absent although it has a cheque among its movements: the choice
    // depends on the first movement alone, and that is a document of another type.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CP_NOTA, CP_CHEQUE FROM SIM_CP605")), QStringList{"1001|  00123 "});
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());
}

TEST_F(Despesa2009Teste, RefusedChequesByTheirRules)
{
    struct Caso {
        const char *mensagem;
        const char *esperado;   // empty: none
    };
    const Caso casos[] = {
        {"violation of FOREIGN KEY constraint",
         "Erro|Cheques|Notas de Pagamento|Registro não localizado na Tabela Pagamentos|Doc. Caixa - 1001|"
         "Empenho - 0001|100"},
        {"violation of PRIMARY or UNIQUE KEY constraint", ""},
        {"valor recusado", "Erro|Cheques|Notas de Pagamento|*|Doc. Caixa - 1001|Empenho - 0001|100"},
    };
    cheques();
    int n = 0;
    for (const Caso &c : casos) {
        const QString excecao = QStringLiteral("E_RECUSA_CP_%1").arg(++n);
        sql(QStringLiteral("CREATE EXCEPTION %1 '%2'").arg(excecao, QString::fromLatin1(c.mensagem)));
        // June has a single cheque, so refusing all inserts leaves nothing staged and no file may
        // appear. That is also why the round ends without clearing the cheques' table.
        sql(QStringLiteral("CREATE TRIGGER T_%1 FOR SIM_CP605 BEFORE INSERT AS BEGIN EXCEPTION %1; END").arg(excecao));
        executa({32});
        EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CASE WHEN POSITION('%1' IN ERRO) > 0 "
                                        "THEN '*' ELSE ERRO END, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS")
                             .arg(QString::fromLatin1(c.mensagem))),
                  *c.esperado ? QStringList{QString::fromUtf8(c.esperado)} : QStringList())
            << c.mensagem;
        EXPECT_FALSE(QFile::exists(arquivo("CP200906.DCD"))) << c.mensagem;
        sql(QStringLiteral("DROP TRIGGER T_%1").arg(excecao));
        sql("DELETE FROM SIM_ERROS");
    }
}

// Step 30, third kind: the payroll payments of June with their payroll's month.
TEST_F(Despesa2009Teste, ThePayrollPaymentsOfJuneWithTheirPayrollsMonth)
{
    pagamentos();
    folhas();
    // Two payments qualify, 100.50 and 0.00, hence the sum of 100,50. The one of type XX and the
    // one without competence are left out without any problem row.
    executa({33});
    EXPECT_EQ(readAll(arquivo("PF200906.DCD")),
              readAll(fixturePath(QStringLiteral("sim/legacy/despesa2009/PF200906.DCD"))));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS")),
              QStringList{QStringLiteral("613|PF200906.DCD|PAGAMENTO DE FOLHAS|2|B|23|100,50")});
    // The competence column is always the month of the run; the payroll's own month and the
    // reference month are separate. For 1003 they read 200908 and 200906, while 1004, which has no
    // issue date, still gets 200906 as reference.
    EXPECT_EQ(linhas(QStringLiteral("SELECT PF_NOTA, PF_DATA_COMPET_FOLHA, PF_DATA_REFERNECIA, PF_COMPETENCIA "
                                    "FROM SIM_PF613 ORDER BY PF_NOTA")),
              (QStringList{"1003|200908|200906|062009", "1004|200906|200906|062009"}));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());
}

// A payroll payment paid by a cheque is a payment note, a payroll note and a cheque.
TEST_F(Despesa2009Teste, APayrollPaymentPaidByChequeIsInEachOfTheThreeKinds)
{
    cheques();
    sql("UPDATE PAGAMENTO SET PAGFOLHATIPO = 'FN', PAGFOLHACOMP = '2009-06-05' WHERE PAGCOD = 1");
    // The three steps select from the same payments independently, so one payment may be staged
    // three times, each in a table of its own. The cheque and payroll queries have no filter
    // because 1001 must be the only row there.
    executa({31, 32, 33});
    EXPECT_EQ(linhas(QStringLiteral("SELECT 'NP', NP_NOTA FROM SIM_NP604 WHERE NP_NOTA = '1001' UNION ALL "
                                    "SELECT 'CP', CP_NOTA FROM SIM_CP605 UNION ALL SELECT 'PF', PF_NOTA FROM SIM_PF613")),
              (QStringList{"NP|1001", "CP|1001", "PF|1001"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ FROM SIM_ARQUIVOS ORDER BY CODARQ")),
              (QStringList{"604", "605", "613"}));
}

TEST_F(Despesa2009Teste, RefusedPayrollPaymentsByTheirRules)
{
    struct Caso {
        const char *mensagem;
        const char *esperado;   // empty: none
    };
    const Caso casos[] = {
        {"violation of FOREIGN KEY constraint",
         "Erro|Pagamento de Folhas|Empenhos|Registro não localizado na Tabela de Empenhos|1003|0002|100"},
        {"violation of PRIMARY or UNIQUE KEY constraint", ""},
        {"valor recusado", "Erro|Pagamento de Folhas|Empenhos|*|1003|0002|100"},
    };
    pagamentos();
    folhas();
    int n = 0;
    for (const Caso &c : casos) {
        const QString excecao = QStringLiteral("E_RECUSA_PF_%1").arg(++n);
        sql(QStringLiteral("CREATE EXCEPTION %1 '%2'").arg(excecao, QString::fromLatin1(c.mensagem)));
        sql(QStringLiteral("CREATE TRIGGER T_%1 FOR SIM_PF613 BEFORE INSERT AS BEGIN "
                           "IF (NEW.PF_NOTA = '1003') THEN EXCEPTION %1; END")
                .arg(excecao));
        executa({33});
        // The second detail names the commitment, 0002, and not the payment; the first one already
        // carries the payment's document.
        EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CASE WHEN POSITION('%1' IN ERRO) > 0 "
                                        "THEN '*' ELSE ERRO END, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS")
                             .arg(QString::fromLatin1(c.mensagem))),
                  *c.esperado ? QStringList{QString::fromUtf8(c.esperado)} : QStringList())
            << c.mensagem;
        EXPECT_EQ(linhas(QStringLiteral("SELECT PF_NOTA FROM SIM_PF613")), QStringList{"1004"}) << c.mensagem;
        sql(QStringLiteral("DROP TRIGGER T_%1").arg(excecao));
        sql("DELETE FROM SIM_PF613");
        sql("DELETE FROM SIM_ERROS");
    }
}

// Step 35: the payment reversals of June, each with its payment and commitment.
TEST_F(Despesa2009Teste, ThePaymentReversalsOfJune)
{
    pagamentos();
    estornosPagamento();
    // The payments' step is not run: the reversals are taken from the base, together with the
    // payment and commitment each one points to. The numbers shown are those of the commitments,
    // 0001 and 0004.
    executa({38});
    EXPECT_EQ(readAll(arquivo("EG200906.DCD")),
              readAll(fixturePath(QStringLiteral("sim/legacy/despesa2009/EG200906.DCD"))));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS")),
              QStringList{QStringLiteral("611|EG200906.DCD|ESTORNO DE PAGAMENTO|2|B|23|")});
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());
    EXPECT_EQ(mostrados, (QStringList{"0001", "0004"}));
}

// A missing payment and a duplicate leave their own rows without kind on line 0; anything else is an error of
// line 100.
TEST_F(Despesa2009Teste, RefusedPaymentReversalsByTheirRules)
{
    struct Caso {
        const char *mensagem;
        const char *esperado;
    };
    const Caso casos[] = {
        {"violation of FOREIGN KEY constraint",
         "-|Estorno Pagamento|Pagamentos|Pagamento Anualdo não localizado na tabela de Pagamentos|1001|0001|0"},
        {"violation of PRIMARY or UNIQUE KEY constraint",
         "-|Estorno Pagamento|Estorno Pagamento|Registro Já Existe no Banco|1001|0001|0"},
        {"valor recusado", "Erro|Estorno Pagamento|Estorno Pagamento|*|1001|0001|100"},
    };
    pagamentos();
    estornosPagamento();
    int n = 0;
    for (const Caso &c : casos) {
        const QString excecao = QStringLiteral("E_RECUSA_EG_%1").arg(++n);
        sql(QStringLiteral("CREATE EXCEPTION %1 '%2'").arg(excecao, QString::fromLatin1(c.mensagem)));
        sql(QStringLiteral("CREATE TRIGGER T_%1 FOR SIM_EG611 BEFORE INSERT AS BEGIN "
                           "IF (NEW.EG_NP_ESTORNADA = '1001') THEN EXCEPTION %1; END")
                .arg(excecao));
        executa({38});
        // The two refusals with a row of their own leave the kind empty, which COALESCE turns into
        // "-" so that the joined text shows it. Unlike most other steps, a duplicate is recorded
        // here.
        EXPECT_EQ(linhas(QStringLiteral("SELECT COALESCE(OCORRENCIA3, '-'), TABELA, RELACAO, CASE WHEN "
                                        "POSITION('%1' IN ERRO) > 0 THEN '*' ELSE ERRO END, OCORRENCIA1, OCORRENCIA2, "
                                        "LINHA FROM SIM_ERROS")
                             .arg(QString::fromLatin1(c.mensagem))),
                  QStringList{QString::fromUtf8(c.esperado)})
            << c.mensagem;
        EXPECT_EQ(linhas(QStringLiteral("SELECT EG_NP_ESTORNADA FROM SIM_EG611")), QStringList{"1005"}) << c.mensagem;
        sql(QStringLiteral("DROP TRIGGER T_%1").arg(excecao));
        sql("DELETE FROM SIM_EG611");
        sql("DELETE FROM SIM_ERROS");
    }
    // A second run of the month meets its own rows: both are duplicates.
    executa({38});
    // By now the triggers are gone and the table is empty, so the first of these two runs stages
    // both reversals and the second collides with the real key of the table. It confirms with true
    // duplicates what the loop checked with a made-up message.
    executa({38});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COALESCE(OCORRENCIA3, '-'), ERRO, LINHA FROM SIM_ERROS")),
              (QStringList{"-|Registro Já Existe no Banco|0", "-|Registro Já Existe no Banco|0"}));
}

// Step 36: the movements of June by their bank data, then the remains paid in June.
TEST_F(Despesa2009Teste, TheExtraBudgetExpensesOfJuneByTheirBankData)
{
    // The retentions that pagamentos() adds are movements of the same table, but have neither
    // expense process nor date, and must not turn up as extra-budget expenses.
    pagamentos();
    despesasExtra();
    executa({39});
    EXPECT_EQ(readAll(arquivo("XD200906.DCD")),
              readAll(fixturePath(QStringLiteral("sim/legacy/despesa2009/XD200906.DCD"))));
    // X002 and X001 share a bank document once blanks are trimmed, so they make one row of 500.
    // With 30, 40, 10, 5 and 8 for the other movements and 70 and 25 for the remains this gives 8
    // rows and 688.00.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS")),
              QStringList{QStringLiteral("614|XD200906.DCD|DESPESAS EXTRA-RÇAMENTÁRIAS|8|B|23|688,00")});
    // A problem does not keep a row out: R01, X001 and X007 are all in the file. X007, without
    // bank movement, is reported twice, as a value that differs from 8.00 and as an expense
    // without bank data.
    EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CAMPO, ERRO, OCORRENCIA1, OCORRENCIA2, LINHA "
                                    "FROM SIM_ERROS ORDER BY OCORRENCIA2, LINHA")),
              (QStringList{QStringLiteral("Erro|Restos a Pagar|Restos a Pagar|Conta Bancária|Pagamento de restos a "
                                          "pagar com erros||R01|1"),
                           QStringLiteral("Aviso|Notas de Pagamento|Notas de Pagamento||Valor do lançamento finaceiro "
                                          "(150,00 )difere do valor do Pagamento menos retenções|200,00|X001|0"),
                           QStringLiteral("Aviso|Notas de Pagamento|Notas de Pagamento||Valor do lançamento finaceiro "
                                          "(0,00 )difere do valor do Pagamento menos retenções|8,00|X007|6"),
                           QStringLiteral("Erro|Despesa Extra|Despesa Extra|Conta Bancária|Pagamento extra sem "
                                          "movimentação bancária||X007|7")}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_XD614 WHERE XD_COMPETENCIA = '062009'")),
              QStringList{"8"});
}

// The remains' account by the entity: a câmara's begins with 2.
TEST_F(Despesa2009Teste, TheRemainsAccountFollowsTheEntityType)
{
    const std::pair<int, const char *> casos[] = {{1, "100002007"}, {2, "200002007"}, {4, "100002007"}};
    despesasExtra();
    // With the movements gone only the remains are left, so the single account found by DISTINCT
    // must be theirs, and the register must show two lines.
    sql("DELETE FROM MOVIMENTO_EXTRA");
    // The account is one digit for the entity, four zeros and the exercise of the remains: type 2
    // gives 200002007, types 1 and 4 give 100002007.
    for (const auto &[tipo, conta] : casos) {
        ctx.TipoEntidadeSim = tipo;
        executa({39});
        EXPECT_EQ(linhas(QStringLiteral("SELECT DISTINCT XD_CONTAEXTRA FROM SIM_XD614")), QStringList{conta}) << tipo;
        EXPECT_EQ(linhas(QStringLiteral("SELECT LINHAS FROM SIM_ARQUIVOS WHERE CODARQ = '614'")), QStringList{"2"})
            << tipo;
        sql("DELETE FROM SIM_XD614");
        sql("DELETE FROM SIM_ARQUIVOS");
        sql("DELETE FROM SIM_ERROS");
    }
}

// A row of the same bank data staged in another competence is not summed into: in another exercise the month
// has a row of its own; in the same exercise the table's key refuses it.
TEST_F(Despesa2009Teste, ARowOfTheSameBankDataInAnotherCompetenceIsNotSummedInto)
{
    despesasExtra();
    sql("DELETE FROM MOVIMENTO_EXTRA");
    // Leaves R02 alone, 25 on document '91', so that the rows found afterwards can be told apart
    // without further filters.
    sql("DELETE FROM RPPAGAMENTO WHERE RPGCOD = 1");
    // Inserts a row with exactly the bank data R02 will produce: agency 1234 and digit 5 as
    // '012345', account 98765 and digit X as '000098765X'. Exercise and competence are the only
    // things a caller varies, so any difference in outcome comes from them.
    const auto anterior = [this](const char *exercicio, const char *competencia) {
        sql(QStringLiteral("INSERT INTO SIM_XD614 (XD_TIPO_DOCUMENTO, XD_CODIGO_MUNICIPIO, XD_EXERCICIO, "
                           "XD_CODIGO_ORGAO, XD_CODIGO_UNIDADE, XD_CONTAEXTRA, XD_NUM_BANCO, XD_NUM_AGENCIA, "
                           "XD_NUM_CONTA, XD_DOC_BANCARIO, XD_NUM_DOC_CAIXA, XD_VALOR_DESPESA, XD_COMPETENCIA) VALUES "
                           "('614', '027', '%1', '02', '01', 100002007, '0001', '012345', '000098765X', '91', 'R00', "
                           "10, '%2')")
                .arg(QString::fromLatin1(exercicio), QString::fromLatin1(competencia)));
    };
    anterior("200800", "122008");
    executa({39});
    // The competences are compared as text, so "062009" sorts before "122008" although it is the
    // later month. The old row keeps its 10, which shows that the 25 was not added to it.
    EXPECT_EQ(linhas(QStringLiteral("SELECT XD_COMPETENCIA, XD_NUM_DOC_CAIXA, XD_VALOR_DESPESA FROM SIM_XD614 "
                                    "ORDER BY XD_COMPETENCIA")),
              (QStringList{"062009|R02|25", "122008|R00|10"}));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());

    sql("DELETE FROM SIM_XD614");
    sql("DELETE FROM SIM_ARQUIVOS");
    // The file of the first half has to go, because the second half expects none to be written.
    QFile::remove(arquivo("XD200906.DCD"));
    anterior("200900", "052009");
    executa({39});
    EXPECT_EQ(linhas(QStringLiteral("SELECT XD_COMPETENCIA, XD_VALOR_DESPESA FROM SIM_XD614")),
              QStringList{"052009|10"});
    // The problem must name the table's own key, which proves that the row was refused by the
    // database and not skipped by the writer beforehand.
    EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, OCORRENCIA1, OCORRENCIA2, LINHA, "
                                    "CASE WHEN POSITION('PK_SIM_XD614' IN ERRO) > 0 THEN '*' ELSE ERRO END "
                                    "FROM SIM_ERROS")),
              QStringList{"Erro|Pag Restos a Pagar|Pag Restos a Pagar||R02|1|*"});
    EXPECT_FALSE(QFile::exists(arquivo("XD200906.DCD")));
}

TEST_F(Despesa2009Teste, RefusedExtraBudgetExpensesByTheirRules)
{
    struct Caso {
        const char *mensagem;
        const char *extra;    // the refusal of movement X005
        const char *restos;   // the refusal of remains payment R02
    };
    const Caso casos[] = {
        {"violation of FOREIGN KEY constraint",
         "Erro|Despesa Extra|Contas Extra|Registro não localizado na Tabela Contas Extra|1101|1101|5",
         "Erro|Pag Restos a Pagar|Contas Extra|Registro não localizado na Tabela Contas Extra|100002007|100002007|2"},
        {"violation of PRIMARY or UNIQUE KEY constraint",
         "Erro|Despesa Extra|Despesa Extra|Registro já Existe no Banco|"
         "1101 - 0001 - 012345 - 000098765X - X005|X005|5",
         "Erro|Pag Restos a Pagar|Pag Restos a Pagar|*||R02|2"},
        {"valor recusado", "Erro|Despesa Extra|Despesa Extra|*||X005|5",
         "Erro|Pag Restos a Pagar|Pag Restos a Pagar|*||R02|2"},
    };
    despesasExtra();
    int n = 0;
    for (const Caso &c : casos) {
        const QString excecao = QStringLiteral("E_RECUSA_XD_%1").arg(++n);
        sql(QStringLiteral("CREATE EXCEPTION %1 '%2'").arg(excecao, QString::fromLatin1(c.mensagem)));
        sql(QStringLiteral("CREATE TRIGGER T_%1 FOR SIM_XD614 BEFORE INSERT AS BEGIN "
                           "IF (NEW.XD_NUM_DOC_CAIXA IN ('X005', 'R02')) THEN EXCEPTION %1; END")
                .arg(excecao));
        executa({39});
        // The filters remove the value notices and the missing-bank errors that this data raises
        // in each round. A percent sign without a digit after it is no marker for arg(), so the
        // LIKE patterns survive the substitution. Sorting by TABELA puts the movement's refusal
        // before that of the remains.
        EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CASE WHEN POSITION('%1' IN ERRO) > 0 "
                                        "THEN '*' ELSE ERRO END, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS "
                                        "WHERE ERRO NOT LIKE 'Valor do %' AND ERRO NOT LIKE 'Pagamento %' ORDER BY TABELA")
                             .arg(QString::fromLatin1(c.mensagem))),
                  (QStringList{QString::fromUtf8(c.extra), QString::fromUtf8(c.restos)}))
            << c.mensagem;
        // Eight rows less the two refused.
        EXPECT_EQ(linhas(QStringLiteral("SELECT LINHAS FROM SIM_ARQUIVOS WHERE CODARQ = '614'")), QStringList{"6"})
            << c.mensagem;
        sql(QStringLiteral("DROP TRIGGER T_%1").arg(excecao));
        sql("DELETE FROM SIM_XD614");
        sql("DELETE FROM SIM_ERROS");
        sql("DELETE FROM SIM_ARQUIVOS");
    }
}

// The whole expense block of a month through the monthly run, on July: commitment 0006 liquidated, partly
// reversed, annulled in part, funded by an agreement and paid by cheque with a retention; June's payroll 0003
// paid by transfer and reversed; one extra-budget expense and one remains payment of 2008. The writers of steps
// 26 to 37 are the real ones; the other steps, the clicked writers, the checker and the balance file are
// doubles that write nothing, so a clean month ends locked with the block's files alone.
TEST_F(Despesa2009Teste, TheWholeExpenseBlockOfJulyThroughTheRunAgainstItsHandWrittenFiles)
{
    sql("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO, ENTEXERCICIO) VALUES (1, 'PREFEITURA', 1, 2009)");
    sql("INSERT INTO ASSINATURASIM (ASSCOD) VALUES (1)");
    sql("INSERT INTO SIM_FP958 (FP_COMPETENCIA) VALUES ('072009')");
    // A register row of June, which is why the register is later read with a filter on July.
    sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('062009', '101', '2')");
    liquidacoes();
    ctx.Competencia = QStringLiteral("072009");
    ctx.PastaSaida = QDir(m_saida.path()).filePath(QStringLiteral("027/PRE/072009"));
    QDir().mkpath(ctx.PastaSaida);
    // The figures of 0006 hang together: 800 liquidated, 250 reversed, so 550 is liquidated again
    // and paid; 50 is retained and the cheque is for 500. Changing one of them means changing the
    // others and the fixtures.
    empenho(6, "0006", "2009-07-02", "02", "2003", "33903000", "1", "Material de julho", "800", 10, 50, "NULL", "NULL",
            "NULL");
    sql("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPO) VALUES (11, 6, '2009-07-05', 800, '1')");
    sql("INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR, LQARESPONSAVEL, LQAJUSTIFICATIVA) "
        "VALUES (11, 11, '2009-07-10', 250, 'Carlos Liquidante', 'Valor a maior')");
    sql("INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR, EMANOTA, EMAMODALIDADE, EMAHISTORICO) "
        "VALUES (11, 6, '2009-07-20', 100, '0101', '1', 'Sobra de material')");
    sql("INSERT INTO CONVENIOS (CONCOD, CONNUMERO, CONDATA) VALUES (14, '14/2009', '2009-03-10')");
    sql("UPDATE EMPENHO SET EMPCONVENIO = 14 WHERE EMPCOD = 6");
    sql("INSERT INTO EMPENHORECURSO (EMECOD, EMEEMPENHO, EMERECURSO, EMESEQUENCIAL, EMEVALOR, EMEOUTROSRECURSO) "
        "VALUES (11, 6, 'B', 1, 800, 'Convenio estadual')");
    // Payments: 1011 of 550.00 with 50.00 retained, its 500.00 by cheque; 1012 of the payroll by transfer.
    pessoa(62, "2", "Eva Tesoureira", "'62626262626'", "NULL", "Rua H", "Centro", "60000000", "CE", "NULL");
    sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01')");
    sql("INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO) VALUES (1, 1, 62, 2)");
    sql("INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGSUBEMPENHO, PAGDOC, PAGDATA, PAGVALOR) "
        "VALUES (11, 6, '001', '1011', '2009-07-15', 550)");
    // The payroll commitment is of June and was not staged by a June run here, but payment and
    // reversal fall in July and are sent by their own dates.
    sql("INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGSUBEMPENHO, PAGDOC, PAGDATA, PAGVALOR, PAGFOLHATIPO, "
        "PAGFOLHACOMP, PAGFOLHAEMI) VALUES (12, 3, '002', '1012', '2009-07-16', 100, 'FN', '2009-07-01', '2009-07-10')");
    sql("INSERT INTO RECEITA_ORC (REOCOD, REOVALOR, REOPAGAMENTO) VALUES (11, 50, 11)");
    sql("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'Banco Um')");
    sql("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1)");
    sql("INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV) VALUES (1, 1, '98765', 'X')");
    sql("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBACONTACREDITO, MBADATALANCA, MBATIPDOCUMENTO, "
        "MBANUMDOCUMENTO, MBADIGITO) VALUES (11, 500, 11, 1, '2009-07-15', '1', '31', '2')");
    // Movement type '2' marks the transfer, so this payment must give no cheque, while movement 11
    // of type '1' gives one.
    sql("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBACONTACREDITO, MBADATALANCA, MBATIPDOCUMENTO, "
        "MBANUMDOCUMENTO) VALUES (12, 100, 12, 1, '2009-07-16', '2', '40')");
    sql("INSERT INTO PAGAMENTOESTORNO (PAECOD, PAEPAGAMENTO, PAEDATA, PAERESPONSAVEL, PAEJUSTIFICATIVA) "
        "VALUES (11, 12, '2009-07-25', 'Contador Um', 'Folha em duplicidade')");
    // Extra-budget expense X101 and the remains of 2008 paid by R11, both from account 1.
    sql("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD) VALUES (1, 1101)");
    // Extra-budget expense and remains end up in the same file, 120 + 30 = 150.00 in two lines.
    // Their bank documents differ, '56' with digit 1 and '92', so they are not joined into one
    // row.
    sql("INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEPROCESSODESPESA, MOEDATA, MOEVALOR, MOECONTAEXTRA, MOEORGAO, "
        "MOEUNIDADE) VALUES (21, 'X101', '2009-07-08', 120, 1, '02', '01')");
    sql("INSERT INTO MOV_BANCO (MBACOD, MBACODRECDESEXT, MBACONTACREDITO, MBAVALOR, MBANUMDOCUMENTO, MBADIGITO, "
        "MBATIPDOCUMENTO) VALUES (21, 21, 1, 120, '56', '1', '1')");
    sql("INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEORGAOATUAL, RPEUNIDADEATUAL, RPEEXERCICIO) "
        "VALUES (11, '0800', '02', '01', 2008)");
    sql("INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA, RPGDOC, RPGVALOR) VALUES (11, 11, '2009-07-09', 'R11', "
        "30)");
    sql("INSERT INTO MOV_BANCO (MBACOD, MBARPPAGAMENTO, MBACONTACREDITO, MBAVALOR, MBANUMDOCUMENTO, MBATIPDOCUMENTO) "
        "VALUES (31, 11, 1, 30, '92', '1')");

    const std::vector<PassoOrdemSim> ordem = OrdemSim2009();
    RegistroEscritoresSim registro;
    QStringList duplos;
    // Builds a registry that answers for every writer step of the order. A button that occurs more
    // than once is registered the first time it is met, so the position of that first occurrence
    // decides whether it gets the real writer or a double.
    for (std::size_t i = 0; i < ordem.size(); ++i) {
        const PassoOrdemSim &p = ordem[i];
        if (p.tipo != PassoOrdemSim::Tipo::Escritor || registro.procura(p.botao, JanelaSimAntiga))
            continue;
        const EscritorSim *real = EscritoresSim().procura(p.botao, JanelaSimAntiga);
        // Positions 27 to 40 are the block under test. ASSERT_NE ends the test before the pointer
        // is dereferenced if a real writer is missing.
        if (i >= 27 && i <= 40) {
            ASSERT_NE(real, nullptr) << p.botao.toStdString();
            registro.registra(p.botao, *real, JanelaSimAntiga);
        } else {
            // The double notes its button and does nothing else. It holds its own copy of the
            // name, and duplos has to outlive the run, since it is held by reference.
            registro.registra(
                p.botao, [&duplos, b = p.botao](SimContexto &, platform::Database &) { duplos << b; },
                JanelaSimAntiga);
        }
    }
    registro.registra(ServicoBalanceteDespesaSim, [](SimContexto &, platform::Database &) {}, JanelaSimAntiga);
    SimOpcoesGeracao opcoes;
    opcoes.escritores = &registro;
    SimJanelaGeracao janela;
    // The run calls back into its window, so each callback gets a body, mostly an empty one. Only
    // the report callback keeps something, the tags it was given, and a month without problems
    // must leave that list empty.
    janela.habilitaGerar = [](bool) {};
    janela.habilitaSair = [] {};
    janela.focoMunicipio = [] {};
    janela.limpaIndicadores = [] {};
    janela.desabilitaBotoesApoio = [] {};
    janela.habilitaAposBloqueio = [] {};
    std::vector<int> relatorios;
    janela.relatorioErros = [&relatorios](int tag) { relatorios.push_back(tag); };
    janela.titulo = [](const QString &) {};
    ctx.mostraStatus = [](const QString &) {};
    ctx.mostraPasso = [](const QString &) {};
    ctx.mostraProgressoGeral = [](int) {};

    // Ending as Bloqueada is the strongest single check: the order was walked to its end, nothing
    // was reported and the month was closed. The success message with the folder is the only text
    // shown.
    EXPECT_EQ(GeraSim2009(ctx, db(), opcoes, janela), SimFimGeracao::Bloqueada);
    EXPECT_TRUE(relatorios.empty());
    EXPECT_EQ(prompt.texts(), QStringList{MensagemSucessoSim2009 + ctx.PastaSaida});
    // Shows that steps outside the block were reached too, through their doubles.
    EXPECT_TRUE(duplos.contains(QStringLiteral("Button8")));
    // The lock leaves one row that ends on the last day of the month, 31 July.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM FERIADO WHERE FERORIGEM = '1' AND "
                                         "FERDATAFINAL = '2009-07-31'"))
                  .toInt(),
              1);

    const QStringList nomes{"AE", "CP", "EG", "EL", "LQ", "NE", "NP", "PF", "RP", "XD"};
    QStringList esperados;
    for (const QString &n : nomes)
        esperados << n + QStringLiteral("200907.DCD");
    // The complete folder is compared, so a surplus file fails as much as a missing one. Invoices
    // are absent because no liquidation in July has one.
    EXPECT_EQ(QDir(ctx.PastaSaida).entryList(QDir::Files, QDir::Name), esperados);
    for (const QString &n : esperados)
        EXPECT_EQ(readAll(QDir(ctx.PastaSaida).filePath(n)),
                  readAll(fixturePath(QStringLiteral("sim/legacy/bloco2009/") + n)))
            << n.toStdString();
    // The payroll row has no sum here, since July liquidates no payroll, and being without code it
    // sorts first. Liquidations read 800 + 550 = 1350.00, payment notes 550 + 100 = 650.00.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS "
                                    "WHERE MESANO = '072009' ORDER BY CODARQ")),
              (QStringList{QStringLiteral("||||B|231Folha|"),
                           QStringLiteral("601|NE200907.DCD|NOTAS DE EMPENHOS|1|B|23|800,00"),
                           QStringLiteral("604|NP200907.DCD|NOTAS DE PAGAMNETO|2|B|23|650,00"),
                           QStringLiteral("605|CP200907.DCD|CHEQUES DAS NOTAS DE PAGAMNETO|1|B|23|"),
                           QStringLiteral("606|AE200907.DCD|NOTAS DE ANULAÇÃO DE EMPENHOS|1|B|23|"),
                           QStringLiteral("608|RP200907.DCD|ORIGEM DE RECURSO PARA EMPENHO|1|B|23|800,00"),
                           QStringLiteral("610|EL200907.DCD|ESTORNO DE LIQUIDAÇÃO|1|B|23|"),
                           QStringLiteral("611|EG200907.DCD|ESTORNO DE PAGAMENTO|1|B|23|"),
                           QStringLiteral("612|LQ200907.DCD|LIQUIDAÇÕES|2|B|23 Total|1.350,00"),
                           QStringLiteral("613|PF200907.DCD|PAGAMENTO DE FOLHAS|1|B|23|100,00"),
                           QStringLiteral("614|XD200907.DCD|DESPESAS EXTRA-RÇAMENTÁRIAS|2|B|23|150,00")}));
    // Every kind staged the month's rows under July, the RP file's rows in the origins' table.
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT 'NE', COUNT(*) FROM SIM_NE601 WHERE NE_COMPETENCIA = '072009' UNION ALL "
                  "SELECT 'LQ', COUNT(*) FROM SIM_LQ612 WHERE LQ_COMPETENCIA = '072009' UNION ALL "
                  "SELECT 'NP', COUNT(*) FROM SIM_NP604 WHERE NP_COMPETENCIA = '072009' UNION ALL "
                  "SELECT 'CP', COUNT(*) FROM SIM_CP605 WHERE CP_COMPETENCIA = '072009' UNION ALL "
                  "SELECT 'PF', COUNT(*) FROM SIM_PF613 WHERE PF_COMPETENCIA = '072009' UNION ALL "
                  "SELECT 'AE', COUNT(*) FROM SIM_AE606 WHERE AE_COMPETENCIA = '072009' UNION ALL "
                  "SELECT 'OR', COUNT(*) FROM SIM_OR608 WHERE OR_COMPETENCIA = '072009' UNION ALL "
                  "SELECT 'EL', COUNT(*) FROM SIM_EL610 WHERE EL_COMPETENCIA = '072009' UNION ALL "
                  "SELECT 'EG', COUNT(*) FROM SIM_EG611 WHERE EG_COMPETENCIA = '072009' UNION ALL "
                  "SELECT 'XD', COUNT(*) FROM SIM_XD614 WHERE XD_COMPETENCIA = '072009'")),
              (QStringList{"NE|1", "LQ|2", "NP|2", "CP|1", "PF|1", "AE|1", "OR|1", "EL|1", "EG|1", "XD|2"}));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());
}

// --- The audit resend of the 2009 layout -------------------------------------------

TEST(NumeroRearranjadoSim, PairsSwappedAndCharactersBeyondEightLost)
{
    // The text is cut into pairs and neighbouring pairs change places: 87 65 43 21 becomes 65 87
    // 21 43. A single character left over stays at the end, as in 54 32 1 to 32 54 1, and the
    // ninth of "987654321" is lost. Later tests rely on "0001" giving "0100" and "1002" giving
    // "0210".
    const struct {
        const char *numero, *rearranjado;
    } casos[] = {{"87654321", "65872143"}, {"4321", "2143"}, {"54321", "32541"}, {"987654321", "76983254"},
                 {"0001", "0100"}, {"7", "7"}, {"", ""}};
    for (const auto &c : casos)
        EXPECT_EQ(NumeroRearranjadoSim(QString::fromLatin1(c.numero)), QString::fromLatin1(c.rearranjado)) << c.numero;
}

namespace {

void executaAuditoria(SimContexto &ctx, platform::Database &db, const char *botao)
{
    // Runs one writer by its button name as an order of a single entry. The audit writers are
    // called this way because their place is in another order than the one executa indexes.
    ExecutaOrdemSim(ctx, db, {{PassoOrdemSim::Tipo::Escritor, QString::fromLatin1(botao), {}, {}, true}},
                    EscritoresSim(), JanelaSimAntiga);
}

} // namespace

TEST_F(Despesa2009Teste, TheAuditSendsTheIncreaseOfACommitmentStagedBeforeAndWholeOnesNoSendStaged)
{
    // The monthly send staged 0001 for less than the base holds now and 0002 for as much.
    sql("INSERT INTO SIM_NE601 (NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, NE_EMPENHO, NE_VALOR_EMPENHO, "
        "NE_COMPETENCIA, TPENVIO) VALUES ('02', '01', 20090612, '0001', 1500, '062009', 'M')");
    // Equal to the base, so 0002 must not be sent again. For 0001 the base holds 2000 against the
    // 1500 staged, and the difference of 500 goes out under the rearranged number 0100, because
    // 0001 is already taken. Commitment 0003 was staged by no send and goes whole.
    sql("INSERT INTO SIM_NE601 (NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, NE_EMPENHO, NE_VALOR_EMPENHO, "
        "NE_COMPETENCIA, TPENVIO) VALUES ('03', '01', 20090615, '0002', 100.5, '062009', 'M')");
    executaAuditoria(ctx, db(), "NE601_A2009");
    EXPECT_EQ(readAll(arquivo()), readAll(fixturePath(QStringLiteral("sim/legacy/despesa2009/NE200906-auditoria.DCD"))));
    // The control sum covers the monthly rows of the competence too.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS")),
              QStringList{QStringLiteral("601|NE200906.DCD|NOTAS DE EMPENHOS|2|B|23|2.400,50")});
    // The monthly rows must come out untouched. Together with the new ones they give the control
    // sum: 1500 + 100.5 + 500 + 300 = 2400.50, exactly what the base holds for June, while the
    // file has only the two new lines.
    EXPECT_EQ(linhas(QStringLiteral("SELECT NE_EMPENHO, NE_VALOR_EMPENHO, NE_SALDO_ANT_DOTACAO, NE_CPF_ORDENADOR, "
                                    "TPENVIO FROM SIM_NE601 ORDER BY TPENVIO, NE_EMPENHO")),
              (QStringList{"0003|300|3000|30000000002|A", "0100|500|5000|30000000002|A", "0001|1500|||M",
                           "0002|100.5|||M"}));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());
}

TEST_F(Despesa2009Teste, TheAuditsUnitFilterKeepsTheUnitsCommitmentsAndItsPayrollNaturesBySixCharacters)
{
    ctx.OrgaoUnidadeSim = QStringLiteral("0201");
    // Element 59 is a payroll for the monthly send, not for the audit.
    empenho(6, "0006", "2009-06-21", "02", "1001", "33905900", "1", "Pensoes", "40", 10, 51, "NULL", "NULL", "NULL");
    // An audit row of another unit left by the month's deletion by unit.
    sql("INSERT INTO SIM_NE601 (NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, NE_EMPENHO, NE_VALOR_EMPENHO, "
        "NE_COMPETENCIA, TPENVIO) VALUES ('03', '01', 20090615, '0002', 100.5, '062009', 'A')");
    executaAuditoria(ctx, db(), "NE601_A2009");
    // 0001 is a company, 0003 a payroll, and 0006 goes by the person's own document although the
    // monthly step would send the nature 33905900 as a payroll.
    EXPECT_EQ(linhas(QStringLiteral("SELECT NE_EMPENHO, NE_TIPO_DOC_CREDOR, NE_NUMERO_DOC_CREDOR FROM SIM_NE601 "
                                    "WHERE NE_CODIGO_ORGAO = '02' ORDER BY NE_EMPENHO")),
              (QStringList{"0001|1|50505050000150", "0003|6|Folha de Pagamento", "0006|2|51515151515"}));
    EXPECT_EQ(mostrados, (QStringList{"0001", "0003", "0006"}));
    // The three lines are the unit's, 2000 + 300 + 40, but the sum also takes in the 100.5 of the
    // other unit's row. File and register therefore differ by that row on purpose, and the last
    // check makes sure it is not in the file.
    EXPECT_EQ(linhas(QStringLiteral("SELECT LINHAS, SOMATORIO FROM SIM_ARQUIVOS")), QStringList{"3|2.440,50"});
    EXPECT_FALSE(readAll(arquivo()).contains("\"03\",\"01\""));
}

TEST_F(Despesa2009Teste, ACommitmentTheBaseHoldsTwiceIsComparedWithTheRowTheAuditStagedForTheFirst)
{
    // Same number, date and unit as commitment 3 with a value of 350. The first is staged whole
    // with 300; the second then finds that row and sends the difference of 50 under 0300. The
    // result depends on the first being staged before the second is looked at.
    empenho(7, "0003", "2009-06-20", "02", "1001", "31901600", "1", "Folha de junho", "350", 10, 52, "NULL", "NULL",
            "NULL");
    executaAuditoria(ctx, db(), "NE601_A2009");
    EXPECT_EQ(linhas(QStringLiteral("SELECT NE_EMPENHO, NE_VALOR_EMPENHO FROM SIM_NE601 WHERE NE_DATA_EMPENHO = "
                                    "20090620 ORDER BY NE_EMPENHO")),
              (QStringList{"0003|300", "0300|50"}));
}

TEST_F(Despesa2009Teste, TheAuditsLiquidationsAddUpAmongThemselvesBesideTheRowsOfOtherSends)
{
    liquidacoes();
    // The payroll's first row is of type XX; 0006's unit has no liquidator.
    sql("UPDATE LIQUIDACAOFOLHA SET LQFCOD = 9 WHERE LQFCOD = 1");
    // The order of the codes decides which payroll row is met first, so the valid one was moved to
    // 9 to make room for this one. The liquidation is still expected to count as a payroll with
    // its full 200.
    sql("INSERT INTO LIQUIDACAOFOLHA (LQFCOD, LQFLIQUIDACAO, LQFTIPO, LQFCOMPETENCIA, LQFEMISSAO) "
        "VALUES (1, 5, 'XX', '2009-05-01', '2009-06-18')");
    empenho(6, "0006", "2009-06-25", "04", "1001", "33903000", "1", "Sem liquidante", "10", 10, 50, "NULL", "NULL",
            "NULL");
    sql("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPO) VALUES (7, 6, '2009-06-26', 5, '1')");
    // What the monthly send staged of 0001 and 0002 on their days, and of the payroll before it grew.
    for (const char *m : {"('02', '01', '0001', 20090615, 150, 0)", "('03', '01', '0002', 20090616, 50, 0)",
                          "('02', '01', '0003', 20090620, 180, 180)"})
        sql(QStringLiteral("INSERT INTO SIM_LQ612 (LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, LQ_EMPENHO, LQ_DATA_LIQUIDACAO, "
                           "LQ_VALOR_LIQUIDADO, LQ_VALOR_FOLHA, LQ_COMPETENCIA, TPENVIO) VALUES ")
            + QString::fromLatin1(m).chopped(1) + QStringLiteral(", '062009', 'M')"));
    // Unlike the commitments, liquidations are not reduced by what other sends staged: 150, 50,
    // 25, 200, 10 and 5 go out whole, 440 in six lines. With the monthly 380 the register reaches
    // 820.00, and its payroll part is 180 + 200 = 380.00.
    executaAuditoria(ctx, db(), "LQ612_A2009");
    EXPECT_EQ(readAll(arquivo("LQ200906.DCD")),
              readAll(fixturePath(QStringLiteral("sim/legacy/despesa2009/LQ200906-auditoria.DCD"))));
    // The register sums every row of the competence, the monthly's too.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS")),
              (QStringList{QStringLiteral("612|LQ200906.DCD|LIQUIDAÇÕES|6|B|23 Total|820,00"),
                           QStringLiteral("||||B|231Folha|380,00")}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT LQ_EMPENHO, LQ_DATA_LIQUIDACAO, LQ_VALOR_LIQUIDADO, LQ_VALOR_FOLHA FROM "
                                    "SIM_LQ612 WHERE TPENVIO = 'M' ORDER BY LQ_EMPENHO")),
              (QStringList{"0001|20090615|150|0", "0002|20090616|50|0", "0003|20090620|180|180"}));
    // Commitment 0006 belongs to a unit without liquidator. The monthly step ends there with a
    // message; here its row is sent and nothing is asked.
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());
}

TEST_F(Despesa2009Teste, TheAuditsUnitFilterKeepsTheUnitsLiquidationsAndSumsTheWholeCompetence)
{
    liquidacoes();
    ctx.OrgaoUnidadeSim = QStringLiteral("0201");
    // An audit row of another unit left by the month's deletion by unit.
    sql("INSERT INTO SIM_LQ612 (LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, LQ_EMPENHO, LQ_DATA_LIQUIDACAO, "
        "LQ_VALOR_LIQUIDADO, LQ_VALOR_FOLHA, LQ_COMPETENCIA, TPENVIO) VALUES ('03', '01', '0002', 20090616, 50, 0, "
        "'062009', 'A')");
    executaAuditoria(ctx, db(), "LQ612_A2009");
    // Liquidations of the unit are shown one by one, so 0001 appears twice although its 120 and 30
    // end in a single row of 150.
    EXPECT_EQ(mostrados, (QStringList{"0001", "0001", "0003", "0004"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT LQ_EMPENHO, LQ_VALOR_LIQUIDADO FROM SIM_LQ612 WHERE LQ_CODIGO_ORGAO = '02' "
                                    "ORDER BY LQ_EMPENHO")),
              (QStringList{"0001|150", "0003|200", "0004|10"}));
    const QByteArray lido = readAll(arquivo("LQ200906.DCD"));
    // Line ends are counted to get the number of records. The sum in the register, 410.00, is 150
    // + 200 + 10 of the unit plus the 50 of the other unit's row, which the file must not contain.
    EXPECT_EQ(lido.count("\r\n"), 3);
    EXPECT_FALSE(lido.contains("\"03\",\"01\""));
    EXPECT_EQ(linhas(QStringLiteral("SELECT LINHAS, ORDEM, SOMATORIO FROM SIM_ARQUIVOS")),
              (QStringList{"3|23 Total|410,00", "|231Folha|200,00"}));
}

namespace {

// A payment note the monthly send (or no send) staged, naming its columns.
const char *const ColunasNotaStaged = "NP_CODIGO_ORGAO, NP_CODIGO_UNIDADE, NP_DATA_EMPENHO, NP_EMPENHO, NP_SUBEMPENHO, "
                                      "NP_NOTA, NP_DATA_NOTA, NP_VALOR_NOTA, NP_COMPETENCIA, TPENVIO, NP_ORIGEM, "
                                      "NP_CODIGO_PAGAMENTO";

} // namespace

TEST_F(Despesa2009Teste, TheAuditReconcilesThePaymentsWithTheNotesOtherSendsStagedAndReversesTheOnesGone)
{
    pagamentos();
    // The two reversals of June in the base, of 1001 and 1005, are sent along with those the
    // reconciliation creates, four in all: the others cancel 1002, whose value fell, and 1099,
    // which no longer exists.
    estornosPagamento();
    // 0001 was staged by the monthly send on the 11th: its notes and reversals of the base carry that date.
    sql("INSERT INTO SIM_NE601 (NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, NE_EMPENHO, NE_VALOR_EMPENHO, "
        "NE_COMPETENCIA, TPENVIO) VALUES ('02', '01', 20090611, '0001', 2000, '062009', 'M')");
    // 1001 grew from 450.00, 1002 fell from 700.00, 1003 is unchanged; 1099 is gone from the base, as are
    // 1098 (no send type) and 1097 (May).
    for (const char *n : {"('02', '01', 20090611, '0001', '001', '1001', 20090620, 450, '062009', 'M', 'O', 1)",
                          "('02', '01', 20090611, '0001', '002', '1002', 20090621, 700, '062009', 'M', 'O', 2)",
                          "('03', '01', 20090615, '0002', '001', '1003', 20090622, 100.5, '062009', 'M', 'O', 3)",
                          "('02', '01', 20090611, '0001', '003', '1099', 20090624, 80, '062009', 'M', 'O', 99)",
                          "('02', '01', 20090611, '0001', '004', '1098', 20090624, 10, '062009', NULL, 'O', 98)",
                          "('02', '01', 20090611, '0001', '005', '1097', 20090524, 10, '052009', 'M', 'O', 97)"})
        sql(QStringLiteral("INSERT INTO SIM_NP604 (%1) VALUES ").arg(QString::fromLatin1(ColunasNotaStaged))
            + QString::fromLatin1(n));
    // The payment writer has to run first, since it stages the reversal of 1002, and the second
    // writer puts the staged reversals into the file.
    executaAuditoria(ctx, db(), "NP604_A2009");
    executaAuditoria(ctx, db(), "EG611_A2009");
    EXPECT_EQ(readAll(arquivo("NP200906.DCD")),
              readAll(fixturePath(QStringLiteral("sim/legacy/despesa2009/NP200906-auditoria.DCD"))));
    EXPECT_EQ(readAll(arquivo("EG200906.DCD")),
              readAll(fixturePath(QStringLiteral("sim/legacy/despesa2009/EG200906-auditoria.DCD"))));
    // The NP sum covers every note of the competence; no movement check, no problem.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS "
                                    "ORDER BY CODARQ")),
              (QStringList{"604|NP200906.DCD|3|B|23|1.890,50", "611|EG200906.DCD|4|B|23|"}));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());
    // The notes of other sends stay as they were.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*), SUM(NP_VALOR_NOTA) FROM SIM_NP604 WHERE TPENVIO IS DISTINCT "
                                    "FROM 'A'")),
              QStringList{"6|1350.5"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_EG611 WHERE TPENVIO = 'A' AND EG_COMPETENCIA = "
                                    "'062009'")),
              QStringList{"4"});
}

TEST_F(Despesa2009Teste, TheAuditsRefusedNotesByTheirRulesAndTheReversalOfTheNoteSentBeforeAllTheSame)
{
    pagamentos();
    // 1002 fell from 700.00: its note goes under 0210 with a reversal of 1002.
    sql(QStringLiteral("INSERT INTO SIM_NP604 (%1) VALUES ('02', '01', 20090612, '0001', '002', '1002', 20090621, "
                       "700, '062009', 'M', 'O', 2)")
            .arg(QString::fromLatin1(ColunasNotaStaged)));
    struct Caso {
        const char *mensagem;
        const char *nova;         // the refusal of 1001, staged by no send; empty: none
        const char *rearranjada;  // the refusal of 0210
    };
    // For a note not staged before, only the missing reference is recorded, while for a rearranged
    // one each kind of refusal is an error. The details differ as well: the new note names its
    // commitment, the rearranged one the note it replaces.
    const Caso casos[] = {
        {"violation of FOREIGN KEY constraint",
         "Erro|604-Notas de Pagamen|Empenhos|Registro não localizado na Tabela de Empenhos|1001|0001|1",
         "Erro|604-Notas de Pagamen|Empenhos|Registro não localizado na Tabela de Empenhos|0210|1002|2"},
        {"violation of PRIMARY or UNIQUE KEY constraint", "", "Erro|604-Notas de Pagamen|Empenhos|*|0210|1002|2"},
        {"valor recusado", "", "Erro|604-Notas de Pagamen|Empenhos|*|0210|1002|2"},
    };
    int n = 0;
    for (const Caso &c : casos) {
        const QString excecao = QStringLiteral("E_RECUSA_NP_%1").arg(++n);
        sql(QStringLiteral("CREATE EXCEPTION %1 '%2'").arg(excecao, QString::fromLatin1(c.mensagem)));
        // 0210 is 1002 with its pairs swapped. Refusing both numbers leaves 1003 and 1004, which
        // no send had staged and which go whole.
        sql(QStringLiteral("CREATE TRIGGER T_%1 FOR SIM_NP604 BEFORE INSERT AS BEGIN "
                           "IF (NEW.NP_NOTA IN ('1001', '0210')) THEN EXCEPTION %1; END")
                .arg(excecao));
        executaAuditoria(ctx, db(), "NP604_A2009");
        QStringList esperados;
        if (*c.nova)
            esperados << QString::fromUtf8(c.nova);
        esperados << QString::fromUtf8(c.rearranjada);
        EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CASE WHEN POSITION('%1' IN ERRO) > 0 "
                                        "THEN '*' ELSE ERRO END, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS "
                                        "ORDER BY LINHA")
                             .arg(QString::fromLatin1(c.mensagem))),
                  esperados)
            << c.mensagem;
        EXPECT_EQ(linhas(QStringLiteral("SELECT NP_NOTA FROM SIM_NP604 WHERE TPENVIO = 'A' ORDER BY NP_NOTA")),
                  (QStringList{"1003", "1004"}))
            << c.mensagem;
        // The old note of 1002 is reversed even though its replacement was refused, dated 21 June
        // as the note itself.
        EXPECT_EQ(linhas(QStringLiteral("SELECT EG_NP_ESTORNADA, EG_DATA_ESTORNO, EG_JUSTIFICATIVA FROM SIM_EG611")),
                  QStringList{QStringLiteral("1002|20090621|Regularização do Pagamneto")})
            << c.mensagem;
        sql(QStringLiteral("DROP TRIGGER T_%1").arg(excecao));
        // Only audit rows are deleted; the monthly note of 700 has to remain, because the next
        // round compares with it again.
        for (const char *t : {"DELETE FROM SIM_NP604 WHERE TPENVIO = 'A'", "DELETE FROM SIM_EG611",
                              "DELETE FROM SIM_ERROS", "DELETE FROM SIM_ARQUIVOS"})
            sql(QString::fromLatin1(t));
    }
}

TEST_F(Despesa2009Teste, WithoutTreasurerTheAuditEndsAtTheFirstPaymentAndWritesNoLaterFileOrMonth)
{
    liquidacoes();
    pagamentos();
    estornosPagamento();
    sql("DELETE FROM UNIDADEGESTORAASSINATURA");
    // The run from June with its liquidation, payment and reversal writers; a double records the other kinds.
    RegistroEscritoresSim registro;
    QStringList chamados;
    // The order is the audit's own and covers more than one month, so the doubles note the
    // competence beside the button. That is what later shows in which month the run stopped.
    for (const PassoOrdemSim &p : OrdemAuditoriaSim(LayoutAuditoriaSim::Sim2009, QStringLiteral("2009"), true, false)) {
        if (p.botao == u"LQ612_A2009" || p.botao == u"NP604_A2009" || p.botao == u"EG611_A2009") {
            registro.registra(p.botao, *EscritoresSim().procura(p.botao, JanelaSimAntiga), JanelaSimAntiga);
            continue;
        }
        registro.registra(
            p.botao,
            [&chamados, b = p.botao](SimContexto &c, platform::Database &) { chamados << b + u'@' + c.Competencia; },
            JanelaSimAntiga);
    }
    OpcoesAuditoriaSim opcoes;
    opcoes.mes = 6;
    opcoes.exercicio = QStringLiteral("2009");
    opcoes.escritores = &registro;
    JanelaAuditoriaSim janela;
    // Answers a question of the run with yes before it starts; without it there would be no answer
    // prepared.
    prompt.answer(true);
    EXPECT_EQ(GeraAuditoriaSim(ctx, db(), LayoutAuditoriaSim::Sim2009, opcoes, janela), FimAuditoriaSim::Parada);
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("Não encontrado TESOUREIRO para Unidade Oçamentária 0201"));
    // The last double called belongs to June and comes before the payments. Nothing after them,
    // neither a writer of June nor one of a later month, was reached.
    EXPECT_EQ(chamados.last(), QStringLiteral("OR608_A2009@062009"));
    const QDir pasta(ctx.PastaSaida);
    // The liquidation file was finished before the stop and is kept along with its register rows.
    // The payment notes leave neither staged rows nor a file, so the check for the treasurer comes
    // before the first insert.
    EXPECT_EQ(pasta.entryList(QDir::Files), QStringList{"LQ200906.DCD"});
    EXPECT_TRUE(linhas(QStringLiteral("SELECT NP_NOTA FROM SIM_NP604")).isEmpty());
    EXPECT_EQ(linhas(QStringLiteral("SELECT ARQUIVO, ORDEM FROM SIM_ARQUIVOS")),
              (QStringList{"LQ200906.DCD|23 Total", "|231Folha"}));
}

TEST_F(Despesa2009Teste, TheAuditsUnitFilterKeepsTheUnitsPaymentsNotesAndReversals)
{
    pagamentos();
    estornosPagamento();
    ctx.OrgaoUnidadeSim = QStringLiteral("0201");
    // Notes gone from the base, of the unit and of 03 01; audit rows of 03 01 left by the deletion by unit.
    for (const char *n : {"('02', '01', 20090612, '0001', '003', '1099', 20090624, 80, '062009', 'M', 'O', 99)",
                          "('03', '01', 20090615, '0002', '002', '1098', 20090624, 10, '062009', 'M', 'O', 98)",
                          "('03', '01', 20090615, '0002', '001', '1003', 20090622, 100.5, '062009', 'A', 'O', 3)"})
        sql(QStringLiteral("INSERT INTO SIM_NP604 (%1) VALUES ").arg(QString::fromLatin1(ColunasNotaStaged))
            + QString::fromLatin1(n));
    // A reversal of the other unit that is already staged, to show that the file is filtered by
    // unit and does not simply take what the table holds for the month.
    sql("INSERT INTO SIM_EG611 (EG_CODIGO_ORGAO, EG_CODIGO_UNIDADE, EG_EMPENHO, EG_NP_ESTORNADA, EG_COMPETENCIA, "
        "TPENVIO) VALUES ('03', '01', '0002', '1097', '062009', 'A')");
    // 1098 is gone from the base just like 1099, but belongs to 03 01 and must not be reversed.
    // Payment 1003 of that unit is likewise not sent again.
    executaAuditoria(ctx, db(), "NP604_A2009");
    executaAuditoria(ctx, db(), "EG611_A2009");
    EXPECT_EQ(linhas(QStringLiteral("SELECT NP_NOTA FROM SIM_NP604 WHERE TPENVIO = 'A' AND NP_CODIGO_ORGAO = '02' "
                                    "ORDER BY NP_NOTA")),
              (QStringList{"1001", "1002", "1004"}));
    // The reason of the first reversal has lost its quotes and outer blanks, the NULL one is
    // empty, and the reversal created for the missing note brings a text of its own.
    EXPECT_EQ(linhas(QStringLiteral("SELECT EG_NP_ESTORNADA, EG_JUSTIFICATIVA FROM SIM_EG611 WHERE EG_CODIGO_ORGAO = "
                                    "'02' ORDER BY EG_NP_ESTORNADA")),
              (QStringList{"1001|Pago em duplicidade", "1005|", "1099|Regularização de Pagamento Cancelado"}));
    // The vanished note is shown by its own number and comes first; the two reversals of the base
    // follow by the number of their commitment.
    EXPECT_EQ(mostrados, (QStringList{"1099", "0001", "0004"}));
    const QByteArray np = readAll(arquivo("NP200906.DCD")), eg = readAll(arquivo("EG200906.DCD"));
    EXPECT_EQ(np.count("\r\n"), 3);
    EXPECT_EQ(eg.count("\r\n"), 3);
    EXPECT_FALSE(np.contains("\"03\",\"01\""));
    EXPECT_FALSE(eg.contains("\"03\",\"01\""));
    // The NP sum still covers the competence's every note.
    EXPECT_EQ(linhas(QStringLiteral("SELECT SOMATORIO FROM SIM_ARQUIVOS WHERE CODARQ = '604'")),
              QStringList{"1.190,50"});
}
