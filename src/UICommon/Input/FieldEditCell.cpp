#include "UICommon/Input/FieldEditCell.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Input/MyTextView.h"
#include "UICommon/Labels/AttributedTextOnLabel.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor kCaptionColor(0x43, 0x43, 0x43);
constexpr qreal kInputStartHeight = 40;

qreal screenWidth()
{
    return pf::Screen::main().applicationFrame().width();
}

} // namespace

FieldEditCell::FieldEditCell(int seperatorStyle, QWidget *parent)
    : pf::View(parent), m_titleLabel(new pf::Label(this)), m_seperatorStyle(seperatorStyle)
{
    setBackgroundColor(Qt::white);
    m_titleLabel->setFont(pf::Font::system(17));
    m_titleLabel->setTextColor(kCaptionColor);
    m_titleLabel->setBackgroundColor(Qt::transparent);
}

FieldEditCell::FieldEditCell(const QString &title, const QString &placeHolderText, int seperatorStyle, QWidget *parent)
    : FieldEditCell(seperatorStyle, parent)
{
    m_titleLabel->setText(title);
    build(placeHolderText);
}

FieldEditCell::FieldEditCell(const AttributedText &title, const QString &placeHolderText, int seperatorStyle,
                             QWidget *parent)
    : FieldEditCell(seperatorStyle, parent)
{
    AttributedTextOnLabel::apply(m_titleLabel, title);
    build(placeHolderText);
}

void FieldEditCell::placeCaption()
{
    m_titleLabel->sizeToFit();
    const QSizeF size = PointRounding::up(m_titleLabel->frame().size());
    const qreal centreY = (m_seperatorStyle & TopSeperator) ? 23 : 22.5;
    m_titleLabel->setFrame(QRectF(kCaptionLeft, centreY - size.height() / 2, size.width(), size.height()));
}

void FieldEditCell::build(const QString &placeHolderText)
{
    placeCaption();

    m_placeHolderLabel = new pf::Label;
    m_placeHolderLabel->setTextColor(skinColor(SkinPalette::c));
    m_placeHolderLabel->setFont(pf::Font::system(12));
    m_placeHolderLabel->setBackgroundColor(Qt::transparent);
    m_placeHolderLabel->setNumberOfLines(0);
    m_placeHolderLabel->setText(placeHolderText);
    m_placeHolderLabel->sizeToFit();

    const qreal x = m_titleLabel->frame().right() + kInputGap;
    m_textView = new JVSDTextView(QRectF(x, kInputInset, screenWidth() - kInputRightGap - x, kInputStartHeight),
                                  static_cast<pf::Label *>(nullptr));
    const QFont font = pf::Font::system(17);
    m_textView->setTextFont(font);
    // On the phone one line sat between the text view's 8-point margins within the input's 40
    // points; the CJK font's line is taller, so the margins shrink until one line fits again.
    const qreal lineHeight = std::ceil(pf::Font::lineHeight(font));
    const qreal margin = std::clamp<qreal>(std::floor((kInputStartHeight - lineHeight) / 2), 0, 8);
    m_textView->textView()->setTextContainerInset(QMarginsF(0, margin, 0, margin));
    m_textView->setTextColor(skinColor(SkinPalette::a));
    m_textView->setTextAlignment(pf::TextAlignment::Right);
    // A bare input: the row draws the only frame.
    m_textView->backgroundView()->setHidden(true);
    m_textView->borderImageView()->setHidden(true);
    m_textView->setUserInteractionEnabled(true);
    m_textView->removeObserver();
    m_textView->setDelegate(this);
    m_textView->setAcceptNewLine(false);
    addSubview(m_textView);
    addSubview(m_placeHolderLabel);
    showHint(true);

    const auto line = [this](qreal y) {
        auto *view = new pf::View(QRectF(0, y, kLineWidth, 0.5), this);
        view->setBackgroundColor(skinColor(SkinPalette::k));
        return view;
    };
    if (m_seperatorStyle & TopSeperator)
        m_topLine = line(0);
    if (m_seperatorStyle & BottomSeperator)
        m_bottomLine = line(kRowHeight);
    setUserInteractionEnabled(true);
    setFrame(QRectF(0, 0, screenWidth(), kRowHeight + linesHeight()));
}

void FieldEditCell::setKeyboardType(pf::KeyboardType type)
{
    m_keyboardType = type;
    m_textView->setKeyboardType(type);
}

qreal FieldEditCell::linesHeight() const
{
    return (m_topLine ? 0.5 : 0) + (m_bottomLine ? 0.5 : 0);
}

qreal FieldEditCell::textHeight() const
{
    return m_textView->sizeThatFits(QSizeF()).height();
}

qreal FieldEditCell::heightForText(qreal height) const
{
    return std::max(height + 2 * kInputInset, kRowHeight) + linesHeight();
}

QSizeF FieldEditCell::sizeThatFits(const QSizeF &size) const
{
    const qreal width = size.width() == 0 ? screenWidth() : size.width();
    if (m_autoResize && m_textView->hasText())
        return QSizeF(width, heightForText(textHeight()));
    return QSizeF(width, kRowHeight + linesHeight());
}

void FieldEditCell::layoutSubviews()
{
    const qreal x = m_titleLabel->frame().right() + kInputGap;
    const qreal y = m_topLine ? kInputInset + 0.5 : kInputInset;
    m_textView->setFrame(QRectF(x, y, bounds().width() - kInputRightGap - x,
                                bounds().height() - 2 * kInputInset - linesHeight()));
    const QSizeF hint = m_placeHolderLabel->frame().size();
    m_placeHolderLabel->setFrame(QRectF(bounds().width() - kHintRight - hint.width(),
                                        m_titleLabel->frame().center().y() - hint.height() / 2, hint.width(),
                                        hint.height()));
    if (m_bottomLine)
        m_bottomLine->setFrame(QRectF(0, bounds().height() - 0.5, kLineWidth, 0.5));
}

void FieldEditCell::showHint(bool shows)
{
    // An empty hint never shows.
    m_placeHolderLabel->setHidden(!shows || m_placeHolderLabel->text().isEmpty());
}

bool FieldEditCell::jurvanTextViewShouldBeginEditing(JVSDTextView *textView)
{
    FieldEditCellDelegate *delegate = m_delegate.get();
    return delegate ? delegate->jurvanTextViewShouldBeginEditing(textView) : true;
}

void FieldEditCell::jurvantextViewDidBeginEditing(JVSDTextView *textView)
{
    showHint(false);
    if (FieldEditCellDelegate *delegate = m_delegate.get())
        delegate->jurvantextViewDidBeginEditing(textView);
}

void FieldEditCell::jurvanTextViewDidReturn(JVSDTextView *textView)
{
    if (FieldEditCellDelegate *delegate = m_delegate.get())
        delegate->jurvanTextViewDidReturn(textView);
}

bool FieldEditCell::jurvanTextViewShouldChangeFrame(JVSDTextView *, const QRectF &)
{
    return false;
}

void FieldEditCell::jurvantextViewDidEndEditing(JVSDTextView *textView)
{
    if (!textView->hasText())
        showHint(true);
    if (FieldEditCellDelegate *delegate = m_delegate.get())
        delegate->jurvantextViewDidEndEditing(textView);
}

void FieldEditCell::jurvanTextViewDidChange(JVSDTextView *textView)
{
    showHint(!textView->hasText());
    if (!m_autoResize)
        return;
    const qreal text = textHeight();
    const QRectF grown(frame().topLeft(), QSizeF(frame().width(), heightForText(text)));
    if (grown == frame())
        return;
    setFrame(grown);
    QRectF input = m_textView->frame();
    input.setHeight(std::ceil(text));
    m_textView->setFrame(input);
    if (FieldEditCellDelegate *delegate = m_delegate.get())
        delegate->fieldEditCellDidChangeFrameTo(this, grown);
}
