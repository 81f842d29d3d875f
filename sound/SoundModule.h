#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

// What the player asks of the sound module, the one part of Tovix that links SDL2 and SDL2_mixer.
// The module is loaded only when sounds are wanted, so that a child's game opens without loading
// SDL and the forty-odd libraries it pulls in (sound servers, synthesisers, codecs).

// One sound on an open device, for as long as this object lives; destroying it stops the sound
// and has the device and SDL's audio closed off the caller's thread, once the end of a sound that
// has finished is heard.
class OpenSound {
public:
    virtual ~OpenSound() = default;

    // Starts the sound from its beginning; false when the mixer cannot play it.
    virtual bool Start() = 0;
    // A start has succeeded on this device.
    virtual bool Started() const = 0;
    // The latest start is playing, a paused playback included.
    virtual bool IsPlaying() const = 0;
    // How much of the sound the device has taken from the mixer since it opened. It grows for as
    // long as the sound plays, however slowly the device takes it, and no more while the sound
    // is paused or the device has stopped taking any, as with a sound server that hangs.
    virtual uint64_t BytesMixed() const = 0;
};

// An audio device, open for as long as this object lives. Destroying it closes the device, which
// a sound server may keep waiting.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
};

// Opens the devices the module plays on. The module has its own, on SDL; a test hands it one that
// wraps that one, as a device that is slow to open or to close.
class DeviceMaker {
public:
    // Raises EMCIDeviceError, in words that name the device, when it cannot be opened.
    virtual std::unique_ptr<AudioOutput> Open() const = 0;

protected:
    ~DeviceMaker() = default;
};

class SoundModule {
public:
    // Checks the file's header, then opens a device from `devices` and prepares the sound to
    // stream. Raises EMCIDeviceError, with nothing left open, when any of these fails.
    virtual std::unique_ptr<OpenSound> Open(const std::filesystem::path& file,
                                            const DeviceMaker& devices) const = 0;
    // The module's own devices.
    virtual const DeviceMaker& Devices() const = 0;
    // The device of a sound that has gone is still being closed; Open waits for it.
    virtual bool DeviceClosing() const = 0;
    // Returns once the device of a sound that has gone is closed.
    virtual void FinishClosing() const = 0;

protected:
    ~SoundModule() = default;
};

// The module's one exported function. The version in its name makes a module left from another
// build fail to load with a clear text instead of being called through an interface it lacks.
inline constexpr const char* SoundModuleEntry = "tovix_sound_module_v4";
extern "C" const SoundModule* tovix_sound_module_v4();
