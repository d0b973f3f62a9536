#pragma once
// The program's messages: modal message boxes titled "Velorim System" over the
// window the user is working in.

#include "core/ui/prompter.h"

#include <QString>

class QWidget;

namespace velorim::gui {

// The message text as a message box shows it: "\r\n" becomes a line break.
QString messageBoxText(const QString& text);

class MessageBoxPrompter : public Prompter {
public:
    // Without a parent the boxes open over the active window.
    explicit MessageBoxPrompter(QWidget* parent = nullptr) : m_parent(parent) {}

    void message(const QString& text) override;
    // The text stays the main line; the detail goes under it.
    void messageAbout(const QString& text, const QString& detail) override;
    bool confirm(const QString& text) override;
    bool confirmDefaultNo(const QString& text) override;
    SaveChoice askSave(const QString& text) override;
    StaleChoice askStaleResults(const QString& text) override;

private:
    QWidget* owner() const;

    QWidget* m_parent;
};

} // namespace velorim::gui
