/*
 * Drives the group-buy editor as a seller would and checks what it shows, which alerts it raises
 * and what reaches the server. A test opens the editor with a shop and perhaps a product, fills
 * rows through the text view callbacks, taps save and reads the createProduct requests recorded by
 * the sample server. Confirmation notifications collect in the fixture, which is how a test learns
 * that publishing has finished. A successful save is asynchronous, so tests wait for a
 * notification, an alert or a request before checking what was sent.
 */
#include "ViewControllers/SellerProduct/SellerProductTestSupport.h"

#include "Core/Model/GroupProduct.h"
#include "Core/Model/JurvanProductDraft.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/OverlayDialog.h"
#include "Platform/UI/Window.h"
#include "UICommon/Input/JVSDTextView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Input/FieldEditCell.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Sheets/StartEndDatePickerView.h"
#include "ViewControllers/Seller/SellerProduct/GroupProductEditViewController.h"
#include "ViewControllers/Seller/SellerProduct/GroupProductSection.h"
#include "ViewControllers/Seller/SellerProduct/ProductEditPictures.h"
#include "ViewControllers/Seller/SellerProduct/ProductEditRules.h"
#include "support/ScopedNow.h"

#include <QTimeZone>

namespace {

using GroupEditor = GroupProductEditViewController;

class GroupProductEditViewControllerTest : public sellertest::SellerProductScreenTest
{
protected:
    GroupProductEditViewControllerTest()
    {
        pf::NotificationCenter::defaultCenter().addObserver(
            &listener, ProductEditBaseViewController::ProductEditControllerDidConfirmProductNotification,
            [this](const pf::Notification &note) { confirmed.append(note); });
    }
    // Closes alerts left open by a test that ended early, so that presentedAlert() cannot pick up
    // an old one in the next test.
    ~GroupProductEditViewControllerTest() override { pf::OverlayDialog::dismissAllAsCancelled(); }

    static std::shared_ptr<JurvanShop> shop(const QString &formId)
    {
        auto made = std::make_shared<JurvanShop>();
        made->formId = formId;
        return made;
    }
    static void addPictures(GroupEditor *editor, int count)
    {
        // Hues step by 40 so that the pictures differ in colour. QColor takes hues from 0 to 359,
        // so count may go up to 9 (the last hue is then 8 * 40 = 320).
        for (int i = 0; i < count; ++i) {
            QImage image(64, 64, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 40, 200, 220));
            editor->pictures()->appendCroppedImage(image);
        }
    }
    // The change callback is called by hand after the text is set, so the editor reads the new
    // text. Unlike fill(), this sends no begin or end of editing.
    static void type(JVSDTextView *box, const QString &text, GroupEditor *editor)
    {
        box->setText(text);
        editor->jurvanTextViewDidChange(box);
    }
    static pf::AlertView *presentedAlert()
    {
        // An alert can be a child of the window without being on screen, hence the test of
        // isPresented().
        for (pf::AlertView *alert : pf::Window::keyWindow()->findChildren<pf::AlertView *>())
            if (alert->isPresented())
                return alert;
        return nullptr;
    }
    // The title of the alert on screen, which is then closed; null without one.
    static QString takeAlert()
    {
        pf::AlertView *alert = presentedAlert();
        // The title is copied before the dismissal, because the alert may not outlive it.
        const QString title = alert ? alert->title() : QString();
        pf::OverlayDialog::dismissAllAsCancelled();
        uitest::settle();
        return title;
    }
    static void tap(pf::Button *button)
    {
        // ASSERT_TRUE returns from tap() alone: a null button marks the test as failed, but the
        // calling test runs on.
        ASSERT_TRUE(button);
        button->sendActionsForControlEvents(pf::Control::TouchUpInside);
        uitest::settle();
    }

    QObject listener;
    QList<pf::Notification> confirmed;
    // A shop that delivers to the home, with area as its default. With such a shop the section has
    // delivery rows; with a plain shop() the delivery time cell is null.
    static std::shared_ptr<JurvanShop> homeShop(const QString &area)
    {
        auto made = shop(QStringLiteral("6003"));
        made->toHomeEnabled = true;
        made->toHomeArea = area;
        return made;
    }
    // Shop and product are set before the push, so the form is built from them. A null product
    // stands for a new group buy.
    GroupEditor *open(const std::shared_ptr<JurvanShop> &owner, const std::shared_ptr<JurvanProduct> &product = nullptr)
    {
        auto *editor = new GroupEditor;
        editor->setShop(owner);
        editor->setProduct(product);
        editor->setTitle(QStringLiteral("创建团购"));
        return push(editor);
    }
    // Types into a row as the seller does: begin, text, end.
    static void fill(GroupEditor *editor, FieldEditCell *cell, const QString &text)
    {
        JVSDTextView *box = cell->textView();
        // The order matters: the end of editing is where the editor reads the text, reformats it
        // ("31" becomes "31天内") or raises an alert, so the text has to be in the box by then.
        editor->jurvanTextViewShouldBeginEditing(box);
        editor->jurvantextViewDidBeginEditing(box);
        box->setText(text);
        editor->jurvantextViewDidEndEditing(box);
    }
    static void fillForm(GroupEditor *editor)
    {
        type(editor->titleTextView(), QStringLiteral("杨梅团购（五斤装）"), editor);
        addPictures(editor, 1);
        GroupProductSection *section = editor->section();
        // The two prices lie one cent apart at a size where single precision fails: as floats both
        // would become 200000.015625, and the group price would no longer be below the original
        // price. The dates keep the picker's defaults, and the limit and the total stay empty,
        // which the form accepts.
        fill(editor, section->priceCell(), QStringLiteral("200000.02"));
        fill(editor, section->groupPriceCell(), QStringLiteral("200000.01"));
        fill(editor, section->groupAmountCell(), QStringLiteral("5"));
    }
    QList<sample::RecordedRequest> created()
    {
        return server.requests().to(QStringLiteral("/api/order/createProduct"));
    }
};

TEST_F(GroupProductEditViewControllerTest, ANewGroupBuyOfAShopWithoutDeliveryGoesOutOnceWithExactPrices)
{
    // With the clock pinned to 2 June, the default period is predictable: it starts the next day
    // and ends the day after that.
    ScopedNow now(QDateTime(QDate(2024, 6, 2), QTime(9, 0), QTimeZone(QByteArrayLiteral("Asia/Shanghai"))));
    auto *editor = open(shop(QStringLiteral("6003")));
    GroupProductSection *section = editor->section();
    EXPECT_EQ(section->deliveryTimeCell(), nullptr);
    EXPECT_EQ(section->pickerView()->startValue(), QStringLiteral("2024-06-03"));
    EXPECT_EQ(section->pickerView()->endValue(), QStringLiteral("2024-06-04"));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {QStringLiteral("原价"), QStringLiteral("团购价格"),
                                                                   QStringLiteral("成团量")}));
    shot(QStringLiteral("group_product_editor_empty"));

    fillForm(editor);
    EXPECT_EQ(section->priceCell()->textView()->text(), JVSDUtilities::currencyStringWithPrice(200000.02));
    const QRectF price = section->priceCell()->frame();
    EXPECT_EQ(section->groupPriceCell()->frame().top(), price.bottom()) << "rows stacked without gaps";
    EXPECT_EQ(price.width(), 320);
    // Scrolls the price row to one section gap below the top edge, which brings the lower rows
    // into the window for the text check and the picture.
    editor->flowView()->setContentOffset(QPointF(0, price.top() - GroupProductSection::kSectionGap));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("限购量"), QStringLiteral("开始日期"),
                                               QStringLiteral("2024-06-04"), QStringLiteral("系统会自动退款给买家")}));
    shot(QStringLiteral("group_product_editor_group_section"));
    tap(editor->saveButton());
    // The second tap arrives before the test has waited for the first save to finish, and it must
    // not cause a second request.
    tap(editor->saveButton());
    ASSERT_TRUE(waitUntil([&] { return !confirmed.isEmpty(); }));
    ASSERT_EQ(created().size(), 1) << "published once";
    const sample::RecordedRequest &sent = created().first();
    EXPECT_EQ(sent.param(QStringLiteral("type")), QStringLiteral("2"));
    // The cell shows the currency text by now, yet the request has to carry the bare amount, exact
    // to the cent.
    EXPECT_EQ(sent.param(QStringLiteral("regularPrice")), QStringLiteral("200000.02"));
    EXPECT_EQ(sent.param(QStringLiteral("groupPrice")), QStringLiteral("200000.01"));
    EXPECT_EQ(sent.param(QStringLiteral("groupMinAmount")), QStringLiteral("5"));
    EXPECT_EQ(sent.param(QStringLiteral("groupStartTime")), QStringLiteral("2024-06-03"));
    EXPECT_TRUE(sent.param(QStringLiteral("deliveryTime")).isEmpty());
    EXPECT_EQ(sent.param(QStringLiteral("overrideShop")), QStringLiteral("0"));
    EXPECT_FALSE(editor->saveButton()->isEnabled());
}

TEST_F(GroupProductEditViewControllerTest, PriceFieldsRefuseOneCentOverTheLimitAndTheDatesMustRunForwards)
{
    auto *editor = open(shop(QStringLiteral("6003")));
    fillForm(editor);
    GroupProductSection *section = editor->section();
    fill(editor, section->priceCell(), QStringLiteral("9999999.01"));
    // The end of editing already refuses the price, with a general alert, and leaves the text
    // alone so that it can be corrected. Saving then refuses it again with a message that names
    // the limit.
    EXPECT_EQ(takeAlert(), GroupProductFormRules::InvalidPriceAlert);
    EXPECT_EQ(section->priceCell()->textView()->text(), QStringLiteral("9999999.01")) << "kept as typed";
    tap(editor->saveButton());
    EXPECT_EQ(takeAlert(), QStringLiteral("原价最高为9,999,999"));

    // The limit itself is allowed. The price has to be valid again before the save, or its alert
    // would come up instead of the one about the dates.
    fill(editor, section->priceCell(), QStringLiteral("9999999"));
    // A period that ends on its first day is refused, so the end date must be strictly later than
    // the start.
    section->pickerView()->setEndValue(section->pickerView()->startValue());
    tap(editor->saveButton());
    EXPECT_EQ(takeAlert(), ProductEditRules::SalePeriodAlert);
    EXPECT_TRUE(created().isEmpty());
}

TEST_F(GroupProductEditViewControllerTest, AChangedDeliveryAreaAsksAboutTheDefaultAndBothAnswersPublish)
{
    for (const int answer : {0, 1}) {
        // Drops the requests of the previous round, so that created() holds this round's alone.
        server.requests().clear();
        auto *editor = open(homeShop(QStringLiteral("云溪城区")));
        GroupProductSection *section = editor->section();
        ASSERT_NE(section->deliveryTimeCell(), nullptr);
        EXPECT_EQ(section->deliveryAreaCell()->textView()->text(), QStringLiteral("云溪城区"));
        fillForm(editor);
        // Leaving the row adds the suffix even to a number out of range; the limit of 30 days is
        // checked on saving.
        fill(editor, section->deliveryTimeCell(), QStringLiteral("31"));
        EXPECT_EQ(section->deliveryTimeCell()->textView()->text(), QStringLiteral("31天内"));
        tap(editor->saveButton());
        EXPECT_EQ(takeAlert(), QStringLiteral("配送时间的范围应该是从1到30天内"));
        fill(editor, section->deliveryTimeCell(), QStringLiteral("3"));
        // Differs from the shop's own area, which is what makes the save ask whether to change the
        // default.
        fill(editor, section->deliveryAreaCell(), QStringLiteral("城北新村"));
        tap(editor->saveButton());
        ASSERT_TRUE(waitUntil([] { return presentedAlert() != nullptr; }));
        EXPECT_EQ(presentedAlert()->message(), GroupProductFormRules::DefaultAreaQuestion);
        // The index of the button decides overrideShop: 1 makes the new area the shop's default, 0
        // publishes without touching it.
        presentedAlert()->dismissWithClickedButtonIndex(answer, false);
        ASSERT_TRUE(waitUntil([this] { return !created().isEmpty(); }));
        const sample::RecordedRequest sent = created().first();
        EXPECT_EQ(sent.param(QStringLiteral("overrideShop")), answer == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(sent.param(QStringLiteral("deliveryTime")), QStringLiteral("3"));
        EXPECT_EQ(sent.param(QStringLiteral("deliveryArea")), QStringLiteral("城北新村"));
        // The round ends once the reply has been handled, so that this save is not still running
        // when the next round clears the requests.
        ASSERT_TRUE(waitUntil([&] { return editor->isPublished(); }));
    }
}

TEST_F(GroupProductEditViewControllerTest, EditingLoadsTheGroupBuyAndAnUnchangedAreaAsksNothing)
{
    auto product = std::make_shared<GroupProduct>();
    product->productId = QStringLiteral("8006");
    product->name = QStringLiteral("杨梅团购（十斤装）");
    product->imageIds = {QStringLiteral("product.400.400.0.6")};
    // Seven more ids after the first one give the eight pictures expected below.
    for (int i = 1; i < 8; ++i)
        product->imageIds.append(QStringLiteral("product.400.400.0.%1").arg(i));
    // Current price and group price are both 68.00 and the regular price alone is 98.00, so the 98
    // in the price row shows that the row is filled from regularPrice.
    product->price = Money::fromCents(6800);
    product->regularPrice = Money::fromCents(9800);
    product->groupPrice = Money::fromCents(6800);
    product->groupAmount = 20;
    product->groupMaxAmount = 50;
    product->groupStartDate = QDateTime(QDate(2024, 6, 1), QTime(0, 0));
    product->groupEndDate = QDateTime(QDate(2024, 6, 15), QTime(0, 0));
    product->deliveryTime = 1;
    product->deliveryArea = QStringLiteral("云溪城区");
    auto *editor = open(homeShop(QStringLiteral("云溪城区")), product);
    GroupProductSection *section = editor->section();
    EXPECT_EQ(section->priceCell()->textView()->text(), JVSDUtilities::currencyStringWithPrice(98));
    EXPECT_EQ(section->groupPriceCell()->textView()->text(), JVSDUtilities::currencyStringWithPrice(68));
    EXPECT_EQ(section->groupAmountCell()->textView()->text(), QStringLiteral("20"));
    // The product sets no limit, and 0 has to appear as an empty row: a typed "0" would be refused
    // by the form rules when the product is saved again.
    EXPECT_TRUE(section->groupLimitCell()->textView()->text().isEmpty()) << "0 keeps the placeholder";
    EXPECT_EQ(section->pickerView()->endValue(), QStringLiteral("2024-06-15"));
    EXPECT_EQ(section->deliveryTimeCell()->textView()->text(), QStringLiteral("1天内"));
    EXPECT_EQ(editor->pictures()->pictures().size(), 8);
    shot(QStringLiteral("group_product_editor_eight_pictures"));

    tap(editor->saveButton());
    // The request goes out without an answer from the test, so the save did not wait on a question
    // about the area.
    ASSERT_TRUE(waitUntil([this] { return !created().isEmpty(); }));
    EXPECT_EQ(presentedAlert(), nullptr) << "the shop's own area raises no question";
    EXPECT_EQ(created().first().param(QStringLiteral("productId")), QStringLiteral("8006"));
    // The loaded amount makes the round trip from 9800 cents through the currency text back to two
    // decimals.
    EXPECT_EQ(created().first().param(QStringLiteral("regularPrice")), QStringLiteral("98.00"));
}

} // namespace
