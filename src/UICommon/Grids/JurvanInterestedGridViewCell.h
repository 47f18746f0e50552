#pragma once

#include "Platform/UI/CollectionViewCell.h"

#include <QVariantMap>

#include <memory>

class AttributedText;
class JurvanRelatedIssue;
class JurvanSeparator;
class RLBAttributedLabel;

namespace pf {
class ImageView;
} // namespace pf

// One entry of the interested grid: a 145 × 109 picture over a hairline and a caption, inside a
// rounded card.
class JurvanInterestedGridViewCell : public pf::CollectionViewCell
{
    Q_OBJECT

public:
    static constexpr qreal ImageWidth = 145;
    static constexpr qreal ImageHeight = 109;
    static constexpr qreal CaptionInset = 5;

    explicit JurvanInterestedGridViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    // Skin colour "b", system font 12, left-aligned, cut at the tail, 4 points between lines.
    static QVariantMap defaultAttributes();

    pf::ImageView *imageView() const { return m_imageView; }
    JurvanSeparator *separator() const { return m_separator; }
    RLBAttributedLabel *textLabel() const { return m_textLabel; }
    std::shared_ptr<JurvanRelatedIssue> relatedIssue() const { return m_relatedIssue; }
    // The very same record again changes nothing.
    void setRelatedIssue(const std::shared_ptr<JurvanRelatedIssue> &relatedIssue);
    // A plain text takes the default attributes; an attributed one keeps its own.
    void setAttributedOrText(const QString &text);
    void setAttributedOrText(const AttributedText &text);

protected:
    void layoutSubviews() override;

private:
    pf::ImageView *m_imageView;
    JurvanSeparator *m_separator;
    RLBAttributedLabel *m_textLabel;
    std::shared_ptr<JurvanRelatedIssue> m_relatedIssue;
};
