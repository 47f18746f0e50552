#pragma once

#include <QJsonValue>
#include <QList>

#include <memory>
#include <optional>

class JurvanArticle;
class JurvanHeadline;

// The half-rectangle headline advertisements of the tile-grid home and the articles they open:
// read from the start-up reply's "hl" list (each entry a headline with its "article"), archived
// in the feeds folder under their two names, and read back at the next launch into the
// application state. Reading the reply touches no shared state; the rest is GUI thread only.
class HalfRectHeadlineAds
{
public:
    using HeadlineList = QList<std::shared_ptr<JurvanHeadline>>;
    using ArticleList = QList<std::shared_ptr<JurvanArticle>>;

    struct Ads
    {
        HeadlineList headlines;
        ArticleList articles;
    };

    HalfRectHeadlineAds() = delete;

    // Nil unless the value is a list; headlines without a picture are left out.
    static std::optional<Ads> read(const QJsonValue &list);
    // Archives both lists and puts them into the application state.
    static void dispose(const Ads &ads);
    // The archived lists into the application state (empty when there are none).
    static void restore();
};
