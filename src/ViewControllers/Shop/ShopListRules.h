#pragma once

#include "Core/API/FacadeBase/RecordPage.h"
#include "Core/Model/JurvanShop.h"
#include "ViewControllers/BaseViewController/CursorPaging.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>


// The rows and paging of a list of shops, without a screen: the column's shops, the favourites
// and the created shops. A first page replaces the rows, a further page appends; no page (a
// failed request, a reply that is no dictionary or an error envelope:
// `ReplyReading::unrefusedPage`) changes nothing. Only a cursor that names a further
// page keeps the list open (CursorPaging).
class ShopListRules
{
public:
    using ShopPtr = std::shared_ptr<JurvanShop>;
    using Shops = QList<ShopPtr>;
    using Page = RecordPage<JurvanShop>;

    static constexpr qint32 kPageSize = 20;
    static constexpr qint32 kDeletedStatus = -1;
    static constexpr qint32 kPublishedStatus = 1;
    static constexpr qint32 kInReviewStatus = 11;

    enum class Listing { AllShops, WithoutDeleted };

    explicit ShopListRules(Listing listing = Listing::AllShops) : m_listing(listing) {}

    static bool isInReview(const JurvanShop &shop) { return shop.status == kInReviewStatus; }
    static bool isDeleted(const JurvanShop &shop);

    const Shops &shops() const { return m_shops; }
    int count() const { return int(m_shops.size()); }
    bool isEmpty() const { return m_shops.isEmpty(); }
    ShopPtr shopAt(int row) const;
    CursorPaging &paging() { return m_paging; }
    const CursorPaging &paging() const { return m_paging; }

    // Each answers whether there was a page to take.
    bool firstPageAnswered(const std::optional<Page> &page);
    bool nextPageAnswered(const std::optional<Page> &page);

    // The first shop with this id gets a copy whose call count is one higher; answers its row.
    std::optional<int> raiseCallCount(const QString &formId);
    // The row of the same record, else of the first shop with the same id.
    std::optional<int> rowOf(const JurvanShop &shop) const;
    void insertAtTop(const ShopPtr &shop);
    // The shop's row takes the new record; answers whether there was one.
    bool replace(const ShopPtr &shop);
    // Answers the row the shop had.
    std::optional<int> remove(const JurvanShop &shop);
    // Puts a removed shop back where it was, or at the end when the list is shorter now.
    void restore(const ShopPtr &shop, int row);
    // Every page has come and no shop is left.
    bool isExhaustedAndEmpty() const { return m_paging.isNoMore() && m_shops.isEmpty(); }

private:
    // The page's shops the listing shows.
    Shops listedOf(const Page &page) const;

    Shops m_shops;
    CursorPaging m_paging;
    Listing m_listing;
};
