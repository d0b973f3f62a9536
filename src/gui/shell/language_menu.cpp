#include "gui/shell/language_menu.h"

#include "core/ui/prompter.h"
#include "gui/shell/language.h"

#include <QActionGroup>

namespace velorim::gui {

namespace {

QString actionName(const QString& code) {
    return QStringLiteral("mnuLanguage_") + (code.isEmpty() ? QStringLiteral("system") : code);
}

} // namespace

LanguageMenu::LanguageMenu(const SettingsStore& settings, Prompter& prompter, QWidget* parent)
    : QMenu(tr("&Language"), parent), m_settings(settings), m_prompter(prompter) {
    setObjectName(QStringLiteral("mnuLanguage"));
    auto* group = new QActionGroup(this);
    const QString chosen = chosenLanguage(settings);
    auto add = [this, group, &chosen](const QString& code, const QString& text) {
        QAction* action = addAction(text);
        action->setObjectName(actionName(code));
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
    const QString before = chosenLanguage(m_settings);
    if (code == before)
        return;
    const SettingsResult stored = storeChosenLanguage(m_settings, code);
    if (!stored.ok) {
        // The menu goes back to the choice that still holds, and the user is
        // not told of a next start that will not come as they chose.
        if (auto* kept = findChild<QAction*>(actionName(before)))
            kept->setChecked(true);
        m_prompter.messageAbout(
            code.isEmpty()
                ? tr("Velorim could not keep the choice of the system's language for its next start.")
                : tr("Velorim could not keep the choice of %1 for its next start.").arg(languageName(code)),
            stored.detail.isEmpty() ? stored.message : stored.detail);
        return;
    }
    m_prompter.message(code.isEmpty()
                           ? tr("Velorim will speak the system's language from its next start.")
                           : tr("Velorim will speak %1 from its next start.").arg(languageName(code)));
}

} // namespace velorim::gui
