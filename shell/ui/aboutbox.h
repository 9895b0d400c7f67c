#pragma once

#include <QDialog>

#include "sharedstate.h"

// The about notice: the program's name and version, and "&OK".
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(SharedState& state, QWidget* parent = nullptr);
};
