#include "PlatformWeb/WebTestSupport.h"

#include "support/WaitUntil.h"

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace webtest {

bool RecordingDelegate::webViewShouldStartLoad(pf::WebView *, const pf::WebNavigation &navigation)
{
    navigations.append(navigation);
    return !refuses || !refuses(navigation);
}

void RecordingDelegate::webViewDidFailLoad(pf::WebView *, const pf::Error &error)
{
    events.append(QStringLiteral("fail %1").arg(error.code()));
}

void RecordingDelegate::webViewInvokeScriptMethod(pf::WebView *, const QString &method, const QStringList &params)
{
    calls.append({method, params});
}

bool RecordingDelegate::waitForFinishes(int count)
{
    return waitUntil([&] { return this->count("finish") >= count; });
}

QVariant evaluate(pf::WebView &view, const QString &script)
{
    QVariant value;
    bool done = false;
    view.runJavaScript(script, nullptr, [&](const QVariant &result) {
        value = result;
        done = true;
    });
    EXPECT_TRUE(waitUntil([&] { return done; })) << script.toStdString();
    return value;
}

void waitForDrawing(pf::WebView &view)
{
    // The second animation frame comes after the first was drawn.
    evaluate(view, "document.documentElement.dataset.drawn = 'no';"
                   " requestAnimationFrame(function () { requestAnimationFrame(function () {"
                   " document.documentElement.dataset.drawn = 'yes'; }); })");
    EXPECT_TRUE(waitUntil([&] { return evaluate(view, "document.documentElement.dataset.drawn").toString() == "yes"; }));
}

void click(pf::WebView &view, const QString &elementId)
{
    waitForDrawing(view);
    const QVariantList middle = evaluate(view, QStringLiteral("(function () {"
        " var box = document.getElementById('%1').getBoundingClientRect();"
        " return [box.left + box.width / 2, box.top + box.height / 2]; })()").arg(elementId)).toList();
    ASSERT_EQ(middle.size(), 2) << elementId.toStdString();
    const QPointF inView(middle[0].toDouble(), middle[1].toDouble());
    QWidget *window = view.window();
    const QPoint inWindow = view.mapTo(window, view.pointToWidget(inView).toPoint());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, inWindow);
}

} // namespace webtest
