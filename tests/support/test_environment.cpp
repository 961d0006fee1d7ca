/*
 * Fixes the process environment that Qt, fontconfig, SDL and the C library read when they start,
 * which is why the constructor has to run first. AddFonts comes later because Qt's font database
 * needs the application object. The folders lie inside home_, which deletes them when the object
 * goes, so it must outlive the tests.
 */
#include "test_environment.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "fonts/carried_faces.h"

namespace edsac::test {

namespace {

void SetFolder(const char* variable, const QString& path) {
    QDir().mkpath(path);
    qputenv(variable, QFile::encodeName(path));
}

}  // namespace

TestEnvironment::TestEnvironment() {
    qputenv("FONTCONFIG_FILE", EDSAC_FONTS_DIR "/fonts.conf");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    qputenv("TZ", "UTC");
    // The C library may have read the old zone already; this makes it take TZ again.
    tzset();
    qputenv("SDL_AUDIODRIVER", "dummy");
    for (const char* desktop : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                                "QT_ENABLE_HIGHDPI_SCALING", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"})
        qunsetenv(desktop);

    if (!home_.isValid()) return;
    const QString home = home_.path();
    SetFolder("HOME", home);
    SetFolder("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    SetFolder("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    SetFolder("XDG_STATE_HOME", home + QStringLiteral("/.local/state"));
    SetFolder("XDG_CACHE_HOME", home + QStringLiteral("/.cache"));
    SetFolder("XDG_RUNTIME_DIR", home + QStringLiteral("/runtime"));
    // Qt warns of a runtime folder that others can enter, so only the owner may.
    QFile::setPermissions(home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestEnvironment::AddFonts() const {
    const QStringList failed = AddCarriedFaces();
    if (failed.isEmpty()) return;
    std::fprintf(stderr, "cannot add the fonts %s\n", qPrintable(failed.join(QLatin1Char(' '))));
    std::exit(1);
}

}  // namespace edsac::test
