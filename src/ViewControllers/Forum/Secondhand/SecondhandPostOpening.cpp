/*
 * Lets the general routing build a screen for the post, then keeps it or swaps it for the
 * second-hand page according to its kind.
 */
#include "ViewControllers/Forum/Secondhand/SecondhandPostOpening.h"

#include "Core/Routing/JurvanArticleUIViewController.h"
#include "ViewControllers/Forum/Secondhand/JurvanSHArticleDetailViewController.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardRouting.h"

bool SecondhandPostOpening::givesWayToSecondhandPage(const QObject &screen)
{
    return ColumnBoardRouting::isForumPostPage(&screen) || ColumnBoardRouting::isPlainArticlePage(&screen);
}

std::unique_ptr<pf::ViewController> SecondhandPostOpening::screenFor(const std::shared_ptr<JurvanArticle> &article)
{
    if (!article)
        return nullptr;
    std::unique_ptr<QObject> made = JurvanArticleUIViewController::controller(article);
    if (!made)
        return nullptr;
    std::unique_ptr<pf::ViewController> screen;
    // The routed screen serves only to tell the kind here; made still owns it and destroys it on
    // return.
    if (givesWayToSecondhandPage(*made)) {
        auto page = std::make_unique<JurvanSHArticleDetailViewController>();
        page->setArticle(article);
        screen = std::move(page);
    } else if (auto *viewController = qobject_cast<pf::ViewController *>(made.get())) {
        // Ownership moves only after the cast succeeded; an object that is no view controller
        // stays with made, and the result is nullptr.
        made.release();
        screen.reset(viewController);
    }
    if (screen)
        screen->setHidesBottomBarWhenPushed(true);
    return screen;
}
