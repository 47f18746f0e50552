/*
 * Wraps an inner text view in a border and background and turns its reports into a bar that
 * resizes itself and moves with the keyboard. A typed or assigned text goes through
 * textViewDidChange(), which measures it, keeps the bottom edge and asks the delegate before
 * moving. Keyboard notifications reach the same moveTo() by another path, so the delegate hears of
 * both kinds of move alike. The height is worked out from the first frame and the text, not from
 * the current frame, which may be in the middle of an animation. Layout places the full-width text
 * first and then narrows it for the accessory views.
 */
#include "UICommon/Input/JVSDTextView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageContext.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "UICommon/Input/MyTextView.h"

#include <QPainterPath>
#include <QTextDocument>

#include <cmath>

using pf::SimulatedKeyboard;

namespace {

// The background reaches this far above the bar; the border and text keep this far inside.
constexpr qreal kBackgroundRise = 4;
// layoutSubviews() uses these two for the text even after setBorderInsets() has moved the border
// image, which is why the text stays where it was.
constexpr qreal kBorderInsetX = 10;
constexpr qreal kBorderInsetY = 4;
// The placeholder starts where typed text starts.
constexpr qreal kPlaceholderInsetX = pf::TextView::kLineFragmentPadding;
// The right and bottom caps are worked out in build() as what remains after these and one
// stretchable point: an image 40 wide gets caps of 15 and 24.
constexpr int kBorderLeftCap = 15;
constexpr int kBorderTopCap = 18;
const QColor kPlaceholderColor = QColor::fromRgbF(0.5647059f, 0.5647059f, 0.5647059f);

QColor hairlineColor()
{
    return JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k);
}

// A 1 × 2 point band of hairline colour with the given part painted over.
pf::Image flatBand(const QRectF &filled, const QColor &fill)
{
    // The half-point caps keep the first and last half point unstretched, so a hairline stays half
    // a point thick at any height. Filling from 0.5 to 1.5 leaves both hairlines, at 0 to 0.5 and
    // at 1.5 to 2.
    ImageContext context(QSizeF(1, 2), true);
    context.painter().fillRect(QRectF(0, 0, 1, 2), hairlineColor());
    context.painter().fillRect(filled, fill);
    return context.takeImage().resizableWithCapInsets(QMarginsF(0.5, 0.5, 0.5, 0.5));
}

// The label is made without a parent; build() puts it into the text view.
pf::Label *defaultPlaceholder()
{
    auto *label = new pf::Label;
    label->setText(JVSDTextView::DefaultPlaceholder);
    label->setTextColor(kPlaceholderColor);
    return label;
}

// QRectF::isEmpty() only tests for sizes of zero or less, so NaN and infinite sizes need the extra
// tests.
bool isEmptyRect(const QRectF &rect)
{
    return rect.isEmpty() || !std::isfinite(rect.width()) || !std::isfinite(rect.height());
}

} // namespace

// The frame given here stays in m_initFrame as the base of every later height. The base class must
// have it before build() runs, because build() sizes the subviews from frame().
JVSDTextView::JVSDTextView(const QRectF &frame, pf::Label *placeholder, const QMarginsF &textInset, QWidget *parent)
    : pf::View(frame, parent), m_initFrame(frame), m_textInset(textInset), m_textFont(pf::Font::system(16))
{
    build(placeholder);
}

JVSDTextView::JVSDTextView(const QRectF &frame, pf::Label *placeholder, QWidget *parent)
    : JVSDTextView(frame, placeholder, QMarginsF(), parent)
{
}

JVSDTextView::JVSDTextView(const QRectF &frame, QWidget *parent) : JVSDTextView(frame, defaultPlaceholder(), parent) {}

void JVSDTextView::build(pf::Label *placeholder)
{
    const QRectF area(QPointF(), frame().size());
    m_backgroundView = new pf::ImageView(area.adjusted(0, -kBackgroundRise, 0, 0), this);
    m_backgroundView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_backgroundView->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::m));
    m_backgroundView->setUserInteractionEnabled(true);

    // Must be set before the border rectangle is computed from it; layoutSubviews() reads the same
    // member later.
    m_borderInsets = QMarginsF(kBorderInsetX, kBorderInsetY, kBorderInsetX, kBorderInsetY);
    const QRectF border = area.marginsRemoved(m_borderInsets);
    m_borderMaskView = new pf::ImageView(border, this);
    const pf::Image borderImage = UIImageThemes::imageWithCurrentThemeNamed(BorderImageName);
    const QSizeF borderSize = borderImage.size();
    // The lower bound of 0 keeps the caps from going negative when the image is smaller than the
    // fixed caps, or has no size at all.
    m_borderMaskView->setImage(borderImage.resizableWithCapInsets(
        QMarginsF(kBorderLeftCap, kBorderTopCap, std::max<qreal>(0, borderSize.width() - kBorderLeftCap - 1),
                  std::max<qreal>(0, borderSize.height() - kBorderTopCap - 1))));
    m_borderMaskView->setUserInteractionEnabled(true);
    m_borderMaskView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);

    m_textView = new MyTextView(border.marginsRemoved(m_textInset), this);
    m_textView->setBackgroundColor(QColor());
    m_textView->setTextAlignment(pf::TextAlignment::Left);
    m_textView->setFont(m_textFont);
    m_textView->setDelegate(this);
    m_textView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    // The height of the text view in the first frame is the floor for growth. A bar 45 high
    // without text insets gives 45 - 4 - 4 = 37.
    m_minTextViewHeight = m_textView->frame().height();

    // A bar made with nullptr has no placeholder at all, so every later use of the label tests for
    // it first.
    if (placeholder) {
        m_placeHolderLable = placeholder;
        m_textView->addSubview(placeholder);
        placeholder->setFrame(m_textView->bounds().adjusted(kPlaceholderInsetX, 0, -kPlaceholderInsetX, 0));
        placeholder->setFont(m_textFont);
        placeholder->setTextAlignment(pf::TextAlignment::Left);
        placeholder->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    }
    // Comes last so that the views that keyboardWillChangeFrame() measures exist before a
    // notification can arrive.
    readdObserver();
}

// Text and look ----------------------------------------------------------------------------------

void JVSDTextView::setText(const QString &text)
{
    m_textView->setText(text);
    textViewDidChange(m_textView);
}

QString JVSDTextView::text() const
{
    return m_textView->text();
}

// The placeholder takes the same font so that it lines up with typed text. The height limit is not
// measured again here: set the font before calling setMaxNumberOfLines().
void JVSDTextView::setTextFont(const QFont &font)
{
    m_textFont = font;
    m_textView->setFont(font);
    if (m_placeHolderLable)
        m_placeHolderLable->setFont(font);
    setNeedsLayout();
}

// From here to resignFirstResponder() the calls go straight to the inner text view. It holds this
// state, and the bar keeps no copy that could differ from it.
pf::ReturnKeyType JVSDTextView::returnKeyType() const { return m_textView->returnKeyType(); }
void JVSDTextView::setReturnKeyType(pf::ReturnKeyType type) { m_textView->setReturnKeyType(type); }
pf::KeyboardType JVSDTextView::keyboardType() const { return m_textView->keyboardType(); }
void JVSDTextView::setKeyboardType(pf::KeyboardType type) { m_textView->setKeyboardType(type); }
bool JVSDTextView::isEditable() const { return m_textView->isEditable(); }
void JVSDTextView::setEditable(bool editable) { m_textView->setEditable(editable); }
pf::TextAlignment JVSDTextView::textAlignment() const { return m_textView->textAlignment(); }
void JVSDTextView::setTextAlignment(pf::TextAlignment alignment) { m_textView->setTextAlignment(alignment); }
QColor JVSDTextView::textColor() const { return m_textView->textColor(); }
void JVSDTextView::setTextColor(const QColor &color) { m_textView->setTextColor(color); }
pf::TextRange JVSDTextView::selectedRange() const { return m_textView->selectedRange(); }
void JVSDTextView::setSelectedRange(const pf::TextRange &range) { m_textView->setSelectedRange(range); }
QSizeF JVSDTextView::contentSize() const { return m_textView->contentSize(); }
QPointF JVSDTextView::contentOffset() const { return m_textView->contentOffset(); }
void JVSDTextView::setContentOffset(const QPointF &offset) { m_textView->setContentOffset(offset); }
pf::View *JVSDTextView::inputView() const { return m_textView->inputView(); }
void JVSDTextView::setInputView(pf::View *view) { m_textView->setInputView(view); }
void JVSDTextView::reloadInputViews() { m_textView->reloadInputViews(); }
bool JVSDTextView::isFirstResponder() const { return m_textView->isFirstResponder(); }
bool JVSDTextView::becomeFirstResponder() { return m_textView->becomeFirstResponder(); }
bool JVSDTextView::resignFirstResponder() { return m_textView->resignFirstResponder(); }

// Measuring ------------------------------------------------------------------------------------

QSizeF JVSDTextView::contentSizeOfTextView(const pf::TextView *textView)
{
    return measuredSize(textView, textView->text());
}

// Lays the text out in a separate document at the text view's present width, so a result holds
// only for that width and font. Insets and line padding are taken off the width before wrapping
// and added back to the size.
QSizeF JVSDTextView::measuredSize(const pf::TextView *textView, const QString &text)
{
    const QMarginsF inset = textView->textContainerInset();
    const qreal horizontal = inset.left() + inset.right() + 2 * pf::TextView::kLineFragmentPadding;
    const qreal vertical = inset.top() + inset.bottom();
    // A last empty line is measured as a line.
    const QString measured = text.endsWith(QLatin1Char('\n')) ? text + QLatin1Char('-') : text;
    // QTextDocument has a margin of its own by default, which would be counted on top of the
    // insets. The wrap mode also breaks a long word without spaces, so it adds lines instead of
    // running past the edge.
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(textView->font());
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setPlainText(measured);
    // The width must not go below 0, because QTextDocument takes a width of -1 as no wrapping.
    document.setTextWidth(std::max<qreal>(0, textView->bounds().width() - horizontal));
    // Going through float drops tiny rounding errors before the rounding up: 36.00000001 becomes
    // 36, where the double would give 37.
    return QSizeF(std::ceil(float(horizontal + document.idealWidth())), std::ceil(float(vertical + document.size().height())));
}

void JVSDTextView::setMaxNumberOfLines(quint64 lines)
{
    // Measuring needs a line; callers ask for 2 or 3.
    m_maxNumberOfLines = std::max<quint64>(lines, 1);
    // One line fewer is repeated because measuredSize() adds a character after a final line break.
    // For 3 lines the sample is two lines with breaks plus that character; for 1 it is the empty
    // text, which still measures one line.
    m_maxTextViewHeight = measuredSize(m_textView, QStringLiteral("测试\n").repeated(qsizetype(m_maxNumberOfLines - 1))).height();
}

qreal JVSDTextView::wantedTextViewHeight() const
{
    // The text's height is raised to the first height and then cut to the limit, so the limit wins
    // if it is the smaller of the two. A limit of 0 means setMaxNumberOfLines() was not called,
    // and growth is unbounded.
    const qreal wanted = std::max(contentSizeOfTextView(m_textView).height(), m_minTextViewHeight);
    return m_maxTextViewHeight > 0 ? std::min(wanted, m_maxTextViewHeight) : wanted;
}

// A moving bar reads as the frame shown, so heights come from the text, never from the frame: the
// bar is its first height grown by what the text needs past its first line.
qreal JVSDTextView::heightForText() const
{
    // With a first height of 45, a first text height of 37 and a text that needs 57, the bar
    // becomes 45 + 57 - 37 = 65. The difference between bar and text view stays constant.
    return m_initFrame.height() + wantedTextViewHeight() - m_minTextViewHeight;
}

QSizeF JVSDTextView::sizeThatFits(const QSizeF &) const
{
    // The proposed size is ignored, and neither the first height nor the line limit is applied, so
    // a container that sizes itself gets the plain need of the text.
    return QSizeF(frame().width(), contentSizeOfTextView(m_textView).height());
}

// Growth and the keyboard ----------------------------------------------------------------------

void JVSDTextView::textViewDidChange(pf::TextView *)
{
    if (m_placeHolderLable)
        m_placeHolderLable->setHidden(!m_textView->text().isEmpty());
    // The bottom edge stays.
    const qreal height = heightForText();
    // A bar from 400 to 445 that needs a height of 65 gets its top at 380 and still ends at 445.
    const QRectF target(frame().x(), frame().bottom() - height, frame().width(), height);
    // Without a delegate the move is allowed. A delegate that refuses keeps the frame as it is but
    // still gets the change report below, where it can resize itself instead.
    JVSDTextViewDelegate *delegate = m_delegate.get();
    if (target != frame() && (!delegate || delegate->jurvanTextViewShouldChangeFrame(this, target)))
        moveTo(target, m_growingAnimate ? kGrowingSeconds : 0, pf::ViewAnimation::CurveEaseInOut);
    // The editor keeps the caret in sight by itself, also once the text scrolls inside.
    if (delegate)
        delegate->jurvanTextViewDidChange(this);
}

void JVSDTextView::moveTo(const QRectF &target, double duration, pf::ViewAnimation::Options options)
{
    if (JVSDTextViewDelegate *delegate = m_delegate.get())
        delegate->jurvanTextViewWillMoveTo(this, target, duration);
    // The report may run after an animation, when the bar may already be gone, hence the guarded
    // pointer. The delegate is read again at that moment, as it may have changed since the move
    // began.
    QPointer<JVSDTextView> self(this);
    auto reportMoved = [self, target, duration] {
        if (!self)
            return;
        if (JVSDTextViewDelegate *delegate = self->m_delegate.get())
            delegate->jurvanTextViewDidMoveTo(self, target, duration);
    };
    // Without a duration the frame is set at once and both reports arrive before this method
    // returns.
    if (duration <= 0) {
        setFrame(target);
        reportMoved();
        return;
    }
    pf::ViewAnimation::animate(duration, 0, options, [this, target] { setFrame(target); },
                               [reportMoved](bool finished) {
                                   // An animation that was cut short sends no final report, so a
                                   // delegate can see more announcements of moves than
                                   // completions.
                                   if (finished)
                                       reportMoved();
                               });
}

void JVSDTextView::keyboardWillChangeFrame(const pf::Notification &notification)
{
    const QVariantMap info = notification.userInfo();
    const int curve = info.value(SimulatedKeyboard::AnimationCurveUserInfoKey).toInt();
    const double duration = info.value(SimulatedKeyboard::AnimationDurationUserInfoKey).toDouble();
    const QRectF begin = info.value(SimulatedKeyboard::FrameBeginUserInfoKey).toRectF();
    const QRectF end = info.value(SimulatedKeyboard::FrameEndUserInfoKey).toRectF();
    QRectF target = frame();
    // Screen coordinates grow downwards, so a larger top at the end means the keyboard is leaving.
    // An unchanged top goes to the other branch, which places the bar on the keyboard afresh.
    if (begin.top() < end.top()) {
        // Going down: follow it, at the first height when that was asked for, else at the text's.
        const qreal height = m_revertToInitWhenResigned ? m_initFrame.height() : heightForText();
        // Cleared only on the way down, so a keyboard that appears or changes height in between
        // does not use up the request.
        m_revertToInitWhenResigned = false;
        target.setTop(target.bottom() - height);
        // The bar travels as far as the keyboard does: from 467 to 667 the bottom edge moves down
        // 200. This keeps its offset without knowing where it rests when the keyboard is away.
        target.translate(0, end.top() - begin.top());
    } else {
        const qreal height = heightForText();
        const pf::View *container = superview();
        // The bar's frame is in its superview's coordinates, so the keyboard's top has to be
        // converted into them before the two can be combined.
        const qreal keyboardTop = container ? container->convertPointFrom(end.topLeft(), nullptr).y() : end.top();
        target = QRectF(frame().x(), keyboardTop - height, frame().width(), height);
    }
    // The curve number is shifted into the option bits, so duration and curve both come from the
    // notification and the bar moves together with the keyboard.
    moveTo(target, duration, pf::ViewAnimation::Options(curve << 16));
}

void JVSDTextView::removeObserver()
{
    // Clearing the flag is what lets readdObserver() register again later.
    pf::NotificationCenter::defaultCenter().removeObserver(this, SimulatedKeyboard::WillChangeFrameNotification);
    m_addedObserver = false;
}

void JVSDTextView::readdObserver()
{
    if (m_addedObserver)
        return;
    // A second registration would handle each notification twice and report each move to the
    // delegate twice.
    m_addedObserver = true;
    pf::NotificationCenter::defaultCenter().addObserver(
        this, SimulatedKeyboard::WillChangeFrameNotification,
        [this](const pf::Notification &notification) { keyboardWillChangeFrame(notification); });
}

// Editing --------------------------------------------------------------------------------------

bool JVSDTextView::textViewShouldBeginEditing(pf::TextView *)
{
    JVSDTextViewDelegate *delegate = m_delegate.get();
    // A delegate's answer replaces the editable flag here; the flag decides only when there is no
    // delegate.
    return delegate ? delegate->jurvanTextViewShouldBeginEditing(this) : isEditable();
}

void JVSDTextView::myTextViewBecomFirstResponder(MyTextView *)
{
    if (JVSDTextViewDelegate *delegate = m_delegate.get())
        delegate->jurvantextViewDidBeginEditing(this);
}

void JVSDTextView::textViewDidEndEditing(pf::TextView *)
{
    // Only shows the label, never hides it: over an empty text it comes back even if something
    // else had hidden it.
    if (m_placeHolderLable && m_textView->text().isEmpty())
        m_placeHolderLable->setHidden(false);
    if (JVSDTextViewDelegate *delegate = m_delegate.get())
        delegate->jurvantextViewDidEndEditing(this);
}

bool JVSDTextView::textViewShouldChangeText(pf::TextView *, const pf::TextChange &change)
{
    if (change.replacement.isEmpty())
        return true;
    JVSDTextViewDelegate *delegate = m_delegate.get();
    // Only a replacement that is exactly one line break counts as return. It is refused and
    // reported; when new lines are accepted it goes on to the length test like other text.
    if (change.replacement == QLatin1String("\n") && !m_acceptNewLine) {
        if (delegate)
            delegate->jurvanTextViewDidReturn(this);
        return false;
    }
    // Counts the text as it would be after the change: 10 units with 3 selected and 5 inserted
    // make 12. Over the limit the whole insertion is refused, not shortened to fit.
    const qsizetype resulting = m_textView->text().size() - change.length + change.replacement.size();
    if (m_limitedLength >= 1 && resulting > m_limitedLength) {
        if (delegate)
            delegate->jurvanTextViewDidReachLimitedLength(this);
        return false;
    }
    return true;
}

// Carets ---------------------------------------------------------------------------------------

void JVSDTextView::adjustPlaceholderFromCaret()
{
    if (!m_placeHolderLable)
        return;
    // The label is a subview of the text view, so the caret's rectangle needs no conversion.
    // layoutSubviews() puts the label back in its usual place, so call this after layout.
    const QRectF caret = m_textView->caretRect(0);
    const QSizeF line = NSStringMySizeWithFont::mySizeWithFont(m_placeHolderLable->text(), m_placeHolderLable->font());
    m_placeHolderLable->setFrame(QRectF(caret.topLeft(), QSizeF(std::ceil(line.width()),
                                                                std::max(caret.height(), std::ceil(line.height())))));
}

QRectF JVSDTextView::caretRect() const
{
    return m_textView->caretRect(m_textView->selectedRange().location);
}

QRectF JVSDTextView::touchedCaretRect() const
{
    return m_textView->convertRectTo(m_textView->caretRect(m_textView->touchedPosition()), this);
}

// Layout and accessory views -------------------------------------------------------------------

void JVSDTextView::layoutSubviews()
{
    const QRectF area = bounds();
    // Skipping empty rectangles keeps the last usable frames while the bar has no size or is
    // smaller than its insets.
    const auto place = [](pf::View *view, const QRectF &rect) {
        if (!isEmptyRect(rect) && view->frame() != rect)
            view->setFrame(rect);
    };
    place(m_backgroundView, area.adjusted(0, -kBackgroundRise, 0, 0));
    const QRectF textArea = area.adjusted(kBorderInsetX, kBorderInsetY, -kBorderInsetX, -kBorderInsetY);
    place(m_borderMaskView, area.marginsRemoved(m_borderInsets));
    place(m_textView, textArea.marginsRemoved(m_textInset));
    if (m_placeHolderLable)
        place(m_placeHolderLable, m_textView->bounds().adjusted(kPlaceholderInsetX, 0, -kPlaceholderInsetX, 0));
    // These come last because they narrow the frames just set. Each pass starts from the full
    // width again, so the narrowing does not add up. Left goes before right, as the right one
    // reads where the border now begins.
    layoutLeftView();
    layoutRightView();
}

void JVSDTextView::setBorderInsets(const QMarginsF &insets)
{
    m_borderInsets = insets;
    setNeedsLayout();
}

void JVSDTextView::setTextAreaFrame(const QRectF &rect)
{
    // Border and text view share one rectangle next to an accessory view, so the box always ends
    // where the text does.
    m_borderMaskView->setFrame(rect);
    m_textView->setFrame(rect);
}

void JVSDTextView::setLeftView(pf::View *view)
{
    if (!view)
        return;
    // The same view may be passed again, as setLeftViewInsets() does; it is then laid out anew
    // without being removed.
    if (m_leftView && m_leftView != view)
        m_leftView->removeFromSuperview();
    m_leftView = view;
    layoutLeftView();
}

void JVSDTextView::layoutLeftView()
{
    if (!m_leftView)
        return;
    QRectF frame = m_leftView->frame();
    frame.moveLeft(m_leftViewInsets.left());
    // Only the vertical centre changes, to that of the text view; the left edge set above is kept.
    frame.moveCenter(QPointF(frame.center().x(), m_textView->frame().center().y()));
    m_leftView->setFrame(frame);
    m_leftView->setAutoresizingMask(FlexibleRightMargin | FlexibleTopMargin);
    if (m_leftView->superview() != this)
        addSubview(m_leftView);
    const QRectF border = m_borderMaskView->frame();
    // With insets of 8 and 6, a view 30 wide covers 8 to 38 and the text begins at 44. The right
    // edge of the border is kept.
    const qreal left = frame.right() + m_leftViewInsets.right();
    setTextAreaFrame(QRectF(left, border.top(), border.right() - left, border.height()));
}

void JVSDTextView::setRightView(pf::View *view)
{
    if (!view)
        return;
    if (m_rightView && m_rightView != view)
        m_rightView->removeFromSuperview();
    m_rightView = view;
    layoutRightView();
}

void JVSDTextView::layoutRightView()
{
    if (!m_rightView)
        return;
    QRectF frame = m_rightView->frame();
    frame.moveLeft(bounds().width() - frame.width() - m_rightViewInsets.right());
    frame.moveCenter(QPointF(frame.center().x(), m_textView->frame().center().y()));
    m_rightView->setFrame(frame);
    m_rightView->setAutoresizingMask(FlexibleLeftMargin | FlexibleTopMargin);
    if (m_rightView->superview() != this)
        addSubview(m_rightView);
    const QRectF border = m_borderMaskView->frame();
    // In a bar 320 wide with the border starting at 50, a view 40 wide and insets of 5 leave 320 -
    // 50 - 10 - 40 = 220. The text ends at 270 and the view starts at 275, one left inset further.
    const qreal width =
        bounds().width() - border.left() - (m_rightViewInsets.left() + m_rightViewInsets.right()) - frame.width();
    setTextAreaFrame(QRectF(border.left(), border.top(), width, border.height()));
}

void JVSDTextView::setLeftViewInsets(const QMarginsF &insets)
{
    m_leftViewInsets = insets;
    // The member is read when the posted call runs, so a view replaced meanwhile is the one laid
    // out, and one that is gone gives nullptr, which setLeftView() ignores.
    if (m_leftView)
        pf::MainQueue::post(this, [this] { setLeftView(m_leftView); });
}

void JVSDTextView::setRightViewInsets(const QMarginsF &insets)
{
    m_rightViewInsets = insets;
    if (m_rightView)
        pf::MainQueue::post(this, [this] { setRightView(m_rightView); });
}

void JVSDTextView::hideRightViews()
{
    if (m_rightView)
        m_rightView->setHidden(true);
    // With a left view present the text and border go too, leaving that view alone in the bar;
    // without one the text stays visible. hideLeftViews() mirrors this.
    if (m_leftView) {
        m_textView->setHidden(true);
        m_borderMaskView->setHidden(true);
    }
}

void JVSDTextView::hideLeftViews()
{
    if (m_leftView)
        m_leftView->setHidden(true);
    if (m_rightView) {
        m_textView->setHidden(true);
        m_borderMaskView->setHidden(true);
    }
}

void JVSDTextView::showAllViews()
{
    // Undoes both hide methods at once; either accessory view may be null.
    for (pf::View *view : {m_leftView.data(), m_rightView.data(), static_cast<pf::View *>(m_textView),
                           static_cast<pf::View *>(m_borderMaskView)}) {
        if (view)
            view->setHidden(false);
    }
}

// Border and background images -------------------------------------------------------------------

pf::Image JVSDTextView::resizableFlatBorderImage()
{
    static const pf::Image image = flatBand(QRectF(0, 0.5, 1, 1), Qt::white);
    return image;
}

pf::Image JVSDTextView::resizableFlatBorderImageWith(const QString &placeholder)
{
    if (placeholder == QStringLiteral("输入内容～"))
        return flatBand(QRectF(0, 0.5, 1, 1.5), Qt::white);
    if (placeholder.isEmpty())
        return flatBand(QRectF(0, 0, 1, 1.5), Qt::white);
    return flatBand(QRectF(0, 0.5, 1, 1), Qt::white);
}

pf::Image JVSDTextView::resizableFlatImageWithBackgroundColor(const QColor &color)
{
    static QColor lastColor;
    static pf::Image lastImage;
    // The null test is needed for the first call: an invalid colour would equal the initial
    // lastColor, and an empty image would be returned.
    if (lastImage.isNull() || color != lastColor) {
        lastColor = color;
        lastImage = flatBand(QRectF(0, 0.5, 1, 1), color);
    }
    return lastImage;
}

pf::Image JVSDTextView::resizableFlatRoundedBorderImageWithCornerRadius(qreal radius)
{
    static qreal lastRadius = -1;
    static pf::Image lastImage;
    if (lastImage.isNull() || radius != lastRadius) {
        // A radius of 4 gives an image of 9 × 10 with caps of 4.5. The rounded corners lie inside
        // the caps, and one point between top and bottom is left to stretch.
        const QSizeF size(2 * radius + 1, 2 * radius + 2);
        ImageContext context(size, false);
        QPainter &painter = context.painter();
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath outline;
        outline.addRoundedRect(QRectF(QPointF(), size), radius, radius);
        painter.fillPath(outline, hairlineColor());
        QPainterPath inside;
        // White drawn half a point inside the filled outline leaves only a ring of hairline colour
        // visible.
        inside.addRoundedRect(QRectF(QPointF(), size).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        painter.fillPath(inside, Qt::white);
        const qreal cap = radius + 0.5;
        lastRadius = radius;
        lastImage = context.takeImage().resizableWithCapInsets(QMarginsF(cap, cap, cap, cap));
    }
    return lastImage;
}
