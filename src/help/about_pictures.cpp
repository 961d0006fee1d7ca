#include "help/about_pictures.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterAboutPictures() { Q_INIT_RESOURCE(about_pictures); }

namespace edsac {

QImage LoadAboutPicture(const QString& resource) {
    static const bool registered = (RegisterAboutPictures(), true);
    (void)registered;
    return QImage(resource);
}

}  // namespace edsac
