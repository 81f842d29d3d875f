#include "ParentConsole.h"

// A program started from a terminal writes to it already.
void UseParentConsole() {}
