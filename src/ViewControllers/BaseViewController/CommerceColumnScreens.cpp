#include "ViewControllers/BaseViewController/CommerceColumnScreens.h"

#include "Core/Model/JurvanClip.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"

namespace {

enum CommerceSub { CouponFeed = 3, CommerceColumn = 4, CommerceColumnWithoutSegments = 5 };

} // namespace

bool CommerceColumnScreens::isCommerceColumn(const JurvanClip &clip)
{
    return clip.sub == CouponFeed || clip.sub == CommerceColumn || clip.sub == CommerceColumnWithoutSegments;
}

std::unique_ptr<pf::ViewController> CommerceColumnScreens::make(const std::shared_ptr<JurvanClip> &clip)
{
    if (!clip || !isCommerceColumn(*clip))
        return nullptr;
    std::unique_ptr<pf::ViewController> screen;
    if (clip->sub == CouponFeed) {
        screen = ScreenByName::make(QStringLiteral("CouponFeedListViewController"));
        ScreenByName::set(screen.get(), "clip", QVariant::fromValue(pf::CodingPtr(clip)));
    } else {
        screen = ScreenByName::makeWithRecord(QStringLiteral("CommercialColumnViewController"),
                                              ScreenRequest::Initializer::WithClip, clip);
        ScreenByName::set(screen.get(), "leftNaviButtonType", JVNavigationBar::Back);
        ScreenByName::set(screen.get(), "segmentedBarHidden", clip->sub == CommerceColumnWithoutSegments);
    }
    if (screen)
        screen->setHidesBottomBarWhenPushed(true);
    return screen;
}
