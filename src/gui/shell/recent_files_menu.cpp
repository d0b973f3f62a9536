#include "gui/shell/recent_files_menu.h"

#include "core/io/file_io.h"
#include "core/ui/prompter.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QScreen>

#include <algorithm>

namespace velorim::gui {

namespace {

// Room for a name and its folder as most paths run; a path never makes the menu
// wider than this, nor wider than two thirds of the screen.
constexpr int kReadableCharacters = 100;

int readableWidth(const QMenu& menu) {
    int width = menu.fontMetrics().averageCharWidth() * kReadableCharacters;
    if (const QScreen* screen = menu.screen())
        width = std::min(width, screen->availableGeometry().width() * 2 / 3);
    return width;
}

// "&3 driver.cm1  (/home/me/clubs)": the access number, then the name, then where
// it lives, so two files of the same name in two folders can be told apart. A
// longer one loses its middle: the name's start and the folder's end stay.
QString entryText(int number, const QString& path, const QFontMetrics& metrics, int width) {
    const QFileInfo info(path);
    QString shown = metrics.elidedText(
        QStringLiteral("%1  (%2)").arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath())),
        Qt::ElideMiddle, width);
    shown.replace(u'&', QStringLiteral("&&"));
    return QStringLiteral("&%1 ").arg(number) + shown;
}

} // namespace

RecentFilesMenu::RecentFilesMenu(const SettingsStore& store, Prompter& prompter, QWidget* parent)
    : QMenu(tr("Open &Recent"), parent), m_files(store), m_prompter(prompter) {
    setObjectName(QStringLiteral("mnuOpenRecent"));
    // An entry cut short shows its whole path as its tip.
    setToolTipsVisible(true);
    // Whether a file still exists is looked at each time the menu opens.
    connect(this, &QMenu::aboutToShow, this, &RecentFilesMenu::refresh);
    refresh();
}

void RecentFilesMenu::add(const QString& path) {
    // The list is a convenience: a settings file that cannot take it must not turn
    // a save or an open that worked into a message about something else.
    m_files.add(path);
    refresh();
}

void RecentFilesMenu::refresh() {
    // The entry being triggered may be the one that brought us here (opening a
    // file puts it at the top): the old entries go once control is back in the
    // event loop.
    const QList<QAction*> old = actions();
    for (QAction* action : old) {
        removeAction(action);
        action->setParent(nullptr);
        action->deleteLater();
    }
    const QStringList paths = m_files.paths();
    const int width = readableWidth(*this);
    int number = 0;
    for (const QString& path : paths) {
        SheetKind kind{};
        if (!sheetKindOfFile(path, &kind))
            continue;
        ++number;
        QAction* entry = addAction(entryText(number, path, fontMetrics(), width));
        entry->setObjectName(QStringLiteral("mnuRecent%1").arg(number));
        entry->setData(path);
        entry->setToolTip(QDir::toNativeSeparators(path));
        entry->setStatusTip(QDir::toNativeSeparators(path));
        entry->setEnabled(isRegularFile(path));
        connect(entry, &QAction::triggered, this, [this, kind, path] { Q_EMIT openRequested(kind, path); });
    }
    if (number == 0) {
        QAction* none = addAction(tr("No Recent Files"));
        none->setObjectName(QStringLiteral("mnuRecentNone"));
        none->setEnabled(false);
    }
    addSeparator();
    QAction* clearAction = addAction(tr("&Clear Menu"));
    clearAction->setObjectName(QStringLiteral("mnuClearRecent"));
    clearAction->setEnabled(number > 0);
    connect(clearAction, &QAction::triggered, this, &RecentFilesMenu::clearMenu);
}

void RecentFilesMenu::clearMenu() {
    const SettingsResult cleared = m_files.clear();
    if (!cleared.ok)
        m_prompter.messageAbout(cleared.message, cleared.detail);
    refresh();
}

} // namespace velorim::gui
