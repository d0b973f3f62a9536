#pragma once
// The program's help window: the help pages compiled into the program, in the
// window's language where they have been translated, with a contents button and
// back and forward.

#include "gui/shell/help_pages.h"

#include <QUrl>
#include <QWidget>

class QLabel;
class QTextBrowser;
class QToolButton;

namespace velorim::gui {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // Opens at the English page `home`, or at its translation into the window's
    // language (or into `language`); a window given as parent owns the help window.
    explicit HelpViewer(const QUrl& home, QWidget* parent = nullptr);
    HelpViewer(const QUrl& home, const QString& language, QWidget* parent = nullptr);

    QTextBrowser* browser() const { return m_browser; }
    // Back to the start page.
    void showContents();

private:
    // The browser tells of a new page before its source() says so: `page` is the one to go by.
    void updateLanguageNote(const QUrl& page);

    QUrl m_home;
    HelpPages m_pages;
    QTextBrowser* m_browser;
    QToolButton* m_contents;
    QToolButton* m_back;
    QToolButton* m_forward;
    QLabel* m_languageNote = nullptr; // only in a language other than English
};

} // namespace velorim::gui
