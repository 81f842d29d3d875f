#include "QuietSoundSystem.h"

// Windows' sound servers, which SDL reaches through the system's own interfaces, print nothing.
void QuietSoundSystem() {}
