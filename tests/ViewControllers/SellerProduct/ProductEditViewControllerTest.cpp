/*
 * Drives the retail product editor on screen against the local sample server, from typing to the
 * request that is sent and the confirmation that follows. Tests fill the form through the same
 * calls a text box makes, tap save, preview or back, then read the alert on screen, the recorded
 * requests and the `confirmed` list. Picture uploads are recorded under "/" and come before
 * order/createProduct. The payment channel flags and the request record are shared state, so the
 * helpers that change or clear them must run before the step they are meant to affect.
 */
#include "ViewControllers/SellerProduct/ProductEditorTestSupport.h"

#include "Core/API/Catalog/JurvanSDLibraryProducts.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanProductDraft.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/Scrolling/PagingGridView.h"
#include "ViewControllers/Commerce/BuyerProductDetailViewController.h"
#include "ViewControllers/Commerce/ProductDetailImagesView.h"
#include "ViewControllers/Commerce/ProductDetailIndicatorView.h"
#include "ViewControllers/Seller/SellerProduct/ProductEditRules.h"
#include "ViewControllers/Seller/SellerProduct/ProductEditViewController.h"

namespace {

using RetailEditor = ProductEditViewController;
using Base = ProductEditBaseViewController;
using sample::Fault;

// Adds shop 6006, payment channels and form-filling helpers to the shared editor fixture, and
// hands the channel flags back as it found them.
class ProductEditViewControllerTest : public producttest::ProductEditorScreenTest
{
protected:
    // The initialisers read both flags before the body overwrites them; reading them in the body
    // after setPaymentChannels would save the test's own values.
    ProductEditViewControllerTest()
        : m_alipay(WelmAppInfoManager::defaultManager().supportAlipay()),
          m_wxPay(WelmAppInfoManager::defaultManager().supportWXPay())
    {
        setPaymentChannels(true);
    }
    // The manager outlives the test, so flags left changed would decide whether the flash sale
    // switch is enabled in later tests.
    ~ProductEditViewControllerTest() override
    {
        WelmAppInfoManager::defaultManager().setSupportAlipay(m_alipay);
        WelmAppInfoManager::defaultManager().setSupportWXPay(m_wxPay);
    }
    // WXPay stays off in both cases, so `false` leaves no channel at all and `true` shows that a
    // single channel is enough.
    static void setPaymentChannels(bool offered)
    {
        WelmAppInfoManager::defaultManager().setSupportAlipay(offered);
        WelmAppInfoManager::defaultManager().setSupportWXPay(false);
    }
    // Without a product the editor opens as a new one for the shop. Shop and product are set
    // before the push, so the form has both when it comes on screen.
    RetailEditor *editor(bool onlinePayment = true, const std::shared_ptr<JurvanProduct> &product = nullptr)
    {
        auto *made = new RetailEditor;
        auto owned = shop(QStringLiteral("6006"));
        owned->onlinePaymentEnabled = onlinePayment;
        made->setShop(owned);
        made->setProduct(product);
        return push(made);
    }
    // The product as the server holds it now.
    std::shared_ptr<JurvanProduct> serverProduct(const QString &productId, bool flashSale = false)
    {
        QJsonValue found;
        bool answered = false;
        // Fills the locals by reference; the wait below keeps them alive until the reply has
        // arrived.
        auto done = [&](const QJsonValue &reply, const auto &) {
            found = reply;
            answered = true;
        };
        if (flashSale)
            JurvanSDLibraryProducts::getFlashSaleProductInfoWithId(productId, false, done);
        else
            JurvanSDLibraryProducts::getProductInfoWithId(productId, false, done);
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        // Drops this fetch from the record, and everything recorded before it too. Checks on
        // earlier requests must therefore be made before calling this helper.
        server.requests().clear();
        // The reply may hold the product under its own key or be the product itself; both forms
        // are accepted.
        const QJsonValue product = found.toObject().value(QStringLiteral("product"));
        return JurvanProduct::productWithDictionary(product.isObject() ? product : found);
    }
    // Setting the text alone skips the work done on entering and leaving a field. The end call is
    // what turns a price of 200000.01 into ￥200000.01 or raises the field alert.
    static void leave(RetailEditor *form, FieldEditCell *cell, const QString &text)
    {
        form->jurvantextViewDidBeginEditing(cell->textView());
        cell->textView()->setText(text);
        form->jurvantextViewDidEndEditing(cell->textView());
    }
    // The handler is called by hand after the switch is set, and settling lets the alert or the
    // extra fields appear before the caller looks.
    static void flip(RetailEditor *form, bool on)
    {
        form->groupSwitcher()->setOn(on);
        form->groupSwitcherChanged();
        uitest::settle();
    }
    // Leaves a form ready to save if price and stock are valid. Each call appends one picture,
    // which counts towards later picture totals.
    static void fillRetail(RetailEditor *form, const QString &price, const QString &stock)
    {
        type(form->titleTextView(), QStringLiteral("云溪红心柚"), form);
        addPictures(form, 1);
        leave(form, form->priceCell(), price);
        leave(form, form->stockCell(), stock);
    }
    // Answers the alert on screen with the button of that title; its message, or null without one.
    static QString answerAlert(const QString &buttonTitle)
    {
        pf::AlertView *alert = shownAlert();
        if (!alert)
            return QString();
        // Read before the dismissal, since the alert may be gone afterwards. A title that matches
        // no button dismisses nothing, but the message is still returned.
        const QString message = alert->message();
        for (int i = 0; i < alert->numberOfButtons(); ++i)
            if (alert->buttonTitle(i) == buttonTitle)
                alert->dismissWithClickedButtonIndex(i, false);
        uitest::settle();
        return message;
    }
    sample::RecordedRequest sentProduct()
    {
        EXPECT_TRUE(waitUntil([&] { return !requestsTo(QStringLiteral("order/createProduct")).isEmpty(); }));
        const auto sent = requestsTo(QStringLiteral("order/createProduct"));
        // The newest request wins when there are several. After a timeout an empty record is
        // returned, so the caller's comparisons fail instead of last() being called on an empty
        // list.
        return sent.isEmpty() ? sample::RecordedRequest() : sent.last();
    }

private:
    bool m_alipay;
    bool m_wxPay;
};

} // namespace

TEST_F(ProductEditViewControllerTest, TheFlashSaleNeedsOnlinePayment)
{
    // Registers a plain test screen under the payment settings' class name, so the test can see
    // that it was opened and with which shop. `opened` keeps a bare pointer while ownership goes
    // to the caller.
    registrations.registerClass(RetailEditor::PaymentSettingClassName, [this](const ScreenRequest &request) {
        auto screen = std::make_unique<coupontest::OpenedScreen>();
        screen->className = RetailEditor::PaymentSettingClassName;
        screen->request = request;
        opened.append(screen.get());
        return screen;
    });
    RetailEditor *closed = editor(false);
    flip(closed, true);
    // Declining puts the switch back off and shows no sale fields.
    EXPECT_EQ(answerAlert(QStringLiteral("否")), RetailEditor::OnlinePaymentQuestion);
    EXPECT_FALSE(closed->groupSwitcher()->isOn());
    EXPECT_FALSE(closed->isFlashSaleShown());
    flip(closed, true);
    // Agreeing only opens the settings. The switch stays off, because the shop still has no online
    // payment at that moment.
    EXPECT_EQ(answerAlert(QStringLiteral("是")), RetailEditor::OnlinePaymentQuestion);
    ASSERT_TRUE(lastOpened());
    EXPECT_EQ(top(), lastOpened()) << "the payment settings of the shop";
    EXPECT_EQ(std::dynamic_pointer_cast<JurvanShop>(lastOpened()->shop)->formId, QStringLiteral("6006"));
    EXPECT_FALSE(closed->groupSwitcher()->isOn());

    RetailEditor *open = editor(true);
    flip(open, true);
    ASSERT_TRUE(open->isFlashSaleShown());
    const QList<pf::View *> &views = open->subviewsInFlowView();
    // The sale fields are slotted into the form directly below the coupon switch, not appended at
    // its end.
    EXPECT_EQ(views.indexOf(open->groupPriceCell()), views.indexOf(open->couponSwitchView()) + 1);
    // Set without the begin and end calls, so the text stays a bare 9 and can be compared as typed
    // after the switch goes off and on.
    open->groupPriceCell()->textView()->setText(QStringLiteral("9"));
    flip(open, false);
    EXPECT_FALSE(open->isFlashSaleShown());
    flip(open, true);
    EXPECT_EQ(open->groupPriceCell()->textView()->text(), QStringLiteral("9")) << "what was typed stays";

    // Changed before the next editor is made. The shop itself allows online payment, so the
    // disabled switch can only come from the missing channels.
    setPaymentChannels(false);
    EXPECT_FALSE(editor(true)->groupSwitcher()->isEnabled()) << "no channel, no flash sale";
}

TEST_F(ProductEditViewControllerTest, PricesAreExactAndOneCentOverTheLimitIsRefused)
{
    RetailEditor *form = editor();
    // That is 999999901 cents, one over the limit. Leaving the field raises one alert and saving
    // raises another, and the refused save must send nothing.
    fillRetail(form, QStringLiteral("9999999.01"), QStringLiteral("3"));
    EXPECT_EQ(takeAlert(), ProductEditRules::PriceFieldAlert);
    EXPECT_EQ(form->priceCell()->textView()->text(), QStringLiteral("9999999.01")) << "kept as typed";
    form->saveButtonTapped();
    EXPECT_EQ(takeAlert(), RetailProductEditRules::PriceLimitAlert);
    EXPECT_TRUE(requestsTo(QStringLiteral("order/createProduct")).isEmpty());

    leave(form, form->priceCell(), QStringLiteral("200000.01"));
    EXPECT_EQ(form->priceCell()->textView()->text(), QStringLiteral("￥200000.01"));
    // Enters and leaves without typing: the sign goes and comes back, and the request below proves
    // that no cent was lost on the way.
    form->jurvantextViewDidBeginEditing(form->priceCell()->textView());
    EXPECT_EQ(form->priceCell()->textView()->text(), QStringLiteral("200000.01")) << "the bare number is edited";
    form->jurvantextViewDidEndEditing(form->priceCell()->textView());
    form->saveButtonTapped();
    const sample::RecordedRequest sent = sentProduct();
    // The price travels as a bare number with two decimals. A new retail product goes out as type
    // 0 with the shop's id as itemId and no sale fields.
    EXPECT_EQ(sent.param(QStringLiteral("price")), QStringLiteral("200000.01"));
    EXPECT_EQ(sent.param(QStringLiteral("type")), QStringLiteral("0"));
    EXPECT_EQ(sent.param(QStringLiteral("itemId")), QStringLiteral("6006"));
    EXPECT_FALSE(sent.hasParam(QStringLiteral("groupPrice")));
    // Waits for the confirmation, so the save has run to its end before the fixture is torn down.
    ASSERT_TRUE(waitUntil([&] { return !confirmed.isEmpty(); }));
}

TEST_F(ProductEditViewControllerTest, AFlashSaleMustEndAfterItStarts)
{
    RetailEditor *form = editor();
    fillRetail(form, QStringLiteral("20"), QStringLiteral("10"));
    flip(form, true);
    leave(form, form->groupPriceCell(), QStringLiteral("15.5"));
    form->pickerView()->setStartValue(QStringLiteral("2026-12-20 10:00:00"));
    // One hour before the start, so the save stops at the alert and no product request leaves.
    form->pickerView()->setEndValue(QStringLiteral("2026-12-20 09:00:00"));
    form->saveButtonTapped();
    EXPECT_EQ(takeAlert(), ProductEditRules::SalePeriodAlert);
    EXPECT_TRUE(requestsTo(QStringLiteral("order/createProduct")).isEmpty());

    // Only the end time changes, so the same form now passing shows that the date was the one
    // obstacle.
    form->pickerView()->setEndValue(QStringLiteral("2026-12-20 12:00:00"));
    form->saveButtonTapped();
    const sample::RecordedRequest sent = sentProduct();
    EXPECT_EQ(sent.param(QStringLiteral("type")), QStringLiteral("1"));
    // 15.5 was typed; the request carries it to the cent.
    EXPECT_EQ(sent.param(QStringLiteral("groupPrice")), QStringLiteral("15.50"));
    EXPECT_EQ(sent.param(QStringLiteral("groupStartTime")), QStringLiteral("2026-12-20 10:00:00"));
    EXPECT_EQ(sent.param(QStringLiteral("groupCloseTime")), QStringLiteral("2026-12-20 12:00:00"));
    EXPECT_FALSE(sent.hasParam(QStringLiteral("groupLimit"))) << "no limit typed";
    // Optional counts left empty are missing from the request, not sent as 0, which the rules
    // would treat as a typed value.
    EXPECT_FALSE(sent.hasParam(QStringLiteral("groupMaxAmount")));
}

TEST_F(ProductEditViewControllerTest, EditingLoadsTheProductAndSavesItInPlace)
{
    // Fetched through the flash sale call, since the sale's price, limit and dates are what the
    // form must load.
    const auto running = serverProduct(QStringLiteral("71001"), true);
    ASSERT_TRUE(running);
    RetailEditor *sale = editor(true, running);
    EXPECT_TRUE(sale->groupSwitcher()->isOn());
    EXPECT_FALSE(sale->groupSwitcher()->isEnabled()) << "a running sale cannot be called off";
    EXPECT_EQ(sale->groupPriceCell()->textView()->text(), QStringLiteral("￥19.90"));
    EXPECT_EQ(sale->groupLimitCell()->textView()->text(), QStringLiteral("2"));
    EXPECT_EQ(sale->pickerView()->startValue(), QStringLiteral("2026-12-14 08:00:00"));

    const auto ended = serverProduct(QStringLiteral("71002"), true);
    ASSERT_TRUE(ended);
    EXPECT_FALSE(editor(true, ended)->groupSwitcher()->isOn()) << "an ended sale loads as retail";

    // The plain call is used for a product without a sale. It also empties the request record, so
    // what follows in it comes from the editor.
    const auto retail = serverProduct(QStringLiteral("71000"));
    ASSERT_TRUE(retail);
    RetailEditor *form = editor(true, retail);
    EXPECT_EQ(form->selectedDraftImages().size(), 2);
    EXPECT_EQ(form->priceCell()->textView()->text(), QStringLiteral("￥18.80"));
    EXPECT_EQ(form->stockCell()->textView()->text(), QStringLiteral("40"));
    type(form->titleTextView(), QStringLiteral("云溪红心柚（特大）"), form);
    form->saveButtonTapped();
    const sample::RecordedRequest sent = sentProduct();
    // An existing product is named by productId, and the shop's itemId is left out. Creating and
    // editing share the same endpoint, so these parameters tell them apart.
    EXPECT_EQ(sent.param(QStringLiteral("productId")), QStringLiteral("71000"));
    EXPECT_FALSE(sent.hasParam(QStringLiteral("itemId")));
    // The ids of pictures already on the server are joined by semicolons in their order on the
    // form.
    EXPECT_EQ(sent.param(QStringLiteral("imageId")), QStringLiteral("product.400.400.0.1;product.400.400.0.2"));
    EXPECT_TRUE(server.requests().to(QStringLiteral("/")).isEmpty()) << "server pictures are not uploaded again";
    ASSERT_TRUE(waitUntil([&] { return !confirmed.isEmpty(); }));
    // Compares pointers, not contents: the confirmation must carry the very object the editor was
    // given, so a copy would fail here.
    EXPECT_EQ(confirmed.last().object().value<pf::CodingPtr>(), pf::CodingPtr(retail));
    // Asks the server again to prove the new name was stored. It comes last because the fetch
    // clears the request record.
    EXPECT_EQ(serverProduct(QStringLiteral("71000"))->name, QStringLiteral("云溪红心柚（特大）"));
}

TEST_F(ProductEditViewControllerTest, FailuresKeepTheFormAndARetryUploadsOnlyWhatIsMissing)
{
    RetailEditor *form = editor();
    fillRetail(form, QStringLiteral("12.5"), QStringLiteral("3"));
    // A second picture, so that one upload can fail while the other succeeds.
    addPictures(form, 1);
    // Limited to one hit, so one of the two uploads fails and the retry goes through.
    server.faults().inject(QStringLiteral("/"), Fault::of(Fault::Kind::ServerError).limitedTo(1));
    form->saveButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return shownAlert() != nullptr; }));
    // The product is not sent while a picture is still missing, and the save button is usable
    // again.
    EXPECT_TRUE(requestsTo(QStringLiteral("order/createProduct")).isEmpty());
    EXPECT_TRUE(form->saveButton()->isEnabled());
    EXPECT_EQ(answerAlert(Base::RetryTitle), Base::RetryQuestion);
    ASSERT_TRUE(waitUntil([&] { return !confirmed.isEmpty(); }));
    // Two uploads on the first try plus one on the retry make 3; sending both again would make 4.
    EXPECT_EQ(server.requests().to(QStringLiteral("/")).size(), 3) << "two pictures, then the one that failed";

    const auto retail = serverProduct(QStringLiteral("71000"));
    // Works on a copy, so changing the id leaves the fetched product alone. The server knows no
    // 71999 and refuses the save.
    auto gone = retail->copy();
    gone->productId = QStringLiteral("71999");
    RetailEditor *refused = editor(true, gone);
    refused->saveButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return shownAlert() != nullptr; }));
    EXPECT_EQ(takeAlert(), QStringLiteral("商品不存在")) << "the server's own words";
    EXPECT_TRUE(refused->saveButton()->isEnabled());
    // A refused save must not mark the form as published.
    EXPECT_FALSE(refused->isPublished());
}

TEST_F(ProductEditViewControllerTest, ThePreviewShowsTheDraftOnTheBuyersPage)
{
    RetailEditor *form = editor();
    fillRetail(form, QStringLiteral("25"), QStringLiteral("5"));
    form->previewButtonTapped();
    auto *page = qobject_cast<BuyerProductDetailViewController *>(top());
    ASSERT_TRUE(page);
    // The buyer's page receives the draft itself as its product, so unsaved input such as a price
    // of 25, or 2500 cents, can be read back from it.
    const auto draft = std::dynamic_pointer_cast<JurvanProductDraft>(page->product());
    ASSERT_TRUE(draft);
    EXPECT_EQ(draft->name, QStringLiteral("云溪红心柚"));
    EXPECT_EQ(draft->price, Money::fromCents(2500));
    // The push must have come to rest before the page's views are read and the picture is taken.
    ASSERT_TRUE(uitest::waitForRest(&window()));
    ProductDetailImagesView *pictures = page->imagesCellView();
    ASSERT_EQ(pictures->images().size(), 1) << "the picked picture, before any upload";
    // With a single picture there is nothing to page through, so the indicator is hidden.
    EXPECT_TRUE(pictures->indicatorView()->isHidden());
    EXPECT_FALSE(uitest::visibleTexts(page->view()).contains(QStringLiteral("没有图片哦")));
    EXPECT_TRUE(server.requests().to(QStringLiteral("/")).isEmpty()) << "a preview uploads nothing";
    writeShot(QStringLiteral("product_edit_preview"));
}

TEST_F(ProductEditViewControllerTest, LeavingAsksOnlyWhenNewInputWouldBeLost)
{
    // Nothing was typed, so back leaves at once without a question.
    RetailEditor *empty = editor();
    empty->navigationLeftButtonTapped();
    uitest::settle();
    EXPECT_NE(top(), empty);

    RetailEditor *typed = editor();
    // A single character is enough to bring up the question. Cancelling keeps the form, confirming
    // leaves it.
    type(typed->titleTextView(), QStringLiteral("柚"), typed);
    typed->navigationLeftButtonTapped();
    EXPECT_EQ(answerAlert(QStringLiteral("取消")), Base::LeaveQuestion);
    EXPECT_EQ(top(), typed);
    typed->navigationLeftButtonTapped();
    answerAlert(QStringLiteral("确定"));
    EXPECT_NE(top(), typed);

    const auto retail = serverProduct(QStringLiteral("71000"));
    RetailEditor *existing = editor(true, retail);
    // A changed existing product leaves without a question; only a new one asks.
    type(existing->titleTextView(), QStringLiteral("改"), existing);
    existing->navigationLeftButtonTapped();
    uitest::settle();
    EXPECT_FALSE(shownAlert());
    EXPECT_NE(top(), existing);
}

TEST_F(ProductEditViewControllerTest, Screenshots)
{
    RetailEditor *form = editor();
    form->setTitle(RetailEditor::NewTitle);
    EXPECT_TRUE(uitest::showsTexts(&window(), {RetailEditor::NewTitle, QStringLiteral("原价"), QStringLiteral("开启限时抢购")}));
    EXPECT_EQ(form->imageLabel()->text(), Base::ImageCaption);
    EXPECT_EQ(form->contentLabel()->text(), QStringLiteral("商品简介(0/150)"));
    EXPECT_EQ(form->imageTextView()->frame().height(), ProductEditPictures::kEmptyBoxHeight);
    shoot(QStringLiteral("ProductEdit-empty"));

    fillRetail(form, QStringLiteral("18.8"), QStringLiteral("40"));
    // fillRetail already added one picture, so seven more make eight. At that number the item for
    // adding another is gone, and the count is exactly 8.
    addPictures(form, 7);
    EXPECT_EQ(form->pictures()->itemCount(), 8) << "eight pictures, no add item";
    EXPECT_EQ(form->imageTextView()->frame().height(), 165);
    shoot(QStringLiteral("ProductEdit-eight-pictures"));

    flip(form, true);
    leave(form, form->groupPriceCell(), QStringLiteral("12"));
    form->pickerView()->setStartValue(QStringLiteral("2026-12-20 10:00:00"));
    // A day before the start, to bring up the date alert for the picture.
    form->pickerView()->setEndValue(QStringLiteral("2026-12-19 10:00:00"));
    form->saveButtonTapped();
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->title(), ProductEditRules::SalePeriodAlert);
    shoot(QStringLiteral("ProductEdit-sale-date-alert"));
    // The old alert must go first. Otherwise the wait further down would be met at once by this
    // one instead of the publishing failure.
    takeAlert();

    form->pickerView()->setEndValue(QStringLiteral("2026-12-20 12:00:00"));
    // Only the product request is cut off, so this shows the retry question after a failed
    // publish, where the earlier test had a failed upload.
    server.faults().inject(QStringLiteral("/api/order/createProduct"), Fault::of(Fault::Kind::DropConnection));
    form->saveButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return shownAlert() != nullptr; }));
    // The retry question is the alert's message, whereas the date alert above carries its text as
    // the title.
    EXPECT_EQ(shownAlert()->message(), Base::RetryQuestion);
    shoot(QStringLiteral("ProductEdit-publish-failure"));
}
