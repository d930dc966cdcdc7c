// The 2010 audit resend's procurement kinds in their later version, the one
// that re-sends the tenders and items of the year from January each month:
// twelve months of 2012 holding N tenders each (a publication, a bidder, an
// item and an appropriation apiece) and N/10 contracts with an addendum. The
// seven kinds run month after month, after the month's deletions. Timed
// against its floor: per month and kind one INSERT ... SELECT of the same rows
// with their joins, read back and written as a file. Prints the times, their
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
#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

using bench::picoMemoriaKb;

// Puts the month before the year, zero-padded to two digits: month 3 gives "032012". The run gets
// this text in its context and the floor stamps it on the rows it stages, so both sides name a
// month alike.
QString competencia(int mes)
{
    return u"%1"_s.arg(mes, 2, 10, QLatin1Char('0')) + u"2012"_s;
}

// Fills the database once, before anything is timed, in one transaction. The small fixed tables go
// first because the rows made in the loops point at them by constant keys: person 3 is bidder,
// item winner and contractor, person 2 the one who ratifies, and commission 1 leads to person 1
// for the legal opinion.
void dados(platform::Database &db, int n)
{
    platform::inTransaction(db, [&] {
        db.exec(u"INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (23, 'CE')"_s);
        db.exec(u"INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (2304400, 23, 'Fortaleza')"_s);
        for (const char *p : {"(1, '2', 'Parecerista', '20202020202', NULL)", "(2, '2', 'Homologador', '21212121212', NULL)",
                              "(3, '1', 'Fornecedor Ltda', NULL, '41414141000141')"})
            db.exec(u"INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCPF, PESCNPJ) VALUES "_s + QString::fromLatin1(p));
        // Has no WHERE, so it must follow the three inserts to reach every person. PESCIDADE is
        // the city code as text; the floor casts CIDADECOD to text to join the two, and a code
        // that differed from 2304400 would leave the municipality null.
        db.exec(u"UPDATE PESSOA SET PESENDERECO = 'Rua A', PESBAIRRO = 'Centro', PESCEP = '60000000', "
                "PESCIDADE = '2304400', PESUF = 'CE', PESTELEFONE = '8533334444'"_s);
        db.exec(u"INSERT INTO COMISSAOLICITACAO (COLCOD, COLPARECJURIDICO) VALUES (1, 1)"_s);
        // Sequence '01' is the value the floor's LI501 statement looks up to find the commission's
        // manager.
        db.exec(u"INSERT INTO SIM_CL503 (CL_SEQ_COMISSAO, CL_CPF_GESTOR, CL_DATA_CRIACAO, CL_COMPETENCIA) "
                "VALUES ('01', '88888888888', 20120110, '012012')"_s);
        // Body '02' and unit '01' have to match CTRORGAO and CTRUNIDADE of the contracts below,
        // since the floor finds the manager's CPF for a contract through that pair.
        db.exec(u"INSERT INTO SIM_GE101 (GE_CODIGO_UNI_GESTORA, GE_CODIGO_ORGAO, GE_CODIGO_UNIDADE, GE_CPF, GE_NOME, "
                "GE_DATA_INICIO_GESTAO, GE_COMPETENCIA) VALUES (1, '02', '01', '22222222222', 'GESTOR', 20120101, "
                "'012012')"_s);
        db.exec(u"INSERT INTO UNIDADE_MEDIDA (UNMCOD, UNMNOME) VALUES (1, 'Unidade')"_s);
        db.exec(u"INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA) VALUES (1, 'Papel A4 resma', 1)"_s);
        db.exec(u"INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
                "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) "
                "VALUES (1, '02', '01', '12', '361', '0001', '2', '001', '0000', '33903000')"_s);
        // From here each statement is prepared once and bound again for every row. A name used
        // twice in a statement, such as :D here or :K in the next one, takes its value from a
        // single bind.
        auto li = db.query(u"INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA, LICDATAAUTUACAO, LICHORA, "
                           "LICMODALIDADE, LICTIPO, LICOBJETO, LICVALORORCADO, LICVALORLIMITE, LICCOMISSAOLICITACAO, "
                           "LICRESPHOMO, LICABERTURAPROP) VALUES (:K, :N, :D, :D, '09:00', '2', '1', 'Objeto da licitacao', "
                           "1000, 100, 1, 2, :D)"_s);
        auto pe = db.query(u"INSERT INTO LICITACAOPUBLICACAOEDITAL (LPECOD, LPELICITACAO, LPETIPOPUBLICACAO, "
                           "LPEDESCRICAOPUBLICACAO, LPEDATA) VALUES (:K, :K, '3', 'Diario Oficial', :D)"_s);
        auto lt = db.query(u"INSERT INTO LICITACAOLICITANTE (LILLICITACAO, LILPESSOA) VALUES (:K, 3)"_s);
        auto tl = db.query(u"INSERT INTO LICITACAOITEM (LIICOD, LIILICITACAO, LIIITEM, LIIQUANTIDADE, LIIVALOR, LIITOTAL, "
                           "LIILICITANTE) VALUES (:K, :K, 1, 2, 10, 20, 3)"_s);
        auto dl = db.query(u"INSERT INTO LICITACAODOTACAO (LIDLICITACAO, LIDDOTACAO, LIDVALOR) VALUES (:K, 1, 100)"_s);
        auto co = db.query(u"INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRDATA, CTRORGAO, CTRUNIDADE, CTRTIPO, CTROBRA, "
                           "CTRPESSOA) VALUES (:K, :N, :D, '02', '01', 1, 0, 3)"_s);
        auto ad = db.query(u"INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE, ADCASSINATURA, "
                           "ADCINICIO, ADCFINAL, ADCOBJETO, ADCVALOR) VALUES (:K, :C, :A, :M, :D, :D, :D, 'Objeto', 50)"_s);
        // Both counters run through the whole year and are not reset by month, so the keys and
        // numbers stay unique. With n = 1000 the first tender of March is k = 2001, numbered
        // "0002001/2012".
        int k = 0;
        int contrato = 0;
        for (int mes = 1; mes <= 12; ++mes) {
            const QDate data(2012, mes, 10);
            for (int i = 0; i < n; ++i) {
                ++k;
                li.bind(u"K"_s, k).bind(u"N"_s, u"%1/2012"_s.arg(k, 7, 10, QLatin1Char('0'))).bind(u"D"_s, data).exec();
                pe.bind(u"K"_s, k).bind(u"D"_s, data).exec();
                lt.bind(u"K"_s, k).exec();
                tl.bind(u"K"_s, k).exec();
                dl.bind(u"K"_s, k).exec();
            }
            // The lower bound of one keeps the contract kinds supplied when n is small: n = 5
            // would otherwise give 5 / 10 = 0 contracts. With n = 1000 there are 100 a month.
            for (int i = 0; i < std::max(1, n / 10); ++i) {
                ++contrato;
                co.bind(u"K"_s, contrato).bind(u"N"_s, u"%1/2012"_s.arg(contrato, 6, 10, QLatin1Char('0'))).bind(u"D"_s, data).exec();
                // Each contract gets two rows here, with keys 2c and 2c + 1, so contract 1 owns 2
                // and 3, contract 2 owns 4 and 5, and none collide. The row of modality '1' stands
                // for the contract itself, under its plain number. The row of modality '2' has its
                // addendum number appended by the floor, giving "000001/20121". It is signed on
                // the 15th, still inside the month, so both are staged in the same competence.
                ad.bind(u"K"_s, 2 * contrato).bind(u"C"_s, contrato).bind(u"A"_s, 0).bind(u"M"_s, u"1"_s).bind(u"D"_s, data).exec();
                ad.bind(u"K"_s, 2 * contrato + 1)
                    .bind(u"C"_s, contrato)
                    .bind(u"A"_s, 1)
                    .bind(u"M"_s, u"2"_s)
                    .bind(u"D"_s, data.addDays(5))
                    .exec();
            }
        }
    });
}

// Expects a query already executed and reads it to its end. Each value is followed by a comma, the
// last one too, and a null becomes empty text. All lines are gathered in memory before the file is
// written, and a query without rows still reaches the write with an empty list.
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

// The floor of the twelve months: each kind's rows staged by one statement
// with the run's joins, read back and written.
qint64 piso(platform::Database &db, const QString &pasta)
{
    // The clock starts before the SQL is built and prepared and is read after the transaction
    // block returns, so preparation, staging, files and the final deletes all count as floor time.
    QElapsedTimer t;
    t.start();
    QDir().mkpath(pasta);
    // Turns a date column into a number of the form yyyymmdd: 10 March 2012 gives 2012 * 10000 + 3
    // * 100 + 10 = 20120310. One arg call replaces all three occurrences of the marker.
    const QString dpi = u"(EXTRACT(YEAR FROM %1) * 10000 + EXTRACT(MONTH FROM %1) * 100 + EXTRACT(DAY FROM %1))"_s;
    // The cumulative filter, used for tenders (LI) and items (TL): month 3 stages January to March
    // again. Over the year that makes 1 + 2 + ... + 12 = 78 times N rows for each of these kinds,
    // against 12 times N for those filtered by noMes.
    const QString ate = u"EXTRACT(MONTH FROM L.LICDATA) <= :M AND EXTRACT(YEAR FROM L.LICDATA) = 2012"_s;
    const QString noMes = u"EXTRACT(MONTH FROM L.LICDATA) = :M AND EXTRACT(YEAR FROM L.LICDATA) = 2012"_s;
    // Contracts and their parties are chosen by the signature date of the addendum row, not by the
    // date of the contract.
    const QString assinado = u"EXTRACT(MONTH FROM A.ADCASSINATURA) = :M AND EXTRACT(YEAR FROM A.ADCASSINATURA) = 2012"_s;
    struct Kind {
        QString tabela;
        QString prefixo;
        QString insercao;
    };
    const QString abertura = dpi.arg(u"L.LICDATAAUTUACAO"_s);
    // Every statement takes the same three names, :M for the month, :C for the competence and :R
    // for the reference, which lets one loop bind them all. The adjacent string pieces are joined
    // before arg is applied, so the markers are replaced across the whole statement. A new kind
    // needs its table, the column prefix of that table and TPENVIO 'P' in its rows.
    const std::vector<Kind> kinds = {
        {u"SIM_LI501"_s, u"LI"_s,
         u"INSERT INTO SIM_LI501 (LI_NUMERO, LI_DATA_PROCESSO, LI_OBJETO, LI_CPF_RESP_PARECER_JURIDICO, "
         "LI_NOME_RESP_PARECER_JURIDICO, LI_CPF_GESTOR_COMISSAO, LI_CPF_RESPON_HOMOLOGACAO, LI_RESPON_HOMOLOGACAO, "
         "LI_COMPETENCIA, LI_DATA_REFERENCIA, TPENVIO) SELECT L.LICNUMERO, %1, L.LICOBJETO, P1.PESCPF, P1.PESNOME, "
         "(SELECT FIRST 1 CL_CPF_GESTOR FROM SIM_CL503 WHERE CL_SEQ_COMISSAO = '01'), P2.PESCPF, P2.PESNOME, :C, :R, 'P' "
         "FROM LICITACAO L JOIN COMISSAOLICITACAO C ON C.COLCOD = L.LICCOMISSAOLICITACAO LEFT JOIN PESSOA P1 ON "
         "P1.PESCOD = C.COLPARECJURIDICO LEFT JOIN PESSOA P2 ON P2.PESCOD = L.LICRESPHOMO WHERE %2"_s.arg(abertura, ate)},
        {u"SIM_PE502"_s, u"PE"_s,
         u"INSERT INTO SIM_PE502 (PE_NUMERO_LICITACAO, PE_SEQ, PE_DATA_ABERTURA, PE_VEICULO_PUBLICACAO, PE_COMPETENCIA, "
         "PE_DATA_REFERENCIA, TPENVIO) SELECT L.LICNUMERO, '01', %1, P.LPEDESCRICAOPUBLICACAO, :C, :R, 'P' FROM "
         "LICITACAOPUBLICACAOEDITAL P JOIN LICITACAO L ON L.LICCOD = P.LPELICITACAO WHERE %2"_s.arg(abertura, noMes)},
        {u"SIM_LT505"_s, u"LT"_s,
         u"INSERT INTO SIM_LT505 (LT_NUMERO, LI_DATA_ABERTURA, LT_DOC_LICITANTE, LT_LICITANTE, LT_MUNICIPIO, "
         "LT_COMPETENCIA, LT_DATA_REFERENCIA, TPENVIO) SELECT L.LICNUMERO, %1, P.PESCNPJ, P.PESNOME, CI.CIDADEDESC, :C, "
         ":R, 'P' FROM LICITACAOLICITANTE B JOIN LICITACAO L ON L.LICCOD = B.LILLICITACAO LEFT JOIN PESSOA P ON "
         "P.PESCOD = B.LILPESSOA LEFT JOIN CIDADE CI ON CAST(CI.CIDADECOD AS VARCHAR(40)) = TRIM(P.PESCIDADE) "
         "WHERE %2"_s.arg(abertura, noMes)},
        {u"SIM_TL506"_s, u"TL"_s,
         u"INSERT INTO SIM_TL506 (TL_NUMERO, TL_SEQ_ITEM, TL_DATA_ABERTURA, TL_DESC_ITEM, TL_UNIDADE_ITEM, "
         "TL_VALOR_VENCEDOR, TL_DOC_VENCEDOR, TL_COMPETENCIA, TL_DATA_REFERENCIA, TPENVIO) SELECT L.LICNUMERO, I.LIICOD, "
         "%1, D.IDTNOME, U.UNMNOME, I.LIITOTAL, P.PESCNPJ, :C, :R, 'P' FROM LICITACAOITEM I JOIN LICITACAO L ON L.LICCOD = "
         "I.LIILICITACAO LEFT JOIN ITENS_DESP D ON D.ITDCOD = I.LIIITEM LEFT JOIN UNIDADE_MEDIDA U ON U.UNMCOD = "
         "D.IDTUNIDADEMEDIDA LEFT JOIN PESSOA P ON P.PESCOD = I.LIILICITANTE WHERE %2"_s.arg(abertura, ate)},
        {u"SIM_DL507"_s, u"DL"_s,
         u"INSERT INTO SIM_DL507 (DL_NUMERO, DL_DATA_ABERTURA, DL_LICITACAO, DL_DOTACAO, DL_ELEMENTO, DL_VALOR, "
         "DL_COMPETENCIA, DL_DATA_REFERENCIA, TPENVIO) SELECT L.LICNUMERO, %1, LD.LIDLICITACAO, LD.LIDDOTACAO, "
         "D.DOTELEMENTO, LD.LIDVALOR, :C, :R, 'P' FROM LICITACAODOTACAO LD JOIN LICITACAO L ON L.LICCOD = LD.LIDLICITACAO "
         "JOIN DOTACOES D ON D.DOTREDUZIDO = LD.LIDDOTACAO WHERE %2"_s.arg(abertura, noMes)},
        {u"SIM_CO511"_s, u"CO"_s,
         u"INSERT INTO SIM_CO511 (CO_CPF_GESTOR, CO_NUM_CONTRATO, CO_DATA_CONTRATO, CO_OBJETO, CO_VALOR_TOTAL, "
         "CO_COMPETENCIA, CO_DATA_REFERENCIA, TPENVIO) SELECT (SELECT FIRST 1 GE_CPF FROM SIM_GE101 WHERE "
         "GE_CODIGO_ORGAO = C.CTRORGAO AND GE_CODIGO_UNIDADE = C.CTRUNIDADE), C.CTRNUMERO || IIF(A.ADCMODALIDADE = '1', "
         "'', A.ADCADITIVO), %1, A.ADCOBJETO, A.ADCVALOR, :C, :R, 'P' FROM ADITIVOCONTRATO A JOIN CONTRATOS C ON "
         "C.CTRCOD = A.ADCCONTRATO WHERE %2"_s.arg(dpi.arg(u"A.ADCASSINATURA"_s), assinado)},
        {u"SIM_CT513"_s, u"CT"_s,
         u"INSERT INTO SIM_CT513 (CT_NUM_CONTRATO, CT_DATA_CONTRATO, CT_DOC_CONTRATADO, CT_CONTRATADO, CT_MUNICIPIO, "
         "CT_COMPETENCIA, CT_DATA_REFERENCIA, TPENVIO) SELECT C.CTRNUMERO || IIF(A.ADCMODALIDADE = '1', '', "
         "A.ADCADITIVO), %1, P.PESCNPJ, P.PESNOME, CI.CIDADEDESC, :C, :R, 'P' FROM ADITIVOCONTRATO A JOIN CONTRATOS C ON "
         "C.CTRCOD = A.ADCCONTRATO JOIN PESSOA P ON P.PESCOD = C.CTRPESSOA LEFT JOIN CIDADE CI ON "
         "CAST(CI.CIDADECOD AS VARCHAR(40)) = TRIM(P.PESCIDADE) WHERE %2"_s.arg(dpi.arg(u"A.ADCASSINATURA"_s), assinado)},
    };
    platform::inTransaction(db, [&] {
        // A null date would make the whole yyyymmdd sum null, so gaps are filled from LICDATA
        // before any kind reads the column.
        db.exec(u"UPDATE LICITACAO SET LICDATAAUTUACAO = LICDATA WHERE LICDATAAUTUACAO IS NULL"_s);
        // Both vectors are parallel to kinds: index i means the same kind in all three. The
        // statements are prepared once and executed twelve times.
        std::vector<platform::Query> insercoes, leituras;
        for (const Kind &k : kinds) {
            insercoes.push_back(db.query(k.insercao));
            // The prefix completes the column name, as in LI_COMPETENCIA. TPENVIO = 'P' keeps the
            // reading to the floor's own rows, whatever else the table holds.
            leituras.push_back(db.query(u"SELECT * FROM %1 WHERE %2_COMPETENCIA = :C AND TPENVIO = 'P'"_s.arg(k.tabela, k.prefixo)));
        }
        for (int mes = 1; mes <= 12; ++mes) {
            const QString c = competencia(mes);
            // Here the year comes first, "201203" for March, the reverse of the competence. It is
            // bound as :R and also forms the file name, for example LI201203.LCO.
            const QString referencia = u"2012%1"_s.arg(mes, 2, 10, QLatin1Char('0'));
            for (std::size_t i = 0; i < kinds.size(); ++i) {
                // The insert has to run before the read, which then finds only this month's batch:
                // the January tenders staged again in March carry competence 032012, apart from
                // their copies under 012012 and 022012.
                insercoes[i].bind(u"M"_s, mes).bind(u"C"_s, c).bind(u"R"_s, referencia).exec();
                leituras[i].bind(u"C"_s, c).exec();
                escreve(pasta + u"/"_s + kinds[i].prefixo + referencia + u".LCO"_s, leituras[i]);
            }
        }
        // Removes every row the floor staged, so the next round's run meets the tables without
        // them. This is inside the transaction and the measured time.
        for (auto k = kinds.rbegin(); k != kinds.rend(); ++k)
            db.exec(u"DELETE FROM %1 WHERE TPENVIO = 'P'"_s.arg(k->tabela));
    });
    return t.elapsed();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Without an argument N is 1000. Text that is not a number becomes 0 through atoi, which
    // leaves no tenders but still one contract a month.
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000;
    testing_support::TempRoot raiz;
    testing_support::TempDatabase banco;
    dados(banco.db(), n);
    bench::RespostasSim respostas;
    std::vector<PassoOrdemSim> passos;
    // Keeps only the steps whose button name ends in _A2010_2, in the order the audit gives them.
    for (const PassoOrdemSim &p : OrdemAuditoriaSim(LayoutAuditoriaSim::Sim2010, u"2012"_s, false, false))
        if (p.botao.endsWith(u"_A2010_2"_s))
            passos.push_back(p);
    const long antes = picoMemoriaKb();
    std::vector<bench::Par> pares;
    // Seven steps must have been found. With any other number the months are skipped, and the
    // program ends with status 1.
    bool ok = passos.size() == 7;
    int linhas = 0;
    // Each round times a run and then its floor on the same database, so the two figures of a pair
    // come from neighbouring moments. The context is built anew for each round.
    for (int vez = 0; vez < 2; ++vez) {
        SimContexto ctx;
        ctx.PorGoverno = false;
        ctx.CodigoMunicipio = u"027"_s;
        ctx.TipoEntidadeSim = 1;
        ctx.Exercicio = 2012;
        const double cpu = bench::cpuSegundos();
        QElapsedTimer relogio;
        relogio.start();
        // The first month that fails ends the loop, and ok stays false from then on, so a later
        // round runs no months either. Its floor is still timed.
        for (int mes = 1; mes <= 12 && ok; ++mes) {
            ctx.Competencia = competencia(mes);
            ctx.PastaSaida = raiz.path() + u"/ac/"_s + ctx.Competencia;
            QDir().mkpath(ctx.PastaSaida);
            ok = platform::runHandler([&] {
                // The month is emptied before its steps run. The second round goes over the same
                // twelve months, so it meets what the first one staged.
                ApagaMesAuditoriaSim(banco.db(), LayoutAuditoriaSim::Sim2010, ctx.Competencia, QString());
                ExecutaOrdemSim(ctx, banco.db(), passos, EscritoresSim(), JanelaSimAntiga);
            });
        }
        // Both clocks are read before the checks below, so counting lines and looking for errors
        // cost the run nothing.
        const qint64 run = relogio.elapsed();
        const double cpuRun = bench::cpuSegundos() - cpu;
        // Read and then cleared in each round, so linhas is the count of the last round and not a
        // sum of both. With no files recorded the sum is null, which becomes 0 and fails the exit
        // test.
        linhas = banco.db().scalar(u"SELECT SUM(CAST(LINHAS AS INTEGER)) FROM SIM_ARQUIVOS"_s).toInt();
        banco.db().exec(u"DELETE FROM SIM_ARQUIVOS"_s);
        ok = ok && !banco.db().exists(u"SELECT FIRST 1 1 FROM SIM_ERROS"_s);
        const double cpuPiso = bench::cpuSegundos();
        const qint64 p = piso(banco.db(), raiz.path() + u"/piso"_s);
        // Elapsed milliseconds are stored as seconds, 2500 becoming 2.5, in line with the
        // processor times beside them. The print multiplies by 1e3 to return to milliseconds.
        pares.push_back({run / 1e3, p / 1e3, cpuRun, bench::cpuSegundos() - cpuPiso});
    }
    const bench::Medianas med = bench::medianas(pares);
    std::printf("Audit 2010 procurement (later version) N=%d tenders a month, lines=%d%s: run %lld ms, floor %lld ms, "
                "ratio %.2f, peak memory %ld kB (before the runs %ld kB)\n",
                n, linhas, ok ? "" : " (a run failed)", static_cast<long long>(med.run * 1e3),
                static_cast<long long>(med.piso * 1e3), med.razao,
                picoMemoriaKb(), antes);
    std::printf("  pairs (run/floor, each run then its floor): %s; median processor ratio %.2f\n",
                qPrintable(bench::descrevePares(pares)), med.razaoCpu);
    // Success needs both a clean run and at least one line written, so a run that produced nothing
    // does not pass as a fast one.
    return ok && linhas > 0 ? 0 : 1;
}
