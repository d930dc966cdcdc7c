/*
 * Checks how SIM lines are formatted and written to disk, how the files are registered in
 * SIM_ARQUIVOS and how findings land in SIM_ERROS. The formatting functions are tested alone; the
 * other tests share a fixture with a temporary database, an output folder and a context that
 * carries the pending lines, the send mode and the finding counters. A test fills the context,
 * calls a writing function, then reads back the bytes of the file and the rows of the table. The
 * writer test at the end follows the same path through EscritorArquivoSim, which manages the
 * context's line list itself.
 */
#include "sim/core/SimArquivos.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using testing_support::TempDatabase;
using testing_support::readAll;

namespace {

Currency dinheiro(const char *texto)
{
    return Currency::fromString(QString::fromLatin1(texto));
}

// The text columns are held as QString, and QString() compares equal to an empty string, so these
// fields cannot tell NULL from "". GOVERNO stays a QVariant because one test needs exactly that
// difference.
struct Registro {
    QString linhas, arquivo, nome, somatorio, mesano, bloco, ordem, codarq, somavarneo, totsim, totvarneo;
    QVariant governo;
};

std::vector<Registro> registros(platform::Database &db)
{
    std::vector<Registro> r;
    auto q = db.query(QStringLiteral("SELECT * FROM SIM_ARQUIVOS"));
    q.exec();
    while (q.next()) {
        // Aggregate initialisation goes by position: the eleven texts must keep the order of the
        // fields in Registro, with GOVERNO last. Two swapped columns would still compile.
        r.push_back({q.text("LINHAS"), q.text("ARQUIVO"), q.text("NOME"), q.text("SOMATORIO"), q.text("MESANO"),
                     q.text("BLOCO"), q.text("ORDEM"), q.text("CODARQ"), q.text("SOMAVARNEO"), q.text("TOTSIM"),
                     q.text("TOTVARNEO"), q.value("GOVERNO")});
    }
    return r;
}

class SimArquivos : public testing::Test {
protected:
    // Each test starts from governo 1 and May 2023. The output folder is created here because
    // GravaArquivoSim does not create it: with a missing folder it raises FileError.
    SimArquivos()
    {
        ctx.CodigoMunicipio = QStringLiteral("027");
        ctx.Competencia = QStringLiteral("052023");
        ctx.Exercicio = 2023;
        ctx.GovernoAtual = 1;
        ctx.PastaSaida = t.folder() + QStringLiteral("/saida");
        QDir().mkpath(ctx.PastaSaida);
    }
    QString caminho(const QString &nome) const { return ctx.PastaSaida + u'/' + nome; }

    TempDatabase t;
    SimContexto ctx;
};

}

// --- Lines ------------------------------------------------------------------

TEST(ValorSim, MoneyInTheLineAndInTheRegister)
{
    // valor is the input with a decimal point, linha the form expected in the file and registro
    // the form expected in SOMATORIO.
    struct Caso {
        const char *valor;
        const char *linha;
        const char *registro;
    };
    // File lines use a point and no thousands separator, the register a comma and points. Both
    // round to cents away from zero at the half: 0.005 gives 0.01, and 999999999.995 carries up to
    // 1000000000.00. The register leaves exact zero blank, but tests the value before rounding, so
    // 0.004 is shown as "0,00".
    for (const Caso &c : {Caso{"1234567.8", "1234567.80", "1.234.567,80"}, Caso{"-15.5", "-15.50", "-15,50"},
                          Caso{"0", "0.00", ""}, Caso{"0.004", "0.00", "0,00"}, Caso{"0.005", "0.01", "0,01"},
                          Caso{"-1234.5678", "-1234.57", "-1.234,57"}, Caso{"999999999.995", "1000000000.00",
                                                                             "1.000.000.000,00"}}) {
        EXPECT_EQ(ValorSim(dinheiro(c.valor)), QString::fromLatin1(c.linha)) << c.valor;
        EXPECT_EQ(SomatorioSim(dinheiro(c.valor)), QString::fromLatin1(c.registro)) << c.valor;
    }
}

TEST(NomeArquivoSim, KindYearMonthAndExtension)
{
    // The competence comes as month and year and goes into the name as year and month: "052023"
    // becomes 202305. A budget file has 01 in place of the month unless another suffix is passed,
    // as with "00" for 2009, and a PCG name carries the year alone.
    EXPECT_EQ(NomeArquivoSim(QStringLiteral("OR"), QStringLiteral("052023"), QStringLiteral("BAS")),
              QStringLiteral("OR202305.BAS"));
    EXPECT_EQ(NomeArquivoSim(QStringLiteral("NE"), QStringLiteral("122024"), QStringLiteral("DCD")),
              QStringLiteral("NE202412.DCD"));
    EXPECT_EQ(NomeArquivoOrcamentoSim(QStringLiteral("RE"), 2024, QStringLiteral("ORC")),
              QStringLiteral("RE202401.ORC"));
    EXPECT_EQ(NomeArquivoOrcamentoSim(QStringLiteral("RE"), 2009, QStringLiteral("ORC"), QStringLiteral("00")),
              QStringLiteral("RE200900.ORC"));
    EXPECT_EQ(NomeArquivoPcg(QStringLiteral("RD"), 2023), QStringLiteral("RD2023.PCG"));
}

// --- GravaArquivoSim ---------------------------------------------------------

TEST_F(SimArquivos, NoLinesWritesNoFileButRegisters)
{
    // The count of 0 suppresses the file, yet the row is still inserted, so the register also
    // shows the kinds that had nothing to send.
    GravaArquivoSim(ctx, t.db(), QStringLiteral("103"), QStringLiteral("OR202305.BAS"), QStringLiteral("Orgaos"),
                    QStringLiteral("A"), QStringLiteral("1"), 0, 1, Currency());
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("OR202305.BAS"))));
    const auto r = registros(t.db());
    ASSERT_EQ(r.size(), 1u);
    // A count of zero is registered as blank, not as "0"; the zero sum below is treated the same
    // way.
    EXPECT_EQ(r[0].linhas, QString());
    EXPECT_EQ(r[0].arquivo, QStringLiteral("OR202305.BAS"));
    EXPECT_EQ(r[0].nome, QStringLiteral("ORGAOS"));
    EXPECT_EQ(r[0].somatorio, QString());
    EXPECT_EQ(r[0].mesano, QStringLiteral("052023"));
    EXPECT_EQ(r[0].governo.toInt(), 1);
}

TEST_F(SimArquivos, TwoLinesAreWrittenInWindows1252WithCrLf)
{
    // The line builder quotes texts and leaves amounts bare. The accented names are there to
    // exercise the encoding, the negative amount to exercise the sign.
    ctx.LinhasArquivoSim << LinhaRegistroSim(QStringLiteral("103")).texto(QStringLiteral("027")).texto(QStringLiteral("Secretaria de Educação")).valor(dinheiro("1234567.8"))
                         << LinhaRegistroSim(QStringLiteral("103")).texto(QStringLiteral("027")).texto(QStringLiteral("Câmara")).valor(dinheiro("-15.5"));
    GravaArquivoSim(ctx, t.db(), QStringLiteral("103"), QStringLiteral("OR202305.BAS"),
                    QStringLiteral("Órgãos e notas de empenho"), QStringLiteral("A"), QStringLiteral("1"), 2, 1,
                    dinheiro("1234567.8"));
    // In Windows-1252 each accented letter is one byte: ç is E7, ã is E3, â is E2. UTF-8 would
    // give two bytes for each. The last line also ends in CR LF.
    EXPECT_EQ(readAll(caminho(QStringLiteral("OR202305.BAS"))),
              QByteArray("\"103\",\"027\",\"Secretaria de Educa\xE7\xE3o\",1234567.80\r\n"
                         "\"103\",\"027\",\"C\xE2mara\",-15.50\r\n"));
    const auto r = registros(t.db());
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].linhas, QStringLiteral("2"));
    // The name is put in capitals including its accented letters, so "Órgãos" must become "ÓRGÃOS"
    // and not keep a small ã.
    EXPECT_EQ(r[0].nome, QStringLiteral("ÓRGÃOS E NOTAS DE EMPENHO"));
    // The register takes the sum passed by the caller and does not add up the lines: these two
    // would give 1.234.552,30.
    EXPECT_EQ(r[0].somatorio, QStringLiteral("1.234.567,80"));
    EXPECT_EQ(r[0].bloco, QStringLiteral("A"));
    EXPECT_EQ(r[0].ordem, QStringLiteral("1"));
    EXPECT_EQ(r[0].codarq, QStringLiteral("103"));
}

TEST_F(SimArquivos, RegisteredAmountForms)
{
    struct Caso {
        const char *valor;
        const char *somatorio;
    };
    for (const Caso &c : {Caso{"1234567.8", "1.234.567,80"}, Caso{"0", ""}, Caso{"0.004", "0,00"},
                          Caso{"-15.5", "-15,50"}}) {
        // The table has no key, so without this delete the rows of earlier cases would pile up and
        // the size check below would fail from the second case on.
        t.db().exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS"));
        GravaArquivoSim(ctx, t.db(), QStringLiteral("601"), QStringLiteral("NE202305.DCD"), QStringLiteral("x"),
                        QStringLiteral("D"), QStringLiteral("2"), 0, 1, dinheiro(c.valor));
        const auto r = registros(t.db());
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].somatorio, QString::fromLatin1(c.somatorio)) << c.valor;
    }
}

TEST_F(SimArquivos, LineCountDecidesTheFileAndAnExistingFileIsReplaced)
{
    const QString arquivo = caminho(QStringLiteral("OR202305.BAS"));
    // The old content is longer than the new line on purpose. The new file has 7 bytes, so if it
    // were written over the old one without truncation, a tail of the old text would remain.
    const QByteArray conteudoAntigo("linha antiga muito mais longa que a nova\r\n\r\n\r\n");
    QFile antigo(arquivo);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write(conteudoAntigo);
    antigo.close();
    ctx.LinhasArquivoSim << QStringLiteral("\"103\"");
    // The count passed, not the list's size, decides.
    GravaArquivoSim(ctx, t.db(), QStringLiteral("103"), QStringLiteral("OR202305.BAS"), QStringLiteral("x"),
                    QStringLiteral("A"), QStringLiteral("1"), 0, 1, Currency());
    // With count 0 the file is not touched at all: neither emptied nor removed, although the
    // context holds a line.
    EXPECT_EQ(readAll(arquivo), conteudoAntigo);
    GravaArquivoSim(ctx, t.db(), QStringLiteral("103"), QStringLiteral("OR202305.BAS"), QStringLiteral("x"),
                    QStringLiteral("A"), QStringLiteral("1"), 1, 1, Currency());
    EXPECT_EQ(readAll(arquivo), QByteArray("\"103\"\r\n"));
    EXPECT_EQ(registros(t.db()).size(), 2u);   // no key: a second registration adds a row
}

TEST_F(SimArquivos, MissingFolderRaisesAndRegistersNothing)
{
    ctx.PastaSaida = t.folder() + QStringLiteral("/nao/existe");
    ctx.LinhasArquivoSim << QStringLiteral("\"103\"");
    // The count must be 1 here: with 0 no file would be opened and the missing folder would go
    // unnoticed.
    EXPECT_THROW(GravaArquivoSim(ctx, t.db(), QStringLiteral("103"), QStringLiteral("OR202305.BAS"),
                                 QStringLiteral("x"), QStringLiteral("A"), QStringLiteral("1"), 1, 1, Currency()),
                 FileError);
    // No row means that the file is written before the registration. In the reverse order a failed
    // write would leave an entry for a file that does not exist.
    EXPECT_TRUE(registros(t.db()).empty());
    EXPECT_FALSE(QDir(ctx.PastaSaida).exists());
}

TEST_F(SimArquivos, WindowBeforeTheGovernoEra)
{
    // With PorGoverno off, governoRegistro() yields no value and GOVERNO is stored as NULL, even
    // though GovernoAtual is still 1 in the context.
    ctx.PorGoverno = false;
    GravaArquivoSim(ctx, t.db(), QStringLiteral("103"), QStringLiteral("OR202305.BAS"), QStringLiteral("x"),
                    QStringLiteral("A"), QStringLiteral("1"), 0, ctx.governoRegistro(), Currency());
    // In this send mode MESANO receives the exercise alone, "2023", instead of the competence
    // "052023". The second row shows it.
    ctx.ModoEnvioSim = 2;
    GravaArquivoSim(ctx, t.db(), QStringLiteral("103"), QStringLiteral("OR202301.BAS"), QStringLiteral("x"),
                    QStringLiteral("A"), QStringLiteral("1"), 0, ctx.governoRegistro(), Currency());
    const auto r = registros(t.db());
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(r[0].governo.isNull());
    EXPECT_EQ(r[0].mesano, QStringLiteral("052023"));
    EXPECT_EQ(r[1].mesano, QStringLiteral("2023"));
}

TEST_F(SimArquivos, RegisterWithTheAccountingTotals)
{
    // The four amounts go, in order, to SOMATORIO, SOMAVARNEO, TOTSIM and TOTVARNEO. They all
    // differ, so a swapped pair would show, and the zero in third place checks that a blank is
    // stored there too.
    GravaArquivoSimComTotais(ctx, t.db(), QStringLiteral("401"), QStringLiteral("TR202305.DCR"),
                             QStringLiteral("Talões de receita"), QStringLiteral("R"), QStringLiteral("400"), 0, 1,
                             dinheiro("10.5"), dinheiro("10.4"), Currency(), dinheiro("1000"));
    const auto r = registros(t.db());
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].somatorio, QStringLiteral("10,50"));
    EXPECT_EQ(r[0].somavarneo, QStringLiteral("10,40"));
    EXPECT_EQ(r[0].totsim, QString());
    EXPECT_EQ(r[0].totvarneo, QStringLiteral("1.000,00"));
    EXPECT_EQ(r[0].nome, QStringLiteral("TALÕES DE RECEITA"));
}

// --- GravaErroSim -------------------------------------------------------------

TEST_F(SimArquivos, ErrorRowsAreCutAndCounted)
{
    std::vector<std::pair<int, int>> vistos;
    // The callback receives errors first, then warnings, with the counters already raised for the
    // finding just recorded.
    ctx.aoMudarContadores = [&](int e, int a) { vistos.emplace_back(e, a); };
    const QString longo = QString(250, u'x');
    // Every text is longer than what is kept: 25 characters are cut to 20, 60 to 50, 250 to 200
    // and 160 to 150. Line number 7 lets the query below find this row.
    GravaErroSim(ctx, t.db(), QStringLiteral("Erro"), QString(25, u't'), QString(25, u'r'), QString(60, u'c'), longo,
                 QString(160, u'1'), QString(160, u'2'), 7);
    // The kind is compared with its exact case: "erro" in small letters counts as a warning. Hence
    // one error and two warnings from these three calls.
    GravaErroSim(ctx, t.db(), QStringLiteral("erro"), QStringLiteral("103-Órgãos"), {}, {}, {}, {}, {}, 0);
    GravaErroSim(ctx, t.db(), QStringLiteral("Aviso"), QStringLiteral("103-Órgãos"), {}, {}, {}, {}, {}, 0);
    EXPECT_EQ(ctx.QuantidadeErrosSim, 1);
    EXPECT_EQ(ctx.QuantidadeAvisosSim, 2);
    EXPECT_EQ(vistos, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {1, 2}}));

    auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ERROS WHERE LINHA = 7"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("TABELA"), QString(20, u't'));
    EXPECT_EQ(q.text("RELACAO"), QString(20, u'r'));
    EXPECT_EQ(q.text("CAMPO"), QString(50, u'c'));
    EXPECT_EQ(q.text("ERRO"), QString(200, u'x'));
    EXPECT_EQ(q.text("OCORRENCIA1"), QString(150, u'1'));
    EXPECT_EQ(q.text("OCORRENCIA2"), QString(150, u'2'));
    // The kind of the finding is stored in OCORRENCIA3, so that column is not available for a
    // third detail text.
    EXPECT_EQ(q.text("OCORRENCIA3"), QStringLiteral("Erro"));
}

// One statement for many findings: outside a transaction, in one, in the
// next one and outside again, every row lands (a statement the driver kept
// for an ended transaction would be refused).
TEST_F(SimArquivos, FindingsThroughOneStatementAcrossTransactions)
{
    // One object serves all seven inserts. It is created outside any transaction and must survive
    // the end of each one that follows.
    InsercaoErrosSim erros(t.db());
    // The line number identifies the row, so the list read at the end tells which inserts
    // survived.
    const auto grava = [&](int linha) {
        erros.grava(ctx, OcorrenciaAviso, QStringLiteral("601-Empenhos"), {}, {}, {}, {}, {}, linha);
    };
    grava(1);
    platform::inTransaction(t.db(), [&] {
        grava(2);
        grava(3);
    });
    platform::inTransaction(t.db(), [&] { grava(4); });
    grava(5);
    {
        // This transaction is never committed, so leaving the block rolls it back and row 6
        // disappears.
        platform::Transaction desfeita(t.db());
        grava(6);
    }
    grava(7);
    std::vector<int> linhas;
    auto q = t.db().query(QStringLiteral("SELECT LINHA, GOVERNO FROM SIM_ERROS ORDER BY LINHA"));
    q.exec();
    while (q.next()) {
        linhas.push_back(int(q.integer("LINHA")));
        EXPECT_EQ(q.integer("GOVERNO"), 1);
    }
    EXPECT_EQ(linhas, (std::vector<int>{1, 2, 3, 4, 5, 7}));
    // Seven warnings against six rows: the counters live in the context, and a rollback does not
    // take them back.
    EXPECT_EQ(ctx.QuantidadeAvisosSim, 7);
}

// --- The writer frame -----------------------------------------------------------

TEST_F(SimArquivos, WriterBuildsRegistersAndAddsTotals)
{
    // The leftover line must vanish when the writer is constructed. Otherwise it would be written
    // into the next file and linhas() would not start at 0.
    ctx.LinhasArquivoSim << QStringLiteral("from an earlier writer");
    EscritorArquivoSim escritor(ctx, t.db(),
                                {QStringLiteral("701"), QStringLiteral("CA"), QStringLiteral("CRD"),
                                 QStringLiteral("Abertura de créditos adiconais"), QStringLiteral("C"),
                                 QStringLiteral("1")});
    EXPECT_EQ(escritor.linhas(), 0);
    // Unlike GravaArquivoSim with count 0, this call registers nothing when there are no lines and
    // reports that by returning false.
    EXPECT_FALSE(escritor.gravaSeHouverLinhas());
    EXPECT_TRUE(registros(t.db()).empty());

    // novaLinha() already puts in the file code and the municipality, so the caller adds the
    // fields from the third on: "701","027" come before "01" in the file below.
    escritor.adiciona(escritor.novaLinha().texto(QStringLiteral("01")).valor(dinheiro("100")));
    escritor.aviso(QStringLiteral("701-Créditos"), QStringLiteral("Créditos"), QStringLiteral("Lei"),
                   QStringLiteral("Campo sem valor significativo"), QStringLiteral("1"), {}, 1);
    EXPECT_TRUE(escritor.gravaSeHouverLinhas(dinheiro("100")));
    escritor.gravaTotal(QStringLiteral("C"), QStringLiteral("11 Suplementar"), dinheiro("100"));

    EXPECT_EQ(escritor.nomeArquivo(), QStringLiteral("CA202305.CRD"));
    EXPECT_EQ(readAll(caminho(QStringLiteral("CA202305.CRD"))), QByteArray("\"701\",\"027\",\"01\",100.00\r\n"));
    const auto r = registros(t.db());
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].codarq, QStringLiteral("701"));
    EXPECT_EQ(r[0].linhas, QStringLiteral("1"));
    EXPECT_EQ(r[0].nome, QStringLiteral("ABERTURA DE CRÉDITOS ADICONAIS"));
    // A total row belongs to no file: code, file name, title and line count stay blank, and ORDEM
    // carries its label.
    EXPECT_EQ(r[1].codarq, QString());
    EXPECT_EQ(r[1].arquivo, QString());
    EXPECT_EQ(r[1].nome, QString());
    EXPECT_EQ(r[1].linhas, QString());
    EXPECT_EQ(r[1].ordem, QStringLiteral("11 Suplementar"));
    EXPECT_EQ(r[1].somatorio, QStringLiteral("100,00"));
    EXPECT_EQ(r[1].governo.toInt(), 1);
    EXPECT_EQ(ctx.QuantidadeAvisosSim, 1);
}
