#pragma once
// The three worksheets; the value is also the index of the tab page.

#include <QString>

namespace velorim {

enum class SheetKind { AssembledClubMoi = 0, MoiMatchingByLength = 1, ComponentMoiMatching = 2 };

inline constexpr SheetKind kAllSheetKinds[] = {SheetKind::AssembledClubMoi, SheetKind::MoiMatchingByLength,
                                               SheetKind::ComponentMoiMatching};

inline int tabIndex(SheetKind kind) {
    return static_cast<int>(kind);
}

// The tab caption in the user's language, e.g. "Assembled Club MOI".
QString tabCaption(SheetKind kind);

// The identifier as written in sheets exchanged as JSON: "AssembledClubMoi", ...
QString kindName(SheetKind kind);
bool kindFromName(const QString& name, SheetKind* kind);

// "cm1", "cm2" or "cm3".
QString fileType(SheetKind kind);

// The sheet a worksheet file belongs to, told by the last three characters of its
// name in any case; false for a name of no worksheet type.
bool sheetKindOfFile(const QString& path, SheetKind* kind);

} // namespace velorim
