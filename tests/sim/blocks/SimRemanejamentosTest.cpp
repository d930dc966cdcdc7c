/*
 * Checks the two reallocation writers, B703 for the RT file and B704 for the DT file, alone and
 * inside the run's order. One fixture of decrees feeds nearly all the tests: a writer stages the
 * month's lines in SIM_RT703 or SIM_DT704, writes the .CRD file and, depending on the entity type,
 * registers it in SIM_ARQUIVOS or saves it aside. Expected files are shared constants, so a change
 * to the fixture's data has to be matched there. The closing tests run ExecutaOrdemSim to see what
 * happens when a writer stops or is absent from the registry.
 */
#include "sim/blocks/SimRemanejamentos.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "EscritorSimFixtureTest.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using testing_support::readAll;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

Currency dinheiro(const char *texto)
{
    return Currency::fromString(QString::fromLatin1(texto));
}

// The governo stays a QVariant because the tests must tell NULL from a number; the other columns
// are compared as text.
struct Registro {
    QString linhas, arquivo, nome, somatorio, mesano, bloco, ordem, codarq;
    QVariant governo;
};

std::vector<Registro> registros(platform::Database &db)
{
    std::vector<Registro> r;
    auto q = db.query(QStringLiteral("SELECT * FROM SIM_ARQUIVOS ORDER BY CODARQ"));
    q.exec();
    while (q.next()) {
        // Filled by position, so this list must follow the member order of Registro. Eight of the
        // members are QString, and a swap would compile without notice.
        r.push_back({q.text("LINHAS"), q.text("ARQUIVO"), q.text("NOME"), q.text("SOMATORIO"), q.text("MESANO"),
                     q.text("BLOCO"), q.text("ORDEM"), q.text("CODARQ"), q.value("GOVERNO")});
    }
    return r;
}

int linhasDe(platform::Database &db, const QString &tabela)
{
    // A table name cannot be a bound parameter, so it is joined to the SQL text.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
}

class Remanejamentos : public EscritorSimTeste {
protected:
    Remanejamentos()
    {
        // Status and step labels go into the same list, which lets a test check how they
        // alternate. The general bar keeps its last value, while the item bar keeps its whole
        // history.
        ctx.mostraStatus = [this](const QString &s) { rotulos << s; };
        ctx.mostraPasso = [this](const QString &s) { rotulos << s; };
        ctx.mostraProgressoGeral = [this](int p) { barraGeral = p; };
        ctx.mostraProgressoItens = [this](int p) { barraItens << p; };
    }

    // Decree 1 of 10/05/2023 under law 7 with two reallocation lines (the
    // second on an appropriation that does not exist) and one supplementation
    // line; decree 2 of June with a reallocation line; decree 3 of May
    // without its law in LEIMUNICIPAL.
    void fixture()
    {
        exec("INSERT INTO LEIMUNICIPAL (LEICOD, LEINUMERO, LEIDATA) VALUES (7, '123/2023', '2023-01-02')");
        exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
             "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) VALUES "
             "(100, '02', '01', '04', '122', '0001', '2', '001', '0000', '33903900')");
        // CRASIM is 2 here, yet the sequences in the expected files start at 1.
        exec("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO, CRANUMERODECRETO, CRALEI, CRASIM) VALUES "
             "(1, '2023-05-10', '15/2023', 7, 2)");
        exec("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO, CRANUMERODECRETO, CRALEI) VALUES "
             "(2, '2023-06-01', '16/2023', 7)");
        // The last day of May still belongs to the competence. Law 99 does not exist, so the line
        // goes out with an empty law number and date instead of being dropped.
        exec("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO, CRANUMERODECRETO, CRALEI) VALUES "
             "(3, '2023-05-31', '17/2023', 99)");
        exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADVALOR) "
             "VALUES (1, 1, 'W', 100, 0.05)");
        // A supplementation is not a reallocation: its 900 must appear in neither file, nor use up
        // a sequence number.
        exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADVALOR) "
             "VALUES (2, 1, 'S', 100, 900)");
        // Allocation 555 is missing, which leaves the nine classification fields empty but keeps
        // the line and its 1500.00.
        exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADVALOR) "
             "VALUES (3, 1, 'W', 555, 1500)");
        exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADVALOR) "
             "VALUES (4, 2, 'W', 100, 10)");
        // A negative amount, to show that the line is still written, with 0.00.
        exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADVALOR) "
             "VALUES (5, 3, 'W', 100, -3)");
    }

    QStringList rotulos;
    int barraGeral = -1;
    QList<int> barraItens;
};

// The sequence runs on through the month: the line of 31 May has number 3 rather than starting
// again at 1 for its day or decree. Law dates are written day first, 02/01/2023, while the decree
// date is 20230510.
const QByteArray rtEsperado =
    "\"703\",\"027\",202300,20230510,1,\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"33903900\","
    "202305,\"123/2023\",\"02/01/2023\",0.05\r\n"
    "\"703\",\"027\",202300,20230510,2,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",202305,\"123/2023\","
    "\"02/01/2023\",1500.00\r\n"
    "\"703\",\"027\",202300,20230531,3,\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"33903900\","
    "202305,\"\",\"\",0.00\r\n";

// Same lines and numbering as the RT file, without the law's number and date.
const QByteArray dtEsperado =
    "\"704\",\"027\",202300,20230510,1,\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"33903900\","
    "202305,0.05\r\n"
    "\"704\",\"027\",202300,20230510,2,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",202305,1500.00\r\n"
    "\"704\",\"027\",202300,20230531,3,\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"33903900\","
    "202305,0.00\r\n";

}

// The amounts at the edges are the point. 0.05 needs its zero before the 5, 0.005 rounds up to
// 0.01 while 0.004 falls to 0.00, and anything below zero becomes 0.00 rather than losing its
// sign.
TEST(ValorRemanejamentoSim, CentsWithAPointBeforeTheLastTwoAndZeroForNegatives)
{
    struct Caso {
        const char *valor;
        const char *texto;
    };
    for (const Caso &c : {Caso{"1500", "1500.00"}, Caso{"1234.5", "1234.50"}, Caso{"0.5", "0.50"},
                          Caso{"0.05", "0.05"}, Caso{"0.01", "0.01"}, Caso{"0", "0.00"}, Caso{"-3", "0.00"},
                          Caso{"-0.05", "0.00"}, Caso{"0.004", "0.00"}, Caso{"0.005", "0.01"},
                          Caso{"1234567.891", "1234567.89"}}) {
        EXPECT_EQ(ValorRemanejamentoSim(dinheiro(c.valor)), QString::fromLatin1(c.texto)) << c.valor;
    }
}

TEST_F(Remanejamentos, MonthsReallocationLinesGiveTheRtAndDtFiles)
{
    fixture();
    B703Click(ctx, t.db());
    B704Click(ctx, t.db());

    EXPECT_EQ(readAll(saida(QStringLiteral("RT202305.CRD"))), rtEsperado);
    EXPECT_EQ(readAll(saida(QStringLiteral("DT202305.CRD"))), dtEsperado);
    // Splitting at commas counts the fields only because no value in the first line contains one.
    // RT has 18 and DT 16, the difference being the law's number and date.
    const QString rt = QString::fromLatin1(rtEsperado).split(QStringLiteral("\r\n")).first();
    const QString dt = QString::fromLatin1(dtEsperado).split(QStringLiteral("\r\n")).first();
    EXPECT_EQ(rt.split(u',').size(), 18);
    EXPECT_EQ(dt.split(u',').size(), 16);

    EXPECT_EQ(linhasDe(t.db(), QStringLiteral("SIM_RT703")), 3);
    EXPECT_EQ(linhasDe(t.db(), QStringLiteral("SIM_DT704")), 3);
    // The staged row has no governo, although the register row of the same file carries one.
    EXPECT_TRUE(t.db().exists(QStringLiteral("SELECT 1 FROM SIM_RT703 WHERE RT_COMPETENCIA = '052023' AND "
                                             "GOVERNO IS NULL AND RT_VALOR_REMANEJADO = 0.05")));

    EXPECT_EQ(rotulos, (QStringList{QStringLiteral("Remanejamento, TRansposição e Transferências de Dotações"),
                                    QStringLiteral("40/57"),
                                    QStringLiteral("Destino de Remanejamento, TRansposição e Transferências de "
                                                   "Dotações"),
                                    QStringLiteral("41/57")}));
    EXPECT_EQ(ctx.PassoSim, 2);
    // Integer division: 2 * 100 / 57 gives 3. The labels 40/57 and 41/57 do not follow this
    // counter, which stands at 2.
    EXPECT_EQ(barraGeral, 2 * 100 / 57);
    // Each writer's bar runs over its staging pass; the lines are built as the rows are stored.
    EXPECT_EQ(barraItens, (QList<int>{33, 66, 100, 33, 66, 100}));
    EXPECT_EQ(ctx.QuantidadeErrosSim + ctx.QuantidadeAvisosSim, 0);
}

TEST_F(Remanejamentos, RegisterRowsCarryBlockBOrder23AndTheGoverno)
{
    fixture();
    // Entity type 2 is registered and written to the normal folder here, whereas the budget's DE
    // file goes aside for it.
    ctx.TipoEntidadeSim = 2;
    B703Click(ctx, t.db());
    B704Click(ctx, t.db());

    const auto r = registros(t.db());
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].codarq, QStringLiteral("703"));
    EXPECT_EQ(r[0].arquivo, QStringLiteral("RT202305.CRD"));
    EXPECT_EQ(r[0].nome, QStringLiteral("REMANEJAMENTO, TRANSPOSIÇÃO E REMANEJAMENTO"));
    EXPECT_EQ(r[1].codarq, QStringLiteral("704"));
    EXPECT_EQ(r[1].arquivo, QStringLiteral("DT202305.CRD"));
    EXPECT_EQ(r[1].nome, QStringLiteral("DESTINO DE REMANEJAMENTO, TRANSPOSIÇÃO E REMANEJAMENTO"));
    for (const Registro &x : r) {
        EXPECT_EQ(x.bloco, QStringLiteral("B"));
        EXPECT_EQ(x.ordem, QStringLiteral("23"));
        EXPECT_EQ(x.linhas, QStringLiteral("3"));
        EXPECT_EQ(x.somatorio, QString());
        EXPECT_EQ(x.mesano, QStringLiteral("052023"));
        // A NULL would convert to 0, so this also shows that the column was filled.
        EXPECT_EQ(x.governo.toInt(), 1);
    }
    // No 6000 offset for a câmara: the sequences start at 1.
    EXPECT_EQ(readAll(saida(QStringLiteral("RT202305.CRD"))), rtEsperado);
    EXPECT_FALSE(ctx.GravouPastaAlternativa);
}

TEST_F(Remanejamentos, WindowBefore2023RegistersWithoutGoverno)
{
    fixture();
    // With this off the file is still registered, but GOVERNO stays NULL.
    ctx.PorGoverno = false;
    B703Click(ctx, t.db());
    const auto r = registros(t.db());
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].governo.isNull());
}

TEST_F(Remanejamentos, OtherEntitiesSaveAsideUnregistered)
{
    TempRoot raiz;
    fixture();
    // Type 3 gets the same bytes in the alternate folder, with no copy in the output folder and no
    // register row.
    ctx.TipoEntidadeSim = 3;
    ctx.PastaAlternativaSim = t.folder() + QStringLiteral("/addPRE");
    QDir().mkpath(ctx.PastaAlternativaSim);
    B703Click(ctx, t.db());
    B704Click(ctx, t.db());

    EXPECT_EQ(readAll(ctx.PastaAlternativaSim + QStringLiteral("/RT202305.CRD")), rtEsperado);
    EXPECT_EQ(readAll(ctx.PastaAlternativaSim + QStringLiteral("/DT202305.CRD")), dtEsperado);
    EXPECT_FALSE(QFile::exists(saida(QStringLiteral("RT202305.CRD"))));
    EXPECT_TRUE(registros(t.db()).empty());
    EXPECT_TRUE(ctx.GravouPastaAlternativa);
}

// Without a folder from the window the writer builds the competence's
// additions folder, <code>\addPRE\<competence>, and saves there, without a
// finding that would hold the senders' record back.
TEST_F(Remanejamentos, WithoutTheAlternateFolderTheAdditionsFolderIsBuilt)
{
    TempRoot raiz;
    fixture();
    ctx.TipoEntidadeSim = 6;
    ctx.PastaAlternativaSim.clear();
    B703Click(ctx, t.db());
    const QString adicoes = raiz.path() + QStringLiteral("/quarvo/sim/") + ctx.CodigoMunicipio + QStringLiteral("/addPRE/")
        + ctx.Competencia;
    // The folder that was built is also stored back in ctx, so it stays available after the call.
    EXPECT_EQ(ctx.PastaAlternativaSim, adicoes);
    EXPECT_EQ(readAll(adicoes + QStringLiteral("/RT202305.CRD")), rtEsperado);
    EXPECT_TRUE(ctx.GravouPastaAlternativa);
    EXPECT_TRUE(registros(t.db()).empty());
    EXPECT_EQ(t.db().scalar("SELECT COUNT(*) FROM SIM_ERROS").toInt(), 0);
}

TEST_F(Remanejamentos, MonthWithoutReallocationsWritesNothing)
{
    fixture();
    // The fixture has decrees of May and June only. April stages nothing and leaves the output
    // folder empty, but both writers still count as steps.
    ctx.Competencia = QStringLiteral("042023");
    B703Click(ctx, t.db());
    B704Click(ctx, t.db());
    EXPECT_TRUE(QDir(ctx.PastaSaida).isEmpty());
    EXPECT_TRUE(registros(t.db()).empty());
    EXPECT_EQ(linhasDe(t.db(), QStringLiteral("SIM_RT703")), 0);
    EXPECT_EQ(ctx.PassoSim, 2);
}

TEST_F(Remanejamentos, OnlyTheCompetencesRowsAreWrittenButOfEveryGoverno)
{
    fixture();
    // The first row is of April and must stay out although it has governo 1; the second is of May
    // with governo 2 and must go in. So the competence selects the rows and the governo does not.
    exec("INSERT INTO SIM_DT704 (DT_TIPO_DOCUMENTO, DT_CODIGO_MUNICIPIO, DT_EXERCICIO, DR_DATA_ABERTURA, "
         "DT_SEQ_DIA_ABERTURA, DT_DATA_REFERENCIA, DT_VALOR_REMANEJADO, DT_COMPETENCIA, GOVERNO) VALUES "
         "('704', '027', '202300', 20230411, 1, '202304', 7, '042023', 1)");
    exec("INSERT INTO SIM_DT704 (DT_TIPO_DOCUMENTO, DT_CODIGO_MUNICIPIO, DT_EXERCICIO, DR_DATA_ABERTURA, "
         "DT_SEQ_DIA_ABERTURA, DT_DATA_REFERENCIA, DT_VALOR_REMANEJADO, DT_COMPETENCIA, GOVERNO) VALUES "
         "('704', '027', '202300', 20230512, 9, '202305', 8, '052023', 2)");
    B704Click(ctx, t.db());
    // The row seeded before the run comes first although its date, 12 May, is later than the 10
    // May of the next line, so the file is not sorted by date. Its unset classification columns go
    // out as empty quotes.
    EXPECT_EQ(readAll(saida(QStringLiteral("DT202305.CRD"))),
              "\"704\",\"027\",202300,20230512,9,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",202305,8.00\r\n" +
                  dtEsperado);
    EXPECT_EQ(registros(t.db())[0].linhas, QStringLiteral("4"));
}

TEST_F(Remanejamentos, RefusedInsertEndsTheWriterWithTheDatabasesError)
{
    fixture();
    // Accepts sequence 1 and refuses sequence 2, so the failure comes in the middle of staging.
    ASSERT_TRUE(t.db().execSchema(
        QStringLiteral("ALTER TABLE SIM_RT703 ADD CONSTRAINT CK_TESTE CHECK (RT_SEQ_DIA_ABERTURA < 2)")));
    EXPECT_THROW(B703Click(ctx, t.db()), DatabaseError);
    // The first row stays in the table after the error. Unlike RE2015, which logs a refused row
    // and goes on, this writer lets DatabaseError through and records no finding.
    EXPECT_EQ(linhasDe(t.db(), QStringLiteral("SIM_RT703")), 1);
    EXPECT_FALSE(QFile::exists(saida(QStringLiteral("RT202305.CRD"))));
    EXPECT_EQ(ctx.QuantidadeErrosSim + ctx.QuantidadeAvisosSim, 0);
}

// --- In the run's order ---------------------------------------------------

TEST_F(Remanejamentos, AWriterThatStopsEndsTheSequenceAndKeepsEarlierWork)
{
    ScriptedPrompt prompt;
    fixture();
    DescricaoRegistroSim parada;
    parada.arquivo = {QStringLiteral("705"), QStringLiteral("MF"), QStringLiteral("CRD"), QStringLiteral("MF"),
                      QStringLiteral("B"), QStringLiteral("23")};
    parada.tabela = QStringLiteral("SIM_MF705");
    parada.colunaCompetencia = QStringLiteral("MF_COMPETENCIA");
    // Takes the detail rows of whatever month, so there is surely a first row for the next
    // function to stop at.
    parada.origem = [](const SimContexto &) {
        return ConsultaSim{QStringLiteral("SELECT CADCOD FROM CREDITOADICIONALDETALHE"), {}};
    };
    // Has no return statement, which holds only because para does not come back: it shows the
    // message and leaves by SilentAbort.
    parada.registro = [](ExecucaoRegistroSim &e, const platform::Query &, int) -> std::optional<ColunasSim> {
        e.para(QStringLiteral("Informe a fonte de recurso"));
    };
    parada.linha = [](ExecucaoRegistroSim &, const RegistroSim &, LinhaRegistroSim &) {};

    RegistroEscritoresSim registro;
    QStringList chamados;
    RegistraEscritoresRemanejamento(registro);
    // Captures parada and chamados by reference, so both must outlive the run of the order below.
    registro.registra(QStringLiteral("MF2015"), [&](SimContexto &c, platform::Database &db) {
        chamados << QStringLiteral("MF2015");
        ExecutaRegistroSim(parada, c, db);
    });
    // Registered only to be missed: if the sequence went on after the stop, its name would show up
    // in chamados.
    registro.registra(QStringLiteral("TF2011"), [&](SimContexto &, platform::Database &) {
        chamados << QStringLiteral("TF2011");
    });

    std::vector<PassoOrdemSim> ordem;
    for (const char *b : {"B703", "B704", "MF2015", "TF2011"})
        ordem.push_back({PassoOrdemSim::Tipo::Escritor, QString::fromLatin1(b), {}, {}, false});
    // The stop leaves the whole order, not just the writer. What B703 and B704 wrote, staged and
    // registered before it is kept, as the checks below show.
    EXPECT_THROW(ExecutaOrdemSim(ctx, t.db(), ordem, registro), SilentAbort);

    EXPECT_EQ(chamados, QStringList{QStringLiteral("MF2015")});
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Informe a fonte de recurso")});
    EXPECT_EQ(readAll(saida(QStringLiteral("RT202305.CRD"))), rtEsperado);
    EXPECT_EQ(readAll(saida(QStringLiteral("DT202305.CRD"))), dtEsperado);
    EXPECT_EQ(registros(t.db()).size(), 2u);
    EXPECT_EQ(linhasDe(t.db(), QStringLiteral("SIM_RT703")), 3);
    EXPECT_FALSE(QFile::exists(saida(QStringLiteral("MF202305.CRD"))));
}

TEST_F(Remanejamentos, TheSystemsRegistryRunsTheReallocationWritersAndFlagsTheMissingOnes)
{
    fixture();
    CondicoesOrdemSim c;
    c.tipoEntidade = 1;
    c.tipoGoverno = 1;
    c.patrimonio = true;
    const auto ordem = OrdemEscritoresSiafic(c);
    ExecutaOrdemSim(ctx, t.db(), ordem, EscritoresSim());

    EXPECT_EQ(readAll(saida(QStringLiteral("RT202305.CRD"))), rtEsperado);
    EXPECT_EQ(readAll(saida(QStringLiteral("DT202305.CRD"))), dtEsperado);

    // Every writer of the order that the registry lacks: one "Erro" finding
    // each, none for the buttons without a handler.
    QStringList faltam;
    // The missing writers are worked out from the order and the registry instead of being listed
    // by hand, so registering another writer does not break the test.
    for (const QString &b : BotoesDaOrdem(ordem))
        if (!EscritoresSim().procura(b))
            faltam << b;
    EXPECT_FALSE(faltam.contains(QStringLiteral("B703")));
    EXPECT_FALSE(faltam.contains(QStringLiteral("B704")));
    QStringList achados;
    auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ERROS"));
    q.exec();
    while (q.next()) {
        // Holds for each finding in the table, so the writers that do run must log nothing on this
        // fixture.
        EXPECT_EQ(q.text("OCORRENCIA3"), QStringLiteral("Erro"));
        achados << q.text("ERRO");
    }
    QStringList esperados;
    for (const QString &b : faltam)
        esperados << QStringLiteral("Gerador ") + b + QStringLiteral(" indisponível");
    // The query has no ORDER BY, so both lists are sorted before they are compared.
    achados.sort();
    esperados.sort();
    EXPECT_EQ(achados, esperados);
    // B981 is a button without a handler, so it must not be reported as unavailable.
    EXPECT_FALSE(achados.contains(QStringLiteral("Gerador B981 indisponível")));
    EXPECT_EQ(ctx.QuantidadeErrosSim, faltam.size());
}
