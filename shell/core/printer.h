#pragma once

#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

// One item of a printed line: a text, or a move to a character column (from 1).
struct PrintItem {
    static PrintItem text(const QString& t) { return {false, 0, t}; }
    static PrintItem column(int c) { return {true, c, QString()}; }

    bool isColumn = false;
    int columnNumber = 0;
    QString textValue;
};

using PrintLine = std::vector<PrintItem>;

// Where printouts go: the system printer, a PDF file or plain text. Printouts
// count their own lines and break pages themselves.
class Printer {
public:
    virtual ~Printer() = default;

    // Prints one line; an empty list prints an empty line. A move to a column the
    // line has already reached goes on where the line is, one blank further when the
    // line and the next text would touch (placeColumnTexts).
    virtual void printLine(const PrintLine& items) = 0;
    // Sets the font for the lines that follow; false when it is not available.
    virtual bool setFont(const QString& family, int pointSize) = 0;
    // Number of the page being printed, 1 for the first.
    virtual int page() const = 0;
    // Ends the current page; the next line starts a new one.
    virtual void newPage() = 0;
    // Ends the job; a new page right before it adds no blank page. False when the
    // job could not be written.
    virtual bool endDoc() = 0;
    // Prints a drawing (the chart) on the current page, as large as the page allows
    // keeping its proportions: `paint` draws it over (0, 0) to `size`, in units of its
    // own. A printer of text notes it as a picture of kDrawingPixels pixels a unit.
    virtual void printDrawing(const QSizeF& size, const std::function<void(QPainter&)>& paint) = 0;

    static constexpr int kDrawingPixels = 3;
};
