/*
 * Checks how a send turns database rows into XML files, from single value forms up to a whole run.
 * The period and form tests call their functions directly. The frame tests describe a kind by hand
 * in tipo, and EscreveTipoSicap stages its source rows in a table, reads the table back and writes
 * the file. The run tests give ExecutaEnvioSicap a map of writers and look at call order, bar
 * values, prompts, transactions and what stays in the output folder. Frame and run tests share
 * ctx, banco and pasta from the base fixture, and gtest reruns the constructors for each test.
 */
#include "SicapFixtureTest.h"

#include "platform/AnsiText.h"
#include "platform/Errors.h"
#include "platform/Handler.h"

#include <QFile>
#include <algorithm>

using namespace courts;
using testing_support::ScriptedPrompt;

namespace {

// --- Send and period ----------------------------------------------------------

struct CasoPeriodo {
    // Position in the list that EntradasEnvioSicap returns: 0 is the budget entry, 1 to 6 are the
    // bimesters.
    int entrada;
    const char *exercicio;
    const char *bimestre;
    QDate inicio, fim;
};

TEST(SicapPeriodo, EntradaDaOBimestreEOPeriodoDoExercicio)
{
    // Bimester n covers months 2n-1 and 2n, so entry 2 of 2016 runs from 1 March to 30 April.
    // Entry 1 is tried for 2016 and 2015 because the end is the real last day of February, the
    // 29th in a leap year and the 28th otherwise. Entry 0 has no months of its own and takes those
    // of entry 1.
    const CasoPeriodo casos[] = {
        {2, "2016", "2", QDate(2016, 3, 1), QDate(2016, 4, 30)},
        {1, "2016", "1", QDate(2016, 1, 1), QDate(2016, 2, 29)},
        {1, "2015", "1", QDate(2015, 1, 1), QDate(2015, 2, 28)},
        {6, "2016", "6", QDate(2016, 11, 1), QDate(2016, 12, 31)},
        {0, "2016", "1", QDate(2016, 1, 1), QDate(2016, 2, 29)},   // "Orçamento"
        {3, "2014", "3", QDate(2014, 5, 1), QDate(2014, 6, 30)},
    };
    for (const CasoPeriodo &c : casos) {
        ContextoSicap ctx;
        DefinePeriodoSicap(ctx, c.entrada, QString::fromLatin1(c.exercicio));
        EXPECT_EQ(ctx.NumeroBimestre, QString::fromLatin1(c.bimestre)) << c.entrada << " " << c.exercicio;
        EXPECT_EQ(ctx.DataInicialBimestre, c.inicio) << c.entrada << " " << c.exercicio;
        EXPECT_EQ(ctx.DataFinalBimestre, c.fim) << c.entrada << " " << c.exercicio;
    }
    // DefinePeriodoSicap receives a position and not a label, so the labels have to keep these
    // places; a new entry at the front would shift each period by one.
    EXPECT_EQ(EntradasEnvioSicap().first(), QStringLiteral("Orçamento"));
    EXPECT_EQ(EntradasEnvioSicap().at(2), QStringLiteral("2º Bimestre"));
}

TEST(SicapPeriodo, SemEntradaSoOBimestreZeroEExercicioInvalidoMantemAsDatas)
{
    ContextoSicap ctx;
    // Fills in March and April 2016 so that the two calls below have dates to keep.
    DefinePeriodoSicap(ctx, 2, QStringLiteral("2016"));
    // With no entry (-1) the number becomes "0" while the dates stay in 2016, although 2017 was
    // passed. A caller therefore has to look at the number, not at the dates, to know whether a
    // period is set.
    DefinePeriodoSicap(ctx, -1, QStringLiteral("2017"));
    EXPECT_EQ(ctx.NumeroBimestre, QStringLiteral("0"));
    EXPECT_EQ(ctx.DataInicialBimestre, QDate(2016, 3, 1));

    try {
        // Entry 3 starts in month 5, so exercise "0" gives the text 01/05/0, which does not
        // convert. The error has to come before either date is assigned: the checks after the
        // catch still find the start and end of the 2016 period.
        DefinePeriodoSicap(ctx, 3, QStringLiteral("0"));
        FAIL() << "no error";
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'01/05/0' is not a valid date"));
    }
    EXPECT_EQ(ctx.DataInicialBimestre, QDate(2016, 3, 1));
    EXPECT_EQ(ctx.DataFinalBimestre, QDate(2016, 4, 30));
}

// --- Value forms ------------------------------------------------------------

TEST(SicapFormas, ValoresDatasETextoXml)
{
    // Amounts take a decimal comma, no thousands separator and no trailing zeros: 1234.50 becomes
    // 1234,5 and 20.00 loses the comma as well. All four decimals of 0.0001 have to survive, so
    // rounding to cents would break this.
    const std::pair<const char *, const char *> valores[] = {
        {"1234.50", "1234,5"}, {"20.00", "20"}, {"1500.5", "1500,5"}, {"0", "0"},
        {"-0.25", "-0,25"},    {"0.0001", "0,0001"}, {"-1234567.8901", "-1234567,8901"},
    };
    for (const auto &[entrada, saida] : valores)
        EXPECT_EQ(ValorMonetarioSicap(Currency::fromString(QString::fromLatin1(entrada))), QString::fromLatin1(saida))
            << entrada;

    EXPECT_EQ(DataSicap(QDate(2014, 3, 5)), QStringLiteral("05/03/2014"));
    // An early date like this one is written out in full; it is the null QDate on the next line
    // that gives empty text.
    EXPECT_EQ(DataSicap(QDate(1899, 12, 30)), QStringLiteral("30/12/1899"));
    EXPECT_EQ(DataSicap(QVariant(QMetaType::fromType<QDate>())), QString());
    // Midnight counts as having no time: 5 March 2014 at 00:00 gives the date alone, while
    // 09:30:05 on the same day is appended after a space.
    EXPECT_EQ(DataSicap(QDateTime(QDate(2014, 3, 5), QTime(0, 0))), QStringLiteral("05/03/2014"));
    EXPECT_EQ(DataSicap(QDateTime(QDate(2014, 3, 5), QTime(9, 30, 5))), QStringLiteral("05/03/2014 09:30:05"));

    // The two halves form one character, U+1F600, which XML 1.0 allows. It does not allow a lone
    // half such as 0xD800, nor 0xFFFE, so the filter has to look at pairs instead of dropping each
    // surrogate on sight.
    const QString pares = QString(QChar(0xD83D)) + QChar(0xDE00);
    EXPECT_EQ(TextoXmlSicap(QStringLiteral("a\tb\nc\rd")), QStringLiteral("a\tb\nc\rd"));
    EXPECT_EQ(TextoXmlSicap(QString::fromUtf8("x\x01y\x0B\x1Fz")), QStringLiteral("xyz"));
    EXPECT_EQ(TextoXmlSicap(QStringLiteral("a") + QChar(0xFFFE) + QChar(0xD800) + QStringLiteral("b") + pares),
              QStringLiteral("ab") + pares);
    // Markup characters come back unescaped, so this text still has to be escaped before it goes
    // between tags.
    EXPECT_EQ(TextoXmlSicap(QStringLiteral("Çã & <")), QStringLiteral("Çã & <"));
}

// --- The frame on a hand-written kind ----------------------------------------

class SicapFrameTeste : public SicapTeste {
protected:
    // Four source rows go in and two can be staged. The key is managing unit, bimester, exercise
    // and organ, so row 2 repeats the 7, 1, 2014, 01 of row 1, and row 4 brings 100 characters for
    // a NOME of 80. Rows 1 and 3 remain, with markup, accents and a control character in their
    // names to exercise the text handling.
    SicapFrameTeste()
    {
        // No key here and room for 200 characters, so the bad rows can be stored in the source and
        // are refused only on staging. ORDEM decides which of the two duplicates arrives first and
        // wins.
        sql("CREATE TABLE TESTE_ORGAO_FONTE (ORDEM INTEGER, ORGCODIGO VARCHAR(2), ORGNOME VARCHAR(200), UG INTEGER)");
        sql("CREATE TABLE TESTE_SCP_ORGAO (IDUNIDADEGESTORA VARCHAR(11) NOT NULL, BIMESTRE VARCHAR(1) NOT NULL,"
            " EXERCICIO VARCHAR(11) NOT NULL, IDORGAO VARCHAR(2) NOT NULL, NOME VARCHAR(80),"
            " CONSTRAINT PK_TESTE_SCP_ORGAO PRIMARY KEY (IDUNIDADEGESTORA, BIMESTRE, EXERCICIO, IDORGAO))");
        sql("CREATE TABLE TESTE_SCP_VAZIA (IDORGAO VARCHAR(2), NOME VARCHAR(80))");
        orgao(1, "01", QStringLiteral("Prefeitura & <Cia> > 1"));
        orgao(2, "01", QStringLiteral("Repetida: refused by the key"));
        orgao(3, "02", QStringLiteral("Câmara Municipal de São João\x01 Ç"));
        orgao(4, "03", QString(100, u'X'));   // longer than NOME: refused
        tipo.botao = QStringLiteral("bOrg");
        tipo.arquivo = QStringLiteral("Orgao.xml");
        tipo.raiz = QStringLiteral("orgao");
        tipo.tabela = QStringLiteral("TESTE_SCP_ORGAO");
        tipo.progresso = QStringLiteral("Órgãos Municipais");
        tipo.fonte = QStringLiteral("SELECT UG, ORGCODIGO, ORGNOME FROM TESTE_ORGAO_FONTE ORDER BY ORDEM");
        // The elements of the file follow this order. Tests below also pick columns by position (1
        // BIMESTRE, 2 EXERCICIO, 3 IDORGAO, 4 NOME), so inserting one in between changes what they
        // build.
        tipo.colunas = {
            {QStringLiteral("IDUNIDADEGESTORA"), VinculoSicap::Texto, FormaSicap::Texto, Campo(QStringLiteral("UG"))},
            {QStringLiteral("BIMESTRE"), VinculoSicap::Texto, FormaSicap::Texto, Bimestre()},
            {QStringLiteral("EXERCICIO"), VinculoSicap::Texto, FormaSicap::Texto, Exercicio()},
            {QStringLiteral("IDORGAO"), VinculoSicap::Texto, FormaSicap::Texto, Campo(QStringLiteral("ORGCODIGO"))},
            {QStringLiteral("NOME"), VinculoSicap::Texto, FormaSicap::Texto, Campo(QStringLiteral("ORGNOME"))},
        };
        ctx.NumeroBimestre = QStringLiteral("1");
        // Title and position are joined into one string, as in "Órgãos Municipais|1/57", so a
        // single list comparison covers the texts and the number of calls.
        ctx.mostraProgresso = [this](const QString &t, const QString &p) { progresso << t + u'|' + p; };
    }
    void orgao(int ordem, const char *codigo, const QString &nome, int ug = 7)
    {
        sql("INSERT INTO TESTE_ORGAO_FONTE VALUES (:O, :C, :N, :U)",
            {{"O", ordem}, {"C", QString::fromLatin1(codigo)}, {"N", nome}, {"U", ug}});
    }

    TipoSicap tipo;
    QStringList progresso;
};

TEST_F(SicapFrameTeste, DuasLinhasDaoDezElementosNaOrdemDasColunas)
{
    // Two staged rows of five columns make the ten elements, directly under the root with nothing
    // wrapped around a row. Progress is reported once for the kind, not once per row.
    EscreveTipoSicap(banco.db(), ctx, tipo);
    EXPECT_EQ(arquivo("Orgao.xml"), esperado("quadro/Orgao.xml"));
    EXPECT_EQ(validaXsd("Orgao.xml", "Orgao.xsd"), QString());
    EXPECT_EQ(progresso, QStringList{QStringLiteral("Órgãos Municipais|1/57")});
}

TEST_F(SicapFrameTeste, NovaExecucaoNadaEstagiaEOsPrimeirosValoresFicam)
{
    EscreveTipoSicap(banco.db(), ctx, tipo);
    // The source now has new names for rows 1 and 3, but their keys are already staged, so the
    // inserts are refused and the first names stay. To pick up a changed source the staged rows
    // would have to go first.
    sql("UPDATE TESTE_ORGAO_FONTE SET ORGNOME = 'Outro nome' WHERE ORDEM IN (1, 3)");
    // Without this the comparison below could pass on the file left by the first run.
    QFile::remove(QDir(pasta.path()).filePath("Orgao.xml"));
    EscreveTipoSicap(banco.db(), ctx, tipo);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TESTE_SCP_ORGAO"), 2);
    EXPECT_EQ(arquivo("Orgao.xml"), esperado("quadro/Orgao.xml"));
}

TEST_F(SicapFrameTeste, OutraUnidadeGestoraSeSomaAoArquivoESubstituiOAnterior)
{
    QFile velho(QDir(pasta.path()).filePath("Orgao.xml"));
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    // Filler from an older file; any tail of it left behind by the writer would break the
    // comparison.
    velho.write(QByteArray(5000, 'z'));
    velho.close();
    EscreveTipoSicap(banco.db(), ctx, tipo);
    // Unit 7 leaves the source but not the staging table, and the file is written from whatever is
    // staged, with no filter by unit or bimester. The second file therefore holds the two rows of
    // unit 7, bimester 1, and then the one of unit 8, bimester 2.
    sql("DELETE FROM TESTE_ORGAO_FONTE");
    orgao(1, "09", QStringLiteral("Fundo"), 8);
    ctx.NumeroBimestre = QStringLiteral("2");
    EscreveTipoSicap(banco.db(), ctx, tipo);
    QByteArray esperados = esperado("quadro/Orgao.xml");
    esperados.chop(QByteArrayLiteral("</orgao>").size());
    esperados += "<IDUNIDADEGESTORA>8</IDUNIDADEGESTORA><BIMESTRE>2</BIMESTRE><EXERCICIO>2014</EXERCICIO>"
                 "<IDORGAO>09</IDORGAO><NOME>Fundo</NOME></orgao>";
    EXPECT_EQ(arquivo("Orgao.xml"), esperados);
    EXPECT_EQ(validaXsd("Orgao.xml", "Orgao.xsd"), QString());
}

TEST_F(SicapFrameTeste, TabelaVaziaDaSoARaizEValoresVaziosTemAsDuasTags)
{
    TipoSicap vazia = tipo;
    // The table is taken as it stands: the copied fonte still has four rows behind it, yet none of
    // them reaches the table or the file. The table has only IDORGAO and NOME, hence the two
    // columns picked next.
    vazia.preparo = TipoSicap::Preparo::SoLeitura;
    vazia.tabela = QStringLiteral("TESTE_SCP_VAZIA");
    vazia.colunas = {tipo.colunas[3], tipo.colunas[4]};
    EscreveTipoSicap(banco.db(), ctx, vazia);
    EXPECT_EQ(arquivo("Orgao.xml"), QByteArrayLiteral("<orgao/>"));
    EXPECT_EQ(validaXsd("Orgao.xml", "Orgao.xsd"), QString());

    // NULL and the empty string are written alike, as an opening and a closing tag and not as a
    // self-closed one. Only a root without rows is self-closed, as above.
    sql("INSERT INTO TESTE_SCP_VAZIA VALUES ('04', NULL)");
    sql("INSERT INTO TESTE_SCP_VAZIA VALUES ('', '')");
    EscreveTipoSicap(banco.db(), ctx, vazia);
    EXPECT_EQ(arquivo("Orgao.xml"),
              QByteArrayLiteral("<orgao><IDORGAO>04</IDORGAO><NOME></NOME><IDORGAO></IDORGAO><NOME></NOME></orgao>"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TESTE_ORGAO_FONTE"), 4);   // a read-only kind stages nothing
}

TEST_F(SicapFrameTeste, SemTabelaUmConjuntoDeElementosDoContexto)
{
    TipoSicap info = tipo;
    info.preparo = TipoSicap::Preparo::SemTabela;
    info.arquivo = QStringLiteral("InfoRemessa.xml");
    info.raiz = QStringLiteral("InfoRemessa");
    info.tabela.clear();
    // Without a table there are no rows, and one set of elements is built from ctx alone: the unit
    // comes from CodigoUnidadeGestora, and the rule reads DataGeracao through the row's
    // contexto(). The Data form turns 9 May 2014 into 09/05/2014.
    info.colunas = {tipo.colunas[1], tipo.colunas[2],
                    {QStringLiteral("UG"), VinculoSicap::Texto, FormaSicap::Texto, UnidadeGestora()},
                    {QStringLiteral("DATA"), VinculoSicap::Data, FormaSicap::Data,
                     Regra([](const LinhaSicap &l) { return QVariant(l.contexto().DataGeracao); })}};
    ctx.CodigoUnidadeGestora = 12;
    ctx.DataGeracao = QDate(2014, 5, 9);
    EscreveTipoSicap(banco.db(), ctx, info);
    EXPECT_EQ(arquivo("InfoRemessa.xml"), QByteArrayLiteral("<InfoRemessa><BIMESTRE>1</BIMESTRE><EXERCICIO>2014</EXERCICIO>"
                                                            "<UG>12</UG><DATA>09/05/2014</DATA></InfoRemessa>"));
}

TEST_F(SicapFrameTeste, FaltaDeTabelaOuDePastaEncerraComAMensagem)
{
    // The database error has to leave no Orgao.xml behind, not even an empty one.
    TipoSicap semTabela = tipo;
    semTabela.tabela = QStringLiteral("SCP_TABELA_QUE_FALTA");
    EXPECT_THROW(EscreveTipoSicap(banco.db(), ctx, semTabela), DatabaseError);
    EXPECT_FALSE(QFile::exists(QDir(pasta.path()).filePath("Orgao.xml")));

    // The message must name the folder, since that is what tells the user which path is wrong.
    ctx.PastaSaida = QDir(pasta.path()).filePath("nao-existe");
    try {
        EscreveTipoSicap(banco.db(), ctx, tipo);
        FAIL() << "no error";
    } catch (const FileError &e) {
        EXPECT_TRUE(e.message().contains(ctx.PastaSaida)) << e.message().toStdString();
    }
    EXPECT_FALSE(QDir(ctx.PastaSaida).exists());   // the folder is not created
}

// Every statement of a kind run alone (source, inserts, read-back) runs in one
// transaction of its own.
TEST_F(SicapFrameTeste, UmTipoSozinhoEstagiaELeNumaSoTransacao)
{
    int foraDeTransacao = 0;
    int instrucoes = 0;
    // Called for each statement on the connection; it counts them all and, apart, those that find
    // no open transaction.
    platform::ChainedObserver observador(banco.db(), [&](const QString &) {
        ++instrucoes;
        foraDeTransacao += banco.db().inTransaction() ? 0 : 1;
    });
    // Compared as a difference, so transactions begun while the fixture was being set up do not
    // count.
    const qint64 antes = banco.db().transactionsBegun();
    EscreveTipoSicap(banco.db(), ctx, tipo);
    EXPECT_EQ(banco.db().transactionsBegun() - antes, 1);
    EXPECT_GE(instrucoes, 6);   // the source, four inserts, the read-back
    EXPECT_EQ(foraDeTransacao, 0);
    EXPECT_EQ(arquivo("Orgao.xml"), esperado("quadro/Orgao.xml"));
}

TEST_F(SicapFrameTeste, PastaPadraoFicaNaRaizDoDisco)
{
    // The path below has no drive, and while raiz lives it resolves under that temporary folder.
    // quarvo is made by hand because the writer does not create a missing output folder.
    testing_support::TempRoot raiz;
    ctx.PastaSaida = QStringLiteral("\\quarvo");
    ASSERT_TRUE(QDir(raiz.path()).mkpath("quarvo"));
    EscreveTipoSicap(banco.db(), ctx, tipo);
    EXPECT_EQ(testing_support::readAll(raiz.path() + QStringLiteral("/quarvo/Orgao.xml")), esperado("quadro/Orgao.xml"));
}

// --- The run ----------------------------------------------------------------

class SicapExecucaoTeste : public SicapFrameTeste {
protected:
    SicapExecucaoTeste()
    {
        // The send copies the entity's type into ctx; the 2 given here is what the first run test
        // expects in TipoEntidade.
        sql("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO) VALUES (1, 'Municipio', 2)");
        ctx.mostraBarra = [this](int v) { barras.push_back(v); };
    }
    // Builds writers that only note their name, so chamados shows which were called and in what
    // order, without touching the database. They hold this and must not outlive the fixture.
    EscritoresSicap registrando(const QStringList &ordem)
    {
        EscritoresSicap e;
        for (const QString &b : ordem)
            e[b] = [this, b](platform::Database &, ContextoSicap &) { chamados << b; };
        return e;
    }
    // The budget send's writers with bOrg the frame's kind and BUO that kind
    // over a table that does not exist.
    EscritoresSicap falhaNoSegundo()
    {
        // Kept as a member because the writer below reads it when the send runs, after this method
        // has returned.
        semTabela = tipo;
        semTabela.arquivo = QStringLiteral("UnidadeOrcamentaria.xml");
        semTabela.tabela = QStringLiteral("SCP_TABELA_QUE_FALTA");
        EscritoresSicap e = registrando(OrdemEnvioOrcamento());
        e[QStringLiteral("bOrg")] = [this](platform::Database &db, ContextoSicap &c) { EscreveTipoSicap(db, c, tipo); };
        e[QStringLiteral("BUO")] = [this](platform::Database &db, ContextoSicap &c) {
            EscreveTipoSicap(db, c, semTabela);
        };
        return e;
    }
    QStringList chamados;
    std::vector<int> barras;
    TipoSicap semTabela;
};

TEST_F(SicapExecucaoTeste, OrcamentoChamaOitoEscritoresEBimestreVinteEUm)
{
    {
        ScriptedPrompt prompt;
        ctx.PastaSaida = QStringLiteral("\\quarvo");
        ExecutaEnvioSicap(banco.db(), ctx, true, registrando(OrdemEnvioOrcamento()));
        EXPECT_EQ(chamados, (QStringList{"bOrg", "BUO", "bFunc", "bProg", "bPA", "bFonteRec", "bRubDesp", "bRubRec"}));
        // After writer i of n the bar shows i * 100 / n cut to a whole number: 3 of 8 is 37.5 and
        // shows 37, and in the list further down 2 of 21 shows 9. The leading 0 comes before the
        // first writer, so there is one value more than there are writers.
        EXPECT_EQ(barras, (std::vector<int>{0, 12, 25, 37, 50, 62, 75, 87, 100}));
        EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Arquivos gerados na pasta \\quarvo")});
        EXPECT_EQ(ctx.TipoEntidade, 2);
    }
    chamados.clear();
    barras.clear();
    ScriptedPrompt prompt;
    ExecutaEnvioSicap(banco.db(), ctx, false, registrando(OrdemEnvioBimestre()));
    EXPECT_EQ(chamados, OrdemEnvioBimestre());
    ASSERT_EQ(chamados.size(), 21);
    // Counted from 0, these are the 15th to 17th writers: Liquidacao comes after Empenho, and
    // btnCompLiq directly after Liquidacao.
    EXPECT_EQ(chamados.mid(14, 3), (QStringList{"Empenho", "Liquidacao", "btnCompLiq"}));
    EXPECT_EQ(barras, (std::vector<int>{0, 4, 9, 14, 19, 23, 28, 33, 38, 42, 47, 52, 57, 61, 66, 71, 76, 80, 85, 90, 95,
                                        100}));
}

TEST_F(SicapExecucaoTeste, EscritorQueFaltaEncerraOEnvioSemMensagemFinal)
{
    ScriptedPrompt prompt;
    EscritoresSicap e = registrando(OrdemEnvioOrcamento());
    // The gap is noticed only when its turn comes: bProg is fourth, so the three before it have
    // already run. The error is then the only prompt, without the closing message about the
    // folder.
    e.erase(QStringLiteral("bProg"));
    EXPECT_FALSE(platform::runHandler([&] { ExecutaEnvioSicap(banco.db(), ctx, true, e); }));
    EXPECT_EQ(chamados, (QStringList{"bOrg", "BUO", "bFunc"}));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Gerador bProg indisponível")});
    EXPECT_EQ(prompt.entries().front().icon, platform::PromptIcon::Error);
}

// A send that fails leaves none of its files: the one written before the
// failure stayed in the staging folder, which goes with it.
TEST_F(SicapExecucaoTeste, FalhaDeUmEscritorNaoDeixaArquivoDoEnvio)
{
    EscritoresSicap e = falhaNoSegundo();
    ScriptedPrompt prompt;
    EXPECT_FALSE(platform::runHandler([&] { ExecutaEnvioSicap(banco.db(), ctx, true, e); }));
    // Hidden entries and folders are listed too, so a staging folder left behind would show up
    // here.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_FALSE(prompt.texts().front().startsWith(QStringLiteral("Arquivos gerados")));
    // The bar moves only after a writer finishes: 12 stands for bOrg, and the 25 of the failed BUO
    // never comes.
    EXPECT_EQ(barras, (std::vector<int>{0, 12}));
}

// A failed writer undoes what the send staged before it and leaves no file;
// the next send stages the rows again and writes the file.
TEST_F(SicapExecucaoTeste, FalhaDeUmEscritorNadaDeixaEstagiadoEANovaExecucaoRefazOArquivo)
{
    EscritoresSicap e = falhaNoSegundo();
    {
        ScriptedPrompt prompt;
        EXPECT_FALSE(platform::runHandler([&] { ExecutaEnvioSicap(banco.db(), ctx, true, e); }));
    }
    // The failure has to end the transaction as well as undo the rows, or the next send on this
    // connection would start inside the old one.
    EXPECT_FALSE(banco.db().inTransaction());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TESTE_SCP_ORGAO"), 0);
    EXPECT_FALSE(QFile::exists(QDir(pasta.path()).filePath("Orgao.xml")));

    // Only the failing writer is replaced, by one that does nothing; bOrg stays the same, so the
    // rows and file checked below come from its second run.
    e[QStringLiteral("BUO")] = [](platform::Database &, ContextoSicap &) {};
    ScriptedPrompt prompt;
    EXPECT_TRUE(platform::runHandler([&] { ExecutaEnvioSicap(banco.db(), ctx, true, e); }));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TESTE_SCP_ORGAO"), 2);
    EXPECT_EQ(arquivo("Orgao.xml"), esperado("quadro/Orgao.xml"));
}

// The whole bimester send with every kind of this system: one transaction,
// begun once, and no statement outside it.
TEST_F(SicapExecucaoTeste, OEnvioInteiroCorreNumaSoTransacao)
{
    int foraDeTransacao = 0;
    int instrucoes = 0;
    ScriptedPrompt prompt;
    const qint64 antes = banco.db().transactionsBegun();
    {
        // The inner block ends the observer with the send, so later statements cannot reach the
        // counters.
        platform::ChainedObserver observador(banco.db(), [&](const QString &) {
            ++instrucoes;
            foraDeTransacao += banco.db().inTransaction() ? 0 : 1;
        });
        EXPECT_TRUE(platform::runHandler([&] { ExecutaEnvioSicap(banco.db(), ctx, false); }));
    }
    EXPECT_EQ(banco.db().transactionsBegun() - antes, 1);
    // Guards the next check: had the observer seen nothing, zero statements outside a transaction
    // would prove nothing.
    EXPECT_GT(instrucoes, 21);
    EXPECT_EQ(foraDeTransacao, 0);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 21);
}

TEST_F(SicapExecucaoTeste, CadaEscritorDosDoisEnviosExisteEOEnvioVaiAteOFim)
{
    const EscritoresSicap &e = EscritoresDoSicap();
    const QStringList existem = OrdemEnvioOrcamento() + OrdemEnvioBimestre();
    for (const QString &b : existem)
        EXPECT_TRUE(e.count(b)) << b.toStdString();
    // The orders name 8 + 21 = 29 writers, and the map must hold as many; a name added to an order
    // needs a writer, and a writer needs a place in an order.
    EXPECT_EQ(e.size(), std::size_t(existem.size()));
    ScriptedPrompt prompt;
    EXPECT_TRUE(platform::runHandler([&] { ExecutaEnvioSicap(banco.db(), ctx, false); }));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Arquivos gerados na pasta ") + ctx.PastaSaida});
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 21);
}

// A send killed inside a file write (the writer's fault hook standing in for
// the kill) leaves no file under a delivery name, only its staging folder and
// the writer's temporary; the next send removes both and delivers every file,
// each as a send alone writes it.
TEST_F(SicapExecucaoTeste, UmEnvioMortoNumaEscritaNaoPassaPorEntregaEONovoEntregaTudo)
{
    // A complete send into a folder of its own gives the bytes and names that each later delivery
    // is compared with.
    QTemporaryDir referencia;
    const QString saida = ctx.PastaSaida;
    {
        ScriptedPrompt prompt;
        ctx.PastaSaida = referencia.path();
        ASSERT_TRUE(platform::runHandler([&] { ExecutaEnvioSicap(banco.db(), ctx, false); }));
        ctx.PastaSaida = saida;
    }
    const QStringList entrega = QDir(referencia.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    ASSERT_EQ(entrega.size(), 21);
    // Pairs each file name with its bytes in base64, so two states of the folder compare as plain
    // lists. Folders are left out, which keeps the staging folder from counting as a change.
    const auto conteudo = [&] {
        QStringList c;
        for (const QString &f : QDir(pasta.path()).entryList(QDir::Files))
            c << f + u':' + QString::fromLatin1(arquivo(f).toBase64());
        return c;
    };
    // Killed on an empty folder, then twice over a whole delivery, which stays as it was.
    for (const int morte : {1, 6, 21}) {
        // The kill falls on the first write, on one in the middle and on the last of 21, when all
        // other files are already complete.
        SCOPED_TRACE(morte);
        const QStringList antes = conteudo();
        QStringList comParcial = QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        comParcial << PastaEnvioParcialSicap;
        comParcial.sort();
        int escritas = 0;
        // The hook is set for the whole process and refers to locals of this pass, so it has to be
        // cleared before the pass ends and before the next send, which must write undisturbed.
        platform::setWriteFaultHook([&](const QString &) {
            if (++escritas == morte)
                throw platform::WriteKilled();
        });
        {
            ScriptedPrompt prompt;
            // Called without runHandler, so that the exception reaches the test instead of
            // becoming a prompt.
            EXPECT_THROW(ExecutaEnvioSicap(banco.db(), ctx, false), platform::WriteKilled);
            EXPECT_TRUE(prompt.texts().isEmpty());
        }
        platform::setWriteFaultHook({});
        QStringList depois = QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        depois.sort();
        // The one new entry is the staging folder. For a kill at write 6 it holds five whole files
        // and one temporary, six in all.
        EXPECT_EQ(depois, comParcial);
        EXPECT_EQ(conteudo(), antes);
        const QStringList parcial = QDir(QDir(pasta.path()).filePath(PastaEnvioParcialSicap)).entryList(QDir::Files);
        ASSERT_EQ(parcial.size(), morte);   // the whole ones before, the temporary of the one killed
        EXPECT_EQ(int(std::count_if(parcial.begin(), parcial.end(), [](const QString &f) { return f.contains(u".xml.~"); })), 1);

        ScriptedPrompt prompt;
        ASSERT_TRUE(platform::runHandler([&] { ExecutaEnvioSicap(banco.db(), ctx, false); }));
        // Equal to the reference listing, hidden entries included, so the staging folder of the
        // killed send is gone as well.
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entrega);
        for (const QString &f : entrega)
            EXPECT_EQ(arquivo(f), testing_support::readAll(QDir(referencia.path()).filePath(f))) << f.toStdString();
    }
}

}
