#pragma once
// Help > Language: the system's language or one Velorim speaks, kept in the
// settings and used from the next start.

#include <QMenu>

namespace velorim {
class Prompter;
class SettingsStore;
} // namespace velorim

namespace velorim::gui {

class LanguageMenu : public QMenu {
    Q_OBJECT
public:
    LanguageMenu(const SettingsStore& settings, Prompter& prompter, QWidget* parent = nullptr);

private:
    void languageChosen(const QString& code);

    const SettingsStore& m_settings;
    Prompter& m_prompter;
};

} // namespace velorim::gui
