#pragma once

// Installs the keyboard rules that every window and dialog of the program shares, once
// the application object exists:
// - a button pressed by its shortcut (Alt+letter) takes the focus before it acts, as it
//   does when clicked, so the entry box that had the focus stores its figure first;
// - Enter or Return on a focused push button presses it, as Space does.
void installKeyboardRules();
