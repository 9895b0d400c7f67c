#pragma once

#include <QDialog>

// The about notice: the program's name and version, and "&OK".
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
};
