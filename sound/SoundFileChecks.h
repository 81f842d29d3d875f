#pragma once

#include <filesystem>
#include <system_error>

// What every system's opening of a sound file refuses, and how it says so.

enum class FileKind { Regular, Folder, Device, PipeOrSocket };

// Refuses anything but a regular file: a device or a pipe may never end, or block the reader.
void RequireRegularFile(FileKind kind, const std::filesystem::path& path);

// Refuses a file of no bytes.
void RequireContent(long long bytes, const std::filesystem::path& path);

// Raises "Couldn't open <path>: <reason>" with the system's reason for `error`, or the audio
// layer's when `error` is empty.
[[noreturn]] void FailToOpen(const std::filesystem::path& path, std::error_code error);

// Raises "Couldn't read <path>: <reason>", as FailToOpen.
[[noreturn]] void FailToRead(const std::filesystem::path& path, std::error_code error);
