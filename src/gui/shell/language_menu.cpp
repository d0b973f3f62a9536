#include "gui/shell/language_menu.h"

#include "core/ui/prompter.h"
#include "gui/shell/language.h"

#include <QActionGroup>

namespace velorim::gui {

LanguageMenu::LanguageMenu(const SettingsStore& settings, Prompter& prompter, QWidget* parent)
    : QMenu(tr("&Language"), parent), m_settings(settings), m_prompter(prompter) {
    setObjectName(QStringLiteral("mnuLanguage"));
    auto* group = new QActionGroup(this);
    const QString chosen = chosenLanguage(settings);
    auto add = [this, group, &chosen](const QString& code, const QString& text) {
        QAction* action = addAction(text);
        action->setObjectName(QStringLiteral("mnuLanguage_") + (code.isEmpty() ? QStringLiteral("system") : code));
        action->setCheckable(true);
        action->setChecked(code == chosen);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, code] { languageChosen(code); });
    };
    add(QString(), tr("The System's Language"));
    addSeparator();
    // Each language under its own name, so that a builder finds theirs whatever
    // language the window speaks now.
    for (const Language& language : availableLanguages())
        add(language.code, language.name);
}

void LanguageMenu::languageChosen(const QString& code) {
    if (code == chosenLanguage(m_settings))
        return;
    storeChosenLanguage(m_settings, code);
    m_prompter.message(code.isEmpty() ? tr("Velorim will speak the system's language from its next start.")
                                      : tr("Velorim will speak %1 from its next start.").arg(languageName(code)));
}

} // namespace velorim::gui
