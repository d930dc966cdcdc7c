// The e-Contas builders' benchmark: a synthetic March 2021 of N commitment
// annulments and N liquidation annulments; each builder's click timed
// against its floor (the bare SELECT of every document row it reads and one
// prepared INSERT per staged row, every column bound, in one transaction),
// measured in the same run on the same rows. Run by scripts/bench-econtas.sh.
#include "econtas/ContextoEcontas.h"
#include "econtas/EcontasGerar.h"
#include "econtas/Gera2018Econtas.h"
#include "econtas/LancamentosEcontas.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlRecord>
#include <sys/resource.h>
#include <cstdio>
#include <map>

namespace {

long picoMemoriaKb()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

void exec(platform::Database &db, const QString &sql) { db.exec(sql); }

// 10 budget units of managing unit 1, 200 appropriations, 500 creditors, 20
// natures, 1,000 commitments over 5 cost centres whose standard history's
// cancel and liquidation events move two accounts each; N annulments of each
// kind over the month; the unit's signatories for the month.
void municipio(platform::Database &db, int n)
{
    platform::inTransaction(db, [&] {
        exec(db, QStringLiteral("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (1, 'PREFEITURA')"));
        exec(db, QStringLiteral("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'GESTAO')"));
        exec(db, QStringLiteral("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNOME) VALUES ('P1', 'MANUTENCAO')"));
        exec(db, QStringLiteral("INSERT INTO NBCASP_HIST_PADRAO (CODIGO, EVENTO_CANC_EMPENHO, HP_CANC_EMEPENHO, "
                                "EVENTO_LIQUIDACAO, HP_LIQUIDACAO) VALUES (1, '5001', '50011', '3001', '30011')"));
        for (const char *sql :
             {"INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) VALUES ('E1', '52211010000', 1, '5001')",
              "INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) VALUES ('E1', '62211010000', 2, '5001')",
              "INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) VALUES ('E2', '52211010000', 1, '3001')",
              "INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) VALUES ('E2', '62211010000', 2, '3001')",
              "INSERT INTO NBCASP_PCASP (CODIGO) VALUES ('522110100')", "INSERT INTO NBCASP_PCASP (CODIGO) VALUES ('622110100')"})
            exec(db, QString::fromLatin1(sql));
        auto centro = db.query(QStringLiteral("INSERT INTO CENTROCUSTO (CENCOD, CENCODHP) VALUES (:C, 1)"));
        for (int c = 1; c <= 5; ++c)
            centro.bind(QStringLiteral("C"), c).exec();
        auto unidade = db.query(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDTIPOADM, "
                                               "UNDCODORGAOTCMPA) VALUES ('02', :U, 1, :T)"));
        auto ligacao = db.query(QStringLiteral(
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', :U)"));
        auto assinatura = db.query(QStringLiteral(
            "INSERT INTO REG010 (TIPOREGISTRO, SEQUENCIAL, ORGAO_UNIDADE_GESTORA, CPF, DATA_INICIAL, DATA_FINAL, "
            "IND_TIPO_CARGO, REG000) VALUES ('010', :S, :O, :C, '01012021', '31122021', :T, '103')"));
        for (int u = 1; u <= 10; ++u) {
            const QString codigo = QStringLiteral("%1").arg(u, 2, 10, QChar(u'0'));
            unidade.bind(QStringLiteral("U"), codigo).bind(QStringLiteral("T"), QString::number(u)).exec();
            ligacao.bind(QStringLiteral("U"), codigo).exec();
            for (int cargo = 1; cargo <= 2; ++cargo)
                assinatura.bind(QStringLiteral("S"), QStringLiteral("%1").arg(u * 2 + cargo, 10, 10, QChar(u'0')))
                    .bind(QStringLiteral("O"), QStringLiteral("%1").arg(u, 10, 10, QChar(u'0')))
                    .bind(QStringLiteral("C"), QStringLiteral("1234567890%1").arg(cargo))
                    .bind(QStringLiteral("T"), QString::number(cargo))
                    .exec();
        }
        auto dot = db.query(QStringLiteral(
            "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTNUMIDENT) VALUES (:R, '02', :U, '04', '122', '0001', '2', :P, 'P1')"));
        auto fonte = db.query(QStringLiteral("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (:R, :R, '1001')"));
        for (int d = 0; d < 200; ++d) {
            dot.bind(QStringLiteral("R"), 100 + d)
                .bind(QStringLiteral("U"), QStringLiteral("%1").arg(d % 10 + 1, 2, 10, QChar(u'0')))
                .bind(QStringLiteral("P"), QStringLiteral("%1").arg(d, 3, 10, QChar(u'0')))
                .exec();
            fonte.bind(QStringLiteral("R"), 100 + d).exec();
        }
        auto natureza = db.query(QStringLiteral("INSERT INTO NATUREZADESPESA (NATCOD, NATCOD_TCMPA) VALUES (:N, :T)"));
        for (int k = 0; k < 20; ++k)
            natureza.bind(QStringLiteral("N"), QStringLiteral("339030%1").arg(k, 2, 10, QChar(u'0')))
                .bind(QStringLiteral("T"), QStringLiteral("33903000%1").arg(k, 2, 10, QChar(u'0')))
                .exec();
        auto pessoa = db.query(QStringLiteral(
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ) VALUES (:P, :N, 1, '11222333000181')"));
        for (int p = 1; p <= 500; ++p)
            pessoa.bind(QStringLiteral("P"), p).bind(QStringLiteral("N"), QStringLiteral("FORNECEDOR %1").arg(p)).exec();
        auto empenho = db.query(QStringLiteral(
            "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPDOTACAO, EMPPESSOA, EMPMODALIDADE, "
            "EMPNATUREZA, EMPCENTROCUSTO) VALUES (:C, :N, '2021-01-04', 100000, :R, :P, 'O', :NAT, :CC)"));
        auto liquidacao = db.query(QStringLiteral(
            "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQHISTORICO) "
            "VALUES (:C, :C, '2021-02-01', 50000, 'Liquidacao de material')"));
        for (int i = 1; i <= 1000; ++i) {
            empenho.bind(QStringLiteral("C"), i)
                .bind(QStringLiteral("N"), QStringLiteral("%1").arg(i, 6, 10, QChar(u'0')))
                .bind(QStringLiteral("R"), 100 + i % 200)
                .bind(QStringLiteral("P"), 1 + i % 500)
                .bind(QStringLiteral("NAT"), QStringLiteral("339030%1").arg(i % 20, 2, 10, QChar(u'0')))
                .bind(QStringLiteral("CC"), 1 + i % 5)
                .exec();
            liquidacao.bind(QStringLiteral("C"), i).exec();
        }
        // What the whole run needs besides the documents: the events, each
        // budget unit's officer and the unit's accountant, the sub-elements of
        // the liquidations and the balances of February.
        exec(db, QStringLiteral("INSERT INTO ECONTAS_EVENTOS (EVENTO, EVENTOTCMPA, DESCRICAO) VALUES ('E1', '5001', 'Anulacao')"));
        exec(db, QStringLiteral("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF, PESTELEFONE, PESEMISSAORG) "
                                "VALUES (900, 'ORDENADOR', 2, '12345678901', '9132220000', '2000-01-01')"));
        exec(db, QStringLiteral("INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO, "
                                "UGAINICIO) VALUES (1, 1, 900, 1, '2021-01-01')"));
        exec(db, QStringLiteral("INSERT INTO REG080 (TIPOREGISTRO, REG000, UG, FINAL) VALUES ('080', '102', 1, '*')"));
        auto ordenador = db.query(QStringLiteral("INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, "
                                                 "UOOINICIO) VALUES ('02', :U, 900, '01', '2021-01-01')"));
        for (int u = 1; u <= 10; ++u)
            ordenador.bind(QStringLiteral("U"), QStringLiteral("%1").arg(u, 2, 10, QChar(u'0'))).exec();
        exec(db, QStringLiteral("UPDATE DOTACOES SET DOTELEMENTO = '33903000'"));
        exec(db, QStringLiteral("INSERT INTO LIQUIDACAOSUBELEMENTO (LISLIQUIDACAO, LISPLANOCONTAS, LISVALOR) "
                                "SELECT LIQCOD, '33903000', LIQVALOR FROM LIQUIDACAO"));

        auto anulaEmpenho = db.query(QStringLiteral(
            "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR, EMANOTA, EMAHISTORICO) "
            "VALUES (:C, :E, :D, 1.25, :N, 'Anulacao de saldo do empenho')"));
        auto anulaLiquidacao = db.query(QStringLiteral(
            "INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) VALUES (:C, :L, :D, 2.5)"));
        for (int i = 1; i <= n; ++i) {
            const QDate dia(2021, 3, 1 + i % 31);
            anulaEmpenho.bind(QStringLiteral("C"), i)
                .bind(QStringLiteral("E"), 1 + i % 1000)
                .bind(QStringLiteral("D"), dia)
                .bind(QStringLiteral("N"), QString::number(i))
                .exec();
            anulaLiquidacao.bind(QStringLiteral("C"), i).bind(QStringLiteral("L"), 1 + i % 1000).bind(QStringLiteral("D"), dia).exec();
        }
    });
}

// The floor: the document rows read with everything the builder joins, and
// per document as many prepared inserts of every column of the entry row as
// the builder stages (two entry rows and the lot), in one transaction.
double piso(platform::Database &db, const QString &selecao, int linhasPorDocumento, int &linhas)
{
    const QStringList &colunas = ColunasLinha100Econtas();
    QStringList parametros;
    for (int i = 0; i < colunas.size(); ++i)
        parametros << QStringLiteral(":P%1").arg(i);
    QElapsedTimer relogio;
    relogio.start();
    linhas = 0;
    platform::inTransaction(db, [&] {
        auto s = db.query(selecao);
        s.exec();
        auto ins = db.query(QStringLiteral("INSERT INTO REG100 (%1) VALUES (%2)").arg(colunas.join(u','), parametros.join(u',')));
        const int campos = s.columnCount();
        while (s.next()) {
            for (int k = 0; k < linhasPorDocumento; ++k) {
                for (int i = 0; i < colunas.size(); ++i) {
                    const QString c = colunas.at(i);
                    if (c == QLatin1String("VELOTESTE") || c == QLatin1String("UG"))
                        ins.bind(parametros[i], 1);
                    else if (c == QLatin1String("DTINI") || c == QLatin1String("DTFIM"))
                        ins.bind(parametros[i], QDate(2021, 3, 1));
                    else
                        ins.bind(parametros[i], s.value(i % campos).toString().left(1));
                }
                ins.exec();
                ++linhas;
            }
        }
    });
    const double segundos = relogio.nsecsElapsed() / 1e9;
    db.exec(QStringLiteral("DELETE FROM REG100"));
    return segundos;
}

ContextoEcontas contextoMarco()
{
    ContextoEcontas ctx;
    ctx.controles.exercicio = 2021;
    ctx.controles.periodoMensal = QStringLiteral("103 - Março");
    ctx.controles.indiceMensal = 2;
    ctx.controles.dataInicio = QStringLiteral("01/03/2021");
    ctx.controles.dataFim = QStringLiteral("31/03/2021");
    ctx.controles.dataGeracao = QStringLiteral("05/04/2021");
    ctx.controles.codigoMunicipio = QStringLiteral("150140");
    ctx.controles.nomeMunicipio = QStringLiteral("MUNICIPIO");
    ctx.controles.nomeUnidade = QStringLiteral("PREFEITURA");
    ctx.CodigoUG = 1;
    ctx.DataInicial = QDate(2021, 3, 1);
    ctx.DataFinal = QDate(2021, 3, 31);
    return ctx;
}

// The whole "Gera 2018" run of the month with the two builders built so far
// (the other routines of its order registered as doing nothing), each
// routine's time; its floor: the two builders' floors and the staged rows
// read in the file's order and written as lines.
void geracaoCompleta(testing_support::TempDatabase &t, int n)
{
    platform::Database &db = t.db();
    const QString pasta = t.folder() + QStringLiteral("/saida");
    QDir().mkpath(pasta);
    std::map<QString, double> tempos;
    RegistraConstrutoresEcontas();
    RegistraGera2018Econtas();
    for (const QString &b : BotoesGera2018(2021, QStringLiteral("103")) + QStringList{QStringLiteral("AtzRef090")})
        if (!RotinasEcontas().count(b))
            RegistraRotinaEcontas(b, [](ContextoEcontas &, platform::Database &) {});
    for (auto &[nome, rotina] : RotinasEcontas())
        rotina = [nome = nome, r = rotina, &tempos](ContextoEcontas &c, platform::Database &d) {
            QElapsedTimer relogio;
            relogio.start();
            r(c, d);
            tempos[nome] += relogio.nsecsElapsed() / 1e9;
        };
    double piso = 0;
    int linhasPiso = 0;
    for (const QString &botao : {QStringLiteral("NBCEMP"), QStringLiteral("NBaLIQ")}) {
        const PasseConstrutorEcontas &p = ConstrutorEcontas(botao).passes.front();
        QString selecao = p.sqlDocumentos + QStringLiteral(" AND EXISTS (SELECT 1 FROM UND_ORC_UND_GES G WHERE G.UOGORGAO = %1 "
                                                           "AND G.UOGUNIDADE = %2 AND G.UOGUNIDADEGESTORA = 1)")
                                                .arg(p.orgaoDocumento, p.unidadeDocumento)
                          + p.ordemDocumentos;
        selecao.replace(QStringLiteral(":DTI"), QStringLiteral("'2021-03-01'"));
        selecao.replace(QStringLiteral(":DTF"), QStringLiteral("'2021-03-31'"));
        int linhas = 0;
        piso += ::piso(db, selecao, 3, linhas);
        linhasPiso += linhas;
    }

    ContextoEcontas ctx = contextoMarco();
    ctx.controles.pasta = pasta;
    QElapsedTimer relogio;
    relogio.start();
    const bool terminou = platform::runHandler([&] { ExecutaRotinaEcontas(QStringLiteral("Gera 2018"), ctx, db); });
    const double tempo = relogio.nsecsElapsed() / 1e9;
    const long memoria = picoMemoriaKb();

    // The writer's floor: the staged rows in the file's order, as lines.
    QElapsedTimer escrita;
    escrita.start();
    {
        auto s = db.query(QStringLiteral("SELECT * FROM REG100 WHERE REG000 = '103' AND UG = 1 "
                                         "ORDER BY REG090, TIPOREGISTRO, SEQUENCIAL, OPERACAO_CONTABIL"));
        s.exec();
        platform::AnsiLines saida;
        const int campos = s.columnCount();
        while (s.next()) {
            QString l;
            for (int i = 0; i < campos; ++i)
                l += s.value(i).toString();
            saida << l;
        }
        platform::writeAnsiFile(QDir(pasta).filePath(QStringLiteral("PISO.TXT")), saida);
    }
    piso += escrita.nsecsElapsed() / 1e9;

    std::printf("%-10s %8d %8d %10.2f %10.2f %8.2f %10ld%s\n", "Gera 2018", n, int(ctx.LinhasArquivo.size()), tempo, piso,
                piso > 0 ? tempo / piso : 0.0, memoria, terminou ? "" : "  (interrompida)");
    for (const auto &[nome, segundos] : tempos)
        if (segundos >= 0.005)
            std::printf("  %-12s %10.2f\n", qPrintable(nome), segundos);
    std::printf("  (o piso gravou %d linhas)\n", linhasPiso);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 1000;
    testing_support::TempDatabase t;
    municipio(t.db(), n);

    std::printf("%-10s %8s %8s %10s %10s %8s %10s\n", "rotina", "docs", "linhas", "tempo(s)", "piso(s)", "razao",
                "memoria(kb)");
    for (const QString &botao : {QStringLiteral("NBCEMP"), QStringLiteral("NBaLIQ")}) {
        const DescricaoConstrutorEcontas &d = ConstrutorEcontas(botao);
        const PasseConstrutorEcontas &p = d.passes.front();
        QString selecao = p.sqlDocumentos
                          + QStringLiteral(" AND EXISTS (SELECT 1 FROM UND_ORC_UND_GES G WHERE G.UOGORGAO = %1 AND "
                                           "G.UOGUNIDADE = %2 AND G.UOGUNIDADEGESTORA = 1)")
                                .arg(p.orgaoDocumento, p.unidadeDocumento)
                          + p.ordemDocumentos;
        selecao.replace(QStringLiteral(":DTI"), QStringLiteral("'2021-03-01'"));
        selecao.replace(QStringLiteral(":DTF"), QStringLiteral("'2021-03-31'"));
        int linhasPiso = 0;
        const double tempoPiso = piso(t.db(), selecao, 3, linhasPiso);

        ContextoEcontas ctx;
        ctx.controles.exercicio = 2021;
        ctx.controles.periodoMensal = QStringLiteral("103 - Março");
        ctx.CodigoUG = 1;
        ctx.DataInicial = QDate(2021, 3, 1);
        ctx.DataFinal = QDate(2021, 3, 31);
        QElapsedTimer relogio;
        relogio.start();
        ExecutaConstrutorEcontas(d, ctx, t.db());
        const double tempo = relogio.nsecsElapsed() / 1e9;
        const int linhas = t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM REG100")).toInt();
        t.db().exec(QStringLiteral("DELETE FROM REG100"));
        std::printf("%-10s %8d %8d %10.2f %10.2f %8.2f %10ld\n", qPrintable(botao), n, linhas, tempo, tempoPiso,
                    tempoPiso > 0 ? tempo / tempoPiso : 0.0, picoMemoriaKb());
        if (linhas != linhasPiso)
            std::printf("  (o piso gravou %d linhas)\n", linhasPiso);
    }
    geracaoCompleta(t, n);
    return 0;
}
