#pragma once
// Which help page and picture to show in the window's language. Each language keeps
// its pages and pictures under the English names in a folder of its own beside the
// English ones ("qrc:/help/de/charts.html" beside "qrc:/help/charts.html"); whatever a
// language has not got yet is shown in English, page by page and picture by picture.

#include <QString>
#include <QUrl>

namespace velorim::gui {

// The folder of a language's help pages: "de" for "de", "de_AT" and "de-AT"; empty for
// English, whose pages are the source.
QString helpLanguageFolder(const QString& language);

// Whether the file behind a "qrc:" or "file:" address exists.
bool helpFileExists(const QUrl& address);

class HelpPages {
public:
    // `englishHome`: any English page, such as the contents page; its folder holds the
    // English pages and the language folders.
    HelpPages(const QUrl& englishHome, const QString& language);

    // The language's folder name; empty for English.
    const QString& folder() const { return m_folder; }

    // The page to open for the address of a help page in either language, with its
    // anchor: the language's own page where it has one, else the English page. Any
    // other address stays as it is.
    QUrl page(const QUrl& address) const;

    // True when `address` is an English page standing in for one the language has not got.
    bool isEnglishStandIn(const QUrl& address) const;

    // The picture or style sheet to load for `resolved`, a reference of a page already
    // resolved against it: the file itself where it exists; else, when the page is one
    // of the language's, the file the same reference names from the English page.
    QUrl resource(const QUrl& page, const QUrl& resolved) const;

private:
    // The page's file name when `address` is a page straight inside `folder`, else empty.
    static QString pageName(const QUrl& address, const QUrl& folder);
    static QUrl inFolder(const QUrl& folder, const QString& name, const QUrl& anchorFrom);

    QUrl m_english; // the English folder, ending in '/'
    QString m_folder;
    QUrl m_language; // the language's folder, ending in '/'; empty for English
};

} // namespace velorim::gui
