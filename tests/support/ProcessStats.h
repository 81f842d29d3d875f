#pragma once

// What the system tells of this process's own resources: for the tests that check a sound leaves
// nothing behind, and that the sound module is loaded only when it is wanted. Plain C++, for the
// tests that run without Qt.

#include <cstddef>
#include <filesystem>

// How many files of the file system this process has open: a sound that was read must leave none
// of its own open. Event counters, pipes and sockets are left out: threads make them for
// themselves, such as each of Qt's pooled painting threads once it has started, which under load
// can be some time after Qt started it.
size_t OpenFiles();

// The most memory this process has held in RAM at once since it started, in bytes.
size_t PeakResidentBytes();

// Whether a library of this file name, such as the sound module, is loaded in this process.
bool LibraryLoaded(const std::filesystem::path& fileName);
