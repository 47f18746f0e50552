#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "UICommon/Emoji/EmoticonPreprocessor.h"
#include "UICommon/Emoji/RLBEmojiLabelDelegate.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/RichText/RLBAttributedLabelDelegate.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class JurvanEmoticonManager;

namespace pf {
class ImageView;
} // namespace pf

// The label for user text: emoticon codes show as their pictures inside the lines (image views
// laid over the placeholders the preprocessor makes), links and phone numbers found in the text
// become tappable, and the label sizes itself to its text at its preferred width. setText lays
// the text out at once, so that it returns with the label's final frame and image views; later
// paints only draw what that pass left. Rows of lists show the same texts again and again, so
// emoji labels share their layouts (RichTextLayoutCache) and pictures (EmoticonImageCache).
//
// Links are looked for on the thread pool in the plain parts of the text and come in a moment
// later, only while the label still shows that text. A tapped link opens only as a web page
// (http or https; "www.…" as http); links of other schemes that users typed never open. GUI
// thread.
class RLBEmojiLabel : public RLBAttributedLabel, public RLBAttributedLabelDelegate
{
    Q_OBJECT

public:
    explicit RLBEmojiLabel(const QRectF &frame = {}, QWidget *parent = nullptr);

    QString originText() const { return m_originText; }
    // The image views over the placeholders now drawn, in text order.
    const QList<pf::ImageView *> &emoticonImages() const { return m_emoticonImages; }

    QStringList emoticons() const { return m_processor.emoticons(); }
    void setEmoticons(const QStringList &ids) { m_processor.setEmoticons(ids); }
    quint64 dataDetectorType() const { return m_processor.dataDetectorType(); }
    // EmoticonPreprocessor::DataDetectorType bits.
    void setDataDetectorType(quint64 mask);
    // The font of links added from now on.
    void setHighlightFont(const QFont &font);
    // The colour of links added from now on; an invalid colour changes nothing.
    void setLinkColor(const QColor &color);
    void setEmojiWidth(qreal width) { m_processor.setEmoticonWidth(width); }
    void setEmojiHeight(qreal height) { m_processor.setEmoticonHeight(height); }
    void setEmojiGap(qreal gap) { m_processor.setEmoticonGap(gap); }
    // The process-wide registry unless given another (which must outlive the label).
    void setEmoticonManager(const JurvanEmoticonManager *manager);

    RLBEmojiLabelDelegate *theDelegate() const { return m_theDelegate.get(); }
    void setTheDelegate(RLBEmojiLabelDelegate *delegate) { m_theDelegate = delegate; }
    const EmoticonPreprocessor &processor() const { return m_processor; }

    // The width texts are measured at; the frame's width when the label was made.
    qreal preferredMaxLayoutWidth() const { return m_preferredMaxLayoutWidth; }
    void setPreferredMaxLayoutWidth(qreal width) { m_preferredMaxLayoutWidth = width; }

    // Head and middle truncation would cut emoticons apart from their records: ignored.
    void setLineBreakMode(pf::LineBreakMode mode) override;
    void setTextColor(const QColor &color) override;

    // Takes the views added to the label away (other views are deleted), and the image records.
    void clear();
    // A null text shows as the empty one.
    void setText(const QString &text) override;

    bool attributedLabelDidSelectLinkWithURL(RLBAttributedLabel *label, const QUrl &url) override;
    bool attributedLabelDidSelectLinkWithPhoneNumber(RLBAttributedLabel *label, const QString &phoneNumber) override;

protected:
    void renderImages() override;
    QList<pf::TextRange> detectionRanges() const override;
    void detectedLinksAdded() override;

private:
    void fitToText();
    pf::ImageView *emoticonViewAt(qsizetype index);

    QString m_originText = QStringLiteral("");
    EmoticonPreprocessor m_processor;
    qreal m_preferredMaxLayoutWidth = 0;
    pf::DelegatePointer<RLBEmojiLabelDelegate> m_theDelegate;
    QList<pf::ImageView *> m_emoticonImages;
    // Image views made so far, shown or waiting hidden for the next text.
    QList<pf::ImageView *> m_emoticonViews;
};
