#pragma once
// A prompter that records every message and answers questions from a script.

#include "core/ui/prompter.h"
#include "support/qt_printers.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace velorim::test {

class FakePrompter : public Prompter {
public:
    void message(const QString& text) override;
    // Records the text in messages and the detail, in order, in details.
    void messageAbout(const QString& text, const QString& detail) override;
    bool confirm(const QString& text) override;
    SaveChoice askSave(const QString& text) override;
    StaleChoice askStaleResults(const QString& text) override;

    QStringList messages;          // every message and question, in order
    QStringList details;           // the details of messageAbout, in order
    QList<bool> answers;           // answers to confirm(), taken from the front; "No" when empty
    QList<SaveChoice> saveAnswers; // answers to askSave(), from the front; Cancel when empty
    QList<StaleChoice> staleAnswers; // answers to askStaleResults(), from the front; Cancel when empty
    // Called while a message is "open", to look at what the user would see then.
    std::function<void(const QString&)> onMessage;
};

} // namespace velorim::test
