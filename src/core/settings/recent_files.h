#pragma once
// The worksheet files opened or saved last, most recent first, kept in the
// settings store beside the folder last used ("RecentFile1" to "RecentFile8").

#include "core/model/sheet_kind.h"
#include "core/settings/settings_store.h"

#include <QStringList>

namespace velorim {

class RecentFiles {
public:
    static constexpr int kMaxFiles = 8;

    // The store outlives the list. Nothing is cached: every call reads or writes
    // the store, so two windows (or two runs) see the same list.
    explicit RecentFiles(const SettingsStore& store);

    // Full paths, most recent first. Entries that name no worksheet file are
    // skipped; a store that cannot be read gives an empty list.
    QStringList paths() const;

    // Puts the file first (as its absolute path), drops an older entry for the same
    // file and keeps the eight most recent.
    SettingsResult add(const QString& path) const;
    SettingsResult clear() const;

private:
    static QStringList listed(const IniDocument& values);
    static void store(IniDocument& values, const QStringList& paths);

    const SettingsStore& m_store;
};

} // namespace velorim
