// The game's peak memory while Sound is ticked and a cue's file is one that once took gigabytes:
// the window plays a wrong answer, whose file is refused or fails within the decoding limits,
// closes the error box and prints the process's peak resident memory in KiB.
//   cuememory_bench sparse   a 2 GiB wave file with a true header, taking no room on the disk
//   cuememory_bench long     twenty minutes of 8-bit 8 kHz wave in 10 MB, which the decoding
//                            limits stop: the most any cue file costs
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

} // namespace

int main(int argc, char* argv[]) {
    const std::string_view kind = argc > 1 ? argv[1] : "";
    if (kind != "sparse" && kind != "long") {
        std::cerr << "usage: cuememory_bench sparse|long\n";
        return 2;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TApplication application(argc, argv);
    const TempFolder folder("tovix-cuememory");
    (kind == "sparse" ? MakeSparseWave : MakeLongWave)(folder.Path() / "wrong.wav");

    TForm1 form({folder.Path()});
    form.show();
    const BoxCloser closer;
    QTimer::singleShot(0, [&] {
        form.CheckBox1->setChecked(true);
        form.BtnBegin->click();
        form.SpinEdit2->SetValue(form.Quiz.CorrectAnswer() + 1);
        form.BtnGo->click();
        TApplication::quit();
    });
    TApplication::exec();
    if (closer.Seen().size() != 1) {
        std::cerr << "the file did not fail with one error box\n";
        return 1;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::cout << usage.ru_maxrss << '\n';
    return 0;
}
