#include "MatrixPrint.h"

#include "AnsiText.h"
#include "Desktop.h"
#include "Errors.h"
#include "Handler.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace platform {

TextPage::TextPage(int lines, int columns) : m_columns(columns)
{
    for (int i = 0; i < lines; ++i)
        m_lines << QString();
}

void TextPage::put(int line, int column, const QString &text)
{
    if (line < 1 || line > m_lines.size() || column < 1 || column > m_columns)
        return;
    QString &row = m_lines[line - 1];
    const QString part = text.left(m_columns - column + 1);
    if (row.size() < column - 1 + part.size())
        row = row.leftJustified(column - 1 + part.size(), QLatin1Char(' '));
    row.replace(column - 1, part.size(), part);
}

QString TextPage::line(int line) const
{
    if (line < 1 || line > m_lines.size())
        return {};
    QString row = m_lines[line - 1];
    while (row.endsWith(QLatin1Char(' ')))
        row.chop(1);
    return row;
}

QStringList TextPage::text() const
{
    QStringList out;
    for (int i = 1; i <= lines(); ++i)
        out << line(i);
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

namespace {

QString groupDigits(const QString &digits)
{
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QLatin1Char('.');
        out += digits[i];
    }
    return out;
}

}

QString formatMask(const Currency &value, const QString &mask)
{
    const int point = mask.indexOf(QLatin1Char('.'));
    const QString intMask = point < 0 ? mask : mask.left(point);
    const QString decMask = point < 0 ? QString() : mask.mid(point + 1);
    int decimals = 0;
    for (const QChar c : decMask)
        if (c == QLatin1Char('0') || c == QLatin1Char('#'))
            ++decimals;
    decimals = std::min(decimals, 4);
    const int minDigits = std::max<int>(intMask.count(QLatin1Char('0')), 0);
    const bool grouping = intMask.contains(QLatin1Char(','));

    qint64 divisor = 1;
    for (int i = decimals; i < 4; ++i)
        divisor *= 10;
    const bool negative = value.units() < 0;
    const quint64 magnitude = negative ? quint64(-value.units()) : quint64(value.units());
    const quint64 rounded = (magnitude + quint64(divisor) / 2) / quint64(divisor);
    quint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    QString whole = QString::number(rounded / scale);
    if (whole == QLatin1String("0") && minDigits == 0)
        whole.clear();
    whole = whole.rightJustified(minDigits, QLatin1Char('0'));
    if (grouping)
        whole = groupDigits(whole);
    QString out = whole;
    if (decimals > 0)
        out += QLatin1Char(',') + QString::number(rounded % scale).rightJustified(decimals, QLatin1Char('0'));
    if (negative && rounded != 0)
        out.prepend(QLatin1Char('-'));
    return out.rightJustified(mask.size(), QLatin1Char(' '));
}

QString formatMask(qint64 value, const QString &mask)
{
    return formatMask(Currency::fromInteger(value), mask);
}

namespace {
MatrixPreview &previewHook()
{
    static MatrixPreview hook;
    return hook;
}
}

void setMatrixPreview(MatrixPreview preview)
{
    previewHook() = std::move(preview);
}

MatrixReport::MatrixReport(MatrixSettings settings) : m_settings(std::move(settings)) {}

void MatrixReport::open()
{
    m_pages.clear();
    m_pages.emplace_back(m_settings.lines, m_settings.columns);
}

TextPage &MatrixReport::current()
{
    if (m_pages.empty())
        open();
    return m_pages.back();
}

void MatrixReport::text(int line, int column, const QString &text)
{
    current().put(line, column, text);
}

void MatrixReport::number(int line, int column, const Currency &value, const QString &mask)
{
    current().put(line, column, formatMask(value, mask));
}

void MatrixReport::number(int line, int column, qint64 value, const QString &mask)
{
    current().put(line, column, formatMask(value, mask));
}

void MatrixReport::newPage()
{
    current();
    m_pages.emplace_back(m_settings.lines, m_settings.columns);
}

void MatrixReport::close()
{
    current();
    if (previewHook())
        previewHook()(*this);
    else
        showMatrixPreview(*this);
}

QStringList MatrixReport::allLines() const
{
    QStringList out;
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (i > 0)
            out << QStringLiteral("\f");
        out << m_pages[i].text();
    }
    return out;
}

void saveMatrixText(const MatrixReport &report, const QString &path)
{
    writeAnsiLines(path, report.allLines());
}

void paintMatrixPages(const MatrixReport &report, QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw FileError(QStringLiteral("Não foi possível iniciar a impressão."));
    const QRect area = painter.viewport();
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    // Size the font so that a full line and a full page fit the printable area.
    font.setPixelSize(100);
    const QFontMetricsF probe(font, &device);
    const qreal charWidth = probe.horizontalAdvance(QString(10, QLatin1Char('M'))) / 10.0;
    const int columns = report.settings().columns;
    const int lines = report.settings().lines;
    const qreal byWidth = 100.0 * area.width() / (charWidth * columns);
    const qreal byHeight = 100.0 * area.height() / (probe.lineSpacing() * lines);
    font.setPixelSize(std::max(1, int(std::min(byWidth, byHeight))));
    painter.setFont(font);
    const qreal lineHeight = qreal(area.height()) / lines;
    const QFontMetricsF fm(font, &device);
    for (size_t p = 0; p < report.pages().size(); ++p) {
        if (p > 0)
            device.newPage();
        const TextPage &page = report.pages()[p];
        for (int l = 1; l <= page.lines(); ++l) {
            const QString text = page.line(l);
            if (!text.isEmpty())
                painter.drawText(QPointF(0, (l - 1) * lineHeight + fm.ascent()), text);
        }
    }
    painter.end();
}

void showMatrixPreview(const MatrixReport &report)
{
    QWidget *owner = dialogOwner();
    QDialog dialog(owner);
    dialog.setWindowTitle(report.settings().caption);
    openLarge(dialog, owner);
    auto *layout = new QVBoxLayout(&dialog);
    auto *bar = new QHBoxLayout;
    auto *pageBox = new QSpinBox(&dialog);
    const int count = int(report.pages().size());
    pageBox->setRange(1, std::max(1, count));
    auto *ofLabel = new QLabel(QStringLiteral("/ %1").arg(count), &dialog);
    auto *printButton = new QPushButton(QStringLiteral("Imprimir"), &dialog);
    auto *saveButton = new QPushButton(QStringLiteral("Salvar"), &dialog);
    auto *closeButton = new QPushButton(QStringLiteral("Fechar"), &dialog);
    bar->addWidget(new QLabel(QStringLiteral("Página"), &dialog));
    bar->addWidget(pageBox);
    bar->addWidget(ofLabel);
    bar->addStretch();
    bar->addWidget(printButton);
    bar->addWidget(saveButton);
    bar->addWidget(closeButton);
    layout->addLayout(bar);
    auto *view = new QPlainTextEdit(&dialog);
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    view->setFont(font);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    view->setPalette(palette);
    layout->addWidget(view);
    const auto showPage = [&report, view](int page) {
        if (page >= 1 && page <= int(report.pages().size()))
            view->setPlainText(report.pages()[page - 1].text().join(QLatin1Char('\n')));
    };
    QObject::connect(pageBox, &QSpinBox::valueChanged, view, showPage);
    showPage(1);
    QObject::connect(closeButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(printButton, &QPushButton::clicked, &dialog, [&report, &dialog] {
        QPrinter printer;
        printer.setDocName(report.settings().title);
        QPrintDialog printDialog(&printer, &dialog);
        if (printDialog.exec() == QDialog::Accepted)
            runHandler([&] { paintMatrixPages(report, printer); });
    });
    QObject::connect(saveButton, &QPushButton::clicked, &dialog, [&report, &dialog] {
        const QString path = askSaveFileName(&dialog, QStringLiteral("Salvar"), QStringLiteral("Texto (*.txt)"));
        if (!path.isEmpty())
            runHandler([&] {
                saveMatrixText(report, path);
                announceSavedFile(path);
            });
    });
    dialog.exec();
}

}
