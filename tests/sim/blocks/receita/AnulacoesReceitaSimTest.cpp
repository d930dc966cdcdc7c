/*
 * Checks the writers of the 402 file of annulled revenue receipts, at2018Click for the later
 * competences and AT402Click for those before 2015. The tests insert receipts, rows already sent
 * in SIM_TR401 and annulments, run a writer, then compare the file's bytes, the registry row, the
 * findings and the step counter. The writers take the competence, exercise and window from the
 * shared ctx, so its fields must be set before the click. Rows in SIM_AT402 also feed the year's
 * total sent, and a second row for the same annulment is refused with a finding.
 */
#include "sim/blocks/receita/AnulacoesReceitaSim.h"

#include "ReceitaSimFixtureTest.h"

#include <gtest/gtest.h>

namespace {

// The helpers insert raw rows and check nothing, so a test has to keep the receipt number, organ
// and rubric of its SIM_TR401 rows in step with the receipts it inserts.
class Anulacao : public ReceitaSimTeste {
protected:
    void anulacao(int cod, int receita, const char *data, const char *valor, const char *justificativa)
    {
        t.db().exec(QStringLiteral("INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROADATA, ROAVALOR, "
                                   "ROAJUSTIFICATIVA) VALUES (:C, :R, :D, :V, :J)"),
                    {{"C", cod}, {"R", receita}, {"D", data}, {"V", valor}, {"J", justificativa}});
    }
    // The rubric is stored in two parts that the file joins: 111250010000 and 001 come out as
    // 111250010000001. The date is an integer in yyyymmdd form, unlike the text dates of the
    // receipts.
    void enviado(const char *competencia, const char *orgao, const char *rubrica, const char *complemento,
                 const char *talao, int data, const char *grupo, const char *especificacao, const char *valor,
                 const char *complementoFonte, int governo = 1)
    {
        t.db().exec(QStringLiteral("INSERT INTO SIM_TR401 (TR_COMPETENCIA, TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, "
                                   "TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, TR_NUMERO_TALAO, TR_DATA_TALAO, "
                                   "TR_GRUPO_FONTE, TR_ESPECIFICA_FONTE, TR_VALOR, TR_COMP_FONTE, GOVERNO) "
                                   "VALUES (:M, :O, '01', :R, :C, :T, :D, :G, :E, :V, :F, :GOV)"),
                    {{"M", competencia}, {"O", orgao}, {"R", rubrica}, {"C", complemento}, {"T", talao}, {"D", data},
                     {"G", grupo}, {"E", especificacao}, {"V", valor}, {"F", complementoFonte}, {"GOV", governo}});
    }

    // Receipt 100 of March with two sources, sent in March, annulled in May
    // (and partly in April); deduction receipt 800 sent in March, its FUNDEB
    // deduction annulled in May by a bank movement of 150.00.
    void anulacoesDeMaio()
    {
        // The two shares, 100.00 and 200.00, make up the whole receipt. May's annulment takes back
        // all 300.00, which gives type T and one line for each share.
        receita(1, "100", "2023-03-10", "300.00", "111250010000001");
        fonte(1, 1, "15000000", "100.00");
        fonte(2, 1, "16000000", "200.00");
        enviado("032023", "02", "111250010000", "001", "100", 20230310, "1", "500000001", "100", "1001");
        // The source complement is blank here, and the expected line for this share carries 0000.
        enviado("032023", "02", "111250010000", "001", "100", 20230310, "1", "6000000", "200", "");
        // The exclamation mark does not appear in the expected lines, so this text also covers the
        // cleaning of the justification.
        anulacao(1, 1, "2023-05-12", "300.00", "Estorno do talao 100!");
        // Outside May, so it adds to the year's accounting total, 300.00 + 30.00 = 330.00, and not
        // to the month's.
        anulacao(3, 1, "2023-04-05", "30.00", "Estorno de abril");
        // April as already sent. Once May's lines are in, the year's total sent is 30.00 + 150.00
        // = 180.00.
        exec("INSERT INTO SIM_AT402 (AT_COMPETENCIA, GOVERNO, AT_VALOR_ANULADO, AT_NUMERO_TALAO_ANULADO) "
             "VALUES ('042023', 1, 30, '100')");

        receita(8, "800", "2023-03-20", "1000.00", "172810000000000");
        // The sent date, 20230301, differs from the receipt's own 2023-03-20, and the expected
        // line carries the sent one. The row is under governo 3, not the default 1, and the
        // deduction line still comes out.
        enviado("032023", "02", "951000000000", "000", "800", 20230301, "2", "540000000", "-150", "0000", 3);
        anulacao(2, 8, "2023-05-20", "150.00", "Estorno FUNDEB");
        // A positive 150.00 here becomes -150.00 in the file and is also taken off the accounting
        // total: annulments of 300.00 + 150.00 less this 150.00 leave 300.00 for the month.
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBASUBTIPOLANC, MBACONTADEBITO, MBARECEITAORCANULACAO, "
             "MBADATALANCA) VALUES (9, 150.00, 'F', 5, 8, '2023-05-20')");
        // Not a deduction annulment: it has a credit account.
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBASUBTIPOLANC, MBACONTADEBITO, MBACONTACREDITO, "
             "MBARECEITAORCANULACAO, MBADATALANCA) VALUES (10, 70.00, 'F', 5, 6, 8, '2023-05-21')");
    }
};

// Compared byte for byte, so field order, quoting, the two decimals, the sequence with the
// deduction last and the closing CRLF are all part of the check.
const QByteArray LinhasMaio =
    "\"402\",\"027\",202300,\"02\",\"01\",\"111250010000001\",\"1\",\"500000001\",\"100\",20230310,20230512,202305,"
    "\"T\",100.00,\"Estorno do talao 100\",\"1001\"\r\n"
    "\"402\",\"027\",202300,\"02\",\"01\",\"111250010000001\",\"1\",\"6000000\",\"100\",20230310,20230512,202305,"
    "\"T\",200.00,\"Estorno do talao 100\",\"0000\"\r\n"
    "\"402\",\"027\",202300,\"02\",\"01\",\"951000000000000\",\"2\",\"540000000\",\"800\",20230301,20230520,202305,"
    "\"T\",-150.00,\"Estorno FUNDEB\",\"0000\"\r\n";

TEST_F(Anulacao, UmaLinhaPorFonteEAsDeducoesAnuladasComOsTotais)
{
    anulacoesDeMaio();
    at2018Click(ctx, t.db());

    EXPECT_EQ(arquivo("AT202305.DCR"), LinhasMaio);
    // The three lines add up to 100.00 + 200.00 - 150.00 = 150.00. The amounts after it are the
    // month's accounting total, the year's total sent and the year's accounting total.
    EXPECT_EQ(registros(),
              (std::vector<Registro>{{"402", "AT202305.DCR",
                                      QString::fromUtf8("ANUALAÇÃO DE TALÕES DE RECEITA ORÇAMENTÁRIA"), "R", "2", "3",
                                      "150,00", "300,00", "180,00", "330,00", "1"}}));
    EXPECT_TRUE(achados().empty());
    EXPECT_EQ(ctx.PassoSim, 1);
}

// The accounting totals are asked for when the writer starts and read
// meanwhile on the run's side connection: the register row read here.
TEST_F(Anulacao, OsTotaisContabeisLidosNaOutraConexaoSaoOsDaqui)
{
    anulacoesDeMaio();
    // Compares the registry obtained with the totals read here and with them read on the side
    // connection. The filter goes by the opening text of the two queries, so rewording their first
    // column changes the counts below.
    const auto r = aquiEAParte(
        [](const QString &sql) {
            return sql.startsWith(QLatin1String("SELECT SUM(A.ROAVALOR)"))
                || sql.startsWith(QLatin1String("SELECT SUM(M.MBAVALOR)"));
        },
        [&] {
            at2018Click(ctx, t.db());
            const auto registrados = registros();
            // Takes back May's rows so that the other pass starts from the same state. Left in
            // place, they would count in the sent total and meet the new rows as repeated
            // annulments.
            desfazGeracao("DELETE FROM SIM_AT402 WHERE AT_COMPETENCIA = '052023'");
            return registrados;
        });
    EXPECT_EQ(r.lidasAqui, 4);
    ASSERT_EQ(r.aqui.size(), 1u);
    EXPECT_EQ(r.aqui[0].somaVarneo, QStringLiteral("300,00"));
    EXPECT_EQ(r.aqui[0].totVarneo, QStringLiteral("330,00"));
    EXPECT_EQ(r.aParte, r.aqui);
    EXPECT_EQ(r.lidasAParte, 0);
}

TEST_F(Anulacao, AntesDe2020SemComplementoDaFonteEOutroGovernoSemDeducoes)
{
    anulacoesDeMaio();
    // The exercise alone goes back to 2019; the competence stays 052023, so the file name and the
    // dates in the lines do not change. Dropping the source complement therefore hangs on
    // ctx.Exercicio.
    ctx.Exercicio = 2019;
    ctx.TipoGovernoSim = 3;
    at2018Click(ctx, t.db());

    const QByteArray linhas = arquivo("AT202305.DCR");
    EXPECT_EQ(linhas.count("\r\n"), 2);
    // The line break right after the justification shows that the last field is left out, not
    // written empty.
    EXPECT_TRUE(linhas.startsWith("\"402\",\"027\",202300,\"02\",\"01\",\"111250010000001\",\"1\",\"500000001\",\"100\","
                                  "20230310,20230512,202305,\"T\",100.00,\"Estorno do talao 100\"\r\n"));
    const auto r = registros();
    ASSERT_EQ(r.size(), 1u);
    // With no deductions, nothing is subtracted: 300.00 + 150.00 = 450.00 for the month, and
    // April's 30.00 makes 480.00 for the year.
    EXPECT_EQ(r[0].somaVarneo, QStringLiteral("450,00"));
    EXPECT_EQ(r[0].totVarneo, QStringLiteral("480,00"));
}

TEST_F(Anulacao, MesSemAnulacoesRegistraSoOsTotaisAcumulados)
{
    anulacoesDeMaio();
    // Without bank movements there is no deduction to take off, so the year's accounting total is
    // 300.00 + 150.00 + 30.00 = 480.00.
    exec("DELETE FROM MOV_BANCO");
    // May as already sent: with April's 30.00, the year's total sent is 330.00.
    exec("INSERT INTO SIM_AT402 (AT_COMPETENCIA, GOVERNO, AT_VALOR_ANULADO, AT_NUMERO_TALAO_ANULADO) "
         "VALUES ('052023', 1, 300, '100')");
    // The same month of another year. If the year were not compared, the total sent would be
    // 5,330.00.
    exec("INSERT INTO SIM_AT402 (AT_COMPETENCIA, GOVERNO, AT_VALOR_ANULADO, AT_NUMERO_TALAO_ANULADO) "
         "VALUES ('052022', 1, 5000, '100')");
    ctx.Competencia = QStringLiteral("062023");
    at2018Click(ctx, t.db());

    // An empty month writes no file, yet its registry row still goes in, with the line count and
    // the month's amounts blank.
    EXPECT_FALSE(existe(QStringLiteral("AT202306.DCR")));
    EXPECT_EQ(registros(),
              (std::vector<Registro>{{"402", "AT202306.DCR",
                                      QString::fromUtf8("ANUALAÇÃO DE TALÕES DE RECEITA ORÇAMENTÁRIA"), "R", "2", "", "",
                                      "", "330,00", "480,00", "1"}}));
}

TEST_F(Anulacao, RegistroRepetidoEAvisoNaLinha100)
{
    anulacoesDeMaio();
    // Same receipt and same day as annulment 1. Receipt 100 has two sources, so the repeat is
    // refused once for each, and the same finding is expected twice.
    anulacao(4, 1, "2023-05-12", "10.00", "Outra vez");
    at2018Click(ctx, t.db());

    // The two texts "100" are the receipt number; the final 100 is the line.
    const Achado repetido{"Aviso", QString::fromUtf8("402-Anulação Talão"), QString::fromUtf8("Anulação Talão"), "",
                          QString::fromUtf8("Registro já Existe no Banco"), "100", "100", 100};
    EXPECT_EQ(achados(), (std::vector<Achado>{repetido, repetido}));
    // Two source rows and the deduction; the refused repeats left no row.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_AT402 WHERE AT_COMPETENCIA = '052023'"), 3);
}

// One municipality adds a repeated annulment to the stored one and sends it
// under the source of the receipt it sent.
TEST_F(Anulacao, Municipio093SomaARepetidaEUsaAFonteDoTalaoEnviado)
{
    // The code switches on both behaviours tested here and is also the second field of the line.
    ctx.CodigoMunicipio = QStringLiteral("093");
    receita(1, "100", "2023-03-10", "300.00", "111250010000001");
    // The receipt's own source differs from the one sent, and the line must carry the sent group,
    // source and complement.
    fonte(1, 1, "2540000000", "300.00");
    enviado("032023", "02", "111250010000", "001", "100", 20230310, "1", "500000001", "300", "1001");
    anulacao(1, 1, "2023-05-12", "300.00", "Estorno do talao 100");
    // 300.00 + 300.00 gives a single line of 600.00, which keeps the first justification, and no
    // finding is logged.
    anulacao(2, 1, "2023-05-12", "300.00", "Estorno repetido");
    at2018Click(ctx, t.db());

    EXPECT_TRUE(achados().empty());
    EXPECT_EQ(arquivo("AT202305.DCR"),
              QByteArray("\"402\",\"093\",202300,\"02\",\"01\",\"111250010000001\",\"1\",\"500000001\",\"100\",20230310,"
                         "20230512,202305,\"T\",600.00,\"Estorno do talao 100\",\"1001\"\r\n"));
}

// A database whose annulments refer to the receipts sent.
void refereTaloesEnviados(platform::Database &db)
{
    using testing_support::ExecutaTeste;
    // Starts empty, so a receipt number is refused until a test adds it here.
    ExecutaTeste(db, QStringLiteral("CREATE TABLE TALOES_ENVIADOS (TALAO VARCHAR(20) NOT NULL PRIMARY KEY)"));
    // With no column named, the reference goes to the primary key, TALAO. Call this before a
    // writer stores annulments, since rows without a match would make the ALTER itself fail.
    ExecutaTeste(db, QStringLiteral("ALTER TABLE SIM_AT402 ADD CONSTRAINT FK_SIM_AT402_1 FOREIGN KEY "
                                    "(AT_NUMERO_TALAO_ANULADO) REFERENCES TALOES_ENVIADOS"));
}

// The finding of an annulment whose receipt the database does not hold.
Achado talaoNaoLocalizado(const char *talao)
{
    return {"Erro", QString::fromUtf8("402-Anulação Talão"), QString::fromUtf8("Talão"), "",
            QString::fromUtf8("Talão anulado não localizado na tabela de Talões de Receita orçamentária"), talao, talao,
            100};
}

TEST_F(Anulacao, TalaoNaoEnviadoRecusadoPelaChaveEstrangeira)
{
    refereTaloesEnviados(t.db());
    receita(1, "100", "2023-03-10", "300.00", "111250010000001");
    fonte(1, 1, "15000000", "300.00");
    anulacao(1, 1, "2023-05-12", "300.00", "Estorno do talao 100");
    at2018Click(ctx, t.db());

    EXPECT_EQ(achados(), std::vector<Achado>{talaoNaoLocalizado("100")});
}

// The older window's writer, competences before 2015.
class AnulacaoAnterior : public Anulacao {
protected:
    // PorGoverno off selects the older window. Unit 04/01 is of type 00, which the expected lines
    // show as AA in both the organ and the unit.
    AnulacaoAnterior()
    {
        ctx.PorGoverno = false;
        ctx.Competencia = QStringLiteral("052014");
        ctx.Exercicio = 2014;
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOUNIDADEADM) "
             "VALUES ('04', '01', 'Fundo', '00')");
    }
};

TEST_F(AnulacaoAnterior, ParcialDoTalaoEnviadoEUnidadeDeTipo00SemTalaoEnviado)
{
    receita(1, "100", "2014-03-10", "100.00", "11125001");
    exec("INSERT INTO SIM_TR401 (TR_COMPETENCIA, TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, "
         "TR_NUMERO_TALAO, TR_DATA_TALAO, TR_VALOR) VALUES ('032014', '02', '01', '11125001', '100', 20140310, 100)");
    // 40.00 out of 100.00 is partial, type P; the 25.00 out of 25.00 below is the whole receipt,
    // type T.
    anulacao(1, 1, "2014-05-12", "40.00", "Estorno parcial");
    // Receipt 200 has no row in SIM_TR401, so the date in its line, 20140415, comes from the
    // receipt itself.
    receita(2, "200", "2014-04-15", "25.00", "11125002", "04");
    anulacao(2, 2, "2014-05-20", "25.00", "Estorno total");
    // Of another month.
    anulacao(3, 2, "2014-04-20", "1.00", "Estorno de abril");
    AT402Click(ctx, t.db());

    // This layout has no source fields: the receipt number follows the rubric directly, and the
    // justification closes the line.
    EXPECT_EQ(arquivo("AT201405.DCR"),
              QByteArray("\"402\",\"027\",201400,\"02\",\"01\",\"11125001\",\"100\",20140310,20140512,201405,\"P\",40.00,"
                         "\"Estorno parcial\"\r\n"
                         "\"402\",\"027\",201400,\"AA\",\"AA\",\"11125002\",\"200\",20140415,20140520,201405,\"T\",25.00,"
                         "\"Estorno total\"\r\n"));
    // 40.00 + 25.00 = 65.00, without April's 1.00. The accounting and yearly totals stay blank in
    // this form.
    EXPECT_EQ(registros(),
              (std::vector<Registro>{{"402", "AT201405.DCR",
                                      QString::fromUtf8("ANUALAÇÃO DE TALÕES DE RECEITA ORÇAMENTÁRIA"), "B", "23", "2",
                                      "65,00", "", "", "", ""}}));
    EXPECT_EQ(ctx.PassoSim, 1);
}

// The form before 2015 reads no pass: an annulment the database refuses is
// logged as the later forms log it, and the next one goes in.
TEST_F(AnulacaoAnterior, TalaoNaoEnviadoRecusadoPelaChaveEstrangeira)
{
    refereTaloesEnviados(t.db());
    // Receipt 200 alone satisfies the foreign key. The first annulment fails and the second must
    // still be written, so a writer that stopped at the first refusal would fail here.
    exec("INSERT INTO TALOES_ENVIADOS (TALAO) VALUES ('200')");
    receita(1, "100", "2014-03-10", "100.00", "11125001");
    anulacao(1, 1, "2014-05-12", "40.00", "Estorno parcial");
    receita(2, "200", "2014-04-15", "25.00", "11125002", "04");
    anulacao(2, 2, "2014-05-20", "25.00", "Estorno total");
    AT402Click(ctx, t.db());

    EXPECT_EQ(achados(), std::vector<Achado>{talaoNaoLocalizado("100")});
    EXPECT_EQ(arquivo("AT201405.DCR"),
              QByteArray("\"402\",\"027\",201400,\"AA\",\"AA\",\"11125002\",\"200\",20140415,20140520,201405,\"T\",25.00,"
                         "\"Estorno total\"\r\n"));
}

TEST_F(AnulacaoAnterior, SemAnulacaoNemArquivoNemRegistro)
{
    AT402Click(ctx, t.db());
    // Unlike at2018Click, this form leaves no registry row for an empty month, though the step
    // still counts.
    EXPECT_TRUE(registros().empty());
    EXPECT_EQ(ctx.PassoSim, 1);
}

} // namespace
