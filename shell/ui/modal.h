#pragma once

#include <functional>

class QDialog;

// Every modal dialog of the program is shown through showModal(). Tests queue
// scripts that drive the dialog's own widgets instead of a modal event loop.
using ModalScript = std::function<void(QDialog&)>;

// Shows `dialog` modally and returns its result code (QDialog::Accepted or Rejected).
int showModal(QDialog& dialog);

namespace ModalScripts {
// Queues a script for the next dialog shown. While a script is queued, the dialog
// is shown without a nested event loop and the script runs; if the script leaves
// the dialog open, it is closed as rejected.
void push(ModalScript script);
// Scripts still waiting, and the number of dialogs shown with no script queued
// while scripting was on (tests check both to catch a dialog they did not expect).
int pending();
int unexpected();
// Turns scripting on (dialogs without a script are closed as rejected at once)
// or off, and forgets queued scripts.
void setEnabled(bool enabled);
bool enabled();
}  // namespace ModalScripts
