/*
 * Works out which language the windows speak and installs its translations. availableLanguages
 * lists English plus each "velorim_<code>.qm" catalogue in the compiled-in translations folder.
 * installChosenLanguage quietly peeks at the stored choice, lets languageToUse pick among those
 * codes, and hands the result to installLanguage. installLanguage gives our translator a fixed
 * object name, so windowLanguage can later find it among the application's children.
 * chosenLanguage and storeChosenLanguage read and write the same "Language" key that the start-up
 * peek looks at.
 */
#include "gui/shell/language.h"

#include "core/settings/settings_store.h"
#include "gui/shell/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velorim::gui {

namespace {

const QString kCatalogueFolder = QStringLiteral(":/translations");
const QString kCataloguePrefix = QStringLiteral("velorim_");
const QString kLanguageKey = QStringLiteral("Language");
// The object name our translator gets, so that windowLanguage can tell it apart from Qt's among
// the application's direct children.
const QString kOurCatalogue = QString::fromLatin1(kCatalogueObjectName);

// Upper-cases only the first character; an empty text stays empty.
QString capitalised(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Reduces a code such as "de-CH" to its language alone, so a country form matches a catalogue of
// the bare language; a code QLocale does not know gives QLocale::C.
QLocale::Language languageOf(const QString& code) {
    return QLocale(code).language();
}

} // namespace

QString languageName(const QString& code) {
    if (code == QLatin1String(kSourceLanguage))
        return QStringLiteral("English");
    const QLocale locale(code);
    const QString english = QLocale::languageToString(locale.language());
    // Qt names a language after its main country's form ("español de España").
    static const QHash<QString, QString> ownNames{{QStringLiteral("de"), QStringLiteral("Deutsch")},
                                                  {QStringLiteral("es"), QString::fromUtf8("Español")},
                                                  {QStringLiteral("ja"), QString::fromUtf8("日本語")},
                                                  {QStringLiteral("ko"), QString::fromUtf8("한국어")}};
    // The own names in the table win over Qt's; any other code takes its native name with a
    // capital first letter.
    const QString own = ownNames.value(code, capitalised(locale.nativeLanguageName()));
    // With no native name, or one equal to the English name, only the English name shows; "de"
    // gives "Deutsch" and "German", so "Deutsch (German)".
    if (own.isEmpty() || own == english)
        return english;
    return QStringLiteral("%1 (%2)").arg(own, english);
}

QList<Language> availableLanguages() {
    // The translations folder is a resource, and it lists nothing until the resources are
    // registered.
    loadResources();
    QList<Language> languages{
        {QString::fromLatin1(kSourceLanguage), languageName(QString::fromLatin1(kSourceLanguage))}};
    const QStringList catalogues =
        QDir(kCatalogueFolder)
            .entryList({kCataloguePrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : catalogues) {
        // "velorim_de.qm" loses its 8-character prefix to give "de.qm", then its last three
        // characters to give "de".
        const QString code = file.mid(kCataloguePrefix.size()).chopped(3);
        languages.append({code, languageName(code)});
    }
    return languages;
}

QString languageToUse(const QString& chosen, const QStringList& uiLanguages, const QStringList& available) {
    // An empty choice, meaning the system's language, is never in the list, so it falls through to
    // the system's languages.
    if (available.contains(chosen))
        return chosen;
    for (const QString& wanted : uiLanguages) {
        const QLocale::Language language = languageOf(wanted);
        // A code QLocale cannot place would match nothing, so it is skipped.
        if (language == QLocale::C)
            continue;
        // The system's order wins over the catalogues' order. Because "en" is in `available`, a
        // system whose first language is English gets "en" even when a later system language has a
        // catalogue. For example, "fr-FR" then "de-CH", with "en" and "de" available, gives "de".
        for (const QString& code : available) {
            if (languageOf(code) == language)
                return code;
        }
    }
    return QString::fromLatin1(kSourceLanguage);
}

QString chosenLanguage(const SettingsStore& settings) {
    const SettingsResult stored =
        settings.ReadSetting(kProgramSettingsApp, kProgramSettingsSection, kLanguageKey, QString());
    // A failed read counts as no choice, which means the system's language.
    return stored.ok ? stored.value.trimmed() : QString();
}

SettingsResult storeChosenLanguage(const SettingsStore& settings, const QString& code) {
    return settings.WriteSetting(kProgramSettingsApp, kProgramSettingsSection, kLanguageKey, code);
}

bool installLanguage(QCoreApplication& app, const QString& code) {
    // English installs nothing, so windowLanguage goes on reporting English.
    if (code == QLatin1String(kSourceLanguage))
        return true;
    // Qt's own catalogue is a nicety: without it (a system without Qt's
    // translations installed) its dialogs stay in English.
    auto* qt = new QTranslator(&app);
    // A failed load of Qt's catalogue is dropped without a word; only our own catalogue decides
    // the result.
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // Installed last, so asked first.
    auto* ours = new QTranslator(&app);
    // When our catalogue fails, Qt's catalogue may already be installed, but the caller is told
    // false.
    if (!ours->load(kCataloguePrefix + code, kCatalogueFolder)) {
        delete ours;
        return false;
    }
    ours->setObjectName(kOurCatalogue);
    QCoreApplication::installTranslator(ours);
    return true;
}

QString windowLanguage() {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        // Only direct children are searched; installLanguage created the translator with the
        // application as its parent.
        if (const auto* ours = app->findChild<QTranslator*>(kOurCatalogue, Qt::FindDirectChildrenOnly))
            return ours->language();
    }
    return QString::fromLatin1(kSourceLanguage);
}

QString installChosenLanguage(QCoreApplication& app, const SettingsStore& settings) {
    QStringList codes;
    for (const Language& language : availableLanguages())
        codes.append(language.code);
    // A quiet look: this runs before --help is answered, where no message can
    // show, and a broken file is for the settings' first real read to set aside
    // and tell of.
    const SettingsResult stored =
        settings.peekSetting(kProgramSettingsApp, kProgramSettingsSection, kLanguageKey, QString());
    const QString chosen = stored.ok ? stored.value.trimmed() : QString();
    // QLocale::system().uiLanguages() gives the system's languages in order of preference.
    const QString code = languageToUse(chosen, QLocale::system().uiLanguages(), codes);
    // If the catalogue cannot be loaded, the windows speak English and the caller is told so.
    return installLanguage(app, code) ? code : QString::fromLatin1(kSourceLanguage);
}

} // namespace velorim::gui
