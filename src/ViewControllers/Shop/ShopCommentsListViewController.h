#pragma once

#include "Platform/Foundation/Coding.h"
#include "ViewControllers/Forum/FloorComments/FloorCommentsListViewController.h"

#include <QString>

#include <memory>

class JurvanShop;

// Posted with the stored comment as object each time the user's comment or reply on a shop
// has been stored; the shop page counts it.
inline const QString JurvanShopCommentsListViewControllerDidCommentNotification =
    QStringLiteral("JurvanShopCommentsListViewControllerDidCommentNotification");

// The comments of one shop ("评论"): the server's comments of type 2 on the article whose id is
// the shop's. A shop without comments shows no footer. Registered WithForm (record: the shop)
// and Plain (the shop in `form`). GUI thread.
class ShopCommentsListViewController : public FloorCommentsListViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr form READ formRecord WRITE setFormRecord)

public:
    static inline const QString ClassName = QStringLiteral("ShopCommentsListViewController");

    explicit ShopCommentsListViewController(QObject *parent = nullptr);

    const std::shared_ptr<JurvanShop> &form() const { return m_form; }
    void setForm(const std::shared_ptr<JurvanShop> &form) { m_form = form; }
    pf::CodingPtr formRecord() const;
    void setFormRecord(const pf::CodingPtr &record);

protected:
    QString subjectId() const override;

private:
    std::shared_ptr<JurvanShop> m_form;
};
