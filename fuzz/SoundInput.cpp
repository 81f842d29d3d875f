/*
 * Writes each fuzz input to disk for the sound code to open, and turns a broken expectation into
 * an abort.
 */
#include "SoundInput.h"

#include "EMCIDeviceError.h"
#include "TempFolder.h"

#include <SDL.h>
#include <cstdlib>
#include <fstream>

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::filesystem::path WriteSoundInput(const char* name, const uint8_t* data, size_t size) {
    // Made at the first call and kept until the program exits, so every input shares it.
    static const TempFolder folder("tovix-fuzz");
    const std::filesystem::path file = folder.Path() / name;
    // Truncating keeps a longer earlier input from leaving its tail behind; the stream closes on
    // return, before the caller opens the file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Require(out.good());
    return file;
}

void TakesItOrSaysWhy(const std::function<void()>& attempt) {
    try {
        attempt();
    } catch (const EMCIDeviceError& error) {
        // An exception of another type is not caught here and so leaves this function.
        Require(error.what()[0] != '\0');
    }
}

void SilenceSdlLog() {
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
}
