/*
 * Builds the receipt vouchers and annulment notes of a competence as printable reports and opens
 * them in the preview. ImprimeAjusteSim picks the print; each report function hands its query and
 * the names of its date and value columns to documentos(), then lays out its own band. The band's
 * texts are functions that read the fields and variables of the row being printed, so the column
 * names in the SQL and in these functions must change together. The values that differ by row,
 * DATATR and VLEXT, are set by the beforeRow hook that documentos() installs.
 */
#include "AjustaHistoricoSim.h"

#include "platform/AvisosBanco.h"
#include "platform/Database.h"
#include "platform/AmountInWords.h"
#include "sim/tools/ComparaReceitaSim.h"

#include <QFileInfo>

namespace report = platform::report;

namespace {

const QString SemMes = QStringLiteral("Escolha o Mês de Geração");

report::Font courier(bool negrito = false)
{
    report::Font f;
    f.family = QStringLiteral("Courier New");
    f.size = 12;   // 16 pixels at 96 dpi
    f.bold = negrito;
    return f;
}

// A line of the band, centred across the page's width.
report::Item centrado(double topo, report::TextFunction texto, bool negrito = false)
{
    // Each line is 7 high, which is why the callers place successive lines at 0, 7, 14 and so on.
    return report::Item::computed(QRectF(0, topo, 190, 7), std::move(texto), report::Align::Center)
        .withFont(courier(negrito));
}

// A null field prints as empty text, so the sentences built around it keep their fixed words.
QString campo(const report::Context &c, const char *nome)
{
    const QVariant v = c.field(QString::fromLatin1(nome));
    return v.isNull() ? QString() : v.toString();
}

// To be called from inside a text function, not while the band is built: DATATR and VLEXT have no
// value until beforeRow has run for a row.
QString variavel(const report::Context &c, const char *nome)
{
    const QVariant v = c.variable(QString::fromLatin1(nome));
    return v.isNull() ? QString() : v.toString();
}

// Used for the amount in words only: -150.00 is worded as 150.00, while the figure printed beside
// it is formatted from the field as stored.
Currency absoluto(const Currency &v)
{
    return v.units() < 0 ? -v : v;
}

// The report of a competence's documents: the variables of both prints and,
// before each row, its date and amount in words.
report::Report documentos(platform::Database &db, const ContextoAjusteSim &ctx, const QString &sql,
                          const QString &competencia, const char *colunaData, const char *colunaValor)
{
    // The query must take the competence as :C and return both named columns, since beforeRow
    // looks them up by name for each row.
    report::Report r;
    r.pageSize = QPageSize(QPageSize::A4);
    const TesoureiroSim tesoureiro = TesoureiroAjusteSim(db);
    r.variables[QStringLiteral("entidade")] = ctx.entidadeRelatorio;
    r.variables[QStringLiteral("municipio")] = ctx.municipioRelatorio;
    r.variables[QStringLiteral("tesoureiro")] = tesoureiro.nome;
    // The signature's path only when its file exists; else 2 (no picture loaded).
    r.variables[QStringLiteral("ASSTESOUREIRO")] =
        tesoureiro.assinatura.isEmpty() ? QVariant(2) : QVariant(tesoureiro.assinatura);
    platform::Query q = db.query(sql);
    q.bind(QStringLiteral("C"), competencia).exec();
    r.master.rows = report::Rows::fromQuery(q);
    const QString data = QString::fromLatin1(colunaData);
    const QString valor = QString::fromLatin1(colunaValor);
    // The column names are captured by value because the function lives on in the returned report,
    // after this call's locals are gone.
    r.master.beforeRow = [data, valor](report::Context &c) {
        // A null date reads as 0 and becomes "00/00/0000", for which the place and date line
        // prints no month name.
        c.variables[QStringLiteral("DATATR")] = DataTalaoSim(c.field(data).toLongLong());
        c.variables[QStringLiteral("VLEXT")] =
            ValorPorExtenso(absoluto(Currency::fromVariant(c.field(valor))), true, MoedaReais());
        return true;
    };
    return r;
}

// The signature picture and the three signature lines, from topo down.
void assinatura(report::Band &b, double topo)
{
    // The block is 42 high, its last line starting at topo + 35. From 70 it ends at 112 in the
    // voucher's band of 120, and from 75 at 117 in the note's band of 130; a lower start needs a
    // taller band.
    b.add(report::Item::picture(QRectF(70, topo, 50, 20), QStringLiteral("ASSTESOUREIRO")));
    b.add(centrado(topo + 21, [](const report::Context &) {
        return QStringLiteral("______________________________________");
    }));
    b.add(centrado(topo + 28, [](const report::Context &c) { return variavel(c, "tesoureiro"); }));
    b.add(centrado(topo + 35, [](const report::Context &) { return QStringLiteral("Tesoureiro(a)"); }));
}

// Running text that may need more than one line of 7. The callers leave room beneath it: the
// voucher's text starts at 38 and the next item stands at 60.
report::Item corpo(double topo, report::TextFunction texto)
{
    return report::Item::computed(QRectF(0, topo, 190, 7), std::move(texto)).withFont(courier()).stretched();
}

} // namespace

// Only the first ENTIDADE row is read. With an empty table the names stay empty and the exercise
// 0. The month stays at -1, so the two document prints are refused until one is chosen.
ContextoAjusteSim CarregaContextoAjusteSim(platform::Database &db)
{
    ContextoAjusteSim c;
    platform::Query q = db.query(QStringLiteral("SELECT * FROM ENTIDADE"));
    q.exec();
    if (q.next()) {
        c.municipioRelatorio = q.text(QStringLiteral("ENTCIDADE"));
        c.entidadeRelatorio = q.text(QStringLiteral("ENTNOME"));
        c.exercicioInicial = int(q.integer(QStringLiteral("ENTEXERCICIO")));
    }
    c.exercicio = c.exercicioInicial;
    return c;
}

// The box index counts from 0: index 2 with 2009 gives "032009", and -1 gives "002009". An index
// above 11 is not refused here.
QString CompetenciaAjusteSim(int mes, int exercicio)
{
    return QStringLiteral("%1").arg(mes < 0 ? 0 : mes + 1, 2, 10, QLatin1Char('0')) + QString::number(exercicio);
}

// With several signatories of type 2 the lowest person code is taken, so repeated prints name the
// same one. With none, both fields stay empty and the name line prints blank.
TesoureiroSim TesoureiroAjusteSim(platform::Database &db)
{
    TesoureiroSim t;
    platform::Query q = db.query(QStringLiteral(
        "SELECT FIRST 1 P.PESNOME, P.PESASSINATURAIMG FROM PESSOA P JOIN UNIDADEGESTORAASSINATURA U ON "
        "P.PESCOD = U.UGAPESSOA WHERE U.UGATIPO = 2 ORDER BY U.UGAPESSOA"));
    q.exec();
    if (q.next()) {
        t.nome = q.text(QStringLiteral("PESNOME"));
        const QString caminho = q.text(QStringLiteral("PESASSINATURAIMG")).trimmed();
        // Tested when the report is built, not when it is drawn. A folder does not pass, and a
        // relative path is resolved against the working directory.
        if (!caminho.isEmpty() && QFileInfo(caminho).isFile())
            t.assinatura = caminho;
    }
    return t;
}

QString DataTalaoSim(qint64 d)
{
    // 20090315 gives "15/03/2009". The zero padding to eight digits keeps the cut positions right
    // for shorter numbers: 90315 is cut as "00090315" and gives "15/03/0009".
    const QString t = QStringLiteral("%1").arg(d, 8, 10, QLatin1Char('0'));
    return t.mid(6, 2) + u'/' + t.mid(4, 2) + u'/' + t.left(4);
}

QString LinhaLocalDataSim(const QString &municipio, const QString &data)
{
    static const char *const meses[] = {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho",
                                        "agosto", "setembro", "outubro", "novembro", "dezembro"};
    const int mes = data.mid(3, 2).toInt();
    // The month is cut from positions 3 and 4: "15/03/2009" gives 3, hence "março" and the ending
    // "em março 15, 2009". The range test keeps a month such as 00 from reading outside the table;
    // the name is then empty.
    const QString nome = mes >= 1 && mes <= 12 ? QString::fromUtf8(meses[mes - 1]) : QString();
    return municipio + QStringLiteral(", em ") + nome + u' ' + data.left(2) + QStringLiteral(", ") + data.mid(6, 4);
}

// The join asks for the four columns that identify the revenue item, so a voucher without its
// SIM_RE201 row is not printed. It does not compare the item's competence, because an item is sent
// only in the month it was opened and later receipts must still find it.
report::Report RelatorioTaloesSim(platform::Database &db, const ContextoAjusteSim &ctx, const QString &competencia)
{
    report::Report r = documentos(
        db, ctx,
        QStringLiteral("SELECT T.*, R.RE_DESCRICAO FROM SIM_TR401 T JOIN SIM_RE201 R ON T.TR_CODIGO_RUBRICA = "
                       "R.RE_CODIGO_RUBRICA AND T.TR_CD_RUBRICA_COM = R.RE_CD_RUBRICA_COM AND T.TR_GRUPO_FONTE = "
                       "R.RE_GRUPO_FONTE AND T.TR_ESPECIFICA_FONTE = R.RE_ESPECIFICA_FONTE WHERE T.TR_COMPETENCIA = :C "
                       "AND T.TPENVIO = 'W' ORDER BY T.TR_DATA_TALAO, T.TR_NUMERO_TALAO"),
        competencia, "TR_DATA_TALAO", "TR_VALOR");
    r.name = QStringLiteral("Talões de Receita");
    report::Band &b = r.master.band;
    b.height = 120;
    b.add(centrado(0, [](const report::Context &) { return QStringLiteral("GOVERNO MUNICIPAL"); }));
    b.add(centrado(7, [](const report::Context &c) { return variavel(c, "entidade"); }));
    b.add(centrado(14, [](const report::Context &c) { return campo(c, "RE_DESCRICAO"); }));
    b.add(centrado(21, [](const report::Context &c) { return QStringLiteral("TALÃO Nº: ") + campo(c, "TR_NUMERO_TALAO"); }));
    b.add(centrado(28, [](const report::Context &c) {
        return QStringLiteral("CÓDIGO...: ") + campo(c, "TR_CODIGO_RUBRICA") + campo(c, "TR_CD_RUBRICA_COM");
    }));
    // TR_VALOR passes through Currency first, so formatValue is given a money value whatever
    // numeric type the database returned.
    b.add(corpo(38, [](const report::Context &c) {
        return QStringLiteral("       No livro Caixa desta Repartição fica debitado pelo Sr. ") + variavel(c, "tesoureiro") +
               QStringLiteral(" pela quantia de  ") +
               report::formatValue(QVariant::fromValue(Currency::fromVariant(c.field(QStringLiteral("TR_VALOR"))))) +
               QStringLiteral(" (") + variavel(c, "VLEXT") + QStringLiteral("), que recebeu de ") +
               campo(c, "TR_NOME_CREDOR") + QStringLiteral(", referente a(o) ") + campo(c, "TR_HISTORICO") + u'.';
    }));
    b.add(centrado(60, [](const report::Context &c) {
        return LinhaLocalDataSim(variavel(c, "municipio"), variavel(c, "DATATR"));
    }));
    assinatura(b, 70);
    return r;
}

// Payer and history come from the annulled receipt, found by its number together with the four
// revenue columns. The receipt's competence and send type are not tested, so one issued in an
// earlier month is found. An annulment with no matching receipt or revenue item is not printed,
// and one that matches several receipts gives a note for each.
report::Report RelatorioTaloesAnuladosSim(platform::Database &db, const ContextoAjusteSim &ctx,
                                          const QString &competencia)
{
    report::Report r = documentos(
        db, ctx,
        QStringLiteral("SELECT A.*, R.RE_DESCRICAO, T.TR_NOME_CREDOR, T.TR_HISTORICO FROM SIM_AT402 A "
                       "JOIN SIM_RE201 R ON A.AT_CODIGO_RUBRICA = R.RE_CODIGO_RUBRICA AND A.AT_CD_RUBRICA_COM = "
                       "R.RE_CD_RUBRICA_COM AND A.AT_GRUPO_FONTE = R.RE_GRUPO_FONTE AND A.AT_ESPECIFICA_FONTE = "
                       "R.RE_ESPECIFICA_FONTE JOIN SIM_TR401 T ON T.TR_NUMERO_TALAO = A.AT_NUMERO_TALAO_ANULADO AND "
                       "T.TR_CODIGO_RUBRICA = A.AT_CODIGO_RUBRICA AND T.TR_CD_RUBRICA_COM = A.AT_CD_RUBRICA_COM AND "
                       "T.TR_GRUPO_FONTE = A.AT_GRUPO_FONTE AND T.TR_ESPECIFICA_FONTE = A.AT_ESPECIFICA_FONTE "
                       "WHERE A.AT_COMPETENCIA = :C AND A.TPENVIO = 'W' "
                       "ORDER BY A.AT_DATA_ANULACAO_TALAO, A.AT_NUMERO_TALAO_ANULADO"),
        competencia, "AT_DATA_ANULACAO_TALAO", "AT_VALOR_ANULADO");
    r.name = QStringLiteral("Notas de Anulação de Talões");
    report::Band &b = r.master.band;
    b.height = 130;
    b.add(centrado(0, [](const report::Context &c) {
        return QStringLiteral("NOTA DE ANULAÇÃO DE TALÃO DE RECEITA - No. ") + campo(c, "AT_NUMERO_TALAO_ANULADO");
    }, true));
    b.add(report::Item::computed(QRectF(0, 8, 190, 7), [](const report::Context &c) {
              return QStringLiteral("Contribuinte:") + campo(c, "TR_NOME_CREDOR") + u' ';
          }).withFont(courier()));
    b.add(corpo(15, [](const report::Context &c) {
        return QStringLiteral("CÓDIGO:") + campo(c, "AT_CODIGO_RUBRICA") + campo(c, "AT_CD_RUBRICA_COM") + u'-' +
               campo(c, "RE_DESCRICAO");
    }));
    b.add(corpo(24, [](const report::Context &c) {
        return QStringLiteral("       Fica ANULADO na arrecadação do Tesouro Municipal de  ") + variavel(c, "municipio") +
               QStringLiteral(", CRÉDITO na quantia de  ") +
               report::formatValue(
                   QVariant::fromValue(Currency::fromVariant(c.field(QStringLiteral("AT_VALOR_ANULADO"))))) +
               QStringLiteral(" (") + variavel(c, "VLEXT") +
               QStringLiteral("),recebida do contribuinte supra identificado, referente a, referente a(o) ") +
               campo(c, "TR_HISTORICO") + u'.';
    }));
    // This history is the annulment's own; the one in the paragraph above is that of the receipt.
    b.add(corpo(46, [](const report::Context &c) {
        return QStringLiteral("JUSTIFICATIVA.: ") + campo(c, "AT_HISTORICO");
    }));
    b.add(report::Item::rule(QRectF(0, 60, 190, 1)));
    b.add(report::Item::rule(QRectF(0, 62, 190, 1)));
    b.add(centrado(65, [](const report::Context &c) {
        return LinhaLocalDataSim(variavel(c, "municipio"), variavel(c, "DATATR"));
    }));
    assinatura(b, 75);
    return r;
}

void ImprimeAjusteSim(platform::Database &db, const ContextoAjusteSim &ctx, ImpressaoAjusteSim impressao)
{
    if (impressao == ImpressaoAjusteSim::Nenhuma)
        return;
    // Handled before the month test because the comparison takes only the exercise and works with
    // no month chosen.
    if (impressao == ImpressaoAjusteSim::Comparativo) {
        ComparaReceitaSim(db, ctx.exercicio);
        return;
    }
    // Without this test the competence would be "00" and the year, a well-formed key that is not a
    // month.
    if (ctx.mes < 0) {
        MostraAviso(SemMes);
        return;
    }
    const QString competencia = CompetenciaAjusteSim(ctx.mes, ctx.exercicio);
    // Only the vouchers are named here, so a value added to the enum would print the annulment
    // notes unless it is handled above. Rows are not counted: a competence without documents goes
    // to the preview as well.
    report::Report r = impressao == ImpressaoAjusteSim::Taloes ? RelatorioTaloesSim(db, ctx, competencia)
                                                               : RelatorioTaloesAnuladosSim(db, ctx, competencia);
    report::showPreview(r.prepare());
}
