/*
 * Exports a prepared report to files and reads them back to compare them with the page model.
 * Control runs from razao(), which builds a report of payments, through prepare() to an export
 * call and then to a reader: leXlsx and leOds yield the same table of typed cells, while
 * textoDoRtf and textoDoOdt yield lines of text. confereCelulas and contemAsLinhas do the
 * comparing. Zip packages are opened with the external unzip program, which must be installed. The
 * preview test acts inside a modal window by means of a timer.
 */
#include "platform/AnsiText.h"
#include "platform/Errors.h"
#include "platform/Report.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

using namespace platform::report;

namespace {

const QString Titulo = QStringLiteral("Razão de Lançamentos — São João");

// Takes 1 or 2; anything but 1 counts as February.
QString nomeDoMes(int mes)
{
    return mes == 1 ? QStringLiteral("janeiro") : QStringLiteral("fevereiro");
}

// Thirty payments of January and 28 of February, 10 mm a row on A4: three pages,
// a group total after each month.
Report razao(int vezes = 1)
{
    Report r;
    r.name = QStringLiteral("Razão");
    r.pageSize = QPageSize(QPageSize::A4);
    r.pageHeader.height = 10;
    r.pageHeader.add(Item::label({0, 0, 190, 8}, Titulo, Align::Center));
    r.pageFooter.height = 8;
    r.pageFooter.add(Item::pageNumber({150, 1, 40, 5}));
    Rows rows({QStringLiteral("DATA"), QStringLiteral("HISTORICO"), QStringLiteral("VALOR"), QStringLiteral("CODIGO"),
               QStringLiteral("MES")});
    // Each repetition shifts MES by two, so the same month in another repetition has another group
    // key and gets its own total. With vezes at 2 the keys are 1, 2, 3 and 4.
    for (int v = 0; v < vezes; ++v)
        for (int mes = 1; mes <= 2; ++mes)
            for (int dia = 1; dia <= (mes == 1 ? 30 : 28); ++dia)
                rows.append({QDate(2026, mes, dia), QStringLiteral("Pagamento nº %1 — ação").arg(dia),
                             QVariant::fromValue(Currency::fromString(QString::number(dia * 1234.5, 'f', 2))),
                             QStringLiteral("%1").arg(dia, 4, 10, QLatin1Char('0')), mes + 2 * v});
    r.master.rows = rows;
    r.master.band.height = 10;
    r.master.band.add(Item::field({0, 0, 25, 5}, QStringLiteral("DATA")));
    r.master.band.add(Item::field({27, 0, 90, 5}, QStringLiteral("HISTORICO")));
    r.master.band.add(Item::field({120, 0, 40, 5}, QStringLiteral("VALOR"), Align::Right));
    // The code is text with leading zeros, such as 0001. It must reach a spreadsheet as text,
    // because a number cell would lose the zeros.
    r.master.band.add(Item::field({165, 0, 20, 5}, QStringLiteral("CODIGO")));
    r.master.groupKey = [](const Context &c) { return c.field(QStringLiteral("MES")).toString(); };
    r.master.groupFooter.height = 10;
    r.master.groupFooter.add(Item::computed({0, 0, 100, 5}, [](const Context &c) {
        // Undoes the shift of the repetitions: MES 3 gives (3 - 1) % 2 + 1 = 1, January, and MES 4
        // gives 2.
        return QStringLiteral("Total de ") + nomeDoMes((c.field(QStringLiteral("MES")).toInt() - 1) % 2 + 1);
    }));
    r.master.groupFooter.add(Item::computed({120, 0, 40, 5}, [](const Context &c) {
        // The context gives the current row and not the group's sum, so the total is found by
        // scanning all the rows for those with the same MES. That takes time proportional to
        // groups times rows, which counts when the report is repeated 250 times.
        const Context::Level &level = c.levels.front();
        const QVariant mes = level.rows->value(level.row, QStringLiteral("MES"));
        Currency total;
        for (int i = 0; i < level.rows->size(); ++i)
            if (level.rows->value(i, QStringLiteral("MES")) == mes)
                total = total + level.rows->value(i, QStringLiteral("VALOR")).value<Currency>();
        // The total leaves here as formatted text. The spreadsheet tests still expect a number
        // cell, so the export has to recognise an amount in its printed form.
        return total.formatBr();
    }, Align::Right));
    return r;
}

// Returns the bytes of one entry of a zip package, which unzip -p writes to its standard output. A
// missing entry gives a non-zero exit code and fails the test, but the caller goes on with
// whatever was read.
QByteArray descompacta(const QString &arquivo, const QString &entrada)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, entrada});
    unzip.waitForFinished(60000);
    EXPECT_EQ(unzip.exitCode(), 0) << entrada.toStdString();
    return unzip.readAllStandardOutput();
}

// Has unzip verify the whole archive, checksums included. Zero means it is intact, and -1 stands
// for an unzip that crashed.
int testaZip(const QString &arquivo)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-tq"), arquivo});
    unzip.waitForFinished(60000);
    return unzip.exitStatus() == QProcess::NormalExit ? unzip.exitCode() : -1;
}

// A cell as read back: 's' text, 'n' number, 'd' date (ISO), the format code
// of numbers and dates.
struct Celula {
    char tipo = 's';
    QString valor;
    QString formato;
};
using Planilha = std::vector<std::vector<Celula>>;

// Turns the letters of a cell reference into a zero-based column, reading them as digits in base
// 26 with A as 1. B7 gives 1, and AA1 gives 1 * 26 + 1 - 1 = 26. The row digits end the loop, and
// the letters must be upper case.
int colunaDe(const QString &ref)
{
    int c = 0;
    for (const QChar ch : ref) {
        if (!ch.isLetter())
            break;
        c = c * 26 + (ch.unicode() - 'A' + 1);
    }
    return c - 1;
}

// Reads the first sheet into typed cells. A cell names only a style index, so the styles are read
// first to lead from that index to a number format id and on to a format code. Ids 4 and 14 are
// built into the format and need no entry in the styles, which is why their codes are given here.
Planilha leXlsx(const QString &arquivo)
{
    // Format codes by cell style index.
    std::map<QString, QString> codigos{{QStringLiteral("4"), QStringLiteral("#,##0.00")},
                                       {QStringLiteral("14"), QStringLiteral("m/d/yyyy")}};
    std::vector<QString> estilos;
    QXmlStreamReader styles(descompacta(arquivo, QStringLiteral("xl/styles.xml")));
    bool emXfs = false;
    while (!styles.atEnd()) {
        styles.readNext();
        // These entries come before cellXfs in the styles, so a custom code is already known when
        // a cell style refers to it.
        if (styles.isStartElement() && styles.name() == QLatin1String("numFmt"))
            codigos[styles.attributes().value(QLatin1String("numFmtId")).toString()] =
                styles.attributes().value(QLatin1String("formatCode")).toString();
        // Other parts of the styles hold xf elements too. Only those inside cellXfs are numbered
        // by a cell's s attribute, so counting the rest would shift the indices.
        if (styles.name() == QLatin1String("cellXfs"))
            emXfs = styles.isStartElement();
        if (emXfs && styles.isStartElement() && styles.name() == QLatin1String("xf"))
            estilos.push_back(codigos[styles.attributes().value(QLatin1String("numFmtId")).toString()]);
    }
    EXPECT_FALSE(styles.hasError()) << styles.errorString().toStdString();

    Planilha p;
    QXmlStreamReader xml(descompacta(arquivo, QStringLiteral("xl/worksheets/sheet1.xml")));
    // Points into the vectors of p, whose resizing can move the cells. It is therefore set again
    // for each cell after the resizing and before the cell's value is read.
    Celula *atual = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("row")) {
            // Row numbers count from 1, so resizing to the number makes that row the last one.
            // Rows left out of the sheet become empty rows: going from 1 to 3 leaves index 1
            // empty.
            p.resize(size_t(xml.attributes().value(QLatin1String("r")).toInt()));
        } else if (xml.name() == QLatin1String("c")) {
            const auto a = xml.attributes();
            auto &linha = p.back();
            const int c = colunaDe(a.value(QLatin1String("r")).toString());
            // Cells left out of a row become empty text cells, which keeps each cell at the index
            // of its column.
            linha.resize(std::max(linha.size(), size_t(c + 1)));
            atual = &linha[size_t(c)];
            const int s = a.value(QLatin1String("s")).toInt();
            atual->formato = s < int(estilos.size()) ? estilos[size_t(s)] : QString();
            // A cell without a type attribute holds a number, and one with any type is taken as
            // text. Only the sheet itself is read, so texts must stand inside their cells and not
            // in a shared string table.
            atual->tipo = a.value(QLatin1String("t")).isEmpty() ? 'n' : 's';
        } else if (atual && (xml.name() == QLatin1String("v") || xml.name() == QLatin1String("t"))) {
            atual->valor = xml.readElementText();
            // A date is a number whose format shows it as one. Counting days from 30 December 1899
            // turns 46023 into 2026-01-01. Another date format would leave the cell a number and
            // fail the comparison.
            if (atual->tipo == 'n' && atual->formato == QLatin1String("dd/mm/yyyy")) {
                atual->tipo = 'd';
                atual->valor = QDate(1899, 12, 30).addDays(qint64(atual->valor.toDouble())).toString(Qt::ISODate);
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return p;
}

// Reads an OpenDocument sheet into the same cells as leXlsx. Here the type and the exact value are
// attributes of the cell, so no styles are looked up and the format is simply the style's name.
Planilha leOds(const QString &arquivo)
{
    Planilha p;
    QXmlStreamReader xml(descompacta(arquivo, QStringLiteral("content.xml")));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("table-row")) {
            p.emplace_back();
        } else if (xml.name() == QLatin1String("table-cell")) {
            const auto a = xml.attributes();
            const QString tipo = a.value(QLatin1String("office:value-type")).toString();
            Celula c;
            c.tipo = tipo == QLatin1String("float") ? 'n' : tipo == QLatin1String("date") ? 'd' : 's';
            c.valor = c.tipo == 'n' ? a.value(QLatin1String("office:value")).toString()
                      : c.tipo == 'd' ? a.value(QLatin1String("office:date-value")).toString() : QString();
            c.formato = a.value(QLatin1String("table:style-name")).toString();
            // Read for numbers and dates too, since it moves the reader past the cell. The text
            // lies in child paragraphs, which would be an error without IncludeChildElements.
            const QString texto = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (c.tipo == 's')
                c.valor = texto;
            p.back().push_back(c);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return p;
}

// Returns the first row whose cell in that column has this text, or null. Payment descriptions
// occur in both months, so the first match is the January row. The pointer belongs to p and lasts
// no longer than it.
const std::vector<Celula> *linhaQueComeca(const Planilha &p, const QString &texto, int coluna = 0)
{
    for (const auto &linha : p)
        if (int(linha.size()) > coluna && linha[size_t(coluna)].valor == texto)
            return &linha;
    return nullptr;
}

struct Esperada {
    QString chave;   // the row whose first cell (or its second, for data rows) is this
    int colunaChave;
    // The whole row is listed as pairs of type letter and value, because the number of cells is
    // compared as well.
    std::vector<std::pair<char, QString>> celulas;
};

// The totals follow from a payment of 1234.5 times the day. January's days add up to 465, giving
// 574042.5, and February's to 406, giving 501207. "2 / 3" is the page number and must stay text.
const std::vector<Esperada> &celulasEsperadas()
{
    static const std::vector<Esperada> e{
        {Titulo, 0, {{'s', Titulo}}},
        {QStringLiteral("Pagamento nº 1 — ação"), 1,
         {{'d', QStringLiteral("2026-01-01")}, {'s', QStringLiteral("Pagamento nº 1 — ação")},
          {'n', QStringLiteral("1234.5")}, {'s', QStringLiteral("0001")}}},
        {QStringLiteral("Pagamento nº 28 — ação"), 1,
         {{'d', QStringLiteral("2026-01-28")}, {'s', QStringLiteral("Pagamento nº 28 — ação")},
          {'n', QStringLiteral("34566")}, {'s', QStringLiteral("0028")}}},
        {QStringLiteral("Total de janeiro"), 0, {{'s', QStringLiteral("Total de janeiro")}, {'n', QStringLiteral("574042.5")}}},
        {QStringLiteral("Total de fevereiro"), 0, {{'s', QStringLiteral("Total de fevereiro")}, {'n', QStringLiteral("501207")}}},
        {QStringLiteral("2 / 3"), 0, {{'s', QStringLiteral("2 / 3")}}},
    };
    return e;
}

// Compares each expected row cell by cell. Numbers are compared as doubles, since a file may write
// the same value in different ways, and other cells by their exact text. The two formats are
// parameters because xlsx yields format codes and ods yields style names. A failed ASSERT leaves
// only this function.
void confereCelulas(const Planilha &p, const QString &formatoValor, const QString &formatoData)
{
    for (const Esperada &e : celulasEsperadas()) {
        const auto *linha = linhaQueComeca(p, e.chave, e.colunaChave);
        ASSERT_NE(linha, nullptr) << e.chave.toStdString();
        ASSERT_EQ(linha->size(), e.celulas.size()) << e.chave.toStdString();
        for (size_t i = 0; i < e.celulas.size(); ++i) {
            const Celula &c = (*linha)[i];
            EXPECT_EQ(c.tipo, e.celulas[i].first) << e.chave.toStdString() << " " << i;
            if (c.tipo == 'n') {
                EXPECT_DOUBLE_EQ(c.valor.toDouble(), e.celulas[i].second.toDouble()) << e.chave.toStdString();
                EXPECT_EQ(c.formato, formatoValor);
            } else {
                EXPECT_EQ(c.valor, e.celulas[i].second) << e.chave.toStdString() << " " << i;
            }
            if (c.tipo == 'd') {
                EXPECT_EQ(c.formato, formatoData);
            }
        }
    }
}

// Every line of the page model, in order, as the lines of a text read back.
void contemAsLinhas(const QStringList &lidas, const PreparedReport &p)
{
    // The position never moves back, so the lines must be found in the order of the pages. Extra
    // lines in between are passed over. It also moves on after a match, so a title repeated on
    // three pages has to be there three times.
    int i = 0;
    for (const QString &esperada : p.lines()) {
        while (i < lidas.size() && lidas[i] != esperada)
            ++i;
        ASSERT_LT(i, lidas.size()) << "falta: " << esperada.toStdString();
        ++i;
    }
}

// The paragraphs of an RTF of plain paragraphs: \par ends one, \tab and
// \line are blanks, \'xx a windows-1252 byte, \uN? a character.
QStringList textoDoRtf(const QByteArray &rtf)
{
    QStringList out;
    QString atual;
    QByteArray bytes;
    // Plain characters and escaped bytes gather in one buffer and are decoded together as
    // windows-1252. A control word empties the buffer first, so the text before it keeps its
    // place.
    const auto descarrega = [&] {
        atual += platform::fromAnsi(bytes);
        bytes.clear();
    };
    // Depth 1 is the body of the document. Plain characters in deeper groups, such as a font
    // table, are not text and are dropped, as are line breaks in the source.
    int nivel = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++nivel;
        } else if (c == '}') {
            --nivel;
        } else if (c == '\r' || c == '\n') {
        } else if (c == '\\') {
            const char n = rtf[i + 1];
            if (n == '\\' || n == '{' || n == '}') {
                bytes += n;
                ++i;
            } else if (n == '\'') {
                // Two hex digits give one byte, so \'e7 becomes 0xE7, the letter ç. The index
                // moves 3 here and once more in the loop, which passes all four characters.
                bytes += char(rtf.mid(i + 2, 2).toInt(nullptr, 16));
                i += 3;
            } else {
                qsizetype j = i + 1;
                while (j < rtf.size() && std::isalpha(uchar(rtf[j])))
                    ++j;
                const QByteArray palavra = rtf.mid(i + 1, j - i - 1);
                qsizetype k = j;
                while (k < rtf.size() && (rtf[k] == '-' || std::isdigit(uchar(rtf[k]))))
                    ++k;
                const QByteArray numero = rtf.mid(j, k - j);
                if (k < rtf.size() && rtf[k] == ' ')
                    ++k;
                descarrega();
                if (palavra == "par") {
                    out << atual;
                    atual.clear();
                } else if (palavra == "tab" || palavra == "line") {
                    atual += QLatin1Char(' ');
                } else if (palavra == "u") {
                    // The number is a signed 16-bit value, so characters above 32767 are written
                    // as negatives: -4096 gives U+F000. The question mark after it is the
                    // substitute for readers without Unicode and is skipped.
                    atual += QChar(char16_t(numero.toShort()));
                    if (k < rtf.size() && rtf[k] == '?')
                        ++k;
                }
                // The loop's own step then lands on the first character after the control word.
                i = k - 1;
            }
        } else if (nivel == 1) {
            bytes += c;
        }
    }
    // A paragraph is added only when \par ends it, so text after the last \par would be missing
    // here.
    return out;
}

// Gives one line per paragraph element of the document, with the text of nested elements joined
// in.
QStringList textoDoOdt(const QString &arquivo)
{
    QStringList out;
    QXmlStreamReader xml(descompacta(arquivo, QStringLiteral("content.xml")));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("p"))
            out << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return out;
}

}

TEST(ReportExports, TheSpreadsheetHoldsTypedCells)
{
    Report r = razao();
    const PreparedReport p = r.prepare();
    // The other checks count on three pages, among them the "2 / 3" cell and the progress calls.
    ASSERT_EQ(p.pages.size(), 3u);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("razao.xlsx"));
    std::vector<std::pair<int, int>> progresso;
    // Progress is reported after each page as pages done and total, so three pages give exactly
    // three calls.
    p.exportXlsx(arquivo, [&](int feitas, int total) { progresso.emplace_back(feitas, total); });
    EXPECT_EQ(testaZip(arquivo), 0);
    confereCelulas(leXlsx(arquivo), QStringLiteral("#,##0.00"), QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(progresso, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
}

TEST(ReportExports, TheSpreadsheetsHoldTheAmountsAsPrintedToTheCent)
{
    // Amounts whose nearest double has no 16-digit text of its own.
    const QStringList impressos{QStringLiteral("921.027,56"), QStringLiteral("0,10"), QStringLiteral("-1.234,57"),
                                QStringLiteral("12.345.678.901,23"), QStringLiteral("1.000,00")};
    const QStringList exatos{QStringLiteral("921027.56"), QStringLiteral("0.1"), QStringLiteral("-1234.57"),
                             QStringLiteral("12345678901.23"), QStringLiteral("1000")};
    Report r;
    r.name = QStringLiteral("Valores");
    Rows rows({QStringLiteral("VALOR")});
    // The amounts enter as printed text, so the export must parse the thousands points and the
    // decimal comma before it can write a number.
    for (const QString &v : impressos)
        rows.append({v});
    r.master.rows = rows;
    r.master.band.height = 6;
    r.master.band.add(Item::field({0, 0, 60, 5}, QStringLiteral("VALOR"), Align::Right));
    const PreparedReport p = r.prepare();
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("valores.xlsx"));
    const QString ods = dir.filePath(QStringLiteral("valores.ods"));
    p.exportXlsx(xlsx);
    p.exportOds(ods);
    EXPECT_EQ(testaZip(xlsx), 0);
    for (const auto &[arquivo, planilha] : {std::pair{xlsx, leXlsx(xlsx)}, std::pair{ods, leOds(ods)}}) {
        // The shortest text that leads back to the same double is compared. It equals the expected
        // text only if the file held the double nearest to the amount.
        QStringList lidos;
        for (const auto &linha : planilha)
            for (const Celula &c : linha)
                if (c.tipo == 'n')
                    lidos << QString::number(c.valor.toDouble(), 'g', QLocale::FloatingPointShortest);
        EXPECT_EQ(lidos, exatos) << arquivo.toStdString();
    }
    // The sheet's own text of each value is the amount, not a 16-digit neighbour.
    const QByteArray folha = descompacta(xlsx, QStringLiteral("xl/worksheets/sheet1.xml"));
    for (const QString &v : exatos)
        EXPECT_TRUE(folha.contains("<v>" + v.toLatin1() + "</v>")) << v.toStdString() << "\n" << folha.toStdString();
    // Catches a value written with too many digits, as 0.1 with 17 of them would be
    // 0.10000000000000001.
    EXPECT_FALSE(folha.contains("0000001"));
}

TEST(ReportExports, TheOpenDocumentSpreadsheetHoldsTypedCells)
{
    Report r = razao();
    const PreparedReport p = r.prepare();
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("razao.ods"));
    p.exportOds(arquivo);
    EXPECT_EQ(testaZip(arquivo), 0);
    // The package starts with its type, stored.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Reads the first local header of the zip file. The compression method is at offset 8, where
    // zero means stored, and the entry's name starts at offset 30.
    const QByteArray cabeca = f.read(200);
    EXPECT_EQ(cabeca.mid(8, 2), QByteArray(2, '\0'));   // stored
    EXPECT_EQ(cabeca.mid(30, 8), QByteArray("mimetype"));
    // The length of the extra field is two bytes, low byte first. The eight letters of "mimetype"
    // end at offset 38, so the content begins at 38 plus this length, and the type is 46
    // characters long.
    const int extra = uchar(cabeca[28]) | uchar(cabeca[29]) << 8;
    EXPECT_EQ(cabeca.mid(38 + extra, 46), QByteArray("application/vnd.oasis.opendocument.spreadsheet"));
    // For this format the expected formats are the names of the cell styles, not format codes.
    confereCelulas(leOds(arquivo), QStringLiteral("valor"), QStringLiteral("data"));
    EXPECT_FALSE(descompacta(arquivo, QStringLiteral("META-INF/manifest.xml")).isEmpty());
}

TEST(ReportExports, TextDocumentsHoldEveryLineOfThePages)
{
    Report r = razao();
    const PreparedReport p = r.prepare();
    QTemporaryDir dir;
    const QString odt = dir.filePath(QStringLiteral("razao.odt"));
    const QString rtf = dir.filePath(QStringLiteral("razao.rtf"));
    p.exportOdt(odt);
    p.exportRtf(rtf);
    EXPECT_EQ(testaZip(odt), 0);
    // Checks order and presence only, so the document may hold further paragraphs. The RTF below
    // must match line for line.
    contemAsLinhas(textoDoOdt(odt), p);

    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    // Three pages need two breaks, and none follows the last page.
    EXPECT_EQ(bytes.count("\\page"), 2);
    // Nothing beyond ASCII is written as it stands.
    EXPECT_EQ(std::count_if(bytes.begin(), bytes.end(), [](char c) { return uchar(c) > 127; }), 0);
    // The dash is outside windows-1252's Latin letters yet inside the code page;
    // the accents are escaped bytes.
    EXPECT_TRUE(bytes.contains("Pagamento n\\'ba 1 \\'97 a\\'e7\\'e3o"));
    EXPECT_EQ(textoDoRtf(bytes), p.lines());
}

TEST(ReportExports, RtfEscapesBracesAndCharactersOutsideTheCodePage)
{
    Report r;
    r.master.rows = Rows({QStringLiteral("T")});
    r.master.rows.append({QStringLiteral("{a\\b} \u2211 \u20ac")});
    r.master.band.height = 6;
    r.master.band.add(Item::field({0, 0, 100, 5}, QStringLiteral("T")));
    const PreparedReport p = r.prepare();
    QTemporaryDir dir;
    const QString rtf = dir.filePath(QStringLiteral("x.rtf"));
    p.exportRtf(rtf);
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("\\{a\\\\b\\} \\u8721? \\'80\\par")) << bytes.toStdString();
    EXPECT_EQ(textoDoRtf(bytes), p.lines());
}

TEST(ReportExports, XmlHoldsEveryRowOfEveryPage)
{
    Report r = razao();
    const PreparedReport p = r.prepare();
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("razao.xml"));
    p.exportXml(arquivo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QStringList linhas;
    QStringList campos;
    int paginas = 0;
    QString nome;
    QString codificacao;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartDocument())
            codificacao = xml.documentEncoding().toString();
        if (xml.isStartElement() && xml.name() == QLatin1String("relatorio"))
            nome = xml.attributes().value(QLatin1String("nome")).toString();
        // Pages must be numbered from 1 without gaps, as the attribute is compared with a count
        // raised at each page element.
        if (xml.isStartElement() && xml.name() == QLatin1String("pagina")) {
            EXPECT_EQ(xml.attributes().value(QLatin1String("numero")).toInt(), ++paginas);
        }
        if (xml.isStartElement() && xml.name() == QLatin1String("campo"))
            campos << xml.readElementText();
        // The end of a row joins the fields read since the previous one with blanks, the form in
        // which the page model gives its lines. Clearing the list keeps fields from running into
        // the next row.
        if (xml.isEndElement() && xml.name() == QLatin1String("linha")) {
            linhas << campos.join(QLatin1Char(' '));
            campos.clear();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(codificacao, QStringLiteral("UTF-8"));
    EXPECT_EQ(nome, QStringLiteral("Razão"));
    EXPECT_EQ(paginas, 3);
    EXPECT_EQ(linhas, p.lines());
}

TEST(ReportExports, OneImagePerPageOfThePageSize)
{
    Report r = razao();
    const PreparedReport p = r.prepare();
    QTemporaryDir dir;
    const QStringList formatos = PreparedReport::imageFormats();
    ASSERT_TRUE(formatos.contains(QStringLiteral("png")));
    ASSERT_TRUE(formatos.contains(QStringLiteral("jpg")));
    ASSERT_TRUE(formatos.contains(QStringLiteral("bmp")));
    // Runs over the formats the platform offers, so the set can differ between machines. Only png,
    // jpg and bmp are required above.
    for (const QString &formato : formatos) {
        const QStringList escritos = p.exportImages(dir.filePath(QStringLiteral("razao.") + formato), 100);
        ASSERT_EQ(escritos.size(), 3) << formato.toStdString();
        for (int i = 0; i < 3; ++i) {
            // With several pages the page number goes between the name and the suffix: razao.png
            // becomes razao_1.png, razao_2.png and razao_3.png.
            EXPECT_EQ(QFileInfo(escritos[i]).fileName(), QStringLiteral("razao_%1.%2").arg(i + 1).arg(formato));
            const QImage imagem(escritos[i]);
            ASSERT_FALSE(imagem.isNull()) << escritos[i].toStdString();
            // A4 at 100 dpi.
            EXPECT_EQ(imagem.size(), QSize(827, 1169)) << formato.toStdString();
        }
    }
    // The page is drawn: the header's row holds dark pixels, the margin none.
    const QImage primeira(dir.filePath(QStringLiteral("razao_1.png")));
    int escuros = 0;
    // A pixel is 0.254 mm here, so rows 40 to 69 lie about 10 to 18 mm from the top, where the
    // title is printed. Row 5 is at 1.3 mm, inside the margin, and must be pure white.
    for (int x = 0; x < primeira.width(); ++x)
        for (int y = 40; y < 70; ++y)
            escuros += qGray(primeira.pixel(x, y)) < 128;
    EXPECT_GT(escuros, 50);
    for (int x = 0; x < primeira.width(); ++x)
        EXPECT_EQ(primeira.pixel(x, 5), qRgb(255, 255, 255));

    Report um = razao();
    // Keeps the columns but no rows, which leaves a single page. Its image takes the given name
    // with no number added.
    um.master.rows = Rows(um.master.rows.columns());
    const QString so = dir.filePath(QStringLiteral("so.png"));
    EXPECT_EQ(um.prepare().exportImages(so, 50), QStringList{so});
    // The suffix chooses the image format, so an unknown one is an error.
    EXPECT_THROW(p.exportImages(dir.filePath(QStringLiteral("razao.xyz"))), FileError);
}

TEST(ReportExports, BadPathsFailClearlyAndLeaveNoFile)
{
    Report r = razao();
    const PreparedReport p = r.prepare();
    // Each returns the (first) file it wrote.
    using Export = std::function<QString(const QString &)>;
    // Wraps an export that returns nothing so that it gives back the path it was called with.
    // Images differ because they write numbered files, so the first of the returned names is used.
    // The inner lambda copies the function, which would otherwise be gone when the wrapper is
    // called.
    const auto so = [](std::function<void(const QString &)> f) {
        return [f](const QString &a) { f(a); return a; };
    };
    const std::vector<std::pair<QString, Export>> exports{
        {QStringLiteral("xlsx"), so([&](const QString &a) { p.exportXlsx(a); })},
        {QStringLiteral("ods"), so([&](const QString &a) { p.exportOds(a); })},
        {QStringLiteral("odt"), so([&](const QString &a) { p.exportOdt(a); })},
        {QStringLiteral("rtf"), so([&](const QString &a) { p.exportRtf(a); })},
        {QStringLiteral("xml"), so([&](const QString &a) { p.exportXml(a); })},
        {QStringLiteral("png"), [&](const QString &a) { return p.exportImages(a).value(0); }},
        {QStringLiteral("pdf"), so([&](const QString &a) { p.exportPdf(a); })},
        {QStringLiteral("html"), so([&](const QString &a) { p.exportHtml(a); })},
        {QStringLiteral("csv"), so([&](const QString &a) { p.exportCsv(a); })},
        {QStringLiteral("txt"), so([&](const QString &a) { p.exportText(a); })},
    };
    for (const auto &[sufixo, exporta] : exports) {
        QTemporaryDir dir;
        // A folder that does not exist.
        const QString semPasta = dir.filePath(QStringLiteral("nao/existe.") + sufixo);
        try {
            exporta(semPasta);
            // Reached only if the export did not throw, which is a failure for this suffix.
            ADD_FAILURE() << sufixo.toStdString();
        } catch (const FileError &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível gravar o arquivo ") + semPasta))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().endsWith(QStringLiteral("não existe."))) << e.message().toStdString();
        }
        // A folder that cannot be written (the superuser writes anywhere).
        if (::geteuid() != 0) {
            QTemporaryDir fechada;
            // Read and search permission stay, so the folder can still be listed to show that
            // nothing was left in it.
            QFile::setPermissions(fechada.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            EXPECT_THROW(exporta(fechada.filePath(QStringLiteral("x.") + sufixo)), FileError);
            EXPECT_TRUE(QDir(fechada.path()).isEmpty());
            // Gives back the write permission before the temporary folder is removed.
            QFile::setPermissions(fechada.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        // A full disk: the file that was there stays as it was, nothing beside it.
        const QString arquivo = dir.filePath(QStringLiteral("razao.") + sufixo);
        {
            QFile antigo(arquivo);
            ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
            antigo.write("antigo");
        }
        {
            // The limit of 600 bytes is smaller than any of these exports, as the size check at
            // the end of the loop confirms, so each write breaks off partway. The block lifts the
            // limit before the checks that follow.
            testing_support::FileSizeLimit limite(600);
            EXPECT_THROW(exporta(arquivo), FileError) << sufixo.toStdString();
        }
        QFile antigo(arquivo);
        ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
        EXPECT_EQ(antigo.readAll(), QByteArray("antigo")) << sufixo.toStdString();
        // Hidden files are listed too, so a leftover temporary file with a dot name would show up.
        // For images it also means that no numbered page file remains.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("razao.") + sufixo})
            << sufixo.toStdString();
        // Replaced without a question when it can be written.
        EXPECT_GT(QFileInfo(exporta(arquivo)).size(), 600) << sufixo.toStdString();
    }
}

TEST(ReportExports, ManyPagesExportPageByPage)
{
    // About 500 pages: each export goes through every page once, in order.
    Report r = razao(250);
    const PreparedReport p = r.prepare();
    ASSERT_GE(p.pages.size(), 450u);
    const int total = int(p.pages.size());
    QTemporaryDir dir;
    using Export = std::function<void(const QString &, const PreparedReport::Progress &)>;
    const std::vector<std::pair<QString, Export>> exports{
        {QStringLiteral("xlsx"), [&](const QString &a, const PreparedReport::Progress &g) { p.exportXlsx(a, g); }},
        {QStringLiteral("ods"), [&](const QString &a, const PreparedReport::Progress &g) { p.exportOds(a, g); }},
        {QStringLiteral("odt"), [&](const QString &a, const PreparedReport::Progress &g) { p.exportOdt(a, g); }},
        {QStringLiteral("rtf"), [&](const QString &a, const PreparedReport::Progress &g) { p.exportRtf(a, g); }},
        {QStringLiteral("xml"), [&](const QString &a, const PreparedReport::Progress &g) { p.exportXml(a, g); }},
    };
    for (const auto &[sufixo, exporta] : exports) {
        // Starts again for each format. The callback expects 1, 2, 3 and so on, so a page that is
        // skipped, repeated or out of order fails at once, and the check after the export catches
        // one that stops early.
        int esperada = 0;
        const QString arquivo = dir.filePath(QStringLiteral("grande.") + sufixo);
        exporta(arquivo, [&](int feitas, int de) {
            EXPECT_EQ(feitas, ++esperada);
            EXPECT_EQ(de, total);
        });
        EXPECT_EQ(esperada, total) << sufixo.toStdString();
        EXPECT_GT(QFileInfo(arquivo).size(), 0);
    }
}

TEST(ReportExports, ThePreviewMenuListsEveryFilter)
{
    Report r = razao();
    const PreparedReport p = r.prepare();
    QStringList itens;
    // showPreview blocks until its window closes, so the timer is set beforehand and fires inside
    // the window's event loop. It finds the export button by its object name, collects the menu
    // texts and closes the window to let the test go on.
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (auto *botao = modal->findChild<QToolButton *>(QStringLiteral("exportar")); botao && botao->menu())
                for (QAction *a : botao->menu()->actions())
                    itens << a->text();
            modal->close();
        }
    });
    showPreview(p);
    QStringList esperados{QStringLiteral("PDF"), QStringLiteral("XLS"), QStringLiteral("ODS"), QStringLiteral("ODT"),
                          QStringLiteral("RTF"), QStringLiteral("XML"), QStringLiteral("HTML"), QStringLiteral("CSV"),
                          QStringLiteral("Texto")};
    // The image formats follow the fixed entries in the order imageFormats gives them. The lists
    // must be equal, so this also shows that E-mail is absent while no sender is installed.
    for (const QString &f : PreparedReport::imageFormats())
        esperados << f.toUpper();
    EXPECT_EQ(itens, esperados);

    // With a mail sender installed the menu offers it, and it gets the report shown.
    int enviadas = 0;
    // Adds up pages instead of calls, so a result of 3 shows that the sender was called once with
    // the full three-page report.
    setMailer([&](const PreparedReport &enviado) { enviadas += int(enviado.pages.size()); });
    itens.clear();
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (auto *botao = modal->findChild<QToolButton *>(QStringLiteral("exportar")); botao && botao->menu())
                for (QAction *a : botao->menu()->actions()) {
                    itens << a->text();
                    // Triggering runs the connected action at once, while the window is still
                    // open.
                    if (a->text() == QLatin1String("E-mail"))
                        a->trigger();
                }
            modal->close();
        }
    });
    showPreview(p);
    // The sender is shared by the whole process, so an empty function removes it again for later
    // previews.
    setMailer({});
    EXPECT_TRUE(itens.contains(QStringLiteral("E-mail")));
    EXPECT_EQ(enviadas, 3);
}
