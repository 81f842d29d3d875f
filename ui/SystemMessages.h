#pragma once

#include <QString>
#include <optional>
#include <string>

// The language of the C library's messages, which give the system's reasons in the error box
// ("No such file or directory"), set to the program's own while this object lives, so that a box
// never mixes two languages; the previous setting comes back when it goes. The environment is
// changed under Qt's lock, which Qt's own readers of it take too.
class SystemMessages {
public:
    // `language` as in the translations' file names ("de", "pt_BR"); empty for English.
    explicit SystemMessages(const QString& language);
    ~SystemMessages();
    SystemMessages(const SystemMessages&) = delete;
    SystemMessages& operator=(const SystemMessages&) = delete;

private:
    std::string locale_;                    // the messages locale before
    std::optional<std::string> language_;   // LANGUAGE before, if it was set
    std::optional<std::string> characters_; // LC_CTYPE before, if it was changed
};
