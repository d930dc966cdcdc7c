// A generator other than "Gera 2018" on the same runner: a profile of two
// checks, one builder and one record kind of its own layout, byte for byte
// against a file written by hand from that layout.
#include "AmbienteEcontas.h"

#include "econtas/GeradorEcontas.h"
#include "econtas/ModeloEcontas.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using testing_support::fixturePath;
using testing_support::readAll;
using namespace campos_econtas;

// The balances of the month with a shorter tail: 52 positions of fields, 1147
// blanks, "*".
const PerfilLinha &linhaSaldos()
{
    // Built on the first call and kept for the whole program, so the reference handed out stays
    // valid. The order of the list is the order in the line: 3 + 10 + 1 + 10 + 4 + 9 + 15 = 52
    // positions, then 1147 blanks and the "*", 1200 in all. Changing a field's width means
    // changing the blanks by as much.
    static const PerfilLinha p{QStringLiteral("080"),
                               QStringLiteral("REG080"),
                               {col(QStringLiteral("TIPOREGISTRO")), sequencia(), col(QStringLiteral("BRANCO1")),
                                num(QStringLiteral("ORGAO_UNIDADE_GESTORA")), col(QStringLiteral("COD_EVENTO")),
                                col(QStringLiteral("COD_CONTA")), num(QStringLiteral("SALDO")), brancos(1147),
                                col(QStringLiteral("FINAL"))}};
    return p;
}

// Builds the profile step by step, as the runner will use it: the check of the registry, the
// clearing, the header, the builder, the check of what was staged, and the lines. Both checks are
// queries that return nothing when all is well; a row they do return is a finding and stops the
// run.
PerfilGeradorEcontas perfilSaldos()
{
    PerfilGeradorEcontas p;
    p.nome = QStringLiteral("Gera Saldos");
    p.apagaArquivoAnterior = true;
    p.verificacoesRegistro = {{QStringLiteral("SELECT UNDUNIFICADO AS O1, '' AS O2 FROM UNIDADEORCAMENTARIA "
                                              "WHERE UNDCODORGAOTCMPA IS NULL"),
                               QStringLiteral("Unidades"), QStringLiteral("Órgão"), QStringLiteral("Código"),
                               QStringLiteral("Órgão do tribunal ausente"), QString(), false, 0}};
    p.limpezaInicial = {QStringLiteral("DELETE FROM REG000"), QStringLiteral("DELETE FROM REG999")};
    // Clears by period and unit, because REG080 is shared between units: without the UG condition
    // a run for unit 1 would delete the rows of unit 3.
    p.limpezaPeriodo = [](ContextoEcontas &ctx, platform::Database &db, const QString &periodo) {
        db.exec(QStringLiteral("DELETE FROM REG080 WHERE REG000 = :P AND UG = :UG"),
                {{QStringLiteral("P"), periodo}, {QStringLiteral("UG"), ctx.CodigoUG}});
    };
    // The version is joined in two pieces because arg reads up to two digits after "%": in
    // "TST%101" it would see the marker %10 and a 1, giving TST20211. Joined afterwards it is
    // TST202101, nine characters, as wide as the BAL202100 of the real header.
    p.cabecalho = {[](const ContextoEcontas &ctx) { return ctx.codigoPeriodo(); },
                   [](int exercicio) { return QStringLiteral("TST%1").arg(exercicio) + QStringLiteral("01"); },
                   &PerfilLinha000()};
    // The condition accepts any year and period. The name must match the one the builder is
    // registered under in GeradorSaldos.
    p.construtores = {{[](int, const QString &) { return true; }, QStringLiteral("SaldoTeste")}};
    // Tests VELOTESTE, where saldo() keeps the signed amount as a number; SALDO holds the cents as
    // text and is only shown in the finding.
    p.verificacoesEscrituracao = {{QStringLiteral("SELECT COD_CONTA AS O1, SALDO AS O2 FROM REG080 "
                                                  "WHERE REG000 = :MENSAL AND UG = :UG AND VELOTESTE < 0"),
                                   QStringLiteral("Saldos"), QStringLiteral("REG080"), QStringLiteral("Saldo"),
                                   QStringLiteral("Saldo negativo"), QString(), false, 0}};
    RegistroGravacaoEcontas saldos;
    // The ORDER BY decides the order in the file: the builder stages 211110100 before 111110100.
    saldos.consulta = [](const ContextoEcontas &ctx) {
        return ConsultaEcontas{QStringLiteral("SELECT * FROM REG080 WHERE REG000 = :P AND UG = :UG ORDER BY COD_CONTA"),
                               {{QStringLiteral("P"), ctx.codigoPeriodo()}, {QStringLiteral("UG"), ctx.CodigoUG}}};
    };
    // The line's number comes from the context's counter, not from the 0000000099 that saldo()
    // stores.
    saldos.linha = [](const RegistroEcontas &r, const ContextoEcontas &ctx, int) {
        return ComporLinha(linhaSaldos(), r, {ctx.ContadorSequencial, 0, ctx.controles.exercicio});
    };
    p.gravacao.registros = {saldos};
    return p;
}

// A unit with its budget unit and the event tables, March 2021, the builder
// staging the balances it is given and the profile registered.
struct GeradorSaldos {
    AmbienteEcontas amb{2021};
    QTemporaryDir pasta;
    PerfilGeradorEcontas perfil = perfilSaldos();   // registered by reference: a test may change it first
    std::vector<std::pair<QString, double>> saldosDoConstrutor{{QStringLiteral("211110100"), 200.50},
                                                               {QStringLiteral("111110100"), 1500.00}};

    platform::Database &db() { return amb.db(); }

    GeradorSaldos()
    {
        amb.unidade(1, QStringLiteral("Prefeitura"), QStringLiteral("05105127000109"));
        // UNDCODORGAOTCMPA is filled in so that the registry check finds nothing. A test that
        // wants that check to fail adds a second budget unit without it.
        db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA) "
            "VALUES ('02', '01', '0201', '3');"
            "INSERT INTO ECONTAS_EVENTOS (EVENTO, EVENTOTCMPA, DESCRICAO) VALUES ('E1', '4911', 'Saldo');"
            "INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) "
            "VALUES ('E1', '111110100', 1, '4911');"));
        ContextoEcontas &c = amb.ctx;
        c.controles.exercicio = 2021;
        c.controles.periodoMensal = QStringLiteral("103 - Março");
        c.controles.dataInicio = QStringLiteral("01/03/2021");
        c.controles.dataFim = QStringLiteral("31/03/2021");
        c.controles.dataGeracao = QStringLiteral("05/04/2021");
        c.controles.nomeUnidade = QStringLiteral("Prefeitura");
        c.controles.pasta = pasta.path();
        c.CodigoUG = 1;
        c.CnpjDeclarante = QStringLiteral("05105127000109");
        // Reads saldosDoConstrutor when the builder runs, not here, so a test can still change the
        // balances after construction.
        amb.registra(QStringLiteral("SaldoTeste"), [this](ContextoEcontas &ctx) {
            for (const auto &[conta, valor] : saldosDoConstrutor)
                saldo(ctx.CodigoUG, ctx.codigoPeriodo(), conta, valor);
        });
        RegistraGeradorEcontas(perfil);
    }

    // Stages one row as the builder would, for any unit and period. SALDO takes cents, 200.50
    // becoming 20050; rounding matters because a product such as 1.15 * 100 falls just under 115
    // and truncation would lose a cent.
    void saldo(int ug, const QString &periodo, const QString &conta, double valor)
    {
        db().exec(QStringLiteral("INSERT INTO REG080 (TIPOREGISTRO, SEQUENCIAL, BRANCO1, ORGAO_UNIDADE_GESTORA, "
                                 "COD_EVENTO, COD_CONTA, SALDO, FINAL, REG000, VELOTESTE, UG) VALUES ('080', '0000000099', "
                                 "' ', '201', '4911', :CONTA, :SALDO, '*', :P, :V, :UG)"),
                  {{QStringLiteral("CONTA"), conta},
                   {QStringLiteral("SALDO"), QString::number(qRound64(valor * 100))},
                   {QStringLiteral("P"), periodo},
                   {QStringLiteral("V"), valor},
                   {QStringLiteral("UG"), ug}});
    }

    // Gives true for a run that went through and false for one that was stopped.
    bool gera()
    {
        return platform::runHandler([&] { ExecutaRotinaEcontas(QStringLiteral("Gera Saldos"), amb.ctx, db()); });
    }

    int achados(const QString &erro)
    {
        return amb.conta(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS WHERE MODULO = 'ECONTAS' AND ERRO = :E"),
                         {{QStringLiteral("E"), erro}});
    }

    // Repeats the unit's name, the full period text and the year set in the constructor; a change
    // there has to be made here too, or the tests would look for the wrong file.
    QString arquivo() const
    {
        return pasta.path() + QStringLiteral("/BELÉM_Prefeitura_103 - Março_2021_ECONTAS.TXT");
    }
};

// Starts from leftovers that must not reach the result: a staged row of the same month, a row of
// another unit and an old file under the same name.
TEST(PerfilGerador, ASecondProfileRunsThroughTheRunnerAndWritesItsFile)
{
    GeradorSaldos t;
    platform::Database &db = t.db();
    AmbienteEcontas &amb = t.amb;
    t.saldo(1, QStringLiteral("103"), QStringLiteral("999999999"), 1);   // an earlier run's row of the month goes
    t.saldo(3, QStringLiteral("103"), QStringLiteral("311110100"), 7);   // another unit's stays out
    QFile antigo(t.arquivo());
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("antigo");
    antigo.close();

    ASSERT_TRUE(t.gera()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(amb.chamadas, QStringList{QStringLiteral("SaldoTeste:1")});
    EXPECT_TRUE(amb.prompt.texts().isEmpty()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(readAll(t.arquivo()), readAll(fixturePath(QStringLiteral("econtas/perfil_saldos_2021_103.TXT"))));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG080 WHERE UG = 3")), 1);
    // Two rows are the two balances of the builder. A third would mean that the 999999999 row
    // survived the clearing.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM REG080 WHERE UG = 1")).toInt(), 2);
    EXPECT_EQ(BotoesGeradorEcontas(t.perfil, 2021, QStringLiteral("103")), QStringList{QStringLiteral("SaldoTeste")});
}

// The calls recorded show where each run stopped: none for the registry check, which comes before
// the builder, and one for the booking check, which needs the staged rows. Either way there is one
// finding, one report and no file.
TEST(PerfilGerador, EachCheckOfTheProfileLogsItsRowAndStopsTheRunWithoutAFile)
{
    struct Caso {
        const char *nome;
        std::function<void(GeradorSaldos &)> falha;
        QString erro;
        QStringList chamadas;
    };
    const std::vector<Caso> casos = {
        {"registry check before the builder",
         [](GeradorSaldos &t) {
             t.db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO) "
                                        "VALUES ('09', '09', '0909')"));
         },
         QStringLiteral("Órgão do tribunal ausente"), {}},
        {"booking check after the builder",
         [](GeradorSaldos &t) { t.saldosDoConstrutor.push_back({QStringLiteral("211110200"), -3.25}); },
         QStringLiteral("Saldo negativo"), {QStringLiteral("SaldoTeste:1")}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A fresh environment for each case; findings, reports and calls of the previous one would
        // otherwise add to the counts.
        GeradorSaldos t;
        caso.falha(t);
        EXPECT_FALSE(t.gera());
        EXPECT_EQ(t.achados(caso.erro), 1);
        EXPECT_EQ(t.amb.relatorios, 1);
        EXPECT_EQ(t.amb.chamadas, caso.chamadas);
        EXPECT_FALSE(QFile::exists(t.arquivo()));
    }
}

}

TEST(PerfilGerador, ALayoutWhoseHeaderRecordsTakeNumbersNumbersItsLinesOnFromThem)
{
    // The header numbered on from an earlier period, one record of the
    // header's own after the persons, the lines after it.
    GeradorSaldos t;
    // The runner reads this same object, so the hooks and settings put in now take effect in the
    // run.
    PerfilGeradorEcontas &p = t.perfil;
    QStringList ordem;
    p.antesDoCabecalho = [&](ContextoEcontas &ctx, platform::Database &, const QString &periodo) {
        ordem << QStringLiteral("antes:%1:%2").arg(periodo).arg(ctx.ContadorSequencial);
        ctx.ContadorSequencial = 40;
    };
    p.aposResponsaveis = [&](ContextoEcontas &ctx, platform::Database &) {
        ordem << QStringLiteral("após:%1").arg(ctx.LinhasArquivo.size());
        ++ctx.ContadorSequencial;
    };
    // Without the restart the lines go on from the header's count. The header takes 40 and leaves
    // the counter at 41, the hook uses that one up, and the two balances and the trailer get 42,
    // 43 and 44.
    p.gravacao.reiniciaSequencia = false;
    ASSERT_TRUE(t.gera()) << t.amb.prompt.texts().join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(ordem, (QStringList{QStringLiteral("antes:103:1"), QStringLiteral("após:1")}));
    QStringList numeros;
    // The first 13 characters are the record type and the ten digits of its number. Splitting
    // leaves an empty piece after a final line break, which is skipped.
    for (const QByteArray &linha : readAll(t.arquivo()).split('\n'))
        if (!linha.isEmpty())
            numeros << QString::fromLatin1(linha.left(13));
    EXPECT_EQ(numeros, (QStringList{QStringLiteral("0000000000040"), QStringLiteral("0800000000042"),
                                    QStringLiteral("0800000000043"), QStringLiteral("9990000000044")}));
}
