#pragma once

#include <QLabel>

// A green result field: a framed label whose text the window sets. A figure wider than
// the field is shown in a smaller size of its window's font, whole.
class ResultField : public QLabel {
    Q_OBJECT
public:
    explicit ResultField(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
