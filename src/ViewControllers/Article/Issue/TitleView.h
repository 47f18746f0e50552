#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/View.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <memory>

class JurvanArticle;

// An issue's title, like state and comment count on one 25-point line, in white over the
// issue's picture. A tap on the like or comment button is posted for the page to act on.
class TitleView : public pf::View
{
    Q_OBJECT

public:
    static inline const QString LikeButtonClickNotification = QStringLiteral("Notification_likebuttonclick");
    static inline const QString CommentButtonClickNotification = QStringLiteral("Notification_commentbuttonclick");
    static constexpr qreal kHeight = 25;

    explicit TitleView(const QRectF &frame = {}, QWidget *parent = nullptr);

    std::shared_ptr<JurvanArticle> article() const { return m_article; }
    void setArticle(const std::shared_ptr<JurvanArticle> &article);
    bool isLiked() const;

    pf::Label *titleLabel() const { return m_titleLabel; }
    pf::Button *likeView() const { return m_likeView; }
    pf::Button *commentView() const { return m_commentView; }
    pf::Label *commentCountLabel() const { return m_commentCountLabel; }

protected:
    // What differs between the title over the picture and the one in the bar.
    struct Style
    {
        QColor textColor;
        bool boldTitle;
        QString commentImage;
        QString unlikedImage;
        qreal titleLeft;
        qreal titleGapBeforeLike;
        // Only the header's like tap names its button, so that the page can tell them apart.
        bool likeTapCarriesButton;
    };
    TitleView(const QRectF &frame, const Style &style, QWidget *parent);

    void layoutSubviews() override;

private:
    static Style overPictureStyle();
    void updateLikeImage();

    Style m_style;
    std::shared_ptr<JurvanArticle> m_article;
    QPointer<pf::Label> m_titleLabel;
    QPointer<pf::Button> m_likeView;
    QPointer<pf::Button> m_commentView;
    QPointer<pf::Label> m_commentCountLabel;
};
