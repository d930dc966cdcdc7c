// The stand-alone procurement generator's benchmark: a competence of N
// tenders (default 20,000) of the procurement program, each with ten items
// and their winning proposals, two publications, three bidders and a request
// naming one appropriation. The tender writers and the file step, each timed
// against its floor (the bare SELECT of every row and column the writer
// reads, one prepared INSERT per row into a scratch table in one
// transaction, the lines written to a file; for the file step the staged
// rows read back and written). Prints one line per step, the totals, their
// ratio and the peak memory; run by scripts/bench-gerador.sh.
#include "BenchPiso.h"
#include "TestSupport.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/tools/SimLicitacao.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlRecord>
#include <cstdio>

namespace {

using bench::picoMemoriaKb;

// Fills the temporary database that both the writers and the floors read. Each tender adds 31
// rows: one each for the tender, its request, the link between them and the appropriation, two
// request items, two publications, three bidders, ten items and ten proposals, so 20,000 tenders
// make 620,000 rows. The keys are computed from the loop counters, which lets a child row name its
// parent without reading anything back.
void municipio(platform::Database &db, int n)
{
    platform::inTransaction(db, [&] {
        db.exec(QStringLiteral("INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO) VALUES "
                               "(1, '11111111111', 'G', '2013-01-01')"));
        // Every tender below carries COLCOD 4, and the LI-501 floor joins on it, so this row has
        // to keep that code.
        db.exec(QStringLiteral("INSERT INTO COMISSAOLICITACAO (COLCOD, COLGESTOR, COLCRIACAO, COLPORTARIACRIACAO, "
                               "COLTIPO) VALUES (4, 1, '2013-04-02', 'P1', '1')"));
        db.exec(QStringLiteral("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (1, 'CE')"));
        db.exec(QStringLiteral("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC, CODSIM) VALUES "
                               "(1, 1, 'Aurora', '321')"));
        auto pessoa = db.query(QStringLiteral(
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESCNPJ, PESTIPO, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, "
            "PESUF, PESTELEFONE) VALUES (:P, :N, '12345678901', '12345678000199', :T, 'Rua A, 1', 'Centro', "
            "'63000000', 1, 'CE', '8533334444')"));
        // PESTIPO alternates with the parity of the code, since 1 + p % 2 gives 2 for person 1 and
        // 1 for person 2. Both document numbers are the same for all 500 people.
        for (int p = 1; p <= 500; ++p)
            pessoa.bind(QStringLiteral("P"), p).bind(QStringLiteral("N"), QStringLiteral("Pessoa %1").arg(p))
                .bind(QStringLiteral("T"), 1 + p % 2).exec();
        // Both people answer for unit 0201, but only the one with RES_TIPO 4 passes the join of
        // the LI-501 floor. That keeps its result at one row per tender instead of two.
        db.exec(QStringLiteral("INSERT INTO SCI_RESPONSAVEIS (RES_ISN, PESCOD, RES_TIPO) VALUES (1, 1, 4)"));
        db.exec(QStringLiteral("INSERT INTO SCI_RESPONSAVEIS (RES_ISN, PESCOD, RES_TIPO) VALUES (2, 2, 3)"));
        db.exec(QStringLiteral("INSERT INTO SCI_RESPONSAVEIS_UO (UNDUNIFICADO, RES_ISN) VALUES ('0201', 1)"));
        db.exec(QStringLiteral("INSERT INTO SCI_RESPONSAVEIS_UO (UNDUNIFICADO, RES_ISN) VALUES ('0201', 2)"));
        db.exec(QStringLiteral("INSERT INTO SCI_TIPOS_PUBLICACAO (TPU_ISN, TPU_NOME) VALUES (4, 'Diário Oficial')"));
        db.exec(QStringLiteral("INSERT INTO UNIDADE_MEDIDA (UNMCOD, UNMNOME) VALUES (1, 'Unidade')"));
        auto item = db.query(QStringLiteral("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA) VALUES (:I, :N, 1)"));
        for (int i = 1; i <= 1000; ++i)
            item.bind(QStringLiteral("I"), i).bind(QStringLiteral("N"), QStringLiteral("Material número %1").arg(i)).exec();
        auto dot = db.query(QStringLiteral(
            "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) "
            "VALUES (:R, '02', '01', '04', '122', '0001', '2', :P, '0000', '33903000')"));
        // The reduced codes run from 100 to 149 and the projects from 000 to 049. The tenders
        // choose theirs with 100 + l % 50, so a change in this count must be made there too.
        for (int d = 0; d < 50; ++d)
            dot.bind(QStringLiteral("R"), 100 + d).bind(QStringLiteral("P"), QStringLiteral("%1").arg(d, 3, 10, QChar(u'0')))
                .exec();
        auto lic = db.query(QStringLiteral(
            "INSERT INTO SCI_LICITACAO (LIC_ISN, LIC_NUMERO, LIC_DATAAUTUACAO, LIC_DTHOMOLOGACAO, LIC_MODALIDADE, "
            "LIC_OBJETO, LIC_VALORREFERENCIA, LIC_HRABERTURA, LIC_DTABERTURA, LIC_TIPOCONTRATACAO, "
            "LIC_JUSTIFICATIVAPRECO, LIC_MOTIVOESCOLHAFORNECEDOR, COLCOD) VALUES (:L, :N, '2013-03-01', :H, :M, "
            "'Aquisição de material de consumo', 1500.5, '09:30:00', '2013-03-20', '2', 'Preço de mercado', "
            "'Menor preço', 4)"));
        auto sol = db.query(QStringLiteral("INSERT INTO SCI_SOLICITACAO (SOL_ISN, UNDUNIFICADO) VALUES (:S, '0201')"));
        auto licSol = db.query(QStringLiteral("INSERT INTO SCI_LICITACAOSOLICITACAO (LIC_ISN, SOL_ISN) VALUES (:L, :L)"));
        auto solDot = db.query(QStringLiteral("INSERT INTO SCI_SOLICITACAO_DOTACAO (SOL_ISN, DOTREDUZIDO) VALUES (:S, :D)"));
        // Each row is worth 2 * 10.5 = 21, and the loop inserts two per request, so the sum in the
        // DL-507 floor is 42 for every tender.
        auto solItem = db.query(QStringLiteral("INSERT INTO SCI_SOLICITACAO_ITENS (SOL_ISN, SOI_QTDE, SOI_VLRBASE) "
                                               "VALUES (:S, 2, 10.5)"));
        auto pub = db.query(QStringLiteral("INSERT INTO SCI_LICITACAO_PUBLICACAO (LIC_ISN, TPU_ISN, LPU_DATA) VALUES "
                                           "(:L, 4, :D)"));
        auto licitante = db.query(QStringLiteral("INSERT INTO SCI_LICITACAOPESSOA (LIP_ISN, LIC_ISN, PESCOD) VALUES "
                                                 "(:I, :L, :P)"));
        auto litem = db.query(QStringLiteral("INSERT INTO SCI_LICITACAO_ITENS (LIT_ISN, LIC_ISN, ITDCOD, LIT_QTDE) "
                                             "VALUES (:I, :L, :C, 3)"));
        auto proposta = db.query(QStringLiteral(
            "INSERT INTO SCI_LICITACAO_PROPOSTA_ITEM (LPI_ISN, LIT_ISN, LIP_ISN, LPI_CLASSIFICACAO, LPI_VALOR, "
            "LPI_VALOR_FINAL) VALUES (:I, :I, :W, 1, 2.5, 2.4)"));
        for (int l = 1; l <= n; ++l) {
            // Tender 7 becomes 000007/2013. The day 1 + l % 28 stays between 1 and 28 April 2013,
            // so every tender falls in the month the floors select, and l % 11 spreads the
            // modalities over 1 to 11.
            lic.bind(QStringLiteral("L"), l).bind(QStringLiteral("N"), QStringLiteral("%1/2013").arg(l, 6, 10, QChar(u'0')))
                .bind(QStringLiteral("H"), QDate(2013, 4, 1 + l % 28)).bind(QStringLiteral("M"), 1 + l % 11).exec();
            sol.bind(QStringLiteral("S"), l).exec();
            // The single bind sets both columns, because the statement uses :L twice. It relies on
            // the request having been given the tender's own number.
            licSol.bind(QStringLiteral("L"), l).exec();
            solDot.bind(QStringLiteral("S"), l).bind(QStringLiteral("D"), 100 + l % 50).exec();
            for (int k = 0; k < 2; ++k)
                solItem.bind(QStringLiteral("S"), l).exec();
            for (int k = 0; k < 2; ++k)
                pub.bind(QStringLiteral("L"), l).bind(QStringLiteral("D"), QDate(2013, 3, 10 + k)).exec();
            // Bidder keys are l * 3 + k: tender 1 has 3, 4 and 5, tender 2 has 6, 7 and 8, with no
            // overlap. The person code wraps within 1 to 500, and three consecutive values never
            // name the same person twice in a tender.
            for (int k = 0; k < 3; ++k)
                licitante.bind(QStringLiteral("I"), l * 3 + k).bind(QStringLiteral("L"), l)
                    .bind(QStringLiteral("P"), 1 + (l + k) % 500).exec();
            for (int k = 0; k < 10; ++k) {
                // Ten consecutive keys per tender, 10 to 19 for the first and 20 to 29 for the
                // second. The factor must match the number of items in the loop, or keys of
                // neighbouring tenders would collide.
                const int i = l * 10 + k;
                litem.bind(QStringLiteral("I"), i).bind(QStringLiteral("L"), l)
                    .bind(QStringLiteral("C"), 1 + i % 1000).exec();
                // The winner is one of the three bidder keys inserted just above for the same
                // tender. With k % 3 the first bidder wins items 0, 3, 6 and 9, and the other two
                // win three each.
                proposta.bind(QStringLiteral("I"), i).bind(QStringLiteral("W"), l * 3 + k % 3).exec();
            }
        }
    });
}

// The floor of a staging writer: what it reads, one prepared insert per row
// into a scratch table of the history table's columns, the lines to a file.
double piso(platform::Database &db, const QString &selecao, const QString &tabela, const QString &pasta)
{
    // The count lasts between calls, so each floor creates a table of its own: PISO_1, PISO_2 and
    // so on. The tables are not dropped here, and a repeated name would make the CREATE fail.
    static int copias = 0;
    const QString copia = QStringLiteral("PISO_%1").arg(++copias);
    QStringList colunas;
    {
        // FIRST 0 returns no rows but still describes the columns, which gives their names in
        // table order. The enclosing block ends this query before the scratch table is created.
        auto q = db.query(QStringLiteral("SELECT FIRST 0 * FROM ") + tabela);
        q.exec();
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            colunas << r.fieldName(i);
    }
    QStringList definicoes, parametros;
    for (int i = 0; i < colunas.size(); ++i) {
        // Every column is text, so any value can be bound after toString without regard to its
        // type in the history table.
        definicoes << colunas[i] + QStringLiteral(" VARCHAR(600)");
        parametros << QStringLiteral(":P%1").arg(i);
    }
    // The table is created before the clock starts, so its cost stays out of the floor, and before
    // the INSERT that names it is prepared.
    db.execSchema(QStringLiteral("CREATE TABLE %1 (%2)").arg(copia, definicoes.join(QStringLiteral(", "))));
    QElapsedTimer relogio;
    relogio.start();
    QStringList saida;
    platform::inTransaction(db, [&] {
        auto s = db.query(selecao);
        s.exec();
        auto ins = db.query(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(copia, parametros.join(u',')));
        const int campos = s.columnCount();
        while (s.next()) {
            QString l;
            for (int i = 0; i < colunas.size(); ++i) {
                // The scratch row has as many columns as the history table, which can be more than
                // the SELECT returns, so the index wraps. With 30 columns and 20 fields, column 20
                // takes field 0 again and column 25 takes field 5.
                const QVariant v = s.value(i % campos);
                // The cut keeps a long text within VARCHAR(600); the line for the file takes the
                // whole value.
                ins.bind(parametros[i], v.toString().left(600));
                l += v.toString() + u',';
            }
            ins.exec();
            saida << l;
        }
    });
    // The write comes after the transaction has ended but before the clock is read, so the floor
    // covers the reading, the inserts, the end of the transaction and the file.
    platform::writeAnsiLines(QDir(pasta).filePath(QStringLiteral("PISO.TXT")), saida);
    return relogio.nsecsElapsed() / 1e9;
}

// The file step's floor: every staged row of the seven tables read and written.
double pisoFinal(platform::Database &db, const QString &pasta)
{
    QElapsedTimer relogio;
    relogio.start();
    platform::inTransaction(db, [&] {
        // The rows read are those the writers staged, so this floor means something only after
        // they have run.
        for (const char *t : {"SIM_CL503", "SIM_MC504", "SIM_LI501", "SIM_PE502", "SIM_LT505", "SIM_TL506", "SIM_DL507"}) {
            const QString tabela = QString::fromLatin1(t);
            // The column prefix is the two letters after SIM_, so SIM_CL503 is filtered by
            // CL_COMPETENCIA. A table added to the list must follow that naming. The competence is
            // the same as the one set in main.
            auto s = db.query(QStringLiteral("SELECT * FROM %1 WHERE %2_COMPETENCIA = '042013'")
                                  .arg(tabela, tabela.mid(4, 2)));
            s.exec();
            QStringList saida;
            const int campos = s.columnCount();
            while (s.next()) {
                QString l;
                for (int i = 0; i < campos; ++i)
                    l += s.value(i).toString() + u',';
                saida << l;
            }
            platform::writeAnsiLines(QDir(pasta).filePath(QStringLiteral("PISO.TXT")), saida);
        }
    });
    return relogio.nsecsElapsed() / 1e9;
}

// Ends each floor's WHERE, hence the leading space, and needs the tender table under the alias L.
// April 2013 must agree with the homologation dates in municipio and with the competence in main.
const QString NoMes = QStringLiteral(" EXTRACT(month from L.LIC_DTHOMOLOGACAO) = 4 AND "
                                     "EXTRACT(YEAR from L.LIC_DTHOMOLOGACAO) = 2013");

} // namespace

// Builds the data, runs and times all the writers in order, then times the floors and prints one
// against the other. The floors cannot move ahead of the writers, because the row counts and the
// file step's floor depend on the staged rows.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // An argument that is not a number converts to 0, which leaves the fixed registers in place
    // but no tenders.
    const int n = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 20000;
    testing_support::TempRoot raiz;
    testing_support::TempDatabase t;
    municipio(t.db(), n);
    bench::RespostasSim respostas;
    SimContexto ctx;
    // The same code as CODSIM of the one city inserted by municipio.
    ctx.CodigoMunicipio = QStringLiteral("321");
    ctx.Competencia = QStringLiteral("042013");
    ctx.TipoEntidadeSim = 6;
    ctx.PorGoverno = false;
    ctx.PastaSaida = t.folder() + QStringLiteral("/saida");
    QDir().mkpath(ctx.PastaSaida);
    // The floors write to their own folder, apart from the writers' output.
    const QString pasta = t.folder() + QStringLiteral("/piso");
    QDir().mkpath(pasta);

    // The first field is the key that finds the writer. An empty table name means that piso is not
    // called for the step, and the SELECT is then unused.
    struct Passo {
        const char *botao;
        QString tabela;
        QString selecao;
    };
    // The order is the order of execution, with the file step last because it needs the staged
    // rows. CL-503 and MC-504 run and are timed but have no floor. For each tender the floors'
    // SELECTs return one row for LI-501, two for PE-502, three for LT-505, ten for TL-506 and one
    // for DL-507.
    const std::vector<Passo> passos{
        {"CL-503", {}, {}},
        {"MC-504", {}, {}},
        {"LI-501", QStringLiteral("SIM_LI501"),
         QStringLiteral("SELECT L.*, C.*, P.PESCPF, P.PESNOME FROM SCI_LICITACAO L JOIN COMISSAOLICITACAO C ON "
                        "C.COLCOD = L.COLCOD JOIN SCI_LICITACAOSOLICITACAO S ON S.LIC_ISN = L.LIC_ISN JOIN "
                        "SCI_SOLICITACAO SO ON SO.SOL_ISN = S.SOL_ISN JOIN SCI_RESPONSAVEIS_UO U ON U.UNDUNIFICADO = "
                        "SO.UNDUNIFICADO JOIN SCI_RESPONSAVEIS R ON R.RES_ISN = U.RES_ISN AND R.RES_TIPO = 4 JOIN "
                        "PESSOA P ON P.PESCOD = R.PESCOD WHERE") + NoMes},
        {"PE-502", QStringLiteral("SIM_PE502"),
         QStringLiteral("SELECT P.*, L.*, T.* FROM SCI_LICITACAO_PUBLICACAO P JOIN SCI_LICITACAO L ON L.LIC_ISN = "
                        "P.LIC_ISN JOIN SCI_TIPOS_PUBLICACAO T ON T.TPU_ISN = P.TPU_ISN WHERE") + NoMes},
        {"LT-505", QStringLiteral("SIM_LT505"),
         QStringLiteral("SELECT P.*, L.*, PS.*, CI.* FROM SCI_LICITACAOPESSOA P JOIN SCI_LICITACAO L ON L.LIC_ISN = "
                        "P.LIC_ISN LEFT JOIN PESSOA PS ON PS.PESCOD = P.PESCOD LEFT JOIN CIDADE CI ON CI.CIDADECOD = "
                        "PS.PESCIDADE WHERE") + NoMes},
        {"TL-506", QStringLiteral("SIM_TL506"),
         QStringLiteral("SELECT I.*, L.*, P.*, PS.PESTIPO, PS.PESCPF, PS.PESCNPJ, D.IDTNOME, U.UNMNOME FROM "
                        "SCI_LICITACAO_ITENS I JOIN SCI_LICITACAO L ON L.LIC_ISN = I.LIC_ISN JOIN "
                        "SCI_LICITACAO_PROPOSTA_ITEM P ON P.LIT_ISN = I.LIT_ISN LEFT JOIN SCI_LICITACAOPESSOA W ON "
                        "W.LIP_ISN = P.LIP_ISN LEFT JOIN PESSOA PS ON PS.PESCOD = W.PESCOD LEFT JOIN ITENS_DESP D ON "
                        "D.ITDCOD = I.ITDCOD LEFT JOIN UNIDADE_MEDIDA U ON U.UNMCOD = D.IDTUNIDADEMEDIDA WHERE")
             + NoMes + QStringLiteral(" AND P.LPI_CLASSIFICACAO = 1")},
        {"DL-507", QStringLiteral("SIM_DL507"),
         QStringLiteral("SELECT D.*, L.*, T.*, C.*, (SELECT SUM(I.SOI_QTDE * I.SOI_VLRBASE) FROM "
                        "SCI_SOLICITACAO_ITENS I WHERE I.SOL_ISN = D.SOL_ISN) FROM SCI_SOLICITACAO_DOTACAO D JOIN "
                        "SCI_LICITACAOSOLICITACAO C ON C.SOL_ISN = D.SOL_ISN JOIN SCI_LICITACAO L ON L.LIC_ISN = "
                        "C.LIC_ISN JOIN DOTACOES T ON T.DOTREDUZIDO = D.DOTREDUZIDO WHERE") + NoMes},
        {"Final TXT", {}, {}},
    };
    const double antes = picoMemoriaKb() / 1024.0;
    std::printf("N=%d tenders\n%-10s %10s %10s %10s %8s\n", n, "passo", "linhas", "escritor", "piso", "razao");
    // The writers first, so that the peak memory of the run is its own; then the floors.
    std::vector<double> tempos;
    for (const Passo &p : passos) {
        // The writer is looked up before the clock starts, so only its execution is measured.
        const EscritorSim *e = EscritoresSimLicitacao().procura(QString::fromLatin1(p.botao), JanelaSimAntiga);
        QElapsedTimer relogio;
        relogio.start();
        (*e)(ctx, t.db());
        // One time is added per step, in the order of the steps, and the loop below pairs them by
        // index.
        tempos.push_back(relogio.nsecsElapsed() / 1e9);
    }
    const double picoRun = picoMemoriaKb() / 1024.0;
    double total = 0, totalPiso = 0;
    for (std::size_t i = 0; i < passos.size(); ++i) {
        const Passo &p = passos[i];
        // Zero stands for a step without a floor; it keeps the step out of the totals and prints
        // its ratio as 0.00.
        double chao = 0;
        int linhas = 0;
        if (!p.tabela.isEmpty()) {
            chao = piso(t.db(), p.selecao, p.tabela, pasta);
            // Counts what the writer left in the history table, not what the floor's SELECT
            // returned, and does so outside both timings.
            linhas = t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + p.tabela).toInt();
        } else if (QString::fromLatin1(p.botao) == FinalSimLicitacao) {
            // The file step gets a floor but no row count, so its line shows 0 rows.
            chao = pisoFinal(t.db(), pasta);
        }
        // Only steps with a floor enter the totals, so both sums cover the same work. A writer of
        // 3.0 s over a floor of 2.0 s gives 1.50, whatever CL-503 took.
        if (chao > 0) {
            total += tempos[i];
            totalPiso += chao;
        }
        std::printf("%-10s %10d %9.2fs %9.2fs %8.2f\n", p.botao, linhas, tempos[i], chao,
                    chao > 0 ? tempos[i] / chao : 0.0);
        // Output to a pipe or file is buffered, so without the flush the lines would not appear as
        // each floor ends.
        std::fflush(stdout);
    }
    std::printf("peak memory after the data %.1f MB, after the run %.1f MB\n", antes, picoRun);
    std::printf("total %.2fs, floor %.2fs, ratio %.2f, findings %d\n", total, totalPiso,
                totalPiso > 0 ? total / totalPiso : 0.0,
                t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS")).toInt());
    // Breaks the findings total down by table and message; the counts add up to the number printed
    // above. The count column has no alias and is read by its position, 2.
    auto achados = t.db().query(QStringLiteral("SELECT TABELA, ERRO, COUNT(*) FROM SIM_ERROS GROUP BY TABELA, ERRO"));
    achados.exec();
    while (achados.next())
        std::printf("  %s: %s (%d)\n", qPrintable(achados.text(QStringLiteral("TABELA"))),
                    qPrintable(achados.text(QStringLiteral("ERRO"))), int(achados.value(2).toInt()));
    // Findings do not change the exit status; they are only printed.
    return 0;
}
