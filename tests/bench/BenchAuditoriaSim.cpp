// The audit resend's benchmark (2009 layout): twelve months of 2009 holding N
// commitments each over N/20 elements of expense, each with a resource, every
// second one liquidated and paid (every fourth liquidation with an invoice of
// one item), one in fifty annulled in part, one in a hundred paid and reversed,
// with N/100 credit decree lines a month. The monthly send staged four in
// five of the commitments with their documents; since then one commitment in
// ten grew, one in ten shrank and one in fifty is gone, and so with the
// payments. The run from January with Yes, every kind real. Timed against its
// floor: per month the same deletions, the month's sources read once each,
// the rows the run staged into the document tables inserted again with one
// prepared statement per table, read back and written as files, the decree
// lines read and written as two files, the documents' month and to-date sums
// grouped by element in one query each and the balance rows inserted and
// written as one file. Prints the times, their ratio, the process's peak
// memory and each kind's time; run by scripts/bench-auditoria.sh.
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
#include <QSqlRecord>
#include <map>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

using bench::picoMemoriaKb;

// Month first, zero-padded, then the year: "032009" for March. The SQL that stages the monthly
// rows builds the same text with LPAD, and the two must agree for the competence filters to find
// those rows.
QString competencia(int mes)
{
    return u"%1"_s.arg(mes, 2, 10, QLatin1Char('0')) + u"2009"_s;
}

// The tables the audit's expense-document kinds stage into.
const QStringList documentos{u"SIM_NE601"_s, u"SIM_AE606"_s, u"SIM_LQ612"_s, u"SIM_OR608"_s,
                             u"SIM_NP604"_s, u"SIM_EG611"_s, u"SIM_NF602"_s, u"SIM_IF603"_s};

// The commitment number of row i of a month.
QString numero(int mes, int i)
{
    // Two digits of month and six of row: month 3, row 42 gives "03000042". Numbers stay distinct
    // through the year while a month has at most a million rows. The same text also serves as note
    // and payment document number.
    return u"%1%2"_s.arg(mes, 2, 10, QLatin1Char('0')).arg(i, 6, 10, QLatin1Char('0'));
}

// Builds the base in two transactions. The first holds the commitments and their documents as the
// monthly send saw them; the second copies most of them into the staging tables as 'M' rows and
// then alters the base, so that the audit finds differences. The alterations depend on the row
// pattern of the first, so the remainders used in both must be changed together.
void dados(platform::Database &db, int n)
{
    platform::inTransaction(db, [&] {
        // 500 elements for n = 10000. The lower bound of one also protects the remainders by
        // elementos further down, which would divide by zero for n below 20.
        const int elementos = std::max(1, n / 20);
        db.exec(u"INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (23, 'CE')"_s);
        db.exec(u"INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (2304400, 23, 'Fortaleza')"_s);
        db.exec(u"INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOADM, UNDTIPOUNIDADEADM) "
                "VALUES ('02', '01', 'GABINETE', 1, '01')"_s);
        db.exec(u"INSERT INTO LEIMUNICIPAL (LEICOD, LEINUMERO) VALUES (1, '123')"_s);
        db.exec(u"INSERT INTO SIM_OD109 (OD_COD_UNIDADE_GESTORA, OD_CODIGO_ORGAO, OD_CODIGO_UNIDADE, OD_CPF, "
                "OD_DATA_INICIO_GESTAO, OD_COMPETENCIA) VALUES (1, '02', '01', '30000000001', 20090101, '012009')"_s);
        // Creditors, the liquidator and the treasurer.
        auto pessoa = db.query(u"INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCNPJ, PESCPF, PESENDERECO, PESBAIRRO, "
                               "PESCEP, PESCIDADE, PESUF, PESTELEFONE, PESCGF) VALUES (:C, :T, :N, :J, :F, 'Rua A, 10', "
                               "'Centro', '60000000', '2304400', 'CE', '8533334444', '06.123.456-7')"_s);
        // The fifty creditors have a CNPJ made of their code padded with zeros to 14 digits, and
        // no CPF. Commitments pick them by i % 50 + 1, so the codes 1 to 50 must all exist.
        for (int c = 1; c <= 50; ++c)
            pessoa.bind(u"C"_s, c).bind(u"T"_s, u"1"_s).bind(u"N"_s, u"Fornecedor %1 Ltda"_s.arg(c))
                .bind(u"J"_s, u"%1"_s.arg(c, 14, 10, QLatin1Char('0'))).bind(u"F"_s, QVariant()).exec();
        // These two have a CPF and no CNPJ, the reverse of the creditors. The padding character is
        // 6, so code 60 gives 66666666660. Their codes are the ones the liquidator and signature
        // rows below refer to.
        for (const auto &[c, nome] : {std::pair{60, u"Carlos Liquidante"_s}, std::pair{62, u"Eva Tesoureira"_s}})
            pessoa.bind(u"C"_s, c).bind(u"T"_s, u"2"_s).bind(u"N"_s, nome).bind(u"J"_s, QVariant())
                .bind(u"F"_s, u"%1"_s.arg(c, 11, 10, QLatin1Char('6'))).exec();
        db.exec(u"INSERT INTO UND_ORC_LIQUIDANTES (UOLCOD, UOLPESSOA, UOLORGAO, UOLUNIDADE) VALUES (1, 60, '02', '01')"_s);
        db.exec(u"INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01')"_s);
        db.exec(u"INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO) "
                "VALUES (1, 1, 62, 2)"_s);
        db.exec(u"INSERT INTO UNIDADE_MEDIDA (UNMCOD, UNMNOME) VALUES (1, 'UNIDADE')"_s);
        db.exec(u"INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA) VALUES (1, 'PAPEL A4 RESMA', 1)"_s);
        // The budget lines carry month 00, competence '002009', rather than one of the twelve
        // months. The floor therefore reads them without a competence filter.
        auto ep = db.query(u"INSERT INTO SIM_EP2004 (EP_TIPO_DOCUMENTO, EP_CODIGO_MUNICIPIO, EP_EXERCICIO, "
                           "EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, "
                           "EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, EP_NUMERO_SUBPA, EP_ELEMENTO, EP_VALOR, "
                           "EP_COMPETENCIA) VALUES ('204', '027', '200900', '02', '01', '04', '122', '0001', '2', "
                           ":P, '0000', :E, 100000, '002009')"_s);
        auto dotacao = db.query(u"INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, "
                                "DOTCODSUBFUNCAO, DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, "
                                "DOTELEMENTO, DOTVALOR) VALUES (:R, '02', '01', '04', '122', '0001', '2', :P, '0000', "
                                ":E, 100000000)"_s);
        // Project and element together identify e: e = 342 gives project "003" and element
        // "33900042". The pairs stay distinct up to e = 99999, well above the 500 that the default
        // size uses.
        const auto projeto = [](int e) { return u"%1"_s.arg(e / 100 % 1000, 3, 10, QLatin1Char('0')); };
        const auto elemento = [](int e) { return u"3390%1"_s.arg(e % 100, 4, 10, QLatin1Char('0')); };
        // Each e yields a budget line and an appropriation with the same project and element, the
        // latter keyed e + 1. Commitments and decree lines refer to that key, so it must stay in
        // step with their own e + 1 and d % elementos + 1.
        for (int e = 0; e < elementos; ++e) {
            ep.bind(u"P"_s, projeto(e)).bind(u"E"_s, elemento(e)).exec();
            dotacao.bind(u"R"_s, e + 1).bind(u"P"_s, projeto(e)).bind(u"E"_s, elemento(e)).exec();
        }
        // There is one decree a month, and its code is the month number, which is what the detail
        // lines bind as :K.
        auto decreto = db.query(u"INSERT INTO CREDITOADICIONAL (CRACOD, CRANUMERODECRETO, CRADATADECRETO, CRALEI) "
                                "VALUES (:C, :C, :D, 1)"_s);
        auto linha = db.query(u"INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, "
                              "CADDOTACAO, CADFONTE, CADSEQDIA, CADANULACAO, CADVALOR) VALUES (:C, :K, :T, :R, '1', "
                              ":S, 10, 10)"_s);
        // The base: the month's commitments, each with a resource; every second one liquidated (every fourth
        // with an invoice of one item) and paid; one in fifty annulled in part, one in a hundred paid and reversed.
        auto empenho = db.query(u"INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPORGAO, EMPUNIDADE, EMPFUNCAO, "
                                "EMPSUBFUNCAO, EMPPROGRAMA, EMPPA, EMPSUBPA, EMPNATUREZA, EMPMODALIDADE, EMPHISTORICO, "
                                "EMPVALOR, EMPDOTACAO, EMPPESSOA, EMPCONVENIO) VALUES (:K, :N, :D, '02', '01', '04', "
                                "'122', '0001', :P, '0000', :E, '1', 'Aquisicao de material', 100, :R, :C, 0)"_s);
        auto recurso = db.query(u"INSERT INTO EMPENHORECURSO (EMECOD, EMEEMPENHO, EMERECURSO, EMESEQUENCIAL, EMEVALOR, "
                                "EMEOUTROSRECURSO) VALUES (:K, :K, 'A', 1, 100, 'Recursos proprios')"_s);
        auto anulacao = db.query(u"INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR, EMANOTA, "
                                 "EMAMODALIDADE, EMAHISTORICO) VALUES (:K, :K, :D, 10, :N, '1', 'Anulacao parcial')"_s);
        // A commitment has at most one liquidation, item, payment and reversal, so a single k
        // serves as the key of each and as its reference to the row above it. A second liquidation
        // per commitment would need keys of its own.
        auto liquidacao = db.query(u"INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPO, "
                                   "LIQTIPONOTA, LIQSUBTIPONOTA, LIQNUMERONOTA, LIQDATANOTA, LIQDESCONTONOTA) "
                                   "VALUES (:K, :K, :D, 50, '1', :T, 'N', :N, :D, 0)"_s);
        auto item = db.query(u"INSERT INTO LIQUIDACAOITEM (LQICOD, LQILIQUIDACAO, LQIITEM, LQIQUANTIDADE, "
                             "LQIVALORUNITARIO, LQIVALORTOTALITEM) VALUES (:K, :K, 1, 5, 10, 50)"_s);
        auto pagamento = db.query(u"INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGSUBEMPENHO, PAGDOC, PAGDATA, "
                                  "PAGVALOR) VALUES (:K, :K, '001', :N, :D, 40)"_s);
        auto estorno = db.query(u"INSERT INTO PAGAMENTOESTORNO (PAECOD, PAEPAGAMENTO, PAEDATA, PAERESPONSAVEL, "
                                "PAEJUSTIFICATIVA) VALUES (:K, :K, :D, 'Contador', 'Pago em duplicidade')"_s);
        // Both counters run on across the months. As k grows by one per commitment, EMPCOD = (mes
        // - 1) * n + i + 1, and MOD(EMPCOD - 1, n) gives i back. The SQL of the second transaction
        // rests on this.
        int cad = 0, k = 0;
        for (int mes = 1; mes <= 12; ++mes) {
            decreto.bind(u"C"_s, mes).bind(u"D"_s, QDate(2009, mes, 10)).exec();
            // Lines alternate between types S and A, starting with S. With n = 10000 that is 100 a
            // month, 50 of each; when n / 100 is below 2 there is a single S line and the month
            // has none of type A.
            for (int d = 0; d < std::max(1, n / 100); ++d)
                linha.bind(u"C"_s, ++cad)
                    .bind(u"K"_s, mes)
                    .bind(u"T"_s, d % 2 ? u"A"_s : u"S"_s)
                    .bind(u"R"_s, d % elementos + 1)
                    .bind(u"S"_s, d + 1)
                    .exec();
            for (int i = 0; i < n; ++i) {
                // Spreads the month's commitments over the elements in turn: 10000 rows over 500
                // elements put 20 on each.
                const int e = i % elementos;
                const QString num = numero(mes, i);
                // Days go from 1 to 28, so the date exists in every month, February included.
                const QDate dia(2009, mes, i % 28 + 1);
                ++k;
                // EMPPA is the type digit 2 followed by the three-digit project, for example
                // "2003". The staging SQL takes the project back with SUBSTRING from position 2.
                empenho.bind(u"K"_s, k).bind(u"N"_s, num).bind(u"D"_s, dia).bind(u"P"_s, u"2"_s + projeto(e))
                    .bind(u"E"_s, elemento(e)).bind(u"R"_s, e + 1).bind(u"C"_s, i % 50 + 1).exec();
                recurso.bind(u"K"_s, k).exec();
                // These rows are always odd (1, 51, 101, ...), while liquidations and payments go
                // to even rows, so an annulled commitment is never a paid one.
                if (i % 50 == 1)
                    anulacao.bind(u"K"_s, k).bind(u"D"_s, dia).bind(u"N"_s, num).exec();
                if (i % 2 == 0) {
                    // Type 'P' marks the invoices that get an item row just below, and only these
                    // enter NF602 and IF603 later. The item's 5 units at 10 make the 50 of the
                    // liquidation.
                    liquidacao.bind(u"K"_s, k).bind(u"D"_s, dia).bind(u"T"_s, i % 4 == 0 ? u"P"_s : u"T"_s)
                        .bind(u"N"_s, num).exec();
                    if (i % 4 == 0)
                        item.bind(u"K"_s, k).exec();
                    pagamento.bind(u"K"_s, k).bind(u"N"_s, num).bind(u"D"_s, dia).exec();
                    // A multiple of 100 is also even, so the payment with key k that the reversal
                    // points to has just been inserted.
                    if (i % 100 == 0)
                        estorno.bind(u"K"_s, k).bind(u"D"_s, dia).exec();
                }
            }
        }
    });
    // What the monthly send staged ("M"): every document but one commitment in five (entered later), with
    // the values the base held then.
    platform::inTransaction(db, [&] {
        // Recovers i from the key and leaves out its multiples of five: with n = 10000, EMPCOD 6
        // gives i = 5 and is skipped, while EMPCOD 7 gives 6 and is staged. The skipped ones are
        // those the audit meets for the first time.
        const QString mensal = u"MOD(MOD(E.EMPCOD - 1, %1), 5) <> 0"_s.arg(n);
        // Taking the competence from the commitment's date also suits liquidations and payments,
        // because the loop above gives all documents of a commitment the same day.
        const QString competenciaDe = u"LPAD(EXTRACT(MONTH FROM E.EMPDATA), 2, '0') || '2009'"_s;
        const QString data = u"(EXTRACT(YEAR FROM %1) * 10000 + EXTRACT(MONTH FROM %1) * 100 + EXTRACT(DAY FROM %1))"_s;
        // Has to run before the updates further down: it stores the value of 100 that the base
        // holds now, and a commitment later raised to 120 or cut to 80 then differs from its 'M'
        // row. Only NE601, LQ612, NP604, NF602 and IF603 get such rows; annulments, resources and
        // reversals have none.
        db.exec(u"INSERT INTO SIM_NE601 (NE_TIPO_DOCUMENTO, NE_CODIGO_MUNICIPIO, NE_EXERCICIO, NE_CODIGO_ORGAO, "
                "NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, NE_EMPENHO, NE_CODIGO_PA, NE_NUMERO_PA, NE_ELEMENTO, "
                "NE_VALOR_EMPENHO, NE_SALDO_ATUAL_DOTACAO, NE_COMPETENCIA, TPENVIO) SELECT '601', '027', '200900', "
                "E.EMPORGAO, E.EMPUNIDADE, %1, E.EMPNUMERO, '2', SUBSTRING(E.EMPPA FROM 2 FOR 3), E.EMPNATUREZA, "
                "E.EMPVALOR, 1000, %2, 'M' FROM EMPENHO E WHERE %3"_s
                    .arg(data.arg(u"E.EMPDATA"_s), competenciaDe, mensal));
        db.exec(u"INSERT INTO SIM_LQ612 (LQ_TIPO_DOCUMENTO, LQ_CODIGO_MUNICIPIO, LQ_EXERCICIO, LQ_CODIGO_ORGAO, "
                "LQ_CODIGO_UNIDADE, LQ_DATA_EMPENHO, LQ_EMPENHO, LQ_DATA_LIQUIDACAO, LQ_VALOR_LIQUIDADO, "
                "LQ_VALOR_FOLHA, LQ_COMPETENCIA, TPENVIO) SELECT '612', '027', '200900', E.EMPORGAO, E.EMPUNIDADE, "
                "%1, E.EMPNUMERO, %1, L.LIQVALOR, 0, %2, 'M' FROM LIQUIDACAO L JOIN EMPENHO E ON E.EMPCOD = "
                "L.LIQEMPENHO WHERE %3"_s.arg(data.arg(u"E.EMPDATA"_s), competenciaDe, mensal));
        db.exec(u"INSERT INTO SIM_NP604 (NP_TIPO_DOCUMENTO, NP_CODIGO_MUNICIPIO, NP_EXERCICIO, NP_CODIGO_ORGAO, "
                "NP_CODIGO_UNIDADE, NP_DATA_EMPENHO, NP_EMPENHO, NP_SUBEMPENHO, NP_NOTA, NP_DATA_NOTA, "
                "NP_VALOR_NOTA, NP_ORIGEM, NP_CODIGO_PAGAMENTO, NP_COMPETENCIA, TPENVIO) SELECT '604', '027', "
                "'200900', E.EMPORGAO, E.EMPUNIDADE, %1, E.EMPNUMERO, P.PAGSUBEMPENHO, P.PAGDOC, %1, P.PAGVALOR, "
                "'O', P.PAGCOD, %2, 'M' FROM PAGAMENTO P JOIN EMPENHO E ON E.EMPCOD = P.PAGEMPENHO WHERE %3"_s
                    .arg(data.arg(u"E.EMPDATA"_s), competenciaDe, mensal));
        // Restricted to type 'P', so these come from rows with i divisible by 4 but not by 5. The
        // discount is zero, which makes net and gross value the same.
        db.exec(u"INSERT INTO SIM_NF602 (NF_TIPO_DOCUMENTO, NF_CODIGO_MUNICIPIO, NF_EXERCICIO, NF_CODIGO_ORGAO, "
                "NF_CODIGO_UNIDADE, NF_DATA_EMPENHO, NF_EMPENHO, NF_DATA_LIQUIDACAO, NF_TIPO_NOTA, NF_NUMERO_NOTA, "
                "NF_VALOR_LIQUIDO_NOTA, NF_VALOR_DESCONTO, NF_VALOR_BRUTO_NOTA, NF_COMPETENCIA, TPENVIO) SELECT "
                "'602', '027', '200900', E.EMPORGAO, E.EMPUNIDADE, %1, E.EMPNUMERO, %1, 'P', L.LIQNUMERONOTA, "
                "L.LIQVALOR, 0, L.LIQVALOR, %2, 'M' FROM LIQUIDACAO L JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO "
                "WHERE L.LIQTIPONOTA = 'P' AND %3"_s.arg(data.arg(u"E.EMPDATA"_s), competenciaDe, mensal));
        // The fixed sequence '001' and value 50 mirror the single item row given to each invoice
        // in the base.
        db.exec(u"INSERT INTO SIM_IF603 (IF_TIPO_DOCUMENTO, IF_CODIGO_MUNICIPIO, IF_EXERCICIO, IF_CODIGO_ORGAO, "
                "IF_CODIGO_UNIDADE, IF_DATA_EMPENHO, IF_EMPENHO, IF_DATA_LIQUIDACAO, IF_TIPO_NOTA, IF_NUMERO_NOTA, "
                "IF_SEQ_ITEM, IF_VALOR_TOTAL, IF_COMPETENCIA, TPENVIO) SELECT '603', '027', '200900', E.EMPORGAO, "
                "E.EMPUNIDADE, %1, E.EMPNUMERO, %1, 'P', L.LIQNUMERONOTA, '001', 50, %2, 'M' FROM LIQUIDACAO L "
                "JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO WHERE L.LIQTIPONOTA = 'P' AND %3"_s
                    .arg(data.arg(u"E.EMPDATA"_s), competenciaDe, mensal));
        // Since then: one commitment in ten grew, one in ten shrank, one in fifty is gone; one payment in ten
        // grew, one in ten shrank, one in fifty is gone.
        const QString i = u"MOD(EMPCOD - 1, %1)"_s.arg(n);
        // Remainders 3 and 9 are odd and not multiples of 5, so every commitment changed here has
        // an 'M' row to differ from and no liquidation that could exceed its new value.
        db.exec(u"UPDATE EMPENHO SET EMPVALOR = 120 WHERE MOD(%1, 10) = 3"_s.arg(i));
        db.exec(u"UPDATE EMPENHO SET EMPVALOR = 80 WHERE MOD(%1, 10) = 9"_s.arg(i));
        // The resources must go first, because they are found through the commitments about to be
        // deleted; afterwards the subquery would find none and they would be left without a
        // parent. Remainder 7 of 50 is odd and was not annulled, so these commitments have no
        // other dependent rows.
        db.exec(u"DELETE FROM EMPENHORECURSO WHERE EMEEMPENHO IN (SELECT EMPCOD FROM EMPENHO WHERE MOD(%1, 50) = 7)"_s
                    .arg(i));
        db.exec(u"DELETE FROM EMPENHO WHERE MOD(%1, 50) = 7"_s.arg(i));
        // PAGCOD equals the commitment's k, so the remainder is again i. In a month of 100 rows,
        // ten payments rise from 40 to 50 (4, 14, ...), ten fall to 30 (6, 16, ...) and two
        // disappear (8 and 58). None of the deleted ones has a reversal, since those sit on
        // multiples of 100.
        const QString j = u"MOD(PAGCOD - 1, %1)"_s.arg(n);
        db.exec(u"UPDATE PAGAMENTO SET PAGVALOR = 50 WHERE MOD(%1, 10) = 4"_s.arg(j));
        db.exec(u"UPDATE PAGAMENTO SET PAGVALOR = 30 WHERE MOD(%1, 10) = 6"_s.arg(j));
        db.exec(u"DELETE FROM PAGAMENTO WHERE MOD(%1, 50) = 8"_s.arg(j));
    });
}

// The month's source rows as the kinds select them, each read once.
const QStringList fontes{
    u"SELECT E.*, P.PESNOME, P.PESENDERECO, P.PESBAIRRO, P.PESCIDADE, P.PESUF, P.PESCEP, P.PESTIPO, P.PESCPF, "
    "P.PESCNPJ, P.PESTELEFONE FROM EMPENHO E JOIN PESSOA P ON P.PESCOD = E.EMPPESSOA "
    "WHERE EXTRACT(MONTH FROM E.EMPDATA) = :M"_s,
    u"SELECT E.EMPORGAO, E.EMPUNIDADE, E.EMPDATA, E.EMPNUMERO, E.EMPDOTACAO, A.* FROM EMPENHO E "
    "JOIN EMPENHOANULACAO A ON E.EMPCOD = A.EMAEMPENHO WHERE EXTRACT(MONTH FROM A.EMADATA) = :M"_s,
    u"SELECT L.*, E.EMPNUMERO, E.EMPORGAO, E.EMPDATA, E.EMPUNIDADE, E.EMPPESSOA, E.EMPHISTORICO FROM LIQUIDACAO L "
    "JOIN EMPENHO E ON L.LIQEMPENHO = E.EMPCOD WHERE EXTRACT(MONTH FROM L.LIQDATA) = :M"_s,
    u"SELECT R.*, E.* FROM EMPENHO E JOIN EMPENHORECURSO R ON R.EMEEMPENHO = E.EMPCOD + 0 "
    "WHERE EXTRACT(MONTH FROM E.EMPDATA) = :M"_s,
    u"SELECT P.*, E.EMPNUMERO, E.EMPORGAO, E.EMPDATA, E.EMPUNIDADE, E.EMPVALOR FROM PAGAMENTO P "
    "JOIN EMPENHO E ON P.PAGEMPENHO = E.EMPCOD WHERE EXTRACT(MONTH FROM P.PAGDATA) = :M"_s,
    u"SELECT X.*, P.*, E.EMPNUMERO, E.EMPORGAO, E.EMPDATA, E.EMPUNIDADE FROM PAGAMENTOESTORNO X "
    "JOIN PAGAMENTO P ON X.PAEPAGAMENTO = P.PAGCOD JOIN EMPENHO E ON P.PAGEMPENHO = E.EMPCOD "
    "WHERE EXTRACT(MONTH FROM X.PAEDATA) = :M"_s,
};

// The query must have been executed already, and is consumed to its end. Columns come in the order
// of its select list, nulls as empty text, and the lines stay in memory until the single write.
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

// The tables whose audit rows the floor stages again: the documents and the expense balance.
const QStringList reenviadas = documentos + QStringList{u"SIM_BD302"_s};

// The audit's rows of those tables as the run left them, kept for the floor.
void guardaDocumentos(platform::Database &db)
{
    for (const QString &t : reenviadas) {
        // The copy is made once: in the second round the tables exist, and the floor goes on using
        // the rows of the first run.
        if (db.tableExists(t + u"_PISOA"_s))
            continue;
        // The copy takes its column definitions from the table itself. The insert that follows
        // uses SELECT * without a column list, so it relies on both having the same columns in the
        // same order.
        db.execSchema(u"CREATE TABLE \"%1_PISOA\" (%2)"_s.arg(t, bench::definicaoColunas(db, t)));
        db.execSchema(u"INSERT INTO \"%1_PISOA\" SELECT * FROM %1 WHERE TPENVIO = 'A'"_s.arg(t));
    }
}

// The floor of the twelve months: per month the same deletions; the month's
// sources read once each (commitments, annulments, liquidations, resources,
// payments, reversals, the staged commitments and notes of the competence,
// and the competence's documents of every send that the balance sums); the
// rows the run staged into each document table and into the balance inserted
// again with one prepared statement per table, read back and written as a
// file; the decree lines read and written as two files.
qint64 piso(platform::Database &db, const QString &pasta)
{
    // Started before the statements are prepared, so preparing them counts, as do the deletions
    // and the file writing. Copying the run's rows aside is done by the caller earlier and does
    // not count.
    QElapsedTimer t;
    t.start();
    QDir().mkpath(pasta);
    platform::inTransaction(db, [&] {
        std::vector<platform::Query> origens;
        for (const QString &f : fontes)
            origens.push_back(db.query(f));
        auto enviados = db.query(u"SELECT * FROM SIM_NE601 WHERE NE_COMPETENCIA = :C AND TPENVIO <> 'A'"_s);
        auto notas = db.query(u"SELECT * FROM SIM_NP604 WHERE NP_COMPETENCIA = :C AND TPENVIO <> 'A'"_s);
        // The statements for one table: guardadas reads the copied rows of a month, insercao puts
        // them back, leitura reads the result for the file, and nomes holds the bind names of
        // insercao in column order.
        struct Documento {
            platform::Query guardadas;
            platform::Query insercao;
            platform::Query leitura;
            QStringList nomes;
        };
        std::vector<Documento> tabelas;
        for (const QString &tabela : reenviadas) {
            // Characters 5 and 6 of the table name are its column prefix: "SIM_NE601" gives NE,
            // hence NE_COMPETENCIA. A table added to reenviadas must follow this pattern.
            const QString prefixo = tabela.mid(4, 2);
            // FIRST 0 returns no rows but still describes the columns, which is all that is needed
            // here. The query has to be executed before its record is read.
            auto c = db.query(u"SELECT FIRST 0 * FROM %1"_s.arg(tabela));
            c.exec();
            const QSqlRecord registro = c.record();
            QStringList colunas;
            for (int i = 0; i < registro.count(); ++i)
                colunas << registro.fieldName(i);
            // One bind name per column. The select and the insert are both built from colunas, so
            // value i of a copied row belongs to name i.
            const QStringList nomes = bench::marcasInsercao(int(colunas.size()));
            // The first colon comes from the template and the others from the separator: names a,
            // b and c become ":a, :b, :c".
            tabelas.push_back({db.query(u"SELECT %1 FROM \"%2_PISOA\" WHERE %3_COMPETENCIA = :C"_s.arg(
                                   colunas.join(u", "_s), tabela, prefixo)),
                               db.query(u"INSERT INTO %1 (%2) VALUES (:%3)"_s.arg(tabela, colunas.join(u", "_s),
                                                                                  nomes.join(u", :"_s))),
                               db.query(u"SELECT * FROM %1 WHERE %2_COMPETENCIA = :C AND TPENVIO = 'A'"_s.arg(
                                   tabela, prefixo)),
                               nomes});
        }
        // The left joins keep a decree line even if its law or appropriation is not found, so the
        // number of lines read depends on the decrees alone.
        auto creditos = db.query(u"SELECT D.*, N.CRADATADECRETO, L.LEINUMERO, T.* FROM CREDITOADICIONALDETALHE D "
                                 "JOIN CREDITOADICIONAL N ON N.CRACOD = D.CADCREDITOADICIONAL "
                                 "LEFT JOIN LEIMUNICIPAL L ON L.LEICOD = N.CRALEI "
                                 "LEFT JOIN DOTACOES T ON T.DOTREDUZIDO = D.CADDOTACAO "
                                 "WHERE EXTRACT(MONTH FROM N.CRADATADECRETO) = :M AND D.CADTIPO = :T"_s);
        // The balance's lines and the documents of the competence that it sums, every send's.
        auto linhasBalancete = db.query(u"SELECT * FROM SIM_EP2004"_s);
        std::vector<platform::Query> somadas;
        for (const QString &t : {u"SIM_NE601"_s, u"SIM_AE606"_s, u"SIM_LQ612"_s, u"SIM_NP604"_s, u"SIM_EG611"_s})
            somadas.push_back(db.query(u"SELECT * FROM %1 WHERE %2_COMPETENCIA = :C"_s.arg(t, t.mid(4, 2))));
        // Fetches every value and discards it, so the floor bears the cost of bringing the rows to
        // the program and not just that of executing the query.
        const auto le = [](platform::Query &q) {
            const int colunas = q.columnCount();
            while (q.next())
                for (int c = 0; c < colunas; ++c)
                    (void)q.value(c);
        };
        for (int mes = 1; mes <= 12; ++mes) {
            const QString c = competencia(mes);
            // Clears the month's audit rows that the run left, which would otherwise stand beside
            // the ones inserted below. This is why guardaDocumentos must have copied them before
            // piso is called.
            ApagaMesAuditoriaSim(db, LayoutAuditoriaSim::Sim2009, c, QString());
            for (platform::Query &o : origens) {
                o.bind(u"M"_s, mes).exec();
                le(o);
            }
            enviados.bind(u"C"_s, c).exec();
            le(enviados);
            notas.bind(u"C"_s, c).exec();
            le(notas);
            // Follows the order of reenviadas, with tabelas[k] and reenviadas[k] being the same
            // table. The balance is last in that list, so when its turn comes the month's
            // documents are back in place and the sums' sources include them.
            for (std::size_t k = 0; k < tabelas.size(); ++k) {
                Documento &d = tabelas[k];
                // The balance once the month's documents are staged: its lines and their documents.
                if (reenviadas[k] == u"SIM_BD302"_s) {
                    // All budget lines are read again each month, as they have no month of their
                    // own: 500 lines twelve times with the default size.
                    linhasBalancete.exec();
                    le(linhasBalancete);
                    for (platform::Query &q : somadas) {
                        q.bind(u"C"_s, c).exec();
                        le(q);
                    }
                }
                d.guardadas.bind(u"C"_s, c).exec();
                const int colunas = d.guardadas.columnCount();
                // Rows are copied one at a time through the prepared insert, each column bound
                // anew, so no value of the previous row remains.
                while (d.guardadas.next()) {
                    for (int i = 0; i < colunas; ++i)
                        d.insercao.bind(d.nomes[i], d.guardadas.value(i));
                    d.insercao.exec();
                }
                // Runs after the inserts, in the same transaction, and so reads back what was just
                // staged. The file name joins table and competence, such as SIM_NE601032009.DCD.
                d.leitura.bind(u"C"_s, c).exec();
                escreve(pasta + u"/"_s + reenviadas[k] + c + u".DCD"_s, d.leitura);
            }
            // One prepared query serves both types, giving for March the files S032009.CRD and
            // A032009.CRD.
            for (const char *tipo : {"S", "A"}) {
                creditos.bind(u"M"_s, mes).bind(u"T"_s, QString::fromLatin1(tipo)).exec();
                escreve(pasta + u"/"_s + QString::fromLatin1(tipo) + c + u".CRD"_s, creditos);
            }
        }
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
    // The audit's writers, each timed.
    std::map<QString, qint64> tempos;
    // Holds a timing wrapper for each step of the audit. The wrappers keep a reference to tempos,
    // which therefore has to be declared before the registry and outlive its use.
    RegistroEscritoresSim registro;
    for (const PassoOrdemSim &p : OrdemAuditoriaSim(LayoutAuditoriaSim::Sim2009, u"2009"_s, true, false)) {
        const EscritorSim *real = EscritoresSim().procura(p.botao, JanelaSimAntiga);
        // A step without a writer ends the program with status 1 before anything is timed, since a
        // missing kind would make the run look faster than it is.
        if (!real) {
            std::fprintf(stderr, "no writer %s\n", qPrintable(p.botao));
            return 1;
        }
        // The wrapper takes the same button and window as the real writer, so the audit finds it
        // in that one's place. It copies the button name, because p ends with the loop turn, but
        // keeps only a pointer to the writer, which must stay alive during the runs.
        registro.registra(
            p.botao,
            [&tempos, real, b = p.botao](SimContexto &ctx, platform::Database &db) {
                QElapsedTimer t;
                t.start();
                (*real)(ctx, db);
                // Adds up the calls of all months; the first one creates the entry at zero. Each
                // call is counted in whole milliseconds, so one that takes less than a millisecond
                // adds nothing.
                tempos[b] += t.elapsed();
            },
            JanelaSimAntiga);
    }
    const long antes = picoMemoriaKb();
    std::vector<bench::Par> pares;
    std::vector<std::map<QString, qint64>> temposDaVez;
    long memoriaPrimeira = 0;
    bool ok = true;
    int linhas = 0;
    QStringList staged;
    for (int vez = 0; vez < 2; ++vez) {
        SimContexto ctx;
        ctx.PorGoverno = false;
        ctx.CodigoMunicipio = u"027"_s;
        ctx.CnpjEntidadeSim = u"07000000000100"_s;
        ctx.CepEntidadeSim = u"60000000"_s;
        ctx.TipoEntidadeSim = 1;
        ctx.Exercicio = 2009;
        JanelaAuditoriaSim janela;
        OpcoesAuditoriaSim opcoes;
        // Starting at month 1 makes the audit cover the whole year, and the registry given below
        // makes it call the timed writers.
        opcoes.mes = 1;
        opcoes.exercicio = u"2009"_s;
        opcoes.escritores = &registro;
        // The wrappers add to this map, so without clearing it the second round would include the
        // first one's times.
        tempos.clear();
        const double cpu = bench::cpuSegundos();
        QElapsedTimer relogio;
        relogio.start();
        // The call stands to the left of && ok, so the second round runs even when the first
        // failed, while the failure is still remembered.
        ok = platform::runHandler([&] { GeraAuditoriaSim(ctx, banco.db(), LayoutAuditoriaSim::Sim2009, opcoes, janela); })
            && ok;
        const qint64 run = relogio.elapsed();
        const double cpuRun = bench::cpuSegundos() - cpu;
        // Taken before the first floor starts. A peak never falls, so only this reading shows the
        // memory of the first run without that of the floor.
        if (vez == 0)
            memoriaPrimeira = picoMemoriaKb();
        linhas = banco.db().scalar(u"SELECT SUM(CAST(LINHAS AS INTEGER)) FROM SIM_ARQUIVOS"_s).toInt();
        // A single recorded problem fails the benchmark, even if the run itself ended normally.
        ok = ok && banco.db().scalar(u"SELECT COUNT(*) FROM SIM_ERROS"_s).toInt() == 0;
        // Emptied so that the next round's sum counts its own files only.
        banco.db().exec(u"DELETE FROM SIM_ARQUIVOS"_s);
        // Counted in the first round and before the floor deletes and inserts in the same tables,
        // so the figures are the run's own. The label drops "SIM_", as in "NE601" followed by the
        // count.
        if (vez == 0)
            for (const QString &t : documentos)
                staged << u"%1 %2"_s.arg(t.mid(4)).arg(
                    banco.db().scalar(u"SELECT COUNT(*) FROM %1 WHERE TPENVIO = 'A'"_s.arg(t)).toInt());
        // Placed between the two measurements: the run's clocks have been read and the floor's not
        // yet started. It must come before piso, which deletes the rows copied here.
        guardaDocumentos(banco.db());
        const double cpuPiso = bench::cpuSegundos();
        const qint64 p = piso(banco.db(), raiz.path() + u"/piso"_s);
        pares.push_back({run / 1e3, p / 1e3, cpuRun, bench::cpuSegundos() - cpuPiso});
        // Stores a copy of the map at the same index as the round's pair, which lets the median
        // pair's index select its times below.
        temposDaVez.push_back(tempos);
    }
    const bench::Medianas med = bench::medianas(pares);
    // Each kind's times are the median pair's.
    const std::map<QString, qint64> &temposDoMeio = temposDaVez[bench::parDaMediana(pares)];
    std::printf("Audit 2009 N=%d a month, lines=%d%s: run %lld ms, floor %lld ms, ratio %.2f, peak memory %ld kB "
                "(before the runs %ld kB, after the first %ld kB)\n",
                n, linhas, ok ? "" : " (a run failed or found problems)", static_cast<long long>(med.run * 1e3),
                static_cast<long long>(med.piso * 1e3), med.razao, picoMemoriaKb(), antes, memoriaPrimeira);
    std::printf("  pairs (run/floor, each run then its floor): %s; median processor ratio %.2f\n",
                qPrintable(bench::descrevePares(pares)), med.razaoCpu);
    std::printf("  audit rows staged: %s\n", qPrintable(staged.join(u", "_s)));
    // The time goes first in the pair because pairs are compared by their first member; sorting
    // over reverse iterators then puts the slowest kind on top. Equal times fall back on the name,
    // also descending.
    std::vector<std::pair<qint64, QString>> ordem;
    for (const auto &[b, ms] : temposDoMeio)
        ordem.emplace_back(ms, b);
    std::sort(ordem.rbegin(), ordem.rend());
    for (const auto &[ms, b] : ordem)
        std::printf("  %-14s %8lld ms\n", qPrintable(b), static_cast<long long>(ms));
    // Zero lines count as a failure, so an audit that wrote nothing cannot be taken for a good
    // result.
    return ok && linhas > 0 ? 0 : 1;
}
