/*
 * Runs the SIGER and SAE generators and the asset and revenue tools against a temporary database
 * and folder, and compares what they write with stored fixtures or with text spelled out in the
 * test. A fixture test usually loads its rows through a siger_teste function, sets the shared
 * context, calls one entry point and reads the result back from disk or from the staging tables.
 * Context, prompt texts and stage captions live as long as one test, so expectations after a
 * second run include what the first one left. Two plain tests check the number and code formats
 * without a database.
 */
#include "courts/EscritorSiger.h"

#include "SigerFixtureTest.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace courts;
using namespace Qt::StringLiterals;
using testing_support::ScriptedPrompt;

namespace {

// The name is relative to courts/siger, so a prefix such as "unidade1/" selects the variant of the
// same file for that unit.
QByteArray esperado(const QString &nome)
{
    return testing_support::readAll(testing_support::fixturePath(u"courts/siger/"_s + nome));
}

// GoogleTest builds a new object for each test, so nothing is carried from one test to the next.
// Members are built in declaration order and destroyed in reverse, which makes the temporary root
// exist before the prompt and the database and outlive both.
class SigerTeste : public ::testing::Test {
protected:
    platform::Database &db() { return banco.db(); }
    // GeraSiger arrives at this folder without the test setting it. Tests that call EscreveSiger
    // or GeraSae directly must put a folder in ctx.Pasta themselves.
    QString pasta() const { return QDir(root.path()).filePath(u"quarvo"_s); }
    QByteArray arquivo(const QString &nome) const { return testing_support::readAll(QDir(pasta()).filePath(nome)); }
    bool existe(const QString &nome) const { return QFile::exists(QDir(pasta()).filePath(nome)); }
    // The unit is assigned on every call, so a plain gera() after gera(1) goes back to 0, the
    // whole entity. Captions are appended to estagios and never cleared here: compare the list
    // before a second run.
    void gera(int unidade = 0)
    {
        ctx.CodigoUG = unidade;
        ctx.mostraEstagio = [this](const QString &t) { estagios << t; };
        GeraSiger(db(), ctx);
    }

    testing_support::TempRoot root;
    ScriptedPrompt prompt;
    testing_support::TempDatabase banco;
    ContextoSiger ctx;
    QStringList estagios;
};

}

TEST(SigerFormas, AmountsAndCodeMasks)
{
    // Two decimals with a point and no thousands separator. Half a cent rounds away from zero
    // (-0.005 gives -0.01), while anything below it is dropped (0.0049 gives 0.00).
    const struct {
        const char *valor, *texto;
    } valores[] = {{"1234.5", "1234.50"}, {"-12.5", "-12.50"}, {"0", "0.00"}, {"1234567.891", "1234567.89"},
                   {"-0.005", "-0.01"}, {"0.0049", "0.00"}};
    for (const auto &v : valores)
        EXPECT_EQ(ValorTextoSiger(Currency::fromString(QString::fromLatin1(v.valor))), QString::fromLatin1(v.texto))
            << v.valor;

    // The widths cut the code from the left and characters beyond their sum are dropped:
    // 1,1,1,1,2,1,1 uses eight of the ten digits of 1112500199, so the final 99 does not appear.
    // With 339039 the last width finds nothing, which leaves the trailing point.
    const struct {
        const char *codigo;
        std::initializer_list<int> larguras;
        const char *mascara;
    } mascaras[] = {{"1112500199", {1, 1, 1, 1, 2, 1, 1}, "1.1.1.2.50.0.1"},
                    {"33903900", {1, 1, 2, 2, 2}, "3.3.90.39.00"},
                    // A short code keeps its parts, the missing ones empty.
                    {"339039", {1, 1, 2, 2, 2}, "3.3.90.39."}};
    for (const auto &m : mascaras)
        EXPECT_EQ(PosicoesSiger(QString::fromLatin1(m.codigo), m.larguras), QString::fromLatin1(m.mascara)) << m.codigo;
}

// The frame on its own: a null amount is 0.00, a null text empty, ties of the
// read-back's order keep the staging order, every line ends with CR LF.
TEST_F(SigerTeste, TheFrameStagesReadsBackAndWritesTheLines)
{
    EscritorSiger e;
    e.tabela = u"MA_D002A"_s;
    SecaoSiger &s = e.secoes.emplace_back();
    // RDB$DATABASE is Firebird's one-row system table, so each SELECT gives exactly one row. The
    // rows are staged as B, A, B, with the second B's text sorting before the first one's, so that
    // a wrong tie order would show in the file.
    s.fonte = u"SELECT 'B' AS N, CAST('segundo' AS VARCHAR(20)) AS D, CAST(1234.5 AS NUMERIC(18,2)) AS V FROM RDB$DATABASE "
              "UNION ALL SELECT 'A', NULL, CAST(NULL AS NUMERIC(18,2)) FROM RDB$DATABASE "
              "UNION ALL SELECT 'B', 'primeiro', CAST(-12.5 AS NUMERIC(18,2)) FROM RDB$DATABASE"_s;
    s.colunas = {TextoSiger(u"NATUREZA"_s, u"N"_s), TextoSiger(u"DESCRICAO"_s, u"D"_s), ValorSiger(u"PREVISAO"_s, u"V"_s)};
    // Only NATUREZA orders the lines. The two B rows tie, and "segundo" must stay ahead of
    // "primeiro" because it was staged first.
    e.ordem = u"NATUREZA"_s;
    // The line number and a text's form in the line.
    e.linha = {u"#"_s, u"NATUREZA"_s, u"DESCRICAO"_s, u"PREVISAO"_s};
    e.formas[u"DESCRICAO"_s] = [](const QString &t) { return t.toUpper(); };
    e.arquivo = u"T.CSV"_s;
    ctx.Pasta = root.path();
    EscreveSiger(db(), ctx, e);
    // Numbers are given in output order, not staging order: the A row was staged second and gets
    // 0000000001. They start at 1 and are padded to ten digits.
    EXPECT_EQ(testing_support::readAll(QDir(root.path()).filePath(u"T.CSV"_s)),
              QByteArray("0000000001|A||0.00\r\n0000000002|B|SEGUNDO|1234.50\r\n0000000003|B|PRIMEIRO|-12.50\r\n"));
    // The rows stay staged for the connection after the writer.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM MA_D002A"_s).toInt(), 3);
}

TEST_F(SigerTeste, TheWholeEntityGivesTheFilesInOrder)
{
    siger_teste::entidade(db());
    gera();
    // Only the first nine names have a fixture for this data set; the journal's content is
    // compared in its own test.
    const QStringList nomes = ArquivosSiger().mid(0, 9);
    for (const QString &nome : nomes)
        EXPECT_EQ(arquivo(nome), esperado(nome)) << qPrintable(nome);
    // Captions are compared exactly as shown to the user, spelling included, and in run order.
    // "Restos a Pagar" is expected twice, once ahead of BO03 and once ahead of BO04, so the list
    // must not be reduced to distinct values.
    EXPECT_EQ(estagios,
              (QStringList{u"Previsão da Receita"_s, u"Gerando BO01_BalanOrca_Quad_Pric_ReceiOrcam.CSV"_s,
                           u"Gerando BO02_Balan_Orc_Quad_Princ_Desp_Orc"_s, u"Restos a Pagar"_s,
                           u"Gerando BO03_Quadro_exec_RP_nao_process"_s, u"Restos a Pagar"_s,
                           u"Gerando BO04_Quadro_exec_RP_process"_s, u"Abertura de Crédito"_s,
                           u"Gerando CAM03_Demo_03_CredAdicional_Exercio"_s, u"Receita_Segu_Categ_Economica"_s,
                           u"Gerando D002A_Receita_Segu_Categ_Economica"_s,
                           u"Gerando D002B_Desp_Segu_Categ_Economica"_s, u"D006_Arq_Unico_Anex_6_7_8_9_Lei4320"_s,
                           u"D011_Comp_Desp_Autoriz_com_Realiz"_s, u"Diário Fiaxação da Despesa"_s,
                           u"Diário Previsão da Receita"_s, u"Diário Saldos de Balanço"_s,
                           u"Diário Arrecadação da Receita Orçamentária"_s, u"Diário Despesa Empenhada"_s,
                           u"Diário espesa Liquidada"_s, u"Diário Pagamentos Orçamentários"_s,
                           u"Diário Pagamentos Fianceiros"_s, u"Gerando LD.CSV"_s}));
    // The closing message appears once per run, after the writers, and shows the folder with the
    // platform's own separators.
    EXPECT_EQ(prompt.texts(), QStringList{u"Arquivos Gerados na pasta "_s + QDir::toNativeSeparators(pasta())});

    // A second run gives the same bytes: each writer empties its table first.
    gera();
    for (const QString &nome : nomes)
        EXPECT_EQ(arquivo(nome), esperado(nome)) << qPrintable(nome);
}

TEST_F(SigerTeste, AManagingUnitKeepsItsOwnCodesAndRows)
{
    siger_teste::entidade(db());
    // Unit 1 is linked twice to its budget unit: its rows come once.
    gera(1);
    // The previous run's rows are the hazard with a double link: a join that repeats them would
    // double lines and break the byte comparison.
    for (const QString &nome : ArquivosSiger().mid(0, 9))
        EXPECT_EQ(arquivo(nome), esperado(u"unidade1/"_s + nome)) << qPrintable(nome);
    // A unit without links gives empty files.
    gera(3);
    // The run for unit 1 has just left rows in these files, so empty content shows that a run
    // without rows still replaces the old file.
    for (const QString &nome : ArquivosSiger().mid(0, 10)) {
        // Existence is asserted apart from content: a unit without rows must yield an empty file,
        // not a missing one.
        EXPECT_TRUE(existe(nome)) << qPrintable(nome);
        EXPECT_EQ(arquivo(nome), QByteArray()) << qPrintable(nome);
    }
}

TEST_F(SigerTeste, TheRunDeletesOnlyTheSigerNamesAndMakesTheFolder)
{
    // No folder yet, no rows: the folder is made and every file is empty.
    gera();
    for (const QString &nome : ArquivosSiger().mid(0, 10))
        EXPECT_EQ(QFileInfo(QDir(pasta()).filePath(nome)).size(), 0) << qPrintable(nome);

    // The first three are SIGER names in other capitals, which the run must still recognise and
    // delete. X.CSV and Outro.txt show that neither the extension nor the place in the folder is
    // enough for deletion.
    for (const QString &nome : {u"sae.csv"_s, u"bo03_quadro_exec_rp_nao_process.CSV"_s, u"LD_LIVRO_DIARIO.csv"_s,
                                u"X.CSV"_s, u"Outro.txt"_s})
        root.write(u"quarvo/"_s + nome, "antigo");
    gera();
    // These checks need a file system that tells capitals apart, because the run creates files
    // whose names differ from two of the deleted ones only in case.
    EXPECT_FALSE(existe(u"sae.csv"_s));
    EXPECT_FALSE(existe(u"bo03_quadro_exec_rp_nao_process.CSV"_s));
    EXPECT_FALSE(existe(u"LD_LIVRO_DIARIO.csv"_s));
    EXPECT_EQ(arquivo(u"LD_Livro_Diario.CSV"_s), QByteArray());
    EXPECT_EQ(arquivo(u"X.CSV"_s), QByteArray("antigo"));
    EXPECT_EQ(arquivo(u"Outro.txt"_s), QByteArray("antigo"));
    EXPECT_EQ(arquivo(u"BO03_Quadro_exec_RP_nao_process.csv"_s), QByteArray());
}

TEST_F(SigerTeste, AFailingWriterEndsTheRunKeepingTheEarlierFiles)
{
    siger_teste::entidade(db());
    // Without its staging table the D006 writer fails. It is the eighth in the run, which is why
    // the names are split at index 7 below.
    db().execSchema(u"DROP TABLE MA_D006"_s);
    // The exception leaves GeraSiger and reaches the caller; the window's test shows it turned
    // into a message box.
    EXPECT_THROW(gera(), DatabaseError);
    const QStringList nomes = ArquivosSiger();
    for (const QString &nome : nomes.mid(0, 7))
        EXPECT_EQ(arquivo(nome), esperado(nome)) << qPrintable(nome);
    // The failing writer's own file is absent as well, along with those of the writers after it.
    for (const QString &nome : nomes.mid(7, 3))
        EXPECT_FALSE(existe(nome)) << qPrintable(nome);
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_F(SigerTeste, TheJournalDerivesItsEntriesInDateOrder)
{
    siger_teste::diario(db());
    // The journal writer is called directly here, without GeraSiger, so the test has to set the
    // folder and create it.
    ctx.Pasta = pasta();
    QDir().mkpath(pasta());
    EscreveSiger(db(), ctx, EscritorDiario());
    EXPECT_EQ(arquivo(u"LD_Livro_Diario.CSV"_s), esperado(u"diario/LD_Livro_Diario.CSV"_s));
    // The history is staged with its first 500 characters.
    EXPECT_EQ(db().scalar(u"SELECT MAX(CHAR_LENGTH(HISTORICO)) FROM MA_DIARIO"_s).toInt(), 500);
    // SEQ is text, but its zero padding to ten digits makes the greatest text also the greatest
    // number, so MAX gives the last entry, 44.
    EXPECT_EQ(db().scalar(u"SELECT MAX(SEQ) FROM MA_DIARIO"_s).toString(), u"0000000044"_s);

    // A second run leaves only its own rows; with unit 1 the same entries.
    ctx.CodigoUG = 1;
    EscreveSiger(db(), ctx, EscritorDiario());
    // Were the first run's rows still in the table, the count would be 88.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM MA_DIARIO"_s).toInt(), 44);
    EXPECT_EQ(arquivo(u"LD_Livro_Diario.CSV"_s), esperado(u"diario/LD_Livro_Diario.CSV"_s));
}

TEST_F(SigerTeste, TheElectronicAuditFileHoldsEveryRecordByteForByte)
{
    siger_teste::sae(db());
    ctx.Pasta = pasta();
    QDir().mkpath(pasta());
    // The callbacks are set once and stay in the context, so the second GeraSae reports into the
    // same lists and barra has to be cleared before it.
    std::vector<int> barra;
    ctx.mostraProgresso = [&](int p) { barra.push_back(p); };
    ctx.mostraEstagio = [this](const QString &t) { estagios << t; };
    GeraSae(db(), ctx);
    EXPECT_EQ(arquivo(u"SAE.CSV"_s), esperado(u"sae/SAE.CSV"_s));
    // Each section's bar from 0, n x 100 / its own count (the extra-budget
    // movement of a unit linked twice counts once).
    EXPECT_EQ(barra, (std::vector<int>{0, 33, 66, 100, 0, 25, 50, 75, 100, 0, 25, 50, 75, 100, 0, 100, 0, 100, 0, 100}));
    EXPECT_EQ(estagios.front(), u"Sistema de Auditoria Eletrônica "_s);
    EXPECT_EQ(estagios.back(), u"Sistema de Auditoria Eletrônica (SAE)"_s);
    EXPECT_EQ(estagios.count(u"Ítens do Empenho"_s), 3);

    // With unit 1 the commitment of unit 02/01 is left out, and its count too.
    barra.clear();
    ctx.CodigoUG = 1;
    GeraSae(db(), ctx);
    // The expected bytes come from the full fixture with the left-out commitment's lines removed.
    // Splitting at LF keeps each CR on its line and the empty piece after the last LF, so joining
    // restores the line ends exactly.
    QList<QByteArray> linhas = esperado(u"sae/SAE.CSV"_s).split('\n');
    linhas.removeIf([](const QByteArray &l) { return l.startsWith("001|03/03/2017") || l.startsWith("002||1|100,00"); });
    EXPECT_EQ(arquivo(u"SAE.CSV"_s), linhas.join('\n'));
    // Only the first section changes: two rows are left, so it steps 50, 100 rather than 33, 66,
    // 100. A count still taken over all units would never reach 100.
    EXPECT_EQ(barra, (std::vector<int>{0, 50, 100, 0, 25, 50, 75, 100, 0, 25, 50, 75, 100, 0, 100, 0, 100, 0, 100}));
}

TEST_F(SigerTeste, AUnitWithoutLiquidatorWritesNoElectronicAuditFile)
{
    siger_teste::sae(db());
    db().exec(u"DELETE FROM UND_ORC_LIQUIDANTES"_s);
    // An earlier file with known content shows that the missing liquidator is detected before
    // SAE.CSV is opened for writing; the old bytes must survive.
    root.write(u"quarvo/SAE.CSV"_s, "anterior\r\n");
    ctx.Pasta = pasta();
    // The reason is shown through the prompt before SilentAbort is thrown, so a caller has no
    // message of its own to add.
    EXPECT_THROW(GeraSae(db(), ctx), SilentAbort);
    EXPECT_EQ(prompt.texts(), QStringList{u"Não encontrado LIQIDANTE para Unidade Oçamentária 0101"_s});
    EXPECT_EQ(arquivo(u"SAE.CSV"_s), QByteArray("anterior\r\n"));
}

TEST(SigerFormas, ElectronicAuditAmountsAndQuantities)
{
    // SAE uses a decimal comma where SIGER uses a point, two places for amounts and four for
    // quantities. -0.0001 rounds to zero as an amount and must lose its sign (0,00), but stays
    // -0,0001 as a quantity.
    const struct {
        const char *valor, *quantia, *quantidade;
    } casos[] = {{"1234.5", "1234,50", "1234,5000"}, {"-12.5", "-12,50", "-12,5000"}, {"0", "0,00", "0,0000"},
                 {"1234567.8912", "1234567,89", "1234567,8912"}, {"-0.0001", "0,00", "-0,0001"}};
    for (const auto &c : casos) {
        const Currency v = Currency::fromString(QString::fromLatin1(c.valor));
        EXPECT_EQ(ValorSae(v), QString::fromLatin1(c.quantia)) << c.valor;
        EXPECT_EQ(QuantidadeSae(v), QString::fromLatin1(c.quantidade)) << c.valor;
    }
}

TEST_F(SigerTeste, SimLoadsTheRevenueBalancesOnce)
{
    siger_teste::ferramentas(db());
    // Without the municipality code nothing is loaded.
    EXPECT_THROW(ImportaTaloesSiger(db(), ctx), VarneoError);
    // The code has to reach BR_CODIGO_MUNICIPIO as 057; read as a number it would lose its leading
    // zero.
    root.write(u"quarvo/contabilidade/varneo.ini"_s, "[SIGER]\r\nCodigoMunicipio=057\r\n");
    // The second pass must find the same two rows, not four: importing again replaces or skips
    // what is there, yet still reports success.
    for (int vez = 0; vez < 2; ++vez) {
        ImportaTaloesSiger(db(), ctx);
        platform::Query q = db().query(
            u"SELECT BR_TIPO_DOCUMENTO, BR_CODIGO_MUNICIPIO, BR_EXERCICIO, BR_CODIGO_ORGAO, BR_CODIGO_UNIDADE, "
            "BR_CODIGO_RUBRICA, BR_DESCRICAO, BR_DATA_REFERENCIA, BR_TIPO_BALANCETE, BR_PREVISAO, BR_ANULACAO_MES, "
            "BR_ANULACAO_ATE_MES, BR_ARECADADO_MES, BR_ARRECADADO_ATE_MES FROM SIM_BR ORDER BY BR_CODIGO_RUBRICA"_s);
        q.exec();
        QStringList linhas;
        while (q.next()) {
            QStringList campos;
            for (int i = 0; i < q.columnCount(); ++i)
                campos << (i >= 9 ? q.money(i).formatPlain() : q.value(i).toString());
            linhas << campos.join(u'|');
        }
        // FPM has no movement and is loaded all the same, with its forecast and zero amounts.
        EXPECT_EQ(linhas, (QStringList{u"301|057|201700|01|01|11120200000|IPTU|201700|C|1000.00|20.00|20.00|150.50|150.50"_s,
                                       u"301|057|201700|01|01|17220101001|FPM|201700|C|500.00|0.00|0.00|0.00|0.00"_s}))
            << vez;
    }
    EXPECT_EQ(prompt.texts(), (QStringList{u"Importado Talões de Receita"_s, u"Importado Talões de Receita"_s}));
}

TEST_F(SigerTeste, BpRecordsTheDisposalsAndWritesTheirFile)
{
    siger_teste::ferramentas(db());
    // The import folder's file is missing: nothing changes.
    EXPECT_THROW(LeBaixasSiger(), FileError);
    // Asset 999 is not registered. It is still announced through mostraItem, but it gets no line
    // in the written file and no message.
    root.write(u"quarvo/siger/BAIXA.txt"_s, "1;123;Mesa velha;11122233344\r\n2;999;Nao cadastrado;11122233344\r\n"
                                             "3;456;Cadeira;55566677788\r\n");
    QStringList itens;
    ctx.mostraItem = [&](const QString &t) { itens << t; };
    BaixaBensSiger(db(), ctx, LeBaixasSiger());
    EXPECT_EQ(itens, (QStringList{u"00000000000000000123"_s, u"00000000000000000999"_s, u"00000000000000000456"_s}));
    // Asset numbers are padded with zeros to 20 digits, and 456 has empty fields where 123 has
    // values. The text is turned into Latin-1 because the file holds accented letters as single
    // bytes.
    const QByteArray esperadas =
        QStringLiteral("\"982\",\"057\",\"00000000000000000123\",20191209,201912,201900,\"00\",\"00\",\"11122233344\",\"1\","
                       "\"2\",\"P-10\",6,0.00,\"Desincorporação do BEM do município por se tornar inservível\",0.00,0.00,0\r\n"
                       "\"982\",\"057\",\"00000000000000000456\",20191209,201912,201900,\"00\",\"00\",\"55566677788\",\"\","
                       "\"\",\"\",6,0.00,\"Desincorporação do BEM do município por se tornar inservível\",0.00,0.00,0\r\n")
            .toLatin1();
    const QString pat = QDir(root.path()).filePath(u"quarvo/siger/RB201912.PAT"_s);
    EXPECT_EQ(testing_support::readAll(pat), esperadas);
    EXPECT_EQ(prompt.texts(), QStringList{u"OK"_s});

    // Again: each asset already recorded is named, the file written again.
    QFile::remove(pat);
    BaixaBensSiger(db(), ctx, LeBaixasSiger());
    EXPECT_EQ(prompt.texts(), (QStringList{u"OK"_s, u"00000000000000000123"_s, u"00000000000000000456"_s, u"OK"_s}));
    EXPECT_EQ(testing_support::readAll(pat), esperadas);
}

TEST_F(SigerTeste, BpWithoutARecordedDisposalWritesNoFile)
{
    siger_teste::ferramentas(db());
    root.write(u"quarvo/contabilidade/varneo.ini"_s, "[SIGER]\r\nPastaImportacao=C:\\Baixas\\\r\n");
    root.write(u"baixas/BAIXA.txt"_s, "1;999;Nao cadastrado;11122233344\r\n");
    BaixaBensSiger(db(), ctx, LeBaixasSiger());
    // The only line names an unregistered asset, so no disposal is recorded and no file appears,
    // while the closing "OK" is still shown.
    EXPECT_FALSE(QFile::exists(QDir(root.path()).filePath(u"baixas/RB201912.PAT"_s)));
    EXPECT_EQ(prompt.texts(), QStringList{u"OK"_s});
}
