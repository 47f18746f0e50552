#pragma once

#include "Platform/ImagePicker/ImagePickerControllerDelegate.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JVSDTabbedViewController.h"
#include "ViewControllers/CodeScanner/CodeScannerView.h"
#include "ViewControllers/CodeScanner/CodeScannerViewDelegate.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>

class ShapeView;

// Scans QR codes and bar codes: the camera's picture under a clear window framed by four green
// corners, a hint and a line sweeping inside the window, "相册" to read a code from a picked
// photo. A code found is handed with its kind (CodeScannerSettings) to the completion block,
// which the routing of CodeScanRouter fills: it reads prefixDomain and autoDismiss when a code
// arrives. The camera runs while the screen is shown and stops at a code, at the album and at
// the close button. A tab (autoDismiss false) shows results on its own stack above it; otherwise
// the scanner leaves before a result opens on resultNavigationController.
class CodeScannerViewController : public JVSDTabbedViewController,
                                  public CodeScannerViewDelegate,
                                  public pf::ImagePickerControllerDelegate
{
    Q_OBJECT
    Q_PROPERTY(bool ignoreBarCode READ ignoreBarCode WRITE setIgnoreBarCode)
    Q_PROPERTY(QString prefixDomain READ prefixDomain WRITE setPrefixDomain)
    Q_PROPERTY(QObject *resultNavigationController READ resultNavigationController WRITE setResultNavigationController)
    Q_PROPERTY(bool autoDismiss READ autoDismiss WRITE setAutoDismiss)

public:
    static inline const QString TabTitle = QStringLiteral("扫码");
    static inline const QString AlbumTitle = QStringLiteral("相册");
    static inline const QString BarAndQRHint = QStringLiteral("条形码,二维码");
    static inline const QString QRHint = QStringLiteral("二维码");
    static inline const QString LineImageName = QStringLiteral("line.png");
    static constexpr qreal kCaptureX = 40;
    static constexpr qreal kCaptureWidth = 240;
    static constexpr qreal kCaptureHeight = 300;
    static constexpr qreal kCornerSize = 32;
    static constexpr qreal kHintDrop = 40;
    static constexpr double kSweepSeconds = 1.0;

    using CompletionBlock = std::function<void(const QString &text, int kind)>;
    using CloseCompletionBlock = std::function<void()>;

    // Routing with an empty prefix and autoDismiss true, until the properties say otherwise.
    explicit CodeScannerViewController(QObject *parent = nullptr);
    ~CodeScannerViewController() override;

    bool ignoreBarCode() const { return m_ignoreBarCode; }
    void setIgnoreBarCode(bool ignore);
    QString prefixDomain() const { return m_prefixDomain; }
    void setPrefixDomain(const QString &prefix) { m_prefixDomain = prefix; }
    bool autoDismiss() const { return m_autoDismiss; }
    void setAutoDismiss(bool autoDismiss) { m_autoDismiss = autoDismiss; }
    QObject *resultNavigationController() const;
    void setResultNavigationController(QObject *navigationController);
    // Where results open: the given stack, else the application's root stack.
    pf::NavigationController *resultNav();

    void setCompletionBlock(CompletionBlock block) { m_completionBlock = std::move(block); }
    // Without one the close button leaves the scanner (dismissed or popped).
    void setCloseCompletionBlock(CloseCompletionBlock block) { m_closeCompletionBlock = std::move(block); }
    // Installs the routing of scanned codes (CodeScanRouter) with these settings.
    void setCompletionBlockWithPrefixDomain(const QString &prefixDomain, bool autoDismiss);

    void restartScanner();
    void stopScanner();
    bool isLineAnimating() const { return m_shouldAnimateLine; }

    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::View *captureParentView() const { return m_captureParentView; }
    CodeScannerView *captureView() const { return m_captureView; }
    QRectF captureRect() const { return m_captureRect; }
    pf::View *captureWindow() const { return m_captureWindow; }
    pf::Label *hintLabel() const { return m_hintLabel; }
    const QList<ShapeView *> &corners() const { return m_corners; }
    pf::ImageView *scanLine() const { return m_scanLine; }

    QString tabTitle() const override { return TabTitle; }
    pf::Image tabImage() const override;
    pf::Image highlightedTabImage() const override;

    void codeScannerView(CodeScannerView *view, const CodeScannerSymbol &symbol) override;
    void imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker, const QImage &picture) override;
    void imagePickerControllerDidCancel(pf::ImagePickerController *picker) override;

    void navigationLeftButtonTapped();
    void navigationRightButtonTapped();

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void loadNavigationBar();
    void loadCaptureWindow();
    void loadHint();
    void loadCorners();
    void loadCaptureView();
    void startLineAnimation();
    void stopLineAnimation();
    QRectF lineFrame(bool bottom) const;

    bool m_ignoreBarCode = false;
    QString m_prefixDomain;
    bool m_autoDismiss = true;
    QPointer<pf::NavigationController> m_resultNav;
    CompletionBlock m_completionBlock;
    CloseCompletionBlock m_closeCompletionBlock;

    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::View> m_captureParentView;
    QPointer<CodeScannerView> m_captureView;
    QPointer<pf::View> m_captureWindow;
    QPointer<pf::Label> m_hintLabel;
    QList<ShapeView *> m_corners;
    QPointer<pf::ImageView> m_scanLine;
    QRectF m_captureRect;
    bool m_shouldAnimateLine = false;
};
