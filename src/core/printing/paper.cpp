/*
 * Turns paper sizes into fixed English names and translated captions, turns a name back into a
 * size, and picks a default size from the system locale. paperFromName compares the trimmed text
 * only against paperName, so translated captions are not accepted.
 */
#include "core/printing/paper.h"

#include <QCoreApplication>
#include <QLocale>

namespace velorim {

QString paperName(PaperSize paper) {
    switch (paper) {
    case PaperSize::Letter:
        return QStringLiteral("Letter");
    case PaperSize::Legal:
        return QStringLiteral("Legal");
    case PaperSize::A4:
        return QStringLiteral("A4");
    case PaperSize::A5:
        return QStringLiteral("A5");
    }
    // Reached only for a value outside the four named sizes.
    return {};
}

QString paperCaption(PaperSize paper) {
    switch (paper) {
    case PaperSize::Letter:
        return QCoreApplication::translate("Paper", "Letter");
    case PaperSize::Legal:
        return QCoreApplication::translate("Paper", "Legal");
    case PaperSize::A4:
        return QCoreApplication::translate("Paper", "A4");
    case PaperSize::A5:
        return QCoreApplication::translate("Paper", "A5");
    }
    return {};
}

bool paperFromName(const QString& name, PaperSize* paper) {
    const QString key = name.trimmed();
    for (PaperSize candidate : kAllPaperSizes) {
        // On no match in any of the four sizes, *paper is left as it was.
        if (key.compare(paperName(candidate), Qt::CaseInsensitive) == 0) {
            *paper = candidate;
            return true;
        }
    }
    return false;
}

PaperSize localePaper() {
    // Only the US imperial system gives Letter; the UK imperial and metric systems both give A4.
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? PaperSize::Letter
                                                                              : PaperSize::A4;
}

} // namespace velorim
