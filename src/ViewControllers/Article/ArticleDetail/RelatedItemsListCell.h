#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/TableViewCell.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Text/AttributedText.h"

#include <QPointer>

#include <memory>

class JurvanRelatedItem;

// A related item below an article: a dot and the title in at most two lines (cut to 31
// characters and "…"), with a red "图集" tag after the title of an image set. It measures its own
// row: 10 points above and below the title.
class RelatedItemsListCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString ImageSetTag = QStringLiteral("图集");
    static constexpr int kMaximumTitleLength = 32;

    explicit RelatedItemsListCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    pf::ImageView *dotIcon() const { return m_dotIcon; }
    RLBAttributedLabel *titleLabel() const { return m_titleLabel; }
    std::shared_ptr<JurvanRelatedItem> relatedItem() const { return m_relatedItem; }
    // An absent or untitled item, or one equal to the item shown, changes nothing.
    void setRelatedItem(const std::shared_ptr<JurvanRelatedItem> &item);

    static RLBAttributedLabel *newTitleLabel();
    static AttributedText attributedTextForTitle(const QString &title, int actionType);
    // 0 for an untitled item.
    static qreal heightForRelatedItem(const JurvanRelatedItem &item);
    // The title's width: the screen less the dot and the margins (272 on a 320-point screen).
    static qreal titleWidth();

private:
    static QSizeF titleSize(RLBAttributedLabel *label);

    QPointer<pf::ImageView> m_dotIcon;
    QPointer<RLBAttributedLabel> m_titleLabel;
    std::shared_ptr<JurvanRelatedItem> m_relatedItem;
};
