/*
 * Each call records its text in messages and passes it to onMessage, if set, before any answer is
 * taken; each question pops the front of its own list, giving No or Cancel once that list is
 * empty.
 */
#include "support/fake_prompter.h"

namespace velorim::test {

void FakePrompter::message(const QString& text) {
    messages.append(text);
    if (onMessage)
        onMessage(text);
}

void FakePrompter::messageAbout(const QString& text, const QString& detail) {
    // The detail is stored first, so onMessage, called from message, already finds it in details.
    details.append(detail);
    message(text);
}

bool FakePrompter::confirm(const QString& text) {
    messages.append(text);
    if (onMessage)
        onMessage(text);
    return answers.isEmpty() ? false : answers.takeFirst();
}

SaveChoice FakePrompter::askSave(const QString& text) {
    messages.append(text);
    if (onMessage)
        onMessage(text);
    return saveAnswers.isEmpty() ? SaveChoice::Cancel : saveAnswers.takeFirst();
}

StaleChoice FakePrompter::askStaleResults(const QString& text) {
    messages.append(text);
    if (onMessage)
        onMessage(text);
    return staleAnswers.isEmpty() ? StaleChoice::Cancel : staleAnswers.takeFirst();
}

} // namespace velorim::test
