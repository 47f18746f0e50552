#include "UICommon/RichText/RLBAttributedLabel.h"

#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Pasteboard.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/RichText/RLBAccessibilityElements.h"
#include "UICommon/RichText/RLBAttributedStrings.h"
#include "UICommon/RichText/RichTextLabelLinks.h"
#include "UICommon/RichText/RichTextLabelMetrics.h"
#include "UICommon/RichText/RichTextLayout.h"
#include "UICommon/RichText/RichTextLayoutCache.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace {

std::atomic<quint64> layoutPasses{0};

// Measuring one line, and the height of a frame measured without a height limit.
constexpr qreal kUnlimited = 100000;
const QString kDefaultTruncationToken = QString(QChar(0x2026));

// No paragraph style: laid over a link at a paragraph's start it would replace the paragraph's
// spacing and line heights.
QVariantMap linkLook(const QColor &color, bool underlined)
{
    return {{AttributedText::UnderlineStyleAttribute, underlined ? 1 : 0},
            {AttributedText::ForegroundColorAttribute, color}};
}

// A line limit of 0 measures every line.
int allLines(int numberOfLines)
{
    return numberOfLines > 0 ? numberOfLines : std::numeric_limits<int>::max();
}

QRectF insetRect(const QRectF &rect, const QMarginsF &insets)
{
    return rect.adjusted(insets.left(), insets.top(), -insets.right(), -insets.bottom());
}

} // namespace

RLBAttributedLabel::RLBAttributedLabel(QWidget *parent) : View(parent)
{
    init();
}

RLBAttributedLabel::RLBAttributedLabel(const QRectF &frame, QWidget *parent) : View(frame, parent)
{
    init();
}

RLBAttributedLabel::~RLBAttributedLabel() = default;

void RLBAttributedLabel::init()
{
    m_font = pf::Font::system(17);
    setUserInteractionEnabled(true);
    m_linkAttributes = linkLook(QColor(0, 0, 255), true);
    m_activeLinkAttributes = linkLook(QColor(255, 0, 0), false);
    m_inactiveLinkAttributes = linkLook(QColor::fromRgbF(0.5, 0.5, 0.5), false);
}

quint64 RLBAttributedLabel::layoutPassCount()
{
    return layoutPasses;
}

// Text

void RLBAttributedLabel::setText(const QString &text)
{
    if (text.isNull()) {
        setText(AttributedText());
        return;
    }
    setTextAfterInheritingLabelAttributesAndConfiguringWithBlock(text, nullptr);
}

void RLBAttributedLabel::setText(const AttributedText &text)
{
    setAttributedText(text);
    m_activeLink.reset();
    m_inactiveAttributedText.reset();
    setLinks({});
    ++m_textGeneration;
    startDetection();
    addLinksFromLinkAttribute();
}

void RLBAttributedLabel::setTextAfterInheritingLabelAttributesAndConfiguringWithBlock(const QString &text,
                                                                                     const ConfiguringBlock &block)
{
    setTextAfterInheritingLabelAttributesAndConfiguringWithBlock(AttributedText(text), block);
}

void RLBAttributedLabel::setTextAfterInheritingLabelAttributesAndConfiguringWithBlock(const AttributedText &text,
                                                                                     const ConfiguringBlock &block)
{
    AttributedText inherited = text;
    inherited.addAttributes(RLBAttributedStrings::attributesFromLabel(*this), 0, text.length());
    setText(block ? block(inherited) : inherited);
}

void RLBAttributedLabel::setAttributedText(const AttributedText &text)
{
    if (text == m_attributedText)
        return;
    m_attributedText = text;
    setNeedsFramesetter();
}

AttributedText RLBAttributedLabel::renderedAttributedText() const
{
    return *renderedText();
}

std::shared_ptr<const AttributedText> RLBAttributedLabel::renderedText() const
{
    if (!m_renderedText)
        m_renderedText = std::make_shared<const AttributedText>(
            RLBAttributedStrings::settingColorFromContext(m_attributedText, textColor()));
    return m_renderedText;
}

void RLBAttributedLabel::setNeedsFramesetter()
{
    m_renderedText.reset();
    m_shrunk = {};
    m_highlightedText = {};
    m_layouts[0].reset();
    m_layouts[1].reset();
    invalidateDisplay();
}

// Properties

// Runs without a font of their own are laid out in the label's font.
void RLBAttributedLabel::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    setNeedsFramesetter();
}

void RLBAttributedLabel::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    setNeedsFramesetter();
}

void RLBAttributedLabel::setTextAlignment(pf::TextAlignment alignment)
{
    m_textAlignment = alignment;
    invalidateDisplay();
}

void RLBAttributedLabel::setLineBreakMode(pf::LineBreakMode mode)
{
    m_lineBreakMode = mode;
    invalidateDisplay();
}

void RLBAttributedLabel::setNumberOfLines(int lines)
{
    m_numberOfLines = std::max(0, lines);
    invalidateDisplay();
}

void RLBAttributedLabel::setAdjustsFontSizeToFitWidth(bool adjusts)
{
    m_adjustsFontSizeToFitWidth = adjusts;
    invalidateDisplay();
}

void RLBAttributedLabel::setMinimumScaleFactor(qreal factor)
{
    m_minimumScaleFactor = std::clamp<qreal>(factor, 0, 1);
    invalidateDisplay();
}

void RLBAttributedLabel::setHighlightedTextColor(const QColor &color)
{
    m_highlightedTextColor = color;
    invalidateDisplay();
}

void RLBAttributedLabel::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    invalidateDisplay();
}

void RLBAttributedLabel::setShadowColor(const QColor &color)
{
    m_shadowColor = color;
    shadowDidChange();
}

void RLBAttributedLabel::setShadowOffset(const QSizeF &offset)
{
    m_shadowOffset = offset;
    shadowDidChange();
}

void RLBAttributedLabel::setShadowRadius(qreal radius)
{
    m_shadowRadius = radius;
    shadowDidChange();
}

void RLBAttributedLabel::setHighlightedShadowColor(const QColor &color)
{
    m_highlightedShadowColor = color;
    shadowDidChange();
}

void RLBAttributedLabel::setHighlightedShadowOffset(const QSizeF &offset)
{
    m_highlightedShadowOffset = offset;
    shadowDidChange();
}

void RLBAttributedLabel::setHighlightedShadowRadius(qreal radius)
{
    m_highlightedShadowRadius = radius;
    shadowDidChange();
}

void RLBAttributedLabel::shadowDidChange()
{
    m_display.dropShadowImage();
    update();
}

void RLBAttributedLabel::setVerticalAlignment(VerticalAlignment alignment)
{
    m_verticalAlignment = alignment;
    invalidateDisplay();
}

void RLBAttributedLabel::setTextInsets(const QMarginsF &insets)
{
    m_textInsets = insets;
    invalidateDisplay();
}

QString RLBAttributedLabel::truncationTokenString() const
{
    return m_truncationTokenString.isNull() ? kDefaultTruncationToken : m_truncationTokenString;
}

void RLBAttributedLabel::setTruncationTokenString(const QString &token)
{
    m_truncationTokenString = token;
    invalidateDisplay();
}

void RLBAttributedLabel::setTruncationTokenStringAttributes(const std::optional<QVariantMap> &attributes)
{
    m_truncationTokenAttributes = attributes;
    invalidateDisplay();
}

void RLBAttributedLabel::clearImageInfoArr()
{
    m_imageInfoArr.clear();
}

void RLBAttributedLabel::setImages(const QList<QVariantMap> &images)
{
    m_images = images;
    invalidateDisplay();
}

// Measuring and the layout pass

std::shared_ptr<const RichTextLayout> RLBAttributedLabel::layoutFor(const std::shared_ptr<const AttributedText> &text,
                                                                    qreal width, int maxLines) const
{
    for (const auto &kept : m_layouts) {
        if (kept && kept->serves(text, width, maxLines))
            return kept;
    }
    std::shared_ptr<const RichTextLayout> made =
        m_layoutCache ? m_layoutCache->find(*text, m_font, width, maxLines) : nullptr;
    if (!made) {
        made = std::make_shared<const RichTextLayout>(text, m_font, width, maxLines);
        if (m_layoutCache)
            m_layoutCache->insert(made);
    } else if (text == m_renderedText) {
        // The kept layout's text is equal: taking it makes later questions find the layout at once.
        m_renderedText = made->text();
    }
    m_layouts[1] = m_layouts[0];
    m_layouts[0] = made;
    return made;
}

QSizeF RLBAttributedLabel::sizeThatFits(const QSizeF &size) const
{
    if (m_attributedText.isEmpty())
        return {0, 0};
    const qreal width = m_numberOfLines == 1 ? 0 : size.width() - m_textInsets.left() - m_textInsets.right();
    const QSizeF lines = layoutFor(renderedText(), width, m_numberOfLines)->sizeOfLines(allLines(m_numberOfLines));
    return {std::ceil(lines.width()) + m_textInsets.left() + m_textInsets.right(),
            std::ceil(lines.height()) + m_textInsets.top() + m_textInsets.bottom()};
}

QSizeF RLBAttributedLabel::sizeThatFitsAttributedString(const AttributedText &text, const QSizeF &constraints,
                                                        int numberOfLines)
{
    if (text.isEmpty())
        return {0, 0};
    const int lines = std::max(0, numberOfLines);
    const RichTextLayout layout(std::make_shared<const AttributedText>(text), pf::Font::system(17),
                                lines == 1 ? 0 : constraints.width(), lines);
    const QSizeF size = layout.sizeOfLines(allLines(lines));
    return {std::ceil(size.width()), std::ceil(size.height())};
}

RichTextFrame::Options RLBAttributedLabel::frameOptions() const
{
    return {m_numberOfLines, m_lineBreakMode, m_textAlignment, {truncationTokenString(), m_truncationTokenAttributes},
            m_font};
}

// The frame is at least twice the font size high, so that a short label still shows a line.
std::shared_ptr<const RichTextFrame> RLBAttributedLabel::frameFor(const std::shared_ptr<const AttributedText> &text,
                                                                  const QRectF &insetBounds) const
{
    const qreal height = std::max(insetBounds.height(), 2 * pf::Font::size(m_font));
    return std::make_shared<const RichTextFrame>(layoutFor(text, insetBounds.width(), m_numberOfLines),
                                                 QSizeF(insetBounds.width(), height), frameOptions());
}

QRectF RLBAttributedLabel::textRect(const QRectF &insetBounds, const RichTextFrame &frame) const
{
    return RichTextLabelMetrics::textRect(insetBounds, frame.size(), frame.usedHeight(), m_verticalAlignment);
}

QRectF RLBAttributedLabel::textRectForBounds(const QRectF &bounds, int numberOfLines) const
{
    Q_UNUSED(numberOfLines);
    const QRectF inset = insetRect(bounds, m_textInsets);
    if (m_attributedText.isEmpty())
        return inset;
    return textRect(inset, *frameFor(renderedText(), inset));
}

void RLBAttributedLabel::invalidateDisplay()
{
    m_display.invalidate();
    setNeedsLayout();
    update();
}

void RLBAttributedLabel::ensureLayout() const
{
    if (!m_display.isValidFor(bounds().size()))
        const_cast<RLBAttributedLabel *>(this)->layoutText();
}

std::shared_ptr<const RichTextFrame> RLBAttributedLabel::displayedFrame() const
{
    ensureLayout();
    return m_display.frame();
}

void RLBAttributedLabel::layoutSubviews()
{
    ensureLayout();
}

// The one pass that lays the text out for the bounds: everything painting, hit testing and
// the inline images read comes from here.
void RLBAttributedLabel::layoutText()
{
    ++layoutPasses;
    m_imageInfoArr.clear();
    if (m_attributedText.isEmpty()) {
        m_display = RichTextLabelDisplay(bounds().size(), nullptr, {}, m_font);
        return;
    }
    const QRectF inset = insetRect(bounds(), m_textInsets);
    std::shared_ptr<const RichTextFrame> frame = frameFor(drawingText(), inset);
    const QRectF rect = textRect(inset, *frame);
    m_display = RichTextLabelDisplay(bounds().size(), std::move(frame), rect, m_font);
    placeImages();
    renderImages();
}

// The drawn text: shrunk to fit when asked and needed, in the highlighted colour when highlighted.
std::shared_ptr<const AttributedText> RLBAttributedLabel::drawingText()
{
    std::shared_ptr<const AttributedText> text = renderedText();
    if (m_adjustsFontSizeToFitWidth && m_numberOfLines > 0)
        text = shrunkText(text);
    if (!m_highlighted || !m_highlightedTextColor.isValid())
        return text;
    if (m_highlightedText.source != text || m_highlightedText.key != m_highlightedTextColor.rgba()) {
        m_highlightedText = {text, qreal(m_highlightedTextColor.rgba()),
                             std::make_shared<const AttributedText>(
                                 RLBAttributedStrings::withForegroundColor(*text, m_highlightedTextColor))};
    }
    return m_highlightedText.text;
}

std::shared_ptr<const AttributedText> RLBAttributedLabel::shrunkText(const std::shared_ptr<const AttributedText> &text)
{
    const QSizeF measureIn = m_numberOfLines <= 1 ? QSizeF() : QSizeF(kUnlimited, kUnlimited);
    const std::optional<qreal> scale = RichTextLabelMetrics::shrinkScale(
        sizeThatFits(measureIn).width(), bounds().width(), m_numberOfLines, m_lineBreakMode, m_minimumScaleFactor);
    if (!scale)
        return text;
    if (m_shrunk.source != text || m_shrunk.key != *scale)
        m_shrunk = {text, *scale,
                    std::make_shared<const AttributedText>(RLBAttributedStrings::scalingFontSize(*text, *scale))};
    return m_shrunk.text;
}

void RLBAttributedLabel::placeImages()
{
    RichTextLabelMetrics::PlacedImages placed =
        RichTextLabelMetrics::placeImages(m_images, *m_display.frame(), m_display.transform(), bounds());
    m_imageInfoArr = std::move(placed.records);
    m_display.setImageRooms(placed.rooms);
}

// Drawing

std::optional<RichTextLabelDisplay::Shadow> RLBAttributedLabel::shadow() const
{
    if (m_shadowColor.isValid() && !m_highlighted)
        return RichTextLabelDisplay::Shadow{m_shadowColor, m_shadowOffset, m_shadowRadius};
    if (m_highlightedShadowColor.isValid())
        return RichTextLabelDisplay::Shadow{m_highlightedShadowColor, m_highlightedShadowOffset,
                                            m_highlightedShadowRadius};
    return std::nullopt;
}

void RLBAttributedLabel::draw(QPainter &painter)
{
    ensureLayout();
    const bool highlighted = m_highlighted && m_highlightedTextColor.isValid();
    m_display.draw(painter, highlighted ? m_highlightedTextColor : textColor(), shadow());
}

// Links

void RLBAttributedLabel::setEnabledTextCheckingTypes(TextCheckingResult::Types types)
{
    m_enabledTextCheckingTypes = types;
    m_dataDetector = LinkDetector::detectorWithTypes(types);
}

void RLBAttributedLabel::setLinks(const QList<TextCheckingResultPtr> &links)
{
    m_links = links;
    m_accessibilityElements.reset();
}

// Detection reads a copy of the characters on the thread pool; its links are added only while
// the label still shows the very text it was started for.
QList<pf::TextRange> RLBAttributedLabel::detectionRanges() const
{
    return {{0, int(m_attributedText.length())}};
}

void RLBAttributedLabel::startDetection()
{
    if (m_attributedText.isEmpty() || !m_dataDetector)
        return;
    const quint64 generation = m_textGeneration;
    const QString scanned = m_attributedText.string();
    const QList<pf::TextRange> ranges = detectionRanges();
    const std::shared_ptr<const LinkDetector> detector = m_dataDetector;
    pf::BackgroundQueue::run([detector, scanned, ranges] { return detector->matches(scanned, ranges); }, this,
                             [this, generation, scanned](const QList<TextCheckingResult> &found) {
                                 if (found.isEmpty() || generation != m_textGeneration
                                     || m_attributedText.string() != scanned)
                                     return;
                                 addLinksWithTextCheckingResults(found, m_linkAttributes);
                                 detectedLinksAdded();
                             });
}

void RLBAttributedLabel::addLinksFromLinkAttribute()
{
    const QList<TextCheckingResult> links = RichTextLabelLinks::fromLinkAttribute(m_attributedText);
    if (!links.isEmpty())
        addLinksWithTextCheckingResults(links, m_linkAttributes);
}

void RLBAttributedLabel::addLinksWithTextCheckingResults(const QList<TextCheckingResult> &results,
                                                         const std::optional<QVariantMap> &attributes)
{
    QList<TextCheckingResultPtr> links = m_links;
    for (const TextCheckingResult &result : results)
        links.append(std::make_shared<const TextCheckingResult>(result));
    if (attributes)
        setAttributedText(RichTextLabelLinks::withAttributes(m_attributedText, results, *attributes));
    setLinks(links);
}

void RLBAttributedLabel::addLinkWithTextCheckingResult(const TextCheckingResult &result,
                                                       const std::optional<QVariantMap> &attributes)
{
    addLinksWithTextCheckingResults({result}, attributes);
}

void RLBAttributedLabel::addLinkWithTextCheckingResult(const TextCheckingResult &result)
{
    addLinkWithTextCheckingResult(result, m_linkAttributes);
}

void RLBAttributedLabel::addLinkToURL(const QUrl &url, const pf::TextRange &range)
{
    addLinkWithTextCheckingResult(TextCheckingResult::linkResult(range, url));
}

void RLBAttributedLabel::addLinkToAddress(const QVariantMap &components, const pf::TextRange &range)
{
    addLinkWithTextCheckingResult(TextCheckingResult::addressResult(range, components));
}

void RLBAttributedLabel::addLinkToPhoneNumber(const QString &phoneNumber, const pf::TextRange &range)
{
    addLinkWithTextCheckingResult(TextCheckingResult::phoneNumberResult(range, phoneNumber));
}

void RLBAttributedLabel::addLinkToDate(const QDateTime &date, const pf::TextRange &range)
{
    addLinkWithTextCheckingResult(TextCheckingResult::dateResult(range, date));
}

void RLBAttributedLabel::addLinkToDate(const QDateTime &date, const QTimeZone &timeZone, double duration,
                                       const pf::TextRange &range)
{
    addLinkWithTextCheckingResult(TextCheckingResult::dateResult(range, date, timeZone, duration));
}

void RLBAttributedLabel::addLinkToTransitInformation(const QVariantMap &components, const pf::TextRange &range)
{
    addLinkWithTextCheckingResult(TextCheckingResult::transitInformationResult(range, components));
}

TextCheckingResultPtr RLBAttributedLabel::linkAtCharacterIndex(qsizetype index) const
{
    return RichTextLabelLinks::linkAt(m_links, index);
}

TextCheckingResultPtr RLBAttributedLabel::linkAtPoint(const QPointF &point) const
{
    return linkAtCharacterIndex(characterIndexAtPoint(point));
}

qsizetype RLBAttributedLabel::characterIndexAtPoint(const QPointF &point) const
{
    if (!bounds().contains(point))
        return NotFound;
    ensureLayout();
    const qsizetype index = m_display.characterIndexAt(point);
    return index == RichTextFrame::NotFound ? NotFound : index;
}

QRectF RLBAttributedLabel::boundingRectForCharacterRange(const pf::TextRange &range) const
{
    ensureLayout();
    return m_display.boundingRect(range.location, range.length);
}

void RLBAttributedLabel::setActiveLink(const TextCheckingResultPtr &link)
{
    m_activeLink = link;
    if (link && !m_activeLinkAttributes.isEmpty()) {
        if (!m_inactiveAttributedText)
            m_inactiveAttributedText = m_attributedText;
        setAttributedText(RichTextLabelLinks::showingActive(*m_inactiveAttributedText, *link, m_activeLinkAttributes));
    } else if (m_inactiveAttributedText) {
        setAttributedText(*m_inactiveAttributedText);
        m_inactiveAttributedText.reset();
    }
}

// Accessibility, dimming, copying

const QList<RLBAccessibilityElement> &RLBAttributedLabel::accessibilityElements() const
{
    if (!m_accessibilityElements)
        m_accessibilityElements = RLBAccessibilityElements::elementsFor(*this);
    return *m_accessibilityElements;
}

RLBAccessibilityElement RLBAttributedLabel::accessibilityElementAtIndex(qsizetype index) const
{
    const QList<RLBAccessibilityElement> &elements = accessibilityElements();
    return index >= 0 && index < elements.size() ? elements.at(index) : RLBAccessibilityElement();
}

qsizetype RLBAttributedLabel::indexOfAccessibilityElement(const RLBAccessibilityElement &element) const
{
    return accessibilityElements().indexOf(element);
}

void RLBAttributedLabel::setTintAdjustmentMode(TintAdjustmentMode mode)
{
    m_tintAdjustmentMode = mode;
    tintColorDidChange();
}

void RLBAttributedLabel::tintColorDidChange()
{
    if (m_inactiveLinkAttributes.isEmpty())
        return;
    const bool dimmed = m_tintAdjustmentMode == TintAdjustmentMode::Dimmed;
    const QVariantMap &removed = dimmed ? m_linkAttributes : m_inactiveLinkAttributes;
    const QVariantMap &added = dimmed ? m_inactiveLinkAttributes : m_linkAttributes;
    setAttributedText(RichTextLabelLinks::relooked(m_attributedText, m_links, removed, added));
}

void RLBAttributedLabel::copy()
{
    pf::Pasteboard::general().setString(text());
}

// Touches

pf::View *RLBAttributedLabel::hitTest(const QPointF &point)
{
    if (linkAtPoint(point) && isUserInteractionEnabled() && !isHidden() && alpha() >= 0.01)
        return this;
    return View::hitTest(point);
}

bool RLBAttributedLabel::gestureRecognizerShouldBegin(pf::GestureRecognizer *recognizer)
{
    const auto *tap = qobject_cast<pf::TapGestureRecognizer *>(recognizer);
    if (m_activeLink && tap && tap->view() != this && tap->numberOfTapsRequired() == 1
        && tap->numberOfTouchesRequired() == 1)
        return false;
    return View::gestureRecognizerShouldBegin(recognizer);
}

void RLBAttributedLabel::touchesCancelled()
{
    if (m_activeLink)
        setActiveLink(nullptr);
    else
        View::touchesCancelled();
}

void RLBAttributedLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        if (TextCheckingResultPtr link = linkAtPoint(pointFromWidget(event->position()))) {
            setActiveLink(link);
            event->accept();
            return;
        }
    }
    event->ignore();
}

void RLBAttributedLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void RLBAttributedLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_activeLink) {
        event->ignore();
        return;
    }
    trackTouch(pointFromWidget(event->position()));
}

// A finger that leaves the link lets it go for good.
void RLBAttributedLabel::trackTouch(const QPointF &point)
{
    if (linkAtPoint(point) != m_activeLink)
        setActiveLink(nullptr);
}

void RLBAttributedLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_activeLink || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const TextCheckingResultPtr tapped = m_activeLink;
    setActiveLink(nullptr);
    if (RLBAttributedLabelDelegate *delegate = m_delegate.get())
        delegate->didSelectLink(this, *tapped);
}
