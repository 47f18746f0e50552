/*
 * Declares a table screen that is its own data source and delegate and leaves the application
 * rules to a ProductClipsState. The caller sets a product or a batch of ids before the view loads;
 * after that the screen drives itself through replies and taps. The column list and the state are
 * kept apart: m_allClips supplies the rows, m_state says which are ticked and whether sending is
 * allowed.
 */
#pragma once

#include "Core/Model/ProductClip.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Seller/SellerProduct/ProductClipsState.h"

#include <QColor>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

class JurvanProduct;
class ReplyVerdict;
struct ProductClipsReply;

// "选择进入的栏目分类": the seller ticks commerce columns for one product (`product`) or a batch
// (`productIds`, joined with ",") and sends them for review. The header says where the last
// application stands; after an approval a new one waits 30 days from the approved application.
class ProductClipsViewController : public JurvanNavigationBarBaseViewController,
                                   public pf::TableViewDataSource,
                                   public pf::TableViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr product READ productRecord WRITE setProductRecord)
    Q_PROPERTY(QString productIds READ productIds WRITE setProductIds)

public:
    // Title of the screen; the constructor sets it, so it is there before the view loads.
    static inline const QString Title = QStringLiteral("选择进入的栏目分类");
    // First run of the header line; the text from ProductClipsState::statusText() follows it
    // directly.
    static inline const QString HeaderLead = QStringLiteral("该商品已分类到：");
    static inline const QString SubmitTitle = QStringLiteral("提交");
    static inline const QString LoadingText = QStringLiteral("正在获取数据...");
    static inline const QString LoadFailedText = QStringLiteral("加载数据失败");
    static inline const QString NothingTickedText = QStringLiteral("请选择分类栏目");
    static inline const QString SubmittingText = QStringLiteral("正在提交分类申请...");
    static inline const QString SubmittedText = QStringLiteral("已提交给管理员审核，请耐心等待");
    static inline const QString SubmitFailedText = QStringLiteral("分类申请提交失败，请稍候重试");
    static constexpr qreal kRowHeight = 45;

    explicit ProductClipsViewController(QObject *parent = nullptr);

    std::shared_ptr<JurvanProduct> product() const { return m_product; }
    // Only stores the value. viewDidLoad() reads it to choose between loading and drawing, so it
    // has to be set before then; a later change doesn't start a request.
    void setProduct(const std::shared_ptr<JurvanProduct> &product) { m_product = product; }
    // The same m_product as product(), passed as a general record for the `product` property.
    pf::CodingPtr productRecord() const;
    void setProductRecord(const pf::CodingPtr &record);
    QString productIds() const { return m_productIds; }
    // The ids are sent only when there is no product or the product's id is empty; a product with
    // an id takes precedence.
    void setProductIds(const QString &productIds) { m_productIds = productIds; }

    // The views behind these accessors are created in viewDidLoad() and are null before it.
    pf::TableView *tableView() const { return m_tableView; }
    RLBAttributedLabel *headerLabel() const { return m_headerLabel; }
    pf::Button *confirmButton() const { return m_confirmButton; }
    pf::Button *disabledButton() const { return m_disabledButton; }
    const ProductClip::List &allClips() const { return m_allClips; }
    const ProductClipsState &state() const { return m_state; }

    // Shows the loading message and sends the request; the answer comes later through
    // clipsArrived().
    void loadProductClips();
    // Redraws from the state already held, without a request, and resets the ticks to those of the
    // last reply.
    void reloadData();
    void confirmProductClips();
    // Swaps the green and the grey button. Both must exist, so it can't be called before the view
    // has loaded.
    void enableConfirmButton(bool enabled);

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void reloadableHeaderView();
    void loadTableFooterView();
    pf::Label *footerLabel(const QString &text, qreal top, pf::View *footer);
    pf::Button *buttonWithFrame(const QRectF &frame, const QColor &fillColor, const QString &title) const;
    // `clips` is empty when no reply could be read; `verdict` then tells a cancelled request from
    // a failed one.
    void clipsArrived(const std::optional<ProductClipsReply> &clips, const ReplyVerdict &verdict);
    void applicationArrived(const ReplyVerdict &verdict);

    std::shared_ptr<JurvanProduct> m_product;
    QString m_productIds;
    // Row numbers are positions in this list, so the table must be reloaded whenever it is
    // replaced.
    ProductClip::List m_allClips;
    ProductClipsState m_state;
    // QPointer holds these views without owning them and becomes null when one is destroyed.
    QPointer<pf::TableView> m_tableView;
    QPointer<pf::View> m_headerView;
    QPointer<RLBAttributedLabel> m_headerLabel;
    QPointer<pf::Button> m_confirmButton;
    QPointer<pf::Button> m_disabledButton;
};
