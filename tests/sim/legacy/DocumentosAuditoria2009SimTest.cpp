// The 2009 audit's expense documents beside the monthly send's: the staging
// keys that let both stand, and the audit's kinds against files written by hand.
#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/EscritorRegistroSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimContexto.h"
#include "sim/legacy/AuditoriaSim.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

using testing_support::ExecutaTeste;
using testing_support::fixturePath;
using testing_support::readAll;

namespace {

// Each test gets a temporary database of its own, since gtest builds a new fixture object per
// test. The key tests go through insere(), which turns a refusal into a value that can be
// compared: an empty string for a stored row, "chave" for a primary key refusal and the raw
// message for another database error.
class ChavesDocumentosAuditoriaTeste : public ::testing::Test {
public:
    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &comando) { ExecutaTeste(db(), comando); }
    // Empty when the insert is stored, else the refusal as the writers classify it.
    QString insere(const QString &comando)
    {
        // Only DatabaseError becomes a result; another kind of exception still fails the test. A
        // refusal that isn't the key's comes back as its own text, so the failed comparison prints
        // the cause instead of passing it off as a duplicate.
        try {
            db().exec(comando);
        } catch (const DatabaseError &e) {
            return ClassificaRecusaSim(QString::fromUtf8(e.what())) == RecusaSim::ChavePrimaria ? QStringLiteral("chave")
                                                                                                : QString::fromUtf8(e.what());
        }
        return {};
    }

private:
    testing_support::TempDatabase m_temp;
};

// One row of a table: its insert with the send type (a literal: NULL, 'A', 'M').
struct LinhaChave {
    QString tabela;
    QString colunas;
    QString valores;
    // The send type goes in without added quotes, which lets NULL stay a real NULL; a caller that
    // means the letter A has to pass it with its quotes. The four values are replaced in a single
    // arg() call, so a percent mark inside one of them isn't taken for another placeholder.
    QString comando(const char *envio) const
    {
        return QStringLiteral("INSERT INTO %1 (%2, TPENVIO) VALUES (%3, %4)")
            .arg(tabela, colunas, valores, QString::fromLatin1(envio));
    }
};

// Built on the first call and shared by reference after that. SIM_AE606 and SIM_EG611 occur twice,
// with a document code and without one, because the same rule must hold for both ways of
// identifying a document. The column lists must not name TPENVIO, which comando() appends.
const std::vector<LinhaChave> &linhasChave()
{
    static const std::vector<LinhaChave> l = {
        {"SIM_NE601", "NE_CODIGO_MUNICIPIO, NE_EXERCICIO, NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, "
                      "NE_EMPENHO, NE_COMPETENCIA",
         "'027', '200900', '02', '01', 20090612, '87654321', '062009'"},
        {"SIM_OR608", "OR_COMPETENCIA, OR_CODIGO_ORGAO, OR_CODIGO_UNIDADE, OR_EMPENHO, OR_TIPO, OR_SEQ",
         "'062009', '02', '01', '87654321', 'A', 1"},
        {"SIM_NP604", "NP_ORIGEM, NP_CODIGO_PAGAMENTO, NP_NOTA, NP_COMPETENCIA", "'O', 7, '000123', '062009'"},
        {"SIM_NF602", "NF_CODIGO_MUNICIPIO, NF_EXERCICIO, NF_CODIGO_ORGAO, NF_CODIGO_UNIDADE, NF_EMPENHO, "
                      "NF_DATA_LIQUIDACAO, NF_TIPO_NOTA, NF_NUMERO_NOTA, NF_COMPETENCIA",
         "'027', '200900', '02', '01', '87654321', 20090615, 'P', '123', '062009'"},
        {"SIM_IF603", "IF_CODIGO_MUNICIPIO, IF_EXERCICIO, IF_CODIGO_ORGAO, IF_CODIGO_UNIDADE, IF_EMPENHO, "
                      "IF_TIPO_NOTA, IF_NUMERO_NOTA, IF_SEQ_ITEM, IF_COMPETENCIA",
         "'027', '200900', '02', '01', '87654321', 'P', '123', '001', '062009'"},
        // An annulment and a reversal drawn from the base carry its code.
        {"SIM_AE606", "AE_CODIGO_MUNICIPIO, AE_EXERCICIO, AE_CODIGO_ANULACAO, AE_CODIGO_ORGAO, AE_CODIGO_UNIDADE, "
                      "AE_DATA_EMPENHO, AE_EMPENHO, AE_COMPETENCIA",
         "'027', '200900', 5, '02', '01', 20090612, '87654321', '062009'"},
        {"SIM_EG611", "EG_CODIGO_MUNICIPIO, EG_EXERCICIO, EG_CODIGO_ESTORNO, EG_CODIGO_ORGAO, EG_CODIGO_UNIDADE, "
                      "EG_DATA_EMPENHO, EG_EMPENHO, EG_SUBEMPENHO, EG_NP_ESTORNADA, EG_COMPETENCIA",
         "'027', '200900', 5, '02', '01', 20090612, '87654321', '', '000123', '062009'"},
        // The reconciliation's annulment and reversal, of documents the base no longer holds.
        {"SIM_AE606", "AE_CODIGO_MUNICIPIO, AE_EXERCICIO, AE_CODIGO_ORGAO, AE_CODIGO_UNIDADE, AE_DATA_EMPENHO, "
                      "AE_EMPENHO, AE_COMPETENCIA",
         "'027', '200900', '02', '01', 20090612, '87654321', '062009'"},
        {"SIM_EG611", "EG_CODIGO_MUNICIPIO, EG_EXERCICIO, EG_CODIGO_ORGAO, EG_CODIGO_UNIDADE, EG_DATA_EMPENHO, "
                      "EG_EMPENHO, EG_SUBEMPENHO, EG_NP_ESTORNADA, EG_COMPETENCIA",
         "'027', '200900', '02', '01', 20090612, '87654321', '', '000123', '062009'"},
    };
    return l;
}

// Nine rows times six pairs of send types give 54 attempts. The two inserts of a pair have
// identical values except for the send type, so it alone can decide whether the second is stored.
TEST_F(ChavesDocumentosAuditoriaTeste, AnAuditRowStandsBesideAnotherSendsRowOfTheSameDocument)
{
    // The send type of the row staged first, of the second, and whether the second is stored.
    struct Caso {
        const char *antes;
        const char *depois;
        bool aceito;
    };
    // A different send type is enough for the second row to stand, whichever came first: NULL then
    // 'A' and 'A' then NULL are both stored. An equal one is refused, and two NULLs count as equal
    // here, so rows without a send type can't be duplicated either.
    const Caso casos[] = {
        {"NULL", "'A'", true}, {"'M'", "'A'", true}, {"'A'", "NULL", true},
        {"NULL", "NULL", false}, {"'A'", "'A'", false}, {"'M'", "'M'", false},
    };
    for (const LinhaChave &l : linhasChave())
        for (const Caso &c : casos) {
            // Every pair starts from an empty table. Otherwise the rows of the pair before, or of
            // the table's other entry in the list, could collide with the first insert.
            sql(QStringLiteral("DELETE FROM ") + l.tabela);
            // ASSERT ends the test here, because the second insert's result says nothing unless
            // the first row is really stored.
            ASSERT_EQ(insere(l.comando(c.antes)), QString()) << l.tabela.toStdString();
            EXPECT_EQ(insere(l.comando(c.depois)), c.aceito ? QString() : QStringLiteral("chave"))
                << l.tabela.toStdString() << " " << l.colunas.toStdString() << ": " << c.antes << " then "
                << c.depois;
        }
}

// Checks what identifies an annulment (SIM_AE606) or a reversal (SIM_EG611) within one send: the
// rows here all carry 'A', so the send type can't tell two of them apart. With a code, the code
// decides; without one, the document's own numbers and date do.
TEST_F(ChavesDocumentosAuditoriaTeste, ReconciliationRowsWithoutACodeAreKeyedByTheirDocument)
{
    // codigo goes in unquoted so that it can be the keyword NULL or a number such as 9.
    const auto ae = [](const char *codigo, const char *empenho, int data) {
        // Chained arg() calls fill the lowest placeholder still open, so they must come in the
        // order code, date, commitment, which isn't the order of the parameters.
        return QStringLiteral("INSERT INTO SIM_AE606 (AE_CODIGO_MUNICIPIO, AE_EXERCICIO, AE_CODIGO_ANULACAO, "
                              "AE_CODIGO_ORGAO, AE_CODIGO_UNIDADE, AE_DATA_EMPENHO, AE_EMPENHO, AE_COMPETENCIA, "
                              "TPENVIO) VALUES ('027', '200900', %1, '02', '01', %2, '%3', '062009', 'A')")
            .arg(QString::fromLatin1(codigo))
            .arg(data)
            .arg(QString::fromLatin1(empenho));
    };
    // The commitment and its date are fixed at 0001 and 20090612; what varies is the code, the
    // subcommitment and the reversed note. An empty sub becomes an empty SQL string, not NULL.
    const auto eg = [](const char *codigo, const char *sub, const char *nota) {
        return QStringLiteral("INSERT INTO SIM_EG611 (EG_CODIGO_MUNICIPIO, EG_EXERCICIO, EG_CODIGO_ESTORNO, "
                              "EG_CODIGO_ORGAO, EG_CODIGO_UNIDADE, EG_DATA_EMPENHO, EG_EMPENHO, EG_SUBEMPENHO, "
                              "EG_NP_ESTORNADA, EG_COMPETENCIA, TPENVIO) VALUES ('027', '200900', %1, '02', '01', "
                              "20090612, '0001', '%2', '%3', '062009', 'A')")
            .arg(QString::fromLatin1(codigo), QString::fromLatin1(sub), QString::fromLatin1(nota));
    };
    struct Caso {
        std::vector<QString> antes;
        QString linha;
        bool aceito;
    };
    // Annulments of 0001 without a code, with commitment dates of the 12th and the 13th, are two
    // documents, so the date counts. Code 9 given to 0001 of the 12th and to 0002 of the 15th is
    // refused although number and date differ, because a coded row is known by its code. Among
    // reversals, note 000123 under subcommitment 01 stands beside note 000123 without one.
    const std::vector<Caso> casos = {
        // Two commitments annulled without a code; the same one twice is refused.
        {{ae("NULL", "0001", 20090612)}, ae("NULL", "0002", 20090612), true},
        {{ae("NULL", "0001", 20090612)}, ae("NULL", "0001", 20090613), true},
        {{ae("NULL", "0001", 20090612)}, ae("NULL", "0001", 20090612), false},
        // A coded annulment of the same commitment is another document; two of one code collide.
        {{ae("NULL", "0001", 20090612)}, ae("9", "0001", 20090612), true},
        {{ae("9", "0001", 20090612)}, ae("9", "0002", 20090615), false},
        // Two notes of a commitment reversed without a code, each once.
        {{eg("NULL", "", "000123")}, eg("NULL", "", "000124"), true},
        {{eg("NULL", "", "000123")}, eg("NULL", "01", "000123"), true},
        {{eg("NULL", "", "000123")}, eg("NULL", "", "000123"), false},
        {{eg("NULL", "", "000123")}, eg("4", "", "000123"), true},
        {{eg("4", "", "000123")}, eg("4", "", "000124"), false},
    };
    // A case may use either table, so both are cleared first. The rows of antes go through sql();
    // insere() is kept for the one row whose fate is being tested.
    for (const Caso &c : casos) {
        sql(QStringLiteral("DELETE FROM SIM_AE606"));
        sql(QStringLiteral("DELETE FROM SIM_EG611"));
        for (const QString &s : c.antes)
            sql(s);
        EXPECT_EQ(insere(c.linha), c.aceito ? QString() : QStringLiteral("chave")) << c.linha.toStdString();
    }
}

// --- The audit's kinds over a month of the base ---------------------------------------

// Competence 06/2009 of municipality 027, its audit folder; the base's
// commitments through empenho().
class AuditoriaDespesaTeste : public ::testing::Test {
public:
    // The body runs after the members are built, so m_saida already has its folder when the output
    // path is made from it. Tests adjust ctx afterwards, for example with a unit filter, and must
    // do so before calling executa().
    AuditoriaDespesaTeste()
    {
        ctx.PorGoverno = false;
        ctx.CodigoMunicipio = QStringLiteral("027");
        ctx.Exercicio = 2009;
        ctx.TipoEntidadeSim = 1;
        ctx.Competencia = QStringLiteral("062009");
        ctx.PastaSaida = QDir(m_saida.path()).filePath(QStringLiteral("027/PRE/2009/AC/062009"));
        QDir().mkpath(ctx.PastaSaida);
        // Collects, in order, the text the writers report as they go. A test can thus see which
        // records were looked at, including those that led to no staged row.
        ctx.mostraDado = [this](const QString &texto) { mostrados << texto; };
    }

    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &comando) { ExecutaTeste(db(), comando); }
    // The unit is fixed at '01'. valor and pessoa are put in as bare SQL, which is what lets
    // pessoa default to NULL; the other texts are quoted here and so must not contain an
    // apostrophe. cod is the EMPCOD by which the tests' annulments, origins and liquidations refer
    // to the commitment, and is distinct from its number.
    void empenho(int cod, const char *numero, const char *data, const char *orgao, const char *valor,
                 const char *pessoa = "NULL", const char *historico = "")
    {
        sql(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPORGAO, EMPUNIDADE, EMPVALOR, EMPPESSOA, "
                           "EMPHISTORICO) VALUES (%1, '%2', '%3', '%4', '01', %5, %6, '%7')")
                .arg(cod)
                .arg(QString::fromLatin1(numero), QString::fromLatin1(data), QString::fromLatin1(orgao),
                     QString::fromLatin1(valor), QString::fromLatin1(pessoa), QString::fromLatin1(historico)));
    }
    QStringList linhas(const QString &consulta) { return testing_support::linhasConsulta(db(), consulta); }
    // Runs an order of a single writer step through the same function that runs a complete audit
    // order. What it stages stays in the database, so a second call sees the rows of the first;
    // the invoice tests rely on this when they run the items after the invoices.
    void executa(const char *botao)
    {
        ExecutaOrdemSim(ctx, db(), {{PassoOrdemSim::Tipo::Escritor, QString::fromLatin1(botao), {}, {}, true}},
                        EscritoresSim(), JanelaSimAntiga);
    }
    QByteArray arquivo(const char *nome) { return readAll(QDir(ctx.PastaSaida).filePath(QString::fromLatin1(nome))); }
    static QByteArray esperado(const char *nome)
    {
        return readAll(fixturePath(QStringLiteral("sim/legacy/auditoria2009/despesa/") + QString::fromLatin1(nome)));
    }
    // The problem rows: kind, table, relation, error (* when it holds texto), occurrences and line.
    QStringList erros(const QString &texto)
    {
        // An error text containing texto is reduced to *, which keeps the comparison independent
        // of whatever surrounds the message; a text without it is shown in full. Rows are sorted
        // by OCORRENCIA1, not by the order in which they were filed.
        return linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CASE WHEN POSITION('%1' IN ERRO) > 0 THEN "
                                     "'*' ELSE ERRO END, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS ORDER BY "
                                     "OCORRENCIA1")
                          .arg(texto));
    }
    // A trigger refusing the inserts into tabela where condicao holds with mensagem; dropped by recusada().
    void recusa(const QString &tabela, const QString &condicao, const QString &mensagem)
    {
        // The exception has to exist before the trigger can name it. Both names are fixed, so
        // recusada() must run before a second call in the same test.
        sql(QStringLiteral("CREATE EXCEPTION E_RECUSA_AUDITORIA '%1'").arg(mensagem));
        sql(QStringLiteral("CREATE TRIGGER T_RECUSA_AUDITORIA FOR %1 BEFORE INSERT AS BEGIN IF (%2) THEN EXCEPTION "
                           "E_RECUSA_AUDITORIA; END")
                .arg(tabela, condicao));
    }
    void recusada()
    {
        // The trigger goes first, since it depends on the exception.
        sql("DROP TRIGGER T_RECUSA_AUDITORIA");
        sql("DROP EXCEPTION E_RECUSA_AUDITORIA");
    }

    SimContexto ctx;
    // Accumulates across executa() calls, so a test that runs several writers and wants to compare
    // the texts of one of them has to clear it in between.
    QStringList mostrados;

private:
    testing_support::TempDatabase m_temp;
    // The folder is removed with its contents when the fixture is destroyed.
    QTemporaryDir m_saida;
};

// --- Annulments: the base's and the reconciliation of the staged commitments ---------

// The base holds 87654321 (02 01), 0002 (02 01), 0003 (03 01) and 0001
// (02 01), the annulments of June of 0002, 0003 and 0001 (codes 1, 2, 4) and
// one of May. The monthly send ("M") staged 87654321 for 200.00, 0009 (03 01,
// no longer in the base) for 70.00 and 0002 for what the base holds; 0010 was
// staged without a send type, 0011 by the audit, 0012 in May. The monthly
// send also staged an annulment of 0002.
class AnulacoesAuditoriaTeste : public AuditoriaDespesaTeste {
public:
    // The reconciliation meets three situations: 87654321 was staged for 200 and stands at 150 in
    // the base, leaving 50 to annul; 0009 is gone from the base, leaving its whole 70; 0002 was
    // staged for 100 and still has 100, leaving nothing.
    AnulacoesAuditoriaTeste()
    {
        empenho(1, "87654321", "2009-06-12", "02", "150");
        empenho(2, "0002", "2009-06-15", "02", "100");
        empenho(3, "0003", "2009-06-16", "03", "50");
        empenho(4, "0001", "2009-06-20", "02", "30");
        // The first value is the annulment's own code, which the audit's row must keep, and the
        // second the EMPCOD of the commitment. Code 3 is dated in May and must stay out of June's
        // file.
        for (const char *a : {"(1, 2, '2009-06-28', 40, '0002', '1', 'Parcial')",
                              "(2, 3, '2009-06-29', 50, '0003', '2', 'Total')",
                              "(3, 1, '2009-05-30', 5, '87654321', '1', 'Maio')",
                              "(4, 4, '2009-06-30', 10, '0001', '1', 'Outra')"})
            sql(QStringLiteral("INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR, EMANOTA, "
                               "EMAMODALIDADE, EMAHISTORICO) VALUES ")
                + QString::fromLatin1(a));
        // 0010, 0011 and 0012 must be passed over for one reason each: no send type, the audit's
        // own, another competence. None of them is in the base, so a row wrongly taken in would
        // show up as an annulment of its whole value.
        for (const char *n : {"('02', '01', 20090612, '87654321', 200, 800, '062009', 'M')",
                              "('03', '01', 20090610, '0009', 70, 300, '062009', 'M')",
                              "('02', '01', 20090615, '0002', 100, 500, '062009', 'M')",
                              "('02', '01', 20090601, '0010', 10, 100, '062009', NULL)",
                              "('02', '01', 20090603, '0011', 20, 100, '062009', 'A')",
                              "('02', '01', 20090503, '0012', 20, 100, '052009', 'M')"})
            sql(QStringLiteral("INSERT INTO SIM_NE601 (NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, NE_EMPENHO, "
                               "NE_VALOR_EMPENHO, NE_SALDO_ATUAL_DOTACAO, NE_COMPETENCIA, TPENVIO) VALUES ")
                + QString::fromLatin1(n));
        // It has the same annulment date and amount as the base's annulment 1 of 0002, and must
        // still be there after the audit has staged its own.
        anulacaoStaged("'02', '01', 20090615, '0002', 20090628, 0, 40, 40, 'M'");
    }
    // organ, unit, commitment date and number, annulment date, balance before, annulled, after, send
    void anulacaoStaged(const char *a)
    {
        // a holds the first nine columns as ready SQL. The annulled note repeats the commitment
        // number, which is cut out of a by its quotes: splitting "'02', '01', 20090615, '0002',
        // ..." at the apostrophes gives 02 as part 1, 01 as part 3 and 0002 as part 5. Organ, unit
        // and number must therefore be quoted and the commitment date not, or part 5 is something
        // else.
        sql(QStringLiteral("INSERT INTO SIM_AE606 (AE_CODIGO_ORGAO, AE_CODIGO_UNIDADE, AE_DATA_EMPENHO, AE_EMPENHO, "
                           "AE_DATA_ANULACAO, AE_VALOR_ANTERIOR, AE_VALOR_NOTA_ANULADO, AE_VALOR_ATUAL, TPENVIO, "
                           "AE_TIPO_DOCUMENTO, AE_CODIGO_MUNICIPIO, AE_EXERCICIO, AE_NOTA_ANULADA, "
                           "AE_DATA_REFERENCIA, AE_MODALIDADE, AE_HISTORICO, AE_COMPETENCIA) VALUES (%1, '606', "
                           "'027', '200900', '%2', 200906, 'T', 'Pelo Cancelamento de Empenho', '062009')")
                .arg(QString::fromLatin1(a), QString::fromLatin1(a).section(u'\'', 5, 5)));
    }
};

// The five lines are the base's three June annulments, of 0001, 0002 and 0003, and the
// reconciliation's two, of 87654321 and 0009. The latter have no code, which the query below turns
// into 0. The control sum, last field of the file's row, stays empty for this kind.
TEST_F(AnulacoesAuditoriaTeste, TheFileCarriesTheBasesAnnulmentsThenTheReconciliations)
{
    executa("AE606_A2009");
    EXPECT_EQ(arquivo("AE200906.DCD"), esperado("AE200906.DCD"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS")),
              QStringList{QStringLiteral("606|AE200906.DCD|NOTAS DE ANULAÇÃO DE EMPENHOS|5|B|23|")});
    // Every commitment other sends staged in the competence is compared, the audit's own and unsent ones not.
    EXPECT_EQ(mostrados, (QStringList{"87654321", "0009", "0002"}));
    // The base's annulments keep their codes; the monthly rows stay as they were.
    EXPECT_EQ(linhas(QStringLiteral("SELECT AE_EMPENHO, COALESCE(AE_CODIGO_ANULACAO, 0), TPENVIO FROM SIM_AE606 "
                                    "ORDER BY TPENVIO, AE_EMPENHO")),
              (QStringList{"0001|4|A", "0002|1|A", "0003|2|A", "0009|0|A", "87654321|0|A", "0002|0|M"}));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());
    // The reconciliation reads the staged commitments without removing or adding one: the six of
    // the constructor are still there.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_NE601")), QStringList{"6"});
}

// 0009 now comes up once for each of the two sends, as its repeated entry in mostrados shows. A
// second annulment of it would be the same uncoded document of the same send, so it must add
// neither a line to the file nor a problem row.
TEST_F(AnulacoesAuditoriaTeste, ACommitmentTwoOtherSendsStagedIsAnnulledOnce)
{
    sql("INSERT INTO SIM_NE601 (NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, NE_EMPENHO, NE_VALOR_EMPENHO, "
        "NE_SALDO_ATUAL_DOTACAO, NE_COMPETENCIA, TPENVIO) VALUES ('03', '01', 20090610, '0009', 70, 300, '062009', 'O')");
    executa("AE606_A2009");
    EXPECT_EQ(arquivo("AE200906.DCD"), esperado("AE200906.DCD"));
    EXPECT_EQ(mostrados, (QStringList{"87654321", "0009", "0002", "0009"}));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());
}

// The annulled value is the staged value less the base's, and it is added back to the staged
// balance: 200 - 150 = 50 and 800 + 50 = 850. One cent of difference is enough (0.01 and 800.01).
// An equal or larger value in the base gives no annulment, and a commitment gone from the base is
// annulled whole, 200 and 1000.
TEST_F(AnulacoesAuditoriaTeste, ACommitmentOtherSendsStagedIsAnnulledByWhatTheBaseLost)
{
    // The base's value of 87654321 (nothing: gone) and the annulment staged, value and current balance.
    const struct {
        const char *base;
        const char *anulacao;
    } casos[] = {{"150", "50|850"}, {"199.99", "0.01|800.01"}, {"200", ""}, {"260", ""}, {nullptr, "200|1000"}};
    for (const auto &c : casos) {
        // The queries below select by commitment alone, so rows staged in the round before must
        // not be left over.
        sql("DELETE FROM SIM_AE606");
        // The May annulment of 87654321 goes too, so that no annulment points at the commitment
        // when the last case deletes it.
        sql("DELETE FROM EMPENHOANULACAO WHERE EMAEMPENHO = 1");
        // The deleting case has to stay last: the commitment isn't put back, and a later UPDATE
        // would match no row.
        if (c.base)
            sql(QStringLiteral("UPDATE EMPENHO SET EMPVALOR = %1 WHERE EMPCOD = 1").arg(QString::fromLatin1(c.base)));
        else
            sql("DELETE FROM EMPENHO WHERE EMPCOD = 1");
        executa("AE606_A2009");
        // An empty anulacao stands for no row at all, not for a row with empty values.
        const QStringList esperadas = *c.anulacao ? QStringList{QString::fromLatin1(c.anulacao)} : QStringList();
        EXPECT_EQ(linhas(QStringLiteral("SELECT AE_VALOR_NOTA_ANULADO, AE_VALOR_ATUAL FROM SIM_AE606 WHERE "
                                        "AE_EMPENHO = '87654321'")),
                  esperadas)
            << (c.base ? c.base : "gone");
        if (*c.anulacao) {
            // An annulment made by the reconciliation is dated with the commitment's own date,
            // 20090612. It takes the commitment's number as the annulled note and the staged
            // balance of 800 as the previous one.
            EXPECT_EQ(linhas(QStringLiteral("SELECT AE_MODALIDADE, AE_HISTORICO, AE_VALOR_ANTERIOR, AE_NOTA_ANULADA, "
                                            "AE_DATA_ANULACAO, AE_COMPETENCIA, TPENVIO FROM SIM_AE606 WHERE "
                                            "AE_EMPENHO = '87654321'")),
                      QStringList{"T|Pelo Cancelamento de Empenho|800|87654321|20090612|062009|A"});
        }
    }
}

TEST_F(AnulacoesAuditoriaTeste, TheUnitFilterKeepsItsUnitInTheSourcesTheReconciliationAndTheFile)
{
    // Organ and unit run together: 02 and 01.
    ctx.OrgaoUnidadeSim = QStringLiteral("0201");
    // An audit annulment of another unit left by the month's deletion by unit.
    anulacaoStaged("'03', '01', 20090607, '0021', 20090607, 20, 7.5, 27.5, 'A'");
    executa("AE606_A2009");
    // 0021 is already staged under the audit's send type, so the selection made when the file is
    // written is what has to keep it out; filtering the sources alone would let it through.
    EXPECT_EQ(arquivo("AE200906.DCD"), esperado("AE200906-0201.DCD"));
    EXPECT_EQ(mostrados, (QStringList{"87654321", "0002"}));
    // Finding 0021 alone shows two things: the run doesn't delete another unit's row, and it
    // stages neither 0003 nor 0009, which are of organ 03.
    EXPECT_EQ(linhas(QStringLiteral("SELECT AE_EMPENHO FROM SIM_AE606 WHERE TPENVIO = 'A' AND AE_CODIGO_ORGAO = '03'")),
              QStringList{"0021"});
}

// The trigger's message steers how a refusal is classified. A foreign key refusal files a fixed
// text for the base's annulment of 0003 and nothing for the reconciliation's of 0009. A primary
// key refusal files nothing in either pass. Another message files a problem row in both.
TEST_F(AnulacoesAuditoriaTeste, RefusalsOfBothPassesByTheAuditsRules)
{
    // A refusal of the base's annulment of 0003 and of the reconciliation's of 0009, and the problem rows.
    struct Caso {
        const char *mensagem;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"FOREIGN KEY falhou",
         {QString::fromUtf8("Erro|606-Anulação Empenho|Empenhos|Registro não localizado na Tabela de Empenhos|0003|0003|100")}},
        {"PRIMARY falhou", {}},
        {"recusado pelo banco",
         {QString::fromUtf8("Erro|606-Anulação Empenho|Empenhos|*|0003|0003|100"),
          QString::fromUtf8("Erro|606-Anulação Empenho|Empenhos|*|0009|0009|100")}},
    };
    int n = 0;
    for (const Caso &c : casos) {
        // Each round needs a new exception name, since only the trigger is dropped at its end and
        // the exception stays in the database.
        const QString excecao = QStringLiteral("E_RECUSA_AE_%1").arg(++n);
        sql(QStringLiteral("CREATE EXCEPTION %1 '%2'").arg(excecao, QString::fromLatin1(c.mensagem)));
        // The one arg() fills every %1, so the first round creates trigger T_E_RECUSA_AE_1 raising
        // E_RECUSA_AE_1.
        sql(QStringLiteral("CREATE TRIGGER T_%1 FOR SIM_AE606 BEFORE INSERT AS BEGIN IF (NEW.AE_EMPENHO IN ('0003', "
                           "'0009')) THEN EXCEPTION %1; END")
                .arg(excecao));
        executa("AE606_A2009");
        EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CASE WHEN POSITION('%1' IN ERRO) > 0 "
                                        "THEN '*' ELSE ERRO END, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS "
                                        "ORDER BY OCORRENCIA1")
                             .arg(QString::fromLatin1(c.mensagem))),
                  c.esperado)
            << c.mensagem;
        // The other annulments are staged all the same.
        EXPECT_EQ(linhas(QStringLiteral("SELECT AE_EMPENHO FROM SIM_AE606 WHERE TPENVIO = 'A' AND AE_CODIGO_ANULACAO "
                                        "IS NOT NULL OR AE_EMPENHO = '87654321' ORDER BY 1")),
                  (QStringList{"0001", "0002", "87654321"}))
            << c.mensagem;
        sql(QStringLiteral("DROP TRIGGER T_%1").arg(excecao));
        // Only the audit's rows go, which keeps the monthly annulment of 0002 in place for every
        // round. Problem and file rows are cleared as well, or they would mix with those of the
        // next round.
        sql("DELETE FROM SIM_AE606 WHERE TPENVIO = 'A'");
        sql("DELETE FROM SIM_ERROS");
        sql("DELETE FROM SIM_ARQUIVOS");
    }
}

// --- Resource origins -------------------------------------------------------------------

// 0001 and 0003 (02 01) of agreement 14 and 0004 (03 01) without one were
// staged whole by the audit's commitments; 0002 (03 01) only by the monthly
// send, the audit staging its increase. The monthly send also staged an
// origin of 0002.
class OrigensAuditoriaTeste : public AuditoriaDespesaTeste {
public:
    // Whether an origin is staged depends on the audit's own SIM_NE601 row of its commitment, so
    // the staged commitments below matter as much to the result as the origins do.
    OrigensAuditoriaTeste()
    {
        sql("INSERT INTO CONVENIOS (CONCOD, CONNUMERO, CONDATA) VALUES (14, '14/2009', '2009-03-10')");
        empenho(1, "0001", "2009-06-12", "02", "2000");
        empenho(2, "0002", "2009-06-15", "03", "100.5");
        empenho(3, "0003", "2009-06-20", "02", "30");
        empenho(4, "0004", "2009-06-25", "03", "20");
        sql("UPDATE EMPENHO SET EMPCONVENIO = 14 WHERE EMPCOD IN (1, 3)");
        // Zero, not NULL, is what a commitment without an agreement holds here.
        sql("UPDATE EMPENHO SET EMPCONVENIO = 0 WHERE EMPCOD IN (2, 4)");
        // A resource type outside those of agreements (C, X) takes the agreement all the same.
        for (const char *o : {"(1, 1, 'B', 1, 1500, '  Convenio estadual  ')", "(2, 1, 'C', 2, 500, 'Proprio')",
                              "(3, 2, 'B', 1, 100.5, NULL)", "(4, 3, 'X', 1, 30, 'Outro')",
                              "(5, 4, 'A', 1, 20, 'Municipal')"})
            sql(QStringLiteral("INSERT INTO EMPENHORECURSO (EMECOD, EMEEMPENHO, EMERECURSO, EMESEQUENCIAL, EMEVALOR, "
                               "EMEOUTROSRECURSO) VALUES ")
                + QString::fromLatin1(o));
        // 0200 was staged by the audit with the organ, unit and date of 0002, yet it must not make
        // 0002 count as staged: the number has to match too. chopped(1) takes the closing
        // parenthesis off each literal so that the competence can be appended, turning "'0001',
        // 'A')" into "'0001', 'A', '062009')".
        for (const char *n : {"('02', '01', 20090612, '0001', 'A')", "('03', '01', 20090615, '0002', 'M')",
                              "('03', '01', 20090615, '0200', 'A')", "('02', '01', 20090620, '0003', 'A')",
                              "('03', '01', 20090625, '0004', 'A')"})
            sql(QStringLiteral("INSERT INTO SIM_NE601 (NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, NE_EMPENHO, "
                               "TPENVIO, NE_COMPETENCIA) VALUES ")
                + QString::fromLatin1(n).chopped(1) + QStringLiteral(", '062009')"));
        sql("INSERT INTO SIM_OR608 (OR_COMPETENCIA, OR_CODIGO_ORGAO, OR_CODIGO_UNIDADE, OR_EMPENHO, OR_TIPO, OR_SEQ, "
            "OR_VALOR, TPENVIO) VALUES ('062009', '03', '01', '0002', 'B', 1, 100.5, 'M')");
    }
};

// The four lines are the two origins of 0001 and one each of 0003 and 0004. The sum is 1500 + 500
// + 30 + 20 = 2050 for the audit, plus the 100.50 of the monthly row of 0002, which gives
// 2.150,50.
TEST_F(OrigensAuditoriaTeste, OnlyTheOriginsOfCommitmentsTheAuditStagedWholeWithTheirAgreements)
{
    executa("OR608_A2009");
    EXPECT_EQ(arquivo("RP200906.DCD"), esperado("RP200906.DCD"));
    // The control sum covers the monthly row of the competence too.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS")),
              QStringList{QStringLiteral("608|RP200906.DCD|ORIGEM DE RECURSO PARA EMPENHO|4|B|23|2.150,50")});
    // 0002 is reported although the audit stages nothing for it, so being shown doesn't mean being
    // staged.
    EXPECT_EQ(mostrados, (QStringList{"0001", "0001", "0002", "0003", "0004"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT OR_EMPENHO, TPENVIO FROM SIM_OR608 WHERE OR_EMPENHO = '0002'")),
              QStringList{"0002|M"});
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());
}

// The run itself stages 2030 for unit 0201. The 20 of 0004 already in the table and the monthly
// 100.50 bring the sum to the same 2.150,50 as without a filter, while the line count follows the
// filtered file and drops to 3.
TEST_F(OrigensAuditoriaTeste, TheUnitFilterKeepsItsUnitsOriginsTheSumTheCompetences)
{
    ctx.OrgaoUnidadeSim = QStringLiteral("0201");
    // An audit origin of another unit left by the month's deletion by unit.
    sql("INSERT INTO SIM_OR608 (OR_COMPETENCIA, OR_CODIGO_ORGAO, OR_CODIGO_UNIDADE, OR_EMPENHO, OR_TIPO, OR_SEQ, "
        "OR_VALOR, TPENVIO) VALUES ('062009', '03', '01', '0004', 'A', 1, 20, 'A')");
    executa("OR608_A2009");
    // The unfiltered file serves as the expectation: its first three lines belong to unit 0201 and
    // the fourth is 0004's. split() takes the line ends away, so they are put back.
    const QList<QByteArray> todas = esperado("RP200906.DCD").split('\n');
    EXPECT_EQ(arquivo("RP200906.DCD"), todas[0] + '\n' + todas[1] + '\n' + todas[2] + '\n');
    EXPECT_EQ(mostrados, (QStringList{"0001", "0001", "0003"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT LINHAS, SOMATORIO FROM SIM_ARQUIVOS")), QStringList{"3|2.150,50"});
}

// --- Invoices and their items ---------------------------------------------------------

// June's liquidations: two on one day of 0002 (03 01) with the invoice "P"
// 123, which the monthly send staged with the first one's amounts; one of
// 0001 (02 01) with the electronic invoice "X" 5501 and three items, whose
// invoice the monthly send staged with items 001 to 003; one of 0003 without
// an invoice type.
class NotasAuditoriaTeste : public AuditoriaDespesaTeste {
public:
    // Liquidations 1 and 2 have no item rows and liquidation 3 has three; liquidation 4 must
    // appear in neither file. Person 50 stands behind 0001 and 0003 and person 51 behind 0002,
    // through the pessoa argument of empenho().
    NotasAuditoriaTeste()
    {
        sql("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCNPJ, PESCGF, PESUF) VALUES (50, '1', "
            "'Papelaria Central Ltda', '50505050000150', '06.123.456-7', 'CE')");
        sql("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCPF, PESCGF, PESUF) VALUES (51, '2', 'Ana Lima', "
            "'51515151515', '51.515.151-5', 'XX')");
        empenho(1, "0001", "2009-06-12", "02", "200", "50", "Compra de cimento");
        empenho(2, "0002", "2009-06-15", "03", "150", "51", "Servico de limpeza");
        empenho(3, "0003", "2009-06-20", "02", "10", "50", "Outra");
        sql("INSERT INTO SERIE_NOTA_FISCAL (SNFCOD, SNFNOME) VALUES (1, 'A1')");
        sql("INSERT INTO UNIDADE_MEDIDA (UNMCOD, UNMNOME) VALUES (1, 'SACO')");
        sql("INSERT INTO UNIDADE_MEDIDA (UNMCOD, UNMNOME) VALUES (2, 'METRO CUBICO')");
        sql("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA) VALUES (1, 'CIMENTO PORTLAND', 1)");
        sql("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA) VALUES (2, 'AREIA', 2)");
        // LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPONOTA, LIQSUBTIPONOTA, LIQNUMERONOTA, LIQDATANOTA,
        // LIQDESCONTONOTA, LIQNUMEROSELO, LIQNUMEROFORMULARIO, LIQLIMITENOTA, LIQSERIESELO, LIQNFEAUTORIZACAO,
        // LIQNFECHAVEACESSO, LIQNFECHAVEVERIFICACAO
        for (const char *l :
             {"(1, 2, '2009-06-16', 100, 'P', 'N', '123', '2009-06-14', 10, '456', 'F1', '2009-12-31', 1, NULL, NULL, "
              "NULL)",
              "(2, 2, '2009-06-16', 50, 'P', 'N', '123', '2009-06-14', 5, '456', 'F1', '2009-12-31', 1, NULL, NULL, "
              "NULL)",
              "(3, 1, '2009-06-27', 95, 'X', 'E', '5501', '2009-06-27', NULL, NULL, NULL, NULL, NULL, ' 123-456 ', "
              "'23090612345678901234567890123456789012345678', 'ABC123')",
              "(4, 3, '2009-06-22', 10, 'N', 'N', '9', '2009-06-22', NULL, '456', NULL, NULL, NULL, NULL, NULL, NULL)"})
            sql(QStringLiteral("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPONOTA, "
                               "LIQSUBTIPONOTA, LIQNUMERONOTA, LIQDATANOTA, LIQDESCONTONOTA, LIQNUMEROSELO, "
                               "LIQNUMEROFORMULARIO, LIQLIMITENOTA, LIQSERIESELO, LIQNFEAUTORIZACAO, LIQNFECHAVEACESSO, "
                               "LIQNFECHAVEVERIFICACAO) VALUES ")
                + QString::fromLatin1(l));
        // Quantity times unit price gives 50, 35 and 10, which add up to the 95 of liquidation 3.
        // Item 1 occurs twice on the same invoice, so the item code can't tell its lines apart;
        // the sequence number has to.
        for (const char *i : {"(1, 3, 1, 2, 25, 50)", "(2, 3, 2, 3.5, 10, 35)", "(3, 3, 1, 1, 10, 10)"})
            sql(QStringLiteral("INSERT INTO LIQUIDACAOITEM (LQICOD, LQILIQUIDACAO, LQIITEM, LQIQUANTIDADE, "
                               "LQIVALORUNITARIO, LQIVALORTOTALITEM) VALUES ")
                + QString::fromLatin1(i));
        // This row has the amounts of liquidation 1 alone: 100 net, 10 discount, 110 gross. Were
        // the audit to add the second liquidation here and not in a row of its own, these figures
        // would change.
        sql("INSERT INTO SIM_NF602 (NF_CODIGO_MUNICIPIO, NF_EXERCICIO, NF_CODIGO_ORGAO, NF_CODIGO_UNIDADE, NF_EMPENHO, "
            "NF_DATA_LIQUIDACAO, NF_TIPO_NOTA, NF_NUMERO_NOTA, NF_VALOR_LIQUIDO_NOTA, NF_VALOR_DESCONTO, "
            "NF_VALOR_BRUTO_NOTA, NF_COMPETENCIA, TPENVIO) VALUES ('027', '200900', '03', '01', '0002', 20090616, 'P', "
            "'123', 100, 10, 110, '062009', 'M')");
        // These take numbers 001 to 003 of invoice 5501. The audit's items of that invoice go on
        // at 004, although they belong to another send.
        for (const char *seq : {"001", "002", "003"})
            sql(QStringLiteral("INSERT INTO SIM_IF603 (IF_CODIGO_MUNICIPIO, IF_EXERCICIO, IF_CODIGO_ORGAO, "
                               "IF_CODIGO_UNIDADE, IF_EMPENHO, IF_DATA_LIQUIDACAO, IF_TIPO_NOTA, IF_NUMERO_NOTA, "
                               "IF_SEQ_ITEM, IF_VALOR_TOTAL, IF_COMPETENCIA, TPENVIO) VALUES ('027', '200900', '02', "
                               "'01', '0001', 20090627, 'X', '5501', '%1', 5, '062009', 'M')")
                    .arg(QString::fromLatin1(seq)));
    }
};

// The invoice sum is of gross values: 165 and 95 from the audit and 110 from the monthly row give
// 370,00. The 165 of invoice 123 is 100 + 50 net plus discounts of 10 + 5. The item sum is 165 for
// invoice 123, 95 for 5501 and three monthly items of 5, which give 275,00.
TEST_F(NotasAuditoriaTeste, TheAuditsInvoicesAndItemsBesideTheMonthlySendsByteForByte)
{
    // The invoices must come first: the item kind takes up only those the audit already has in
    // SIM_NF602.
    executa("NF602_A2009");
    executa("IF603_A2009");
    EXPECT_EQ(arquivo("NF200906.DCD"), esperado("NF200906.DCD"));
    EXPECT_EQ(arquivo("IF200906.DCD"), esperado("IF200906.DCD"));
    // The control sums cover the monthly rows of the competence too.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS "
                                    "ORDER BY CODARQ")),
              (QStringList{QStringLiteral("602|NF200906.DCD|NOTAS FISCAIS|2|B|23|370,00"),
                           QStringLiteral("603|IF200906.DCD|ITENS DE NOTAS FISCAIS|5|B|23|275,00")}));
    // The audit's two liquidations of the invoice added up in its own row; the monthly row as it was.
    EXPECT_EQ(linhas(QStringLiteral("SELECT NF_NUMERO_NOTA, NF_VALOR_LIQUIDO_NOTA, NF_VALOR_DESCONTO, "
                                    "NF_VALOR_BRUTO_NOTA, NF_PROTOCOLO, NF_SERIE_SELO_AUTENTICIDADE, TPENVIO "
                                    "FROM SIM_NF602 ORDER BY TPENVIO, NF_NUMERO_NOTA")),
              (QStringList{"123|150|15|165|0|0000000456|A", "5501|95|0|95| 123-456 ||A", "123|100|10|110|||M"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_IF603 WHERE TPENVIO = 'M'")), QStringList{"3"});
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());
}

// In the first case the invoice kind isn't run, so SIM_NF602 holds only the monthly row of 123; no
// item may be staged, and that isn't a problem to report. Invoice 123 gets one item for each of
// its liquidations, 001 and 002, though neither has item rows.
TEST_F(NotasAuditoriaTeste, AnItemIsStagedOnlyForAnInvoiceTheAuditStaged)
{
    // The audit's invoices staged before the items (none: the monthly ones alone) and the items staged.
    const struct {
        const char *notas;
        QStringList itens;
    } casos[] = {
        {"", {}},
        {"'123'", {"123|001", "123|002"}},
        {"'123', '5501'", {"123|001", "123|002", "5501|004", "5501|005", "5501|006"}},
    };
    for (const auto &c : casos) {
        sql("DELETE FROM SIM_IF603 WHERE TPENVIO = 'A'");
        sql("DELETE FROM SIM_NF602 WHERE TPENVIO = 'A'");
        if (*c.notas) {
            // Both invoices are staged by the writer itself and the unwanted one is then deleted,
            // so the row that is left has the form the writer gives it. notas is a SQL list that
            // brings its own quotes.
            executa("NF602_A2009");
            sql(QStringLiteral("DELETE FROM SIM_NF602 WHERE TPENVIO = 'A' AND NF_NUMERO_NOTA NOT IN (%1)")
                    .arg(QString::fromLatin1(c.notas)));
        }
        executa("IF603_A2009");
        EXPECT_EQ(linhas(QStringLiteral("SELECT IF_NUMERO_NOTA, IF_SEQ_ITEM FROM SIM_IF603 WHERE TPENVIO = 'A' "
                                        "ORDER BY IF_NUMERO_NOTA, IF_SEQ_ITEM")),
                  c.itens)
            << c.notas;
        EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty()) << c.notas;
    }
}

TEST_F(NotasAuditoriaTeste, ARefusedInvoiceNamesItsCommitmentTwice)
{
    recusa(QStringLiteral("SIM_NF602"), QStringLiteral("NEW.NF_NUMERO_NOTA = '5501'"), QStringLiteral("valor recusado"));
    // A refused invoice is filed under Notas Fiscais with 103, where a refused annulment has
    // 606-Anulação Empenho and 100. The invoice number 5501 doesn't appear in the row: commitment
    // 0001 fills both occurrence columns.
    executa("NF602_A2009");
    EXPECT_EQ(erros(QStringLiteral("valor recusado")), QStringList{"Erro|Notas Fiscais|Empenhos|*|0001|0001|103"});
    recusada();
}

TEST_F(NotasAuditoriaTeste, TheUnitFilterKeepsItsUnitsInvoicesAndItems)
{
    ctx.OrgaoUnidadeSim = QStringLiteral("0201");
    executa("NF602_A2009");
    executa("IF603_A2009");
    // The full file has invoice 123 first and then 5501, the only one of unit 0201. The item file
    // likewise has two lines of 123 before the three of 5501, hence the indexes 2 to 4 below.
    EXPECT_EQ(arquivo("NF200906.DCD"), esperado("NF200906.DCD").split('\n')[1] + '\n');
    const QList<QByteArray> itens = esperado("IF200906.DCD").split('\n');
    EXPECT_EQ(arquivo("IF200906.DCD"), itens[2] + '\n' + itens[3] + '\n' + itens[4] + '\n');
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_NF602 WHERE TPENVIO = 'A' AND NF_CODIGO_ORGAO <> '02'")),
              QStringList{"0"});
    // The control sums stay those of the competence.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, LINHAS, SOMATORIO FROM SIM_ARQUIVOS ORDER BY CODARQ")),
              (QStringList{"602|1|205,00", "603|3|110,00"}));
}

TEST_F(NotasAuditoriaTeste, WithoutTheDocumentsTheMonthGetsOnlyTheInvoicesAndTheirItems)
{
    // The order is run with both of its last flags false. As items are staged only for invoices
    // the audit has staged, the item file can come out whole only if this order runs the invoices
    // before the items.
    ExecutaOrdemSim(ctx, db(), OrdemAuditoriaSim(LayoutAuditoriaSim::Sim2009, QStringLiteral("2009"), false, false),
                    EscritoresSim(), JanelaSimAntiga);
    // Listing the folder, and not just reading the two files, also catches a document file that
    // should have been left out.
    EXPECT_EQ(QDir(ctx.PastaSaida).entryList(QDir::Files, QDir::Name), (QStringList{"IF200906.DCD", "NF200906.DCD"}));
    EXPECT_EQ(arquivo("NF200906.DCD"), esperado("NF200906.DCD"));
    EXPECT_EQ(arquivo("IF200906.DCD"), esperado("IF200906.DCD"));
}

// The 2010 audit's item form, run in a later exercise: every invoice's items,
// whatever the audit staged of the invoices, four-digit numbers, no sum; the
// box keeps its unit's.
TEST_F(NotasAuditoriaTeste, TheLaterAuditWritesEveryInvoicesItemsWithFourDigitNumbersByteForByte)
{
    // The invoice kind isn't run beforehand: this writer has to reach all five items with no audit
    // row in SIM_NF602.
    executa("IF603_A2010");
    const QByteArray todos = readAll(fixturePath(QStringLiteral("sim/legacy/auditoria2010/despesa/IF200906.DCD")));
    EXPECT_EQ(arquivo("IF200906.DCD"), todos);
    // COALESCE sets a sum that is NULL apart from one that is an empty text.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, COALESCE(SOMATORIO, 'nenhum') "
                                    "FROM SIM_ARQUIVOS")),
              QStringList{"603|IF200906.DCD|ITENS DE NOTAS FISCAIS|5|B|23|nenhum"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT TPENVIO, COUNT(*) FROM SIM_IF603 GROUP BY TPENVIO ORDER BY TPENVIO")),
              (QStringList{"A|5", "M|3"}));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());

    // The audit's items of the first run are taken back, or those of organ 03 would still be there
    // for the last check. The monthly ones stay.
    sql("DELETE FROM SIM_IF603 WHERE TPENVIO = 'A'");
    ctx.OrgaoUnidadeSim = QStringLiteral("0201");
    executa("IF603_A2010");
    const QList<QByteArray> itens = todos.split('\n');
    EXPECT_EQ(arquivo("IF200906.DCD"), itens[2] + '\n' + itens[3] + '\n' + itens[4] + '\n');
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_IF603 WHERE TPENVIO = 'A' AND IF_CODIGO_ORGAO <> '02'")),
              QStringList{"0"});
}

TEST_F(NotasAuditoriaTeste, ALaterAuditsRefusedItemIsFiledUnderItsRecordCode)
{
    // Of the three items of liquidation 3, this stops the second, AREIA.
    recusa(QStringLiteral("SIM_IF603"), QStringLiteral("NEW.IF_ITEM LIKE '%AREIA'"), QStringLiteral("item recusado"));
    executa("IF603_A2010");
    // The last value, 3, equals the LIQCOD of the liquidation and not the refused item's own
    // LQICOD, which is 2. The other two are the invoice number and the commitment.
    EXPECT_EQ(erros(QStringLiteral("item recusado")),
              QStringList{"Erro|603-Itens de Notas|Itens de Notas|*|5501|0001|3"});
    // The next item takes the refused one's number.
    EXPECT_EQ(linhas(QStringLiteral("SELECT IF_SEQ_ITEM FROM SIM_IF603 WHERE TPENVIO = 'A' AND IF_NUMERO_NOTA = '5501' "
                                    "ORDER BY IF_SEQ_ITEM")),
              (QStringList{"004", "005"}));
    recusada();
}

} // namespace
