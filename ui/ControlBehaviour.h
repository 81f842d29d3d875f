#pragma once

class QWidget;

// How long a tooltip stays up.
inline constexpr int ToolTipDurationMs = 2500;

// Gives a window's controls the behaviour the game relies on, beyond what each control class
// brings itself. Call once, after the window has made its controls and set their tab order and
// hints, before it is shown:
//   - the application's style becomes TovixStyle unless it already is one (tooltip and spin
//     arrow timings, spin arrow places);
//   - every tooltip in the window hides after ToolTipDurationMs, or at once when the pointer
//     leaves its control;
//   - switched-off controls show no tooltip;
//   - the focused push button is the default one and Enter presses it, as Space does;
//   - when the focused control is switched off the window holds the focus, and Tab then goes to
//     the first available control in the tab order, Shift+Tab to the last.
void InstallControlBehaviour(QWidget* window);
