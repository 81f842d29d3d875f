#pragma once

// Qt reads and writes every text as UTF-8, and when it starts in a locale of other characters it
// switches the characters to a UTF-8 locale with a warning on the terminal. Called before any
// application object is made: where no variable names the characters' locale or one names C or
// POSIX, as on a bare system or in a service, this makes the same switch silently, since those
// characters are plain ASCII and nothing is lost. LC_ALL is the user's own choice for every
// category, and is left to Qt; no language setting changes.
void TakeUtf8CharactersForTheCLocale();
