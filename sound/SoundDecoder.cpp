#include "SoundDecoder.h"

#include "AudioLayerError.h"
#include "EMCIDeviceError.h"
#include "SoundFileView.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace {

// The rates a sound is recorded at lie well within these. A file outside them is broken: a
// rate of 1 Hz makes a small file a sound of hours.
constexpr double LowestSampleRate = 4000;
constexpr double HighestSampleRate = 384000;

[[noreturn]] void CannotPlay(const std::filesystem::path& file, Reason reason) {
    throw EMCIDeviceError(CannotPlayWording, file.string(), std::move(reason));
}

void RefuseUnheardOfRates(const SoundHeader& header, const std::filesystem::path& file) {
    const auto rate = header.sampleRate;
    if (!rate || (*rate >= LowestSampleRate && *rate <= HighestSampleRate)) {
        return;
    }
    const long long lowest = std::llround(LowestSampleRate);
    const long long highest = std::llround(HighestSampleRate);
    // An AIFF rate is a float and may be anything, infinity included.
    if (std::abs(*rate) >= 1e12) {
        //: The reason after "Cannot play %1: ". %1 to %2 are the rates real sounds are recorded
        //: at.
        CannotPlay(file, Reason::Own(SOUND_TEXT("Sound", "its header declares an impossible sample "
                                                         "rate, outside the %1 to %2 Hz of real "
                                                         "sounds"),
                                     {lowest, highest}));
    }
    //: The reason after "Cannot play %1: ". %1 is the rate the file's header declares, %2 to %3
    //: the rates real sounds are recorded at.
    CannotPlay(file, Reason::Own(SOUND_TEXT("Sound", "its header declares a sample rate of %1 Hz, "
                                                     "outside the %2 to %3 Hz of real sounds"),
                                 {std::llround(*rate), lowest, highest}));
}

// What a decoder reads whole: of a wave or an AIFF all but its samples, and of other formats
// their metadata.
void RefuseWhatCannotBeStreamed(SDL_RWops* sound, const SoundHeader& header,
                                const std::filesystem::path& file) {
    long long held = header.metadataBytes;
    if (header.format == SoundFormat::Wave || header.format == SoundFormat::Aiff) {
        held = SDL_RWsize(sound) - (header.samples ? header.samples->bytes : 0);
    }
    if (held > MaxHeldBytes) {
        //: %1 is a sound file, %2 a number of megabytes.
        throw EMCIDeviceError(SOUND_TEXT("Sound", "%1 is too large to play: over %2 MB"),
                              file.string(), std::to_string(MaxHeldBytes >> 20));
    }
}

// A wave whose samples run past the end of its file, as a writer that could not seek back leaves
// it or as a copy cut short does, plays what the file holds: its sizes are cut to the file's
// before its decoder, or the one-minute rule, reads them. An AIFF states its length a second
// time, in frames, so one that promises more than follows stays refused, as does any file that
// holds no sample at all.
SoundFile PlayWhatTheFileHolds(SoundFile sound, SampleData& samples, SoundFormat format,
                               const std::filesystem::path& file) {
    const long long following = std::max(0LL, SDL_RWsize(sound.get()) - samples.start);
    if (samples.bytes <= following) {
        return sound;
    }
    if (format != SoundFormat::Wave || following == 0) {
        //: The reason after "Cannot play %1: ".
        CannotPlay(file, Reason::Own(SOUND_TEXT(
                             "Sound", "its header declares more sound than the file holds")));
    }
    samples.bytes = following;
    SoundFile cut =
        CutWaveSizes(std::move(sound), samples.sizeAt, static_cast<uint32_t>(following));
    if (!cut) {
        CannotPlay(file, AudioLayerError());
    }
    return cut;
}

Reason Damaged() {
    //: The reason after "Cannot play %1: ", whatever the decoder found wrong in the file.
    return Reason::Own(SOUND_TEXT(
        "Sound", "the file is damaged, or its sound is of a kind that cannot be played"));
}

// Why a decoder could not read a file whose first bytes are of its format. Whatever the decoder's
// own words, in English, the file is damaged or of a variant it does not know; only running out
// of memory is another matter.
Reason DecoderError() {
    return AudioLayerRanOutOfMemory() ? AudioLayerError() : Damaged();
}

constexpr int MostChannels = 8;

Mix_MusicType DecoderOf(SoundFormat format) {
    switch (format) {
    case SoundFormat::Wave:
    case SoundFormat::Aiff:
        return MUS_WAV;
    case SoundFormat::OggVorbis:
        return MUS_OGG;
    case SoundFormat::OggOpus:
        return MUS_OPUS;
    case SoundFormat::Flac:
        return MUS_FLAC;
    case SoundFormat::Mp3:
        return MUS_MP3;
    }
    return MUS_NONE;
}

} // namespace

void MusicDeleter::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

DecodableSound OpenDecodableSound(const std::filesystem::path& file) {
    SoundFile sound = OpenSoundFile(file);
    auto header = ReadSoundHeader(sound.get(), MaxHeldBytes);
    if (!header) {
        //: %1 is a sound file.
        throw EMCIDeviceError(SOUND_TEXT("Sound", "%1 is not a wave, AIFF, Ogg, FLAC or MP3 file"),
                              file.string(), "");
    }
    // SDL_mixer 2.6 loses what it made of a FLAC's stream info when the metadata after it is
    // broken: refused here, it never reaches the decoder.
    if (header->broken) {
        CannotPlay(file, Damaged());
    }
    RefuseUnheardOfRates(*header, file);
    // The audio layer counts channels in a byte and plays at most eight.
    if (header->channels && (*header->channels < 1 || *header->channels > MostChannels)) {
        CannotPlay(file, Damaged());
    }
    if (header->samples) {
        sound = PlayWhatTheFileHolds(std::move(sound), *header->samples, header->format, file);
    }
    RefuseWhatCannotBeStreamed(sound.get(), *header, file);
    if (header->format == SoundFormat::Mp3 && header->metadataBytes > 0) {
        sound = SkipLeadingTags(std::move(sound), header->metadataBytes);
        if (!sound) {
            CannotPlay(file, AudioLayerError());
        }
    }
    return {std::move(sound), header->format};
}

Music LoadSound(const DecodableSound& sound, const std::filesystem::path& file) {
    SDL_ClearError(); // some formats fail to load without saying why
    // The file stays ours to close, after the music that reads it.
    Music music(Mix_LoadMUSType_RW(sound.file.get(), DecoderOf(sound.format), 0));
    if (!music) {
        CannotPlay(file, DecoderError());
    }
    const double seconds = Mix_MusicDuration(music.get());
    if (!(seconds > 0)) {
        //: %1 is a sound file.
        throw EMCIDeviceError(SOUND_TEXT("Sound", "%1 does not say how long it lasts"),
                              file.string(), "");
    }
    if (seconds > static_cast<double>(LongestCue.count())) {
        //: %1 is a sound file.
        throw EMCIDeviceError(SOUND_TEXT("Sound", "%1 lasts longer than a minute"), file.string(),
                              "");
    }
    return music;
}
