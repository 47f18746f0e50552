#pragma once

#include "Core/API/Catalog/ProductReviewsReply.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Platform/Foundation/MainQueue.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/RefreshMoreTableViewController.h"
#include "ViewControllers/BaseViewController/TypedPagedListRequests.h"
#include "ViewControllers/Shared/ProductParts/BuyerProductReviewsRules.h"

#include <QString>

#include <functional>
#include <utility>

// The paged reviews of a table screen, a product's or an order's ("product/reviews", 20 a page):
// the first page with the busy toast, further pages while the list has a next offset, each read by
// ProductReviewsReply and handed to the screen's Rules (BuyerProductReviewsRules or one holding
// it), which answer whether there was a page. A failed page keeps the rows, prints its diagnostic
// and says the reply's message or BuyerProductReviewsRules::FailedText. The list's paging follows
// the rules', and the rows are reloaded on a later turn. Held by the list.
template <class Rules>
class ProductReviewsPaging
{
public:
    using Requests = TypedPagedListRequests<&ProductReviewsReply::pageOf>;
    // The request of the reviews of one product or order from an offset.
    using Request = Requests::Operation (*)(const QString &ownerId, const QString &offset, qint32 size,
                                            Requests::Completion completion);

    ProductReviewsPaging(RefreshMoreTableViewController *list, Request request, std::function<void()> reload)
        : m_list(list), m_request(request), m_reload(std::move(reload)), m_requests(list)
    {
    }

    const Rules &rules() const { return m_rules; }

    void fetchFirstPage(const QString &ownerId)
    {
        m_requests.startFirstPage(BuyerProductReviewsRules::BusyText, page(ownerId, QStringLiteral("")),
                                  [this](const Requests::Page &page, const ReplyVerdict &verdict) {
                                      m_requests.removeBusyToast();
                                      m_list->resetTableRefreshSubview();
                                      answered(m_rules.firstPageAnswered(page), verdict);
                                  });
    }

    // An ended list asks nothing: without an offset the server would answer its first page again.
    void fetchNextPage(const QString &ownerId, const QString &next)
    {
        if (next.isEmpty()) {
            m_list->resetTableDragFooterView();
            show(true, QString());
            return;
        }
        m_requests.startNextPage(page(ownerId, next), [this](const Requests::Page &page, const ReplyVerdict &verdict) {
            m_list->resetTableDragFooterView();
            answered(m_rules.nextPageAnswered(page), verdict);
        });
    }

    void cancelNextPage() { m_requests.cancelNextPage(); }
    void leave() { m_requests.leave(); }

private:
    Requests::Start page(const QString &ownerId, const QString &offset) const
    {
        return [request = m_request, ownerId, offset](Requests::Completion completion) {
            return request(ownerId, offset, BuyerProductReviewsRules::kPageSize, std::move(completion));
        };
    }

    void answered(bool usable, const ReplyVerdict &verdict)
    {
        if (!usable)
            PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
        show(usable, verdict.failureText(BuyerProductReviewsRules::FailedText));
    }

    void show(bool usable, const QString &failureText)
    {
        m_list->setIsNoMore(false);
        if (m_rules.paging().isNoMore())
            m_list->setNext(RefreshMoreTableViewController::NoMoreNext);
        if (!usable) {
            JVSDUtilitiesToast::showToastInView(m_list->view(), failureText, JVSDUtilitiesToast::kDefaultSeconds,
                                                JVSDUtilitiesToast::kGravityCenter);
            return;
        }
        pf::MainQueue::post(m_list, m_reload);
    }

    RefreshMoreTableViewController *m_list;
    Request m_request;
    std::function<void()> m_reload;
    Rules m_rules;
    Requests m_requests;
};
