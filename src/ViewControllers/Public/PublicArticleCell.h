#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableViewCell.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Public/GotoSourceButton.h"

#include <QPointer>
#include <QString>

#include <memory>

class JurvanPublic;

// A conversation message carrying an article, drawn as a card: title, relative time, a double
// rule, the abstract, an optional picture and a button that posts
// "PublicMessageArticleShowDetailNotification" with the cell. Every part sits on the card, which
// takes the touches. The cell fetches nothing but the picture.
class PublicArticleCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString PublicMessageArticleShowDetailNotification =
        QStringLiteral("PublicMessageArticleShowDetailNotification");

    explicit PublicArticleCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    std::shared_ptr<JurvanPublic> publicMessage() const { return m_publicMessage; }
    // Lays the card out; the message already shown (the same object) changes nothing.
    void setPublicMessage(const std::shared_ptr<JurvanPublic> &message);
    // The row height without a cell.
    static qreal heightForPublicMessage(const JurvanPublic &message);

    void showDetailTapped();

    pf::ImageView *backgroundImage() const { return m_backgroundImage; }
    RLBAttributedLabel *titleLabel() const { return m_titleLabel; }
    pf::Label *timeLabel() const { return m_timeLabel; }
    pf::View *gapLine() const { return m_gapLine; }
    RLBAttributedLabel *abstractLabel() const { return m_abstractLabel; }
    pf::ImageView *articleImageView() const { return m_articleImageView; }
    GotoSourceButton *sourceButton() const { return m_sourceButton; }
    // How many times a message was laid out on the card, since the process began.
    static quint64 layoutCount();

private:
    std::shared_ptr<JurvanPublic> m_publicMessage;
    QPointer<pf::ImageView> m_backgroundImage;
    QPointer<RLBAttributedLabel> m_titleLabel;
    QPointer<pf::Label> m_timeLabel;
    QPointer<pf::View> m_gapLine;
    QPointer<RLBAttributedLabel> m_abstractLabel;
    QPointer<pf::ImageView> m_articleImageView;
    QPointer<GotoSourceButton> m_sourceButton;
};
