/*
 * Runs TF2011Click over a seeded database and checks what it leaves behind: the exported file, its
 * registration, the findings, the rows of SIM_TF807 and the dates written back to CONVENIOS. The
 * fixture sets the competence to March 2023, and a test seeds its agreements before the click,
 * because the click reads both the context and the tables. The scenarios cover selection by month,
 * dating by receipt, duplicates, an oversized classification and an entity type that sends
 * nothing.
 */
#include "sim/blocks/receita/TransferenciasSim.h"

#include "sim/blocks/EscritoresSim.h"
#include "ReceitaSimFixtureTest.h"

#include <gtest/gtest.h>

namespace {

class Transferencias : public ReceitaSimTeste {
protected:
    Transferencias()
    {
        // Month first, then year: "032023" yields the reference 202303 and the file TF202303.OUT.
        ctx.Competencia = QStringLiteral("032023");
        // A person without a name, so an agreement pointing to 13 has to take its grantor from
        // CONORGAO. Person 10, by contrast, comes out as "Jose da Silva".
        exec("INSERT INTO PESSOA (PESCOD, PESTIPO) VALUES (13, 1)");
    }

    // A null data is bound as an SQL NULL, which makes the agreement undated. The function is
    // fixed at '10', and columns not listed here stay unset until a later UPDATE fills them.
    void convenio(int cod, const char *numero, const char *data, int tipo, const char *descricao)
    {
        t.db().exec(QStringLiteral("INSERT INTO CONVENIOS (CONCOD, CONNUMERO, CONDATA, CONTIPO, CONDESCRICAO, CONFUNCAO) "
                                   "VALUES (:C, :N, :D, :T, :O, '10')"),
                    {{"C", cod}, {"N", numero}, {"D", data ? QVariant(QString::fromLatin1(data)) : QVariant()},
                     {"T", tipo}, {"O", descricao}});
    }

    // 1: undated, recorded by receipt 55 of 10/03 and 20/03; 2: of type 2
    // with its own classification and a grantor without a name; 3 and 4: one
    // number, each recorded by its own receipt; 5: celebrated in January,
    // first transfer in March; 6: the number of 2 again in March.
    void convenios()
    {
        convenio(1, "123", nullptr, 4, "Construcao de posto!");
        exec("UPDATE CONVENIOS SET CONTALAO = '55', CONORGAO = 'Ministerio da Saude', CONORCCOD = 50, CONCONTA = 5, "
             "CONINICIO = '2023-03-15', CONFINAL = '2024-03-14', CONREPASSE = 100000, CONCONTRAPARTIDA = 5000 "
             "WHERE CONCOD = 1");
        // Both receipts carry number 55, the value in CONTALAO, and the later date is inserted
        // first. The file expects 20230310, so taking the first row inserted would fail.
        receita(55, "55", "2023-03-20", "10.00", "111250010000001");
        receita(56, "55", "2023-03-10", "10.00", "111250010000001");
        convenio(2, "124", "2023-03-05", 2, "Transporte escolar");
        // The start date and the 700 are filled in on purpose: for type 2 the expected line still
        // carries zeros in the bank, date and value fields.
        exec("UPDATE CONVENIOS SET CONCLASSIFICACAO = '172810000000', CONPESSOA = 13, CONORGAO = 'Governo do Estado', "
             "CONFUNCAO = '12', CONINICIO = '2023-03-05', CONREPASSE = 700 WHERE CONCOD = 2");
        convenio(3, "200", nullptr, 4, "Primeiro");
        convenio(4, "200", nullptr, 4, "Segundo");
        exec("UPDATE CONVENIOS SET CONTALAO = '57' WHERE CONCOD = 3");
        exec("UPDATE CONVENIOS SET CONTALAO = '58' WHERE CONCOD = 4");
        // Dated in April and May, agreements 3 and 4 gain a CONDATA but stay out of the March
        // file.
        receita(57, "57", "2023-04-02", "1.00", "111250010000001");
        receita(58, "58", "2023-05-02", "1.00", "111250010000001");
        convenio(5, "125", "2023-01-15", 4, "Merenda");
        exec("UPDATE CONVENIOS SET CONPRIMEIRATRANSF = '2023-03-01', CONPESSOA = 10, CONORCCOD = 50, CONCONTA = 5, "
             "CONINICIO = '2023-01-15', CONFINAL = '2023-12-31', CONREPASSE = 2000 WHERE CONCOD = 5");
        convenio(6, "124", "2023-03-25", 2, "Repetido");
        // Stored for another governo: read back all the same.
        exec("INSERT INTO SIM_TF807 (TF_TIPO_DOCUMENTO, TF_CODIGO_MUNICIPIO, TF_COD_TRANSFERENCIA, TF_DATA_REFERENCIA, "
             "TF_RUBRICA, TF_FUNCAO, TF_TIPO, TF_NOME_CEDENTE, TF_OBJETO, TF_BANCO, TF_AGENCIA, TF_CONTA, "
             "TF_DATA_CELEBRACAO, TF_DATA_INICIO_VIGENCIA, TF_DATA_FIM_VIGENCIA, TF_VALOR_CONVENIO, "
             "TF_VALOR_CONTRAPARTIDA, TF_COMPETENCIA, TPENVIO, GOVERNO) VALUES ('807', '027', '000000000000999', "
             "202303, '172810000000', '10', '4', 'Outro', 'Obj', '0001', '00321X', '0000123456', 20230101, 20230101, "
             "20231231, 10, 0, '032023', 'M', 2)");
    }
};

TEST_F(Transferencias, CelebradosOuComPrimeiraTransferenciaNoMes)
{
    convenios();
    TF2011Click(ctx, t.db());

    // Four lines: the row stored beforehand comes first despite its higher code, then agreements
    // 1, 2 and 5. The classification gains three zeros on output, so the 12 digits 172810000000
    // become 172810000000000. The "!" of agreement 1's description is dropped.
    EXPECT_EQ(arquivo("TF202303.OUT"),
              QByteArray("\"807\",\"027\",\"000000000000999\",202303,\"172810000000000\",\"10\",4,\"Outro\",\"Obj\","
                         "\"0001\",\"00321X\",\"0000123456\",20230101,20230101,20231231,10.00,0.00\r\n"
                         "\"807\",\"027\",\"000000000000123\",202303,\"111250010000001000\",\"10\",4,"
                         "\"Ministerio da Saude\",\"Construcao de posto\",\"0001\",\"00321X\",\"0000123456\",20230310,"
                         "20230315,20240314,100000.00,5000.00\r\n"
                         "\"807\",\"027\",\"000000000000124\",202303,\"172810000000000\",\"12\",2,\"Governo do Estado\","
                         "\"Transporte escolar\",\"0000\",\"00000\",\"000000000\",0,0,0,0.00,0.00\r\n"
                         "\"807\",\"027\",\"000000000000125\",202303,\"111250010000001000\",\"10\",4,\"Jose da Silva\","
                         "\"Merenda\",\"0001\",\"00321X\",\"0000123456\",20230115,20230115,20231231,2000.00,0.00\r\n"));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"807", "TF202303.OUT", "TRANFERENCIAS", "B", "23", "4", "", "", "",
                                                   "", "1"}}));
    // Agreement 6 is the fourth one read for March, after 1, 2 and 5, hence the 4. Its refusal
    // leaves the row of agreement 2 in place.
    EXPECT_EQ(achados(), (std::vector<Achado>{{"Erro", QString::fromUtf8("807-Transferências"),
                                               QString::fromUtf8("Transferências"), "", "Registro Duplicado", "124",
                                               "124", 4}}));
    // Each agreement of a shared number keeps its own receipt's date.
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT CONDATA FROM CONVENIOS WHERE CONCOD = 3")).toDate(),
              QDate(2023, 4, 2));
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT CONDATA FROM CONVENIOS WHERE CONCOD = 4")).toDate(),
              QDate(2023, 5, 2));
    // The new rows of agreements 1, 2 and 5 have no governo; the one seeded with governo 2 is not
    // counted.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TF807 WHERE GOVERNO IS NULL"), 3);
    EXPECT_EQ(ctx.PassoSim, 1);
}

// Agreement 5 qualifies in January by its celebration and in March by its first transfer. The same
// code must be stored once per competence without being taken for a duplicate.
TEST_F(Transferencias, CelebradoEmJaneiroEnviadoEmJaneiroEEmMarco)
{
    convenios();
    ctx.Competencia = QStringLiteral("012023");
    TF2011Click(ctx, t.db());
    ctx.Competencia = QStringLiteral("032023");
    TF2011Click(ctx, t.db());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TF807 WHERE TF_COD_TRANSFERENCIA = '000000000000125'"), 2);
}

// The classification is stored whole: one longer than the column is refused
// with the database's text, and the other agreements go out.
TEST_F(Transferencias, ClassificacaoLongaRecusadaComOTextoDoBanco)
{
    // Sixteen digits, one more than TF_RUBRICA holds. Agreement 8 uses code 50, whose 15 digits
    // just fit.
    exec("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE) "
         "VALUES (51, '1112500100000012', '02', '01')");
    convenio(7, "130", "2023-03-06", 2, "Longa");
    exec("UPDATE CONVENIOS SET CONORCCOD = 51 WHERE CONCOD = 7");
    convenio(8, "131", "2023-03-07", 2, "Curta");
    exec("UPDATE CONVENIOS SET CONORCCOD = 50 WHERE CONCOD = 8");
    TF2011Click(ctx, t.db());
    // The position is 1 because the refused agreement is the first one read; the run then goes on
    // to agreement 8.
    EXPECT_EQ(achados(),
              (std::vector<Achado>{{"Erro", QString::fromUtf8("807-Transferências"), QString::fromUtf8("Transferências"),
                                    "",
                                    "arithmetic exception, numeric overflow, or string truncation - string right "
                                    "truncation - expected length 15, actual 16",
                                    "130", "130", 1}}));
    EXPECT_EQ(valoresSql("SELECT TF_COD_TRANSFERENCIA || ' ' || TF_RUBRICA FROM SIM_TF807"),
              (QStringList{"000000000000131 111250010000001"}));
    // With neither a person nor a CONORGAO, the grantor is written as an empty string.
    EXPECT_EQ(arquivo("TF202303.OUT"),
              QByteArray("\"807\",\"027\",\"000000000000131\",202303,\"111250010000001000\",\"10\",2,\"\","
                         "\"Curta\",\"0000\",\"00000\",\"000000000\",0,0,0,0.00,0.00\r\n"));
}

// With entity type 2 the click must leave the data alone: agreements 1, 3 and 4 stay undated
// although their receipts exist, and SIM_TF807 keeps just the seeded row. The step still ends at
// 1, as in a run that sends.
TEST_F(Transferencias, OutraEntidadeNaoReparaNemEnvia)
{
    convenios();
    ctx.TipoEntidadeSim = 2;
    TF2011Click(ctx, t.db());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CONVENIOS WHERE CONDATA IS NULL"), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TF807"), 1);
    EXPECT_FALSE(existe(QStringLiteral("TF202303.OUT")));
    EXPECT_TRUE(registros().empty());
    EXPECT_TRUE(ctx.LinhasArquivoSim.isEmpty());
    EXPECT_EQ(ctx.PassoSim, 1);
}

// Looks the writer up without naming a window, so it depends on the default of procura.
TEST(EscritoresTransferencias, RegistradoPeloNomeDoBotao)
{
    EXPECT_NE(EscritoresSim().procura(QStringLiteral("TF2011")), nullptr);
}

} // namespace
