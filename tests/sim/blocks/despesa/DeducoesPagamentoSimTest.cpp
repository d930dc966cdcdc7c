// Deductions retained on payment notes (609), both windows.
#include "sim/blocks/despesa/DeducoesPagamentoSim.h"

#include "platform/Database.h"
#include "DocumentosDespesaTeste.h"
#include "TestSupport.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Fixture for the 609 tests. The constructor seeds two budget units and two extra-budget accounts,
// each helper inserts one row, marco combines them into a month, and gera runs B609Click on the
// result. A test calls janela first to choose the window, then marco and gera, and compares the DP
// file, its registration, the staged SIM_DP609 rows and the findings.
class Deducoes : public DocumentoDespesaTeste {
protected:
    Deducoes()
    {
        // Unit 0201 has UNDSIMINDIVIDUAL 1 and unit 0202 has 2. The difference keeps NP04, paid
        // for 0202, out of the staged rows in both windows.
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('02', '01', 1)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('02', '02', 2)");
        // Parts refer to an account by CEOCODIGOSEQ, while the file prints CEOCOD: a part with 5
        // comes out as 21881. Account 11111 has the lower sequence and the lower code but is
        // inserted last, so an expectation of 11111 as the first account cannot be met by
        // insertion order.
        exec("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD) VALUES (5, 21881)");
        exec("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD) VALUES (3, 11111)");
    }

    // A null pointer gives an invalid QVariant, which is bound as NULL. A text starting with a
    // hyphen gets the year in front: with ano 2023, "-03-10" becomes 2023-03-10. A full ISO date
    // passes through unchanged.
    QVariant dia(const char *data) const
    {
        if (!data)
            return {};
        QString iso = QString::fromLatin1(data);
        if (iso.startsWith(u'-'))
            iso.prepend(QString::number(ano));
        return QDate::fromString(iso, Qt::ISODate);
    }
    // The four characters of unidade split into organ and unit, "0201" into 02 and 01. The
    // commitment date is January 5 of ano, seen in the file as 20230105 or 20220105.
    void empenho(int cod, const char *numero, const char *unidade)
    {
        t.db().exec(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA) "
                                   "VALUES (:C, :N, :O, :U, :D)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("N"), QString::fromLatin1(numero)},
                     {QStringLiteral("O"), QString::fromLatin1(unidade).left(2)},
                     {QStringLiteral("U"), QString::fromLatin1(unidade).mid(2)},
                     {QStringLiteral("D"), dia("-01-05")}});
    }
    void pagamento(int cod, int empenho, const char *sub, const char *doc, const char *data,
                   const char *competenciaFolha = nullptr)
    {
        t.db().exec(QStringLiteral("INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGSUBEMPENHO, PAGDOC, PAGDATA, PAGVALOR, "
                                   "PAGFOLHACOMP) VALUES (:C, :E, :S, :N, :D, 100, :FC)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("E"), empenho},
                     {QStringLiteral("S"), QString::fromLatin1(sub)},
                     {QStringLiteral("N"), QString::fromLatin1(doc)},
                     {QStringLiteral("D"), dia(data)},
                     {QStringLiteral("FC"), dia(competenciaFolha)}});
    }
    // The retention travels as text and is cast in SQL, so 4.5 arrives as an exact decimal and not
    // through a binary double. conta is a CEOCODIGOSEQ, or an invalid QVariant for NULL.
    void parte(int cod, int pagamento, const char *retencao, QVariant conta)
    {
        t.db().exec(QStringLiteral("INSERT INTO PAGAMENTOCENTROCUSTO (PCCCOD, PCCPAGAMENTO, PCCRETENCAO, "
                                   "PCCRECEITAEXTRA) VALUES (:C, :P, CAST(:R AS NUMERIC(18,4)), :X)"),
                    {{QStringLiteral("C"), cod}, {QStringLiteral("P"), pagamento},
                     {QStringLiteral("R"), QString::fromLatin1(retencao)}, {QStringLiteral("X"), conta}});
    }

    // March of the given year: parts with and without an account (one the
    // registry lacks), retaining nothing or less, payrolls of another month
    // and of March of the year before, another unit's, and April's.
    void marco(int anoPagamentos)
    {
        // Must come before the inserts, because dia reads ano for every short date below.
        ano = anoPagamentos;
        empenho(1, "0001", "0201");
        empenho(2, "0002", "0202");
        pagamento(1, 1, "001", "NP01", "-03-10");
        parte(1, 1, "10", 5);
        // The zero here and the -1 below test the lower bound: neither part is staged.
        parte(2, 1, "0", 5);
        parte(3, 1, "-1", 5);
        parte(4, 1, "4.5", QVariant());
        // No account has sequence 99. The row still goes out, with an empty account field and
        // class E, unlike a part without an account, which gets class O.
        parte(5, 1, "2", 99);
        pagamento(2, 1, "002", "NP02", "-03-11", "-02-15");
        parte(6, 2, "7", 5);
        pagamento(3, 1, "003", "NP03", "-03-12");
        // The short date form can only produce the year in ano, so the payroll date of the year
        // before is set afterwards. NP03 still comes out under the month of the window, 202303 for
        // a payroll of March 2022.
        t.db().exec(QStringLiteral("UPDATE PAGAMENTO SET PAGFOLHACOMP = :F WHERE PAGCOD = 3"),
                    {{QStringLiteral("F"), QDate(ano - 1, 3, 10)}});
        // Account 0 is expected to behave like NULL: class O and the substitute account.
        parte(7, 3, "3", 0);
        pagamento(4, 2, "001", "NP04", "-03-13");
        parte(8, 4, "8", 5);
        pagamento(5, 1, "005", "NP05", "-04-01");
        parte(9, 5, "9", 5);
    }

    void gera() { B609Click(ctx, t.db()); }

    // Year that dia puts in front of short dates; marco overwrites it.
    int ano = 2023;
};

TEST_F(Deducoes, PerGovernoRetentionsWithoutAccountGoToTheWithheldTaxAccount)
{
    janela(true, "032023");
    marco(2023);
    gera();
    EXPECT_EQ(arquivoDcd("DP"),
              QByteArray("\"609\",\"027\",202300,\"02\",\"01\",20230105,\"0001\",\"001\",\"NP01\",21881,202303,10.00,"
                         "\"E\"\r\n"
                         "\"609\",\"027\",202300,\"02\",\"01\",20230105,\"0001\",\"001\",\"NP01\",100070000,202303,"
                         "4.50,\"O\"\r\n"
                         "\"609\",\"027\",202300,\"02\",\"01\",20230105,\"0001\",\"001\",\"NP01\",,202303,2.00,\"E\"\r\n"
                         "\"609\",\"027\",202300,\"02\",\"01\",20230105,\"0001\",\"003\",\"NP03\",100070000,202303,"
                         "3.00,\"O\"\r\n"));
    // The registration counts 4 rows, those of the file, although five are staged.
    EXPECT_EQ(registros(), (std::vector<Registro>{{"609", "DP202303.DCD", "DEDUÇÃO DAS NOTAS DE PAGAMNETO", "D", "700",
                                                   "4", "", "", "", "", "1"}}));
    // The payroll of February is staged with its own month and left out of March's file.
    EXPECT_EQ(valoresSql("SELECT DP_CODIGO_PARTE || '|' || DP_DATA_REFERENCIA || '|' || DP_TIPO_DOCUMENTO || "
                         "DP_CODIGO_MUNICIPIO || '|' || DP_COMPETENCIA || '|' || GOVERNO FROM SIM_DP609 "
                         "ORDER BY DP_CODIGO_PARTE"),
              (QStringList{"1|202303|609027|032023|1", "4|202303|609027|032023|1", "5|202303|609027|032023|1",
                           "6|202302|609027|032023|1", "7|202303|609027|032023|1"}));
    EXPECT_TRUE(achados().empty());
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST_F(Deducoes, OlderWindowTakesTheFirstAccountOfTheRegistryAndLeavesOutUnitsSentOnTheirOwn)
{
    janela(false, "032022");
    marco(2022);
    gera();
    EXPECT_EQ(arquivoDcd("DP"),
              QByteArray("\"609\",\"027\",202200,\"02\",\"01\",20220105,\"0001\",\"001\",\"NP01\",21881,202203,10.00,"
                         "\"E\"\r\n"
                         "\"609\",\"027\",202200,\"02\",\"01\",20220105,\"0001\",\"001\",\"NP01\",11111,202203,4.50,"
                         "\"O\"\r\n"
                         "\"609\",\"027\",202200,\"02\",\"01\",20220105,\"0001\",\"001\",\"NP01\",,202203,2.00,\"E\"\r\n"
                         "\"609\",\"027\",202200,\"02\",\"01\",20220105,\"0001\",\"003\",\"NP03\",11111,202203,3.00,"
                         "\"O\"\r\n"));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"609", "DP202203.DCD", "DEDUÇÃO DAS NOTAS DE PAGAMNETO", "D", "700",
                                                   "4", "", "", "", "", ""}}));
    // The same five parts are staged as in the other window, but here GOVERNO stays NULL where the
    // other test finds 1.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_DP609 WHERE GOVERNO IS NULL"), 5);

    // Without any extra-budget account a retention without one has none either.
    exec("DELETE FROM SIM_DP609");
    // The staged rows were deleted first, since a second run over them would be refused by the
    // primary key. With the registry empty, part 1 loses its account yet keeps class E, so the
    // class follows the reference held by the part and not the success of the lookup.
    exec("DELETE FROM CONTAS_EXTRAORC");
    gera();
    EXPECT_EQ(valoresSql("SELECT DP_CODIGO_PARTE || '|' || COALESCE(CAST(DP_CONTAEXTRA AS VARCHAR(12)), '-') || '|' || DP_CLASSIFICACAO "
                         "FROM SIM_DP609 WHERE DP_CODIGO_PARTE IN (1, 4) ORDER BY DP_CODIGO_PARTE"),
              (QStringList{"1|-|E", "4|-|O"}));
}

TEST_F(Deducoes, ARefusedRowIsAnErrorWithTheDatabasesText)
{
    janela(true, "032023");
    marco(2023);
    gera();
    // The second run meets the five keys stored by the first. Each row is refused and reported,
    // and the table still holds five rows at the end.
    gera();
    const auto a = achados();
    // Fatal on purpose, because the checks below index up to a[4].
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[0].ocorrencia3, QStringLiteral("Erro"));
    EXPECT_EQ(a[0].tabela, QStringLiteral("609-Deduções"));
    EXPECT_EQ(a[0].relacao, QStringLiteral("Notas de Pagamento"));
    // Only the constraint name is looked for, as the rest of the message is the wording of the
    // database.
    EXPECT_TRUE(a[0].erro.contains(QStringLiteral("PK_SIM_DP609"))) << a[0].erro.toStdString();
    EXPECT_EQ(a[0].ocorrencia1, QStringLiteral("NP01"));
    EXPECT_EQ(a[0].ocorrencia2, QStringLiteral("0001"));
    EXPECT_EQ(a[0].linha, 1);
    EXPECT_EQ(a[4].ocorrencia1, QStringLiteral("NP03"));
    EXPECT_EQ(a[4].linha, 5);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_DP609"), 5);
}

TEST_F(Deducoes, AMonthWithoutRetentionsWritesNothing)
{
    janela(false, "032022");
    // No payment exists here. The step counter still reaches 1, though neither a file nor a
    // registration is produced.
    gera();
    EXPECT_FALSE(existe(QStringLiteral("DP202203.DCD")));
    EXPECT_TRUE(registros().empty());
    EXPECT_EQ(ctx.PassoSim, 1);
}

} // namespace
