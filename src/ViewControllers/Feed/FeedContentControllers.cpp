#include "ViewControllers/Feed/FeedContentControllers.h"

#include "ViewControllers/Feed/CardFlowViewController.h"
#include "ViewControllers/Feed/FeedsViewController.h"
#include "ViewControllers/Feed/ImageFlowViewController.h"
#include "ViewControllers/Feed/ListMode/FeedsListTableViewController.h"

std::unique_ptr<pf::ViewController> FeedContentControllers::make(int layoutType)
{
    if (layoutType & FeedsViewController::CardFlowLayout)
        return std::make_unique<CardFlowViewController>();
    if (layoutType & FeedsViewController::ListLayout)
        return std::make_unique<FeedsListTableViewController>();
    if (layoutType & FeedsViewController::ImageFlowLayout)
        return std::make_unique<ImageFlowViewController>();
    return nullptr;
}

bool FeedContentControllers::fits(const pf::ViewController *controller, int layoutType)
{
    if (layoutType & FeedsViewController::CardFlowLayout)
        return qobject_cast<const CardFlowViewController *>(controller) != nullptr;
    if (layoutType & FeedsViewController::ListLayout)
        return qobject_cast<const FeedsListTableViewController *>(controller) != nullptr;
    if (layoutType & FeedsViewController::ImageFlowLayout)
        return qobject_cast<const ImageFlowViewController *>(controller) != nullptr;
    return false;
}
