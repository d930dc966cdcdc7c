// The audit resend's benchmark (2009 layout): twelve months of 2009 holding N
// commitments each, half of them liquidated and paid, over N/20 elements of
// expense, with N/100 credit decree lines a month. The run from January with
// Yes, its kinds not built yet standing for nothing but the commitments,
// liquidations and payments, which the month's deletions take and a stand-in
// stages again as the audit's document kinds will (one INSERT ... SELECT
// each). Timed against its floor: per month the same deletions and
// re-staging, the decree lines read and written as two files, the
// documents' month and to-date sums grouped by element in one query each and
// the balance rows inserted and written as one file. Prints the times, their
// ratio and the process's peak memory; run by scripts/bench-auditoria.sh.
#include "BenchPiso.h"
#include "TestSupport.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/legacy/AuditoriaSim.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

using bench::picoMemoriaKb;

QString competencia(int mes)
{
    return u"%1"_s.arg(mes, 2, 10, QLatin1Char('0')) + u"2009"_s;
}

// The monthly send's rows ("M") the audit re-stages as its own.
const QStringList documentos{u"SIM_NE601"_s, u"SIM_LQ612"_s, u"SIM_NP604"_s};

void dados(platform::Database &db, int n)
{
    // The documents' keys do not hold the send type yet: the audit copies of
    // the monthly rows stand beside them without the keys.
    for (const QString &t : documentos) {
        QStringList chaves;
        auto q = db.query(u"SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = :T "
                          "AND RDB$CONSTRAINT_TYPE IN ('UNIQUE', 'PRIMARY KEY')"_s);
        q.bind(u"T"_s, t).exec();
        while (q.next())
            chaves << q.value(0).toString();
        for (const QString &c : chaves)
            db.execSchema(u"ALTER TABLE %1 DROP CONSTRAINT %2"_s.arg(t, c));
    }
    platform::inTransaction(db, [&] {
        const int elementos = std::max(1, n / 20);
        db.exec(u"INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOADM, UNDTIPOUNIDADEADM) "
                "VALUES ('02', '01', 'GABINETE', 1, '01')"_s);
        db.exec(u"INSERT INTO LEIMUNICIPAL (LEICOD, LEINUMERO) VALUES (1, '123')"_s);
        auto ep = db.query(u"INSERT INTO SIM_EP2004 (EP_TIPO_DOCUMENTO, EP_CODIGO_MUNICIPIO, EP_EXERCICIO, "
                           "EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, "
                           "EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, EP_NUMERO_SUBPA, EP_ELEMENTO, EP_VALOR, "
                           "EP_COMPETENCIA) VALUES ('204', '027', '200900', '02', '01', '04', '122', '0001', '2', "
                           ":P, '0000', :E, 100000, '002009')"_s);
        auto dotacao = db.query(u"INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, "
                                "DOTCODSUBFUNCAO, DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, "
                                "DOTELEMENTO) VALUES (:R, '02', '01', '04', '122', '0001', '2', :P, '0000', :E)"_s);
        const auto projeto = [](int e) { return u"%1"_s.arg(e / 100 % 1000, 3, 10, QLatin1Char('0')); };
        const auto elemento = [](int e) { return u"3390%1"_s.arg(e % 100, 4, 10, QLatin1Char('0')); };
        for (int e = 0; e < elementos; ++e) {
            ep.bind(u"P"_s, projeto(e)).bind(u"E"_s, elemento(e)).exec();
            dotacao.bind(u"R"_s, e + 1).bind(u"P"_s, projeto(e)).bind(u"E"_s, elemento(e)).exec();
        }
        auto decreto = db.query(u"INSERT INTO CREDITOADICIONAL (CRACOD, CRANUMERODECRETO, CRADATADECRETO, CRALEI) "
                                "VALUES (:C, :C, :D, 1)"_s);
        auto linha = db.query(u"INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, "
                              "CADDOTACAO, CADFONTE, CADSEQDIA, CADANULACAO, CADVALOR) VALUES (:C, :K, :T, :R, '1', "
                              ":S, 10, 10)"_s);
        auto ne = db.query(u"INSERT INTO SIM_NE601 (NE_EMPENHO, NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_CODIGO_PA, "
                           "NE_NUMERO_PA, NE_ELEMENTO, NE_VALOR_EMPENHO, NE_COMPETENCIA, TPENVIO) "
                           "VALUES (:N, '02', '01', '2', :P, :E, 100, :C, 'M')"_s);
        auto lq = db.query(u"INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, "
                           "LQ_DATA_LIQUIDACAO, LQ_VALOR_LIQUIDADO, LQ_COMPETENCIA, TPENVIO) "
                           "VALUES (:N, '02', '01', 20090110, 50, :C, 'M')"_s);
        auto np = db.query(u"INSERT INTO SIM_NP604 (NP_EMPENHO, NP_NOTA, NP_VALOR_NOTA, NP_COMPETENCIA, TPENVIO) "
                           "VALUES (:N, :N, 40, :C, 'M')"_s);
        int cad = 0;
        for (int mes = 1; mes <= 12; ++mes) {
            const QString c = competencia(mes);
            decreto.bind(u"C"_s, mes).bind(u"D"_s, QDate(2009, mes, 10)).exec();
            for (int d = 0; d < std::max(1, n / 100); ++d)
                linha.bind(u"C"_s, ++cad)
                    .bind(u"K"_s, mes)
                    .bind(u"T"_s, d % 2 ? u"A"_s : u"S"_s)
                    .bind(u"R"_s, d % elementos + 1)
                    .bind(u"S"_s, d + 1)
                    .exec();
            for (int i = 0; i < n; ++i) {
                const int e = i % elementos;
                const QString numero = u"%1%2"_s.arg(mes, 2, 10, QLatin1Char('0')).arg(i, 7, 10, QLatin1Char('0'));
                ne.bind(u"N"_s, numero).bind(u"P"_s, projeto(e)).bind(u"E"_s, elemento(e)).bind(u"C"_s, c).exec();
                if (i % 2 == 0) {
                    lq.bind(u"N"_s, numero).bind(u"C"_s, c).exec();
                    np.bind(u"N"_s, numero).bind(u"C"_s, c).exec();
                }
            }
        }
    });
}

// The month's documents staged again as the audit's ("A").
void reenvia(platform::Database &db, const QString &c)
{
    for (const QString &t : documentos) {
        const QString prefixo = t.mid(4, 2);
        QStringList colunas;
        auto q = db.query(u"SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T"_s);
        q.bind(u"T"_s, t).exec();
        while (q.next())
            if (q.value(0).toString() != u"TPENVIO"_s)
                colunas << q.value(0).toString();
        const QString lista = colunas.join(u", "_s);
        db.exec(u"INSERT INTO %1 (%2, TPENVIO) SELECT %2, 'A' FROM %1 WHERE %3_COMPETENCIA = :C AND TPENVIO = 'M'"_s
                    .arg(t, lista, prefixo),
                {{u"C"_s, c}});
    }
}

void escreve(const QString &arquivo, platform::Query &q)
{
    platform::AnsiLines linhas;
    const int colunas = q.columnCount();
    while (q.next()) {
        QString linha;
        for (int c = 0; c < colunas; ++c)
            linha += q.value(c).toString() + u',';
        linhas << linha;
    }
    platform::writeAnsiFile(arquivo, linhas);
}

// The floor of the twelve months.
qint64 piso(platform::Database &db, const QString &pasta)
{
    QElapsedTimer t;
    t.start();
    QDir().mkpath(pasta);
    platform::inTransaction(db, [&] {
        auto creditos = db.query(u"SELECT D.*, N.CRADATADECRETO, L.LEINUMERO, T.* FROM CREDITOADICIONALDETALHE D "
                                 "JOIN CREDITOADICIONAL N ON N.CRACOD = D.CADCREDITOADICIONAL "
                                 "LEFT JOIN LEIMUNICIPAL L ON L.LEICOD = N.CRALEI "
                                 "LEFT JOIN DOTACOES T ON T.DOTREDUZIDO = D.CADDOTACAO "
                                 "WHERE EXTRACT(MONTH FROM N.CRADATADECRETO) = :M AND D.CADTIPO = :T"_s);
        const QString ate = u"SUBSTRING(%1 FROM 3 FOR 4) = '2009' AND SUBSTRING(%1 FROM 1 FOR 2) <= :MM"_s;
        auto somas = db.query(
            u"SELECT X.EP_ELEMENTO, X.EP_NUMERO_PA, "
            "(SELECT SUM(N.NE_VALOR_EMPENHO) FROM SIM_NE601 N WHERE N.NE_ELEMENTO = X.EP_ELEMENTO AND "
            "N.NE_NUMERO_PA = X.EP_NUMERO_PA AND N.NE_COMPETENCIA = :C AND N.TPENVIO = 'A'), "
            "(SELECT SUM(N.NE_VALOR_EMPENHO) FROM SIM_NE601 N WHERE N.NE_ELEMENTO = X.EP_ELEMENTO AND "
            "N.NE_NUMERO_PA = X.EP_NUMERO_PA AND %1), "
            "(SELECT SUM(L.LQ_VALOR_LIQUIDADO) FROM SIM_NE601 N JOIN SIM_LQ612 L ON L.LQ_EMPENHO = N.NE_EMPENHO "
            "WHERE N.NE_ELEMENTO = X.EP_ELEMENTO AND N.NE_NUMERO_PA = X.EP_NUMERO_PA AND %2), "
            "(SELECT SUM(P.NP_VALOR_NOTA) FROM SIM_NE601 N JOIN SIM_NP604 P ON P.NP_EMPENHO = N.NE_EMPENHO "
            "WHERE N.NE_ELEMENTO = X.EP_ELEMENTO AND N.NE_NUMERO_PA = X.EP_NUMERO_PA AND %3) "
            "FROM SIM_EP2004 X"_s.arg(ate.arg(u"N.NE_COMPETENCIA"_s), ate.arg(u"L.LQ_COMPETENCIA"_s),
                                      ate.arg(u"P.NP_COMPETENCIA"_s)));
        auto bd = db.query(u"INSERT INTO SIM_BD302 (BD_ELEMENTO, BD_NUMERO_PA, BD_EMPENHADO_MES, BD_EMPENHADO_ATE_MES, "
                           "BD_LIQUIDADO_ATE_MES, BD_PAGO_ATE_MES, BD_COMPETENCIA, TPENVIO) "
                           "VALUES (:E, :P, :V1, :V2, :V3, :V4, :C, 'P')"_s);
        auto leBd = db.query(u"SELECT * FROM SIM_BD302 WHERE BD_COMPETENCIA = :C AND TPENVIO = 'P'"_s);
        for (int mes = 1; mes <= 12; ++mes) {
            const QString c = competencia(mes);
            ApagaMesAuditoriaSim(db, LayoutAuditoriaSim::Sim2009, c, QString());
            reenvia(db, c);
            for (const char *tipo : {"S", "A"}) {
                creditos.bind(u"M"_s, mes).bind(u"T"_s, QString::fromLatin1(tipo)).exec();
                escreve(pasta + u"/"_s + QString::fromLatin1(tipo) + c + u".CRD"_s, creditos);
            }
            somas.bind(u"C"_s, c).bind(u"MM"_s, c.left(2)).exec();
            while (somas.next())
                bd.bind(u"E"_s, somas.value(0))
                    .bind(u"P"_s, somas.value(1))
                    .bind(u"V1"_s, somas.value(2))
                    .bind(u"V2"_s, somas.value(3))
                    .bind(u"V3"_s, somas.value(4))
                    .bind(u"V4"_s, somas.value(5))
                    .bind(u"C"_s, c)
                    .exec();
            leBd.bind(u"C"_s, c).exec();
            escreve(pasta + u"/BD"_s + c + u".BAL"_s, leBd);
        }
        db.exec(u"DELETE FROM SIM_BD302 WHERE TPENVIO = 'P'"_s);
    });
    return t.elapsed();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
    testing_support::TempRoot raiz;
    testing_support::TempDatabase banco;
    dados(banco.db(), n);
    bench::RespostasSim respostas;
    // The audit's writers, the document kinds standing for the re-staging.
    RegistroEscritoresSim registro;
    RegistraEscritoresAuditoriaSim(registro);
    registro.registra(EscritorAuditoriaSim(u"NE601"_s, LayoutAuditoriaSim::Sim2009),
                      [](SimContexto &ctx, platform::Database &db) { reenvia(db, ctx.Competencia); }, JanelaSimAntiga);
    // The re-staging stands for the liquidations and payments too (the base holds none of them).
    for (const QString &tipo : {u"LQ612"_s, u"NP604"_s, u"EG611"_s})
        registro.registra(EscritorAuditoriaSim(tipo, LayoutAuditoriaSim::Sim2009),
                          [](SimContexto &, platform::Database &) {}, JanelaSimAntiga);
    for (const PassoOrdemSim &p : OrdemAuditoriaSim(LayoutAuditoriaSim::Sim2009, u"2009"_s, true, false))
        if (p.tipo == PassoOrdemSim::Tipo::Escritor && !registro.procura(p.botao, JanelaSimAntiga))
            registro.registra(p.botao, [](SimContexto &, platform::Database &) {}, JanelaSimAntiga);
    const long antes = picoMemoriaKb();
    qint64 melhorRun = -1, melhorPiso = -1;
    bool ok = true;
    int linhas = 0;
    for (int vez = 0; vez < 2; ++vez) {
        SimContexto ctx;
        ctx.PorGoverno = false;
        ctx.CodigoMunicipio = u"027"_s;
        ctx.TipoEntidadeSim = 1;
        ctx.Exercicio = 2009;
        JanelaAuditoriaSim janela;
        OpcoesAuditoriaSim opcoes;
        opcoes.mes = 1;
        opcoes.exercicio = u"2009"_s;
        opcoes.escritores = &registro;
        QElapsedTimer relogio;
        relogio.start();
        ok = platform::runHandler([&] { GeraAuditoriaSim(ctx, banco.db(), LayoutAuditoriaSim::Sim2009, opcoes, janela); })
            && ok;
        const qint64 run = relogio.elapsed();
        linhas = banco.db().scalar(u"SELECT SUM(CAST(LINHAS AS INTEGER)) FROM SIM_ARQUIVOS"_s).toInt();
        banco.db().exec(u"DELETE FROM SIM_ARQUIVOS"_s);
        const qint64 p = piso(banco.db(), raiz.path() + u"/piso"_s);
        melhorRun = melhorRun < 0 ? run : std::min(melhorRun, run);
        melhorPiso = melhorPiso < 0 ? p : std::min(melhorPiso, p);
    }
    std::printf("Audit 2009 N=%d a month, lines=%d%s: run %lld ms, floor %lld ms, ratio %.2f, peak memory %ld kB "
                "(before the runs %ld kB)\n",
                n, linhas, ok ? "" : " (a run failed)", static_cast<long long>(melhorRun),
                static_cast<long long>(melhorPiso), melhorPiso > 0 ? double(melhorRun) / double(melhorPiso) : 0.0,
                picoMemoriaKb(), antes);
    return ok && linhas > 0 ? 0 : 1;
}
