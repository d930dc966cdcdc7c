#pragma once
// What the report's outputs share: the texts of the filled pages by band
// instance and the painting of one page.
#include "Report.h"

class QPainter;

namespace platform::report::detail {

// Texts of each band instance in page order, each row left to right.
std::vector<std::vector<const PlacedItem *>> textRows(const Page &page);
// Throws FileError naming the missing folder of path, before any work.
void checkFolder(const QString &path);
// Paints a page on a painter whose device has sx, sy device units per mm.
void paintPage(QPainter &painter, const Page &page, double sx, double sy);

}
