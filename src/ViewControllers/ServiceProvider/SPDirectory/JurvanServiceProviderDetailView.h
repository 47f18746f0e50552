#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/View.h"
#include "ViewControllers/ServiceProvider/SPDirectory/JurvanServiceProviderDetailViewDelegate.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopCellDelegate.h"

#include <QFont>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class JurvanServiceProvider;
class JurvanShopCell;

// The header of a provider's page: the picture (16:9) when the provider has one, then four rows:
// the name, the address (with the location button when it has a position), the details ("无"
// when empty) and the phone with the number of calls made from the application (with the phone
// button when it has a number). Taps on the address and phone rows go to the delegate.
class JurvanServiceProviderDetailView : public pf::View, public JurvanShopCellDelegate
{
    Q_OBJECT

public:
    struct Row
    {
        quint32 style = 0;
        quint32 accessoryType = 0;
        QString title;
        QString description;
        QFont font;
        // The phone row shows the number in colour before the count.
        QString coloredPrefix;
    };

    static inline const QString AddressTitle = QStringLiteral("地址");
    static inline const QString DetailsTitle = QStringLiteral("详细信息");
    static inline const QString PhoneTitle = QStringLiteral("电话");
    static inline const QString NoneText = QStringLiteral("无");
    static inline const QString PlaceholderImageName = QStringLiteral("image_placeholder");
    static constexpr qreal kSeparatorHeight = 0.5;

    explicit JurvanServiceProviderDetailView(const QRectF &frame = {}, QWidget *parent = nullptr);

    JurvanServiceProviderDetailViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanServiceProviderDetailViewDelegate *delegate) { m_delegate = delegate; }

    const std::shared_ptr<JurvanServiceProvider> &serviceProvider() const { return m_serviceProvider; }
    // The very object already shown changes nothing.
    void setServiceProvider(const std::shared_ptr<JurvanServiceProvider> &provider);

    pf::ImageView *imageView() const { return m_imageView; }
    pf::View *cellsContainer() const { return m_cellsContainer; }
    const QList<JurvanShopCell *> &subcells() const { return m_subcells; }

    // The four rows a provider shows.
    static QList<Row> rowsWithServiceProvider(const JurvanServiceProvider &provider);
    // "（拨打%ld次）" from 1 to 9999 calls, "（拨打9999+次）" above, nothing below 1.
    static QString callCountText(const QString &spTimes);
    // Width / 1.777777, rounded in single precision: 320 gives 180, 375 gives 211.
    static qreal imageHeightWithWidth(qreal width);

    void reloadData();
    // Also gives the colour to every row (hides pf::View's, which is not virtual).
    void setBackgroundColor(const QColor &color);

    void shopCellTapped(JurvanShopCell *cell);
    void shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *cell, quint32 accessoryType) override;

protected:
    void layoutSubviews() override;

private:
    bool showsPicture() const;
    JurvanShopCell *makeRowCell(const Row &row);

    pf::DelegatePointer<JurvanServiceProviderDetailViewDelegate> m_delegate;
    std::shared_ptr<JurvanServiceProvider> m_serviceProvider;
    QPointer<pf::ImageView> m_imageView;
    QPointer<pf::View> m_cellsContainer;
    QPointer<pf::View> m_topSeparator;
    QPointer<pf::View> m_bottomSeparator;
    QList<JurvanShopCell *> m_subcells;
    QList<Row> m_rows;
};
