/*
 * Stacks a user line and a content block and acts as the delegate of both. The setters pass their
 * values to the part concerned, and layoutSubviews() places the parts from their own measurements.
 * sizeThatFits() repeats the same arithmetic without moving anything, so the two must be changed
 * together. Taps reported by the parts are sent on with the container as the sender.
 */
#include "ViewControllers/Commerce/UserContentContainerCellView.h"

#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "ViewControllers/Shared/ProductParts/ContentInfoCellView.h"
#include "UICommon/Cells/UserInfoCellView.h"

UserContentContainerCellView::UserContentContainerCellView(const QRectF &frame, QWidget *parent)
    : UserContentContainerCellView(new UserInfoCellView, new ContentInfoCellView, frame, parent)
{
}

// Both pointers are used at once without a check, so a subclass must pass two real views.
UserContentContainerCellView::UserContentContainerCellView(UserInfoCellView *userInfoCellView,
                                                           ContentInfoCellView *contentInfoCellView,
                                                           const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent), m_userInfoCellView(userInfoCellView), m_contentInfoCellView(contentInfoCellView)
{
    setContentInsets(QMarginsF(kInset, kInset, kInset, kInset));
    setBetweenTextLabelsGap(kUserToContentGap);
    m_userInfoCellView->setBackgroundColor(Qt::transparent);
    m_userInfoCellView->setDelegate(this);
    contentView()->addSubview(m_userInfoCellView);
    m_contentInfoCellView->setBackgroundColor(Qt::transparent);
    m_contentInfoCellView->setDelegate(this);
    contentView()->addSubview(m_contentInfoCellView);
}

void UserContentContainerCellView::setImage(const JurvanImageSource &image)
{
    m_userInfoCellView->setImage(image);
}

void UserContentContainerCellView::setName(const QString &name)
{
    // A new name can change the height of the user line and so the place of the content block
    // below it.
    m_userInfoCellView->setName(name);
    setNeedsLayout();
}

void UserContentContainerCellView::setContent(const QString &content)
{
    m_contentInfoCellView->setContent(content);
    setNeedsLayout();
}

void UserContentContainerCellView::setImages(const QList<JurvanImageSource> &images)
{
    m_contentInfoCellView->setImages(images);
    setNeedsLayout();
}

void UserContentContainerCellView::layoutSubviews()
{
    JurvanCellView::layoutSubviews();
    const QRectF content = contentRect();
    const QSizeF user = m_userInfoCellView->sizeThatFits(QSizeF(content.width(), 0));
    m_userInfoCellView->setFrame(QRectF(content.topLeft(), user));
    const QSizeF text = m_contentInfoCellView->sizeThatFits(QSizeF(content.width(), 0));
    // QRectF::bottom() is top plus height, without the one-off of QRect, so the gap is exact: a
    // user line from 10 to 50 puts the content at 58.
    m_contentInfoCellView->setFrame(
        QRectF(QPointF(content.left(), m_userInfoCellView->frame().bottom() + betweenTextLabelsGap()), text));
}

QSizeF UserContentContainerCellView::sizeThatFits(const QSizeF &) const
{
    const qreal width = fittingWidth(0);
    const qreal inner = width - contentInsets().left() - contentInsets().right();
    const qreal user = m_userInfoCellView->sizeThatFits(QSizeF(inner, 0)).height();
    const qreal content = m_contentInfoCellView->sizeThatFits(QSizeF(inner, 0)).height();
    qreal total = user;
    // The gap counts only between two parts that have height. A user line of 40 and content of 60
    // give 40 + 8 + 60 + 20 = 128; without content the result is 40 + 20 = 60.
    if (user > 0 && content > 0)
        total += betweenTextLabelsGap() + content;
    return QSizeF(width, total + contentInsets().top() + contentInsets().bottom());
}

void UserContentContainerCellView::cellViewDidClickAvatar(UserInfoCellView *)
{
    // The delegate is optional; without one the tap ends here.
    if (auto *delegate = m_delegate.get())
        delegate->cellViewDidClickAvatar(this);
}

void UserContentContainerCellView::cellViewDidSelectImage(ContentInfoCellView *, const JurvanImageSource &image,
                                                          quint64 index)
{
    if (auto *delegate = m_delegate.get())
        delegate->cellViewDidSelectImage(this, image, index);
}
