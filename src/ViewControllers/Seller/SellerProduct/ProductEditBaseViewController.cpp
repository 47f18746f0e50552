/*
 * Lays out a product form as one list of views that a flow view shows in order, and takes the form
 * from typing to upload. The picture, text and button sections fill the list before the flow view
 * is created, because its first reload reads that list through the data source methods. Preview
 * and publish both end editing first, then build a draft from the boxes and check it. The upload
 * reports back by notifications, and the handlers drop the task, set the publish button again and
 * show the outcome. The box being edited is shared state: it turns the tap recognizer on and tells
 * the keyboard follower what to keep in sight.
 */
#include "ViewControllers/Seller/SellerProduct/ProductEditBaseViewController.h"

#include "Core/API/Uploads/JurvanProductUploadTask.h"
#include "Core/Model/JurvanProductDraft.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Flow/UIViewFlowView.h"
#include "UICommon/Input/FieldEditCell.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/Drawing/JVSDUtilitiesDrawing.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Seller/SellerProduct/ProductEditPictures.h"
#include "ViewControllers/Seller/SellerProduct/ProductEditRules.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

constexpr QColor kCaptionColor {0x80, 0x80, 0x80};
constexpr qreal kCaptionFontSize = 15;
constexpr qreal kCounterFontSize = 12;
// The text starts where the placeholder does, 13 from the left.
constexpr QMarginsF kTextInsets {9, 10, 9, 8};

} // namespace

ProductEditBaseViewController::ProductEditBaseViewController(QObject *parent)
    : JurvanNavigationBarBaseViewController(QString(), parent),
      m_pictures(new ProductEditPictures(
          this, [this] { endEditing(); }, [this] {
              // The pictures live in a box that exists from loadPictureSection on, so a height
              // change before that is ignored. The width stays and the height comes from the
              // picture helper.
              if (m_imageTextView)
                  viewFrameChanged(m_imageTextView, QSizeF(m_imageTextView->frame().width(), m_pictures->boxHeight()));
          }))
{
    setHidesBottomBarWhenPushed(true);
    setLeftNaviButtonType(JVNavigationBar::Back);
    // The follower gets functions instead of views, since the flow view is built later in
    // loadFlowView and the edited box changes from moment to moment.
    m_keyboard.setInsetView([this] { return m_flowView.data(); });
    m_keyboard.setEditedRect([this] { return KeyboardFollower::editedCaret(m_editingTextView, m_flowView); },
                             KeyboardFollower::Landing::Middle);
    m_keyboard.setFollowsHidesWhile([this] { return !m_editingTextView.isNull(); });
}

ProductEditBaseViewController::~ProductEditBaseViewController()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    // The flow view asks this object for its views, so it must lose its data source before this
    // object is gone, in case it lives longer.
    if (m_flowView)
        m_flowView->setDataSource(nullptr);
}

const QList<pf::CodingPtr> &ProductEditBaseViewController::selectedDraftImages() const
{
    return m_pictures->pictures();
}

// Building

void ProductEditBaseViewController::loadView()
{
    JurvanNavigationBarBaseViewController::loadView();
    // The list must be filled before loadFlowView, whose reload asks for the count and the views.
    loadForm();
    loadFlowView();
}

void ProductEditBaseViewController::viewDidLoad()
{
    JurvanNavigationBarBaseViewController::viewDidLoad();
    // Without a product the form stays empty and its counters keep the 0 they were built with. The
    // boxes filled here were made in loadView.
    if (m_product)
        loadProduct(*m_product);
}

void ProductEditBaseViewController::loadForm()
{
    // The order of these calls is the display order, since each section appends to the list.
    loadPictureSection();
    loadTextSections();
    loadButtons();
}

void ProductEditBaseViewController::loadPictureSection()
{
    m_imageLabel = sectionTitleWithText(ImageCaption, QString());
    // A width of 0 asks the builder for the full screen width.
    m_imageTextView = textViewWithPlaceHolderText(QString(), QSizeF(0, ProductEditPictures::kEmptyBoxHeight));
    // The box serves as a frame for the pictures: no text can be typed in it, but it must still
    // accept touches.
    m_imageTextView->setEditable(false);
    m_imageTextView->setUserInteractionEnabled(true);
    m_pictures->setBox(m_imageTextView);
    m_subviewsInFlowView << m_imageLabel << m_imageTextView;
}

void ProductEditBaseViewController::loadTextSections()
{
    m_titleLabel = sectionTitleWithText(NameCaption, ProductEditRules::nameCounter(0));
    m_titleTextView = textViewWithPlaceHolderText(QString(), QSizeF(0, kNameBoxHeight));
    m_titleTextView->setLimitedLength(int(ProductEditRules::kNameLimit));
    m_titleTextView->setAcceptNewLine(false);
    m_contentLabel = sectionTitleWithText(DescCaption, ProductEditRules::descCounter(0));
    m_contentTextView = textViewWithPlaceHolderText(QString(), QSizeF(0, kDescBoxHeight));
    m_contentTextView->setLimitedLength(int(ProductEditRules::kDescTypingLimit));
    m_contentTextView->setAcceptNewLine(true);
    m_subviewsInFlowView << m_titleLabel << m_titleTextView << m_contentLabel << m_contentTextView;
}

void ProductEditBaseViewController::loadButtons()
{
    m_previewButton = buttonWithFrame(kButtonFrame, skinColor(SkinPalette::d), PreviewTitle);
    m_previewButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { previewButtonTapped(); });
    m_saveButton = buttonWithFillColor(kButtonFrame, skinColor(SkinPalette::f), SaveTitle);
    m_saveButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { saveButtonTapped(); });
    // The spacer ends the list and leaves 20 of empty room under the publish button. Sections
    // inserted before the preview button leave it last.
    auto *spacer = new pf::View;
    spacer->setBackgroundColor(Qt::transparent);
    UIViewFlowView::setOffsetFrame(spacer, QRectF(0, 0, pf::Screen::main().applicationFrame().width(), kSpacerHeight));
    m_subviewsInFlowView << m_previewButton << m_saveButton << spacer;
}

void ProductEditBaseViewController::loadFlowView()
{
    pf::View *root = view();
    const qreal barHeight = navigationBar()->frame().height();
    // The flow view starts below the navigation bar. With a root 568 high and a bar of 64 it
    // begins at 64 and is 504 high.
    m_flowView = new JurvanFlowView(root->bounds().adjusted(0, barHeight, 0, 0));
    m_flowView->setBackgroundColor(root->backgroundColor());
    m_flowView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_flowView->setDataSource(this);
    root->addSubview(m_flowView);
    m_flowView->reload();

    m_tap = new pf::TapGestureRecognizer(m_flowView);
    m_tap->addAction([this](pf::GestureRecognizer *) { viewTapped(); });
    // The tap ends editing, so it is off until a box starts editing.
    m_tap->setEnabled(false);
    m_flowView->addGestureRecognizer(m_tap);
    // A drag waits until the tap has failed, so one touch does not both scroll the form and end
    // editing.
    m_flowView->panGestureRecognizer()->requireGestureRecognizerToFail(m_tap);
}

RLBAttributedLabel *ProductEditBaseViewController::sectionTitleWithText(const QString &text, const QString &hintText)
{
    const qreal width = pf::Screen::main().applicationFrame().width() - 2 * kCaptionInset;
    // The line height comes from the caption font, 15, which is larger than the counter font, 12,
    // so both fit on the one line.
    const qreal height = QFontMetricsF(pf::Font::system(kCaptionFontSize)).height();
    auto *label = new RLBAttributedLabel;
    label->setBackgroundColor(Qt::transparent);
    label->setAttributedText(attributedStringWithText(text, hintText));
    // The offset frame carries the gap of 16 as its y, not a place on the page; the flow view does
    // the placing. On a screen 320 wide the label is 320 - 2 * 15 = 290 wide.
    UIViewFlowView::setOffsetFrame(label, QRectF(kCaptionInset, kCaptionGap, width, height));
    return label;
}

AttributedText ProductEditBaseViewController::attributedStringWithText(const QString &text, const QString &hintText)
{
    AttributedText caption(text.isNull() ? QStringLiteral("") : text,
                           {{AttributedText::FontAttribute, pf::Font::system(kCaptionFontSize)},
                            {AttributedText::ForegroundColorAttribute, kCaptionColor}});
    // The counter follows the caption in the same string, in a smaller font and another colour. An
    // empty hint adds nothing, as with the picture caption.
    if (!hintText.isEmpty())
        caption.append(hintText, {{AttributedText::FontAttribute, pf::Font::system(kCounterFontSize)},
                                  {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::b)}});
    return caption;
}

JVSDTextView *ProductEditBaseViewController::textViewWithPlaceHolderText(const QString &placeholder, const QSizeF &size)
{
    // A width of 0 or less means the full screen width; the height is taken as given.
    const qreal width = size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
    auto *placeholderLabel = new pf::Label;
    placeholderLabel->setBackgroundColor(Qt::transparent);
    placeholderLabel->setText(placeholder);
    placeholderLabel->setTextColor(QColor::fromRgbF(0.6, 0.6, 0.6));
    placeholderLabel->setFont(pf::Font::system(16));
    auto *box = new JVSDTextView(QRectF(0, 0, width, size.height()), placeholderLabel, kTextInsets);
    box->setBackgroundColor(Qt::white);
    // Every box built here reports to this form, so the delegate methods below compare the sender
    // with the known boxes before acting on one of them.
    box->setDelegate(this);
    box->setBorderInsets(QMarginsF());
    box->borderImageView()->setImage(JVSDTextView::resizableFlatBorderImage());
    box->backgroundView()->setHidden(true);
    // The form scrolls for the keyboard; the box keeps still.
    box->removeObserver();
    UIViewFlowView::setOffsetFrame(box, QRectF(0, kCaptionGap, width, size.height()));
    return box;
}

pf::Button *ProductEditBaseViewController::buttonWithFrame(const QRectF &frame, const QColor &titleColor,
                                                           const QString &title)
{
    // The button's own frame starts at y 0, while the offset frame set below keeps the y of the
    // given frame for the flow view.
    auto *button = new pf::Button(QRectF(QPointF(frame.x(), 0), frame.size()));
    button->setBackgroundColor(Qt::white);
    // Half the height makes the ends fully round: 22.5 for a button 45 high.
    button->setCornerRadius(frame.height() / 2);
    button->setBorderWidth(0.5);
    button->setBorderColor(skinColor(SkinPalette::k));
    button->titleLabel()->setFont(pf::Font::boldSystem(17));
    button->setTitle(title);
    button->setTitleColor(titleColor);
    UIViewFlowView::setOffsetFrame(button, frame);
    return button;
}

pf::Button *ProductEditBaseViewController::buttonWithFillColor(const QRectF &frame, const QColor &fillColor,
                                                               const QString &title)
{
    auto *button = new pf::Button(QRectF(QPointF(frame.x(), 0), frame.size()));
    button->setBackgroundColor(Qt::transparent);
    button->setBackgroundImage(JVSDUtilitiesDrawing::selectedRoundedRectImageWithRect(
        QRectF(QPointF(0, 0), frame.size()), Qt::transparent, fillColor, frame.height() / 2,
        ImageCornerStyle::Default));
    button->titleLabel()->setFont(pf::Font::boldSystem(17));
    button->titleLabel()->setShadowOffset(QSizeF(0, -1));
    button->setTitle(title);
    button->setTitleColor(Qt::white);
    // A greyed title says the form can send nothing now.
    button->setTitleColor(QColor(255, 255, 255, 128), pf::Control::Disabled);
    UIViewFlowView::setOffsetFrame(button, frame);
    return button;
}

// The flow

void ProductEditBaseViewController::insertViewsBeforePreviewButton(const QList<pf::View *> &views)
{
    // The index is -1 while the preview button is not in the list, and the views then go to the
    // end.
    qsizetype at = m_subviewsInFlowView.indexOf(m_previewButton);
    if (at < 0)
        at = m_subviewsInFlowView.size();
    // Moving the index on keeps the given order. In the base form the preview button is at 6, so
    // two views land at 6 and 7 and the button moves to 8. Nothing is redrawn until
    // reloadFlowView, and views already listed must not be passed, as there is no check for them
    // here.
    for (pf::View *view : views)
        m_subviewsInFlowView.insert(at++, view);
}

void ProductEditBaseViewController::insertViewsAfter(pf::View *anchor, const QList<pf::View *> &views)
{
    // An anchor that is not listed puts the views at the end, behind the spacer. A view already
    // listed is skipped and keeps its place: inserting b and c after a into a, b gives a, c, b.
    qsizetype at = m_subviewsInFlowView.indexOf(anchor);
    at = at < 0 ? m_subviewsInFlowView.size() : at + 1;
    for (pf::View *view : views)
        if (!m_subviewsInFlowView.contains(view))
            m_subviewsInFlowView.insert(at++, view);
}

void ProductEditBaseViewController::removeViews(const QList<pf::View *> &views)
{
    // The views leave the list but are not deleted, so the caller can insert the same ones again.
    // The flow view learns of the shorter list at its next reload.
    for (pf::View *view : views) {
        m_subviewsInFlowView.removeAll(view);
        // Kept for later: the flow view no longer shows it.
        view->setHidden(true);
    }
}

void ProductEditBaseViewController::reloadFlowView()
{
    if (!m_flowView)
        return;
    // Views put back after removeViews are still hidden, so each listed view is shown before the
    // reload. To keep a view out of sight, take it out of the list; hiding alone does not last.
    for (pf::View *view : std::as_const(m_subviewsInFlowView))
        view->setHidden(false);
    m_flowView->reload();
}

void ProductEditBaseViewController::viewFrameChanged(pf::View *view, const QSizeF &size)
{
    if (!view)
        return;
    // The size is compared with the offset frame, the room held in the flow, and an unchanged size
    // stops here without a new layout.
    QRectF offset = UIViewFlowView::offsetFrame(view);
    if (offset.size() == size)
        return;
    offset.setSize(size);
    UIViewFlowView::setOffsetFrame(view, offset);
    QRectF frame = view->frame();
    frame.setSize(size);
    view->setFrame(frame);
    // A view that is not in the list still gets its new size in both frames, so it has the right
    // room when it is inserted later; the flow view is not told about it.
    if (m_flowView && m_subviewsInFlowView.contains(view))
        m_flowView->subViewOffsetFrameChanged(view);
}

qint64 ProductEditBaseViewController::numberOfViewsInFlowView(JurvanFlowView *)
{
    return m_subviewsInFlowView.size();
}

pf::View *ProductEditBaseViewController::flowViewViewAtIndex(JurvanFlowView *, qint64 index)
{
    return index >= 0 && index < m_subviewsInFlowView.size() ? m_subviewsInFlowView.at(index) : nullptr;
}

std::optional<QSizeF> ProductEditBaseViewController::contentSizeOfFlowView(JurvanFlowView *flowView)
{
    QSizeF size = flowView->contentSize();
    // The content is at least as high as the screen. On a screen 568 high, content of 400 is
    // reported as 568 and content of 900 stays 900.
    size.setHeight(std::max(size.height(), pf::Screen::main().applicationFrame().height()));
    return size;
}

// Loading, the draft and its checks

void ProductEditBaseViewController::loadProduct(const JurvanProduct &product)
{
    m_pictures->loadImageIds(product.imageIds);
    m_titleTextView->setText(product.name);
    if (!product.desc.isEmpty())
        m_contentTextView->setText(product.desc);
    // The change handler is called by hand so that the counters beside the captions match the
    // loaded text.
    jurvanTextViewDidChange(m_titleTextView);
    jurvanTextViewDidChange(m_contentTextView);
    reloadFlowView();
}

std::shared_ptr<JurvanProductDraft> ProductEditBaseViewController::constructProductDraft() const
{
    // Each call makes a new draft from what the boxes hold now, so typing after this call does not
    // alter the draft's name or description. Boxes not built yet give empty text, and a null
    // originProduct marks a new product.
    auto draft = std::make_shared<JurvanProductDraft>();
    draft->name = m_titleTextView ? m_titleTextView->text() : QString();
    draft->desc = m_contentTextView ? m_contentTextView->text() : QString();
    draft->shopId = m_shop ? m_shop->formId : QString();
    draft->productImages = m_pictures->pictures();
    draft->originProduct = m_product;
    return draft;
}

bool ProductEditBaseViewController::validateProductDraft(const JurvanProductDraft &draft)
{
    // The user sees one alert at a time: the rules answer with the first failing check, and no
    // alert means the draft passes.
    if (const auto alert = ProductEditRules::firstBaseAlert(draft)) {
        JVSDUtilitiesAlerts::alertErrorMessage(*alert);
        return false;
    }
    return true;
}

// Buttons

void ProductEditBaseViewController::endEditing()
{
    // Resigning normally leads to jurvantextViewDidEndEditing, which clears m_editingTextView. The
    // local pointer remembers the box meanwhile: if it is still the edited one afterwards, that
    // call did not come and is made here, so overriders see the end of editing either way.
    if (m_editingTextView) {
        QPointer<JVSDTextView> box = m_editingTextView;
        box->resignFirstResponder();
        // A box that was not first responder ends without telling its delegate.
        if (box && box == m_editingTextView)
            jurvantextViewDidEndEditing(box);
    }
    m_editingTextView = nullptr;
}

void ProductEditBaseViewController::previewButtonTapped()
{
    // Editing ends first, so that a field formatted at the end of editing reaches the draft in its
    // final form.
    endEditing();
    const std::shared_ptr<JurvanProductDraft> draft = constructProductDraft();
    if (!validateProductDraft(*draft))
        return;
    // The page arrives as a plain QObject owned by the unique_ptr. If it is no view controller, or
    // there is no navigation stack, returning deletes it; ownership is released just before the
    // push.
    std::unique_ptr<QObject> page = JurvanProduct::controllerWithRenderableProduct(draft, m_shop);
    auto *screen = qobject_cast<pf::ViewController *>(page.get());
    pf::NavigationController *stack = navigationController();
    if (!screen || !stack)
        return;
    page.release();
    stack->pushViewController(screen, true);
}

void ProductEditBaseViewController::saveButtonTapped()
{
    endEditing();
    // A tap while a task runs or after the product was saved does nothing, even if it gets past
    // the disabled button.
    if (m_uploadTask || m_published)
        return;
    if (!validateProductDraft(*constructProductDraft()))
        return;
    startUploadData();
}

void ProductEditBaseViewController::startUploadData()
{
    // Checked again because the retry in alertFailed comes straight here, without passing through
    // saveButtonTapped.
    if (m_uploadTask || m_published)
        return;
    auto task = std::make_shared<JurvanProductUploadTask>(constructProductDraft());
    // Zero seconds shows the toast without a set duration; the failure handlers take it down.
    showToast(UploadingToast, 0);
    // The task is stored and watched before it starts, so a result posted from within start() is
    // not missed. In that case finishTask resets m_uploadTask, and the local pointer keeps the
    // task alive until start() returns.
    m_uploadTask = task;
    watchTask();
    updateSaveButton();
    task->start();
}

void ProductEditBaseViewController::showToast(const QString &text, float seconds)
{
    if (seconds > 0)
        JVSDUtilitiesToast::showToastInView(view(), text, seconds, JVSDUtilitiesToast::kGravityCenter);
    else
        JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kGravityCenter);
}

void ProductEditBaseViewController::navigationLeftButtonTapped()
{
    endEditing();
    // Just the base fields count here: pictures, name and description.
    const bool untouched = m_pictures->pictures().isEmpty() && m_titleTextView->text().isEmpty()
        && m_contentTextView->text().isEmpty();
    // The question appears for a new product with something entered. An empty form, or one opened
    // with a product, closes at once.
    if (untouched || m_product) {
        popBack();
        return;
    }
    // The alert may be answered after this form is gone, so its action holds a guarded pointer.
    QPointer<ProductEditBaseViewController> self(this);
    BlockAlert::show(QString(), LeaveQuestion, {QStringLiteral("取消"), {}}, {{QStringLiteral("确定"), [self] {
                                                                              if (self)
                                                                                  self->popBack();
                                                                          }}});
}

void ProductEditBaseViewController::popBack()
{
    prepareForPopover();
    if (pf::NavigationController *stack = navigationController())
        stack->popViewController(true);
}

// The task

void ProductEditBaseViewController::watchTask()
{
    // The watch is tied to the current m_uploadTask, which must be set before this call.
    m_taskWatch.watch(m_uploadTask,
                      {{JurvanProductUploadTask::PostImageFailedNotification,
                        [this](const pf::Notification &n) { uploadImageFailed(n); }},
                       {JurvanProductUploadTask::PostProductFailedNotification,
                        [this](const pf::Notification &n) { uploadProductFailed(n); }},
                       {JurvanProductUploadTask::PostProductSucceedNotification,
                        [this](const pf::Notification &n) { uploadProductSucceed(n); }}});
}

void ProductEditBaseViewController::finishTask()
{
    // Watching stops before the task is dropped, and the button comes last because its state is
    // worked out from m_uploadTask.
    m_taskWatch.stop();
    m_uploadTask.reset();
    updateSaveButton();
}

void ProductEditBaseViewController::updateSaveButton()
{
    // The button is on when no task runs and nothing has been published, so it must be updated
    // whenever either changes.
    if (m_saveButton)
        m_saveButton->setEnabled(!m_uploadTask && !m_published);
}

void ProductEditBaseViewController::uploadImageFailed(const pf::Notification &)
{
    finishTask();
    alertFailed();
}

void ProductEditBaseViewController::uploadProductFailed(const pf::Notification &notification)
{
    finishTask();
    // The content of the reply decides what the user sees. An empty one leads to the retry
    // question. Any other shows its message, or the general failure text if it has none, and the
    // user can correct the form and publish again.
    const QVariantMap reply = notification.userInfo();
    if (reply.isEmpty()) {
        alertFailed();
        return;
    }
    JVSDUtilitiesToast::removeToastFromParentView();
    const QString message = reply.value(QStringLiteral("message")).toString();
    JVSDUtilitiesAlerts::alertErrorMessage(message.isEmpty() ? UploadFailedAlert : message);
}

void ProductEditBaseViewController::alertFailed()
{
    JVSDUtilitiesToast::removeToastFromParentView();
    QPointer<ProductEditBaseViewController> self(this);
    // A retry builds its draft anew, so changes made to the form since the failure are sent too.
    BlockAlert::show(QString(), RetryQuestion, {QStringLiteral("取消"), {}}, {{RetryTitle, [self] {
                                                                              if (self)
                                                                                  self->startUploadData();
                                                                          }}});
}

void ProductEditBaseViewController::uploadProductSucceed(const pf::Notification &notification)
{
    const QVariant saved = notification.userInfo().value(JurvanProductUploadTask::ProductUserInfoKey);
    // Set before finishTask, which updates the publish button: the other way round the button
    // would be switched on again after a successful save.
    m_published = true;
    finishTask();
    showToast(UploadSucceedToast, JVSDUtilitiesToast::kDefaultSeconds);
    // The notification's object is the product this form was opened with, or an empty value for a
    // new one; the saved product travels in the user info.
    pf::NotificationCenter::defaultCenter().post(ProductEditControllerDidConfirmProductNotification,
                                                 m_product ? QVariant::fromValue(pf::CodingPtr(m_product)) : QVariant(),
                                                 {{ProductUserInfoKey, saved}});
}

// Text boxes

bool ProductEditBaseViewController::jurvanTextViewShouldBeginEditing(JVSDTextView *textView)
{
    // Compared before m_editingTextView is overwritten. When the user goes from one box straight
    // to another the keyboard is already up, so the new box is scrolled into view here.
    const bool switching = m_editingTextView && m_editingTextView != textView;
    m_editingTextView = textView;
    m_tap->setEnabled(true);
    if (switching)
        resetTextViewPosition(textView);
    return true;
}

void ProductEditBaseViewController::jurvantextViewDidBeginEditing(JVSDTextView *)
{
}

void ProductEditBaseViewController::jurvanTextViewDidReturn(JVSDTextView *textView)
{
    textView->resignFirstResponder();
    m_editingTextView = nullptr;
    m_tap->setEnabled(false);
}

bool ProductEditBaseViewController::jurvanTextViewShouldChangeFrame(JVSDTextView *textView, const QRectF &frame)
{
    // The flow places the boxes; a box that grows takes more room there.
    const qreal top = textView->frame().top();
    // The box keeps its place in the flow and just its size is taken over. Answering false tells
    // the text view not to apply the frame itself.
    viewFrameChanged(textView, frame.size());
    if (m_flowView) {
        const QPointF offset = m_flowView->contentOffset();
        // Scrolls by as much as the box wanted to move up. If a box at 300, 88 high, asks for 280
        // and 108, it stays at 300 and grows down to 408 while an offset of 100 becomes 120, so
        // its bottom edge stays at 288 on the screen.
        m_flowView->setContentOffset(QPointF(offset.x(), offset.y() + top - frame.top()));
    }
    return false;
}

void ProductEditBaseViewController::jurvantextViewDidEndEditing(JVSDTextView *textView)
{
    // On a switch the new box is recorded as soon as it asks to begin. If the old box reports its
    // end after that, the report must not clear the new one or turn the tap off.
    if (textView != m_editingTextView)
        return;
    m_editingTextView = nullptr;
    m_tap->setEnabled(false);
}

bool ProductEditBaseViewController::jurvanTextViewDidReachLimitedLength(JVSDTextView *textView)
{
    if (textView == m_titleTextView)
        showToast(ProductEditRules::NameLimitToast, JVSDUtilitiesToast::kDefaultSeconds);
    else if (textView == m_contentTextView)
        showToast(ProductEditRules::DescLimitToast, JVSDUtilitiesToast::kDefaultSeconds);
    return false;
}

void ProductEditBaseViewController::jurvanTextViewDidChange(JVSDTextView *textView)
{
    // The caption is rebuilt with the new count. The count is the QString size in UTF-16 units, so
    // many emoji count as 2. Boxes other than name and description change no caption here.
    if (textView == m_titleTextView && m_titleLabel)
        m_titleLabel->setAttributedText(
            attributedStringWithText(NameCaption, ProductEditRules::nameCounter(textView->text().size())));
    else if (textView == m_contentTextView && m_contentLabel)
        m_contentLabel->setAttributedText(
            attributedStringWithText(DescCaption, ProductEditRules::descCounter(textView->text().size())));
}

void ProductEditBaseViewController::fieldEditCellDidChangeFrameTo(FieldEditCell *cell, const QRectF &frame)
{
    // The cell's position in the given frame is ignored, since the flow view places it.
    viewFrameChanged(cell, frame.size());
}

void ProductEditBaseViewController::viewTapped()
{
    if (m_editingTextView)
        m_editingTextView->resignFirstResponder();
}

// Keyboard

void ProductEditBaseViewController::viewWillAppear(bool animated)
{
    JurvanNavigationBarBaseViewController::viewWillAppear(animated);
    // The follower runs between appearing and disappearing, so a keyboard opened on a page above
    // this one, such as the preview, does not scroll this form.
    m_keyboard.start();
}

void ProductEditBaseViewController::viewWillDisappear(bool animated)
{
    JurvanNavigationBarBaseViewController::viewWillDisappear(animated);
    m_keyboard.stop();
}

void ProductEditBaseViewController::resetTextViewPosition(JVSDTextView *textView)
{
    // An empty rectangle means no keyboard is known, so there is nothing to move clear of.
    if (!textView || m_keyboard.keyboardRect().isEmpty())
        return;
    // Both rectangles are brought into the coordinates of the root view, since the box scrolls
    // with the flow and the keyboard does not.
    const QRectF box = textView->convertRectTo(textView->bounds(), view());
    const QRectF keyboard = view()->convertRectFrom(m_keyboard.keyboardRect(), nullptr);
    // A box that ends above the keyboard stays where it is. One with its bottom at 420 over a
    // keyboard starting at 352 is scrolled up by 68, so that it ends right at the keyboard's edge.
    if (box.bottom() > keyboard.top()) {
        const QPointF offset = m_flowView->contentOffset();
        m_flowView->setContentOffset(QPointF(offset.x(), offset.y() + box.bottom() - keyboard.top()));
    }
}
