#pragma once
// The paper sizes a printout can be laid out on, their names as the command line
// takes them and the page setup shows them, and the paper of the user's locale.

#include <QString>

namespace velorim {

enum class PaperSize { Letter, Legal, A4, A5 };

inline constexpr PaperSize kAllPaperSizes[] = {PaperSize::Letter, PaperSize::Legal, PaperSize::A4,
                                               PaperSize::A5};

// "Letter", "Legal", "A4", "A5", whatever the language.
QString paperName(PaperSize paper);
// The name the page setup shows, in the user's language.
QString paperCaption(PaperSize paper);

// The paper a name stands for, in any case and with blanks around it ignored:
// " a4" is A4. False for a name of no paper here.
bool paperFromName(const QString& name, PaperSize* paper);

// Letter where the locale measures in US inches, A4 everywhere else.
PaperSize localePaper();

} // namespace velorim
