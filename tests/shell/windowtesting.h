#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Shows `window` and makes it the active window, so that focus moves between its
// controls as for a user. Several test programs may share one display and take the
// display's focus from each other; the application's own notion of the active
// window is then set directly.
inline void showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, 1000)) QApplication::setActiveWindow(window);
}
