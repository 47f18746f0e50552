/*
 * Lays out three labels in a row and passes text and background colour on to them. The constructor
 * builds them from left to right through makeLabel, because the unit label takes its place from
 * the count label's right edge. The setters keep the given string and then update the label, so
 * the sample texts stay visible until the owner sets its own.
 */
#include "ViewControllers/Shared/Share/JVSDShareTextCountView.h"

#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

namespace {

const QColor kShareTextGrey = QColor::fromRgbF(0.7490196f, 0.7490196f, 0.7490196f);
const QColor kCountGrey = QColor::fromRgbF(0.50196081f, 0.50196081f, 0.50196081f);
const QString kUnit = QStringLiteral("字");
const QString kSampleCount = QStringLiteral("140");

} // namespace

JVSDShareTextCountView::JVSDShareTextCountView(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    const qreal height = frame.height();
    m_shareTextLabel = makeLabel(QRectF(10, 0, 236, height), 12, kShareTextGrey,
                                 QStringLiteral("一二三四五六七八九十一二三四五六七八九十"));
    m_shareTextLabel->setNumberOfLines(1);
    m_shareTextLabel->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    m_shareTextLabel->setShadowColor(Qt::white);
    m_shareTextLabel->setShadowOffset(QSizeF(0, 1));

    // The width is measured from the sample 140, at the same 17.5 size the label uses, and stays
    // that wide whatever count comes later; right alignment keeps shorter numbers next to the
    // unit.
    const QSizeF countSize = NSStringMySizeWithFont::mySizeWithFont(kSampleCount, pf::Font::system(17.5));
    m_countLabel = makeLabel(QRectF(248, 6, countSize.width(), height - 6), 17.5, kCountGrey, kSampleCount);
    m_countLabel->setTextAlignment(pf::TextAlignment::Right);

    const QSizeF unitSize = NSStringMySizeWithFont::mySizeWithFont(kUnit, pf::Font::system(12));
    m_unitLabel = makeLabel(QRectF(m_countLabel->frame().right() + 5, 8, unitSize.width(), height - 8), 12, kCountGrey, kUnit);
}

pf::Label *JVSDShareTextCountView::makeLabel(const QRectF &frame, qreal fontSize, const QColor &color, const QString &text)
{
    auto *label = new pf::Label(frame, this);
    label->setFont(pf::Font::system(fontSize));
    label->setTextColor(color);
    label->setBackgroundColor(backgroundColor());
    label->setText(text);
    return label;
}

void JVSDShareTextCountView::setShareText(const QString &text)
{
    // A null text is remembered, so shareText() returns null while the label keeps its old words;
    // an empty, non-null text clears the label.
    m_shareText = text;
    if (!text.isNull())
        m_shareTextLabel->setText(text);
}

void JVSDShareTextCountView::setTextCount(const QString &count)
{
    m_textCount = count;
    if (!count.isNull())
        m_countLabel->setText(count);
}

void JVSDShareTextCountView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    for (pf::Label *label : {m_shareTextLabel, m_countLabel, m_unitLabel})
        label->setBackgroundColor(color);
}
