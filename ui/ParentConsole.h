#pragma once

// Lets the help, the version and the complaint about an argument reach the console the program
// was started from, where the system does not connect a windowed program to it by itself. Output
// that was sent to a file or a pipe goes on going there. Call it before writing any of them.
void UseParentConsole();
