#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableViewCell.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Article/Issue/CreateUserView.h"

#include <QPointer>

#include <memory>

class AtlasArticleViewControllerCellDelegate;
class JurvanIssueItem;

// An item of an issue as a card: a picture card (the picture 180 points high, the title and
// abstract in white over a shade at its bottom) or a text card (title and abstract in grey),
// with the creator row below.
class AtlasArticleViewControllerCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kPictureHeight = 180;
    static constexpr qreal kPictureCardHeight = 210;
    static constexpr qreal kTextCardHeight = 75;
    static constexpr qreal kAbstractLineSpacing = 7;

    explicit AtlasArticleViewControllerCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    std::shared_ptr<JurvanIssueItem> issueItem() const { return m_issueItem; }
    // The very item shown already changes nothing.
    void setIssueItem(const std::shared_ptr<JurvanIssueItem> &item);
    AtlasArticleViewControllerCellDelegate *delegate() const { return m_delegate; }
    void setDelegate(AtlasArticleViewControllerCellDelegate *delegate) { m_delegate = delegate; }
    bool hasImage() const { return m_hasImage; }

    pf::ImageView *backgroundImageView() const { return m_backgroundImageView; }
    pf::ImageView *shadeView() const { return m_shadeView; }
    pf::Label *titleLabel() const { return m_titleLabel; }
    RLBAttributedLabel *detailLabel() const { return m_detailLabel; }
    CreateUserView *createUserView() const { return m_createUserView; }

    static qreal heightWithIssueItem(const JurvanIssueItem &item);
    void tapClick();

protected:
    void layoutSubviews() override;

private:
    static RLBAttributedLabel *newDetailLabel(int lines);
    pf::View *addLine();

    std::shared_ptr<JurvanIssueItem> m_issueItem;
    AtlasArticleViewControllerCellDelegate *m_delegate = nullptr;
    bool m_hasImage = false;
    QPointer<pf::ImageView> m_backgroundImageView;
    QPointer<pf::ImageView> m_shadeView;
    QPointer<pf::Label> m_titleLabel;
    QPointer<RLBAttributedLabel> m_detailLabel;
    QPointer<CreateUserView> m_createUserView;
    QPointer<pf::View> m_lineTopView;
    QPointer<pf::View> m_lineMidView;
    QPointer<pf::View> m_lineBottomView;
};
