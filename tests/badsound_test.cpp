// Broken sound files played by the real window with Sound ticked: each cue gives the error box
// with a text that names the cue's file and what is wrong with it, in the player's words, and
// the game goes on, scoring as if the sounds were fine.
#include "BoxCloser.h"
#include "BrokenSoundFiles.h"
#include "NamedRow.h"
#include "ProcessStats.h"
#include "SoundFiles.h"
#include "Unit1.h"
#include "WindowDriver.h"

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <span>
#include <string>

namespace {

namespace fs = std::filesystem;

class BadSoundGame : public testing::TestWithParam<BrokenSoundFile> {
protected:
    BadSoundGame() : form_({Folder()}) {}

    void SetUp() override {
        PlayIntoFile(Heard());
        for (const char* cue : {"right.wav", "wrong.wav", "cheat.wav"}) {
            GetParam().make(Folder() / cue);
        }
        ASSERT_TRUE(ShowActive(form_));
        form_.CheckBox1->setChecked(true);
    }

    fs::path Folder() const { return folder_.path().toStdString(); }
    // What the disk driver plays into, made when a cue opens the device.
    fs::path Heard() const { return Folder() / "heard.raw"; }

    QTemporaryDir folder_; // made before the window that looks in it
    TForm1 form_;
    BoxCloser closer_;
};

// What the whole game may take with any sound file, SDL and its libraries loaded. The test's own
// making of the files whose tags are just over 16 MB counts in the process's peak too, and Wine
// adds tens of megabytes of its own to a Windows program's.
constexpr size_t MostMemory = 200u << 20;

TEST_P(BadSoundGame, EachCueShowsTheErrorBoxAndTheGameGoesOn) {
    const BrokenSoundFile& row = GetParam();
    const size_t filesBefore = OpenFiles();

    CueGame game;
    game.afterName = row.afterName;
    // Each box names its cue's file where it lies, in the sounds folder the window was given.
    game.play = [&](const char* cue, const std::function<void()>& click) {
        const qsizetype boxes = closer_.Seen().size();
        click();
        ASSERT_EQ(closer_.Seen().size(), boxes + 1) << cue;
        const QString text = closer_.Seen().back().text;
        EXPECT_TRUE(text.contains(QString::fromStdString((Folder() / cue).string())))
            << text.toStdString();
    };
    PlayAGame(form_, closer_, game);

    EXPECT_EQ(fs::exists(Heard()), row.opensDevice);
    EXPECT_EQ(OpenFiles(), filesBefore);
#ifndef __SANITIZE_ADDRESS__ // which keeps freed memory aside to catch its use
    EXPECT_LT(PeakResidentBytes(), MostMemory);
#endif
}

INSTANTIATE_TEST_SUITE_P(Sound, BadSoundGame, testing::ValuesIn(BrokenSoundFiles()), RowName);

} // namespace
