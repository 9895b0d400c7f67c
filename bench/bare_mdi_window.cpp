// The yardstick of the start-up benchmark: a bare Qt program that shows an empty
// QMdiArea window of the container's size and ends once the area has been painted.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

#include "quitafterpaint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* area = new QMdiArea(&window);
    window.setCentralWidget(area);
    window.setWindowTitle(QStringLiteral("Bare"));
    window.move(0, 0);
    window.resize(642, 482);
    area->viewport()->installEventFilter(new QuitAfterPaint(&app));
    window.show();
    return QApplication::exec();
}
