/*
 * Checks what the base product editor does by itself: the order of the views in its form and the
 * way a product is published. The second test follows one product from a refused save through the
 * upload to the confirmation, and tries to send it again both during and after the upload.
 */
#include "ViewControllers/SellerProduct/ProductEditorTestSupport.h"

#include "Core/API/Uploads/JurvanProductUploadTask.h"
#include "Core/Model/JurvanProductDraft.h"
#include "Platform/UI/Controls/AlertView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Seller/SellerProduct/ProductEditRules.h"
#include "sample/ReplyHold.h"

namespace {

using Base = ProductEditBaseViewController;

class ProductEditBaseViewControllerTest : public producttest::ProductEditorScreenTest
{
protected:
    // Without a product the editor starts an empty form for a new one.
    Base *editor(const std::shared_ptr<JurvanProduct> &product = nullptr)
    {
        auto *made = new Base;
        made->setShop(shop(QStringLiteral("6003")));
        made->setProduct(product);
        return push(made);
    }
};

} // namespace

TEST_F(ProductEditBaseViewControllerTest, TheFormStacksItsSectionsAndButtonsInOrder)
{
    Base *form = editor();
    const QList<pf::View *> &views = form->subviewsInFlowView();
    ASSERT_EQ(views.size(), 9);
    EXPECT_EQ(views.at(0), form->imageLabel());
    EXPECT_EQ(views.at(1), form->imageTextView());
    EXPECT_EQ(views.at(3), form->titleTextView());
    EXPECT_EQ(views.at(5), form->contentTextView());
    EXPECT_EQ(views.at(6), form->previewButton());
    EXPECT_EQ(views.at(7), form->saveButton());
    EXPECT_EQ(form->titleLabel()->text(), QStringLiteral("商品名称(0/30)"));
    EXPECT_EQ(form->imageTextView()->frame().height(), ProductEditPictures::kEmptyBoxHeight);
    // Gaps between neighbours are allowed, but no view may start above the bottom of the one
    // before it.
    for (int i = 1; i < views.size(); ++i)
        EXPECT_GE(views.at(i)->frame().top(), views.at(i - 1)->frame().bottom()) << i;
}

TEST_F(ProductEditBaseViewControllerTest, AProductIsPublishedOnceAndAnnounced)
{
    Base *form = editor();
    type(form->titleTextView(), QStringLiteral("高山蜜桔"), form);
    // The title is filled in, so the missing picture is what stops this save.
    form->saveButtonTapped();
    EXPECT_EQ(takeAlert(), ProductEditRules::NoImageAlert);
    addPictures(form, 2);

    // Holds back the reply, so the editor can be examined while the request is under way. It must
    // exist before the save, or the reply might arrive first.
    sample::ReplyHold held(server, QStringLiteral("/api/order/createProduct"));
    form->saveButtonTapped();
    EXPECT_TRUE(toastShows(Base::UploadingToast));
    ASSERT_TRUE(waitUntil([&] { return !requestsTo(QStringLiteral("order/createProduct")).isEmpty(); }));
    EXPECT_FALSE(form->saveButton()->isEnabled());
    // Calls the handler directly, past the disabled button, so the handler itself has to ignore a
    // save that is already running.
    form->saveButtonTapped();
    held.release();
    ASSERT_TRUE(waitUntil([&] { return !confirmed.isEmpty(); }));
    EXPECT_TRUE(toastShows(Base::UploadSucceedToast));
    EXPECT_EQ(requestsTo(QStringLiteral("order/createProduct")).size(), 1);
    ASSERT_TRUE(confirmedProduct());
    EXPECT_EQ(confirmedProduct()->name, QStringLiteral("高山蜜桔"));
    EXPECT_FALSE(confirmed.last().object().isValid()) << "a new product has no original";
    EXPECT_EQ(top(), form) << "the opener decides what follows";
    EXPECT_TRUE(form->isPublished());
    EXPECT_FALSE(form->saveButton()->isEnabled());
    // Skips the checks of the save button as well: a published product must not be sent again from
    // here either.
    form->startUploadData();
    EXPECT_EQ(requestsTo(QStringLiteral("order/createProduct")).size(), 1) << "a saved product goes out once";
}
