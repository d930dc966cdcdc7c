// A month of the 2009 audit through the run itself, every kind real: the
// monthly send of November staged first by the monthly writers, the base
// changed afterwards, then the audit from November, whose expense documents
// are compared with files written by hand.
#include "platform/Database.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimContexto.h"
#include "sim/legacy/AuditoriaSim.h"
#include "sim/legacy/Sim2009.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::ExecutaTeste;
using testing_support::fixturePath;
using testing_support::readAll;

namespace {

// Kept in name order because it is compared whole with directory listings sorted by QDir::Name; a
// new entry must go in its alphabetical place. The same list drives the loops that compare
// contents, and the unit filter test takes its own copy before dropping RP.
const QStringList ArquivosDocumentos{"AE200911.DCD", "EG200911.DCD", "IF200911.DCD", "LQ200911.DCD",
                                     "NE200911.DCD", "NF200911.DCD", "NP200911.DCD", "RP200911.DCD"};

// Municipality 027, units 01 02 and 02 01 (appropriations 10 and 20), one
// creditor. What the monthly send of November staged: commitments
// 87654321 (200.00), 12345678 (200.00), 11223344 (80.00) and 0003
// (3000.00) of 01 02 and 0002 (40.00) of 02 01; 87654321's resource and
// liquidation with the electronic invoice 5501 and its items 001 to 003;
// the notes 1101 to 1104 of 0003 (700.00 each) and 1106 of 0002. Since
// then the base holds 87654321 at 260.00 and 12345678 at 150.00, lost
// 11223344, 0002, its note and note 1103, and paid 1101 with 750.00 and
// 1102 with 640.00; it gained 0001 of 02 01 (500.00) with two resources, an
// annulment, two liquidations of one day with the invoice P 123 and an item
// each, and its note 1105, reversed.
class MesDocumentosAuditoria2009 : public ::testing::Test {
protected:
    // Runs anew for each test, and the order is the scenario itself: the registers and November
    // rows come first, the monthly send stages them, and only then does the base change. Changing
    // the base before the send would leave no differences to find. A failed ASSERT in envioMensal
    // returns only from that method, so mudancas still runs, but googletest then skips the test
    // body.
    MesDocumentosAuditoria2009()
    {
        ctx.PorGoverno = false;
        ctx.CodigoMunicipio = QStringLiteral("027");
        ctx.CnpjEntidadeSim = QStringLiteral("07000000000100");
        ctx.CepEntidadeSim = QStringLiteral("62000000");
        ctx.Exercicio = 2009;
        ctx.TipoEntidadeSim = 1;
        // The monthly rows carry M in TPENVIO and the audit's carry A, although both runs share
        // this ctx. The queries of the tests tell the two sets apart by that column.
        ctx.TipoEnvioSim = QStringLiteral("M");
        base();
        envioMensal();
        mudancas();
    }

    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &comando) { ExecutaTeste(db(), comando); }
    QStringList linhas(const QString &consulta) { return testing_support::linhasConsulta(db(), consulta); }

    void pessoa(int cod, const char *tipo, const char *nome, const char *documento)
    {
        // Type 1 puts the document in PESCNPJ and any other type in PESCPF, so pessoa(60, "2",
        // ...) fills PESCPF. The column name is substituted first, as the lowest placeholder, then
        // the code and then the three texts. The texts go between quotes unescaped, so they cannot
        // contain an apostrophe.
        sql(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, %1, PESENDERECO, PESBAIRRO, PESCEP, "
                           "PESCIDADE, PESUF, PESTELEFONE, PESCGF, PESINSCMUNICIPAL) VALUES (%2, '%3', '%4', '%5', "
                           "'Rua A, 10', 'Centro', '62010000', '2304400', 'CE', '8836110000', '06.123.456-7', '12')")
                .arg(QLatin1String(*tipo == '1' ? "PESCNPJ" : "PESCPF"))
                .arg(cod)
                .arg(QString::fromLatin1(tipo), QString::fromLatin1(nome), QString::fromLatin1(documento)));
    }
    void empenho(int cod, const char *numero, const char *data, const char *orgao, const char *unidade,
                 const char *historico, const char *valor, int dotacao)
    {
        // The creditor is fixed at person 50 and EMPCONVENIO at 0, so a commitment with an
        // agreement needs an UPDATE afterwards. The value is placed without quotes and must be a
        // valid SQL number, with a point for decimals.
        sql(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPORGAO, EMPUNIDADE, EMPFUNCAO, "
                           "EMPSUBFUNCAO, EMPPROGRAMA, EMPPA, EMPSUBPA, EMPNATUREZA, EMPMODALIDADE, EMPHISTORICO, "
                           "EMPVALOR, EMPDOTACAO, EMPPESSOA, EMPCONVENIO) VALUES (%1, '%2', '%3', '%4', '%5', '04', "
                           "'122', '0002', '2003', '0000', '33903000', '1', '%6', %7, %8, 50, 0)")
                .arg(cod)
                .arg(QString::fromLatin1(numero), QString::fromLatin1(data), QString::fromLatin1(orgao),
                     QString::fromLatin1(unidade), QString::fromLatin1(historico), QString::fromLatin1(valor))
                .arg(dotacao));
    }
    void pagamento(int cod, int empenho, const char *sub, const char *doc, const char *data, const char *valor)
    {
        // The second argument is the EMPCOD, not the commitment's printed number: pagamento(3, 4,
        // "003", "1103", ...) is note 1103 of commitment 0003, whose code is 4.
        sql(QStringLiteral("INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGSUBEMPENHO, PAGDOC, PAGDATA, PAGVALOR) "
                           "VALUES (%1, %2, '%3', '%4', '%5', %6)")
                .arg(cod)
                .arg(empenho)
                .arg(QString::fromLatin1(sub), QString::fromLatin1(doc), QString::fromLatin1(data),
                     QString::fromLatin1(valor)));
    }
    // LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPONOTA, LIQSUBTIPONOTA, LIQNUMERONOTA, LIQDATANOTA,
    // LIQDESCONTONOTA, LIQNUMEROSELO, LIQNUMEROFORMULARIO, LIQLIMITENOTA, LIQSERIESELO, LIQNFEAUTORIZACAO,
    // LIQNFECHAVEACESSO, LIQNFECHAVEVERIFICACAO
    void liquidacao(const char *valores)
    {
        // The caller's string must hold exactly 16 values in the order listed above, with its own
        // quotes and NULLs; LIQTIPO is always 1 and closes the row. One string lets optional
        // columns be NULL without a parameter for each.
        sql(QStringLiteral("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPONOTA, "
                           "LIQSUBTIPONOTA, LIQNUMERONOTA, LIQDATANOTA, LIQDESCONTONOTA, LIQNUMEROSELO, "
                           "LIQNUMEROFORMULARIO, LIQLIMITENOTA, LIQSERIESELO, LIQNFEAUTORIZACAO, LIQNFECHAVEACESSO, "
                           "LIQNFECHAVEVERIFICACAO, LIQTIPO) VALUES (%1, '1')")
                .arg(QString::fromLatin1(valores)));
    }
    // LQICOD, LQILIQUIDACAO, LQIITEM, LQIQUANTIDADE, LQIVALORUNITARIO, LQIVALORTOTALITEM
    void item(const char *valores)
    {
        // Six values in the order above. LQIITEM points at ITENS_DESP, so two rows of one
        // liquidation may repeat it; the row's own key is LQICOD.
        sql(QStringLiteral("INSERT INTO LIQUIDACAOITEM (LQICOD, LQILIQUIDACAO, LQIITEM, LQIQUANTIDADE, "
                           "LQIVALORUNITARIO, LQIVALORTOTALITEM) VALUES (%1)")
                .arg(QString::fromLatin1(valores)));
    }

    void base()
    {
        sql("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (23, 'CE')");
        sql("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (2304400, 23, 'Sobral')");
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('01', '02')");
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('02', '01')");
        sql("INSERT INTO SIM_OD109 (OD_COD_UNIDADE_GESTORA, OD_CODIGO_ORGAO, OD_CODIGO_UNIDADE, OD_CPF, "
            "OD_DATA_INICIO_GESTAO, OD_COMPETENCIA) VALUES (1, '01', '02', '30000000001', 20090102, '012009')");
        sql("INSERT INTO SIM_OD109 (OD_COD_UNIDADE_GESTORA, OD_CODIGO_ORGAO, OD_CODIGO_UNIDADE, OD_CPF, "
            "OD_DATA_INICIO_GESTAO, OD_COMPETENCIA) VALUES (1, '02', '01', '30000000002', 20090102, '012009')");
        sql("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTVALOR) VALUES (10, '01', '02', 10000)");
        sql("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTVALOR) VALUES (20, '02', '01', 5000)");
        pessoa(50, "1", "Construtora Sobral Ltda", "50505050000150");
        pessoa(60, "2", "Carlos Liquidante", "60606060606");
        pessoa(61, "2", "Dora Contadora", "61616161616");
        pessoa(62, "2", "Eva Tesoureira", "62626262626");
        sql("INSERT INTO UND_ORC_LIQUIDANTES (UOLCOD, UOLPESSOA, UOLORGAO, UOLUNIDADE) VALUES (1, 60, '01', '02')");
        sql("INSERT INTO UND_ORC_LIQUIDANTES (UOLCOD, UOLPESSOA, UOLORGAO, UOLUNIDADE) VALUES (2, 61, '02', '01')");
        sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01')");
        // The treasurer, person 62. The test that deletes this row makes the audit stop at the
        // first payment with a message that none was found for unit 0102.
        sql("INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO) VALUES (1, 1, 62, 2)");
        sql("INSERT INTO SERIE_NOTA_FISCAL (SNFCOD, SNFNOME) VALUES (1, 'A1')");
        sql("INSERT INTO UNIDADE_MEDIDA (UNMCOD, UNMNOME) VALUES (1, 'SACO')");
        sql("INSERT INTO UNIDADE_MEDIDA (UNMCOD, UNMNOME) VALUES (2, 'METRO CUBICO')");
        sql("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA) VALUES (1, 'CIMENTO PORTLAND', 1)");
        sql("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA) VALUES (2, 'AREIA', 2)");
        // No November commitment refers to this agreement, as empenho() writes 0; mudancas links
        // it to commitment 0001 later.
        sql("INSERT INTO CONVENIOS (CONCOD, CONNUMERO, CONDATA) VALUES (14, '14/2009', '2009-03-10')");

        // November as the monthly send saw it.
        empenho(1, "87654321", "2009-11-05", "01", "02", "Material de expediente", "200", 10);
        // Lowered to 150 after the send. No annulment is recorded for it in the base, yet it
        // accounts for one of the two annulment lines expected for 01 02; the deleted 11223344
        // accounts for the other.
        empenho(2, "12345678", "2009-11-06", "01", "02", "Servicos de limpeza", "200", 10);
        empenho(3, "11223344", "2009-11-07", "01", "02", "Manutencao de veiculos", "80", 10);
        empenho(4, "0003", "2009-11-03", "01", "02", "Obras de pavimentacao", "3000", 10);
        // Code 5 is left free for commitment 0001, which mudancas adds after the send. This
        // commitment and its note 1106, both of 40, exist only so that they can vanish.
        empenho(6, "0002", "2009-11-04", "02", "01", "Combustivel", "40", 20);
        sql("INSERT INTO EMPENHORECURSO (EMECOD, EMEEMPENHO, EMERECURSO, EMESEQUENCIAL, EMEVALOR, EMEOUTROSRECURSO) "
            "VALUES (1, 1, 'A', 1, 200, 'Recursos proprios')");
        liquidacao("1, 1, '2009-11-15', 100, 'X', 'E', '5501', '2009-11-15', NULL, NULL, NULL, NULL, NULL, "
                   "' 123-456 ', '23091112345678901234567890123456789012345678', 'ABC123'");
        // The three totals, 50 + 35 + 15, add up to the liquidation's 100, which has no discount.
        // The third row repeats product 1, so the items cannot be told apart by product code.
        item("1, 1, 1, 2, 25, 50");
        item("2, 1, 2, 3.5, 10, 35");
        item("3, 1, 1, 1, 15, 15");
        // Four notes of 700 take 2800 of the 3000 committed. Each then meets a different fate:
        // 1101 rises, 1102 falls, 1103 is deleted and 1104 stays as sent.
        pagamento(1, 4, "001", "1101", "2009-11-20", "700");
        pagamento(2, 4, "002", "1102", "2009-11-21", "700");
        pagamento(3, 4, "003", "1103", "2009-11-22", "700");
        pagamento(4, 4, "004", "1104", "2009-11-23", "700");
        pagamento(6, 6, "001", "1106", "2009-11-08", "40");
    }

    // The monthly writers of November's documents, in a folder of their own;
    // their register rows and warnings are not the audit's.
    void envioMensal()
    {
        QDir().mkpath(m_mensal.path());
        ctx.Competencia = QStringLiteral("112009");
        ctx.PastaSaida = m_mensal.path();
        std::vector<PassoOrdemSim> passos;
        // The outer loop walks the run's own order, so the chosen steps keep that order whatever
        // the sequence of the inner list. Annulments and reversals are left out of the list
        // because base() creates none.
        for (const PassoOrdemSim &p : OrdemSim2009())
            for (const char *tipo : {"NE601", "LQ612", "NF602", "IF603", "NP604", "OR608"})
                if (p.botao == EscritorSim2009(QString::fromLatin1(tipo)))
                    passos.push_back(p);
        // Fails at once if one of the six types no longer matches a step, instead of staging less
        // and letting the audit comparisons fail for an unclear reason.
        ASSERT_EQ(passos.size(), 6u);
        ExecutaOrdemSim(ctx, db(), passos, EscritoresSim(), JanelaSimAntiga);
        // Five is every commitment in base(): codes 1 to 4 and 6. It proves that the audit has a
        // monthly send to be compared with.
        ASSERT_EQ(linhas(QStringLiteral("SELECT TPENVIO, COUNT(*) FROM SIM_NE601 GROUP BY TPENVIO")),
                  QStringList{"M|5"});
        // The tests compare the contents of these two tables in full, or expect no errors at all,
        // so rows left by the monthly run would be mixed with the audit's. The staged SIM_ rows
        // must stay, being what the audit compares the base with.
        sql("DELETE FROM SIM_ARQUIVOS");
        sql("DELETE FROM SIM_ERROS");
    }

    void mudancas()
    {
        // A rise of 60 over the staged 200. It reaches the audit as that difference: the control
        // sum of commitments grows by 60 for this one, not by 260.
        sql("UPDATE EMPENHO SET EMPVALOR = 260 WHERE EMPCOD = 1");
        sql("UPDATE EMPENHO SET EMPVALOR = 150 WHERE EMPCOD = 2");
        // The notes go before their commitments, so that no payment is left pointing at a deleted
        // commitment. Note 1103 belongs to 0003, which remains; 1106 goes together with 0002.
        sql("DELETE FROM PAGAMENTO WHERE PAGCOD IN (3, 6)");
        sql("DELETE FROM EMPENHO WHERE EMPCOD IN (3, 6)");
        sql("UPDATE PAGAMENTO SET PAGVALOR = 750 WHERE PAGCOD = 1");
        // A fall is treated unlike a rise: 1102 is reversed and sent again at its full 640, while
        // 1101 only adds its 50. That gives the 690 which unit 01 02 brings to the sum of
        // payments.
        sql("UPDATE PAGAMENTO SET PAGVALOR = 640 WHERE PAGCOD = 2");
        empenho(5, "0001", "2009-11-10", "02", "01", "Aquisicao de cimento", "500", 20);
        sql("UPDATE EMPENHO SET EMPCONVENIO = 14 WHERE EMPCOD = 5");
        // The two resources, 300 and 200, cover the whole 500 of commitment 0001. They are the
        // audit's only resource rows, which is why a filter on 01 02 yields no RP file.
        sql("INSERT INTO EMPENHORECURSO (EMECOD, EMEEMPENHO, EMERECURSO, EMESEQUENCIAL, EMEVALOR, EMEOUTROSRECURSO) "
            "VALUES (2, 5, 'B', 1, 300, '  Convenio estadual  ')");
        sql("INSERT INTO EMPENHORECURSO (EMECOD, EMEEMPENHO, EMERECURSO, EMESEQUENCIAL, EMEVALOR, EMEOUTROSRECURSO) "
            "VALUES (3, 5, 'C', 2, 200, 'Contrapartida')");
        sql("INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR, EMANOTA, EMAMODALIDADE, "
            "EMAHISTORICO) VALUES (1, 5, '2009-11-20', 100, '0001', '1', 'Anulacao parcial')");
        // This liquidation and the next share day, commitment and invoice, and the audit joins
        // them: one liquidation line of 120 + 80 = 200 and one invoice line.
        liquidacao("2, 5, '2009-11-18', 120, 'P', 'N', '123', '2009-11-17', 10, '456', 'F1', '2009-12-31', 1, NULL, "
                   "NULL, NULL");
        liquidacao("3, 5, '2009-11-18', 80, 'P', 'N', '123', '2009-11-17', 5, '456', 'F1', '2009-12-31', 1, NULL, "
                   "NULL, NULL");
        // The items are worth the liquidation plus its discount: 4 x 32.5 = 130 = 120 + 10, and 5
        // x 17 = 85 = 80 + 5. The joined invoice therefore counts 215 in the control sum, not 200.
        item("4, 2, 1, 4, 32.5, 130");
        item("5, 3, 2, 5, 17, 85");
        pagamento(5, 5, "001", "1105", "2009-11-25", "150");
        sql("INSERT INTO PAGAMENTOESTORNO (PAECOD, PAEPAGAMENTO, PAEDATA, PAERESPONSAVEL, PAEJUSTIFICATIVA) "
            "VALUES (1, 5, '2009-11-28', 'Contador Um', '  Pago em duplicidade  ')");
    }

    // The audit run from November, answering the opening question.
    FimAuditoriaSim auditoria(bool documentos)
    {
        // The answer must be queued before the run asks for it. Each call queues one, so a test
        // can run the audit several times.
        prompt.answer(documentos);
        OpcoesAuditoriaSim opcoes;
        // Only the first month is given; the run goes on to December, whose folder the closing
        // message names.
        opcoes.mes = 11;
        opcoes.exercicio = QStringLiteral("2009");
        JanelaAuditoriaSim janela;
        return GeraAuditoriaSim(ctx, db(), LayoutAuditoriaSim::Sim2009, opcoes, janela);
    }
    QString pasta(const char *competencia, const QString &filtro = QString()) const
    {
        // A unit filter adds a level before ac: pasta("112009", "0102") ends in
        // 2009/0102/ac/112009, and without a filter the path ends in 2009/ac/112009.
        return m_raiz.path() + QStringLiteral("/quarvo/sim/027/pre/2009/")
               + (filtro.isEmpty() ? QString() : filtro + u'/') + QStringLiteral("ac/")
               + QString::fromLatin1(competencia);
    }
    static QByteArray esperado(const QString &nome)
    {
        return readAll(fixturePath(QStringLiteral("sim/legacy/auditoria2009/mes/") + nome));
    }
    // The lines of a hand-written file of one organ and unit.
    static QByteArray daUnidade(const QString &nome, const QByteArray &orgao, const QByteArray &unidade)
    {
        QByteArray r;
        // The quoted organ and unit are matched together with the 200900 field before them, so the
        // same digits elsewhere in a line do not select it. The empty piece after the last newline
        // does not match either, and each kept line gets its newline back.
        const QByteArray marca = ",200900,\"" + orgao + "\",\"" + unidade + "\",";
        for (const QByteArray &l : esperado(nome).split('\n'))
            if (l.contains(marca))
                r += l + '\n';
        return r;
    }

    testing_support::TempRoot m_raiz;
    testing_support::TempDatabase m_temp;
    // Separate from m_raiz, so the files of the monthly send never appear in the folders the tests
    // list.
    QTemporaryDir m_mensal;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
};

} // namespace

TEST_F(MesDocumentosAuditoria2009, TheMonthsEightDocumentFilesInItsAuditFolderByteForByte)
{
    EXPECT_EQ(auditoria(true), FimAuditoriaSim::Concluida);
    // Exactly two texts are expected, so any warning shown on the way would fail here.
    EXPECT_EQ(prompt.texts(), (QStringList{PerguntaAuditoriaSim,
                                           QStringLiteral("Sim Gerado com Sucesso! Arquivos salvos na Pasta ")
                                               + pasta("122009")}));
    EXPECT_EQ(QDir(pasta("112009")).entryList(QDir::Files, QDir::Name), ArquivosDocumentos);
    for (const QString &nome : ArquivosDocumentos)
        EXPECT_EQ(readAll(pasta("112009") + u'/' + nome), esperado(nome)) << nome.toStdString();
    // December holds none of November's documents.
    EXPECT_TRUE(QDir(pasta("122009")).entryList(QDir::Files).isEmpty());
    // The control sums cover every row of the competence, the monthly send's too; the extra-budget kinds
    // register their files without lines.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS "
                                    "WHERE MESANO = '112009' ORDER BY CODARQ NULLS FIRST, ORDEM")),
              (QStringList{QStringLiteral("||||B|231Folha|"),
                           QStringLiteral("304|DX200911.BAL|BALANCETE DE DESPESAS EXTRA-ORÇAMENTÁRIAS||B|22|"),
                           QStringLiteral("601|NE200911.DCD|NOTAS DE EMPENHOS|2|B|23|4.080,00"),
                           QStringLiteral("602|NF200911.DCD|NOTAS FISCAIS|2|B|23|415,00"),
                           QStringLiteral("603|IF200911.DCD|ITENS DE NOTAS FISCAIS|5|B|23|415,00"),
                           QStringLiteral("604|NP200911.DCD|NOTAS DE PAGAMNETO|3|B|23|3.680,00"),
                           QStringLiteral("606|AE200911.DCD|NOTAS DE ANULAÇÃO DE EMPENHOS|4|B|23|"),
                           QStringLiteral("608|RP200911.DCD|ORIGEM DE RECURSO PARA EMPENHO|2|B|23|700,00"),
                           QStringLiteral("611|EG200911.DCD|ESTORNO DE PAGAMENTO|4|B|23|"),
                           QStringLiteral("612|LQ200911.DCD|LIQUIDAÇÕES|2|B|23 Total|400,00"),
                           QStringLiteral("614|XD200911.DCD|DESPESAS EXTRA||B|23|")}));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());
    // The monthly send's rows stay as they were.
    EXPECT_EQ(linhas(QStringLiteral("SELECT NE_EMPENHO, NE_VALOR_EMPENHO FROM SIM_NE601 WHERE TPENVIO = 'M' "
                                    "ORDER BY NE_EMPENHO")),
              (QStringList{"0002|40", "0003|3000", "11223344|80", "12345678|200", "87654321|200"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT NP_NOTA, NP_VALOR_NOTA FROM SIM_NP604 WHERE TPENVIO = 'M' ORDER BY NP_NOTA")),
              (QStringList{"1101|700", "1102|700", "1103|700", "1104|700", "1106|40"}));

    // A second run over the same months sends the same files.
    sql("DELETE FROM SIM_ARQUIVOS");
    // The first run's A rows are still staged here. Equal files show that they are neither taken
    // as already sent, which would cancel the differences, nor written twice.
    EXPECT_EQ(auditoria(true), FimAuditoriaSim::Concluida);
    for (const QString &nome : ArquivosDocumentos)
        EXPECT_EQ(readAll(pasta("112009") + u'/' + nome), esperado(nome)) << "again " << nome.toStdString();
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());
}

TEST_F(MesDocumentosAuditoria2009, AUnitFilterKeepsItsUnitInTheSourcesTheReconciliationsAndTheFiles)
{
    // Organ and unit joined without a separator. It is set after the constructor, so the monthly
    // send has already staged both units and the filter acts on the audit alone.
    ctx.OrgaoUnidadeSim = QStringLiteral("0102");
    EXPECT_EQ(auditoria(true), FimAuditoriaSim::Concluida);
    const QString filtrada = pasta("112009", ctx.OrgaoUnidadeSim);
    // 0001, its resources, annulment, liquidations, invoice and note are of 02 01, so are the vanished 0002 and 1106.
    QStringList arquivos = ArquivosDocumentos;
    // With no rows for the unit the file is not created at all, rather than left empty.
    arquivos.removeAll(QStringLiteral("RP200911.DCD"));
    EXPECT_EQ(QDir(filtrada).entryList(QDir::Files, QDir::Name), arquivos);
    for (const QString &nome : arquivos) {
        const QByteArray lido = readAll(filtrada + u'/' + nome);
        EXPECT_EQ(lido, daUnidade(nome, "01", "02")) << nome.toStdString();
        // Guards the comparison above: if the marker matched nothing in the fixture, two empty
        // contents would compare as equal.
        EXPECT_FALSE(lido.isEmpty()) << nome.toStdString();
    }
    // The sums stay those of the competence's every row.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, LINHAS, SOMATORIO FROM SIM_ARQUIVOS WHERE MESANO = '112009' AND "
                                    "CODARQ STARTING WITH '6' AND CODARQ <> '614' ORDER BY CODARQ")),
              (QStringList{"601|1|3.580,00", "602|1|200,00", "603|3|200,00", "604|2|3.530,00", "606|2|", "611|2|",
                           "612|1|200,00"}));
    // Nothing of 02 01 was staged by the audit.
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT COUNT(*) FROM SIM_NE601 WHERE TPENVIO = 'A' AND NE_CODIGO_ORGAO = '02' UNION ALL "
                  "SELECT COUNT(*) FROM SIM_AE606 WHERE TPENVIO = 'A' AND AE_CODIGO_ORGAO = '02' UNION ALL "
                  "SELECT COUNT(*) FROM SIM_OR608 WHERE TPENVIO = 'A' UNION ALL "
                  "SELECT COUNT(*) FROM SIM_NP604 WHERE TPENVIO = 'A' AND NP_CODIGO_ORGAO = '02' UNION ALL "
                  "SELECT COUNT(*) FROM SIM_EG611 WHERE TPENVIO = 'A' AND EG_CODIGO_ORGAO = '02' UNION ALL "
                  "SELECT COUNT(*) FROM SIM_LQ612 WHERE TPENVIO = 'A' AND LQ_CODIGO_ORGAO = '02' UNION ALL "
                  "SELECT COUNT(*) FROM SIM_NF602 WHERE TPENVIO = 'A' AND NF_CODIGO_ORGAO = '02' UNION ALL "
                  "SELECT COUNT(*) FROM SIM_IF603 WHERE TPENVIO = 'A' AND IF_CODIGO_ORGAO = '02'")),
              (QStringList{"0", "0", "0", "0", "0", "0", "0", "0"}));
}

TEST_F(MesDocumentosAuditoria2009, WithoutTheDocumentsTheMonthGetsOnlyItsInvoicesAndItems)
{
    EXPECT_EQ(auditoria(false), FimAuditoriaSim::Concluida);
    EXPECT_EQ(QDir(pasta("112009")).entryList(QDir::Files, QDir::Name),
              (QStringList{"IF200911.DCD", "NF200911.DCD"}));
    // The invoices equal those of the full run, so they do not depend on the answer to the opening
    // question or on the other kinds being staged.
    EXPECT_EQ(readAll(pasta("112009") + QStringLiteral("/NF200911.DCD")), esperado(QStringLiteral("NF200911.DCD")));
    EXPECT_EQ(readAll(pasta("112009") + QStringLiteral("/IF200911.DCD")), esperado(QStringLiteral("IF200911.DCD")));
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_NE601 WHERE TPENVIO = 'A'")), QStringList{"0"});
}

TEST_F(MesDocumentosAuditoria2009, WithoutTreasurerTheRunEndsAtTheFirstPaymentOfTheMonth)
{
    // Removed after the monthly send has staged its payments, so only the audit meets the missing
    // treasurer.
    sql("DELETE FROM UNIDADEGESTORAASSINATURA");
    EXPECT_EQ(auditoria(true), FimAuditoriaSim::Parada);
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("Não encontrado TESOUREIRO para Unidade Oçamentária 0102"));
    // The kinds before the payments wrote theirs; nothing after, December not reached.
    EXPECT_EQ(QDir(pasta("112009")).entryList(QDir::Files, QDir::Name),
              (QStringList{"AE200911.DCD", "LQ200911.DCD", "NE200911.DCD", "RP200911.DCD"}));
    for (const char *nome : {"AE200911.DCD", "LQ200911.DCD", "NE200911.DCD", "RP200911.DCD"})
        EXPECT_EQ(readAll(pasta("112009") + u'/' + QString::fromLatin1(nome)), esperado(QString::fromLatin1(nome)))
            << nome;
    // Checks the folder itself, because the listing of a missing folder is as empty as that of an
    // empty one.
    EXPECT_FALSE(QDir(pasta("122009")).exists());
    // The run stops before a single payment row is staged, and the reversals and invoices are
    // never reached.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_NP604 WHERE TPENVIO = 'A' UNION ALL "
                                    "SELECT COUNT(*) FROM SIM_EG611 WHERE TPENVIO = 'A' UNION ALL "
                                    "SELECT COUNT(*) FROM SIM_NF602 WHERE TPENVIO = 'A'")),
              (QStringList{"0", "0", "0"}));
}

// The reversals of notes the base no longer holds (1103, 1106: step 7) and of
// the base's own (1105: step 8) refused: by key in silence, anything else an
// error of the reversal; the reversal of the note sent before (1102: step 6)
// and the rest of the month are staged all the same.
TEST_F(MesDocumentosAuditoria2009, RefusedReversalsOfTheNotesGoneAndOfTheBaseByTheAuditsRules)
{
    struct Caso {
        const char *mensagem;
        QStringList erros;
    };
    // All three refusals come from the same kind of trigger exception and differ in their text, so
    // it is the wording of a key violation that makes the audit stay silent.
    const Caso casos[] = {
        {"violation of FOREIGN KEY constraint", {}},
        {"violation of PRIMARY or UNIQUE KEY constraint", {}},
        {"estorno recusado",
         {"Erro|610-Estorno Pagament|Estorno Pagamento|*|1103|0003|3",
          "Erro|610-Estorno Pagament|Estorno Pagamento|*|1105|0001|100",
          "Erro|610-Estorno Pagament|Estorno Pagamento|*|1106|0002|5"}},
    };
    int n = 0;
    for (const Caso &c : casos) {
        // The exceptions are not dropped between cases, only the triggers, so each case needs a
        // name of its own.
        const QString excecao = QStringLiteral("E_RECUSA_EG_%1").arg(++n);
        sql(QStringLiteral("CREATE EXCEPTION %1 '%2'").arg(excecao, QString::fromLatin1(c.mensagem)));
        // Both placeholders take the same name, giving trigger T_E_RECUSA_EG_1 for the first case.
        // Note 1102 is left out of the condition, so its reversal is still accepted.
        sql(QStringLiteral("CREATE TRIGGER T_%1 FOR SIM_EG611 BEFORE INSERT AS BEGIN "
                           "IF (NEW.EG_NP_ESTORNADA IN ('1103', '1105', '1106')) THEN EXCEPTION %1; END")
                .arg(excecao));
        EXPECT_EQ(auditoria(true), FimAuditoriaSim::Concluida) << c.mensagem;
        // The stored error may wrap the message in other text, so one that contains it is reduced
        // to an asterisk; a different error appears in full and fails the comparison. Sorting by
        // note puts 1105 between the two vanished ones.
        EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CASE WHEN POSITION('%1' IN ERRO) > 0 "
                                        "THEN '*' ELSE ERRO END, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS "
                                        "ORDER BY OCORRENCIA1")
                             .arg(QString::fromLatin1(c.mensagem))),
                  c.erros)
            << c.mensagem;
        // Of the four expected reversals only the first line of the fixture, that of 1102,
        // survives the refusals.
        EXPECT_EQ(readAll(pasta("112009") + QStringLiteral("/EG200911.DCD")),
                  esperado(QStringLiteral("EG200911.DCD")).split('\n').first() + '\n')
            << c.mensagem;
        EXPECT_EQ(readAll(pasta("112009") + QStringLiteral("/NP200911.DCD")), esperado(QStringLiteral("NP200911.DCD")))
            << c.mensagem;
        // The trigger must go before the next case, or it would keep refusing with the earlier
        // message. Clearing both tables afterwards keeps one case's errors and files out of the
        // next.
        sql(QStringLiteral("DROP TRIGGER T_%1").arg(excecao));
        sql("DELETE FROM SIM_ERROS");
        sql("DELETE FROM SIM_ARQUIVOS");
    }
}
