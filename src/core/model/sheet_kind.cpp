/*
 * Maps each sheet kind to its translated tab caption, its fixed identifier and its file extension.
 * It also maps an identifier or a file name back to the kind. The reverse lookups try each entry
 * of kAllSheetKinds in turn, so they stay in step with the forward maps only while that array
 * lists every kind.
 */
#include "core/model/sheet_kind.h"

#include <QCoreApplication>

namespace velorim {

QString tabCaption(SheetKind kind) {
    switch (kind) {
    case SheetKind::AssembledClubMoi:
        return QCoreApplication::translate("SheetKind", "Assembled Club MOI");
    case SheetKind::MoiMatchingByLength:
        return QCoreApplication::translate("SheetKind", "MOI Matching by Length");
    case SheetKind::ComponentMoiMatching:
        return QCoreApplication::translate("SheetKind", "Component MOI Matching");
    }
    return {};
}

QString kindName(SheetKind kind) {
    switch (kind) {
    case SheetKind::AssembledClubMoi:
        return QStringLiteral("AssembledClubMoi");
    case SheetKind::MoiMatchingByLength:
        return QStringLiteral("MoiMatchingByLength");
    case SheetKind::ComponentMoiMatching:
        return QStringLiteral("ComponentMoiMatching");
    }
    return {};
}

// *kind is written only on a match; when false is returned it keeps whatever the caller put there.
bool kindFromName(const QString& name, SheetKind* kind) {
    for (SheetKind k : kAllSheetKinds) {
        if (kindName(k) == name) {
            *kind = k;
            return true;
        }
    }
    return false;
}

QString fileType(SheetKind kind) {
    // The extension's digit is the enum value plus one: AssembledClubMoi (0) gives "cm1" and
    // ComponentMoiMatching (2) gives "cm3".
    return QStringLiteral("cm%1").arg(static_cast<int>(kind) + 1);
}

bool sheetKindOfFile(const QString& path, SheetKind* kind) {
    // Only the last three characters count and no dot is required, so "set.CM2" and "xcm2" both
    // give MoiMatchingByLength. A path shorter than three characters is compared whole and matches
    // nothing.
    const QString type = path.right(3).toLower();
    for (SheetKind k : kAllSheetKinds) {
        if (type == fileType(k)) {
            *kind = k;
            return true;
        }
    }
    return false;
}

} // namespace velorim
