/*
 * Sets up the shared floor-comment list for a shop: the constructor gives the base its target and
 * notification, and subjectId supplies the shop's id.
 */
#include "ViewControllers/Shop/ShopCommentsListViewController.h"

#include "Core/Model/JurvanShop.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

namespace {

using Init = ScreenRequest::Initializer;

// Both accepted initializers take the same path; any other gives null and so no screen.
std::unique_ptr<ShopCommentsListViewController> makeShopCommentsList(const ScreenRequest &request)
{
    if (request.initializer != Init::WithForm
        && request.initializer != Init::Plain)
        return nullptr;
    auto screen = std::make_unique<ShopCommentsListViewController>();
    screen->setFormRecord(request.record);
    return screen;
}

JV_REGISTER_SCREEN_MADE_BY(ShopCommentsListViewController, makeShopCommentsList)

} // namespace

ShopCommentsListViewController::ShopCommentsListViewController(QObject *parent)
    : FloorCommentsListViewController({ForumCommentBar::Target::Shop,
                                       JurvanShopCommentsListViewControllerDidCommentNotification, false},
                                      parent)
{
}

pf::CodingPtr ShopCommentsListViewController::formRecord() const
{
    return m_form;
}

// A null record or one that is not a shop clears the shop held before, after which subjectId is
// empty.
void ShopCommentsListViewController::setFormRecord(const pf::CodingPtr &record)
{
    m_form = std::dynamic_pointer_cast<JurvanShop>(record);
}

QString ShopCommentsListViewController::subjectId() const
{
    return m_form ? m_form->formId : QString();
}
