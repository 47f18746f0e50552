#pragma once

#include <QRectF>
#include <QString>

#include <memory>

class JurvanArticle;
class JurvanPublic;
class RLBAttributedLabel;

namespace pf {
class Label;
} // namespace pf

// Where the parts of an article card go and how tall its row is. The wrapped title and abstract
// are measured once per message (kept in JurvanCellHelper's cache under its id) by labels styled
// as the card's own, which then find those layouts in the shared rich-text cache; the rest is
// arithmetic. The parts are subviews of the card, so their frames are in the card's points; the
// card's frame is in the content view's.
class PublicArticleCardLayout
{
public:
    static constexpr qreal kTextWidth = 260;
    static constexpr QSizeF kPictureSize{260, 130};

    std::shared_ptr<JurvanArticle> article; // null when the message carries no readable article
    QString timeText;
    QRectF title;
    QRectF time;
    QRectF gapLine;
    QRectF abstract;
    QRectF picture; // null without a picture
    QRectF button;
    QRectF card;
    qreal rowHeight = 0;

    bool hasPicture() const { return !picture.isNull(); }

    static PublicArticleCardLayout forMessage(const JurvanPublic &message);
    // How many messages had their texts measured rather than found kept, since the process began.
    static quint64 measuredCount();

    // The card's labels and the measuring ones are styled by these alone.
    static void styleTitleLabel(RLBAttributedLabel &label);
    static void styleAbstractLabel(RLBAttributedLabel &label);
    static void styleTimeLabel(pf::Label &label);
};
