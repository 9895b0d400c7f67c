/*
 * Runs a dialog either in its own event loop or, with scripting on, by handing it to the next
 * queued script. The queue is one static object shared by showModal() and the ModalScripts
 * functions.
 */
#include "modal.h"

#include <QDialog>
#include <deque>

namespace {

struct ScriptQueue {
    bool enabled = false;
    int unexpected = 0;
    std::deque<ModalScript> scripts;
};

ScriptQueue& queue() {
    static ScriptQueue q;
    return q;
}

}  // namespace

int showModal(QDialog& dialog) {
    ScriptQueue& q = queue();
    if (!q.enabled) return dialog.exec();

    dialog.setResult(QDialog::Rejected);
    dialog.show();
    if (q.scripts.empty()) {
        ++q.unexpected;
    } else {
        ModalScript script = std::move(q.scripts.front());
        // Taken off the queue before it runs, so a dialog that the script itself opens gets the
        // following script.
        q.scripts.pop_front();
        script(dialog);
    }
    if (dialog.isVisible()) dialog.done(QDialog::Rejected);
    return dialog.result();
}

namespace ModalScripts {

void push(ModalScript script) { queue().scripts.push_back(std::move(script)); }
int pending() { return static_cast<int>(queue().scripts.size()); }
int unexpected() { return queue().unexpected; }
void setEnabled(bool enabled) {
    queue().enabled = enabled;
    queue().scripts.clear();
    queue().unexpected = 0;
}
bool enabled() { return queue().enabled; }

}  // namespace ModalScripts
