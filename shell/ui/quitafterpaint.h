#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

// Ends the application once the watched widget has been painted the first time
// (start-up timing). Header only, so that the bare program of the benchmark can use
// it without the rest of the program.
class QuitAfterPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }
};
