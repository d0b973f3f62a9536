#pragma once
// How the core speaks to the user: modal messages titled with the application
// title. The program shows message boxes; tests and the command-line tool record.

#include <QString>

namespace velorim {

inline constexpr const char* kApplicationTitle = "Velorim System";

class Prompter {
public:
    virtual ~Prompter() = default;
    // A message with an OK button; returns when the user has closed it.
    virtual void message(const QString& text) = 0;
    // A question with Yes and No buttons; true for Yes.
    virtual bool confirm(const QString& text) = 0;
};

} // namespace velorim
