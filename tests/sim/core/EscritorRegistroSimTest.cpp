#include "sim/core/EscritorRegistroSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/core/ContagemParalelaSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimMarcas.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <future>
#include <gtest/gtest.h>
#include <limits>
#include <sys/resource.h>
#include <unistd.h>

using testing_support::readAll;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;

namespace {

struct Achado {
    QString ocorrencia3, tabela, campo, erro, ocorrencia1;
    int linha;
};

std::vector<Achado> achados(platform::Database &db)
{
    std::vector<Achado> r;
    auto q = db.query(QStringLiteral("SELECT * FROM SIM_ERROS"));
    q.exec();
    while (q.next())
        r.push_back({q.text("OCORRENCIA3"), q.text("TABELA"), q.text("CAMPO"), q.text("ERRO"), q.text("OCORRENCIA1"),
                     int(q.integer("LINHA"))});
    return r;
}

struct Registro {
    QString linhas, arquivo, nome, somatorio, bloco, ordem, codarq;
};

std::vector<Registro> registros(platform::Database &db)
{
    std::vector<Registro> r;
    auto q = db.query(QStringLiteral("SELECT * FROM SIM_ARQUIVOS ORDER BY ORDEM"));
    q.exec();
    while (q.next())
        r.push_back({q.text("LINHAS"), q.text("ARQUIVO"), q.text("NOME"), q.text("SOMATORIO"), q.text("BLOCO"),
                     q.text("ORDEM"), q.text("CODARQ")});
    return r;
}

// A small kind of its own: source rows in T_ORIGEM, staged in SIM_TS998 with a
// primary key on the code and a foreign key to T_PAI.
class Frame : public testing::Test {
protected:
    Frame()
    {
        for (const char *sql :
             {"CREATE TABLE T_PAI (PAI_ID INTEGER NOT NULL PRIMARY KEY)",
              "CREATE TABLE T_ORIGEM (OR_ID INTEGER, OR_CODIGO VARCHAR(10), OR_PAI INTEGER, OR_VALOR NUMERIC(18,2), "
              "OR_MES INTEGER)",
              "CREATE TABLE SIM_TS998 (TS_CODIGO VARCHAR(3) NOT NULL PRIMARY KEY, TS_PAI INTEGER REFERENCES T_PAI, "
              "TS_VALOR NUMERIC(18,2), TS_COMPETENCIA VARCHAR(6), GOVERNO INTEGER)"})
            EXPECT_TRUE(t.db().execSchema(QString::fromLatin1(sql))) << sql;
        t.db().exec(QStringLiteral("INSERT INTO T_PAI VALUES (1)"));

        ctx.CodigoMunicipio = QStringLiteral("027");
        ctx.Competencia = QStringLiteral("052023");
        ctx.GovernoAtual = 3;
        ctx.TipoEntidadeSim = 1;
        ctx.LinhaSim = 44;
        ctx.PastaSaida = t.folder() + QStringLiteral("/saida");
        QDir().mkpath(ctx.PastaSaida);
        ctx.mostraStatus = [this](const QString &s) { rotulos << s; };
        ctx.mostraPasso = [this](const QString &s) { rotulos << s; };
        ctx.mostraProgressoGeral = [this](int p) { barraGeral = p; };

        d.arquivo = {QStringLiteral("998"), QStringLiteral("TS"), QStringLiteral("CRD"),
                     QStringLiteral("Teste de quadro"),
                     QStringLiteral("B"), QStringLiteral("23")};
        d.titulo = QStringLiteral("Quadro de Teste");
        d.passo = QStringLiteral("4/57");
        d.divisorPasso = 59;
        d.tabela = QStringLiteral("SIM_TS998");
        d.colunaCompetencia = QStringLiteral("TS_COMPETENCIA");
        d.leituraPorGoverno = true;
        d.origem = [](const SimContexto &c) {
            return ConsultaSim{QStringLiteral("SELECT * FROM T_ORIGEM WHERE OR_MES = :MES ORDER BY OR_ID"),
                               {{QStringLiteral("MES"), c.mesCompetencia().toInt()}}};
        };
        d.registro = [](ExecucaoRegistroSim &e, const platform::Query &o, int) -> std::optional<ColunasSim> {
            if (o.text("OR_CODIGO") == QStringLiteral("-"))
                return std::nullopt;
            return ColunasSim{{QStringLiteral("TS_CODIGO"), o.text("OR_CODIGO")},
                              {QStringLiteral("TS_PAI"), o.value("OR_PAI")},
                              {QStringLiteral("TS_VALOR"), QVariant::fromValue(o.money("OR_VALOR"))},
                              {QStringLiteral("TS_COMPETENCIA"), e.contexto().Competencia},
                              {QStringLiteral("GOVERNO"), e.contexto().GovernoAtual}};
        };
        d.recusa = [](RecusaSim r, const ColunasSim &c, int sequencia) -> std::optional<AchadoSim> {
            const QString codigo = c[0].second.toString();
            switch (r) {
            case RecusaSim::ChavePrimaria:
                return AchadoSim{OcorrenciaAviso, QStringLiteral("998-Teste"), QStringLiteral("Teste"),
                                 QStringLiteral("Código"), QStringLiteral("Registro duplicado"), codigo, {},
                                 sequencia};
            case RecusaSim::ChaveEstrangeira:
                return AchadoSim{OcorrenciaErro, QStringLiteral("998-Teste"), QStringLiteral("Teste"),
                                 QStringLiteral("Pai"), QStringLiteral("Registro Não pode ser Gravado no Banco"),
                                 codigo, {}, {}};
            case RecusaSim::Outra:
                return std::nullopt;
            }
            return std::nullopt;
        };
        d.linha = [](ExecucaoRegistroSim &, const RegistroSim &r, LinhaRegistroSim &l) {
            l.texto(r.text("TS_CODIGO")).valor(r.money("TS_VALOR"));
        };
        d.valor = [](const RegistroSim &r) { return r.money("TS_VALOR"); };
        d.totais = {{QStringLiteral("B"), QStringLiteral("231Positivos"),
                     [](const RegistroSim &r) {
                         const Currency v = r.money("TS_VALOR");
                         return v > Currency() ? v : Currency();
                     }},
                    {QStringLiteral("B"), QStringLiteral("232Nada"),
                     [](const RegistroSim &) { return Currency(); }}};
    }

    void origem(int id, const char *codigo, int pai, const char *valor, int mes = 5)
    {
        t.db().exec(QStringLiteral("INSERT INTO T_ORIGEM VALUES (:ID, :C, :P, :V, :M)"),
                    {{QStringLiteral("ID"), id},
                     {QStringLiteral("C"), QString::fromLatin1(codigo)},
                     {QStringLiteral("P"), pai},
                     {QStringLiteral("V"), QVariant::fromValue(Currency::fromString(QString::fromLatin1(valor)))},
                     {QStringLiteral("M"), mes}});
    }

    QString saida(const QString &nome) const { return ctx.PastaSaida + u'/' + nome; }

    // Runs the writer, with one of the run's side connections (lado) when asked.
    void executaComLado(std::shared_ptr<ContagemParalelaSim> SimContexto::*lado, bool comLado)
    {
        if (comLado)
            ctx.*lado = std::make_shared<ContagemParalelaSim>(LeituraContinuaSim(t.db().settings()));
        ExecutaRegistroSim(d, ctx, t.db());
        (ctx.*lado).reset();
    }

    TempDatabase t;
    SimContexto ctx;
    DescricaoRegistroSim d;
    QStringList rotulos;
    int barraGeral = -1;
};

}

TEST(ClassificaRecusaSim, ForeignKeyFirstThenPrimaryThenAnyOther)
{
    struct Caso {
        const char *texto;
        RecusaSim esperado;
    };
    for (const Caso &c :
         {Caso{"violation of FOREIGN KEY constraint \"FK_1\" on table \"SIM_TS998\"", RecusaSim::ChaveEstrangeira},
          Caso{"violation of FOREIGN KEY constraint \"FK_1\" referencing the PRIMARY key", RecusaSim::ChaveEstrangeira},
          Caso{"violation of PRIMARY or UNIQUE KEY constraint \"INTEG_2\"", RecusaSim::ChavePrimaria},
          Caso{"arithmetic exception, numeric overflow, or string truncation", RecusaSim::Outra},
          Caso{"violation of foreign key constraint", RecusaSim::Outra}, Caso{"", RecusaSim::Outra}}) {
        EXPECT_EQ(ClassificaRecusaSim(QString::fromLatin1(c.texto)), c.esperado) << c.texto;
    }
}

TEST_F(Frame, StagesClassifiesRefusalsReadsBackAndRegistersWithTotals)
{
    origem(1, "A", 1, "10");
    origem(2, "A", 1, "3");        // duplicate code: primary key
    origem(3, "B", 9, "4");        // no parent: foreign key
    origem(4, "CCCC", 1, "5");     // too long: any other refusal, mapped to nothing
    origem(5, "-", 1, "6");        // the kind stages nothing for it
    origem(6, "E", 1, "-2.5");
    origem(7, "F", 1, "100", 6);   // another month
    // A row of another governo of the competence is not read back.
    t.db().exec(QStringLiteral("INSERT INTO SIM_TS998 VALUES ('Z', 1, 1, '052023', 4)"));

    ExecutaRegistroSim(d, ctx, t.db());

    EXPECT_EQ(readAll(saida(QStringLiteral("TS202305.CRD"))),
              QByteArray("\"998\",\"027\",\"A\",10.00\r\n\"998\",\"027\",\"E\",-2.50\r\n"));
    const auto a = achados(t.db());
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].ocorrencia3, QStringLiteral("Aviso"));
    EXPECT_EQ(a[0].erro, QStringLiteral("Registro duplicado"));
    EXPECT_EQ(a[0].linha, 2);
    EXPECT_EQ(a[1].ocorrencia3, QStringLiteral("Erro"));
    EXPECT_EQ(a[1].ocorrencia1, QStringLiteral("B"));
    EXPECT_EQ(a[1].linha, 44);
    EXPECT_EQ(ctx.QuantidadeErrosSim, 1);
    EXPECT_EQ(ctx.QuantidadeAvisosSim, 1);

    const auto r = registros(t.db());
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].codarq, QStringLiteral("998"));
    EXPECT_EQ(r[0].arquivo, QStringLiteral("TS202305.CRD"));
    EXPECT_EQ(r[0].nome, QStringLiteral("TESTE DE QUADRO"));
    EXPECT_EQ(r[0].linhas, QStringLiteral("2"));
    EXPECT_EQ(r[0].somatorio, QStringLiteral("7,50"));
    EXPECT_EQ(r[1].ordem, QStringLiteral("231Positivos"));
    EXPECT_EQ(r[1].somatorio, QStringLiteral("10,00"));
    EXPECT_EQ(r[1].codarq, QString());
    EXPECT_EQ(r[1].linhas, QString());
    EXPECT_EQ(r[2].ordem, QStringLiteral("232Nada"));
    EXPECT_EQ(r[2].somatorio, QString());

    EXPECT_EQ(rotulos, (QStringList{QStringLiteral("Quadro de Teste"), QStringLiteral("4/57")}));
    EXPECT_EQ(ctx.PassoSim, 1);
    EXPECT_EQ(barraGeral, 100 / 59);
}

TEST_F(Frame, WithoutARefusalRuleTheDatabasesErrorEndsTheWriter)
{
    origem(1, "A", 1, "10");
    origem(2, "A", 1, "3");
    d.recusa = nullptr;
    EXPECT_THROW(ExecutaRegistroSim(d, ctx, t.db()), DatabaseError);
    EXPECT_FALSE(QFile::exists(saida(QStringLiteral("TS202305.CRD"))));
    EXPECT_TRUE(registros(t.db()).empty());
    EXPECT_EQ(ctx.PassoSim, 0);
}

TEST_F(Frame, NoLineMeansNoFileAndNoRowUnlessTheKindAlwaysRegisters)
{
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_TRUE(QDir(ctx.PastaSaida).isEmpty());
    EXPECT_TRUE(registros(t.db()).empty());

    d.registraSemLinhas = true;
    d.totais.clear();
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_TRUE(QDir(ctx.PastaSaida).isEmpty());
    const auto r = registros(t.db());
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].linhas, QString());
    EXPECT_EQ(r[0].arquivo, QStringLiteral("TS202305.CRD"));
}

TEST_F(Frame, EntityTypeAboveTwoSavesAsideUnlessTheKindAlwaysUsesTheOutputFolder)
{
    origem(1, "A", 1, "10");
    ctx.TipoEntidadeSim = 3;
    ctx.PastaAlternativaSim = t.folder() + QStringLiteral("/aparte");
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_EQ(readAll(ctx.PastaAlternativaSim + QStringLiteral("/TS202305.CRD")),
              QByteArray("\"998\",\"027\",\"A\",10.00\r\n"));
    EXPECT_FALSE(QFile::exists(saida(QStringLiteral("TS202305.CRD"))));
    EXPECT_TRUE(registros(t.db()).empty());
    EXPECT_TRUE(ctx.GravouPastaAlternativa);

    ctx.GravouPastaAlternativa = false;
    d.origem = nullptr;   // the rows staged above are written again
    d.destino = DestinoArquivoSim::Saida;
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_EQ(readAll(saida(QStringLiteral("TS202305.CRD"))), QByteArray("\"998\",\"027\",\"A\",10.00\r\n"));
    EXPECT_EQ(registros(t.db()).size(), 3u);
    EXPECT_FALSE(ctx.GravouPastaAlternativa);
}

TEST_F(Frame, AStopShowsItsMessageAndKeepsTheRowsStagedBeforeIt)
{
    ScriptedPrompt prompt;
    origem(1, "A", 1, "10");
    origem(2, "B", 1, "3");
    const auto registro = d.registro;
    d.registro = [registro](ExecucaoRegistroSim &e, const platform::Query &o, int sequencia) {
        if (sequencia == 2)
            e.para(QStringLiteral("Informe a cidade do Mmembro da Comissão - 2-B"));
        return registro(e, o, sequencia);
    };
    EXPECT_THROW(ExecutaRegistroSim(d, ctx, t.db()), SilentAbort);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Informe a cidade do Mmembro da Comissão - 2-B")});
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_TS998")).toInt(), 1);
    EXPECT_FALSE(QFile::exists(saida(QStringLiteral("TS202305.CRD"))));
    EXPECT_EQ(ctx.PassoSim, 0);
}

TEST_F(Frame, AComparingKindRegistersTheAccountingSideAndTheFirstWriterResetsTheSteps)
{
    origem(1, "A", 1, "10");
    origem(2, "B", 1, "2.5");
    d.totais.clear();
    d.reiniciaPassos = true;
    ctx.PassoSim = 30;
    d.comparacao = [](ExecucaoRegistroSim &e) {
        return ComparacaoSim{Currency::fromString(QStringLiteral("12.4")), e.somatorio(), Currency()};
    };
    ExecutaRegistroSim(d, ctx, t.db());

    auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ARQUIVOS"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("SOMATORIO"), QStringLiteral("12,50"));
    EXPECT_EQ(q.text("SOMAVARNEO"), QStringLiteral("12,40"));
    EXPECT_EQ(q.text("TOTSIM"), QStringLiteral("12,50"));
    EXPECT_EQ(q.text("TOTVARNEO"), QString());
    EXPECT_FALSE(q.next());
    EXPECT_EQ(ctx.PassoSim, 1);
}

// The accounting side of a comparison is read on the run's other connection
// while the rows are staged: the same value as read here, and read here after
// all once the writer has written a table it names.
TEST_F(Frame, AnAccountingSumReadAheadElsewhereIsTheOneReadHere)
{
    origem(1, "A", 1, "10");
    origem(2, "B", 1, "2.5");
    origem(3, "C", 1, "40", 6);
    d.totais.clear();
    const QString soma = QStringLiteral("SELECT SUM(OR_VALOR) FROM T_ORIGEM WHERE OR_MES = :MES");
    const auto consulta = [soma](const SimContexto &c) {
        return ConsultaSim{soma, {{QStringLiteral("MES"), c.mesCompetencia().toInt()}}};
    };
    d.escalaresAntecipados = [consulta](const SimContexto &c) { return std::vector<ConsultaSim>{consulta(c)}; };
    d.comparacao = [consulta](ExecucaoRegistroSim &e) {
        const ConsultaSim c = consulta(e.contexto());
        return ComparacaoSim{Currency::fromVariant(e.escalar(c.sql, c.parametros)), e.somatorio(), Currency()};
    };
    int aqui = 0;
    t.db().observeStatements([&](const QString &sql) { aqui += sql == soma; });
    const auto executa = [&](bool outra) {
        aqui = 0;
        executaComLado(&SimContexto::ContagensSim, outra);
        const QString somaVarneo =
            t.db().scalar(QStringLiteral("SELECT SOMAVARNEO FROM SIM_ARQUIVOS")).toString();
        t.db().exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS"));
        t.db().exec(QStringLiteral("DELETE FROM SIM_TS998"));
        return somaVarneo;
    };

    EXPECT_EQ(executa(false), QStringLiteral("12,50"));
    EXPECT_EQ(aqui, 1);
    EXPECT_EQ(executa(true), QStringLiteral("12,50"));
    EXPECT_EQ(aqui, 0);

    // Written by the writer's transaction after the sum was asked for: only
    // this connection sees the row.
    d.aposOrigem = [](ExecucaoRegistroSim &e) {
        e.banco().exec(QStringLiteral("INSERT INTO T_ORIGEM VALUES (4, 'D', 1, 100, 5)"));
    };
    EXPECT_EQ(executa(true), QStringLiteral("112,50"));
    EXPECT_EQ(aqui, 1);
}

// A read a kind asks for elsewhere goes to the run's other connection while
// that sees what this one does: the same value; after the writer wrote a
// table it names, or for a temporary table, it is refused (read here).
TEST_F(Frame, AReadAskedForElsewhereGoesThereOnlyWhileItSeesWhatThisConnectionSees)
{
    ASSERT_TRUE(t.db().execSchema(
        QStringLiteral("CREATE GLOBAL TEMPORARY TABLE T_MARCA (MA_ID INTEGER) ON COMMIT DELETE ROWS")));
    origem(1, "A", 1, "10");
    origem(2, "B", 1, "2.5");
    const QString soma = QStringLiteral("SELECT SUM(OR_VALOR) FROM T_ORIGEM");
    const QString marcas = QStringLiteral("SELECT COUNT(*) FROM T_MARCA");
    QStringList lidas;   // where and what each read gave
    const auto le = [&](ExecucaoRegistroSim &e, const QString &sql) {
        auto valor = std::make_shared<QVariant>();
        std::shared_future<void> pronto =
            e.leAParte(sql, [valor, sql](platform::Database &db) { *valor = db.scalar(sql); });
        if (pronto.valid())
            pronto.get();
        else
            *valor = e.banco().scalar(sql);
        lidas << (pronto.valid() ? QStringLiteral("lá ") : QStringLiteral("aqui ")) + valor->toString();
    };
    d.aoIniciar = [&](ExecucaoRegistroSim &e) {
        le(e, soma);
        e.banco().exec(QStringLiteral("INSERT INTO T_MARCA VALUES (1)"));
        le(e, marcas);
        le(e, soma);
        e.banco().exec(QStringLiteral("INSERT INTO T_ORIGEM VALUES (3, 'C', 1, 4, 5)"));
        le(e, soma);
    };
    executaComLado(&SimContexto::ContagensSim, false);
    executaComLado(&SimContexto::ContagensSim, true);
    EXPECT_EQ(lidas, (QStringList{QStringLiteral("aqui 12.5"), QStringLiteral("aqui 1"), QStringLiteral("aqui 12.5"),
                                  QStringLiteral("aqui 16.5"), QStringLiteral("lá 16.5"), QStringLiteral("aqui 1"),
                                  QStringLiteral("lá 16.5"), QStringLiteral("aqui 20.5")}));
}

// A keyed table asked for ahead is read on the other connection: the same
// rows; once the writer has written a table it names, it is read here.
TEST_F(Frame, ReadsAskedForTogetherGoToTheLessBusyOfTheTwoSideConnections)
{
    origem(1, "A", 1, "10");
    // Each read gives the attachment it ran on and, after the first one has
    // seen the second start, the table's sum.
    const QString sql = QStringLiteral("SELECT CURRENT_CONNECTION, (SELECT SUM(OR_VALOR) FROM T_ORIGEM) FROM RDB$DATABASE");
    std::vector<QVariantList> lidas(3);
    std::promise<void> segundaPedida;
    std::shared_future<void> pedida = segundaPedida.get_future().share();
    d.aoIniciar = [&](ExecucaoRegistroSim &e) {
        std::vector<std::shared_future<void>> prontas;
        for (std::size_t i = 0; i < lidas.size(); ++i) {
            prontas.push_back(e.leAParte(sql, [&, i](platform::Database &db) {
                if (i == 0)
                    pedida.wait();   // busy until the others are asked for
                auto q = db.query(sql);
                q.exec();
                q.next();
                lidas[i] = {q.value(0), q.value(1)};
            }));
            if (i == 1)
                segundaPedida.set_value();
        }
        for (const auto &p : prontas) {
            ASSERT_TRUE(p.valid());
            p.get();
        }
    };
    ctx.LeiturasSim = std::make_shared<ContagemParalelaSim>(t.db().settings());
    executaComLado(&SimContexto::ContagensSim, true);
    ctx.LeiturasSim.reset();
    const qint64 aqui = t.db().scalar(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).toLongLong();
    // The first on the counting connection, the second beside it while the
    // first runs, the third on whichever had fewer waiting.
    EXPECT_NE(lidas[0][0].toLongLong(), lidas[1][0].toLongLong());
    for (const QVariantList &l : lidas) {
        EXPECT_NE(l[0].toLongLong(), aqui);
        EXPECT_EQ(l[1].toString(), QStringLiteral("10"));
    }
}

TEST_F(Frame, AKeyedTableAskedForAheadIsTheOneReadHere)
{
    origem(1, "A", 1, "10");
    origem(2, "B", 1, "2.5");
    const QString tabela = QStringLiteral("SELECT OR_CODIGO, OR_VALOR FROM T_ORIGEM ORDER BY OR_ID");
    int daqui = 0;
    t.db().observeStatements([&](const QString &sql) { daqui += sql == tabela; });
    QStringList vistos;
    const auto executa = [&](bool outra, bool escreve) {
        daqui = 0;
        d.aoIniciar = [&, escreve](ExecucaoRegistroSim &e) {
            e.antecipaProcuraPorChave(tabela, {});
            if (escreve)
                e.banco().exec(QStringLiteral("INSERT INTO T_ORIGEM VALUES (3, 'C', 1, 4, 5)"));
            for (const char *chave : {"B", "C"})
                vistos << e.procuraPorChave(tabela, {}, QString::fromLatin1(chave)).value(0).toString();
        };
        executaComLado(&SimContexto::ContagensSim, outra);
        t.db().exec(QStringLiteral("DELETE FROM SIM_TS998"));
        t.db().exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS"));
        return daqui;
    };
    EXPECT_EQ(executa(false, false), 1);
    EXPECT_EQ(executa(true, false), 0);
    EXPECT_EQ(executa(true, true), 1);
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("2.5"), QString(), QStringLiteral("2.5"), QString(),
                                   QStringLiteral("2.5"), QStringLiteral("4")}));
    t.db().observeStatements({});
}

TEST_F(Frame, AKindOfItsOwnSumsRowsOfOneKeyAndSavesUnderItsOwnNameAndRegister)
{
    origem(1, "A", 1, "10");
    origem(2, "A", 1, "2.5");
    origem(3, "B", 1, "1");
    t.db().exec(QStringLiteral("INSERT INTO SIM_TS998 VALUES ('Z', 1, 7, '052023', 3)"));
    const auto registro = d.registro;
    d.registro = [registro](ExecucaoRegistroSim &e, const platform::Query &o, int n) {
        auto c = registro(e, o, n);
        c->at(3).second = QStringLiteral("002023");
        return c;
    };
    d.competencia = QStringLiteral("002023");
    d.acumula = DescricaoRegistroSim::Acumulo{{QStringLiteral("TS_CODIGO"), QStringLiteral("TS_COMPETENCIA")},
                                              QStringLiteral("TS_VALOR")};
    d.destino = DestinoArquivoSim::Proprio;
    d.nomeArquivo = QStringLiteral("TS202301.XYZ");
    QStringList passos;
    d.registra = [&](ExecucaoRegistroSim &e, const QString &arquivo) {
        passos << arquivo + u':' + QString::number(e.linhas());
    };
    d.aoIniciar = [&](ExecucaoRegistroSim &e) { passos << QStringLiteral("inicio ") + e.competencia(); };
    d.aposOrigem = [&](ExecucaoRegistroSim &e) {
        passos << QStringLiteral("gravados ") + QString::number(e.registrosGravados());
    };
    d.fimDoPasso = [&](ExecucaoRegistroSim &) { passos << QStringLiteral("fim"); };

    ExecutaRegistroSim(d, ctx, t.db());
    // One row per key, the second A summed into the first; the competence's
    // rows only; no register row or totals of the monthly register; the
    // context's steps untouched.
    EXPECT_EQ(readAll(saida(QStringLiteral("TS202301.XYZ"))),
              QByteArray("\"998\",\"027\",\"A\",12.50\r\n\"998\",\"027\",\"B\",1.00\r\n"));
    EXPECT_EQ(passos, (QStringList{QStringLiteral("inicio 002023"), QStringLiteral("gravados 3"),
                                   QStringLiteral("TS202301.XYZ:2"), QStringLiteral("fim")}));
    EXPECT_TRUE(registros(t.db()).empty());
    EXPECT_EQ(ctx.PassoSim, 0);
    EXPECT_EQ(barraGeral, -1);

    // A kind that holds its file back saves and registers nothing.
    QFile::remove(saida(QStringLiteral("TS202301.XYZ")));
    passos.clear();
    d.origem = nullptr;
    d.retemArquivo = [](ExecucaoRegistroSim &) { return true; };
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_FALSE(QFile::exists(saida(QStringLiteral("TS202301.XYZ"))));
    EXPECT_EQ(passos, (QStringList{QStringLiteral("inicio 002023"), QStringLiteral("gravados 0"),
                                   QStringLiteral("fim")}));
}

TEST_F(Frame, AnAccumulatedRowAddsEveryColumnItSums)
{
    ASSERT_TRUE(t.db().execSchema(QStringLiteral(
        "CREATE TABLE SIM_TA997 (TA_CODIGO VARCHAR(3), TA_A NUMERIC(18,2), TA_B NUMERIC(18,2), TA_C NUMERIC(18,2), "
        "TA_COMPETENCIA VARCHAR(6))")));
    origem(1, "A", 1, "10");
    origem(2, "A", 1, "2.5");
    origem(3, "B", 1, "1");
    d.tabela = QStringLiteral("SIM_TA997");
    d.colunaCompetencia = QStringLiteral("TA_COMPETENCIA");
    d.leituraPorGoverno = false;
    d.registro = [](ExecucaoRegistroSim &e, const platform::Query &o, int) -> std::optional<ColunasSim> {
        const Currency v = o.money("OR_VALOR");
        return ColunasSim{{QStringLiteral("TA_CODIGO"), o.text("OR_CODIGO")},
                          {QStringLiteral("TA_A"), QVariant::fromValue(v)},
                          {QStringLiteral("TA_B"), QVariant::fromValue(v * 2)},
                          {QStringLiteral("TA_C"), QVariant::fromValue(v * 3)},
                          {QStringLiteral("TA_COMPETENCIA"), e.contexto().Competencia}};
    };
    // TA_C is neither key nor summed: the first row's value stays.
    d.acumula = DescricaoRegistroSim::Acumulo{{QStringLiteral("TA_CODIGO")}, QStringLiteral("TA_A"),
                                              {QStringLiteral("TA_B")}};
    d.linha = [](ExecucaoRegistroSim &, const RegistroSim &r, LinhaRegistroSim &l) {
        l.texto(r.text("TA_CODIGO")).valor(r.money("TA_A")).valor(r.money("TA_B")).valor(r.money("TA_C"));
    };
    d.valor = nullptr;
    d.totais.clear();
    ExecutaRegistroSim(d, ctx, t.db());
    EXPECT_EQ(readAll(saida(QStringLiteral("TS202305.CRD"))),
              QByteArray("\"998\",\"027\",\"A\",12.50,25.00,30.00\r\n\"998\",\"027\",\"B\",1.00,2.00,3.00\r\n"));
}

// The count of a writer's source reads it without its final sort, and only then.
TEST_F(Frame, TheCountOfASourceWhoseListHoldsAParameterAndAWindowIsItsRows)
{
    origem(1, "A", 1, "10");
    origem(2, "B", 1, "3");
    origem(3, "C", 1, "4", 6);
    d.origem = [](const SimContexto &c) {
        return ConsultaSim{QStringLiteral("SELECT CAST(:BASE AS INTEGER) + ROW_NUMBER() OVER (ORDER BY OR_ID) AS N, T_ORIGEM.* "
                                          "FROM T_ORIGEM WHERE OR_MES = :MES ORDER BY OR_ID"),
                           {{QStringLiteral("BASE"), 100}, {QStringLiteral("MES"), c.mesCompetencia().toInt()}}};
    };
    std::vector<std::pair<int, int>> barra;
    ctx.mostraProgressoItens = [&](int p) { barra.emplace_back(p, ctx.ContadorRegistrosSim); };

    ExecutaRegistroSim(d, ctx, t.db());

    EXPECT_EQ(readAll(saida(QStringLiteral("TS202305.CRD"))),
              QByteArray("\"998\",\"027\",\"A\",10.00\r\n\"998\",\"027\",\"B\",3.00\r\n"));
    // Two rows counted: the bar is at half after the first, full after the second.
    ASSERT_GE(barra.size(), 2u);
    EXPECT_EQ(barra[0].first, 50);
    EXPECT_EQ(barra[1].first, 100);
}

TEST(ContagemOrigem, TheListIsLeftOutOnlyWhereItCannotChangeTheRows)
{
    const struct {
        const char *sql;
        const char *esperado;
    } casos[] = {
        {"SELECT A, B FROM T WHERE C = :C", "SELECT 1 AS UM FROM T WHERE C = :C"},
        {"select a from t", "select 1 AS UM from t"},
        // Windows, sub-selects and FROM inside parentheses or quotes belong to the list.
        {"SELECT ROW_NUMBER() OVER (ORDER BY A) AS L, T.* FROM T", "SELECT 1 AS UM FROM T"},
        {"SELECT (SELECT MAX(X) FROM U WHERE U.K = T.K) AS M, EXTRACT(MONTH FROM D) FROM T JOIN U ON U.K = T.K",
         "SELECT 1 AS UM FROM T JOIN U ON U.K = T.K"},
        {"SELECT 'FROM' AS X, \"FROM\" FROM T", "SELECT 1 AS UM FROM T"},
        {"SELECT :PASSO AS P, A FROM T WHERE B = :B", "SELECT 1 AS UM FROM T WHERE B = :B"},
        // A list that chooses or folds rows, or a statement that does, stays.
        {"SELECT DISTINCT A FROM T", "SELECT DISTINCT A FROM T"},
        {"SELECT FIRST 1 A FROM T", "SELECT FIRST 1 A FROM T"},
        {"SELECT SKIP 2 A FROM T", "SELECT SKIP 2 A FROM T"},
        {"SELECT SUM(V) FROM T", "SELECT SUM(V) FROM T"},
        {"SELECT A, COUNT (*) FROM T GROUP BY A", "SELECT A, COUNT (*) FROM T GROUP BY A"},
        {"SELECT SUM(V) OVER (PARTITION BY A) FROM T", "SELECT SUM(V) OVER (PARTITION BY A) FROM T"},
        {"SELECT A FROM T GROUP BY A", "SELECT A FROM T GROUP BY A"},
        {"SELECT A FROM T UNION ALL SELECT B FROM U", "SELECT A FROM T UNION ALL SELECT B FROM U"},
        {"SELECT A FROM T ORDER BY 1 ROWS 1 TO 10", "SELECT A FROM T ORDER BY 1 ROWS 1 TO 10"},
        {"WITH X AS (SELECT A FROM T) SELECT A FROM X", "WITH X AS (SELECT A FROM T) SELECT A FROM X"},
        {"SELECT A FROM (SELECT A FROM T", "SELECT A FROM (SELECT A FROM T"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(SemListaSelecaoSim(QString::fromUtf8(c.sql)), QString::fromUtf8(c.esperado)) << c.sql;
}

TEST(ContagemOrigem, TheFinalOrderByIsLeftOutOnlyWhereItOnlyOrders)
{
    const struct {
        const char *sql;
        const char *esperado;
    } casos[] = {
        {"SELECT A FROM T WHERE B = :B ORDER BY A, C", "SELECT A FROM T WHERE B = :B "},
        {"SELECT A FROM T", "SELECT A FROM T"},
        // Inside a derived table, a window or a text: not the final one.
        {"SELECT * FROM (SELECT A FROM T ORDER BY A) X", "SELECT * FROM (SELECT A FROM T ORDER BY A) X"},
        {"SELECT ROW_NUMBER() OVER (ORDER BY A) FROM T", "SELECT ROW_NUMBER() OVER (ORDER BY A) FROM T"},
        {"SELECT 'x ORDER BY y' FROM T", "SELECT 'x ORDER BY y' FROM T"},
        {"SELECT A FROM T UNION ALL SELECT B FROM U ORDER BY 1", "SELECT A FROM T UNION ALL SELECT B FROM U "},
        {"SELECT A FROM (SELECT A FROM T ORDER BY A) X ORDER BY A", "SELECT A FROM (SELECT A FROM T ORDER BY A) X "},
        // An order that chooses rows, or holds a parameter, stays.
        {"SELECT A FROM T ORDER BY A ROWS 1 TO 10", "SELECT A FROM T ORDER BY A ROWS 1 TO 10"},
        {"SELECT A FROM T ORDER BY A OFFSET 5 ROWS", "SELECT A FROM T ORDER BY A OFFSET 5 ROWS"},
        {"SELECT A FROM T ORDER BY IIF(A = :X, 0, 1)", "SELECT A FROM T ORDER BY IIF(A = :X, 0, 1)"},
        {"SELECT A FROM T order by A", "SELECT A FROM T "},
        {"SELECT BORDER BY_X FROM T", "SELECT BORDER BY_X FROM T"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(SemOrdenacaoFinalSim(QString::fromUtf8(c.sql)), QString::fromUtf8(c.esperado)) << c.sql;
}

TEST(ContagemOrigem, AnOuterJoinIsLeftOutOnlyWhereItJoinsOneRowAtMostThatNothingElseNames)
{
    // P keyed by PK; D keyed by D1 and D2 together; N with no unique key; C keyed by CK, joined to P.
    const auto estrutura = [](const QString &tabela) -> std::optional<EstruturaTabelaSim> {
        if (tabela == QLatin1String("P"))
            return EstruturaTabelaSim{{{QStringLiteral("PK")}}, {QStringLiteral("PK"), QStringLiteral("PNOME")}};
        if (tabela == QLatin1String("D"))
            return EstruturaTabelaSim{{{QStringLiteral("D1"), QStringLiteral("D2")}},
                                      {QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("DV")}};
        if (tabela == QLatin1String("N"))
            return EstruturaTabelaSim{{}, {QStringLiteral("NK")}};
        if (tabela == QLatin1String("C"))
            return EstruturaTabelaSim{{{QStringLiteral("CK")}}, {QStringLiteral("CK"), QStringLiteral("CP")}};
        return std::nullopt;
    };
    const struct {
        const char *sql;
        const char *esperado;
    } casos[] = {
        {"SELECT 1 AS UM FROM T LEFT JOIN P ON P.PK = T.FP WHERE T.M = :M", "SELECT 1 AS UM FROM T WHERE T.M = :M"},
        {"select 1 from t left outer join p x on t.fp = x.pk and x.pnome <> 'A' join u on u.k = t.k",
         "select 1 from t join u on u.k = t.k"},
        {"SELECT 1 FROM T LEFT JOIN P AS X ON X.PK = T.FP", "SELECT 1 FROM T "},
        // A chain: the second join names the first, which nothing else does.
        {"SELECT 1 FROM T LEFT JOIN P ON P.PK = T.FP LEFT JOIN C ON C.CK = P.PK WHERE T.M = 1",
         "SELECT 1 FROM T WHERE T.M = 1"},
        {"SELECT 1 FROM T LEFT JOIN D ON D.D1 = T.A AND D.D2 = T.B", "SELECT 1 FROM T "},
        // Named elsewhere, by alias or by a column unqualified, or in a text only.
        {"SELECT P.PNOME FROM T LEFT JOIN P ON P.PK = T.FP", "SELECT P.PNOME FROM T LEFT JOIN P ON P.PK = T.FP"},
        {"SELECT 1 FROM T LEFT JOIN P ON P.PK = T.FP WHERE P.PNOME IS NULL",
         "SELECT 1 FROM T LEFT JOIN P ON P.PK = T.FP WHERE P.PNOME IS NULL"},
        {"SELECT 1 FROM T LEFT JOIN P ON P.PK = T.FP WHERE EXISTS (SELECT 1 FROM U WHERE U.K = P.PK)",
         "SELECT 1 FROM T LEFT JOIN P ON P.PK = T.FP WHERE EXISTS (SELECT 1 FROM U WHERE U.K = P.PK)"},
        {"SELECT 1 FROM T LEFT JOIN P ON P.PK = T.FP JOIN U ON U.K = P.PK",
         "SELECT 1 FROM T LEFT JOIN P ON P.PK = T.FP JOIN U ON U.K = P.PK"},
        {"SELECT 1 FROM T LEFT JOIN P ON P.PK = T.FP WHERE PNOME = 'X'",
         "SELECT 1 FROM T LEFT JOIN P ON P.PK = T.FP WHERE PNOME = 'X'"},
        {"SELECT 1 FROM T LEFT JOIN P ON P.PK = T.FP WHERE T.X = 'P.PK' AND T.Y = :PNOME",
         "SELECT 1 FROM T WHERE T.X = 'P.PK' AND T.Y = :PNOME"},
        // Joins that may give a row more than one match, or none of the kind followed.
        {"SELECT 1 FROM T LEFT JOIN N ON N.NK = T.A", "SELECT 1 FROM T LEFT JOIN N ON N.NK = T.A"},
        {"SELECT 1 FROM T LEFT JOIN D ON D.D1 = T.A", "SELECT 1 FROM T LEFT JOIN D ON D.D1 = T.A"},
        {"SELECT 1 FROM T LEFT JOIN P ON P.PK = T.FP OR P.PNOME = T.N",
         "SELECT 1 FROM T LEFT JOIN P ON P.PK = T.FP OR P.PNOME = T.N"},
        {"SELECT 1 FROM T LEFT JOIN P ON P.PK = T.FP || 'X'", "SELECT 1 FROM T LEFT JOIN P ON P.PK = T.FP || 'X'"},
        {"SELECT 1 FROM T LEFT JOIN P ON P.PK = P.PNOME", "SELECT 1 FROM T LEFT JOIN P ON P.PK = P.PNOME"},
        {"SELECT 1 FROM T LEFT JOIN (SELECT PK FROM P) X ON X.PK = T.FP",
         "SELECT 1 FROM T LEFT JOIN (SELECT PK FROM P) X ON X.PK = T.FP"},
        {"SELECT 1 FROM T LEFT JOIN Z ON Z.PK = T.FP", "SELECT 1 FROM T LEFT JOIN Z ON Z.PK = T.FP"},
        {"SELECT 1 FROM T JOIN P ON P.PK = T.FP", "SELECT 1 FROM T JOIN P ON P.PK = T.FP"},
        {"SELECT 1 FROM T RIGHT JOIN P ON P.PK = T.FP", "SELECT 1 FROM T RIGHT JOIN P ON P.PK = T.FP"},
        {"SELECT 1 FROM T LEFT JOIN P ON P.PK = T.FP UNION ALL SELECT 1 FROM U",
         "SELECT 1 FROM T LEFT JOIN P ON P.PK = T.FP UNION ALL SELECT 1 FROM U"},
        {"SELECT 1 FROM T LEFT JOIN \"P\" ON \"P\".PK = T.FP", "SELECT 1 FROM T LEFT JOIN \"P\" ON \"P\".PK = T.FP"},
        {"SELECT 1 FROM T LEFT JOIN P ON P.PK = T.FP WHERE (T.A = 1", "SELECT 1 FROM T LEFT JOIN P ON P.PK = T.FP WHERE (T.A = 1"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(SemJuncoesUnicasSim(QString::fromUtf8(c.sql), estrutura), QString::fromUtf8(c.esperado)) << c.sql;
}

// Counted on a connection of their own: what is committed, in the order asked,
// one transaction per count or (as a run's side connection) one for all.
TEST(ContagemParalelaSim, CountsWhatIsCommittedAndFailsWhatItCannotRun)
{
    TempDatabase t;
    ASSERT_TRUE(t.db().execSchema(QStringLiteral("CREATE TABLE T_CONTADA (X INTEGER)")));
    for (const bool continua : {false, true}) {
        SCOPED_TRACE(continua ? "one transaction" : "one per count");
        t.db().exec(QStringLiteral("DELETE FROM T_CONTADA"));
        for (int x : {1, 2, 3})
            t.db().exec(QStringLiteral("INSERT INTO T_CONTADA VALUES (:X)"), {{QStringLiteral("X"), x}});
        ContagemParalelaSim contagens(continua ? LeituraContinuaSim(t.db().settings()) : t.db().settings());
        {
            platform::Transaction aberta(t.db());
            t.db().exec(QStringLiteral("INSERT INTO T_CONTADA VALUES (4)"));
            const auto todas = contagens.conta(QStringLiteral("SELECT COUNT(*) FROM T_CONTADA"), {});
            const auto maiores = contagens.conta(QStringLiteral("SELECT COUNT(*) FROM T_CONTADA WHERE X > :X"),
                                                 {{QStringLiteral("X"), 1}});
            const auto nenhuma = contagens.conta(QStringLiteral("SELECT COUNT(*) FROM T_NENHUMA"), {});
            EXPECT_EQ(todas->espera(), 3);   // the open transaction's row is not there yet
            EXPECT_EQ(maiores->espera(), 2);
            EXPECT_EQ(nenhuma->espera(), ContagemParalelaSim::Pedido::Falhou);
            aberta.commit();
        }
        EXPECT_EQ(contagens.conta(QStringLiteral("SELECT COUNT(*) FROM T_CONTADA"), {})->espera(), 4);
    }
}

// A run's side connection begins one transaction however many counts and
// reads it runs, and each still sees what the run committed before it.
TEST(ContagemParalelaSim, ARunsSideConnectionReadsInOneTransaction)
{
    TempDatabase t;
    ASSERT_TRUE(t.db().execSchema(QStringLiteral("CREATE TABLE T_CONTADA (X INTEGER)")));
    const auto proxima = [&t] {
        return t.db().scalar(QStringLiteral("SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE")).toLongLong();
    };
    // The engine may begin a transaction of its own (garbage collection) at any
    // moment: it only ever adds to a count, so each figure is the least of a
    // few measures.
    constexpr int Medidas = 3;
    // The reading's own transaction.
    qint64 leitura = std::numeric_limits<qint64>::max();
    for (int m = 0; m < Medidas; ++m) {
        const qint64 primeira = proxima();
        leitura = std::min(leitura, proxima() - primeira);
    }
    struct Caso {
        bool continua;
        qint64 alemDasInsercoes;   // transactions begun by the three counts and reads
    };
    for (const Caso &c : {Caso{false, 6}, Caso{true, 0}}) {
        SCOPED_TRACE(c.continua ? "one transaction" : "one per count");
        qint64 iniciadas = std::numeric_limits<qint64>::max();
        for (int m = 0; m < Medidas; ++m) {
            t.db().exec(QStringLiteral("DELETE FROM T_CONTADA"));
            ContagemParalelaSim lado(c.continua ? LeituraContinuaSim(t.db().settings()) : t.db().settings());
            ASSERT_EQ(lado.conta(QStringLiteral("SELECT COUNT(*) FROM T_CONTADA"), {})->espera(), 0);
            const qint64 antes = proxima();
            for (int x = 1; x <= 3; ++x) {
                t.db().exec(QStringLiteral("INSERT INTO T_CONTADA VALUES (:X)"), {{QStringLiteral("X"), x}});
                EXPECT_EQ(lado.conta(QStringLiteral("SELECT COUNT(*) FROM T_CONTADA"), {})->espera(), x);
                qint64 soma = 0;
                lado.le([&soma](platform::Database &db) {
                        soma = db.scalar(QStringLiteral("SELECT SUM(X) FROM T_CONTADA")).toLongLong();
                    }).get();
                EXPECT_EQ(soma, x * (x + 1) / 2);
            }
            iniciadas = std::min(iniciadas, proxima() - antes - leitura);
        }
        EXPECT_EQ(iniciadas, 3 + c.alemDasInsercoes);
    }
}

// In a run a writer of the frame checks the run's mark in its own
// transaction before it writes anything (no transaction of its own for the
// check), and writes nothing after a takeover; a writer wrapping the frame is
// checked before it runs as well.
TEST_F(Frame, TheRunsMarkIsCheckedInTheWritersOwnTransactionBeforeAnythingIsWritten)
{
    origem(1, "A", 1, "10");
    struct Caso {
        bool soOQuadro;
        bool tomada;
        std::vector<bool> conferenciasEmTransacao;
    };
    for (const Caso &c : {Caso{true, false, {true, true}}, Caso{true, true, {true}},
                          Caso{false, false, {false, true, true}}, Caso{false, true, {false}}}) {
        SCOPED_TRACE(testing::Message() << "frame only " << c.soOQuadro << ", taken over " << c.tomada);
        t.db().exec(QStringLiteral("DELETE FROM SIM_TS998"));
        t.db().exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS"));
        QFile::remove(saida(QStringLiteral("TS202305.CRD")));
        RegistroEscritoresSim registro;
        if (c.soOQuadro)
            registro.registraDescrito(QStringLiteral("TS998"), [this](const SimContexto &) { return d; });
        else
            registro.registra(QStringLiteral("TS998"),
                              [this](SimContexto &cx, platform::Database &db) { ExecutaRegistroSim(d, cx, db); });
        std::vector<bool> conferencias;
        ctx.confereMarca = [&](platform::Database &db) {
            conferencias.push_back(db.inTransaction());
            if (conferencias.size() == 1) {
                EXPECT_FALSE(QFile::exists(saida(QStringLiteral("TS202305.CRD"))));
            }
            if (c.tomada)
                throw MarcaAssumidaSim{};
        };
        const std::vector<PassoOrdemSim> ordem{
            {.tipo = PassoOrdemSim::Tipo::Escritor, .botao = QStringLiteral("TS998")}};
        if (c.tomada) {
            EXPECT_THROW(ExecutaOrdemSim(ctx, t.db(), ordem, registro), MarcaAssumidaSim);
        } else {
            ExecutaOrdemSim(ctx, t.db(), ordem, registro);
        }
        ctx.confereMarca = nullptr;
        EXPECT_EQ(conferencias, c.conferenciasEmTransacao);
        EXPECT_FALSE(t.db().inTransaction());
        EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_TS998")).toInt(), c.tomada ? 0 : 1);
        EXPECT_EQ(registros(t.db()).size(), c.tomada ? 0u : 3u);   // the file and its two totals
        EXPECT_EQ(QFile::exists(saida(QStringLiteral("TS202305.CRD"))), !c.tomada);
    }
}

// The counts behind the bars yield the processor to the run's thread; the
// sources and reads the running writer waits on keep the run's priority.
TEST(ContagemParalelaSim, OnlyWhatNobodyWaitsOnRunsInTheBackground)
{
    TempDatabase t;
    const auto prioridade = [](ContagemParalelaSim &lado) {
        int nice = 0;
        lado.le([&nice](platform::Database &) { nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); })
            .get();
        return nice;
    };
    const int propria = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    if (propria >= 19)
        GTEST_SKIP() << "already at the lowest priority";
    SimContexto ctx;
    const PartilhaExecucaoSim partilha(ctx, t.db().settings(), true);
    EXPECT_GT(prioridade(*ctx.ContagensSim), propria);
    EXPECT_EQ(prioridade(*ctx.OrigensSim), propria);
    EXPECT_EQ(prioridade(*ctx.LeiturasSim), propria);
}

TEST(ContagemParalelaSim, EndingLeavesNoCountPending)
{
    TempDatabase t;
    std::vector<std::shared_ptr<const ContagemParalelaSim::Pedido>> pedidos;
    {
        ContagemParalelaSim contagens(t.db().settings());
        for (int i = 0; i < 20; ++i)
            pedidos.push_back(contagens.conta(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS"), {}));
    }
    for (const auto &p : pedidos)
        EXPECT_NE(p->total(), ContagemParalelaSim::Pedido::Pendente);
}

// In a run the count goes to the other connection: the same files, and the bar
// full at the last row even when the count comes after it.
TEST_F(Frame, ACountMadeElsewhereFillsTheBarAndChangesNothingWritten)
{
    origem(1, "A", 1, "10");
    origem(2, "B", 1, "3");
    origem(3, "C", 1, "4", 6);
    std::vector<std::pair<int, int>> barra;
    ctx.mostraProgressoItens = [&](int p) { barra.emplace_back(p, ctx.ContadorRegistrosSim); };
    ctx.ContagensSim = std::make_shared<ContagemParalelaSim>(t.db().settings());

    ExecutaRegistroSim(d, ctx, t.db());
    ctx.ContagensSim.reset();

    EXPECT_EQ(readAll(saida(QStringLiteral("TS202305.CRD"))),
              QByteArray("\"998\",\"027\",\"A\",10.00\r\n\"998\",\"027\",\"B\",3.00\r\n"));
    EXPECT_NE(std::find(barra.begin(), barra.end(), std::pair{100, 2}), barra.end());
}

// A source the writer's own transaction has changed is counted on the
// writer's connection: elsewhere the row not yet committed would be missing.
TEST_F(Frame, ACountOfATableTheWriterChangedIsMadeWhereTheChangeIsSeen)
{
    origem(1, "A", 1, "10");
    origem(2, "B", 1, "3");
    d.aoIniciar = [](ExecucaoRegistroSim &e) {
        e.banco().exec(QStringLiteral("INSERT INTO T_ORIGEM VALUES (3, 'C', 1, 4, 5)"));
    };
    std::vector<std::pair<int, int>> barra;
    ctx.mostraProgressoItens = [&](int p) { barra.emplace_back(p, ctx.ContadorRegistrosSim); };
    ctx.ContagensSim = std::make_shared<ContagemParalelaSim>(t.db().settings());

    ExecutaRegistroSim(d, ctx, t.db());
    ctx.ContagensSim.reset();

    EXPECT_NE(std::find(barra.begin(), barra.end(), std::pair{100, 3}), barra.end());
    EXPECT_TRUE(std::all_of(barra.begin(), barra.end(), [](const auto &b) { return b.first <= 100; }));
}

// A source's bar counts every row its outer joins give: the count may leave
// out a join on a primary key, never one that can match a row twice.
TEST_F(Frame, TheCountOfASourceKeepsTheOuterJoinsThatCanRepeatItsRows)
{
    ASSERT_TRUE(t.db().execSchema(QStringLiteral("CREATE TABLE T_NOTA (NO_ORIGEM INTEGER, NO_TEXTO VARCHAR(10))")));
    const std::optional<EstruturaTabelaSim> pai = EstruturaTabelaDoBancoSim(t.db(), QStringLiteral("T_PAI"));
    ASSERT_TRUE(pai);
    EXPECT_EQ(pai->colunas, QStringList{QStringLiteral("PAI_ID")});
    EXPECT_EQ(pai->chavesUnicas, std::vector<QStringList>{QStringList{QStringLiteral("PAI_ID")}});
    const std::optional<EstruturaTabelaSim> nota = EstruturaTabelaDoBancoSim(t.db(), QStringLiteral("T_NOTA"));
    ASSERT_TRUE(nota);
    EXPECT_TRUE(nota->chavesUnicas.empty());
    EXPECT_FALSE(EstruturaTabelaDoBancoSim(t.db(), QStringLiteral("T_NENHUMA")));

    t.db().exec(QStringLiteral("INSERT INTO T_PAI VALUES (2)"));
    origem(1, "A", 1, "10");
    origem(2, "B", 2, "3");
    for (const char *sql : {"INSERT INTO T_NOTA VALUES (1, 'x')", "INSERT INTO T_NOTA VALUES (1, 'y')"})
        t.db().exec(QString::fromLatin1(sql));
    std::vector<int> barra;
    ctx.mostraProgressoItens = [&](int p) { barra.push_back(p); };
    d.registro = [](ExecucaoRegistroSim &e, const platform::Query &o, int s) -> std::optional<ColunasSim> {
        return ColunasSim{{QStringLiteral("TS_CODIGO"), o.text("OR_CODIGO") + QString::number(s)},
                          {QStringLiteral("TS_PAI"), o.value("OR_PAI")},
                          {QStringLiteral("TS_VALOR"), QVariant::fromValue(o.money("OR_VALOR"))},
                          {QStringLiteral("TS_COMPETENCIA"), e.contexto().Competencia},
                          {QStringLiteral("GOVERNO"), e.contexto().GovernoAtual}};
    };
    for (const bool repete : {false, true}) {
        SCOPED_TRACE(repete);
        t.db().exec(QStringLiteral("DELETE FROM SIM_TS998"));
        const QString juncao = repete ? QStringLiteral(" LEFT JOIN T_NOTA N ON N.NO_ORIGEM = O.OR_ID") : QString();
        d.origem = [juncao](const SimContexto &) {
            return ConsultaSim{QStringLiteral("SELECT O.* FROM T_ORIGEM O LEFT JOIN T_PAI P ON P.PAI_ID = O.OR_PAI")
                                   + juncao + QStringLiteral(" ORDER BY O.OR_ID"),
                               {}};
        };
        barra.clear();
        ExecutaRegistroSim(d, ctx, t.db());
        // Two rows, or three with the first joined to two notes: the source's
        // pass ends the bar full (the lines' pass follows it).
        const std::vector<int> esperada = repete ? std::vector<int>{33, 66, 100} : std::vector<int>{50, 100};
        ASSERT_GE(barra.size(), esperada.size());
        EXPECT_EQ(std::vector<int>(barra.begin(), barra.begin() + std::ptrdiff_t(esperada.size())), esperada);
    }
}

// A read shared by a run's writers is reused by a later transaction while the
// table is unchanged, and read again once anything changed it, within the
// same transaction, or outside one.
TEST_F(Frame, ASharedReadIsReusedOnlyWhileItsTableIsUnchanged)
{
    int leituras = 0;
    const auto le = [&] {
        ++leituras;
        return t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_TS998")).toInt();
    };
    const auto partilhada = [&] {
        return LeituraPartilhadaSim<int>(ctx, t.db(), QStringLiteral("SIM_TS998"),
                                         ConsultaSim{QStringLiteral("SELECT COUNT(*) FROM SIM_TS998"), {}}, le);
    };
    const auto emTransacao = [&](auto &&trabalho) { return platform::inTransaction(t.db(), trabalho); };

    EXPECT_EQ(emTransacao(partilhada), 0);
    EXPECT_EQ(emTransacao(partilhada), 0);
    EXPECT_EQ(leituras, 1);

    // Inserted in another transaction, committed or rolled back: read again.
    t.db().exec(QStringLiteral("INSERT INTO SIM_TS998 (TS_CODIGO) VALUES ('A')"));
    EXPECT_EQ(emTransacao(partilhada), 1);
    EXPECT_EQ(leituras, 2);
    {
        platform::Transaction desfeita(t.db());
        t.db().exec(QStringLiteral("INSERT INTO SIM_TS998 (TS_CODIGO) VALUES ('B')"));
        desfeita.rollback();
    }
    EXPECT_EQ(emTransacao(partilhada), 1);
    EXPECT_EQ(leituras, 3);
    t.db().exec(QStringLiteral("UPDATE SIM_TS998 SET TS_VALOR = 1"));
    EXPECT_EQ(emTransacao(partilhada), 1);
    EXPECT_EQ(leituras, 4);
    t.db().exec(QStringLiteral("DELETE FROM SIM_TS998"));
    EXPECT_EQ(emTransacao(partilhada), 0);
    EXPECT_EQ(leituras, 5);

    // Reused at the start of a transaction, read again in it after a change.
    emTransacao([&] {
        EXPECT_EQ(partilhada(), 0);
        t.db().exec(QStringLiteral("INSERT INTO SIM_TS998 (TS_CODIGO) VALUES ('C')"));
        EXPECT_EQ(partilhada(), 1);
    });
    EXPECT_EQ(leituras, 6);
    EXPECT_EQ(emTransacao(partilhada), 1);
    EXPECT_EQ(leituras, 7);
    EXPECT_EQ(emTransacao(partilhada), 1);
    EXPECT_EQ(leituras, 7);

    // Outside a transaction nothing is shared; another table's change is not this one's.
    EXPECT_EQ(partilhada(), 1);
    EXPECT_EQ(leituras, 8);
    EXPECT_EQ(emTransacao(partilhada), 1);
    t.db().exec(QStringLiteral("INSERT INTO T_PAI VALUES (2)"));
    EXPECT_EQ(emTransacao(partilhada), 1);
    EXPECT_EQ(leituras, 9);
}

// With the run's other connection at hand the source is read there while its
// rows are stored: the same file, findings and staged rows as read here. A
// source that could see what only this connection sees is read here.
TEST_F(Frame, ASourceReadElsewhereWritesWhatItsOwnConnectionWould)
{
    ASSERT_TRUE(t.db().execSchema(
        QStringLiteral("CREATE GLOBAL TEMPORARY TABLE T_MARCA (MA_ID INTEGER) ON COMMIT PRESERVE ROWS")));
    // Numbered as staged, as the history tables read back are: each run below
    // stages into the places the previous one's clearing freed, and without the
    // number the read-back would follow where the engine put them.
    ASSERT_TRUE(t.db().execSchema(QStringLiteral("ALTER TABLE SIM_TS998 ADD ORDEM_GRAVACAO BIGINT")));
    ASSERT_TRUE(t.db().execSchema(QStringLiteral(
        "CREATE TRIGGER SIM_TS998_ORDEM FOR SIM_TS998 BEFORE INSERT AS "
        "BEGIN NEW.ORDEM_GRAVACAO = GEN_ID(GEN_ORDEM_GRAVACAO_SIM, 1); END")));
    origem(1, "A", 1, "10");
    origem(2, "A", 1, "3");       // refused: primary key
    origem(3, "B", 9, "4");       // refused: foreign key
    origem(4, "-", 1, "6");       // nothing staged
    origem(5, "F", 1, "100", 6);  // another month
    {
        platform::Transaction tr(t.db());
        for (int i = 100; i < 700; ++i)   // past the first batches
            origem(i, QString::number(i).toLatin1().constData(), 1, i % 3 ? "1.25" : "-7");
        tr.commit();
    }
    const auto lido = [&] {
        QString r = QString::fromLatin1(readAll(saida(QStringLiteral("TS202305.CRD"))));
        for (const char *sql : {"SELECT TS_CODIGO, TS_PAI, TS_VALOR, TS_COMPETENCIA, GOVERNO FROM SIM_TS998 "
                                "ORDER BY TS_CODIGO",
                                "SELECT * FROM SIM_ERROS",
                                "SELECT * FROM SIM_ARQUIVOS ORDER BY ORDEM"}) {
            auto q = t.db().query(QString::fromLatin1(sql));
            q.exec();
            while (q.next())
                for (int i = 0; i < q.columnCount(); ++i)
                    r += u'|' + q.value(i).toString();
            t.db().exec(QStringLiteral("DELETE FROM ") +
                        QString::fromLatin1(sql).section(QStringLiteral(" FROM "), 1).section(u' ', 0, 0));
        }
        QFile::remove(saida(QStringLiteral("TS202305.CRD")));
        return r;
    };
    int daqui = 0;
    t.db().observeStatements([&](const QString &sql) {   // the source, not its count
        daqui += sql.contains(QStringLiteral("T_ORIGEM")) && !sql.contains(QStringLiteral("COUNT("));
    });
    const auto executa = [&](bool outra) {
        daqui = 0;
        executaComLado(&SimContexto::OrigensSim, outra);
        return lido();
    };

    const QString aqui = executa(false);
    EXPECT_EQ(daqui, 1);
    EXPECT_TRUE(aqui.startsWith(QStringLiteral("\"998\",\"027\",\"A\",10.00\r\n\"998\",\"027\",\"100\",1.25\r\n")))
        << aqui.left(80).toStdString();
    EXPECT_EQ(executa(true), aqui);
    EXPECT_EQ(daqui, 0);

    // A row this transaction wrote before reading the source.
    d.aoIniciar = [](ExecucaoRegistroSim &e) {
        e.banco().exec(QStringLiteral("INSERT INTO T_ORIGEM VALUES (6, 'G', 1, 4, 5)"));
    };
    const QString escrito = executa(true);
    EXPECT_EQ(daqui, 2);
    EXPECT_TRUE(escrito.contains(QStringLiteral("\"G\",4.00\r\n")));
    t.db().exec(QStringLiteral("DELETE FROM T_ORIGEM WHERE OR_ID = 6"));

    // A statement of the kind's own that changed no row leaves the source
    // elsewhere; one that changed a row keeps it here.
    d.aoIniciar = [](ExecucaoRegistroSim &e) {
        EXPECT_EQ(e.altera(QStringLiteral("DELETE FROM T_ORIGEM WHERE OR_ID = 99")), 0);
    };
    EXPECT_EQ(executa(true), aqui);
    EXPECT_EQ(daqui, 1);   // the delete alone
    d.aoIniciar = [](ExecucaoRegistroSim &e) {
        EXPECT_EQ(e.altera(QStringLiteral("UPDATE T_ORIGEM SET OR_VALOR = 11 WHERE OR_ID = 1")), 1);
    };
    const QString alterado = executa(true);
    EXPECT_EQ(daqui, 2);
    EXPECT_TRUE(alterado.contains(QStringLiteral("\"A\",11.00\r\n")));
    t.db().exec(QStringLiteral("UPDATE T_ORIGEM SET OR_VALOR = 10 WHERE OR_ID = 1"));
    d.aoIniciar = nullptr;

    // Rows of a temporary table only this connection holds.
    for (int id : {1, 3, 5})
        t.db().exec(QStringLiteral("INSERT INTO T_MARCA VALUES (:ID)"), {{QStringLiteral("ID"), id}});
    d.origem = [](const SimContexto &) {
        return ConsultaSim{QStringLiteral("SELECT O.* FROM T_ORIGEM O WHERE EXISTS "
                                          "(SELECT 1 FROM T_MARCA M WHERE M.MA_ID = O.OR_ID) ORDER BY O.OR_ID"),
                           {}};
    };
    const QString marcado = executa(true);
    EXPECT_EQ(daqui, 1);
    EXPECT_TRUE(marcado.startsWith(QStringLiteral("\"998\",\"027\",\"A\",10.00\r\n\"998\",\"027\",\"F\",100.00\r\n")))
        << marcado.left(80).toStdString();
}
