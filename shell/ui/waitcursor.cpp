/*
 * Pushes a wait cursor on Qt's override stack and pops it on destruction, so nested instances pair
 * up; mActive prevents a pop without a push.
 */
#include "waitcursor.h"

#include <QCursor>
#include <QGuiApplication>

WaitCursor::WaitCursor() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        mActive = true;
    }
}

WaitCursor::~WaitCursor() {
    if (mActive) QGuiApplication::restoreOverrideCursor();
}
