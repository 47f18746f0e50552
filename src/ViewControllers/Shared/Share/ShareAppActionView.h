#pragma once

#include "ViewControllers/Shared/Share/ShareActionView.h"

// The application's share panel, "应用分享": the QR code first, then the offered set.
class ShareAppActionView : public ShareActionView
{
    Q_OBJECT

public:
    static inline const QString AppShareTitle = QStringLiteral("应用分享");

    explicit ShareAppActionView(QWidget *parent = nullptr);
};
