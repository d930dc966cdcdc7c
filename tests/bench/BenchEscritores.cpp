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
#include "sim/blocks/receita/TaloesReceitaSim.h"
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
        // The law's code 7 is repeated as a literal in the decree insert below, so the two must
        // change together or the floor's LEFT JOIN to LEIMUNICIPAL yields nulls.
        exec(db, QStringLiteral("INSERT INTO LEIMUNICIPAL (LEICOD, LEINUMERO, LEIDATA) VALUES (7, '123/2023', '2023-01-02')"));
        auto fonte = db.query(QStringLiteral("INSERT INTO FONTERECURSO (FONCOD, FONCODORIGINAL) VALUES (:F, :O)"));
        // Source codes run from 10 to 29, and the detail lines and the commitments pick theirs
        // with 10 + i % 20, so each reference finds a row here.
        for (int f = 0; f < 20; ++f)
            fonte.bind(QStringLiteral("F"), QString::number(10 + f))
                .bind(QStringLiteral("O"), QStringLiteral("15000000%1").arg(10 + f))
                .exec();
        auto dot = db.query(QStringLiteral(
            "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) "
            "VALUES (:R, '02', :U, '04', '122', '0001', '2', :P, '0000', '33903900')"));
        // Appropriation d gets code 100 + d and unit d % 10 + 1, both of which the commitments
        // recompute: d = 37 is code 137 in unit '08', project '037'.
        for (int d = 0; d < 200; ++d)
            dot.bind(QStringLiteral("R"), 100 + d)
                .bind(QStringLiteral("U"), QStringLiteral("%1").arg(d % 10 + 1, 2, 10, QChar(u'0')))
                .bind(QStringLiteral("P"), QStringLiteral("%1").arg(d, 3, 10, QChar(u'0')))
                .exec();
        auto decreto = db.query(QStringLiteral("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO, "
                                               "CRANUMERODECRETO, CRALEI) VALUES (:C, :D, :N, 7)"));
        // The bound is inclusive so that a last, partly filled group of 50 still has its decree.
        // With n = 1020, line index 1019 points to decree 1019 / 50 + 1 = 21, which c = 20
        // creates. When n is a multiple of 50 the last decree has no lines. The c % 28 keeps the
        // day between 1 and 28.
        for (int c = 0; c <= n / 50; ++c)
            decreto.bind(QStringLiteral("C"), c + 1)
                .bind(QStringLiteral("D"), QDate(2023, 5, 1 + c % 28))
                .bind(QStringLiteral("N"), QStringLiteral("%1/2023").arg(c + 1))
                .exec();
        // The fixed amounts agree with each other: 10.25 + 0 + 5 + 0 = 15.25, the value in
        // CADVALOR.
        auto linha = db.query(QStringLiteral(
            "INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADFONTERECURSO, "
            "CADFONTE, CADSUPERAVIT, CADEXCESSO, CADCREDITO, CADANULACAO, CADVALOR) "
            "VALUES (:C, :D, :T, :R, :F, '1', 10.25, 0, 5, 0, 15.25)"));
        // 'W' takes the even positions and 'S', 'E' and 'X' one odd position each, so the
        // reallocations are half the lines and the other kinds about a sixth each. With n = 1000
        // that is 500 'W', 167 'S', 167 'E' and 166 'X'.
        const char *tipos[] = {"W", "S", "W", "E", "W", "X"};
        for (int i = 0; i < n; ++i)
            linha.bind(QStringLiteral("C"), i + 1)
                .bind(QStringLiteral("D"), i / 50 + 1)
                .bind(QStringLiteral("T"), QString::fromLatin1(tipos[i % 6]))
                .bind(QStringLiteral("R"), 100 + i % 200)
                .bind(QStringLiteral("F"), QString::number(10 + i % 20))
                .exec();

        exec(db, QStringLiteral("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (6, 'CE')"));
        // City 1 is the one the creditors below carry in PESCIDADE, so the commitments' floor
        // finds a city name through its LEFT JOIN.
        exec(db, QStringLiteral("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (1, 6, 'CIDADE')"));
        // The floor of the NE kind uses an inner join to UNIDADEORCAMENTARIA, so a commitment
        // whose unit had no row here would drop out of its count.
        auto unidade = db.query(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('02', :U, 1)"));
        auto ordenador = db.query(QStringLiteral("INSERT INTO SIM_OD109 (OD_CODIGO_ORGAO, OD_CODIGO_UNIDADE, "
                                                 "OD_DATA_INICIO_GESTAO, OD_CPF) VALUES ('02', :U, 20230101, :C)"));
        // Codes are zero-padded text, '01' to '10', because the appropriations and commitments
        // write their units the same way. The two padded digits also complete OD_CPF to eleven:
        // unit 3 gives 12345678903.
        for (int u = 1; u <= 10; ++u) {
            const QString codigo = QStringLiteral("%1").arg(u, 2, 10, QChar(u'0'));
            unidade.bind(QStringLiteral("U"), codigo).exec();
            ordenador.bind(QStringLiteral("U"), codigo).bind(QStringLiteral("C"), QStringLiteral("123456789%1").arg(codigo)).exec();
        }
        auto natureza = db.query(QStringLiteral("INSERT INTO NATUREZADESPESA (NATCOD) VALUES (:N)"));
        // The natures are 33903000 to 33903019. The commitments build the same text from i % 20,
        // and the NE floor's inner join drops a commitment whose nature is not among them.
        for (int k = 0; k < 20; ++k)
            natureza.bind(QStringLiteral("N"), QStringLiteral("339030%1").arg(k, 2, 10, QChar(u'0'))).exec();
        auto pessoa = db.query(QStringLiteral(
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, PESUF) "
            "VALUES (:P, :N, 1, '11222333000181', 'RUA A 10', 'CENTRO', '60010000', 1, 'CE')"));
        // Codes 1 to 500 serve twice: as creditors of the commitments here, and as payers of the
        // receipts that receitas() inserts with the same 1 + i % 500.
        for (int p = 1; p <= 500; ++p)
            pessoa.bind(QStringLiteral("P"), p).bind(QStringLiteral("N"), QStringLiteral("FORNECEDOR %1").arg(p)).exec();
        auto empenho = db.query(QStringLiteral(
            "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPFUNCAO, EMPSUBFUNCAO, "
            "EMPPROGRAMA, EMPPA, EMPSUBPA, EMPNATUREZA, EMPMODALIDADE, EMPHISTORICO, EMPDOTACAO, EMPVALOR, "
            "EMPFONTERECURSO, EMPPESSOA) VALUES (:C, :N, '02', :U, :D, '04', '122', '0001', '2001', '0000', :NAT, "
            "'O', 'Compra de material', :R, 10.5, :F, :P)"));
        // The unit is worked out from the appropriation's own index, i % 200, so that a commitment
        // never names a unit other than its appropriation's. Index 437 gives appropriation 137,
        // unit '08', 18 May, nature 33903017, source 27 and creditor 438.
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

// N revenue receipts of May 2019 in five units of organ 03 not sent on their
// own, one budget line per nature and unit (five, the last with a FUNDEB
// deduction account), every fourth receipt split over two sources, each with
// its bank credit movement; the FUNDEB nature's receipts with their deduction
// movement; the revenue budget lines of every nature, unit and source.
void receitas(platform::Database &db, int n)
{
    // Position in this array ties a nature to its unit and its budget line (200 + k). The last
    // entry, k = 4, is the FUNDEB one that the tests on k below single out, so reordering the
    // array means changing those tests too.
    const char *naturezas[] = {"111250010000001", "111250020000000", "111303110000000", "112250000000000",
                               "172810000000000"};
    // Each pair is a source's group and specification, written both to FONTERECURSO and to
    // SIM_RE201 so that the joins on these two values match. Index 2 is the source given to the
    // FUNDEB receipts.
    const char *fontes[][2] = {{"1", "500000000"}, {"1", "600000000"}, {"2", "540000000"}, {"1", "700000000"}};
    const auto unidade = [](int k) { return QStringLiteral("%1").arg(k + 1, 2, 10, QChar(u'0')); };
    // Codes 40 to 43 stay clear of the 10 to 29 that municipio() has already put into the same
    // table.
    const auto fonte = [](int f) { return QString::number(40 + f); };
    platform::inTransaction(db, [&] {
        exec(db, QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'Banco do Brasil')"));
        exec(db, QStringLiteral(
                     "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (7, 'Centro', 321, 'X', 1)"));
        exec(db, QStringLiteral(
                     "INSERT INTO CONTA (CONCOD, CONBANCO, CONAGENCIA, CONNUMERO, CONDV) VALUES (1, 1, 7, '12345', '6')"));
        exec(db, QStringLiteral(
                     "INSERT INTO CONTA (CONCOD, CONBANCO, CONAGENCIA, CONNUMERO, CONDV) VALUES (2, 1, 7, '54321', '0')"));
        auto fonteRecurso = db.query(QStringLiteral("INSERT INTO FONTERECURSO (FONCOD, FONNOME, FONVINCULACAO, "
                                                    "FONESPECIFICACAO) VALUES (:F, 'Fonte', :G, :E)"));
        for (int f = 0; f < 4; ++f)
            fonteRecurso.bind(QStringLiteral("F"), fonte(f))
                .bind(QStringLiteral("G"), QString::fromLatin1(fontes[f][0]))
                .bind(QStringLiteral("E"), QString::fromLatin1(fontes[f][1]))
                .exec();
        // The values 0 and '01' pass the unit filter of the 2018 form in leituraReceitas(), which
        // turns away UNDSIMINDIVIDUAL 2 and UNDTIPOUNIDADEADM '02'. Organ 03 also keeps these
        // units apart from the ten of organ 02.
        auto unidades = db.query(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, "
                                                "UNDSIMINDIVIDUAL, UNDTIPOUNIDADEADM) VALUES ('03', :U, 0, '01')"));
        auto natureza = db.query(QStringLiteral("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME) VALUES (:N, 'Receita')"));
        // The nature fills both ORCNATUREZARECEITA, which the joins compare, and ORC_DETALHE,
        // which the floor only reads.
        auto orcamento = db.query(QStringLiteral("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, "
                                                 "ORCUNIDADE, ORC_DETALHE) VALUES (:C, :N, '03', :U, :N)"));
        auto previsto = db.query(QStringLiteral(
            "INSERT INTO SIM_RE201 (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_CD_RUBRICA_COM, "
            "RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, RE_COMPETENCIA) VALUES ('03', :U, :R, :C, :G, :E, '002019')"));
        for (int k = 0; k < 5; ++k) {
            const QString nat = QString::fromLatin1(naturezas[k]);
            unidades.bind(QStringLiteral("U"), unidade(k)).exec();
            natureza.bind(QStringLiteral("N"), nat).exec();
            orcamento.bind(QStringLiteral("C"), 200 + k).bind(QStringLiteral("N"), nat).bind(QStringLiteral("U"), unidade(k)).exec();
            // Each unit and nature gets a line for each of the four sources, 20 in total, so a
            // split finds its SIM_RE201 row whichever source it took. The 15-digit nature is cut
            // after the twelfth digit, as the SUBSTRING calls in leituraReceitas() do:
            // '111250010000001' becomes '111250010000' and '001'.
            for (int f = 0; f < 4; ++f)
                previsto.bind(QStringLiteral("U"), unidade(k))
                    .bind(QStringLiteral("R"), nat.left(12))
                    .bind(QStringLiteral("C"), nat.mid(12))
                    .bind(QStringLiteral("G"), QString::fromLatin1(fontes[f][0]))
                    .bind(QStringLiteral("E"), QString::fromLatin1(fontes[f][1]))
                    .exec();
        }
        exec(db, QStringLiteral("INSERT INTO ORCAMENTORECEITACONTA (ORCORCAMENTORECEITA, ORCCONTA, ORCTIPOCONTA, "
                                "ORCCLASSIFICACAO) VALUES (204, 1, 3, '951000000000000')"));
        // This is the deduction's classification cut 12 + 3. The deduction half of
        // leituraReceitas() joins it without comparing the source, so a second row here with the
        // same codes would double each deduction row in the floor.
        exec(db, QStringLiteral("INSERT INTO SIM_RE201 (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, "
                                "RE_CD_RUBRICA_COM, RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, RE_COMPETENCIA) "
                                "VALUES ('03', '05', '951000000000', '000', '2', '540000000', '002019')"));

        auto receita = db.query(QStringLiteral(
            "INSERT INTO RECEITA_ORC (REOCOD, REOTALAO, REODATARECEITA, REOVALOR, REOHISTORICO, REOPESSOA, REOORGAO, "
            "REOUNIDADE, REOCLASSIFICACAO, REOORCAMENTORECEITA, REOCODCONTA) "
            "VALUES (:C, :T, :D, 100.00, 'Receita arrecadada no mes de maio', :P, '03', :U, :N, :O, 1)"));
        auto parte = db.query(QStringLiteral("INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFFONTE, ROFVALOR) "
                                             "VALUES (:C, :R, :F, :V)"));
        auto movimento = db.query(QStringLiteral(
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBASUBTIPOLANC, MBATIPOMOVIMENTO, "
            "MBANUMDOCUMENTO, MBADIGITO, MBATIPDOCUMENTO, MBACONTADEBITO, MBACODRECEITAORC) "
            "VALUES (:C, :V, :D, :S, :M, :N, '1', '1', :K, :R)"));
        // Splits need a counter of their own, because a receipt has one or two of them and i + 1
        // would repeat.
        int partes = 0;
        for (int i = 0; i < n; ++i) {
            // Units and natures cycle by 5 and sources by 4, so the pattern of receipts repeats
            // after 20, apart from dates, numbers and payers.
            const int k = i % 5;
            const QDate data(2019, 5, 1 + i % 28);
            receita.bind(QStringLiteral("C"), i + 1)
                .bind(QStringLiteral("T"), QStringLiteral("%1").arg(i + 1, 8, 10, QChar(u'0')))
                .bind(QStringLiteral("D"), data)
                .bind(QStringLiteral("P"), 1 + i % 500)
                .bind(QStringLiteral("U"), unidade(k))
                .bind(QStringLiteral("N"), QString::fromLatin1(naturezas[k]))
                .bind(QStringLiteral("O"), 200 + k)
                .exec();
            // The FUNDEB nature's receipts: one source, its own.
            const bool duas = k != 4 && i % 4 == 0;
            // The test on k comes first, so a FUNDEB receipt keeps source 42 and the full 100.00
            // even when i is a multiple of 4, as with i = 4. Of each 20 receipts, i = 0, 8, 12 and
            // 16 are split and i = 4 is not. With n = 1000 that makes 1200 split rows.
            const int f = k == 4 ? 2 : i % 4;
            parte.bind(QStringLiteral("C"), ++partes)
                .bind(QStringLiteral("R"), i + 1)
                .bind(QStringLiteral("F"), fonte(f))
                .bind(QStringLiteral("V"), duas ? QStringLiteral("60.00") : QStringLiteral("100.00"))
                .exec();
            // The 40.00 completes the 60.00 above to the receipt's fixed 100.00. A split receipt
            // has i % 4 == 0, so f is 0 here and the pair is always sources 40 and 41.
            if (duas)
                parte.bind(QStringLiteral("C"), ++partes)
                    .bind(QStringLiteral("R"), i + 1)
                    .bind(QStringLiteral("F"), fonte((f + 1) % 4))
                    .bind(QStringLiteral("V"), QStringLiteral("40.00"))
                    .exec();
            // The credit movement carries type 'D' and a null subtype. The split half of
            // leituraReceitas() looks for the first and the deduction half for subtype 'X', so a
            // movement is read by one half only.
            movimento.bind(QStringLiteral("C"), i + 1)
                .bind(QStringLiteral("V"), QStringLiteral("100.00"))
                .bind(QStringLiteral("D"), data)
                .bind(QStringLiteral("S"), QVariant())
                .bind(QStringLiteral("M"), QStringLiteral("D"))
                .bind(QStringLiteral("N"), QString::number(1000 + i))
                .bind(QStringLiteral("K"), 1 + i % 2)
                .bind(QStringLiteral("R"), i + 1)
                .exec();
            // The deduction movement has the marks reversed, subtype 'X' and a null type; with 'D'
            // as well it would double the FUNDEB receipts' split rows. Its code n + i + 1 starts
            // above n, so it cannot meet a credit movement's code, which ends at n.
            if (k == 4)
                movimento.bind(QStringLiteral("C"), n + i + 1)
                    .bind(QStringLiteral("V"), QStringLiteral("20.00"))
                    .bind(QStringLiteral("D"), data)
                    .bind(QStringLiteral("S"), QStringLiteral("X"))
                    .bind(QStringLiteral("M"), QVariant())
                    .bind(QStringLiteral("N"), QString::number(500000 + i))
                    .bind(QStringLiteral("K"), 1)
                    .bind(QStringLiteral("R"), i + 1)
                    .exec();
        }
    });
}

// What the receipt writers read, in one statement: every source split of the
// month's receipts with its budget line, source, payer, credit movement,
// account and revenue budget line; then the month's receipts of a budget
// line with a deduction account, with their FUNDEB movement and the
// deduction's budget line. janelaAntiga2018: the 2018 form (the receipt's own
// budget line, the window's units); else the 2015 one (every budget line of
// the receipt's nature).
QString leituraReceitas(bool janelaAntiga2018)
{
    // Both halves of the UNION ALL must have the same number of columns with matching types. The
    // five columns in place of %1 therefore always exist: the deduction half sends typed nulls for
    // the four split columns, and the split half a typed null for the deduction's classification.
    const auto colunas = [](bool deducao) {
        return QStringLiteral(
                   "SELECT R.REOCOD, R.REOTALAO, R.REODATARECEITA, R.REOVALOR, R.REOHISTORICO, R.REOORGAO, "
                   "R.REOUNIDADE, R.REOCLASSIFICACAO, %1, O.ORCORGAO, O.ORCUNIDADE, O.ORC_DETALHE, P.PESTIPO, "
                   "P.PESCPF, P.PESCNPJ, P.PESNOME, M.MBACOD, M.MBAVALOR, M.MBANUMDOCUMENTO, M.MBADIGITO, "
                   "M.MBATIPDOCUMENTO, C.CONBANCO, A.AGENUMERO, A.AGEDV, C.CONNUMERO, C.CONDV, E.RE_GRUPO_FONTE, "
                   "E.RE_ESPECIFICA_FONTE ")
            .arg(deducao ? QStringLiteral("CAST(NULL AS VARCHAR(10)), CAST(NULL AS NUMERIC(18,2)), "
                                          "CAST(NULL AS VARCHAR(1)), CAST(NULL AS VARCHAR(9)), OC.ORCCLASSIFICACAO")
                         : QStringLiteral("F.ROFFONTE, F.ROFVALOR, FR.FONVINCULACAO, FR.FONESPECIFICACAO, "
                                          "CAST(NULL AS VARCHAR(20))"));
    };
    // This fragment uses the aliases R and M, so it has to follow the join that introduces
    // MOV_BANCO M, as it does in both halves. The left joins keep a receipt that has no payer,
    // account or agency.
    const QString comuns = QStringLiteral(
        "LEFT JOIN PESSOA P ON P.PESCOD = R.REOPESSOA LEFT JOIN CONTA C ON C.CONCOD = M.MBACONTADEBITO "
        "LEFT JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA ");
    // The explicit IS NULL keeps units with an empty UNDSIMINDIVIDUAL, since in SQL a null
    // compared with <> is not true and would drop the row. UNDTIPOUNIDADEADM has no such test, so
    // a null there does exclude the unit.
    const QString unidades = janelaAntiga2018
        ? QStringLiteral("JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = R.REOORGAO AND U.UNDCODIGO = R.REOUNIDADE "
                         "AND (U.UNDSIMINDIVIDUAL <> 2 OR U.UNDSIMINDIVIDUAL IS NULL) AND U.UNDTIPOUNIDADEADM <> '02' ")
        : QString();
    // Only the month is compared, not the year, so the receipts of May 2019 count for whichever
    // exercise the kind runs under. With the rows of receitas() and n = 1000, either form returns
    // 1200 split rows and 200 deduction rows, 1400 in all.
    return colunas(false)
        + QStringLiteral("FROM RECEITA_ORC R JOIN RECEITA_ORC_FONTE F ON F.ROFRECEITA = R.REOCOD ") + unidades
        + (janelaAntiga2018 ? QStringLiteral("JOIN ORCAMENTORECEITA O ON O.ORCCOD = R.REOORCAMENTORECEITA ")
                            : QStringLiteral("JOIN ORCAMENTORECEITA O ON O.ORCNATUREZARECEITA = R.REOCLASSIFICACAO "))
        + QStringLiteral("LEFT JOIN FONTERECURSO FR ON FR.FONCOD = F.ROFFONTE "
                         "LEFT JOIN MOV_BANCO M ON M.MBACODRECEITAORC = R.REOCOD AND M.MBATIPOMOVIMENTO = 'D' ")
        + comuns
        + QStringLiteral("LEFT JOIN SIM_RE201 E ON E.RE_CODIGO_ORGAO = R.REOORGAO AND E.RE_CODIGO_UNIDADE = "
                         "R.REOUNIDADE AND E.RE_CODIGO_RUBRICA = SUBSTRING(R.REOCLASSIFICACAO FROM 1 FOR 12) AND "
                         "E.RE_CD_RUBRICA_COM = SUBSTRING(R.REOCLASSIFICACAO FROM 13 FOR 3) AND "
                         "E.RE_GRUPO_FONTE = FR.FONVINCULACAO AND E.RE_ESPECIFICA_FONTE = FR.FONESPECIFICACAO "
                         "WHERE EXTRACT(MONTH FROM R.REODATARECEITA) = 5 UNION ALL ")
        + colunas(true)
        + QStringLiteral("FROM ORCAMENTORECEITA O JOIN ORCAMENTORECEITACONTA OC ON OC.ORCORCAMENTORECEITA = O.ORCCOD ")
        + (janelaAntiga2018 ? QStringLiteral("JOIN RECEITA_ORC R ON R.REOORGAO = O.ORCORGAO AND R.REOUNIDADE = "
                                             "O.ORCUNIDADE AND R.REOCLASSIFICACAO = O.ORCNATUREZARECEITA ")
                            : QStringLiteral("JOIN RECEITA_ORC R ON R.REOORCAMENTORECEITA = O.ORCCOD "))
        + QStringLiteral("JOIN MOV_BANCO M ON M.MBACODRECEITAORC = R.REOCOD AND M.MBASUBTIPOLANC = 'X' ") + comuns
        + QStringLiteral("LEFT JOIN SIM_RE201 E ON E.RE_CODIGO_ORGAO = O.ORCORGAO AND E.RE_CODIGO_UNIDADE = "
                         "O.ORCUNIDADE AND E.RE_CODIGO_RUBRICA = SUBSTRING(OC.ORCCLASSIFICACAO FROM 1 FOR 12) AND "
                         "E.RE_CD_RUBRICA_COM = SUBSTRING(OC.ORCCLASSIFICACAO FROM 13 FOR 3) "
                         "WHERE EXTRACT(MONTH FROM R.REODATARECEITA) = 5 AND OC.ORCCLASSIFICACAO IS NOT NULL")
        + (janelaAntiga2018 ? QStringLiteral(" AND OC.ORCTIPOCONTA = 3") : QString());
}

// The floor: every row and column the writer reads, joined; one prepared
// insert per row into a scratch copy of the history table in one
// transaction; the lines written to a file.
double piso(platform::Database &db, const QString &selecao, const QString &tabela, const QString &pasta, int &linhas,
            bool cliente = false)
{
    // The suffix keeps the scratch table of the client library's floor apart from that of the
    // layer's floor, which main() runs just before it on the same history table.
    const QString copia = tabela + (cliente ? QStringLiteral("_PISOC") : QStringLiteral("_PISO"));
    // A table of the same columns, without keys.
    QStringList colunas;
    {
        // FIRST 0 fetches no rows but still describes the columns, which is all that is needed
        // here. The braces end the query's life before the table is created.
        auto q = db.query(QStringLiteral("SELECT FIRST 0 * FROM ") + tabela);
        q.exec();
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            colunas << r.fieldName(i);
    }
    // Making each column text lets a value of whatever type go into whatever position, which
    // matters because the select's columns do not line up with the table's. A value longer than
    // 120 characters would make the insert fail.
    QStringList definicoes;
    for (const QString &c : colunas)
        definicoes << c + QStringLiteral(" VARCHAR(120)");
    db.execSchema(QStringLiteral("CREATE TABLE %1 (%2)").arg(copia, definicoes.join(QStringLiteral(", "))));
    QStringList parametros;
    for (int i = 0; i < colunas.size(); ++i)
        parametros << QStringLiteral(":P%1").arg(i);

    QElapsedTimer relogio;
    // The clock starts after the scratch table exists, so creating it is not charged to the floor.
    // Both paths read the clock only after the rows are inserted and the file is written.
    relogio.start();
    QStringList saida;
    if (cliente) {
        // Straight on the client library: the insert takes the select's message.
        // As many columns as both have (the layer's loop fills the rest again
        // from the first ones).
        const int campos = [&] {
            // The select is run through the layer once just to learn its number of columns, which
            // the insert's text needs before the client library starts.
            auto s = db.query(selecao);
            s.exec();
            return s.columnCount();
        }();
        // The insert names just these columns, so when the table is wider than the select the
        // remaining scratch columns stay null. When the select is wider, its surplus columns get
        // no parameter.
        const QStringList usadas = colunas.mid(0, std::min(int(colunas.size()), campos));
        // The markers are positional here, unlike the layer's :P0, :P1 and so on, so their order
        // must be that of the columns in usadas.
        QStringList marcas;
        for (int i = 0; i < usadas.size(); ++i)
            marcas << QStringLiteral("?");
        bench::ClienteFirebird c(db.settings().database);
        c.inicia();
        // One call both reads and inserts: it gets the selection, the insert and the list that
        // collects the lines, whose size then becomes the floor's row count.
        c.varre(selecao, &saida,
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(copia, usadas.join(u','), marcas.join(u',')),
                std::numeric_limits<qint64>::max());
        c.confirma();
        platform::writeAnsiLines(QDir(pasta).filePath(QStringLiteral("PISOC.TXT")), saida);
        linhas = saida.size();
        return relogio.nsecsElapsed() / 1e9;
    }
    // The call returns only when the transaction is over, so the time read at the end covers the
    // commit as well as the inserts.
    platform::inTransaction(db, [&] {
        auto s = db.query(selecao);
        s.exec();
        // This insert names no columns, so it needs a value for each one in the scratch table,
        // even where the select has fewer.
        auto ins = db.query(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(copia, parametros.join(u',')));
        const int campos = s.columnCount();
        while (s.next()) {
            QString l;
            for (int i = 0; i < colunas.size(); ++i) {
                // The remainder starts again at the first selected column when the table is wider.
                // leituraReceitas() selects 32 columns, so scratch column 32, if there is one,
                // takes value 0 again and column 33 value 1. When the select is wider, the loop
                // stops at the table's width and the extra values are not fetched.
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

// One line of the report: the writer to time, the history table whose shape the floor copies, and
// the select that stands for the writer's reading. The ratio means something only while selecao
// covers the same rows and columns that escritor reads, so a change in a writer's queries has to
// be carried over here.
struct Caso {
    const char *nome;
    std::function<void(SimContexto &, platform::Database &)> escritor;
    QString tabela;
    QString selecao;   // what the writer reads, in one statement
    // As the last member with a default it can be left out of the braces, which the four current
    // kinds do. The value also sets the context's period and its government flags in main().
    int exercicio = 2023;   // before 2023: the older window's whole-entity run of that year
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Text that is not a number turns into 0, not into the default of 1000. The tables then get
    // only their fixed rows, and the divisors in the report are guarded against zero lines.
    const int n = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 1000;
    testing_support::TempDatabase t;
    // The writers' "ok" boxes answered without a window.
    testing_support::ScriptedPrompt prompt;
    // This goes first because it creates the persons that the receipts name as payers.
    municipio(t.db(), n);
    receitas(t.db(), n);
    const QString pasta = t.folder() + QStringLiteral("/saida");
    QDir().mkpath(pasta);

    // The %1 is left open for the list of types. RT and DT both fill it with 'W' and so share one
    // floor, half of the lines; CA takes the other half.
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
    // The exercise below 2023 switches the context to the older settings, while the commitments
    // are the same ones of May 2023. The floor's select tests only the month, so it still finds
    // them.
    casos.push_back({"NE 2015 (janela antiga)", NE2015Click, QStringLiteral("SIM_NE601"), empenhosAntigos, 2016});
    casos.push_back({"NE 601 (janela antiga)", NE601Click, QStringLiteral("SIM_NE601"), empenhosAntigos, 2014});
    // The older window's receipts: the 2015 form (exercise 2016) and the 2018 one.
    casos.push_back({"TR 2015 (janela antiga)", TR2015Click, QStringLiteral("SIM_TR401"), leituraReceitas(false), 2016});
    casos.push_back({"TR 2018 (janela antiga)", tr2018Click, QStringLiteral("SIM_TR401"), leituraReceitas(true), 2019});
    // The floor twice: through the layer, and straight on the client library.
    std::printf("N=%d\n%-32s %10s %12s %12s %8s %12s %8s %10s\n", n, "tipo", "linhas", "escritor/lin", "piso/lin",
                "razao", "pisoAPI/lin", "razaoAPI", "pico(MB)");
    // A second argument keeps only the kinds whose name contains it.
    const QString filtro = argc > 2 ? QString::fromUtf8(argv[2]) : QString();
    for (const Caso &c : casos) {
        // The match is by substring and respects case: "NE" keeps the three commitment kinds, and
        // "2015" keeps both NE 2015 and TR 2015. A filter that matches nothing prints just the
        // heading.
        if (!filtro.isEmpty() && !QString::fromUtf8(c.nome).contains(filtro))
            continue;
        // A new context for each kind keeps the lines and settings of one writer from reaching the
        // next.
        SimContexto ctx;
        ctx.CodigoMunicipio = QStringLiteral("027");
        // The period is month and year without a separator, so exercise 2016 gives "052016".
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
        // The count has to be taken before the list is cleared. Clearing it releases the writer's
        // lines, so they are not held in memory while the two floors build their own.
        const int linhas = ctx.LinhasArquivoSim.size();
        ctx.LinhasArquivoSim.clear();
        int linhasPiso = 0;
        const double chao = piso(t.db(), c.selecao, c.tabela, pasta, linhasPiso);
        int linhasCliente = 0;
        const double chaoCliente = piso(t.db(), c.selecao, c.tabela, pasta, linhasCliente, true);
        // A writer that staged nothing is divided by 1, which shows its whole time in the per-line
        // column instead of dividing by zero.
        const double div = linhas > 0 ? linhas : 1;
        // The per-line columns divide each time by its own number of lines, but the ratios compare
        // total times. A writer that takes 0.30 s against a floor of 0.10 s shows 3.00 even if the
        // two produced different numbers of lines. A floor without rows shows a ratio of 0.
        std::printf("%-32s %10d %10.1fus %10.1fus %8.2f %10.1fus %8.2f %10.1f\n", c.nome, linhas, escritor / div * 1e6,
                    chao / (linhasPiso > 0 ? linhasPiso : 1) * 1e6, linhasPiso ? escritor / chao : 0.0,
                    chaoCliente / (linhasCliente > 0 ? linhasCliente : 1) * 1e6,
                    linhasCliente ? escritor / chaoCliente : 0.0, picoMemoriaKb() / 1024.0);
        // Flushing after each kind makes its line appear at once when the output goes to a pipe or
        // a file, which matters in long runs.
        std::fflush(stdout);
    }
    return 0;
}
