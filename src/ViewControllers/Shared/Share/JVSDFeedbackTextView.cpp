/*
 * Builds a text area and, depending on the style, the row below it, then acts as delegate for the
 * controls it made. The style is fixed at construction, and parts it does not need stay null, so
 * the methods check for them before use. The placeholder is a separate label inside the text area:
 * editing hides it, and ending with no text shows it again. Return in the e-mail field is passed
 * on to this view's own delegate, which decides the answer.
 */
#include "ViewControllers/Shared/Share/JVSDFeedbackTextView.h"

#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Screen.h"
#include "ViewControllers/Shared/Share/JVSDShareTextCountView.h"

JVSDFeedbackTextView::JVSDFeedbackTextView(const QRectF &frame, int style, QWidget *parent) : JVSDCornerSuperView(frame, parent)
{
    switch (style) {
    case DefaultStyle: initWithDefaultStyle(); break;
    case EmailFieldStyle: initWithEmailFieldStyle(); break;
    case TextCountStyle: initWithTextCountStyle(); break;
    // An unknown style creates no controls at all; text() then gives a null string and setText()
    // does nothing.
    default: break;
    }
}

JVSDFeedbackTextView::~JVSDFeedbackTextView()
{
    // The controls are child widgets, destroyed after this body, so they must not call back into a
    // half-destroyed delegate.
    if (m_textView)
        m_textView->setDelegate(nullptr);
    if (m_textField)
        m_textField->setDelegate(nullptr);
}

qreal JVSDFeedbackTextView::hairline()
{
    // Compares pixels, not points: 320 points at scale 2 are 640 pixels, so the line is 0.5 point,
    // which is one pixel there.
    return pf::Screen::main().bounds().width() * pf::Screen::main().scale() <= 320 ? 1 : 0.5;
}

pf::TextView *JVSDFeedbackTextView::makeTextView(const QRectF &frame)
{
    auto *textView = new pf::TextView(frame, this);
    textView->setFont(pf::Font::system(15));
    textView->setAutoresizingMask(FlexibleWidth);
    textView->setDelegate(this);
    return textView;
}

pf::View *JVSDFeedbackTextView::makeSeparator(const QRectF &frame)
{
    auto *separator = new pf::View(frame, this);
    // Stays red until setSeparatorColor() is called.
    separator->setBackgroundColor(Qt::red);
    separator->setAutoresizingMask(FlexibleWidth);
    return separator;
}

void JVSDFeedbackTextView::initWithDefaultStyle()
{
    m_textView = makeTextView(bounds());
    m_textView->setBackgroundColor(Qt::transparent);
    // Replaces the width-only mask from makeTextView(), as nothing lies below the text in this
    // style.
    m_textView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
}

void JVSDFeedbackTextView::initWithEmailFieldStyle()
{
    const QRectF b = bounds();
    const qreal line = hairline();
    // With a height of 200 and a line of 0.5, the text runs from 5 to 159.5, the separator from
    // there to 160, and the e-mail row from 160 to 200.
    m_textView = makeTextView(QRectF(b.x(), b.y() + 5, b.width(), b.height() - kRowHeight - line - 5));
    m_textView->setBackgroundColor(Qt::transparent);
    m_separator = makeSeparator(QRectF(b.x(), b.height() - kRowHeight - line, b.width(), line));
    auto *label = new pf::Label(QRectF(b.x(), b.height() - kRowHeight, 80, kRowHeight), this);
    label->setText(QStringLiteral("您的邮箱:"));
    label->setTextAlignment(pf::TextAlignment::Right);
    label->setBackgroundColor(Qt::transparent);
    // Starts 7 points after the 80-point label.
    m_textField = new pf::TextField(QRectF(b.x() + 87, b.height() - kRowHeight, b.width() - 87, kRowHeight), this);
    m_textField->setPlaceholder(QStringLiteral("以便我们及时回复您的反馈"));
    m_textField->setReturnKeyType(pf::ReturnKeyType::Send);
    m_textField->setKeyboardType(pf::KeyboardType::EmailAddress);
    m_textField->setBackgroundColor(Qt::transparent);
    m_textField->setAutoresizingMask(FlexibleWidth);
    m_textField->setDelegate(this);
}

void JVSDFeedbackTextView::initWithTextCountStyle()
{
    const QRectF b = bounds();
    const qreal line = hairline();
    m_textView = makeTextView(QRectF(b.x(), b.y() + 5, b.width(), b.height() - kRowHeight - line - 5));
    // Takes the background this view has during construction.
    m_textView->setBackgroundColor(backgroundColor());
    m_textCountView = new JVSDShareTextCountView(QRectF(b.x(), b.height() - kCountHeight, b.width(), kCountHeight), this);
    m_textCountView->setBackgroundColor(QColor(242, 242, 242));
    m_textCountView->setAutoresizingMask(FlexibleWidth);
    // Lies just inside the top of the count strip, at 169.5 for a height of 200, and is created
    // after the strip so that it is drawn over it.
    m_separator = makeSeparator(QRectF(b.x(), b.height() - kCountHeight + line, b.width(), line));
}

QString JVSDFeedbackTextView::text() const
{
    return m_textView ? m_textView->text() : QString();
}

void JVSDFeedbackTextView::setText(const QString &text)
{
    if (!m_textView)
        return;
    m_textView->setText(text);
    // An empty text leaves the placeholder as it is.
    if (!text.isEmpty())
        setPlaceHolderHidden(true);
}

QString JVSDFeedbackTextView::emailAddress() const
{
    return m_textField ? m_textField->text() : QString();
}

void JVSDFeedbackTextView::setEmailAddress(const QString &address)
{
    if (m_textField)
        m_textField->setText(address);
}

void JVSDFeedbackTextView::setPlaceHolder(const QString &placeHolder)
{
    m_placeHolder = placeHolder;
    // A null placeholder is only stored, and without a text area there is nowhere to put a label.
    if (placeHolder.isNull() || !m_textView)
        return;
    // The label is created once and reused for later placeholders.
    if (!m_placeHolderLabel) {
        m_placeHolderLabel = new pf::Label(m_textView);
        m_placeHolderLabel->setBackgroundColor(Qt::transparent);
        m_placeHolderLabel->setNumberOfLines(0);
        m_placeHolderLabel->setTextColor(QColor(144, 144, 144));
        m_placeHolderLabel->setFont(pf::Font::system(15));
    }
    // Leaves 8 points on each side. The text is measured in the label's own font, and the two must
    // stay equal for the frame to fit.
    const QSizeF room(bounds().width() - 16, bounds().height() - 16);
    m_placeHolderLabel->setFrame(QRectF(QPointF(8, 8), NSStringMySizeWithFont::mySizeWithFont(placeHolder, pf::Font::system(15), room)));
    m_placeHolderLabel->setText(placeHolder);
}

void JVSDFeedbackTextView::setPlaceHolderHidden(bool hidden)
{
    if (m_placeHolderLabel)
        m_placeHolderLabel->setHidden(hidden);
}

void JVSDFeedbackTextView::setSeparatorColor(const QColor &color)
{
    m_separatorColor = color;
    if (m_separator)
        m_separator->setBackgroundColor(color);
}

bool JVSDFeedbackTextView::resignFirstResponder()
{
    const bool textResigned = m_textView ? m_textView->resignFirstResponder() : true;
    if (!m_textField)
        return textResigned;
    // Both controls are asked to give up focus, but with an e-mail row the result is the field's
    // alone.
    return m_textField->resignFirstResponder();
}

void JVSDFeedbackTextView::textViewDidBeginEditing(pf::TextView *)
{
    // Hidden as soon as editing starts, even while the text is still empty.
    setPlaceHolderHidden(true);
}

void JVSDFeedbackTextView::textViewDidEndEditing(pf::TextView *)
{
    if (text().isEmpty())
        setPlaceHolderHidden(false);
}

bool JVSDFeedbackTextView::textFieldShouldReturn(pf::TextField *)
{
    JVSDFeedbackTextViewDelegate *listener = m_delegate.get();
    // Without a delegate the answer is false.
    return listener ? listener->JVSDFeedbackTextViewShouldReturn(this) : false;
}
