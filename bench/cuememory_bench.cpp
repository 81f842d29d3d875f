// The game's peak memory while Sound is ticked and a wrong answer's cue plays a file of a minute,
// or is refused one that once took gigabytes (closing the error box), or with no cue at all;
// prints the process's peak resident memory in KiB. The cue plays through SDL's disk driver into
// a scratch file, as fast as the mixer goes.
//   cuememory_bench idle         no cue: Sound ticked and a sum set
//   cuememory_bench stereo96k    a minute of 16-bit stereo wave at 96 kHz, played
//   cuememory_bench channels6    a minute of 16-bit 6-channel wave at 8 kHz, played
//   cuememory_bench sparse       a 2 GiB wave file with a true header, taking no room on the disk
//   cuememory_bench long         twenty minutes of 8-bit 8 kHz wave in 10 MB
#include "BoxCloser.h"
#include "SoundFiles.h"
#include "TApplication.h"
#include "TempFolder.h"
#include "Unit1.h"

#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <sys/resource.h>

namespace {

void MakeSparseWave(const std::filesystem::path& file) {
    constexpr uint32_t Size = 0x80000000u;
    WriteFile(file, WaveHeader(Size - 44, 44100));
    std::filesystem::resize_file(file, Size);
}

void MakeLongWave(const std::filesystem::path& file) {
    constexpr uint32_t Bytes = 8000 * 60 * 20;
    std::string header = WaveHeader(Bytes, 8000);
    header[32] = 1;                                        // one byte a frame
    header[34] = 8;                                        // eight bits a sample
    header.replace(28, 4, std::string("\x40\x1f\0\0", 4)); // 8000 bytes a second
    WriteFile(file, header);
    std::filesystem::resize_file(file, header.size() + Bytes);
}

// A minute of silent 16-bit wave, taking no room on the disk.
void MakeMinute(const std::filesystem::path& file, uint32_t rate, uint16_t channels) {
    const uint32_t frameBytes = 2u * channels;
    const uint32_t bytes = 60 * rate * frameBytes;
    std::string header = WaveHeader(bytes, rate);
    auto put = [&header](size_t at, uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            header[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFFu);
        }
    };
    put(22, channels, 2);
    put(28, rate * frameBytes, 4);
    put(32, frameBytes, 2);
    WriteFile(file, header);
    std::filesystem::resize_file(file, header.size() + bytes);
}

struct Kind {
    std::string_view name;
    void (*make)(const std::filesystem::path& file); // none for no cue
    bool refused;
};

const Kind Kinds[] = {
    {"idle", nullptr, false},
    {"stereo96k", [](const std::filesystem::path& file) { MakeMinute(file, 96000, 2); }, false},
    {"channels6", [](const std::filesystem::path& file) { MakeMinute(file, 8000, 6); }, false},
    {"sparse", MakeSparseWave, true},
    {"long", MakeLongWave, true},
};

} // namespace

int main(int argc, char* argv[]) {
    const std::string_view name = argc > 1 ? argv[1] : "";
    const Kind* kind = nullptr;
    for (const Kind& each : Kinds) {
        kind = each.name == name ? &each : kind;
    }
    if (kind == nullptr) {
        std::cerr << "usage: cuememory_bench idle|stereo96k|channels6|sparse|long\n";
        return 2;
    }
    PlayIntoScratchFile();
    TApplication application(argc, argv);
    const TempFolder folder("tovix-cuememory");
    if (kind->make != nullptr) {
        kind->make(folder.Path() / "wrong.wav");
    }

    TForm1 form({folder.Path()});
    form.show();
    const BoxCloser closer;
    QTimer::singleShot(0, [&] {
        form.CheckBox1->setChecked(true);
        form.BtnBegin->click();
        form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer() + 1);
        if (kind->make != nullptr) {
            form.BtnGo->click();
        }
    });
    // Once the cue, if any, is over.
    QTimer over;
    QObject::connect(&over, &QTimer::timeout, [&form] {
        if (!form.CueUnderWay()) {
            TApplication::quit();
        }
    });
    over.start(10);
    TApplication::exec();
    if (closer.Seen().size() != (kind->refused ? 1 : 0)) {
        std::cerr << (kind->refused ? "the file did not fail with one error box\n"
                                    : "the file did not play without a box\n");
        return 1;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::cout << usage.ru_maxrss << '\n';
    return 0;
}
