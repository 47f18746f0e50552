#pragma once

#include "ViewControllers/Shared/Share/ShareActionView.h"

// The group-buy product's share panel, "分享拼团": WeChat's two targets when WeChat can be used,
// then friends.
class ShareGroupProductActionView : public ShareActionView
{
    Q_OBJECT

public:
    static inline const QString GroupProductTitle = QStringLiteral("分享拼团");

    explicit ShareGroupProductActionView(QWidget *parent = nullptr);

    void reloadItems();
};
