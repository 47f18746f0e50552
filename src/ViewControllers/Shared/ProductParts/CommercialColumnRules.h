#pragma once

#include "Core/API/Catalog/ProductPageReply.h"
#include "ViewControllers/BaseViewController/CursorPaging.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanHeadline;
class JurvanProduct;

// A commerce column's list without widgets: which replies count, the products and headlines of
// the pages, the paging cursor, the sort segments, the headline of a tapped carousel page and the
// header's prompt line.
class CommercialColumnRules
{
public:
    using ProductList = QList<std::shared_ptr<JurvanProduct>>;
    using HeadlineList = QList<std::shared_ptr<JurvanHeadline>>;

    static constexpr int kPageSize = 20;
    static constexpr qint32 kNearestOrder = 3;

    struct Segment {
        const char *title;
        qint32 orderType;
        qreal extraWidth;
    };
    // "综合排序", "最受好评", "成交最多", "位置最近"; the last one gets no extra width.
    static const QList<Segment> &segments();

    enum class Prompt { None, LocatingFailed, Empty, Offline };
    static constexpr const char *LocatingFailedText = "无法获取您的位置";
    static constexpr const char *EmptyText = "暂无内容";
    static constexpr const char *OfflineText = "您的网络不畅，";
    static constexpr const char *ReloadText = "重新加载";
    static Prompt promptFor(bool locatingFailed, bool networkReachable, bool listEmpty);

    // A first page replaces products, cursor and headlines; a next page appends its products and
    // moves the cursor. Answer false (changing nothing) for no page: an error envelope is a
    // failure, never an empty list.
    bool acceptFirstPage(const std::optional<ProductPageReply> &page);
    bool acceptNextPage(const std::optional<ProductPageReply> &page);

    const ProductList &products() const { return m_products; }
    const HeadlineList &headlines() const { return m_headlines; }
    QString next() const { return m_paging.next(); }
    // The server's "-1".
    bool isNoMore() const { return m_paging.isNoMore(); }

    // The last headline whose item id is exactly the tapped one; null for none.
    std::shared_ptr<JurvanHeadline> headlineForItemId(const QString &itemId) const;

private:
    ProductList m_products;
    HeadlineList m_headlines;
    CursorPaging m_paging{&CursorPaging::endsAtMinusOneOnly};
};
