#pragma once

#include <QStringList>

#include "printer.h"

// Prints into plain text: a text placed at column c starts at character position c;
// pages are separated by a form feed.
class TextPrinter : public Printer {
public:
    void printLine(const PrintLine& items) override;
    bool setFont(const QString& family, int pointSize) override;
    int page() const override { return mPage; }
    void newPage() override;
    bool endDoc() override;
    void printDrawing(const QSizeF& size, const std::function<void(QPainter&)>& paint) override;

    // Every page printed so far, as its lines.
    const std::vector<QStringList>& pages() const { return mPages; }
    // The whole job: lines ended by "\n", pages separated by "\f".
    QString text() const;
    bool ended() const { return mEnded; }
    QString fontFamily() const { return mFontFamily; }
    int fontSize() const { return mFontSize; }

    // Lays out one line as text (shared with the other backends for column maths).
    static QString layoutLine(const PrintLine& items);

private:
    std::vector<QStringList> mPages;
    int mPage = 1;
    bool mPageOpen = false;
    bool mEnded = false;
    QString mFontFamily;
    int mFontSize = 0;
};
