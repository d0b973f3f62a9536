#pragma once
// The drawings behind the help's pictures of printed pages and charts, in the language
// the application speaks: the sample sheets printed and plotted through the program's
// own print path, with the same sheets, paper and settings with which velorim-cli draws
// the English ones for scripts/help-pictures.sh, which cuts the pictures out of them.

#include <QString>

namespace velorim::screenshots {

// Writes irons.pdf, set.pdf, split.pdf, chart.pdf and chart.png into `folder` from the
// sample sheets in `samples` (tests/data). False, with each reason on stderr, when a
// drawing fails.
bool drawHelpPictures(const QString& samples, const QString& folder);

} // namespace velorim::screenshots
