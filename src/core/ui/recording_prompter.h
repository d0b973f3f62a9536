#pragma once
// A prompter for runs without a window: it keeps every message, in order, as
// the program would show it, answers every question with No and cancels
// whatever would lose changes or print out-of-date results.

#include "core/ui/prompter.h"

#include <QStringList>

namespace velorim {

class RecordingPrompter : public Prompter {
public:
    void message(const QString& text) override { messages.append(text); }
    bool confirm(const QString& text) override {
        messages.append(text);
        return false;
    }
    SaveChoice askSave(const QString& text) override {
        messages.append(text);
        return SaveChoice::Cancel;
    }
    StaleChoice askStaleResults(const QString& text) override {
        messages.append(text);
        return StaleChoice::Cancel;
    }

    QStringList messages;
};

} // namespace velorim
