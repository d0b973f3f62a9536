#pragma once
// The language of the windows: the one chosen in Help > Language, else the first
// of the system's languages that Velorim speaks, else English. The choice takes
// effect at the next start; numbers keep their "." in every language.

#include "core/settings/settings_store.h"

#include <QList>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace velorim {
class SettingsStore;
}

namespace velorim::gui {

struct Language {
    QString code; // "de": the name of its catalogue, and what the settings keep
    QString name; // "Deutsch (German)": its own name, then the English one
};

// The object name of Velorim's installed catalogue among the application's children.
inline constexpr const char* kCatalogueObjectName = "velorimCatalogue";

// The source language of every text; it has no catalogue.
inline constexpr const char* kSourceLanguage = "en";

// A language's own name, then its English one: "Deutsch (German)", "English".
QString languageName(const QString& code);

// English first, then every language with a catalogue built into the program.
QList<Language> availableLanguages();

// The language to show: `chosen` when it is available, else the first of the
// system's `uiLanguages` (as QLocale gives them, "de-CH", "ja") that is, else English.
QString languageToUse(const QString& chosen, const QStringList& uiLanguages, const QStringList& available);

// The language chosen in Help > Language; empty for the system's.
QString chosenLanguage(const SettingsStore& settings);
// Keeps the choice for the next start; the store's result says whether it could.
SettingsResult storeChosenLanguage(const SettingsStore& settings, const QString& code);

// Installs Velorim's catalogue of `code` and Qt's own (its dialogs and standard
// buttons) into the application. English installs nothing. Returns false when a
// catalogue of ours could not be loaded.
bool installLanguage(QCoreApplication& app, const QString& code);

// The language the windows speak now: the catalogue installed at start-up, or English.
QString windowLanguage();

// At start-up, before the command line is read (--help speaks it too): installs
// the language the settings and the system ask for, and returns its code. The
// settings are only looked at: a file that cannot be read counts as no choice,
// is left in place and is not told of here.
QString installChosenLanguage(QCoreApplication& app, const SettingsStore& settings);

} // namespace velorim::gui
