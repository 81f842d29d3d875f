#pragma once

// Keeps the system's sound libraries from printing their failures, such as finding no sound card,
// straight to the terminal, where a parent who started the game reads them as a fault. SDL tells
// us the same through its error text, which the error box shows. Called before SDL looks for a
// device.
void QuietSoundSystem();
