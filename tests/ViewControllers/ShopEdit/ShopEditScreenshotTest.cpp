// The shop editor drawn offscreen at 320 × 568 to build/tests/screenshots/shop-edit-*.png, in the
// blue theme; each shot also checks what it shows.
#include "ViewControllers/ShopEdit/ShopEditTestSupport.h"

#include "Core/Model/JurvanFormContact.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/Scrolling/PagingGridView.h"
#include "UICommon/Input/MyTextView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/ColourContrast.h"
#include "ViewControllers/Seller/ShopEdit/ShopEditRules.h"

namespace {

// Holds the blue theme for as long as a test lives. The constructor sets it before the test body
// builds an editor, so the views are made under the right colours.
class ShopEditScreenshotTest : public shopedittest::ShopEditScreenTest
{
protected:
    ShopEditScreenshotTest() { JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01")); }
    ~ShopEditScreenshotTest() override
    {
        // The skin manager is shared by the whole process, so a theme left set here would colour
        // the screens of tests that run later.
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
    }

    // Without a shop the editor opens as a new form. The title is passed on because it is part of
    // the picture and of the texts looked for.
    ShopEditViewController *open(int flowType, const QString &title, const std::shared_ptr<JurvanShop> &shop = nullptr)
    {
        ShopEditViewController *editor = openEditor(flowType, shop, QStringLiteral("aming"), title);
        rest(editor);
        return editor;
    }
    // Waits, lays out, then waits again, since the layout pass can itself set views moving. A shot
    // or a frame read before the second wait could catch a half-finished state.
    void rest(ShopEditViewController *editor)
    {
        EXPECT_TRUE(uitest::waitForRest(&window()));
        editor->view()->layoutIfNeeded();
        EXPECT_TRUE(uitest::waitForRest(&window()));
    }
    void scrollTo(ShopEditViewController *editor, pf::View *row)
    {
        // Brings the row's top edge to the top of the visible form. The row's frame is used
        // directly as an offset, which only works for rows placed straight into the scroll view's
        // content.
        editor->scrollView()->setContentOffset(QPointF(0, row->frame().top()));
        rest(editor);
    }
    // The message switch is off, the opposite of what a new form starts with, and the position is
    // set, so both can be told apart from defaults in the shots.
    static std::shared_ptr<JurvanShop> filledShop()
    {
        auto shop = std::make_shared<JurvanShop>();
        shop->formId = QStringLiteral("6003");
        shop->title = QStringLiteral("云溪鲜果行");
        shop->memo = QStringLiteral("当季水果，当天送达。满五十元城区免费配送。");
        shop->owner = std::make_shared<JurvanFormContact>();
        shop->owner->name = QStringLiteral("阿明");
        shop->owner->tel = QStringLiteral("13905760001");
        shop->owner->address = QStringLiteral("城南桂花巷 12 号");
        shop->clipId = QStringLiteral("120");
        shop->clipName = QStringLiteral("商家");
        shop->openTime = QStringLiteral("08:30");
        shop->closeTime = QStringLiteral("20:00");
        shop->msg = false;
        shop->lat = QStringLiteral("28.654321");
        shop->lng = QStringLiteral("121.412345");
        shop->imageId = QStringLiteral("shop.640.640.0.9");
        // serverPictures hands out its images under their base type but creates each one as a
        // JurvanImage, which is what makes the static cast valid.
        for (const auto &picture : serverPictures(5))
            shop->pics.append(std::static_pointer_cast<JurvanImage>(picture));
        return shop;
    }
};

} // namespace

TEST_F(ShopEditScreenshotTest, CreatingAShop)
{
    ShopEditViewController *editor = open(3, QStringLiteral("创建店铺"));
    writeShot(QStringLiteral("shop-edit-create"));
    EXPECT_TRUE(uitest::showsTexts(editor->view(), {QStringLiteral("创建店铺"), QStringLiteral("栏目"),
                                                    QStringLiteral("请选择一个栏目"), QStringLiteral("二级栏目:"),
                                                    QStringLiteral("无二级栏目"), QStringLiteral("店铺名"),
                                                    QStringLiteral("请输入店铺名（必填）"), QStringLiteral("店铺头像")}));
    EXPECT_EQ(editor->imageTextView()->frame().height(), ShopEditViewController::kPictureBoxHeight);

    scrollTo(editor, editor->contactAddressTextView());
    writeShot(QStringLiteral("shop-edit-create-contact"));
    EXPECT_TRUE(uitest::showsTexts(editor->view(), {QStringLiteral("城南桂花巷"), QStringLiteral("选择位置"),
                                                    QStringLiteral("溪畔阿明"), ShopEditViewController::MessageSwitchText,
                                                    QStringLiteral("联系电话"), QStringLiteral("营业时间")}));
    // kContactBoxHeight is the height of the box around a name of kFieldHeight, so the difference
    // is the band that never shrinks. A name 10 points taller than kFieldHeight must give a box 10
    // points taller than kContactBoxHeight.
    EXPECT_EQ(editor->contactNameContainerView()->frame().height(),
              editor->contactNameTextView()->frame().height() + ShopEditViewController::kContactBoxHeight
                  - ShopEditViewController::kFieldHeight)
        << "the box grows with the name, keeping the switch band";
    EXPECT_EQ(editor->nextButton()->frame().top(), editor->shopTimeView()->frame().bottom() + 16);
    // The content ends 30 points below the button, so the button must be placed first and the
    // content size follows from it. When the sections above grow, both move along.
    EXPECT_EQ(editor->scrollView()->contentSize().height(), editor->nextButton()->frame().bottom() + 30);

    pf::ScrollView *form = editor->scrollView();
    // Content height less visible height is the furthest offset that still fills the view;
    // anything more would show blank space under the form.
    form->setContentOffset(QPointF(0, form->contentSize().height() - form->bounds().height()));
    rest(editor);
    writeShot(QStringLiteral("shop-edit-create-bottom"));
    EXPECT_TRUE(uitest::showsTexts(editor->view(), {QStringLiteral("开始"), QStringLiteral("结束"), QStringLiteral("预览")}));
    EXPECT_EQ(editor->nextButton()->frame().width(), 300);
}

TEST_F(ShopEditScreenshotTest, EditingAShopWithItsPictures)
{
    ShopEditViewController *editor = open(ShopEditRules::kEditFlow, QStringLiteral("编辑店铺"), filledShop());
    // Replaces the five pictures that came with the shop by eight, the number at which the gallery
    // is full.
    editor->setShopDraftImages(serverPictures(8));
    rest(editor);
    scrollTo(editor, editor->imageTextView());
    writeShot(QStringLiteral("shop-edit-edit-pictures"));
    EXPECT_TRUE(uitest::showsTexts(editor->view(), {QStringLiteral("编辑店铺"), QStringLiteral("店铺简介"),
                                                    QStringLiteral("当季水果"), QStringLiteral("图片详情")}));
    // Eight pictures in two full rows make four a row: 285 is four times 60 plus three gaps of 15,
    // and 135 is twice 60 plus one gap.
    EXPECT_EQ(editor->detailImageGridView()->frame(), QRectF(18, 15, 285, 135)) << "two full rows, no add item";

    scrollTo(editor, editor->contactAddressTextView());
    writeShot(QStringLiteral("shop-edit-edit-contact"));
    EXPECT_TRUE(uitest::showsTexts(editor->view(), {QStringLiteral("已添加（N: 28.654, E: 121.412）"),
                                                    QStringLiteral("13905760001"), QStringLiteral("08:30")}));
    EXPECT_FALSE(editor->msgSwitcher()->isOn());
}

// An edited shop opens with its name counted and its column named; the column cannot change, so
// its row offers nothing to tap.
TEST_F(ShopEditScreenshotTest, EditingAShopCountsItsNameAndShowsItsColumnAsFixed)
{
    ShopEditViewController *editor = open(ShopEditRules::kEditFlow, QStringLiteral("编辑店铺"), filledShop());
    writeShot(QStringLiteral("shop-edit-edit-top"));
    // The count is taken from the loaded name, five characters out of 20, without anything being
    // typed first.
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(editor->view(), {QStringLiteral("店铺名（5/20）"),
                                                                        QStringLiteral("云溪鲜果行"), QStringLiteral("商家")}));
    JVSDTextView *column = editor->columnTextView();
    // Stops the test here if the column row is missing, since the lines below read through this
    // pointer.
    ASSERT_NE(column, nullptr);
    EXPECT_TRUE(column->findChildren<pf::Button *>().isEmpty()) << "no button lies over the column";
    // Compares the two text colours with each other, not with the background: a ratio of 1 would
    // mean they look the same.
    EXPECT_GE(colourcontrast::ratio(column->textView()->textColor(), editor->titleTextView()->textView()->textColor()), 1.5)
        << "the fixed column reads apart from the fields one types into";
}

TEST_F(ShopEditScreenshotTest, AValidationAlert)
{
    ShopEditViewController *editor = open(3, QStringLiteral("创建店铺"));
    fillValid(editor);
    // Everything else was just filled in validly, the picture included, so the address is the one
    // check left to fail.
    editor->contactAddressTextView()->setText(QString());
    editor->nextButtonTapped();
    rest(editor);
    writeShot(QStringLiteral("shop-edit-alert"));
    // Searches the whole window because the alert lies above the editor's own view. The shot and
    // this check have to come before takeAlert, which closes the alert.
    EXPECT_TRUE(uitest::showsTexts(&window(), {ShopEditRules::NoAddressAlert, QStringLiteral("确定")}));
    EXPECT_EQ(takeAlert(), ShopEditRules::NoAddressAlert);
}
