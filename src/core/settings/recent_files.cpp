#include "core/settings/recent_files.h"

#include <QFileInfo>

namespace velorim {

namespace {

const QString kAppName = QStringLiteral("BrightKeel");
const QString kSection = QStringLiteral("Q583916");

QString entryKey(int n) {
    return QStringLiteral("RecentFile%1").arg(n);
}

} // namespace

RecentFiles::RecentFiles(const SettingsStore& store) : m_store(store) {}

QStringList RecentFiles::paths() const {
    QStringList paths;
    for (int n = 1; n <= kMaxFiles; ++n) {
        const SettingsResult entry = m_store.ReadSetting(kAppName, kSection, entryKey(n), QString());
        if (!entry.ok)
            return {};
        SheetKind kind{};
        if (!entry.value.isEmpty() && sheetKindOfFile(entry.value, &kind) && !paths.contains(entry.value))
            paths.append(entry.value);
    }
    return paths;
}

SettingsResult RecentFiles::add(const QString& path) const {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList updated = paths();
    updated.removeAll(absolute);
    updated.prepend(absolute);
    return write(updated.mid(0, kMaxFiles));
}

SettingsResult RecentFiles::clear() const {
    return write({});
}

SettingsResult RecentFiles::write(const QStringList& paths) const {
    // Each entry is written only when it changes (every write rewrites the
    // settings file); an entry left over from a longer list is emptied.
    for (int n = 1; n <= kMaxFiles; ++n) {
        const QString value = n <= paths.size() ? paths.at(n - 1) : QString();
        const SettingsResult stored = m_store.ReadSetting(kAppName, kSection, entryKey(n), QString());
        if (stored.ok && stored.value == value)
            continue;
        const SettingsResult written = m_store.WriteSetting(kAppName, kSection, entryKey(n), value);
        if (!written.ok)
            return written;
    }
    return {};
}

} // namespace velorim
