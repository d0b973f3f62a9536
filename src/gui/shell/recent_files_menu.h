#pragma once
// File > Open Recent: the worksheet files opened or saved last, each on the tab of
// its own kind, with Clear Menu. A file that is gone is shown but cannot be chosen;
// a long path is shortened in the middle, and shown whole as the entry's tip.

#include "core/model/sheet_kind.h"
#include "core/settings/recent_files.h"

#include <QMenu>

namespace velorim {
class Prompter;
class SettingsStore;
} // namespace velorim

namespace velorim::gui {

class RecentFilesMenu : public QMenu {
    Q_OBJECT
public:
    // The store and the prompter outlive the menu.
    RecentFilesMenu(const SettingsStore& store, Prompter& prompter, QWidget* parent = nullptr);

    // Puts a file that was just opened or saved at the top.
    void add(const QString& path);
    // Builds the entries afresh from the store (also done each time the menu opens).
    void refresh();

Q_SIGNALS:
    void openRequested(SheetKind kind, const QString& path);

private:
    void clearMenu();

    RecentFiles m_files;
    Prompter& m_prompter;
};

} // namespace velorim::gui
