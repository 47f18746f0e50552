#pragma once

#include "ViewControllers/Shared/Share/ShareActionView.h"

#include <QStringList>

#include <memory>

class JSAPIShareItem;

// The share panel of a web page's script "share" call, titled "分享": it carries the page's share
// item, which the page's target calls read back from the panel.
class ShareTextActionView : public ShareActionView
{
    Q_OBJECT
    Q_PROPERTY(QStringList shareParameters READ shareParameters WRITE setShareParameters)

public:
    explicit ShareTextActionView(QWidget *parent = nullptr);

    std::shared_ptr<JSAPIShareItem> shareItem() const { return m_shareItem; }
    void setShareItem(const std::shared_ptr<JSAPIShareItem> &item) { m_shareItem = item; }
    QStringList shareParameters() const { return m_shareParameters; }
    // The call's parameters; too few leave no item.
    void setShareParameters(const QStringList &parameters);

private:
    QStringList m_shareParameters;
    std::shared_ptr<JSAPIShareItem> m_shareItem;
};
