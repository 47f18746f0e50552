/*
 * Puts a camera view, a framed window and a moving line on one screen and sends what is scanned to
 * a replaceable completion block. The fixed parts are built in viewDidLoad, while the camera view
 * follows from a block posted to the main queue, so the methods that drive it check for null.
 * restartScanner and stopScanner switch camera and line together; appearing, disappearing, both
 * buttons and a cancelled picker go through them. A code from the camera and one from a photo meet
 * in codeScannerView, which stops the scanner before it calls the block.
 */
#include "ViewControllers/CodeScanner/CodeScannerViewController.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ViewAnimation.h"
#include "UIUtils/BlockAlert.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/CodeScanner/CodeScanRouter.h"
#include "ViewControllers/CodeScanner/CodeScannerDecoder.h"
#include "ViewControllers/CodeScanner/CodeScannerSettings.h"
#include "ViewControllers/CodeScanner/CodeScannerView.h"
#include "ViewControllers/CodeScanner/ShapeView.h"

#include <QPainterPath>

namespace {

const QRectF kAlbumButtonFrame(266, 7, 44, 30);
constexpr qreal kLineInset = 20;
constexpr qreal kLineHeight = 2;
constexpr qreal kLineDrop = 10;
const QColor kCornerColor = QColor::fromRgbF(1.0 / 9, 1, 1.0 / 3);

} // namespace

CodeScannerViewController::CodeScannerViewController(QObject *parent) : JVSDTabbedViewController(parent)
{
    setCompletionBlockWithPrefixDomain(QString(), true);
}

CodeScannerViewController::~CodeScannerViewController() = default;

void CodeScannerViewController::setIgnoreBarCode(bool ignore)
{
    // Kept even when neither the camera view nor the hint exists yet: loadCaptureView and loadHint
    // read it when they make them.
    m_ignoreBarCode = ignore;
    if (m_captureView)
        m_captureView->setIgnoreBarCode(ignore);
    if (m_hintLabel)
        m_hintLabel->setText(ignore ? QRHint : BarAndQRHint);
}

QObject *CodeScannerViewController::resultNavigationController() const
{
    return m_resultNav;
}

void CodeScannerViewController::setResultNavigationController(QObject *navigationController)
{
    // An object of another type casts to null, and resultNav then falls back to the root stack.
    m_resultNav = qobject_cast<pf::NavigationController *>(navigationController);
}

pf::NavigationController *CodeScannerViewController::resultNav()
{
    // The pointer is guarded, so a stack destroyed in the meantime also leads to the root stack
    // instead of a dangling one.
    return m_resultNav ? m_resultNav.data() : FramePresenter::rootStack(this);
}

void CodeScannerViewController::setCompletionBlockWithPrefixDomain(const QString &prefixDomain, bool autoDismiss)
{
    m_prefixDomain = prefixDomain;
    m_autoDismiss = autoDismiss;
    // Replaces whatever block was set before, so a caller with its own block has to set it after
    // this call.
    m_completionBlock = CodeScanRouter(this);
}

pf::Image CodeScannerViewController::tabImage() const
{
    return styledTabImage(QStringLiteral("tab_scan.png"));
}

pf::Image CodeScannerViewController::highlightedTabImage() const
{
    return styledTabImage(QStringLiteral("tab_scan_pressed.png"));
}

// Building.

void CodeScannerViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().bounds());
    root->setBackgroundColor(JurvanSDSkinManager::sharedInstance().backGroundColor());
    root->setAutoresizingMask(pf::View::FlexibleHeight);
    setView(root);
    loadNavigationBar();
}

void CodeScannerViewController::loadNavigationBar()
{
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, view()->bounds().width(), FrameMetrics::kNavigationBarHeight));
    view()->addSubview(m_navigationBar);
    m_navigationBar->setTitle(title());
    // Only a scanner that is not a tab gets a close button; a tab is left through the other tabs.
    if (!showAsTabbedView()) {
        pf::Button *close = JVNavigationBar::navigationLeftButtonWithType(JVNavigationBar::Close);
        close->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
        m_navigationBar->setLeftButton(close);
    }
    auto *album = new pf::Button(kAlbumButtonFrame);
    album->setTitle(AlbumTitle);
    album->setTitleColor(skinColor(SkinPalette::i));
    album->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    m_navigationBar->setRightButton(album);
}

void CodeScannerViewController::viewDidLoad()
{
    JVSDTabbedViewController::viewDidLoad();
    const qreal height = view()->bounds().height();
    const qreal barHeight = FrameMetrics::kNavigationBarHeight;
    m_captureParentView = new pf::View(QRectF(0, barHeight, view()->bounds().width(), height - barHeight));
    m_captureParentView->setAutoresizingMask(pf::View::FlexibleHeight);
    // The 340 equals the window's height plus the hint's drop, 300 + 40, so the two are centred as
    // a group. In an area 436 high the window starts at (436 - 340) / 2 = 48 and ends at 348, and
    // the hint's centre at 388 leaves 48 below it. The cast drops a half, keeping the edge on a
    // whole coordinate. The rectangle is worked out once, here, and is in the coordinates of the
    // capture parent.
    m_captureRect = QRectF(kCaptureX, int((height - barHeight - 340) / 2), kCaptureWidth, kCaptureHeight);
    QPointer<CodeScannerViewController> self(this);
    // Making the camera view starts the camera, so it is put off until the rest of the screen is
    // built. viewDidAppear may come first; it then finds no camera view and starts just the line.
    pf::MainQueue::post(this, [self] {
        if (self)
            self->loadCaptureView();
    });
    view()->addSubview(m_captureParentView);
    loadCaptureWindow();
    loadHint();
    loadCorners();
}

void CodeScannerViewController::loadCaptureWindow()
{
    m_captureWindow = new pf::View(m_captureRect);
    m_captureWindow->setBackgroundColor(Qt::transparent);
    m_captureParentView->addSubview(m_captureWindow);
}

void CodeScannerViewController::loadHint()
{
    m_hintLabel = new pf::Label;
    m_hintLabel->setTextColor(Qt::white);
    m_hintLabel->setFont(pf::Font::system(20));
    m_hintLabel->setBackgroundColor(Qt::transparent);
    m_hintLabel->setTextAlignment(pf::TextAlignment::Center);
    m_hintLabel->setText(m_ignoreBarCode ? QRHint : BarAndQRHint);
    // The order matters: the size comes from the text and font set above, and centring needs the
    // final size.
    m_hintLabel->sizeToFit();
    m_hintLabel->setCenter(QPointF(m_captureRect.center().x(), m_captureRect.bottom() + kHintDrop));
    m_captureParentView->addSubview(m_hintLabel);
}

// One L-shaped path, turned a quarter further for each corner clockwise from the top left.
void CodeScannerViewController::loadCorners()
{
    // The two arms run along the top and left edges of a 32 by 32 square, meeting at its top left.
    QPainterPath path(QPointF(kCornerSize, 0));
    path.lineTo(0, 0);
    path.lineTo(0, kCornerSize);
    // Origins are relative to the capture window, not its parent. With a window of 240 by 300 they
    // lie at 0 or 208 across and 0 or 268 down, which puts each square flush in its corner.
    const qreal w = m_captureRect.width() - kCornerSize;
    const qreal h = m_captureRect.height() - kCornerSize;
    const QPointF origins[] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const qreal middle = kCornerSize / 2;
    for (int i = 0; i < 4; ++i) {
        auto *corner = new ShapeView(QRectF(origins[i], QSizeF(kCornerSize, kCornerSize)));
        // The steps apply to a point from last to first: move the square's middle to the origin,
        // rotate, move back. For i = 1 the elbow (0, 0) becomes (-16, -16), then (16, -16), then
        // (32, 0), the top right. Rotating without the shifts would swing the path out of its
        // view.
        corner->setPath(QTransform().translate(middle, middle).rotate(90.0 * i).translate(-middle, -middle).map(path));
        corner->setStrokeColor(kCornerColor);
        corner->setLineWidth(4);
        m_captureWindow->addSubview(corner);
        m_corners << corner;
    }
}

void CodeScannerViewController::loadCaptureView()
{
    if (m_captureView)
        return;
    // By now the flexible height may have resized the parent, so its current bounds are used,
    // while the window's rectangle stays as computed in viewDidLoad.
    m_captureView = new CodeScannerView(m_captureParentView->bounds(), m_captureRect);
    m_captureView->setIgnoreBarCode(m_ignoreBarCode);
    m_captureView->setAutoresizingMask(pf::View::FlexibleHeight);
    // Index 0 puts the picture and its dark strips beneath the window, the hint and the line,
    // which were added earlier.
    m_captureParentView->insertSubview(m_captureView, 0);
    m_captureView->setDelegate(this);
    // Does nothing when viewDidAppear has already set the line going.
    startLineAnimation();
}

// The camera and the line.

void CodeScannerViewController::viewDidAppear(bool animated)
{
    JVSDTabbedViewController::viewDidAppear(animated);
    restartScanner();
}

void CodeScannerViewController::viewWillDisappear(bool animated)
{
    JVSDTabbedViewController::viewWillDisappear(animated);
    stopScanner();
}

void CodeScannerViewController::restartScanner()
{
    // A running camera is left alone: startRunning would step its run number and so throw away a
    // decode under way.
    if (m_captureView && !m_captureView->isRunning())
        m_captureView->startRunning();
    startLineAnimation();
}

void CodeScannerViewController::stopScanner()
{
    // The line stops whether or not there is a camera view. Repeated calls are expected, as when a
    // found code has already stopped the camera before codeScannerView comes here.
    stopLineAnimation();
    if (m_captureView && m_captureView->isRunning())
        m_captureView->stopRunning();
}

QRectF CodeScannerViewController::lineFrame(bool bottom) const
{
    // In the parent's coordinates, as the line is a sibling of the window and not inside it. For a
    // window at (40, 48) sized 240 by 300 the line is 200 wide from x = 60, and moves between y =
    // 58 and y = 338.
    const qreal y = bottom ? m_captureRect.bottom() - kLineDrop : m_captureRect.top() + kLineDrop;
    return QRectF(m_captureRect.left() + kLineInset, y, m_captureRect.width() - 2 * kLineInset, kLineHeight);
}

// One endless sweep down and back up; immediate-animation tests leave it running.
void CodeScannerViewController::startLineAnimation()
{
    // The flag keeps a second sweep from being stacked on the first; without the parent view there
    // is nowhere to put the line.
    if (m_shouldAnimateLine || !m_captureParentView)
        return;
    m_shouldAnimateLine = true;
    if (!m_scanLine) {
        m_scanLine = new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(LineImageName));
        m_captureParentView->addSubview(m_scanLine);
    }
    m_captureParentView->bringSubviewToFront(m_scanLine);
    // Set before the animation, since the sweep runs from the line's present frame to the one
    // given in the block.
    m_scanLine->setFrame(lineFrame(false));
    m_scanLine->setHidden(false);
    QPointer<pf::ImageView> line = m_scanLine;
    pf::ViewAnimation::animate(kSweepSeconds, 0, pf::ViewAnimation::Repeat | pf::ViewAnimation::Autoreverse,
                               [line, bottom = lineFrame(true)] {
                                   if (line)
                                       line->setFrame(bottom);
                               });
}

void CodeScannerViewController::stopLineAnimation()
{
    // Cleared even when no line was ever made, so that the next start is not refused.
    m_shouldAnimateLine = false;
    if (!m_scanLine)
        return;
    // Set outside an animation, the frame drops the running sweep.
    m_scanLine->setFrame(lineFrame(false));
    m_scanLine->setHidden(true);
}

// Results.

void CodeScannerViewController::codeScannerView(CodeScannerView *, const CodeScannerSymbol &symbol)
{
    // The camera view has stopped itself by now, but the line has not. The view argument goes
    // unused, which lets the photo path call this too.
    stopScanner();
    if (m_completionBlock)
        m_completionBlock(symbol.data, CodeScannerSettings::globalSettings().kindOfSymbology(symbol.type));
}

void CodeScannerViewController::navigationLeftButtonTapped()
{
    stopScanner();
    // A close block replaces the default leave altogether, so it has to take the scanner off the
    // screen itself if that is wanted.
    if (m_closeCompletionBlock)
        m_closeCompletionBlock();
    else
        FramePresenter::leave(this);
}

void CodeScannerViewController::navigationRightButtonTapped()
{
    stopScanner();
    if (!pf::ImagePickerController::isSourceTypeAvailable(pf::ImagePickerController::SourceType::PhotoLibrary)) {
        BlockAlert::show(QStringLiteral("Image Library Unavailable"), QStringLiteral("Unable to access the image library"),
                         {QStringLiteral("Cancel"), {}}, {});
        return;
    }
    auto *picker = new pf::ImagePickerController(pf::ImagePickerController::SourceType::PhotoLibrary);
    picker->setDelegate(this);
    presentViewController(picker, true);
}

void CodeScannerViewController::imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker,
                                                                      const QImage &picture)
{
    // Decoding a photo can outlast both the screen and the picker, so the callbacks hold guarded
    // pointers to them.
    QPointer<CodeScannerViewController> self(this);
    QPointer<pf::ImagePickerController> pickerGuard(picker);
    pf::BackgroundQueue::run(
        [picture, ignore = m_ignoreBarCode] { return CodeScannerDecoder(ignore).decode(picture); }, this,
        [self, pickerGuard](const std::optional<CodeScannerSymbol> &symbol) {
            // A photo without a code leaves the picker open for another.
            if (!symbol || !pickerGuard)
                return;
            // The code is passed on only once the picker has gone, so that a result screen is not
            // opened while the picker still covers the scanner. The symbol is copied because the
            // reference does not outlive this callback.
            pickerGuard->dismissViewController(false, [self, symbol = *symbol] {
                if (self)
                    self->codeScannerView(self->m_captureView, symbol);
            });
        });
}

void CodeScannerViewController::imagePickerControllerDidCancel(pf::ImagePickerController *picker)
{
    QPointer<CodeScannerViewController> self(this);
    // The album button stopped the scanner, so cancelling has to start it again; this waits for
    // the dismissal to finish.
    picker->dismissViewController(true, [self] {
        if (self)
            self->restartScanner();
    });
}

JV_REGISTER_VIEW_CONTROLLER(CodeScannerViewController)
