// The open-data history benchmark: a 2024 year of N receipts and N
// commitments, each liquidated once, for 20 units, served by a loopback
// server. The history steps timed against their floor: the same resources
// fetched and read, and, with bare prepared inserts in one transaction, the
// work rows and as many history rows as the steps write. Prints the times,
// their ratio and the process's peak memory; run by
// scripts/bench-historico-api.sh.
#include "BenchPiso.h"
#include "ServidorHttpTeste.h"
#include "TestSupport.h"
#include "imports/HistoricoDadosAbertos.h"
#include "imports/OrcamentoDadosAbertos.h"
#include "platform/AnsiText.h"
#include "platform/ClienteWeb.h"
#include "platform/CsvReader.h"
#include "platform/Database.h"
#include "platform/Handler.h"

#include <QGuiApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QUrl>
#include <QUrlQuery>
#include <cstdio>
#include <map>

using namespace Qt::StringLiterals;

namespace {

using bench::picoMemoriaKb;

// The counts are tied to the code helpers: 20 units fill 4 bodies of 5 units each, and main seeds
// exactly 200 revenue codes and 40 expense elements, the same ones corpos serves. Changing a count
// here changes both sides together.
constexpr int Unidades = 20;
constexpr int Rubricas = 200;
constexpr int Elementos = 40;

// Together with unidade this splits the index u into a pair that is unique for each u: u = 7 gives
// organ 02 (7 / 5 + 1) and unit 03 (7 % 5 + 1). Both are zero-padded, as they also form the keys
// of the served bodies.
QString orgao(int u) { return u"%1"_s.arg(u / 5 + 1, 2, 10, QLatin1Char('0')); }
QString unidade(int u) { return u"%1"_s.arg(u % 5 + 1, 2, 10, QLatin1Char('0')); }
// A 15-digit code, too large for an int, hence the LL. The step of 1000 leaves the last three
// digits at 000, so codes differ within the first 12: r = 3 gives 111250010003000, which the floor
// splits into 111250010003 and 000.
QString rubrica(int r) { return u"%1"_s.arg(111250010000000LL + r * 1000LL); }
// Steps of 100 from 33903000, so e = 39 gives 33906900, the last code served and seeded.
QString codigoElemento(int e) { return u"%1"_s.arg(33903000 + e * 100); }
// The four-digit form that all bodies but the commitments carry; the floor cuts it back to two
// with left(2) so that it matches unidade.
QString unidade4(int u) { return unidade(u) + u"00"_s; }
QString mes2(int m) { return u"%1"_s.arg(m, 2, 10, QLatin1Char('0')); }

// The bodies served, by resource and (for commitments and liquidations) its keys.
QHash<QString, QByteArray> corpos(int n)
{
    // Keys must be spelled exactly as nomeDoPedido rebuilds them from a request, since a key that
    // is not found is answered with status 200 and an empty body, not with an error.
    QHash<QString, QByteArray> r;
    QByteArray uo = "codigo_municipio;exercicio_orcamento;codigo_orgao;codigo_unidade;codigo_tipo_unidade;"
                    "nome_unidade;tipo_administracao\r\n";
    for (int u = 0; u < Unidades; ++u)
        uo += platform::toAnsi(u"057;202400;%1;%2;01;UNIDADE %3;D"_s.arg(orgao(u), unidade4(u)).arg(u)) + "\r\n";
    r[u"unidades_orcamentarias"_s] = uo;

    // The floor reads these files by column position, counted from 1, so the order of the fields
    // matters to it and the header names do not. In the receipts the reference is column 10 and
    // the value 11; the cancellations have a date and a modality more, which moves them to 11 and
    // 13.
    QByteArray tr = "codigo_municipio;exercicio_orcamento;codigo_orgao;codigo_unidade;codigo_rubrica;grupo;"
                    "especificacao;numero;data;referencia;valor\r\n";
    QByteArray at = "codigo_municipio;exercicio_orcamento;codigo_orgao;codigo_unidade;codigo_rubrica;grupo;"
                    "especificacao;numero;data;data_anulacao;referencia;modalidade;valor\r\n";
    for (int i = 0; i < n; ++i) {
        // Example for i = 250: unit index 10 (organ 03, unit 01), month 11, revenue code
        // 111250010050000, receipt 00000251, value 350.00. Since 20 and 12 share the factor 4, a
        // unit's receipts fall in just three months of the year.
        const int u = i % Unidades, m = i % 12 + 1;
        const QString linha = u"057;202400;%1;%2;%3;1;50;%4;2024-%5-05;"_s.arg(
            orgao(u), unidade4(u), rubrica(i % Rubricas), u"%1"_s.arg(i + 1, 8, 10, QLatin1Char('0')), mes2(m));
        tr += platform::toAnsi(linha + u"2024%1;%2.00"_s.arg(mes2(m)).arg(100 + i % 900)) + "\r\n";
        // One receipt in a hundred is cancelled in part: 10.00, less than the smallest receipt of
        // 100.00. The shared prefix linha repeats the receipt's number and date, so the
        // cancellation points to a receipt that exists.
        if (i % 100 == 0)
            at += platform::toAnsi(linha + u"2024-%1-20;2024%1;T;10.00"_s.arg(mes2(m))) + "\r\n";
    }
    r[u"taloes_receitas"_s] = tr;
    r[u"anulacoes_taloes_receitas"_s] = at;

    QByteArray cabecalhoNe;
    // Builds c1;c2;...;c40. The floor reads up to column 40 of a commitment, so the rows below
    // must keep their fields in place.
    for (int c = 1; c <= 40; ++c)
        cabecalhoNe += (c > 1 ? ";c" : "c") + QByteArray::number(c);
    cabecalhoNe += "\r\n";
    QByteArray lqCabecalho = "codigo_municipio;exercicio_orcamento;codigo_orgao;codigo_unidade;x;numero;data;"
                             "referencia;y;z;valor\r\n";
    QByteArray ae = "codigo_municipio;exercicio_orcamento;codigo_orgao;codigo_unidade;data_empenho;numero;nota;"
                    "referencia;data_anulacao;modalidade;historico;anterior;anulado\r\n";
    QByteArray el = "codigo_municipio;exercicio_orcamento;codigo_orgao;codigo_unidade;x;numero;data\r\n";
    // One body per unit, each starting as a copy of the header, so a unit without liquidations
    // still serves a well-formed file.
    std::vector<QByteArray> lq(Unidades, lqCabecalho);
    // Keyed by unit index and month, because commitments are requested one unit and one month at a
    // time.
    std::map<std::pair<int, int>, QByteArray> ne;
    for (int i = 0; i < n; ++i) {
        // The month advances once every 20 rows, not on each row, so every unit passes through all
        // 12 months: 240 commitments cover the 20 × 12 bodies once. With a smaller n some of these
        // bodies are not created.
        const int u = i % Unidades, m = (i / Unidades) % 12 + 1;
        const QString numero = u"%1"_s.arg(i + 1, 8, 10, QLatin1Char('0'));
        const QString data = u"2024-%1-01"_s.arg(mes2(m));
        // The reference creates the entry on first use, and an empty body is the sign that its
        // header is still to be written.
        QByteArray &corpo = ne[{u, m}];
        if (corpo.isEmpty())
            corpo = cabecalhoNe;
        // The unit here has two digits, unlike in the other bodies, and the floor inserts it as it
        // comes. For i = 250: unit index 10, month 01, element 33904000, value 1250.00. The floor
        // takes the reference from column 7, the element from 14 and the amounts from 17 and 18.
        corpo += platform::toAnsi(u"057;202400;%1;%2;%3;%4;2024%5;04;122;0001;2;001;0000;%6;O;HISTÓRICO;"
                                  "100000.00;%7.00;x;x;x;x;x;x;x;x;x;x;x;x;x;x;x;x;x;x;x;x;1;50"_s
                                      .arg(orgao(u), unidade(u), data, numero, mes2(m), codigoElemento(i % Elementos))
                                      .arg(1000 + i % 500)) +
                 "\r\n";
        // The liquidation has its commitment's number and month, nine days later. Its value runs
        // from 500 to 899, so it stays below the commitment, which is at least 1000.
        lq[u] += platform::toAnsi(u"057;202400;%1;%2;x;%3;2024-%4-10;2024%4;x;x;%5.00"_s.arg(
                     orgao(u), unidade4(u), numero, mes2(m)).arg(500 + i % 400)) +
                 "\r\n";
        // Multiples of 100 are also multiples of 20, so all these cancellations and reversals
        // belong to unit index 0. The reversal repeats the date of the liquidation, the 10th, and
        // the commitment's cancellation comes on the 20th.
        if (i % 100 == 0) {
            ae += platform::toAnsi(u"057;202400;%1;%2;%3;%4;00000001;2024%5;2024-%5-20;T;ANULAÇÃO;0;5.00"_s.arg(
                      orgao(u), unidade4(u), data, numero, mes2(m))) +
                  "\r\n";
            el += platform::toAnsi(u"057;202400;%1;%2;x;%3;2024-%4-10"_s.arg(orgao(u), unidade4(u), numero, mes2(m))) +
                  "\r\n";
        }
    }
    // Unit index 7 in March becomes notas_empenhos_202403_0203, the year and month followed by
    // organ and unit.
    for (const auto &[chave, corpo] : ne)
        r[u"notas_empenhos_2024%1_%2%3"_s.arg(mes2(chave.second), orgao(chave.first), unidade(chave.first))] = corpo;
    for (int u = 0; u < Unidades; ++u)
        r[u"liquidacoes_%1%2"_s.arg(orgao(u), unidade(u))] = lq[u];
    r[u"anulacoes_empenhos"_s] = ae;
    r[u"estornos_liquidacoes"_s] = el;
    return r;
}

// Turns a request target into a key of corpos. The target must start with /sim/1_0/ and end its
// path in a four-character extension, as both are cut off by length without a check. Only the two
// resources split by unit get a suffix, so the other query items do not affect the answer.
QString nomeDoPedido(const QByteArray &alvo)
{
    // The request carries only path and query; the made-up scheme and host let QUrl parse it as a
    // full address.
    const QUrl url(QString::fromLatin1("http://x" + alvo));
    const QUrlQuery q(url);
    QString nome = url.path().mid(u"/sim/1_0/"_s.size()).chopped(4);
    // Kept apart because nome grows in the first branch, and the second must still compare the
    // bare resource name.
    const QString recurso = nome;
    if (recurso == u"notas_empenhos"_s)
        nome += u'_' + q.queryItemValue(u"data_referencia_empenho"_s);
    if (recurso == u"notas_empenhos"_s || recurso == u"liquidacoes"_s)
        nome += u'_' + q.queryItemValue(u"codigo_orgao"_s) + q.queryItemValue(u"codigo_unidade"_s);
    return nome;
}

// Empties the history, work and error tables, so that the steps and the floor both start from
// nothing. The revenue and expense code tables are left out on purpose of the list: main fills
// them once for all rounds.
void limpa(platform::Database &db)
{
    platform::inTransaction(db, [&] {
        for (const char *t : {"HISTORICO_RECEITA_EXERCICIOS", "HISTORICO_RECEITA", "HISTORICO_DESPESA_EXERCICIOS",
                              "HISTORICO_DESPESA", "REO_UO", "REO_TR", "REO_AT", "REO_NE", "REO_AE", "REO_LQ",
                              "SIM_ERROS"})
            db.exec(u"DELETE FROM %1"_s.arg(QLatin1String(t)));
    });
}

// The floor: every resource the steps ask fetched into its file (its header
// dropped) and read back; each line's texts inserted into its work table by a bare prepared
// insert; one history row per code, element and element month.
qint64 piso(platform::Database &db, const QString &host, const QString &pasta)
{
    // Started before the client is built and read after the transaction ends, so connecting,
    // downloading, parsing, inserting and committing all count.
    QElapsedTimer t;
    t.start();
    platform::ClienteWeb cliente;
    // Every download goes to the same piso.csv, so each resource is read back before the next one
    // is asked for.
    const auto baixa = [&](const QString &recurso, const std::vector<std::pair<QString, QString>> &chaves) {
        const QString arquivo = pasta + u"/piso.csv"_s;
        BaixaRecursoTribunal(cliente, host, u"/sim/1_0/"_s + recurso + u".csv"_s, ConsultaTribunal(chaves), arquivo,
                             true);
        return platform::CsvFile::read(arquivo, true, u';');
    };
    const std::vector<std::pair<QString, QString>> exercicio{{u"codigo_municipio"_s, u"057"_s},
                                                             {u"exercicio_orcamento"_s, u"202400"_s}};
    platform::inTransaction(db, [&] {
        auto uo = db.query(u"INSERT INTO REO_UO (UO_CODIGO_MUNICIPIO, UO_EXERCICIO, UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE, "
                           "UO_TIPO_UNIDADE, UO_NOME, UO_TIPO_ADM) VALUES (:M, 202400, :O, :U, :T, :N, :A)"_s);
        const auto fu = baixa(u"unidades_orcamentarias"_s, exercicio);
        // The organ and unit pairs found here drive the later requests: 20 units × 12 months of
        // commitments, 20 files of liquidations and 5 whole-year resources make 265 downloads.
        std::vector<std::pair<QString, QString>> unidades;
        for (int i = 0; i < fu.size(); ++i) {
            uo.bind(u"M"_s, fu.text(i, 1)).bind(u"O"_s, fu.text(i, 3)).bind(u"U"_s, fu.text(i, 4).left(2))
                .bind(u"T"_s, fu.text(i, 5)).bind(u"N"_s, fu.text(i, 6)).bind(u"A"_s, fu.text(i, 7)).exec();
            unidades.emplace_back(fu.text(i, 3), fu.text(i, 4).left(2));
        }
        auto tr = db.query(u"INSERT INTO REO_TR (TR_TIPO_DOCUMENTO, TR_CODIGO_MUNICIPIO, TR_EXERCICIO, TR_CODIGO_ORGAO, "
                           "TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_NUMERO_TALAO, TR_DATA_TALAO, TR_DATA_REFERENCIA, "
                           "TR_VALOR, TR_CD_RUBRICA_COM) VALUES ('601', '057', 202400, :O, :U, :R, :N, 0, :REF, :V, "
                           ":C)"_s);
        // Used as an ordered set: indexing adds the code if it is new and does nothing otherwise,
        // so 100000 receipts leave 200 entries.
        std::map<QString, bool> rubricas;
        const auto ft = baixa(u"taloes_receitas"_s, exercicio);
        for (int i = 0; i < ft.size(); ++i) {
            const QString r = ft.text(i, 5);
            rubricas[r];
            tr.bind(u"O"_s, ft.text(i, 3)).bind(u"U"_s, ft.text(i, 4).left(2)).bind(u"R"_s, r.left(12))
                .bind(u"N"_s, ft.text(i, 8)).bind(u"REF"_s, ft.text(i, 10).toInt())
                .bind(u"V"_s, Currency::fromString(ft.text(i, 11))).bind(u"C"_s, r.mid(12, 3)).exec();
        }
        auto at = db.query(u"INSERT INTO REO_AT (AT_TIPO_DOCUMENTO, AT_CODIGO_MUNICIPIO, AT_EXERCICIO, AT_CODIGO_ORGAO, "
                           "AT_CODIGO_UNIDADE, AT_CODIGO_RUBRICA, AT_NUMERO_TALAO_ANULADO, AT_DATA_TALAO_ANULADO, "
                           "AT_DATA_ANULACAO_TALAO, AT_DATA_REFERENCIA, AT_CD_RUBRICA_COM, AT_VALOR_ANULADO) VALUES "
                           "('601', '057', 202400, :O, :U, :R, :N, 0, 0, :REF, :C, :V)"_s);
        const auto fa = baixa(u"anulacoes_taloes_receitas"_s, exercicio);
        for (int i = 0; i < fa.size(); ++i)
            at.bind(u"O"_s, fa.text(i, 3)).bind(u"U"_s, fa.text(i, 4).left(2)).bind(u"R"_s, fa.text(i, 5).left(12))
                .bind(u"N"_s, fa.text(i, 8)).bind(u"REF"_s, fa.text(i, 11).toInt())
                .bind(u"C"_s, fa.text(i, 5).mid(12, 3)).bind(u"V"_s, Currency::fromString(fa.text(i, 13))).exec();
        auto ne = db.query(u"INSERT INTO REO_NE (NE_TIPO_DOCUMENTO, NE_CODIGO_MUNICIPIO, NE_EXERCICIO, NE_CODIGO_ORGAO, "
                           "NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, NE_EMPENHO, NE_DATA_REFERENCIA, NE_CODIGO_FUNCAO, "
                           "NE_CODIGO_SUBFUCAO, NE_CODIGO_PROGRAMA, NE_CODIGO_PA, NE_NUMERO_PA, NE_NUMERO_SUBPA, "
                           "NE_ELEMENTO, NE_MODALIDADE_EMPENHO, NE_HISTORICO, NE_SALDO_ANT_DOTACAO, NE_VALOR_EMPENHO, "
                           "NE_COMPETENCIA, NE_GRUPO_FONTE, NE_ESPECIFICA_FONTE) VALUES ('601', :C1, 202400, :C3, "
                           ":C4, 0, :C6, :C7, :C8, :C9, :C10, :C11, :C12, :C13, :C14, :C15, :C16, :C17, :C18, :COMP, "
                           ":C39, :C40)"_s);
        auto lq = db.query(u"INSERT INTO REO_LQ (LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, LQ_EMPENHO, LQ_DATA_LIQUIDACAO, "
                           "LQ_VALOR_LIQUIDADO, LQ_DATA_REFERENCIA, LQ_VALOR_ANULADO) VALUES (:O, :U, :N, 0, :V, :REF, "
                           "0)"_s);
        // The same idiom in two levels. An element recurs every 40 rows, which moves the month by
        // two, so each one ends with six months: from n = 240 on, 40 × 6 = 240 monthly expense
        // rows.
        std::map<QString, std::map<QString, bool>> elementos;   // element → months
        for (const auto &[o, u] : unidades) {
            for (int m = 1; m <= 12; ++m) {
                const auto f = baixa(u"notas_empenhos"_s, {{u"codigo_municipio"_s, u"057"_s},
                                                           {u"data_referencia_empenho"_s, u"2024"_s + mes2(m)},
                                                           {u"codigo_orgao"_s, o},
                                                           {u"codigo_unidade"_s, u}});
                for (int i = 0; i < f.size(); ++i) {
                    elementos[f.text(i, 14)][f.text(i, 7)];
                    // The parameters are named after the column numbers, so one loop binds the
                    // plain texts. Columns 7, 17 and 18 are left to the lines below, which convert
                    // them to a number or to money.
                    for (int c : {1, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 39, 40})
                        ne.bind(u"C"_s + QString::number(c), f.text(i, c));
                    ne.bind(u"C7"_s, f.text(i, 7).toInt()).bind(u"COMP"_s, mes2(m))
                        .bind(u"C17"_s, Currency::fromString(f.text(i, 17)))
                        .bind(u"C18"_s, Currency::fromString(f.text(i, 18))).exec();
                }
            }
            // Asked once per unit for the whole year, hence outside the month loop.
            const auto f = baixa(u"liquidacoes"_s, {{u"codigo_municipio"_s, u"057"_s},
                                                    {u"exercicio_orcamento"_s, u"202400"_s},
                                                    {u"codigo_orgao"_s, o},
                                                    {u"codigo_unidade"_s, u}});
            for (int i = 0; i < f.size(); ++i)
                lq.bind(u"O"_s, f.text(i, 3)).bind(u"U"_s, f.text(i, 4).left(2)).bind(u"N"_s, f.text(i, 6))
                    .bind(u"V"_s, Currency::fromString(f.text(i, 11))).bind(u"REF"_s, f.text(i, 8)).exec();
        }
        auto ae = db.query(u"INSERT INTO REO_AE (AE_TIPO_DOCUMENTO, AE_CODIGO_MUNICIPIO, AE_EXERCICIO, AE_CODIGO_ORGAO, "
                           "AE_CODIGO_UNIDADE, AE_DATA_EMPENHO, AE_EMPENHO, AE_NOTA_ANULADA, AE_DATA_REFERENCIA, "
                           "AE_DATA_ANULACAO, AE_VALOR_NOTA_ANULADO) VALUES ('601', '057', 202400, :O, :U, 0, :N, :T, "
                           ":REF, 0, :V)"_s);
        const auto fe = baixa(u"anulacoes_empenhos"_s, exercicio);
        for (int i = 0; i < fe.size(); ++i)
            ae.bind(u"O"_s, fe.text(i, 3)).bind(u"U"_s, fe.text(i, 4).left(2)).bind(u"N"_s, fe.text(i, 6))
                .bind(u"T"_s, fe.text(i, 7)).bind(u"REF"_s, fe.text(i, 8).toInt())
                .bind(u"V"_s, Currency::fromString(fe.text(i, 13))).exec();
        // Fetched and parsed for its cost alone; the floor inserts nothing from it.
        baixa(u"estornos_liquidacoes"_s, exercicio);
        auto hr = db.query(u"INSERT INTO HISTORICO_RECEITA (HISRECCOD, HISRECEXERCICIO, HISRECCODRECEITA, HISRECMES01) "
                           "VALUES (:C, '2024', :R, 0)"_s);
        auto hre = db.query(u"INSERT INTO HISTORICO_RECEITA_EXERCICIOS (HREEXERCICIO, HREMES, HRENATUREZA, HRERPPS, "
                            "HREARRECADADO, HRENATUREZAORIGEM) VALUES (2024, :M, :R, 1, 0, '')"_s);
        // Numbering starts at 1 on each call, which relies on limpa having emptied the table just
        // before.
        int chave = 0;
        for (const auto &[r, _] : rubricas) {
            hr.bind(u"C"_s, ++chave).bind(u"R"_s, r).exec();
            // Twelve rows for each revenue code, whether or not it had receipts in the month: 200
            // codes give 2400 rows. Expenses below get rows only for the months seen.
            for (int m = 1; m <= 12; ++m)
                hre.bind(u"M"_s, m).bind(u"R"_s, r).exec();
        }
        auto hd = db.query(u"INSERT INTO HISTORICO_DESPESA (HISDESPCOD, HISDESPEXERCICIO, HISDESPCODDOT, HISTIPO) "
                           "VALUES (:C, '2024', :E, 1)"_s);
        auto hde = db.query(u"INSERT INTO HISTORICO_DESPESA_EXERCICIOS (HDEEXERCICIO, HDEMES, HDEFUNCAO, HDESUBFUNCAO, "
                            "HDENATUREZA, HDERPPS, HDEEMPENHADO, HDELIQUIDADO) VALUES (2024, :M, '04', '122', :E, 1, 0, "
                            "0)"_s);
        chave = 0;
        for (const auto &[e, meses] : elementos) {
            hd.bind(u"C"_s, ++chave).bind(u"E"_s, e).exec();
            // The month is still the reference text, such as 202403, so its last two digits give
            // 3.
            for (const auto &[m, _] : meses)
                hde.bind(u"M"_s, m.right(2).toInt()).bind(u"E"_s, e).exec();
        }
    });
    return t.elapsed();
}

}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // An argument that is not a number becomes 0 through atoi, and the bodies then hold no
    // receipts or commitments.
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    // Built in full before any timing, and declared before the server, whose handler holds it by
    // reference: it must outlive the server.
    const QHash<QString, QByteArray> servidos = corpos(n);
    testing_support::ServidorHttpTeste servidor([&](const testing_support::ServidorHttpTeste::Pedido &p) {
        return testing_support::ServidorHttpTeste::resposta(200, "OK", servidos.value(nomeDoPedido(p.alvo)));
    });
    testing_support::TempRoot raiz;
    // ImportaHistoricoTribunal is given no host, so the loopback address reaches it through this
    // file, which has to exist before the first run. The floor receives the host as an argument.
    raiz.write(u"quarvo/contabilidade/varneo.ini"_s,
               "[Tribunal]\r\nHostDadosAbertos=" + servidor.host().toLatin1() + "\r\n");
    testing_support::TempDatabase banco;
    // Registers the same codes that the bodies use, so the steps find each served revenue and
    // element in its table.
    platform::inTransaction(banco.db(), [&] {
        for (int r = 0; r < Rubricas; ++r)
            banco.db().exec(u"INSERT INTO NATUREZARECEITA (NATCOD) VALUES ('%1')"_s.arg(rubrica(r)));
        for (int e = 0; e < Elementos; ++e)
            banco.db().exec(u"INSERT INTO NATUREZADESPESA (NATCOD) VALUES ('%1')"_s.arg(codigoElemento(e)));
    });
    bench::RespostasSim respostas;
    const QString pasta = raiz.path() + u"/piso"_s;
    QDir().mkpath(pasta);
    // The served bodies live in this process and are already counted here, so compare the later
    // peaks with this figure, not with zero.
    const long antes = picoMemoriaKb();
    std::vector<bench::Par> pares;
    bool ok = true;
    int receitas = 0, despesas = 0;
    long depoisPrimeira = 0;
    for (int vez = 0; vez < 3; ++vez) {
        limpa(banco.db());
        // A new context each round, so that nothing one run stores in it shortens the next.
        ContextoRreoTribunal ctx;
        ctx.janela.competencia = u"012024"_s;
        ctx.janela.codigoMunicipio = u"057"_s;
        const double cpu = bench::cpuSegundos();
        QElapsedTimer relogio;
        relogio.start();
        // The handler stands to the left of && so that it runs even after a failed round; once
        // false, ok stays false.
        ok = platform::runHandler([&] {
                 // Client and commit are both inside the timed part, as in the floor, to keep the
                 // two comparable. An exception in the import skips the commit.
                 platform::ClienteWeb cliente;
                 platform::Transaction tr(banco.db());
                 ImportaHistoricoTribunal(ctx, banco.db(), cliente);
                 tr.commit();
             }) && ok;
        const qint64 run = relogio.elapsed();
        const double cpuRun = bench::cpuSegundos() - cpu;
        // Counted after the clock is read and before limpa deletes the rows. Each round overwrites
        // the counts, so the ones printed come from the last run.
        receitas = banco.db().scalar(u"SELECT COUNT(*) FROM HISTORICO_RECEITA_EXERCICIOS"_s).toInt();
        despesas = banco.db().scalar(u"SELECT COUNT(*) FROM HISTORICO_DESPESA_EXERCICIOS"_s).toInt();
        limpa(banco.db());
        const double cpuPiso = bench::cpuSegundos();
        const qint64 p = piso(banco.db(), servidor.host(), pasta);
        // Times are stored in seconds, 1500 ms as 1.5, and multiplied back to milliseconds when
        // printed. The fields are in the order run, floor, processor time of the run, processor
        // time of the floor.
        pares.push_back({run / 1e3, p / 1e3, cpuRun, bench::cpuSegundos() - cpuPiso});
        // Taken after the first floor too, so it covers a whole pair. A final peak well above it
        // means memory kept growing over the later rounds.
        if (vez == 0)
            depoisPrimeira = picoMemoriaKb();
    }
    const bench::Medianas med = bench::medianas(pares);
    std::printf("Open-data history N=%d units=%d revenue months=%d expense months=%d%s: run %lld ms, floor %lld ms, "
                "ratio %.2f, peak memory %ld kB (before the runs %ld kB, after the first %ld kB)\n",
                n, Unidades, receitas, despesas, ok ? "" : " (a run failed)", static_cast<long long>(med.run * 1e3),
                static_cast<long long>(med.piso * 1e3), med.razao,
                picoMemoriaKb(), antes, depoisPrimeira);
    std::printf("  pairs (run/floor, each run then its floor): %s; median processor ratio %.2f\n",
                qPrintable(bench::descrevePares(pares)), med.razaoCpu);
    // The messages gathered during the runs are shown only on failure, and the exit code of 1 lets
    // the calling script notice it.
    if (!ok)
        for (const QString &m : respostas.mensagens)
            std::printf("  %s\n", qPrintable(m));
    return ok ? 0 : 1;
}
