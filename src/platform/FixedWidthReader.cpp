#include "FixedWidthReader.h"

#include <algorithm>

namespace platform {

FixedWidthFile FixedWidthFile::read(const QString &path)
{
    FixedWidthFile file;
    file.m_csv = CsvFile::readLines(path);
    return file;
}

QString FixedWidthFile::line(int index) const
{
    return m_csv.line(index);
}

CsvFieldError FixedWidthFile::error(int index, int position, const QString &why) const
{
    return CsvFieldError(QStringLiteral("Arquivo %1, linha %2, posição %3: %4")
                             .arg(fileName())
                             .arg(lineNumber(index))
                             .arg(position)
                             .arg(why));
}

void FixedWidthFile::check(const FixedWidthLayout &layout) const
{
    m_csv.checkText();
    if (isEmpty())
        throw CsvFieldError(QStringLiteral("Arquivo %1: nenhuma linha para importar").arg(fileName()));
    for (int i = 0; i < size(); ++i) {
        const QString l = line(i);
        if (layout.length > 0 && l.size() != layout.length)
            // The first position missing, or the first one too many.
            throw error(i, int(std::min<qsizetype>(l.size(), layout.length)) + 1,
                        QStringLiteral("a linha tem %1 caracteres; o registro tem %2").arg(l.size()).arg(layout.length));
        for (const FixedWidthField &f : layout.fields) {
            const QString t = l.mid(f.start - 1, f.width);
            if (!f.fixed.isNull()) {
                if (t != f.fixed)
                    throw error(i, f.start, QStringLiteral("%1 deve ser \"%2\"; está \"%3\"").arg(f.name, f.fixed, t.left(20)));
                continue;
            }
            const auto naoDigito = std::find_if(t.begin(), t.end(), [](QChar c) { return c < u'0' || c > u'9'; });
            if (t.size() < f.width || naoDigito != t.end())
                throw error(i, f.start + int(naoDigito - t.begin()),
                            QStringLiteral("%1 (posições %2-%3) deve ter só algarismos").arg(f.name).arg(f.start).arg(f.start + f.width - 1));
        }
    }
}

}
