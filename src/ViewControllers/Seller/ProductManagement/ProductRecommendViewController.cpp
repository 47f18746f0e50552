/*
 * Shows a form for writing a product recommendation, sends it and reacts to the answer. Loading
 * stacks the form's parts in m_subViewsInFlow, which the flow view reads back through the data
 * source methods. A tap on the right button passes the state check and
 * ProductRecommendRules::refusalOf before send() starts the request, and replied() then closes the
 * screen or reopens it for another try. m_state moves from Editing to Sending, then to Done, or
 * back to Editing after a failure or cancellation. Both ways of leaving end in pop(), which hands
 * over to the base class.
 */
#include "ViewControllers/Seller/ProductManagement/ProductRecommendViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryProductEditing.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Flow/JurvanFlowView.h"
#include "UICommon/Flow/UIViewFlowView.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Seller/ProductManagement/ProductRecommendRules.h"

#include <cmath>
#include <limits>

JV_REGISTER_VIEW_CONTROLLER(ProductRecommendViewController)

namespace {

const QColor kRecommendFormColor(0xFA, 0xFA, 0xFA);
const QColor kRecommendSendColor(0x00, 0x79, 0xFF);
const QColor kRecommendNoteColor(0x80, 0x80, 0x80);
const QRectF kRecommendSendFrame(250, 6, 60, 30);
constexpr qreal kRecommendTextHeight = 135;
constexpr qreal kRecommendSpacerHeight = 10;
constexpr qreal kRecommendHairline = 0.5;
constexpr qreal kRecommendSmallFont = 12;
constexpr qreal kRecommendPlaceholderFont = 14;
constexpr qreal kRecommendPlaceholderLeft = 8;
constexpr qreal kRecommendPlaceholderBand = 34; // the placeholder is centred in the top band
constexpr qreal kRecommendNoteInset = 10;

} // namespace

// The empty title is a placeholder; loadNavigationBar puts in the default if nobody has set one by
// then.
ProductRecommendViewController::ProductRecommendViewController(QObject *parent)
    : JurvanNavigationBarBaseViewController(QString(), parent)
{
    setLeftNaviButtonType(JVNavigationBar::Back);
}

ProductRecommendViewController::~ProductRecommendViewController()
{
    // The flow view and the text view call back into this object through plain pointers. Cutting
    // them here keeps a view that is torn down later from calling a controller that no longer
    // exists. Either may be null if the screen goes before its view was loaded.
    if (m_flowView)
        m_flowView->setDataSource(nullptr);
    if (m_textView)
        m_textView->setDelegate(nullptr);
}

pf::CodingPtr ProductRecommendViewController::productRecord() const
{
    return m_product;
}

void ProductRecommendViewController::setProductRecord(const pf::CodingPtr &record)
{
    // A record of any other type becomes null here without an error, and send() then passes an
    // empty product id.
    m_product = std::dynamic_pointer_cast<JurvanProduct>(record);
}

void ProductRecommendViewController::loadView()
{
    // The base goes first: loadFlowView measures the root view and the navigation bar, so both
    // must exist by then.
    JurvanNavigationBarBaseViewController::loadView();
    loadFlowView();
}

void ProductRecommendViewController::loadNavigationBar()
{
    // Runs before the base builds the bar, so that the bar is built with the final title. A title
    // set by the caller wins over the default.
    if (title().isEmpty())
        setTitle(DefaultTitle);
    JurvanNavigationBarBaseViewController::loadNavigationBar();
    loadNavigationRightButton();
}

void ProductRecommendViewController::loadNavigationRightButton()
{
    m_rightButton = new pf::Button(kRecommendSendFrame);
    m_rightButton->setTitle(QStringLiteral("发布"));
    m_rightButton->setTitleColor(kRecommendSendColor);
    m_rightButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    navigationBar()->setRightButton(m_rightButton);
}

void ProductRecommendViewController::viewDidLoad()
{
    JurvanNavigationBarBaseViewController::viewDidLoad();
    // The parts were collected during loadView, so the list is complete when the flow view is told
    // to read it.
    m_flowView->reload();
}

void ProductRecommendViewController::loadFlowView()
{
    pf::View *root = view();
    const qreal top = navigationBar()->frame().bottom();
    const qreal width = root->bounds().width();
    // The form fills what is left under the bar: with a bar ending at 64 in a view 568 high, it
    // starts at 64 and is 504 high.
    m_flowView = new JurvanFlowView(QRectF(0, top, width, root->bounds().height() - top));
    m_flowView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    // The counter leaves 10 points at its right; the form's colour goes on behind it.
    m_flowView->setBackgroundColor(kRecommendFormColor);
    m_flowView->setDataSource(this);
    root->addSubview(m_flowView);

    m_textView = textViewWithPlaceHolderText(Placeholder, QRectF(0, 0, width, kRecommendTextHeight), QMarginsF());
    m_textLengthLabel = new pf::Label;
    m_textLengthLabel->setFont(pf::Font::system(kRecommendSmallFont));
    m_textLengthLabel->setTextAlignment(pf::TextAlignment::Right);
    // Colour and text start from an empty reason, giving a grey "0/200", because
    // jurvanTextViewDidChange updates them just on later edits.
    m_textLengthLabel->setTextColor(ProductRecommendRules::counterColor(QString()));
    m_textLengthLabel->setBackgroundColor(kRecommendFormColor);
    m_textLengthLabel->setText(ProductRecommendRules::counterText(QString()));
    // Rounded up to whole points so the line is not cut: a line height of 14.3 gives a label 15
    // high.
    const qreal counterHeight = std::ceil(pf::Font::lineHeight(m_textLengthLabel->font()));
    // The label is 10 points narrower than the form and right-aligned, so at a width of 320 the
    // counter ends at 310.
    UIViewFlowView::setOffsetFrame(m_textLengthLabel, QRectF(0, 0, width - kRecommendNoteInset, counterHeight));

    // Position in this list is the index the flow view asks for, so reordering the entries
    // reorders the form. The hairline and the spacer are each made twice, since one view cannot
    // stand in two places.
    m_subViewsInFlow = {hairline(), m_textView, spacer(kRecommendSpacerHeight), m_textLengthLabel,
                        spacer(kRecommendSpacerHeight), hairline(), noteLabel()};
}

JVSDTextView *ProductRecommendViewController::textViewWithPlaceHolderText(const QString &text, const QRectF &frame,
                                                                          const QMarginsF &textInsets)
{
    auto *placeholder = new pf::Label;
    // The input receives the placeholder at construction, and the label is styled afterwards
    // through the pointer kept here.
    auto *input = new JVSDTextView(frame, placeholder, textInsets);
    placeholder->setFont(pf::Font::system(kRecommendPlaceholderFont));
    placeholder->setTextColor(QColor(188, 188, 188));
    placeholder->setBackgroundColor(Qt::transparent);
    placeholder->setAutoresizingMask(pf::View::AutoresizingNone);
    placeholder->setText(text);
    // Rounding the size up keeps the text from being clipped. A label 17 high is then placed at
    // (34 - 17) / 2 = 8.5 from the top.
    const QSizeF size = PointRounding::up(placeholder->sizeThatFits(QSizeF()));
    placeholder->setFrame(
        QRectF(QPointF(kRecommendPlaceholderLeft, (kRecommendPlaceholderBand - size.height()) / 2), size));
    // The form's own colour shows through: no field background, no border.
    input->backgroundView()->setHidden(true);
    input->borderImageView()->setHidden(true);
    input->setBackgroundColor(kRecommendFormColor);
    input->setAcceptNewLine(true);
    input->removeObserver();
    // This link makes the edit callbacks below arrive here; the destructor undoes it.
    input->setDelegate(this);
    // Just the size of the frame is passed on to the flow; the origin is zero, so the field gets
    // no extra offset from its neighbours.
    UIViewFlowView::setOffsetFrame(input, QRectF(QPointF(), frame.size()));
    return input;
}

pf::View *ProductRecommendViewController::spacer(qreal height)
{
    auto *view = new pf::View;
    view->setBackgroundColor(kRecommendFormColor);
    // Reads the root view's width, so it can be called only once the view exists; hairline() and
    // noteLabel() have the same need.
    UIViewFlowView::setOffsetFrame(view, QRectF(0, 0, this->view()->bounds().width(), height));
    return view;
}

pf::View *ProductRecommendViewController::hairline()
{
    auto *view = new pf::View;
    view->setBackgroundColor(skinColor(SkinPalette::k));
    UIViewFlowView::setOffsetFrame(view, QRectF(0, 0, this->view()->bounds().width(), kRecommendHairline));
    return view;
}

pf::Label *ProductRecommendViewController::noteLabel()
{
    auto *label = new pf::Label;
    label->setFont(pf::Font::system(kRecommendSmallFont));
    label->setTextColor(kRecommendNoteColor);
    label->setBackgroundColor(Qt::transparent);
    label->setNumberOfLines(0);
    label->setText(NoteText);
    const qreal width = view()->bounds().width() - 2 * kRecommendNoteInset;
    // The width is fixed and the height left open, so the note can wrap to as many lines as it
    // needs. A view 320 wide leaves 300 for the text, with 10 on either side.
    const QSizeF size = PointRounding::up(label->sizeThatFits(QSizeF(width, std::numeric_limits<qreal>::max())));
    UIViewFlowView::setOffsetFrame(label, QRectF(QPointF(kRecommendNoteInset, kRecommendNoteInset), size));
    return label;
}

qint64 ProductRecommendViewController::numberOfViewsInFlowView(JurvanFlowView *)
{
    return m_subViewsInFlow.size();
}

pf::View *ProductRecommendViewController::flowViewViewAtIndex(JurvanFlowView *, qint64 index)
{
    // value() returns null for an index outside the list, where at() or operator[] would be
    // invalid.
    return m_subViewsInFlow.value(index);
}

// Nothing hangs on the return key: the field accepts line breaks, and sending goes through the
// button in the bar.
void ProductRecommendViewController::jurvanTextViewDidReturn(JVSDTextView *)
{
}

bool ProductRecommendViewController::jurvanTextViewShouldBeginEditing(JVSDTextView *)
{
    return true;
}

bool ProductRecommendViewController::jurvanTextViewShouldChangeFrame(JVSDTextView *, const QRectF &)
{
    // Refusing keeps the field at the 135 points set in loadFlowView, so the counter and the note
    // below it do not move while the user types.
    return false;
}

void ProductRecommendViewController::jurvanTextViewDidChange(JVSDTextView *textView)
{
    const QString reason = textView->text();
    m_textLengthLabel->setText(ProductRecommendRules::counterText(reason));
    m_textLengthLabel->setTextColor(ProductRecommendRules::counterColor(reason));
    // The swipe back would leave without the question asked in navigationLeftButtonTapped, so it
    // is off while there is text to lose and returns once the field is emptied.
    if (reason.isEmpty())
        enablePopGestureRecognizer();
    else
        disablePopGestureRecognizer();
}

void ProductRecommendViewController::navigationRightButtonTapped()
{
    // Comes before the state check, so the field gives up focus even when the tap is otherwise
    // ignored.
    m_textView->resignFirstResponder();
    // Taps during Sending or after Done stop here, which keeps one reason from being sent twice.
    if (m_state != State::Editing)
        return;
    const QString reason = m_textView->text();
    // A refusal leaves the state at Editing and the text untouched, so the user can correct it and
    // tap again.
    if (const std::optional<QString> refusal = ProductRecommendRules::refusalOf(reason)) {
        JVSDUtilitiesAlerts::alertErrorMessage(*refusal);
        return;
    }
    send(reason);
}

void ProductRecommendViewController::send(const QString &reason)
{
    // Set before the request starts. If it came after, an answer arriving at once would have its
    // new state overwritten with Sending.
    m_state = State::Sending;
    JVSDUtilitiesToast::showToastInView(view(), SendingText, JVSDUtilitiesToast::kGravityCenter);
    // The answer may arrive after the screen has been closed and deleted. The weak pointer is null
    // in that case and the reply is dropped.
    QPointer<ProductRecommendViewController> self(this);
    const QString productId = m_product ? m_product->productId : QString();
    setActiveOperation(JurvanSDLibraryProductEditing::recomendProduct(
        productId, reason,
        ReplyReading::handing(&ProductRecommendReply::ofReply,
                              [self](const ProductRecommendReply &reply, const ReplyVerdict &verdict) {
                                  if (self)
                                      self->replied(reply, verdict);
                              })));
}

void ProductRecommendViewController::replied(const ProductRecommendReply &reply, const ReplyVerdict &verdict)
{
    // The sending toast goes before any branch, so it disappears on cancellation too.
    JVSDUtilitiesToast::removeToastFromParentView();
    // A cancelled request is not reported as a failure: the form returns to Editing without a
    // message.
    if (verdict.error() && WelmURLError::isCancellation(*verdict.error())) {
        m_state = State::Editing;
        return;
    }
    const ProductRecommendRules::Answer answer = ProductRecommendRules::answerOf(reply);
    QPointer<ProductRecommendViewController> self(this);
    // Decided before anything is shown. A failure reopens the form with its text in place for
    // another try; success and a repeat both lock the send button while their message is still up.
    m_state = answer.outcome == ProductRecommendRules::Outcome::Failed ? State::Editing : State::Done;
    switch (answer.outcome) {
    case ProductRecommendRules::Outcome::Succeeded:
        // Closing is left to the toast's callback instead of happening here, so the message is not
        // taken away with the screen. The callback checks self, as the user may have left by then.
        JVSDUtilitiesToast::showToastInView(view(), SucceededText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter,
                                            [self] {
                                                if (self)
                                                    self->pop();
                                            });
        return;
    case ProductRecommendRules::Outcome::Repeated:
        // A repeat is final for this screen too, so confirming the alert closes it. The message is
        // the title line from lastTimeMessage, with the time below it if the server sent one.
        BlockAlert::show(ProductRecommendRules::RepeatedTitle, answer.text, {QStringLiteral("我知道了"), [self] {
                                                                                 if (self)
                                                                                     self->pop();
                                                                             }},
                         {});
        return;
    case ProductRecommendRules::Outcome::Failed:
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
        JVSDUtilitiesToast::showToastInView(view(), answer.text, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
}

void ProductRecommendViewController::navigationLeftButtonTapped()
{
    // Without text there is nothing to lose and the screen closes at once. The question below has
    // no handler for "否", so that choice keeps the screen and the text.
    if (m_textView->text().isEmpty()) {
        pop();
        return;
    }
    QPointer<ProductRecommendViewController> self(this);
    BlockAlert::show(QString(), LeaveQuestion, {QStringLiteral("否"), {}}, {{QStringLiteral("是"), [self] {
                                                                                if (self)
                                                                                    self->pop();
                                                                            }}});
}

void ProductRecommendViewController::pop()
{
    // The qualified call skips this class's own override. An unqualified one would come back to
    // navigationLeftButtonTapped, which asks again when there is text and recurses without end
    // when there is none.
    JurvanNavigationBarBaseViewController::navigationLeftButtonTapped();
}
