#pragma once

#include <QString>
#include <memory>

// The language of the system's messages, which give the system's reasons in the error box
// ("No such file or directory"), set to the program's own while this object lives, so that a box
// never mixes two languages; the previous setting comes back when it goes. Each system keeps
// that setting its own way: the C library's messages locale and gettext's LANGUAGE on Linux, the
// thread's user interface language on Windows.
class SystemMessages {
public:
    // `language` as in the translations' file names ("de", "pt_BR"); empty for English.
    explicit SystemMessages(const QString& language);
    ~SystemMessages();
    SystemMessages(const SystemMessages&) = delete;
    SystemMessages& operator=(const SystemMessages&) = delete;

private:
    // The setting before, as the system keeps it.
    struct Previous;
    std::unique_ptr<Previous> previous_;
};
