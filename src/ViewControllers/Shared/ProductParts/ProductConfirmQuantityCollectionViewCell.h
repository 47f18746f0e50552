#pragma once

#include "Platform/UI/CollectionViewCell.h"
#include "ViewControllers/Shared/ProductParts/ProductPromptTag.h"

#include <optional>

namespace pf {
class Label;
} // namespace pf

// One chip of a chip strip: the tag's text in white on a grey pill, orange when the tag says
// that something is available.
class ProductConfirmQuantityCollectionViewCell : public pf::CollectionViewCell
{
    Q_OBJECT

public:
    explicit ProductConfirmQuantityCollectionViewCell(const QString &reuseIdentifier = {},
                                                      QWidget *parent = nullptr);

    pf::Label *textLabel() const { return m_textLabel; }
    const std::optional<ProductPromptTag> &productTag() const { return m_productTag; }
    // Nothing for the tag already shown; the tag's state becomes the cell's selected state.
    void setProductTag(const ProductPromptTag &tag);

    // Orange while selected or while its tag is available.
    void setSelected(bool selected, bool animated = false) override;
    // The text's size with 3 points of room on either side.
    QSizeF sizeThatFits(const QSizeF &size) const override;

    static QColor availableColor();

protected:
    void layoutSubviews() override;

private:
    pf::Label *m_textLabel;
    std::optional<ProductPromptTag> m_productTag;
};
