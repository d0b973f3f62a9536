#include "core/settings/recent_files.h"

#include <QFileInfo>

namespace velorim {

namespace {

QString entryKey(int n) {
    return QStringLiteral("RecentFile%1").arg(n);
}

} // namespace

RecentFiles::RecentFiles(const SettingsStore& store) : m_store(store) {}

QStringList RecentFiles::paths() const {
    IniDocument values;
    if (!m_store.readSection(kProgramSettingsApp, kProgramSettingsSection, &values).ok)
        return {};
    return listed(values);
}

SettingsResult RecentFiles::add(const QString& path) const {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // One change of the file from the read to the write: a file another window
    // adds meanwhile waits for this one, and then sees it.
    return m_store.updateSection(kProgramSettingsApp, kProgramSettingsSection,
                                 [&absolute](IniDocument& values) {
                                     QStringList updated = listed(values);
                                     updated.removeAll(absolute);
                                     updated.prepend(absolute);
                                     store(values, updated.mid(0, kMaxFiles));
                                 });
}

SettingsResult RecentFiles::clear() const {
    return m_store.updateSection(kProgramSettingsApp, kProgramSettingsSection,
                                 [](IniDocument& values) { store(values, {}); });
}

QStringList RecentFiles::listed(const IniDocument& values) {
    QStringList paths;
    for (int n = 1; n <= kMaxFiles; ++n) {
        const IniValue entry = values.value(entryKey(n));
        SheetKind kind{};
        if (entry.isText() && !entry.text.isEmpty() && sheetKindOfFile(entry.text, &kind) &&
            !paths.contains(entry.text))
            paths.append(entry.text);
    }
    return paths;
}

void RecentFiles::store(IniDocument& values, const QStringList& paths) {
    // An entry left over from a longer list is emptied; entries never written
    // stay unwritten.
    for (int n = 1; n <= kMaxFiles; ++n) {
        const QString value = n <= paths.size() ? paths.at(n - 1) : QString();
        const IniValue current = values.value(entryKey(n));
        const bool unchanged = current.isText() ? current.text == value : !current.present && value.isEmpty();
        if (!unchanged)
            values.setValue(entryKey(n), value);
    }
}

} // namespace velorim
