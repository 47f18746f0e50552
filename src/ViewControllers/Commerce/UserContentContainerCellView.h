#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "UICommon/Cells/JurvanCellView.h"
#include "ViewControllers/Commerce/UserContentContainerCellViewDelegate.h"
#include "ViewControllers/Shared/ProductParts/ContentInfoCellViewDelegate.h"
#include "UICommon/Cells/UserInfoCellViewDelegate.h"

#include <QList>

class ContentInfoCellView;
class UserInfoCellView;

// Who wrote what: a user line above a content block, 8 points apart, inside insets of 10; the
// avatar and thumbnail taps of both go to the delegate with the container. It measures itself
// on the screen's width whatever width is asked. Subclasses put their own kinds of user line
// and content block in place through the protected constructor.
class UserContentContainerCellView : public JurvanCellView,
                                     public UserInfoCellViewDelegate,
                                     public ContentInfoCellViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kInset = 10;
    static constexpr qreal kUserToContentGap = 8;

    explicit UserContentContainerCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    UserContentContainerCellViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(UserContentContainerCellViewDelegate *delegate) { m_delegate = delegate; }
    UserInfoCellView *userInfoCellView() const { return m_userInfoCellView; }
    ContentInfoCellView *contentInfoCellView() const { return m_contentInfoCellView; }

    // Each setter marks the container for layout as well as the part it fills.
    void setImage(const JurvanImageSource &image);
    void setAvatar(const JurvanImageSource &image) { setImage(image); }
    void setName(const QString &name);
    void setContent(const QString &content);
    void setImages(const QList<JurvanImageSource> &images);

    QSizeF sizeThatFits(const QSizeF &size) const override;

    void cellViewDidClickAvatar(UserInfoCellView *cellView) override;
    void cellViewDidSelectImage(ContentInfoCellView *cellView, const JurvanImageSource &image,
                                quint64 index) override;

protected:
    // Takes both parts over (clear background, this container as their delegate).
    UserContentContainerCellView(UserInfoCellView *userInfoCellView, ContentInfoCellView *contentInfoCellView,
                                 const QRectF &frame, QWidget *parent);

    void layoutSubviews() override;

private:
    pf::DelegatePointer<UserContentContainerCellViewDelegate> m_delegate;
    UserInfoCellView *m_userInfoCellView;
    ContentInfoCellView *m_contentInfoCellView;
};
