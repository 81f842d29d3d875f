// The programs the sound-server tests start: a program that cannot start says why, in the
// system's words, and not only that it is missing.
#include "ChildProcess.h"
#include "Environment.h"
#include "NamedRow.h"
#include "SoundFiles.h"
#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// A file in `folder` that is no program: text without the mark of a script, and `executable`
// or not.
fs::path NoProgram(const fs::path& folder, bool executable) {
    const fs::path file = folder / "tool";
    WriteFile(file, "not a program\n");
    fs::permissions(file, executable ? fs::perms::owner_read | fs::perms::owner_exec
                                     : fs::perms::owner_read);
    return file;
}

// The text of the error `run` raises, or none.
std::optional<std::string> ErrorOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return std::nullopt;
}

struct StartCase : NamedRow {
    std::function<fs::path(const fs::path& folder)> program;
    const char* reason;
};

class Start : public testing::TestWithParam<StartCase> {
protected:
    TempFolder folder_{"tovix-child"};
};

TEST_P(Start, FailsWithTheSystemsReason) {
    const fs::path program = GetParam().program(folder_.Path());
    const auto error = ErrorOf(
        [&] { ChildProcess child({program.string()}, {}, -1, folder_.Path() / "log.txt"); });
    ASSERT_TRUE(error.has_value()) << "started";
    EXPECT_EQ(*error, "cannot start " + program.string() + ": " + GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    ChildProcess, Start,
    testing::Values(StartCase{"missing", [](const fs::path& folder) { return folder / "tool"; },
                              "No such file or directory"},
                    StartCase{"not_executable",
                              [](const fs::path& folder) { return NoProgram(folder, false); },
                              "Permission denied"},
                    StartCase{"of_no_format_the_system_runs",
                              [](const fs::path& folder) { return NoProgram(folder, true); },
                              "Exec format error"}),
    RowName);

TEST(ChildProcess, AProgramThatStartsRunsUntilItEnds) {
    const TempFolder folder("tovix-child");
    ChildProcess child({ProgramOnPath("sleep"), "0.2"}, {}, -1, folder.Path() / "log.txt");
    EXPECT_TRUE(child.Running());
    child.Stop();
    EXPECT_FALSE(child.Running());
}

// Sets PATH to one folder for as long as it lives.
class PathOf {
public:
    explicit PathOf(const fs::path& folder) {
        if (const char* path = std::getenv("PATH")) {
            saved_ = path;
        }
        SetEnvironment("PATH", folder.string());
    }
    ~PathOf() {
        if (saved_) {
            SetEnvironment("PATH", *saved_);
        } else {
            UnsetEnvironment("PATH");
        }
    }
    PathOf(const PathOf&) = delete;
    PathOf& operator=(const PathOf&) = delete;

private:
    std::optional<std::string> saved_;
};

TEST(ProgramOnPath, SaysWhyAFileOfTheNameCannotRun) {
    const TempFolder folder("tovix-child");
    const fs::path file = NoProgram(folder.Path(), false);
    const PathOf path(folder.Path());
    EXPECT_EQ(ErrorOf([] { ProgramOnPath("tool"); }),
              "cannot run " + file.string() + ": Permission denied");
    EXPECT_EQ(ErrorOf([] { ProgramOnPath("other-tool"); }), "other-tool is not installed");
}

} // namespace
