#include "registries/MascaraConta.h"

#include <array>

QString FormataConta(const QString &code)
{
    static constexpr std::array<int, 10> groupSizes = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2};
    QString result;
    qsizetype next = 0;
    for (size_t group = 0; group < groupSizes.size(); ++group) {
        if (group > 0)
            result += u'.';
        for (int place = 0; place < groupSizes[group]; ++place)
            result += next < code.size() ? code.at(next++) : QChar(u' ');
    }
    // Characters beyond the fifteen places are kept at the end, as the mask does.
    return result + code.mid(next);
}
