#pragma once

#include <QString>

class QAbstractButton;
class QComboBox;
class QLabel;
class QWidget;

// A caption as a screen reader reads it: without the "&" marker ("&&" reads as "&"),
// without blanks around it and with single blanks where the caption wraps.
QString spokenCaption(const QString& caption);

// Sets a button's caption and the name a screen reader reads for it.
void setCaption(QAbstractButton* button, const QString& caption);

// Makes `field`, a read-only label showing a figure, a result field: a screen reader
// reads `caption` as its name and the figure shown as its value and description.
void nameResultField(QLabel* field, const QString& caption);

// Names a drop-down list and the list it drops down after its caption; its text is read
// as its value.
void nameComboBox(QComboBox* combo, const QString& caption);

// Marks `widget`, a painted background or strip, to be read as a plain pane.
void markDecoration(QWidget* widget);

// Marks `widget`, a painted chart, to be read as a chart (its title as its name, its
// figures as its description) rather than as a plain pane.
void markChart(QWidget* widget);

// Installs the program's own readings, once the application object exists: result
// fields with their figures, drop-down lists by their accessible names (this desktop
// otherwise reads a list by its current text), decorations as plain panes and charts as
// charts.
void installAccessibleReadings();
