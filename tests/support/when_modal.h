#pragma once
// Runs a step on the modal window that the next action opens, once it shows: the
// test acts as the user at a window that blocks the action until it closes.

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

namespace velorim::test {

inline void whenModalShows(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] {
        if (QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 3000))
            act(QApplication::activeModalWidget());
    });
}

} // namespace velorim::test
