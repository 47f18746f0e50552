#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/TextLayout.h"
#include "Platform/UI/View.h"
#include "UICommon/RichText/LinkDetector.h"
#include "UICommon/RichText/RLBAccessibilityElement.h"
#include "UICommon/RichText/RLBAttributedLabelDelegate.h"
#include "UICommon/RichText/RichTextFrame.h"
#include "UICommon/RichText/RichTextLabelDisplay.h"
#include "UICommon/RichText/TextCheckingResult.h"
#include "UIUtils/Text/AttributedText.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMarginsF>
#include <QVariantMap>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

class RichTextLayout;
class RichTextLayoutCache;

// The rich-text label: an attributed text laid out by our own engine (RichTextLayout, lines in a
// RichTextFrame), with truncation, shrink-to-fit, shadows, rounded boxes and strike-outs from
// attributes, inline-image placeholders whose rectangles it reports, and links (added, detected
// off the GUI thread, or carried by the text) that report taps to its delegate.
//
// Setting text, resizing and highlighting only mark the label; the layout pass runs once before
// the next paint (or at layoutIfNeeded()): it lays the text out, places the inline images and
// calls renderImages(). Painting draws what that pass left, and measuring, hit testing, image
// placement and drawing all read the same frame through the same transform (frame to view: the
// text rectangle's origin). Plain text takes the label's font, colour, kern and paragraph
// properties as they are when it is set; changing them later changes nothing until the next
// text. GUI thread.
class RLBAttributedLabel : public pf::View
{
    Q_OBJECT

public:
    enum class VerticalAlignment { Center = 0, Top = 1, Bottom = 2 };
    enum class TintAdjustmentMode { Automatic = 0, Normal = 1, Dimmed = 2 };
    using ConfiguringBlock = std::function<AttributedText(AttributedText)>;

    // characterIndexAtPoint's answer where there is no character.
    static constexpr qsizetype NotFound = std::numeric_limits<qsizetype>::max();
    // Keys of the inline-image records: "location" in, both rectangles (QRectF) out.
    static inline const QString LocationKey = QStringLiteral("location");
    // The placeholder's rectangle with y upwards from the label's bottom edge.
    static inline const QString ImgBoundsKey = QStringLiteral("imgBounds");
    // The same rectangle in the label's own coordinates (y downwards): where an image goes.
    static inline const QString MirrorBoundsKey = QStringLiteral("mirrorBounds");
    // The copy command, as canPerformAction names it.
    static inline const QString CopyAction = QStringLiteral("copy:");

    explicit RLBAttributedLabel(QWidget *parent = nullptr);
    explicit RLBAttributedLabel(const QRectF &frame, QWidget *parent = nullptr);
    ~RLBAttributedLabel() override;

    // Text. A null string clears the text and the links; any other plain string takes the
    // label's attributes. An attributed text is shown as it is.
    QString text() const { return m_attributedText.string(); }
    virtual void setText(const QString &text);
    void setText(const AttributedText &text);
    void setTextAfterInheritingLabelAttributesAndConfiguringWithBlock(const QString &text, const ConfiguringBlock &block);
    void setTextAfterInheritingLabelAttributesAndConfiguringWithBlock(const AttributedText &text,
                                                                      const ConfiguringBlock &block);
    const AttributedText &attributedText() const { return m_attributedText; }
    // Nothing happens for the text already shown.
    void setAttributedText(const AttributedText &text);
    // The text as drawn: runs asking for the drawing colour take the text colour.
    AttributedText renderedAttributedText() const;
    // Drops the drawn text and everything laid out from it.
    void setNeedsFramesetter();

    // Label properties.
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor textColor() const { return m_textColor.isValid() ? m_textColor : QColor(Qt::black); }
    virtual void setTextColor(const QColor &color);
    pf::TextAlignment textAlignment() const { return m_textAlignment; }
    void setTextAlignment(pf::TextAlignment alignment);
    pf::LineBreakMode lineBreakMode() const { return m_lineBreakMode; }
    virtual void setLineBreakMode(pf::LineBreakMode mode);
    // 0: any number.
    int numberOfLines() const { return m_numberOfLines; }
    void setNumberOfLines(int lines);
    bool adjustsFontSizeToFitWidth() const { return m_adjustsFontSizeToFitWidth; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    qreal minimumScaleFactor() const { return m_minimumScaleFactor; }
    void setMinimumScaleFactor(qreal factor);
    QColor highlightedTextColor() const { return m_highlightedTextColor; }
    void setHighlightedTextColor(const QColor &color);
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);

    // Shadows: the normal one unless highlighted, else the highlighted one when it has a colour.
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor &color);
    QSizeF shadowOffset() const { return m_shadowOffset; }
    void setShadowOffset(const QSizeF &offset);
    qreal shadowRadius() const { return m_shadowRadius; }
    void setShadowRadius(qreal radius);
    QColor highlightedShadowColor() const { return m_highlightedShadowColor; }
    void setHighlightedShadowColor(const QColor &color);
    QSizeF highlightedShadowOffset() const { return m_highlightedShadowOffset; }
    void setHighlightedShadowOffset(const QSizeF &offset);
    qreal highlightedShadowRadius() const { return m_highlightedShadowRadius; }
    void setHighlightedShadowRadius(qreal radius);

    // What plain text takes when it is set (RLBAttributedStrings::attributesFromLabel).
    qreal kern() const { return m_kern; }
    void setKern(qreal kern) { m_kern = kern; }
    qreal firstLineIndent() const { return m_firstLineIndent; }
    void setFirstLineIndent(qreal indent) { m_firstLineIndent = indent; }
    qreal lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(qreal spacing) { m_lineSpacing = spacing; }
    qreal leading() const { return m_lineSpacing; }
    void setLeading(qreal leading) { m_lineSpacing = leading; }
    qreal minimumLineHeight() const { return m_minimumLineHeight; }
    void setMinimumLineHeight(qreal height) { m_minimumLineHeight = height; }
    qreal maximumLineHeight() const { return m_maximumLineHeight; }
    void setMaximumLineHeight(qreal height) { m_maximumLineHeight = height; }
    qreal lineHeightMultiple() const { return m_lineHeightMultiple; }
    void setLineHeightMultiple(qreal multiple) { m_lineHeightMultiple = multiple; }

    VerticalAlignment verticalAlignment() const { return m_verticalAlignment; }
    void setVerticalAlignment(VerticalAlignment alignment);
    QMarginsF textInsets() const { return m_textInsets; }
    void setTextInsets(const QMarginsF &insets);
    // "…" unless set.
    QString truncationTokenString() const;
    void setTruncationTokenString(const QString &token);
    // Unset: the attributes of the text where it is cut.
    std::optional<QVariantMap> truncationTokenStringAttributes() const { return m_truncationTokenAttributes; }
    void setTruncationTokenStringAttributes(const std::optional<QVariantMap> &attributes);

    // Measuring. One line is measured without a width limit; more lines at the given width less
    // the insets, up to the line limit. The height given plays no part; insets are added.
    QSizeF sizeThatFits(const QSizeF &size) const override;
    // The same for a text on its own (runs without a font in the system font 17), without insets.
    static QSizeF sizeThatFitsAttributedString(const AttributedText &text, const QSizeF &constraints,
                                               int numberOfLines);
    // Where the text sits within the bounds: their width less the insets, at least twice the
    // font size high, moved down for centre and bottom alignment when the lines drawn are lower.
    QRectF textRectForBounds(const QRectF &bounds, int numberOfLines) const;

    // Inline images: records with "location" (the index of a U+FFFC placeholder carrying an
    // inline object) and any keys of the caller's. Every layout pass copies those whose
    // placeholder is drawn, in text order, into imageInfoArr with both rectangles added, then
    // calls renderImages(), where subclasses put the images on screen.
    const QList<QVariantMap> &images() const { return m_images; }
    void setImages(const QList<QVariantMap> &images);
    const QList<QVariantMap> &imageInfoArr() const { return m_imageInfoArr; }
    void clearImageInfoArr();

    // Links.
    RLBAttributedLabelDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(RLBAttributedLabelDelegate *delegate) { m_delegate = delegate; }
    // Detection runs for links and phone numbers; other types find nothing here.
    TextCheckingResult::Types enabledTextCheckingTypes() const { return m_enabledTextCheckingTypes; }
    void setEnabledTextCheckingTypes(TextCheckingResult::Types types);
    TextCheckingResult::Types dataDetectorTypes() const { return m_enabledTextCheckingTypes; }
    void setDataDetectorTypes(TextCheckingResult::Types types) { setEnabledTextCheckingTypes(types); }
    const std::shared_ptr<const LinkDetector> &dataDetector() const { return m_dataDetector; }
    const QList<TextCheckingResultPtr> &links() const { return m_links; }
    void setLinks(const QList<TextCheckingResultPtr> &links);
    QVariantMap linkAttributes() const { return m_linkAttributes; }
    void setLinkAttributes(const QVariantMap &attributes) { m_linkAttributes = attributes; }
    QVariantMap activeLinkAttributes() const { return m_activeLinkAttributes; }
    void setActiveLinkAttributes(const QVariantMap &attributes) { m_activeLinkAttributes = attributes; }
    QVariantMap inactiveLinkAttributes() const { return m_inactiveLinkAttributes; }
    void setInactiveLinkAttributes(const QVariantMap &attributes) { m_inactiveLinkAttributes = attributes; }

    // Links are kept in the order added, never merged; with attributes, those are laid over each
    // link's range. Ranges must lie in the text.
    void addLinksWithTextCheckingResults(const QList<TextCheckingResult> &results,
                                         const std::optional<QVariantMap> &attributes);
    void addLinkWithTextCheckingResult(const TextCheckingResult &result, const std::optional<QVariantMap> &attributes);
    // With the link attributes.
    void addLinkWithTextCheckingResult(const TextCheckingResult &result);
    void addLinkToURL(const QUrl &url, const pf::TextRange &range);
    void addLinkToAddress(const QVariantMap &components, const pf::TextRange &range);
    void addLinkToPhoneNumber(const QString &phoneNumber, const pf::TextRange &range);
    void addLinkToDate(const QDateTime &date, const pf::TextRange &range);
    void addLinkToDate(const QDateTime &date, const QTimeZone &timeZone, double duration, const pf::TextRange &range);
    void addLinkToTransitInformation(const QVariantMap &components, const pf::TextRange &range);

    // The link added last among those over the index.
    TextCheckingResultPtr linkAtCharacterIndex(qsizetype index) const;
    TextCheckingResultPtr linkAtPoint(const QPointF &point) const;
    // The character drawn under the point (in the label's coordinates), or NotFound.
    qsizetype characterIndexAtPoint(const QPointF &point) const;
    // The box of the range's characters as drawn, in the label's coordinates (null when none is).
    QRectF boundingRectForCharacterRange(const pf::TextRange &range) const;

    // The link under the finger, shown with the active-link attributes over the text it had.
    TextCheckingResultPtr activeLink() const { return m_activeLink; }
    void setActiveLink(const TextCheckingResultPtr &link);

    // Accessibility: the label is a container of one element per link, then one for itself.
    bool isAccessibilityElement() const { return false; }
    const QList<RLBAccessibilityElement> &accessibilityElements() const;
    qsizetype accessibilityElementCount() const { return accessibilityElements().size(); }
    RLBAccessibilityElement accessibilityElementAtIndex(qsizetype index) const;
    qsizetype indexOfAccessibilityElement(const RLBAccessibilityElement &element) const;

    // Dimmed links take the inactive-link attributes in place of the link attributes.
    TintAdjustmentMode tintAdjustmentMode() const { return m_tintAdjustmentMode; }
    void setTintAdjustmentMode(TintAdjustmentMode mode);
    virtual void tintColorDidChange();

    bool canBecomeFirstResponder() const { return true; }
    bool canPerformAction(const QString &action) const { return action == CopyAction; }
    // Puts the label's plain text on the general pasteboard.
    void copy();

    // A link under the point takes the touch, even where the views behind would.
    View *hitTest(const QPointF &point) override;
    // A tap recogniser of an enclosing view does not take a touch that holds a link.
    bool gestureRecognizerShouldBegin(pf::GestureRecognizer *recognizer) override;
    void touchesCancelled() override;

    // The lines the last layout pass placed for the bounds (laid out now when stale); null
    // without text.
    std::shared_ptr<const RichTextFrame> displayedFrame() const;

    // How many layout passes ran in this process (tests and benchmarks).
    static quint64 layoutPassCount();

    // Layouts shared with other labels (nullptr: none, the default); the cache must outlive
    // the label.
    RichTextLayoutCache *layoutCache() const { return m_layoutCache; }
    void setLayoutCache(RichTextLayoutCache *cache) { m_layoutCache = cache; }

protected:
    // Called at the end of every layout pass with text, once imageInfoArr is complete.
    virtual void renderImages() {}
    // The parts of the text detection looks at (the whole text unless a subclass knows better);
    // asked when the text is set.
    virtual QList<pf::TextRange> detectionRanges() const;
    // Detected links have just been added to the text shown.
    virtual void detectedLinksAdded() {}

    void layoutSubviews() override;
    void draw(QPainter &painter) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void init();
    void invalidateDisplay();
    void shadowDidChange();
    void ensureLayout() const;
    void layoutText();
    void placeImages();
    std::shared_ptr<const AttributedText> renderedText() const;
    std::shared_ptr<const AttributedText> drawingText();
    std::shared_ptr<const AttributedText> shrunkText(const std::shared_ptr<const AttributedText> &text);
    std::shared_ptr<const RichTextLayout> layoutFor(const std::shared_ptr<const AttributedText> &text, qreal width,
                                                    int maxLines) const;
    std::shared_ptr<const RichTextFrame> frameFor(const std::shared_ptr<const AttributedText> &text,
                                                  const QRectF &insetBounds) const;
    QRectF textRect(const QRectF &insetBounds, const RichTextFrame &frame) const;
    RichTextFrame::Options frameOptions() const;
    std::optional<RichTextLabelDisplay::Shadow> shadow() const;
    void startDetection();
    void addLinksFromLinkAttribute();
    void trackTouch(const QPointF &point);

    AttributedText m_attributedText;
    mutable std::shared_ptr<const AttributedText> m_renderedText;
    struct Derived
    {
        std::shared_ptr<const AttributedText> source;
        qreal key = 0;
        std::shared_ptr<const AttributedText> text;
    };
    Derived m_shrunk;
    Derived m_highlightedText;
    mutable std::shared_ptr<const RichTextLayout> m_layouts[2];
    RichTextLayoutCache *m_layoutCache = nullptr;
    // What the last layout pass left for painting and hit testing.
    mutable RichTextLabelDisplay m_display;

    QFont m_font;
    QColor m_textColor;
    pf::TextAlignment m_textAlignment = pf::TextAlignment::Left;
    pf::LineBreakMode m_lineBreakMode = pf::LineBreakMode::TruncateTail;
    int m_numberOfLines = 1;
    bool m_adjustsFontSizeToFitWidth = false;
    qreal m_minimumScaleFactor = 0;
    QColor m_highlightedTextColor;
    bool m_highlighted = false;
    QColor m_shadowColor;
    QSizeF m_shadowOffset{0, -1};
    qreal m_shadowRadius = 0;
    QColor m_highlightedShadowColor;
    QSizeF m_highlightedShadowOffset;
    qreal m_highlightedShadowRadius = 0;
    qreal m_kern = 0;
    qreal m_firstLineIndent = 0;
    qreal m_lineSpacing = 0;
    qreal m_minimumLineHeight = 0;
    qreal m_maximumLineHeight = 0;
    qreal m_lineHeightMultiple = 1.0;
    VerticalAlignment m_verticalAlignment = VerticalAlignment::Center;
    QMarginsF m_textInsets;
    QString m_truncationTokenString;
    std::optional<QVariantMap> m_truncationTokenAttributes;

    QList<QVariantMap> m_images;
    QList<QVariantMap> m_imageInfoArr;

    pf::DelegatePointer<RLBAttributedLabelDelegate> m_delegate;
    TextCheckingResult::Types m_enabledTextCheckingTypes = 0;
    std::shared_ptr<const LinkDetector> m_dataDetector;
    quint64 m_textGeneration = 0;
    QList<TextCheckingResultPtr> m_links;
    QVariantMap m_linkAttributes;
    QVariantMap m_activeLinkAttributes;
    QVariantMap m_inactiveLinkAttributes;
    TextCheckingResultPtr m_activeLink;
    std::optional<AttributedText> m_inactiveAttributedText;
    mutable std::optional<QList<RLBAccessibilityElement>> m_accessibilityElements;
    TintAdjustmentMode m_tintAdjustmentMode = TintAdjustmentMode::Automatic;
};
