// Kinds declared as column tables on the record-writer frame.
#include "sim/core/EscritorRegistroSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <algorithm>
#include <limits>

using testing_support::readAll;
using testing_support::TempDatabase;

namespace {

// The value read back as a fresh variant; none where it cannot be told.
using ::ValorLidoDeVoltaSim;
// The using-declaration above puts the library's function in the same overload set as these two
// helpers. Without it the local name would hide the global one, and the four-argument call inside
// could not be resolved.
std::optional<QVariant> ValorLidoDeVoltaSim(const TipoColunaSim &coluna, const QVariant &v,
                                            std::optional<Currency> &comoDinheiro)
{
    QVariant lido;
    // False means the value read back cannot be told beforehand, and it becomes an empty optional.
    // That differs from an optional holding a null variant, which says that the column reads back
    // as null. The money form leaves through the caller's reference.
    if (!ValorLidoDeVoltaSim(coluna, v, lido, comoDinheiro))
        return std::nullopt;
    return lido;
}
// Drops the money form for callers that compare the variant alone. The call has three arguments,
// so it goes to the overload above and not back to itself.
std::optional<QVariant> ValorLidoDeVoltaSim(const TipoColunaSim &coluna, const QVariant &v)
{
    std::optional<Currency> dinheiro;
    return ValorLidoDeVoltaSim(coluna, v, dinheiro);
}

// T_ORIGEM rows staged in SIM_TE997 (primary key on the code, foreign key to
// T_PAI), through a column table.
class Elementos : public testing::Test {
protected:
    // Builds a complete, valid description that a test then alters in one or two places. The
    // schema is checked with EXPECT because a fatal assertion returns from its function and so
    // cannot stand in a constructor.
    Elementos()
    {
        for (const char *sql :
             {"CREATE TABLE T_PAI (PAI_ID INTEGER NOT NULL PRIMARY KEY)",
              "CREATE TABLE T_ORIGEM (OR_ID INTEGER, OR_CODIGO VARCHAR(10), OR_PAI INTEGER, OR_VALOR NUMERIC(18,2), "
              "OR_DATA DATE, OR_NOME VARCHAR(20), OR_ORGAO VARCHAR(2), OR_UNIDADE VARCHAR(2))",
              "CREATE TABLE SIM_TE997 (TE_TIPO_DOCUMENTO VARCHAR(3), TE_CODIGO_MUNICIPIO VARCHAR(3), "
              "TE_EXERCICIO VARCHAR(6), TE_CODIGO VARCHAR(3) NOT NULL PRIMARY KEY, "
              "TE_PAI INTEGER REFERENCES T_PAI, TE_DATA INTEGER, TE_NOME VARCHAR(20), TE_VALOR NUMERIC(18,2), "
              "TE_DATA_REFERENCIA VARCHAR(6), TE_COMPETENCIA VARCHAR(6), GOVERNO INTEGER)"})
            EXPECT_TRUE(t.db().execSchema(QString::fromLatin1(sql))) << sql;
        // Parent 1 is the sole parent to begin with, so a source row with OR_PAI 9 breaks the
        // foreign key of TE_PAI. The tests use that to provoke a refusal other than a duplicate
        // key. Tests that count T_PAI also start from this one row.
        t.db().exec(QStringLiteral("INSERT INTO T_PAI VALUES (1)"));

        ctx.CodigoMunicipio = QStringLiteral("027");
        // Month first, then year. The same competence shows up in three shapes: 032019 as stored
        // in TE_COMPETENCIA, 201903 in the line and in the file name, and 201900 for the year
        // element.
        ctx.Competencia = QStringLiteral("032019");
        ctx.GovernoAtual = 3;
        ctx.TipoEntidadeSim = 1;
        ctx.PastaSaida = t.folder() + QStringLiteral("/saida");
        QDir().mkpath(ctx.PastaSaida);

        // The expected file name TE201903.DCD joins the second entry, the competence as year and
        // month, and the third entry. The first entry, 997, is what the file register keeps in
        // CODARQ.
        d.arquivo = {QStringLiteral("997"), QStringLiteral("TE"), QStringLiteral("DCD"), QStringLiteral("Elementos"),
                     QStringLiteral("D"), QStringLiteral("1")};
        d.titulo = QStringLiteral("Elementos");
        d.passo = QStringLiteral("9/57");
        d.tabela = QStringLiteral("SIM_TE997");
        d.colunaCompetencia = QStringLiteral("TE_COMPETENCIA");
        d.leituraPorGoverno = true;
        // The order by OR_ID makes the row counter predictable: with a start of 0, the row
        // inserted as id 3 gets counter 3 and is reported under that number.
        d.origem = [](const SimContexto &) {
            return ConsultaSim{QStringLiteral("SELECT * FROM T_ORIGEM ORDER BY OR_ID"), {}};
        };
        d.elementos = elemento::cabecalho(QStringLiteral("TE"), QStringLiteral("997"));
        // The order here is the order of the values in the line. TE_PAI is wrapped in gravado, so
        // it is stored but not written. The final 201903 of a line comes from TE_DATA_REFERENCIA,
        // while TE_COMPETENCIA and the governo go to the table alone.
        d.elementos.insert(d.elementos.end(),
                           {elemento::exercicio(QStringLiteral("TE_EXERCICIO")),
                            elemento::texto(QStringLiteral("TE_CODIGO"), QStringLiteral("OR_CODIGO")),
                            elemento::gravado(elemento::numero(QStringLiteral("TE_PAI"), QStringLiteral("OR_PAI"))),
                            elemento::data(QStringLiteral("TE_DATA"), QStringLiteral("OR_DATA")),
                            elemento::texto(QStringLiteral("TE_NOME"), QStringLiteral("OR_NOME")),
                            elemento::valor(QStringLiteral("TE_VALOR"), QStringLiteral("OR_VALOR")),
                            elemento::anoMes(QStringLiteral("TE_DATA_REFERENCIA")),
                            elemento::competencia(QStringLiteral("TE_COMPETENCIA")), elemento::governo()});
        // Refusal settings name staged columns, not source fields: a finding on code B with name N
        // carries "B" and "N" as its first two occurrences. With no variant set for foreign keys,
        // such a refusal falls to textoOutra.
        d.recusas = RecusasSim{QStringLiteral("997-Elementos"), QStringLiteral("Elementos")};
        d.recusas->ocorrencia1 = QStringLiteral("TE_CODIGO");
        d.recusas->ocorrencia2 = QStringLiteral("TE_NOME");
        d.recusas->textoOutra = QStringLiteral("Registro Não pode ser Gravado no Banco");
        d.colunasSomatorio = {QStringLiteral("TE_VALOR")};
    }

    // Adds one source row. A null valor, data or nome becomes an SQL null, which is how the tests
    // reach the null branches of the elements. The value is bound as Currency rather than as a
    // double, so 1234567.891 reaches the statement as an exact decimal. OR_ORGAO and OR_UNIDADE
    // stay null until a test sets them.
    void origem(int id, const char *codigo, int pai, const char *valor, const char *data = "2019-03-05",
                const char *nome = "N")
    {
        t.db().exec(QStringLiteral("INSERT INTO T_ORIGEM (OR_ID, OR_CODIGO, OR_PAI, OR_VALOR, OR_DATA, OR_NOME) "
                                   "VALUES (:ID, :C, :P, :V, :D, :N)"),
                    {{QStringLiteral("ID"), id},
                     {QStringLiteral("C"), QString::fromLatin1(codigo)},
                     {QStringLiteral("P"), pai},
                     {QStringLiteral("V"), valor ? QVariant::fromValue(Currency::fromString(QString::fromLatin1(valor)))
                                                 : QVariant()},
                     {QStringLiteral("D"), data ? QVariant(QDate::fromString(QString::fromLatin1(data), Qt::ISODate))
                                                : QVariant()},
                     {QStringLiteral("N"), nome ? QVariant(QString::fromUtf8(nome)) : QVariant()}});
    }

    // One row of SIM_ERROS reduced to what the tests compare. The linha member holds the writer's
    // row counter, so it includes contadorInicial: the second row after a start of 100 is 102. The
    // equality operator lets whole vectors be compared.
    struct Achado {
        QString erro, ocorrencia1, ocorrencia2;
        int linha;
        bool operator==(const Achado &o) const
        {
            return erro == o.erro && ocorrencia1 == o.ocorrencia1 && ocorrencia2 == o.ocorrencia2 && linha == o.linha;
        }
    };
    std::vector<Achado> achados()
    {
        std::vector<Achado> r;
        // Sorted by the counter, so an expected list can be written in source order whatever order
        // the table returns its rows in.
        auto q = t.db().query(QStringLiteral("SELECT ERRO, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS ORDER BY LINHA"));
        q.exec();
        while (q.next())
            r.push_back({q.text("ERRO"), q.text("OCORRENCIA1"), q.text("OCORRENCIA2"), int(q.integer("LINHA"))});
        return r;
    }
    // Counts the whole table, whatever the competence or governo, so rows a test inserts by hand
    // are included.
    int staged() { return t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_TE997")).toInt(); }
    QByteArray arquivo() { return readAll(ctx.PastaSaida + QStringLiteral("/TE201903.DCD")); }

    // Declared first and therefore destroyed last, after the description and context, whose
    // callbacks may refer to the database.
    TempDatabase t;
    SimContexto ctx;
    DescricaoRegistroSim d;
};

} // namespace

TEST_F(Elementos, OneTableGivesTheStagedRowTheLineAndTheSumsInTheSameOrder)
{
    // The third decimal is lost in NUMERIC(18,2), giving 1234567.89 in the line. The quotes inside
    // the name are written as they are, neither doubled nor escaped.
    origem(1, "A", 1, "1234567.891", "2019-03-05", "um, \"dois\"");
    // All three optional fields are null. The stored row then gives 0 for the date, an empty
    // quoted text for the name and 0.00 for the value, so the line keeps its eight positions.
    origem(2, "B", 1, nullptr, nullptr, nullptr);
    origem(3, "C", 1, "-7");
    ExecutaRegistroSim(d, ctx, t.db());

    EXPECT_EQ(arquivo(), QByteArray("\"997\",\"027\",201900,\"A\",20190305,\"um, \"dois\"\",1234567.89,201903\r\n"
                                    "\"997\",\"027\",201900,\"B\",0,\"\",0.00,201903\r\n"
                                    "\"997\",\"027\",201900,\"C\",20190305,\"N\",-7.00,201903\r\n"));
    auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_TE997 WHERE TE_CODIGO = 'A'"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("TE_TIPO_DOCUMENTO"), QStringLiteral("997"));
    EXPECT_EQ(q.text("TE_CODIGO_MUNICIPIO"), QStringLiteral("027"));
    // The parent is in the table although no position of the line shows it, which is the effect of
    // gravado.
    EXPECT_EQ(q.integer("TE_PAI"), 1);
    EXPECT_EQ(q.integer("TE_DATA"), 20190305);
    EXPECT_EQ(q.text("TE_COMPETENCIA"), QStringLiteral("032019"));
    EXPECT_EQ(q.integer("GOVERNO"), 3);
    // The sum runs over the rows of the file: 1234567.89 + 0.00 - 7.00 = 1234560.89, kept as text
    // with a point between thousands and a decimal comma.
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT SOMATORIO FROM SIM_ARQUIVOS")).toString(),
              QStringLiteral("1.234.560,89"));
}

TEST_F(Elementos, ShapeAKeepsTheLineOfARefusedRowShapeBDoesNot)
{
    origem(1, "A", 1, "1");
    origem(2, "A", 1, "2");   // duplicate key: ignored without a finding
    origem(3, "B", 9, "3");   // no parent: the kind's other refusal text

    // This run uses the default form. Rows 2 and 3 are refused and leave no line, so one line
    // remains. The finding of row 3 still carries 3, because the refused row before it moved the
    // counter too.
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_EQ(arquivo().count('\n'), 1);
    EXPECT_EQ(achados(), (std::vector<Achado>{{QStringLiteral("Registro Não pode ser Gravado no Banco"),
                                               QStringLiteral("B"), QStringLiteral("N"), 3}}));

    // The staged row must go before the second run, or its key A would make row 1 a duplicate as
    // well. Emptying SIM_ARQUIVOS leaves one register row for the unfiltered query on LINHAS
    // below.
    t.db().exec(QStringLiteral("DELETE FROM SIM_TE997"));
    t.db().exec(QStringLiteral("DELETE FROM SIM_ERROS"));
    t.db().exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS"));
    // In this form the line does not depend on the row being stored: three source rows give three
    // lines and a registered count of 3, while the table holds one row.
    d.forma = FormaEscritorSim::A;
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_EQ(arquivo().count('\n'), 3);
    EXPECT_EQ(staged(), 1);
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT LINHAS FROM SIM_ARQUIVOS")).toInt(), 3);
}

TEST_F(Elementos, RefusalVariantsAndTheRowCounterStart)
{
    // One treatment of a foreign key refusal. An empty estrangeira means that the kind declares no
    // variant of its own, which is not the same as Ignora: the first still records a finding under
    // the general text, the second records none.
    struct Caso {
        const char *nome;
        std::optional<TratamentoRecusaSim> estrangeira;
        int inicio;
        std::vector<Achado> esperado;
    };
    const QString fk = QStringLiteral("Unidade não cadastrada");
    const QString outra = QStringLiteral("Registro Não pode ser Gravado no Banco");
    // Row 2 is the refused one in each case. From a start of 0 its finding carries 2, from a start
    // of 100 it carries 102.
    for (const Caso &c : {Caso{"FK", TratamentoRecusaSim::Achado, 0, {{fk, "B", "N", 2}}},
                          Caso{"FK0", TratamentoRecusaSim::Ignora, 0, {}},
                          Caso{"sem variante, C100", std::nullopt, 100, {{outra, "B", "N", 102}}}}) {
        // The source is emptied too, since origem() adds rows and the loop inserts ids 1 and 2
        // again for each case.
        t.db().exec(QStringLiteral("DELETE FROM T_ORIGEM"));
        t.db().exec(QStringLiteral("DELETE FROM SIM_TE997"));
        t.db().exec(QStringLiteral("DELETE FROM SIM_ERROS"));
        origem(1, "A", 1, "1");
        origem(2, "B", 9, "1");
        d.recusas->estrangeira = c.estrangeira;
        // Set even for the case without a variant, which shows that the text alone does nothing:
        // that case still reports the general refusal text.
        d.recusas->textoEstrangeira = fk;
        d.contadorInicial = c.inicio;
        ExecutaRegistroSim(d, ctx, t.db());
        EXPECT_EQ(achados(), c.esperado) << c.nome;
        EXPECT_EQ(staged(), 1) << c.nome;
    }
}

TEST_F(Elementos, AnIncrementalKeyStoredInAnyCompetenceOrGovernoIsNotSentAgain)
{
    // The stored A belongs to another competence and another governo than the context's 032019 and
    // 3. The incremental key looks at TE_CODIGO alone, so source row A is passed over without a
    // finding, and the earlier row is not read back into this file either.
    t.db().exec(QStringLiteral("INSERT INTO SIM_TE997 (TE_CODIGO, TE_COMPETENCIA, GOVERNO) VALUES ('A', '012019', 9)"));
    origem(1, "A", 1, "1");
    origem(2, "B", 1, "2");
    d.chaveIncremental = {QStringLiteral("TE_CODIGO")};
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_EQ(arquivo(), QByteArray("\"997\",\"027\",201900,\"B\",20190305,\"N\",2.00,201903\r\n"));
    EXPECT_TRUE(achados().empty());
}

TEST_F(Elementos, AFixedTotalAndACounterThatMovesOnlyForRowsToStage)
{
    t.db().exec(QStringLiteral("INSERT INTO SIM_TE997 (TE_CODIGO, TE_COMPETENCIA, GOVERNO) VALUES ('A', '012019', 9)"));
    origem(1, "A", 1, "1");   // staged already: passed over
    origem(2, "B", 9, "2");   // refused: its finding carries the first counter
    origem(3, "C", 1, "3");
    d.chaveIncremental = {QStringLiteral("TE_CODIGO")};
    d.contadorInicial = 100;
    std::vector<int> barra;
    // Collects the percentages in call order. The vector is captured by reference and is cleared
    // between the two runs, so front() is the first report of the run just made.
    ctx.mostraProgressoItens = [&](int p) { barra.push_back(p); };

    // Counted: every source row moves the counter.
    ExecutaRegistroSim(d, ctx, t.db());
    // From a start of 100, A takes 101 though it is passed over, and B takes 102, the number in
    // its finding.
    EXPECT_EQ(achados(), (std::vector<Achado>{{QStringLiteral("Registro Não pode ser Gravado no Banco"),
                                               QStringLiteral("B"), QStringLiteral("N"), 102}}));
    ASSERT_FALSE(barra.empty());
    // The percentage is counter times 100 over the total, in integer division: 101 * 100 / 3 =
    // 3366. The start value is part of the counter, so the figure is not held to 100.
    EXPECT_EQ(barra.front(), 101 * 100 / 3);

    // Removes this competence's rows alone. The A of 012019 must stay, as it is what makes the
    // incremental key pass over source row A in the second run.
    t.db().exec(QStringLiteral("DELETE FROM SIM_TE997 WHERE TE_COMPETENCIA = '032019'"));
    t.db().exec(QStringLiteral("DELETE FROM SIM_ERROS"));
    barra.clear();
    d.totalRegistros = 1;
    // Now a row passed over leaves the counter where it was, so B is the first to move it and is
    // reported as 101 instead of 102.
    d.contaSoAGravar = true;
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_EQ(achados(), (std::vector<Achado>{{QStringLiteral("Registro Não pode ser Gravado no Banco"),
                                               QStringLiteral("B"), QStringLiteral("N"), 101}}));
    ASSERT_FALSE(barra.empty());
    EXPECT_EQ(barra.front(), 101 * 100);   // the fixed total, no count
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT LIST(TE_CODIGO) FROM SIM_TE997 WHERE TE_COMPETENCIA = '032019'"))
                  .toString(),
              QStringLiteral("C"));
}

TEST_F(Elementos, TheBarCountsItsOwnRowsWhenTheyAreNotTheSources)
{
    for (int i = 1; i <= 4; ++i)
        origem(i, QByteArray::number(i).constData(), 1, "1");
    // The source takes two of the four rows; the bar counts all four.
    d.origem = [](const SimContexto &) {
        // The limit is a bound parameter, so this also runs a source with parameters of its own,
        // as the count query below does.
        return ConsultaSim{QStringLiteral("SELECT * FROM T_ORIGEM WHERE OR_ID <= :ATE ORDER BY OR_ID"),
                           {{QStringLiteral("ATE"), 2}}};
    };
    d.contagem = [](const SimContexto &) {
        return ConsultaSim{QStringLiteral("SELECT OR_ID FROM T_ORIGEM WHERE OR_ID > :DE"), {{QStringLiteral("DE"), 0}}};
    };
    std::vector<int> barra;
    ctx.mostraProgressoItens = [&](int p) { barra.push_back(p); };
    ExecutaRegistroSim(d, ctx, t.db());
    // The wider count has no effect on what is staged. It is just the divisor of the bar: 1 * 100
    // / 4 = 25 and 2 * 100 / 4 = 50, so the bar ends below 100.
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT LIST(TE_CODIGO) FROM SIM_TE997")).toString(), QStringLiteral("1,2"));
    // Staged 1 and 2 of 4, their lines built as they are stored.
    EXPECT_EQ(barra, (std::vector<int>{25, 50}));
}

TEST_F(Elementos, TheUnitFilterIsJoinedIntoTheSourceAndItsCount)
{
    t.db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) "
                               "VALUES ('01', '01', 3)"));
    t.db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) "
                               "VALUES ('01', '02', 2)"));
    t.db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('01', '03')"));
    for (int i = 1; i <= 4; ++i)
        origem(i, QByteArray::number(i).constData(), 1, "1");
    // The source rows point at units 01, 02, 03 and 09 of organ 01. The first three are in the
    // registry with the values 3, 2 and null, and 09 is absent from it, so each row stands for a
    // different outcome of the filter.
    const std::pair<int, const char *> unidades[] = {{1, "01"}, {2, "02"}, {3, "03"}, {4, "09"}};
    for (auto [id, unidade] : unidades)
        t.db().exec(QStringLiteral("UPDATE T_ORIGEM SET OR_ORGAO = '01', OR_UNIDADE = :U WHERE OR_ID = :I"),
                    {{QStringLiteral("U"), QString::fromLatin1(unidade)}, {QStringLiteral("I"), id}});
    // Names the source fields holding the organ and the unit. The source query itself is left
    // unchanged: the writer adds the condition to it.
    d.filtroUnidade = FiltroUnidadeSim{QStringLiteral("OR_ORGAO"), QStringLiteral("OR_UNIDADE")};
    std::vector<int> barra;
    ctx.mostraProgressoItens = [&](int p) { barra.push_back(p); };

    // Per governo: the units sent under governo 3 only.
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT LIST(TE_CODIGO) FROM SIM_TE997")).toString(), QStringLiteral("1"));
    EXPECT_EQ(barra, (std::vector<int>{100}));   // staged 1 of 1: the count holds the filter too

    // The older window: every unit not sent by a SIM of its own; a unit
    // missing from the registry is not read.
    t.db().exec(QStringLiteral("DELETE FROM SIM_TE997"));
    // The context and the description are both switched, because the rows are staged under one
    // setting and read back under the other.
    ctx.PorGoverno = false;
    d.leituraPorGoverno = false;
    ExecutaRegistroSim(d, ctx, t.db());
    // The inner query sorts the codes before LIST joins them, as LIST promises no order of its
    // own. The result can then be compared as one text.
    const auto enviados = [&] {
        return t.db()
            .scalar(QStringLiteral("SELECT LIST(TE_CODIGO, ' ') FROM (SELECT TE_CODIGO FROM SIM_TE997 "
                                   "ORDER BY TE_CODIGO)"))
            .toString();
    };
    // Unit 03, whose UNDSIMINDIVIDUAL is null, is now sent, while 02 with the value 2 is left out.
    // Row 4 is missing because its unit has no registry row to join.
    EXPECT_EQ(enviados(), QStringLiteral("1 3"));

    // The per-row form of the older window sends a unit missing from the registry too.
    t.db().exec(QStringLiteral("DELETE FROM SIM_TE997"));
    d.filtroUnidade->porLinha = true;
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_EQ(enviados(), QStringLiteral("1 3 4"));
}

// The limit on the entity type decides between registering the file, writing it to the separate
// folder and writing none. Staging does not depend on it.
TEST_F(Elementos, EntityConditionsOfTheFile)
{
    struct Caso {
        const char *variante;
        int maximo;
        bool aparte;
        DestinoArquivoSim destino;
        int tipoEntidade;
        bool registrado, aparteGravado;
    };
    // With PorTipoEntidade, a type up to maximo is registered: 1 against 1, or 2 against 2. Above
    // it, aparte decides: type 2 against 1 without aparte gives no file, type 5 against 2 with
    // aparte goes to the other folder. With Saida the limit is not applied, so type 5 is
    // registered.
    const Caso casos[] = {
        {"E1 prefeitura", 1, false, DestinoArquivoSim::PorTipoEntidade, 1, true, false},
        {"E1 camara", 1, false, DestinoArquivoSim::PorTipoEntidade, 2, false, false},
        {"E3 camara", 2, true, DestinoArquivoSim::PorTipoEntidade, 2, true, false},
        {"E3 consorcio", 2, true, DestinoArquivoSim::PorTipoEntidade, 5, false, true},
        {"E0 consorcio", 2, true, DestinoArquivoSim::Saida, 5, true, false},
    };
    origem(1, "A", 1, "1");
    ctx.PastaAlternativaSim = t.folder() + QStringLiteral("/aparte");
    for (const Caso &c : casos) {
        t.db().exec(QStringLiteral("DELETE FROM SIM_TE997"));
        t.db().exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS"));
        // Both folders are cleared so that a file of the case before cannot satisfy or spoil the
        // checks. The output folder is made again here, the separate one is not: a run that writes
        // there has to create it.
        QDir(ctx.PastaSaida).removeRecursively();
        QDir(ctx.PastaAlternativaSim).removeRecursively();
        QDir().mkpath(ctx.PastaSaida);
        // Reset by hand because the context is shared by all cases. Left true by "E3 consorcio",
        // it would make the next case fail, which expects false.
        ctx.GravouPastaAlternativa = false;
        ctx.TipoEntidadeSim = c.tipoEntidade;
        d.tipoEntidadeMaximo = c.maximo;
        d.aparteAcimaDoLimite = c.aparte;
        d.destino = c.destino;
        ExecutaRegistroSim(d, ctx, t.db());
        EXPECT_EQ(staged(), 1) << c.variante;   // the history rows stay in every case
        EXPECT_EQ(t.db().exists(QStringLiteral("SELECT 1 FROM SIM_ARQUIVOS")), c.registrado) << c.variante;
        EXPECT_EQ(QFile::exists(ctx.PastaSaida + QStringLiteral("/TE201903.DCD")), c.registrado) << c.variante;
        EXPECT_EQ(QFile::exists(ctx.PastaAlternativaSim + QStringLiteral("/TE201903.DCD")), c.aparteGravado)
            << c.variante;
        EXPECT_EQ(ctx.GravouPastaAlternativa, c.aparteGravado) << c.variante;
    }
}

TEST_F(Elementos, AWriterStagesInOneTransactionThatAStopCommits)
{
    origem(1, "A", 1, "1");
    origem(2, "B", 1, "2");
    origem(3, "C", 1, "3");
    std::vector<int> vistosDeFora;
    // The hook runs before its row is stored and after the rows before it. At the third row two
    // are in the table, which is why two remain after the stop.
    d.verifica = [&](ExecucaoRegistroSim &e, RegistroSim &r) {
        // A connection of its own to the same database. Counting through t.db() would see the
        // writer's uncommitted rows and prove nothing about the transaction.
        platform::Database outra(QStringLiteral("outra"));
        outra.configure(t.db().settings());
        vistosDeFora.push_back(outra.scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_TE997")).toInt());
        outra.close();
        if (r.sequencia() == 3)
            e.para(QStringLiteral("Pare"));
        return true;
    };
    testing_support::ScriptedPrompt prompt;
    // The stop leaves the writer as an exception, past the stage that writes the file, so the
    // staged rows exist without a file to go with them.
    EXPECT_THROW(ExecutaRegistroSim(d, ctx, t.db()), SilentAbort);
    // Another connection sees nothing of the writer until it ends (a killed
    // process leaves none of its rows); the stop keeps the rows before it.
    EXPECT_EQ(vistosDeFora, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(staged(), 2);
    EXPECT_FALSE(QFile::exists(ctx.PastaSaida + QStringLiteral("/TE201903.DCD")));
}

TEST(ValidaDescricaoSim, AKindWhoseLineOrRulesNameAColumnItDoesNotStageIsRefused)
{
    // The smallest description that is accepted. It is built anew for each case, so the changes do
    // not add up.
    const auto base = [] {
        DescricaoRegistroSim d;
        d.arquivo.codigo = QStringLiteral("997");
        d.tabela = QStringLiteral("SIM_TE997");
        d.colunaCompetencia = QStringLiteral("TE_COMPETENCIA");
        d.elementos = {elemento::texto(QStringLiteral("TE_CODIGO"), QStringLiteral("OR_CODIGO")),
                       elemento::competencia(QStringLiteral("TE_COMPETENCIA"))};
        return d;
    };
    // Checked first: unless the unchanged base passes, a refusal below could not be put down to
    // the one change made.
    EXPECT_NO_THROW(ValidaDescricaoSim(base()));
    struct Caso {
        const char *falta;
        std::function<void(DescricaoRegistroSim &)> muda;
    };
    // Each change breaks one rule and is paired with the part of the message that names it. The
    // pop_back case takes away the element for TE_COMPETENCIA while colunaCompetencia still asks
    // for it, and the case of the sum names TE_VALOR, which the base has no element for.
    const std::vector<Caso> casos{
        {"coluna TE_CODIGO declarada duas vezes",
         [](DescricaoRegistroSim &d) { d.elementos.push_back(elemento::bruto("TE_CODIGO", "X")); }},
        {"elemento da linha sem coluna nem regra",
         [](DescricaoRegistroSim &d) { d.elementos.push_back(elemento::linha(FormaLinhaSim::Texto, {})); }},
        {"coluna de leitura TE_COMPETENCIA",
         [](DescricaoRegistroSim &d) { d.elementos.pop_back(); }},
        {"chave incremental TE_NUMERO", [](DescricaoRegistroSim &d) { d.chaveIncremental = {"TE_NUMERO"}; }},
        {"coluna do somatório TE_VALOR", [](DescricaoRegistroSim &d) { d.colunasSomatorio = {"TE_VALOR"}; }},
        {"coluna TE_NOME sem campo de origem",
         [](DescricaoRegistroSim &d) { d.elementos.push_back(elemento::texto("TE_NOME", QString())); }},
        {"elementos e regra de registro",
         [](DescricaoRegistroSim &d) {
             // A description gives its rows either by elements or by a record rule. Having both is
             // refused, whatever the rule would return.
             d.registro = [](ExecucaoRegistroSim &, const platform::Query &, int) { return std::optional<ColunasSim>(); };
         }},
    };
    for (const Caso &c : casos) {
        DescricaoRegistroSim d = base();
        c.muda(d);
        try {
            ValidaDescricaoSim(d);
            ADD_FAILURE() << "accepted: " << c.falta;
        } catch (const DescricaoSimInvalida &e) {
            // The message is decoded as UTF-8 and the expected part likewise, so accented words
            // such as "somatório" compare as characters.
            const QString m = QString::fromStdString(e.what());
            EXPECT_TRUE(m.startsWith(QStringLiteral("Tipo 997 (SIM_TE997): "))) << e.what();
            EXPECT_TRUE(m.contains(QString::fromUtf8(c.falta))) << e.what();
        }
    }
}

TEST_F(Elementos, ASourceWithoutAFieldTheTableNamesStopsTheWriterWithTheColumn)
{
    origem(1, "A", 1, "1");
    // The message names both the field the source lacks and the column that asked for it, so the
    // entry in the element table can be found from the error alone.
    d.elementos.push_back(elemento::texto(QStringLiteral("TE_NOVA"), QStringLiteral("OR_NAO_HA")));
    try {
        ExecutaRegistroSim(d, ctx, t.db());
        ADD_FAILURE() << "ran";
    } catch (const DescricaoSimInvalida &e) {
        EXPECT_STREQ(e.what(), "Tipo 997 (SIM_TE997): campo OR_NAO_HA da coluna TE_NOVA não está na origem");
    }
}

TEST_F(Elementos, ALineCodeOtherThanTheRegistersStartsEveryLineTheRegisterKeepsItsOwn)
{
    origem(1, "A", 1, "1");
    origem(2, "B", 1, "2");
    // Replaces the code at the start of the lines alone. CODARQ in the register and
    // TE_TIPO_DOCUMENTO in the table keep 997 from the file description, as checked at the end.
    d.codigoLinha = QStringLiteral("705");
    // Rules see the source row's fields while staging only; a line is built
    // as its row is stored.
    const testing_support::SemConferenciaDeLinhas semConferencia;
    QStringList vistos;
    elemento::acrescenta(d.elementos, {elemento::linha(FormaLinhaSim::Texto,
                                                       [&](ExecucaoRegistroSim &, const RegistroSim &r) {
                                                           vistos << r.campo(QStringLiteral("OR_CODIGO"));
                                                           return QVariant(QStringLiteral("x"));
                                                       })});
    d.verifica = [&](ExecucaoRegistroSim &, RegistroSim &r) {
        vistos << r.campo(QStringLiteral("OR_CODIGO"));
        return true;
    };
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_EQ(arquivo(), QByteArray("\"705\",\"027\",201900,\"A\",20190305,\"N\",1.00,201903,\"x\"\r\n"
                                    "\"705\",\"027\",201900,\"B\",20190305,\"N\",2.00,201903,\"x\"\r\n"));
    // The order shows the path of a row. The hook sees "A", then the line of A is built with no
    // source field in reach and gives "", and then B goes the same way. A line rule must therefore
    // work from staged columns.
    EXPECT_EQ(vistos, (QStringList{"A", "", "B", ""}));
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT CODARQ FROM SIM_ARQUIVOS")).toString(), QStringLiteral("997"));
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT TE_TIPO_DOCUMENTO FROM SIM_TE997 WHERE TE_CODIGO = 'A'")).toString(),
              QStringLiteral("997"));
}

TEST_F(Elementos, AReadBackBySendTypeWritesOnlyTheRowsOfThatType)
{
    t.db().exec(QStringLiteral("ALTER TABLE SIM_TE997 ADD TPENVIO VARCHAR(1)"));
    origem(1, "A", 1, "1");
    origem(2, "B", 1, "2");
    origem(3, "C", 1, "3");
    // A and C go as "M", B as "O".
    elemento::acrescenta(d.elementos, {elemento::gravado(elemento::texto(
                                          QStringLiteral("TPENVIO"), [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                              // The rule reads the source row, which it can do
                                              // because it is evaluated at staging. Through
                                              // gravado the type is stored but takes no position
                                              // in the line.
                                              return QVariant(r.campo(QStringLiteral("OR_CODIGO")) == u"B"
                                                                  ? QStringLiteral("O")
                                                                  : QStringLiteral("M"));
                                          }))});
    d.leituraEnvio = QStringLiteral("M");
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_EQ(arquivo(), QByteArray("\"997\",\"027\",201900,\"A\",20190305,\"N\",1.00,201903\r\n"
                                    "\"997\",\"027\",201900,\"C\",20190305,\"N\",3.00,201903\r\n"));
    // The filter works on reading back, not on staging: B is in the table too, ready for the pass
    // of its own type.
    EXPECT_EQ(staged(), 3);

    // The other type's pass: no staging, the rows already staged of its type.
    d.origem = {};
    d.leituraEnvio = QStringLiteral("O");
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_EQ(arquivo(), QByteArray("\"997\",\"027\",201900,\"B\",20190305,\"N\",2.00,201903\r\n"));
    EXPECT_EQ(staged(), 3);

    // A further condition of the read-back names the kind's table.
    d.leituraEnvio = QStringLiteral("M");
    d.condicaoLeitura = QStringLiteral("SIM_TE997.TE_CODIGO <> 'A'");
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_EQ(arquivo(), QByteArray("\"997\",\"027\",201900,\"C\",20190305,\"N\",3.00,201903\r\n"));
    d.condicaoLeitura.clear();

    // A send type needs the column among the staged ones.
    DescricaoRegistroSim semColuna = d;
    semColuna.elementos.pop_back();
    EXPECT_THROW(ValidaDescricaoSim(semColuna), DescricaoSimInvalida);
}

TEST_F(Elementos, TheLineStartTheReadBackSendTypeAndADuplicateAsAWarning)
{
    ASSERT_TRUE(t.db().execSchema(QStringLiteral("ALTER TABLE SIM_TE997 ADD TPENVIO VARCHAR(1)")));
    origem(1, "A", 1, "1");
    origem(2, "A", 1, "2");
    origem(3, "B", 9, "3");
    // With CnpjEntidade as the line start, this number takes the second position, where the
    // municipality code 027 stands otherwise.
    ctx.CnpjEntidadeSim = QStringLiteral("11222333000181");
    elemento::acrescenta(d.elementos, {elemento::envio()});
    d.inicioLinha = InicioLinhaSim::CnpjEntidade;
    d.leituraEnvio = QStringLiteral("M");
    // A duplicate key is ignored by default. Here it gives a finding with its own text and with
    // OcorrenciaAviso as the third occurrence, while the foreign key refusal of row 3 keeps
    // OcorrenciaErro. By counter the duplicate comes first, 2 before 3.
    d.recusas->primaria = TratamentoRecusaSim::Achado;
    d.recusas->textoPrimaria = QStringLiteral("Registro já Existe no Banco");
    d.recusas->ocorrenciaPrimaria = OcorrenciaAviso;
    // A row of another send type of the competence stays out of the file.
    t.db().exec(QStringLiteral("INSERT INTO SIM_TE997 (TE_CODIGO, TE_COMPETENCIA, GOVERNO, TPENVIO) "
                               "VALUES ('Z', '032019', 3, 'N')"));
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_EQ(arquivo(), QByteArray("\"997\",\"11222333000181\",201900,\"A\",20190305,\"N\",1.00,201903\r\n"));
    auto q = t.db().query(QStringLiteral("SELECT OCORRENCIA3, ERRO FROM SIM_ERROS ORDER BY LINHA"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("OCORRENCIA3"), OcorrenciaAviso);
    EXPECT_EQ(q.text("ERRO"), QStringLiteral("Registro já Existe no Banco"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("OCORRENCIA3"), OcorrenciaErro);

    // The code alone; a step of a tool that leaves Label3 and Label4 alone.
    t.db().exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS"));
    d.inicioLinha = InicioLinhaSim::Codigo;
    d.origem = nullptr;
    d.mostraEtapa = false;
    // Both callbacks add to one list, so an empty list shows that neither the status nor the step
    // was reported.
    QStringList rotulos;
    ctx.mostraStatus = [&rotulos](const QString &s) { rotulos << s; };
    ctx.mostraPasso = [&rotulos](const QString &s) { rotulos << s; };
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_EQ(arquivo(), QByteArray("\"997\",201900,\"A\",20190305,\"N\",1.00,201903\r\n"));
    EXPECT_TRUE(rotulos.isEmpty());
}

TEST_F(Elementos, AKeyedLookUpIsReadOnceForTheWholeWriter)
{
    // i % 2 + 1 gives the parents 2, 1, 2, 1, so each key is asked for twice, the second time
    // after more parents have been inserted.
    for (int i = 1; i <= 4; ++i)
        origem(i, QByteArray::number(i).constData(), i % 2 + 1, "1");
    t.db().exec(QStringLiteral("INSERT INTO T_PAI VALUES (2)"));
    // Each row looks its parent up; the hook adds parents after the first
    // look-up, which a second reading would count. The first row of a key wins.
    std::vector<QString> vistos;
    int novo = 10;
    d.verifica = [&](ExecucaoRegistroSim &e, RegistroSim &r) {
        // The first column of the statement is the key and is not part of the list returned, so
        // l[0] is the second column, the count. The union adds a second row for key 1 with -1:
        // since "1/2" comes out, the first row read is the one kept.
        const QVariantList &l = e.procuraPorChave(
            QStringLiteral("SELECT PAI_ID, (SELECT COUNT(*) FROM T_PAI) FROM T_PAI WHERE PAI_ID < :ATE "
                           "UNION ALL SELECT 1, -1 FROM RDB$DATABASE"),
            {{QStringLiteral("ATE"), 3}}, r.valorCampo(QStringLiteral("OR_PAI")));
        vistos.push_back(l.isEmpty() ? QStringLiteral("-") : r.campo(QStringLiteral("OR_PAI")) + u'/' + l[0].toString());
        // The query holds key 2 alone, so key 1 finds nothing and gets an empty list.
        const QVariantList &nenhum = e.procuraPorChave(QStringLiteral("SELECT PAI_ID, 1 FROM T_PAI WHERE PAI_ID = 2"),
                                                       {}, QVariant(1));
        EXPECT_TRUE(nenhum.isEmpty());
        // New parents start at 10 and so fall outside PAI_ID < 3. They raise the count inside the
        // statement without adding keys to its result.
        e.banco().exec(QStringLiteral("INSERT INTO T_PAI VALUES (:P)"), {{QStringLiteral("P"), novo++}});
        return true;
    };
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_EQ(vistos, (std::vector<QString>{QStringLiteral("2/2"), QStringLiteral("1/2"), QStringLiteral("2/2"),
                                            QStringLiteral("1/2")}));
}

TEST_F(Elementos, ALookUpIsCachedByTheTextOfItsValuesDatesAndNumbersAsTheirOwnText)
{
    origem(1, "1", 1, "1", "2019-03-05");
    origem(2, "2", 1, "1", "2019-03-05");
    origem(3, "3", 1, "1", "0999-12-31");
    origem(4, "4", 1, "1", nullptr);
    // Each row adds a parent after its look-ups: a look-up read again counts it.
    const QString sql = QStringLiteral("SELECT (SELECT COUNT(*) FROM T_PAI), CAST(:D AS VARCHAR(10)) || '/' || "
                                       "CAST(:N AS VARCHAR(5)) FROM RDB$DATABASE");
    std::vector<QString> vistos;
    int novo = 10;
    d.verifica = [&](ExecucaoRegistroSim &e, RegistroSim &r) {
        const QVariant data = r.valorCampo(QStringLiteral("OR_DATA"));
        // Rows 1 to 4 ask with 1, 1, 2 and 3, from max(1, 0), max(1, 1), 2 and 3. Rows 1 and 2
        // also share their date, so both of their values are alike.
        const int n = std::max(1, r.sequencia() - 1);   // the second row asks as the first did
        const QVariantList &l = e.procura(sql, {{QStringLiteral("D"), data}, {QStringLiteral("N"), n}});
        vistos.push_back(l[0].toString() + u' ' + l[1].toString());
        // The same values as texts are the same look-up.
        const QVariantList &comoTexto = e.procura(
            sql, {{QStringLiteral("D"), data.isNull() ? QVariant() : QVariant(data.toString())},
                  {QStringLiteral("N"), QString::number(n)}});
        // Compares addresses: the same stored row must come back, not an equal one read again.
        EXPECT_EQ(&comoTexto, &l) << qPrintable(data.toString());
        e.banco().exec(QStringLiteral("INSERT INTO T_PAI VALUES (:P)"), {{QStringLiteral("P"), novo++}});
        return true;
    };
    ExecutaRegistroSim(d, ctx, t.db());
    // T_PAI holds 1 row at first and gains one after each source row. Row 2 still shows 1, so it
    // was answered from the cache. Row 3 reads 3 and row 4 reads 4. The null date makes the whole
    // concatenation null, hence the empty end of the last text.
    EXPECT_EQ(vistos, (std::vector<QString>{QStringLiteral("1 2019-03-05/1"), QStringLiteral("1 2019-03-05/1"),
                                            QStringLiteral("3 0999-12-31/2"), QStringLiteral("4 ")}));
}

TEST_F(Elementos, LookUpsShareTheirRowExactlyWhenTheirValuesReadAsTheSameText)
{
    origem(1, "1", 1, "1");
    // Two sets of parameters for one statement, and whether the second must be answered with the
    // row read for the first. Names and order count as well as texts: the same two values bound in
    // the other order are another look-up.
    struct Caso {
        const char *nome;
        platform::Params primeiro;
        platform::Params segundo;
        bool mesma;
    };
    const QString a = QStringLiteral("A");
    const QString b = QStringLiteral("B");
    const QString c = QStringLiteral("C");
    const QVariant nulo;
    const QVariant inteiroNulo(QMetaType(QMetaType::Int));
    const QVariant textoNulo(QMetaType(QMetaType::QString));
    const QDate dia(2019, 3, 5);
    const std::vector<Caso> casos{
        {"a number and its text", {{a, 5}}, {{a, QStringLiteral("5")}}, true},
        {"an int and a 64-bit number", {{a, 5}}, {{a, qint64(5)}}, true},
        {"a date and its ISO text", {{a, dia}}, {{a, QStringLiteral("2019-03-05")}}, true},
        {"a decimal and its text", {{a, 1.5}}, {{a, QStringLiteral("1.5")}}, true},
        {"nulls of two types", {{a, nulo}}, {{a, inteiroNulo}}, true},
        {"a null and an empty text", {{a, nulo}}, {{a, QString(QStringLiteral(""))}}, false},
        {"an empty text and a blank", {{a, QString(QStringLiteral(""))}}, {{a, QStringLiteral(" ")}}, false},
        {"a number and its negative", {{a, 5}}, {{a, -5}}, false},
        {"a number and one with a leading zero", {{a, 5}}, {{a, QStringLiteral("05")}}, false},
        {"two values whose texts run together alike",
         {{a, QStringLiteral("12")}, {b, QStringLiteral("3")}},
         {{a, QStringLiteral("1")}, {b, QStringLiteral("23")}},
         false},
        {"one value under the other name", {{a, 1}, {b, nulo}}, {{a, nulo}, {b, 1}}, false},
        {"two values in the other order", {{a, 1}, {b, 2}}, {{b, 2}, {a, 1}}, false},
        {"three values, each of another type with the same text",
         {{a, 1}, {b, dia}, {c, nulo}},
         {{a, QStringLiteral("1")}, {b, QStringLiteral("2019-03-05")}, {c, textoNulo}},
         true},
        {"three values, the last one apart",
         {{a, 1}, {b, dia}, {c, nulo}},
         {{a, 1}, {b, dia}, {c, QStringLiteral("x")}},
         false},
        {"no value", {}, {}, true},
    };
    // One statement per case, so that no case finds another's rows; each
    // row echoes the values bound and counts T_PAI, which grows between the
    // two look-ups of a case: a look-up read again sees the new count.
    std::vector<QString> sqls;
    // The case number is put into the statement as a constant column, which makes each text
    // distinct. COALESCE turns a null into "-", so a null and an empty text can be told apart in
    // the echo.
    for (std::size_t i = 0; i < casos.size(); ++i)
        sqls.push_back(QStringLiteral("SELECT (SELECT COUNT(*) FROM T_PAI), COALESCE(CAST(:A AS VARCHAR(12)), '-') || '|' "
                                      "|| COALESCE(CAST(:B AS VARCHAR(12)), '-') || '|' || "
                                      "COALESCE(CAST(:C AS VARCHAR(12)), '-'), %1 FROM RDB$DATABASE")
                           .arg(i));
    // Builds the text the statement should return. A parameter's letter gives its place, A being
    // 0, and a null or a name not bound stays "-". Dates are put in ISO form: {A: 1, B:
    // 2019-03-05} gives "1|2019-03-05|-".
    const auto eco = [](const platform::Params &p) {
        QStringList partes{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
        for (const auto &[nome, valor] : p)
            if (!valor.isNull())
                partes[nome.at(0).unicode() - u'A'] =
                    valor.typeId() == QMetaType::QDate ? valor.toDate().toString(Qt::ISODate) : valor.toString();
        return partes.join(u'|');
    };
    int novo = 10;
    d.verifica = [&](ExecucaoRegistroSim &e, RegistroSim &) {
        for (std::size_t i = 0; i < casos.size(); ++i) {
            const Caso &caso = casos[i];
            // The rows in T_PAI at this moment: the one from the fixture plus one for each insert
            // made so far. After three cases novo is 13 and the count 4.
            const qint64 contagem = 1 + (novo - 10);
            const QVariantList &primeira = e.procura(sqls[i], caso.primeiro);
            EXPECT_EQ(primeira.value(0).toLongLong(), contagem) << caso.nome;
            EXPECT_EQ(primeira.value(1).toString(), eco(caso.primeiro)) << caso.nome;
            e.banco().exec(QStringLiteral("INSERT INTO T_PAI VALUES (:P)"), {{QStringLiteral("P"), novo++}});
            // The second look-up with a statement text of its own storage.
            const QVariantList &segunda = e.procura(QString(sqls[i].constData(), sqls[i].size()), caso.segundo);
            EXPECT_EQ(&segunda == &primeira, caso.mesma) << caso.nome;
            EXPECT_EQ(segunda.value(0).toLongLong(), caso.mesma ? contagem : contagem + 1) << caso.nome;
            // When the row is shared, the echo is that of the first values. This matters for a
            // number and its text, which were bound with different types.
            EXPECT_EQ(segunda.value(1).toString(), eco(caso.mesma ? caso.primeiro : caso.segundo)) << caso.nome;
            // Asked again as the first time, the first row as it was read.
            EXPECT_EQ(&e.procura(sqls[i], caso.primeiro), &primeira) << caso.nome;
        }
        return true;
    };
    ExecutaRegistroSim(d, ctx, t.db());
    // One source row runs the hook once, and each case inserts one parent. This total shows that
    // the loop really went through all the cases.
    EXPECT_EQ(novo, 10 + int(casos.size()));
}

TEST_F(Elementos, AKeyedLookUpFindsItsRowByAKeyOfAnyTypeWithTheSameText)
{
    origem(1, "1", 1, "1");
    t.db().exec(QStringLiteral("INSERT INTO T_PAI VALUES (2)"));
    t.db().exec(QStringLiteral("INSERT INTO T_PAI VALUES (20)"));
    // A key matches by its exact text: 2, 2.0 and "2" all read as "2" and find the row, whereas "
    // 2" and "02" do not, although they are the same number. Nulls and the empty text find
    // nothing.
    const struct {
        QVariant chave;
        qint64 pai;   // 0: no row
    } casos[] = {{2, 2},
                 {qint64(2), 2},
                 {QStringLiteral("2"), 2},
                 {2.0, 2},
                 {qint64(20), 20},
                 {QStringLiteral("20"), 20},
                 {QStringLiteral(" 2"), 0},
                 {QStringLiteral("02"), 0},
                 {-2, 0},
                 {QVariant(), 0},
                 {QVariant(QMetaType(QMetaType::Int)), 0},
                 {QString(QStringLiteral("")), 0}};
    d.verifica = [&](ExecucaoRegistroSim &e, RegistroSim &) {
        for (const auto &caso : casos) {
            const QVariantList &l =
                e.procuraPorChave(QStringLiteral("SELECT PAI_ID, PAI_ID * 10 FROM T_PAI WHERE PAI_ID > :DE"),
                                  {{QStringLiteral("DE"), 1}}, caso.chave);
            // The list holds PAI_ID * 10 and not the key, so key 2 must give 20 and key 20 must
            // give 200. An empty list counts as 0, which matches the cases marked with pai 0.
            EXPECT_EQ(l.isEmpty() ? 0 : l[0].toLongLong(), caso.pai * 10) << qPrintable(caso.chave.toString());
        }
        return true;
    };
    ExecutaRegistroSim(d, ctx, t.db());
}

TEST(AcrescentaValorLinhaSim, NumbersAndDatesAreWrittenAsTheirText)
{
    // The limits of both integer types are here because the smallest value has no positive
    // counterpart of its type, which a hand-written conversion can trip over. The dates of years 1
    // and 999 need zeros in front to fill four digits.
    const std::vector<QVariant> valores{0,
                                        7,
                                        -42,
                                        std::numeric_limits<int>::min(),
                                        qint64(0),
                                        qint64(5000000000),
                                        std::numeric_limits<qint64>::min(),
                                        std::numeric_limits<qint64>::max(),
                                        QDate(2019, 3, 5),
                                        QDate(999, 12, 31),
                                        QDate(1, 1, 1),
                                        QDate(9999, 12, 31),
                                        QDate(),
                                        QVariant(QMetaType(QMetaType::Int)),
                                        QVariant(QMetaType(QMetaType::LongLong)),
                                        QVariant(QMetaType(QMetaType::QDate)),
                                        QVariant(QStringLiteral("12")),
                                        1.5};
    for (const QVariant &v : valores) {
        // A null of any type is written as nothing: an empty element in the raw form, a pair of
        // quotes in the text form.
        const QString texto = v.isNull() ? QString() : v.toString();
        LinhaRegistroSim bruto;
        AcrescentaValorLinhaSim(bruto, FormaLinhaSim::Bruto, v);
        EXPECT_EQ(bruto.str(), texto) << qPrintable(texto);
        LinhaRegistroSim aspas;
        AcrescentaValorLinhaSim(aspas, FormaLinhaSim::Texto, v);
        EXPECT_EQ(aspas.str(), u'"' + texto + u'"') << qPrintable(texto);
    }
    // A line emptied for the next one starts again at its first element.
    LinhaRegistroSim linha(QStringLiteral("997"));
    linha.numero(1);
    linha.recomeca();
    // The first element after the restart gets no comma before it, and the count starts at zero
    // again. The initial 997 and the number 1 leave no trace in either.
    linha.texto(QStringLiteral("A")).bruto(QStringView(u"2"));
    EXPECT_EQ(linha.str(), QStringLiteral("\"A\",2"));
    EXPECT_EQ(linha.elementos(), 2);
}

TEST_F(Elementos, LedgerOptionsPerRowKeysMergeAdjustmentsAndTheConsortiumHead)
{
    // A: inserted, then -2 merged into it (its name follows the summed value,
    // computed from the row's values before the merge); B is inserted without
    // a look-up, so its second row is refused.
    origem(1, "A", 1, "3", "2019-03-05", "x");
    origem(2, "A", 1, "-2", "2019-03-05", "x");
    origem(3, "B", 1, "1", "2019-03-05", "b");
    origem(4, "B", 1, "9", "2019-03-05", "b");
    d.colunasSomatorio.clear();
    d.acumula = DescricaoRegistroSim::Acumulo{{QStringLiteral("TE_CODIGO")}, QStringLiteral("TE_VALOR")};
    // An empty key list means that the row is inserted without looking for one to merge into. The
    // second B therefore meets the primary key and is refused, and B keeps the value 1.00 rather
    // than 10.00.
    d.acumula->chaveDe = [](const ColunasSim &c) {
        return TextoColunaSim(c, QStringLiteral("TE_CODIGO")) == QLatin1String("B") ? QStringList()
                                                                                   : QStringList{QStringLiteral("TE_CODIGO")};
    };
    d.acumula->ajustes = {
        QStringLiteral("TE_NOME = CASE WHEN TE_VALOR + :TE_VALOR < 0 THEN 'neg' ELSE 'pos' END")};
    // Has no effect on the first run, whose entity type is 1: there the year is still 201900 and
    // the name is still written.
    d.linhaConsorcio = DescricaoRegistroSim::LinhaConsorcio{QStringLiteral("TE_EXERCICIO"), {QStringLiteral("TE_NOME")}};
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_EQ(arquivo(), QByteArray("\"997\",\"027\",201900,\"A\",20190305,\"pos\",1.00,201903\r\n"
                                    "\"997\",\"027\",201900,\"B\",20190305,\"b\",1.00,201903\r\n"));
    EXPECT_EQ(staged(), 2);

    // A consortium's line: the CNPJ, the year alone, the listed columns left out.
    t.db().exec(QStringLiteral("DELETE FROM SIM_TE997"));
    t.db().exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS"));
    // Collected now, so the rows staged again are read back in their order.
    t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_TE997"));
    ctx.TipoEntidadeSim = 5;
    ctx.CnpjEntidadeSim = QStringLiteral("12345678000199");
    // Needed with entity type 5, so that the file goes to the output folder whatever the limit on
    // entity types.
    d.destino = DestinoArquivoSim::Saida;
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_EQ(arquivo(), QByteArray("\"997\",\"12345678000199\",2019,\"A\",20190305,1.00,201903\r\n"
                                    "\"997\",\"12345678000199\",2019,\"B\",20190305,1.00,201903\r\n"));

    // A column to leave out must be one of the declared elements. An unknown name is refused
    // instead of being passed over.
    d.linhaConsorcio->fora = {QStringLiteral("TE_NADA")};
    EXPECT_THROW(ValidaDescricaoSim(d), DescricaoSimInvalida);
}

TEST_F(Elementos, ASourceReadInGroupsIsPreparedCountedAndStagedPerGroup)
{
    // Each group refills the work table the source reads.
    t.db().exec(QStringLiteral("INSERT INTO T_PAI VALUES (2)"));
    ASSERT_TRUE(t.db().execSchema(QStringLiteral("CREATE TABLE T_ATUAL (ATUAL INTEGER)")));
    t.db().exec(QStringLiteral("INSERT INTO T_ATUAL VALUES (0)"));
    origem(1, "A", 1, "3");
    origem(2, "B", 2, "4");
    origem(3, "C", 2, "5");
    d.grupos = [](const SimContexto &) {
        return ConsultaSim{QStringLiteral("SELECT PAI_ID, PAI_ID * 10 FROM T_PAI ORDER BY PAI_ID"), {}};
    };
    QStringList preparados;
    // Runs for each group before its source is read, which matters because the source joins
    // T_ATUAL: with the table not yet updated it would find the rows of the group before. The
    // whole group row is at hand, here the parent and its tenfold.
    d.preparaGrupo = [&](ExecucaoRegistroSim &e) {
        preparados << e.grupo().value(0).toString() + u'/' + e.grupo().value(1).toString();
        e.banco().exec(QStringLiteral("UPDATE T_ATUAL SET ATUAL = :G"), {{QStringLiteral("G"), e.grupo().value(0)}});
    };
    d.origem = [](const SimContexto &) {
        return ConsultaSim{QStringLiteral("SELECT O.* FROM T_ORIGEM O JOIN T_ATUAL A ON O.OR_PAI = A.ATUAL "
                                          "ORDER BY O.OR_ID"),
                           {}};
    };
    std::vector<int> contadores;
    d.verifica = [&](ExecucaoRegistroSim &e, RegistroSim &) {
        contadores.push_back(e.contador());
        return true;
    };
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_EQ(preparados, (QStringList{QStringLiteral("1/10"), QStringLiteral("2/20")}));
    // Group 1 has one row and group 2 has two, hence 1, then 1 and 2.
    EXPECT_EQ(contadores, (std::vector<int>{1, 1, 2})) << "the row counter starts again with each group";
    EXPECT_EQ(staged(), 3);
    // The groups share one file and one read-back, so their lines follow each other without a
    // break.
    EXPECT_EQ(arquivo(), QByteArray("\"997\",\"027\",201900,\"A\",20190305,\"N\",3.00,201903\r\n"
                                    "\"997\",\"027\",201900,\"B\",20190305,\"N\",4.00,201903\r\n"
                                    "\"997\",\"027\",201900,\"C\",20190305,\"N\",5.00,201903\r\n"));
}

TEST(ValorLidoDeVoltaSim, GivesEachValueAsItsColumnReadsItBack)
{
    TempDatabase t;
    ASSERT_TRUE(t.db().execSchema(QStringLiteral(
        "CREATE TABLE T_VOLTA (ID INTEGER, V VARCHAR(12), C CHAR(4), I INTEGER, S SMALLINT, B BIGINT, "
        "N2 NUMERIC(15,2), N4 NUMERIC(18,4), N6 NUMERIC(18,6), N9 NUMERIC(9,2), L2 NUMERIC(18,2), D DATE)")));
    // The column types come from the database itself, by column name, so the prediction works from
    // the real scale and type and not from a copy of the schema kept in the test.
    const QHash<QString, TipoColunaSim> tipos = TiposColunasSim(t.db(), QStringLiteral("T_VOLTA"));
    const auto dinheiro = [](const char *v) { return QVariant::fromValue(Currency::fromString(QString::fromLatin1(v))); };
    struct Caso {
        const char *coluna;
        QVariant valor;
    };
    // Amounts with a 5 just past the column's scale, such as 1.005 and -1.005 for two decimals,
    // are given with both signs to show that the predicted rounding agrees with the database on
    // either side of zero.
    const std::vector<Caso> casos{
        {"V", QStringLiteral("abc")}, {"V", QStringLiteral("ab  ")}, {"V", QString()}, {"V", QVariant()},
        {"V", QString::fromUtf8("ação€")}, {"V", 42}, {"V", qint64(-7)}, {"V", dinheiro("12.5")},
        {"C", QString()},
        {"I", 5}, {"I", QStringLiteral(" 7 ")}, {"I", QStringLiteral("012")}, {"I", qint64(-3)}, {"I", QVariant()},
        {"S", 12}, {"S", QVariant()}, {"B", qint64(5000000000)}, {"B", QStringLiteral("9")},
        {"N2", dinheiro("1.005")}, {"N2", dinheiro("-1.005")}, {"N2", dinheiro("0.125")}, {"N2", dinheiro("-0.125")},
        {"N2", dinheiro("1234567.891")}, {"N2", dinheiro("0")}, {"N2", dinheiro("0.29")}, {"N2", 12}, {"N2", QVariant()},
        {"N4", dinheiro("1.005")}, {"N4", dinheiro("12.1")}, {"N4", dinheiro("1234567.891")}, {"N4", dinheiro("-0.05")},
        {"N9", dinheiro("12.345")}, {"N9", dinheiro("-0.005")},
        {"L2", dinheiro("12345678901234.565")}, {"L2", dinheiro("-12345678901234.56")}, {"L2", QVariant()},
        // Texts and doubles go through a double.
        {"N6", QStringLiteral("38.890000")}, {"N6", QStringLiteral("12.345")}, {"N6", QStringLiteral("1.1")},
        {"N2", QStringLiteral("0.285")}, {"N2", QStringLiteral("2.675")}, {"N2", QStringLiteral(" 3.5 ")},
        {"N4", QStringLiteral("0.29")}, {"N9", QStringLiteral("-0.29")}, {"N2", 1.5}, {"N6", 8.2},
        {"D", QDate(2023, 3, 1)}, {"D", QVariant()}};
    int id = 0;
    for (const Caso &c : casos) {
        const QString coluna = QString::fromLatin1(c.coluna);
        // A column name cannot be bound as a parameter, so it is put into the text, while the
        // value is bound with its own type. That type matters, because the database converts a
        // text and a number by different routes.
        t.db().exec(QStringLiteral("INSERT INTO T_VOLTA (ID, %1) VALUES (:ID, :X)").arg(coluna),
                    {{QStringLiteral("ID"), ++id}, {QStringLiteral("X"), c.valor}});
        auto q = t.db().query(QStringLiteral("SELECT %1 FROM T_VOLTA WHERE ID = :ID").arg(coluna));
        q.bind(QStringLiteral("ID"), id).exec();
        ASSERT_TRUE(q.next());
        const QVariant lido = q.value(0);
        const std::optional<QVariant> previsto = ValorLidoDeVoltaSim(tipos.value(coluna), c.valor);
        const QString caso = coluna + QStringLiteral(" <- ") + c.valor.toString();
        // Fatal on purpose: the lines below read through the optional.
        ASSERT_TRUE(previsto.has_value()) << qPrintable(caso);
        EXPECT_EQ(previsto->isNull(), lido.isNull()) << qPrintable(caso);
        // The type is compared besides the text, since a number and its text would look alike in
        // the line above or below.
        EXPECT_EQ(previsto->typeId(), lido.typeId()) << qPrintable(caso);
        EXPECT_EQ(previsto->toString(), lido.toString()) << qPrintable(caso);
        // A scaled column of money's four decimals or fewer gives the amount read back as money too.
        std::optional<Currency> comoDinheiro;
        EXPECT_EQ(ValorLidoDeVoltaSim(tipos.value(coluna), c.valor, comoDinheiro), previsto) << qPrintable(caso);
        // The N and L columns have decimals. N6 is excepted because six decimals do not fit in
        // money's four, and a null has no amount to give.
        const bool escalada = coluna.startsWith(u'N') || coluna.startsWith(u'L');
        EXPECT_EQ(comoDinheiro.has_value(), escalada && coluna != QLatin1String("N6") && !lido.isNull())
            << qPrintable(caso);
        if (comoDinheiro) {
            EXPECT_EQ(*comoDinheiro, Currency::fromVariant(lido)) << qPrintable(caso);
        }
    }
    // What only the database could tell.
    for (const Caso &c : {Caso{"N2", QStringLiteral("abc")}, Caso{"V", QString::fromUtf8("\u0101")}, Caso{"I", QStringLiteral("1.5")},
                          Caso{"D", QStringLiteral("2023-03-01")}, Caso{"I", dinheiro("1")}, Caso{"S", 40000},
                          Caso{"C", QStringLiteral("x")}})
        EXPECT_FALSE(ValorLidoDeVoltaSim(tipos.value(QString::fromLatin1(c.coluna)), c.valor).has_value())
            << c.coluna << " <- " << qPrintable(c.valor.toString());
}

// Written over a row's value, whatever it held (nothing, a typed null, a value
// of the same type or of another), a value read back is the one given anew;
// where it cannot be told the old value stays.
TEST(ValorLidoDeVoltaSim, WrittenOverTheLastRowsValueGivesTheSame)
{
    TempDatabase t;
    ASSERT_TRUE(t.db().execSchema(QStringLiteral(
        "CREATE TABLE T_SOBRE (V VARCHAR(12), C CHAR(4), I INTEGER, B BIGINT, N2 NUMERIC(15,2), D DATE)")));
    const QHash<QString, TipoColunaSim> tipos = TiposColunasSim(t.db(), QStringLiteral("T_SOBRE"));
    const QVariant dinheiro = QVariant::fromValue(Currency::fromString(QStringLiteral("12.345")));
    const std::vector<std::pair<const char *, QVariant>> casos{
        {"V", QStringLiteral("abc")}, {"V", QString()}, {"V", 42}, {"V", dinheiro}, {"V", QString::fromUtf8("\u0101")},
        {"C", QStringLiteral("x")}, {"I", 5}, {"I", QVariant()}, {"I", QStringLiteral("1.5")}, {"B", qint64(5000000000)},
        {"N2", dinheiro}, {"N2", QVariant()}, {"D", QDate(2023, 3, 1)}, {"D", QVariant()}};
    // One old value for each state the target can be in: untyped null, nulls of two types, and
    // filled values of several types. A writer that reuses the old storage must still end with the
    // right type and nullness.
    const std::vector<QVariant> antes{QVariant(), QVariant(QMetaType(QMetaType::QString)),
                                      QVariant(QMetaType(QMetaType::Int)), QStringLiteral("antigo"), 9,
                                      qint64(9), QStringLiteral("1.00"), QDate(2020, 1, 2)};
    for (const auto &[coluna, valor] : casos) {
        const TipoColunaSim tipo = tipos.value(QString::fromLatin1(coluna));
        std::optional<Currency> previstoDinheiro;
        const std::optional<QVariant> previsto = ValorLidoDeVoltaSim(tipo, valor, previstoDinheiro);
        for (const QVariant &anterior : antes) {
            QVariant lido = anterior;
            // Starts with an amount of 1 so that a leftover shows. It must be cleared for a column
            // without money, for a null and also where the value cannot be told.
            std::optional<Currency> comoDinheiro = Currency::fromInteger(1);
            const bool dito = ValorLidoDeVoltaSim(tipo, valor, lido, comoDinheiro);
            const QString caso = QString::fromLatin1(coluna) + QStringLiteral(" <- ") + valor.toString()
                + QStringLiteral(" over ") + anterior.toString();
            EXPECT_EQ(dito, previsto.has_value()) << qPrintable(caso);
            // With no prediction the expected value is the old one, type and nullness included, so
            // a call that returns false may not have touched it.
            const QVariant &esperado = previsto ? *previsto : anterior;
            EXPECT_EQ(lido.typeId(), esperado.typeId()) << qPrintable(caso);
            EXPECT_EQ(lido.isNull(), esperado.isNull()) << qPrintable(caso);
            EXPECT_EQ(lido, esperado) << qPrintable(caso);
            EXPECT_EQ(comoDinheiro, previstoDinheiro) << qPrintable(caso);
        }
    }
}

TEST(AlteraTabelaSim, AChangeNamingTheTableAndNothingElse)
{
    struct Caso {
        const char *sql;
        bool altera;
    };
    // The name is matched whole and without regard to case: SIM_TE9970 and SIM_TE997x do not count
    // as SIM_TE997, while sim_te997 does. A statement that merely reads the table is not a change,
    // but an update inside an EXECUTE BLOCK is.
    for (const Caso &c : {Caso{"UPDATE SIM_TE997 SET TE_NOME = 'X'", true}, Caso{"  delete from sim_te997 where 1 = 1", true},
                          Caso{"MERGE INTO SIM_TE997 T USING X ON 1 = 1", true},
                          Caso{"EXECUTE BLOCK AS BEGIN UPDATE SIM_TE997 SET TE_NOME = ''; END", true},
                          Caso{"SELECT * FROM SIM_TE997", false}, Caso{"UPDATE SIM_TE9970 SET A = 1", false},
                          Caso{"INSERT INTO SIM_ERROS (ERRO) VALUES ('SIM_TE997x')", false}})
        EXPECT_EQ(alteraTabelaSim(QString::fromLatin1(c.sql), QStringLiteral("SIM_TE997")), c.altera) << c.sql;
}

TEST(TabelaAlteradaSim, TheTableAStatementWritesOrAnyForWhatCannotBeTold)
{
    struct Caso {
        const char *sql;
        const char *tabela;
    };
    // An empty answer means that nothing is written, and "*" stands for possibly any table, as for
    // procedures, blocks and schema changes. An unquoted name comes back in capitals, as the
    // database itself folds it, and a quoted one keeps its letters and spaces.
    for (const Caso &c : {Caso{"SELECT * FROM SIM_TE997", ""}, Caso{" with x as (select 1 from t) select * from x", ""},
                          Caso{"INSERT INTO SIM_TE997 (A) VALUES (1)", "SIM_TE997"},
                          Caso{"  update sim_te997 set a = 1", "SIM_TE997"},
                          Caso{"UPDATE OR INSERT INTO T_X (A) VALUES (1) MATCHING (A)", "T_X"},
                          Caso{"delete from \"Minha Tabela\" where 1 = 1", "Minha Tabela"},
                          Caso{"MERGE INTO T_Y T USING T_Z Z ON 1 = 1 WHEN MATCHED THEN DELETE", "T_Y"},
                          Caso{"EXECUTE PROCEDURE SP_RECALCULA", "*"}, Caso{"EXECUTE BLOCK AS BEGIN END", "*"},
                          Caso{"ALTER TABLE T_X ADD B INTEGER", "*"}})
        EXPECT_EQ(tabelaAlteradaSim(QString::fromLatin1(c.sql)), QString::fromLatin1(c.tabela)) << c.sql;
}

TEST_F(Elementos, ARowTheKindChangesAfterStoringItIsWrittenAsTheTableHoldsIt)
{
    origem(1, "A", 1, "1");
    origem(2, "B", 1, "2");
    d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
        // When the hook sees B, row A is already stored and its line already built. The update
        // made through the writer must therefore cause A to be written from the table again, and
        // not from the line kept.
        if (r.text("TE_CODIGO") == QStringLiteral("B"))
            e.preparada(QStringLiteral("UPDATE SIM_TE997 SET TE_NOME = 'MUDADO', TE_VALOR = 5 WHERE TE_CODIGO = 'A'")).exec();
        return true;
    };
    ExecutaRegistroSim(d, ctx, t.db());

    EXPECT_EQ(arquivo(), QByteArray("\"997\",\"027\",201900,\"A\",20190305,\"MUDADO\",5.00,201903\r\n"
                                    "\"997\",\"027\",201900,\"B\",20190305,\"N\",2.00,201903\r\n"));
    // The sum follows the changed row as well: 5.00 for A and 2.00 for B. With the value first
    // staged for A it would be 3,00.
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT SOMATORIO FROM SIM_ARQUIVOS")).toString(), QStringLiteral("7,00"));
}

TEST_F(Elementos, RowsTheCompetenceHeldBeforeTheWriterAreWrittenWithItsOwn)
{
    // This row has the competence and governo being read back, so it belongs to the file though
    // this run did not stage it. Most of its columns are left null on purpose.
    t.db().exec(QStringLiteral("INSERT INTO SIM_TE997 (TE_CODIGO, TE_NOME, TE_VALOR, TE_COMPETENCIA, GOVERNO) "
                               "VALUES ('Z', 'ANTES', 3, '032019', 3)"));
    origem(1, "A", 1, "1");
    ExecutaRegistroSim(d, ctx, t.db());

    // The code and the municipality are filled in for Z although its row has neither, so the line
    // start does not come from the stored row. Its null year, date and reference stay empty: the 0
    // for a missing date is put in at staging, which Z never went through.
    EXPECT_EQ(arquivo(), QByteArray("\"997\",\"027\",,\"Z\",,\"ANTES\",3.00,\r\n"
                                    "\"997\",\"027\",201900,\"A\",20190305,\"N\",1.00,201903\r\n"));
}
