#pragma once

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "support/CodePictures.h"
#include "support/ScopedScreenRegistrations.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Device/ImageFileFrameSource.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/UiTestSupport.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/CodeScanner/CodeScannerView.h"
#include "ViewControllers/CodeScanner/CodeScannerViewController.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QVideoSink>

namespace scannertest {

// The in-app web page, standing in: what it was asked to show.
class WebPageStandIn : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString orginURL MEMBER orginURL)

public:
    QString orginURL;
};

// The scanner against the sample portal, its camera fed from picture files.
class CodeScannerScreenTest : public articletest::ArticleScreenTest
{
protected:
    CodeScannerScreenTest()
    {
        registrations.registerClass(QStringLiteral("WebViewController"), [this](const ScreenRequest &) {
            auto page = std::make_unique<WebPageStandIn>();
            webPages.append(page.get());
            return page;
        });
        pf::VideoFrameSource::setSourceFactory(
            [this] { return std::make_unique<pf::ImageFileFrameSource>(m_framePaths); });
    }
    ~CodeScannerScreenTest() override { pf::VideoFrameSource::setSourceFactory({}); }

    // The camera sees these pictures in turn, each a 1280 x 720 frame.
    void feed(const QList<QList<QImage>> &frames)
    {
        m_framePaths.clear();
        for (const QList<QImage> &pictures : frames) {
            const QString path = m_frames.filePath(QStringLiteral("frame%1.png").arg(m_framePaths.size()));
            ASSERT_TRUE(codepictures::frame(QSize(1280, 720), pictures).save(path));
            m_framePaths << path;
        }
    }
    // aming, whose account carries the shop rights that let a merchant check numbers (he owns
    // shop 6003).
    void signInAsMerchant()
    {
        const auto user = signIn(QStringLiteral("aming"));
        EXPECT_TRUE(user->shop) << "the sample merchant's sign-in says so";
    }
    // A buyer: signed in, without shop or coupon rights.
    void signInAsBuyer()
    {
        auto user = signIn(QStringLiteral("aming"));
        user->shop = false;
        user->coupon = false;
        JurvanSDLibraryAccount::setCurrentUser(user, false);
    }
    // The scanner as a tab: its own stack shows the results above it.
    CodeScannerViewController *showTab(bool ignoreBarCode = false)
    {
        auto *scanner = new CodeScannerViewController;
        scanner->setTitle(QStringLiteral("扫码"));
        scanner->setIgnoreBarCode(ignoreBarCode);
        scanner->setAutoDismiss(false);
        scanner->setShowAsTabbedView(true);
        stack = new JurvanNavigationController(scanner);
        scanner->setResultNavigationController(stack);
        showRoot(stack);
        uitest::settle();
        return scanner;
    }
    static CodeScannerSymbol qr(const QString &text) { return {64, text, 1}; }
    pf::ViewController *top() const { return stack ? stack->topViewController() : nullptr; }
    pf::AlertView *alert() { return window().findChild<pf::AlertView *>(); }
    QList<sample::RecordedRequest> requestsTo(const QString &path)
    {
        return server.requests().to(QStringLiteral("/api/") + path);
    }
    void shoot(const QString &name)
    {
        ASSERT_TRUE(uitest::waitForRest(&window()));
        writeShot(name);
    }

    uitest::ImmediateAnimations immediate;
    ScopedScreenRegistrations registrations;
    QList<QPointer<WebPageStandIn>> webPages;
    QPointer<JurvanNavigationController> stack;

private:
    QTemporaryDir m_frames;
    QStringList m_framePaths;
};

} // namespace scannertest
