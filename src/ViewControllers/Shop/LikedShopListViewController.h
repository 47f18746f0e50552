#pragma once

#include "ViewControllers/Shop/ShopPagedListViewController.h"

#include <QPointer>
#include <QString>

class ReplyVerdict;
class ShopRowDeletion;

namespace pf {
class Button;
} // namespace pf

// The signed-in user's favourite shops ("我的收藏"), twenty a page. A tap opens the shop's page,
// the phone accessory offers the owner's number, and a shop leaves the favourites by a swipe on
// its row or in the edit mode of "编辑". The row goes at once; when the server refuses, the row
// comes back where it was and the screen says so. A swipe that starts on a row is the row's, not
// the swipe back. GUI thread.
class LikedShopListViewController : public ShopPagedListViewController
{
    Q_OBJECT
    Q_PROPERTY(QString clipId READ clipId WRITE setClipId)

public:
    static inline const QString ClassName = QStringLiteral("LikedShopListViewController");
    static inline const QString DefaultTitle = QStringLiteral("我的收藏");
    static inline const QString EditTitle = QStringLiteral("编辑");
    static inline const QString UnlikeFailedText = QStringLiteral("取消收藏失败");
    static constexpr QRectF kEditButtonFrame{255, 6, 55, 31};

    explicit LikedShopListViewController(QObject *parent = nullptr);
    // The column id is kept; the requests do not send it.
    explicit LikedShopListViewController(const QString &clipId, QObject *parent = nullptr);

    QString clipId() const { return m_clipId; }
    void setClipId(const QString &clipId) { m_clipId = clipId; }
    pf::Button *editButton() const { return m_editButton; }
    ShopRowDeletion *rowDeletion() const { return m_deletion; }

    void navigationRightButtonTapped();
    // Takes the row's shop out of the favourites.
    void commitDeletionOfRow(int row);

    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *cell, quint32 accessoryType) override;
    bool gestureRecognizerShouldReceiveTouch(pf::GestureRecognizer *recognizer, const pf::Touch &touch) override;

protected:
    void loadNavigationBar() override;
    void loadTableView() override;
    WelmRequestOperation::Ptr requestShops(const QString &offset, qint32 size, Completion completion) override;

private:
    void unlikeAnswered(const std::shared_ptr<JurvanShop> &shop, int row, const ReplyVerdict &verdict);

    QString m_clipId;
    QPointer<pf::Button> m_editButton;
    ShopRowDeletion *m_deletion = nullptr;
};
