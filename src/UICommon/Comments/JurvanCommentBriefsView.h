#pragma once

#include "Platform/UI/View.h"
#include "UICommon/Voice/AudioPlayView.h"
#include "UIUtils/Text/AttributedText.h"

#include <QColor>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include <variant>

class JurvanExtendableImagesView;
class RLBAttributedLabel;
class RLBEmojiLabel;

namespace pf {
class Label;
} // namespace pf

// The body of a message row: one content block (a text with emoticons cut to one line, a plain
// or attributed text of any length, or a voice bubble), a row of thumbnails under it and one
// detail line at the bottom. Setting one kind of content clears the other two. The setters do
// not ask for a layout; the message screens do, and measure their rows with sizeThatFits, which
// lays the parts out exactly as layoutSubviews does. GUI thread.
class JurvanCommentBriefsView : public pf::View
{
    Q_OBJECT

public:
    // Nothing, a plain text or an attributed text.
    using CommonText = std::variant<std::monostate, QString, AttributedText>;

    explicit JurvanCommentBriefsView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // 15-point text in skin "a" on a clear background, 15 × 15 emoticons of the still set "0".
    static RLBEmojiLabel *emojiLabelDefault(QWidget *parent = nullptr);

    // Null while another kind of content is shown; a null text given becomes the empty one.
    QString emojiText() const { return m_emojiText; }
    void setEmojiText(const QString &text);
    const CommonText &commonText() const { return m_commonText; }
    void setCommonText(const CommonText &text);
    // For texts read from records: anything but a QString or an AttributedText clears the text.
    void setCommonTextObject(const QVariant &object);
    AudioPlayView *audioPlayView() const { return m_audioPlayView; }
    // The view owns the bubble it shows; a replaced one is removed and deleted.
    void setAudioPlayView(AudioPlayView *view);

    // The emoticon text cut to one line of the width ("…" at the cut, each code 15 points) and
    // put on the emoji label, which answers its size.
    QSizeF sizeThatFitsOfEmojiLabel(const QSizeF &size) const;
    // A width of 0 stands for the screen's; a height above 0 caps the answer.
    QSizeF sizeThatFits(const QSizeF &size) const override;

    // The view's and the common label's, the thumbnails' and the detail line's; the emoji label
    // stays clear.
    void setBackgroundColor(const QColor &color);

    RLBEmojiLabel *emojiLabel() const { return m_emojiLabel; }
    RLBAttributedLabel *commonLabel() const { return m_commonLabel; }
    JurvanExtendableImagesView *imagesView() const { return m_imagesView; }
    // The callers set the detail text here.
    pf::Label *detailTextLabel() const { return m_detailTextLabel; }

protected:
    void layoutSubviews() override;

private:
    struct Heights
    {
        qreal content = 0;
        qreal images = 0;
        qreal detail = 0;
    };
    struct Tops
    {
        qreal images = 0;
        qreal detail = 0;
    };
    static Tops topsFor(const Heights &heights);

    bool showsEmojiText() const;
    bool showsCommonText() const;
    QSizeF commonTextSize(qreal width) const;
    qreal detailHeight() const;
    void clearCommonText();
    void removeAudioPlayView();

    QString m_emojiText;
    CommonText m_commonText;
    QPointer<AudioPlayView> m_audioPlayView;
    RLBEmojiLabel *m_emojiLabel;
    RLBAttributedLabel *m_commonLabel;
    JurvanExtendableImagesView *m_imagesView;
    pf::Label *m_detailTextLabel;
    // The width the emoji label's text was last cut for, so that measuring and laying out at
    // one width lay the text out once.
    mutable qreal m_emojiCutWidth = -1;
};
