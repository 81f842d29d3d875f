#pragma once

// Where the application icon lives among the compiled-in resources.
inline constexpr char IconResource[] = ":/tovix/tovix.xpm";
