#pragma once
// The program's paper sizes as Qt's page sizes, both ways.

#include "core/printing/paper.h"

#include <QPageSize>

namespace velorim::render {

QPageSize pageSizeOf(PaperSize paper);

// The paper a page size is, when it is one of the program's; false otherwise.
bool paperOfPageSize(const QPageSize& pageSize, PaperSize* paper);

} // namespace velorim::render
