// The e-Contas run's benchmark: a March 2021 of N documents made by the month
// generator; each builder's click timed against its floor (the count it runs
// for its progress bar, the bare SELECT of every document row it reads and one
// prepared INSERT per staged row, every column bound, in one transaction),
// then the whole "Gera 2018" run of the month, consolidated, with each
// routine's time, and the annual run of 2021 and the "Gera PCASP" run of the
// quadrimester that holds the month; then 2013 on the old plan of accounts
// ("Gera Ug"): a first quadrimester over a March 2013 of N documents, and a
// year over a November 2013 of N documents, its three quadrimesters in turn
// and its annual file ("Balanco").
// Run by scripts/bench-econtas.sh; "bench_econtas N builder..." measures only
// the builders named; "bench_econtas N --quadrimestre" the first quadrimester
// of 2016 ("Gera 2015") over a March 2016 of N documents; "--antigo" the 2013
// runs alone; "--pcasp" the "Gera PCASP" run alone.
#include "BenchPiso.h"
#include "econtas/BalancoAntigoEcontas.h"
#include "econtas/BalancoEcontas.h"
#include "econtas/ContextoEcontas.h"
#include "econtas/EcontasGerar.h"
#include "econtas/Gera2015Econtas.h"
#include "econtas/Gera2018Econtas.h"
#include "econtas/GeraUgEcontas.h"
#include "econtas/GeraPlanoSetorPublicoEcontas.h"
#include "econtas/LancamentosEcontas.h"
#include "econtas/ModeloEcontas.h"
#include "econtas/SaldosEcontas.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "demo/GeradorMesSim.h"
#include "schema/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QSqlRecord>
#include <sys/resource.h>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>

namespace {

using bench::picoMemoriaKb;
using bench::cpuSegundos;
using bench::descrevePares;
using bench::Medianas;
using bench::medianas;
using bench::Par;


// The old plan's events of the month: for each element, its group and each
// sub-element's account one event of one item on two accounts of the plan,
// under the texts the commitment, cancellation and liquidation builders seek.
void eventosPlanoAntigo(platform::Database &db)
{
    platform::inTransaction(db, [&] {
        for (const auto &[codigo, conta] : {std::pair{900001, "111111111110000"}, std::pair{900002, "222222222220000"}})
            db.exec(QStringLiteral("INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, "
                                   "PLCNIVEL, PLCFUNCAO, PLCNATUREZA, PLCEXTRA) VALUES (:C, :K, 'Plano antigo', 'O', 'N', "
                                   "'A', 7, ' ', 'D', 'N')"),
                    {{QStringLiteral("C"), codigo}, {QStringLiteral("K"), QString::fromLatin1(conta)}});
        auto evento = db.query(QStringLiteral(
            "INSERT INTO C_EVENTO (COD_EVENTO, TEL_EVENTO, COD_CODIGO, COD_CODIGO2) VALUES (:E, :T, :C, :C2)"));
        auto item = db.query(QStringLiteral("INSERT INTO C_EVENTO_ITE (COD_EVENTO, COD_EVENTO_TCE, COD_HISTORICO, "
                                            "COD_PCONTAS_D, COD_PCONTAS_C) VALUES (:E, '5001', '50011', '11111111111', "
                                            "'22222222222')"));
        int n = 900000;
        const auto insere = [&](const char *texto, const char *codigos, bool segundo) {
            auto s = db.query(QString::fromLatin1(codigos));
            s.exec();
            while (s.next()) {
                evento.bind(QStringLiteral("E"), ++n)
                    .bind(QStringLiteral("T"), QString::fromLatin1(texto))
                    .bind(QStringLiteral("C"), segundo ? QVariant() : s.value(0))
                    .bind(QStringLiteral("C2"), segundo ? s.value(0) : QVariant())
                    .exec();
                item.bind(QStringLiteral("E"), n).exec();
            }
        };
        const char *grupos = "SELECT DISTINCT SUBSTRING(DOTELEMENTO FROM 1 FOR 1) || '00000' FROM DOTACOES";
        const char *elementos = "SELECT DISTINCT SUBSTRING(DOTELEMENTO FROM 1 FOR 6) FROM DOTACOES";
        for (const char *texto : {"DESPESA EMPENHADA ORCAMENTARIO - TOTAL", "DESPESA ANULADA ORCAMENTARIO - TOTAL",
                                  "DESPESA LIQUIDADA ORCAMENTARIO - TOTAL"})
            insere(texto, grupos, false);
        insere("DESPESA LIQUIDADA ORCAMENTARIO - TOTAL", elementos, false);
        insere("DESPESA LIQUIDADA ORCAMENTARIO - TOTAL", elementos, true);
        insere("DESPESA LIQUIDADA ORCAMENTARIO - TOTAL",
               "SELECT DISTINCT SUBSTRING(LISPLANOCONTAS FROM 2 FOR 10) FROM LIQUIDACAOSUBELEMENTO", true);
    });
}

// The month: a March of N documents (of 2021 unless given, another month if
// given) made by the month generator (with the e-Contas registries and the
// old plan's events), in a process of its own so that the peak memory is the
// run's.
int geraMes(int n, const QString &arquivo, int exercicio = 2021, int mes = 3)
{
    platform::Database db(QStringLiteral("bench_econtas_gera"));
    GeradorMesSim g;
    g.documentos = n;
    g.exercicio = exercicio;
    g.mes = mes;
    schema::createDatabase(db, arquivo, schema::Content::WithDemoData, [&](platform::Database &banco) {
        GeraMesSim(banco, g);
        eventosPlanoAntigo(banco);
    });
    return 0;
}

// The day of the floor's rows, which no run stages.
const QDate DiaPiso(1900, 1, 1);

// The floor: the document rows read with everything the builder joins, and
// per document as many prepared inserts of every column of the entry row as
// the builder stages (two entry rows and the lot), in one transaction; then
// every staged row deleted, or with anteriores only the floor's (the rows of
// the periods before stay for the run).
double piso(platform::Database &db, const QString &selecao, int linhasPorDocumento, int &linhas,
            const QString &contagem = {}, bool anteriores = false)
{
    const QStringList &colunas = ColunasLinha100Econtas();
    QStringList parametros;
    for (int i = 0; i < colunas.size(); ++i)
        parametros << QStringLiteral(":P%1").arg(i);
    QElapsedTimer relogio;
    relogio.start();
    linhas = 0;
    platform::inTransaction(db, [&] {
        if (!contagem.isEmpty())
            db.scalar(contagem);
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
                        ins.bind(parametros[i], DiaPiso);
                    else
                        ins.bind(parametros[i], s.value(i % campos).toString().left(1));
                }
                ins.exec();
                ++linhas;
            }
        }
    });
    const double segundos = relogio.nsecsElapsed() / 1e9;
    if (anteriores)
        db.exec(QStringLiteral("DELETE FROM REG100 WHERE DTINI = :D"), {{QStringLiteral("D"), DiaPiso}});
    else
        db.exec(QStringLiteral("DELETE FROM REG100"));
    return segundos;
}

// A writer's floor: the staged rows of the statement read and written as
// lines of their columns' texts.
double pisoEscrita(platform::Database &db, const QString &selecao, const QString &pasta)
{
    QElapsedTimer escrita;
    escrita.start();
    auto s = db.query(selecao);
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
    return escrita.nsecsElapsed() / 1e9;
}

// The boxes a run shows (a commitment whose cost centre has no event
// accounts), counted instead of waiting for a user.
struct CaixasContadas : platform::PromptService {
    int caixas = 0;
    QString ultima;
    void message(const QString &, const QString &texto, platform::PromptIcon) override
    {
        ++caixas;
        ultima = texto;
    }
    bool question(const QString &, const QString &, bool defaultYes, platform::PromptIcon) override
    {
        ++caixas;
        return defaultYes;
    }
};

// The builders measured, with the rows each stages per document (its entry
// rows and the lot); pg2015 reads more rows than it stages (its later passes
// read every movement of the payments), so its floor writes one per row read.
const std::vector<std::pair<QString, int>> &ConstrutoresMedidos()
{
    static const std::vector<std::pair<QString, int>> construtores = {
        {QStringLiteral("NBCEMP"), 3},  {QStringLiteral("NBaLIQ"), 3},    {QStringLiteral("nbtb"), 3},
        {QStringLiteral("NBaPG"), 3},   {QStringLiteral("nboREC"), 3},    {QStringLiteral("nbac"), 5},
        {QStringLiteral("nbrp"), 3},    {QStringLiteral("liq2015"), 5},   {QStringLiteral("emp2015"), 3},
        {QStringLiteral("odesp2015"), 3}, {QStringLiteral("rec2015"), 5}, {QStringLiteral("arec2015"), 5},
        {QStringLiteral("pg2015"), 1},  {QStringLiteral("rex2018"), 3},   {QStringLiteral("pEX2018"), 3},
        // The layout on the public-sector plan: no referential row ties a generated revenue code to an
        // event (no revenue row), and no generated appropriation carries the project number commitments join by.
        {QStringLiteral("NBrec"), 0},   {QStringLiteral("NBEmp"), 2},     {QStringLiteral("NBLiq"), 2},
        {QStringLiteral("NBOdesp"), 2}, {QStringLiteral("nbpag"), 1},
        {QStringLiteral("NbaRP"), 4},   {QStringLiteral("NBREX"), 2},     {QStringLiteral("NBpEX"), 2},
        // The old plan's payments (a pair per item of the element's paid-expense event), fixed rows, transfers.
        {QStringLiteral("B100PG"), 2},  {QStringLiteral("B100aPG"), 2},   {QStringLiteral("B100RP"), 4},
        {QStringLiteral("B100REX"), 4}, {QStringLiteral("B100PEX"), 4},   {QStringLiteral("B100TB"), 2},
        // The old plan's revenue, budget and credits, on the events planoAntigo gives them.
        {QStringLiteral("B100REC"), 2}, {QStringLiteral("B100aREC"), 2}, {QStringLiteral("B100ORC"), 2},
        {QStringLiteral("B100orec"), 2}, {QStringLiteral("B100AC"), 2},
        // No generated revenue nature has an event of the registry: its annulments give no row.
        {QStringLiteral("NBaREC"), 0},
        // The old plan: a pair per look-up with an item.
        {QStringLiteral("B100EMP"), 2}, {QStringLiteral("R100CEMP"), 2}, {QStringLiteral("B100LQ"), 6},
        {QStringLiteral("B100aLQ"), 4}};
    return construtores;
}

// The old plan's paid-expense events of the month: one of one item per
// group of two digits of the appropriations' elements, and the commitments'
// natures; the bank and extra-budget accounts on plan accounts, and the
// accounts of the payments' rows in the old plan.
void eventosPagamentoPlanoAntigo(platform::Database &db)
{
    platform::inTransaction(db, [&] {
        db.exec(QStringLiteral("UPDATE CONTA SET CONCONTAPLANO = '111120100000001'"));
        db.exec(QStringLiteral("UPDATE CONTAS_EXTRAORC SET CEOCONTAPLANOECONTAS = '212110100000000'"));
        int plano = 800000;
        for (const char *conta : {"195820200000000", "295200000000000", "212160101000000", "293200000000000",
                                  "193290200000000", "212110100000000", "111120100000001", "111120102000000"})
            db.exec(QStringLiteral("INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, "
                                   "PLCNIVEL, PLCFUNCAO, PLCNATUREZA, PLCEXTRA) VALUES (:C, :K, 'Plano antigo', 'F', 'N', "
                                   "'A', 7, ' ', 'D', 'N')"),
                    {{QStringLiteral("C"), ++plano}, {QStringLiteral("K"), QString::fromLatin1(conta)}});
        auto s = db.query(QStringLiteral(
            "SELECT DISTINCT SUBSTRING(DOTELEMENTO FROM 1 FOR 2) || '0000' FROM DOTACOES UNION "
            "SELECT DISTINCT SUBSTRING(RPENATUREZA FROM 1 FOR 2) || '0000' FROM RPEMPENHO"));
        s.exec();
        auto evento = db.query(QStringLiteral(
            "INSERT INTO C_EVENTO (COD_EVENTO, TEL_EVENTO, COD_CODIGO) VALUES (:E, 'DESPESA PAGA - ORCAMENTARIA', :C)"));
        auto item = db.query(QStringLiteral("INSERT INTO C_EVENTO_ITE (COD_EVENTO, COD_EVENTO_TCE, COD_HISTORICO, "
                                            "COD_PCONTAS_D, COD_PCONTAS_C) VALUES (:E, '5201', '25100', '21211010000', "
                                            "'11112010000')"));
        int n = 800000;
        while (s.next()) {
            evento.bind(QStringLiteral("E"), ++n).bind(QStringLiteral("C"), s.value(0)).exec();
            item.bind(QStringLiteral("E"), n).exec();
        }
    });
}

ContextoEcontas contextoMarco();

// Every registered routine but the one named adds its time to its name's.
void cronometraRotinas(std::map<QString, double> &tempos, const QString &exceto = {})
{
    for (auto &[nome, rotina] : RotinasEcontas())
        if (nome != exceto)
            rotina = [nome = nome, r = rotina, &tempos](ContextoEcontas &c, platform::Database &d) {
                QElapsedTimer relogio;
                relogio.start();
                r(c, d);
                tempos[nome] += relogio.nsecsElapsed() / 1e9;
            };
}


// A builder's floor: the floor of each of its passes that runs in the
// consolidated month, every budget unit under a managing unit: the count the
// pass runs for its bar, then its documents (anteriores: see piso).
double pisoConstrutor(platform::Database &db, const DescricaoConstrutorEcontas &d, int linhasPorDocumento, int &linhas,
                      const ContextoEcontas &ctx = contextoMarco(), bool anteriores = false)
{
    const QString exercicio = QString::number(ctx.controles.exercicio);
    const QString inicio = ctx.DataInicial.toString(Qt::ISODate);
    const QString fim = ctx.DataFinal.toString(Qt::ISODate);
    double segundos = 0;
    linhas = 0;
    for (const PasseConstrutorEcontas &p : d.passes) {
        if (p.ativo && !p.ativo(ctx))
            continue;
        // The pass's own statements: its count for the bar (unless it has a fixed
        // total) and its documents, in the managing unit's budget units.
        const QString unidade = p.orgaoDocumento.isEmpty()
                                    ? QString()
                                    : QStringLiteral(" AND EXISTS (SELECT 1 FROM UND_ORC_UND_GES G WHERE "
                                                     "G.UOGORGAO = %1 AND G.UOGUNIDADE = %2)")
                                          .arg(p.orgaoDocumento, p.unidadeDocumento);
        const auto doPeriodo = [&](QString sql) {
            sql.replace(QStringLiteral(":DTI"), QLatin1Char('\'') + inicio + QLatin1Char('\''));
            sql.replace(QStringLiteral(":DTF"), QLatin1Char('\'') + fim + QLatin1Char('\''));
            sql.replace(QStringLiteral(":EXERCICIO"), exercicio);
            sql.replace(QRegularExpression(QStringLiteral(":UG\\b")), QString::number(ctx.CodigoUG));
            return sql;
        };
        const QString selecao = doPeriodo(p.sqlDocumentos + unidade + p.ordemDocumentos);
        const QString contagem = p.totalRegistros > 0 || p.sqlContagem.isEmpty() || p.semContagem
                                     ? QString()
                                     : doPeriodo(p.sqlContagem + (p.contagemSemUnidade ? QString() : unidade));
        int doPasse = 0;
        segundos += piso(db, selecao, linhasPorDocumento, doPasse, contagem, anteriores);
        linhas += doPasse;
    }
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
    ctx.controles.consolidada = true;
    ctx.CodigoUG = 1;
    ctx.DataInicial = QDate(2021, 3, 1);
    ctx.DataFinal = QDate(2021, 3, 31);
    return ctx;
}

// A builder of the old plan runs in the first four-month period of an
// exercise before 2015, over the generated month.
bool doPlanoAntigo(const DescricaoConstrutorEcontas &d) { return d.colunas100 == ColunasLinha100AntigoEcontas(); }

ContextoEcontas contextoDe(const DescricaoConstrutorEcontas &d)
{
    ContextoEcontas ctx = contextoMarco();
    if (doPlanoAntigo(d)) {
        ctx.controles.exercicio = 2014;
        ctx.controles.nbcasp = false;
        ctx.controles.periodoQuadrimestre = QStringLiteral("401 Primeiro Quadrimestre");
    }
    return ctx;
}

// The old plan's events for the generated month: one item for every revenue
// classification, expense element group and additional credit's kind and
// key; the month's reallocations, which no old-plan credit has, left out.
void planoAntigo(platform::Database &db)
{
    platform::inTransaction(db, [&] {
        db.exec(QStringLiteral("DELETE FROM CREDITOADICIONALDETALHE WHERE CADTIPO = 'W'"));
        auto evento = db.query(QStringLiteral("INSERT INTO C_EVENTO (COD_EVENTO, TEL_EVENTO, COD_CODIGO, COD_CODIGO2) "
                                              "VALUES (:N, :T, :C, :C2)"));
        auto item = db.query(QStringLiteral("INSERT INTO C_EVENTO_ITE (COD_EVENTO, COD_EVENTO_TCE, COD_HISTORICO, "
                                            "COD_PCONTAS_D, COD_PCONTAS_C) VALUES (:N, '1000', '10000', "
                                            "'111120100000000', '411120200000000')"));
        int n = 100;
        const auto insere = [&](const QString &texto, const QVariant &codigo, const QVariant &codigo2) {
            evento.bind(QStringLiteral("N"), ++n).bind(QStringLiteral("T"), texto).bind(QStringLiteral("C"), codigo)
                .bind(QStringLiteral("C2"), codigo2).exec();
            item.bind(QStringLiteral("N"), n).exec();
        };
        const auto distintos = [&](const QString &sql) {
            QStringList r;
            auto q = db.query(sql);
            q.exec();
            while (q.next())
                r << q.value(0).toString();
            return r;
        };
        for (const QString &c : distintos(QStringLiteral("SELECT DISTINCT LEFT(REOCLASSIFICACAO, 10) FROM RECEITA_ORC")))
            insere(QStringLiteral("ARRECADACAO DA RECEITA"), c, QVariant());
        const QStringList grupos =
            distintos(QStringLiteral("SELECT DISTINCT LEFT(DOTELEMENTO, 1) || '00000' FROM DOTACOES"));
        for (const QString &g : grupos)
            insere(QStringLiteral("DESPESA FIXADA"), g, QVariant());
        for (const auto &[texto, sigla] : {std::pair{"CREDITOS SUPLEMENTARES", "SUPL"},
                                           std::pair{"CREDITOS EXTRAORDINARIOS", "EXTR"},
                                           std::pair{"CREDITOS ESPECIAIS", "ESP"}})
            for (const char *recurso : {"NORM", "OPER", "SUPER", "EXC", ""})
                for (const QString &g : grupos)
                    insere(QString::fromLatin1(texto),
                           *recurso ? QStringLiteral("ADICIONAR - %1 - %2").arg(QLatin1String(sigla), QLatin1String(recurso))
                                    : QStringLiteral("ANULAR"),
                           g);
    });
}

// What ended a run: its most frequent findings.
void mostraAchados(platform::Database &db)
{
    auto e = db.query(QStringLiteral("SELECT FIRST 8 TABELA, RELACAO, ERRO, COUNT(*) AS N FROM SIM_ERROS "
                                     "GROUP BY TABELA, RELACAO, ERRO ORDER BY 4 DESC"));
    e.exec();
    while (e.next())
        std::printf("  achado %6d  %s | %s | %s\n", int(e.value(3).toInt()), qPrintable(e.value(0).toString().trimmed()),
                    qPrintable(e.value(1).toString().trimmed()), qPrintable(e.value(2).toString().trimmed()));
}

// The whole "Gera 2018" run of the month with the builders and balance
// routines built so far (the other routines of its order registered as doing
// nothing), each routine's time; its floor: the builders' floors and the
// staged rows read in the file's order and written as lines.
void geracaoCompleta(platform::Database &db, const QString &pastaBase, int n)
{
    const QString pasta = pastaBase + QStringLiteral("/saida");
    QDir().mkpath(pasta);
    std::map<QString, double> tempos;
    RegistraConstrutoresEcontas();
    RegistraGera2018Econtas();
    RegistraSaldosEcontas();
    for (const QString &b : BotoesGera2018(2021, QStringLiteral("103")) + QStringList{QStringLiteral("AtzRef090")})
        if (!RotinasEcontas().count(b))
            RegistraRotinaEcontas(b, [](ContextoEcontas &, platform::Database &) {});
    cronometraRotinas(tempos);
    // VARNEO_BENCH_REPETE=K: K pairs, each floor measured right before its run;
    // the headline is the median of the pairs' ratios.
    const int vezes = std::max(1, qEnvironmentVariableIntValue("VARNEO_BENCH_REPETE"));
    std::vector<Par> pares;
    int linhasPiso = 0;
    int linhasArquivo = 0;
    bool terminou = true;
    long memoria = 0;
    for (int vez = 0; vez < vezes; ++vez) {
        tempos.clear();
        // From the second pair on the floor finds the documents as the first found them.
        if (vez > 0)
            db.exec(QStringLiteral("UPDATE EMPENHO SET EMPDOCPESSOA = NULL"));
        double piso = 0;
        const double cpuAntesPiso = cpuSegundos();
        linhasPiso = 0;
        // Only the builders the run clicks: the older layouts' are measured alone.
        const QStringList clicados = BotoesGera2018(2021, QStringLiteral("103"));
        for (const auto &[botao, linhasPorDocumento] : ConstrutoresMedidos()) {
            if (!clicados.contains(botao))
                continue;
            int linhas = 0;
            piso += pisoConstrutor(db, ConstrutorEcontas(botao), linhasPorDocumento, linhas);
            linhasPiso += linhas;
        }
        // The creditors' correction's floor: every commitment read with its
        // person's document and one prepared UPDATE per commitment to correct, in
        // one transaction; the documents are cleared again for the run.
        {
            QElapsedTimer correcao;
            correcao.start();
            platform::inTransaction(db, [&] {
                auto s = db.query(QStringLiteral("SELECT E.EMPCOD, E.EMPDOCPESSOA, CASE WHEN P.PESTIPO = 2 THEN P.PESCPF "
                                                 "ELSE P.PESCNPJ END AS DOCUMENTO FROM EMPENHO E "
                                                 "LEFT JOIN PESSOA P ON P.PESCOD = E.EMPPESSOA"));
                s.exec();
                auto u = db.query(QStringLiteral("UPDATE EMPENHO SET EMPDOCPESSOA = :D WHERE EMPCOD = :C"));
                while (s.next())
                    if (s.text(QStringLiteral("EMPDOCPESSOA")).size() <= 10)
                        u.bind(QStringLiteral("D"), s.text(QStringLiteral("DOCUMENTO")))
                            .bind(QStringLiteral("C"), s.value(QStringLiteral("EMPCOD")))
                            .exec();
            });
            piso += correcao.nsecsElapsed() / 1e9;
            db.exec(QStringLiteral("UPDATE EMPENHO SET EMPDOCPESSOA = NULL"));
        }

        double cpuPiso = cpuSegundos() - cpuAntesPiso;

        ContextoEcontas ctx = contextoMarco();
        ctx.controles.pasta = pasta;
        const double cpuAntes = cpuSegundos();
        QElapsedTimer relogio;
        relogio.start();
        // VARNEO_BENCH_INSTRUCOES=1: the statements that took longest, each
        // charged with the time until the next one started.
        std::map<QString, std::pair<double, int>> porInstrucao;
        QString ultima;
        QElapsedTimer desde;
        desde.start();
        std::optional<platform::ChainedObserver> observador;
        if (qEnvironmentVariableIntValue("VARNEO_BENCH_INSTRUCOES") > 0)
            observador.emplace(db, [&](const QString &sql) {
                if (!ultima.isEmpty()) {
                    auto &[segundos, vezes] = porInstrucao[ultima];
                    segundos += desde.nsecsElapsed() / 1e9;
                    ++vezes;
                }
                ultima = sql;
                desde.restart();
            });
        terminou = platform::runHandler([&] { ExecutaRotinaEcontas(QStringLiteral("Gera 2018"), ctx, db); });
        const double tempo = relogio.nsecsElapsed() / 1e9;
        if (observador) {
            observador.reset();
            std::vector<std::pair<double, QString>> maiores;
            for (const auto &[sql, t] : porInstrucao)
                maiores.push_back({t.first, QStringLiteral("%1x %2").arg(t.second).arg(sql.left(160))});
            std::sort(maiores.rbegin(), maiores.rend());
            for (std::size_t i = 0; i < maiores.size() && i < 25; ++i)
                std::printf("    %8.2f s  %s\n", maiores[i].first, qPrintable(maiores[i].second));
        }
        const double cpuRun = cpuSegundos() - cpuAntes;
        memoria = picoMemoriaKb();
        linhasArquivo = int(ctx.LinhasArquivo.size());
        std::printf("  achados: %d\n", db.scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS")).toInt());
        if (!terminou)
            mostraAchados(db);

        // The writer's floor: the staged rows in the file's order, as lines.
        const double cpuAntesEscrita = cpuSegundos();
        piso += pisoEscrita(db, QStringLiteral("SELECT * FROM REG100 WHERE REG000 = '103' AND UG = 1 "
                                               "ORDER BY REG090, TIPOREGISTRO, SEQUENCIAL, OPERACAO_CONTABIL"),
                            pasta);
        cpuPiso += cpuSegundos() - cpuAntesEscrita;
        pares.push_back({tempo, piso, cpuRun, cpuPiso});
    }

    const Medianas med = medianas(pares);
    std::printf("%-10s %8d %8d %10.2f %10.2f %8.2f %10ld%s  (processador %.2f/%.2f s = %.2fx; medianas de %d par%s)\n",
                "Gera 2018", n, linhasArquivo, med.run, med.piso, med.razao, memoria,
                terminou ? "" : "  (interrompida)", med.cpuRun, med.cpuPiso, med.razaoCpu, vezes,
                vezes > 1 ? "es" : "");
    std::printf("  pares: %s\n", qPrintable(descrevePares(pares)));
    for (const auto &[nome, segundos] : tempos)
        if (segundos >= 0.005)
            std::printf("  %-12s %10.2f\n", qPrintable(nome), segundos);
    std::printf("  (o piso gravou %d linhas)\n", linhasPiso);
}

// The annual run of 2021 ("Bal2020") over the year of the generated month:
// every builder consolidated, the units' balances, the file; its floor: the
// builders' floors over the year and the year's staged rows read in the
// file's order and written as lines.
void balancoAnual(platform::Database &db, const QString &pastaBase, int n)
{
    const QString pasta = pastaBase + QStringLiteral("/anual");
    QDir().mkpath(pasta);
    RotinasEcontas().clear();
    RegistraConstrutoresEcontas();
    RegistraGera2018Econtas();
    RegistraSaldosEcontas();
    RegistraBalancoEcontas();
    for (const QString &b : ConstrutoresBalancoEcontas())
        if (!RotinasEcontas().count(b))
            RegistraRotinaEcontas(b, [](ContextoEcontas &, platform::Database &) {});
    ContextoEcontas ctx = contextoMarco();
    ctx.controles.periodoMensal = QStringLiteral("999 - Balanço Geral");
    ctx.controles.indiceMensal = 19;
    ctx.DataInicial = QDate(2021, 1, 1);
    ctx.DataFinal = QDate(2021, 12, 31);
    ctx.PastaArquivo = pasta;
    ctx.NomeEntidadeAtual = QStringLiteral("ENTIDADE");
    double piso = 0;
    for (const auto &[botao, linhasPorDocumento] : ConstrutoresMedidos()) {
        if (!ConstrutoresBalancoEcontas().contains(botao))
            continue;
        int linhas = 0;
        piso += pisoConstrutor(db, ConstrutorEcontas(botao), linhasPorDocumento, linhas, ctx);
    }
    // The run begins as "Gera 2018" hands it over: no findings, a head of the executive.
    LimpaErrosEcontas(db);
    db.exec(QStringLiteral("UPDATE ENTIDADE SET ENTRESPONSAVELCOD = (SELECT MIN(PESCOD) FROM PESSOA)"));
    QElapsedTimer relogio;
    relogio.start();
    const bool terminou = platform::runHandler([&] { ExecutaRotinaEcontas(QStringLiteral("Bal2020"), ctx, db); });
    const double tempo = relogio.nsecsElapsed() / 1e9;
    const long memoria = picoMemoriaKb();
    piso += pisoEscrita(
        db, QStringLiteral("SELECT * FROM REG100 WHERE REG000 = '999' ORDER BY UG, REG090, TIPOREGISTRO, SEQUENCIAL"), pasta);
    std::printf("%-10s %8d %8d %10.2f %10.2f %8.2f %10ld%s\n", "Bal2020", n, int(ctx.LinhasArquivo.size()), tempo, piso,
                piso > 0 ? tempo / piso : 0.0, memoria, terminou ? "" : "  (interrompida)");
    if (!terminou)
        mostraAchados(db);
}

// The annual file before 2020 ("NBBalanco") over the annual run's rows staged
// again as the three quadrimesters of 2019; its floor: those rows read in the
// file's order and written as lines.
void balancoAntigo(platform::Database &db, const QString &pastaBase, int n)
{
    const QString pasta = pastaBase + QStringLiteral("/anual2019");
    QDir().mkpath(pasta);
    RegistraBalancoAntigoEcontas();
    QStringList colunas;
    for (const ColunaEcontas &c : TabelaEcontasDe(QStringLiteral("REG100")).colunas)
        colunas << c.nome;
    db.exec(QStringLiteral("UPDATE REG100 SET REG000 = '401'"));
    for (const char *periodo : {"402", "403"})
        db.exec(QStringLiteral("INSERT INTO REG100 (%1) SELECT %2 FROM REG100 WHERE REG000 = '401'")
                    .arg(colunas.join(QLatin1Char(',')),
                         colunas.join(QLatin1Char(','))
                             .replace(QStringLiteral("REG000"), QStringLiteral("'%1'").arg(QLatin1String(periodo)))));
    ContextoEcontas ctx = contextoMarco();
    ctx.controles.exercicio = 2019;
    ctx.controles.periodoQuadrimestre = QStringLiteral("999 Balanço Geral");
    ctx.controles.pasta = pasta;
    ctx.NomeEntidadeAtual = QStringLiteral("ENTIDADE");
    LimpaErrosEcontas(db);
    QElapsedTimer relogio;
    relogio.start();
    const bool terminou = platform::runHandler([&] { ExecutaRotinaEcontas(QStringLiteral("NBBalanco"), ctx, db); });
    const double tempo = relogio.nsecsElapsed() / 1e9;
    const long memoria = picoMemoriaKb();
    const double piso = pisoEscrita(db, QStringLiteral("SELECT * FROM REG100 WHERE NOT (REG000 <> '401' AND "
                                                       "COD_HISTORICO_PADRAO = '31000') ORDER BY REG000, SEQUENCIAL, UG"),
                                    pasta);
    std::printf("%-10s %8d %8d %10.2f %10.2f %8.2f %10ld%s\n", "NBBalanco", n, int(ctx.LinhasArquivo.size()), tempo, piso,
                piso > 0 ? tempo / piso : 0.0, memoria, terminou ? "" : "  (interrompida)");
}

// The first quadrimester of 2016 ("Gera 2015") over the generated March 2016:
// the unit's header records, every builder of its order consolidated, the
// balancing entry, the file; its floor: the builders' floors over the
// quadrimester and the staged rows read in the file's order and written as
// lines.
void quadrimestre2016(platform::Database &db, const QString &pastaBase, int n)
{
    const QString pasta = pastaBase + QStringLiteral("/quadrimestre");
    QDir().mkpath(pasta);
    std::map<QString, double> tempos;
    RotinasEcontas().clear();
    RegistraConstrutoresEcontas();
    RegistraGera2015Econtas();
    for (const QString &b : BotoesGera2015(2016, QStringLiteral("401")))
        if (!RotinasEcontas().count(b))
            RegistraRotinaEcontas(b, [](ContextoEcontas &, platform::Database &) {});
    cronometraRotinas(tempos);
    ContextoEcontas ctx = contextoMarco();
    ctx.controles.exercicio = 2016;
    ctx.controles.periodoQuadrimestre = QStringLiteral("401 Primeiro Quadrimestre");
    ctx.controles.dataInicio = QStringLiteral("01/01/2016");
    ctx.controles.dataFim = QStringLiteral("30/04/2016");
    ctx.controles.dataGeracao = QStringLiteral("05/05/2016");
    ctx.controles.pasta = pasta;
    ctx.DataInicial = QDate(2016, 1, 1);
    ctx.DataFinal = QDate(2016, 4, 30);
    double piso = 0;
    for (const auto &[botao, linhasPorDocumento] : ConstrutoresMedidos()) {
        if (!BotoesGera2015(2016, QStringLiteral("401")).contains(botao))
            continue;
        int linhas = 0;
        piso += pisoConstrutor(db, ConstrutorEcontas(botao), linhasPorDocumento, linhas, ctx);
    }
    // The revenue natures linked to the court's codes, as the layout from 2018 links them.
    db.exec(QStringLiteral("UPDATE NATUREZARECEITA SET NATCOD_TCMPA = UDF_COPY(NATCOD, 1, 10) "
                           "WHERE NATCOD_TCMPA IS NULL OR NATCOD_TCMPA = ''"));
    QElapsedTimer relogio;
    relogio.start();
    const bool terminou = platform::runHandler([&] { ExecutaRotinaEcontas(QStringLiteral("Gera 2015"), ctx, db); });
    const double tempo = relogio.nsecsElapsed() / 1e9;
    const long memoria = picoMemoriaKb();
    piso += pisoEscrita(db, QStringLiteral("SELECT * FROM REG100 WHERE REG000 = '401' ORDER BY SEQUENCIAL"), pasta);
    std::printf("%-10s %8d %8d %10.2f %10.2f %8.2f %10ld%s\n", "Gera 2015", n, int(ctx.LinhasArquivo.size()), tempo, piso,
                piso > 0 ? tempo / piso : 0.0, memoria, terminou ? "" : "  (interrompida)");
    for (const auto &[nome, segundos] : tempos)
        if (segundos >= 0.005)
            std::printf("  %-12s %10.2f\n", qPrintable(nome), segundos);
    if (!terminou)
        mostraAchados(db);
}

// The opening balances of the old plan's exercise: every analytic plan
// account in every budget unit of a managing unit a balance (a debit, every
// third a credit, and every seventh also the other side), each remains-to-pay
// commitment its balance (processed when not liquidated in the year) and its
// first source.
void saldosAberturaPlanoAntigo(platform::Database &db, int exercicio)
{
    platform::inTransaction(db, [&] {
        db.exec(QStringLiteral(
            "INSERT INTO SALDO_PLANO_CONTAS (SPCCOD, PLCCOD, SPCORGAO, SPCUNIDADE, SPCTIPOSALDO, SPCSALDO) "
            "SELECT ROW_NUMBER() OVER (ORDER BY P.PLCCOD, U.UNDCODORGAO, U.UNDCODIGO), P.PLCCOD, U.UNDCODORGAO, U.UNDCODIGO, "
            "IIF(MOD(P.PLCCOD, 3) = 0, 'C', 'D'), 1000 + MOD(P.PLCCOD * 37, 9001) FROM PLANOCONTAS P "
            "CROSS JOIN UNIDADEORCAMENTARIA U WHERE P.PLCTIPO = 'A' AND EXISTS (SELECT 1 FROM UND_ORC_UND_GES G "
            "WHERE G.UOGORGAO = U.UNDCODORGAO AND G.UOGUNIDADE = U.UNDCODIGO)"));
        db.exec(QStringLiteral(
            "INSERT INTO SALDO_PLANO_CONTAS (SPCCOD, PLCCOD, SPCORGAO, SPCUNIDADE, SPCTIPOSALDO, SPCSALDO) "
            "SELECT (SELECT MAX(SPCCOD) FROM SALDO_PLANO_CONTAS) + ROW_NUMBER() OVER (ORDER BY S.SPCCOD), S.PLCCOD, "
            "S.SPCORGAO, S.SPCUNIDADE, IIF(S.SPCTIPOSALDO = 'D', 'C', 'D'), 400 FROM SALDO_PLANO_CONTAS S "
            "WHERE MOD(S.PLCCOD, 7) = 0"));
        db.exec(QStringLiteral("INSERT INTO RPEMPENHOSALDO (RPSRPEMPENHO, RPSTIPO, RPSDATA, RPSVALOR) "
                               "SELECT R.RPECOD, IIF(EXISTS (SELECT 1 FROM RPLIQUIDACAO L WHERE L.RPLRPEMPENHO = R.RPECOD), "
                               "2, 1), :D, R.RPEVALOR FROM RPEMPENHO R"),
                {{QStringLiteral("D"), QDate(exercicio, 1, 1)}});
        db.exec(QStringLiteral("INSERT INTO RPEMPENHOFONTERECURSO (RPFEMPENHO, RPFFONTE) "
                               "SELECT CAST(TRIM(R.RPENUMERO) AS INTEGER), (SELECT MIN(F.FONCOD) FROM FONTERECURSO F) "
                               "FROM RPEMPENHO R"));
    });
}

// A period of the old plan ("401" to "403", or "999" for the annual file):
// its item of the list and its run's line.
struct PeriodoAntigo {
    const char *codigo;
    const char *item;
};
constexpr PeriodoAntigo PeriodosAntigos[] = {{"401", "401 Primeiro Quadrimestre"},
                                            {"402", "402 Segundo Quadrimestre"},
                                            {"403", "403 Terceiro Quadrimestre"},
                                            {"999", "999 Balanço Geral"}};

// One "Gera Ug" run of 2013, consolidated: for a quadrimester the old plan's
// builders it clicks, timed each, against their floors over its dates and its
// staged rows read in the file's order and written as lines; for the annual
// file ("Balanco") the quadrimesters' rows it reads, in its order, written as
// lines.
void periodoAntigo(platform::Database &db, const QString &pastaBase, int n, const QString &codigo)
{
    const auto periodo = std::find_if(std::begin(PeriodosAntigos), std::end(PeriodosAntigos),
                                      [&](const PeriodoAntigo &p) { return codigo == QLatin1String(p.codigo); });
    const QString pasta = pastaBase + QStringLiteral("/antigo") + codigo;
    QDir().mkpath(pasta);
    RotinasEcontas().clear();
    RegistraConstrutoresEcontas();
    RegistraGeraUgEcontas();
    RegistraBalancoAntigoEcontas();
    ContextoEcontas ctx;
    ctx.controles.exercicio = 2013;
    ctx.controles.nbcasp = false;
    EscolheQuadrimestre(ctx, QString::fromUtf8(periodo->item));
    ctx.controles.dataGeracao = QStringLiteral("10/01/2014");
    ctx.controles.codigoMunicipio = QStringLiteral("150140");
    ctx.controles.nomeMunicipio = QStringLiteral("MUNICIPIO");
    ctx.controles.pasta = pasta;
    ctx.NomeEntidadeAtual = QStringLiteral("ENTIDADE");
    ctx.CodigoUG = 1;
    MarcaConsolidada(ctx, true);
    const bool anual = codigo == QLatin1String("999");
    double piso = 0;
    std::map<QString, double> pisos;
    QStringList ausentes;
    for (const QString &b : anual ? QStringList() : BotoesGeraUg(codigo)) {
        if (RotinasEcontas().count(b)) {
            int linhas = 0;
            ContextoEcontas datas = ctx;
            datas.DataInicial = QDate::fromString(ctx.controles.dataInicio, QStringLiteral("dd/MM/yyyy"));
            datas.DataFinal = QDate::fromString(ctx.controles.dataFim, QStringLiteral("dd/MM/yyyy"));
            // The rows a builder stages per document as measured alone, else a pair.
            const auto &medidos = ConstrutoresMedidos();
            const auto medido = std::find_if(medidos.begin(), medidos.end(), [&](const auto &m) { return m.first == b; });
            pisos[b] = pisoConstrutor(db, ConstrutorEcontas(b), medido == medidos.end() ? 2 : medido->second, linhas, datas,
                                      true);
            piso += pisos[b];
        } else {
            ausentes << b;
            RegistraRotinaEcontas(b, [](ContextoEcontas &, platform::Database &) {});
        }
    }
    std::map<QString, double> tempos;
    cronometraRotinas(tempos, QStringLiteral("Gera Ug"));
    LimpaErrosEcontas(db);
    QElapsedTimer relogio;
    relogio.start();
    const bool terminou = platform::runHandler([&] { ExecutaRotinaEcontas(QStringLiteral("Gera Ug"), ctx, db); });
    const double tempo = relogio.nsecsElapsed() / 1e9;
    const long memoria = picoMemoriaKb();
    piso += pisoEscrita(db,
                        anual ? QStringLiteral("SELECT * FROM REG100 WHERE NOT (REG000 <> '401' AND "
                                               "COALESCE(COD_HISTORICO_PADRAO, '') = '31000') ORDER BY BRANCO2, SEQUENCIAL, UG")
                              : QStringLiteral("SELECT * FROM REG100 WHERE REG000 = '%1' ORDER BY SEQUENCIAL").arg(codigo),
                        pasta);
    // The annual path ends as every "Gerar" of it does, without returning.
    const bool escrito = anual ? !QDir(pasta).entryList({QStringLiteral("*999*")}, QDir::Files).isEmpty() : terminou;
    const QString nome = (anual ? QStringLiteral("Balanco ") : QStringLiteral("Gera Ug ")) + codigo;
    std::printf("%-10s %8d %8d %10.2f %10.2f %8.2f %10ld%s\n", qPrintable(nome), n, int(ctx.LinhasArquivo.size()), tempo,
                piso, piso > 0 ? tempo / piso : 0.0, memoria, escrito ? "" : "  (interrompida)");
    // Each routine's time, a builder's beside its floor.
    for (const auto &[rotina, segundos] : tempos)
        if (segundos >= 0.005)
            std::printf("  %-12s %10.2f %10.2f\n", qPrintable(rotina), segundos, pisos.count(rotina) ? pisos[rotina] : 0.0);
    if (!ausentes.isEmpty())
        std::printf("  sem construtor: %s\n", qPrintable(ausentes.join(QLatin1Char(' '))));
    if (!escrito)
        mostraAchados(db);
}

// An exercise of 2013 on the old plan over a month of N documents (March for
// the first quadrimester, November for the third), the generated accounts on
// analytic rows of the old plan, the events every old-plan builder reads and
// the opening balances; then "Gera Ug" for each period given, in turn.
int exercicioAntigo(QCoreApplication &app, const QString &pastaBase, int n, int mes, const QStringList &periodos)
{
    const QString arquivo = QDir(pastaBase).filePath(QStringLiteral("ANTIGO%1.FDB").arg(mes));
    if (QProcess::execute(app.applicationFilePath(),
                          {QStringLiteral("--gera"), QString::number(n), arquivo, QStringLiteral("2013"),
                           QString::number(mes)})
        != 0) {
        std::fprintf(stderr, "a geração de 2013 falhou\n");
        return 1;
    }
    platform::Database db(QStringLiteral("bench_econtas_antigo%1").arg(mes));
    platform::ConnectionSettings s;
    s.database = arquivo;
    s.userName = QStringLiteral("SYSDBA");
    db.configure(s);
    // The generated accounts on an analytic row of the old plan each.
    db.runScript(QStringLiteral(
        "INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, PLCNIVEL, PLCFUNCAO, "
        "PLCNATUREZA, PLCEXTRA) VALUES (900101, '11110101', 'Bancos', 'F', 'N', 'A', 5, ' ', 'D', 'N');"
        "INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, PLCNIVEL, PLCFUNCAO, "
        "PLCNATUREZA, PLCEXTRA) VALUES (900102, '21220101', 'Consignações', 'F', 'N', 'A', 5, ' ', 'C', 'S');"
        "UPDATE CONTA SET CONCONTAPLANO = '11110101';"
        "UPDATE CONTAS_EXTRAORC SET CEOCONTAPLANOECONTAS = '21220101';"));
    // The events every old-plan builder reads, as the month of 2021 gets them.
    eventosPagamentoPlanoAntigo(db);
    planoAntigo(db);
    saldosAberturaPlanoAntigo(db, 2013);
    std::printf("mês %d de 2013 com %d documentos: %d saldos do plano, %d de restos\n", mes, n,
                db.scalar(QStringLiteral("SELECT COUNT(*) FROM SALDO_PLANO_CONTAS")).toInt(),
                db.scalar(QStringLiteral("SELECT COUNT(*) FROM RPEMPENHOSALDO")).toInt());
    for (const QString &periodo : periodos)
        periodoAntigo(db, pastaBase, n, periodo);
    return 0;
}

// The old plan's runs: the first quadrimester over a March, then the year
// over a November, quadrimester by quadrimester, and its annual file.
int exerciciosAntigos(QCoreApplication &app, const QString &pastaBase, int n)
{
    if (exercicioAntigo(app, pastaBase, n, 3, {QStringLiteral("401")}) != 0)
        return 1;
    return exercicioAntigo(app, pastaBase, n, 11,
                           {QStringLiteral("401"), QStringLiteral("402"), QStringLiteral("403"), QStringLiteral("999")});
}

// The whole "Gera PCASP" run of the first quadrimester over the month's
// documents, consolidated, with the layout's builders (the rest of its order
// doing nothing); its floor: the floors of the measured builders it clicks
// over the quadrimester, and the staged rows read in the file's order and
// written as lines.
void geracaoPcasp(platform::Database &db, const QString &pastaBase, int n)
{
    const QString pasta = pastaBase + QStringLiteral("/pcasp");
    QDir().mkpath(pasta);
    RotinasEcontas().clear();
    RegistraConstrutoresEcontas();
    RegistraGeraPcaspEcontas();
    const QStringList botoes = BotoesGeraPcasp(QStringLiteral("401"));
    for (const QString &b : botoes)
        if (!RotinasEcontas().count(b))
            RegistraRotinaEcontas(b, [](ContextoEcontas &, platform::Database &) {});
    ContextoEcontas ctx = contextoMarco();
    ctx.controles.periodoQuadrimestre = QStringLiteral("401 Primeiro Quadrimestre");
    ctx.controles.dataInicio = QStringLiteral("01/01/2021");
    ctx.controles.dataFim = QStringLiteral("30/04/2021");
    ctx.controles.pasta = pasta;
    ctx.DataInicial = QDate(2021, 1, 1);
    ctx.DataFinal = QDate(2021, 4, 30);
    double piso = 0;
    for (const auto &[botao, linhasPorDocumento] : ConstrutoresMedidos()) {
        if (!botoes.contains(botao))
            continue;
        int linhas = 0;
        piso += pisoConstrutor(db, ConstrutorEcontas(botao), linhasPorDocumento, linhas, ctx);
    }
    // The run begins on a registry it accepts: every nature with its court code.
    LimpaErrosEcontas(db);
    for (const char *tabela : {"NATUREZARECEITA", "NATUREZADESPESA"})
        db.exec(QStringLiteral("UPDATE %1 SET NATCOD_TCMPA = NATCOD WHERE NATCOD_TCMPA IS NULL OR NATCOD_TCMPA = ''")
                    .arg(QLatin1String(tabela)));
    QElapsedTimer relogio;
    relogio.start();
    const bool terminou = platform::runHandler([&] { ExecutaRotinaEcontas(QStringLiteral("Gera PCASP"), ctx, db); });
    const double tempo = relogio.nsecsElapsed() / 1e9;
    const long memoria = picoMemoriaKb();
    piso += pisoEscrita(db, QStringLiteral("SELECT * FROM REG100 WHERE REG000 = '401' "
                                           "ORDER BY LANCAMENTO, OPERACAO_CONTABIL DESC, SEQUENCIAL"),
                        pasta);
    std::printf("%-10s %8d %8d %10.2f %10.2f %8.2f %10ld%s\n", "Gera PCASP", n, int(ctx.LinhasArquivo.size()), tempo,
                piso, piso > 0 ? tempo / piso : 0.0, memoria, terminou ? "" : "  (interrompida)");
    if (!terminou)
        mostraAchados(db);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    CaixasContadas caixas;
    platform::setPromptService(&caixas);
    const QStringList args = app.arguments();
    if (args.size() > 3 && args[1] == QLatin1String("--gera"))
        return geraMes(args[2].toInt(), args[3], args.size() > 4 ? args[4].toInt() : 2021,
                       args.size() > 5 ? args[5].toInt() : 3);
    const int n = args.size() > 1 ? args[1].toInt() : 1000;
    // Further arguments name the builders to measure (all, the whole run and the
    // annual run without them); "--anual" after N: the annual run alone;
    // "--antigo": the runs of 2013 alone; "--pcasp": the "Gera PCASP"
    // run alone; "--gera2018": the "Gera 2018" run alone.
    const QStringList escolhidos = args.mid(2);
    const bool soAnual = escolhidos == QStringList{QStringLiteral("--anual")};
    const bool quadrimestre = escolhidos == QStringList{QStringLiteral("--quadrimestre")};
    const int exercicio = quadrimestre ? 2016 : 2021;
    const bool soAntigo = escolhidos == QStringList{QStringLiteral("--antigo")};
    const bool soPcasp = escolhidos == QStringList{QStringLiteral("--pcasp")};
    const bool soGera2018 = escolhidos == QStringList{QStringLiteral("--gera2018")};
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir dir;
    qputenv("VARNEO_ROOT", QDir(dir.path()).filePath(QStringLiteral("raiz")).toLocal8Bit());
    if (soAntigo) {
        std::printf("%-10s %8s %8s %10s %10s %8s %10s\n", "rotina", "docs", "linhas", "tempo(s)", "piso(s)", "razao",
                    "memoria(kb)");
        const int r = exerciciosAntigos(app, dir.path(), n);
        platform::setPromptService(nullptr);
        return r;
    }
    const QString arquivo = QDir(dir.path()).filePath(QStringLiteral("MES.FDB"));
    QElapsedTimer geracao;
    geracao.start();
    if (QProcess::execute(app.applicationFilePath(),
                          {QStringLiteral("--gera"), QString::number(n), arquivo, QString::number(exercicio)})
        != 0) {
        std::fprintf(stderr, "a geração do mês falhou\n");
        return 1;
    }
    platform::Database db(QStringLiteral("bench_econtas"));
    platform::ConnectionSettings s;
    s.database = arquivo;
    s.userName = QStringLiteral("SYSDBA");
    db.configure(s);
    eventosPagamentoPlanoAntigo(db);
    const platform::Params marco{{QStringLiteral("I"), QDate(exercicio, 3, 1)}, {QStringLiteral("F"), QDate(exercicio, 3, 31)}};
    std::printf("mês de março de %d com %d documentos gerado em %.1f s: %d anulações de empenho, %d de liquidação\n",
                exercicio, n, geracao.nsecsElapsed() / 1e9,
                db.scalar(QStringLiteral("SELECT COUNT(*) FROM EMPENHOANULACAO WHERE EMADATA BETWEEN :I AND :F"), marco).toInt(),
                db.scalar(QStringLiteral("SELECT COUNT(*) FROM LIQUIDACAOANULACAO WHERE LQADATA BETWEEN :I AND :F"), marco)
                    .toInt());

    planoAntigo(db);
    std::printf("%-10s %8s %8s %10s %10s %8s %10s\n", "rotina", "docs", "linhas", "tempo(s)", "piso(s)", "razao",
                "memoria(kb)");
    if (soAnual || quadrimestre || soPcasp || soGera2018) {
        if (soGera2018) {
            geracaoCompleta(db, dir.path(), n);
        } else if (soAnual) {
            balancoAnual(db, dir.path(), n);
            balancoAntigo(db, dir.path(), n);
        } else if (soPcasp) {
            geracaoPcasp(db, dir.path(), n);
        } else {
            quadrimestre2016(db, dir.path(), n);
        }
        std::printf("caixas de mensagem: %d (a última: %s)\n", caixas.caixas, qPrintable(caixas.ultima.left(200)));
        platform::setPromptService(nullptr);
        return 0;
    }
    for (const auto &[botao, linhasPorDocumento] : ConstrutoresMedidos()) {
        if (!escolhidos.isEmpty() && !escolhidos.contains(botao))
            continue;
        const DescricaoConstrutorEcontas &d = ConstrutorEcontas(botao);
        int linhasPiso = 0;
        const double tempoPiso = pisoConstrutor(db, d, linhasPorDocumento, linhasPiso, contextoDe(d));

        ContextoEcontas ctx = contextoDe(d);
        QElapsedTimer relogio;
        relogio.start();
        ExecutaConstrutorEcontas(d, ctx, db);
        const double tempo = relogio.nsecsElapsed() / 1e9;
        const int linhas = db.scalar(QStringLiteral("SELECT COUNT(*) FROM REG100")).toInt();
        db.exec(QStringLiteral("DELETE FROM REG100"));
        std::printf("%-10s %8d %8d %10.2f %10.2f %8.2f %10ld\n", qPrintable(botao), n, linhas, tempo, tempoPiso,
                    tempoPiso > 0 ? tempo / tempoPiso : 0.0, picoMemoriaKb());
        if (linhas != linhasPiso)
            std::printf("  (o piso gravou %d linhas)\n", linhasPiso);
    }
    if (escolhidos.isEmpty()) {
        geracaoCompleta(db, dir.path(), n);
        balancoAnual(db, dir.path(), n);
        balancoAntigo(db, dir.path(), n);
        geracaoPcasp(db, dir.path(), n);
        exerciciosAntigos(app, dir.path(), n);
    }
    std::printf("caixas de mensagem: %d (a última: %s)\n", caixas.caixas, qPrintable(caixas.ultima.left(200)));
    platform::setPromptService(nullptr);
    return 0;
}
