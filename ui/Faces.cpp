#include "Faces.h"

#include "FaceChoices.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <iterator>

namespace {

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

QString ChosenFace(const QString& family, const std::function<bool(const QString&)>& installed) {
    for (const FaceChoice& choice : FaceChoices()) {
        if (family == QLatin1String(choice.family)) {
            for (const char* face : choice.faces) {
                if (installed(QString::fromLatin1(face))) {
                    return QString::fromLatin1(face);
                }
            }
            return QString::fromLatin1(std::end(choice.faces)[-1]);
        }
    }
    return family;
}

QString InstalledFace(const QString& family) {
    return ChosenFace(family, IsInstalled);
}
