#pragma once
// Files that later starts handed to the running window. They wait until the
// window is free -- shown, with no modal window, menu or nested event loop
// running (a Save As, a message, a print preview) -- and then open one at a
// time as File > Open opens a file, so a handed file never lands under a dialog
// that is still at work on the sheet it would replace.

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace velorim {
class Prompter;
}

namespace velorim::gui {

class frmMain;

class HandedFileQueue : public QObject {
    Q_OBJECT
public:
    // waitingLevel is the depth of event loops at which the window waits for the
    // user: 1 under QApplication::exec(), 0 where a test turns the loop itself.
    HandedFileQueue(frmMain& window, Prompter& prompter, int waitingLevel = 1);

    // Takes one start's files (none: that start only asked for the window) and
    // brings the window to the front.
    void add(const QStringList& files);

    // Also takes the files the desktop asks the program to open (macOS sends a
    // file double-clicked in the Finder as an event, not as an argument),
    // from now on.
    void takeSystemOpenRequests();

    // Nothing waits to be opened.
    bool isEmpty() const { return m_batches.isEmpty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool windowIsFree() const;
    void openNext();
    void bringWindowForward();

    frmMain& m_window;
    Prompter& m_prompter;
    int m_waitingLevel;
    QList<QStringList> m_batches; // one a start, in the order they came
    bool m_batchStarted = false;  // the front batch's missing files were told
    bool m_opening = false;
    QTimer m_next;
};

} // namespace velorim::gui
