#pragma once

#include <QJsonValue>
#include <QString>

// The splash advertisement of the next launch: the start-up reply names its picture ("splash",
// an image id, or a dictionary with "imageId"); the id is kept per application in the user
// defaults and the picture fetched into the image cache, so that the next launch shows it only
// when it is already there. GUI thread.
class SplashAdvertisement
{
public:
    SplashAdvertisement() = delete;

    // The picture id the reply's value names; null when none.
    static QString imageIdOf(const QJsonValue &splash);
    // Keeps the id (an empty one forgets the advertisement) and fetches its picture.
    static void keepNext(const QString &imageId);
    // The id kept for this launch; null when none.
    static QString imageIdForLaunch();
};
