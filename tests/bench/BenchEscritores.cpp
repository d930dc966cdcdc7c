// The writers' benchmark: a synthetic month of N source rows for kinds of
// different shapes, each writer timed against its floor (the bare SELECT of
// every row and column it reads, one prepared INSERT per staged row in one
// transaction, and the lines written to a file), measured in the same run on
// the same rows. Prints one line per kind; run by scripts/bench-writers.sh.
//   bench_escritores N [part of a kind's name]
#include "BenchPiso.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "sim/blocks/SimCreditos.h"
#include "sim/blocks/SimRemanejamentos.h"
#include "sim/blocks/despesa/EmpenhosSim.h"
#include "sim/core/SimContexto.h"
#include "TestSupport.h"
#include "ClienteFirebird.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <sys/resource.h>
#include <cstdio>
#include <functional>
#include <limits>

namespace {

using bench::picoMemoriaKb;

void exec(platform::Database &db, const QString &sql) { db.exec(sql); }

// N detail lines of May 2023, half reallocations ('W', RT/DT) and half
// supplementary, special and extraordinary credits (CA), one decree per 50
// lines, 200 appropriations and 20 sources; N commitments of May 2023 (NE)
// over the 200 appropriations, 10 units, 500 creditors and 20 natures.
void municipio(platform::Database &db, int n)
{
    platform::inTransaction(db, [&] {
        exec(db, QStringLiteral("INSERT INTO LEIMUNICIPAL (LEICOD, LEINUMERO, LEIDATA) VALUES (7, '123/2023', '2023-01-02')"));
        auto fonte = db.query(QStringLiteral("INSERT INTO FONTERECURSO (FONCOD, FONCODORIGINAL) VALUES (:F, :O)"));
        for (int f = 0; f < 20; ++f)
            fonte.bind(QStringLiteral("F"), QString::number(10 + f))
                .bind(QStringLiteral("O"), QStringLiteral("15000000%1").arg(10 + f))
                .exec();
        auto dot = db.query(QStringLiteral(
            "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) "
            "VALUES (:R, '02', :U, '04', '122', '0001', '2', :P, '0000', '33903900')"));
        for (int d = 0; d < 200; ++d)
            dot.bind(QStringLiteral("R"), 100 + d)
                .bind(QStringLiteral("U"), QStringLiteral("%1").arg(d % 10 + 1, 2, 10, QChar(u'0')))
                .bind(QStringLiteral("P"), QStringLiteral("%1").arg(d, 3, 10, QChar(u'0')))
                .exec();
        auto decreto = db.query(QStringLiteral("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO, "
                                               "CRANUMERODECRETO, CRALEI) VALUES (:C, :D, :N, 7)"));
        for (int c = 0; c <= n / 50; ++c)
            decreto.bind(QStringLiteral("C"), c + 1)
                .bind(QStringLiteral("D"), QDate(2023, 5, 1 + c % 28))
                .bind(QStringLiteral("N"), QStringLiteral("%1/2023").arg(c + 1))
                .exec();
        auto linha = db.query(QStringLiteral(
            "INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADFONTERECURSO, "
            "CADFONTE, CADSUPERAVIT, CADEXCESSO, CADCREDITO, CADANULACAO, CADVALOR) "
            "VALUES (:C, :D, :T, :R, :F, '1', 10.25, 0, 5, 0, 15.25)"));
        const char *tipos[] = {"W", "S", "W", "E", "W", "X"};
        for (int i = 0; i < n; ++i)
            linha.bind(QStringLiteral("C"), i + 1)
                .bind(QStringLiteral("D"), i / 50 + 1)
                .bind(QStringLiteral("T"), QString::fromLatin1(tipos[i % 6]))
                .bind(QStringLiteral("R"), 100 + i % 200)
                .bind(QStringLiteral("F"), QString::number(10 + i % 20))
                .exec();

        exec(db, QStringLiteral("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (6, 'CE')"));
        exec(db, QStringLiteral("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (1, 6, 'CIDADE')"));
        auto unidade = db.query(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('02', :U, 1)"));
        auto ordenador = db.query(QStringLiteral("INSERT INTO SIM_OD109 (OD_CODIGO_ORGAO, OD_CODIGO_UNIDADE, "
                                                 "OD_DATA_INICIO_GESTAO, OD_CPF) VALUES ('02', :U, 20230101, :C)"));
        for (int u = 1; u <= 10; ++u) {
            const QString codigo = QStringLiteral("%1").arg(u, 2, 10, QChar(u'0'));
            unidade.bind(QStringLiteral("U"), codigo).exec();
            ordenador.bind(QStringLiteral("U"), codigo).bind(QStringLiteral("C"), QStringLiteral("123456789%1").arg(codigo)).exec();
        }
        auto natureza = db.query(QStringLiteral("INSERT INTO NATUREZADESPESA (NATCOD) VALUES (:N)"));
        for (int k = 0; k < 20; ++k)
            natureza.bind(QStringLiteral("N"), QStringLiteral("339030%1").arg(k, 2, 10, QChar(u'0'))).exec();
        auto pessoa = db.query(QStringLiteral(
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, PESUF) "
            "VALUES (:P, :N, 1, '11222333000181', 'RUA A 10', 'CENTRO', '60010000', 1, 'CE')"));
        for (int p = 1; p <= 500; ++p)
            pessoa.bind(QStringLiteral("P"), p).bind(QStringLiteral("N"), QStringLiteral("FORNECEDOR %1").arg(p)).exec();
        auto empenho = db.query(QStringLiteral(
            "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPFUNCAO, EMPSUBFUNCAO, "
            "EMPPROGRAMA, EMPPA, EMPSUBPA, EMPNATUREZA, EMPMODALIDADE, EMPHISTORICO, EMPDOTACAO, EMPVALOR, "
            "EMPFONTERECURSO, EMPPESSOA) VALUES (:C, :N, '02', :U, :D, '04', '122', '0001', '2001', '0000', :NAT, "
            "'O', 'Compra de material', :R, 10.5, :F, :P)"));
        for (int i = 0; i < n; ++i)
            empenho.bind(QStringLiteral("C"), i + 1)
                .bind(QStringLiteral("N"), QStringLiteral("%1").arg(i + 1, 6, 10, QChar(u'0')))
                .bind(QStringLiteral("U"), QStringLiteral("%1").arg(i % 200 % 10 + 1, 2, 10, QChar(u'0')))
                .bind(QStringLiteral("D"), QDate(2023, 5, 1 + i % 28))
                .bind(QStringLiteral("NAT"), QStringLiteral("339030%1").arg(i % 20, 2, 10, QChar(u'0')))
                .bind(QStringLiteral("R"), 100 + i % 200)
                .bind(QStringLiteral("F"), QString::number(10 + i % 20))
                .bind(QStringLiteral("P"), 1 + i % 500)
                .exec();
    });
}

// The floor: every row and column the writer reads, joined; one prepared
// insert per row into a scratch copy of the history table in one
// transaction; the lines written to a file.
double piso(platform::Database &db, const QString &selecao, const QString &tabela, const QString &pasta, int &linhas,
            bool cliente = false)
{
    const QString copia = tabela + (cliente ? QStringLiteral("_PISOC") : QStringLiteral("_PISO"));
    // A table of the same columns, without keys.
    QStringList colunas;
    {
        auto q = db.query(QStringLiteral("SELECT FIRST 0 * FROM ") + tabela);
        q.exec();
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            colunas << r.fieldName(i);
    }
    QStringList definicoes;
    for (const QString &c : colunas)
        definicoes << c + QStringLiteral(" VARCHAR(120)");
    db.execSchema(QStringLiteral("CREATE TABLE %1 (%2)").arg(copia, definicoes.join(QStringLiteral(", "))));
    QStringList parametros;
    for (int i = 0; i < colunas.size(); ++i)
        parametros << QStringLiteral(":P%1").arg(i);

    QElapsedTimer relogio;
    relogio.start();
    QStringList saida;
    if (cliente) {
        // Straight on the client library: the insert takes the select's message.
        // As many columns as both have (the layer's loop fills the rest again
        // from the first ones).
        const int campos = [&] {
            auto s = db.query(selecao);
            s.exec();
            return s.columnCount();
        }();
        const QStringList usadas = colunas.mid(0, std::min(int(colunas.size()), campos));
        QStringList marcas;
        for (int i = 0; i < usadas.size(); ++i)
            marcas << QStringLiteral("?");
        bench::ClienteFirebird c(db.settings().database);
        c.inicia();
        c.varre(selecao, &saida,
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(copia, usadas.join(u','), marcas.join(u',')),
                std::numeric_limits<qint64>::max());
        c.confirma();
        platform::writeAnsiLines(QDir(pasta).filePath(QStringLiteral("PISOC.TXT")), saida);
        linhas = saida.size();
        return relogio.nsecsElapsed() / 1e9;
    }
    platform::inTransaction(db, [&] {
        auto s = db.query(selecao);
        s.exec();
        auto ins = db.query(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(copia, parametros.join(u',')));
        const int campos = s.columnCount();
        while (s.next()) {
            QString l;
            for (int i = 0; i < colunas.size(); ++i) {
                const QVariant v = s.value(i % campos);
                ins.bind(parametros[i], v);
                l += v.toString() + u',';
            }
            ins.exec();
            saida << l;
        }
    });
    platform::writeAnsiLines(QDir(pasta).filePath(QStringLiteral("PISO.TXT")), saida);
    linhas = saida.size();
    return relogio.nsecsElapsed() / 1e9;
}

struct Caso {
    const char *nome;
    std::function<void(SimContexto &, platform::Database &)> escritor;
    QString tabela;
    QString selecao;   // what the writer reads, in one statement
    int exercicio = 2023;   // before 2023: the older window's whole-entity run of that year
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 1000;
    testing_support::TempDatabase t;
    municipio(t.db(), n);
    const QString pasta = t.folder() + QStringLiteral("/saida");
    QDir().mkpath(pasta);

    const QString detalhes = QStringLiteral(
        "SELECT D.*, N.CRADATADECRETO, N.CRALEI, N.CRANUMERODECRETO, L.LEINUMERO, L.LEIDATA, O.*, F.FONCODORIGINAL "
        "FROM CREDITOADICIONALDETALHE D JOIN CREDITOADICIONAL N ON D.CADCREDITOADICIONAL = N.CRACOD "
        "LEFT JOIN LEIMUNICIPAL L ON L.LEICOD = N.CRALEI LEFT JOIN DOTACOES O ON O.DOTREDUZIDO = D.CADDOTACAO "
        "LEFT JOIN FONTERECURSO F ON F.FONCOD = D.CADFONTERECURSO "
        "WHERE EXTRACT(MONTH FROM N.CRADATADECRETO) = 5 AND D.CADTIPO IN (%1)");
    std::vector<Caso> casos{
        {"RT (remanejamentos, origem)", B703Click, QStringLiteral("SIM_RT703"), detalhes.arg(QStringLiteral("'W'"))},
        {"DT (remanejamentos, destino)", B704Click, QStringLiteral("SIM_DT704"), detalhes.arg(QStringLiteral("'W'"))},
        {"CA (aberturas de crédito)", CA2015Click, QStringLiteral("SIM_CA701"),
         detalhes.arg(QStringLiteral("'E', 'X', 'S'"))},
        {"NE (empenhos)", NE2018Click, QStringLiteral("SIM_NE601"),
         QStringLiteral("SELECT N.NATEVENTOPCASP, E.*, P.*, C.CIDADEDESC, F.FONVINCULACAO, F.FONESPECIFICACAO, O.* "
                        "FROM EMPENHO E JOIN PESSOA P ON E.EMPPESSOA = P.PESCOD "
                        "JOIN NATUREZADESPESA N ON N.NATCOD = E.EMPNATUREZA "
                        "JOIN UNIDADEORCAMENTARIA U ON E.EMPORGAO = U.UNDCODORGAO AND E.EMPUNIDADE = U.UNDCODIGO "
                        "LEFT JOIN CIDADE C ON C.CIDADECOD = P.PESCIDADE "
                        "LEFT JOIN FONTERECURSO F ON F.FONCOD = E.EMPFONTERECURSO "
                        "LEFT JOIN DOTACOES O ON O.DOTREDUZIDO = E.EMPDOTACAO "
                        "WHERE EXTRACT(MONTH FROM E.EMPDATA) = 5")},
    };
    // The older window's commitments: every commitment of the month with its creditor.
    const QString empenhosAntigos = QStringLiteral(
        "SELECT E.*, P.*, C.CIDADEDESC FROM EMPENHO E JOIN PESSOA P ON E.EMPPESSOA = P.PESCOD "
        "LEFT JOIN CIDADE C ON C.CIDADECOD = P.PESCIDADE WHERE EXTRACT(MONTH FROM E.EMPDATA) = 5");
    casos.push_back({"NE 2015 (janela antiga)", NE2015Click, QStringLiteral("SIM_NE601"), empenhosAntigos, 2016});
    casos.push_back({"NE 601 (janela antiga)", NE601Click, QStringLiteral("SIM_NE601"), empenhosAntigos, 2014});
    // The floor twice: through the layer, and straight on the client library.
    std::printf("N=%d\n%-32s %10s %12s %12s %8s %12s %8s %10s\n", n, "tipo", "linhas", "escritor/lin", "piso/lin",
                "razao", "pisoAPI/lin", "razaoAPI", "pico(MB)");
    // A second argument keeps only the kinds whose name contains it.
    const QString filtro = argc > 2 ? QString::fromUtf8(argv[2]) : QString();
    for (const Caso &c : casos) {
        if (!filtro.isEmpty() && !QString::fromUtf8(c.nome).contains(filtro))
            continue;
        SimContexto ctx;
        ctx.CodigoMunicipio = QStringLiteral("027");
        ctx.Competencia = QStringLiteral("05%1").arg(c.exercicio);
        ctx.Exercicio = c.exercicio;
        ctx.GovernoAtual = c.exercicio >= 2023 ? 1 : 0;
        ctx.TipoGovernoSim = 1;
        ctx.TipoEntidadeSim = 1;
        ctx.PorGoverno = c.exercicio >= 2023;
        ctx.PastaSaida = pasta;
        QElapsedTimer relogio;
        relogio.start();
        c.escritor(ctx, t.db());
        const double escritor = relogio.nsecsElapsed() / 1e9;
        const int linhas = ctx.LinhasArquivoSim.size();
        ctx.LinhasArquivoSim.clear();
        int linhasPiso = 0;
        const double chao = piso(t.db(), c.selecao, c.tabela, pasta, linhasPiso);
        int linhasCliente = 0;
        const double chaoCliente = piso(t.db(), c.selecao, c.tabela, pasta, linhasCliente, true);
        const double div = linhas > 0 ? linhas : 1;
        std::printf("%-32s %10d %10.1fus %10.1fus %8.2f %10.1fus %8.2f %10.1f\n", c.nome, linhas, escritor / div * 1e6,
                    chao / (linhasPiso > 0 ? linhasPiso : 1) * 1e6, linhasPiso ? escritor / chao : 0.0,
                    chaoCliente / (linhasCliente > 0 ? linhasCliente : 1) * 1e6,
                    linhasCliente ? escritor / chaoCliente : 0.0, picoMemoriaKb() / 1024.0);
        std::fflush(stdout);
    }
    return 0;
}
