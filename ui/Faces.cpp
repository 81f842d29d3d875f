#include "Faces.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <utility>

namespace {

// DejaVu Sans keeps the window font's 13-pixel line at 11 pixels; Liberation Serif has the
// metrics of Times New Roman.
constexpr std::pair<const char*, const char*> StandIns[] = {
    {"MS Sans Serif", "DejaVu Sans"},
    {"Times New Roman", "Liberation Serif"},
};

bool IsInstalled(const QString& family) {
    // Read once: QFontDatabase::hasFamily would ask fontconfig to resolve aliases at every call,
    // which costs more than the fallback search it is meant to spare.
    static const QStringList installed = QFontDatabase::families();
    // A family that several foundries make is listed once for each, as "Family [Foundry]".
    const QString withFoundry = family + QStringLiteral(" [");
    return std::ranges::any_of(installed, [&](const QString& listed) {
        return listed.compare(family, Qt::CaseInsensitive) == 0 ||
               listed.startsWith(withFoundry, Qt::CaseInsensitive);
    });
}

} // namespace

QString InstalledFace(const QString& family) {
    for (const auto& [face, standIn] : StandIns) {
        if (family == QLatin1String(face)) {
            return IsInstalled(family) ? family : QString::fromLatin1(standIn);
        }
    }
    return family;
}
