#pragma once
// The program's help window: the help pages compiled into the program, with a
// contents button and back and forward.

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace velorim::gui {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // Opens at home; a window given as parent owns the help window.
    explicit HelpViewer(const QUrl& home, QWidget* parent = nullptr);

    QTextBrowser* browser() const { return m_browser; }
    // Back to the start page.
    void showContents();

private:
    QUrl m_home;
    QTextBrowser* m_browser;
    QToolButton* m_contents;
    QToolButton* m_back;
    QToolButton* m_forward;
};

} // namespace velorim::gui
