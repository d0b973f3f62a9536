// The paper sizes by name, as the page setup shows them and the command line takes them.
#include "core/printing/paper.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace velorim;

// Names are trimmed and compared without regard to case; an unknown name returns false and leaves
// the output as it was, here the starting A4.
TEST(Paper, NamesReadBackInAnyCaseWithBlanksAround) {
    struct Case {
        const char* name;
        bool known;
        PaperSize paper;
    };
    const Case cases[] = {
        {"Letter", true, PaperSize::Letter}, {"legal", true, PaperSize::Legal},
        {" a4", true, PaperSize::A4},        {"A5 ", true, PaperSize::A5},
        {"LETTER", true, PaperSize::Letter}, {"a3", false, PaperSize::A4},
        {"", false, PaperSize::A4},          {"a 4", false, PaperSize::A4},
        {"letterx", false, PaperSize::A4},
    };
    for (const Case& c : cases) {
        PaperSize paper = PaperSize::A4;
        EXPECT_EQ(paperFromName(QString::fromLatin1(c.name), &paper), c.known) << c.name;
        EXPECT_EQ(paper, c.paper) << c.name;
    }
    // Each size's own name reads back as that size.
    for (PaperSize paper : kAllPaperSizes) {
        PaperSize again = PaperSize::A5;
        EXPECT_TRUE(paperFromName(paperName(paper), &again));
        EXPECT_EQ(again, paper);
    }
}
