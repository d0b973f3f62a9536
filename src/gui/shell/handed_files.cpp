/*
 * Queues the file lists that later starts pass on, one batch per start, and opens one file per
 * timer shot through openFiles. Each shot checks windowIsFree and, while the window is busy, tries
 * again every 100 ms. m_opening keeps a shot that fires inside an open's own event loop from
 * starting another. The first shot of a batch reports its missing files together when there are
 * two or more.
 */
#include "gui/shell/handed_files.h"

#include "core/documents/sheet_file.h"
#include "core/io/file_io.h"
#include "core/ui/prompter.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/start_up.h"

#include <QApplication>
#include <QDir>
#include <QFileOpenEvent>
#include <QThread>

namespace velorim::gui {

namespace {

// How often a busy window is looked at again.
constexpr int kRetryMs = 100;

} // namespace

HandedFileQueue::HandedFileQueue(frmMain& window, Prompter& prompter, int waitingLevel)
    : m_window(window), m_prompter(prompter), m_waitingLevel(waitingLevel) {
    m_next.setSingleShot(true);
    connect(&m_next, &QTimer::timeout, this, &HandedFileQueue::openNext);
}

void HandedFileQueue::add(const QStringList& files) {
    bringWindowForward();
    if (files.isEmpty())
        return;
    m_batches.append(files);
    // A timer already counting, such as a retry, is left running rather than restarted.
    if (!m_next.isActive())
        m_next.start(0);
}

void HandedFileQueue::takeSystemOpenRequests() {
    QCoreApplication::instance()->installEventFilter(this);
}

bool HandedFileQueue::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::FileOpen) {
        const QString file = static_cast<QFileOpenEvent*>(event)->file();
        if (!file.isEmpty())
            add({file});
        // The event is consumed even when it names no file.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool HandedFileQueue::windowIsFree() const {
    // A loop level above m_waitingLevel means a nested event loop, such as a dialog's exec(), is
    // still running.
    return !m_opening && m_window.isVisible() && !QApplication::activeModalWidget() &&
           !QApplication::activePopupWidget() && QThread::currentThread()->loopLevel() <= m_waitingLevel;
}

void HandedFileQueue::bringWindowForward() {
    if (!m_window.isVisible())
        return; // still behind the splash: it comes forward when shown
    if (m_window.isMinimized())
        m_window.showNormal();
    m_window.raise();
    m_window.activateWindow();
}

void HandedFileQueue::openNext() {
    if (m_batches.isEmpty())
        return;
    if (!windowIsFree()) {
        m_next.start(kRetryMs);
        return;
    }
    m_opening = true;
    QStringList& batch = m_batches.first();
    if (!m_batchStarted) {
        m_batchStarted = true;
        bringWindowForward();
        // Several names that lead nowhere are told in one message, not one each;
        // a single one is told as Open tells it.
        QStringList missing;
        QStringList present;
        for (const QString& file : std::as_const(batch))
            (pathExists(file) ? present : missing).append(file);
        // With exactly one missing name, the file stays in the batch, so openFiles reports it the
        // way Open does.
        if (missing.size() > 1) {
            batch = present;
            for (QString& file : missing)
                file = QDir::toNativeSeparators(file);
            m_prompter.messageAbout(fileNotFoundMessage(), missing.join(u'\n'));
        }
    }
    // Only one file is taken per shot, and the next shot is scheduled below while files remain.
    if (!m_batches.first().isEmpty())
        openFiles(m_window, {m_batches.first().takeFirst()});
    if (m_batches.first().isEmpty()) {
        m_batches.removeFirst();
        m_batchStarted = false;
    }
    m_opening = false;
    if (!m_batches.isEmpty())
        m_next.start(0);
}

} // namespace velorim::gui
