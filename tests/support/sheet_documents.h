#pragma once
// The three worksheets as documents, as the document commands take them, for
// tests that run the commands without a window.

#include "core/documents/document_sheet.h"
#include "core/model/worksheet.h"

#include <array>
#include <memory>

namespace velorim::test {

struct SheetDocuments {
    std::array<std::unique_ptr<Worksheet>, 3> sheets{
        std::make_unique<Worksheet>(SheetKind::AssembledClubMoi),
        std::make_unique<Worksheet>(SheetKind::MoiMatchingByLength),
        std::make_unique<Worksheet>(SheetKind::ComponentMoiMatching)};
    std::array<std::unique_ptr<DocumentSheet>, 3> documents{std::make_unique<DocumentSheet>(*sheets[0]),
                                                            std::make_unique<DocumentSheet>(*sheets[1]),
                                                            std::make_unique<DocumentSheet>(*sheets[2])};

    Worksheet& sheet(SheetKind kind) const { return *sheets[static_cast<std::size_t>(kind)]; }
    std::array<DocumentSheet*, 3> all() const {
        return {documents[0].get(), documents[1].get(), documents[2].get()};
    }
};

} // namespace velorim::test
