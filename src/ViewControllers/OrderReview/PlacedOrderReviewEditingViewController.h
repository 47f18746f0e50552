#pragma once

#include "Core/API/FacadeBase/UncertainSend.h"
#include "Core/API/Uploads/UploadTaskWatch.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "ViewControllers/OrderReview/PlacedOrderReviewEditorRules.h"
#include "ViewControllers/OrderReview/PlacedOrderReviewingBaseViewController.h"

#include <QPointer>
#include <QString>

#include <memory>

class JurvanUploadDataTask;
class ProductReviewUploadTask;

// The buyer writes the review of one product ("发布评价"): stars first, then at most 100 of text
// and up to 8 pictures. Publishing checks the stars before the text, then sends one upload task
// and hears only that task's end. The button is off while it runs and for good once the review
// is stored: the opener is told at once, and the editor closes when the success toast ends.
// A publish whose answer is lost is looked for among the order's reviews before anything else:
// a review found is the success; only none found lets the button publish again, and a look that
// failed is made again by the next tap.
// Registered by class name.
class PlacedOrderReviewEditingViewController : public PlacedOrderReviewingBaseViewController
{
    Q_OBJECT

public:
    static inline const QString PublishTitle = QStringLiteral("发布评价");
    static inline const QString UploadingText = QStringLiteral("上传中…");
    static inline const QString ImageUploadFailedText = QStringLiteral("图片上传失败，请重试");
    static inline const QString SucceedText = QStringLiteral("评价成功");
    static inline const QString CheckingText = QStringLiteral("网络异常，正在确认评价是否已发布...");
    static inline const QString UncheckedText = QStringLiteral("未能确认评价是否已发布，请点发布再次确认");
    static constexpr qreal kStarsGap = 10;

    explicit PlacedOrderReviewEditingViewController(std::shared_ptr<ProductInfo> productInfo = nullptr,
                                                    std::shared_ptr<JurvanOrder> order = nullptr,
                                                    QObject *parent = nullptr);

    double inputRate() const { return m_inputRate; }
    QString inputReview() const { return m_inputReview; }
    PlacedOrderReviewEditorRules::Publishing publishing() const { return m_publishing; }
    pf::Button *publishButton() const { return m_publishButton; }

    void navigationRightButtonTapped() override;

    void starRatingViewRatingDidChange(ProductStarRatingView *view) override;
    bool cellViewShouldEndEditing(JurvanTextCellView *cellView) override;
    bool gestureRecognizerShouldReceiveTouch(pf::GestureRecognizer *recognizer, const pf::Touch &touch) override;

protected:
    void viewDidLoad() override;
    void loadNavigationRightButton() override;
    void reloadCellViews() override;
    void pushAlbumViewControllerWithSelectedImage(const JurvanImageSource &image, qint32 index) override;

private:
    void startTask();
    void setPublishing(PlacedOrderReviewEditorRules::Publishing state);
    void publishMoved(UncertainSend::State state);
    void uploadSucceed();
    void showFailure(const QString &text);

    double m_inputRate = 0;
    QString m_inputReview;
    PlacedOrderReviewEditorRules::Publishing m_publishing = PlacedOrderReviewEditorRules::Publishing::Idle;
    // Hears this editor's latest publish only.
    UploadTaskWatch m_taskWatch{this};
    std::unique_ptr<UncertainSend> m_publish;
    // The words of the last refusal.
    QString m_failure;
    QPointer<pf::Button> m_publishButton;
};
