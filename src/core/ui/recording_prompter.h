#pragma once
// A prompter for runs without a window: it keeps every message, in order, as
// the program would show it, and answers every question with No.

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

    QStringList messages;
};

} // namespace velorim
