#pragma once

#include "ViewControllers/Shared/ShopCells/JurvanShopCell.h"

#include <QColor>

#include <memory>

class JurvanServiceProvider;

// The card of a local service provider (the provider screens use the BriefIcon style and the
// phone accessory): name with a mark when it has a picture, address with a mark when it has a
// position, "电话: " with the number in colour, and the call count under the phone.
class JurvanSPShopCell : public JurvanShopCell
{
    Q_OBJECT

public:
    static inline const QString ImageIndicatorName = QStringLiteral("icon_imageIndicator");
    static inline const QString LocationIndicatorName = QStringLiteral("icon_locationIndicator");

    explicit JurvanSPShopCell(quint32 style, QWidget *parent = nullptr);

    const std::shared_ptr<JurvanServiceProvider> &serviceProvider() const { return m_serviceProvider; }
    // Shows another provider object; the same object only when forced.
    void setServiceProvider(const std::shared_ptr<JurvanServiceProvider> &provider, bool forcedRefresh = false);
    // Shows the provider again, for the same object after its call count or fields changed.
    void resetServiceProvider(const std::shared_ptr<JurvanServiceProvider> &provider)
    {
        setServiceProvider(provider, true);
    }

private:
    std::shared_ptr<JurvanServiceProvider> m_serviceProvider;
    QColor m_phoneLineColor;
};
