#pragma once

#include <memory>

class JurvanArticle;
class QObject;

namespace pf {
class ViewController;
} // namespace pf

// The screen a second-hand post opens in: the article routing's screen, except that a forum post
// page (or a subclass) and the plain article page (that very class, not a subclass, told by the
// meta-object) give way to the second-hand post page. GUI thread.
class SecondhandPostOpening
{
public:
    SecondhandPostOpening() = delete;

    static bool givesWayToSecondhandPage(const QObject &screen);
    // Hides the bottom bar when pushed; nullptr for no post or when no screen builds.
    static std::unique_ptr<pf::ViewController> screenFor(const std::shared_ptr<JurvanArticle> &article);
};
