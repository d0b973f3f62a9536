/*
 * Maps help addresses between the English folder and a language's folder by file name. The
 * language's copy of a page or picture is chosen only when its file exists.
 */
#include "gui/shell/help_pages.h"

#include "gui/shell/language.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace velorim::gui {

QString helpLanguageFolder(const QString& language) {
    static const QRegularExpression territory(QStringLiteral("[_-]"));
    const qsizetype end = language.indexOf(territory);
    // The name is cut at the first '_' or '-' and lowercased, so "PT-br" gives "pt". A name equal
    // to the source language gives an empty folder.
    const QString code = (end < 0 ? language : language.left(end)).toLower();
    return code == QLatin1String(kSourceLanguage) ? QString() : code;
}

bool helpFileExists(const QUrl& address) {
    if (address.scheme() == QLatin1StringView("qrc"))
        return QFile::exists(u':' + address.path());
    return address.isLocalFile() && QFile::exists(address.toLocalFile());
}

HelpPages::HelpPages(const QUrl& englishHome, const QString& language)
    : m_english(englishHome.adjusted(QUrl::RemoveFilename | QUrl::RemoveFragment | QUrl::RemoveQuery)),
      m_folder(helpLanguageFolder(language)) {
    if (!m_folder.isEmpty())
        m_language = m_english.resolved(QUrl(m_folder + u'/'));
}

QString HelpPages::pageName(const QUrl& address, const QUrl& folder) {
    if (folder.isEmpty() || address.scheme() != folder.scheme() || address.authority() != folder.authority())
        return {};
    const QString path = address.path();
    if (!path.startsWith(folder.path()))
        return {};
    const QString name = path.mid(folder.path().size());
    // A name containing '/' lies in a subfolder, so against the English folder "de/charts.html" is
    // not taken as an English page.
    return name.contains(u'/') ? QString() : name;
}

QUrl HelpPages::inFolder(const QUrl& folder, const QString& name, const QUrl& anchorFrom) {
    QUrl url = folder;
    url.setPath(folder.path() + name);
    url.setFragment(anchorFrom.fragment());
    return url;
}

QUrl HelpPages::page(const QUrl& address) const {
    QString name = pageName(address, m_language);
    if (name.isEmpty())
        name = pageName(address, m_english);
    // An address outside both folders, such as a web link, passes through untouched.
    if (name.isEmpty())
        return address;
    if (!m_language.isEmpty()) {
        const QUrl own = inFolder(m_language, name, address);
        if (helpFileExists(own))
            return own;
    }
    return inFolder(m_english, name, address);
}

bool HelpPages::isEnglishStandIn(const QUrl& address) const {
    return !m_language.isEmpty() && !pageName(address, m_english).isEmpty();
}

QUrl HelpPages::resource(const QUrl& page, const QUrl& resolved) const {
    if (helpFileExists(resolved) || pageName(page, m_language).isEmpty() ||
        resolved.scheme() != m_language.scheme() || resolved.authority() != m_language.authority())
        return resolved;
    // The reference as the page wrote it, read from the English folder instead.
    QUrl reference;
    // From a missing "qrc:/help/de/pics/a.png", the path relative to the language folder is
    // "pics/a.png", which resolves against English to "qrc:/help/pics/a.png". That file is used
    // only if it exists.
    reference.setPath(QDir(m_language.path()).relativeFilePath(resolved.path()));
    const QUrl english = m_english.resolved(reference);
    return helpFileExists(english) ? english : resolved;
}

} // namespace velorim::gui
