/*
 * Maps the program's PaperSize values to Qt page sizes and back. Both directions go through the
 * private pageSizeId switch, so the two mappings stay in step.
 */
#include "render/page_size.h"

#include <QSizeF>

namespace velorim::render {

namespace {

QPageSize::PageSizeId pageSizeId(PaperSize paper) {
    switch (paper) {
    case PaperSize::Letter:
        return QPageSize::Letter;
    case PaperSize::Legal:
        return QPageSize::Legal;
    case PaperSize::A4:
        return QPageSize::A4;
    case PaperSize::A5:
        return QPageSize::A5;
    }
    // Reached only for a value outside the listed enumerators; A4 is then used.
    return QPageSize::A4;
}

} // namespace

QPageSize pageSizeOf(PaperSize paper) {
    return QPageSize(pageSizeId(paper));
}

bool paperOfPageSize(const QPageSize& pageSize, PaperSize* paper) {
    if (!pageSize.isValid())
        return false;
    // A printer may name its Letter "Letter (8.5 x 11 in)": the size decides.
    const QPageSize::PageSizeId id = QPageSize::id(pageSize.size(QPageSize::Point), QPageSize::Point);
    // A candidate matches by its measured size or by the page size's own id. A size outside
    // kAllPaperSizes returns false and leaves *paper unchanged.
    for (PaperSize candidate : kAllPaperSizes) {
        if (pageSizeId(candidate) == id || pageSizeId(candidate) == pageSize.id()) {
            *paper = candidate;
            return true;
        }
    }
    return false;
}

} // namespace velorim::render
