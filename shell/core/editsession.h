#pragma once

// Whether the user has begun editing the entries of a window since the window last
// stored them, started afresh or showed new results: until then the first key typed
// into an entry box replaces the box's whole text. A planner window owns one and hands
// it to its entry boxes; a dialog with boxes of its own owns its own.
class EditSession {
public:
    bool started() const { return mStarted; }
    void start() { mStarted = true; }
    void end() { mStarted = false; }

private:
    bool mStarted = false;
};
