#pragma once
// How the core speaks to the user: modal messages titled with the application
// title. The program shows message boxes; tests and the command-line tool record.

#include <QString>

namespace velorim {

inline constexpr const char* kApplicationTitle = "Velorim System";

// The answers to "save the changes first?".
enum class SaveChoice { Save, Discard, Cancel };

// The answers to "results are out of date: calculate before printing?".
enum class StaleChoice { CalculateFirst, AsItIs, Cancel };

class Prompter {
public:
    virtual ~Prompter() = default;
    // A message with an OK button; returns when the user has closed it.
    virtual void message(const QString& text) = 0;
    // The same with a second line that says what it is about (a file's path).
    virtual void messageAbout(const QString& text, const QString& detail) {
        message(detail.isEmpty() ? text : text + QStringLiteral("\r\n") + detail);
    }
    // A question with Yes and No buttons; true for Yes.
    virtual bool confirm(const QString& text) = 0;
    // The same for a question whose Yes gives something up: No is the answer a
    // hurried Enter gives.
    virtual bool confirmDefaultNo(const QString& text) { return confirm(text); }
    // A question with Save, Discard and Cancel buttons, asked before unsaved
    // changes would be lost.
    virtual SaveChoice askSave(const QString& text) = 0;
    // A question with Calculate First, Print As It Is and Cancel buttons, asked
    // before a sheet with out-of-date results is printed.
    virtual StaleChoice askStaleResults(const QString& text) = 0;
};

} // namespace velorim
