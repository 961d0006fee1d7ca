#include "fonts/carried_faces.h"

#include <QFontDatabase>
#include <QString>

#include "fonts/carried_font.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterCarriedFaceResources() { Q_INIT_RESOURCE(carried_faces); }

namespace edsac {

namespace {

// Besides the monospaced face, which is the program's own (carried_font.h).
const char* const kFaces[] = {
    ":/fonts/LiberationSerif-Regular.ttf", ":/fonts/LiberationSerif-Bold.ttf", ":/fonts/LiberationSerif-Italic.ttf",
    ":/fonts/LiberationSans-Regular.ttf",  ":/fonts/LiberationSans-Bold.ttf",  ":/fonts/DejaVuSerif.ttf",
};

}  // namespace

QStringList AddCarriedFaces() {
    static const QStringList failed = [] {
        RegisterCarriedFaceResources();
        QStringList names;
        if (CarriedMonospacedFamily().isEmpty()) names.append(QStringLiteral(":/fonts/LiberationMono-Regular.ttf"));
        for (const char* face : kFaces)
            if (QFontDatabase::addApplicationFont(QLatin1String(face)) < 0) names.append(QLatin1String(face));
        return names;
    }();
    return failed;
}

}  // namespace edsac
