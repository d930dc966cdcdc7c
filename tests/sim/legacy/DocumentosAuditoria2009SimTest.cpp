// The 2009 audit's expense documents beside the monthly send's: the staging
// keys that let both stand.
#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/core/EscritorRegistroSim.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using testing_support::ExecutaTeste;

namespace {

class ChavesDocumentosAuditoriaTeste : public ::testing::Test {
public:
    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &comando) { ExecutaTeste(db(), comando); }
    // Empty when the insert is stored, else the refusal as the writers classify it.
    QString insere(const QString &comando)
    {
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
    QString comando(const char *envio) const
    {
        return QStringLiteral("INSERT INTO %1 (%2, TPENVIO) VALUES (%3, %4)")
            .arg(tabela, colunas, valores, QString::fromLatin1(envio));
    }
};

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

TEST_F(ChavesDocumentosAuditoriaTeste, AnAuditRowStandsBesideAnotherSendsRowOfTheSameDocument)
{
    // The send type of the row staged first, of the second, and whether the second is stored.
    struct Caso {
        const char *antes;
        const char *depois;
        bool aceito;
    };
    const Caso casos[] = {
        {"NULL", "'A'", true}, {"'M'", "'A'", true}, {"'A'", "NULL", true},
        {"NULL", "NULL", false}, {"'A'", "'A'", false}, {"'M'", "'M'", false},
    };
    for (const LinhaChave &l : linhasChave())
        for (const Caso &c : casos) {
            sql(QStringLiteral("DELETE FROM ") + l.tabela);
            ASSERT_EQ(insere(l.comando(c.antes)), QString()) << l.tabela.toStdString();
            EXPECT_EQ(insere(l.comando(c.depois)), c.aceito ? QString() : QStringLiteral("chave"))
                << l.tabela.toStdString() << " " << l.colunas.toStdString() << ": " << c.antes << " then "
                << c.depois;
        }
}

TEST_F(ChavesDocumentosAuditoriaTeste, ReconciliationRowsWithoutACodeAreKeyedByTheirDocument)
{
    const auto ae = [](const char *codigo, const char *empenho, int data) {
        return QStringLiteral("INSERT INTO SIM_AE606 (AE_CODIGO_MUNICIPIO, AE_EXERCICIO, AE_CODIGO_ANULACAO, "
                              "AE_CODIGO_ORGAO, AE_CODIGO_UNIDADE, AE_DATA_EMPENHO, AE_EMPENHO, AE_COMPETENCIA, "
                              "TPENVIO) VALUES ('027', '200900', %1, '02', '01', %2, '%3', '062009', 'A')")
            .arg(QString::fromLatin1(codigo))
            .arg(data)
            .arg(QString::fromLatin1(empenho));
    };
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
    for (const Caso &c : casos) {
        sql(QStringLiteral("DELETE FROM SIM_AE606"));
        sql(QStringLiteral("DELETE FROM SIM_EG611"));
        for (const QString &s : c.antes)
            sql(s);
        EXPECT_EQ(insere(c.linha), c.aceito ? QString() : QStringLiteral("chave")) << c.linha.toStdString();
    }
}

} // namespace
