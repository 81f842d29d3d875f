#include "Faces.h"

#include <QFontDatabase>
#include <QStringList>
#include <utility>

namespace {

// DejaVu Sans keeps the window font's 13-pixel line at 11 pixels; Liberation Serif has the
// metrics of Times New Roman.
constexpr std::pair<const char*, const char*> StandIns[] = {
    {"MS Sans Serif", "DejaVu Sans"},
    {"Times New Roman", "Liberation Serif"},
};

} // namespace

QString InstalledFace(const QString& family) {
    // Read once: QFontDatabase::hasFamily would ask fontconfig to resolve aliases at every call,
    // which costs more than the fallback search it is meant to spare.
    static const QStringList installed = QFontDatabase::families();
    for (const auto& [face, standIn] : StandIns) {
        if (family == QLatin1String(face)) {
            return installed.contains(family, Qt::CaseInsensitive) ? family
                                                                   : QString::fromLatin1(standIn);
        }
    }
    return family;
}
