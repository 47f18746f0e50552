#include "ViewControllers/Feed/FeedColumnContainer.h"

#include "Core/Model/JurvanClip.h"
#include "Platform/Foundation/Coding.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Feed/JVNavigationBarViewController.h"

std::unique_ptr<JVNavigationBarViewController> FeedColumnContainer::make(const std::shared_ptr<JurvanClip> &clip,
                                                                          int leftButtonType)
{
    if (!clip)
        return nullptr;
    auto feeds = ScreenByName::make(QStringLiteral("FeedsViewController"));
    if (!feeds)
        return nullptr;
    // The column also sets the feed's source and layout.
    ScreenByName::set(feeds.get(), "clip", QVariant::fromValue(pf::CodingPtr(clip)));
    auto container = std::make_unique<JVNavigationBarViewController>(feeds.release());
    container->setTitle(clip->name);
    container->setLeftNaviButtonType(leftButtonType);
    ScreenByName::set(container->controller(), "navigationBar", QVariant::fromValue<QObject *>(container->navigationBar()));
    return container;
}
